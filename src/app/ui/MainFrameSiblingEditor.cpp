// VeldaneXFrame: the open-in-editor commands hand the active session's files to the sibling text editor.
#include "app/ui/VeldaneXFrame.h"

#include "app/SiblingHandOff.h"
#include "commands/CommandIds.h"
#include "commands/SessionContextMenu.h"
#include "sessionframe/ui/MDIChildFrame.h"

void VeldaneXFrame::BindSiblingEditorCommands()
{
    for (int id : {static_cast<int>(ID_EDIT_EDIT_IN_HARVIK), static_cast<int>(vd::kMenuOpenInHarvik)})
        Bind(wxEVT_MENU, [this](wxCommandEvent&) { SendFilesToHV(); }, id);
    Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(GetActiveSessionFrame() != nullptr); },
         ID_EDIT_EDIT_IN_HARVIK);
}

void VeldaneXFrame::CallHVWithFiles(const wxArrayString& files) { CVDx_KortaIntegration::OpenInHarvik(files); }

void VeldaneXFrame::SendFilesToHV()
{
    if (vdMDIChildFrame* session = GetActiveSessionFrame())
        session->OpenFileInHV();
}
