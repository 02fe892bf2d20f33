# Run by ctest as the first and the last test of a run (cmake -DFOLDER=<folder> -DSTEP=make|remove -P ...): the
# folder the test processes keep their temporary files in, one per build tree. Runs side by side on one tree share
# it, each test process in a folder of its own there named after its id (vdp-<id>-...). Either step removes
# what no running process owns: the folders of processes gone (killed ones' too) and anything else at its top.
# "make" then makes the folder; "remove" says how many entries the tests left and removes the folder once empty.
if(NOT FOLDER OR NOT STEP MATCHES "^(make|remove)$")
  message(FATAL_ERROR "TestTmpFolder.cmake: -DFOLDER=<folder> -DSTEP=make|remove")
endif()
if(EXISTS "${FOLDER}")
  file(GLOB entries LIST_DIRECTORIES true "${FOLDER}/*" "${FOLDER}/.*")
  set(left "")
  foreach(entry ${entries})
    get_filename_component(name "${entry}" NAME)
    # The match is read in a command of its own: one if() expands its arguments before it matches.
    if(name MATCHES "^vdp-([0-9]+)-")
      if(EXISTS "/proc/${CMAKE_MATCH_1}")
        continue()
      endif()
    endif()
    list(APPEND left "${entry}")
  endforeach()
  if(STEP STREQUAL "remove")
    list(LENGTH left count)
    message(STATUS "${count} entries left in ${FOLDER} by test processes that have ended")
  endif()
  # Tests leave read-only folders on purpose; they are removed all the same. One killed while it held a folder
  # immutable (as root, chattr +i) leaves that too: the flag is cleared in what is removed only, where the file
  # system has it.
  find_program(chattr_tool chattr)
  foreach(entry ${left})
    # A link is removed itself: what it points to is no test's to change.
    if(IS_SYMLINK "${entry}")
      file(REMOVE "${entry}")
      continue()
    endif()
    if(chattr_tool)
      execute_process(COMMAND "${chattr_tool}" -R -f -i -a "${entry}" OUTPUT_QUIET ERROR_QUIET)
    endif()
    execute_process(COMMAND chmod -R u+rwx "${entry}" OUTPUT_QUIET ERROR_QUIET)
    file(REMOVE_RECURSE "${entry}")
    if(EXISTS "${entry}")
      message(FATAL_ERROR "${entry} could not be removed")
    endif()
  endforeach()
  if(STEP STREQUAL "remove")
    file(GLOB still LIST_DIRECTORIES true "${FOLDER}/*" "${FOLDER}/.*")
    if(NOT still)
      # Not forced: a process of another run may have made its folder since.
      execute_process(COMMAND rmdir "${FOLDER}" OUTPUT_QUIET ERROR_QUIET)
    endif()
  endif()
endif()
if(STEP STREQUAL "make")
  file(MAKE_DIRECTORY "${FOLDER}")
endif()
