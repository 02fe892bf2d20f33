# vd_embed_themes(): compiles the theme files of a folder (*.hv-theme) into a target as byte arrays,
# looked up by theme name (the file name without its extension).
#
#   vd_embed_themes(<target> <folder>)

function(vd_embed_themes target folder)
  file(GLOB files CONFIGURE_DEPENDS ${folder}/*.hv-theme)
  list(SORT files)
  set(out ${CMAKE_BINARY_DIR}/themes)
  set(names "")
  foreach(file ${files})
    get_filename_component(name "${file}" NAME)
    string(REGEX REPLACE "\\.hv-theme$" "" name "${name}")
    list(APPEND names "${name}")
  endforeach()
  # The name list is rewritten only when it changes, so a configure run does not force a rebuild.
  list(JOIN names "\n" name_lines)
  file(CONFIGURE OUTPUT ${out}/names.txt CONTENT "${name_lines}\n")
  add_custom_command(
    OUTPUT ${out}/EmbeddedThemes.cpp
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${folder} -DNAMES=${out}/names.txt -DOUTPUT=${out}/EmbeddedThemes.cpp
            -P ${CMAKE_SOURCE_DIR}/cmake/EmbedThemes.cmake
    DEPENDS ${files} ${out}/names.txt ${CMAKE_SOURCE_DIR}/cmake/EmbedThemes.cmake
    COMMENT "Embedding built-in themes"
    VERBATIM)
  target_sources(${target} PRIVATE ${out}/EmbeddedThemes.cpp)
endfunction()
