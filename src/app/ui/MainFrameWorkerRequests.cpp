// MainFrameWorkerRequests: requests that worker threads hand to the main thread, and message boxes shown for them
// there.
#include "app/ui/MainFrameWorkerRequests.h"

#include <wx/app.h>
#include <wx/thread.h>

#include "app/ui/VeldaneXApp.h"
#include "app/ui/VeldaneXFrame.h"
#include "archives/ui/Passwordrequired.h"
#include "foundation/services/MessageIds.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/ui/MessageBox.h"
#include "foundation/ui/MessageEvent.h"
#include "model/PdfText.h"
#include "table/ui/SetFieldSeparatorDlg.h"
#include "text/ui/InconsistentLineEndingsDlg.h"

namespace {

// The record stays the sender's: the delivery hands it out and never frees it.
vd::PostedRecord Borrowed(stSendMessageParams* record)
{
    return vd::PostedRecord::Data(record, [](void*) {});
}

// Queues the record to the handler as an event of the type and waits until the handler has run, the
// handler was destroyed first, or the program shuts down. False when it could not be queued.
bool DeliverAndWait(wxEvtHandler* target, wxEventType type, stSendMessageParams* record)
{
    if (!target)
        return false;
    auto ticket = std::make_shared<vd::SendTicket>();
    vd::OutstandingSend registered(ticket);
    vd::QueueMessage(target, type, -1, Borrowed(record), ticket);
    ticket->Wait();
    return true;
}

constexpr int kRarExtract = 2;
constexpr int kDoNotShowAgainCheck = 10230;

} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(MainFrameWorkerRequests, wxEvtHandler)
    EVT_COMMAND(wxID_ANY, vdxWM_GET_FIELD_SEPARATOR, MainFrameWorkerRequests::OnGetFieldSeparator)
    EVT_COMMAND(wxID_ANY, vdxEVT_GET_PASSWORD, MainFrameWorkerRequests::OnGetPassword)
    EVT_COMMAND(wxID_ANY, vdxWM_SHOW_INCONSISTENT_DIALOG, MainFrameWorkerRequests::OnShowInconsistentDialog)
    EVT_COMMAND(wxID_ANY, vdxEVT_MESSAGE_BOX_THREAD, MainFrameWorkerRequests::OnMessageBoxThread)
    EVT_COMMAND(wxID_ANY, vdxWM_CONVERT_PDF, MainFrameWorkerRequests::OnConvertPDF)
    EVT_COMMAND(wxID_ANY, vdxWM_USE_RAR_ARCHIVE, MainFrameWorkerRequests::OnUseRarArchive)
wxEND_EVENT_TABLE()
// clang-format on

int MainFrameWorkerRequests::VDX_SendMessage(unsigned long long iMessageID, stSendMessageParams* pMessageData)
{
    int eventType = 0;
    bool rarMessage = false;
    if (!pMessageData || !korta_util::GetEventIdFromMessageId(iMessageID, eventType, &rarMessage))
        return 0;
    // Extractions from RAR archives run one at a time; other requests never wait for them.
    std::unique_lock<std::mutex> rarLock(m_rarExtractLock, std::defer_lock);
    if (rarMessage && pMessageData->iAux1 == kRarExtract)
        rarLock.lock();
    wxEvtHandler* target = pMessageData->pEvtHandler ? pMessageData->pEvtHandler : m_frame.GetEventHandler();
    // On the main thread nobody else could run the request: it runs here and now. A worker's request always
    // goes to the main thread, whatever it asked for, since handlers touch windows.
    if (wxIsMainThread()) {
        wxCommandEvent event(eventType, -1);
        event.SetClientData(pMessageData);
        event.ResumePropagation(wxEVENT_PROPAGATE_MAX);
        target->ProcessEvent(event);
        return static_cast<int>(static_cast<std::uint32_t>(pMessageData->iRet));
    }
    wxMutex mutex;
    wxCondition condition(mutex);
    pMessageData->pMsgMutex = &mutex;
    pMessageData->pMsgCondition = &condition;
    DeliverAndWait(target, eventType, pMessageData);
    // The pair dies with this call; nobody may reach it through the record afterwards.
    pMessageData->pMsgMutex = nullptr;
    pMessageData->pMsgCondition = nullptr;
    return static_cast<int>(static_cast<std::uint32_t>(pMessageData->iRet));
}

int MainFrameWorkerRequests::StartVDxMessageBoxExThread(const wchar_t* ptszMessageText, unsigned uiMessageID,
                                                        unsigned* puiSavedValue, unsigned uiMessageType,
                                                        unsigned uiIconType, const wchar_t* ptcszPartToReplace,
                                                        const wchar_t* ptszValueToInsert, int bAbortBtn,
                                                        const wchar_t* uiAuxCheckStringId, bool bDoNowShowAgain)
{
    stSendMessageParams record;
    record.pAux1 = const_cast<wchar_t*>(ptszMessageText);
    record.pAux2 = &uiMessageID;
    record.pAux3 = puiSavedValue;
    record.pAux4 = &uiMessageType;
    record.pAux5 = &uiIconType;
    record.pAux6 = const_cast<wchar_t*>(ptcszPartToReplace);
    record.pAux7 = const_cast<wchar_t*>(ptszValueToInsert);
    record.pAux8 = &bAbortBtn;
    if (uiAuxCheckStringId && *uiAuxCheckStringId)
        record.sAux1 = uiAuxCheckStringId;
    record.bAux1 = bDoNowShowAgain;
    if (wxIsMainThread()) {
        OnMessageBoxThreadWrapper(&record);
        return record.iDlgRet;
    }
    VDxMessageBoxExThreadNew(&record);
    return record.iDlgRet;
}

int MainFrameWorkerRequests::VDxMessageBoxExThreadNew(void* pThreadParams)
{
    auto* record = static_cast<stSendMessageParams*>(pThreadParams);
    if (!record)
        return 0;
    VeldaneXFrame* frame = VeldaneXFrame::Existing();
    // Without a main frame nothing is shown and the record keeps its answer of 0.
    if (!frame || !DeliverAndWait(frame->GetEventHandler(), vdxEVT_MESSAGE_BOX_THREAD, record))
        vd::MarkSentRecordProcessed(*record);
    return 0;
}

void MainFrameWorkerRequests::OnMessageBoxThread(wxCommandEvent& event)
{
    event.Skip();
    OnMessageBoxThreadWrapper(static_cast<stSendMessageParams*>(event.GetClientData()));
}

void MainFrameWorkerRequests::OnMessageBoxThreadWrapper(stSendMessageParams* pMSGData)
{
    if (!pMSGData)
        return;
    auto value = [](void* p) { return p ? *static_cast<unsigned*>(p) : 0u; };
    const wchar_t* text = pMSGData->pAux1 ? static_cast<const wchar_t*>(pMSGData->pAux1) : L"";
    const unsigned messageType = value(pMSGData->pAux4);
    const unsigned iconType = value(pMSGData->pAux5);
    auto* savedValue = static_cast<unsigned*>(pMSGData->pAux3);
    if (savedValue) {
        std::vector<stMessageBoxBtnData> buttons;
        if (!pMSGData->bAux1)
            buttons.emplace_back(kDoNotShowAgainCheck, false);
        const int abort = pMSGData->pAux8 ? *static_cast<int*>(pMSGData->pAux8) : 0;
        pMSGData->iDlgRet = VeldaneXApp::VDxMessageBoxEx(
            text, value(pMSGData->pAux2), *savedValue, messageType, iconType,
            static_cast<const wchar_t*>(pMSGData->pAux6), static_cast<const wchar_t*>(pMSGData->pAux7), abort,
            &buttons, pMSGData->sAux1.empty() ? nullptr : pMSGData->sAux1.wc_str(), nullptr);
    } else {
        pMSGData->iDlgRet =
            korta_util::VDxMessageBox(text, _("Veldane"), static_cast<long>(messageType | iconType), nullptr, -1, -1);
    }
    pMSGData->iRet = 1;
    vd::MarkSentRecordProcessed(*pMSGData);
}

void MainFrameWorkerRequests::OnGetFieldSeparator(wxCommandEvent& event)
{
    event.Skip();
    auto* record = static_cast<stSendMessageParams*>(event.GetClientData());
    if (!record)
        return;
    vd::AnswerFieldSeparatorRequest(wxTheApp->GetTopWindow(), *record);
    vd::MarkSentRecordProcessed(*record);
}

void MainFrameWorkerRequests::OnGetPassword(wxCommandEvent& event)
{
    event.Skip();
    auto* record = static_cast<stSendMessageParams*>(event.GetClientData());
    if (!record)
        return;
    record->iDlgRet = Passwordrequired::Ask(&m_frame, record->sMessageData, record->bAux1);
    vd::MarkSentRecordProcessed(*record);
}

void MainFrameWorkerRequests::OnShowInconsistentDialog(wxCommandEvent& event)
{
    event.Skip();
    auto* record = static_cast<stSendMessageParams*>(event.GetClientData());
    if (!record)
        return;
    CInconsistentLineEndingsDlg dialog(record->sMessageData, record->iAux1, record->iAux2, record->iAux3,
                                       wxTheApp->GetTopWindow(), CInconsistentLineEndingsDlg::kId,
                                       _("Inconsistent Line Endings"));
    record->iDlgRet = dialog.ShowModal();
    int selection = 0;
    bool askAgain = true;
    dialog.GetControlsData(selection, askAgain);
    record->iRet = static_cast<unsigned long long>(selection);
    record->bAux1 = askAgain;
    vd::MarkSentRecordProcessed(*record);
}

void MainFrameWorkerRequests::OnUseRarArchive(wxCommandEvent& event)
{
    event.Skip();
    auto* record = static_cast<stSendMessageParams*>(event.GetClientData());
    if (!record)
        return;
    // Listing (1) and extracting (2) need the RAR reader, which the program does not include: the worker is woken
    // with its record untouched, as for any other request number, and finds no listing and no files.
    vd::MarkSentRecordProcessed(*record);
}

void MainFrameWorkerRequests::OnConvertPDF(wxCommandEvent& event)
{
    event.Skip();
    auto* record = static_cast<stSendMessageParams*>(event.GetClientData());
    if (!record)
        return;
    docErrors error = doc_OK;
    record->bAux1 = korta_util::VD_ExtractPDFTextToFile(record->sAux1, record->sAux2, error, wxString());
    record->iRet = static_cast<std::uint64_t>(static_cast<std::int64_t>(error));
    vd::MarkSentRecordProcessed(*record);
}
