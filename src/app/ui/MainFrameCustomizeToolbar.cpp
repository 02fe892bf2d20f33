// The toolbar customisation, from the toolbar's menu and from the options dialog: the dialog edits a copy; only an
// OK that changed something is saved.
#include <memory>

#include "app/ui/ToolBarConfig.h"
#include "app/ui/ToolbarManager.h"
#include "app/ui/MainFrameMenus.h"
#include "app/ui/VeldaneXFrame.h"

void MainFrameMenus::OnCustomizeToolbar(wxCommandEvent&)
{
    if (!m_frame.m_toolbarManager)
        return;
    ToolbarDataMap data = m_frame.m_toolbarManager->GetToolbarDataMap();
    if (ToolBarConfig::EditToolbars(*m_frame.m_toolbarManager, &m_frame, data) &&
        m_frame.m_toolbarManager->SaveToolbarChangesAndReload(data))
        LoadViewMenu();
}

void MainFrameMenus::LinkToolbarCustomization(std::function<bool(wxWindow*)>& customize, std::function<bool()>& apply)
{
    // The options dialog's working copy: taken afresh from the toolbars in use at every customisation, handed to
    // the toolbars at the dialog's writes. It lives as long as the dialog's links.
    auto copy = std::make_shared<ToolbarDataMap>();
    customize = [this, copy](wxWindow* parent) {
        if (!m_frame.m_toolbarManager)
            return false;
        *copy = m_frame.m_toolbarManager->GetToolbarDataMap();
        return ToolBarConfig::EditToolbars(*m_frame.m_toolbarManager, parent, *copy);
    };
    apply = [this, copy] {
        if (!m_frame.m_toolbarManager || !m_frame.m_toolbarManager->SaveToolbarChangesAndReload(*copy))
            return false;
        LoadViewMenu();
        return true;
    };
}
