// Sorting a folder result by a column of a pane: files before folders in each folder, the key per column and
// side, both directions, and every folder below sorted too.
#include "folders/FolderRowSort.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FolderTrees.h"

namespace {

// Compares two small trees on disk, then sorts the finished result by pane, column and direction
// and reads the order back as a list of names. A folder keeps its files and its subfolders in two
// linked lists; names are gathered files first, taken from the pane's side or, where that has
// none, from the other. Sorting changes the tree in place, so each table case first puts it back
// to ascending names.
std::vector<std::string> Names(const directory_result_file_data* folder, int side)
{
    std::vector<std::string> names;
    for (const directory_result_file_data* list : {folder->pFirstFile, folder->pFirstFolder})
        for (const directory_result_file_data* r = list; r; r = r->pNextItem) {
            const wchar_t* n = side == 1 ? r->ptsFileName1 : r->ptsFileName2;
            if (!n)
                n = side == 1 ? r->ptsFileName2 : r->ptsFileName1;
            names.push_back(wxString(n).ToStdString());
        }
    return names;
}

// Looks among the direct subfolders, by their side 1 name, and gives null when none matches, so
// the caller checks before use.
const directory_result_file_data* Child(const directory_result_file_data* folder, const std::string& name)
{
    for (const directory_result_file_data* r = folder->pFirstFolder; r; r = r->pNextItem)
        if (r->ptsFileName1 && wxString(r->ptsFileName1) == name)
            return r;
    return nullptr;
}

class FolderRowSort : public testing::Test {
protected:
    void SetUp() override
    {
        // Sizes differ by side, so that the pane chooses the key.
        vdtest::WriteTree(dir_ / "a", {{"b.txt", "1234"}, {"A.txt", "1"}, {"c.txt", "12"}, {"zdir/y", "1"},
                                       {"zdir/x", "123"}, {"adir/q", "1"}});
        vdtest::WriteTree(dir_ / "b", {{"b.txt", "1"}, {"A.txt", "123456"}, {"c.txt", "123"}, {"zdir/y", "1"},
                                       {"zdir/x", "123"}, {"adir/q", "1"}});
        // The rows inside zdir are needed to show that a sort reaches the folders below.
        session_.View().SetRecursy(1);
        builder_ = std::make_unique<CDirResultNew>(&session_);
        session_.SetFileNameSet(1, true);
        session_.SetFileNameSet(2, true);
        bool started = false;
        builder_->GetDirResult({.paths = {(dir_ / "a").string() + "/", (dir_ / "b").string() + "/"}}, started);
        ASSERT_TRUE(started);
        // The root is taken once the compare has ended: a tree still being filled would have no
        // settled order to check.
        builder_->WaitForCompare();
        root_ = builder_->GetRootItem();
        ASSERT_NE(root_, nullptr);
    }
    vdtest::TempDir dir_;
    vdFolderSession session_{1};
    // Holds a pointer to session_, so it is declared after it and thus destroyed before it.
    std::unique_ptr<CDirResultNew> builder_;
    directory_result_file_data* root_ = nullptr;
};

TEST_F(FolderRowSort, ColumnsSidesAndDirections)
{
    using Names_ = std::vector<std::string>;
    const struct {
        int pane;
        unsigned column;
        int direction;
        Names_ expected;
    } cases[] = {
        {1, 1, 1, {"A.txt", "b.txt", "c.txt", "adir", "zdir"}},
        {1, 1, -1, {"c.txt", "b.txt", "A.txt", "zdir", "adir"}},
        {1, 2, 1, {"A.txt", "c.txt", "b.txt", "adir", "zdir"}},
        {2, 2, 1, {"b.txt", "c.txt", "A.txt", "adir", "zdir"}},
        {2, 2, -1, {"A.txt", "c.txt", "b.txt", "zdir", "adir"}}, // a folder's size sums its rows
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "pane " << c.pane << " column " << c.column << " direction " << c.direction);
        // From the same start each time.
        ASSERT_TRUE(vd::SortFolderRows(root_, 1, 1, 1));
        ASSERT_TRUE(vd::SortFolderRows(root_, c.pane, c.column, c.direction));
        EXPECT_EQ(Names(root_, c.pane), c.expected);
    }
    // Descending names must put y before x inside zdir, the reverse of the ascending start used
    // above.
    ASSERT_TRUE(vd::SortFolderRows(root_, 1, 1, -1));
    const directory_result_file_data* z = Child(root_, "zdir");
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(Names(z, 1), (Names_{"y", "x"})) << "the folders below are sorted as well";
    EXPECT_FALSE(vd::SortFolderRows(nullptr, 1, 1, 1));
}

// Swapping the two rows flips the sign, but changing the direction does not: it has no say between
// a file and a folder.
TEST_F(FolderRowSort, FoldersSortAfterFilesWhateverTheDirection)
{
    const directory_result_file_data* file = root_->pFirstFile;
    const directory_result_file_data* folder = root_->pFirstFolder;
    ASSERT_TRUE(file && folder);
    for (int direction : {1, -1}) {
        EXPECT_EQ(vd::CompareFolderRows(1, 1, direction, folder, file), 1);
        EXPECT_EQ(vd::CompareFolderRows(1, 1, direction, file, folder), -1);
    }
    // Two files with different names still compare as equal when the column has no key.
    EXPECT_EQ(vd::CompareFolderRows(1, 4, 1, file, file->pNextItem), 0) << "no key for the checksum column";
    // A null row goes last, even when descending.
    EXPECT_EQ(vd::CompareFolderRows(1, 1, -1, file, nullptr), -1);
}

} // namespace
