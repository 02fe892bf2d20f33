// One compared file of a binary session: whole-file mapping first, page windows for files too large for it.
#include "engines/BinaryFile.h"

#include <sys/stat.h>

#include <cwchar>

#include "engines/BinaryResultWrapper.h"

namespace {

// The whole-file mapping's answer for a file larger than the session maps whole.
constexpr int kTooLarge = vdxMapFile::kTooLargeToMap;
constexpr std::uint64_t kUnknownLength = ~std::uint64_t{0};

} // namespace

vdxBinaryFile::vdxBinaryFile(vd::SessionContext* pParentSession, unsigned char btFileNum, const wchar_t* lpFilePath,
                             int bMapFileEntirely)
    : FileMapping(pParentSession, lpFilePath), m_bMapFileEntirely(bMapFileEntirely),
      m_pParentSession(pParentSession), m_btFileNum(btFileNum)
{
    if (lpFilePath)
        std::wcsncpy(m_pwszFilePath, lpFilePath, kMaxPathChars);
}

vdxBinaryFile::~vdxBinaryFile()
{
    Close(0);
    if (m_pReader)
        m_pReader->CloseFile(m_btFileNum);
}

int vdxBinaryFile::Open(int* pbLargeFile)
{
    auto openWindowed = [this]() { return FileMappingNew.Init(m_pwszFilePath, false); };
    if (pbLargeFile && *pbLargeFile) {
        m_bMapFileEntirely = 0;
        *pbLargeFile = 1;
        return openWindowed();
    }
    if (!m_bMapFileEntirely) {
        if (pbLargeFile)
            *pbLargeFile = 1;
        return openWindowed();
    }
    const int mapped = FileMapping.Map(false);
    if (mapped != kTooLarge)
        return mapped;
    if (!openWindowed())
        return 0;
    m_bMapFileEntirely = 0;
    if (pbLargeFile)
        *pbLargeFile = 1;
    return 1;
}

void vdxBinaryFile::Close(int)
{
    if (m_bMapFileEntirely)
        FileMapping.Unmap();
    else
        FileMappingNew.Close();
}

std::wstring vdxBinaryFile::GetFilePath() const
{
    return m_bMapFileEntirely ? FileMapping.GetFileName() : FileMappingNew.GetFileName();
}

int vdxBinaryFile::OpenDescriptor() const
{
    return m_bMapFileEntirely ? FileMapping.m_hFile : FileMappingNew.fileFD;
}

std::uint64_t vdxBinaryFile::OpenedSize() const
{
    return m_bMapFileEntirely ? FileMapping.GetFilesize() : FileMappingNew.GetSize();
}

bool vdxBinaryFile::HasChangedSize() const
{
    if (!is_mapped())
        return false;
    const int fd = OpenDescriptor();
    struct stat now {};
    if (fd < 0 || ::fstat(fd, &now) != 0)
        return true;
    return static_cast<std::uint64_t>(now.st_size) != OpenedSize();
}

const unsigned char* vdxBinaryFile::GetBuffer(std::uint64_t* pLength, std::uint64_t* pdwItem,
                                              std::uint64_t* pdwRead, int, int)
{
    if (HasChangedSize()) {
        if (pLength)
            *pLength = kUnknownLength;
        return nullptr;
    }
    if (m_bMapFileEntirely)
        return FileMapping.GetBuffer(pLength, nullptr, nullptr, 0);
    std::uint64_t row = pdwItem ? *pdwItem : 0;
    std::uint64_t read = 0;
    std::uint64_t length = 0;
    const unsigned char* window = FileMappingNew.GetBuffer(&length, &row, &read, 1, 0, 0, nullptr);
    if (pLength)
        *pLength = length;
    // An empty file has no window to show, whichever way it was opened.
    if (length == 0)
        window = nullptr;
    if (pdwItem)
        *pdwItem = row;
    if (pdwRead)
        *pdwRead = read;
    return window;
}

bool vdxBinaryFile::is_mapped() const
{
    return m_bMapFileEntirely ? FileMapping.is_mapped() : FileMappingNew.is_mapped();
}

int vdxBinaryFile::ReadByte(unsigned char& Byte, std::uint64_t offset)
{
    if (!HasChangedSize())
        FileMappingNew.ReadByte(Byte, offset);
    return 1;
}
