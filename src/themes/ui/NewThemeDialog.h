// The dialog that starts a new theme: a name and the existing theme (as edited in the manager) it copies.
#pragma once

#include <string>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>

#include "themes/Theme.h"

class dlgNewTheme : public wxDialog {
public:
    dlgNewTheme() { Init(); }
    dlgNewTheme(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxSize(400, 300),
                long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    ~dlgNewTheme() override = default;

    void Init();
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxSize(400, 300),
                long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    void CreateControls();

    kortaThemes::Theme* GetSelectedExistingTheme() const { return selectedExistingTheme_; }
    const std::string& GetThemeName() const { return newThemeName_; }

    static void ShowDuplicateNameMessageBox(wxWindow* parent);
    // Said when a name could not be a theme file's name (a path separator, "..", control characters).
    static void ShowUnusableNameMessageBox(wxWindow* parent);

    static bool ShowToolTips() { return true; }

    wxTextCtrl* GetNameEdit() const { return nameEdit_; }
    wxChoice* GetExistingThemesChoice() const { return existingThemesChoice_; }
    wxButton* GetOkButton() const { return okButton_; }

private:
    void OnEditName(wxCommandEvent& event);
    void OnButtonOk(wxCommandEvent& event);

    kortaThemes::Theme* selectedExistingTheme_ = nullptr;
    std::string newThemeName_;
    wxTextCtrl* nameEdit_ = nullptr;
    wxChoice* existingThemesChoice_ = nullptr;
    wxButton* okButton_ = nullptr;

    wxDECLARE_DYNAMIC_CLASS(dlgNewTheme);
    wxDECLARE_EVENT_TABLE();
};
