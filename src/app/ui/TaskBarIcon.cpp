// vdxTaskBarIcon: the tray menu and the restore and exit paths.
#include "app/ui/TaskBarIcon.h"

#include <wx/menu.h>

#include "app/ui/MainFrameClosing.h"
#include "app/ui/VeldaneXFrame.h"

vdxTaskBarIcon::vdxTaskBarIcon()
{
    Bind(wxEVT_MENU, &vdxTaskBarIcon::OnMenuRestore, this, kRestoreId);
    Bind(wxEVT_MENU, &vdxTaskBarIcon::OnMenuExit, this, kExitId);
    Bind(wxEVT_TASKBAR_LEFT_DOWN, &vdxTaskBarIcon::OnLeftButtonDClick, this);
}

wxMenu* vdxTaskBarIcon::CreatePopupMenu()
{
    auto* menu = new wxMenu;
    // The labels are the product's own, not translated.
    menu->Append(kRestoreId, "&Restore Veldane");
    menu->Append(kExitId, "E&xit");
    return menu;
}

void vdxTaskBarIcon::OnMenuRestore(wxCommandEvent&) { RestoreMainFrame(); }

void vdxTaskBarIcon::OnMenuExit(wxCommandEvent&)
{
    if (VeldaneXFrame* frame = VeldaneXFrame::Existing())
        frame->Closing().TryToCloseApplication(false);
}

void vdxTaskBarIcon::OnLeftButtonDClick(wxTaskBarIconEvent&) { RestoreMainFrame(); }

void vdxTaskBarIcon::RestoreMainFrame()
{
    if (VeldaneXFrame* frame = VeldaneXFrame::Existing()) {
        frame->Iconize(false);
        // A window put into the tray is hidden as well as minimised.
        frame->Show();
        frame->Raise();
    }
    RemoveIcon();
}
