// vdxComboBox: the kept path, its shortened form for the box's width, and the full form while editing; the
// keys, clicks and focus changes it hands to its session; the code-page role.
#include "widgets/ui/VdxComboBox.h"

#include <algorithm>
#include <cctype>
#include <cstddef>

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/utils.h>

#include "foundation/services/AppServices.h"
#include "widgets/ui/AddressToolBar.h"
#include "widgets/ui/CodePageControls.h"
#include "widgets/ui/DropTarget.h"
#include "widgets/ui/PathBoxForms.h"
#include "widgets/ui/PathComboSession.h"

#include "foundation/display/PathShortening.h"
#include "foundation/ui/ShownName.h"
#include "foundation/services/UiScale.h"
#include "foundation/ui/ComboPathShortening.h"

namespace {

// The width a path box asks for before scaling; its pane gives it more.
constexpr unsigned kLeastWidth = 100;
// The inner padding of the box's text on each side, before scaling, as the toolkit's theme draws it.
constexpr unsigned kEntryPadding = 9;
// The marker of a shortened path, as it appears inside a shown text.
constexpr const wchar_t* kShownMarker = L"(...)";

} // namespace

vdxComboBox::vdxComboBox(int iSessionId, wxWindow* parent, int id, korta_util::TARGET_TYPE tType, int nFrameNum,
                         const wxSize& size, long style)
    : kortaThemes::kortaComboBox(0, parent, id, wxString(), wxDefaultPosition, size, 0, nullptr, style),
      m_tType(tType),
      m_nFrameNum(nFrameNum),
      m_iSessionId(iSessionId),
      m_iCmbbxId(id)
{
    m_cpData.ResetData();
    m_pCmbDropTarget = new vdxDropTarget(nFrameNum, tType);
    SetDropTarget(m_pCmbDropTarget);
    Bind(wxEVT_SIZE, &vdxComboBox::OnSize, this);
    Bind(wxEVT_SET_FOCUS, &vdxComboBox::OnSetFocus, this);
    Bind(wxEVT_KILL_FOCUS, &vdxComboBox::OnKillFocus, this);
    Bind(wxEVT_KEY_DOWN, &vdxComboBox::OnKeyDownCmbbx, this);
    Bind(wxEVT_CHAR, &vdxComboBox::OnCharCmbbx, this);
    Bind(wxEVT_LEFT_DOWN, &vdxComboBox::OnLButtonDown, this);
    Bind(wxEVT_LEFT_DCLICK, &vdxComboBox::OnLButtonDblClk, this);
    Bind(wxEVT_RIGHT_DOWN, &vdxComboBox::OnRButtonDown, this);
    Bind(wxEVT_MOTION, &vdxComboBox::OnMouseMove, this);
    if (id == kPathComboId) {
        Bind(wxEVT_TEXT, &vdxComboBox::OnComboBoxUpdate, this);
        vd::pathboxes::Join(m_iSessionId, this);
    }
}

vdxPathComboSession* vdxComboBox::Session() const
{
    return wxTheApp ? FindPathComboSession(m_iSessionId) : nullptr;
}

wxString vdxComboBox::PathForUser(const vdxPathComboSession& session) const
{
    return session.ShowsAlias() ? GetValue() : GetWindowText();
}

void vdxComboBox::SetWindowText(const wxString& fullPath, const wxString& shortPath, bool shorten)
{
    if (!fullPath.Contains(kShownMarker))
        m_sFullWindowText = fullPath;
    m_bShorten = shorten;
    wxString shown = shortPath.empty() ? m_sFullWindowText : shortPath;
    // Being edited, the box goes on showing the whole path as it is, for what is typed is a path. Otherwise a
    // name's bytes that are not UTF-8 and its control characters show escaped, as the program's lists show them;
    // the kept path keeps them.
    if (!m_bEditing)
        shown = vd::ShownName(shown);
    // The session's boxes show one form: where one path fits only as its end, the others show theirs so too.
    // While the box is edited its need stays as it was, so the other boxes do not change under the user's eyes.
    bool tail = false;
    const bool fitted = shorten && !m_bEditing;
    if (fitted && !shown.empty() && GetTextRoom() > 0)
        tail = ShortenPath(shown, MeasuringDC(), vd::pathboxes::OtherNeedsTail(m_iSessionId, this));
    m_sShortWindowText = shown;
    if (GetValue() != shown)
        ShowText(shown);
    if (!m_bEditing && vd::pathboxes::SetNeedsTail(m_iSessionId, this, tail))
        for (vdxComboBox* other : vd::pathboxes::Others(m_iSessionId, this))
            other->RefitShownPath();
}

void vdxComboBox::RefitShownPath()
{
    if (m_bShorten && !m_sFullWindowText.empty() && GetValue() == m_sShortWindowText)
        SetWindowText(m_sFullWindowText, m_sFullWindowText, true);
}

wxString vdxComboBox::GetWindowText() const
{
    const wxString shown = GetValue();
    return !m_sFullWindowText.empty() && shown == m_sShortWindowText ? m_sFullWindowText : shown;
}

bool vdxComboBox::ShowsTitle() const
{
    return !m_bShorten && !m_sFullWindowText.empty() && m_sShortWindowText != m_sFullWindowText &&
           GetValue() == m_sShortWindowText;
}

vdxComboBox::~vdxComboBox()
{
    if (m_iCmbbxId == kPathComboId)
        vd::pathboxes::Leave(m_iSessionId, this);
}

int vdxComboBox::GetTextRoom() const
{
    const wxSize size = GetSize();
    // Before its first layout the box has no room to measure against.
    if (size.x <= size.y)
        return 0;
    return size.x - size.y - 2 * static_cast<int>(vd::VDScale(kEntryPadding));
}

int vdxComboBox::WidthForText(int textWidth, int boxHeight)
{
    return textWidth + boxHeight + 2 * static_cast<int>(vd::VDScale(kEntryPadding));
}

void vdxComboBox::GetShortPath(wxString& path) const
{
    if (path.empty() || GetTextRoom() <= 0)
        return;
    ShortenPath(path, MeasuringDC());
}

wxClientDC& vdxComboBox::MeasuringDC() const
{
    // Setting a context up on the box costs more than the measures made with it, and a path box measures on every
    // resize: once the box is on screen one is kept. Before that each use makes its own, as a context made then need
    // not measure as the shown box does.
    if (!m_measureDC || !m_bMeasureDCKept) {
        m_measureDC = std::make_unique<wxClientDC>(const_cast<vdxComboBox*>(this));
        m_bMeasureDCKept = IsShownOnScreen();
    }
    m_measureDC->SetFont(GetFont());
    return *m_measureDC;
}

bool vdxComboBox::ShortenPath(wxString& path, wxClientDC& dc, bool asTail) const
{
    const int room = GetTextRoom();
    if (path.empty() || room <= 0)
        return false;
    const wxString whole = path;
    const auto measure = [&dc](const wxString& text) { return dc.GetTextExtent(text).x; };
    // A path that lost only its middle folders, shown as its end where the session's other boxes show theirs so.
    const auto asSession = [&](bool tail) {
        if (asTail && !tail && path != whole)
            path = vd::FitPathTail(whole, room, measure);
        return tail;
    };
    // Only the kept context measures as the shown box does from one call to the next.
    const bool remembered = m_bMeasureDCKept && &dc == m_measureDC.get();
    if (remembered) {
        if (m_shortened.room != room || !(m_shortened.font == dc.GetFont()))
            m_shortened = {room, dc.GetFont(), {}};
        if (const auto known = m_shortened.byPath.find(path); known != m_shortened.byPath.end()) {
            path = known->second.shown;
            return asSession(known->second.tail);
        }
    }
    bool tail = false;
    if (measure(path) > room) {
        // Middle folders give way first, measured against the text's own room (the button counts as square).
        const wxRect rect(GetPosition(), wxSize(room + GetSize().y, GetSize().y));
        korta_util::GetShortenPath(path, &rect, &dc, nullptr);
        // Where even the root and the name around the marker do not fit, the end of the path is what tells the
        // file: the last folders and the name, or the name alone.
        if (measure(path) > room) {
            path = vd::FitPathTail(whole, room, measure);
            tail = true;
        }
    }
    if (remembered) {
        // A box's entries are its history: a bound keeps a long-lived box from holding every path it showed.
        constexpr std::size_t kMostShortened = 64;
        if (m_shortened.byPath.size() >= kMostShortened)
            m_shortened.byPath.clear();
        m_shortened.byPath.emplace(whole, ShortenedPaths::Shortened{path, tail});
    }
    return asSession(tail);
}

void vdxComboBox::UpdateTextWidth()
{
    // A branch or commit combo's entries are names and commit lines: shortened as paths they would lose their
    // ends, and the entry chosen would no longer name its branch.
    if (m_iCmbbxId == vd::addressbar::kGitBranchCombo || m_iCmbbxId == vd::addressbar::kGitCommitCombo)
        return;
    UpdateItemLabels();
    // A text typed over the path is the user's: it is not shortened under their hands.
    RefitShownPath();
}

int vdxComboBox::InsertStringNew(int index, const wxString& path, bool toTail, const wxString& shortPath,
                                 const wxString& fullPath)
{
    wxString label = shortPath;
    if (label.empty()) {
        label = ListedForm(path);
        GetShortPath(label);
    }
    auto* kept = new wxStringClientData(fullPath.empty() ? path : fullPath);
    if (toTail)
        return Append(label, kept);
    if (index < 0 || index > static_cast<int>(GetCount())) {
        delete kept;
        return -1;
    }
    return Insert(label, static_cast<unsigned>(index), kept);
}

void vdxComboBox::VDxGetLBtext(int n, wxString& s) const
{
    s.clear();
    if (n < 0 || n >= static_cast<int>(GetCount()))
        return;
    const auto* kept = HasClientObjectData() ? static_cast<wxStringClientData*>(GetClientObject(static_cast<unsigned>(n)))
                                             : nullptr;
    s = kept ? kept->GetData() : GetString(static_cast<unsigned>(n));
}

bool vdxComboBox::GetSelectedText(wxString& s) const
{
    s.clear();
    const int selected = GetSelection();
    if (selected < 0 || selected >= static_cast<int>(GetCount()))
        return false;
    s = GetString(static_cast<unsigned>(selected));
    return true;
}

void vdxComboBox::GetLBText(int n, wxString& s) const
{
    if (n >= 0 && n < static_cast<int>(GetCount()))
        s = GetString(static_cast<unsigned>(n));
}

int vdxComboBox::DeleteString(int n)
{
    if (n < 0 || n >= static_cast<int>(GetCount()))
        return -1;
    // The item's kept path goes with it.
    Delete(static_cast<unsigned>(n));
    return static_cast<int>(GetCount());
}

wxString vdxComboBox::ListedForm(const wxString& path) const
{
    if (m_iCmbbxId == vd::addressbar::kGitBranchCombo || m_iCmbbxId == vd::addressbar::kGitCommitCombo)
        return path;
    return vd::ShownName(path);
}

int vdxComboBox::FindString(int /*iStartAfter*/, const wchar_t* s) const
{
    if (!s)
        return -1;
    const wxString wanted(s);
    for (unsigned n = 0; n < GetCount(); ++n)
        if (GetString(n).IsSameAs(wanted, false))
            return static_cast<int>(n);
    return -1;
}

void vdxComboBox::SetCodePage(const korta_util::CVD_CPData& cp)
{
    m_cpData = cp;
    vd::AppServices* services = vd::GetAppServices();
    if (!wxTheApp || !services || !services->GetCodePageName(m_cpData)) {
        Refresh(true);
        return;
    }
    // A pane without a file has no encoding to offer.
    ShowOnlyCodePageName(*this, wxString(m_cpData.wsCodePageName_), PaneHasInput(m_iSessionId, m_nFrameNum));
    Refresh(true);
}

int vdxComboBox::SetCurSelNew(int n)
{
    if (m_iForbiddenItem >= 0 && n == m_iForbiddenItem)
        return GetSelection();
    Freeze();
    if (n == -1)
        SetSelection(wxNOT_FOUND);
    else if (n >= 0 && n < static_cast<int>(GetCount()))
        SetSelection(n);
    else
        n = -1;
    Thaw();
    Refresh(false);
    m_iPreviousSelectedItem = n;
    return n;
}

bool vdxComboBox::TestSelection()
{
    if (m_iForbiddenItem < 0 || GetSelection() != m_iForbiddenItem)
        return true;
    const bool previousInRange = m_iPreviousSelectedItem >= 0 && m_iPreviousSelectedItem < static_cast<int>(GetCount());
    SetSelection(previousInRange ? m_iPreviousSelectedItem : wxNOT_FOUND);
    return false;
}

void vdxComboBox::VDxCmbbx_Copy() { Copy(); }

void vdxComboBox::VDxCmbbx_Cut()
{
    if (IsEditable())
        Cut();
}

void vdxComboBox::VDxCmbbx_Paste(bool asCombo)
{
    if (asCombo && IsEditable())
        Paste();
}

void vdxComboBox::VDxCmbbx_Undo()
{
    if (IsEditable())
        Undo();
}

void vdxComboBox::VDxCmbbx_SelectAll()
{
    if (IsEditable())
        SetSelection(0, static_cast<long>(GetWindowText().length()));
}

void vdxComboBox::UpdateItemLabels()
{
    // Relabelling the entry the box shows makes the toolkit put the new label in the text, unselected, and tell
    // it as typed: the box would take the label (shortened, or with bytes escaped) for the user's path. The text
    // stays as it was and tells nothing; RefitShownPath fits it to the new width.
    const wxString shown = GetValue();
    m_bRelabelling = true;
    // Asked for only when an entry needs measuring, and then once for all of them.
    wxClientDC* dc = nullptr;
    for (unsigned n = 0; n < GetCount(); ++n) {
        wxString label;
        VDxGetLBtext(static_cast<int>(n), label);
        label = ListedForm(label);
        if (!label.empty() && GetTextRoom() > 0) {
            if (!dc)
                dc = &MeasuringDC();
            ShortenPath(label, *dc);
        }
        if (GetString(n) != label)
            SetString(n, label);
    }
    if (GetValue() != shown)
        ShowText(shown);
    m_bRelabelling = false;
}

wxSize vdxComboBox::DoGetBestSize() const
{
    wxSize best = wxComboBox::DoGetBestSize();
    best.x = std::min(best.x, static_cast<int>(vd::VDScale(kLeastWidth)));
    return best;
}

void vdxComboBox::OnSize(wxSizeEvent& event)
{
    event.Skip();
    if (m_bWidthUpdatePending)
        return;
    // The text changes once the resize is through: setting it inside the size handling would not be shown.
    m_bWidthUpdatePending = true;
    CallAfter([this] {
        m_bWidthUpdatePending = false;
        UpdateTextWidth();
    });
}

void vdxComboBox::OnSetFocus(wxFocusEvent& event)
{
    event.Skip();
    if (m_iCmbbxId != kPathComboId)
        return;
    // Typing goes to the box now: no tool of its bar looks as if Enter would press it.
    if (auto* bar = dynamic_cast<vdxAddressToolBar*>(GetParent()))
        bar->SetHoverItemFocus(kPathComboId);
    m_bEditing = true;
    if (!ShowsTitle() && !m_sFullWindowText.empty() && GetValue() == m_sShortWindowText &&
        m_sShortWindowText != m_sFullWindowText) {
        m_sShortWindowText = m_sFullWindowText;
        ShowText(m_sFullWindowText);
    }
}

void vdxComboBox::OnKillFocus(wxFocusEvent& event)
{
    event.Skip();
    if (m_iCmbbxId == kPathComboId)
        KillFocusWrapper(false);
}

void vdxComboBox::KillFocusWrapper(bool bForce)
{
    m_bEditingStarted = false;
    m_bEditing = false;
    if (vdxPathComboSession* session = Session())
        session->PathComboFocusLost(m_nFrameNum, bForce);
    // A title goes on standing for its path.
    if (ShowsTitle())
        return;
    const wxString text = GetWindowText();
    // A typed path becomes the kept one; either way the box shows its short form again.
    if (!text.empty())
        SetWindowText(text, text, true);
    else if (m_bShorten && !m_sFullWindowText.empty())
        SetWindowText(m_sFullWindowText, m_sFullWindowText, true);
}

void vdxComboBox::OnKeyDownCmbbx(wxKeyEvent& event)
{
    vdxPathComboSession* session = Session();
    if (!session) {
        event.Skip();
        return;
    }
    m_bEdited = true;
    const int key = event.GetKeyCode();
    const bool ctrl = event.ControlDown() || wxGetKeyState(WXK_CONTROL);
    if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER) {
        session->EnterInPathCombo(m_nFrameNum, event);
        return;
    }
    // Shift+Tab keeps the toolkit's way back.
    if (key == WXK_TAB && !event.ShiftDown()) {
        session->TabInPathCombo(m_nFrameNum);
        return;
    }
    if (!ctrl) {
        event.Skip();
        return;
    }
    switch (key) {
    case 'C': VDxCmbbx_Copy(); return;
    case 'X': VDxCmbbx_Cut(); return;
    case 'V': {
        // Only a path box takes a pasted path.
        using namespace korta_util;
        const bool asCombo = m_tType == TEXT_COMBO || m_tType == BINARY_COMBO || m_tType == FOLDER_COMBO ||
                             m_tType == TABLE_COMBO || m_tType == GIT_COMBO;
        VDxCmbbx_Paste(asCombo);
        return;
    }
    case 'A': VDxCmbbx_SelectAll(); return;
    default: event.Skip();
    }
}

void vdxComboBox::OnCharCmbbx(wxKeyEvent& event)
{
    // The toolkit layer hands Ctrl with a letter on as that letter's control code, so Ctrl+M comes to the box as
    // Return and would be taken as Enter. A letter typed with Control is a command's key, not text: it goes on as
    // the letter the key names, which the box leaves alone and the window's menu keys then take.
    const auto named = event.GetRawKeyCode(); // the key as the display names it, a letter's own code for letters
    if (event.ControlDown() && named < 128 && std::isalpha(static_cast<int>(named)) &&
        event.GetKeyCode() != static_cast<int>(named)) {
        event.m_keyCode = static_cast<long>(named);
        event.m_uniChar = static_cast<wxChar>(named);
    }
    event.Skip();
}

void vdxComboBox::OnLButtonDown(wxMouseEvent& event)
{
    event.Skip();
    const vdxPathComboSession* session = GetValue().empty() ? nullptr : Session();
    if (!session)
        return;
    // The first click into a shortened path puts the whole path up for editing.
    const wxString text = PathForUser(*session);
    if (text != GetValue() && !m_bEditingStarted) {
        m_bEditingStarted = true;
        if (!text.empty())
            SetValue(text);
    }
}

void vdxComboBox::OnLButtonDblClk(wxMouseEvent& /*event*/)
{
    if (IsEditable())
        SetSelection(-1, -1);
}

void vdxComboBox::OnRButtonDown(wxMouseEvent& event)
{
    event.Skip();
    m_bContextMenu = true;
}

void vdxComboBox::OnComboBoxUpdate(wxCommandEvent& event)
{
    if (m_bRelabelling)
        return;
    if (vdxPathComboSession* session = Session())
        session->PathComboTextChanged(m_nFrameNum, event.GetString());
    else
        event.Skip();
}

void vdxComboBox::OnMouseMove(wxMouseEvent& event)
{
    event.Skip();
    const vdxPathComboSession* session = GetValue().empty() ? nullptr : Session();
    if (!session)
        return;
    // A shortened path is read whole from the tooltip; the code-page combo names its encoding in full.
    const wxString tip = m_iCmbbxId == kCodePageComboId ? wxString(m_cpData.wsCodePageName_)
                                                        : vd::ShownName(PathForUser(*session));
    if (GetToolTipText() != tip)
        SetToolTip(tip);
}

void vdxComboBox::ShowText(const wxString& text)
{
    ChangeValue(text);
    // A path being edited shows where typing goes on; otherwise its start, so that a name wider than the box
    // shows its beginning rather than a cut-off end.
    if (m_bEditing)
        SetInsertionPointEnd();
    else
        SetInsertionPoint(0);
}
