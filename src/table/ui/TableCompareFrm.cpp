// One side of a table session.
#include "table/ui/TableCompareFrm.h"

#include <algorithm>

#include <wx/aui/auibar.h>
#include <wx/intl.h>
#include <wx/scrolbar.h>
#include <wx/sizer.h>

#include "foundation/encoding/EncodingTool.h"
#include "foundation/services/CPData.h"
#include "foundation/services/UiScale.h"
#include "foundation/ui/CommandImages.h"
#include "table/ui/TableCtrl.h"
#include "table/ui/TableGridSession.h"
#include "table/ui/TableMapCtrl.h"
#include "widgets/ui/VdxComboBox.h"

// Hosts the windows of a table session in one of three forms, chosen by the constructor: a side
// with its address bar and grid, a pair of bottom grids, or a difference map. The members a form
// does not use stay null, and the methods tell the forms apart by that. Clicks on tools and
// choices of a sheet go to the session with the side's number, while the sideways bar moves the
// grids directly. In return, UpdateSideScroll brings the bar into step with the widths and offset
// it is given.
vdxTableCompareFrm::vdxTableCompareFrm(wxWindow* parent, int iFrameNum, int iSessionId, vdTableGridSession* pSession)
    : kortaThemes::kortaPanel(kortaThemes::ThemePropertyPanel::VD_TEXT_COMPARE, parent, wxID_ANY, wxDefaultPosition,
                              wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE),
      m_iFrameNum(iFrameNum), m_pSession(pSession)
{
    // The bar is the session's window, not the side's: the session lays the bars out in a row of their own
    // side by side, and side 2's between the sides when they stand one above the other.
    m_pAddressBarCtrl = new vdxAddressToolBar(iSessionId, iFrameNum, parent, vd::addressbar::kTablePaneBar, this);
    m_pCombo = m_pAddressBarCtrl->GetFileNameCombo();
    m_pTable = new CTableCtrl(pSession, iFrameNum == 2 ? 8 : 7, this, iFrameNum == 2 ? kTableGrid2Id : kTableGrid1Id);
    MakeSideScroll();
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_pTable, 1, wxEXPAND);
    sizer->Add(m_pScroll, 0, wxEXPAND);
    SetSizer(sizer);
}

// The frame number is 0 because this host stands for no single side. It has no path box, so
// SetFileName and GetFileName must not be called on it.
vdxTableCompareFrm::vdxTableCompareFrm(wxWindow* parent, vdTableGridSession* pSession)
    : kortaThemes::kortaPanel(kortaThemes::ThemePropertyPanel::VD_TEXT_COMPARE, parent, wxID_ANY, wxDefaultPosition,
                              wxDefaultSize, wxBORDER_NONE),
      m_iFrameNum(0), m_pSession(pSession)
{
    m_pBottom[0] = new CTableCtrl(pSession, 9, this, kTableBottom1Id);
    m_pBottom[1] = new CTableCtrl(pSession, 10, this, kTableBottom2Id);
    MakeSideScroll();
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // Proportion 0 gives both grids and the bar their own heights; spare height is not shared out
    // among them.
    sizer->Add(m_pBottom[0], 0, wxEXPAND);
    sizer->Add(m_pBottom[1], 0, wxEXPAND);
    sizer->Add(m_pScroll, 0, wxEXPAND);
    SetSizer(sizer);
}

// No scroll bar is made here, so m_pScroll stays null and UpdateSideScroll must not be called on a
// map host.
vdxTableCompareFrm::vdxTableCompareFrm(wxWindow* parent, MapMode mode, wxWindowID id, vdTableGridSession* pSession)
    : kortaThemes::kortaPanel(kortaThemes::ThemePropertyPanel::VD_TEXT_COMPARE, parent, id, wxDefaultPosition,
                              wxDefaultSize, wxBORDER_NONE),
      m_iFrameNum(0), m_pSession(pSession)
{
    m_pMap = new CTableMapCtrl(pSession, this, mode == LEFT_SCALE_MAP);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_pMap, 1, wxEXPAND);
    SetSizer(sizer);
}

void vdxTableCompareFrm::MakeSideScroll()
{
    m_pScroll = new wxScrollBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSB_HORIZONTAL);
    // Thumb and range are equal, so there is nothing to scroll until UpdateSideScroll sets real
    // widths.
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
    // The base class goes first, since the bar's colours are then read from the panel's theme.
    kortaThemes::kortaPanel::ApplyTheme();
    // A map host has no side scroll bar to colour.
    if (!m_pScroll)
        return;
    m_scrollTheme.SetColours(GetPanelTheme().color.background, GetPanelTheme().scrollBar);
    m_pScroll->Refresh();
}

void vdxTableCompareFrm::SetFileName(const wxString& strFileName, bool bSendUpdateMessage)
{
    if (bSendUpdateMessage)
        m_pCombo->SetValue(strFileName);
    // Runs in both cases and comes last, so that what it shows is not overwritten by the SetValue
    // above.
    m_pCombo->SetWindowText(strFileName, strFileName, true);
}

wxString vdxTableCompareFrm::GetFileName() const
{
    // The box's value decides whether there is a path at all; the path itself is taken from the
    // window text.
    return m_pCombo->GetValue().empty() ? wxString() : m_pCombo->GetWindowText();
}

int vdxTableCompareFrm::SetCodePage(const korta_util::CVD_CPData& cpData)
{
    wxAuiToolBar* tools = m_pAddressBarCtrl ? m_pAddressBarCtrl->GetTools() : nullptr;
    wxAuiToolBarItem* tool = tools ? tools->FindTool(vd::addressbar::kEncodingTool) : nullptr;
    // A host without an address bar ends here too. The code page name then keeps its former value,
    // as it is stored only once the tool is found.
    if (!tool)
        return 0;
    m_sCodePage = cpData.wsCodePageName_;
    const int family = vd::EncodingToolCommand(static_cast<vdFileEncoding>(cpData.uiCodePage_));
    const unsigned scale = korta_util::GetScale();
    tool->SetBitmap(vd::GetCommandImage(family, scale, imagesNormal));
    tool->SetDisabledBitmap(vd::GetCommandImage(family, scale, imagesDisabled));
    const wxString tip = wxGetTranslation(vd::EncodingToolTip(family));
    // The family's tip comes first and the full name follows in brackets; without a name the
    // brackets are left out.
    tool->SetShortHelp(m_sCodePage.empty() ? tip : tip + " (" + m_sCodePage + ")");
    // Changing the item does not redraw it, so the toolbar is repainted.
    tools->Refresh(false);
    return 1;
}

wxString vdxTableCompareFrm::GetCodePage() const { return m_sCodePage; }

void vdxTableCompareFrm::OnAddressTool(int iToolId)
{
    if (m_pSession)
        m_pSession->OnTableSideTool(m_iFrameNum, iToolId);
}

bool vdxTableCompareFrm::IsAddressToolEnabled(int iToolId) const
{
    // While the bar is disabled, every tool is off and the session is not asked.
    return m_bBarEnabled && m_pSession && m_pSession->IsTableSideToolEnabled(m_iFrameNum, iToolId);
}

void vdxTableCompareFrm::UpdateSideScroll(int totalWidth, int areaWidth, int offset)
{
    // Columns of 1000 pixels in an area of 300 give page 300, range 1000 and a page step of 280,
    // which keeps 20 pixels in view. Columns of 200 in the same area give range 300, equal to the
    // page, so nothing scrolls. An area of 0 still gives a page of 1.
    const int page = std::max(1, areaWidth);
    const int range = std::max(totalWidth, page);
    // The toolkit lays its bar out again at every setting, even an unchanged one.
    if (m_pScroll->GetThumbPosition() == offset && m_pScroll->GetThumbSize() == page && m_pScroll->GetRange() == range &&
        m_pScroll->GetPageSize() == std::max(1, page - 20))
        return;
    m_pScroll->SetScrollbar(offset, page, range, std::max(1, page - 20));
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
    // Both bottom grids get the same position, worked out from the first one, so their columns
    // stay in line.
    m_pBottom[0]->ScrollBottomTo(pos);
    m_pBottom[1]->ScrollBottomTo(pos);
}

void vdxTableCompareFrm::SetAddressBarState(int /*nFrame*/, bool bEnable)
{
    // The tools are not touched here; they follow this flag when IsAddressToolEnabled is next
    // asked.
    m_bBarEnabled = bEnable;
    if (m_pCombo)
        m_pCombo->Enable(bEnable);
}

vdxComboBox* vdxTableCompareFrm::SheetChoice()
{
    // Returns the box if it was made before, or null in a host that has no address bar to put it
    // on.
    if (m_pSheets || !m_pAddressBarCtrl)
        return m_pSheets;
    m_pSheets = m_pAddressBarCtrl->MakeSheetCombo();
    m_pSheets->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent& event) {
        // An event without a selection carries a negative index, which must not reach the cast to
        // unsigned.
        if (m_pSession && event.GetSelection() >= 0)
            m_pSession->OnTableSheetChosen(m_iFrameNum, m_pSheets->GetString(static_cast<unsigned>(event.GetSelection())));
    });
    return m_pSheets;
}

void vdxTableCompareFrm::ShowSheets(const std::vector<std::wstring>& names, const std::wstring& selected)
{
    // A side that never had sheets has nothing to clear or hide.
    if (names.empty() && !m_pSheets)
        return;
    // Needs the address bar, since the box is used below without a test for null.
    SheetChoice();
    m_pSheets->Clear();
    for (const std::wstring& name : names)
        m_pSheets->Append(wxString(name));
    const int at = m_pSheets->FindString(wxString(selected), true);
    // An unknown name falls back to the first sheet: for the sheets "A" and "B", "B" selects 1 and
    // "C" selects 0. The search respects case, and an empty list selects nothing.
    m_pSheets->SetSelection(at == wxNOT_FOUND ? (names.empty() ? wxNOT_FOUND : 0) : at);
    // Both sides of the comparison are the box's visibility, now and wanted, so the layouts run
    // only when it appears or disappears.
    if (m_pSheets->IsShown() != !names.empty()) {
        m_pSheets->Show(!names.empty());
        m_pAddressBarCtrl->Layout();
        Layout();
    }
}

void vdxTableCompareFrm::ShowPathBar(bool bShow)
{
    if (!m_pAddressBarCtrl || m_pAddressBarCtrl->IsShown() == bShow)
        return;
    m_pAddressBarCtrl->Show(bShow);
    // The bar is a child of the parent window and not of this panel, so it is the parent that has
    // to share out the space again.
    GetParent()->Layout();
}

