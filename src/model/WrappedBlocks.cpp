// Cutting the line tables of a text compare into wrapped rows and looking rows and lines up.
#include "model/WrappedBlocks.h"

#include <algorithm>
#include <string_view>

#include "foundation/compare/CompareMode.h"
#include "model/LineGraphemes.h"
#include "model/LineTableItem.h"
#include "model/MainTextWrapper.h"

namespace vd {

namespace {

// Asked of the memory check on top of the rows about to be made, so the views keep room to work.
constexpr long long kWrapMemoryReserve = 4LL * 1024 * 1024;

// Kind 0 is a match, and Split uses -1 for a line without an item; neither counts as differing.
bool Differs(int kind) { return kind >= 1 && kind <= 4; }

// Two ASCII characters, but a carriage return and a line feed: always two graphemes, found without the rules.
bool PlainPair(char a, char b)
{
    return static_cast<unsigned char>(a) < 0x80 && static_cast<unsigned char>(b) < 0x80 && !(a == '\r' && b == '\n');
}

} // namespace

// Without an item the kind comes from the type that GetLineData reports; an item without psLine
// keeps its kind but gets no text. The text is a pointer, not a copy, so it lasts no longer than
// the storage GetERLineFromItem answered with.
stWrapLine ReadWrapLine(CMainTextWrapper& mtw, int table, int index)
{
    stWrapLine l;
    unsigned char type = 0, git = 0;
    unsigned real = 0;
    LineTableItem* item =
        mtw.GetLineData(static_cast<unsigned char>(table), index, 0, 0, &type, &real, nullptr, false, 1, &git);
    l.exists = true;
    l.gitFlags = git;
    l.kind = item ? item->GetDiff() : type;
    l.hasItem = item != nullptr;
    if (!item || !item->psLine)
        return l;
    int length = 0, edited = 0;
    const char* text = korta_util::GetERLineFromItem(item, mtw.IsLargeFile(), &length, &edited, false);
    // Line ends take no room in a row: "ab" with CR LF goes from 4 bytes to 2.
    while (text && length > 0 && (text[length - 1] == '\n' || text[length - 1] == '\r'))
        --length;
    l.text = text;
    l.length = text ? length : 0;
    return l;
}

// The lead byte sets the expected length: E2 82 AC gives 3, while E2 82 at the end of the data
// gives 1. With any byte available the result is at least 1, which keeps the loops that step by it
// moving.
int Utf8SequenceBytes(const char* text, int available)
{
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    if (available <= 0)
        return 0;
    const unsigned char lead = p[0];
    const int extra = lead >= 0xF0 && lead < 0xF8 ? 3 : lead >= 0xE0 && lead < 0xF0 ? 2 : lead >= 0xC0 && lead < 0xE0 ? 1 : 0;
    if (extra == 0 || extra >= available)
        return 1;
    for (int i = 1; i <= extra; ++i)
        if ((p[i] & 0xC0) != 0x80)
            return 1; // a broken sequence: its lead byte stands alone, as the panes show it
    return extra + 1;
}

int Utf8CharCount(const char* text, int bytes)
{
    int count = 0;
    for (int i = 0; i < bytes; ++count) {
        // Eight ASCII bytes are eight characters: 7 are added here and the loop header adds the
        // eighth. Ten ASCII bytes take one jump and two single steps.
        if (bytes - i >= 8 && EightAsciiBytes(text + i)) {
            i += 8;
            count += 7;
        } else {
            i += Utf8SequenceBytes(text + i, bytes - i);
        }
    }
    return count;
}

unsigned DecodeUtf8Char(const unsigned char* p, int available, int& used)
{
    // One rule of what makes a character for the panes, the wrapping and the selection alike.
    used = Utf8SequenceBytes(reinterpret_cast<const char*>(p), available);
    // A lone byte above 7F becomes the replacement character. p[0] is read whatever the count, so
    // available must be at least 1.
    if (used <= 1)
        return p[0] < 0x80 ? p[0] : 0xFFFD;
    // The shift leaves the payload bits of the lead byte: 1F for two bytes, 0F for three, 07 for
    // four. In hex, E2 82 AC builds up as 2, 82, 20AC.
    unsigned code = p[0] & (0x3F >> (used - 1));
    for (int i = 1; i < used; ++i)
        code = (code << 6) | (p[i] & 0x3F);
    return code;
}

// Appends the rows of one line and returns how many. lineIndex counts from 1, the stored nLineNum
// from 0. With limit 10 and characters 4 wide, "abcde" reaches 12 at "c", so its rows are bytes 0
// to 3 and 3 to 5.
int SplitLineOnBlocks(std::vector<stWrappedBlock>& rows, int lineIndex, const stWrapLine& line, double limit,
                      const WrapCharWidth& width, bool bFirstItem, bool bLastItem)
{
    stWrappedBlock row;
    row.nLineNum = static_cast<unsigned>(std::max(lineIndex - 1, 0));
    row.iDiffNew = line.kind;
    row.iGitFlags = line.gitFlags;
    // Lines of other kinds stay one row without a text range, even if they carry text.
    const bool textRow = line.hasItem && (line.kind == 0 || line.kind == 1);
    if (!textRow || !line.text || line.length <= 0) {
        // Placeholders, gaps and empty lines are one row without text.
        row.nItem = static_cast<int>(rows.size());
        row.bFirstItem = bFirstItem;
        row.bLastItem = textRow && bLastItem;
        rows.push_back(row);
        return 1;
    }
    const std::size_t before = rows.size();
    auto close = [&](int from, int to, bool last) {
        row.nItem = static_cast<int>(rows.size());
        row.nStartPos = from;
        row.nEndPos = to;
        row.bSoft = rows.size() > before;
        // A line that wraps carries bFirstItem on all rows but its final one; a line of one row
        // keeps it.
        row.bFirstItem = !last || !row.bSoft ? bFirstItem : false;
        row.bLastItem = last && bLastItem;
        rows.push_back(row);
    };
    double running = 0;
    int start = 0;
    for (int pos = 0; pos < line.length;) {
        const int bytes = Utf8SequenceBytes(line.text + pos, line.length - pos);
        // Without a width function the sum stays 0, and a limit of 0 or more cuts nothing.
        running += width ? width(line.text + pos, bytes) : 0;
        pos += bytes;
        // The grapheme that crosses the limit stays on the row it crossed: a row starts where the caret may stand.
        if (running > limit) {
            // Keeps a combining mark with its base: if "e" crosses the limit and an accent
            // follows, the cut moves past the accent.
            if (pos < line.length && !PlainPair(line.text[pos - 1], line.text[pos])) {
                const std::string_view text(line.text, static_cast<std::size_t>(line.length));
                const auto at = static_cast<std::size_t>(pos);
                if (GraphemeByte(text, at, 0) != at)
                    pos = static_cast<int>(GraphemeByte(text, at, 1));
            }
            close(start, pos, false);
            start = pos;
            running = 0;
        }
    }
    // Covers what is left, which is nothing when the crossing grapheme ended the line. The row is
    // added all the same, so a line can yield one row more than it has bytes.
    close(start, line.length, true);
    return static_cast<int>(rows.size() - before);
}

// The faked rows carry the number of the line they pad, so lookups by line count them with its own
// rows.
void AddAdjustedLines(std::vector<stWrappedBlock>& rows, int kind, int gitFlags, int count, int lineIndex,
                      bool bFirstItem, bool bLastItem)
{
    for (int k = 0; k < count; ++k) {
        stWrappedBlock row;
        row.nItem = static_cast<int>(rows.size());
        row.nLineNum = static_cast<unsigned>(std::max(lineIndex, 1) - 1);
        row.bFaked = true;
        row.iDiffNew = kind;
        row.iGitFlags = gitFlags;
        row.bFirstItem = bFirstItem;
        row.bLastItem = bLastItem;
        row.bSoft = k > 0;
        rows.push_back(row);
    }
}

// Walks the tables side by side, one line number at a time, and collects rows in local lists that
// become panes at the end. Running out of memory on the way therefore leaves every pane empty, not
// half filled.
CWrappedRows::SplitResult CWrappedRows::Split(const stWrapInput& in)
{
    Reset();
    bool play[4];
    bool any = false;
    for (int t = 0; t < 4; ++t) {
        play[t] = in.tables[t];
        any = any || play[t];
    }
    if (!any || !in.line)
        return SPLIT_NOTHING;
    std::vector<stWrappedBlock> lists[4];
    int made[4] = {0, 0, 0, 0};
    int prevKind[4] = {-1, -1, -1, -1};
    stWrapLine current[4], next[4];
    bool haveNext[4] = {false, false, false, false};
    // Reserves before rows are pushed, so the memory question comes ahead of the allocation. At
    // least doubling keeps it rare: a list full at 100 rows that needs 5 more asks for 200.
    auto roomFor = [&](std::vector<stWrappedBlock>& rows, int moreRows) {
        const std::size_t need = rows.size() + static_cast<std::size_t>(moreRows);
        if (need <= rows.capacity())
            return true;
        const std::size_t grown = std::max(need, rows.capacity() * 2);
        if (in.enoughMemory &&
            !in.enoughMemory(static_cast<long long>(grown * sizeof(stWrappedBlock)) + kWrapMemoryReserve))
            return false;
        rows.reserve(grown);
        return true;
    };
    const long long mostLines = *std::max_element(in.virtCount, in.virtCount + 4);
    for (int i = 1;; ++i) {
        if (in.progress && i > 1)
            in.progress(WRAP_ALIGN, i - 1, mostLines);
        bool still = false;
        for (int t = 0; t < 4; ++t) {
            if (play[t] && static_cast<unsigned>(i) > in.virtCount[t])
                play[t] = false;
            still = still || play[t];
        }
        if (!still)
            break;
        int kind[4] = {-1, -1, -1, -1};
        bool last[4] = {false, false, false, false};
        for (int t = 0; t < 4; ++t) {
            if (!play[t])
                continue;
            // The line read ahead in the previous round is reused, so no line is fetched twice.
            // Line i's text is still needed after line i + 1 has been read, so in.line must keep
            // both readable.
            current[t] = haveNext[t] ? next[t] : in.line(t, i);
            haveNext[t] = static_cast<unsigned>(i) < in.virtCount[t];
            if (haveNext[t])
                next[t] = in.line(t, i + 1);
            kind[t] = current[t].hasItem ? current[t].kind : -1;
            // A line is the last of its stretch when a match or nothing follows it.
            last[t] = !haveNext[t] || (next[t].hasItem && next[t].kind == 0);
        }
        // Pane 2 belongs to both pairs of a three-way compare: a line that differs in one pair differs there.
        if (play[1] && play[2]) {
            if (kind[1] == 0 && Differs(kind[2]))
                kind[1] = kind[2];
            else if (kind[2] == 0 && Differs(kind[1]))
                kind[2] = kind[1];
        }
        for (int t = 0; t < 4; ++t) {
            if (!play[t])
                continue;
            stWrapLine l = current[t];
            l.kind = kind[t];
            // Each row but the last takes at least one byte, so a line makes length + 1 rows at
            // most.
            const int rowsAtMost = (l.text && l.length > 0 ? l.length : 0) + 1;
            if (!roomFor(lists[t], rowsAtMost)) {
                Reset();
                return SPLIT_NO_MEMORY;
            }
            made[t] = SplitLineOnBlocks(lists[t], i, l, in.limit[t], in.width, prevKind[t] == 0, last[t]);
            prevKind[t] = kind[t];
        }
        // With relationLines the tables keep their own row counts and get no padding.
        if (in.relationLines)
            continue;
        const int height = *std::max_element(made, made + 4);
        for (int t = 0; t < 4; ++t) {
            // A table with 1 row where the height is 3 gets 2 faked ones; table 3 in Git mode is
            // left unpadded.
            if (!play[t] || made[t] >= height || (t == 3 && in.compareMode == VD_MODE_GIT))
                continue;
            if (!roomFor(lists[t], height - made[t])) {
                Reset();
                return SPLIT_NO_MEMORY;
            }
            AddAdjustedLines(lists[t], kind[t], current[t].gitFlags, height - made[t], i, false, last[t]);
        }
    }
    long long rows = 0, stored = 0;
    for (const auto& list : lists)
        rows += static_cast<long long>(list.size());
    auto formatted = [&](long long more) {
        stored += more;
        if (in.progress)
            in.progress(WRAP_FORMAT, stored, rows);
    };
    formatted(0);
    // The sizes are taken before the moves, which hand the rows away.
    const auto firstRows = static_cast<long long>(lists[0].size()), thirdRows = static_cast<long long>(lists[3].size());
    Store(m_panes[0], std::move(lists[0]), static_cast<int>(in.virtCount[0]));
    formatted(firstRows);
    Store(m_panes[2], std::move(lists[3]), static_cast<int>(in.virtCount[3]));
    formatted(thirdRows);
    const int middleLines = static_cast<int>(std::max(in.virtCount[1], in.virtCount[2]));
    // Tables 1 and 2 compete for the middle pane: in a three-way compare the longer list wins and
    // a tie goes to table 1. In other modes table 2 is not stored.
    if (in.compareMode == VD_MODE_TEXT_3WAY && lists[2].size() > lists[1].size())
        Store(m_panes[1], std::move(lists[2]), middleLines);
    else if (!lists[1].empty() || (in.compareMode == VD_MODE_TEXT_3WAY && !lists[2].empty()))
        Store(m_panes[1], std::move(lists[1]), middleLines);
    // A middle list may go unstored, so the remainder is reported to reach the total: lists of 10,
    // 12, 14 and 11 rows report 10, 21, then 47.
    formatted(rows - stored);
    return SPLIT_DONE;
}

// Takes over the rows and derives the lookups: match and other hold row indexes in rising order,
// which CountUpTo's binary search depends on, and lineToRow holds a line's first row, or -1 for
// none.
void CWrappedRows::Store(stPane& pane, std::vector<stWrappedBlock>&& rows, int lines)
{
    pane = stPane();
    if (rows.empty())
        return;
    pane.rows = std::move(rows);
    pane.validLines = lines;
    pane.lineToRow.assign(static_cast<std::size_t>(std::max(lines, 0)) + 1, -1);
    long long previous = -1;
    for (std::size_t r = 0; r < pane.rows.size(); ++r) {
        const stWrappedBlock& b = pane.rows[r];
        (b.iDiffNew == 0 ? pane.match : pane.other).push_back(static_cast<int>(r));
        if (static_cast<long long>(b.nLineNum) != previous && b.nLineNum < pane.lineToRow.size())
            pane.lineToRow[b.nLineNum] = static_cast<int>(r);
        previous = b.nLineNum;
    }
}

void CWrappedRows::Reset()
{
    for (stPane& p : m_panes)
        p = stPane();
}

bool CWrappedRows::Empty() const
{
    return m_panes[0].rows.empty() && m_panes[1].rows.empty() && m_panes[2].rows.empty();
}

int CWrappedRows::AllCount(int pane) const
{
    const stPane* p = PaneOf(pane);
    return p ? static_cast<int>(p->rows.size()) : 0;
}

int CWrappedRows::MatchCount(int pane) const
{
    const stPane* p = PaneOf(pane);
    return p ? static_cast<int>(p->match.size()) : 0;
}

int CWrappedRows::DiffAndFakeCount(int pane) const
{
    const stPane* p = PaneOf(pane);
    return p ? static_cast<int>(p->other.size()) : 0;
}

// An unknown pane gives size -1, an empty one 0, both with a null pointer. Another Split or a
// Reset invalidates the pointer.
const stWrappedBlock* CWrappedRows::ListAndSize(int pane, int& nSize) const
{
    const stPane* p = PaneOf(pane);
    if (!p) {
        nSize = -1;
        return nullptr;
    }
    nSize = static_cast<int>(p->rows.size());
    return p->rows.empty() ? nullptr : p->rows.data();
}

int CWrappedRows::BlockIndex(int pane, int n, bool bLineInItem) const
{
    const stPane* p = PaneOf(pane);
    if (!p || n < 0 || p->rows.empty())
        return -1;
    if (!bLineInItem)
        return n < static_cast<int>(p->rows.size()) ? n : -1;
    return n < p->validLines && static_cast<std::size_t>(n) < p->lineToRow.size() ? p->lineToRow[static_cast<std::size_t>(n)]
                                                                                  : -1;
}

int CWrappedRows::BlockIndexMatch(int pane, int n) const
{
    const stPane* p = PaneOf(pane);
    return p && n >= 0 && n < static_cast<int>(p->match.size()) ? p->match[static_cast<std::size_t>(n)] : -1;
}

int CWrappedRows::BlockIndexDiffAndFake(int pane, int n) const
{
    const stPane* p = PaneOf(pane);
    return p && n >= 0 && n < static_cast<int>(p->other.size()) ? p->other[static_cast<std::size_t>(n)] : -1;
}

const stWrappedBlock* CWrappedRows::Row(int pane, int row) const
{
    const stPane* p = PaneOf(pane);
    return p && row >= 0 && row < static_cast<int>(p->rows.size()) ? &p->rows[static_cast<std::size_t>(row)] : nullptr;
}

// An index outside the filtered list turns into -1, for which Row answers null.
const stWrappedBlock* CWrappedRows::ShownRow(int pane, int row, int filter) const
{
    switch (filter) {
    case 1: return Row(pane, BlockIndexDiffAndFake(pane, row));
    case 2: return Row(pane, BlockIndexMatch(pane, row));
    default: return Row(pane, row);
    }
}

int CWrappedRows::ItemByLine(int line, int pane) const { return BlockIndex(pane, line, true); }

// Walks on from the first row while the line number stays the same, so two text rows and one faked
// row give 3.
int CWrappedRows::RowsOfLine(int pane, int line) const
{
    const stPane* p = PaneOf(pane);
    const int first = ItemByLine(line, pane);
    if (!p || first < 0)
        return 0;
    int end = first;
    while (end < static_cast<int>(p->rows.size()) && p->rows[static_cast<std::size_t>(end)].nLineNum == static_cast<unsigned>(line))
        ++end;
    return end - first;
}

// Counts the rows of a class up to and including the line's first row: with class rows 0, 1, 4 and
// a line starting at row 1, the result is 2. A line without a row gives the full class count.
int CWrappedRows::CountUpTo(const std::vector<int>& cls, const stPane& p, int line)
{
    const int first = line >= 0 && static_cast<std::size_t>(line) < p.lineToRow.size() ? p.lineToRow[static_cast<std::size_t>(line)] : -1;
    if (first < 0)
        return static_cast<int>(cls.size());
    return static_cast<int>(std::upper_bound(cls.begin(), cls.end(), first) - cls.begin());
}

int CWrappedRows::MatchNumByVirtLine(int pane, int line) const
{
    const stPane* p = PaneOf(pane);
    return p && line >= 0 ? CountUpTo(p->match, *p, line) : 0;
}

int CWrappedRows::DiffAndFakeNumByVirtLine(int pane, int line) const
{
    const stPane* p = PaneOf(pane);
    return p && line >= 0 ? CountUpTo(p->other, *p, line) : 0;
}

// cls has to be a list of this same pane, since its entries index p->rows directly. For class rows
// 0, 1, 4 and n = 2 it returns row 4, or that row's line number with bLineInItem.
int CWrappedRows::VirtLineByClass(int pane, const std::vector<int>& cls, int n, bool bLineInItem) const
{
    const stPane* p = PaneOf(pane);
    if (!p || n < 0 || n >= static_cast<int>(cls.size()))
        return -1;
    const int row = cls[static_cast<std::size_t>(n)];
    return bLineInItem ? static_cast<int>(p->rows[static_cast<std::size_t>(row)].nLineNum) : row;
}

int CWrappedRows::VirtLineNumByMatchNum(int pane, int n, bool bLineInItem, bool) const
{
    const stPane* p = PaneOf(pane);
    return p ? VirtLineByClass(pane, p->match, n, bLineInItem) : -1;
}

int CWrappedRows::VirtLineNumByDiffAndFakeNum(int pane, int n, bool bLineInItem, bool) const
{
    const stPane* p = PaneOf(pane);
    return p ? VirtLineByClass(pane, p->other, n, bLineInItem) : -1;
}

} // namespace vd
