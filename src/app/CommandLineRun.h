// The command lines that run without windows: version, help, syntax errors and the quick check.
#pragma once

#include <optional>
#include <ostream>
#include <vector>

#include <wx/string.h>

// The program's version text.
inline constexpr const char* kVdxVersion = "21.00.0.18";

// Exit statuses of a quick check, as cmp and diff give them.
inline constexpr int kQuickCheckSame = 0;
inline constexpr int kQuickCheckDifferent = 1;
inline constexpr int kQuickCheckTrouble = 2;

// One line of output or error text, in UTF-8 whatever the locale, flushed at once.
void WriteLine(std::ostream& os, const wxString& text);
// Compares the first two paths and writes "Same" or "Different" to out, or the problem to err; the exit status.
int RunQuickCheck(const std::vector<wxString>& paths, std::ostream& out, std::ostream& err);
// Handles a command line that needs no window (-v, -h, a syntax error, -qc, and -o or -op, which write the
// compare's report to a file) and gives its exit status; nothing when the program is to start its windows.
// Output is UTF-8 whatever the locale.
std::optional<int> RunWithoutWindows(const std::vector<wxString>& args, std::ostream& out, std::ostream& err);
// The process's arguments as texts, read as UTF-8 when the locale cannot read them.
std::vector<wxString> ProgramArguments(int argc, char** argv);
