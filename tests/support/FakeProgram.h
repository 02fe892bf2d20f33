// Stand-in programs for launch tests: a script that records the arguments it was given.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vdtest {

// Writes an executable script `name` into the folder. When run it records its arguments (each whole,
// spaces, quotes and new lines included) in "<name>.argv" beside itself, prints each as "out:<arg>" on
// standard output, prints "err" on standard error, and exits with `exitCode`. The extra shell text
// runs before it exits.
std::filesystem::path WriteFakeProgram(const std::filesystem::path& folder, const std::string& name,
                                       int exitCode = 0, const std::string& extraShell = "");
// The arguments the fake program recorded on its last run; nothing when it has not run.
std::optional<std::vector<std::string>> RecordedArgs(const std::filesystem::path& folder, const std::string& name);

} // namespace vdtest
