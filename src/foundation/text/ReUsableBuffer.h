// Byte and wide buffers that keep their memory between uses and only grow.
#pragma once

class wxFile;

namespace korta_util {

// Bytes; the memory holds one byte more than the capacity, so a terminator fits after a full buffer.
class CReUsableBufferA {
public:
    CReUsableBufferA() = default;
    ~CReUsableBufferA();
    CReUsableBufferA(const CReUsableBufferA&) = delete;
    CReUsableBufferA& operator=(const CReUsableBufferA&) = delete;

    // Capacity at least uiNewLength (growing by an extra tenth), used length 0.
    void AllocateBuffer(unsigned uiNewLength, bool bInitToZero = false);
    // Hands the memory (C allocator) to the caller; the buffer becomes empty.
    unsigned char* ReleaseBuffer();
    void ClearBuffer();
    void ResetBuffer();
    unsigned char* GetBuffer() { return psBuffer; }
    const unsigned char* GetBufferC() const { return psBuffer; }
    unsigned GetBufferLength() const { return uiCurrentBufferLength; }
    unsigned GetAllocatedBufferLength() const { return uiBufferLength; }
    void DecreaseBufferLength(unsigned iNewLength);
    void SetChar(unsigned char ucChar, unsigned iPos);
    void SetChars(const unsigned char* ucChars, int iCharsLength, unsigned& iPos);
    unsigned char GetChar(unsigned iPos) const;
    bool CopyDataToBuffer(const unsigned char* psSrc, unsigned uiSrcLength, bool bZeroEnded = false,
                          bool bJustCopyAll = false);
    bool AddDataToBuffer(const unsigned char* psSrc, unsigned uiSrcLength, bool bZeroEnded = false);
    bool ReadFromTempFile(wxFile* hTempFile, unsigned uiSrcLength, bool bReset);
    unsigned RemoveLT();

private:
    unsigned char* psBuffer = nullptr;
    unsigned uiBufferLength = 0;
    unsigned uiCurrentBufferLength = 0;
};

// Wide characters; the memory holds capacity plus 1 characters.
class CReUsableBufferW {
public:
    CReUsableBufferW() = default;
    ~CReUsableBufferW();
    CReUsableBufferW(const CReUsableBufferW&) = delete;
    CReUsableBufferW& operator=(const CReUsableBufferW&) = delete;

    // Grows to exactly the requested capacity; used length 0.
    void AllocateBuffer(unsigned uiNewLength, bool bInitToZero = false);
    wchar_t* ReleaseBuffer();
    void ClearBuffer();
    void ResetBuffer();
    wchar_t* GetBuffer() { return pwsBuffer; }
    const wchar_t* GetBufferC() const { return pwsBuffer; }
    unsigned GetBufferLength() const { return uiCurrentBufferLength; }
    void DecreaseBufferLength(unsigned iNewLength);
    bool CopyDataToBuffer(const wchar_t* pwsSrc, unsigned uiSrcLength, bool bZeroEnded = false);
    bool AddDataToBuffer(const wchar_t* pwsSrc, unsigned uiSrcLength, bool bZeroEnded = false);
    // Decodes UTF-8 bytes and appends the text.
    bool AddDataToBufferA(const unsigned char* psSrc, unsigned uiSrcLength, bool bZeroEnded = false);
    unsigned RemoveLT();

private:
    wchar_t* pwsBuffer = nullptr;
    unsigned uiBufferLength = 0;
    unsigned uiCurrentBufferLength = 0;
};

} // namespace korta_util
