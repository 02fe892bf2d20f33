// The menu bar and keys from the user's files: a first run's files give the built-in menus item for item, and a
// user's menu file and commands file are followed after a restart, a remapped key reaching its command.
#include <fstream>
#include <sstream>

#include <wx/menu.h>
#include <wx/uiaction.h>

#include "app/ui/MainFrameDockedPanes.h"
#include "MainFrameFixture.h"
#include "app/ui/MainFrameMenus.h"
#include "app/DefinitionFiles.h"
#include "app/ui/OutputPane.h"
#include "commands/CommandIds.h"
#include "commands/CommandObject.h"
#include "commands/CommandTable.h"
#include "commands/MenuConfigFile.h"
#include "commands/MenuDefinition.h"
#include "commands/ui/MainMenus.h"
#include "foundation/files/UserFolders.h"
#include "foundation/ui/ResImgLists.h"
#include "support/LogCapture.h"
#include "support/TextPatterns.h"

namespace vdtest {
namespace {

std::string Read(const wxString& path)
{
    std::ifstream in(path.ToStdString(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void Write(const wxString& path, const std::string& bytes)
{
    std::ofstream(path.ToStdString(), std::ios::binary | std::ios::trunc) << bytes;
}

// The key an entry's label names, as the toolkit reads it; an invalid entry for none.
wxAcceleratorEntry KeyOf(const wxString& label)
{
    wxAcceleratorEntry key;
    const wxString text = label.AfterFirst('\t');
    if (!text.empty())
        key.FromString(ToolkitKeyText(text));
    return key;
}

// Checks a built menu against its entries, item by item in order: kind, id, label, key, help and picture. With
// bPrefix the menu may hold more items after them (lists the frame fills in at run time).
void ExpectMenu(wxMenu* menu, const std::vector<MenuEntry>& entries, bool bPrefix, const std::string& where)
{
    const wxMenuItemList& items = menu->GetMenuItems();
    if (bPrefix)
        ASSERT_GE(items.size(), entries.size()) << where;
    else
        ASSERT_EQ(items.size(), entries.size()) << where;
    auto it = items.begin();
    for (std::size_t i = 0; i < entries.size(); ++i, ++it) {
        const MenuEntry& e = entries[i];
        const wxMenuItem* item = *it;
        const std::string at = where + " / " + std::to_string(i) + " " + e.label.ToStdString();
        switch (e.kind) {
        case MenuEntry::kSeparator:
            EXPECT_TRUE(item->IsSeparator()) << at;
            break;
        case MenuEntry::kSubmenu:
            ASSERT_NE(item->GetSubMenu(), nullptr) << at;
            EXPECT_EQ(item->GetItemLabel(), e.label) << at;
            // The frame fills the Toolbars list in place of its placeholder, and appends the themes to Themes.
            if (e.label != "&Toolbars")
                ExpectMenu(item->GetSubMenu(), e.children, e.label == "Themes", at);
            break;
        case MenuEntry::kCommand: {
            EXPECT_EQ(item->GetId(), e.commandId) << at;
            EXPECT_EQ(item->GetItemLabelText(), wxMenuItem::GetLabelText(e.label.BeforeFirst('\t'))) << at;
            const wxAcceleratorEntry want = KeyOf(e.label);
            const std::unique_ptr<wxAcceleratorEntry> have(item->GetAccel());
            EXPECT_EQ(have != nullptr, want.IsOk()) << at;
            if (have && want.IsOk()) {
                EXPECT_EQ(have->GetFlags(), want.GetFlags()) << at;
                EXPECT_EQ(have->GetKeyCode(), want.GetKeyCode()) << at;
            }
            EXPECT_EQ(item->GetHelp(), e.help) << at;
            EXPECT_EQ(item->GetKind(), e.itemKind == MenuEntry::kCheck   ? wxITEM_CHECK
                                       : e.itemKind == MenuEntry::kRadio ? wxITEM_RADIO
                                                                         : wxITEM_NORMAL)
                << at;
            // A picture exactly where the definition names one the command lists hold.
            EXPECT_EQ(item->GetBitmap().IsOk(), e.imageNumber != 0 && HasCommandImage(e.imageNumber)) << at;
            break;
        }
        }
    }
}

void ExpectBar(wxMenuBar* bar, const MenuBarDefinition& definition)
{
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->GetMenuCount(), definition.menus.size());
    for (std::size_t i = 0; i < definition.menus.size(); ++i) {
        EXPECT_EQ(bar->GetMenuLabel(i), definition.menus[i].label);
        ExpectMenu(bar->GetMenu(i), definition.menus[i].children, false, definition.menus[i].label.ToStdString());
    }
}

TEST_F(MainFrameTest, AFirstRunShowsTheBuiltInMenusItemForItem)
{
    InitCommandStrings();
    EXPECT_TRUE(CheckDefinitionFiles(*vdConfig::Instance()).empty());
    StartFrame();
    const MenuBarDefinition builtIn = korta_util::ReadMenuBarDefinition(
        korta_util::DefaultMenuConfigText().ToStdString(wxConvUTF8), korta_util::CommandObjectsFromTable(),
        vdConfig::Instance()->KeyMapMode(), "built-in");
    ASSERT_EQ(builtIn.menus.size(), 10u);
    ExpectBar(frame_->Menus().MenuBarWithItems(), builtIn);
    // The File menu's opening commands, and a picture on a normal item that names one.
    wxMenuItem* open = frame_->Menus().MenuBarWithItems()->FindItem(ID_FILE_OPEN_FIRST);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->GetItemLabelText(), "Open First");
    EXPECT_TRUE(open->GetBitmap().IsOk());
    // Save Result and Print Result (30008, 30011) have no handlers yet, but their items are there.
    EXPECT_NE(frame_->Menus().MenuBarWithItems()->FindItem(30008), nullptr);
    EXPECT_NE(frame_->Menus().MenuBarWithItems()->FindItem(30011), nullptr);
}

TEST_F(MainFrameTest, AUsersMenuAndCommandsFilesAreFollowedAfterARestart)
{
    InitCommandStrings();
    CheckDefinitionFiles(*vdConfig::Instance());
    // The user's menus: File renamed, its first two items swapped, the rest (Exit among them) gone; one menu
    // moved before it; a separator added.
    const std::string menus =
        "<?xml version=\"1.0\"?>\n<VDX_MENU_TOOL version=\"21.00.0.18\">\n<MenuBar>\n"
        "<Menu Label=\"&#38;Help\" UID=\"2B3EFACB-996C-4D43-BBE1-CF74174DDA78\">\n<CommandItem IDName =\"ID_HELP_ABOUT\" />\n"
        "</Menu>\n<Menu Label=\"&#38;Files\" UID=\"F3A61054-88EC-4A3B-9231-A9DEAFA3E6AF\">\n"
        "<CommandItem IDName =\"ID_FILE_OPEN_SECOND\" />\n<Separator/>\n<CommandItem IDName =\"ID_FILE_OPEN_FIRST\" />\n"
        "</Menu>\n</MenuBar>\n</VDX_MENU_TOOL>\n";
    Write(korta_util::GetMenuConfigXmlPath(), menus);
    // The user's keys: Open First gets a label of its own and Ctrl+Shift+K in place of Ctrl+L.
    std::string commands = Read(korta_util::GetCommandsXmlPath());
    const std::string openFirst = "(Name=\"ID_FILE_OPEN_FIRST\"[^>]*ShortcutKey=\")[^\"]*(\"[^>]*CustomLabel=\")[^\"]*\"";
    ASSERT_TRUE(vdtest::Finds(commands, openFirst));
    commands = vdtest::ReplaceFirst(commands, openFirst,
                                    "\\1Ctrl+Shift+K:Ctrl+Shift+K:Ctrl+Shift+K:Ctrl+Shift+K:Cmd+Shift+K\\2Fetch &amp;Left\"");
    // Open Third, which the user's menus no longer show, gets Ctrl+Shift+J: its key lives in the accelerator table.
    const std::string openThird = "(Name=\"ID_FILE_OPEN_THIRD\"[^>]*ShortcutKey=\")[^\"]*\"";
    ASSERT_TRUE(vdtest::Finds(commands, openThird));
    commands = vdtest::ReplaceFirst(commands, openThird,
                                    "\\1Ctrl+Shift+J:Ctrl+Shift+J:Ctrl+Shift+J:Ctrl+Shift+J:Cmd+Shift+J\"");
    Write(korta_util::GetCommandsXmlPath(), commands);

    // A restart keeps both files, and builds from them.
    EXPECT_TRUE(CheckDefinitionFiles(*vdConfig::Instance()).empty());
    EXPECT_EQ(Read(korta_util::GetMenuConfigXmlPath()), menus);
    StartFrame();
    wxMenuBar* bar = frame_->Menus().MenuBarWithItems();
    ASSERT_EQ(bar->GetMenuCount(), 2u);
    EXPECT_EQ(bar->GetMenuLabel(0), "&Help");
    EXPECT_EQ(bar->GetMenuLabel(1), "&Files");
    const wxMenuItemList& files = bar->GetMenu(1)->GetMenuItems();
    ASSERT_EQ(files.size(), 3u);
    EXPECT_EQ(files[0]->GetId(), ID_FILE_OPEN_SECOND);
    EXPECT_TRUE(files[1]->IsSeparator());
    EXPECT_EQ(files[2]->GetId(), ID_FILE_OPEN_FIRST);
    EXPECT_EQ(files[2]->GetItemLabelText(), "Fetch Left");
    const std::unique_ptr<wxAcceleratorEntry> key(files[2]->GetAccel());
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->GetFlags(), wxACCEL_CTRL | wxACCEL_SHIFT);
    EXPECT_EQ(key->GetKeyCode(), 'K');
    EXPECT_EQ(bar->FindItem(ID_FILE_EXIT), nullptr);

    // The remapped key of a command without a menu item reaches it.
    int reached = 0;
    frame_->Bind(wxEVT_MENU, [&reached](wxCommandEvent&) { ++reached; }, ID_FILE_OPEN_THIRD);
    frame_->Raise();
    frame_->SetFocus();
    Pump();
    wxUIActionSimulator keys;
    keys.Char('J', wxMOD_CONTROL | wxMOD_SHIFT);
    EXPECT_TRUE(PumpUntil([&reached] { return reached > 0; })) << "Ctrl+Shift+J gives Open Third";
}

// Told in the output pane, which starts folded away, and as a warning the user sees at start.
TEST_F(MainFrameTest, ABrokenMenuFileIsToldInTheOutputPaneAndAsAWarning)
{
    LogCapture log;
    InitCommandStrings();
    CheckDefinitionFiles(*vdConfig::Instance());
    const std::string whole = Read(korta_util::GetMenuConfigXmlPath());
    // Of the program's version, as the built-in menus are, but cut short inside the Session menu.
    const std::string cut = whole.substr(0, whole.find("ID_SESSION_SAVE_ACTIVE_SESSION"));
    Write(korta_util::GetMenuConfigXmlPath(), cut);
    StartFrame();
    // The menus the file gave and the built-in ones for the rest.
    EXPECT_EQ(frame_->Menus().MenuBarWithItems()->GetMenuCount(), 10u);
    EXPECT_NE(frame_->Menus().MenuBarWithItems()->FindItem(ID_SESSION_CLOSE_ALL_SESSIONS), nullptr);
    EXPECT_NE(frame_->Menus().MenuBarWithItems()->FindItem(ID_HELP_ABOUT), nullptr);
    ASSERT_NE(frame_->DockedPanes().GetOutputPane(), nullptr);
    const wxString output = frame_->DockedPanes().GetOutputPane()->GetText();
    EXPECT_TRUE(output.Contains("is damaged")) << output;
    EXPECT_TRUE(log.text.Contains("The menu file " + korta_util::GetMenuConfigXmlPath() + " is damaged")) << log.text;
}

} // namespace
} // namespace vdtest
