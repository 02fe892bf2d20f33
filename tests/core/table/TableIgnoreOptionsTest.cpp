// Table ignore options: column names both ways, the ignore-columns and -rows texts, indicators and kinds.
#include "table/TableIgnoreOptions.h"

#include <clocale>
#include <string>

#include "foundation/text/SubstringHelpers.h"

#include <gtest/gtest.h>

#include "support/ScopedLocale.h"

using namespace korta_util;

namespace {

// The two directions count differently: a name is made from a number counted from 1, while looking
// a name up gives an index counted from 0. So 27 makes "AA", and "AA" gives back 26.
TEST(TableColumns, NamesAndNumbersBothWays)
{
    // The numbers sit where a name grows by a letter: 26 to 27, 702 to 703, and 18278 = 26 + 676 +
    // 17576, the last name of three letters.
    const struct {
        double number;
        const char* name;
    } cases[] = {{1, "A"},      {26, "Z"},     {27, "AA"},   {52, "AZ"},      {53, "BA"},
                 {702, "ZZ"},   {703, "AAA"},  {16384, "XFD"}, {18278, "ZZZ"}, {100000, "EQXD"}};
    for (const auto& c : cases) {
        wxString name;
        EXPECT_EQ(GetTableColumnName(c.number, name), 1);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(GetTableColumnNumByName(c.name), static_cast<int>(c.number) - 1) << c.name;
    }
    // Walking the whole range catches a wrong carry between the picked numbers. The assertion
    // stops at the first bad number instead of reporting thousands.
    for (int n = 1; n <= 100000; ++n) {
        wxString name;
        GetTableColumnName(n, name);
        ASSERT_EQ(GetTableColumnNumByName(name), n - 1) << n;
    }
    // The string starts as "x" so that an empty result proves it was cleared for 0, not left as it
    // was.
    wxString none = "x";
    GetTableColumnName(0, none);
    EXPECT_EQ(none, "");
    // This lookup takes capitals alone, so even "a" is refused; GetTableColumnNumByTypedName is
    // the one that accepts small letters.
    for (const char* bad : {"a1", "", "a", "A1", "A B"})
        EXPECT_EQ(GetTableColumnNumByName(bad), -1) << bad;

    // The letter is changed in place: a small one comes back as its capital with 1, and a
    // character that is no letter gives 0.
    wchar_t letter = L'z';
    EXPECT_EQ(CheckTableColumnNameLetter(letter), 1);
    EXPECT_EQ(letter, L'Z');
    letter = L'1';
    EXPECT_EQ(CheckTableColumnNameLetter(letter), 0);
}

// A workbook cell's reference is read byte by byte: the row's digits are left out wherever they stand, and anything
// else but capital letters (lower case, a UTF-8 letter, a space) names no column.
TEST(TableColumns, CellReferencesNameTheirColumn)
{
    // "A1B" reads as "AB", which is 1 * 26 + 2 - 1 = 27. The UTF-8 letter's literal is split
    // before the "1" because a hex escape would otherwise take that digit in. Seven Zs stand for
    // more than 8 thousand million, past a 32-bit int, and must give -1 rather than a wrapped
    // number.
    const struct {
        const char* reference;
        int column;
    } cases[] = {{"A1", 0},        {"B12", 1},          {"XFD1048576", 16383}, {"AA", 26},
                 {"A1B", 27},      {"12", -1},          {"", -1},              {"b2", -1},
                 {"A 1", -1},      {"\xC3\x84" "1", -1}, {"ZZZZZZZ1", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(GetXlsCellColumn(c.reference), c.column) << c.reference;
}

// An empty header stands for a table without one, so the text is read as column letters. The
// expected numbers count columns from 0 but keep rows as they were typed, from 1.
struct IgnoreCase {
    const char* what;
    const wchar_t* text;
    bool column;
    CStringListW header;
    std::vector<int> expected;
};

// The numbers an ignore text sets, in order.
std::vector<int> IgnoredNumbers(const IgnoreCase& c, const CStringListW& names)
{
    // The items map a number to a flag, so an entry whose flag is false does not count as ignored.
    mpTableIgnoreItems items;
    GetTableIgnoreItems(c.text, items, c.column, &names, &c.header);
    std::vector<int> got;
    for (const auto& [number, ignored] : items)
        if (ignored)
            got.push_back(number);
    return got;
}

TEST(TableColumns, IgnoreTextsGiveTheirSets)
{
    // Six names make column F the last one a range can reach, which is why "B-X" sets nothing at
    // all instead of stopping at F.
    const CStringListW names = {L"A", L"B", L"C", L"D", L"E", L"F"};
    const IgnoreCase cases[] = {
        {"letters", L"A,C", true, {}, {0, 2}},
        {"empty item", L"A,,C", true, {}, {0, 2}},
        {"trailing separator", L"A,C,", true, {}, {0, 2}},
        {"other separators", L"a;b|C:D", true, {}, {0, 1, 2, 3}},
        {"range", L"B-D", true, {}, {1, 2, 3}},
        {"backwards range", L"D-B", true, {}, {}},
        {"range past the last column", L"B-X", true, {}, {}},
        {"range then item", L"B-C,F", true, {}, {1, 2, 5}},
        {"trailing dash drops its item", L"A,B-", true, {}, {0}},
        {"header text, any case", L"Price", true, {L"id", L"name", L"price"}, {2}},
        {"letters are header texts when there is a header", L"C", true, {L"id", L"name", L"price"}, {}},
        {"leading space is part of the item", L" A", true, {}, {}},
        {"rows", L"3,5 7", false, {}, {3, 5, 7}},
        {"row dash is a separator", L"3-5", false, {}, {3, 5}},
        {"rows with empty numbers", L",3,,5", false, {}, {3, 5}},
    };
    for (const IgnoreCase& c : cases)
        EXPECT_EQ(IgnoredNumbers(c, names), c.expected) << c.what;
    mpTableIgnoreItems items;
    // The return value does not follow the number of rows named alone: one row number gives 0 just
    // as a null text does, and two give 1. Rows need neither names nor header, so both may be
    // null.
    EXPECT_EQ(GetTableIgnoreItems(nullptr, items, true, &names, nullptr), 0);
    EXPECT_EQ(GetTableIgnoreItems(L"12", items, false, nullptr, nullptr), 0);
    EXPECT_EQ(GetTableIgnoreItems(L"1,2", items, false, nullptr, nullptr), 1);
}

// Typed letters and header texts name the same columns in every locale: a Turkish one upper-cases "i" to a
// dotted capital and lowers "I" to a dotless i.
TEST(TableColumns, IgnoreTextsInEitherCaseUnderEveryLocale)
{
    const CStringListW names = {L"A", L"B", L"C", L"D", L"E", L"F"};
    // "ai" is 1 * 26 + 9 - 1 = 34. The letter i is used because its case mapping is what differs
    // in Turkish. Single letters are not held to the six names: "i" gives 8.
    const IgnoreCase cases[] = {
        {"small letters", L"i,b", true, {}, {1, 8}},
        {"small letters of two", L"ai", true, {}, {34}},
        {"header text in small type", L"id", true, {L"ID", L"NAME", L"PRICE"}, {0}},
        {"header text in capitals", L"ID", true, {L"id", L"name", L"price"}, {0}},
        {"a header range in small type", L"id-name", true, {L"ID", L"NAME", L"PRICE"}, {0, 1}},
    };
    // The locale object lives for one pass of the loop. A missing locale must fail here, or the
    // cases would pass without having met the Turkish rules.
    for (const char* locale : {"C.UTF-8", "tr_TR.UTF-8"}) {
        const vdtest::ScopedLocale set(LC_CTYPE, locale);
        ASSERT_TRUE(set) << locale << " missing: run scripts/setup";
        // With a header, its texts serve as the column names too, so the ends of "id-name" are
        // found among them.
        for (const IgnoreCase& c : cases)
            EXPECT_EQ(IgnoredNumbers(c, c.header.empty() ? names : c.header), c.expected) << c.what << " in " << locale;
        EXPECT_EQ(GetTableColumnNumByTypedName("xi"), 632) << locale;
    }
}

TEST(TableColumns, StoredFormAndCopies)
{
    // The stored form has character 8 where the typed one has a semicolon; the flag picks the
    // direction, false to store and true to show.
    const wxString stored = ConvertTableIgnoreOptions("A;C", false);
    EXPECT_EQ(stored, wxString("A") + wxUniChar(8) + "C");
    EXPECT_EQ(ConvertTableIgnoreOptions(stored, true), "A;C");

    // The left column names are neither copied nor compared: the second copy returns 0 for
    // "nothing changed" although they still differ.
    stTableIgnoreOptions dst, src;
    src.m_sIgnoreRows = "1";
    src.m_vwsColumnsNamesLeft = {L"A"};
    EXPECT_EQ(CopyTableIgnoreOptions(dst, src), 1);
    EXPECT_EQ(dst.m_sIgnoreRows, "1");
    EXPECT_TRUE(dst.m_vwsColumnsNamesLeft.empty());
    EXPECT_EQ(CopyTableIgnoreOptions(dst, src), 0);
}

TEST(TableColumns, IndicatorsKindsAndSheets)
{
    // A main kind of 0 leaves the header alone even when the pair's is 1. The HTML form has to
    // escape the blank and the angle brackets, so " <!" becomes "&nbsp;&lt;!".
    const struct {
        bool left;
        unsigned char main, pair;
        bool html;
        const char* expected;
    } cases[] = {{true, 1, 1, false, "Col *"},       {true, 1, 2, false, "Col <!"},
                 {false, 1, 2, false, "Col !>"},     {true, 1, 2, true, "Col&nbsp;&lt;!"},
                 {false, 1, 2, true, "Col&nbsp;!&gt;"}, {true, 2, 0, false, "Col !"},
                 {true, 0, 1, false, "Col"}};
    for (const auto& c : cases) {
        wxString header = "Col";
        GetColumnDiffIndicator(header, c.left, c.main, c.pair, c.html);
        EXPECT_EQ(header, c.expected);
    }
    // The extension decides, in either case, and a null name is allowed.
    EXPECT_EQ(GetNonTXTType(L"report.DOCX"), 1);
    EXPECT_EQ(GetNonTXTType(L"data.Ods"), 2);
    EXPECT_EQ(GetNonTXTType(L"a.pdf"), 4);
    EXPECT_EQ(GetNonTXTType(L"notes.txt"), 0);
    EXPECT_EQ(GetNonTXTType(nullptr), 0);
    // These numbers are a separate scale from GetNonTXTType's: an .ods file is 6 here but 2 there,
    // and a name without extension is -1, not 0.
    EXPECT_EQ(TestDocXOOName("/a/b.RTF"), 3);
    EXPECT_EQ(TestDocXOOName("/a/b.ods"), 6);
    EXPECT_EQ(TestDocXOOName("/a/b"), -1);

    // The map yields its keys sorted, so Sheet1 comes first. The empty name is skipped, and "old"
    // must vanish because the list is replaced, not added to.
    const std::map<std::wstring, int> sheets = {{L"Sheet2", 0}, {L"", 0}, {L"Sheet1", 0}};
    CStringListW names = {L"old"};
    GetSheetNamesFromMap(sheets, names);
    EXPECT_EQ(names, (CStringListW{L"Sheet1", L"Sheet2"}));
}

} // namespace
