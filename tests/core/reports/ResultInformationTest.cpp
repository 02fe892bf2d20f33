// The result information of a compared pair: the report type the show filter gives, the ignore options in force
// and the counts a show filter leaves.
#include <gtest/gtest.h>

#include "ComparedFiles.h"
#include "reports/HtmlReport.h"
#include "session/DiffInfo.h"

namespace vdtest {
namespace {

using ResultInformation = ComparedFiles;

TEST_F(ResultInformation, TheReportTypeAndTheCountsFollowTheShowFilter)
{
    ASSERT_TRUE(Compare({"same\nold\n", "same\nnew\n"}));
    struct Case {
        int show;
        const char* text;
    };
    const Case cases[] = {
        {0, "Report type:All (Matching and Differences)\n\nSummary:\n"
            "2 Line(s) match   1 Block(s) diff   1 : 1 Line(s) diff\n\n"},
        {1, "Report type:Just Differences\n\nSummary:\n1 Block(s) diff   1 : 1 Line(s) diff\n\n"},
        {2, "Report type:Just Matching\n\nSummary:\n2 Line(s) match   \n\n"},
    };
    for (const Case& c : cases) {
        session_->GetSessionDetails()->SetTextShowMode(c.show);
        EXPECT_EQ(wxString(GetDiffInfoString(*session_, false)).ToStdString(), c.text) << c.show;
    }
    // The names come first; an input that could not be opened is all the text says.
    const std::wstring named = GetDiffInfoString(*session_, true);
    EXPECT_EQ(named.rfind(L"First file name: " + (home_ / "first.txt").wstring() + L"\nSecond file name: ", 0), 0u);
    session_->GetSessionDetails()->m_bCannotOpen = true;
    EXPECT_EQ(GetDiffInfoString(*session_, true), L"Cannot Open File(s)");
}

TEST_F(ResultInformation, TheIgnoreOptionsAreListedOneEntryEach)
{
    ASSERT_TRUE(Compare({"a\n", "b\n"}));
    stTMSIgnoreOptions& o = session_->GetSessionDetails()->m_stTMSIgnoreOptions;
    o.m_bIgnoreLineTermDiffs = 0; // on by default
    std::wstring section = L"untouched";
    ASSERT_TRUE(GetDiffInfoFiltersSection(*session_, section, L"|"));
    EXPECT_EQ(section, L"") << "nothing ignored is an empty section";
    o.m_bIgnoreBlankLines = 1;
    o.m_bIgnoreCase = 1;
    o.m_vsIgnoreBeginsWith.resize(1);
    o.m_vsIgnoreBeginsWith[0].wsFrom = L"#";
    o.m_vsIgnoreBetween.resize(1);
    o.m_vsIgnoreBetween[0].wsFrom = L"/*";
    o.m_vsIgnoreBetween[0].wsTo = L"<*/>";
    o.m_nIgnoreFromBegin = 10;
    ASSERT_TRUE(GetDiffInfoFiltersSection(*session_, section, L"|"));
    EXPECT_EQ(section, L"Ignore blank lines|Ignore case|Ignore lines that start with #|Ignore text between /* and <*/>|"
                       L"Ignore 10 lines at the beginning of file");
    // On the page the rule texts are text, the separators markup.
    ASSERT_TRUE(GetDiffInfoFiltersSection(*session_, section, L"<br>", [](const std::wstring& t) {
        return HtmlEscape(wxString(t)).ToStdWstring();
    }));
    EXPECT_NE(section.find(L"Ignore text between /* and &lt;*/&gt;"), std::wstring::npos) << section;
}

} // namespace
} // namespace vdtest
