// vdxTextCompareFrm: the address bar (path box, code page and go tool) and the list slot of a text pane.
#include "sessionframe/ui/TextCompareFrm.h"

#include <algorithm>

#include <wx/aui/auibar.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "config/Config.h"
#include "foundation/compare/GitModeBits.h"
#include "foundation/compare/PaneNumbers.h"
#include "foundation/services/CPData.h"
#include "foundation/files/FileTests.h"
#include "foundation/paths/PathHelpers.h"
#include "foundation/paths/RemotePath.h"
#include "foundation/files/UserFolders.h"
#include "model/CompareModes.h"
#include "session/OpenStartFolder.h"
#include "session/SessionDetails.h"
#include "widgets/ui/DropTarget.h"
#include "sessionframe/ui/GoButton.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/WebView.h"
#include "text/TextModes.h"
#include "themes/ui/KortaPanel.h"
#include "widgets/ui/DropHerePanel.h"
#include "widgets/ui/VdxComboBox.h"

namespace {

// The borders of the path box (all round) and of the code page (left, right).
constexpr int kPathBoxBorder = 1;
constexpr int kCodePageBorder = 4;
constexpr int kBarBorders = 2 * kPathBoxBorder + 2 * kCodePageBorder;

// The short form of a code page's name: its common name, without the description after " - ".
wxString ShortCodePageName(const wxString& name)
{
    const int dash = name.Find(" - ");
    return dash == wxNOT_FOUND ? name : name.Left(static_cast<size_t>(dash));
}

// A box's least width, set only when it changes: setting it drops the box's best size, and measuring that again
// measures every entry of its list, at each of the bar's resizes.
void SetLeastWidth(wxWindow& box, int width)
{
    if (box.GetMinSize() != wxSize(width, -1))
        box.SetMinSize(wxSize(width, -1));
}

} // namespace

vdxTextCompareFrm::vdxTextCompareFrm(wxWindow* parent, int iFrameNum, bool bNoGUI, bool bDeferWindows)
    : kortaPanel(kortaThemes::ThemePropertyPanel::VD_TEXT_COMPARE, parent, wxID_ANY, wxDefaultPosition,
                 wxDefaultSize, wxNO_BORDER),
      m_iFrameNum(iFrameNum), m_bNoGUI(bNoGUI)
{
    SetName("TextFrame");
    m_pListSlot = new wxPanel(this, wxID_ANY);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_pListSlot, 1, wxEXPAND);
    SetSizer(sizer);
    BindPostedMessages();
    // A pane without windows stands in for a session that is never shown.
    if (bNoGUI) {
        Hide();
        return;
    }
    auto* session = dynamic_cast<vdMDIChildFrame*>(parent);
    const vdSessionDetails* details = session ? session->GetSessionDetails() : nullptr;
    m_uBarGitFlags = details ? details->Git().GetGitCreationFlags() : 0u;
    // Files dropped on the pane (its text, or its panel while empty) load into it; the path box has its own.
    SetDropTarget(new vdxDropTarget(iFrameNum, korta_util::TEXT_LIST));
    if (!bDeferWindows)
        CreateWindows();
}

void vdxTextCompareFrm::CreateWindows()
{
    if (m_bNoGUI || m_pAddressBarCtrl)
        return;
    // The bar follows the theme like the panes below it, not the toolkit's light default.
    wxWindow* parent = GetParent();
    auto* session = dynamic_cast<vdMDIChildFrame*>(parent);
    const int iFrameNum = m_iFrameNum;
    m_pAddressBarCtrl = new vdxAddressToolBar(session ? session->GetSessionId() : 0, iFrameNum, parent,
                                              vd::addressbar::kTextPaneBar, this, m_uBarGitFlags);
    m_pFileCombo = m_pAddressBarCtrl->GetFileNameCombo();
    m_pFileTools = m_pAddressBarCtrl->GetTools();
    m_pViewTools = m_pAddressBarCtrl->GetViewTools();
    m_pCodePage = m_pAddressBarCtrl->GetCPCombo();
    // A Git version session's bar holds its branch and commit combos in place of the path and code page.
    m_bGitVersionCombos = m_pAddressBarCtrl->GetGitComboBranch() != nullptr;
    if (m_pCodePage) {
        // Not passed on: the combo's list of one entry gives way to the menu of all encodings.
        m_pCodePage->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent&) { OnCodePageClick(); });
        // Where the toolkit opens the list itself, the list is closed again and the menu takes its place. Closed
        // once the toolkit has finished opening it: closed while it opens, the list keeps its pointer grab and
        // the next click anywhere only closes it.
        m_pCodePage->Bind(wxEVT_COMBOBOX_DROPDOWN, [this](wxCommandEvent&) {
            CallAfter([this] {
                m_pCodePage->Dismiss();
                OnCodePageClick();
            });
        });
        // Asked of the combo at every resize, its theme font costs a style lookup each time; it is taken once.
        m_codePageFont = m_pCodePage->GetFont();
    }
    if (m_pFileCombo)
        m_pathFont = m_pFileCombo->GetFont();
    // The session's go tool stands last, shown when the panes lie one above the other.
    m_pPaneTools = CreateGoToolBar(m_pAddressBarCtrl);
    m_pAddressBarCtrl->GetSizer()->Add(m_pPaneTools, 0, wxALIGN_CENTER_VERTICAL);
    m_pPaneTools->Hide();
    m_pAddressBarCtrl->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        FitCodePage(event.GetSize().x);
        event.Skip();
    });
}

void vdxTextCompareFrm::FitCodePage(int barWidth)
{
    if (m_bGitVersionCombos || !m_pCodePage || !m_pFileCombo)
        return;
    int room = barWidth - kBarBorders; // for the path box, its tools and the code page
    if (m_pPaneTools->IsShown())
        room -= m_pPaneTools->GetBestSize().x;
    // The combo shows nothing while the pane has no file.
    const wxString shown = m_pCodePage->GetCount() == 0 ? wxString() : m_sCodePage;
    const int height = m_pCodePage->GetBestSize().y;
    const auto width = [this, height](const wxString& name) {
        const wxString text = name.empty() ? wxString(" ") : name;
        std::array<std::pair<wxString, int>, 2>& known = m_codePageWidths; // the last measured first
        if (known[0].first != text) {
            if (known[1].first != text) {
                known[1] = {text, 0};
                m_pCodePage->GetTextExtent(text, &known[1].second, nullptr, nullptr, nullptr, &m_codePageFont);
            }
            std::swap(known[0], known[1]);
        }
        return vdxComboBox::WidthForText(known[0].second, height);
    };
    // The path box needs its least width, and more where the file's name is wider: a box cut to a few letters
    // names no file. The code page falls back to its short name first, and the tools before it.
    int boxLeast = m_pFileCombo->GetBestSize().x;
    const wxString name = wxFileName(m_pFileCombo->GetWindowText()).GetFullName();
    if (!name.empty()) {
        if (m_nameWidth.first != name) {
            m_nameWidth = {name, 0};
            m_pFileCombo->GetTextExtent(name, &m_nameWidth.second, nullptr, nullptr, nullptr, &m_pathFont);
        }
        boxLeast = std::max(boxLeast, vdxComboBox::WidthForText(m_nameWidth.second, m_pFileCombo->GetBestSize().y));
    }
    // Open and Close give way first in a narrow bar (the File menu has both): the path box keeps its least
    // width beside the short code page.
    const int tools = m_pFileTools->GetBestSize().x + (m_pViewTools ? m_pViewTools->GetBestSize().x : 0);
    const bool showTools = !m_bGitVersionCombos && room - tools - width(ShortCodePageName(shown)) >= boxLeast;
    for (wxAuiToolBar* strip : {m_pFileTools, m_pViewTools})
        if (strip && strip->IsShown() != showTools)
            strip->Show(showTools);
    if (showTools)
        room -= tools;
    const int comboWidth = room - width(shown) >= boxLeast ? width(shown) : width(ShortCodePageName(shown));
    SetLeastWidth(*m_pCodePage, comboWidth);
    SetLeastWidth(*m_pFileCombo, std::clamp(room - comboWidth, 0, boxLeast));
}

void vdxTextCompareFrm::ShowPaneTools(bool bShow)
{
    if (!m_pPaneTools || m_bGitVersionCombos)
        return;
    m_pPaneTools->Show(bShow);
    FitCodePage(m_pAddressBarCtrl->GetClientSize().x);
    m_pAddressBarCtrl->Layout();
}

void vdxTextCompareFrm::SetList(wxWindow* pList, wxWindow* pScrollBar)
{
    wxSizer* sizer = m_pListSlot->GetSizer();
    if (!sizer) {
        sizer = new wxBoxSizer(wxVERTICAL);
        m_pListSlot->SetSizer(sizer);
    }
    sizer->Clear(true);
    if (pList)
        sizer->Add(pList, 1, wxEXPAND);
    if (pScrollBar)
        sizer->Add(pScrollBar, 0, wxEXPAND);
    m_pListSlot->Layout();
}

void vdxTextCompareFrm::SetMap(wxWindow* pMap, bool bLeft)
{
    wxSizer* sizer = m_pListSlot->GetSizer();
    wxSizerItem* first = sizer && pMap ? sizer->GetItem(static_cast<size_t>(0)) : nullptr;
    wxWindow* list = first ? first->GetWindow() : nullptr;
    if (!list)
        return;
    sizer->Detach(list);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    if (bLeft)
        row->Add(pMap, 0, wxEXPAND);
    row->Add(list, 1, wxEXPAND);
    if (!bLeft)
        row->Add(pMap, 0, wxEXPAND);
    sizer->Insert(0, row, 1, wxEXPAND);
    m_pListSlot->Layout();
}

void vdxTextCompareFrm::SetAddressBarState(bool bEnable)
{
    if (!m_pAddressBarCtrl)
        return;
    auto* session = dynamic_cast<vdMDIChildFrame*>(GetParent());
    const vdSessionDetails* d = session ? session->GetSessionDetails() : nullptr;
    // The files of a Git conflict or of Git's diff tool come from Git: their boxes take no other name, and a
    // diff's files are not the user's to close.
    const bool diff = d && (d->Git().GetGitCreationFlags() & VD_GIT_CREATE_DIFF) != 0;
    const bool allowed = bEnable && !diff && !(session && session->IsGitConflictMode());
    // The code page and the go tool follow the bar as a whole.
    m_pAddressBarCtrl->Enable(bEnable);
    m_bOpenAllowed = allowed;
    m_bCloseAllowed = bEnable && !diff;
    if (!m_pFileCombo || !m_pFileTools)
        return;
    m_pFileCombo->Enable(allowed);
    m_pFileTools->EnableTool(kOpenTool, allowed);
    m_pFileTools->EnableTool(kRemoteOpenTool, allowed && !vd::addressbar::RemoteOpenLocked());
    m_pFileTools->EnableTool(kCloseTool, m_bCloseAllowed && m_bFileLoaded);
    m_pFileTools->Refresh(false);
}

void vdxTextCompareFrm::DelayedInitialization()
{
    auto* session = dynamic_cast<vdMDIChildFrame*>(GetParent());
    if (session && session->IsGitMode(0))
        InitToolbarsState();
}

void vdxTextCompareFrm::InitToolbarsState()
{
    auto* session = dynamic_cast<vdMDIChildFrame*>(GetParent());
    if (!session || !session->IsGitMode(0) || !(session->IsGitConflictMode() || session->IsGitDiffMode()))
        return;
    // Open and Close as well: every compare's end opens the bar again by the same rule.
    if (!m_pFileCombo || !m_pFileTools)
        return;
    m_pFileCombo->Enable(false);
    m_bOpenAllowed = false;
    m_pFileTools->EnableTool(kOpenTool, false);
    m_pFileTools->EnableTool(kRemoteOpenTool, false);
    m_pFileTools->EnableTool(kCloseTool, false);
    m_pFileTools->Refresh(false);
}

void vdxTextCompareFrm::SetCodePage(const korta_util::CVD_CPData& cpData)
{
    if (!m_pCodePage)
        return;
    m_sCodePage = cpData.wsCodePageName_;
    m_pCodePage->SetCodePage(cpData);
    FitCodePage(m_pAddressBarCtrl->GetClientSize().x);
    m_pAddressBarCtrl->Layout();
}

void vdxTextCompareFrm::OnCodePageClick()
{
    auto* session = dynamic_cast<vdMDIChildFrame*>(GetParent());
    if (session && m_pCodePage && m_pCodePage->IsEnabled())
        session->CodePages().ShowEncodingsMenu(m_iFrameNum);
}

std::wstring vdxTextCompareFrm::GetCodePage() const
{
    return m_sCodePage.ToStdWstring();
}

void vdxTextCompareFrm::EnableCodePage(bool bEnable)
{
    if (m_pCodePage)
        m_pCodePage->Enable(bEnable && m_pCodePage->GetCount() > 0);
}

bool vdxTextCompareFrm::ShowDropHere(bool bShow)
{
    // The panel is the pane's own: a pane whose bar is not made yet takes it as well.
    if (m_bNoGUI)
        return false;
    const bool wasShown = IsDropHereShown();
    m_bDropHereWanted = bShow;
    if (bShow && !m_pDropHere && !m_bDropHereDue) {
        m_bDropHereDue = true;
        CallAfter([this] {
            m_bDropHereDue = false;
            if (!m_bDropHereWanted || m_pDropHere)
                return;
            m_pDropHere = vd::MakeDropHerePanel(this, m_iFrameNum);
            m_pDropHere->Bind(wxEVT_LEFT_DOWN, &vdxTextCompareFrm::OnDropHereClick, this);
            for (wxWindow* text : m_pDropHere->GetChildren())
                text->Bind(wxEVT_LEFT_DOWN, &vdxTextCompareFrm::OnDropHereClick, this);
            GetSizer()->Add(m_pDropHere, 1, wxEXPAND);
            Layout();
        });
    }
    if (m_pDropHere)
        m_pDropHere->Show(bShow);
    if (m_pDropHere || wasShown != bShow) {
        m_pListSlot->Show(!bShow);
        Layout();
    }
    return true;
}

void vdxTextCompareFrm::OnDropHereClick(wxMouseEvent& event)
{
    event.Skip();
    // A click chooses the empty pane, and takes the focus from a path box, so that Paste makes the clipboard's
    // text the pane's file.
    if (auto* session = dynamic_cast<vdMDIChildFrame*>(GetParent())) {
        session->TextView().SetActivePane(m_iFrameNum);
        m_pDropHere->SetFocus();
    }
}

bool vdxTextCompareFrm::IsDropHereShown() const
{
    return m_pDropHere ? m_pDropHere->IsShown() : m_bDropHereWanted;
}

bool vdxTextCompareFrm::ShowBrowserView(bool bShow, const wxString& url)
{
    if (!m_pAddressBarCtrl)
        return false;
    if (bShow && !m_pBrowser) {
        m_pBrowser = new vdWebView(this, korta_util::kFirstBrowserId + vd::ZeroBasedOf(m_iFrameNum), wxString());
        if (!m_pBrowser->IsCreated()) {
            m_pBrowser->Destroy();
            m_pBrowser = nullptr;
            return false;
        }
        // The page takes the mouse: the pane's drop target stays with its text.
        m_pBrowser->ShowTopWindow(false);
        GetSizer()->Add(m_pBrowser, 1, wxEXPAND);
    }
    if (!m_pBrowser)
        return true;
    if (bShow) {
        // A file goes by its path, so that the view knows it as the one page it may show.
        wxString path = url;
        if (path.StartsWith("file:/") && !path.StartsWith("file://"))
            path = path.Mid(5);
        m_pBrowser->LoadURLNew(path, ENC_NONE);
    }
    m_pBrowser->ShowWebView(bShow);
    // The drop-here panel, when it is up, keeps the pane: it is shown only while the pane has no file.
    m_pListSlot->Show(!bShow && !IsDropHereShown());
    Layout();
    return true;
}

bool vdxTextCompareFrm::IsBrowserViewShown() const { return m_pBrowser && m_pBrowser->IsShown(); }
