// VeldaneXFrame: the docked toolbars' picture size, labels, and showing all of them at once.
#include <wx/aui/auibar.h>
#include <wx/menu.h>

#include "app/ui/VeldaneXFrame.h"
#include "commands/CommandIds.h"
#include "commands/ui/MainMenus.h"
#include "config/Config.h"
#include "foundation/display/UiScale.h"

namespace {

// From this UI scale on (percent), the toolbars take the next larger pictures.
constexpr unsigned kLargeScale = 150;

} // namespace

ImageSizeType VeldaneXFrame::ToolbarImageSize(int iDisplayMode, unsigned uiScale)
{
    const bool large = uiScale >= kLargeScale;
    if (iDisplayMode != kSmallToolbarMode)
        return large ? sizeType64 : sizeType32;
    return large ? sizeType32 : sizeType16;
}

void VeldaneXFrame::RefreshAllToolbars()
{
    if (!m_auiManager)
        return;
    const vdConfig* config = vdConfig::Instance();
    const ImageSizeType size = ToolbarImageSize(config->ToolbarMode(), korta_util::GetScale());
    for (const wxString& name : GetToolbarNames()) {
        wxAuiPaneInfo& pane = m_auiManager->GetPane(name);
        auto* bar = dynamic_cast<wxAuiToolBar*>(pane.window);
        if (!bar)
            continue;
        FillMainToolBar(bar, size, config->MainTBButtonsState());
        // The pane takes the toolbar's new size, or the bar would keep the old one's room.
        pane.BestSize(bar->GetBestSize()).MinSize(bar->GetBestSize());
    }
    m_auiManager->Update();
}

bool VeldaneXFrame::AllToolbarsShown() const
{
    const std::vector<wxString> names = GetToolbarNames();
    if (names.empty())
        return false;
    for (const wxString& name : names)
        if (!m_auiManager->GetPane(name).IsShown())
            return false;
    return true;
}

void VeldaneXFrame::ShowAllToolbars(bool bShow)
{
    for (const wxString& name : GetToolbarNames())
        m_auiManager->GetPane(name).Show(bShow);
    if (m_auiManager)
        m_auiManager->Update();
}

void VeldaneXFrame::OnShowAllToolbars(wxCommandEvent&) { ShowAllToolbars(!AllToolbarsShown()); }

void VeldaneXFrame::OnUpdateShowAllToolBars(wxUpdateUIEvent& event)
{
    event.Enable(!GetToolbarNames().empty());
    event.Check(AllToolbarsShown());
}

void VeldaneXFrame::SetToolbarDisplayMode(int iDisplayMode)
{
    vdConfig::Instance()->SetToolbarMode(iDisplayMode);
    RefreshAllToolbars();
    UpdateLargeSmallButtonsMenu(iDisplayMode);
}

void VeldaneXFrame::SetToolbarButtonsState(int iButtonsState)
{
    vdConfig::Instance()->SetMainTBButtonsState(iButtonsState);
    RefreshAllToolbars();
    UpdateIconsTextMenu(iButtonsState);
}

void VeldaneXFrame::UpdateLargeSmallButtonsMenu(int iDisplayMode)
{
    wxMenu* menu = FindToolbarsMenu();
    if (!menu)
        return;
    if (wxMenuItem* small = menu->FindChildItem(ID_VIEW_TOOLBAR_SMALL_SIZE))
        small->Check(iDisplayMode == kSmallToolbarMode);
    if (wxMenuItem* large = menu->FindChildItem(ID_VIEW_TOOLBAR_LARGE_SIZE))
        large->Check(iDisplayMode == kLargeToolbarMode);
}

void VeldaneXFrame::UpdateIconsTextMenu(int iButtonsState)
{
    wxMenu* menu = FindToolbarsMenu();
    if (!menu)
        return;
    const std::pair<int, int> items[] = {{ID_VIEW_TBB_ICON_TEXT, TOOLBAR_ICONANDTEXT},
                                         {ID_VIEW_TBB_ICON_ONLY, TOOLBAR_ICONONLY},
                                         {ID_VIEW_TBB_TEXT_ONLY, TOOLBAR_TEXTONLY}};
    for (const auto& [id, state] : items)
        if (wxMenuItem* item = menu->FindChildItem(id))
            item->Check(iButtonsState == state);
}

void VeldaneXFrame::BindToolbarCommands()
{
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { SetToolbarDisplayMode(kSmallToolbarMode); },
         ID_VIEW_TOOLBAR_SMALL_SIZE);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { SetToolbarDisplayMode(kLargeToolbarMode); },
         ID_VIEW_TOOLBAR_LARGE_SIZE);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { SetToolbarButtonsState(TOOLBAR_ICONANDTEXT); }, ID_VIEW_TBB_ICON_TEXT);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { SetToolbarButtonsState(TOOLBAR_ICONONLY); }, ID_VIEW_TBB_ICON_ONLY);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { SetToolbarButtonsState(TOOLBAR_TEXTONLY); }, ID_VIEW_TBB_TEXT_ONLY);
    for (int id : {ID_VIEW_TOOLBAR_SHOWALLTOOLBARS, ID_CFGMENU_SHOWALL}) {
        Bind(wxEVT_MENU, &VeldaneXFrame::OnShowAllToolbars, this, id);
        Bind(wxEVT_UPDATE_UI, &VeldaneXFrame::OnUpdateShowAllToolBars, this, id);
    }
}
