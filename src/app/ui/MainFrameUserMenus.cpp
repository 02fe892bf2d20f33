// MainFrameMenus: the command maps, commands.xml's labels and keys, and the menu bar from MenuConfig.xml.
#include "app/ui/MainFrameMenus.h"
#include "app/ui/MainFrameDockedPanes.h"
#include "app/ui/VeldaneXFrame.h"
#include "commands/CommandIds.h"

#include <wx/accel.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/menu.h>

#include <optional>
#include <memory>
#include <utility>

#include "app/CommandLineRun.h"
#include "app/StartCommandTables.h"
#include "app/ui/VeldaneXApp.h"
#include "commands/CommandTable.h"
#include "commands/CommandsFileReader.h"
#include "commands/MenuConfigFile.h"
#include "commands/MenuDefinition.h"
#include "commands/ui/MenuBarBuilder.h"
#include "config/Config.h"
#include "foundation/files/UserFolders.h"

// clang-format off
wxBEGIN_EVENT_TABLE(MainFrameMenus, wxEvtHandler)
    EVT_MENU(ID_TB_ROW_MERGE_LEFT_TO_RIGHT, MainFrameMenus::OnTBRowMergeLeftToRight)
    EVT_MENU(ID_TB_ROW_MERGE_RIGHT_TO_LEFT, MainFrameMenus::OnTBRowMergeRightToLeft)
    EVT_MENU(ID_TB_COLUMN_MERGE_LEFT_TO_RIGHT, MainFrameMenus::OnTBColumnMergeLeftToRight)
    EVT_MENU(ID_TB_COLUMN_MERGE_RIGHT_TO_LEFT, MainFrameMenus::OnTBColumnMergeRightToLeft)
    EVT_MENU(ID_VIEW_DIFFERENCES_TB, MainFrameMenus::OnShowDiffTB)
    EVT_MENU(ID_VIEW_MATCHING_TB, MainFrameMenus::OnShowMatchTB)
    EVT_MENU(ID_VIEW_TOGGLE_BROWSER_VIEW_TBAR, MainFrameMenus::OnToggleBrowserViewTBar)
    EVT_UPDATE_UI(ID_VIEW_TOGGLE_BROWSER_VIEW_TBAR, MainFrameMenus::OnUpdateToggleBrowserTBar)
    EVT_UPDATE_UI(ID_VIEW_SHOW_FILE_IN_BROWSER1, MainFrameMenus::OnUpdateShowFileInBrowser)
    EVT_UPDATE_UI(ID_VIEW_SHOW_FILE_IN_BROWSER2, MainFrameMenus::OnUpdateShowFileInBrowser)
    EVT_UPDATE_UI(ID_VIEW_SHOW_FILE_IN_BROWSER3, MainFrameMenus::OnUpdateShowFileInBrowser)
    EVT_UPDATE_UI(ID_FONT_PLUS, MainFrameMenus::OnUpdateIfView)
    EVT_UPDATE_UI(ID_FONT_MINUS, MainFrameMenus::OnUpdateIfView)
    EVT_UPDATE_UI(ID_VIEW_TOOLBAR_SMALL_SIZE, MainFrameMenus::OnUpdateToolbarSize)
    EVT_UPDATE_UI(ID_VIEW_TOOLBAR_LARGE_SIZE, MainFrameMenus::OnUpdateToolbarSize)
    EVT_UPDATE_UI(ID_VIEW_TBB_ICON_TEXT, MainFrameMenus::OnUpdateToolbarButtons)
    EVT_UPDATE_UI(ID_VIEW_TBB_ICON_ONLY, MainFrameMenus::OnUpdateToolbarButtons)
    EVT_UPDATE_UI(ID_VIEW_TBB_TEXT_ONLY, MainFrameMenus::OnUpdateToolbarButtons)
    EVT_UPDATE_UI(ID_TOOLBAR_TEXT_MODES_POP_UP, MainFrameMenus::OnUpdateNewModeSessionPopup)
    EVT_UPDATE_UI(ID_TOOLBAR_BINARY_MODES_POP_UP, MainFrameMenus::OnUpdateNewModeSessionPopup)
    EVT_UPDATE_UI(ID_TOOLBAR_FOLDER_MODES_POP_UP, MainFrameMenus::OnUpdateNewModeSessionPopup)
    EVT_UPDATE_UI(ID_TOOLBAR_FOLDER_SYNC_MODES_POP_UP, MainFrameMenus::OnUpdateNewFolderSyncSessionPopup)
    EVT_UPDATE_UI(ID_MODE_FOLDER_SYNC_1_2_POP, MainFrameMenus::OnUpdateNewFolderSyncSessionFrom)
    EVT_UPDATE_UI(ID_MODE_FOLDER_SYNC_1_3_POP, MainFrameMenus::OnUpdateNewFolderSyncSessionFrom)
    EVT_UPDATE_UI(ID_MODE_FOLDER_SYNC_2_1_POP, MainFrameMenus::OnUpdateNewFolderSyncSessionFrom)
    EVT_UPDATE_UI(ID_MODE_FOLDER_SYNC_2_3_POP, MainFrameMenus::OnUpdateNewFolderSyncSessionFrom)
    EVT_UPDATE_UI(ID_MODE_FOLDER_SYNC_3_1_POP, MainFrameMenus::OnUpdateNewFolderSyncSessionFrom)
    EVT_UPDATE_UI(ID_MODE_FOLDER_SYNC_3_2_POP, MainFrameMenus::OnUpdateNewFolderSyncSessionFrom)
    EVT_MENU_RANGE(MainFrameMenus::kFirstThemeId, MainFrameMenus::kLastThemeId, MainFrameMenus::OnChooseTheme)
    EVT_UPDATE_UI_RANGE(MainFrameMenus::kFirstThemeId, MainFrameMenus::kLastThemeId, MainFrameMenus::OnUpdateUITheme)
    EVT_MENU_RANGE(MainFrameMenus::kFirstToolbarId, MainFrameMenus::kLastToolbarId, MainFrameMenus::OnShowHideToolbar)
    EVT_UPDATE_UI_RANGE(MainFrameMenus::kFirstToolbarId, MainFrameMenus::kLastToolbarId,
                        MainFrameMenus::OnUpdateToolbarsMenu)
    EVT_MENU(ID_TOOLBAR_SMALL_SIZE, MainFrameMenus::OnToolbarSize)
    EVT_MENU(ID_TOOLBAR_LARGE_SIZE, MainFrameMenus::OnToolbarSize)
    EVT_MENU(ID_VIEW_TOOLBAR_SMALL_SIZE, MainFrameMenus::OnToolbarSize)
    EVT_MENU(ID_VIEW_TOOLBAR_LARGE_SIZE, MainFrameMenus::OnToolbarSize)
    EVT_MENU(ID_VIEW_TBB_ICON_TEXT, MainFrameMenus::OnToolbarButtons)
    EVT_MENU(ID_VIEW_TBB_ICON_ONLY, MainFrameMenus::OnToolbarButtons)
    EVT_MENU(ID_VIEW_TBB_TEXT_ONLY, MainFrameMenus::OnToolbarButtons)
    EVT_MENU(ID_NEW_SESSION, MainFrameMenus::OnSessionPopupTool)
    EVT_MENU(ID_TOOLBAR_TEXT_MODES_POP_UP, MainFrameMenus::OnSessionPopupTool)
    EVT_MENU(ID_TOOLBAR_BINARY_MODES_POP_UP, MainFrameMenus::OnSessionPopupTool)
    EVT_MENU(ID_TOOLBAR_FOLDER_MODES_POP_UP, MainFrameMenus::OnSessionPopupTool)
    EVT_MENU(ID_TOOLBAR_FOLDER_SYNC_MODES_POP_UP, MainFrameMenus::OnNewFolderSyncSessionPopUp)
    EVT_MENU(ID_HIDETB, MainFrameMenus::OnHideToolbar)
    EVT_MENU(MainFrameMenus::kCustomizeToolbarId, MainFrameMenus::OnCustomizeToolbar)
    EVT_MENU(ID_VIEW_TOOLBAR_SHOWALLTOOLBARS, MainFrameMenus::OnShowAllToolbars)
    EVT_UPDATE_UI(ID_VIEW_TOOLBAR_SHOWALLTOOLBARS, MainFrameMenus::OnUpdateShowAllToolBars)
    EVT_MENU(ID_CFGMENU_SHOWALL, MainFrameMenus::OnShowAllToolbars)
    EVT_UPDATE_UI(ID_CFGMENU_SHOWALL, MainFrameMenus::OnUpdateShowAllToolBars)
    EVT_CONTEXT_MENU(MainFrameMenus::OnTableCellMenu)
wxEND_EVENT_TABLE()
// clang-format on

void MainFrameMenus::InitToolbarAndMenuCommandTables()
{
    m_frame.m_mapMenuCommandObject = korta_util::CommandObjectsFromTable();
}

void MainFrameMenus::LoadStartCommandTables()
{
    const wxString path = korta_util::GetCommandsXmlPath();
    // The first load takes the maps the application made beside the start; without them they are made here.
    std::optional<CommandTables> made;
    if (auto* app = dynamic_cast<VeldaneXApp*>(wxTheApp))
        made = app->TakeCommandTables(path, vdConfig::Instance()->KeyMapMode());
    if (!made) {
        InitToolbarAndMenuCommandTables();
        LoadCommandsXML();
        return;
    }
    m_frame.m_mapMenuCommandObject = std::move(made->menuMap);
    TakeCommandsLoad(path, std::move(made->load));
}

void MainFrameMenus::LoadCommandsXML()
{
    const wxString path = korta_util::GetCommandsXmlPath();
    TakeCommandsLoad(path, korta_util::LoadCommandsXML(path, vdConfig::Instance()->KeyMapMode(), kVdxVersion,
                                                       m_frame.m_mapMenuCommandObject));
}

void MainFrameMenus::TakeCommandsLoad(const wxString& path, CommandsFileLoad load)
{
    m_lstAccel = std::move(load.accelerators);
    // A missing file is the start-up check's to write, and to tell of when it cannot.
    if (wxFileName::FileExists(path))
        m_pendingNotices.insert(m_pendingNotices.end(), load.notices.begin(), load.notices.end());
}

int MainFrameMenus::CreateMenuBar()
{
    if (m_frame.m_mapMenuCommandObject.empty())
        return 1;
    const wxString path = korta_util::GetMenuConfigXmlPath();
    const int mode = vdConfig::Instance()->KeyMapMode();
    // The first bar takes the file as the start-up check parsed it; later ones read it again.
    std::optional<ParsedMenuFile> checked;
    if (auto* app = dynamic_cast<VeldaneXApp*>(wxTheApp))
        checked = app->TakeCheckedMenus();
    MenuBarDefinition definition = checked ? korta_util::ReadMenuBarDefinition(*checked, m_frame.m_mapMenuCommandObject, mode, path)
                                           : korta_util::ReadMenuBarFile(path, m_frame.m_mapMenuCommandObject, mode);
    if (wxFileName::FileExists(path))
        m_pendingNotices.insert(m_pendingNotices.end(), definition.notices.begin(), definition.notices.end());
    korta_util::FillMenuIndexes(m_vecMenuIndexes);
    // Without a readable file the bar is the built-in one, and so is the menus' order.
    if (m_vecMenuIndexes.empty())
        m_vecMenuIndexes = korta_util::MenuBlocks(korta_util::DefaultMenuConfigText());
    // The steps asked for the old bar run on it before it goes.
    wxMenuBar* old = MenuBarWithItems();
    wxMenuBar* bar = CreateMenuBarTitles(definition);
    m_frame.SetMenuBar(bar);
    // What the old bar's mode steps took out goes with it: the new bar's items are the ones to hold.
    m_modeMenus.Detach();
    delete old;
    const int result = definition.result;
    m_frame.m_lateMenuItems.Defer(bar, std::move(definition), [this] { return m_frame.AnyResultPending(); });
    m_frame.m_lateMenuItems.WhenMade([this, bar, indexes = m_vecMenuIndexes] { m_modeMenus.Attach(bar, indexes); });
    VDxSetAccelTable(m_lstAccel);
    return result;
}

void MainFrameMenus::ResetMenuBar()
{
    InitToolbarAndMenuCommandTables();
    LoadCommandsXML();
    CreateMenuBar();
    AddThemesToMenuBar();
    LoadViewMenu();
    UpdateActiveSessionMenus();
    MenuBarWithItems();
}

wxMenuBar* MainFrameMenus::MenuBarWithItems()
{
    m_frame.m_lateMenuItems.Make();
    return m_frame.GetMenuBar();
}

void MainFrameMenus::VDxSetAccelTable(const std::list<AccelKey>& lstAccel)
{
    // Until the items are made a key makes them before the toolkit looks for its accelerator, so the table
    // waits with them.
    m_frame.m_lateMenuItems.WhenMade([this, lstAccel] {
        // A menu item's key is the accelerator it carries, and the toolkit leaves a disabled item alone: the
        // table drops that key for the item's command and for its toolbar twin, which would fire it whatever the
        // item's state. Every other key stays, a menu command's further keys and another command's binding of
        // an item's key among them, so no key the commands file gives is lost.
        std::list<AccelKey> keys;
        wxMenuBar* bar = m_frame.GetMenuBar();
        const auto carriedByItem = [bar](const AccelKey& key, int command) {
            wxMenuItem* item = bar && command ? bar->FindItem(command) : nullptr;
            const std::unique_ptr<wxAcceleratorEntry> accel(item ? item->GetAccel() : nullptr);
            return accel && accel->GetFlags() == key.flags && accel->GetKeyCode() == key.keyCode;
        };
        for (const AccelKey& key : lstAccel)
            if (!carriedByItem(key, key.command) && !carriedByItem(key, ToolbarTwinItem(key.command)))
                keys.push_back(key);
        // An empty list keeps the table in force, so a file without keys does not take every key away.
        if (keys.empty())
            return;
        const std::vector<wxAcceleratorEntry> entries = ToAcceleratorEntries(keys);
        m_frame.SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(entries.size()), entries.data()));
    });
}

void MainFrameMenus::WriteStartNotices()
{
    if (auto* app = dynamic_cast<VeldaneXApp*>(wxTheApp)) {
        std::vector<wxString> start = app->TakeStartNotices();
        m_pendingNotices.insert(m_pendingNotices.begin(), start.begin(), start.end());
    }
    if (!m_frame.DockedPanes().GetOutputPane())
        return;
    wxString told;
    for (const wxString& notice : m_pendingNotices) {
        m_frame.DockedPanes().WriteToOutput(notice, nullptr, false);
        told << (told.empty() ? "" : "\n\n") << notice;
    }
    m_pendingNotices.clear();
    // The output pane starts folded away: the notices are also told as the other start-up warnings are, in one
    // message for all of them.
    if (!told.empty())
        wxLogWarning("%s", told);
}
