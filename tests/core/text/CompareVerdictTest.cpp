// The verdict of a compare where a side has no lines or ignored lines face nothing: the blocks, the sameness,
// the rows the panes show, the summary and the report all agree on what differs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/compare/CompareMode.h"
#include "model/MainTextWrapper.h"
#include "session/DiffInfo.h"
#include "support/TableRows.h"
#include "text/TextModes.h"
#include "HeadlessCompareSession.h"

namespace {

class CompareVerdict : public CompareJob {
protected:
    HeadlessSession& Compared(const std::vector<std::string>& texts, bool ignoreBlankLines = false,
                              bool relationLines = false, bool report = false)
    {
        HeadlessSession& s = Session(texts.size() == 3 ? VD_MODE_TEXT_3WAY : VD_MODE_TEXT);
        vdSessionDetails& d = *s.GetSessionDetails();
        d.m_stTMSIgnoreOptions.m_bIgnoreBlankLines = ignoreBlankLines;
        d.m_bRelationLinesMode = relationLines;
        for (std::size_t n = 0; n < texts.size(); ++n)
            d.SetFileName(static_cast<int>(n + 1), File(("in" + std::to_string(n + 1) + ".txt").c_str(), texts[n]));
        if (report) {
            d.m_iOutput = 1;
            d.m_sOutputFile = (home_ / "report.txt").wstring();
        }
        EXPECT_EQ(Run(s, report ? kNoUserInterface : 0), VD_COMPARE_DONE);
        return s;
    }
    // The lines between the header's ruler and the footer's.
    std::string ReportBody()
    {
        const std::string ruler = std::string(120, '-') + "\n";
        const std::string report = vdtest::readBytes(home_ / "report.txt");
        const std::size_t first = report.find(ruler);
        const std::size_t second = first == std::string::npos ? first : report.find(ruler, first + ruler.size());
        if (second == std::string::npos)
            return "(no body in: " + report + ")";
        return report.substr(first + ruler.size(), second - first - ruler.size());
    }
};

// The report type line of a session that shows all lines, which starts every summary here.
const std::string kAllLines = "Report type:All (Matching and Differences)\n";

std::string Summary(const HeadlessSession& s) { return wxString(GetDiffInfoString(s, false)).utf8_string(); }

TEST_F(CompareVerdict, AnEmptyFileDiffersFromOneWithLines)
{
    struct Case {
        const char* name;
        std::vector<std::string> texts;
        int blocks;
        std::string summary;
    };
    const Case cases[] = {
        {"empty, one line", {"", "x\n"}, 1, kAllLines + "\nSummary:\n0 Line(s) match   1 Block(s) diff   0 : 2 Line(s) diff\n\n"},
        {"one line, empty", {"x\n", ""}, 1, kAllLines + "\nSummary:\n0 Line(s) match   1 Block(s) diff   2 : 0 Line(s) diff\n\n"},
        {"empty, no final terminator", {"", "one"}, 1,
         kAllLines + "\nSummary:\n0 Line(s) match   1 Block(s) diff   0 : 1 Line(s) diff\n\n"},
        {"no final terminator, empty", {"one", ""}, 1,
         kAllLines + "\nSummary:\n0 Line(s) match   1 Block(s) diff   1 : 0 Line(s) diff\n\n"},
        {"empty first of three", {"", "x\n", "x\n"}, 1,
         kAllLines + "\nSummary for 1 <--> 2:\n0 Line(s) match   1 Block(s) diff   0 : 2 Line(s) diff\n\n"
         "Summary for 2 <--> 3:\nThe files are identical\n2 Line(s) match   0 Block(s) diff   0 : 0 Line(s) diff\n\n"},
        {"empty middle of three", {"x\n", "", "one"}, 2,
         kAllLines + "\nSummary for 1 <--> 2:\n0 Line(s) match   1 Block(s) diff   2 : 0 Line(s) diff\n\n"
         "Summary for 2 <--> 3:\n0 Line(s) match   1 Block(s) diff   0 : 1 Line(s) diff\n\n"},
        {"empty last of three", {"one", "one", ""}, 1,
         kAllLines + "\nSummary for 1 <--> 2:\nThe files are identical\n1 Line(s) match   0 Block(s) diff   0 : 0 Line(s) diff\n\n"
         "Summary for 2 <--> 3:\n0 Line(s) match   1 Block(s) diff   1 : 0 Line(s) diff\n\n"},
    };
    for (const Case& c : cases) {
        HeadlessSession& s = Compared(c.texts);
        EXPECT_FALSE(s.Details()->m_bSame) << c.name;
        EXPECT_EQ(s.Details()->m_nNumBlocks, c.blocks) << c.name;
        EXPECT_EQ(Summary(s), c.summary) << c.name;
        // The panes of each pair show as many rows: the empty side's are placeholders opposite the lines.
        CMainTextWrapper& rows = *s.GetTextModes()->GetMTW();
        EXPECT_EQ(rows.GetVirtCount(0), rows.GetVirtCount(1)) << c.name;
        if (c.texts.size() == 3) {
            EXPECT_EQ(rows.GetVirtCount(2), rows.GetVirtCount(3)) << c.name;
        }
    }
    HeadlessSession& both = Compared({"", ""});
    EXPECT_TRUE(both.Details()->m_bSame);
    EXPECT_EQ(Summary(both), kAllLines + "\nSummary:\nThe files are identical\n0 Line(s) match   0 Block(s) diff   0 : 0 Line(s) diff\n\n");
}

// Too large for memory, the tables go to disk: an empty side still faces every line with a placeholder.
TEST_F(CompareVerdict, AnEmptyFileAgainstALargeOneGivesTheRowsOfTheInMemoryCompare)
{
    std::string lines;
    for (int i = 1; i <= 1300; ++i)
        lines += "line " + std::to_string(i) + "\n";
    for (bool emptyFirst : {true, false}) {
        const std::wstring empty = File("empty.txt", ""), full = File("full.txt", lines);
        std::string rows[2];
        for (int large = 0; large < 2; ++large) {
            HeadlessSession& s = Session(VD_MODE_TEXT);
            vdSessionDetails& d = *s.GetSessionDetails();
            d.SetFileName(1, emptyFirst ? empty : full);
            d.SetFileName(2, emptyFirst ? full : empty);
            s.m_ui64DecisionMemory = large ? 20000 : 0;
            ASSERT_EQ(Run(s), VD_COMPARE_DONE) << wxString(s.m_sCompareError);
            ASSERT_EQ(s.GetTextModes()->GetMTW()->IsLargeFile(), large == 1) << emptyFirst;
            EXPECT_FALSE(d.m_bSame) << emptyFirst << large;
            EXPECT_EQ(d.m_nNumBlocks, 1) << emptyFirst << large;
            rows[large] = vdtest::TableRows(*s.GetTextModes()->GetMTW(), {0, 1});
        }
        EXPECT_EQ(rows[1], rows[0]) << "empty first: " << emptyFirst;
        for (const char* table : {"table 0: 1301 rows", "table 1: 1301 rows"})
            EXPECT_NE(rows[0].find(table), std::string::npos) << "a row per line on each side: " << table;
    }
}

// A blank line the options ignore stands opposite nothing: the compare keeps it as an alignment block, which
// is no difference, and the report lists it once among every line of both files.
TEST_F(CompareVerdict, IgnoredLinesFacingNothingAreNoDifference)
{
    struct Case {
        const char* name;
        std::string a, b;
        bool relationLines;
        std::string body;
        std::string summary;
    };
    const std::string same6 = kAllLines + "\nSummary:\nThe files are identical\n6 Line(s) match   0 Block(s) diff   0 : 0 Line(s) diff\n\n";
    const std::string same5 = kAllLines + "\nSummary:\nThe files are identical\n5 Line(s) match   0 Block(s) diff   0 : 0 Line(s) diff\n\n";
    const std::string left = "1\t  \tone\n2\t  \ttwo\n3\t  \t\n4\t  \tthree\n5\t  \tfour\n6\t  \t\n";
    const std::string right = "1\t  \tone\n2\t  \ttwo\n\t  \t\n3\t  \tthree\n4\t  \tfour\n5\t  \t\n";
    const Case cases[] = {
        {"on the left, rows aligned", "one\ntwo\n\nthree\nfour\n", "one\ntwo\nthree\nfour\n", false, left, same6},
        {"on the left, relation lines", "one\ntwo\n\nthree\nfour\n", "one\ntwo\nthree\nfour\n", true, left, same6},
        {"on the right, rows aligned", "one\ntwo\nthree\nfour\n", "one\ntwo\n\nthree\nfour\n", false, right, same5},
        {"on the right, relation lines", "one\ntwo\nthree\nfour\n", "one\ntwo\n\nthree\nfour\n", true, right, same5},
        {"at the end on the right, relation lines", "a\nb\n", "a\nb\n\n\n", true,
         "1\t  \ta\n2\t  \tb\n\t  \t\n\t  \t\n3\t  \t\n",
         kAllLines + "\nSummary:\nThe files are identical\n3 Line(s) match   0 Block(s) diff   0 : 0 Line(s) diff\n\n"},
    };
    for (const Case& c : cases) {
        HeadlessSession& s = Compared({c.a, c.b}, true, c.relationLines);
        EXPECT_TRUE(s.Details()->m_bSame) << c.name;
        EXPECT_EQ(s.Details()->m_nNumBlocks, 0) << c.name;
        EXPECT_EQ(Summary(s), c.summary) << c.name;
        Compared({c.a, c.b}, true, c.relationLines, true);
        EXPECT_EQ(ReportBody(), c.body) << c.name;
    }
    // Three-way, the middle file without the blank line the outer ones have: each pair lists it once.
    const std::string blank = "one\ntwo\n\nthree\nfour\n", none = "one\ntwo\nthree\nfour\n";
    const char* const lines[] = {"one", "two", "", "three", "four", ""};
    std::string body;
    for (int n = 0; n < 6; ++n)
        body += std::to_string(n + 1) + "\t[ 1 - 2 ]\t  \t" + lines[n] + "\n\n \t[ 2 - 3 ]\t  \t" + lines[n] + "\n\n";
    for (bool relationLines : {false, true}) {
        HeadlessSession& s = Compared({blank, none, blank}, true, relationLines);
        EXPECT_TRUE(s.Details()->m_bSame) << relationLines;
        EXPECT_EQ(Summary(s), kAllLines + "\nSummary for 1 <--> 2:\nThe files are identical\n6 Line(s) match   0 Block(s) diff   0 : 0 "
                              "Line(s) diff\n\nSummary for 2 <--> 3:\nThe files are identical\n6 Line(s) match   0 "
                              "Block(s) diff   0 : 0 Line(s) diff\n\n")
            << relationLines;
        Compared({blank, none, blank}, true, relationLines, true);
        EXPECT_EQ(ReportBody(), body) << relationLines;
    }
}

// An empty file beside one of blank lines alone, with blank lines ignored, leaves no block: the session finds the
// pair the same as the compare does, or it offers to merge what no block holds.
TEST_F(CompareVerdict, BlankLinesAloneBesideAnEmptyFileAreTheSameWhenIgnored)
{
    struct Case {
        const char* name;
        std::vector<std::string> texts;
        bool relationLines;
    };
    const Case cases[] = {
        {"blank lines, empty", {"\n\n", ""}, false},
        {"empty, blank lines, relation lines", {"", "\n"}, true},
        {"three files, the middle empty", {"\n", "", "\n\n\n"}, false},
        {"three files, the middle empty, relation lines", {"\n", "", "\n\n\n"}, true},
    };
    for (const Case& c : cases) {
        HeadlessSession& s = Compared(c.texts, true, c.relationLines);
        EXPECT_TRUE(s.Details()->m_bSame) << c.name;
        EXPECT_TRUE(s.GetTextModes()->m_bSame12) << c.name;
        if (c.texts.size() == 3) {
            EXPECT_TRUE(s.GetTextModes()->m_bSame23) << c.name;
        }
    }
    // Kept by the option alone: without it the blank lines differ from the empty file.
    EXPECT_FALSE(Compared({"\n", ""}, false, true).GetTextModes()->m_bSame12);
}

// Files only loaded (the compare is left for later) have no verdict yet: the session must not call them the same,
// which would also keep it from taking every block once they are compared, nor keep the verdict of the compare
// before.
TEST_F(CompareVerdict, FilesOnlyLoadedAreNeitherSameNorDifferent)
{
    const std::vector<std::vector<std::string>> cases = {
        {"a\n", "b\n"}, {"", "b\n"}, {"a\n", "a\n"}, {"a\n", "b\n", "c\n"}, {"", "\n", ""}};
    for (const auto& texts : cases) {
        const std::string name = testing::PrintToString(texts);
        HeadlessSession& s = Compared(texts);
        vdSessionDetails& d = *s.GetSessionDetails();
        for (std::size_t n = 0; n < texts.size(); ++n)
            d.SetFileName(static_cast<int>(n + 1), File(("next" + std::to_string(n + 1) + ".txt").c_str(), texts[n]));
        stCompareParams loadOnly;
        loadOnly.bNoCompareOnLoad = 1;
        s.in_progress = true;
        ASSERT_EQ(Run(s, loadOnly), VD_COMPARE_DONE) << name;
        const CTextModes& tm = *s.GetTextModes();
        EXPECT_FALSE(tm.m_bSame12) << name;
        if (texts.size() == 3) {
            EXPECT_FALSE(tm.m_bSame23) << name;
        }
        EXPECT_FALSE(d.m_bSame) << name;
        EXPECT_EQ(tm.GetStatusBarSet(), texts.size() == 3 ? 16 | 32 : 16) << name;
    }
}

// A file that could not be opened, then loaded with the compare left for later, is no longer said to be unreadable.
TEST_F(CompareVerdict, FilesOnlyLoadedAfterAFailedOpenAreNotUnreadable)
{
    HeadlessSession& s = Session(VD_MODE_TEXT);
    vdSessionDetails& d = *s.GetSessionDetails();
    d.SetFileName(1, (home_ / "missing.txt").wstring());
    d.SetFileName(2, File("b.txt", "b\n"));
    Run(s, 0);
    CTextModes& tm = *s.GetTextModes();
    tm.ForgetShownOutcome(1); // as the session frame does once a compare failed
    ASSERT_EQ(tm.GetStatusBarSet() & 1, 1);
    d.SetFileName(1, File("a.txt", "a\n"));
    stCompareParams loadOnly;
    loadOnly.bNoCompareOnLoad = 1;
    s.in_progress = true;
    ASSERT_EQ(Run(s, loadOnly), VD_COMPARE_DONE);
    EXPECT_EQ(tm.GetStatusBarSet(), 16);
}

} // namespace
