// The reader of the tar family: plain tar, tar inside gzip or bzip2, and single gzip or bzip2 files. It extracts
// members into an unpack folder and measures them; the folder compare lists the members itself.
#pragma once

#include <cstdint>
#include <vector>

#include <wx/arrstr.h>
#include <wx/string.h>

struct stArchiveListing;
struct stMergeOperations;
namespace vd_archive {
class WrittenMembers;
}

// How much a compressed archive may expand to before extraction refuses it as a bomb: at most `expansion`
// times its own size plus `freeBytes`.
struct ExtractionLimits {
    std::uint64_t expansion = 1000;
    std::uint64_t freeBytes = 1ull << 30;
};

class vdxTarUntar {
public:
    vdxTarUntar(int iSessionId, bool bSessionProgressAborted);
    virtual ~vdxTarUntar();

    // Extracts the members that sFileName selects (all when it is empty) into *szFolder; on success *szFolder
    // may be extended by the archive's first folder member. 1 on success, 0 on failure (LastError says why).
    int UnPack(const wxChar* szArchiveFileName, const wxString& sPassword, wxString* szFolder, int bIgnoreFilePath,
               wxString sFileName);
    // Extraction by the archive's kind; sFileNameShort, when not empty, names the one file written.
    int UnPackTo(const wxString& sArchiveName, wxString& sFileName, const wxChar* szTempFolderPath,
                 int bIgnoreFilePath, wxString sFileNameShort);
    // Without bAddmit the size of the first member sFileName selects; with it the total of the selected members
    // not on the removal list. Sizes are counted in 64 bits, so members of 4 GiB and more count right.
    std::int64_t GetArchiveDetails(const wxString& sFileName, const wxString& sArchiveName, int bUnzipOnly,
                                   int bAddmit);

    // Writes the archive anew: its members less those the queue deletes from it (a folder takes what lies below
    // it) and less those the unpack folder holds anew, then the unpack folder's files. The new archive is
    // written beside the old one and takes its name only once whole and on disk, so a failure or a kill leaves
    // the old archive as it was. What was packed leaves the unpack folder. 1 on success or with nothing to
    // write, 0 on failure (LastError says why).
    int UpdateTarArchive(const wxString& szUntarFolder, const wxString& szTarPath,
                         const std::vector<stMergeOperations>& listMergeOperations);

    int OpenPack(const wxChar* szFilePath, const wxChar* szRootFolder, int bAppend);
    int OpenUnPack(const wxChar* szFileName);
    int CreateFolder(const wxChar* szFolder);
    int CreateFilePath(const wxChar* szFilePath);

    // Member names a rewrite leaves out; measuring with bAddmit passes them over.
    void AddToRemove(const wxString& sMemberName) { m_listToRemove.Add(sMemberName); }
    bool GetIsArchiveBkUpCreated() const { return m_bIsArchiveBkUpCreated; }
    wxString GetBackupNameZip() const { return m_sBackupNameZip; }
    void SetBackup(bool bCreated, const wxString& sPath) { m_bIsArchiveBkUpCreated = bCreated; m_sBackupNameZip = sPath; }
    void SetLimits(const ExtractionLimits& limits) { m_limits = limits; }
    // Why the last extraction failed, naming the member where there is one.
    const wxString& LastError() const { return m_sLastError; }

    // Lists the members extraction makes (see ListArchiveMembers); a single gz or bz2 file is read to its end
    // to be measured.
    static void ListMembers(const wxString& sArchive, stArchiveListing& out);

    // The archive's kind from its name: "tar", "tar.gz", "tgz", "gz", "bz2", "tar.bz2", "tbz", "tb2", or what
    // stands after the name's first "." for a name of no kind this class reads.
    static wxString KindOf(const wxString& sArchivePath);
    // True when the member (its name as the archive holds it) is among those sWanted selects.
    static bool IsSelected(const wxString& sMemberName, const wxString& sWanted);
    // Member names asked for compare ignoring case by Unicode's rules, never the locale's: a Turkish locale
    // lowers "I" to a dotless i.
    static bool SameMemberName(const wxString& a, const wxString& b);

private:
    // Both note what they write in `written`; bDamaged tells that the archive was found damaged.
    int UnPackTarStream(class wxInputStream& stream, const wxString& sArchive, const wxString& sWanted,
                        const wxString& sFolder, int bIgnoreFilePath, const wxString& sFileNameShort,
                        std::uint64_t& budget, vd_archive::WrittenMembers& written, bool& bDamaged);
    int UnPackSingle(class wxInputStream& stream, const wxString& sArchive, const wxString& sWanted,
                     const wxString& sFolder, int bIgnoreFilePath, const wxString& sFileNameShort,
                     std::uint64_t& budget, vd_archive::WrittenMembers& written);
    int Fail(const wxString& sWhy);

    wxString m_szOutputFolder;
    wxString m_sAppendix;
    wxArrayString m_listToRemove;
    wxString m_szRootFolder;
    int m_iSessionId;
    bool m_bSessionProgressAborted;
    bool m_bIsArchiveBkUpCreated = false;
    wxString m_sBackupNameZip;
    wxString m_sPassword;
    wxString m_sLastError;
    ExtractionLimits m_limits;
};
