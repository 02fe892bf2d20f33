// UTF-8 helpers over working copies: lengths by lead byte, character counts, lower-casing one
// character and the HTML entity lookup.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "foundation/encoding/UnicodeConverter.h"
#include "foundation/encoding/Utf8Symbols.h"

using namespace korta_util;

namespace {

// The copy takes the bytes up to the first zero and leaves the closing zero out, so the length is
// carried by iLength. The text has to fit into cSymbol.
stUTF8Symbol Symbol(const char* bytes)
{
    stUTF8Symbol s;
    s.iLength = static_cast<int>(std::strlen(bytes));
    std::memcpy(s.cSymbol, bytes, static_cast<std::size_t>(s.iLength));
    return s;
}

} // namespace

TEST(Utf8Symbols, LengthsByLeadByte)
{
    // The count is the length of the whole sequence, while the size is the number of bytes still
    // to come after a lead byte: 0xE2 gives 3 and 2. ASCII gives 1 for both, and a continuation
    // byte has size 0. The old five- and six-byte leads are still counted, with 0xFE and 0xFF
    // taken as six.
    struct Row { unsigned char b; int count; int size; int ext; };
    // ext: the flag after GetSizeCharUTF8 starting from 7 (7 means untouched).
    const Row rows[] = {{0x41, 1, 1, 7}, {0x7F, 1, 1, 7}, {0x80, 1, 0, 1}, {0xBF, 1, 0, 1}, {0xC3, 2, 1, 1},
                        {0xE2, 3, 2, 1}, {0xF0, 4, 3, 1}, {0xF8, 5, 4, 1}, {0xFC, 6, 5, 1}, {0xFE, 6, 5, 1},
                        {0xFF, 6, 5, 1}};
    for (const Row& r : rows) {
        EXPECT_EQ(GetUTF8CharCount(r.b), r.count) << int(r.b);
        // The flag is set again for every row because ASCII leaves it untouched, and a 1 from an
        // earlier row would otherwise show.
        int ext = 7;
        EXPECT_EQ(GetSizeCharUTF8(r.b, ext), r.size) << int(r.b);
        EXPECT_EQ(ext, r.ext) << int(r.b);
    }
}

TEST(Utf8Symbols, SequenceTestNeedsItsContinuationBytes)
{
    // An argument of -1 stands for a byte that is not there, so a sequence cut by the end of the
    // text is told apart from one followed by a wrong byte.
    EXPECT_TRUE(IsUTF8Symbol(0xC3, 0xA9, -1, -1));
    EXPECT_FALSE(IsUTF8Symbol(0xC3, -1, -1, -1)); // the text ended
    EXPECT_FALSE(IsUTF8Symbol(0xC3, 0x41, -1, -1));
    EXPECT_TRUE(IsUTF8Symbol(0xE2, 0x82, 0xAC, -1));
    EXPECT_FALSE(IsUTF8Symbol(0xE2, 0x82, -1, -1));
    EXPECT_FALSE(IsUTF8Symbol(0xF0, 0x9F, 0x98, 0x80)); // four-byte forms are not taken
    EXPECT_FALSE(IsUTF8Symbol('a', 0x80, 0x80, -1));
}

TEST(Utf8Symbols, CharacterCounts)
{
    // The literal is split because the letter a is a hex digit and would otherwise be read as part
    // of the escape before it.
    const char euroA[] = "\xe2\x82\xac" "a";
    EXPECT_EQ(GetUTF8StringLength(euroA, 4), 2);
    EXPECT_EQ(GetUTFLength(euroA, 4), 2);
    // Plain ASCII text gives 0 and not its length, so a 0 does not mean that the text is empty.
    EXPECT_EQ(GetUTF8StringLength("plain", 5), 0);
    EXPECT_EQ(GetUTF8StringLength(nullptr, 4), 0);
    EXPECT_EQ(GetUTF8StringLength(euroA, 0), 0);

    const char aE[] = "a\xc3\xa9";
    struct Row { const char* text; int whole; int detect; int chars; };
    // The third number is how many bytes to look at, and a character counts as soon as its first
    // byte is among them. For aE, two bytes reach the lead byte 0xC3 and give 2, and the third
    // byte adds nothing. With a null or empty text the number asked for comes back unchanged.
    const Row rows[] = {
        {aE, 3, 2, 2},        // a and the character starting at byte 1
        {aE, 3, 1, 1},
        {aE, 3, 3, 2},
        {aE, 3, 4, 4},        // detect beyond the text: given back
        {nullptr, 3, 2, 2},
        {aE, 0, 2, 2},
        {aE, 3, 0, 0},
        {"\xf0\x9f\x98\x80z", 5, 5, 2},
    };
    for (const Row& r : rows)
        EXPECT_EQ(GetUTF8CharUnicodeLength(r.text, r.whole, r.detect), r.chars) << r.whole << " " << r.detect;

    EXPECT_EQ(GetUnicodeCharUTF8Length(L'a'), 1);
    EXPECT_EQ(GetUnicodeCharUTF8Length(L'\u00e9'), 2);
    EXPECT_EQ(GetUnicodeCharUTF8Length(L'\u20ac'), 3);
    // This needs a four-byte wchar_t; in two bytes the value would shrink to 0xF600, which takes
    // three bytes in UTF-8.
    EXPECT_EQ(GetUnicodeCharUTF8Length(static_cast<wchar_t>(0x1F600)), 4);
    EXPECT_EQ(GetUnicodeCharUTF8Length(static_cast<wchar_t>(0xD800)), 1); // no UTF-8 form
}

TEST(Utf8Symbols, LowerCasesOneCharacter)
{
    ScopedConverter conv;
    struct Row { const char* in; const char* out; };
    const Row rows[] = {{"A", "a"}, {"\xc3\x84", "\xc3\xa4"}, {"\xd0\x96", "\xd0\xb6"}, {"z", "z"}, {"1", "1"}};
    for (const Row& r : rows) {
        stUTF8Symbol s = Symbol(r.in);
        // The position is given a value of its own to show that lower-casing changes the text and
        // the length only.
        s.iCurrentPos = 42;
        VD_UTF8ToLower(s, &conv);
        EXPECT_STREQ(s.cSymbol, r.out) << r.in;
        EXPECT_EQ(s.iLength, static_cast<int>(std::strlen(r.out))) << r.in;
        EXPECT_EQ(s.iCurrentPos, 42);
    }
    stUTF8Symbol empty;
    VD_UTF8ToLower(empty, &conv);
    EXPECT_EQ(empty.iLength, 0);

    // A lead byte without its continuation is left alone and does not spoil the next symbol.
    stUTF8Symbol cut = Symbol("\xc3");
    VD_UTF8ToLower(cut, &conv);
    EXPECT_STREQ(cut.cSymbol, "\xc3");
    // The same converter is used again on purpose: if it had kept the 0xC3 waiting, the B would be
    // read as its second byte.
    stUTF8Symbol next = Symbol("B");
    VD_UTF8ToLower(next, &conv);
    EXPECT_STREQ(next.cSymbol, "b");
    EXPECT_EQ(next.iLength, 1);
}

TEST(Utf8Symbols, HtmlEntityLookup)
{
    UTF8ToHTMLMap map;
    // Each entry holds the plain form and the form for visible blanks, both followed by their
    // length. The lengths are written by hand and must match the texts: 4 for the entity here, 10
    // for the shown line end below.
    map['<'] = {"&lt;", 4, "", 0, false};
    map[' '] = {" ", 1, "&middot;", 8, false};
    map['\r'] = {"", 0, "", 0, true};
    map[kUTF8ToHTMLLineEndKey] = {"<br>", 4, "&para;<br>", 10, true};

    // The first flag shows blanks, the second shows line ends, and the third asks for the line end
    // entry in place of the symbol. The result is the number of characters added to the output,
    // while the count grows by the bytes the symbol takes: the euro sign gives 3 for both, a blank
    // shown as an entity gives 8 and 1.
    struct Row { const char* name; const char* symbol; bool show; bool showLT; bool crnl; std::string out; int result; unsigned count; };
    const Row rows[] = {
        {"entity", "<", false, false, false, "&lt;", 4, 1},
        {"no show form: plain", "<", true, true, false, "&lt;", 4, 1},
        {"blank shown", " ", true, false, false, "&middot;", 8, 1},
        {"blank plain", " ", false, false, false, " ", 1, 1},
        {"blank with only terminators shown", " ", false, true, false, " ", 1, 1},
        {"line end plain", nullptr, false, false, true, "<br>", 4, 1},
        {"line end with terminators shown", nullptr, false, true, true, "&para;<br>", 10, 1},
        {"line end with blanks shown only", nullptr, true, false, true, "<br>", 4, 1},
        {"line end with both shown", nullptr, true, true, true, "&para;<br>", 10, 1},
        {"no entry: copied", "b", false, false, false, "b", 1, 1},
        {"multi-byte: copied", "\xe2\x82\xac", false, false, false, "\xe2\x82\xac", 3, 3},
        {"empty entry: copied", "\r", false, false, false, "\r", 1, 1},
    };
    for (const Row& r : rows) {
        std::string out;
        unsigned count = 0;
        EXPECT_EQ(GetUTF8ToHTMLSymbol(map, &out, r.symbol, &count, r.show, r.showLT, r.crnl), r.result) << r.name;
        EXPECT_EQ(out, r.out) << r.name;
        EXPECT_EQ(count, r.count) << r.name;
    }

    // Without the output string or the count there is nothing to copy into.
    unsigned count = 0;
    EXPECT_EQ(GetUTF8ToHTMLSymbol(map, nullptr, "b", &count, false, false, false), 0);
    EXPECT_EQ(count, 1u);
    std::string out;
    // Without a count the entity is still added to the output.
    EXPECT_EQ(GetUTF8ToHTMLSymbol(map, &out, "<", nullptr, false, false, false), 4);
    EXPECT_EQ(out, "&lt;");
    // A null symbol only counts; an empty map copies.
    count = 0;
    EXPECT_EQ(GetUTF8ToHTMLSymbol(map, &out, nullptr, &count, false, false, false), 0);
    EXPECT_EQ(count, 1u);
    out.clear();
    count = 0;
    EXPECT_EQ(GetUTF8ToHTMLSymbol(UTF8ToHTMLMap{}, &out, "<", &count, false, false, false), 1);
    EXPECT_EQ(out, "<");
    // The count still holds 1 from the call before and is added to, hence 2, although the empty
    // map has no line end to write.
    EXPECT_EQ(GetUTF8ToHTMLSymbol(UTF8ToHTMLMap{}, &out, nullptr, &count, false, false, true), 0);
    EXPECT_EQ(count, 2u);
}
