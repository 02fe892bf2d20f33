# The two build types: dev (debug info with ASan and UBSan, for tests) and release (-O2, for running and benchmarks).
set(_vd_warn "-Wall -Wextra")
set(CMAKE_CXX_FLAGS_DEV "-g -O1 -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=undefined ${_vd_warn}")
set(CMAKE_C_FLAGS_DEV "-g -O1 -fno-omit-frame-pointer -fsanitize=address,undefined ${_vd_warn}")
set(CMAKE_EXE_LINKER_FLAGS_DEV "-fsanitize=address,undefined")
set(CMAKE_SHARED_LINKER_FLAGS_DEV "-fsanitize=address,undefined")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG ${_vd_warn}")
set(CMAKE_C_FLAGS_RELEASE "-O2 -DNDEBUG ${_vd_warn}")
