// The key-mapping and menu files of the per-user folder, checked at start-up.
#pragma once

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

