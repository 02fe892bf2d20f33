// How the store puts its INI files on disk without ever leaving a half-written or missing file.
#pragma once

#include <wx/string.h>

#include <functional>
#include <string>

namespace vdconfig {

// Replaces the file's contents: writes a temporary file beside it, flushes it to disk and renames it
// over the old one, so a crash or a full disk leaves either the old file or the new one whole.
// Keeps the old file's permissions (a new file gets 0666 less the umask); a link is followed and the
// file it points to is replaced. False, with the old file untouched and the system's error number in
// error, when any step fails. A file that already holds exactly these bytes is left as it is: the store
// flushes after every history change, and each replacement costs a flush of the disk.
bool ReplaceFileContents(const wxString& path, const std::string& bytes, int& error);

// Moves a file that is about to be recreated aside to a fresh name beside it ("<name>.bak", then
// "<name>.bak2", ...) and returns that name; an empty or missing file needs no copy and gives "".
// A file that cannot be moved is copied; when neither works the reason goes to the toolkit's log.
wxString KeepBackupOf(const wxString& path);

// Creates an empty file (0666 less the umask) unless something already exists at the path.
bool CreateEmptyFile(const wxString& path);

// Test hook: runs once the new contents are written beside the target and before they replace it.
void SetBeforeReplaceHook(std::function<void(const wxString& target)> hook);

} // namespace vdconfig
