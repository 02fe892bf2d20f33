// The folder compare a start-up command line asks for, begun as soon as the line is parsed: the program's windows
// are built meanwhile, and the folder session takes the compare when its own inputs are the same.
#pragma once

class CCmdLineProcessor;
class vdConfig;
struct vdLineBeforeWindows;

// Starts and offers the early compare of a two- or three-way folder command line, with the options a new folder
// session takes from the settings and the command line; nothing for any other command line, or one naming a
// remote side, an archive or a folder that is not there. Whether it began one.
bool StartEarlyFolderCompare(const CCmdLineProcessor& processor, const vdConfig& config);

// The same before the toolkit starts, from the line the program's main parsed and its read settings: only for a
// compare by names, sizes and dates, which reads nothing the toolkit's or the application's start sets up or
// replaces, so that it runs beside both. Whether it began one.
bool StartFolderCompareBeforeWindows(const vdLineBeforeWindows& line, const vdConfig& config);
