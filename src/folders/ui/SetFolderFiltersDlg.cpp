// The show-only filter dialog of a folder session.
#include "folders/ui/SetFolderFiltersDlg.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// Shows a dialog with one text field for a filter and keeps the field's text when OK is pressed.
// Both constructors with arguments go through Create, which makes the window, then its controls,
// then fits and centres it. A default-constructed object needs a call to Create before its field
// exists. The caller reads the result after the dialog closes.
wxIMPLEMENT_DYNAMIC_CLASS(CSetFolderFiltersDlg, wxDialog);

wxBEGIN_EVENT_TABLE(CSetFolderFiltersDlg, wxDialog)
    EVT_BUTTON(wxID_OK, CSetFolderFiltersDlg::OnOkClick)
wxEND_EVENT_TABLE()

CSetFolderFiltersDlg::CSetFolderFiltersDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                                           const wxPoint& pos, const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

CSetFolderFiltersDlg::CSetFolderFiltersDlg(wxWindow* parent, const wxString& currentFilterValueIn, wxWindowID id,
                                           const wxString& caption, const wxPoint& pos, const wxSize& size,
                                           long style)
{
    Create(parent, id, caption, pos, size, style);
    // Must follow Create, which makes the field. The given filter goes to the field alone, so
    // after Cancel the stored result is still empty, not this value.
    m_filterTextCtrl->SetValue(currentFilterValueIn);
}

bool CSetFolderFiltersDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                  const wxSize& size, long style)
{
    // Keeps command events of the dialog's controls from travelling on to the parent window.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style);
    CreateControls();
    // Fits the dialog to its controls and makes that its least size; it needs the sizer that
    // CreateControls sets.
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void CSetFolderFiltersDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    top->Add(5, 5, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    top->Add(new wxStaticText(this, ID_FILTER_LABEL, _("Show only files that match the filter:")), 0, wxALL, 5);
    auto* fieldBox = new wxBoxSizer(wxVERTICAL);
    top->Add(fieldBox, 0, wxEXPAND, 0);
    auto* fieldRow = new wxBoxSizer(wxHORIZONTAL);
    fieldBox->Add(fieldRow, 0, wxEXPAND | wxALL, 5);
    fieldRow->Add(5, 5, 0, 0, 0);
    m_filterTextCtrl = new wxTextCtrl(this, ID_FILTER_TEXT, wxEmptyString, wxDefaultPosition, wxSize(290, -1));
    fieldRow->Add(m_filterTextCtrl, 1, wxEXPAND | wxALL, 5);
    top->Add(new wxStaticLine(this, wxID_STATIC, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL), 0,
             wxEXPAND | wxLEFT | wxRIGHT, 5);
    auto* buttonBox = new wxBoxSizer(wxVERTICAL);
    top->Add(buttonBox, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttonBox->Add(buttons, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT, 5);
    buttons->Add(new wxButton(this, wxID_OK, _("OK")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    buttons->Add(new wxButton(this, wxID_CANCEL, _("Cancel")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
}

void CSetFolderFiltersDlg::OnOkClick(wxCommandEvent& event)
{
    m_newFilterValue = m_filterTextCtrl->GetValue();
    // Skipped so that wxDialog's own OK handling runs and closes the dialog; without it the button
    // would only store the text.
    event.Skip();
}
