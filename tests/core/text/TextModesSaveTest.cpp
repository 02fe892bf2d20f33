// Saving a merged pane: the bytes written in the file's own encoding and line ends, a pane merged down to
// no lines, failures that keep the merges and leave the file alone, and overwriting a read-only file.
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <fstream>
#include <iterator>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "TextSessionFixture.h"
#include "model/Merge3Mode.h"
#include "support/ChildWork.h"
#include "support/ConfigHome.h"
#include "support/FileSizeLimit.h"

// The tests drive a real session through open, merge and save, then read the files back from disk
// and check the merge counts. Most sessions merge one block, wait for the compare that follows and
// save either directly with SaveFileAs or through the save dialog with OnMSave. A successful save
// brings the merge count to 0, while a failed or declined one has to leave the count, the pane's
// name and the file as they were. Panes are numbered from 1 in the session's calls, but the paths
// and the dialog's choices are indexed from 0.
class TextModesSave : public vdtest::ConfigHome {};

namespace {

// Reads in binary, so CR LF and byte order marks are compared as they lie on disk. The path is
// narrowed character by character, which holds for ASCII paths only.
std::string Bytes(const std::wstring& path)
{
    std::ifstream in(std::string(path.begin(), path.end()), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Compares, merges the first block left to right and leaves the session ready to save pane 2.
void MergeFirstBlock(vdtest::TextSession& s)
{
    // The merge works on the current block of the active pane, so the left pane is made active and
    // the first difference is found before merging.
    s.tm.SwitchPanes(1);
    s.tm.OnGoNext(false, false, false);
    s.tm.MergeLeftToRight(VD_MERGE_REPLACE, 0, {}, 0, 0, 0);
    // A merge sets off another compare, which has to end before rows or counts are read. A failed
    // ASSERT here leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(s.frame.RunUntilCompared());
}

// Puts the byte order mark FF FE first and a zero byte after each character, so "a" becomes FF FE
// 61 00. This is right for ASCII input only.
std::string Utf16LE(const std::string& ascii)
{
    std::string out = "\xFF\xFE";
    for (char c : ascii)
        out += c, out += '\0';
    return out;
}

} // namespace

TEST_F(TextModesSave, AMergedPaneIsWrittenInItsOwnEncodingAndLineEnds)
{
    // The files differ in a single line, so merging it must make the right file equal to the left
    // one. That is why left also serves as the expected result.
    struct Case {
        const char* name;
        std::string left, right; // the right file differs from the left in one line
    };
    // In the CP1252 case 0x80 follows a space, which is not valid UTF-8. Such bytes must come back
    // as single bytes, and a save that turned the text into UTF-8 would fail the byte comparison.
    const Case cases[] = {
        {"UTF-8", "caf\xC3\xA9\nna\xC3\xAFve\nend\n", "caf\xC3\xA9\nnaive\nend\n"},
        {"UTF-8 with BOM", "\xEF\xBB\xBFone\ntwo\n", "\xEF\xBB\xBFone\n2\n"},
        {"UTF-16 with BOM", Utf16LE("one\r\ntwo\r\nthree\r\n"), Utf16LE("one\r\nTWO\r\nthree\r\n")},
        {"CP1252", "price \x80 5\nna\xEFve caf\xE9 \x93quoted\x94\n", "price \x80 6\nna\xEFve caf\xE9 \x93quoted\x94\n"},
        {"CR LF", "a\r\nb\r\nc\r\n", "a\r\nB\r\nc\r\n"},
    };
    for (const Case& c : cases) {
        vdtest::TextSession s;
        ASSERT_TRUE(s.Open(c.left, c.right)) << c.name;
        MergeFirstBlock(s);
        EXPECT_EQ(s.tm.Saving().OnUpdateMSave(), 1) << c.name << ": a merged pane can be saved";
        std::wstring name = s.paths[1];
        int answer = 0, result = 0;
        // Giving the pane's own name as both the current name and the target saves in place. The 2
        // is the right pane, whose path is paths[1].
        ASSERT_EQ(s.tm.Saving().SaveFileAs(name, name, 2, answer, &result, true, false, false), 1) << c.name;
        EXPECT_EQ(Bytes(s.paths[1]), c.left) << c.name << ": byte for byte the left file";
        EXPECT_EQ(s.tm.MergeUndo().GetLRUndo(1), 0) << c.name << ": a saved pane holds no merges";
        EXPECT_EQ(s.tm.Saving().OnUpdateMSave(), 0) << c.name;
    }
}

TEST_F(TextModesSave, APaneMergedDownToNoLinesIsSavedEmpty)
{
    // The right pane's only line is removed by an edit rather than a merge. A save that took a
    // pane without lines for nothing to write would leave "only" in the file.
    vdtest::TextSession s;
    ASSERT_TRUE(s.Open("other\n", "only\n"));
    s.tm.SwitchPanes(2);
    s.tm.SetActiveLine(0, 1);
    s.L(2).selected = {0};
    s.tm.Editing().EditDeleteSelectedLine();
    ASSERT_TRUE(s.frame.RunUntilCompared());
    std::wstring name = s.paths[1];
    int answer = 0, result = 0;
    ASSERT_EQ(s.tm.Saving().SaveFileAs(name, name, 2, answer, &result, true, false, false), 1);
    EXPECT_EQ(Bytes(s.paths[1]), "") << "not the old content";
}

TEST_F(TextModesSave, AnEmptyFileTakesAMergedBlockAndKeepsItThroughTheCompare)
{
    struct Case {
        const char* name;
        std::string left, right;
        bool leftToRight;
        std::string saved; // the merged pane's file after the save
    };
    // The second case has no line end after "two", and the save must not add one. The third goes
    // the other way: the block taken over is empty, so the full file ends with no bytes.
    const Case cases[] = {
        {"into an empty right file", "a\nb\n", "", true, "a\nb\n"},
        {"into an empty left file", "", "one\ntwo", false, "one\ntwo"},
        {"an empty file over a full one", "", "a\nb\n", true, ""},
    };
    for (const Case& c : cases) {
        vdtest::TextSession s;
        ASSERT_TRUE(s.Open(c.left, c.right)) << c.name;
        s.tm.SwitchPanes(c.leftToRight ? 1 : 2);
        s.tm.OnGoNext(false, false, false);
        if (c.leftToRight)
            s.tm.MergeLeftToRight(VD_MERGE_REPLACE, 0, {}, 0, 0, 0);
        else
            s.tm.MergeRightToLeft(VD_MERGE_REPLACE, 0, {}, 0, 0, 0);
        ASSERT_TRUE(s.frame.RunUntilCompared()) << c.name << ": the merge wrote and compared again";
        // Saving counts panes from 1, tables and paths from 0: merging left to right gives pane 2,
        // table 1 and paths[1].
        const int pane = c.leftToRight ? 2 : 1;
        // The table is checked before the save, so lines lost in the compare after the merge show
        // up here and not as a bad file later.
        EXPECT_EQ(vdtest::Table(s.tm, static_cast<unsigned char>(pane - 1)), c.saved)
            << c.name << ": the compare after the merge kept the merged lines";
        std::wstring name = s.paths[pane - 1];
        int answer = 0, result = 0;
        ASSERT_EQ(s.tm.Saving().SaveFileAs(name, name, static_cast<unsigned char>(pane), answer, &result, true, false,
                                           false),
                  1)
            << c.name;
        EXPECT_EQ(Bytes(s.paths[pane - 1]), c.saved) << c.name;
    }
}

const std::string kFailedWriteLeft = "1\n2\n3\n" + std::string(4000, 'z') + "\n";
const std::string kFailedWriteRight = "1\nX\n3\n" + std::string(4000, 'z') + "\n";

// A merged pane saved on a full disk, in a process of its own so that the file-size limit binds no other:
// bits 1 saved, 2 reported as Cancel, 4 merge kept, 8 the file untouched.
VD_CHILD_WORK(SaveMergedPaneOnFullDisk)
{
    // This work is a plain function without the test fixture, so it sets up the configuration
    // paths itself before opening a session.
    vdConfig::SetupPaths("", "");
    vdtest::TextSession s;
    // 64 shares no bit with the four results, so a session that did not open cannot pass for the
    // expected 14.
    if (!s.Open(kFailedWriteLeft, kFailedWriteRight))
        return 64;
    MergeFirstBlock(s);
    // The limit comes only after the files are written and merged, so that it hits the save and
    // not the preparation. It stays in force until the function returns.
    const vdtest::FileSizeLimit full(64);
    std::wstring n = s.paths[1];
    int a = 0, r = 0;
    const int saved = s.tm.Saving().SaveFileAs(n, n, 2, a, &r, true, false, false);
    // The expected outcome is 2 + 4 + 8 = 14. Bit 1 must be missing, since it would mean that the
    // save reported success.
    return (saved ? 1 : 0) | (r == 16 ? 2 : 0) | (s.tm.MergeUndo().GetLRUndo(1) == 1 ? 4 : 0) |
           (Bytes(s.paths[1]) == kFailedWriteRight ? 8 : 0);
}

TEST_F(TextModesSave, AFailedWriteKeepsTheMergesAndTheFile)
{
    vdtest::TextSession s;
    ASSERT_TRUE(s.Open(kFailedWriteLeft, kFailedWriteRight));
    MergeFirstBlock(s);
    ASSERT_EQ(s.tm.MergeUndo().GetLRUndo(1), 1);

    // A folder that cannot be made: the target's parent is a file.
    std::wstring name = s.paths[1];
    const std::wstring blocked = s.dir.write("plain", "x").wstring() + L"/sub/right.txt";
    int answer = 0, result = 0;
    // Both output values carry 16, the answer for Cancel, so a caller that looks at either one
    // stops as if the user had cancelled.
    EXPECT_EQ(s.tm.Saving().SaveFileAs(name, blocked, 2, answer, &result, true, false, false), 0);
    EXPECT_EQ(answer, 16);
    EXPECT_EQ(result, 16);
    EXPECT_EQ(name, s.paths[1]) << "the pane keeps its name";
    EXPECT_EQ(s.tm.MergeUndo().GetLRUndo(1), 1) << "the merge is still there";
    EXPECT_EQ(s.tm.Saving().OnUpdateMSave(), 1);

    // The second failure differs from the first: here the folder exists and the write itself
    // breaks off, so this also checks that a partial write does not damage the old file.
    EXPECT_EQ(vdtest::ExitCodeInChild(SaveMergedPaneOnFullDisk), 2 | 4 | 8)
        << "not saved, reported as Cancel, merge kept, the file untouched";
}

TEST_F(TextModesSave, AReadOnlyFileIsOverwrittenOnlyWhenAgreedAndKeepsItsMode)
{
    // skip is the expected return value and no the expected output value. Both are 1 when the
    // overwrite is declined and 0 when it is agreed to.
    struct Case {
        const char* name;
        int answer;
        int skip, no;
    };
    const Case cases[] = {
        {"yes", wxID_YES, 0, 0},
        {"no", wxID_NO, 1, 1},
    };
    for (const Case& c : cases) {
        vdtest::TextSession s;
        ASSERT_TRUE(s.Open("1\n2\n", "1\nX\n"));
        MergeFirstBlock(s);
        const std::string native(s.paths[1].begin(), s.paths[1].end());
        ASSERT_EQ(chmod(native.c_str(), 0444), 0);
        vdtest::RecordingPrompt prompt(c.answer);
        // Starting at -1 shows that the call really sets the value, because an untouched variable
        // would match neither 0 nor 1.
        int no = -1;
        EXPECT_EQ(s.tm.Saving().SkipReadOnly3Mode(s.paths[1].c_str(), &no), c.skip) << c.name;
        EXPECT_EQ(no, c.no) << c.name;
        EXPECT_EQ(prompt.message, L"Overwrite the file:\n" + s.paths[1]) << c.name;
        // A declined file is not to be saved, so only the agreed case goes on to the write.
        if (c.skip)
            continue;
        std::wstring name = s.paths[1];
        int answer = 0, result = 0;
        ASSERT_EQ(s.tm.Saving().SaveFileAs(name, name, 2, answer, &result, true, false, false), 1) << c.name;
        EXPECT_EQ(Bytes(s.paths[1]), "1\n2\n") << c.name;
        struct stat st {};
        ASSERT_EQ(stat(native.c_str(), &st), 0);
        // The mask 07777 removes the file type and keeps all permission bits, so an extra write
        // bit left over from the save would fail the test.
        EXPECT_EQ(st.st_mode & 07777, 0444u) << c.name << ": the mode is put back, never widened to everyone";
    }

    // A file writable only by others is not read-only: nothing is asked.
    vdtest::TempDir dir;
    // Mode 0442 has a single write bit, the one for others. It is enough for the file not to count
    // as read-only, although the owner has none.
    const std::wstring path = dir.write("others.txt", "x").wstring();
    chmod(std::string(path.begin(), path.end()).c_str(), 0442);
    vdtest::RecordingPrompt prompt;
    vdtest::FakeTextFrame frame;
    CTextModes tm(&frame, 0);
    EXPECT_EQ(tm.Saving().SkipReadOnly3Mode(path.c_str(), nullptr), 0);
    EXPECT_EQ(prompt.asked, 0);
}

TEST_F(TextModesSave, TheSaveCommandWritesThePanesTickedInTheDialog)
{
    vdtest::TextSession s;
    // There are two differences, X for 2 and the added Y, but only the first is merged. The saved
    // text is therefore "1\nX\n3\n", without Y.
    ASSERT_TRUE(s.Open("1\n2\n3\n", "1\nX\n3\nY\n"));
    s.tm.SwitchPanes(1);
    s.tm.OnGoNext(false, false, false);
    s.tm.MergeRightToLeft(VD_MERGE_REPLACE, 0, {}, 0, 0, 0);
    ASSERT_TRUE(s.frame.RunUntilCompared());
    ASSERT_EQ(s.tm.MergeUndo().GetRLUndo(1), 1);

    // Cancel writes nothing and keeps the merge.
    s.tm.Saving().OnMSave(0);
    EXPECT_EQ(s.frame.saveDialogs, 1);
    EXPECT_TRUE(s.frame.shownChoice.save[0]) << "the merged pane starts ticked";
    EXPECT_FALSE(s.frame.shownChoice.save[1]);
    EXPECT_EQ(s.frame.shownChoice.names[0], s.paths[0]);
    EXPECT_EQ(Bytes(s.paths[0]), "1\n2\n3\n");
    EXPECT_EQ(s.tm.MergeUndo().GetRLUndo(1), 1);

    // OK with the left pane saved under a new name: that file gets the merged text, the pane takes the name.
    const std::wstring copy = s.dir.path().wstring() + L"/left-merged.txt";
    // Setting the callback turns the dialog's answer into OK, and the callback may change the
    // choices first. Here only the left pane's target is replaced.
    s.frame.answerSaveFiles = [&](vd::stSaveFilesChoice& c) { c.names[0] = copy; };
    s.tm.Saving().OnMSave(0);
    ASSERT_TRUE(s.frame.RunUntilCompared()) << "the session compares what was saved";
    EXPECT_EQ(Bytes(copy), "1\nX\n3\n");
    EXPECT_EQ(Bytes(s.paths[0]), "1\n2\n3\n") << "the file under the old name is untouched";
    EXPECT_EQ(s.frame.record.GetFileName(1), copy);
    EXPECT_EQ(s.tm.MergeUndo().GetRLUndo(1), 0);
    EXPECT_EQ(s.tm.Saving().OnUpdateMSave(), 0) << "nothing left to save";
}

TEST_F(TextModesSave, TheSaveCommandKeepsTheMergesWhenAWriteFails)
{
    vdtest::TextSession s;
    ASSERT_TRUE(s.Open("1\n2\n", "1\nX\n"));
    MergeFirstBlock(s);
    const std::string right = Bytes(s.paths[1]);
    // The left pane keeps its offered name. Only the merged right pane is sent to a path that
    // leads through a plain file, where no folder can be made.
    s.frame.answerSaveFiles = [&](vd::stSaveFilesChoice& c) {
        c.names[1] = s.dir.write("plain", "x").wstring() + L"/sub/right.txt";
    };
    vdtest::RecordingPrompt prompt;
    s.tm.Saving().OnMSave(0);
    EXPECT_EQ(prompt.asked, 1) << "the error is shown";
    EXPECT_EQ(s.tm.MergeUndo().GetLRUndo(1), 1) << "the merge is still there";
    EXPECT_EQ(s.tm.Saving().OnUpdateMSave(), 1);
    // The name typed in the dialog must not reach the record when the write fails, or the pane
    // would stand for a file that does not exist.
    EXPECT_EQ(s.frame.record.GetFileName(2), s.paths[1]);
    // The failed save has to clear the busy state as well, not only a successful one.
    EXPECT_FALSE(s.frame.inProgress);
}

// A name typed in the save dialog over an existing file is written only on Yes to the replace question:
// a PDF's own name for its text, or another file for a plain pane. No ends the save with nothing written.
TEST_F(TextModesSave, ATypedNameOverAnExistingFileIsAskedAboutFirst)
{
    for (const bool converted : {true, false}) {
        SCOPED_TRACE(converted ? "the PDF's own name for its text" : "another file for a plain pane");
        vdtest::TextSession s;
        ASSERT_TRUE(s.Open("1\n2\n3\n", "1\nX\n3\n"));
        const std::string bytes = "%PDF-1.4\n% not text\n";
        const std::wstring existing = s.dir.write(converted ? "paper.pdf" : "other.txt", bytes).wstring();
        if (converted) {
            s.frame.record.m_wNonTXT[0] = 4;
            s.frame.record.SetNonTXTName(1, existing.c_str());
        }
        s.tm.SwitchPanes(1);
        s.tm.OnGoNext(false, false, false);
        s.tm.MergeRightToLeft(VD_MERGE_REPLACE, 0, {}, 0, 0, 0);
        ASSERT_TRUE(s.frame.RunUntilCompared());
        // The converted-document warning is agreed to; the replace question is declined.
        vdtest::RecordingPrompt prompt(converted ? std::deque<int>{wxID_YES} : std::deque<int>{}, wxID_NO);
        s.frame.answerSaveFiles = [&](vd::stSaveFilesChoice& choice) { choice.names[0] = existing; };
        s.tm.Saving().OnMSave(0);
        EXPECT_EQ(prompt.asked, converted ? 2 : 1);
        // message holds the last question asked, so for the converted pane this is the replace
        // question and not the warning before it.
        EXPECT_EQ(prompt.message, existing + L" already exists.\nDo you want to replace it?");
        EXPECT_EQ(Bytes(existing), bytes);
        EXPECT_EQ(Bytes(s.paths[0]), "1\n2\n3\n") << "nothing is written";
        EXPECT_EQ(s.tm.MergeUndo().GetRLUndo(1), 1) << "the merge is kept";
        EXPECT_FALSE(s.frame.inProgress);
    }
}

TEST_F(TextModesSave, ASavedConvertedPaneNeverPutsItsTextOverTheDocument)
{
    // paper.txt is taken, so the PDF's text is offered as paper1.txt. The workbook keeps its
    // extension and gets the free name book1.xlsx. notes.docx is offered under its own name, and
    // with textGoesTo null no text file is expected beside it.
    struct Case {
        const char* document;
        unsigned short kind;
        const char* offered; // the name the dialog offers; the pane stands for it after the save
        const char* textGoesTo; // where the merged text lands beside the document, if anywhere
    };
    // Beside each document lies a paper.txt of the user's own, which must stay as it is too.
    const Case cases[] = {
        {"paper.pdf", 4, "paper1.txt", "paper1.txt"},
        {"book.xlsx", 2, "book1.xlsx", "book1.xlsx"},
        {"notes.docx", 1, "notes.docx", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        vdtest::TextSession s;
        // Pane 1 holds the document's text in its working file.
        ASSERT_TRUE(s.Open("1\n2\n3\n", "1\nX\n3\n"));
        const std::string documentBytes = "the document's own bytes\n";
        const std::wstring document = s.dir.write(c.document, documentBytes).wstring();
        const std::wstring ownText = s.dir.write("paper.txt", "keep\n").wstring();
        const std::wstring folder = s.dir.path().wstring() + L"/";
        // The names are ASCII, so widening them character by character is enough.
        const std::wstring offered = folder + std::wstring(c.offered, c.offered + std::strlen(c.offered));
        s.frame.record.m_wNonTXT[0] = c.kind;
        s.frame.record.SetNonTXTName(1, document.c_str());
        s.tm.SwitchPanes(1);
        s.tm.OnGoNext(false, false, false);
        s.tm.MergeRightToLeft(VD_MERGE_REPLACE, 0, {}, 0, 0, 0);
        ASSERT_TRUE(s.frame.RunUntilCompared());

        vdtest::RecordingPrompt prompt(wxID_YES);
        // An empty callback stands for OK with the offered names unchanged, whereas no callback at
        // all would be Cancel.
        s.frame.answerSaveFiles = [](vd::stSaveFilesChoice&) {};
        s.tm.Saving().OnMSave(0);
        ASSERT_TRUE(s.frame.RunUntilCompared());
        EXPECT_EQ(prompt.asked, 1) << "the user is told that only the text is kept";
        EXPECT_EQ(s.frame.shownChoice.names[0], offered);
        // This matters most for notes.docx, where the offered name is the document itself:
        // accepting it must still not write the text there.
        EXPECT_EQ(Bytes(document), documentBytes) << "the document is not replaced by its text";
        EXPECT_EQ(Bytes(ownText), "keep\n");
        if (c.textGoesTo) {
            EXPECT_EQ(Bytes(folder + std::wstring(c.textGoesTo, c.textGoesTo + std::strlen(c.textGoesTo))),
                      "1\nX\n3\n");
        }
        // The working file takes the merge in all three cases, so the next compare reads the
        // merged text even when nothing was written beside the document.
        EXPECT_EQ(Bytes(s.paths[0]), "1\nX\n3\n") << "the pane's working text holds the merge";
        EXPECT_EQ(s.frame.record.GetNonTXTName(1), offered);
        EXPECT_EQ(s.tm.MergeUndo().GetRLUndo(1), 0) << "the merge counts as saved";
    }
}
