// Work that moves between modes in one sitting: a pair opened from a folder session, as text or turned into a
// table, and edited there while the folder session writes the same file.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include <wx/stattext.h>
#include <wx/uiaction.h>

#include "FolderSessionPageFixture.h"
#include "commands/CommandIds.h"
#include "config/Config.h"
#include "foundation/compare/CompareMode.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/DetectFilesOnChage.h"
#include "sessionframe/ui/folder/FolderView.h"
#include "support/ModalClicks.h"
#include "support/RecordingPrompt.h"
#include "table/TableMode.h"
#include "text/TextModes.h"

namespace vdtest {
namespace {

namespace fs = std::filesystem;

class CrossModeWork : public FolderSessionPage {
protected:
    CrossModeWork() { vdConfig::Instance()->SetPromptOnMerge(1); }

    // Double-clicks the row in pane 1 and waits for the compare of the session it opens.
    vdMDIChildFrame* OpenRow(vdMDIChildFrame* f, const std::string& row)
    {
        ShowTab(f);
        const std::size_t before = frame_->GetNotebook()->GetPageCount();
        CVDTreeCtrlEx* tree = f->View<vdFolderView>().FolderTree(1);
        DoubleClick(tree, Row(tree, row));
        vdMDIChildFrame* opened = OpenedAfter(before);
        if (opened) {
            EXPECT_TRUE(WaitForCompare(opened));
        }
        return opened;
    }
    // Opens the row of two folders holding the named files as text, turns the session into another mode with the
    // command and compares there; null when any step failed.
    vdMDIChildFrame* RowTurnedInto(const std::string& name, const std::string& left, const std::string& right,
                                   int command, int mode)
    {
        folders_ = OpenTrees({Tree("a", {{name, left}}), Tree("b", {{name, right}})});
        vdMDIChildFrame* child = folders_ ? OpenRow(folders_, name) : nullptr;
        if (!child || child == folders_)
            return nullptr;
        Command(command);
        Command(ID_VIEW_GO);
        return WaitForCompare(child) && child->GetCompareMode() == mode ? child : nullptr;
    }
    vdMDIChildFrame* folders_ = nullptr;
    fs::path Side(const char* folder, const std::string& name) const { return dir_.path() / folder / name; }

    // Brings the session's tab to the front, clicks the button of the changed-file question it asks and keeps the
    // question's text, without the line breaks it puts into long paths; false when no question came.
    bool AskedOnReturnTo(vdMDIChildFrame* s, int button)
    {
        asked_.clear();
        ModalClicks answer(button, [this](wxDialog* d) {
            if (auto* q = dynamic_cast<CCDetectFilesOnChage*>(d))
                asked_ = q->m_lblMessage->GetLabel().ToStdWstring();
        });
        ShowTab(s);
        const bool shown = vdtest::PumpUntil([&] { return answer.shown == 1; }, std::chrono::seconds(20));
        Pump();
        std::erase(asked_, L'\n');
        return shown;
    }
    std::wstring asked_;

    // Whether pane 2 of the text session shows the line among its first rows.
    static bool Shows(vdMDIChildFrame* text, const std::string& line)
    {
        for (int row = 0; row < 6; ++row)
            if (Held(text, 2, row) == line)
                return true;
        return false;
    }
};

// A file open with an unsaved merge in a text session is overwritten by its folder session's copy, which keeps the
// source's time, the same time the text session read (files checked out or unpacked together share it). Coming
// back to the text session asks about the change: a save then is the user's choice, not a silent loss of the copy.
TEST_F(CrossModeWork, AFolderCopyOverAFileOpenElsewhereIsAskedAboutThere)
{
    services_.m_bDetectFileOnChange = 1;
    struct Case {
        const char* name;
        int answer;
        bool reloaded;
    };
    const Case cases[] = {{"reload", wxID_OK, true}, {"keep the merge", wxID_NO, false}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++n;
        const std::string a = Tree("a" + std::to_string(n), {{"notes.txt", "1\nA\n3\nXX\n"}});
        const std::string b = Tree("b" + std::to_string(n), {{"notes.txt", "1\nB\n3\nY\n"}});
        vdMDIChildFrame* f = OpenTrees({a, b});
        ASSERT_NE(f, nullptr);
        vdMDIChildFrame* text = OpenRow(f, "notes.txt");
        ASSERT_TRUE(text && text != f);
        CTextModes* tm = text->GetTextModes();
        MergeFirst(*tm, 1, true);
        ASSERT_EQ(Held(text, 2, 1), "A");

        ShowTab(f);
        Select(*f, {"notes.txt"});
        {
            RecordingPrompt yes(wxID_YES);
            ASSERT_TRUE(RunCommand(*f, ID_MERGE_FIRST_TO_SECOND));
        }
        ASSERT_TRUE(PumpUntil([&] { return Bytes(fs::path(b) / "notes.txt") == "1\nA\n3\nXX\n"; }));
        ASSERT_EQ(fs::last_write_time(fs::path(b) / "notes.txt"), fs::last_write_time(fs::path(a) / "notes.txt"))
            << "the copy keeps its source's time";

        ASSERT_TRUE(AskedOnReturnTo(text, c.answer)) << "the change is asked about";
        EXPECT_NE(asked_.find(L"b" + std::to_wstring(n) + L"/notes.txt"), std::wstring::npos) << wxString(asked_);
        ASSERT_TRUE(WaitForCompare(text));
        if (c.reloaded) {
            EXPECT_EQ(tm->MergeUndo().GetLRUndo(1), 0) << "the merge went with the old file";
            EXPECT_TRUE(Shows(text, "XX")) << "the copied file is shown";
        } else {
            EXPECT_EQ(tm->MergeUndo().GetLRUndo(1), 1) << "the merge is kept";
            EXPECT_EQ(Held(text, 2, 1), "A");
        }
        EXPECT_EQ(Bytes(fs::path(b) / "notes.txt"), "1\nA\n3\nXX\n") << "nothing written without a save";
        RecordingPrompt no(wxID_NO);
        Command(ID_SESSION_CLOSE_ACTIVE_SESSION);
        ShowTab(f);
        Command(ID_SESSION_CLOSE_ACTIVE_SESSION);
        Pump();
    }
}

// The same pair turned into a table compare (Compare as Table) with an edit not yet saved: the folder session's
// copy over the edited side is asked about when the table comes back to the front, and No keeps the edit.
TEST_F(CrossModeWork, ACopyOverATableReachedFromTheTextOfARowIsAskedAbout)
{
    services_.m_bDetectFileOnChange = 1;
    vdMDIChildFrame* child =
        RowTurnedInto("data.csv", "id,v\n1,a\n2,bb\n", "id,v\n1,a\n2,x\n", ID_MODE_TABLE, VD_MODE_TABLE);
    ASSERT_NE(child, nullptr);
    vdMDIChildFrame* f = folders_;
    const fs::path copied = Side("b", "data.csv");
    CTableMode* tm = child->GetSessionDetails()->GetTableMode();
    ASSERT_NE(tm, nullptr);
    ASSERT_TRUE(tm->EditCell(2, 2, 1, "y"));

    ShowTab(f);
    Select(*f, {"data.csv"});
    {
        RecordingPrompt yes(wxID_YES);
        ASSERT_TRUE(RunCommand(*f, ID_MERGE_FIRST_TO_SECOND));
    }
    ASSERT_TRUE(PumpUntil([&] { return Bytes(copied) == "id,v\n1,a\n2,bb\n"; }));

    ASSERT_TRUE(AskedOnReturnTo(child, wxID_NO)) << "the change is asked about";
    EXPECT_NE(asked_.find(L"b/data.csv"), std::wstring::npos) << wxString(asked_);
    EXPECT_NE(tm->GetUndoFrames(), 0) << "No keeps the edit";
    EXPECT_EQ(Bytes(copied), "id,v\n1,a\n2,bb\n");
    RecordingPrompt no(wxID_NO);
    Command(ID_SESSION_CLOSE_ACTIVE_SESSION);
    Pump();
}

// A text pair turned into a binary compare (Compare as Binary) reads its files anew: a later change to one of them
// by another program is asked about when the session comes back to the front.
TEST_F(CrossModeWork, APairTurnedIntoBinaryIsAskedAboutALaterChange)
{
    services_.m_bDetectFileOnChange = 1;
    vdMDIChildFrame* child = RowTurnedInto("t.txt", "1\n", "2\n", ID_MODE_BINARY_FAST, VD_MODE_BINARY_FAST);
    ASSERT_NE(child, nullptr);

    const fs::path changed = Side("b", "t.txt");
    std::ofstream(changed, std::ios::binary | std::ios::trunc) << "22\n";
    fs::last_write_time(changed, fs::last_write_time(Side("a", "t.txt")) + std::chrono::minutes(1));
    ShowTab(folders_);
    ASSERT_TRUE(AskedOnReturnTo(child, wxID_NO)) << "the change is asked about";
    EXPECT_NE(asked_.find(L"b/t.txt"), std::wstring::npos) << wxString(asked_);
}

} // namespace
} // namespace vdtest
