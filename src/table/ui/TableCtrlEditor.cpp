// The table grid's in-place editor: a double click on a cell of this side opens a text box over the cell;
// Enter or leaving the box puts its text into the table as one undoable edit, Escape leaves the cell alone.
#include <wx/textctrl.h>

#include "foundation/compare/PaneNumbers.h"
#include "table/TableData.h"
#include "table/TableMode.h"
#include "table/TableWrapper.h"
#include "table/ui/TableCtrl.h"
#include "table/ui/TableGridSession.h"

bool CTableCtrl::StartEdit(int item, int column)
{
    CTableMode* tm = m_pParentSession ? m_pParentSession->GetTableGridMode() : nullptr;
    const CTableWrapper* w = Wrapper();
    if (!tm || !w || m_pEditor || item < 0 || column < 0 || column >= Shown().ColumnCount())
        return false;
    // A placeholder stands for a row or column only the other side has: there is no cell to edit.
    const int realRow = w->GetRealRowNum(Side(), Shown().AlignedRow(item) + 1);
    const int realColumn = w->GetRealColumnNum(Side(), Shown().AlignedColumn(column));
    const korta::TableData* data = w->GetTableData(Side());
    std::string bytes;
    if (realRow < 1 || realColumn < 0 || !data || !data->GetCellTextA(realRow, realColumn, bytes))
        return false;
    SetActiveCell(item, column);
    const wxRect cell = CellRect(item, column);
    if (cell.IsEmpty())
        return false;
    m_editRow = realRow;
    m_editColumn = realColumn;
    m_editBefore = wxString::FromUTF8(bytes.data(), bytes.size());
    m_pEditor = new wxTextCtrl(this, wxID_ANY, m_editBefore, cell.GetPosition(), cell.GetSize(),
                               wxTE_PROCESS_ENTER | wxBORDER_NONE);
    m_pEditor->SetFont(GetFont());
    m_pEditor->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { EndEdit(true); });
    m_pEditor->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
        e.Skip();
        EndEdit(true);
    });
    m_pEditor->Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& e) {
        if (e.GetKeyCode() == WXK_ESCAPE)
            EndEdit(false);
        else
            e.Skip();
    });
    m_pEditor->SetFocus();
    m_pEditor->SelectAll();
    tm->m_mergeState.editing = true;
    return true;
}

void CTableCtrl::EndEdit(bool bCommit)
{
    if (!m_pEditor || m_bEnding)
        return;
    m_bEnding = true;
    const wxString text = m_pEditor->GetValue();
    // The box goes after its own event has been handled.
    wxTextCtrl* editor = m_pEditor;
    m_pEditor = nullptr;
    editor->Hide();
    CallAfter([editor] { editor->Destroy(); });
    CTableMode* tm = m_pParentSession ? m_pParentSession->GetTableGridMode() : nullptr;
    if (tm)
        tm->m_mergeState.editing = false;
    if (tm && bCommit && text != m_editBefore) {
        const wxScopedCharBuffer utf8 = text.ToUTF8();
        if (tm->EditCell(vd::OneBasedOf(Side()), m_editRow, m_editColumn, std::string(utf8.data(), utf8.length()))) {
            tm->Compare();
            if (m_pParentSession)
                m_pParentSession->OnTableGridChanged();
        }
    }
    SetFocus();
    m_bEnding = false;
}

void CTableCtrl::OnLeftDClick(wxMouseEvent& event)
{
    const vd::stGridHit hit = vd::GridHitTest(GridGeometry(), event.GetX(), event.GetY(), RowCount());
    if (IsBottomGrid() || hit.row < 0 || hit.column < 0 || (m_pParentSession && m_pParentSession->IsTableGridBusy()) ||
        !StartEdit(hit.row, hit.column))
        event.Skip();
}
