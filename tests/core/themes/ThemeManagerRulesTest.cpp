// The theme manager's window-free decisions: pending changes, button states, where a remembered rectangle
// goes, imported names, swatch text colour and the font row's text.
#include <gtest/gtest.h>

#include "themes/ThemeManagerRules.h"

using namespace kortaThemes;

namespace {

// Nine built-in themes with Midnight current, plus the user theme "Mine". Every item gets an
// edited copy equal to its theme, so each test starts with no pending change and makes its own.
class ManagerRules : public testing::Test {
protected:
    void SetUp() override
    {
        ThemeLibrary::Done();
        ThemeLibrary::Init(Theme::MODE_VDX);
        ThemeLibrary::Get().LoadDefaultThemes("Midnight");
        user_ = ThemeLibrary::Get().Add("Mine", false);
        for (auto& item : ThemeLibrary::Get())
            item->editedTheme_ = std::make_unique<Theme>(*item->GetTheme());
        // Looked up after the last Add, so the list does not change any more once both iterators
        // are held. They are valid until TearDown drops the library.
        midnight_ = FindThemeNamed(ThemeLibrary::Get(), "Midnight");
    }
    void TearDown() override
    {
        ThemeLibrary::Done();
        Theme::mode = Theme::MODE_HVX;
    }
    ThemeLibrary::iterator user_;
    ThemeLibrary::iterator midnight_;
};

TEST_F(ManagerRules, ChangesAreAnEditedCopyApartFromItsThemeOrAnotherThemeChosen)
{
    ThemeLibrary& library = ThemeLibrary::Get();
    EXPECT_FALSE(ThemeChangesDetected(library, midnight_, midnight_));
    // All the copies still equal their themes, so the differing iterators alone make this a
    // change.
    EXPECT_TRUE(ThemeChangesDetected(library, user_, midnight_));
    // An edit of a theme that is not the chosen one counts as well.
    (*user_)->editedTheme_->compare_.folderCompare.newerText = Color(1, 2, 3);
    // The edited colour is in compare_, a section that counts when themes are compared in
    // MODE_VDX, the mode this fixture sets.
    EXPECT_TRUE(ThemeChangesDetected(library, midnight_, midnight_));
    *(*user_)->GetTheme() = *(*user_)->editedTheme_;
    // Storing the edited copy in the theme itself, as the line above does, settles the change.
    EXPECT_FALSE(ThemeChangesDetected(library, midnight_, midnight_));
}

TEST_F(ManagerRules, BuiltInThemesRevertOnlyWhenEditedAndUserThemesDelete)
{
    ThemeLibrary& library = ThemeLibrary::Get();
    ThemeButtonStates builtIn = ThemeManagerButtonStates(library, midnight_);
    EXPECT_FALSE(builtIn.canDelete);
    EXPECT_FALSE(builtIn.canRevert);
    EXPECT_TRUE(builtIn.canExport);
    (*midnight_)->editedTheme_->windowLayout_.tabBorder.GetColor() = Color(9, 9, 9);
    // Only the edited copy was touched, so a pending edit is enough to offer a revert, before
    // anything is stored in the theme.
    EXPECT_TRUE(ThemeManagerButtonStates(library, midnight_).canRevert);

    const ThemeButtonStates user = ThemeManagerButtonStates(library, user_);
    EXPECT_TRUE(user.canDelete);
    EXPECT_FALSE(user.canRevert);
    EXPECT_TRUE(user.canExport);

    // With nothing selected the iterator is end(), which must not be dereferenced. All three
    // buttons are off.
    const ThemeButtonStates none = ThemeManagerButtonStates(library, library.end());
    EXPECT_FALSE(none.canDelete || none.canRevert || none.canExport);
}

// One remembered rectangle and its outcome. When placed is false, expected is left empty and not
// looked at.
struct PlaceCase {
    ScreenRect stored;
    bool placed;
    ScreenRect expected;
};

class RememberedRects : public testing::TestWithParam<PlaceCase> {};

TEST_P(RememberedRects, GoWhereTheyStayOnTheScreen)
{
    const PlaceCase& c = GetParam();
    const ScreenRect parent{100, 50, 1001, 801};
    const auto placed = PlaceRememberedRect(c.stored, parent, 1280, 900);
    // Has to be a fatal check: past it, a case that expects a place is known to have one, so the
    // dereferences below are valid.
    ASSERT_EQ(placed.has_value(), c.placed);
    if (c.placed) {
        EXPECT_EQ(placed->x, c.expected.x);
        EXPECT_EQ(placed->y, c.expected.y);
        EXPECT_EQ(placed->width, c.expected.width);
        EXPECT_EQ(placed->height, c.expected.height);
    }
}

// The screen is 1280 by 900. An x of -1 is enough to centre, whatever y is. At x = -300 a width of
// 600 shows 300, more than a third; at -400 it shows 200, exactly a third, and is refused. At x =
// 1200 only 80 of 600 show, and at y = 800 only 100 of 400. The last case shows 280 of 600 across
// and 200 of 300 down, so it stays unmoved.
INSTANTIATE_TEST_SUITE_P(
    ThemeManager, RememberedRects,
    testing::Values(
        // Centred on the parent: (2*100 + 1001 - 1) / 2 - 250 = 350, (2*50 + 801 - 1) / 2 - 200 = 250.
        PlaceCase{{-1, -1, 500, 400}, true, {350, 250, 500, 400}},
        PlaceCase{{-1, 10, 500, 400}, true, {350, 250, 500, 400}},
        PlaceCase{{10, 30, 9, 400}, false, {}},  // nothing remembered
        PlaceCase{{10, 30, 500, 9}, false, {}},
        PlaceCase{{10, 23, 500, 400}, false, {}}, // over the top rows
        PlaceCase{{10, 24, 500, 400}, true, {10, 24, 500, 400}},
        // Partly off the left edge: kept while more than a third of it shows.
        PlaceCase{{-300, 100, 600, 400}, true, {-300, 100, 600, 400}},
        PlaceCase{{-400, 100, 600, 400}, false, {}},
        // Off the right and bottom edges by more than two thirds.
        PlaceCase{{1200, 100, 600, 400}, false, {}},
        PlaceCase{{100, 800, 600, 400}, false, {}},
        PlaceCase{{1000, 700, 600, 300}, true, {1000, 700, 600, 300}}));

// The name starts after the last slash or backslash and ends at ".hv-theme", even if more follows.
// That extension in a directory name does not count, and a file without it keeps its whole name,
// ".xml" included.
TEST(ThemeManagerNames, AnImportedFileIsNamedByThePartBeforeItsExtension)
{
    EXPECT_EQ(ThemeNameFromImportPath("/home/u/Dusk.hv-theme"), "Dusk");
    EXPECT_EQ(ThemeNameFromImportPath("C:\\themes\\Dusk.hv-theme"), "Dusk");
    EXPECT_EQ(ThemeNameFromImportPath("/t/Dusk.hv-theme.bak"), "Dusk");
    EXPECT_EQ(ThemeNameFromImportPath("/t/dir.hv-theme/Plain.xml"), "Plain.xml");
    EXPECT_EQ(ThemeNameFromImportPath("Night Sky.hv-theme"), "Night Sky");
}

TEST(ThemeManagerSwatches, TextTurnsBlackAboveHalfBrightness)
{
    EXPECT_TRUE(WhiteTextOnSwatch(128, 128, 128));
    // One step more in blue alone, a channel sum of 385 against 384, is enough to turn the text
    // black.
    EXPECT_FALSE(WhiteTextOnSwatch(128, 128, 129));
    EXPECT_TRUE(WhiteTextOnSwatch(0, 0, 0));
    EXPECT_FALSE(WhiteTextOnSwatch(255, 255, 255));
}

TEST(ThemeManagerFonts, TheRowShowsFaceAndSizeOrTheDefault)
{
    Font font;
    EXPECT_EQ(FontRowText(font), "(Default Font)");
    font.faceName_ = "Sans";
    EXPECT_EQ(FontRowText(font), "(Default Font)"); // a face without a size is unset
    font.fontSize_ = 11;
    // Bold and italic are set to show that the row leaves them out.
    font.bold_ = font.italic_ = true;
    EXPECT_EQ(FontRowText(font), "(Sans, 11pt)");
}

} // namespace
