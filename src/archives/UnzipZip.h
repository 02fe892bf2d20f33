// The reader of zip and jar archives: extracting members into an unpack folder (with the archive password when a
// member is encrypted) and measuring them. The folder compare lists the members itself.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <wx/arrstr.h>
#include <wx/string.h>

#include "archives/TarUntar.h"

// Asks the user for an archive's password; the headless answer is none.
class ArchivePasswordAsker {
public:
    virtual ~ArchivePasswordAsker() = default;
    // True with the password typed, false when the question was cancelled. `bWrongBefore` tells that the last
    // password given did not open the member.
    virtual bool Ask(wxString& sPassword, bool bWrongBefore) = 0;
};

// One member as the archive's central directory records it.
struct UZ_FileInfo_VD {
    wxString szFileName; // "/" between folders; a folder entry ends with "/"
    std::string szComment;
    std::uint64_t dwVersion = 0, dwVersionNeeded = 0, dwFlags = 0, dwCompressionMethod = 0, dwDosDate = 0, dwCRC = 0;
    std::uint64_t dwCompressedSize = 0, dwUncompressedSize = 0, dwInternalAttrib = 0, dwExternalAttrib = 0;
    int bFolder = 0;
    // The modification time in nanoseconds since 1970 from an extended time field, when the entry has one.
    std::optional<std::int64_t> llModTimeNs;
};

class CUnzipZip {
public:
    CUnzipZip(int iSessionId, bool bSessionProgressAborted);
    virtual ~CUnzipZip();
    CUnzipZip(const CUnzipZip&) = delete;
    CUnzipZip& operator=(const CUnzipZip&) = delete;

    // Who is asked for a password; none means a member that needs one fails.
    void SetPasswordAsker(ArchivePasswordAsker* pAsker) { m_pAsker = pAsker; }
    void SetLimits(const ExtractionLimits& limits) { m_limits = limits; }
    wxString GetPassword() const { return m_sPassword; }
    // Why the last extraction failed, naming the member where there is one. Never holds the password.
    const wxString& LastError() const { return m_sLastError; }

    int OpenUnzip(const wxChar* szFileName);
    int CloseUnzip();
    int GetFileCount();
    int GotoFirstFile(const wxChar* szExt = nullptr);
    int GotoNextFile(const wxChar* szExt = nullptr);
    int GetFileInfoUnzip(UZ_FileInfo_VD& info, wxString* psArchiveName = nullptr);
    // Sizes count in 64 bits, so members of 4 GiB and more and totals past 2 GiB count right.
    std::int64_t GetZipDetails(wxString sFileName, int bUnzipOnly, int bAddmit);
    void AddToRemove(const wxString& sMemberName) { m_listToRemove.Add(sMemberName); }

    int Unzip(const wxString& sPassword, const wxChar* szFileName, wxString* szFolder, int bIgnoreFilePath,
              wxString sFileName);
    int UnzipTo(const wxChar* szFolder, int bIgnoreFilePath, wxString sFileName, wxString sFileNameShort);
    int UnzipFile(const wxChar* szFolder, int bIgnoreFilePath, wxString sFileName, wxString sFileNameShort);

    int CreateFolder(const wxChar* szFolder) { return szFolder && *szFolder ? 1 : 0; }

    // Writes the archive anew: its members less those the queue deletes from it (a folder takes what lies below
    // it) and less those the folder holds anew, then the folder's files (and, outside a jar, its new folders).
    // Members kept are copied as stored, encrypted ones too; added files are encrypted with sPassword when it is
    // not empty. The new archive is written beside the old one and takes its name only once whole and on disk,
    // so a failure or a kill leaves the old archive as it was. What was packed leaves the folder. 1 on success
    // or with nothing to write, 0 on failure (LastError says why).
    int UpdateZip(const wxString& szUnzipFolder, const wxString& szZipPath, const wxString& sPassword,
                  const std::vector<stMergeOperations>& listMergeOperations);

private:
    // Makes m_sPassword the one to try next for an encrypted member; false (with the reason) when there is none.
    bool NextPassword(const UZ_FileInfo_VD& info, bool bWrongBefore, int& asked);
    int Fail(const wxString& sWhy);

    void* m_uzFileUnzip = nullptr;
    wxString m_szOutputFolder;
    wxString m_sAppendix;
    wxArrayString m_listToRemove;
    wxString m_sFileNameZip;
    int m_iSessionId;
    bool m_bSessionProgressAborted;
    wxString m_sPassword;
    wxString m_sLastError;
    ArchivePasswordAsker* m_pAsker = nullptr;
    ExtractionLimits m_limits;
    std::uint64_t m_budget = 0;
};
