// Theme text to trees and back, and theme text from hostile or broken files refused cleanly.
#include <gtest/gtest.h>

#include "ThemeXml.h"
#include "themes/Theme.h"
#include "themes/XmlHelpers.h"

using namespace kortaThemes;

namespace {

TEST(XmlHelpers, TypographicQuotesParseAsPlainOnes)
{
    vdtest::XmlFragment xml("<Color ID=\xE2\x80\x9CID_A\xE2\x80\x9D/>");
    ASSERT_NE(xml.root(), nullptr);
    EXPECT_EQ(AttributeText(xml.root()->properties), "ID_A");
}

TEST(XmlHelpers, WritesTheDeclarationAndIndentedElements)
{
    vdtest::XmlOut out;
    SetAttribute(AppendElement(out.root(), "Child"), "A", "1");
    EXPECT_EQ(out.text(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Root>\n  <Child A=\"1\"/>\n</Root>\n");
}

TEST(XmlHelpers, EmptyAndAbsentTextIsEmpty)
{
    vdtest::XmlFragment xml(R"(<C Empty=""/>)");
    EXPECT_EQ(GetXMLContentString(xml.root()->properties->children), "");
    EXPECT_EQ(GetXMLContentString(nullptr), "");
}

struct RefusedCase {
    const char* name;
    std::string text;
};

std::string Huge(std::size_t bytes)
{
    return "<RARariv><Compare><Color ID=\"ID_TEXT_COMMON12\" Value=\"#" + std::string(bytes, 'A') +
           "\"/></Compare></RARariv>";
}

const char* kLaughs = R"(<?xml version="1.0"?>
<!DOCTYPE RARariv [
 <!ENTITY a "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa">
 <!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;">
 <!ENTITY c "&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;">
 <!ENTITY d "&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;">
 <!ENTITY e "&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;">
]>
<RARariv><Compare><Color ID="ID_TEXT_COMMON12" Value="#&e;&e;&e;&e;"/></Compare></RARariv>)";

class RefusedThemeText : public testing::TestWithParam<RefusedCase> {};

// Each text is refused and the theme it was read into keeps its values.
TEST_P(RefusedThemeText, LeavesTheThemeAsItWas)
{
    Theme theme;
    theme.compare_.textCompare.commonText12 = Color(1, 2, 3);
    EXPECT_FALSE(theme.Load(GetParam().text));
    EXPECT_EQ(theme.compare_.textCompare.commonText12, Color(1, 2, 3));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedThemeText,
    testing::Values(
        RefusedCase{"empty", ""}, RefusedCase{"plain_text", "not a theme"},
        RefusedCase{"cut_before_the_root", "<?xml version=\"1.0\"?>\n<RARa"},
        RefusedCase{"other_root", "<Theme><Compare/></Theme>"},
        RefusedCase{"nested_entities", kLaughs},
        RefusedCase{"external_entity",
                    "<!DOCTYPE RARariv [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><RARariv><Editor>&x;</Editor></RARariv>"},
        RefusedCase{"network_dtd", "<!DOCTYPE RARariv SYSTEM \"http://127.0.0.1:9/t.dtd\"><RARariv/>"},
        RefusedCase{"oversized", Huge(kMaxThemeTextBytes)},
        RefusedCase{"binary", std::string("\0\x01\x02<RARariv/>", 13)}),
    [](const auto& info) { return std::string(info.param.name); });

// A text cut short, or of a later version with elements this program does not know, loads what it holds; every
// value it does not reach keeps the one the theme had.
TEST(XmlHelpers, ACutOrNewerTextLoadsWhatItHoldsAndKeepsTheRest)
{
    const struct {
        const char* name;
        const char* text;
    } cases[] = {
        {"cut in an attribute",
         "<?xml version=\"1.0\"?>\n<RARariv>\n <Compare>\n  <Color ID=\"ID_TEXT_COMMON12\" Value=\"#0A0B0C\"/>\n"
         "  <Color ID=\"ID_TEXT_COMMON23\" Val"},
        // The last element before a cut may be whole or not: it is left out either way.
        {"cut after an element", "<RARariv><Compare><Color ID=\"ID_TEXT_COMMON12\" Value=\"#0A0B0C\"/>"
                                 "<Color ID=\"ID_TEXT_COMMON23\" Value=\"#FFFFFF\"/>"},
        {"newer version", "<RARariv Version=\"99\"><Hologram Depth=\"3\"/><Compare><Color ID=\"ID_TEXT_COMMON12\" "
                          "Value=\"#0A0B0C\"/><Color ID=\"ID_TEXT_FROM_THE_FUTURE\" Value=\"#FFFFFF\"/></Compare>"
                          "</RARariv>"},
    };
    for (const auto& c : cases) {
        Theme theme;
        theme.compare_.textCompare.commonText23 = Color(1, 2, 3);
        EXPECT_TRUE(theme.Load(c.text)) << c.name;
        EXPECT_EQ(theme.compare_.textCompare.commonText12, Color(10, 11, 12)) << c.name;
        EXPECT_EQ(theme.compare_.textCompare.commonText23, Color(1, 2, 3)) << c.name;
        // What it read is written whole and reads back the same.
        Theme again;
        ASSERT_TRUE(again.Load(theme.Dump())) << c.name;
        EXPECT_EQ(again, theme) << c.name;
    }
}

TEST(XmlHelpers, WrongValueTypesReadAsBlackWithoutFailing)
{
    Theme theme;
    EXPECT_TRUE(theme.Load(R"(<RARariv><Compare><Color ID="ID_TEXT_COMMON12" Value="twelve"/>
        <Font Category="Text Compare Font" Face="Sans" Size="-4"/><ColorPair ID="ID_TEXT_MATCH_PAIR" Foreground=""/></Compare>
        <Editor><Boolean Category="Active Line" Value="1"/></Editor></RARariv>)"));
    EXPECT_EQ(theme.compare_.textCompare.commonText12, Color(0, 0, 0));
    EXPECT_EQ(theme.compare_.textCompare.font.fontSize_, 0u);
    EXPECT_FALSE(theme.editor_.activeLineColoring_);
}

} // namespace
