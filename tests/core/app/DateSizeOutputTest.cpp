// Row dates and sizes: the in-place format engine at fixed times and zones, and byte counts.
#include "app/DateSizeOutput.h"

#include <cstdlib>

#include <gtest/gtest.h>
#include <wx/uilocale.h>

#include "support/ScopedEnv.h"

namespace {

wxString Expand(const wxString& format, time_t when)
{
    wxString text = format;
    CDateSizeOutput::GetDateTimeString(text, wxDateTime(when), 0);
    return text;
}

TEST(DateSizeOutput, FormatsAtFixedTimes)
{
    vdtest::ScopedEnv tz("TZ", "UTC");
    const time_t afternoon = 1772546709; // Tuesday 3 March 2026 14:05:09
    const wxString tuesday = wxDateTime::GetWeekDayName(wxDateTime::Tue, wxDateTime::Name_Full);
    const wxString march = wxDateTime::GetMonthName(wxDateTime::Mar, wxDateTime::Name_Full);
    const struct {
        wxString format;
        time_t when;
        wxString expected;
    } cases[] = {
        {"M/d/yyyy h:mm:ss tt", afternoon, "3/3/2026 2:05:09 pm"},
        {"dd.MM.yy HH:mm", afternoon, "03.03.26 14:05"},
        {"h t", 1769904000, "0 a"},            // midnight
        {"h tt", 1767268800, "12 pm"},         // noon
        {"ddd", afternoon, tuesday.Left(3)},
        {"dddd d", afternoon, tuesday + " 3"}, // a run after a name is still expanded
        {"MMMM MMM", afternoon, march + " " + march.Left(3)},
        {"DD yyy", afternoon, "DD yyy"},       // counts the engine does not know stay
        {"w/yyyy", afternoon, "10/2026"},
        {"D DDD", 1767916800, "9 009"},
        {"hh~HH", afternoon, "02 14"},
        {"a,b;c", afternoon, "a,b;c"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Expand(c.format, c.when), c.expected) << c.format;
}

TEST(DateSizeOutput, RowTextsInTheirZone)
{
    vdtest::ScopedEnv tz("TZ", "Asia/Kolkata"); // UTC+5:30
    CDateSizeOutput output;
    output.m_sFMS_DateTimeFormatString = "yyyy-MM-dd HH:mm";
    wchar_t* buffer = nullptr;
    output.GetTimeOutPutData(buffer, wxDateTime(time_t(1772546709)), true);
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(wxString(buffer), "2026-03-03 19:35");
    output.GetTimeOutPutData(buffer, wxDateTime(time_t(18000)), true); // 1970: a missing file
    EXPECT_EQ(wxString(buffer), "");
    wchar_t* kept = buffer;
    output.GetTimeOutPutData(buffer, wxDateTime(), true);
    EXPECT_EQ(buffer, kept);
    std::free(buffer);

    EXPECT_EQ(CDateSizeOutput::GetSystemDTF(CDateSizeOutput::GetLocalDateFormat(), ""), "M/d/yyyy H:mm:ss");
    EXPECT_EQ(CDateSizeOutput::GetSystemDTF(1, ""), "d/M/yyyy H:mm:ss");
    EXPECT_EQ(CDateSizeOutput::GetSystemDTF(2, "x"), "x");
    EXPECT_EQ(CDateSizeOutput::ConsecutiveCountOfChar('y', 2, "a yyyy"), 4);
}

TEST(DateSizeOutput, SizesInBytes)
{
    wchar_t* buffer = nullptr;
    CDateSizeOutput::GetSizeOutPutData(buffer, 1234567, false);
    EXPECT_EQ(wxString(buffer), "1234567");
    CDateSizeOutput::GetSizeOutPutData(buffer, 0, true);
    EXPECT_EQ(wxString(buffer), "0");
    CDateSizeOutput::GetSizeOutPutData(buffer, 18446744073709551615ull, false);
    EXPECT_EQ(wxString(buffer), "18446744073709551615");
    CDateSizeOutput::GetSizeOutPutData(buffer, 1234567, true);
    const wxString sep = wxUILocale::GetCurrent().GetInfo(wxLOCALE_THOUSANDS_SEP, wxLOCALE_CAT_NUMBER);
    const wxString expected = sep.empty() ? wxString("1234567") : "1" + sep + "234" + sep + "567";
    EXPECT_EQ(wxString(buffer), expected);
    std::free(buffer);
}

} // namespace
