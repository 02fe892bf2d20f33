# vd_embed_images(): renders the SVG images of a folder to PNG (their own size and twice it) and
# compiles them into a target as byte arrays, looked up by file name without extension.
#
#   vd_embed_images(<target> <folder>)

find_program(VD_RSVG_CONVERT rsvg-convert REQUIRED)

function(vd_embed_images target folder)
  file(GLOB svgs CONFIGURE_DEPENDS ${folder}/*.svg)
  list(SORT svgs)
  set(out ${CMAKE_BINARY_DIR}/images)
  set(pngs "")
  set(names "")
  foreach(svg ${svgs})
    get_filename_component(name ${svg} NAME_WE)
    list(APPEND names ${name})
    add_custom_command(
      OUTPUT ${out}/${name}.1x.png ${out}/${name}.2x.png
      COMMAND ${CMAKE_COMMAND} -E make_directory ${out}
      COMMAND ${VD_RSVG_CONVERT} --zoom=1 --format=png --output=${out}/${name}.1x.png ${svg}
      COMMAND ${VD_RSVG_CONVERT} --zoom=2 --format=png --output=${out}/${name}.2x.png ${svg}
      DEPENDS ${svg}
      COMMENT "Rendering image ${name}"
      VERBATIM)
    list(APPEND pngs ${out}/${name}.1x.png ${out}/${name}.2x.png)
  endforeach()
  # The name list is rewritten only when it changes, so a configure run does not force a rebuild.
  list(JOIN names "\n" name_lines)
  file(CONFIGURE OUTPUT ${out}/names.txt CONTENT "${name_lines}\n")
  add_custom_command(
    OUTPUT ${out}/EmbeddedImages.cpp
    COMMAND ${CMAKE_COMMAND} -DIMAGES=${out} -DOUTPUT=${out}/EmbeddedImages.cpp
            -P ${CMAKE_SOURCE_DIR}/cmake/EmbedImages.cmake
    DEPENDS ${pngs} ${out}/names.txt ${CMAKE_SOURCE_DIR}/cmake/EmbedImages.cmake
    COMMENT "Embedding ${target} images"
    VERBATIM)
  target_sources(${target} PRIVATE ${out}/EmbeddedImages.cpp)
endfunction()

# vd_embed_command_strips(<target> <order.def> <rows.def>): draws the command picture strips (normal, disabled,
# toggled) from the picture order and the command rows, renders each 16, 32 and 64 pixels high and compiles them
# into a target as the byte arrays vdKORTAR_CMDBAR<height><state>, looked up by vd::CommandStrip.
find_program(VD_PYTHON3 python3 REQUIRED)

function(vd_embed_command_strips target order rows)
  set(out ${CMAKE_BINARY_DIR}/images/commands)
  set(drawer ${CMAKE_SOURCE_DIR}/cmake/DrawCommandStrips.py)
  set(svgs ${out}/CMDBAR_N.svg ${out}/CMDBAR_D.svg ${out}/CMDBAR_T.svg)
  add_custom_command(
    OUTPUT ${svgs}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${out}
    COMMAND ${VD_PYTHON3} ${drawer} ${order} ${rows} ${out}
    DEPENDS ${drawer} ${order} ${rows}
    COMMENT "Drawing the command picture strips"
    VERBATIM)
  set(pngs "")
  foreach(state N D T)
    foreach(zoom 1 2 4)
      math(EXPR height "16 * ${zoom}")
      add_custom_command(
        OUTPUT ${out}/CMDBAR${height}${state}.png
        COMMAND ${VD_RSVG_CONVERT} --zoom=${zoom} --format=png --output=${out}/CMDBAR${height}${state}.png
                ${out}/CMDBAR_${state}.svg
        DEPENDS ${out}/CMDBAR_${state}.svg
        COMMENT "Rendering the command strip ${height}${state}"
        VERBATIM)
      list(APPEND pngs ${out}/CMDBAR${height}${state}.png)
    endforeach()
  endforeach()
  add_custom_command(
    OUTPUT ${out}/CommandStrips.cpp
    COMMAND ${CMAKE_COMMAND} -DSTRIPS=${out} -DOUTPUT=${out}/CommandStrips.cpp
            -P ${CMAKE_SOURCE_DIR}/cmake/EmbedStrips.cmake
    DEPENDS ${pngs} ${CMAKE_SOURCE_DIR}/cmake/EmbedStrips.cmake
    COMMENT "Embedding the command picture strips"
    VERBATIM)
  target_sources(${target} PRIVATE ${out}/CommandStrips.cpp)
endfunction()
