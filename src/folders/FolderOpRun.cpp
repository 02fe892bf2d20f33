// The worker's run of a folder merge, delete or synchronisation under the one rule for a throw.
#include "folders/FolderOpRun.h"

#include <optional>

#include <wx/intl.h>

#include "folders/DirModes.h"
#include "folders/FolderOpExecutor.h"
#include "foundation/threads/ThreadFailure.h"

namespace vd {

FolderOpOutcome RunFolderOp(CDirMergeD3M& run, FolderOpKind kind, wxString& sSyncSummary)
{
    FolderOpOutcome outcome;
    const std::optional<std::string> failure = FailureOf("folder operation", [&] {
        if (kind == FolderOpKind::Merge) {
            outcome.result = run.merge(run.m_ullTotalSize, outcome.bUpdated, nullptr);
        } else if (kind == FolderOpKind::Delete) {
            int iUpdateResult = -1;
            outcome.result =
                run.delete_files_or_folders(outcome.bUpdated, run.m_iSecureDelete, iUpdateResult, 0, nullptr);
        } else {
            outcome.result = CDirModes::RunSynchronization(run, sSyncSummary);
        }
    });
    if (failure) {
        // What it did before the throw is on disk, but which rows it brought up to date is not known.
        outcome.result = 0;
        outcome.bUpdated = 0;
        outcome.failure = wxString::FromUTF8(*failure).ToStdWstring();
    }
    return outcome;
}

wxString FolderOpFailureText(const std::wstring& failure)
{
    return _("The operation stopped on an internal error: ") + wxString(failure);
}

} // namespace vd
