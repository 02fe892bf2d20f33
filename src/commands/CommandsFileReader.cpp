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

namespace {

CommandsFileContents ContentsOf(const XmlDocPtr& doc, bool wellFormed)
{
    CommandsFileContents contents;
    contents.exists = true;
    contents.wellFormed = wellFormed;
    xmlNode* root = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
    if (!root) {
        contents.wellFormed = false;
        return contents;
    }
    contents.read = true;
    contents.rootName = wxString::FromUTF8(reinterpret_cast<const char*>(root->name));
    contents.version = Attribute(root, "version");
    for (xmlNode* node = root->children; node; node = node->next)
        if (node->type == XML_ELEMENT_NODE)
            contents.items.push_back({Attribute(node, "Name"), Attribute(node, "Label"), Attribute(node, "ShortcutKey"),
                                      Attribute(node, "CustomLabel"), Attribute(node, "Description"),
                                      Attribute(node, "Group")});
    return contents;
}

} // namespace

CommandsFileContents ReadCommandsFile(const wxString& path)
{
    if (!wxFileName::FileExists(path))
        return {};
    bool wellFormed = false;
    const XmlDocPtr doc = ReadXmlFileRecovering(path, wellFormed);
    return ContentsOf(doc, wellFormed);
}

CommandsFileContents ReadCommandsText(const std::string& bytes)
{
    bool wellFormed = false;
    const XmlDocPtr doc = ReadXmlRecovering(bytes, wellFormed);
    return ContentsOf(doc, wellFormed);
}

CommandsFileLoad LoadCommandsXML(const wxString& path, int iKeyMapMode, const wxString& sVersion,
                                 CommandObjectMap& commands)
{
    return LoadCommandsXML(ReadCommandsFile(path), path, iKeyMapMode, sVersion, commands);
}

CommandsFileLoad LoadCommandsXML(const CommandsFileContents& file, const wxString& path, int iKeyMapMode,
                                 const wxString& sVersion, CommandObjectMap& commands)
{
    CommandsFileLoad load;
    std::set<wxString> named;
    if (!file.exists || !file.read) {
        load.damaged = true;
        load.notices.push_back(wxString::Format(
            file.exists ? _("The commands file %s could not be read: the built-in keys are used.")
                        : _("The commands file %s is missing: the built-in keys are used."),
            path));
        DefaultKeysForUnnamed(iKeyMapMode, commands, named, load.accelerators);
        return load;
    }
    load.read = true;
    if (!file.wellFormed) {
        load.damaged = true;
        load.notices.push_back(wxString::Format(
            _("The commands file %s is damaged: its commands up to the damage are used, the built-in keys for the rest."),
            path));
    }
    if (file.rootName != "COMMANDS" || file.version != sVersion) {
        load.notices.push_back(wxString::Format(
            _("The commands file %s is of another version (%s): its keys and labels are used as far as they go."), path,
            file.version));
    }
    std::vector<wxString> unknown;
    for (const CommandsFileItem& item : file.items) {
        const auto found = commands.find(item.name);
        if (found == commands.end()) {
            NoteUnknownName(unknown, item.name);
            continue;
        }
        named.insert(item.name);
        CommandObject command = StringToCommandObject(found->second);
        command.strCustomLabel = item.customLabel;
        // The menus show the key the user gave, not the table's; the last element of a name is the current one.
        command.strShortcutKey = item.shortcutKey;
        found->second = CommandObjectToString(command);
        AddShortCutToAccelList(iKeyMapMode, load.accelerators, item.shortcutKey, CommandNumber(command));
    }
    if (!unknown.empty())
        load.notices.push_back(wxString::Format(
            _("The commands file %s names commands this program does not have, left out: %s."), path, ListedNames(unknown)));
    if (load.damaged)
        DefaultKeysForUnnamed(iKeyMapMode, commands, named, load.accelerators);
    return load;
}

} // namespace korta_util
