// The command table: every command's numeric id, id string, labels, shortcuts per key scheme, type, group and image.
#pragma once

#include <cstddef>
#include <map>

#include <wx/string.h>

// One row of the command table. The ten text columns point at constant literals or at texts the
// translation service keeps for the whole run; a null pointer reads as the empty text.
struct Commands {
    const wchar_t* strMenu = nullptr;          // label, "&" before the mnemonic
    const wchar_t* strIDString = nullptr;      // "ID_FILE_OPEN_FIRST"; unique
    const wchar_t* strIDNum = nullptr;         // the numeric id as decimal text; unique
    const wchar_t* strShortcuts = nullptr;     // five ':'-separated fields, one per key scheme
    const wchar_t* strConfShortcuts = nullptr; // custom shortcuts in the same form; "" or "::::" for none
    const wchar_t* strType = nullptr;          // "Normal", "Check" or empty
    const wchar_t* strDesc = nullptr;          // one line of help
    const wchar_t* strGroup = nullptr;         // "File", "Edit", ... or "InternalUseOnly"
    const wchar_t* strBitmapPath = nullptr;    // decimal id of the command whose picture it shows; "0" or "" for none
    const wchar_t* strCustomLabel = nullptr;   // shown in place of the label when not empty
    int cmdID = 0;                             // filled by InitCommandStrings()
    wxString strCmdNameDisplayString;          // the label without "&"; filled by InitCommandStrings()
    std::size_t bitmapImageIndex = 0;          // numeric value of strBitmapPath; filled by InitCommandStrings()
};

// Slots of the table: the commands, then null records that end it. Readers stop at the first null
// record and never count to this.
inline constexpr int kCommandTableSlots = 374;

// The key-mapping schemes in the order of the shortcut fields and of the "KeyMapMode" setting.
enum KeyMapScheme { kKeysGnome = 0, kKeysKde = 1, kKeysWindows = 2, kKeysEmacs = 3, kKeysMac = 4, kKeySchemeCount = 5 };

// The first record of the table; never null.
Commands* GetCommandIdLookupTable();
// A copy of the map from numeric id to a copy of its row, as the set-up filled it.
std::map<int, Commands> GetCommandIdToDataMap();
// Completes the table once at start-up, after the language is set: translated labels and descriptions,
// display strings, numeric ids, image ids and the id map.
void InitCommandStrings();

// The command whose menu item a toolbar twin stands for: the twin's id string is the item's with "_TB" after it
// ("ID_FILE_SAVE_CHANGES_TB" for "ID_FILE_SAVE_CHANGES"); 0 when the command is no twin.
int ToolbarTwinItem(int command);

// The shortcut of a row in one key scheme ("Ctrl+L", or empty for none); a scheme outside 0 to 4 reads as 0.
wxString GetCommandShortcut(const Commands& row, int scheme);
