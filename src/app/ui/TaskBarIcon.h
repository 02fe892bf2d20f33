// vdxTaskBarIcon: the program's icon in the system tray. A press on it, or "&Restore Veldane" in its menu, brings
// the main window back and takes the icon away; "E&xit" ends the program through the main window's close.
#pragma once

#include <wx/taskbar.h>

class vdxTaskBarIcon : public wxTaskBarIcon {
public:
    static constexpr int kRestoreId = 10001;
    static constexpr int kExitId = 10002;

    vdxTaskBarIcon();

    // Built anew each time the tray asks; the toolkit shows and deletes it.
    wxMenu* CreatePopupMenu() override;

private:
    void OnMenuRestore(wxCommandEvent& event);
    void OnMenuExit(wxCommandEvent& event);
    // Bound to the single press on the icon, not to a double click.
    void OnLeftButtonDClick(wxTaskBarIconEvent& event);
    void RestoreMainFrame();
};
