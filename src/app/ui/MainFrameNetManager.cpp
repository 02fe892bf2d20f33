// MainFrameNetManager: making, binding and shutting down the main window's remote-file manager.
#include "app/ui/MainFrameNetManager.h"

#include "app/ProgramNetManagerParams.h"
#include "app/RemoteAccountsLocation.h"
#include "app/RemoteDialogSettings.h"
#include "app/ui/MainFrameRemote.h"
#include "app/ui/VeldaneXFrame.h"
#include "config/Config.h"
#include "net/NetEventIds.h"
#include "net/NetEvents.h"
#include "net/NetManager.h"
#include "net/ProgramNetManager.h"
#include "net/ui/NetControlsHost.h"
#include "net/ui/NetManagerEventBinding.h"
#include "net/ui/NetQueueControl.h"
#include "net/ui/NetWindowsUi.h"
#include "themes/ui/ThemedWindowTree.h"
#include "widgets/ui/ThemedControlsObjectFactory.h"

MainFrameNetManager::MainFrameNetManager(VeldaneXFrame& frame) : MainFrameComponent(frame)
{
    manager_ = std::make_unique<korta::NetManager>(
        ProgramNetManagerParams(*vdConfig::Instance(), frame.GetEventHandler(), &frame));
    korta::BindNetManagerEvents(*manager_);
    windows_ = std::make_unique<korta::NetWindowsUi>(*manager_);
    windows_->SetWindowMade([](wxWindow* window) { kortaThemes::ThemedWindowTree::Attach(window); });
    started_ = manager_->StartUp();
    for (const wxEventType type : {kortaEVT_NET_PROTOCOL_EVENT, kortaEVT_NET_ACCOUNT_EVENT, kortaEVT_NET_LOGGING_EVENT})
        frame.Bind(wxEventTypeTag<wxCommandEvent>(type), &MainFrameNetManager::OnManagerEvent, this);
    vd::SetProgramNetManager(manager_.get());
    factory_ = std::make_unique<vdxThemedControlsObjectFactory>();
    controls_ = std::make_unique<korta::NetControlsHost>(*manager_, factory_.get());
    windows_->SetControls(controls_.get());
}

MainFrameNetManager::~MainFrameNetManager()
{
    vd::SetProgramNetManager(nullptr);
    for (const wxEventType type : {kortaEVT_NET_PROTOCOL_EVENT, kortaEVT_NET_ACCOUNT_EVENT, kortaEVT_NET_LOGGING_EVENT})
        m_frame.Unbind(wxEventTypeTag<wxCommandEvent>(type), &MainFrameNetManager::OnManagerEvent, this);
    // The windows go first: they hold workers of the manager's.
    windows_.reset();
    // The tree and the queue go with their panes, after this: they are let go of the manager first.
    controls_.reset();
    manager_->ShutDown();
    // What the closed dialogs left is where the next run's start.
    StoreRemoteDialogDefaults(*vdConfig::Instance(), manager_->GetDefaultParams().dialogs);
    manager_.reset();
}

wxWindow* MainFrameNetManager::RemoteTreePage(wxWindow* book)
{
    if (vdConfig::Instance()->LockFTP())
        return nullptr;
    return controls_->GetNetTreeControl(book, 0, &MainFrameRemote::CustomizeNetItemMenu, &m_frame);
}

wxWindow* MainFrameNetManager::TransferQueuePage(wxWindow* book) { return controls_->GetNetQueueControl(book); }

bool MainFrameNetManager::ChangeAccountStore()
{
    return ::ChangeAccountStore(*vdConfig::Instance(), manager_->Accounts());
}

void MainFrameNetManager::OnManagerEvent(wxCommandEvent& event)
{
    if (event.GetEventType() == kortaEVT_NET_PROTOCOL_EVENT)
        if (const auto* data = dynamic_cast<const korta::NetEventData*>(event.GetClientObject())) {
            if (event.GetId() == korta::kortaID_NET_PROTOCOL_RETRIEVE_URL)
                m_frame.Remote().OnRetrieveURL(*data);
            else if (event.GetId() == korta::kortaID_NET_PROTOCOL_FILE_SAVE)
                m_frame.Remote().OnNetFileSaveResponse(*data);
        }
    // The manager's copies are the receiver's to free; whoever waits for one of them has bound ahead of this.
    delete event.GetClientObject();
    event.SetClientObject(nullptr);
}
