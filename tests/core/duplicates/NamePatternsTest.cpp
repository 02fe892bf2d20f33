// The name patterns of find duplicates and the folder and file filters made of them.
#include <gtest/gtest.h>

#include "duplicates/DuplicateCriteria.h"
#include "duplicates/NamePatterns.h"
#include "support/ScopedLocale.h"

namespace {

TEST(NamePatterns, WildcardsMatchTheWholeTextIgnoringCase)
{
    struct Row {
        const char* pattern;
        const char* text;
        bool match;
    };
    const Row rows[] = {
        {"*.jpg", "holiday.JPG", true},       {"*.jpg", "holiday.jpeg", false},
        {"*", "", true},                      {"a*b*c", "aXXbYYc", true},
        {"a*b*c", "aXXbYYcd", false},         {"report??.doc", "report12.doc", true},
        {"report??.doc", "report1.doc", false}, {"img#.png", "img7.png", true},
        {"img#.png", "img.png", false},       {"img#.png", "img12.png", false},
        {"img#.png", "imgx.png", false},      {"#*.log", "2024.log", true},
        {"a**", "a", true},
        {"build", "BUILD", true},             {"build", "builder", false},
        {"*ab", "aab", true},                 {"?", "", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.pattern) + " ~ " + r.text);
        EXPECT_EQ(CompareStrings(r.pattern, r.text), r.match);
    }
}

// A Turkish locale lowers "I" to a dotless i; patterns still match names in either case there.
TEST(NamePatterns, PatternsMatchInEitherCaseUnderATurkishLocale)
{
    const vdtest::ScopedLocale turkish(LC_CTYPE, "tr_TR.UTF-8");
    ASSERT_TRUE(turkish) << "tr_TR.UTF-8 missing: run scripts/setup";
    EXPECT_TRUE(CompareStrings("*.ini", "SETUP.INI"));
    EXPECT_TRUE(CompareStrings("*.INI", "boot.ini"));
    EXPECT_FALSE(CompareStrings("*.ini", "SETUP.TXT"));
    vdxDuplicateCriteria criteria;
    criteria.m_vecAddIncludeList.Add("*.ini");
    criteria.m_vecAddExcludeFolder.Add("BIN");
    EXPECT_TRUE(EnumerateFile(criteria, "BOOT.INI"));
    EXPECT_FALSE(EnumerateDir(criteria, "/src/bin", true));
}

TEST(NamePatterns, FolderPatternsWithASlashBecomePathPrefixes)
{
    vdxDuplicateCriteria criteria;
    criteria.m_vecAddExcludeFolder.Add("build");
    criteria.m_vecAddExcludeFolder.Add("/home/u/tmp");
    // A folder is judged by its name, a file by its whole path.
    EXPECT_FALSE(EnumerateDir(criteria, "/src/Build", true));
    EXPECT_TRUE(EnumerateDir(criteria, "/src/build", false)); // a file named build is still searched
    EXPECT_TRUE(EnumerateDir(criteria, "/home/u/tmp", true)); // the folder tmp itself is entered
    EXPECT_FALSE(EnumerateDir(criteria, "/home/u/tmp/a.txt", false));
    EXPECT_FALSE(EnumerateDir(criteria, "/home/u/tmp2/a.txt", false));
    EXPECT_TRUE(EnumerateDir(criteria, "/home/u/other/a.txt", false));

    wxArrayString endsInQuestion;
    endsInQuestion.Add("/any/where/cache?");
    EXPECT_TRUE(CompareList(endsInQuestion, "caches", true));
    EXPECT_FALSE(CompareList(endsInQuestion, "/any/where/caches", true));
}

TEST(NamePatterns, ExcludeBeatsIncludeAndAnEmptyIncludeKeepsAll)
{
    vdxDuplicateCriteria criteria;
    EXPECT_TRUE(EnumerateFile(criteria, "anything.bin"));
    criteria.m_vecAddIncludeList.Add("*.jpg");
    EXPECT_TRUE(EnumerateFile(criteria, "a.JPG"));
    EXPECT_FALSE(EnumerateFile(criteria, "a.png"));
    criteria.m_vecAddExcludeList.Add("tmp*");
    EXPECT_FALSE(EnumerateFile(criteria, "tmp1.jpg"));
}

} // namespace
