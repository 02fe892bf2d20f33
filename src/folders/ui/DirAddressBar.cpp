// The folder pane's address bar.
#include "folders/ui/DirAddressBar.h"

#include <wx/sizer.h>

#include "model/CompareModes.h"
#include "widgets/ui/DropTarget.h"
#include "widgets/ui/VdxComboBox.h"

vdxDirAddressBar::vdxDirAddressBar(wxWindow* /*pSession*/, int iSessionId, int /*iCompareMode*/, int iFrameNum,
                                   wxWindow* parent, int /*iTreeId*/, const wxString& sCaption, long style)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, style | wxTAB_TRAVERSAL), m_iFrameNum(iFrameNum)
{
    SetLabel(sCaption);
    m_pCombo = new vdxComboBox(iSessionId, this, vdxComboBox::kPathComboId, korta_util::FOLDER_COMBO, iFrameNum,
                               wxDefaultSize, wxCB_DROPDOWN | wxTE_PROCESS_ENTER);
    // The panes share the session's width: three narrow ones beside the docked panes must not push the last bar
    // out of the window, so the combo gives way to what is left.
    m_pCombo->SetMinSize(wxSize(0, -1));
    // A folder dropped on the bar around the combo loads into the pane as well.
    SetDropTarget(new vdxDropTarget(iFrameNum, korta_util::FOLDER));
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(m_pCombo, 1, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    SetSizerAndFit(sizer);
}

void vdxDirAddressBar::SetPath(const wxString& sPath, bool bSendUpdateMessage)
{
    if (bSendUpdateMessage)
        m_pCombo->SetValue(sPath);
    m_pCombo->SetWindowText(sPath, sPath, true);
}
