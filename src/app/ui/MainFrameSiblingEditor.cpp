// MainFrameToolCommands: the open-in-editor commands hand the active session's files to the sibling text editor.
#include "app/ui/MainFrameToolCommands.h"
#include "app/ui/VeldaneXFrame.h"

#include "app/SiblingHandOff.h"
#include "commands/CommandIds.h"
#include "commands/SessionContextMenu.h"
#include "sessionframe/ui/MDIChildFrame.h"

void MainFrameToolCommands::OnEditInSiblingEditor(wxCommandEvent&) { SendFilesToHV(); }

void MainFrameToolCommands::OnUpdateEditInSiblingEditor(wxUpdateUIEvent& event)
{
    event.Enable(m_frame.GetActiveSessionFrame() != nullptr);
}

void MainFrameToolCommands::CallHVWithFiles(const wxArrayString& files) { CVDx_KortaIntegration::OpenInHarvik(files); }

void MainFrameToolCommands::SendFilesToHV()
{
    if (vdMDIChildFrame* session = m_frame.GetActiveSessionFrame())
        session->OpenFileInHV();
}
