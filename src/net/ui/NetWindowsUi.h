// The remote library's windows as the manager asks for them: each made on its first request over the host's
// window and kept until this object goes, registered with the manager for the events it answers. Main thread.
#pragma once

#include <functional>
#include <memory>

#include "net/NetWindows.h"

class NetAccountManager;
class NetFileDialog;
class wxEvtHandler;

namespace korta {

class NetControlsHost;
class NetManager;

class NetWindowsUi : public NetWindows {
public:
    // Gives itself to the manager as its window library.
    explicit NetWindowsUi(NetManager& manager);
    // Takes itself back from the manager and destroys the windows it made.
    ~NetWindowsUi() override;
    NetWindowsUi(const NetWindowsUi&) = delete;
    NetWindowsUi& operator=(const NetWindowsUi&) = delete;

    // Called with every window made, before it is first shown: the host colours it in its theme. The controls
    // host's windows (the browser, the queue window) are told to it too.
    using WindowMade = std::function<void(wxWindow* window)>;
    void SetWindowMade(WindowMade windowMade);

    bool ShowNetOpenDialog(wxWindow* parent, const NET_SHOW_FILEDLG_PARAMS& params) override;
    bool ShowNetSaveAsDialog(wxWindow* parent, const wxString& localPath, const wxString& remoteFolder,
                             const wxString& fileName, const wxString& accountId,
                             const NET_SHOW_FILEDLG_PARAMS& params) override;
    // The browser and the queue window are the controls host's; without one nothing is shown (false).
    void SetControls(NetControlsHost* controls);
    bool ShowNetBrowserDialog(wxWindow* parent, const wxString& accountId, const wxString& initialPath,
                              bool connect) override;
    bool ShowNetAccountManager(wxWindow* parent, const wxString& accountId, bool modal) override;
    bool ShowNetRemoteQueueDialog(wxWindow* parent) override;
    void SetPathOpenContainingFolder(const wxString& accountId, const wxString& remotePath) override;
    wxString GetModalAccountID() const override { return modalAccountId_; }
    wxString GetModalRemotePath() const override { return modalRemotePath_; }

    // The Open and Save As dialog once made; null before.
    NetFileDialog* FileDialog() const { return fileDialog_; }
    // The modeless account manager while it is kept; null before and after a modal run.
    NetAccountManager* AccountManager() const { return accountManager_; }

private:
    NetFileDialog* MakeFileDialog(wxWindow* parent);
    // The file dialog's state into the manager's defaults, for the next dialog and the host's options.
    void RememberFileDialog();

    NetManager& manager_;
    WindowMade windowMade_;
    NetFileDialog* fileDialog_ = nullptr;
    NetControlsHost* controls_ = nullptr;
    NetAccountManager* accountManager_ = nullptr;
    // Takes the account manager's applied list to the manager and writes it to the store.
    std::unique_ptr<wxEvtHandler> appliedAccounts_;
    wxString modalAccountId_;
    wxString modalRemotePath_;
};

} // namespace korta
