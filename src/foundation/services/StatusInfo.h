// Status-bar progress records and how any thread hands them to the main frame.
#pragma once

#include <cstdint>
#include <string>

#include <wx/clntdata.h>
#include <wx/string.h>

// One progress message for the status bar or the folder sync view. Producers fill it on their own
// stack; the posted copy rides the event as its client object and the handler deletes it.
struct _STATUSINFO_ : public wxClientData {
    std::wstring text_;     // status-bar field 1; empty writes no texts
    int nPaneNum = 0;       // pane of a sync message
    std::uint32_t div_ = 0;
    std::uint32_t pos_ = 0; // gauge position, percent
    std::uint32_t nFlags_ = 0; // bit 0: text only, no gauge
    int nSessionID = 0;
    int iCompareMode = 0;
    int bForceToHide = 0;   // write no texts and hide the gauge
    bool bHideOnReqursive = false; // a nested step: text shown, gauge left alone
    bool bCompleted = false;
    int iMarquee = 0;       // 1 pulse, 2 stop the pulse at 0, 0 show pos_
    wxString wsAdditionalMessage_; // status-bar field 0
    std::uint64_t nPostOrder = 0; // given as it is posted for the status bar; 0 when never posted
};
using STATUSINFO = _STATUSINFO_;

// Queues a copy of statusInfo for the main frame, addressed to the session now on top: a sync
// message when that session's folder synchronisation runs and the record says compare mode 7, or
// when bForceToSendSyncMessage; a status-bar message otherwise. Nothing without a session on top
// that has its details. Safe from any thread.
void vdxPostPrgrsMessage(const STATUSINFO& statusInfo, bool bForceToSendSyncMessage);
// Whether a status-bar message was posted before another one: its texts would be written over before the bar is
// drawn again. A record that was never posted is never superseded.
bool IsSupersededStatusPost(const STATUSINFO& statusInfo);
