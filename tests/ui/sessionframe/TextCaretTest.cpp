// The caret and character selection of a real text session, driven by mouse and key events: a drag selects
// characters over rows and copy takes them as the file has them, the keys move the caret and Shift selects,
// double and triple clicks take a word and a line, a selection runs over the rows of a wrapped line, the caret
// and the selection are painted, typed keys edit the file, across lines too, on any line in either layout, and
// the selected characters dragged with the real pointer move to where they are dropped.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <wx/clipbrd.h>
#include <wx/settings.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "PaintedRows.h"
#include "SessionFrameFixture.h"
#include "commands/CommandIds.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/services/AppServices.h"
#include "model/MainTextWrapper.h"
#include "foundation/services/UiScale.h"
#include "model/UndoRedo.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/TextViewSwitches.h"
#include "support/PumpUntil.h"
#include "text/TextModes.h"
#include "textview/TextSelection.h"
#include "textview/ui/InPlaceEdit.h"
#include "textview/ui/ListCtrlText3Ex.h"

namespace {

class TextCaret : public SessionFrame {
protected:
    TextCaret() { vd::InstallAppServices(&services_); }
    ~TextCaret() override { vd::InstallAppServices(nullptr); }

    static int Y(CListCtrlText3Ex* list, int row)
    {
        return list->GetRulerHeight() + (row - list->GetTopIndex()) * list->GetItemHeight() + 2;
    }
    // The first list x whose character is `pos` of the row's line.
    static int X(CListCtrlText3Ex* list, int row, int pos)
    {
        for (int x = 0; x < list->GetClientSize().GetWidth(); ++x)
            if (list->PositionAt(row, x) >= pos)
                return x;
        return -1;
    }
    static void Mouse(CListCtrlText3Ex* list, wxEventType type, int x, int y, bool shift = false)
    {
        wxMouseEvent event(type);
        event.m_x = x;
        event.m_y = y;
        event.m_shiftDown = shift;
        event.m_leftDown = type == wxEVT_LEFT_DOWN || type == wxEVT_MOTION || type == wxEVT_LEFT_DCLICK;
        event.SetEventObject(list);
        list->ProcessWindowEvent(event);
        Pump();
    }
    // Without `pump` the key comes before anything it starts can finish, as from a fast typist.
    static void Key(CListCtrlText3Ex* list, int code, bool shift = false, bool control = false, bool pump = true)
    {
        wxKeyEvent key(wxEVT_KEY_DOWN);
        key.m_keyCode = code;
        key.m_shiftDown = shift;
        key.m_controlDown = control;
        key.SetEventObject(list);
        list->ProcessWindowEvent(key);
        if (pump)
            Pump();
    }
    static void Char(CListCtrlText3Ex* list, wchar_t c, bool pump = true)
    {
        wxKeyEvent key(wxEVT_CHAR);
        key.m_keyCode = static_cast<int>(c);
        key.m_uniChar = c;
        key.SetEventObject(list);
        list->ProcessWindowEvent(key);
        if (pump)
            Pump();
    }
    // The line a file's table holds now, terminator included.
    static std::string TableLine(vdMDIChildFrame* f, unsigned char file, int line)
    {
        unsigned length = 0;
        const char* p = f->GetTextModes()->GetMTW()->GetLine(file, line, 1, &length);
        return p ? std::string(p, length) : "<none>";
    }
    // Every line of a file's table, terminators included, as a save would write it in UTF-8.
    static std::string TableText(vdMDIChildFrame* f, unsigned char file)
    {
        std::string text;
        const int count = f->GetTextModes()->GetMTW()->GetRealCount(file, false);
        for (int line = 1; line <= count; ++line)
            text += TableLine(f, file, line);
        return text;
    }
    // The undo command as the menu runs it, and the compare it ends with.
    static void Undo(vdMDIChildFrame* f)
    {
        f->EditMergeUndo();
        if (!f->IsCompareRunning())
            f->GetTextModes()->CompareAll();
        EXPECT_TRUE(WaitForResult(*f));
        Pump(std::chrono::milliseconds(30));
    }
    static void Settle(vdMDIChildFrame* f)
    {
        EXPECT_TRUE(WaitForResult(*f));
        Pump(std::chrono::milliseconds(30));
    }
    void Click(CListCtrlText3Ex* list, int row, int pos, bool shift = false)
    {
        Mouse(list, wxEVT_LEFT_DOWN, X(list, row, pos), Y(list, row), shift);
        Mouse(list, wxEVT_LEFT_UP, X(list, row, pos), Y(list, row), shift);
    }
    static std::string Bytes(const std::wstring& path)
    {
        std::ifstream in(std::string(path.begin(), path.end()), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    using Point = std::pair<int, int>; // row, position
    // The real pointer, through the display server: down at `press`, over `middle` to `drop`, where `held`
    // runs before the button comes up.
    static void PointerDrag(CListCtrlText3Ex* list, Point press, Point middle, Point drop,
                            const std::function<void()>& held)
    {
        wxUIActionSimulator pointer;
        auto screen = [&](Point p) { return list->ClientToScreen(wxPoint(X(list, p.first, p.second), Y(list, p.first))); };
        pointer.MouseMove(screen(press));
        Pump(std::chrono::milliseconds(50));
        pointer.MouseDown();
        Pump(std::chrono::milliseconds(50));
        for (Point p : {middle, drop}) {
            pointer.MouseMove(screen(p));
            Pump(std::chrono::milliseconds(50));
        }
        held();
        pointer.MouseUp();
        Pump(std::chrono::milliseconds(50));
    }
    static std::string Selected(vdMDIChildFrame* f) { return f->TextView().GetSelectedText().ToStdString(wxConvUTF8); }
    static std::pair<int, int> CaretOf(vdMDIChildFrame* f)
    {
        const korta_util::CWordSelection& ws = f->TextState().m_stWordSelection;
        return {ws.nCursorLine, ws.nCursorPos};
    }
    static std::vector<unsigned> Rows(CListCtrlText3Ex* list)
    {
        std::vector<unsigned> rows;
        list->GetSelectedRows(rows);
        return rows;
    }
    static std::string Clipboard()
    {
        std::string text;
        if (wxTheClipboard->Open()) {
            wxTextDataObject data;
            if (wxTheClipboard->GetData(data))
                text = data.GetText().ToStdString(wxConvUTF8);
            wxTheClipboard->Close();
        }
        return text;
    }

    vd::AppServices services_;
};

const std::string kLeft = "alpha one\r\nbravo two\r\ncharlie three\r\ndelta four\r\n";
const std::string kRight = "alpha one\r\nbravo TWO\r\ncharlie three\r\ndelta four\r\n";

} // namespace

TEST_F(TextCaret, ADragSelectsCharactersOverRowsAndCopyTakesThemAsTheFileHasThem)
{
    vdMDIChildFrame* f = Compared(VD_MODE_TEXT, {kLeft, kRight});
    CListCtrlText3Ex* left = f->TextView().GetPaneList(1);
    CListCtrlText3Ex* right = f->TextView().GetPaneList(2);
    ASSERT_TRUE(left && right);

    Mouse(left, wxEVT_LEFT_DOWN, X(left, 0, 6), Y(left, 0));
    EXPECT_EQ(CaretOf(f), std::make_pair(0, 6)) << "the press places the caret before \"one\"";
    Mouse(left, wxEVT_MOTION, X(left, 1, 3), Y(left, 1));
    Mouse(left, wxEVT_MOTION, X(left, 2, 7), Y(left, 2));
    Mouse(left, wxEVT_LEFT_UP, X(left, 2, 7), Y(left, 2));
    EXPECT_EQ(CaretOf(f), std::make_pair(2, 7));
    EXPECT_EQ(Selected(f), "one\r\nbravo two\r\ncharlie");
    // The rows the characters lie in are the selected rows that line merges act on, in both panes.
    const std::vector<unsigned> rows{0, 1, 2};
    EXPECT_EQ(Rows(left), rows);
    EXPECT_EQ(Rows(right), rows);

    wxCommandEvent copy(wxEVT_MENU, ID_EDIT_COPY);
    f->ProcessWindowEvent(copy);
    EXPECT_EQ(Clipboard(), "one\r\nbravo two\r\ncharlie");
    Screenshot("selection-across-rows");

    // Painted: the selected characters in the highlight colour, the caret bar at the end of "charlie".
    // The spaces after "bravo" and before "one" have no ink: their ground shows.
    const wxImage page = painted::Paint(left);
    const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    EXPECT_EQ(painted::Pixel(page, X(left, 1, 6) - 1, Y(left, 1)), highlight) << "inside the selection";
    EXPECT_NE(painted::Pixel(page, X(left, 0, 6) - 1, Y(left, 0)), highlight) << "before the selection";
    const wxColour text = kortaThemes::wxCol(painted::Colours().textCompare.matchText.fg_);
    int caretInk = 0;
    for (int x = X(left, 2, 7); x <= X(left, 2, 8); ++x)
        caretInk += painted::Pixel(page, x, Y(left, 2)) == text ? 1 : 0;
    EXPECT_GE(caretInk, 1) << "the caret bar at the selection's end, in the text colour";

    // A press with Shift moves the end; a plain press starts afresh.
    Mouse(left, wxEVT_LEFT_DOWN, X(left, 3, 5), Y(left, 3), true);
    Mouse(left, wxEVT_LEFT_UP, X(left, 3, 5), Y(left, 3), true);
    EXPECT_EQ(Selected(f), "one\r\nbravo two\r\ncharlie three\r\ndelta");
    Mouse(left, wxEVT_LEFT_DOWN, X(left, 3, 1), Y(left, 3));
    Mouse(left, wxEVT_LEFT_UP, X(left, 3, 1), Y(left, 3));
    EXPECT_EQ(CaretOf(f), std::make_pair(3, 1));
    Screenshot("caret-after-press");
    EXPECT_EQ(Rows(left), std::vector<unsigned>{3});
    EXPECT_EQ(Selected(f), "delta four\n") << "no characters selected: copy takes the row's line";
}

TEST_F(TextCaret, KeysMoveTheCaretAndShiftSelects)
{
    vdMDIChildFrame* f = Compared(VD_MODE_TEXT, {kLeft, kRight});
    CListCtrlText3Ex* left = f->TextView().GetPaneList(1);
    CListCtrlText3Ex* right = f->TextView().GetPaneList(2);
    ASSERT_TRUE(left && right);
    Mouse(left, wxEVT_LEFT_DOWN, X(left, 1, 2), Y(left, 1));
    Mouse(left, wxEVT_LEFT_UP, X(left, 1, 2), Y(left, 1));

    struct Step {
        const char* name;
        int key;
        bool shift, control;
        std::pair<int, int> caret;
        const char* selected; // nullptr: no characters selected
    } steps[] = {
        {"end", WXK_END, false, false, {1, 9}, nullptr},
        {"shift+home", WXK_HOME, true, false, {1, 0}, "bravo two"},
        {"right collapses", WXK_RIGHT, false, false, {1, 1}, nullptr},
        {"down keeps the column", WXK_DOWN, false, false, {2, 1}, nullptr},
        {"shift+right", WXK_RIGHT, true, false, {2, 2}, "h"},
        {"shift+right again", WXK_RIGHT, true, false, {2, 3}, "ha"},
        {"shift+down over rows", WXK_DOWN, true, false, {3, 3}, "harlie three\r\ndel"},
        {"shift+left", WXK_LEFT, true, false, {3, 2}, "harlie three\r\nde"},
        {"up without shift", WXK_UP, false, false, {2, 2}, nullptr},
        // The file ends in a break: its end is the empty row after it, as short as the file is.
        {"control+shift+end", WXK_END, true, true, {4, 0}, "arlie three\r\ndelta four\r\n"},
        {"shift+up from the end", WXK_UP, true, false, {3, 0}, "arlie three\r\n"},
        {"end of the last line", WXK_END, false, false, {3, 10}, nullptr},
        {"control+home keeps the column on the first row", WXK_HOME, false, true, {0, 9}, nullptr},
        {"control+a selects the whole text", 'A', false, true, {4, 0}, "alpha one\r\nbravo two\r\ncharlie three\r\ndelta four\r\n"},
    };
    for (const Step& s : steps) {
        Key(left, s.key, s.shift, s.control);
        EXPECT_EQ(CaretOf(f), s.caret) << s.name;
        const korta_util::CWordSelection& ws = f->TextState().m_stWordSelection;
        if (s.selected)
            EXPECT_EQ(Selected(f), s.selected) << s.name;
        else
            EXPECT_TRUE(ws.nStartLine == ws.nEndLine && ws.nStartPos == ws.nEndPos) << s.name;
        // The selected rows follow the caret, in both panes.
        EXPECT_EQ(Rows(right), Rows(left)) << s.name;
        EXPECT_EQ(left->GetItemState(s.caret.first, 3) & LVIS_FOCUSED, static_cast<unsigned>(LVIS_FOCUSED)) << s.name;
    }
}

TEST_F(TextCaret, UpAndDownKeepTheDisplayedColumnOverTabsAndShortLines)
{
    // Tab stops of 4: the two TABs of line 2 end at column 8, so its "c" stands in column 10; "\tz" shows z in
    // column 4. The file has no final break, so the last row is a line with text.
    const std::string left = "abcdefghijklmn\r\n\t\tabc\r\nxy\r\n\r\n0123456789abcdef\r\n\tz\r\nlast";
    const std::string right = "abcdefghijklmn\r\n\t\tabc\r\nxy\r\n\r\n0123456789abcdef\r\n\tz\r\nLAST";
    vdMDIChildFrame* f = Compared(VD_MODE_TEXT, {left, right});
    f->GetSessionDetails()->m_nTabLength = 4;
    CListCtrlText3Ex* list = f->TextView().GetPaneList(1);
    ASSERT_TRUE(list);
    ASSERT_GE(list->GetCountPerPage(), 7) << "the page keys below expect the whole file on one page";
    Click(list, 0, 10);
    ASSERT_EQ(CaretOf(f), std::make_pair(0, 10));

    struct Step {
        const char* name;
        int key;
        bool control;
        std::pair<int, int> caret;
    } steps[] = {
        {"down onto two TABs: under column 10 stands the c", WXK_DOWN, false, {1, 4}},
        {"a short line takes its end", WXK_DOWN, false, {2, 2}},
        {"an empty line its start", WXK_DOWN, false, {3, 0}},
        {"a long line gives the column back", WXK_DOWN, false, {4, 10}},
        {"column 10 lies past the end of the TAB line", WXK_DOWN, false, {5, 2}},
        {"up again: the column was kept", WXK_UP, false, {4, 10}},
        {"left ends the run and takes its own column", WXK_LEFT, false, {4, 9}},
        {"up through the empty line", WXK_UP, false, {3, 0}},
        {"up through the short line", WXK_UP, false, {2, 2}},
        {"column 9 over the TABs is the b", WXK_UP, false, {1, 3}},
        {"the first line at column 9", WXK_UP, false, {0, 9}},
        {"page down stops at the last line", WXK_PAGEDOWN, false, {6, 4}},
        {"page up stops at the first", WXK_PAGEUP, false, {0, 9}},
        {"control+end goes to the start of the last line", WXK_END, true, {6, 0}},
        {"up after it: the TAB line ends before column 9", WXK_UP, false, {5, 2}},
        {"and the column is still kept", WXK_UP, false, {4, 9}},
        {"control+home keeps the column", WXK_HOME, true, {0, 9}},
        {"end of the line", WXK_END, false, {0, 14}},
        {"home of the line", WXK_HOME, false, {0, 0}},
    };
    for (const Step& s : steps) {
        Key(list, s.key, false, s.control);
        EXPECT_EQ(CaretOf(f), s.caret) << s.name;
        if (s.caret == std::make_pair(1, 4))
            Screenshot("caret-under-column-after-tabs");
        const korta_util::CWordSelection& ws = f->TextState().m_stWordSelection;
        EXPECT_TRUE(ws.nStartLine == ws.nEndLine && ws.nStartPos == ws.nEndPos) << s.name << ": nothing selected";
    }

    // With a tab length of 1 a TAB is one column: column 3 of the first line is the b of the TAB line.
    f->GetSessionDetails()->m_nTabLength = 1;
    Click(list, 0, 3);
    Key(list, WXK_DOWN);
    EXPECT_EQ(CaretOf(f), std::make_pair(1, 3));
    Key(list, WXK_UP);
    EXPECT_EQ(CaretOf(f), std::make_pair(0, 3));
}

TEST_F(TextCaret, TheRulerMarksTheCaretsColumn)
{
    vdMDIChildFrame* f = Compared(VD_MODE_TEXT, {kLeft, kRight});
    vd::OnDisplayColumnRuler(*f, 1);
    Pump(std::chrono::milliseconds(30));
    CListCtrlText3Ex* left = f->TextView().GetPaneList(1);
    ASSERT_GT(left->GetRulerHeight(), 0);
    const wxColour mark = wxSystemSettings::GetColour(wxSYS_COLOUR_APPWORKSPACE);
    const auto& ruler = painted::Colours().textCompare.lineNumberPair;
    ASSERT_NE(mark, kortaThemes::wxCol(ruler.bg_));
    ASSERT_NE(mark, kortaThemes::wxCol(ruler.fg_));
    // The columns of the ruler's top pixel row in the mark's colour.
    auto marked = [&] {
        const wxImage image = painted::Paint(left);
        std::vector<int> x;
        for (int i = 0; i < image.GetWidth(); ++i)
            if (painted::Pixel(image, i, 1) == mark)
                x.push_back(i);
        return x;
    };
    const int charWidth = static_cast<int>(left->GetCtrlCharWidth());
    for (int pos : {3, 7}) {
        Mouse(left, wxEVT_LEFT_DOWN, X(left, 1, pos), Y(left, 1));
        Mouse(left, wxEVT_LEFT_UP, X(left, 1, pos), Y(left, 1));
        ASSERT_EQ(CaretOf(f), std::make_pair(1, pos));
        const std::vector<int> x = marked();
        ASSERT_FALSE(x.empty()) << "caret at " << pos;
        // One tick, standing at the caret: the left edge of character pos.
        EXPECT_LE(x.back() - x.front(), static_cast<int>(vd::VDScale(1))) << "caret at " << pos;
        EXPECT_NEAR(x.front(), X(left, 1, pos) - charWidth / 2, charWidth) << "caret at " << pos;
    }
    // A selection made by a drag is marked at its end, where the caret stands.
    Mouse(left, wxEVT_LEFT_DOWN, X(left, 1, 1), Y(left, 1));
    Mouse(left, wxEVT_MOTION, X(left, 1, 5), Y(left, 1));
    Mouse(left, wxEVT_LEFT_UP, X(left, 1, 5), Y(left, 1));
    ASSERT_EQ(Selected(f), "ravo");
    const std::vector<int> x = marked();
    ASSERT_FALSE(x.empty());
    EXPECT_NEAR(x.front(), X(left, 1, 5) - charWidth / 2, charWidth);
}

TEST_F(TextCaret, TheMoveToAPaneIsNoPressOfTheUsersDoubleClick)
{
    vdMDIChildFrame* f = Compared(VD_MODE_TEXT, {"x = first_name=value; y\n", "other\n"});
    CListCtrlText3Ex* left = f->TextView().GetPaneList(1);
    ASSERT_NE(left, nullptr);
    f->GetSessionDetails()->m_bTMSDblclkWord = 1;
    f->GetSessionDetails()->m_bTMSTripleLine = 1;
    f->PaneJump().JumpToFrame(-1, true, false, false);
    const int x = X(left, 0, 8), y = Y(left, 0);
    Mouse(left, wxEVT_LEFT_DOWN, x, y);
    Mouse(left, wxEVT_LEFT_UP, x, y);
    Mouse(left, wxEVT_LEFT_DCLICK, x, y);
    Mouse(left, wxEVT_LEFT_UP, x, y);
    EXPECT_EQ(Selected(f), "first_name=value") << "a double click, not a triple one";
}

TEST_F(TextCaret, DoubleAndTripleClicksTakeTheWordAndTheLine)
{
    vdMDIChildFrame* f = Compared(VD_MODE_TEXT, {"x = first_name=value; y\nsecond line here\n", "other\n"});
    CListCtrlText3Ex* left = f->TextView().GetPaneList(1);
    ASSERT_NE(left, nullptr);
    f->GetSessionDetails()->m_bTMSDblclkWord = 1;
    f->GetSessionDetails()->m_bTMSTripleLine = 1;
    const int x = X(left, 0, 8), y = Y(left, 0);
    Mouse(left, wxEVT_LEFT_DOWN, x, y);
    Mouse(left, wxEVT_LEFT_UP, x, y);
    Mouse(left, wxEVT_LEFT_DCLICK, x, y);
    Mouse(left, wxEVT_LEFT_UP, x, y);
    EXPECT_EQ(Selected(f), "first_name=value") << "the word holds '_' and '=', not the space or the semicolon";
    // Moving with the button still down after a double click keeps the word.
    Mouse(left, wxEVT_MOTION, X(left, 0, 22), y);
    EXPECT_EQ(Selected(f), "first_name=value");
    Mouse(left, wxEVT_LEFT_DOWN, x, y);
    Mouse(left, wxEVT_LEFT_UP, x, y);
    EXPECT_EQ(Selected(f), "x = first_name=value; y") << "the third press takes the line, not its terminator";

    // A press on another row starts a new series: a double click there takes its word.
    const int x2 = X(left, 1, 3), y2 = Y(left, 1);
    Mouse(left, wxEVT_LEFT_DOWN, x2, y2);
    Mouse(left, wxEVT_LEFT_UP, x2, y2);
    Mouse(left, wxEVT_LEFT_DCLICK, x2, y2);
    Mouse(left, wxEVT_LEFT_UP, x2, y2);
    EXPECT_EQ(Selected(f), "second");
}

TEST_F(TextCaret, ASelectionRunsOverTheRowsOfAWrappedLine)
{
    std::string longLine;
    for (int i = 0; i < 40; ++i)
        longLine += "word" + std::to_string(i) + " ";
    vdMDIChildFrame* f = Compared(VD_MODE_TEXT, {"first\n" + longLine + "\nlast\n", "first\nshort\nlast\n"});
    f->TextView().OnToggleWordWrap();
    Pump(std::chrono::milliseconds(100));
    ASSERT_TRUE(f->TextView().WrapsLongLines());
    CListCtrlText3Ex* left = f->TextView().GetPaneList(1);
    ASSERT_NE(left, nullptr);
    ASSERT_EQ(f->TextView().LineOfRow(1, 2), 1) << "the long line takes rows 1 and 2 at least";

    // From the second character of the line's first row, Shift+End reaches the end of the line on its last row.
    Mouse(left, wxEVT_LEFT_DOWN, X(left, 1, 1), Y(left, 1));
    Mouse(left, wxEVT_LEFT_UP, X(left, 1, 1), Y(left, 1));
    Key(left, WXK_END, true);
    int lastRow = 1;
    while (f->TextView().LineOfRow(1, lastRow + 1) == 1)
        ++lastRow;
    EXPECT_EQ(CaretOf(f), std::make_pair(lastRow, static_cast<int>(longLine.size())));
    EXPECT_EQ(Selected(f), longLine.substr(1));
    Screenshot("selection-wrapped-line");

    // A drag from the first row into the next row of the same line selects across the wrap.
    vd::stTextRowData second;
    ASSERT_TRUE(vd::ReadTextRow(*f->TextView().GetPaneState(), 1, 2, second));
    const int start = second.wrapStartChar;
    ASSERT_GT(start, 4);
    // A press on the selection would drag the selected text: the selection goes first.
    Click(left, 0, 0);
    Mouse(left, wxEVT_LEFT_DOWN, X(left, 1, start - 3), Y(left, 1));
    Mouse(left, wxEVT_MOTION, X(left, 2, start + 2), Y(left, 2));
    Mouse(left, wxEVT_LEFT_UP, X(left, 2, start + 2), Y(left, 2));
    EXPECT_EQ(CaretOf(f), std::make_pair(2, start + 2));
    EXPECT_EQ(Selected(f), longLine.substr(static_cast<std::size_t>(start - 3), 5));
    // Left from the row's first character goes back into the row above.
    Mouse(left, wxEVT_LEFT_DOWN, X(left, 2, start), Y(left, 2));
    Mouse(left, wxEVT_LEFT_UP, X(left, 2, start), Y(left, 2));
    Key(left, WXK_LEFT, true);
    EXPECT_EQ(CaretOf(f), std::make_pair(1, start - 1));
    EXPECT_EQ(Selected(f), longLine.substr(static_cast<std::size_t>(start - 1), 1));
}

TEST_F(TextCaret, TypedKeysEditTheCaretsLineAndUndoTakesThemBack)
{
    vdMDIChildFrame* f = Compared(VD_MODE_TEXT, {kLeft, kRight});
    CListCtrlText3Ex* left = f->TextView().GetPaneList(1);
    ASSERT_TRUE(left);
    // "two" of "bravo two" selected by Shift and the arrows.
    Mouse(left, wxEVT_LEFT_DOWN, X(left, 1, 6), Y(left, 1));
    Mouse(left, wxEVT_LEFT_UP, X(left, 1, 6), Y(left, 1));
    for (int i = 0; i < 3; ++i)
        Key(left, WXK_RIGHT, true);
    ASSERT_EQ(Selected(f), "two");

    struct Step {
        const char* name;
        int key;        // a key-down code, or 0 for the typed character
        wchar_t typed;
        std::string line; // line 2 of the left file afterwards
        std::pair<int, int> caret;
    } steps[] = {
        {"a character replaces the selection", 0, L'X', "bravo X\r\n", {1, 7}},
        {"a multi-byte character at the caret", 0, L'\u00e9', "bravo X\xC3\xA9\r\n", {1, 8}},
        {"backspace removes the character before the caret", WXK_BACK, 0, "bravo X\r\n", {1, 7}},
        {"home, then delete removes the first character", WXK_HOME, 0, "bravo X\r\n", {1, 0}},
        {"delete removes the character after the caret", WXK_DELETE, 0, "ravo X\r\n", {1, 0}},
    };
    for (const Step& s : steps) {
        if (s.key)
            Key(left, s.key);
        else
            Char(left, s.typed);
        EXPECT_TRUE(WaitForResult(*f)) << s.name;
        Pump(std::chrono::milliseconds(30));
        EXPECT_EQ(TableLine(f, 0, 2), s.line) << s.name;
        EXPECT_EQ(CaretOf(f), s.caret) << s.name;
    }
    // Control+Y is a key of its own: its key-down and its character type nothing.
    Key(left, 'Y', false, true);
    wxKeyEvent controlY(wxEVT_CHAR);
    controlY.m_keyCode = controlY.m_uniChar = 25;
    controlY.m_controlDown = true;
    left->ProcessWindowEvent(controlY);
    Pump();
    EXPECT_FALSE(f->IsCompareRunning());
    EXPECT_EQ(TableLine(f, 0, 2), "ravo X\r\n");
    EXPECT_EQ(TableLine(f, 1, 2), "bravo TWO\r\n") << "the other pane keeps its line";
    EXPECT_EQ(RowText(*f, 1, 1), "ravo X") << "the pane shows the edited line";
    Screenshot("typed-into-a-pane");

    // Each written key is one undo step, newest first.
    for (const char* expected : {"bravo X\r\n", "bravo X\xC3\xA9\r\n", "bravo X\r\n", "bravo two\r\n"}) {
        f->EditMergeUndo();
        if (!f->IsCompareRunning())
            f->GetTextModes()->CompareAll();
        EXPECT_TRUE(WaitForResult(*f));
        Pump(std::chrono::milliseconds(30));
        EXPECT_EQ(TableLine(f, 0, 2), expected);
    }

    // A pane kept read-only for merges takes no typing.
    f->GetSessionDetails()->m_btReadOnlyMerge = 1;
    Mouse(left, wxEVT_LEFT_DOWN, X(left, 0, 1), Y(left, 0));
    Mouse(left, wxEVT_LEFT_UP, X(left, 0, 1), Y(left, 0));
    Char(left, L'Q');
    EXPECT_FALSE(f->IsCompareRunning());
    EXPECT_EQ(TableLine(f, 0, 1), "alpha one\r\n");
}

TEST_F(TextCaret, KeysThatReachAcrossLinesSplitAndJoinThemInOneUndoStep)
{
    // Both files end their lines with CR LF, the right file's last line with none; row 2 of the left pane is a
    // filler row facing the right file's added line.
    const std::string left = "alpha one\r\nbravo two\r\ndelta four\r\necho five\r\n";
    const std::string right = "alpha one\r\nbravo two\r\nADDED\r\ndelta four\r\necho five";
    struct Case {
        const char* name;
        int pane;
        std::pair<int, int> press, shiftPress; // shiftPress.first < 0: no selection
        int key;                               // a key-down code, or 0 for the typed character 'X'
        std::string file;                      // the pane's file afterwards
        std::pair<int, int> caret;             // real line of the file, position; -1: not placed on a line
    } cases[] = {
        {"enter splits the line, both halves end as the file does", 1, {1, 5}, {-1, 0}, WXK_RETURN,
         "alpha one\r\nbravo\r\n two\r\ndelta four\r\necho five\r\n", {3, 0}},
        {"enter at a line's start leaves an empty line above", 2, {1, 0}, {-1, 0}, WXK_RETURN,
         "alpha one\r\n\r\nbravo two\r\nADDED\r\ndelta four\r\necho five", {3, 0}},
        // The caret goes to the empty line after the new break, the row every file ending in a break shows.
        {"enter at the end of a last line without a break gives it the file's break", 2, {4, 9}, {-1, 0},
         WXK_RETURN, "alpha one\r\nbravo two\r\nADDED\r\ndelta four\r\necho five\r\n", {6, 0}},
        {"backspace at a line's start joins it to the line above", 1, {1, 0}, {-1, 0}, WXK_BACK,
         "alpha onebravo two\r\ndelta four\r\necho five\r\n", {1, 9}},
        {"backspace after a filler row joins with the line above it", 1, {3, 0}, {-1, 0}, WXK_BACK,
         "alpha one\r\nbravo twodelta four\r\necho five\r\n", {2, 9}},
        {"delete at a line's end joins the next line to it", 2, {0, 9}, {-1, 0}, WXK_DELETE,
         "alpha onebravo two\r\nADDED\r\ndelta four\r\necho five", {1, 9}},
        {"delete at the end of the last line changes nothing", 2, {4, 9}, {-1, 0}, WXK_DELETE,
         "alpha one\r\nbravo two\r\nADDED\r\ndelta four\r\necho five", {5, 9}},
        {"a character over a selection across lines replaces it", 1, {0, 6}, {3, 5}, 0,
         "alpha X four\r\necho five\r\n", {1, 7}},
        {"delete takes a selection across lines and a filler row", 1, {1, 6}, {3, 2}, WXK_DELETE,
         "alpha one\r\nbravo lta four\r\necho five\r\n", {2, 6}},
        {"enter over a selection across lines", 2, {0, 5}, {1, 5}, WXK_RETURN,
         "alpha\r\n two\r\nADDED\r\ndelta four\r\necho five", {2, 0}},
    };
    for (const Case& c : cases) {
        vdMDIChildFrame* f = Compared(VD_MODE_TEXT, {left, right});
        CListCtrlText3Ex* list = f->TextView().GetPaneList(c.pane);
        ASSERT_TRUE(list) << c.name;
        const unsigned char file = c.pane == 1 ? 0 : 1;
        const std::string before = TableText(f, file);
        Click(list, c.press.first, c.press.second);
        if (c.shiftPress.first >= 0)
            Click(list, c.shiftPress.first, c.shiftPress.second, true);
        if (c.key)
            Key(list, c.key);
        else
            Char(list, L'X');
        Settle(f);
        EXPECT_EQ(TableText(f, file), c.file) << c.name;
        EXPECT_EQ(TableText(f, 1 - file), file == 0 ? right : left) << c.name << ": the other pane is untouched";
        const korta_util::CWordSelection& ws = f->TextState().m_stWordSelection;
        if (c.caret.first > 0) {
            EXPECT_EQ(std::make_pair(ws.nRealLineNum, ws.nCursorPos), c.caret) << c.name;
        }
        if (c.file == before)
            continue;
        Undo(f);
        EXPECT_EQ(TableText(f, file), before) << c.name << ": one undo step takes the whole key back";
    }
}

TEST_F(TextCaret, InRelationLinesModeEveryLineTakesEditsUndoAndSave)
{
    const std::string left = "alpha one\nbravo two\ncharlie three\n";
    vdMDIChildFrame* f = Open(VD_MODE_TEXT, {File("left.txt", left), File("right.txt", "alpha one\nBRAVO\ncharlie three\n")});
    book_->SetSelection(static_cast<size_t>(book_->FindPage(f)));
    f->GetSessionDetails()->m_bRelationLinesMode = true;
    f->Compare(0);
    Settle(f);
    CListCtrlText3Ex* list = f->TextView().GetPaneList(1);
    ASSERT_TRUE(list);

    // Typed keys on an equal line, each written and each undone.
    Click(list, 0, 5);
    Char(list, L'X');
    Settle(f);
    EXPECT_EQ(TableText(f, 0), "alphaX one\nbravo two\ncharlie three\n");
    Key(list, WXK_BACK);
    Settle(f);
    Key(list, WXK_BACK);
    Settle(f);
    EXPECT_EQ(TableText(f, 0), "alph one\nbravo two\ncharlie three\n");
    Undo(f);
    Undo(f);
    EXPECT_EQ(TableText(f, 0), "alphaX one\nbravo two\ncharlie three\n");
    Undo(f);
    EXPECT_EQ(TableText(f, 0), left);

    // Enter splits an equal line; the line editor (F2) writes one.
    Click(list, 2, 7);
    Key(list, WXK_RETURN);
    Settle(f);
    EXPECT_EQ(TableText(f, 0), "alpha one\nbravo two\ncharlie\n three\n");
    Click(list, 0, 0);
    Key(list, WXK_F2);
    Pump(std::chrono::milliseconds(50));
    CInPlaceEdit* edit = f->TextView().GetInPlaceEdit();
    ASSERT_TRUE(edit && edit->IsShown());
    wxKeyEvent end(wxEVT_KEY_DOWN);
    end.m_keyCode = WXK_END;
    edit->GetEventHandler()->ProcessEvent(end);
    wxKeyEvent bang(wxEVT_CHAR);
    bang.m_keyCode = '!';
    bang.m_uniChar = L'!';
    edit->GetEventHandler()->ProcessEvent(bang);
    wxKeyEvent enter(wxEVT_KEY_DOWN);
    enter.m_keyCode = WXK_RETURN;
    edit->GetEventHandler()->ProcessEvent(enter);
    Pump(std::chrono::milliseconds(50));
    Settle(f);
    EXPECT_EQ(TableText(f, 0), "alpha one!\nbravo two\ncharlie\n three\n");
    Screenshot("relation-lines-typed");

    std::wstring name = (dir_ / "left.txt").wstring();
    int answer = 0, result = 0;
    ASSERT_EQ(f->GetTextModes()->Saving().SaveFileAs(name, name, 1, answer, &result, true, false, false), 1);
    EXPECT_EQ(Bytes(name), "alpha one!\nbravo two\ncharlie\n three\n");

    // The delete-line command takes an equal line too.
    Click(list, 1, 0);
    f->GetTextModes()->Editing().EditDeleteSelectedLine();
    Settle(f);
    EXPECT_EQ(TableText(f, 0), "alpha one!\ncharlie\n three\n");
}

// In relation-lines mode, with blocks of unequal size beside, each pane's rows are its own lines: keys typed
// through the display server (a character, Backspace, and F2 with the line editor) on a line outside every block
// edit that line of that pane, as in the aligned layout.
TEST_F(TextCaret, InRelationLinesModeRealKeysEditLinesOutsideTheBlocks)
{
    const std::string left = "alpha\nbravo\ncharlie\ndelta\n";
    const std::string right = "alpha\nnew one\nnew two\nbravo\ncharlie\ndelta\n";
    struct Case {
        const char* name;
        bool relationLines;
        int pane;
        int row;            // the row of the edited line, "charlie"
        unsigned char file;
        std::string edited; // the file's table after Backspace and "x" at the line's end, then "z" by F2
    } cases[] = {
        {"left pane, relation lines", true, 1, 2, 0, "alpha\nbravo\ncharlixz\ndelta\n"},
        {"right pane, relation lines", true, 2, 4, 1, "alpha\nnew one\nnew two\nbravo\ncharlixz\ndelta\n"},
        {"left pane, aligned", false, 1, 4, 0, "alpha\nbravo\ncharlixz\ndelta\n"},
    };
    wxUIActionSimulator input;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vdMDIChildFrame* f = Open(VD_MODE_TEXT, {File("left.txt", left), File("right.txt", right)});
        book_->SetSelection(static_cast<size_t>(book_->FindPage(f)));
        f->GetSessionDetails()->m_bRelationLinesMode = c.relationLines;
        f->Compare(0);
        Settle(f);
        CListCtrlText3Ex* list = f->TextView().GetPaneList(c.pane);
        ASSERT_TRUE(list);
        ASSERT_EQ(RowText(*f, c.pane, c.row), "charlie");
        const std::string before = TableText(f, c.file);
        auto typed = [&](const std::string& from) {
            return vdtest::PumpUntil([&] { return TableText(f, c.file) != from && !f->IsCompareRunning(); },
                                     std::chrono::seconds(20));
        };
        auto clickAt = [&](int pos) {
            input.MouseMove(list->ClientToScreen(wxPoint(X(list, c.row, pos), Y(list, c.row))));
            input.MouseClick();
            ASSERT_TRUE(vdtest::PumpUntil([&] {
                const korta_util::CWordSelection& ws = f->TextState().m_stWordSelection;
                return ws.bStarted && ws.btCursorFrame == c.pane && ws.nCursorLine == c.row && ws.nCursorPos == pos;
            })) << "the caret stands where the pointer clicked";
        };
        clickAt(7);
        input.Char(WXK_BACK);
        ASSERT_TRUE(typed(before)) << "Backspace";
        const std::string backspaced = TableText(f, c.file);
        clickAt(6);
        input.Char('x');
        ASSERT_TRUE(typed(backspaced)) << "a character";
        const std::string charTyped = TableText(f, c.file);
        input.Char(WXK_F2);
        ASSERT_TRUE(vdtest::PumpUntil([&] {
            return f->TextView().GetInPlaceEdit() && f->TextView().GetInPlaceEdit()->IsShown();
        })) << "F2 opens the line editor";
        ASSERT_TRUE(vdtest::PumpUntil([&] { return f->TextView().GetInPlaceEdit()->HasFocus(); }));
        input.Char(WXK_END);
        input.Char('z');
        input.Char(WXK_RETURN);
        ASSERT_TRUE(typed(charTyped)) << "the line editor";
        EXPECT_EQ(TableText(f, c.file), c.edited);
        EXPECT_EQ(TableText(f, static_cast<unsigned char>(1 - c.file)), c.file == 0 ? right : left);
        book_->DeletePage(static_cast<size_t>(book_->FindPage(f)));
        Pump(std::chrono::milliseconds(50));
    }
}

TEST_F(TextCaret, KeysTypedFasterThanTheCompareAllLandInOrderEachItsOwnUndoStep)
{
    struct Stroke {
        int key;      // a key-down code, or 0 for the character
        wchar_t typed;
    };
    struct Case {
        const char* name;
        std::vector<Stroke> strokes;
        std::string file;                   // the left file afterwards
        std::pair<int, int> caret;          // real line of the file, position
        std::vector<std::string> undone;    // the left file after each undo step, newest first
    } cases[] = {
        {"characters, a move and delete",
         {{0, L'X'}, {0, L'Y'}, {WXK_LEFT, 0}, {0, L'Z'}, {WXK_DELETE, 0}},
         "alpha one\r\nbravoXZ two\r\ncharlie three\r\ndelta four\r\n",
         {2, 7},
         {"alpha one\r\nbravoXZY two\r\ncharlie three\r\ndelta four\r\n",
          "alpha one\r\nbravoXY two\r\ncharlie three\r\ndelta four\r\n",
          "alpha one\r\nbravoX two\r\ncharlie three\r\ndelta four\r\n", kLeft}},
        {"enter and backspace move the caret to the next line and back",
         {{0, L'X'}, {WXK_RETURN, 0}, {0, L'Y'}, {WXK_BACK, 0}},
         "alpha one\r\nbravoX\r\n two\r\ncharlie three\r\ndelta four\r\n",
         {3, 0},
         {"alpha one\r\nbravoX\r\nY two\r\ncharlie three\r\ndelta four\r\n",
          "alpha one\r\nbravoX\r\n two\r\ncharlie three\r\ndelta four\r\n",
          "alpha one\r\nbravoX two\r\ncharlie three\r\ndelta four\r\n", kLeft}},
        // F2 opens the line editor at the caret: what comes after it is typed into the editor until Enter writes
        // the line.
        {"keys after F2 go to the line editor",
         {{0, L'X'}, {WXK_F2, 0}, {0, L'Y'}, {0, L'Z'}, {WXK_LEFT, 0}, {WXK_BACK, 0}, {WXK_RETURN, 0}},
         "alpha one\r\nbravoXZ two\r\ncharlie three\r\ndelta four\r\n",
         {2, 6},
         {"alpha one\r\nbravoX two\r\ncharlie three\r\ndelta four\r\n", kLeft}},
    };
    for (const Case& c : cases) {
        vdMDIChildFrame* f = Compared(VD_MODE_TEXT, {kLeft, kRight});
        CListCtrlText3Ex* left = f->TextView().GetPaneList(1);
        ASSERT_TRUE(left) << c.name;
        Click(left, 1, 5);
        // All the keys come while the first key's compare still runs.
        for (const Stroke& s : c.strokes) {
            if (s.key)
                Key(left, s.key, false, false, false);
            else
                Char(left, s.typed, false);
        }
        const korta_util::CWordSelection& ws = f->TextState().m_stWordSelection;
        EXPECT_TRUE(vdtest::PumpUntil([&] { return TableText(f, 0) == c.file && !f->IsCompareRunning(); }))
            << c.name << ": " << TableText(f, 0);
        Settle(f);
        EXPECT_EQ(TableText(f, 0), c.file) << c.name;
        EXPECT_EQ(std::make_pair(static_cast<int>(ws.nRealLineNum), ws.nCursorPos), c.caret) << c.name;
        EXPECT_EQ(TableText(f, 1), kRight) << c.name;
        for (const std::string& expected : c.undone) {
            Undo(f);
            EXPECT_EQ(TableText(f, 0), expected) << c.name;
        }
    }
}

TEST_F(TextCaret, TypedKeysEditAWrappedLineWhereTheCaretStands)
{
    std::string longLine;
    for (int i = 0; i < 40; ++i)
        longLine += "word" + std::to_string(i) + " ";
    const std::string left = "first\n" + longLine + "\nlast\n", right = "first\nshort\nlast\n";
    // Where the line's second row starts, read from each session.
    int start = 0;
    enum Op { kChar, kBack, kEnter };
    struct Case {
        const char* name;
        int pressRow, pressFromStart;     // the press: row and character counted from the second row's start
        int shiftRow, shiftFromStart;     // shiftRow < 0: no selection
        Op op;
        std::function<std::string()> file; // the left file afterwards
        int caretLine;                     // real line of the caret
        std::function<int()> caretPos;     // its character
    } cases[] = {
        {"a character on the line's second row goes in at the caret", 2, 2, -1, 0, kChar,
         [&] { return "first\n" + longLine.substr(0, start + 2) + "Q" + longLine.substr(start + 2) + "\nlast\n"; }, 2,
         [&] { return start + 3; }},
        {"a character over a selection across two rows of the line replaces it within the line", 1, -3, 2, 2, kChar,
         [&] { return "first\n" + longLine.substr(0, start - 3) + "Q" + longLine.substr(start + 2) + "\nlast\n"; }, 2,
         [&] { return start - 2; }},
        {"backspace at a row's first character takes the character before it", 2, 0, -1, 0, kBack,
         [&] { return "first\n" + longLine.substr(0, start - 1) + longLine.substr(start) + "\nlast\n"; }, 2,
         [&] { return start - 1; }},
        {"enter splits the line at the caret", 2, 2, -1, 0, kEnter,
         [&] { return "first\n" + longLine.substr(0, start + 2) + "\n" + longLine.substr(start + 2) + "\nlast\n"; }, 3,
         [] { return 0; }},
    };
    for (const Case& c : cases) {
        vdMDIChildFrame* f = Compared(VD_MODE_TEXT, {left, right});
        // The setting outlives the session: a new session may open wrapped already.
        if (!f->TextView().WrapsLongLines())
            f->TextView().OnToggleWordWrap();
        ASSERT_TRUE(vdtest::PumpUntil([&] {
            return f->TextView().WrapsLongLines() && f->TextView().LineOfRow(1, 2) == 1;
        })) << c.name;
        CListCtrlText3Ex* list = f->TextView().GetPaneList(1);
        ASSERT_TRUE(list) << c.name;
        vd::stTextRowData second;
        ASSERT_TRUE(vd::ReadTextRow(*f->TextView().GetPaneState(), 1, 2, second));
        start = second.wrapStartChar;
        ASSERT_GT(start, 4);
        Click(list, c.pressRow, start + c.pressFromStart);
        if (c.shiftRow >= 0)
            Click(list, c.shiftRow, start + c.shiftFromStart, true);
        if (c.op == kChar)
            Char(list, L'Q');
        else
            Key(list, c.op == kBack ? WXK_BACK : WXK_RETURN);
        ASSERT_TRUE(vdtest::PumpUntil([&] { return !f->IsCompareRunning() && f->TextView().WrapsLongLines(); }))
            << c.name;
        Settle(f);
        EXPECT_EQ(TableText(f, 0), c.file()) << c.name;
        EXPECT_EQ(TableText(f, 1), right) << c.name << ": the other pane is untouched";
        // The caret is on its line at its character, on the row that shows that character.
        const korta_util::CWordSelection& ws = f->TextState().m_stWordSelection;
        EXPECT_EQ(std::make_pair(static_cast<int>(ws.nRealLineNum), ws.nCursorPos),
                  std::make_pair(c.caretLine, c.caretPos()))
            << c.name;
        const vd::CPaneSelectionRows rows(*f->TextView().GetPaneState(), 1, list->GetItemCount(true),
                                          list->GetCountPerPage());
        vd::stSelectionRow caretRow;
        ASSERT_TRUE(rows.Row(ws.nCursorLine, caretRow)) << c.name;
        EXPECT_EQ(caretRow.realLine, static_cast<unsigned>(c.caretLine)) << c.name;
        EXPECT_TRUE(caretRow.rowStart <= ws.nCursorPos && ws.nCursorPos <= caretRow.rowEnd)
            << c.name << ": row shows " << caretRow.rowStart << ".." << caretRow.rowEnd << ", caret at "
            << ws.nCursorPos;
        Undo(f);
        EXPECT_EQ(TableText(f, 0), left) << c.name << ": one undo step takes the key back";
    }
}

TEST_F(TextCaret, SelectedCharactersDraggedWithThePointerMoveWhereTheyAreDropped)
{
    // Row 2 of the left pane is a filler row facing the right file's added line.
    const std::string left = "alpha one\r\nbravo two\r\ncharlie three\r\ndelta four\r\n";
    const std::string right = "alpha one\r\nbravo TWO\r\nADDED\r\ncharlie three\r\ndelta four\r\n";
    struct Case {
        const char* name;
        Point caret;          // the selection: a press at caret, then Shift and a cursor key
        int key, count;
        Point press, drop;    // the pointer goes down on the selection and up at the drop point
        bool escape;          // Escape while the button is held
        std::string file;     // the left file afterwards
        Point after;          // the caret afterwards: real line of the file, position
    } cases[] = {
        {"a word over a filler row to a later line", {1, 6}, WXK_RIGHT, 3, {1, 7}, {4, 5}, false,
         "alpha one\r\nbravo \r\ncharlie three\r\ndeltatwo four\r\n", {4, 5}},
        {"characters with their line break up the file", {3, 0}, WXK_DOWN, 1, {3, 3}, {0, 0}, false,
         "charlie three\r\nalpha one\r\nbravo two\r\ndelta four\r\n", {1, 0}},
        {"released on the selection: a plain click there", {1, 6}, WXK_RIGHT, 3, {1, 7}, {1, 8}, false, left, {2, 8}},
        {"Escape gives the drag up", {1, 6}, WXK_RIGHT, 3, {1, 7}, {4, 5}, true, left, {2, 9}},
    };
    for (const Case& c : cases) {
        vdMDIChildFrame* f = Compared(VD_MODE_TEXT, {left, right});
        CListCtrlText3Ex* list = f->TextView().GetPaneList(1);
        ASSERT_TRUE(list) << c.name;
        // Selected with the keys: a third press on the row would make a triple click.
        Click(list, c.caret.first, c.caret.second);
        for (int i = 0; i < c.count; ++i)
            Key(list, c.key, true);
        const std::string selected = Selected(f);
        ASSERT_FALSE(selected.empty()) << c.name;

        // The drop caret: ink of the caret bar at the drop point only while the drag is under way.
        const wxColour caretColour = kortaThemes::wxCol(painted::Colours().textCompare.matchText.fg_);
        auto dropInk = [&] {
            const wxImage page = painted::Paint(list);
            int ink = 0;
            for (int x = X(list, c.drop.first, c.drop.second); x <= X(list, c.drop.first, c.drop.second + 1); ++x)
                ink += painted::Pixel(page, x, Y(list, c.drop.first)) == caretColour ? 1 : 0;
            return ink;
        };
        // Measured within a line, away from the selection's row.
        const bool dropOutside = c.drop.first != c.press.first && c.drop.second > 0;
        if (dropOutside) {
            EXPECT_EQ(dropInk(), 0) << c.name << ": no caret at the drop point before the drag";
        }
        PointerDrag(list, c.press, {(c.press.first + c.drop.first) / 2, 1}, c.drop, [&] {
            EXPECT_EQ(Selected(f), selected) << c.name << ": the selection stays while it is dragged";
            if (dropOutside) {
                EXPECT_GE(dropInk(), 1) << c.name << ": the drop caret follows the pointer";
                Screenshot("text-drag-drop-caret");
            }
            if (c.escape)
                Key(list, WXK_ESCAPE);
        });
        Settle(f);
        EXPECT_EQ(TableText(f, 0), c.file) << c.name;
        EXPECT_EQ(TableText(f, 1), right) << c.name << ": the other pane is untouched";
        const korta_util::CWordSelection& ws = f->TextState().m_stWordSelection;
        EXPECT_EQ(std::make_pair(ws.nRealLineNum, ws.nCursorPos), c.after) << c.name;
        if (c.escape) {
            EXPECT_EQ(Selected(f), selected) << c.name << ": the selection is kept";
        }
        if (c.file == left) {
            EXPECT_FALSE(f->GetTextModes()->Editing().NextUndoIsEdit()) << c.name << ": no edit was recorded";
            continue;
        }
        Undo(f);
        EXPECT_EQ(TableText(f, 0), left) << c.name << ": one undo step takes the whole move back";
        Key(list, 'Y', false, true);
        EXPECT_EQ(TableText(f, 0), c.file) << c.name << ": redo moves it again";
        // A saved file's edits can no longer be taken back, so the save comes last.
        std::wstring name = (dir_ / "moved.txt").wstring();
        int answer = 0, result = 0;
        ASSERT_EQ(f->GetTextModes()->Saving().SaveFileAs(name, name, 1, answer, &result, true, false, false), 1)
            << c.name;
        EXPECT_EQ(Bytes(name), c.file) << c.name << ": the saved file holds the move";
    }
}

TEST_F(TextCaret, AWordDraggedOntoAnotherRowOfItsWrappedLineMovesWithinTheLine)
{
    std::string longLine;
    for (int i = 0; i < 40; ++i)
        longLine += "word" + std::to_string(i) + " ";
    const std::string left = "first\n" + longLine + "\nlast\n";
    vdMDIChildFrame* f = Compared(VD_MODE_TEXT, {left, "first\nshort\nlast\n"});
    f->TextView().OnToggleWordWrap();
    Pump(std::chrono::milliseconds(100));
    ASSERT_TRUE(f->TextView().WrapsLongLines());
    CListCtrlText3Ex* list = f->TextView().GetPaneList(1);
    vd::stTextRowData second;
    ASSERT_TRUE(vd::ReadTextRow(*f->TextView().GetPaneState(), 1, 2, second));
    const int start = second.wrapStartChar;
    ASSERT_EQ(f->TextView().LineOfRow(1, 2), 1) << "the long line's second row";

    // "word1" on the line's first row, dropped two characters into its second row.
    Click(list, 1, 6);
    for (int i = 0; i < 5; ++i)
        Key(list, WXK_RIGHT, true);
    ASSERT_EQ(Selected(f), "word1");
    PointerDrag(list, {1, 8}, {2, start}, {2, start + 2}, [] {});
    Settle(f);
    std::string moved = longLine;
    moved.erase(6, 5);
    moved.insert(static_cast<std::size_t>(start + 2 - 5), "word1");
    EXPECT_EQ(TableText(f, 0), "first\n" + moved + "\nlast\n");
    const korta_util::CWordSelection& ws = f->TextState().m_stWordSelection;
    EXPECT_EQ(std::make_pair(ws.nRealLineNum, ws.nCursorPos), std::make_pair(2, start + 2 - 5))
        << "the caret stands where the word went in";
    Undo(f);
    EXPECT_EQ(TableText(f, 0), left);
}

TEST_F(TextCaret, ARightClickWithinASelectionOverLinesKeepsItForTheMenu)
{
    vdMDIChildFrame* f = Compared(VD_MODE_TEXT, {kLeft, kRight});
    CListCtrlText3Ex* left = f->TextView().GetPaneList(1);
    ASSERT_TRUE(left);
    Click(left, 0, 6);
    Click(left, 2, 7, true);
    const std::string over = Selected(f);
    ASSERT_EQ(over, "one\r\nbravo two\r\ncharlie");
    // The context menu comes up modal: it is closed again as soon as it shows.
    auto rightClick = [left](int row, int pos) {
        wxUIActionSimulator keys;
        wxTimer close;
        close.Bind(wxEVT_TIMER, [&keys](wxTimerEvent&) { keys.Char(WXK_ESCAPE); });
        close.StartOnce(300);
        wxMouseEvent right(wxEVT_RIGHT_DOWN);
        right.m_x = X(left, row, pos);
        right.m_y = Y(left, row);
        right.SetEventObject(left);
        left->ProcessWindowEvent(right);
        Pump();
    };
    rightClick(1, 2);
    EXPECT_EQ(Selected(f), over) << "the click lay within the selection";
    EXPECT_EQ(Rows(left), (std::vector<unsigned>{0, 1, 2}));
    rightClick(3, 2);
    EXPECT_EQ(CaretOf(f), std::make_pair(3, 2)) << "outside it the click places the caret";
    EXPECT_EQ(Rows(left), std::vector<unsigned>{3});
    EXPECT_NE(Selected(f), over);
}

// Keys on a real session edit across line ends and over lines: Delete and Backspace join lines, Enter splits
// them, a character goes in, three selected lines are pasted over, a selection is cut; each step is undone back
// to the file as it was read and done again with Control+Y, and the saved file holds the bytes in the file's own
// encoding and line ends, its last line still without terminator.
TEST_F(TextCaret, KeysEditAcrossLinesAndEveryStepIsUndoneAndRedoneInTheFilesOwnBytes)
{
    auto utf16 = [](const std::string& utf8) {
        const std::wstring wide = wxString::FromUTF8(utf8).ToStdWstring();
        std::string out = "\xFF\xFE";
        for (wchar_t c : wide)
            out += std::string{static_cast<char>(c & 0xFF), static_cast<char>((c >> 8) & 0xFF)};
        return out;
    };
    auto cp1252 = [](std::string utf8) {
        for (std::size_t at; (at = utf8.find("\xC3\xA9")) != std::string::npos;)
            utf8.replace(at, 2, "\xE9");
        return utf8;
    };
    auto same = [](const std::string& utf8) { return utf8; };
    struct Case {
        const char* name;
        const char* terminator;
        std::function<std::string(const std::string&)> encode;
    } cases[] = {
        {"UTF-8, LF", "\n", same},
        {"UTF-16 with BOM, CR LF", "\r\n", utf16},
        {"CP1252, CR LF", "\r\n", cp1252},
    };
    for (const Case& c : cases) {
        const std::string t = c.terminator;
        auto text = [&](std::initializer_list<const char*> lines) {
            std::string all;
            bool first = true;
            for (const char* line : lines) {
                all += (first ? "" : t) + line;
                first = false;
            }
            return all; // the last line has no terminator
        };
        const std::string original = text({"one", "tw\xC3\xA9", "three", "four"});
        vdMDIChildFrame* f = Compared(VD_MODE_TEXT, {c.encode(original), c.encode(original)});
        CListCtrlText3Ex* list = f->TextView().GetPaneList(1);
        ASSERT_TRUE(list) << c.name;
        std::vector<std::string> states{TableText(f, 0)};
        ASSERT_EQ(states.back(), original) << c.name;
        auto step = [&](const char* what, const std::function<void()>& keys, const std::string& expected) {
            keys();
            Pump(std::chrono::milliseconds(20));
            EXPECT_FALSE(f->IsCompareRunning()) << c.name << ", " << what << ": an edit compares nothing";
            EXPECT_EQ(TableText(f, 0), expected) << c.name << ", " << what;
            states.push_back(TableText(f, 0));
        };
        step("Delete at a line's end", [&] { Click(list, 0, 3); Key(list, WXK_DELETE); },
             text({"onetw\xC3\xA9", "three", "four"}));
        step("Enter", [&] { Key(list, WXK_RETURN); }, original);
        step("Backspace at a line's start", [&] { Key(list, WXK_BACK); }, text({"onetw\xC3\xA9", "three", "four"}));
        step("Enter again", [&] { Key(list, WXK_RETURN); }, original);
        step("a character", [&] { Char(list, L'X'); }, text({"one", "Xtw\xC3\xA9", "three", "four"}));
        step("three lines pasted over",
             [&] {
                 Click(list, 0, 0);
                 Click(list, 3, 0, true);
                 ASSERT_TRUE(wxTheClipboard->Open());
                 wxTheClipboard->SetData(new wxTextDataObject("P\nQ\n"));
                 wxTheClipboard->Close();
                 Key(list, 'V', false, true);
             },
             text({"P", "Q", "four"}));
        step("a cut",
             [&] {
                 Click(list, 0, 0);
                 Key(list, WXK_RIGHT, true);
                 Key(list, 'X', false, true);
             },
             text({"", "Q", "four"}));
        wxString cut;
        ASSERT_TRUE(wxTheClipboard->Open());
        wxTextDataObject data;
        wxTheClipboard->GetData(data);
        wxTheClipboard->Close();
        EXPECT_EQ(data.GetText(), "P") << c.name << ": the cut text is on the clipboard";

        for (std::size_t undo = states.size() - 1; undo > 0; --undo) {
            f->EditMergeUndo();
            Pump(std::chrono::milliseconds(20));
            EXPECT_EQ(TableText(f, 0), states[undo - 1]) << c.name << ": undo of step " << undo;
        }
        for (std::size_t redo = 1; redo < states.size(); ++redo) {
            Key(list, 'Y', false, true);
            EXPECT_EQ(TableText(f, 0), states[redo]) << c.name << ": redo of step " << redo;
        }
        Screenshot((std::string("edited-across-lines-") + std::to_string(&c - cases)).c_str());
        std::wstring name = f->GetSessionDetails()->GetFileName(1);
        const std::wstring target = File((std::string("saved") + std::to_string(&c - cases) + ".txt").c_str(), "");
        int answer = 0, result = 0;
        ASSERT_EQ(f->GetTextModes()->Saving().SaveFileAs(name, target, 1, answer, &result, false, false, false), 1)
            << c.name;
        EXPECT_EQ(Bytes(target), c.encode(text({"", "Q", "four"}))) << c.name;
    }
}

// A letter with its accent and an emoji with its skin tone (outside the 16-bit range: a surrogate pair in
// UTF-16) are one character each: the keys step over them and Backspace and Delete take them whole, so the
// saved file holds whole characters in its own encoding. Left twice from the line's end used to stop between
// the emoji and its skin tone, and Backspace there left the skin tone alone.
TEST_F(TextCaret, KeysTakeWholeCharactersAndTheSavedFileHoldsNoBrokenOne)
{
    auto utf16 = [](const std::string& utf8) {
        std::string out = "\xFF\xFE";
        auto unit = [&out](unsigned u) { out += std::string{static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)}; };
        const std::wstring wide = wxString::FromUTF8(utf8).ToStdWstring();
        for (wchar_t c : wide) {
            const auto v = static_cast<unsigned>(c);
            if (v < 0x10000) {
                unit(v);
            } else {
                unit(0xD800 + ((v - 0x10000) >> 10));
                unit(0xDC00 + ((v - 0x10000) & 0x3FF));
            }
        }
        return out;
    };
    auto same = [](const std::string& utf8) { return utf8; };
    struct Case {
        const char* name;
        std::function<std::string(const std::string&)> encode;
    } cases[] = {{"UTF-8", same}, {"UTF-16 with BOM", utf16}};
    const std::string accent = "e\xCC\x81", thumb = "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD";
    const std::string original = "x" + accent + thumb + "y\nsecond\n";
    for (const Case& c : cases) {
        vdMDIChildFrame* f = Compared(VD_MODE_TEXT, {c.encode(original), c.encode(original)});
        CListCtrlText3Ex* list = f->TextView().GetPaneList(1);
        ASSERT_TRUE(list) << c.name;
        ASSERT_EQ(TableText(f, 0), original) << c.name;
        Click(list, 0, 0);
        Key(list, WXK_END);
        Key(list, WXK_LEFT);
        Key(list, WXK_LEFT);
        EXPECT_EQ(CaretOf(f), std::make_pair(0, 3)) << c.name << ": left steps over the emoji and its skin tone";
        Key(list, WXK_BACK);
        EXPECT_EQ(TableText(f, 0), "x" + thumb + "y\nsecond\n") << c.name << ": backspace takes the accented letter";
        Key(list, WXK_DELETE);
        EXPECT_EQ(TableText(f, 0), "xy\nsecond\n") << c.name << ": delete takes the emoji with its skin tone";
        Key(list, WXK_RIGHT);
        Char(list, L'\U0001F600');
        EXPECT_EQ(TableText(f, 0), "xy\xF0\x9F\x98\x80\nsecond\n") << c.name << ": an emoji typed";
        Key(list, WXK_LEFT);
        Key(list, WXK_BACK);
        EXPECT_EQ(TableText(f, 0), "x\xF0\x9F\x98\x80\nsecond\n") << c.name;
        Screenshot((std::string("whole-characters-") + std::to_string(&c - cases)).c_str());
        std::wstring name = f->GetSessionDetails()->GetFileName(1);
        const std::wstring target = File((std::string("whole") + std::to_string(&c - cases) + ".txt").c_str(), "");
        int answer = 0, result = 0;
        ASSERT_EQ(f->GetTextModes()->Saving().SaveFileAs(name, target, 1, answer, &result, false, false, false), 1)
            << c.name;
        EXPECT_EQ(Bytes(target), c.encode("x\xF0\x9F\x98\x80\nsecond\n")) << c.name;
    }
}
