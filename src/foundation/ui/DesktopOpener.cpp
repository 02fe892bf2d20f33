// The desktop's default handlers, started through GIO with a launch context that keeps the program's own
// variables from them, or through the desktop's opener when GIO has none.
#include "foundation/ui/DesktopOpener.h"

#include <gdk/gdk.h>
#include <gio/gio.h>

#include <memory>
#include <string>
#include <wx/filename.h>
#include <wx/hyperlink.h>
#include <wx/window.h>

#include "foundation/paths/NativePath.h"
#include "foundation/system/OwnEnvironment.h"
#include "foundation/system/ProcessLaunch.h"

namespace vd {

namespace {

struct GFreeDeleter {
    void operator()(gchar* text) const { g_free(text); }
};
using GText = std::unique_ptr<gchar, GFreeDeleter>;

// The toolkit's own launcher would hand the handler the whole environment, GDK_GL=disable with it, and a GTK
// program opened that way would start with its GL off.
bool LaunchThroughDesktop(const std::string& uri)
{
    GdkDisplay* display = gdk_display_get_default();
    GAppLaunchContext* context =
        display ? G_APP_LAUNCH_CONTEXT(gdk_display_get_app_launch_context(display)) : g_app_launch_context_new();
    for (const std::string& name : OwnVariables())
        g_app_launch_context_unsetenv(context, name.c_str());
    GError* error = nullptr;
    const bool launched = g_app_info_launch_default_for_uri(uri.c_str(), context, &error);
    if (error)
        g_error_free(error);
    g_object_unref(context);
    return launched;
}

// The file address of the path, escaped as GIO reads it; empty when the path cannot be one.
std::string FileUri(const wxString& path)
{
    wxFileName name(path);
    name.MakeAbsolute();
    const GText uri(g_filename_to_uri(korta_util::PathToNative(name.GetFullPath()).c_str(), nullptr, nullptr));
    return uri ? std::string(uri.get()) : std::string();
}

// A one-letter scheme is a drive, as in "C:\\page.html": that text is a path.
bool HasScheme(const wxString& address)
{
    const GText scheme(g_uri_parse_scheme(address.utf8_str()));
    return scheme && std::char_traits<gchar>::length(scheme.get()) > 1;
}

// GIO first; with no handler there, or a start that failed, the desktop's opener is given the text as it came.
bool Open(const std::string& uri, const wxString& asGiven)
{
    if (!uri.empty() && LaunchThroughDesktop(uri))
        return true;
    return korta_util::StartDesktopOpener(asGiven);
}

} // namespace

bool OpenWithDefaultApplication(const wxString& path)
{
    if (path.empty())
        return false;
    return Open(FileUri(path), path);
}

bool OpenInDefaultBrowser(const wxString& address)
{
    if (address.empty())
        return false;
    return Open(HasScheme(address) ? address.utf8_string() : FileUri(address), address);
}

void OpenLinksInDefaultBrowser(wxWindow& holder)
{
    // Handled, so the link does not launch the address itself as well.
    holder.Bind(wxEVT_HYPERLINK, [](wxHyperlinkEvent& event) { OpenInDefaultBrowser(event.GetURL()); });
}

} // namespace vd
