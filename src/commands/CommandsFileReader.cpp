// commands.xml read over the command maps into custom labels and accelerators.
#include "commands/CommandsFileReader.h"

#include <set>

#include <libxml/tree.h>
#include <wx/filename.h>
#include <wx/intl.h>

#include "commands/RecoveringXml.h"
#include "foundation/text/XmlNodeHelpers.h"

namespace {

wxString Attribute(xmlNode* node, const char* name) { return wxString(KORTA_xmlGetProp(node, name, false)); }

void DefaultKeysForUnnamed(int mode, const CommandObjectMap& map, const std::set<wxString>& named,
                           std::list<AccelKey>& accelerators)
{
    for (const auto& [name, text] : map) {
        if (named.count(name))
            continue;
        const CommandObject command = korta_util::StringToCommandObject(text);
        korta_util::AddShortCutToAccelList(mode, accelerators, command.strShortcutKey, korta_util::CommandNumber(command));
    }
}

} // namespace

namespace korta_util {

CommandsFileLoad LoadCommandsXML(const wxString& path, int iKeyMapMode, const wxString& sVersion,
                                 CommandObjectMap& menuMap, CommandObjectMap& toolMap)
{
    CommandsFileLoad load;
    std::set<wxString> named;
    if (!wxFileName::FileExists(path)) {
        load.damaged = true;
        load.notices.push_back(wxString::Format(_("The commands file %s is missing: the built-in keys are used."), path));
        DefaultKeysForUnnamed(iKeyMapMode, menuMap, named, load.accelerators);
        return load;
    }
    bool wellFormed = false;
    const XmlDocPtr doc = ReadXmlFileRecovering(path, wellFormed);
    xmlNode* root = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
    if (!root) {
        load.damaged = true;
        load.notices.push_back(
            wxString::Format(_("The commands file %s could not be read: the built-in keys are used."), path));
        DefaultKeysForUnnamed(iKeyMapMode, menuMap, named, load.accelerators);
        return load;
    }
    load.read = true;
    if (!wellFormed) {
        load.damaged = true;
        load.notices.push_back(wxString::Format(
            _("The commands file %s is damaged: its commands up to the damage are used, the built-in keys for the rest."),
            path));
    }
    const wxString version = Attribute(root, "version");
    if (xmlStrcmp(root->name, reinterpret_cast<const xmlChar*>("COMMANDS")) != 0 || version != sVersion) {
        load.notices.push_back(wxString::Format(
            _("The commands file %s is of another version (%s): its keys and labels are used as far as they go."), path,
            version));
    }
    std::vector<wxString> unknown;
    for (xmlNode* node = root->children; node; node = node->next) {
        if (node->type != XML_ELEMENT_NODE)
            continue;
        const wxString name = Attribute(node, "Name");
        const auto menu = menuMap.find(name);
        const auto tool = toolMap.find(name);
        if (menu == menuMap.end() || tool == toolMap.end()) {
            NoteUnknownName(unknown, name);
            continue;
        }
        named.insert(name);
        CommandObject command = StringToCommandObject(menu->second);
        command.strCustomLabel = Attribute(node, "CustomLabel");
        // The menus show the key the user gave, not the table's; the last element of a name is the current one.
        const wxString shortcut = Attribute(node, "ShortcutKey");
        command.strShortcutKey = shortcut;
        menu->second = tool->second = CommandObjectToString(command);
        AddShortCutToAccelList(iKeyMapMode, load.accelerators, shortcut, CommandNumber(command));
    }
    if (!unknown.empty())
        load.notices.push_back(wxString::Format(
            _("The commands file %s names commands this program does not have, left out: %s."), path, ListedNames(unknown)));
    if (load.damaged)
        DefaultKeysForUnnamed(iKeyMapMode, menuMap, named, load.accelerators);
    return load;
}

} // namespace korta_util
