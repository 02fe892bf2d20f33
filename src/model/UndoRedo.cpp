// The merge undo store: records in memory, the replaced bytes appended to one undo file per session.
#include "model/UndoRedo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <wx/intl.h>
#include <wx/defs.h>

#include "foundation/files/FdWrite.h"
#include "foundation/paths/NativePath.h"
#include "foundation/services/Prompt.h"
#include "foundation/services/SessionContext.h"
#include "model/TextSessionContext.h"

namespace {

// Keeps merge undo steps as a stack of records whose replaced bytes lie in an append-only file.
// Adding writes the bytes first and pushes the record after, with the byte range it got. Taking a
// step back extracts the newest record and then reads its range; a read that finds the stack empty
// deletes the file. The path can outlive the file, so it is checked on disk before new bytes are
// written.
constexpr std::int64_t kOffsetMask = 0x7FFFFFFFFFFFFFFFLL; // offsets are stored with bit 63 clear

bool ReadFully(int fd, std::int64_t offset, unsigned char* buffer, std::size_t length)
{
    // A short read counts as a failure just like an error, so a truncated undo file is not taken
    // for a full record.
    return korta_util::PReadFullFromFd(fd, buffer, length, static_cast<std::uint64_t>(offset)) ==
           static_cast<long long>(length);
}

} // namespace

CUndoRedo::CUndoRedo(vd::SessionContext* pParentSession) : m_pParentSession(pParentSession) { InitVariables(); }

CUndoRedo::~CUndoRedo()
{
    if (!m_records.empty())
        DeleteUndoRedo();
    else
        CloseTempFile();
}

void CUndoRedo::InitVariables()
{
    m_records.clear();
    m_sWriteFilePath.clear();
    m_sWriteFileExt = L"tmp";
    m_nCounter = 0;
    m_bEnableSetting = 1;
}

// Pair 1 covers frames 0 and 1, pair 2 frames 2 and 3; another pair number matches no frame.
bool CUndoRedo::InPair(unsigned char btFrame, unsigned char btPair)
{
    if (btPair == 1)
        return btFrame == 0 || btFrame == 1;
    if (btPair == 2)
        return btFrame == 2 || btFrame == 3;
    return false;
}

void CUndoRedo::ErrorMsg(const wxString& text) const
{
    vd::GetPrompt().MessageBox(text.ToStdWstring(), wxGetTranslation("Veldane").ToStdWstring(), wxOK | wxCENTRE);
}

bool CUndoRedo::CreateTempFile()
{
    // A descriptor still open from an earlier file would leak once m_fd is overwritten below.
    CloseTempFile();
    std::wstring name;
    if (!m_pParentSession || !m_pParentSession->CreateEmptyTempFile(name, 1))
        return false;
    if (!name.empty())
        m_sWriteFilePath = name;
    // The undo file holds the user's text: it stays private to the user.
    m_fd = ::open(korta_util::PathToNative(m_sWriteFilePath).c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC, 0600);
    return m_fd >= 0;
}

void CUndoRedo::CloseTempFile()
{
    if (m_fd < 0)
        return;
    if (::close(m_fd) != 0)
        ErrorMsg("IDS_ERR4");
    // Cleared even when close reports an error, since closing the same number again could hit a
    // descriptor opened elsewhere meanwhile.
    m_fd = -1;
}

bool CUndoRedo::GetPathForUndoFile()
{
    if (!m_pParentSession)
        return false;
    struct stat st {};
    // DeleteUndoFileWhenEmpty removes the file but keeps the path; this stat then fails and a new
    // file is made.
    if (!m_sWriteFilePath.empty() && ::stat(korta_util::PathToNative(m_sWriteFilePath).c_str(), &st) == 0)
        return true;
    return CreateTempFile();
}

bool CUndoRedo::OpenForAppend()
{
    if (m_fd >= 0)
        return true;
    struct stat st {};
    // Reopening keeps what the file holds, because earlier records point into it; CreateTempFile
    // truncates instead.
    if (!m_sWriteFilePath.empty() && ::stat(korta_util::PathToNative(m_sWriteFilePath).c_str(), &st) == 0)
        m_fd = ::open(korta_util::PathToNative(m_sWriteFilePath).c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    else
        CreateTempFile();
    return m_fd >= 0;
}

bool CUndoRedo::WriteToUndoFile(unsigned long long* pdw64Length, unsigned long long& dw64OldSize,
                                const std::vector<std::string>& lstLines)
{
    if (!m_pParentSession || !m_pParentSession->HasSessionDetails())
        return false;
    // Having no lines to save is a success: the outputs stay as the caller set them, so
    // AddElement's zeros give the empty range 0 to 0.
    if (lstLines.empty())
        return true;
    if (!OpenForAppend()) {
        ErrorMsg(wxGetTranslation("Cannot create temporary file"));
        return false;
    }
    // The end is sought for every write because a descriptor from CreateTempFile lacks O_APPEND,
    // and because it becomes the record's first byte.
    const off_t end = ::lseek(m_fd, 0, SEEK_END);
    if (end < 0)
        return false;
    dw64OldSize = static_cast<unsigned long long>(end);
    unsigned long long written = 0;
    for (const std::string& line : lstLines) {
        if (line.empty())
            continue;
        if (!korta_util::WriteAllToFd(m_fd, line.data(), line.size()))
            return false;
        written += line.size();
    }
    if (pdw64Length)
        *pdw64Length = written;
    return true;
}

bool CUndoRedo::AddElement(stUndoRedoData& UndoData, const std::vector<std::string>& lstLines, int iSpecialBlockID,
                           bool bAddToUndoLines)
{
    if (!m_pParentSession || !m_pParentSession->HasSessionDetails())
        return false;
    // Run before the write so that a file deleted behind an open descriptor is replaced; otherwise
    // the bytes would go where ReadFromUndoFile cannot open them by path.
    GetPathForUndoFile();
    stUndoRedoData record = UndoData;
    // The incoming 64-bit fields hold line numbers here and are overwritten with byte offsets
    // further down, so they are copied first.
    record.st_iLineInsertFrom = static_cast<int>(UndoData.st_i64InsertFrom);
    record.st_iLineInsertTo = static_cast<int>(UndoData.st_i64InsertTo);
    unsigned long long written = 0, begin = 0;
    if (!WriteToUndoFile(&written, begin, lstLines)) {
        ErrorMsg(wxGetTranslation("Error while writing to disk"));
        return false;
    }
    // The range is where the bytes went, also for the first record of an empty store: records dropped without
    // being read back (a saved side, Undo All) leave their bytes in the file, which is only appended to.
    if (m_records.empty()) {
        record.uiBlockID = iSpecialBlockID < 0 ? 0u : static_cast<unsigned>(iSpecialBlockID);
    } else {
        record.uiBlockID =
            iSpecialBlockID < 0 ? m_records.back().uiBlockID + 1 : static_cast<unsigned>(iSpecialBlockID);
    }
    // With 100 bytes in the file and lines of 3 and 2 bytes, the record gets 100 to 105, the end
    // being exclusive.
    record.st_i64InsertFrom = static_cast<std::int64_t>(begin) & kOffsetMask;
    record.st_i64InsertTo = static_cast<std::int64_t>(begin + written) & kOffsetMask;
    record.bInUndoLines = bAddToUndoLines;
    m_records.push_back(record);
    if (bAddToUndoLines)
        ++m_nCounter;
    // The session marks the pair as merged, and lists a new step in its general undo.
    if (auto* text = dynamic_cast<vd::TextSessionContext*>(m_pParentSession))
        text->MergeUndoRecorded(record.st_btFrame, bAddToUndoLines);
    return true;
}

bool CUndoRedo::ExtractLastElement(stUndoRedoData& UndoData)
{
    if (m_records.empty())
        return false;
    UndoData = m_records.back();
    m_records.pop_back();
    if (UndoData.bInUndoLines)
        --m_nCounter;
    return true;
}

bool CUndoRedo::ReadFromUndoFile(long const& foBlockBegin, unsigned long dwBlockLength, unsigned char* lpbtBuffer)
{
    // m_fd is open for writing alone, so reading uses a descriptor of its own.
    const int fd = ::open(korta_util::PathToNative(m_sWriteFilePath).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const wxString readError = wxGetTranslation("Folder Mode:\nRead file error.\nResult of the comparison may be incorrect");
    const bool ok = foBlockBegin >= 0 && ReadFully(fd, foBlockBegin, lpbtBuffer, dwBlockLength);
    ::close(fd);
    if (!ok) {
        ErrorMsg(readError);
        return false;
    }
    // Counts on the caller having extracted the record first: reading the last one then removes
    // the file, and a second read of it fails.
    DeleteUndoFileWhenEmpty();
    return true;
}

void CUndoRedo::DeleteUndoFileWhenEmpty()
{
    if (!m_records.empty() || m_sWriteFilePath.empty())
        return;
    CloseTempFile();
    if (::unlink(korta_util::PathToNative(m_sWriteFilePath).c_str()) != 0)
        ErrorMsg("IDS_ERR5");
}

bool CUndoRedo::PeekLastElement(stUndoRedoData& UndoData) const
{
    if (m_records.empty())
        return false;
    UndoData = m_records.back();
    return true;
}

// Takes the highest id rather than the newest, as explicit ids need not rise: records with 3, 5
// and 4 give 6.
unsigned int CUndoRedo::GetMergeUndoNextBlockID() const
{
    if (m_records.empty())
        return 0;
    unsigned int highest = 0;
    for (const stUndoRedoData& r : m_records)
        highest = std::max(highest, r.uiBlockID);
    return highest + 1;
}

// Counts the unbroken run at the end: ids 2, 1, 1 give 2, while 1, 2, 1 give 1.
int CUndoRedo::GetLastBlockIDCount() const
{
    int n = 0;
    for (auto it = m_records.rbegin(); it != m_records.rend() && it->uiBlockID == m_records.back().uiBlockID; ++it)
        ++n;
    return n;
}

// 7 marks an empty store; InPair puts it in neither pair.
unsigned char CUndoRedo::GetFrame() const { return m_records.empty() ? 7 : m_records.back().st_btFrame; }

bool CUndoRedo::IsMerged(unsigned char btPair) const
{
    for (const stUndoRedoData& r : m_records)
        if (InPair(r.st_btFrame, btPair))
            return true;
    return false;
}

// The bytes of dropped records stay in the file, so the offsets of the remaining ones still hold.
void CUndoRedo::DeleteUndoRedoPair(unsigned char btPair)
{
    std::erase_if(m_records, [btPair](const stUndoRedoData& r) { return InPair(r.st_btFrame, btPair); });
}

void CUndoRedo::DeleteUndoRedoFrame(unsigned char btFrame)
{
    std::erase_if(m_records, [btFrame](const stUndoRedoData& r) { return r.st_btFrame == btFrame; });
}

bool CUndoRedo::DeleteUndoRedo()
{
    if (m_records.empty())
        return false;
    m_records.clear();
    m_nCounter = 0;
    m_bEnableSetting = 1;
    // The path is kept, so the next AddElement appends to the same file if it still exists.
    CloseTempFile();
    return true;
}
