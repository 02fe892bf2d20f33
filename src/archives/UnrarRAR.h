// The reader of RAR archives, through the outside programs lsar (listing, read as JSON) and unar (extracting one
// member by its index); RAR archives are only read. Members are checked like those of zip and tar archives.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <wx/arrstr.h>
#include <wx/datetime.h>
#include <wx/string.h>

#include "archives/UnzipZip.h"

// One member of a listing. Sizes count in 64 bits: UnpSize is the low half, UnpSizeHigh the high one.
struct RARHeaderDataEx {
    wxString FileNameW; // "/" between folders, as listed
    std::uint32_t UnpSize = 0;
    std::uint32_t UnpSizeHigh = 0;
    std::uint32_t FileTime = 0; // MS-DOS date and time, local time
    std::uint32_t FileAttr = 0; // kRarFolderAttr or kRarFileAttr
    long lIndex = -1;           // the member's index for extraction
    bool bEncrypted = false;
    // Why the member is not offered (a name leaving the unpack folder, a link); empty for a usable one.
    wxString sRefused;

    std::uint64_t Size() const { return (static_cast<std::uint64_t>(UnpSizeHigh) << 32) | UnpSize; }
};

inline constexpr std::uint32_t kRarFolderAttr = 16;
inline constexpr std::uint32_t kRarFileAttr = 128;

// The request and result of one listing; a second listing with the same record adds to what the first left.
struct stRarArchiveData {
    virtual ~stRarArchiveData() = default;
    int iMessageType_ = 0;
    int iResult_ = 0;           // the listing program's exit status; 0 with a whole listing
    bool bNeedPassword_ = false; // in: list with wsPassword_; out: true when the listing wants a password
    wxString wsPath_;
    wxString wsPassword_;
    wxArrayString output_;
    wxArrayString errors_;
    std::vector<RARHeaderDataEx> vFilesFromArchive;
};

class CUnrarRAR {
public:
    // Carries a run of an outside program to the thread that may start it and returns once it has run; without
    // one the programs run on the calling thread. The window side installs one that goes to the main thread.
    using ToolHop = std::function<void(const std::function<void()>&)>;
    static void SetToolHop(ToolHop hop);

    CUnrarRAR() = default;
    virtual ~CUnrarRAR() = default;

    void SetPasswordAsker(ArchivePasswordAsker* pAsker) { m_pAsker = pAsker; }
    void SetLimits(const ExtractionLimits& limits) { m_limits = limits; }
    // Why the last extraction or listing failed; never holds the password.
    const wxString& LastError() const { return m_sLastError; }
    // The password the last extraction used.
    const wxString& GetPassword() const { return sPassword_; }

    // The full path of lsar (true) or unar (false) on the search path, or empty.
    static wxString GetWinRARPath(bool bGetLSar);
    // Runs one listing into the record (see stRarArchiveData). False when the record has no path.
    static bool GetRarListing(stRarArchiveData& data);
    // Parses lsar's JSON output into member records; false when the text is no whole listing.
    static bool ParseListing(const wxArrayString& output, std::vector<RARHeaderDataEx>& members);

    // Lists the archive, asking for a password while the listing wants one and the asker gives one.
    // 1 with the members, 0 on failure (LastError says why).
    int List(const wxString& sArchive, wxString& sPassword, std::vector<RARHeaderDataEx>& members);

    // Extracts the member sFileName (its path in the archive) into szFolder, below its own path there.
    // 1 on success, 0 on failure; sPassword is the one to start with and comes back as the one that worked.
    int Unrar(const wxString& szRARFile, const wxString& szFolder, const wxString& sFileName, wxString& sPassword);

private:
    int Fail(const wxString& sWhy);
    // Runs unar for one member index into a fresh folder; the program's exit status.
    static long RunUnar(const wxString& sArchive, long lIndex, const wxString& sInto, const wxString& sPassword);
    // Moves what unar wrote for the member from the staging folder into its place; false with the reason.
    bool Place(const wxString& sStaging, const RARHeaderDataEx& member, const wxString& sRelative,
               const wxString& sFolder, std::uint64_t& budget);

    wxString sPassword_;
    wxString m_sLastError;
    ArchivePasswordAsker* m_pAsker = nullptr;
    ExtractionLimits m_limits;
};
