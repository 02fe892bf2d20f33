// Theme colours: the text form read and written, blending, scaling, lightness and the index rules.
#include <gtest/gtest.h>

#include "ThemeXml.h"
#include "themes/Color.h"

using kortaThemes::Color;

namespace {

// One row of the table below. name becomes the suffix of the generated test's name, so it must be
// unique in the table and hold just letters, digits and underscores.
struct TextCase {
    const char* name;
    const char* text;
    int r, g, b;
};

class ColorText : public testing::TestWithParam<TextCase> {};

TEST_P(ColorText, ReadsAsAStreamReadsHex)
{
    const TextCase& c = GetParam();
    // Starts from a colour that is neither black nor expected by any row, so a Set that left the
    // colour alone on unreadable text would show up: "red" has to turn 9, 9, 9 into black.
    Color color(9, 9, 9);
    color.Set(std::string(c.text));
    EXPECT_EQ(color, Color(c.r, c.g, c.b)) << c.text;
}

// The digits after the hash form one number whose low three bytes are red, green and blue. "#FFF"
// is 0x000FFF, hence 0, 15, 255; "#12G456" stops at G with 0x12, which lands in blue; nine digits
// overflow 32 bits and saturate, giving white.
INSTANTIATE_TEST_SUITE_P(Cases, ColorText,
                         testing::Values(TextCase{"empty", "", 0, 0, 0}, TextCase{"hash_only", "#", 0, 0, 0},
                                         TextCase{"no_hash", "123456", 0, 0, 0}, TextCase{"name", "red", 0, 0, 0},
                                         TextCase{"plain", "#0950D0", 9, 80, 208},
                                         TextCase{"lower_case", "#abcdef", 0xAB, 0xCD, 0xEF},
                                         TextCase{"high_byte_dropped", "#FF102030", 0x10, 0x20, 0x30},
                                         TextCase{"overflow_is_all_ones", "#ABCDEF012", 255, 255, 255},
                                         TextCase{"stops_at_non_digit", "#12G456", 0, 0, 0x12},
                                         TextCase{"blank_and_prefix", "# 0xFF", 0, 0, 255},
                                         TextCase{"short_form_is_a_number", "#FFF", 0, 15, 255}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Color, WritesSixUpperCaseDigitsAndReadsThemBack)
{
    EXPECT_EQ(Color(255, 128, 0).GetString(), "#FF8000");
    EXPECT_EQ(Color(0, 0, 10).GetString(), "#00000A");
    // Channel 1 needs its leading zero: the text is "#01FEAB", and without the padding the digits
    // would shift into the wrong channels.
    const Color odd(1, 254, 171);
    EXPECT_EQ(Color(odd.GetString()), odd);
}

TEST(Color, ReadsFromAnAttributeAndGivesBlackWithoutOne)
{
    vdtest::XmlFragment xml(R"(<C Value="#102030" Empty=""/>)");
    Color color(5, 5, 5);
    color.Set(xml.root()->properties);
    EXPECT_EQ(color, Color(0x10, 0x20, 0x30));
    // The second attribute is there but empty, which reads as black, just as empty text does.
    color.Set(xml.root()->properties->next);
    EXPECT_EQ(color, Color(0, 0, 0));
    // Coloured again because the step before left black; otherwise a Set that ignored null would
    // pass unnoticed.
    color = Color(5, 5, 5);
    color.Set(static_cast<xmlAttr*>(nullptr));
    EXPECT_EQ(color, Color(0, 0, 0));
}

TEST(Color, BlendsScalesAndMeasuresLightness)
{
    // The weight runs from 0 to 255: 10 + 190 * 192 / 255 = 153.06, cut to 153. The two checks
    // after it pin the ends, where 0 keeps the start colour and 255 gives exactly the target.
    EXPECT_EQ(Color(10, 10, 10).BlendTo(Color(200, 200, 200), 192), Color(153, 153, 153));
    EXPECT_EQ(Color(10, 20, 30).BlendTo(Color(200, 200, 200), 0), Color(10, 20, 30));
    EXPECT_EQ(Color(10, 20, 30).BlendTo(Color(200, 100, 0), 255), Color(200, 100, 0));

    Color scaled(100, 200, 50);
    // Green reaches 300 and is held at 255 rather than wrapping round; the negative factor below
    // is held at 0 in the same way.
    scaled *= 1.5f;
    EXPECT_EQ(scaled, Color(150, 255, 75));
    scaled *= -1.0f;
    EXPECT_EQ(scaled, Color(0, 0, 0));

    // Blue alone at full strength already counts as 100, so a brightness weighted by channel would
    // not pass here.
    EXPECT_FLOAT_EQ(Color(0, 0, 255).GetLightness(), 100.0f);
    EXPECT_FLOAT_EQ(Color(0, 0, 0).GetLightness(), 0.0f);
}

TEST(Color, KeepsItsIndexThroughAssignmentButNotThroughCopies)
{
    Color registered(1, 2, 3);
    // dataIndex_ marks a colour's place in the set that registered it. It belongs to the object
    // and not to the value, so assigning or reading a new value must leave it, while a copy or a
    // blend result starts at 0.
    registered.dataIndex_ = 7;
    registered = Color(4, 5, 6);
    EXPECT_EQ(registered.dataIndex_, 7u);
    registered.Set(std::string("#010101"));
    EXPECT_EQ(registered.dataIndex_, 7u);
    const Color copy(registered);
    EXPECT_EQ(copy.dataIndex_, 0u);
    EXPECT_EQ(copy, registered); // the index takes no part in equality
    EXPECT_EQ(registered.BlendTo(copy, 10).dataIndex_, 0u);
}

} // namespace
