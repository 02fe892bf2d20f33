// Delimiter guessing, symbol records, quote and comment states, cell rounding and date clean-up.
#include "table/Delimiters.h"

#include <cstring>
#include <fstream>

#include <gtest/gtest.h>

#include "support/TempDir.h"

using namespace korta_util;

namespace {

// The length comes from the string object, so zero bytes inside a two-byte sample are counted and
// do not end it.
unsigned char Guess(const std::string& sample, bool unicode)
{
    return GetPossibleDelimiter(reinterpret_cast<const unsigned char*>(sample.data()), static_cast<int>(sample.size()),
                                unicode);
}

// The more frequent candidate wins: two ';' beat one '|'. On equal counts a fixed preference
// decides: with one of each, '|' comes before ';', ';' before ',' and ',' before the tab. A sample
// without a candidate gives 0.
TEST(Delimiters, GuessingFromASample)
{
    EXPECT_EQ(Guess("a;b;c|d", false), ';');
    EXPECT_EQ(Guess("a,b;c", false), ';');
    EXPECT_EQ(Guess("a\tb,c", false), ',');
    EXPECT_EQ(Guess("a|b;c:d,e\tf", false), '|');
    EXPECT_EQ(Guess("plain", false), 0);
    EXPECT_EQ(Guess("", false), 0);
    // The explicit length is needed because a plain literal would stop at its first zero byte.
    EXPECT_EQ(Guess(std::string("a\0;\0b\0", 6), true), ';');
    EXPECT_EQ(Guess(std::string("a\0;", 3), true), 0); // the last byte never counts
    // The comma sits at offset 3 with its zero byte at 4, so a two-byte candidate is found at odd
    // offsets too.
    EXPECT_EQ(Guess(std::string("a;b,\0", 5), true), ','); // ';' is not followed by a zero byte

    stDelimComment record;
    // A delimiter of 0 asks for a guess from the sample. The result tells whether one was found,
    // and without one the record's length is 0.
    EXPECT_EQ(SetDelimiter(record, 0, reinterpret_cast<const unsigned char*>("x"), 1, false), 0);
    EXPECT_EQ(record.ucLength, 0);
    EXPECT_EQ(SetDelimiter(record, 0, reinterpret_cast<const unsigned char*>("a|b"), 3, false), 1);
    EXPECT_EQ(record.ucSymbol[0], '|');
    EXPECT_EQ(record.ucLength, 1);
}

// A file's separator from its first 64 KiB, as the session properties show it before the table is read.
TEST(Delimiters, AFilesSeparatorComesFromItsFirstBytes)
{
    vdtest::TempDir dir;
    // Puts the byte order mark first, then widens each character with a zero byte, before it for
    // big endian and after it for little endian. This holds for ASCII text only.
    const auto utf16 = [](const std::string& ascii, bool big) {
        std::string out = big ? "\xfe\xff" : "\xff\xfe";
        for (char c : ascii)
            out += big ? std::string{'\0', c} : std::string{c, '\0'};
        return out;
    };
    // A found value of 0 means no separator. In the semicolon file the decimal comma of "1,5" is
    // outvoted, one comma against four semicolons.
    struct Case {
        const char* name;
        std::string bytes;
        bool spreadsheet;
        wchar_t found;
    } cases[] = {
        {"comma.csv", "k,v\n1,2\n", false, L','},
        {"semicolons.csv", "a;b;c\n1,5;2;3\n", false, L';'},
        {"tabs.txt", "a\tb\n1\t2\n", false, L'\t'},
        {"little.csv", utf16("a;b\r\n1;2\r\n", false), false, L';'},
        {"big.csv", utf16("a|b\r\n1|2\r\n", true), false, L'|'},
        {"none.csv", "just words\n", false, 0},
        {"empty.csv", "", false, 0},
        // Only the sample counts: a separator after 64 KiB of one column is not seen.
        {"late.csv", std::string(0x10000, 'a').append(";b\n"), false, 0},
        // A workbook's sheets are read as TAB-separated text, whatever its bytes.
        {"book.xlsx", "PK\x03\x04,,,,", true, L'\t'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path file = dir / c.name;
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before it is read below.
        std::ofstream(file, std::ios::binary) << c.bytes;
        EXPECT_EQ(FindFileDelimiter(wxString::FromUTF8(file.string()), c.spreadsheet), c.found);
    }
    // The file has to be readable even for a spreadsheet: the fixed TAB answer is not given for a
    // missing workbook.
    EXPECT_EQ(FindFileDelimiter(wxString::FromUTF8((dir / "missing.csv").string()), false), 0);
    EXPECT_EQ(FindFileDelimiter(wxString::FromUTF8((dir / "missing.xlsx").string()), true), 0);
    EXPECT_EQ(FindFileDelimiter(wxString::FromUTF8(dir.path().string()), false), 0) << "a folder";
    EXPECT_EQ(FindFileDelimiter(wxString(), false), 0);
}

// A symbol is kept as its UTF-8 bytes with their count, so U+00A7 becomes C2 A7 with length 2.
// Comparing five bytes also checks that the rest is zero.
TEST(Delimiters, SymbolRecords)
{
    stDelimComment record;
    SetQuote(record, L'"');
    EXPECT_EQ(std::memcmp(record.ucSymbol, "\x22\0\0\0\0", 5), 0);
    EXPECT_EQ(record.ucLength, 1);
    SetQuote(record, L'\u00A7');
    EXPECT_EQ(std::memcmp(record.ucSymbol, "\xC2\xA7\0\0\0", 5), 0);
    EXPECT_EQ(record.ucLength, 2);
    // Character 0 means no symbol. The record still holds the two bytes from above, so this shows
    // that setting 0 clears an earlier symbol.
    SetComment(record, 0);
    EXPECT_EQ(record.ucLength, 0);
    EXPECT_EQ(record.ucSymbol[0], 0);
}

// Runs the state check over a line and returns the offsets reported as delimiters.
std::vector<int> DelimitersIn(const std::string& line, wchar_t quote, wchar_t comment, wchar_t delim)
{
    stDelimComment q, c, d;
    SetQuote(q, quote);
    SetComment(c, comment);
    SetDelimiter(d, delim, nullptr, 0, false);
    // The quote and comment states live outside the loop because each call continues from what the
    // previous one left. Reset per byte, they would let a comma inside quotes count as a
    // delimiter.
    bool inQuote = false, inComment = false, isDelim = false;
    std::vector<int> found;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // The call gets the rest of the line, so a symbol of several bytes can be matched from its
        // first byte. The loop still moves one byte at a time, and the later bytes of a match must
        // not be reported again.
        const int r = CheckForQuoteCommentAndDelim(reinterpret_cast<const unsigned char*>(line.data()) + i,
                                                   static_cast<int>(line.size() - i), q, c, d, inQuote, inComment,
                                                   isDelim);
        EXPECT_EQ(r == 1, isDelim);
        if (r)
            found.push_back(static_cast<int>(i));
    }
    return found;
}

TEST(Delimiters, QuoteCommentAndDelimiterStates)
{
    EXPECT_EQ(DelimitersIn("a,b,c", '"', '#', ','), (std::vector<int>{1, 3}));
    // The comma at offset 4 lies between the quotes at 2 and 6 and is skipped; the one at 7 counts
    // again.
    EXPECT_EQ(DelimitersIn("a,\"b,c\",d", '"', '#', ','), (std::vector<int>{1, 7}));
    EXPECT_EQ(DelimitersIn("a,b#c,d", '"', '#', ','), (std::vector<int>{1}));
    // Both characters start with C2, so matching the first byte alone would wrongly report offset
    // 4 as well. The literal is split because b and c are hex digits and would otherwise join the
    // escape before them.
    EXPECT_EQ(DelimitersIn("a\xC2\xA7" "b\xC2\xAA" "c", '"', '#', L'\u00A7'), (std::vector<int>{1}));
    EXPECT_EQ(DelimitersIn("a,b", 0, 0, 0), (std::vector<int>{}));
    stDelimComment none;
    // The flag starts out true to show that the call clears it even when it gets no data.
    bool q = false, c = false, d = true;
    EXPECT_EQ(CheckForQuoteCommentAndDelim(nullptr, 3, none, none, none, q, c, d), 0);
    EXPECT_FALSE(d);
}

// The flag picks the direction: true rounds up a run of nines, false cuts a run of zeros, and a
// run of the other kind is left alone. Six nines, as in 0.2999999, are too few. A decimal comma
// stays a comma.
TEST(Delimiters, RoundingSpreadsheetCells)
{
    const struct {
        const char* in;
        bool ceil;
        int result;
        const char* out;
    } cases[] = {
        {"0.1299999999997", true, 1, "0.13"},   {"12.3400000001", false, 1, "12.34"},
        {"-1.2999999999", true, 1, "-1.3"},     {"0.2999999", true, 0, "0.2999999"},
        {"1000000.25", false, 0, "1000000.25"}, {"3,4500000007", false, 1, "3,45"},
        {"0.9999999", true, 0, "0.9999999"},    {"12", true, 0, "12"},
        {"0.30000000000000004", false, 1, "0.3"}, {"0.30000000000000004", true, 0, "0.30000000000000004"},
        // A stored exponent keeps its place behind the rounded digits.
        {"1.2999999999999998E-5", true, 1, "1.3E-5"}, {"2.5000000000000004e+21", false, 1, "2.5e+21"},
        {"1.2999999999999998E-5", false, 0, "1.2999999999999998E-5"}, {"1.5E-3", true, 0, "1.5E-3"},
        // Text around a number, or an e that starts no exponent, is no number to round.
        {"1.29999999999 pieces", true, 0, "1.29999999999 pieces"}, {"x1.2999999999", true, 0, "x1.2999999999"},
        {"1.29999999999 e5", true, 0, "1.29999999999 e5"}, {"+1.2999999999e-05", true, 1, "+1.3e-05"},
    };
    for (const auto& c : cases) {
        std::string text = c.in;
        // The text is rewritten in place and the result says whether it changed, so rows expecting
        // 0 also check that the text is untouched.
        EXPECT_EQ(RoundXlsCell(text, c.ceil), c.result) << c.in;
        EXPECT_EQ(text, c.out) << c.in;
    }
}

// Runs of spaces shrink to one, spaces around a colon go, and the unknown leading word "xyz" is
// dropped. "janv" is in neither month list, yet becomes "Januar", the local name in Jan's
// position.
TEST(Delimiters, CleaningListingDates)
{
    const vdxStringList days = {"Mon", "Tue"}, months = {"Jan", "Feb"}, localMonths = {"Januar", "Februar"};
    const struct {
        const char* in;
        const vdxStringList* local;
        const char* out;
    } cases[] = {
        {"Mon  5 Jan 2020 12 : 30", &localMonths, "Mon 5 Jan 2020 12:30"},
        {"xyz 5 Jan 2020", &localMonths, "5 Jan 2020"},
        {"5 janv 2020", &localMonths, "5 Januar 2020"},
        {"5 Sonntag 2020", &localMonths, "5 Sonntag 2020"},
        {"2020-01-05", &localMonths, "2020- 01- 05"}, // words after a delimiter keep their space
        {"abc", nullptr, "abc"}, // nothing left: the text stays
    };
    // Stands in for a null local list, since the call needs a list to refer to.
    const vdxStringList empty;
    for (const auto& c : cases) {
        wxString date = c.in;
        RemoveDatesErrors(date, days, months, {}, c.local ? *c.local : empty);
        EXPECT_EQ(date, c.out) << c.in;
    }
}

} // namespace
