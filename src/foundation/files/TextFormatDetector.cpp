// CTextFormatDetector: decides how a compared file's bytes are read as text: conversion type and line terminators.
#include "foundation/files/TextFormatDetector.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <new>

#include "foundation/services/CPData.h"
#include "foundation/encoding/CodePageSettings.h"
#include "foundation/encoding/EncodingSniffing.h"
#include "foundation/encoding/EncodingTable.h"
#include "foundation/files/FdWrite.h"
#include "foundation/files/FileMapCommon.h"
#include "foundation/files/TextFile.h"
#include "foundation/paths/NativePath.h"
#include "foundation/encoding/Utf8Codec.h"
#include "foundation/encoding/Utf8Symbols.h"

namespace {

using korta_util::kCTAnsi;
using korta_util::kCTUtf16BE;
using korta_util::kCTUtf16LE;
using korta_util::kCR;
using korta_util::kCTUtf8;
using korta_util::kLTMac;
using korta_util::kLTUnix;
using korta_util::kLF;
using korta_util::kLTWindows;

constexpr int kCTNone = 0;

// Zero bytes added after the disk sample of the UTF-16 test.
constexpr std::size_t kUtf16TestTail = 4;

// Bytes of a UTF-8 sequence by its lead byte, the old five- and six-byte forms included; 0 for a byte
// that cannot lead one.
int LeadLength(unsigned char b)
{
    return b >= 0xC0 && b < 0xFE ? korta_util::GetUTF8CharCount(b) : 0;
}

// Reads up to `count` bytes from the start of a file into `out`; false when it cannot be opened.
bool ReadHead(const std::wstring& fileName, std::uint64_t count, std::vector<unsigned char>& out)
{
    struct stat fileStat {};
    const int fd = vd::mapfile::OpenForReading(fileName.c_str(), fileStat);
    if (fd < 0)
        return false;
    std::size_t got = 0;
    while (got < count) {
        const ssize_t n = ::read(fd, out.data() + got, count - got);
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return true;
}

// The byte order of UTF-16 without a mark: that of its line ends when it has any, else the side the zero bytes
// are on (the high bytes of Latin text), little-endian when they tie.
int Utf16OrderWithoutMark(const unsigned char* data, std::size_t size, int le, int be)
{
    if (be || le)
        return be ? kCTUtf16BE : kCTUtf16LE;
    std::size_t evenZeros = 0, oddZeros = 0;
    for (std::size_t i = 0; i < size; ++i)
        if (data[i] == 0)
            ++(i % 2 == 0 ? evenZeros : oddZeros);
    return evenZeros > oddZeros ? kCTUtf16BE : kCTUtf16LE;
}

} // namespace

void CTextFormatDetector::SetSample(const unsigned char* lpFile, std::uint64_t dwLen, std::uint64_t dwAvail)
{
    m_lpFile = lpFile;
    m_dwLen = dwLen;
    m_dwAvail = dwAvail;
    m_sampleFile.clear();
    m_sampleFd = -1;
}

bool CTextFormatDetector::HeadOfFile(const std::wstring& fileName, std::uint64_t count,
                                     std::vector<unsigned char>& out) const
{
    if (!m_sampleFile.empty() && m_sampleFile == fileName) {
        // A window holds the first page only, zeros after it: the descriptor has the rest.
        if (m_sampleFd >= 0)
            return korta_util::PReadFullFromFd(m_sampleFd, out.data(), static_cast<std::size_t>(count), 0) >= 0;
        if (m_lpFile && count <= m_dwAvail) {
            std::copy_n(m_lpFile, static_cast<std::size_t>(count), out.begin());
            return true;
        }
    }
    return ReadHead(fileName, count, out);
}

std::uint64_t CTextFormatDetector::Span(std::uint64_t n) const { return std::min({n, m_dwLen, m_dwAvail}); }

bool CTextFormatDetector::IsBytePresent(unsigned char Byte, std::uint64_t NumBytesToCheck) const
{
    const std::uint64_t n = Span(NumBytesToCheck);
    return m_lpFile && n > 0 && std::memchr(m_lpFile, Byte, n) != nullptr;
}

bool CTextFormatDetector::StartsFromFFFE() const
{
    return m_lpFile && Span(2) >= 2 && m_lpFile[0] == 0xFF && m_lpFile[1] == 0xFE;
}

bool CTextFormatDetector::StartsFromFEFF() const
{
    return m_lpFile && Span(2) >= 2 && m_lpFile[0] == 0xFE && m_lpFile[1] == 0xFF;
}

bool CTextFormatDetector::BytesLessThan0x80(std::uint64_t NumBytesToCheck) const
{
    const std::uint64_t n = m_lpFile ? Span(NumBytesToCheck) : 0;
    return std::all_of(m_lpFile, m_lpFile + n, [](unsigned char b) { return b < 0x80; });
}

int CTextFormatDetector::WinTypeEndLine(std::uint64_t NumBytesToCheck, int& bUnicodeEndLine_LE,
                                        int& bUnicodeEndLine_BE) const
{
    bUnicodeEndLine_LE = 0;
    bUnicodeEndLine_BE = 0;
    std::uint64_t n = m_lpFile ? Span(NumBytesToCheck) : 0;
    if (n == 0)
        return kLTWindows;
    const unsigned char* b = m_lpFile;
    if (b[n - 1] == kCR) {
        if (n == m_dwLen)
            return kLTMac; // the whole file seen, and it ends in a lone CR
        if (--n == 0)
            return kLTWindows;
    }
    std::uint64_t windows = 0, mac = 0, unix = 0;
    const auto flagParity = [&](std::uint64_t i) { (i % 2 == 0 ? bUnicodeEndLine_LE : bUnicodeEndLine_BE) = 1; };
    const auto clearFlags = [&]() { bUnicodeEndLine_LE = bUnicodeEndLine_BE = 0; };
    for (std::uint64_t i = 0; i < n; ++i) {
        if (b[i] == kCR && i + 1 < n) {
            if (b[i + 1] == kLF || i + 2 >= n)
                continue;
            ++mac;
            // CR followed by the zero high byte and a UTF-16 LF: one Windows terminator of UTF-16 text.
            if (i > 0 && b[i - 1] == 0 && b[i + 1] == 0 && b[i + 2] == kLF && i + 3 < n && b[i + 3] == 0) {
                ++windows;
                flagParity(i);
            }
        } else if (b[i] == kLF && i > 0 && i + 1 < n) {
            const unsigned char p = b[i - 1];
            const unsigned char q = b[i + 1];
            if (p != 0) {
                clearFlags();
                ++(p == kCR ? windows : unix);
            } else if (q != 0 || i + 2 >= n) {
                if (i == 1) {
                    clearFlags();
                    ++unix;
                } else {
                    flagParity(i);
                    ++(b[i - 2] == kCR ? windows : unix);
                }
            } else {
                flagParity(i);
                if (i == 1)
                    ++mac;
                else
                    ++(b[i - 2] == kCR ? windows : unix);
            }
        }
    }
    if (mac > windows && mac > unix)
        return kLTMac;
    if (unix > windows && unix > mac)
        return kLTUnix;
    return kLTWindows;
}

int CTextFormatDetector::DetectUTF16(const std::vector<unsigned char>& data, bool&)
{
    const std::size_t s = data.size();
    if (s <= 1 || s % 2 == 1)
        return 0;
    const std::size_t body = s >= kUtf16TestTail ? s - kUtf16TestTail : 0;
    for (std::size_t i = 0; i + 1 < body; i += 2)
        if (data[i] == 0 && data[i + 1] == 0)
            return 0; // a zero code unit does not occur in text
    bool plainLE = true;
    for (std::size_t i = 0; i < body && plainLE; ++i)
        plainLE = (i % 2 == 0) ? data[i] != 0 : data[i] == 0;
    if (plainLE)
        return 1;
    std::size_t evenZeros = 0, oddZeros = 0;
    for (std::size_t i = 0; i < s; ++i)
        if (data[i] == 0)
            ++(i % 2 == 0 ? evenZeros : oddZeros);
    const std::size_t z = std::max(evenZeros, oddZeros);
    // Above 95 % of the bytes zero on one side, or above 75 % of the units with a zero byte there.
    return (z * 100 > 95 * s || 2 * z * 100 > 75 * s) ? 1 : 0;
}

int CTextFormatDetector::DetectUTF16WithoutMark(const unsigned char* head, std::size_t size)
{
    const std::size_t n = std::min<std::size_t>(size, kSampleBytes) & ~std::size_t{1};
    if (!head || n < 2)
        return kCTNone;
    std::vector<unsigned char> data(head, head + n);
    data.resize(n + kUtf16TestTail, 0);
    bool unused = false;
    if (!DetectUTF16(data, unused))
        return kCTNone;
    CTextFormatDetector lines;
    lines.SetSample(head, n, n);
    int le = 0, be = 0;
    lines.WinTypeEndLine(n, le, be);
    const int order = Utf16OrderWithoutMark(head, n, le, be);
    // The zero bytes alone do not make text: a few bytes of a binary file pass that test. Read in that order,
    // the units must be characters of text: no control but the white-space ones, no reversed byte-order mark,
    // surrogates in pairs (a high one may end the head, cut there).
    const auto unit = [&](std::size_t i) {
        return static_cast<unsigned>(order == kCTUtf16BE ? head[i] << 8 | head[i + 1] : head[i] | head[i + 1] << 8);
    };
    for (std::size_t i = 0; i < n; i += 2) {
        const unsigned u = unit(i);
        if ((u < 0x20 && (u < '\t' || u > '\r')) || u == 0x7F || u == 0xFFFE || u == 0xFFFF ||
            (u >= 0xDC00 && u <= 0xDFFF))
            return kCTNone;
        if (u >= 0xD800 && u <= 0xDBFF) {
            if (i + 2 >= n)
                break;
            const unsigned low = unit(i + 2);
            if (low < 0xDC00 || low > 0xDFFF)
                return kCTNone;
            i += 2;
        }
    }
    return order;
}

int CTextFormatDetector::CharsetUTF8(std::uint64_t NumBytesToCheck, bool& bUTF8BOM) const
{
    const std::uint64_t n = m_lpFile ? std::min(Span(NumBytesToCheck), kSampleBytes) : 0;
    const unsigned char* b = m_lpFile;
    if (n > 2 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF)
        bUTF8BOM = true;
    // A declaration in the text, read up to its first zero byte.
    const std::string text(reinterpret_cast<const char*>(b), std::find(b, b + n, 0) - b);
    for (const char* declaration : {"charset=utf-8", "charset=UTF-8", "encoding=\"utf-8", "encoding=\"UTF-8"})
        if (text.find(declaration) != std::string::npos)
            return 1;
    for (std::uint64_t i = 0; i < n; ++i) {
        // Only the lead of a two- or three-byte sequence (0xC0 to 0xEF) can begin a sign: no other byte needs
        // the bytes after it read.
        if (b[i] < 0xC0)
            continue;
        const std::uint64_t left = n - i;
        const int b1 = left >= 2 ? b[i + 1] : -1;
        const int b2 = left >= 3 ? b[i + 2] : -1;
        const int b3 = left >= 4 ? b[i + 3] : -1;
        if ((left >= 2 && korta_util::IsUTF8Symbol(b[i], b1, -1, -1)) ||
            (left >= 3 && korta_util::IsUTF8Symbol(b[i], b1, b2, -1)) ||
            (left >= 4 && korta_util::IsUTF8Symbol(b[i], b1, b2, b3)))
            return 1;
    }
    return 0;
}

int CTextFormatDetector::UTF8Correctness(std::uint64_t UTF8SymbolsToCheck) const
{
    if (UTF8SymbolsToCheck == 0)
        return 1;
    if (!m_lpFile)
        return 0;
    const std::uint64_t readable = std::min(m_dwLen, m_dwAvail);
    std::uint64_t pos = 0;
    for (std::uint64_t chars = 0; chars < UTF8SymbolsToCheck && pos < m_dwLen; ++chars) {
        if (pos >= readable)
            return 0;
        const unsigned char lead = m_lpFile[pos];
        if (lead < 0x80) {
            ++pos;
            continue;
        }
        const int length = LeadLength(lead);
        // A sequence cut off by the end of the data counts as incorrect, as the zeros after a mapping would.
        if (length == 0 || pos + static_cast<std::uint64_t>(length) > readable)
            return 0;
        for (int k = 1; k < length; ++k)
            if ((m_lpFile[pos + k] & 0xC0) != 0x80)
                return 0;
        std::wstring character;
        std::string again;
        const std::string bytes(reinterpret_cast<const char*>(m_lpFile + pos), static_cast<std::size_t>(length));
        if (!vd::DecodeUtf8Strict(bytes, character) || character.size() != 1 ||
            !vd::EncodeUtf8Strict(character, again) || again.empty())
            return 0;
        pos += again.size();
    }
    return 1;
}

int CTextFormatDetector::EncodingVerdict(std::uint64_t dwBytesToCheck) const
{
    int conversion = 0;
    unsigned encoding = ENC_ISO_8859_1;
    const std::uint64_t n = std::min(Span(dwBytesToCheck), kDiskSampleBytes);
    korta_util::GetEncodingAndCP(m_lpFile, static_cast<long>(n), conversion, encoding, 0);
    // East Asian, Thai and EBCDIC code pages: their bytes can look like UTF-8 signs by chance. GB18030
    // and Shift_JIS are what the charset detector names for GBK and Japanese text, so they belong here.
    if ((encoding >= ENC_GB18030 && encoding <= ENC_CP874) || (encoding >= ENC_CP37_SW && encoding <= ENC_CP285))
        return kCTAnsi;
    if (encoding == ENC_CP37)
        return UTF8Correctness(dwBytesToCheck) ? kCTUtf8 : kCTAnsi;
    return kCTUtf8;
}

int CTextFormatDetector::DetectFile(std::uint64_t dwBytesToCheck, const std::wstring& fileName, int& iLTType)
{
    if (!m_lpFile || m_dwLen == 0)
        return kCTNone;
    int le = 0, be = 0;
    iLTType = WinTypeEndLine(dwBytesToCheck, le, be);
    const bool evenLength = m_dwLen % 2 == 0;
    const bool lineEndVerdict = evenLength && (le || be);
    const int verdict = be ? kCTUtf16BE : kCTUtf16LE;

    if (evenLength) {
        if (m_dwLen > 1 && StartsFromFEFF())
            return kCTUtf16BE;
        if (StartsFromFFFE())
            return kCTUtf16LE;
        if (!fileName.empty()) {
            const std::uint64_t head = std::min(dwBytesToCheck, kDiskSampleBytes);
            std::vector<unsigned char> data(static_cast<std::size_t>(head) + kUtf16TestTail, 0);
            bool unused = false;
            if (HeadOfFile(fileName, head, data) && DetectUTF16(data, unused))
                return Utf16OrderWithoutMark(data.data(), std::min<std::size_t>(head, m_dwLen), le, be);
        }
    }
    bool bom = false;
    const bool utf8Signs = CharsetUTF8(dwBytesToCheck, bom) != 0;
    if (BytesLessThan0x80(dwBytesToCheck) && !utf8Signs)
        return (iLTType == kLTMac && lineEndVerdict) ? verdict : kCTAnsi;
    if (IsBytePresent(0xFF, dwBytesToCheck) || IsBytePresent(0xFE, dwBytesToCheck)) {
        if (lineEndVerdict)
            return verdict;
        if (!utf8Signs)
            return kCTAnsi;
        if (bom || iLTType == kLTMac)
            return kCTUtf8;
        return EncodingVerdict(dwBytesToCheck);
    }
    if (!utf8Signs && !UTF8Correctness(dwBytesToCheck))
        return kCTAnsi;
    if (iLTType == kLTMac)
        return lineEndVerdict ? verdict : kCTUtf8;
    return bom ? kCTUtf8 : EncodingVerdict(dwBytesToCheck);
}

int CTextFormatDetector::Detect(CTextFile* pFile, bool, korta_util::CVD_CPData& cpData, bool bCheckCP)
{
    int result = kCTAnsi;
    int lineType = 0;
    std::uint64_t sampleLength = 0;
    if (pFile) {
        std::uint64_t length = 0;
        const unsigned char* sample = pFile->GetBuffer(&length, nullptr, nullptr, 0, 0, nullptr);
        // A windowed file hands out its window buffer: only that much can be read, whatever the file size.
        const std::uint64_t readable =
            pFile->IsEntirelyMapped() ? length
                                      : pFile->FileMappingNew.BufferCapacity() + vdxMapFileNew::kBufferTail;
        SetSample(sample, length, readable);
        // A whole mapping of the path detected holds its bytes: the UTF-16 test need not read them again. A
        // windowed one holds the file open: the test reads its head there, from the very file the window shows.
        const std::wstring read = pFile->GetFilePath();
        if (sample && pFile->IsEntirelyMapped() && pFile->FileMapping.GetFileName() &&
            read == pFile->FileMapping.GetFileName()) {
            m_sampleFile = read;
        } else if (sample && !pFile->IsEntirelyMapped() && pFile->FileMappingNew.fileFD >= 0 &&
                   read == pFile->FileMappingNew.GetFileName()) {
            m_sampleFile = read;
            m_sampleFd = pFile->FileMappingNew.fileFD;
        }
        const std::uint64_t n = std::min(length, kSampleBytes);
        result = DetectFile(n, pFile->GetFilePath(), lineType);
        if (result == kCTNone && lineType != kLTMac)
            result = kCTAnsi;
        sampleLength = sample ? Span(n) : 0;
    }
    cpData.SetConversionType(result, bCheckCP, m_lpFile, static_cast<std::size_t>(sampleLength));
    cpData.iLTType_ = lineType;
    return result;
}

namespace {

// The bytes a detection of the file read, as far as the disk tells them apart: the mapped path and the one the
// UTF-16 test reads, each with its file's identity, size and change time, how the file is mapped, and the two
// settings that decide an ANSI result's code page. Empty when a path cannot be read, or when the mapped path's
// size is not the mapped size: then the disk holds other bytes than the mapping (a save or a log went on).
std::string DetectedBytesKey(const CTextFile& file)
{
    const korta_util::CodePageSettings settings = korta_util::GetCodePageSettings();
    std::string key = std::string(file.IsEntirelyMapped() ? "whole" : "windowed") + '|' +
                      std::to_string(settings.m_DefaultCodePage) + '|' + std::to_string(settings.m_DefaultEncoding);
    const std::wstring read = file.GetFilePath();
    const std::wstring mapped = file.GetFilePathNew(-1);
    for (const std::wstring& path : {mapped, read}) {
        struct stat st {};
        const std::string native = korta_util::PathToNative(path);
        if (native.empty() || ::stat(native.c_str(), &st) != 0)
            return {};
        if (path == mapped && static_cast<std::uint64_t>(st.st_size) != file.GetFileSize())
            return {};
        key += '\n' + native + '|' + std::to_string(st.st_dev) + '|' + std::to_string(st.st_ino) + '|' +
               std::to_string(st.st_size) + '|' + std::to_string(st.st_mtim.tv_sec) + '.' +
               std::to_string(st.st_mtim.tv_nsec) + '|' + std::to_string(st.st_ctim.tv_sec) + '.' +
               std::to_string(st.st_ctim.tv_nsec);
        if (mapped == read)
            break;
    }
    return key;
}

} // namespace

void CTextFormatDetector::DetectAndKeep(CTextFile* pFile, korta_util::CVD_CPData& cpData)
{
    // Taken on both sides of the detection: a file changed while it ran is not known by what it read.
    const std::string before = pFile ? DetectedBytesKey(*pFile) : std::string();
    Detect(pFile, true, cpData, true);
    if (!pFile)
        return;
    pFile->m_keptDetection = {};
    if (!before.empty() && before == DetectedBytesKey(*pFile))
        pFile->m_keptDetection = {before, cpData.GetAsString()};
}

void CTextFormatDetector::DetectUnlessKept(CTextFile* pFile, korta_util::CVD_CPData& cpData)
{
    if (pFile && !pFile->m_keptDetection.result.empty()) {
        CTextFile::stKeptDetection kept;
        std::swap(kept, pFile->m_keptDetection);
        if (kept.result == cpData.GetAsString() && kept.bytes == DetectedBytesKey(*pFile))
            return;
    }
    Detect(pFile, false, cpData, true);
}

int CTextFormatDetector::DetectBinSample(const unsigned char* sample, std::uint64_t length, std::uint64_t read,
                                         const std::wstring& path)
{
    SetSample(sample, length, read);
    int lineType = kLTWindows;
    return DetectFile(std::min(length, kSampleBytes), path, lineType);
}

int CTextFormatDetector::Detect(const wchar_t* pwcszFileName)
{
    if (!pwcszFileName || !*pwcszFileName)
        return kCTNone;
    struct stat fileStat {};
    const int fd = vd::mapfile::OpenForReading(pwcszFileName, fileStat);
    if (fd < 0)
        return kCTNone;
    std::vector<unsigned char> whole;
    try {
        whole.assign(static_cast<std::size_t>(fileStat.st_size) + 1, 0);
    } catch (const std::bad_alloc&) {
        ::close(fd);
        return kCTNone;
    }
    std::size_t got = 0;
    while (got < static_cast<std::size_t>(fileStat.st_size)) {
        const ssize_t n = ::read(fd, whole.data() + got, static_cast<std::size_t>(fileStat.st_size) - got);
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (got == 0 && fileStat.st_size > 0)
        return kCTNone;
    SetSample(whole.data(), got, got);
    m_sampleFile = pwcszFileName;
    int lineType = 0;
    const int result = DetectFile(got, pwcszFileName, lineType);
    SetSample(nullptr, 0, 0);
    return result;
}

void UTF16ReverseByteOrder(unsigned char* buffer, std::uint64_t length)
{
    if (!buffer)
        return;
    for (std::uint64_t i = 0; i + 1 < length; i += 2)
        std::swap(buffer[i], buffer[i + 1]);
}
