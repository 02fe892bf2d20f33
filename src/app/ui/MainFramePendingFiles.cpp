// MainFrameEditCommands: a file offered for one side picked into a pane, and the manual alignment of the text context
// menu.
#include "app/ui/MainFrameEditCommands.h"
#include "app/ui/VeldaneXFrame.h"

#include "foundation/compare/CompareMode.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/table/TableView.h"
#include "text/TextModes.h"

void MainFrameEditCommands::PickPendingFile(int pane, int candidate)
{
    vdMDIChildFrame* s = m_frame.GetActiveSessionFrame();
    if (!s)
        return;
    stFileToLoad* offered = s->m_stFilesToLoad.Candidate(static_cast<unsigned char>(candidate));
    stFileToLoad* picked = s->m_stFilesToLoad.Selected(static_cast<unsigned char>(pane));
    if (!offered || !picked || (offered->sPath.empty() && offered->sName.empty()))
        return;
    *picked = *offered;
    s->ResetFileToLoad(0, 1, static_cast<unsigned char>(candidate));
}

void MainFrameEditCommands::OnLoadFirstFile1(wxCommandEvent&) { PickPendingFile(1, 1); }
void MainFrameEditCommands::OnLoadFirstFile2(wxCommandEvent&) { PickPendingFile(2, 1); }
void MainFrameEditCommands::OnLoadFirstFile3(wxCommandEvent&) { PickPendingFile(3, 1); }
void MainFrameEditCommands::OnLoadSecondFile1(wxCommandEvent&) { PickPendingFile(1, 2); }
void MainFrameEditCommands::OnLoadSecondFile2(wxCommandEvent&) { PickPendingFile(2, 2); }
void MainFrameEditCommands::OnLoadSecondFile3(wxCommandEvent&) { PickPendingFile(3, 2); }
void MainFrameEditCommands::OnLoadThirdFile1(wxCommandEvent&) { PickPendingFile(1, 3); }
void MainFrameEditCommands::OnLoadThirdFile2(wxCommandEvent&) { PickPendingFile(2, 3); }
void MainFrameEditCommands::OnLoadThirdFile3(wxCommandEvent&) { PickPendingFile(3, 3); }

void MainFrameEditCommands::OnAlignManually(wxCommandEvent&)
{
    vdMDIChildFrame* s = m_frame.GetActiveSessionFrame();
    if (!s || !s->GetSessionDetails())
        return;
    if (korta_util::IsTSModes(s->GetCompareMode(), 0) && s->GetTextModes())
        s->GetTextModes()->Editing().AlignManually();
    else if (korta_util::IsTableMode(s->GetCompareMode()))
        s->View<vdTableView>().AlignTableManually();
}

void MainFrameEditCommands::OnResetAlignment(wxCommandEvent&)
{
    vdMDIChildFrame* s = m_frame.GetActiveSessionFrame();
    if (!s || !s->GetSessionDetails())
        return;
    if (korta_util::IsTSModes(s->GetCompareMode(), 0) && s->GetTextModes())
        s->GetTextModes()->Editing().ResetAlignment();
    else if (korta_util::IsTableMode(s->GetCompareMode()))
        s->View<vdTableView>().ResetTableAlignment();
}
