// The key map as the options dialog edits it: composite keys of the five key schemes, key entries read from and
// written back to the user's commands file, and the chord text a key press in the new-key entry makes.
#pragma once

#include <vector>

#include <wx/string.h>

namespace korta_util {

// One key entry: a text of six fields each followed by "|": label, id name, composite key, description, group
// and the pending operation ("", "ADD" for a key assigned, "REM" for a key removed). A "|" or "%" inside a field
// is written "%7C" or "%25".
struct KeyEntry {
    wxString label;
    wxString idName;
    wxString compositeKey;
    wxString description;
    wxString group;
    wxString operation;
};
inline const wxString kKeyEntryAdded = "ADD";
inline const wxString kKeyEntryRemoved = "REM";

// Fields split at "|" and unescaped, empty ones kept; a missing field reads as empty.
KeyEntry SplitKeyEntry(const wxString& text);
wxString JoinKeyEntry(const KeyEntry& entry);

// The key of one scheme (0 to 4) in a composite key: that ":"-separated field, or empty when it is missing or the
// scheme is out of range.
wxString SchemeKey(int scheme, const wxString& compositeKey);
// strOld with the field of iSelectedOS set to strNew (five fields; with an empty strOld the others stay empty and
// an empty strNew gives ""); "" for a scheme outside 0 to 4.
wxString PrepareCustomShortcut(int iSelectedOS, const wxString& strOld, const wxString& strNew);
// Every "." and then every "&" removed, the form in which labels are matched with the command list.
void NormalizeLabel(wxString& sLabel);
// A chord text with its blanks removed ("Ctrl + Shift + M" is "Ctrl+Shift+M"): the form keys are stored and
// compared in.
wxString KeyForm(const wxString& chord);

// The entry that holds key in scheme: the first, from the front, whose key there equals it and that is not
// removed; -1 when none does. An empty key has no holder. With a label (in label form) only that command's entries
// count: a hand-edited file can give one key to two commands.
int FindKeyHolder(const std::vector<wxString>& entries, int scheme, const wxString& key,
                  const wxString& ofLabel = wxString());
// The stored labels of the commands other than exceptLabel (in label form) that also hold key in scheme, each
// once, in entry order.
std::vector<wxString> OtherKeyHolders(const std::vector<wxString>& entries, int scheme, const wxString& key,
                                      const wxString& exceptLabel);
// Takes key off its holder in scheme (the holder of that label when one is given): the holder is marked removed,
// and a new entry carrying its keys of the other schemes goes in at the front, so that the command keeps them and
// its entry. False when nothing holds it.
bool RemoveSchemeKey(std::vector<wxString>& entries, int scheme, const wxString& key,
                     const wxString& ofLabel = wxString());

// Appends one entry (operation empty) per child element of the commands file's root, in file order; nothing when
// the file does not parse or has no root.
void ReadKeyEntries(const wxString& path, std::vector<wxString>& entries);
// Applies the pending operations to the commands file: an added entry becomes a new "CommandItem", a removed one
// takes out the first item with its name and composite key. A file that is missing or does not parse, or
// bReplaceWhole, gives a new file (root "COMMANDS", version sVersion) holding every entry. True when the file was
// written; the operations are then settled (added entries become plain, removed ones leave the list), so a later
// save does not apply them twice.
bool SaveKeyEntries(const wxString& path, std::vector<wxString>& entries, const wxString& sVersion,
                    bool bReplaceWhole);

// The new-key entry after a key goes down: the modifier prefix (in the order Ctrl, Alt, Shift) and the key's name.
// modifiers is a set of Alt 1, Ctrl 2, Shift 4, Meta 8; keyCode is the toolkit's key code.
wxString ChordAfterKeyDown(const wxString& current, int modifiers, int keyCode);
// Only the prefix step of a key going down: what the entry keeps when Tab moves the focus on instead.
wxString ChordPrefixAfterKeyDown(const wxString& current, int modifiers, int keyCode);
// The new-key entry after a key goes up: a modifier released while the chord ends in "+" clears it.
wxString ChordAfterKeyUp(const wxString& current, int keyCode);

} // namespace korta_util
