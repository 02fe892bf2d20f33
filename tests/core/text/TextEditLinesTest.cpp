// Edits that span lines, written straight into a session's line tables: the tables and the saved file after
// each step, and undo of every step giving the original bytes back (line ends, encodings, a missing last
// terminator included).
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "TextSessionFixture.h"
#include "model/MainTextWrapper.h"
#include "session/SessionDetails.h"
#include "support/ConfigHome.h"

// Edits pane 1 of an opened pair through the editing controller, then compares the line tables and
// the bytes of a saved copy with expected text. Edits enter by whole rows, by real lines or by
// character range, and each lands on an undo history that the tests walk back and forward. Order
// matters there: undo takes the newest step first, a merge ends redo, and a compare leaves both
// undo and redo usable.
class TextEditLines : public vdtest::ConfigHome {};

namespace {

using vdtest::Table;

// Binary mode keeps CR LF and zero bytes as they are on disk. The path is narrowed one character
// at a time, so it has to be plain ASCII.
std::string Bytes(const std::wstring& path)
{
    std::ifstream in(std::string(path.begin(), path.end()), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Pane 1's text as a save writes it, to a file beside the compared one; the session keeps its undo.
std::string Saved(vdtest::TextSession& s)
{
    std::wstring name = s.paths[0];
    const std::wstring copy = s.paths[0] + L".saved";
    int answer = 0, result = 0;
    // Any answer but 1 becomes a marker that matches no expected file text, so a failed save shows
    // up as a failed comparison in the caller.
    if (s.tm.Saving().SaveFileAs(name, copy, 1, answer, &result, false, false, false) != 1)
        return "<not saved>";
    return Bytes(copy);
}

// Rows count from 0 and lastRow is included. The lines carry their own terminators: replacing rows
// 0 to 1 of a, b, c with one "ab\r\n" leaves two rows, so the next step's row numbers refer to the
// table as this step left it.
struct Step {
    int firstRow, lastRow;          // rows of pane 1 replaced
    std::vector<std::string> lines; // what replaces them, as the tables hold text (UTF-8)
    std::string saved;              // pane 1's file afterwards
};

struct Case {
    const char* name;
    std::string file; // pane 1's bytes (pane 2 holds the same, so rows are lines)
    std::vector<Step> steps;
};

} // namespace

TEST_F(TextEditLines, EveryStepReachesTheFileAndUndoGivesEachFormerStateBack)
{
    const std::string bom16 = "\xFF\xFE";
    // Writes each ASCII character as its byte followed by a zero byte, which is UTF-16 in
    // little-endian order and matches the FF FE mark. The zero is appended as a char because a
    // string literal would end at it.
    auto u16 = [&](const std::string& ascii) {
        std::string out;
        for (char c : ascii)
            out += std::string(1, c) + '\0';
        return out;
    };
    // In the first case, "b\n" and an empty line replace row 1, which gives the table a row 2 that
    // holds no bytes in the file; the second step then types x into that row. The CP1252 case
    // takes UTF-8 in its steps (C3 A9) and expects the single byte E9 in the file, so saving must
    // convert back to the file's own encoding.
    const Case cases[] = {
        {"Enter at the end of a last line without terminator",
         "a\nb",
         {{1, 1, {"b\n", ""}, "a\nb\n"}, {2, 2, {"x"}, "a\nb\nx"}}},
        {"Backspace joins CR LF lines",
         "a\r\nb\r\nc\r\n",
         {{0, 1, {"ab\r\n"}, "ab\r\nc\r\n"}, {0, 1, {"abc\r\n"}, "abc\r\n"}}},
        {"a selection over three lines typed over, last line unterminated",
         "1\n2\n3\n4",
         {{1, 3, {"2x4"}, "1\n2x4"}, {0, 1, {"1\n", "y\n", "2x4"}, "1\ny\n2x4"}}},
        {"CP1252 lines split and joined",
         "caf\xE9\nna\xEFve\n",
         {{0, 0, {"ca\n", "f\xC3\xA9\n"}, "ca\nf\xE9\nna\xEFve\n"}, {1, 2, {"f\xC3\xA9na\xC3\xAFve\n"}, "ca\nf\xE9na\xEFve\n"}}},
        {"UTF-16 with BOM, three lines pasted over",
         bom16 + u16("a\r\nb\r\nc\r\nd"),
         {{0, 2, {"p\r\n", "q\r\n"}, bom16 + u16("p\r\nq\r\nd")}, {2, 2, {"d\r\n", "e"}, bom16 + u16("p\r\nq\r\nd\r\ne")}}},
    };
    for (const Case& c : cases) {
        vdtest::TextSession s;
        ASSERT_TRUE(s.Open(c.file, c.file)) << c.name;
        // Index k holds the file after k steps, with the original at 0. Undoing step 2 must
        // therefore give states[1], and redoing it states[2].
        std::vector<std::string> states{Saved(s)};
        ASSERT_EQ(states.back(), c.file) << c.name << ": the file saves as it was read";
        for (const Step& step : c.steps) {
            ASSERT_TRUE(s.tm.Editing().WriteEditedLines(0, step.firstRow, step.lastRow, step.lines)) << c.name;
            EXPECT_EQ(Saved(s), step.saved) << c.name;
            states.push_back(step.saved);
        }
        for (std::size_t undo = c.steps.size(); undo > 0; --undo) {
            s.tm.MergeUndo().EditMergeUndoRedo(0, true, false);
            EXPECT_EQ(Saved(s), states[undo - 1]) << c.name << ": undo of step " << undo;
        }
        EXPECT_EQ(Table(s.tm, 1), Table(s.tm, 0)) << c.name << ": pane 2 was never touched, so both hold the same";
        for (std::size_t redo = 1; redo <= c.steps.size(); ++redo) {
            ASSERT_TRUE(s.tm.Editing().RedoEditStep()) << c.name;
            EXPECT_EQ(Saved(s), states[redo]) << c.name << ": redo of step " << redo;
        }
        EXPECT_FALSE(s.tm.Editing().RedoEditStep()) << c.name << ": nothing left to redo";
        // Waits briefly for a compare and expects none, since edits, undo and redo are meant to
        // change the tables directly.
        EXPECT_FALSE(s.frame.RunUntilCompared(50)) << c.name << ": no step compared the files again";
    }
}

TEST_F(TextEditLines, TextWithLineBreaksReplacesACharacterRange)
{
    struct Case {
        const char* name;
        std::string file;
        int startLine, startPos, endLine, endPos; // real lines, character positions
        std::string text;
        std::string after;
        int caretLine, caretPos;
        std::string removed; // the range's text before
    } cases[] = {
        {"two letters into a line", "0123\n", 1, 2, 1, 2, "ab", "01ab23\n", 1, 4, ""},
        {"two lines before a line", "a\nb\n", 2, 0, 2, 0, "x\ny\n", "a\nx\ny\nb\n", 4, 0, ""},
        {"a line break into a line", "abcdef\n", 1, 3, 1, 3, "x\ny", "abcx\nydef\n", 2, 1, ""},
        {"one character over four lines", "1\n2345\n6\n7\n890\n", 2, 2, 5, 1, "Z", "1\n23Z90\n", 2, 3, "45\n6\n7\n8"},
        {"a cut from mid line to mid line", "abc\ndef\n", 1, 1, 2, 2, "", "af\n", 1, 1, "bc\nde"},
        {"pasted over a line break", "ab\ncd\n", 1, 2, 2, 0, "x\n", "abx\ncd\n", 2, 0, "\n"},
        {"multi-byte characters", "\xC3\xA9t\xC3\xA9\n", 1, 1, 1, 2, "\xE2\x82\xAC", "\xC3\xA9\xE2\x82\xAC\xC3\xA9\n", 1, 2, "t"},
        {"all of a file without last terminator", "a\nb", 1, 0, 2, 1, "", "", 1, 0, "a\nb"},
    };
    for (const Case& c : cases) {
        vdtest::TextSession s;
        ASSERT_TRUE(s.Open(c.file, c.file)) << c.name;
        // Read before the replacement, while the range still holds the old text.
        EXPECT_EQ(s.tm.Editing().TextOfRange(0, c.startLine, c.startPos, c.endLine, c.endPos), c.removed) << c.name;
        stEditCaret caret;
        ASSERT_TRUE(s.tm.Editing().ReplaceText(0, c.startLine, c.startPos, c.endLine, c.endPos, c.text, caret))
            << c.name;
        // Table and file can share one expected string because the inputs are ASCII or UTF-8, the
        // encoding the tables use.
        EXPECT_EQ(Table(s.tm, 0), c.after) << c.name;
        EXPECT_EQ(Saved(s), c.after) << c.name;
        EXPECT_EQ(caret.realLine, c.caretLine) << c.name;
        EXPECT_EQ(caret.pos, c.caretPos) << c.name;
        ASSERT_TRUE(s.tm.Editing().UndoEditStep()) << c.name;
        EXPECT_EQ(Saved(s), c.file) << c.name << ": one step takes it back";
    }
}

TEST_F(TextEditLines, EditsAndMergesAreTakenBackNewestFirstAndAMergeEndsRedo)
{
    vdtest::TextSession s;
    ASSERT_TRUE(s.Open("1\n2\n3\n", "1\nX\n3\n"));
    ASSERT_TRUE(s.tm.Editing().ReplaceLines(0, 1, 1, {"one\n"}, {0, 1, 0}));
    ASSERT_TRUE(s.tm.Editing().ReplaceLines(0, 3, 3, {"three\n"}, {0, 3, 0}));
    // Two edits give 1 here, so this value cannot be read as the number of steps.
    EXPECT_EQ(s.tm.Editing().EditUndo().GetUndoFrames(), 1);
    ASSERT_TRUE(s.tm.Editing().UndoEditStep());
    EXPECT_EQ(Table(s.tm, 0), "one\n2\n3\n") << "only the newest step";
    EXPECT_TRUE(s.tm.Editing().CanRedoEdit());
    s.tm.Editing().AddMergeUndoEntry(1);
    EXPECT_FALSE(s.tm.Editing().CanRedoEdit()) << "a merge moves the lines an undone edit stood on";
    s.tm.Editing().RemoveUndoLines(0);
    EXPECT_FALSE(s.tm.Editing().NextUndoIsEdit()) << "a saved file's edits are gone";
    EXPECT_FALSE(s.tm.Editing().UndoEditStep());
}

TEST_F(TextEditLines, ACompareAfterEditsKeepsThemAndTheirUndo)
{
    vdtest::TextSession s;
    ASSERT_TRUE(s.Open("a\nb\nc\n", "a\nb\nc\n"));
    stEditCaret caret;
    // The range from 1,1 to 2,0 covers just the line break after a, so the new text joins both
    // lines: a gains X, Y stands alone and Z runs into b.
    ASSERT_TRUE(s.tm.Editing().ReplaceText(0, 1, 1, 2, 0, "X\nY\nZ", caret));
    ASSERT_EQ(Table(s.tm, 0), "aX\nY\nZb\nc\n");
    ASSERT_TRUE(s.Compare());
    EXPECT_EQ(Table(s.tm, 0), "aX\nY\nZb\nc\n") << "the compare shows the edited text";
    ASSERT_TRUE(s.tm.Editing().UndoEditStep());
    EXPECT_EQ(Table(s.tm, 0), "a\nb\nc\n");
    // Compares again while the edit is undone. The redo below must still work, so a compare,
    // unlike a merge, may not discard the redo step.
    ASSERT_TRUE(s.Compare());
    EXPECT_EQ(Table(s.tm, 0), "a\nb\nc\n");
    ASSERT_TRUE(s.tm.Editing().RedoEditStep());
    EXPECT_EQ(Table(s.tm, 0), "aX\nY\nZb\nc\n");
}
