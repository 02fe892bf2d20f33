// CTextFormatDetector: decides how a compared file's bytes are read as text: conversion type and line terminators.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CTextFile;
namespace korta_util {
class CVD_CPData;
}

class CTextFormatDetector {
public:
    // Bytes of a compared file that detection looks at.
    static constexpr std::uint64_t kSampleBytes = 65'534;
    // Bytes the disk-based UTF-16 test and the encoding guess read at most.
    static constexpr std::uint64_t kDiskSampleBytes = 65'535;

    CTextFormatDetector() = default;
    virtual ~CTextFormatDetector() = default;

    // Detects an opened compared file and writes the result into cpData; returns the conversion type
    // (ANSI when nothing was detected, unless the file ends in a lone CR).
    int Detect(CTextFile* pFile, bool bShowMessage, korta_util::CVD_CPData& cpData, bool bCheckCP);
    // Detect (with the code page), and the file keeps what it left in cpData for the next reading of the same
    // bytes: a refresh detects on the window thread to show the code page, and its compare reads the file again.
    void DetectAndKeep(CTextFile* pFile, korta_util::CVD_CPData& cpData);
    // Detect (with the code page), unless cpData holds what a kept detection of the file's same bytes left in
    // it: detecting again would leave the same. A kept detection is taken once.
    void DetectUnlessKept(CTextFile* pFile, korta_util::CVD_CPData& cpData);
    // Detects the file of a binary compare from the buffer it hands out (the whole mapping, or its first
    // window); returns the type as found (0 for an empty file) and leaves cpData as it is. A template so
    // that this library needs nothing of the binary compare's file but these two calls.
    template <class BinaryFile>
    int DetectBin(BinaryFile* pFile, korta_util::CVD_CPData& cpData);
    // Detects a whole file read from disk; 0 when it cannot be read.
    int Detect(const wchar_t* pwcszFileName);
    // The decision over the current sample: 0 nothing, 1 ANSI, 2 UTF-8, 3 UTF-16LE, 4 UTF-16BE.
    int DetectFile(std::uint64_t dwBytesToCheck, const std::wstring& fileName, int& iLTType);

    // 1 Windows, 2 Mac, 3 Unix; sets the UTF-16 line-end flags.
    int WinTypeEndLine(std::uint64_t NumBytesToCheck, int& bUnicodeEndLine_LE, int& bUnicodeEndLine_BE) const;
    // 1 when the data (sample plus 4 zero bytes) look like UTF-16 without a byte-order mark.
    static int DetectUTF16(const std::vector<unsigned char>& data, bool& bB);
    // The byte order of a head of text in UTF-16 without a byte-order mark, by the test above and then its line
    // ends as a compared file's are told (without any, where its zero bytes stand): 3 UTF-16LE, 4 UTF-16BE, 0
    // when the head is no such text (its units read in that order must be characters of text, not controls).
    static int DetectUTF16WithoutMark(const unsigned char* head, std::size_t size);
    int CharsetUTF8(std::uint64_t NumBytesToCheck, bool& bUTF8BOM) const;
    int UTF8Correctness(std::uint64_t UTF8SymbolsToCheck) const;

    bool IsOddLen() const { return m_dwLen % 2 == 1; }
    bool IsBytePresent(unsigned char Byte, std::uint64_t NumBytesToCheck) const;
    bool StartsFromFFFE() const;
    bool StartsFromFEFF() const;
    bool BytesLessThan0x80(std::uint64_t NumBytesToCheck) const;

    // The sample: m_dwLen is the length that goes with it (for a compared file, the file size);
    // m_dwAvail is how many bytes can actually be read at m_lpFile. A new sample is of no named file.
    void SetSample(const unsigned char* lpFile, std::uint64_t dwLen, std::uint64_t dwAvail);

    const unsigned char* m_lpFile = nullptr;
    std::uint64_t m_dwLen = 0;
    std::uint64_t m_dwAvail = 0;

private:
    // The first `count` bytes of the named file for the UTF-16 test (the rest of `out` left as it is): from the
    // sample when it holds that file's own bytes from its start, else read from the file; false when it cannot
    // be read.
    bool HeadOfFile(const std::wstring& fileName, std::uint64_t count, std::vector<unsigned char>& out) const;
    // The file whose bytes the sample holds from its start, read or mapped from that very path; empty when the
    // sample is not known to be a file's (a converted copy's bytes stand for another path).
    std::wstring m_sampleFile;
    // With m_sampleFile, a descriptor open on that file, which a windowed file's window (its first page) does not
    // hold whole; -1 when there is none. Read there, not by the path, which may name another file by now.
    int m_sampleFd = -1;

    // DetectBin's work once the file has handed out its buffer: `read` bytes of it can be looked at.
    int DetectBinSample(const unsigned char* sample, std::uint64_t length, std::uint64_t read,
                        const std::wstring& path);
    std::uint64_t Span(std::uint64_t n) const;
    int EncodingVerdict(std::uint64_t dwBytesToCheck) const;
};

template <class BinaryFile>
int CTextFormatDetector::DetectBin(BinaryFile* pFile, korta_util::CVD_CPData&)
{
    if (!pFile)
        return 0;
    std::uint64_t length = 0;
    std::uint64_t read = 0;
    const unsigned char* sample = pFile->GetBuffer(&length, nullptr, &read, 0, 0);
    return DetectBinSample(sample, length, read, pFile->GetFilePath());
}

// Swaps the two bytes of each of the length / 2 byte pairs in place.
void UTF16ReverseByteOrder(unsigned char* buffer, std::uint64_t length);
