// CTextFile: one input of a text, Git or table compare: mapped whole or windowed, its line count and line index.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include <wx/file.h>

#include "foundation/files/WholeFileMap.h"
#include "foundation/files/WindowedFileMap.h"

namespace vd {
class SessionContext;
}
class progressData;
class vdLineCountScanner;

// One line of a compared file, as the line index stores it (lpLine is filled when it is read back).
struct line_info {
    const unsigned char* lpLine = nullptr;
    std::uint64_t dwLength = 0;
    int bSplit = 0;
    std::uint64_t dwOffset = 0;
    std::uint64_t dwStart = 0;
    std::uint64_t dwStartNext = 0;
    std::uint64_t dwTabCount = 0;
    std::uint64_t btEndLineType = 0;
};

class CTextFile {
public:
    // Bytes counted between two progress reports (and stop questions) while counting lines.
    static constexpr std::size_t kCountChunk = 16'777'216;
    // Bytes read per system call while counting: small enough to stay in the processor's cache.
    static constexpr std::size_t kCountRead = 262'144;
    // Bytes of one line index record: seven 64-bit fields, so offsets past 4 GiB survive.
    static constexpr long kLineRecordBytes = 56;

    CTextFile(vd::SessionContext* pParentSession, unsigned char btFileNum, unsigned char btFrameNum,
              const wchar_t* lpFilePath, int bMapFileEntirely);
    virtual ~CTextFile();
    CTextFile(const CTextFile&) = delete;
    CTextFile& operator=(const CTextFile&) = delete;

    // 0 on success, -1 on failure. With bCreate only the writable copy is opened (created or truncated).
    int Open(int* pbLargeFile, bool bCreate);
    void Close(bool bNoGUI = false);
    bool WriteToFile(const unsigned char* psBuffer, std::uint32_t uiBufferLength);

    const unsigned char* GetBuffer(std::uint64_t* pdw64Length, std::uint64_t* pdw64Item, std::uint64_t* pdwRead,
                                   int bPair, int bSplit, std::int64_t* plAvailableOffset);
    int ReadByte(unsigned char& Byte, std::uint64_t offset);
    bool is_mapped() const;
    bool IsEntirelyMapped() const { return m_bMapFileEntirely != 0; }
    std::uint64_t GetFileSize() const;
    std::wstring GetFilePath() const;

    // -1: the working copy when the file is read through it, else the file; 0 the file; 1 the working copy.
    std::wstring GetFilePathNew(int iForceToGetMode) const;
    void SetFilePathNew(const std::wstring& sFilePath, int iForceToSetMode, bool bResetMapping);
    void SetConvertData(const std::wstring& sCopyFilePath) { m_sCopyFilePath = sCopyFilePath; }
    void ResetFileData(unsigned char btFileNum, const wchar_t* lpFilePath);

    // Line count of the file, counted once per change; 0 for files that cannot be read.
    std::uint64_t GetReadLinesCount(progressData* pProgress, int* pbAborted, std::int64_t* pllTotalProgressComplete);
    // Counts the lines of an open file: 1 done, 0 failed or aborted (then *pbAborted is 1).
    int GetLinesCount(wxFile* pFileDesc, std::uint64_t& uiLinesCount, progressData* pProgress, int* pbAborted,
                      std::int64_t* pllTotalProgressComplete);
    std::int64_t GetUndetectedFileSize() const;
    std::uint64_t GetLinsCountOld() const { return dwLineCount; }

    // Line index: a private temporary file of fixed records, record n for line n (record 0 unused).
    int GetLine(std::uint64_t i, line_info* l);
    int CreateLineInfoFileName();
    int ResetLineInfoFile();
    void DeleteLineInfoFile();
    int WriteToLineInfoFile(std::uint64_t dwLineNumber, const line_info& Item);
    int ReadFromLineInfoFile(std::uint64_t dwLineNumber, line_info& Item);
    static void ResetItem(line_info& Item);

    // Whether the line-count read buffer exists yet (it is made on first count).
    bool HasCountBuffer() const { return m_psBuffer != nullptr; }

    std::uint64_t dwLineCount = 0;
    std::uint64_t m_uiLinesCount = 0;
    int m_bFileChanged = 1;
    vdxMapFile FileMapping;
    vdxMapFileNew FileMappingNew;
    int m_bMapFileEntirely = 1;
    wxFile m_objFile;
    int m_bZeroEndsLine = 0;
    bool m_bUseAsUNIX = false;
    vd::SessionContext* m_pParentSession = nullptr;
    bool m_bUseUTF8File = false;
    bool m_bMacCT = false;
    unsigned char m_btUTF8StartByte = 0;
    std::wstring m_sUTF8FilePath;
    std::wstring m_sOriginalFilePath;
    unsigned char m_btFileNum = 0;
    unsigned char m_btFrameNum = 0;
    std::FILE* m_pLineInfoFile = nullptr;
    std::wstring m_LineInfoFileName;
    std::wstring m_sCopyFilePath;
    // What a detection on the window thread left in the session's code-page descriptor (its text form) and the
    // bytes it read; the compare's reading takes it instead of detecting the same bytes again.
    struct stKeptDetection {
        std::string bytes;
        std::wstring result;
    };
    stKeptDetection m_keptDetection;

private:
    // Reads and scans up to one chunk from the offset; the bytes taken, 0 at the end or on failure.
    std::size_t ReadChunk(wxFile& file, std::uint64_t offset, vdLineCountScanner& scanner);
    std::uint64_t LineIndexLength() const;
    bool WriteRecord(std::uint64_t record, const unsigned char* bytes);
    void CloseLineInfoStream();

    std::unique_ptr<unsigned char[]> m_psBuffer;
};
