// The menu bar as the menu customisation edits it: a tree of menus, each with its entry list (command, submenu
// and separator entries in their text form), read from MenuConfig.xml, written back into it whole, and the
// custom command labels written into commands.xml.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <wx/string.h>

#include "commands/CommandObject.h"
#include "commands/RecoveringXml.h"

struct MenuTreeNode {
    // The menu's label as the file stores it, "&" before the mnemonic.
    wxString label;
    wxString uid;
    // Command entries are a command's text form, submenu entries a record with the id name "Menu", a separator
    // the plain text "Separator".
    std::vector<wxString> entries;
    std::vector<MenuTreeNode> children;
};

namespace korta_util {

enum class MenuEntryKind { kCommand, kSubmenu, kSeparator };

inline const wxString kSeparatorEntry = wxS("Separator");
inline const wxString kSubmenuIdName = wxS("Menu");

MenuEntryKind KindOfMenuEntry(const wxString& entry);
// The entry that stands for a submenu in its parent's entry list.
wxString SubmenuEntry(const wxString& label, const wxString& uid);
// A label without its first "&" (only the first one).
wxString WithoutMnemonic(const wxString& label);

// The menus of the document's "MenuBar", in document order; false, with none, when the document, its
// "MenuBar" or that element's children are missing. Commands the map lacks, or whose record has no label, are
// left out.
bool ReadMenuTree(xmlDoc* doc, const CommandObjectMap& menuMap, std::vector<MenuTreeNode>& menus);

// The built-in menu definition as a document.
XmlDocPtr DefaultMenuDocument();
// The document of a menu file's bytes holding what the menu bar shows of it: a file that gives no menus is the
// built-in definition; a damaged one keeps its menus up to the damage, but for a last menu the built-in
// definition also has, and takes the built-in top-level menus it lacks after them.
XmlDocPtr MenuDocumentAsShown(const std::string& utf8Bytes, const CommandObjectMap& menuMap);
// The built-in menus followed by the user's own top-level menus: those whose label and UID match no built-in
// menu's, ignoring case. Null when the user's document has no menu bar.
XmlDocPtr DefaultMenusWithUserMenus(xmlDoc* user);

// The file text of the document with its "MenuBar" replaced by the menus (the root element and its other
// children as they were): each menu's entries in order, the submenus its entry list names (by UID) at the
// places of its submenu entries in the order of the tree; submenus no entry names are not written. Characters
// beyond ASCII are written as character references. The document keeps the new menu bar.
std::string MenuFileText(xmlDoc* doc, const std::vector<MenuTreeNode>& menus);
// Replaces a user file whole (a temporary file renamed over it, so a failed write leaves it as it was) and keeps
// the contents it had, when they differ, as its path with ".bak" appended, over the copy an earlier replacement
// kept there. False when nothing was replaced.
bool ReplaceUserFile(const wxString& path, const std::string& bytes);

// The custom labels of the command entries written into the menus, by id name: those that differ from the label
// the map holds, an emptied one included.
std::vector<std::pair<wxString, wxString>> ChangedCustomLabels(const std::vector<MenuTreeNode>& menus,
                                                               const CommandObjectMap& menuMap);
// Sets "CustomLabel" of every element of the commands file named by each id name; the file is written whole once.
// False when the file cannot be read or written; true with nothing to write.
bool WriteCustomLabels(const wxString& commandsPath, const std::vector<std::pair<wxString, wxString>>& labels);

} // namespace korta_util
