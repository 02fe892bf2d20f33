// String-list, rectangle and ignore-rule text forms as stored in settings and sessions.
#include <gtest/gtest.h>

#include "foundation/compare/StoredValueForms.h"

namespace {

// Checks the text forms of string lists, rectangles and ignore rules against exact stored strings,
// and reads lists and rectangles back. List items are written as the hex of their UTF-8 bytes with
// "|" between them, rectangles as four decimal numbers, and rules as fields parted by \a and
// closed by \b. Writing and reading are not exact inverses for lists, since trailing empty items
// are lost, so the cases give the text and the list read from it separately. Targets are filled
// beforehand to show that old contents do not survive.
wxArrayString List(std::initializer_list<const wchar_t*> items)
{
    wxArrayString a;
    for (auto* s : items)
        a.push_back(s);
    return a;
}

// Holds the list twice because a round trip can shorten it: {"x", ""} is stored as "78|" and comes
// back as {"x"}.
struct ListCase {
    const char* name;
    wxArrayString list;
    wxString stored;
    wxArrayString readBack;
};

TEST(StoredValueForms, StringListWritesAndReadsBack)
{
    // Hex keeps the separator unambiguous: a "|" inside an item becomes 7C and a line feed 0A, so
    // "a|b" is stored as 617C62 and a bare "|" can only part two items.
    const ListCase cases[] = {
        {"two items", List({L"a", L"b"}), "61|62", List({L"a", L"b"})},
        {"empty list", List({}), "", List({})},
        {"leading empty item kept", List({L"", L"x"}), "|78", List({L"", L"x"})},
        {"trailing empty item dropped", List({L"x", L""}), "78|", List({L"x"})},
        {"one empty item reads as none", List({L""}), "", List({})},
        {"two empty items read as one", List({L"", L""}), "|", List({L""})},
        {"three empty items read as one", List({L"", L"", L""}), "||", List({L""})},
        {"separator and line break survive", List({L"a|b", L"c\nd"}), "617C62|630A64", List({L"a|b", L"c\nd"})},
        {"non-ASCII", List({L"\u00e9"}), "C3A9", List({L"\u00e9"})},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(korta_util::ToString(c.list), c.stored) << c.name;
        // The reader must replace what the list held; if it appended, "stale" would show up in
        // front of the expected items.
        wxArrayString back = List({L"stale"});
        korta_util::FromString(back, c.stored);
        EXPECT_EQ(back, c.readBack) << c.name;
    }
}

TEST(StoredValueForms, StringListReaderIsLenientOnDigits)
{
    wxArrayString back;
    // A character that is no hex digit counts as 0 and does not end the reading: "6G" gives byte
    // 60, the backtick. "zz" yields an empty item that keeps its place in the list, and lower-case
    // digits are accepted.
    korta_util::FromString(back, "6G|zz|c3a9");
    EXPECT_EQ(back, List({L"`", L"", L"\u00e9"}));
}

// Whatever a stored text holds, the list read from it is written in a form that reads back the same: a piece
// that decodes to nothing (malformed digits, bytes that are no UTF-8) is an empty item, and a trailing one is
// not kept, as the written form could not carry it.
TEST(StoredValueForms, StringListReadFromAnyTextWritesAndReadsBackTheSame)
{
    const struct {
        const char* name;
        wxString stored;
        wxArrayString read;
    } cases[] = {
        {"last piece decodes to nothing", "61|zz", List({L"a"})},
        {"last pieces empty and no UTF-8", "61||FF", List({L"a"})},
        {"inner piece decoding to nothing kept", "zz|61", List({L"", L"a"})},
        {"nothing but malformed pieces", "zz|0000", List({L""})},
        {"separators only give one empty item", "||", List({L""})},
    };
    for (const auto& c : cases) {
        wxArrayString read;
        korta_util::FromString(read, c.stored);
        EXPECT_EQ(read, c.read) << c.name;
        const wxString written = korta_util::ToString(read);
        wxArrayString again;
        korta_util::FromString(again, written);
        // The written texts are compared, not the lists, because a list of one empty item is
        // written as "" and read again as no items. Both lists write the same text, so the stored
        // form is stable from the first write on.
        EXPECT_EQ(korta_util::ToString(again), written) << c.name << ": what is written reads back as written";
    }
}

struct RectCase {
    const char* name;
    wxString stored;
    wxRect rect;
};

TEST(StoredValueForms, RectangleReader)
{
    const RectCase cases[] = {
        {"full", "10|20|300|400", {10, 20, 300, 400}},
        {"negative", "-5|0|1|1", {-5, 0, 1, 1}},
        {"two pieces", "10|20", {10, 20, 0, 0}},
        {"empty piece", "10||30|40", {10, 0, 30, 40}},
        {"extra piece ignored", "1|2|3|4|5", {1, 2, 3, 4}},
        {"leading number of a piece", "7x|8|9|10", {7, 8, 9, 10}},
        {"white space and sign", " +7| -8|9|10", {7, -8, 9, 10}},
        {"letters", "a|b|c|d", {0, 0, 0, 0}},
        {"empty", "", {0, 0, 0, 0}},
        {"beyond 64 bits is 0", "99999999999999999999|1|2|3", {0, 1, 2, 3}},
    };
    for (const auto& c : cases) {
        // Starts with four non-zero values, so a missing or unreadable piece has to be set to 0
        // and cannot just leave the old number: "10|20" must give 10, 20, 0, 0.
        wxRect r(11, 12, 13, 14);
        korta_util::FromString(r, c.stored);
        EXPECT_EQ(r, c.rect) << c.name;
    }
}

TEST(StoredValueForms, RectangleWriterIsXYWidthHeight)
{
    EXPECT_EQ(korta_util::ToString(wxRect(10, 20, 300, 400)), "10|20|300|400");
    EXPECT_EQ(korta_util::ToString(wxRect(-5, 0, 1, 1)), "-5|0|1|1");
    wxRect back;
    // Covers both ends of a 32-bit int. The lowest is spelled as a subtraction because 2147483648
    // does not fit an int, and the minus sign is applied only after the literal is read.
    korta_util::FromString(back, korta_util::ToString(wxRect(-7, 2147483647, 0, -2147483647 - 1)));
    EXPECT_EQ(back, wxRect(-7, 2147483647, 0, -2147483647 - 1));
}

stTxtIgnoreRule Rule(int type, const wchar_t* id, const wchar_t* from, const wchar_t* to = L"")
{
    stTxtIgnoreRule r;
    r.iType = type;
    r.wsGUID = id;
    r.wsFrom = from;
    r.wsTo = to;
    return r;
}

TEST(StoredValueForms, IgnoreRuleListWriter)
{
    // A rule is written as type, id and text, and only the "between" type adds a fourth field.
    // That field stays even when empty, giving "a\a\b" at the end, while a closing text set on a
    // "contains" rule is left out.
    struct Case {
        const char* name;
        vIgnoreRules rules;
        std::wstring stored;
    } cases[] = {
        {"begins with", {Rule(VD_IGNORE_RULE_BEGINS_WITH, L"ID1", L"abc")}, L"0\aID1\aabc\b"},
        {"between", {Rule(VD_IGNORE_RULE_BETWEEN, L"ID2", L"a", L"b")}, L"3\aID2\aa\ab\b"},
        {"between without closing text", {Rule(VD_IGNORE_RULE_BETWEEN, L"ID2", L"a")}, L"3\aID2\aa\a\b"},
        {"contains ignores closing text", {Rule(VD_IGNORE_RULE_CONTAINS, L"ID3", L"x", L"y")}, L"1\aID3\ax\b"},
        {"several in order",
         {Rule(VD_IGNORE_RULE_ENDS_WITH, L"A", L"e"), Rule(VD_IGNORE_RULE_BEGINS_WITH, L"B", L"s")},
         L"2\aA\ae\b0\aB\as\b"},
        {"empty vector", {}, L""},
    };
    for (const auto& c : cases) {
        // The old text must vanish even for an empty rule vector, so the writer assigns its output
        // and does not append to it.
        wxString s = "old text";
        korta_util::GetIgnoreRulesAsString(c.rules, s);
        EXPECT_EQ(s.ToStdWstring(), c.stored) << c.name;
    }
}

} // namespace
