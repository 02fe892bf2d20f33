// Writing an in-place edit into a compared session: changed and unchanged lines of either pane, an emptied
// line, a pane closed to edits, undo taking an edit back, and the edit reaching the saved file.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "TextSessionFixture.h"
#include "model/MainTextWrapper.h"
#include "session/SessionDetails.h"
#include "support/ConfigHome.h"

// Replaces single lines of an open session and compares whole tables, so a change that strays into
// another line or the other pane shows up too. GetEditLineData finds the line behind a row,
// WriteEditedLine stores the new text, and Table reads a pane back as one string. Rows and file
// indexes count from 0, real lines and pane numbers from 1. Stored text carries its own line
// ending. The last test follows the edit through SaveFileAs to the bytes on disk.
class TextModesEdit : public vdtest::ConfigHome {};

namespace {

using vdtest::Table;

const char* kLeft = "1\n2\n3\n4\n";
const char* kRight = "1\nX\n3\n4\n";

std::string Bytes(const std::wstring& path)
{
    // Binary mode keeps CR LF and encoded characters as they are on disk. A file that cannot be
    // opened reads as an empty string and fails the comparison.
    std::ifstream in(std::string(path.begin(), path.end()), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

} // namespace

TEST_F(TextModesEdit, EveryEditIsWrittenIntoItsPaneAndUndoTakesItBack)
{
    struct Case {
        const char* name;
        unsigned char file;
        int row;
        // An emptied line is stored as a bare line ending, so it remains a line: in the last case
        // "4\n" becomes "\n" and the pane still has four lines.
        std::string stored;
        std::string left, right; // the tables afterwards
    } cases[] = {
        {"changed line, pane 1", 0, 1, "two\n", "1\ntwo\n3\n4\n", kRight},
        {"changed line, pane 2", 1, 1, "X2\n", kLeft, "1\nX2\n3\n4\n"},
        {"unchanged line, pane 1", 0, 0, "one\n", "one\n2\n3\n4\n", kRight},
        {"unchanged line, pane 2", 1, 2, "three\n", kLeft, "1\nX\nthree\n4\n"},
        {"emptied line", 1, 3, "\n", kLeft, "1\nX\n3\n\n"},
    };
    for (const Case& c : cases) {
        // Each case gets its own session, so an edit or undo step of one case cannot reach the
        // next.
        vdtest::TextSession s;
        ASSERT_TRUE(s.Open(kLeft, kRight)) << c.name;
        int real = 0;
        std::string before;
        ASSERT_TRUE(s.tm.Editing().GetEditLineData(c.file, c.row, real, before)) << c.name;
        EXPECT_EQ(real, c.row + 1) << c.name;
        ASSERT_TRUE(s.tm.Editing().WriteEditedLine(c.file, c.row, c.stored)) << c.name;
        EXPECT_EQ(Table(s.tm, 0), c.left) << c.name;
        EXPECT_EQ(Table(s.tm, 1), c.right) << c.name;
        EXPECT_TRUE(s.tm.Editing().NextUndoIsEdit()) << c.name;
        std::string row;
        EXPECT_TRUE(s.tm.Editing().GetEditLineData(c.file, c.row, real, row))
            << c.name << ": the row shows a line again";
        EXPECT_EQ(row, c.stored) << c.name;

        // The next undo is the edit, so this call takes back the edit and not a merge. The tables
        // are read at once because undoing an edit starts no compare.
        s.tm.MergeUndo().EditMergeUndoRedo(0, true, false);
        EXPECT_EQ(Table(s.tm, 0), kLeft) << c.name << ": undone";
        EXPECT_EQ(Table(s.tm, 1), kRight) << c.name << ": undone";
    }
}

TEST_F(TextModesEdit, APaneKeptReadOnlyForMergesTakesNoEdit)
{
    vdtest::TextSession s;
    ASSERT_TRUE(s.Open(kLeft, kRight));
    // This field holds a pane number counted from 1, while IsEditAllowed and WriteEditedLine take
    // an index counted from 0: the value 2 closes index 1 and leaves index 0 open.
    s.frame.GetSessionDetails()->m_btReadOnlyMerge = 2;
    EXPECT_FALSE(s.tm.Editing().IsEditAllowed(1));
    EXPECT_TRUE(s.tm.Editing().IsEditAllowed(0));
    // The write refuses by itself, so a caller that did not ask IsEditAllowed first still cannot
    // change the pane.
    EXPECT_FALSE(s.tm.Editing().WriteEditedLine(1, 1, "no\n"));
    EXPECT_EQ(Table(s.tm, 1), kRight);
}

TEST_F(TextModesEdit, AFillerRowHasNoLineToEdit)
{
    vdtest::TextSession s;
    ASSERT_TRUE(s.Open("a\nc\n", "a\nb\nc\n"));
    int real = -1;
    std::string text;
    EXPECT_FALSE(s.tm.Editing().GetEditLineData(0, 1, real, text)) << "pane 1 stands opposite the inserted line";
    // The same row does hold a line in the other file, so the refusal above depends on the pane
    // and not on the row number.
    ASSERT_TRUE(s.tm.Editing().GetEditLineData(1, 1, real, text));
    EXPECT_EQ(text, "b\n");
}

TEST_F(TextModesEdit, AnEditedLineIsSavedInTheFilesOwnEncoding)
{
    struct Case {
        const char* name;
        std::string left, right;
        std::string stored;      // the edit of pane 1, row 1, as the table holds text (UTF-8)
        // One stored text has to give different bytes: the euro sign is E2 82 AC in the UTF-8 file
        // but the single byte 80 in the CP1252 one, and the accented i is C3 AF against EF.
        // Untouched lines must keep their bytes as well.
        std::string expected;    // pane 1's file afterwards
    } cases[] = {
        {"UTF-8", "caf\xC3\xA9\nna\xC3\xAFve\nend\n", "caf\xC3\xA9\nnaive\nend\n", "na\xC3\xAFve \xE2\x82\xAC\n",
         "caf\xC3\xA9\nna\xC3\xAFve \xE2\x82\xAC\nend\n"},
        {"CP1252", "\x93quoted\x94 caf\xE9\nna\xEFve\nend\n", "\x93quoted\x94 caf\xE9\nnaive\nend\n",
         "na\xC3\xAFve \xE2\x82\xAC\n", "\x93quoted\x94 caf\xE9\nna\xEFve \x80\nend\n"},
        {"CR LF", "a\r\nb\r\nc\r\n", "a\r\nB\r\nc\r\n", "bb\r\n", "a\r\nbb\r\nc\r\n"},
    };
    for (const Case& c : cases) {
        vdtest::TextSession s;
        ASSERT_TRUE(s.Open(c.left, c.right)) << c.name;
        ASSERT_TRUE(s.tm.Editing().WriteEditedLine(0, 1, c.stored)) << c.name;
        // The file is saved over itself. The call gets a copy of the path, so s.paths[0] still
        // names the file to read back whatever happens to the arguments.
        std::wstring name = s.paths[0];
        int answer = 0, result = 0;
        ASSERT_EQ(s.tm.Saving().SaveFileAs(name, name, 1, answer, &result, true, false, false), 1) << c.name;
        EXPECT_EQ(Bytes(s.paths[0]), c.expected) << c.name;
    }
}
