// vdxMapFile: a compared file mapped whole, read-only, within the size its session allows.
#include "foundation/files/WholeFileMap.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cwchar>

#include "foundation/compare/CompareMode.h"
#include "foundation/files/FileMapCommon.h"
#include "foundation/services/SessionContext.h"

namespace {
// Joins the halves of the longer error texts of this class.
const std::wstring kErrorJoint(42, L' ');
} // namespace

// Only remembers the session and the path; the file is opened by Map(). The session is not owned
// here.
vdxMapFile::vdxMapFile(vd::SessionContext* pParentSession, const wchar_t* pwszFileName)
    : m_pParentSession(pParentSession)
{
    StorePath(pwszFileName);
}

vdxMapFile::~vdxMapFile() { Unmap(); }

// A null path leaves the name empty, and a longer path is cut at kMaxPathChars characters.
void vdxMapFile::StorePath(const wchar_t* path)
{
    std::fill(std::begin(m_pwszFileName), std::end(m_pwszFileName), L'\0');
    if (path)
        std::wcsncpy(m_pwszFileName, path, vd::mapfile::kMaxPathChars);
}

// The limits are inclusive: a file of exactly the limit is still mapped. At 157,286,400 bytes a
// fast binary session maps the file, while a text session refuses it. Other modes have no limit
// unless the session is TextLite().
bool vdxMapFile::RefusesSize(std::uint64_t size) const
{
    const int mode = m_pParentSession->GetCompareMode();
    if (mode == VD_MODE_BINARY_FAST)
        return size > kFastBinaryMapLimit;
    const bool textLike = mode == VD_MODE_TEXT || mode == VD_MODE_TEXT_3WAY || mode == VD_MODE_TABLE;
    return size > kTextMapLimit && (textLike || m_pParentSession->TextLite());
}

// Resetting the descriptor to -1 lets Map() and Unmap() call this repeatedly without closing a
// number that the system may have given to another file.
void vdxMapFile::CloseDescriptor()
{
    if (m_hFile >= 0)
        ::close(m_hFile);
    m_hFile = -1;
}

int vdxMapFile::Map(bool bAutoReadWrite)
{
    if (!m_pParentSession)
        return 0;
    if (m_bAlreadyMaped)
        return 1;
    m_bAutoReadWrite = bAutoReadWrite;
    CloseDescriptor(); // an empty file mapped before left its descriptor open

    struct stat fileStat {};
    const int fd = vd::mapfile::OpenForReading(m_pwszFileName, fileStat);
    if (fd < 0)
        return 0;
    m_bAutoReadWrite = false;
    m_hFile = fd;

    m_dwSizeContent = static_cast<std::uint64_t>(fileStat.st_size);
    // mmap() rejects a length of 0, so an empty file counts as a success without a mapping.
    // is_mapped() stays false, the descriptor stays open, and m_ZeroSize 1 lets GetBuffer() report
    // length 0.
    if (m_dwSizeContent == 0) {
        m_ZeroSize = 1;
        return 1;
    }
    m_ZeroSize = 0;
    // m_dwSizeContent keeps the size after a refusal, so GetFilesize() still gives it to a caller
    // that switches to windows.
    if (RefusesSize(m_dwSizeContent)) {
        CloseDescriptor();
        return kTooLargeToMap;
    }
    void* mapping = ::mmap(nullptr, m_dwSizeContent, PROT_READ, MAP_SHARED, m_hFile, 0);
    if (mapping == MAP_FAILED) {
        CloseDescriptor();
        m_lpContent = nullptr;
        return 0;
    }
    m_lpContent = static_cast<const unsigned char*>(mapping);
    m_lpCurrent = m_lpContent;
    m_bAlreadyMaped = 1;
    return 1;
}

void vdxMapFile::Unmap()
{
    if (m_lpContent) {
        // When munmap() fails, the fields keep describing the mapping, which still exists, so a
        // later call can try again.
        if (::munmap(const_cast<unsigned char*>(m_lpContent), m_dwSizeContent) != 0)
            return;
    }
    m_lpContent = nullptr;
    m_lpCurrent = nullptr;
    CloseDescriptor();
    m_bAlreadyMaped = 0;
    m_ZeroSize = 2;
    m_bAutoReadWrite = true;
}

void vdxMapFile::ResetMapData(const wchar_t* pwsFileName)
{
    // Unmapping comes before the new path is stored. The new file is not opened until the next
    // Map().
    Unmap();
    StorePath(pwsFileName);
    m_bAlreadyMaped = 0;
    m_ZeroSize = 2;
    m_bAutoReadWrite = true;
}

std::uint64_t vdxMapFile::Read(void*, std::uint64_t) { return 0; }

// The whole file is one window, so the item and pair arguments have no effect, and the result is
// indexed with absolute file offsets. Without a mapping *pdwRead is left as it was; only *pLength
// tells an empty file from one that is not mapped.
const unsigned char* vdxMapFile::GetBuffer(std::uint64_t* pLength, std::uint64_t*, std::uint64_t* pdwRead, int)
{
    if (!m_bAlreadyMaped) {
        if (pLength)
            *pLength = m_ZeroSize == 1 ? 0 : ~std::uint64_t{0};
        return nullptr;
    }
    if (pLength)
        *pLength = m_dwSizeContent;
    if (pdwRead)
        *pdwRead = m_dwSizeContent;
    return m_lpContent;
}

bool vdxMapFile::GetFileAttributesW_VDX(const std::wstring& strPath, struct stat& fileStat)
{
    return vd::mapfile::StatPath(strPath.c_str(), fileStat);
}

void vdxMapFile::GetErrorMessage(int nErr) { vd::mapfile::ShowErrorMessage(nErr, kErrorJoint); }
