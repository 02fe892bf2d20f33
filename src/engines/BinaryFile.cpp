// One compared file of a binary session: whole-file mapping first, page windows for files too large for it.
#include "engines/BinaryFile.h"

#include <sys/stat.h>

#include <cctype>
#include <cwchar>
#include <memory>
#include <vector>

#include "engines/BinaryResultWrapper.h"
#include "foundation/compare/BinFindParams.h"
#include "foundation/text/FindStringBytes.h"
#include "foundation/services/CPData.h"
#include "foundation/files/TextFormatDetector.h"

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

int vdxBinaryFile::FindSubString(std::uint64_t uiSearchFrom, stBinFindParams* pBinFindData)
{
    if (!pBinFindData)
        return 0;
    // The search reads through a mapping of its own, so the shown rows keep their window.
    vdxMapFileNew search;
    if (!search.Init(m_pwszFilePath, true))
        return 0;
    const bool text = pBinFindData->btFindASCII == 1;
    bool utf16 = false;
    if (text) {
        korta_util::CVD_CPData cp;
        CTextFormatDetector detector;
        const int type = detector.DetectBin(this, cp);
        utf16 = type == korta_util::kCTUtf16LE || type == korta_util::kCTUtf16BE;
    }
    unsigned char* raw = nullptr;
    int count = 0;
    if (!korta_util::ConvertFindStringToBytes(pBinFindData->sSearchData, raw, count, text ? 1 : 0, utf16 ? 1 : 0) ||
        count <= 0) {
        delete[] raw;
        return 0;
    }
    const std::vector<unsigned char> bytes(raw, raw + count);
    delete[] raw;
    const bool foldCase = text && pBinFindData->btMatchCase == 0;
    auto same = [foldCase](unsigned char b, unsigned char s) {
        return b == s || (foldCase && std::tolower(b) == std::tolower(s));
    };
    auto at = [&search](std::uint64_t offset) {
        unsigned char b = 0;
        search.ReadByte(b, offset);
        return b;
    };
    const std::uint64_t size = search.GetSize();
    const auto n = static_cast<std::uint64_t>(count);
    auto found = [pBinFindData](std::uint64_t first, std::uint64_t last) {
        pBinFindData->nStartPos = first;
        pBinFindData->nEndPos = last;
        pBinFindData->nStartLine = static_cast<std::int64_t>(first / 16);
        return 1;
    };
    if (size == 0)
        return 0;
    if (pBinFindData->btUpDown == 1) {
        // The only wrap-around: a search from beyond the end starts again at the first byte.
        for (std::uint64_t pos = uiSearchFrom >= size ? 0 : uiSearchFrom; pos + n <= size; ++pos) {
            std::uint64_t k = 0;
            while (k < n && same(at(pos + k), bytes[k]))
                ++k;
            if (k == n)
                return found(pos, pos + n - 1);
        }
        return 0;
    }
    if (pBinFindData->btUpDown == 0) {
        // Backward from the byte before the anchor; from offset 0 the search starts at the last byte.
        std::uint64_t e = uiSearchFrom == 0 ? size - 1 : std::min(uiSearchFrom, size - 1);
        for (;; --e) {
            if (e + 1 >= n) {
                std::uint64_t k = 0;
                while (k < n && same(at(e - k), bytes[n - 1 - k]))
                    ++k;
                if (k == n)
                    return found(e - n + 1, e);
            }
            if (e == 0)
                return 0;
        }
    }
    return 0;
}
