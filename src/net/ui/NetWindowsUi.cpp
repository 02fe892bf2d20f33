// The remote library's windows, made and shown for the manager.
#include "net/ui/NetWindowsUi.h"

#include <wx/artprov.h>
#include <wx/intl.h>

#include "net/NetEvents.h"
#include "net/NetManager.h"
#include "net/ui/NetAccountManager.h"
#include "net/ui/NetControlsHost.h"
#include "net/ui/NetFileDialog.h"

namespace korta {

namespace {

constexpr wxWindowID kFileDialogId = 10001;
constexpr wxWindowID kAccountManagerId = 10002;

// What the Open and Save As dialog answers: its commands' results, their progress, and the account events.
const EventIdList& FileDialogEvents()
{
    static const EventIdList ids = {
        kortaID_NET_PROTOCOL_CONNECT,        kortaID_NET_PROTOCOL_CLOSE,          kortaID_NET_PROTOCOL_FILE_DOWNLOAD,
        kortaID_NET_PROTOCOL_FILE_UPLOAD,    kortaID_NET_PROTOCOL_FILE_DELETE,    kortaID_NET_PROTOCOL_FILE_CREATE,
        kortaID_NET_PROTOCOL_FOLDER_CREATE,  kortaID_NET_PROTOCOL_FOLDER_DELETE,  kortaID_NET_PROTOCOL_CHANGE_PERMISSIONS,
        kortaID_NET_PROTOCOL_RENAME,         kortaID_NET_PROTOCOL_LIST,           kortaID_NET_PROTOCOL_LINK_OPEN,
        kortaID_NET_PROTOCOL_BATCH_DELETE,   kortaID_NET_PROTOCOL_REMOTE_CRC,     kortaID_NET_PROTOCOL_PROGRESS,
        kortaID_NET_PROTOCOL_BATCH_UPLOAD, // a Save As's check of what it would replace
        kortaID_NET_PROTOCOL_PROGRESS_BEGIN, kortaID_NET_PROTOCOL_PROGRESS_END,   kortaID_NET_ACCOUNTS_ALL,
    };
    return ids;
}

wxBitmap ButtonArt(const wxArtID& id) { return wxArtProvider::GetBitmap(id, wxART_BUTTON, wxSize(16, 16)); }

} // namespace

NetWindowsUi::NetWindowsUi(NetManager& manager) : manager_(manager), appliedAccounts_(std::make_unique<wxEvtHandler>())
{
    manager_.SetWindows(this);
    // Written at once, not only at shut-down: an applied edit survives a crash of the program.
    appliedAccounts_->Bind(wxEventTypeTag<wxCommandEvent>(kortaEVT_NET_ACCOUNT_EVENT), [this](wxCommandEvent& event) {
        manager_.ProcessEvent(event);
        manager_.RequestSaveAccounts();
    });
}

NetWindowsUi::~NetWindowsUi()
{
    manager_.SetWindows(nullptr);
    delete accountManager_;
    accountManager_ = nullptr;
    if (fileDialog_) {
        RememberFileDialog();
        manager_.UnregisterForEvents(fileDialog_->GetUUID(), fileDialog_);
        // At once, not at the next idle time: the dialog lets go of its worker, and the manager goes next.
        delete fileDialog_;
        fileDialog_ = nullptr;
    }
}

void NetWindowsUi::SetWindowMade(WindowMade windowMade)
{
    windowMade_ = std::move(windowMade);
    if (controls_)
        controls_->SetWindowMade(windowMade_);
}

void NetWindowsUi::SetControls(NetControlsHost* controls)
{
    controls_ = controls;
    if (controls_)
        controls_->SetWindowMade(windowMade_);
}

NetFileDialog* NetWindowsUi::MakeFileDialog(wxWindow* parent)
{
    if (fileDialog_)
        return fileDialog_;
    fileDialog_ = new NetFileDialog(&manager_, parent, kFileDialogId, _("File Dialog"), wxDefaultPosition,
                                    wxDefaultSize,
                                    wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    fileDialog_->SetBitmap(NetFileDialog::ID_BITMAPBUTTON_HOME, ButtonArt(wxART_GO_HOME));
    fileDialog_->SetBitmap(NetFileDialog::ID_BITMAPBUTTON_PARENT, ButtonArt(wxART_GO_DIR_UP));
    fileDialog_->SetBitmap(NetFileDialog::ID_BITMAPBUTTON_REFRESH, ButtonArt(wxART_REFRESH));
    fileDialog_->SetBitmap(NetFileDialog::ID_BITMAPBUTTON_GO, ButtonArt(wxART_GO_FORWARD));
    const RemoteDialogDefaults defaults = manager_.GetDefaultParams().dialogs;
    fileDialog_->SetCloseAfterTransfer(defaults.dialogCloseAfterTransfer);
    fileDialog_->SetSortType(static_cast<FileItemSortType>(defaults.dialogSortType));
    fileDialog_->SetHideFolders(defaults.dialogHideDirectories);
    fileDialog_->UpdateRemoteFileList();
    if (!defaults.dialogLastAccount.empty())
        fileDialog_->SetCurrentAccountId(defaults.dialogLastAccount);
    manager_.RegisterForEvents(fileDialog_->GetUUID(), fileDialog_, FileDialogEvents());
    if (windowMade_)
        windowMade_(fileDialog_);
    return fileDialog_;
}

bool NetWindowsUi::ShowNetOpenDialog(wxWindow* parent, const NET_SHOW_FILEDLG_PARAMS& params)
{
    NetFileDialog* dialog = MakeFileDialog(parent);
    dialog->SetOpenParams(params);
    if ((params.styles & NET_STYLE_MODAL) == 0) {
        dialog->Show();
        dialog->Raise();
        return true;
    }
    modalAccountId_.clear();
    modalRemotePath_.clear();
    dialog->ShowModal();
    modalAccountId_ = dialog->GetModalAccountID();
    modalRemotePath_ = dialog->GetModalRemotePath();
    return true;
}

bool NetWindowsUi::ShowNetSaveAsDialog(wxWindow* parent, const wxString& localPath, const wxString& remoteFolder,
                                       const wxString& fileName, const wxString& accountId,
                                       const NET_SHOW_FILEDLG_PARAMS& params)
{
    NetFileDialog* dialog = MakeFileDialog(parent);
    dialog->SetSaveAsParams(localPath, remoteFolder, fileName, accountId, params);
    dialog->Show();
    dialog->Raise();
    if ((params.styles & NET_STYLE_FORCE_CONNECT) != 0) {
        wxCommandEvent connect(wxEVT_BUTTON, NetFileDialog::ID_BUTTON_CONNECT);
        connect.SetEventObject(dialog->btnConnectDisconnect_);
        dialog->GetEventHandler()->AddPendingEvent(connect);
    }
    return true;
}

void NetWindowsUi::RememberFileDialog()
{
    RemoteDialogDefaults dialogs = manager_.GetDefaultParams().dialogs;
    dialogs.dialogCloseAfterTransfer = fileDialog_->GetCloseAfterTransfer();
    dialogs.dialogHideDirectories = fileDialog_->GetHideFolders();
    dialogs.dialogSortType = static_cast<int>(fileDialog_->GetSortType());
    dialogs.dialogLastAccount = fileDialog_->GetCurrentAccountId();
    manager_.RememberDialogState(dialogs);
}

// The browser opens on its remembered account: the account, path and connect wish are not used.
bool NetWindowsUi::ShowNetBrowserDialog(wxWindow* parent, const wxString&, const wxString&, bool)
{
    return controls_ && controls_->ShowNetBrowserDialog(parent ? parent : manager_.GetDefaultParams().mainWindow);
}

bool NetWindowsUi::ShowNetAccountManager(wxWindow* parent, const wxString& accountId, bool modal)
{
    if (!parent)
        parent = manager_.GetDefaultParams().mainWindow;
    if (!accountManager_) {
        if (!manager_.Accounts().HasAccountList())
            return false;
        accountManager_ = new NetAccountManager(appliedAccounts_.get(), manager_.GetAccountList(), parent,
                                                kAccountManagerId, _("Account Manager"), wxDefaultPosition,
                                                wxDefaultSize,
                                                wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX |
                                                    wxTAB_TRAVERSAL);
        if (windowMade_)
            windowMade_(accountManager_);
    }
    if (!accountId.empty())
        accountManager_->SetSelectedAccount(accountId);
    accountManager_->SetAccountList(manager_.GetAccountList());
    if (modal) {
        // The run ends with the dialog: a later call makes a new one from the list as it then is.
        NetAccountManager* dialog = accountManager_;
        accountManager_ = nullptr;
        dialog->ShowModal();
        delete dialog;
        return true;
    }
    if (accountManager_->IsShown()) {
        // Shown already: the new list and selection are taken now, not at the next initialisation.
        wxInitDialogEvent init(accountManager_->GetId());
        accountManager_->GetEventHandler()->ProcessEvent(init);
    }
    accountManager_->Show();
    accountManager_->Raise();
    return true;
}

bool NetWindowsUi::ShowNetRemoteQueueDialog(wxWindow* parent)
{
    return controls_ && controls_->ShowNetRemoteQueueDialog(parent ? parent : manager_.GetDefaultParams().mainWindow);
}

void NetWindowsUi::SetPathOpenContainingFolder(const wxString& accountId, const wxString& remotePath)
{
    if (fileDialog_)
        fileDialog_->SetPathOpenContainingFolder(accountId, remotePath);
}

} // namespace korta
