// The classic and in-context text reports read back into the compared files: every line of each file is written
// once and in order, a matching row stands for two equal lines, and the hunks turn the first file into the second.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "ComparedFiles.h"
#include "reports/DiffInContextReport.h"
#include "reports/ReportFile.h"
#include "reports/TextReportLines.h"

namespace vdtest {
namespace {

std::vector<std::string> Split(const std::string& text, char at)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == at) {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    return parts;
}

// A file's lines as the reports show them: no terminators, and the empty line after a final terminator.
std::vector<std::string> ShownLines(const std::string& text)
{
    if (text.empty())
        return {};
    std::vector<std::string> lines = Split(text, '\n');
    for (std::string& line : lines)
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
    return lines;
}

struct BothFiles {
    std::vector<std::string> left, right;
    std::vector<std::string> unequal; // matching rows whose two lines differ
};

// The classic body's rows "number \t marker \t text": a changed pair is two rows, the left line first.
BothFiles ReadClassic(const std::vector<std::string>& lefts, const std::vector<std::string>& rights,
                      const std::string& body)
{
    BothFiles got;
    bool rightOfPair = false;
    for (const std::string& row : Split(body, '\n')) {
        const std::vector<std::string> cells = Split(row, '\t');
        if (cells.size() < 3)
            continue; // the run separators and the end
        const std::string& marker = cells[1];
        const std::string text = row.substr(cells[0].size() + marker.size() + 2);
        if (marker == "  ") {
            const std::size_t l = got.left.size(), r = got.right.size();
            if (l >= lefts.size() || r >= rights.size() || lefts[l] != rights[r])
                got.unequal.push_back(text);
            got.left.push_back(text);
            got.right.push_back(r < rights.size() ? rights[r] : "");
        } else if (marker == "* ") {
            (rightOfPair ? got.right : got.left).push_back(text);
            rightOfPair = !rightOfPair;
        } else if (marker == "<!") {
            got.left.push_back(text);
        } else if (marker == "!>") {
            got.right.push_back(text);
        }
    }
    return got;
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
    for (const std::string& line : Split(report, '\n')) {
        if (!inHunks) {
            inHunks = line == "-----------";
            continue;
        }
        int start = 0, count = 0;
        if (std::sscanf(line.c_str(), "@@ +%d,%d", &start, &count) == 2) {
            for (; next + 1 < static_cast<std::size_t>(start) && next < lefts.size(); ++next)
                out.push_back(lefts[next]);
        } else if (line.rfind("@@ ", 0) == 0 || line.empty()) {
            continue; // a hunk without lines of the first file starts where the last one ended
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
// a line from matching its twin, so lines repeat on both sides around the lone ones.
TEST_F(TextReportSteps, BothFilesReadBackFromTheClassicAndInContextBodies)
{
    struct Case {
        const char* name;
        std::string left, right;
    };
    const Case cases[] = {
        {"lines left over on the right after a held row", "same\r\nsame\n", "same\nsame\nsame"},
        {"a lone left line before a matching one", "line 1 tail\r\nsame\r\nsame\nsame\r\n",
         "same\r\nsame\r\nsame"},
        {"a lone right line before a matching one", "same\r\nsame\r\nsame",
         "line 1 tail\r\nsame\r\nsame\nsame\r\n"},
        {"changes at both ends", "a\nb\nc\nd\n", "x\nb\nc\nd\ny\nz"},
    };
    // Line terminators count, as with the command line's -rio.
    prepare_ = [](vdSessionDetails& d) { d.m_stTMSIgnoreOptions = stTMSIgnoreOptions{}; };
    for (const Case& c : cases)
        for (const bool relation : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (relation ? ", related lines" : ", aligned"));
            relation_ = relation;
            ASSERT_TRUE(Compare({c.left, c.right}));
            const std::vector<std::string> lefts = ShownLines(c.left), rights = ShownLines(c.right);

            std::string classic;
            vdReportFile classicFile(classic);
            SaveResToFile_Old(*session_, &classicFile, 0, nullptr, nullptr);
            const BothFiles got = ReadClassic(lefts, rights, classic);
            EXPECT_EQ(got.left, lefts) << classic;
            EXPECT_EQ(got.right, rights) << classic;
            EXPECT_TRUE(got.unequal.empty()) << got.unequal.front() << " in\n" << classic;

            std::string inContext;
            vdReportFile inContextFile(inContext);
            ASSERT_TRUE(DifferencesInContext(*session_, &inContextFile, 0));
            std::vector<std::string> problems;
            EXPECT_EQ(ApplyInContext(lefts, inContext, problems), rights) << inContext;
            EXPECT_TRUE(problems.empty()) << problems.front() << " in\n" << inContext;
        }
}

// Blank lines ignored beside a change: the related-lines rows keep each side's lines in the places the blocks
// give them, so the classic report writes every line once, as the aligned rows do.
TEST_F(TextReportSteps, IgnoredBlankLinesBesideAChangeKeepTheLinesAfterThem)
{
    prepare_ = [](vdSessionDetails& d) {
        d.m_stTMSIgnoreOptions = stTMSIgnoreOptions{};
        d.m_stTMSIgnoreOptions.m_bIgnoreBlankLines = 1;
    };
    struct Case {
        const char* name;
        std::string left, right, body;
    };
    const std::string sixSame = "same\nsame\nsame\nsame\nsame\nsame\n";
    const Case cases[] = {
        {"a filler facing an ignored line", "\r\n\r\nsame\r\nsame\r\nline 31 tail\r\n", "\r\nsame\r\n  \r\n",
         "1\t  \t\n2\t  \t\n3\t  \tsame\n=======\n4\t<!\tsame\n5\t* \tline 31 tail\n \t* \t  \n=======\n6\t  \t\n"},
        {"a left line between an ignored one and a change", "line 52 \n\nline 49 \nline 45 \nline 27 tail",
         "line 52 \nline 49 \n",
         "1\t  \tline 52 \n2\t  \t\n3\t  \tline 49 \n=======\n4\t<!\tline 45 \n5\t<!\tline 27 tail\n \t!>\t\n"},
        {"an added line after ignored ones on the right", sixSame + "same\r\n",
         sixSame + "\nline 55 \n\r\nsame\nsame\r\n",
         "1\t  \tsame\n2\t  \tsame\n3\t  \tsame\n4\t  \tsame\n5\t  \tsame\n6\t  \tsame\n\t  \t\n=======\n"
         " \t!>\tline 55 \n=======\n\t  \t\n=======\n \t!>\tsame\n=======\n7\t  \tsame\n8\t  \t\n"},
    };
    for (const Case& c : cases)
        for (const bool relation : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (relation ? ", related lines" : ", aligned"));
            relation_ = relation;
            ASSERT_TRUE(Compare({c.left, c.right}));
            std::string body;
            vdReportFile file(body);
            SaveResToFile_Old(*session_, &file, 0, nullptr, nullptr);
            EXPECT_EQ(body, c.body);
        }
}

} // namespace
} // namespace vdtest
