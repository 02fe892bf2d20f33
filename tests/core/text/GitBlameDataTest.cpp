// The blame data of a Git session's pane: entries are kept under the first line of each Git block, on the side
// the block's kind reads, and a changed row's tool tip tells the entry of its block.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeadlessCompareSession.h"
#include "foundation/compare/CompareMode.h"
#include "session/GitPathKind.h"
#include "text/TextModes.h"

namespace {

stBlameLogItem Entry(std::uint32_t line, const std::wstring& hash, const std::wstring& author,
                     const std::wstring& text, const std::wstring& message)
{
    stBlameLogItem e;
    e.uiNumber_ = line;
    e.uiLineNumber_ = line;
    e.wsNumber_ = e.wsLineNum_ = std::to_wstring(line);
    e.wsHash_ = hash;
    e.wsAuthor_ = author;
    e.wsCommit_ = text;
    e.wsCommitMessage_ = message;
    return e;
}

class GitBlameData : public CompareJob {
protected:
    // A diff session: line 2 changed, line 5 gone from the second file, a line added there after line 8.
    CTextModes& Compared()
    {
        HeadlessSession& s = Session(VD_MODE_GIT);
        vdSessionDetails& d = *s.GetSessionDetails();
        details_ = &d;
        d.Git().SetGitDiffMode(true);
        d.SetFileName(1, File("local.txt", "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n"));
        d.SetFileName(2, File("remote.txt", "1\nTWO\n3\n4\n6\n7\n8\nnew\n9\n10\n11\n12\n"));
        d.Git().SetGitFilePath(vd::GitPathKind::ResultCommandLine,
                         File("f.txt", "1\nTWO\n3\n4\n6\n7\n8\nnew\n9\n10\n11\n12\n"));
        EXPECT_EQ(Run(s), VD_COMPARE_DONE) << std::string(wxString(s.m_sCompareError).utf8_str());
        return *s.GetTextModes();
    }
    // The tips of the rows that have one, in row order.
    static std::vector<std::wstring> Tips(CTextModes& tm, unsigned char pane)
    {
        std::vector<std::wstring> tips;
        for (int row = 1; row <= 14; ++row)
            if (std::wstring tip = tm.GetToolTiptext(row, pane); !tip.empty())
                tips.push_back(tip);
        return tips;
    }
    vdSessionDetails* details_ = nullptr;
};

TEST_F(GitBlameData, EachBlockTellsTheEntryOfItsFirstLineOnTheSideItsKindReads)
{
    CTextModes& tm = Compared();
    ASSERT_NE(tm.GetResult12(), nullptr);
    // The second pane's blame: the changed line 2 (second side), the line 5 the second side lacks (first side),
    // the added line 8 of the second side; a line no block starts on is passed over.
    tm.Git().InitGitBlameWrapper(1, L"f.txt",
                                 {Entry(2, L"aaaa1111", L"Ann 2024-01-01 10:00:00 +0000   ", L"TWO", L"two"),
                                  Entry(5, L"bbbb2222", L"Bo 2024-01-02 10:00:00 +0000", L"5", L"five"),
                                  Entry(8, L"cccc3333", L"Cy 2024-01-03 10:00:00 +0000", L"new", L"added"),
                                  Entry(11, L"dddd4444", L"Di 2024-01-04 10:00:00 +0000", L"11", L"eleven")});
    EXPECT_EQ(Tips(tm, 1), (std::vector<std::wstring>{L"aaaa1111|Ann 2024-01-01 10:00:00 +0000|two",
                                                      L"bbbb2222|Bo 2024-01-02 10:00:00 +0000|five",
                                                      L"cccc3333|Cy 2024-01-03 10:00:00 +0000|added"}));
    EXPECT_TRUE(Tips(tm, 0).empty()) << "the first pane has no blame";

    // The first pane's blame of the same file: a changed block reads the pane's own side, whose text there is
    // not the blamed text, so the entry is kept but tells nothing.
    tm.Git().InitGitBlameWrapper(0, L"f.txt",
                                 {Entry(2, L"aaaa1111", L"Ann 2024-01-01 10:00:00 +0000", L"TWO", L"two")});
    EXPECT_TRUE(Tips(tm, 0).empty());

    // A refill replaces what was there; no path or a pane other than 0 and 1 changes nothing.
    tm.Git().InitGitBlameWrapper(1, L"", {});
    tm.Git().InitGitBlameWrapper(2, L"f.txt", {});
    EXPECT_EQ(Tips(tm, 1).size(), 3u);
    tm.Git().InitGitBlameWrapper(1, L"f.txt",
                                 {Entry(8, L"cccc3333", L"Cy 2024-01-03 10:00:00 +0000", L"new", L"added")});
    EXPECT_EQ(Tips(tm, 1), std::vector<std::wstring>{L"cccc3333|Cy 2024-01-03 10:00:00 +0000|added"});
}

// In a version session the tip tells the entry of the commit the pane shows, which the record names by its full
// hash while blame labels it by eight digits; another commit's entry on the same line, even the active one, is
// not it.
TEST_F(GitBlameData, AVersionSessionsTipTellsTheEntryOfThePanesCommit)
{
    CTextModes& tm = Compared();
    vdSessionDetails& d = *details_;
    d.Git().SetGitDiffMode(false);
    d.Git().SetGitVersionMode(true);
    d.Git().SetVCCommit(2, L"bbbb2222c0ffee00c0ffee00c0ffee00c0ffee00");
    tm.Git().InitGitBlameWrapper(1, L"f.txt",
                                 {Entry(2, L"aaaa1111", L"Ann 2024-01-01 10:00:00 +0000", L"TWO", L"shown now"),
                                  Entry(2, L"bbbb2222", L"Bo 2024-01-02 10:00:00 +0000", L"two", L"the pane's")});
    ASSERT_FALSE(Tips(tm, 1).empty());
    EXPECT_EQ(Tips(tm, 1)[0], L"bbbb2222|Bo 2024-01-02 10:00:00 +0000|the pane's");
    // A commit blame did not list for the line: the entry of the line's text as shown.
    d.Git().SetVCCommit(2, L"eeee5555c0ffee00c0ffee00c0ffee00c0ffee00");
    EXPECT_EQ(Tips(tm, 1)[0], L"aaaa1111|Ann 2024-01-01 10:00:00 +0000|shown now");
}

} // namespace
