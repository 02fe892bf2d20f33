// A text session whose inputs do not fit the memory figure compares in large-file mode and shows the same rows,
// states and marks as the session that holds its tables in memory; merged blocks, their undo and the saved
// file (in the file's encoding) match too, and a save the disk refuses keeps the merges.
#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <wx/aui/auibar.h>
#include <wx/stattext.h>

#include "PaintedRows.h"
#include "SessionFrameFixture.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/services/AppServices.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/services/StatusInfo.h"
#include "foundation/ui/WindowMessageSink.h"
#include "model/MainTextWrapper.h"
#include "model/Merge3Mode.h"
#include "sessionframe/ui/GoButton.h"
#include "support/FileSizeLimit.h"
#include "support/HoldingSink.h"
#include "support/PumpUntil.h"
#include "support/RecordingPrompt.h"
#include "support/TempDir.h"
#include "text/TextModes.h"
#include "textview/TextRow.h"
#include "textview/ui/ListCtrlText3Ex.h"

namespace {

using vdtest::HoldingSink;

// A memory figure too small for the in-memory tables of the pair below, large enough for the large-file ones.
constexpr std::uint64_t kLargeModeMemory = 400000;

// 1300 lines across three windows of the large-file tables, with changed, inserted and deleted lines in each.
std::string Text(bool second)
{
    std::string text;
    for (int i = 1; i <= 1300; ++i) {
        if (second && i % 97 == 0)
            continue;
        if (second && i % 211 == 0)
            text += "inserted before " + std::to_string(i) + "\n";
        // A code-page letter on some lines: the file is no UTF-8, and a save must write it back as it was.
        text += (i % 10 == 0 ? "caf\xE9 " : "") + std::string("line ") + std::to_string(i);
        if (second && i % 53 == 0)
            text += " changed here";
        text += i % 7 == 0 ? "\tafter a tab\n" : "\n";
    }
    return text;
}

// The pair above in UTF-8; the right file begins with a byte-order mark and its lines end in CR LF and LF by turns.
std::string Utf8Text(bool second)
{
    std::string text = second ? "\xEF\xBB\xBF" : "";
    int line = 0;
    for (char c : Text(second)) {
        if (c == '\xE9') {
            text += "\xC3\xA9";
            continue;
        }
        if (c == '\n' && second && ++line % 2 == 0)
            text += '\r';
        text += c;
    }
    return text;
}

class LargeFileSession : public SessionFrame {
protected:
    LargeFileSession() { vd::InstallAppServices(&services_); }
    ~LargeFileSession() override { vd::InstallAppServices(nullptr); }

    vdMDIChildFrame* ComparedWithMemory(std::uint64_t memory, std::string (*text)(bool) = Text)
    {
        const std::wstring a = File(memory ? "large1.txt" : "memory1.txt", text(false));
        const std::wstring b = File(memory ? "large2.txt" : "memory2.txt", text(true));
        vdMDIChildFrame* f = Open(VD_MODE_TEXT, {a, b});
        book_->SetSelection(static_cast<size_t>(book_->FindPage(f)));
        f->GetSessionDetails()->m_bRelationLinesMode = false;
        f->m_ui64DecisionMemory = memory;
        f->Compare(0);
        EXPECT_TRUE(WaitForResult(*f));
        Pump(std::chrono::milliseconds(100));
        return f;
    }

    // A three-way session of the files, compared in the large-file tables or in memory.
    vdMDIChildFrame* ThreeWayCompared(const std::wstring& left, const std::wstring& middle, const std::wstring& right,
                                      bool large)
    {
        vdMDIChildFrame* f = Open(VD_MODE_TEXT_3WAY, {left, middle, right});
        book_->SetSelection(static_cast<size_t>(book_->FindPage(f)));
        f->GetSessionDetails()->m_bRelationLinesMode = false;
        f->m_ui64DecisionMemory = large ? 500000 : 0;
        f->Compare(0);
        EXPECT_TRUE(WaitForResult(*f));
        Pump(std::chrono::milliseconds(100));
        EXPECT_EQ(f->GetTextModes()->GetMTW()->IsLargeFile(), large);
        return f;
    }

    // Everything a pane row shows: its line, text, states and edit marks.
    static std::string Row(vdMDIChildFrame& f, int pane, int row)
    {
        vd::stTextRowData data;
        if (!vd::ReadTextRow(*f.TextView().GetPaneState(), pane, row, data))
            return "<no record>";
        return std::to_string(data.realLine) + " [" +
               (data.text ? std::string(data.text, static_cast<std::size_t>(data.length)) : "") + "] " +
               std::to_string(data.nDiff11) + "/" + std::to_string(data.nDiff21) + (data.edited ? " edited" : "") +
               (data.inserted ? " inserted" : "");
    }

    // Merges the next `count` blocks of the left file into the right one, as the merge command does, each
    // followed by the compare it starts.
    void MergeNext(vdMDIChildFrame& f, int count)
    {
        CTextModes& tm = *f.GetTextModes();
        tm.SwitchPanes(1);
        for (int i = 0; i < count; ++i) {
            tm.OnGoNext(false, false, false);
            tm.MergeLeftToRight(VD_MERGE_REPLACE, 0, {}, 0, 0, 0);
            Pump(std::chrono::milliseconds(20));
            ASSERT_TRUE(WaitForResult(f));
        }
        Pump(std::chrono::milliseconds(50));
    }
    // Saves the right file (the middle one of three) under a name; 1 saved.
    static int SaveRight(vdMDIChildFrame& f, const std::wstring& target)
    {
        std::wstring name = target;
        int answer = 0, result = 0;
        return f.GetTextModes()->Saving().SaveFileAs(name, target, 2, answer, &result, true, false, false);
    }
    static std::string Bytes(const std::wstring& path)
    {
        std::ifstream in(wxString(path).fn_str(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // The swap, map and working-copy files of the sessions, and with foldersToo their private folders.
    long TempFiles(bool foldersToo)
    {
        const std::vector<std::string> all = vdtest::Tree(home_.tmp().path());
        return std::count_if(all.begin(), all.end(), [&](const std::string& p) {
            return p.find("VDX-") != std::string::npos &&
                   (foldersToo || !std::filesystem::is_directory(home_.tmp().path() / p));
        });
    }

    vd::AppServices services_;
    vdtest::RecordingPrompt yes_{wxID_YES}; // merges are confirmed, messages answered
};

TEST_F(LargeFileSession, ShowsTheRowsStatesAndMarksOfTheInMemorySession)
{
    vdMDIChildFrame* memory = ComparedWithMemory(0);
    vdMDIChildFrame* large = ComparedWithMemory(kLargeModeMemory);
    ASSERT_TRUE(memory->m_sCompareError.empty()) << wxString(memory->m_sCompareError);
    ASSERT_TRUE(large->m_sCompareError.empty()) << wxString(large->m_sCompareError);
    ASSERT_FALSE(memory->GetTextMode()->GetMTW()->IsLargeFile());
    ASSERT_TRUE(large->GetTextMode()->GetMTW()->IsLargeFile());
    EXPECT_EQ(large->GetSessionDetails()->m_nNumBlocks, memory->GetSessionDetails()->m_nNumBlocks);
    EXPECT_GT(memory->GetSessionDetails()->m_nNumBlocks, 30);

    for (int pane = 1; pane <= 2; ++pane) {
        const int rows = memory->TextView().GetPaneList(pane)->GetItemCount(false);
        ASSERT_EQ(large->TextView().GetPaneList(pane)->GetItemCount(false), rows) << "pane " << pane;
        ASSERT_GT(rows, 1300);
        // The last rows first, then from the top: the windows move both ways.
        for (int row = rows - 1; row >= rows - 40; --row)
            ASSERT_EQ(Row(*large, pane, row), Row(*memory, pane, row)) << "pane " << pane << ", row " << row;
        for (int row = 0; row < rows; ++row)
            ASSERT_EQ(Row(*large, pane, row), Row(*memory, pane, row)) << "pane " << pane << ", row " << row;
    }

    // On the screen: the same page at the top and at a line in the third window, changed characters included.
    // Each session is painted as the shown and focused page.
    auto page = [this](vdMDIChildFrame* f, unsigned line, int& top) {
        book_->SetSelection(static_cast<size_t>(book_->FindPage(f)));
        EXPECT_TRUE(f->GoToLine(line, 0));
        Pump(std::chrono::milliseconds(50));
        top = f->TextView().GetPaneList(1)->GetTopIndex();
        return std::vector<wxImage>{painted::Paint(f->TextView().GetPaneList(1)),
                                    painted::Paint(f->TextView().GetPaneList(2))};
    };
    for (unsigned line : {1u, 1100u}) {
        int topMemory = 0, topLarge = 0;
        const std::vector<wxImage> a = page(memory, line, topMemory);
        const std::vector<wxImage> b = page(large, line, topLarge);
        Screenshot("large-file-session-" + std::to_string(line));
        ASSERT_EQ(topLarge, topMemory) << "line " << line;
        for (std::size_t pane = 0; pane < 2; ++pane) {
            ASSERT_EQ(a[pane].GetSize(), b[pane].GetSize());
            int differing = 0;
            for (int y = 0; y < a[pane].GetHeight(); ++y)
                for (int x = 0; x < a[pane].GetWidth(); ++x)
                    differing += painted::Pixel(a[pane], x, y) != painted::Pixel(b[pane], x, y) ? 1 : 0;
            EXPECT_EQ(differing, 0) << "pane " << pane + 1 << " at line " << line;
        }
    }

    // The swap, map and working-copy files live in the session's temporary folder until it closes.
    book_->DeletePage(static_cast<size_t>(book_->FindPage(memory)));
    const auto withLarge = TempFiles(true);
    EXPECT_GE(withLarge, 20);
    book_->DeletePage(static_cast<size_t>(book_->FindPage(large)));
    Pump(std::chrono::milliseconds(50));
    EXPECT_EQ(TempFiles(true), 0) << "of " << withLarge << " temporary files and folders";
}

TEST_F(LargeFileSession, AThreeWaySessionShowsTheRowsOfTheInMemorySession)
{
    // The middle file is the first one; the outer files drop, add and change lines of their own.
    const auto outer = [](int every) {
        std::string text;
        for (int i = 1; i <= 1300; ++i) {
            if (i % (every + 2) == 0)
                continue;
            text += "line " + std::to_string(i) + (i % every == 0 ? " changed\n" : "\n");
            if (i % (every * 3) == 0)
                text += "added after " + std::to_string(i) + "\n";
        }
        return text;
    };
    const std::wstring left = File("three-left.txt", outer(41)), right = File("three-right.txt", outer(59));
    const std::wstring middle = File("three-middle.txt", Text(false));
    vdMDIChildFrame* sessions[2] = {};
    for (int large = 0; large < 2; ++large) {
        vdMDIChildFrame* f = ThreeWayCompared(left, middle, right, large == 1);
        ASSERT_FALSE(HasFailure());
        ASSERT_TRUE(f->m_sCompareError.empty()) << wxString(f->m_sCompareError);
        sessions[large] = f;
    }
    EXPECT_GT(sessions[0]->GetSessionDetails()->m_nNumBlocks, 60);
    EXPECT_EQ(sessions[1]->GetSessionDetails()->m_nNumBlocks, sessions[0]->GetSessionDetails()->m_nNumBlocks);
    for (int pane = 1; pane <= 3; ++pane) {
        const int rows = sessions[0]->TextView().GetPaneList(pane)->GetItemCount(false);
        ASSERT_EQ(sessions[1]->TextView().GetPaneList(pane)->GetItemCount(false), rows) << "pane " << pane;
        ASSERT_GT(rows, 1300);
        for (int row = 0; row < rows; ++row)
            ASSERT_EQ(Row(*sessions[1], pane, row), Row(*sessions[0], pane, row)) << "pane " << pane << ", row " << row;
    }
    book_->SetSelection(static_cast<size_t>(book_->FindPage(sessions[1])));
    EXPECT_TRUE(sessions[1]->GoToLine(1100, 0));
    Pump(std::chrono::milliseconds(50));
    Screenshot("large-file-three-way");
}

TEST_F(LargeFileSession, MergesTheirUndoAndTheSaveMatchTheInMemorySession)
{
    vdMDIChildFrame* memory = ComparedWithMemory(0);
    vdMDIChildFrame* large = ComparedWithMemory(kLargeModeMemory);
    ASSERT_TRUE(large->GetTextModes()->GetMTW()->IsLargeFile());
    const std::wstring memorySaved = File("memory-saved.txt", ""), largeSaved = File("large-saved.txt", "");

    for (vdMDIChildFrame* f : {memory, large}) {
        MergeNext(*f, 6);
        ASSERT_EQ(f->GetTextModes()->MergeUndo().GetLRUndo(1), 6) << "each merge can be undone";
    }
    EXPECT_EQ(large->GetTextModes()->GetUndoRedo()->GetCurNum(), memory->GetTextModes()->GetUndoRedo()->GetCurNum());
    for (int row = 0; row < memory->TextView().GetPaneList(2)->GetItemCount(false); ++row)
        ASSERT_EQ(Row(*large, 2, row), Row(*memory, 2, row)) << "merged, row " << row;
    // The last merge taken back brings back the lines it replaced.
    for (vdMDIChildFrame* f : {memory, large}) {
        f->GetTextModes()->MergeUndo().EditMergeUndoRedo(0, true, false);
        ASSERT_TRUE(WaitForResult(*f));
        Pump(std::chrono::milliseconds(50));
        ASSERT_EQ(f->GetTextModes()->MergeUndo().GetLRUndo(1), 5);
    }
    ASSERT_EQ(large->TextView().GetPaneList(2)->GetItemCount(false),
              memory->TextView().GetPaneList(2)->GetItemCount(false));
    for (int row = 0; row < memory->TextView().GetPaneList(2)->GetItemCount(false); ++row)
        ASSERT_EQ(Row(*large, 2, row), Row(*memory, 2, row)) << "undone, row " << row;
    ASSERT_EQ(SaveRight(*memory, memorySaved), 1);
    ASSERT_EQ(SaveRight(*large, largeSaved), 1);
    const std::string saved = Bytes(memorySaved);
    EXPECT_NE(saved.find("caf\xE9 line 10\n"), std::string::npos) << "the code page's letter as it was";
    EXPECT_EQ(Bytes(largeSaved), saved);

    // A disk that refuses the save keeps the merges, and a later save writes them.
    for (vdMDIChildFrame* f : {memory, large})
        MergeNext(*f, 2);
    std::vector<std::string> merged;
    for (int row = 0; row < large->TextView().GetPaneList(2)->GetItemCount(false); ++row)
        merged.push_back(Row(*large, 2, row));
    {
        vdtest::FileSizeLimit full(4096);
        EXPECT_EQ(SaveRight(*large, largeSaved), 0);
    }
    EXPECT_EQ(Bytes(largeSaved), saved) << "the file on disk as it was";
    EXPECT_EQ(large->GetTextModes()->MergeUndo().GetLRUndo(1), 2)
        << "the merges since the last save can still be undone";
    for (int row = 0; row < static_cast<int>(merged.size()); ++row)
        ASSERT_EQ(Row(*large, 2, row), merged[static_cast<std::size_t>(row)]) << "after the refused save, row " << row;
    ASSERT_EQ(SaveRight(*memory, memorySaved), 1);
    ASSERT_EQ(SaveRight(*large, largeSaved), 1);
    EXPECT_EQ(Bytes(largeSaved), Bytes(memorySaved));
    EXPECT_NE(Bytes(largeSaved), saved);
    EXPECT_EQ(large->GetTextModes()->MergeUndo().GetLRUndo(1), 0) << "a save ends the merges' undo";
}

// The left file taken whole into a right one that already took blocks: its undo gives back the merged lines in
// both kinds of tables, and the blocks' undo after it the right file's own bytes.
TEST_F(LargeFileSession, AnAcceptAllOverMergedBlocksIsUndoneToThemAndThenToTheFile)
{
    vdMDIChildFrame* memory = ComparedWithMemory(0);
    vdMDIChildFrame* large = ComparedWithMemory(kLargeModeMemory);
    ASSERT_TRUE(large->GetTextModes()->GetMTW()->IsLargeFile());
    const auto rows = [](vdMDIChildFrame& f) {
        std::vector<std::string> shown;
        for (int row = 0; row < f.TextView().GetPaneList(2)->GetItemCount(false); ++row)
            shown.push_back(Row(f, 2, row));
        return shown;
    };
    const auto undo = [](vdMDIChildFrame& f) {
        f.GetTextModes()->MergeUndo().EditMergeUndoRedo(0, true, false);
        EXPECT_TRUE(WaitForResult(f));
        Pump(std::chrono::milliseconds(50));
    };
    for (vdMDIChildFrame* f : {memory, large}) {
        SCOPED_TRACE(f == large ? "large-file tables" : "in-memory tables");
        const std::vector<std::string> loaded = rows(*f);
        MergeNext(*f, 2);
        const std::vector<std::string> merged = rows(*f);
        ASSERT_NE(merged, loaded);
        ASSERT_TRUE(f->AcceptAll(true));
        ASSERT_TRUE(WaitForResult(*f));
        Pump(std::chrono::milliseconds(50));
        ASSERT_TRUE(f->GetTextModes()->m_bSame12);
        undo(*f);
        EXPECT_EQ(rows(*f), merged) << "the accept-all's undo dropped the blocks merged before it";
        undo(*f);
        undo(*f);
        EXPECT_EQ(rows(*f), loaded);
        EXPECT_FALSE(f->IsEditUndoEnabled());
        const std::wstring saved = File(f == large ? "large-undone.txt" : "memory-undone.txt", "");
        ASSERT_EQ(SaveRight(*f, saved), 1);
        EXPECT_EQ(Bytes(saved), Text(true));
    }
}

// Undoing an accept-all into a right file that had taken blocks saves that file as the blocks left it: its own
// byte-order mark, which the left file lacks, and each line's terminator, CR LF and LF mixed.
TEST_F(LargeFileSession, AnAcceptAllsUndoGivesBackTheMarkAndTheLineEndsOfTheMergedFile)
{
    for (std::uint64_t memory : {std::uint64_t{0}, kLargeModeMemory}) {
        SCOPED_TRACE(memory ? "large-file tables" : "in-memory tables");
        vdMDIChildFrame* merged = ComparedWithMemory(memory, Utf8Text);
        ASSERT_EQ(merged->GetTextModes()->GetMTW()->IsLargeFile(), memory != 0);
        MergeNext(*merged, 2);
        const std::wstring expected = File(memory ? "large-merged.txt" : "memory-merged.txt", "");
        ASSERT_EQ(SaveRight(*merged, expected), 1);
        const std::string bytes = Bytes(expected);
        ASSERT_EQ(bytes.compare(0, 3, "\xEF\xBB\xBF"), 0) << "the merges kept the mark";
        ASSERT_NE(bytes.find("\r\n"), std::string::npos);
        ASSERT_NE(bytes.find("line 1\n"), std::string::npos);

        vdMDIChildFrame* f = ComparedWithMemory(memory, Utf8Text);
        MergeNext(*f, 2);
        ASSERT_TRUE(f->AcceptAll(true));
        ASSERT_TRUE(WaitForResult(*f));
        Pump(std::chrono::milliseconds(50));
        ASSERT_TRUE(f->GetTextModes()->m_bSame12);
        f->GetTextModes()->MergeUndo().EditMergeUndoRedo(0, true, false);
        ASSERT_TRUE(WaitForResult(*f));
        Pump(std::chrono::milliseconds(50));
        const std::wstring saved = File(memory ? "large-undone.txt" : "memory-undone.txt", "");
        ASSERT_EQ(SaveRight(*f, saved), 1);
        EXPECT_EQ(Bytes(saved), bytes);
    }
}

// The first file taken whole into a three-way session's middle file that had taken a block, and that taken back:
// the second pair compares the middle file as it now is, in the large-file tables as in memory.
TEST_F(LargeFileSession, AnAcceptAllIntoTheMiddleFileAndItsUndoReachTheSecondPair)
{
    const std::wstring left = File("accept-left.txt", Text(true)), right = File("accept-right.txt", Text(true));
    const std::wstring middle = File("accept-middle.txt", Text(false));
    vdMDIChildFrame* sessions[2] = {};
    for (int large = 0; large < 2; ++large) {
        vdMDIChildFrame* f = ThreeWayCompared(left, middle, right, large == 1);
        ASSERT_FALSE(HasFailure());
        sessions[large] = f;
    }
    const auto same = [&](const char* when) {
        for (int pane = 1; pane <= 3; ++pane) {
            const int rows = sessions[0]->TextView().GetPaneList(pane)->GetItemCount(false);
            ASSERT_EQ(sessions[1]->TextView().GetPaneList(pane)->GetItemCount(false), rows)
                << when << ", pane " << pane;
            for (int row = 0; row < rows; ++row)
                ASSERT_EQ(Row(*sessions[1], pane, row), Row(*sessions[0], pane, row))
                    << when << ", pane " << pane << ", row " << row;
        }
    };
    for (vdMDIChildFrame* f : sessions) {
        MergeNext(*f, 1);
        ASSERT_EQ(f->GetTextModes()->m_nViewMode, VD_VIEW_PAIR12);
    }
    same("after the block");
    for (vdMDIChildFrame* f : sessions) {
        ASSERT_TRUE(f->AcceptAll(true));
        ASSERT_TRUE(WaitForResult(*f));
        Pump(std::chrono::milliseconds(50));
        ASSERT_TRUE(f->GetTextModes()->m_bSame12);
        EXPECT_TRUE(f->GetTextModes()->m_bSame23) << "the middle file is now the third one";
    }
    same("after the accept-all");
    for (vdMDIChildFrame* f : sessions) {
        f->GetTextModes()->MergeUndo().EditMergeUndoRedo(0, true, false);
        ASSERT_TRUE(WaitForResult(*f));
        Pump(std::chrono::milliseconds(50));
        ASSERT_FALSE(f->GetTextModes()->m_bSame23);
    }
    same("after its undo");
}

// A three-way session's middle file with a byte-order mark, which neither side file has, takes a block and is
// saved: the mark stays, in the large-file tables (where the middle file's second table is copied from its first
// after every read) as in memory.
TEST_F(LargeFileSession, AMergedMiddleFileKeepsItsMarkWhenSaved)
{
    const std::wstring left = File("mark-left.txt", Utf8Text(false)), right = File("mark-right.txt", Utf8Text(false));
    const std::wstring middle = File("mark-middle.txt", Utf8Text(true));
    std::string saved[2];
    for (int large = 0; large < 2; ++large) {
        SCOPED_TRACE(large ? "large-file tables" : "in-memory tables");
        vdMDIChildFrame* f = ThreeWayCompared(left, middle, right, large == 1);
        ASSERT_FALSE(HasFailure());
        MergeNext(*f, 1);
        ASSERT_EQ(f->GetTextModes()->m_nViewMode, VD_VIEW_PAIR12);
        const std::wstring target = File(large ? "mark-large.txt" : "mark-memory.txt", "");
        ASSERT_EQ(SaveRight(*f, target), 1);
        saved[large] = Bytes(target);
        EXPECT_EQ(saved[large].compare(0, 3, "\xEF\xBB\xBF"), 0);
    }
    EXPECT_EQ(saved[1], saved[0]);
}

TEST_F(LargeFileSession, ADiskThatRefusesTheTemporaryFilesIsShownAsSuchWithoutAVerdict)
{
    host_.lines.clear();
    vdMDIChildFrame* f = Open(VD_MODE_TEXT, {File("large1.txt", Text(false)), File("large2.txt", Text(true))});
    book_->SetSelection(static_cast<size_t>(book_->FindPage(f)));
    f->m_ui64DecisionMemory = kLargeModeMemory;
    {
        vdtest::FileSizeLimit full(4096);
        f->Compare(0);
        ASSERT_TRUE(WaitForResult(*f));
    }
    const wxString disk = "The temporary files of the comparison could not be written or read: the disk may be full or "
                          "the temporary folder not writable. The comparison was aborted.";
    EXPECT_TRUE(f->m_bCompareAborted);
    EXPECT_EQ(f->m_iGoButtonState, VD_GO_READY);
    EXPECT_EQ(f->GetErrorNotice(), disk);
    EXPECT_TRUE(f->m_pErrorNotice->IsShown());
    ASSERT_EQ(host_.lines.size(), 1u);
    EXPECT_NE(host_.lines[0].find(disk.ToStdWstring()), std::wstring::npos) << wxString(host_.lines[0]);
    for (const wchar_t* verdict : {L"identical", L"Line(s) match", L"Cannot Open", L"interrupted"})
        EXPECT_EQ(host_.lines[0].find(verdict), std::wstring::npos) << wxString(verdict);
    Screenshot("disk refused");

    // With room on the disk again the same session compares.
    f->Compare(0);
    ASSERT_TRUE(WaitForResult(*f));
    EXPECT_FALSE(f->m_bCompareAborted);
    EXPECT_TRUE(f->GetSessionDetails()->m_bTMLargeFile);
}

TEST_F(LargeFileSession, TheStopToolEndsACompareMidWayAndTheSessionComparesAgain)
{
    // 12000 lines a side: the hashing of a side asks for a stop every 4096 lines, well before its end.
    std::string a, b;
    for (int i = 1; i <= 12000; ++i) {
        a += "line " + std::to_string(i) + "\n";
        b += "line " + std::to_string(i % 1000 == 0 ? -i : i) + "\n";
    }
    const std::wstring first = File("stop1.txt", a), second = File("stop2.txt", b);
    // Memory figures too small for the tables in memory; the second one too small for the large-file engine's
    // numbers too, which then live in files of their own.
    struct Route {
        const char* name;
        std::uint64_t memory;
    };
    long filesWhileHashing[2] = {};
    const Route routes[2] = {{"large-file", 4000000}, {"file-backed", 1000000}};
    for (int r = 0; r < 2; ++r) {
        SCOPED_TRACE(routes[r].name);
        vdMDIChildFrame* f = Open(VD_MODE_TEXT, {first, second});
        book_->SetSelection(static_cast<size_t>(book_->FindPage(f)));
        f->GetSessionDetails()->m_bRelationLinesMode = false;
        f->m_ui64DecisionMemory = routes[r].memory;
        // Progress is posted for the session on top.
        struct OnTop {
            OnTop(vd::AppServices& app, vd::SessionContext* s) : app_(app) { app_.SetActiveSession(s); }
            ~OnTop() { app_.SetActiveSession(nullptr); }
            vd::AppServices& app_;
        } onTop(services_, f);
        {
            HoldingSink sink(L"Build hash table for left file.");
            f->Compare(0);
            ASSERT_TRUE(vdtest::PumpUntil([&] { return sink.Held(); })) << "the compare reaches the engine";
            filesWhileHashing[r] = TempFiles(false);
            vdtest::PumpUntil([&] { return (f->m_iGoButtonState & VD_GO_ABORT) != 0; });
            ASSERT_TRUE(f->m_iGoButtonState & VD_GO_ABORT) << "the go tool shows its stop state";
            ASSERT_TRUE(f->IsCompareRunning());
            ASSERT_NE(f->TextView().m_toolbarGoButtonTMS1, nullptr);
            wxCommandEvent click(wxEVT_TOOL, kGoToolId);
            click.SetEventObject(f->TextView().m_toolbarGoButtonTMS1);
            f->TextView().m_toolbarGoButtonTMS1->GetEventHandler()->ProcessEvent(click);
            sink.Release();
            ASSERT_TRUE(
                vdtest::PumpUntil([&] { return !f->IsCompareRunning() && f->m_iGoButtonState == VD_GO_READY; }));
            Pump(std::chrono::milliseconds(50));
            for (const std::wstring& text : sink.After())
                for (const wchar_t* later : {L"Build hash table for right file", L"Create additional maps"})
                    EXPECT_NE(text.rfind(later, 0), 0u) << "a step after the stop ran: " << wxString(text);
        }
        EXPECT_EQ(f->m_sCompareError, L"Comparison interrupted");
        EXPECT_EQ(f->GetErrorNotice(), "Comparison interrupted") << "the session says so";
        EXPECT_EQ(TempFiles(false), 0) << "the stopped compare's temporary files";
        Screenshot(std::string(routes[r].name) + "-stopped");

        f->Compare(0);
        ASSERT_TRUE(WaitForResult(*f));
        Pump(std::chrono::milliseconds(50));
        EXPECT_TRUE(f->m_sCompareError.empty()) << wxString(f->m_sCompareError);
        EXPECT_TRUE(f->GetTextModes()->GetMTW()->IsLargeFile());
        EXPECT_EQ(f->GetSessionDetails()->m_nNumBlocks, 12);
        EXPECT_EQ(RowText(*f, 1, 999), "line 1000");
        EXPECT_EQ(RowText(*f, 2, 999), "line -1000");
        EXPECT_EQ(RowText(*f, 2, 11998), "line 11999");
        EXPECT_GE(TempFiles(false), 20) << "the shown result's tables stay while the session is open";
        services_.SetActiveSession(nullptr);
        book_->DeletePage(static_cast<size_t>(book_->FindPage(f)));
        Pump(std::chrono::milliseconds(50));
    }
    EXPECT_GT(filesWhileHashing[1], filesWhileHashing[0]) << "the file-backed engine's numbers are in files";
}

} // namespace
