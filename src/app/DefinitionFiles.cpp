// The key-mapping and menu files of the per-user folder, checked at start-up.
#include "app/DefinitionFiles.h"

#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include <wx/filename.h>
#include <wx/intl.h>

#include <libxml/parser.h>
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

DefinitionFilesRead ReadDefinitionFiles(const wxString& commandsPath, const wxString& menusPath)
{
    DefinitionFilesRead read;
    read.commandsPath = commandsPath;
    read.commandsExist = wxFileName::FileExists(commandsPath);
    read.commandsText = Contents(commandsPath);
    // Parsed whole once: a file that is kept goes to the loader as read here.
    if (read.commandsExist)
        read.commands = korta_util::ReadCommandsText(read.commandsText);
    read.menusPath = menusPath;
    read.menusExist = wxFileName::FileExists(menusPath);
    read.menusText = Contents(menusPath);
    if (read.menusExist)
        read.menus = korta_util::ParseMenuText(read.menusText);
    return read;
}

std::vector<wxString> CheckDefinitionFiles(vdConfig& config, CommandsFileContents* keptCommands,
                                           ParsedMenuFile* keptMenus)
{
    return CheckDefinitionFiles(
        config, ReadDefinitionFiles(korta_util::GetCommandsXmlPath(), korta_util::GetMenuConfigXmlPath()),
        keptCommands, keptMenus);
}

std::vector<wxString> CheckDefinitionFiles(vdConfig& config, DefinitionFilesRead read,
                                           CommandsFileContents* keptCommands, ParsedMenuFile* keptMenus)
{
    std::vector<wxString> notices;
    const wxString& commands = read.commandsPath;
    const std::string& userCommands = read.commandsText;
    CommandsFileContents& parsed = read.commands;
    bool current = false;
    if (config.CommandsVersion() == kCommandsFileVersion && read.commandsExist) {
        current = parsed.wellFormed && parsed.version == kVdxVersion;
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
    const wxString& menus = read.menusPath;
    const std::string& userMenus = read.menusText;
    // The same for the menus: a file that is kept goes to the menu bar as parsed.
    ParsedMenuFile& parsedMenus = read.menus;
    bool menusCurrent = false;
    if (config.MenuVersion() == kMenuFileVersion && read.menusExist) {
        const bool whole = parsedMenus.wellFormed && parsedMenus.doc && xmlDocGetRootElement(parsedMenus.doc.get());
        menusCurrent = whole && OfThisVersion(parsedMenus.doc.get());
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

void DefinitionFilesAhead::Begin()
{
    // The library sets itself up on its first use, which is not safe from two threads at once: the themes read
    // their files on this one meanwhile.
    xmlInitParser();
    m_read = std::async(std::launch::async, ReadDefinitionFiles, korta_util::GetCommandsXmlPath(),
                        korta_util::GetMenuConfigXmlPath());
}

DefinitionFilesRead DefinitionFilesAhead::Take()
{
    const wxString commands = korta_util::GetCommandsXmlPath();
    const wxString menus = korta_util::GetMenuConfigXmlPath();
    if (m_read.valid()) {
        DefinitionFilesRead read = m_read.get();
        if (read.commandsPath == commands && read.menusPath == menus)
            return read;
    }
    return ReadDefinitionFiles(commands, menus);
}
