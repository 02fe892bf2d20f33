// Latin-1 case ranges, blank sets of the trims, counting and copying on buffers, base-path stripping.
#include <gtest/gtest.h>

#include "foundation/text/StringBasics.h"

namespace {

// Fixes the exact edges of small string functions: which characters they treat as letters, blanks
// or separators, and where a given length stops them. Several functions work in place on the
// caller's buffer and return a count, so the tests check both the result and the changed text.
// Narrow and wide forms are checked against the same rules where both are used.
TEST(StrUtil, CaseMappingCoversWholeLatin1Ranges)
{
    // The whole range 0xC0 to 0xDE moves up by 0x20, the multiplication sign 0xD7 included, which
    // becomes the division sign 0xF7. 0xDF lies outside and stays.
    unsigned char lower[] = {'A', 'Z', 0xC0, 0xD7, 0xDE, 0xDF, '[', 0};
    korta::ToLower(lower, 7);
    EXPECT_EQ(std::basic_string<unsigned char>(lower), (std::basic_string<unsigned char>{'a', 'z', 0xE0, 0xF7, 0xFE, 0xDF, '['}));

    // 0xFF maps to 0xDF, which lowering leaves alone, so the two mappings do not undo each other
    // everywhere.
    unsigned char upper[] = {'a', 'z', 0xE0, 0xF7, 0xFF, '{', 'q', 0};
    korta::ToUpper(upper, 6); // the last letter lies beyond len and stays
    EXPECT_EQ(std::basic_string<unsigned char>(upper), (std::basic_string<unsigned char>{'A', 'Z', 0xC0, 0xD7, 0xDF, '{', 'q'}));

    EXPECT_EQ(korta::ToLower(std::wstring(L"AB\u00c9\u0141")), L"ab\u00e9\u0141"); // beyond Latin-1 untouched
    wchar_t w[] = L"\u00e9x";
    korta::ToLower(w, 2);
    korta::ToUpper(w + 1, 1);
    EXPECT_EQ(std::wstring(w), L"\u00e9X");
}

TEST(StrUtil, TrimBlankSetsDiffer)
{
    // The left trim takes blanks and tabs; the right trim takes CR and LF too. So " \r\n" loses
    // one character from the left but all three from the right. Vertical tab and form feed stay in
    // both.
    struct Case {
        std::string text;
        std::string left;
        int leftCount;
        std::string right;
        int rightCount;
    } cases[] = {
        {" \tx \t", "x \t", 2, " \tx", 2},
        {"\nx\n", "\nx\n", 0, "\nx", 1},
        {"\vx\f", "\vx\f", 0, "\vx\f", 0},
        {" \r\n", "\r\n", 1, "", 3},
        {"", "", 0, "", 0},
    };
    for (const auto& c : cases) {
        std::string l = c.text, r = c.text;
        EXPECT_EQ(korta::string_trimleft(l), c.leftCount);
        EXPECT_EQ(l, c.left);
        EXPECT_EQ(korta::string_trimright(r), c.rightCount);
        EXPECT_EQ(r, c.right);
        std::wstring wr(c.text.begin(), c.text.end());
        EXPECT_EQ(korta::string_trimright(wr), c.rightCount);
    }
}

TEST(StrUtil, StripReplaceAndCounts)
{
    std::string s = "a/b//c";
    EXPECT_EQ(korta::string_strip(s, '/'), 3);
    EXPECT_EQ(s, "abc");
    std::wstring w = L"a b c";
    EXPECT_EQ(korta::string_replace(w, L' ', L'_'), 2);
    EXPECT_EQ(w, L"a_b_c");

    // An array, not a pointer to a literal, because the text is shortened in place.
    char buf[] = "x-y-z";
    EXPECT_STREQ(korta::strstrip(buf, '-'), "xyz");

    // The number picks the occurrence and does not limit the search: the second slash is at index
    // 3, and there is no third.
    EXPECT_EQ(korta::strnchr("a/b/c", '/', 2), 3);
    EXPECT_EQ(korta::strnchr("a/b/c", '/', 3), -1);
    EXPECT_EQ(korta::strnchr(L"a/b/c", L'/', 1), 1);
    EXPECT_EQ(korta::strnchr("a/b/c", '/', 0), -1);
    // Here the number does limit the search: the first three characters "a,b" hold one comma, and
    // the one at index 3 is not reached.
    EXPECT_EQ(korta::strncntc("a,b,c", ',', 3), 1);
    EXPECT_EQ(korta::strncntc("a,b", ',', 100), 1); // stops at the end of the text
    EXPECT_EQ(korta::strncntc(L",,", L',', 0), 0);
}

TEST(StrUtil, CopyUntilStopCharacter)
{
    // The size counts copied characters without the terminator, so the target needs one more:
    // "abcdef" with size 3 fills four places.
    struct Case {
        const char* src;
        char stop;
        int size;
        const char* copied;
    } cases[] = {
        {"drwxr-xr-x 1", ' ', 20, "drwxr-xr-x"}, {"abcdef", ' ', 3, "abc"}, {"abc", ' ', 0, ""}, {"", ' ', 5, ""},
    };
    for (const auto& c : cases) {
        char d[32];
        std::fill(std::begin(d), std::end(d), '#');
        EXPECT_STREQ(korta::strncpyc(d, c.src, c.stop, c.size), c.copied);
        EXPECT_EQ(d[std::char_traits<char>::length(c.copied) + 1], '#') << "nothing after the terminator";
    }
    wchar_t wd[8];
    EXPECT_EQ(std::wstring(korta::strncpyc(wd, L"k=v", L'=', 7)), L"k");
}

TEST(StrUtil, StripBasePath)
{
    // The base matches in any case, but the rest keeps its own. A path equal to the base gives
    // ".", one outside it gives an empty text. "/home/ab" counts as outside, because a match must
    // end at a separator.
    struct Case {
        const wchar_t* full;
        const wchar_t* rest;
    } cases[] = {
        {L"/HOME/A/x/y/", L"x/y"}, {L"/home/a", L"."}, {L"/home/a\\", L"."},
        {L"/home/ab", L""}, {L"/usr/a", L""}, {L"/home", L""}, {L"/home/a/Mixed", L"Mixed"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(korta::StripBasePath(L"/home/a", c.full), c.rest) << std::wstring(c.full).size();
}

} // namespace
