// Prefix and suffix tests, substrings, trimming, line reading, digit filters and powers of two.
#include <gtest/gtest.h>

#include "foundation/text/SubstringHelpers.h"

namespace {

// Fixes the edge behaviour of many small helpers, above all on empty, null and out-of-range input,
// where sibling functions do not agree. An empty suffix does not match while an empty prefix does,
// and one line reader replaces its target while the other appends. Some helpers move the caller's
// pointer or rewrite its buffer, so several checks depend on the calls before them. The end checks
// at compile time which format arguments are accepted at all.
TEST(StringHelpers, SuffixTests)
{
    EXPECT_FALSE(korta_util::EndWith(wxString("abc"), L""));
    EXPECT_FALSE(korta_util::EndWith(wxString("abc"), static_cast<const wchar_t*>(nullptr)));
    EXPECT_TRUE(korta_util::EndWith(wxString("abc"), L"bc"));
    EXPECT_FALSE(korta_util::EndWith(wxString("abc"), L"Bc"));
    EXPECT_FALSE(korta_util::EndWith(wxString("abc"), L"abcd"));

    struct Case {
        std::wstring s, sub;
        bool result;
        size_t pos;
    } cases[] = {
        {L"abcab", L"ab", true, 3},
        {L"abxc", L"ab", false, 0},          // last occurrence is reported even when not at the end
        {L"abc", L"zz", false, std::wstring::npos},
    };
    for (const auto& c : cases) {
        // 99 is no possible position here, so it shows whether the call wrote one. With no
        // occurrence npos is written, not left out.
        size_t pos = 99;
        EXPECT_EQ(korta_util::EndWith(c.s, c.sub, &pos) != 0, c.result) << std::string(c.s.begin(), c.s.end());
        EXPECT_EQ(pos, c.pos);
    }
    // An empty or longer suffix is refused before the position is written, so a caller must not
    // read it without setting it first.
    size_t untouched = 99;
    EXPECT_FALSE(korta_util::EndWith(std::wstring(L"ab"), std::wstring(L""), &untouched));
    EXPECT_FALSE(korta_util::EndWith(std::wstring(L"ab"), std::wstring(L"abc"), &untouched));
    EXPECT_EQ(untouched, 99u);

    EXPECT_TRUE(korta_util::EndWith("path/", '/'));
    // An empty text has no last character, so it does not end with a zero, although it does start
    // with one in the prefix test.
    EXPECT_FALSE(korta_util::EndWith("", '\0'));
    EXPECT_EQ(korta_util::EndWith(L"xyz"), L'z');
    // The one-argument form returns the last character itself, and 0 when there is none to return.
    EXPECT_EQ(korta_util::EndWith(static_cast<const char*>(nullptr)), 0);
}

TEST(StringHelpers, PrefixTests)
{
    // The first element is compared directly, and in an empty text that is the terminator.
    EXPECT_TRUE(korta_util::StartWith(L"", L'\0'));
    EXPECT_FALSE(korta_util::StartWith(static_cast<const wchar_t*>(nullptr), L'a'));
    EXPECT_TRUE(korta_util::StartWith("anything", ""));
    EXPECT_TRUE(korta_util::StartWith(L"anything", L""));
    EXPECT_FALSE(korta_util::StartWith("ab", "abc"));
    // A null text fails even for the empty prefix, which any real text passes.
    EXPECT_FALSE(korta_util::StartWith(static_cast<const char*>(nullptr), ""));
    EXPECT_TRUE(korta_util::StartWithNoCase(L"ABCdef", L"abc"));
    EXPECT_FALSE(korta_util::StartWithNoCase(L"ab", L"abc"));
    EXPECT_FALSE(korta_util::StartWithNoCase(L"\u00c9t\u00e9", L"\u00e9t"));   // only A-Z fold
    EXPECT_EQ(korta_util::StartWith(L"q"), L'q');
}

TEST(StringHelpers, Mid)
{
    // A negative count means up to the end, and a count that is too large is cut. A start outside
    // 0 to 5 gives an empty text: -1 is not moved up to 0.
    struct Case {
        ssize_t first, count;
        const wchar_t* result;
    } cases[] = {{2, 3, L"cde"}, {2, -1, L"cdef"}, {2, -5, L"cdef"}, {2, 0, L""},
                 {2, 99, L"cdef"}, {-1, 2, L""}, {6, 1, L""}, {5, 1, L"f"}};
    for (const auto& c : cases) {
        EXPECT_EQ(korta_util::Mid(std::wstring(L"abcdef"), c.first, c.count), c.result) << c.first << "," << c.count;
        const std::wstring w(c.result);
        EXPECT_EQ(korta_util::Mid(std::string("abcdef"), c.first, c.count), std::string(w.begin(), w.end()));
    }
}

TEST(StringHelpers, Trimming)
{
    // With the flag off, white space is trimmed along with the set, in any mixture: "   xy" loses
    // three blanks and the x. With it on, the first blank stops the trim. A null set turns the
    // flag off, as there would be nothing to trim.
    struct Case {
        const char* name;
        const wchar_t* text;
        const wchar_t* set;
        bool patternOnly;
        const wchar_t* left;
        const wchar_t* right;
    } cases[] = {
        {"set plus white space", L"   xy", L"x", false, L"y", L"   xy"},
        {"pattern only stops at space", L"   xy", L"x", true, L"   xy", L"   xy"},
        {"white space only", L" \t\n ", nullptr, false, L"", L""},
        {"white space only with set", L" \t\n ", L"q", false, L"", L""},
        {"null set forces white space", L" a ", nullptr, true, L"a ", L" a"},
        {"all qualify", L"xxyx", L"xy", true, L"", L""},
        {"empty", L"", L"x", false, L"", L""},
        {"pattern only keeps white space", L"x a x", L"x", true, L" a x", L"x a "},
    };
    for (const auto& c : cases) {
        wxString l = c.text, r = c.text;
        korta_util::kortaTrimLeft(l, c.set, c.patternOnly);
        korta_util::kortaTrimRight(r, c.set, c.patternOnly);
        EXPECT_EQ(l, c.left) << c.name;
        EXPECT_EQ(r, c.right) << c.name;
        std::wstring ws = c.text;
        korta_util::kortaTrimLeft(ws, c.set, c.patternOnly);
        EXPECT_EQ(ws, c.left) << c.name;
    }
    wxString both = "..a b..";
    korta_util::kortaTrimBoth(both, L".", true);
    EXPECT_EQ(both, "a b");
    std::string narrow = "--a-- ";
    korta_util::kortaTrimRight(narrow, "-", false);
    // The blank goes first and then the dashes behind it; the left end is not touched.
    EXPECT_EQ(narrow, "--a");
}

TEST(StringHelpers, ReadStringLoops)
{
    // Each call moves the pointer on. Runs of line ends are skipped as one, so the empty line
    // between a and b is not reported.
    const wchar_t* p = L"a\r\n\nb";
    wxString line = "stale";
    EXPECT_TRUE(korta_util::ReadString(p, line));
    EXPECT_EQ(line, "a");
    EXPECT_TRUE(korta_util::ReadString(p, line));
    EXPECT_EQ(line, "b");
    EXPECT_FALSE(korta_util::ReadString(p, line));
    // The failing call empties the line, so no old text is left after the loop.
    EXPECT_EQ(line, "");

    // The narrow form appends: the caller clears between lines.
    const char* q = "\n\nx\ry\n";
    std::string s;
    EXPECT_TRUE(korta_util::ReadString(q, s));
    EXPECT_EQ(s, "x");
    // The pointer stops on the line end, not behind it; the next call skips it before reading.
    EXPECT_EQ(*q, '\r');
    EXPECT_TRUE(korta_util::ReadString(q, s));
    EXPECT_EQ(s, "xy");
    s.clear();
    EXPECT_FALSE(korta_util::ReadString(q, s));
    const char* none = nullptr;
    EXPECT_FALSE(korta_util::ReadString(none, s));
}

TEST(StringHelpers, QuotesAndDigits)
{
    EXPECT_EQ(korta_util::RemoveQuotes("\"/home/a b/c\""), "/home/a b/c");
    // A pair of quotes with nothing between them is left as it is.
    EXPECT_EQ(korta_util::RemoveQuotes("\"\""), "\"\"");
    EXPECT_EQ(korta_util::RemoveQuotes(""), "");

    wxString s = "a-1.2b3";
    // Sign and decimal point go too, so the digits join up to 123 and the value of the number is
    // lost.
    korta_util::RemoveNonDigitCharsFromString(s);
    EXPECT_EQ(s, "123");
    EXPECT_FALSE(korta_util::FindNonDigitInString("123"));
    EXPECT_TRUE(korta_util::FindNonDigitInString("12a"));
    EXPECT_FALSE(korta_util::FindNonDigitInString(""));
    EXPECT_TRUE(korta_util::FindNonDigitInString(L"\u0661"));   // Arabic-Indic one is not 0-9
}

TEST(StringHelpers, ChangeAllNonDigitCollectsColumnLetters)
{
    for (bool table : {true, false}) {
        // Made anew in each pass, because the call overwrites the buffer.
        wchar_t buf[] = L"b12c-";
        wxChar* p = buf;
        std::wstring column = L"A";
        // Each non-digit becomes the separator in both modes, so positions do not shift. In table
        // mode the letters are also added in upper case to what the name already holds: A, then b
        // and c, gives ABC.
        EXPECT_EQ(korta_util::ChangeAllNonDigit(p, L' ', column, table), 1);
        EXPECT_EQ(std::wstring(buf), L" 12  ");
        EXPECT_EQ(column, table ? L"ABC" : L"A");
    }
    wchar_t empty[] = L"";
    wxChar* pe = empty;
    std::wstring column;
    EXPECT_EQ(korta_util::ChangeAllNonDigit(pe, L' ', column, true), 0);
    wxChar* pn = nullptr;
    EXPECT_EQ(korta_util::ChangeAllNonDigit(pn, L' ', column, true), 0);

    wchar_t letter = L'z';
    // The letter is changed through the argument, so the caller gets z back as Z.
    EXPECT_EQ(korta_util::CheckTableColumnNameLetter(letter), 1);
    EXPECT_EQ(letter, L'Z');
    letter = L'\u00e9';
    EXPECT_EQ(korta_util::CheckTableColumnNameLetter(letter), 0);
}

TEST(StringHelpers, Pow2)
{
    EXPECT_EQ(korta_util::Pow2(0), 1u);
    EXPECT_EQ(korta_util::Pow2(10), 1024u);
    // The highest power that fits 64 bits; larger exponents give 0 and do not wrap round.
    EXPECT_EQ(korta_util::Pow2(63), std::uint64_t{1} << 63);
    EXPECT_EQ(korta_util::Pow2(64), 0u);
    EXPECT_EQ(korta_util::Pow2(1000), 0u);
    EXPECT_EQ(korta_util::Pow2(-1), 0u);
    EXPECT_EQ(korta_util::Pow2(-2), 1u);
}

// True when a call with this argument type would compile. A refused type gives false, where a
// direct call would break the build.
template <typename Format>
constexpr bool kTakenAsFormat = requires(Format f) { korta_util::FormatStringW(f, 1); };

TEST(StringHelpers, FormatTakesArgumentsNotOutsideFormats)
{
    // A literal such as L"abc" has this type, a constant array. Pointers, writable arrays and
    // wxString are refused, so text made at run time cannot act as a format.
    static_assert(kTakenAsFormat<const wchar_t (&)[4]>);
    static_assert(!kTakenAsFormat<const wchar_t*>);
    static_assert(!kTakenAsFormat<wchar_t (&)[4]>);
    static_assert(!kTakenAsFormat<const wxString&>);
    // Passed as an argument, the text keeps its percent signs: %s and %n come out as written.
    const wxString outside = "100%s %n";
    EXPECT_EQ(korta_util::FormatStringW(L"[%s] %d", outside, 7), "[100%s %n] 7");
}

} // namespace
