// Table 3 of a Git merge: one row per line of the Git result file, marked with the borders of both
// sides' changes.
#include "model/Text3ModeResultWrapper.h"

#include <wx/intl.h>

#include "foundation/services/SessionContext.h"
#include "foundation/threads/ProgressData.h"
#include "model/ChangeInfo.h"
#include "model/LineTableItem.h"
#include "model/Result.h"
#include "model/RowKinds.h"

namespace {

constexpr int kNoSession = -39;

// Where one change's two parts lie in the result file.
struct GitParts {
    unsigned sA = 0, eA = 0, countA = 0;
    unsigned sB = 0, eB = 0, countB = 0;

    // A null change, or one without Git data, leaves all the numbers 0; result lines count from 1,
    // so GitMarks finds no match for it. The ends are exclusive: start 10 and count 3 give end 13,
    // the first line after the part.
    explicit GitParts(const ChangeInfoInterface* c)
    {
        if (const stGitChange* g = c ? c->GitChange() : nullptr) {
            sA = g->uiRealLineOffsetA_;
            countA = g->uiAddedCountA_;
            sB = g->uiRealLineOffsetB_;
            countB = g->uiAddedCountB_;
        }
        eA = sA + countA;
        eB = sB + countB;
    }
};

// The border marks of result line n for the current change C and the next change N (null when none).
unsigned char GitMarks(unsigned n, const ChangeInfoInterface* C, const ChangeInfoInterface* N)
{
    unsigned char m = 0;
    const GitParts next(N);
    if (C) {
        const GitParts c(C);
        // An empty part has no line of its own, so line n shows its top and bottom together; the
        // empty bit is left out when the next change's A part starts before n.
        if (n == c.sA)
            m = c.countA ? kGitTopA : ((!N || n <= next.sA) ? kGitTopA | kGitBottomA | kGitEmptyA : kGitTopA | kGitBottomA);
        else if (n == c.eA && n > c.sA)
            m = kGitBottomA;
        else if ((n > c.sA && n < c.eA) || (n == c.sA + 1 && c.countA))
            m = kGitInBlock;

        // Side B is ORed onto side A's bits. The in-block mark is given only while m is 0, so it
        // cannot wipe out a border of A.
        if (n == c.sB)
            m |= c.countB ? kGitTopB : ((!N || n <= next.sB) ? kGitTopB | kGitBottomB | kGitEmptyB : kGitTopB | kGitBottomB);
        else if (n == c.eB && n > c.sB)
            m |= kGitBottomB;
        else if (m == 0 && ((n > c.sB && n < c.eB) || (n == c.sB + 1 && c.countB)))
            m = kGitInBlock;
    }
    if (N) {
        if (n == next.sA)
            m |= next.countA ? kGitTopA : kGitTopA | kGitBottomA | kGitEmptyA;
        if (n == next.eA && next.eA > next.sA)
            m |= kGitBottomA;
        if (n == next.sB)
            m |= next.countB ? kGitTopB : kGitTopB | kGitBottomB | kGitEmptyB;
        if (n == next.eB && next.eB > next.sB)
            m |= kGitBottomB;
    }
    return m;
}

} // namespace

// Gives kNoSession without a valid parent, text or result, -1 when progress is stopped, 0 when a
// file name is missing, and otherwise what CreateMapsNew returns.
int CText3ModeResultWrapper::FillLineTableGit(CResult* pResult, CTextFile* pTextData)
{
    if (!IsValidParent(true, false) || !pTextData || !pResult)
        return kNoSession;
    vd::SessionContext* s = m_pParentSession;
    // The list is walked by its nodes, so the result's reading cursor stays where its user left it.
    const ChangeInfoInterface* C = pResult->GetList();
    const ChangeInfoInterface* N = C ? C->Next() : nullptr;

    ResetMaps(3, 0, 1);
    ResetVirtualCounters(3);
    const bool first = m_settings->IsFileNameSet(1) != 0;
    const unsigned limit = first ? m_aRealLineCount[0] + m_aRealLineCount[1] : 0;
    m_aVirtualLineCount[3] = limit;
    const bool fill = first && m_settings->IsFileNameSet(2) && m_settings->IsFileNameSet(3);
    if (fill)
        CreateVirtToRealTable(3, nullptr, static_cast<int>(limit) + 1);

    progressData progress(vd::ProgressIdOf(s), vd::AbortStateOf(s));
    progress.SetInitData(limit, _("Fill line tables for git result file."),
                         GetShowProgress(limit, 0, 0, true), vd::ProgressForbidden(s));

    const bool RL = m_settings->RelationLinesMode();
    unsigned rows = 0;
    if (m_aRealLineCount[3] == 0) {
        SetCompared(true, 2);
    } else {
        SetCompared(fill, 2);
        LineTableItem* item = m_aLineTable[3] ? m_aLineTable[3]->pNext : nullptr;
        for (unsigned n = 1; fill && item && rows <= limit && n <= m_aRealLineCount[3]; ++n) {
            // Progress is reported once every 1024 lines; a stop leaves the rows added so far in
            // the table.
            if ((n & 0x3FF) == 0 && !progress.setIncrement(n, vd::AbortStateOf(s), false, nullptr)) {
                progress.SetAborted(5);
                return -1;
            }
            const unsigned char marks = GitMarks(n, C, N);
            AddLineToVirtualTable(3, n, item, rows, VD_ROW_MATCH, VD_KIND_NONE, C ? C->ResultNumber() : 0, true,
                                  false, RL, false, marks, 0, 0);
            SetCounters(3, VD_ROW_MATCH, VD_KIND_NONE, RL);
            item = item->pNext;
            if (C && C->Chr()) {
                const GitParts c(C);
                if (n >= c.eA && n >= c.eB) {
                    C = N;
                    N = N ? N->Next() : nullptr;
                }
            }
        }
    }
    progress.SetComplete(2);
    if (fill)
        return CreateMapsNew(3, static_cast<int>(rows), static_cast<int>(limit), nullptr, static_cast<int>(limit), -1);
    // Undoes the limit stored above, as no row was added.
    m_aVirtualLineCount[3] = 0;
    return 0;
}
