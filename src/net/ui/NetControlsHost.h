// The manager's window-side controls, one each per manager, made on first request and kept: the remote tree,
// the transfer queue (which every transfer's progress reaches, whoever started it) and the queue's own window
// for hosts that want it. A control its parent destroys is forgotten and unregistered.
// Main thread.
#pragma once

#include <functional>
#include <memory>

#include "net/ui/NetImages.h"
#include "net/ui/NetTreeControl.h"

class NetBrowserDialog;
class NetQueueControl;
class NetRemoteQueueDialog;

namespace korta {

class ControlsObjectFactory;
class NetManager;

class NetControlsHost {
public:
    // factory: the host's themed one (not owned), or null for the plain controls.
    NetControlsHost(NetManager& manager, ControlsObjectFactory* factory);
    ~NetControlsHost();
    NetControlsHost(const NetControlsHost&) = delete;
    NetControlsHost& operator=(const NetControlsHost&) = delete;

    NetManager& Manager() const { return manager_; }
    // The tree made by GetNetTreeControl; null before it, and after the tree went with its pane.
    NetTreeControl* TreeControl() const { return treeControl_; }
    // The one tree; later calls keep it (the parent is then not used) and take the new menu hook and flags.
    NetTreeControl* GetNetTreeControl(wxWindow* parent, unsigned flags, NET_TREE_MENU_CALLBACK menuCallback,
                                      void* menuData);
    // The one queue control; later calls return it whatever parent they name.
    NetQueueControl* GetNetQueueControl(wxWindow* parent);
    // Shows (making once) the queue's own window; true.
    bool ShowNetRemoteQueueDialog(wxWindow* parent);
    // Hides the queue window when there is one.
    void CloseProgressDialog();
    NetRemoteQueueDialog* GetQueueDialog() const { return queueDialog_; }
    // Shows (making once) the two-pane browser, which opens on its remembered account; true.
    bool ShowNetBrowserDialog(wxWindow* parent);
    NetBrowserDialog* GetBrowser() const { return browser_; }
    // Called with the browser and the queue window when each is made, before it is first shown: the host
    // colours them in its theme.
    void SetWindowMade(std::function<void(wxWindow* window)> windowMade) { windowMade_ = std::move(windowMade); }

private:
    void OnTreeDestroyed(wxWindowDestroyEvent& event);
    void OnQueueDestroyed(wxWindowDestroyEvent& event);
    void OnQueueDialogDestroyed(wxWindowDestroyEvent& event);
    void OnBrowserDestroyed(wxWindowDestroyEvent& event);
    // The browser's state into the manager's defaults, for the next browser and the host's options.
    void RememberBrowser();

    NetManager& manager_;
    std::unique_ptr<ControlsObjectFactory> plainFactory_;
    ControlsObjectFactory* factory_;
    NetTreeControl* treeControl_ = nullptr;
    NetQueueControl* queueControl_ = nullptr;
    NetRemoteQueueDialog* queueDialog_ = nullptr;
    NetBrowserDialog* browser_ = nullptr;
    std::function<void(wxWindow* window)> windowMade_;
};

} // namespace korta
