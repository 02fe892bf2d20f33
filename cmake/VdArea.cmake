# vd_area(): one static library per source area (vd_<area>, and vd_<area>_ui for its ui/ folder).
#
#   vd_area(<area> [USES <areas...>] [UI_USES <areas...>] [TEST_USES <areas...>] [LIBS <libraries...>]
#           [UI_LIBS <libraries...>])
#
# Called from src/<area>/CMakeLists.txt. Sources are every .cpp below src/<area> outside its ui/ folder
# (core) and every .cpp below src/<area>/ui (windows). USES names exactly the areas whose headers the
# area includes: scripts/check-layering holds the sources to that list. UI_USES names areas that only the
# ui/ folder includes: a window that joins areas which themselves build on this one (the session frame
# holding the text controller) without making the display-free libraries depend on each other in a circle.
# TEST_USES names areas only the area's tests include (they build real inputs with them); the check refuses a
# USES or UI_USES entry that no file of the area needs. Core targets build with
# wxUSE_GUI=0 and the include guards of the toolkit's GUI headers pre-defined, so that a stray GUI
# include leaves its types undefined and the build fails. Both libraries compile in batches (VdUnity.cmake).

set(VD_CORE_GUARDS
  _WX_APP_H_BASE_ _WX_COLOUR_H_BASE_ _WX_FONT_H_BASE_ _WX_BITMAP_H_BASE_ _WX_IMAGE_H_ _WX_WINDOW_H_BASE_)

# The headers every core file and every window file start with, precompiled once for all core libraries and once
# for all ui libraries: one precompiled header per library cost some 150 MB of disk each (34 of them) and the
# time to build them.
set(vd_pch_stub ${CMAKE_BINARY_DIR}/vd_pch_stub.cpp)
if(NOT EXISTS ${vd_pch_stub})
  file(WRITE ${vd_pch_stub} "// Compiled only to make the shared precompiled headers.\n")
endif()
add_library(vd_core_pch OBJECT ${vd_pch_stub})
target_compile_definitions(vd_core_pch PRIVATE wxUSE_GUI=0 ${VD_CORE_GUARDS})
target_link_libraries(vd_core_pch PRIVATE vd_wx_base Threads::Threads)
target_precompile_headers(vd_core_pch PRIVATE <wx/defs.h> <wx/string.h> <wx/arrstr.h> <wx/filename.h> <wx/thread.h>
  <wx/event.h> <string> <vector>)
add_library(vd_ui_pch OBJECT ${vd_pch_stub})
target_link_libraries(vd_ui_pch PRIVATE vd_wx_gui)
target_precompile_headers(vd_ui_pch PRIVATE <wx/wx.h>)

set_property(GLOBAL PROPERTY VD_CORE_AREAS "")
set_property(GLOBAL PROPERTY VD_UI_AREAS "")

function(vd_area area)
  # SUBFOLDERS orders an area's sub-folders bottom-up; only scripts/check-layering reads it.
  cmake_parse_arguments(A "" "" "USES;UI_USES;TEST_USES;LIBS;UI_LIBS;SUBFOLDERS" ${ARGN})
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  file(GLOB_RECURSE core_sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.c)
  # module/ and ui/module/ hold modules loaded at run time, each built by its area's own CMakeLists.txt.
  list(FILTER core_sources EXCLUDE REGEX "^${dir}/(ui|module)/")
  file(GLOB_RECURSE ui_sources CONFIGURE_DEPENDS ${dir}/ui/*.cpp)
  list(FILTER ui_sources EXCLUDE REGEX "^${dir}/ui/module/")

  set(core_target vd_${area})
  if(core_sources)
    add_library(${core_target} STATIC ${core_sources})
  else()
    add_library(${core_target} INTERFACE)
  endif()
  get_target_property(kind ${core_target} TYPE)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    set(scope INTERFACE)
  else()
    set(scope PUBLIC)
    target_compile_definitions(${core_target} PRIVATE wxUSE_GUI=0)
    foreach(g ${VD_CORE_GUARDS})
      target_compile_definitions(${core_target} PRIVATE ${g})
    endforeach()
    target_precompile_headers(${core_target} REUSE_FROM vd_core_pch)
    vd_unity_build(${core_target})
  endif()
  target_include_directories(${core_target} ${scope} ${CMAKE_SOURCE_DIR}/src)
  set(deps vd_wx_base Threads::Threads)
  foreach(u ${A_USES})
    list(APPEND deps vd_${u})
  endforeach()
  target_link_libraries(${core_target} ${scope} ${deps} ${A_LIBS})
  set_property(GLOBAL APPEND PROPERTY VD_CORE_AREAS ${core_target})
  # Areas only the area's tests join (tests/CMakeLists.txt links them into the area's test programs).
  set_property(GLOBAL PROPERTY VD_TEST_USES_${area} ${A_TEST_USES})

  if(ui_sources)
    set(ui_target vd_${area}_ui)
    add_library(${ui_target} STATIC ${ui_sources})
    set(ui_deps ${core_target} vd_wx_gui)
    foreach(u ${A_USES})
      if(TARGET vd_${u}_ui)
        list(APPEND ui_deps vd_${u}_ui)
      endif()
    endforeach()
    # These areas may be added after this one, so their ui library is looked up when the build is generated.
    foreach(u ${A_UI_USES})
      list(APPEND ui_deps vd_${u} $<TARGET_NAME_IF_EXISTS:vd_${u}_ui>)
    endforeach()
    target_link_libraries(${ui_target} PUBLIC ${ui_deps} ${A_UI_LIBS})
    target_precompile_headers(${ui_target} REUSE_FROM vd_ui_pch)
    vd_unity_build(${ui_target})
    set_property(GLOBAL APPEND PROPERTY VD_UI_AREAS ${ui_target})
  endif()
endfunction()
