// The new theme dialog.
#include "themes/ui/NewThemeDialog.h"

#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "themes/ThemeFile.h"
#include "themes/ThemeLibrary.h"
#include "themes/ThemeManagerRules.h"
#include "foundation/ui/FittedDialog.h"

namespace {
// Asks for a name and a theme to copy, and hands both back through the getters once the dialog
// ends with wxID_OK. Create builds the controls and fills the choice from the theme library,
// OnEditName switches the OK button as the user types, and OnButtonOk checks the name before it
// lets the dialog end. The choice entries carry raw pointers to the edited copies held by the
// library's items, so those copies must stay alive while the dialog or its caller uses the
// selection.
constexpr int ID_NAME_EDIT = 10001;
constexpr int ID_EXISTING_THEMES = 10002;
} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(dlgNewTheme, wxDialog);

wxBEGIN_EVENT_TABLE(dlgNewTheme, wxDialog)
    EVT_TEXT(ID_NAME_EDIT, dlgNewTheme::OnEditName)
    EVT_BUTTON(wxID_OK, dlgNewTheme::OnButtonOk)
wxEND_EVENT_TABLE()

dlgNewTheme::dlgNewTheme(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                         const wxSize& size, long style)
{
    Init();
    Create(parent, id, caption, pos, size, style);
}

void dlgNewTheme::Init()
{
    selectedExistingTheme_ = nullptr;
    nameEdit_ = nullptr;
    existingThemesChoice_ = nullptr;
    okButton_ = nullptr;
}

bool dlgNewTheme::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                         const wxSize& size, long style)
{
    // The lines below use the choice and the button, so the callback must have built them by the
    // time this call returns.
    vd::CreateFittedDialog(*this, parent, id, caption, pos, size, style, [this] { CreateControls(); }, true);
    if (kortaThemes::ThemeLibrary::GetPtr())
        for (auto& item : kortaThemes::ThemeLibrary::Get())
            // Classic themes have no edited copy: choosing one ends the dialog as cancelled.
            existingThemesChoice_->Append(wxString::FromUTF8(item->name_), item->editedTheme_.get());
    // With the first theme preselected, typing a name is enough to enable OK. An empty library
    // leaves no selection, and OK then stays disabled whatever is typed.
    if (existingThemesChoice_->GetCount() > 0)
        existingThemesChoice_->SetSelection(0);
    okButton_->Disable();
    return true;
}

void dlgNewTheme::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);
    sizer->Add(5, 5, 1, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    sizer->Add(new wxStaticText(this, wxID_STATIC, _("Theme name:")), 0, wxLEFT | wxRIGHT | wxTOP, 5);
    nameEdit_ = new wxTextCtrl(this, ID_NAME_EDIT, wxString(), wxDefaultPosition, wxSize(250, -1), 0);
    sizer->Add(nameEdit_, 0, wxEXPAND | wxALL, 5);
    sizer->Add(new wxStaticText(this, wxID_STATIC, _("Copy existing theme settings:")), 0,
               wxLEFT | wxRIGHT | wxTOP, 5);
    existingThemesChoice_ = new wxChoice(this, ID_EXISTING_THEMES, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0);
    sizer->Add(existingThemesChoice_, 0, wxEXPAND | wxALL, 5);
    sizer->Add(5, 5, 1, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    auto* buttons = new wxStdDialogButtonSizer;
    okButton_ = new wxButton(this, wxID_OK, _("&OK"));
    okButton_->SetDefault();
    buttons->AddButton(okButton_);
    buttons->AddButton(new wxButton(this, wxID_CANCEL, _("Cancel")));
    buttons->Realize();
    sizer->Add(buttons, 0, wxALIGN_RIGHT | wxTOP | wxBOTTOM, 5);
}

void dlgNewTheme::ShowDuplicateNameMessageBox(wxWindow* parent)
{
    wxMessageBox("A theme with this name already exists.", "Save Theme Changes", wxOK | wxCENTRE, parent);
}

void dlgNewTheme::ShowUnusableNameMessageBox(wxWindow* parent)
{
    wxMessageBox(_("A theme name cannot hold path separators, \"..\" or control characters."),
                 "Save Theme Changes", wxOK | wxCENTRE, parent);
}

void dlgNewTheme::OnEditName(wxCommandEvent& event)
{
    // The button is made after the name field and the choice, so a text event that comes before it
    // does nothing, and once it exists the choice can be read.
    if (okButton_)
        okButton_->Enable(!event.GetString().empty() && existingThemesChoice_->GetSelection() != wxNOT_FOUND);
}

// The event is not skipped, so the toolkit's own OK handling does not run: the dialog ends through
// EndModal here, and a refused name keeps it open.
void dlgNewTheme::OnButtonOk(wxCommandEvent&)
{
    const int selection = existingThemesChoice_->GetSelection();
    if (selection < 0 || selection >= static_cast<int>(existingThemesChoice_->GetCount())) {
        EndModal(wxID_CANCEL);
        return;
    }
    // Undoes the conversion to an untyped pointer made by Append in Create; both places must agree
    // on the type.
    selectedExistingTheme_ = static_cast<kortaThemes::Theme*>(existingThemesChoice_->GetClientData(selection));
    newThemeName_ = nameEdit_->GetValue().utf8_string();
    if (kortaThemes::ThemeLibrary::GetPtr()) {
        kortaThemes::ThemeLibrary& library = kortaThemes::ThemeLibrary::Get();
        const bool duplicate = kortaThemes::FindThemeNamed(library, newThemeName_) != library.end();
        // The name becomes a file name in the user's theme folder: one that would leave it is refused.
        const bool unusable = !newThemeName_.empty() && !kortaThemes::ThemeFileName(newThemeName_);
        // A duplicate is reported first when both hold. An empty name does not count as unusable
        // and goes on to the last check.
        if (duplicate || unusable) {
            if (duplicate)
                ShowDuplicateNameMessageBox(this);
            else
                ShowUnusableNameMessageBox(this);
            nameEdit_->SelectAll();
            nameEdit_->SetFocus();
            return;
        }
    }
    // The members keep what was read even when the dialog ends as cancelled, so a caller must go
    // by the modal result and not by the getters.
    if (!selectedExistingTheme_ || newThemeName_.empty())
        EndModal(wxID_CANCEL);
    else
        EndModal(wxID_OK);
}
