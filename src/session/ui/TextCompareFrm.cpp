// vdxTextCompareFrm: the address bar (path box, code page and go tool) and the list slot of a text pane.
#include "session/ui/TextCompareFrm.h"

#include <wx/aui/auibar.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/sizer.h>

#include "session/ui/GoButton.h"

vdxTextCompareFrm::vdxTextCompareFrm(wxWindow* parent, int iFrameNum, bool bNoGUI)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxNO_BORDER, "TextFrame"), m_iFrameNum(iFrameNum)
{
    m_pListSlot = new wxPanel(this, wxID_ANY);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_pListSlot, 1, wxEXPAND);
    SetSizer(sizer);
    if (bNoGUI)
        return;
    m_pAddressBarCtrl = new wxPanel(parent, wxID_ANY);
    m_pFileCombo = new wxComboBox(m_pAddressBarCtrl, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0,
                                  nullptr, wxTE_PROCESS_ENTER);
    m_pPaneTools = CreateGoToolBar(m_pAddressBarCtrl);
    m_pCodePage = new wxButton(m_pAddressBarCtrl, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                               wxBU_EXACTFIT | wxBORDER_NONE);
    m_pCodePage->Disable();
    auto* bar = new wxBoxSizer(wxHORIZONTAL);
    bar->Add(m_pFileCombo, 1, wxALIGN_CENTER_VERTICAL | wxALL, 1);
    bar->Add(m_pCodePage, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 4);
    bar->Add(m_pPaneTools, 0, wxALIGN_CENTER_VERTICAL);
    m_pAddressBarCtrl->SetSizer(bar);
    m_pPaneTools->Hide();
}

void vdxTextCompareFrm::ShowPaneTools(bool bShow)
{
    if (!m_pPaneTools)
        return;
    m_pPaneTools->Show(bShow);
    m_pAddressBarCtrl->Layout();
}

void vdxTextCompareFrm::SetList(wxWindow* pList, wxWindow* pScrollBar)
{
    wxSizer* sizer = m_pListSlot->GetSizer();
    if (!sizer) {
        sizer = new wxBoxSizer(wxVERTICAL);
        m_pListSlot->SetSizer(sizer);
    }
    sizer->Clear(true);
    if (pList)
        sizer->Add(pList, 1, wxEXPAND);
    if (pScrollBar)
        sizer->Add(pScrollBar, 0, wxEXPAND);
    m_pListSlot->Layout();
}

void vdxTextCompareFrm::SetMap(wxWindow* pMap, bool bLeft)
{
    wxSizer* sizer = m_pListSlot->GetSizer();
    wxSizerItem* first = sizer && pMap ? sizer->GetItem(static_cast<size_t>(0)) : nullptr;
    wxWindow* list = first ? first->GetWindow() : nullptr;
    if (!list)
        return;
    sizer->Detach(list);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    if (bLeft)
        row->Add(pMap, 0, wxEXPAND);
    row->Add(list, 1, wxEXPAND);
    if (!bLeft)
        row->Add(pMap, 0, wxEXPAND);
    sizer->Insert(0, row, 1, wxEXPAND);
    m_pListSlot->Layout();
}

void vdxTextCompareFrm::SetAddressBarState(bool bEnable)
{
    if (m_pAddressBarCtrl)
        m_pAddressBarCtrl->Enable(bEnable);
}

void vdxTextCompareFrm::ShowCodePage(const std::wstring& name)
{
    if (!m_pCodePage)
        return;
    m_pCodePage->SetLabel(name);
    m_pCodePage->SetMinSize(wxSize(m_pCodePage->GetTextExtent(name.empty() ? wxString(" ") : wxString(name)).x + 8, -1));
    m_pAddressBarCtrl->Layout();
}

std::wstring vdxTextCompareFrm::GetCodePage() const
{
    return m_pCodePage ? m_pCodePage->GetLabel().ToStdWstring() : std::wstring();
}

void vdxTextCompareFrm::EnableCodePage(bool bEnable)
{
    if (m_pCodePage)
        m_pCodePage->Enable(bEnable);
}
