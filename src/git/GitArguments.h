// Checks on what repositories and users give as git arguments, so that none of it can become an option,
// the wide-to-byte form git receives, and the words a shell reads as those arguments.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "git/GitProcess.h"

namespace vdgit {

// A revision (hash, branch, tag, "HEAD~2", ":0") fit to stand where git reads a revision: not empty, no
// leading '-', no blanks or control characters. Refused revisions are never run.
bool IsSafeRevision(const std::wstring& revision);

// A path inside a repository fit to follow "--": not empty and no NUL (which would cut it short).
bool IsSafeRepoPath(const std::wstring& path);

// A path after "--" as git reads one file's name, never a pattern: a file named "*.txt" would otherwise name
// every text file. Per path, not through the environment, which the user's hooks would inherit. Unchanged when
// the inherited GIT_LITERAL_PATHSPECS already makes every path literal.
std::wstring LiteralPathspec(const std::wstring& path);
// The arguments with every path after the first "--" made literal, as LiteralPathspec does; what a log shows is
// the arguments before this step, the names the user knows.
std::vector<std::wstring> WithLiteralPaths(std::vector<std::wstring> args);

// Whether the user's inherited GIT_ICASE_PATHSPECS makes git match paths in any letter case.
bool InheritedCaseBlindPaths();
// The change to git's environment that makes its paths match in their own letter case alone.
EnvOverrides CaseExactPaths();
// What a run must change in git's environment so that the paths after its "--" name those files alone: the user's
// inherited GIT_ICASE_PATHSPECS would match other letter cases too. Nothing for a run without paths, nor for a
// commit: its hooks inherit its environment, so a commit takes CaseExactPaths only when it must.
EnvOverrides PathspecOverrides(const std::vector<std::wstring>& args);

// A word a shell reads as the text itself: single quotes, the one quoting a shell expands nothing in, a quote
// inside closed and reopened ('\'').
std::wstring ShellQuoted(const std::wstring& text);
// The same, left as it stands when no shell would change it: no blanks, quotes, globs, expansions or operators.
std::wstring ShellWord(const std::wstring& text);
// The first word of a command line as the shell reads it: its text, quotes taken off, and the offset just past it.
// None for a line whose first word the shell would expand ($, `, ~, globs) or that leaves a quote open: what
// program it names cannot be told without running the shell.
struct ShellFirstWord {
    std::wstring text;
    std::size_t end = 0;
};
std::optional<ShellFirstWord> FirstShellWord(const std::wstring& line);

// The arguments as git receives them (UTF-8); nothing when one cannot be encoded or holds a NUL.
std::optional<std::vector<std::string>> EncodeArguments(const std::vector<std::wstring>& args);

} // namespace vdgit
