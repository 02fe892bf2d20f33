// Finding a text in a line: case, whole words (every occurrence is tried), and the start column of a
// repeated search in either direction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ScopedLocale.h"
#include "text/TextFind.h"

TEST(TextFind, MatchesInALine)
{
    struct Case {
        const char* name;
        const wchar_t* line;
        const wchar_t* text;
        bool matchCase, wholeWord, down;
        int startCol;
        int first; // -1: not found
    } cases[] = {
        {"plain", L"alpha beta gamma", L"beta", true, false, true, -1, 6},
        {"case differs", L"alpha Beta", L"beta", true, false, true, -1, -1},
        {"ignoring case, upper-case search text", L"alpha beta", L"BETA", false, false, true, -1, 6},
        {"whole word at the end", L"int count", L"count", true, true, true, -1, 4},
        {"whole word at the start", L"count = 1", L"count", true, true, true, -1, 0},
        {"whole line", L"count", L"count", true, true, true, -1, 0},
        {"beginning of a longer word", L"counter", L"count", true, true, true, -1, -1},
        {"end of a longer word", L"recount", L"count", true, true, true, -1, -1},
        {"first occurrence inside a word, later one whole", L"counter = count;", L"count", true, true, true, -1, 10},
        {"up: last occurrence inside a word, earlier one whole", L"count = counter", L"count", true, true, false, -1, 0},
        {"underscore is punctuation", L"my_count count", L"count", true, true, true, -1, 3},
        {"digits are word characters", L"count2 count", L"count", true, true, true, -1, 7},
        {"punctuation parts words", L"(count)", L"count", true, true, true, -1, 1},
        {"down from a column", L"ab ab ab", L"ab", true, false, true, 1, 3},
        {"down from the column of a match", L"ab ab ab", L"ab", true, false, true, 3, 3},
        {"down past the last match", L"ab ab ab", L"ab", true, false, true, 7, -1},
        {"down from the end of the line", L"ab ab", L"ab", true, false, true, 5, -1},
        {"up before a column", L"ab ab ab", L"ab", true, false, false, 6, 3},
        {"up keeps only what lies before", L"ab ab ab", L"ab", true, false, false, 4, 0},
        {"up before the first", L"ab ab ab", L"ab", true, false, false, 1, -1},
        {"up over the whole line", L"ab ab ab", L"ab", true, false, false, -1, 6},
        {"longer than the line", L"ab", L"abc", true, false, true, -1, -1},
        {"empty search text", L"ab", L"", true, false, true, -1, -1},
    };
    for (const Case& c : cases) {
        vd::stFindMatch m;
        const bool found = vd::FindInLine(c.line, c.text, c.matchCase, c.wholeWord, c.down, c.startCol, m);
        EXPECT_EQ(found, c.first >= 0) << c.name;
        if (found && c.first >= 0) {
            EXPECT_EQ(m.first, c.first) << c.name;
            EXPECT_EQ(m.last, c.first + static_cast<int>(std::wstring(c.text).size()) - 1) << c.name;
        }
    }
}

TEST(TextFind, RepeatedSearchStepsThroughEveryWholeWordOfALine)
{
    const std::wstring line = L"x = max(x, xmax) + x;";
    std::vector<int> found;
    for (int col = -1;;) {
        vd::stFindMatch m;
        if (!vd::FindInLine(line, L"x", true, true, true, col, m))
            break;
        found.push_back(m.first);
        col = m.last + 1;
    }
    EXPECT_EQ(found, (std::vector<int>{0, 8, 19}));
    std::vector<int> back;
    for (int col = -1;;) {
        vd::stFindMatch m;
        if (!vd::FindInLine(line, L"x", true, true, false, col, m))
            break;
        back.push_back(m.first);
        col = m.first;
    }
    EXPECT_EQ(back, (std::vector<int>{19, 8, 0}));
}

TEST(TextFind, WordCharacters)
{
    for (int c : {int{'a'}, int{'Z'}, int{'0'}, int{'9'}, int{'_'}, 0xE9 /* e acute */, 0x416 /* Cyrillic Zhe */})
        EXPECT_EQ(vd::isalnum_2(c), c == '_' ? 0 : 1) << c;
    for (int c : {int{' '}, int{'\t'}, int{'.'}, int{'('}, int{'-'}, 0})
        EXPECT_EQ(vd::isalnum_2(c), 0) << c;
}

// Ignoring case folds both sides by Unicode's simple folding, which upper-casing does not match for some pairs
// (a capital sharp s, the Kelvin, ohm and angstrom signs). Each character folds to one, so the match's columns
// are the line's own, also where the folded character is shorter in UTF-8.
TEST(TextFind, IgnoringCaseFoldsCharactersUpperCasingLeavesApart)
{
    struct Case {
        const char* name;
        const wchar_t* line;
        const wchar_t* text;
        bool matchCase, wholeWord;
        int first, last; // -1: not found
    } cases[] = {
        {"sharp s finds its capital", L"STRA\u1E9EE", L"stra\u00dfe", false, false, 0, 5},
        {"capital sharp s finds the small one", L"gro\u00df", L"GRO\u1E9E", false, false, 0, 3},
        {"k finds the Kelvin sign", L"300 \u212A", L"k", false, false, 4, 4},
        {"the Kelvin sign finds K", L"OK", L"\u212A", false, false, 1, 1},
        {"ohm sign and omega", L"10 \u03C9", L"\u2126", false, false, 3, 3},
        {"angstrom sign and a ring", L"1 \u00E5", L"\u212B", false, false, 2, 2},
        {"final sigma and sigma", L"\u039F\u0394\u039F\u03A3", L"\u03bf\u03b4\u03bf\u03c2", false, false, 0, 3},
        {"a folded character after a longer one", L"\u212A\u1E9E and", L"\u00df", false, false, 1, 1},
        {"a word after folded ones", L"\u212A\u1E9E ok", L"OK", false, false, 3, 4},
        {"whole word around folded characters", L"x\u212A \u212A", L"k", false, true, 3, 3},
        {"a sharp s is not ss", L"strasse", L"stra\u00dfe", false, false, -1, -1},
        {"matching case keeps them apart", L"\u212A", L"K", true, false, -1, -1},
    };
    for (const Case& c : cases) {
        vd::stFindMatch m;
        const bool found = vd::FindInLine(c.line, c.text, c.matchCase, c.wholeWord, true, -1, m);
        EXPECT_EQ(found, c.first >= 0) << c.name;
        if (found) {
            EXPECT_EQ(m.first, c.first) << c.name;
            EXPECT_EQ(m.last, c.last) << c.name;
        }
    }
}

// A search that ignores case finds the same text in every locale: a Turkish one, whose i upper-cases to a
// dotted capital, must not keep "file" from finding "FILE". A dotless i is found as I and i both ways, as
// upper-casing matched them; a dotted capital I, which no locale-free rule joins to i, is not.
TEST(TextFind, IgnoringCaseFindsTheSameUnderATurkishLocale)
{
    const vdtest::ScopedLocale turkish(LC_CTYPE, "tr_TR.UTF-8");
    ASSERT_TRUE(turkish) << "tr_TR.UTF-8 missing: run scripts/setup";
    struct Case {
        const char* name;
        const wchar_t* line;
        const wchar_t* text;
        int first; // -1: not found
    } cases[] = {
        {"lower-case search text", L"OPEN FILE", L"file", 5},
        {"upper-case search text", L"open file", L"FILE", 5},
        {"mixed cases", L"Mixed FiLe", L"fIlE", 6},
        {"a dotless i finds itself", L"\u0131stanbul", L"\u0131stanbul", 0},
        {"a dotless i finds a capital I", L"ISTANBUL", L"\u0131stanbul", 0},
        {"a dotless i finds an i", L"istanbul", L"\u0131STANBUL", 0},
        {"an i finds a dotless i", L"\u0131STANBUL", L"istanbul", 0},
        {"a dotted capital I is no i", L"istanbul", L"\u0130STANBUL", -1},
        {"still only what is there", L"file", L"fle", -1},
    };
    for (const Case& c : cases) {
        vd::stFindMatch m;
        const bool found = vd::FindInLine(c.line, c.text, false, false, true, -1, m);
        EXPECT_EQ(found, c.first >= 0) << c.name;
        if (found) {
            EXPECT_EQ(m.first, c.first) << c.name;
        }
    }
}
