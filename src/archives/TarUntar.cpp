// The reader of the tar family.
#include "archives/TarUntar.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/tarstrm.h>
#include <wx/wfstream.h>
#include <wx/zstream.h>

#include "archives/ArchiveMembers.h"
#include "archives/BZip2InputStream.h"
#include "archives/BZip2OutputStream.h"
#include "archives/MergeOperations.h"
#include "archives/MemberFiles.h"
#include "archives/ReplacementFile.h"
#include "archives/SparseTarExpansion.h"
#include "archives/TarRecords.h"
#include "foundation/paths/ArchiveKind.h"
#include "foundation/text/CaseFold.h"
#include "foundation/text/DatesAndLocales.h"

namespace {

// Bytes read at a time when a single compressed file is only measured.
constexpr size_t kMeasureBlock = 64 * 1024;

bool IsKind(const wxString& kind, std::initializer_list<const char*> names)
{
    for (const char* n : names)
        if (kind.IsSameAs(n, false))
            return true;
    return false;
}

bool IsTarKind(const wxString& kind) { return IsKind(kind, {"tar", "tar.gz", "tgz", "tar.bz2", "tbz", "tb2"}); }
bool IsSingleKind(const wxString& kind) { return IsKind(kind, {"gz", "bz2"}); }

// Times as files of an archive side carry them: local time, two seconds apart, years 1980 to 2107.
wxDateTime DosTime(const wxDateTime& when)
{
    if (!when.IsValid())
        return when;
    wxDateTime t = when;
    const int year = t.GetYear();
    if (year < 1980)
        t = wxDateTime(1, wxDateTime::Jan, 1980);
    else if (year > 2107)
        t = wxDateTime(31, wxDateTime::Dec, 2107, 23, 59, 58);
    const time_t ticks = static_cast<time_t>(korta_util::UnixSeconds(t));
    return wxDateTime(static_cast<time_t>(ticks - ticks % 2));
}

// The archive file and the decompression its kind asks for.
class ArchiveInput {
public:
    ArchiveInput(const wxString& sPath, const wxString& kind) : m_file(sPath)
    {
        if (!m_file.IsOk())
            return;
        if (IsKind(kind, {"tar.gz", "tgz", "gz"}))
            m_filter = std::make_unique<wxZlibInputStream>(m_file, wxZLIB_AUTO);
        else if (IsKind(kind, {"tar.bz2", "tbz", "tb2", "bz2"}))
            m_filter = std::make_unique<BZip2InputStream>(m_file);
    }
    bool IsOk() { return m_file.IsOk(); }
    wxInputStream& Data() { return m_filter ? *m_filter : static_cast<wxInputStream&>(m_file); }
    // True when the data stream stopped on an error rather than at its end.
    bool Damaged()
    {
        if (auto* bz = dynamic_cast<BZip2InputStream*>(m_filter.get()); bz && bz->Damaged())
            return true;
        const wxStreamError e = Data().GetLastError();
        return e != wxSTREAM_NO_ERROR && e != wxSTREAM_EOF;
    }
    std::uint64_t FileSize() { return static_cast<std::uint64_t>(m_file.GetLength()); }

private:
    wxFileInputStream m_file;
    std::unique_ptr<wxInputStream> m_filter;
};

// Held to the limits, so a bomb is refused before it fills the disk: a compressed archive expands, and so does a
// plain tar's sparse member, whose holes are written out.
std::uint64_t BudgetFor(ArchiveInput& in, const ExtractionLimits& limits)
{
    return in.FileSize() * limits.expansion + limits.freeBytes;
}

// The single file of a gz or bz2 archive is named after the archive less its last extension.
wxString SingleItemName(const wxString& sArchive)
{
    wxString name = wxFileName(sArchive).GetFullName();
    const int dot = name.Find('.', true);
    return dot == wxNOT_FOUND ? name : name.Left(static_cast<size_t>(dot));
}

// The members of a tar stream with their whole names: the toolkit reads pax records itself but not the long-name
// members GNU tar writes before a member whose name is over 100 bytes. A hard link carries no data of its own: it
// stands for the last plain member of its target's name met before it, which Target() names.
class TarMembers {
public:
    // A plain member a hard link stands for: its place in the stream and its size.
    struct Plain {
        std::size_t index = 0;
        std::uint64_t size = 0;
    };

    // wholeLinks, when given, reads every member's link name whole: the toolkit keeps only the header's 100 bytes
    // of a name an extended header carries. It is called once, when a link's name fills those bytes.
    using LinkNames = std::function<std::vector<wxString>()>;
    explicit TarMembers(wxInputStream& data, LinkNames wholeLinks = {})
        : m_expanded(data), m_tar(m_expanded, vd_archive::MemberNameBytes()), m_wholeLinks(std::move(wholeLinks))
    {
    }
    // The next member, or null at the end; sName is its name, "/" added to a folder's.
    wxTarEntry* Next(wxString& sName)
    {
        wxString longName, longLink;
        for (;;) {
            m_entry.reset(m_tar.GetNextEntry());
            if (!m_entry)
                return nullptr;
            const int type = m_entry->GetTypeFlag();
            if (type == vd_archive::kTarGnuLongName) {
                longName = ReadName();
                continue;
            }
            if (type == vd_archive::kTarGnuLongLink) {
                longLink = ReadName();
                continue;
            }
            ++m_index;
            sName = longName.empty() ? m_entry->GetInternalName()
                                     : wxTarEntry::GetInternalName(longName, wxPATH_UNIX);
            if (m_entry->IsDir() && !sName.EndsWith("/"))
                sName += "/";
            Note(sName, longLink.empty() ? HeaderLink() : longLink);
            return m_entry.get();
        }
    }
    // Where the current member stands in the stream, counting from 1.
    std::size_t Index() const { return m_index; }
    bool IsHardLink() const { return m_entry && m_entry->GetTypeFlag() == wxTAR_LNKTYPE; }
    // For a hard link: the plain member it stands for, or nothing when no member of its target's name came before.
    const std::optional<Plain>& Target() const { return m_target; }
    // The target's name as the link gives it.
    const wxString& LinkName() const { return m_linkName; }
    wxInputStream& Data() { return m_tar; }
    bool Damaged() const
    {
        const wxStreamError e = m_tar.GetLastError();
        return m_expanded.Damaged() || (e != wxSTREAM_NO_ERROR && e != wxSTREAM_EOF);
    }

private:
    // Longest long name taken; a longer one is cut there (no file system takes more).
    static constexpr size_t kMaxLongName = 64 * 1024;

    static bool IsPlain(int type) { return type == wxTAR_REGTYPE || type == wxTAR_CONTTYPE || type == 0; }

    static constexpr size_t kHeaderLinkBytes = 100;

    wxString HeaderLink()
    {
        const wxString link = m_entry->GetLinkName();
        if (m_entry->GetTypeFlag() != wxTAR_LNKTYPE || !m_wholeLinks ||
            std::strlen(link.mb_str(vd_archive::MemberNameBytes())) < kHeaderLinkBytes)
            return link;
        if (m_links.empty())
            m_links = m_wholeLinks();
        return m_index < m_links.size() ? m_links[m_index] : link;
    }

    // Keeps what each path holds so far, so that a later link to it finds its data.
    void Note(const wxString& sName, const wxString& sLink)
    {
        m_target.reset();
        m_linkName.clear();
        const std::optional<wxString> path = vd_archive::SafeMemberPath(sName);
        const int type = m_entry->GetTypeFlag();
        if (type == wxTAR_LNKTYPE) {
            m_linkName = sLink;
            if (const std::optional<wxString> to = vd_archive::SafeMemberPath(sLink)) {
                const auto found = m_plain.find(to->ToStdWstring());
                if (found != m_plain.end())
                    m_target = found->second;
            }
        } else if (IsPlain(type)) {
            m_target = Plain{m_index, static_cast<std::uint64_t>(m_entry->GetSize())};
        }
        if (!path)
            return;
        if (m_target)
            m_plain[path->ToStdWstring()] = *m_target;
        else
            m_plain.erase(path->ToStdWstring());
        if (type != wxTAR_LNKTYPE)
            m_target.reset();
    }

    wxString ReadName()
    {
        std::string bytes;
        char buffer[4096];
        while (bytes.size() < kMaxLongName) {
            m_tar.Read(buffer, sizeof buffer);
            if (m_tar.LastRead() == 0)
                break;
            bytes.append(buffer, m_tar.LastRead());
        }
        bytes = bytes.substr(0, bytes.find('\0'));
        return wxString(bytes.c_str(), vd_archive::MemberNameBytes());
    }

    // The toolkit's reader knows no sparse member; it reads them expanded.
    vd_archive::SparseTarExpansion m_expanded;
    wxTarInputStream m_tar;
    std::unique_ptr<wxTarEntry> m_entry;
    std::size_t m_index = 0;
    std::unordered_map<std::wstring, Plain> m_plain;
    std::optional<Plain> m_target;
    wxString m_linkName;
    LinkNames m_wholeLinks;
    std::vector<wxString> m_links; // by place, from 1
};

// Every member's link name by its place (from 1), read from the records themselves.
TarMembers::LinkNames WholeLinkNames(const wxString& sArchive, const wxString& kind)
{
    return [sArchive, kind] {
        std::vector<wxString> names(1);
        ArchiveInput in(sArchive, kind);
        if (!in.IsOk())
            return names;
        vd_archive::TarRecordReader records(in.Data());
        vd_archive::TarRecordMember member;
        while (records.Next(member)) {
            if (member.global)
                continue;
            names.push_back(member.linkName);
            if (!records.SkipBytes(member.paddedSize))
                break;
        }
        return names;
    };
}

} // namespace

vdxTarUntar::vdxTarUntar(int iSessionId, bool bSessionProgressAborted)
    : m_iSessionId(iSessionId), m_bSessionProgressAborted(bSessionProgressAborted)
{
}

vdxTarUntar::~vdxTarUntar() = default;

wxString vdxTarUntar::KindOf(const wxString& sArchivePath)
{
    const wxString last = sArchivePath.AfterLast('/');
    const int dot = last.Find('.');
    wxString kind = dot == wxNOT_FOUND ? wxString() : last.Mid(static_cast<size_t>(dot) + 1);
    korta_util::GetArchiveExtension(sArchivePath, kind);
    return kind;
}

bool vdxTarUntar::SameMemberName(const wxString& a, const wxString& b)
{
    return vd::EqualNoCase(a.ToStdWstring(), b.ToStdWstring());
}

bool vdxTarUntar::IsSelected(const wxString& sMemberName, const wxString& sWanted)
{
    if (sWanted.empty())
        return true;
    if (SameMemberName(vd_archive::WithoutTrailingSlash(sMemberName), sWanted))
        return true;
    const wxString folder = sWanted.EndsWith("/") ? sWanted : sWanted + "/";
    return sMemberName.Find(folder) != wxNOT_FOUND;
}

int vdxTarUntar::Fail(const wxString& sWhy)
{
    m_sLastError = sWhy;
    return 0;
}

int vdxTarUntar::OpenPack(const wxChar* szFilePath, const wxChar* szRootFolder, int /*bAppend*/)
{
    if (!szFilePath || !*szFilePath)
        return 0;
    if (!szRootFolder)
        m_szRootFolder = wxFileName(szFilePath).GetPath();
    else if (wxFileName::DirExists(szRootFolder))
        m_szRootFolder = wxFileName::DirName(szRootFolder).GetFullPath();
    else
        m_szRootFolder = szRootFolder;
    return 1;
}

int vdxTarUntar::OpenUnPack(const wxChar* szFileName)
{
    if (!szFileName)
        return 0;
    m_szOutputFolder = wxString(szFileName).BeforeFirst('.');
    return 1;
}

int vdxTarUntar::CreateFolder(const wxChar* szFolder) { return szFolder && *szFolder ? 1 : 0; }

int vdxTarUntar::CreateFilePath(const wxChar* szFilePath)
{
    if (!szFilePath)
        return 0;
    const wxString folder = wxFileName(szFilePath).GetPath();
    if (folder.empty())
        return 0;
    wxFileName::Mkdir(folder, 0755, wxPATH_MKDIR_FULL);
    return 1;
}

int vdxTarUntar::UnPack(const wxChar* szArchiveFileName, const wxString& sPassword, wxString* szFolder,
                        int bIgnoreFilePath, wxString sFileName)
{
    if (!szArchiveFileName || !szFolder)
        return 0;
    OpenUnPack(szArchiveFileName);
    m_sPassword = sPassword;
    m_bIsArchiveBkUpCreated = false;
    m_sBackupNameZip.clear();
    m_szOutputFolder = *szFolder;
    const int result = UnPackTo(szArchiveFileName, sFileName, szFolder->wc_str(), bIgnoreFilePath, wxString());
    if (result && !m_sAppendix.empty()) {
        *szFolder = m_szOutputFolder + (m_szOutputFolder.EndsWith("/") ? "" : "/") + vd_archive::WithoutTrailingSlash(m_sAppendix);
        m_sAppendix.clear();
    }
    return result;
}

int vdxTarUntar::UnPackTarStream(wxInputStream& stream, const wxString& sArchive, const wxString& sWanted,
                                 const wxString& sFolder, int bIgnoreFilePath, const wxString& sFileNameShort,
                                 std::uint64_t& budget, vd_archive::WrittenMembers& written, bool& bDamaged)
{
    // Hard links are written once the stream has passed: their data is their target's, read in a second pass.
    struct Linked {
        std::size_t target;
        wxString sRelative;
        wxDateTime when;
    };
    std::vector<Linked> linked;
    const wxString kind = KindOf(sArchive);
    TarMembers members(stream, WholeLinkNames(sArchive, kind));
    wxString name;
    while (wxTarEntry* entry = members.Next(name)) {
        if (!IsSelected(name, sWanted))
            continue;
        if (entry->IsDir()) {
            if (m_sAppendix.empty())
                m_sAppendix = name;
            continue;
        }
        const int type = entry->GetTypeFlag();
        // Symbolic links, devices and pipes are never made: a link could lead a later member out of the folder.
        if (type != wxTAR_REGTYPE && type != wxTAR_CONTTYPE && type != 0 && type != wxTAR_LNKTYPE)
            continue;
        wxString member = name;
        if (bIgnoreFilePath && member.Find('/') != wxNOT_FOUND)
            member = member.AfterFirst('/');
        const std::optional<wxString> relative = vd_archive::SafeMemberPath(sFileNameShort.empty() ? member : sFileNameShort);
        if (!relative)
            return Fail(sArchive + ": the member \"" + name +
                        "\" would be written outside the unpack folder");
        // A later member of the path stands over a link met before it.
        std::erase_if(linked, [&](const Linked& l) { return l.sRelative == *relative; });
        if (members.IsHardLink()) {
            // A link with nothing to stand for is left out of a folder or the whole archive, as the listing
            // leaves it; asked for by name it is an error, not an empty file.
            if (!members.Target() && !SameMemberName(vd_archive::WithoutTrailingSlash(name), sWanted))
                continue;
            if (!members.Target())
                return Fail(sArchive + ": the member \"" + name + "\" is a hard link to \"" + members.LinkName() +
                            "\", which the archive does not hold before it");
            linked.push_back({members.Target()->index, *relative, DosTime(entry->GetDateTime())});
            continue;
        }
        const vd_archive::MemberWrite w = vd_archive::WriteMember(
            sFolder, *relative, members.Data(), static_cast<std::uint64_t>(entry->GetSize()),
            DosTime(entry->GetDateTime()), budget);
        written.Note(*relative, w);
        if (!w.ok) {
            bDamaged = members.Damaged();
            return Fail(sArchive + ": " + w.sError);
        }
    }
    bDamaged = members.Damaged();
    if (linked.empty() || bDamaged)
        return 1;
    std::stable_sort(linked.begin(), linked.end(), [](const Linked& a, const Linked& b) { return a.target < b.target; });
    ArchiveInput again(sArchive, kind);
    if (!again.IsOk())
        return Fail(sArchive + ": the archive cannot be opened");
    // Links repeat bytes the archive holds once, so even a plain tar's links are held to the limits of a
    // compressed one.
    std::uint64_t linkBudget = again.FileSize() * m_limits.expansion + m_limits.freeBytes;
    TarMembers second(again.Data());
    auto next = linked.begin();
    while (next != linked.end()) {
        const wxTarEntry* entry = second.Next(name);
        if (!entry)
            break;
        if (second.Index() != next->target)
            continue;
        const auto size = static_cast<std::uint64_t>(entry->GetSize());
        // The first link of a target takes the stream's bytes; the others copy what it wrote.
        const Linked& first = *next;
        vd_archive::MemberWrite w = vd_archive::WriteMember(sFolder, first.sRelative, second.Data(),
                                                            size, first.when, linkBudget);
        written.Note(first.sRelative, w);
        for (++next; w.ok && next != linked.end() && next->target == first.target; ++next) {
            wxFileInputStream copy(sFolder + "/" + first.sRelative);
            w = vd_archive::WriteMember(sFolder, next->sRelative, copy, size, next->when, linkBudget);
            written.Note(next->sRelative, w);
        }
        if (!w.ok) {
            bDamaged = second.Damaged();
            return Fail(sArchive + ": " + w.sError);
        }
    }
    if (next != linked.end() || second.Damaged() || again.Damaged()) {
        bDamaged = true;
        return Fail(sArchive + ": the archive is damaged or cut short");
    }
    return 1;
}

int vdxTarUntar::UnPackSingle(wxInputStream& stream, const wxString& sArchive, const wxString& sWanted,
                              const wxString& sFolder, int bIgnoreFilePath, const wxString& sFileNameShort,
                              std::uint64_t& budget, vd_archive::WrittenMembers& written)
{
    if (sWanted.empty())
        return Fail(sArchive + ": no name to write its file under");
    if (sWanted.EndsWith("/")) {
        if (m_sAppendix.empty())
            m_sAppendix = sWanted;
        return 1;
    }
    wxString name = sFileNameShort.empty() ? sWanted : sFileNameShort;
    if (bIgnoreFilePath && name.Find('/') != wxNOT_FOUND)
        name = name.AfterFirst('/');
    const std::optional<wxString> relative = vd_archive::SafeMemberPath(name);
    if (!relative)
        return Fail(sArchive + ": the name \"" + name + "\" would be written outside the unpack folder");
    wxStructStat st;
    const wxDateTime when = wxStat(sArchive, &st) == 0 ? DosTime(wxDateTime(st.st_mtime)) : wxDateTime();
    // The length is not known before the stream ends: copy to the end, within the budget. A stream that ended
    // on damage leaves no file: what it gave is cut short or wrong.
    const auto whole = [&stream]() -> wxString {
        const wxStreamError e = stream.GetLastError();
        return e == wxSTREAM_NO_ERROR || e == wxSTREAM_EOF ? wxString() : wxString("the archive is damaged or cut short");
    };
    const vd_archive::MemberWrite w =
        vd_archive::WriteMember(sFolder, *relative, stream, budget, when, budget, true, whole);
    written.Note(*relative, w);
    return w.ok ? 1 : Fail(sArchive + ": " + w.sError);
}

int vdxTarUntar::UnPackTo(const wxString& sArchiveName, wxString& sFileName, const wxChar* szTempFolderPath,
                          int bIgnoreFilePath, wxString sFileNameShort)
{
    m_sLastError.clear();
    if (!szTempFolderPath || !CreateFolder(szTempFolderPath))
        return Fail(sArchiveName + ": no folder to extract into");
    const wxString kind = KindOf(sArchiveName);
    if (!IsTarKind(kind) && !IsSingleKind(kind))
        return 1; // not an archive of this family: nothing to extract
    ArchiveInput in(sArchiveName, kind);
    if (!in.IsOk())
        return Fail(sArchiveName + ": the archive cannot be opened");
    std::uint64_t budget = BudgetFor(in, m_limits);
    const wxString folder = szTempFolderPath;
    vd_archive::WrittenMembers written;
    bool damaged = false;
    int result = IsTarKind(kind)
        ? UnPackTarStream(in.Data(), sArchiveName, sFileName, folder, bIgnoreFilePath, sFileNameShort, budget,
                          written, damaged)
        : UnPackSingle(in.Data(), sArchiveName, sFileName, folder, bIgnoreFilePath, sFileNameShort, budget, written);
    // A compressed archive's checksum comes after its last member: what was written before it proved the archive
    // damaged may hold wrong bytes. The folder is the session's own, for members the user opens, so a damaged
    // read takes back all it wrote; a member that fails for another reason leaves those before it.
    if (damaged || in.Damaged()) {
        written.Remove(folder);
        if (result)
            result = Fail(sArchiveName + ": the archive is damaged or cut short");
    }
    return result;
}

std::int64_t vdxTarUntar::GetArchiveDetails(const wxString& sFileName, const wxString& sArchiveName,
                                            int /*bUnzipOnly*/, int bAddmit)
{
    const wxString source = m_bIsArchiveBkUpCreated && wxFileName::FileExists(m_sBackupNameZip) ? m_sBackupNameZip
                                                                                                 : sArchiveName;
    const wxString kind = KindOf(sArchiveName);
    auto removed = [&](const wxString& name) {
        if (!bAddmit)
            return false;
        for (const wxString& r : m_listToRemove)
            if (SameMemberName(vd_archive::WithoutTrailingSlash(name), r))
                return true;
        return false;
    };
    std::int64_t total = 0;
    auto count = [&](const wxString& name, std::int64_t size) {
        if (removed(name) || !IsSelected(name, sFileName))
            return true;
        total += size;
        return bAddmit != 0; // without bAddmit the first selected item is the answer
    };
    if (IsKind(kind, {"tar", "tar.gz", "tgz"})) {
        ArchiveInput in(source, kind);
        if (!in.IsOk())
            return 0;
        TarMembers members(in.Data(), WholeLinkNames(source, kind));
        wxString name;
        while (wxTarEntry* entry = members.Next(name)) {
            const std::int64_t size = members.IsHardLink()
                ? (members.Target() ? static_cast<std::int64_t>(members.Target()->size) : 0)
                : static_cast<std::int64_t>(entry->GetSize());
            if (!count(name, size))
                break;
        }
        return total;
    }
    if (IsKind(kind, {"gz", "bz2", "tar.bz2", "tbz", "tb2"})) {
        ArchiveInput in(source, kind);
        if (!in.IsOk())
            return 0;
        std::vector<char> buffer(kMeasureBlock);
        std::int64_t length = 0;
        do {
            in.Data().Read(buffer.data(), buffer.size());
            length += static_cast<std::int64_t>(in.Data().LastRead());
        } while (in.Data().LastRead() > 0);
        if (length > 0)
            count(SingleItemName(source), length);
    }
    return total;
}

void vdxTarUntar::ListMembers(const wxString& sArchive, stArchiveListing& out)
{
    const wxString kind = KindOf(sArchive);
    if (!IsTarKind(kind) && !IsSingleKind(kind))
        return;
    ArchiveInput in(sArchive, kind);
    if (!in.IsOk()) {
        out.sError = sArchive + ": the archive cannot be opened";
        return;
    }
    if (IsSingleKind(kind)) {
        const wxString name = SingleItemName(sArchive);
        std::vector<char> buffer(kMeasureBlock);
        std::uint64_t length = 0;
        do {
            in.Data().Read(buffer.data(), buffer.size());
            length += in.Data().LastRead();
        } while (in.Data().LastRead() > 0);
        if (in.Damaged()) {
            out.sError = sArchive + ": the archive is damaged or cut short";
            return;
        }
        wxStructStat st;
        if (!name.empty())
            out.members.push_back({name, length, wxStat(sArchive, &st) == 0 ? wxDateTime(st.st_mtime) : wxDateTime(),
                                   false});
        return;
    }
    TarMembers members(in.Data(), WholeLinkNames(sArchive, kind));
    wxString name;
    while (wxTarEntry* entry = members.Next(name)) {
        if (name == "./" || name == ".")
            continue; // the archive's own top folder
        const int type = entry->GetTypeFlag();
        const bool folder = entry->IsDir();
        const std::optional<wxString> path = vd_archive::SafeMemberPath(name);
        // What extraction never makes is not offered: symbolic links, devices, pipes, and names leaving the
        // folder. A hard link is its target's content; one to a member the archive lacks is listed, so that
        // opening it tells why it has no content.
        const bool hard = members.IsHardLink();
        if (!path || (!folder && !hard && type != wxTAR_REGTYPE && type != wxTAR_CONTTYPE && type != 0)) {
            ++out.nRefused;
            continue;
        }
        const std::uint64_t size = folder ? 0
            : hard ? (members.Target() ? members.Target()->size : 0)
                   : static_cast<std::uint64_t>(entry->GetSize());
        out.members.push_back({*path, size, entry->GetDateTime(), folder});
    }
    if (members.Damaged() || in.Damaged())
        out.sError = sArchive + ": the archive is damaged or cut short";
}

namespace {

// Bytes copied at a time while an archive is written anew.
constexpr size_t kRewriteBlock = 1024 * 1024;

// Hard links the rewrite keeps whose target it leaves out (deleted, or replaced by a file written anew): by the
// link's place among the members (from 1), the place of the plain member whose bytes it stands for.
std::map<std::size_t, std::size_t> OrphanedLinks(const wxString& sArchive, const wxString& kind,
                                                 const std::function<bool(const wxString&)>& dropped)
{
    std::map<std::size_t, std::size_t> orphans;
    ArchiveInput in(sArchive, kind);
    if (!in.IsOk())
        return orphans;
    vd_archive::TarRecordReader records(in.Data());
    vd_archive::TarRecordMember member;
    std::unordered_map<std::wstring, std::size_t> plain; // what each path holds so far
    std::vector<bool> droppedAt(1, false);
    std::size_t place = 0;
    while (records.Next(member)) {
        if (member.global)
            continue;
        ++place;
        const bool gone = dropped(member.name);
        droppedAt.push_back(gone);
        const std::optional<wxString> path = vd_archive::SafeMemberPath(member.name);
        std::optional<std::size_t> holds;
        if (member.type == wxTAR_LNKTYPE) {
            if (const std::optional<wxString> to = vd_archive::SafeMemberPath(member.linkName))
                if (const auto found = plain.find(to->ToStdWstring()); found != plain.end())
                    holds = found->second;
            // Dropping the name it links to (a link in a chain, say) leaves it as bare as dropping the bytes.
            if (holds && !gone && (droppedAt[*holds] || dropped(member.linkName)))
                orphans[place] = *holds;
        } else if (member.sparse || member.type == wxTAR_REGTYPE || member.type == wxTAR_CONTTYPE ||
                   member.type == '\0') {
            holds = place;
        }
        if (path && holds)
            plain[path->ToStdWstring()] = *holds;
        else if (path)
            plain.erase(path->ToStdWstring());
        if (!records.SkipBytes(member.paddedSize))
            break;
    }
    return orphans;
}

bool CopyAll(wxInputStream& from, wxOutputStream& to, std::vector<char>& buffer)
{
    for (;;) {
        from.Read(buffer.data(), buffer.size());
        const size_t n = from.LastRead();
        if (n == 0)
            return from.GetLastError() == wxSTREAM_NO_ERROR || from.GetLastError() == wxSTREAM_EOF;
        if (to.Write(buffer.data(), n).LastWrite() != n)
            return false;
    }
}

// Writes a sparse member's stored data, read from `stored`, as the data of a plain member of its whole length.
bool CopyExpanded(wxInputStream& stored, vd_archive::TarRecordMember member, wxOutputStream& to,
                  std::vector<char>& buffer)
{
    vd_archive::TarRecordReader records(stored);
    vd_archive::SparseMemberData expanded;
    if (!expanded.Start(records, member))
        return false;
    bool failed = false;
    while (const std::size_t n = expanded.Read(records, buffer.data(), buffer.size(), failed))
        if (!to.WriteAll(buffer.data(), n))
            return false;
    return !failed;
}

// Copies exactly `size` bytes, then zeros to the end of the record; false when the stream holds fewer.
bool CopyExactly(wxInputStream& from, wxOutputStream& to, std::uint64_t size, std::vector<char>& buffer)
{
    for (std::uint64_t left = size; left > 0;) {
        const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(left, buffer.size()));
        from.Read(buffer.data(), want);
        const std::size_t n = from.LastRead();
        if (n == 0 || !to.WriteAll(buffer.data(), n))
            return false;
        left -= n;
    }
    const std::vector<char> zeros(static_cast<std::size_t>(vd_archive::TarPadded(size) - size), '\0');
    return zeros.empty() || to.WriteAll(zeros.data(), zeros.size());
}

} // namespace

int vdxTarUntar::UpdateTarArchive(const wxString& szUntarFolder, const wxString& szTarPath,
                                  const std::vector<stMergeOperations>& listMergeOperations)
{
    m_sLastError.clear();
    m_listToRemove.Clear();
    // Troubles are told through LastError, not the toolkit's log on whatever thread writes.
    wxLogNull quiet;
    for (const stMergeOperations& op : listMergeOperations)
        if (op.btMode == kMergeOpDelete && op.sPathFrom == szTarPath)
            if (const std::optional<wxString> path = vd_archive::SafeMemberPath(op.sFileName))
                m_listToRemove.Add(*path);
    const std::string folder = std::string(szUntarFolder.fn_str());
    std::vector<std::string> added;
    if (!folder.empty())
        vd_archive::FolderFiles(folder, std::string(), added);
    if (m_listToRemove.IsEmpty() && added.empty())
        return 1;
    const wxString kind = KindOf(szTarPath);
    if (!IsTarKind(kind) && !IsSingleKind(kind))
        return Fail(szTarPath + ": the archive's kind cannot be written");
    vd_archive::ReplacementFile replacement(std::string(szTarPath.fn_str()));
    if (!replacement.IsOk())
        return Fail(szTarPath + ": no file can be made beside the archive");
    std::vector<char> buffer(kRewriteBlock);
    // Members are matched by the path extraction gives them, which is the path the folder result shows.
    auto removed = [this](const wxString& name) {
        const wxString bare = vd_archive::SafeMemberPath(name).value_or(name);
        for (const wxString& r : m_listToRemove)
            if (bare == r || bare.StartsWith(r + "/"))
                return true;
        return false;
    };
    {
        // The stream closes its own descriptor; the replacement keeps the first to flush and rename.
        wxFileOutputStream file(::dup(replacement.Fd()));
        std::unique_ptr<wxOutputStream> packed;
        if (IsKind(kind, {"tar.gz", "tgz", "gz"}))
            packed = std::make_unique<wxZlibOutputStream>(file, IsSingleKind(kind) ? 9 : -1, wxZLIB_GZIP);
        else if (IsKind(kind, {"tar.bz2", "tbz", "tb2", "bz2"}))
            packed = std::make_unique<BZip2OutputStream>(file);
        wxOutputStream& data = packed ? *packed : static_cast<wxOutputStream&>(file);
        bool ok = true;
        if (IsSingleKind(kind)) {
            // The one file of a gz or bz2 file: the one merged in, else the old content unless deleted.
            const wxString own = SingleItemName(szTarPath);
            if (!added.empty()) {
                wxFileInputStream in(wxString((folder + "/" + added.front()).c_str(), wxConvFile));
                ok = in.IsOk() && CopyAll(in, data, buffer);
            } else if (!removed(own)) {
                ArchiveInput in(szTarPath, kind);
                ok = in.IsOk() && CopyAll(in.Data(), data, buffer) && !in.Damaged();
            } else {
                return Fail(szTarPath + ": a compressed file cannot lose its only file");
            }
        } else {
            auto replaced = [&](const wxString& name) {
                const wxString path = vd_archive::SafeMemberPath(name).value_or(name);
                const std::string bytes(path.mb_str(vd_archive::MemberNameBytes()));
                return std::binary_search(added.begin(), added.end(), bytes);
            };
            ArchiveInput in(szTarPath, kind);
            if (!in.IsOk())
                return Fail(szTarPath + ": the archive cannot be opened");
            // A hard link whose target goes would name nothing: it takes the target's bytes as a file of its own,
            // kept aside while the target is passed over.
            const std::map<std::size_t, std::size_t> orphans = OrphanedLinks(
                szTarPath, kind, [&](const wxString& name) { return removed(name) || replaced(name); });
            struct Kept {
                std::unique_ptr<FILE, int (*)(FILE*)> file{nullptr, &std::fclose};
                std::uint64_t size = 0;
                // A sparse target is kept as stored; a link taking its bytes takes its sparse form too, so that
                // its holes stay holes.
                std::optional<vd_archive::TarRecordMember> sparse;
            };
            std::map<std::size_t, Kept> keptAside;
            for (const auto& [link, target] : orphans)
                keptAside.try_emplace(target);
            // Kept members are copied record for record: names, owners and extended headers stay as they were.
            vd_archive::TarRecordReader members(in.Data());
            vd_archive::TarRecordMember member;
            std::size_t place = 0;
            // A global header's time would rule over the header times of the members added after it.
            bool globalTime = false;
            while (ok && members.Next(member)) {
                globalTime = globalTime || member.datesMembers;
                if (!member.global)
                    ++place;
                const bool gone = !member.global && (removed(member.name) || replaced(member.name));
                if (const auto aside = member.global ? keptAside.end() : keptAside.find(place);
                    aside != keptAside.end()) {
                    Kept& kept = aside->second;
                    kept.file.reset(std::tmpfile());
                    kept.size = member.size;
                    if (member.sparse)
                        kept.sparse = member;
                    ok = kept.file != nullptr;
                    if (ok) {
                        wxFileOutputStream out(::dup(::fileno(kept.file.get())));
                        ok = members.CopyData(member, out) && out.Close();
                    }
                    // A target kept while a link to it goes (a chain of links) is written from the copy.
                    if (ok && !gone) {
                        ok = ::lseek(::fileno(kept.file.get()), 0, SEEK_SET) == 0 &&
                             data.WriteAll(member.header.data(), member.header.size());
                        wxFileInputStream bytes(::dup(::fileno(kept.file.get())));
                        ok = ok && bytes.IsOk() && CopyAll(bytes, data, buffer);
                    }
                    continue;
                }
                if (gone) {
                    ok = members.SkipBytes(member.paddedSize);
                    continue;
                }
                if (const auto orphan = orphans.find(place); orphan != orphans.end()) {
                    const Kept& aside = keptAside[orphan->second];
                    std::string header = member.header;
                    const std::string name(member.name.mb_str(vd_archive::MemberNameBytes()));
                    const bool sparse = aside.sparse && vd_archive::AsSparseFileHeader(header, name, *aside.sparse);
                    // Written out whole only where the sparse form cannot be kept, and then within the limits.
                    const std::uint64_t size = aside.sparse && !sparse ? aside.sparse->sparseSize : aside.size;
                    if (aside.sparse && !sparse && size > BudgetFor(in, m_limits))
                        return Fail(szTarPath + ": " + member.name + " would take " + wxString::Format("%llu",
                                    static_cast<unsigned long long>(size)) +
                                    " bytes written out, past the limits on what an archive may expand to");
                    ok = aside.file && (sparse || vd_archive::AsPlainFileHeader(header, size)) &&
                         ::lseek(::fileno(aside.file.get()), 0, SEEK_SET) == 0 &&
                         data.WriteAll(header.data(), header.size());
                    if (ok) {
                        wxFileInputStream bytes(::dup(::fileno(aside.file.get())));
                        ok = bytes.IsOk() && (aside.sparse && !sparse ? CopyExpanded(bytes, *aside.sparse, data, buffer)
                                                                      : CopyAll(bytes, data, buffer));
                    }
                    continue;
                }
                ok = data.WriteAll(member.header.data(), member.header.size()) && members.CopyData(member, data);
            }
            // A changed byte of a compressed archive shows only in its checksum at the stream's end: a rewrite
            // would otherwise give it a checksum anew.
            if (ok && (members.Damaged() || !members.ReadToEnd() || in.Damaged()))
                return Fail(szTarPath + ": the archive is damaged or cut short");
            // The toolkit writes a name's extended record in its own UTF-8, which turns a byte that is not UTF-8
            // into another name: such members are written here, ahead of those the toolkit writes, and all are
            // when each needs a time record of its own.
            std::vector<std::string> ownNames, toolkitNames;
            for (const std::string& rel : added) {
                const wxString name(rel.c_str(), vd_archive::MemberNameBytes());
                const wxScopedCharBuffer utf8 = name.utf8_str();
                (!globalTime && rel == std::string(utf8.data(), utf8.length()) ? toolkitNames : ownNames)
                    .push_back(rel);
            }
            // Writes the file of the unpack folder through `write`; false when it cannot be read.
            auto withFile = [&](const std::string& rel, const auto& write) {
                const wxString path((folder + "/" + rel).c_str(), wxConvFile);
                wxFileInputStream file(path);
                wxStructStat st;
                return file.IsOk() && wxStat(path, &st) == 0 && write(file, st);
            };
            for (auto rel = ownNames.begin(); ok && rel != ownNames.end(); ++rel)
                ok = withFile(*rel, [&](wxFileInputStream& file, const wxStructStat& st) {
                    // Owner and group as the toolkit gives its own entries.
                    const wxTarEntry like(wxString(rel->c_str(), vd_archive::MemberNameBytes()));
                    vd_archive::TarFileHeader header;
                    header.name = *rel;
                    header.size = static_cast<std::uint64_t>(st.st_size);
                    header.modified = st.st_mtime;
                    header.ownTimeRecord = globalTime;
                    header.mode = st.st_mode & 0777;
                    header.user = static_cast<unsigned>(like.GetUserId());
                    header.group = static_cast<unsigned>(like.GetGroupId());
                    header.userName = std::string(like.GetUserName().mb_str(vd_archive::MemberNameBytes()));
                    header.groupName = std::string(like.GetGroupName().mb_str(vd_archive::MemberNameBytes()));
                    const std::string records = vd_archive::PlainFileRecords(header);
                    return data.WriteAll(records.data(), records.size()) &&
                           CopyExactly(file, data, header.size, buffer);
                });
            wxTarOutputStream tar(data, wxTAR_PAX, vd_archive::MemberNameBytes());
            for (auto rel = toolkitNames.begin(); ok && rel != toolkitNames.end(); ++rel)
                ok = withFile(*rel, [&](wxFileInputStream& file, const wxStructStat& st) {
                    auto* entry = new wxTarEntry(wxString(rel->c_str(), vd_archive::MemberNameBytes()),
                                                 wxDateTime(st.st_mtime), static_cast<wxFileOffset>(st.st_size));
                    entry->SetMode(st.st_mode & 0777);
                    return tar.PutNextEntry(entry) && CopyAll(file, tar, buffer);
                });
            ok = tar.Close() && ok;
        }
        if (packed)
            ok = packed->Close() && ok;
        ok = ok && file.IsOk();
        if (!ok)
            return Fail(szTarPath + ": the new archive could not be written; the archive is as it was");
    }
    if (!replacement.Commit())
        return Fail(szTarPath + ": the new archive could not take the archive's place; the archive is as it was");
    // What is in the archive now leaves the unpack folder.
    for (const std::string& rel : added)
        ::unlink((folder + "/" + rel).c_str());
    return 1;
}
