// One side of a table session.
#include "table/ui/TableCompareFrm.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/scrolbar.h>
#include <wx/sizer.h>

#include "foundation/services/CPData.h"
#include "table/ui/TableCtrl.h"
#include "table/ui/TableGridSession.h"
#include "widgets/ui/VdxComboBox.h"

namespace {

// Space around the path box.
constexpr int kBoxBorder = 2;

} // namespace

vdxTableCompareFrm::vdxTableCompareFrm(wxWindow* parent, int iFrameNum, int iSessionId, vdTableGridSession* pSession)
    : kortaThemes::kortaPanel(kortaThemes::ThemePropertyPanel::VD_TEXT_COMPARE, parent, wxID_ANY, wxDefaultPosition,
                              wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE),
      m_iFrameNum(iFrameNum), m_pSession(pSession)
{
    m_pCombo = new vdxComboBox(iSessionId, this, vdxComboBox::kPathComboId, korta_util::TABLE_COMBO, iFrameNum,
                               wxDefaultSize, wxTE_PROCESS_ENTER);
    // Shows, never chooses: a table is read in the encoding its loader found.
    m_pCodePage =
        new wxButton(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT | wxBORDER_NONE);
    m_pCodePage->Disable();
    m_pSheets = new wxChoice(this, wxID_ANY);
    m_pSheets->Hide();
    m_pSheets->Bind(wxEVT_CHOICE, [this](wxCommandEvent& event) {
        if (m_pSession && event.GetSelection() >= 0)
            m_pSession->OnTableSheetChosen(m_iFrameNum, m_pSheets->GetString(static_cast<unsigned>(event.GetSelection())));
    });
    m_pTable = new CTableCtrl(pSession, iFrameNum == 2 ? 8 : 7, this, iFrameNum == 2 ? kTableGrid2Id : kTableGrid1Id);
    MakeSideScroll();
    auto* bar = m_pPathBar = new wxBoxSizer(wxHORIZONTAL);
    bar->Add(m_pCombo, 1, wxALIGN_CENTER_VERTICAL | wxALL, kBoxBorder);
    bar->Add(m_pCodePage, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, kBoxBorder);
    bar->Add(m_pSheets, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, kBoxBorder);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(bar, 0, wxEXPAND);
    sizer->Add(m_pTable, 1, wxEXPAND);
    sizer->Add(m_pScroll, 0, wxEXPAND);
    SetSizer(sizer);
}

vdxTableCompareFrm::vdxTableCompareFrm(wxWindow* parent, vdTableGridSession* pSession)
    : kortaThemes::kortaPanel(kortaThemes::ThemePropertyPanel::VD_TEXT_COMPARE, parent, wxID_ANY, wxDefaultPosition,
                              wxDefaultSize, wxBORDER_NONE),
      m_iFrameNum(0), m_pSession(pSession)
{
    m_pBottom[0] = new CTableCtrl(pSession, 9, this, kTableBottom1Id);
    m_pBottom[1] = new CTableCtrl(pSession, 10, this, kTableBottom2Id);
    MakeSideScroll();
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_pBottom[0], 0, wxEXPAND);
    sizer->Add(m_pBottom[1], 0, wxEXPAND);
    sizer->Add(m_pScroll, 0, wxEXPAND);
    SetSizer(sizer);
}

void vdxTableCompareFrm::MakeSideScroll()
{
    m_pScroll = new wxScrollBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSB_HORIZONTAL);
    m_pScroll->SetScrollbar(0, 1, 1, 1);
    m_scrollTheme.EnableBar(m_pScroll, false);
    m_scrollTheme.SetColours(GetPanelTheme().color.background, GetPanelTheme().scrollBar);
    for (wxEventType type : {wxEVT_SCROLL_TOP, wxEVT_SCROLL_BOTTOM, wxEVT_SCROLL_LINEUP, wxEVT_SCROLL_LINEDOWN,
                             wxEVT_SCROLL_PAGEUP, wxEVT_SCROLL_PAGEDOWN, wxEVT_SCROLL_THUMBTRACK,
                             wxEVT_SCROLL_THUMBRELEASE, wxEVT_SCROLL_CHANGED})
        m_pScroll->Bind(wxEventTypeTag<wxScrollEvent>(type), &vdxTableCompareFrm::OnSideScroll, this);
}

void vdxTableCompareFrm::ApplyTheme()
{
    kortaThemes::kortaPanel::ApplyTheme();
    m_scrollTheme.SetColours(GetPanelTheme().color.background, GetPanelTheme().scrollBar);
    if (m_pScroll)
        m_pScroll->Refresh();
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

void vdxTableCompareFrm::UpdateSideScroll(int totalWidth, int areaWidth, int offset)
{
    const int page = std::max(1, areaWidth);
    m_pScroll->SetScrollbar(offset, page, std::max(totalWidth, page), std::max(1, page - 20));
}

void vdxTableCompareFrm::OnSideScroll(wxScrollEvent& event)
{
    // The bar moves the side's grid, or in the bottom host both bottom grids.
    CTableCtrl* grid = m_pTable ? m_pTable : m_pBottom[0];
    if (!grid)
        return;
    // Line steps move by a few characters, not by one pixel.
    const int line = std::max(8, grid->GetCharWidth() * 3);
    int pos = event.GetPosition();
    if (event.GetEventType() == wxEVT_SCROLL_LINEUP)
        pos = grid->GetScrolledColumnOffsetInPixels() - line;
    else if (event.GetEventType() == wxEVT_SCROLL_LINEDOWN)
        pos = grid->GetScrolledColumnOffsetInPixels() + line;
    if (m_pTable) {
        m_pTable->ScrollColumnsTo(pos);
        return;
    }
    m_pBottom[0]->ScrollBottomTo(pos);
    m_pBottom[1]->ScrollBottomTo(pos);
}

void vdxTableCompareFrm::SetAddressBarState(int /*nFrame*/, bool bEnable)
{
    if (m_pCombo)
        m_pCombo->Enable(bEnable);
}

void vdxTableCompareFrm::ShowSheets(const std::vector<std::wstring>& names, const std::wstring& selected)
{
    m_pSheets->Clear();
    for (const std::wstring& name : names)
        m_pSheets->Append(wxString(name));
    const int at = m_pSheets->FindString(wxString(selected), true);
    m_pSheets->SetSelection(at == wxNOT_FOUND ? (names.empty() ? wxNOT_FOUND : 0) : at);
    if (m_pSheets->IsShown() != !names.empty()) {
        m_pSheets->Show(!names.empty());
        Layout();
    }
}

void vdxTableCompareFrm::ShowPathBar(bool bShow)
{
    if (!m_pPathBar || !GetSizer() || GetSizer()->IsShown(m_pPathBar) == bShow)
        return;
    GetSizer()->Show(m_pPathBar, bShow);
    // The sheet choice stays hidden for a side without sheets.
    if (bShow && m_pSheets->IsEmpty())
        m_pSheets->Hide();
    Layout();
}
