// The lenient UTF-8 append gives the bytes the lenient reading, encoded again, gives.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "foundation/encoding/Utf8Codec.h"

namespace {

std::string ThroughWideText(const std::string& bytes)
{
    std::string out;
    EXPECT_TRUE(vd::EncodeUtf8Strict(vd::DecodeUtf8Lenient(bytes.data(), bytes.size()), out));
    return out;
}

std::string Appended(const std::string& bytes)
{
    std::string out = "kept:";
    vd::AppendUtf8Lenient(bytes.data(), bytes.size(), out);
    return out.substr(5);
}

// Text bound for a terminal keeps the program's own line feeds and tabs; every other control character, the
// escape that starts a colour or a title sequence among them, shows as \xNN and never reaches the terminal raw.
TEST(Utf8Codec, ControlsBoundForATerminalShowAsEscapes)
{
    const struct {
        std::wstring text, shown;
    } cases[] = {
        {L"plain \u00E9 \U0001F600", L"plain \u00E9 \U0001F600"},
        {L"two\nlines\tand a tab", L"two\nlines\tand a tab"},
        {L"x\x1B]0;title\x07\x1B[31mred", L"x\\x1B]0;title\\x07\\x1B[31mred"},
        {L"over\rwrite\b\x7F", L"over\\x0Dwrite\\x08\\x7F"},
        {L"c1 \x9B" L"2J \x85 \xA0", L"c1 \\x9B" L"2J \\x85 \xA0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vd::EscapeControlsForTerminal(c.text), c.shown);
}

} // namespace

TEST(Utf8Codec, TheLenientAppendIsTheLenientReadingEncodedAgain)
{
    const std::string cases[] = {
        "",
        "plain ascii",
        std::string("a\0b", 3),
        "\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80",
        "\xFF",
        "a\x80z",
        "\xC3",                 // cut at the end
        "\xE2\x82",             // cut three-byte form
        "\xC0\xAF",             // overlong
        "\xED\xA0\x80",         // surrogate
        "\xF4\x90\x80\x80",     // above U+10FFFF
        "\xE2\x82\xAC\xE2\x82", // whole then cut
        "\xC3\xC3\xA9",         // a lead byte with no continuation, then a whole one
    };
    for (const std::string& bytes : cases)
        EXPECT_EQ(Appended(bytes), ThroughWideText(bytes)) << testing::PrintToString(bytes);
    EXPECT_EQ(Appended("a\xFF" "b"), "a\xEF\xBF\xBD" "b");

    // Random bytes, biased to the lead and continuation ranges where the forms are told apart.
    std::mt19937 random(94);
    const unsigned char pool[] = {'a', 0x00, 0x7F, 0x80, 0xBF, 0xC2, 0xC3, 0xDF, 0xE0, 0xE2, 0xED, 0xEF, 0xF0, 0xF4, 0xF5, 0xFF};
    for (int round = 0; round < 2000; ++round) {
        std::string bytes(random() % 12, '\0');
        for (char& c : bytes)
            c = static_cast<char>(pool[random() % sizeof pool]);
        ASSERT_EQ(Appended(bytes), ThroughWideText(bytes)) << testing::PrintToString(bytes);
    }
}

// Names read bytewise come back as the same bytes whatever they hold, and read as what they are where they are
// UTF-8; shown, the bytes that are not UTF-8 and the control characters read as escapes.
TEST(Utf8Codec, NamesReadBytewiseComeBackAsTheirBytes)
{
    struct Case {
        std::string bytes;
        std::wstring shown;
    };
    const Case cases[] = {
        {"plain.txt", L"plain.txt"},
        {"\xC3\xA9t\xC3\xA9 \xF0\x9F\x98\x80", L"\u00E9t\u00E9 \U0001F600"},
        {"bad\xFF.txt", L"bad\\xFF.txt"},
        {"cut\xE2\x82", L"cut\\xE2\\x82"},
        {"\xC0\xAF", L"\\xC0\\xAF"},                     // overlong
        {"\xED\xA0\x80", L"\\xED\\xA0\\x80"},            // surrogate
        {"new\nline\ttab\r\x01", L"new\\nline\\ttab\\r\\x01"},
        // A character in the range the bytes are kept in reads as its bytes, so it comes back unchanged too.
        {"\xF4\x80\x83\xBF", L"\\xF4\\x80\\x83\\xBF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        const std::wstring wide = vd::DecodeUtf8Bytewise(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(vd::EncodeUtf8Bytewise(wide), c.bytes);
        EXPECT_EQ(vd::EscapeNameForDisplay(wide), c.shown);
        EXPECT_EQ(vd::ShowsEscaped(wide.data(), wide.size()), c.shown != wide) << "the quick test agrees";
    }
    std::mt19937 random(95);
    const unsigned char pool[] = {'a', 0x00, 0x7F, 0x80, 0xBF, 0xC2, 0xC3, 0xE2, 0xED, 0xF0, 0xF4, 0xF5, 0xFF};
    for (int round = 0; round < 2000; ++round) {
        std::string bytes(random() % 12, '\0');
        for (char& c : bytes)
            c = static_cast<char>(pool[random() % sizeof pool]);
        ASSERT_EQ(vd::EncodeUtf8Bytewise(vd::DecodeUtf8Bytewise(bytes.data(), bytes.size())), bytes)
            << testing::PrintToString(bytes);
    }
}

// The folder scan's form of a name that is no UTF-8 shows its bytes as escapes and writes them back as those bytes,
// whether the name came from a listing, the command line or a dialog.
TEST(Utf8Codec, BytesTheScanKeptShowAsEscapesAndWriteBackAsThemselves)
{
    const struct {
        std::string bytes;
        std::wstring shown;
    } cases[] = {{"r\xFF", L"r\\xFF"}, {"a\x80.txt", L"a\\x80.txt"}, {"\xC3\xA9\xE2\x82", L"\u00E9\\xE2\\x82"},
                 {"\xED\xB2\x80", L"\\xED\\xB2\\x80"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        const std::wstring wide = vd::DecodeUtf8EscapingBadBytes(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(vd::EscapeNameForDisplay(wide), c.shown);
        EXPECT_EQ(vd::EncodeUtf8Bytewise(wide), c.bytes);
    }
}
