// The records that travel with posted and sent messages and with worker completion events.
#pragma once

#include <cstdint>

#include <wx/event.h>
#include <wx/string.h>
#include <wx/thread.h>

#include "foundation/display/RectVdx.h"
#include "foundation/text/StringList.h"

// The two parameters of a posted message. Heap-made by the poster; whoever handles the event
// takes it from the client data and deletes it.
struct stPostMessageParams {
    std::uint64_t wParam = 0;
    std::uint64_t lParam = 0;
};

// Parameters and results of a sent message; lives in the sender's frame. The handler sets
// bProcessed_ last and then leaves the record alone. The record owns none of its pointers.
struct stSendMessageParams {
    void* pAux1 = nullptr;
    void* pAux2 = nullptr;
    void* pAux3 = nullptr;
    void* pAux4 = nullptr;
    void* pAux5 = nullptr;
    void* pAux6 = nullptr;
    void* pAux7 = nullptr;
    void* pAux8 = nullptr;
    void* pSession = nullptr;
    wxString sMessageData;
    wxString sAux1;
    wxString sAux2;
    wxString sAux3;
    wxString sAux4;
    wxString sAux5;
    wxString sMessageOutData;
    int iDlgRet = 0;
    std::uint64_t iRet = 0;
    bool bAux1 = false;
    bool bAux2 = false;
    bool bAux3 = false;
    bool bAux4 = false;
    bool bProcessEvent = false;
    bool bProcessed_ = false;
    wxMutex* pMsgMutex = nullptr;
    wxCondition* pMsgCondition = nullptr;
    int iAux1 = 0;
    int iAux2 = 0;
    int iAux3 = 0;
    int iAux4 = 0;
    std::uint64_t wParam = 0;
    std::uint64_t lParam = 0;
    wxEvtHandler* pEvtHandler = nullptr;
    CStringListW vwsList_;
    SIZE_VDX szAux1_;
};

// General record of auxiliary values; a compare thread's completion event carries one with the
// result in iAux1 and the thread's serial number in iAux2, which the handler deletes.
struct stKORTASendMessageParams {
    wxArrayString* paAux1 = nullptr;
    const wchar_t* pwcsAux1 = nullptr;
    const wchar_t* pwcsAux2 = nullptr;
    wchar_t* pwsAux1 = nullptr;
    wchar_t* pwsAux2 = nullptr;
    wchar_t* pwsAux3 = nullptr;
    bool bAux1 = false;
    bool bAux2 = false;
    bool bAux3 = false;
    bool bAux4 = false;
    bool bAux5 = false;
    int iAux1 = 0;
    int iAux2 = 0;
    int iAux3 = 0;
    void* pvAux1 = nullptr;
    void* pvAux2 = nullptr;
    int iRet = 0;
    bool bRet = false;
    int compareMode = 0;
    wxString fileName1;
    wxString fileName2;
    wxString fileName3;
};

// The name a worker gives binary pane nFrame (1 or 2), the client data of vdxEVT_SET_FILE_NAME. Heap-made by
// the worker, which waits for the handler; the handler deletes it.
struct ST_EvtSetFileName {
    int nFrame = 0;
    wxString strFName;
};
