// The program-wide list of file-name patterns with the compare type they open in, its file, and type detection.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <wx/string.h>

#include "foundation/text/VdxList.h"

// One pattern of the list.
struct stFilesExtensions {
    unsigned short wAutodetect = 3; // 1 text, 2 binary, 4 folder, 5 archive; 3 a new, empty record
    int nFileIconNormal = -1;
    int bOwnIcons = 0;
    wxString sExt;  // "*.txt"; the folder entry is "..."
    wxString sDesc;
    wxString sType; // display text of wAutodetect, never stored
    bool bAddedByVDx = false;
};
using FileExtensions = stFilesExtensions;

namespace korta_util {

// The destination becomes a copy of the source, in order.
void CopyExtensionMap(const vdxList<stFilesExtensions>& src, vdxList<stFilesExtensions>& dst);
// Text (1) or binary (2) by the shares of line feeds, carriage returns, spaces and zero bytes.
unsigned char ClassifyFileContent(const unsigned char* bytes, std::size_t n);

} // namespace korta_util

// The list, guarded by one lock, stored in one per-user file ("VDExts32.exf").
class CFileExtensions {
public:
    // Read from a file this many bytes long at most to classify it.
    static constexpr std::size_t kDetectBytes = 65536;

    explicit CFileExtensions(const wxString& sFilePath);

    // Replaces the list by the file's entries; an empty result loads the built-ins, and writes them when the file
    // was read whole (empty or missing). A file not read whole is damaged: the list read (or the built-ins) is
    // used, and the file is left as it is until RepairDamagedFile. A file that is there but cannot be read is
    // left as it is for the whole run, with the built-ins in use.
    int ReadExtensions();
    bool IsFileDamaged();
    // After a read that found the file damaged: keeps it aside under a free name and writes the list over it,
    // and gives the notice naming the copy. When the list cannot be written the copy goes again and the notice
    // says so; without room for the copy the file is left as it is and nothing is told. A file that could not be
    // read is only told of, with the reason. Empty when the file was read whole.
    wxString RepairDamagedFile();
    // Rewrites the file (atomically); 1 when at least one entry was written. A damaged file is not written over
    // before RepairDamagedFile kept it aside.
    int WriteExtensions();
    // The same for a caller that must know the list is on the disk, an empty one too: false when the file was
    // left as it was (damaged, or it could not be written).
    bool SaveList();
    void ClearExtensionsList();
    void LoadInitialExtensions(int bSave);
    // 0 appended, 1 a text entry updated, 2 another entry updated, 3 refused (pattern of 2 characters or fewer).
    static constexpr unsigned char kRefusedPattern = 3;
    unsigned char AddExtension(stFilesExtensions FEItemToAdd, int bRescan);
    void AddExtension(const wchar_t* pwcsExtension, const wchar_t* pwcsDesc, unsigned short wType, int bOwnIcons,
                      bool bAddedByVDx);
    int GetExtensionData(const wxString& sExt, stFilesExtensions& FETemp);
    wxString GetExtensionType(const wxString& sExt);
    void GetMainExtensionMap(vdxList<stFilesExtensions>& dstMap);
    int SetMainExtensionMap(const vdxList<stFilesExtensions>& srcMap, bool bSave);
    // 1 when the kind of the path was decided (wType: 1 text, 2 binary, 4 folder, 5 archive).
    int DetectFileType(int bAsUnicode, const wxChar* pwsFilePath, wxString sFileName, unsigned char& wType,
                       unsigned char btDetectMode, int bIgnoreStoredExtensions, int bGetIcon, int* pnFileIconNormal,
                       int bRoot);

    std::size_t Count();
    const wxString& FilePath() const { return m_sFilePath; }

private:
    // Appends the file's entries; false when some of its bytes were not read as entries.
    bool ParseExtensions(const std::string& bytes);
    // -1 when the file could not be written, else the number of entries written, at most 1.
    int WriteList();
    unsigned char AddExtensionLocked(stFilesExtensions item, int bRescan);

    wxString m_sFilePath;
    std::mutex m_csExtensions_;
    std::vector<stFilesExtensions> m_listExtensions;
    // The bytes of a file the last read found damaged, whether the built-ins took its place, and why a file
    // that could not be read at all was not.
    struct Damage {
        std::string bytes;
        bool builtIns = false;
        wxString unreadable;
    };
    std::optional<Damage> m_damaged;
};

// The user's list, "VDExts32.exf" in the per-user folder, read once: the built-ins when the file is missing. A
// damaged file is left for RepairDamagedFile, where its notice can be shown.
std::unique_ptr<CFileExtensions> ReadUserFileExtensions();
