// The remote service: connection settings from the program's accounts and passwords for the bridge's workers.
#include "app/ui/RemoteService.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/utils.h>

#include "net/ProgramNetManager.h"
#include "net/RemoteBridge.h"
#include "net/ui/PasswordPrompt.h"

namespace vd {

namespace {

constexpr unsigned long kWaitStepMs = 5;

// A remote file's question comes from whatever window opened it: the modal dialog on top when one runs (a remote
// dialog that opened the file), else the main window, so that the question is never hidden behind it.
wxWindow* QuestionParent()
{
    for (auto node = wxTopLevelWindows.GetLast(); node; node = node->GetPrevious())
        if (auto* dialog = dynamic_cast<wxDialog*>(node->GetData()); dialog && dialog->IsModal())
            return dialog;
    return wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
}

} // namespace

RemoteService::RemoteService()
{
    bridge_ = std::make_unique<RemoteBridge>(&ProgramAccountSettings, &ProgramAccountFor);
    bridge_->SetPasswordAsker([](const korta::PasswordEventData& request) {
        return korta::AnswerRemoteQuestion(QuestionParent(), request);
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
