// Closing the file of one pane or of every pane: the pane is emptied, a three-way session goes on with the pair
// that is left, changed panes are asked about first, and a Cancel keeps everything.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "TextSessionFixture.h"
#include "foundation/files/TextFile.h"
#include "model/Merge3Mode.h"
#include "support/ConfigHome.h"

class TextModesClose : public vdtest::ConfigHome {};

namespace {

std::string Bytes(const std::wstring& path)
{
    std::ifstream in(std::filesystem::path(path), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Both panes of a two-way session changed: the first block went left to right, the second right to left.
void MergedBothWays(vdtest::TextSession& s)
{
    ASSERT_TRUE(s.Open("1\n2\n3\n4\n5\n", "1\nX\n3\nY\n5\n"));
    vdtest::RecordingPrompt yes(wxID_YES);
    s.tm.SwitchPanes(1);
    s.tm.OnGoNext(false, false, false);
    s.tm.MergeLeftToRight(VD_MERGE_REPLACE, 0, {}, 0, 0, 0);
    ASSERT_TRUE(s.frame.RunUntilCompared());
    s.tm.OnGoNext(false, false, false);
    s.tm.MergeRightToLeft(VD_MERGE_REPLACE, 0, {}, 0, 0, 0);
    ASSERT_TRUE(s.frame.RunUntilCompared());
    ASSERT_EQ(s.tm.MergeUndo().GetLRUndo(1), 1);
    ASSERT_EQ(s.tm.MergeUndo().GetRLUndo(1), 1);
}

} // namespace

TEST_F(TextModesClose, AClosedPaneIsEmptyAndForgetsItsFile)
{
    vdtest::TextSession s;
    ASSERT_TRUE(s.Open("a\nb\n", "a\nc\n"));
    EXPECT_EQ(s.tm.Saving().CloseFile(2, 1, 1, 0, 0, 1), 1);
    const vdSessionDetails& d = s.frame.record;
    EXPECT_TRUE(d.GetFileName(2).empty());
    EXPECT_FALSE(d.IsFileNameSet(2));
    EXPECT_EQ(d.m_tFileDate[1], 0);
    EXPECT_EQ(s.tm.m_bSecondLoaded, 0);
    EXPECT_EQ(s.frame.paneFrames[2]->value, L"");
    EXPECT_FALSE(s.frame.paneFrames[2]->codeBtn);
    ASSERT_NE(s.tm.GetDocument(2), nullptr) << "an empty file object stands in the pane";
    EXPECT_TRUE(s.tm.GetDocument(2)->GetFilePath().empty());
    EXPECT_EQ(s.L(1).count, 0);
    EXPECT_EQ(s.L(2).count, 0);
    // The other pane keeps its file, and the file on disk is left alone.
    EXPECT_EQ(d.GetFileName(1), s.paths[0]);
    EXPECT_EQ(Bytes(s.paths[1]), "a\nc\n");

    // A two-way session has no third pane to close.
    EXPECT_EQ(s.tm.Saving().CloseFile(3, 1, 1, 0, 0, 1), 0);
    // A busy session closes nothing.
    s.frame.inProgress = true;
    EXPECT_EQ(s.tm.Saving().CloseFile(1, 1, 1, 0, 0, 1), 0);
    EXPECT_EQ(d.GetFileName(1), s.paths[0]);
}

TEST_F(TextModesClose, OnlyACloseThatResetsNamesClearsThePanesNames)
{
    vdtest::TextSession s;
    ASSERT_TRUE(s.Open("a\n", "b\n"));
    EXPECT_EQ(s.tm.Saving().CloseFile(1, 0, 0, 0, 0, 0), 1);
    EXPECT_TRUE(s.frame.namesReset.empty());
    EXPECT_EQ(s.tm.Saving().CloseFile(2, 0, 0, 0, 0, 1), 1);
    EXPECT_EQ(s.frame.namesReset, (std::vector<std::pair<int, int>>{{2, 1}}));
}

TEST_F(TextModesClose, AThreeWaySessionGoesOnWithThePairThatIsLeft)
{
    struct Case {
        int closed;
        int viewMode, activeView;
        int pair12On; // the relation pane of panes 1-2 marks the active pair
    };
    for (const Case& c : {Case{1, 2, 3, 0}, Case{3, 1, 1, 1}}) {
        vdtest::TextSession s(VD_MODE_TEXT_3WAY);
        ASSERT_TRUE(s.Open("a\nb\n", "a\nB\n", "a\nb3\n"));
        s.tm.SwitchPanes(c.closed == 1 ? 1 : 3);
        ASSERT_EQ(s.tm.Saving().CloseFile(static_cast<unsigned char>(c.closed), 1, 1, 0, 0, 1), 1) << c.closed;
        EXPECT_EQ(s.tm.m_nViewMode, c.viewMode) << c.closed;
        EXPECT_EQ(s.tm.m_nActiveView, c.activeView) << c.closed;
        EXPECT_EQ(s.frame.relPanes[1]->switchedOn, c.pair12On) << c.closed;
        EXPECT_EQ(s.frame.relPanes[2]->switchedOn, 1 - c.pair12On) << c.closed;
    }
}

TEST_F(TextModesClose, EachAnswerToTheQuestionBeforeAChangedPaneCloses)
{
    struct Case {
        const char* name;
        int answer;
        bool exit;   // the session ends
        int result;  // CloseFile
        bool closed;
        const char* onDisk;
    };
    const Case cases[] = {
        {"cancel", wxID_CANCEL, false, 16, false, "1\nX\n3\nY\n5\n"},
        {"no", wxID_NO, false, 1, true, "1\nX\n3\nY\n5\n"},
        {"yes", wxID_YES, false, 1, true, "1\n2\n3\nY\n5\n"},
        {"no, the session ends", wxID_NO, true, 8, true, "1\nX\n3\nY\n5\n"},
    };
    for (const Case& c : cases) {
        vdtest::TextSession s;
        MergedBothWays(s);
        s.frame.saveAsName = s.paths[1];
        vdtest::RecordingPrompt prompt(c.answer);
        EXPECT_EQ(s.tm.Saving().CloseFile(2, 1, 1, 0, c.exit ? 1 : 0, 1), c.result) << c.name;
        EXPECT_EQ(prompt.asked, 1) << c.name;
        EXPECT_EQ(s.frame.record.GetFileName(2).empty(), c.closed) << c.name;
        EXPECT_EQ(Bytes(s.paths[1]), c.onDisk) << c.name;
        EXPECT_EQ(s.tm.MergeUndo().GetLRUndo(1), c.closed ? 0 : 1) << c.name;
    }
}

TEST_F(TextModesClose, CancelInACloseOfAllFilesClosesNothing)
{
    vdtest::TextSession s;
    MergedBothWays(s);
    // No for the first pane, then Cancel for the second: the first pane's answer must not have been acted on.
    vdtest::RecordingPrompt prompt({wxID_NO, wxID_CANCEL}, wxID_NO);
    EXPECT_FALSE(s.tm.Saving().CloseFiles(0, 0, 0, 1, false));
    EXPECT_EQ(prompt.asked, 2);
    EXPECT_EQ(s.frame.record.GetFileName(1), s.paths[0]);
    EXPECT_EQ(s.frame.record.GetFileName(2), s.paths[1]);
    EXPECT_EQ(s.tm.MergeUndo().GetRLUndo(1), 1) << "pane 1 keeps its merge";
    EXPECT_EQ(s.tm.MergeUndo().GetLRUndo(1), 1) << "pane 2 keeps its merge";
    EXPECT_EQ(Bytes(s.paths[0]), "1\n2\n3\n4\n5\n");
    EXPECT_EQ(Bytes(s.paths[1]), "1\nX\n3\nY\n5\n");

    // The same close answered No twice closes both panes and writes nothing.
    vdtest::RecordingPrompt no(wxID_NO);
    EXPECT_TRUE(s.tm.Saving().CloseFiles(0, 0, 0, 1, false));
    EXPECT_EQ(no.asked, 2);
    EXPECT_TRUE(s.frame.record.GetFileName(1).empty());
    EXPECT_TRUE(s.frame.record.GetFileName(2).empty());
    EXPECT_EQ(Bytes(s.paths[0]), "1\n2\n3\n4\n5\n");
}

TEST_F(TextModesClose, ASaveCancelledAfterAnotherPaneSaidNoDropsNothing)
{
    vdtest::TextSession s;
    MergedBothWays(s);
    // Yes for the second pane opens the save-as dialog, which is cancelled here (no name).
    vdtest::RecordingPrompt prompt({wxID_NO, wxID_YES}, wxID_NO);
    EXPECT_EQ(s.tm.Saving().TryToSaveFiles(false, false, true, 0, false), 0);
    EXPECT_EQ(s.tm.MergeUndo().GetRLUndo(1), 1);
    EXPECT_EQ(s.tm.MergeUndo().GetLRUndo(1), 1);
}

TEST_F(TextModesClose, ASnippetsTemporaryFileGoesWithItsPane)
{
    vdtest::TextSession s;
    ASSERT_TRUE(s.Open("pasted\n", "other\n"));
    s.frame.record.m_bSnippetsTempFile[0] = true;
    ASSERT_TRUE(std::filesystem::exists(s.paths[0]));
    EXPECT_EQ(s.tm.Saving().CloseFile(1, 1, 0, 0, 0, 1), 1);
    EXPECT_FALSE(std::filesystem::exists(s.paths[0]));
    EXPECT_FALSE(s.frame.record.m_bSnippetsTempFile[0]);
    EXPECT_TRUE(std::filesystem::exists(s.paths[1]));
}
