// Reading a file whole, replacing a file's contents safely, appending, and converting narrow text to UTF-16.
#include "foundation/files/WholeFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/strconv.h>

#include "foundation/files/AtomicFile.h"
#include "foundation/files/FileTests.h"
#include "foundation/paths/NativePath.h"
#include "foundation/files/FdWrite.h"

namespace korta_util {

namespace {

// Reads up to nMax bytes (all when 0); false when the file cannot be opened or read.
bool ReadRaw(const wxString& sPath, std::string& sOut, std::size_t nMax, bool* pbOpened)
{
    *pbOpened = false;
    const int fd = ::open(PathToNative(sPath).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    *pbOpened = true;
    struct stat st {};
    // Opening a folder read-only succeeds, so it has to be turned away here. By then *pbOpened is
    // already true, and GetFileContent() therefore answers 1 for a folder, with its output
    // untouched.
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd);
        return false;
    }
    std::size_t want = static_cast<std::size_t>(st.st_size);
    if (nMax != 0 && nMax < want)
        want = nMax;
    // The bytes go into a local string that is swapped into sOut only after a good read, so a
    // failure leaves the caller's text as it was.
    std::string bytes(want, '\0');
    const long long got = ReadFullFromFd(fd, bytes.data(), want);
    ::close(fd);
    if (got < 0)
        return false;
    // A file that shrank after fstat() delivers fewer bytes than asked for; without this cut the
    // result would end in padding zeros.
    bytes.resize(static_cast<std::size_t>(got));
    sOut.swap(bytes);
    return true;
}

// Narrow text in the system's code page as wide text; zero bytes stay zero characters and a run the
// locale cannot read is taken as UTF-8, then byte for byte, so nothing of the source is lost.
std::wstring NarrowToWide(const std::string& sBytes)
{
    // The text is cut at its zero bytes and each run converted by itself, so one unreadable run
    // does not change how the others are read. "a\0b" gives the run "a", a zero character, then
    // the run "b".
    std::wstring out;
    std::size_t start = 0;
    while (start <= sBytes.size()) {
        std::size_t end = sBytes.find('\0', start);
        if (end == std::string::npos)
            end = sBytes.size();
        const std::string run = sBytes.substr(start, end - start);
        if (!run.empty()) {
            wxString w(run.c_str(), wxConvLibc, run.size());
            if (w.empty())
                w = wxString::FromUTF8(run.c_str(), run.size());
            if (w.empty())
                w = wxString(run.c_str(), wxConvISO8859_1, run.size());
            out += w.ToStdWstring();
        }
        if (end == sBytes.size())
            break;
        out += L'\0';
        start = end + 1;
    }
    return out;
}

// Writes each character as UTF-16, low byte first, without a mark. Characters from 0x10000 up
// become a surrogate pair: for 0x1F600, v is 0xF600, the units are 0xD83D and 0xDE00, and the
// bytes are 3D D8 00 DE.
std::string Utf16Le(const std::wstring& wsText)
{
    std::string out;
    out.reserve(wsText.size() * 2);
    auto unit = [&out](unsigned u) {
        out += static_cast<char>(u & 0xFF);
        out += static_cast<char>((u >> 8) & 0xFF);
    };
    for (wchar_t wc : wsText) {
        const unsigned c = static_cast<unsigned>(wc);
        if (c < 0x10000) {
            unit(c);
        } else {
            const unsigned v = c - 0x10000;
            unit(0xD800 + (v >> 10));
            unit(0xDC00 + (v & 0x3FF));
        }
    }
    return out;
}

const std::string kUtf16LeMark("\xFF\xFE", 2);

} // namespace

int GetFileContent(const wxString& sPath, std::string& sOut, size_t nMax)
{
    std::string bytes;
    bool opened = false;
    if (ReadRaw(sPath, bytes, nMax, &opened)) {
        // The cut comes after the nMax limit: of "ab\0cd" read with nMax 4, "ab" remains.
        const std::size_t zero = bytes.find('\0');
        if (zero != std::string::npos)
            bytes.resize(zero);
        sOut.swap(bytes);
    }
    return opened ? 1 : 0;
}

// Unlike GetFileContent(), this reports a file that opens but cannot be read as a failure.
bool ReadFileBytes(const wxString& sPath, std::string& sOut, size_t nMax)
{
    bool opened = false;
    return ReadRaw(sPath, sOut, nMax, &opened);
}

int GetFileContent(const std::string& sPath, std::string& sOut, size_t nMax)
{
    return GetFileContent(NativeToPath(sPath), sOut, nMax);
}

// With pData null or nSize 0 the file holds the mark alone, which is how ConvertFileToUni() makes
// an empty text file. Commit() is reached only when each write before it succeeded.
bool WriteWholeFileAtomic(const wxString& sPath, const std::string& sMark, const void* pData, std::size_t nSize)
{
    if (sPath.empty())
        return false;
    AtomicFile out(sPath, false);
    if (!out.Open() || !out.Write(sMark.data(), sMark.size()))
        return false;
    if (pData && nSize > 0 && !out.Write(pData, nSize))
        return false;
    return out.Commit(-1, false);
}

int SetFileContent(const wxString& sPath, const std::string& sData, size_t* pnWritten, int /*bFlush*/)
{
    // Zeroed before the first check, so the count is either 0 or the full size, never a partial
    // one.
    if (pnWritten)
        *pnWritten = 0;
    if (sPath.empty() || sData.empty())
        return 0;
    // The user's own file: when it is a link, the file at its end gets the new contents.
    AtomicFile out(sPath, true);
    if (!out.Open() || !out.Write(sData.data(), sData.size()) || !out.Commit(-1, false))
        return 0;
    if (pnWritten)
        *pnWritten = sData.size();
    return 1;
}

int WriteToFile(const wchar_t* pwcsPath, const void* pData, unsigned long ulSize, int bFlush, int /*bAppend*/)
{
    if (!pwcsPath || !*pwcsPath)
        return 0;
    // O_APPEND makes the system place each write at the current end of the file, even when another
    // process has extended it meanwhile.
    const int fd = ::open(PathToNative(pwcsPath).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (fd < 0)
        return 0;
    bool ok = WriteAllToFd(fd, pData, pData ? ulSize : 0);
    if (ok && bFlush)
        ok = ::fsync(fd) == 0 || errno == EINVAL; // devices and pipes cannot be synced
    // close() stands first so that it runs even after a failed write; its own result counts too,
    // as some file systems report write errors only then.
    ok = (::close(fd) == 0) && ok;
    return ok ? 1 : 0;
}

int ConvertFileToUni(const wchar_t* pwcsSource, const wchar_t* pwcsTarget, unsigned int, int)
{
    if (!pwcsSource || !*pwcsSource)
        return 0;
    // Without a target the source is converted in place. That works because ReadRaw() has read
    // everything and closed the file before the new contents are written.
    const wxString target = (pwcsTarget && *pwcsTarget) ? pwcsTarget : pwcsSource;
    if (!IsFileExistW(pwcsSource, true))
        return WriteWholeFileAtomic(target, kUtf16LeMark, nullptr, 0) ? 1 : 0;
    // Two bytes are enough to recognise the mark, so a file that has it is not read whole.
    std::string head;
    bool opened = false;
    if (!ReadRaw(pwcsSource, head, 2, &opened))
        return 0;
    if (head.size() < 2)
        return WriteWholeFileAtomic(target, kUtf16LeMark, nullptr, 0) ? 1 : 0;
    if (head == kUtf16LeMark)
        return 1;
    // The whole source, zero bytes included: the target keeps everything the source held.
    std::string bytes;
    if (!ReadRaw(pwcsSource, bytes, 0, &opened))
        return 0;
    const std::string text = Utf16Le(NarrowToWide(bytes));
    return WriteWholeFileAtomic(target, kUtf16LeMark, text.data(), text.size()) ? 1 : 0;
}

// Here both paths are required; converting in place means naming the same file twice. The two
// wxString locals must live through the call, since wc_str() points into them.
int ConvertFileToUni(const char* pcsSource, const char* pcsTarget, unsigned int uiCodePage, int bDetected)
{
    if (!pcsSource || !*pcsSource || !pcsTarget || !*pcsTarget)
        return 0;
    const wxString source = NativeToPath(pcsSource);
    const wxString target = NativeToPath(pcsTarget);
    return ConvertFileToUni(source.wc_str(), target.wc_str(), uiCodePage, bDetected);
}

} // namespace korta_util
