// A Git version session's frame: the repository bar stands above the pane bars, and the pane bars show the branch
// and commit combos; the session starts on the file it was opened for.
#include "sessionframe/ui/MDIChildFrame.h"

#include <wx/gbsizer.h>
#include <wx/intl.h>

#include "foundation/services/Prompt.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/GitRepositoryBar.h"
#include "sessionframe/ui/GitVersionSession.h"

vd::GitVersionSelectors* vdMDIChildFrame::GetGitSelectors()
{
    return IsGitVersionMode() ? m_pGitVersions.get() : nullptr;
}

bool vdMDIChildFrame::InitGitVersionSession(const std::wstring& file)
{
    if (!IsGitVersionMode() || !TextView().m_pTMSViewSizerMain || !TextView().m_pTxtCompareFrm1 ||
        !TextView().m_pTxtCompareFrm2)
        return false;
    if (!m_pGitVersions) {
        m_pGitVersions = std::make_unique<vdGitVersionSession>(this);
        // The row above the panes' bars, which no other session uses.
        TextView().m_pTMSViewSizerMain->Add(m_pGitVersions->RepositoryBar(), wxGBPosition(1, 0), wxDefaultSpan,
                                            wxEXPAND);
        Layout();
    }
    if (file.empty())
        return true;
    std::wstring reason;
    if (!m_pGitVersions->Start(file, reason)) {
        vd::GetPrompt().MessageBox(reason, wxGetTranslation("Veldane").ToStdWstring(), wxOK | wxICON_WARNING);
        return false;
    }
    return true;
}
