// The entry points of the browser module, shared by the module and the program that loads it.
#pragma once

#include <functional>

class wxString;
class wxWindow;

namespace vd {

struct WebPageOptions {
    // The program's own pages: no menu of the engine, no developer tools.
    bool ownPage = false;
    // Asked before the view goes to an address; false keeps the page where it is.
    std::function<bool(const wxString& url)> navigating;
    // A link that asks for a new window.
    std::function<void(const wxString& url)> newWindow;
};

// Every view runs no script and gives a page no access to other local files; a view whose engine cannot be told
// so is not made.
struct WebPageModuleApi {
    int version;
    wxWindow* (*create)(wxWindow* parent, int id, const wxString& url, const WebPageOptions& options);
    void (*load)(wxWindow* page, const wxString& url);
    // Shows the text as the page, its relative links taken from baseUrl.
    void (*setPage)(wxWindow* page, const wxString& html, const wxString& baseUrl);
};

// Raised whenever the table above changes, so a stale module left in a build is refused, not called.
inline constexpr int kWebPageModuleVersion = 2;

inline constexpr const char* kWebPageModuleEntry = "vd_webpage_module";

} // namespace vd
