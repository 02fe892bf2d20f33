# Run by ctest (included from the file vd_add_suite_tests writes): lists the suites of one GoogleTest program
# and adds a test per suite; the list is made again whenever the program is newer than it.
if(NOT EXISTS "${VD_SUITES_PROGRAM}")
  add_test("${VD_SUITES_TARGET}_NOT_BUILT" "${VD_SUITES_TARGET}_NOT_BUILT")
  return()
endif()

if(NOT EXISTS "${VD_SUITES_FILE}" OR
   NOT "${VD_SUITES_FILE}" IS_NEWER_THAN "${VD_SUITES_PROGRAM}" OR
   NOT "${VD_SUITES_FILE}" IS_NEWER_THAN "${CMAKE_CURRENT_LIST_FILE}" OR
   NOT "${VD_SUITES_FILE}" IS_NEWER_THAN "${CMAKE_PARENT_LIST_FILE}")
  execute_process(COMMAND "${VD_SUITES_PROGRAM}" --gtest_list_tests
    WORKING_DIRECTORY "${VD_SUITES_WORKING_DIR}"
    OUTPUT_VARIABLE listing ERROR_VARIABLE listing_errors RESULT_VARIABLE listed TIMEOUT 120)
  if(NOT listed EQUAL 0)
    message(FATAL_ERROR "${VD_SUITES_PROGRAM} --gtest_list_tests failed (${listed}):\n${listing}${listing_errors}")
  endif()

  # A suite line starts in the first column and ends its name with a dot ("Suite." or, for typed and value-
  # parameterised suites, "Prefix/Suite/0.  # TypeParam = ..."); case lines are indented.
  string(REPLACE ";" "," listing "${listing}")
  string(REPLACE "\n" ";" lines "${listing}")
  set(suites "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^([^ #.]+)\\.")
      list(APPEND suites "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  if(NOT suites)
    message(FATAL_ERROR "${VD_SUITES_PROGRAM} lists no test suite:\n${listing}")
  endif()

  set(properties "")
  foreach(value IN LISTS VD_SUITES_PROPERTIES)
    string(APPEND properties " [==[${value}]==]")
  endforeach()
  set(tests "")
  foreach(suite IN LISTS suites)
    set(name "${VD_SUITES_TARGET}.${suite}")
    string(APPEND tests
      "add_test([==[${name}]==] [==[${VD_SUITES_PROGRAM}]==] [==[--gtest_filter=${suite}.*]==])\n"
      "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${VD_SUITES_WORKING_DIR}]==]${properties})\n")
  endforeach()
  file(WRITE "${VD_SUITES_FILE}" "${tests}")
endif()
include("${VD_SUITES_FILE}")
