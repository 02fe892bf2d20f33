// Running git or a tool beside it as a child process: an argument vector, a folder and variables given
// to the child alone, and its output and errors collected as bytes.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "foundation/system/ProcessLaunch.h"

namespace vdgit {

// What a child printed, byte for byte, and how it ended.
using ProcessResult = korta_util::CapturedRun;

// Variables the child receives in place of (or besides) the program's own.
using EnvOverrides = std::vector<std::pair<std::string, std::string>>;

// Starts argv[0] (a full path, or a name searched on PATH) with the arguments as they are, never
// through a shell, in `folder` (empty: the program's own working folder), with the program's
// environment changed by `env` and without the variables `removed` names, standard input empty and none of the
// program's other descriptors; waits for it and collects both outputs. The program's own working folder and
// environment are never touched, so any thread may call it.
ProcessResult RunProcess(const std::vector<std::string>& argv, const std::string& folder, const EnvOverrides& env,
                         const std::vector<std::string>& removed = {});

// The lines of a text, split at "\n" (a final "\n" ends the last line, it opens no empty one), each
// without its "\r".
std::vector<std::string> SplitLines(const std::string& text);

} // namespace vdgit
