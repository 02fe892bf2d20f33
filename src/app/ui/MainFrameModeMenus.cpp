// MainFrameMenus: the menus follow the session on top: the Mode menu's mark, the mode-specific items and
// submenus, the Merge menu and its pair items.
#include "app/ui/MainFrameDockedPanes.h"
#include "app/ui/MainFrameMenus.h"
#include "app/ui/VeldaneXFrame.h"

#include <wx/menu.h>

#include "commands/ui/MainMenus.h"

#include "foundation/compare/CompareMode.h"
#include "foundation/compare/ViewMode.h"
#include "panes/ui/LegendAndFiltersNB.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "text/TextModes.h"

namespace {

MenuSessionShape ShapeOf(const vdMDIChildFrame* session)
{
    MenuSessionShape shape;
    if (!session)
        return shape;
    shape.mode = session->GetCompareMode();
    // The second and third panes are the pair of a three-way session once a click chose the third pane; a click
    // on the second keeps the pair it belongs to, one on the first goes back to the first pair.
    const CTextModes* tm = session->GetTextModes();
    shape.secondThirdPair = shape.mode == VD_MODE_TEXT_3WAY && tm && tm->m_nViewMode == VD_VIEW_PAIR23;
    return shape;
}

} // namespace

void MainFrameMenus::LoadMergeMenu()
{
    if (const vdMDIChildFrame* session = m_frame.GetActiveSessionFrame())
        m_frame.m_lateMenuItems.WhenMade([this, shape = ShapeOf(session)] { m_modeMenus.LoadMergeMenu(shape); });
}

void MainFrameMenus::OnMenuOpen(wxMenuEvent& event)
{
    event.Skip();
    const vdMDIChildFrame* session = m_frame.GetActiveSessionFrame();
    if (!session || !m_frame.MenuItemsMade())
        return;
    const MenuSessionShape shape = ShapeOf(session);
    if (shape.mode == VD_MODE_TEXT_3WAY)
        RelabelMergeMenu(m_frame.GetMenuBar(), shape.secondThirdPair);
}

void MainFrameMenus::VDxUpdateAppMenuBar()
{
    const vdMDIChildFrame* session = m_frame.GetActiveSessionFrame();
    if (!session)
        return;
    // The steps take the session's shape as it is now, whenever the items they shape are made.
    m_frame.m_lateMenuItems.WhenMade([this, shape = ShapeOf(session)] { m_modeMenus.Update(shape); });
    if (m_frame.m_toolbarManager)
        m_frame.m_toolbarManager->UpdateMergeToolbar(session->GetCompareMode());
    LoadViewMenu();
    VDxSetAccelTable(m_lstAccel);
}

void MainFrameMenus::UpdateCompareModePage(const int& index, bool /*bGitDiffMode*/)
{
    m_frame.m_lateMenuItems.WhenMade([this, mode = index] { ModeMenus::CheckCompareMode(m_frame.GetMenuBar(), mode); });
    if (!korta_util::IsCompareMode(index))
        return;
    m_frame.DockedPanes().ChangeLegendPageToMode(index);
    VDxUpdateAppMenuBar();
}

void MainFrameMenus::UpdateActiveSessionMenus()
{
    if (const vdMDIChildFrame* session = m_frame.GetActiveSessionFrame())
        UpdateCompareModePage(session->GetCompareMode(), session->GetCompareMode() == VD_MODE_GIT);
}
