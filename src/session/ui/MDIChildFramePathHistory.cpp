// vdMDIChildFrame: the path histories behind the panes' path boxes: each pane's list of the paths opened in
// it, newest first, exchanged with the program-wide history; a path picked from the list loads and compares.
#include "session/ui/MDIChildFrame.h"

#include <wx/combobox.h>
#include <wx/intl.h>

#include "foundation/compare/CompareMode.h"
#include "foundation/services/Prompt.h"
#include "session/HistoryParams.h"
#include "session/PaneHistory.h"
#include "session/SessionDetails.h"
#include "session/SessionHost.h"
#include "session/ui/TextCompareFrm.h"
#include "text/TextModes.h"

namespace {

// Without a host the request is dropped and the params stay as the caller filled them, so
// ReadHistory then goes on with the list it already had.
void AskHost(stHystoryParams& params)
{
    if (vdSessionHost* host = GetSessionHost())
        host->OnUseHistoryData(params);
}

} // namespace

// Gives null for a number outside 1..3. Callers that are handed a pane test for it; the loops over
// 1..3 need not.
vdxStringList* vdMDIChildFrame::HistoryOf(int pane)
{
    switch (pane) {
    case 1: return &m_slHistory1;
    case 2: return &m_slHistory2;
    case 3: return &m_slHistory3;
    default: return nullptr;
    }
}

void vdMDIChildFrame::FillPathBoxList(int pane)
{
    vdxTextCompareFrm* frm = TextPane(pane);
    wxComboBox* box = frm ? frm->GetFileCombo() : nullptr;
    const vdxStringList* list = HistoryOf(pane);
    if (!box || !list)
        return;
    // The list changes under the text: what the box shows stays.
    const wxString shown = box->GetValue();
    wxArrayString items;
    for (const wxString& entry : *list)
        items.Add(entry);
    box->Set(items);
    // ChangeValue sets the text without sending a text event, so refilling the list does not look
    // like typing.
    box->ChangeValue(shown);
}

// Returns 0 when the path was entered and -1 when it was not. Only an entered path refreshes the
// box and is written to the host.
int vdMDIChildFrame::InsertString(int pane, int, const std::wstring& text)
{
    vdxStringList* list = HistoryOf(pane);
    if (!m_pSessionDetails || !list)
        return -1;
    const vdSessionDetails& d = *m_pSessionDetails;
    // Titles and pasted snippets name no file a user would open again.
    if (d.IsAliasSet(pane) || (IsSnippetsTempFile(pane) && wxString(d.GetFileName(pane)).IsSameAs(text, false)))
        return -1;
    std::wstring resolved;
    int remote = d.m_bFTPFile[static_cast<std::size_t>(pane - 1)] ? 1 : 0;
    // The resolved form is stored when the lookup succeeds and yields a text; otherwise the path
    // is stored as it was given.
    const wxString stored = d.SelectFileName(text, resolved, remote, static_cast<unsigned char>(pane)) && !resolved.empty()
                                ? wxString(resolved)
                                : wxString(text);
    if (!vd::AddToPaneHistory(*list, text, stored))
        return -1;
    FillPathBoxList(pane);
    WriteHistory();
    return 0;
}

void vdMDIChildFrame::InsertStringTail(int pane, const std::wstring& text)
{
    InsertString(pane, 0, text);
}

// Empties only the box. The pane's history list is untouched, so the next FillPathBoxList shows
// its entries again.
void vdMDIChildFrame::ResetHistory(int pane)
{
    if (vdxTextCompareFrm* frm = TextPane(pane); frm && frm->GetFileCombo()) {
        const wxString shown = frm->GetFileCombo()->GetValue();
        frm->GetFileCombo()->Clear();
        frm->GetFileCombo()->ChangeValue(shown);
    }
}

void vdMDIChildFrame::ReadHistory()
{
    if (!m_pSessionDetails)
        return;
    for (int pane = 1; pane <= 3; ++pane) {
        vdxStringList& list = *HistoryOf(pane);
        stHystoryParams params;
        params.btOperationType = 1;
        params.btFrameNum = static_cast<unsigned char>(pane);
        params.bDir = m_pSessionDetails->IsDSModes();
        params.bResetCombo = 1;
        // The host works on the pane's own list through this pointer, so the list is examined only
        // after AskHost returns.
        params.pListToUse = &list;
        AskHost(params);
        if (!list.empty()) {
            // The clear entry counts towards the limit: with a limit of 10, a list of 10 or more
            // is cut to 9 and the entry makes it 10. An empty list gets no such entry, as there is
            // nothing to clear.
            if (list.size() >= vd::kPaneHistoryLimit)
                list.resize(vd::kPaneHistoryLimit - 1);
            list.push_back(vd::ClearHistoryEntry());
        }
        FillPathBoxList(pane);
    }
}

// Hands over the lists of all three panes, even when only one changed. A list can still carry the
// clear entry that ReadHistory appended.
void vdMDIChildFrame::WriteHistory()
{
    if (!m_pSessionDetails || IsGitMode(0))
        return;
    for (int pane = 1; pane <= 3; ++pane) {
        stHystoryParams params;
        params.btOperationType = 0;
        params.btFrameNum = static_cast<unsigned char>(pane);
        params.bDir = m_pSessionDetails->IsDSModes();
        params.pListToUse = HistoryOf(pane);
        params.sArcFiles = m_pSessionDetails->m_sArcPath[static_cast<std::size_t>(pane - 1)];
        AskHost(params);
    }
}

bool vdMDIChildFrame::ClearHistory(int pane, const std::wstring& path)
{
    vdxStringList* list = HistoryOf(pane);
    // The removal is the last test, so a missing session or an empty path leaves the list alone,
    // and a path that was not removed sends no request to the host.
    if (!m_pSessionDetails || !list || path.empty() || !vd::RemoveFromPaneHistory(*list, path))
        return false;
    // Removing "a" from a list of "a" and the clear entry leaves size 1, and the list is emptied
    // to match ReadHistory, which adds that entry only to a list with paths.
    if (list->size() == 1)
        list->clear(); // only "<clear history>" was left
    stHystoryParams params;
    params.btOperationType = 2;
    params.btFrameNum = static_cast<unsigned char>(pane);
    params.bDir = m_pSessionDetails->IsDSModes();
    params.sPathToDelete = path;
    AskHost(params);
    FillPathBoxList(pane);
    return true;
}

// Reached when the clear entry is picked, which leaves that entry's text in the box. The text is
// therefore put back before the answer is looked at, for a refusal as well.
bool vdMDIChildFrame::TestClearHistory(int pane)
{
    vdxStringList* list = HistoryOf(pane);
    vdxTextCompareFrm* frm = TextPane(pane);
    if (!m_pSessionDetails || !list || !frm || !frm->GetFileCombo())
        return false;
    const int answer =
        vd::GetPrompt().MessageBox(_("Do you wish to clear history?").ToStdWstring(),
                                   _("Veldane").ToStdWstring(), wxYES_NO | wxICON_QUESTION);
    // The path box goes back to the file the pane holds.
    frm->GetFileCombo()->ChangeValue(m_pSessionDetails->IsFileNameSet(pane)
                                         ? m_pSessionDetails->SelectFileName(static_cast<unsigned char>(pane), 0)
                                         : std::wstring());
    if (answer != wxID_YES)
        return false;
    list->clear();
    stHystoryParams params;
    params.btOperationType = 2;
    params.btFrameNum = static_cast<unsigned char>(pane);
    params.bDir = m_pSessionDetails->IsDSModes();
    // Operation 2 also serves ClearHistory, which names one path; this flag asks for the whole
    // history instead.
    params.bClearAll = true;
    AskHost(params);
    FillPathBoxList(pane);
    return true;
}

// ---- the path boxes' own events ----

void vdMDIChildFrame::BindPathBoxes()
{
    // Bound on the frame without an id, these also receive the events of other child controls that
    // propagate up. The handlers therefore look up the pane and skip events that come from no path
    // box.
    Bind(wxEVT_COMBOBOX, &vdMDIChildFrame::OnPathPicked, this);
    Bind(wxEVT_TEXT_ENTER, &vdMDIChildFrame::OnPathEnter, this);
}

int vdMDIChildFrame::PaneOfPathBox(const wxObject* box) const
{
    for (int pane = 1; pane <= 3; ++pane)
        if (vdxTextCompareFrm* frm = TextPane(pane); frm && box && frm->GetFileCombo() == box)
            return pane;
    return 0;
}

void vdMDIChildFrame::OnPathPicked(wxCommandEvent& event)
{
    const int pane = PaneOfPathBox(event.GetEventObject());
    CTextModes* tm = GetTextModes();
    if (!pane || !tm || !m_pSessionDetails) {
        event.Skip();
        return;
    }
    const wxString picked = event.GetString();
    // The clear entry is an ordinary item of the list, so it must be caught before the load below
    // would take its text for a path. Standing ahead of the progress test, it also works while the
    // session is busy.
    if (picked == vd::ClearHistoryEntry()) {
        TestClearHistory(pane);
        return;
    }
    if (IsInProgress() || picked.empty())
        return;
    std::wstring path = picked.ToStdWstring();
    tm->LoadFileText(static_cast<unsigned char>(pane), &path, true, true, false, true, true, false, false, false);
    UpdateTabCaption(false);
}

void vdMDIChildFrame::OnPathEnter(wxCommandEvent& event)
{
    if (!PaneOfPathBox(event.GetEventObject())) {
        event.Skip();
        return;
    }
    PlayToolBar(true);
}
