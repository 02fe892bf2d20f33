// Edits and pastes in a table session, each undone, and the sides written back byte for byte in their own
// encoding; the questions before changes are lost, the read-only check, and closing a side.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "support/FileSizeLimit.h"
#include "support/RecordingPrompt.h"
#include "support/TempDir.h"
#include "table/TableMode.h"

namespace {

using vdtest::readBytes;

struct Pair {
    Pair(const std::string& left, const std::string& right)
    {
        leftPath = dir.write("left.csv", left).wstring();
        rightPath = dir.write("right.csv", right).wstring();
        EXPECT_EQ(tm.LoadTable(1, leftPath), 0);
        EXPECT_EQ(tm.LoadTable(2, rightPath), 0);
        EXPECT_TRUE(tm.Compare());
    }
    // Writes a side under a new name through the save-as step and reads it back.
    std::string SavedAs(int side)
    {
        std::wstring name = tm.GetFileName(side);
        const std::wstring target = (dir / ("saved-" + std::to_string(side))).wstring();
        int answer = 0, result = 0;
        vdtest::RecordingPrompt errors(wxID_OK);
        EXPECT_TRUE(tm.SaveFileAs(name, target, static_cast<unsigned char>(side), answer, &result, false))
            << (errors.asked ? wxString(errors.message) : wxString());
        return readBytes(target);
    }
    // The side as it would be written, without renaming it.
    std::string Held(int side)
    {
        const std::wstring target = (dir / ("held-" + std::to_string(side))).wstring();
        EXPECT_TRUE(tm.SaveTable(side, target));
        return readBytes(target);
    }
    vdtest::TempDir dir;
    std::wstring leftPath, rightPath;
    CTableMode tm{nullptr};
};

TEST(TableSave, EditsAndPastesAreSavedInTheFilesOwnEncodingAndEachUndoGivesTheOldBytesBack)
{
    const std::string bom = "\xEF\xBB\xBF";
    struct Case {
        const char* name;
        std::string text;        // both sides start as this
        int side;
        bool paste;              // three cells from column 0 of line 2, else one edit of line 3 column 1
        std::string afterChange; // the side as saved
    };
    const Case cases[] = {
        {"UTF-8 with BOM, CR LF: an edit", bom + "id,v\r\n1,a\r\n2,b\r\n", 1, false,
         bom + "id,v\r\n1,a\r\n2,\xC3\xA9t\xC3\xA9\r\n"},
        {"UTF-8 without BOM: three pasted cells", "id,v,w\n1,a,b\n2,c,d\n", 2, true,
         "id,v,w\nx,\xC3\xA9t\xC3\xA9,z\n2,c,d\n"},
        {"CP1252: an edit", "k;v\r\n1;\xE4\r\n2;\xF6\r\n", 2, false, "k;v\r\n1;\xE4\r\n2;\xE9t\xE9\r\n"},
        {"CP1252: three pasted cells", "k;v;w\r\n1;\xE4;b\r\n", 1, true, "k;v;w\r\nx;\xE9t\xE9;z\r\n"},
        {"TSV: three pasted cells", "a\tb\tc\n1\t2\t3\n", 2, true, "a\tb\tc\nx\t\xC3\xA9t\xC3\xA9\tz\n"},
        {"TSV, CR LF: an edit", "a\tb\r\n1\t2\r\n2\t3\r\n", 1, false, "a\tb\r\n1\t2\r\n2\t\xC3\xA9t\xC3\xA9\r\n"},
    };
    for (const Case& c : cases) {
        Pair p(c.text, c.text);
        const std::string accent = "\xC3\xA9t\xC3\xA9"; // cells are UTF-8 inside, whatever the file's encoding
        const bool changed = c.paste ? p.tm.PasteCells(c.side, 2, 0, {"x", accent, "z"})
                                     : p.tm.EditCell(c.side, 3, 1, accent);
        ASSERT_TRUE(changed) << c.name;
        // An edit in place is an edit of the side; a paste is a merge into it, one record a cell.
        EXPECT_EQ(p.tm.GetUndoFrames(), c.paste ? 0 : c.side == 1 ? 1 : 2) << c.name;
        EXPECT_EQ(c.side == 1 ? p.tm.m_nRL_Undo : p.tm.m_nLR_Undo, c.paste ? 3 : 0) << c.name;
        EXPECT_EQ(p.SavedAs(c.side), c.afterChange) << c.name;
        EXPECT_EQ(p.SavedAs(3 - c.side), c.text) << c.name << ": the other side changed";
        // A paste is one step: one undo takes back all three cells.
        ASSERT_TRUE(p.tm.UndoMerge()) << c.name;
        EXPECT_FALSE(p.tm.UndoMerge()) << c.name << ": one change, one undo";
        EXPECT_EQ(p.tm.GetUndoFrames(), 0) << c.name << ": an undone edit is nothing to save";
        EXPECT_EQ(p.tm.m_nRL_Undo + p.tm.m_nLR_Undo, 0) << c.name << ": an undone merge is nothing to save";
        EXPECT_EQ(p.SavedAs(c.side), c.text) << c.name << ": undo gave back other bytes";
    }
}

TEST(TableSave, EditsOutsideTheTableChangeNothing)
{
    Pair p("id,v\n1,a\n", "id,v\n1,a\n");
    EXPECT_FALSE(p.tm.EditCell(1, 5, 0, "x")) << "a row past the end";
    EXPECT_FALSE(p.tm.EditCell(1, 0, 0, "x")) << "the row before the first";
    EXPECT_FALSE(p.tm.EditCell(1, 1, 7, "x")) << "a column past the end";
    EXPECT_FALSE(p.tm.EditCell(3, 1, 0, "x")) << "no such side";
    EXPECT_EQ(p.tm.m_nRL_Undo + p.tm.m_nLR_Undo, 0);
    EXPECT_EQ(p.tm.GetUndoFrames(), 0);
    EXPECT_EQ(p.tm.OnUpdateMSave(), 0);
}

TEST(TableSave, TheSaveQuestionActsOnItsAnswer)
{
    struct Case {
        const char* name;
        bool edit;   // an in-place edit, else a merged cell
        int answer;
        int result;  // left in *nResult
        bool written;
        bool keeps; // the change is still there to be saved
        const wchar_t* question;
    };
    const wchar_t* edits = L"You have unsaved edit changes in file '%s'.\nDo you want to save these changes?";
    const wchar_t* changes = L"File '%s' has been changed. Do you want to save these changes?";
    const Case cases[] = {
        {"edit, yes", true, wxID_YES, 2, true, false, edits},
        {"edit, no", true, wxID_NO, 8, false, false, edits},
        {"edit, cancel", true, wxID_CANCEL, 16, false, true, edits},
        {"merge, yes", false, wxID_YES, 2, true, false, changes},
        {"merge, no", false, wxID_NO, 8, false, false, changes},
        {"merge, cancel", false, wxID_CANCEL, 16, false, true, changes},
    };
    for (const Case& c : cases) {
        const std::string right = "id,v\n1,a\n2,x\n";
        Pair p("id,v\n1,a\n2,b\n", right);
        if (c.edit) {
            ASSERT_TRUE(p.tm.EditCell(2, 3, 1, "b")) << c.name;
        } else {
            ASSERT_TRUE(p.tm.MergeCellsInto(2, {CELLCOORD{1, 3, true}})) << c.name;
            EXPECT_EQ(p.tm.GetUndoFrames(), 0) << c.name << ": a merge is no edit";
        }
        EXPECT_EQ(p.tm.OnUpdateMSave(), 1) << c.name;
        vdtest::RecordingPrompt prompt(c.answer);
        int result = 0;
        EXPECT_TRUE(p.tm.SaveMerging(2, true, &result, false, false)) << c.name;
        EXPECT_EQ(result, c.result) << c.name;
        ASSERT_EQ(prompt.asked, 1) << c.name;
        EXPECT_EQ(prompt.message, wxString::Format(c.question, wxString(p.rightPath)).ToStdWstring()) << c.name;
        EXPECT_EQ(prompt.style & wxCANCEL, wxCANCEL) << c.name << ": closing offers Cancel";
        EXPECT_EQ(readBytes(p.rightPath), c.written ? "id,v\n1,a\n2,b\n" : right) << c.name;
        EXPECT_EQ(p.tm.m_nLR_Undo > 0 || p.tm.GetUndoFrames() != 0, c.keeps) << c.name;
        EXPECT_EQ(p.tm.TryToSaveTables(false), !c.keeps) << c.name << ": the close question follows";
    }
}

// Yes to the close question of a side with merges asks for the name to write them to, starting at the side's
// file; a dialog cancelled keeps the session open with the merges. Edits alone go back to the side's own file
// unasked.
TEST(TableSave, YesForMergesAsksForTheNameAndADialogCancelledKeepsThem)
{
    const struct {
        const char* name;
        bool edit;           // an in-place edit, else a merged cell
        bool chosen;         // the dialog gives a name
        bool goOn;           // TryToSaveTables
        bool asked;          // the dialog was shown
        const char* written; // where the change went: "own", "chosen" or nothing
    } cases[] = {
        {"merge, a name chosen", false, true, true, true, "chosen"},
        {"merge, the dialog cancelled", false, false, false, true, ""},
        {"edit", true, false, true, false, "own"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string right = "id,v\n1,a\n2,x\n", changed = "id,v\n1,a\n2,b\n";
        Pair p("id,v\n1,a\n2,b\n", right);
        if (c.edit) {
            ASSERT_TRUE(p.tm.EditCell(2, 3, 1, "b"));
        } else {
            ASSERT_TRUE(p.tm.MergeCellsInto(2, {CELLCOORD{1, 3, true}}));
        }
        const std::wstring chosen = (p.dir / "chosen.csv").wstring();
        std::wstring offered;
        int dialogs = 0;
        p.tm.m_chooseSaveNameHook = [&](int side, std::wstring& name) {
            EXPECT_EQ(side, 2);
            ++dialogs;
            offered = name;
            if (c.chosen)
                name = chosen;
            return c.chosen;
        };
        vdtest::RecordingPrompt prompt(wxID_YES);
        EXPECT_EQ(p.tm.TryToSaveTables(false), c.goOn);
        EXPECT_EQ(dialogs, c.asked ? 1 : 0);
        if (c.asked) {
            EXPECT_EQ(offered, p.rightPath);
        }
        EXPECT_EQ(readBytes(p.rightPath), std::string(c.written) == "own" ? changed : right);
        EXPECT_EQ(std::filesystem::exists(chosen), std::string(c.written) == "chosen");
        if (std::string(c.written) == "chosen") {
            EXPECT_EQ(readBytes(chosen), changed);
            EXPECT_EQ(p.tm.GetFileName(2), chosen);
        }
        EXPECT_EQ(p.tm.m_nLR_Undo > 0, !c.goOn) << "the merge is kept while nothing took it";
    }
}

// Closing asks about each changed side in turn: a Cancel for a later side leaves an earlier one answered No with
// its changes, still to be saved and asked about again; only a side answered Yes was written.
TEST(TableSave, ACancelAtTheSecondSideLeavesTheFirstAsItWas)
{
    struct Case {
        const char* name;
        std::deque<int> answers; // side 1, then side 2
        bool goesOn;
        bool written1;
        bool keeps1, keeps2;
    };
    const Case cases[] = {
        {"no, cancel", {wxID_NO, wxID_CANCEL}, false, false, true, true},
        {"yes, cancel", {wxID_YES, wxID_CANCEL}, false, true, false, true},
        {"cancel at once", {wxID_CANCEL}, false, false, true, true},
        {"no, no", {wxID_NO, wxID_NO}, true, false, false, false},
    };
    for (const Case& c : cases) {
        const std::string left = "id,v\n1,a\n", right = "id,v\n1,b\n";
        Pair p(left, right);
        ASSERT_TRUE(p.tm.EditCell(1, 2, 1, "x")) << c.name;
        ASSERT_TRUE(p.tm.EditCell(2, 2, 1, "y")) << c.name;
        {
            vdtest::RecordingPrompt prompt(c.answers, wxID_CANCEL);
            EXPECT_EQ(p.tm.TryToSaveTables(false), c.goesOn) << c.name;
            EXPECT_EQ(prompt.asked, static_cast<int>(c.answers.size())) << c.name;
        }
        EXPECT_EQ(readBytes(p.leftPath), c.written1 ? "id,v\n1,x\n" : left) << c.name;
        EXPECT_EQ(readBytes(p.rightPath), right) << c.name;
        EXPECT_EQ((p.tm.GetUndoFrames() & 1) != 0 || p.tm.m_nRL_Undo > 0, c.keeps1) << c.name << ": side 1";
        EXPECT_EQ((p.tm.GetUndoFrames() & 6) != 0 || p.tm.m_nLR_Undo > 0, c.keeps2) << c.name << ": side 2";
        EXPECT_EQ(p.tm.OnUpdateMSave(), c.keeps1 || c.keeps2 ? 1 : 0) << c.name << ": Save offered";
        // A later close asks again about every side that kept its changes.
        vdtest::RecordingPrompt again(wxID_NO);
        EXPECT_TRUE(p.tm.TryToSaveTables(false)) << c.name;
        EXPECT_EQ(again.asked, (c.keeps1 ? 1 : 0) + (c.keeps2 ? 1 : 0)) << c.name;
    }
}

TEST(TableSave, NothingChangedAsksNothing)
{
    Pair p("id,v\n1,a\n", "id,v\n1,b\n");
    vdtest::RecordingPrompt prompt(wxID_CANCEL);
    int result = 0;
    EXPECT_FALSE(p.tm.SaveMerging(1, true, &result, false, false));
    EXPECT_EQ(result, 8);
    EXPECT_TRUE(p.tm.TryToSaveTables(false));
    EXPECT_EQ(p.tm.CloseTable(1, true, false, false, false, true), 1);
    EXPECT_EQ(prompt.asked, 0);
}

TEST(TableSave, AReadOnlyFileIsWrittenOnlyWhenTheUserAgrees)
{
    struct Case {
        const char* name;
        int answer; // to "Overwrite the file:"
        bool written;
    };
    const Case cases[] = {{"yes", wxID_YES, true}, {"no", wxID_NO, false}};
    for (const Case& c : cases) {
        Pair p("id,v\n1,a\n", "id,v\n1,x\n");
        ASSERT_TRUE(p.tm.EditCell(2, 2, 1, "a")) << c.name;
        ASSERT_EQ(::chmod(wxString(p.rightPath).fn_str(), 0444), 0);
        vdtest::RecordingPrompt prompt({wxID_YES, c.answer}, wxID_OK);
        int result = 0;
        p.tm.SaveMerging(2, true, &result, false, false);
        ASSERT_GE(prompt.messages.size(), 2u) << c.name;
        EXPECT_EQ(prompt.messages[1], L"Overwrite the file:\n" + p.rightPath) << c.name;
        EXPECT_EQ(readBytes(p.rightPath), c.written ? "id,v\n1,a\n" : "id,v\n1,x\n") << c.name;
        EXPECT_EQ(vdtest::ModeOf(p.rightPath) & 0777, 0444u) << c.name << ": the file stays read-only";
        // A refused overwrite saved nothing, so nothing may be dropped.
        EXPECT_EQ(result, c.written ? 2 : 16) << c.name;
        EXPECT_EQ(p.tm.GetUndoFrames(), c.written ? 0 : 2) << c.name;
    }
}

TEST(TableSave, ASideWithoutRowsCopiedOverAFileOnAFullDiskLeavesThatFileWhole)
{
    // A side without rows is saved as a copy of its old file: the file it replaces must survive a failed copy.
    Pair p("\xEF\xBB\xBF", "id,v\n1,x\n"); // a mark and nothing after it
    ASSERT_EQ(p.tm.m_TableWrapper.GetRealRowCount(0), 0u);
    const std::wstring target = p.dir.write("kept.csv", "the user's own file\n").wstring();
    std::wstring name = p.tm.GetFileName(1);
    int answer = 0, result = 0;
    vdtest::RecordingPrompt errors(wxID_OK);
    {
        vdtest::FileSizeLimit full(2);
        EXPECT_FALSE(p.tm.SaveFileAs(name, target, 1, answer, &result, false));
    }
    EXPECT_EQ(readBytes(target), "the user's own file\n");
    EXPECT_EQ(p.tm.GetFileName(1), p.leftPath) << "the side keeps its name";
    EXPECT_EQ(vdtest::Tree(p.dir.path()), (std::vector<std::string>{"kept.csv", "left.csv", "right.csv"}));
}

TEST(TableSave, ClosingASideAsksAboutItsChangesAndForgetsIt)
{
    struct Case {
        const char* name;
        int answer;
        int result;
        bool closed;
    };
    const Case cases[] = {{"cancel", wxID_CANCEL, 16, false}, {"no", wxID_NO, 1, true}};
    for (const Case& c : cases) {
        Pair p("id,v\n1,a\n2,b\n", "id,v\n1,a\n2,x\n");
        ASSERT_TRUE(p.tm.EditCell(1, 3, 1, "q")) << c.name;
        ASSERT_TRUE(p.tm.EditCell(2, 3, 1, "r")) << c.name;
        vdtest::RecordingPrompt prompt(c.answer);
        EXPECT_EQ(p.tm.CloseTable(1, true, true, false, false, true), c.result) << c.name;
        EXPECT_EQ(prompt.asked, 1) << c.name;
        EXPECT_EQ(p.tm.GetFileName(1).empty(), c.closed) << c.name;
        EXPECT_EQ(p.tm.m_bFirstLoaded, c.closed ? 0 : 1) << c.name;
        EXPECT_EQ(p.tm.GetUndoFrames(), c.closed ? 0 : 3) << c.name;
        EXPECT_EQ(readBytes(p.leftPath), "id,v\n1,a\n2,b\n") << c.name;
        EXPECT_EQ(p.tm.GetFileName(2), p.rightPath) << c.name << ": the other side stays";
        if (c.closed) {
            ASSERT_NE(p.tm.m_pF1, nullptr) << c.name << ": an empty file stands in";
            EXPECT_EQ(p.tm.m_TableWrapper.GetRealRowCount(0), 0u) << c.name;
            EXPECT_FALSE(p.tm.UndoMerge()) << c.name << ": the closed side's steps are gone";
        }
    }
}

TEST(TableSave, SaveAndPrintCommandsFollowTheSides)
{
    Pair p("id,v\n1,a\n", "id,v\n1,b\n");
    EXPECT_EQ(p.tm.OnUpdateSavers(), 1);
    EXPECT_EQ(p.tm.OnUpdatePrintPreview(1), 1);
    EXPECT_EQ(p.tm.OnUpdatePrintPreview(4), 1);
    EXPECT_EQ(p.tm.OnUpdatePrintPreview(3), 0);
    EXPECT_EQ(p.tm.OnUpdateMSave(), 0);
    vdtest::RecordingPrompt no(wxID_NO);
    ASSERT_EQ(p.tm.CloseTable(2, true, false, false, false, true), 1);
    EXPECT_EQ(p.tm.OnUpdateSavers(), 0);
    EXPECT_EQ(p.tm.OnUpdatePrintPreview(2), 0);
    EXPECT_EQ(p.tm.OnUpdatePrintPreview(4), 0);
    EXPECT_EQ(p.tm.OnUpdatePrintPreview(1), 1);
}

} // namespace

namespace {

TEST(TableSwap, SwappingExchangesTheSidesAndAsksAboutChangesFirst)
{
    Pair p("a;b\r\n1;2\r\n", "a\tb\n1\t3\n");
    ASSERT_EQ(p.tm.FlipFrames(1, 2), 1);
    EXPECT_EQ(p.tm.GetFileName(1), p.rightPath);
    EXPECT_EQ(p.tm.GetFileName(2), p.leftPath);
    EXPECT_EQ(p.Held(1), "a\tb\n1\t3\n") << "each side keeps its own separator and line ends";
    EXPECT_EQ(p.Held(2), "a;b\r\n1;2\r\n");
    ASSERT_EQ(p.tm.FlipFrames(2, 1), 1);
    EXPECT_EQ(p.tm.GetFileName(1), p.leftPath) << "swapping twice gives the first arrangement";

    ASSERT_TRUE(p.tm.EditCell(1, 2, 1, "9"));
    {
        vdtest::RecordingPrompt cancel(wxID_CANCEL);
        EXPECT_EQ(p.tm.FlipFrames(1, 2), 0);
        EXPECT_EQ(cancel.asked, 1);
    }
    EXPECT_EQ(p.tm.GetFileName(1), p.leftPath) << "a cancelled question keeps the sides";
    EXPECT_EQ(p.tm.GetUndoFrames(), 1) << "and the edit";
    vdtest::RecordingPrompt no(wxID_NO);
    EXPECT_EQ(p.tm.FlipFrames(1, 2), 1);
    EXPECT_EQ(p.tm.GetUndoFrames(), 0);
    EXPECT_EQ(p.Held(2), "a;b\r\n1;2\r\n") << "the dropped edit is not carried over";
}

} // namespace
