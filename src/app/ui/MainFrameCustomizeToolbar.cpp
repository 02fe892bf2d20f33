// The toolbar customisation command: the dialog edits a copy; only an OK that changed something is saved.
#include <wx/intl.h>

#include "app/ui/ToolBarConfig.h"
#include "app/ui/ToolbarManager.h"
#include "app/ui/VeldaneXFrame.h"

void VeldaneXFrame::OnCustomizeToolbar(wxCommandEvent&)
{
    if (!m_toolbarManager)
        return;
    ToolBarConfig dialog(m_toolbarManager.get(), this, ToolBarConfig::kDialogId, _("Toolbar Customization"));
    dialog.SetToolbardataLocal(m_toolbarManager->GetToolbarDataMap());
    if (dialog.ShowModal() == wxID_OK && dialog.IsTBModified() &&
        m_toolbarManager->SaveToolbarChangesAndReload(dialog.GetToolbarDataLocal()))
        LoadViewMenu();
}
