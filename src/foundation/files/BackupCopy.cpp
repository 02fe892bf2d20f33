// The backup copy of a file about to be overwritten by a save.
#include "foundation/files/BackupCopy.h"

#include <wx/defs.h>
#include <wx/filename.h>
#include <wx/intl.h>

#include "foundation/files/FileOps.h"
#include "foundation/files/UniqueNames.h"
#include "foundation/paths/PathHelpers.h"
#include "foundation/services/Prompt.h"

namespace korta_util {

// Builds a backup name from the file's path, copies the file there, and on failure tries once more
// under a free name before telling the user. The result of 1 or 0 covers both tries.
wxString BackupCopyName(const wxString& sFilePath, const wxString& sBackupFolder)
{
    if (sBackupFolder.empty() || !wxFileName::DirExists(sBackupFolder))
        return sFilePath + wxS(".bak");
    const wxFileName file(sFilePath);
    // The source folder is dropped here, so /a/notes.txt and /b/notes.txt share the one backup
    // notes.txt.bak.
    wxString name = AddRemoveSlashes(sBackupFolder, 1, 0) + file.GetName();
    const wxString ext = file.GetExt();
    if (!ext.empty())
        name += (ext.StartsWith(wxS(".")) ? wxString() : wxString(wxS("."))) + ext;
    return name + wxS(".bak");
}

int MakeBackupCopy(const wxString& sFilePath, bool bBackupWanted, const wxString& sBackupFolder)
{
    if (!bBackupWanted || sFilePath.empty())
        return 1;
    if (!wxFileName::FileExists(sFilePath))
        return 0;
    wxString backup = BackupCopyName(sFilePath, sBackupFolder);
    // The copy replaces an older backup only once it is fully written, so a failed try leaves that
    // one whole.
    if (CopyFileTo(sFilePath.wc_str(), backup.wc_str(), false))
        return 1;
    wxString own = sFilePath;
    const wxString freeName = CreateFileName(backup, 0, &own, nullptr, true, false);
    // Getting the same name back would only repeat the copy that just failed.
    if (!freeName.empty() && freeName != backup && CopyFileTo(sFilePath.wc_str(), freeName.wc_str(), false))
        return 1;
    vd::GetPrompt().MessageBox(_("Cannot create Backup file.").ToStdWstring(), _("Veldane").ToStdWstring(),
                               wxOK | wxCENTRE);
    return 0;
}

} // namespace korta_util
