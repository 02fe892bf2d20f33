// Saves of a table side that cannot be completed (a full disk, a folder nothing may be written into): the old
// file stays whole and the session keeps its merges, their undo and the error for the user.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/ReadOnlyFolder.h"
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
