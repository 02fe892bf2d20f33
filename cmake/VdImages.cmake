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

# vd_embed_picture_strips(<target> <order.def> <rows.def>): draws the picture strips (the command strips from the
# picture order and the command rows, normal, disabled and toggled; the folder-status, compare-status, merge-button,
# general and Git strips), renders each at the heights the program asks for and compiles them into a target as the
# byte arrays the strips are named by (vdKORTAR_CMDBAR16N, vdKORTAR_FMSSTATUS_32, vdRELPANE_MERGE_BUTTONS_2x, ...),
# looked up by vd::FindStrip.
find_program(VD_PYTHON3 python3 REQUIRED)

function(vd_embed_picture_strips target order rows)
  set(out ${CMAKE_BINARY_DIR}/images/strips)
  set(command_drawer ${CMAKE_SOURCE_DIR}/cmake/DrawCommandStrips.py)
  set(state_drawer ${CMAKE_SOURCE_DIR}/cmake/DrawStateStrips.py)
  # Each entry: drawn SVG, zoom, array name.
  set(renders "")
  foreach(state N D T)
    foreach(zoom 1 2 4)
      math(EXPR height "16 * ${zoom}")
      list(APPEND renders "CMDBAR_${state}|${zoom}|vdKORTAR_CMDBAR${height}${state}"
                          "PREFERENCES_${state}|${zoom}|vdKORTAR_PREFERENCES${height}${state}"
                          "MISC_${state}|${zoom}|vdKORTAR_MISC${height}${state}")
    endforeach()
  endforeach()
  foreach(zoom 1 2 4)
    math(EXPR height "16 * ${zoom}")
    list(APPEND renders "GIT|${zoom}|vdKORTAR_GIT_${height}" "GIT_OVRL|${zoom}|vdKORTAR_GIT_OVRL_${height}")
  endforeach()
  list(APPEND renders
       "FMSSTATUS|1|vdKORTAR_FMSSTATUS_16" "FMSSTATUS|2|vdKORTAR_FMSSTATUS_32"
       "COMPARE_STATUS|1|vdKORTAR_COMPARE_STATUS_16" "COMPARE_STATUS|2|vdKORTAR_COMPARE_STATUS_32"
       "RELPANE_MERGE_BUTTONS|1|vdRELPANE_MERGE_BUTTONS" "RELPANE_MERGE_BUTTONS|2|vdRELPANE_MERGE_BUTTONS_2x"
       "RELPANE_MERGE_BUTTONS_BW|1|vdRELPANE_MERGE_BUTTONS_BW"
       "RELPANE_MERGE_BUTTONS_BW|2|vdRELPANE_MERGE_BUTTONS_BW_2x"
       "GIT_MINUS_PLUS|1|vdKORTAR_GIT_MINUS_PLUS_09" "GIT_MINUS_PLUS|2|vdKORTAR_GIT_MINUS_PLUS_18")

  set(command_svgs ${out}/CMDBAR_N.svg ${out}/CMDBAR_D.svg ${out}/CMDBAR_T.svg)
  add_custom_command(
    OUTPUT ${command_svgs}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${out}
    COMMAND ${VD_PYTHON3} ${command_drawer} ${order} ${rows} ${out}
    DEPENDS ${command_drawer} ${order} ${rows}
    COMMENT "Drawing the command picture strips"
    VERBATIM)
  set(state_svgs "")
  foreach(stem FMSSTATUS COMPARE_STATUS RELPANE_MERGE_BUTTONS RELPANE_MERGE_BUTTONS_BW GIT GIT_OVRL GIT_MINUS_PLUS
               PREFERENCES_N PREFERENCES_D PREFERENCES_T MISC_N MISC_D MISC_T)
    list(APPEND state_svgs ${out}/${stem}.svg)
  endforeach()
  add_custom_command(
    OUTPUT ${state_svgs}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${out}
    COMMAND ${VD_PYTHON3} ${state_drawer} ${out}
    DEPENDS ${state_drawer} ${command_drawer}
    COMMENT "Drawing the state picture strips"
    VERBATIM)

  set(pngs "")
  set(names "")
  foreach(render ${renders})
    string(REPLACE "|" ";" fields "${render}")
    list(GET fields 0 svg)
    list(GET fields 1 zoom)
    list(GET fields 2 name)
    add_custom_command(
      OUTPUT ${out}/${name}.png
      COMMAND ${VD_RSVG_CONVERT} --zoom=${zoom} --format=png --output=${out}/${name}.png ${out}/${svg}.svg
      # Rows unfiltered: the start decodes the wide command strips beside its windows, and waits for them.
      COMMAND ${VD_PYTHON3} ${CMAKE_SOURCE_DIR}/cmake/PlainPngRows.py ${out}/${name}.png
      DEPENDS ${out}/${svg}.svg ${CMAKE_SOURCE_DIR}/cmake/PlainPngRows.py
      COMMENT "Rendering the picture strip ${name}"
      VERBATIM)
    list(APPEND pngs ${out}/${name}.png)
    list(APPEND names ${name})
  endforeach()
  list(JOIN names "," name_list)
  add_custom_command(
    OUTPUT ${out}/PictureStrips.cpp
    COMMAND ${CMAKE_COMMAND} -DSTRIPS=${out} -DNAMES=${name_list} -DOUTPUT=${out}/PictureStrips.cpp
            -P ${CMAKE_SOURCE_DIR}/cmake/EmbedStrips.cmake
    DEPENDS ${pngs} ${CMAKE_SOURCE_DIR}/cmake/EmbedStrips.cmake
    COMMENT "Embedding the picture strips"
    VERBATIM)
  target_sources(${target} PRIVATE ${out}/PictureStrips.cpp)
endfunction()
