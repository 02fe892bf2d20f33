// The Git manager panes' base: column requests of the list, the header's scroll position and stored widths.
#include "git/ui/GitManagerPane.h"

#include <memory>

#include <wx/tokenzr.h>

#include "config/Config.h"
#include "foundation/services/MessageParams.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/ui/MessageEvent.h"
#include "foundation/ui/WindowMessages.h"
#include "git/ui/GitHeaderCtrl.h"
#include "git/ui/GitListCtrl.h"

namespace {

// Keeps a Git list, the column header above it and the stored column widths in step. The list's
// requests arrive as custom command events: sent ones carry a record that the handler fills and
// marks as processed, while posted ones hand over a record that the handler must delete. Size
// changes go through one posted invalidate message, whose handler lays out the pane and then
// repaints header and list. Widths travel to and from the settings as one text with a bar between
// the numbers, in one of two settings chosen by the column type.
wxString StoredWidths(int type)
{
    return type == CVD_WS_GitManagerPane::kRepositoriesColumns ? vdConfig::Instance()->GRepColumns()
                                                                : vdConfig::Instance()->GCFColumns();
}

} // namespace

CVD_WS_GitManagerPane::CVD_WS_GitManagerPane(unsigned uiHeaderId, wxWindow* parent, int id, const wxString& sRootLabel,
                                             const wxPoint& pos, const wxSize& size, long style)
    : CVD_GitPane(parent, id, sRootLabel, pos, size, style), m_uiHeaderId(uiHeaderId)
{
    Bind(wxEVT_SIZE, &CVD_WS_GitManagerPane::OnSize, this);
    Bind(wxEventTypeTag<wxCommandEvent>(vdxWM_INVALIDATE_ITEM), &CVD_WS_GitManagerPane::OnInvalidateItem, this);
    // The lambdas call the virtual handlers through this, so an override in a derived pane is the
    // one that runs.
    Bind(wxEventTypeTag<wxCommandEvent>(vdxWM_GIT_CFILE_GET_COLUMN_WIDTH),
         [this](wxCommandEvent& e) { OnGitCFileGetColumnWidth(e); });
    Bind(wxEventTypeTag<wxCommandEvent>(vdxWM_GIT_CFILE_GET_COLUMNS_WIDTH),
         [this](wxCommandEvent& e) { OnGitCFileGetColumnsWidth(e); });
    Bind(wxEventTypeTag<wxCommandEvent>(vdxWM_GIT_CFILE_SET_COLUMN_WIDTH),
         [this](wxCommandEvent& e) { OnGitCFileSetColumnWidth(e); });
    Bind(wxEventTypeTag<wxCommandEvent>(vdxWM_GIT_CFILE_UPDATE_HEADER_POS),
         [this](wxCommandEvent& e) { OnGitCFileUpdateHeaderPos(e); });
}

void CVD_WS_GitManagerPane::Answer(stSendMessageParams* record)
{
    // Null is accepted so that handlers can end with this call without testing the record again.
    if (record)
        vd::MarkSentRecordProcessed(*record);
}

void CVD_WS_GitManagerPane::OnGitCFileGetColumnWidth(wxCommandEvent& event)
{
    auto* record = static_cast<stSendMessageParams*>(event.GetClientData());
    if (record && m_pHdrGitControl) {
        // The column is checked as a signed wide value before it is narrowed to int; an index out
        // of range leaves iRet as the sender set it.
        const long long column = static_cast<long long>(record->wParam);
        if (column >= 0 && column < m_pHdrGitControl->GetColumnCount())
            record->iRet = static_cast<std::uint64_t>(m_pHdrGitControl->GetColumnWidth(static_cast<int>(column)));
    }
    // Reached with no header or a bad column too, because the sender waits for the mark.
    Answer(record);
}

void CVD_WS_GitManagerPane::OnGitCFileGetColumnsWidth(wxCommandEvent& event)
{
    auto* record = static_cast<stSendMessageParams*>(event.GetClientData());
    if (record && m_pHdrGitControl && record->lParam && m_pHdrGitControl->GetColumnCount() > 0) {
        // lParam carries the address of the sender's own vector, which is filled in place before
        // the record is marked. With no header or no columns the vector keeps its old contents.
        auto* widths = reinterpret_cast<std::vector<int>*>(static_cast<std::uintptr_t>(record->lParam));
        widths->clear();
        for (unsigned i = 0; i < m_pHdrGitControl->GetColumnCount(); ++i)
            widths->push_back(m_pHdrGitControl->GetColumnWidth(static_cast<int>(i)));
    }
    Answer(record);
}

void CVD_WS_GitManagerPane::OnGitCFileSetColumnWidth(wxCommandEvent& event)
{
    // A posted record belongs to its handler: the unique_ptr frees it on each return, and the
    // event's pointer is cleared so that it doesn't dangle.
    const std::unique_ptr<stPostMessageParams> record(static_cast<stPostMessageParams*>(event.GetClientData()));
    event.SetClientData(nullptr);
    if (!record || !m_pHdrGitControl)
        return;
    // The header's own notice names no column: the list only follows the widths.
    const int width = static_cast<int>(record->lParam);
    // Only columns 0 and 1 take a width from here; any other value skips to the list update below.
    if ((record->wParam == 0 || record->wParam == 1) && width >= 0)
        m_pHdrGitControl->SetColumnWidth(static_cast<int>(record->wParam), width, true, true, false);
    if (CVDGitListCtrl* list = GitList()) {
        list->UpdateHorizontalWidth();
        list->Invalidate(true);
    }
}

void CVD_WS_GitManagerPane::OnGitCFileUpdateHeaderPos(wxCommandEvent& event)
{
    auto* record = static_cast<stSendMessageParams*>(event.GetClientData());
    if (record)
        UpdateHeaderPos(static_cast<int>(record->wParam));
    Answer(record);
}

void CVD_WS_GitManagerPane::OnSize(wxSizeEvent& event)
{
    // Skipping lets the default size handling run as well.
    event.Skip();
    UpdatePaneSize(false);
    for (wxWindow* control : m_wndToolBar)
        control->Refresh(true);
    PostInvalidate();
}

void CVD_WS_GitManagerPane::PostInvalidate()
{
    if (m_bInvalidatePosted)
        return;
    // The flag takes the result of the post, so a failed post leaves it false and the next call
    // tries again.
    m_bInvalidatePosted = korta_util::PostMessage(this, vdxWM_INVALIDATE_ITEM, 0, 0);
}

void CVD_WS_GitManagerPane::OnInvalidateItem(wxCommandEvent& event)
{
    const std::unique_ptr<stPostMessageParams> record(static_cast<stPostMessageParams*>(event.GetClientData()));
    event.SetClientData(nullptr);
    if (!record)
        return;
    // Cleared before the layout: a size event raised by Layout can then post a new message, and
    // its flag is not overwritten here.
    m_bInvalidatePosted = false;
    Layout();
    Refresh(true);
    Update();
    if (m_pHdrGitControl)
        m_pHdrGitControl->Refresh();
    if (CVDGitListCtrl* list = GitList()) {
        list->UpdateVerticallHeight();
        list->Refresh();
    }
}

void CVD_WS_GitManagerPane::UpdateHeaderPos(int iHScrollPos)
{
    if (!m_pHdrGitControl)
        return;
    m_pHdrGitControl->SetScrolledOffset(iHScrollPos);
    m_pHdrGitControl->Refresh(false);
}

void CVD_WS_GitManagerPane::SaveCoulmnsWidths(CVDGitHeaderCtrl* pHdrControl, int iColumnsType)
{
    if (!pHdrControl || (iColumnsType != kRepositoriesColumns && iColumnsType != kConflictsColumns))
        return;
    wxString text;
    for (unsigned i = 0; i < pHdrControl->GetColumnCount(); ++i) {
        if (i > 0)
            text += "|";
        // Widths of 120 and 300 are stored as "120|300".
        text << pHdrControl->GetColumnWidth(static_cast<int>(i));
    }
    if (iColumnsType == kRepositoriesColumns)
        vdConfig::Instance()->SetGRepColumns(text);
    else
        vdConfig::Instance()->SetGCFColumns(text);
}

void CVD_WS_GitManagerPane::LoadCoulmnsWidths(CVDGitHeaderCtrl* pHdrControl, int iColumnsType, int iAddedColCount)
{
    if (!pHdrControl || (iColumnsType != kRepositoriesColumns && iColumnsType != kConflictsColumns))
        return;
    const wxString text = StoredWidths(iColumnsType);
    // Nothing stored yet: the header keeps the widths it already has.
    if (text.empty())
        return;
    // Empty pieces are kept so that each number stays with its column: "120||80" gives 120, 0 and
    // 80, not 120 and 80.
    const wxArrayString pieces = wxStringTokenize(text, "|", wxTOKEN_RET_EMPTY_ALL);
    // Stops at the shorter of the two: surplus stored widths are ignored, and columns without a
    // stored one are left alone.
    for (int i = 0; i < static_cast<int>(pieces.size()) && i < iAddedColCount; ++i) {
        long width = 0;
        if (!pieces[static_cast<std::size_t>(i)].ToLong(&width))
            width = 0;
        pHdrControl->SetColumnWidth(i, static_cast<int>(width), true, true, false);
    }
}
