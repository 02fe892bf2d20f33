// The table compare a start-up command line asks for, begun as soon as the line is parsed: the program's windows
// are built meanwhile, and the session takes the compare when its own inputs are the same.
#pragma once

class CCmdLineProcessor;
class vdConfig;

// Starts and offers the early compare of a table command line, with the options a new table session takes from
// the settings; nothing for any other command line, or one naming a document or a file that cannot be read.
// Whether it began one. Begun before the toolkit starts (the line the program's main parsed), names convert with
// the program's own converter and the worker and its threads keep the locale of the program's main; its progress
// records translate nothing and show nothing, and the counters they keep are those of no session (id 0).
bool StartEarlyTableCompare(const CCmdLineProcessor& processor, const vdConfig& config);
