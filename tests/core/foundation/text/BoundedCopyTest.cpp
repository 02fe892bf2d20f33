// Bounded copies past zero units, the bounded substring search, clamping and heap wide strings.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "foundation/text/BoundedCopy.h"
#include "foundation/text/HeapWideString.h"

using namespace korta_util;

TEST(BoundedCopy, PlainCopyStopsAfterAZeroAndAddsNoTerminator)
{
    char dest[10];
    std::memset(dest, 'x', sizeof dest);
    int last = -1;
    EXPECT_EQ(VD_strncpy_s(dest, 10, "abc", 3, 0, &last, false), 0);
    EXPECT_EQ(std::string(dest, 4), "abcx");
    EXPECT_EQ(last, 2);
    EXPECT_EQ(VD_strncpy_s(dest, 10, "abc", 10, 0, &last, false), -1); // count not below the size
    EXPECT_EQ(VD_strncpy_s(nullptr, 10, "abc", 3), -1);
    EXPECT_EQ(VD_strncpy_s(dest, 10, "a\0c", 3, 0, &last), 0);
    EXPECT_EQ(last, 1); // the zero was copied, then the copy ended
    EXPECT_EQ(VD_strncpy_s(dest, 10, "abc", 0, 0, &last), 0);
    EXPECT_EQ(std::string(dest, 10), std::string(10, '\0'));
}

TEST(BoundedCopy, ZeroRunAfterALineEndEndsTheNarrowCopy)
{
    const char src[] = {'a', 0, 'b', '\n', 0, 0, 'c'};
    char dest[10] = {};
    int last = -1;
    EXPECT_EQ(VD_strncpy_s(dest, 10, src, 7, 1, &last, false), 0);
    EXPECT_EQ(last, 5);
    EXPECT_EQ(dest[6], 0);
    EXPECT_EQ(VD_strncpy_s(dest, 10, src, 7, 1, &last, true), 0);
    EXPECT_EQ(last, 7);
    EXPECT_EQ(dest[6], 'c');
    EXPECT_EQ(VD_strncpy_s(dest, 10, src, -1, 1, &last), -1);
    unsigned char u[10] = {};
    EXPECT_EQ(VD_strncpy_us(u, 10, reinterpret_cast<const unsigned char*>(src), 7, 1, &last), 0);
    EXPECT_EQ(last, 5);
    EXPECT_EQ(VD_strncpy_us(u, 1, reinterpret_cast<const unsigned char*>(src), 0, 1, &last), 0);
    // Appending at a position.
    char line[8] = {'x', 'y', 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(VD_strncat_s(line, 8, 2, "a\0b", 3, true, &last), 0);
    EXPECT_EQ(std::string(line, 5), std::string("xya\0b", 5));
    EXPECT_EQ(VD_strncat_s(line, 8, 5, "abc", 3, false, &last), -1);
    EXPECT_EQ(VD_strncat_s(line, 8, 1, "abc", 0, false, &last), 0);
    EXPECT_EQ(std::string(line, 8), std::string("x\0\0\0\0\0\0\0", 8));
}

TEST(BoundedCopy, WideRules)
{
    // Into a zeroed destination nothing arms the stop: zero characters are copied too.
    const wchar_t src[] = {L'a', L'\n', 0, L'b'};
    wchar_t dest[8] = {};
    int last = -1;
    EXPECT_EQ(VD_wcsncpy_s(dest, 8, src, 4, 1, &last), 0);
    EXPECT_EQ(last, 4);
    EXPECT_EQ(dest[3], L'b');
    // A CR already in the destination makes a zero of the source end the copy.
    wchar_t over[8] = {L'x', L'\r', L'y', 0};
    const wchar_t withZero[] = {L'a', L'b', 0, L'c'};
    EXPECT_EQ(VD_wcsncpy_s(over, 8, withZero, 4, 1, &last), 0);
    EXPECT_EQ(last, 2);
    EXPECT_EQ(VD_wcsncpy_s(dest, 8, src, 0, 1, &last), -1);
    // The append looks at the source and writes the stopping zero.
    wchar_t app[8] = {};
    EXPECT_EQ(VD_wstrncat_us(app, 8, 1, src, 4, true, &last), 0);
    EXPECT_EQ(last, 2);
    EXPECT_EQ(app[4], 0);

    stZeroLineW line;
    EXPECT_EQ(VD_wcsncpy_s(&line, L"ab\ncd", 5), 0);
    EXPECT_EQ(line.nLastAddedPos, 5);
    EXPECT_EQ(line.psLine, line.psFirst);
    EXPECT_EQ(VD_wcsncat_s(&line, withZero, 4), 0); // room for one more before the size minus 1
    EXPECT_EQ(std::wstring(line.psFirst), L"ab\ncda");
    EXPECT_EQ(VD_wcsncat_s(&line, withZero, 7), -1); // count not below the size
    // The line already holds a line end, so a zero of the source ends the append.
    const wchar_t zeroFirst[] = {0, L'z'};
    EXPECT_EQ(VD_wcsncat_s(&line, zeroFirst, 1), 0);
    EXPECT_EQ(line.nLastAddedPos, 6);
    EXPECT_EQ(VD_wcsncat_s(nullptr, zeroFirst, 1), -1);
    FreeZeroLineW(&line);
}

TEST(BoundedCopy, SubstringSearchAndClamps)
{
    int pos = -1;
    const char* text = "abcabc";
    EXPECT_EQ(VD_strnstr_s(text, "bc", 6, 2, &pos, 2), text + 5);
    EXPECT_EQ(pos, 4);
    EXPECT_EQ(VD_strnstr_s(text, "bc", 6, -1, &pos, 0), text + 2);
    EXPECT_EQ(VD_strnstr_s(text, "bc", 2, 2, &pos, 0), nullptr); // must lie within the length
    EXPECT_EQ(VD_strnstr_s(text, "bc", 6, 2, &pos, 6), nullptr);
    EXPECT_EQ(VD_strnstr_s(text, "bc", 6, 2, &pos, -1), nullptr);
    EXPECT_EQ(VD_strnstr_s(text, "abcabcx", 6, -1, &pos, 0), nullptr);
    EXPECT_EQ(VD_Int64ToInt(5000000000LL), 2147483647);
    EXPECT_EQ(VD_Int64ToInt(-5), -5);
    EXPECT_EQ(VD_Int64ToUInt(-1), 4294967295u);
    EXPECT_EQ(VD_Int64ToUInt(5000000000LL), 4294967295u);
    wxString s = "abcdef";
    VD_DeleteStringPart(s, 1, 2);
    EXPECT_EQ(s, "adef");
    VD_DeleteStringPart(s, 3, 2);
    EXPECT_EQ(s, "adef");
}

TEST(BoundedCopy, AddCharToStrWindow)
{
    wchar_t buf[3] = {};
    bool exit = false;
    int pos = AddCharToStr(buf, 0, 0, L'a', 0, 0, 3, exit);
    pos = AddCharToStr(buf, pos, 0, L'b', 0, 0, 3, exit);
    pos = AddCharToStr(buf, pos, 0, L'c', 0, 0, 3, exit);
    EXPECT_EQ(pos, 3);
    EXPECT_TRUE(exit);
    exit = false;
    EXPECT_EQ(AddCharToStr(buf, 0, 1, L'x', 2, 5, 3, exit), 0); // before the window
    EXPECT_EQ(AddCharToStr(buf, 0, 2, L'x', 2, 5, 3, exit), 1);
    EXPECT_EQ(AddCharToStr(buf, 3, 2, L'x', 2, 5, 3, exit), 3);
    EXPECT_TRUE(exit);
}

TEST(HeapWideString, FamiliesReplaceAndExtend)
{
    wchar_t* t = nullptr;
    RewriteStringT(t, L"ab", nullptr, L"c");
    EXPECT_EQ(std::wstring(t), L"abc");
    RewriteStringT(t, L"", L"", nullptr);
    EXPECT_EQ(t, nullptr);
    RewriteStringT(t, L"", nullptr, nullptr, true);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(*t, 0);
    RewriteStringT(t, nullptr, nullptr, nullptr);
    ASSERT_NE(t, nullptr);
    RewriteStringT(t, wxString(L"x\0y", 3));
    EXPECT_EQ(std::wstring(t), L"x");
    std::free(t);

    wchar_t* n = nullptr;
    RewriteString(n, wxString());
    EXPECT_EQ(n, nullptr);
    RewriteString(n, wxString(), true);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(*n, 0);
    RewriteString(n, static_cast<const wchar_t*>(nullptr));
    ASSERT_NE(n, nullptr);
    RewriteStringFOP(n, L"/a/b");
    EXPECT_EQ(std::wstring(n), L"/a/b");
    EXPECT_EQ(n[5], 0);
    RewriteStringFOP(n, L"");
    EXPECT_EQ(std::wstring(n), L"/a/b");
    WriteInString(n, L"/c");
    EXPECT_EQ(std::wstring(n), L"/a/b/c");
    WriteInString(n, nullptr);
    EXPECT_EQ(std::wstring(n), L"/a/b/c");
    delete[] n;
    wchar_t* fresh = nullptr;
    WriteInString(fresh, L"z");
    EXPECT_EQ(std::wstring(fresh), L"z");
    delete[] fresh;
}
