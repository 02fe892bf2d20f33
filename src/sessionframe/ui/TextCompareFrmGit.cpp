// The pane bar of a Git version session: the versions come from the branch and commit combos, never from a path.
#include "sessionframe/ui/TextCompareFrm.h"

#include <wx/aui/auibar.h>
#include <wx/sizer.h>

#include "session/SessionDetails.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "text/TextModes.h"
#include "widgets/ui/VdxComboBox.h"

void vdxTextCompareFrm::UseGitVersionCombos()
{
    if (!m_pAddressBarCtrl)
        return;
    auto* session = dynamic_cast<vdMDIChildFrame*>(GetParent());
    m_pAddressBarCtrl->UseVersionCombos(session ? session->GetSessionId() : 0);
    // The go tool beside the path box has no place in a bar without one.
    if (m_pPaneTools && m_pPaneTools->IsShown()) {
        m_pPaneTools->Hide();
        m_pAddressBarCtrl->Layout();
    }
    m_bGitVersionCombos = true;
}

bool vdxTextCompareFrm::LoadDroppedGitFile(const std::wstring& path)
{
    auto* session = dynamic_cast<vdMDIChildFrame*>(GetParent());
    CTextModes* tm = session && session->GetSessionDetails() ? session->GetTextModes() : nullptr;
    if (!tm)
        return false;
    const std::wstring before = session->GetSessionDetails()->Git().GetGitFilePath(vd::GitPathKind::ResultCommandLine);
    tm->Git().LoadGitFile(static_cast<unsigned char>(m_iFrameNum), path, false, true, false);
    session->UpdateTabCaption(false);
    const std::wstring now = session->GetSessionDetails()->Git().GetGitFilePath(vd::GitPathKind::ResultCommandLine);
    return !now.empty() && (now != before || now == path);
}
