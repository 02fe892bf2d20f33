// A start-up command line parsed in the program's main, before the toolkit starts, for the compares begun beside
// the toolkit's start and then for the application, which parses it no more.
#pragma once

#include <memory>
#include <vector>

#include <wx/string.h>

#include "app/CmdLineAppState.h"
#include "app/CmdLineProcessor.h"

class CFileExtensions;
class vdConfig;

struct vdLineBeforeWindows {
    vdCmdLineAppState state;
    CCmdLineProcessor processor{&state};
};

// The program's arguments (its name left out) parsed as the application parses them, with the read settings and
// the user's extension list (which decides what a listed file opens as; null leaves it to the files' first bytes);
// Git is not asked about a Git line's paths. Null when the line does not parse, or when file names are not
// bytewise: the toolkit's start then installs the converter every name goes through, and nothing may convert a
// name beside it. Made before any thread of the program converts a name.
std::unique_ptr<vdLineBeforeWindows> ParseLineBeforeWindows(const std::vector<wxString>& args, const vdConfig& config,
                                                           CFileExtensions* extensions);

// The line parsed as above, and the compare it asks for begun from it: a folder compare by names, sizes and dates,
// else a table compare; the parsed line, or null as above.
std::unique_ptr<vdLineBeforeWindows> BeginComparesBeforeWindows(const std::vector<wxString>& args,
                                                                const vdConfig& config, CFileExtensions* extensions);
