// One side of a table session.
#include "table/ui/TableCompareFrm.h"

#include <wx/button.h>
#include <wx/sizer.h>

#include "foundation/encoding/CPData.h"
#include "table/ui/TableCtrl.h"
#include "widgets/ui/VdxComboBox.h"

namespace {

// Space around the path box.
constexpr int kBoxBorder = 2;

} // namespace

vdxTableCompareFrm::vdxTableCompareFrm(wxWindow* parent, int iFrameNum, int iSessionId)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE),
      m_iFrameNum(iFrameNum)
{
    m_pCombo = new vdxComboBox(iSessionId, this, vdxComboBox::kPathComboId, korta_util::TABLE_COMBO, iFrameNum,
                               wxDefaultSize, wxTE_PROCESS_ENTER);
    // Shows, never chooses: a table is read in the encoding its loader found.
    m_pCodePage =
        new wxButton(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT | wxBORDER_NONE);
    m_pCodePage->Disable();
    m_pTable = new CTableCtrl(this, wxID_ANY);
    auto* bar = new wxBoxSizer(wxHORIZONTAL);
    bar->Add(m_pCombo, 1, wxALIGN_CENTER_VERTICAL | wxALL, kBoxBorder);
    bar->Add(m_pCodePage, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, kBoxBorder);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(bar, 0, wxEXPAND);
    sizer->Add(m_pTable, 1, wxEXPAND);
    SetSizer(sizer);
}

void vdxTableCompareFrm::SetFileName(const wxString& strFileName, bool bSendUpdateMessage)
{
    if (bSendUpdateMessage)
        m_pCombo->SetValue(strFileName);
    m_pCombo->SetWindowText(strFileName, strFileName, true);
}

wxString vdxTableCompareFrm::GetFileName() const
{
    return m_pCombo->GetValue().empty() ? wxString() : m_pCombo->GetWindowText();
}

int vdxTableCompareFrm::SetCodePage(const korta_util::CVD_CPData& cpData)
{
    const wxString name(cpData.wsCodePageName_);
    m_pCodePage->SetLabel(name);
    m_pCodePage->SetToolTip(name);
    Layout();
    return 1;
}

wxString vdxTableCompareFrm::GetCodePage() const { return m_pCodePage->GetLabel(); }

void vdxTableCompareFrm::SetAddressBarState(int /*nFrame*/, bool bEnable) { m_pCombo->Enable(bEnable); }
