// Report text as UTF-8, separator lines, and header and footer templates expanded per compared file.
#include <ctime>

#include <gtest/gtest.h>

#include "foundation/compare/CompareMode.h"
#include "reports/ReportFile.h"
#include "reports/ReportHeader.h"
#include "session/SessionDetails.h"
#include "support/ConfigHome.h"
#include "support/TempDir.h"

namespace {

using vdtest::TempDir;

TEST(ReportFile, ReportTextIsUtf8)
{
    TempDir dir;
    const auto path = dir / "report.txt";
    wxFile file(path.string(), wxFile::write);
    EXPECT_TRUE(WriteResFile(&file, ""));
    EXPECT_TRUE(WriteResFile(&file, wxString::FromUTF8("Größe ✓ 名前\n")));
    EXPECT_FALSE(WriteResFileT(&file, nullptr));
    file.Close();
    EXPECT_EQ(vdtest::readBytes(path), "Größe ✓ 名前\n");
    wxFile closed;
    EXPECT_FALSE(WriteResFile(&closed, "x"));
}

TEST(ReportFile, SeparatorLinesNeedALengthAndAnOpenFile)
{
    TempDir dir;
    const auto path = dir / "lines.txt";
    wxFile file(path.string(), wxFile::write);
    AddLineToResFile(&file, 0);
    AddLineToResFile(&file, -3);
    AddLineToResFile(nullptr, 4);
    AddLineToResFile(&file, 5);
    file.Close();
    AddLineToResFile(&file, 5);
    EXPECT_EQ(vdtest::readBytes(path), "-----\n");
}

using ReportHeader = vdtest::ConfigHome;

TEST_F(ReportHeader, TemplatesExpandIntoAPublicPartAndOnePerFile)
{
    vdSessionDetails d(VD_MODE_TEXT, nullptr);
    d.SetFileName(1, L"/w/left.txt");
    d.SetFileName(2, L"/w/right.cpp");
    std::tm noon{};
    noon.tm_year = 2026 - 1900;
    noon.tm_mon = 11;
    noon.tm_mday = 18;
    noon.tm_hour = 12;
    noon.tm_isdst = -1;
    d.m_tFileDate[0] = d.m_tFileDate[1] = std::mktime(&noon);
    struct Case {
        const char* name;
        const wchar_t* header;
        const wchar_t* pub[3]; // left, centre, right of the public record
        const wchar_t* file1[3];
        const wchar_t* file2[3];
    };
    const Case cases[] = {
        {"file codes take the character after them", L"&f %Y, %m", {L" ", L"", L""},
         {L"[ 1 ] /w/left.txt 2026,12", L"", L""}, {L"[ 2 ] /w/right.cpp 2026,12", L"", L""}},
        // A part code leaves the file mode on: "p" goes to the files; an unknown page adds nothing.
        {"parts, names, page codes and plain signs", L"&lReport&c&n&rp&p/&t %% &q",
         {L"Report", L"", L"/ % &q"}, {L"", L"[ 1 ] left.txt", L"p"}, {L"", L"[ 2 ] right.cpp", L"p"}},
        {"nothing but text", L"Title", {L"Title", L"", L""}, {L"", L"", L""}, {L"", L"", L""}},
    };
    for (const Case& c : cases) {
        Config().SetPageHeader(c.header);
        ReportHeaderRecords r;
        GetStrHeaderOrFooter(d, kReportHeader, -1, -1, r, true);
        const wchar_t* const* expected[3] = {c.pub, c.file1, c.file2};
        for (int i = 0; i < 3; ++i) {
            EXPECT_STREQ(r[static_cast<std::size_t>(i)].wcszStringLeft, expected[i][0]) << c.name << " record " << i;
            EXPECT_STREQ(r[static_cast<std::size_t>(i)].wcszStringCenter, expected[i][1]) << c.name << " record " << i;
            EXPECT_STREQ(r[static_cast<std::size_t>(i)].wcszStringRight, expected[i][2]) << c.name << " record " << i;
            EXPECT_EQ(r[static_cast<std::size_t>(i)].bDataSet != 0, *expected[i][0] || *expected[i][1] || *expected[i][2])
                << c.name << " record " << i;
        }
        EXPECT_FALSE(r[3].bDataSet) << c.name << ": no third file";
    }
}

TEST_F(ReportHeader, AFooterWrittenToAFileDropsItsPageNumber)
{
    vdSessionDetails d(VD_MODE_TEXT, nullptr);
    d.SetFileName(1, L"/w/a.txt");
    ReportHeaderRecords r;
    GetStrHeaderOrFooter(d, kReportFooter, 3, 9, r, true);
    EXPECT_STREQ(r[0].wcszStringLeft, L" ") << "of the default footer only the space remains";
    EXPECT_STREQ(r[0].wcszStringRight, L"");
    GetStrHeaderOrFooter(d, kReportFooter, 3, 9, r, false);
    EXPECT_STREQ(r[0].wcszStringRight, L"Page: 3") << "a printed page keeps it";
}

} // namespace
