// The entry points of the help module, shared by the module and the program that loads it.
#pragma once

#include <functional>

class wxHtmlHelpController;
class wxFileName;
class wxString;
class wxWindow;

namespace vd {

// Each page as the help window shows it, given the page's text.
using HelpPageFilter = std::function<wxString(const wxString& page)>;

struct HelpModuleApi {
    int version;
    // A controller whose window is made when the first page is shown; `filter` is asked for every page shown.
    wxHtmlHelpController* (*create)(int style, const HelpPageFilter& filter);
    void (*destroy)(wxHtmlHelpController* help);
    bool (*addBook)(wxHtmlHelpController* help, const wxFileName& bookFile);
    bool (*display)(wxHtmlHelpController* help, const wxString& page);
    // Shows the open page again, where it was, so the filter is asked again.
    void (*reshowPage)(wxHtmlHelpController* help);
    // The help window and its page view, null before the first page; the open page's address and title.
    wxWindow* (*frame)(wxHtmlHelpController* help);
    wxWindow* (*pageView)(wxHtmlHelpController* help);
    wxString (*openedPage)(wxHtmlHelpController* help);
    wxString (*openedPageTitle)(wxHtmlHelpController* help);
};

// Raised whenever the table above changes, so a stale module left in a build is refused, not called.
inline constexpr int kHelpModuleVersion = 1;

inline constexpr const char* kHelpModuleEntry = "vd_help_module";

} // namespace vd
