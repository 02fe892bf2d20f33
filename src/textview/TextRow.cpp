// Reading a text pane row from the compare data and the gutter texts.
#include "textview/TextRow.h"

#include <algorithm>
#include <cwchar>
#include <limits>

#include "foundation/compare/ViewMode.h"
#include "model/HighlightResult.h"
#include "model/LineTableItem.h"
#include "model/MainTextWrapper.h"
#include "model/Result.h"
#include "model/RowKinds.h"

namespace vd {

// Reads one pane row into stTextRowData and answers questions about the filled row. ReadTextRow
// finds the pane's table, turns the row into a 1-based virtual line, loads the states of the
// compared pairs and the line's text, and cuts the text to the wrapped row; ReadLineDetailRow
// fills the same structure for a single chosen line. Of the functions after them, only
// LoadRowRanges goes back to the compare data. Tables 0 and 3 belong to files 1 and 3, while file
// 2 has table 1 for pair 1-2 and table 2 for pair 2-3.
int PaneTable(const stTextPaneState& s, int pane)
{
    switch (pane) {
    case 1:
        return s.file1 ? 0 : -1;
    case 2:
        if (!s.file2)
            return -1;
        if (s.viewMode == VD_VIEW_PAIR23)
            return s.threeWay ? 2 : -1;
        // Outside the pair 2-3 view, table 2 is taken only when a three-way session has file 3 but
        // no file 1, since table 1 belongs to the pair with file 1.
        return s.threeWay && !s.file1 && s.file3 ? 2 : 1;
    case 3:
        return s.file3 ? 3 : -1;
    default:
        return -1;
    }
}

// Tables 1 and 2 both lead to pane 2, so a table cannot be recovered from its pane alone. Any
// other value, the -1 of PaneTable included, also ends at pane 2 and has to be tested for
// beforehand.
int TablePane(int table) { return table == 0 ? 1 : table == 3 ? 3 : 2; }

// Wrapped blocks hold a 0-based line number and the result is 1-based, hence the added 1. A row
// without a block falls back to row + 1, so the result does not prove that the line exists.
int RowVirtualLine(const stTextPaneState& s, int pane, int row)
{
    const stWrappedBlock* block = s.wrapped ? s.wrapped->Row(pane, row) : nullptr;
    return block ? static_cast<int>(block->nLineNum) + 1 : row + 1;
}

int PaneRowCount(const stTextPaneState& s, int pane, int table)
{
    if (s.wrapped)
        return s.wrapped->AllCount(pane);
    return s.mtw ? static_cast<int>(s.mtw->GetVirtCount(static_cast<unsigned char>(table))) : 0;
}

bool VirtualLineRows(const stTextPaneState& s, int pane, long long line, long long& first, long long& last)
{
    first = last = line - 1;
    if (!s.wrapped)
        return true;
    // Has to precede the casts to int below, which would cut a larger line number.
    if (line < 1 || line > std::numeric_limits<int>::max())
        return false;
    const int row = s.wrapped->ItemByLine(static_cast<int>(line - 1), pane);
    if (row < 0)
        return false;
    first = row;
    // The lower limit of 1 keeps last from falling below first when no rows are counted for the
    // line.
    last = row + std::max(s.wrapped->RowsOfLine(pane, static_cast<int>(line - 1)), 1) - 1;
    return true;
}

namespace {

int StateIn(CMainTextWrapper& mtw, unsigned char table, int index)
{
    return mtw.GetDiff(table, index, 0, 1);
}

// In relation-lines mode each pane lists its own lines, so the row with the same number in the other file of
// a pair is not the partner of a changed line. The state opposite row `index` of table `own` (side `side` of
// the pair's blocks) is that of its partner line in the block that holds it: the line as many lines into the
// block on the other side, or missing (2 on the left, 3 on the right) where the other side's part of the
// block has none. -1 keeps the state as read: a line that no block holds.
int PartnerState(CMainTextWrapper& mtw, const CResult* result, unsigned char own, int index, int side,
                 unsigned char partner)
{
    const int state = StateIn(mtw, own, index);
    // A line outside every block matches its partner.
    if (state == VD_ROW_MATCH)
        return VD_ROW_MATCH;
    // For any other state, or without a compare result, the caller keeps the state it read by row
    // number.
    if (!result || state != VD_ROW_DIFF)
        return -1;
    unsigned real = 0;
    const LineTableItem* item = mtw.GetLineData(own, index, 0, 0, nullptr, &real, nullptr, false, 1, nullptr);
    const ChangeInfoInterface* block =
        item && item->psLine ? result->GetResultByNum(static_cast<int>(item->dwResultNumber)) : nullptr;
    if (!block)
        return -1;
    const wxInt64 from = side == 0 ? block->From0() : block->From1();
    const wxInt64 otherFrom = side == 0 ? block->From1() : block->From0();
    const wxInt64 otherTo = side == 0 ? block->To1() : block->To0();
    // A line outside its block's own range has no offset into it, so the subtraction below would
    // yield a meaningless partner.
    if (real < from || real > (side == 0 ? block->To0() : block->To1()))
        return -1;
    const wxInt64 line = otherFrom + (real - from);
    // Only a changed block pairs its lines one by one. The partner's file line is turned into a
    // virtual line first, because states are read by virtual line.
    if (block->Chr() == VD_KIND_CHANGED && line <= otherTo)
        return StateIn(mtw, partner, mtw.GetVirtualLineNum(partner, static_cast<int>(line), nullptr, 0));
    return side == 0 ? VD_ROW_PLACEHOLDER_RIGHT : VD_ROW_PLACEHOLDER_LEFT;
}

// Replaces only the states opposite the row's own table; the own state stays as read. It must run
// after ReadTextRow has loaded the states by index, since a -1 from PartnerState leaves that value
// standing.
void ReadPartnerStates(const stTextPaneState& s, CMainTextWrapper& mtw, int index, stTextRowData& out)
{
    auto keep = [](int state, int& into) {
        if (state >= 0)
            into = state;
    };
    const bool pair12 = s.file1 && s.file2, pair23 = s.threeWay && s.file2 && s.file3;
    switch (out.table) {
    case 0:
        if (pair12)
            keep(PartnerState(mtw, s.result12, 0, index, 0, 1), out.nDiff21);
        break;
    case 1:
    case 2:
        // Pane 2's file stands in both pairs, with the same lines in tables 1 and 2.
        if (pair12)
            keep(PartnerState(mtw, s.result12, 1, index, 1, 0), out.nDiff11);
        if (pair23)
            keep(PartnerState(mtw, s.result23, 2, index, 0, 3), out.nDiff33);
        break;
    case 3:
        if (pair23)
            keep(PartnerState(mtw, s.result23, 3, index, 1, 2), out.nDiff23);
        break;
    default:
        break;
    }
}

} // namespace

// The reset at the start keeps data of an earlier row from surviving, though table, line and
// states may already be filled when false is returned. False means that the row has no record: no
// compare data, no table for the pane, a row beyond the wrapped or filtered list, or no line item.
bool ReadTextRow(const stTextPaneState& s, int pane, int row, stTextRowData& out)
{
    out = stTextRowData{};
    out.table = PaneTable(s, pane);
    out.line = row;
    if (!s.mtw || !s.mtw->GetInited() || out.table < 0 || row < 0)
        return false;
    CMainTextWrapper& mtw = *s.mtw;
    // While lines are wrapped the filter is handed to ShownRow, so the filter branch further down
    // runs for unwrapped panes only.
    const stWrappedBlock* block = s.wrapped ? s.wrapped->ShownRow(pane, row, s.showFilter) : nullptr;
    if (s.wrapped && !block)
        return false;
    int index = block ? static_cast<int>(block->nLineNum) + 1 : row + 1;
    if (block) {
        out.line = static_cast<int>(block->nLineNum);
        out.wrapContinuation = block->bSoft;
        out.wrapPadding = block->bFaked;
    } else if (s.showFilter == 1 || s.showFilter == 2) {
        // A filtered pane lists only its differing (or matching) lines: its row n is the n-th of them.
        const auto table = static_cast<unsigned char>(out.table);
        const unsigned line = s.showFilter == 1 ? mtw.GetVirtLineNumByDiffAndFakeNum(table, row + 1)
                                                : mtw.GetVirtLineNumByMatchNum(table, row + 1);
        // Virtual lines count from 1, which leaves 0 free to say that the filtered list has no
        // such row.
        if (line == 0)
            return false;
        index = static_cast<int>(line);
        out.line = index - 1;
    }
    if (s.file1 && s.file2) {
        out.nDiff11 = StateIn(mtw, 0, index);
        out.nDiff21 = StateIn(mtw, 1, index);
    }
    if (s.threeWay && s.file2 && s.file3) {
        out.nDiff23 = StateIn(mtw, 2, index);
        out.nDiff33 = StateIn(mtw, 3, index);
    }
    // The reads above use one index for both sides of a pair, which fits only where opposite lines
    // share a number. Relation-lines mode does not keep to that, so the opposite states are
    // corrected here.
    if (s.relationLines)
        ReadPartnerStates(s, mtw, index, out);
    unsigned real = 0;
    LineTableItem* item = mtw.GetLineData(static_cast<unsigned char>(out.table), index, 0, 0, nullptr, &real, nullptr,
                                          false, 1, nullptr);
    if (!item)
        return false;
    out.hasRecord = true;
    out.realLine = item->psLine ? real : 0;
    out.inserted = (item->btLineDataNew & kLineInsertedByEdit) != 0;
    out.endLineType = korta_util::IsCROnly(item->btLineDataNew) ? 1 : 0;
    int length = 0, edited = 0;
    out.text = korta_util::GetERLineFromItem(item, false, &length, &edited, false);
    // lineLength keeps the size of the whole line, while length may shrink when the row is cut
    // below.
    out.length = out.lineLength = out.text ? length : 0;
    out.edited = edited != 0;
    if (block)
        CutToWrappedRow(*block, out);
    return true;
}

// Narrows the row from the whole line to one wrapped row by moving the text pointer, without
// copying. It expects the full line and must run once per fill, because the block's positions
// count from the line's start.
void CutToWrappedRow(const stWrappedBlock& block, stTextRowData& out)
{
    if (block.bFaked || !out.text) {
        out.text = nullptr;
        out.length = 0;
        return;
    }
    int content = out.length;
    while (content > 0 && (out.text[content - 1] == '\n' || out.text[content - 1] == '\r'))
        --content;
    // Clamping keeps both positions inside the line. With 12 bytes of which the last two are CR
    // and LF, content is 10: a block from 0 to 5 shows 5 bytes, and one from 5 to 10 shows 7,
    // terminator included.
    const int start = std::clamp(block.nStartPos, 0, content);
    // The line's last row also shows its terminator.
    const int end = block.nEndPos >= content ? out.length : std::clamp(block.nEndPos, start, content);
    out.wrapStartByte = start;
    // Counted before the text pointer moves, since it measures the characters in front of the row.
    out.wrapStartChar = Utf8CharCount(out.text, start);
    out.text += start;
    out.length = end - start;
}

// Takes a table and a 1-based line instead of a pane and a row. True with hasRecord still false
// stands for an empty row: no line item, a placeholder state or a faked detail. False is kept for
// absent compare data and for a side or line out of range.
bool ReadLineDetailRow(const stTextPaneState& s, const stLineDetail& detail, stTextRowData& out)
{
    out = stTextRowData{};
    out.table = detail.side;
    if (!s.mtw || !s.mtw->GetInited() || detail.side < 0 || detail.side > 3 || detail.line <= 0)
        return false;
    const auto table = static_cast<unsigned char>(detail.side);
    unsigned real = 0;
    LineTableItem* item = s.mtw->GetLineData(table, detail.line, 1, 0, nullptr, &real, nullptr, false, 1, nullptr);
    if (!item)
        return true;
    // In relation-lines mode the line's own state counts; the side opposite a block reached by navigation
    // shows nothing, as a filler would.
    int state = detail.diff;
    if (s.relationLines) {
        state = item->GetDiff();
        const char k = item->cSymb;
        // Raising the state to the lowest placeholder value makes the test after this block leave
        // the row empty; a higher state is kept.
        if (detail.followsNavigation && (k == VD_KIND_ADDED_OPPOSITE || k == VD_KIND_DELETED_OPPOSITE ||
                                         k == VD_KIND_GAP_LEFT || k == VD_KIND_GAP_RIGHT))
            state = std::max(state, static_cast<int>(VD_ROW_PLACEHOLDER_LEFT));
    }
    if (state >= VD_ROW_PLACEHOLDER_LEFT || detail.faked)
        return true;
    out.hasRecord = true;
    out.line = detail.line - 1;
    out.realLine = static_cast<unsigned>(detail.line);
    out.endLineType = korta_util::IsCROnly(item->btLineDataNew) ? 1 : 0;
    int length = 0, edited = 0;
    out.text = korta_util::GetERLineFromItem(item, false, &length, &edited, false);
    out.length = out.text ? length : 0;
    out.edited = edited != 0;
    // Only a line of a changed block is marked character by character; any other line shows plain text.
    const int own = item->GetDiff();
    // Both sides of the pair get the same value because RowQualifiesForCharHighlighting asks for 1
    // on each. Sides 0 and 1 set the states of pair 1-2, sides 2 and 3 those of pair 2-3.
    const int pairState = own >= VD_ROW_DIFF && own <= VD_ROW_LAST_DIFF_FAKED && item->cSymb == VD_KIND_CHANGED ? 1 : 0;
    (detail.side < 2 ? out.nDiff11 : out.nDiff23) = pairState;
    (detail.side < 2 ? out.nDiff21 : out.nDiff33) = pairState;
    return true;
}

// File 2 has a state in each pair, so table 1 takes the one from pair 1-2 and table 2 the one from
// pair 2-3.
int OwnState(const stTextRowData& r)
{
    switch (r.table) {
    case 0: return r.nDiff11;
    case 1: return r.nDiff21;
    case 2: return r.nDiff23;
    case 3: return r.nDiff33;
    default: return 0;
    }
}

bool RowIsAligned(const stTextPaneState& s, const stTextRowData& r)
{
    int own = -1, partner = -1;
    switch (r.table) {
    case 0: own = s.alignedLeft, partner = s.alignedCentral; break;
    case 1: own = s.alignedCentral, partner = s.alignedLeft; break;
    case 2: own = s.alignedCentral, partner = s.alignedRight; break;
    case 3: own = s.alignedRight, partner = s.alignedCentral; break;
    default: return false;
    }
    const int state = OwnState(r);
    if (state >= 2 && state <= 4)
        return false;
    const int line = static_cast<int>(r.realLine);
    return partner >= 0 ? line < own : line == own;
}

// With activeFramesOnly, file 2 is held to the one pair on view. Files 1 and 3 still get all three
// files in a three-way session.
CommonPairs CommonTextPairs(const stTextPaneState& s, const stTextRowData& r)
{
    const bool fileTwo = r.table == 1 || r.table == 2;
    if (fileTwo && s.activeFramesOnly)
        return s.viewMode == VD_VIEW_PAIR23 ? COMMON_PAIR23 : COMMON_PAIR12;
    return s.threeWay ? COMMON_PAIR123 : COMMON_PAIR12;
}

// Both sides must have state 1 exactly, so matching lines and placeholders fail. With
// activeFramesOnly, an outer file also drops out while the view shows the pair it does not belong
// to.
bool RowQualifiesForCharHighlighting(const stTextPaneState& s, const stTextRowData& r)
{
    if (!s.charHighlighting || !r.text)
        return false;
    const bool pair12 = s.file1 && s.file2 && r.nDiff11 == 1 && r.nDiff21 == 1;
    const bool pair23 = s.file2 && s.file3 && r.nDiff23 == 1 && r.nDiff33 == 1;
    switch (r.table) {
    case 0: return pair12 && !(s.activeFramesOnly && s.viewMode == VD_VIEW_PAIR23);
    case 1: return pair12;
    case 2: return pair23;
    case 3: return pair23 && !(s.activeFramesOnly && s.viewMode == VD_VIEW_PAIR12);
    default: return false;
    }
}

// A return of 0 covers a failed read as well as a line without ranges, so result is to be used
// only for a nonzero count.
unsigned LoadRowRanges(const stTextPaneState& s, const stTextRowData& r, CHighlightResult& result)
{
    if (!s.mtw || r.table < 0 || r.realLine == 0 || s.mtw->GetHLSize(static_cast<unsigned char>(r.table)) < 1)
        return 0;
    unsigned counter = 0;
    int partner = 0;
    if (!s.mtw->GetResultForLines(static_cast<unsigned char>(r.table), &result, static_cast<int>(r.realLine), &counter,
                                  1, &partner))
        return 0;
    return counter;
}

// States 2 to 4 count alike as one-sided: 1 against 3 gives the text for a one-sided right, 3
// against 1 its mirror. Any pair with another state, such as 0, gives an empty text.
const wchar_t* DiffIndicatorText(int left, int right)
{
    const bool oneSidedL = left >= 2 && left <= 4, oneSidedR = right >= 2 && right <= 4;
    if (left == 1 && right == 1)
        return L"*";
    if (left == 1 && oneSidedR)
        return L"<!";
    if (oneSidedL && right == 1)
        return L"!>";
    if (oneSidedL && oneSidedR)
        return L"!!";
    return L"";
}

const wchar_t* LineNumberText(int state, unsigned realLine, bool wrapped, int startPos, bool faked, wchar_t* buffer)
{
    buffer[0] = 0;
    if ((state != 0 && state != 1) || realLine == 0)
        return buffer;
    if (wrapped && (startPos > 0 || faked))
        std::swprintf(buffer, 12, L".");
    else
        std::swprintf(buffer, 12, L"%u", realLine);
    return buffer;
}

} // namespace vd
