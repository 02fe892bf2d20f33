// CAddModifyIgnoreRuleDlg: the small dialog in which one text ignore rule is entered or changed.
#pragma once

#include <wx/dialog.h>

#include "foundation/compare/TxtIgnoreRule.h"

class wxButton;
class wxChoice;
class wxStaticText;
class wxTextCtrl;

class CAddModifyIgnoreRuleDlg : public wxDialog {
public:
    // What ShowModal ends with: a complete rule, or nothing to take.
    enum Result { kRuleTaken = 4, kNoRule = 16 };
    enum ControlId {
        kIdNote = 10438,
        kIdFrom = 10439,
        kIdTo = 10440,
        kIdOk = 10441,
        kIdCancel = 10442,
        kIdKind = 10443,
        kIdAnd = 10444,
    };

    // With a rule the dialog changes a copy of it; without one it asks for a new rule.
    CAddModifyIgnoreRuleDlg(stTxtIgnoreRule* pIgnoreRule, wxWindow* parent, int id = 10421,
                            const wxString& caption = _("Add/modify ignore rule"),
                            const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                            long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL);

    void GetRule(stTxtIgnoreRule& rule) const { rule = m_IgnoreRule; }

    wxChoice* m_IgnoreRulesCmbbx = nullptr;
    wxTextCtrl* m_IgnoreFromEdit = nullptr;
    wxStaticText* m_AndSttc = nullptr;
    wxTextCtrl* m_IgnoreToEdit = nullptr;
    wxStaticText* m_sttcSpecialHint = nullptr;
    wxButton* m_OKBtn = nullptr;
    bool m_bModifyMode = false;
    stTxtIgnoreRule m_IgnoreRule;
    bool m_bEnableOKOnSelChange = false;

private:
    void CreateControls();
    void UpdateOKBtn();
    // Takes the kind and texts into m_IgnoreRule, with a new id; false when the rule is not complete.
    bool GetIgnoreRule(stTxtIgnoreRule& rule);
    void OnCbnSelchangeIgnoreRulesCmbbx(wxCommandEvent& event);
    void OnEnChangeIgnoreText(wxCommandEvent& event);
    void OnCOkBtnWinGtkClick(wxCommandEvent& event);
    void OnCCancelBtnWinGtkClick(wxCommandEvent& event);
};
