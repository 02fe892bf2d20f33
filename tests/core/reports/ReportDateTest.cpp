// Report dates by the user's date and time pattern, and the local date order where the pattern gives nothing.
#include <gtest/gtest.h>

#include "reports/ReportDate.h"
#include "support/ConfigHome.h"

namespace {

// Takes the parts from year down to second, while the wxDateTime constructor wants the day first.
// The casts narrow int to the library's smaller unsigned type, so callers must pass values already
// in range.
wxDateTime At(int year, wxDateTime::Month month, int day, int hour, int minute, int second)
{
    return wxDateTime(static_cast<wxDateTime::wxDateTime_t>(day), month, year,
                      static_cast<wxDateTime::wxDateTime_t>(hour), static_cast<wxDateTime::wxDateTime_t>(minute),
                      static_cast<wxDateTime::wxDateTime_t>(second));
}

TEST(ReportDate, PatternsParseIntoRunsOfEqualCharacters)
{
    const DateTimeFormatList list = ParseDateTimeFormatString("M/d/yyyy h:mm:ss tt");
    std::vector<std::pair<int, std::string>> got;
    for (const stDateTimeFormat& e : list)
        got.emplace_back(e.btFormatElementType, e.sFormatElement.ToStdString());
    // A run's length decides its type as well as its letter: a lone "h" gives 1, while "hhh" below
    // gives 0. Blanks give 0 too, but "/" and ":" have types of their own.
    const std::vector<std::pair<int, std::string>> want = {{15, "M"}, {26, "/"}, {11, "d"}, {26, "/"}, {20, "yyyy"},
                                                           {0, " "},  {1, "h"},  {27, ":"}, {6, "mm"}, {27, ":"},
                                                           {8, "ss"}, {0, " "},  {10, "tt"}};
    EXPECT_EQ(got, want);
    // A run no element has is literal text.
    const DateTimeFormatList odd = ParseDateTimeFormatString("yyy.hhh");
    // Stops the test here on a wrong count, since the lines below index up to the third element.
    ASSERT_EQ(odd.size(), 3u);
    EXPECT_EQ(odd[0].btFormatElementType, 0);
    EXPECT_EQ(odd[2].btFormatElementType, 0);
    EXPECT_TRUE(ParseDateTimeFormatString("").empty());
}

TEST(ReportDate, TimesAreWrittenByThePatternOrTheLocalOrder)
{
    // An afternoon hour with one-digit minute and second: "h:mm:ss tt" has to turn 15 into 3, pad
    // 7 and 9, and add PM.
    const wxDateTime july = At(2023, wxDateTime::Jul, 4, 15, 7, 9);
    // Month 12 and day 5 differ, so the text shows which order was used: 12/5 or 5/12.
    const wxDateTime december = At(2023, wxDateTime::Dec, 5, 9, 5, 3);
    const DateTimeFormatList dotted = ParseDateTimeFormatString("dd.MM.yyyy");
    const DateTimeFormatList clock = ParseDateTimeFormatString("h:mm:ss tt");
    const DateTimeFormatList blanks = ParseDateTimeFormatString("  ");
    const DateTimeFormatList hours = ParseDateTimeFormatString("HH:mm");
    // The cases hold pointers to the times and lists above, which must outlive the loop. Each case
    // needs a list, even with `users` false, because the call dereferences it; only `time` may be
    // null.
    struct Case {
        const char* name;
        const wxDateTime* time;
        int order;
        bool users, date, time_, seconds;
        const DateTimeFormatList* list;
        const char* text;
    };
    // In the local order the blank after the date stays even when no time is asked, hence
    // "12/5/2023 ". Minutes and seconds are padded there, but hour, day and month are not.
    const Case cases[] = {
        {"two-letter forms add zeros", &july, 0, true, true, false, true, &dotted, "04.07.2023"},
        {"time elements need the time", &july, 0, true, false, true, true, &clock, "3:07:09 PM"},
        {"blanks are text", &july, 0, true, true, true, true, &blanks, "  "},
        // Only time elements while the date alone is asked: the local order takes over.
        {"nothing from the pattern", &december, 0, true, true, false, true, &hours, "12/5/2023 "},
        {"local order, all parts", &december, 0, false, true, true, true, &clock, "12/5/2023 9:05:03"},
        {"day first", &december, 1, false, true, true, false, &clock, "5/12/2023 9:05"},
        {"year first", &december, 2, false, true, false, false, &clock, "2023/12/5 "},
        {"an unknown order is this platform's", &december, 7, false, true, false, false, &clock, "12/5/2023 "},
        {"no time", nullptr, 0, true, true, true, true, &clock, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetDateString(c.time, c.order, c.users, c.date, c.time_, c.seconds, *c.list).ToStdString(), c.text)
            << c.name;
}

using ReportDateCodes = vdtest::ConfigHome;

TEST_F(ReportDateCodes, HeaderCodesFollowTheUsersPattern)
{
    const wxDateTime december = At(2023, wxDateTime::Dec, 5, 10, 22, 33);
    // The default pattern: the time keeps the blank that stands before it.
    EXPECT_EQ(ReportDateCode(december, L'x'), "12/5/2023");
    // That leading blank lets the two codes join into the full date checked below: "12/5/2023" and
    // " 10:22:33 AM".
    EXPECT_EQ(ReportDateCode(december, L'X'), " 10:22:33 AM");
    EXPECT_EQ(ReportDateCode(december, L'Y'), "2023") << "other codes are strftime's";
    EXPECT_EQ(ReportFileDate(december), "12/5/2023 10:22:33 AM");
    Config().SetFolderSetDateTimeFormat("yyyy-MM-dd HH:mm");
    EXPECT_EQ(ReportDateCode(december, L'x'), "2023-12-05");
    // The seconds, 33, are gone because this pattern has no element for them.
    EXPECT_EQ(ReportFileDate(december), "2023-12-05 10:22");
    // Without a pattern the local order's, on a 24-hour clock.
    Config().SetFolderSetDateTimeFormat("");
    EXPECT_EQ(ReportDateCode(december, L'X'), " 10:22:33");
}

} // namespace
