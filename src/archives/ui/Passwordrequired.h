// The prompt for an encrypted archive's password: one masked field, OK only once there is a password to give.
#pragma once

#include "widgets/ui/VdDialog.h"

class wxButton;
class wxKeyEvent;
class wxMouseEvent;
class wxStaticText;
class wxTextCtrl;
class wxWindowDestroyEvent;

class Passwordrequired : public vdDialog {
public:
    enum { ID_PASSWORD_DIALOG = 10302, ID_TXT_PASSWORD = 10305, ID_BTN_OK = 10361, ID_BTN_CANCEL = 10362 };

    Passwordrequired() { Init(); }
    // The field starts empty; OK without typing answers sExistingPassword.
    Passwordrequired(const wxString& sExistingPassword, bool bRepack, wxWindow* parent, wxWindowID id,
                     const wxString& caption, const wxPoint& pos, const wxSize& size, long style);
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);
    // The answer: held in memory only, never shown.
    const wxString& GetPassword() const { return sPassword_; }
    // Shows the prompt for reading (or with bRepack for rewriting) an archive, modal over parent; the dialog's
    // result, sPassword the answer whatever it was.
    static int Ask(wxWindow* parent, wxString& sPassword, bool bRepack);

    wxTextCtrl* PasswordField() const { return m_txtPassword; }
    wxButton* OkButton() const { return m_btnOK; }
    wxButton* CancelButton() const { return m_btnCancel; }

private:
    void Init();
    void CreateControls();
    void ApplyOkRule();
    void OnInitDialog(wxInitDialogEvent& event);
    void OnDestroy(wxWindowDestroyEvent& event);
    void OnPasswordTextChange(wxCommandEvent& event);
    void OnBtnOkClick(wxCommandEvent& event);
    void OnBtnCancelClick(wxCommandEvent& event);
    void OnTextKeyUp(wxKeyEvent& event);
    void OnMotion(wxMouseEvent& event);

    wxStaticText* m_sttcPassword = nullptr;
    wxTextCtrl* m_txtPassword = nullptr;
    wxButton* m_btnOK = nullptr;
    wxButton* m_btnCancel = nullptr;
    wxString sPassword_;
    bool bRepack_ = false;

    wxDECLARE_DYNAMIC_CLASS(Passwordrequired);
    wxDECLARE_EVENT_TABLE();
};
