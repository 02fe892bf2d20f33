// The ".u1m" copies the merge engine keeps of a file before it first rewrites it, recorded per session so
// that a later load removes only a copy its own session made, never a file of that name it found.
#pragma once

#include <string>

namespace vd {

// The copy of a compared file: the file's name with ".u1m" appended.
std::wstring UndoCopyName(const std::wstring& filePath);
// Records a copy the session made (thread-safe).
void RecordUndoCopy(int sessionId, const std::wstring& copyPath);
// Deletes the copy of filePath when the session recorded it, and forgets it; true when a copy was deleted.
bool RemoveRecordedUndoCopy(int sessionId, const std::wstring& filePath);
// Forgets the session's copies without touching them (the session closes).
void ForgetUndoCopies(int sessionId);

} // namespace vd
