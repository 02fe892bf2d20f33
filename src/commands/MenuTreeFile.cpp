// The menu customisation's tree read from and written into MenuConfig.xml, and its custom labels written into
// commands.xml.
#include "commands/MenuTreeFile.h"

#include <algorithm>
#include <set>

#include <libxml/tree.h>
#include <wx/intl.h>

#include "commands/MenuConfigFile.h"
#include "foundation/files/WholeFile.h"
#include "foundation/text/XmlNodeHelpers.h"

namespace korta_util {
// Inside the library's namespace: the batched build puts other files' helpers of the same names beside these.
namespace {

const xmlChar* Xml(const char* s) { return reinterpret_cast<const xmlChar*>(s); }

// libxml2 keeps its strings in UTF-8, so text goes through here before it is set on a node.
std::string Utf8(const wxString& s) { return s.ToStdString(wxConvUTF8); }

bool Named(const xmlNode* node, const char* name)
{
    return node && node->type == XML_ELEMENT_NODE && xmlStrcmp(node->name, Xml(name)) == 0;
}

wxString Attribute(xmlNode* node, const char* name) { return wxString(KORTA_xmlGetProp(node, name, false)); }

// The first "MenuBar" directly under the root, or null when the document, its root or the bar is
// absent. The node still belongs to the document.
xmlNode* MenuBarOf(xmlDoc* doc)
{
    xmlNode* root = doc ? xmlDocGetRootElement(doc) : nullptr;
    xmlNode* bar = root ? root->children : nullptr;
    while (bar && !Named(bar, "MenuBar"))
        bar = bar->next;
    return bar;
}

// Collected into a list so that callers can add or remove menus without disturbing a walk over
// siblings. The pointers hold as long as the document lives and the node is not freed.
std::vector<xmlNode*> TopMenus(xmlDoc* doc)
{
    std::vector<xmlNode*> menus;
    if (xmlNode* bar = MenuBarOf(doc))
        for (xmlNode* node = bar->children; node; node = node->next)
            if (Named(node, "Menu"))
                menus.push_back(node);
    return menus;
}

// Splits a menu into two lists: entries has a line for each item, separator and submenu in file
// order, while children has the submenus' contents. WriteEntries joins the two again by UID.
void Fill(xmlNode* node, const CommandObjectMap& map, MenuTreeNode& menu)
{
    for (; node; node = node->next) {
        if (Named(node, "Menu")) {
            MenuTreeNode child;
            child.label = Attribute(node, "Label");
            child.uid = Attribute(node, "UID");
            menu.entries.push_back(korta_util::SubmenuEntry(child.label, child.uid));
            Fill(node->children, map, child);
            menu.children.push_back(std::move(child));
        } else if (Named(node, "CommandItem")) {
            const auto found = map.find(Attribute(node, "IDName"));
            // The map's whole command string is stored, not just its name, so a custom label can
            // later be edited in the entry. Items the map lacks, or whose command has no label, do
            // not enter the tree.
            if (found != map.end() && !korta_util::StringToCommandObject(found->second).strLabel.empty())
                menu.entries.push_back(found->second);
        } else if (Named(node, "Separator")) {
            menu.entries.push_back(korta_util::kSeparatorEntry);
        }
    }
}

// Appends after the parent's present children, so the order of calls is the order in the file. The
// label is passed unescaped, as xmlNewProp expects; "&File" becomes "&amp;File" when the document
// is written.
xmlNode* NewMenuElement(xmlNode* parent, const MenuTreeNode& menu)
{
    xmlNode* element = xmlNewChild(parent, nullptr, Xml("Menu"), nullptr);
    xmlNewProp(element, Xml("Label"), Xml(Utf8(menu.label).c_str()));
    xmlNewProp(element, Xml("UID"), Xml(Utf8(menu.uid).c_str()));
    return element;
}

void WriteEntries(xmlNode* element, const MenuTreeNode& menu)
{
    // The submenus the entry list names, by UID, take its submenu places in the order of the tree: a list left as
    // it was writes the menu as it was, a submenu moved in the tree moves in the file, and one whose entry was
    // taken out of the list is not written.
    std::multiset<wxString> named;
    for (const wxString& entry : menu.entries)
        if (korta_util::KindOfMenuEntry(entry) == korta_util::MenuEntryKind::kSubmenu)
            named.insert(korta_util::StringToCommandObject(entry).strID);
    std::vector<const MenuTreeNode*> submenus;
    for (const MenuTreeNode& child : menu.children)
        if (const auto found = named.find(child.uid); found != named.end()) {
            // Erasing by iterator takes out one occurrence, so two submenus sharing a UID need two
            // entries naming it. Erasing by value would remove both and lose the second submenu.
            named.erase(found);
            submenus.push_back(&child);
        }
    // Places come from the entries, their order from the tree: with entries submenu 1, command,
    // submenu 2 and children moved to 2, 1, the file gets 2, command, 1.
    std::size_t next = 0;
    for (const wxString& entry : menu.entries) {
        switch (korta_util::KindOfMenuEntry(entry)) {
        case korta_util::MenuEntryKind::kSubmenu:
            // There can be more submenu entries than matching children; the places left over write
            // nothing.
            if (next < submenus.size()) {
                const MenuTreeNode& child = *submenus[next++];
                WriteEntries(NewMenuElement(element, child), child);
            }
            break;
        case korta_util::MenuEntryKind::kSeparator:
            xmlNewChild(element, nullptr, Xml("Separator"), nullptr);
            break;
        case korta_util::MenuEntryKind::kCommand: {
            xmlNode* item = xmlNewChild(element, nullptr, Xml("CommandItem"), nullptr);
            // The name is all the file keeps of a command; label and shortcut are looked up in the
            // command map when the file is read.
            xmlNewProp(item, Xml("IDName"), Xml(Utf8(korta_util::StringToCommandObject(entry).strIDName).c_str()));
            break;
        }
        }
    }
}

// White space between the root's children would keep the writer from putting each element on a line of its
// own, which the line-wise readers of the file rely on.
void DropBlankText(xmlNode* parent)
{
    for (xmlNode* node = parent->children; node;) {
        // Taken before the node may be freed, as its links are gone afterwards.
        xmlNode* next = node->next;
        if (node->type == XML_TEXT_NODE && xmlIsBlankNode(node)) {
            xmlUnlinkNode(node);
            xmlFreeNode(node);
        }
        node = next;
    }
}

wxString TranslatedLabel(xmlNode* menu) { return wxGetTranslation(Attribute(menu, "Label")); }

// A menu's opening as the built-in merge compares it: label without its mnemonic mark, and UID.
wxString Head(xmlNode* menu)
{
    wxString label = Attribute(menu, "Label");
    label.Replace("&", wxEmptyString);
    return (label.Trim(true).Trim(false) + "\n" + Attribute(menu, "UID")).Lower();
}

// Written as ASCII, other characters become numeric references; format 1 asks for line breaks and
// indentation. The result is empty when the dump fails, which ReplaceUserFile and
// WriteCustomLabels both refuse to write.
std::string DumpAscii(xmlDoc* doc)
{
    xmlChar* bytes = nullptr;
    int size = 0;
    xmlDocDumpFormatMemoryEnc(doc, &bytes, &size, "ASCII", 1);
    std::string text = bytes && size > 0 ? std::string(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size))
                                         : std::string();
    xmlFree(bytes);
    return text;
}

} // namespace

// The submenu test comes first, so a submenu whose label happens to equal the separator's text is
// still a submenu. Whatever is neither counts as a command.
MenuEntryKind KindOfMenuEntry(const wxString& entry)
{
    const CommandObject command = StringToCommandObject(entry);
    if (command.strIDName == kSubmenuIdName)
        return MenuEntryKind::kSubmenu;
    return command.strLabel == kSeparatorEntry ? MenuEntryKind::kSeparator : MenuEntryKind::kCommand;
}

// A stand-alone marker for a submenu's place in the entry list: its UID goes into strID, where
// WriteEntries looks for it.
wxString SubmenuEntry(const wxString& label, const wxString& uid)
{
    CommandObject entry;
    entry.strLabel = label;
    entry.strIDName = kSubmenuIdName;
    entry.strID = uid;
    return CommandObjectToString(entry);
}

wxString WithoutMnemonic(const wxString& label)
{
    wxString text = label;
    // The last argument limits this to the first "&": "&Find && Replace" becomes "Find &&
    // Replace".
    text.Replace("&", wxEmptyString, false);
    return text;
}

// Labels are kept untranslated with their mnemonic marks, since the tree is written back to the
// file. True can come with an empty list, when the bar holds something but no menu, so callers
// check both.
bool ReadMenuTree(xmlDoc* doc, const CommandObjectMap& menuMap, std::vector<MenuTreeNode>& menus)
{
    menus.clear();
    xmlNode* bar = MenuBarOf(doc);
    if (!bar || !bar->children)
        return false;
    for (xmlNode* node : TopMenus(doc)) {
        MenuTreeNode menu;
        menu.label = Attribute(node, "Label");
        menu.uid = Attribute(node, "UID");
        Fill(node->children, menuMap, menu);
        menus.push_back(std::move(menu));
    }
    return true;
}

// Parsed anew at each call, so the caller owns the document and may change it.
XmlDocPtr DefaultMenuDocument()
{
    bool wellFormed = false;
    return ReadXmlRecovering(Utf8(DefaultMenuConfigText()), wellFormed);
}

// Follows the damage rules of ReadMenuBarDefinition, but on XML nodes, so that the customisation
// starts from the menus the bar shows. Without any readable menu the result is the built-in
// document.
XmlDocPtr MenuDocumentAsShown(const std::string& utf8Bytes, const CommandObjectMap& menuMap)
{
    bool wellFormed = false;
    XmlDocPtr doc = utf8Bytes.empty() ? nullptr : ReadXmlRecovering(utf8Bytes, wellFormed);
    std::vector<MenuTreeNode> read;
    if (!ReadMenuTree(doc.get(), menuMap, read) || read.empty())
        return DefaultMenuDocument();
    if (wellFormed)
        return doc;
    // Must outlive builtIn, whose pointers lead into it.
    const XmlDocPtr defaults = DefaultMenuDocument();
    const std::vector<xmlNode*> builtIn = TopMenus(defaults.get());
    const auto hasLabel = [](const std::vector<xmlNode*>& menus, const wxString& label) {
        return std::any_of(menus.begin(), menus.end(), [&](xmlNode* m) { return TranslatedLabel(m) == label; });
    };
    std::vector<xmlNode*> mine = TopMenus(doc.get());
    if (hasLabel(builtIn, TranslatedLabel(mine.back()))) {
        // xmlFreeNode does not detach a node from its parent, so it is unlinked first. Dropping it
        // from mine too makes its label count as lacking, and the loop below then adds the
        // built-in menu whole.
        xmlUnlinkNode(mine.back());
        xmlFreeNode(mine.back());
        mine.pop_back();
    }
    xmlNode* bar = MenuBarOf(doc.get());
    for (xmlNode* menu : builtIn)
        if (!hasLabel(mine, TranslatedLabel(menu)))
            xmlAddChild(bar, xmlDocCopyNode(menu, doc.get(), 1));
    return doc;
}

// Built-in menus come first, then the user's menus whose label and UID match none of them. A
// user's version of a built-in menu is thus not carried over, even with other items. The user's
// document is left unchanged; without a "MenuBar" the result is null.
XmlDocPtr DefaultMenusWithUserMenus(xmlDoc* user)
{
    const std::vector<xmlNode*> mine = TopMenus(user);
    if (!MenuBarOf(user))
        return nullptr;
    XmlDocPtr merged = DefaultMenuDocument();
    std::set<wxString> heads;
    for (xmlNode* menu : TopMenus(merged.get()))
        heads.insert(Head(menu));
    xmlNode* bar = MenuBarOf(merged.get());
    for (xmlNode* menu : mine)
        if (!heads.count(Head(menu)))
            xmlAddChild(bar, xmlDocCopyNode(menu, merged.get(), 1));
    return merged;
}

// Replaces the bar inside the given document and keeps the root's other elements, with the new bar
// placed last. Pointers into the old bar, such as those from TopMenus, are invalid afterwards.
std::string MenuFileText(xmlDoc* doc, const std::vector<MenuTreeNode>& menus)
{
    xmlNode* root = doc ? xmlDocGetRootElement(doc) : nullptr;
    if (!root)
        return std::string();
    if (xmlNode* old = MenuBarOf(doc)) {
        xmlUnlinkNode(old);
        xmlFreeNode(old);
    }
    DropBlankText(root);
    xmlNode* bar = xmlNewChild(root, nullptr, Xml("MenuBar"), nullptr);
    for (const MenuTreeNode& menu : menus)
        WriteEntries(NewMenuElement(bar, menu), menu);
    return DumpAscii(doc);
}

bool ReplaceUserFile(const wxString& path, const std::string& bytes)
{
    // Empty text is how MenuFileText reports failure; writing it would wipe the user's menus.
    if (bytes.empty())
        return false;
    std::string before;
    // The user's own version is put aside first: once the new file stands, nothing else holds it. Each edit
    // replaces the one copy, so that edits do not pile copies up.
    if (ReadFileBytes(path, before, 0) && before != bytes)
        KeepUserFileAside(path, before, AsideCopy::BeforeEdit);
    return WriteWholeFileAtomic(path, std::string(), bytes.data(), bytes.size());
}

// Lists command name and new custom label wherever an entry differs from the map, submenus
// included. A label the user cleared is listed as an empty string, and a command changed in
// several menus is listed for each place.
std::vector<std::pair<wxString, wxString>> ChangedCustomLabels(const std::vector<MenuTreeNode>& menus,
                                                               const CommandObjectMap& menuMap)
{
    std::vector<std::pair<wxString, wxString>> labels;
    for (const MenuTreeNode& menu : menus) {
        for (const wxString& entry : menu.entries) {
            if (KindOfMenuEntry(entry) != MenuEntryKind::kCommand)
                continue;
            const CommandObject command = StringToCommandObject(entry);
            const auto stored = menuMap.find(command.strIDName);
            if (stored != menuMap.end() && StringToCommandObject(stored->second).strCustomLabel != command.strCustomLabel)
                labels.emplace_back(command.strIDName, command.strCustomLabel);
        }
        const auto inner = ChangedCustomLabels(menu.children, menuMap);
        labels.insert(labels.end(), inner.begin(), inner.end());
    }
    return labels;
}

bool WriteCustomLabels(const wxString& commandsPath, const std::vector<std::pair<wxString, wxString>>& labels)
{
    // With nothing changed, the commands file is neither read nor rewritten.
    if (labels.empty())
        return true;
    std::string bytes;
    if (!ReadFileBytes(commandsPath, bytes, 0))
        return false;
    bool wellFormed = false;
    const XmlDocPtr doc = ReadXmlRecovering(bytes, wellFormed);
    xmlNode* root = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
    // A damaged file is not written over from what recovery made of it: the key mapping page mends it.
    if (!root || !wellFormed)
        return false;
    // Every element of a name: the reader takes the label of the last one, the key scheme's others keep theirs.
    for (xmlNode* node = root->children; node; node = node->next) {
        if (node->type != XML_ELEMENT_NODE)
            continue;
        const wxString name = Attribute(node, "Name");
        // The search goes on after a match, so with a name listed twice the later label wins.
        // xmlSetProp overwrites an existing attribute, where xmlNewProp would add a second one.
        for (const auto& [idName, label] : labels)
            if (idName == name)
                xmlSetProp(node, Xml("CustomLabel"), Xml(Utf8(label).c_str()));
    }
    const std::string text = DumpAscii(doc.get());
    return !text.empty() && WriteWholeFileAtomic(commandsPath, std::string(), text.data(), text.size());
}

} // namespace korta_util
