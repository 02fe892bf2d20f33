// A folder pane's status picture for a row's codes: the pane keeps the last pictures it was answered, and must
// answer as the shared picture lists do for every code, root and hidden mark, in any order they are asked.
#include <gtest/gtest.h>

#include "FolderPaneFrame.h"
#include "folders/ui/VDTreeCtrlEx.h"
#include "foundation/compare/CompareMode.h"
#include "widgets/ui/StatusToIndex.h"

namespace {

TEST(FolderStatusImage, EachPaneAnswersAsItsPictureList)
{
    wxFrame* frame = FolderPaneFrame("status pictures");
    // In a three-way session the middle pane shows both neighbours' codes in one picture of its own list.
    auto* left = new CVDTreeCtrlEx(0, frame, nullptr, VD_MODE_FOLDER_3WAY, 7201, 1);
    auto* middle = new CVDTreeCtrlEx(0, frame, nullptr, VD_MODE_FOLDER_3WAY, 7202, 2);
    const struct {
        int first, second;
        bool root, hidden;
    } kAsked[] = {
        {1, -1, false, false}, {1, -1, false, false}, {1, -1, false, true}, {1, -1, false, false},
        {1, -1, true, false},  {2, -1, false, false}, {1, -1, false, true}, {5, 11, false, false},
        {5, 6, false, false},  {5, 11, false, false}, {11, 5, false, false}, {0, -1, false, false},
        {0, -1, false, false}, {2, -1, false, false}, {1, -1, false, false},
    };
    for (const auto& a : kAsked) {
        SCOPED_TRACE(testing::Message() << a.first << "/" << a.second << " root " << a.root << " hidden " << a.hidden);
        EXPECT_EQ(left->StatusImage(a.first, -1, a.root, a.hidden),
                  FolderStatusPictures(false).GetStatusIndex(a.first, -1, a.root, a.hidden, false));
        EXPECT_EQ(middle->StatusImage(a.first, a.second, a.root, a.hidden),
                  FolderStatusPictures(true).GetStatusIndex(a.first, a.second, a.root, a.hidden, false));
    }
    ASSERT_GE(left->StatusImage(1, -1, false, false), 0) << "the lists make pictures at all";
    EXPECT_NE(left->StatusImage(1, -1, false, false), left->StatusImage(1, -1, false, true));
    EXPECT_NE(middle->StatusImage(5, 11, false, false), middle->StatusImage(11, 5, false, false));
    frame->Destroy();
}

} // namespace
