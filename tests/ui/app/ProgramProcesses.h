// Running the program as its own process from a test: start, wait with a deadline, stop, capture its output,
// and a home whose configuration lets only one instance run.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <wx/string.h>

#include "support/TempDir.h"

namespace vdtest {

// The program the build made.
const std::string& ProgramPath();

struct Outcome {
    int status = -1;
    std::string out, err;
};

// Changes to the environment of a started process: a variable without a value is removed.
using ProcessEnv = std::map<std::string, std::optional<std::string>>;

// Starts the program with the arguments in cwd, its output going to the two files; env is to name its
// temporary and runtime folders (where its single-instance channel lies).
pid_t Start(const std::vector<std::string>& args, const std::filesystem::path& cwd, const ProcessEnv& env,
            const std::filesystem::path& out, const std::filesystem::path& err);
// Runs a shell line in cwd the same way (for git, which starts the program itself).
pid_t StartShell(const std::string& line, const std::filesystem::path& cwd, const ProcessEnv& env,
                 const std::filesystem::path& out, const std::filesystem::path& err);
// The exit status; nothing when the process still runs at the deadline.
std::optional<int> WaitFor(pid_t pid, std::chrono::milliseconds limit);
void Stop(pid_t pid);
// Runs the program to its end (a minute at most) and gives what it printed; with a temporary folder of its
// own and no runtime folder unless env names them.
Outcome RunVdx(const std::vector<std::string>& args, const std::filesystem::path& cwd, const ProcessEnv& env = {});

// Whether something listens on the socket.
bool Listening(const wxString& service);

// The settings file of a home: one instance or several, and Git's first-run question already answered (git is
// on this machine's path, so a fresh home would ask it at every start) unless told otherwise.
std::string SettingsText(bool bAllowMultipleInstances, bool bGitQuestionAnswered = true);

// A home whose configuration lets only one instance run, and a private runtime folder for the channel.
struct SingleInstanceHome {
    TempDir home, runtime, tmp;
    SingleInstanceHome();
    ProcessEnv Env() const;
    wxString Service() const;
};

} // namespace vdtest
