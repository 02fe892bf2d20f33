// The main frame's side of worker threads' requests: each runs on the main thread (a message box, a question, a
// conversion) while the worker waits for its answer.
#pragma once

#include <mutex>

#include "app/ui/MainFrameComponent.h"

struct stSendMessageParams;

class MainFrameWorkerRequests : public MainFrameComponent {
public:
    using MainFrameComponent::MainFrameComponent;

    // Runs the numbered request on the main thread and waits for it; the low 32 bits of its iRet, 0 for an
    // unknown number or no record.
    int VDX_SendMessage(unsigned long long iMessageID, stSendMessageParams* pMessageData);
    // Shows the product message box from any thread and returns its answer.
    static int StartVDxMessageBoxExThread(const wchar_t* ptszMessageText, unsigned uiMessageID,
                                          unsigned* puiSavedValue, unsigned uiMessageType, unsigned uiIconType,
                                          const wchar_t* ptcszPartToReplace, const wchar_t* ptszValueToInsert,
                                          int bAbortBtn, const wchar_t* uiAuxCheckStringId, bool bDoNowShowAgain);
    // Body of the threaded message box worker: hands a ready record to the main thread and waits.
    static int VDxMessageBoxExThreadNew(void* pThreadParams);
    static void OnMessageBoxThreadWrapper(stSendMessageParams* pMSGData);

private:
    void OnMessageBoxThread(wxCommandEvent& event);
    void OnShowInconsistentDialog(wxCommandEvent& event);
    void OnGetFieldSeparator(wxCommandEvent& event);
    // An archive reader's password question: the prompt, its answer into the record.
    void OnGetPassword(wxCommandEvent& event);
    void OnUseRarArchive(wxCommandEvent& event);
    // Converts the PDF file sAux1 to the text file sAux2: the result in bAux1, the error code in iRet.
    void OnConvertPDF(wxCommandEvent& event);

    // Extractions from RAR archives run one at a time.
    std::mutex m_rarExtractLock;

    wxDECLARE_EVENT_TABLE();
};
