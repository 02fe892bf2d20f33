// Loading a conflicted file into a Git conflict session from one of its panes (a drop, the Open dialog): the
// session becomes the file's single-file Git session, its panes titled as git's local and remote sides.
#include "text/TextModes.h"

#include <string>

#include <wx/defs.h>
#include <wx/filename.h>
#include <wx/intl.h>

#include "foundation/files/GitConflictMarkers.h"
#include "foundation/services/Prompt.h"
#include "session/SessionDetails.h"

namespace {

std::wstring Tr(const char* text) { return wxGetTranslation(text).ToStdWstring(); }

} // namespace

int CTextModes::LoadGitFile(unsigned char ucFrameNum, const std::wstring& sPath, bool bUseOpenDialog, bool bCompare,
                            bool bOnStartUp)
{
    vdSessionDetails* d = Details();
    if (!m_pParentSession || !d)
        return -1;
    std::wstring path = sPath;
    if (bUseOpenDialog) {
        std::wstring folder = d->m_sInitDirGit, chosen;
        if (m_pParentSession->ChooseFile(ucFrameNum, folder, chosen) && !chosen.empty()) {
            d->ResetAliasData(ucFrameNum);
            path = chosen;
            d->m_sInitDirGit = wxFileName(chosen).GetPath().ToStdWstring();
        }
    }
    if (path.empty())
        return 0;
    // Judged by the markers: a file in conflict holds git's conflict lines, whichever way it got them.
    if (!bOnStartUp && !vd::HoldsGitConflictMarkers(path) &&
        vd::GetPrompt().MessageBox(
            Tr("The selected file is not in a conflict state. There will be no conflicts to resolve if proceeding."),
            Tr("Veldane"), wxYES_NO) != wxID_YES)
        return 0;
    m_pParentSession->AddSingleFileGitModeSession(path, false, false);
    const std::wstring name = wxFileName(path).GetFullName().ToStdWstring();
    const std::wstring tail = name.empty() ? std::wstring() : L"; " + name;
    d->SetAlias(1, L"LOCAL" + tail);
    d->SetAlias(2, L"REMOTE" + tail);
    d->SetGitFileGotten(4, false);
    if (bCompare || bOnStartUp) {
        m_pParentSession->CompareInputs();
    } else {
        m_pParentSession->SetGoBtnState(2);
    }
    return 0;
}
