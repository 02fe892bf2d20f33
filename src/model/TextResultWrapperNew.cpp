// Large-file line tables: building the swap files from the working copies, and loading windows of lines.
#include "model/TextResultWrapperNew.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "foundation/files/FdWrite.h"
#include "foundation/paths/NativePath.h"
#include "foundation/services/SessionContext.h"
#include "model/ComparedFileLoad.h"
#include "model/LineSplitter.h"

namespace {

// Window-item bit: loaded in the window and not yet written back (never stored in the swap file).
constexpr unsigned char kInWindow = 0x20;
// Window-item bit: the item was taken from the edited list.
constexpr unsigned char kFromEditedList = 0x08;
// Bits a window item taken from the edited list gets: in the window, from the list, and edited text or
// an inserted line.
constexpr unsigned char kEditedInWindow = 0x38;
// This is 0x20 + 0x08 + 0x04: in the window, from the edited list, and an inserted line. The
// edited value 0x38 has 0x10 in the place of 0x04.
constexpr unsigned char kInsertedInWindow = 0x2C;
// Given as btDiffNew to the placeholder record that AddItemToLineTableNew puts at index 0, so that
// real lines are numbered from 1.
constexpr unsigned char kDummyLineState = 2;
// The swap file of a freshly built table consists of whole blocks of this size, and block n starts
// at n * kBlockBytes.
constexpr std::size_t kBlockBytes =
    static_cast<std::size_t>(CTextResultWrapperNew::kWindowLines) * CTextResultWrapperNew::kRecordBytes;
// The working copy is written through a buffer of this size.
constexpr std::size_t kCopyBuffer = 1 << 20;

// Stores the low byte first whatever the machine's byte order: 0x01020304 becomes 04 03 02 01.
// Get32 reads the bytes from the last to the first to undo this.
void Put32(unsigned char* p, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<unsigned char>(v >> (8 * i));
}
void Put64(unsigned char* p, std::uint64_t v)
{
    for (int i = 0; i < 8; ++i)
        p[i] = static_cast<unsigned char>(v >> (8 * i));
}
std::uint32_t Get32(const unsigned char* p)
{
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}
std::uint64_t Get64(const unsigned char* p)
{
    std::uint64_t v = 0;
    for (int i = 7; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}

} // namespace

// Fills one swap record. The text pointer, the pNext link and dwVirtualLineNum are not stored, so
// a loader has to set them again after DecodeRecord.
void CTextResultWrapperNew::EncodeRecord(const LineTableItem& item, std::uint64_t offset, unsigned char* r)
{
    // Clears the whole record first, so that bytes no field covers, such as 4 to 7 and 20 to 23,
    // are written as zero and not as leftovers from the caller's buffer.
    std::memset(r, 0, CTextResultWrapperNew::kRecordBytes);
    r[0] = item.btDiffNew;
    r[1] = static_cast<unsigned char>(item.cSymb);
    // The in-window bit describes memory, not the line, so it is masked out here and DecodeRecord
    // puts it back.
    r[2] = static_cast<unsigned char>(item.btLineDataNew & ~kInWindow);
    r[3] = item.ucGitFlags;
    // Bytes 4 to 7 are not used.
    Put64(r + 8, item.dwLineLength);
    Put32(r + 16, static_cast<std::uint32_t>(item.dwResultNumber));
    Put64(r + 24, offset); // the line's start offset in the working copy
}

// Reverses EncodeRecord and marks the item as loaded. A zero-filled padding record gets kInWindow
// here too, which is why LoadBlock must blank the slots after the last line.
void CTextResultWrapperNew::DecodeRecord(const unsigned char* r, LineTableItem& item, std::uint64_t& offset)
{
    item = LineTableItem();
    item.btDiffNew = r[0];
    item.cSymb = static_cast<char>(r[1]);
    item.btLineDataNew = static_cast<unsigned char>(r[2] | kInWindow);
    item.ucGitFlags = r[3];
    // The length takes 8 bytes in the record but 32 bits in the item, so no more than the low 32
    // bits come back.
    item.dwLineLength = static_cast<std::uint32_t>(Get64(r + 8));
    item.dwResultNumber = Get32(r + 16);
    offset = Get64(r + 24);
}


// Counts the bytes that do not have the form 10xxxxxx, since each UTF-8 character has exactly one
// byte that is not a continuation byte. For the bytes 61 C3 A9 the result is 2: A9 & C0 is 80 and
// is skipped. The text is not checked for validity, and n = 0 gives 0 without reading s.
std::uint64_t CTextResultWrapperNew::Utf8Chars(const char* s, std::uint64_t n)
{
    std::uint64_t count = 0;
    for (std::uint64_t i = 0; i < n; ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80)
            ++count;
    return count;
}


// The session serves both as the settings and as the session that creates the temporary files.
CTextResultWrapperNew::CTextResultWrapperNew(vd::SessionContext* pParentSession, int b3Mode)
    : CTextResultWrapperNew(pParentSession, b3Mode, pParentSession)
{
}

// Without a session, MakeTempFile falls back to vd::MakeEmptyTempFile, and UTF8_Convertor returns
// -1. LoadWorkingCopy does not itself ask for a session.
CTextResultWrapperNew::CTextResultWrapperNew(vd::CompareSettings& settings, int b3Mode)
    : CTextResultWrapperNew(&settings, b3Mode, nullptr)
{
}

// Allocates one window of items and a parallel array of offsets per table. Slot i of both arrays
// describes the same line, so they have to be filled, cleared and written together.
CTextResultWrapperNew::CTextResultWrapperNew(vd::CompareSettings* settings, int b3Mode, vd::SessionContext* session)
    : CTextResultWrapper(settings, session, b3Mode, true)
{
    for (auto& w : m_pWindowBlock)
        w = std::make_unique<LineTableItem[]>(kWindowLines);
    for (auto& o : m_pWindowOffsets)
        o = std::make_unique<std::uint64_t[]>(kWindowLines);
}

// Blanks the slots and their offsets. Other methods take a slot without kInWindow as not loaded,
// so an empty item must not carry that bit.
void CTextResultWrapperNew::ClearWindow(unsigned char table)
{
    std::fill_n(m_pWindowBlock[table].get(), kWindowLines, LineTableItem());
    std::fill_n(m_pWindowOffsets[table].get(), kWindowLines, 0);
}

// Finds the offset from the item's position in the window, so the pointer must be one handed out
// from this table's window; a copy of the item gives 0. Lines from the edited list also give 0,
// because LoadBlock stores no file offset for them.
std::uint64_t CTextResultWrapperNew::LineOffset(unsigned char table, const LineTableItem* item) const
{
    if (table > 3 || !item)
        return 0;
    const LineTableItem* window = m_pWindowBlock[table].get();
    return item >= window && item < window + kWindowLines ? m_pWindowOffsets[table][item - window] : 0;
}

CTextResultWrapperNew::~CTextResultWrapperNew() { DeleteWrapper(); }

bool CTextResultWrapperNew::MakeTempFile(std::wstring& name, int& fd)
{
    // The files are the tables' own: a session does not record them either.
    if (!(m_pParentSession ? m_pParentSession->CreateEmptyTempFile(name, 0) : vd::MakeEmptyTempFile(name)))
        return false;
    // The file exists already and is opened for both reading and writing, because tables are
    // written and later read through the same descriptor. O_CLOEXEC keeps it from being inherited
    // by programs the process starts.
    fd = ::open(korta_util::PathToNative(name).c_str(), O_RDWR | O_CLOEXEC);
    if (fd >= 0)
        return true;
    ::unlink(korta_util::PathToNative(name).c_str());
    // With the name cleared, a later CloseAndRemove has nothing to delete.
    name.clear();
    return false;
}

// Resets the descriptor to -1 and empties the name, so a second call on the same pair does
// nothing.
void CTextResultWrapperNew::CloseAndRemove(int& fd, std::wstring& name)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
    if (!name.empty())
        ::unlink(korta_util::PathToNative(name).c_str());
    name.clear();
}

// Starts from a clean state and makes a swap file and the map files for each of the four tables.
// When one cannot be made it returns 0 and leaves those already made in their members, where the
// next DeleteWrapper, at the latest from the destructor, finds them.
int CTextResultWrapperNew::CreateWrapper(int b3Mode, int)
{
    if (!m_settings)
        return 0;
    DeleteWrapper();
    m_b3Mode = b3Mode;
    for (unsigned char t = 0; t < 4; ++t) {
        if (!MakeTempFile(m_swap[t].name, m_swap[t].fd))
            return 0;
        for (MapFile& m : m_maps[t])
            if (!MakeTempFile(m.name, m.fd))
                return 0;
    }
    return 1;
}

// Resets the four tables first, then the three panes. The working copies are deleted from disk
// here, including one passed in by path through CreateConvertedFile.
void CTextResultWrapperNew::DeleteWrapper()
{
    m_bInited = 0;
    for (unsigned char t = 0; t < 4; ++t) {
        ClearMaps(t, 0);
        ClearVirtToReal(t);
        ClearLineTable(t, 0);
        ClearWindow(t);
        m_WndBlockData[t] = stWindowBlockData();
        m_bIOFailed[t] = false;
        m_bLinesEdited[t] = false;
    }
    for (unsigned char p = 0; p < 3; ++p) {
        m_lstEdited[p].Clear();
        CloseAndRemove(m_text[p].fd, m_text[p].name);
        m_aRealLineCount[p] = 0;
        m_aConvertToUTF8[p] = 1;
    }
}

// With bCreate set, the swap file stays open and is cut to zero bytes, ready to be filled again.
// Otherwise it is closed and deleted, and the table cannot be written until CreateWrapper makes a
// new one.
void CTextResultWrapperNew::ClearLineTable(unsigned char table, int bCreate)
{
    if (table > 3)
        return;
    SwapFile& s = m_swap[table];
    // ReadRecords and WriteRecords check their positions against this length and not against the
    // file, so it must follow every change of the file's size.
    s.length = 0;
    if (bCreate) {
        if (s.fd >= 0 && ::ftruncate(s.fd, 0) != 0)
            m_bIOFailed[table] = true;
        return;
    }
    CloseAndRemove(s.fd, s.name);
}

// Empties one table but keeps its swap file open for reuse. The working copy, the real line count
// and the edited list belong to the pane, so closing table 1 also takes them from table 2, which
// reads the same pane.
void CTextResultWrapperNew::CloseFileData(unsigned char table, bool)
{
    if (table > 3 || !IsValidParent(false, true))
        return;
    const unsigned char pane = Pane(table);
    ClearMaps(table, 1);
    ClearLineTable(table, 1);
    ClearVirtToReal(table);
    m_aRealLineCount[pane] = 0;
    m_aVirtualLineCount[table] = 0;
    m_aConvertToUTF8[pane] = 1;
    CloseAndRemove(m_text[pane].fd, m_text[pane].name);
    ClearWindow(table);
    m_WndBlockData[table] = stWindowBlockData();
    m_bIOFailed[table] = false;
    m_bLinesEdited[table] = false;
    m_lstEdited[pane].Clear();
}

// Empties the table and sets its block counter to 0, so that the next flush writes block 0.
// LoadWorkingCopy passes 0 lines and sets the true count after the conversion.
int CTextResultWrapperNew::CreateMainTable(unsigned char table, unsigned int lines)
{
    if (table > 3 || !IsValidParent(false, true))
        return 0;
    ClearLineTable(table, 1);
    m_aRealLineCount[Pane(table)] = lines;
    ClearWindow(table);
    m_WndBlockData[table].iCounter = 0;
    return m_swap[table].fd >= 0 ? 1 : 0;
}

// Takes over an existing file as the pane's working copy. From here on the wrapper owns it:
// CloseFileData, DeleteWrapper or a new LoadWorkingCopy on the pane deletes it from disk.
int CTextResultWrapperNew::CreateConvertedFile(unsigned char table, const wxString& path)
{
    if (table > 3 || !IsValidParent(false, true))
        return 0;
    WorkingCopy& copy = m_text[Pane(table)];
    if (copy.fd >= 0)
        ::close(copy.fd);
    copy.name = path.ToStdWstring();
    copy.fd = ::open(korta_util::PathToNative(path).c_str(), O_RDWR | O_CLOEXEC);
    m_sTextFilePath[Pane(table)] = path;
    return copy.fd >= 0 ? 1 : 0;
}

// Writes a whole block even when count is smaller, padding with zero records. LoadBlock depends on
// this, since it reads kWindowLines records at once from an unedited table, the last block
// included.
bool CTextResultWrapperNew::WriteBlock(unsigned char table, unsigned count, std::uint64_t block)
{
    unsigned char bytes[kBlockBytes] = {};
    const LineTableItem* items = m_pWindowBlock[table].get();
    const std::uint64_t* offsets = m_pWindowOffsets[table].get();
    for (unsigned s = 0; s < count; ++s)
        EncodeRecord(items[s], offsets[s], bytes + s * kRecordBytes);
    SwapFile& swap = m_swap[table];
    const std::uint64_t at = block * kBlockBytes;
    if (!korta_util::PWriteAllToFd(swap.fd, bytes, kBlockBytes, at)) {
        m_bIOFailed[table] = true;
        return false;
    }
    swap.length = std::max(swap.length, at + kBlockBytes);
    return true;
}

// Appends one line to the window and writes the window out when it is full. The caller keeps nLine
// (next free slot) and nTotalLines (items added so far) between calls, and both must start at 0.
void CTextResultWrapperNew::AddItemToLineTableNew(unsigned char table, const LineTableItem& item,
                                                  std::uint64_t offset, unsigned int& nLine, unsigned int& nTotalLines)
{
    if (table > 3 || !IsValidParent(false, true))
        return;
    LineTableItem* window = m_pWindowBlock[table].get();
    std::uint64_t* offsets = m_pWindowOffsets[table].get();
    // The flush happens when the next item arrives, not when the last slot is filled. The final
    // block, even a full one, therefore waits in the window until the caller flushes it, as
    // LoadWorkingCopy does.
    if (nLine >= kWindowLines) {
        FlushWindowBlock(table, 0, 1, 1);
        nLine = 0;
    }
    // The first call stores two items: the placeholder in slot 0 and the line itself in slot 1.
    // Record n of the swap file is therefore line n, counted from 1.
    if (nTotalLines == 0) {
        window[nLine] = LineTableItem();
        window[nLine].btDiffNew = kDummyLineState;
        window[nLine].btLineDataNew = kInWindow;
        offsets[nLine] = 0;
        ++nLine;
        ++nTotalLines;
    }
    window[nLine] = item;
    window[nLine].btLineDataNew |= kInWindow;
    offsets[nLine] = offset;
    ++nLine;
    ++nTotalLines;
}

// Writes the window to the block named by iCounter, then moves the counter to the next block or
// back to 0. A failed write returns before that step, so the counter stays where it was.
void CTextResultWrapperNew::FlushWindowBlock(unsigned char table, int bResetCounter, int bTestFilled, int)
{
    if (table > 3 || !IsValidParent(false, true) || m_swap[table].fd < 0)
        return;
    stWindowBlockData& w = m_WndBlockData[table];
    LineTableItem* window = m_pWindowBlock[table].get();
    unsigned count = 0;
    // With bTestFilled the count ends at the first slot without kInWindow; otherwise it covers the
    // whole window. Clearing the bit while counting matters during building: old items stay in the
    // slots, but the next flush stops where refilling stopped. It also makes GetLineDataUsingIndex
    // reload the block afterwards.
    while (count < kWindowLines && (!bTestFilled || (window[count].btLineDataNew & kInWindow))) {
        window[count].btLineDataNew &= static_cast<unsigned char>(~kInWindow);
        ++count;
    }
    const std::uint64_t first = static_cast<std::uint64_t>(w.iCounter) * kWindowLines;
    if (count > 0 && !m_bLinesEdited[table]) {
        if (!WriteBlock(table, count, static_cast<std::uint64_t>(w.iCounter)))
            return;
    } else if (count > 0) {
        // Edited lines go back to their list entries (text kept), the others to the records they came from.
        const std::uint64_t realCount = m_aRealLineCount[Pane(table)];
        unsigned s = 0;
        // Without bTestFilled the count can run past the last line, so slots with a line number
        // above realCount are left out.
        while (s < count && first + s <= realCount) {
            const LineSource src = SourceOf(table, first + s);
            if (src.edited) {
                if (CLargeEditedLines::Entry* e = m_lstEdited[Pane(table)].Find(first + s)) {
                    // These four fields go back to the entry. The text, its length and the
                    // window's flag bits do not, so a change made to them in the window is lost at
                    // the next load.
                    e->item.btDiffNew = window[s].btDiffNew;
                    e->item.cSymb = window[s].cSymb;
                    e->item.ucGitFlags = window[s].ucGitFlags;
                    e->item.dwResultNumber = window[s].dwResultNumber;
                }
                ++s;
                continue;
            }
            unsigned run = 1;
            while (s + run < count && first + s + run <= realCount) {
                const LineSource next = SourceOf(table, first + s + run);
                if (next.edited || next.record != src.record + run)
                    break;
                ++run;
            }
            if (!WriteRecords(table, src.record, run, window + s, m_pWindowOffsets[table].get() + s))
                return;
            s += run;
        }
    }
    if (bResetCounter) {
        w.iCounter = 0;
        w.iLastLineGet = w.iLastLineFlush = 0;
    } else {
        ++w.iCounter;
    }
}

// Succeeds only if all n bytes were read; a short read at the end of the file counts as failure.
// ReadWorkingCopyUpTo is the variant that accepts fewer bytes.
bool CTextResultWrapperNew::ReadWorkingCopy(unsigned char pane, std::uint64_t offset, char* out, std::size_t n)
{
    if (pane > 2 || m_text[pane].fd < 0)
        return false;
    return korta_util::PReadFullFromFd(m_text[pane].fd, out, n, offset) == static_cast<long long>(n);
}

// Returns the number of bytes read. A read error and a position at the end of the file both give
// 0.
std::size_t CTextResultWrapperNew::ReadWorkingCopyUpTo(unsigned char pane, std::uint64_t offset, char* out,
                                                       std::size_t n)
{
    if (pane > 2 || m_text[pane].fd < 0)
        return 0;
    const long long got = korta_util::PReadFullFromFd(m_text[pane].fd, out, n, offset);
    return got < 0 ? 0 : static_cast<std::size_t>(got);
}

void CTextResultWrapperNew::ReadWindowTexts(unsigned char table, unsigned filled)
{
    // Lines from the swap file take their texts from the working copy, one read per run of lines that
    // lie back to back there; edited lines already point at their own texts.
    LineTableItem* window = m_pWindowBlock[table].get();
    const std::uint64_t* offsets = m_pWindowOffsets[table].get();
    // The buffer belongs to the table and is refilled at each load, so psLine pointers from an
    // earlier window must not be used after it.
    std::vector<char>& buffer = m_WndBlockData[table].buffer;
    auto fromFile = [&](unsigned s) { return !(window[s].btLineDataNew & kFromEditedList); };
    std::uint64_t total = 0;
    for (unsigned s = 0; s < filled; ++s)
        if (fromFile(s))
            total += window[s].dwLineLength;
    // Two zero bytes after the texts: the last line's end, and an empty text for empty lines.
    buffer.assign(static_cast<std::size_t>(total) + 2, 0);
    char* const empty = buffer.data() + total;
    std::uint64_t at = 0;
    unsigned s = 0;
    while (s < filled) {
        if (!fromFile(s)) {
            ++s;
            continue;
        }
        if (window[s].dwLineLength == 0) {
            window[s].psLine = empty;
            ++s;
            continue;
        }
        const std::uint64_t start = offsets[s];
        std::uint64_t length = 0;
        unsigned end = s;
        // Collects lines while each starts where the one before it ended. Lines of 5 and 7 bytes
        // at offsets 100 and 105 become one read of 12 bytes at 100, with texts at positions 0 and
        // 5 of that piece. An empty line ends the run.
        while (end < filled && fromFile(end) && window[end].dwLineLength != 0 && offsets[end] == start + length) {
            length += window[end].dwLineLength;
            ++end;
        }
        if (!ReadWorkingCopy(Pane(table), start, buffer.data() + at, static_cast<std::size_t>(length))) {
            m_bIOFailed[table] = true;
            // Drops all texts taken from the file, including runs already read, while edited lines
            // keep theirs. LoadBlock still returns true after this, so a null psLine together with
            // m_bIOFailed is how the failure shows.
            for (unsigned k = 0; k < filled; ++k)
                if (fromFile(k))
                    window[k].psLine = nullptr;
            return;
        }
        // The texts are packed with no zero byte between them, so a line ends at dwLineLength and
        // not at a terminator.
        for (; s < end; ++s)
            window[s].psLine = buffer.data() + at + (offsets[s] - start);
        at += length;
    }
}

// Reads count records with one call and decodes them into the two parallel arrays. A range beyond
// the tracked length returns false without marking an I/O failure; a read that falls short marks
// one.
bool CTextResultWrapperNew::ReadRecords(unsigned char table, std::uint64_t first, unsigned count, LineTableItem* out,
                                        std::uint64_t* offsets)
{
    const SwapFile& swap = m_swap[table];
    const std::uint64_t at = first * kRecordBytes;
    const std::size_t bytes = static_cast<std::size_t>(count) * kRecordBytes;
    if (swap.fd < 0 || at + bytes > swap.length)
        return false;
    std::vector<unsigned char> buffer(bytes);
    if (korta_util::PReadFullFromFd(swap.fd, buffer.data(), bytes, at) != static_cast<long long>(bytes)) {
        m_bIOFailed[table] = true;
        return false;
    }
    for (unsigned i = 0; i < count; ++i)
        DecodeRecord(buffer.data() + static_cast<std::size_t>(i) * kRecordBytes, out[i], offsets[i]);
    return true;
}

// Overwrites records in place or extends the table at its end. A start beyond the current length
// is refused, which keeps gaps out of the file. Unlike in ReadRecords, any refusal here sets
// m_bIOFailed.
bool CTextResultWrapperNew::WriteRecords(unsigned char table, std::uint64_t first, unsigned count,
                                         const LineTableItem* items, const std::uint64_t* offsets)
{
    SwapFile& swap = m_swap[table];
    const std::uint64_t at = first * kRecordBytes;
    std::vector<unsigned char> bytes(static_cast<std::size_t>(count) * kRecordBytes);
    for (unsigned i = 0; i < count; ++i)
        EncodeRecord(items[i], offsets[i], bytes.data() + static_cast<std::size_t>(i) * kRecordBytes);
    if (swap.fd < 0 || at > swap.length || !korta_util::PWriteAllToFd(swap.fd, bytes.data(), bytes.size(), at)) {
        m_bIOFailed[table] = true;
        return false;
    }
    swap.length = std::max(swap.length, at + bytes.size());
    return true;
}

// Builds a window item from an edited-list entry. The slot points into the entry's own text, so it
// stays valid no longer than that text does. The length comes from the text and not from the
// stored item, and dwVirtualLineNum receives the real line number.
void CTextResultWrapperNew::FillFromEntry(LineTableItem& slot, CLargeEditedLines::Entry& entry, std::uint64_t real,
                                          bool inserted)
{
    slot = entry.item;
    slot.psLine = entry.text.data();
    slot.dwLineLength = static_cast<std::uint32_t>(entry.text.size());
    slot.dwVirtualLineNum = static_cast<std::uint32_t>(real);
    slot.pNext = nullptr;
    slot.btLineDataNew |= inserted ? kInsertedInWindow : kEditedInWindow;
}

CTextResultWrapperNew::LineSource CTextResultWrapperNew::SourceOf(unsigned char table, std::uint64_t real) const
{
    LineSource src;
    src.record = real;
    if (!m_bLinesEdited[table] || real == 0 || real >= m_realToVirt[table].size())
        return src;
    const std::uint32_t v = m_realToVirt[table][real];
    if (v == 0 || v >= m_aTypesMap[table].size() || v >= m_aAuxLineTable[table].size())
        return src;
    const unsigned char type = m_aTypesMap[table][v];
    src.edited = (type & (kRowEdited | kRowInserted)) != 0;
    src.record = m_aAuxLineTable[table][v].ullItem;
    return src;
}

// Fills the window with the block named by iCounter and links the items. It expects a window
// already cleared by GetWindowBlock.
bool CTextResultWrapperNew::LoadBlock(unsigned char table)
{
    const SwapFile& swap = m_swap[table];
    const std::uint64_t block = static_cast<std::uint64_t>(m_WndBlockData[table].iCounter);
    const std::uint64_t first = block * kWindowLines;
    const std::uint64_t realCount = m_aRealLineCount[Pane(table)];
    if (swap.fd < 0 || first > realCount)
        return false;
    const unsigned filled = static_cast<unsigned>(std::min<std::uint64_t>(kWindowLines, realCount - first + 1));
    LineTableItem* window = m_pWindowBlock[table].get();
    std::uint64_t* offsets = m_pWindowOffsets[table].get();
    if (!m_bLinesEdited[table]) {
        // As built: the block's records lie back to back.
        if (swap.length <= first * kRecordBytes || !ReadRecords(table, first, kWindowLines, window, offsets)) {
            // A table that simply ends before this block is not an I/O failure; one that has data
            // there but could not be read is.
            m_bIOFailed[table] = m_bIOFailed[table] || swap.length > first * kRecordBytes;
            ClearWindow(table);
            return false;
        }
        // The padding records were decoded as loaded items. Blanking them removes kInWindow, which
        // is how GetNextItemNew recognises the end of the table.
        std::fill(window + filled, window + kWindowLines, LineTableItem());
        std::fill(offsets + filled, offsets + kWindowLines, 0);
    } else {
        CLargeEditedLines& list = m_lstEdited[Pane(table)];
        unsigned s = 0;
        while (s < filled) {
            const LineSource src = SourceOf(table, first + s);
            if (src.edited) {
                // The maps say this line is in the edited list, so a missing entry makes the whole
                // load fail.
                CLargeEditedLines::Entry* e = list.Find(first + s);
                if (!e)
                    return false;
                const unsigned char type = m_aTypesMap[table][m_realToVirt[table][first + s]];
                FillFromEntry(window[s], *e, first + s, (type & kRowInserted) != 0);
                offsets[s] = 0;
                ++s;
                continue;
            }
            unsigned run = 1;
            while (s + run < filled) {
                const LineSource next = SourceOf(table, first + s + run);
                if (next.edited || next.record != src.record + run)
                    break;
                ++run;
            }
            if (!ReadRecords(table, src.record, run, window + s, offsets + s))
                return false;
            s += run;
        }
    }
    // The links stay within the window: the last filled item has no successor even if another
    // block follows. GetNextItemNew is the way across blocks.
    for (unsigned s = 1; s < filled; ++s)
        window[s - 1].pNext = &window[s];
    ReadWindowTexts(table, filled);
    return true;
}

// Picks the block and loads it: bit 1 steps forward, bit 2 steps back but not below block 0, and 0
// goes to the first block. Another value, such as the 4 used in this class, reloads the block
// iCounter already names. The sign of iLastLineGet records the direction.
int CTextResultWrapperNew::GetWindowBlock(unsigned char table, unsigned char btGetNext)
{
    if (table > 3 || !IsValidParent(false, true))
        return 0;
    stWindowBlockData& w = m_WndBlockData[table];
    if (btGetNext & 1) {
        ++w.iCounter;
        w.iLastLineGet = std::abs(w.iLastLineGet);
    } else if (btGetNext & 2) {
        if (w.iCounter > 0)
            --w.iCounter;
        w.iLastLineGet = -std::abs(w.iLastLineGet);
    } else if (btGetNext == 0) {
        w.iCounter = 0;
        w.iLastLineGet = 0;
    }
    if (w.iCounter == 0)
        w.iLastLineGet = 0;
    // Whatever is in the window is dropped here, so changes that should be kept must be flushed
    // before the call.
    ClearWindow(table);
    return LoadBlock(table) ? 1 : 0;
}

// Returns the first slot of the loaded window. The same memory is reused for each block, so the
// pointer shows other lines after the next load.
LineTableItem* CTextResultWrapperNew::GetLineTableNew(unsigned char table, unsigned char btGetNext)
{
    return GetWindowBlock(table, btGetNext) ? m_pWindowBlock[table].get() : nullptr;
}

// Gives direct access to a line by number, from 0 (the placeholder) up to the real line count. The
// block is index / kWindowLines and the slot is the remainder, so index kWindowLines + 3 is slot 3
// of block 1. The pointer holds until another block is loaded.
LineTableItem* CTextResultWrapperNew::GetLineDataUsingIndex(unsigned char table, unsigned long index, int bSaveData)
{
    if (table > 3 || !IsValidParent(false, true) || index > m_aRealLineCount[Pane(table)])
        return nullptr;
    stWindowBlockData& w = m_WndBlockData[table];
    const auto block = static_cast<int>(index / kWindowLines);
    LineTableItem* window = m_pWindowBlock[table].get();
    const unsigned slot = static_cast<unsigned>(index % kWindowLines);
    // The right block number is not enough: after a flush the counter may name this block while
    // its slots are no longer marked as loaded.
    if (block != w.iCounter || !(window[slot].btLineDataNew & kInWindow)) {
        if (bSaveData)
            FlushWindowBlock(table, 0, 0, 0);
        w.iLastLineGet = block > w.iCounter ? std::abs(w.iLastLineGet) : -std::abs(w.iLastLineGet);
        // Set after the flush, because FlushWindowBlock moves the counter on by itself.
        w.iCounter = block;
        if (!GetWindowBlock(table, 4))
            return nullptr;
    }
    return (window[slot].btLineDataNew & kInWindow) ? &window[slot] : nullptr;
}

// Moves on by nLine alone; the item passed in is ignored. It returns null at the end of the table,
// and nTotalLines then stays as it was.
LineTableItem* CTextResultWrapperNew::GetNextItemNew(unsigned char table, LineTableItem*, unsigned int& nLine,
                                                     unsigned int& nTotalLines, int bSaveWindowData)
{
    if (table > 3 || !IsValidParent(false, true))
        return nullptr;
    LineTableItem* window = m_pWindowBlock[table].get();
    ++nLine;
    if (nLine >= kWindowLines) {
        nLine = 0;
        if (bSaveWindowData) {
            // The flush has already advanced the counter, so the value 4 loads the block it now
            // names. Without saving, the value 1 does the advancing; using it here as well would
            // skip a block.
            FlushWindowBlock(table, 0, 0, 0);
            if (!GetWindowBlock(table, 4))
                return nullptr;
        } else if (!GetWindowBlock(table, 1)) {
            return nullptr;
        }
    }
    if (!(window[nLine].btLineDataNew & kInWindow))
        return nullptr;
    ++nTotalLines;
    return &window[nLine];
}

namespace {

// Writes the lines of a conversion into the working copy and their records into the table.
class LargeTableSink : public LineSink {
public:
    LargeTableSink(CTextResultWrapperNew& w, unsigned char table, int fd) : m_w(w), m_table(table), m_fd(fd)
    {
        m_out.reserve(kCopyBuffer);
    }

    // The item goes into the table with its pointers cleared, since they refer to the caller's
    // memory. m_offset must still be the line's start when the item is added, so it is advanced
    // afterwards.
    void Line(const LineTableItem& line) override
    {
        LineTableItem item = line;
        item.psLine = nullptr;
        item.pNext = nullptr;
        m_w.AddItemToLineTableNew(m_table, item, m_offset, m_nLine, m_nTotal);
        Write(line.psLine, static_cast<std::size_t>(line.dwLineLength));
        // Both maxima describe the line with the most bytes. A line of 10 bytes holding 5
        // characters wins over one of 9 ASCII characters, and MaxChars is then 5.
        if (line.dwLineLength > m_maxLength || m_lines == 0) {
            m_maxLength = line.dwLineLength;
            m_maxChars = CTextResultWrapperNew::Utf8Chars(line.psLine, line.dwLineLength);
        }
        m_offset += line.dwLineLength;
        ++m_lines;
    }

    // Has to be called after the last line: it writes the rest of the buffer and reports any write
    // failure since the start, as Line itself returns nothing.
    bool Finish() { return Flush() && !m_failed; }
    std::uint64_t Lines() const { return m_lines; }
    std::uint64_t MaxLength() const { return m_maxLength; }
    std::uint64_t MaxChars() const { return m_maxChars; }

private:
    void Write(const char* p, std::size_t n)
    {
        // Flushing first keeps the bytes in line order. A text larger than the buffer always
        // passes through this flush, so the direct write below finds the buffer empty and cannot
        // overtake earlier lines.
        if (m_out.size() + n > kCopyBuffer && !Flush())
            return;
        if (n > kCopyBuffer) {
            m_failed = m_failed || !korta_util::WriteAllToFd(m_fd, p, n);
            return;
        }
        m_out.insert(m_out.end(), p, p + n);
    }
    bool Flush()
    {
        if (!m_out.empty() && !korta_util::WriteAllToFd(m_fd, m_out.data(), m_out.size()))
            m_failed = true;
        m_out.clear();
        return !m_failed;
    }

    CTextResultWrapperNew& m_w;
    unsigned char m_table;
    int m_fd;
    std::vector<char> m_out;
    std::uint64_t m_offset = 0;
    std::uint64_t m_lines = 0;
    std::uint64_t m_maxLength = 0;
    std::uint64_t m_maxChars = 0;
    unsigned int m_nLine = 0;
    // Also counts the placeholder, so after the first line it is one higher than m_lines.
    unsigned int m_nTotal = 0;
    bool m_failed = false;
};

} // namespace

// Converts the source into a new working copy and builds the table in the same pass. Returns 0 on
// success and -1 on failure; when a write or a file creation fails, m_bIOFailed is set as well,
// which separates it from a failure of the input.
int CTextResultWrapperNew::LoadWorkingCopy(unsigned char table, ByteSource& source, const stSourceEncoding& encoding,
                                           bool bRemoveFormFeeds, stLineEndCounts* pCounts, bool* pBytesLost)
{
    if (pBytesLost)
        *pBytesLost = false;
    // Table 2 reads the working copy of pane 1, which table 1 converts.
    if (table > 3 || table == 2 || !IsValidParent(false, true))
        return -1;
    const unsigned char pane = Pane(table);
    std::wstring name;
    int fd = -1;
    // A working copy or table the disk refuses is the disk's failure, not the input's.
    if (!MakeTempFile(name, fd)) {
        m_bIOFailed[table] = true;
        return -1;
    }
    // The old working copy is removed only after the new file exists, so a failure to create one
    // leaves the pane's text in place.
    CloseAndRemove(m_text[pane].fd, m_text[pane].name);
    m_text[pane].fd = fd;
    m_text[pane].name = name;
    m_sTextFilePath[pane] = name;
    m_bIOFailed[table] = false;
    m_lstEdited[pane].Clear();
    // All tables that share the pane lose their edited state. If it stayed set, the flushes during
    // building would take the path for edited lines and not write whole blocks.
    for (unsigned char t = 0; t < 4; ++t)
        if (Pane(t) == pane)
            m_bLinesEdited[t] = false;
    if (!CreateMainTable(table, 0)) {
        m_bIOFailed[table] = true;
        return -1;
    }

    TextArena arena;
    LineItemPool pool;
    LineSplitter splitter(arena, pool, encoding.iLTType, bRemoveFormFeeds);
    LargeTableSink sink(*this, table, fd);
    splitter.SetSink(&sink);
    stSplitOutcome outcome;
    const int split = SplitSource(source, encoding, splitter, outcome);
    if (split < 0)
        return -1;
    const bool written = sink.Finish();
    // Writes the last, partly filled block and sets the counter back to 0. Only after this is the
    // table complete on disk, so m_bIOFailed is checked afterwards.
    FlushWindowBlock(table, 1, 1, 1);
    if (!written || m_bIOFailed[table]) {
        m_bIOFailed[table] = true;
        return -1;
    }
    // The placeholder is not included: a table of 3 lines has records 0 to 3 and a count of 3.
    m_aRealLineCount[pane] = static_cast<unsigned int>(sink.Lines());
    m_aTotalLength[pane] = outcome.total;
    m_aConvertToUTF8[pane] = 0;
    m_btUTF8StartByte[pane] = outcome.markFound ? 1 : 0;
    NoteReading(pane, encoding, outcome.replaced);
    m_aMaxLineLength[pane] = sink.MaxLength();
    m_aMaxLineLengthFromUNICODE[pane] = sink.MaxChars();
    if (pCounts)
        *pCounts = splitter.Counts();
    if (pBytesLost)
        *pBytesLost = outcome.bytesLost;
    return 0;
}

// Hands LoadComparedFile a callback that passes the opened source and its encoding to
// LoadWorkingCopy. The code page data and load details it fills in are local and are dropped on
// return.
int CTextResultWrapperNew::UTF8_Convertor(unsigned char table, CTextFile* pFile, bool bOutputMode,
                                          bool bRemoveFormFeeds, bool bFMS)
{
    if (!m_pParentSession || !m_pParentSession->HasSessionDetails() || !pFile || table > 3)
        return -1;
    korta_util::CVD_CPData own;
    stComparedFileLoad loaded;
    const WorkingCopyLoader load = [&](ByteSource& source, const stSourceEncoding& enc, stLineEndCounts& counts,
                                       bool& bytesLost) {
        return LoadWorkingCopy(table, source, enc, bRemoveFormFeeds, &counts, &bytesLost);
    };
    return LoadComparedFile(*m_pParentSession, table, pFile, bOutputMode, bFMS, false, load, own, loaded);
}
