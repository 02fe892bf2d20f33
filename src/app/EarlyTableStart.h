// The table compare a start-up command line asks for, begun as soon as the line is parsed: the program's windows
// are built meanwhile, and the session takes the compare when its own inputs are the same.
#pragma once

#include <vector>

#include <wx/string.h>

class CCmdLineProcessor;
class vdConfig;

// Starts and offers the early compare of a table command line, with the options a new table session takes from
// the settings; nothing for any other command line, or one naming a document or a file that cannot be read.
// Whether it began one.
bool StartEarlyTableCompare(const CCmdLineProcessor& processor, const vdConfig& config);

// The same before the toolkit starts, from the program's arguments (its name left out) and its read settings, the
// line parsed as the application parses it, so that it runs beside the toolkit's and the application's start.
// Names convert with the program's own converter and the worker and its threads keep the locale of the program's
// main; its progress records translate nothing and show nothing, and the counters they keep are those of no
// session (id 0). Whether it began one.
bool StartTableCompareBeforeWindows(const std::vector<wxString>& args, const vdConfig& config);
