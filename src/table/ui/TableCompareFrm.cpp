// One side of a table session.
#include "table/ui/TableCompareFrm.h"

#include <wx/combobox.h>
#include <wx/sizer.h>

#include "table/ui/TableCtrl.h"

namespace {

// Space around the path box.
constexpr int kBoxBorder = 2;

} // namespace

vdxTableCompareFrm::vdxTableCompareFrm(wxWindow* parent, int iFrameNum)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE),
      m_iFrameNum(iFrameNum)
{
    m_pCombo = new wxComboBox(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0, nullptr,
                              wxCB_DROPDOWN | wxTE_PROCESS_ENTER);
    m_pTable = new CTableCtrl(this, wxID_ANY);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_pCombo, 0, wxEXPAND | wxALL, kBoxBorder);
    sizer->Add(m_pTable, 1, wxEXPAND);
    SetSizer(sizer);
}

void vdxTableCompareFrm::SetFileName(const wxString& strFileName, bool bSendUpdateMessage)
{
    if (bSendUpdateMessage)
        m_pCombo->SetValue(strFileName);
    else
        m_pCombo->ChangeValue(strFileName);
}

wxString vdxTableCompareFrm::GetFileName() const { return m_pCombo->GetValue(); }

void vdxTableCompareFrm::SetAddressBarState(int /*nFrame*/, bool bEnable) { m_pCombo->Enable(bEnable); }
