// The ten-string record of a command that menus, toolbars and the key map share, its one-line text form, and the
// maps from command id name to that text form filled from the command table.
#pragma once

#include <map>

#include <wx/string.h>

struct Commands;

struct CommandObject {
    wxString strLabel;          // menu text, "&" before the mnemonic
    wxString strIDName;         // "ID_FILE_OPEN_FIRST"; the key of the maps and of the menu and toolbar files
    wxString strID;             // numeric id as decimal text
    wxString strShortcutKey;    // five ':'-separated variants, one per key scheme
    wxString strCustomShortcut; // configured shortcut in the same form; empty or separators only for none
    wxString strStyle;          // "Normal", "Check", "Radio" or empty
    wxString strDescription;    // help and tooltip text
    wxString strCommandGroup;   // "File", "Edit", ... or "InternalUseOnly"
    wxString strBitmapFile;     // image number as decimal text; "0" or empty for none
    wxString strCustomLabel;    // the user's own label; empty for none

    CommandObject() = default;
    CommandObject(const wxString& label, const wxString& idName, const wxString& id, const wxString& shortcut,
                  const wxString& customShortcut, const wxString& style, const wxString& description,
                  const wxString& group, const wxString& bitmap, const wxString& customLabel);
    bool operator==(const CommandObject&) const = default;
};

// Command id name to the text form of its record.
using CommandObjectMap = std::map<wxString, wxString>;

namespace korta_util {

// The ten members joined by "|", none after the last. No escaping exists: a member must not hold "|".
wxString CommandObjectToString(const CommandObject& command);
// The text split at "|" into the members in order; missing pieces leave their members empty.
CommandObject StringToCommandObject(const wxString& text);
// The record of one command-table row; unset fields are empty.
CommandObject CommandObjectOfRow(const Commands& row);
// Every row of the command table, up to the first without an id string, under its id name (a later row of the same
// name replaces an earlier one). Empty without a table.
CommandObjectMap CommandObjectsFromTable();
// The numeric id of a record (leading decimal digits of strID; 0 when none).
int CommandNumber(const CommandObject& command);

} // namespace korta_util
