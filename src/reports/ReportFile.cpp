// Report files written beside their target and renamed into place, appended reports cut back on failure.
#include "reports/ReportFile.h"

#include <fcntl.h>
#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <system_error>
#include <utility>
#include <vector>

#include <wx/intl.h>

#include "config/Config.h"
#include "foundation/encoding/UserCodeset.h"
#include "foundation/encoding/Utf8Codec.h"
#include "foundation/files/AtomicFile.h"
#include "foundation/files/ProcessUmask.h"
#include "foundation/files/FdWrite.h"
#include "foundation/services/AppServices.h"
#include "reports/ChunkWriter.h"

namespace {

// Bytes gathered before each write: few system calls for a report of millions of short lines, each written
// while the next is made.
constexpr std::size_t kWriteChunk = 1024 * 1024;
constexpr mode_t kNewFileMode = 0666;

// A size limit must fail the write (EFBIG), not end the program half way through with the temporary file left.
void IgnoreFileSizeSignal()
{
    static std::once_flag once;
    std::call_once(once, [] { std::signal(SIGXFSZ, SIG_IGN); });
}

std::string Native(const wxString& path) { return std::string(path.fn_str()); }

// The file a symbolic link names is the one replaced, so that the link stays.
wxString ResolvedTarget(const wxString& target)
{
    std::vector<char> real(PATH_MAX + 1);
    if (::realpath(Native(target).c_str(), real.data()))
        return wxString(real.data(), wxConvFile);
    return target;
}

// The user's choice of saving results in Unicode: the running program's, else (a report run) the stored one.
bool SaveResultsInUnicode()
{
    if (const vd::AppServices* app = vd::GetAppServices())
        return app->m_bSaveResInUnicode.load() != 0;
    return vdConfig::Instance()->BackupSaveResultInUnicode();
}

// Whether text goes out in that encoding as the UTF-8 it is built in. The plain C locale names no encoding at
// all: there the program's own, UTF-8, is kept, as the command line does for file names.
bool WritesUtf8(const std::string& codeset)
{
    return codeset.empty() || codeset == "UTF-8" || codeset == "ANSI_X3.4-1968";
}

} // namespace

// The conversion of a report's text when it is not written as its UTF-8: the user's choice and encoding as the
// report opened.
class vdReportEncoder {
public:
    vdReportEncoder(bool unicode, std::string codeset)
        : m_unicode(unicode), m_codeset(std::move(codeset)), m_utf8(WritesUtf8(m_codeset))
    {
        if (!m_utf8)
            m_convert = ::iconv_open(m_codeset.c_str(), "WCHAR_T");
    }
    ~vdReportEncoder()
    {
        if (m_convert != kNoConversion)
            ::iconv_close(m_convert);
    }
    vdReportEncoder(const vdReportEncoder&) = delete;
    vdReportEncoder& operator=(const vdReportEncoder&) = delete;

    bool Unicode() const { return m_unicode; }
    const std::string& Codeset() const { return m_codeset; }
    // The text's bytes in the encoding, a NUL as any character; false when a character has no form there (or
    // the system knows no conversion to it).
    bool Convert(const wchar_t* text, std::size_t length, std::string& out)
    {
        out.clear();
        if (m_utf8) {
            const wxString whole(text, length);
            const wxScopedCharBuffer utf8 = whole.utf8_str(); // points into `whole`
            out.assign(utf8.data(), utf8.length());
            return true;
        }
        if (m_convert == kNoConversion)
            return false;
        ::iconv(m_convert, nullptr, nullptr, nullptr, nullptr);
        char* in = reinterpret_cast<char*>(const_cast<wchar_t*>(text));
        std::size_t inLeft = length * sizeof(wchar_t);
        out.resize(length + 16);
        std::size_t done = 0;
        // All the text, then the return to the encoding's first state, each into as much room as it needs.
        for (bool textDone = false;;) {
            char* to = out.data() + done;
            std::size_t room = out.size() - done;
            const std::size_t r = textDone ? ::iconv(m_convert, nullptr, nullptr, &to, &room)
                                           : ::iconv(m_convert, &in, &inLeft, &to, &room);
            done = static_cast<std::size_t>(to - out.data());
            if (r != static_cast<std::size_t>(-1)) {
                if (textDone)
                    break;
                textDone = true;
            } else if (errno == E2BIG) {
                out.resize(out.size() * 2);
            } else {
                return false;
            }
        }
        out.resize(done);
        return true;
    }

private:
    static inline const iconv_t kNoConversion = reinterpret_cast<iconv_t>(static_cast<std::intptr_t>(-1));
    bool m_unicode;
    std::string m_codeset;
    bool m_utf8;
    iconv_t m_convert = kNoConversion;
};

namespace {

// Text that cannot go out as its UTF-8: converted whole with Unicode; without it one byte per character, so a
// piece whose converted form is longer than its character count is refused. A refused piece ends the report
// rather than leaving a hole in it. Ticking the option only helps a character the encoding has a longer form of.
bool WriteConverted(vdReportFile& file, vdReportEncoder& encoder, const wchar_t* text, std::size_t length)
{
    std::string bytes;
    if (!encoder.Convert(text, length, bytes))
        return file.FailOnText(wxString::Format(_("Text of the result has no form in the system's encoding (%s)"),
                                                wxString(encoder.Codeset().c_str(), wxConvLibc)));
    if (encoder.Unicode() || bytes.size() <= length)
        return file.Write(bytes);
    return file.FailOnText(_("Text of the result cannot be written without Unicode (tick \"Save result in "
                             "Unicode\" under Preferences, Backup & Save)"));
}

} // namespace

vdReportFile::vdReportFile() = default;
vdReportFile::vdReportFile(std::string& memory) : m_memory(&memory) {}
vdReportFile::vdReportFile(std::string& memory, Drain drain) : m_memory(&memory), m_drain(std::move(drain)) {}
vdReportFile::~vdReportFile() { Undo(); }

bool vdReportFile::Fail(int error)
{
    if (m_error.empty())
        m_error = wxString(std::strerror(error ? error : EIO), wxConvLocal);
    return false;
}

bool vdReportFile::FailOnText(const wxString& why)
{
    if (m_error.empty()) {
        m_error = why;
        m_textFailed = true;
    }
    return false;
}

bool vdReportFile::Open(const wxString& target, bool append)
{
    IgnoreFileSizeSignal();
    Undo();
    m_error.clear();
    m_textFailed = false;
    m_buffer.clear();
    m_encoder.reset();
    if (m_memory)
        return true;
    // The choice and the encoding are taken once: the option may be switched while the report is written.
    const bool unicode = SaveResultsInUnicode();
    std::string codeset = korta_util::UserCodeset();
    if (!unicode || !WritesUtf8(codeset))
        m_encoder = std::make_unique<vdReportEncoder>(unicode, std::move(codeset));
    const wxString resolved = ResolvedTarget(target);
    const std::string path = Native(resolved);
    struct stat st {};
    const bool exists = ::stat(path.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode))
        return Fail(EISDIR);
    // A file the user may not write is not replaced behind its back by the rename.
    if (exists && ::access(path.c_str(), W_OK) != 0)
        return Fail(errno);
    // A pipe or device is written into as a file appended to: the rename would put a plain file in its place.
    m_append = append || (exists && !S_ISREG(st.st_mode));
    if (m_append) {
        // A pipe nobody reads fails here at once instead of holding the open.
        m_fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NONBLOCK, kNewFileMode);
        if (m_fd < 0)
            return Fail(errno);
        ::fcntl(m_fd, F_SETFL, ::fcntl(m_fd, F_GETFL) & ~O_NONBLOCK);
        struct stat opened {};
        if (::fstat(m_fd, &opened) != 0) {
            const int error = errno;
            ::close(m_fd);
            m_fd = -1;
            return Fail(error);
        }
        m_existed = exists;
        m_oldLength = opened.st_size;
        m_target = resolved;
        return true;
    }
    std::string pattern = korta_util::HiddenPatternBeside(path, ".XXXXXX");
    m_fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (m_fd < 0)
        return Fail(errno);
    m_temporary = wxString(pattern.c_str(), wxConvFile);
    m_target = resolved;
    // The new report keeps the old one's permissions; a new one gets what the process would give any file.
    ::fchmod(m_fd, exists ? (st.st_mode & 07777) : (kNewFileMode & ~vd::ProcessUmask()));
    return true;
}

bool vdReportFile::HandOver()
{
    if (!m_writer) {
        try {
            m_writer = std::make_unique<vdChunkWriter>(m_fd);
        } catch (const std::system_error&) {
            // No thread to be had: the chunk is written here, and a failure kept as any write's.
            errno = 0;
            if (!korta_util::WriteAllToFd(m_fd, m_buffer.data(), m_buffer.size()))
                return Fail(errno ? errno : ENOSPC);
            m_buffer.clear();
            return true;
        }
    }
    if (m_writer->Hand(m_buffer))
        return true;
    return Fail(m_writer->Drain());
}

bool vdReportFile::Flush()
{
    if (!m_buffer.empty() && !HandOver())
        return false;
    if (const int error = m_writer ? m_writer->Drain() : 0)
        return Fail(error);
    return true;
}

bool vdReportFile::Write(std::string_view bytes)
{
    if (Failed() || !IsOpened())
        return false;
    if (m_memory) {
        m_memory->append(bytes);
        if (m_drain && m_memory->size() >= kWriteChunk)
            m_drain(*m_memory, false);
        return true;
    }
    if (m_buffer.size() + bytes.size() > kWriteChunk && !m_buffer.empty() && !HandOver())
        return false;
    m_buffer.append(bytes);
    return m_buffer.size() < kWriteChunk || HandOver();
}

bool vdReportFile::Commit()
{
    if (m_memory) {
        if (m_drain)
            m_drain(*m_memory, true);
        return true;
    }
    if (m_fd < 0 || Failed() || !Flush()) {
        Fail(EBADF);
        Undo();
        return false;
    }
    m_writer.reset();
    // The data must be on the disk before the name points at it, or a crash leaves an empty report.
    if (::fdatasync(m_fd) != 0 && errno != EINVAL) {
        Fail(errno);
        Undo();
        return false;
    }
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0) {
        Fail(errno);
        Undo();
        return false;
    }
    if (!m_append && ::rename(Native(m_temporary).c_str(), Native(m_target).c_str()) != 0) {
        Fail(errno);
        ::unlink(Native(m_temporary).c_str());
        m_temporary.clear();
        return false;
    }
    m_temporary.clear();
    m_target.clear();
    return true;
}

void vdReportFile::Undo()
{
    // The writer is done with the file before it is cut back or goes.
    m_writer.reset();
    // Nothing was opened, or the report is in place.
    if (m_memory || m_target.empty())
        return;
    if (m_append) {
        // The old bytes stay; a file this report made goes again.
        if (!m_existed)
            ::unlink(Native(m_target).c_str());
        else if (m_fd >= 0)
            (void)::ftruncate(m_fd, m_oldLength);
        else
            (void)::truncate(Native(m_target).c_str(), m_oldLength);
    } else if (!m_temporary.empty()) {
        ::unlink(Native(m_temporary).c_str());
    }
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_temporary.clear();
    m_target.clear();
    m_buffer.clear();
}

bool WriteResFileT(vdReportFile* h_file, const wxChar* pwsText)
{
    if (!pwsText)
        return false;
    return WriteResFile(h_file, wxString(pwsText)) && *pwsText;
}

bool WriteResFile(vdReportFile* h_file, const wxString& sText)
{
    if (sText.empty())
        return true;
    if (!h_file || !h_file->IsOpened())
        return false;
    if (vdReportEncoder* encoder = h_file->Encoder())
        return WriteConverted(*h_file, *encoder, sText.wc_str(), sText.length());
    // By length, not up to a NUL: a line holding one is written whole.
    const wxScopedCharBuffer utf8 = sText.utf8_str();
    return h_file->Write(std::string_view(utf8.data(), utf8.length()));
}

bool WriteResFileUtf8(vdReportFile* h_file, std::string_view utf8)
{
    if (utf8.empty())
        return true;
    if (!h_file || !h_file->IsOpened())
        return false;
    vdReportEncoder* encoder = h_file->Encoder();
    if (!encoder)
        return h_file->Write(utf8);
    const std::wstring wide = vd::DecodeUtf8Lenient(utf8.data(), utf8.size());
    return WriteConverted(*h_file, *encoder, wide.data(), wide.size());
}

void AddLineToResFile(vdReportFile* hFile, int nLineLength)
{
    if (!hFile || !hFile->IsOpened() || nLineLength <= 0)
        return;
    WriteResFile(hFile, wxString(wxT('-'), static_cast<std::size_t>(nLineLength)) + wxT("\n"));
}

std::wstring ReportName(const std::wstring& name) { return vd::EscapeNameForDisplay(name); }
