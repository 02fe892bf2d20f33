# Finds the libraries the program links: wxWidgets (base for the core, GTK for windows) and the rest from Debian.
find_package(PkgConfig REQUIRED)

# wxWidgets is found twice so that core targets see only the base libraries.
find_package(wxWidgets 3.2 REQUIRED COMPONENTS xml net base)
set(VD_WX_BASE_LIBS ${wxWidgets_LIBRARIES})
set(VD_WX_BASE_INCLUDES ${wxWidgets_INCLUDE_DIRS})
set(VD_WX_BASE_DEFS ${wxWidgets_DEFINITIONS})
set(VD_WX_BASE_FLAGS ${wxWidgets_CXX_FLAGS})
unset(wxWidgets_LIBRARIES)
find_package(wxWidgets 3.2 REQUIRED COMPONENTS aui adv xml core net base)
set(VD_WX_GUI_LIBS ${wxWidgets_LIBRARIES})
# The browser view is linked by the browser module alone: the engine's libraries would double the program's
# start-up.
unset(wxWidgets_LIBRARIES)
find_package(wxWidgets 3.2 REQUIRED COMPONENTS webview aui adv xml core net base)
set(VD_WX_WEBVIEW_LIBS ${wxWidgets_LIBRARIES})
# The help window's HTML library and the crash report's library are linked by their modules alone: a run seldom
# needs them, and linked they stayed mapped in every run.
unset(wxWidgets_LIBRARIES)
find_package(wxWidgets 3.2 REQUIRED COMPONENTS html aui adv xml core net base)
set(VD_WX_HTML_LIBS ${wxWidgets_LIBRARIES})
unset(wxWidgets_LIBRARIES)
find_package(wxWidgets 3.2 REQUIRED COMPONENTS qa aui adv xml core net base)
set(VD_WX_QA_LIBS ${wxWidgets_LIBRARIES})

add_library(vd_wx_base INTERFACE)
target_include_directories(vd_wx_base SYSTEM INTERFACE ${VD_WX_BASE_INCLUDES})
target_compile_definitions(vd_wx_base INTERFACE ${VD_WX_BASE_DEFS})
target_compile_options(vd_wx_base INTERFACE ${VD_WX_BASE_FLAGS})
target_link_libraries(vd_wx_base INTERFACE ${VD_WX_BASE_LIBS})

add_library(vd_wx_gui INTERFACE)
target_include_directories(vd_wx_gui SYSTEM INTERFACE ${VD_WX_BASE_INCLUDES})
target_compile_definitions(vd_wx_gui INTERFACE ${VD_WX_BASE_DEFS})
target_compile_options(vd_wx_gui INTERFACE ${VD_WX_BASE_FLAGS})
target_link_libraries(vd_wx_gui INTERFACE ${VD_WX_GUI_LIBS})

add_library(vd_wx_webview INTERFACE)
target_link_libraries(vd_wx_webview INTERFACE vd_wx_gui ${VD_WX_WEBVIEW_LIBS})

add_library(vd_wx_html INTERFACE)
target_link_libraries(vd_wx_html INTERFACE vd_wx_gui ${VD_WX_HTML_LIBS})

add_library(vd_wx_qa INTERFACE)
target_link_libraries(vd_wx_qa INTERFACE vd_wx_gui ${VD_WX_QA_LIBS})

find_package(ICU REQUIRED COMPONENTS uc i18n data)
find_package(LibXml2 REQUIRED)
find_package(CURL REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(ZLIB REQUIRED)
find_package(BZip2 REQUIRED)
find_package(Boost REQUIRED COMPONENTS regex)
pkg_check_modules(LIBSSH2 REQUIRED IMPORTED_TARGET libssh2)
pkg_check_modules(MINIZIP REQUIRED IMPORTED_TARGET minizip)
# Saved account passwords go to the desktop's Secret Service, never into the accounts file. Its library is loaded
# with the first password asked for (net/accounts/CredentialStore.cpp), not with every start: programs build with
# its headers and GLib only.
pkg_check_modules(LIBSECRET REQUIRED IMPORTED_TARGET libsecret-1)
pkg_check_modules(GLIB REQUIRED IMPORTED_TARGET glib-2.0)
# The window areas that reach below the toolkit (its widgets, text layout, drawing, fonts) link these directly.
pkg_check_modules(GTK3 REQUIRED IMPORTED_TARGET gtk+-3.0)
pkg_check_modules(PANGOCAIRO REQUIRED IMPORTED_TARGET pangocairo)
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(XLIB REQUIRED IMPORTED_TARGET x11)
add_library(vd_secret_headers INTERFACE)
target_include_directories(vd_secret_headers INTERFACE ${LIBSECRET_INCLUDE_DIRS})
target_link_libraries(vd_secret_headers INTERFACE PkgConfig::GLIB ${CMAKE_DL_LIBS})
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
