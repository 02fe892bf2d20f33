// The remote service: connection settings from the program's accounts and passwords for the bridge's workers.
#include "app/ui/RemoteService.h"

#include <wx/app.h>
#include <wx/utils.h>

#include "net/ProgramNetManager.h"
#include "net/RemoteBridge.h"
#include "net/ui/PasswordPrompt.h"

namespace vd {

namespace {

constexpr unsigned long kWaitStepMs = 5;

} // namespace

RemoteService::RemoteService()
{
    bridge_ = std::make_unique<RemoteBridge>(&ProgramAccountSettings, &ProgramAccountFor);
    bridge_->SetPasswordAsker([](const korta::PasswordEventData& request) {
        return korta::AnswerRemoteQuestion(wxTheApp->GetTopWindow(), request);
    });
    bridge_->SetWindowWait(&WaitInWindowLoop);
    InstallRemoteBridge(bridge_.get());
}

RemoteService::~RemoteService()
{
    InstallRemoteBridge(nullptr);
    bridge_.reset();
}

void WaitInWindowLoop(const std::function<bool()>& done)
{
    if (!wxTheApp)
        return;
    const wxWindowDisabler noInput;
    const wxBusyCursor busy;
    while (!done()) {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
        if (!done())
            wxMilliSleep(kWaitStepMs);
    }
}

} // namespace vd
