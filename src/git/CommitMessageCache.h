// The messages of earlier commits a commit dialog offers: a per-user file of single-line messages.
#pragma once

#include <string>

#include "foundation/text/StringList.h"

namespace vdgit {

// The cache file in the program's per-user folder.
std::wstring CommitMessageCachePath();

// A message as a commit and the cache take it: double quotes become apostrophes, tabs and line breaks blanks.
std::wstring SingleLineCommitMessage(const std::wstring& message);

// The cached messages, oldest first; empty when the file is missing or cannot be read whole.
CStringListW ReadCommitMessages(const std::wstring& path);

// Adds a message unless it is empty or `listed` holds it (ignoring case); false when nothing was added.
bool AppendCommitMessage(const std::wstring& path, const std::wstring& message, const CStringListW& listed);

// Deletes the cache ("Clear commit cache...").
bool ClearCommitMessages(const std::wstring& path);

} // namespace vdgit
