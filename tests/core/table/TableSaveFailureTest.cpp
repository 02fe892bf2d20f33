// Saves of a table side that cannot be completed (a full disk, a folder nothing may be written into): the old
// file stays whole and the session keeps its merges, their undo and the error for the user.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "archives/ArchivePanes.h"
#include "foundation/paths/ArchiveKind.h"
#include "support/FileSizeLimit.h"
#include "support/ReadOnlyFolder.h"
#include "support/RecordingPrompt.h"
#include "support/SmallDisk.h"
#include "support/TempDir.h"
#include "table/TableMode.h"

namespace {

using vdtest::readBytes;

// A table of `rows` rows of about 50 bytes each.
std::string Rows(int rows, char fill)
{
    std::string text = "id,text\n";
    for (int i = 1; i <= rows; ++i)
        text += std::to_string(i) + "," + std::string(46, fill) + "\n";
    return text;
}

TEST(TableSaveFailure, ASaveThatFitsOnlyBesideTheOldFileWritesItWholeOrNotAtAll)
{
    // Three pages of disk: the old file takes one, the new one needs two. Writing the new text over the old in
    // place needs room for both halves at once and runs out in the middle.
    vdtest::SmallDisk disk(3 * 4096);
    if (!disk.Mounted())
        GTEST_SKIP() << "a file system of its own needs root";
    vdtest::TempDir dir;
    const std::string old = Rows(55, 'o');
    const std::string bigger = Rows(95, 'n');
    ASSERT_LT(old.size(), 4096u);
    ASSERT_GT(bigger.size(), 4096u);
    const std::filesystem::path target = disk.path() / "t.csv";
    std::ofstream(target, std::ios::binary) << old;

    CTableMode tm(nullptr);
    ASSERT_EQ(tm.LoadTable(1, dir.write("new.csv", bigger).wstring()), 0);
    std::wstring why;
    const bool saved = tm.SaveTable(1, target.wstring(), &why);
    const std::string onDisk = readBytes(target);
    if (saved)
        EXPECT_EQ(onDisk, bigger) << "reported saved, but the file is not the table";
    else
        EXPECT_EQ(onDisk, old) << "a failed save damaged the file: " << wxString(why);
}

} // namespace

namespace {

// A pair compared with a merge and an edit in side 2, ready to be saved.
struct MergedPair {
    explicit MergedPair(const std::filesystem::path& right)
    {
        left = dir.write("left.csv", "id,v\n1,a\n2,b\n").wstring();
        EXPECT_EQ(tm.LoadTable(1, left), 0);
        EXPECT_EQ(tm.LoadTable(2, right.wstring()), 0);
        EXPECT_TRUE(tm.Compare());
        EXPECT_TRUE(tm.MergeCellsInto(2, {CELLCOORD{1, 3, true}}));
        EXPECT_TRUE(tm.EditCell(2, 2, 1, "edited"));
    }
    vdtest::TempDir dir;
    std::wstring left;
    CTableMode tm{nullptr};
};

TEST(TableSaveFailure, AFailedSaveKeepsTheChangesTheirUndoAndTheFile)
{
    struct Case {
        const char* name;
        std::string expectedError;
    };
    const Case cases[] = {
        {"full disk", "FromUTF8_Convertor \nCannot write to destination file !"},
        {"read-only folder",
         "Cannot save file! It may be locked by another application. Please close file and try again."},
    };
    for (const Case& c : cases) {
        const bool fullDisk = std::string(c.name) == "full disk";
        vdtest::SmallDisk disk(4096);
        vdtest::TempDir folder;
        // Without root no file system of its own: a cap on the size of written files fails the write alike.
        const bool ownDisk = fullDisk && disk.Mounted();
        const std::filesystem::path right = (ownDisk ? disk.path() : folder.path()) / "right.csv";
        const std::string original = "id,v\n1,a\n2,x\n";
        std::ofstream(right, std::ios::binary) << original;
        MergedPair pair(right);
        std::optional<vdtest::FileSizeLimit> cap;
        if (ownDisk) // the rest of the disk taken
            std::ofstream(disk.path() / "filler", std::ios::binary) << std::string(4096, 'f');
        else if (fullDisk)
            cap.emplace(8);
        else
            ASSERT_TRUE(vdtest::ReadOnly(folder.path(), true)) << c.name;

        vdtest::RecordingPrompt prompt(wxID_YES);
        EXPECT_FALSE(pair.tm.TryToSaveTables(false)) << c.name << ": a failed save must stop the close";
        cap.reset();
        if (!fullDisk)
            vdtest::ReadOnly(folder.path(), false);
        ASSERT_EQ(prompt.messages.size(), 2u) << c.name;
        EXPECT_EQ(prompt.messages[1], wxString(c.expectedError).ToStdWstring()) << c.name;
        EXPECT_EQ(readBytes(right), original) << c.name << ": the file on disk changed";
        EXPECT_EQ(pair.tm.m_nLR_Undo, 1) << c.name << ": the merge count went";
        EXPECT_EQ(pair.tm.GetUndoFrames(), 2) << c.name << ": the edit went";
        EXPECT_EQ(pair.tm.GetFileName(2), right.wstring()) << c.name;
        std::string cell;
        ASSERT_TRUE(pair.tm.m_TableWrapper.GetTableData(1)->GetCellTextA(2, 1, cell));
        EXPECT_EQ(cell, "edited") << c.name << ": the table lost the edit";
        EXPECT_TRUE(pair.tm.UndoMerge()) << c.name << ": the edit's undo went";
        EXPECT_TRUE(pair.tm.UndoMerge()) << c.name << ": the merge's undo went";
    }
}

// A CSV member taken out of a zip whose folder session has closed: nothing would pack a save back. Yes at the
// close tells why and offers another name; declined, or with no name chosen, the session stays with its edit and
// nothing goes into the copy's folder; a name chosen takes the edit.
TEST(TableSaveFailure, AMemberOfAnArchiveWhoseSessionClosedIsSavedOnlyUnderAnotherName)
{
    const struct {
        const char* name;
        int elsewhere;     // the answer to "Save it under another name?"
        bool dialog;       // a save dialog exists (windows)
        bool chosen;       // it gives a name
        bool goOn;         // TryToSaveTables
    } cases[] = {
        {"another name declined", wxID_NO, true, false, false},
        {"no dialog without windows", wxID_YES, false, false, false},
        {"the dialog cancelled", wxID_YES, true, false, false},
        {"another name chosen", wxID_YES, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        vdtest::TempDir folder;
        folder.write("src/right.csv", "id,v\n1,a\n2,x\n");
        const std::filesystem::path zip = folder.path() / "m.zip";
        ASSERT_EQ(std::system(("cd '" + (folder.path() / "src").string() + "' && zip -q '" + zip.string() +
                               "' right.csv")
                                  .c_str()),
                  0);
        const std::string packed = readBytes(zip);
        auto panes = std::make_unique<vdArchivePanes>();
        panes->SetPane(2, korta_util::VD_ARCHIVE_ZIP, wxString(zip.string()));
        wxString copy;
        ASSERT_EQ(panes->PrepareForChangingArchive(2, "right.csv", copy, wxString(zip.string()), 0, nullptr), 1);
        MergedPair pair(copy.ToStdString());
        panes.reset(); // the folder session closes

        const std::wstring kept = (folder.path() / "kept.csv").wstring();
        int dialogs = 0;
        std::wstring offered;
        if (c.dialog)
            pair.tm.m_chooseSaveNameHook = [&](int, std::wstring& name) {
                ++dialogs;
                offered = name;
                if (c.chosen)
                    name = kept;
                return c.chosen;
            };
        vdtest::RecordingPrompt prompt({wxID_YES, c.elsewhere}, wxID_CANCEL);
        EXPECT_EQ(pair.tm.TryToSaveTables(false), c.goOn);
        ASSERT_EQ(prompt.messages.size(), 2u) << "the question, then why the copy is no place to save";
        EXPECT_EQ(prompt.messages[1].rfind(copy.ToStdWstring(), 0), 0u) << "the refusal names the file";
        EXPECT_NE(prompt.messages[1].find(L"cannot reach the archive"), std::wstring::npos);
        EXPECT_NE(prompt.messages[1].find(L"Save it under another name?"), std::wstring::npos);
        EXPECT_EQ(dialogs, c.dialog && c.elsewhere == wxID_YES ? 1 : 0);
        if (dialogs) {
            EXPECT_EQ(offered, copy.ToStdWstring());
        }
        EXPECT_FALSE(std::filesystem::exists(copy.ToStdString())) << "a save went into a folder nothing packs";
        EXPECT_EQ(readBytes(zip), packed);
        if (c.chosen) {
            EXPECT_EQ(readBytes(kept), "id,v\n1,edited\n2,b\n") << "the merge and the edit";
            EXPECT_EQ(pair.tm.GetFileName(2), kept);
            continue;
        }
        EXPECT_FALSE(std::filesystem::exists(kept));
        std::string cell;
        ASSERT_TRUE(pair.tm.m_TableWrapper.GetTableData(1)->GetCellTextA(2, 1, cell));
        EXPECT_EQ(cell, "edited") << "the table lost the edit";
    }
}

} // namespace
