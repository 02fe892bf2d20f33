// What a folder result row says: its codes, its overall result, the identity, difference and existence tests,
// and its cell texts in a text report.
#include "folders/FolderRowResult.h"

#include <gtest/gtest.h>

#include "folders/DirModes.h"
#include "folders/FolderRowSides.h"
#include "folders/FolderRowTexts.h"
#include "folders/FolderScan.h"

namespace {

namespace fs = vd::folderstatus;

// Feeds hand-made folder result rows and status masks to the decoder, to the identity, difference
// and existence tests and to the cell texts, and checks the answers against fixed values. A mask
// is put together from bit numbers: bits 0 to 2 say which of the three sides hold the entry, and
// further groups carry one bit per side, so {0, 1, 9, 10} is an entry on sides 1 and 2, identical
// on both. No compare is run. The size and date formats are shared state, so the last test
// registers them and clears them again.
std::uint64_t Bits(std::initializer_list<int> bits)
{
    std::uint64_t out = 0;
    for (int b : bits)
        out |= std::uint64_t(1) << b;
    return out;
}

// One call fills the three codes, returns the overall result and stores it in the row's flags.
// Side 2 newer: bit 6 gives side 1 code 6, bit 4 gives side 2 code 5, the side that is not loaded
// gets 0, and the result is 1.
TEST(FolderRowResult, OverallResultOfTheCodes)
{
    const bool two[3] = {true, true, false}, left[3] = {true, false, false}, three[3] = {true, true, true};
    directory_result_file_data parent{};
    const struct {
        const char* what;
        std::uint64_t status;
        const bool* loaded;
        bool root;
        int result;
        unsigned char c1, c2, c3;
    } cases[] = {
        {"identical files", Bits({0, 1, 9, 10, 25}), two, false, 2, 1, 1, 0},
        {"side 2 newer", Bits({0, 1, 4, 6, 25}), two, false, 1, 6, 5, 0},
        {"only on side 1", Bits({0, 25}), two, false, 1, 16, 3, 0},
        {"only the left side loaded", Bits({0, 25}), left, false, 8, 16, 0, 0},
        {"root folder present, not compared", fs::kFolder | Bits({0, 1}), two, true, 9, 15, 15, 0},
        {"three-way folder 2, 13, 2", fs::kFolder | Bits({0, 1, 2, 9, 19, 11}), three, false, 0, 2, 13, 2},
        {"three-way folder 2, 12, 2", fs::kFolder | Bits({0, 1, 2, 9, 13, 11}), three, false, 1, 2, 12, 2},
        {"content different", Bits({0, 1, 27, 28, 25}), two, false, 1, 20, 20, 0},
    };
    for (const auto& c : cases) {
        directory_result_file_data row{};
        row.dwStatus = c.status;
        // A row without a parent stands for the root; the other cases share one zeroed parent, of
        // which just the address matters here.
        row.pParent = c.root ? nullptr : &parent;
        // A flag outside the four result bits, set beforehand so that the last check can tell
        // whether storing the result overwrote its neighbours.
        row.btAuxFlags = 0x40;
        EXPECT_EQ(korta_util::GetDirResultStatusData(&row, c.loaded, true), c.result) << c.what;
        EXPECT_EQ(row.btSt1, c.c1) << c.what;
        EXPECT_EQ(row.btSt2, c.c2) << c.what;
        EXPECT_EQ(row.btSt3, c.c3) << c.what;
        // The result goes into the low four bits: 9 leaves 1 in the low three and sets 0x08.
        // Result 8, given when the left side alone is loaded, is returned but not stored, so the
        // bits keep the zero they began with.
        if (c.result != 8) {
            EXPECT_EQ(row.btAuxFlags & 0x07, c.result & 0x07) << c.what;
            EXPECT_EQ((row.btAuxFlags & 0x08) != 0, (c.result & 8) != 0) << c.what;
        } else {
            EXPECT_EQ(row.btAuxFlags & 0x0F, 0) << c.what << ": the stored result stays";
        }
        EXPECT_TRUE(row.btAuxFlags & 0x40) << c.what;
    }
}

// When several groups have a bit for the same side, one wins: bits 9 and 27 both speak for side 1
// and give 1, not 20. A row that is on some loaded sides but not on others skips the groups: with
// bits 0, 2 and 18 the codes are 16, 3, 16, and once bit 1 is added bit 18 counts and side 1 gets
// 14. Folders have codes of their own, such as 4 instead of 3 for an absent side.
TEST(FolderRowResult, CodesFollowTheStrongestGroupAndARowOnOneSideKeepsItsPresence)
{
    const bool two[3] = {true, true, false}, three[3] = {true, true, true};
    const struct {
        const char* what;
        std::uint64_t status;
        const bool* loaded;
        unsigned char c1, c2, c3;
    } cases[] = {
        {"identical outranks newer", Bits({0, 1, 3, 9}), two, 1, 16, 0},
        {"identical outranks content different", Bits({0, 1, 9, 27, 10, 28}), two, 1, 1, 0},
        {"not compared outranks different", Bits({0, 1, 18, 12, 13}), two, 14, 11, 0},
        {"content different outranks same time", Bits({0, 1, 27, 15}), two, 20, 16, 0},
        {"older outranks newer", Bits({0, 1, 3, 6}), two, 6, 16, 0},
        {"only on side 2, whatever its bits", Bits({1, 4, 10, 13, 22}), three, 3, 16, 3},
        {"sides 1 and 3: side 1's not-compared bit is ignored", Bits({0, 2, 18}), three, 16, 3, 16},
        {"every side: the not-compared bit counts", Bits({0, 1, 2, 18}), three, 14, 16, 16},
        {"no side, only-one bit of side 3", Bits({23}), three, 3, 3, 17},
        {"folder on no side, only-one bit of side 3", fs::kFolder | Bits({23}), three, 4, 4, 18},
        {"only-one outranks identical", fs::kFolder | Bits({0, 1, 9, 21}), two, 18, 15, 0},
    };
    for (const auto& c : cases) {
        // 99 is no code in the table, so a slot the decoder left unwritten would show.
        unsigned char codes[3] = {99, 99, 99};
        korta_util::DecodeDirStatus(c.status, c.loaded, codes);
        EXPECT_EQ(codes[0], c.c1) << c.what;
        EXPECT_EQ(codes[1], c.c2) << c.what;
        EXPECT_EQ(codes[2], c.c3) << c.what;
    }
}

TEST(FolderRowResult, IdentityDifferenceAndExistenceTests)
{
    CDirModes modes(nullptr, 0, 0);
    modes.SetSidePath(1, "/a/");
    modes.SetSidePath(2, "/b/");
    EXPECT_EQ(modes.IsIdentical(Bits({0, 1, 9, 10})), 1);
    EXPECT_EQ(modes.IsIdentical(Bits({0, 1, 9, 13})), 0);
    // The same identical status gives 1 with -1 here and 0 with 3 below, so the first argument
    // alone makes the difference.
    EXPECT_EQ(modes.IsNotIdenticalOrName(-1, Bits({0, 1, 9, 10}), false), 1);
    EXPECT_EQ(modes.IsNotIdenticalOrName(3, 0, false), 1);
    EXPECT_EQ(modes.IsNotIdenticalOrName(3, Bits({0, 1, 9, 10}), false), 0);
    EXPECT_EQ(modes.IsNotIdenticalOrName(3, fs::kFolder | Bits({0, 1, 18, 19}), false), 0) << "13 counts as same";
    EXPECT_EQ(modes.IsNotIdenticalOrName(3, Bits({0, 1, 3, 7}), false), 1);
    directory_result_file_data folderRow{};
    // On side 1 and missing on side 2: the flag decides whether that is reported. With bit 1 added
    // further down, nothing is missing and even the flag gives 0.
    folderRow.dwStatus = fs::kFolder | Bits({0});
    EXPECT_EQ(modes.IsNotExist(0, false, &folderRow), 0) << "an absent folder counts as there without the flag";
    EXPECT_EQ(modes.IsNotExist(0, true, &folderRow), 1);
    folderRow.dwStatus = fs::kFolder | Bits({0, 1});
    EXPECT_EQ(modes.IsNotExist(0, true, &folderRow), 0);
}

TEST(FolderRowResult, CellTextsAndReportIndentation)
{
    CDirModes modes(nullptr, 0, 0);
    directory_result_file_data folder{}, file{};
    folder.btAutodetect = 4;
    folder.ptsFileName1 = DupWideText(L"Docs");
    file.ptsFileName1 = DupWideText(L"a.txt");
    vd::folderrow::TypeTextSlot(&file) = L"Text";
    file.btActionLeft = 1;
    // The level sets the indentation, two characters for each step above 1: 2.0 gives two dashes,
    // 3.0 gives four. A filler text replaces the drawn lines and the marker: at 3.0 it stands
    // twice before the name. With the fourth argument false the name comes bare.
    EXPECT_EQ(modes.GetItemText(&folder, 1, 1, true, 2.0, nullptr), "--+Docs");
    EXPECT_EQ(modes.GetItemText(&folder, 1, 1, true, 3.0, nullptr), "----+Docs");
    EXPECT_EQ(modes.GetItemText(&folder, 1, 1, true, 3.0, L"&nbsp;"), "&nbsp;&nbsp;Docs");
    EXPECT_EQ(modes.GetItemText(&file, 1, 1, true, 2.0, nullptr), "  |a.txt");
    EXPECT_EQ(modes.GetItemText(&file, 1, 1, true, 2.0, L"&nbsp;"), "a.txt");
    EXPECT_EQ(modes.GetItemText(&file, 1, 1, false, 2.0, nullptr), "a.txt");
    EXPECT_EQ(modes.GetItemText(&file, 1, 5, false, 1.0, nullptr), "Copy->");
    EXPECT_EQ(modes.GetItemText(&file, 3, 5, false, 1.0, nullptr), "");
    // The type belongs to the row, not to a side: it is given for side 3 too, where the file has
    // no name.
    EXPECT_EQ(modes.GetItemText(&file, 3, 6, false, 1.0, nullptr), "Text");
    EXPECT_EQ(modes.GetItemText(&file, 3, 7, false, 1.0, nullptr), "");
    EXPECT_EQ(modes.GetItemText(&file, 2, 1, false, 1.0, nullptr), "");
    EXPECT_EQ(modes.GetItemText(nullptr, 1, 1, false, 1.0, nullptr), "");
    // The copies made by DupWideText are released with std::free, after the last cell that reads
    // them.
    std::free(folder.ptsFileName1);
    std::free(file.ptsFileName1);
}

// Sizes and dates are made from the row each time they are asked for, by the formats registered: a report and a
// pane read the same text, where the side has one.
TEST(FolderRowResult, SizesAndDatesAreMadeFromTheRowWhenAsked)
{
    CDirModes modes(nullptr, 0, 0);
    directory_result_file_data file{}, folder{};
    file.dwStatus = Bits({0, 1}); // on sides 1 and 2
    file.file1_filesize = 1234;
    // Zero is a real size: bit 1 puts the file on side 2, so the cell reads "0 B" and not an empty
    // text. That side's time is left unset on purpose.
    file.file2_filesize = 0;
    file.file1_modified = wxDateTime(4, wxDateTime::Mar, 2026, 5, 6, 7);
    folder.dwStatus = Bits({0});
    folder.btAutodetect = 4;
    // A size is given so that the empty cell below comes from the row being a folder, not from a
    // missing number.
    folder.file1_filesize = 4096;
    folder.file1_modified = wxDateTime(1, wxDateTime::Jan, 2025);
    EXPECT_EQ(modes.GetItemText(&file, 1, 2, false, 1.0, nullptr), "") << "nothing before formats are registered";

    vd::FolderSideTextFormats formats;
    formats.size = [](std::uint64_t bytes) { return wxString::Format("%llu B", static_cast<unsigned long long>(bytes)); };
    formats.time = [](const wxDateTime& t, bool) { return t.Format("%Y-%m-%d %H:%M:%S"); };
    vd::SetFolderSideTextFormats(formats);
    struct Case {
        const directory_result_file_data* row;
        int side, column;
        const char* text;
    } cases[] = {
        {&file, 1, 2, "1234 B"},
        {&file, 2, 2, "0 B"},
        {&file, 3, 2, ""}, // a side the row is not on
        {&file, 1, 3, "2026-03-04 05:06:07"},
        {&file, 2, 3, ""}, // a time not known
        {&folder, 1, 2, ""}, // a folder shows no size
        {&folder, 1, 3, "2025-01-01 00:00:00"},
        {&folder, 2, 3, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(modes.GetItemText(c.row, c.side, c.column, false, 1.0, nullptr), c.text)
            << "side " << c.side << ", column " << c.column;
    // Changing the size after it was shown would reveal a stored text: the cell must go from "1234
    // B" to "99 B".
    file.file1_filesize = 99;
    EXPECT_EQ(modes.GetItemText(&file, 1, 2, false, 1.0, nullptr), "99 B") << "the row as it is now";
    EXPECT_EQ(file.pExtras, nullptr) << "and nothing kept with it";
    // The formats outlive this test unless taken back; left in place, they would break the opening
    // check for an empty cell if the test ran again in the same process.
    vd::SetFolderSideTextFormats({});
    EXPECT_EQ(modes.GetItemText(&file, 1, 2, false, 1.0, nullptr), "");
}

} // namespace
