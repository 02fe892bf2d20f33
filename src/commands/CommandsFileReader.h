// Reads commands.xml over the command maps: the user's labels go into the maps, the shortcut keys become the
// accelerator list; a damaged file is read as far as it goes, the rest keeps the command table's keys.
#pragma once

#include <list>
#include <string>
#include <vector>

#include <wx/string.h>

#include "commands/CommandObject.h"
#include "commands/ShortcutKeys.h"

struct CommandsFileLoad {
    // The file parsed (a truncated file counts: what came before the damage is read).
    bool read = false;
    // The file was missing, did not parse whole, or was of another form: commands it does not name keep the keys
    // of the command table.
    bool damaged = false;
    std::list<AccelKey> accelerators;
    // What the user is told (missing, damaged, of another version, unknown commands), one message each.
    std::vector<wxString> notices;
};

// One element of the file, every attribute the readers use; absent ones read as empty.
struct CommandsFileItem {
    wxString name;
    wxString label;
    wxString shortcutKey;
    wxString customLabel;
    wxString description;
    wxString group;
};

// What the file holds, read with recovery: a truncated or damaged file gives the elements before the damage.
struct CommandsFileContents {
    bool exists = false;
    // Something could be made of the bytes (a root element); the rest is empty otherwise.
    bool read = false;
    bool wellFormed = false;
    wxString rootName;
    wxString version;
    std::vector<CommandsFileItem> items;
};

namespace korta_util {

// The one reader of the commands file: the root's name and version and each child element, in file order.
CommandsFileContents ReadCommandsFile(const wxString& path);
// The same of the bytes of a file that exists.
CommandsFileContents ReadCommandsText(const std::string& bytes);

// Applies each element's "CustomLabel" (an absent one clears the label) and "ShortcutKey" to the map the menus and
// toolbars share, and appends the accelerator of that key in iKeyMapMode; elements naming a command the map lacks are
// left out and told. sVersion is the root version the program writes; another is told but read all the same.
CommandsFileLoad LoadCommandsXML(const wxString& path, int iKeyMapMode, const wxString& sVersion,
                                 CommandObjectMap& commands);
// The same of the file as already read from path, which the notices name.
CommandsFileLoad LoadCommandsXML(const CommandsFileContents& file, const wxString& path, int iKeyMapMode,
                                 const wxString& sVersion, CommandObjectMap& commands);

} // namespace korta_util
