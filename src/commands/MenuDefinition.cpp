// MenuConfig.xml read into menu entries, falling back to the built-in menus for what it cannot give.
#include "commands/MenuDefinition.h"

#include <algorithm>
#include <cwchar>
#include <fstream>
#include <sstream>

#include <libxml/tree.h>
#include <wx/intl.h>
#include <wx/translation.h>

#include "commands/MenuConfigFile.h"
#include "commands/RecoveringXml.h"
#include "commands/ShortcutKeys.h"
#include "foundation/paths/NativePath.h"
#include "foundation/text/XmlNodeHelpers.h"

namespace {

// The element type is checked first, so text and comment nodes between elements fail the test; the
// name compare is case-sensitive. The node must not be null: the callers test that before they
// ask.
bool Named(const xmlNode* node, const char* name)
{
    return node->type == XML_ELEMENT_NODE && xmlStrcmp(node->name, reinterpret_cast<const xmlChar*>(name)) == 0;
}

wxString Attribute(xmlNode* node, const char* name) { return wxString(KORTA_xmlGetProp(node, name, false)); }

// One pass over a menu document. It refers to the caller's map, which must outlive it, and gathers
// in unknown the names the map lacks, across all menus and depths, so that they can be told in a
// single notice.
struct Reader {
    const CommandObjectMap& map;
    int mode;
    std::vector<wxString> unknown;
    bool quietEmptyNames = false;

    // Handles the given node and the siblings after it, appending to into in document order and
    // calling itself for nested menus. A null node, as an empty menu passes, adds nothing;
    // elements of other names are skipped.
    void Fill(xmlNode* node, std::vector<MenuEntry>& into)
    {
        for (; node; node = node->next) {
            if (Named(node, "Menu")) {
                MenuEntry menu;
                menu.kind = MenuEntry::kSubmenu;
                menu.label = wxGetTranslation(Attribute(node, "Label"));
                Fill(node->children, menu.children);
                into.push_back(std::move(menu));
            } else if (Named(node, "CommandItem")) {
                const wxString name = Attribute(node, "IDName");
                const auto found = map.find(name);
                if (found == map.end()) {
                    if (!name.empty() || !quietEmptyNames)
                        korta_util::NoteUnknownName(unknown, name);
                    continue;
                }
                MenuEntry item;
                // A command without a label gives no entry and, unlike an unknown name, is not
                // noted.
                if (korta_util::MenuEntryOfCommand(korta_util::StringToCommandObject(found->second), mode, item))
                    into.push_back(std::move(item));
            } else if (Named(node, "Separator")) {
                // A default-built entry is a separator, since kind starts as kSeparator.
                into.push_back(MenuEntry{});
            }
        }
    }

    // The top-level menus of a document; false when it has no "MenuBar" with children.
    bool TopLevel(xmlDoc* doc, std::vector<MenuEntry>& menus)
    {
        xmlNode* root = doc ? xmlDocGetRootElement(doc) : nullptr;
        xmlNode* bar = root ? root->children : nullptr;
        while (bar && !Named(bar, "MenuBar"))
            bar = bar->next;
        // A bar holding just a comment, say, passes this test yet adds no menu, so the caller has
        // to check that menus is not empty as well.
        if (!bar || !bar->children)
            return false;
        for (xmlNode* node = bar->children; node; node = node->next) {
            if (!Named(node, "Menu"))
                continue;
            MenuEntry menu;
            menu.kind = MenuEntry::kSubmenu;
            menu.label = wxGetTranslation(Attribute(node, "Label"));
            Fill(node->children, menu.children);
            menus.push_back(std::move(menu));
        }
        return true;
    }
};

// Runs the built-in text through the same Reader as the user's file, so that labels are translated
// alike and the two sets can be compared by label. Names the map lacks stay in this local reader
// and reach no notice.
std::vector<MenuEntry> DefaultMenus(const CommandObjectMap& map, int mode)
{
    bool wellFormed = false;
    const korta_util::XmlDocPtr doc =
        korta_util::ReadXmlRecovering(korta_util::DefaultMenuConfigText().ToStdString(wxConvUTF8), wellFormed);
    Reader reader{map, mode, {}, false};
    std::vector<MenuEntry> menus;
    reader.TopLevel(doc.get(), menus);
    return menus;
}

wxString KeyText(const wxString& shortcut, int mode) { return korta_util::GetKeyString(shortcut, mode); }

} // namespace

namespace korta_util {

// A custom label is shown as typed, apart from translation. The default label is translated before
// its "---" is replaced, so the translation is looked up under the unchanged text: "A---B" is
// looked up as such and, untranslated, shown as "A<-->B".
wxString MenuItemLabel(const CommandObject& command, int iKeyMapMode)
{
    wxString text;
    if (!command.strCustomLabel.empty()) {
        text = wxGetTranslation(command.strCustomLabel);
    } else {
        text = wxGetTranslation(command.strLabel);
        text.Replace(wxS("---"), wxS("<-->"));
    }
    if (IsKeyEmpty(command.strCustomShortcut))
        return text + wxS("\t") + KeyText(command.strShortcutKey, iKeyMapMode);
    const wxString custom = KeyText(command.strCustomShortcut, iKeyMapMode);
    // A configured key that reads "NONE" gives the bare text: the default shortcut does not come
    // back in its place.
    return custom == wxS("NONE") ? text : text + wxS("\t") + custom;
}

bool MenuEntryOfCommand(const CommandObject& command, int iKeyMapMode, MenuEntry& entry)
{
    if (command.strLabel.empty())
        return false;
    // Reset after the label check: a refused command leaves the caller's entry as it was, and an
    // accepted one keeps no children or picture from an earlier use.
    entry = MenuEntry{};
    entry.kind = MenuEntry::kCommand;
    entry.idName = command.strIDName;
    entry.commandId = CommandNumber(command);
    entry.label = MenuItemLabel(command, iKeyMapMode);
    entry.help = command.strDescription;
    entry.itemKind = command.strStyle == wxS("Radio")   ? MenuEntry::kRadio
                     : command.strStyle == wxS("Check") ? MenuEntry::kCheck
                                                        : MenuEntry::kNormal;
    // wcstol reads the leading digits and stops at the first other character: "12.bmp" gives 12,
    // and a text that does not start with a number gives 0, which stands for no picture.
    if (entry.itemKind == MenuEntry::kNormal)
        entry.imageNumber = static_cast<int>(std::wcstol(command.strBitmapFile.wc_str(), nullptr, 10));
    return true;
}

// The flag has to travel with the document, because a tree mended by recovery cannot be told from
// a whole one by looking at it.
ParsedMenuFile ParseMenuText(const std::string& utf8Text)
{
    ParsedMenuFile file;
    file.doc = ReadXmlRecovering(utf8Text, file.wellFormed);
    return file;
}

// The parsed text lives until this call returns; that is enough, since the definition holds copied
// strings and no pointers into the document.
MenuBarDefinition ReadMenuBarDefinition(const std::string& utf8Text, const CommandObjectMap& menuMap, int iKeyMapMode,
                                        const wxString& sourceName)
{
    return ReadMenuBarDefinition(ParseMenuText(utf8Text), menuMap, iKeyMapMode, sourceName);
}

// Takes one of three ways: no menus gives the built-in set, a damaged text with menus is completed
// from the built-in set, and a well-formed one is used as read. Result leaves 0 in the first case
// alone, so a damaged file shows in notices and defaultMenusUsed.
MenuBarDefinition ReadMenuBarDefinition(const ParsedMenuFile& file, const CommandObjectMap& menuMap, int iKeyMapMode,
                                        const wxString& sourceName)
{
    MenuBarDefinition bar;
    const XmlDocPtr& doc = file.doc;
    const bool wellFormed = file.wellFormed;
    // An item the damage cut off before its name is part of the damage already told.
    Reader reader{menuMap, iKeyMapMode, {}, !wellFormed};
    // TopLevel fills bar.menus as a side effect of this condition, so the tests must stay in this
    // order.
    const bool hasMenus = doc && reader.TopLevel(doc.get(), bar.menus) && !bar.menus.empty();
    if (!hasMenus) {
        // A root element without usable menus gives 2, even in a damaged text; no document or no
        // root gives 1.
        bar.result = doc && xmlDocGetRootElement(doc.get()) ? 2 : 1;
        bar.menus = DefaultMenus(menuMap, iKeyMapMode);
        for (const MenuEntry& menu : bar.menus)
            bar.defaultMenusUsed.push_back(menu.label);
        bar.notices.push_back(wxString::Format(
            bar.result == 1 ? _("The menu file %s could not be read: the built-in menus are shown.")
                            : _("The menu file %s holds no menus: the built-in menus are shown."),
            sourceName));
    } else if (!wellFormed) {
        // What was read stays, but for the last menu, which the damage cut short when the built-in menus have it;
        // the built-in menus it lacks follow in their own order.
        const std::vector<MenuEntry> defaults = DefaultMenus(menuMap, iKeyMapMode);
        // There is a last menu here because hasMenus required one. Example: a file cut within View
        // gives File, Edit, View; View is removed, and with built-in menus File, Edit, View, Tools
        // the loop below adds View and Tools. A last menu of the user's own, with no built-in
        // namesake, stays as far as it was read.
        if (std::any_of(defaults.begin(), defaults.end(), [&](const MenuEntry& m) { return m.label == bar.menus.back().label; }))
            bar.menus.pop_back();
        for (const MenuEntry& menu : defaults) {
            const bool present = std::any_of(bar.menus.begin(), bar.menus.end(),
                                             [&](const MenuEntry& m) { return m.label == menu.label; });
            if (!present) {
                bar.defaultMenusUsed.push_back(menu.label);
                bar.menus.push_back(menu);
            }
        }
        bar.notices.push_back(wxString::Format(
            _("The menu file %s is damaged: its menus up to the damage are shown, the built-in ones for the rest."),
            sourceName));
    }
    if (!reader.unknown.empty())
        bar.notices.push_back(wxString::Format(_("The menu file %s names commands this program does not have, left out: %s."),
                                               sourceName, ListedNames(reader.unknown)));
    return bar;
}

MenuBarDefinition ReadMenuBarFile(const wxString& path, const CommandObjectMap& menuMap, int iKeyMapMode)
{
    // Binary mode hands the parser the bytes as they stand, with no line-end conversion.
    std::ifstream in(PathToNative(path), std::ios::binary);
    if (!in) {
        MenuBarDefinition bar = ReadMenuBarDefinition(std::string(), menuMap, iKeyMapMode, path);
        // The empty text above brings the built-in menus through the usual path; assign then
        // replaces the notice it left, so the user is told once, and of the missing file.
        bar.notices.assign(1, wxString::Format(_("The menu file %s is missing: the built-in menus are shown."), path));
        return bar;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return ReadMenuBarDefinition(bytes.str(), menuMap, iKeyMapMode, path);
}

} // namespace korta_util
