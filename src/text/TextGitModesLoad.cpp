// Loading a conflicted file into a Git conflict session from one of its panes (a drop, the Open dialog): the
// session becomes the file's single-file Git session, its panes titled as git's local and remote sides. A version
// session's Open picks a file of its repository instead.
#include "text/TextModes.h"

#include <string>

#include <wx/defs.h>
#include <wx/filename.h>
#include <wx/intl.h>

#include "config/Config.h"
#include "foundation/files/GitConflictMarkers.h"
#include "foundation/services/Prompt.h"
#include "foundation/text/Translated.h"
#include "session/SessionDetails.h"
#include "text/GitVersionSelectors.h"

namespace {

using vd::Tr;

} // namespace

int CTextGitModes::LoadGitFile(unsigned char ucFrameNum, const std::wstring& sPath, bool bUseOpenDialog, bool bCompare,
                               bool bOnStartUp)
{
    vdSessionDetails* d = m_tm.Details();
    if (!m_tm.m_pParentSession || !d)
        return -1;
    std::wstring path = sPath;
    vd::GitVersionSelectors* selectors =
        m_tm.m_bVersionModeOnCreate ? m_tm.m_pParentSession->GetGitSelectors() : nullptr;
    if (bUseOpenDialog && selectors)
        return ChooseVersionFile(ucFrameNum, *selectors);
    if (bUseOpenDialog) {
        std::wstring folder = d->m_sInitDirGit, chosen;
        if (m_tm.m_pParentSession->ChooseFile(ucFrameNum, folder, chosen) && !chosen.empty()) {
            d->ResetAliasData(ucFrameNum);
            path = chosen;
            // The next conflict session's chooser opens there too, in this run and the next.
            d->m_sInitDirGit = wxFileName(chosen).GetPath().ToStdWstring();
            vdConfig::Instance()->SetInitPathGit(d->m_sInitDirGit);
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
    m_tm.m_pParentSession->AddSingleFileGitModeSession(path, false, false);
    const std::wstring name = wxFileName(path).GetFullName().ToStdWstring();
    const std::wstring tail = name.empty() ? std::wstring() : L"; " + name;
    d->SetAlias(1, L"LOCAL" + tail);
    d->SetAlias(2, L"REMOTE" + tail);
    d->Git().SetGitFileGotten(vd::GitPathKind::Result, false);
    if (bCompare || bOnStartUp) {
        m_tm.m_pParentSession->CompareInputs();
    } else {
        m_tm.m_pParentSession->SetGoBtnState(2);
    }
    return 0;
}

int CTextGitModes::ChooseVersionFile(unsigned char ucFrameNum, vd::GitVersionSelectors& selectors)
{
    vdSessionDetails* d = m_tm.Details();
    if (!d)
        return 0;
    // Without a repository chosen the chooser starts at the root, and the file picked names its repository.
    const std::wstring repository = selectors.GetVersionComboText(vd::kGitRepositoryCombo, -1);
    std::wstring folder = repository + L"/", chosen;
    if (!m_tm.m_pParentSession->ChooseFile(ucFrameNum, folder, chosen) || chosen.empty())
        return 0;
    if (repository.empty()) {
        std::wstring reason;
        if (selectors.Start(chosen, reason))
            d->ResetAliasData(ucFrameNum);
        else
            vd::GetPrompt().MessageBox(reason, Tr("Veldane"), wxOK | wxICON_WARNING);
        return 0;
    }
    if (chosen.compare(0, repository.size() + 1, repository + L"/") != 0) {
        vd::GetPrompt().MessageBox(Tr("You cannot select any files which are outside of the selected repository."),
                                   Tr("Veldane"), wxOK | wxICON_WARNING);
        return 0;
    }
    d->ResetAliasData(ucFrameNum);
    if (repository.size() + 1 < chosen.size())
        selectors.SetVersionPath(chosen.substr(repository.size() + 1));
    return 0;
}
