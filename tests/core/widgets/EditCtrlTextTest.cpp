// The one-line edit control's text model: caret and selection, edits and their undo, keys, pixel mapping
// and scrolling, measured with a fixed-width font.
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <wx/defs.h>

#include "widgets/EditCtrlText.h"

namespace {

// Every character 10 pixels wide in a control 100 pixels wide: ten characters fit.
class FixedMetrics : public vd::EditCtrlMetrics {
public:
    int TextWidth(const std::wstring& shown) override { return 10 * static_cast<int>(shown.size()); }
    int ClientWidth() override { return width; }
    double AverageCharWidth() override { return 10.0; }
    bool ShowWhitespace() override { return whitespace; }
    int width = 100;
    bool whitespace = false;
};

class EditCtrlTextTest : public ::testing::Test {
protected:
    // A control holding text with the caret at index caret.
    void Start(const std::wstring& text, int caret)
    {
        edit.SetWindowText(text);
        edit.SetSel(caret, caret);
    }
    void Key(int code, wchar_t typed = 0, bool ctrl = false, bool shift = false)
    {
        edit.HandleKey(code, typed, ctrl, shift);
    }
    void Type(const std::wstring& text)
    {
        for (wchar_t c : text)
            Key(c, c);
    }
    std::pair<int, int> Sel()
    {
        int s = -9, e = -9;
        edit.GetSel(s, e);
        return {s, e};
    }

    FixedMetrics metrics;
    vd::EditCtrlText edit{&metrics};
};

TEST_F(EditCtrlTextTest, SetSelClampsAndLeavesNoCaretForNegatives)
{
    struct Case {
        int start, end;
        std::pair<int, int> sel;
        int caret;
    } cases[] = {
        {0, -1, {0, 5}, 5},   // everything
        {3, 100, {3, 5}, 5},  // an end beyond the text is cut to it
        {2, 2, {2, 2}, 2},    // a caret only
        {-1, 3, {0, 3}, 3},   // a negative start selects from 0
    };
    for (const Case& c : cases) {
        edit.SetWindowText(L"hello");
        edit.SetSel(c.start, c.end);
        EXPECT_EQ(Sel(), c.sel) << c.start << "," << c.end;
        EXPECT_EQ(edit.m_stWordSelection.nCursorPos, c.caret) << c.start << "," << c.end;
    }
    edit.SetSel(-1, -1);
    EXPECT_EQ(edit.m_stWordSelection.nCursorPos, -1);
    EXPECT_FALSE(edit.HasSelection());
}

TEST_F(EditCtrlTextTest, WithoutCaretOnlyHomeAndEndAct)
{
    edit.SetWindowText(L"abc");
    edit.SetSel(-1, -1);
    Type(L"x");
    Key(WXK_BACK);
    Key(WXK_DELETE);
    EXPECT_EQ(edit.GetEditWindowText(), L"abc");
    EXPECT_EQ(edit.UndoCount(), 0u);
    Key(WXK_END);
    EXPECT_EQ(edit.m_stWordSelection.nCursorPos, 3);
    Type(L"d");
    EXPECT_EQ(edit.GetEditWindowText(), L"abcd");
}

TEST_F(EditCtrlTextTest, TypingDeletingAndUndoEachStep)
{
    Start(L"abc", 1);
    Type(L"XY");
    EXPECT_EQ(edit.GetEditWindowText(), L"aXYbc");
    EXPECT_EQ(edit.m_stWordSelection.nCursorPos, 3);
    Key(WXK_BACK);
    EXPECT_EQ(edit.GetEditWindowText(), L"aXbc");
    Key(WXK_DELETE);
    EXPECT_EQ(edit.GetEditWindowText(), L"aXc");
    EXPECT_EQ(edit.UndoCount(), 4u); // every typed character and every deletion is one step
    Key('Z', 0, true);
    EXPECT_EQ(edit.GetEditWindowText(), L"aXbc");
    Key('Z', 0, true);
    Key('Z', 0, true);
    Key('Z', 0, true);
    EXPECT_EQ(edit.GetEditWindowText(), L"abc");
    EXPECT_FALSE(edit.UndoFunc()); // an empty history changes nothing
    EXPECT_EQ(edit.GetEditWindowText(), L"abc");
}

TEST_F(EditCtrlTextTest, UndoPutsBackEachEarlierTextInTurn)
{
    edit.SetWindowText(L"abcdefgh");
    struct Step {
        int selStart, selEnd; // the selection the change is made on
        std::function<void()> change;
    } steps[] = {
        {2, 2, [&] { Type(L"X"); }},
        {1, 5, [&] { edit.PasteFunc(L"1 22 "); }}, // a selection replaced by a longer text
        {3, 7, [&] { Key(WXK_DELETE); }},          // a selection across the pasted text
        {4, 4, [&] { Key(WXK_BACK); }},
        {0, -1, [&] { Type(L"Q"); }},              // everything replaced
    };
    std::vector<std::wstring> before;
    for (const Step& step : steps) {
        before.push_back(edit.GetEditWindowText());
        edit.SetSel(step.selStart, step.selEnd);
        step.change();
    }
    ASSERT_EQ(edit.GetEditWindowText(), L"Q");
    ASSERT_EQ(edit.UndoCount(), std::size(steps));
    for (std::size_t i = std::size(steps); i-- > 0;) {
        ASSERT_TRUE(edit.UndoFunc());
        EXPECT_EQ(edit.GetEditWindowText(), before[i]) << "undo of step " << i;
        // The caret goes back to the end of the selection the change was made on.
        const int end = steps[i].selEnd < 0 ? static_cast<int>(before[i].size()) : steps[i].selEnd;
        EXPECT_EQ(edit.m_stWordSelection.nCursorPos, end) << "undo of step " << i;
    }

    // A text put in without an undo step of its own: the step before it still puts back the text it changed.
    Start(L"abc", 3);
    Type(L"d");
    edit.SetWindowText(L"something else");
    edit.PasteFunc(L"!", false);
    ASSERT_TRUE(edit.UndoFunc());
    EXPECT_EQ(edit.GetEditWindowText(), L"abc");
}

// A paste without an undo step keeps the selection, but never past the text a shorter paste leaves: the caret
// and both ends stand inside it, and what is selected and copied is text that is there.
TEST_F(EditCtrlTextTest, APasteWithoutAnUndoStepKeepsTheSelectionInsideTheText)
{
    edit.SetWindowText(L"abcdefgh");
    edit.SetSel(2, 8);
    edit.PasteFunc(L"X", false);
    ASSERT_EQ(edit.GetEditWindowText(), L"abX");
    EXPECT_EQ(Sel(), std::make_pair(2, 3));
    EXPECT_LE(edit.m_stWordSelection.nCursorPos, 3);
    EXPECT_LE(edit.m_stWordSelection.nFirstClickedPos, 3);
    EXPECT_EQ(edit.CopyFunc(), L"X");
    Key(WXK_LEFT, 0, false, true); // Shift+Left from the caret shortens the selection by one character
    EXPECT_EQ(Sel(), std::make_pair(2, 2));
}

// A key in a long line measures the characters near the caret, not the line up to it: counted here as the
// characters handed to the font.
TEST_F(EditCtrlTextTest, KeysAndClicksInALongLineMeasureOnlyNearTheCaret)
{
    class CountingMetrics : public FixedMetrics {
    public:
        int TextWidth(const std::wstring& shown) override
        {
            measured += shown.size();
            return FixedMetrics::TextWidth(shown);
        }
        std::size_t measured = 0;
    } counting;
    vd::EditCtrlText text(&counting);
    const int length = 100000;
    std::wstring line(static_cast<std::size_t>(length), L'a');
    text.SetWindowText(line);
    text.SetSel(length, length);
    // A screenful is ten characters: whatever a key measures beyond a few screens grows with the line.
    constexpr std::size_t kNear = 200;
    struct Case {
        const char* what;
        int code;
        wchar_t typed;
        bool shift;
        int caret; // after the key
    } cases[] = {
        {"typing at the end", 'b', L'b', false, length + 1},
        {"Backspace", WXK_BACK, 0, false, length},
        {"Left", WXK_LEFT, 0, false, length - 1},
        {"Right", WXK_RIGHT, 0, false, length},
        {"Shift+Left", WXK_LEFT, 0, true, length - 1},
        {"Home", WXK_HOME, 0, false, 0},
        {"typing at the start", 'c', L'c', false, 1},
        {"Shift+End", WXK_END, 0, true, length + 1},
        {"End", WXK_END, 0, false, length + 1},
        {"Left from the end", WXK_LEFT, 0, false, length},
        {"Delete", WXK_DELETE, 0, false, length},
    };
    for (const Case& c : cases) {
        counting.measured = 0;
        text.HandleKey(c.code, c.typed, false, c.shift);
        EXPECT_LE(counting.measured, kNear) << c.what;
        EXPECT_EQ(text.m_stWordSelection.nCursorPos, c.caret) << c.what;
    }
    EXPECT_EQ(text.GetEditWindowText(), L"c" + std::wstring(static_cast<std::size_t>(length - 1), L'a'));

    text.HandleKey(WXK_HOME, 0, false, false);
    counting.measured = 0;
    int index = -1, pixel = -1;
    ASSERT_TRUE(text.GetNearestPosition(55, index, pixel));
    EXPECT_LE(counting.measured, kNear) << "a click";
    EXPECT_EQ(index, 5);
    EXPECT_EQ(pixel, 50);
}

TEST_F(EditCtrlTextTest, BackspaceAtStartAndDeleteAtEndChangeNothing)
{
    Start(L"abc", 0);
    Key(WXK_BACK);
    Start(L"abc", 3);
    Key(WXK_DELETE);
    EXPECT_EQ(edit.GetEditWindowText(), L"abc");
    EXPECT_EQ(edit.UndoCount(), 0u);
}

// A letter with its accent and an emoji with its skin tone are one grapheme each: the caret steps over them,
// Backspace, Delete and Shift take them whole, and a caret set inside one stands before it.
TEST_F(EditCtrlTextTest, KeysStepOverAndTakeWholeGraphemes)
{
    const std::wstring accent = L"e\u0301", thumb = L"\U0001F44D\U0001F3FD";
    const std::wstring text = L"x" + accent + thumb + L"y"; // graphemes start at 0, 1, 3, 5 (the end 6)
    struct Case {
        const char* name;
        int caret;
        std::vector<std::pair<int, bool>> keys; // (key, shift)
        std::wstring text;
        int caretAfter;
    } cases[] = {
        {"right over the accented letter", 1, {{WXK_RIGHT, false}}, text, 3},
        {"left over the thumb", 5, {{WXK_LEFT, false}}, text, 3},
        {"backspace after the thumb", 5, {{WXK_BACK, false}}, L"x" + accent + L"y", 3},
        {"delete before the accented letter", 1, {{WXK_DELETE, false}}, L"x" + thumb + L"y", 1},
        {"a caret set inside the letter stands before it", 2, {{WXK_DELETE, false}}, L"x" + thumb + L"y", 1},
        {"shift+left then delete", 3, {{WXK_LEFT, true}, {WXK_DELETE, false}}, L"x" + thumb + L"y", 1},
        {"right twice then backspace", 0, {{WXK_RIGHT, false}, {WXK_RIGHT, false}, {WXK_BACK, false}},
         L"x" + thumb + L"y", 1},
    };
    for (const Case& c : cases) {
        Start(text, c.caret);
        for (const auto& [key, shift] : c.keys)
            Key(key, 0, false, shift);
        EXPECT_EQ(edit.GetEditWindowText(), c.text) << c.name;
        EXPECT_EQ(edit.m_stWordSelection.nCursorPos, c.caretAfter) << c.name;
    }
}

TEST_F(EditCtrlTextTest, TypingOverSelectionAndUndoPutsCaretAtOldEnd)
{
    edit.SetWindowText(L"abcdef");
    edit.SetSel(1, 4);
    Type(L"Z");
    EXPECT_EQ(edit.GetEditWindowText(), L"aZef");
    EXPECT_EQ(Sel(), std::make_pair(2, 2));
    edit.UndoFunc();
    EXPECT_EQ(edit.GetEditWindowText(), L"abcdef");
    EXPECT_EQ(Sel(), std::make_pair(4, 4));
    EXPECT_EQ(edit.m_stWordSelection.nFirstClickedPos, 4);
}

TEST_F(EditCtrlTextTest, CtrlLettersAndKeysWithoutEffect)
{
    Start(L"ab", 2);
    Key('Y', 'y', true);           // nothing
    Key(WXK_RETURN);               // kind 1: Enter inserts nothing
    Key('Q', 'q', true);           // other Ctrl letters type
    EXPECT_EQ(edit.GetEditWindowText(), L"abq");
    EXPECT_EQ(edit.HandleKey('C', 0, true, false), vd::EditKeyAction::Copy);
    EXPECT_EQ(edit.HandleKey('V', 0, true, false), vd::EditKeyAction::Paste);
    EXPECT_EQ(edit.HandleKey('X', 0, true, false), vd::EditKeyAction::Cut);
    EXPECT_EQ(edit.HandleKey(WXK_RETURN, 0, false, false), vd::EditKeyAction::Enter);
    EXPECT_EQ(edit.GetEditWindowText(), L"abq");
    Key('A', 0, true);
    EXPECT_EQ(Sel(), std::make_pair(0, 3));
}

TEST_F(EditCtrlTextTest, ShiftStretchesFromAnchorAndCopyTakesSelection)
{
    Start(L"abcdef", 2);
    Key(WXK_RIGHT, 0, false, true);
    Key(WXK_RIGHT, 0, false, true);
    EXPECT_EQ(Sel(), std::make_pair(2, 4));
    EXPECT_EQ(edit.CopyFunc(), L"cd");
    Key(WXK_HOME, 0, false, true);
    EXPECT_EQ(Sel(), std::make_pair(0, 2));
    Key(WXK_END, 0, false, true);
    EXPECT_EQ(Sel(), std::make_pair(2, 6));
    Key(WXK_LEFT); // collapses
    EXPECT_FALSE(edit.HasSelection());
    EXPECT_EQ(edit.CopyFunc(), L"");
}

TEST_F(EditCtrlTextTest, PasteKeepsLineBreaksAndCaretStopsAtFirst)
{
    Start(L"ab", 1);
    edit.PasteFunc(L"1\n2");
    EXPECT_EQ(edit.GetEditWindowText(), L"a1\n2b");
    Key(WXK_HOME);
    for (int i = 0; i < 5; ++i)
        Key(WXK_RIGHT);
    EXPECT_EQ(edit.m_stWordSelection.nCursorPos, 2); // before the line break
    edit.PasteFunc(L"");
    EXPECT_EQ(edit.UndoCount(), 1u);
}

TEST_F(EditCtrlTextTest, PixelMappingPutsCaretBeforeCharacterUnderPoint)
{
    edit.SetWindowText(L"abc\ndef");
    struct Case {
        int pixel, index, caretPixel;
    } cases[] = {
        {0, 0, 0}, {9, 0, 0},   // anywhere on a character: the gap to its left
        {15, 1, 10},            // right half too
        {29, 2, 20},
        {35, 3, 30},            // past the line break: before it
        {500, 3, 30},
    };
    for (const Case& c : cases) {
        int index = -1, pixel = -1;
        ASSERT_TRUE(edit.GetNearestPosition(c.pixel, index, pixel));
        EXPECT_EQ(index, c.index) << c.pixel;
        EXPECT_EQ(pixel, c.caretPixel) << c.pixel;
    }
    edit.SetWindowText(L"ab");
    int index = -1, pixel = -1;
    ASSERT_TRUE(edit.GetNearestPosition(500, index, pixel));
    EXPECT_EQ(index, 2); // beyond the end: after the last character
    EXPECT_EQ(pixel, 20);
    edit.SetWindowText(L"");
    EXPECT_FALSE(edit.GetNearestPosition(5, index, pixel));
}

TEST_F(EditCtrlTextTest, TypingAtRightEdgeScrollsAndLeftAtFirstVisibleScrollsBack)
{
    Start(L"", 0);
    Type(L"0123456789abcdef");
    EXPECT_GT(edit.m_nScrollPos, 0);
    const int caretX = edit.m_stWordSelection.nCursorPos * 10 - edit.m_nScrollPos * 10;
    EXPECT_LT(caretX, metrics.width - 1); // the caret stays left of the border
    EXPECT_EQ(edit.ScrollPixels(), edit.m_nScrollPos * 10);

    // Put the caret on the first visible character: Left scrolls one without moving, then moves.
    const int first = edit.m_nScrollPos;
    edit.m_stWordSelection.nCursorPos = first;
    edit.m_stWordSelection.nStartPos = edit.m_stWordSelection.nEndPos = first;
    edit.m_stWordSelection.nFirstClickedPos = first;
    Key(WXK_LEFT);
    EXPECT_EQ(edit.m_stWordSelection.nCursorPos, first);
    EXPECT_EQ(edit.m_nScrollPos, first - 1);
    Key(WXK_LEFT);
    EXPECT_EQ(edit.m_stWordSelection.nCursorPos, first - 1);
    Key(WXK_HOME);
    EXPECT_EQ(edit.m_nScrollPos, 0);
}

TEST_F(EditCtrlTextTest, WhitespaceMarksAreMeasuredAndBreaksTakeNoWidth)
{
    class MarkMetrics : public FixedMetrics {
    public:
        int TextWidth(const std::wstring& shown) override
        {
            int width = 0;
            for (wchar_t c : shown)
                width += c == 0x00B7 ? 3 : 10;
            return width;
        }
    } marks;
    marks.whitespace = true;
    vd::EditCtrlText text(&marks);
    text.SetWindowText(L"a b\r\n");
    EXPECT_EQ(text.WidthOf(0, 5), 23);
    marks.whitespace = false;
    EXPECT_EQ(text.WidthOf(0, 5), 30);
}

} // namespace
