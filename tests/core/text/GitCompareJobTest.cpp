// The compare job of Git sessions on files a real git makes: a conflicted file split into its sides or
// resolved to one of them, a merge against the common base, a two-way Git diff, and their failures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "engines/GitResultFile.h"
#include "session/GitMergeList.h"
#include "support/DocumentFixtures.h"
#include "support/FileSizeLimit.h"
#include "GitCompareJobFixture.h"

namespace {

using vdtest::Blocks;
using vdtest::TableText;

// Input 3 is the one name this session is given, so the names of files 1 and 2 read further down
// were set by the job itself. The blocks are counted twice, in the session's details and by
// walking the list, because both have to agree on three.
TEST_F(GitCompareJob, AConflictedFileIsSplitIntoItsSidesWithOneBlockPerConflict)
{
    const vdtest::GitConflict c = Conflict();
    const std::wstring conflicted = (repo_ / "f.txt").wstring();
    HeadlessSession& s = SingleFileSession(conflicted);
    ASSERT_EQ(Run(s), VD_COMPARE_DONE) << std::string(wxString(s.m_sCompareError).utf8_str());
    const vdSessionDetails& d = *s.Details();
    EXPECT_TRUE(d.Git().GetGitFileGotten(vd::GitPathKind::Result));
    EXPECT_FALSE(d.m_bSame);
    EXPECT_EQ(d.m_nNumBlocks, 3);
    EXPECT_EQ(Blocks(s.GetTextModes()->GetResult12()).size(), 3u);
    // The sides are what git gives for them, in files of the session's own; the conflicted file is untouched.
    EXPECT_EQ(vdtest::readBytes(d.GetFileName(1)), c.ours);
    EXPECT_EQ(vdtest::readBytes(d.GetFileName(2)), c.theirs);
    // Tables count from 0 while file names count from 1: table 0 holds file 1 and table 1 holds
    // file 2.
    EXPECT_EQ(TableText(s, 0), c.ours);
    EXPECT_EQ(TableText(s, 1), c.theirs);
    EXPECT_EQ(vdtest::readBytes(repo_ / "f.txt"), c.file);
    EXPECT_TRUE(s.Saw(vdxEVT_INIT_ALL));
    EXPECT_EQ(s.GoStates().back(), VD_GO_REFRESH);

    // A second run of the same session keeps the list it set up.
    CResult* list = s.GetTextModes()->GetResult12();
    // The comparison is of pointers, not contents: a list rebuilt with equal blocks would still
    // fail here.
    ASSERT_EQ(Run(s), VD_COMPARE_DONE);
    EXPECT_EQ(s.GetTextModes()->GetResult12(), list);
}

// The request travels in the parameters of an ordinary run: 1 must leave git's "ours" in the file
// and 2 its "theirs". Success is judged by the bytes on disk, since such a run announces no view
// that could be inspected.
TEST_F(GitCompareJob, ATakeOneSideRequestWritesThatSideOverTheConflictedFile)
{
    struct Case {
        const char* name;
        unsigned char request;
        bool ours;
    };
    for (const Case& c : {Case{"local side", 1, true}, Case{"remote side", 2, false}}) {
        // Each pass needs a conflict of its own, because the run before it has overwritten its
        // conflicted file with one side. This local repository hides the fixture's repo_ for that
        // reason.
        vdtest::TempDir repo;
        const vdtest::GitConflict conflict = vdtest::MakeGitConflict(repo, "1\n2\n3\n", "1\nL\n3\n", "1\nR\n3\n");
        HeadlessSession& s = SingleFileSession((repo / "f.txt").wstring());
        stCompareParams p;
        p.btAuxFlags = c.request;
        p.iFlags = kNoUserInterface;
        ASSERT_EQ(Run(s, p), VD_COMPARE_DONE) << c.name;
        EXPECT_TRUE(s.m_sCompareError.empty()) << c.name;
        EXPECT_EQ(vdtest::readBytes(repo / "f.txt"), c.ours ? conflict.ours : conflict.theirs) << c.name;
        EXPECT_FALSE(s.Saw(vdxEVT_INIT_ALL)) << "nothing is shown: " << c.name;
        EXPECT_FALSE(s.in_progress) << c.name;
    }
}

// Four things must hold together when the write fails: the return value, an error text, the
// aborted flag and the old bytes of the file. A caller that looks at just one of them must still
// not take the conflict for resolved.
TEST_F(GitCompareJob, ATakeOneSideRequestThatCannotWriteIsAFailureAndLeavesTheFile)
{
    // Sides too large for the disk: a request whose side is not written must not count as resolved.
    std::string ours = "1\n", theirs = "1\n";
    // Each local line takes 13 to 16 bytes, so 2000 of them come to about 30 KB, and the remote
    // side is longer still. Both are far above the 4096 bytes allowed below, whichever side is
    // written.
    for (int i = 0; i < 2000; ++i) {
        ours += "local line " + std::to_string(i) + "\n";
        theirs += "remote line " + std::to_string(i) + "\n";
    }
    const vdtest::GitConflict c = vdtest::MakeGitConflict(repo_, "1\n2\n", ours + "2\n", theirs + "2\n");
    HeadlessSession& s = SingleFileSession((repo_ / "f.txt").wstring());
    stCompareParams p;
    p.btAuxFlags = 1;
    p.iFlags = kNoUserInterface;
    int result = 0;
    {
        // The limit surrounds the run alone. Made any earlier, it would also cover the conflict's
        // own large files, which are written above; result is declared outside so that it can be
        // checked once the scope has ended.
        vdtest::FileSizeLimit full(4096);
        result = Run(s, p);
    }
    EXPECT_EQ(result, VD_COMPARE_FAILED);
    EXPECT_FALSE(s.m_sCompareError.empty());
    EXPECT_TRUE(s.m_bCompareAborted);
    EXPECT_EQ(vdtest::readBytes(repo_ / "f.txt"), c.file);
}

// Git serves as the reference twice for each case: its plain merge for the merged working copy,
// and its merge favouring one side for the file written from a resolved list. The table therefore
// states just the number of conflicts, not the merged texts.
TEST_F(GitCompareJob, AMergeAgainstTheBaseTakesEachSidesChangesAsGitDoes)
{
    struct Case {
        const char* name;
        std::string base, local, remote;
        int conflicts;
    };
    // In the first case the local side adds L1 and L2 after 2 and drops 6, while the remote side
    // drops 4, adds R after 8 and changes 11. No edits touch, so the merge is 1 2 L1 L2 3 5 7 8 R
    // 9 10 R11 12 with 0 conflicts. In the fourth case 2 and 10 change on one side each, but 6
    // changes on both, which gives 1.
    const Case cases[] = {
        {"changes of both sides apart", "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n",
         "1\n2\nL1\nL2\n3\n4\n5\n7\n8\n9\n10\n11\n12\n", "1\n2\n3\n5\n6\n7\n8\nR\n9\n10\nR11\n12\n", 0},
        {"local changes only", "1\n2\n3\n4\n5\n", "1\nX\n3\n4\n5\nY\n", "1\n2\n3\n4\n5\n", 0},
        {"a change at the first line and one at the end", "1\n2\n3\n4\n5\n6\n", "L\n2\n3\n4\n5\n6\n",
         "1\n2\n3\n4\n5\n6\nR\n", 0},
        {"one conflict among clean changes", "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n", "1\nL2\n3\n4\n5\nL6\n7\n8\n9\n10\n",
         "1\n2\n3\n4\n5\nR6\nR6'\n7\n8\n9\nR10\n", 1},
        {"a deletion against a change", "1\n2\n3\n4\n5\n6\n7\n8\n", "1\n2\n3\n5\n6\n7\n8\n",
         "1\n2\n3\nR4\n5\n6\n7\n8\n", 1},
        // A file new on both sides comes with an empty base.
        {"lines of the local side on an empty base", "", "L1\nL2", "", 0},
        {"lines of the remote side on an empty base", "", "", "R1\nR2\n", 0},
        {"different lines of both sides on an empty base", "", "L\n", "R\n", 1},
    };
    for (const Case& c : cases) {
        HeadlessSession& s = MergeSession(c.local, c.base, c.remote);
        ASSERT_EQ(Run(s), VD_COMPARE_DONE) << c.name << ": " << std::string(wxString(s.m_sCompareError).utf8_str());
        EXPECT_TRUE(s.Details()->Git().GetGitFileGotten(vd::GitPathKind::Result)) << c.name;
        const std::vector<stChangeInfoTemp> blocks = Blocks(s.GetTextModes()->GetResult12());
        int conflicts = 0;
        for (const stChangeInfoTemp& b : blocks)
            conflicts += b.gitChange.uiFlags_ == VD_GIT_CONFLICT ? 1 : 0;
        // The count above tests the flags for equality, so a block counts only while the conflict
        // bit stands alone; one that also carries a taken bit would not be included.
        EXPECT_EQ(conflicts, c.conflicts) << c.name;
        // Without conflicts the merged working copy is git's merge; the user's result file is not written.
        if (c.conflicts == 0) {
            // The empty last argument asks git for a merge that favours neither side, which is why
            // this check is limited to cases without conflicts.
            EXPECT_EQ(TableText(s, 3), vdtest::GitMergeFile(home_, c.local, c.base, c.remote, "")) << c.name;
        }
        // MergeSession fills the result file with the local text, so finding that text again shows
        // that the run did not write to it.
        EXPECT_EQ(vdtest::readBytes(s.Details()->GetFileName(3)), c.local) << c.name;
        // Every conflict resolved to one side gives what git gives when it takes that side.
        for (const bool ours : {true, false}) {
            // A fresh list is built for each side from copies of the blocks. The session's own
            // list and the vector keep their unresolved flags, so the second pass starts from the
            // same state as the first.
            CResult resolved(&s);
            for (stChangeInfoTemp b : blocks) {
                // The taken bit is added to the conflict bit instead of replacing it. Blocks that
                // are no conflict go into the list unchanged, since the file written from it must
                // contain the clean changes too.
                if (b.gitChange.uiFlags_ == VD_GIT_CONFLICT)
                    b.gitChange.uiFlags_ |= ours ? unsigned{VD_GIT_TAKEN_A} : unsigned{VD_GIT_TAKEN_B};
                resolved.AddNodeToCurrent(b, nullptr);
            }
            // Both passes and all cases write to the same path, so the writer has to replace what
            // an earlier pass left there.
            const auto out = home_ / "resolved.txt";
            ASSERT_EQ(CreateGitBaseResultFile(&s, vd::TextCompareRequestOf(&s), &resolved, out.string()), 0) << c.name;
            EXPECT_EQ(vdtest::readBytes(out),
                      vdtest::GitMergeFile(home_, c.local, c.base, c.remote, ours ? "--ours" : "--theirs"))
                << c.name << (ours ? ", ours" : ", theirs");
        }
    }
}

// The two versions differ in two places: "two" became "2", and "four" was added at the end. That
// gives two blocks and leaves "one" and "three" as the shared lines.
TEST_F(GitCompareJob, ATwoWayGitDiffComparesTheVersionsAndKeepsItsListUntilTheRulesChange)
{
    HeadlessSession& s = Session(VD_MODE_GIT);
    vdSessionDetails& d = *s.GetSessionDetails();
    d.Git().SetGitDiffMode(true);
    d.SetFileName(1, File("old.txt", "one\ntwo\nthree\n"));
    d.SetFileName(2, File("new.txt", "one\n2\nthree\nfour\n"));
    d.SetFileName(3, File("result.txt", "one\ntwo\nthree\n"));
    ASSERT_EQ(Run(s), VD_COMPARE_DONE) << std::string(wxString(s.m_sCompareError).utf8_str());
    EXPECT_TRUE(d.Git().GetGitFileGotten(vd::GitPathKind::Result));
    EXPECT_EQ(Blocks(s.GetTextModes()->GetResult12()).size(), 2u);
    // The merged working copy holds the lines both versions share.
    EXPECT_EQ(TableText(s, 3), "one\nthree\n");

    CResult* list = s.GetTextModes()->GetResult12();
    ASSERT_EQ(Run(s), VD_COMPARE_DONE);
    EXPECT_EQ(s.GetTextModes()->GetResult12(), list) << "a run without changed rules keeps the list";
    // This request has to be set again for each run that needs it, as the run clears it.
    // Afterwards the blocks are counted instead of comparing the pointer, because the result is
    // what must stay the same.
    d.Git().SetGitIgnoreRefill(true);
    ASSERT_EQ(Run(s), VD_COMPARE_DONE);
    EXPECT_FALSE(d.Git().GetGitIgnoreRefill()) << "the request is used once";
    EXPECT_EQ(Blocks(s.GetTextModes()->GetResult12()).size(), 2u);

    // A refresh reads the versions as they are on disk now.
    File("new.txt", "one\ntwo\nthree\n");
    // The new text of the second version equals the first, so the reread must end with an empty
    // list and the same flag set. The refill has to be requested before the run that is to honour
    // it.
    s.GetTextModes()->GetMTW()->SetForceToRefill(true);
    ASSERT_EQ(Run(s), VD_COMPARE_DONE);
    EXPECT_TRUE(Blocks(s.GetTextModes()->GetResult12()).empty());
    EXPECT_TRUE(s.Details()->m_bSame);
}

// The diff tool names the committed version and the working file but no result of its own: the compare still
// runs, its merged working copy standing as the third table.
TEST_F(GitCompareJob, AGitDiffToolSessionWithoutAResultFileCompares)
{
    HeadlessSession& s = Session(VD_MODE_GIT);
    vdSessionDetails& d = *s.GetSessionDetails();
    d.Git().SetGitDiffMode(true);
    d.SetFileName(1, File("committed.txt", "one\ntwo\nthree\n"));
    d.SetFileName(2, File("working.txt", "one\n2\nthree\nfour\n"));
    // The working file is named twice, as input 2 and as the command line's result, while the
    // Result path points to an empty scratch file. If that scratch file were shown as the merged
    // copy, table 3 would be empty below.
    d.Git().SetGitFilePath(vd::GitPathKind::ResultCommandLine, d.GetFileName(2));
    d.Git().SetGitFilePath(vd::GitPathKind::Result, File("scratch.txt", ""));
    // This guards the setup: with a third name set, the case would be the same as the two-way diff
    // with a result file.
    ASSERT_FALSE(d.IsFileNameSet(3));
    ASSERT_EQ(Run(s), VD_COMPARE_DONE) << std::string(wxString(s.m_sCompareError).utf8_str());
    EXPECT_FALSE(d.m_bCannotOpen);
    EXPECT_EQ(Blocks(s.GetTextModes()->GetResult12()).size(), 2u);
    EXPECT_EQ(TableText(s, 0), "one\ntwo\nthree\n");
    EXPECT_EQ(TableText(s, 1), "one\n2\nthree\nfour\n");
    // The merged working copy is still read at index 3, so the absence of input 3 does not move
    // the tables.
    EXPECT_EQ(TableText(s, 3), "one\nthree\n");
}

// The merge cases use "same" for all their texts on purpose. If a missing input were skipped, the
// files left over would be equal and the session could report them as identical.
TEST_F(GitCompareJob, AGitSessionWhoseInputIsMissingShowsAnErrorNeverIdentical)
{
    struct Case {
        const char* name;
        bool singleFile;
        bool baseMissing;
    };
    for (const Case& c : {Case{"conflicted file missing", true, false}, Case{"local file missing", false, false},
                          Case{"base missing", false, true}}) {
        HeadlessSession& s = c.singleFile ? SingleFileSession((home_.path() / "gone.txt").wstring())
                                          : MergeSession("same\n", "same\n", "same\n");
        vdSessionDetails& d = *s.GetSessionDetails();
        // The missing name replaces a valid one that MergeSession has just set, so the other
        // inputs of the session remain readable and the failure comes from this file alone.
        if (!c.singleFile && !c.baseMissing)
            d.SetFileName(1, (home_.path() / "gone.txt").wstring());
        if (c.baseMissing)
            d.Git().SetGitFilePath(vd::GitPathKind::Base, (home_.path() / "gone-base.txt").wstring());
        EXPECT_EQ(Run(s), VD_COMPARE_FAILED) << c.name;
        EXPECT_EQ(s.m_sCompareError, L"Cannot load the file for comparison. It might be locked or unavailable.")
            << c.name;
        EXPECT_TRUE(s.m_bCompareAborted) << c.name;
        EXPECT_FALSE(d.Git().GetGitFileGotten(vd::GitPathKind::Result)) << c.name;
        EXPECT_FALSE(s.Saw(vdxEVT_INIT_ALL)) << c.name;
        // A failed run must also end the job; a session left in progress would look as if it were
        // still comparing.
        EXPECT_FALSE(s.in_progress) << c.name;
    }
}

// The steps build on each other: a full compare makes the list, the second run marks its blocks
// and the third clears them. The checks read through the one pointer taken after the first run, so
// each step has to work on that same object.
TEST_F(GitCompareJob, AMergeStepsUpdateBitsActOnTheListTheSessionHolds)
{
    const std::string base = "1\n2\n3\n4\n5\n6\n7\n8\n", local = "1\nL2\n3\n4\n5\n6\n7\n8\n",
                      remote = "1\n2\n3\n4\n5\n6\nR7\n8\n";
    HeadlessSession& s = MergeSession(local, base, remote);
    ASSERT_EQ(Run(s), VD_COMPARE_DONE) << std::string(wxString(s.m_sCompareError).utf8_str());
    CResult* list = s.GetTextModes()->GetResult12();
    ASSERT_EQ(Blocks(list).size(), 2u);

    // Accept all from side A: every block is taken from the local side, with its lines counted there.
    stCompareParams acceptAll;
    acceptAll.iCompareMode = 0x100;
    acceptAll.bAddGitLines = true;
    acceptAll.bUpdateGitFileA = true;
    ASSERT_EQ(Run(s, acceptAll), VD_COMPARE_DONE);
    EXPECT_EQ(s.GetTextModes()->GetResult12(), list) << "a merge step keeps the list";
    for (const stChangeInfoTemp& b : Blocks(list)) {
        EXPECT_TRUE(b.gitChange.uiFlags_ & VD_GIT_TAKEN_A) << b.From0;
        // From0 and To0 are both inclusive, hence the + 1: a block covering a single line has
        // equal ends and counts 1, not 0.
        EXPECT_EQ(b.gitChange.uiAddedCountA_, static_cast<unsigned>(b.To0 - b.From0 + 1)) << b.From0;
    }

    // Restoring drops every choice and reads the result file as it is on disk again.
    stCompareParams restore;
    restore.iCompareMode = 0x80;
    ASSERT_EQ(Run(s, restore), VD_COMPARE_DONE);
    for (const stChangeInfoTemp& b : Blocks(list))
        EXPECT_EQ(b.gitChange.uiFlags_, 0u) << b.From0;
    // The local text has L2 but not R7, so a merged copy that still held the remote change would
    // be noticed here.
    EXPECT_EQ(TableText(s, 3), local) << "the result file of this session holds the local text";
}

TEST_F(GitCompareJob, AnOfficeDocumentAsTheBaseIsComparedByItsOwnTextAndABrokenOneIsAnError)
{
    const std::string base = "one\ntwo\nthree\nfour\n", local = "one\nTWO\nthree\nfour\n",
                      remote = "one\ntwo\nthree\nFOUR\n";
    const auto docx = home_ / "base.docx";
    // The four runs carry the same words as the lines of the plain base, so the expected merge is
    // the one that base would give.
    ASSERT_TRUE(vdtest::MakeDocx(docx, vdtest::WordBodyXml({vdtest::WordRun("one"), vdtest::WordRun("two"),
                                                             vdtest::WordRun("three"), vdtest::WordRun("four")})));
    HeadlessSession& s = MergeSession(local, base, remote);
    // This replaces the plain base file MergeSession has set; local and remote stay ordinary text
    // files.
    s.GetSessionDetails()->Git().SetGitFilePath(vd::GitPathKind::Base, docx.wstring());
    ASSERT_EQ(Run(s), VD_COMPARE_DONE) << std::string(wxString(s.m_sCompareError).utf8_str());
    EXPECT_EQ(s.Details()->m_sNonTXTPathGitBase, docx.wstring()) << "the base keeps its document's name";
    // Read as its text, the base gives the merge of two clean changes; read as zip bytes it would conflict.
    EXPECT_EQ(TableText(s, 3), "one\nTWO\nthree\nFOUR\n");

    const auto broken = home_ / "broken.docx";
    // The name promises a document while the content is no archive, so the conversion itself has
    // to fail. Falling back to comparing the raw bytes would hide that.
    home_.write("broken.docx", "not a zip archive");
    HeadlessSession& b = MergeSession(local, base, remote);
    b.GetSessionDetails()->Git().SetGitFilePath(vd::GitPathKind::Base, broken.wstring());
    EXPECT_EQ(Run(b), VD_COMPARE_FAILED);
    EXPECT_EQ(b.m_sCompareError, L"The document " + broken.wstring() + L" could not be converted to text.");
    EXPECT_FALSE(b.Details()->Git().GetGitFileGotten(vd::GitPathKind::Result));
}

// Both kinds of session are covered, as one has to split a conflicted file and the other reads
// files that are already there. In the merge pass the temporary repository stays empty.
TEST_F(GitCompareJob, AStoppedGitCompareSaysSoAndProducesNothing)
{
    for (const bool singleFile : {true, false}) {
        vdtest::TempDir repo;
        if (singleFile)
            vdtest::MakeGitConflict(repo, "1\n2\n3\n", "1\nL\n3\n", "1\nR\n3\n");
        HeadlessSession& s = singleFile ? SingleFileSession((repo / "f.txt").wstring())
                                        : MergeSession("1\nL\n3\n", "1\n2\n3\n", "1\n2\nR\n");
        // The stop comes before the run starts, so the job must not clear the request on its way
        // in; otherwise it would finish normally.
        s.StopCompare();
        EXPECT_EQ(Run(s), VD_COMPARE_FAILED) << singleFile;
        EXPECT_EQ(s.m_sCompareError, L"Comparison interrupted") << singleFile;
        EXPECT_FALSE(s.Details()->Git().GetGitFileGotten(vd::GitPathKind::Result)) << singleFile;
        EXPECT_FALSE(s.Saw(vdxEVT_INIT_ALL)) << singleFile;
        EXPECT_FALSE(s.in_progress) << singleFile;
    }
}

// The fixed seed makes each round repeat the same edits, so a failure can be reproduced from its
// round number. The raw generator is used with % because the standard fixes its output, while the
// distributions may differ between libraries.
TEST_F(GitCompareJob, MergesOfScatteredChangesAgreeWithGit)
{
    // Edits of both sides at least three base lines apart never meet, so git and the merge list agree on every
    // one of them; every line is unique, so both line compares pair the lines alike.
    std::mt19937 random(20261219);
    for (int round = 0; round < 16; ++round) {
        std::vector<std::string> base;
        for (int i = 1; i <= 40; ++i)
            base.push_back("b" + std::to_string(i) + "\n");
        std::vector<std::string> local = base, remote = base;
        // Edits from the end up, so that the positions still to edit keep their places.
        int next = static_cast<int>(base.size()) - 1;
        int serial = 0;
        while (next > 0) {
            // An edit lands zero to two lines below next, and next then moves three lines further
            // down. From 39 with a step of 1, at is 38 and next becomes 35, so the following edit
            // is at 35 or lower. The position is valid in both sides, as neither has been touched
            // at or before it.
            const int at = next - static_cast<int>(random() % 3);
            // Near the top the step can pass the first line: next 1 with a step of 2 gives -1,
            // which is no position to edit.
            if (at < 0)
                break;
            std::vector<std::string>& side = random() % 2 ? local : remote;
            // The serial number and side letter keep added lines distinct from one another and
            // from the base lines, which start with b.
            const std::string added = (&side == &local ? "L" : "R") + std::to_string(++serial);
            switch (random() % 3) {
            case 0: side[static_cast<std::size_t>(at)] = added + "\n"; break;                  // change
            case 1: side.erase(side.begin() + at); break;                                      // deletion
            default: side.insert(side.begin() + at, {added + "a\n", added + "b\n"}); break; // insertion
            }
            next = at - 3;
        }
        auto join = [](const std::vector<std::string>& lines) {
            std::string text;
            for (const std::string& l : lines)
                text += l;
            return text;
        };
        HeadlessSession& s = MergeSession(join(local), join(base), join(remote));
        ASSERT_EQ(Run(s), VD_COMPARE_DONE) << round;
        const std::vector<stChangeInfoTemp> blocks = Blocks(s.GetTextModes()->GetResult12());
        // The widest stride is five lines, so next runs 39, 34, 29 down to 4 and a round makes at
        // least eight edits. The bound also keeps the loop below from passing on an empty list.
        EXPECT_GT(blocks.size(), 5u) << round;
        for (const stChangeInfoTemp& b : blocks)
            EXPECT_NE(b.gitChange.uiFlags_, unsigned{VD_GIT_CONFLICT}) << round << ": " << b.From0;
        EXPECT_EQ(TableText(s, 3), vdtest::GitMergeFile(home_, join(local), join(base), join(remote), "")) << round;
    }
}

} // namespace
