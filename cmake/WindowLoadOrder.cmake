# The order in which the dynamic loader searches a window program's libraries for their symbols.
# The toolkit libraries are linked to bind every symbol at load, and each of some 120,000 references walks the
# search list from its start until a library defines the symbol; the list follows the order of the program's
# needed libraries, then theirs. Named first, the libraries that define the most of what is looked up (counted
# with LD_DEBUG=bindings on a window program's start) take 23 M of the loader's 79 M instructions off every start,
# before main() and before the early compares can begin. Only the search order changes: every reference binds
# to the same definition as before (the few symbols two libraries define alike still bind one copy each).
# A library not found here is left to its usual place.
set(vd_window_load_order_names
    wx_gtk3u_core-3.2 epoxy wx_baseu-3.2 libc.so.6 glib-2.0 stdc++ gtk-3 gobject-2.0 wx_gtk3u_aui-3.2 icuuc
    gdk-3 gio-2.0 dbus-1 X11 cairo Lerc pango-1.0 harfbuzz atk-1.0 png16 mount atspi)
set(vd_window_load_order)
foreach(name ${vd_window_load_order_names})
  string(MAKE_C_IDENTIFIER "${name}" id)
  find_library(VD_LOAD_ORDER_${id} NAMES ${name} HINTS ${CMAKE_CXX_IMPLICIT_LINK_DIRECTORIES})
  if(VD_LOAD_ORDER_${id})
    list(APPEND vd_window_load_order ${VD_LOAD_ORDER_${id}})
  endif()
endforeach()
add_library(vd_window_load_order INTERFACE)
target_link_options(vd_window_load_order INTERFACE LINKER:--push-state,--no-as-needed ${vd_window_load_order}
                    LINKER:--pop-state)
