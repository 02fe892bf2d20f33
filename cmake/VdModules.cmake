# A module the program loads at the first use of what it holds, so that the libraries it links stay out of a run
# that never uses it. It sits where the program looks for it, ../lib/vdx from the folder of the running program,
# in a build as when installed; building `owner` builds it too.
#   vd_program_module(<target> <source> <owner> <library>...)
function(vd_program_module target source owner)
  add_library(${target} MODULE ${source})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${target} PRIVATE ${ARGN})
  set_target_properties(${target} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib/vdx)
  add_dependencies(${owner} ${target})
  install(TARGETS ${target} LIBRARY DESTINATION lib/vdx)
endfunction()
