// The remote Open and Save As dialog: one account's folder at a time in a list, filtered, from which files are
// opened (downloaded, or their name and address handed back) or into which a local file is saved, with folders
// and files made, renamed and deleted in place. It never talks to a server itself: every step is a command on the
// account's worker, every answer an event the manager routes here. Main thread.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include <wx/listctrl.h>

#include "foundation/ui/KortaDialog.h"
#include "net/FileItem.h"
#include "net/FileItemText.h"
#include "net/HeldFileCopy.h"
#include "net/NetFileDialogParams.h"
#include "net/NetUserData.h"
#include "net/accounts/AccountList.h"

class wxBitmapButton;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxComboBox;
class wxGauge;
class wxStatusBar;
class wxTextCtrl;

namespace korta {
class AccountFTP;
class NetEventData;
class NetManager;
class NetThreadFileBased;
} // namespace korta

class NetFileDialog : public kortaDialog {
public:
    enum {
        ID_NET_CMD_MAKE_DIRECTORY = 10002,
        ID_NET_CMD_CREATE_FILE = 10003,
        ID_NET_CMD_DELETE = 10004,
        ID_NET_CMD_RENAME = 10005,
        ID_NET_CMD_PERMISSIONS = 10006,
        ID_BUTTON_ACCOUNTS = 10057,
        ID_CHOICE_ACCOUNTS = 10058,
        ID_BUTTON_CONNECT = 10059,
        ID_BITMAPBUTTON_HOME = 10060,
        ID_BITMAPBUTTON_PARENT = 10061,
        ID_BITMAPBUTTON_REFRESH = 10062,
        ID_COMBOBOX_DIRECTORY = 10063,
        ID_BITMAPBUTTON_GO = 10064,
        ID_COMBOBOX_FILTER = 10065,
        ID_LISTCTRL_DIRECTORY = 10066,
        ID_CHECKBOX_HIDE_DIRECTORIES = 10067,
        ID_TEXTCTRL_FILE = 10070,
        ID_BUTTON_OPEN = 10071,
        ID_GAUGE_PROGRESS = 10072,
        ID_CHECKBOX_CLOSE = 10073,
        ID_BUTTON_OPEN_FIRST = 10086,
        ID_BUTTON_OPEN_SECOND = 10087,
        ID_STATUSBAR = 10101,
        ID_BUTTON_OPEN_THIRD = 10103,
    };

    NetFileDialog() { Init(); }
    NetFileDialog(korta::NetManager* netManager, wxWindow* parent, wxWindowID id, const wxString& caption,
                  const wxPoint& pos, const wxSize& size, long style);
    ~NetFileDialog() override;

    bool Create(korta::NetManager* netManager, wxWindow* parent, wxWindowID id, const wxString& caption,
                const wxPoint& pos, const wxSize& size, long style);

    // 10060 home, 10061 parent folder, 10062 refresh, 10064 go; other ids do nothing.
    void SetBitmap(int id, const wxBitmap& bitmap);
    void SetOpenParams(const korta::NET_SHOW_FILEDLG_PARAMS& params);
    void SetSaveAsParams(const wxString& localPath, const wxString& remotePath, const wxString& name,
                         const wxString& accountId, const korta::NET_SHOW_FILEDLG_PARAMS& params);
    // Before the first showing only records the id, which the first showing selects.
    void SetCurrentAccountId(const wxString& accountId);
    void SetPathOpenContainingFolder(const wxString& accountId, const wxString& remotePath);
    // Rebuilds the rows from the last listing: sorted, folders hidden and the dialog's own filter applied.
    void UpdateRemoteFileList();

    void SetCloseAfterTransfer(bool close);
    void SetHideFolders(bool hide);
    void SetSortType(korta::FileItemSortType type) { sortType_ = type; }
    korta::FileItemSortType GetSortType() const { return sortType_; }
    bool GetHideFolders() const { return hideDirectories_; }
    bool GetCloseAfterTransfer() const { return closeAfterTransfer_; }
    wxString GetCurrentAccountId() const { return currentAccountId_; }
    wxString GetModalAccountID() const { return m_ModalAccountID; }
    wxString GetModalRemotePath() const { return m_ModalRemotePath; }
    wxString GetUUID() const { return registrantId_; }
    bool IsConnected() const { return connected_; }
    // The worker this dialog holds still runs a command, one stopped by Abort included until it has ended.
    bool HeldWorkerBusy();
    bool IsSaveAs() const { return saveAs_; }
    // The folder last listed, and its entries in the order shown.
    wxString GetRemotePath() const { return remotePath_; }
    const std::deque<korta::FileItem>& GetFileItems() const { return fileItemList_; }
    static bool ShowToolTips() { return true; }

    wxButton* btnAccounts_ = nullptr;
    wxChoice* choiceAccounts_ = nullptr;
    wxButton* btnConnectDisconnect_ = nullptr;
    wxBitmapButton* btnRemoteHome_ = nullptr;
    wxBitmapButton* btnRemoteParent_ = nullptr;
    wxBitmapButton* btnRemoteRefresh_ = nullptr;
    wxComboBox* comboboxRemoteDirectory_ = nullptr;
    wxBitmapButton* btnRemoteGo_ = nullptr;
    wxComboBox* comboboxRemoteFilter_ = nullptr;
    wxListCtrl* listRemoteFiles_ = nullptr;
    wxCheckBox* checkboxHideDirectories_ = nullptr;
    wxTextCtrl* textFile_ = nullptr;
    wxButton* btnOpen_ = nullptr;
    wxGauge* gaugeProgress_ = nullptr;
    wxButton* btnOpenFirst_ = nullptr;
    wxButton* btnOpenSecond_ = nullptr;
    wxButton* btnOpenThird_ = nullptr;
    wxCheckBox* checkboxClose_ = nullptr;
    wxButton* btnAbortClose_ = nullptr;
    wxStatusBar* statusBar_ = nullptr;

private:
    void Init();
    void CreateControls();

    // Set-up, accounts, connection, abort and close (NetFileDialog.cpp).
    korta::NetThreadFileBased* GetThread();
    // The worker this dialog holds, without taking another while it runs a transfer: what Abort stops.
    korta::NetThreadFileBased* HeldThread();
    korta::AccountFTP* GetAccount();
    wxString GetAccountIdFromAccountIndex(int index) const;
    int GetAccountIndexFromAccountId(const wxString& accountId) const;
    void LoadAccountsToComboBox();
    void HandleAccountSelection(const wxString& accountId);
    // The folder and filter boxes from the selected account's histories and last folder and filter.
    void LoadAccountHistory();
    void EnableControls();
    bool AskAbort();
    // A question through the program's prompt; the answer as a window id (wxID_YES...).
    static int Ask(const wxString& message, const wxString& caption, long style);
    void OnClose();
    void CloseToAbort();
    void AbortToClose();
    void SetStatus(const wxString& text);
    void ApplyButtons(const korta::FileDialogSetup& setup);
    bool IsModalShown() const;
    wxString NewOperationId() const;
    // Posts a result for the caller to the manager, which takes the record.
    void PostToManager(int id, korta::NetEventData* data);
    // Announces one changed setting of the selected account, remembering it so that its echo is not taken as news.
    void PostSettingEvent(const wxString& key, const wxString& value);
    void PostSettingEvent(const wxString& key, const wxArrayString& values);

    void OnInitDialog(wxInitDialogEvent& event);
    void OnCloseWindow(wxCloseEvent& event);
    void OnDestroy(wxWindowDestroyEvent& event);
    void OnButtonAccountsClick(wxCommandEvent& event);
    void OnChoiceAccountsSelected(wxCommandEvent& event);
    void OnButtonConnectClick(wxCommandEvent& event);
    void OnCheckboxCloseClick(wxCommandEvent& event);
    void OnCloseClick(wxCommandEvent& event);
    void OnConnectResponse(korta::NetEventData* data);
    void OnCloseResponse(korta::NetEventData* data);
    void OnAccountEvent(wxCommandEvent& event);
    void OnProtocolEvent(wxCommandEvent& event);

    // Listing, folders, filters and the name field (NetFileDialogListing.cpp).
    wxString GetCurrentFilter();
    void ProcessRemoteFilter();
    void OnRemoteListDirectory();
    void OnRemoteListDirectory(korta::FileItem item);
    void OnRemoteDirectoryUp();
    void MakeColumns();
    void SizeColumns();
    void ApplyButtonState(bool enabled);
    bool ReturnsFileNamesOnly() const;
    void SetNameField(const wxString& text);
    void OnBitmapbuttonHomeClick(wxCommandEvent& event);
    void OnBitmapbuttonParentdirectoryClick(wxCommandEvent& event);
    void OnBitmapbuttonRefreshClick(wxCommandEvent& event);
    void OnBitmapbuttonGoClick(wxCommandEvent& event);
    void OnComboboxCurrentdirectorySelected(wxCommandEvent& event);
    void OnComboboxCurrentdirectoryEnter(wxCommandEvent& event);
    void OnComboboxFilterSelected(wxCommandEvent& event);
    void OnComboboxFilterEnter(wxCommandEvent& event);
    void OnListctrlDirectoryColLeftClick(wxListEvent& event);
    void OnCheckboxHidedirectoriesClick(wxCommandEvent& event);
    void OnTextctrlFileTextUpdated(wxCommandEvent& event);
    void OnListctrlDirectorySelected(wxListEvent& event);
    void OnListctrlDirectoryDeselected(wxListEvent& event);
    void OnListctrlDirectoryPassOn(wxListEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnListResponse(korta::NetEventData* data);

    // Opening, saving, item operations and progress (NetFileDialogOperations.cpp).
    void OnRemoteFileOpen(unsigned char button);
    void OnRemoteFileSave();
    void OnRemoteLinkOpen(const korta::FileItem& item);
    void HandBackName(korta::FileItem item, unsigned char button);
    void OnButtonOpenClick(wxCommandEvent& event);
    void OnTextctrlFileEnter(wxCommandEvent& event);
    void OnRetrieveURL1(wxCommandEvent& event);
    void OnRetrieveURL2(wxCommandEvent& event);
    void OnRetrieveURL3(wxCommandEvent& event);
    void OnListctrlDirectoryItemActivated(wxListEvent& event);
    void OnListctrlDirectoryRightClick(wxListEvent& event);
    void OnListctrlDirectoryEndLabelEdit(wxListEvent& event);
    void OnMakeRemoteDirectory(wxCommandEvent& event);
    void OnCreateRemoteFile(wxCommandEvent& event);
    void OnRemoteRename(wxCommandEvent& event);
    void OnRemoteDelete(wxCommandEvent& event);
    void OnRemotePermissions(wxCommandEvent& event);
    void MakeNewRow(bool folder);
    void OnFileDownloadResponse(korta::NetEventData* data, int resultId);
    // The server's word on whether a Save As writes over a file; the upload follows, after the question.
    void OnSaveCheckResponse(korta::NetEventData* data);
    void OnFileUploadResponse(korta::NetEventData* data);
    void OnLinkOpenResponse(korta::NetEventData* data);
    void OnItemResponse(korta::NetEventData* data, bool touchesCloseButton);
    void OnProgressResponse(int id, korta::NetEventData* data);

    wxString currentAccountId_;
    korta::NetManager* netManager_ = nullptr;
    std::unique_ptr<korta::AccountList> accountList_;
    wxString currentThreadId_;
    wxString registrantId_;
    // Rows point into it: it changes only together with a rebuild of the rows, but for a new row put in front,
    // which leaves the others where they are.
    std::deque<korta::FileItem> fileItemList_;
    bool nameModified_ = false;
    bool connected_ = false;
    wxString remotePath_;
    // The escaped path the folder shown was listed by: its bytes, which a twin whose name reads alike lacks.
    wxString remoteFolderAddress_;
    std::unique_ptr<korta::AccountFTP> account_;
    // The pane's local copy, which its answer names, and the bytes it held when Save As was chosen, which are what
    // is sent: the session may remove the copy while the dialog waits for the user.
    wxString saveAsLocalPath_;
    korta::HeldFileCopy saveAsHeld_;
    const wxString& SaveAsSent() const { return saveAsHeld_.Path().empty() ? saveAsLocalPath_ : saveAsHeld_.Path(); }
    wxString saveAsRemotePath_;
    wxString saveAsName_;
    wxString saveAsAccountId_;
    bool saveAs_ = false;
    bool created_ = false;
    bool triedLink_ = false;
    wxString lastName_;
    korta::FileItemSortType sortType_ = korta::SORT_NAME;
    bool entered_ = false;
    std::vector<korta::FileItem> openFilesPending_;
    // A Save As waiting for the server to say whether the file is there: the check's operation, the account, the
    // full remote path and name it was asked for, and whether a row shown then had the name. Cleared with every
    // AbortAll, so a result that comes after a stop writes nothing.
    struct PendingSave {
        wxString operationId;
        wxString accountId;
        wxString path;
        wxString name;
        bool shown = false;
    };
    std::optional<PendingSave> pendingSave_;
    bool returnNameOnly_ = false;
    std::uint32_t netStyleFlags_ = 0;
    std::uint32_t netButtonStyleFlags_ = 0;
    wxString m_ModalAccountID;
    wxString m_ModalRemotePath;
    bool closeAfterTransfer_ = false;
    bool hideDirectories_ = false;
    korta::NET_USER_DATA userData_;
    wxString openButtonText_;
    wxString altButton1Text_;
    wxString altButton2Text_;
    wxString altButton3Text_;
    bool noQuotes_ = false;
    // The settings this dialog announced, each until the manager's copy of it comes back.
    std::vector<std::pair<wxString, wxString>> ownSettingEvents_;

    wxDECLARE_DYNAMIC_CLASS(NetFileDialog);
    wxDECLARE_EVENT_TABLE();
};
