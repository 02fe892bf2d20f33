// The view modes of a session frame: the orientation and show filter each kind of session keeps, switching a
// text session's orientation (with one pane enlarged), and turning its relation lines on and off.
#include <gtest/gtest.h>

#include "SessionFrameFixture.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/services/UiScale.h"
#include "sessionframe/ui/TextCompareFrm.h"

namespace {

// Checks view settings at two depths. Frames without any input, one for each mode, are enough to
// see which flag and filter a setter touches; compared text sessions show what a command does to
// panes, rows and the relation strip. Those tests issue a command, pump events or wait for a
// result, and only then measure, as the widgets may not have settled when the call returns. The
// state they read lies in the session's details, the text view's pane flags and the stored
// configuration.
class ViewModes : public SessionFrame {
protected:
    vdMDIChildFrame* Empty(int mode)
    {
        int index = 0;
        return new vdMDIChildFrame(0, book_, "empty", index, mode, 0, -1, false, false);
    }
};

TEST_F(ViewModes, EachKindOfSessionKeepsItsOwnOrientationAndShowFilter)
{
    struct Case {
        const char* name;
        int mode;
        bool vdSessionDetails::*flag; // the orientation flag it keeps; null: always side by side
        int (*filter)(const vdSessionDetails&);
    };
    // Without captures these lambdas convert to the plain function pointer in Case. Modes share
    // readers but not always flags: text and three-way read the same filter yet keep separate
    // orientation flags.
    auto text = [](const vdSessionDetails& d) { return d.GetTextShowMode(); };
    auto table = [](const vdSessionDetails& d) { return d.GetTableShowMode(-1); };
    auto binary = [](const vdSessionDetails& d) { return d.GetBinShowMode(); };
    auto folder = [](const vdSessionDetails& d) { return d.GetFilterDirHide(-1); };
    const Case cases[] = {
        {"text", VD_MODE_TEXT, &vdSessionDetails::m_bVertical, text},
        {"three-way", VD_MODE_TEXT_3WAY, &vdSessionDetails::m_bVertical3Mode, text},
        {"table", VD_MODE_TABLE, &vdSessionDetails::m_bVertical, table},
        {"binary", VD_MODE_BINARY_FAST, &vdSessionDetails::m_bBinVertical, binary},
        {"smart binary", VD_MODE_BINARY_SMART, &vdSessionDetails::m_bBinVertical, binary},
        {"folder", VD_MODE_FOLDER, nullptr, folder},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vdMDIChildFrame* f = Empty(c.mode);
        vdSessionDetails& d = *f->GetSessionDetails();
        // All three flags start true, so the one that SetVerticalMode(false) clears stands out.
        // For a folder c.flag is null, hence all three must still be true and the frame still
        // reports vertical.
        d.m_bVertical = d.m_bVertical3Mode = d.m_bBinVertical = true;
        f->SetVerticalMode(false);
        EXPECT_EQ(f->GetVerticalMode(), c.flag == nullptr);
        // Only the mode's own flag changed.
        for (bool vdSessionDetails::*flag :
             {&vdSessionDetails::m_bVertical, &vdSessionDetails::m_bVertical3Mode, &vdSessionDetails::m_bBinVertical})
            EXPECT_EQ(d.*flag, flag != c.flag);

        // Both arguments are 2 because a table session takes its filter from the second and the
        // other modes from the first, which lets one expectation serve each case.
        f->SetShowMode(2, 2);
        EXPECT_EQ(c.filter(d), 2);
        EXPECT_EQ(f->GetShowMode(), 2);
        // A negative table filter leaves a table session's filter alone.
        f->SetShowMode(1, -1);
        // The table frame still reports the 2 set above; the others follow the first argument to
        // 1.
        EXPECT_EQ(f->GetShowMode(), c.mode == VD_MODE_TABLE ? 2 : 1);
    }
}

TEST_F(ViewModes, SwitchingTheOrientationLaysTheTextPanesOutAnew)
{
    vdMDIChildFrame* f = Compared(VD_MODE_TEXT, {"a\nb\n", "a\nB\n"});
    // The two pane frames are fetched once and measured after each switch, so the test relies on a
    // new layout moving them rather than creating them again.
    vdxTextCompareFrm* one = f->TextView().m_pTxtCompareFrm1;
    vdxTextCompareFrm* two = f->TextView().m_pTxtCompareFrm2;
    // Starting side by side makes the horizontal switch below a real change.
    ASSERT_TRUE(f->GetVerticalMode());

    f->ViewHorizontal(false, 0, false);
    Pump(std::chrono::milliseconds(100));
    EXPECT_FALSE(f->GetSessionDetails()->m_bVertical);
    EXPECT_GT(two->GetPosition().y, one->GetRect().GetBottom()) << "pane 2 lies under pane 1";

    f->ViewVertical(false, 0, false);
    Pump(std::chrono::milliseconds(100));
    EXPECT_TRUE(f->GetSessionDetails()->m_bVertical);
    EXPECT_GT(two->GetPosition().x, one->GetRect().GetRight()) << "pane 2 stands beside pane 1";

    // Pane 2 enlarged: its flag stays, the others are cleared.
    f->TextView().m_bPane1 = 1;
    // Both flags are raised beforehand, so the call has to clear one and keep the other; starting
    // from zero would not show the clearing.
    f->TextView().m_bPane2 = 1;
    f->ViewVertical(true, 2, false);
    Pump(std::chrono::milliseconds(100));
    EXPECT_EQ(f->TextView().m_bPane1, 0);
    EXPECT_EQ(f->TextView().m_bPane2, 1);
    // More than three times the other pane's width means pane 2 takes over three quarters of what
    // the two share.
    EXPECT_GT(two->GetSize().x, 3 * one->GetSize().x);
    Screenshot("pane-2-enlarged-side-by-side");

    // A two-way session has no pane 3 to enlarge: every flag goes and the panes share alike.
    f->TextView().m_bPane3 = 1;
    // Pane 2's flag is still 1 from the step before, so a sum of zero shows that it is cleared
    // along with pane 3's.
    f->ViewVertical(true, 3, false);
    Pump(std::chrono::milliseconds(100));
    EXPECT_EQ(f->TextView().m_bPane1 + f->TextView().m_bPane2 + f->TextView().m_bPane3, 0);
    // The tolerance of two pixels allows for a width that does not divide evenly.
    EXPECT_NEAR(one->GetSize().x, two->GetSize().x, 2);
}

// Under a show filter each pane lists its differing lines, or its matching ones, and not its first lines.
TEST_F(ViewModes, AShowFilterListsTheDifferingOrTheMatchingLines)
{
    struct Case {
        const char* name;
        bool relationLines;
        int filter;
        std::vector<std::string> left, right;
    };
    const Case cases[] = {
        {"aligned, differences", false, 1, {"b", "d"}, {"X", "Y"}},
        {"aligned, matches", false, 2, {"a", "c"}, {"a", "c"}},
        {"relation lines, differences", true, 1, {"b", "d"}, {"X", "Y"}},
        {"relation lines, matches", true, 2, {"a", "c"}, {"a", "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vdMDIChildFrame* f = Compared(VD_MODE_TEXT, {"a\nb\nc\nd\n", "a\nX\nc\nY\n"}, c.relationLines);
        ASSERT_NE(f, nullptr);
        f->ShowTextLines(c.filter);
        Pump(std::chrono::milliseconds(50));
        // Checks that the session took the filter, so a wrong row afterwards points to the listing
        // and not to the setting.
        ASSERT_EQ(f->GetSessionDetails()->GetTextShowMode(), c.filter);
        for (std::size_t row = 0; row < c.left.size(); ++row) {
            EXPECT_EQ(RowText(*f, 1, static_cast<int>(row)), c.left[row]) << "row " << row;
            EXPECT_EQ(RowText(*f, 2, static_cast<int>(row)), c.right[row]) << "row " << row;
        }
        // Each case compares in a page of its own. The page is removed and its events pumped
        // before the next round, and f must not be used after this.
        book_->DeletePage(static_cast<size_t>(book_->FindPage(f)));
        Pump(std::chrono::milliseconds(50));
    }
}

TEST_F(ViewModes, TheRelationLinesToggleWidensTheStripRemembersTheChoiceAndCompares)
{
    vdMDIChildFrame* f = Compared(VD_MODE_TEXT, {"a\nb\nc\n", "a\nc\n"});
    // The loop expects on and then off, which only holds if the session starts with relation lines
    // off.
    ASSERT_FALSE(f->GetSessionDetails()->m_bRelationLinesMode);
    for (bool on : {true, false}) {
        SCOPED_TRACE(on);
        // Cleared before the toggle, so the end of the earlier compare cannot pass for the one the
        // toggle has to start.
        f->m_bComparisonCompleted = false;
        EXPECT_EQ(f->ChangeRelationStateMode(), 1);
        EXPECT_EQ(f->GetSessionDetails()->m_bRelationLinesMode, on);
        EXPECT_EQ(vdConfig::Instance()->RelationLinesMode(), on);
        ASSERT_TRUE(WaitForResult(*f)) << "a compare follows the toggle";
        // The strip is 30 units wide with relation lines and 13 without, put through the same
        // scaling as the interface so the check does not depend on the display's scale.
        EXPECT_EQ(f->TextView().m_pRelPane12->GetSize().x, static_cast<int>(vd::VDScale(on ? 30 : 13)));
    }
}

} // namespace
