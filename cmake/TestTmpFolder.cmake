# Run by ctest as the first and the last test of a run (cmake -DFOLDER=<folder> -DSTEP=make|remove -P ...): the
# folder every test process keeps its temporary files in. "make" empties what a killed run left and makes it again;
# "remove" says how many entries the tests left at its top (0 when each test took its own) and removes it all.
if(NOT FOLDER OR NOT STEP MATCHES "^(make|remove)$")
  message(FATAL_ERROR "TestTmpFolder.cmake: -DFOLDER=<folder> -DSTEP=make|remove")
endif()
if(EXISTS "${FOLDER}")
  if(STEP STREQUAL "remove")
    file(GLOB left LIST_DIRECTORIES true "${FOLDER}/*" "${FOLDER}/.*")
    file(GLOB temp_dirs LIST_DIRECTORIES true "${FOLDER}/vdtest-*")
    list(LENGTH left count)
    list(LENGTH temp_dirs temp_count)
    message(STATUS "${count} entries left in ${FOLDER} by the test processes, ${temp_count} of them test folders")
  endif()
  # Tests leave read-only folders on purpose; they are removed all the same. One killed while it held a folder
  # immutable (as root, chattr +i) leaves that too: the flag is cleared in this folder only, where the file
  # system has it.
  find_program(chattr_tool chattr)
  if(chattr_tool)
    execute_process(COMMAND "${chattr_tool}" -R -f -i -a "${FOLDER}" OUTPUT_QUIET ERROR_QUIET)
  endif()
  execute_process(COMMAND chmod -R u+rwx "${FOLDER}")
  file(REMOVE_RECURSE "${FOLDER}")
  if(EXISTS "${FOLDER}")
    message(FATAL_ERROR "${FOLDER} could not be removed")
  endif()
endif()
if(STEP STREQUAL "make")
  file(MAKE_DIRECTORY "${FOLDER}")
endif()
