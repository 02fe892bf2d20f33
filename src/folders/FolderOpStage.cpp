// Copies of folder merges staged in recognisable temporary files beside their targets, flushed in batches and
// renamed into place, and the sweep that removes temporary files a killed run left behind.
#include "folders/FolderOpStage.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <atomic>
#include <mutex>
#include <set>
#include <string_view>
#include <system_error>
#include <utility>

#include <wx/filename.h>
#include <wx/intl.h>

#include "foundation/files/AtomicFile.h"
#include "foundation/files/FdWrite.h"
#include "foundation/files/OpenForReading.h"
#include "foundation/files/UserFolders.h"
#include "foundation/paths/NativePath.h"
#include "foundation/text/SystemError.h"

namespace vd::folderop {

namespace {

// Read size of the fallback copy where the kernel cannot copy between the two files itself.
constexpr std::size_t kCopyChunk = 256 * 1024;

// Copies the whole open source into the open target; errno tells why when it fails.
bool CopyBytes(int in, int out, std::uint64_t size)
{
    std::uint64_t done = 0;
    bool kernel = true;
    while (kernel && done < size) {
        const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, size - done, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP)) {
            kernel = false; // copy by hand from where the kernel stopped
            break;
        }
        if (n < 0)
            return false;
        if (n == 0)
            break; // the source shrank: what is there now is copied, and the end check below decides
        done += static_cast<std::uint64_t>(n);
    }
    if (kernel) {
        // A source that grew after the stat is copied on to its real end.
        char probe[1];
        const ssize_t more = ::pread(in, probe, 1, static_cast<off_t>(done));
        if (more <= 0)
            return more == 0;
        kernel = false;
    }
    std::vector<char> buffer(kCopyChunk);
    if (::lseek(in, static_cast<off_t>(done), SEEK_SET) < 0 || ::lseek(out, static_cast<off_t>(done), SEEK_SET) < 0)
        return false;
    for (;;) {
        const long long n = korta_util::ReadFullFromFd(in, buffer.data(), buffer.size());
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        if (!korta_util::WriteAllToFd(out, buffer.data(), static_cast<std::size_t>(n)))
            return false;
    }
}

bool RenameInto(const std::string& from, const std::string& to, bool bNoReplace)
{
    if (!bNoReplace)
        return ::rename(from.c_str(), to.c_str()) == 0;
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL)
        return false;
    // A file system without the no-replace rename: a hard link refuses an existing name just the same.
    if (::link(from.c_str(), to.c_str()) != 0)
        return false;
    ::unlink(from.c_str());
    return true;
}

void SyncFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

int SweepNative(const std::string& folder)
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return 0;
    std::vector<std::string> folders, stale;
    while (dirent* e = ::readdir(dir)) {
        if (!std::strcmp(e->d_name, ".") || !std::strcmp(e->d_name, ".."))
            continue;
        const std::string child = folder + "/" + e->d_name;
        struct stat st {};
        if (::lstat(child.c_str(), &st) != 0)
            continue;
        if (S_ISDIR(st.st_mode))
            folders.push_back(child);
        else if ((S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)) && IsStageName(e->d_name))
            stale.push_back(child);
    }
    ::closedir(dir);
    int removed = 0;
    for (const std::string& s : stale)
        removed += ::unlink(s.c_str()) == 0 ? 1 : 0;
    for (const std::string& f : folders)
        removed += SweepNative(f);
    return removed;
}

// Where below the home folder the journals are kept.
const wxString kJournalBelowHome = ".local/state/veldane/copies";

std::mutex g_journalLock;
std::string g_journalFolder;
std::atomic<unsigned> g_journalCount{0};
// Why the journals' folder could not be had, kept till the user is told; the folder stays as it is for the rest
// of the run, so the user is told once.
wxString g_journalTrouble;
bool g_journalTold = false;

void NoteJournalTrouble(const std::string& folder, int sysError)
{
    std::lock_guard<std::mutex> lock(g_journalLock);
    if (!g_journalTrouble.empty() || g_journalTold)
        return;
    const wxString why = folder.empty() ? _("there is no home folder to keep it in")
                         : sysError != 0 ? korta_util::SystemErrorText(sysError)
                                         : _("the folder is not the user's own, or others may write to it");
    g_journalTrouble = wxString::Format(
        _("Folder copies keep no journal in %s (%s): temporary files that a copy cut off leaves beside its files "
          "are not removed at the next start."),
        folder.empty() ? "~/" + kJournalBelowHome : korta_util::NativeToPath(folder), why);
}

// Under the user's home folder; none without one (never a folder shared with others).
std::string JournalFolder()
{
    std::lock_guard<std::mutex> lock(g_journalLock);
    if (!g_journalFolder.empty())
        return g_journalFolder;
    return korta_util::HasHomeFolder() ? korta_util::PathToNative(korta_util::PathBelowHome(kJournalBelowHome))
                                       : std::string();
}

// The journals' folder must be the user's own: where others may write, a link planted at a journal's name would
// have a copy write through it, and a planted journal would name folders for the next start to sweep. It is
// opened once, never through a link at its name, and the journals are reached from that handle: the folder
// checked is the folder used. -1 when it is not such a folder.
int OpenOwnPrivateFolder(const std::string& folder)
{
    if (folder.empty())
        return -1;
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_uid != ::geteuid() || (st.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        ::close(fd);
        errno = 0; // no system error: the folder is there, but not a private one
        return -1;
    }
    return fd;
}

// Journal names: "stage-<pid>-<n>.list", one per staging set.
bool JournalPid(const std::string& name, long& pid)
{
    char tail[8] = {0};
    unsigned n = 0;
    return std::sscanf(name.c_str(), "stage-%ld-%u.%4s", &pid, &n, tail) == 3 && std::strcmp(tail, "list") == 0;
}

// Removes the staging leftovers directly in one folder (not below it).
int SweepOneFolder(const std::string& folder)
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return 0;
    std::vector<std::string> stale;
    while (dirent* e = ::readdir(dir)) {
        if (!IsStageName(e->d_name))
            continue;
        struct stat st {};
        const std::string child = folder + "/" + e->d_name;
        // A stage link is a link copied as one, caught before its rename.
        if (::lstat(child.c_str(), &st) == 0 && (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)))
            stale.push_back(child);
    }
    ::closedir(dir);
    int removed = 0;
    for (const std::string& s : stale)
        removed += ::unlink(s.c_str()) == 0 ? 1 : 0;
    return removed;
}

} // namespace

void SetStageJournalFolder(const std::string& folderNative)
{
    std::lock_guard<std::mutex> lock(g_journalLock);
    g_journalFolder = folderNative;
    // Another folder may do: its trouble, if any, is told afresh.
    g_journalTrouble.clear();
    g_journalTold = false;
}

wxString TakeJournalNotice()
{
    std::lock_guard<std::mutex> lock(g_journalLock);
    if (g_journalTrouble.empty())
        return wxString();
    g_journalTold = true;
    return std::exchange(g_journalTrouble, wxString());
}

int SweepAfterKilledRuns()
{
    const int folder = OpenOwnPrivateFolder(JournalFolder());
    if (folder < 0)
        return 0;
    const int listed = ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
    DIR* dir = listed < 0 ? nullptr : ::fdopendir(listed);
    if (!dir) {
        if (listed >= 0)
            ::close(listed);
        ::close(folder);
        return 0;
    }
    std::vector<std::string> journals;
    while (dirent* e = ::readdir(dir)) {
        long pid = 0;
        // A live process may still be copying: its temporary files are not leftovers.
        if (JournalPid(e->d_name, pid) && pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
            journals.push_back(e->d_name);
    }
    ::closedir(dir);
    int removed = 0;
    for (const std::string& j : journals) {
        const int fd = ::openat(folder, j.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (FILE* f = fd < 0 ? nullptr : ::fdopen(fd, "r")) {
            std::string line;
            for (int c; (c = std::fgetc(f)) != EOF;) {
                if (c != '\0') {
                    line += static_cast<char>(c);
                    continue;
                }
                removed += SweepOneFolder(line);
                line.clear();
            }
            std::fclose(f);
        } else if (fd >= 0) {
            ::close(fd);
        }
        ::unlinkat(folder, j.c_str(), 0);
    }
    ::close(folder);
    return removed;
}

void vdStagedCopies::Note(const std::string& folder)
{
    if (!m_noted.insert(folder).second)
        return;
    if (m_journalFd < 0 && !m_journalTried) {
        m_journalTried = true;
        const std::string dir = JournalFolder();
        if (!dir.empty())
            wxFileName::Mkdir(korta_util::NativeToPath(dir), 0700, wxPATH_MKDIR_FULL);
        if (m_journalDirFd < 0)
            m_journalDirFd = OpenOwnPrivateFolder(dir);
        if (m_journalDirFd < 0) {
            // The copies go on without a journal (a killed run then leaves its stage files); the user hears why.
            NoteJournalTrouble(dir, dir.empty() ? 0 : errno);
            return;
        }
        // A new file of its own, never one found under the name (nor through a link there). A name taken already
        // (a killed run that had this run's process number) passes to the next.
        for (int tries = 0; tries < 1000 && m_journalFd < 0; ++tries) {
            m_journal = "stage-" + std::to_string(::getpid()) + "-" + std::to_string(g_journalCount++) + ".list";
            m_journalFd = ::openat(m_journalDirFd, m_journal.c_str(),
                                   O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (m_journalFd < 0 && errno != EEXIST)
                break;
        }
        if (m_journalFd < 0)
            NoteJournalTrouble(dir, errno);
    }
    // Names end with a zero byte: a folder name may hold any other byte, a line end too.
    if (m_journalFd >= 0)
        korta_util::WriteAllToFd(m_journalFd, folder.c_str(), folder.size() + 1);
}

wxString StageErrorText(StageError e)
{
    switch (e) {
    case StageError::SourceUnreadable:
        return _("the source cannot be read");
    case StageError::TargetNotFile:
        return _("the target is not a file");
    case StageError::TargetExists:
        return _("the target exists");
    case StageError::NoSpace:
        return _("no space left on the target's disk");
    case StageError::FlushFailed:
        return _("the copy could not be flushed to the disk");
    case StageError::WriteFailed:
        return _("the copy could not be written");
    case StageError::None:
        break;
    }
    return wxString();
}

wxString StageErrorText(StageError e, int sysError)
{
    const wxString text = StageErrorText(e);
    return sysError ? text + " (" + wxString::FromUTF8(std::strerror(sysError)) + ")" : text;
}

wxString CopyFailedText(const wxString& sFrom, const wxString& sTo, StageError e, const wxString& sReason)
{
    return wxString::Format(_("Cannot copy file %s: %s"), e == StageError::SourceUnreadable ? sFrom : sTo, sReason);
}

bool IsStageName(const std::string& name)
{
    const std::size_t markLen = sizeof(kStageMark) - 1;
    // "." + at least one letter of the target's name + mark + six letters of mkstemp.
    if (name.size() < 1 + 1 + markLen + 6 || name[0] != '.')
        return false;
    const std::size_t at = name.size() - 6 - markLen;
    if (name.compare(at, markLen, kStageMark) != 0)
        return false;
    for (std::size_t i = name.size() - 6; i < name.size(); ++i) {
        const char c = name[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

int SweepStageFiles(const wxString& sFolder)
{
    std::string native = korta_util::PathToNative(sFolder);
    while (native.size() > 1 && native.back() == '/')
        native.pop_back();
    return native.empty() ? 0 : SweepNative(native);
}

vdStagedCopies::~vdStagedCopies()
{
    OnDone = nullptr; // the owner may be gone already
    Discard();
    StopWorkers();
    if (m_journalFd >= 0) {
        ::close(m_journalFd);
        ::unlinkat(m_journalDirFd, m_journal.c_str(), 0);
    }
    if (m_journalDirFd >= 0)
        ::close(m_journalDirFd);
}

void vdStagedCopies::Fail(StageError e, const std::string& source, const std::string& target, int sysError)
{
    m_error = e;
    m_sysError = sysError;
    m_failed.push_back({source, target, e, sysError});
}

vdStagedCopies::Staged StageOneCopy(const vdStagedCopies::Job& job)
{
    vdStagedCopies::Staged out;
    const auto failed = [&out](int err) {
        out.error = err == ENOSPC || err == EDQUOT ? StageError::NoSpace : StageError::WriteFailed;
        out.sysError = out.error == StageError::WriteFailed ? err : 0; // a full disk says so already
        return out;
    };
    // Only a regular file is copied; a pipe as the source would otherwise hold the copy until a writer came.
    const int in = korta_util::OpenRegularFile(job.source);
    struct stat st {};
    if (in < 0 || ::fstat(in, &st) != 0) {
        if (in >= 0)
            ::close(in);
        out.error = StageError::SourceUnreadable;
        return out;
    }
    struct stat tst {};
    if (::lstat(job.target.c_str(), &tst) == 0 && !S_ISREG(tst.st_mode) &&
        !(job.bOverLink && S_ISLNK(tst.st_mode))) {
        // A folder, link or device in the target's place stays what it is; a link compared as itself is
        // replaced by the rename, which never follows it.
        ::close(in);
        out.error = StageError::TargetNotFile;
        return out;
    }
    // The sweep needs only the first letter of the target's name, which a long name is cut to fit.
    std::string temp = korta_util::HiddenPatternBeside(job.target, std::string(kStageMark) + "XXXXXX");
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        ::close(in);
        return failed(err);
    }
    struct stat ost {};
    bool ok = ::fstat(fd, &ost) == 0 && CopyBytes(in, fd, static_cast<std::uint64_t>(st.st_size));
    int err = ok ? 0 : errno;
    ::close(in);
    if (ok) {
        const std::time_t mtime = job.mtime;
        // The compared time is the source's to the second: the source's own fraction of it goes along.
        const timespec modified = mtime && mtime != st.st_mtim.tv_sec ? timespec{mtime, 0} : st.st_mtim;
        const timespec times[2] = {mtime ? modified : timespec{st.st_atim.tv_sec, 0}, modified};
        // A copy owned by another than the source's owner (root copying a user's file) would run as that other
        // with the set-user-ID bit: it goes, as the set-group-ID bit does for another group.
        mode_t mode = st.st_mode & 07777;
        if (ost.st_uid != st.st_uid)
            mode &= ~static_cast<mode_t>(S_ISUID);
        if (ost.st_gid != st.st_gid)
            mode &= ~static_cast<mode_t>(S_ISGID);
        ok = ::fchmod(fd, mode) == 0 && ::futimens(fd, times) == 0;
        err = ok ? 0 : errno;
    }
    // Delayed allocation may report a full disk only at close.
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return failed(err);
    }
    out.temp = std::move(temp);
    out.dev = static_cast<unsigned long long>(ost.st_dev);
    out.size = static_cast<std::uint64_t>(st.st_size);
    return out;
}

bool vdStagedCopies::Add(const std::string& sourceNative, const std::string& targetNative, std::time_t mtime,
                         bool bNoReplace, std::size_t tag, bool bOverLink)
{
    if (m_nWorkers > 0 && m_threads.empty() && !StartWorkers())
        m_nWorkers = 0; // no thread to be had: the copies are staged here, as without workers
    if (m_nWorkers > 0) {
        std::unique_lock<std::mutex> guard(m_lock);
        const bool full = m_slots.size() >= kBatchFiles || m_bytes >= kBatchBytes;
        guard.unlock();
        // What the full batch could not put in place is told through OnDone; this copy goes on.
        if (full)
            Flush();
        // The folder is noted here, on the caller's thread, before any worker can write into it.
        Note(korta_util::NativeFolderOf(targetNative));
        guard.lock();
        if (m_slots.size() - m_finished >= kAheadFiles) {
            // Waits till half are done, so the caller and the workers do not wake each other for every copy.
            m_bCallerWaits = true;
            m_idle.wait(guard, [this] { return m_slots.size() - m_finished < kAheadFiles / 2; });
            m_bCallerWaits = false;
        }
        m_slots.push_back({{sourceNative, targetNative, mtime, bNoReplace, tag, bOverLink}, {}});
        const bool wake = m_nSleeping > 0;
        guard.unlock();
        if (wake)
            m_wake.notify_one();
        return true;
    }
    if (m_waiting.size() >= kBatchFiles || m_bytes >= kBatchBytes)
        Flush();
    Note(korta_util::NativeFolderOf(targetNative));
    Staged staged = StageOneCopy({sourceNative, targetNative, mtime, bNoReplace, tag, bOverLink});
    if (staged.error != StageError::None) {
        Fail(staged.error, sourceNative, targetNative, staged.sysError);
        return false;
    }
    m_waiting.push_back({std::move(staged.temp), targetNative, bNoReplace, staged.dev, tag});
    m_bytes += staged.size;
    return true;
}

bool vdStagedCopies::StartWorkers()
{
    for (unsigned i = 0; i < m_nWorkers; ++i) {
        try {
            m_threads.emplace_back([this] { Work(); });
        } catch (const std::system_error&) {
            break; // fewer workers take the same queue
        }
    }
    return !m_threads.empty();
}

void vdStagedCopies::Work()
{
    std::unique_lock<std::mutex> guard(m_lock);
    for (;;) {
        ++m_nSleeping;
        m_wake.wait(guard, [this] { return m_quit || m_next < m_slots.size(); });
        --m_nSleeping;
        if (m_next >= m_slots.size())
            return; // quitting with nothing left to start
        const std::size_t first = m_next;
        const std::size_t count = std::min<std::size_t>(kTakeFiles, m_slots.size() - m_next);
        m_next += count;
        std::vector<Slot*> taken;
        for (std::size_t i = 0; i < count; ++i)
            taken.push_back(&m_slots[first + i]);
        guard.unlock();
        std::uint64_t bytes = 0;
        for (Slot* slot : taken) {
            // A discard does not wait for the rest of a taken run, which may hold large files.
            if (m_bDropping.load(std::memory_order_relaxed)) {
                slot->staged.bDropped = true;
                continue;
            }
            slot->staged = StageOneCopy(slot->job);
            bytes += slot->staged.size;
        }
        guard.lock();
        m_finished += count;
        m_bytes += bytes;
        if (m_bCallerWaits)
            m_idle.notify_all();
    }
}

bool vdStagedCopies::Collect()
{
    if (m_nWorkers == 0)
        return true;
    std::deque<Slot> slots;
    {
        std::unique_lock<std::mutex> guard(m_lock);
        m_bCallerWaits = true;
        m_idle.wait(guard, [this] { return m_finished == m_slots.size(); });
        m_bCallerWaits = false;
        slots.swap(m_slots);
        m_next = m_finished = 0;
    }
    bool all = true;
    for (Slot& s : slots) {
        if (s.staged.bDropped) {
            if (OnDone)
                OnDone(s.job.tag, false);
            continue;
        }
        if (s.staged.error == StageError::None) {
            m_waiting.push_back({std::move(s.staged.temp), s.job.target, s.job.bNoReplace, s.staged.dev, s.job.tag});
            continue;
        }
        all = false;
        Fail(s.staged.error, s.job.source, s.job.target, s.staged.sysError);
        if (OnDone)
            OnDone(s.job.tag, false);
    }
    return all;
}

void vdStagedCopies::StopWorkers()
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_quit = true;
    }
    m_wake.notify_all();
    for (std::thread& t : m_threads)
        t.join();
    m_threads.clear();
}

bool vdStagedCopies::Flush()
{
    const bool staged = Collect();
    if (m_waiting.empty())
        return staged;
    bool flushed = true;
    if (m_waiting.size() == 1) {
        // One file: its own flush costs less than the whole file system's.
        const int fd = ::open(m_waiting[0].temp.c_str(), O_RDONLY | O_CLOEXEC);
        flushed = fd >= 0 && ::fsync(fd) == 0;
        if (fd >= 0)
            ::close(fd);
    } else {
        std::set<unsigned long long> synced;
        for (const Waiting& w : m_waiting) {
            if (!synced.insert(w.dev).second)
                continue;
            const int fd = ::open(w.temp.c_str(), O_RDONLY | O_CLOEXEC);
            flushed = flushed && fd >= 0 && ::syncfs(fd) == 0;
            if (fd >= 0)
                ::close(fd);
        }
    }
    // Each copy's outcome: None once it is in place.
    std::vector<StageError> outcome(m_waiting.size(), StageError::None);
    std::vector<int> outcomeErrno(m_waiting.size(), 0);
    const auto put = [this, flushed, &outcome, &outcomeErrno](std::size_t i) {
        const Waiting& w = m_waiting[i];
        if (flushed && RenameInto(w.temp, w.target, w.bNoReplace))
            return;
        outcome[i] = !flushed ? StageError::FlushFailed : errno == EEXIST ? StageError::TargetExists
                                                                            : StageError::WriteFailed;
        if (outcome[i] == StageError::WriteFailed)
            outcomeErrno[i] = errno;
        ::unlink(w.temp.c_str());
    };
    if (m_nWorkers > 1 && m_waiting.size() >= kShareRenames) {
        // Renames share out by folder: one folder's are done by one thread in the order added, so a later
        // copy to the same target still lands last.
        std::vector<unsigned> part(m_waiting.size());
        for (std::size_t i = 0; i < part.size(); ++i) {
            const std::string& t = m_waiting[i].target;
            part[i] = static_cast<unsigned>(std::hash<std::string_view>()(
                          std::string_view(t).substr(0, t.rfind('/')))) % m_nWorkers;
        }
        auto putPart = [&](unsigned k) {
            for (std::size_t i = 0; i < part.size(); ++i)
                if (part[i] == k)
                    put(i);
        };
        std::vector<std::thread> renamers;
        unsigned k = 0;
        for (; k < m_nWorkers; ++k) {
            try {
                renamers.emplace_back(putPart, k);
            } catch (const std::system_error&) {
                break;
            }
        }
        // The parts no thread could be started for are put in place here, each still in its order.
        for (; k < m_nWorkers; ++k)
            putPart(k);
        for (std::thread& t : renamers)
            t.join();
    } else {
        for (std::size_t i = 0; i < m_waiting.size(); ++i)
            put(i);
    }
    bool all = true;
    std::set<std::string> folders;
    std::set<unsigned long long> devices;
    std::vector<bool> arrived(m_waiting.size(), false);
    for (std::size_t i = 0; i < m_waiting.size(); ++i) {
        const Waiting& w = m_waiting[i];
        if (outcome[i] != StageError::None) {
            Fail(outcome[i], std::string(), w.target, outcomeErrno[i]);
            all = false;
            continue;
        }
        arrived[i] = true;
        if (devices.insert(w.dev).second)
            folders.insert(korta_util::NativeFolderOf(w.target));
    }
    // The renames themselves reach the disk too: one folder alone by its own flush, a batch by one flush of
    // each file system, which costs less than a flush of every folder.
    for (const std::string& f : folders) {
        if (m_waiting.size() == 1) {
            SyncFolder(f);
            continue;
        }
        const int fd = ::open(f.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0) {
            ::syncfs(fd);
            ::close(fd);
        }
    }
    std::vector<Waiting> done;
    done.swap(m_waiting);
    m_bytes = 0;
    if (OnDone)
        for (std::size_t i = 0; i < done.size(); ++i) {
            if (!arrived[i]) {
                // Told after every rename: the copy told is given its own reason, not the batch's last.
                m_error = outcome[i];
                m_sysError = outcomeErrno[i];
            }
            OnDone(done[i].tag, arrived[i]);
        }
    return staged && all && flushed;
}

void vdStagedCopies::Discard()
{
    if (m_nWorkers > 0) {
        // Copies not started are dropped; those being written are waited for, their files removed below.
        std::vector<std::size_t> unstarted;
        std::unique_lock<std::mutex> guard(m_lock);
        for (std::size_t i = m_next; i < m_slots.size(); ++i)
            unstarted.push_back(m_slots[i].job.tag);
        m_slots.resize(m_next);
        m_bDropping = true;
        guard.unlock();
        Collect();
        m_bDropping = false;
        if (OnDone)
            for (const std::size_t tag : unstarted)
                OnDone(tag, false);
    }
    std::vector<Waiting> dropped;
    dropped.swap(m_waiting);
    m_bytes = 0;
    for (const Waiting& w : dropped) {
        ::unlink(w.temp.c_str());
        if (OnDone)
            OnDone(w.tag, false);
    }
}

namespace {

// Puts a link with the source link's target text in the target's place: a file or link there is replaced, by a
// rename that never follows it; a folder there stays. What either link points at is never opened.
bool CopyLinkItself(const std::string& sourceNative, const std::string& targetNative, const struct stat& st,
                    std::time_t mtime, wxString* pReason)
{
    const auto failed = [pReason](const wxString& why) {
        if (pReason)
            *pReason = why;
        return false;
    };
    const auto failedWith = [&failed](int err) { return failed(wxString::FromUTF8(std::strerror(err))); };
    std::string text(static_cast<std::size_t>(st.st_size) + 1, '\0');
    const ssize_t n = ::readlink(sourceNative.c_str(), text.data(), text.size());
    if (n < 0)
        return failedWith(errno);
    if (static_cast<std::size_t>(n) >= text.size())
        return failed(_("the link changed while it was read"));
    text.resize(static_cast<std::size_t>(n));
    struct stat tst {};
    if (::lstat(targetNative.c_str(), &tst) == 0 && S_ISDIR(tst.st_mode))
        return failed(_("a folder is in its place"));
    // A name of our own beside the target, free at the moment it is taken.
    std::string temp = korta_util::HiddenPatternBeside(targetNative, std::string(kStageMark) + "XXXXXX");
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return failedWith(errno);
    ::close(fd);
    ::unlink(temp.c_str());
    if (::symlink(text.c_str(), temp.c_str()) != 0)
        return failedWith(errno);
    if (mtime) {
        // The source link's own fraction of its second goes along, as a file copy's does.
        const timespec when = mtime == st.st_mtim.tv_sec ? st.st_mtim : timespec{mtime, 0};
        const timespec times[2] = {when, when};
        ::utimensat(AT_FDCWD, temp.c_str(), times, AT_SYMLINK_NOFOLLOW);
    }
    if (::rename(temp.c_str(), targetNative.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        return failedWith(err);
    }
    SyncFolder(korta_util::NativeFolderOf(targetNative));
    return true;
}

} // namespace

bool CopyOneFile(const std::string& sourceNative, const std::string& targetNative, std::time_t mtime,
                 wxString* pReason)
{
    // A link is copied as a link, as a folder copy copies one.
    vdStagedCopies one;
    if (struct stat st {}; ::lstat(sourceNative.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        one.Note(korta_util::NativeFolderOf(targetNative));
        return CopyLinkItself(sourceNative, targetNative, st, mtime, pReason);
    }
    const bool ok = one.Add(sourceNative, targetNative, mtime, false) && one.Flush();
    if (pReason && !ok)
        *pReason = one.LastErrorText();
    return ok;
}

} // namespace vd::folderop
