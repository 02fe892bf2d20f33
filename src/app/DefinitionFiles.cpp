// The key-mapping and menu files of the per-user folder, checked at start-up.
#include "app/DefinitionFiles.h"

#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>

#include <libxml/tree.h>

#include "app/AppPathRoutines.h"
#include "app/CommandLineRun.h"
#include "commands/CommandsXMLWriter.h"
#include "commands/MenuConfigFile.h"
#include "commands/MenuDefinition.h"
#include "config/Config.h"
#include "foundation/paths/NativePath.h"
#include "foundation/files/UserFolders.h"

namespace {

std::string Contents(const wxString& path)
{
    std::ifstream in(korta_util::PathToNative(path), std::ios::binary);
    std::ostringstream bytes;
    if (in)
        bytes << in.rdbuf();
    return bytes.str();
}

// The menu file's text with the value of its root's version left out; the whole text when it has none.
std::string WithoutMenuVersion(const std::string& text)
{
    const std::string opening = "<VDX_MENU_TOOL version=\"";
    const std::size_t at = text.find(opening);
    const std::size_t value = at == std::string::npos ? at : at + opening.size();
    const std::size_t end = value == std::string::npos ? value : text.find('"', value);
    if (end == std::string::npos)
        return text;
    return text.substr(0, value) + text.substr(end);
}

// Earlier releases wrote the same built-in menus under an older version number: such a file is no user's either.
bool IsBuiltInMenus(const std::string& text)
{
    const std::string builtIn = korta_util::DefaultMenuConfigText().ToStdString(wxConvUTF8);
    return WithoutMenuVersion(text) == WithoutMenuVersion(builtIn);
}

// Whether the document's root carries the program's version.
bool OfThisVersion(xmlDoc* doc)
{
    xmlNode* root = xmlDocGetRootElement(doc);
    xmlChar* version = xmlGetProp(root, reinterpret_cast<const xmlChar*>("version"));
    const bool current = version && xmlStrcmp(version, reinterpret_cast<const xmlChar*>(kVdxVersion)) == 0;
    xmlFree(version);
    return current;
}

} // namespace

std::vector<wxString> CheckDefinitionFiles(vdConfig& config, CommandsFileContents* keptCommands,
                                           ParsedMenuFile* keptMenus)
{
    std::vector<wxString> notices;
    const wxString commands = korta_util::GetCommandsXmlPath();
    const std::string userCommands = Contents(commands);
    // Parsed whole once: a file that is kept goes to the loader as read here.
    CommandsFileContents parsed;
    bool current = false;
    if (config.CommandsVersion() == kCommandsFileVersion && wxFileName::FileExists(commands)) {
        parsed = korta_util::ReadCommandsText(userCommands);
        current = parsed.wellFormed && parsed.version == kVdxVersion;
        if (!parsed.wellFormed)
            wxRemoveFile(commands); // written anew below
    }
    if (!current) {
        // A run killed before its clean exit never stores the number, so the next start lands here with the
        // built-in file on disk: only a file that differs from it is the user's to keep.
        const bool own = !userCommands.empty() && userCommands != vdxCommandsXMLWriter::BuiltInText(kVdxVersion);
        const wxString aside = own ? korta_util::KeepUserFileAside(commands, userCommands) : wxString();
        vdxCommandsXMLWriter writer(kVdxVersion);
        if (!aside.empty())
            notices.push_back(wxString::Format(
                _("The commands file %s was damaged or of another version: it was written anew from the built-in "
                  "keys, and the earlier file is kept as %s."),
                commands, aside));
        // Stored even when the write failed: a missing file is written at the next start all the same.
        config.SetCommandsVersion(kCommandsFileVersion);
    } else if (keptCommands) {
        *keptCommands = std::move(parsed);
    }
    const wxString menus = korta_util::GetMenuConfigXmlPath();
    const std::string userMenus = Contents(menus);
    // The same for the menus: a file that is kept goes to the menu bar as parsed here.
    ParsedMenuFile parsedMenus;
    bool menusCurrent = false;
    if (config.MenuVersion() == kMenuFileVersion && wxFileName::FileExists(menus)) {
        parsedMenus = korta_util::ParseMenuText(userMenus);
        const bool whole = parsedMenus.wellFormed && parsedMenus.doc && xmlDocGetRootElement(parsedMenus.doc.get());
        menusCurrent = whole && OfThisVersion(parsedMenus.doc.get());
        if (!whole)
            wxRemoveFile(menus); // written anew below
    }
    if (!menusCurrent) {
        // Only a file that differs from the built-in menus is the user's.
        const bool own = !userMenus.empty() && !IsBuiltInMenus(userMenus);
        const wxString aside = own ? korta_util::KeepUserFileAside(menus, userMenus) : wxString();
        korta_util::WriteMenuConfigXml();
        if (!aside.empty())
            notices.push_back(wxString::Format(
                _("The menu file %s was damaged or of another version: the built-in menus were written over it, and "
                  "the earlier file is kept as %s."),
                menus, aside));
        config.SetMenuVersion(kMenuFileVersion);
    } else if (keptMenus) {
        *keptMenus = std::move(parsedMenus);
    }
    return notices;
}
