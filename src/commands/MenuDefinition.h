// The menu bar as MenuConfig.xml defines it, read into plain data over the menu command map: top-level menus,
// submenus, separators and command items with the label, key text, kind, help and picture each shows.
#pragma once

#include <vector>

#include <wx/string.h>

#include "commands/CommandObject.h"
#include "commands/RecoveringXml.h"

struct MenuEntry {
    enum Kind { kSubmenu, kCommand, kSeparator };
    enum ItemKind { kNormal, kCheck, kRadio };
    Kind kind = kSeparator;
    // A menu's translated label; a command's display text followed by a tab and its key text (no tab when the
    // configured key reads "NONE").
    wxString label;
    wxString idName;
    int commandId = 0;
    ItemKind itemKind = kNormal;
    wxString help;
    // The picture's image number; 0 for none (check and radio items never show one).
    int imageNumber = 0;
    std::vector<MenuEntry> children;
};

// A menu definition text as parsed once, for the check at start and the menu bar to share.
struct ParsedMenuFile {
    // Null when nothing could be made of the text.
    korta_util::XmlDocPtr doc;
    bool wellFormed = false;
};

struct MenuBarDefinition {
    // 0 menus read, 1 the file did not parse, 2 it holds no or an empty "MenuBar".
    int result = 0;
    std::vector<MenuEntry> menus;
    // Top-level menus taken from the built-in definition because the user's file lacked them or was unreadable.
    std::vector<wxString> defaultMenusUsed;
    std::vector<wxString> notices;
};

namespace korta_util {

// The label of a command's menu item in the key scheme: custom label or label (with "---" shown as "<-->"),
// a tab, and the key text of the configured shortcut, or of the default one when none is configured.
wxString MenuItemLabel(const CommandObject& command, int iKeyMapMode);
// The menu entry of a command; false when the command has no label and so gives no item.
bool MenuEntryOfCommand(const CommandObject& command, int iKeyMapMode, MenuEntry& entry);

// Reads the menus of a menu definition text. A text that does not parse, or holds no menus, gives the built-in
// menus; a damaged one gives the menus before the damage and the built-in top-level menus it lacks; items naming
// commands the map lacks are left out. Each of these is told in notices.
MenuBarDefinition ReadMenuBarDefinition(const std::string& utf8Text, const CommandObjectMap& menuMap, int iKeyMapMode,
                                        const wxString& sourceName);
// The same of a text already parsed.
MenuBarDefinition ReadMenuBarDefinition(const ParsedMenuFile& file, const CommandObjectMap& menuMap, int iKeyMapMode,
                                        const wxString& sourceName);
// The text parsed with recovery, as the menu bar reads it.
ParsedMenuFile ParseMenuText(const std::string& utf8Text);
// The same for the file; a missing file gives the built-in menus.
MenuBarDefinition ReadMenuBarFile(const wxString& path, const CommandObjectMap& menuMap, int iKeyMapMode);

} // namespace korta_util
