// Unpack folders of a folder session's archive panes and the items brought onto disk in them.
#include "archives/ArchivePanes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>

#include "archives/MemberFiles.h"
#include "archives/MergeOperationsAccounting.h"
#include "archives/UnrarRAR.h"
#include "foundation/compare/PaneNumbers.h"
#include "foundation/files/FileOps.h"
#include "foundation/paths/ArchiveKind.h"
#include "foundation/paths/NativePath.h"
#include "foundation/services/Prompt.h"
#include "foundation/text/Translated.h"
#include "foundation/threads/ProgressData.h"

namespace {

bool IsZipKind(unsigned long k) { return k == korta_util::VD_ARCHIVE_ZIP || k == korta_util::VD_ARCHIVE_JAR; }
bool IsTarKind(unsigned long k)
{
    return k == korta_util::VD_ARCHIVE_TAR || k == korta_util::VD_ARCHIVE_TARGZ || k == korta_util::VD_ARCHIVE_TARBZ2;
}

// The folder names by kind and pane, as the rest of the program knows them.
wxString FolderName(unsigned long kind, int pane)
{
    const char* base = IsZipKind(kind) ? "VDUnzip" : kind == korta_util::VD_ARCHIVE_RAR ? "VDUnrar" : "VDUnTar";
    return wxString::Format("%s%d", base, pane);
}

wxString CollapseSlashes(wxString s)
{
    while (s.Replace("//", "/"))
        ;
    return s;
}

bool IsBelow(const wxString& sPath, const wxString& sFolder)
{
    return !sFolder.empty() && sPath.StartsWith(sFolder + "/");
}

// The session folders of this run and the archive panes alive in it, so that an editor's save can tell a copy
// some session will still write back from one whose session has gone. Lock order: `liveLock`, then a panes'
// copies lock, then `madeLock` (which guards every session's own folder name too).
struct SessionFolders {
    std::mutex liveLock;
    std::vector<const vdArchivePanes*> live;
    std::mutex madeLock;
    std::vector<wxString> made;
};

SessionFolders& Sessions()
{
    static SessionFolders sessions;
    return sessions;
}

// The final reports of a progress.
constexpr unsigned int kProgressComplete = 2;
constexpr unsigned int kProgressFailure = 3;

} // namespace

vdArchivePanes::vdArchivePanes()
{
    std::lock_guard<std::mutex> guard(Sessions().liveLock);
    Sessions().live.push_back(this);
}

vdArchivePanes::~vdArchivePanes()
{
    {
        std::lock_guard<std::mutex> guard(Sessions().liveLock);
        std::erase(Sessions().live, this);
    }
    RemoveTempArchiveFolders();
}

vdArchivePanes::Pane* vdArchivePanes::At(int pane)
{
    return pane >= 1 && pane <= 3 ? &m_panes[static_cast<size_t>(vd::ZeroBasedOf(pane))] : nullptr;
}

const vdArchivePanes::Pane* vdArchivePanes::At(int pane) const
{
    return pane >= 1 && pane <= 3 ? &m_panes[static_cast<size_t>(vd::ZeroBasedOf(pane))] : nullptr;
}

bool vdArchivePanes::SameArchive(const Pane& a, const Pane& b)
{
    return a.kind && a.kind == b.kind && a.archive == b.archive;
}

wxString vdArchivePanes::SharedMergeFolder(const Pane& p) const
{
    if (!p.merged.empty() && wxDirExists(p.merged))
        return p.merged;
    for (const Pane& same : m_panes)
        if (SameArchive(same, p) && !same.merged.empty() && wxDirExists(same.merged))
            return same.merged;
    return wxString();
}

int vdArchivePanes::Fail(const wxString& sWhy)
{
    m_sLastError = sWhy;
    return 0;
}

void vdArchivePanes::SetPane(int pane, unsigned long ulKind, const wxString& sArchivePath)
{
    Pane* p = At(pane);
    if (!p)
        return;
    if (!IsZipKind(ulKind) && !IsTarKind(ulKind) && ulKind != korta_util::VD_ARCHIVE_RAR)
        ulKind = 0;
    if (p->kind == ulKind && p->archive == sArchivePath)
        return;
    // What another archive left in the pane's folders is not this one's; the merge folder of an archive another
    // pane still shows stays that pane's (it may hold saves taken through this pane for it).
    const auto heir = std::find_if(m_panes.begin(), m_panes.end(),
                                   [&](const Pane& other) { return &other != p && SameArchive(other, *p); });
    const bool shared = !p->merged.empty() && heir != m_panes.end();
    if (shared && heir->merged.empty())
        heir->merged = p->merged;
    // The unpack folder goes with the folder that keeps it apart from the pane's other archives.
    if (!p->unpack.empty())
        korta_util::vdw_delete_dir(p->unpack.BeforeLast('/').wc_str());
    if (!p->merged.empty() && !shared)
        korta_util::vdw_delete_dir(p->merged.wc_str());
    p->merged.clear();
    ForgetCopies(*p);
    SetArchivePassword(pane, wxString());
    // The abandoned-copy check reads these from the window thread under the copies lock.
    std::lock_guard<std::mutex> guard(m_copiesLock);
    p->unpack.clear();
    p->shown = ++m_nShown;
    p->kind = ulKind;
    p->archive = ulKind ? sArchivePath : wxString();
}

unsigned long vdArchivePanes::Kind(int pane) const
{
    const Pane* p = At(pane);
    return p ? p->kind : 0;
}

wxString vdArchivePanes::ArchivePath(int pane) const
{
    const Pane* p = At(pane);
    return p ? p->archive : wxString();
}

wxString vdArchivePanes::UnpackFolder(int pane) const
{
    const Pane* p = At(pane);
    return p ? p->unpack : wxString();
}

wxString vdArchivePanes::MergeFolder(int pane) const
{
    const Pane* p = At(pane);
    return p ? SharedMergeFolder(*p) : wxString();
}

bool vdArchivePanes::HasMergedFiles(const wxString& sMerged)
{
    if (sMerged.empty())
        return false;
    std::vector<std::string> files;
    vd_archive::FolderFiles(korta_util::PathToNative(sMerged), std::string(), files);
    return !files.empty();
}

bool vdArchivePanes::HasPendingChanges() const
{
    if (!PendingChanges().empty())
        return true;
    return std::any_of(m_panes.begin(), m_panes.end(),
                       [this](const Pane& p) { return HasMergedFiles(p.merged) || HasChangedCopies(p); });
}

bool vdArchivePanes::HasUnwrittenChanges(int pane) const
{
    const Pane* p = At(pane);
    if (!p || (!IsZipKind(p->kind) && !IsTarKind(p->kind)))
        return false;
    if (HasMergedFiles(SharedMergeFolder(*p)))
        return true;
    if (std::any_of(m_panes.begin(), m_panes.end(),
                    [&](const Pane& same) { return SameArchive(same, *p) && HasChangedCopies(same); }))
        return true;
    const std::vector<stMergeOperations> queue = PendingChanges();
    return std::any_of(queue.begin(), queue.end(), [&](stMergeOperations op) {
        return IsMergeOperationsItemToAdd(p->archive, op.sPathFrom, op.sPathTo, op.sFileName, op.sFileNameShort,
                                          op.btMode) &&
               (op.sPathFrom == p->archive || op.sPathTo == p->archive);
    });
}

std::vector<int> vdArchivePanes::PanesThatMustStay(const std::array<wxString, 3>& next) const
{
    std::array<bool, 3> keeps{};
    for (std::size_t i = 0; i < m_panes.size(); ++i) {
        wxString input = next[i];
        while (input.size() > 1 && input.EndsWith("/"))
            input.RemoveLast();
        keeps[i] = m_panes[i].kind && input == m_panes[i].archive;
    }
    const auto keptElsewhere = [&](std::size_t n) {
        for (std::size_t m = 0; m < m_panes.size(); ++m)
            if (m != n && keeps[m] && SameArchive(m_panes[m], m_panes[n]))
                return true;
        return false;
    };
    std::vector<int> staying;
    for (std::size_t i = 0; i < m_panes.size(); ++i) {
        const int pane = static_cast<int>(i) + 1;
        // Copies saved in the pane's own unpack folder that no merge folder took go with that folder.
        if (keeps[i] || (keptElsewhere(i) && !HasChangedCopies(m_panes[i])) || !HasUnwrittenChanges(pane))
            continue;
        staying.push_back(pane);
    }
    return staying;
}

void vdArchivePanes::SetArchivePassword(int iFrameNum, const wxString& wsPassword)
{
    std::lock_guard<std::mutex> guard(m_passwordLock);
    if (Pane* p = At(iFrameNum))
        p->password = wsPassword;
}

wxString vdArchivePanes::ArchivePassword(int pane) const
{
    std::lock_guard<std::mutex> guard(m_passwordLock);
    const Pane* p = At(pane);
    return p ? p->password : wxString();
}

wxString vdArchivePanes::SessionFolder()
{
    if (!m_sSessionFolder.empty() && wxDirExists(m_sSessionFolder))
        return m_sSessionFolder;
    // One folder per session, private to the user: two sessions never share an unpack folder, and no other
    // user can put a file or a link where a member is about to be written.
    std::string pattern = korta_util::PathToNative(wxFileName::GetTempDir() + "/vdx-unpack-XXXXXX");
    std::lock_guard<std::mutex> guard(Sessions().madeLock);
    if (!::mkdtemp(pattern.data()))
        return m_sSessionFolder = wxString();
    m_sSessionFolder = korta_util::NativeToPath(pattern);
    Sessions().made.push_back(m_sSessionFolder);
    return m_sSessionFolder;
}

int vdArchivePanes::PrepareUnArcFolder(int nFrame, int bClear)
{
    const int pane = nFrame == 2 || nFrame == 3 ? nFrame : 1;
    Pane& p = *At(pane);
    if (!p.kind)
        return 0;
    if (bClear) {
        if (!p.unpack.empty())
            korta_util::vdw_delete_dir(p.unpack.wc_str());
        ForgetCopies(p);
        return 0;
    }
    if (!p.unpack.empty() && wxDirExists(p.unpack))
        return 1;
    const wxString session = SessionFolder();
    if (session.empty())
        return Fail(_("No folder can be made to unpack the archive into"));
    const wxString folder = session + wxString::Format("/%u/", p.shown) + FolderName(p.kind, pane);
    if (!wxDirExists(folder) && !wxFileName::Mkdir(folder, 0700, wxPATH_MKDIR_FULL))
        return Fail(wxString::Format(_("%s cannot be made"), folder));
    std::lock_guard<std::mutex> guard(m_copiesLock);
    p.unpack = folder;
    return 1;
}

int vdArchivePanes::PrepareForChangingArchive(int nFrame, const wxString& sName, wxString& sUnPath,
                                              const wxString& szPathToInclude, int bForDirMerge,
                                              wxString* sPathToClean)
{
    m_sLastError.clear();
    if (sPathToClean)
        sPathToClean->clear();
    Pane* p = At(nFrame);
    if (!p)
        return Fail(_("No such pane"));
    if (!p->kind)
        return 1;
    const wxString extractPath = CollapseSlashes(szPathToInclude.EndsWith("/") ? szPathToInclude : szPathToInclude + "/");
    const wxString relative = extractPath.Mid(p->archive.size() + 1);
    const std::optional<wxString> item = MemberOf(*p, szPathToInclude, sName);
    if (!item)
        return Fail(wxString::Format(_("%s does not lie inside %s"), szPathToInclude + "/" + sName, p->archive));
    if (!PrepareUnArcFolder(nFrame, 0))
        return 0;
    if (bForDirMerge) {
        if (p->kind == korta_util::VD_ARCHIVE_RAR)
            return Fail(wxString::Format(_("%s is a RAR archive, which is only read"), p->archive));
        // What merges write waits in a folder of its own until the archive is written: the copies taken out to
        // be opened are packed back only once changed.
        if (MergeFolderOf(*p).empty())
            return Fail(_("No folder can be made to unpack the archive into"));
        wxString error;
        const std::optional<wxString> folder = vd_archive::SafeMemberPath(relative);
        if (folder && !vd_archive::MakeMemberFolders(p->merged, *folder, error))
            return Fail(error);
        const wxString target = p->merged + "/" + (folder ? *folder + "/" : wxString());
        if (sPathToClean)
            *sPathToClean = target;
        sUnPath = target + sName;
        return 1;
    }
    // Taking the item out again would replace a copy saved since: that copy waits for the archive first.
    if (wxString error; !TakeChangedCopies(*p, error))
        return Fail(error);
    const std::map<wxString, CopyStamp> before = StampsBelow(p->unpack, *item);
    int ok = 0;
    wxString password = ArchivePassword(nFrame);
    if (IsZipKind(p->kind)) {
        if (!m_pUnzipZip)
            m_pUnzipZip = std::make_unique<CUnzipZip>(0, false);
        m_pUnzipZip->SetPasswordAsker(m_pAsker);
        m_pUnzipZip->CloseUnzip();
        wxString into = p->unpack;
        ok = m_pUnzipZip->Unzip(password, p->archive.wc_str(), &into, 0, *item);
        password = m_pUnzipZip->GetPassword();
        m_pUnzipZip->CloseUnzip();
        if (!ok)
            m_sLastError = m_pUnzipZip->LastError();
    } else if (IsTarKind(p->kind)) {
        if (!m_pTarUntar)
            m_pTarUntar = std::make_unique<vdxTarUntar>(0, false);
        wxString into = p->unpack;
        ok = m_pTarUntar->UnPack(p->archive.wc_str(), password, &into, 0, *item);
        if (!ok)
            m_sLastError = m_pTarUntar->LastError();
    } else if (p->kind == korta_util::VD_ARCHIVE_RAR) {
        CUnrarRAR rar;
        rar.SetPasswordAsker(m_pAsker);
        ok = rar.Unrar(p->archive, p->unpack, *item, password);
        if (!ok)
            m_sLastError = rar.LastError();
    }
    // A password the reader learned serves the pane's next extraction.
    if (!password.empty())
        SetArchivePassword(nFrame, password);
    // Until the archive is written its bytes of a member saved or merged into since are stale: opening them would
    // show the old content, and a further save would overwrite the first.
    std::map<wxString, CopyStamp> notBefore = before;
    if (wxString error; ok && !PutBackPendingCopies(*p, *item, notBefore, error))
        return Fail(error);
    const wxString extracted = p->unpack + "/" + *item;
    if (ok && !wxFileExists(extracted) && !wxDirExists(extracted))
        return Fail(wxString::Format(_("%s is not in the archive %s"), *item, p->archive));
    if (!ok) {
        if (m_sLastError.empty())
            m_sLastError = wxString::Format(_("%s could not be taken out of %s"), *item, p->archive);
        return 0;
    }
    RecordCopies(*p, *item, notBefore);
    if (sPathToClean)
        *sPathToClean = p->unpack;
    sUnPath = extracted;
    return 1;
}

std::optional<vdArchivePanes::CopyStamp> vdArchivePanes::StampOf(const wxString& sPath)
{
    struct stat st {};
    if (::lstat(korta_util::PathToNative(sPath).c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return CopyStamp{static_cast<std::int64_t>(st.st_size), static_cast<std::int64_t>(st.st_mtim.tv_sec),
                     static_cast<std::int64_t>(st.st_mtim.tv_nsec), static_cast<std::uint64_t>(st.st_ino)};
}

wxString vdArchivePanes::MergeFolderOf(Pane& p)
{
    // One folder for every pane showing the archive: its write takes what was merged or saved through any of
    // them, and a member changed through two keeps the later change.
    if (const wxString shared = SharedMergeFolder(p); !shared.empty())
        return p.merged = shared;
    const wxString session = SessionFolder();
    if (session.empty())
        return wxString();
    // Named after the pane, unless another pane still holds that name for the archive it shows.
    const int own = static_cast<int>(&p - m_panes.data()) + 1;
    wxString merged;
    for (const int pane : {own, 1, 2, 3}) {
        const wxString name = session + wxString::Format("/VDMerged%d", pane);
        if (std::none_of(m_panes.begin(), m_panes.end(),
                         [&](const Pane& other) { return &other != &p && other.merged == name; })) {
            merged = name;
            break;
        }
    }
    if (!wxDirExists(merged) && !wxFileName::Mkdir(merged, 0700, 0))
        return wxString();
    p.merged = merged;
    return p.merged;
}

std::map<wxString, vdArchivePanes::CopyStamp> vdArchivePanes::StampsBelow(const wxString& sUnpack,
                                                                           const wxString& sItem)
{
    std::vector<std::string> files;
    if (wxDirExists(sUnpack + "/" + sItem))
        vd_archive::FolderFiles(korta_util::PathToNative(sUnpack), korta_util::PathToNative(sItem), files);
    else
        files.push_back(korta_util::PathToNative(sItem));
    std::map<wxString, CopyStamp> stamps;
    for (const std::string& file : files) {
        const wxString relative = korta_util::NativeToPath(file);
        if (const std::optional<CopyStamp> stamp = StampOf(sUnpack + "/" + relative))
            stamps.emplace(relative, *stamp);
    }
    return stamps;
}

void vdArchivePanes::RecordCopies(Pane& p, const wxString& sItem, const std::map<wxString, CopyStamp>& before)
{
    // RAR archives are only read: what is saved into their copies stays there.
    if (!IsZipKind(p.kind) && !IsTarKind(p.kind))
        return;
    std::lock_guard<std::mutex> guard(m_copiesLock);
    for (const auto& [relative, stamp] : StampsBelow(p.unpack, sItem)) {
        // Extraction writes each member as a new file, so a file it left as it was is none of its members (a
        // backup or an editor's swap file beside a copy) and must never be packed. A copy noted before is a
        // member even if its new file happens to match the old stamp.
        const auto old = before.find(relative);
        if (old == before.end() || !(old->second == stamp) || p.copies.contains(relative))
            p.copies[relative] = stamp;
    }
}

bool vdArchivePanes::HasChangedCopies(const Pane& p) const
{
    std::lock_guard<std::mutex> guard(m_copiesLock);
    return std::any_of(p.copies.begin(), p.copies.end(), [&](const auto& copy) {
        const std::optional<CopyStamp> now = StampOf(p.unpack + "/" + copy.first);
        return now && !(*now == copy.second);
    });
}

bool vdArchivePanes::TakeChangedCopies(Pane& p, wxString& sError)
{
    std::lock_guard<std::mutex> guard(m_copiesLock);
    struct Changed {
        const Pane* pane;
        const wxString* relative;
        CopyStamp* stamp;
        CopyStamp now;
    };
    std::vector<Changed> changed;
    for (Pane& same : m_panes) {
        if (&same != &p && !SameArchive(same, p))
            continue;
        for (auto& [relative, stamp] : same.copies) {
            const std::optional<CopyStamp> now = StampOf(same.unpack + "/" + relative);
            // A copy deleted is no deletion from the archive; one unchanged is the archive's own content.
            if (now && !(*now == stamp))
                changed.push_back({&same, &relative, &stamp, *now});
        }
    }
    // Oldest save first, so that of one member saved through two panes the later save is what stays.
    std::stable_sort(changed.begin(), changed.end(), [](const Changed& a, const Changed& b) {
        return std::pair(a.now.mtimeSec, a.now.mtimeNsec) < std::pair(b.now.mtimeSec, b.now.mtimeNsec);
    });
    for (const Changed& c : changed) {
        const wxString& relative = *c.relative;
        const wxString source = c.pane->unpack + "/" + relative;
        const CopyStamp& now = c.now;
        const wxString merged = MergeFolderOf(p);
        if (merged.empty()) {
            sError = wxString::Format(_("No folder can be made to keep the changes to %s until it is written"),
                                      p.archive);
            return false;
        }
        const int slash = relative.Find('/', true);
        if (slash != wxNOT_FOUND && !vd_archive::MakeMemberFolders(merged, relative.Left(slash), sError))
            return false;
        const wxString target = merged + "/" + relative;
        if (!korta_util::CopyFileTo(source.wc_str(), target.wc_str(), false)) {
            sError = wxString::Format(_("%s cannot be copied to %s"), source, target);
            return false;
        }
        // The member takes the time the copy was saved at, as a file merged in takes its own.
        const timespec times[2] = {{0, UTIME_OMIT}, {now.mtimeSec, now.mtimeNsec}};
        ::utimensat(AT_FDCWD, korta_util::PathToNative(target).c_str(), times, 0);
        *c.stamp = now;
    }
    return true;
}

bool vdArchivePanes::PutBackPendingCopies(Pane& p, const wxString& sItem, std::map<wxString, CopyStamp>& before,
                                         wxString& sError)
{
    const wxString merged = SharedMergeFolder(p);
    if (merged.empty())
        return true;
    std::vector<std::string> files;
    if (wxDirExists(merged + "/" + sItem))
        vd_archive::FolderFiles(korta_util::PathToNative(merged), korta_util::PathToNative(sItem), files);
    else if (StampOf(merged + "/" + sItem))
        files.push_back(korta_util::PathToNative(sItem));
    for (const std::string& file : files) {
        const wxString relative = korta_util::NativeToPath(file);
        const wxString source = merged + "/" + relative;
        const wxString target = p.unpack + "/" + relative;
        const std::optional<CopyStamp> stamp = StampOf(source);
        const int slash = relative.Find('/', true);
        if (slash != wxNOT_FOUND && !vd_archive::MakeMemberFolders(p.unpack, relative.Left(slash), sError))
            return false;
        if (!stamp || !korta_util::CopyFileTo(source.wc_str(), target.wc_str(), false)) {
            sError = wxString::Format(_("%s cannot be copied to %s"), source, target);
            return false;
        }
        // The copy shows the time of the change it carries, as the member will once written.
        const timespec times[2] = {{0, UTIME_OMIT}, {stamp->mtimeSec, stamp->mtimeNsec}};
        ::utimensat(AT_FDCWD, korta_util::PathToNative(target).c_str(), times, 0);
        before.erase(relative);
    }
    return true;
}

void vdArchivePanes::RemoveMergedItem(const wxString& sPath)
{
    struct stat st {};
    const std::string native = korta_util::PathToNative(sPath);
    if (::lstat(native.c_str(), &st) != 0)
        return;
    if (S_ISDIR(st.st_mode))
        korta_util::vdw_delete_dir(sPath.wc_str());
    else
        ::unlink(native.c_str());
}

void vdArchivePanes::ForgetCopies(Pane& p)
{
    std::lock_guard<std::mutex> guard(m_copiesLock);
    p.copies.clear();
}

std::optional<wxString> vdArchivePanes::MemberOf(const Pane& p, const wxString& sFolder, const wxString& sName) const
{
    // The folder result shows members under the archive's own path: what follows it is the folder inside.
    const wxString folder = CollapseSlashes(sFolder.EndsWith("/") ? sFolder : sFolder + "/");
    const wxString archiveName = p.archive + "/";
    if (!folder.StartsWith(archiveName) || sName.Find('/') != wxNOT_FOUND)
        return std::nullopt;
    // The item lands below the unpack folder or nowhere: a name leading out is refused here as in the readers.
    return vd_archive::SafeMemberPath(folder.Mid(archiveName.size()) + sName);
}

bool vdArchivePanes::QueueArchiveDelete(int nFrame, const wxString& sFolder, const wxString& sName)
{
    Pane* p = At(nFrame);
    // RAR archives are only read.
    if (!p || (!IsTarKind(p->kind) && !IsZipKind(p->kind)))
        return false;
    const std::optional<wxString> member = MemberOf(*p, sFolder, sName);
    if (!member)
        return false;
    // The deletion is the user's later word on the member: a copy of it saved before, noted or already taken
    // into the merge folder, must not bring it back, through any pane that shows this archive. Taken under the
    // lock that guards that taking.
    {
        std::lock_guard<std::mutex> guard(m_copiesLock);
        for (Pane& same : m_panes) {
            if (!SameArchive(same, *p))
                continue;
            std::erase_if(same.copies, [&](const auto& copy) {
                return copy.first == *member || copy.first.StartsWith(*member + "/");
            });
            if (!same.merged.empty())
                RemoveMergedItem(same.merged + "/" + *member);
        }
    }
    // Kept as the folder result shows it; each repack classifies it against the archives of that moment.
    stMergeOperations op;
    op.sPathFrom = sFolder.EndsWith("/") ? sFolder : sFolder + "/";
    op.sFileName = sName;
    op.btMode = kMergeOpDelete;
    std::lock_guard<std::mutex> guard(m_queueLock);
    m_queue.push_back(op);
    return true;
}

std::vector<stMergeOperations> vdArchivePanes::PendingChanges() const
{
    std::lock_guard<std::mutex> guard(m_queueLock);
    return m_queue;
}

int vdArchivePanes::IsMergeOperationsItemToAdd(const wxString& sZipName, wxString& sPathFrom, wxString& sPathTo,
                                               wxString& sFileName, wxString& sFileNameShort,
                                               unsigned char& btMode) const
{
    std::array<wxString, 3> archives;
    for (std::size_t i = 0; i < m_panes.size(); ++i)
        archives[i] = m_panes[i].archive;
    return vd_archive::ClassifyMergeOperation(archives, sZipName, sPathFrom, sPathTo, sFileName, sFileNameShort,
                                              btMode);
}

std::int64_t vdArchivePanes::MemberSize(const wxString& sArchive, const wxString& sMember) const
{
    const auto pane = std::find_if(m_panes.begin(), m_panes.end(),
                                   [&](const Pane& p) { return p.kind && p.archive == sArchive; });
    if (pane == m_panes.end())
        return 0;
    if (IsZipKind(pane->kind)) {
        CUnzipZip reader(m_iSessionId, false);
        if (!reader.OpenUnzip(sArchive.wc_str()))
            return 0;
        // A folder counts with everything below it, as its deletion takes all of that.
        const std::int64_t size = reader.GetZipDetails(sMember, 0, 1);
        reader.CloseUnzip();
        return size;
    }
    if (IsTarKind(pane->kind))
        return vdxTarUntar(m_iSessionId, false).GetArchiveDetails(sMember, sArchive, 0, 1);
    return 0;
}

int vdArchivePanes::GetMergeOperationsDetails(const wxString& sZipName, std::uint64_t& dwSize)
{
    std::vector<stMergeOperations> queue = PendingChanges();
    for (stMergeOperations& op : queue) {
        stMergeOperations copy = op;
        if (!IsMergeOperationsItemToAdd(sZipName, copy.sPathFrom, copy.sPathTo, copy.sFileName,
                                        copy.sFileNameShort, copy.btMode) ||
            copy.btMode == kMergeOpOutOfRewritten)
            continue;
        if (copy.btMode == kMergeOpIntoArchive) {
            while (copy.sFileNameShort.StartsWith("/"))
                copy.sFileNameShort.Remove(0, 1);
            const wxString from = copy.sPathFrom.EndsWith("/") ? copy.sPathFrom : copy.sPathFrom + "/";
            copy.dwSize = vd_archive::GetDirDetails(copy.sPathFrom, nullptr, from + copy.sFileNameShort);
        } else {
            copy.dwSize = static_cast<std::uint64_t>(std::max<std::int64_t>(0, MemberSize(copy.sPathFrom, copy.sFileName)));
        }
        dwSize += copy.dwSize;
        op = copy;
    }
    // Changes only ever join the queue at its end while this runs: the ones measured keep their places.
    std::lock_guard<std::mutex> guard(m_queueLock);
    std::copy(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(std::min(queue.size(), m_queue.size())),
              m_queue.begin());
    return 1;
}

int vdArchivePanes::GetMergeOperationsDetailsForTar(const wxString& sTarName, std::uint64_t& dwSize)
{
    return GetMergeOperationsDetails(sTarName, dwSize);
}

bool vdArchivePanes::AddToArchive()
{
    // Copies saved since they were taken out go in as merged files do; one that cannot is told, and the
    // archives are written without it.
    wxString copyError;
    for (Pane& p : m_panes)
        if (wxString error; !TakeChangedCopies(p, error))
            copyError = error;
    const auto result = [&](bool allWritten) {
        if (allWritten && !copyError.empty())
            m_sLastError = copyError;
        return allWritten && copyError.empty();
    };
    if (!HasPendingChanges())
        return result(true);
    // Zip and jar archives first, then the tar family; an archive shown twice is written once.
    std::vector<Pane*> order;
    for (const bool zips : {true, false})
        for (Pane& p : m_panes)
            if ((zips ? IsZipKind(p.kind) : IsTarKind(p.kind)) &&
                std::none_of(order.begin(), order.end(), [&](const Pane* o) { return SameArchive(*o, p); }))
                order.push_back(&p);
    struct Work {
        Pane* pane;
        wxString merged; // shared by every pane showing the archive
        std::uint64_t bytes;
    };
    std::vector<Work> work;
    std::uint64_t total = 0;
    for (Pane* p : order) {
        std::uint64_t queued = 0;
        if (IsZipKind(p->kind))
            GetMergeOperationsDetails(p->archive, queued);
        else
            GetMergeOperationsDetailsForTar(p->archive, queued);
        bool emptyFile = false;
        const wxString merged = SharedMergeFolder(*p);
        const std::uint64_t added = vd_archive::GetDirDetails(merged, &emptyFile, wxString());
        const std::vector<stMergeOperations> queue = PendingChanges();
        const bool changed = std::any_of(queue.begin(), queue.end(), [&](const stMergeOperations& op) {
            return op.sPathFrom == p->archive && (op.btMode == kMergeOpDelete || op.btMode == kMergeOpFromArchive);
        });
        if (!changed && added == 0 && !emptyFile)
            continue;
        work.push_back({p, merged, queued + added});
        total += queued + added;
    }
    if (work.empty())
        return result(true);
    progressData progress(m_iSessionId, 0);
    progress.SetInitData(total, _("Writing archives"), 1, false);
    bool allWritten = true;
    std::vector<wxString> written;
    std::uint64_t done = 0;
    for (const Work& w : work) {
        Pane& p = *w.pane;
        // Copies taken out and only opened are the archive's own content: the queue, what merges wrote and the
        // copies saved since change it.
        wxString error;
        if (Rewrite(p, w.merged, PendingChanges(), error)) {
            written.push_back(p.archive);
            // Copies taken out before, through any pane showing the archive, no longer match it. Their notes
            // stay: an editor that still holds one and saves it again makes it anew, and that copy goes in at
            // the next write. A pane whose saved copies no merge folder could take keeps them: the only copy.
            for (const Pane& same : m_panes)
                if (SameArchive(same, p) && !same.unpack.empty() && !HasChangedCopies(same))
                    korta_util::vdw_delete_dir(same.unpack.wc_str());
        } else {
            m_sLastError = error;
            allWritten = false;
        }
        done += w.bytes;
        progress.setIncrement(done, -1, false, nullptr);
    }
    progress.SetComplete(allWritten ? kProgressComplete : kProgressFailure);
    std::lock_guard<std::mutex> guard(m_queueLock);
    m_queue.erase(std::remove_if(m_queue.begin(), m_queue.end(),
                                 [&](const stMergeOperations& op) {
                                     return std::find(written.begin(), written.end(), op.sPathFrom) !=
                                            written.end();
                                 }),
                  m_queue.end());
    return result(allWritten);
}

bool vdArchivePanes::Rewrite(const Pane& p, const wxString& sFolder, const std::vector<stMergeOperations>& queue,
                             wxString& sError)
{
    if (IsZipKind(p.kind)) {
        wxString password;
        {
            std::lock_guard<std::mutex> guard(m_passwordLock);
            password = p.password;
        }
        CUnzipZip writer(0, false);
        if (writer.UpdateZip(sFolder, p.archive, password, queue))
            return true;
        sError = writer.LastError();
        return false;
    }
    vdxTarUntar writer(0, false);
    if (writer.UpdateTarArchive(sFolder, p.archive, queue))
        return true;
    sError = writer.LastError();
    return false;
}

void vdArchivePanes::RemoveTempArchiveFolders()
{
    for (Pane& p : m_panes) {
        {
            std::lock_guard<std::mutex> guard(m_copiesLock);
            p.unpack.clear();
        }
        p.merged.clear();
        ForgetCopies(p);
    }
    if (!m_sSessionFolder.empty())
        korta_util::vdw_delete_dir(m_sSessionFolder.wc_str());
    std::lock_guard<std::mutex> guard(Sessions().madeLock);
    m_sSessionFolder.clear();
}

std::wstring vdArchivePanes::AbandonedCopyReason(const std::wstring& sPath)
{
    // True for each way a copy is left behind: its session closed, its pane turned to another input, the member
    // deleted; another pane may still show the archive, through a copy of its own.
    std::wstring reason = vd::Tr("%filename% was taken out of an archive, and no write of that archive takes this "
                                 "copy any more, so saving it there cannot reach the archive.");
    reason.replace(reason.find(L"%filename%"), 10, sPath);
    return reason;
}

bool vdArchivePanes::AskToSaveElsewhere(const std::wstring& sPath)
{
    const std::wstring question = AbandonedCopyReason(sPath) + L"\n\n" + vd::Tr("Save it under another name?");
    return vd::GetPrompt().MessageBox(question, vd::Tr("Veldane"), wxYES_NO | wxICON_WARNING) == wxID_YES;
}

bool vdArchivePanes::IsAbandonedCopy(const wxString& sPath)
{
    SessionFolders& sessions = Sessions();
    {
        std::lock_guard<std::mutex> guard(sessions.madeLock);
        if (std::none_of(sessions.made.begin(), sessions.made.end(),
                         [&](const wxString& folder) { return IsBelow(sPath, folder); }))
            return false;
    }
    std::lock_guard<std::mutex> guard(sessions.liveLock);
    for (const vdArchivePanes* panes : sessions.live) {
        {
            std::lock_guard<std::mutex> own(sessions.madeLock);
            if (!IsBelow(sPath, panes->m_sSessionFolder))
                continue;
        }
        std::lock_guard<std::mutex> copies(panes->m_copiesLock);
        for (const Pane& p : panes->m_panes) {
            if (!p.kind || !IsBelow(sPath, p.unpack))
                continue;
            // A RAR pane's copies never go back, as long as its session shows them.
            if (!IsZipKind(p.kind) && !IsTarKind(p.kind))
                return false;
            return !p.copies.contains(sPath.Mid(p.unpack.size() + 1));
        }
    }
    return true;
}
