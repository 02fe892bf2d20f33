// Listing an archive's members for a folder compare, by the archive's kind.
#include "archives/ArchiveMembers.h"

#include <unordered_map>

#include <wx/log.h>

#include "archives/MemberFiles.h"
#include "archives/TarUntar.h"
#include "archives/UnrarRAR.h"
#include "archives/UnzipZip.h"
#include "archives/ZipDirectory.h"
#include "archives/ZipFormat.h"
#include "foundation/paths/ArchiveKind.h"

namespace {

void ListZip(const wxString& sArchive, stArchiveListing& out)
{
    // The directory is read whole: the zip library reads it again record by record, a read and a seek each.
    std::vector<vd_archive::ZipEntryRecord> entries;
    std::string error;
    if (!vd_archive::ReadZipDirectory(std::string(sArchive.fn_str()), entries, error)) {
        out.sError = sArchive + ": " + wxString::FromUTF8(error);
        return;
    }
    out.members.reserve(entries.size());
    // Members mostly share a few times; turning one into a date costs a time-zone lookup.
    std::unordered_map<std::uint32_t, wxDateTime> times;
    for (const vd_archive::ZipEntryRecord& e : entries) {
        const wxString name(e.name.c_str(), vd_archive::MemberNameBytes(), e.name.size());
        const bool folder = !name.empty() && name.EndsWith("/");
        const std::optional<wxString> path = vd_archive::SafeMemberPath(name);
        // A symbolic link is never made, as in a tar: its target's name is no content of its own.
        if (!path || vd_archive::zipformat::IsSymbolicLink(e.versionMadeBy, e.externalAttrib)) {
            ++out.nRefused;
            continue;
        }
        if (e.mtimeNs) {
            out.members.push_back({*path, folder ? 0 : e.uncompressedSize, vd_archive::TimeFromNanoseconds(*e.mtimeNs), folder});
            continue;
        }
        auto known = times.find(e.dosDateTime);
        if (known == times.end()) {
            wxDateTime when;
            when.SetFromDOS(e.dosDateTime);
            known = times.emplace(e.dosDateTime, when).first;
        }
        out.members.push_back({*path, folder ? 0 : e.uncompressedSize, known->second, folder});
    }
}

void ListRar(const wxString& sArchive, stArchiveListing& out, wxString& sPassword, ArchivePasswordAsker* pAsker)
{
    CUnrarRAR rar;
    rar.SetPasswordAsker(pAsker);
    std::vector<RARHeaderDataEx> members;
    if (!rar.List(sArchive, sPassword, members)) {
        out.sError = rar.LastError();
        return;
    }
    for (const RARHeaderDataEx& m : members) {
        const std::optional<wxString> path = vd_archive::SafeMemberPath(m.FileNameW);
        if (!m.sRefused.empty() || !path) {
            ++out.nRefused;
            continue;
        }
        wxDateTime when;
        when.SetFromDOS(m.FileTime);
        const bool folder = (m.FileAttr & kRarFolderAttr) != 0;
        out.members.push_back({*path, folder ? 0 : m.Size(), when, folder});
    }
}

// A later member of a path stands over an earlier one, as extraction writes it last.
void KeepLastOfEachPath(std::vector<stArchiveMember>& members)
{
    std::unordered_map<std::wstring, std::size_t> last;
    for (std::size_t i = 0; i < members.size(); ++i)
        last[members[i].sPath.ToStdWstring()] = i;
    if (last.size() == members.size())
        return;
    std::vector<stArchiveMember> kept;
    kept.reserve(last.size());
    for (std::size_t i = 0; i < members.size(); ++i)
        if (last[members[i].sPath.ToStdWstring()] == i)
            kept.push_back(std::move(members[i]));
    members = std::move(kept);
}

} // namespace

void ListArchiveMembers(const wxString& sArchive, unsigned long ulKind, stArchiveListing& out, wxString& sPassword,
                        ArchivePasswordAsker* pAsker)
{
    out = stArchiveListing{};
    // A damaged archive is told through the listing, not through the toolkit's log on whatever thread lists it.
    wxLogNull quiet;
    switch (ulKind) {
    case korta_util::VD_ARCHIVE_ZIP:
    case korta_util::VD_ARCHIVE_JAR:
        ListZip(sArchive, out);
        break;
    case korta_util::VD_ARCHIVE_RAR:
        ListRar(sArchive, out, sPassword, pAsker);
        break;
    case korta_util::VD_ARCHIVE_TAR:
    case korta_util::VD_ARCHIVE_TARGZ:
    case korta_util::VD_ARCHIVE_TARBZ2:
        vdxTarUntar::ListMembers(sArchive, out);
        break;
    default:
        out.sError = sArchive + ": not an archive";
        return;
    }
    KeepLastOfEachPath(out.members);
}
