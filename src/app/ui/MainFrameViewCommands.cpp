// VeldaneXFrame: the View and Window menu commands that lay out and dress the active session: the two
// orientations, line numbers, decimal offsets, relational lines, scaled maps, the highlighting kind, centring
// on and synchronising to the current difference, and the row and column show filters of tables.
#include "app/ui/VeldaneXFrame.h"

#include "app/ui/FolderShowFilter.h"
#include "commands/CommandIds.h"
#include "config/Config.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/services/AppServices.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/table/TableView.h"
#include "table/TableShownItems.h"
#include "text/TextModes.h"

namespace {

// A text or Git session with its text controller, or null.
CTextModes* TextOrGitControllerOf(vdMDIChildFrame* s)
{
    if (!s || !s->GetSessionDetails() || !s->IsTSOrGitMode(0))
        return nullptr;
    return s->GetTextModes();
}

bool AnyPaneMaximized(const vdMDIChildFrame& s) { return s.m_bPane1 || s.m_bPane2 || s.m_bPane3; }

// The sessions whose panes can stand side by side or one above the other: text, Git, binary and table.
bool TakesOrientation(vdMDIChildFrame& s)
{
    const int mode = s.GetCompareMode();
    return s.IsTSOrGitMode(0) || korta_util::IsBSModes(mode) || korta_util::IsTableMode(mode);
}

} // namespace

void VeldaneXFrame::OnVerticalLayout(wxCommandEvent&)
{
    vdMDIChildFrame* s = GetActiveSessionFrame();
    if (!s || !s->GetSessionDetails() || !TakesOrientation(*s))
        return;
    // A maximized pane of a session already side by side stays as it is.
    if (AnyPaneMaximized(*s) && s->GetVerticalMode())
        return;
    s->ViewVertical(false, 1, false);
}

void VeldaneXFrame::OnHorizontalLayout(wxCommandEvent&)
{
    vdMDIChildFrame* s = GetActiveSessionFrame();
    if (!s || !s->GetSessionDetails() || !TakesOrientation(*s))
        return;
    if (AnyPaneMaximized(*s) && !s->GetVerticalMode())
        return;
    s->ViewHorizontal(false, 1, false);
}

void VeldaneXFrame::OnLineNumbers(wxCommandEvent& event)
{
    // The menu's mark becomes the default of new sessions, with or without a session.
    vdConfig::Instance()->SetShowLineNumbers(event.IsChecked());
    vdMDIChildFrame* s = GetActiveSessionFrame();
    vdSessionDetails* d = s ? s->GetSessionDetails() : nullptr;
    if (!d)
        return;
    // The session's own value is inverted, so a session that differs from the default follows its own state.
    const int mode = s->GetCompareMode();
    if (CTextModes* tm = TextOrGitControllerOf(s)) {
        d->m_bShowLineNumTXT = !d->m_bShowLineNumTXT;
        tm->SetColumnWidthForAll();
        s->Refresh();
    } else if (korta_util::IsTableMode(mode)) {
        d->m_bShowLineNumTXT = !d->m_bShowLineNumTXT;
        s->Refresh();
    } else if (korta_util::IsBSModes(mode)) {
        d->m_bShowLineNumBIN = !d->m_bShowLineNumBIN;
        s->Refresh();
    }
    event.Skip();
}

void VeldaneXFrame::OnDecimalOffset(wxCommandEvent& event)
{
    vdConfig::Instance()->SetDecimalOffset(event.IsChecked());
    vdMDIChildFrame* s = GetActiveSessionFrame();
    if (s && s->GetSessionDetails() && korta_util::IsBSModes(s->GetCompareMode())) {
        s->GetSessionDetails()->m_bDecimalOffset = !s->GetSessionDetails()->m_bDecimalOffset;
        s->Refresh();
    }
    event.Skip();
}

int VeldaneXFrame::GetDecimalOffset() const
{
    vdMDIChildFrame* s = GetActiveSessionFrame();
    const bool decimal = s && s->GetSessionDetails() && korta_util::IsBSModes(s->GetCompareMode()) &&
                         s->GetSessionDetails()->m_bDecimalOffset;
    return decimal ? 10 : 16;
}

void VeldaneXFrame::OnRelationalLinesMode(wxCommandEvent&)
{
    if (vdMDIChildFrame* s = GetActiveSessionFrame())
        s->ChangeRelationStateMode();
}

void VeldaneXFrame::OnScaledScrollable(wxCommandEvent&)
{
    vdMDIChildFrame* s = GetActiveSessionFrame();
    if (s && s->GetSessionDetails() && (s->IsTSModes(0) || korta_util::IsTableMode(s->GetCompareMode())))
        s->ToggleScaledMap();
}

void VeldaneXFrame::ChangeHighlighting(int iMode)
{
    if (CTextModes* tm = TextOrGitControllerOf(GetActiveSessionFrame()))
        tm->ChangeHLM(iMode);
}

void VeldaneXFrame::OnCharHLM(wxCommandEvent&) { ChangeHighlighting(0); }
void VeldaneXFrame::OnWordHLM(wxCommandEvent&) { ChangeHighlighting(1); }
void VeldaneXFrame::OnLineHLM(wxCommandEvent&) { ChangeHighlighting(2); }

void VeldaneXFrame::OnCenterOnDifferences(wxCommandEvent&)
{
    if (CTextModes* tm = TextOrGitControllerOf(GetActiveSessionFrame()))
        tm->OnCenterDiff();
}

void VeldaneXFrame::OnSynchronize(wxCommandEvent&)
{
    // Centred, on no line in particular.
    if (CTextModes* tm = TextOrGitControllerOf(GetActiveSessionFrame()))
        tm->OnSync(1, -1);
}

bool VeldaneXFrame::TakesRowColumnFilter(bool bTablesOnly) const
{
    vdMDIChildFrame* s = GetActiveSessionFrame();
    if (!s || !s->GetSessionDetails() || s->IsInProgress())
        return false;
    if (bTablesOnly)
        return korta_util::IsTableMode(s->GetCompareMode());
    return s->m_nFMSThreadsCounter <= 0;
}

// Tables filter rows (1) or columns (2); every other session takes these as its plain filters.
void VeldaneXFrame::OnShowDiffRow(wxCommandEvent& event)
{
    if (TakesRowColumnFilter(true))
        ShowDiff(1, 1);
    event.Skip();
}

void VeldaneXFrame::OnShowDiffColumn(wxCommandEvent& event)
{
    if (TakesRowColumnFilter(false))
        ShowDiff(1, 2);
    event.Skip();
}

void VeldaneXFrame::OnShowMatchRow(wxCommandEvent& event)
{
    if (TakesRowColumnFilter(false))
        ShowMatch(1, 1);
    event.Skip();
}

void VeldaneXFrame::OnShowMatchColumn(wxCommandEvent& event)
{
    if (TakesRowColumnFilter(false))
        ShowMatch(1, 2);
    event.Skip();
}

void VeldaneXFrame::ShowDiff(int /*bCompare*/, int iRowOrColumn)
{
    vdMDIChildFrame* s = GetActiveSessionFrame();
    if (!s)
        return;
    UpdateViewModePage(2);
    if (ShowFolderRows(*this, *s, 1))
        return;
    if (TextOrGitControllerOf(s))
        s->ShowTextLines(1);
    else if (s->GetSessionDetails() && korta_util::IsTableMode(s->GetCompareMode()))
        s->View<vdTableView>().ShowTableItems(iRowOrColumn == 2 ? vd::kTableShowDiffColumns : vd::kTableShowDiffRows);
}

void VeldaneXFrame::ShowMatch(int /*bCompare*/, int iRowOrColumn)
{
    vdMDIChildFrame* s = GetActiveSessionFrame();
    if (!s)
        return;
    UpdateViewModePage(3);
    if (ShowFolderRows(*this, *s, 2))
        return;
    if (TextOrGitControllerOf(s))
        s->ShowTextLines(2);
    else if (s->GetSessionDetails() && korta_util::IsTableMode(s->GetCompareMode()))
        s->View<vdTableView>().ShowTableItems(iRowOrColumn == 2 ? vd::kTableShowMatchColumns : vd::kTableShowMatchRows);
}

// The panes' bars scroll together sideways, and the bottom bar with them, while these are on.
void VeldaneXFrame::OnSynchornizedHorizontalScroll(wxCommandEvent&)
{
    if (vd::AppServices* app = vd::GetAppServices())
        app->m_textView.m_bUseHSyncScroll = !app->m_textView.m_bUseHSyncScroll;
}

void VeldaneXFrame::OnSynchornizedBottomScroll(wxCommandEvent&)
{
    if (vd::AppServices* app = vd::GetAppServices())
        app->m_textView.m_bUseBSyncScroll = !app->m_textView.m_bUseBSyncScroll;
}

void VeldaneXFrame::OnUpdateSynchronizedHorizontalScroll(wxUpdateUIEvent& event)
{
    event.Check(vd::TextViewSettings().m_bUseHSyncScroll);
}

void VeldaneXFrame::OnUpdateSynchronizedBottomScroll(wxUpdateUIEvent& event)
{
    event.Check(vd::TextViewSettings().m_bUseBSyncScroll);
}
