// Splitting texts into lists, lines of child-process output and copies between list types.
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/text/StringList.h"
#include "support/TempDir.h"

namespace {

// Checks how text becomes a list and how lists are copied between the standard and wxWidgets
// types. The splitting functions differ in what they do with empty items, a final delimiter and
// the old contents of the list, and each table fixes one such set of rules. Many lists start with
// a marker item, so that replacing, appending and leaving untouched can be told apart. Callers
// depend on these differences, so one splitter cannot simply stand in for another.
struct SplitCase {
    const char* name;
    std::wstring text;
    const wchar_t* delimiter;
    const wchar_t* trimLeft;
    const wchar_t* trimRight;
    CStringListW items;
};

TEST(StringList, SplitTable)
{
    // A delimiter of two characters must match as a whole: "a,b, c, ,d" splits only at comma plus
    // blank, into "a,b", "c" and ",d". A trim set also removes white space at its end of the item,
    // so "[x]\t" becomes "x"; a null set leaves that end alone.
    const SplitCase cases[] = {
        {"trimmed", L"a, b,c", L",", L" ", L" ", {L"a", L"b", L"c"}},
        {"untrimmed", L"a, b,c", L",", nullptr, nullptr, {L"a", L" b", L"c"}},
        {"inner empty item", L"x;;y", L";", nullptr, nullptr, {L"x", L"", L"y"}},
        {"trailing empty item", L"x;", L";", nullptr, nullptr, {L"x", L""}},
        {"empty text is one item", L"", L";", nullptr, nullptr, {L""}},
        {"two-character delimiter", L"a,b, c, ,d", L", ", nullptr, nullptr, {L"a,b", L"c", L",d"}},
        {"trim set plus white space", L"[x]\t, [y] ", L",", L"[", L"]", {L"x", L"y"}},
        {"left set only", L"[x], [y]", L",", L"[", nullptr, {L"x]", L"y]"}},
        {"trims to an empty item", L"a, ,c", L",", L" ", L" ", {L"a", L"", L"c"}},
        {"model example", L"a, b,,c", L",", L" ", L" ", {L"a", L"b", L"", L"c"}},
    };
    for (const auto& c : cases) {
        // The old item must vanish: a split replaces the list.
        CStringListW out{L"stale"};
        EXPECT_EQ(korta_util::StringToListW(c.text, out, c.trimLeft, c.trimRight, c.delimiter),
                  static_cast<int>(c.items.size())) << c.name;
        EXPECT_EQ(out, c.items) << c.name;

        // The wxString form gives the same pieces.
        std::vector<wxString> wx{"stale"};
        korta_util::StringToArray(wxString(c.text), wx, c.trimLeft, c.trimRight, c.delimiter);
        EXPECT_EQ(std::vector<wxString>(c.items.begin(), c.items.end()), wx) << c.name;
    }
}

TEST(StringList, MissingDelimiterLeavesListUntouched)
{
    // Without a delimiter there is no split and the old items stay. The result 0 is unmistakable,
    // since even an empty text yields one item.
    CStringListW out{L"keep"};
    EXPECT_EQ(korta_util::StringToListW(L"a,b", out, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(korta_util::StringToListW(L"a,b", out, nullptr, nullptr, L""), 0);
    EXPECT_EQ(out, CStringListW{L"keep"});
    CStringListA narrow{"keep"};
    EXPECT_EQ(korta_util::StringToListA("a,b", narrow, nullptr, nullptr, ""), 0);
    EXPECT_EQ(narrow, CStringListA{"keep"});
}

TEST(StringList, OneCharacterAndNarrowForms)
{
    CStringListW w;
    EXPECT_EQ(korta_util::StringToArray(std::wstring(L"p|q|"), w, nullptr, nullptr, L'|'), 3);
    EXPECT_EQ(w, (CStringListW{L"p", L"q", L""}));
    CStringListA a;
    EXPECT_EQ(korta_util::StringToArray(std::string(" a ; b "), a, " ", " ", ';'), 2);
    EXPECT_EQ(a, (CStringListA{"a", "b"}));
}

std::vector<char> Bytes(std::string_view s)
{
    // Taking a view lets a caller pass zero bytes with an explicit length; a plain literal ends at
    // its first zero.
    return {s.begin(), s.end()};
}

TEST(StringList, LinesOfChildOutput)
{
    // A zero byte ends the whole output, so the z after it is lost, and one at the very start
    // leaves nothing. Each byte becomes the character of the same value without UTF-8 decoding:
    // 0xE9 gives U+00E9.
    struct Case {
        const char* name;
        std::vector<char> bytes;
        CStringListW lines;
    } cases[] = {
        {"empty lines skipped, CR kept", Bytes("a\n\nb\r\n"), {L"a", L"b\r"}},
        {"starts with zero byte", Bytes(std::string_view("\0a\nb", 4)), {}},
        {"text ends at zero byte", Bytes(std::string_view("x\ny\0z\n", 6)), {L"x", L"y"}},
        {"no line end", Bytes("only"), {L"only"}},
        {"8-bit bytes are kept", Bytes("caf\xe9\n"), {L"caf\u00e9"}},
        {"empty buffer", {}, {}},
    };
    for (const auto& c : cases) {
        CStringListW out{L"before"};
        CStringListW expected{L"before"};
        expected.insert(expected.end(), c.lines.begin(), c.lines.end());
        // Lines are appended, and the result is the size of the whole list: two new lines after
        // "before" give 3.
        EXPECT_EQ(korta_util::AStringToListW(c.bytes, out), static_cast<int>(expected.size())) << c.name;
        EXPECT_EQ(out, expected) << c.name;
    }
}

TEST(StringList, DelimitedChildOutput)
{
    // A delimiter ends an item here, so a final one adds nothing, whereas StringToListW turns "x;"
    // into two items. A delimiter alone still ends one empty item.
    struct Case {
        const char* name;
        std::vector<char> bytes;
        CStringListW items;
    } cases[] = {
        {"inner empty kept, final dropped", Bytes(std::string_view("a\0\0b\0", 5)), {L"a", L"", L"b"}},
        {"no final delimiter", Bytes(std::string_view("a\0b", 3)), {L"a", L"b"}},
        {"delimiter only", Bytes(std::string_view("\0", 1)), {L""}},
        {"empty buffer", {}, {}},
    };
    for (const auto& c : cases) {
        CStringListW out;
        EXPECT_EQ(korta_util::ListAToListW(c.bytes, out, '\0'), static_cast<int>(c.items.size())) << c.name;
        EXPECT_EQ(out, c.items) << c.name;
    }
}

TEST(StringList, CopiesKeepOrderAndStopAtNul)
{
    // The length 4 puts a zero inside the second item, to show what a copy makes of it.
    const CStringListW src{L"one", std::wstring(L"tw\0o", 4), L"three"};
    wxArrayString arr;
    arr.push_back("keep");
    // False appends and true clears the target first, which is why "keep" survives here and "gone"
    // does not below.
    korta_util::CopyStringListW(arr, src, false);
    ASSERT_EQ(arr.size(), 4u);
    EXPECT_EQ(arr[0], "keep");
    EXPECT_EQ(arr[2], "tw");
    EXPECT_EQ(arr[3], "three");

    CStringListW back{L"gone"};
    korta_util::CopyStringListW(back, arr, true);
    EXPECT_EQ(back, (CStringListW{L"keep", L"one", L"tw", L"three"}));

    // A list appended to itself doubles in order.
    korta_util::CopyStringListW(back, back, false);
    // The source grows while it is copied, so the copy must be bounded by the old size of 4; a
    // loop up to the current end would not finish.
    EXPECT_EQ(back.size(), 8u);
    EXPECT_EQ(back[4], L"keep");

    vdxStringList v{"a"}, w{"b", "c"};
    korta_util::CopyVDxStringListW(v, w, false);
    EXPECT_EQ(v, (vdxStringList{"a", "b", "c"}));
    korta_util::CopyVDxStringListW(v, w, true);
    EXPECT_EQ(v, w);
}

} // namespace
