// Posting and sending messages to windows in the shape of the Windows message functions.
#pragma once

#include <wx/event.h>

class wxWindow;

namespace korta_util {

// Queues an event of type ullMsgId carrying a heap stPostMessageParams (which the handler
// deletes) to the window; false, allocating nothing, when the window is null or has no event
// handler or native window. When the window is destroyed before the handler runs, the record is
// freed with it.
bool PostMessage(const wxWindow* pWnd, const wxEventType& ullMsgId, unsigned long long ullWParam,
                 unsigned long long ullLParam);

// Sends numbered message ullMsgId (60009 to 60030) to the window and returns the handler's iRet;
// 0 when nothing was sent or the handler did not mark the record processed. From a worker
// (bThreaded) it waits for the main thread; the wait also ends, with 0, when the window is
// destroyed first or the program shuts down. On the main thread the handler runs at once.
unsigned long long SendMessage(const wxWindow* pWnd, unsigned long long ullMsgId, unsigned long long ullWParam,
                               unsigned long long ullLParam, bool bThreaded);

} // namespace korta_util
