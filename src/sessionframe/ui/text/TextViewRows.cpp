// vdTextView: what the pane lists tell the session of the rows the user chooses, the rows' tool tips, the
// horizontal wheel, and the copy command over the selection.
#include "sessionframe/ui/text/TextView.h"
#include "sessionframe/ui/MDIChildFrame.h"

#include <algorithm>
#include <climits>

#include <wx/clipbrd.h>

#include "foundation/compare/CompareMode.h"
#include "model/MainTextWrapper.h"
#include "text/TextModes.h"
#include "textview/TextRow.h"
#include "textview/ui/ListCtrlText3Ex.h"

void vdTextView::SetActiveLine(int row, int pair)
{
    if (CTextModes* tm = m_frame.GetTextModes(); tm && row >= 0)
        tm->SetActiveLine(row, pair);
}

void vdTextView::WheelScrollPane(int pane, bool bRight, int lines)
{
    CTextModes* tm = m_frame.GetTextModes();
    // Every pane scrolls with its own bar, pane 3 of a three-way compare included.
    vd::TextScrollBarView* bar = GetScrollBar(pane);
    if (!tm || !bar || !GetPaneState())
        return;
    tm->OnHScroll(bRight ? kHScrollTenRight : kHScrollTenLeft, static_cast<unsigned>(std::max(lines, 0)), bar, 0,
                  false);
    RefreshPaneLists(false);
}

wxString vdTextView::GetRowToolTip(int row, int side)
{
    CTextModes* tm = m_frame.GetTextModes();
    return tm && row >= 0 && side >= 0 ? wxString(tm->GetToolTiptext(row + 1, static_cast<unsigned char>(side)))
                                       : wxString();
}

namespace {

wxString RowText(const vd::stTextRowData& data)
{
    int length = data.length;
    while (length > 0 &&
           (data.text[length - 1] == '\n' || data.text[length - 1] == '\r' || data.text[length - 1] == '\0'))
        --length;
    return wxString::FromUTF8(data.text, static_cast<size_t>(length));
}

} // namespace

wxString vdTextView::GetSelectedText()
{
    CTextModes* tm = m_frame.GetTextModes();
    const vd::stTextPaneState* state = GetPaneState();
    const int pane = tm ? tm->m_nActiveView : 0;
    CListCtrlText3Ex* list = GetPaneList(pane);
    if (!state || !list)
        return wxString();
    // Selected characters (a drag, a found text) copy just those, as the file has them.
    if (m_frame.TextState().m_stWordSelection.btCursorFrame == pane) {
        const std::string characters = GetSelectedCharacters();
        if (!characters.empty())
            return wxString::FromUTF8(characters.data(), characters.size());
    }
    // Otherwise the selected rows' lines; filler rows stand for no line of the file.
    vd::stTextRowData data;
    std::vector<unsigned> rows;
    list->GetSelectedRows(rows);
    wxString text;
    // Wrapped rows copy their whole line once, from the line's first row.
    vd::stTextPaneState whole = *state;
    whole.wrapped = nullptr;
    whole.showFilter = 0;
    for (unsigned row : rows) {
        if (!vd::ReadTextRow(*state, pane, static_cast<int>(row), data) || !data.text || data.realLine == 0 ||
            data.wrapContinuation)
            continue;
        if (state->wrapped && !vd::ReadTextRow(whole, pane, data.line, data))
            continue;
        text << RowText(data) << "\n";
    }
    return text;
}

void vdTextView::OnCopyCommand(wxCommandEvent& event)
{
    if (!CopySelectedText())
        event.Skip();
}

bool vdTextView::CopySelectedText()
{
    const wxString text = GetSelectedText();
    if (text.empty() || !wxTheClipboard->Open())
        return false;
    wxTheClipboard->SetData(new wxTextDataObject(text));
    wxTheClipboard->Close();
    return true;
}
