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
