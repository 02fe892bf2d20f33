// The plain-text report of compared files: its layouts, dates and names as a report writes them.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ComparedFiles.h"
#include "reports/TextReport.h"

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

using TextReportFile = ComparedFiles;

TEST_F(TextReportFile, ANameWithALineBreakStaysOnItsHeaderLine)
{
    ASSERT_TRUE(Compare({"a\n", "b\n"}, {"two\nlines.txt", "cr\rname.txt"}));
    const std::string report = Path("report.txt");
    std::wstring error;
    ASSERT_TRUE(SaveResToFile(*session_, wxString::FromUTF8(report), -1, 0, &error)) << wxString(error).ToStdString();
    int named = 0;
    for (const std::string& line : LinesOf(readBytes(report))) {
        EXPECT_EQ(line.find('\r'), std::string::npos) << line;
        if (line.rfind("[ 1 ] ", 0) == 0 || line.rfind("[ 2 ] ", 0) == 0) {
            ++named;
            EXPECT_TRUE(line.find("two\u240alines.txt") != std::string::npos ||
                        line.find("cr\u240dname.txt") != std::string::npos)
                << line;
        }
    }
    EXPECT_EQ(named, 2);
}

} // namespace
} // namespace vdtest
