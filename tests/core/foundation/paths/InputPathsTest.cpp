// Normalising paths typed, passed on the command line or dropped: quotes, "." and "..", web and remote forms.
#include <gtest/gtest.h>
#include <wx/debug.h>

#include <cwchar>
#include <vector>

#include "foundation/paths/InputPaths.h"

using namespace korta_util;

TEST(InputPaths, TestForFullPathResolvesElements)
{
    struct Row {
        const char* in;
        const char* out;
    } rows[] = {
        {"/a/./b/../c", "/a/c"},
        {"/a/b/..", "/a/"},
        {"\"/x y/z\"", "/x y/z"},
        {"\\home\\u", "/home/u"},
        {"a/../b", "a/b"}, // the first element is never removed
        {"/../a", "/a"},
        {"a//b", "a//b"},
        {"/a/b/c/../../d", "/a/d"},
        {"/a/b/", "/a/b/"},
        {"./x", "./x"},
        {"/a/b/../../../../c", "/c"},
        {"plain", "plain"},
        {"", ""},
        {"http://h/a/../b", "http://h/a/../b"},
        {"\"WWW.example.com\"", "\"WWW.example.com\""}, // a web address keeps even its quotes
        {"FTP::3\\/dir|../x", "FTP::3\\/dir|../x"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(TestForFullPath(r.in), r.out) << r.in;
}

TEST(InputPaths, TestForFullPathWRewritesTheBufferInPlace)
{
    std::vector<wxChar> buffer(4096);
    auto run = [&](const wchar_t* in, int fromFMS, int& empty, int& www, int& ftp) {
        std::wmemset(buffer.data(), L'#', buffer.size());
        std::wcscpy(buffer.data(), in);
        return TestForFullPathW(buffer.data(), empty, www, ftp, static_cast<int>(buffer.size()), fromFMS);
    };
    int empty = 7, www = 7, ftp = 7;
    EXPECT_EQ(run(L"/a/b/c/../../d", 0, empty, www, ftp), 0);
    EXPECT_STREQ(buffer.data(), L"/a/d");
    EXPECT_EQ(empty + www + ftp, 0);
    EXPECT_EQ(buffer[5], 0) << "the rest of the buffer is cleared";

    EXPECT_EQ(run(L"C:\\x\\..\\y", 0, empty, www, ftp), 0);
    EXPECT_STREQ(buffer.data(), L"C:\\x\\..\\y") << "\\ does not separate here";

    EXPECT_EQ(run(L"\"%EMPTY_FILE%\"", 0, empty, www, ftp), 0);
    EXPECT_EQ(empty, 1);
    EXPECT_STREQ(buffer.data(), L"%EMPTY_FILE%");

    EXPECT_EQ(run(L"\"https://h/a/../b\"", 0, empty, www, ftp), 1);
    EXPECT_EQ(www, 1);
    EXPECT_STREQ(buffer.data(), L"https://h/a/../b");
    EXPECT_EQ(run(L"www.x/./y", 1, empty, www, ftp), 0) << "from the folder view a web-like text is a path";
    EXPECT_EQ(www, 0);
    EXPECT_STREQ(buffer.data(), L"www.x/y");

    EXPECT_EQ(run(L"sftp://h/a/../b", 0, empty, www, ftp), 1);
    EXPECT_EQ(ftp, 1);
    EXPECT_STREQ(buffer.data(), L"sftp://h/a/../b");

    // A buffer smaller than the callers' path buffers is refused; the empty-file flag stays as it was.
    std::vector<wxChar> small(2048, 0);
    std::wcscpy(small.data(), L"/a/../b");
    empty = 5;
    www = ftp = 9;
    EXPECT_EQ(TestForFullPathW(small.data(), empty, www, ftp, 2048, 0), 0);
    EXPECT_EQ(empty, 5);
    EXPECT_EQ(www + ftp, 0);
    EXPECT_STREQ(small.data(), L"/a/../b");
    EXPECT_EQ(TestForFullPathW(nullptr, empty, www, ftp, 4096, 0), 0);
}

TEST(InputPaths, RemoveQuotesW)
{
    wchar_t text[] = L"\"a\" \"b\"";
    EXPECT_EQ(RemoveQuotesW(text, 8), 1);
    EXPECT_STREQ(text, L"a b");
    wchar_t quotes[3] = {L'"', L'"', L'"'};
    EXPECT_EQ(RemoveQuotesW(quotes, 3), 0) << "every position a quote";
    EXPECT_EQ(RemoveQuotesW(nullptr, 3), 0);
    EXPECT_EQ(RemoveQuotesW(text, 0), 0);
}

TEST(InputPaths, DroppedUriListsAreDecodedInFull)
{
    // A toolkit assertion would stop the user with a dialog: here it fails the test.
    const wxAssertHandler_t previous = wxSetAssertHandler([](const wxString&, int, const wxString& func, const wxString& cond, const wxString&) {
        ADD_FAILURE() << "toolkit assertion in " << func << ": " << cond;
    });
    struct Row {
        const char* name;
        wxString dropped;
        std::vector<wxString> paths;
    } rows[] = {
        {"one file with a line end", "file:///home/u/My%20File.txt\r\n", {"/home/u/My File.txt"}},
        {"every escape, UTF-8 names", "file:///tmp/100%25%20%C3%A9t%C3%A9%23x.txt", {L"/tmp/100% \u00e9t\u00e9#x.txt"}},
        {"several files, a comment line",
         "# from the file manager\r\nfile:///a/one%2Btwo\r\nfile://localhost/b/c%3Bd\r\n",
         {"/a/one+two", "/b/c;d"}},
        {"a plain path is taken as written", "/x/50%20off.txt\n", {"/x/50%20off.txt"}},
        {"an escaped separator or zero cannot be a name", "file:///a/..%2F..%2Fetc\r\nfile:///a%00b\r\nfile:///ok",
         {"/ok"}},
        {"a plain path holding a zero would open another file", wxString("/home/u/a\0/etc/x\n/ok", 20), {"/ok"}},
        {"a file on another host is not local", "file://server/share/x", {}},
        {"a broken escape stays as it is", "file:///a%2/b%zz", {"/a%2/b%zz"}},
        {"a broken escape before a non-ASCII name", L"file:///a%2\u00e9%\u00e9", {L"/a%2\u00e9%\u00e9"}},
        {"remote display prefix and user", "Acc::ftp://user@host/dir\r\n", {"ftp://host/dir"}},
        {"nothing", "", {}},
    };
    for (const Row& r : rows) {
        const wxArrayString got = DroppedPaths(r.dropped);
        EXPECT_EQ(std::vector<wxString>(got.begin(), got.end()), r.paths) << r.name;
        wxString one = r.dropped;
        NormalizeDroppedPath(one);
        EXPECT_EQ(one, r.paths.empty() ? wxString() : r.paths[0]) << r.name;
    }
    wxSetAssertHandler(previous);
}
