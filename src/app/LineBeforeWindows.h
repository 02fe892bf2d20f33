// A start-up command line parsed in the program's main, before the toolkit starts, for the compares begun beside
// the toolkit's start.
#pragma once

#include <memory>
#include <vector>

#include <wx/string.h>

#include "app/CmdLineAppState.h"
#include "app/CmdLineProcessor.h"

class vdConfig;

struct vdLineBeforeWindows {
    vdCmdLineAppState state;
    CCmdLineProcessor processor{&state};
};

// The program's arguments (its name left out) parsed as the application parses them, with the read settings;
// null when the line does not parse, or when file names are not bytewise: the toolkit's start then installs the
// converter every name goes through, and nothing may convert a name beside it. Made before any thread of the
// program converts a name.
std::unique_ptr<vdLineBeforeWindows> ParseLineBeforeWindows(const std::vector<wxString>& args, const vdConfig& config);
