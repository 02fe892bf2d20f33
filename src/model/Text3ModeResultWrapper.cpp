// The in-memory text line tables: line lists, row index, virtual rows, index maps, edits and cloning.
#include "model/Text3ModeResultWrapper.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>

#include "foundation/encoding/LineTerminators.h"
#include "foundation/services/SessionContext.h"
#include "model/LineHelpers.h"
#include "model/Result.h"
#include "model/RowKinds.h"

namespace {

// The code Init returns when there is no valid parent session.
constexpr int kNoSession = -39;

// This test and the next depend on the numeric order of the VD_ROW constants; a new row type
// placed inside these ranges changes what they accept.
bool IsDiffRow(unsigned char type) { return type >= VD_ROW_DIFF && type <= VD_ROW_LAST_DIFF_FAKED; }
bool IsPlaceholderRow(unsigned char type)
{
    return type >= VD_ROW_PLACEHOLDER_LEFT && type <= VD_ROW_LAST_DIFF_FAKED;
}

int PackPlaceholder(unsigned char type, unsigned char gitFlags, unsigned char lineDataFlags)
{
    // The sign of nRealLineNum tells what a row is: above 0 it is a line number, 0 means no line,
    // and below 0 it holds a placeholder's type, Git marks and line data flags packed into one
    // value.
    return korta_util::GetNegativeFromDiff(type, gitFlags, lineDataFlags);
}

void UnpackPlaceholder(int packed, unsigned char& type, unsigned char& gitFlags, unsigned char& lineDataFlags)
{
    lineDataFlags = 0;
    korta_util::GetDiffFromNegative(packed, type, gitFlags, lineDataFlags);
}

} // namespace

CText3ModeResultWrapper::CText3ModeResultWrapper(vd::SessionContext* pParentSession, int b3Mode)
    : CTextResultWrapper(pParentSession, pParentSession, b3Mode, false)
{
    SetFST(0, 0, 0);
}

CText3ModeResultWrapper::CText3ModeResultWrapper(vd::CompareSettings& settings, int b3Mode)
    : CTextResultWrapper(&settings, nullptr, b3Mode, false)
{
    SetFST(0, 0, 0);
}

// Takes down all four tables, lines and maps alike.
CText3ModeResultWrapper::~CText3ModeResultWrapper() { ResetMaps(-1, true, true); }

// Loaded texts lie inside the arenas and go when an arena is cleared, while texts made later come
// from new[] one by one. Only the second kind may reach delete[], so each arena is asked first.
void CText3ModeResultWrapper::ReleaseText(char* p)
{
    if (!p)
        return;
    for (const TextArena& a : m_arenas)
        if (a.Owns(p))
            return;
    delete[] p;
}

void CText3ModeResultWrapper::FreeItem(unsigned char table, LineTableItem* item)
{
    // Table 2 shares the texts and edits of table 1.
    if (table != 2) {
        ReleaseText(item->psLine);
        korta_util::ClearEditedData(item->pEdited);
    }
    // A record goes back to the pool of the table it was taken from, so the caller must pass that
    // table and not its pair.
    m_pools[table].Free(item);
}

// The map comes from calloc and has to go through free. The virtual line count is left alone, so
// readers test the map pointer as well as the count.
void CText3ModeResultWrapper::FreeMaps(unsigned char t)
{
    std::free(m_aVirtToRealMap[t]);
    m_aVirtToRealMap[t] = nullptr;
    m_mapRoom[t] = 0;
    m_diffRows[t].Clear();
    m_matchRows[t].Clear();
}

// Resets the counts and drops the rows of a table, but leaves its list of lines, which
// DeleteLineTable frees.
void CText3ModeResultWrapper::CloseFileData(unsigned char t, bool)
{
    if (t > 3)
        return;
    ForgetLiteStates();
    // The flags of every table are cleared, not just this one's, as a compare also involves the
    // other files.
    for (bool& c : m_pbCompared)
        c = false;
    m_aConvertToUTF8[t] = 1;
    m_aTotalLength[t] = 0;
    m_aRealLineCount[t] = m_aVirtualLineCount[t] = 0;
    m_aMatchLineCount[t] = m_aEqualFakedLineCount[t] = m_aDiffLineCount[t] = m_aDiffFakedLineCount[t] = 0;
    FreeMaps(t);
}

namespace {

// The number a row has among the rows of its kind, 1 for the first; 0 for a row of another kind.
unsigned int NumberAmongKind(const RowRank& kind, unsigned int row)
{
    // Rank counts the marked rows above the given one. With rows 3, 7 and 8 marked, row 7 gives 2
    // and row 5 gives 0.
    return kind.Has(row) ? kind.Rank(row) + 1 : 0;
}

} // namespace

unsigned int CText3ModeResultWrapper::GetMatchNumByVirtLineNum(unsigned char t, int virt)
{
    if (t > 3 || virt < 0)
        return 0;
    // A row past the end is treated as the last row: with 10 rows, 50 asks about row 10.
    return NumberAmongKind(m_matchRows[t], std::min<unsigned>(virt, m_aVirtualLineCount[t]));
}

unsigned int CText3ModeResultWrapper::GetDiffAndFakeNumByVirtLineNum(unsigned char t, int virt)
{
    if (t > 3 || virt < 0)
        return 0;
    return NumberAmongKind(m_diffRows[t], std::min<unsigned>(virt, m_aVirtualLineCount[t]));
}

// Numbers past the count the compare gave are held at it.
unsigned int CText3ModeResultWrapper::GetVirtLineNumByMatchNum(unsigned char t, int n)
{
    if (t > 3 || n < 0)
        return 0;
    // With 5 matched and 2 equal filler rows, asking for number 9 looks up number 7.
    return static_cast<unsigned int>(
        m_matchRows[t].Select(std::min<unsigned>(n, m_aMatchLineCount[t] + m_aEqualFakedLineCount[t])));
}

unsigned int CText3ModeResultWrapper::GetVirtLineNumByDiffAndFakeNum(unsigned char t, int n)
{
    if (t > 3 || n < 0)
        return 0;
    return static_cast<unsigned int>(
        m_diffRows[t].Select(std::min<unsigned>(n, m_aDiffLineCount[t] + m_aDiffFakedLineCount[t])));
}

// Rebuilds the index from line number to record after the list has changed. With
// bUpdateRealLineCount the count is taken from the list; without it m_aRealLineCount must already
// be right, because the index is built to that length.
void CText3ModeResultWrapper::ResetAuxTable(unsigned char t, bool bUpdateRealLineCount)
{
    if (t > 3)
        return;
    ForgetLiteStates();
    LineRows& aux = m_aLineTableAux[t];
    aux.clear();
    if (!m_aLineTable[t])
        return;
    if (bUpdateRealLineCount) {
        aux.Build(m_aLineTable[t]);
        m_aRealLineCount[t] = static_cast<unsigned int>(aux.size() - 1);
        return;
    }
    aux.Build(m_aLineTable[t], m_aRealLineCount[t]);
}

LineTableItem* CText3ModeResultWrapper::RowLine(unsigned char t, const stNewVirtToRealMap& row) const
{
    if (t > 3)
        return nullptr;
    // A reader for a single lookup. Loops over many rows make one reader themselves and call the
    // other overload with it.
    LineRows::Reader lines(m_aLineTableAux[t]);
    return RowLine(t, row, lines);
}

LineTableItem* CText3ModeResultWrapper::RowLine(unsigned char t, const stNewVirtToRealMap& row,
                                                LineRows::Reader& lines) const
{
    if (t > 3 || row.nRealLineNum <= 0)
        return nullptr;
    // A row past the table's last line shows the last line (a table that lost its last terminator).
    const std::size_t real = std::min(static_cast<unsigned>(row.nRealLineNum), m_aRealLineCount[t]);
    return real < lines.size() ? lines[real] : nullptr;
}

const stNewVirtToRealMap* CText3ModeResultWrapper::VirtualRow(unsigned char t, unsigned int v) const
{
    // Rows count from 1; entry 0 of the map is not a row to show.
    if (t > 3 || !m_aVirtToRealMap[t] || v == 0 || v > m_aVirtualLineCount[t])
        return nullptr;
    return &m_aVirtToRealMap[t][v];
}

// Finds a record by line number (in_original) or by row number. A null result does not mean
// nothing was written: for a row without a line, the type, Git marks and flags are still reported,
// so a caller that needs them must not stop at the null.
LineTableItem* CText3ModeResultWrapper::GetLineDataOnly(unsigned char t, int index, int in_original, int,
                                                        unsigned char* pbtDiff, unsigned char* pbtGitFlags,
                                                        unsigned char* pbtLineDataFlags, unsigned int* pnRealLine,
                                                        int* pbLastLine)
{
    if (index < 0 || t > 3)
        return nullptr;
    auto report = [&](LineTableItem* item, unsigned int real) {
        if (pbtDiff) *pbtDiff = item->btDiffNew & kDiffTypeMask;
        if (pbtGitFlags) *pbtGitFlags = item->ucGitFlags;
        // The type reported above is masked, which loses the conflict bit, so it is handed over
        // with the line data flags.
        if (pbtLineDataFlags) *pbtLineDataFlags = item->btLineDataNew | (item->btDiffNew & kDiffConflict);
        if (pnRealLine) *pnRealLine = real;
        // Set to 1 on the last line and otherwise left untouched, so the caller has to start it at
        // 0.
        if (pbLastLine && real == m_aRealLineCount[t]) *pbLastLine = 1;
        return item;
    };
    if (in_original) {
        // Both limits are needed: the count says which lines are valid, and the index may be
        // shorter than the count when it has been cleared. Number 0 is accepted and gives the head
        // record.
        if (!m_aLineTable[t] || static_cast<unsigned>(index) > m_aRealLineCount[t] ||
            static_cast<std::size_t>(index) >= m_aLineTableAux[t].size())
            return nullptr;
        return report(m_aLineTableAux[t][index], static_cast<unsigned>(index));
    }
    if (!m_aVirtToRealMap[t] || static_cast<unsigned>(index) > m_aVirtualLineCount[t])
        return nullptr;
    const stNewVirtToRealMap& row = m_aVirtToRealMap[t][index];
    if (LineTableItem* line = RowLine(t, row))
        return report(line, static_cast<unsigned>(row.nRealLineNum));
    // A row with number 0 has only its own type to report; a negative number is unpacked over
    // these starting values.
    unsigned char type = row.btVirtualLineType, git = 0, ld = 0;
    if (row.nRealLineNum < 0)
        UnpackPlaceholder(row.nRealLineNum, type, git, ld);
    if (pbtDiff) *pbtDiff = type;
    if (pbtGitFlags) *pbtGitFlags = git;
    if (pbtLineDataFlags) *pbtLineDataFlags = ld & 0x10;
    return nullptr;
}

// Returns the first row carrying one of the mask's marks, or 0. In either direction `last` is the
// highest row that may be looked at: from 5 with last 9, step 1 visits 5 to 9 and step -1 visits 5
// down to 1.
unsigned int CText3ModeResultWrapper::FindGitMark(unsigned char t, int from, int last, int step,
                                                  unsigned char mask) const
{
    if (t > 3 || !m_aVirtToRealMap[t] || (step != 1 && step != -1))
        return 0;
    // Lines past the table's end have no marks.
    const long long end = std::min<long long>(last, m_aVirtualLineCount[t]);
    const stNewVirtToRealMap* vtr = m_aVirtToRealMap[t];
    LineRows::Reader lines(m_aLineTableAux[t]);
    // The wide signed counter lets the downward walk go to 0 and stop there, where an unsigned one
    // would wrap.
    for (long long v = from; v >= 1 && v <= end; v += step) {
        const stNewVirtToRealMap& row = vtr[v];
        unsigned char git = 0;
        if (row.nRealLineNum > 0) {
            const LineTableItem* line = RowLine(t, row, lines);
            git = line ? line->ucGitFlags : 0;
        } else if (row.nRealLineNum < 0) {
            unsigned char type = 0, ld = 0;
            UnpackPlaceholder(row.nRealLineNum, type, git, ld);
        }
        if (git & mask)
            return static_cast<unsigned int>(v);
    }
    return 0;
}

// Gives a copy of the record, which still points at the table's own texts; the copy must not be
// used to free them. The item is emptied first, so after a false result it holds nothing from an
// earlier call.
bool CText3ModeResultWrapper::GetLineData(unsigned char t, int index, int in_original, LineTableItem& item,
                                          unsigned int* pnRealLine)
{
    item = LineTableItem();
    if (pnRealLine)
        *pnRealLine = 0;
    if (t > 3 || index < 0)
        return false;
    if (!in_original) {
        if (!m_aVirtToRealMap[t] || static_cast<unsigned>(index) > m_aVirtualLineCount[t])
            return false;
        const stNewVirtToRealMap& row = m_aVirtToRealMap[t][index];
        if (row.nRealLineNum != 0) {
            if (const LineTableItem* line = RowLine(t, row))
                item = *line;
            if (pnRealLine)
                *pnRealLine = static_cast<unsigned>(std::max(row.nRealLineNum, 0));
        } else {
            item.SetDiff(row.btVirtualLineType);
        }
        return true;
    }
    if (static_cast<std::size_t>(index) >= m_aLineTableAux[t].size() || static_cast<unsigned>(index) > m_aRealLineCount[t])
        return false;
    item = *m_aLineTableAux[t][index];
    if (pnRealLine)
        *pnRealLine = static_cast<unsigned>(index);
    return true;
}

// The result can be negative, namely for a placeholder row, so callers have to test for above 0
// before using it as a line number. 0 stands for a row without a line and for a row outside the
// table.
int CText3ModeResultWrapper::GetRealLineNum(unsigned char t, int virt)
{
    if (!IsValidParent(true, false) || virt <= 0 || t > 3 || !m_aVirtToRealMap[t] ||
        static_cast<unsigned>(virt) > m_aVirtualLineCount[t])
        return 0;
    return m_aVirtToRealMap[t][virt].nRealLineNum;
}

// The pointer returned belongs to the table and is good only until the line is edited, saved or
// deleted. Use the length given, which is 0 with a null result.
const char* CText3ModeResultWrapper::GetLine(unsigned char t, int index, int in_original, unsigned int& length)
{
    length = 0;
    LineTableItem copy;
    if (!GetLineData(t, index, in_original, copy, nullptr) || (!copy.psLine && !copy.pEdited))
        return nullptr;
    // A typed text takes the place of the one the line was read with, which stays in psLine beside
    // it.
    if ((copy.btLineDataNew & kLineEdited) && copy.pEdited) {
        length = static_cast<unsigned int>(copy.pEdited->dwLineLength);
        return copy.pEdited->pStr;
    }
    length = static_cast<unsigned int>(copy.dwLineLength);
    return copy.psLine;
}

// Returns 1 only for a line with a typed text; on 0 the two output arguments keep what the caller
// had in them.
int CText3ModeResultWrapper::IsEditedLine(unsigned char t, int index, int in_original, const char*& psEditedLine,
                                          int* pnLineLength)
{
    if (index < 1 || t > 3)
        return 0;
    LineTableItem* item = in_original ? GetLineDataOnly(t, index, 1, 0, nullptr, nullptr, nullptr, nullptr, nullptr)
                                      : GetLineDataOnly(t, index, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr);
    if (!item || !(item->btLineDataNew & kLineEdited) || !item->pEdited)
        return 0;
    psEditedLine = item->pEdited->pStr;
    if (pnLineLength)
        *pnLineLength = static_cast<int>(item->pEdited->dwLineLength);
    return 1;
}

// The table takes over psEditedLine without copying it, so it must come from new[] and the caller
// must not free it after the line has been changed. With btEdited it is kept as a typed text
// beside the old one; without, it replaces the line's text and drops any typed one.
void CText3ModeResultWrapper::SetEditedLine(unsigned char t, int index, int in_original, unsigned char btEdited,
                                            char* psEditedLine, int nLineLength)
{
    if (index <= 0 || !m_settings || t > 3)
        return;
    KeepWalkStatesOfFill();
    // An edit of table 2 is made on table 1, whose record owns the texts both share.
    const unsigned char table = t == 2 ? 1 : t;
    LineTableItem* pair = nullptr;
    // Table 2 is checked before anything changes: if it cannot supply a record for this index, the
    // edit is dropped and both tables stay as they were.
    if (m_b3Mode && table == 1) {
        const unsigned count = in_original ? m_aRealLineCount[2] : m_aVirtualLineCount[2];
        if (!m_aLineTable[2] || static_cast<unsigned>(index) > count ||
            (in_original ? m_aLineTableAux[2].empty() : !m_aVirtToRealMap[2]))
            return;
        pair = GetLineDataOnly(2, index, in_original, 0, nullptr, nullptr, nullptr, nullptr, nullptr);
    }
    LineTableItem* item = GetLineDataOnly(table, index, in_original, 0, nullptr, nullptr, nullptr, nullptr, nullptr);
    if (!item)
        return;
    // The copy must be the record that shares the line's texts, or it would keep a text freed here.
    if (pair && in_original)
        pair = TwinOf(table, item, index);
    item->btLineDataNew &= static_cast<unsigned char>(~kLineEdited);
    if (btEdited) {
        item->btLineDataNew |= kLineEdited;
        korta_util::ClearEditedData(item->pEdited);
        item->pEdited = new EditedData{static_cast<std::uint64_t>(nLineLength), psEditedLine};
    } else {
        ReleaseText(item->psLine);
        item->psLine = psEditedLine;
        item->dwLineLength = static_cast<std::uint64_t>(nLineLength);
        korta_util::ClearEditedData(item->pEdited);
    }
    // The pointers are shared, not copied. Without this step the record in table 2 would still
    // point at the text or edit freed just above.
    if (pair && pair != item) {
        pair->btLineDataNew = item->btLineDataNew;
        pair->pEdited = item->pEdited;
        if (!btEdited) {
            pair->psLine = item->psLine;
            pair->dwLineLength = item->dwLineLength;
        }
    }
}

// Adds to the caller's counter without clearing it, and counts the head record too: a table of
// three lines adds 4.
void CText3ModeResultWrapper::CountLineData(unsigned char t, std::uint64_t& counter)
{
    if (t > 3)
        return;
    for (LineTableItem* p = m_aLineTable[t]; p; p = p->pNext)
        ++counter;
}

// Appends at `last`, which the caller keeps from one call to the next; a null `last` starts a new
// list with a head record. Neither the line count nor the index follows, so both have to be
// renewed afterwards.
void CText3ModeResultWrapper::AddItemToLineTable(unsigned char t, LineTableItem* item, LineTableItem*& last)
{
    if (!item || t > 3)
        return;
    if (!last) {
        last = NewItem(t);
        m_aLineTable[t] = last;
    }
    last->pNext = item;
    last = item;
}

// Puts a copy of `data` behind `after` and returns the new record. In three-way mode the line also
// gets a twin in the other middle table, and `pair` comes back as that twin. The line counts, the
// index and the row map are not touched here.
LineTableItem* CText3ModeResultWrapper::InsertItemToLineTable(unsigned char t, LineTableItem* data,
                                                              LineTableItem* after, LineTableItem*& pair,
                                                              bool bStickCursor)
{
    if (!IsValidParent(true, false) || !data || t > 3)
        return nullptr;
    KeepWalkStatesOfFill();
    ++m_liteLineMoves;
    LineTableItem* item = NewItem(t);
    item->btDiffNew = data->btDiffNew;
    item->cSymb = data->cSymb;
    item->btLineDataNew = data->btLineDataNew;
    item->dwLineLength = data->dwLineLength;
    item->pEdited = korta_util::CopyEditedData(data->pEdited);
    item->dwVirtualLineNum = after ? after->dwVirtualLineNum + 1 : 0;
    item->SetStickCursor(bStickCursor);
    if (data->psLine) {
        // The two extra bytes are zeroed, so the text ends in a zero. It comes from new[], as
        // ReleaseText expects of a text outside the arenas.
        item->psLine = new char[data->dwLineLength + 2]();
        std::memcpy(item->psLine, data->psLine, data->dwLineLength);
    }

    if (after) {
        // The line before the insertion point decides the terminator of the new line.
        LineTableItem* before = after;
        while (before && before->GetDiff() > VD_ROW_DIFF)
            before = before->pNext;
        if (before && before->psLine) {
            int destType = korta_util::GetLineEndingType(before->psLine, static_cast<int>(before->dwLineLength),
                                                         korta_util::IsCROnly(before->btLineDataNew));
            if (destType == VD_LINE_ENDING_NONE) {
                // The last line of the file gets a terminator of the file's latest kind first.
                const unsigned char latest = GetLatestLEType(t, static_cast<int>(m_aRealLineCount[t]));
                destType = korta_util::LineEndingKindOf(latest);
                UpdateLineEndings(*before, destType, true, true);
            }
            if (item->psLine && item->dwLineLength > 0) {
                const int newType = korta_util::GetLineEndingType(item->psLine, static_cast<int>(item->dwLineLength),
                                                                  korta_util::IsCROnly(item->btLineDataNew));
                if (TakesDestinationTerminator(newType, destType))
                    UpdateLineEndings(*item, destType, before->pNext != nullptr, true);
            }
        }
        item->pNext = after->pNext;
        after->pNext = item;
    } else {
        // Without a line to follow, the new record takes the place of the head. The old head's
        // link is read before that record is freed.
        item->pNext = m_aLineTable[t] ? m_aLineTable[t]->pNext : nullptr;
        if (m_aLineTable[t])
            FreeItem(t, m_aLineTable[t]);
        m_aLineTable[t] = item;
    }

    // The twin holds the same text and edit pointers as the new record, which is how TwinOf later
    // recognises the two.
    if (m_b3Mode && (t == 1 || t == 2)) {
        const unsigned char other = t == 1 ? 2 : 1;
        // Looked up only when the caller did not bring it. The new record is already linked, but
        // behind `after`, so a walk of both lists side by side still meets `after` and its twin at
        // the same step.
        if (!pair && after)
            pair = TwinOf(t, after, GetRealLineNum(t, static_cast<int>(after->dwVirtualLineNum)));
        LineTableItem* twin = NewItem(other);
        twin->dwLineLength = item->dwLineLength;
        twin->btLineDataNew = item->btLineDataNew;
        twin->pEdited = item->pEdited;
        twin->psLine = item->dwLineLength ? item->psLine : nullptr;
        if (pair) {
            twin->dwVirtualLineNum = pair->dwVirtualLineNum + 1;
            twin->pNext = pair->pNext;
            pair->pNext = twin;
        } else {
            twin->pNext = m_aLineTable[other];
            m_aLineTable[other] = twin;
        }
        // Handed back so that the next line of a run can be inserted behind this twin without
        // another search.
        pair = twin;
    }
    return item;
}

// Finds the record of the same line in the other middle table. The index gives it at once when
// both tables hold it under the same number with the same text pointers; otherwise both lists are
// walked in step, which takes time in proportion to the number of lines.
LineTableItem* CText3ModeResultWrapper::TwinOf(unsigned char t, const LineTableItem* item, int real) const
{
    const unsigned char other = t == 1 ? 2 : 1;
    const LineRows& aux = m_aLineTableAux[t];
    const LineRows& twins = m_aLineTableAux[other];
    const auto at = static_cast<std::size_t>(real);
    // Twins share their texts.
    if (real >= 0 && at < aux.size() && at < twins.size() && aux[at] == item && twins[at] &&
        twins[at]->psLine == item->psLine && twins[at]->pEdited == item->pEdited)
        return twins[at];
    for (LineTableItem *a = m_aLineTable[t], *b = m_aLineTable[other]; a && b; a = a->pNext, b = b->pNext)
        if (a == item)
            return b;
    return nullptr;
}

// Gives the row the record says it is on. The row may meanwhile show some other line, so callers
// compare before changing it.
stNewVirtToRealMap* CText3ModeResultWrapper::MapRowOf(unsigned char t, const LineTableItem* item)
{
    return m_aVirtToRealMap[t] && item->dwVirtualLineNum <= m_aVirtualLineCount[t]
               ? &m_aVirtToRealMap[t][item->dwVirtualLineNum]
               : nullptr;
}

// A record about to be freed must not be reachable by line number or by row. The link in the list
// is left to the caller.
void CText3ModeResultWrapper::ForgetLookups(unsigned char t, std::size_t at, stNewVirtToRealMap* row)
{
    m_aLineTableAux[t].Set(at, nullptr);
    if (row)
        row->nRealLineNum = 0;
}

LineTableItem* CText3ModeResultWrapper::DeleteItemFromTable(unsigned char t, unsigned int realLine,
                                                            LineTableItem* after, bool bStickCursor)
{
    if (t > 3)
        return nullptr;
    KeepWalkStatesOfFill();
    if (!after)
        after = GetLineDataOnly(t, static_cast<int>(realLine), 1, 0, nullptr, nullptr, nullptr, nullptr, nullptr);
    if (!after)
        return nullptr;
    LineTableItem* victim = after->pNext;
    if (!victim) {
        after->pNext = nullptr;
        return after;
    }
    ++m_liteLineMoves;
    const LineRows& aux = m_aLineTableAux[t];
    const std::size_t next = static_cast<std::size_t>(realLine) + 1;
    // The index and the row map must both lead to the record the list gives. This is tested before
    // anything is unlinked, so a mismatch leaves the list, index and map unchanged.
    if (next >= aux.size() || aux[next] != victim)
        return nullptr;
    stNewVirtToRealMap* row = MapRowOf(t, victim);
    if (row && RowLine(t, *row) != victim)
        return nullptr;
    // Lookups first, then the link, then the record: at no point does something still lead to
    // freed memory.
    ForgetLookups(t, next, row);
    after->pNext = victim->pNext;
    FreeItem(t, victim);
    if (bStickCursor)
        after->SetStickCursor(true);

    if (m_b3Mode && (t == 1 || t == 2)) {
        const unsigned char other = t == 1 ? 2 : 1;
        // The search goes by the line before the deleted one, because that record and its texts
        // still exist.
        LineTableItem* pairAfter = TwinOf(t, after, static_cast<int>(realLine));
        if (pairAfter && pairAfter->pNext) {
            LineTableItem* twin = pairAfter->pNext;
            const LineRows& oaux = m_aLineTableAux[other];
            stNewVirtToRealMap* orow = MapRowOf(other, twin);
            if (next < oaux.size() && oaux[next] == twin) {
                if (orow && RowLine(other, *orow) != twin)
                    return after;
                ForgetLookups(other, next, orow);
                pairAfter->pNext = twin->pNext;
                // The texts of the pair belong to table 1 and were freed with it.
                twin->psLine = nullptr;
                twin->pEdited = nullptr;
                m_pools[other].Free(twin);
            } else if (orow) {
                // The twin shares the texts just freed: its row must not show it.
                orow->nRealLineNum = 0;
            }
        }
    }
    return after;
}

// Builds the rows from the compare results. Returns kNoSession without a valid parent, the fill's
// own code if that fails, and otherwise 0 when `empty` is still set and 1 when it is not.
int CText3ModeResultWrapper::Init(CResult* r12, CResult* r23, CTextFile*, CTextFile*, CTextFile* pFile3, bool bGitMode,
                                  bool bGitMergeUpdate)
{
    if (!IsValidParent(true, false))
        return kNoSession;
    if (!m_b3Mode && m_settings->TextLite())
        m_b3Mode = 1;
    ForgetLiteStates();
    m_comparedLines.reset();
    int empty = 1;
    // A Git merge update keeps the rows there are and goes straight to the Git fill; `empty` then
    // stays 1 and the result is 0.
    if (!bGitMergeUpdate) {
        for (unsigned char p = 0; p < 3; ++p)
            SetCompared(false, p);
        if (int r = FillLineTableNew(r12, r23, empty); r != 0)
            return r;
        if (!bGitMode) {
            // Both values describe the rows just laid out, so they are taken only after the fill
            // has succeeded. Git mode does not get here and keeps the digest cleared above.
            m_fillCheckWaits = FillCanKeepWalkStates(r12, r23);
            m_comparedLines = DescribedLinesDigest(r12, r23);
            m_bInited = 1;
            return empty ? 0 : 1;
        }
    }
    if (FillLineTableGit(r12, pFile3) == 0)
        m_bInited = 1;
    return empty ? 0 : 1;
}

// Makes the typed texts the lines' own texts after a save and clears the marks that saving
// settles. Returns -1 without settings or without a table, otherwise 0.
int CText3ModeResultWrapper::SaveAndValidateChanges(unsigned char t)
{
    if (!m_settings || t > 3)
        return -1;
    // Saving clears the marks of lines put in by edits, which the light refill reads, and which tell the lines
    // the compare's blocks describe from others: the rows are no longer laid out by those blocks.
    ForgetLiteStates();
    m_comparedLines.reset();
    const unsigned char table = t == 2 ? 1 : t;
    if (!m_aLineTable[table])
        return -1;
    constexpr unsigned char kKeptMarks = 0x08 | 0x20 | 0x40 | 0x80;
    // The other pair's table of the middle file holds the same lines and shares their texts, which are freed
    // here: its records take the saved texts, whichever pair the save came from. They keep their rows, which
    // a copy of the table would lose, and with them the twins that later edits change together.
    const bool twins = table == 1 && m_b3Mode && m_aLineTable[2];
    LineTableItem* twin = twins ? m_aLineTable[2]->pNext : nullptr;
    bool inStep = true;
    for (LineTableItem* p = m_aLineTable[table]->pNext; p; p = p->pNext) {
        if (p->pEdited && p->pEdited->pStr && (p->btLineDataNew & kLineEdited)) {
            ReleaseText(p->psLine);
            p->psLine = p->pEdited->pStr;
            p->dwLineLength = p->pEdited->dwLineLength;
            // The line now holds this text, so the pointer is taken out of the edit record first;
            // clearing the record would otherwise free it.
            p->pEdited->pStr = nullptr;
            korta_util::ClearEditedData(p->pEdited);
        }
        p->btLineDataNew &= kKeptMarks;
        if (!twins)
            continue;
        // The other table has run out of lines. Table 1 is still finished, and table 2 is rebuilt
        // after the loop.
        if (!twin) {
            inStep = false;
            continue;
        }
        // Pointers are handed on, so both records again name the same text and the old one, freed
        // above, is no longer referred to.
        twin->psLine = p->psLine;
        twin->dwLineLength = p->dwLineLength;
        twin->pEdited = p->pEdited;
        twin->btLineDataNew &= kKeptMarks;
        twin = twin->pNext;
    }
    // Tables that no longer held the same lines (none known to) are made so again, at the price of the rows.
    if (twins && (twin || !inStep)) {
        // With bAcceptAll false the clone shares the texts of table 1 and returns no undo text.
        // The row map of table 2 is dropped afterwards, since its records have been refilled.
        std::vector<std::string> none;
        CloneData(1, 2, false, none);
        ResetMaps(2, false, false);
    }
    return 0;
}

LineTableItem* CText3ModeResultWrapper::GetLineTableNew(unsigned char t, unsigned char)
{
    return t < 4 ? m_aLineTable[t] : nullptr;
}

// Makes table dst hold the lines of src. With bAcceptAll each text is copied, and the old content
// of dst is appended to lstBuffer as one undo text; without it, dst only points at the texts of
// src, as table 2 does with table 1. Records of dst are reused in order before new ones are made.
void CText3ModeResultWrapper::CloneData(unsigned char src, unsigned char dst, int bAcceptAll,
                                        std::vector<std::string>& lstBuffer)
{
    if (src > 3 || dst > 3 || src == dst)
        return;
    KeepWalkStatesOfFill();
    m_btUTF8StartByte[dst] = m_btUTF8StartByte[src];
    std::string undo;
    LineTableItem* last = m_aLineTable[dst];
    LineTableItem* reuse = last ? last->pNext : nullptr;
    if (!last) {
        last = NewItem(dst);
        m_aLineTable[dst] = last;
    }
    for (LineTableItem* s = m_aLineTable[src] ? m_aLineTable[src]->pNext : nullptr; s; s = s->pNext) {
        LineTableItem* item = reuse;
        if (item) {
            reuse = item->pNext;
            if (bAcceptAll) {
                // The undo keeps what the table showed: a typed line's text, not the one it was read with.
                undo += korta_util::CurrentLineText(item);
                // The texts of table 2 belong to table 1 and are not freed through it.
                if (dst != 2) {
                    ReleaseText(item->psLine);
                    korta_util::ClearEditedData(item->pEdited);
                }
            }
            // Resetting the record also wipes its link, so the link is saved and put back.
            LineTableItem* keepNext = item->pNext;
            *item = LineTableItem();
            item->pNext = keepNext;
        } else {
            item = NewItem(dst);
        }
        item->btLineDataNew = s->btLineDataNew;
        item->dwLineLength = s->dwLineLength;
        if (!bAcceptAll) {
            item->psLine = s->psLine;
            item->pEdited = s->pEdited;
        } else {
            if (s->psLine) {
                item->psLine = new char[s->dwLineLength + 2]();
                std::memcpy(item->psLine, s->psLine, s->dwLineLength);
            }
            item->pEdited = korta_util::CopyEditedData(s->pEdited);
        }
        last->pNext = item;
        last = item;
    }
    // Lines of the destination beyond the source's last line go.
    LineTableItem* surplus = reuse;
    // The list is cut here before the surplus is freed, so it never runs on into freed records.
    last->pNext = nullptr;
    while (surplus) {
        LineTableItem* next = surplus->pNext;
        if (bAcceptAll)
            undo += korta_util::CurrentLineText(surplus);
        FreeItem(dst, surplus);
        surplus = next;
    }
    // The count comes first, because ResetAuxTable called with false builds the index to exactly
    // that length.
    m_aRealLineCount[dst] = m_aRealLineCount[src];
    ResetAuxTable(dst, false);
    if (bAcceptAll)
        lstBuffer.push_back(std::move(undo));
}

// Counts the lines behind the head record and rebuilds the index to match: a list of a head and
// three lines gives 3.
void CText3ModeResultWrapper::UpdateRealLineCount(unsigned char t)
{
    if (t > 3)
        return;
    unsigned int n = 0;
    for (LineTableItem* p = m_aLineTable[t] ? m_aLineTable[t]->pNext : nullptr; p; p = p->pNext)
        ++n;
    m_aRealLineCount[t] = n;
    ResetAuxTable(t, false);
}

// A negative table number means all four tables and a number above 3 none. With bRemoveAll the
// lines go too; otherwise only the row maps are freed.
void CText3ModeResultWrapper::ResetMaps(int table, int bRemoveAll, int)
{
    ForgetLiteStates();
    for (int t = table < 0 ? 0 : table; t <= (table < 0 ? 3 : table) && t < 4; ++t) {
        if (bRemoveAll && m_aLineTable[t])
            DeleteLineTable(static_cast<unsigned char>(t), true, nullptr);
        FreeMaps(static_cast<unsigned char>(t));
    }
}

// Takes table numbers as ResetMaps does, but frees nothing: the map and the kinds of its rows
// stay.
void CText3ModeResultWrapper::ResetVirtualCounters(int table)
{
    for (int t = table < 0 ? 0 : table; t <= (table < 0 ? 3 : table) && t < 4; ++t) {
        m_aVirtualLineCount[t] = 0;
        m_aMatchLineCount[t] = m_aEqualFakedLineCount[t] = m_aDiffLineCount[t] = m_aDiffFakedLineCount[t] = 0;
    }
}

// Frees either the whole table or, when pStartItem is a later record, just the records from there
// on. In the second case the record before pStartItem still links to it, so the caller has to end
// the list there. The index is emptied either way.
void CText3ModeResultWrapper::DeleteLineTable(unsigned char t, int bUsingThread, LineTableItem* pStartItem)
{
    if (t > 3)
        return;
    ForgetLiteStates();
    const bool whole = (!pStartItem && bUsingThread) || (pStartItem && pStartItem == m_aLineTable[t]);
    if (whole) {
        // Items and loaded texts live in the table's blocks: dropping the blocks frees the whole table
        // at once, so no background thread is needed for it. Texts and edits made later are freed here.
        if (t != 2) {
            // Gathers the blocks of all arenas once, so the ownership test inside the loop need
            // not go through the arenas for each line.
            const ArenaBlocks arenas(m_arenas);
            for (LineTableItem* p = m_aLineTable[t]; p; p = p->pNext) {
                if (p->psLine && !arenas.Owns(p->psLine))
                    delete[] p->psLine;
                korta_util::ClearEditedData(p->pEdited);
            }
        }
        m_pools[t].Clear();
        // In three-way mode table 2 shares texts with table 1, so clearing it leaves its arena in
        // place.
        if (t != 2 || !m_b3Mode)
            m_arenas[t].Clear();
        m_aLineTable[t] = nullptr;
        m_aConvertToUTF8[t] = 1;
    } else {
        for (LineTableItem* p = pStartItem; p;) {
            // The link is read before the record goes back to the pool.
            LineTableItem* next = p->pNext;
            FreeItem(t, p);
            p = next;
        }
    }
    m_aLineTableAux[t].clear();
    m_aLineTableAux[t].shrink_to_fit();
}

// Replaces the row map of a table by an empty one. Returns 88 when memory runs out and 0
// otherwise, including for a size of 0 or less, which leaves the table without a map.
int CText3ModeResultWrapper::CreateVirtToRealTable(unsigned char t, unsigned char**, int nSize)
{
    if (t > 3)
        return 0;
    ForgetLiteStates();
    // Set to 0 before the allocation, so that a failed one leaves no map and no room on record.
    m_mapRoom[t] = 0;
    std::free(m_aVirtToRealMap[t]);
    m_aVirtToRealMap[t] = nullptr;
    if (nSize > 0) {
        // The table is sized for every line of all files, while the rows are usually about half of that:
        // zeroed pages from the system (a zero entry is an empty row) stay out of memory until a row is
        // written.
        static_assert(std::is_trivially_copyable_v<stNewVirtToRealMap>);
        // Rows count from 1, so entry 0 is extra, and one more entry follows the last row: a size
        // of 100 gives 102 entries.
        m_aVirtToRealMap[t] =
            static_cast<stNewVirtToRealMap*>(std::calloc(static_cast<std::size_t>(nSize) + 2, sizeof(stNewVirtToRealMap)));
        if (!m_aVirtToRealMap[t])
            return 88;
        m_mapRoom[t] = static_cast<unsigned int>(nSize) + 2;
    }
    return 0;
}

// Writes the next row of the map. `row` is the number of rows written so far, so 0 fills entry 1
// and comes back as 1; the caller passes the same variable again for each row.
void CText3ModeResultWrapper::SetVTRArrayItem(unsigned char t, unsigned int& row, unsigned int realLine,
                                              unsigned char type, unsigned char gitFlags,
                                              unsigned char lineDataFlags, unsigned char, unsigned char*,
                                              unsigned int)
{
    // m_aVirtualLineCount has to be set before rows are written, because rows beyond it are
    // dropped and `row` stops advancing.
    if (t > 3 || row >= m_aVirtualLineCount[t])
        return;
    if (m_aVirtToRealMap[t]) {
        stNewVirtToRealMap& e = m_aVirtToRealMap[t][row + 1];
        e.btVirtualLineType = type;
        // Only a matched row may keep 0 as its number. Any other row without a line gets a
        // negative number, which carries the marks that have no line record to live in.
        e.nRealLineNum = (realLine != 0 || type == VD_ROW_MATCH) ? static_cast<int>(realLine)
                                                                  : PackPlaceholder(type, gitFlags, lineDataFlags);
    }
    ++row;
}

int CText3ModeResultWrapper::CreateMapsNew(unsigned char t, int rows, int, unsigned char**, int, int)
{
    CreateMaps(t, rows, 0);
    // Set after CreateMaps, which works from the number of rows passed to it. A negative number
    // becomes 0 rows.
    if (t < 4)
        m_aVirtualLineCount[t] = static_cast<unsigned int>(std::max(rows, 0));
    return 0;
}

// Derives everything that depends on the finished map: the row number in each line record, the
// bits for each kind of row and the edges of the change blocks. The map, the line index and the
// real line count must be in place first. Returns -1 without a map.
int CText3ModeResultWrapper::CreateMaps(unsigned char t, int nVirtualLineNum, int)
{
    if (t > 3)
        return -1;
    // The rows of each kind, and a row's number among its kind, are found from a bit per row rather than kept
    // in tables of a number per row.
    const std::size_t rowCount = static_cast<std::size_t>(std::max(nVirtualLineNum, 0));
    // Both sets are emptied and sealed before the early returns, so lookups by number find no rows
    // from an earlier layout.
    m_diffRows[t].Reset(rowCount);
    m_matchRows[t].Reset(rowCount);
    m_diffRows[t].Seal();
    m_matchRows[t].Seal();
    if (!m_aVirtToRealMap[t])
        return -1;
    if (nVirtualLineNum < 1)
        return 0;
    const auto rows = static_cast<unsigned int>(nVirtualLineNum);
    LinkRows(t, 1, rows);
    MarkRowKinds(t, rows);
    MarkBlockEdges(t, 1, rows);
    return 0;
}

namespace {

// The type a row shows, placeholders unpacked.
unsigned char ShownType(const stNewVirtToRealMap& e)
{
    unsigned char type = e.btVirtualLineType;
    if (e.nRealLineNum < 0) {
        unsigned char git, ld;
        UnpackPlaceholder(e.nRealLineNum, type, git, ld);
    }
    return type;
}

bool IsMatchRow(const stNewVirtToRealMap& e, unsigned char type)
{
    // A matched row with number 0 shows no line and is not counted. The gap types count as matched
    // rows whether or not they have a line.
    return (type == VD_ROW_MATCH && e.nRealLineNum != 0) || type >= VD_ROW_GAP_LEFT;
}

} // namespace

void CText3ModeResultWrapper::LinkRows(unsigned char t, unsigned int from, unsigned int to)
{
    stNewVirtToRealMap* vtr = m_aVirtToRealMap[t];
    const LineRows& aux = m_aLineTableAux[t];
    // Rows of real lines follow the lines in order: a row takes the record of its line, and a row past
    // the table's last line the record of the last line seen before it. Rows from the first on walk the
    // list from its head; later ones start from the line of the nearest row above them.
    unsigned int lastReal = 0;
    for (unsigned int v = from - 1; v >= 1 && lastReal == 0; --v)
        if (vtr[v].nRealLineNum > 0 && static_cast<unsigned>(vtr[v].nRealLineNum) <= m_aRealLineCount[t])
            lastReal = static_cast<unsigned>(vtr[v].nRealLineNum);
    LineTableItem* item = m_aLineTable[t];
    if (lastReal > 0)
        item = lastReal < aux.size() ? aux[lastReal] : nullptr;
    for (unsigned int v = from; v <= to; ++v) {
        stNewVirtToRealMap& e = vtr[v];
        if (e.nRealLineNum <= 0)
            continue;
        const auto real = static_cast<unsigned int>(e.nRealLineNum);
        if (real <= m_aRealLineCount[t]) {
            // The walk only moves forward, so real line numbers must not fall from one row to the
            // next. A smaller number would leave the item on a later line and give that line the
            // wrong row.
            while (item && lastReal < real) {
                item = item->pNext;
                ++lastReal;
            }
            if (item) {
                item->dwVirtualLineNum = v;
                if (item->GetStickCursor())
                    item->SetStickCursor(false); // the view puts its caret on this row
            }
        }
    }
}

// Renews both sets of bits for the whole table. Without a map they end up empty but still sealed.
void CText3ModeResultWrapper::MarkRowKinds(unsigned char t, unsigned int rows)
{
    m_diffRows[t].Reset(rows);
    m_matchRows[t].Reset(rows);
    const stNewVirtToRealMap* vtr = m_aVirtToRealMap[t];
    for (unsigned int v = 1; v <= rows && vtr; ++v) {
        const unsigned char type = ShownType(vtr[v]);
        // A row enters at most one of the sets, and the test for a difference comes first.
        if (IsDiffRow(type))
            m_diffRows[t].Set(v);
        else if (IsMatchRow(vtr[v], type))
            m_matchRows[t].Set(v);
    }
    m_diffRows[t].Seal();
    m_matchRows[t].Seal();
}

// Renews the bits after `removed` rows below `start` gave way to `added` ones, without reading the
// rest of the table. With start 10, removed 2 and added 3, rows 11 to 13 are marked anew and the
// old row 13 counts as row 14. The map must already hold the new rows, since their types are read
// from it.
void CText3ModeResultWrapper::MarkRowKindsAround(unsigned char t, unsigned int start, unsigned int removed,
                                                 unsigned int added)
{
    const stNewVirtToRealMap* vtr = m_aVirtToRealMap[t];
    m_diffRows[t].Splice(start + 1, removed, added);
    m_matchRows[t].Splice(start + 1, removed, added);
    for (unsigned int v = start + 1; v <= start + added && vtr; ++v) {
        const unsigned char type = ShownType(vtr[v]);
        if (IsDiffRow(type))
            m_diffRows[t].Set(v);
        else if (IsMatchRow(vtr[v], type))
            m_matchRows[t].Set(v);
    }
    m_diffRows[t].Seal();
    m_matchRows[t].Seal();
}

// Marks the top and bottom row of each change block between `from` and `to`, with the B marks for
// table 1 and the A marks for the others. Rows above `from` are not looked at, so the range should
// start at the edge of a block: one begun higher up would get a second top mark at `from`.
void CText3ModeResultWrapper::MarkBlockEdges(unsigned char t, unsigned int from, unsigned int to)
{
    const unsigned char S = t == 1 ? kGitTopB : kGitTopA;
    const unsigned char E = t == 1 ? kGitBottomB : kGitBottomA;
    stNewVirtToRealMap* vtr = m_aVirtToRealMap[t];
    LineRows::Reader lines(m_aLineTableAux[t]);
    // Marks live in the line record for a row with a line and in the packed number for a
    // placeholder. A row with number 0 has no place for them.
    auto marksOf = [&](unsigned int v) -> unsigned char {
        const stNewVirtToRealMap& e = vtr[v];
        if (e.nRealLineNum > 0) {
            const LineTableItem* line = RowLine(t, e, lines);
            return line ? line->ucGitFlags : 0;
        }
        if (e.nRealLineNum < 0) {
            unsigned char type, git, ld;
            UnpackPlaceholder(e.nRealLineNum, type, git, ld);
            return git;
        }
        return 0;
    };
    // `replace` works only on rows with a line, where it drops the earlier marks; a placeholder
    // gets the new marks in addition to its own.
    auto setMarks = [&](unsigned int v, unsigned char marks, bool replace) {
        stNewVirtToRealMap& e = vtr[v];
        if (e.nRealLineNum > 0) {
            if (LineTableItem* line = RowLine(t, e, lines))
                line->ucGitFlags = replace ? marks : (line->ucGitFlags | marks);
        } else if (e.nRealLineNum < 0) {
            unsigned char type, git, ld;
            UnpackPlaceholder(e.nRealLineNum, type, git, ld);
            e.nRealLineNum = PackPlaceholder(type, static_cast<unsigned char>(git | marks), 0);
        }
    };
    // Tells which side is empty, but only for a block that close still counts as made of
    // placeholders alone.
    auto emptySideBit = [](unsigned char type, bool placeholderOnly) -> unsigned char {
        if (!placeholderOnly)
            return 0;
        return type == VD_ROW_PLACEHOLDER_LEFT ? kGitEmptyA : type == VD_ROW_PLACEHOLDER_RIGHT ? kGitEmptyB : 0;
    };
    bool inBlock = false, placeholderOnly = true;
    unsigned int first = 0;
    auto close = [&](unsigned int last, bool atChangeStart) {
        // Read before the first row is marked: in a block of one row, first and last are the same,
        // and replacing its marks below would wipe the change-start mark tested here.
        if (atChangeStart || (marksOf(last) & kGitChangeStart))
            placeholderOnly = false;
        setMarks(first, static_cast<unsigned char>(S | emptySideBit(vtr[first].btVirtualLineType, placeholderOnly)),
                 vtr[first].nRealLineNum > 0);
        // A block of a single row carries both the top and the bottom mark. The top is included
        // again here so that the value is complete by itself.
        const unsigned char endMarks = static_cast<unsigned char>(
            E | (first == last ? S : 0) | emptySideBit(vtr[last].btVirtualLineType, placeholderOnly));
        if (vtr[last].nRealLineNum > 0 || marksOf(last) != E)
            setMarks(last, endMarks, false);
        inBlock = false;
    };
    // With row 1 matched, rows 2 and 3 different and row 4 matched, the block opens at row 2 and
    // is closed on reaching row 4: row 2 gets the top mark and row 3 the bottom one.
    for (unsigned int v = from; v <= to; ++v) {
        const unsigned char type = ShownType(vtr[v]);
        const bool diff = IsDiffRow(type);
        const bool match = IsMatchRow(vtr[v], type);
        const bool changeStarts = (marksOf(v) & kGitChangeStart) != 0;
        // Closing comes before opening, so a row with a change-start mark can end one block at the
        // row above and begin the next in the same pass. This keeps two adjoining changes apart.
        if (inBlock && (match || changeStarts))
            close(v - 1, changeStarts);
        if (!inBlock && (diff || (changeStarts && !match))) {
            inBlock = true;
            first = v;
            placeholderOnly = v == 1 || IsPlaceholderRow(type);
        } else if (inBlock && !IsPlaceholderRow(type)) {
            // One row with content further down is enough to end the empty-side mark for the whole
            // block.
            placeholderOnly = false;
        }
    }
    // A block that reaches the end of the range has no following row to close it.
    if (inBlock)
        close(to, false);
}
