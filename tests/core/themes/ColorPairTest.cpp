// Colour pairs read from and written as "ColorPair" elements, with and without the automatic flag.
#include <gtest/gtest.h>

#include "ThemeXml.h"
#include "themes/ColorBgFg.h"

using kortaThemes::Color;
using kortaThemes::ColorBgFg;
using kortaThemes::ColorBgFgAuto;

namespace {

// Reads ColorPair elements into pairs with and without the automatic flag, writes one and reads it
// back, and compares the two kinds. Cases list the foreground first, while the pair constructors
// take the background first.
struct PairCase {
    const char* name;
    const char* xml;
    const char* category;
    Color fg, bg;
    bool isAuto;
};

class ColorPairRead : public testing::TestWithParam<PairCase> {};

TEST_P(ColorPairRead, TakesItsOwnAttributesOnly)
{
    const PairCase& c = GetParam();
    vdtest::XmlFragment xml(c.xml);
    ASSERT_NE(xml.root(), nullptr);
    const auto [category, pair] = ColorBgFgAuto::ParseFromXML(xml.root());
    EXPECT_EQ(category, c.category);
    EXPECT_EQ(pair.fg_, c.fg);
    EXPECT_EQ(pair.bg_, c.bg);
    EXPECT_EQ(pair.isAuto_, c.isAuto);
    // The plain pair is read from the same node and must give the same category and colours,
    // whatever Auto says.
    const auto [plainCategory, plain] = ColorBgFg::ParseFromXML(xml.root());
    EXPECT_EQ(plainCategory, c.category);
    EXPECT_EQ(plain, ColorBgFg(c.bg, c.fg));
}

const Color kBlack(0, 0, 0);
const Color kRed(255, 0, 0);

// A missing Auto means true, but an empty one or TRUE in capitals gives false. A colour given by
// name reads as black, and an element name that differs, even only in case, yields the defaults
// despite its attributes.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColorPairRead,
    testing::Values(
        PairCase{"foreground_only", R"(<ColorPair Foreground="#FF0000"/>)", "", kRed, kBlack, true},
        PairCase{"no_attributes", R"(<ColorPair/>)", "", kBlack, kBlack, true},
        PairCase{"all", R"(<ColorPair Category="Comments" Foreground="#FF0000" Background="#010203" Auto="false" ID="x"/>)",
                 "Comments", kRed, Color(1, 2, 3), false},
        PairCase{"auto_capitals", R"(<ColorPair Auto="TRUE"/>)", "", kBlack, kBlack, false},
        PairCase{"auto_empty", R"(<ColorPair Auto=""/>)", "", kBlack, kBlack, false},
        PairCase{"colour_name", R"(<ColorPair Foreground="red"/>)", "", kBlack, kBlack, true},
        PairCase{"other_element", R"(<Color Category="X" Foreground="#FF0000"/>)", "", kBlack, kBlack, true},
        PairCase{"other_case", R"(<colorpair Category="X" Foreground="#FF0000"/>)", "", kBlack, kBlack, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ColorPair, WrittenPairsReadBackWithCategoryColoursAndFlag)
{
    vdtest::XmlOut out;
    const ColorBgFgAuto written(Color(0x29, 0x31, 0x34), Color(0xC0, 0xC0, 0xC0), false);
    xmlNode* element = written.ParseToXML(out.root(), "Color Group 1");
    // The exact text pins the attribute order too; the first constructor colour, 0x29 0x31 0x34,
    // comes out as Background #293134.
    EXPECT_NE(out.text().find(R"(<ColorPair Category="Color Group 1" Foreground="#C0C0C0" Background="#293134" Auto="false"/>)"),
              std::string::npos)
        << out.text();
    const auto [category, read] = ColorBgFgAuto::ParseFromXML(element);
    EXPECT_EQ(category, "Color Group 1");
    EXPECT_EQ(read, written);
}

TEST(ColorPair, TheFlagCountsOnlyForTheAutomaticPair)
{
    const ColorBgFgAuto a(kRed, kBlack, true), b(kRed, kBlack, false);
    // The casts select the base comparison, which sees only the colours; without them the flag
    // counts and the pairs differ.
    EXPECT_EQ(static_cast<const ColorBgFg&>(a), static_cast<const ColorBgFg&>(b));
    EXPECT_NE(a, b);
}

} // namespace
