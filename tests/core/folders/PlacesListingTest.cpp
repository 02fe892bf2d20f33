// The places file list's listing: order, hidden entries, filters, size texts and stored column widths.
#include <gtest/gtest.h>

#include <fstream>

#include "folders/PlacesListing.h"
#include "support/TempDir.h"

namespace {

// Each test gets its own temporary folder holding three folders and five files, one of either kind
// hidden by a leading dot, and reads it back through PlacesEntryNames. The size and width test
// touches no disk and so stands outside this fixture.
class PlacesListing : public testing::Test {
protected:
    void SetUp() override
    {
        // Neither loop creates its names in sorted order, so a listing that kept creation order
        // would fail the order test.
        for (const char* folder : {"zeta", "Alpha", ".hidden_dir"})
            std::filesystem::create_directory(dir.path() / folder);
        for (const char* file : {"b.txt", "A.txt", "notes.log", "image.png", ".profile"})
            std::ofstream(dir.path() / file) << "x";
    }
    std::vector<wxString> List(const wxString& filter)
    {
        std::vector<wxString> names;
        // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and
        // cannot stand in a function that returns one.
        EXPECT_TRUE(vd::PlacesEntryNames(Folder(), filter, names));
        return names;
    }
    wxString Folder() const { return wxString::FromUTF8(dir.path().string()); }

    vdtest::TempDir dir;
};

TEST_F(PlacesListing, FoldersComeFirstThenFilesEachInCharacterOrderWithoutHiddenOnes)
{
    const std::vector<wxString> all = {"..", "Alpha", "zeta", "A.txt", "b.txt", "image.png", "notes.log"};
    // The last filter shows that blanks around a pattern do not count.
    for (const char* filter : {"", "*", "*.*", " * "}) {
        SCOPED_TRACE(filter);
        EXPECT_EQ(List(filter), all);
    }
}

TEST_F(PlacesListing, PatternsLimitFilesButNotFolders)
{
    EXPECT_EQ(List("*.txt;*.log"), (std::vector<wxString>{"..", "Alpha", "zeta", "A.txt", "b.txt", "notes.log"}));
    EXPECT_EQ(List("*.png"), (std::vector<wxString>{"..", "Alpha", "zeta", "image.png"}));
    // A file that two patterns match is listed once.
    EXPECT_EQ(List("*.txt;b*"), (std::vector<wxString>{"..", "Alpha", "zeta", "A.txt", "b.txt"}));
    EXPECT_EQ(List("*.none"), (std::vector<wxString>{"..", "Alpha", "zeta"}));
}

TEST_F(PlacesListing, AFolderThatCannotBeReadListsNothing)
{
    // The leftover name shows that a failed listing also clears what the caller passed in.
    std::vector<wxString> names{"stale"};
    EXPECT_FALSE(vd::PlacesEntryNames(Folder() + "/missing", "", names));
    EXPECT_TRUE(names.empty());
}

TEST(PlacesListingTexts, SizesAndStoredColumnWidths)
{
    struct SizeCase {
        unsigned long long bytes;
        const char* text;
    };
    // The unit changes at 1024: 1023 is still told in bytes, and 1536 / 1024 gives 1.5 KB.
    for (SizeCase c : {SizeCase{0, "0 bytes"}, SizeCase{1023, "1023 bytes"}, SizeCase{1024, "1.0 KB"},
                       SizeCase{1536, "1.5 KB"}, SizeCase{3ull << 20, "3.0 MB"}}) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(vd::PlacesSizeText(c.bytes), c.text);
    }

    struct WidthCase {
        const char* stored;
        std::vector<int> widths;
    };
    // Missing widths are filled with 0 up to four, an unreadable one becomes 0 and a fifth is
    // dropped. Empty fields are skipped instead of counting as 0, so "1||2|3|4" gives 1, 2, 3, 4,
    // and separators alone give no widths.
    for (const WidthCase& c : {WidthCase{"", {}}, WidthCase{"||", {}}, WidthCase{"300|100", {300, 100, 0, 0}},
                               WidthCase{"10|x|30|40|50", {10, 0, 30, 40}}, WidthCase{"1||2|3|4", {1, 2, 3, 4}}}) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(vd::ParsePlacesColumnWidths(c.stored), c.widths);
    }
    EXPECT_EQ(vd::FormatPlacesColumnWidths({120, 80, 40, 40, 0}), "120|80|40|40|0");
}

} // namespace
