// The account manager: the user adds, edits and removes remote accounts in a private working copy of the account
// list, one account shown at a time, and hands the whole edited list back as one account event on Apply and OK.
// It never touches the account store. Saved passwords are never put back into the masked fields: an empty field
// keeps the password the account has, a typed one replaces it. Main thread.
#pragma once

#include <memory>

#include "foundation/ui/KortaDialog.h"
#include "net/accounts/AccountList.h"

class wxBoxSizer;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxChoicebook;
class wxListBox;
class wxNotebook;
class wxPanel;
class wxRadioButton;
class wxSlider;
class wxStaticText;
class wxTextCtrl;

class NetAccountManager : public kortaDialog {
public:
    enum {
        ID_LISTBOX_ACCOUNTS = 10003,
        ID_BUTTON_ADD_ACCOUNT = 10005,
        ID_BUTTON_REMOVE_ACCOUNT = 10006,
        ID_CHOICE_PROTOCOL = 10016,
        ID_CHOICE_SERVER_TYPE = 10026,
        ID_CHOICE_PROXY_TYPE = 10044,
        ID_RADIO_SSH_PASSWORD_ONLY = 10045,
        ID_RADIO_PUBLIC_KEY_ONLY = 10046,
        ID_RADIO_PASSWORD_OR_PUBLIC_KEY = 10047,
        ID_BUTTON_PRIVATE_KEY_BROWSE = 10050,
        ID_BUTTON_CERTIFICATE_BROWSE = 10060,
        ID_BUTTON_PUBLIC_KEY_BROWSE = 10062,
        ID_BUTTON_LOCAL_PATH_BROWSE = 10068,
    };

    NetAccountManager() { Init(); }
    NetAccountManager(wxEvtHandler* accountEventHandler, const korta::AccountList& accountList, wxWindow* parent,
                      int id, const wxString& caption, const wxPoint& pos, const wxSize& size, long style);
    ~NetAccountManager() override;

    bool Create(wxEvtHandler* accountEventHandler, const korta::AccountList& accountList, wxWindow* parent, int id,
                const wxString& caption, const wxPoint& pos, const wxSize& size, long style);

    // Replaces the working copy; the list box is filled again when the dialog is next initialised.
    void SetAccountList(const korta::AccountList& accountList);
    void GetAccountList(korta::AccountList& accountList) const;
    // The account the next initialisation or Apply selects, used once.
    void SetSelectedAccount(const korta::AccountUID& accountId) { selectedAccountId_ = accountId; }
    // No images of its own: accepted and ignored.
    void SetBitmap(int, const wxBitmap&) {}
    static bool ShowToolTips() { return true; }
    wxBitmap GetBitmapResource(const wxString& name);
    wxIcon GetIconResource(const wxString& name);

    // The account an item of the list box stands for; empty without one.
    wxString GetAccountIdFromListIndex(int index) const;
    // The first item for the id (exact), or -1.
    int GetListIndexFromAccountId(const wxString& accountId) const;
    // Writes the shown controls into the account of the working copy, and fills them from it.
    void SaveFromDialogToAccount(const wxString& accountId);
    void LoadFromAccountToDialog(const wxString& accountId);

    wxListBox* listboxAccounts_ = nullptr;
    wxButton* btnAddAccount_ = nullptr;
    wxButton* btnRemoveAccount_ = nullptr;
    wxNotebook* bookAccountManager_ = nullptr;
    wxButton* btnApply_ = nullptr;
    // General
    wxPanel* panelGeneral_ = nullptr;
    wxTextCtrl* textAccount_ = nullptr;
    wxChoice* choiceProtocol_ = nullptr;
    wxTextCtrl* textServer_ = nullptr;
    wxTextCtrl* textPort_ = nullptr;
    wxTextCtrl* textUsername_ = nullptr;
    wxTextCtrl* textPassword_ = nullptr;
    wxCheckBox* checkSavePassword_ = nullptr;
    wxCheckBox* checkNoPassword_ = nullptr;
    wxCheckBox* checkCachePassword_ = nullptr;
    // Protocol
    wxPanel* panelProtocol_ = nullptr;
    wxChoice* choiceServerType_ = nullptr;
    wxChoicebook* bookProtocolPages_ = nullptr;
    wxPanel* panelProtocolConnection_ = nullptr;
    wxRadioButton* radioAscii_ = nullptr;
    wxRadioButton* radioBinary_ = nullptr;
    wxCheckBox* checkExtended_ = nullptr;
    wxCheckBox* checkPassive_ = nullptr;
    wxCheckBox* checkIPOverride_ = nullptr;
    wxTextCtrl* textConnections_ = nullptr;
    wxRadioButton* radioCWDSingle_ = nullptr;
    wxRadioButton* radioCWDMultiple_ = nullptr;
    wxPanel* panelProtocolParsing_ = nullptr;
    wxRadioButton* radioRemoteFilter_ = nullptr;
    wxRadioButton* radioLocalFilter_ = nullptr;
    wxTextCtrl* textLISTFilter_ = nullptr;
    wxTextCtrl* textLeadingCharacter_ = nullptr;
    wxTextCtrl* textSeparatorCharacter_ = nullptr;
    wxTextCtrl* textNameIndex_ = nullptr;
    wxTextCtrl* textSizeIndex_ = nullptr;
    wxTextCtrl* textDateIndex_ = nullptr;
    wxPanel* panelProtocolSSH_ = nullptr;
    wxRadioButton* radioSSHPasswordOnly_ = nullptr;
    wxRadioButton* radioPublicKeyOnly_ = nullptr;
    wxRadioButton* radioPasswordOrPublicKey_ = nullptr;
    wxRadioButton* radioOpenSSH_ = nullptr;
    wxRadioButton* radioPutty_ = nullptr;
    wxCheckBox* checkSSHPassphraseRequired_ = nullptr;
    wxStaticText* staticPrivateKeyPath_ = nullptr;
    wxTextCtrl* textPrivateKeyPath_ = nullptr;
    wxButton* btnPrivateKeyBrowse_ = nullptr;
    wxStaticText* staticPublicKeyPath_ = nullptr;
    wxTextCtrl* textPublicKeyPath_ = nullptr;
    wxButton* btnPublicKeyBrowse_ = nullptr;
    wxCheckBox* checkUseSSHCompression_ = nullptr;
    wxSlider* sliderSSHCompressionLevel_ = nullptr;
    wxPanel* panelProtocolSSL_ = nullptr;
    wxRadioButton* radioSSLPasswordOnly_ = nullptr;
    wxRadioButton* radioCertificateOnly_ = nullptr;
    wxRadioButton* radioPasswordOrCertificate_ = nullptr;
    wxCheckBox* checkSSLPassphraseRequired_ = nullptr;
    wxTextCtrl* textCertificatePath_ = nullptr;
    wxButton* btnCertificateBrowse_ = nullptr;
    wxPanel* panelProtocolAdvanced_ = nullptr;
    wxTextCtrl* textSessionName_ = nullptr;
    wxTextCtrl* textSendAfterLogin_ = nullptr;
    wxTextCtrl* textUserAccount_ = nullptr;
    wxTextCtrl* textInitialRemoteDirectory_ = nullptr;
    wxTextCtrl* textInitialLocalDirectory_ = nullptr;
    wxButton* btnLocalPathBrowse_ = nullptr;
    // Proxy
    wxPanel* panelProxy_ = nullptr;
    wxCheckBox* checkUseProxy_ = nullptr;
    wxTextCtrl* textProxyServer_ = nullptr;
    wxTextCtrl* textProxyPort_ = nullptr;
    wxTextCtrl* textProxyUser_ = nullptr;
    wxTextCtrl* textProxyPassword_ = nullptr;
    wxChoice* choiceProxyType_ = nullptr;

private:
    void Init();
    void CreateControls();
    wxPanel* CreateGeneralPage(wxWindow* book);
    wxPanel* CreateProtocolPage(wxWindow* book);
    wxPanel* CreateConnectionPage(wxWindow* book);
    wxPanel* CreateParsingPage(wxWindow* book);
    wxPanel* CreateSshPage(wxWindow* book);
    wxPanel* CreateSslPage(wxWindow* book);
    wxPanel* CreateAdvancedPage(wxWindow* book);
    wxPanel* CreateProxyPage(wxWindow* book);

    void OnInitDialog(wxInitDialogEvent& event);
    void OnListboxAccountsSelected(wxCommandEvent& event);
    void OnButtonAddaccountClick(wxCommandEvent& event);
    void OnButtonRemoveaccountClick(wxCommandEvent& event);
    void OnChoiceProtocolSelected(wxCommandEvent& event);
    void OnChoiceServerTypeSelected(wxCommandEvent& event);
    void OnSshAuthenticationSelected(wxCommandEvent& event);
    void OnChoiceProxyTypeSelected(wxCommandEvent& event);
    void OnButtonPrivateKeyBrowseClick(wxCommandEvent& event);
    void OnButtonPublicKeyPathClick(wxCommandEvent& event);
    void OnButtonCertificateBrowseClick(wxCommandEvent& event);
    void OnButtonLocalPathBrowseClick(wxCommandEvent& event);
    void OnOkClick(wxCommandEvent& event);
    void OnCancelClick(wxCommandEvent& event);
    void OnApplyClick(wxCommandEvent& event);
    void OnHelpClick(wxCommandEvent& event);
    void OnModifySetting(wxCommandEvent& event);

    void LoadAccountsToListBox();
    void HandleSelection(int index, bool select);
    void EnablePanels();
    void EnableControls();
    // Appends a new account named "New Account n" and gives its list index and id; false when it could not.
    bool NewAccount(int& index, wxString& accountId);
    void ApplySettings();
    void Modify(bool modified);
    // Selects the item of the opener's account (used once), else the first; nothing on an empty list.
    void SelectStartItem();
    // The masked fields show a hint, never the secret, while the account keeps one.
    void ShowSecretField(wxTextCtrl* field, const korta::AccountData& settings, const wchar_t* key);

    wxEvtHandler* accountEventHandler_ = nullptr;
    std::unique_ptr<korta::AccountList> accountList_;
    wxString lastSelectedAccountId_;
    korta::AccountUID selectedAccountId_;
    bool created_ = false;
    bool canBeModified_ = true;
    wxBoxSizer* topHorizontalSizer_ = nullptr;
    wxStaticText* addAccountMessage_ = nullptr;

    wxDECLARE_DYNAMIC_CLASS(NetAccountManager);
    wxDECLARE_EVENT_TABLE();
};
