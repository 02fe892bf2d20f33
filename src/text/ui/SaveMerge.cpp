// CSaveMerge: the "Save files" dialog of a text session.
#include "text/ui/SaveMerge.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

namespace {

// Wide enough for a path of ordinary length.
constexpr int kNameWidth = 520;

} // namespace

CSaveMerge::CSaveMerge(wxWindow* parent, vd::stSaveFilesChoice& choice)
    : wxDialog(parent, wxID_ANY, _("Save files"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_choice(choice)
{
    static const char* const labels[3] = {"Save first file", "Save second file", "Save third file"};
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* grid = new wxFlexGridSizer(3, wxSize(8, 6));
    grid->AddGrowableCol(1, 1);
    const int panes = choice.b3Way ? 3 : 2;
    for (int slot = 0; slot < panes; ++slot) {
        m_checks[slot] = new wxCheckBox(this, wxID_ANY, wxGetTranslation(labels[slot]));
        m_names[slot] = new wxTextCtrl(this, wxID_ANY, wxString(choice.names[slot]), wxDefaultPosition,
                                       wxSize(kNameWidth, -1));
        auto* browse = new wxButton(this, wxID_ANY, "...", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
        m_checks[slot]->Bind(wxEVT_CHECKBOX, [this, slot](wxCommandEvent&) { OnTick(slot); });
        browse->Bind(wxEVT_BUTTON, [this, slot](wxCommandEvent&) { OnBrowse(slot); });
        grid->Add(m_checks[slot], 0, wxALIGN_CENTER_VERTICAL);
        grid->Add(m_names[slot], 1, wxEXPAND);
        grid->Add(browse, 0, wxALIGN_CENTER_VERTICAL);
    }
    m_chkSaveFirstFile = m_checks[0];
    m_chkSaveSecondFile = m_checks[1];
    m_chkSaveThirdFile = m_checks[2];
    top->Add(grid, 1, wxEXPAND | wxALL, 10);
    top->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    SetSizerAndFit(top);
    InitControls();
    CentreOnParent();
}

void CSaveMerge::InitControls()
{
    for (int slot = 0; slot < 3; ++slot) {
        if (!m_checks[slot])
            continue;
        // A pane without a name has nothing to be saved as.
        const bool named = !m_choice.names[slot].empty();
        m_checks[slot]->SetValue(named && m_choice.save[slot]);
        m_checks[slot]->Enable(named);
        OnTick(slot);
    }
}

void CSaveMerge::OnTick(int slot) { m_names[slot]->Enable(m_checks[slot]->GetValue()); }

void CSaveMerge::OnBrowse(int slot)
{
    const wxFileName current(m_names[slot]->GetValue());
    wxFileDialog dialog(this, _("Save As"), current.GetPath(), current.GetFullName(), wxFileSelectorDefaultWildcardStr,
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() != wxID_OK)
        return;
    m_names[slot]->SetValue(dialog.GetPath());
    m_checks[slot]->SetValue(true);
    OnTick(slot);
}

bool CSaveMerge::TransferDataFromWindow()
{
    for (int slot = 0; slot < 3; ++slot) {
        m_choice.save[slot] = m_checks[slot] && m_checks[slot]->GetValue() && !m_names[slot]->GetValue().empty();
        if (m_names[slot])
            m_choice.names[slot] = m_names[slot]->GetValue().ToStdWstring();
    }
    return true;
}
