// The key-mapping and menu files of the per-user folder, checked at start-up.
#include "app/DefinitionFiles.h"

#include <fstream>
#include <sstream>

#include <wx/intl.h>

#include "app/AppPathRoutines.h"
#include "app/CommandLineRun.h"
#include "commands/CommandsXMLWriter.h"
#include "commands/MenuConfigFile.h"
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

} // namespace

std::vector<wxString> CheckDefinitionFiles(vdConfig& config)
{
    std::vector<wxString> notices;
    const wxString commands = korta_util::GetCommandsXmlPath();
    // Read first: the status check deletes a file that does not parse.
    const std::string userCommands = Contents(commands);
    if (config.CommandsVersion() != kCommandsFileVersion || !CheckXMLStatus(commands)) {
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
    }
    const wxString menus = korta_util::GetMenuConfigXmlPath();
    const std::string userMenus = Contents(menus);
    if (config.MenuVersion() != kMenuFileVersion || !CheckXMLStatus(menus)) {
        // The built-in menus are rewritten at every start; only a file that differs from them is the user's.
        const bool own = !userMenus.empty() && userMenus != korta_util::DefaultMenuConfigText().ToStdString(wxConvUTF8);
        const wxString aside = own ? korta_util::KeepUserFileAside(menus, userMenus) : wxString();
        korta_util::WriteMenuConfigXml();
        if (!aside.empty())
            notices.push_back(wxString::Format(
                _("The menu file %s was damaged or of another version: the built-in menus were written over it, and "
                  "the earlier file is kept as %s."),
                menus, aside));
        config.SetMenuVersion(kMenuFileVersion);
    }
    return notices;
}
