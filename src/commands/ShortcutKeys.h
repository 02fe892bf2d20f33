// Shortcut texts of five key-scheme variants: whether one gives any key, the variant of a scheme, key names to key
// codes, and the accelerator entries a variant makes.
#pragma once

#include <list>

#include <wx/string.h>

// One accelerator: modifier flags (Alt 1, Control 2, Shift 4, the toolkit's values), key code and command id.
struct AccelKey {
    int flags = 0;
    int keyCode = 0;
    int command = 0;
    bool operator==(const AccelKey&) const = default;
};

namespace korta_util {

// True when the text gives no key in any scheme: it is empty, or a group of five variants is all empty.
bool IsKeyEmpty(const wxString& text);
// The variant of scheme iKeyMapMode (0 to 4), "+" signs and all; with more than one group of five the last one
// decides; empty for a scheme outside 0 to 4.
wxString GetKeyString(const wxString& text, int iKeyMapMode);
// The key code of one key name: "F1" to "F12", "TAB", the named keys the command table uses ("Right", "Left",
// "Delete", "Add", "Subtract"), else the first character's code; 0 for none.
int GetKeyByString(const wchar_t* name);
// Appends the accelerator of variant iMode of text for command id when that variant gives modifiers or a key.
// A text without ":" gives nothing in any scheme.
void AddShortCutToAccelList(int iMode, std::list<AccelKey>& list, const wxString& text, int id);

} // namespace korta_util
