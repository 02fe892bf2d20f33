// The session frame's side of files changed on disk: the question and the compare after a reload.
#include <wx/toplevel.h>

#include "sessionframe/ui/DetectFilesOnChage.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/SessionGoTool.h"
#include "foundation/compare/CompareMode.h"

namespace {

constexpr int kChangedFileDialogId = 15005;

} // namespace

int vdMDIChildFrame::AskToReloadChangedFile(int, const std::wstring& path)
{
    CCDetectFilesOnChage dialog(wxGetTopLevelParent(this), this, kChangedFileDialogId,
                                _("File changed, reload file?"), wxDefaultPosition, wxSize(400, 300),
                                wxCAPTION | wxMINIMIZE_BOX | wxMAXIMIZE_BOX | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    dialog.SetChangedFile(path);
    dialog.OnInitDialog();
    // Closing the dialog by its frame is no answer: the file is kept, and a save waiting on it does not go on.
    dialog.Bind(wxEVT_CLOSE_WINDOW, [&dialog](wxCloseEvent&) { dialog.EndModal(wxID_CLOSE); });
    const int answer = dialog.ShowModal();
    return answer == wxID_OK || answer == wxID_CANCEL ? answer : wxID_CLOSE;
}

void vdMDIChildFrame::RefreshAfterReload(bool bOnceCommandEnds)
{
    if (bOnceCommandEnds) {
        CallAfter([this] { RefreshAfterReload(false); });
        return;
    }
    // A table compare reads both sides again whole: the refresh command offers the other side's changes first.
    if (korta_util::IsTableMode(GetCompareMode())) {
        GoTool().OnRefresh();
        return;
    }
    // Only the reloaded sides were marked stale: the others keep their merges and edits.
    Compare(0);
}
