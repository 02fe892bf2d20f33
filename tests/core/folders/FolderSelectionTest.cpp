// The selected rows of a folder session: kept in display order whatever order they come in, each once, with
// the focus on the one taken last; trimming to a range forgets a last row that fell out.
#include "folders/FolderSelection.h"

#include <gtest/gtest.h>

#include "folders/FolderRecords.h"

namespace {

std::vector<int> Numbers(const vdFolderSelection& s)
{
    std::vector<int> out;
    for (const stTreeSelectedItems& node : s.Items())
        out.push_back(node.nItemNum);
    return out;
}

TEST(FolderSelection, RowsKeepDisplayOrderAndAreListedOnce)
{
    directory_result_file_data rows[8];
    for (int i = 0; i < 8; ++i)
        rows[i].nItemNum = i;
    vdFolderSelection s;
    EXPECT_EQ(s.AddItemToSelectedList(nullptr, true), nullptr);
    for (int n : {7, 3, 5})
        ASSERT_NE(s.AddItemToSelectedList(&rows[n], false), nullptr);
    EXPECT_EQ(Numbers(s), (std::vector<int>{3, 5, 7}));
    EXPECT_EQ(s.Items()[0].btState, 0x02);
    EXPECT_EQ(s.AddItemToSelectedList(&rows[5], true), nullptr) << "a listed row is not added again";
    EXPECT_EQ(Numbers(s), (std::vector<int>{3, 5, 7}));
    EXPECT_EQ(s.Items()[1].btState, 0x06) << "but it takes the focus";

    s.SetLast(&rows[7]);
    EXPECT_EQ(s.GetLastSelectedItem(), &rows[7]);
    s.RemoveSelectedItems(6, 2);
    EXPECT_EQ(Numbers(s), (std::vector<int>{3, 5}));
    EXPECT_EQ(s.GetLastSelectedItem(), nullptr) << "the last row fell out of the range";
    s.SetLast(&rows[3]);
    s.RemoveSelectedItem(5);
    EXPECT_EQ(s.GetLastSelectedItem(), &rows[3]);
    s.RemoveSelectedItem(3);
    EXPECT_TRUE(s.Empty());
    EXPECT_EQ(s.GetLastSelectedItem(), nullptr);
}

} // namespace
