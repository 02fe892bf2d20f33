// The counted byte line: copies, appends, deletes and substrings that keep zero bytes.
#include "foundation/text/ZeroLine.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/text/ReUsableBuffer.h"
#include "foundation/encoding/WideNarrowConversion.h"

namespace korta_util {

namespace {
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }
}

CZeroLine::CZeroLine(int nBufferLength, const char* pcsIntLine)
{
    if (nBufferLength <= 0)
        return;
    Allocate(static_cast<std::size_t>(nBufferLength));
    if (pcsIntLine) {
        std::memcpy(m_psFirst, pcsIntLine, static_cast<std::size_t>(nBufferLength));
        m_nLastAddedPos = static_cast<std::size_t>(nBufferLength);
    }
}

CZeroLine::CZeroLine(const CZeroLine& Src) { CopyData(Src); }

CZeroLine& CZeroLine::operator=(const CZeroLine& Src)
{
    if (this != &Src)
        CopyData(Src);
    return *this;
}

CZeroLine::~CZeroLine()
{
    ClearZeroLine();
    delete[] m_pwcszConvertedBuffer;
}

void CZeroLine::ClearZeroLine()
{
    delete[] m_psFirst;
    ReleaseBuffer();
}

void CZeroLine::ReleaseBuffer()
{
    m_psFirst = m_psLine = nullptr;
    m_nInitialSize = m_nLastAddedPos = 0;
}

void CZeroLine::Allocate(std::size_t n)
{
    delete[] m_psFirst;
    m_psFirst = new char[n + 2]();
    m_psLine = m_psFirst;
    m_nInitialSize = n + 1;
    m_nLastAddedPos = 0;
}

void CZeroLine::CopyData(const CZeroLine& Src)
{
    ClearZeroLine();
    if (!Src.m_psFirst)
        return;
    Allocate(Src.m_nLastAddedPos);
    std::memcpy(m_psFirst, Src.m_psFirst, Src.m_nLastAddedPos);
    m_nLastAddedPos = Src.m_nLastAddedPos;
}

void CZeroLine::InitZeroLine(int nNewLength, bool bClearLine)
{
    if (bClearLine) {
        ClearZeroLine();
        if (nNewLength > 0)
            Allocate(static_cast<std::size_t>(nNewLength));
        return;
    }
    if (nNewLength <= 0)
        return;
    auto n = static_cast<std::size_t>(nNewLength);
    // The content may fill mark - 1 bytes: a smaller buffer is replaced, a large enough one reused.
    if (!m_psFirst || m_nInitialSize < n + 1) {
        Allocate(n);
        return;
    }
    std::memset(m_psFirst, 0, m_nInitialSize + 1);
    m_nLastAddedPos = 0;
}

void CZeroLine::InitZeroLine(const char* psBuffer, int nNewLength, bool bIgnoreEOL)
{
    ClearZeroLine();
    if (nNewLength > 0 && psBuffer)
        VD_strncpy_s(psBuffer, nNewLength, bIgnoreEOL);
}

int CZeroLine::VD_strncpy_s(const char* pcsSource, int iCount, bool bIgnoreEOL)
{
    if (!pcsSource || iCount < 0)
        return -1;
    if (iCount == 0)
        return 0;
    InitZeroLine(iCount, false);
    if (!m_psFirst)
        return -1;
    auto count = static_cast<std::size_t>(iCount);
    if (bIgnoreEOL)
        count = static_cast<std::size_t>(std::find_if(pcsSource, pcsSource + iCount, IsLineEnd) - pcsSource);
    std::memcpy(m_psFirst, pcsSource, count);
    m_nLastAddedPos = count;
    return 0;
}

void CZeroLine::AppendBytes(const char* src, std::size_t count, bool stopAtZeroAfterLineEnd, bool growByTenth)
{
    if (m_nLastAddedPos + count >= m_nInitialSize) {
        std::size_t size = std::max(m_nInitialSize, m_nLastAddedPos + count);
        if (growByTenth)
            size += size / 10;
        char* grown = new char[size + 2]();
        std::memcpy(grown, m_psFirst, m_nLastAddedPos);
        delete[] m_psFirst;
        m_psFirst = m_psLine = grown;
        m_nInitialSize = size + 1;
    }
    bool hasLineEnd = std::any_of(m_psFirst, m_psFirst + m_nLastAddedPos, IsLineEnd);
    for (std::size_t i = 0; i < count; ++i) {
        if (stopAtZeroAfterLineEnd && hasLineEnd && src[i] == 0)
            break;
        m_psFirst[m_nLastAddedPos++] = src[i];
    }
    std::memset(m_psFirst + m_nLastAddedPos, 0, m_nInitialSize + 1 - m_nLastAddedPos);
}

int CZeroLine::VD_strncat_s(const char* pcsSource, int iCount, bool bJustAppendAll, bool bAppendOneTenth)
{
    if (!pcsSource || iCount < 0 || (m_psFirst && m_nInitialSize == 0))
        return -1;
    if (!m_psFirst)
        return VD_strncpy_s(pcsSource, iCount, false);
    AppendBytes(pcsSource, static_cast<std::size_t>(iCount), !bJustAppendAll, bAppendOneTenth);
    return 0;
}

CZeroLine& CZeroLine::operator+=(const CZeroLine& Src)
{
    if (!Src.m_psFirst || this == &Src)
        return *this;
    if (!m_psFirst) {
        VD_strncpy_s(Src.m_psFirst, static_cast<int>(Src.m_nLastAddedPos), false);
        return *this;
    }
    if (m_nInitialSize == 0)
        return *this;
    AppendBytes(Src.m_psFirst, Src.m_nLastAddedPos, true, false);
    return *this;
}

int CZeroLine::Delete(int iIndex, int nCount)
{
    if (!m_psFirst || m_nInitialSize == 0 || iIndex < 0 || nCount <= 0 ||
        static_cast<std::size_t>(iIndex) + static_cast<std::size_t>(nCount) >= m_nInitialSize)
        return 0;
    auto index = static_cast<std::size_t>(iIndex), count = static_cast<std::size_t>(nCount);
    std::size_t newMark = m_nInitialSize - count + 1;
    char* kept = new char[newMark + 1]();
    std::memcpy(kept, m_psFirst, index);
    std::memcpy(kept + index, m_psFirst + index + count, m_nInitialSize - index - count);
    delete[] m_psFirst;
    m_psFirst = m_psLine = kept;
    m_nLastAddedPos = m_nLastAddedPos > count ? m_nLastAddedPos - count : 0;
    m_nInitialSize = newMark;
    return nCount;
}

void CZeroLine::Mid(int iFirst, int nCount)
{
    if (!m_psFirst || m_nInitialSize == 0 || iFirst < 0 || nCount <= 0 ||
        static_cast<std::size_t>(iFirst) + static_cast<std::size_t>(nCount) >= m_nInitialSize)
        return;
    auto count = static_cast<std::size_t>(nCount);
    char* part = new char[count + 2]();
    std::memcpy(part, m_psFirst + iFirst, count);
    delete[] m_psFirst;
    m_psFirst = m_psLine = part;
    m_nLastAddedPos = count;
    m_nInitialSize = count + 1;
}

int CZeroLine::Compare(const char* psTest, int nLength) const
{
    if (!psTest || !m_psFirst || nLength <= 0 || static_cast<std::size_t>(nLength) + 1 != m_nInitialSize)
        return 0;
    return std::memcmp(m_psFirst, psTest, static_cast<std::size_t>(nLength)) == 0 ? 1 : 0;
}

void CZeroLine::RemoveTrailingZeros(int iZerosNumber)
{
    if (iZerosNumber < 0 || !m_psFirst)
        return;
    auto k = static_cast<std::size_t>(iZerosNumber);
    if (m_nLastAddedPos < k)
        return;
    if (std::all_of(m_psFirst + m_nLastAddedPos - k, m_psFirst + m_nLastAddedPos, [](char c) { return c == 0; }))
        m_nLastAddedPos -= k;
}

char* CZeroLine::GetBuffer(bool bReleaseBuffer)
{
    char* p = m_psFirst;
    if (bReleaseBuffer)
        ReleaseBuffer();
    return p;
}

bool CZeroLine::ConvertToAnsi(CReUsableBufferA& rBufferA, unsigned /*uiCodePage*/)
{
    std::size_t chars = m_nLastAddedPos / sizeof(wchar_t);
    if (!m_psFirst || chars == 0)
        return false;
    std::vector<wchar_t> wide(chars + 1, 0);
    std::memcpy(wide.data(), m_psFirst, chars * sizeof(wchar_t));
    // One zero byte for each zero character; each run of other characters becomes its UTF-8 bytes.
    std::string out;
    for (std::size_t i = 0; i < chars;) {
        if (wide[i] == 0) {
            out.push_back('\0');
            ++i;
            continue;
        }
        std::size_t runEnd = i;
        while (runEnd < chars && wide[runEnd] != 0)
            ++runEnd;
        std::wstring run(wide.data() + i, runEnd - i);
        out += uni_to_cstr_New_STL_W(run.c_str(), true);
        i = runEnd;
    }
    rBufferA.AllocateBuffer(static_cast<unsigned>(out.size()), true);
    if (!rBufferA.GetBuffer())
        return false;
    rBufferA.CopyDataToBuffer(reinterpret_cast<const unsigned char*>(out.data()), static_cast<unsigned>(out.size()),
                              true, true);
    return true;
}

bool CZeroLine::ConvertToUnicode(CReUsableBufferW& rBufferW, unsigned /*uiCodePage*/)
{
    if (!m_psFirst || m_nLastAddedPos == 0)
        return false;
    // One zero character for each zero byte; each run of other bytes is read as UTF-8.
    std::wstring out;
    for (std::size_t i = 0; i < m_nLastAddedPos;) {
        if (m_psFirst[i] == 0) {
            out.push_back(L'\0');
            ++i;
            continue;
        }
        std::size_t runEnd = i;
        while (runEnd < m_nLastAddedPos && m_psFirst[runEnd] != 0)
            ++runEnd;
        std::string run(m_psFirst + i, runEnd - i);
        out += cstr_to_uni_s_to_S(run, static_cast<int>(run.size()), true).ToStdWstring();
        i = runEnd;
    }
    rBufferW.AllocateBuffer(static_cast<unsigned>(out.size()), true);
    if (!rBufferW.GetBuffer())
        return false;
    rBufferW.CopyDataToBuffer(out.data(), static_cast<unsigned>(out.size()), true);
    return true;
}

bool CZeroLine::ConvertToAnsi(unsigned uiCodePage)
{
    CReUsableBufferA buffer;
    if (!ConvertToAnsi(buffer, uiCodePage))
        return false;
    InitZeroLine(reinterpret_cast<const char*>(buffer.GetBufferC()), static_cast<int>(buffer.GetBufferLength()),
                 false);
    return true;
}

bool CZeroLine::ConvertToUnicode(unsigned uiCodePage)
{
    CReUsableBufferW buffer;
    if (!ConvertToUnicode(buffer, uiCodePage))
        return false;
    InitZeroLine(reinterpret_cast<const char*>(buffer.GetBufferC()),
                 static_cast<int>(buffer.GetBufferLength() * sizeof(wchar_t)), false);
    return true;
}

} // namespace korta_util
