// SelectFTPaccountDlg: the choice among several stored accounts that serve the server of a remote URL. The
// dialog lists their names and hands back the id of the one picked with OK.
#pragma once

#include <list>
#include <vector>
#include <utility>

#include "widgets/ui/VdDialog.h"

class wxButton;
class wxListCtrl;
class wxListEvent;
class wxStaticText;

class SelectFTPaccountDlg : public vdDialog {
public:
    static constexpr wxWindowID kDialogId = 10321;
    static constexpr long kStyle = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER;

    SelectFTPaccountDlg() { Init(); }
    SelectFTPaccountDlg(wxWindow* parent, const wxString& sURL, wxWindowID id = kDialogId,
                        const wxString& caption = wxEmptyString, const wxPoint& pos = wxDefaultPosition,
                        const wxSize& size = wxDefaultSize, long style = kStyle);

    bool Create(wxWindow* parent, wxWindowID id = kDialogId, const wxString& caption = wxEmptyString,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = kStyle);

    // The (account id, account name) pairs to choose among, in their order; pairs missing either are not shown.
    void SetFTPAccounts(const std::list<std::pair<wxString, wxString>>& accounts);
    // The id picked with OK; empty otherwise.
    wxString GetSelectedAccount() const { return m_sSelectedFTPAccount; }

    bool ShowToolTips() const { return true; }

    wxStaticText* m_pSttcSelectedServer = nullptr;
    wxListCtrl* m_pLstAccounts = nullptr;
    wxButton* m_pBtnOK = nullptr;
    wxButton* m_pBtnCancel = nullptr;

private:
    void Init();
    void CreateControls();
    void OnAccountsLstSelected(wxListEvent& event);
    void OnOkBtnClick(wxCommandEvent& event);
    void OnCancelBtnClick(wxCommandEvent& event);

    std::list<std::pair<wxString, wxString>> m_lstFTPAccounts;
    wxString m_sSelectedFTPAccount;
    wxString m_sURL;

    wxDECLARE_DYNAMIC_CLASS(SelectFTPaccountDlg);
    wxDECLARE_EVENT_TABLE();
};

namespace vd {

// The chooser the sessions ask when several accounts serve a typed server: the dialog, modal over parent.
bool ChooseRemoteAccount(wxWindow* parent, const wxString& serverKey,
                         const std::vector<std::pair<wxString, wxString>>& candidates, wxString& picked);

} // namespace vd
