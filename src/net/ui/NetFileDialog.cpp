// NetFileDialog: its window, the Open and Save As modes, the account choice and its connection, the account
// events, and the rules for aborting and closing.
#include "net/ui/NetFileDialog.h"

#include <algorithm>

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/gauge.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include "foundation/text/HexCodec.h"
#include "foundation/services/Prompt.h"
#include "net/NetEvents.h"
#include "net/NetManager.h"
#include "net/NetThreadFileBased.h"
#include "net/RemoteNameFilter.h"
#include "net/RemoteValues.h"
#include "net/StringEventData.h"
#include "net/ui/AccountItems.h"
#include "net/accounts/AccountEventData.h"
#include "net/ui/NetImages.h"

using korta::NetEventData;

wxIMPLEMENT_DYNAMIC_CLASS(NetFileDialog, kortaDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(NetFileDialog, kortaDialog)
    EVT_INIT_DIALOG(NetFileDialog::OnInitDialog)
    EVT_CLOSE(NetFileDialog::OnCloseWindow)
    EVT_WINDOW_DESTROY(NetFileDialog::OnDestroy)
    EVT_SIZE(NetFileDialog::OnSize)
    EVT_BUTTON(ID_BUTTON_ACCOUNTS, NetFileDialog::OnButtonAccountsClick)
    EVT_CHOICE(ID_CHOICE_ACCOUNTS, NetFileDialog::OnChoiceAccountsSelected)
    EVT_BUTTON(ID_BUTTON_CONNECT, NetFileDialog::OnButtonConnectClick)
    EVT_BUTTON(ID_BITMAPBUTTON_HOME, NetFileDialog::OnBitmapbuttonHomeClick)
    EVT_BUTTON(ID_BITMAPBUTTON_PARENT, NetFileDialog::OnBitmapbuttonParentdirectoryClick)
    EVT_BUTTON(ID_BITMAPBUTTON_REFRESH, NetFileDialog::OnBitmapbuttonRefreshClick)
    EVT_COMBOBOX(ID_COMBOBOX_DIRECTORY, NetFileDialog::OnComboboxCurrentdirectorySelected)
    EVT_TEXT_ENTER(ID_COMBOBOX_DIRECTORY, NetFileDialog::OnComboboxCurrentdirectoryEnter)
    EVT_BUTTON(ID_BITMAPBUTTON_GO, NetFileDialog::OnBitmapbuttonGoClick)
    EVT_COMBOBOX(ID_COMBOBOX_FILTER, NetFileDialog::OnComboboxFilterSelected)
    EVT_TEXT_ENTER(ID_COMBOBOX_FILTER, NetFileDialog::OnComboboxFilterEnter)
    EVT_LIST_ITEM_SELECTED(ID_LISTCTRL_DIRECTORY, NetFileDialog::OnListctrlDirectorySelected)
    EVT_LIST_ITEM_DESELECTED(ID_LISTCTRL_DIRECTORY, NetFileDialog::OnListctrlDirectoryDeselected)
    EVT_LIST_BEGIN_LABEL_EDIT(ID_LISTCTRL_DIRECTORY, NetFileDialog::OnListctrlDirectoryPassOn)
    EVT_LIST_END_LABEL_EDIT(ID_LISTCTRL_DIRECTORY, NetFileDialog::OnListctrlDirectoryEndLabelEdit)
    EVT_LIST_DELETE_ITEM(ID_LISTCTRL_DIRECTORY, NetFileDialog::OnListctrlDirectoryPassOn)
    EVT_LIST_DELETE_ALL_ITEMS(ID_LISTCTRL_DIRECTORY, NetFileDialog::OnListctrlDirectoryPassOn)
    EVT_LIST_ITEM_ACTIVATED(ID_LISTCTRL_DIRECTORY, NetFileDialog::OnListctrlDirectoryItemActivated)
    EVT_LIST_ITEM_RIGHT_CLICK(ID_LISTCTRL_DIRECTORY, NetFileDialog::OnListctrlDirectoryRightClick)
    EVT_LIST_COL_CLICK(ID_LISTCTRL_DIRECTORY, NetFileDialog::OnListctrlDirectoryColLeftClick)
    EVT_CHECKBOX(ID_CHECKBOX_HIDE_DIRECTORIES, NetFileDialog::OnCheckboxHidedirectoriesClick)
    EVT_TEXT(ID_TEXTCTRL_FILE, NetFileDialog::OnTextctrlFileTextUpdated)
    EVT_TEXT_ENTER(ID_TEXTCTRL_FILE, NetFileDialog::OnTextctrlFileEnter)
    EVT_BUTTON(ID_BUTTON_OPEN, NetFileDialog::OnButtonOpenClick)
    EVT_CHECKBOX(ID_CHECKBOX_CLOSE, NetFileDialog::OnCheckboxCloseClick)
    EVT_BUTTON(wxID_CLOSE, NetFileDialog::OnCloseClick)
    EVT_BUTTON(ID_BUTTON_OPEN_FIRST, NetFileDialog::OnRetrieveURL1)
    EVT_BUTTON(ID_BUTTON_OPEN_SECOND, NetFileDialog::OnRetrieveURL2)
    EVT_BUTTON(ID_BUTTON_OPEN_THIRD, NetFileDialog::OnRetrieveURL3)
    EVT_MENU(ID_NET_CMD_MAKE_DIRECTORY, NetFileDialog::OnMakeRemoteDirectory)
    EVT_MENU(ID_NET_CMD_CREATE_FILE, NetFileDialog::OnCreateRemoteFile)
    EVT_MENU(ID_NET_CMD_DELETE, NetFileDialog::OnRemoteDelete)
    EVT_MENU(ID_NET_CMD_RENAME, NetFileDialog::OnRemoteRename)
    EVT_MENU(ID_NET_CMD_PERMISSIONS, NetFileDialog::OnRemotePermissions)
    EVT_COMMAND(wxID_ANY, kortaEVT_NET_PROTOCOL_EVENT, NetFileDialog::OnProtocolEvent)
    EVT_COMMAND(wxID_ANY, kortaEVT_NET_ACCOUNT_EVENT, NetFileDialog::OnAccountEvent)
wxEND_EVENT_TABLE()
// clang-format on

namespace {

constexpr int kBorder = 5;
constexpr int kListWidth = 500;
constexpr int kListHeight = 250;
constexpr int kGaugeRange = 100;

} // namespace

NetFileDialog::NetFileDialog(korta::NetManager* netManager, wxWindow* parent, wxWindowID id,
                             const wxString& caption, const wxPoint& pos, const wxSize& size, long style)
{
    Init();
    Create(netManager, parent, id, caption, pos, size, style);
}

NetFileDialog::~NetFileDialog()
{
    // The worker is let go with the dialog, so it is not kept connected for nobody.
    if (netManager_ && !currentAccountId_.empty() && !currentThreadId_.empty())
        netManager_->UnregisterThread(currentAccountId_, registrantId_, currentThreadId_);
}

void NetFileDialog::Init()
{
    noQuotes_ = entered_ = triedLink_ = created_ = nameModified_ = saveAs_ = connected_ = false;
    sortType_ = korta::SORT_NAME;
    netManager_ = nullptr;
    registrantId_ = wxString(korta::GenerateUUID());
    closeAfterTransfer_ = hideDirectories_ = returnNameOnly_ = false;
    netStyleFlags_ = netButtonStyleFlags_ = 0;
}

bool NetFileDialog::Create(korta::NetManager* netManager, wxWindow* parent, wxWindowID id, const wxString& caption,
                           const wxPoint& pos, const wxSize& size, long style)
{
    netManager_ = netManager;
    accountList_ = std::make_unique<korta::AccountList>(netManager->GetAccountList());
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    kortaDialog::Create(parent, id, caption, pos, size, style);
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    listRemoteFiles_->SetImageList(korta::SharedNetImages().GetImageList(), wxIMAGE_LIST_SMALL);
    return true;
}

void NetFileDialog::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);

    auto* accounts = new wxBoxSizer(wxHORIZONTAL);
    top->Add(accounts, 0, wxEXPAND);
    btnAccounts_ = new wxButton(this, ID_BUTTON_ACCOUNTS, _("Accounts"));
    accounts->Add(btnAccounts_, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxTOP, kBorder);
    choiceAccounts_ = new wxChoice(this, ID_CHOICE_ACCOUNTS);
    accounts->Add(choiceAccounts_, 1, wxALIGN_CENTER_VERTICAL | wxLEFT | wxTOP, kBorder);
    btnConnectDisconnect_ = new wxButton(this, ID_BUTTON_CONNECT, _("Connect"));
    accounts->Add(btnConnectDisconnect_, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxTOP | wxRIGHT, kBorder);

    auto* folder = new wxFlexGridSizer(1, 6, 0, 0);
    folder->AddGrowableCol(3);
    top->Add(folder, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, kBorder);
    btnRemoteHome_ = new wxBitmapButton(this, ID_BITMAPBUTTON_HOME, wxNullBitmap);
    btnRemoteParent_ = new wxBitmapButton(this, ID_BITMAPBUTTON_PARENT, wxNullBitmap);
    btnRemoteRefresh_ = new wxBitmapButton(this, ID_BITMAPBUTTON_REFRESH, wxNullBitmap);
    btnRemoteHome_->SetToolTip(_("Home"));
    btnRemoteParent_->SetToolTip(_("Parent folder"));
    btnRemoteRefresh_->SetToolTip(_("Refresh"));
    for (wxWindow* button : {btnRemoteHome_, btnRemoteParent_, btnRemoteRefresh_})
        folder->Add(button, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, kBorder);
    comboboxRemoteDirectory_ = new wxComboBox(this, ID_COMBOBOX_DIRECTORY, wxEmptyString, wxDefaultPosition,
                                              wxDefaultSize, 0, nullptr, wxCB_DROPDOWN | wxTE_PROCESS_ENTER |
                                                                             wxWANTS_CHARS);
    folder->Add(comboboxRemoteDirectory_, 1, wxEXPAND | wxALIGN_CENTER_VERTICAL | wxRIGHT, kBorder);
    btnRemoteGo_ = new wxBitmapButton(this, ID_BITMAPBUTTON_GO, wxNullBitmap);
    btnRemoteGo_->SetToolTip(_("Go"));
    folder->Add(btnRemoteGo_, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, kBorder);
    comboboxRemoteFilter_ = new wxComboBox(this, ID_COMBOBOX_FILTER, wxEmptyString, wxDefaultPosition,
                                           wxDefaultSize, 0, nullptr, wxCB_DROPDOWN | wxTE_PROCESS_ENTER);
    comboboxRemoteFilter_->SetToolTip(_("Filter"));
    folder->Add(comboboxRemoteFilter_, 0, wxALIGN_CENTER_VERTICAL);

    listRemoteFiles_ = new wxListCtrl(this, ID_LISTCTRL_DIRECTORY, wxDefaultPosition,
                                      wxSize(kListWidth, kListHeight),
                                      wxLC_REPORT | wxLC_EDIT_LABELS | wxBORDER_THEME);
    top->Add(listRemoteFiles_, 1, wxEXPAND | wxALL, kBorder);

    auto* hide = new wxBoxSizer(wxHORIZONTAL);
    top->Add(hide, 0, wxEXPAND | wxLEFT | wxRIGHT, kBorder);
    checkboxHideDirectories_ = new wxCheckBox(this, ID_CHECKBOX_HIDE_DIRECTORIES, _("Hide folders"));
    hide->Add(checkboxHideDirectories_, 0, wxALIGN_CENTER_VERTICAL);
    hide->AddStretchSpacer();

    auto* name = new wxBoxSizer(wxHORIZONTAL);
    top->Add(name, 0, wxEXPAND | wxALL, kBorder);
    textFile_ = new wxTextCtrl(this, ID_TEXTCTRL_FILE, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                               wxTE_PROCESS_ENTER);
    name->Add(textFile_, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, kBorder);
    btnOpen_ = new wxButton(this, ID_BUTTON_OPEN, _("Open"));
    name->Add(btnOpen_, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, kBorder);
    gaugeProgress_ = new wxGauge(this, ID_GAUGE_PROGRESS, kGaugeRange, wxDefaultPosition, wxDefaultSize,
                                 wxGA_HORIZONTAL);
    gaugeProgress_->SetValue(1);
    name->Add(gaugeProgress_, 1, wxALIGN_CENTER_VERTICAL);

    auto* alternates = new wxBoxSizer(wxHORIZONTAL);
    top->Add(alternates, 0, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT, kBorder);
    btnOpenFirst_ = new wxButton(this, ID_BUTTON_OPEN_FIRST, _("Open First"));
    btnOpenSecond_ = new wxButton(this, ID_BUTTON_OPEN_SECOND, _("Open Second"));
    btnOpenThird_ = new wxButton(this, ID_BUTTON_OPEN_THIRD, _("Open Third"));
    for (wxWindow* button : {btnOpenFirst_, btnOpenSecond_, btnOpenThird_})
        alternates->Add(button, 0, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);

    auto* close = new wxBoxSizer(wxHORIZONTAL);
    top->Add(close, 0, wxEXPAND);
    checkboxClose_ = new wxCheckBox(this, ID_CHECKBOX_CLOSE, _("Close after transfer"));
    close->Add(checkboxClose_, 1, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
    btnAbortClose_ = new wxButton(this, wxID_CLOSE, _("Close"));
    close->Add(btnAbortClose_, 0, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);

    statusBar_ = new wxStatusBar(this, ID_STATUSBAR, wxSTB_SIZEGRIP | wxBORDER_NONE);
    statusBar_->SetFieldsCount(1);
    top->Add(statusBar_, 0, wxEXPAND);
}

void NetFileDialog::SetBitmap(int id, const wxBitmap& bitmap)
{
    wxBitmapButton* button = id == ID_BITMAPBUTTON_HOME      ? btnRemoteHome_
                             : id == ID_BITMAPBUTTON_PARENT  ? btnRemoteParent_
                             : id == ID_BITMAPBUTTON_REFRESH ? btnRemoteRefresh_
                             : id == ID_BITMAPBUTTON_GO      ? btnRemoteGo_
                                                             : nullptr;
    if (button)
        button->SetBitmapLabel(bitmap);
}

void NetFileDialog::ApplyButtons(const korta::FileDialogSetup& setup)
{
    wxButton* buttons[] = {btnOpen_, btnOpenFirst_, btnOpenSecond_, btnOpenThird_};
    for (std::size_t i = 0; i < 4; ++i) {
        const korta::FileDialogButton& state = setup.buttons[i];
        if (state.shown)
            buttons[i]->SetLabel(state.label);
        buttons[i]->Show(state.shown);
        buttons[i]->Enable(state.enabled);
    }
    if (GetSizer())
        GetSizer()->Layout();
}

void NetFileDialog::SetOpenParams(const korta::NET_SHOW_FILEDLG_PARAMS& params)
{
    const korta::FileDialogSetup setup = korta::OpenDialogSetup(params);
    SetTitle(setup.title);
    saveAs_ = false;
    saveAsHeld_.Release();
    userData_ = params.userData;
    netStyleFlags_ = params.styles;
    netButtonStyleFlags_ = params.buttonStyles;
    openButtonText_ = params.buttonText;
    altButton1Text_ = params.altButton1Text;
    altButton2Text_ = params.altButton2Text;
    altButton3Text_ = params.altButton3Text;
    m_ModalAccountID.clear();
    m_ModalRemotePath.clear();
    listRemoteFiles_->SetSingleStyle(wxLC_SINGLE_SEL, setup.singleSelection);
    if (setup.closeAfterTransferForced) {
        checkboxClose_->SetValue(true);
        closeAfterTransfer_ = true;
    }
    checkboxClose_->Enable(!setup.closeAfterTransferForced);
    gaugeProgress_->Show(!setup.progressHidden);
    gaugeProgress_->Enable(!setup.progressHidden);
    returnNameOnly_ = setup.returnNameOnly;
    ApplyButtons(setup);
}

void NetFileDialog::SetSaveAsParams(const wxString& localPath, const wxString& remotePath, const wxString& name,
                                    const wxString& accountId, const korta::NET_SHOW_FILEDLG_PARAMS& params)
{
    const korta::FileDialogSetup setup = korta::SaveAsDialogSetup(params);
    SetTitle(setup.title);
    saveAsLocalPath_ = localPath;
    // Without a held copy the local copy itself is sent, as long as it is there.
    saveAsHeld_.Take(localPath, korta::NetManager::GetTempPath(false));
    saveAsRemotePath_ = remotePath;
    saveAsName_ = name;
    saveAsAccountId_ = accountId;
    saveAs_ = true;
    returnNameOnly_ = false;
    netStyleFlags_ = params.styles;
    netButtonStyleFlags_ = params.buttonStyles;
    m_ModalAccountID.clear();
    m_ModalRemotePath.clear();
    gaugeProgress_->Show();
    gaugeProgress_->Enable();
    checkboxClose_->Enable();
    userData_ = params.userData;
    listRemoteFiles_->SetSingleStyle(wxLC_SINGLE_SEL, setup.singleSelection);
    ApplyButtons(setup);
}

void NetFileDialog::OnInitDialog(wxInitDialogEvent& event)
{
    textFile_->SetFocus();
    btnOpen_->SetDefault();
    comboboxRemoteDirectory_->Clear();
    comboboxRemoteDirectory_->ChangeValue(wxEmptyString);
    comboboxRemoteFilter_->Clear();
    comboboxRemoteFilter_->ChangeValue(wxEmptyString);
    SetStatus(wxEmptyString);
    textFile_->ChangeValue(wxEmptyString);
    listRemoteFiles_->ClearAll();
    gaugeProgress_->SetValue(0);
    LoadAccountsToComboBox();
    if (choiceAccounts_->GetCount() > 0) {
        if (!currentAccountId_.empty() && GetAccountIndexFromAccountId(currentAccountId_) >= 0) {
            SetCurrentAccountId(currentAccountId_);
        } else {
            choiceAccounts_->SetSelection(0);
            HandleAccountSelection(GetAccountIdFromAccountIndex(0));
        }
    }
    MakeColumns();
    EnableControls();
    const bool ownLabel = (netButtonStyleFlags_ & korta::NET_BTN_STYLE_SHOW_BUTTON) != 0;
    if (saveAs_) {
        SetTitle(_("FTP Save As"));
        btnOpen_->SetLabel(ownLabel ? openButtonText_ : _("Save"));
        std::unique_ptr<korta::Account> account(accountList_->GetAccount(saveAsAccountId_));
        if (!saveAsAccountId_.empty() && dynamic_cast<korta::AccountFTP*>(account.get())) {
            choiceAccounts_->SetSelection(GetAccountIndexFromAccountId(saveAsAccountId_));
            HandleAccountSelection(saveAsAccountId_);
            if (!saveAsRemotePath_.empty()) {
                wxString folder, file;
                netManager_->SplitFTPPath(saveAsAccountId_, saveAsRemotePath_, folder, file);
                comboboxRemoteDirectory_->ChangeValue(folder);
            }
        }
        textFile_->ChangeValue(saveAsName_);
    } else {
        SetTitle(_("FTP Open"));
        btnOpen_->SetLabel(ownLabel ? openButtonText_ : _("Open"));
    }
    textFile_->SetFocus();
    created_ = true;
    SizeColumns();
    event.Skip();
}

void NetFileDialog::LoadAccountsToComboBox()
{
    choiceAccounts_->Clear();
    korta::AccountNameMap names;
    accountList_->GetAccountNameMap(names);
    for (const auto& [id, name] : korta::AccountList::GetSortedVector(names))
        if (!name.empty())
            choiceAccounts_->Append(name, new korta::StringEventData(id));
}

wxString NetFileDialog::GetAccountIdFromAccountIndex(int index) const
{
    return korta::AccountIdOfItem(*choiceAccounts_, index);
}

int NetFileDialog::GetAccountIndexFromAccountId(const wxString& accountId) const
{
    return korta::ItemOfAccountId(*choiceAccounts_, accountId);
}

korta::NetThreadFileBased* NetFileDialog::GetThread()
{
    if (currentAccountId_.empty() || currentThreadId_.empty() || !netManager_)
        return nullptr;
    wxString threadId = currentThreadId_;
    korta::NetThreadFileBased* thread =
        netManager_->GetRegisteredThread(currentAccountId_, registrantId_, threadId, true);
    if (threadId != currentThreadId_) {
        netManager_->UnregisterThread(currentAccountId_, registrantId_, currentThreadId_);
        currentThreadId_ = threadId;
    }
    return thread;
}

korta::NetThreadFileBased* NetFileDialog::HeldThread()
{
    return netManager_ ? netManager_->HeldThread(currentAccountId_, registrantId_, currentThreadId_) : nullptr;
}

bool NetFileDialog::HeldWorkerBusy()
{
    return netManager_ && netManager_->HeldThreadBusy(currentAccountId_, registrantId_, currentThreadId_);
}

korta::AccountFTP* NetFileDialog::GetAccount()
{
    if (currentAccountId_.empty())
        return account_.get();
    if (account_ && account_->GetAccountId() == currentAccountId_)
        return account_.get();
    std::unique_ptr<korta::Account> account(accountList_->GetAccount(currentAccountId_));
    if (auto* ftp = dynamic_cast<korta::AccountFTP*>(account.get())) {
        account.release();
        account_.reset(ftp);
    } else {
        account_.reset();
    }
    return account_.get();
}

void NetFileDialog::HandleAccountSelection(const wxString& id)
{
    const wxString accountId = id; // the caller may pass the member this changes
    if (accountId == currentAccountId_)
        return;
    if (!currentAccountId_.empty() && !currentThreadId_.empty()) {
        if (korta::NetThreadFileBased* thread = HeldThread()) {
            if (thread->HasOperationToAbort() && !AskAbort())
                return;
            AbortToClose();
            thread->AbortAll();
            pendingSave_.reset();
            thread->CloseStart(registrantId_, NewOperationId());
            connected_ = false;
            EnableControls();
        }
        netManager_->UnregisterThread(currentAccountId_, registrantId_, currentThreadId_);
    }
    currentThreadId_.clear();
    if (!netManager_->GetRegisteredThread(accountId, registrantId_, currentThreadId_, true)) {
        currentAccountId_.clear();
        currentThreadId_.clear();
        return;
    }
    listRemoteFiles_->DeleteAllItems();
    fileItemList_.clear();
    SetStatus(wxEmptyString);
    currentAccountId_ = accountId;
    LoadAccountHistory();
}

void NetFileDialog::LoadAccountHistory()
{
    korta::AccountFTP* account = GetAccount();
    if (!account)
        return;

    comboboxRemoteDirectory_->Clear();
    for (const wxString& path : account->GetRemotePathHistory())
        comboboxRemoteDirectory_->Append(path);
    if (!account->GetInitialDirectory().empty())
        comboboxRemoteDirectory_->ChangeValue(account->GetInitialDirectory());
    else if (!account->GetRemoteLastDirectory().empty())
        comboboxRemoteDirectory_->ChangeValue(account->GetRemoteLastDirectory());
    else
        comboboxRemoteDirectory_->ChangeValue(wxEmptyString);

    comboboxRemoteFilter_->Clear();
    comboboxRemoteFilter_->ChangeValue(wxEmptyString);
    for (const wxString& filter : account->GetRemoteFilterHistory())
        comboboxRemoteFilter_->Append(filter);
    const wxString lastFilter = account->GetRemoteLastFilter();
    if (!lastFilter.empty()) {
        if (account->GetFilterType() == korta::FilterTypeRemote || korta::RemoteNameFilter::Compiles(lastFilter))
            comboboxRemoteFilter_->ChangeValue(lastFilter);
    }
}

void NetFileDialog::SetCurrentAccountId(const wxString& id)
{
    const wxString accountId = id; // the caller may pass the member this changes
    if (choiceAccounts_ && choiceAccounts_->GetCount() > 0) {
        const int index = GetAccountIndexFromAccountId(accountId);
        if (index >= 0) {
            choiceAccounts_->SetSelection(index);
            if (accountId == currentAccountId_ && !currentThreadId_.empty()) {
                // Shown again for the account it holds a worker of: only its histories are read again.
                LoadAccountHistory();
            } else {
                currentAccountId_.clear();
                HandleAccountSelection(accountId);
            }
        }
    }
    currentAccountId_ = accountId;
}

void NetFileDialog::SetPathOpenContainingFolder(const wxString& accountId, const wxString& remotePath)
{
    choiceAccounts_->SetSelection(GetAccountIndexFromAccountId(accountId));
    HandleAccountSelection(accountId);
    comboboxRemoteDirectory_->ChangeValue(remotePath);
}

void NetFileDialog::OnChoiceAccountsSelected(wxCommandEvent& event)
{
    HandleAccountSelection(GetAccountIdFromAccountIndex(choiceAccounts_->GetSelection()));
    event.Skip();
}

void NetFileDialog::OnButtonConnectClick(wxCommandEvent& event)
{
    SetStatus(wxEmptyString);
    korta::NetThreadFileBased* thread = connected_ ? HeldThread() : GetThread();
    if (thread && !connected_) {
        CloseToAbort();
        const wxString folder = comboboxRemoteDirectory_->GetValue();
        if (!folder.empty())
            thread->ListStart(folder, wxEmptyString, GetCurrentFilter(), registrantId_, NewOperationId(), false, 0,
                              -1, korta::NET_USER_DATA_DEFAULT);
        else
            thread->ConnectStart(registrantId_, NewOperationId());
    } else if (thread && AskAbort()) {
        AbortToClose();
        thread->AbortAll();
        pendingSave_.reset();
        thread->CloseStart(registrantId_, NewOperationId());
    }
    event.Skip();
}

void NetFileDialog::EnableControls()
{
    const bool hasAccounts = choiceAccounts_->GetCount() > 0;
    choiceAccounts_->Enable(hasAccounts);
    btnConnectDisconnect_->Enable(hasAccounts || connected_);
    btnConnectDisconnect_->SetLabel(connected_ ? _("Disconnect") : _("Connect"));
    if (GetSizer())
        GetSizer()->Layout();
}

void NetFileDialog::OnConnectResponse(NetEventData* data)
{
    AbortToClose();
    if (data) {
        if (data->success_) {
            connected_ = true;
        } else {
            fileItemList_.clear();
            listRemoteFiles_->DeleteAllItems();
            connected_ = false;
        }
    }
    EnableControls();
}

void NetFileDialog::OnCloseResponse(NetEventData* data)
{
    AbortToClose();
    if (data) {
        connected_ = false;
        listRemoteFiles_->DeleteAllItems();
        fileItemList_.clear();
        EnableControls();
    }
}

void NetFileDialog::OnButtonAccountsClick(wxCommandEvent& event)
{
    netManager_->ShowNetAccountManager(nullptr, wxEmptyString, IsModalShown());
    event.Skip();
}

void NetFileDialog::OnCheckboxCloseClick(wxCommandEvent& event)
{
    closeAfterTransfer_ = checkboxClose_->GetValue();
    event.Skip();
}

void NetFileDialog::SetCloseAfterTransfer(bool close)
{
    closeAfterTransfer_ = close;
    if (checkboxClose_)
        checkboxClose_->SetValue(close);
}

void NetFileDialog::SetHideFolders(bool hide)
{
    hideDirectories_ = hide;
    if (checkboxHideDirectories_)
        checkboxHideDirectories_->SetValue(hide);
}

void NetFileDialog::PostSettingEvent(const wxString& key, const wxString& value)
{
    auto* data = new korta::AccountEventData(korta::kortaID_NET_ACCOUNTS_SETTING_CHANGED);
    data->SetAccountId(currentAccountId_);
    data->SetKey(key);
    data->SetValue(value);
    ownSettingEvents_.emplace_back(key, value);
    wxCommandEvent event(kortaEVT_NET_ACCOUNT_EVENT, korta::kortaID_NET_ACCOUNTS_SETTING_CHANGED);
    event.SetEventObject(this);
    event.SetClientObject(data);
    netManager_->QueueEvent(event.Clone());
    event.SetClientObject(nullptr);
}

void NetFileDialog::PostSettingEvent(const wxString& key, const wxArrayString& values)
{
    wxString text;
    korta::ToString(values, text);
    PostSettingEvent(key, text);
}

void NetFileDialog::OnAccountEvent(wxCommandEvent& event)
{
    const std::unique_ptr<wxClientData> owned(event.GetClientObject());
    event.SetClientObject(nullptr);
    const auto* data = dynamic_cast<const korta::AccountEventData*>(owned.get());
    if (event.GetEventObject() == this || !data)
        return;
    const int id = event.GetId();
    if (id == korta::kortaID_NET_ACCOUNTS_SETTING_CHANGED) {
        // The manager hands every window its copy, this one's own announcements too: those are not news.
        const auto own = std::find(ownSettingEvents_.begin(), ownSettingEvents_.end(),
                                   std::make_pair(data->GetKey(), data->GetValue()));
        if (data->GetAccountId() == currentAccountId_ && own != ownSettingEvents_.end()) {
            ownSettingEvents_.erase(own);
        } else if (data->GetAccountId() == currentAccountId_) {
            wxArrayString values;
            korta::FromString(values, data->GetValue());
            korta::AccountFTP* account = GetAccount();
            wxComboBox* box = data->GetKey() == korta::keys::kRemotePathHistory     ? comboboxRemoteDirectory_
                              : data->GetKey() == korta::keys::kRemoteFilterHistory ? comboboxRemoteFilter_
                                                                                    : nullptr;
            if (box) {
                // The text being typed or shown stays.
                const wxString text = box->GetValue();
                box->Clear();
                box->Append(values);
                box->ChangeValue(text);
                if (account && box == comboboxRemoteDirectory_)
                    account->SetRemotePathHistory(values);
                else if (account)
                    account->SetRemoteFilterHistory(values);
            }
        }
    } else if (id == korta::kortaID_NET_ACCOUNTS_CHANGED) {
        const korta::AccountList list = netManager_->GetAccountList();
        const bool gone = !currentAccountId_.empty() && !list.Find(currentAccountId_);
        if (gone)
            if (korta::NetThreadFileBased* thread = HeldThread()) {
                thread->AbortAll();
                pendingSave_.reset();
            }
        accountList_ = std::make_unique<korta::AccountList>(list);
        account_.reset();
        LoadAccountsToComboBox();
        const int index = GetAccountIndexFromAccountId(currentAccountId_);
        if (index >= 0) {
            choiceAccounts_->SetSelection(index);
        } else if (choiceAccounts_->GetCount() > 0) {
            choiceAccounts_->SetSelection(0);
            HandleAccountSelection(GetAccountIdFromAccountIndex(0));
        } else {
            choiceAccounts_->Clear();
        }
    }
    EnableControls();
}

void NetFileDialog::OnProtocolEvent(wxCommandEvent& event)
{
    std::unique_ptr<wxClientData> owned(event.GetClientObject());
    event.SetClientObject(nullptr);
    auto* data = dynamic_cast<NetEventData*>(owned.get());
    switch (event.GetId()) {
    case korta::kortaID_NET_PROTOCOL_CONNECT: OnConnectResponse(data); break;
    case korta::kortaID_NET_PROTOCOL_CLOSE: OnCloseResponse(data); break;
    case korta::kortaID_NET_PROTOCOL_FILE_DOWNLOAD:
    case korta::kortaID_NET_PROTOCOL_REMOTE_CRC: OnFileDownloadResponse(data, event.GetId()); break;
    case korta::kortaID_NET_PROTOCOL_FILE_UPLOAD: OnFileUploadResponse(data); break;
    case korta::kortaID_NET_PROTOCOL_BATCH_UPLOAD: OnSaveCheckResponse(data); break;
    case korta::kortaID_NET_PROTOCOL_FILE_DELETE:
    case korta::kortaID_NET_PROTOCOL_FILE_CREATE:
    case korta::kortaID_NET_PROTOCOL_FOLDER_CREATE:
    case korta::kortaID_NET_PROTOCOL_FOLDER_DELETE:
    case korta::kortaID_NET_PROTOCOL_RENAME: OnItemResponse(data, true); break;
    case korta::kortaID_NET_PROTOCOL_BATCH_DELETE: OnItemResponse(data, false); break;
    case korta::kortaID_NET_PROTOCOL_CHANGE_PERMISSIONS: AbortToClose(); break;
    case korta::kortaID_NET_PROTOCOL_LIST: OnListResponse(data); break;
    case korta::kortaID_NET_PROTOCOL_LINK_OPEN: OnLinkOpenResponse(data); break;
    case korta::kortaID_NET_PROTOCOL_PROGRESS:
    case korta::kortaID_NET_PROTOCOL_PROGRESS_BEGIN:
    case korta::kortaID_NET_PROTOCOL_PROGRESS_END: OnProgressResponse(event.GetId(), data); break;
    default: break; // status, folder transfers, batch download and upload: nothing to show
    }
}

bool NetFileDialog::AskAbort()
{
    korta::NetThreadFileBased* thread = HeldThread();
    if (!thread)
        return false;
    if (!thread->HasOperationToAbort())
        return true;
    return Ask(_("Do you wish to abort the current operation?"), wxEmptyString,
                        wxYES_NO | wxICON_QUESTION) == wxID_YES;
}

int NetFileDialog::Ask(const wxString& message, const wxString& caption, long style)
{
    return vd::GetPrompt().MessageBox(message.ToStdWstring(), caption.ToStdWstring(), style);
}

void NetFileDialog::OnCloseClick(wxCommandEvent& event)
{
    textFile_->SetFocus();
    korta::NetThreadFileBased* thread = HeldThread();
    if (!thread || !thread->HasOperationToAbort()) {
        OnClose();
        event.Skip();
    } else if (AskAbort()) {
        // The stopped command is no longer asked about: the next press closes, as the label says.
        thread->AbortAll();
        pendingSave_.reset();
        AbortToClose();
    }
}

void NetFileDialog::OnCloseWindow(wxCloseEvent& event)
{
    if (!HeldThread() || AskAbort())
        OnClose();
    else if (event.CanVeto())
        event.Veto();
}

void NetFileDialog::OnClose()
{
    if (korta::NetThreadFileBased* thread = HeldThread()) {
        thread->AbortAll();
        pendingSave_.reset();
        AbortToClose();
        thread->CloseStart(registrantId_, NewOperationId());
        // Shown again before the close has answered, the dialog connects anew rather than closing once more.
        connected_ = false;
        EnableControls();
    }
    // Done with the Save As: nothing is sent after the close.
    saveAsHeld_.Release();
    if (IsModalShown())
        EndModal(0);
    else
        Hide();
}

void NetFileDialog::OnDestroy(wxWindowDestroyEvent& event) { event.Skip(); }

bool NetFileDialog::IsModalShown() const { return IsModal(); }

void NetFileDialog::CloseToAbort() { btnAbortClose_->SetLabel(_("Abort")); }

void NetFileDialog::AbortToClose() { btnAbortClose_->SetLabel(_("Close")); }

void NetFileDialog::SetStatus(const wxString& text) { statusBar_->SetStatusText(text, 0); }

wxString NetFileDialog::NewOperationId() const { return wxString(korta::GenerateUUID()); }

void NetFileDialog::PostToManager(int id, NetEventData* data)
{
    wxCommandEvent event(kortaEVT_NET_PROTOCOL_EVENT, id);
    event.SetEventObject(this);
    event.SetClientObject(data);
    netManager_->QueueEvent(event.Clone());
    event.SetClientObject(nullptr);
}
