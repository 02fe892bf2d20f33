// The backup copy of a file about to be overwritten by a save.
#pragma once

#include <wx/string.h>

namespace korta_util {

// Where the backup of a file goes: in the backup folder when one is given and exists (the file's name
// and extension, then ".bak"), else beside the file (its whole path, then ".bak").
wxString BackupCopyName(const wxString& sFilePath, const wxString& sBackupFolder);
// With backups wanted, copies the file to its backup name (replacing an older backup; a free name made
// from it when that fails). 1 done or not wanted, 0 failed (the file is missing or no copy could be
// written; the failure is told through the prompt).
int MakeBackupCopy(const wxString& sFilePath, bool bBackupWanted, const wxString& sBackupFolder);

} // namespace korta_util
