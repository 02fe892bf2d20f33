// The fast binary compare: both files read in large blocks, equal blocks passed over whole.
#include "engines/CompareDovrel3.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/intl.h>
#include <wx/string.h>

#include <cstring>
#include <memory>
#include <new>

#include "foundation/files/FdWrite.h"
#include "engines/DiffProgress.h"
#include "engines/LcsBlocks.h"
#include "foundation/services/Prompt.h"
#include "model/Result.h"

namespace {

// Both buffers stay in the processor's cache while the kernel copies into them and memcmp reads them back:
// measured on 1 GiB pairs, 64 KiB reads take a third of the time 1 MiB reads take.
constexpr std::size_t kReadBlock = 1 << 16;

// One input file, opened for sequential reading.
class InputFile {
public:
    explicit InputFile(const std::wstring& path)
    {
        const wxString name(path);
        m_fd = ::open(name.fn_str(), O_RDONLY | O_CLOEXEC);
        struct stat st {};
        if (m_fd >= 0 && ::fstat(m_fd, &st) == 0 && !S_ISDIR(st.st_mode))
            m_size = st.st_size;
        else
            Close();
        if (m_fd >= 0)
            ::posix_fadvise(m_fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    }
    ~InputFile() { Close(); }
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    bool IsOpen() const { return m_fd >= 0; }
    std::int64_t Size() const { return m_size; }
    // Fills the buffer with exactly `count` bytes; false on an error or a file that shrank.
    bool Read(unsigned char* buffer, std::size_t count)
    {
        return korta_util::ReadFullFromFd(m_fd, buffer, count) == static_cast<long long>(count);
    }

private:
    void Close()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }
    int m_fd = -1;
    std::int64_t m_size = 0;
};

std::wstring CannotRead(const std::wstring& path)
{
    return wxString::Format(_("Cannot read the file \"%s\"."), wxString(path)).ToStdWstring();
}

} // namespace

int CCompareDovrel3::PositionalCompare()
{
    const bool swapped = bIsArraysSwapped != 0;
    return ByteToByteComparisonNew(swapped ? lpFilename1_New : lpFilename0_New,
                                   swapped ? lpFilename0_New : lpFilename1_New);
}

int CCompareDovrel3::ByteToByteComparisonNew(const std::wstring& shorter, const std::wstring& longer)
{
    m_fileError.clear();
    if (!pResult || shorter.empty() || longer.empty())
        return 0;
    ClearResult();
    LCSLength = 0;
    InputFile first(shorter), second(longer);
    // A file that cannot be read is an error for the user, never a verdict on the files.
    for (const auto* f : {&first, &second}) {
        if (!f->IsOpen()) {
            m_fileError = CannotRead(f == &first ? shorter : longer);
            vd::GetPrompt().MessageBox(m_fileError, L"", wxOK | wxICON_ERROR);
            return 0;
        }
    }
    const std::int64_t m = first.Size(), n = second.Size();
    const std::int64_t common = std::min(m, n);
    std::unique_ptr<unsigned char[]> a(new (std::nothrow) unsigned char[kReadBlock]);
    std::unique_ptr<unsigned char[]> b(new (std::nothrow) unsigned char[kReadBlock]);
    if (!a || !b) {
        m_bOutOfMemory = true;
        return 0;
    }
    vd::lcs::PositionalRuns runs([this](stChangeInfoTemp& blk) { return AddBlock(blk); });
    // Progress is told once per block read: a post per byte would cost more than the compare.
    DiffProgress progress(m_pParentSession, true, wxTRANSLATE("Sequence computing"), static_cast<std::uint64_t>(common));
    for (std::int64_t at = 0; at < common;) {
        progress.Step(static_cast<std::uint64_t>(at));
        if (!progress.TestAborted() || Stopped()) {
            progress.SetAborted();
            return 0;
        }
        const auto count = static_cast<std::size_t>(std::min<std::int64_t>(kReadBlock, common - at));
        const bool readFirst = first.Read(a.get(), count);
        if (!readFirst || !second.Read(b.get(), count)) {
            m_fileError = CannotRead(readFirst ? longer : shorter);
            vd::GetPrompt().MessageBox(m_fileError, L"", wxOK | wxICON_ERROR);
            return 0;
        }
        if (std::memcmp(a.get(), b.get(), count) == 0) {
            if (!runs.Equal(at + 1, static_cast<std::int64_t>(count)))
                return 0;
        } else {
            for (std::size_t k = 0; k < count; ++k)
                if (!runs.Step(at + 1 + static_cast<std::int64_t>(k), a[k] != b[k]))
                    return 0;
        }
        at += static_cast<std::int64_t>(count);
    }
    progress.SetComplete();
    LCSLength = runs.EqualCount();
    if (!runs.Finish(std::min(m, n), std::max(m, n), (m > n) != (bIsArraysSwapped != 0)))
        return 0;
    return CloseResult() ? 1 : 0;
}
