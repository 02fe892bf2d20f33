// Enter typed through the display server into the program's session, above a block whose sides differ in
// length: the pane shows each of its lines once, the longer side's extra lines beside placeholder rows, and no
// empty rows after its last line.
#include <gtest/gtest.h>

#include <wx/uiaction.h>

#include "EditCommandsFixture.h"
#include "ThemedScreenshots.h"
#include "model/MainTextWrapper.h"
#include "TextRowClick.h"
#include "support/ShownRows.h"
#include "textview/ui/ListCtrlText3Ex.h"

namespace vdtest {
namespace {

class EditRowsTyping : public MainFrameEditCommands {};

TEST_F(EditRowsTyping, EnterAboveALongerBlockShowsEachLineOnce)
{
    std::string left, right;
    for (int i = 1; i <= 12; ++i) {
        left += "l" + std::to_string(i) + "\n";
        if (i == 4)
            right += "c4a\nc4b\nc4c\n";
        else if (i != 9)
            right += "l" + std::to_string(i) + "\n";
    }
    vdMDIChildFrame* f = Open({left, right});
    ASSERT_NE(f, nullptr);
    CListCtrlText3Ex* list = f->TextView().GetPaneList(1);
    CMainTextWrapper* w = f->GetTextModes()->GetMTW();
    const int row = 1; // "l2"
    wxUIActionSimulator input;
    ClickIntoRow(input, list, row);
    ASSERT_TRUE(PumpUntil([&] {
        const korta_util::CWordSelection& ws = f->TextState().m_stWordSelection;
        return ws.bStarted && ws.btCursorFrame == 1 && ws.nCursorLine == row && ws.nCursorPos == 1;
    })) << "the caret stands inside \"l2\"";
    input.Char(WXK_RETURN);
    // Twelve lines and the empty one after the last break; Enter adds one.
    const int lines = w->GetRealCount(0, false);
    ASSERT_EQ(lines, 13);
    ASSERT_TRUE(PumpUntil([&] { return w->GetRealCount(0, false) == lines + 1 && !f->IsCompareRunning(); }));
    std::vector<unsigned> shown, every;
    for (unsigned v = 1; v <= w->GetVirtCount(0); ++v) {
        unsigned char type = 0;
        unsigned real = 0;
        w->GetLineData(0, static_cast<int>(v), 0, 0, &type, &real, nullptr, false, 0, nullptr);
        if (real > 0)
            shown.push_back(real);
    }
    for (unsigned k = 1; k <= 14; ++k)
        every.push_back(k);
    EXPECT_EQ(shown, every) << "each line of the left file once, in order";
    EXPECT_EQ(list->GetItemCount(false), 16) << "14 lines and placeholders beside the block's longer side; no empty "
                                               "rows after the last line";
    ThemedScreenshots(frame_, "enter-above-a-longer-block");
}

// The check of the compare's rows that lets the first edit rebuild only the rows around it is left out of the
// start: it is made once the result is painted and the program idles, so that the first keystroke finds it made
// (made at that keystroke, it held up a million-line file's first key by tens of milliseconds).
TEST_F(EditRowsTyping, TheComparesRowsAreCheckedOnceTheProgramIdlesAfterShowingThem)
{
    std::string left, right;
    for (int i = 1; i <= 400; ++i) {
        left += "line " + std::to_string(i) + "\n";
        right += i % 40 == 7 ? "changed " + std::to_string(i) + "\n" : "line " + std::to_string(i) + "\n";
    }
    vdMDIChildFrame* f = Open({left, right});
    ASSERT_NE(f, nullptr);
    CMainTextWrapper* w = f->GetTextModes()->GetMTW();
    ASSERT_TRUE(PumpUntil([&] { return !w->FillCheckWaits(); })) << "the check made while the program idles";
    wxUIActionSimulator input;
    CListCtrlText3Ex* list = f->TextView().GetPaneList(1);
    const int row = 5;
    ClickIntoRow(input, list, row);
    ASSERT_TRUE(PumpUntil([&] { return f->TextState().m_stWordSelection.nCursorLine == row; }));
    input.Char(WXK_RETURN);
    ASSERT_TRUE(PumpUntil([&] { return w->GetRealCount(0, false) == 402 && !f->IsCompareRunning(); }));
    EXPECT_TRUE(w->LastRefillWasAroundEdit()) << "the first Enter rebuilt only the rows around it";
}

// The first line selected and deleted with the keys, then the delete undone with Ctrl+Z: undo gives the rows and
// the file's lines back.
TEST_F(EditRowsTyping, AFirstLineDeletedAndUndoneWithTheKeysGivesTheRowsBack)
{
    const std::string left = "same 1\nsame 2\nred car\nsame 4\nold dog\nsame 6\n";
    const std::string right = "same 1\nsame 2\nred bus\nsame 4\nnew dog\nsame 6\n";
    vdMDIChildFrame* f = Open({left, right});
    ASSERT_NE(f, nullptr);
    CListCtrlText3Ex* list = f->TextView().GetPaneList(1);
    CMainTextWrapper* w = f->GetTextModes()->GetMTW();
    const std::string before = ShownRows(*w);
    ASSERT_EQ(before, "same 1 | same 1\nsame 2 | same 2\nred car | red bus\nsame 4 | same 4\nold dog | new dog\n"
                      "same 6 | same 6\n- | -\n");
    wxUIActionSimulator input;
    ClickIntoRow(input, list, 0);
    ASSERT_TRUE(PumpUntil([&] {
        const korta_util::CWordSelection& ws = f->TextState().m_stWordSelection;
        return ws.bStarted && ws.btCursorFrame == 1 && ws.nCursorLine == 0;
    })) << "the caret stands in the first line";
    input.Char(WXK_HOME);
    input.Char(WXK_DOWN, wxMOD_SHIFT);
    input.Char(WXK_DELETE);
    const int lines = 7; // six lines and the empty one after the last break
    ASSERT_TRUE(PumpUntil([&] { return w->GetRealCount(0, false) == lines - 1 && !f->IsCompareRunning(); }));
    ThemedScreenshots(frame_, "first-line-deleted");
    input.Char('Z', wxMOD_CONTROL);
    ASSERT_TRUE(PumpUntil([&] { return w->GetRealCount(0, false) == lines && !f->IsCompareRunning(); }));
    EXPECT_EQ(ShownRows(*w), before);
    std::string lines0;
    for (int line = 1; line <= w->GetRealCount(0, false); ++line) {
        unsigned length = 0;
        if (const char* p = w->GetLine(0, line, 1, &length))
            lines0.append(p, length);
    }
    EXPECT_EQ(lines0, left) << "the file's lines as they were";
    EXPECT_EQ(list->GetItemCount(false), 7);
}

} // namespace
} // namespace vdtest
