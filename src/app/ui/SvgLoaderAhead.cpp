// The vector picture loader set up ahead of the first expander.
#include "app/ui/SvgLoaderAhead.h"

#include <pthread.h>

#include <system_error>

#include <gdk-pixbuf/gdk-pixbuf.h>

namespace {

// A picture drawn as the theme's icons are: the loader and its library are then loaded and past their first use.
constexpr char kPicture[] = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\">"
                            "<path d=\"M4 4h8v8z\" fill=\"#808080\"/></svg>";

void LoadOnePicture()
{
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type("svg", nullptr);
    if (!loader)
        return; // no vector loader installed: the toolkit draws its fallback, as it would have anyway
    gdk_pixbuf_loader_write(loader, reinterpret_cast<const guchar*>(kPicture), sizeof kPicture - 1, nullptr);
    gdk_pixbuf_loader_close(loader, nullptr);
    g_object_unref(loader);
}

} // namespace

void SvgLoaderAhead::Begin()
{
    if (m_thread.joinable())
        return;
    try {
        m_thread = std::thread([] {
            pthread_setname_np(pthread_self(), "svg-loader");
            LoadOnePicture();
        });
    } catch (const std::system_error&) {
        // No thread to be had: the first expander loads the loader, as it always did.
    }
}

void SvgLoaderAhead::Finish()
{
    if (m_thread.joinable())
        m_thread.join();
}
