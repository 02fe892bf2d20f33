// The folder compare a start-up command line asks for, begun as soon as the line is parsed: the program's windows
// are built meanwhile, and the folder session takes the compare when its own inputs are the same.
#pragma once

#include <memory>
#include <vector>

#include <wx/string.h>

class CCmdLineProcessor;
class CFileExtensions;
class vdConfig;

// Starts and offers the early compare of a two- or three-way folder command line, with the options a new folder
// session takes from the settings and the command line; nothing for any other command line, or one naming a
// remote side, an archive or a folder that is not there. Whether it began one.
bool StartEarlyFolderCompare(const CCmdLineProcessor& processor, const vdConfig& config);

// The same before the toolkit starts, from the program's arguments (its name left out) and its read settings: the
// user's file types are read and registered for the folder rows, the line is parsed as the application parses
// it, and the early compare begun from it. The compare then runs beside the toolkit's start as well. Whether it
// began one.
bool StartFolderCompareBeforeWindows(const std::vector<wxString>& args, const vdConfig& config);
// The file types read and registered before the toolkit started, once; null when none were. The application
// keeps them and registers no others: a compare begun with them may ask them until its end.
std::unique_ptr<CFileExtensions> TakeFileTypesReadBeforeWindows();
