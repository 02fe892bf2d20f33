// CTextFile: one input of a text, Git or table compare: mapped whole or windowed, its line count and line index.
#include "foundation/files/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>

#include <wx/log.h>

#include "foundation/services/AppServices.h"
#include "foundation/files/LineCountScanner.h"
#include "foundation/files/FileMapCommon.h"
#include "foundation/paths/PathHelpers.h"
#include "foundation/threads/ProgressData.h"
#include "foundation/services/SessionContext.h"

namespace {

// Fields of a line index record, in stored order.
constexpr int kRecordFields = 7;
using Record = std::array<unsigned char, CTextFile::kLineRecordBytes>;

// The value is stored lowest byte first, whatever the machine's own byte order. For example, 300
// in field 1 puts 44 in byte 8, 1 in byte 9 and 0 in bytes 10 to 15.
void PutField(Record& r, int field, std::uint64_t value)
{
    for (int b = 0; b < 8; ++b)
        r[field * 8 + b] = static_cast<unsigned char>(value >> (8 * b));
}

// Starts at the highest byte because each step shifts what it already has up by eight bits: for
// 300, the 1 becomes 256 and the 44 fills the low byte.
std::uint64_t GetField(const Record& r, int field)
{
    std::uint64_t value = 0;
    for (int b = 7; b >= 0; --b)
        value = (value << 8) | r[field * 8 + b];
    return value;
}

// lpLine is left out, since an address within a mapping does not outlast it; GetLine works it out
// again from dwOffset. The field numbers must match those in Decode.
Record Encode(const line_info& item)
{
    Record r{};
    // Widened with its sign, so -1 is stored as eight 0xFF bytes and narrows back to -1 in Decode.
    PutField(r, 0, static_cast<std::uint64_t>(static_cast<std::int64_t>(item.bSplit)));
    PutField(r, 1, item.dwLength);
    PutField(r, 2, item.dwOffset);
    PutField(r, 3, item.dwStart);
    PutField(r, 4, item.dwStartNext);
    PutField(r, 5, item.dwTabCount);
    PutField(r, 6, item.btEndLineType);
    // PutField checks no bounds, so a new field needs both constants raised together; now 7 * 8 =
    // 56.
    static_assert(kRecordFields * 8 == CTextFile::kLineRecordBytes);
    return r;
}

void Decode(const Record& r, line_info& item)
{
    item.bSplit = static_cast<int>(static_cast<std::int64_t>(GetField(r, 0)));
    item.dwLength = GetField(r, 1);
    item.dwOffset = GetField(r, 2);
    item.dwStart = GetField(r, 3);
    item.dwStartNext = GetField(r, 4);
    item.dwTabCount = GetField(r, 5);
    item.btEndLineType = GetField(r, 6);
}

// Reports the position to the progress record; false once the session has been stopped.
bool CountMayGoOn(progressData* pProgress, std::uint64_t position, int abortState)
{
    return pProgress->setIncrement(position, abortState, false, nullptr);
}

} // namespace

// Nothing is opened here: Open does the mapping, and may later turn m_bMapFileEntirely off.
CTextFile::CTextFile(vd::SessionContext* pParentSession, unsigned char btFileNum, unsigned char btFrameNum,
                     const wchar_t* lpFilePath, int bMapFileEntirely)
    : FileMapping(pParentSession, lpFilePath),
      m_bMapFileEntirely(bMapFileEntirely),
      m_pParentSession(pParentSession),
      m_sOriginalFilePath(lpFilePath ? lpFilePath : L""),
      m_btFileNum(btFileNum),
      m_btFrameNum(btFrameNum)
{
}

CTextFile::~CTextFile()
{
    // Close releases just the mapping that m_bMapFileEntirely selects, so the whole mapping is
    // dropped here whatever the flag says.
    FileMapping.Unmap();
    Close();
    DeleteLineInfoFile();
}

// Tries the whole mapping first and falls back to the windowed one for a file too large to map.
// pbLargeFile works both ways: nonzero on entry asks for the window, and 1 on return says the
// window was chosen.
int CTextFile::Open(int* pbLargeFile, bool bCreate)
{
    if (bCreate) {
        // Mode -1 gives the working copy only while m_bUseUTF8File is set. The flag must be set
        // before this call, because otherwise the path is the original file and Create empties it.
        const wxString path(GetFilePathNew(-1));
        wxLogNull quiet; // failure is the result; the caller tells the user
        return m_objFile.Create(path, true, wxS_DEFAULT) ? 0 : -1;
    }
    const vd::AppServices* app = vd::GetAppServices();
    if (m_pParentSession && !(app && app->m_bForbidDetectFileOnChage))
        m_pParentSession->RecordInputTime(GetFilePathNew(0));

    if (pbLargeFile && *pbLargeFile)
        m_bMapFileEntirely = 0;
    if (!m_bMapFileEntirely) {
        const int opened = FileMappingNew.Init(GetFilePathNew(-1).c_str(), true);
        if (pbLargeFile)
            *pbLargeFile = 1;
        return opened ? 0 : -1;
    }
    const int mapped = FileMapping.Map(true);
    if (mapped == 1)
        return 0;
    // Only the size refusal leads to the window; any other mapping failure ends the call.
    if (mapped != vdxMapFile::kTooLargeToMap)
        return -1;
    if (!FileMappingNew.Init(GetFilePathNew(-1).c_str(), true))
        return -1;
    // Changed only after the window has opened, because GetBuffer, GetFileSize, Close and others
    // choose their mapping by this flag.
    m_bMapFileEntirely = 0;
    if (pbLargeFile)
        *pbLargeFile = 1;
    return 0;
}

// The flag must still have the value Open left, or the wrong mapping is closed. Paths, line counts
// and the line index are kept.
void CTextFile::Close(bool)
{
    if (m_bMapFileEntirely)
        FileMapping.Unmap();
    else
        FileMappingNew.Close();
    if (m_objFile.IsOpened())
        m_objFile.Close();
}

bool CTextFile::WriteToFile(const unsigned char* psBuffer, std::uint32_t uiBufferLength)
{
    if (!m_objFile.IsOpened())
        return false;
    // A short write, as on a full disk, counts as failure, though part of the data may already be
    // in the file.
    return m_objFile.Write(psBuffer, uiBufferLength) == uiBufferLength;
}

// plAvailableOffset is passed on in windowed mode only; with a whole mapping it keeps the caller's
// value.
const unsigned char* CTextFile::GetBuffer(std::uint64_t* pdw64Length, std::uint64_t* pdw64Item,
                                          std::uint64_t* pdwRead, int bPair, int, std::int64_t* plAvailableOffset)
{
    if (m_bMapFileEntirely)
        return FileMapping.GetBuffer(pdw64Length, pdw64Item, pdwRead, bPair);
    return FileMappingNew.GetBuffer(pdw64Length, pdw64Item, pdwRead, 0, bPair, 0, plAvailableOffset);
}

// Goes to the windowed mapping without looking at the mode flag, so it is meant for a file opened
// in windowed mode.
int CTextFile::ReadByte(unsigned char& Byte, std::uint64_t offset) { return FileMappingNew.ReadByte(Byte, offset); }

bool CTextFile::is_mapped() const
{
    return m_bMapFileEntirely ? FileMapping.is_mapped() : FileMappingNew.is_mapped();
}

std::uint64_t CTextFile::GetFileSize() const
{
    return m_bMapFileEntirely ? FileMapping.GetFilesize() : FileMappingNew.GetSize();
}

std::wstring CTextFile::GetFilePath() const
{
    return m_bMapFileEntirely ? FileMapping.GetFileName() : FileMappingNew.GetFileName();
}

std::wstring CTextFile::GetFilePathNew(int iForceToGetMode) const
{
    switch (iForceToGetMode) {
    case -1:
        return m_bUseUTF8File ? m_sUTF8FilePath : m_sOriginalFilePath;
    case 0:
        return m_sOriginalFilePath;
    case 1:
        return m_sUTF8FilePath;
    default:
        return {};
    }
}

// While m_bUseUTF8File is set, every mode stores the working copy's path; without it, mode 1 does
// so and the other modes store the original's.
void CTextFile::SetFilePathNew(const std::wstring& sFilePath, int iForceToSetMode, bool bResetMapping)
{
    if (m_bUseUTF8File || iForceToSetMode == 1)
        m_sUTF8FilePath = sFilePath;
    else
        m_sOriginalFilePath = sFilePath;
    // ResetFileData calls back with false here, which ends the recursion.
    if (bResetMapping)
        ResetFileData(m_btFileNum, sFilePath.c_str());
}

void CTextFile::ResetFileData(unsigned char btFileNum, const wchar_t* lpFilePath)
{
    const std::wstring path = lpFilePath ? lpFilePath : L""; // may point into a field cleared below
    FileMapping.Unmap();
    // Must come before m_bMapFileEntirely returns to 1 below, or an open window would be passed
    // over.
    Close();
    DeleteLineInfoFile();
    FileMapping.ResetMapData(path.c_str());
    SetFilePathNew(std::wstring(), -1, false);
    SetFilePathNew(path, -1, false);
    // A count of 0 together with the changed flag makes GetReadLinesCount count again, and
    // dwLineCount at 0 makes GetLine refuse every line.
    m_uiLinesCount = 0;
    m_bFileChanged = 1;
    dwLineCount = 0;
    m_bZeroEndsLine = 0;
    m_bMapFileEntirely = 1;
    m_btFileNum = btFileNum;
    m_sCopyFilePath.clear();
}

std::uint64_t CTextFile::GetReadLinesCount(progressData* pProgress, int* pbAborted,
                                           std::int64_t* pllTotalProgressComplete)
{
    const std::wstring path = GetFilePathNew(-1);
    // To force a recount, set m_bFileChanged and zero m_uiLinesCount; either alone is not enough.
    // An empty file is not read twice: its count stays 0, but the changed flag is cleared.
    if (!m_bFileChanged || path.empty() || m_uiLinesCount != 0)
        return m_uiLinesCount;
    if (korta_util::IsHTMLFileW(path.c_str()))
        return m_uiLinesCount;
    wxFile file;
    {
        wxLogNull quiet; // a file that cannot be opened is a result here, not a message
        if (!file.Open(wxString(path), wxFile::read))
            return m_uiLinesCount;
    }
    m_uiLinesCount = 0;
    // A failed or aborted count leaves m_bFileChanged set, so the next call tries again.
    if (GetLinesCount(&file, m_uiLinesCount, pProgress, pbAborted, pllTotalProgressComplete))
        m_bFileChanged = 0;
    else
        m_uiLinesCount = 0;
    file.Close();
    return m_uiLinesCount;
}

// Full reads make a chunk in 64 steps (16,777,216 / 262,144). After short reads the last step can
// go a little past the chunk, so the caller must advance by the returned count, not by
// kCountChunk.
std::size_t CTextFile::ReadChunk(wxFile& file, std::uint64_t offset, vdLineCountScanner& scanner)
{
    if (file.Seek(static_cast<wxFileOffset>(offset)) == wxInvalidOffset)
        return 0;
    std::size_t taken = 0;
    while (taken < kCountChunk) {
        const ssize_t got = file.Read(m_psBuffer.get(), kCountRead);
        if (got <= 0 || got == static_cast<ssize_t>(wxInvalidOffset))
            break;
        // Scanned while still in cache: copying a whole chunk out of the page cache first and reading
        // it back costs several times the scan.
        scanner.Feed(m_psBuffer.get(), static_cast<std::size_t>(got));
        taken += static_cast<std::size_t>(got);
    }
    return taken;
}

int CTextFile::GetLinesCount(wxFile* pFileDesc, std::uint64_t& uiLinesCount, progressData* pProgress, int* pbAborted,
                             std::int64_t* pllTotalProgressComplete)
{
    if (!pFileDesc || !pFileDesc->IsOpened())
        return 0;
    uiLinesCount = 0;
    // Answered here because the loop below would read nothing and report failure; an empty file is
    // a success with 0 lines.
    if (pFileDesc->Length() == 0)
        return 1;
    if (!m_psBuffer) // made on first need: most file objects of a session are never counted
        m_psBuffer.reset(new unsigned char[kCountRead + 2]());

    const int abortState = m_pParentSession ? m_pParentSession->SessionAbortState() : 0;
    // One scanner sees all chunks in file order, and its total is taken only after the last one.
    vdLineCountScanner scanner;
    std::uint64_t totalRead = 0;
    bool anyChunk = false;
    for (;;) {
        // Asked before each chunk, so a stop is noticed after about 16 MiB at most. Without both
        // pointers the count cannot be stopped.
        if (pProgress && pllTotalProgressComplete &&
            !CountMayGoOn(pProgress, static_cast<std::uint64_t>(*pllTotalProgressComplete), abortState)) {
            if (pbAborted)
                *pbAborted = 1;
            return 0;
        }
        const std::size_t got = ReadChunk(*pFileDesc, totalRead, scanner);
        if (got == 0)
            break;
        anyChunk = true;
        totalRead += got;
        // Added to the caller's running total and never reset here, so one total can span several
        // files.
        if (pllTotalProgressComplete)
            *pllTotalProgressComplete += static_cast<std::int64_t>(got);
    }
    uiLinesCount = scanner.Total();
    return anyChunk ? 1 : 0;
}

std::int64_t CTextFile::GetUndetectedFileSize() const
{
    const std::wstring path = GetFilePathNew(-1);
    if (path.empty())
        return 0;
    // Only the size is wanted, of a file the compare could read: it is looked at, not opened.
    struct stat fileStat {};
    // The order matters: fileStat is looked at only once StatPath has filled it. Folders, pipes
    // and unreadable files give 0.
    if (!vd::mapfile::StatPath(path.c_str(), fileStat) || !S_ISREG(fileStat.st_mode) ||
        ::access(vd::mapfile::ToLibcPath(path.c_str()).c_str(), R_OK) != 0)
        return 0;
    return static_cast<std::int64_t>(fileStat.st_size);
}

int CTextFile::GetLine(std::uint64_t i, line_info* l)
{
    // Lines count from 1, as record 0 is a filler. The limit is dwLineCount, not the
    // m_uiLinesCount that GetReadLinesCount fills.
    if (i == 0 || i > dwLineCount || !l)
        return 0;
    // Here *l is left untouched; a return of 1 only says that the line number is in range.
    if (m_bMapFileEntirely)
        return 1;
    ResetItem(*l);
    if (!ReadFromLineInfoFile(i, *l))
        return 0;
    // Goes in as an offset in the file and comes back as a place within the window.
    std::uint64_t item = l->dwOffset;
    const unsigned char* window = GetBuffer(nullptr, &item, nullptr, 1, 0, nullptr);
    if (!window)
        return 0;
    // The place within the window comes from the window actually mapped, not from the stored start.
    l->lpLine = window + item;
    return 1;
}

// Only reserves the file. ResetLineInfoFile must follow to open the stream before records can be
// written or read.
int CTextFile::CreateLineInfoFileName()
{
    if (!m_pParentSession)
        return 0;
    std::wstring name;
    if (!m_pParentSession->CreateEmptyTempFile(name, 1))
        return 0;
    m_LineInfoFileName = name;
    return 1;
}

void CTextFile::CloseLineInfoStream()
{
    if (m_pLineInfoFile)
        std::fclose(m_pLineInfoFile);
    // Null is the sign of a closed index that the read, write and length methods test, and it
    // prevents a second fclose.
    m_pLineInfoFile = nullptr;
}

int CTextFile::ResetLineInfoFile()
{
    CloseLineInfoStream();
    if (m_LineInfoFileName.empty())
        return 0;
    // Emptied in place rather than removed and made again by name: in a shared temporary folder another
    // user could put a link at that name in between.
    const std::string native = vd::mapfile::ToLibcPath(m_LineInfoFileName.c_str());
    // O_NOFOLLOW makes the open fail if the name is now a link, and 0600 applies if the file has
    // to be made again.
    const int fd = ::open(native.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return 0;
    if (::ftruncate(fd, 0) != 0) {
        ::close(fd);
        return 0;
    }
    // From here the stream owns the descriptor and fclose closes it, so only the failure branch
    // closes it directly.
    m_pLineInfoFile = ::fdopen(fd, "r+b");
    if (!m_pLineInfoFile) {
        ::close(fd);
        return 0;
    }
    const Record zero{};
    return WriteRecord(0, zero.data()) ? 1 : 0;
}

void CTextFile::DeleteLineInfoFile()
{
    CloseLineInfoStream();
    if (m_LineInfoFileName.empty())
        return;
    ::unlink(vd::mapfile::ToLibcPath(m_LineInfoFileName.c_str()).c_str());
    // With the name gone, a second call does nothing and ResetLineInfoFile returns 0 until a new
    // name is made.
    m_LineInfoFileName.clear();
}

// Moves the stream to its end, so callers must seek again before they read or write.
std::uint64_t CTextFile::LineIndexLength() const
{
    if (!m_pLineInfoFile || ::fseeko(m_pLineInfoFile, 0, SEEK_END) != 0)
        return 0;
    const off_t end = ::ftello(m_pLineInfoFile);
    return end > 0 ? static_cast<std::uint64_t>(end) : 0;
}

// Expects an open stream; the callers see to that. The flush makes a write error show up in this
// call's result rather than later.
bool CTextFile::WriteRecord(std::uint64_t record, const unsigned char* bytes)
{
    if (::fseeko(m_pLineInfoFile, static_cast<off_t>(record * kLineRecordBytes), SEEK_SET) != 0)
        return false;
    if (std::fwrite(bytes, 1, kLineRecordBytes, m_pLineInfoFile) != static_cast<std::size_t>(kLineRecordBytes))
        return false;
    return std::fflush(m_pLineInfoFile) == 0;
}

int CTextFile::WriteToLineInfoFile(std::uint64_t dwLineNumber, const line_info& Item)
{
    if (!m_pLineInfoFile)
        return 0;
    const std::uint64_t length = LineIndexLength();
    if (length < dwLineNumber * kLineRecordBytes) {
        // Records are written in line order; a gap is filled with zero records and the caller writes again.
        const Record zero{};
        for (std::uint64_t n = length / kLineRecordBytes; n <= dwLineNumber; ++n)
            if (!WriteRecord(n, zero.data()))
                break;
        return 0;
    }
    const Record r = Encode(Item);
    return WriteRecord(dwLineNumber, r.data()) ? 1 : 0;
}

int CTextFile::ReadFromLineInfoFile(std::uint64_t dwLineNumber, line_info& Item)
{
    // A filler record counts as present: it reads back as success with every stored field 0.
    if (!m_pLineInfoFile || LineIndexLength() <= dwLineNumber * kLineRecordBytes)
        return 0;
    if (::fseeko(m_pLineInfoFile, static_cast<off_t>(dwLineNumber * kLineRecordBytes), SEEK_SET) != 0)
        return 0;
    Record r{};
    // A partly written last record ends here, before Decode, so Item keeps its values on failure.
    if (std::fread(r.data(), 1, r.size(), m_pLineInfoFile) != r.size())
        return 0;
    Decode(r, Item);
    return 1;
}

void CTextFile::ResetItem(line_info& Item)
{
    // Cleared so that a GetLine that fails later leaves null rather than the address of an earlier
    // line.
    Item.lpLine = nullptr;
    Item.dwLength = 0;
    Item.bSplit = 0;
    Item.dwOffset = 0;
    Item.dwStart = 0;
    Item.dwStartNext = 0;
}
