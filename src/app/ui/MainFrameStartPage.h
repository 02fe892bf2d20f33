// The main frame's start page: the page shown in place of the session notebook while no session is open, its
// address in the user-interface language, and the links on it that open sessions.
#pragma once

#include <memory>

#include <wx/gdicmn.h>
#include <wx/string.h>

#include "app/ui/MainFrameComponent.h"
#include "foundation/text/StringList.h"

class wxWindow;
namespace kortaThemes {
class ThemeSwitchWatch;
}

class MainFrameStartPage : public MainFrameComponent {
public:
    explicit MainFrameStartPage(VeldaneXFrame& frame);
    ~MainFrameStartPage() override;

    // The page's address (the share folder's welcome page, with the language in its query) and the language's id
    // and locales; taken once as the frame is made.
    void SetStartPageAddress();
    // Shows the page in place of the sessions (bVal) or the sessions again; with bOnSize a page already shown at
    // the same size is left as it is. Nothing before start-up has finished or once the frame closes.
    void ShowNewSessionOption(bool bVal, bool bOnSize);
    // The page shows exactly while no session is open.
    void CheckNewSessionOption();
    bool IsNewSessionOptionShown() const { return m_bShowNewSessionOption; }
    // Whether a navigation of the start page to this address may go on; a known link opens its session.
    bool OnStartPageNavigation(const wxString& sUrl);
    wxWindow* GetStartPage() const { return m_pNewSessionOptionBrowser; }
    const wxString& GetStartPageAddress() const { return m_sNewSessionOptionPage; }
    // The page text the view was last given in the current theme's colours; empty while the page file is shown
    // as it is (no view yet, no theme, or a file that cannot be read).
    const wxString& GetThemedStartPageText() const { return m_sThemedPageText; }
    // The user-interface language's id and the system's locales of that language, as the start page asks them.
    int GetVDLangId() const { return m_iVDLangId; }
    const vdxStringList& GetVDSystemLocales() const { return m_wsVDSystemLocales; }

private:
    void CreateStartPage();
    // Gives the view the page in the current theme's colours; the page file as it is where that cannot be done.
    void ShowPageInTheme();

    bool m_bShowNewSessionOption = false;
    wxWindow* m_pNewSessionOptionBrowser = nullptr;
    bool m_bStartPageTried = false;
    wxString m_sNewSessionOptionPage;
    wxString m_sStartPageFile;
    wxString m_sThemedPageText;
    std::unique_ptr<kortaThemes::ThemeSwitchWatch> m_themeWatch;
    wxRect m_rctNewSessionPrev;
    int m_iVDLangId = 0;
    vdxStringList m_wsVDSystemLocales;
};
