// The options dialog's Key Mapping page over a commands file in a private home: the command list and its fonts,
// the keys and description of a command per scheme, the chord a key press makes and who holds it, assigning
// (one key, one command), removing, Defaults, and what OK, Apply and Cancel leave in the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <wx/checkbox.h>
#include <wx/choice.h>

#include "OptionsDialogFixture.h"
#include "commands/CommandTable.h"
#include "commands/KeyMapEntries.h"
#include "foundation/files/UserFolders.h"
#include "support/RecordingPrompt.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"

namespace vdtest {
namespace {

const char* const kCommandsFile =
    "<?xml version=\"1.0\"?>\n<COMMANDS version=\"1\">\n"
    "  <CommandItem Label=\"&amp;Find...\" Name=\"ID_EDIT_FIND\" ShortcutKey=\"Ctrl+F:Ctrl+F:Ctrl+F:Ctrl+F:Cmd+F\" "
    "Description=\"Find text in the compared files\" Group=\"Edit\"/>\n"
    "  <CommandItem Label=\"Go to &amp;Line/Column...\" Name=\"ID_EDIT_GO_TO_LINE_COLUMN\" "
    "ShortcutKey=\"Ctrl+G:Ctrl+G:Ctrl+G:Ctrl+G:Cmd+G\" Description=\"Go to a line and column\" Group=\"Edit\"/>\n"
    "  <CommandItem Label=\"E&amp;xit\" Name=\"ID_FILE_EXIT\" ShortcutKey=\"Ctrl+Q::::\" "
    "Description=\"Exit application\" Group=\"InternalUseOnly\"/>\n"
    "  <CommandItem Label=\"Save As...\" Name=\"ID_FILE_SAVE_AS\" ShortcutKey=\"::::\" "
    "Description=\"Save file with a custom name\" Group=\"File\"/>\n"
    "</COMMANDS>\n";

constexpr const char* kFind = "Find";
constexpr const char* kGoTo = "Go to Line/Column";

class OptionsDialogKeyMapping : public OptionsDialogTest {
protected:
    void SetUp() override
    {
        WriteCommands(kCommandsFile);
        config_->SetKeyMapMode(-1);
        OptionsDialogTest::SetUp();
    }
    static std::filesystem::path CommandsPath()
    {
        return std::filesystem::path(korta_util::GetCommandsXmlPath().ToStdString(wxConvUTF8));
    }
    static void WriteCommands(const std::string& text)
    {
        std::filesystem::create_directories(CommandsPath().parent_path());
        std::ofstream(CommandsPath(), std::ios::binary) << text;
    }
    static std::string FileText() { return readBytes(CommandsPath()); }
    // The items of the file as key entries.
    static std::vector<wxString> Items()
    {
        std::vector<wxString> entries;
        korta_util::ReadKeyEntries(korta_util::GetCommandsXmlPath(), entries);
        return entries;
    }
    static bool HasItem(const char* name, const char* keys)
    {
        for (const wxString& e : Items())
            if (korta_util::SplitKeyEntry(e).idName == name && korta_util::SplitKeyEntry(e).compositeKey == keys)
                return true;
        return false;
    }

    Configuration& OpenKeys() { return Open(Configuration::kPageKeyMapping); }
    void SelectCommand(Configuration& d, const wxString& label)
    {
        const long row = RowOf(d.itemListCmds, label);
        ASSERT_GE(row, 0) << label;
        SelectRow(d.itemListCmds, row);
    }
    static void Key(Configuration& d, wxEventType type, int code, int modifiers)
    {
        wxKeyEvent key(type);
        key.m_keyCode = code;
        key.SetAltDown(modifiers & 1);
        key.SetControlDown(modifiers & 2);
        key.SetShiftDown(modifiers & 4);
        key.SetEventObject(d.m_sPresNewKey);
        d.m_sPresNewKey->GetEventHandler()->ProcessEvent(key);
    }
    // Holding Ctrl, a key pressed and both released.
    static void CtrlChord(Configuration& d, int code)
    {
        Key(d, wxEVT_KEY_DOWN, WXK_CONTROL, 2);
        Key(d, wxEVT_KEY_DOWN, code, 2);
        Key(d, wxEVT_KEY_UP, code, 2);
        Key(d, wxEVT_KEY_UP, WXK_CONTROL, 0);
    }
};

TEST_F(OptionsDialogKeyMapping, ListsVisibleCommandsNormalisedWithTheirKeysInBold)
{
    Configuration& d = OpenKeys();
    EXPECT_EQ(config_->KeyMapMode(), 0) << "a scheme never chosen becomes the first";
    EXPECT_EQ(d.itemChoiceKeyMapMode->GetSelection(), 0);
    const wxArrayString rows = Rows(d.itemListCmds);
    EXPECT_NE(rows.Index(kFind), wxNOT_FOUND);
    EXPECT_NE(rows.Index(kGoTo), wxNOT_FOUND);
    EXPECT_NE(rows.Index("Save As"), wxNOT_FOUND);
    EXPECT_EQ(rows.Index("Exit"), wxNOT_FOUND) << "internal commands have no row";
    EXPECT_EQ(rows.Index(""), wxNOT_FOUND) << "nor do commands without a label";
    EXPECT_LT(rows.Index(kFind), rows.Index(kGoTo));
    // In code order of the label followed by the keys: capitals first, "Diffs" before "Diff" (the label ends
    // at a "|").
    for (size_t i = 1; i < rows.size(); ++i)
        EXPECT_LE((rows[i - 1] + "|").Cmp(rows[i] + "|"), 0) << rows[i - 1] << " / " << rows[i];

    const wxFont find = d.itemListCmds->GetItemFont(RowOf(d.itemListCmds, kFind));
    const wxFont saveAs = d.itemListCmds->GetItemFont(RowOf(d.itemListCmds, "Save As"));
    EXPECT_EQ(find.GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(saveAs.GetWeight(), wxFONTWEIGHT_NORMAL);
    EXPECT_EQ(find.GetPointSize(), 10);
    EXPECT_EQ(saveAs.GetPointSize(), 10);
    // The first row comes selected, with its keys shown.
    EXPECT_EQ(d.itemListCmds->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED), 0);
    EXPECT_TRUE(d.m_sPresNewKey->IsEnabled());
    TakeScreenshot("options-key-mapping");
    Click(wxID_CANCEL);
}

TEST_F(OptionsDialogKeyMapping, ACommandsKeysAndDescriptionFollowTheScheme)
{
    Configuration& d = OpenKeys();
    SelectCommand(d, kFind);
    EXPECT_EQ(Rows(d.itemListKeys), wxArrayString(1, "Ctrl+F"));
    EXPECT_EQ(d.m_sCommandDescription->GetValue(), "Find text in the compared files");
    // A command without an entry keeps the description shown before.
    SelectCommand(d, "Open First");
    EXPECT_TRUE(Rows(d.itemListKeys).empty());
    EXPECT_EQ(d.m_sCommandDescription->GetValue(), "Find text in the compared files");
    EXPECT_FALSE(d.IsApplyEnabled());

    d.itemChoiceKeyMapMode->SetSelection(4);
    wxCommandEvent chosen(wxEVT_CHOICE, d.itemChoiceKeyMapMode->GetId());
    chosen.SetEventObject(d.itemChoiceKeyMapMode);
    d.itemChoiceKeyMapMode->GetEventHandler()->ProcessEvent(chosen);
    EXPECT_TRUE(d.IsApplyEnabled());
    EXPECT_TRUE(Rows(d.itemListKeys).empty());
    EXPECT_EQ(d.itemListCmds->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED), -1);
    SelectCommand(d, kFind);
    EXPECT_EQ(Rows(d.itemListKeys), wxArrayString(1, "Cmd+F"));
    SetChecked(d.itemCheckTABKey, true);
    Click(wxID_OK);
    EXPECT_EQ(config_->KeyMapMode(), 4);
    EXPECT_TRUE(config_->KmdTabMovesFocus());
    EXPECT_EQ(FileText(), kCommandsFile) << "nothing of the keys changed, so the file is not written";

    Configuration& again = OpenKeys();
    EXPECT_EQ(again.itemChoiceKeyMapMode->GetSelection(), 4);
    EXPECT_TRUE(again.itemCheckTABKey->GetValue());
    // A scheme chosen and cancelled is gone at the next showing, from the choice and from the lists.
    again.itemChoiceKeyMapMode->SetSelection(0);
    wxCommandEvent back(wxEVT_CHOICE, again.itemChoiceKeyMapMode->GetId());
    back.SetEventObject(again.itemChoiceKeyMapMode);
    again.itemChoiceKeyMapMode->GetEventHandler()->ProcessEvent(back);
    Click(wxID_CANCEL);
    Configuration& third = OpenKeys();
    EXPECT_EQ(third.itemChoiceKeyMapMode->GetSelection(), 4);
    SelectCommand(third, kFind);
    EXPECT_EQ(Rows(third.itemListKeys), wxArrayString(1, "Cmd+F"));
    Click(wxID_CANCEL);
}

TEST_F(OptionsDialogKeyMapping, TheChordTypedShowsItsHolderAndEnablesAssign)
{
    Configuration& d = OpenKeys();
    SelectCommand(d, "Save As");
    Key(d, wxEVT_KEY_DOWN, WXK_CONTROL, 2);
    EXPECT_EQ(d.m_sPresNewKey->GetValue(), "Ctrl + ");
    EXPECT_TRUE(d.IsApplyEnabled()) << "writing the prefix counts as a change";
    Key(d, wxEVT_KEY_UP, WXK_CONTROL, 0);
    EXPECT_EQ(d.m_sPresNewKey->GetValue(), "");
    EXPECT_FALSE(d.itemButtonKeyAssign->IsEnabled());

    CtrlChord(d, 'F');
    EXPECT_EQ(d.m_sPresNewKey->GetValue(), "Ctrl + F");
    EXPECT_TRUE(d.itemButtonKeyAssign->IsEnabled());
    EXPECT_EQ(d.m_sTextCurrAssignment->GetValue(), "&Find...") << "the holder's label as stored";
    EXPECT_FALSE(d.m_sTextCurrAssignment->IsEnabled());
    // A key nobody holds shows no holder; one held only by an internal command shows that one.
    CtrlChord(d, 'K');
    EXPECT_EQ(d.m_sTextCurrAssignment->GetValue(), "");
    CtrlChord(d, 'Q');
    EXPECT_EQ(d.m_sTextCurrAssignment->GetValue(), "E&xit");
    Key(d, wxEVT_KEY_DOWN, WXK_HOME, 0);
    EXPECT_EQ(d.m_sPresNewKey->GetValue(), "");
    Key(d, wxEVT_KEY_DOWN, WXK_F5, 0);
    EXPECT_EQ(d.m_sPresNewKey->GetValue(), "F5");
    Key(d, wxEVT_KEY_DOWN, WXK_DELETE, 0);
    EXPECT_EQ(d.m_sPresNewKey->GetValue(), "");
    // Tab is a key while the TAB box is clear; with it checked only the prefix stays and the focus moves on.
    Key(d, wxEVT_KEY_DOWN, WXK_TAB, 0);
    EXPECT_EQ(d.m_sPresNewKey->GetValue(), "TAB");
    SetChecked(d.itemCheckTABKey, true);
    Key(d, wxEVT_KEY_DOWN, WXK_TAB, 2);
    EXPECT_EQ(d.m_sPresNewKey->GetValue(), "Ctrl + ");
    Click(wxID_CANCEL);
}

TEST_F(OptionsDialogKeyMapping, AssignedKeysAreAddedAndAKeyHeldElsewhereMovesOnlyWhenAskedTo)
{
    Configuration& d = OpenKeys();
    SelectCommand(d, kGoTo);
    CtrlChord(d, 'K');
    Press(d.itemButtonKeyAssign);
    const wxArrayString keys = Rows(d.itemListKeys);
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0], "Ctrl+G") << "keys read from the file come first, those assigned after them";
    EXPECT_EQ(keys[1], "Ctrl+K");
    EXPECT_EQ(d.m_sPresNewKey->GetValue(), "");
    EXPECT_FALSE(d.itemButtonKeyAssign->IsEnabled());
    // Its own key again: nothing is asked and nothing added.
    {
        RecordingPrompt prompt(wxID_YES);
        CtrlChord(d, 'K');
        Press(d.itemButtonKeyAssign);
        EXPECT_EQ(prompt.asked, 0);
        EXPECT_EQ(d.itemListKeys->GetItemCount(), 2);
    }
    // Held by Find: No changes nothing.
    {
        RecordingPrompt prompt(wxID_NO);
        CtrlChord(d, 'F');
        Press(d.itemButtonKeyAssign);
        EXPECT_EQ(prompt.asked, 1);
        EXPECT_EQ(prompt.caption, L"Key assignment already exists");
        EXPECT_EQ(d.itemListKeys->GetItemCount(), 2);
    }
    // Closed without an answer: nothing either, so that no key is held twice.
    {
        RecordingPrompt prompt(wxID_CANCEL);
        CtrlChord(d, 'F');
        Press(d.itemButtonKeyAssign);
        EXPECT_EQ(d.itemListKeys->GetItemCount(), 2);
    }
    // Yes: Find gives up its GNOME key and keeps those of the other schemes.
    {
        RecordingPrompt prompt(wxID_YES);
        CtrlChord(d, 'F');
        Press(d.itemButtonKeyAssign);
        EXPECT_EQ(d.itemListKeys->GetItemCount(), 3);
        // An internal command's key is not taken over silently either.
        CtrlChord(d, 'Q');
        Press(d.itemButtonKeyAssign);
        EXPECT_EQ(prompt.asked, 2);
    }
    SelectCommand(d, kFind);
    EXPECT_TRUE(Rows(d.itemListKeys).empty());
    EXPECT_EQ(d.itemListCmds->GetItemFont(RowOf(d.itemListCmds, kFind)).GetWeight(), wxFONTWEIGHT_NORMAL);
    Click(wxID_APPLY);
    EXPECT_TRUE(HasItem("ID_EDIT_GO_TO_LINE_COLUMN", "Ctrl+K::::"));
    EXPECT_TRUE(HasItem("ID_EDIT_GO_TO_LINE_COLUMN", "Ctrl+F::::"));
    EXPECT_TRUE(HasItem("ID_EDIT_GO_TO_LINE_COLUMN", "Ctrl+Q::::"));
    EXPECT_TRUE(HasItem("ID_EDIT_GO_TO_LINE_COLUMN", "Ctrl+G:Ctrl+G:Ctrl+G:Ctrl+G:Cmd+G"));
    EXPECT_FALSE(HasItem("ID_EDIT_FIND", "Ctrl+F:Ctrl+F:Ctrl+F:Ctrl+F:Cmd+F"));
    EXPECT_TRUE(HasItem("ID_EDIT_FIND", ":Ctrl+F:Ctrl+F:Ctrl+F:Cmd+F"));
    EXPECT_TRUE(HasItem("ID_FILE_EXIT", "::::"));
    EXPECT_EQ(Items().size(), 7u);

    // A further assignment and Apply adds that one item only.
    SelectCommand(d, "Save As");
    CtrlChord(d, 'J');
    Press(d.itemButtonKeyAssign);
    Click(wxID_APPLY);
    EXPECT_EQ(Items().size(), 8u);
    EXPECT_TRUE(HasItem("ID_FILE_SAVE_AS", "Ctrl+J::::"));
    Click(wxID_CANCEL);

    // The next showing reads the keys back from the file.
    Configuration& again = OpenKeys();
    SelectCommand(again, kGoTo);
    EXPECT_EQ(again.itemListKeys->GetItemCount(), 4);
    SelectCommand(again, kFind);
    EXPECT_TRUE(Rows(again.itemListKeys).empty());
    Click(wxID_CANCEL);
}

TEST_F(OptionsDialogKeyMapping, RemovedKeysLeaveTheFileAtOkAndStayAtCancel)
{
    Configuration& d = OpenKeys();
    SelectCommand(d, kFind);
    EXPECT_FALSE(d.itemButtonKeyRemove->IsEnabled());
    SelectRow(d.itemListKeys, 0);
    EXPECT_TRUE(d.itemButtonKeyRemove->IsEnabled());
    Press(d.itemButtonKeyRemove);
    EXPECT_EQ(d.itemListKeys->GetItemCount(), 0);
    EXPECT_FALSE(d.itemButtonKeyRemove->IsEnabled());
    EXPECT_TRUE(d.IsApplyEnabled());
    // The key is free again: assigning it elsewhere asks nothing.
    {
        RecordingPrompt prompt(wxID_NO);
        SelectCommand(d, "Save As");
        CtrlChord(d, 'F');
        EXPECT_EQ(d.m_sTextCurrAssignment->GetValue(), "");
    }
    Click(wxID_CANCEL);
    EXPECT_EQ(FileText(), kCommandsFile);

    Configuration& again = OpenKeys();
    SelectCommand(again, kFind);
    ASSERT_EQ(again.itemListKeys->GetItemCount(), 1) << "Cancel dropped the removal";
    SelectRow(again.itemListKeys, 0);
    Press(again.itemButtonKeyRemove);
    Click(wxID_OK);
    EXPECT_FALSE(HasItem("ID_EDIT_FIND", "Ctrl+F:Ctrl+F:Ctrl+F:Ctrl+F:Cmd+F"));
    EXPECT_TRUE(HasItem("ID_EDIT_FIND", ":Ctrl+F:Ctrl+F:Ctrl+F:Cmd+F"));
    EXPECT_TRUE(HasItem("ID_EDIT_GO_TO_LINE_COLUMN", "Ctrl+G:Ctrl+G:Ctrl+G:Ctrl+G:Cmd+G"));
    EXPECT_EQ(Items().size(), 4u);
}

// The file edited by hand while the dialog is hidden: the next showing reads it again, though the dialog keeps
// what it read from one showing to the next.
TEST_F(OptionsDialogKeyMapping, AFileEditedBetweenShowingsIsWhatTheNextShowingLists)
{
    Configuration& d = OpenKeys();
    SelectCommand(d, "Save As");
    ASSERT_TRUE(Rows(d.itemListKeys).empty());
    Click(wxID_CANCEL);

    std::string edited = kCommandsFile;
    const std::string from = "Name=\"ID_FILE_SAVE_AS\" ShortcutKey=\"::::\"";
    const std::size_t at = edited.find(from);
    ASSERT_NE(at, std::string::npos);
    edited.replace(at, from.size(), "Name=\"ID_FILE_SAVE_AS\" ShortcutKey=\"Ctrl+Shift+S::::\"");
    WriteCommands(edited);

    Configuration& again = OpenKeys();
    SelectCommand(again, "Save As");
    EXPECT_EQ(Rows(again.itemListKeys), wxArrayString(1, "Ctrl+Shift+S"));
    Click(wxID_CANCEL);
    EXPECT_EQ(FileText(), edited);
}

// A hand-edited file that gives one key to two commands of one scheme: each command shows the key with the other
// holder beside it, and taking the key off one leaves it on the other.
TEST_F(OptionsDialogKeyMapping, AKeyGivenToTwoCommandsShowsTheOtherHolderAndLeavesOnlyTheOneItWasTakenFrom)
{
    const char* const shared =
        "<?xml version=\"1.0\"?>\n<COMMANDS version=\"1\">\n"
        "  <CommandItem Label=\"&amp;Find...\" Name=\"ID_EDIT_FIND\" ShortcutKey=\"Ctrl+F:Ctrl+F:Ctrl+F:Ctrl+F:Cmd+F\" "
        "Description=\"Find text\" Group=\"Edit\"/>\n"
        "  <CommandItem Label=\"Go to &amp;Line/Column...\" Name=\"ID_EDIT_GO_TO_LINE_COLUMN\" "
        "ShortcutKey=\"Ctrl+F:Ctrl+G:Ctrl+G:Ctrl+G:Cmd+G\" Description=\"Go to a line\" Group=\"Edit\"/>\n"
        "</COMMANDS>\n";
    WriteCommands(shared);
    Configuration& d = OpenKeys();
    SelectCommand(d, kGoTo);
    EXPECT_EQ(Rows(d.itemListKeys), wxArrayString(1, "Ctrl+F"));
    EXPECT_EQ(d.m_sTextCurrAssignment->GetValue(), "&Find... (Ctrl+F)") << "the other holder is not shown";
    SelectCommand(d, kFind);
    EXPECT_EQ(d.m_sTextCurrAssignment->GetValue(), "Go to &Line/Column... (Ctrl+F)");
    // In another scheme the two keys differ: no conflict to show.
    d.itemChoiceKeyMapMode->SetSelection(kKeysKde);
    wxCommandEvent picked(wxEVT_CHOICE, d.itemChoiceKeyMapMode->GetId());
    picked.SetEventObject(d.itemChoiceKeyMapMode);
    picked.SetInt(kKeysKde);
    d.itemChoiceKeyMapMode->GetEventHandler()->ProcessEvent(picked);
    SelectCommand(d, kGoTo);
    EXPECT_EQ(d.m_sTextCurrAssignment->GetValue(), "");
    d.itemChoiceKeyMapMode->SetSelection(kKeysGnome);
    picked.SetInt(kKeysGnome);
    d.itemChoiceKeyMapMode->GetEventHandler()->ProcessEvent(picked);

    SelectCommand(d, kGoTo);
    SelectRow(d.itemListKeys, 0);
    Press(d.itemButtonKeyRemove);
    EXPECT_EQ(d.m_sTextCurrAssignment->GetValue(), "") << "nothing shares a key any more";
    SelectCommand(d, kFind);
    EXPECT_EQ(Rows(d.itemListKeys), wxArrayString(1, "Ctrl+F")) << "the key left the wrong command";
    Click(wxID_OK);
    EXPECT_TRUE(HasItem("ID_EDIT_FIND", "Ctrl+F:Ctrl+F:Ctrl+F:Ctrl+F:Cmd+F"));
    EXPECT_TRUE(HasItem("ID_EDIT_GO_TO_LINE_COLUMN", ":Ctrl+G:Ctrl+G:Ctrl+G:Cmd+G"));
    EXPECT_FALSE(HasItem("ID_EDIT_GO_TO_LINE_COLUMN", "Ctrl+F:Ctrl+G:Ctrl+G:Ctrl+G:Cmd+G"));
}

TEST_F(OptionsDialogKeyMapping, DefaultsReplaceTheFileOnlyWhenWritten)
{
    Configuration& d = OpenKeys();
    {
        RecordingPrompt prompt(wxID_NO);
        Press(d.itemButtonDefaults);
        EXPECT_EQ(prompt.asked, 1);
        EXPECT_FALSE(d.IsApplyEnabled());
    }
    {
        RecordingPrompt prompt(wxID_YES);
        Press(d.itemButtonDefaults);
        EXPECT_EQ(prompt.caption, L"Restore Keyboard configuration");
    }
    EXPECT_TRUE(d.IsApplyEnabled());
    SelectCommand(d, "Save As");
    EXPECT_EQ(d.m_sCommandDescription->GetValue(), "Save file with a custom name");
    Click(wxID_CANCEL);
    EXPECT_EQ(FileText(), kCommandsFile) << "Cancel keeps the user's file";

    Configuration& again = OpenKeys();
    {
        RecordingPrompt prompt(wxID_YES);
        Press(again.itemButtonDefaults);
    }
    SelectCommand(again, kFind);
    SelectRow(again.itemListKeys, 0);
    Press(again.itemButtonKeyRemove);
    Click(wxID_OK);
    const std::vector<wxString> items = Items();
    size_t rows = 0;
    for (const Commands* row = GetCommandIdLookupTable(); row->strIDString; ++row)
        ++rows;
    EXPECT_EQ(items.size(), rows) << "one item per command, Find's with its other schemes only";
    EXPECT_NE(FileText().find("<COMMANDS version=\""), std::string::npos);
    EXPECT_FALSE(HasItem("ID_EDIT_FIND", "Ctrl+F:Ctrl+F:Ctrl+F:Ctrl+F:Cmd+F"));
    EXPECT_TRUE(HasItem("ID_FILE_OPEN_FIRST", "Ctrl+L:Ctrl+L:Ctrl+L:Ctrl+L:Cmd+L"));
}

} // namespace
} // namespace vdtest
