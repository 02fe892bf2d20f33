// Making, registering and forgetting the manager's tree, queue and queue window.
#include "net/ui/NetControlsHost.h"

#include <wx/artprov.h>
#include <wx/checkbox.h>
#include <wx/dirctrl.h>

#include "net/NetManager.h"
#include "net/ui/NetBrowserDialog.h"
#include "net/ui/NetControls.h"
#include "net/ui/NetRemoteQueueDialog.h"

namespace korta {

namespace {

constexpr int kTreeId = 14000;
constexpr int kQueueDialogId = 10076;
constexpr long kTreeStyle =
    wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_MULTIPLE | wxTR_EDIT_LABELS | wxTR_HIDE_ROOT;

} // namespace

NetControlsHost::NetControlsHost(NetManager& manager, ControlsObjectFactory* factory)
    : manager_(manager), plainFactory_(factory ? nullptr : std::make_unique<ControlsObjectFactory>()),
      factory_(factory ? factory : plainFactory_.get())
{
}

NetControlsHost::~NetControlsHost()
{
    // The controls may outlive the host inside their parents: they no longer reach the manager.
    if (treeControl_) {
        treeControl_->Unbind(wxEVT_DESTROY, &NetControlsHost::OnTreeDestroyed, this);
        treeControl_->ForgetManager();
        manager_.UnregisterForEvents(treeControl_->GetUUID(), treeControl_);
    }
    if (queueControl_) {
        queueControl_->Unbind(wxEVT_DESTROY, &NetControlsHost::OnQueueDestroyed, this);
        queueControl_->ForgetManager();
        manager_.UnregisterForEvents(queueControl_);
    }
    if (queueDialog_) {
        queueDialog_->Unbind(wxEVT_DESTROY, &NetControlsHost::OnQueueDialogDestroyed, this);
        queueDialog_->Destroy();
    }
    if (browser_) {
        RememberBrowser();
        browser_->Unbind(wxEVT_DESTROY, &NetControlsHost::OnBrowserDestroyed, this);
        manager_.UnregisterForEvents(browser_->GetUUID(), browser_);
        browser_->ForgetManager();
        browser_->Destroy();
    }
}

NetTreeControl* NetControlsHost::GetNetTreeControl(wxWindow* parent, unsigned flags,
                                                   NET_TREE_MENU_CALLBACK menuCallback, void* menuData)
{
    if (!treeControl_) {
        treeControl_ = wxDynamicCast(
            factory_->CreateNetTreeControl(&manager_, parent, kTreeId, wxDefaultPosition, wxDefaultSize, kTreeStyle),
            NetTreeControl);
        if (!treeControl_)
            return nullptr;
        treeControl_->UseImages(&SharedNetImages());
        manager_.RegisterForEvents(treeControl_->GetUUID(), treeControl_, manager_.GetInternalIdList());
        treeControl_->Bind(wxEVT_DESTROY, &NetControlsHost::OnTreeDestroyed, this);
    }
    treeControl_->SetMenuCallback(menuCallback, menuData);
    treeControl_->SetFlags(flags);
    return treeControl_;
}

NetQueueControl* NetControlsHost::GetNetQueueControl(wxWindow* parent)
{
    if (queueControl_)
        return queueControl_;
    queueControl_ = wxDynamicCast(
        factory_->CreateNetQueueControl(&manager_, parent, wxID_ANY, wxDefaultPosition, wxDefaultSize),
        NetQueueControl);
    if (!queueControl_)
        return nullptr;
    // Registered for the ids alone, not under its registrant id: every transfer's progress is shown.
    manager_.RegisterForEvents(queueControl_, {kortaID_NET_PROTOCOL_PROGRESS_BEGIN, kortaID_NET_PROTOCOL_PROGRESS,
                                               kortaID_NET_PROTOCOL_PROGRESS_END});
    queueControl_->Bind(wxEVT_DESTROY, &NetControlsHost::OnQueueDestroyed, this);
    return queueControl_;
}

bool NetControlsHost::ShowNetRemoteQueueDialog(wxWindow* parent)
{
    if (!queueDialog_) {
        queueDialog_ = new NetRemoteQueueDialog(this, parent, kQueueDialogId, _("Uploads/Downloads"),
                                                wxDefaultPosition, wxSize(500, 300),
                                                wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER |
                                                    wxTAB_TRAVERSAL);
        queueDialog_->Bind(wxEVT_DESTROY, &NetControlsHost::OnQueueDialogDestroyed, this);
        if (windowMade_)
            windowMade_(queueDialog_);
    }
    queueDialog_->Show(true);
    queueDialog_->Raise();
    return true;
}

void NetControlsHost::OnTreeDestroyed(wxWindowDestroyEvent& event)
{
    event.Skip();
    if (event.GetEventObject() != treeControl_)
        return;
    manager_.UnregisterForEvents(treeControl_->GetUUID(), treeControl_);
    treeControl_ = nullptr;
}

void NetControlsHost::OnQueueDestroyed(wxWindowDestroyEvent& event)
{
    event.Skip();
    if (event.GetEventObject() != queueControl_)
        return;
    manager_.UnregisterForEvents(queueControl_);
    queueControl_ = nullptr;
}

void NetControlsHost::OnQueueDialogDestroyed(wxWindowDestroyEvent& event)
{
    event.Skip();
    if (event.GetEventObject() == queueDialog_)
        queueDialog_ = nullptr;
}

bool NetControlsHost::ShowNetBrowserDialog(wxWindow* parent)
{
    if (!browser_) {
        browser_ = new NetBrowserDialog(&manager_, parent, ID_NET_BROWSER_DIALOG, _("Browser"), wxDefaultPosition,
                                        wxSize(600, 300),
                                        wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxTAB_TRAVERSAL, factory_);
        const NET_MANAGER_PARAMS remembered = manager_.GetDefaultParams();
        browser_->SetSortType(static_cast<FileItemSortType>(remembered.dialogs.browserRemoteSortType));
        browser_->SetCurrentAccountId(remembered.dialogs.browserLastAccount);
        browser_->HideFolders()->SetValue(remembered.dialogs.browserHideDirectories);
        manager_.RegisterForEvents(browser_->GetUUID(), browser_, manager_.GetInternalIdList());
        const wxBitmap show = wxArtProvider::GetBitmap(wxART_PLUS, wxART_BUTTON, wxSize(16, 16));
        const wxBitmap hide = wxArtProvider::GetBitmap(wxART_MINUS, wxART_BUTTON, wxSize(16, 16));
        browser_->SetBitmap(ID_BTN_COLLAPSE_TREE, hide, false);
        browser_->SetBitmap(ID_BTN_COLLAPSE_TREE, show, true);
        const bool collapsed = remembered.dialogs.browserCollapseTree;
        browser_->LocalTree()->Show(!collapsed);
        browser_->CollapseTreeButton()->SetBitmap(collapsed ? show : hide);
        browser_->Layout();
        browser_->Bind(wxEVT_DESTROY, &NetControlsHost::OnBrowserDestroyed, this);
        if (windowMade_)
            windowMade_(browser_);
    }
    browser_->Show(true);
    browser_->Raise();
    return true;
}

void NetControlsHost::OnBrowserDestroyed(wxWindowDestroyEvent& event)
{
    event.Skip();
    if (event.GetEventObject() != browser_)
        return;
    manager_.UnregisterForEvents(browser_->GetUUID(), browser_);
    browser_ = nullptr;
}

void NetControlsHost::RememberBrowser()
{
    RemoteDialogDefaults dialogs = manager_.GetDefaultParams().dialogs;
    dialogs.browserCollapseTree = !browser_->LocalTree()->IsShown();
    dialogs.browserHideDirectories = browser_->HideFolders()->GetValue();
    dialogs.browserSortListing = browser_->SortListing()->GetValue();
    dialogs.browserLastAccount = browser_->GetCurrentAccountId();
    dialogs.browserRemoteSortType = static_cast<int>(browser_->GetSortType());
    manager_.RememberDialogState(dialogs);
}

void NetControlsHost::CloseProgressDialog()
{
    if (queueDialog_)
        queueDialog_->Show(false);
}

} // namespace korta
