// The session's files handed to the sibling text editor: a stand-in editor on PATH records what it was given
// from a double click on a pane, the open-in-editor command and the context menu's entry; without an editor the
// user is told it is not installed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <wx/filedlg.h>

#include "EditCommandsFixture.h"
#include "commands/CommandIds.h"
#include "commands/SessionContextMenu.h"
#include "support/FakeProgram.h"
#include "support/ModalAnswers.h"
#include "support/ScopedEnv.h"
#include "textview/ui/ListCtrlText3Ex.h"

namespace vdtest {
namespace {

using Args = std::vector<std::string>;

class SiblingEditor : public MainFrameEditCommands {
protected:
    // PATH holds `folder` first, then the system's programs (`which` among them).
    static std::string PathWith(const std::filesystem::path& folder) { return folder.string() + ":/usr/bin:/bin"; }

    // What the stand-in editor was started with, once it has run; removed so the next run is seen afresh.
    std::optional<Args> EditorRun()
    {
        std::optional<Args> args;
        PumpUntil([&] { return (args = RecordedArgs(editorDir_.path(), "hvx")).has_value(); });
        std::filesystem::remove(editorDir_.path() / "hvx.argv");
        return args;
    }
    static void DoubleClickRow(CListCtrlText3Ex* list, int row)
    {
        wxMouseEvent twice(wxEVT_LEFT_DCLICK);
        twice.m_x = 120;
        twice.m_y = list->GetRulerHeight() + (row - list->GetTopIndex()) * list->GetItemHeight() + 2;
        twice.SetEventObject(list);
        list->ProcessWindowEvent(twice);
        Pump();
    }
    std::string Path(const std::string& name) const { return (dir_.path() / name).string(); }

    TempDir editorDir_;
};

TEST_F(SiblingEditor, TheSessionsFilesGoInSlotOrderEachAsOneArgument)
{
    WriteFakeProgram(editorDir_.path(), "hvx");
    ScopedEnv path("PATH", PathWith(editorDir_.path()));

    // Three files, names with blanks and quotes: a double click on a row of any pane opens all three.
    const std::vector<std::string> names = {"first file.txt", "it's \"second\".txt", "third; $(x).txt"};
    vdMDIChildFrame* s = Open({"a\nb\n", "a\nB\n", "a\nb\nc\n"}, names);
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->TextView().m_pList3, nullptr);
    const Args three = {Path(names[0]), Path(names[1]), Path(names[2]), "-ff"};
    DoubleClickRow(s->TextView().m_pList3, 1);
    EXPECT_EQ(EditorRun(), three);
    EXPECT_EQ(s->GetTextModes()->m_nActiveView, 3) << "the pane double-clicked becomes active";
    // The main frame's command (a tool of the main toolbar) and the context menu's entry hand over the same files.
    EXPECT_TRUE(Enabled(ID_EDIT_EDIT_IN_HARVIK));
    Command(ID_EDIT_EDIT_IN_HARVIK);
    EXPECT_EQ(EditorRun(), three);
    wxCommandEvent chosen(wxEVT_MENU, vd::kMenuOpenInHarvik);
    chosen.SetEventObject(s->TextView().m_pList1);
    s->TextView().m_pList1->GetEventHandler()->ProcessEvent(chosen);
    Pump();
    EXPECT_EQ(EditorRun(), three);
    EXPECT_EQ(yes_.asked, 0);
}

TEST_F(SiblingEditor, ATwoWaySessionHandsOverTheFilesItHas)
{
    WriteFakeProgram(editorDir_.path(), "hvx");
    ScopedEnv path("PATH", PathWith(editorDir_.path()));
    vdMDIChildFrame* s = Open({"a\nb\n", "a\nB\n"});
    ASSERT_NE(s, nullptr);
    DoubleClickRow(s->TextView().m_pList2, 0);
    EXPECT_EQ(EditorRun(), (Args{Path("input1.txt"), Path("input2.txt"), "-ff"}));

    // With the second file closed only the first is left to open.
    s->TextView().SetActivePane(2);
    Command(ID_FILE_CLOSE_ACTIVE_FILE);
    Pump();
    ASSERT_TRUE(s->GetSessionDetails()->GetFileName(2).empty());
    Command(ID_EDIT_EDIT_IN_HARVIK);
    EXPECT_EQ(EditorRun(), (Args{Path("input1.txt"), "-ff"}));

    // A double click on the pane that lost its file turns to that pane's open-file command instead: the editor
    // does not start.
    s->TextView().SetActivePane(1);
    {
        ModalAnswers chooser(wxID_CANCEL, [](wxDialog* d) { EXPECT_NE(wxDynamicCast(d, wxFileDialog), nullptr); });
        DoubleClickRow(s->TextView().m_pList2, 0);
        EXPECT_EQ(chooser.shown, 1) << "the pane's file chooser";
    }
    EXPECT_EQ(s->GetTextModes()->m_nActiveView, 2);
    // Time enough for a started editor to have written its record.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_FALSE(RecordedArgs(editorDir_.path(), "hvx").has_value());
}

TEST_F(SiblingEditor, WithoutTheEditorTheUserIsToldItIsNotInstalled)
{
    ScopedEnv path("PATH", PathWith(editorDir_.path()));
    vdMDIChildFrame* s = Open({"a\nb\n", "a\nB\n"});
    ASSERT_NE(s, nullptr);
    DoubleClickRow(s->TextView().m_pList1, 1);
    EXPECT_EQ(yes_.messages, std::vector<std::wstring>{L"Harvik is not installed"});
    Command(ID_EDIT_EDIT_IN_HARVIK);
    EXPECT_EQ(yes_.asked, 2);
}

} // namespace
} // namespace vdtest
