// The status bar: the active session's caret, view state, statistics and compare state with its icon.
#include <algorithm>
#include <map>

#include <wx/dcclient.h>
#include <wx/statbmp.h>
#include <wx/statusbr.h>

#include "app/CompareStateText.h"
#include "app/ui/StatusBarProgress.h"
#include "app/ui/MainFrameStatusBar.h"
#include "app/ui/VeldaneXFrame.h"
#include "commands/CommandIds.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/services/ProgramEvents.h"
#include "session/OpenSession.h"
#include "widgets/ui/BmpProvider.h"

namespace {

constexpr int kFields = 5;
// Room the status icon takes beside the compare-state text.
constexpr int kIconRoom = 48;
constexpr int kFieldPadding = 10;

// Widths of texts in the bar's font, kept for as long as the font stays: a compare's progress reports ask for
// the same few texts dozens of times a second.
int TextWidth(wxStatusBar* bar, const wxString& text)
{
    if (text.empty())
        return 0;
    // The font is told by its description: comparing fonts themselves measures both on the screen.
    static wxString measuredWith;
    static std::map<wxString, int> widths;
    constexpr std::size_t kMostKept = 64;
    const wxFont font = bar->GetFont();
    const wxString described = font.GetNativeFontInfoDesc();
    if (described != measuredWith || widths.size() >= kMostKept) {
        widths.clear();
        measuredWith = described;
    }
    if (const auto known = widths.find(text); known != widths.end())
        return known->second;
    wxClientDC& dc = StatusBarMeasuringDC(bar);
    dc.SetFont(font);
    const int width = dc.GetTextExtent(text).GetWidth();
    widths.emplace(text, width);
    return width;
}

bool IsTextOrTableMode(int mode)
{
    return korta_util::IsTSModes(mode, 0) || korta_util::IsGitMode(mode) || korta_util::IsTableMode(mode);
}


// The status bar's own update request.
constexpr int kStatusBarFieldId = 29990;

} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(MainFrameStatusBar, wxEvtHandler)
    EVT_COMMAND(wxID_ANY, vdxWM_UPDATE_STATUS_BAR, MainFrameStatusBar::OnWMUpdateStatusBar)
    EVT_UPDATE_UI(kStatusBarFieldId, MainFrameStatusBar::OnUpdateStatusBarUI)
    EVT_COMMAND(wxID_ANY, vdxEVT_WM_STATUS_BAR_WRITE, MainFrameStatusBar::OnWriteToStatusBar)
    EVT_COMMAND(wxID_ANY, vdxEVT_SYNC_PRGRS_UPDATE, MainFrameStatusBar::OnDMSSFProgressUpdate)
wxEND_EVENT_TABLE()
// clang-format on

void MainFrameStatusBar::SetPaneIconFromIndex(int iIndex)
{
    if (m_frame.m_statbmp) {
        m_frame.m_statbmp->SetBitmap(vdBmpProvider::GetCompareStatusBmp(iIndex));
        MoveStatusBarIcon();
    }
}

void MainFrameStatusBar::MoveStatusBarIcon()
{
    if (!m_frame.m_pStatusBar || !m_frame.m_statbmp)
        return;
    wxSize icon = m_frame.m_statbmp->GetSize();
    if (icon.x <= 0 || icon.y <= 0)
        icon = wxSize(24, 16);
    const wxSize bar = m_frame.m_pStatusBar->GetSize();
    m_frame.m_statbmp->SetSize(bar.x - icon.x, bar.y / 6, icon.x, icon.y);
    m_frame.m_statbmp->Refresh();
}

void MainFrameStatusBar::ClearStatusBar()
{
    if (!m_frame.m_pStatusBar)
        return;
    for (int i = 0; i < kFields; ++i)
        m_frame.m_pStatusBar->SetStatusText(wxEmptyString, i);
    SetPaneIconFromIndex(0);
    m_frame.m_nPrevStatusIndex = 0;
    m_pPreviousSessionOnUpdate = nullptr;
    m_sShownSelection.clear();
}

wxString MainFrameStatusBar::StatusTextForSession(vdOpenSession* session, int& iIcon)
{
    const int mode = session->GetCompareMode();
    wxString text;
    if (IsTextOrTableMode(mode)) {
        unsigned set = 0;
        const bool allHere = session->GetStatusBarSet(set);
        iIcon = CompareStateFromSet(mode, set, allHere, session->IsProgressAborted(), text);
    } else {
        stCompareOutcome outcome;
        session->GetCompareOutcome(outcome.bCannotOpen, outcome.bCompareNothing, outcome.bSame);
        outcome.bAborted = session->IsProgressAborted();
        // A binary run that was stopped keeps the flags of the blocks it reached, which say nothing of the
        // bytes it never read: it is told as interrupted, never as matching or different.
        if (korta_util::IsBSModes(mode) && outcome.bAborted)
            outcome.bCompareNothing = true;
        outcome.bNotAllCompared = session->IsNotAllCompared();
        iIcon = CompareStateFromOutcome(outcome, text);
    }
    return text;
}

void MainFrameStatusBar::SetPaneText(int nStatusBarField, const wxString& text, int bUpdate)
{
    if (!m_frame.m_pStatusBar || nStatusBarField < 0 || nStatusBarField >= m_frame.m_pStatusBar->GetFieldsCount())
        return;
    m_frame.m_pStatusBar->SetStatusText(text, nStatusBarField);
    // A folder session's first field tells the picked row's state: its room follows its text.
    if (nStatusBarField == 0)
        if (vdOpenSession* session = m_frame.GetActiveSession(); session && korta_util::IsDSModes(session->GetCompareMode()))
            SetStatusWidthOnMode(session->GetCompareMode(), session->ShowsProgress());
    if (bUpdate)
        m_frame.m_pStatusBar->Update();
}

void MainFrameStatusBar::ShowSelectedText(const wxString& text)
{
    if (text == m_sShownSelection)
        return;
    m_sShownSelection = text;
    SetPaneText(0, text, 0);
}

void MainFrameStatusBar::UpdateStatusBar(int, bool bOnClosing)
{
    if (!m_frame.m_pStatusBar)
        return;
    vdOpenSession* session = m_frame.GetActiveSession();
    if (!session || bOnClosing) {
        m_frame.m_pStatusBar->SetStatusText(m_sScanningPath, 0);
        for (int i = 1; i < 4; ++i)
            m_frame.m_pStatusBar->SetStatusText(wxEmptyString, i);
        m_frame.m_pStatusBar->SetStatusText(_("Nothing to compare"), 4);
        return;
    }
    if (!session->HasSessionDetails())
        return;
    wxString fields[kFields];
    const bool sameSession = !m_bFirstStatusUpdate && m_pPreviousSessionOnUpdate == session;
    bool changed = false;
    if (sameSession) {
        for (int i : {1, 2, 4})
            fields[i] = m_frame.m_pStatusBar->GetStatusText(i);
        fields[3] = session->GetStatistics();
    } else {
        m_pPreviousSessionOnUpdate = session;
        m_bFirstStatusUpdate = 0;
        // The first field told of the session that was on top (its picked row, its selection): it tells of
        // this one now, or nothing while this one works, whose progress writes there.
        const wxString note = session->ShowsProgress() ? wxString() : session->GetPickedNote();
        m_sShownSelection = note;
        changed = m_frame.m_pStatusBar->GetStatusText(0) != note;
        m_frame.m_pStatusBar->SetStatusText(note, 0);
    }
    int icon = -1;
    const int mode = session->GetCompareMode();
    if (session->ShowsProgress()) {
        icon = mode == VD_MODE_TEXT_3WAY ? 23 : 5;
        fields[4] = korta_util::IsDSModes(mode) ? _("Sub folders scanning") : _("Progress");
        fields[3].clear();
        if (mode == VD_MODE_FOLDER_SYNC)
            fields[1].clear();
    } else {
        long line = 0;
        long column = 0;
        // A caret on a filler row has no place in the file: the field empties rather than keep another place.
        if (IsTextOrTableMode(mode) && session->GetCaretPosition(line, column))
            fields[1] = line > 0 ? wxString::Format("%s %ld, %s %ld", _("Ln"), line, _("Col"), column) : wxString();
        // A folder session's field tells how many rows the user hid; it follows the session on top.
        if (korta_util::IsDSModes(mode))
            fields[1] = session->GetHiddenStatus();
        fields[2] = session->GetViewStateText();
        fields[3] = session->GetStatistics();
        fields[4] = StatusTextForSession(session, icon);
    }
    if (session->m_bSessionClosed)
        m_frame.m_pStatusBar->SetStatusText(_("Please wait while VD closes the session."), 0);
    for (int i = 2; i < kFields; ++i)
        if (m_frame.m_pStatusBar->GetStatusText(i) != fields[i]) {
            m_frame.m_pStatusBar->SetStatusText(fields[i], i);
            changed = true;
        }
    if (icon >= 0 && icon != m_frame.m_nPrevStatusIndex) {
        SetPaneIconFromIndex(icon);
        m_frame.m_nPrevStatusIndex = icon;
    }
    changed = changed || m_frame.m_pStatusBar->GetStatusText(1) != fields[1];
    m_frame.m_pStatusBar->SetStatusText(fields[1], 1);
    // Each field takes the room its new text needs: a show filter or a caret move changes a text without a
    // compare that would size the fields again.
    if (changed)
        SetStatusWidthOnMode(mode, session->ShowsProgress());
}

void MainFrameStatusBar::SetStatusWidthOnMode(int iMode, bool bProgress)
{
    if (!m_frame.m_pStatusBar)
        return;
    const int w4 = TextWidth(m_frame.m_pStatusBar, bProgress ? _("Progress") : _("Nothing to compare")) + kIconRoom;
    auto current = [&](int field, int extra) {
        return TextWidth(m_frame.m_pStatusBar, m_frame.m_pStatusBar->GetStatusText(field)) + extra;
    };
    int widths[kFields] = {0, 0, 0, 0, 0};
    if (iMode < VD_MODE_NONE) {
        const int w[kFields] = {-1, 2, 2, 2, w4};
        std::copy(w, w + kFields, widths);
    } else if (korta_util::IsDSModes(iMode)) {
        const int f = 2 * (TextWidth(m_frame.m_pStatusBar, _("Directories Comparison")) + TextWidth(m_frame.m_pStatusBar, _(" 100% ")) +
                           TextWidth(m_frame.m_pStatusBar, _(" Completed"))) +
                      100;
        const int w[kFields] = {-1, f, bProgress ? 2 : current(2, kFieldPadding),
                                bProgress ? 2 : current(3, kFieldPadding), bProgress ? w4 : current(4, kIconRoom)};
        std::copy(w, w + kFields, widths);
    } else if (iMode >= VD_MODE_TEXT && iMode <= VD_MODE_GIT) {
        if (bProgress) {
            const int w[kFields] = {2, -15, 2, 2, w4};
            std::copy(w, w + kFields, widths);
        } else {
            const int w[kFields] = {-1, current(1, kFieldPadding), current(2, kFieldPadding),
                                    current(3, kFieldPadding), current(4, kIconRoom)};
            std::copy(w, w + kFields, widths);
        }
    }
    // The room a folder session keeps for its progress text gives way once the compare is done (below), which
    // hangs on the first field's text and the bar's width as well.
    const bool folderResults = korta_util::IsDSModes(iMode) && !bProgress;
    const int firstNeed = folderResults ? current(0, kFieldPadding) : 0;
    const int barWidth = m_frame.m_pStatusBar->GetClientSize().x;
    if (std::equal(widths, widths + kFields, m_piPrevStatusWidths) &&
        (!folderResults || (firstNeed == m_iFirstFieldNeed && barWidth == m_iBarWidth)))
        return;
    std::copy(widths, widths + kFields, m_piPrevStatusWidths);
    m_iFirstFieldNeed = firstNeed;
    m_iBarWidth = barWidth;
    m_frame.m_pStatusBar->SetStatusWidths(kFields, widths);
    // A folder session's result texts go after the room kept for its progress text, which is empty once the
    // compare is done: when they would run past the bar's end (under the icon), or squeeze the first field
    // (the picked row's state) below its text, that room gives way, down to what its own text needs.
    // A first field squeezed to nothing measures as empty whatever it lacks: the next pass, with the other
    // fields inside the bar, measures what it still lacks.
    constexpr int kGiveWayPasses = 3;
    const int least = current(1, kFieldPadding);
    wxRect first;
    wxRect last;
    for (int pass = 0; folderResults && pass < kGiveWayPasses && widths[1] > least &&
                       m_frame.m_pStatusBar->GetFieldRect(0, first) &&
                       m_frame.m_pStatusBar->GetFieldRect(kFields - 1, last);
         ++pass) {
        const int over = std::max(last.GetRight() + 1 - barWidth, firstNeed - first.width);
        if (over <= 0)
            break;
        widths[1] = std::max(least, widths[1] - over);
        m_frame.m_pStatusBar->SetStatusWidths(kFields, widths);
    }
    MoveStatusBarIcon();
}

void MainFrameStatusBar::OnWMUpdateStatusBar(wxCommandEvent& event)
{
    std::unique_ptr<stPostMessageParams> params(static_cast<stPostMessageParams*>(event.GetClientData()));
    event.SetClientData(nullptr);
    if (!m_frame.m_pStatusBar || m_frame.IsVDxClosed())
        return;
    const long long id = params ? static_cast<long long>(params->wParam) : -1;
    vdOpenSession* session = id < 0 ? m_frame.GetActiveSession() : m_frame.GetSessionById(static_cast<int>(id));
    UpdateStatusBar(0, false);
    SetStatusWidthOnMode(session ? session->GetCompareMode() : -1, false);
}

void MainFrameStatusBar::OnUpdateStatusBarUI(wxUpdateUIEvent& event)
{
    UpdateStatusBar(0, false);
    event.Skip();
}
