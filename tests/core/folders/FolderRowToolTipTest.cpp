// The tip over a folder row's picture: each pane names the state of its own pair of sides.
#include <gtest/gtest.h>

#include "folders/FolderRowSides.h"
#include "folders/FolderRowToolTip.h"

TEST(FolderRowToolTip, EachPaneTellsItsPairsState)
{
    directory_result_file_data twoWay{}, threeWay{}, unshown{};
    // A two-way row's set has no text for the second pair, as the compare makes it.
    vd::folderrow::SetStatusTexts(&twoWay, L"Different", L"");
    vd::folderrow::SetStatusTexts(&threeWay, L"Newer", L"Older");
    struct Case {
        const directory_result_file_data* row;
        int pane;
        std::wstring tip;
    };
    const Case cases[] = {
        {&twoWay, 1, L"Different"},
        {&twoWay, 2, L"Different"},
        {&threeWay, 1, L"Newer"},
        {&threeWay, 2, L"Newer Older"}, // the middle pane stands between both pairs
        {&threeWay, 3, L"Older"},
        {&unshown, 2, L""}, // its texts are made when the row is first shown
        {nullptr, 1, L""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vd::folderrow::ToolTipText(c.row, c.pane), c.tip) << c.pane;
}
