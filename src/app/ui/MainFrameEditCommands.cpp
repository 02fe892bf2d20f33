// VeldaneXFrame: the navigation, merge, undo and stop commands, handed to the session of the selected tab,
// and their enabled states. With no session open they do nothing.
#include "app/ui/VeldaneXFrame.h"

#include <wx/menu.h>

#include "app/ui/FolderShowFilter.h"
#include "commands/CommandIds.h"
#include "config/Config.h"
#include "foundation/compare/CompareMode.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/table/TableView.h"
#include "sessionframe/ui/SessionPage.h"
#include "widgets/ui/VdxComboBox.h"

vdMDIChildFrame* VeldaneXFrame::GetActiveSessionFrame() const
{
    auto* page = dynamic_cast<vdSessionPage*>(GetActiveSession());
    return page ? page->GetSessionFrame() : nullptr;
}

void VeldaneXFrame::OnNextDifference(wxCommandEvent& event)
{
    if (vdMDIChildFrame* session = GetActiveSessionFrame())
        session->OnPGGoNext(event);
    else
        event.Skip();
}

void VeldaneXFrame::OnPreviousDifference(wxCommandEvent& event)
{
    if (vdMDIChildFrame* session = GetActiveSessionFrame())
        session->OnPGGoPrev(event);
    else
        event.Skip();
}

void VeldaneXFrame::OnNextDifferenceCharacters(wxCommandEvent& event)
{
    if (vdMDIChildFrame* session = GetActiveSessionFrame())
        session->OnPGGoNextChar(event);
    event.Skip();
}

void VeldaneXFrame::OnPreviousDifferenceCharacters(wxCommandEvent& event)
{
    if (vdMDIChildFrame* session = GetActiveSessionFrame())
        session->OnPGGoPrevChar(event);
    event.Skip();
}

void VeldaneXFrame::MergeLeftToRight()
{
    if (vdMDIChildFrame* session = GetActiveSessionFrame())
        session->InvokeMergeLeftToRight(1);
}

void VeldaneXFrame::MergeRightToLeft()
{
    if (vdMDIChildFrame* session = GetActiveSessionFrame())
        session->InvokeMergeRightToLeft(1);
}

void VeldaneXFrame::MergeLeftToRightBefore()
{
    if (vdMDIChildFrame* session = GetActiveSessionFrame())
        session->MergeText(true, 1);
}

void VeldaneXFrame::MergeLeftToRightAfter()
{
    if (vdMDIChildFrame* session = GetActiveSessionFrame())
        session->MergeText(true, 2);
}

void VeldaneXFrame::MergeRightToLeftBefore()
{
    if (vdMDIChildFrame* session = GetActiveSessionFrame())
        session->MergeText(false, 1);
}

void VeldaneXFrame::MergeRightToLeftAfter()
{
    if (vdMDIChildFrame* session = GetActiveSessionFrame())
        session->MergeText(false, 2);
}

void VeldaneXFrame::OnFirstToSecondBefore(wxCommandEvent&) { MergeLeftToRightBefore(); }
void VeldaneXFrame::OnFirstToSecondAfter(wxCommandEvent&) { MergeLeftToRightAfter(); }
void VeldaneXFrame::OnSecondFirstToBefore(wxCommandEvent&) { MergeRightToLeftBefore(); }
void VeldaneXFrame::OnSecondFirstToAfter(wxCommandEvent&) { MergeRightToLeftAfter(); }

void VeldaneXFrame::OnLineModeMerge(wxCommandEvent& event)
{
    vdMDIChildFrame* session = GetActiveSessionFrame();
    vdSessionDetails* d = session ? session->GetSessionDetails() : nullptr;
    if (!d || !korta_util::IsTSModes(session->GetCompareMode(), 0))
        return;
    d->m_bMergeLineMode = event.IsChecked();
    // Line merging offers the before and after buttons between the panes.
    session->SetSplitButtonIcons(true, false);
    vdConfig::Instance()->SetLineModeMerge(d->m_bMergeLineMode);
}

void VeldaneXFrame::OnUndo(wxCommandEvent&)
{
    vdMDIChildFrame* session = GetActiveSessionFrame();
    if (!session)
        return;
    // While a path is being typed the undo key belongs to the path box: a merge is not taken back behind it.
    vdxComboBox* box = nullptr;
    if (session->IsComboFocused(&box) && box->IsTextTyped()) {
        box->VDxCmbbx_Undo();
        return;
    }
    session->EditMergeUndo();
}

void VeldaneXFrame::OnUndoAllChanges(wxCommandEvent&)
{
    if (vdMDIChildFrame* session = GetActiveSessionFrame())
        session->UndoAllMerges();
}

void VeldaneXFrame::OnStop(vdMDIChildFrame* pSession)
{
    if (pSession)
        pSession->StopCompare();
}

bool VeldaneXFrame::ForceToStopCompare(bool bClearBuffer)
{
    // Out of memory: the reserve goes first, once, so that stopping and what follows still find some.
    if (bClearBuffer)
        m_pcMainBallastBuffer.reset();
    vdMDIChildFrame* session = GetActiveSessionFrame();
    if (!session)
        return false;
    OnStop(session);
    return !korta_util::IsBSModes(session->GetCompareMode());
}

void VeldaneXFrame::OnStopCompare(wxCommandEvent& event)
{
    if (!ForceToStopCompare(false))
        event.Skip();
}

void VeldaneXFrame::UpdateViewModePage(const int& index)
{
    static const int items[] = {ID_VIEW_ALL, ID_VIEW_DIFFERENCES, ID_VIEW_MATCHING};
    wxMenuBar* bar = MenuBarWithItems();
    if (!bar || index < 1 || index > 3)
        return;
    for (int i = 0; i < 3; ++i)
        if (wxMenuItem* item = bar->FindItem(items[i]); item && item->IsCheckable())
            item->Check(i == index - 1);
}

void VeldaneXFrame::OnAll(wxCommandEvent&)
{
    vdMDIChildFrame* session = GetActiveSessionFrame();
    if (!session || !session->GetSessionDetails())
        return;
    UpdateViewModePage(1);
    if (korta_util::IsTableMode(session->GetCompareMode()))
        session->View<vdTableView>().ShowTableItems(0);
    else if (!ShowFolderRows(*this, *session, 0))
        session->ShowTextLines(0);
}

void VeldaneXFrame::OnDifferences(wxCommandEvent&)
{
    // Tables take the row and column variants of these filters.
    if (TakesRowColumnFilter(false) && !korta_util::IsTableMode(GetActiveSessionFrame()->GetCompareMode()))
        ShowDiff(1, -1);
}

void VeldaneXFrame::OnMatching(wxCommandEvent&)
{
    if (TakesRowColumnFilter(false) && !korta_util::IsTableMode(GetActiveSessionFrame()->GetCompareMode()))
        ShowMatch(1, -1);
}

