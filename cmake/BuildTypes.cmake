# The build types: dev (line tables with ASan and UBSan, for tests; -g1 is all a sanitizer report or a
# hang's stack dump reads; full debug info made every object, link and build folder much larger), release (-O2, for running and benchmarks),
# fuzz (clang, ASan, UBSan and libFuzzer's coverage hooks, for the targets in fuzz/ only) and tsan (below).
set(_vd_warn "-Wall -Wextra")
set(CMAKE_CXX_FLAGS_DEV "-g1 -O1 -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=undefined ${_vd_warn}")
set(CMAKE_C_FLAGS_DEV "-g1 -O1 -fno-omit-frame-pointer -fsanitize=address,undefined ${_vd_warn}")
# Dev programs are linked at a fixed address: the sanitizers' data of every check and global (some 5 million
# pointers in the largest window test program) then needs no relocation at each start, which wrote 140 MB of
# pages in every one of the suite's 1,300 test processes before main() (0.15 CPU s a window test process).
set(CMAKE_EXE_LINKER_FLAGS_DEV "-fsanitize=address,undefined -no-pie")
set(CMAKE_SHARED_LINKER_FLAGS_DEV "-fsanitize=address,undefined")
# Release code is compiled a function to a section, so that the link can place the functions a session runs side
# by side (below).
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG -ffunction-sections ${_vd_warn}")
set(CMAKE_C_FLAGS_RELEASE "-O2 -DNDEBUG -ffunction-sections ${_vd_warn}")
# Every library gets the coverage hooks; only the fuzz targets link libFuzzer's own main (VdFuzz.cmake).
set(CMAKE_CXX_FLAGS_FUZZ "-g -O1 -fno-omit-frame-pointer -fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=undefined ${_vd_warn}")
set(CMAKE_C_FLAGS_FUZZ "-g -O1 -fno-omit-frame-pointer -fsanitize=address,undefined,fuzzer-no-link ${_vd_warn}")
set(CMAKE_EXE_LINKER_FLAGS_FUZZ "-fsanitize=address,undefined")
set(CMAKE_SHARED_LINKER_FLAGS_FUZZ "-fsanitize=address,undefined")
# tsan: the thread sanitizer, which cannot share a program with the address sanitizer, for the display-free test
# programs whose engines run threads: `scripts/build tsan test_core_folders test_core_engines test_core_net
# test_core_git test_core_duplicates test_core_foundation`, then `ctest -R '^test_core_(folders|engines|...)\.'` in
# build/tsan. The core tests' main gives those runs tests/support/ThreadSanitizer.supp (reports inside libraries
# not built for the sanitizer). A race shows only in a run where it happens and the programs run several times
# slower, so this is a check made by hand after thread work, kept out of scripts/test and CI.
set(CMAKE_CXX_FLAGS_TSAN "-g1 -O1 -fno-omit-frame-pointer -fsanitize=thread ${_vd_warn}")
set(CMAKE_C_FLAGS_TSAN "-g1 -O1 -fno-omit-frame-pointer -fsanitize=thread ${_vd_warn}")
set(CMAKE_EXE_LINKER_FLAGS_TSAN "-fsanitize=thread")
set(CMAKE_SHARED_LINKER_FLAGS_TSAN "-fsanitize=thread")

# The functions a folder session runs from the start to its painted result (cmake/HotFunctions.txt, written by
# scripts/hot-functions) are placed side by side ahead of the rest of a release program's code. They are some
# 1.5 MB of its 11 MB; scattered through it, they made a folder session map 8 MB of it, as the system maps the
# 64 KB around each first touch of a program's code, and side by side 2 MB. The script is added to the GNU
# linker's own (INSERT), not put in its place; the LLVM linker's programs keep its layout.
set(VD_HOT_FUNCTIONS_SCRIPT ${CMAKE_BINARY_DIR}/HotFunctions.ld)
function(vd_place_hot_functions)
  set(list ${CMAKE_SOURCE_DIR}/cmake/HotFunctions.txt)
  if(NOT EXISTS ${list})
    message(STATUS "No ${list}: release programs keep the linker's own layout")
    return()
  endif()
  set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list})
  file(STRINGS ${list} names REGEX "^[^#]")
  list(TRANSFORM names PREPEND "    *(.text.")
  list(TRANSFORM names APPEND ")")
  list(JOIN names "\n" names)
  # Written only when it changes, so that a configure alone relinks nothing.
  file(WRITE ${VD_HOT_FUNCTIONS_SCRIPT}.new "SECTIONS\n{\n  .text.hot_path :\n  {\n${names}\n  }\n}\nINSERT BEFORE .text;\n")
  configure_file(${VD_HOT_FUNCTIONS_SCRIPT}.new ${VD_HOT_FUNCTIONS_SCRIPT} COPYONLY)
  file(REMOVE ${VD_HOT_FUNCTIONS_SCRIPT}.new)
  # A linker that does not take the script leaves the layout as it is rather than failing every program's link.
  set(CMAKE_REQUIRED_LINK_OPTIONS -fuse-ld=bfd LINKER:-z,pack-relative-relocs LINKER:-T,${VD_HOT_FUNCTIONS_SCRIPT})
  check_cxx_source_runs("int main() { return 0; }" VD_HOT_FUNCTIONS_LINK)
  unset(CMAKE_REQUIRED_LINK_OPTIONS)
  if(NOT VD_HOT_FUNCTIONS_LINK)
    message(WARNING "The linker refused ${VD_HOT_FUNCTIONS_SCRIPT}: release programs keep its own layout")
    return()
  endif()
  set(CMAKE_EXE_LINKER_FLAGS_RELEASE "${CMAKE_EXE_LINKER_FLAGS_RELEASE} -Wl,-T,${VD_HOT_FUNCTIONS_SCRIPT}" PARENT_SCOPE)
  set(VD_HOT_FUNCTIONS_PLACED ON PARENT_SCOPE)
endfunction()

# A program links again when the list changes (called once every target is made).
function(vd_relink_on_hot_functions dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${VD_HOT_FUNCTIONS_SCRIPT})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    vd_relink_on_hot_functions(${subdir})
  endforeach()
endfunction()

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
  vd_place_hot_functions()
elseif(VD_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
  # The compiler's cold code (error paths, split-off unlikely blocks) and the static constructors go to sections of
  # their own instead of between the code that runs: start-up then touches some 0.5 MB fewer pages of the program.
  add_link_options($<$<CONFIG:release>:-Wl,-z,keep-text-section-prefix>)
endif()
