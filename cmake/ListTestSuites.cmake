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
  # parameterised suites, "Prefix/Suite/0.  # TypeParam = ..."); its case lines follow, indented.
  string(REPLACE ";" "," listing "${listing}")
  string(REPLACE "\n" ";" lines "${listing}")
  set(suites "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^([^ #.]+)\\.")
      set(suite "${CMAKE_MATCH_1}")
      list(APPEND suites "${suite}")
      set("cases_${suite}" "")
    elseif(suite AND line MATCHES "^  +([^ ]+)")
      list(APPEND "cases_${suite}" "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  if(NOT suites)
    message(FATAL_ERROR "${VD_SUITES_PROGRAM} lists no test suite:\n${listing}")
  endif()

  set(properties "")
  foreach(value IN LISTS VD_SUITES_PROPERTIES)
    string(APPEND properties " [==[${value}]==]")
  endforeach()
  # A long suite is shared out over a few processes of about even size, so that on a machine with many cores
  # it does not run alone long after the rest: a process takes at most this many cases. Each process pays for
  # its start (sanitizers, an X server, the toolkit, the first window's theme and fonts), so the bound is high
  # enough that only the longest suites are split; a fixed number, so a test's name is the same on every machine.
  set(most_cases 16)
  set(tests "")
  foreach(suite IN LISTS suites)
    list(LENGTH "cases_${suite}" count)
    math(EXPR parts "(${count} + ${most_cases} - 1) / ${most_cases}")
    if(parts LESS_EQUAL 1)
      set(part_names "${VD_SUITES_TARGET}.${suite}")
      set(filters "${suite}.*")
    else()
      set(part_names "")
      set(filters "")
      set(first 0)
      foreach(part RANGE 1 ${parts})
        # The cases left over are spread over the parts left, so no part is much shorter than another.
        math(EXPR size "(${count} - ${first} + ${parts} - ${part}) / (${parts} - ${part} + 1)")
        list(SUBLIST "cases_${suite}" ${first} ${size} taken)
        list(TRANSFORM taken PREPEND "${suite}.")
        list(JOIN taken ":" filter)
        list(APPEND part_names "${VD_SUITES_TARGET}.${suite}.${part}")
        list(APPEND filters "${filter}")
        math(EXPR first "${first} + ${size}")
      endforeach()
    endif()
    foreach(name filter IN ZIP_LISTS part_names filters)
      string(APPEND tests
        "add_test([==[${name}]==] [==[${VD_SUITES_PROGRAM}]==] [==[--gtest_filter=${filter}]==])\n"
        "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${VD_SUITES_WORKING_DIR}]==]${properties})\n")
    endforeach()
  endforeach()
  file(WRITE "${VD_SUITES_FILE}" "${tests}")
endif()
include("${VD_SUITES_FILE}")
