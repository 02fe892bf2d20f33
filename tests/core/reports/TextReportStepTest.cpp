// The classic and in-context text reports read back into the compared files: every line of each file is written
// once and in order, a matching row stands for two equal lines, and the hunks turn the first file into the second.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ComparedFiles.h"
#include "SweptTexts.h"
#include "reports/DiffInContextReport.h"
#include "reports/ReportFile.h"
#include "reports/TextReportLines.h"

namespace vdtest {
namespace {

// Whether the classic rows of one pair stand for both files' lines, each written once and in order, a matching
// row for two equal lines: empty when they do, else what went wrong. `label` picks the pair's rows from a
// three-way body ("[ 1 - 2 ]" or "[ 2 - 3 ]"); empty for a two-way body. With blank lines ignored, an empty
// matching row may also be one side's line alone, so every reading the rows allow so far is followed.
std::string ReadClassic(const std::vector<std::string>& lefts, const std::vector<std::string>& rights,
                        const std::string& body, const std::string& label = "", bool blanks = false)
{
    using Read = std::pair<std::size_t, std::size_t>; // the lines of each file read so far
    std::set<Read> readings{{0, 0}};
    const std::size_t markerCell = label.empty() ? 1 : 2;
    bool ours = label.empty();
    bool rightOfPair = false; // a changed pair is two rows, the left line first
    for (const std::string& row : Split(body, '\n')) {
        const std::vector<std::string> cells = Split(row, '\t');
        if (cells.size() <= markerCell + 1)
            continue; // the run separators, the blank lines around pair 2-3 rows and the end
        if (!label.empty() && cells[1] != std::string(9, ' '))
            ours = cells[1] == label; // a changed pair's second row has no label of its own
        if (!ours)
            continue;
        const std::string& marker = cells[markerCell];
        std::size_t at = markerCell + 1;
        for (std::size_t i = 0; i <= markerCell; ++i)
            at += cells[i].size();
        const std::string text = row.substr(at);
        const bool lone = marker == "  " && blanks && text.empty();
        const bool leftOnly = marker == "<!" || (marker == "* " && !rightOfPair) || lone;
        const bool rightOnly = marker == "!>" || (marker == "* " && rightOfPair) || lone;
        std::set<Read> next;
        for (const auto& [l, r] : readings) {
            const bool left = l < lefts.size() && lefts[l] == text, right = r < rights.size() && rights[r] == text;
            if (marker == "  " && left && right)
                next.insert({l + 1, r + 1});
            if (leftOnly && left)
                next.insert({l + 1, r});
            if (rightOnly && right)
                next.insert({l, r + 1});
            if (marker == "!!") // fillers on both sides: no line of either file
                next.insert({l, r});
        }
        if (marker == "* ")
            rightOfPair = !rightOfPair;
        if (next.empty())
            return "the row \"" + row + "\" is no next line";
        readings = std::move(next);
    }
    if (readings.count({lefts.size(), rights.size()}) == 0)
        return "lines are missing";
    return {};
}

// Applies the in-context hunks to the first file as a patch is applied: the lines between hunks are kept, a
// context line and a "+ " line must be the first file's next line, and only the context and "- " lines are
// kept. Each mismatch is named in `problems`.
std::vector<std::string> ApplyInContext(const std::vector<std::string>& lefts, const std::string& report,
                                        std::vector<std::string>& problems)
{
    std::vector<std::string> out;
    std::size_t next = 0; // the first file's next line, 0-based
    bool inHunks = false;
    const auto take = [&](const std::string& text, bool keep) {
        if (next >= lefts.size() || lefts[next] != text)
            problems.push_back("line " + std::to_string(next + 1) + " is not \"" + text + "\"");
        ++next;
        if (keep)
            out.push_back(text);
    };
    const std::vector<std::string> lines = Split(report, '\n');
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (!inHunks) {
            inHunks = line == "-----------";
            continue;
        }
        int start = 0, count = 0;
        if (std::sscanf(line.c_str(), "@@ +%d,%d", &start, &count) == 2) {
            for (; next + 1 < static_cast<std::size_t>(start) && next < lefts.size(); ++next)
                out.push_back(lefts[next]);
        } else if (line.rfind("@@ ", 0) == 0) {
            continue; // a hunk without lines of the first file starts where the last one ended
        } else if (line.empty() && (i + 1 == lines.size() || lines[i + 1].rfind("@@ ", 0) == 0)) {
            continue; // the blank line before a hunk, or the report's end; else an empty context line
        } else if (line.rfind("+ ", 0) == 0) {
            take(line.substr(2), false);
        } else if (line.rfind("- ", 0) == 0) {
            out.push_back(line.substr(2));
        } else {
            take(line, true);
        }
    }
    for (; next < lefts.size(); ++next)
        out.push_back(lefts[next]);
    return out;
}

using TextReportSteps = ComparedFiles;

// Files whose related lines hold one side while the other goes on: a missing or different line terminator keeps
// a line from matching its twin, so lines repeat on both sides around the lone ones. Three files are read back
// from the classic body, pair by pair.
TEST_F(TextReportSteps, BothFilesReadBackFromTheClassicAndInContextBodies)
{
    struct Case {
        const char* name;
        std::vector<std::string> files;
    };
    const Case cases[] = {
        {"lines left over on the right after a held row", {"same\r\nsame\n", "same\nsame\nsame"}},
        {"a lone left line before a matching one", {"line 1 tail\r\nsame\r\nsame\nsame\r\n", "same\r\nsame\r\nsame"}},
        {"a lone right line before a matching one", {"same\r\nsame\r\nsame", "line 1 tail\r\nsame\r\nsame\nsame\r\n"}},
        {"changes at both ends", {"a\nb\nc\nd\n", "x\nb\nc\nd\ny\nz"}},
        {"empty lines around a change", {"a\n\nb\n\nc\n\n\nd\n", "a\n\nb\n\nX\n\n\nd\n"}},
        // Pair 2-3 deletes lines of the second file opposite the third file's fillers.
        {"three files",
         {"x\nsame\na\nc\n  \r\nc\nc\n  \n", "c\n  \na\n\r\na\nx\nsame\n", "same\r\nc\n  \nc\nc\nsame\n"}},
    };
    // Line terminators count, as with the command line's -rio.
    prepare_ = [](vdSessionDetails& d) { d.m_stTMSIgnoreOptions = stTMSIgnoreOptions{}; };
    for (const Case& c : cases)
        for (const bool relation : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (relation ? ", related lines" : ", aligned"));
            relation_ = relation;
            ASSERT_TRUE(Compare(c.files));
            std::vector<std::vector<std::string>> lines;
            for (const std::string& text : c.files)
                lines.push_back(ShownLines(text));

            std::string classic;
            vdReportFile classicFile(classic);
            SaveResToFile_Old(*session_, &classicFile, 0, nullptr, nullptr);
            if (lines.size() == 3) {
                EXPECT_EQ(ReadClassic(lines[0], lines[1], classic, "[ 1 - 2 ]"), "") << classic;
                EXPECT_EQ(ReadClassic(lines[1], lines[2], classic, "[ 2 - 3 ]"), "") << classic;
                continue;
            }
            EXPECT_EQ(ReadClassic(lines[0], lines[1], classic), "") << classic;

            std::string inContext;
            vdReportFile inContextFile(inContext);
            ASSERT_TRUE(DifferencesInContext(*session_, &inContextFile, 0));
            std::vector<std::string> problems;
            EXPECT_EQ(ApplyInContext(lines[0], inContext, problems), lines[1]) << inContext;
            EXPECT_TRUE(problems.empty()) << problems.front() << " in\n" << inContext;
        }
}

// Blank lines ignored beside a change: the related-lines rows keep each side's lines in the places the blocks
// give them, so the classic report writes every line once, as the aligned rows do; where one side's related lines
// hold a filler facing a line to keep pair 1-2 in step with pair 2-3, the lines after it are still written, each
// once, in both pairs.
TEST_F(TextReportSteps, IgnoredBlankLinesBesideAChangeKeepTheLinesAfterThem)
{
    prepare_ = [](vdSessionDetails& d) {
        d.m_stTMSIgnoreOptions = stTMSIgnoreOptions{};
        d.m_stTMSIgnoreOptions.m_bIgnoreBlankLines = 1;
    };
    struct Case {
        const char* name;
        std::vector<std::string> files;
        std::string body; // of two files: the whole report, the same in both modes
    };
    const std::string sixSame = "same\nsame\nsame\nsame\nsame\nsame\n";
    const Case cases[] = {
        {"a filler facing an ignored line",
         {"\r\n\r\nsame\r\nsame\r\nline 31 tail\r\n", "\r\nsame\r\n  \r\n"},
         "1\t  \t\n2\t  \t\n3\t  \tsame\n=======\n4\t<!\tsame\n5\t* \tline 31 tail\n \t* \t  \n=======\n6\t  \t\n"},
        {"a left line between an ignored one and a change",
         {"line 52 \n\nline 49 \nline 45 \nline 27 tail", "line 52 \nline 49 \n"},
         "1\t  \tline 52 \n2\t  \t\n3\t  \tline 49 \n=======\n4\t<!\tline 45 \n5\t<!\tline 27 tail\n \t!>\t\n"},
        {"an added line after ignored ones on the right",
         {sixSame + "same\r\n", sixSame + "\nline 55 \n\r\nsame\nsame\r\n"},
         "1\t  \tsame\n2\t  \tsame\n3\t  \tsame\n4\t  \tsame\n5\t  \tsame\n6\t  \tsame\n\t  \t\n=======\n"
         " \t!>\tline 55 \n=======\n\t  \t\n=======\n \t!>\tsame\n=======\n7\t  \tsame\n8\t  \t\n"},
        {"pair 1-2 past the second file's lone blank line",
         {"x\r\nc\nsame\n", "x\n\nc\nsame\n", "  \n  \nsame\nc\n"},
         ""},
        {"pair 2-3 past a filler facing a held line",
         {"a\na\nsame\na\nsame\r\nb\n\na\n", "  \nx\n\r\n", "a\n\nc\n  \n\nx\nsame\nsame\n"},
         ""},
    };
    for (const Case& c : cases)
        for (const bool relation : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (relation ? ", related lines" : ", aligned"));
            relation_ = relation;
            ASSERT_TRUE(Compare(c.files));
            std::string body;
            vdReportFile file(body);
            SaveResToFile_Old(*session_, &file, 0, nullptr, nullptr);
            std::vector<std::vector<std::string>> lines;
            for (const std::string& text : c.files)
                lines.push_back(ShownLines(text));
            if (c.files.size() == 2) {
                EXPECT_EQ(ReadClassic(lines[0], lines[1], body, "", true), "") << body;
                EXPECT_EQ(body, c.body);
            } else {
                EXPECT_EQ(ReadClassic(lines[0], lines[1], body, "[ 1 - 2 ]", true), "") << body;
                EXPECT_EQ(ReadClassic(lines[1], lines[2], body, "[ 2 - 3 ]", true), "") << body;
            }
        }
}

// The rows of one pair's section of an in-context body: all of a two-way body, or a three-way body's lines
// between the pair's captions.
std::vector<std::string> PairSection(const std::string& report, int pair, bool threeWay)
{
    std::vector<std::string> lines = Split(report, '\n');
    lines.pop_back(); // after the last line break
    const auto rule = std::find(lines.begin(), lines.end(), "-----------");
    if (rule == lines.end())
        return {};
    const std::string open = pair == 1 ? "++++++ [ 1 ] - [ 2 ] ++++++" : "++++++ [ 2 ] - [ 3 ] ++++++";
    const std::string close = pair == 1 ? "------ [ 1 ] - [ 2 ] ------" : "------ [ 2 ] - [ 3 ] ------";
    auto from = threeWay ? std::find(rule, lines.end(), open) : rule;
    const auto to = threeWay ? std::find(from, lines.end(), close) : lines.end();
    return from == lines.end() ? std::vector<std::string>{} : std::vector<std::string>(from + 1, to);
}

// Reads one pair's hunks against its two files as a patch tool would: each hunk's header gives where its lines
// start in each file and how many it has, its context and signed lines are those lines, the lines between hunks
// and after the last are equal in both files, and a hunk holds a difference. Empty when all holds, else what
// did not.
std::string ReadHunks(const std::vector<std::string>& section, const std::string& leftSign,
                      const std::string& rightSign, const std::vector<std::string>& lefts,
                      const std::vector<std::string>& rights)
{
    struct Hunk {
        int start[2] = {0, 0}, count[2] = {0, 0};
        std::vector<std::string> lines[2];
        int signedLines = 0;
        std::string header;
    };
    std::vector<Hunk> hunks;
    for (const std::string& line : section) {
        if (line.rfind("@@ ", 0) == 0) {
            Hunk h;
            h.header = line;
            const std::vector<std::string> parts = Split(line, ' '); // "@@", "+L,n" or "+--", "-R,n", "@@"
            for (std::size_t side = 0; side < 2 && parts.size() == 4; ++side)
                std::sscanf(parts[side + 1].c_str() + 1, "%d,%d", &h.start[side], &h.count[side]);
            hunks.push_back(h);
        } else if (hunks.empty()) {
            return "\"" + line + "\" before the first hunk";
        } else if (line.rfind(leftSign, 0) == 0 || line.rfind(rightSign, 0) == 0) {
            const int side = line.rfind(leftSign, 0) == 0 ? 0 : 1;
            hunks.back().lines[side].push_back(line.substr(2));
            ++hunks.back().signedLines;
        } else {
            hunks.back().lines[0].push_back(line);
            hunks.back().lines[1].push_back(line);
        }
    }
    const std::vector<std::string>* files[2] = {&lefts, &rights};
    std::size_t at[2] = {0, 0}; // each file's lines read so far
    const auto slice = [&](int side, std::size_t from, std::size_t n) {
        const std::vector<std::string>& f = *files[side];
        from = std::min(from, f.size());
        return std::vector<std::string>(f.begin() + static_cast<long>(from),
                                        f.begin() + static_cast<long>(std::min(f.size(), from + n)));
    };
    for (const Hunk& h : hunks) {
        if (h.signedLines == 0)
            return h.header + " shows no difference";
        std::size_t start[2];
        for (int side = 0; side < 2; ++side) {
            if (static_cast<std::size_t>(h.count[side]) != h.lines[side].size())
                return h.header + " counts " + std::to_string(h.count[side]) + (side ? " right" : " left") +
                       " lines, writes " + std::to_string(h.lines[side].size());
            start[side] = h.count[side] ? static_cast<std::size_t>(h.start[side] - 1) : 0;
        }
        // A side without lines starts as far after the last hunk as the other side does.
        for (int side = 0; side < 2; ++side)
            if (!h.count[side])
                start[side] = h.count[1 - side] ? at[side] + (start[1 - side] - at[1 - side]) : at[side];
        if (start[0] < at[0] || start[1] < at[1] || start[0] - at[0] != start[1] - at[1] ||
            slice(0, at[0], start[0] - at[0]) != slice(1, at[1], start[1] - at[1]))
            return "the lines before " + h.header + " differ";
        for (int side = 0; side < 2; ++side) {
            if (slice(side, start[side], h.lines[side].size()) != h.lines[side])
                return h.header + " is not the lines of the" + (side ? " right" : " left") + " file";
            at[side] = start[side] + h.lines[side].size();
        }
    }
    if (slice(0, at[0], lefts.size()) != slice(1, at[1], rights.size()))
        return "the lines after the last hunk differ";
    return {};
}

// A line the ignored blank lines leave standing alone is one side's step only: under relation lines, where no
// gap row faces it, the in-context hunks still pair each line with its twin and write the same report as the
// aligned rows, and files that differ only by blank lines have no hunk.
TEST_F(TextReportSteps, InContextHunksWithIgnoredBlankLinesAreTheAlignedRowsHunks)
{
    prepare_ = [](vdSessionDetails& d) {
        d.m_stTMSIgnoreOptions = stTMSIgnoreOptions{};
        d.m_stTMSIgnoreOptions.m_bIgnoreBlankLines = 1;
    };
    const auto inContext = [this](const std::vector<std::string>& files, bool relation) {
        relation_ = relation;
        std::string body;
        if (!Compare(files))
            return std::string("no compare");
        vdReportFile file(body);
        if (!DifferencesInContext(*session_, &file, 0))
            return std::string("no report");
        return body.substr(body.find("-----------\n"));
    };
    const std::string twelve = "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n";
    EXPECT_EQ(inContext({twelve, "1\n2\n3\n4\n5\n\n6\n7\n8\n9\n10\n11\n12\n"}, true), "-----------\n");
    EXPECT_EQ(inContext({"1\n2\n3\n4\n5\n\n6\nX\n8\n9\n10\n11\n12\n", twelve}, true),
              "-----------\n@@ +5,7 -5,6 @@\n5\n\n6\n+ X\n- 7\n8\n9\n10\n");

    // Three files: the first two differ only by a blank line, which pair 1-2 writes no hunk for.
    const std::string five = "line 0\nline 1\nline 2\nline 3\nline 4\n";
    const std::string threeFiles = inContext({five + "\n", five, five.substr(7) + "\n"}, true);
    EXPECT_TRUE(PairSection(threeFiles, 1, true).empty()) << threeFiles;
    // A three-way session's pairs stand alone the same way: here pair 1-2 ends with both files' last lines.
    const std::vector<std::string> lone = {"a\nx\n\nb\n", "a\nb\n", "a\nb\n"};
    EXPECT_EQ(PairSection(inContext(lone, true), 1, true), PairSection(inContext(lone, false), 1, true));

    RandomTexts random(61);
    // Blank lines and new lines put in, lines taken out.
    const auto edited = [&random](std::vector<std::string> lines, int k) {
        for (int edits = 1 + random.Pick(5); edits > 0; --edits) {
            const auto at = lines.begin() + static_cast<long>(random.Place(lines));
            switch (random.Pick(4)) {
            case 0: lines.insert(at, ""); break;
            case 1: lines.insert(at, "new " + std::to_string(k)); break;
            default:
                if (at != lines.end())
                    lines.erase(at);
            }
        }
        return lines;
    };
    for (int k = 0; k < 150; ++k) {
        const std::vector<std::string> left = random.Lines(30, 3);
        const std::vector<std::string> files = {random.Text(left), random.Text(edited(left, k))};
        SCOPED_TRACE(testing::PrintToString(files));
        EXPECT_EQ(inContext(files, true), inContext(files, false));
    }
    for (int k = 0; k < 60; ++k) {
        const std::vector<std::string> middle = random.Lines(25, 3);
        const std::vector<std::string> files = {random.Text(edited(middle, k)), random.Text(middle),
                                                random.Text(edited(middle, k + 100))};
        SCOPED_TRACE(testing::PrintToString(files));
        const std::string related = inContext(files, true), aligned = inContext(files, false);
        for (int pair = 1; pair <= 2; ++pair)
            EXPECT_EQ(PairSection(related, pair, true), PairSection(aligned, pair, true)) << "pair " << pair;
    }
}

// Seeded pairs and triples of files, related and aligned: every pair's hunks read back into its files, so no
// line of another pair's file stands among them and no hunk is written where the pair does not differ.
TEST_F(TextReportSteps, EveryPairsHunksReadBackIntoItsFiles)
{
    prepare_ = [](vdSessionDetails& d) { d.m_stTMSIgnoreOptions = stTMSIgnoreOptions{}; };
    RandomTexts random(11);
    for (int k = 0; k < 80; ++k) {
        const bool threeWay = k % 4 < 2;
        const std::vector<std::string> files =
            random.Around(random.Lines(25, 4), true, [](int n) { return "new " + std::to_string(n); }, threeWay);
        std::vector<std::vector<std::string>> lines;
        for (const std::string& f : files)
            lines.push_back(ShownLines(f));
        relation_ = k % 2 == 0;
        SCOPED_TRACE(testing::PrintToString(files) + (relation_ ? ", related lines" : ", aligned"));
        ASSERT_TRUE(Compare(files));
        std::string body;
        vdReportFile file(body);
        ASSERT_TRUE(DifferencesInContext(*session_, &file, 0));
        EXPECT_EQ(ReadHunks(PairSection(body, 1, threeWay), "+ ", "- ", lines[0], lines[1]), "") << body;
        if (threeWay) {
            EXPECT_EQ(ReadHunks(PairSection(body, 2, true), "- ", "~ ", lines[1], lines[2]), "") << body;
        }
    }
}

} // namespace
} // namespace vdtest
