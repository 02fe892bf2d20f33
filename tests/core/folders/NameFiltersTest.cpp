// Name filters: the ignore list, the match filter and the full-path patterns, from tables of cases.
#include "folders/NameFilters.h"

#include <clocale>
#include <string>

#include <gtest/gtest.h>

#include "support/ScopedLocale.h"

using namespace korta_util;

namespace {

// One row holds the arguments of a single ignore question and the answer wanted. The same row is
// put to the compiled filters and to the per-call function, so a new row tests both.
struct IgnoreCase {
    const char* what;
    const wchar_t* list; // as the user typed it; the compare lower-cases it
    const wchar_t* name;
    bool folder;
    const wchar_t* filter;
    const wchar_t* fullPath; // null: full-path tests off (row renumbering)
    // 1 when the name is left out, 0 when it is kept, whichever of the ignore list and the match
    // filter decided it.
    int expected;
};

// The first character of a list can change how it is split. In ",a;b" the leading comma turns ';'
// into the separator, so the items are ",a" and "b": the name "b" is left out, while "a" stays
// because the first item still has its comma.
const IgnoreCase kIgnoreCases[] = {
    {"default list drops .svn folder", L"*.svn", L".svn", true, L"", L"/p/.svn", 1},
    {"default list drops a.svn file", L"*.svn", L"a.svn", false, L"", L"/p/a.svn", 1},
    {"default list keeps svn", L"*.svn", L"svn", false, L"", L"/p/svn", 0},
    {"trailing slash item matches folder in any case", L"*.o, Build/", L"Build", true, L"", L"/p/Build", 1},
    {"comma list second item", L"*.o, Build/", L"x.O", false, L"", nullptr, 1},
    {"leading comma makes ';' the separator", L",a;b", L"b", false, L"", nullptr, 1},
    {"leading comma item keeps its comma", L",a;b", L"a", false, L"", nullptr, 0},
    {"empty run is skipped", L"a,,b", L"b", false, L"", nullptr, 1},
    {"blank item matches nothing, later item applies", L"  ,*.tmp", L"x.tmp", false, L"", nullptr, 1},
    {"blank item keeps other names", L"  ,*.tmp", L"x.txt", false, L"", nullptr, 0},
    {"path item does not match the bare name", L"src/gen", L"gen", true, L"", nullptr, 0},
    {"path item matches the full path", L"src/gen", L"gen", true, L"", L"/home/u/project/src/gen", 1},
    {"plain item after a path item tests the name", L"src/gen,readme", L"README", false, L"", L"/p/README", 1},
    {"excludes win over a passing match filter", L"*.cpp", L"main.cpp", false, L"*.cpp", L"/p/main.cpp", 1},
    {"match filter drops a failing file", L"", L"main.c", false, L"*.cpp; *.h", nullptr, 1},
    {"match filter keeps a passing file", L"", L"main.h", false, L"*.cpp; *.h", nullptr, 0},
    {"match filter never drops a folder", L"", L"docs", true, L"*.cpp; *.h", nullptr, 0},
    {"empty lists keep everything", L"", L"anything", false, L"", nullptr, 0},
    {"'?' in the ignore list is one character", L"a?c", L"abc", false, L"", nullptr, 1},
    {"'?' never matches nothing", L"a?c", L"ac", false, L"", nullptr, 0},
};

class IgnoreTable : public testing::TestWithParam<IgnoreCase> {};

TEST_P(IgnoreTable, CompiledOnceAndPerCallAgree)
{
    const IgnoreCase& c = GetParam();
    // The list goes in as typed, capitals included, because this route has to do its own
    // lower-casing.
    const CNameFilters filters = CNameFilters::ForCompare(c.list, c.filter);
    EXPECT_EQ(filters.IsIgnored(c.name, c.folder, c.fullPath), c.expected) << c.what;

    // The per-call function expects a list that is already lower-cased, so "Build/" has to become
    // "build/" here before it can match the folder "Build". The name and the match filter are
    // passed unchanged.
    const wxString lower = LowerForFilters(c.list);
    // A position of -1 turns the full-path tests off. It is forced when the row has no full path,
    // so a null path is never paired with a list position that asks for one.
    const int useFullPath = c.fullPath ? FirstPathCharPosition(lower) : -1;
    EXPECT_EQ(IsIgnoreNameT(lower, static_cast<int>(lower.length()), c.name, c.folder, c.filter, useFullPath,
                            c.fullPath),
              c.expected)
        << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, IgnoreTable, testing::ValuesIn(kIgnoreCases));

// Plain names and "*" with an ending are tested on the name as it comes; every item must still leave out
// exactly the names the wildcard match of the lower-cased name and item leaves out.
TEST(NameFilters, IgnoreItemsTestNamesAsTheWildcardMatchDoes)
{
    // The oracle lower-cases by the locale: in C.UTF-8 that agrees with Unicode's rules.
    const vdtest::ScopedLocale utf8(LC_CTYPE, "C.UTF-8");
    ASSERT_TRUE(utf8);
    const wchar_t* const items[] = {L"*.svn", L"*.SVN", L"Build", L"*", L"*a", L"a*", L"a?c", L"*?x", L"**.o",
                                    L"*.o*", L"?", L"*\u00c4.txt", L"\u00c4rger"};
    // Many names are near misses of an item: "a.svnx" and "x.svn " run on past the ending, "svn"
    // lacks the dot, and "builds" is one letter longer than "Build".
    const wchar_t* const names[] = {L"",       L".svn",        L"a.svn",        L"A.SVN",  L"a.svn.svn",
                                    L"a.svnx", L"svn",         L"x.svn ",       L"build",  L"BUILD",
                                    L"builds", L"a",           L"abc",          L"ac",     L"x",
                                    L"ax",     L"m.o",         L"m.obj",        L"o",      L"\u00e4.txt",
                                    L"X\u00c4.TXT", L"\u00e4rger", L"\u00c4RGER", L"arger"};
    for (const wchar_t* item : items) {
        const CNameFilters filters = CNameFilters::ForCompare(item, "");
        for (const wchar_t* name : names) {
            // Only the oracle gets lowered copies. The filters below receive the raw item and
            // name, so their own case handling is what is compared.
            const int expected = wxString(name).Lower().Matches(wxString(item).Lower()) ? 1 : 0;
            EXPECT_EQ(filters.IsIgnored(name, false, nullptr), expected)
                << wxString(item) << " / " << wxString(name);
        }
    }
}

// File names are no Turkish prose: in a Turkish locale, whose "I" lowers to a dotless i, every list still
// matches names in either case.
TEST(NameFilters, ListsMatchNamesInEitherCaseUnderATurkishLocale)
{
    const vdtest::ScopedLocale turkish(LC_CTYPE, "tr_TR.UTF-8");
    ASSERT_TRUE(turkish) << "tr_TR.UTF-8 missing: run scripts/setup";
    struct Case {
        const wchar_t* list;
        const wchar_t* filter;
        const wchar_t* name;
        const wchar_t* fullPath;
        int expected;
    };
    // The expected value reads in opposite ways for the two lists: a hit in the ignore list gives
    // 1, a hit in the match filter gives 0. With Turkish lowering "SETUP.INI" would end in dotless
    // letters and miss "*.ini", turning the first row's 1 into 0.
    const Case cases[] = {
        {L"*.ini", L"", L"SETUP.INI", nullptr, 1},                 // an ending
        {L"*.INI", L"", L"setup.ini", nullptr, 1},                 // the list in capitals
        {L"init", L"", L"INIT", nullptr, 1},                       // a whole name
        {L"b?ild", L"", L"BUILD", nullptr, 1},                     // a wildcard pattern
        {L"/p/lib/*", L"", L"X", L"/P/LIB/X", 1},                  // a full path
        {L"", L"*.ini", L"BOOT.INI", nullptr, 0},                  // the match filter keeps it
        {L"", L"*.INI", L"boot.ini", nullptr, 0},
        {L"", L"\u0130stanbul*", L"istanbul.txt", nullptr, 0},    // a dotted capital I lowers to i
        {L"", L"*.ini", L"BOOT.TXT", nullptr, 1},                  // still drops what does not match
    };
    for (const Case& c : cases) {
        const CNameFilters filters = CNameFilters::ForCompare(c.list, c.filter);
        EXPECT_EQ(filters.IsIgnored(c.name, false, c.fullPath), c.expected)
            << wxString(c.list) << " | " << wxString(c.filter) << " / " << wxString(c.name);
    }
    // The match filter alone, given a name lowered by the same rules.
    EXPECT_EQ(IsIgnoreNameOnSetFilterT(LowerForFilters("SETUP.INI"), "*.ini"), 0);
}

// Shared by two tables that read the expected value differently: for the match filter 0 means the
// pattern fits, for full paths 1 does.
struct PatternCase {
    const wchar_t* pattern;
    const wchar_t* name;
    int expected;
};

TEST(NameFilters, MatchFilterPatterns)
{
    // Match filter patterns are looser than ignore items. Here '?' takes one or more characters,
    // so "a?c" passes "abbbc" but "a?" drops "a", and a plain "read" passes "readme.txt". A blank
    // item at the end, as in "*.txt; ", lets every name through.
    const PatternCase cases[] = {
        {L"*.txt", L"a.txt.txt", 0}, {L"*.txt", L"notes.txt.bak", 1}, {L"*.txt", L"abc", 1},
        {L"ab*cd", L"abxcd", 0},     {L"ab*cd", L"xabcd", 1},         {L"*.txt; ", L"whatever.bin", 0},
        {L" *.txt", L"x.bin", 0},    {L"a?", L"ab", 0},               {L"a?", L"abc", 0},
        {L"a?", L"a", 1},            {L"a?c", L"abbbc", 0},           {L"read", L"readme.txt", 0},
        {L"*mid*", L"amidb", 0},     {L"*mid", L"amidb", 0},          {L"*.CPP", L"main.cpp", 0},
        {L"", L"x", 0},              {L"*.txt", L"", 1},
    };
    // The function takes the name first while the table lists the pattern first. Both are strings,
    // so a swap would still compile.
    for (const PatternCase& c : cases)
        EXPECT_EQ(IsIgnoreNameOnSetFilterT(c.name, c.pattern), c.expected)
            << wxString(c.pattern) << " / " << wxString(c.name);
}

TEST(NameFilters, FullPathPatterns)
{
    // A pattern starting with "/" must fit from the start of the path, so "/x/a?" misses
    // "/y/x/ab", while "src/gen" may begin further down. The end must fit too, which rules out
    // "/p/src/genx". A '*' crosses slashes, and '?' is exactly one character.
    const PatternCase cases[] = {
        {L"/x/a?", L"/x/ab", 1},           {L"/x/a?", L"/x/abc", 0},      {L"/x/a?", L"/y/x/ab", 0},
        {L"src/gen", L"/p/src/gen", 1},    {L"src/gen", L"/p/src/genx", 0}, {L"/p/*/out", L"/p/a/b/out", 1},
        {L"/p/*/out", L"/q/a/out", 0},     {L"*/build", L"/p/build", 1},  {L"", L"/p", 1},
        {L"/p/*", L"/p/x", 1},
    };
    for (const PatternCase& c : cases)
        EXPECT_EQ(IsIgnoreNameStep2(c.name, c.pattern), c.expected) << wxString(c.pattern) << " / " << wxString(c.name);
}

TEST(NameFilters, ReadingTheIgnoreListItemByItem)
{
    // The leading comma selects ';' as separator, giving ",a", a run of blanks and "b". The blank
    // run comes back as an empty item.
    const wxString list = ",a;  ;b";
    std::vector<wxString> read;
    // Carries the reading position from call to call, so it must start at 0 and be left alone
    // between calls.
    int counter = 0;
    for (;;) {
        const wxString item = GetValueIgnoreDirM(list, static_cast<int>(list.length()), counter);
        // Only the counter tells the end, since an empty string can also be a blank item. It turns
        // -1 on the call after the last item, so testing it before the push loses nothing.
        if (counter == -1)
            break;
        read.push_back(item);
    }
    EXPECT_EQ(read, (std::vector<wxString>{",a", "", "b"}));

    // An empty list ends on the very first call.
    int empty = 0;
    EXPECT_EQ(GetValueIgnoreDirM("", 0, empty), "");
    EXPECT_EQ(empty, -1);
}

TEST(NameFilters, NormalisingAnEditedList)
{
    wxString edited = "*.o;*.a";
    NormalizeDirTypeFilter(edited);
    EXPECT_EQ(edited, "*.o,*.a");
    // The result is the zero-based index of the slash itself, not of the item holding it, which
    // starts at 4.
    EXPECT_EQ(FirstPathCharPosition("*.o,src/gen"), 7);
    EXPECT_EQ(FirstPathCharPosition("*.o"), -1);
}

} // namespace
