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

// The strict check without decoding takes exactly what the strict decoder takes: no overlong form (a hidden "/"
// among them), no surrogate, nothing past U+10FFFF, no sequence cut short, no stray continuation byte; the ASCII
// run read eight bytes at a time stops at the first byte beyond it wherever that falls.
TEST(Utf8Codec, TheStrictCheckTakesWhatTheStrictDecoderTakes)
{
    const struct {
        const char* name;
        std::string bytes;
        bool strict;
        std::size_t firstLength; // of the sequence at 0
    } cases[] = {
        {"empty", "", true, 0},
        {"ascii", "plain ascii text", true, 1},
        {"nul", std::string("a\0b", 3), true, 1},
        {"two, three, four bytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", true, 2},
        {"highest", "\xF4\x8F\xBF\xBF", true, 4},
        {"last before surrogates", "\xED\x9F\xBF", true, 3},
        {"first three-byte", "\xE0\xA0\x80", true, 3},
        {"overlong slash, two bytes", "\xC0\xAF", false, 0},
        {"overlong C1", "\xC1\xBF", false, 0},
        {"overlong slash, three bytes", "\xE0\x80\xAF", false, 0},
        {"overlong four bytes", "\xF0\x8F\xBF\xBF", false, 0},
        {"surrogate", "\xED\xA0\x80", false, 0},
        {"past U+10FFFF", "\xF4\x90\x80\x80", false, 0},
        {"F5 lead", "\xF5\x80\x80\x80", false, 0},
        {"stray continuation", "\x80", false, 0},
        {"cut two-byte", "\xC3", false, 0},
        {"cut four-byte", "\xF0\x9F\x98", false, 0},
        {"lead then ascii", "\xC3" "a", false, 0},
        {"bad byte after eight ascii", "12345678\xFF", false, 1},
        {"bad byte after nine ascii", "123456789\xE9", false, 1},
        {"cut after a long ascii run", "1234567812345678\xE2\x82", false, 1},
        {"good after a long ascii run", "1234567812345678\xE2\x82\xAC", true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::wstring decoded;
        EXPECT_EQ(vd::IsStrictUtf8(c.bytes), c.strict);
        EXPECT_EQ(vd::DecodeUtf8Strict(c.bytes, decoded), c.strict);
        if (!c.bytes.empty()) {
            EXPECT_EQ(vd::StrictUtf8SequenceLength(c.bytes.data(), c.bytes.size(), 0), c.firstLength);
        }
    }
    std::mt19937 random(133);
    const unsigned char pool[] = {'a', 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0,
                                  0xC2, 0xDF, 0xE0, 0xED, 0xEF, 0xF0, 0xF4, 0xF5, 0xFF};
    for (int round = 0; round < 4000; ++round) {
        std::string bytes(random() % 20, 'a');
        for (std::size_t i = random() % 12; i < bytes.size(); ++i)
            bytes[i] = static_cast<char>(pool[random() % sizeof pool]);
        std::wstring decoded;
        ASSERT_EQ(vd::IsStrictUtf8(bytes), vd::DecodeUtf8Strict(bytes, decoded)) << testing::PrintToString(bytes);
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
        std::string back;
        EXPECT_TRUE(vd::EncodeUtf8EscapedBytes(wide, back));
        EXPECT_EQ(back, c.bytes);
    }
}
