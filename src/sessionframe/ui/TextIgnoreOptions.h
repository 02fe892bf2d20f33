// TextIgnoreOptions: the dialog that edits one complete set of text ignore options and its rules.
#pragma once

#include "foundation/compare/TextIgnoreOptions.h"
#include "widgets/ui/VdDialog.h"

class wxButton;
class wxCheckBox;
class wxTextCtrl;
class CIgnoreRulesListCtrl;

// Modal dialog whose check boxes and number fields write to a private copy of the options at each
// change, while rules wait in the list control until OK. OK starts disabled and is enabled by an
// edit.
class TextIgnoreOptions : public vdDialog {
public:
    enum ControlId {
        kId = 10176,
        kIdIgnoreBlankLines = 10177,
        kIdIgnoreWhiteSpaces = 10178,
        kIdIgnoreCase = 10179,
        kIdIgnoreLineTerminators = 10180,
        kIdRules = 10181,
        kIdAddRule = 10182,
        kIdLinesAtBeginning = 10184,
        kIdLinesAtEnd = 10185,
    };

    // Works on a copy of options; the caller reads the result with GetTextIgnoreOptions after OK.
    TextIgnoreOptions(wxWindow* parent, const stTMSIgnoreOptions& options, int id = kId,
                      const wxString& caption = _("Text Ignore Options"), const wxPoint& pos = wxDefaultPosition,
                      const wxSize& size = wxSize(1000, 800),
                      long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);

    void GetTextIgnoreOptions(stTMSIgnoreOptions& out) const;

    // The controls are child windows, which wxWidgets destroys with the dialog; these pointers do
    // not own them. They are null until CreateControls has run within the constructor.
    wxCheckBox* m_chkIgnoreWhiteSpaces = nullptr;
    wxCheckBox* m_chkIgnoreBlankLInes = nullptr;
    wxCheckBox* m_chkIgnoreCase = nullptr;
    wxCheckBox* m_chkIgnoreLineTerminators = nullptr;
    wxTextCtrl* m_txtIgnoreLinesAtBeginning = nullptr;
    wxTextCtrl* m_txtIgnoreLinesAtEnd = nullptr;
    CIgnoreRulesListCtrl* m_lstIgnoreRules = nullptr;
    wxButton* m_btnOK = nullptr;
    wxButton* m_btnCancel = nullptr;

private:
    // Must run once, before SetSettingForTextCompareOpt, which uses the controls without null
    // checks.
    void CreateControls();
    void SetSettingForTextCompareOpt();
    void OnBnClickedAddRuleBtn(wxCommandEvent& event);
    void OnBnClickedOkBtn(wxCommandEvent& event);

    // The working copy. Event handlers keep references to its int fields, so it must stay a direct
    // member and not become something reallocated while the dialog lives.
    stTMSIgnoreOptions m_stTextIgnoreOptions;
};
