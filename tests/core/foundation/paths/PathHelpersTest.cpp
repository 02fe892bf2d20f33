// Path-string helpers: separators, elements, splitting and joining, abbreviation, comparison, folder chains.
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

#include "foundation/paths/PathHelpers.h"
#include "support/TempDir.h"

using namespace korta_util;
namespace fs = std::filesystem;

TEST(PathHelpers, SeparatorsAtTheEnds)
{
    struct Row {
        const char* name;
        const char* in;
        int add, begin;
        const char* out;
    } rows[] = {
        {"empty stays empty", "", 1, 0, ""},
        {"lone slash removed at end", "/", 0, 0, ""},
        {"add at begin", "a", 1, 1, "/a"},
        {"add at begin already there", "/a", 1, 1, "/a"},
        {"add at end", "a", 1, 0, "a/"},
        {"remove one leading", "//a", 0, 1, "/a"},
        {"backslash is ordinary", "a\\", 1, 0, "a\\/"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(AddRemoveSlashes(r.in, r.add, r.begin), r.out) << r.name;

    wxString s = "a///";
    RemoveBothSlashes(s);
    EXPECT_EQ(s, "a/");
    s = "\\";
    RemoveBothSlashes(s);
    EXPECT_EQ(s, "");
}

TEST(PathHelpers, FoldersAndElements)
{
    struct Row {
        const char* in;
        const char* trimmed;
        const char* last;
    } rows[] = {
        {"/a/b/c/", "/a/b/", "c"},       {"/a/b/c.tar.gz", "/a/b/", "c.tar.gz"}, {"/a/b/c.txt", "/a/b/", "c.txt"},
        {"/c.txt", "/", "c.txt"},        {"c.txt", "", "c.txt"},                 {"/c/", "", "c"},
        {"/a/b//", "/a/", "b"},          {"/", "", ""},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(TrimLastPathElement(r.in), r.trimmed) << r.in;
        EXPECT_EQ(LastPathElement(r.in), r.last) << r.in;
    }

    wxString p = "/usr/bin/git";
    RemoveNameFromPath(p);
    EXPECT_EQ(p, "/usr/bin");
    for (const char* unchanged : {"/git", "git"}) {
        p = unchanged;
        RemoveNameFromPath(p);
        EXPECT_EQ(p, unchanged);
    }

    wxString name = "keep";
    p = "/a/b/c/";
    VD_GetParentDir(p, &name);
    EXPECT_EQ(p, "/a/b");
    EXPECT_EQ(name, "c");
    name = "keep";
    p = "/";
    VD_GetParentDir(p, &name);
    EXPECT_EQ(p, "");
    EXPECT_EQ(name, "keep");
    p = "/a";
    VD_GetParentDir(p, &name);
    EXPECT_EQ(p, "/a");

    EXPECT_EQ(GetPrevSlash(L"/a/b/c", 4), 2);
    EXPECT_EQ(GetPrevSlash(L"/a/b/c", 5), 4);
    EXPECT_EQ(GetPrevSlash(L"/a/b/c", 1), 1);
    EXPECT_EQ(GetPrevSlash(nullptr, 3), 3);
    EXPECT_EQ(GetPrevSlash(L"abcdef", 4), 4);
}

TEST(PathHelpers, SplitAndJoinWithinBufferSizes)
{
    wchar_t drive[3], path[260], name[256], ext[256];
    ASSERT_EQ(KORTA_SplitPath(L"/x/y.txt", drive, path, name, ext), 0);
    EXPECT_STREQ(drive, L"");
    EXPECT_STREQ(path, L"/x");
    EXPECT_STREQ(name, L"y");
    EXPECT_STREQ(ext, L".txt");
    KORTA_SplitPath(L"/y", drive, path, name, ext);
    EXPECT_STREQ(path, L"/");
    EXPECT_EQ(KORTA_SplitPath(nullptr, drive, path, name, ext), -1);

    // A part as long as its buffer fills it without a terminator, and nothing beyond.
    wchar_t small[4] = {L'#', L'#', L'#', L'#'};
    KORTA_SplitPath(L"/dir/abcdef.txt", nullptr, 0, nullptr, 0, small, 3, nullptr, 0);
    EXPECT_EQ(std::wstring(small, 4), L"abc#");

    wchar_t out[8];
    ASSERT_TRUE(KORTA_MakePath(out, 8, L"", L"/a", L"name", L"txt"));
    EXPECT_STREQ(out, L"/a/name"); // cut to 7 characters and terminated
    EXPECT_FALSE(KORTA_MakePath(nullptr, 8, L"", L"/a", L"b", L""));
    wchar_t full[4096];
    ASSERT_TRUE(KORTA_MakePath(full, nullptr, L"/a", L"b", nullptr));
    EXPECT_STREQ(full, L"/a/b");

    EXPECT_EQ(GetFileName(L"/x/archive.tar.gz"), "archive.tar.gz");
    EXPECT_EQ(GetFileName(nullptr), "");
    wxString folder, file;
    EXPECT_TRUE(GetFileSPathAndName(L"/x/archive.tar.gz", &folder, &file, 0));
    EXPECT_EQ(folder, "/x/");
    EXPECT_EQ(file, "archive.tar.gz");
    EXPECT_FALSE(GetFileSPathAndName(L"", &folder, &file, 1));
}

TEST(PathHelpers, RelativePathsAndExtraSlashes)
{
    wxString rel = "stale";
    GetRelativePath("/a", "/a/b/c", rel);
    EXPECT_EQ(rel, "b/c");
    GetRelativePath("/a", "/a", rel);
    EXPECT_EQ(rel, "");
    GetRelativePath("/A", "/a/b", rel);
    EXPECT_EQ(rel, "");

    struct Row {
        const char* in;
        const char* out;
    } rows[] = {{"a//b/", "/a/b/"}, {"/a/b", "/a/b/"}, {"", "/"}, {"///", "/"}, {"//a///b//c", "/a/b/c/"},
                {"ftp://host//x", "ftp://host//x"}};
    for (const Row& r : rows) {
        wxString s = r.in;
        RemoveExtraSlases(s);
        EXPECT_EQ(s, r.out) << r.in;
    }
}

TEST(PathHelpers, AbbreviateReplacesElementsOnTheHeap)
{
    struct Row {
        const wchar_t* in;
        int n, start;
        const wchar_t* out; // null: refused, text unchanged
    } rows[] = {
        {L"/home/user/projects/src/main.c", 2, 0, L"/.../projects/src/main.c"},
        {L"/home/user/projects/src/main.c", 2, 1, L"/home/.../src/main.c"},
        {L"/a/b", 1, 0, L"/.../b"},
        {L"//b", 1, 0, nullptr},
        {L"/a", 1, 0, nullptr},
        {L"/a/b", 0, 0, nullptr},
        {L"/a/b/c", 1, 5, nullptr},
    };
    for (const Row& r : rows) {
        const std::wstring in(r.in);
        auto* text = new wchar_t[in.size() + 1];
        std::wcscpy(text, r.in);
        const bool done = AbbreviatePathW(text, r.n, r.start);
        EXPECT_EQ(done, r.out != nullptr) << in;
        EXPECT_EQ(std::wstring(text), r.out ? std::wstring(r.out) : in) << in;
        delete[] text;
    }
    wchar_t* none = nullptr;
    EXPECT_FALSE(AbbreviatePathW(none, 1, 0));
}

TEST(PathHelpers, TestPathsNeverCallsAMissingPathEqual)
{
    EXPECT_NE(TestPaths(static_cast<const wchar_t*>(nullptr), L"/a", false), 0);
    EXPECT_NE(TestPaths(L"/a", static_cast<const wchar_t*>(nullptr), false), 0);
    EXPECT_NE(TestPaths(static_cast<const char*>(nullptr), "/a", true), 0);
    EXPECT_EQ(TestPaths(static_cast<const wchar_t*>(nullptr), static_cast<const wchar_t*>(nullptr), false), 0);
    EXPECT_EQ(TestPaths(L"/a/b/c", L"/a/b", true), 0);
    EXPECT_NE(TestPaths(L"/a/b/c", L"/a/b", false), 0);
    EXPECT_NE(TestPaths(L"/A", L"/a", false), 0);
    EXPECT_LT(TestPaths("/a", "/b", false), 0);
}

TEST(PathHelpers, WebAddressesSpacesAndWildcards)
{
    EXPECT_TRUE(IsHTMLFileW(L"WWW.example.com"));
    EXPECT_TRUE(IsHTMLFileW(L"https://x"));
    EXPECT_FALSE(IsHTMLFileW(L"see http://x"));
    EXPECT_FALSE(IsHTMLFileW(nullptr));

    struct Row {
        const char* in;
        const char* out;
    } spaces[] = {{"a b", "ab"}, {"\"  \"", "\"  \""}, {"\" x\"", "\"x\""}, {"\"a b\" c", "\"ab\"c"}};
    for (const Row& r : spaces)
        EXPECT_EQ(RemoveSpaces(r.in), r.out) << r.in;

    struct Wild {
        const char* in;
        const char* out;
    } wild[] = {{"c:\\dir\\*.txt", "c:\\dir\\"}, {"a\\b?c", "a\\"}, {"plain", "plain"}, {"*.txt", ""}};
    for (const Wild& w : wild) {
        wxString s = w.in;
        RemoveAsteriskQuestion(s);
        EXPECT_EQ(s, w.out) << w.in;
    }
}

TEST(PathHelpers, MakeRedirCreatesTheChainButNotTheLastElement)
{
    vdtest::TempDir t;
    const wxString root = t.path().string();
    t.write("file", "x");
    ASSERT_EQ(make_redir((root + "/a/b/c.txt").wc_str()), 0);
    EXPECT_TRUE(fs::is_directory(t / "a/b"));
    EXPECT_FALSE(fs::exists(t / "a/b/c.txt"));
    EXPECT_EQ(make_redir(L"nothing-here"), 0);
    // A prefix that names a file is passed over; the folder below it cannot be made.
    EXPECT_EQ(make_redir((root + "/file/sub/x").wc_str()), -1);
}

TEST(PathHelpers, OutsideNamesStayUnderTheirBase)
{
    struct Row {
        const char* rel;
        bool safe;
    } rows[] = {{"a/b/c", true}, {"a//b", true}, {"../x", false}, {"a/../../x", false}, {"./a", false},
                {"/etc/passwd", false}, {"a\\..\\..\\x", false}, {"..", false}, {"a..b/c", true}};
    for (const Row& r : rows)
        EXPECT_EQ(IsSafeRelativeName(r.rel), r.safe) << r.rel;

    vdtest::TempDir t;
    fs::create_directories(t / "base/in");
    fs::create_directories(t / "outside");
    fs::create_directory_symlink(t / "outside", t / "base/link");
    const wxString base = (t / "base").string();
    EXPECT_TRUE(IsPathUnder(base, base + "/in/new/x"));
    EXPECT_TRUE(IsPathUnder(base + "/", base));
    EXPECT_FALSE(IsPathUnder(base, base + "/../outside"));
    EXPECT_FALSE(IsPathUnder(base, base + "/link/x")); // a planted link leads out
    EXPECT_FALSE(IsPathUnder(base, base + "ment"));
}

TEST(PathHelpers, InRealFolderResolvesTheFoldersLinksAndKeepsTheName)
{
    vdtest::TempDir t;
    fs::create_directories(t / "real dir/sub");
    fs::create_directory_symlink(t / "real dir", t / "link");
    fs::create_symlink("sub", t / "real dir/name link");
    const std::string real = fs::canonical(t.path()).string();
    const struct {
        const char* name;
        std::string in, out;
    } rows[] = {
        {"a linked folder is resolved", (t / "link/f.txt").string(), real + "/real dir/f.txt"},
        {"links above the folder too", (t / "link/sub/f.txt").string(), real + "/real dir/sub/f.txt"},
        {"the name, itself a link, is kept", (t / "link/name link").string(), real + "/real dir/name link"},
        {"a folder that is not there leaves the path", (t / "gone/f.txt").string(), (t / "gone/f.txt").string()},
        {"a name in the root", "/f.txt", "/f.txt"},
        {"a folder path ending in a slash is left", (t / "link/").string(), (t / "link/").string()},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(InRealFolder(wxString::FromUTF8(r.in)).utf8_string(), r.out);
    }
}

TEST(PathHelpers, UniqueAddToAPathListIsCaseSensitive)
{
    CStringListW lst;
    for (bool paths : {true, false}) {
        lst.clear();
        korta_util::AddUniquePatlsthToList(lst, "/a/b", paths);
        korta_util::AddUniquePatlsthToList(lst, "/a/b", paths);
        korta_util::AddUniquePatlsthToList(lst, "/A/B", paths);
        korta_util::AddUniquePatlsthToList(lst, "/a/b/", paths);
        EXPECT_EQ(lst, (CStringListW{L"/a/b", L"/A/B", L"/a/b/"}));
    }
    EXPECT_FALSE(korta_util::Find(CStringListW{}, "", false));
}
