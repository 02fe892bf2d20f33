// The plain-text report of compared files: its layouts, dates and names as a report writes them.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <cstdlib>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "ComparedFiles.h"
#include "support/DocumentFixtures.h"
#include "reports/OneSideReport.h"
#include "reports/ReportFile.h"
#include "reports/SideBySideReport.h"
#include "reports/TextReport.h"
#include "reports/TextReportLines.h"
#include "model/MainTextWrapper.h"

#include <sys/wait.h>

namespace vdtest {
namespace {

std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// A hunk in common terms: where each side starts and how many lines it has, then its context lines and its
// change groups (the left lines, then the right lines), so that either way of writing a change reads the same.
struct Hunk {
    int left = 0, leftCount = 0, right = 0, rightCount = 0;
    std::vector<std::string> items;
    bool operator==(const Hunk&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Hunk& h)
{
    out << "@@ " << h.left << "," << h.leftCount << " " << h.right << "," << h.rightCount << "\n";
    for (const std::string& i : h.items)
        out << i << "\n";
    return out;
}

// Hunks from lines of the form "@@ <l>L,nL <r>R,nR @@" and lines signed by leftSign / rightSign (the context
// lines after contextPrefix).
std::vector<Hunk> ParseHunks(const std::vector<std::string>& lines, const std::string& leftSign,
                             const std::string& rightSign, const std::string& contextPrefix)
{
    std::vector<Hunk> hunks;
    std::string lefts, rights;
    const auto closeGroup = [&] {
        if (!lefts.empty() || !rights.empty())
            hunks.back().items.push_back(lefts + "|" + rights);
        lefts.clear();
        rights.clear();
    };
    for (const std::string& line : lines) {
        if (line.rfind("@@ ", 0) == 0) {
            if (!hunks.empty())
                closeGroup();
            Hunk h;
            char a = 0, b = 0;
            std::sscanf(line.c_str(), "@@ %c%d,%d %c%d,%d @@", &a, &h.left, &h.leftCount, &b, &h.right, &h.rightCount);
            hunks.push_back(h);
        } else if (hunks.empty()) {
            continue;
        } else if (line.rfind(leftSign, 0) == 0) {
            lefts += line.substr(leftSign.size()) + ";";
        } else if (line.rfind(rightSign, 0) == 0) {
            rights += line.substr(rightSign.size()) + ";";
        } else {
            closeGroup();
            hunks.back().items.push_back(line.substr(std::min(line.size(), contextPrefix.size())));
        }
    }
    if (!hunks.empty())
        closeGroup();
    return hunks;
}

using TextReportFile = ComparedFiles;

// On random pairs whose changes lie far apart the hunks are those of the system's unified diff: the same
// context, the same changed lines, the same starts and counts (the first file's sign is "+", the second's "-").
TEST_F(TextReportFile, DifferencesInContextHunksEqualTheUnifiedDiffs)
{
    Config().SetOutputFormat(1);
    ASSERT_EQ(ChosenTextLayout(), TextReportLayout::InContext);
    std::mt19937 random(94);
    for (int pair = 0; pair < 12; ++pair) {
        SCOPED_TRACE("pair " + std::to_string(pair));
        std::string left, right;
        const int lines = 40 + static_cast<int>(random() % 160);
        int next = 5 + static_cast<int>(random() % 6);
        for (int i = 1; i <= lines; ++i) {
            if (i == next && i < lines - 5) {
                // Delete up to three lines and put up to three others in their place, never both none.
                const int gone = static_cast<int>(random() % 4), added = gone ? static_cast<int>(random() % 4) : 1 + static_cast<int>(random() % 3);
                for (int k = 0; k < gone && i <= lines; ++k, ++i)
                    left += "l" + std::to_string(i) + " " + std::to_string(random() % 1000) + "\n";
                for (int k = 0; k < added; ++k)
                    right += "r" + std::to_string(i) + "." + std::to_string(k) + "\n";
                next = i + 8 + static_cast<int>(random() % 20); // more than twice the context apart
                --i;
                continue;
            }
            const std::string same = "line " + std::to_string(i) + "\n";
            left += same;
            right += same;
        }
        ASSERT_TRUE(Compare({left, right}));
        const std::string report = Path("report.txt");
        std::wstring error;
        ASSERT_TRUE(SaveResToFile(*session_, wxString::FromUTF8(report), -1, 1, &error))
            << wxString(error).ToStdString();
        const std::string unified = Path("unified.txt");
        const std::string command = "diff -u '" + Path("first.txt") + "' '" + Path("second.txt") + "' > '" + unified + "'";
        ASSERT_EQ(WEXITSTATUS(std::system(command.c_str())), 1);
        const std::vector<std::string> ours = LinesOf(readBytes(report));
        ASSERT_GE(ours.size(), 3u);
        EXPECT_EQ(ours[0].rfind("+++ " + Path("first.txt") + " ", 0), 0u) << ours[0];
        EXPECT_EQ(ours[1].rfind("--- " + Path("second.txt") + " ", 0), 0u) << ours[1];
        EXPECT_EQ(ours[2], "-----------");
        // The body ends where the result information begins.
        std::vector<std::string> body;
        for (std::size_t i = 3; i < ours.size() && ours[i].rfind("Report type:", 0) != 0; ++i)
            body.push_back(ours[i]);
        const std::vector<Hunk> want = ParseHunks(LinesOf(readBytes(unified)), "-", "+", " ");
        ASSERT_FALSE(want.empty());
        EXPECT_EQ(ParseHunks(body, "+ ", "- ", ""), want);
    }
}

// A name is written as the windows show it: on its one line, a byte that is no UTF-8 escaped, not as the
// program's private character for it.
TEST_F(TextReportFile, ANameWithALineBreakOrAByteThatIsNoUtf8IsWrittenAsShownOnItsHeaderLine)
{
    ASSERT_TRUE(Compare({"a\n", "b\n"}, {"two\nlines.txt", "cr\rcaf\xE9.txt"}));
    const std::string report = Path("report.txt");
    std::wstring error;
    ASSERT_TRUE(SaveResToFile(*session_, wxString::FromUTF8(report), -1, 0, &error)) << wxString(error).ToStdString();
    int named = 0;
    for (const std::string& line : LinesOf(readBytes(report))) {
        EXPECT_EQ(line.find('\r'), std::string::npos) << line;
        if (line.rfind("[ 1 ] ", 0) == 0 || line.rfind("[ 2 ] ", 0) == 0) {
            ++named;
            EXPECT_TRUE(line.find("two\\nlines.txt") != std::string::npos ||
                        line.find("cr\\rcaf\\xE9.txt") != std::string::npos)
                << line;
        }
    }
    EXPECT_EQ(named, 2);
}

// PDFs are compared through text files of the session's own: a report names each PDF the user gave, with the
// PDF's own date, not the text file made from it, in its header and in the file lines of differences in context.
TEST_F(TextReportFile, AConvertedDocumentIsNamedAndDatedAsTheDocument)
{
    std::vector<std::string> pdfs;
    for (const auto& lines : {std::vector<std::string>{"alpha", "beta"}, std::vector<std::string>{"alpha", "BETA"}}) {
        const std::filesystem::path made = home_ / ("made" + std::to_string(pdfs.size()) + ".pdf");
        MakePdf(made, lines);
        pdfs.push_back(readBytes(made));
    }
    // 3 February 2001, noon UTC: a date no text file made today carries.
    const auto old = std::chrono::file_clock::from_sys(std::chrono::sys_seconds(std::chrono::seconds(981201600)));
    prepare_ = [&](vdSessionDetails& d) {
        for (int n = 1; n <= 2; ++n)
            std::filesystem::last_write_time(std::filesystem::path(d.GetFileName(n)), old);
    };
    ASSERT_TRUE(Compare(pdfs, {"one.pdf", "two.pdf"}));
    const vdSessionDetails& d = *session_->GetSessionDetails();
    ASSERT_EQ(d.GetNonTXTName(1), std::filesystem::path(Path("one.pdf")).wstring()) << "compared as a PDF";
    ASSERT_NE(d.GetFileName(1), d.GetNonTXTName(1)) << "through a text file of its own";
    const struct {
        int format;
        const char* signs[2]; // what starts the line of each input
    } layouts[] = {{0, {"[ 1 ] ", "[ 2 ] "}}, {1, {"+++ ", "--- "}}};
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.format);
        Config().SetOutputFormat(layout.format);
        const std::string report = Path("report.txt");
        std::wstring error;
        ASSERT_TRUE(SaveResToFile(*session_, wxString::FromUTF8(report), -1, 0, &error))
            << wxString(error).ToStdString();
        const std::vector<std::string> lines = LinesOf(readBytes(report));
        const char* const names[] = {"one.pdf", "two.pdf"};
        for (int i = 0; i < 2; ++i) {
            const auto named = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
                return line.rfind(layout.signs[i], 0) == 0;
            });
            ASSERT_NE(named, lines.end()) << readBytes(report);
            EXPECT_EQ(named->rfind(layout.signs[i] + Path(names[i]) + " ", 0), 0u) << *named;
            EXPECT_NE(named->find("2001"), std::string::npos) << *named;
        }
    }
}

// The body of one pane's file alone, without the header and footer lines around it.
class OneSideBody : public ComparedFiles {
protected:
    OneSideBody()
    {
        Config().SetDisableHeader(true);
        Config().SetDisableFooter(true);
    }
    std::string Body(unsigned show, int pane)
    {
        std::string bytes;
        vdReportFile memory(bytes);
        EXPECT_TRUE(OnlyForOneFrameResult(*session_, &memory, show, {1, pane}));
        return bytes;
    }
};

TEST_F(OneSideBody, LinesOfTheActiveFileCarryTheirStatesMarkerInRuns)
{
    struct Case {
        const char* name;
        std::string left, right;
        unsigned show;
        int pane;
        bool relation; // rows of each side's own lines; else aligned with fillers
        std::string body;
    };
    const Case cases[] = {
        {"changed line", "alpha\nbeta\ngamma", "alpha\nBETA\ngamma", 0, 1, true,
         "1\t  \talpha\n-------\n2\t* \tbeta\n-------\n3\t  \tgamma\n"},
        {"the other pane", "alpha\nbeta\ngamma", "alpha\nBETA\ngamma", 0, 2, true,
         "1\t  \talpha\n-------\n2\t* \tBETA\n-------\n3\t  \tgamma\n"},
        {"differences only: no runs", "alpha\nbeta\ngamma", "alpha\nBETA\ngamma", 1, 1, true, "2\t* \tbeta\n"},
        {"matching only", "alpha\nbeta\ngamma", "alpha\nBETA\ngamma", 2, 1, true, "1\t  \talpha\n3\t  \tgamma\n"},
        {"a line the right lacks", "a\nx\nb", "a\nb", 0, 1, false,
         "1\t  \ta\n-------\n2\t<!\tx\n-------\n3\t  \tb\n"},
        // The left file's filler row stands where the right file's line is, without a number.
        {"a line the left lacks", "a\nb", "a\nx\nb", 0, 1, false, "1\t  \ta\n-------\n \t!>\t\n-------\n2\t  \tb\n"},
        {"the same, as related lines", "a\nb", "a\nx\nb", 0, 1, true, "1\t  \ta\n2\t  \tb\n"},
        // A changed block of two lines against one: the second is a line the other file lacks.
        {"changed line opposite a filler", "a\nb1\nb2\nc", "a\nB\nc", 0, 1, false,
         "1\t  \ta\n-------\n2\t* \tb1\n3\t<!\tb2\n-------\n4\t  \tc\n"},
        {"and in the right file", "a\nB\nc", "a\nb1\nb2\nc", 0, 2, false,
         "1\t  \ta\n-------\n2\t* \tb1\n3\t!>\tb2\n-------\n4\t  \tc\n"},
        {"empty lines within are left out, the last stays", "a\n\nb\n", "a\n\nb\n", 0, 1, true,
         "1\t  \ta\n3\t  \tb\n4\t  \t\n"},
        {"a report ending in a difference", "a\nb", "a\nc", 0, 1, true, "1\t  \ta\n-------\n2\t* \tb\n-------\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        relation_ = c.relation;
        ASSERT_TRUE(Compare({c.left, c.right}));
        EXPECT_EQ(Body(c.show, c.pane), c.body);
    }
}

TEST_F(ComparedFiles, AOneSideReportHeadsWithItsFileAndFootsWithEveryFile)
{
    Config().SetOutputFormat(2);
    Config().SetPageHeader(L"H&f");
    Config().SetPageFooter(L"F&f");
    ASSERT_TRUE(Compare({"a\n", "b\n", "c\n"}));
    const std::string report = Path("report.txt");
    std::wstring error;
    ASSERT_TRUE(SaveResToFile(*session_, wxString::FromUTF8(report), 0, 0, &error, {1, 3}))
        << wxString(error).ToStdString();
    std::vector<std::string> named;
    for (const std::string& line : LinesOf(readBytes(report)))
        if (line[0] == 'H' || line[0] == 'F' || line.rfind("[ ", 0) == 0)
            named.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
    const std::vector<std::string> want = {"H",
                                           "[ 3 ] " + Path("third.txt"),
                                           "F",
                                           "[ 1 ] " + Path("first.txt"),
                                           "[ 2 ] " + Path("second.txt"),
                                           "[ 3 ] " + Path("third.txt")};
    EXPECT_EQ(named, want) << readBytes(report);
    EXPECT_NE(readBytes(report).find("1\t* \tc\n"), std::string::npos) << "the body is the third file's";
}

// A side-by-side row as the layout should write it: the number in four columns, the marker, the left text padded
// to the width, five spaces and the right text; three-way rows go on with the second marker and the third text.
std::string SbsRow(const std::string& number, const std::string& marker, const std::string& left,
                   const std::string& middle, std::size_t width = kSideBySideWidth, const std::string& marker23 = "",
                   const std::string& right = "")
{
    // Columns count characters, not bytes.
    const auto chars = [](const std::string& text) {
        return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
    };
    std::string row = number + std::string(4 - number.size(), ' ') + marker + left +
                      std::string(width - chars(left), ' ') + std::string(5, ' ') + middle;
    if (!marker23.empty())
        row += std::string(width - chars(middle), ' ') + marker23 + right;
    return row + "\n";
}

class SideBySideBody : public ComparedFiles {
protected:
    std::string Body(unsigned show, unsigned width = kSideBySideWidth)
    {
        std::string bytes;
        vdReportFile memory(bytes);
        EXPECT_TRUE(SaveResToFile_New(*session_, &memory, show, width, 1));
        return bytes;
    }
};

TEST_F(SideBySideBody, RowsPutTheFilesNextToEachOtherInColumnsOfTheirWidth)
{
    const std::string longLine(75, 'z');
    std::string wide;
    for (int i = 0; i < 75; ++i)
        wide += "\xC3\xA9";
    const std::string same = "\t  \t", changed = "\t* \t", right = "\t!>\t";
    struct Case {
        const char* name;
        std::vector<std::string> texts;
        unsigned show;
        bool relation;
        std::string body;
    };
    const Case cases[] = {
        {"matching and changed rows", {"alpha\nbeta", "alpha\nBETA"}, 0, true,
         SbsRow("1", same, "alpha", "alpha") + SbsRow("2", changed, "beta", "BETA")},
        {"a long line is cut at the width, after its tabs", {"\t" + longLine, "x"}, 0, true,
         SbsRow("1", changed, "  " + longLine.substr(0, 58), "x")},
        {"a line of two-byte characters is cut and padded by its characters", {wide + "\n\xC3\xA9\tb", "x\n\xC3\xA9\tb"},
         0, true, SbsRow("1", changed, wide.substr(0, 2 * kSideBySideWidth), "x") +
                      SbsRow("2", same, "\xC3\xA9 b", "\xC3\xA9 b")},
        // The filler opposite a line of the right file has no number.
        {"a line only on the right", {"a\nb", "a\nx\nb"}, 0, false,
         SbsRow("1", same, "a", "a") + SbsRow("", right, "", "x") + SbsRow("2", same, "b", "b")},
        {"differences only", {"a\nb", "a\nx\nb"}, 1, false, SbsRow("", right, "", "x")},
        {"matches only", {"a\nb", "a\nx\nb"}, 2, false, SbsRow("1", same, "a", "a") + SbsRow("2", same, "b", "b")},
        // Related lines: the left side waits while the right file's own line is written.
        {"a line only on the right, related", {"a\nb", "a\nx\nb"}, 0, true,
         SbsRow("1", same, "a", "a") + SbsRow("2", right, "", "x") + SbsRow("2", same, "b", "b")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        relation_ = c.relation;
        ASSERT_TRUE(Compare(c.texts));
        EXPECT_EQ(Body(c.show), c.body);
    }
}

TEST_F(SideBySideBody, ThreeWayRowsHoldThreeTextsAndTwoMarkers)
{
    ASSERT_TRUE(Compare({"one\ntwo", "one\nTWO", "ONE\nTWO"}));
    EXPECT_EQ(Body(0, kSideBySideWidth3),
              SbsRow("1", "\t  \t", "one", "one", kSideBySideWidth3, "\t* \t", "ONE") +
                  SbsRow("2", "\t* \t", "two", "TWO", kSideBySideWidth3, "\t  \t", "TWO"));
    // The report takes the three-way width of itself.
    Config().SetOutputFormat(0);
    const std::string report = Path("report.txt");
    std::wstring error;
    ASSERT_TRUE(SaveResToFile(*session_, wxString::FromUTF8(report), 0, 1, &error)) << wxString(error).ToStdString();
    EXPECT_EQ(readBytes(report).rfind(Body(0, kSideBySideWidth3), 0), 0u) << readBytes(report);

    // Aligned rows: a line only the third file has is pair 2-3's one-sided row, fillers facing it in pair 1-2.
    relation_ = false;
    ASSERT_TRUE(Compare({"a\nb", "a\nb", "a\nx\nb"}));
    EXPECT_EQ(Body(0, kSideBySideWidth3),
              SbsRow("1", "\t  \t", "a", "a", kSideBySideWidth3, "\t  \t", "a") +
                  SbsRow("", "\t!!\t", "", "", kSideBySideWidth3, "\t!>\t", "x") +
                  SbsRow("2", "\t  \t", "b", "b", kSideBySideWidth3, "\t  \t", "b"));
    // A line only the middle file has is a line against a filler in both pairs: right-only in the first, left-only
    // in the second.
    ASSERT_TRUE(Compare({"a\nb", "a\nx\nb", "a\nb"}));
    EXPECT_EQ(Body(0, kSideBySideWidth3),
              SbsRow("1", "\t  \t", "a", "a", kSideBySideWidth3, "\t  \t", "a") +
                  SbsRow("", "\t!>\t", "", "x", kSideBySideWidth3, "\t<!\t", "") +
                  SbsRow("2", "\t  \t", "b", "b", kSideBySideWidth3, "\t  \t", "b"));
}

// Three-way related lines: the middle pane is one file, so a line only the third file has makes the first pair
// wait with the middle (and a line only the first file has, the second pair), and each middle line is written in
// the row of its partners.
TEST_F(SideBySideBody, ThreeWayRelatedRowsKeepTheMiddleFileInOneRow)
{
    const std::size_t w = kSideBySideWidth3;
    const std::string same = "\t  \t", right = "\t!>\t", left = "\t<!\t";
    ASSERT_TRUE(Compare({"a\nb\n", "a\nb\n", "a\nx\nb\n"}));
    EXPECT_EQ(Body(0, w), SbsRow("1", same, "a", "a", w, same, "a") + SbsRow("2", "", "", "", w, right, "x") +
                              SbsRow("2", same, "b", "b", w, same, "b") + SbsRow("3", same, "", "", w, same, ""));
    ASSERT_TRUE(Compare({"a\nx\nb\n", "a\nb\n", "a\nb\n"}));
    // The waiting pair writes no marker, so its columns are blank up to the end of the row.
    EXPECT_EQ(Body(0, w), SbsRow("1", same, "a", "a", w, same, "a") + SbsRow("2", left, "x", std::string(w, ' '), w) +
                              SbsRow("3", same, "b", "b", w, same, "b") + SbsRow("4", same, "", "", w, same, ""));
}

// The same over many three-way results: each pane writes each of its file's lines once and in order, the middle
// pane's line is the same for both pairs, and a pair's matching row shows one text on both of its sides.
TEST_F(SideBySideBody, ThreeWayRelatedRowsShowEachFileOnceInOrder)
{
    std::vector<std::vector<std::string>> sets = {
        {"a\nb\n", "a\nb\n", "a\nx\nb\n"},       {"a\nb\n", "a\nc\n", "a\nx\nc\n"},
        {"a\nb\n", "a\nx\nb\n", "a\ny\nx\nb\n"}, {"a\nx\nb\n", "a\nb\n", "a\ny\nb\n"},
        {"a\nx\nb\n", "a\nb\n", "a\nb\n"},       {"a\nb\n", "a\nx\nb\n", "a\nb\n"},
    };
    // Three files drawn from one run of lines, each dropping, changing or adding lines of its own: their pair
    // tables carry the fillers that line the three panes up in different places.
    std::mt19937 random(94);
    for (int n = 0; n < 40; ++n) {
        std::vector<std::string> texts(3);
        for (std::string& text : texts)
            for (int line = 0; line < 12; ++line) {
                const unsigned roll = random() % 6;
                if (roll == 0)
                    continue;
                if (roll == 1)
                    text += "n" + std::to_string(random() % 10) + "\n";
                text += (roll == 2 ? "c" : "l") + std::to_string(line) + "\n";
            }
        sets.push_back(texts);
    }
    for (const std::vector<std::string>& texts : sets) {
        SCOPED_TRACE(texts[0] + "|" + texts[1] + "|" + texts[2]);
        ASSERT_TRUE(Compare(texts));
        CMainTextWrapper& mtw = *session_->GetTextMode()->GetMTW();
        const auto real = [&mtw](int table, const stSideBySideLine& l) {
            // Fillers have no real line (theirs are negative).
            return l.index > 0 && !l.held
                       ? std::max(0, mtw.GetRealLineNum(static_cast<unsigned char>(table), l.index, false, false))
                       : 0;
        };
        std::vector<int> shown[4];
        bool together = true, matching = true;
        WalkSideBySideRows(*session_->Details(), mtw, [&](const stSideBySideRow& r) {
            for (int t = 0; t < 4; ++t)
                if (real(t, r.line[t]) > 0)
                    shown[t].push_back(real(t, r.line[t]));
            together = together && real(1, r.line[1]) == real(2, r.line[2]);
            for (int pair = 0; pair < 2; ++pair) {
                const int t = 2 * pair;
                if ((pair ? r.kind23 : r.kind12) == 0 && real(t, r.line[t]) > 0 && real(t + 1, r.line[t + 1]) > 0) {
                    std::string a, b;
                    TextReportLineUtf8(mtw, static_cast<unsigned char>(t), r.line[t].index, 4, a);
                    TextReportLineUtf8(mtw, static_cast<unsigned char>(t + 1), r.line[t + 1].index, 4, b);
                    matching = matching && a == b;
                }
            }
            return true;
        });
        EXPECT_TRUE(together) << "a middle line stands in two rows";
        EXPECT_TRUE(matching) << "a matching row of two texts";
        for (int t = 0; t < 4; ++t) {
            const std::string& text = texts[static_cast<std::size_t>((t + 1) / 2)];
            std::vector<int> want(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
            std::iota(want.begin(), want.end(), 1);
            EXPECT_EQ(shown[t], want) << "table " << t;
        }
    }
}

} // namespace
// A line reaches every layout as UTF-8 just as the wide text read from the file would be written: tab stops
// counted in characters, bytes that are no UTF-8 as U+FFFD, a NUL kept, the terminator left off.
TEST_F(ComparedFiles, ALineIsWrittenAsItsWideTextWouldBe)
{
    const std::vector<std::string> lines = {"plain", "\tlead", "\xC3\xA9\tafter a two-byte character",
                                            "\xE2\x82\xAC\xE2\x82\xAC\ttwo tabs\tin", "bad \xFF\xFE bytes\tand a tab",
                                            std::string("nul \0 inside", 12), "cut \xE2\x82", "crlf ending\r"};
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    ASSERT_TRUE(Compare({text, text}));
    CMainTextWrapper& mtw = *session_->GetTextMode()->GetMTW();
    const int rows = static_cast<int>(mtw.GetVirtCount(0));
    ASSERT_GE(rows, static_cast<int>(lines.size()));
    for (const int tabs : {0, 2, 4, 8}) {
        for (int row = 1; row <= rows; ++row) {
            const wxString line = TextReportLineText(mtw, 0, row, tabs);
            const wxScopedCharBuffer wide = line.utf8_str();
            std::string utf8 = "left over";
            TextReportLineUtf8(mtw, 0, row, tabs, utf8);
            EXPECT_EQ(utf8, std::string(wide.data(), wide.length())) << "tab length " << tabs << ", line " << row;
        }
    }
    std::string expanded;
    TextReportLineUtf8(mtw, 0, 3, 4, expanded);
    EXPECT_EQ(expanded, "\xC3\xA9   after a two-byte character");
}

} // namespace vdtest

