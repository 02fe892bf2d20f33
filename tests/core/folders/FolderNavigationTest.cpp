// Stepping from difference to difference over the shown rows of a folder result: the first step starts at the
// clicked row, later steps from the last one; the ends turn the commands off and say what to highlight.
#include <gtest/gtest.h>

#include "folders/DirModes.h"

namespace {

// Rows 1, 3 and 4 are differences.
const std::vector<bool> kRowIsDifference = {false, true, false, true, true, false};

struct Step {
    bool next;
    int result;
    int highlight;
    bool nextOn, prevOn;
};

void Walk(int clicked, std::initializer_list<Step> steps)
{
    CDirModes modes(nullptr, 0, 0);
    modes.m_bFirstNavigation = true;
    // As a fill that met a difference leaves them.
    modes.m_bIsNextNavigationEnable = modes.m_bIsPreNavigationEnable = true;
    int n = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "clicked " << clicked << ", step " << n++);
        int highlight = -2;
        const int result =
            s.next ? modes.GetNextTreeListItem(kRowIsDifference, clicked, &highlight) : modes.GetPreTreeListItem(kRowIsDifference, clicked, &highlight);
        EXPECT_EQ(result, s.result);
        if (result == 0) {
            EXPECT_EQ(highlight, s.highlight);
        }
        EXPECT_EQ(modes.m_bIsNextNavigationEnable, s.nextOn);
        EXPECT_EQ(modes.m_bIsPreNavigationEnable, s.prevOn);
    }
}

TEST(FolderNavigation, NextStepsFromTheClickedRowToTheEnd)
{
    // From the top: 1, 3, 4, then off with the last row highlighted.
    Walk(0, {{true, 0, 1, true, true}, {true, 0, 3, true, true}, {true, 0, 4, true, true}, {true, 0, 5, false, true}});
    // From a row past the last difference: nothing more to find.
    Walk(4, {{true, 0, 5, false, true}});
    // The clicked row is the last one, or not shown: no step.
    Walk(5, {{true, -1, 0, true, true}});
    Walk(-1, {{true, -1, 0, true, true}});
}

TEST(FolderNavigation, PreviousStepsBackAndStopsAtTheTop)
{
    Walk(5, {{false, 0, 4, true, true}, {false, 0, 3, true, true}, {false, 0, 1, true, true},
             {false, 0, 0, true, false}, {false, 0, -1, true, false}});
    // The first row clicked: nothing before it.
    Walk(0, {{false, -1, 0, true, true}});
    // Not shown: from the last row back.
    Walk(-1, {{false, 0, 4, true, true}});
    // Back and forth keeps the place.
    Walk(2, {{false, 0, 1, true, true}, {true, 0, 3, true, true}, {false, 0, 1, true, true}});
}

} // namespace
