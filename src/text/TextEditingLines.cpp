// CTextEditing: edits written straight into a session's line tables: lines replaced, a character range replaced
// by text that may hold line breaks, and the steps of the edit undo list taken back and done again. An edit
// touches only the lines it changes; the row maps are rebuilt only when lines come or go, and nothing is
// compared again.
#include "text/TextModes.h"

#include <algorithm>
#include <cstring>

#include "model/LineTableItem.h"
#include "model/MainTextWrapper.h"
#include "model/RowKinds.h"
#include "model/UndoRedo.h"
#include "session/SessionDetails.h"
#include "textview/TextSelection.h"

namespace {

// What a line's record held when the line was taken out, for undo to put it back as it was.
void RememberRecord(const LineTableItem& item, stEditUndoItem& into)
{
    into.btRestoreLineData = item.btLineDataNew;
    into.nRestoreResultNumber = item.dwResultNumber;
    // A line inserted by editing belongs to no block, whatever its row shows.
    into.btRestoreInBlock = item.GetDiff() == VD_ROW_DIFF && !(item.btLineDataNew & kLineInsertedByEdit) ? 1 : 0;
    into.btRestoreDiff = static_cast<unsigned char>(item.btDiffNew & ~kDiffStickCursor);
    into.cRestoreSymb = item.cSymb;
}

void RememberTakenOut(const stEditUndoItem& from, stEditUndoItem& into)
{
    into.btRestoreLineData = from.btRestoreLineData;
    into.nRestoreResultNumber = from.nRestoreResultNumber;
    into.btRestoreInBlock = from.btRestoreInBlock;
    into.nRestoreTwinResult = from.nRestoreTwinResult;
    into.btRestoreDiff = from.btRestoreDiff;
    into.cRestoreSymb = from.cRestoreSymb;
}

char* OwnedCopy(const std::string& text)
{
    char* owned = new char[text.size() + 2]();
    std::memcpy(owned, text.data(), text.size());
    return owned;
}

// Where a line ends its text: before its terminator.
std::size_t BodyLength(const std::string& line)
{
    std::size_t end = line.size();
    while (end > 0 && (line[end - 1] == '\n' || line[end - 1] == '\r'))
        --end;
    return end;
}

// Cuts text after every terminator (CR LF, LF or a lone CR); the rest after the last one is a line of its own
// when it is not empty or when `keepEmptyRest` asks (the text ended a file's unterminated last line).
std::vector<std::string> SplitLines(const std::string& text, bool keepEmptyRest)
{
    std::vector<std::string> lines;
    std::size_t at = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r')
            continue;
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        lines.push_back(text.substr(at, i + 1 - at));
        at = i + 1;
    }
    if (at < text.size() || keepEmptyRest)
        lines.push_back(text.substr(at));
    return lines;
}

} // namespace

LineTableItem* CTextEditing::EditRecord(unsigned char file, int realLine)
{
    return realLine > 0 ? m_tm.m_pMTW->GetLineDataOnly(file, realLine, 1, 0) : nullptr;
}

LineTableItem* CTextEditing::EditAnchor(unsigned char file, int realLine)
{
    // Line 0 is the table's head: lines put before the first line go after it.
    return realLine >= 0 ? m_tm.m_pMTW->GetLineDataOnly(file, realLine, 1, 0) : nullptr;
}

bool CTextEditing::CanEditTables(unsigned char file)
{
    return IsEditAllowed(file) && !m_tm.m_pMTW->IsLargeFile() && !m_tm.m_pParentSession->IsInProgress();
}

void CTextEditing::StoreLineText(unsigned char file, int realLine, unsigned char edited, const std::string& text)
{
    m_tm.m_pMTW->SetEditedLine(file, realLine, 1, edited, OwnedCopy(text), static_cast<int>(text.size()));
}

LineTableItem* CTextEditing::InsertLineAfter(unsigned char file, LineTableItem* after, int afterLine,
                                             const std::string& text, LineTableItem*& pair,
                                             const stEditUndoItem* putBack)
{
    // The table gives a line without terminator one of the file's kind when a line comes after it: the line's
    // text as it stands is kept as its edited text, which that fitting does not touch. Only a last line can
    // be unterminated, and only for as long as the edit steps in between leave it so.
    m_tm.m_pMTW->RunWaitingFillCheck();
    if (after && !(after->btLineDataNew & kLineEdited)) {
        const std::string current = korta_util::CurrentLineText(after, nullptr);
        if (BodyLength(current) == current.size()) {
            korta_util::ClearEditedData(after->pEdited);
            after->pEdited = new EditedData{current.size(), OwnedCopy(current)};
            after->btLineDataNew |= kLineEdited;
        }
    }
    // The new line's text goes in as its edited text as well, so that the same fitting leaves its bytes alone.
    // A line put back that was never edited comes back as a line of the file: the rows treat an inserted or
    // edited line apart from the others, and the line must stand where it stood before it was taken out.
    const unsigned char* lineData = putBack ? &putBack->btRestoreLineData : nullptr;
    const bool unedited = lineData && !(*lineData & kLineEdited);
    EditedData exact{text.size(), const_cast<char*>(text.c_str())};
    LineTableItem data;
    // An empty line has nothing to fit, and the table keeps no empty edited text.
    const unsigned char bits = lineData ? static_cast<unsigned char>(*lineData & ~kLineEdited) : kLineInsertedByEdit;
    data.btLineDataNew = text.empty() || unedited ? bits : bits | kLineEdited;
    data.dwLineLength = text.size();
    data.psLine = const_cast<char*>(text.c_str());
    data.pEdited = text.empty() || unedited ? nullptr : &exact;
    if (putBack) {
        data.btDiffNew = putBack->btRestoreDiff;
        data.cSymb = putBack->cRestoreSymb;
    }
    unsigned realLine = static_cast<unsigned>(afterLine + 1);
    LineTableItem* added = m_tm.m_pMTW->InsertItemToLineTable(file, &data, after, pair, 1, &realLine, false);
    if (!added)
        return nullptr;
    LineMoved(file, afterLine + 1, true, putBack && putBack->btRestoreInBlock);
    if (putBack) {
        added->dwResultNumber = putBack->nRestoreResultNumber;
        if (pair && pair != added && file == 1 && m_tm.Is3Way())
            pair->dwResultNumber = putBack->nRestoreTwinResult;
    }
    // The fitting gave the line another terminator than it had: its own bytes are kept as an edit.
    if (unedited && korta_util::CurrentLineText(added, nullptr) != text)
        StoreLineText(file, afterLine + 1, 1, text);
    return added;
}

bool CTextEditing::ReplaceLines(unsigned char file, int firstReal, int lastReal, const std::vector<std::string>& lines,
                                const stEditCaret& before)
{
    if (!CanEditTables(file) || firstReal < 1 || lastReal < firstReal || lines.empty() ||
        lastReal > m_tm.m_pMTW->GetRealCount(file, false))
        return false;
    const int oldCount = lastReal - firstReal + 1, newCount = static_cast<int>(lines.size());
    std::vector<LineTableItem*> records;
    for (int line = firstReal; line <= lastReal; ++line) {
        records.push_back(EditRecord(file, line));
        if (!records.back())
            return false;
    }
    const unsigned id = m_tm.m_editUndo.GetUndoNextBlockID();
    auto record = [&](int line, unsigned char kind, std::string text, unsigned char edited,
                      const stEditUndoItem* takenOut = nullptr) {
        stEditUndoItem item;
        item.nLineNumber = line;
        item.btFrameNumber = file;
        item.psLineToRestore = std::move(text);
        item.btRestoreEdited = edited;
        if (takenOut)
            RememberTakenOut(*takenOut, item);
        item.btRelationalLinesMode = m_tm.m_pParentSession->GetTextContext()->RelationLinesMode() ? 1 : 0;
        item.nBlockID = id;
        item.btRestoreLine = kind;
        m_tm.m_editUndo.Append(std::move(item), &before);
    };
    bool changed = false;
    // Lines the edit leaves as they were keep their records, and with them what the compare found for them:
    // deleting a line (from its start to the next line's start) takes that line's record out, not the next
    // one's with its text moved up. The lines between the unchanged head and tail are the edited ones.
    const int common = std::min(oldCount, newCount);
    int head = 0, tail = 0;
    while (head < common && korta_util::CurrentLineText(records[static_cast<std::size_t>(head)], nullptr) ==
                                lines[static_cast<std::size_t>(head)])
        ++head;
    while (head + tail < common &&
           korta_util::CurrentLineText(records[static_cast<std::size_t>(oldCount - 1 - tail)], nullptr) ==
               lines[static_cast<std::size_t>(newCount - 1 - tail)])
        ++tail;
    const int oldEnd = oldCount - tail, newEnd = newCount - tail; // one past the edited lines
    const int paired = std::min(oldEnd, newEnd); // from head on, the edited lines that keep their records
    for (int i = head; i < paired; ++i) {
        unsigned char edited = 0;
        std::string old = korta_util::CurrentLineText(records[static_cast<std::size_t>(i)], &edited);
        if (old == lines[static_cast<std::size_t>(i)])
            continue;
        record(firstReal + i, VD_UNDO_RESTORE_TEXT, std::move(old), edited);
        StoreLineText(file, firstReal + i, 1, lines[static_cast<std::size_t>(i)]);
        changed = true;
    }
    stEditSpan span{firstReal, oldCount, newCount, 0};
    // Lines the new text has no room for go from the bottom up, so that the lines above them keep their
    // numbers.
    for (int i = oldEnd - 1; i >= paired; --i) {
        unsigned char edited = 0;
        std::string old = korta_util::CurrentLineText(records[static_cast<std::size_t>(i)], &edited);
        const int line = firstReal + i;
        // The record is freed with the line: what it held goes to the undo entry.
        stEditUndoItem state;
        RememberRecord(*records[static_cast<std::size_t>(i)], state);
        if (const LineTableItem* twin = file == 1 && m_tm.Is3Way() ? EditRecord(2, line) : nullptr)
            state.nRestoreTwinResult = twin->dwResultNumber;
        LineTableItem* above = i > 0 ? records[static_cast<std::size_t>(i - 1)] : EditAnchor(file, line - 1);
        if (!above || !m_tm.m_pMTW->DeleteItemFromTable(file, static_cast<unsigned>(line - 1), above, 1, false))
            break;
        LineMoved(file, line, false);
        record(line - 1, VD_UNDO_PUT_BACK, std::move(old), edited, &state);
        ++span.lineMoves;
        changed = true;
    }
    // New lines follow each other after the last line kept before them. A line just put in has no row yet to
    // find its copy in a three-way middle table by: each copy goes after the one before.
    LineTableItem* anchor =
        paired > 0 ? records[static_cast<std::size_t>(paired - 1)] : EditAnchor(file, firstReal - 1);
    LineTableItem* pair = nullptr;
    for (int i = paired; i < newEnd && anchor; ++i) {
        anchor = InsertLineAfter(file, anchor, firstReal + i - 1, lines[static_cast<std::size_t>(i)], pair);
        if (!anchor)
            break;
        record(firstReal + i, VD_UNDO_TAKE_OUT, std::string(), 0);
        ++span.lineMoves;
        changed = true;
    }
    if (!changed)
        return false;
    m_tm.m_editRedo.Clear();
    AfterTableEdit(file, span.lineMoves > 0, &span, firstReal + head, firstReal + paired - 1);
    return true;
}

void CTextEditing::stEditSpan::Changed(int line)
{
    if (first == 0) {
        *this = {line, 1, 1, lineMoves};
        return;
    }
    const int end = std::max(first + newCount, line + 1);
    first = std::min(first, line);
    oldCount += end - first - newCount;
    newCount = end - first;
}

void CTextEditing::stEditSpan::TakenOut(int line)
{
    Changed(line);
    // The line is gone from the span: the span's new lines lose it, its old ones keep theirs.
    --newCount;
    ++lineMoves;
}

void CTextEditing::stEditSpan::PutBackAfter(int line)
{
    // The new line is line + 1: the span's new lines gain it where the old lines had nothing.
    if (first == 0) {
        *this = {line + 1, 0, 1, lineMoves + 1};
        return;
    }
    if (line + 1 < first) {
        oldCount += first - (line + 1);
        newCount += first - (line + 1);
        first = line + 1;
    } else if (line + 1 > first + newCount) {
        oldCount += line + 1 - (first + newCount);
        newCount = line + 1 - first;
    }
    ++newCount;
    ++lineMoves;
}

void CTextEditing::AfterTableEdit(unsigned char file, bool linesMoved, const stEditSpan* span, int firstChanged,
                                  int lastChanged)
{
    ApplyLineMoves();
    if (linesMoved) {
        if (span)
            m_tm.m_pMTW->UpdateMapsAroundEdit(file, span->first, span->oldCount, span->newCount, span->lineMoves);
        else
            m_tm.m_pMTW->UpdateMaps(-1, -1);
        // The map rebuild asks the next compare to read the files anew, which would drop the edits: the
        // tables as they stand now are what the next compare compares.
        m_tm.m_pMTW->GetForceToRefill(true);
        // Lines taken out or put back change which lines stand opposite each other around the edit: their
        // character differences follow the rows (a line put back by undo gets its marks again).
        if (span && span->newCount > 0)
            m_tm.m_pMTW->HighlightLinesAsShown(file, span->first, span->first + span->newCount - 1);
        if (firstChanged <= lastChanged)
            m_tm.m_pMTW->HighlightLinesAsShown(file, firstChanged, lastChanged);
    } else {
        // Rows stay where they are: only the changed lines' character differences are found again.
        for (int line = firstChanged; line <= lastChanged; ++line)
            m_tm.m_pMTW->UpdateHLTableResult(true, file, line);
    }
    m_tm.InitAllLite();
    m_tm.InvalidateControls();
}

bool CTextEditing::ReplaceText(unsigned char file, int startReal, int startPos, int endReal, int endPos,
                               const std::string& text, stEditCaret& caret)
{
    if (!CanEditTables(file) || startReal < 1 || endReal < startReal)
        return false;
    LineTableItem* first = EditRecord(file, startReal);
    LineTableItem* last = EditRecord(file, endReal);
    if (!first || !last)
        return false;
    const std::string a = korta_util::CurrentLineText(first, nullptr), b = korta_util::CurrentLineText(last, nullptr);
    const std::string_view bodyA(a.data(), BodyLength(a)), bodyB(b.data(), BodyLength(b));
    if (startReal == endReal && endPos < startPos)
        std::swap(startPos, endPos);
    const std::size_t from = vd::ByteOfChar(bodyA, std::clamp(startPos, 0, vd::CharCount(bodyA)));
    const std::size_t to = vd::ByteOfChar(bodyB, std::clamp(endPos, 0, vd::CharCount(bodyB)));
    const std::string head = a.substr(0, from);
    const std::string joined = head + text + b.substr(to);
    // A last line without terminator stays one, even when the edit leaves it empty.
    const bool unterminated = BodyLength(b) == b.size();
    const std::vector<std::string> lines = SplitLines(joined, unterminated);
    // The caret stands behind the inserted text.
    const std::vector<std::string> inserted = SplitLines(head + text, true);
    const stEditCaret before{file, startReal, startPos};
    caret.file = file;
    caret.realLine = startReal + static_cast<int>(inserted.size()) - 1;
    caret.pos = vd::CharCount(inserted.back());
    if (lines.empty())
        return false;
    return ReplaceLines(file, startReal, endReal, lines, before);
}

std::string CTextEditing::TextOfRange(unsigned char file, int startReal, int startPos, int endReal, int endPos)
{
    std::string text;
    if (!m_tm.m_pMTW || !m_tm.m_pMTW->GetInited() || startReal < 1 || endReal < startReal)
        return text;
    for (int line = startReal; line <= endReal; ++line) {
        LineTableItem* item = EditRecord(file, line);
        if (!item)
            break;
        const std::string whole = korta_util::CurrentLineText(item, nullptr);
        const std::string_view body(whole.data(), BodyLength(whole));
        const std::size_t from = line == startReal ? vd::ByteOfChar(body, std::clamp(startPos, 0, vd::CharCount(body))) : 0;
        const std::size_t to =
            line == endReal ? vd::ByteOfChar(body, std::clamp(endPos, 0, vd::CharCount(body))) : whole.size();
        if (to > from)
            text.append(whole, from, to - from);
    }
    return text;
}

bool CTextEditing::ApplyEditStep(CEditUndoList& from, CEditUndoList& into, const stEditCaret& now, stEditCaret& caret)
{
    std::vector<stEditUndoItem> step;
    if (!m_tm.Details() || !m_tm.m_pMTW || !m_tm.m_pMTW->GetInited() || m_tm.m_pMTW->IsLargeFile() ||
        !from.TakeNewestBlock(step))
        return false;
    const unsigned id = into.GetUndoNextBlockID();
    // The row maps answer real-line look-ups only until lines come or go: removals from the bottom up and
    // put-backs that follow each other keep them right; anything else rebuilds them first.
    bool insertedSinceMaps = false, movedSinceMaps = false;
    int lowestRemoved = 0x7fffffff;
    LineTableItem* lastPutBack = nullptr;
    LineTableItem* lastPutBackPair = nullptr;
    int lastPutBackLine = -1;
    // What changed since the rows were last built, for rebuilding only the rows around it; a step over
    // more than one file rebuilds them all.
    stEditSpan span;
    bool oneFile = true;
    auto freshMaps = [&] {
        ApplyLineMoves();
        m_tm.m_pMTW->UpdateMaps(-1, -1);
        m_tm.m_pMTW->GetForceToRefill(true);
        span = {};
        insertedSinceMaps = false;
        lowestRemoved = 0x7fffffff;
        lastPutBack = nullptr;
    };
    int firstText = 0x7fffffff, lastText = 0;
    for (stEditUndoItem& item : step) {
        const unsigned char file = item.btFrameNumber;
        stEditUndoItem inverse = item;
        inverse.nBlockID = id;
        inverse.btCursorDataSet = 0;
        switch (item.btRestoreLine) {
        case VD_UNDO_RESTORE_TEXT: {
            if (insertedSinceMaps || item.nLineNumber >= lowestRemoved)
                freshMaps();
            LineTableItem* record = EditRecord(file, item.nLineNumber);
            if (!record)
                continue;
            inverse.psLineToRestore = korta_util::CurrentLineText(record, &inverse.btRestoreEdited);
            StoreLineText(file, item.nLineNumber, item.btRestoreEdited, item.psLineToRestore);
            firstText = std::min(firstText, item.nLineNumber);
            lastText = std::max(lastText, item.nLineNumber);
            break;
        }
        case VD_UNDO_TAKE_OUT: {
            const int line = std::max(item.nLineNumber, 1);
            if (insertedSinceMaps || line >= lowestRemoved)
                freshMaps();
            LineTableItem* victim = EditRecord(file, line);
            LineTableItem* above = EditAnchor(file, line - 1);
            if (!victim || !above)
                continue;
            inverse.btRestoreLine = VD_UNDO_PUT_BACK;
            inverse.nLineNumber = line - 1;
            inverse.psLineToRestore = korta_util::CurrentLineText(victim, &inverse.btRestoreEdited);
            RememberRecord(*victim, inverse);
            if (const LineTableItem* twin = file == 1 && m_tm.Is3Way() ? EditRecord(2, line) : nullptr)
                inverse.nRestoreTwinResult = twin->dwResultNumber;
            if (!m_tm.m_pMTW->DeleteItemFromTable(file, static_cast<unsigned>(line - 1), above, 1, false))
                continue;
            LineMoved(file, line, false);
            lowestRemoved = line;
            lastPutBack = nullptr;
            movedSinceMaps = true;
            span.TakenOut(line);
            break;
        }
        case VD_UNDO_PUT_BACK: {
            LineTableItem* anchor = nullptr;
            if (lastPutBack && lastPutBackLine == item.nLineNumber) {
                anchor = lastPutBack;
            } else {
                lastPutBackPair = nullptr;
                if (insertedSinceMaps || item.nLineNumber >= lowestRemoved)
                    freshMaps();
                anchor = EditAnchor(file, item.nLineNumber);
            }
            if (!anchor)
                continue;
            lastPutBack = InsertLineAfter(file, anchor, item.nLineNumber, item.psLineToRestore, lastPutBackPair,
                                          &item);
            if (!lastPutBack)
                continue;
            lastPutBackLine = item.nLineNumber + 1;
            insertedSinceMaps = movedSinceMaps = true;
            span.PutBackAfter(item.nLineNumber);
            inverse.btRestoreLine = VD_UNDO_TAKE_OUT;
            inverse.nLineNumber = item.nLineNumber + 1;
            inverse.psLineToRestore.clear();
            break;
        }
        default: continue;
        }
        oneFile = oneFile && file == step.front().btFrameNumber;
        into.Append(std::move(inverse), &now);
    }
    // The caret goes back to where the step's first entry found it.
    const stEditUndoItem& oldest = step.back();
    if (oldest.btCursorDataSet == 1)
        caret = {oldest.btCursorFile, oldest.nRealLine, oldest.nCursorPos};
    // Rows rebuilt in the middle of the step leave only what came after to rebuild.
    AfterTableEdit(step.front().btFrameNumber, movedSinceMaps, oneFile && span.lineMoves > 0 ? &span : nullptr,
                   firstText, lastText);
    return true;
}

bool CTextEditing::UndoEdit(const stEditCaret& now, stEditCaret& caret)
{
    return ApplyEditStep(m_tm.m_editUndo, m_tm.m_editRedo, now, caret);
}

bool CTextEditing::RedoEdit(const stEditCaret& now, stEditCaret& caret)
{
    // Redo's own step goes back on the undo list without clearing what is left to redo.
    return ApplyEditStep(m_tm.m_editRedo, m_tm.m_editUndo, now, caret);
}

bool CTextEditing::NextUndoIsEdit() const
{
    return m_tm.m_editUndo.NextIsEdit(m_tm.m_pUndoRedo && !m_tm.m_pUndoRedo->Records().empty());
}

bool CTextEditing::UndoEditStep()
{
    if (!m_tm.Details() || !m_tm.m_pMTW || !m_tm.m_pMTW->GetInited())
        return false;
    // A merge step newer than any edit is the merge store's to take back; its marker goes with it. A marker
    // whose merge records are gone (saved, read again) stands for nothing.
    const bool merges = m_tm.m_pUndoRedo && !m_tm.m_pUndoRedo->Records().empty();
    while (m_tm.m_editUndo.TakeMergeMarker())
        if (merges)
            return false;
    stEditCaret caret;
    if (!UndoEdit(m_tm.m_pParentSession->EditCaret(), caret))
        return false;
    m_tm.m_pParentSession->PlaceEditCaret(caret);
    return true;
}

bool CTextEditing::RedoEditStep()
{
    stEditCaret caret;
    if (!m_tm.Details() || !m_tm.m_pMTW || !m_tm.m_pMTW->GetInited() ||
        !RedoEdit(m_tm.m_pParentSession->EditCaret(), caret))
        return false;
    m_tm.m_pParentSession->PlaceEditCaret(caret);
    return true;
}

void CTextEditing::RemoveUndoLines(unsigned char file)
{
    m_tm.m_editUndo.RemoveFileFromUndo(file);
    m_tm.m_editRedo.Clear();
}

void CTextEditing::AddMergeUndoEntry(unsigned char frame)
{
    m_tm.m_editUndo.AddMergeMarker(frame);
    m_tm.m_editRedo.Clear();
}

std::string CTextEditing::WithFileLineBreaks(unsigned char file, int realLine, const std::string& text)
{
    // The line's own terminator, else the nearest one above it; text without breaks stays as it is.
    std::string terminator;
    for (int line = realLine; line >= 1 && terminator.empty(); --line) {
        LineTableItem* item = EditRecord(file, line);
        if (!item)
            break;
        const std::string current = korta_util::CurrentLineText(item, nullptr);
        terminator = current.substr(BodyLength(current));
    }
    if (terminator.empty())
        return text;
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') {
            out += text[i];
            continue;
        }
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        out += terminator;
    }
    return out;
}

bool CTextEditing::CanRedoEdit() const { return !m_tm.m_editRedo.Empty(); }

CEditUndoList& CTextEditing::EditUndo() { return m_tm.m_editUndo; }

CEditUndoList& CTextEditing::EditRedo() { return m_tm.m_editRedo; }
