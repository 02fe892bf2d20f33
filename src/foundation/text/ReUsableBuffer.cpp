// Reusable byte and wide buffers: one allocation per growth, never per line.
#include "foundation/text/ReUsableBuffer.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <wx/file.h>

#include "foundation/text/BoundedCopy.h"
#include "foundation/encoding/EncodingTable.h"
#include "foundation/encoding/UnicodeConverter.h"

namespace korta_util {

namespace {

template <typename Unit> bool IsLineEnd(Unit u) { return u == Unit('\r') || u == Unit('\n'); }

// Walks back from the terminator position: CR and LF are zeroed and shorten the text, zeros are
// passed over, anything else stops.
template <typename Unit> unsigned RemoveTrailingTerminators(Unit* buffer, unsigned length)
{
    if (!buffer)
        return length;
    for (long i = static_cast<long>(length); i >= 0; --i) {
        Unit u = buffer[i];
        if (IsLineEnd(u)) {
            buffer[i] = 0;
            if (length > 0)
                --length;
        } else if (u != 0) {
            break;
        }
    }
    return length;
}

} // namespace

CReUsableBufferA::~CReUsableBufferA() { ClearBuffer(); }

void CReUsableBufferA::AllocateBuffer(unsigned uiNewLength, bool bInitToZero)
{
    uiCurrentBufferLength = 0;
    if (uiBufferLength < uiNewLength || !psBuffer) {
        // An extra tenth makes a run of slightly longer lines cost one growth, not one each.
        unsigned capacity = psBuffer ? uiNewLength + uiNewLength / 10 : uiNewLength;
        auto* grown = static_cast<unsigned char*>(std::realloc(psBuffer, static_cast<std::size_t>(capacity) + 1));
        if (!grown)
            return;
        psBuffer = grown;
        uiBufferLength = capacity;
    }
    if (bInitToZero)
        std::memset(psBuffer, 0, static_cast<std::size_t>(uiBufferLength) + 1);
}

unsigned char* CReUsableBufferA::ReleaseBuffer()
{
    unsigned char* p = psBuffer;
    psBuffer = nullptr;
    uiBufferLength = uiCurrentBufferLength = 0;
    return p;
}

void CReUsableBufferA::ClearBuffer() { std::free(ReleaseBuffer()); }

void CReUsableBufferA::ResetBuffer()
{
    if (psBuffer)
        std::memset(psBuffer, 0, uiBufferLength);
}

void CReUsableBufferA::DecreaseBufferLength(unsigned iNewLength)
{
    if (iNewLength < uiBufferLength || iNewLength < uiCurrentBufferLength)
        uiCurrentBufferLength = iNewLength;
}

void CReUsableBufferA::SetChar(unsigned char ucChar, unsigned iPos)
{
    if (psBuffer && iPos < uiBufferLength)
        psBuffer[iPos] = ucChar;
}

void CReUsableBufferA::SetChars(const unsigned char* ucChars, int iCharsLength, unsigned& iPos)
{
    if (!psBuffer || !ucChars)
        return;
    for (int i = 0; i < iCharsLength && iPos < uiBufferLength; ++i)
        psBuffer[iPos++] = ucChars[i];
}

unsigned char CReUsableBufferA::GetChar(unsigned iPos) const
{
    if (!psBuffer)
        return 0;
    return psBuffer[std::min(iPos, uiBufferLength)];
}

bool CReUsableBufferA::CopyDataToBuffer(const unsigned char* psSrc, unsigned uiSrcLength, bool bZeroEnded,
                                        bool bJustCopyAll)
{
    unsigned length = std::min(uiSrcLength, uiBufferLength);
    if (psBuffer && psSrc)
        VD_strncpy_us(psBuffer, static_cast<int>(uiBufferLength) + 1, psSrc, static_cast<int>(length), 1, nullptr,
                      bJustCopyAll);
    if (psBuffer && bZeroEnded)
        psBuffer[length] = 0;
    uiCurrentBufferLength = length;
    return true;
}

bool CReUsableBufferA::AddDataToBuffer(const unsigned char* psSrc, unsigned uiSrcLength, bool bZeroEnded)
{
    unsigned length = std::min(uiSrcLength, uiBufferLength);
    if (!psBuffer || !psSrc || static_cast<unsigned long long>(uiCurrentBufferLength) + length >= uiBufferLength)
        return false;
    VD_strncat_us(psBuffer, static_cast<int>(uiBufferLength) + 1, uiCurrentBufferLength, psSrc,
                  static_cast<int>(length), true, nullptr);
    uiCurrentBufferLength += length;
    if (bZeroEnded)
        psBuffer[uiCurrentBufferLength] = 0;
    return true;
}

bool CReUsableBufferA::ReadFromTempFile(wxFile* hTempFile, unsigned uiSrcLength, bool bReset)
{
    if (!hTempFile || !psBuffer)
        return false;
    unsigned length = std::min(uiSrcLength, uiBufferLength);
    if (!bReset) {
        ssize_t got = hTempFile->Read(psBuffer, length);
        uiCurrentBufferLength = length;
        return got == static_cast<ssize_t>(length);
    }
    if (hTempFile->Seek(0) == wxInvalidOffset)
        return false;
    ssize_t got = hTempFile->Read(psBuffer, length);
    bool rewound = hTempFile->Seek(0) != wxInvalidOffset;
    uiCurrentBufferLength = length;
    if (got == wxInvalidOffset)
        return false;
    return rewound && got == static_cast<ssize_t>(length);
}

unsigned CReUsableBufferA::RemoveLT()
{
    uiCurrentBufferLength = RemoveTrailingTerminators(psBuffer, uiCurrentBufferLength);
    return uiCurrentBufferLength;
}

CReUsableBufferW::~CReUsableBufferW() { ClearBuffer(); }

void CReUsableBufferW::AllocateBuffer(unsigned uiNewLength, bool bInitToZero)
{
    uiCurrentBufferLength = 0;
    if (uiBufferLength < uiNewLength || !pwsBuffer) {
        auto* grown = static_cast<wchar_t*>(
            std::realloc(pwsBuffer, (static_cast<std::size_t>(uiNewLength) + 1) * sizeof(wchar_t)));
        if (!grown)
            return;
        pwsBuffer = grown;
        uiBufferLength = uiNewLength;
    }
    if (bInitToZero)
        std::fill(pwsBuffer, pwsBuffer + uiBufferLength + 1, 0);
}

wchar_t* CReUsableBufferW::ReleaseBuffer()
{
    wchar_t* p = pwsBuffer;
    pwsBuffer = nullptr;
    uiBufferLength = uiCurrentBufferLength = 0;
    return p;
}

void CReUsableBufferW::ClearBuffer() { std::free(ReleaseBuffer()); }

void CReUsableBufferW::ResetBuffer()
{
    if (pwsBuffer)
        std::fill(pwsBuffer, pwsBuffer + uiBufferLength, 0);
}

void CReUsableBufferW::DecreaseBufferLength(unsigned iNewLength)
{
    if (iNewLength < uiBufferLength || iNewLength < uiCurrentBufferLength)
        uiCurrentBufferLength = iNewLength;
}

bool CReUsableBufferW::CopyDataToBuffer(const wchar_t* pwsSrc, unsigned uiSrcLength, bool bZeroEnded)
{
    unsigned length = std::min(uiSrcLength, uiBufferLength);
    if (pwsBuffer && pwsSrc)
        std::copy(pwsSrc, pwsSrc + length, pwsBuffer);
    if (pwsBuffer && bZeroEnded)
        pwsBuffer[length] = 0;
    uiCurrentBufferLength = length;
    return true;
}

bool CReUsableBufferW::AddDataToBuffer(const wchar_t* pwsSrc, unsigned uiSrcLength, bool bZeroEnded)
{
    unsigned length = std::min(uiSrcLength, uiBufferLength);
    if (!pwsBuffer || !pwsSrc || static_cast<unsigned long long>(uiCurrentBufferLength) + length >= uiBufferLength)
        return false;
    VD_wstrncat_us(pwsBuffer, static_cast<int>(uiBufferLength) + 1, uiCurrentBufferLength, pwsSrc,
                   static_cast<int>(length), true, nullptr);
    uiCurrentBufferLength += length;
    if (bZeroEnded)
        pwsBuffer[uiCurrentBufferLength] = 0;
    return true;
}

bool CReUsableBufferW::AddDataToBufferA(const unsigned char* psSrc, unsigned uiSrcLength, bool bZeroEnded)
{
    if (!psSrc || uiSrcLength == 0)
        return false;
    std::vector<wchar_t> wide(static_cast<std::size_t>(uiSrcLength) + 1, 0);
    int count = vdUnicodeConverter::vdMultiByteToWideCharConv(ENC_UTF8, 0, reinterpret_cast<const char*>(psSrc),
                                                              static_cast<int>(uiSrcLength), wide.data(),
                                                              static_cast<int>(uiSrcLength));
    if (count == 0)
        return false;
    // The decoded text up to its first zero, as a 16-bit count.
    auto length = static_cast<unsigned short>(std::wcslen(wide.data()));
    return AddDataToBuffer(wide.data(), std::min<unsigned>(length, uiBufferLength), bZeroEnded);
}

unsigned CReUsableBufferW::RemoveLT()
{
    uiCurrentBufferLength = RemoveTrailingTerminators(pwsBuffer, uiCurrentBufferLength);
    return uiCurrentBufferLength;
}

} // namespace korta_util
