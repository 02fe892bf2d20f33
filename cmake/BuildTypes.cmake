# The three build types: dev (line tables with ASan and UBSan, for tests; -g1 is all a sanitizer report or a
# hang's stack dump reads; full debug info made every object, link and build folder much larger), release (-O2, for running and benchmarks)
# and fuzz (clang, ASan, UBSan and libFuzzer's coverage hooks, for the targets in fuzz/ only).
set(_vd_warn "-Wall -Wextra")
set(CMAKE_CXX_FLAGS_DEV "-g1 -O1 -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=undefined ${_vd_warn}")
set(CMAKE_C_FLAGS_DEV "-g1 -O1 -fno-omit-frame-pointer -fsanitize=address,undefined ${_vd_warn}")
# Dev programs are linked at a fixed address: the sanitizers' data of every check and global (some 5 million
# pointers in the largest window test program) then needs no relocation at each start, which wrote 140 MB of
# pages in every one of the suite's 1,300 test processes before main() (0.15 CPU s a window test process).
set(CMAKE_EXE_LINKER_FLAGS_DEV "-fsanitize=address,undefined -no-pie")
set(CMAKE_SHARED_LINKER_FLAGS_DEV "-fsanitize=address,undefined")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG ${_vd_warn}")
set(CMAKE_C_FLAGS_RELEASE "-O2 -DNDEBUG ${_vd_warn}")
# Every library gets the coverage hooks; only the fuzz targets link libFuzzer's own main (VdFuzz.cmake).
set(CMAKE_CXX_FLAGS_FUZZ "-g -O1 -fno-omit-frame-pointer -fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=undefined ${_vd_warn}")
set(CMAKE_C_FLAGS_FUZZ "-g -O1 -fno-omit-frame-pointer -fsanitize=address,undefined,fuzzer-no-link ${_vd_warn}")
set(CMAKE_EXE_LINKER_FLAGS_FUZZ "-fsanitize=address,undefined")
set(CMAKE_SHARED_LINKER_FLAGS_FUZZ "-fsanitize=address,undefined")

# The LLVM linker, when installed (scripts/setup does): a window test program under the sanitizers links in about
# 1.7 CPU seconds against the GNU linker's 4.5, and a library change relinks some thirty programs.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld VD_HAVE_LLD)
# Release programs are linked by the GNU linker with their relative relocations packed: each of some 22,000
# entries (vtables, string tables, the picture index) took 24 bytes of a table the loader reads whole at start-up,
# about 0.5 MB resident in every run; packed they take 6 KB. The LLVM linker installed here packs them without the
# version mark the C library's loader asks for. The GNU linker's own layout keeps the compiler's cold code and the
# static constructors apart from the code that runs, as the flag below does for the LLVM one.
# The check runs what it links: a loader older than the packing refuses such a program.
if(CMAKE_BUILD_TYPE STREQUAL "release")
  include(CheckCXXSourceRuns)
  set(CMAKE_REQUIRED_LINK_OPTIONS -fuse-ld=bfd LINKER:-z,pack-relative-relocs)
  check_cxx_source_runs("int main() { return 0; }" VD_PACKED_RELOCS_RUN)
  unset(CMAKE_REQUIRED_LINK_OPTIONS)
endif()
if(VD_PACKED_RELOCS_RUN)
  add_link_options(-fuse-ld=bfd LINKER:-z,pack-relative-relocs)
elseif(VD_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
  # The compiler's cold code (error paths, split-off unlikely blocks) and the static constructors go to sections of
  # their own instead of between the code that runs: start-up then touches some 0.5 MB fewer pages of the program.
  add_link_options($<$<CONFIG:release>:-Wl,-z,keep-text-section-prefix>)
endif()
