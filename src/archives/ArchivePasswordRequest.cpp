// The password question sent from an archive reader to the main thread.
#include "archives/ArchivePasswordRequest.h"

#include <memory>

#include <wx/defs.h>
#include <wx/thread.h>

#include "foundation/services/MessageParams.h"
#include "foundation/services/MessageSink.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/services/SendTicket.h"

bool vdPostedPasswordAsker::Ask(wxString& sPassword, bool /*bWrongBefore*/)
{
    if (wxIsMainThread())
        return m_onMainThread && m_onMainThread(sPassword, m_bRepack);
    stSendMessageParams request;
    request.sMessageData = sPassword;
    request.bAux1 = m_bRepack;
    auto ticket = std::make_shared<vd::SendTicket>();
    vd::PostedMessage message;
    message.type = vdxEVT_GET_PASSWORD;
    // The record is this function's: the delivery hands it to the handler and never frees it.
    message.record = vd::PostedRecord::Data(&request, [](void*) {});
    message.ticket = ticket;
    if (!vd::GetMessageSink().Post(std::move(message)))
        return false;
    ticket->Wait();
    if (!ticket->Handled() || request.iDlgRet != wxID_OK)
        return false;
    sPassword = request.sMessageData;
    return true;
}
