// The first-run dialog that offers to switch the Git integration on, with the user's identity and the
// program as Git's diff and merge tool; and the first run that asks through it.
#pragma once

#include <wx/dialog.h>

#include <vector>

class CGitWrapper;
class wxButton;
class wxCheckBox;
class wxStaticBitmap;
class wxStaticText;
class wxTextCtrl;

class CGitDetected : public wxDialog {
    wxDECLARE_DYNAMIC_CLASS(CGitDetected);
    wxDECLARE_EVENT_TABLE();

public:
    static constexpr int kDialogId = 10000;
    static constexpr int kUserNameId = 10001;
    static constexpr int kEmailId = 10002;
    static constexpr int kDiffToolId = 10003;
    static constexpr int kMergeToolId = 10004;
    static constexpr int kYesId = 10006;
    static constexpr int kNoId = 10007;
    static constexpr int kIconId = 10414;
    static constexpr int kUserNameLabelId = 10448;
    static constexpr int kEmailLabelId = 10449;
    static constexpr int kResultYes = 4; // the program's answer codes
    static constexpr int kResultNo = 16;

    CGitDetected() { Init(); }
    CGitDetected(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxSize(400, 300),
                 long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);
    void Init();
    void CreateControls();
    // Brings fields, values and labels into line: 0 both fields, 1 the user name, 2 the e-mail address.
    void OnOutChange(int iMode);
    static bool ShowToolTips() { return true; }

    // Set before ShowModal, read after it.
    wxString m_szUsername;
    wxString m_szEmail;
    bool m_bDefDiff = true;
    bool m_bDefMerge = true;

private:
    void OnInitDialog(wxInitDialogEvent& event);
    void OnUserNameEdit(wxCommandEvent& event);
    void OnEmailEdit(wxCommandEvent& event);
    void OnDiffToolClick(wxCommandEvent& event);
    void OnMergeToolClick(wxCommandEvent& event);
    void OnYesBtnClick(wxCommandEvent& event);
    void OnNoBtnClick(wxCommandEvent& event);
    void TakeField(wxTextCtrl* field, wxString& value, wxStaticText* label, const std::vector<wxString>& texts);

    wxStaticBitmap* m_btnIconLarge = nullptr;
    wxStaticText* m_pUserNameSttc = nullptr;
    wxStaticText* m_pEmailSttc = nullptr;
    wxTextCtrl* m_pUserNameEdit = nullptr;
    wxTextCtrl* m_pEmailEdit = nullptr;
    wxCheckBox* m_pDiffToolCheck = nullptr;
    wxCheckBox* m_pMergeToolCheck = nullptr;
    wxStaticText* m_pSttcSettingsPath = nullptr;
    wxButton* m_pYesBtn = nullptr;
    wxButton* m_pNoBtn = nullptr;
    std::vector<wxString> m_szUsernameDesc; // "enter" and "detected" labels
    std::vector<wxString> m_szEmailDesc;
    bool m_bIgnoreOnUpdate = false;
    bool m_bInit = false; // while the dialog fills its fields: a value there was detected
};

// The first run: when it is due, asks whether to switch the integration on and applies the answer; git's
// output of a changed identity is shown. False when nothing was asked.
bool OnFirstGitRun(CGitWrapper& git, wxWindow* parent, bool bWithWindows, bool& bExistingUser);
