// Folder row status: folder bits from counters, pair codes, sync states, shared texts and type texts.
#include "app/FolderStatus.h"

#include "app/FileExtensions.h"
#include "folders/FolderRowSides.h"
#include "support/ConfigHome.h"

using namespace korta_util;
namespace fs = vd::folderstatus;

namespace {

// Checks how a folder comparison row gets its status bits, its pair codes and its texts. Folder
// bits come from a table of counters that one call allocates and a later call reads back; pair
// codes and sync states come from the code each side of the row holds. The text tests fill a row,
// pass it to a CStatusTexts and read the result through vd::folderrow, so the filling has to come
// before the lookup. A text set keeps what it has made for a case, so the tests ask one set
// several times and in a chosen order. The type tests add an extension list and files in the
// fixture's home folder.
std::uint64_t B(int bit) { return std::uint64_t(1) << bit; }

TEST(FolderStatus, FolderBitsFromCounters)
{
    const struct {
        const char* what;
        // The sides present, one bit each: 1 is side 1, 2 is side 2 and 4 is side 3, so 6 means
        // sides 2 and 3 without side 1.
        std::uint64_t own;
        // Indexes into the counter table, each raised by one between the two calls.
        std::vector<int> counted;
        // Bits lie in runs of three, one per side. With own 3 and counter 28 raised, side 2 gets
        // bit 28, while side 1, with nothing counted, falls back to 18. A side missing from own
        // gets no bit, even when the other sides have a verdict.
        std::uint64_t expected;
    } cases[] = {
        {"nothing counted, sides 1 and 2", 3, {}, fs::kFolder | B(18) | B(19)},
        {"content different on side 2", 3, {28}, fs::kFolder | B(18) | B(28)},
        {"absent on side 2", 1, {0}, fs::kFolder | B(12)},
        {"permissions win", 3, {51, 28, 0}, fs::kFolder | B(21) | B(22)},
        {"identical folders", 3, {39}, fs::kFolder | B(9) | B(10)},
        {"same time carries to both", 3, {15}, fs::kFolder | B(12) | B(13)},
        {"three-way, side 3 differs", 7, {2}, fs::kFolder | B(18) | B(19) | B(14)},
        // A side holding a file or folder without a verdict is not identical because the others are.
        {"three-way, a pipe on side 3 beside equal files", 7, {9, 10, 20}, fs::kFolder | B(9) | B(10) | B(20)},
        {"an unread folder on side 1", 3, {39, 40, 48}, fs::kFolder | B(18) | B(10)},
        {"a difference outranks no verdict", 3, {9, 10, 18, 0}, fs::kFolder | B(12) | B(10)},
        {"side 2 and 3 only, permissions", 6, {22}, fs::kFolder | B(22) | B(23)},
        {"side 3 only, permissions", 4, {23}, fs::kFolder | B(23)},
        {"no side present", 0, {3}, fs::kFolder},
    };
    for (const auto& c : cases) {
        int* table = nullptr;
        // A null table makes this call allocate one, which the test then owns. The counters are
        // raised without being set first, so they have to arrive at zero.
        const std::uint64_t first = CreateFolderStatus(&table, c.own, false, false);
        ASSERT_NE(table, nullptr);
        for (int k : c.counted)
            ++table[k];
        EXPECT_EQ(CreateFolderStatus(&table, c.own, false, false), c.expected) << c.what;
        // With nothing counted, the allocating call and the one reading an existing table must
        // agree.
        if (c.counted.empty()) {
            EXPECT_EQ(first, c.expected) << c.what;
        }
        delete[] table;
    }
    // Without a place for the table the result is 0: not even the folder bit is set, though two
    // sides are present.
    EXPECT_EQ(CreateFolderStatus(nullptr, 3, false, false), 0u);
}

TEST(FolderStatus, PairCodesAndSyncStates)
{
    const struct {
        // Side 2 is the common partner of both pairs, and the place of a code matters: 3 and 16
        // give 16 when side 2 holds 16, but 3 when side 2 holds 3. A pair code need not be one of
        // its two inputs: 4 with 12 gives 15.
        unsigned char st1, st2, st3, pair12, pair23;
    } rows[] = {{5, 6, 6, 6, 6}, {3, 16, 16, 16, 16}, {16, 3, 16, 3, 3}, {4, 12, 9, 15, 9}, {11, 1, 1, 11, 1}};
    for (const auto& r : rows) {
        directory_result_file_data row{};
        row.btSt1 = r.st1;
        row.btSt2 = r.st2;
        row.btSt3 = r.st3;
        unsigned char p12 = 0, p23 = 0;
        GetDirStatus2(&row, p12, p23);
        EXPECT_EQ(p12, r.pair12) << int(r.st1) << "/" << int(r.st2);
        EXPECT_EQ(p23, r.pair23) << int(r.st3) << "/" << int(r.st2);
    }
    // Arbitrary marks: a null row must return without writing to its outputs.
    unsigned char untouched = 77, also = 78;
    GetDirStatus2(nullptr, untouched, also);
    EXPECT_EQ(untouched, 77);

    EXPECT_EQ(GetSFState(7, 8), 1);
    EXPECT_EQ(GetSFState(6, 5), 2);
    EXPECT_EQ(GetSFState(20, 20), 3);
    EXPECT_EQ(GetSFState(16, 3), 4);
    EXPECT_EQ(GetSFState(4, 15), 5);
    EXPECT_EQ(GetSFState(9, 9), 6);
    EXPECT_EQ(GetSFState(1, 1), 7);
    // Equal codes do not always mean a state: 20, 9 and 1 on both sides give 3, 6 and 7, but 11
    // and 21 give 0.
    EXPECT_EQ(GetSFState(11, 11), 0);
    EXPECT_EQ(GetSFState(21, 21), 0);
}

TEST(FolderStatus, SharedStatusTexts)
{
    CStatusTexts texts;
    directory_result_file_data row{}, twin{}, threePane{};
    row.dwStatus = twin.dwStatus = threePane.dwStatus = 2;
    row.btSt1 = twin.btSt1 = threePane.btSt1 = 3;
    row.btSt2 = twin.btSt2 = threePane.btSt2 = 16;
    threePane.btSt3 = 3;
    texts.GetStatusOutPutData(&row, false, 1);
    EXPECT_EQ(wxString(vd::folderrow::StatusText(&row, 12)), "First -File-Absent, Second -File-Present");
    EXPECT_EQ(wxString(vd::folderrow::StatusText(&row, 23)), "");
    EXPECT_EQ(wxString(vd::folderrow::StatusText(&row, 13)), "");
    texts.GetStatusOutPutData(&twin, false, 1);
    // Compared without the wxString wrapping used above: the twin has to share the row's text, not
    // merely hold an equal one.
    EXPECT_EQ(vd::folderrow::StatusText(&twin, 12), vd::folderrow::StatusText(&row, 12));
    EXPECT_EQ(vd::folderrow::StatusText(&twin, 23), vd::folderrow::StatusText(&row, 23));

    // The same bits in a three-pane layout get their own texts, not the two-pane ones.
    texts.GetStatusOutPutData(&threePane, true, 2);
    EXPECT_EQ(wxString(vd::folderrow::StatusText(&threePane, 23)), "Second -File-Present, Third - File-Absent");
    // Asked again after the three-pane row, to show that the row filled earlier kept its empty
    // second pair.
    EXPECT_EQ(wxString(vd::folderrow::StatusText(&row, 23)), "");

    // With no status bits and codes 13 and 22 there is no wording to show, yet the text is not
    // empty: the side labels remain.
    directory_result_file_data quiet{};
    quiet.btSt1 = 13;
    quiet.btSt2 = 22;
    texts.GetStatusOutPutData(&quiet, false, 1);
    EXPECT_EQ(wxString(vd::folderrow::StatusText(&quiet, 12)), "First -, Second -");
}

TEST(FolderStatus, StatusTextsAskedInTurnKeepToTheirOwnCase)
{
    // Cases that differ in one part of the key each, asked in turn and again: each keeps the texts it had, and a
    // case asked right after another never takes that one's.
    struct Case {
        std::uint64_t status;
        unsigned char st1, st2, st3;
        bool threePane;
        const char* pair12;
    };
    // The second and third cases differ in status alone, the last two in the third code and the
    // layout, so equal wording for sides 1 and 2 does not make them one case.
    const Case cases[] = {{2, 3, 16, 0, false, "First -File-Absent, Second -File-Present"},
                          {2, 16, 3, 0, false, "First -File-Present, Second -File-Absent"},
                          {1, 16, 3, 0, false, "First -File-Present, Second -File-Absent"},
                          {2, 1, 1, 0, false, "First -File-Identical, Second -File-Identical"},
                          {2, 1, 1, 3, true, "First -File-Identical, Second -File-Identical"}};
    // A row of the case's codes, its texts asked of `set`.
    auto ask = [](CStatusTexts& set, const Case& c, directory_result_file_data& row) {
        row.dwStatus = c.status;
        row.btSt1 = c.st1;
        row.btSt2 = c.st2;
        row.btSt3 = c.st3;
        set.GetStatusOutPutData(&row, c.threePane, c.threePane ? 2 : 1);
    };
    CStatusTexts texts, other;
    std::vector<std::uint32_t> first;
    // The first round records each case's nStatusTexts and the second compares against it. The
    // first case is then asked right after the three-pane one, so a leftover from the previous
    // request would show.
    for (int round = 0; round < 2; ++round)
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            SCOPED_TRACE(i);
            const Case& c = cases[i];
            directory_result_file_data row{};
            ask(texts, c, row);
            EXPECT_EQ(wxString(vd::folderrow::StatusText(&row, 12)), c.pair12);
            EXPECT_EQ(wxString(vd::folderrow::StatusText(&row, 23)).empty(), !c.threePane);
            if (round == 0) {
                first.push_back(row.nStatusTexts);
                continue;
            }
            EXPECT_EQ(row.nStatusTexts, first[i]) << "the texts made first for the case";
            // Another set of texts, asked the same in between, answers with its own.
            directory_result_file_data twin{};
            // Reached in the second round only, so the other set meets each case for the first
            // time here.
            ask(other, c, twin);
            EXPECT_EQ(wxString(vd::folderrow::StatusText(&twin, 12)), c.pair12);
        }
    // A row that asks for its texts made afresh gets them; the case's later rows keep the first ones.
    directory_result_file_data fresh{};
    // Set before the request; ask writes only the status and the side codes, so the flag survives
    // into the call.
    fresh.btAuxFlags = vd::folderstatus::kNoCachedTexts;
    ask(texts, cases[0], fresh);
    EXPECT_EQ(wxString(vd::folderrow::StatusText(&fresh, 12)), cases[0].pair12);
    directory_result_file_data later{};
    ask(texts, cases[0], later);
    EXPECT_EQ(later.nStatusTexts, first[0]);
}

class TypeTexts : public vdtest::ConfigHome {};

TEST_F(TypeTexts, DetectedKindsShareTheirText)
{
    CFileExtensions extensions(wxString::FromUTF8((home_.path() / "VDExts32.exf").string()));
    const std::string folder = home_.path().string() + "/";
    home_.write("notes.txt", "x\n");
    // The row borrows this buffer, so it must outlive the lookups. The path has to fit in fewer
    // than 512 wide characters to leave room for the terminator, and it ends in a slash because
    // names are appended directly.
    wchar_t dir[512];
    std::mbstowcs(dir, folder.c_str(), 512);
    CStatusTexts texts;

    directory_result_file_data file{}, other{}, sub{};
    file.dwStatus = other.dwStatus = 1;
    vd::folderrow::DirSlot(&file, 1) = vd::folderrow::DirSlot(&other, 1) = dir;
    file.ptsFileName1 = const_cast<wchar_t*>(L"notes.txt");
    // This file is never written to disk, so its kind has to come from its name.
    other.ptsFileName1 = const_cast<wchar_t*>(L"more.txt");
    texts.GetTypeOutPutData(&file, extensions, 0);
    texts.GetTypeOutPutData(&other, extensions, 0);
    EXPECT_EQ(file.btAutodetect, 1);
    EXPECT_EQ(wxString(vd::folderrow::TypeText(&file)), "Text");
    EXPECT_EQ(vd::folderrow::TypeText(&file), vd::folderrow::TypeText(&other));
    EXPECT_FALSE(file.dwStatus & fs::kFolder);

    sub.dwStatus = 1;
    // The kind is set beforehand and no name is given: the call must keep 4 and derive the folder
    // bit and the text from it.
    sub.btAutodetect = 4;
    vd::folderrow::DirSlot(&sub, 1) = dir;
    texts.GetTypeOutPutData(&sub, extensions, 0);
    EXPECT_EQ(sub.btAutodetect, 4);
    EXPECT_TRUE(sub.dwStatus & fs::kFolder);
    EXPECT_EQ(wxString(vd::folderrow::TypeText(&sub)), "Directory");
}

// A listed file's kind comes from the list by its name's extension, as the detection from its whole path gives
// it: the last dot's, none for a name that only starts with a dot, in any case.
TEST_F(TypeTexts, AListedFileTakesTheKindTheDetectionGives)
{
    CFileExtensions extensions(wxString::FromUTF8((home_.path() / "VDExts32.exf").string()));
    stFilesExtensions binary;
    binary.wAutodetect = 2;
    // The second pattern is a trap: a name that only starts with a dot, or has the pattern's
    // letters before its last dot, must not match it.
    for (const char* pattern : {"*.gz", "*.bashrc"}) {
        binary.sExt = pattern;
        extensions.AddExtension(binary, 0);
    }
    const std::string folder = home_.path().string() + "/";
    wchar_t dir[512];
    std::mbstowcs(dir, folder.c_str(), 512);
    CStatusTexts texts;
    const struct {
        const wchar_t* name;
        int listedKind; // -1: not listed, the detection decides
    } cases[] = {{L"a.tar.gz", 2}, {L"UPPER.GZ", 2}, {L".bashrc", -1}, {L"plain", -1}, {L"x.bashrc.txt", -1}};
    for (const auto& c : cases) {
        // The content is the same in each file, and the one without an extension must not come out
        // as 2, so a 2 points to the list.
        home_.write(wxString(c.name).utf8_string(), "x\n");
        unsigned char reference = 0;
        extensions.DetectFileType(0, nullptr, wxString(dir) + c.name, reference, 0, 0, 1, nullptr, 0);
        directory_result_file_data row{};
        row.dwStatus = 1;
        vd::folderrow::DirSlot(&row, 1) = dir;
        row.ptsFileName1 = const_cast<wchar_t*>(c.name);
        texts.GetTypeOutPutData(&row, extensions, 0);
        EXPECT_EQ(row.btAutodetect, reference) << wxString(c.name);
        // Agreement with the detection alone would also hold if both were wrong, so the kind
        // itself is checked too.
        if (c.listedKind >= 0)
            EXPECT_EQ(row.btAutodetect, c.listedKind) << wxString(c.name);
        else
            EXPECT_NE(row.btAutodetect, 2) << wxString(c.name) << " is not of a listed extension";
    }
}

} // namespace
