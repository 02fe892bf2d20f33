// The folder pane's address bar.
#include "folders/ui/DirAddressBar.h"

#include <wx/combobox.h>
#include <wx/sizer.h>

vdxDirAddressBar::vdxDirAddressBar(wxWindow* /*pSession*/, int /*iCompareMode*/, int iFrameNum, wxWindow* parent,
                                   int /*iTreeId*/, const wxString& sCaption, long style)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, style | wxTAB_TRAVERSAL), m_iFrameNum(iFrameNum)
{
    SetLabel(sCaption);
    m_pCombo = new wxComboBox(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0, nullptr,
                              wxCB_DROPDOWN | wxTE_PROCESS_ENTER);
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(m_pCombo, 1, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    SetSizerAndFit(sizer);
}

void vdxDirAddressBar::SetPath(const wxString& sPath, bool bSendUpdateMessage)
{
    if (bSendUpdateMessage)
        m_pCombo->SetValue(sPath);
    else
        m_pCombo->ChangeValue(sPath);
}
