// Tar archives searched like folders: their members listed and read straight from the archive, never written
// anywhere, so no member name ("../x", "/x", links) can reach outside it.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <wx/string.h>

// The tar archive type code a member's record carries.
inline constexpr std::uint16_t kTarFileType = 32;

// Where the first ".tar/" at or after `from` begins, its letters in any case (npos without one): the search takes
// DATA.TAR for an archive as well, so its members' paths must split there too.
size_t FindTarSlash(const wxString& s, size_t from);
// A member's path split at its first ".tar/": the archive and the member's path inside it (no trailing "/");
// false when the path holds no ".tar/".
bool GetParentTARPath(const wxString& sMemberPath, wxString& sTarPath, wxString& sInsidePath);
// Where the archive's ".tar" begins in a member's path: the first ".tar/" (in any case) whose archive part is a
// regular file, so that a folder named like an archive is passed over; npos for a path that is no member.
size_t FindTarArchive(const wxString& sPath);
// The split of a member path at the archive FindTarArchive finds; false for a path that is no member.
bool SplitTarMemberPath(const wxString& sPath, wxString& sTarPath, wxString& sInsidePath);

struct TarMember {
    wxString sName; // the member's path inside the archive, as the archive holds it
    std::uint64_t ullSize = 0;
    std::int64_t llModified = 0;
    std::uint32_t uiMode = 0;
};

// The archive's regular-file members in archive order. False when the archive cannot be read or breaks off;
// the members before the break are listed all the same.
bool ListTarMembers(const wxString& sArchive, std::vector<TarMember>& members);
// Hands the first ullBytes bytes of the member of exactly that name to `sink`, in blocks; false when the archive
// or the member cannot be read that far.
bool ReadTarMember(const wxString& sArchive, const wxString& sInsidePath, std::uint64_t ullBytes,
                   const std::function<void(const void*, std::size_t)>& sink);

// The folder members are extracted to for opening and comparing, directly in the system's temporary folder.
wxString OpenedMembersFolder();
// Writes the member of exactly that name below sFolder, at its path inside the archive made safe (a name that
// would leave the folder is refused), and gives the file's path; false with the reason otherwise.
bool ExtractTarMember(const wxString& sArchive, const wxString& sInsidePath, const wxString& sFolder,
                      wxString& sExtracted, wxString& sError);
