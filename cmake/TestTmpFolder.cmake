# Run by ctest as the first and the last test of a run (cmake -DFOLDER=<folder> -DSTEP=make|remove -P ...): the
# folder the test processes keep their temporary files in, one per build tree. Runs side by side on one tree share
# it, each test process in a folder of its own there named after its id (vdp-<id>-...). Either step removes
# what no running process owns: the folders of processes gone (killed ones' too) and anything else at its top.
# "make" then makes the folder; "remove" says how many entries the tests left. The folder itself stays: a process
# of another run may be about to make its own folder there.
if(NOT FOLDER OR NOT STEP MATCHES "^(make|remove)$")
  message(FATAL_ERROR "TestTmpFolder.cmake: -DFOLDER=<folder> -DSTEP=make|remove")
endif()
execute_process(COMMAND id -u OUTPUT_VARIABLE user OUTPUT_STRIP_TRAILING_WHITESPACE)
# The folder's name can be foreseen, and it sits in a folder all may write to: one made by another user, or open
# to others' writes, would let them swap a test's folder for a link into what the tests then write or remove.
function(refuse_foreign_folder)
  if(IS_SYMLINK "${FOLDER}")
    message(FATAL_ERROR "${FOLDER} is a link: remove it, the tests keep their files in a folder of their own there")
  endif()
  execute_process(COMMAND stat -c "%u %A" -- "${FOLDER}" OUTPUT_VARIABLE owner_mode
                  OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
  # The owner's id, then whether the group and others may write.
  if(failed OR NOT owner_mode MATCHES "^([0-9]+) d....(.)..(.)")
    message(FATAL_ERROR "${FOLDER} is not a folder that can be read: remove it")
  endif()
  set(owner "${CMAKE_MATCH_1}")
  set(open_writes "${CMAKE_MATCH_2}${CMAKE_MATCH_3}")
  if(NOT owner STREQUAL user OR NOT open_writes STREQUAL "--")
    message(FATAL_ERROR "${FOLDER} belongs to user ${owner} or others may write to it "
                        "(${owner_mode}): remove it; the tests keep their files only in a folder of user ${user}'s "
                        "that only that user may change")
  endif()
endfunction()
if(EXISTS "${FOLDER}" OR IS_SYMLINK "${FOLDER}")
  refuse_foreign_folder()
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
    # Root removes read-only folders as they are, and is spared a chmod that would follow a link swapped in; any
    # other user's chmod changes that user's own files only.
    if(NOT user STREQUAL "0")
      execute_process(COMMAND chmod -R u+rwx "${entry}" OUTPUT_QUIET ERROR_QUIET)
    endif()
    file(REMOVE_RECURSE "${entry}")
    if(EXISTS "${entry}")
      message(FATAL_ERROR "${entry} could not be removed")
    endif()
  endforeach()
endif()
if(STEP STREQUAL "make")
  # Made with its mode whatever the umask; made meanwhile by someone else, the check after refuses it.
  execute_process(COMMAND mkdir -m 0755 -- "${FOLDER}" OUTPUT_QUIET ERROR_QUIET)
  refuse_foreign_folder()
endif()
