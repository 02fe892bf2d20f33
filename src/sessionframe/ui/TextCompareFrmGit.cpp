// The pane bar of a Git version session: the versions come from the branch and commit combos, never from a path.
#include "sessionframe/ui/TextCompareFrm.h"

#include <wx/aui/auibar.h>
#include <wx/sizer.h>

#include "session/SessionDetails.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "text/TextModes.h"
#include "widgets/ui/VdxComboBox.h"

void vdxTextCompareFrm::UseGitVersionCombos(wxSizer* pCombos)
{
    if (!m_pAddressBarCtrl || !pCombos)
        return;
    wxSizer* bar = m_pAddressBarCtrl->GetSizer();
    for (wxWindow* w : {static_cast<wxWindow*>(m_pFileCombo), static_cast<wxWindow*>(m_pFileTools),
                        static_cast<wxWindow*>(m_pCodePage), static_cast<wxWindow*>(m_pViewTools),
                        static_cast<wxWindow*>(m_pPaneTools)})
        if (w) {
            bar->Detach(w);
            w->Hide();
        }
    bar->Add(pCombos, 1, wxEXPAND);
    m_bGitVersionCombos = true;
    m_pAddressBarCtrl->Layout();
}

bool vdxTextCompareFrm::LoadDroppedGitFile(const std::wstring& path)
{
    auto* session = dynamic_cast<vdMDIChildFrame*>(GetParent());
    CTextModes* tm = session && session->GetSessionDetails() ? session->GetTextModes() : nullptr;
    if (!tm)
        return false;
    const std::wstring before = session->GetSessionDetails()->GetGitFilePath(6);
    tm->LoadGitFile(static_cast<unsigned char>(m_iFrameNum), path, false, true, false);
    session->UpdateTabCaption(false);
    const std::wstring now = session->GetSessionDetails()->GetGitFilePath(6);
    return !now.empty() && (now != before || now == path);
}
