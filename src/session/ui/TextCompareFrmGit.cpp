// The pane bar of a Git version session: the versions come from the branch and commit combos, never from a path.
#include "session/ui/TextCompareFrm.h"

#include <wx/aui/auibar.h>
#include <wx/sizer.h>

#include "widgets/ui/VdxComboBox.h"

void vdxTextCompareFrm::UseGitVersionCombos(wxSizer* pCombos)
{
    if (!m_pAddressBarCtrl || !pCombos)
        return;
    wxSizer* bar = m_pAddressBarCtrl->GetSizer();
    for (wxWindow* w : {static_cast<wxWindow*>(m_pFileCombo), static_cast<wxWindow*>(m_pCodePage),
                        static_cast<wxWindow*>(m_pPaneTools)})
        if (w) {
            bar->Detach(w);
            w->Hide();
        }
    bar->Add(pCombos, 1, wxEXPAND);
    m_bGitVersionCombos = true;
    m_pAddressBarCtrl->Layout();
}
