// Each case kept in tests/golden/reports/<case>/ (first.txt, second.txt and, for three-way, third.txt; or the
// tables first.csv and second.csv) compared and reported in every layout: the text reports (classic, side by
// side, in context, one side) and the HTML page equal the reviewed files beside the inputs, the folder of the run
// read as "@FOLDER@"; the pages pass the three HTML parsers. A binary case (first.bin, second.bin) has one text
// report, header and footer included, as its body is empty in every layout.
#include <gtest/gtest.h>

#include <time.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ComparedFiles.h"
#include "reports/HtmlReport.h"
#include "reports/TextReport.h"
#include "support/GoldenFile.h"
#include "support/ScopedEnv.h"
#include "support/TestDirs.h"

namespace vdtest {
namespace {

// 2026-12-01 10:00:00 UTC, the time every input is given so that the dates in the reports stay put.
constexpr std::time_t kInputTime = 1796119200;

class GoldenReports : public ComparedFiles {
protected:
    GoldenReports() : tz_("TZ", "UTC")
    {
        tzset();
        // The header and footer hold the times the inputs were read; their templates are tested on their own.
        Config().SetDisableHeader(true);
        Config().SetDisableFooter(true);
    }
    ~GoldenReports() override { tzset(); }
    ScopedEnv tz_;
};

TEST_F(GoldenReports, EachCaseReportsAsReviewedInEveryLayout)
{
    const std::vector<std::filesystem::path> cases = GoldenCases("reports");
    ASSERT_FALSE(cases.empty());
    struct Layout {
        int format;
        const char* file;
    };
    const Layout layouts[] = {{3, "classic.txt"}, {0, "side-by-side.txt"}, {1, "in-context.txt"}, {2, "one-side.txt"}};
    for (const std::filesystem::path& dir : cases) {
        SCOPED_TRACE(dir.filename().string());
        std::vector<std::string> texts;
        for (const char* name : {"first.txt", "second.txt", "third.txt"})
            if (std::filesystem::exists(dir / name))
                texts.push_back(ReadGoldenBytes(dir / name));
        const bool binary = std::filesystem::exists(dir / "first.bin");
        if (std::filesystem::exists(dir / "first.csv"))
            ASSERT_TRUE(CompareTables(ReadGoldenBytes(dir / "first.csv"), ReadGoldenBytes(dir / "second.csv")));
        else if (binary)
            ASSERT_TRUE(Compare({ReadGoldenBytes(dir / "first.bin"), ReadGoldenBytes(dir / "second.bin")},
                                {"first.bin", "second.bin"}, VD_MODE_BINARY_FAST));
        else
            ASSERT_TRUE(Compare(texts));
        for (const char* name : {"first.txt", "second.txt", "third.txt", "first.csv", "second.csv", "first.bin",
                                 "second.bin"})
            if (std::filesystem::exists(home_ / name))
                std::filesystem::last_write_time(
                    home_ / name, std::filesystem::file_time_type::clock::from_sys(
                                      std::chrono::system_clock::from_time_t(kInputTime)));
        const std::string folder = home_.path().string();
        for (const Layout& l : layouts) {
            if (binary)
                break;
            Config().SetOutputFormat(l.format);
            const std::string report = Path(l.file);
            std::wstring error;
            ASSERT_TRUE(SaveResToFile(*session_, wxString::FromUTF8(report), 0, 1, &error))
                << wxString(error).ToStdString();
            ExpectGolden(dir / l.file, WithFolderMarked(ReadGoldenBytes(report), folder));
        }
        if (binary) {
            Config().SetOutputFormat(3);
            const std::string report = Path("report.txt");
            std::wstring error;
            ASSERT_TRUE(SaveResToFile(*session_, wxString::FromUTF8(report), 0, 0, &error))
                << wxString(error).ToStdString();
            ExpectGolden(dir / "report.txt", WithoutTrailingBlanks(WithFolderMarked(ReadGoldenBytes(report), folder)));
        }
        const std::string page = Path("report.html");
        std::wstring error;
        ASSERT_TRUE(CHTMLSaver(*session_).SaveResToFile(wxString::FromUTF8(page), true, 0, &error))
            << wxString(error).ToStdString();
        ExpectGolden(dir / "report.html", WithFolderMarked(ReadGoldenBytes(page), folder));
        const std::string check = vdtest::SourceDir() + "/tests/scripts/check_html.py '" + page + "'";
        EXPECT_EQ(std::system(check.c_str()), 0) << "the parsers' complaints are above";
    }
}

} // namespace
} // namespace vdtest
