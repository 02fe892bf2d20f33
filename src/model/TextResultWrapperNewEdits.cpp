// Large-file line tables: edited, inserted and deleted lines, writing the current lines back into the
// working copy, and rebuilding one table from another.
#include "foundation/encoding/LineTerminators.h"
#include "model/TextResultWrapperNew.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "foundation/files/FdWrite.h"
#include "foundation/paths/NativePath.h"
#include "foundation/services/SessionContext.h"
#include "model/LineHelpers.h"

namespace {

constexpr unsigned char kTypeMask = 0x07;
// Line-data bit of an edited-list entry made by an insertion.
constexpr unsigned char kInsertedEntry = 0x04;
// WriteTableCopy gives this state to record 0, which belongs to no line: real lines count from 1,
// and a row whose real line is 0 is a placeholder or gap.
constexpr unsigned char kDummyLineState = 2;
// Texts are written through a buffer of this size.
constexpr std::size_t kTextBuffer = 1 << 20;

// Looks at the whole text, not just its end: "ab\r\n" sets both bits, "ab\r" the CR bit alone, and
// a text with neither character gives 0.
unsigned char TerminatorBits(const std::string& text)
{
    unsigned char bits = 0;
    if (text.find('\n') != std::string::npos)
        bits |= kLineTermLF;
    if (text.find('\r') != std::string::npos)
        bits |= kLineTermCR;
    return bits;
}

} // namespace

// Tables 1 and 2 show the same middle pane, so a row edit in one has to be repeated in the other.
// The result 4 lies outside the table range, which lets callers loop over {table,
// MirrorTable(table)} and skip values above 3. A partner that has no rows yet counts as none.
unsigned char CTextResultWrapperNew::MirrorTable(unsigned char table) const
{
    if (!m_b3Mode || (table != 1 && table != 2))
        return 4;
    const unsigned char other = table == 1 ? 2 : 1;
    return m_aAuxLineTable[other].empty() ? 4 : other;
}

namespace {

// Holds the session's critical-section flag up while rows or a working copy are replaced, so that a view
// reading meanwhile gets nothing rather than a table half replaced. Nothing inside may ask the tables.
class RaisedFlag {
public:
    // The scopes in this code do not nest: ReplaceWorkingCopy raises the flag itself, and its
    // callers hold none at that point. A null settings pointer makes the object do nothing.
    explicit RaisedFlag(vd::CompareSettings* settings) : m_settings(settings)
    {
        if (m_settings)
            m_settings->SetCriticalSection(true);
    }
    ~RaisedFlag()
    {
        if (m_settings)
            m_settings->SetCriticalSection(false);
    }
    // A copy would lower the flag in its own destructor while the first object still needs it up.
    RaisedFlag(const RaisedFlag&) = delete;
    RaisedFlag& operator=(const RaisedFlag&) = delete;

private:
    vd::CompareSettings* m_settings;
};

} // namespace

void CTextResultWrapperNew::RebuildRealToVirt(unsigned char table)
{
    std::vector<std::uint32_t>& realToVirt = m_realToVirt[table];
    const std::vector<stNewVirtToRealMapNew>& aux = m_aAuxLineTable[table];
    realToVirt.assign(static_cast<std::size_t>(m_aRealLineCount[Pane(table)]) + 2, 0);
    // Row 0 is left out, because 0 as a row number is the sign for "no row".
    for (std::size_t v = 1; v < aux.size(); ++v)
        if (aux[v].ullLine != 0 && aux[v].ullLine < realToVirt.size())
            realToVirt[aux[v].ullLine] = static_cast<std::uint32_t>(v);
}

std::string CTextResultWrapperNew::EditedText(const char* text, std::uint64_t length, unsigned char& bits,
                                              int destType, bool forceTerminator)
{
    // Works on a heap copy: the terminator rewrite may hand back a longer buffer.
    char* copy = new char[length + 1]();
    if (text && length)
        std::memcpy(copy, text, length);
    // Length and bits can change in this call, and copy may point at another buffer afterwards.
    // The string is therefore built from the values after the call, and delete[] frees whichever
    // buffer copy holds by then.
    UpdateLineEndings(copy, length, bits, destType, forceTerminator, true);
    std::string out(copy, length);
    delete[] copy;
    return out;
}

// Resolves the index to a real line, stores the text in the pane's edited list under that number,
// then marks the line's row in the table and in its mirror. The swap records and the working copy
// stay untouched until CommitEdits. Indexes outside the table and tables without rows are ignored.
void CTextResultWrapperNew::E_SetEditedLine(unsigned char table, int index, int in_original, unsigned char,
                                            char* psEditedLine, int nLineLength)
{
    if (index <= 0 || table > 3 || nLineLength < 0 || !IsValidParent(true, true) || m_aAuxLineTable[table].empty())
        return;
    const unsigned char pane = Pane(table);
    std::uint64_t r = static_cast<std::uint64_t>(index);
    // Without in_original the index is a row and must be turned into its real line. A placeholder
    // row gives 0 here and is turned away by the next check, as there is no line to edit.
    if (!in_original) {
        if (r >= m_aAuxLineTable[table].size())
            return;
        r = m_aAuxLineTable[table][r].ullLine;
    }
    if (r == 0 || r > m_aRealLineCount[pane] || r >= m_realToVirt[table].size())
        return;
    LineTableItem* current = GetLineDataUsingIndex(table, static_cast<unsigned long>(r), 0);
    if (!current)
        return;
    // The text is copied before the list changes, since the caller's pointer may lead into the
    // very text that is about to be replaced. A null pointer gives an empty line.
    std::string text = psEditedLine ? std::string(psEditedLine, static_cast<std::size_t>(nLineLength)) : std::string();
    CLargeEditedLines& list = m_lstEdited[pane];
    if (CLargeEditedLines::Entry* e = list.Find(r)) {
        e->text = std::move(text);
        // The terminator bits are worked out anew from the text, while the entry's other marks
        // outlive a second edit.
        e->item.btLineDataNew = static_cast<unsigned char>((e->item.btLineDataNew & ~kLineTermMask) |
                                                           kLineEdited | TerminatorBits(e->text));
    } else {
        // The line keeps its row type, letter and block: only its text changes.
        CLargeEditedLines::Entry entry;
        // From now on the line is read from its list entry instead of its swap record, so whatever
        // the entry does not take over here would be lost to the row.
        entry.item.btDiffNew = current->btDiffNew;
        entry.item.cSymb = current->cSymb;
        entry.item.ucGitFlags = current->ucGitFlags;
        entry.item.dwResultNumber = current->dwResultNumber;
        entry.item.btLineDataNew = static_cast<unsigned char>(kLineEdited | TerminatorBits(text));
        entry.text = std::move(text);
        list.Put(r, std::move(entry));
    }
    // The row marks go on every table that shows the pane's line.
    for (unsigned char t : {table, MirrorTable(table)}) {
        if (t > 3 || r >= m_realToVirt[t].size())
            continue;
        m_aTypesMap[t][m_realToVirt[t][r]] |= kRowEdited;
        // Tells the lookup that line numbers and record numbers may no longer be taken as equal.
        m_bLinesEdited[t] = true;
        GetWindowBlock(t, 4);
    }
}

// Accepts a row or a real line, like E_SetEditedLine. The text handed out is the window item's own
// pointer, not a copy, so use it before asking the table for another line. The output arguments
// stay unset when the result is false.
bool CTextResultWrapperNew::E_IsEditedLine(unsigned char table, int index, int in_original, const char*& psEditedLine,
                                           int* pnLineLength)
{
    if (index <= 0 || table > 3)
        return false;
    LineTableItem* item = GetLineDataNew(table, index, in_original, 0, nullptr, nullptr, nullptr, 0, nullptr);
    if (!item || !(item->btLineDataNew & kLineEdited))
        return false;
    psEditedLine = item->psLine;
    if (pnLineLength)
        *pnLineLength = static_cast<int>(item->dwLineLength);
    return true;
}

void CTextResultWrapperNew::InsertRows(unsigned char table, std::uint64_t after, unsigned count)
{
    std::vector<unsigned char>& types = m_aTypesMap[table];
    std::vector<stNewVirtToRealMapNew>& aux = m_aAuxLineTable[table];
    const std::size_t at = (after == 0 ? 0 : m_realToVirt[table][after]) + 1;
    for (std::size_t v = at; v < aux.size(); ++v)
        if (aux[v].ullLine != 0)
            aux[v].ullLine += count;
    std::vector<stNewVirtToRealMapNew> rows(count);
    for (unsigned k = 0; k < count; ++k)
        rows[k].ullLine = rows[k].ullItem = after + 1 + k;
    aux.insert(aux.begin() + static_cast<std::ptrdiff_t>(at), rows.begin(), rows.end());
    types.insert(types.begin() + static_cast<std::ptrdiff_t>(std::min(at, types.size())), count, kRowInserted);
    m_aVirtualLineCount[table] += count;
    m_bLinesEdited[table] = true;
}

void CTextResultWrapperNew::RemoveRows(unsigned char table, std::uint64_t from, std::uint64_t last)
{
    std::vector<unsigned char>& types = m_aTypesMap[table];
    std::vector<stNewVirtToRealMapNew>& aux = m_aAuxLineTable[table];
    const std::uint64_t count = last - from;
    std::size_t kept = 1;
    // Compacts rows and type bytes in place in one pass. The write position kept never overtakes
    // v, so no row is overwritten before it has been read.
    for (std::size_t v = 1; v < aux.size(); ++v) {
        stNewVirtToRealMapNew row = aux[v];
        if (row.ullLine > from && row.ullLine <= last)
            continue;
        if (row.ullLine > last)
            row.ullLine -= count;
        aux[kept] = row;
        if (v < types.size())
            types[kept] = types[v];
        ++kept;
    }
    const std::size_t removed = aux.size() - kept;
    aux.resize(kept);
    types.erase(types.begin() + static_cast<std::ptrdiff_t>(kept),
                types.begin() + static_cast<std::ptrdiff_t>(std::min(types.size(), kept + removed)));
    // The count is unsigned, so the amount taken off is capped to keep it from wrapping below 0.
    m_aVirtualLineCount[table] -= static_cast<unsigned int>(std::min<std::size_t>(removed, m_aVirtualLineCount[table]));
    m_bLinesEdited[table] = true;
}

// Settles the terminators first, builds the list entries next, and then changes the list, the line
// count and the rows together under the raised flag. A mirror table gets the same rows, but the
// entries go into the pane's list once, as both tables read it.
int CTextResultWrapperNew::E_InsertItemToLineTable(unsigned char table, LineTableItem* pItemData, int nInsertAfter,
                                                   unsigned int nInsertedCount, bool bStickCursor)
{
    if (table > 3 || !pItemData || nInsertedCount == 0 || nInsertAfter < 0 || !IsValidParent(true, true) ||
        m_aAuxLineTable[table].empty())
        return 0;
    const unsigned char pane = Pane(table);
    const auto after = static_cast<std::uint64_t>(nInsertAfter);
    if (after > m_aRealLineCount[pane] || after >= m_realToVirt[table].size())
        return 0;

    // The line before the new ones decides their terminator; a last line without one gets the file's.
    int destType = VD_LINE_ENDING_NONE;
    if (LineTableItem* before =
            after ? GetLineDataUsingIndex(table, static_cast<unsigned long>(after), 0) : nullptr;
        before && before->psLine && before->dwLineLength) {
        destType = korta_util::GetLineEndingType(before->psLine, static_cast<int>(before->dwLineLength),
                                                 korta_util::IsCROnly(before->btLineDataNew));
        // If the file ends in "abc" with no line end, a line added after it would run on in the
        // same line. So "abc" first becomes an edited line with the file's terminator. The ended
        // text is a separate string, because the edit loads the window again and before points
        // into it.
        if (destType == VD_LINE_ENDING_NONE) {
            destType = korta_util::LineEndingKindOf(GetLatestLEType(table, static_cast<int>(m_aRealLineCount[pane])));
            unsigned char bits = before->btLineDataNew;
            std::string ended = EditedText(before->psLine, before->dwLineLength, bits, destType, true);
            E_SetEditedLine(table, static_cast<int>(after), 1, 0, ended.data(), static_cast<int>(ended.size()));
        }
    }
    // A terminator is forced when another line comes after the new ones, which would otherwise be
    // joined to them. At the end of the table it is not, so a file may go on ending without one.
    const bool lineFollows = after < m_aRealLineCount[pane];
    std::vector<CLargeEditedLines::Entry> entries(nInsertedCount);
    for (unsigned k = 0; k < nInsertedCount; ++k) {
        const LineTableItem& data = pItemData[k];
        CLargeEditedLines::Entry& e = entries[k];
        e.item.btDiffNew = data.btDiffNew;
        e.item.cSymb = data.cSymb;
        e.item.ucGitFlags = data.ucGitFlags;
        e.item.dwResultNumber = data.dwResultNumber;
        e.item.SetStickCursor(bStickCursor);
        unsigned char bits = static_cast<unsigned char>(data.btLineDataNew | kInsertedEntry);
        std::uint64_t length = data.psLine ? data.dwLineLength : 0;
        // Texts that are empty, or whose line end is not to be adapted, are taken over byte for
        // byte.
        if (length > 0 && TakesDestinationTerminator(korta_util::GetLineEndingType(data.psLine, static_cast<int>(length),
                                                                                    korta_util::IsCROnly(bits)),
                                                     destType))
            e.text = EditedText(data.psLine, length, bits, destType, lineFollows);
        else
            e.text.assign(data.psLine ? data.psLine : "", static_cast<std::size_t>(length));
        e.item.btLineDataNew = bits;
    }
    {
        RaisedFlag raised(m_settings);
        // The order matters: InsertRows needs the old real-to-row map, and RebuildRealToVirt needs
        // the raised line count and the new rows.
        m_lstEdited[pane].InsertRun(after + 1, std::move(entries));
        m_aRealLineCount[pane] += nInsertedCount;
        for (unsigned char t : {table, MirrorTable(table)}) {
            if (t > 3)
                continue;
            InsertRows(t, after, nInsertedCount);
            RebuildRealToVirt(t);
        }
    }
    // The windows are loaded again after the scope has closed, because loading asks the tables and
    // must not happen while the flag is up.
    for (unsigned char t : {table, MirrorTable(table)})
        if (t <= 3)
            GetWindowBlock(t, 4);
    return 1;
}

int CTextResultWrapperNew::E_DeleteItemFromTable(unsigned char table, unsigned int nRealFrom, unsigned int nRealTo,
                                                 std::vector<std::string>* plstLines, bool)
{
    if (table > 3 || nRealTo <= nRealFrom + 1 || !IsValidParent(true, true) || m_aAuxLineTable[table].empty())
        return 0;
    const unsigned char pane = Pane(table);
    const std::uint64_t last = std::min<std::uint64_t>(nRealTo - 1, m_aRealLineCount[pane]);
    if (last <= nRealFrom)
        return 0;
    // The texts have to be gathered before anything changes; afterwards these numbers belong to
    // other lines.
    if (plstLines) {
        for (std::uint64_t r = nRealFrom + 1; r <= last; ++r) {
            LineTableItem* item = GetLineDataUsingIndex(table, static_cast<unsigned long>(r), 0);
            if (item && item->psLine)
                plstLines->emplace_back(item->psLine, static_cast<std::size_t>(item->dwLineLength));
        }
    }
    {
        RaisedFlag raised(m_settings);
        CLargeEditedLines& list = m_lstEdited[pane];
        for (std::uint64_t r = nRealFrom + 1; r <= last; ++r)
            list.Remove(r);
        list.Shift(last, -static_cast<std::int64_t>(last - nRealFrom));
        m_aRealLineCount[pane] -= static_cast<unsigned int>(last - nRealFrom);
        for (unsigned char t : {table, MirrorTable(table)}) {
            if (t > 3)
                continue;
            RemoveRows(t, nRealFrom, last);
            RebuildRealToVirt(t);
        }
    }
    for (unsigned char t : {table, MirrorTable(table)})
        if (t <= 3)
            GetWindowBlock(t, 4);
    return 1;
}

// Reads each line through the windows, so edited texts and untouched ones arrive alike, and sums
// their lengths into new offsets. The table itself is not changed. On failure a half-written swap
// file stays in newSwap, and the caller has to remove it.
bool CTextResultWrapperNew::WriteTableCopy(unsigned char table, int textFd, bool keepRowFields, SwapFile& newSwap,
                                           std::uint64_t& textBytes, LineSpan* pLongest)
{
    if (!MakeTempFile(newSwap.name, newSwap.fd))
        return false;
    const std::uint64_t realCount = m_aRealLineCount[Pane(table)];
    std::vector<unsigned char> block(static_cast<std::size_t>(kWindowLines) * kRecordBytes, 0);
    std::string text;
    text.reserve(kTextBuffer);
    std::uint64_t offset = 0;
    // Without a text file there is nothing to write and this succeeds; the offsets are still
    // counted.
    auto flushText = [&] {
        const bool ok = textFd < 0 || korta_util::WriteAllToFd(textFd, text.data(), text.size());
        text.clear();
        return ok;
    };
    for (std::uint64_t r = 0; r <= realCount; ++r) {
        LineTableItem record;
        std::uint64_t start = 0; // the line's offset in the new text
        if (r == 0) {
            record.btDiffNew = kDummyLineState;
        } else {
            const LineTableItem* item = GetLineDataUsingIndex(table, static_cast<unsigned long>(r), 0);
            // A line with a length but no text could not be read. Going on would write offsets
            // that no longer fit the text.
            if (!item || (item->dwLineLength && !item->psLine))
                return false;
            if (keepRowFields) {
                record = *item;
            } else {
                record.dwLineLength = item->dwLineLength;
            }
            // The edited and inserted marks are dropped, since in the new copy the line is an
            // ordinary record; just its terminator bits still hold.
            record.btLineDataNew = item->btLineDataNew & kLineTermMask;
            start = offset;
            if (pLongest && (r == 1 || item->dwLineLength > pLongest->length))
                *pLongest = LineSpan{offset, item->dwLineLength};
            if (textFd >= 0) {
                // A line longer than the buffer is still appended whole after the flush; the
                // string grows for it and is written out at the next flush.
                if (text.size() + item->dwLineLength > kTextBuffer && !flushText())
                    return false;
                text.append(item->psLine ? item->psLine : "", static_cast<std::size_t>(item->dwLineLength));
            }
            offset += item->dwLineLength;
        }
        const unsigned slot = static_cast<unsigned>(r % kWindowLines);
        EncodeRecord(record, start, block.data() + static_cast<std::size_t>(slot) * kRecordBytes);
        if (slot == kWindowLines - 1 || r == realCount) {
            const std::uint64_t at = (r / kWindowLines) * block.size();
            if (!korta_util::PWriteAllToFd(newSwap.fd, block.data(), block.size(), at))
                return false;
            newSwap.length = at + block.size();
            std::fill(block.begin(), block.end(), 0);
        }
    }
    textBytes = offset;
    return flushText();
}

void CTextResultWrapperNew::InstallTableCopy(unsigned char table, SwapFile& newSwap)
{
    CloseAndRemove(m_swap[table].fd, m_swap[table].name);
    m_swap[table] = newSwap;
    // The descriptor and the name now belong to the table. Emptying the caller's struct keeps a
    // later cleanup there from deleting the file in use.
    newSwap = SwapFile();
    // Every line is now its own record again.
    std::vector<stNewVirtToRealMapNew>& aux = m_aAuxLineTable[table];
    for (std::size_t v = 0; v < aux.size(); ++v) {
        aux[v].ullItem = aux[v].ullLine;
        if (v < m_aTypesMap[table].size())
            m_aTypesMap[table][v] &= static_cast<unsigned char>(~(kRowEdited | kRowInserted));
    }
    m_bLinesEdited[table] = false;
    GetWindowBlock(table, 4);
}

// Renames the new file over the old one, so the name always leads to a whole file. If the rename
// fails, the old copy stays open and newText still names the temporary file for the caller to
// remove. A pane without a working copy is refused.
bool CTextResultWrapperNew::ReplaceWorkingCopy(unsigned char pane, std::wstring& newText)
{
    WorkingCopy& copy = m_text[pane];
    if (copy.name.empty())
        return false;
    if (::rename(korta_util::PathToNative(newText).c_str(), korta_util::PathToNative(copy.name).c_str()) != 0)
        return false;
    newText.clear();
    RaisedFlag raised(m_settings);
    // The open descriptor still refers to the replaced file even after the rename, so the name has
    // to be opened again to reach the new text.
    if (copy.fd >= 0)
        ::close(copy.fd);
    copy.fd = ::open(korta_util::PathToNative(copy.name).c_str(), O_RDWR | O_CLOEXEC);
    return copy.fd >= 0;
}

// Everything that reads the old state comes first: the new text, the table's records and the
// mirror's. Then the text is swapped, and after that the edits are cleared and the records
// installed. Replacing the text earlier would make the old offsets point at wrong bytes.
int CTextResultWrapperNew::CommitEdits(unsigned char table, bool withMirror)
{
    const unsigned char pane = Pane(table);
    if (m_text[pane].fd < 0)
        return -1;
    std::wstring textName;
    int textFd = -1;
    if (!MakeTempFile(textName, textFd))
        return -1;
    SwapFile swap, mirrorSwap;
    std::uint64_t bytes = 0, mirrorBytes = 0;
    bool ok = WriteTableCopy(table, textFd, true, swap, bytes, nullptr);
    // The close stands first in the expression so that it also runs after a failed write, and its
    // own result counts because a write error may show up just then.
    ok = ::close(textFd) == 0 && ok;
    textFd = -1;
    // The new text must be whole before it takes the working copy's place.
    struct stat st {};
    ok = ok && ::stat(korta_util::PathToNative(textName).c_str(), &st) == 0 &&
         static_cast<std::uint64_t>(st.st_size) == bytes;
    const unsigned char mirror = withMirror ? MirrorTable(table) : 4;
    // The mirror's lines are the same lines, so its byte total must match; a difference would mean
    // that its offsets do not fit the shared text.
    if (ok && mirror < 4)
        ok = WriteTableCopy(mirror, -1, true, mirrorSwap, mirrorBytes, nullptr) && mirrorBytes == bytes;
    if (ok)
        ok = ReplaceWorkingCopy(pane, textName);
    if (!ok) {
        CloseAndRemove(textFd, textName);
        CloseAndRemove(swap.fd, swap.name);
        CloseAndRemove(mirrorSwap.fd, mirrorSwap.name);
        // A working copy that could not be reopened leaves the table without texts: said, not hidden.
        if (m_text[pane].fd < 0)
            m_bIOFailed[table] = true;
        return -1;
    }
    // Until the new text is in place the list is the sole holder of the edited texts, so it is
    // cleared here and not sooner. It must be empty before the tables load their windows from the
    // new records.
    m_lstEdited[pane].Clear();
    InstallTableCopy(table, swap);
    if (mirror < 4)
        InstallTableCopy(mirror, mirrorSwap);
    return 0;
}

// Returns false both when a line cannot be read and when the callback ends the walk. The item
// passed belongs to the window and may be replaced by the next line, so a callback that needs it
// longer has to copy it.
bool CTextResultWrapperNew::WalkCurrentLines(unsigned char table,
                                             const std::function<bool(const LineTableItem&)>& line)
{
    if (table > 3 || !IsValidParent(false, true))
        return false;
    const std::uint64_t realCount = m_aRealLineCount[Pane(table)];
    for (std::uint64_t r = 1; r <= realCount; ++r) {
        const LineTableItem* item = GetLineDataUsingIndex(table, static_cast<unsigned long>(r), 0);
        if (!item || (item->dwLineLength && !item->psLine) || !line(*item))
            return false;
    }
    return true;
}

int CTextResultWrapperNew::SaveAndValidateChanges(unsigned char table)
{
    if (table > 3 || !IsValidParent(false, true))
        return -1;
    return CommitEdits(table, true);
}

// Gives the target pane a text of its own made from the source's current lines, edits included,
// and a fresh record table. The target's rows and maps are dropped, as they described the old
// lines. Tables of the same pane are refused; CloneCentralData serves tables 1 and 2.
void CTextResultWrapperNew::CloneData(unsigned char btSrcFile, unsigned char btDstFile, int bAcceptAll,
                                      std::vector<std::string>& lstBuffer)
{
    if (btSrcFile > 3 || btDstFile > 3 || btSrcFile == btDstFile || Pane(btSrcFile) == Pane(btDstFile) ||
        !IsValidParent(true, true))
        return;
    const unsigned char srcPane = Pane(btSrcFile), dstPane = Pane(btDstFile);
    if (bAcceptAll) {
        // The old target lines are joined into one string and added to the buffer as a single
        // element. This must precede the replacement, which removes the text they are read from.
        std::string old;
        for (std::uint64_t r = 1; r <= m_aRealLineCount[dstPane]; ++r)
            if (LineTableItem* item = GetLineDataUsingIndex(btDstFile, static_cast<unsigned long>(r), 0);
                item && item->psLine)
                old.append(item->psLine, static_cast<std::size_t>(item->dwLineLength));
        lstBuffer.push_back(std::move(old));
    }
    std::wstring textName;
    int textFd = -1;
    if (!MakeTempFile(textName, textFd))
        return;
    SwapFile swap;
    std::uint64_t bytes = 0;
    LineSpan longest;
    bool ok = WriteTableCopy(btSrcFile, textFd, false, swap, bytes, &longest);
    ok = ::close(textFd) == 0 && ok;
    textFd = -1;
    // A pane that had no working copy adopts the temporary file under its own name. Clearing
    // textName keeps the cleanup below from deleting it.
    if (ok && m_text[dstPane].name.empty()) {
        m_text[dstPane].name = textName;
        m_sTextFilePath[dstPane] = textName;
        textName.clear();
        m_text[dstPane].fd = ::open(korta_util::PathToNative(m_text[dstPane].name).c_str(), O_RDWR | O_CLOEXEC);
        ok = m_text[dstPane].fd >= 0;
    } else if (ok) {
        ok = ReplaceWorkingCopy(dstPane, textName);
    }
    if (!ok) {
        CloseAndRemove(textFd, textName);
        CloseAndRemove(swap.fd, swap.name);
        m_bIOFailed[btDstFile] = m_text[dstPane].fd < 0;
        return;
    }
    ClearMaps(btDstFile, 1);
    ClearVirtToReal(btDstFile);
    m_lstEdited[dstPane].Clear();
    CloseAndRemove(m_swap[btDstFile].fd, m_swap[btDstFile].name);
    // SwapFile has no destructor, so this plain copy hands the open file over, and the local going
    // out of scope does not close it.
    m_swap[btDstFile] = swap;
    m_bLinesEdited[btDstFile] = false;
    m_aRealLineCount[dstPane] = m_aRealLineCount[srcPane];
    m_aConvertToUTF8[dstPane] = 0;
    m_btUTF8StartByte[dstPane] = 0;
    m_aMaxLineLength[dstPane] = longest.length;
    m_aMaxLineLengthFromUNICODE[dstPane] = 0;
    // The longest line is measured in bytes and then read back from the new copy to count its
    // characters: "äb" with a line feed has 4 bytes but 3 characters.
    if (longest.length) {
        std::string text(static_cast<std::size_t>(longest.length), '\0');
        if (ReadWorkingCopy(dstPane, longest.offset, text.data(), text.size()))
            m_aMaxLineLengthFromUNICODE[dstPane] = Utf8Chars(text.data(), text.size());
    }
    GetWindowBlock(btSrcFile, 0);
    GetWindowBlock(btDstFile, 0);
}

// Writes new records for table 2 without a text file, as both tables read the same one. Table 2
// loses its rows and maps. If a step fails before that, it keeps its old records.
void CTextResultWrapperNew::CloneCentralData()
{
    if (!m_b3Mode || !IsValidParent(true, true))
        return;
    // Table 2 reads pane 1's working copy by the offsets of table 1: edits go into the copy first.
    if (m_bLinesEdited[1] && CommitEdits(1, false) != 0)
        return;
    SwapFile swap;
    std::uint64_t bytes = 0;
    if (!WriteTableCopy(1, -1, false, swap, bytes, nullptr)) {
        CloseAndRemove(swap.fd, swap.name);
        m_bIOFailed[2] = true;
        return;
    }
    ClearMaps(2, 1);
    ClearVirtToReal(2);
    CloseAndRemove(m_swap[2].fd, m_swap[2].name);
    m_swap[2] = swap;
    m_bLinesEdited[2] = false;
    // Both tables read the one working copy of the middle file, whose mark is the file's still.
    m_aConvertToUTF8[1] = 0;
    GetWindowBlock(1, 0);
    GetWindowBlock(2, 0);
}

// psLine must have room for dwLineLength + 1 bytes. For an edited line foStartPos is its real line
// number, not an offset, and the result is 1 even when no entry of that length exists; the buffer
// then holds zeros. For working-copy bytes a length of 0 gives 0.
int CTextResultWrapperNew::GetLineFromFile(unsigned char pane, char* psLine, std::uint64_t foStartPos,
                                           unsigned long dwLineLength, unsigned char btInsEdited)
{
    if (pane > 2 || !psLine)
        return 0;
    if (btInsEdited) {
        const CLargeEditedLines::Entry* e = m_lstEdited[pane].Find(foStartPos);
        std::memset(psLine, 0, static_cast<std::size_t>(dwLineLength) + 1);
        if (e && e->text.size() == dwLineLength && dwLineLength != 0)
            std::memcpy(psLine, e->text.data(), dwLineLength);
        return 1;
    }
    if (dwLineLength == 0 || !ReadWorkingCopy(pane, foStartPos, psLine, dwLineLength))
        return 0;
    psLine[dwLineLength] = 0;
    return 1;
}
