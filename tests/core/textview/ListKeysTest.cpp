// Key classes of the lists and the keypad translation.
#include <gtest/gtest.h>

#include <wx/defs.h>

#include "textview/ListKeys.h"

// The two functions share one table because their answers differ. Return, Delete and Backspace
// count as navigation yet get 0 from IsValidChar, while Shift and Control get 1 without being
// navigation. The movement keys satisfy both; Tab, Insert and a plain letter satisfy neither.
TEST(ListKeys, NavigationAndValidKeys)
{
    struct Case {
        int key;
        bool navigation;
        int valid;
    } cases[] = {
        {WXK_RETURN, true, 0}, {WXK_DELETE, true, 0},  {WXK_BACK, true, 0},     {WXK_END, true, 1},
        {WXK_HOME, true, 1},   {WXK_LEFT, true, 1},    {WXK_UP, true, 1},       {WXK_RIGHT, true, 1},
        {WXK_DOWN, true, 1},   {WXK_PAGEUP, true, 1},  {WXK_PAGEDOWN, true, 1}, {WXK_SHIFT, false, 1},
        {WXK_CONTROL, false, 1}, {WXK_TAB, false, 0},  {'a', false, 0},        {WXK_INSERT, false, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(vd::IsNavigationKey(c.key), c.navigation) << c.key;
        EXPECT_EQ(vd::IsValidChar(c.key), c.valid) << c.key;
    }
}

// ConvertKeyPadLinux rewrites the record in place, in one of three ways. Digits and the operators
// keep m_keyCode and get only their character as raw code; Enter, Space, Tab, F3, the separator
// and the movement and editing keys change both codes; WXK_NUMPAD_BEGIN and an ordinary letter
// change neither.
TEST(ListKeys, KeypadBecomesMainKeys)
{
    struct Case {
        int key;
        int keyAfter, rawAfter;
    } cases[] = {
        {WXK_NUMPAD5, WXK_NUMPAD5, '5'},          // digits change the raw code only
        {WXK_NUMPAD0, WXK_NUMPAD0, '0'},
        {WXK_NUMPAD_ENTER, WXK_RETURN, WXK_RETURN},
        {WXK_NUMPAD_SPACE, ' ', ' '},
        {WXK_NUMPAD_TAB, '\t', '\t'},
        {WXK_NUMPAD_F3, WXK_F3, WXK_F3},
        {WXK_NUMPAD_HOME, WXK_HOME, WXK_HOME},
        {WXK_NUMPAD_PAGEDOWN, WXK_PAGEDOWN, WXK_PAGEDOWN},
        {WXK_NUMPAD_END, WXK_END, WXK_END},
        {WXK_NUMPAD_INSERT, WXK_INSERT, WXK_INSERT},
        {WXK_NUMPAD_DELETE, WXK_DELETE, WXK_DELETE},
        {WXK_NUMPAD_SEPARATOR, WXK_SEPARATOR, WXK_SEPARATOR},
        {WXK_NUMPAD_ADD, WXK_NUMPAD_ADD, '+'},
        {WXK_NUMPAD_DIVIDE, WXK_NUMPAD_DIVIDE, '/'},
        {WXK_NUMPAD_DECIMAL, WXK_NUMPAD_DECIMAL, '.'},
        {WXK_NUMPAD_BEGIN, WXK_NUMPAD_BEGIN, 999}, // left alone
        {'x', 'x', 999},
    };
    for (const Case& c : cases) {
        ProcessKeyData key;
        key.m_keyCode = c.key;
        // 999 marks a raw code nobody has written. If it is still there after the call, the
        // function left the field alone, which is what the WXK_NUMPAD_BEGIN and 'x' rows expect.
        key.m_rawKeyCode = 999;
        vd::ConvertKeyPadLinux(key);
        EXPECT_EQ(key.m_keyCode, c.keyAfter) << c.key;
        EXPECT_EQ(key.m_rawKeyCode, c.rawAfter) << c.key;
    }
}

// The result says whether the pane takes the key; the direction and the scroll code are left in
// the same record. The two axes reuse codes, 0 for both up and left and 6 for Home with or without
// Control, so m_scrollBarCode has a meaning only together with m_vertical or m_horizontal. Escape,
// F5 and Control+Y are taken without scrolling and keep -1.
TEST(ListKeys, PaneKeysMoveRowsOrTheCursor)
{
    struct Case {
        const char* name;
        int key;
        bool control, alt;
        bool taken, vertical, horizontal, updateLine;
        int code;
    } cases[] = {
        {"up", WXK_UP, false, false, true, true, false, true, 0},
        {"down", WXK_DOWN, false, false, true, true, false, true, 1},
        {"page up", WXK_PAGEUP, false, false, true, true, false, true, 2},
        {"page down", WXK_PAGEDOWN, false, false, true, true, false, true, 3},
        {"control+home", WXK_HOME, true, false, true, true, false, true, 6},
        {"control+end", WXK_END, true, false, true, true, false, true, 7},
        {"home", WXK_HOME, false, false, true, false, true, false, 6},
        {"end", WXK_END, false, false, true, false, true, false, 7},
        {"left", WXK_LEFT, false, false, true, false, true, false, 0},
        {"right", WXK_RIGHT, false, false, true, false, true, false, 1},
        {"escape", WXK_ESCAPE, false, false, true, false, false, false, -1},
        {"F5", WXK_F5, false, false, true, false, false, false, -1},
        {"control+Y", 'Y', true, false, true, false, false, false, -1},
        {"alt+down", WXK_DOWN, false, true, false, false, false, false, -1},
        {"control itself", WXK_CONTROL, true, false, false, false, false, false, -1},
        {"a typed character", 'A', false, false, false, false, false, false, -1},
        {"enter", WXK_RETURN, false, false, false, false, false, false, -1},
    };
    for (const Case& c : cases) {
        // A new record for each case keeps flags set by an earlier key out of the checks that
        // expect false or -1.
        ProcessKeyData key;
        key.m_keyCode = c.key;
        key.m_ctrlPressed = c.control;
        key.m_altPressed = c.alt;
        EXPECT_EQ(vd::ClassifyPaneKey(key), c.taken) << c.name;
        EXPECT_EQ(key.m_vertical, c.vertical) << c.name;
        EXPECT_EQ(key.m_horizontal, c.horizontal) << c.name;
        EXPECT_EQ(key.m_updateLine, c.updateLine) << c.name;
        EXPECT_EQ(key.m_scrollBarCode, c.code) << c.name;
    }
    // Backspace and Delete are told apart by flags of their own and so stand outside the table.
    // They also carry codes 0 and 1, the same as left and right.
    ProcessKeyData backspace, del;
    backspace.m_keyCode = WXK_BACK;
    del.m_keyCode = WXK_DELETE;
    EXPECT_TRUE(vd::ClassifyPaneKey(backspace) && backspace.m_backSpacePressed && backspace.m_scrollBarCode == 0);
    EXPECT_TRUE(vd::ClassifyPaneKey(del) && del.m_deletePressed && del.m_scrollBarCode == 1);
}

// A key is refused where it would cross or join lines. Backspace and left are refused at column 0,
// Delete and right where the column equals the line's length: Delete at 5 of 5 is refused, at 4 of
// 5 allowed. An empty line, 0 of 0, refuses Delete by the same comparison. Return and the vertical
// keys are refused even in mid-line.
TEST(ListKeys, TheMergedTextOfAGitSessionKeepsItsLines)
{
    struct Case {
        int key, column, lineChars;
        bool allowed;
    } cases[] = {
        {WXK_BACK, 0, 5, false},  {WXK_BACK, 2, 5, true},    {WXK_LEFT, 0, 5, false},  {WXK_LEFT, 1, 5, true},
        {WXK_DELETE, 5, 5, false}, {WXK_DELETE, 4, 5, true}, {WXK_RIGHT, 5, 5, false}, {WXK_RIGHT, 0, 5, true},
        {WXK_DELETE, 0, 0, false}, {WXK_RETURN, 2, 5, false}, {WXK_UP, 2, 5, false},   {WXK_DOWN, 2, 5, false},
        {WXK_PAGEUP, 2, 5, false}, {WXK_PAGEDOWN, 2, 5, false}, {WXK_HOME, 2, 5, true}, {'a', 0, 0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vd::GitResultKeyAllowed(c.key, c.column, c.lineChars), c.allowed)
            << c.key << " at " << c.column << " of " << c.lineChars;
}
