// VeldaneXFrame: the command maps, commands.xml's labels and keys, and the menu bar from MenuConfig.xml.
#include "app/ui/VeldaneXFrame.h"

#include <wx/filename.h>
#include <wx/menu.h>

#include <optional>
#include <utility>

#include "app/CommandLineRun.h"
#include "app/StartCommandTables.h"
#include "app/ui/VeldaneXApp.h"
#include "commands/CommandsFileReader.h"
#include "commands/MenuConfigFile.h"
#include "commands/MenuDefinition.h"
#include "commands/ui/MenuBarBuilder.h"
#include "config/Config.h"
#include "foundation/files/UserFolders.h"

void VeldaneXFrame::InitToolbarAndMenuCommandTables()
{
    m_mapMenuCommandObject = korta_util::CommandObjectsFromTable();
    m_mapToolCommandObject = m_mapMenuCommandObject;
}

void VeldaneXFrame::LoadStartCommandTables()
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
    m_mapMenuCommandObject = std::move(made->menuMap);
    m_mapToolCommandObject = std::move(made->toolMap);
    TakeCommandsLoad(path, std::move(made->load));
}

void VeldaneXFrame::LoadCommandsXML()
{
    const wxString path = korta_util::GetCommandsXmlPath();
    TakeCommandsLoad(path, korta_util::LoadCommandsXML(path, vdConfig::Instance()->KeyMapMode(), kVdxVersion,
                                                       m_mapMenuCommandObject, m_mapToolCommandObject));
}

void VeldaneXFrame::TakeCommandsLoad(const wxString& path, CommandsFileLoad load)
{
    m_lstAccel = std::move(load.accelerators);
    // A missing file is the start-up check's to write, and to tell of when it cannot.
    if (wxFileName::FileExists(path))
        m_pendingNotices.insert(m_pendingNotices.end(), load.notices.begin(), load.notices.end());
}

int VeldaneXFrame::CreateMenuBar()
{
    if (m_mapMenuCommandObject.empty())
        return 1;
    const wxString path = korta_util::GetMenuConfigXmlPath();
    const int mode = vdConfig::Instance()->KeyMapMode();
    // The first bar takes the file as the start-up check parsed it; later ones read it again.
    std::optional<ParsedMenuFile> checked;
    if (auto* app = dynamic_cast<VeldaneXApp*>(wxTheApp))
        checked = app->TakeCheckedMenus();
    MenuBarDefinition definition = checked ? korta_util::ReadMenuBarDefinition(*checked, m_mapMenuCommandObject, mode, path)
                                           : korta_util::ReadMenuBarFile(path, m_mapMenuCommandObject, mode);
    if (wxFileName::FileExists(path))
        m_pendingNotices.insert(m_pendingNotices.end(), definition.notices.begin(), definition.notices.end());
    korta_util::FillMenuIndexes(m_vecMenuIndexes);
    // Without a readable file the bar is the built-in one, and so is the menus' order.
    if (m_vecMenuIndexes.empty())
        m_vecMenuIndexes = korta_util::MenuBlocks(korta_util::DefaultMenuConfigText());
    // The steps asked for the old bar run on it before it goes.
    wxMenuBar* old = MenuBarWithItems();
    wxMenuBar* bar = CreateMenuBarTitles(definition);
    SetMenuBar(bar);
    // What the old bar's mode steps took out goes with it: the new bar's items are the ones to hold.
    m_modeMenus.Detach();
    delete old;
    const int result = definition.result;
    m_lateMenuItems.Defer(bar, std::move(definition), [this] { return AnyResultPending(); });
    m_lateMenuItems.WhenMade([this, bar, indexes = m_vecMenuIndexes] { m_modeMenus.Attach(bar, indexes); });
    VDxSetAccelTable(m_lstAccel);
    return result;
}

void VeldaneXFrame::ResetMenuBar()
{
    InitToolbarAndMenuCommandTables();
    LoadCommandsXML();
    CreateMenuBar();
    AddThemesToMenuBar();
    LoadViewMenu();
    UpdateActiveSessionMenus();
    MenuBarWithItems();
}

wxMenuBar* VeldaneXFrame::MenuBarWithItems()
{
    m_lateMenuItems.Make();
    return GetMenuBar();
}

void VeldaneXFrame::VDxSetAccelTable(const std::list<AccelKey>& lstAccel)
{
    // Until the items are made a key makes them before the toolkit looks for its accelerator, so the table
    // waits with them.
    m_lateMenuItems.WhenMade([this, lstAccel] {
        // A menu item's key is its own accelerator; the table carries the keys of commands no item shows, which a
        // second binding of the same key would take from the item.
        std::list<AccelKey> keys;
        wxMenuBar* bar = GetMenuBar();
        for (const AccelKey& key : lstAccel)
            if (!bar || !bar->FindItem(key.command))
                keys.push_back(key);
        // An empty list keeps the table in force, so a file without keys does not take every key away.
        if (keys.empty())
            return;
        const std::vector<wxAcceleratorEntry> entries = ToAcceleratorEntries(keys);
        SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(entries.size()), entries.data()));
    });
}

void VeldaneXFrame::WriteStartNotices()
{
    if (auto* app = dynamic_cast<VeldaneXApp*>(wxTheApp)) {
        std::vector<wxString> start = app->TakeStartNotices();
        m_pendingNotices.insert(m_pendingNotices.begin(), start.begin(), start.end());
    }
    if (!GetOutputPane())
        return;
    for (const wxString& notice : m_pendingNotices)
        WriteToOutput(notice, nullptr, false);
    m_pendingNotices.clear();
}
