// VeldaneXFrame: the open-in-editor commands hand the active session's files to the sibling text editor.
#include "app/ui/VeldaneXFrame.h"

#include "app/SiblingHandOff.h"
#include "commands/CommandIds.h"
#include "commands/SessionContextMenu.h"
#include "sessionframe/ui/MDIChildFrame.h"

void VeldaneXFrame::OnEditInSiblingEditor(wxCommandEvent&) { SendFilesToHV(); }

void VeldaneXFrame::OnUpdateEditInSiblingEditor(wxUpdateUIEvent& event)
{
    event.Enable(GetActiveSessionFrame() != nullptr);
}

void VeldaneXFrame::CallHVWithFiles(const wxArrayString& files) { CVDx_KortaIntegration::OpenInHarvik(files); }

void VeldaneXFrame::SendFilesToHV()
{
    if (vdMDIChildFrame* session = GetActiveSessionFrame())
        session->OpenFileInHV();
}
