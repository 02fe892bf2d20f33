// The account manager's behaviour: the list of accounts, the pages shown for a protocol, adding, removing,
// applying and the modified state.
#include "net/ui/NetAccountManager.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/choicebk.h>
#include <wx/intl.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "foundation/text/HexCodec.h"
#include "net/NetEventIds.h"
#include "net/NetEvents.h"
#include "net/RemoteValues.h"
#include "net/StringEventData.h"
#include "net/ui/AccountItems.h"
#include "net/accounts/AccountEventData.h"

wxIMPLEMENT_DYNAMIC_CLASS(NetAccountManager, kortaDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(NetAccountManager, kortaDialog)
    EVT_INIT_DIALOG(NetAccountManager::OnInitDialog)
    EVT_LISTBOX(ID_LISTBOX_ACCOUNTS, NetAccountManager::OnListboxAccountsSelected)
    EVT_BUTTON(ID_BUTTON_ADD_ACCOUNT, NetAccountManager::OnButtonAddaccountClick)
    EVT_BUTTON(ID_BUTTON_REMOVE_ACCOUNT, NetAccountManager::OnButtonRemoveaccountClick)
    EVT_CHOICE(ID_CHOICE_PROTOCOL, NetAccountManager::OnChoiceProtocolSelected)
    EVT_CHOICE(ID_CHOICE_SERVER_TYPE, NetAccountManager::OnChoiceServerTypeSelected)
    EVT_RADIOBUTTON(ID_RADIO_SSH_PASSWORD_ONLY, NetAccountManager::OnSshAuthenticationSelected)
    EVT_RADIOBUTTON(ID_RADIO_PUBLIC_KEY_ONLY, NetAccountManager::OnSshAuthenticationSelected)
    EVT_RADIOBUTTON(ID_RADIO_PASSWORD_OR_PUBLIC_KEY, NetAccountManager::OnSshAuthenticationSelected)
    EVT_CHOICE(ID_CHOICE_PROXY_TYPE, NetAccountManager::OnChoiceProxyTypeSelected)
    EVT_BUTTON(ID_BUTTON_PRIVATE_KEY_BROWSE, NetAccountManager::OnButtonPrivateKeyBrowseClick)
    EVT_BUTTON(ID_BUTTON_PUBLIC_KEY_BROWSE, NetAccountManager::OnButtonPublicKeyPathClick)
    EVT_BUTTON(ID_BUTTON_CERTIFICATE_BROWSE, NetAccountManager::OnButtonCertificateBrowseClick)
    EVT_BUTTON(ID_BUTTON_LOCAL_PATH_BROWSE, NetAccountManager::OnButtonLocalPathBrowseClick)
    EVT_BUTTON(wxID_OK, NetAccountManager::OnOkClick)
    EVT_BUTTON(wxID_CANCEL, NetAccountManager::OnCancelClick)
    EVT_BUTTON(wxID_APPLY, NetAccountManager::OnApplyClick)
    EVT_BUTTON(wxID_HELP, NetAccountManager::OnHelpClick)
    EVT_CHECKBOX(wxID_ANY, NetAccountManager::OnModifySetting)
    EVT_RADIOBUTTON(wxID_ANY, NetAccountManager::OnModifySetting)
    EVT_RADIOBOX(wxID_ANY, NetAccountManager::OnModifySetting)
    EVT_CHOICE(wxID_ANY, NetAccountManager::OnModifySetting)
    EVT_SLIDER(wxID_ANY, NetAccountManager::OnModifySetting)
    EVT_TEXT(wxID_ANY, NetAccountManager::OnModifySetting)
wxEND_EVENT_TABLE()
// clang-format on

namespace {

constexpr int kMessageBorder = 5;

} // namespace

NetAccountManager::NetAccountManager(wxEvtHandler* accountEventHandler, const korta::AccountList& accountList,
                                     wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                                     const wxSize& size, long style)
{
    Init();
    Create(accountEventHandler, accountList, parent, id, caption, pos, size, style);
}

NetAccountManager::~NetAccountManager() = default;

void NetAccountManager::Init()
{
    accountEventHandler_ = nullptr;
    lastSelectedAccountId_.clear();
    selectedAccountId_.clear();
    created_ = false;
    canBeModified_ = true;
    topHorizontalSizer_ = nullptr;
    addAccountMessage_ = nullptr;
}

bool NetAccountManager::Create(wxEvtHandler* accountEventHandler, const korta::AccountList& accountList,
                               wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                               const wxSize& size, long style)
{
    accountList_ = std::make_unique<korta::AccountList>(accountList);
    accountEventHandler_ = accountEventHandler;
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    kortaDialog::Create(parent, id, caption, pos, size, style);
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void NetAccountManager::SetAccountList(const korta::AccountList& accountList) { *accountList_ = accountList; }

void NetAccountManager::GetAccountList(korta::AccountList& accountList) const { accountList = *accountList_; }

wxBitmap NetAccountManager::GetBitmapResource(const wxString&) { return wxNullBitmap; }

wxIcon NetAccountManager::GetIconResource(const wxString&) { return wxNullIcon; }

wxString NetAccountManager::GetAccountIdFromListIndex(int index) const
{
    return korta::AccountIdOfItem(*listboxAccounts_, index);
}

int NetAccountManager::GetListIndexFromAccountId(const wxString& accountId) const
{
    return korta::ItemOfAccountId(*listboxAccounts_, accountId);
}

void NetAccountManager::OnInitDialog(wxInitDialogEvent& event)
{
    // The working copy may have been replaced since the controls were filled: they are not saved into it.
    lastSelectedAccountId_.clear();
    LoadAccountsToListBox();
    int index = 0;
    if (!selectedAccountId_.empty()) {
        index = GetListIndexFromAccountId(selectedAccountId_);
        selectedAccountId_.clear();
    }
    if (listboxAccounts_->IsEmpty() || index == -1) {
        listboxAccounts_->SetSelection(wxNOT_FOUND);
    } else {
        listboxAccounts_->SetSelection(index);
        HandleSelection(index, true);
    }
    EnablePanels();
    created_ = true;
    event.Skip();
}

void NetAccountManager::LoadAccountsToListBox()
{
    listboxAccounts_->Clear();
    korta::AccountNameMap names;
    accountList_->GetAccountNameMap(names);
    for (const auto& [id, name] : names)
        if (!name.empty())
            listboxAccounts_->Append(name, new korta::StringEventData(id));
}

void NetAccountManager::HandleSelection(int index, bool select)
{
    if (!lastSelectedAccountId_.empty())
        SaveFromDialogToAccount(lastSelectedAccountId_);
    if (select) {
        lastSelectedAccountId_ = GetAccountIdFromListIndex(index);
        if (!lastSelectedAccountId_.empty())
            LoadFromAccountToDialog(lastSelectedAccountId_);
    } else {
        lastSelectedAccountId_.clear();
    }
    EnablePanels();
}

void NetAccountManager::EnablePanels()
{
    if (!accountList_->Empty()) {
        addAccountMessage_->Hide();
        addAccountMessage_->Disable();
        bookAccountManager_->Show();
        if (topHorizontalSizer_->GetItem(addAccountMessage_))
            topHorizontalSizer_->Detach(addAccountMessage_);
    } else {
        bookAccountManager_->Hide();
        addAccountMessage_->Show();
        addAccountMessage_->Enable();
        if (!topHorizontalSizer_->GetItem(addAccountMessage_))
            topHorizontalSizer_->Add(addAccountMessage_, 3, wxEXPAND | wxALL, kMessageBorder);
    }
    Layout();

    korta::ProtocolType protocol = korta::ProtocolTypeFTP;
    korta::FromString(protocol, choiceProtocol_->GetStringSelection());
    wxWindow* shown = bookProtocolPages_->GetCurrentPage();
    while (bookProtocolPages_->GetPageCount() > 0)
        bookProtocolPages_->RemovePage(0);
    const bool sftp = protocol == korta::ProtocolTypeSFTP;
    const bool ftps = protocol == korta::ProtocolTypeFTPSControl || protocol == korta::ProtocolTypeFTPSControlData ||
                      protocol == korta::ProtocolTypeFTPSImplicit;
    for (wxWindow* ftpOnly : std::initializer_list<wxWindow*>{radioCWDSingle_, radioCWDMultiple_, radioRemoteFilter_,
                                                               radioLocalFilter_, textLISTFilter_})
        ftpOnly->Enable(!sftp);
    bookProtocolPages_->AddPage(panelProtocolConnection_, _("Connection"));
    bookProtocolPages_->AddPage(panelProtocolParsing_, _("Parsing and Filtering"));
    if (ftps)
        bookProtocolPages_->AddPage(panelProtocolSSL_, _("SSL"));
    if (sftp)
        bookProtocolPages_->AddPage(panelProtocolSSH_, _("SSH"));
    bookProtocolPages_->AddPage(panelProtocolAdvanced_, _("Advanced"));
    // The book shows only its selected page; a page taken out would otherwise stay drawn over it.
    for (wxWindow* page : {panelProtocolConnection_, panelProtocolParsing_, panelProtocolSSH_, panelProtocolSSL_,
                           panelProtocolAdvanced_})
        page->Hide();
    const int again = bookProtocolPages_->FindPage(shown);
    bookProtocolPages_->ChangeSelection(again == wxNOT_FOUND ? 0 : again);
    bookProtocolPages_->GetCurrentPage()->Show();
    Update();
    Refresh();
}

void NetAccountManager::EnableControls()
{
    radioOpenSSH_->Disable();
    radioPutty_->Disable();
    const bool keys = radioPublicKeyOnly_->GetValue() || radioPasswordOrPublicKey_->GetValue();
    for (wxWindow* keyControl : std::initializer_list<wxWindow*>{
             checkSSHPassphraseRequired_, staticPrivateKeyPath_, textPrivateKeyPath_, btnPrivateKeyBrowse_,
             staticPublicKeyPath_, textPublicKeyPath_, btnPublicKeyBrowse_})
        keyControl->Enable(keys);
}

void NetAccountManager::OnListboxAccountsSelected(wxCommandEvent& event)
{
    HandleSelection(event.GetSelection(), event.IsSelection());
    event.Skip();
}

void NetAccountManager::OnChoiceProtocolSelected(wxCommandEvent& event)
{
    korta::ProtocolType protocol = korta::ProtocolTypeFTP;
    korta::FromString(protocol, choiceProtocol_->GetStringSelection());
    textPort_->SetValue(korta::GetProtocolPort(protocol));
    EnablePanels();
    event.Skip();
}

void NetAccountManager::OnChoiceServerTypeSelected(wxCommandEvent& event)
{
    korta::ServerType type = korta::ServerTypeAuto;
    korta::FromString(type, choiceServerType_->GetStringSelection());
    // These servers take no LIST options and move text files line by line.
    if (type == korta::ServerTypeOpenVMS || type == korta::ServerTypeStratusVOS ||
        type == korta::ServerTypeTandemGuardian) {
        textLISTFilter_->SetValue(wxString());
        radioAscii_->SetValue(true);
    }
    event.Skip();
}

void NetAccountManager::OnSshAuthenticationSelected(wxCommandEvent& event)
{
    EnableControls();
    event.Skip();
}

void NetAccountManager::OnChoiceProxyTypeSelected(wxCommandEvent& event)
{
    EnableControls();
    event.Skip();
}

bool NetAccountManager::NewAccount(int& index, wxString& accountId)
{
    korta::AccountData settings;
    const wxString id(korta::GenerateUUID());
    wxString name;
    for (unsigned n = 1;; ++n) {
        name = wxString(_("New Account ")) << n;
        bool taken = false;
        for (unsigned i = 0; i < listboxAccounts_->GetCount() && !taken; ++i)
            taken = listboxAccounts_->GetString(i).IsSameAs(name, false);
        if (!taken)
            break;
    }
    settings[korta::keys::kAccountId] = id;
    settings[korta::keys::kAccountName] = name;
    settings[korta::keys::kListFilter] = "-al";
    settings[korta::keys::kAccountNew] = "true";
    settings[korta::keys::kDisplayType] = "1";
    index = listboxAccounts_->Append(name);
    if (index == wxNOT_FOUND)
        return false;
    listboxAccounts_->SetClientObject(index, new korta::StringEventData(id));
    accountList_->Insert(settings);
    accountId = id;
    return true;
}

void NetAccountManager::OnButtonAddaccountClick(wxCommandEvent& event)
{
    int index = wxNOT_FOUND;
    wxString id;
    if (NewAccount(index, id)) {
        listboxAccounts_->SetSelection(index);
        HandleSelection(index, true);
        EnablePanels();
        Modify(true);
        textAccount_->SetFocus();
        textAccount_->SelectAll();
    }
    event.Skip();
}

void NetAccountManager::OnButtonRemoveaccountClick(wxCommandEvent& event)
{
    const int selected = listboxAccounts_->GetSelection();
    if (selected != wxNOT_FOUND) {
        const wxString id = GetAccountIdFromListIndex(selected);
        listboxAccounts_->Delete(selected);
        lastSelectedAccountId_.clear();
        accountList_->Remove(id);
        if (!listboxAccounts_->IsEmpty()) {
            const int next = selected > 0 ? selected - 1 : 0;
            listboxAccounts_->SetSelection(next);
            HandleSelection(next, true);
        } else {
            // The working copy is empty now: loading shows an empty account's values.
            LoadFromAccountToDialog(id);
        }
        EnablePanels();
        Modify(true);
    }
    event.Skip();
}

void NetAccountManager::ApplySettings()
{
    if (!lastSelectedAccountId_.empty())
        SaveFromDialogToAccount(lastSelectedAccountId_);
    auto* data = new korta::AccountEventData(korta::kortaID_NET_ACCOUNTS_CHANGED);
    data->SetAccountList(*accountList_);
    wxCommandEvent event(kortaEVT_NET_ACCOUNT_EVENT, korta::kortaID_NET_ACCOUNTS_CHANGED);
    event.SetEventObject(this);
    event.SetClientObject(data);
    if (accountEventHandler_)
        accountEventHandler_->ProcessEvent(event);
    else
        delete data;
    LoadAccountsToListBox();
    Modify(false);
}

void NetAccountManager::SelectStartItem()
{
    int index = 0;
    if (!selectedAccountId_.empty()) {
        index = GetListIndexFromAccountId(selectedAccountId_);
        selectedAccountId_.clear();
    }
    if (listboxAccounts_->IsEmpty() || index == -1)
        return;
    listboxAccounts_->SetSelection(index);
    HandleSelection(index, true);
}

void NetAccountManager::OnApplyClick(wxCommandEvent& event)
{
    ApplySettings();
    SelectStartItem();
    event.Skip();
}

void NetAccountManager::OnOkClick(wxCommandEvent& event)
{
    if (btnApply_->IsEnabled())
        ApplySettings();
    // The dialog's standard handling closes it.
    event.Skip();
}

void NetAccountManager::OnCancelClick(wxCommandEvent& event)
{
    lastSelectedAccountId_.clear();
    accountList_->Clear();
    Modify(false);
    event.Skip();
}

void NetAccountManager::OnHelpClick(wxCommandEvent& event)
{
    if (wxWindow* parent = GetParent()) {
        wxCommandEvent help(wxEVT_MENU, wxID_HELP_CONTENTS);
        parent->GetEventHandler()->ProcessEvent(help);
    }
    event.Skip();
}

void NetAccountManager::Modify(bool modified)
{
    if (!btnApply_)
        return;
    if (!modified)
        btnApply_->Disable();
    else if (created_ && canBeModified_)
        btnApply_->Enable();
}

void NetAccountManager::OnModifySetting(wxCommandEvent& event)
{
    Modify(true);
    event.Skip();
}
