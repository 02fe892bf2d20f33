// The session file dialogs: start folder and filter from the plan, the answer into the caller's buffer.
#include "foundation/ui/FileDialogs.h"

#include <wx/app.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>

#include "foundation/services/ActivateDisabler.h"
#include "foundation/paths/FileDialogPlan.h"

namespace korta_util {

// Runs the modal open, save and folder choosers and returns 1 for a confirmed choice and 0
// otherwise. The two file dialogs start from the remembered path, hold a CVDOnActivateDisabler
// just while the dialog is modal, then write path and folder back whatever the answer, so callers
// must go by the return value. The folder chooser hands over a path on confirmation only.
int KORTA_GetOpenFileNameW(unsigned char fileNumber, wxString& sRememberedPath, wxChar* pwcsFileName,
                           bool* pbCancelled)
{
    vd::FileDialogStart start = vd::OpenDialogStart(sRememberedPath);
    wxFileDialog dialog(nullptr, vd::OpenFileDialogTitle(fileNumber), start.folder, start.file,
                        vd::OpenFileDialogWildcard(), wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    int answer;
    {
        CVDOnActivateDisabler guard(0);
        answer = dialog.ShowModal();
    }
    // Set on a cancel and otherwise left as it was, so the caller must start the flag at false.
    if (answer == wxID_CANCEL && pbCancelled)
        *pbCancelled = true;
    if (pwcsFileName)
        vd::CopyToFileNameBuffer(dialog.GetPath(), pwcsFileName);
    sRememberedPath = dialog.GetDirectory();
    return answer == wxID_OK ? 1 : 0;
}

int KORTA_GetSaveFileNameW(unsigned char fileNumber, wxString& sRememberedPath, wxChar* pwcsFileName)
{
    // Read before the buffer is overwritten below: the incoming name's extension feeds both the
    // filter and the name completed after OK.
    wxString extension = pwcsFileName ? vd::BufferExtension(pwcsFileName) : wxString();
    vd::FileDialogStart start = vd::SaveDialogStart(sRememberedPath);
    wxFileDialog dialog(nullptr, vd::SaveFileDialogTitle(fileNumber), start.folder, start.file,
                        vd::SaveFileDialogWildcard(extension), wxFD_SAVE);
    int answer;
    {
        CVDOnActivateDisabler guard(0);
        answer = dialog.ShowModal();
    }
    wxString path = dialog.GetPath();
    if (answer == wxID_OK)
        path = vd::WithSaveExtension(path, extension);
    if (pwcsFileName)
        vd::CopyToFileNameBuffer(path, pwcsFileName);
    sRememberedPath = dialog.GetDirectory();
    return answer == wxID_OK ? 1 : 0;
}

int KORTA_GetOpenFilePathW(const wxWindow*, const wxString& sTitle, const wxString& sInitialPath,
                           wxString& sChosenPath, bool, bool*, bool, int)
{
    // sInitialPath must not be the same string as sChosenPath, or the start folder is lost here.
    sChosenPath.clear();
    wxDirDialog dialog(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, sTitle, sInitialPath);
    if (dialog.ShowModal() != wxID_OK)
        return 0;
    sChosenPath = dialog.GetPath();
    return 1;
}

} // namespace korta_util
