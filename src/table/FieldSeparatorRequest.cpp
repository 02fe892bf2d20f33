// The field separator request from a loader's worker to the main thread.
#include "table/FieldSeparatorRequest.h"

#include <memory>

#include <wx/thread.h>

#include "foundation/services/MessageParams.h"
#include "foundation/services/MessageSink.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/services/SendTicket.h"

namespace vd {

wchar_t SeparatorOfAnswer(const wxString& sMessageOutData)
{
    return sMessageOutData.empty() ? L'\0' : static_cast<wchar_t>(sMessageOutData[0].GetValue());
}

wchar_t AskFieldSeparator(const wxString& sFilePath)
{
    stSendMessageParams request;
    request.sMessageData = sFilePath;
    auto ticket = std::make_shared<SendTicket>();
    PostedMessage message;
    message.type = vdxWM_GET_FIELD_SEPARATOR;
    // The record is this function's: the delivery hands it to the handler and never frees it.
    message.record = PostedRecord::Data(&request, [](void*) {});
    message.ticket = ticket;
    if (!GetMessageSink().Post(std::move(message)))
        return L'\0';
    if (wxIsMainThread()) {
        if (!ticket->WaitFor(std::chrono::milliseconds(0))) {
            ticket->Cancel();
            return L'\0';
        }
    } else {
        ticket->Wait();
    }
    return ticket->Handled() ? SeparatorOfAnswer(request.sMessageOutData) : L'\0';
}

} // namespace vd
