// The Window, Editor and Languages sections: keys, fill rules, resets and element order.
#include <gtest/gtest.h>

#include "ThemeXml.h"
#include "themes/Editor.h"
#include "themes/Languages.h"
#include "themes/WindowLayout.h"

using namespace kortaThemes;

namespace {

// Reads into a freshly built section, so a value that the elements don't give comes from the
// defaults or the fill rules. Parsing must report success even with no children or with unknown
// ones.
WindowLayout ReadWindow(const std::string& children)
{
    WindowLayout window;
    vdtest::XmlFragment xml("<Window>" + children + "</Window>");
    EXPECT_TRUE(window.ParseFromXML(xml.root()));
    return window;
}

TEST(WindowLayout, HasFiftyEightColoursAndSixteenGradientsWithSharedNames)
{
    WindowLayout window;
    EXPECT_EQ(window.controlIdColors_.size(), 58u);
    EXPECT_EQ(window.controlIdGradients_.size(), 16u);
    // Two names for one object: a change through either shows in the other, and the colour has a
    // single entry in the key map.
    EXPECT_EQ(&window.menuItemBackgroundHighlighted, &window.toolbarButtonBackgroundHighlight);
    EXPECT_EQ(window.controlIdColors_.at("ID_MENU_TEXT"), &window.menuText);
    EXPECT_EQ(window.controlIdGradients_.at("ID_MENU_BAR_BACKGROUND_GRADIENT"), &window.mainMenuBackground);
}

// After reading, missing colours are filled in, some with fixed values and some from other
// colours. The numbers here are what comes out when there was nothing to derive from; a changed
// default or rule shows up in this test first.
TEST(WindowLayout, AnEmptySectionIsCompletedByTheFillRules)
{
    const WindowLayout w = ReadWindow("");
    EXPECT_EQ(w.matchedStringText, ColorBgFg(Color(255, 255, 0), Color(0, 0, 0)));
    EXPECT_EQ(w.focusRectangle.color_, Color(255, 255, 255));
    EXPECT_EQ(w.tabControlButton.color_, Color(0, 0, 0));
    EXPECT_EQ(w.tabControlButtonHighlighted.color_, Color(48, 48, 48));
    EXPECT_EQ(w.scrollBarKnob.color_, Color(144, 144, 144));
    EXPECT_EQ(w.scrollBarKnobHighlighted.color_, Color(192, 192, 192));
    // Half of a white text colour, cut to a whole number: 255 / 2 = 127.
    EXPECT_EQ(w.toolbarTextDisabled.color_, Color(127, 127, 127));
    EXPECT_EQ(w.toolbarButtonBackgroundToggle.color_, Color(255, 255, 255));
    EXPECT_EQ(w.toolbarButtonBorderToggle.color_, Color(255, 255, 255));
    EXPECT_EQ(w.splitterWindowDivider.color_, Color(160, 160, 160));
    // The hidden bar takes over the toolbar's background, here still the default grey gradient.
    EXPECT_EQ(w.dockablePaneHiddenBackground.gradient_, Gradient(Color(128, 128, 128), Color(192, 192, 192)));
    EXPECT_EQ(w.tabControlButtonPressed.color_, Color(255, 255, 255));
    EXPECT_EQ(w.scrollBarBackground.color_, Color(255, 255, 255));
}

TEST(WindowLayout, FillRulesDeriveFromWhatWasRead)
{
    // Each element feeds one rule checked below. The Look element is unknown and must be passed
    // over without failing the read.
    const WindowLayout w = ReadWindow(R"(<Color ID="ID_MENU_ITEM_BACKGROUND_HIGHLIGHT" Value="#646464"/>
        <Color ID="ID_MENU_ITEM_BORDER_HIGHLIGHT" Value="#D50010"/>
        <Color ID="ID_MENU_TOP_LEVEL_TEXT" Value="#A39F96"/>
        <Color ID="ID_DOCKABLE_WINDOW_CAPTION_BUTTON" Value="#010203"/>
        <Color ID="ID_TOOLBAR_GRADIENT" Value="#0A0B0C"/>
        <Gradient ID="ID_MENU_TEXT" Start="#FFFFFF" Finish="#FFFFFF"/>
        <Gradient ID="ID_MENU_BAR_BACKGROUND_GRADIENT" Finish="#101010"/>
        <Look>Custom</Look>)");
    EXPECT_EQ(w.menuItemBackgroundHighlighted.color_, Color(100, 100, 100));
    // The toggled look is the highlighted one times 1.2: 100 becomes 120.
    EXPECT_EQ(w.toolbarButtonBackgroundToggle.color_, Color(120, 120, 120));
    // The same factor with a limit: 213 * 1.2 = 255.6 is held at 255, and 16 * 1.2 = 19.2 is cut
    // to 19.
    EXPECT_EQ(w.toolbarButtonBorderToggle.color_, Color(255, 0, 19));
    // The top level menu text halved channel by channel: 0xA3 is 163, and 163 / 2 gives 81, which
    // is 0x51.
    EXPECT_EQ(w.toolbarTextDisabled.color_, Color(0x51, 0x4F, 0x4B));
    EXPECT_EQ(w.tabCloseButton.color_, Color(1, 2, 3));
    // The toolbar background came as a single Color, which fills both ends of the gradient.
    EXPECT_EQ(w.toolbarBackground.gradient_, Gradient(Color(10, 11, 12), Color(10, 11, 12)));
    EXPECT_EQ(w.dockablePaneHiddenBackground.gradient_, w.toolbarBackground.gradient_);
    EXPECT_EQ(w.menuText.color_, Color(255, 255, 255));
    // Only Finish was given, so the start keeps its default of 128 while the end becomes 16.
    EXPECT_EQ(w.mainMenuBackground.gradient_, Gradient(Color(128, 128, 128), Color(16, 16, 16)));
}

TEST(WindowLayout, WritesEveryKeyInKeyOrderAndCopiesValuesOnly)
{
    WindowLayout w;
    w.menuText.color_ = Color(1, 2, 3);
    vdtest::XmlOut out;
    w.ParseToXML(out.root());
    const std::string text = out.text();
    EXPECT_EQ(text.find("<Font"), std::string::npos);
    // The keys come out sorted within their group, colours first, then gradients, with the matched
    // text pair behind them. A fixed order keeps two dumps of equal themes identical.
    const auto firstColour = text.find(R"(<Color ID="ID_APPLICATION_BACKGROUND")");
    const auto firstGradient = text.find(R"(<Gradient ID="ID_APPLICATION_PANE_DIVIDER")");
    const auto pair = text.find(R"(<ColorPair Category="Matched String Text")");
    ASSERT_NE(firstColour, std::string::npos);
    EXPECT_LT(firstColour, firstGradient);
    EXPECT_LT(firstGradient, pair);

    WindowLayout copy(w);
    EXPECT_EQ(copy, w);
    EXPECT_EQ(copy.menuText.xmlId_, "ID_MENU_TEXT");
    // The copy needs a key map that points at its own members; a copied map would make reading
    // into the copy change the original.
    EXPECT_EQ(copy.controlIdColors_.at("ID_MENU_TEXT"), &copy.menuText);
    // loadedFlag_ records how a value came about and is not part of it, so it takes no part in
    // equality.
    copy.menuText.loadedFlag_ = true;
    EXPECT_EQ(copy, w);
}

// The section is taken by value: the caller's object stays as it was and can serve for comparison
// afterwards.
Editor ReadEditor(Editor editor, const std::string& children)
{
    vdtest::XmlFragment xml("<Editor>" + children + "</Editor>");
    EXPECT_TRUE(editor.ParseFromXML(xml.root()));
    return editor;
}

TEST(Editor, AnEmptySectionResetsOnlyTheHighlightedItems)
{
    // Both values differ from the defaults, so the test can see that reading keeps what the text
    // doesn't mention. The two highlighted items are the exception and are set to fixed colours
    // when absent.
    Editor before;
    before.plainText_ = ColorBgFg(Color(1, 1, 1), Color(2, 2, 2));
    before.activeLineColoring_ = false;
    const Editor e = ReadEditor(before, "");
    EXPECT_EQ(e.plainText_, before.plainText_);
    EXPECT_FALSE(e.activeLineColoring_);
    EXPECT_EQ(e.highlightedControlItem_, ColorBgFg(Color(9, 80, 208), Color(255, 255, 255)));
    EXPECT_EQ(e.highlightedControlItemInactive_, ColorBgFg(Color(176, 176, 176), Color(0, 0, 0)));
}

TEST(Editor, TellsPairsColoursAndTheFlagApartByElement)
{
    // "Active Line" names both a flag and a pair, and the element decides which is meant. "Text"
    // belongs to a pair, so a Color under that name is ignored, and a pair without a category must
    // not end up there either.
    const Editor e = ReadEditor(Editor(), R"(<Boolean Category="Active Line" Value="True"/>
        <ColorPair Category="Active Line" Foreground="#010101" Background="#020202"/>
        <Color Category="Text" Value="#FFFFFF"/>
        <Color Category="Bookmarks" Value="#0000FF"/>
        <ColorPair Foreground="#FFFFFF"/>)");
    // The flag is on by default and "True" with a capital switches it off: just the lower case
    // "true", which is also what gets written, counts as set.
    EXPECT_FALSE(e.activeLineColoring_);
    EXPECT_EQ(e.activeLine_, ColorBgFg(Color(2, 2, 2), Color(1, 1, 1)));
    EXPECT_EQ(e.plainText_, ColorBgFg());
    EXPECT_EQ(e.bookmarks_, Color(0, 0, 255));
}

TEST(Editor, WritesTwelvePairsSixColoursAndTheFlag)
{
    vdtest::XmlOut out;
    Editor().ParseToXML(out.root());
    const std::string text = out.text();
    std::size_t pairs = 0, colours = 0;
    for (auto pos = text.find("<ColorPair"); pos != std::string::npos; pos = text.find("<ColorPair", pos + 1))
        ++pairs;
    // The blank after the word matters: without it the search would count the ColorPair elements
    // too.
    for (auto pos = text.find("<Color "); pos != std::string::npos; pos = text.find("<Color ", pos + 1))
        ++colours;
    EXPECT_EQ(pairs, 12u);
    EXPECT_EQ(colours, 6u);
    EXPECT_LT(text.find(R"(Category="Highlighted Control Item Inactive")"), text.find(R"(Category="Spaces, Tabs)"));
    EXPECT_NE(text.find(R"(<Boolean Category="Active Line" Value="true"/>)"), std::string::npos);
}

Languages ReadLanguages(const std::string& children)
{
    Languages languages;
    vdtest::XmlFragment xml("<Languages>" + children + "</Languages>");
    EXPECT_TRUE(languages.ParseFromXML(xml.root()));
    return languages;
}

TEST(Languages, GroupsLandAtTheirIndexes)
{
    // "Color Group 5" belongs at index 9, so the list grows to ten entries and 0 to 8 stay null;
    // code that walks the list has to test each entry. A style and a colour pair with the same
    // category meet in one group.
    const Languages l = ReadLanguages(R"(<Language Name="Default">
        <ColorPair Category="Color Group 5" Foreground="#8D4B75" Background="#FFFFFF" Auto="true"/>
        <FontStyle Category="Color Group 5">Normal</FontStyle></Language>
        <Language Name="C/C++"><FontStyle Category="Comments">Italic</FontStyle>
        <ColorPair Category="Color Group 21" Foreground="#010101"/>
        <ColorPair Category="Keywords" Foreground="#020202"/>
        <FontStyle Category="Strings">Heavy</FontStyle></Language>)");
    const Language* def = l.GetDefaultLanguage();
    ASSERT_NE(def, nullptr);
    ASSERT_EQ(def->syntaxColorGroups_.size(), 10u);
    for (std::size_t i = 0; i < 9; ++i)
        EXPECT_FALSE(def->syntaxColorGroups_[i]) << i;
    ASSERT_TRUE(def->syntaxColorGroups_[9]);
    EXPECT_EQ(def->syntaxColorGroups_[9]->color_, ColorBgFgAuto(Color(255, 255, 255), Color(0x8D, 0x4B, 0x75), true));

    // The default language is held apart and is not counted, so the first ordinary language is at
    // 0 although it came second in the text.
    ASSERT_EQ(l.size(), 1u);
    const Language* c = l.at(0);
    ASSERT_EQ(c->syntaxColorGroups_.size(), 2u); // "Keywords" and the wordless style are skipped
    EXPECT_EQ(c->syntaxColorGroups_[1]->fontStyle_, SyntaxColorGroup::FONT_STYLE_ITALIC);
    // Comments had a style but no pair, so its colours stay at their defaults.
    EXPECT_EQ(c->syntaxColorGroups_[1]->color_, ColorBgFgAuto());
    // "Color Group 21" ends up at index 0 here, ahead of the comments at 1.
    EXPECT_EQ(c->syntaxColorGroups_[0]->color_.fg_, Color(1, 1, 1));
    EXPECT_THROW(l.at(1), std::out_of_range);
}

TEST(Languages, DuplicatesStayAndTheDefaultIsWrittenLast)
{
    const Languages l = ReadLanguages(R"(<Language Name="Default"><FontStyle Category="Text">Bold</FontStyle></Language>
        <Language Name="HTML"/><Language Name="HTML"/>
        <Language Name="Default"><FontStyle Category="Text">Underline</FontStyle></Language>)");
    // Two languages with the same name are both kept, while a second default replaces the first,
    // so the style below is Underline and not Bold.
    EXPECT_EQ(l.size(), 2u);
    EXPECT_EQ(l.GetDefaultLanguage()->syntaxColorGroups_[0]->fontStyle_, SyntaxColorGroup::FONT_STYLE_UNDERLINE);
    vdtest::XmlOut out;
    l.ParseToXML(out.root());
    const std::string text = out.text();
    // The last HTML is compared with the first Default, which proves that no ordinary language is
    // written after the default one.
    EXPECT_LT(text.rfind(R"(<Language Name="HTML")"), text.find(R"(<Language Name="Default")"));
    // The value 4 has no style word; the result is empty text instead of a read past the known
    // words.
    EXPECT_EQ(SyntaxColorGroup::GetFontStyleString(static_cast<SyntaxColorGroup::FONT_STYLE>(4)), "");
    Languages copy(l);
    EXPECT_EQ(copy, l);
}

TEST(Languages, StyleWordsAreFoundInOrderOfPrecedence)
{
    // Bold wins although Italic stands first: the words are tried in a fixed order, and their
    // order in the text has no say.
    vdtest::XmlFragment both(R"(<FontStyle Category="Comments">Italic Bold</FontStyle>)");
    EXPECT_EQ(SyntaxColorGroup::ParseFontStyle(both.root()).second, SyntaxColorGroup::FONT_STYLE_BOLD);
    // An element of another name yields an empty category, which is how a caller sees that there
    // was no style to take.
    vdtest::XmlFragment other(R"(<Style Category="Comments">Bold</Style>)");
    EXPECT_EQ(SyntaxColorGroup::ParseFontStyle(other.root()).first, "");
}

} // namespace
