// The element-wise date engine at fixed times in fixed time zones, and Asian listing dates.
#include "model/DateTimeFormat.h"

#include <gtest/gtest.h>

#include "support/ScopedEnv.h"

using namespace korta_util;

namespace {

// Looks up the element's code, then formats one instant with it. The code is 0 for text that is no
// element, and such text comes back unchanged, as "xyz" does below. The instant is turned into
// clock fields in the local zone, so TZ has to be set before the call.
wxString Render(const wxString& element, time_t when, bool date = true, bool time = true)
{
    const wxDateTime t(when);
    return GetUsersDateTimeString(GetDateTimeFormatData(element), element, &t, date, time);
}

TEST(DateTimeFormat, ElementCodes)
{
    // The position in this list is the code: "h" is 1, "H" is 3 and ":" is 27. An element inserted
    // in the middle would shift each code after it.
    const char* elements[] = {"h",  "hh",   "H", "HH",  "m", "mm", "s", "ss", "t", "tt", "d", "dd", "ddd", "dddd",
                              "M",  "MM",   "MMM", "MMMM", "yy", "yyyy", "D", "DDD", "w", "ww", "~", "/", ":"};
    for (unsigned char code = 1; code <= 27; ++code)
        EXPECT_EQ(GetDateTimeFormatData(elements[code - 1]), code) << elements[code - 1];
    // The lookup matches a whole element and its case. A combined format such as "HH:mm" is not
    // split here, so it gets 0 like an unknown run.
    for (const char* other : {"hhh", "Y", "", "DD", "yyy", "HH:mm"})
        EXPECT_EQ(GetDateTimeFormatData(other), 0) << other;
}

TEST(DateTimeFormat, FixedTimesInUtc)
{
    vdtest::ScopedEnv tz("TZ", "UTC");
    const time_t afternoon = 1772546709; // Tuesday 3 March 2026 14:05:09 UTC
    const struct {
        const char* element;
        time_t when;
        const char* expected;
    } cases[] = {
        {"h", afternoon, "2"},        {"hh", afternoon, "02"},     {"H", afternoon, "14"},
        {"m", afternoon, "5"},        {"mm", afternoon, "05"},     {"ss", afternoon, "09"},
        {"t", afternoon, "P"},        {"tt", afternoon, "PM"},     {"d", afternoon, "3"},
        {"dd", afternoon, "03"},      {"MM", afternoon, "03"},     {"yy", afternoon, "26"},
        {"yyyy", afternoon, "2026"},  {"D", afternoon, "62"},      {"DDD", 1769904000, "032"},
        {"DDD", 1767916800, "009"},   {"w", 1767268800, "1"},      {"w", 1767744000, "2"},
        {"ww", 1767744000, "02"},     {"MM", 1791244799, "10"},    {"h", 1767268800, "12"},
        {"tt", 1767268800, "PM"},     {"h", 1769904000, "0"},      {"tt", 1769904000, "AM"},
        {"~", afternoon, " "},        {"/", afternoon, "/"},       {"xyz", afternoon, "xyz"},
    };
    // Noon gives "12" and "PM", but midnight gives "0" and "AM", not 12. 3 March is day 31 + 28 +
    // 3 = 62. 7 January 2026 is already in week 2, because 1 January was a Thursday and weeks do
    // not count in sevens from it.
    for (const auto& c : cases)
        EXPECT_EQ(Render(c.element, c.when), c.expected) << c.element << " at " << c.when;
    EXPECT_EQ(Render("dddd", afternoon), wxDateTime::GetWeekDayName(wxDateTime::Tue, wxDateTime::Name_Full));
    EXPECT_EQ(Render("MMM", afternoon), wxDateTime::GetMonthName(wxDateTime::Mar, wxDateTime::Name_Abbr));

    // A switched-off part renders as nothing: ":" goes with the time, while "~" stays a space even
    // with both parts off.
    EXPECT_EQ(Render("dd", afternoon, false, true), "");
    EXPECT_EQ(Render("HH", afternoon, true, false), "");
    EXPECT_EQ(Render(":", afternoon, true, false), "");
    EXPECT_EQ(Render("~", afternoon, false, false), " ");
    EXPECT_EQ(GetUsersDateTimeString(3, "H", nullptr, true, true), "");
}

TEST(DateTimeFormat, TheLocalZoneDecides)
{
    vdtest::ScopedEnv tz("TZ", "Asia/Tokyo");      // UTC+9, no summer time
    EXPECT_EQ(Render("HH", 1772546709), "23");     // 14:05 UTC
    EXPECT_EQ(Render("d", 1791244799), "6");       // 5 October 23:59:59 UTC is already the 6th
    // 3 March is before summer time starts in New York, so the offset is UTC-5 and 14:05 becomes
    // 09:05.
    vdtest::ScopedEnv tz2("TZ", "America/New_York");
    EXPECT_EQ(Render("HH", 1772546709), "09");
}

TEST(DateTimeFormat, AsianListingDates)
{
    wxString date = "2026-03-14 12:30";
    SplitAsianDates(date, 1041);
    // Each dash gains a space on both sides and the single space grows to three, while the colon
    // stays attached to its digits.
    EXPECT_EQ(date, "2026 - 03 - 14   12:30");

    const wxString noise = wxString(wxUniChar(0xFFFD), 3);
    date = "2026" + noise + "3" + noise + "14";
    SplitAsianDates(date, 1041);
    // With 1041 each run of three replacement characters shrinks to one space.
    EXPECT_EQ(date, "2026 3 14");
    date = "2026" + noise + "3";
    SplitAsianDates(date, 1033); // other languages keep the characters
    EXPECT_EQ(date, "2026 " + noise + " 3");

    EXPECT_EQ(Num2Str(L"%04u", 42), "0042");
    EXPECT_EQ(Num2Str(nullptr, 42), "");
}

} // namespace
