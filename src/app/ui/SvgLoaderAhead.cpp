// The vector picture loader set up ahead of the first expander.
#include "app/ui/SvgLoaderAhead.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

namespace {

// Drawn as the theme's icons are.
constexpr char kPicture[] = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\">"
                            "<path d=\"M4 4h8v8z\" fill=\"#808080\"/></svg>";

} // namespace

void SetUpVectorPictureLoader()
{
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type("svg", nullptr);
    if (!loader)
        return;
    gdk_pixbuf_loader_write(loader, reinterpret_cast<const guchar*>(kPicture), sizeof kPicture - 1, nullptr);
    gdk_pixbuf_loader_close(loader, nullptr);
    g_object_unref(loader);
}
