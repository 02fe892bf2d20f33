// The editor of the places tree's named file filters.
#include "folders/ui/DlgSetFilters.h"

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tokenzr.h>

#include "config/Config.h"

namespace {

// Edits a filter string of alternating descriptions and filters as a two-column list. The list
// holds the working data: ParseFilters fills it, and the two text fields edit the row that
// iSelFilter names, each change going straight into its cell. Setting a field from code takes the
// same path as typing, so iSelFilter must name the right row before a field is set. Only OK joins
// the rows back into sFilters and stores them in the configuration.
constexpr int kBorder = 5;
// Shares of the list's width: the description, the filter.
constexpr int kDescriptionPercent = 70;

wxString Cell(wxListCtrl* list, long row, int column)
{
    wxListItem item;
    item.SetId(row);
    item.SetColumn(column);
    // GetItem fetches only what the mask names; without it the text would not be filled in.
    item.SetMask(wxLIST_MASK_TEXT);
    list->GetItem(item);
    return item.GetText();
}

} // namespace

dlgSetFilters::dlgSetFilters(wxWindow* parent, const wxString& filters, wxWindowID id, const wxString& caption,
                             const wxPoint& pos, const wxSize& size, long style)
    : sFilters(filters)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    vdDialog::Create(parent, id, caption, pos, size, style, "dialog");
    CreateControls();
    // SetSizeHints fits the dialog to its controls and sets that as the minimum; SetSize then
    // applies the size asked for.
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    SetSize(size);
    Centre();
    // Read after the final SetSize, since the column widths are shares of it. A width of 400 gives
    // 280 and 120; multiplying before dividing keeps the integer shares from becoming 0.
    const int width = m_lstFilterDesc->GetClientSize().x;
    m_lstFilterDesc->InsertColumn(0, _("Description"), wxLIST_FORMAT_LEFT, width * kDescriptionPercent / 100);
    m_lstFilterDesc->InsertColumn(1, _("Filter"), wxLIST_FORMAT_RIGHT, width * (100 - kDescriptionPercent) / 100);
    for (const auto& [description, filter] : ParseFilters(sFilters)) {
        const long row = m_lstFilterDesc->InsertItem(m_lstFilterDesc->GetItemCount(), description);
        if (row >= 0)
            m_lstFilterDesc->SetItem(row, 1, filter);
    }
}

void dlgSetFilters::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    // The upper row holds the fields and the New button, the lower one the list and the Delete
    // button. Only the lower row grows, so extra height goes to the list.
    auto* grid = new wxFlexGridSizer(2, 2, 0, 0);
    grid->AddGrowableRow(1);
    grid->AddGrowableCol(0);
    grid->AddGrowableCol(1);

    auto* fields = new wxFlexGridSizer(2, 2, 0, 0);
    fields->AddGrowableCol(0);
    fields->Add(new wxStaticText(this, wxID_STATIC, _("Description")), 0, wxALL, kBorder);
    fields->Add(new wxStaticText(this, wxID_STATIC, _("Filter")), 0, wxALL, kBorder);
    m_txtDesc = new wxTextCtrl(this, ID_DESC);
    fields->Add(m_txtDesc, 1, wxEXPAND | wxALL, kBorder);
    m_txtFilter = new wxTextCtrl(this, ID_FILTER);
    fields->Add(m_txtFilter, 0, wxALL, kBorder);
    grid->Add(fields, 1, wxEXPAND);

    auto* newColumn = new wxBoxSizer(wxVERTICAL);
    // An empty caption takes the place of the field captions, which brings the button down level
    // with the text fields.
    newColumn->Add(new wxStaticText(this, wxID_STATIC, wxEmptyString), 0, wxALL, kBorder);
    newColumn->Add(new wxButton(this, ID_NEW, _("New Filter   ")), 0, wxALL, kBorder);
    grid->Add(newColumn, 0, wxALIGN_RIGHT);

    m_lstFilterDesc = new wxListCtrl(this, ID_LIST, wxDefaultPosition, wxDefaultSize,
                                     wxLC_REPORT | wxLC_HRULES | wxLC_VRULES);
    grid->Add(m_lstFilterDesc, 1, wxEXPAND | wxALL, kBorder);

    auto* deleteColumn = new wxBoxSizer(wxVERTICAL);
    deleteColumn->Add(new wxButton(this, ID_DELETE, _("Delete Filter")), 0, wxALL, kBorder);
    grid->Add(deleteColumn, 0, wxALIGN_RIGHT);
    top->Add(grid, 1, wxEXPAND);

    auto* buttons = new wxStdDialogButtonSizer;
    buttons->AddButton(new wxButton(this, wxID_OK, _("&OK")));
    buttons->AddButton(new wxButton(this, wxID_CANCEL, _("&Cancel")));
    buttons->Realize();
    top->Add(buttons, 0, wxALIGN_RIGHT | wxALL, kBorder);
    SetSizer(top);

    // The field handlers use m_lstFilterDesc, so they are bound only once the list exists.
    m_txtDesc->Bind(wxEVT_TEXT, &dlgSetFilters::OnUpdateDesc, this);
    m_txtFilter->Bind(wxEVT_TEXT, &dlgSetFilters::OnUpdatedFilter, this);
    Bind(wxEVT_BUTTON, &dlgSetFilters::OnNewFilter, this, ID_NEW);
    Bind(wxEVT_BUTTON, &dlgSetFilters::OnDeleteFilter, this, ID_DELETE);
    Bind(wxEVT_BUTTON, &dlgSetFilters::OnOkClick, this, wxID_OK);
    m_lstFilterDesc->Bind(wxEVT_LIST_ITEM_SELECTED, &dlgSetFilters::OnFilterSelected, this);
}

// Takes the pieces two by two: "C files (*.c)|*.c|All (*)|*" gives ("C files", "*.c") and ("All",
// "*"). Only the last parenthesis is cut off, so "Text (old) (*.txt)" becomes "Text (old)".
// wxTOKEN_STRTOK skips empty pieces, so the pairing relies on neither half being empty, as
// JoinFilters ensures for what it writes.
std::vector<std::pair<wxString, wxString>> dlgSetFilters::ParseFilters(const wxString& filters)
{
    std::vector<std::pair<wxString, wxString>> rows;
    wxStringTokenizer pieces(filters, "|", wxTOKEN_STRTOK);
    while (pieces.HasMoreTokens()) {
        wxString description = pieces.GetNextToken();
        // The filter comes from the piece after the description, not from the text in its parentheses.
        if (description.Contains("("))
            description = description.BeforeLast('(').Trim(true);
        // A description left over at the end gets an empty filter.
        rows.emplace_back(description, pieces.HasMoreTokens() ? pieces.GetNextToken() : wxString());
    }
    return rows;
}

// The reverse of ParseFilters: (" C files ", "*.c") becomes "C files (*.c)|*.c". A row with either
// half blank after trimming is dropped.
wxString dlgSetFilters::JoinFilters(const std::vector<std::pair<wxString, wxString>>& rows)
{
    wxString text;
    // Binds to a copy of each pair, so trimming leaves the caller's rows alone.
    for (auto [description, filter] : rows) {
        description.Trim(true).Trim(false);
        filter.Trim(true).Trim(false);
        if (description.empty() || filter.empty())
            continue;
        if (!text.empty())
            text += "|";
        text += description + " (" + filter + ")|" + filter;
    }
    return text;
}

void dlgSetFilters::SelectRow(long row)
{
    // The list allows several selected rows, so the others are deselected by hand to leave just
    // the one being edited.
    for (long i = 0; i < m_lstFilterDesc->GetItemCount(); ++i)
        if (i != row)
            m_lstFilterDesc->SetItemState(i, 0, wxLIST_STATE_SELECTED);
    m_lstFilterDesc->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                                  wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    // Set here too, as a row that was already selected need not send a selection event.
    iSelFilter = static_cast<int>(row);
}

void dlgSetFilters::OnFilterSelected(wxListEvent& event)
{
    // Must come before the SetValue calls: their text events write into row iSelFilter, and the
    // old index would put this row's texts into the row edited before.
    iSelFilter = static_cast<int>(event.GetIndex());
    if (iSelFilter < 0)
        return;
    // As if typed: the field handlers write the same texts back into the row.
    m_txtDesc->SetValue(Cell(m_lstFilterDesc, iSelFilter, 0));
    m_txtFilter->SetValue(Cell(m_lstFilterDesc, iSelFilter, 1));
}

void dlgSetFilters::OnUpdateDesc(wxCommandEvent& event)
{
    event.Skip();
    // With no valid row the typed text just stays in the field, where OnNewFilter can pick it up.
    if (iSelFilter >= 0 && iSelFilter < m_lstFilterDesc->GetItemCount())
        m_lstFilterDesc->SetItem(iSelFilter, 0, m_txtDesc->GetValue());
}

void dlgSetFilters::OnUpdatedFilter(wxCommandEvent& event)
{
    event.Skip();
    if (iSelFilter >= 0 && iSelFilter < m_lstFilterDesc->GetItemCount())
        m_lstFilterDesc->SetItem(iSelFilter, 1, m_txtFilter->GetValue());
}

void dlgSetFilters::OnNewFilter(wxCommandEvent& /*event*/)
{
    // With no row being edited, what the fields hold becomes the new row; otherwise the new row starts empty.
    const bool takeTyped = iSelFilter < 0 || iSelFilter >= m_lstFilterDesc->GetItemCount();
    // Saved before SelectRow, whose selection event can refill the fields from the new, still
    // empty row.
    const wxString description = takeTyped ? m_txtDesc->GetValue() : wxString();
    const wxString filter = takeTyped ? m_txtFilter->GetValue() : wxString();
    const long row = m_lstFilterDesc->InsertItem(m_lstFilterDesc->GetItemCount(), wxString());
    if (row < 0)
        return;
    SelectRow(row);
    m_txtDesc->SetValue(wxString());
    m_txtFilter->SetValue(wxString());
    // SetValue also fills the row: with iSelFilter at -1 and "C files" typed, the row starts
    // empty, SelectRow makes it current, and OnUpdateDesc writes the text into its cell.
    if (!description.empty())
        m_txtDesc->SetValue(description);
    if (!filter.empty())
        m_txtFilter->SetValue(filter);
}

void dlgSetFilters::OnDeleteFilter(wxCommandEvent& event)
{
    event.Skip();
    if (iSelFilter == -1 || !m_lstFilterDesc->DeleteItem(iSelFilter))
        return;
    // The next row moves up into the deleted index, so the index changes only when the last row
    // went: deleting row 2 of three selects row 1, and deleting the only row gives -1. In that
    // last case the fields keep their texts, and OnNewFilter would take them for a new row.
    if (iSelFilter >= m_lstFilterDesc->GetItemCount())
        iSelFilter = m_lstFilterDesc->GetItemCount() - 1;
    if (iSelFilter >= 0) {
        SelectRow(iSelFilter);
        m_txtDesc->SetValue(Cell(m_lstFilterDesc, iSelFilter, 0));
        m_txtFilter->SetValue(Cell(m_lstFilterDesc, iSelFilter, 1));
    }
}

void dlgSetFilters::OnOkClick(wxCommandEvent& event)
{
    std::vector<std::pair<wxString, wxString>> rows;
    // The fields need no reading here, because each edit of a current row is already in the list.
    for (long i = 0; i < m_lstFilterDesc->GetItemCount(); ++i)
        rows.emplace_back(Cell(m_lstFilterDesc, i, 0), Cell(m_lstFilterDesc, i, 1));
    sFilters = JoinFilters(rows);
    vdConfig::Instance()->SetExpFilter(sFilters);
    // Lets the dialog's own OK handling run and close it, after the filters are stored.
    event.Skip();
}
