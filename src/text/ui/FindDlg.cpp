// vdxFindDlg: the find dialog of a text session.
#include "text/ui/FindDlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "foundation/services/Prompt.h"
#include "text/TextModes.h"

namespace {

// Texts kept in the find history of the session.
constexpr unsigned kFindHistorySize = 20;

} // namespace

vdxFindDlg::vdxFindDlg(wxWindow* parent, CTextModes* controller)
    : wxDialog(parent, wxID_ANY, _("Find")), m_pController(controller)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(this, wxID_ANY, _("Find what:")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    m_pFindText = new wxComboBox(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(260, -1));
    row->Add(m_pFindText, 1, wxEXPAND);
    top->Add(row, 0, wxEXPAND | wxALL, 8);
    m_chkMatchCase = new wxCheckBox(this, wxID_ANY, _("Match case"));
    m_chkWholeWord = new wxCheckBox(this, wxID_ANY, _("Match whole word only"));
    m_chkSearchDown = new wxCheckBox(this, wxID_ANY, _("Search down"));
    m_chkSearchDown->SetValue(true);
    for (wxCheckBox* box : {m_chkMatchCase, m_chkWholeWord, m_chkSearchDown})
        top->Add(box, 0, wxLEFT | wxRIGHT | wxBOTTOM, 8);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* next = new wxButton(this, wxID_FIND, _("Find Next"));
    next->SetDefault();
    buttons->Add(next, 0, wxRIGHT, 6);
    buttons->Add(new wxButton(this, wxID_CANCEL, _("Close")));
    top->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 8);
    SetSizerAndFit(top);
    Bind(wxEVT_BUTTON, &vdxFindDlg::OnFindNext, this, wxID_FIND);
}

void vdxFindDlg::OnFindNext(wxCommandEvent&) { OnFindNextClick(); }

void vdxFindDlg::RememberText(const wxString& text)
{
    const int at = m_pFindText->FindString(text, true);
    if (at != wxNOT_FOUND)
        m_pFindText->Delete(static_cast<unsigned>(at));
    m_pFindText->Insert(text, 0);
    while (m_pFindText->GetCount() > kFindHistorySize)
        m_pFindText->Delete(m_pFindText->GetCount() - 1);
    m_pFindText->SetValue(text);
}

bool vdxFindDlg::OnFindNextClick()
{
    const wxString text = m_pFindText->GetValue();
    if (text.empty() || (!m_pController && !m_finder))
        return false;
    RememberText(text);
    const bool found = m_finder ? m_finder(text.ToStdWstring(), m_chkMatchCase->GetValue(), m_chkWholeWord->GetValue(),
                                           m_chkSearchDown->GetValue())
                                : m_pController->FindNext(text.ToStdWstring(), m_chkMatchCase->GetValue(),
                                                          m_chkWholeWord->GetValue(), m_chkSearchDown->GetValue());
    if (found)
        return true;
    vd::GetPrompt().MessageBox((wxGetTranslation("Cannot find string ") + "'" + text + "'").ToStdWstring(),
                               wxGetTranslation("Veldane").ToStdWstring(), wxOK | wxICON_INFORMATION);
    return false;
}
