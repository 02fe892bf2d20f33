// VeldaneXFrame: the merge commands of three-way pairs, taking a whole side, and the merge switches (prompt on
// merge, refresh after merge, merge buttons on the splitter), handed to the session of the selected tab.
#include "app/ui/VeldaneXFrame.h"

#include "commands/CommandIds.h"
#include "config/Config.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/services/AppServices.h"
#include "session/SessionDetails.h"
#include "session/ui/MDIChildFrame.h"

// A two-way session has one pair: the second-to-third merges are its first-to-second ones. A three-way text
// session merges within its current pair, which the last active pane chose.
void VeldaneXFrame::OnSecondToThird(wxCommandEvent&) { MergeLeftToRight(); }
void VeldaneXFrame::OnThirdToSecond(wxCommandEvent&) { MergeRightToLeft(); }

// Panes 1 and 3 form a pair only in three-way folder sessions; a text session has no such pair.
void VeldaneXFrame::OnFirstToThird(wxCommandEvent&) {}
void VeldaneXFrame::OnThirdToFirst(wxCommandEvent&) {}

void VeldaneXFrame::OnAcceptAllFromLeftFrame(wxCommandEvent&)
{
    if (vdMDIChildFrame* session = GetActiveSessionFrame())
        session->AcceptAll(true);
}

void VeldaneXFrame::OnAcceptAllFromRightFrame(wxCommandEvent&)
{
    if (vdMDIChildFrame* session = GetActiveSessionFrame())
        session->AcceptAll(false);
}

// A whole side of a Git session is taken through its local and remote commands, not this one.
void VeldaneXFrame::OnTakeAllFrom(wxCommandEvent&) {}

// The column, cell and row merges of table sessions: the kind chosen in the grids decides what is merged, the
// command only the direction and the place.
void VeldaneXFrame::OnTableMerge(wxCommandEvent& event)
{
    vdMDIChildFrame* session = GetActiveSessionFrame();
    if (!session || !korta_util::IsTableMode(session->GetCompareMode()))
        return;
    const int id = event.GetId();
    const bool leftToRight = id == ID_COLUMN_MERGE_LEFT_TO_RIGHT || id == ID_COLUMN_MERGE_LEFT_TO_RIGHT_AFTER ||
                             id == ID_COLUMN_MERGE_LEFT_TO_RIGHT_BEFORE || id == ID_CELL_MERGE_LEFT_TO_RIGHT ||
                             id == ID_TB_ROW_MERGE_LEFT_TO_RIGHT || id == ID_TB_COLUMN_MERGE_LEFT_TO_RIGHT;
    const int place = id == ID_COLUMN_MERGE_LEFT_TO_RIGHT_BEFORE || id == ID_COLUMN_MERGE_RIGHT_TO_LEFT_BEFORE ? 1
                      : id == ID_COLUMN_MERGE_LEFT_TO_RIGHT_AFTER || id == ID_COLUMN_MERGE_RIGHT_TO_LEFT_AFTER ? 2
                                                                                                              : 0;
    session->MergeTable(leftToRight, place);
}

void VeldaneXFrame::OnPromptOnMerge(wxCommandEvent&)
{
    // Asking (1) turns into "do not ask, the answer is yes" (4), and back.
    vdConfig* config = vdConfig::Instance();
    config->SetPromptOnMerge((config->PromptOnMerge() & 1) ? 4 : 1);
}

void VeldaneXFrame::OnRefreshAfterMerge(wxCommandEvent& event)
{
    vdMDIChildFrame* session = GetActiveSessionFrame();
    if (session && session->GetSessionDetails() && korta_util::IsDSModes(session->GetCompareMode()))
        session->GetSessionDetails()->m_bRefreshAfterMerge = event.IsChecked();
    event.Skip();
}

void VeldaneXFrame::OnShowMergeButtonsOnSplitter(wxCommandEvent& event)
{
    // The run's switch only: the stored setting is the options dialog's.
    if (vd::AppServices* app = vd::GetAppServices())
        app->m_textView.m_bShowSplitButtons = event.IsChecked();
    vdMDIChildFrame* session = GetActiveSessionFrame();
    if (session && (korta_util::IsTSModes(session->GetCompareMode(), 0) ||
                    korta_util::IsTableMode(session->GetCompareMode())))
        session->SetSplitButtonIcons(true, false);
}
