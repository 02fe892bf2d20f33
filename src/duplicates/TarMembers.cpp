// Tar archives searched like folders: listing and reading members.
#include "duplicates/TarMembers.h"

#include <sys/stat.h>

#include <cstring>
#include <optional>
#include <memory>
#include <string>

#include <wx/filename.h>
#include <wx/tarstrm.h>
#include <wx/wfstream.h>

#include "archives/MemberFiles.h"
#include "archives/TarRecords.h"
#include "foundation/text/DatesAndLocales.h"

namespace {

using vd_archive::kTarGnuLongLink;
using vd_archive::kTarGnuLongName;

// Block a member is read in.
constexpr std::size_t kMemberReadBlock = 256 * 1024;
// Old archives mark a regular file with a NUL type.
constexpr int kOldRegularType = 0;
// The folder of opened members, in the system's temporary folder.
const char* const kOpenedMembersFolder = "VDXFDOpenTar";
// A name longer than this is no name: the member is passed over.
constexpr std::uint64_t kMaxLongName = 64 * 1024;

bool IsRegularMember(const wxTarEntry& entry)
{
    const int type = entry.GetTypeFlag();
    // The same three types the rewriting accepts, so a member found by a search can also be
    // edited.
    return !entry.IsDir() && (type == wxTAR_REGTYPE || type == kOldRegularType || type == wxTAR_CONTTYPE);
}

wxString WithoutTrailingSlashes(wxString name)
{
    while (name.EndsWith("/"))
        name.RemoveLast();
    return name;
}

// Walks the archive's members with their whole names; `visit` answers false to stop. False when the archive
// cannot be read or breaks off.
bool ForEachMember(const wxString& sArchive,
                   const std::function<bool(wxTarInputStream&, const wxTarEntry&, const wxString&)>& visit)
{
    wxFFileInputStream file(sArchive);
    if (!file.IsOk())
        return false;
    // Names as their bytes are: UTF-8, other bytes kept, as the archive readers of the program take them.
    wxTarInputStream tar(file, vd_archive::MemberNameBytes());
    std::unique_ptr<wxTarEntry> entry;
    wxString longName;
    bool haveLongName = false;
    // The comma lets the loop test the entry just stored; a null one ends it, at the archive's end
    // or on an error.
    while (entry.reset(tar.GetNextEntry()), entry) {
        const int type = entry->GetTypeFlag();
        // The GNU long names arrive as entries of their own, ahead of the member they belong to. A
        // long link target is read and dropped, since no visitor uses it.
        if (type == kTarGnuLongName || type == kTarGnuLongLink) {
            const std::uint64_t size = static_cast<std::uint64_t>(entry->GetSize());
            if (size > kMaxLongName)
                return false;
            std::string bytes(static_cast<size_t>(size), '\0');
            tar.Read(bytes.data(), bytes.size());
            if (tar.LastRead() != bytes.size())
                return false;
            if (type == kTarGnuLongName) {
                // The stored name usually ends in a NUL that is not part of it.
                bytes.resize(strnlen(bytes.data(), bytes.size()));
                longName = wxString(bytes.c_str(), vd_archive::MemberNameBytes());
                haveLongName = true;
            }
            continue;
        }
        const wxString name = WithoutTrailingSlashes(haveLongName ? longName : entry->GetName(wxPATH_UNIX));
        // Cleared before the type is tested, so that a long name given to a folder or link does
        // not pass to the next file.
        haveLongName = false;
        // A visitor that stops the walk has what it wanted, so this counts as success. It may
        // leave data unread, as GetNextEntry moves past the rest of a member.
        if (IsRegularMember(*entry) && !visit(tar, *entry, name))
            return true;
    }
    // A null entry alone does not tell a proper end from a broken archive; the end-of-file state
    // does.
    return tar.Eof();
}

} // namespace

size_t FindTarSlash(const wxString& s, size_t from)
{
    // Looks for slashes and checks the four characters before each. In "/a/x.TAR/b" the slash at 8
    // follows ".TAR", so the answer is 4, the dot. Starting at from + 4 keeps the look back from
    // going before from.
    for (size_t at = s.find('/', from + 4); at != wxString::npos; at = s.find('/', at + 1))
        if (s[at - 4] == '.' && wxTolower(s[at - 3]) == 't' && wxTolower(s[at - 2]) == 'a' &&
            wxTolower(s[at - 1]) == 'r')
            return at - 4;
    return wxString::npos;
}

namespace {

// The path split at the ".tar" beginning at `at`: the archive and the member's path inside it (no trailing "/").
bool SplitAt(const wxString& sPath, size_t at, wxString& sTarPath, wxString& sInsidePath)
{
    // Both results are left as they were when there is no archive in the path.
    if (at == wxString::npos)
        return false;
    // With the dot at 4, "/d/a.tar/b/" gives "/d/a.tar" and, past the slash, "b/", which then
    // loses its closing slash.
    sTarPath = sPath.substr(0, at + 4);
    sInsidePath = sPath.substr(at + 5);
    while (sInsidePath.EndsWith("/"))
        sInsidePath.RemoveLast();
    return true;
}

} // namespace

bool GetParentTARPath(const wxString& sMemberPath, wxString& sTarPath, wxString& sInsidePath)
{
    // Goes by the text alone, at the first ".tar/" in lower case; SplitTarMemberPath asks the disk
    // as well.
    return SplitAt(sMemberPath, sMemberPath.find(".tar/"), sTarPath, sInsidePath);
}

size_t FindTarArchive(const wxString& sPath)
{
    // A folder may be called "old.tar" too, so in "/old.tar/b.tar/c" the search goes on past it to
    // the first name that is a regular file.
    for (size_t at = FindTarSlash(sPath, 0); at != wxString::npos; at = FindTarSlash(sPath, at + 1)) {
        struct stat st;
        if (stat(sPath.substr(0, at + 4).fn_str(), &st) == 0 && S_ISREG(st.st_mode))
            return at;
    }
    return wxString::npos;
}

bool SplitTarMemberPath(const wxString& sPath, wxString& sTarPath, wxString& sInsidePath)
{
    return SplitAt(sPath, FindTarArchive(sPath), sTarPath, sInsidePath);
}

bool ListTarMembers(const wxString& sArchive, std::vector<TarMember>& members)
{
    // Members are added to what the list already holds, and those read before a break stay in it
    // when the answer is false.
    return ForEachMember(sArchive, [&](wxTarInputStream&, const wxTarEntry& entry, const wxString& name) {
        TarMember m;
        m.sName = name;
        m.ullSize = static_cast<std::uint64_t>(entry.GetSize());
        m.llModified = korta_util::UnixSeconds(entry.GetDateTime());
        m.uiMode = static_cast<std::uint32_t>(entry.GetMode());
        members.push_back(std::move(m));
        return true;
    });
}

bool ReadTarMember(const wxString& sArchive, const wxString& sInsidePath, std::uint64_t ullBytes,
                   const std::function<void(const void*, std::size_t)>& sink)
{
    // The walk's own result is not used, since it is true whenever the visitor stops it, even at a
    // break. Only whole tells that all ullBytes were delivered; for 0 bytes that holds without a
    // call to sink.
    bool found = false, whole = false;
    ForEachMember(sArchive, [&](wxTarInputStream& tar, const wxTarEntry&, const wxString& name) {
        // The exact name: two members that differ only in case are two files.
        if (name != sInsidePath)
            return true;
        found = true;
        std::vector<char> buffer(kMemberReadBlock);
        std::uint64_t left = ullBytes;
        while (left > 0) {
            const std::size_t want = left < kMemberReadBlock ? static_cast<std::size_t>(left) : kMemberReadBlock;
            tar.Read(buffer.data(), want);
            const std::size_t got = tar.LastRead();
            if (got == 0)
                return false; // the archive breaks off inside the member
            // A read may give less than was asked, so what arrived is what counts. The sink may
            // have had part of the data when the answer turns out false.
            sink(buffer.data(), got);
            left -= got;
        }
        whole = true;
        return false;
    });
    return found && whole;
}

wxString OpenedMembersFolder() { return wxFileName::GetTempDir() + "/" + kOpenedMembersFolder; }

bool ExtractTarMember(const wxString& sArchive, const wxString& sInsidePath, const wxString& sFolder,
                      wxString& sExtracted, wxString& sError)
{
    // Settled before the folder is made, so a refused name leaves nothing on disk.
    const std::optional<wxString> relative = vd_archive::SafeMemberPath(sInsidePath);
    if (!relative) {
        sError = wxString::Format(_("The member %s would be written outside its folder."), sInsidePath);
        return false;
    }
    // Missing parents are made as well, and a folder already there is no error; new ones are open
    // to their owner only.
    if (!wxFileName::Mkdir(sFolder, 0700, wxPATH_MKDIR_FULL)) {
        sError = wxString::Format(_("%s could not be made."), sFolder);
        return false;
    }
    bool found = false, written = false;
    const bool read = ForEachMember(sArchive, [&](wxTarInputStream& tar, const wxTarEntry& entry, const wxString& name) {
        if (name != sInsidePath)
            return true;
        found = true;
        std::uint64_t budget = static_cast<std::uint64_t>(entry.GetSize());
        const vd_archive::MemberWrite w = vd_archive::WriteMember(sFolder, *relative, tar, budget, entry.GetDateTime(),
                                                                  budget);
        written = w.ok;
        sError = w.sError;
        return false;
    });
    // A walk that reached the end proves the member is gone; one that broke off proves only that
    // the archive cannot be read. When the member was found, the message from writing it stands.
    if (!found)
        sError = read ? wxString::Format(_("%s is no longer in its archive."), sInsidePath)
                      : wxString::Format(_("%s cannot be read."), sArchive);
    // Set only on success, so the caller's value is otherwise unchanged.
    if (written)
        sExtracted = sFolder + "/" + *relative;
    return written;
}
