// A find-duplicates search: search folders, walk, matching.
#include "duplicates/DuplicateScan.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <numeric>
#include <optional>
#include <thread>

#include "duplicates/ContentPrefetch.h"
#include "duplicates/DuplicateCriteria.h"
#include "duplicates/FDUtils.h"
#include "duplicates/FDRemotePaths.h"
#include "duplicates/NamePatterns.h"
#include "duplicates/RemoteFolderSource.h"
#include "duplicates/TarMembers.h"
#include "foundation/paths/ArchiveKind.h"
#include "foundation/paths/RemotePath.h"
#include "foundation/text/DatesAndLocales.h"
#include "net/ServerPath.h"

namespace {

// Up to this many files the progress bar takes a step per file; above, one step per tenth.
constexpr unsigned kStepPerFileUpTo = 10;

struct DirCloser {
    void operator()(DIR* d) const { closedir(d); }
};

wxDateTime WholeSeconds(time_t t) { return wxDateTime(t); }

// ASCII names, nearly all, are the same in every file-name encoding and need no conversion.
wxString NameOf(const char* name8)
{
    std::size_t length = 0;
    for (; name8[length]; ++length)
        if (static_cast<unsigned char>(name8[length]) >= 0x80)
            return wxString(name8, *wxConvFileName);
    return wxString::FromAscii(name8, length);
}

bool IsLink(const wxString& sPath)
{
    struct stat st;
    return lstat(sPath.fn_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

} // namespace

void DuplicateScanControl::Cancel()
{
    m_bCancelled = true;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bPaused = false;
    m_wake.notify_all();
}

void DuplicateScanControl::Pause()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bPaused = true;
}

void DuplicateScanControl::Resume()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bPaused = false;
    m_wake.notify_all();
}

bool DuplicateScanControl::TestDestroy()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_wake.wait(lock, [this] { return !m_bPaused || m_bCancelled.load(); });
    return m_bCancelled.load();
}

wxArrayString SearchFoldersToScan(const wxArrayString& folders)
{
    std::vector<wxString> sorted(folders.begin(), folders.end());
    std::sort(sorted.begin(), sorted.end(), [](const wxString& a, const wxString& b) { return b < a; });
    wxArrayString kept;
    for (const wxString& folder : sorted) {
        const bool inside = std::any_of(sorted.begin(), sorted.end(), [&](const wxString& other) {
            return &other != &folder && folder.StartsWith(other + "/");
        });
        if (!inside)
            kept.Add(folder);
    }
    return kept;
}

DuplicateScan::DuplicateScan(const vdxDuplicateCriteria& criteria, DuplicateScanControl& control,
                             DuplicateScanEvents* pEvents)
    : m_criteria(criteria), m_control(control), m_pEvents(pEvents), m_matcher(criteria, pEvents)
{
}

bool DuplicateScan::FirstMeeting(const wxString& sFullPath, const struct stat& st, bool bViaLink)
{
    const std::pair<std::uint64_t, std::uint64_t> id{static_cast<std::uint64_t>(st.st_dev),
                                                     static_cast<std::uint64_t>(st.st_ino)};
    if (m_seen.insert(id).second) {
        if (bViaLink)
            m_metThroughLink.emplace(id, MetThroughLink{m_found.size(), sFullPath});
        return true;
    }
    ++m_stats.sameFileAgain;
    // The file's own path, not the link's: names are compared, and what is acted on is the file itself. An
    // archive's members follow their archive's entry, each path beginning with the archive's.
    if (const auto linked = m_metThroughLink.find(id); !bViaLink && linked != m_metThroughLink.end()) {
        const wxString& link = linked->second.linkPath;
        for (std::size_t i = linked->second.first; i < m_found.size(); ++i) {
            const wxString path = m_found[i].path.Unpack();
            if (path != link && !path.StartsWith(link + "/"))
                break;
            m_found[i].path = PackedPath(sFullPath + path.Mid(link.length()));
        }
        m_metThroughLink.erase(linked);
    }
    return false;
}

bool DuplicateScan::Keep(const wxString& sFullPath, const struct stat& st, bool bViaLink)
{
    if (!FirstMeeting(sFullPath, st, bViaLink))
        return false;
    m_found.push_back(Found{PackedPath(sFullPath), static_cast<std::uint64_t>(st.st_size), st.st_ctime, st.st_mtime,
                            static_cast<std::uint32_t>(st.st_mode)});
    return true;
}

namespace {

// The folder of a member inside its archive ("" at the archive's top), without its trailing "/".
wxString FolderOfMember(const wxString& sName)
{
    const int slash = sName.Find('/', true);
    return slash == wxNOT_FOUND ? wxString() : sName.Left(static_cast<size_t>(slash));
}

// The one folder at the archive's top that every member lies in, or "" when they do not share one.
wxString TopFolderOf(const std::vector<TarMember>& members)
{
    wxString top;
    for (const TarMember& m : members) {
        const int slash = m.sName.Find('/');
        if (slash == wxNOT_FOUND)
            return wxString();
        const wxString first = m.sName.Left(static_cast<size_t>(slash));
        if (!top.empty() && first != top)
            return wxString();
        top = first;
    }
    return top;
}

} // namespace

void DuplicateScan::WalkTar(const wxString& sArchive, const struct stat& st, bool bViaLink)
{
    // An archive reached twice would make each of its members its own duplicate.
    if (!FirstMeeting(sArchive, st, bViaLink))
        return;
    std::vector<TarMember> members;
    if (!ListTarMembers(sArchive, members))
        ++m_stats.unreadableFolders;
    // With subfolders left out only the files directly in the archive's top are searched: in its one top folder
    // when all its members lie in one, as an archive made of a folder has them.
    std::optional<wxString> top;
    if (m_criteria.m_bIgnoreSubFolders)
        top = TopFolderOf(members);
    for (TarMember& m : members) {
        const wxString name = vdxFDUtils::GetFileName(m.sName);
        if (name.empty() || (m_criteria.m_bIgnoreHiddenFiles && name.StartsWith(".")))
            continue;
        if (top && FolderOfMember(m.sName) != *top)
            continue;
        const wxString full = sArchive + "/" + m.sName;
        if (EnumerateDir(m_criteria, full, false) && EnumerateFile(m_criteria, name) &&
            vdxFDUtils::ApplyIgnoreOptions(m_criteria, full, m.ullSize))
            m_found.push_back(Found{PackedPath(full), m.ullSize, 0, m.llModified, m.uiMode, true});
    }
}

namespace {

// Remote names are outside input: one that is no plain name would put its local copy elsewhere.
bool IsPlainName(const wxString& sName) { return !sName.empty() && sName != "." && sName != ".." && !sName.Contains("/"); }

// How each entry of one listing is shown: by the text of its name where that text is its alone, else by its own
// bytes, escaped as its address writes them. Twins that read alike ("d\xE9" read as ISO-8859-1 beside UTF-8
// "d\xC3\xA9") are both shown by bytes, and so is a name whose text is another's escaped form ("caf%E9"): no two
// rows look alike, and a shown path names the bytes it was found by.
std::vector<wxString> ShownRemoteNames(const std::vector<RemoteFolderSource::Entry>& entries)
{
    std::vector<wxString> shown;
    for (const RemoteFolderSource::Entry& e : entries)
        shown.push_back(e.name);
    // Each round shows at least one more entry by its bytes, and no two entries have the same bytes.
    for (bool changed = true; changed;) {
        changed = false;
        std::map<wxString, unsigned> uses;
        for (const wxString& name : shown)
            ++uses[name];
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const RemoteFolderSource::Entry& e = entries[i];
            const wxString own = e.address.empty() ? e.name : e.address.AfterLast('/');
            if (uses[shown[i]] > 1 && shown[i] != own) {
                shown[i] = own;
                changed = true;
            }
        }
    }
    return shown;
}

} // namespace

bool DuplicateScan::WalkRemote(const wxString& sFolder, bool bSubfolders)
{
    if (!m_pRemote)
        return true;
    const wxString top = sFolder.EndsWith("/") ? sFolder : sFolder + "/";
    if (m_matcher.ComparesContent()) {
        wxString local;
        if (m_pRemote->Download(top, bSubfolders, local))
            m_remoteCopies.push_back(RemoteCopy{top, local.EndsWith("/") ? local : local + "/"});
        if (m_control.Cancelled())
            return false;
    }
    // Each folder as shown, as asked for (in the bytes its listing gave it, since two folders can read alike) and
    // as its names read, which is where the downloaded copy holds it.
    struct RemoteFolder {
        wxString shown, asked, text;
    };
    std::deque<RemoteFolder> folders{{top, top, top}};
    std::vector<RemoteFolderSource::Entry> entries;
    for (bool first = true; !folders.empty(); first = false) {
        const auto [folder, asked, text] = std::move(folders.front());
        folders.pop_front();
        wxString withoutSlash = folder;
        withoutSlash.RemoveLast();
        if (!first && !EnumerateDir(m_criteria, withoutSlash, true))
            continue;
        entries.clear();
        if (!m_pRemote->List(asked, entries))
            ++m_stats.unreadableFolders;
        if (m_control.TestDestroy())
            return false;
        const std::vector<wxString> shownNames = ShownRemoteNames(entries);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const RemoteFolderSource::Entry& e = entries[i];
            if (!IsPlainName(e.name))
                continue;
            const wxString& shown = shownNames[i];
            if (e.folder) {
                if (bSubfolders)
                    folders.push_back({folder + shown + "/", (e.address.empty() ? asked + e.name : e.address) + "/",
                                       text + e.name + "/"});
                continue;
            }
            const wxString full = folder + shown;
            if (!EnumerateDir(m_criteria, full, false) || !EnumerateFile(m_criteria, e.name) ||
                !vdxFDUtils::ApplyIgnoreOptionsForFTP(m_criteria, e.name, e.size))
                continue;
            Found found{PackedPath(full), e.size, 0, korta_util::UnixSeconds(e.modified), e.permissions, false, true,
                        PackedPath(e.address)};
            m_found.push_back(std::move(found));
            if (m_matcher.ComparesContent())
                m_remoteFiles.push_back(RemoteFile{full, text + e.name, e.address});
        }
    }
    return true;
}

void DuplicateScan::FetchOwnCopies()
{
    std::map<wxString, unsigned> readAlike;
    for (const RemoteFile& file : m_remoteFiles)
        ++readAlike[file.text];
    // The downloaded copy holds files by the text of their names: twins that read alike land on one place there.
    for (const RemoteFile& file : m_remoteFiles) {
        if (m_control.TestDestroy())
            return;
        wxString local;
        if ((file.shown != file.text || readAlike[file.text] > 1) &&
            m_pRemote->FetchFile(file.address.empty() ? file.shown : file.address, local))
            m_ownCopies.emplace(file.address.empty() ? file.shown : file.address, local);
    }
    std::vector<RemoteFile>().swap(m_remoteFiles);
}

wxString DuplicateScan::ContentPath(const wxString& sPath, const wxString& sAddress) const
{
    if (const auto own = m_ownCopies.find(sAddress.empty() ? sPath : sAddress); own != m_ownCopies.end())
        return own->second;
    for (const RemoteCopy& copy : m_remoteCopies)
        if (sPath.StartsWith(copy.address))
            return copy.localFolder + sPath.Mid(copy.address.length());
    return sPath;
}

bool DuplicateScan::Walk(const wxString& sFolder, bool bSubfolders)
{
    // Linked folders are never entered, so a link back up the tree cannot make the walk endless.
    if (IsLink(sFolder))
        return true;
    // A tar archive given as a search folder is searched itself.
    if (struct stat st; korta_util::ArchiveKindOfName(vdxFDUtils::GetFileName(sFolder)) == korta_util::VD_ARCHIVE_TAR &&
                        stat(sFolder.fn_str(), &st) == 0 && S_ISREG(st.st_mode)) {
        if (EnumerateDir(m_criteria, sFolder, true))
            WalkTar(sFolder, st, false);
        return true;
    }
    std::unique_ptr<DIR, DirCloser> dir(opendir(sFolder.fn_str()));
    if (!dir) {
        struct stat st;
        if (stat(sFolder.fn_str(), &st) == 0 && S_ISDIR(st.st_mode))
            ++m_stats.unreadableFolders;
        return true;
    }
    bool first = true;
    while (dirent* entry = readdir(dir.get())) {
        const char* name8 = entry->d_name;
        if (!strcmp(name8, ".") || !strcmp(name8, ".."))
            continue;
        if (m_criteria.m_bIgnoreHiddenFiles && name8[0] == '.')
            continue;
        if (!first && (m_control.TestDestroy() || m_control.Cancelled()))
            return false;
        first = false;
        const wxString name = NameOf(name8);
        const wxString full = sFolder.EndsWith("/") ? sFolder + name : sFolder + "/" + name;
        struct stat st;
        const bool isLink = entry->d_type == DT_LNK || (entry->d_type == DT_UNKNOWN && IsLink(full));
        const bool isFolder = isLink ? false
                              : entry->d_type == DT_DIR ? true
                              : entry->d_type == DT_UNKNOWN ? (lstat(full.fn_str(), &st) == 0 && S_ISDIR(st.st_mode))
                                                            : false;
        if (isFolder) {
            if (bSubfolders && EnumerateDir(m_criteria, full, true) &&
                !(m_criteria.m_bIgnoreRecyclebinFiles && vdxFDUtils::IsRecyclebinPath(full)) &&
                !Walk(full, true))
                return false;
            continue;
        }
        // Named from the open folder: no conversion of the whole path, no walk down it again.
        const int followed = fstatat(dirfd(dir.get()), name8, &st, 0);
        if (isLink && followed == 0 && S_ISDIR(st.st_mode))
            continue; // a linked folder is never entered
        const unsigned long kind = korta_util::ArchiveKindOfName(name);
        if (kind == korta_util::VD_ARCHIVE_ZIP)
            continue; // searched like a folder, but nothing is read inside zip archives
        if (followed != 0 || !S_ISREG(st.st_mode)) {
            ++m_stats.notRegularFiles;
            continue;
        }
        if (kind == korta_util::VD_ARCHIVE_TAR) {
            // An archive is searched like a subfolder: not at all when subfolders are left out.
            if (bSubfolders && EnumerateDir(m_criteria, full, true))
                WalkTar(full, st, isLink);
            continue;
        }
        if (EnumerateDir(m_criteria, full, false) && EnumerateFile(m_criteria, name) &&
            vdxFDUtils::ApplyIgnoreOptions(m_criteria, full, static_cast<std::uint64_t>(st.st_size)))
            Keep(full, st, isLink);
    }
    return true;
}

void DuplicateScan::PlanReading(ContentPrefetch& prefetch, std::vector<ContentDigest*>& digests,
                                std::vector<bool>& alone) const
{
    constexpr std::uint32_t kAlone = std::numeric_limits<std::uint32_t>::max();
    const std::size_t count = m_found.size();
    std::vector<wxString> names;
    if (m_criteria.m_bFileName) {
        names.reserve(count);
        for (const Found& f : m_found)
            names.push_back(m_matcher.NameKey(f.path.Unpack()));
    }
    auto sameName = [&](std::uint32_t a, std::uint32_t b) { return names.empty() || names[a] == names[b]; };
    std::vector<std::uint32_t> order;
    order.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i)
        if (!m_matcher.OutsideSizeLimits(m_found[i].size))
            order.push_back(i);
    std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        if (m_found[a].size != m_found[b].size)
            return m_found[a].size < m_found[b].size;
        return !names.empty() && names[a] < names[b];
    });
    std::vector<std::uint32_t> groupOf(count, kAlone);
    std::vector<bool> pairable;
    for (std::size_t k = 0; k < order.size();) {
        std::size_t end = k + 1;
        while (end < order.size() && m_found[order[end]].size == m_found[order[k]].size &&
               sameName(order[end], order[k]))
            ++end;
        if (end - k > 1) {
            bool members = false;
            for (std::size_t j = k; j < end; ++j) {
                groupOf[order[j]] = static_cast<std::uint32_t>(pairable.size());
                members |= m_found[order[j]].member || m_found[order[j]].remote;
            }
            pairable.push_back(!members);
        }
        k = end;
    }
    // Members of tar archives are left to the matching, read where they lie; a group holding one is never
    // settled by pairs, as the matching hashes the member.
    std::vector<std::string> natives(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        if (groupOf[i] == kAlone || m_found[i].member || m_found[i].remote)
            continue;
        const wxString path = m_found[i].path.Unpack(); // the buffer may point into it
        const wxScopedCharBuffer native = path.fn_str();
        if (native.data())
            natives[i].assign(native.data(), native.length());
        else
            pairable[groupOf[i]] = false;
    }
    alone.assign(count, false);
    for (std::uint32_t i = 0; i < count; ++i)
        alone[i] = groupOf[i] == kAlone;
    digests.assign(count, nullptr);
    auto read = [&](std::uint32_t i) {
        return groupOf[i] != kAlone && !m_found[i].member && !m_found[i].remote && !natives[i].empty();
    };
    std::size_t reading = 0;
    for (std::uint32_t i = 0; i < count; ++i)
        reading += read(i) ? 1 : 0;
    prefetch.Reserve(reading);
    for (std::uint32_t i = 0; i < count; ++i)
        if (read(i))
            digests[i] = prefetch.Add(std::move(natives[i]), m_found[i].size, groupOf[i], pairable[groupOf[i]]);
}

bool DuplicateScan::Run()
{
    const wxArrayString folders = SearchFoldersToScan(m_criteria.m_sSearchFolderPaths);
    const bool subfolders = !m_criteria.m_bIgnoreSubFolders;
    // One walk serves as the counting pass: the files it keeps are then matched in the order it met them.
    for (const wxString& folder : folders) {
        if (m_control.TestDestroy())
            return false;
        const bool remote = korta_util::IsFTPFile(folder.wc_str(), nullptr);
        if (!(remote ? WalkRemote(folder, subfolders) : Walk(folder, subfolders)))
            return false;
    }
    FetchOwnCopies();
    if (m_control.Cancelled())
        return false;
    if (!m_remoteCopies.empty() || !m_ownCopies.empty())
        m_matcher.SetContentPath(
            [this](const wxString& path, const wxString& address) { return ContentPath(path, address); });
    m_stats.filesFound = m_found.size();
    // Only the walk asks whether a file was met before.
    std::set<std::pair<std::uint64_t, std::uint64_t>>().swap(m_seen);
    m_metThroughLink.clear();
    const unsigned count = static_cast<unsigned>(m_found.size());
    const unsigned step = count <= kStepPerFileUpTo ? 1 : count / kStepPerFileUpTo;
    m_uiRange = count <= kStepPerFileUpTo ? count + 2 : count / step + 2;
    if (m_control.Cancelled())
        return false;
    if (m_pEvents)
        m_pEvents->OnRange(m_uiRange);
    // Declared before the digests it fills are handed to the matching, so its readers stop first.
    ContentPrefetch prefetch(m_control, std::thread::hardware_concurrency());
    std::vector<ContentDigest*> digests;
    std::vector<bool> alone;
    if (m_matcher.ComparesContent()) {
        PlanReading(prefetch, digests, alone);
        if (!prefetch.Start())
            return false;
    }
    // A file no other can equal is not kept for matching at all: most files of a tree have a size of their
    // own. Sizes as a criterion put files of near sizes into one run, where even these are read, so they stay.
    if (m_criteria.m_bFileSize)
        alone.clear();
    unsigned counter = 0;
    for (std::size_t i = 0; !m_found.empty(); ++i) {
        Found found = std::move(m_found.front());
        m_found.pop_front();
        if (m_control.TestDestroy()) {
            m_matcher.ReleaseSortedSet(); // its files point into the reading ahead, which ends here
            return false;
        }
        if (!alone.empty() && alone[i]) {
            if (m_pEvents && ++counter % step == 0)
                m_pEvents->OnProgressStep();
            continue;
        }
        stDupFileData file;
        if (found.remote) {
            const wxString path = found.path.Unpack();
            const wxString name = vdxFDUtils::GetFileName(path);
            file = vdxRemoteSearch::RemoteFoundFile(path.Left(path.length() - name.length()), name, found.size,
                                                   WholeSeconds(static_cast<time_t>(found.modified)), found.mode);
            file.sFileAddress = found.address.Unpack();
            m_matcher.StoreFile(std::move(file), nullptr);
            if (m_pEvents && ++counter % step == 0)
                m_pEvents->OnProgressStep();
            continue;
        }
        file.sFilePath = found.path.Unpack();
        file.ullFileSize = found.size;
        // Creation as the platform reports it for a file's times: its status change time.
        // A member's header carries no creation time.
        if (!found.member)
            file.dtDateCreationTime = WholeSeconds(static_cast<time_t>(found.changed));
        if (found.member) {
            wxString archive;
            SplitTarMemberPath(file.sFilePath, archive, file.sFileName);
            file.bIsArchive = true;
            file.dwFileType = kTarFileType;
        }
        file.dtDateModificationTime = WholeSeconds(static_cast<time_t>(found.modified));
        file.uiFilePermissions = found.mode;
        file.sFileAttributes = vdxFDUtils::GetFilePermissions(found.mode);
        m_matcher.StoreFile(std::move(file), digests.empty() ? nullptr : digests[i]);
        ++counter;
        if (m_pEvents && counter % step == 0)
            m_pEvents->OnProgressStep();
    }
    m_matcher.ReleaseSortedSet();
    m_stats.unreadableFiles = m_matcher.UnreadableCount();
    return !m_control.Cancelled();
}
