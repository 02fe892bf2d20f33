// Whole themes: the default file text, dump and load, comparison by host and the syntax lookups.
#include <gtest/gtest.h>

#include "themes/Theme.h"

using namespace kortaThemes;

namespace {

// Sets the host mode for one test and puts the previous one back.
class ScopedMode {
public:
    // previous_ is initialised before the body runs, so it holds the old mode and not the new one.
    explicit ScopedMode(Theme::MODE mode) : previous_(Theme::mode) { Theme::mode = mode; }
    // Runs on every way out of the scope, including the early return of a failed ASSERT.
    ~ScopedMode() { Theme::mode = previous_; }

private:
    Theme::MODE previous_;
};

std::size_t Count(const std::string& text, const std::string& what)
{
    std::size_t n = 0;
    for (auto pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + 1))
        ++n;
    return n;
}

TEST(Theme, DefaultDumpHoldsEverySectionInWriterOrder)
{
    const std::string text = Theme().Dump();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<RARariv>\n  <Window>\n", 0), 0u);
    EXPECT_EQ(Count(text, R"(Value="#FFFFFF")"), 58u);
    EXPECT_EQ(Count(text, R"(Start="#808080" Finish="#C0C0C0")"), 16u);
    EXPECT_NE(text.find("<Languages/>"), std::string::npos);
    // A default theme has no font faces, and a font without a face is not written.
    EXPECT_EQ(text.find("<Font"), std::string::npos);
    const auto window = text.find("<Window>"), editor = text.find("<Editor>"), languages = text.find("<Languages/>"),
               compare = text.find("<Compare>");
    EXPECT_LT(window, editor);
    EXPECT_LT(editor, languages);
    EXPECT_LT(languages, compare);
    EXPECT_EQ(text.back(), '\n');
}

TEST(Theme, LoadingADumpAndDumpingAgainGivesTheSameText)
{
    Theme theme;
    theme.compare_.textCompare.font.faceName_ = "Consolas";
    theme.windowLayout_.menuText.color_ = Color(1, 2, 3);
    // A new theme has no languages. Asking for this one creates the entry named Default, so the
    // round trip covers a filled Languages section too.
    ASSERT_TRUE(theme.languages_.GetOrCreateLanguage(-1, "")->name_ == "Default");
    const std::string first = theme.Dump();
    Theme read;
    ASSERT_TRUE(read.Load(first));
    // Compares text and not themes, because equality leaves out sections depending on the host
    // mode.
    EXPECT_EQ(read.Dump(), first);
}

// Sections missing from the file keep the values the theme already had, and their absence is not a
// load failure.
TEST(Theme, AnEmptyRootLoadsAndChangesNothing)
{
    Theme theme;
    EXPECT_TRUE(theme.Load("<RARariv/>"));
    EXPECT_EQ(theme.Dump(), Theme().Dump());
}

TEST(Theme, SectionsCountInComparisonByHost)
{
    Theme a, b;
    b.editor_.plainText_.fg_ = Color(9, 9, 9);
    {
        // The inner block ends this guard before the next one is made, so each saves and restores
        // the right mode.
        ScopedMode vdx(Theme::MODE_VDX);
        // The editor colours differ, but MODE_VDX does not count them; MODE_HVX does, as the last
        // check shows.
        EXPECT_EQ(a, b);
        b.compare_.folderCompare.newerText = Color(1, 0, 0);
        EXPECT_NE(a, b);
        b.compare_.folderCompare.newerText = Color(0, 0, 0);
    }
    ScopedMode hvx(Theme::MODE_HVX);
    EXPECT_NE(a, b);
}

// Language 0 has no entry of its own, so lookups go to Default. Comments (1) has Auto="false" and
// uses its own background, #444444. Strings (3) has Auto="true": it keeps its foreground, #555555,
// but takes the editor's background, #222222. Group 4 is not listed at all and gets the editor's
// foreground, #111111, with the normal style.
TEST(Theme, AutomaticBackgroundsFallBackToTheDefaultLanguageThenTheEditor)
{
    Theme theme;
    ASSERT_TRUE(theme.Load(R"(<RARariv><Editor><ColorPair Category="Text" Foreground="#111111" Background="#222222"/></Editor>
        <Languages><Language Name="Default">
        <ColorPair Category="Comments" Foreground="#333333" Background="#444444" Auto="false"/>
        <ColorPair Category="Strings" Foreground="#555555" Background="#666666" Auto="true"/>
        </Language></Languages></RARariv>)"));
    EXPECT_EQ(theme.GetBgColor(0, 1), Color(0x44, 0x44, 0x44));
    EXPECT_EQ(theme.GetFgColor(0, 3), Color(0x55, 0x55, 0x55));
    EXPECT_EQ(theme.GetBgColor(0, 3), Color(0x22, 0x22, 0x22));
    EXPECT_EQ(theme.GetFgColor(0, 4), Color(0x11, 0x11, 0x11));
    EXPECT_EQ(theme.GetFontStyle(0, 4), SyntaxColorGroup::FONT_STYLE_NORMAL);
}

} // namespace
