// The menu customisation from the options dialog: the dialog writes the menu file itself at OK; the menu bar is
// then made again from it.
#include "app/ui/MainFrameMenus.h"
#include "app/ui/MenuBarCfg.h"
#include "app/ui/VeldaneXFrame.h"

bool MainFrameMenus::CustomizeMenus(wxWindow* parent)
{
    // The dialog lists the commands with the labels the commands file gives them now.
    LoadCommandsXML();
    if (!MenuBarCfg::EditMenus(parent, m_frame.m_mapMenuCommandObject))
        return false;
    ResetMenuBar();
    return true;
}
