// The two-pane remote browser: a local folder (tree and list) on the left, one folder of one account's server on
// the right, download and upload between them, the account chooser and connect button on top, and the tree
// switch, the hide-folders option, progress, Abort/Close and a status line below. Modeless and kept: closing
// hides it. It reaches servers only through the account's worker, under its own registrant id. Main thread.
// Layout and states: NetBrowserDialog.cpp; accounts and connection: NetBrowserAccounts.cpp; the local pane:
// NetBrowserLocal.cpp; the remote list, navigation and filter: NetBrowserRemote.cpp; transfers and progress:
// NetBrowserTransfers.cpp.
#pragma once

#include <list>
#include <memory>
#include <optional>

#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dirctrl.h>
#include <wx/gauge.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/statusbr.h>

#include "foundation/ui/KortaDialog.h"
#include "net/FileItemText.h"
#include "net/NetManager.h"
#include "net/accounts/AccountList.h"

namespace korta {
class ControlsObjectFactory;
class NetThreadFileBased;

inline constexpr int ID_NET_BROWSER_DIALOG = 10000;
inline constexpr int ID_BUTTON_ACCOUNTS = 10057;
inline constexpr int ID_COMBOBOX_ACCOUNTS = 10077;
inline constexpr int ID_BUTTON_CONNECT_DISCONNECT = 10078;
inline constexpr int ID_BITMAPBUTTON_LOCAL_HOME = 10075;
inline constexpr int ID_BITMAPBUTTON_LOCAL_PARENT = 10079;
inline constexpr int ID_BITMAPBUTTON_LOCAL_REFRESH = 10080;
inline constexpr int ID_COMBOBOX_LOCAL_DIRECTORY = 10081;
inline constexpr int ID_BITMAPBUTTON_LOCAL_BROWSE = 10082;
inline constexpr int ID_COMBOBOX_LOCAL_FILTER = 10083;
inline constexpr int ID_TREE_LOCAL_DIRECTORY = 10084;
inline constexpr int ID_LISTCTRL_LOCAL_FILES = 10085;
inline constexpr int ID_RADIOBUTTON_ASCII = 10033;
inline constexpr int ID_RADIOBUTTON_BINARY = 10034;
inline constexpr int ID_BITMAPBUTTON_DOWNLOAD = 10088;
inline constexpr int ID_BITMAPBUTTON_UPLOAD = 10089;
inline constexpr int ID_BITMAPBUTTON_REMOTE_HOME = 10091;
inline constexpr int ID_BITMAPBUTTON_REMOTE_PARENT = 10092;
inline constexpr int ID_BITMAPBUTTON_REMOTE_REFRESH = 10093;
inline constexpr int ID_COMBOBOX_REMOTE_DIRECTORY = 10094;
inline constexpr int ID_BITMAPBUTTON_REMOTE_GO = 10095;
inline constexpr int ID_COMBOBOX_REMOTE_FILTER = 10096;
inline constexpr int ID_LISTCTRL_REMOTE_FILES = 10090;
inline constexpr int ID_BTN_COLLAPSE_TREE = 10100;
inline constexpr int ID_CHECKBOX_HIDE_DIRECTORIES = 10097;
inline constexpr int ID_CHECKBOX_SORT_LISTING = 10069;
inline constexpr int ID_GAUGE_PROGRESS = 10098;
inline constexpr int ID_BUTTON_ABORT_CLOSE = 10099;
inline constexpr int ID_STATUSBAR_BROWSER = 10102;
// The lists' context-menu commands.
inline constexpr int kortaID_NET_CMD_DOWNLOAD = 10000;
inline constexpr int kortaID_NET_CMD_UPLOAD = 10011;
inline constexpr int kortaID_NET_CMD_LOCAL_OPEN = 10012;
inline constexpr int kortaID_NET_CMD_LOCAL_MAKE_DIRECTORY = 10014;
inline constexpr int kortaID_NET_CMD_LOCAL_CREATE_FILE = 10015;
inline constexpr int kortaID_NET_CMD_LOCAL_DELETE = 10016;
inline constexpr int kortaID_NET_CMD_LOCAL_RENAME = 10017;
} // namespace korta

class NetBrowserDialog : public kortaDialog, protected korta::NetStupidLegacyHack {
public:
    NetBrowserDialog();
    // The glyph buttons (home, the arrows) come from the factory when one is given.
    NetBrowserDialog(korta::NetManager* netManager, wxWindow* parent, wxWindowID id, const wxString& caption,
                     const wxPoint& pos, const wxSize& size, long style,
                     korta::ControlsObjectFactory* factory = nullptr);
    ~NetBrowserDialog() override;
    bool Create(korta::NetManager* netManager, wxWindow* parent, wxWindowID id, const wxString& caption,
                const wxPoint& pos, const wxSize& size, long style);
    void CreateControls();

    // A button's image by its id; 10091 is both home buttons; 10100 keeps the tree switch's images (flag: the
    // one shown while the tree is hidden) without showing them.
    void SetBitmap(int id, const wxBitmap& bitmap, bool flag = false);
    void EnableControls();
    bool IsConnected() const { return connected_; }
    // The worker this window holds still runs a command, one stopped by Abort included until it has ended.
    bool HeldWorkerBusy();
    korta::RegistrantUID GetUUID() const { return registrantId_; }
    // Chooses the account once the chooser is filled; before that only remembers it.
    void SetCurrentAccountId(const wxString& accountId);
    wxString GetCurrentAccountId() const { return currentAccountId_; }
    korta::FileItemSortType GetSortType() const { return sortType_; }
    void SetSortType(korta::FileItemSortType type) { sortType_ = type; }
    // The manager goes before the window: nothing is queued from now on.
    void ForgetManager() { netManager_ = nullptr; }

    // The controls, for the host's remembered state and for tests.
    wxChoice* Accounts() const { return choiceAccounts_; }
    wxButton* ConnectButton() const { return btnConnectDisconnect_; }
    wxButton* AbortCloseButton() const { return btnAbortClose_; }
    wxComboBox* LocalFolderBox() const { return comboboxLocalDirectory_; }
    wxComboBox* RemoteFolderBox() const { return comboboxRemoteDirectory_; }
    wxComboBox* RemoteFilterBox() const { return comboboxRemoteFilter_; }
    wxListCtrl* LocalList() const { return listLocalFiles_; }
    wxListCtrl* RemoteList() const { return listRemoteFiles_; }
    wxGenericDirCtrl* LocalTree() const { return treeLocalDirectory_; }
    wxCheckBox* HideFolders() const { return checkboxHideDirectories_; }
    wxCheckBox* SortListing() const { return checkSortListing_; }
    wxGauge* Gauge() const { return gaugeProgress_; }
    wxStatusBar* Status() const { return statusBar_; }
    wxBitmapButton* CollapseTreeButton() const { return btnCollapseTree_; }
    wxString GetLocalPath() const { return localPath_; }
    wxString GetRemotePath() const { return remotePath_; }

protected:
    void Init();

    // Layout and states.
    void OnInitDialog(wxInitDialogEvent& event);
    void OnDestroy(wxWindowDestroyEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnBtnCollapseTreeClick(wxCommandEvent& event);
    void OnRadiobuttonAsciiSelected(wxCommandEvent& event) { event.Skip(); }
    void OnRadiobuttonBinarySelected(wxCommandEvent& event) { event.Skip(); }
    void SizeColumns(wxListCtrl* list);

    // Accounts, connection, abort and close.
    void LoadAccountsToComboBox();
    wxString GetAccountIdFromAccountIndex(int index) const;
    int GetAccountIndexFromAccountId(const wxString& accountId) const;
    korta::AccountFTP* GetAccount();
    korta::NetThreadFileBased* GetThread();
    // The worker this window holds, without taking another while it runs a transfer: what Abort stops.
    korta::NetThreadFileBased* HeldThread();
    void HandleAccountSelection(const wxString& accountId);
    void OnComboboxAccountsSelected(wxCommandEvent& event);
    void OnButtonAccountsClick(wxCommandEvent& event);
    void OnAccountEvent(wxCommandEvent& event);
    void OnButtonConnectDisconnectClick(wxCommandEvent& event);
    void OnConnectResponse(wxCommandEvent& event);
    void OnCloseResponse(wxCommandEvent& event);
    void OnDefaultResponse(wxCommandEvent& event);
    void CloseToAbort();
    void AbortToClose();
    bool AskAbort();
    void OnClose();
    void OnCloseWindow(wxCloseEvent& event);
    void OnButtonAbortCloseClick(wxCommandEvent& event);

    // The local pane.
    void UpdateLocalFileList();
    void PointTreeAt(const wxString& path);
    void OnBitmapbuttonLocalHomeClick(wxCommandEvent& event);
    void OnBitmapbuttonLocalParentClick(wxCommandEvent& event);
    void OnBitmapbuttonLocalRefreshClick(wxCommandEvent& event);
    void OnComboboxLocalDirectorySelected(wxCommandEvent& event) { OnComboboxLocalDirectoryEnter(event); }
    void OnComboboxLocalDirectoryEnter(wxCommandEvent& event);
    void OnItemActivatedTree(wxTreeEvent& event);
    void OnListctrlLocalFilesItemActivated(wxListEvent& event);
    void OnPassedOn(wxCommandEvent& event) { event.Skip(); }
    void OnListPassedOn(wxListEvent& event) { event.Skip(); }

    // The remote list, its navigation and its filter.
    void OnRemoteListDirectory();
    void UpdateRemoteFileList();
    void OnBitmapbuttonRemoteHomeClick(wxCommandEvent& event);
    void OnBitmapbuttonRemoteParentClick(wxCommandEvent& event);
    void OnBitmapbuttonRemoteRefreshClick(wxCommandEvent& event);
    void OnBitmapbuttonRemoteGoClick(wxCommandEvent& event);
    void OnComboboxRemoteDirectorySelected(wxCommandEvent& event) { event.Skip(); }
    void OnComboboxRemoteDirectoryEnter(wxCommandEvent& event) { OnBitmapbuttonRemoteGoClick(event); }
    void OnListctrlRemoteFilesItemActivated(wxListEvent& event);
    void OnListctrlRemoteFilesColLeftClick(wxListEvent& event);
    void OnCheckboxHideDirectoriesClick(wxCommandEvent& event);
    void OnListResponse(wxCommandEvent& event);
    void OnLinkOpenResponse(wxCommandEvent& event);
    wxString GetCurrentFilter();
    void ProcessRemoteFilter();
    void OnComboboxRemoteFilterSelected(wxCommandEvent& event);
    void OnComboboxRemoteFilterEnter(wxCommandEvent& event);
    // Queues one setting change of the current account on the manager, the dialog as its origin.
    void StoreSetting(const wxString& key, const wxString& value);

    // File operations and context menus.
    void OnListctrlLocalFilesRightClick(wxListEvent& event);
    void OnListctrlRemoteFilesRightClick(wxListEvent& event);
    void OnListctrlLocalFilesEndLabelEdit(wxListEvent& event);
    void OnListctrlRemoteFilesEndLabelEdit(wxListEvent& event);
    void OnMakeLocalDirectory(wxCommandEvent& event);
    void OnCreateLocalFile(wxCommandEvent& event);
    void OnMakeRemoteDirectory(wxCommandEvent& event);
    void OnCreateRemoteFile(wxCommandEvent& event);
    void OnLocalRename(wxCommandEvent& event);
    void OnRemoteRename(wxCommandEvent& event);
    void OnLocalDelete(wxCommandEvent& event);
    void OnRemoteDelete(wxCommandEvent& event);
    void OnIgnoredCommand(wxCommandEvent&) {}
    // A row at the top of the pane with a proposed name, in label editing; the entry is made when it ends.
    void AddNewRow(bool remote, bool folder);
    void DropRowLater(wxListCtrl* list, const korta::FileItem* item);

    // Transfers, results and progress.
    void OnRemoteUpload(wxCommandEvent& event);
    void OnRemoteDownload(wxCommandEvent& event);
    void OnBitmapbuttonDownloadClick(wxCommandEvent& event);
    void OnBitmapbuttonUploadClick(wxCommandEvent& event);
    void OnRemoteChangeResponse(wxCommandEvent& event);
    // The server's word on what an upload would write over, then the upload's own result.
    void OnBatchUploadResponse(wxCommandEvent& event);
    void OnBatchDownloadResponse(wxCommandEvent& event);
    // The copy question before a transfer writes over something; a remembered No is told on the status line.
    bool ConfirmReplacing();
    void OnButtonOnlyResponse(wxCommandEvent& event);
    void OnFileResponse(wxCommandEvent& event);
    void OnProgressResponse(wxCommandEvent& event);
    void SetStatus(const wxString& text) { statusBar_->SetStatusText(text, 0); }

    wxButton* btnAccounts_ = nullptr;
    wxChoice* choiceAccounts_ = nullptr;
    wxButton* btnConnectDisconnect_ = nullptr;
    wxBitmapButton* btnLocalHome_ = nullptr;
    wxBitmapButton* btnLocalParent_ = nullptr;
    wxBitmapButton* btnLocalRefresh_ = nullptr;
    wxComboBox* comboboxLocalDirectory_ = nullptr;
    wxBitmapButton* btnLocalBrowse_ = nullptr;
    wxComboBox* comboboxLocalFilter_ = nullptr;
    wxGenericDirCtrl* treeLocalDirectory_ = nullptr;
    wxListCtrl* listLocalFiles_ = nullptr;
    wxRadioButton* radioAscii_ = nullptr;
    wxRadioButton* radioBinary_ = nullptr;
    wxBitmapButton* btnDownload_ = nullptr;
    wxBitmapButton* btnUpload_ = nullptr;
    wxBitmapButton* btnRemoteHome_ = nullptr;
    wxBitmapButton* btnRemoteParent_ = nullptr;
    wxBitmapButton* btnRemoteRefresh_ = nullptr;
    wxComboBox* comboboxRemoteDirectory_ = nullptr;
    wxBitmapButton* btnRemoteGo_ = nullptr;
    wxComboBox* comboboxRemoteFilter_ = nullptr;
    wxListCtrl* listRemoteFiles_ = nullptr;
    wxBitmapButton* btnCollapseTree_ = nullptr;
    wxCheckBox* checkboxHideDirectories_ = nullptr;
    wxCheckBox* checkSortListing_ = nullptr;
    wxGauge* gaugeProgress_ = nullptr;
    wxButton* btnAbortClose_ = nullptr;
    wxStatusBar* statusBar_ = nullptr;

    wxString currentAccountId_;
    korta::NetManager* netManager_ = nullptr;
    korta::ControlsObjectFactory* factory_ = nullptr;
    std::unique_ptr<korta::AccountList> accountList_;
    wxString currentThreadId_;
    korta::RegistrantUID registrantId_;
    FileItemList fileItemList_;
    FileItemList localFileItemList_;
    bool connected_ = false;
    wxString remotePath_;
    // The folder shown in the bytes its listing was asked in (NetEventData::listedFolderAddress_), for the requests
    // made in it: two folders can read alike, and an empty one has no entry to tell them.
    wxString remoteFolderAddress_;
    wxString localPath_;
    std::unique_ptr<korta::AccountFTP> account_;
    wxBitmap bmpShow_;
    wxBitmap bmpHide_;
    bool created_ = false;
    korta::FileItemSortType sortType_ = korta::SORT_NAME;
    // The entries of new rows waiting for their names, until the pane is filled again.
    std::list<korta::FileItem> newLocalRows_;
    std::list<korta::FileItem> newRemoteRows_;
    // An upload waiting for the server to say what it would write over: the check's operation, the account and
    // folders it was asked for (the panes may have moved on since), the items, and whether a row shown then had
    // an item's name. Cleared with every AbortAll, so a result that comes after a stop starts nothing.
    struct PendingUpload {
        wxString operationId;
        wxString accountId;
        wxString remotePath;
        wxString remoteFolderAddress;
        wxString localPath;
        FileItemList items;
        bool shown = false;
    };
    std::optional<PendingUpload> pendingUpload_;
    // The account ids of the chooser's entries, in entry order.
    std::vector<wxString> chooserIds_;

private:
    wxDECLARE_DYNAMIC_CLASS(NetBrowserDialog);
    wxDECLARE_EVENT_TABLE();
};
