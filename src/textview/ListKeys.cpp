// Key classes of the owner-drawn lists and the keypad translation.
#include "textview/ListKeys.h"

#include <wx/defs.h>

namespace vd {

// Answers what a key code means to a list, a text pane or a merge result line, working only from
// its arguments and keeping no state between calls. ConvertKeyPadLinux rewrites the key record in
// place, and ClassifyPaneKey then adds the movement flags to the same record. The conversion has
// to come first: the classifier compares against main-keyboard codes, so an unconverted keypad
// arrow falls to its default case and returns false.
bool IsNavigationKey(int k)
{
    switch (k) {
    case WXK_RETURN: case WXK_DELETE: case WXK_BACK: case WXK_END: case WXK_HOME: case WXK_LEFT: case WXK_UP:
    case WXK_RIGHT: case WXK_DOWN: case WXK_PAGEUP: case WXK_PAGEDOWN:
        return true;
    default:
        return false;
    }
}

int IsValidChar(int k)
{
    // The range test relies on wxWidgets numbering End, Home, Left, Up, Right and Down
    // consecutively.
    return k == WXK_PAGEUP || k == WXK_PAGEDOWN || (k >= WXK_END && k <= WXK_DOWN) || k == WXK_SHIFT ||
           k == WXK_CONTROL;
}

void ConvertKeyPadLinux(ProcessKeyData& key)
{
    struct Map {
        int from;
        int to;
        // When true, m_keyCode keeps the keypad code and only the raw code changes, so keypad plus
        // can still be told from the main one.
        bool rawOnly;
    };
    static constexpr Map kMap[] = {
        {WXK_NUMPAD_SPACE, ' ', false},         {WXK_NUMPAD_TAB, '\t', false},
        {WXK_NUMPAD_ENTER, WXK_RETURN, false},  {WXK_NUMPAD_F1, WXK_F1, false},
        {WXK_NUMPAD_F2, WXK_F2, false},         {WXK_NUMPAD_F3, WXK_F3, false},
        {WXK_NUMPAD_F4, WXK_F4, false},         {WXK_NUMPAD_HOME, WXK_HOME, false},
        {WXK_NUMPAD_LEFT, WXK_LEFT, false},     {WXK_NUMPAD_UP, WXK_UP, false},
        {WXK_NUMPAD_RIGHT, WXK_RIGHT, false},   {WXK_NUMPAD_DOWN, WXK_DOWN, false},
        {WXK_NUMPAD_PAGEUP, WXK_PAGEUP, false}, {WXK_NUMPAD_PAGEDOWN, WXK_PAGEDOWN, false},
        {WXK_NUMPAD_END, WXK_END, false},       {WXK_NUMPAD_INSERT, WXK_INSERT, false},
        {WXK_NUMPAD_DELETE, WXK_DELETE, false}, {WXK_NUMPAD_EQUAL, '=', true},
        {WXK_NUMPAD_MULTIPLY, '*', true},       {WXK_NUMPAD_ADD, '+', true},
        {WXK_NUMPAD_SEPARATOR, WXK_SEPARATOR, false}, {WXK_NUMPAD_SUBTRACT, '-', true},
        {WXK_NUMPAD_DECIMAL, '.', true},        {WXK_NUMPAD_DIVIDE, '/', true},
    };
    // Digits need no table rows because their codes are consecutive: WXK_NUMPAD7 is 7 above
    // WXK_NUMPAD0, which gives '7'. The key code stays as it was.
    if (key.m_keyCode >= WXK_NUMPAD0 && key.m_keyCode <= WXK_NUMPAD9) {
        key.m_rawKeyCode = '0' + (key.m_keyCode - WXK_NUMPAD0);
        return;
    }
    for (const Map& m : kMap) {
        if (m.from != key.m_keyCode)
            continue;
        key.m_rawKeyCode = m.to;
        if (!m.rawOnly)
            key.m_keyCode = m.to;
        return;
    }
}

bool ClassifyPaneKey(ProcessKeyData& key)
{
    // Returns before any flag is set, so Alt+Left leaves the record untouched. Flags are only ever
    // set below, never cleared, so the record should arrive with its defaults.
    if (key.m_altPressed || key.m_keyCode == WXK_SHIFT || key.m_keyCode == WXK_CONTROL)
        return false;
    auto horizontal = [&key](int code) {
        key.m_horizontal = true;
        key.m_scrollBarCode = code;
    };
    auto vertical = [&key](int code) {
        key.m_vertical = true;
        key.m_scrollBarCode = code;
        key.m_updateLine = true;
    };
    switch (key.m_keyCode) {
    case WXK_BACK:
        // Backspace shares direction and code 0 with Left; only m_backSpacePressed tells them
        // apart. Delete pairs with Right in the same way.
        horizontal(0);
        key.m_backSpacePressed = true;
        return true;
    case WXK_DELETE:
        horizontal(1);
        key.m_deletePressed = true;
        return true;
    case WXK_ESCAPE: case WXK_ALT: case WXK_MENU: case WXK_PAUSE: case WXK_CAPITAL: case WXK_INSERT:
    case WXK_NUMLOCK: case WXK_SCROLL:
        return true;
    case WXK_END:
        // With Control the key goes through the vertical helper, which also sets m_updateLine;
        // without it the selected row stays put.
        key.m_ctrlPressed ? vertical(7) : horizontal(7);
        return true;
    case WXK_HOME:
        key.m_ctrlPressed ? vertical(6) : horizontal(6);
        return true;
    case WXK_LEFT: horizontal(0); return true;
    case WXK_RIGHT: horizontal(1); return true;
    case WXK_UP: vertical(0); return true;
    case WXK_DOWN: vertical(1); return true;
    case WXK_PAGEUP: vertical(2); return true;
    case WXK_PAGEDOWN: vertical(3); return true;
    default:
        // Function keys and Control+Y are taken without effect.
        if (key.m_keyCode >= WXK_F1 && key.m_keyCode <= WXK_F12)
            return true;
        return key.m_keyCode == 'Y' && key.m_ctrlPressed;
    }
}

bool GitResultKeyAllowed(int keyCode, int caretColumn, int lineChars)
{
    switch (keyCode) {
    case WXK_BACK:
    case WXK_LEFT: return caretColumn != 0;
    case WXK_RETURN:
    case WXK_UP:
    case WXK_DOWN:
    case WXK_PAGEUP:
    case WXK_PAGEDOWN: return false;
    case WXK_DELETE:
    // In a line of 5 characters, Delete and Right are taken at caret 4 but refused at 5.
    case WXK_RIGHT: return caretColumn < lineChars;
    default: return true;
    }
}

} // namespace vd
