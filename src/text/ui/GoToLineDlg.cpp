// vdxGoToLineDlg: the line and column to go to.
#include "text/ui/GoToLineDlg.h"

#include <algorithm>

#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

namespace {

// Columns offered; longer lines are reached by their end.
constexpr int kMaxColumn = 1000000;

} // namespace

vdxGoToLineDlg::vdxGoToLineDlg(wxWindow* parent, int currentLine, int lastLine)
    : wxDialog(parent, wxID_ANY, _("Go to Line/Column"))
{
    const int last = std::max(lastLine, 1);
    auto* grid = new wxFlexGridSizer(2, 6, 6);
    grid->Add(new wxStaticText(this, wxID_ANY, wxString::Format(_("Line (1 - %d):"), last)), 0, wxALIGN_CENTER_VERTICAL);
    m_pLine = new wxSpinCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 1, last,
                             std::clamp(currentLine, 1, last));
    grid->Add(m_pLine, 1, wxEXPAND);
    grid->Add(new wxStaticText(this, wxID_ANY, _("Column:")), 0, wxALIGN_CENTER_VERTICAL);
    m_pColumn = new wxSpinCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 1,
                               kMaxColumn, 1);
    grid->Add(m_pColumn, 1, wxEXPAND);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(grid, 0, wxEXPAND | wxALL, 8);
    top->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 8);
    SetSizerAndFit(top);
    m_pLine->SetFocus();
    m_pLine->SetSelection(-1, -1);
}

unsigned vdxGoToLineDlg::GetLine() const { return static_cast<unsigned>(std::max(m_pLine->GetValue(), 1)); }

int vdxGoToLineDlg::GetColumn() const { return std::max(m_pColumn->GetValue(), 1); }
