// The sync rules editor: the user's named rule sets of a sync session, their names, descriptions and the action of
// each side in each sync state. It edits a copy and hands the whole list back only on Apply or OK.
#pragma once

#include <functional>

#include <wx/string.h>

#include "folders/SyncRules.h"
#include "widgets/ui/VdDialog.h"

class wxButton;
class wxChoice;
class wxComboBox;
class wxStaticText;
class wxTextCtrl;

class CVD_SyncRulesDlg : public vdDialog {
public:
    enum {
        ID_STATICTEXT1 = 12100,
        IDC_RULE_NAME_CMBX,
        IDC_NEW_RULE_BTN,
        IDC_DELETE_BTN,
        ID_STATICTEXT2,
        IDC_DESCRIPTION_TXT,
        ID_STATICTEXT8,
        ID_STATICTEXT9,
        ID_STATICTEXT3,
        IDC_LEFT_NEWER,
        IDC_RIGHT_NEWER,
        ID_STATICTEXT4,
        IDC_LEFT_OLDER,
        IDC_RIGHT_OLDER,
        ID_STATICTEXT5,
        IDC_LEFT_ORPHAN,
        IDC_LEFT_ORPHAN2,
        ID_STATICTEXT6,
        IDC_RIGHT_ORPHAN2,
        IDC_RIGHT_ORPHAN,
        ID_STATICTEXT7,
        IDC_LEFT_STCD,
        IDC_RIGHT_STCD,
        ID_STATICTEXT_IDENTICAL,
        ID_CMB_IDENTICAL_LEFT,
        ID_CMB_IDENTICAL_RIGHT,
        IDC_RLSDLG_OK_BTN,
        IDC_RLSDLG_CANCEL_BTN,
        IDC_RLSDLG_APPLY_BTN,
    };

    CVD_SyncRulesDlg() = default;
    // pExternalRules stays the caller's; it is read here and replaced by Apply and OK only.
    CVD_SyncRulesDlg(wxWindow* parent, vSyncRules* pExternalRules, const wchar_t* ptcszInitialRules, int bTestDeleted,
                     wxWindowID id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                     const wxSize& size = wxDefaultSize,
                     long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    ~CVD_SyncRulesDlg() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);

    // Set once a list was handed to the caller; then GetInitialRules names the set the session is to use.
    int GetSaveExternalRules() const { return m_bSaveExternalRules; }
    const wxString& GetInitialRules() const { return m_sInitialRules; }
    // What the Help button opens; nothing without one.
    void SetShowHelp(std::function<void()> showHelp) { m_showHelp = std::move(showHelp); }

private:
    // One state's row: the two lists of its actions.
    struct StateRow {
        unsigned char state;
        wxChoice** left;
        wxChoice** right;
    };
    static constexpr int kStateRows = 6;
    StateRow Rows(int i);

    void CreateControls();
    void InitDlg();
    void LoadRulesToControls();
    void FillControlsWithRules(const stRules* rules);
    static void FillCmbxWithActions(wxChoice* list, bool left, bool copy);
    static void SetActionValue(wxChoice* leftList, wxChoice* rightList, unsigned char leftCode,
                               unsigned char rightCode);
    static void GetActionValue(wxChoice* leftList, wxChoice* rightList, unsigned char& leftCode,
                               unsigned char& rightCode);
    static void TestStateAndActions(unsigned char state, wxChoice* fromList, wxChoice* otherList, bool left);
    void SetModified(int modified, int changeRules);
    void ApplyChangesForCurrentRules();
    void ApplyChanges();
    void RuleNameChanged();
    // The set the name list shows at that index, or null.
    stRules* RulesAt(int index);

    void Onm_cmbxRuleNameSelect(wxCommandEvent& event);
    void Onm_cmbxRuleNameTextEnter(wxCommandEvent& event);
    void Onm_btnNewRuleClick(wxCommandEvent& event);
    void Onm_btnDeleteClick(wxCommandEvent& event);
    void Onm_txtDescriptionText(wxCommandEvent& event);
    void OnActionSelect(wxCommandEvent& event);
    void Onm_btnOKClick(wxCommandEvent& event);
    void Onm_btnCancelClick(wxCommandEvent& event);
    void Onm_btnApplyClick(wxCommandEvent& event);
    void OnHelpClick(wxCommandEvent& event);

    wxComboBox* m_cmbxRuleName = nullptr;
    wxButton* m_btnNewRule = nullptr;
    wxButton* m_btnDelete = nullptr;
    wxTextCtrl* m_txtDescription = nullptr;
    wxChoice* m_cmbxLeftNewer = nullptr;
    wxChoice* m_cmbxRightNewer = nullptr;
    wxChoice* m_cmbxLeftOlder = nullptr;
    wxChoice* m_cmbxRightOlder = nullptr;
    wxChoice* m_cmbxLeftOrphan = nullptr;
    wxChoice* m_cmbxLeftOrphan2 = nullptr;
    wxChoice* m_cmbxRightOrphan2 = nullptr;
    wxChoice* m_cmbxRightOrphan = nullptr;
    wxChoice* m_cmbxLeftSTCD = nullptr;
    wxChoice* m_cmbxRightSTCD = nullptr;
    wxChoice* m_cmbIdenticalLeft = nullptr;
    wxChoice* m_cmbIdenticalRight = nullptr;
    wxButton* m_btnOK = nullptr;
    wxButton* m_btnCancel = nullptr;
    wxButton* m_btnApply = nullptr;
    wxButton* m_btnHelp = nullptr;

    vSyncRules m_lstRules;
    vSyncRules* m_pExternalRules = nullptr;
    int m_iChangedProfile = -1;
    int m_bNeedToSaveProfile = -1;
    int m_bSaveExternalRules = 0;
    wxString m_sInitialRules;
    int m_iActiveSelection = -1;
    int m_bTestDeleted = 0;
    bool m_bForbidToSetModified = false;
    std::function<void()> m_showHelp;

    wxDECLARE_DYNAMIC_CLASS(CVD_SyncRulesDlg);
    wxDECLARE_EVENT_TABLE();
};
