// Posted and sent messages built on queued command events.
#include "foundation/ui/WindowMessages.h"

#include <memory>

#include <wx/thread.h>
#include <wx/window.h>

#include "foundation/services/MessageIds.h"
#include "foundation/services/MessageParams.h"
#include "foundation/ui/MessageEvent.h"

namespace korta_util {

bool PostMessage(const wxWindow* pWnd, const wxEventType& ullMsgId, unsigned long long ullWParam,
                 unsigned long long ullLParam)
{
    if (!pWnd || !pWnd->GetEventHandler() || !pWnd->GetHandle())
        return false;
    auto* record = new stPostMessageParams{ullWParam, ullLParam};
    vd::QueueMessage(pWnd->GetEventHandler(), ullMsgId, -1, vd::PostedRecord::Data(record));
    return true;
}

unsigned long long SendMessage(const wxWindow* pWnd, unsigned long long ullMsgId, unsigned long long ullWParam,
                               unsigned long long ullLParam, bool bThreaded)
{
    if (!pWnd || !pWnd->GetEventHandler())
        return 0;
    wxEvtHandler* handler = pWnd->GetEventHandler();
    int type = 0;
    if (!GetEventIdFromMessageId(ullMsgId, type, nullptr))
        return 0;

    stSendMessageParams record;
    record.wParam = ullWParam;
    record.lParam = ullLParam;
    record.pEvtHandler = handler;
    record.bProcessEvent = true;

    // The main thread cannot wait for itself: its message is handled at once, whatever it asked.
    if (!bThreaded || wxThread::IsMain()) {
        wxCommandEvent event(type, -1);
        event.SetClientData(&record);
        handler->ProcessEvent(event);
        return record.bProcessed_ ? record.iRet : 0;
    }
    if (vd::SendsRefused())
        return 0;

    // The record stays in this frame; the ticket says when the handler is done with it, or that it
    // never will be (window destroyed, program shutting down).
    auto ticket = std::make_shared<vd::SendTicket>();
    vd::QueueMessage(handler, type, -1, vd::PostedRecord::Data(&record, nullptr), ticket);
    {
        vd::OutstandingSend outstanding(ticket);
        ticket->Wait();
    }
    return record.bProcessed_ ? record.iRet : 0;
}

} // namespace korta_util
