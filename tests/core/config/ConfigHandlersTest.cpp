// Stored text forms of setting values: each type read from a table of raw texts, and written back.
#include "config/ConfigHandlers.h"

#include <gtest/gtest.h>

namespace {

// The value starts zeroed, so a result of 0 or empty may also mean that FromString left it alone.
template <typename T>
T Read(const wxString& text, const wxString& extra = "")
{
    T value{};
    FromString(value, text, extra, "");
    return value;
}

// Starting from "stale" shows up a ToString that leaves its output untouched, above all where the
// empty text is expected.
template <typename T>
wxString Written(const T& value)
{
    wxString text = "stale";
    ToString(value, text, "", "");
    return text;
}

wxArrayString List(std::initializer_list<const char*> items)
{
    wxArrayString list;
    for (const char* item : items)
        list.Add(wxString::FromUTF8(item));
    return list;
}

TEST(ConfigHandlers, StringsReadFromHexadecimal)
{
    // Two digits make one byte. "41424" gives 41 and 42, and the single 4 left over is dropped;
    // "G2" is 0 * 16 + 2, the byte 2. "410042" has 00 in the middle, so the B after it is lost. In
    // "C328" the byte C3 needs a continuation byte and 28 is none, which empties the whole text.
    struct Row {
        const char* name;
        const char* stored;
        const char* expected; // UTF-8
    } const rows[] = {
        {"upper case", "414243", "ABC"},
        {"lower case", "616263", "abc"},
        {"multi-byte UTF-8", "C3A9E282AC", "\xC3\xA9\xE2\x82\xAC"},
        {"odd digit dropped", "41424", "AB"},
        {"non-digit counts as 0", "G2", "\x02"},
        {"stops at a zero byte", "410042", "A"},
        {"invalid UTF-8 gives empty", "C328", ""},
        {"empty", "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Read<wxString>(row.stored), wxString::FromUTF8(row.expected));
    }
    // Writing uses upper-case digits, although reading takes both cases.
    EXPECT_EQ(Written(wxString::FromUTF8("a\xC3\xA9")), "61C3A9");
    EXPECT_EQ(Written(wxString()), "");
    // A lone surrogate has no UTF-8 form: written as the empty text.
    EXPECT_EQ(Written(wxString(wxUniChar(0xD800))), "");
}

TEST(ConfigHandlers, IntsReadTheLeadingNumberKeepingLow32Bits)
{
    // 4294967297 is 2^32 + 1, so its low 32 bits are 1. A number that does not fit 64 bits either
    // reads as 0, not as its low bits.
    struct Row {
        const char* name;
        const char* stored;
        int expected;
    } const rows[] = {
        {"plain", "42", 42},
        {"negative", "-1", -1},
        {"leading blanks and sign", "  +7", 7},
        {"digits then letters", "12abc", 12},
        {"no digits", "abc", 0},
        {"empty", "", 0},
        {"beyond 32 bits keeps the low bits", "4294967297", 1},
        {"beyond 64 bits", "99999999999999999999", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Read<int>(row.stored), row.expected);
    }
    EXPECT_EQ(Written(-12), "-12");
}

TEST(ConfigHandlers, BoolsAreFalseOnlyForTheWordFalse)
{
    // Only the whole word counts, in any case: a trailing blank makes "false " true, and so does
    // an empty text. "0" and "no" are true as well.
    struct Row {
        const char* stored;
        bool expected;
    } const rows[] = {
        {"false", false}, {"FALSE", false}, {"False", false}, {"true", true},
        {"0", true},      {"no", true},     {"", true},       {"false ", true},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Read<bool>(row.stored), row.expected) << '"' << row.stored << '"';
    EXPECT_EQ(Written(true), "true");
    EXPECT_EQ(Written(false), "false");
}

// A load reads ASCII texts from their bytes; every reading must be the wide reader's.
TEST(ConfigHandlers, TextsReadFromTheirBytesAsFromTheWideText)
{
    // Mixes the inputs of the bool, number and string tests, since each text goes through all
    // three readers. By the rules for hexadecimal, "41zz42" holds a zero byte in the middle and
    // ends after the A.
    const char* const texts[] = {
        "",      "42",    "-1",    "  +7",   "\t\n12", "12abc", "abc",        "4294967297", "99999999999999999999",
        "-0x10", "false", "FALSE", "fAlSe",  "false ", "falsee", "fals",      "0",          "true",
        "414243", "616263", "C3A9", "C3",   "41zz42", "4",      "41004243",  "E282AC",     "4I",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        // The starting values differ from many of the results, so a reader that returns true
        // without setting its output is noticed: "abc" must turn the 7 into 0.
        bool yes = false;
        int number = 7;
        wxString words = "stale";
        ASSERT_TRUE(FromAsciiText(yes, text));
        ASSERT_TRUE(FromAsciiText(number, text));
        ASSERT_TRUE(FromAsciiText(words, text));
        EXPECT_EQ(yes, Read<bool>(text));
        EXPECT_EQ(number, Read<int>(text));
        EXPECT_EQ(words, Read<wxString>(text));
    }
    // Beyond ASCII the byte readers leave the text to the wide ones.
    bool yes = true;
    // A refusal must leave the output as it was, even for a text that starts with a readable
    // digit, as the 1 before a no-break space does below.
    EXPECT_FALSE(FromAsciiText(yes, "f\xC3\xA1lse"));
    EXPECT_TRUE(yes);
    int number = 3;
    EXPECT_FALSE(FromAsciiText(number, "1\xC2\xA0"));
    EXPECT_EQ(number, 3);
}

TEST(ConfigHandlers, ListsRoundTripWithTheirEmptyItemQuirks)
{
    // Items are written in hexadecimal with "|" between them, so a "|" inside an item cannot split
    // it. An empty list and a list of one empty item are both written as the empty text and read
    // back as the empty list. Empty items at the end do not all survive: "|" gives one back and
    // "61||" none, while those before a filled item are kept.
    struct Row {
        const char* name;
        wxArrayString list;
        const char* written;
        wxArrayString readBack;
    } const rows[] = {
        {"two items", List({"ab", "c"}), "6162|63", List({"ab", "c"})},
        {"empty list", List({}), "", List({})},
        {"single empty item", List({""}), "", List({})},
        {"two empty items", List({"", ""}), "|", List({""})},
        {"trailing empties are lost", List({"a", "", ""}), "61||", List({"a"})},
        {"leading and inner empties survive", List({"", "a", "", "b"}), "|61||62", List({"", "a", "", "b"})},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Written(row.list), row.written);
        EXPECT_EQ(Read<wxArrayString>(row.written), row.readBack);
    }
}

TEST(ConfigHandlers, AOneItemListIsWidenedOnlyByACountExtra)
{
    // In "3|1" the 3 is the count and the 1 switches widening on, so the single "a" is repeated to
    // three items. With 0 or nothing after the bar it stays alone, and a list of two is left as it
    // is although 3 were asked for.
    EXPECT_EQ(Read<wxArrayString>("61", "3|1"), List({"a", "a", "a"}));
    EXPECT_EQ(Read<wxArrayString>("61", "3|0"), List({"a"}));
    EXPECT_EQ(Read<wxArrayString>("61", "3|"), List({"a"}));
    EXPECT_EQ(Read<wxArrayString>("61|62", "3|1"), List({"a", "b"}));
    for (const char* extra : {"0", "100", "65535", ""})
        EXPECT_EQ(Read<wxArrayString>("61", extra), List({"a"})) << extra;
}

TEST(ConfigHandlers, RectanglesReadFieldByField)
{
    // The fields are x, y, width and height, each read by itself. A missing, empty or unreadable
    // one is 0 without shifting the rest: in "5||7|8" the 7 is still the width.
    struct Row {
        const char* name;
        const char* stored;
        wxRect expected;
    } const rows[] = {
        {"four fields", "-1|-1|900|700", wxRect(-1, -1, 900, 700)},
        {"two pieces", "10|20", wxRect(10, 20, 0, 0)},
        {"fifth piece ignored", "1|2|3|4|5", wxRect(1, 2, 3, 4)},
        {"empty second piece", "5||7|8", wxRect(5, 0, 7, 8)},
        {"unreadable field", "x|2|3|4", wxRect(0, 2, 3, 4)},
        {"empty", "", wxRect(0, 0, 0, 0)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Read<wxRect>(row.stored), row.expected);
    }
    EXPECT_EQ(Written(wxRect(-1, -1, 900, 700)), "-1|-1|900|700");
}

TEST(ConfigHandlers, WideIntegersAndBytes)
{
    EXPECT_EQ(Read<wxInt64>("9000000000x"), wxInt64(9000000000LL));
    EXPECT_EQ(Read<wxInt64>("none"), wxInt64(0));
    // Unlike the int reader, which gives 0 for this text, the 64-bit one stops at the nearest
    // limit of its range.
    EXPECT_EQ(Read<wxInt64>("99999999999999999999"), wxINT64_MAX);
    EXPECT_EQ(Read<wxInt64>("-99999999999999999999"), wxINT64_MIN);
    EXPECT_EQ(Written(wxInt64(-9000000000LL)), "-9000000000");

    // Bytes are read as hexadecimal with or without the 0x, so "ff" is 255, and 0x1ff (511) gives
    // 255 too. They are written with the prefix and padded to two digits.
    EXPECT_EQ(Read<unsigned char>("0x1ff"), 255);
    EXPECT_EQ(Read<unsigned char>("ff"), 255);
    EXPECT_EQ(Read<unsigned char>("0X0a"), 10);
    EXPECT_EQ(Read<unsigned char>(""), 0);
    EXPECT_EQ(Read<unsigned char>("zz"), 0);
    EXPECT_EQ(Written(static_cast<unsigned char>(10)), "0x0a");
}

TEST(ConfigHandlers, EncodingsReadTheirNumberWithNoneMeaningTheSystemEncoding)
{
    // "none" has no digits and ends up like "0", the system encoding. The number of the enumerator
    // is what gets stored, so renumbering the encodings would change the meaning of settings
    // already saved.
    EXPECT_EQ(Read<vdFileEncoding>("10"), ENC_ISO_8859_1);
    EXPECT_EQ(Read<vdFileEncoding>("0"), GetSystemEncoding());
    EXPECT_EQ(Read<vdFileEncoding>("none"), GetSystemEncoding());
    EXPECT_EQ(Written(ENC_UTF8), "4");
}

} // namespace
