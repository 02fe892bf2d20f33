// vdTextCompareSession: the text controller's life in its session and the session's window-free answers to it.
#include "text/TextCompareSession.h"

#include <wx/thread.h>

#include "foundation/compare/CompareMode.h"
#include "foundation/services/MessageParams.h"
#include "foundation/services/ProgramEvents.h"
#include "model/Result.h"
#include "reports/HtmlReport.h"
#include "reports/TextReport.h"
#include "text/TextModes.h"

namespace {

// A file length that says the file could not be read.
constexpr long kUnreadableLength = -1;

} // namespace

vdTextCompareSession::vdTextCompareSession() = default;

vdTextCompareSession::~vdTextCompareSession() { CloseTextSession(); }

void vdTextCompareSession::CloseTextSession()
{
    // The controller calls back into this session while it goes, so it goes before this session's parts.
    m_bSessionClosed = 1;
    StopCompare();
    JoinCompareThread();
    DeleteSessionData();
}

std::unique_ptr<vdTextCompareTarget> vdTextCompareSession::CreateTextModes(int bThreeWay)
{
    return std::make_unique<CTextModes>(this, bThreeWay);
}

CTextModes* vdTextCompareSession::GetTextModes() const { return dynamic_cast<CTextModes*>(GetTextMode()); }

void vdTextCompareSession::MergeUndoRecorded(unsigned char frame, bool newStep)
{
    if (CTextModes* tm = GetTextModes())
        (frame < 2 ? tm->m_bEditUndo1 : tm->m_bEditUndo2) = 1;
    if (CTextModes* tm = GetTextModes(); tm && newStep)
        tm->Editing().AddMergeUndoEntry(frame);
}

void vdTextCompareSession::ClearGitConflictMode()
{
    if (CTextModes* tm = GetTextModes())
        tm->m_bIsGitModeOnCreate = 0;
}

void vdTextCompareSession::SetInProgress(bool bSet, bool bDisableGo, bool bCheckOnClose)
{
    vdCompareSession::SetInProgress(bSet, bDisableGo, bCheckOnClose);
}

void vdTextCompareSession::InitAllAfterCompare()
{
    if (CTextModes* tm = GetTextModes())
        tm->InitAll(false, m_bLoadOnly, nullptr, false, kCompareFull, false, false, true);
}

bool vdTextCompareSession::SaveResult(int nShowID, bool bUseThread, bool bHtml, bool /*bAskFileName*/)
{
    m_sReportError.clear();
    vdSessionDetails* d = GetSessionDetails();
    if (!d || in_progress)
        return false;
    // A pending output file is used once.
    const std::wstring name = d->m_sOutputFile;
    d->m_sOutputFile.clear();
    if (name.empty())
        return false;
    if (vdTextCompareTarget* text = GetTextMode()) {
        if (text->GetResult12())
            text->GetResult12()->Reset();
        if (text->GetResult23())
            text->GetResult23()->Reset();
    }
    stReportView view;
    if (const CTextModes* tm = GetTextModes())
        view = {tm->m_nViewMode, tm->m_nActiveView};
    const auto write = [this, name, nShowID, bHtml, view] {
        if (bHtml) {
            CHTMLSaver saver(*this);
            saver.SetTextView(view.viewMode, view.activeView);
            return saver.SaveResToFile(name, true, nShowID, &m_sReportError);
        }
        return SaveResToFile(*this, name, nShowID, 0, &m_sReportError, view);
    };
    if (bUseThread && StartReportWorker(write))
        return true;
    return write();
}

void vdTextCompareSession::RunInitAll(stSendMessageParams& params)
{
    if (CTextModes* tm = GetTextModes())
        tm->InitAll(false, params.bAux1, static_cast<stSelectionMode*>(params.pAux1), params.bAux2, params.iAux1,
                    params.bAux3, params.bAux4, true);
    params.bProcessed_ = true;
}

void vdTextCompareSession::SendInitAll(stSendMessageParams& params)
{
    if (wxIsMainThread()) {
        RunInitAll(params);
        return;
    }
    // The window thread works on its own copy: a wait ended by a stop or close leaves nothing it could
    // still read on this thread's stack.
    if (PostAndWait(vdxWM_TMS_INIT_ALL, new stSendMessageParams(params),
                    [](void* p) { delete static_cast<stSendMessageParams*>(p); }))
        params.bProcessed_ = true;
}

bool vdTextCompareSession::same_eval(int bMapped1, int bMapped2, int bInUse1, int bInUse2, long len1, long len2,
                                     bool* pbSame, bool* pbNothing, bool* pbCannotOpen)
{
    if (len1 == kUnreadableLength || len2 == kUnreadableLength) {
        const bool unreadable = bInUse1 && !bMapped1 ? true : bInUse2 && !bMapped2;
        if (unreadable && pbCannotOpen)
            *pbCannotOpen = true;
    }
    if (bInUse1 && bInUse2 && len1 != 0 && len2 != 0) {
        if (pbNothing)
            *pbNothing = false;
        return false;
    }
    // An empty file beside one with lines is a difference, not a pair with nothing in it.
    const bool readable = len1 != kUnreadableLength && len2 != kUnreadableLength;
    if (bInUse1 && bInUse2 && readable && (len1 != 0) != (len2 != 0)) {
        if (pbSame)
            *pbSame = false;
        if (pbNothing)
            *pbNothing = false;
        return true;
    }
    if (pbSame)
        *pbSame = true;
    if (pbNothing)
        *pbNothing = true;
    return true;
}

void vdTextCompareSession::SetAlignmentPoints(int left, int central, int right)
{
    vdTextSessionFrame::SetAlignmentPoints(left, central, right);
    m_nTextAlignedLeft = left;
    m_nTextAlignedCentral = central;
    m_nTextAlignedRight = right;
}
