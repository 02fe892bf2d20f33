// The output pane's notebook and its lists.
#include "app/ui/OutputPane.h"

#include <wx/tokenzr.h>

vdxListBox::vdxListBox(wxWindow* parent, int id)
    : wxListCtrl(parent, id, wxDefaultPosition, wxSize(600, 160), wxLC_REPORT | wxLC_NO_HEADER | wxBORDER_NONE)
{
    InsertColumn(0, " ", wxLIST_FORMAT_LEFT, wxLIST_AUTOSIZE);
}

void vdxListBox::AppendLine(const wxString& sLine)
{
    const long row = InsertItem(GetItemCount(), sLine);
    EnsureVisible(row);
}

vdxOutputPane::vdxOutputPane(wxWindow* parent)
    : wxAuiNotebook(parent, wxID_ANY, wxDefaultPosition, wxSize(600, 110),
                    wxAUI_NB_BOTTOM | wxAUI_NB_TAB_MOVE | wxBORDER_NONE)
{
    m_pFirst = new vdxListBox(this, kFirstListId);
    m_pSecond = new vdxListBox(this, kSecondListId);
    AddPage(m_pFirst, wxString::Format("%d", kFirstListId - 20004), true);
    AddPage(m_pSecond, wxString::Format("%d", kSecondListId - 20004), false);
    m_pFirst->Bind(wxEVT_SIZE, &vdxOutputPane::OnResize, this);
    m_pSecond->Bind(wxEVT_SIZE, &vdxOutputPane::OnResize, this);
}

void vdxOutputPane::OnResize(wxSizeEvent& event)
{
    // The one column always spans the list.
    if (auto* list = dynamic_cast<vdxListBox*>(event.GetEventObject()))
        list->SetColumnWidth(0, std::max(list->GetClientSize().GetWidth(), 50));
    event.Skip();
}

void vdxOutputPane::WriteToOutput(const wxString& sText)
{
    wxStringTokenizer lines(sText, "\n", wxTOKEN_RET_EMPTY);
    while (lines.HasMoreTokens()) {
        wxString line = lines.GetNextToken();
        line.Replace("\r", "");
        m_pFirst->AppendLine(line);
    }
}

void vdxOutputPane::Clear(bool bAll)
{
    m_pFirst->DeleteAllItems();
    if (bAll)
        m_pSecond->DeleteAllItems();
}
