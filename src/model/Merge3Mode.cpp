// The merge engine's pending list, the conversion of view rows to real lines, and the block and
// line-mode merges that write into the session's line tables.
#include "model/Merge3Mode.h"

#include <algorithm>

#include "foundation/compare/ViewMode.h"
#include "model/CompareModes.h"
#include "model/LineTableItem.h"
#include "model/TextResultWrapper.h"
#include "model/TextResultWrapperNew.h"
#include "model/TextSessionContext.h"

namespace {

// The large-file tables of a session in large-file mode, else null: their lines are edited through the
// list-backed operations, in one call per range.
CTextResultWrapperNew* LargeTables(CTextResultWrapper& w) { return dynamic_cast<CTextResultWrapperNew*>(&w); }

// A virtual row's state: 0 match, 1 different, 2 and above placeholder, gap and alignment rows.
unsigned char RowState(CTextResultWrapper& w, unsigned char table, int virt)
{
    // Starts as a match, so a row whose state byte is left unwritten by the call counts as an
    // ordinary line and not as a placeholder.
    unsigned char state = 0;
    if (LargeTables(w)) {
        // The type byte also carries the edited and inserted bits.
        w.GetLineDataNew(table, virt, 0, 0, &state, nullptr, nullptr, 0, nullptr);
        return state & kDiffTypeMask;
    }
    w.GetLineDataOnly(table, virt, 0, 0, &state, nullptr, nullptr, nullptr, nullptr);
    return state;
}

// Any number below 1 comes back as 0, so the range code has a single value for "no line" and need
// not tell negative results apart.
int Real(CTextResultWrapper& w, unsigned char table, int virt)
{
    const int real = w.GetRealLineNum(table, virt);
    return real > 0 ? real : 0;
}

// The two-byte ending is tested first because it also ends in '\n': "ab\r\n" must give CRLF, not
// LF. The length checks keep an empty text from being read at all, and it gives 0, as does a last
// line without a terminator.
unsigned char TerminatorBits(const char* text, std::uint64_t length)
{
    if (length >= 2 && text[length - 2] == '\r' && text[length - 1] == '\n')
        return kLineTermCRLF;
    if (length >= 1 && text[length - 1] == '\n')
        return kLineTermLF;
    if (length >= 1 && text[length - 1] == '\r')
        return kLineTermCR;
    return 0;
}

// The current text of real line `real` (0: the head of the table, which has none); false when there is no
// such line.
bool LineText(CTextResultWrapper& w, unsigned char table, int real, std::string& text)
{
    text.clear();
    if (real < 0)
        return false;
    if (LargeTables(w)) {
        // The head has to be answered before the lookup below, which is asked for lines from 1 up.
        // It counts as found, with empty text, so that a range starting at 0 has a valid line to
        // stand after.
        if (real == 0)
            return true;
        if (real > static_cast<int>(w.GetRealCount(table)))
            return false;
        const LineTableItem* item = w.GetLineDataUsingIndex(table, static_cast<unsigned long>(real), 0);
        // An item without a text pointer is accepted when its length is 0, which is an empty line.
        // A length with no text behind it is refused, since the copy below would read through
        // null.
        if (!item || (item->dwLineLength && !item->psLine))
            return false;
        text.assign(item->psLine ? item->psLine : "", static_cast<std::size_t>(item->dwLineLength));
        return true;
    }
    LineTableItem* item = w.GetLineDataOnly(table, real, 1, 0, nullptr, nullptr, nullptr, nullptr, nullptr);
    if (!item)
        return false;
    text = korta_util::CurrentLineText(item);
    return true;
}

} // namespace

CMerge3Mode::CMerge3Mode(vd::TextSessionContext* pParentSession) : m_pParentSession(pParentSession) {}

// The destination file and the session are pointed at, not owned: nothing is freed here.
CMerge3Mode::~CMerge3Mode() { m_pDestFile = nullptr; }

void CMerge3Mode::InitVariables()
{
    m_items.clear();
    m_bToOrigin12 = m_bToOrigin23 = false;
    m_bUndoDone12 = m_bUndoDone23 = true;
    m_bLeftMode12 = m_bLeftMode23 = m_bRightMode12 = m_bRightMode23 = false;
    m_bLeftToRight12 = m_bLeftToRight23 = false;
    m_bGitMergeMode = false;
    m_nCurrFile1 = 0;
    m_nCurrFile2 = 1;
    m_nViewMode = VD_VIEW_PAIR12;
}

// Pair 12 works on tables 0 and 1, pair 23 on tables 2 and 3. Any other mode leaves the two table
// numbers as they were, and both merges then test the mode themselves and use table 0 on both
// sides.
void CMerge3Mode::SetViewMode(int nViewMode)
{
    m_nViewMode = nViewMode;
    if (nViewMode == VD_VIEW_PAIR12) {
        m_nCurrFile1 = 0;
        m_nCurrFile2 = 1;
    } else if (nViewMode == VD_VIEW_PAIR23) {
        m_nCurrFile1 = 2;
        m_nCurrFile2 = 3;
    }
}

// Queues one item and writes nothing to the tables. b..e is the range in the second file of the
// pair and f..t the range in the first; which of them is source and which destination is settled
// by the direction when the merge runs.
void CMerge3Mode::AddSourceLines(unsigned char btMergeType, int b, int e, int f, int t, int iActiveLineLeft,
                                 int iActiveLineRight, bool bFromEdit, const std::string& sFromEdit,
                                 unsigned int nInsertedLinesCount, int bExternLines, bool bGitMerge,
                                 unsigned int uiGitRealLineOffset, unsigned int uiGitAddedCount, int iGitResultNum,
                                 bool bGitMerged, std::uint64_t ullTimeId)
{
    merge_item item;
    item.begin = b;
    item.end = e;
    item.from = f;
    item.to = t;
    item.iActiveLineLeft = iActiveLineLeft;
    item.iActiveLineRight = iActiveLineRight;
    item.bFromEdit = bFromEdit ? 1 : 0;
    item.sFromEdit = sFromEdit;
    item.nInsertedLinesCount = nInsertedLinesCount;
    item.bExternLines = bExternLines ? 1 : 0;
    item.btMergeType = btMergeType;
    item.bGitMerge = bGitMerge;
    item.uiGitRealLineOffset = uiGitRealLineOffset;
    item.uiGitAddedCount = uiGitAddedCount;
    item.iGitResultNum = iGitResultNum;
    item.bGitMerged = bGitMerged;
    item.ullTimeId_ = ullTimeId;
    m_items.push_back(std::move(item));
}

void CMerge3Mode::AddEditedLines(unsigned char btMergeType, int b, int e, int iActiveLineLeft, int iActiveLineRight,
                                 std::vector<std::string> lines)
{
    // Both ranges get b..e, so the destination is the same whichever direction is in force. The
    // count is taken here, before the move below empties the vector.
    AddSourceLines(btMergeType, b, e, b, e, iActiveLineLeft, iActiveLineRight, true, std::string(),
                   static_cast<unsigned>(lines.size()), 0, false, 0, 0, 0, false, 0);
    m_items.back().vEditLines = std::move(lines);
}

// Orders by the second file's range. Items with the same begin keep the order in which they were
// added, which matters because MergeFiles keeps the earlier of two overlapping items and drops the
// later.
void CMerge3Mode::sort()
{
    std::stable_sort(m_items.begin(), m_items.end(),
                     [](const merge_item& a, const merge_item& b) { return a.begin < b.begin; });
}

void CMerge3Mode::reset() { m_items.clear(); }

// A nonzero be searches the second file's ranges, zero the first file's; both ends belong to the
// range. After ConvertToReal the destination bounds are exclusive, so the answer then covers one
// line more at either end of a replaced range.
bool CMerge3Mode::is_there(int line_num, int be) const
{
    for (const merge_item& i : m_items)
        if (be ? (line_num >= i.begin && line_num <= i.end) : (line_num >= i.from && line_num <= i.to))
            return true;
    return false;
}

// Unlike the single-line test, this wants both ends equal: 5..7 is not found inside an item 4..8.
bool CMerge3Mode::is_there(int a, int b, int be) const
{
    for (const merge_item& i : m_items)
        if (be ? (i.begin == a && i.end == b) : (i.from == a && i.to == b))
            return true;
    return false;
}

// A single record is handed out through the three references and null is returned. With none or
// several, the references stay untouched and the list itself is returned; it still belongs to this
// object, so the caller must not free it or keep it beyond the object's life.
vUpdateTextFileResult* CMerge3Mode::GetMergedLinesToUpdate(long& lFrom, long& lTo, unsigned char& ucFileToUpdate)
{
    if (m_vMergedLinesToUpdate.size() == 1) {
        lFrom = m_vMergedLinesToUpdate.front().lFrom_;
        lTo = m_vMergedLinesToUpdate.front().lTo_;
        ucFileToUpdate = m_vMergedLinesToUpdate.front().ucFileNum_;
        return nullptr;
    }
    return &m_vMergedLinesToUpdate;
}

bool CMerge3Mode::Usable() const { return m_pParentSession && m_pParentSession->HasSessionDetails(); }

CTextResultWrapper* CMerge3Mode::Tables() const
{
    CTextResultWrapper* w = vd::TextResultWrapperOf(m_pParentSession);
    return w && w->GetInited() ? w : nullptr;
}

CUndoRedo* CMerge3Mode::Store() const { return m_pParentSession ? m_pParentSession->GetMergeUndoStore() : nullptr; }

// Works in two stages. Both ranges go from view rows to real lines, then the destination range is
// widened to exclusive bounds, the form ReplaceBetween takes, while the source range stays
// inclusive. A source start of 0 means there is nothing to copy.
void CMerge3Mode::ConvertItem(merge_item& item, bool leftToRight, CTextResultWrapper& w)
{
    const auto F = static_cast<unsigned char>(m_nCurrFile1), S = static_cast<unsigned char>(m_nCurrFile2);
    const int countF = static_cast<int>(w.GetVirtCount(F)), countS = static_cast<int>(w.GetVirtCount(S));
    if (item.btMergeType == VD_MERGE_DELETE) {
        item.from = Real(w, F, item.from);
        item.to = Real(w, F, item.to);
        item.begin = Real(w, S, item.begin);
        item.end = Real(w, S, item.end);
    } else {
        // Placeholder rows have no line: the range shrinks to the real lines inside it.
        auto shrink = [&](unsigned char T, int count, int& lo, int& hi) {
            while (lo < count && RowState(w, T, lo) > 1)
                ++lo;
            lo = Real(w, T, lo);
            while (hi > 1 && RowState(w, T, hi) > 1)
                --hi;
            hi = Real(w, T, hi);
            // No line from here to the end (an empty file has none at all): the range stands after the last.
            if (lo <= 0)
                lo = static_cast<int>(w.GetDiffCount(T) + w.GetMatchCount(T)) + 1;
        };
        shrink(F, countF, item.from, item.to);
        shrink(S, countS, item.begin, item.end);
    }
    const unsigned char type = item.btMergeType;
    if (leftToRight) {
        // An empty source is marked by a start of 0. WriteFromSrcToDestNew then copies nothing, so
        // a replace merely removes the destination lines.
        if (item.from > item.to)
            item.from = 0;
        const int b = item.begin, e = item.end;
        switch (type) {
        case VD_MERGE_REPLACE: item.begin = b - 1; item.end = e + 1; break;
        case VD_MERGE_INSERT_BEFORE: item.begin = b - 1; item.end = b; break;
        case VD_MERGE_INSERT_AFTER: item.begin = e; item.end = e + 1; break;
        // A delete takes out the single line b: for 5 the bounds are 4 and 6. The source is set to
        // 0 so nothing is copied, and the early return keeps the checks below from changing these
        // values.
        default: item.begin = b - 1; item.end = b + 1; item.from = 0; item.to = 1; return;
        }
        if (item.begin > item.end)
            item.begin = 0;
        if (item.from > item.to)
            item.to = 0;
    } else {
        // The mirror of the branch above: begin..end is now the source, emptied by a begin of 0,
        // and from..to is the destination that gets the exclusive bounds.
        if (item.end < item.begin)
            item.begin = 0;
        const int f = item.from, t = item.to;
        switch (type) {
        case VD_MERGE_REPLACE: item.from = f - 1; item.to = t + 1; break;
        case VD_MERGE_INSERT_BEFORE: item.from = f - 1; item.to = f; break;
        case VD_MERGE_INSERT_AFTER: item.from = t; item.to = t + 1; break;
        default: item.from = f - 1; item.to = f + 1; item.begin = 0; item.end = 1; return;
        }
        if (item.begin > item.end)
            item.begin = 0;
        if (item.from > item.to)
            item.to = 0;
    }
}

// Rewrites the items in place, so it must run once per list: a second pass would take real lines
// for view rows and widen the ranges again. It has to come before MergeFiles, because every write
// drops the row maps it reads. An empty list counts as success.
int CMerge3Mode::ConvertToReal(int)
{
    if (!Usable())
        return 0;
    CTextResultWrapper* w = Tables();
    if (!w)
        return 0;
    const bool leftToRight = GetLeftToRight();
    for (merge_item& item : m_items)
        ConvertItem(item, leftToRight, *w);
    return 1;
}

unsigned char CMerge3Mode::Home(unsigned char table) const
{
    const CTextResultWrapper* w = vd::TextResultWrapperOf(m_pParentSession);
    // Tables 1 and 2 of a three-way session hold one file; its lines are written through table 1.
    return w && w->Get3Mode() && table == 2 ? 1 : table;
}

// Must follow each write, before the next one: LineText and UnendLastLine compare line numbers
// with the real count, which is stale until it is updated here.
void CMerge3Mode::Renumber(unsigned char table)
{
    CTextResultWrapper* w = vd::TextResultWrapperOf(m_pParentSession);
    const unsigned char home = Home(table);
    w->UpdateRealLineCount(home);
    // The rows no longer match the lines: they are dropped until the views fill them again.
    w->ResetMaps(home, false, false);
    // The write went to table 1 alone, so table 2 is filled from it again; without this the second
    // view of the same file would keep the old lines. Its rows are dropped for the same reason as
    // those of table 1.
    if (w->Get3Mode() && home == 1) {
        std::vector<std::string> none;
        w->CloneData(1, 2, 0, none);
        w->ResetMaps(2, false, false);
    }
}

// The item borrows the string's buffer. The string must outlive the item and stay unchanged, so a
// temporary must not be passed when the item is kept.
LineTableItem CMerge3Mode::ItemOf(const std::string& text)
{
    LineTableItem data;
    data.psLine = const_cast<char*>(text.data());
    data.dwLineLength = text.size();
    data.btLineDataNew = TerminatorBits(text.data(), text.size());
    return data;
}

// The one place where merges change lines: it removes those strictly between nFromDst and nToDst
// and puts texts after nFromDst. Bounds 4 and 8 remove 5, 6 and 7; bounds 4 and 5 remove nothing;
// 0 stands for the head of the table. The removed texts are appended to removed, which is not
// cleared first. Callers pass the table through Home and call Renumber afterwards.
bool CMerge3Mode::ReplaceBetween(unsigned char table, int nFromDst, int nToDst, const std::vector<std::string>& texts,
                                 std::vector<std::string>& removed)
{
    CTextResultWrapper& w = *Tables();
    // Every line to remove must be in place before the first one goes, so a refused removal changes nothing.
    std::string text;
    // This also vets the anchor: a negative number or one past the last line ends the call before
    // anything is touched.
    if (!LineText(w, table, nFromDst, text))
        return false;
    // Lines put after a last line without a terminator give it one; the step's undo record says so.
    m_bAnchorEnded = nFromDst < 1 || texts.empty() || TerminatorBits(text.data(), text.size()) != 0;
    std::vector<std::string> old;
    for (int k = nFromDst + 1; k < nToDst; ++k) {
        if (!LineText(w, table, k, text))
            return false;
        old.push_back(text);
    }
    if (CTextResultWrapperNew* large = LargeTables(w)) {
        // The delete call takes the same exclusive bounds, and is skipped when no line lies
        // between them.
        if (nToDst > nFromDst + 1 &&
            !large->E_DeleteItemFromTable(table, static_cast<unsigned>(nFromDst), static_cast<unsigned>(nToDst),
                                          nullptr, false))
            return false;
        removed.insert(removed.end(), old.begin(), old.end());
        std::vector<LineTableItem> items;
        // The items point into texts, which the caller holds until this function returns, so no
        // copy is needed.
        for (const std::string& t : texts)
            items.push_back(ItemOf(t));
        if (!items.empty() && !large->E_InsertItemToLineTable(table, items.data(), nFromDst,
                                                              static_cast<unsigned>(items.size()), false))
            return false;
        large->GetWindowBlock(table, 4);
        return true;
    }
    LineTableItem* anchor = w.GetLineDataOnly(table, nFromDst, 1, 0, nullptr, nullptr, nullptr, nullptr, nullptr);
    if (!anchor)
        return false;
    for (int k = nFromDst + 1; k < nToDst; ++k)
        if (!w.DeleteItemFromTable(table, static_cast<unsigned>(k - 1), anchor, false))
            return false;
    removed.insert(removed.end(), old.begin(), old.end());
    for (const std::string& t : texts) {
        LineTableItem data = ItemOf(t);
        LineTableItem* pair = nullptr;
        // The new line becomes the next anchor. Inserting after the same line every time would put
        // the texts in reverse order.
        anchor = w.InsertItemToLineTable(table, &data, anchor, pair, false);
        if (!anchor)
            return false;
    }
    return true;
}

void CMerge3Mode::UnendLastLine(unsigned char table, int line)
{
    CTextResultWrapper& w = *Tables();
    std::string text;
    // Only a last line can lack a terminator; one that is no longer last keeps what it has.
    if (line < 1 || line != static_cast<int>(w.GetRealCount(table)) || !LineText(w, table, line, text))
        return;
    // The pair is tested first, otherwise "ab\r\n" would lose its '\n' and keep a stray '\r'. A
    // line with no terminator leaves through the last branch and is not rewritten.
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0)
        text.resize(text.size() - 2);
    else if (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    else
        return;
    // The old text is dropped, as no undo record is made here. The call also sets m_bAnchorEnded
    // anew, so a value still needed must be read before.
    std::vector<std::string> removed;
    // A line that cannot be rewritten keeps its terminator: one byte too many beats a step undone twice.
    ReplaceBetween(table, line - 1, line + 1, {text}, removed);
}

// The source range is inclusive and the destination bounds are exclusive. A source start of 0 or
// less copies nothing, which turns the call into a plain removal.
bool CMerge3Mode::WriteFromSrcToDestNew(unsigned char src, unsigned char dst, int nFromSrc, int nToSrc,
                                        int nFromDst, int nToDst, std::vector<std::string>& lines)
{
    CTextResultWrapper* w = Tables();
    if (!Usable() || !w)
        return false;
    dst = Home(dst);
    // The source lines are copied before anything is removed: source and destination may be one table.
    std::vector<std::string> texts;
    std::string text;
    for (int i = nFromSrc; nFromSrc > 0 && i <= nToSrc; ++i) {
        if (!LineText(*w, src, i, text))
            return false;
        texts.push_back(text);
    }
    return ReplaceBetween(dst, nFromDst, nToDst, texts, lines);
}

// The string goes in as one line item, whatever breaks it holds; AddEditedLines is the way to
// insert several. An empty string inserts nothing and so just removes the range.
bool CMerge3Mode::WriteStringToDestNew(unsigned char dst, const std::string& text, int nFromDst, int nToDst,
                                       std::vector<std::string>& lines)
{
    CTextResultWrapper* w = Tables();
    if (!Usable() || !w)
        return false;
    std::vector<std::string> texts;
    if (!text.empty())
        texts.push_back(text);
    return ReplaceBetween(Home(dst), nFromDst, nToDst, texts, lines);
}

// Writes to table 3. iFromDst is the first line to replace, hence the step back by one, while
// iToDst is already the exclusive end. A source range that runs backwards is turned into "copy
// nothing", and an offset of 0 is refused.
bool CMerge3Mode::WriteFromSrcToDestNew_GitMode(unsigned char src, int iFromSrc, int iToSrc, int iFromDst, int iToDst,
                                                std::vector<std::string>& lines)
{
    if (!Usable() || !korta_util::IsGitMode(m_pParentSession->GetCompareMode()) || iFromDst <= 0)
        return false;
    return WriteFromSrcToDestNew(src, 3, iToSrc >= iFromSrc ? iFromSrc : 0, iToSrc, iFromDst - 1, iToDst, lines);
}

// Returns how many lines went in. Source numbers of 0 and lines that cannot be read are skipped;
// if none is left the result is 0 and the destination is not touched.
int CMerge3Mode::WriteFromSrcToDestNew_LineMode(unsigned char src, unsigned char dst, const std::vector<int>& srcLines,
                                                int nFromDst, int nToDst, std::vector<std::string>& lines)
{
    CTextResultWrapper* w = Tables();
    if (!Usable() || !w || srcLines.empty())
        return 0;
    dst = Home(dst);
    std::vector<std::string> texts;
    std::string text;
    for (int line : srcLines)
        if (line > 0 && LineText(*w, src, line, text))
            texts.push_back(text);
    if (texts.empty() || !ReplaceBetween(dst, nFromDst, nToDst, texts, lines))
        return 0;
    return static_cast<int>(texts.size());
}

bool CMerge3Mode::RecordUndo(stUndoRedoData element, std::vector<std::string>& lines, int blockId, bool& stepOpened)
{
    CUndoRedo* store = Store();
    // The step's first record opens it: the session's general undo lists the step once, whatever its records.
    const bool ok = store && store->AddElement(element, lines, blockId, !stepOpened);
    // Set once a record has been stored, so if the first one fails the next would still open the
    // step. The lines are emptied in either case.
    stepOpened = stepOpened || ok;
    lines.clear();
    return ok;
}

// Expects items already passed through ConvertToReal and in ascending order of destination. Each
// kept item is written, renumbered, recorded for undo and then marked as merged; the first failure
// ends the loop. An empty list is a success with m_bWroteLines false.
bool CMerge3Mode::MergeFiles(unsigned char)
{
    m_bWroteLines = false;
    if (!Usable())
        return false;
    if (m_items.empty())
        return true;
    CTextResultWrapper* w = Tables();
    CUndoRedo* store = Store();
    if (!w || !store)
        return false;
    const bool inPair = m_nViewMode == VD_VIEW_PAIR12 || m_nViewMode == VD_VIEW_PAIR23;
    const bool leftToRight = inPair && GetLeftToRight();
    const auto first = static_cast<unsigned char>(inPair ? m_nCurrFile1 : 0);
    const auto second = static_cast<unsigned char>(inPair ? m_nCurrFile2 : 0);
    const unsigned char src = leftToRight ? first : second;
    const unsigned char pairDst = leftToRight ? second : first;
    m_bGitMergeMode = false;
    // All records of this call share one block number, which ties them together as one step.
    const int blockId = static_cast<int>(store->GetMergeUndoNextBlockID());
    bool stepOpened = false;
    // The first item decides for the whole list whether text comes from an edit or from the source
    // table, so the two kinds must not be mixed in one call.
    const bool fromEdit = m_items.front().bFromEdit != 0;

    auto destRange = [&](const merge_item& i) {
        return leftToRight ? std::pair<int, int>{i.begin, i.end} : std::pair<int, int>{i.from, i.to};
    };
    // Items whose destination overlaps an earlier item's are dropped. The rest are written from the
    // bottom of the table up, so every item's line numbers (and its undo record) stay true while the
    // items above it are written, and undoing the records newest first restores each in turn.
    std::vector<const merge_item*> kept;
    int upper = 1;
    // Bounds are exclusive: deletes of neighbouring lines (m..n and m+1..n+1) touch no common line.
    bool lastDeletes = false;
    for (const merge_item& i : m_items) {
        const auto [m, n] = destRange(i);
        const bool deletes = i.btMergeType == VD_MERGE_DELETE;
        if (!kept.empty() && m < upper - (deletes && lastDeletes ? 1 : 0))
            continue;
        kept.push_back(&i);
        upper = n;
        lastDeletes = deletes;
    }
    bool ok = true;
    for (auto it = kept.rbegin(); it != kept.rend() && ok; ++it) {
        const merge_item& item = **it;
        const auto [m, n] = destRange(item);
        const int a = leftToRight ? item.from : item.begin;
        const int b = leftToRight ? item.to : item.end;
        const bool git = item.bGitMerge;
        const unsigned char dst = git ? 3 : pairDst;
        if (git)
            m_bGitMergeMode = true;
        // With a source start of 0 the end still holds a leftover such as 1 from a delete, so it
        // is zeroed before it is used as a range or a count.
        const int srcEnd = a != 0 ? b : 0;
        std::vector<std::string> lines;
        stUndoRedoData element;
        element.st_btOperation = VD_UNDO_BLOCK_MERGE;
        element.st_btFrame = dst;
        element.st_nActiveLineLeft = item.iActiveLineLeft;
        element.st_nActiveLineRight = item.iActiveLineRight;
        int low = m, high = n;
        if (!fromEdit && a >= 0 && git) {
            low = item.uiGitRealLineOffset > 0 ? static_cast<int>(item.uiGitRealLineOffset) - 1 : 0;
            high = static_cast<int>(item.uiGitRealLineOffset + item.uiGitAddedCount);
            ok = WriteFromSrcToDestNew_GitMode(src, a, srcEnd, static_cast<int>(item.uiGitRealLineOffset), high,
                                               lines);
        } else if (!fromEdit && a >= 0) {
            ok = WriteFromSrcToDestNew(src, dst, a, srcEnd, m, n, lines);
        } else if (!item.vEditLines.empty()) {
            ok = ReplaceBetween(Home(dst), m, n, item.vEditLines, lines);
        } else {
            ok = WriteStringToDestNew(dst, item.sFromEdit, m, n, lines);
        }
        if (!ok)
            break;
        // Set before the undo record is made: a false result can still mean that lines were
        // changed, and this flag tells the two cases apart.
        m_bWroteLines = true;
        const int edited = !item.vEditLines.empty() ? static_cast<int>(item.vEditLines.size())
                                                    : (item.sFromEdit.empty() ? 0 : 1);
        const int inserted = fromEdit ? edited : (srcEnd > 0 ? srcEnd - a + 1 : 0);
        element.st_bNLWasPresent = m_bAnchorEnded;
        element.st_iRestoreFrom = low;
        element.st_iRestoreTo = low + inserted;
        element.st_i64InsertFrom = low;
        element.st_i64InsertTo = high > 0 ? high - 1 : 0;
        Renumber(dst);
        ok = RecordUndo(element, lines, blockId, stepOpened);

        if ((a > 0 && b >= a) || (git && a == 0 && b == 0)) {
            stMergedBlockMark mark;
            mark.btPair = static_cast<unsigned char>(m_nViewMode);
            mark.btSource = src;
            mark.btDestination = dst;
            const int at = git ? low : m;
            if (leftToRight || git) {
                mark.nFrom0 = a - 1; mark.nFrom1 = at; mark.nTo0 = b + 1; mark.nTo1 = at + b - a + 2;
                mark.bDirection = leftToRight;
            } else {
                mark.nFrom0 = at; mark.nFrom1 = a - 1; mark.nTo0 = at + b - a + 2; mark.nTo1 = b + 1;
            }
            mark.bGitMergeMode = git;
            mark.iGitResultNum = item.iGitResultNum;
            mark.bGitMerged = item.bGitMerged;
            mark.ullTimeId = item.ullTimeId_;
            m_pParentSession->SetMergedBlock(mark);
        }
    }
    return ok;
}

// Here from..to is the destination and begin..end the source in either direction. The bounds are
// widened further down, so the items must still hold inclusive real lines and not the ranges
// ConvertItem leaves.
int CMerge3Mode::MergeFiles_LineMode()
{
    if (!Usable())
        return 0;
    if (m_items.empty())
        return 1;
    CTextResultWrapper* w = Tables();
    CUndoRedo* store = Store();
    if (!w || !store)
        return 0;
    const bool inPair = m_nViewMode == VD_VIEW_PAIR12 || m_nViewMode == VD_VIEW_PAIR23;
    const bool leftToRight = inPair && GetLeftToRight();
    const auto first = static_cast<unsigned char>(inPair ? m_nCurrFile1 : 0);
    const auto second = static_cast<unsigned char>(inPair ? m_nCurrFile2 : 0);
    const unsigned char src = leftToRight ? first : second;
    const unsigned char dst = leftToRight ? second : first;
    m_bGitMergeMode = false;
    const int blockId = static_cast<int>(store->GetMergeUndoNextBlockID());
    bool stepOpened = false;
    // The destination's lines as the step found them: the pass ends with the item that reaches its end.
    const int destinationLines = static_cast<int>(w->GetRealCount(Home(dst)));

    // Items sharing one destination range (from..to) are inserted together, in list order. The items are taken
    // from the top: one without source lines ends the pass as failed, the items above it merged.
    struct Group {
        // Points into m_items, which must not change until the groups have been written.
        const merge_item* item;
        std::vector<int> sources;
    };
    std::vector<Group> groups;
    bool failed = false;
    for (const merge_item& i : m_items) {
        // Skips items already gathered into the last group, as well as any that start at or above
        // it, so the list has to ascend by from.
        if (!groups.empty() && i.from <= groups.back().item->from)
            continue;
        Group g{&i, {}};
        for (const merge_item& j : m_items) {
            if (j.from != i.from || j.to != i.to || j.begin < 0 || (j.begin != 0 && j.end < j.begin))
                continue;
            if (j.begin == 0)
                g.sources.push_back(0);
            else
                for (int k = j.begin; k <= j.end; ++k)
                    g.sources.push_back(k);
        }
        if (g.sources.empty()) {
            failed = true;
            break;
        }
        groups.push_back(std::move(g));
        const int next = i.btMergeType == VD_MERGE_INSERT_BEFORE ? i.to : i.to + 1;
        if (next >= destinationLines)
            break;
    }
    // Bottom up, for the same reason as the block merge.
    for (auto it = groups.rbegin(); it != groups.rend(); ++it) {
        const merge_item& item = *it->item;
        int low = item.from - 1, high = item.to + 1;
        if (item.btMergeType == VD_MERGE_INSERT_BEFORE)
            high = item.to;
        else if (item.btMergeType == VD_MERGE_INSERT_AFTER)
            low = item.from, high = item.to;
        std::vector<std::string> lines;
        const int inserted = WriteFromSrcToDestNew_LineMode(src, dst, it->sources, low, high, lines);
        if (inserted == 0)
            return 0;
        Renumber(dst);
        stUndoRedoData element;
        element.st_btOperation = VD_UNDO_LINE_MERGE;
        element.st_btFrame = dst;
        element.st_nActiveLineLeft = item.iActiveLineLeft;
        element.st_nActiveLineRight = item.iActiveLineRight;
        element.st_bNLWasPresent = m_bAnchorEnded;
        element.st_iRestoreFrom = low;
        element.st_iRestoreTo = low + inserted;
        element.st_i64InsertFrom = low;
        element.st_i64InsertTo = high != 0 && high > low ? high - 1 : high;
        if (!RecordUndo(element, lines, blockId, stepOpened))
            return 0;
        stMergedBlockMark mark;
        mark.btPair = static_cast<unsigned char>(m_nViewMode);
        mark.btSource = src;
        mark.btDestination = dst;
        const int d = std::max(low, 0);
        if (leftToRight) {
            mark.nFrom0 = item.begin - 1; mark.nFrom1 = d; mark.nTo0 = item.begin + inserted; mark.nTo1 = d + inserted + 1;
            mark.bDirection = true;
        } else {
            mark.nFrom0 = d; mark.nFrom1 = item.begin - 1; mark.nTo0 = d + inserted + 1; mark.nTo1 = item.begin + inserted;
        }
        m_pParentSession->SetMergedBlock(mark);
    }
    return failed ? 0 : 1;
}
