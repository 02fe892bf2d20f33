// Text the compare leaves out is painted on the matching background inside a changed line, read back by pixels
// from the pane as it paints a real session.
#include <gtest/gtest.h>

#include "PaintedRows.h"
#include "SessionFrameFixture.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/compare/TxtIgnoreRule.h"
#include "foundation/services/AppServices.h"
#include "session/SessionDetails.h"

namespace {

class IgnoredTextPaint : public SessionFrame {
protected:
    IgnoredTextPaint() { vd::InstallAppServices(&services_); }
    ~IgnoredTextPaint() override { vd::InstallAppServices(nullptr); }

    // A session on the two texts, without intra-line marks, with or without a rule ignoring comments.
    vdMDIChildFrame* ComparedWithRule(const std::string& left, const std::string& right, bool commentsIgnored)
    {
        vdMDIChildFrame* f = Open(VD_MODE_TEXT, {File("left.txt", left), File("right.txt", right)});
        book_->SetSelection(static_cast<size_t>(book_->FindPage(f)));
        vdSessionDetails* d = f->GetSessionDetails();
        d->m_bRelationLinesMode = false;
        d->m_iHighlightingMode = 2;
        d->m_stTMSIgnoreOptions.m_vsIgnoreBetween.clear();
        if (commentsIgnored) {
            stTxtIgnoreRule rule;
            rule.iType = VD_IGNORE_RULE_BETWEEN;
            rule.wsFrom = L"/*";
            rule.wsTo = L"*/";
            rule.sFrom = "/*";
            rule.sTo = "*/";
            rule.iLengthFrom = rule.iLengthTo = 2;
            d->m_stTMSIgnoreOptions.m_vsIgnoreBetween = {rule};
        }
        f->Compare(0);
        EXPECT_TRUE(WaitForResult(*f));
        Pump(std::chrono::milliseconds(100));
        // No row is selected, so every row shows its own colours.
        for (int pane = 1; pane <= 2; ++pane)
            f->TextView().GetPaneList(pane)->deselect_and_unfocus_all_items();
        return f;
    }
    vd::AppServices services_;
};

TEST_F(IgnoredTextPaint, CommentsBetweenMarkersLookLikeMatchingText)
{
    const std::string left = "same\nx = 1; /* one */\n", right = "same\nx = 2; /* two */\n";
    const wxColour diff = kortaThemes::wxCol(painted::Colours().textCompare.differenceText.bg_);
    const wxColour match = kortaThemes::wxCol(painted::Colours().textCompare.matchText.bg_);
    ASSERT_NE(diff, match);
    struct Case {
        const char* name;
        bool ignored;
        wxColour comment;
    } cases[] = {
        {"without the rule the whole changed line is a difference", false, diff},
        {"with the rule the comment is painted as matching", true, match},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vdMDIChildFrame* f = ComparedWithRule(left, right, c.ignored);
        if (c.ignored)
            Screenshot("ignored-text");
        CListCtrlText3Ex* list = f->TextView().GetPaneList(1);
        const wxImage image = painted::Paint(list);
        // Row 1, one pixel below its top edge, where no character draws.
        const int y = list->GetRulerHeight() + list->GetItemHeight() + 1;
        const std::vector<int> x = painted::Middles(list, "x = 1; /* one */", painted::TextLeft(list));
        EXPECT_EQ(painted::Pixel(image, x[0], y), diff) << "code outside the markers";
        EXPECT_EQ(painted::Pixel(image, x[4], y), diff);
        EXPECT_EQ(painted::Pixel(image, x[10], y), c.comment) << "inside the comment";
        EXPECT_EQ(painted::Pixel(image, x[15], y), c.comment) << "the end marker";
        EXPECT_EQ(painted::Pixel(image, image.GetWidth() - 3, y), c.comment) << "the rest of the row after the comment";
        book_->DeletePage(static_cast<size_t>(book_->FindPage(f)));
        Pump(std::chrono::milliseconds(50));
    }
}

} // namespace
