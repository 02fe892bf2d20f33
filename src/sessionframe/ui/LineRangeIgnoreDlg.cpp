// dlgMoreIgnoreOptions: the two line markers of a range of ignored lines.
#include "sessionframe/ui/LineRangeIgnoreDlg.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "foundation/ui/FittedDialog.h"

// Creation by class name goes through the default constructor, which makes no window: Create must
// follow before the controls can be used.
wxIMPLEMENT_DYNAMIC_CLASS(dlgMoreIgnoreOptions, vdDialog);

wxBEGIN_EVENT_TABLE(dlgMoreIgnoreOptions, vdDialog)
    EVT_BUTTON(wxID_OK, dlgMoreIgnoreOptions::OnOkClick)
    EVT_BUTTON(wxID_CANCEL, dlgMoreIgnoreOptions::OnCancelClick)
wxEND_EVENT_TABLE()

dlgMoreIgnoreOptions::dlgMoreIgnoreOptions(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                                           const wxSize& size, long style)
{
    // Init has to come before Create, because it nulls the control pointers that CreateControls
    // fills in.
    Init();
    Create(parent, id, caption, pos, size, style);
}

void dlgMoreIgnoreOptions::Init()
{
    m_txtFromLine = m_txtToLine = nullptr;
    m_strFromLine.clear();
    m_strToLine.clear();
}

bool dlgMoreIgnoreOptions::Create(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                                  const wxSize& size, long style)
{
    // CreateControls is handed over as a callback because its controls need the dialog as their
    // parent.
    vd::CreateFittedDialog(*this, parent, id, caption, pos, size, style, [this] { CreateControls(); }, true);
    return true;
}

void dlgMoreIgnoreOptions::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* group = new wxStaticBoxSizer(wxVERTICAL, this, _("Ignore all lines:"));
    auto* grid = new wxFlexGridSizer(2, 2, 0, 0);
    // Only the second column takes extra width, so the text boxes widen while the labels keep
    // their size.
    grid->AddGrowableCol(1);
    auto* fromLabel = new wxStaticText(group->GetStaticBox(), wxID_STATIC, _("...from line beginning with:"));
    // Controls inside a static box sizer are made children of its box, not of the dialog.
    m_txtFromLine = new wxTextCtrl(group->GetStaticBox(), ID_MORE_IGNORE_FROM_LINE, wxEmptyString, wxDefaultPosition,
                                   wxSize(200, -1));
    auto* toLabel = new wxStaticText(group->GetStaticBox(), wxID_STATIC, _("...to line beginning with:"));
    m_txtToLine = new wxTextCtrl(group->GetStaticBox(), ID_MORE_IGNORE_TO_LINE, wxEmptyString, wxDefaultPosition,
                                 wxSize(200, -1));
    grid->Add(fromLabel, 0, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxALL, 5);
    grid->Add(m_txtFromLine, 1, wxEXPAND | wxALL, 5);
    grid->Add(toLabel, 0, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxALL, 5);
    grid->Add(m_txtToLine, 1, wxEXPAND | wxALL, 5);
    group->Add(grid, 1, wxEXPAND);
    top->Add(group, 1, wxEXPAND | wxALL, 5);
    auto* buttons = new wxStdDialogButtonSizer;
    buttons->AddButton(new wxButton(this, wxID_OK, _("&OK")));
    buttons->AddButton(new wxButton(this, wxID_CANCEL, _("&Cancel")));
    // Realize puts the buttons in the platform's order and must follow the last AddButton.
    buttons->Realize();
    top->Add(buttons, 0, wxEXPAND | wxALL, 5);
    SetSizer(top);
    // The labels once more, untranslated.
    fromLabel->SetLabel("...from line beginning with:");
    toLabel->SetLabel("...to line beginning with:");
}

// Writes straight into the control, so the dialog must have been created; after the default
// constructor alone the pointer is null.
void dlgMoreIgnoreOptions::SetFromLine(const wxString& text) { m_txtFromLine->SetValue(text); }

void dlgMoreIgnoreOptions::SetToLine(const wxString& text) { m_txtToLine->SetValue(text); }

void dlgMoreIgnoreOptions::OnOkClick(wxCommandEvent& event)
{
    // The texts are copied before Skip passes the click on to the default handling that ends the
    // dialog. Nothing is checked here, so empty markers are accepted.
    m_strFromLine = m_txtFromLine->GetValue();
    m_strToLine = m_txtToLine->GetValue();
    event.Skip();
}

// Neither string is touched: after Cancel they hold the texts of an earlier OK, or stay empty if
// there was none.
void dlgMoreIgnoreOptions::OnCancelClick(wxCommandEvent& event) { event.Skip(); }
