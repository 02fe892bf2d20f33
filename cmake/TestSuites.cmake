# Registers a GoogleTest program with CTest as one test per test suite, listed from the program when ctest runs.
#
# A process per suite rather than per case: a window test process pays for an X server, the toolkit and the
# sanitizers before its first case, which on a small machine cost more than most cases. The cases of a suite share
# one fixture type and run in one process the way a developer runs the program by hand; each suite still gets a
# process, server, home and runtime folder of its own.
#   vd_add_suite_tests(<target> PROPERTIES <test properties...>)
function(vd_add_suite_tests target)
  cmake_parse_arguments(arg "" "" "PROPERTIES" ${ARGN})
  set(base "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites")
  string(CONCAT content
    "set(VD_SUITES_PROGRAM [==[$<TARGET_FILE:${target}>]==])\n"
    "set(VD_SUITES_TARGET [==[${target}]==])\n"
    "set(VD_SUITES_WORKING_DIR [==[${CMAKE_CURRENT_BINARY_DIR}]==])\n"
    "set(VD_SUITES_PROPERTIES [==[${arg_PROPERTIES}]==])\n"
    "set(VD_SUITES_FILE [==[${base}_tests.cmake]==])\n"
    "include([==[${CMAKE_SOURCE_DIR}/cmake/ListTestSuites.cmake]==])\n")
  file(GENERATE OUTPUT "${base}_include.cmake" CONTENT "${content}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${base}_include.cmake")
endfunction()
