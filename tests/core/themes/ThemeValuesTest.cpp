// Keyed colours and gradients, gradients and theme fonts in their element forms.
#include <gtest/gtest.h>

#include "ThemeXml.h"
#include "themes/ControlId.h"
#include "themes/Font.h"

using namespace kortaThemes;

namespace {

TEST(ControlIdColor, ReadsIdAndValueAndDropsTheRest)
{
    vdtest::XmlFragment xml(R"(<Color ID="ID_MENU_TEXT" Category="Menus" Description="text" Value="#123456"/>)");
    ControlIdColor color;
    color.ParseFromXML(xml.root());
    EXPECT_EQ(color.xmlId_, "ID_MENU_TEXT");
    EXPECT_EQ(color.color_, Color(0x12, 0x34, 0x56));
    vdtest::XmlOut out;
    color.ParseToXML(out.root());
    // Category and Description are accepted on reading but not stored, so writing the colour back
    // loses them.
    EXPECT_NE(out.text().find(R"(<Color ID="ID_MENU_TEXT" Value="#123456"/>)"), std::string::npos) << out.text();
}

// One object goes through all three reads, each starting from what the last one left. Beginning
// with (1, 2, 3) tells a kept colour apart from the black that a value without "#" gives.
TEST(ControlIdColor, AMissingValueKeepsTheColourAndABadOneGivesBlack)
{
    ControlIdColor color;
    color.color_ = Color(1, 2, 3);
    vdtest::XmlFragment missing(R"(<Color ID="ID_X"/>)");
    color.ParseFromXML(missing.root());
    EXPECT_EQ(color.color_, Color(1, 2, 3));
    vdtest::XmlFragment bad(R"(<Color ID="ID_X" Value="123456"/>)");
    color.ParseFromXML(bad.root());
    EXPECT_EQ(color.color_, Color(0, 0, 0));
    vdtest::XmlFragment gradient(R"(<Gradient ID="ID_Y" Start="#FFFFFF"/>)");
    color.ParseFromXML(gradient.root());
    // An element of another name is ignored as a whole, so not even its ID is taken.
    EXPECT_EQ(color.xmlId_, "ID_X");
}

TEST(ControlIdGradient, DefaultWritesGreyEndsAndAssignmentKeepsTheKey)
{
    ControlIdGradient gradient("ID_TOOLBAR_GRADIENT");
    vdtest::XmlOut out;
    gradient.ParseToXML(out.root());
    EXPECT_NE(out.text().find(R"(<Gradient ID="ID_TOOLBAR_GRADIENT" Start="#808080" Finish="#C0C0C0"/>)"),
              std::string::npos);
    ControlIdGradient other("ID_OTHER");
    other.gradient_ = Gradient(Color(1, 1, 1), Color(2, 2, 2));
    // Assignment copies the colours and not the key: a gradient stays tied to its control when
    // another theme's values are put into it.
    gradient = other;
    EXPECT_EQ(gradient.xmlId_, "ID_TOOLBAR_GRADIENT");
    // The keys differ here, so equality compares the colours only.
    EXPECT_EQ(gradient, other);
}

TEST(Gradient, AveragesAndBlendsBothEnds)
{
    // Each channel is averaged by itself and rounded down: (255 + 0) / 2 = 127 and (1 + 2) / 2 =
    // 1.
    EXPECT_EQ(Gradient(Color(255, 0, 1), Color(0, 0, 2)).Average(), Color(127, 0, 1));
    // A weight of 192 towards black leaves 63 of 255 in the start colour. The finish colour is
    // black already and stays so.
    const Gradient blended = Gradient(Color(255, 255, 255), Color(0, 0, 0)).BlendTo(Color(0, 0, 0), 192);
    EXPECT_EQ(blended, Gradient(Color(63, 63, 63), Color(0, 0, 0)));
}

// One font element and the font it should give. When taken is false the fields after it are
// fillers that the test does not read.
struct FontCase {
    const char* name;
    const char* xml;
    bool taken;
    const char* face;
    bool bold, italic, underline;
    unsigned size;
};

class FontRead : public testing::TestWithParam<FontCase> {};

TEST_P(FontRead, ReplacesTheWholeFontOrNothing)
{
    const FontCase& c = GetParam();
    vdtest::XmlFragment xml(c.xml);
    Font font;
    font.faceName_ = "Before";
    // No case gives an Italic attribute, so a leftover true would reveal that fields were merged
    // instead of the whole font being replaced.
    font.italic_ = true;
    font.fontSize_ = 9;
    EXPECT_EQ(font.ParseFromXML(xml.root(), "Dockable Windows"), c.taken);
    if (!c.taken) {
        EXPECT_EQ(font.faceName_, "Before");
        EXPECT_EQ(font.fontSize_, 9u);
        // A refused element must leave the earlier font as it was, so there is nothing from the
        // case to compare.
        return;
    }
    EXPECT_EQ(font.faceName_, c.face);
    EXPECT_EQ(font.bold_, c.bold);
    EXPECT_EQ(font.italic_, c.italic);
    EXPECT_EQ(font.underline_, c.underline);
    EXPECT_EQ(font.fontSize_, c.size);
}

// A missing Category matches any, but a different one is refused. Size 200 is out of range and
// gives 0, "12pt" is read up to the letters as 12, and only lower-case "true" sets a flag. Text
// inside the element is ignored, so its -12 does not become a size. The names become part of the
// test names, so they must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, FontRead,
    testing::Values(
        FontCase{"full", R"(<Font Category="Dockable Windows" Face="Sans" Bold="true" Underline="true" Size="10"/>)", true,
                 "Sans", true, false, true, 10},
        FontCase{"no_category", R"(<Font Face="Sans" Size="12"/>)", true, "Sans", false, false, false, 12},
        FontCase{"other_category", R"(<Font Category="Output Window" Face="Sans" Size="12"/>)", false, "", false, false,
                 false, 0},
        FontCase{"other_element", R"(<Color Category="Dockable Windows"/>)", false, "", false, false, false, 0},
        FontCase{"size_200", R"(<Font Face="Sans" Size="200"/>)", true, "Sans", false, false, false, 0},
        FontCase{"size_0", R"(<Font Face="Sans" Size="0"/>)", true, "Sans", false, false, false, 0},
        FontCase{"size_with_letters", R"(<Font Face="Sans" Size="12pt"/>)", true, "Sans", false, false, false, 12},
        FontCase{"bold_capital", R"(<Font Face="Sans" Bold="True" Size="8"/>)", true, "Sans", false, false, false, 8},
        FontCase{"text_value_only", R"(<Font Category="Dockable Windows" Face="Consolas">-12:0:0:0:400:0</Font>)", true,
                 "Consolas", false, false, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Font, WritesItsAttributesInOrderAndOnlyWithAFace)
{
    Font font;
    font.faceName_ = "Sans";
    font.bold_ = font.underline_ = true;
    font.fontSize_ = 10;
    vdtest::XmlOut out;
    font.ParseToXML(out.root(), "Dockable Windows");
    // Italic is off and so is not written at all, rather than as "false".
    EXPECT_NE(out.text().find(R"(<Font Category="Dockable Windows" Face="Sans" Bold="true" Underline="true" Size="10"/>)"),
              std::string::npos)
        << out.text();

    vdtest::XmlOut none;
    Font faceless;
    // A size alone is not enough: without a face no element is written.
    faceless.fontSize_ = 12;
    faceless.ParseToXML(none.root(), "X");
    EXPECT_EQ(none.text().find("<Font"), std::string::npos);
}

TEST(Font, AFaceWithoutASizeSurvivesWritingAndReading)
{
    Font font;
    font.faceName_ = "Consolas";
    // The font counts as unset without a size, yet it is still written, since writing depends on
    // the face and not on this conversion. Otherwise the face would be lost on saving.
    EXPECT_FALSE(font);
    vdtest::XmlOut out;
    font.ParseToXML(out.root(), "Text Compare Font");
    Font read;
    // The font element is the first child of the root that XmlOut makes, and reading needs that
    // element itself, not its parent.
    ASSERT_TRUE(read.ParseFromXML(out.root()->children, "Text Compare Font"));
    EXPECT_EQ(read, font);
}

} // namespace
