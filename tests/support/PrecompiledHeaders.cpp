// Compiles the test programs' precompiled headers (tests/CMakeLists.txt names them), which the test programs reuse.
