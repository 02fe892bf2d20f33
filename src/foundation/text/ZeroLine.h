// One line as raw bytes with an explicit length, so it may hold zero bytes (UTF-16 or wide text).
#pragma once

#include <cstddef>

namespace korta_util {

class CReUsableBufferA;
class CReUsableBufferW;

// Owns a buffer of (capacity mark + 1) bytes; the content holds at most mark - 1 bytes, so a full
// line is still followed by two zero bytes (a 16-bit terminator).
class CZeroLine {
public:
    explicit CZeroLine(int nBufferLength = 0, const char* pcsIntLine = nullptr);
    CZeroLine(const CZeroLine& Src);
    CZeroLine& operator=(const CZeroLine& Src);
    ~CZeroLine();

    void ClearZeroLine();
    void InitZeroLine(int nNewLength, bool bClearLine);
    void InitZeroLine(const char* psBuffer, int nNewLength, bool bIgnoreEOL);
    // Copies exactly iCount bytes (zeros included); with bIgnoreEOL stops before the first CR or LF.
    int VD_strncpy_s(const char* pcsSource, int iCount, bool bIgnoreEOL = false);
    // Appends; after a line end in the content a zero byte of the source ends the append unless
    // bJustAppendAll. bAppendOneTenth grows by an extra tenth for callers that append in a loop.
    int VD_strncat_s(const char* pcsSource, int iCount, bool bJustAppendAll = false, bool bAppendOneTenth = false);
    CZeroLine& operator+=(const CZeroLine& Src);
    int Delete(int iIndex, int nCount);
    void Mid(int iFirst, int nCount);
    int Compare(const char* psTest, int nLength) const;
    void RemoveTrailingZeros(int iZerosNumber);

    std::size_t GetLength() const { return m_nLastAddedPos; }
    const char* GetBufferC() const { return m_psFirst; }
    // With bReleaseBuffer the caller owns the returned array (delete[]) and the line becomes empty.
    char* GetBuffer(bool bReleaseBuffer = false);

    // Content read as wide characters, runs of non-zero characters to UTF-8; zeros stay zeros.
    bool ConvertToAnsi(CReUsableBufferA& rBufferA, unsigned uiCodePage);
    // Content read as UTF-8, runs of non-zero bytes to wide characters; zeros stay zeros.
    bool ConvertToUnicode(CReUsableBufferW& rBufferW, unsigned uiCodePage);
    bool ConvertToAnsi(unsigned uiCodePage);
    bool ConvertToUnicode(unsigned uiCodePage);

private:
    void CopyData(const CZeroLine& Src);
    void ReleaseBuffer();
    // Replaces the buffer by a zeroed one for n content bytes.
    void Allocate(std::size_t n);
    // Appends count bytes, growing to at least the needed size (plus a tenth when asked).
    void AppendBytes(const char* src, std::size_t count, bool stopAtZeroAfterLineEnd, bool growByTenth);

    char* m_psLine = nullptr;
    char* m_psFirst = nullptr;
    std::size_t m_nInitialSize = 0;
    std::size_t m_nLastAddedPos = 0;
    wchar_t* m_pwcszConvertedBuffer = nullptr;
};

} // namespace korta_util
