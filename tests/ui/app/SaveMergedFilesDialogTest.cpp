// The "Save files" dialog: opened by Save Changes after a merge with the merged side ticked, OK only while a box
// is ticked, a new name typed for the merged side is where the file is written; what it shows and hands back for
// remote, converted and aliased sides, two sides and three.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

#include <wx/accel.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/menu.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "EditCommandsFixture.h"
#include "ThemedScreenshots.h"
#include "app/DefinitionFiles.h"
#include "app/ui/MainFrameMenus.h"
#include "commands/CommandIds.h"
#include "commands/CommandTable.h"
#include "config/Config.h"
#include "foundation/files/UserFolders.h"
#include "sessionframe/ui/SaveMerge.h"
#include "support/ControlInput.h"
#include "support/ModalScript.h"
#include "support/RunModalScript.h"
#include "support/TextPatterns.h"

namespace vdtest {
namespace {

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

using SaveMergedFilesDialog = MainFrameEditCommands;

TEST_F(SaveMergedFilesDialog, SaveChangesOffersTheMergedSideAndWritesItUnderTheNameTyped)
{
    vdMDIChildFrame* s = Open({"1\n2\n3\n", "1\nX\n3\n"});
    ASSERT_NE(s, nullptr);
    const std::string right = wxString(s->GetSessionDetails()->GetFileName(2)).utf8_string();
    Command(ID_EDIT_NEXT_DIFFERENCE);
    ASSERT_TRUE(CommandAndRecompare(s, ID_MERGE_FIRST_TO_SECOND));
    ASSERT_TRUE(Enabled(ID_FILE_SAVE_CHANGES));
    const std::string renamed = (dir_.path() / "merged copy.txt").string();

    ModalScript script([&](wxDialog* d) {
        auto* dlg = dynamic_cast<CSaveMerge*>(d);
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->GetTitle(), "Save files");
        EXPECT_FALSE(dlg->m_chkSaveFirstFile->GetValue()) << "nothing changed on the left";
        EXPECT_TRUE(dlg->m_chkSaveSecondFile->GetValue());
        EXPECT_EQ(dlg->m_txtSaveSecondFile->GetValue(), wxString::FromUTF8(right));
        EXPECT_FALSE(dlg->m_txtSaveFirstFile->IsEnabled()) << "an unticked side's name is not edited";
        EXPECT_TRUE(dlg->m_txtSaveSecondFile->IsEnabled());
        EXPECT_FALSE(dlg->m_lblSaveThirdFile->IsShown()) << "two sides";
        EXPECT_FALSE(dlg->m_chkSaveThirdFile->IsEnabled());
        EXPECT_TRUE(dlg->m_radioNew->GetValue());
        EXPECT_TRUE(dlg->m_btnSaveFileOK->IsEnabled());
        ThemedScreenshots(frame_, "save-files-dialog");

        // Unticking the last ticked box turns OK off; ticking any turns it on again.
        SetChecked(dlg->m_chkSaveSecondFile, false);
        EXPECT_FALSE(dlg->m_btnSaveFileOK->IsEnabled());
        EXPECT_FALSE(dlg->m_txtSaveSecondFile->IsEnabled());
        SetChecked(dlg->m_chkSaveFirstFile, true);
        EXPECT_TRUE(dlg->m_btnSaveFileOK->IsEnabled());
        SetChecked(dlg->m_chkSaveFirstFile, false);
        SetChecked(dlg->m_chkSaveSecondFile, true);
        dlg->m_txtSaveSecondFile->SetValue(wxString::FromUTF8(renamed));
        ClickButton(dlg, wxID_OK);
    });
    Command(ID_FILE_SAVE_CHANGES);
    ASSERT_EQ(script.shown, 1);
    EXPECT_EQ(ReadAll(renamed), "1\n2\n3\n") << "the merged side under the new name";
    EXPECT_EQ(ReadAll(right), "1\nX\n3\n") << "the old file is untouched";
}

// Ctrl+S is the menu item's key, and the toolkit leaves a disabled item alone: the item's toolbar twin, which
// no menu shows, must not take the key and open the dialog while nothing is to be saved.
TEST_F(SaveMergedFilesDialog, TheSaveKeyStaysWithTheMenuItemSoItOpensNothingWhileSaveIsOff)
{
    vdMDIChildFrame* s = Open({"1\n2\n3\n", "1\nX\n3\n"});
    ASSERT_NE(s, nullptr);
    ASSERT_FALSE(Enabled(ID_FILE_SAVE_CHANGES)) << "nothing merged yet";
    wxMenuBar* bar = frame_->Menus().MenuBarWithItems();
    wxMenuItem* item = bar ? bar->FindItem(ID_FILE_SAVE_CHANGES) : nullptr;
    ASSERT_NE(item, nullptr);
    const std::unique_ptr<wxAcceleratorEntry> itemKey(item->GetAccel());
    ASSERT_NE(itemKey, nullptr);
    EXPECT_EQ(itemKey->GetKeyCode(), 'S');
    EXPECT_EQ(itemKey->GetFlags(), wxACCEL_CTRL);

    wxKeyEvent key(wxEVT_KEY_DOWN);
    key.m_keyCode = 'S';
    key.m_controlDown = true;
    ASSERT_NE(frame_->GetAcceleratorTable(), nullptr);
    EXPECT_EQ(frame_->GetAcceleratorTable()->GetCommand(key), wxNOT_FOUND)
        << "the frame's own table would fire the toolbar twin whatever the item's state";
}

// The frame's table keeps every key the commands file gives that no menu item carries: a command on no menu
// bound to an item's key keeps it, and with Save given a second key, which its item then shows, Ctrl+S still
// saves. The commands file is edited before the program starts.
TEST_F(SaveMergedFilesDialog, KeysNoMenuItemCarriesStayInTheFramesTable)
{
    InitCommandStrings();
    CheckDefinitionFiles(*vdConfig::Instance());
    std::string commands = ReadAll(korta_util::GetCommandsXmlPath().ToStdString());
    // Ctrl+L, Open First's key, also on a command no menu shows.
    const std::string rowMerge = "(Name=\"ID_TB_ROW_MERGE_LEFT_TO_RIGHT\"[^>]*ShortcutKey=\")[^\"]*\"";
    ASSERT_TRUE(vdtest::Finds(commands, rowMerge));
    commands = vdtest::ReplaceFirst(commands, rowMerge, "\\1Ctrl+L:Ctrl+L:Ctrl+L:Ctrl+L:Cmd+L\"");
    // A second element for Save with Ctrl+Shift+S: the last one is what its item shows.
    std::string save;
    std::size_t saveAt = 0;
    ASSERT_TRUE(vdtest::FirstMatch(commands, "<CommandItem[^>]*Name=\"ID_FILE_SAVE_CHANGES\"[^>]*>", save, saveAt));
    const std::string second = vdtest::ReplaceFirst(save, "ShortcutKey=\"[^\"]*\"",
                                                    "ShortcutKey=\"Ctrl+Shift+S:Ctrl+Shift+S:Ctrl+Shift+S:Ctrl+Shift+S:Cmd+Shift+S\"");
    commands.insert(saveAt + save.size(), "\n" + second);
    std::ofstream(korta_util::GetCommandsXmlPath().ToStdString(), std::ios::binary | std::ios::trunc) << commands;
    StartFrame();

    wxMenuBar* bar = frame_->Menus().MenuBarWithItems();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->FindItem(ID_TB_ROW_MERGE_LEFT_TO_RIGHT), nullptr);
    wxMenuItem* saveMenu = bar->FindItem(ID_FILE_SAVE_CHANGES);
    ASSERT_NE(saveMenu, nullptr);
    const std::unique_ptr<wxAcceleratorEntry> saveKey(saveMenu->GetAccel());
    ASSERT_NE(saveKey, nullptr);
    EXPECT_EQ(saveKey->GetFlags(), wxACCEL_CTRL | wxACCEL_SHIFT);
    EXPECT_EQ(saveKey->GetKeyCode(), 'S');

    const wxAcceleratorTable* table = frame_->GetAcceleratorTable();
    ASSERT_NE(table, nullptr);
    const auto commandOf = [table](int code, bool shift) {
        wxKeyEvent key(wxEVT_KEY_DOWN);
        key.m_keyCode = code;
        key.m_controlDown = true;
        key.m_shiftDown = shift;
        return table->GetCommand(key);
    };
    EXPECT_EQ(commandOf('L', false), ID_TB_ROW_MERGE_LEFT_TO_RIGHT) << "a key the commands file gives is not lost";
    const int ctrlS = commandOf('S', false);
    EXPECT_TRUE(ctrlS == ID_FILE_SAVE_CHANGES || ctrlS == ID_FILE_SAVE_CHANGES_TB)
        << "Save's item shows Ctrl+Shift+S, so its Ctrl+S lives in the table; got " << ctrlS;
    EXPECT_EQ(commandOf('S', true), wxNOT_FOUND) << "the key Save's item carries stays with the item";
}

// What the dialog shows and hands back, by the kind of side, without a session around it.
TEST(SaveMergeSides, RemoteConvertedAndPlainSidesShowAndComeBackAsTheyShould)
{
    vd::stSaveFilesChoice choice;
    choice.b3Way = true;
    choice.ftp[0] = true;           // remote
    choice.ftp[1] = true;           // remote and a converted document
    choice.nonTxt[1] = 3;
    choice.alias[2] = true;         // plain, with an alias
    choice.names[0] = L"/tmp/local copy 1.txt";
    choice.names[1] = L"/tmp/local copy 2.txt";
    choice.names[2] = L"/tmp/third.txt";
    choice.ftpNames[0] = L"/remote/one.txt";
    choice.ftpNames[1] = L"/remote/two.txt";
    choice.aliasNames[2] = L"THIRD";
    choice.save[0] = choice.save[2] = true;
    CSaveMerge dlg(nullptr, choice);

    EXPECT_TRUE(dlg.m_lblSaveThirdFile->IsShown());
    EXPECT_EQ(dlg.m_lblSaveFirstFile->GetLabel(), "   Save first file");
    // A remote side shows its remote name and cannot be edited or browsed for, ticked or not.
    EXPECT_EQ(dlg.m_txtSaveFirstFile->GetValue(), "/remote/one.txt");
    EXPECT_EQ(dlg.m_txtSaveSecondFile->GetValue(), "/remote/two.txt");
    for (wxWindow* w : {static_cast<wxWindow*>(dlg.m_txtSaveFirstFile), static_cast<wxWindow*>(dlg.m_btnSaveFirstFileBrowse),
                        static_cast<wxWindow*>(dlg.m_txtSaveSecondFile)})
        EXPECT_FALSE(w->IsEnabled());
    vdtest::SetChecked(dlg.m_chkSaveSecondFile, true);
    EXPECT_FALSE(dlg.m_txtSaveSecondFile->IsEnabled());
    EXPECT_TRUE(dlg.m_txtSaveThirdFile->IsEnabled());

    EXPECT_EQ(vdtest::RunModalScript<CSaveMerge>(dlg,
                                                 [](CSaveMerge& d) {
                                                     d.m_txtSaveThirdFile->SetValue("/tmp/renamed third.txt");
                                                     vdtest::ClickButton(&d, wxID_OK);
                                                 }),
              wxID_OK);
    EXPECT_EQ(choice.names[0], L"/tmp/local copy 1.txt") << "a remote side keeps its local copy's name";
    EXPECT_EQ(choice.names[1], L"/remote/two.txt") << "a converted remote side takes its field";
    EXPECT_EQ(choice.names[2], L"/tmp/renamed third.txt");
    EXPECT_EQ(choice.aliasNames[2], L"THIRD");
    EXPECT_TRUE(choice.save[0] && choice.save[1] && choice.save[2]);

    // Cancel hands nothing back.
    vd::stSaveFilesChoice before = choice;
    CSaveMerge again(nullptr, choice);
    EXPECT_EQ(vdtest::RunModalScript<CSaveMerge>(again,
                                                 [](CSaveMerge& d) {
                                                     d.m_txtSaveThirdFile->SetValue("/elsewhere.txt");
                                                     vdtest::ClickButton(&d, wxID_CANCEL);
                                                 }),
              wxID_CANCEL);
    EXPECT_EQ(choice.names[2], before.names[2]);
}

} // namespace
} // namespace vdtest
