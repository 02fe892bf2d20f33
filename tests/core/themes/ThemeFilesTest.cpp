// Theme files in the user's folders: names, reading in any encoding, atomic writing, start-up loading.
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/TempDir.h"
#include "themes/ThemeFile.h"
#include "themes/ThemeLibrary.h"
#include "themes/ThemeLoader.h"
#include "themes/XmlHelpers.h"

using namespace kortaThemes;

namespace {

// Goes through UTF-8 explicitly, so a path with non-ASCII letters does not depend on the locale
// the tests run in.
wxString Wx(const std::filesystem::path& path)
{
    return wxString::FromUTF8(path.string());
}

// A theme whose only distinct value is the text compare match background.
std::string ThemeText(const char* matchBackground)
{
    return std::string(R"(<RARariv><Compare><ColorPair ID="ID_TEXT_MATCH_PAIR" Foreground="#000000" Background=")") +
           matchBackground + R"("/></Compare></RARariv>)";
}

// One theme name and the file name it must give.
struct NameCase {
    const char* name;
    const char* themeName;
    const char* fileName; // null: refused
};

class ThemeNames : public testing::TestWithParam<NameCase> {};

TEST_P(ThemeNames, BecomeFileNamesOnlyWhenTheyStayInTheirFolder)
{
    const NameCase& c = GetParam();
    const std::optional<wxString> file = ThemeFileName(c.themeName);
    if (!c.fileName) {
        // The message is evaluated only when the check fails, which is when the optional does hold
        // a name to print.
        EXPECT_FALSE(file) << *file;
        return;
    }
    ASSERT_TRUE(file);
    EXPECT_EQ(file->utf8_string(), c.fileName);
}

// Names with a separator of either kind, a parent reference or a control character are refused
// outright and not cleaned up, since two cleaned names could end up as one file. Non-ASCII letters
// go through as their UTF-8 bytes.
INSTANTIATE_TEST_SUITE_P(Cases, ThemeNames,
                         testing::Values(NameCase{"plain", "Midnight", "Midnight.hv-theme"},
                                         NameCase{"space", "Modern Light", "Modern Light.hv-theme"},
                                         NameCase{"non_ascii", "Bl\xC3\xA5", "Bl\xC3\xA5.hv-theme"},
                                         NameCase{"empty", "", nullptr}, NameCase{"slash", "a/b", nullptr},
                                         NameCase{"backslash", "a\\b", nullptr}, NameCase{"parent", "..", nullptr},
                                         NameCase{"climbing", "../../etc/x", nullptr},
                                         NameCase{"control", "a\nb", nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ThemeFile, ReadsUtf8AndIso88591AndRefusesWhatIsTooBig)
{
    vdtest::TempDir dir;
    const std::string utf8 = ThemeText("#101010") + "<!-- Bl\xC3\xA5 -->";
    // The byte order mark is passed on with the text, so whatever parses the result has to accept
    // it.
    EXPECT_EQ(LoadThemeFileText(Wx(dir.write("u.hv-theme", "\xEF\xBB\xBF" + utf8))), "\xEF\xBB\xBF" + utf8);
    EXPECT_EQ(LoadThemeFileText(Wx(dir.write("p.hv-theme", utf8))), utf8);
    // A lone 0xE5 followed by a blank is not valid UTF-8, so the whole file is taken as ISO-8859-1
    // and that letter becomes the two bytes C3 A5.
    EXPECT_EQ(LoadThemeFileText(Wx(dir.write("l.hv-theme", "<RARariv><!-- Bl\xE5 --></RARariv>"))),
              "<RARariv><!-- Bl\xC3\xA5 --></RARariv>");
    EXPECT_EQ(LoadThemeFileText(Wx(dir / "missing.hv-theme")), "");
    // One byte over the limit. A missing file and one that is too big both come back as empty
    // text, so the caller can't tell them apart.
    EXPECT_EQ(LoadThemeFileText(Wx(dir.write("big.hv-theme", std::string(kMaxThemeTextBytes + 1, ' ')))), "");
    Theme theme;
    EXPECT_TRUE(theme.Load(LoadThemeFileText(Wx(dir / "l.hv-theme"))));
}

TEST(ThemeFile, SavesWholeOrReportsAndKeepsTheOldFile)
{
    vdtest::TempDir dir;
    EXPECT_EQ(SaveThemeFile(Wx(dir.path()), "Mine", ThemeText("#202020")), ThemeSaveResult::Saved);
    EXPECT_EQ(vdtest::readBytes(dir / "Mine.hv-theme"), ThemeText("#202020"));
    EXPECT_EQ(SaveThemeFile(Wx(dir.path()), "../Mine", "x"), ThemeSaveResult::BadName);
    // The parent folder is where "../Mine" would have landed had the name been joined to the path
    // unchecked.
    EXPECT_FALSE(std::filesystem::exists(dir.path().parent_path() / "Mine.hv-theme"));
}

TEST(ThemeFile, AFolderThatCannotBeWrittenIsReportedAndTheOldFileStays)
{
    vdtest::TempDir dir;
    ASSERT_EQ(SaveThemeFile(Wx(dir.path()), "Mine", ThemeText("#202020")), ThemeSaveResult::Saved);
    // Leaves before the folder's rights are changed, so a skipped run has nothing to put back.
    if (geteuid() == 0)
        GTEST_SKIP() << "a read-only folder does not stop the superuser";
    // The old file itself stays writable; only creating or renaming entries in the folder is
    // barred. Writing in place would therefore succeed, so the failure expected here shows that a
    // save goes through a new file.
    ASSERT_EQ(chmod(dir.path().c_str(), 0555), 0);
    EXPECT_EQ(SaveThemeFile(Wx(dir.path()), "Mine", ThemeText("#303030")), ThemeSaveResult::WriteFailed);
    // Write access has to come back before the test ends, or the temporary folder could not be
    // emptied.
    chmod(dir.path().c_str(), 0755);
    EXPECT_EQ(vdtest::readBytes(dir / "Mine.hv-theme"), ThemeText("#202020"));
}

TEST(ThemeFile, AWriteThatCannotTakeThePlaceOfTheTargetIsReported)
{
    vdtest::TempDir dir;
    // A folder sits where the theme file should go. A file can't be renamed over a folder, so the
    // save fails at its last step, when the new text is already on disk under another name.
    std::filesystem::create_directory(dir / "Mine.hv-theme");
    EXPECT_EQ(SaveThemeFile(Wx(dir.path()), "Mine", ThemeText("#303030")), ThemeSaveResult::WriteFailed);
    EXPECT_TRUE(std::filesystem::is_directory(dir / "Mine.hv-theme"));
    EXPECT_EQ(vdtest::Tree(dir.path()), std::vector<std::string>{"Mine.hv-theme"}); // no temporary file left
    // A missing folder is reported as a failed write too.
    EXPECT_EQ(SaveThemeFile(Wx(dir / "missing"), "Mine", ThemeText("#303030")), ThemeSaveResult::WriteFailed);
}

// A library with the built-in themes, as at start-up.
class Loader : public testing::Test {
protected:
    // Every test gets a new library, because loading adds items and overrides change the built-in
    // ones.
    void SetUp() override
    {
        ThemeLibrary::Done();
        ThemeLibrary::Init(Theme::MODE_VDX);
        ThemeLibrary::Get().LoadDefaultThemes("Midnight");
    }
    void TearDown() override
    {
        ThemeLibrary::Done();
        Theme::mode = Theme::MODE_HVX;
    }
    // Names in library order, with the nine built-in themes ahead of whatever a test loads.
    static std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        for (auto& item : ThemeLibrary::Get())
            names.push_back(item->name_);
        return names;
    }
    // Gives the first item of that name, so a built-in theme hides a custom one called the same.
    // An unknown name throws, which fails the test at once instead of handing out a reference to
    // nothing.
    static ThemeLibraryItem& Item(const std::string& name)
    {
        for (auto& item : ThemeLibrary::Get())
            if (item->name_ == name)
                return *item;
        throw std::runtime_error("no theme " + name);
    }
    vdtest::TempDir dir;
};

TEST_F(Loader, CustomThemesFollowTheBuiltInOnesInFileNameOrder)
{
    dir.write("b.hv-theme", ThemeText("#0B0B0B"));
    dir.write("A.hv-theme", ThemeText("#0A0A0A"));
    dir.write("C.hv-theme", ThemeText("#0C0C0C"));
    // A single suffix is taken off, so this theme is called "x.hv-theme".
    dir.write("x.hv-theme.hv-theme", ThemeText("#0D0D0D"));
    dir.write("Midnight.hv-theme", ThemeText("#0E0E0E"));
    dir.write(".hidden.hv-theme", ThemeText("#0F0F0F"));
    // This file and the next two must not be picked up: the ending has to match in case, and
    // subfolders are not searched. They are passed over without a message, as they don't count as
    // broken themes.
    dir.write("notes.txt", ThemeText("#FFFFFF"));
    dir.write("UPPER.HV-THEME", ThemeText("#FFFFFF"));
    dir.write("sub/D.hv-theme", ThemeText("#FFFFFF"));
    // The folder is given with a trailing slash here and without one in the next test; both forms
    // have to work.
    const std::vector<wxString> skipped = ThemeLoader::LoadCustomThemes(Wx(dir.path()) + "/");
    EXPECT_TRUE(skipped.empty());
    const std::vector<std::string> names = Names();
    // Drops the nine built-in names. The rest follows byte order and not the alphabet: the dot
    // comes before the capitals, and the capitals before the small letters, so "Midnight" precedes
    // "b".
    const std::vector<std::string> custom(names.begin() + 9, names.end());
    EXPECT_EQ(custom, (std::vector<std::string>{".hidden", "A", "C", "Midnight", "b", "x.hv-theme"}));
    EXPECT_EQ(Item("b").GetTheme()->compare_.textCompare.matchText.bg_, Color(11, 11, 11));
    EXPECT_FALSE(Item("b").IsBuiltin());
    EXPECT_EQ(Item("Midnight").GetTheme()->compare_.textCompare.matchText.bg_, Color(0, 0, 0)); // built-in first
}

TEST_F(Loader, MalformedCustomFilesAreSkippedWithAMessageAndCutOnesKeepWhatTheyHold)
{
    dir.write("good.hv-theme", ThemeText("#0A0A0A"));
    dir.write("bad.hv-theme", "{\"theme\": \"not xml\"}");
    dir.write("empty.hv-theme", "");
    const std::string whole = ThemeText("#0C0C0C");
    // Ends in the middle of an attribute with nothing closed, but after a complete match pair. The
    // pair must be kept, whereas a file with no theme in it at all is skipped.
    const std::string cut = whole.substr(0, whole.find("</Compare>")) + "<Color ID=\"ID_TEXT_COMMON12\" Val";
    dir.write("cut.hv-theme", cut);
    const std::vector<wxString> skipped = ThemeLoader::LoadCustomThemes(Wx(dir.path()));
    // The messages come in file name order, so "bad" is before "empty"; each names its file.
    ASSERT_EQ(skipped.size(), 2u);
    EXPECT_NE(skipped[0].Find("bad.hv-theme"), wxNOT_FOUND);
    EXPECT_NE(skipped[1].Find("empty.hv-theme"), wxNOT_FOUND);
    EXPECT_EQ(Names().back(), "good");
    EXPECT_EQ(Item("cut").GetTheme()->compare_.textCompare.matchText.bg_, Color(12, 12, 12));
    EXPECT_EQ(Item("cut").GetTheme()->compare_.textCompare.matchText.fg_, Color(0, 0, 0));
    // Loading reads the user's files and writes none of them.
    EXPECT_EQ(vdtest::readBytes(dir / "cut.hv-theme"), cut);
    EXPECT_EQ(vdtest::readBytes(dir / "bad.hv-theme"), "{\"theme\": \"not xml\"}");
    // No folder and a folder that doesn't exist are ordinary cases at a first start: nothing is
    // loaded and nothing is reported.
    EXPECT_TRUE(ThemeLoader::LoadCustomThemes("").empty());
    EXPECT_TRUE(ThemeLoader::LoadCustomThemes(Wx(dir / "missing")).empty());
    // Nine built-in themes plus "cut" and "good"; the two skipped files left no empty items
    // behind.
    EXPECT_EQ(Names().size(), 11u);
}

TEST_F(Loader, AnOverrideReplacesOnlyTheActiveThemeOfItsBuiltInTheme)
{
    dir.write("Slate.hv-theme", ThemeText("#123456"));
    dir.write("Ore.hv-theme", "not a theme");
    dir.write("Unknown.hv-theme", ThemeText("#654321"));
    // Taken before the overrides are read, for comparison with what the unreadable Ore file leaves
    // in place.
    const Color oreBefore = Item("Ore").GetTheme()->compare_.textCompare.matchText.bg_;
    ThemeLoader::LoadDefaultThemeOverrides(Wx(dir.path()));
    EXPECT_EQ(Item("Slate").GetTheme()->compare_.textCompare.matchText.bg_, Color(0x12, 0x34, 0x56));
    // The factory version has to stay untouched, as it is what an edited theme can be compared
    // with or reset to.
    EXPECT_EQ(Item("Slate").GetDefaultTheme()->compare_.textCompare.matchText.bg_, Color(0x2F, 0x2F, 0x2F));
    EXPECT_EQ(Item("Ore").GetTheme()->compare_.textCompare.matchText.bg_, oreBefore);
    // The file for an unknown name has no built-in theme to apply to and must not add one.
    EXPECT_EQ(Names().size(), 9u);
    ThemeLoader::LoadDefaultThemeOverrides("");
}

// A built-in theme is parsed when it is first asked for, its override files read at start-up: what it holds
// then must be what parsing everything at once gave, whichever of its overrides parse.
TEST_F(Loader, OverridesGiveTheSameThemeWhetherTheBuiltInOneWasParsedBeforeOrAfter)
{
    const Color factory(0x2F, 0x2F, 0x2F); // Slate's own
    const struct {
        std::vector<const char*> overrides; // one start-up folder each, in the order they are loaded
        Color active;
    } cases[] = {
        {{"#123456"}, Color(0x12, 0x34, 0x56)},
        {{"broken"}, factory},
        {{""}, factory},
        {{"#010101", "#020202"}, Color(2, 2, 2)},
        {{"#010101", "broken"}, Color(1, 1, 1)},
        {{"broken", "#030303"}, Color(3, 3, 3)},
        {{"#010101", "#020202", "broken"}, Color(2, 2, 2)},
    };
    for (const auto& c : cases) {
        for (const bool parsedFirst : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.overrides.size() << " folders, " << c.overrides.front()
                                            << (parsedFirst ? ", parsed first" : ", parsed last"));
            // A new library for each pass: once Slate has been parsed it stays so, and the "parsed
            // last" pass would no longer test what it says.
            ThemeLibrary::Done();
            ThemeLibrary::Init(Theme::MODE_VDX);
            ThemeLibrary::Get().LoadDefaultThemes("Midnight");
            // Called for its effect alone: the first request parses the built-in theme, here
            // before any override is known.
            if (parsedFirst)
                Item("Slate").GetTheme();
            for (std::size_t i = 0; i < c.overrides.size(); ++i) {
                const std::string value = c.overrides[i];
                // A value starting with # becomes a theme with that match background, an empty one
                // an empty file, and anything else is written as it stands. So "broken" is a file
                // that does not parse.
                const std::string text = value.empty() ? "" : value[0] == '#' ? ThemeText(value.c_str()) : value;
                // Each override gets a numbered folder. Files of earlier cases stay on disk, but
                // only the folders written in this pass are loaded, so they have no effect.
                dir.write(std::to_string(i) + "/Slate.hv-theme", text);
                ThemeLoader::LoadDefaultThemeOverrides(Wx(dir / std::to_string(i)));
            }
            const ThemeLibraryItem& slate = Item("Slate");
            // The last override that parses wins: with "#010101", "#020202" and "broken" the
            // result is 2, 2, 2, since a file that can't be read does not undo the one before it.
            EXPECT_EQ(slate.GetTheme()->compare_.textCompare.matchText.bg_, c.active);
            ASSERT_NE(slate.GetDefaultTheme(), nullptr);
            EXPECT_EQ(slate.GetDefaultTheme()->compare_.textCompare.matchText.bg_, factory);
            EXPECT_NE(slate.GetTheme(), slate.GetDefaultTheme()) << "the active theme is a copy of its own";
            // The other built-in themes are untouched by Slate's files.
            EXPECT_EQ(Item("Ore").GetTheme()->Dump(), Item("Ore").GetDefaultTheme()->Dump());
        }
    }
}

// An override cut short, as a disk that filled up while it was saved leaves it, changes what it holds; every
// value it does not reach keeps the built-in theme's. Loaded into a blank theme instead, they all turned black:
// the chosen theme came up black on black at the next start.
TEST_F(Loader, AnOverrideCutShortKeepsTheBuiltInValuesItDoesNotReach)
{
    // Copied by value, because the library that owns the original is torn down in the loop below
    // and a reference would be left dangling.
    const Theme factory = *Item("Slate").GetDefaultTheme();
    Theme edited = factory;
    // The edit lies in a section written ahead of the compare colours, so it survives the cut and
    // shows that the file was really read.
    edited.windowLayout_.applicationBackground.color_ = Color(1, 2, 3);
    const std::string whole = edited.Dump();
    const std::size_t compare = whole.find("<Compare");
    ASSERT_NE(compare, std::string::npos);
    // The compare section is opened but ends inside its first element, so it sets no colour. That
    // is the risky case: the section is present, yet all its values must come from the built-in
    // theme.
    const std::string cut = whole.substr(0, compare) + "<Compare>\n<Color ID=\"ID_TEXT_COMMON12\" Val";
    for (const bool parsedFirst : {false, true}) {
        SCOPED_TRACE(parsedFirst ? "parsed first" : "parsed last");
        ThemeLibrary::Done();
        ThemeLibrary::Init(Theme::MODE_VDX);
        ThemeLibrary::Get().LoadDefaultThemes("Midnight");
        if (parsedFirst)
            Item("Slate").GetTheme();
        dir.write("Slate.hv-theme", cut);
        ThemeLoader::LoadDefaultThemeOverrides(Wx(dir.path()));
        const Theme& active = *Item("Slate").GetTheme();
        EXPECT_EQ(active.windowLayout_.applicationBackground.color_, Color(1, 2, 3));
        EXPECT_TRUE(active.compare_ == factory.compare_);
        // Reading over the built-in values must happen on a copy; writing into the factory theme
        // itself would spoil this comparison.
        EXPECT_TRUE(*Item("Slate").GetDefaultTheme() == factory);
    }
}

// A custom theme cut short the same way is read over the theme a new one starts from (the first the new-theme
// dialog offers), so the compare colours it does not reach stay readable instead of all black.
TEST_F(Loader, ACustomThemeCutShortKeepsTheNewThemeBaseValuesItDoesNotReach)
{
    // A reference into the library, used again after loading has added an item, so adding must not
    // move the themes already there.
    const Theme& base = *ThemeLibrary::Get().GetNewThemeBase();
    EXPECT_EQ(&base, ThemeLibrary::Get().begin()->get()->GetTheme());
    // Edited as a copy: the base has to stay as it is, both for the loader and for the comparison
    // below.
    Theme edited = base;
    edited.windowLayout_.applicationBackground.color_ = Color(1, 2, 3);
    const std::string whole = edited.Dump();
    const std::size_t compare = whole.find("<Compare");
    ASSERT_NE(compare, std::string::npos);
    dir.write("cut.hv-theme", whole.substr(0, compare) + "<Compare>\n<Color ID=\"ID_TEXT_COMMON12\" Val");
    ASSERT_TRUE(ThemeLoader::LoadCustomThemes(Wx(dir.path())).empty());
    const Theme& cut = *Item("cut").GetTheme();
    EXPECT_EQ(cut.windowLayout_.applicationBackground.color_, Color(1, 2, 3));
    EXPECT_TRUE(cut.compare_ == base.compare_);
    // Checks the base as well: equal to the base would be worth little if the base itself had text
    // and background in one colour.
    EXPECT_NE(cut.compare_.textCompare.matchText.fg_, cut.compare_.textCompare.matchText.bg_);
    EXPECT_FALSE(cut.isClassicTheme_);
    // A whole file gives exactly the theme it holds, whatever it is read over.
    dir.write("whole/whole.hv-theme", Item("Ore").GetTheme()->Dump());
    // Loaded from its own subfolder, which the first load did not look into, so the cut theme is
    // not added a second time.
    ASSERT_TRUE(ThemeLoader::LoadCustomThemes(Wx(dir / "whole")).empty());
    // The dumps are compared because they cover every value that is written: a colour of the base
    // that shone through would make them differ.
    EXPECT_EQ(Item("whole").GetTheme()->Dump(), Item("Ore").GetTheme()->Dump());
}

TEST_F(Loader, OverridesBeforeTheBuiltInThemesChangeNothing)
{
    // Starts again without LoadDefaultThemes, so there is no Slate for the file to apply to. The
    // override must be ignored and not turned into a theme of its own, which also means that the
    // built-in themes have to be loaded first.
    ThemeLibrary::Done();
    ThemeLibrary::Init(Theme::MODE_VDX);
    dir.write("Slate.hv-theme", ThemeText("#123456"));
    ThemeLoader::LoadDefaultThemeOverrides(Wx(dir.path()));
    EXPECT_TRUE(Names().empty());
}

} // namespace
