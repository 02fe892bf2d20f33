// The go-to entry as the user types it: numbers split by anything that is not a digit, the first the line, the
// second the column, and in table sessions the letters of a column name.
#include <gtest/gtest.h>

#include <climits>

#include "foundation/text/GoToEntry.h"

namespace {

TEST(GoToEntry, NumbersAndColumnNamesOfTypicalEntries)
{
    struct Case {
        const wchar_t* entry;
        bool table;
        int line, column;
        const wchar_t* name;
    } cases[] = {
        {L"12", false, 12, -1, L""},
        {L"12:7", false, 12, 7, L""},
        {L"12 7 9", false, 12, 7, L""},
        {L"", false, -1, -1, L""},
        {L"abc", false, -1, -1, L""},
        {L"  3,4", false, 3, 4, L""},
        {L"0", false, 0, -1, L""},
        {L"007/08", false, 7, 8, L""},
        {L"-5", false, 5, -1, L""},
        {L"1.5e3", false, 1, 5, L""},
        // Digits of other scripts are not numbers.
        {L"\u0661\u0662 4", false, 4, -1, L""},
        {L"99999999999999 2", false, INT_MAX, 2, L""},
        // Outside table sessions letters only separate.
        {L"12 c", false, 12, -1, L""},
        {L"12 c", true, 12, -1, L"C"},
        {L"C12", true, 12, -1, L"C"},
        {L"b12c-", true, 12, -1, L"BC"},
        {L"aa 3 2", true, 3, 2, L"AA"},
        {L"zz", true, -1, -1, L"ZZ"},
        // Only A to Z name columns; other letters separate.
        {L"\u00e9 4", true, 4, -1, L""},
        {L"", true, -1, -1, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(wxString(c.entry).utf8_string() + (c.table ? " (table)" : ""));
        const korta_util::GoToEntry got = korta_util::ParseGoToEntry(c.entry, c.table);
        EXPECT_EQ(got.line, c.line);
        EXPECT_EQ(got.column, c.column);
        EXPECT_EQ(got.columnName, c.name);
    }
}

} // namespace
