// The conversion worker: one compare input read into its UTF-8 working copy, away from the compare job's thread.
#include "session/ConvertJob.h"

#include <memory>
#include <mutex>

#include "foundation/files/TextFile.h"
#include "foundation/services/OutOfMemoryNotice.h"
#include "foundation/threads/Thread.h"
#include "model/MainTextWrapper.h"
#include "model/Text3ModeResultWrapper.h"
#include "model/TextResultWrapperNew.h"
#include "session/CompareSession.h"

namespace {

// Fills one table from the input; a table that already holds its file is compared as it stands: it carries
// the merges and edits made since it was read, and a refresh, a new file or a new code page empties it first.
int FillTable(CMainTextWrapper& mtw, unsigned char table, CTextFile& file, const stConvertParams& p)
{
    if (!p.bGitBaseConversion_ && mtw.GetConvertToUTF8(table, false) == 0)
        return 0;
    unsigned char t = table;
    CTextResultWrapper* tables = mtw.GetTextData(t, p.bGitBaseConversion_, p.bGitBaseConversion_);
    table = t;
    if (auto* large = dynamic_cast<CTextResultWrapperNew*>(tables))
        return large->UTF8_Convertor(table, &file, p.bOutputMode_, p.bRemoveFormFeeds_, p.bFMSCompare) == 0 ? 0 : -1;
    auto* wrapper = dynamic_cast<CText3ModeResultWrapper*>(tables);
    if (!wrapper)
        return -1;
    return wrapper->UTF8_Convertor(table, &file, false, p.bOutputMode_, p.bRemoveFormFeeds_, p.bFMSCompare,
                                   p.bGitBaseConversion_, nullptr, false) == 0
               ? 0
               : -1;
}

} // namespace

int ConvertThread(void* pThreadParams)
{
    std::unique_ptr<stConvertParams> p(static_cast<stConvertParams*>(pThreadParams));
    if (!p)
        return 0;
    vdCompareSession* session = p->pSession;
    if (!session)
        return 0;
    int result = 0;
    if (p->pnThreadsCounter)
        *p->pnThreadsCounter = 0;
    vdTextCompareTarget* data = session->GetTextMode();
    CMainTextWrapper* mtw = data ? data->GetMTW() : nullptr;
    if (mtw && p->pTextFile && !session->m_bSessionClosed.load()) {
        try {
            // A read that runs out of memory gives up the session's compare; the job sees the stop.
            if (!vd::RunUnlessOutOfMemory(session->GetSessionId(), [&] {
                    for (int i = 0; i < p->nTables && result == 0 && !session->IsStopRequested(); ++i)
                        result = FillTable(*mtw, p->btTables[i], *p->pTextFile, *p);
                }))
                result = kConvertOutOfMemory;
        } catch (...) {
            // Not thrown on: the job waits for this input's end, and ends the compare by what was thrown.
            if (p->pFailure)
                *p->pFailure = std::current_exception();
            result = -1;
        }
        if (result != 0 && p->pnThreadsCounter)
            *p->pnThreadsCounter = result;
    }
    if (p->pnThreadStatus)
        *p->pnThreadStatus = kConvertDone;
    return result;
}

void RegisterConvertJob()
{
    static std::once_flag once;
    std::call_once(once, [] {
        vd::SetThreadBody(5, &ConvertThread,
                          [](void* p) -> vd::SessionContext* { return static_cast<stConvertParams*>(p)->pSession; });
    });
}
