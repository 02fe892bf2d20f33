// The help controller whose window shows the help pages in the current theme's colours: the page view draws its
// pages itself, black on white unless a page says otherwise, and so does not follow the toolkit's dark look as
// the help window's frame, tool bar and lists do. The controller and its window come from the help module, loaded
// when help is first asked for: the toolkit's HTML library it links stays out of a run that shows no help.
#pragma once

#include <memory>

#include <wx/string.h>

class wxFileName;
class wxHtmlHelpController;
class wxWindow;

namespace kortaThemes {
class ThemeSwitchWatch;
}

namespace vd {
struct HelpModuleApi;
}

class ThemedHelpController {
public:
    // Null when the help module cannot be used, and the user told why.
    static std::unique_ptr<ThemedHelpController> Make(int style);
    ~ThemedHelpController();
    ThemedHelpController(const ThemedHelpController&) = delete;
    ThemedHelpController& operator=(const ThemedHelpController&) = delete;

    bool AddBook(const wxFileName& book);
    bool Display(const wxString& page);
    // The help window and its page view, null until a page was shown; the open page's address and title.
    wxWindow* GetFrame() const;
    wxWindow* PageView() const;
    wxString OpenedPage() const;
    wxString OpenedPageTitle() const;

private:
    ThemedHelpController(const vd::HelpModuleApi& api, int style);
    // Shows the open page again, where it was, in the new theme's colours.
    void ReshowPage();

    const vd::HelpModuleApi& m_api;
    wxHtmlHelpController* m_help;
    std::unique_ptr<kortaThemes::ThemeSwitchWatch> m_themeWatch;
};

// Where the help module is looked for, and a module to load in its place at the next help asked for (empty: the
// program's own again).
wxString HelpModulePath();
void UseHelpModuleForTests(const wxString& path);
