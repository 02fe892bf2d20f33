// The view switches of a text session as the main frame's commands use them: copying a whole pane (each line
// once, fillers adding nothing, wrapped lines whole), the column ruler and the whitespace marks.
#include <gtest/gtest.h>

#include <string>

#include "PaintedRows.h"
#include "SessionFrameFixture.h"
#include "config/Config.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/services/AppServices.h"
#include "foundation/ui/Clipboard.h"
#include "sessionframe/ui/TextViewSwitches.h"
#include "text/TextModes.h"

namespace {

// Drives the view commands against a compared session and reads back what they leave behind. The
// fixture keeps a set of application services installed for the length of each test, and a helper
// activates a pane, copies it and returns the clipboard's text. The first test holds that text
// against the pane's source, unwrapped and then wrapped; the second judges the switches by the
// list's geometry, the stored configuration and painted pixels. Both need the compare finished
// first, since rows exist only then.
class TextViewSwitches : public SessionFrame {
protected:
    TextViewSwitches() { vd::InstallAppServices(&services_); }
    // This body runs before services_ is destroyed, so the installed pointer never outlives the
    // object it points to.
    ~TextViewSwitches() override { vd::InstallAppServices(nullptr); }

    static std::string Copied(vdMDIChildFrame& f, int pane)
    {
        f.TextView().SetActivePane(pane);
        // A known text goes in first, so a copy that reports success without writing shows up as
        // this text and not as a leftover from the previous pane.
        korta_util::CopyFunctionS("(nothing copied)");
        EXPECT_TRUE(vd::CopyFrameToClipBoardText(f)) << "pane " << pane;
        std::string text;
        korta_util::PasteFunction(text);
        return text;
    }

    vd::AppServices services_;
};

TEST_F(TextViewSwitches, CopyingAPaneTakesEachOfItsLinesOnce)
{
    // This line ends in LF while its left neighbours end in CRLF, so the copy has to keep each
    // line's own terminator rather than use one for the pane.
    const std::string longLine = "long " + std::string(400, 'w') + " end\n";
    const std::string left = "alpha\r\nbeta\r\n" + longLine + "omega\r\n";
    const std::string right = "alpha\nbeta\ninserted\n" + longLine + "omega";
    vdMDIChildFrame* f = Compared(VD_MODE_TEXT, {left, right});
    ASSERT_EQ(RowText(*f, 1, 2), "<filler>");
    EXPECT_EQ(Copied(*f, 1), left) << "the filler opposite the inserted line adds nothing";
    EXPECT_EQ(Copied(*f, 2), right) << "a last line without a terminator stays without one";

    f->TextView().OnToggleWordWrap();
    Pump(std::chrono::milliseconds(100));
    ASSERT_TRUE(f->TextView().WrapsLongLines());
    // If the line did not really split, the copy below would only repeat the unwrapped case.
    ASSERT_GT(f->TextView().GetPaneList(1)->GetItemCount(false), 6) << "the long line takes several rows";
    EXPECT_EQ(Copied(*f, 1), left) << "a wrapped line is copied once, whole";

    f->SetInProgress(true, false, false);
    EXPECT_FALSE(vd::CopyFrameToClipBoardText(*f)) << "nothing is copied while the session is busy";
    f->SetInProgress(false, false, false);
}

TEST_F(TextViewSwitches, TheRulerAndTheWhitespaceMarksSwitch)
{
    // The spaced line stands in row 1: the compare leaves row 0 chosen, in the active line's colour.
    vdMDIChildFrame* f = Compared(VD_MODE_TEXT, {"same\na b c\n", "same\na b d\n"});
    CListCtrlText3Ex* list = f->TextView().GetPaneList(1);
    const bool rulerBefore = list->GetRulerHeight() > 0;
    vd::OnDisplayColumnRuler(*f, 0);
    EXPECT_NE(list->GetRulerHeight() > 0, rulerBefore);
    EXPECT_EQ(vdConfig::Instance()->DisplayColumnRuler(), !rulerBefore) << "the menu's choice becomes the default";
    // Codes 1 and 2 set the ruler outright, where 0 toggled it. Starting hidden, 0 shows it and
    // stores true, then 2 hides it here while the stored value stays true.
    vd::OnDisplayColumnRuler(*f, rulerBefore ? 1 : 2);
    EXPECT_EQ(list->GetRulerHeight() > 0, rulerBefore) << "a session's own setting";
    EXPECT_EQ(vdConfig::Instance()->DisplayColumnRuler(), !rulerBefore) << "is not stored";

    const wxColour match = kortaThemes::wxCol(painted::Colours().textCompare.matchText.bg_);
    // The top skips the ruler and one item height, which lands on row 1. It has to be taken after
    // the ruler is back to its first state, because a change in ruler height would move the row.
    const wxRect spacedRow(painted::TextLeft(list), list->GetRulerHeight() + list->GetItemHeight(), 200,
                           list->GetItemHeight());
    const int plain = painted::Ink(painted::Paint(list), spacedRow, match);
    vd::OnShowTabs(*f);
    ASSERT_TRUE(f->TextView().GetPaneState()->display.showTabs);
    EXPECT_GT(painted::Ink(painted::Paint(list), spacedRow, match), plain) << "the spaces show their marks";
    vd::OnShowLineTerminators(*f);
    EXPECT_TRUE(f->TextView().GetPaneState()->display.showLT);
    // Both commands are toggles, so a second call of each returns the flags to off.
    vd::OnShowTabs(*f);
    vd::OnShowLineTerminators(*f);
    EXPECT_FALSE(f->TextView().GetPaneState()->display.showTabs);
    EXPECT_FALSE(f->TextView().GetPaneState()->display.showLT);
}

} // namespace
