// The key-mapping and menu files of the per-user folder, checked at start-up.
#pragma once

#include <future>
#include <string>
#include <vector>

#include <wx/string.h>

#include "commands/CommandsFileReader.h"
#include "commands/MenuDefinition.h"

class vdConfig;

// The numbers of the current forms of the two files; a stored number that differs has them written anew.
inline constexpr int kCommandsFileVersion = 2204;
inline constexpr int kMenuFileVersion = 2206;

// Writes commands.xml from the command table when it is missing, does not parse, carries another program version
// or the stored number is not the current one, and the default MenuConfig.xml the same way; the current numbers
// are stored. A file that is kept keeps the user's changes; a user's file that is replaced is kept beside it with
// ".old" appended, and each such replacement is told in the notices returned. A commands.xml that is kept is
// handed to keptCommands as parsed, for the loader to take without reading it again, and a MenuConfig.xml that is
// kept to keptMenus.
std::vector<wxString> CheckDefinitionFiles(vdConfig& config, CommandsFileContents* keptCommands = nullptr,
                                           ParsedMenuFile* keptMenus = nullptr);

// Both files as found on disk: where they are, whether they are there, their bytes and their parses.
struct DefinitionFilesRead {
    wxString commandsPath;
    bool commandsExist = false;
    std::string commandsText;
    CommandsFileContents commands;
    wxString menusPath;
    bool menusExist = false;
    std::string menusText;
    ParsedMenuFile menus;
};

// Reads and parses the two files; it reads no setting and touches no window, so it may run on any thread.
DefinitionFilesRead ReadDefinitionFiles(const wxString& commandsPath, const wxString& menusPath);
// The check above of the files as read; their paths are the ones it writes and names in the notices.
std::vector<wxString> CheckDefinitionFiles(vdConfig& config, DefinitionFilesRead read,
                                           CommandsFileContents* keptCommands, ParsedMenuFile* keptMenus);

// The files read and parsed on a worker from Begin on, for the check to take when the window thread comes to it.
class DefinitionFilesAhead {
public:
    // Reads the files at the paths of now.
    void Begin();
    // What the worker read, waited for; read here and now when it was not begun or the paths have moved since.
    DefinitionFilesRead Take();

private:
    std::future<DefinitionFilesRead> m_read;
};

