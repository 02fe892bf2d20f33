// Delimited text split into tables, one row per case, and the row and column compare of two tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Result.h"
#include "table/TableWrapper.h"

namespace {

using Table = CTableWrapper::Table;

// Treats the parser as a plain function from bytes and a delimiter to a table of wide strings,
// then looks at a wrapper that has been given nothing to read. The first test calls the static
// parser directly, so no file and no wrapper object take part. The second builds one empty wrapper
// and checks that compare, conversion and row count each answer with a refusal or a zero.
TEST(DelimitedTable, TextSplitsIntoRowsOfCells)
{
    struct Case {
        const char* name;
        std::string text;
        // Zero asks the parser to guess: "a;b;c" then splits at the semicolons into three cells,
        // while "ab" has nothing to split at and stays one cell.
        wchar_t delimiter;
        Table expected;
    };
    const Case cases[] = {
        {"commas", "a,b\n1,2\n", L',', {{L"a", L"b"}, {L"1", L"2"}}},
        {"no last line end", "a,b\n1,2", L',', {{L"a", L"b"}, {L"1", L"2"}}},
        {"CR LF line ends", "a;b\r\n1;2\r\n", L';', {{L"a", L"b"}, {L"1", L"2"}}},
        {"guessed semicolons", "a;b;c\n1;2;3\n", 0, {{L"a", L"b", L"c"}, {L"1", L"2", L"3"}}},
        {"guessed tabs", "a\tb\n", 0, {{L"a", L"b"}}},
        {"nothing to guess: commas", "ab\ncd\n", 0, {{L"ab"}, {L"cd"}}},
        {"quoted delimiter, quote and line end", "\"x,\"\"y\"\"\nz\",2\n", L',', {{L"x,\"y\"\nz", L"2"}}},
        {"empty cells", ",,\n", L',', {{L"", L"", L""}}},
        {"a quote inside a cell is text", "a\"b,c\n", L',', {{L"a\"b", L"c"}}},
        {"unclosed quote runs to the end", "\"a,b\n", L',', {{L"a,b\n"}}},
        {"byte order mark dropped", "\xEF\xBB\xBFid,v\n", L',', {{L"id", L"v"}}},
        {"UTF-8 cells", "n\xC3\xA4me,\xE2\x82\xAC\n", L',', {{L"n\u00e4me", L"\u20ac"}}},
        {"empty text", "", L',', {}},
        {"blank line is a row of one empty cell", "a\n\nb\n", L',', {{L"a"}, {L""}, {L"b"}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CTableWrapper::ParseDelimited(c.text, c.delimiter), c.expected) << c.name;
}

TEST(DelimitedTable, ACompareNeedsBothSidesRead)
{
    CTableWrapper wrapper;
    CResult rows(nullptr), columns(nullptr);
    // Starts at zero, so the code checked below must have been written by the refused compare.
    int error = 0;
    EXPECT_EQ(wrapper.Compare(0, 1, &rows, &columns, &error, false), 0);
    EXPECT_EQ(error, CTableWrapper::kErrorNotLoaded);
    EXPECT_EQ(wrapper.UTF8_Convertor(0, nullptr), -1);
    EXPECT_EQ(wrapper.UTF8_Convertor(2, nullptr), -1);
    // The two sides are indexed 0 and 1; 2 lies outside and reads as false, not as a side still to
    // convert.
    EXPECT_TRUE(wrapper.GetConvertToUTF8(0));
    EXPECT_FALSE(wrapper.GetConvertToUTF8(2));
    EXPECT_EQ(wrapper.GetRealRowCount(5), 0u);
}

} // namespace
