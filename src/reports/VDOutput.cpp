// The pane logic follows the text views' painter, so a report marks a line's characters as the pane does.
#include "reports/VDOutput.h"

#include "config/Config.h"
#include "foundation/compare/CompareMode.h"
#include "model/HighlightResult.h"
#include "model/MainTextWrapper.h"
#include "session/CompareSession.h"
#include "session/SessionDetails.h"

namespace {

// Modes outside these three keep view mode and active view at 1 in GetAddVariables and get no line
// data in GetCharHighlightingStart.
bool IsTextOrGit(int mode) { return mode == VD_MODE_TEXT || mode == VD_MODE_TEXT_3WAY || mode == VD_MODE_GIT; }

} // namespace

CVDOutput::CVDOutput(vdCompareSession* pParentSession) : m_pParentSession(pParentSession) {}

// Turns pane index F into the flags and table numbers that describe it. With no session details or
// a negative F it returns before the reset, so the members keep the values of the previous call.
void CVDOutput::GetAddVariables(int F)
{
    const vdSessionDetails* d = m_pParentSession ? m_pParentSession->Details() : nullptr;
    if (!d || F < 0)
        return;
    m_b_Frame1 = m_b_Frame2 = m_b_Frame3 = 0;
    m_b_this_1or11 = m_b_this_3or11 = m_b_this_11 = m_b_this_31 = m_b_this_1or11or3 = m_b_this_3or11or3 = 0;
    m_b_this_2or21 = m_b_this_21 = m_b_this_2or21or3 = m_b_this_L = m_b_this_R = m_b_this_3 = 0;
    curr_file5 = curr_file4 = curr_file3 = curr_file2 = curr_file1 = curr_file = kNoFile;
    m_nViewMode = m_nActiveView = 1;
    const int mode = d->GetCompareMode();
    if (IsTextOrGit(mode)) {
        m_nViewMode = m_nTextViewMode;
        m_nActiveView = m_nTextActiveView;
    }
    // Git counts as three-way here, yet F 4 sets its flag in three-file text mode alone.
    const bool threeWay = mode == VD_MODE_TEXT_3WAY || mode == VD_MODE_GIT;

    m_b_Frame1 = F == 0 || F == 7;
    m_b_Frame2 = F == 1 || F == 8;
    m_b_Frame3 = F == 2 && threeWay;
    m_b_this_L = F == 3;
    m_b_this_R = F == 4 && mode == VD_MODE_TEXT_3WAY;
    m_b_this_3 = m_b_this_L || m_b_this_R;
    m_b_this_11 = m_b_this_31 = F == 5 || F == 9;
    m_b_this_21 = F == 6 || F == 10;
    m_b_this_1or11 = m_b_Frame1 || m_b_this_11;
    m_b_this_3or11 = (F == 2 && threeWay) || m_b_this_11;
    m_b_this_1or11or3 = m_b_this_1or11 || m_b_this_3;
    m_b_this_3or11or3 = m_b_this_3or11 || m_b_this_3;
    m_b_this_2or21 = F == 1 || F == 8 || F == 6 || F == 10;
    m_b_this_2or21or3 = m_b_this_2or21 || m_b_this_3;

    const bool f1 = d->IsFileNameSet(1), f2 = d->IsFileNameSet(2), f3 = d->IsFileNameSet(3);
    if (m_b_this_1or11)
        curr_file = 0;
    // For F 5 or 9 the condition above holds too, so in a three-way mode this later assignment
    // wins and 3 replaces 0.
    if (m_b_this_3or11or3 && threeWay)
        curr_file = 3;
    // File 2 has a row in both pairs: table 1 opposite table 0, and table 2 opposite table 3.
    if (m_b_this_2or21)
        curr_file = m_nViewMode == VD_VIEW_PAIR12 ? 1 : 2;
    // The parts of a row: its own file first, then the partners it is compared with.
    const bool activeTwo = m_nActiveView == 2;
    // curr_file3 takes the active side and curr_file4 its partner. With files 1 and 2 set and view
    // 2 active they become 1 and 0, otherwise 0 and 1. A file without a name leaves its slot at
    // kNoFile, and curr_file5 is the file outside the viewed pair.
    if (m_nViewMode == VD_VIEW_PAIR12) {
        if (f1)
            curr_file1 = 0;
        if (f2) {
            curr_file2 = 1;
            (activeTwo ? curr_file3 : curr_file4) = 1;
            if (f1)
                (activeTwo ? curr_file4 : curr_file3) = 0;
        } else if (f1) {
            (activeTwo ? curr_file4 : curr_file3) = 0;
        }
        if (f3)
            curr_file5 = 3;
    } else {
        if (f3)
            curr_file1 = 3;
        if (f2) {
            curr_file2 = 2;
            (activeTwo ? curr_file3 : curr_file4) = 2;
            if (f3)
                (activeTwo ? curr_file4 : curr_file3) = 3;
        } else if (f3) {
            (activeTwo ? curr_file4 : curr_file3) = 3;
        }
        if (f1)
            curr_file5 = 0;
    }

    m_btFile = 1;
    m_bFirstPair = m_b_Frame1 || (m_nViewMode == VD_VIEW_PAIR12 && m_b_Frame2);
    if (m_b_this_L)
        m_bFirstPair = 1;
    if (m_b_this_R)
        m_btFile = 3;
    if (m_b_this_11) {
        m_bFirstPair = 1;
        if (m_nViewMode == VD_VIEW_PAIR23)
            m_btFile = 3;
    }
    if (m_b_this_21 && m_nViewMode == VD_VIEW_PAIR12) {
        m_bFirstPair = 1;
        m_btFile = 2;
    }
}

// In two-file text mode the option has no effect; without session details it is returned as
// stored.
bool CVDOutput::GetHighlightActiveFramesOnly() const
{
    const bool option = vdConfig::Instance()->HighlightActiveframes();
    const vdSessionDetails* d = m_pParentSession ? m_pParentSession->Details() : nullptr;
    if (!d)
        return option;
    return option && d->GetCompareMode() != VD_MODE_TEXT;
}

// Fetches the character blocks of one line into result and tells whether nBlockCount ended up
// nonzero. The skip flags are written on some paths only, so the caller must initialise them.
bool CVDOutput::GetCharHighlightingStart(int nLineIndex, int btFrameID, int nStartPos, int nEndPos, int nUtf8Offset,
                                         int bCentre, unsigned char btFileOffset, unsigned nRealLine,
                                         CHighlightResult& result, int& bSkipPair12, int& bSkipPair23,
                                         int& nBlockCount)
{
    const vdSessionDetails* d = m_pParentSession ? m_pParentSession->Details() : nullptr;
    // The offset counts against the range: start 4 with offset 3 needs an end of at least 8.
    if (!d || btFrameID < 0 || nLineIndex < 0 || (nStartPos == 0 && nEndPos == 0) || nStartPos < 0 || nEndPos < 0 ||
        nStartPos + nUtf8Offset >= nEndPos)
        return false;
    const bool f1 = d->IsFileNameSet(1), f2 = d->IsFileNameSet(2), f3 = d->IsFileNameSet(3);
    const bool pair12 = f1 && f2 && btFileOffset <= 1;
    // Pair 2-3 also qualifies when file 1 has no name.
    const bool threeFiles = (f1 && f2 && f3) || (!f1 && f2 && f3);
    // Must run before the skip flags are chosen, because it sets the m_nViewMode they depend on.
    GetAddVariables(btFrameID);
    const bool activeOnly = GetHighlightActiveFramesOnly();
    if (bCentre && activeOnly) {
        if (m_nViewMode == VD_VIEW_PAIR23)
            bSkipPair12 = 1;
        else if (m_nViewMode == VD_VIEW_PAIR12)
            bSkipPair23 = 1;
    }
    CMainTextWrapper* mtw = nullptr;
    if (IsTextOrGit(d->GetCompareMode()))
        if (const vdTextCompareTarget* text = m_pParentSession->GetTextMode())
            mtw = text->GetMTW();
    const auto fetch = [&](unsigned& counter) {
        counter = 0;
        return mtw && mtw->GetResultForLines(btFileOffset, &result, static_cast<int>(nRealLine), &counter, 1, nullptr);
    };
    if (pair12) {
        if (!bCentre)
            bSkipPair12 = 0;
        unsigned counter = 0;
        // Without line data this pair sets the count to 0 and goes on, while a failed fetch
        // returns with the caller's count unchanged.
        if (mtw && !fetch(counter))
            return false;
        nBlockCount = static_cast<int>(counter);
    } else if (!bCentre && (btFileOffset == 2 || btFileOffset == 3) && threeFiles) {
        bSkipPair23 = 0;
    }
    if (threeFiles && (btFileOffset == 2 || btFileOffset == 3)) {
        unsigned counter = 0;
        if (!fetch(counter))
            return false;
        // Adds to the count passed in, since tables 2 and 3 never enter the pair 1-2 branch: 3 on
        // entry and 2 fetched give 5.
        nBlockCount += static_cast<int>(counter);
    }
    return nBlockCount != 0;
}
