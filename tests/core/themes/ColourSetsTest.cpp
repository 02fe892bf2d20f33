// Colour sets of themed controls by theme index, the compare set painters get, disabled colours.
#include <gtest/gtest.h>

#include "themes/CompareColours.h"
#include "themes/ControlColourSets.h"
#include "themes/DisabledColours.h"
#include "themes/ThemeLibrary.h"

using namespace kortaThemes;

namespace {

// A library whose one current theme has a distinct colour at every source the sets read.
class ColourSets : public testing::Test {
protected:
    // Builds a fresh library with a single theme and paints the fields the sets read. theme_
    // points at the library's own theme, not at a copy, so a test that edits through it changes
    // what the next load of a set sees.
    void SetUp() override
    {
        // The library is global. Done drops whatever an earlier test left, and it has to cope with
        // there being no library yet, since it also runs before the first Init.
        ThemeLibrary::Done();
        ThemeLibrary::Init(Theme::MODE_VDX);
        theme_ = (*ThemeLibrary::Get().Add("Test", true))->GetTheme();
        WindowLayout& w = theme_->windowLayout_;
        w.dockablePanelBackground.color_ = kDockBg;
        w.dockablePanelText.color_ = kDockText;
        w.dialogBackground.color_ = kDialogBg;
        w.dialogText.color_ = kDialogText;
        w.inputFieldBackground.color_ = kInputBg;
        w.inputFieldText.color_ = kInputText;
        w.scrollBarBackground.color_ = kScrollBg;
        w.buttonText.color_ = kButtonText;
        // Both ends of each gradient get the same colour, so looking at from_ alone is enough to
        // tell which area was used.
        w.fileTabAreaBackground.gradient_ = Gradient(kFileTabs, kFileTabs);
        w.outputTabAreaBackground.gradient_ = Gradient(kOutputTabs, kOutputTabs);
        w.groupTabAreaBackground.gradient_ = Gradient(kGroupTabs, kGroupTabs);
        w.dockablePaneHiddenTextAndBorder.color_ = kHidden;
        // ColorBgFg takes the background first and the text colour second, the reverse of the
        // usual reading order; swapped arguments compile without complaint.
        theme_->editor_.plainText_ = ColorBgFg(kEditorBg, kEditorText);
        theme_->compare_.textCompare.matchText.bg_ = kTextMatchBg;
        theme_->compare_.binaryCompare.matchText.bg_ = kBinaryMatchBg;
        theme_->compare_.folderCompare.matchText.bg_ = kFolderMatchBg;
    }
    void TearDown() override
    {
        // The theme mode and the black and white flag are static and outlive the fixture, so both
        // are put back here for the tests that run later in the same process.
        ThemeLibrary::Done();
        Theme::mode = Theme::MODE_HVX;
        Compare::BW = false;
    }

    // The red channel numbers the sources from 1 to 17, so a failed check names the field that was
    // read by mistake: a red of 15 means the text compare match background. A new source needs an
    // unused number, or two sources could be confused without a failure.
    static inline const Color kDockBg{1, 0, 0}, kDockText{2, 0, 0}, kDialogBg{3, 0, 0}, kDialogText{4, 0, 0},
        kInputBg{5, 0, 0}, kInputText{6, 0, 0}, kScrollBg{7, 0, 0}, kButtonText{8, 0, 0}, kFileTabs{9, 0, 0},
        kOutputTabs{10, 0, 0}, kGroupTabs{11, 0, 0}, kHidden{12, 0, 0}, kEditorBg{13, 0, 0}, kEditorText{14, 0, 0},
        kTextMatchBg{15, 0, 0}, kBinaryMatchBg{16, 0, 0}, kFolderMatchBg{17, 0, 0};
    Theme* theme_ = nullptr;
};

TEST_F(ColourSets, ControlBackgroundByIndex)
{
    // Index 7 stands for an unknown index, which falls back to the same panel background as index
    // 0.
    const std::pair<int, Color> cases[] = {{0, kDockBg},        {1, kEditorBg},       {2, kTextMatchBg},
                                           {3, kBinaryMatchBg}, {4, kFolderMatchBg}, {7, kDockBg}};
    for (const auto& [index, background] : cases)
        EXPECT_EQ(ThemePropertyControl(index).color.background, background) << index;
}

TEST_F(ColourSets, ListControlUsesPanelColoursOnlyForPanelIndexes)
{
    // Runs one step past the panel range at both ends: 1 to 5 take the panel colours, while 0 and
    // 6 must take those of the input field.
    for (int index = 0; index <= 6; ++index) {
        const ThemePropertyListCtrl set(index);
        const bool panel = index >= 1 && index <= 5;
        EXPECT_EQ(set.color.background.normal, panel ? kDockBg : kInputBg) << index;
        EXPECT_EQ(set.color.text.normal, panel ? kDockText : kInputText) << index;
    }
}

TEST_F(ColourSets, TheSameIndexMeansDifferentThingsToOuterAndInnerSets)
{
    // The panel hands its own index on to the scroll bar inside it, and the two number things
    // differently. For the panel 1 is the text compare, for the scroll bar 1 is the editor; for
    // the panel 2 is a dialog, for the scroll bar 2 is the text compare. Renumbering either side
    // breaks the pairing.
    const ThemePropertyPanel compare(1);
    EXPECT_EQ(compare.color.background, kTextMatchBg);
    EXPECT_EQ(compare.color.text, kDockText);
    EXPECT_EQ(compare.scrollBar.color.knob.background, kEditorBg);
    const ThemePropertyPanel dialog(2);
    EXPECT_EQ(dialog.color.background, kDialogBg);
    EXPECT_EQ(dialog.color.text, kDialogText);
    EXPECT_EQ(dialog.scrollBar.color.knob.background, kTextMatchBg);
    EXPECT_EQ(ThemePropertyPanel(0).scrollBar.color.knob.background, kScrollBg);

    // Static text and check boxes disagree as well: 2 means a dialog for the text but a panel for
    // the check box, whose dialog index is 1. An index can't be carried over from one kind of
    // control to another.
    EXPECT_EQ(ThemePropertyStaticText(2).color.text, kDialogText);
    EXPECT_EQ(ThemePropertyCheckbox(2).color.text, kDockText);
    EXPECT_EQ(ThemePropertyCheckbox(1).color.text, kDialogText);
}

TEST_F(ColourSets, TabAreasByIndexAndHiddenBarColours)
{
    // Legends and the file preview have no area colour of their own here and share that of the
    // file tabs.
    const std::pair<int, Color> cases[] = {
        {ThemePropertyTabArt::FILE_TABS, kFileTabs},           {ThemePropertyTabArt::OUTPUT_TABS, kOutputTabs},
        {ThemePropertyTabArt::PANE_GROUP_TABS, kGroupTabs},    {ThemePropertyTabArt::LEGENDS_AND_FILTERS, kFileTabs},
        {ThemePropertyTabArt::FILE_PREVIEW, kFileTabs}};
    for (const auto& [index, area] : cases)
        EXPECT_EQ(ThemePropertyTabArt(index).gradient.background.from_, area) << index;
    // One theme colour feeds both the caption's text and its border, as the field's name in the
    // layout says.
    const ThemePropertyDockArt dock(0);
    EXPECT_EQ(dock.color.hiddenBar.caption.text, kHidden);
    EXPECT_EQ(dock.color.hiddenBar.caption.border, kHidden);
}

TEST_F(ColourSets, ReloadingPicksUpAnEditedTheme)
{
    // Both sets are built before the theme is edited, because a set copies its colours when it
    // loads. Painting code that holds a set must call Load again after a theme change.
    ThemePropertyButton button(0);
    ThemePropertyComboBox combo(0);
    EXPECT_EQ(button.color.text.normal, kButtonText);
    theme_->windowLayout_.buttonText.color_ = Color(99, 99, 99);
    EXPECT_EQ(button.color.text.normal, kButtonText); // a snapshot until reloaded
    button.Load(0);
    combo.Load(0);
    EXPECT_EQ(button.color.text.normal, Color(99, 99, 99));
    // The combo box has no icon colour of its own: the arrow follows the button text, so the edit
    // above reaches it too.
    EXPECT_EQ(combo.color.button.icon, Color(99, 99, 99));
}

TEST_F(ColourSets, WithoutACurrentThemeSetsLoadTheSectionDefaults)
{
    // Pointing the current iterator at end() leaves the library without a current theme although
    // it still holds one. The sets must then load default sections instead of following the
    // iterator, and must not pick up the numbered colours from SetUp.
    ThemeLibrary::Get().SetCurrentIterator(ThemeLibrary::Get().end());
    EXPECT_EQ(ThemePropertyControl(0).color.background, Color(255, 255, 255));
    EXPECT_EQ(ThemePropertyControl(2).color.background, Color(0, 0, 0));
    EXPECT_EQ(ThemePropertyListCtrl(0).color.background.highlighted.active, Color(0, 0, 0));
    EXPECT_EQ(ThemePropertyToolBarArt(0).gradient.background, Gradient(Color(128, 128, 128), Color(192, 192, 192)));
}

TEST_F(ColourSets, PaintersGetTheBlackAndWhiteSetWithoutThemeOrWhilePrintingWithoutColour)
{
    // bw is kept as a reference, since the checks further down compare its address with that of
    // later results.
    const Compare& bw = GetCompare(nullptr);
    EXPECT_EQ(bw.textCompare.activeLine, ColorBgFg(Color(0, 0, 0), Color(255, 255, 255)));
    // The first argument is the background: differences print as black text on light grey, while
    // the active line above is white text on black.
    EXPECT_EQ(bw.textCompare.differenceText, ColorBgFg(Color(192, 192, 192), Color(0, 0, 0)));
    EXPECT_EQ(bw.textCompare.alignedBlockBackground, Color(0, 0, 0));
    EXPECT_EQ(bw.textCompare.mergedBlockBackground, Color(255, 255, 255));
    EXPECT_EQ(bw.folderCompare.splitterColor, Color(192, 192, 192));
    EXPECT_EQ(bw.folderCompare.stcdColor, Color(0, 0, 0));
    EXPECT_EQ(bw.tableCompare.selectedItemHeaderGrad, ColorBgFg(Color(0, 0, 0), Color(0, 0, 0)));
    EXPECT_EQ(bw.tableCompare.editedBlockBackground, Color(255, 255, 255));
    EXPECT_FALSE(bw.textCompare.font);

    // Addresses are compared and not values: the painter gets the theme's own set without a copy,
    // so it also sees later edits of the theme.
    EXPECT_EQ(&GetCompare(theme_), &theme_->compare_);
    // The flag wins over a theme that is present, and it is read at each call: switching it off
    // again brings the theme's set straight back.
    Compare::BW = true;
    EXPECT_EQ(&GetCompare(theme_), &bw);
    Compare::BW = false;
    EXPECT_EQ(&GetCompare(theme_), &theme_->compare_);
}

TEST(DisabledColours, MoveMostOfTheWayToTheBackground)
{
    // The background is the first argument. The text moves 192 / 255 of the way towards it: from 0
    // to 255 that gives 192, from 255 to 0 it gives 255 - 192 = 63.
    EXPECT_EQ(GetDisabledColor(Color(255, 255, 255), Color(0, 0, 0)), Color(192, 192, 192));
    EXPECT_EQ(GetDisabledColor(Color(0, 0, 0), Color(255, 255, 255)), Color(63, 63, 63));
    // Each end of the gradient is blended by itself: the white start becomes 63, while the black
    // end already equals the background and stays.
    EXPECT_EQ(GetDisabledGradient(Color(0, 0, 0), Gradient(Color(255, 255, 255), Color(0, 0, 0))),
              Gradient(Color(63, 63, 63), Color(0, 0, 0)));
}

} // namespace
