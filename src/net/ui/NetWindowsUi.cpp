// The remote library's windows, made and shown for the manager.
#include "net/ui/NetWindowsUi.h"

#include <wx/artprov.h>
#include <wx/intl.h>

#include "net/NetEvents.h"
#include "net/NetManager.h"
#include "net/ui/NetFileDialog.h"

namespace korta {

namespace {

constexpr wxWindowID kFileDialogId = 10001;

// What the Open and Save As dialog answers: its commands' results, their progress, and the account events.
const EventIdList& FileDialogEvents()
{
    static const EventIdList ids = {
        kortaID_NET_PROTOCOL_CONNECT,        kortaID_NET_PROTOCOL_CLOSE,          kortaID_NET_PROTOCOL_FILE_DOWNLOAD,
        kortaID_NET_PROTOCOL_FILE_UPLOAD,    kortaID_NET_PROTOCOL_FILE_DELETE,    kortaID_NET_PROTOCOL_FILE_CREATE,
        kortaID_NET_PROTOCOL_FOLDER_CREATE,  kortaID_NET_PROTOCOL_FOLDER_DELETE,  kortaID_NET_PROTOCOL_CHANGE_PERMISSIONS,
        kortaID_NET_PROTOCOL_RENAME,         kortaID_NET_PROTOCOL_LIST,           kortaID_NET_PROTOCOL_LINK_OPEN,
        kortaID_NET_PROTOCOL_BATCH_DELETE,   kortaID_NET_PROTOCOL_REMOTE_CRC,     kortaID_NET_PROTOCOL_PROGRESS,
        kortaID_NET_PROTOCOL_PROGRESS_BEGIN, kortaID_NET_PROTOCOL_PROGRESS_END,   kortaID_NET_ACCOUNTS_ALL,
    };
    return ids;
}

wxBitmap ButtonArt(const wxArtID& id) { return wxArtProvider::GetBitmap(id, wxART_BUTTON, wxSize(16, 16)); }

} // namespace

NetWindowsUi::NetWindowsUi(NetManager& manager) : manager_(manager) { manager_.SetWindows(this); }

NetWindowsUi::~NetWindowsUi()
{
    manager_.SetWindows(nullptr);
    if (fileDialog_) {
        manager_.UnregisterForEvents(fileDialog_->GetUUID(), fileDialog_);
        // At once, not at the next idle time: the dialog lets go of its worker, and the manager goes next.
        delete fileDialog_;
        fileDialog_ = nullptr;
    }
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

bool NetWindowsUi::ShowNetBrowserDialog(wxWindow*, const wxString&, const wxString&, bool) { return false; }

bool NetWindowsUi::ShowNetAccountManager(wxWindow*, const wxString&, bool) { return false; }

bool NetWindowsUi::ShowNetRemoteQueueDialog(wxWindow*) { return false; }

void NetWindowsUi::SetPathOpenContainingFolder(const wxString& accountId, const wxString& remotePath)
{
    if (fileDialog_)
        fileDialog_->SetPathOpenContainingFolder(accountId, remotePath);
}

} // namespace korta
