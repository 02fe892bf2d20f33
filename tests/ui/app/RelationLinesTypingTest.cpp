// Keys typed through the display server into a session the program opened in relation-lines mode: a character,
// Backspace and the line editor (F2) on a line outside every difference block edit that line.
#include <gtest/gtest.h>

#include <wx/uiaction.h>

#include "EditCommandsFixture.h"
#include "model/MainTextWrapper.h"
#include "session/SessionDetails.h"
#include "textview/ui/InPlaceEdit.h"
#include "textview/ui/ListCtrlText3Ex.h"

namespace vdtest {
namespace {

class RelationLinesTyping : public MainFrameEditCommands {
protected:
    static std::string TableText(vdMDIChildFrame* f, unsigned char file)
    {
        std::string text;
        CMainTextWrapper* w = f->GetTextModes()->GetMTW();
        // Model lines count from 1, while the file index counts from 0.
        for (int line = 1; line <= w->GetRealCount(file, false); ++line) {
            unsigned length = 0;
            const char* p = w->GetLine(file, line, 1, &length);
            text += p ? std::string(p, length) : "<none>";
        }
        return text;
    }
};

TEST_F(RelationLinesTyping, KeysEditALineOutsideTheBlocks)
{
    const std::string left = "alpha\nbravo\ncharlie\ndelta\n";
    const std::string right = "alpha\nnew one\nnew two\nbravo\ncharlie\ndelta\n";
    vdMDIChildFrame* f = Open({left, right}, {}, true);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->GetSessionDetails()->m_bRelationLinesMode);
    CListCtrlText3Ex* list = f->TextView().GetPaneList(1);
    // Counted from 0: alpha 0, bravo 1, charlie 2. The two lines only the right side has do not
    // push it down in this pane.
    const int row = 2; // "charlie", below the block only the right side has
    auto textNow = [&] { return TableText(f, 0); };
    auto changed = [&](const std::string& from) {
        // New text alone is not enough: the next step has to wait until no compare is running
        // either.
        return PumpUntil([&] { return textNow() != from && !f->IsCompareRunning(); });
    };
    wxUIActionSimulator input;
    auto clickAt = [&](int pos) {
        int x = 0;
        // Tries one pixel after another until the list maps x to the wanted position. If none
        // does, x ends at the client width and the caret check below times out.
        while (x < list->GetClientSize().GetWidth() && list->PositionAt(row, x) < pos)
            ++x;
        // Two pixels below the row's top edge, allowing for the ruler and any scrolling.
        const int y = list->GetRulerHeight() + (row - list->GetTopIndex()) * list->GetItemHeight() + 2;
        input.MouseMove(list->ClientToScreen(wxPoint(x, y)));
        input.MouseClick();
        // The click comes back through the display server as an event, so the caret moves only
        // while events are pumped.
        return PumpUntil([&] {
            const korta_util::CWordSelection& ws = f->TextState().m_stWordSelection;
            return ws.bStarted && ws.btCursorFrame == 1 && ws.nCursorLine == row && ws.nCursorPos == pos;
        });
    };
    ASSERT_TRUE(clickAt(7)) << "the caret stands at the end of \"charlie\"";
    input.Char(WXK_BACK);
    ASSERT_TRUE(changed(left)) << "Backspace";
    EXPECT_EQ(textNow(), "alpha\nbravo\ncharli\ndelta\n");
    const std::string backspaced = textNow();
    // "charli" has six characters, so 6 is again the end of the line.
    ASSERT_TRUE(clickAt(6));
    input.Char('x');
    ASSERT_TRUE(changed(backspaced)) << "a character";
    EXPECT_EQ(textNow(), "alpha\nbravo\ncharlix\ndelta\n");
    const std::string typed = textNow();
    input.Char(WXK_F2);
    ASSERT_TRUE(PumpUntil([&] { return f->TextView().GetInPlaceEdit() && f->TextView().GetInPlaceEdit()->IsShown(); }))
        << "F2 opens the line editor";
    // Being shown does not mean having the focus, and simulated keys go to whichever window has
    // it.
    ASSERT_TRUE(PumpUntil([&] { return f->TextView().GetInPlaceEdit()->HasFocus(); }));
    // End puts "z" after "charlix" wherever the editor placed its caret.
    input.Char(WXK_END);
    input.Char('z');
    input.Char(WXK_RETURN);
    ASSERT_TRUE(changed(typed)) << "the line editor";
    EXPECT_EQ(textNow(), "alpha\nbravo\ncharlixz\ndelta\n");
    EXPECT_EQ(TableText(f, 1), right) << "the other pane keeps its lines";
}

} // namespace
} // namespace vdtest
