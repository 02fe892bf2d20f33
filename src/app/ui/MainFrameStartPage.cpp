// MainFrameStartPage: the start page shown in place of the session notebook while no session is open, and its links.
#include <wx/file.h>
#include <wx/uri.h>

#include "app/ui/MainFrameSessionNotebook.h"
#include "app/ui/MainFrameStartPage.h"
#include "app/ui/SessionsPaneLayout.h"
#include "app/ui/VeldaneXFrame.h"
#include "config/Config.h"
#include "foundation/display/PageColours.h"
#include "foundation/text/DatesAndLocales.h"
#include "foundation/ui/WebPage.h"
#include "themes/ThemePageColours.h"
#include "themes/ui/ThemeSwitchWatch.h"

namespace {

constexpr int kStartPageId = 1414;

// A link code of the start page and the session it opens.
struct StartPageLink {
    const char* code;
    int mode;
    int special;
};

constexpr StartPageLink kStartPageLinks[] = {
    {"1", 3, 0}, {"2", 4, 0}, {"3", 3, 2}, {"4", 3, 1},  {"5", 8, 0},   {"6", 1, 0},
    {"7", 2, 0}, {"8", 1, 4}, {"9", 6, 0}, {"10", 5, 0}, {"11", 9, 8}, {"12", 9, 16},
};

// One form for the addresses WebKit reports and the one the page was loaded from: lower case, escapes
// undone, and "file:", "file://" or "file:///" before the path all reading the same.
wxString NormalisedAddress(const wxString& sUrl)
{
    wxString s = wxURI::Unescape(sUrl).Lower();
    if (s.StartsWith("file:", &s)) {
        if (s.StartsWith("//localhost/"))
            s = s.Mid(11);
        while (s.StartsWith("//"))
            s = s.Mid(1);
        s = "file:" + s;
    }
    return s;
}

} // namespace

MainFrameStartPage::MainFrameStartPage(VeldaneXFrame& frame)
    : MainFrameComponent(frame),
      m_themeWatch(std::make_unique<kortaThemes::ThemeSwitchWatch>([this] { ShowPageInTheme(); }))
{
}

MainFrameStartPage::~MainFrameStartPage() = default;

void MainFrameStartPage::SetStartPageAddress()
{
    const wxString share = vdConfig::Instance()->SharePath(true);
    // The page picks its language from the query: the user-interface language's, English when none fits.
    wxString language;
    m_wsVDSystemLocales.clear();
    korta_util::GetAppLanguageString(1, language, &m_iVDLangId, &m_wsVDSystemLocales);
    m_sStartPageFile = share + "welcome/vd_welcome.html";
    m_sNewSessionOptionPage = "file:" + m_sStartPageFile + language;
}

void MainFrameStartPage::ShowPageInTheme()
{
    if (!m_pNewSessionOptionBrowser)
        return;
    wxString html;
    wxFile file;
    const std::optional<vd::PageColours> colours = kortaThemes::ThemePageColours();
    // None under the classic theme: the page keeps its own colours, as the desktop's are.
    if (!colours || !wxFile::Exists(m_sStartPageFile) || !file.Open(m_sStartPageFile) ||
        !file.ReadAll(&html, wxConvUTF8)) {
        m_sThemedPageText.clear();
        vd::LoadWebPage(m_pNewSessionOptionBrowser, m_sNewSessionOptionPage);
        return;
    }
    // Shown from its own address: its links are read against it as they are for the loaded file.
    m_sThemedPageText = vd::PageInColours(html, *colours);
    vd::SetWebPageText(m_pNewSessionOptionBrowser, m_sThemedPageText, m_sNewSessionOptionPage);
}

// The browser starts helper processes and takes most of a second: it is made when the page is first shown, so a
// program started on files shows their compare without waiting for it.
void MainFrameStartPage::CreateStartPage()
{
    if (m_bStartPageTried)
        return;
    m_bStartPageTried = true;
    vd::WebPageOptions options;
    options.ownPage = true;
    options.navigating = [this](const wxString& url) { return OnStartPageNavigation(url); };
    // Made empty: the page comes in the theme's colours.
    m_pNewSessionOptionBrowser = vd::CreateWebPage(&m_frame, kStartPageId, wxString(), options);
    if (!m_pNewSessionOptionBrowser)
        return;
    ShowPageInTheme();
    m_frame.m_auiManager->AddPane(m_pNewSessionOptionBrowser,
                          wxAuiPaneInfo().Name(vd::kStartPaneName).CenterPane().PaneBorder(false).Hide());
}

bool MainFrameStartPage::OnStartPageNavigation(const wxString& sUrl)
{
    if (sUrl.empty())
        return true;
    const wxString address = NormalisedAddress(sUrl);
    const wxString page = NormalisedAddress(m_sNewSessionOptionPage);
    const wxString target = address.BeforeFirst('#');
    // The page may load itself; any other address stays out of it, shown or hidden.
    if (target != page && target != page.BeforeFirst('?'))
        return false;
    // Clicks count only while the page is shown.
    if (!m_bShowNewSessionOption || !address.Contains("#"))
        return true;
    const wxString code = address.AfterFirst('#');
    if (code.empty())
        return true;
    for (const StartPageLink& link : kStartPageLinks)
        if (code == link.code) {
            // The session opens after the page has handled its click.
            m_frame.CallAfter(
                [this, link] { m_frame.SessionNotebook().SendOpenSessionEvent(link.mode, link.special); });
            return true;
        }
    return false;
}

void MainFrameStartPage::ShowNewSessionOption(bool bVal, bool bOnSize)
{
    if (VeldaneXFrame::IsVDxClosed() || !m_frame.m_bAppStarted)
        return;
    if (bVal)
        CreateStartPage();
    if (!m_pNewSessionOptionBrowser)
        return;
    // By name: the client window's own lookup answered a pane other than the notebook's, which then kept half
    // of the centre beside the page.
    wxAuiPaneInfo& sessions = m_frame.m_auiManager->GetPane(vd::kSessionsPaneName);
    wxAuiPaneInfo& start = m_frame.m_auiManager->GetPane(vd::kStartPaneName);
    if (bVal) {
        const wxRect area = m_frame.GetClientWindow()->GetRect();
        if (bOnSize && m_bShowNewSessionOption && area == m_rctNewSessionPrev)
            return;
        sessions.Hide();
        start.Show();
        m_pNewSessionOptionBrowser->Enable();
        m_frame.m_auiManager->Update();
        m_frame.GetClientWindow()->Hide();
        m_rctNewSessionPrev = m_pNewSessionOptionBrowser->GetRect();
    } else {
        start.Hide();
        sessions.Show();
        m_pNewSessionOptionBrowser->Disable();
        m_frame.GetClientWindow()->Show();
        m_frame.m_auiManager->Update();
        m_rctNewSessionPrev = wxRect();
    }
    m_bShowNewSessionOption = bVal;
}

void MainFrameStartPage::CheckNewSessionOption() { ShowNewSessionOption(m_frame.GetSessionsCount() == 0, false); }
