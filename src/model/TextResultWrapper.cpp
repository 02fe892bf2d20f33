// The base of the text line-table wrappers: counters, flags and the fill of aligned rows from blocks.
#include "model/TextResultWrapper.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include <wx/intl.h>

#include "foundation/compare/CompareMode.h"
#include "foundation/encoding/LineTerminators.h"
#include "foundation/services/SessionContext.h"
#include "foundation/threads/ProgressData.h"
#include "model/CompareModes.h"
#include "model/GitBorderMarks.h"
#include "model/Result.h"
#include "model/RowKinds.h"
#include "model/TextSessionContext.h"
#include "model/RowStepping.h"

namespace {

using vd::GitBorderWalk;
using vd::MovesOn;
using vd::stGitRowMarks;
using vd::ReconcileMiddleRows;

// What the fill returns when the settings or their ignore options are absent; a stopped fill
// returns -1 instead.
constexpr int kNoSession = -39;

} // namespace

CTextResultWrapper::CTextResultWrapper(vd::CompareSettings* settings, vd::SessionContext* session, int b3Mode,
                                       bool bTWNMode)
    : m_b3Mode(b3Mode), m_bTWNMode(bTWNMode), m_settings(settings), m_pParentSession(session)
{
}

CTextResultWrapper::~CTextResultWrapper()
{
    m_bInited = 0;
    for (auto& m : m_aIgnoreRulesBetween)
        m.ignoreRulesBetweenMap.clear();
}

// Four tables stand for at most three files, since tables 1 and 2 both hold the middle file, once
// for each pair of a three-way compare. Values that belong to the file, such as the line maxima,
// are looked up through this; values that belong to one alignment, such as row and difference
// counts, use the table number directly.
unsigned char CTextResultWrapper::Pane(unsigned char table) const
{
    return static_cast<unsigned char>(korta_util::GetFrameFromNum(table, true, false));
}

// The settings must exist in any case. bCheckDetails also asks for their ignore options, and
// bCheckCritical refuses while the settings report a critical section. The fill passes false for
// the latter, so its own entry check does not refuse during one, while the public counters do.
bool CTextResultWrapper::IsValidParent(bool bCheckDetails, bool bCheckCritical) const
{
    if (!m_settings)
        return false;
    if (bCheckDetails && !m_settings->GetTMSIgnoreOptions())
        return false;
    return !(bCheckCritical && m_settings->InCriticalSection());
}

// A pane above 2, or a wrapper without settings, makes this a silent no-op, and GetCompared
// answers false in the same cases.
void CTextResultWrapper::SetCompared(bool b, unsigned char pane)
{
    if (m_settings && pane <= 2)
        m_pbCompared[pane] = b;
}

bool CTextResultWrapper::GetCompared(unsigned char pane) const
{
    return m_settings && pane <= 2 && m_pbCompared[pane];
}

// Reads 0 for a bad table number and also while the settings are in a critical section, so a zero
// does not by itself mean that the files have no differences. The other count getters below follow
// the same rule.
unsigned int CTextResultWrapper::GetDiffCount(unsigned char t) const
{
    return IsValidParent(false, true) && t < 4 ? m_aDiffLineCount[t] : 0;
}

unsigned int CTextResultWrapper::GetMatchCount(unsigned char t) const
{
    return IsValidParent(false, true) && t < 4 ? m_aMatchLineCount[t] : 0;
}

// Adds the placeholder rows that CounterSlot puts in slot 2, so this can exceed the number of
// differing lines that really exist in the file.
unsigned int CTextResultWrapper::GetDiffAndFakedCount(unsigned char t) const
{
    return IsValidParent(false, true) && t < 4 ? m_aDiffLineCount[t] + m_aDiffFakedLineCount[t] : 0;
}

unsigned int CTextResultWrapper::GetMatchAndFakedCount(unsigned char t) const
{
    return IsValidParent(false, true) && t < 4 ? m_aMatchLineCount[t] + m_aEqualFakedLineCount[t] : 0;
}

unsigned int CTextResultWrapper::GetVirtCount(unsigned char t) const
{
    if (!IsValidParent(false, true) || t > 3)
        return 0;
    // Row counts are per table: the two pairs of a three-way compare align the middle file differently.
    return m_aVirtualLineCount[t];
}

unsigned int CTextResultWrapper::GetRealCount(unsigned char t) const
{
    if (!IsValidParent(false, true) || t > 3)
        return 0;
    return RealCountOf(t);
}

// In TWN mode the count is stored under the pane, so the tables sharing a pane share one count;
// otherwise each table has its own. GetTotalLength and the UTF-8 flag choose their index the same
// way.
void CTextResultWrapper::SetRealLineCount(unsigned char t, unsigned int uiLineCount)
{
    if (!IsValidParent(true, true) || t > 3)
        return;
    m_aRealLineCount[m_bTWNMode ? Pane(t) : t] = uiLineCount;
}

std::uint64_t CTextResultWrapper::GetTotalLength(unsigned char t) const
{
    if (!IsValidParent(false, true) || t > 3)
        return 0;
    return m_aTotalLength[m_bTWNMode ? Pane(t) : t];
}

std::uint64_t CTextResultWrapper::GetMaxLineLength(unsigned char t, int bUnicode) const
{
    if (!IsValidParent(true, true) || t > 3)
        return 0;
    const unsigned char p = Pane(t);
    return bUnicode ? m_aMaxLineLengthFromUNICODE[p] : m_aMaxLineLength[p];
}

void CTextResultWrapper::SetMaxLineLength(unsigned char t, std::uint64_t length, int bUnicode)
{
    if (!IsValidParent(true, true) || t > 3)
        return;
    const unsigned char p = Pane(t);
    (bUnicode ? m_aMaxLineLengthFromUNICODE[p] : m_aMaxLineLength[p]) = length;
}

unsigned char CTextResultWrapper::GetConvertToUTF8(unsigned char t) const
{
    if (t > 3)
        return 0;
    return m_aConvertToUTF8[m_bTWNMode ? Pane(t) : t];
}

// Despite the name this raises the flag to 1; LoadWorkingCopy is where it goes to 0.
void CTextResultWrapper::ResetConvertToUTF8(unsigned char t)
{
    if (t <= 3)
        m_aConvertToUTF8[m_bTWNMode ? Pane(t) : t] = 1;
}

// A side takes part only if it is asked for and its file name is set; the settings number the
// names from 1. Without settings or ignore options the three flags keep their former values.
void CTextResultWrapper::SetFST(int bFirst, int bSecond, int bThird)
{
    if (!m_settings || !m_settings->GetTMSIgnoreOptions())
        return;
    m_bFirst = bFirst && m_settings->IsFileNameSet(1);
    m_bSecond = bSecond && m_settings->IsFileNameSet(2);
    m_bThird = bThird && m_settings->IsFileNameSet(3);
}

// Picks the counter for a row: 0 match, 1 difference, 2 placeholder of a difference, 3 the
// remaining filler rows, -1 not counted. Both SetCounters and the arithmetic here rely on the
// order of the row type constants.
int CTextResultWrapper::CounterSlot(unsigned char type, char kind, bool bRL)
{
    if (type > kDiffTypeMask)
        return -1;
    // With relation lines only real lines are shown, so fillers and gaps must not reach the
    // counters either.
    if (bRL && (type > VD_ROW_DIFF || kind == VD_KIND_GAP_LEFT || kind == VD_KIND_GAP_RIGHT))
        return -1;
    if (type == VD_ROW_MATCH)
        return 0;
    if (type == VD_ROW_DIFF)
        return 1;
    return type <= VD_ROW_LAST_DIFF_FAKED ? 2 : 3;
}

void CTextResultWrapper::SetCounters(unsigned char t, unsigned char type, char kind, bool bRL)
{
    if (t > 3)
        return;
    switch (CounterSlot(type, kind, bRL)) {
    case 0: ++m_aMatchLineCount[t]; break;
    case 1: ++m_aDiffLineCount[t]; break;
    case 2: ++m_aDiffFakedLineCount[t]; break;
    case 3: ++m_aEqualFakedLineCount[t]; break;
    default: break;
    }
}

// Folder and three-way modes show progress whatever the count, if the caller lets the mode decide.
// Otherwise it takes a forced value of 1 or a count above minCount: the fill passes S and 0, so a
// two-way fill with one line shows it and one with none does not.
bool CTextResultWrapper::GetShowProgress(long long count, long long minCount, int iForceToSetValue,
                                         bool bCheckCompareMode) const
{
    if (bCheckCompareMode && (m_iCompareMode == VD_MODE_FOLDER || korta_util::Is3WayMode(m_iCompareMode)))
        return true;
    return iForceToSetValue == 1 || (count >= 0 && count > minCount);
}

// Looks backwards from index, that line included, for the nearest line with a terminator. The last
// line of a file may have none, and the line before it then decides.
unsigned char CTextResultWrapper::GetLatestLEType(unsigned char table, int index)
{
    if (IsValidParent(true, true) && index >= 0) {
        for (int i = index; i >= 0; --i) {
            LineTableItem* item = m_bTWNMode ? GetLineDataNew(table, i, 1, 0, nullptr, nullptr, nullptr, 0, nullptr)
                                             : GetLineDataOnly(table, i, 1, 0, nullptr, nullptr, nullptr, nullptr, nullptr);
            if (!item)
                break;
            if (item->btLineDataNew & kLineTermMask)
                return item->btLineDataNew & kLineTermMask;
        }
    }
    // The file's own terminator type would decide here; without its encoding record the answer is CR LF.
    return kLineTermCRLF;
}

// Gives the pair of lines aligned by hand, each one less than the stored number, so a stored 0
// comes out negative and means not set. Both outputs stay -1 unless both sides are set. Left
// tables 0 and 2 read files 0 and 1; right tables 1 and 3 read files 1 and 2.
void CTextResultWrapper::AlignedLines(unsigned char leftTable, unsigned char rightTable, int& AL, int& AR) const
{
    AL = AR = -1;
    if (!m_settings)
        return;
    int left = -1, right = -1;
    if (leftTable == 0)
        left = m_settings->GetTextAligned(0) - 1;
    else if (leftTable == 2)
        left = m_settings->GetTextAligned(1) - 1;
    if (rightTable == 1)
        right = m_settings->GetTextAligned(1) - 1;
    else if (rightTable == 3)
        right = m_settings->GetTextAligned(2) - 1;
    else
        return;
    if (left < 0 || right < 0)
        return;
    AL = left;
    AR = right;
}

// Judges one row for one pair of tables. L and R are the next lines not yet shown, counted from 1,
// and b is the block the walk is at or heading for. Nothing is advanced or written here:
// FillRowsFromBlocks acts on the returned types, and a side no case sets keeps the defaults of
// stVirtualRowPair.
stVirtualRowPair CTextResultWrapper::GetVirtualLineType(const stChangeInfoTemp& b, int L, int R,
                                                        unsigned char leftTable, unsigned char rightTable)
{
    stVirtualRowPair row;
    if (!IsValidParent(true, false))
        return row;
    const bool RL = m_settings->RelationLinesMode();
    // The lists are crossed: the list of lines missing on the right holds left line numbers, and
    // the other way round. The left list is asked only when the right one has no hit, so the two
    // lists cannot both call for a placeholder in one row.
    const bool foundR = vd::MissingListHolds(b.pciMissingRightLine, b.iMissingRightLine, L);
    const bool foundL = !foundR && vd::MissingListHolds(b.pciMissingLeftLine, b.iMissingLeftLine, R);
    unsigned char& typeL = row.typeL;
    unsigned char& typeR = row.typeR;
    char& kindL = row.kindL;
    char& kindR = row.kindR;
    auto set = [](unsigned char& type, char& kind, unsigned char t, char k) {
        type = t;
        kind = k;
    };
    switch (b.chr) {
    case VD_KIND_ADDED:
        if (L < b.From0)
            set(typeL, kindL, VD_ROW_MATCH, VD_KIND_NONE);
        else if (L > b.To0) {
            if (RL) {
                set(typeL, kindL, VD_ROW_MATCH, VD_KIND_NONE);
                // The left table is passed over for this row: it gets no row, no count and no
                // step, and its line is shown once the walk has left the block.
                row.stayL = true;
            } else {
                set(typeL, kindL, VD_ROW_PLACEHOLDER_LEFT, VD_KIND_ADDED_OPPOSITE);
            }
        } else if (L == b.From0 && b.From0 == b.To0 && R == b.From1 && b.From1 == b.To1) {
            set(typeL, kindL, VD_ROW_PLACEHOLDER_LEFT, VD_KIND_ADDED_OPPOSITE);
            // A block of one line on each side, met at exactly those lines: the left shows a
            // placeholder in place of its line, and the flag is passed to GitBorderWalk with the
            // rest of the pair.
            row.addGitBorders = true;
        } else {
            set(typeL, kindL, VD_ROW_MATCH, VD_KIND_ADDED_OPPOSITE);
        }
        if (R < b.From1 || R > b.To1)
            set(typeR, kindR, VD_ROW_MATCH, VD_KIND_NONE);
        else
            set(typeR, kindR, VD_ROW_DIFF, VD_KIND_ADDED);
        break;
    case VD_KIND_CHANGED:
        if (L < b.From0) {
            if (foundL) {
                set(typeL, kindL, VD_ROW_PLACEHOLDER_LEFT, VD_KIND_CHANGED);
                // Under relation lines a two-way fill drops placeholder rows; this mark lets
                // AddLineToVirtualTable write this one all the same.
                row.alignedFakedL = true;
            } else {
                set(typeL, kindL, VD_ROW_MATCH, VD_KIND_NONE);
            }
        } else if (L > b.To0) {
            set(typeL, kindL, VD_ROW_PLACEHOLDER_LEFT, VD_KIND_CHANGED);
        } else if (foundL) {
            set(typeL, kindL, VD_ROW_PLACEHOLDER_LEFT, VD_KIND_CHANGED);
            row.alignedFakedL = true;
        } else {
            set(typeL, kindL, VD_ROW_DIFF, VD_KIND_CHANGED);
        }
        if (R < b.From1) {
            if (foundR) {
                set(typeR, kindR, VD_ROW_PLACEHOLDER_RIGHT, VD_KIND_CHANGED);
                row.alignedFakedR = true;
            } else {
                set(typeR, kindR, VD_ROW_MATCH, VD_KIND_NONE);
            }
        } else if (R <= b.To1) {
            if (foundR) {
                set(typeR, kindR, VD_ROW_PLACEHOLDER_RIGHT, VD_KIND_CHANGED);
                row.alignedFakedR = true;
            } else {
                set(typeR, kindR, VD_ROW_DIFF, VD_KIND_CHANGED);
            }
        } else {
            set(typeR, kindR, VD_ROW_PLACEHOLDER_RIGHT, VD_KIND_CHANGED);
        }
        break;
    // The mirror of an added block, with the right side waiting. The left is set only inside the
    // block; elsewhere it keeps its defaults.
    case VD_KIND_DELETED:
        if (L >= b.From0 && L <= b.To0)
            set(typeL, kindL, VD_ROW_DIFF, VD_KIND_DELETED);
        if (R < b.From1) {
            set(typeR, kindR, VD_ROW_MATCH, VD_KIND_NONE);
        } else if (R <= b.To1) {
            set(typeR, kindR, VD_ROW_MATCH, VD_KIND_DELETED_OPPOSITE);
            if (L == b.From0 && b.From0 == b.To0 && R == b.From1 && b.From1 == b.To1) {
                // Only the type is replaced: the DELETED_OPPOSITE kind set just above stays with
                // the placeholder.
                typeR = VD_ROW_PLACEHOLDER_RIGHT;
                row.addGitBorders = true;
            }
        } else if (RL) {
            set(typeR, kindR, VD_ROW_MATCH, VD_KIND_NONE);
            row.stayR = true;
        } else {
            set(typeR, kindR, VD_ROW_PLACEHOLDER_RIGHT, VD_KIND_DELETED_OPPOSITE);
        }
        break;
    // The other side of a gap block ends at the line before the ignored lines: that line still pairs with the
    // line before them, and only the next one waits, with relation lines too. Held one row early, that side
    // fell a line behind and met the next block's lines out of step.
    case VD_KIND_GAP_LEFT:
        if (R > b.To1)
            set(typeR, kindR, VD_ROW_GAP_RIGHT, VD_KIND_GAP_RIGHT);
        break;
    case VD_KIND_GAP_RIGHT:
        if (L > b.To0)
            set(typeL, kindL, VD_ROW_GAP_LEFT, VD_KIND_GAP_LEFT);
        break;
    default:
        break;
    }
    // Lines aligned by hand are applied last, so they override what the block said about the
    // waiting side.
    int AL, AR;
    AlignedLines(leftTable, rightTable, AL, AR);
    if (AL < 0 || AR < 0)
        return row;
    if (L >= AR && (L < AL || (L == AL && AR == 0)))
        set(typeR, kindR, VD_ROW_GAP_RIGHT, VD_KIND_GAP_RIGHT);
    else if (R >= AL && (R < AR || (R == AR && AL == 0)))
        set(typeL, kindL, VD_ROW_GAP_LEFT, VD_KIND_GAP_LEFT);
    return row;
}

// L and R are the next lines to show, so a block is finished when they lie beyond its ends. A gap
// block is finished by the side that owns the ignored lines alone, because the other side is
// waiting. Kind NONE means there is no block left to step past.
bool CTextResultWrapper::MoveResultToNext(const stChangeInfoTemp& b, int L, int R)
{
    switch (b.chr) {
    case VD_KIND_NONE: return false;
    case VD_KIND_GAP_RIGHT: return b.To1 < R;
    case VD_KIND_GAP_LEFT: return b.To0 < L;
    default: return b.To0 < L && b.To1 < R;
    }
}

void CTextResultWrapper::AddLineToVirtualTable(unsigned char t, unsigned int nRealLineNum, LineTableItem* pItem,
                                               unsigned int& nVirtualLineNum, unsigned char type, char kind,
                                               int nResultNumber, bool bSetResultNumber, bool bAlignedFaked,
                                               bool bRL, bool b3Way, unsigned char ucGitFlags,
                                               unsigned char ucLineDataFlags,
                                               unsigned char btPrevEditedData)
{
    if (!IsValidParent(true, false))
        return;
    const bool gapKind = kind == VD_KIND_GAP_LEFT || kind == VD_KIND_GAP_RIGHT;
    // Relation lines keep rows of real lines, placeholders from the missing lists and, in a
    // three-way compare, other placeholders too. Gap rows are dropped in every case.
    if (bRL && !((type <= VD_ROW_DIFF || bAlignedFaked || b3Way) && !gapKind))
        return;
    const unsigned int realCount = RealCountOf(t);
    // Each condition guards the item: a filler type or a line number past the end must not mark a
    // line, even when an item is passed along.
    if (pItem && nRealLineNum != 0 && type <= VD_ROW_DIFF && nRealLineNum <= realCount) {
        pItem->cSymb = kind;
        pItem->SetDiff(type);
        if (!m_bTWNMode) {
            pItem->btLineDataNew &= static_cast<unsigned char>(~kLineChangedByEdit);
            pItem->ucGitFlags = ucGitFlags;
            // Set before the row number goes to SetVTRArrayItem, so the item records the row it is
            // being placed in.
            pItem->dwVirtualLineNum = nVirtualLineNum;
            pItem->SetConflict((ucLineDataFlags & kDiffConflict) != 0);
            pItem->SetStickCursor((ucLineDataFlags & kDiffStickCursor) != 0);
            if (bSetResultNumber)
                pItem->dwResultNumber = static_cast<std::uint64_t>(nResultNumber);
        } else {
            pItem->dwResultNumber = static_cast<std::uint64_t>(nResultNumber);
        }
        SetVTRArrayItem(t, nVirtualLineNum, nRealLineNum, type, ucGitFlags, ucLineDataFlags, btPrevEditedData,
                        nullptr, 0);
        return;
    }
    SetVTRArrayItem(t, nVirtualLineNum, 0, type, ucGitFlags, ucLineDataFlags, btPrevEditedData, nullptr, 0);
}

int CTextResultWrapper::FillLineTableNew(CResult* pResult12, CResult* pResult23, int& ResultIsEmpty)
{
    return FillRowsFromBlocks(pResult12, pResult23, ResultIsEmpty, false);
}

// Lays out the rows of all tables in step: each round judges one row per pair, writes it to every
// table that takes part, and then moves on the lines and blocks that were used up. Returns 0,
// kNoSession, -1 when stopped, or the error of the table and map creation. ResultIsEmpty is only
// ever set to 0 here, so the caller must give it a starting value.
int CTextResultWrapper::FillRowsFromBlocks(CResult* pResult12, CResult* pResult23, int& ResultIsEmpty, bool rebuild)
{
    if (!IsValidParent(true, false))
        return kNoSession;
    const bool RL = m_settings->RelationLinesMode();
    const bool threeWay = m_settings->GetCompareMode() == VD_MODE_TEXT_3WAY;
    vd::SessionContext* s = m_pParentSession;

    // Table 2 is needed only to pair the middle file with the third, or to stand for it when there
    // is no first file. With just a first and a second file, table 1 alone holds the second.
    bool takes[4] = {m_bFirst != 0, m_bSecond != 0, m_bSecond && m_b3Mode && (m_bThird || !m_bFirst), m_bThird != 0};
    const bool walk12 = pResult12 && (m_bFirst || m_bSecond);
    const bool walk23 = pResult23 && (m_bSecond || m_bThird) && m_b3Mode && (takes[2] || takes[3]);
    stChangeInfoTemp block12, block23;
    if (walk12) {
        // The walk uses up the result, so it is rewound first; this lets a rebuild lay out the
        // same blocks again.
        pResult12->Reset();
        pResult12->GetNextResult(block12, nullptr);
    }
    if (walk23) {
        pResult23->Reset();
        pResult23->GetNextResult(block23, nullptr);
    }

    if (m_bTWNMode) {
        for (unsigned char t = 0; t < 4; ++t)
            ClearMaps(t, 1);
    } else {
        ResetMaps(-1, 0, 1);
        ResetVirtualCounters(-1);
    }
    // Cleared before the first early return, so a stopped or failed allocation does not leave a
    // pane marked as compared from an earlier fill.
    for (unsigned char p = 0; p < 3; ++p)
        SetCompared(false, p);

    // The most rows the files could need, if no line found a partner: files of 100, 120 and 90
    // lines give 310. The middle file is counted once, by the longer of its two tables outside TWN
    // mode.
    const unsigned int S = (m_bFirst ? GetRealCount(0) : 0) +
                           (m_bSecond ? (m_bTWNMode ? GetRealCount(1) : std::max(GetRealCount(1), GetRealCount(2))) : 0) +
                           (m_bThird ? GetRealCount(3) : 0);
    for (unsigned char t = 0; t < 4; ++t) {
        if (!takes[t])
            continue;
        if (int r = CreateVirtToRealTable(t, nullptr, static_cast<int>(S) + 1); r != 0)
            return r;
        m_aVirtualLineCount[t] = S;
    }
    bool anyLines = false;
    for (unsigned char t = 0; t < 4; ++t)
        anyLines = anyLines || RealCountOf(t) != 0;
    // Any block at all means the compare found something; two files without blocks leave the
    // caller's value alone.
    if (anyLines && (block12.chr || block23.chr))
        ResultIsEmpty = 0;

    LineTableItem* item[4] = {};
    unsigned int real[4] = {1, 1, 1, 1};
    unsigned int rows[4] = {};
    // Window slot and lines walked per table: the large-file tables step through their windows by these.
    unsigned int slot[4] = {}, walked[4] = {};
    for (unsigned char t = 0; t < 4; ++t) {
        if (!takes[t])
            continue;
        // A table begins with a head item that holds no line, so the first line is the item after
        // it.
        LineTableItem* head = GetLineTableNew(t, 0);
        item[t] = head ? GetNextItemNew(t, head, slot[t], walked[t], 0) : nullptr;
        // An empty input still takes part: its rows are the placeholders opposite the other side's lines.
        if (!item[t] && RealCountOf(t) != 0)
            takes[t] = false;
    }
    const bool tookPart[4] = {takes[0], takes[1], takes[2], takes[3]};

    // A rebuild runs inside an edit, which a stop must not cut off with half its rows laid out.
    std::optional<progressData> progress;
    if (!rebuild) {
        progress.emplace(vd::ProgressIdOf(s), vd::AbortStateOf(s));
        progress->SetInitData(S, _("Fill line tables for files."), GetShowProgress(S, 0, 0, true),
                              vd::ProgressForbidden(s));
    }
    GitBorderWalk borders(s && s->IsSingleFileGitMode());
    unsigned int row = 0;
    if (anyLines) {
        for (;;) {
            // Only a stop of this session ends the fill; asked every few thousand rows, as it costs a lookup.
            if (progress && (row & 0xFFF) == 0 && !progress->setIncrement(row, vd::AbortStateOf(s), false, nullptr)) {
                // Tables laid out so far stay partly filled and their maps are not built; the
                // compared flags, cleared above, show that.
                progress->SetAborted(5);
                return -1;
            }
            stVirtualRowPair pair12, pair23;
            if (walk12 && m_bFirst && m_bSecond)
                pair12 = GetVirtualLineType(block12, static_cast<int>(real[0]), static_cast<int>(real[1]), 0, 1);
            // The middle file is walked a second time here by its own counter, real[2], since this
            // pair may hold it back at rows where the first pair does not.
            if (walk23 && m_bSecond && m_bThird)
                pair23 = GetVirtualLineType(block23, static_cast<int>(real[2]), static_cast<int>(real[3]), 2, 3);
            unsigned char type[4] = {pair12.typeL, pair12.typeR, pair23.typeL, pair23.typeR};
            char kind[4] = {pair12.kindL, pair12.kindR, pair23.kindL, pair23.kindR};
            const bool faked[4] = {pair12.alignedFakedL, pair12.alignedFakedR, pair23.alignedFakedL,
                                   pair23.alignedFakedR};
            bool stay[4] = {pair12.stayL, pair12.stayR, pair23.stayL, pair23.stayR};
            // Tables 1 and 2 have just been judged apart though they show the same file. This must
            // come before any row is written, since it works on the types, kinds and stay flags
            // the loop below reads.
            if (walk12 && walk23 && m_bFirst && m_bSecond && m_bThird)
                ReconcileMiddleRows(type, kind, stay);
            stGitRowMarks git;
            // Git marks come from the first pair only; tables 2 and 3 get zeros further down. They
            // are taken before the line counters move, while the block and the row still belong
            // together.
            if (walk12 && m_bFirst && m_bSecond)
                git = borders.Row(block12, pResult12->GetCurrent() == nullptr, pair12, static_cast<int>(real[0]),
                                  static_cast<int>(real[1]), RL);
            for (unsigned char t = 0; t < 4; ++t) {
                // A side that keeps its line opposite the other side's block shows that line once, when the
                // walk moves on past the block, not once for every line of the block.
                if (!takes[t] || stay[t])
                    continue;
                // Past its last line a table only keeps step with the others: under relation lines each table
                // shows its own lines and has no such rows (three-way ones too: kept, they put the middle file's
                // two tables out of step), and elsewhere they are neither matches nor differences.
                const bool pastEnd = real[t] > RealCountOf(t);
                if (pastEnd && RL)
                    continue;
                const int resultNumber = t < 2 ? block12.nResultNumber : block23.nResultNumber;
                AddLineToVirtualTable(t, real[t], item[t], rows[t], type[t], kind[t], resultNumber, true, faked[t],
                                      RL, threeWay, t < 2 ? git.gitFlags[t] : 0, t < 2 ? git.lineData[t] : 0, 0);
                // A compare judges every line afresh and gives a line an edit put in its counterpart: left
                // marked, the line stood opposite a placeholder of its own at the next rebuild. A rebuild from
                // the blocks is no compare, and the marks tell it which lines the blocks still describe.
                if (!rebuild && !m_bTWNMode && item[t] && type[t] <= VD_ROW_DIFF && !pastEnd)
                    item[t]->btLineDataNew &=
                        static_cast<unsigned char>(~(kLineInsertedByEdit | kLineCounterpartOfInsert));
                // Padding past the last line that reads as a match is left out, or the match count
                // would exceed the lines the file has.
                if (!pastEnd || type[t] != VD_ROW_MATCH)
                    SetCounters(t, type[t], kind[t], RL);
                // The line is used up only if the row type lets the table move on; behind a
                // placeholder it stays and is offered again in the next row.
                if (!stay[t] && MovesOn(t, type[t], kind[t]) && item[t] && real[t] <= RealCountOf(t)) {
                    ++real[t];
                    item[t] = GetNextItemNew(t, item[t], slot[t], walked[t], 1);
                }
            }
            // Told of the new positions while block12 is still the block they were judged against;
            // the next block may replace it just below.
            if (walk12)
                borders.LinesMoved(block12, static_cast<int>(real[0]), static_cast<int>(real[1]));
            // At most one block is stepped past per row and pair, so a following block is tested
            // only after the next row.
            if (walk12 && MoveResultToNext(block12, static_cast<int>(real[0]), static_cast<int>(real[1]))) {
                pResult12->GetNextResult(block12, nullptr);
                borders.NextBlock();
            }
            if (walk23 && MoveResultToNext(block23, static_cast<int>(real[2]), static_cast<int>(real[3])))
                pResult23->GetNextResult(block23, nullptr);
            ++row;
            bool linesLeft = false;
            for (unsigned char t = 0; t < 4; ++t)
                linesLeft = linesLeft || (takes[t] && real[t] <= RealCountOf(t));
            // Ends when each table taking part has shown its last line. The bound on row stops a
            // walk in which no side moves: it allows S + 1 rows, the size the row tables were
            // created with.
            if (row > S || !linesLeft)
                break;
        }
    }

    if (progress)
        progress->SetComplete(2);
    if (anyLines) {
        SetCompared(tookPart[0], 0);
        SetCompared(tookPart[1] || tookPart[2], 1);
        SetCompared(tookPart[3], 2);
    }
    int result = 0;
    // The maps can be built only now that the final number of rows per table is known. The first
    // failure ends the loop, and later tables are then left without maps.
    for (unsigned char t = 0; t < 4; ++t) {
        if (tookPart[t]) {
            result = CreateMapsNew(t, static_cast<int>(rows[t]), static_cast<int>(S), nullptr, static_cast<int>(S), -1);
            if (result != 0)
                return result;
        } else if (!(m_bTWNMode && t == 1 && tookPart[2])) {
            // Table 1 keeps its count in TWN mode if table 2 took part, since both stand for the
            // middle file.
            m_aVirtualLineCount[t] = 0;
        }
    }
    return result;
}

// Decides whether a line copied to another file should get that file's terminator. A line with
// none takes it even when inserted terminators are to be kept, because that test comes first. A
// line with a different one is changed only if the session converts merged line endings; without a
// text session it is left alone.
bool CTextResultWrapper::TakesDestinationTerminator(int lineType, int destType) const
{
    if (destType == VD_LINE_ENDING_NONE || lineType == destType)
        return false;
    if (lineType == VD_LINE_ENDING_NONE)
        return true;
    if (m_bKeepInsertedTerminators)
        return false;
    const auto* text = dynamic_cast<const vd::TextSessionContext*>(m_pParentSession);
    return text && text->ConvertMergedLineEndings() > 0;
}

void CTextResultWrapper::UpdateLineEndings(LineTableItem& item, int iEndingTypeToSet, bool bForceToAddLE,
                                           bool bClearLine)
{
    // The shared routine works on a 64-bit length, while the item stores 32 bits, so the value
    // goes through a local. The item's text pointer is passed by reference and may point to a new
    // buffer afterwards.
    std::uint64_t length = item.dwLineLength;
    UpdateLineEndings(item.psLine, length, item.btLineDataNew, iEndingTypeToSet, bForceToAddLE, bClearLine);
    item.dwLineLength = static_cast<std::uint32_t>(length);
}

// Replaces everything from the first CR or LF on with the wanted terminator. The caller must take
// back all three references, since pointer, length and terminator bits can change together.
// SaveWorkingCopy runs this on a private copy, so the table's own line keeps its ending.
void CTextResultWrapper::UpdateLineEndings(char*& psLine, std::uint64_t& dwLineLength, unsigned char& btLineData,
                                           int iEndingTypeToSet, bool bForceToAddLE, bool bClearLine)
{
    // A line of length 0 gets no terminator, even with bForceToAddLE.
    if (!psLine || dwLineLength == 0)
        return;
    const std::uint64_t length = dwLineLength;
    char* text = psLine;
    std::uint64_t limit = length + 1;
    std::uint64_t pos = 0;
    while (pos < length && psLine[pos] != '\r' && psLine[pos] != '\n')
        ++pos;
    // The last line of a file without a terminator stays that way unless the caller forces one.
    if (pos == length && !bForceToAddLE)
        return;
    // CR LF and CR need a longer buffer; so does an LF added after the text, which must stay zero-terminated.
    const bool grow = iEndingTypeToSet == VD_LINE_ENDING_CRLF || iEndingTypeToSet == VD_LINE_ENDING_CR ||
                      (iEndingTypeToSet == VD_LINE_ENDING_LF && pos == length);
    if (grow) {
        // Room for the longest result plus a zero byte: "ab" forced to CR LF has length 2 and gets
        // 5 bytes, of which 4 are text and the last is zero.
        limit = length + (iEndingTypeToSet == VD_LINE_ENDING_CRLF ? 3 : 2);
        text = new char[limit]();
        std::memcpy(text, psLine, length);
        // Done after the copy, which still reads the old text. Without bClearLine and outside TWN
        // mode the old buffer is not released here, so it stays with whoever holds it.
        if (bClearLine || m_bTWNMode)
            ReleaseText(psLine);
        psLine = text;
    }
    std::uint64_t end = pos;
    // The edit marks share this byte with the terminator bits and must survive the change.
    const unsigned char keep = btLineData & static_cast<unsigned char>(~kLineTermMask);
    switch (iEndingTypeToSet) {
    case VD_LINE_ENDING_CRLF:
        text[end++] = '\r';
        if (end < limit)
            text[end++] = '\n';
        btLineData = keep | kLineTermCRLF;
        break;
    case VD_LINE_ENDING_CR:
        text[end++] = '\r';
        btLineData = keep | kLineTermCR;
        break;
    case VD_LINE_ENDING_LF:
        // In place: an added LF needs the zero byte that follows the text.
        text[end++] = '\n';
        btLineData = keep | kLineTermLF;
        break;
    default:
        break;
    }
    dwLineLength = end;
    // Clears what a shorter ending leaves behind: "ab\r\n" turned to LF in place becomes length 3,
    // and the old LF at index 3 is zeroed together with the closing byte at 4.
    for (std::uint64_t i = end; i < limit; ++i)
        text[i] = 0;
}
