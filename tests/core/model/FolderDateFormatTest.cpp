// The folder views' date and time format language at fixed local times: elements, runs that are no element,
// literal letters, clock edges and ISO weeks.
#include "model/FolderDateFormat.h"

#include <gtest/gtest.h>

namespace {

wxString Render(const wxString& format, const wxDateTime& when)
{
    wxString text = format;
    korta_util::RenderFolderDateFormat(text, when);
    return text;
}

TEST(FolderDateFormat, ConsecutiveCountOfChar)
{
    EXPECT_EQ(ConsecutiveCountOfChar('d', 0, "dddd, d"), 4);
    EXPECT_EQ(ConsecutiveCountOfChar('d', 6, "dddd, d"), 1);
    EXPECT_EQ(ConsecutiveCountOfChar('d', 4, "dddd, d"), 0);
    EXPECT_EQ(ConsecutiveCountOfChar('d', 7, "dddd, d"), 0);
    EXPECT_EQ(ConsecutiveCountOfChar(wxUniChar(0x00E9), 1, wxString::FromUTF8("x\xC3\xA9\xC3\xA9y")), 2);
}

TEST(FolderDateFormat, EveryElementOnAnAfternoon)
{
    const wxDateTime tuesday(5, wxDateTime::Mar, 2024, 14, 7, 9);
    const struct {
        const char* format;
        const char* expected;
    } cases[] = {
        {"M/d/yyyy h:mm:ss tt", "3/5/2024 2:07:09 pm"},
        {"ddd MMM dd hh:mm:ss tt yyyy", "Tue Mar 05 02:07:09 pm 2024"},
        {"dddd, d MMMM", "Tuesday, 5 March"},
        {"HH:mm", "14:07"},
        {"H m s", "14 7 9"},
        {"D/DDD", "65/065"},
        {"w ww", "10 10"},
        {"yy", "24"},
        {"t", "p"},
        {"w/yyyy", "10/2024"},
        {"yyyy~~HH", "2024  14"},
        {"~~~", "   "},
        {"MM", "03"},
        // Runs of a count that is no element stay as typed.
        {"hhh", "hhh"},
        {"y", "y"},
        {"yyy", "yyy"},
        {"DD", "DD"},
        {"MMMMM", "MMMMM"},
        {"ddddd", "ddddd"},
        {"www", "www"},
        {"sss ttt", "sss ttt"},
        // Letters that open no element are literal; "m" is the minute wherever it stands.
        {"Time", "Ti7e"},
        {"", ""},
        // Names put in are not scanned again: the d and y of Tuesday, the M of March.
        {"dddd MMMM", "Tuesday March"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Render(c.format, tuesday), c.expected) << '"' << c.format << '"';
}

TEST(FolderDateFormat, ClockEdgesAndShortNames)
{
    const struct {
        wxDateTime when;
        const char* format;
        const char* expected;
    } cases[] = {
        {wxDateTime(5, wxDateTime::Mar, 2024, 0, 30), "h hh tt t", "0 00 am a"},
        {wxDateTime(5, wxDateTime::Mar, 2024, 12, 30), "h tt t", "12 pm p"},
        {wxDateTime(5, wxDateTime::Mar, 2024, 23, 30), "h hh HH", "11 11 23"},
        {wxDateTime(5, wxDateTime::Mar, 2024, 11, 59), "hh tt", "11 am"},
        // ISO weeks: 1 January 2021 (a Friday) is in the last week of 2020, 30 December 2024 in week 1.
        {wxDateTime(1, wxDateTime::Jan, 2021, 10, 0), "w ww", "53 53"},
        {wxDateTime(30, wxDateTime::Dec, 2024, 10, 0), "w ww", "1 01"},
        {wxDateTime(31, wxDateTime::Dec, 2024, 10, 0), "D DDD", "366 366"},
        {wxDateTime(9, wxDateTime::Jan, 2024, 10, 0), "D DDD", "9 009"},
        // The short month name is three characters, so what follows it is scanned as usual.
        {wxDateTime(1, wxDateTime::May, 2024, 10, 0), "MMMd", "May1"},
        {wxDateTime(7, wxDateTime::Sep, 2024, 10, 0), "MMM dd ddd", "Sep 07 Sat"},
        // Years below 1000 are padded on the left with spaces; the short year starts at the third digit.
        {wxDateTime(7, wxDateTime::Sep, 987, 10, 0), "[yyyy] yy", "[ 987] 7"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Render(c.format, c.when), c.expected) << '"' << c.format << "\" at " << c.when.FormatISOCombined();
}

} // namespace
