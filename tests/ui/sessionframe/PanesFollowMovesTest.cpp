// The moves of the caret that jump far (Control+Home, Control+End, the next changed characters) take the other pane
// to the related lines, as the next difference does, with aligned rows and with relation lines alike.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "SessionFrameFixture.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/services/AppServices.h"
#include "widgets/ui/AddressBarTools.h"

namespace {

class PanesFollowMoves : public SessionFrame {
protected:
    PanesFollowMoves() { vd::InstallAppServices(&services_); }
    ~PanesFollowMoves() override { vd::InstallAppServices(nullptr); }

    static void Key(CListCtrlWnd* list, int code, bool control)
    {
        wxKeyEvent key(wxEVT_KEY_DOWN);
        key.m_keyCode = code;
        key.SetControlDown(control);
        list->GetEventHandler()->ProcessEvent(key);
    }
    static void Command(vdMDIChildFrame& f, int id)
    {
        wxCommandEvent command(wxEVT_MENU, id);
        f.GetEventHandler()->ProcessEvent(command);
    }
    // The row of the pane showing the text, -1 when none does.
    static int RowOf(vdMDIChildFrame& f, int pane, const std::string& text)
    {
        for (int row = 0; row < f.TextView().GetPaneList(pane)->GetItemCount(false); ++row)
            if (RowText(f, pane, row) == text)
                return row;
        return -1;
    }
    static bool InView(vdMDIChildFrame& f, int pane, int row)
    {
        CListCtrlText3Ex* list = f.TextView().GetPaneList(pane);
        return row >= list->GetTopIndex() && row < list->GetTopIndex() + list->GetCountPerPage();
    }

    vd::AppServices services_;
};

TEST_F(PanesFollowMoves, FarCaretMovesTakeTheOtherPaneToTheRelatedLines)
{
    // Twenty lines more on the right near the top, and one changed line far below: with relation lines the two
    // panes number their rows differently from there on.
    std::string left, right;
    for (int i = 1; i <= 400; ++i) {
        const std::string line = "line " + std::to_string(i);
        left += line + "\n";
        right += (i == 300 ? line + " changed" : line) + "\n";
        if (i == 9)
            for (int k = 1; k <= 20; ++k)
                right += "extra " + std::to_string(k) + "\n";
    }
    for (const bool relationLines : {false, true}) {
        const std::string mode = relationLines ? "relation lines" : "aligned";
        vdMDIChildFrame* f = Compared(VD_MODE_TEXT, {left, right}, relationLines);
        ASSERT_NE(f, nullptr);
        struct Step {
            const char* name;
            int pane; // the pane the user works in
            std::function<void()> run;
            std::string leftText, rightText; // what each pane must show afterwards
        };
        CListCtrlText3Ex* l = f->TextView().GetPaneList(1);
        CListCtrlText3Ex* r = f->TextView().GetPaneList(2);
        const Step steps[] = {
            {"control and End on the left", 1, [&] { Key(l, WXK_END, true); }, "line 400", "line 400"},
            {"control and Home on the left", 1, [&] { Key(l, WXK_HOME, true); }, "line 1", "line 1"},
            {"next changed characters on the left", 1, [&] { Command(*f, kToolGoNextChars); }, "line 300",
             "line 300 changed"},
            {"control and Home on the right", 2, [&] { Key(r, WXK_HOME, true); }, "line 1", "line 1"},
            {"next changed characters on the right", 2, [&] { Command(*f, kToolGoNextChars); }, "line 300",
             "line 300 changed"},
            {"control and End on the right", 2, [&] { Key(r, WXK_END, true); }, "line 400", "line 400"},
        };
        for (const Step& step : steps) {
            step.run();
            Pump();
            const int leftRow = RowOf(*f, 1, step.leftText), rightRow = RowOf(*f, 2, step.rightText);
            ASSERT_GE(leftRow, 0) << mode << ", " << step.name;
            ASSERT_GE(rightRow, 0) << mode << ", " << step.name;
            EXPECT_TRUE(InView(*f, 1, leftRow)) << mode << ", " << step.name << ": left top " << l->GetTopIndex();
            EXPECT_TRUE(InView(*f, 2, rightRow)) << mode << ", " << step.name << ": right top " << r->GetTopIndex();
        }
    }
}

} // namespace
