// Key classes of the owner-drawn lists and the keypad translation to main-keyboard codes.
#pragma once

#include "textview/ListRecords.h"

namespace vd {

// Return, Delete, Backspace, End, Home, the arrows and the page keys.
bool IsNavigationKey(int iKeyCode);
// 1 for the page keys, End to Down, Shift and Control; 0 otherwise.
int IsValidChar(int cToSkip);
// Keypad digits and operators become their characters (raw code only); the keypad's moving keys, Enter,
// Tab, Space, F1 to F4, Insert, Delete and the separator become the main keys (both codes).
void ConvertKeyPadLinux(ProcessKeyData& key);

// What a key does in a text pane, as flags on the record: the moving keys set their direction and step, and
// the vertical ones (and Control+Home/End) move the selected row. True for the keys the pane takes without
// typing; false with Alt, for Shift and Control themselves, and for the keys that would type into the line
// (Enter and characters), which belong to the line editor.
bool ClassifyPaneKey(ProcessKeyData& key);

// Whether the merged text of a Git conflict session takes a key with the caret at `caretColumn` of a line of
// `lineChars` characters: its lines are the result's lines, so no key splits, joins or leaves them (Enter, the
// vertical moves; Backspace and Left at the line's start; Delete and Right at its end).
bool GitResultKeyAllowed(int keyCode, int caretColumn, int lineChars);

} // namespace vd
