// The theme library: built-in themes by host, the current theme, adding, deleting and previewing.
#include <gtest/gtest.h>

#include "themes/BuiltinThemes.h"
#include "themes/ThemeLibrary.h"

using namespace kortaThemes;

namespace {

// A fresh library for each test, in the given host mode.
class Library : public testing::Test {
protected:
    // Init keeps the items of a library that already exists, so anything left behind must go first
    // or it would show up in this test's names.
    void SetUp() override { ThemeLibrary::Done(); }
    void TearDown() override
    {
        ThemeLibrary::Done();
        // Theme::mode is static and outlives the library that Init set it through, so Done alone
        // would let one test's host leak into the next.
        Theme::mode = Theme::MODE_HVX;
    }
    // Names come in iteration order, so comparing the whole vector checks the order of the themes
    // as well as which ones are there.
    static std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        for (auto& item : ThemeLibrary::Get())
            names.push_back(item->name_);
        return names;
    }
    // Dereferences the current iterator unchecked, so call it only when a theme is current. The
    // reference is to the item's own name and lasts no longer than the item.
    static const std::string& CurrentName() { return (*ThemeLibrary::Get().GetCurrentIterator())->name_; }
};

TEST_F(Library, ThisProgramLoadsNineThemesAndTwilightOnlyForTheEditor)
{
    ThemeLibrary::Init(Theme::MODE_VDX);
    // A library with no current theme answers false here, while having no library at all answers
    // true, as InitTwiceKeepsTheItemsAndTakesTheNewMode checks.
    EXPECT_TRUE(ThemeLibrary::IsCurrentClassicTheme() == false);
    ThemeLibrary::Get().LoadDefaultThemes(nullptr);
    const std::vector<std::string> expected{"Charcoal", "Espresso", "Glitch", "Midnight", "Modern Light",
                                            "Ore",      "Slate",    "Sterling", "Titanium"};
    EXPECT_EQ(Names(), expected);
    // Loading with a null name fills the list but chooses nothing, so callers of GetCurrent must
    // expect null even when there are themes.
    EXPECT_EQ(ThemeLibrary::Get().GetCurrent(false), nullptr);

    ThemeLibrary::Done();
    ThemeLibrary::Init(Theme::MODE_VDX);
    ThemeLibrary::Get().LoadDefaultThemes("Twilight");
    // Twilight is not among the nine themes of this mode, so the name matches nothing and no other
    // theme is picked in its place.
    EXPECT_EQ(ThemeLibrary::Get().GetCurrent(false), nullptr);

    ThemeLibrary::Done();
    ThemeLibrary::Init(Theme::MODE_HVX);
    ThemeLibrary::Get().LoadDefaultThemes("Twilight");
    // The nine themes above plus Twilight.
    EXPECT_EQ(Names().size(), 10u);
    EXPECT_EQ(CurrentName(), "Twilight");
}

TEST_F(Library, InitTwiceKeepsTheItemsAndTakesTheNewMode)
{
    ThemeLibrary::Init(Theme::MODE_HVX);
    ThemeLibrary::Get().Add("Mine", false);
    // No Done in between: the second Init must reuse the existing library, changing the mode while
    // "Mine" stays.
    ThemeLibrary::Init(Theme::MODE_VDX);
    EXPECT_EQ(Names(), std::vector<std::string>{"Mine"});
    EXPECT_EQ(Theme::mode, Theme::MODE_VDX);
    EXPECT_FALSE(ThemeLibrary::IsCurrentClassicTheme());
    ThemeLibrary::Done();
    EXPECT_EQ(ThemeLibrary::GetPtr(), nullptr);
    EXPECT_TRUE(ThemeLibrary::IsCurrentClassicTheme());
}

TEST_F(Library, SetCurrentReportsWhetherTheThemeChanged)
{
    ThemeLibrary::Init(Theme::MODE_VDX);
    ThemeLibrary& library = ThemeLibrary::Get();
    library.LoadDefaultThemes("Midnight");
    EXPECT_EQ(CurrentName(), "Midnight");
    // False covers three cases: the theme is already current, the name is null, or no theme has
    // it. The last two must also leave the current theme alone, which the next check of the name
    // confirms.
    EXPECT_FALSE(library.SetCurrent("Midnight"));
    EXPECT_FALSE(library.SetCurrent(nullptr));
    EXPECT_FALSE(library.SetCurrent("Nowhere"));
    EXPECT_EQ(CurrentName(), "Midnight");
    EXPECT_TRUE(library.SetCurrent("Slate"));
    EXPECT_EQ(CurrentName(), "Slate");
    EXPECT_EQ(library.GetCurrent(false), (*library.GetCurrentIterator())->GetTheme());
}

TEST_F(Library, DeletingTheCurrentLastItemMakesTheNewLastCurrent)
{
    ThemeLibrary::Init(Theme::MODE_VDX);
    ThemeLibrary& library = ThemeLibrary::Get();
    library.Add("A", false);
    library.Add("B", false);
    // The second argument makes the added theme current, so C is both the last item and the
    // current one when it is deleted.
    auto c = library.Add("C", true);
    library.Delete(c);
    EXPECT_EQ(CurrentName(), "B");
    auto a = library.begin();
    library.Delete(a);
    // Removing an item in front of the current one shifts the positions, yet the current theme
    // must still be B and not whatever now stands at the old place.
    EXPECT_EQ(CurrentName(), "B");
    EXPECT_EQ(Names(), std::vector<std::string>{"B"});
    // A library may not lose its last item. The death test runs the call in a child process, so B
    // is still there in this one.
    EXPECT_DEATH(library.Delete(library.begin()), "themes_.size\\(\\) > 1");
}

TEST_F(Library, PrintingUsesTheFactoryModernLightAndPreviewUsesTheEditedCopy)
{
    ThemeLibrary::Init(Theme::MODE_VDX);
    ThemeLibrary& library = ThemeLibrary::Get();
    library.LoadDefaultThemes("Midnight");
    ThemeLibraryItem* light = nullptr;
    for (auto& item : library)
        if (item->name_ == "Modern Light")
            light = item.get();
    ASSERT_NE(light, nullptr);
    // Changes the active Modern Light but not its factory default. With Midnight current, the
    // printing path must ignore both the current theme and this edit, and so still give white.
    light->GetTheme()->compare_.textCompare.matchText.bg_ = Color(1, 1, 1);
    EXPECT_EQ(library.GetCurrent(true), light->GetDefaultTheme());
    EXPECT_EQ(library.GetCurrent(true)->compare_.textCompare.matchText.bg_, Color(255, 255, 255));

    ThemeLibraryItem& current = **library.GetCurrentIterator();
    current.editedTheme_ = std::make_unique<Theme>(*current.GetTheme());
    // An edited copy on its own changes nothing. It is shown only once showEditedTheme_ is set.
    EXPECT_EQ(library.GetCurrent(false), current.GetTheme());
    library.showEditedTheme_ = true;
    EXPECT_EQ(library.GetCurrent(false), current.editedTheme_.get());
}

// Built-in themes are parsed when first asked for: each, whenever that is, is the theme its text gives, with its
// factory default beside it as a copy of its own.
TEST_F(Library, EachBuiltInThemeIsTheOneItsTextGivesWhenFirstAskedFor)
{
    for (const char* current : {"Midnight", "Modern Light", "Titanium"}) {
        SCOPED_TRACE(current);
        ThemeLibrary::Done();
        // Starting again on every pass gives a library in which no theme has been asked for yet,
        // so the order of first requests differs with the current theme.
        ThemeLibrary::Init(Theme::MODE_VDX);
        ThemeLibrary& library = ThemeLibrary::Get();
        library.LoadDefaultThemes(current);
        EXPECT_EQ(CurrentName(), current);
        // Through the printing path first for one of them: the factory default is asked for before the active one.
        ASSERT_NE(library.GetCurrent(true), nullptr);
        for (auto& item : library) {
            SCOPED_TRACE(item->name_);
            const BuiltinThemeText text = FindBuiltinThemeText(item->name_);
            ASSERT_NE(text.data, nullptr);
            Theme parsed;
            // The text is built from pointer and length, so it does not rely on a terminating
            // zero.
            ASSERT_TRUE(parsed.Load(std::string(reinterpret_cast<const char*>(text.data), text.length)));
            EXPECT_TRUE(item->IsBuiltin());
            EXPECT_EQ(item->GetTheme()->Dump(), parsed.Dump());
            ASSERT_NE(item->GetDefaultTheme(), nullptr);
            EXPECT_EQ(item->GetDefaultTheme()->Dump(), parsed.Dump());
            // Equal text but separate objects: sharing one would let an edit of the active theme
            // alter the factory default.
            EXPECT_NE(item->GetTheme(), item->GetDefaultTheme());
        }
        EXPECT_EQ(library.GetCurrent(false)->Dump(), (*library.GetCurrentIterator())->GetTheme()->Dump());
    }
}

TEST_F(Library, AnAddedThemeKeepsItsClassicFlag)
{
    ThemeLibrary::Init(Theme::MODE_VDX);
    // The theme must be made current here, because the static query below looks at the current
    // theme and not at the one just added.
    auto it = ThemeLibrary::Get().Add("Old", true, new Theme(true));
    EXPECT_TRUE((*it)->isClassicTheme_);
    EXPECT_TRUE(ThemeLibrary::IsCurrentClassicTheme());
}

} // namespace
