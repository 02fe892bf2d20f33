// Command events of the remote library, turned back into the manager's messages.
#include "net/ui/NetManagerEventBinding.h"

#include <wx/event.h>
#include <wx/toplevel.h>
#include <wx/window.h>

#include "foundation/services/KortaEvents.h"
#include "net/NetManager.h"
#include "net/ui/NetTreeControl.h"
#include "net/ui/PasswordPrompt.h"

namespace korta {

void BindNetManagerEvents(NetManager& manager)
{
    NetManager* self = &manager;
    const auto bind = [self](wxEventType type) {
        self->Bind(wxEventTypeTag<wxCommandEvent>(type), [self, type](wxCommandEvent& event) {
            // A password request is its worker's; everything else came allocated for the manager to free.
            vd::PostedRecord record = type == kortaEVT_NET_PASSWORD_EVENT
                                          ? vd::PostedRecord::Data(event.GetClientData(), [](void*) {})
                                          : vd::PostedRecord::Object(event.GetClientObject());
            event.SetClientObject(nullptr);
            self->HandleMessage(type, event.GetId(), std::move(record), event.GetEventObject() == self);
        });
    };
    for (const wxEventType type : {kortaEVT_NET_PROTOCOL_EVENT, kortaEVT_NET_ACCOUNT_EVENT, kortaEVT_NET_LOGGING_EVENT,
                                   kortaEVT_NET_PASSWORD_EVENT, kortaEVT_THREAD_EVENT})
        bind(type);
    // The remote tree's "Modify Account" and "Account Manager" come as this command, with the account's id.
    self->Bind(
        wxEVT_MENU,
        [self](wxCommandEvent& event) { self->ShowNetAccountManager(nullptr, event.GetString(), false); },
        kortaID_NET_CMD_ACCOUNTS);
    // A password typed for one road to a server serves the others too, for this run. A request of one of the
    // library's windows (the remote tree, the browser) is asked over that window's own top-level window.
    manager.SetPasswordPrompt([self](wxWindow* parent, const PasswordEventData& request) {
        if (!parent)
            if (auto* window = dynamic_cast<wxWindow*>(self->RegistrantHandler(request.registrantId)))
                parent = wxGetTopLevelParent(window);
        return AnswerRemoteQuestion(parent, request);
    });
}

} // namespace korta
