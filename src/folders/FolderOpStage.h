// Copies of folder merges staged in recognisable temporary files beside their targets, flushed in batches and
// renamed into place, and the sweep that removes temporary files a killed run left behind.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <ctime>
#include <deque>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <wx/string.h>

namespace vd::folderop {

// The temporary name of a target "name" is ".name" + kStageMark + six letters: the mark keeps the sweep from
// ever taking a user's own dot file for one of ours.
inline constexpr char kStageMark[] = ".vdpart-";

// True for a name the staging made (the sweep removes only those).
bool IsStageName(const std::string& name);

// Removes the staging leftovers under a folder (links are not followed); the count removed.
int SweepStageFiles(const wxString& sFolder);

// Where each staging set notes the folders it writes temporary files into, so the next start finds what a
// killed run left without walking whole trees. Unset: $HOME/.local/state/veldane/copies.
void SetStageJournalFolder(const std::string& folderNative);
// Once a copy could not keep its journal, why, in words for the user: handed out once, empty every other time
// (a new journal folder set is told afresh).
wxString TakeJournalNotice();
// The next start's sweep: the temporary files of staging sets whose process is gone, in the folders they
// noted; their notes go too. The count removed.
int SweepAfterKilledRuns();

// Why a staged copy failed, for the caller's message.
enum class StageError { None, SourceUnreadable, TargetNotFile, TargetExists, NoSpace, WriteFailed, FlushFailed };

// The reason in words, for the run's errors.
wxString StageErrorText(StageError e);
// The same with the system's own reason (permission denied, read-only file system) when there is one.
wxString StageErrorText(StageError e, int sysError);
// The run's error line for a copy that failed, naming the file at fault: the source when it could not be read
// (a pipe or device is no file to copy), else the target.
wxString CopyFailedText(const wxString& sFrom, const wxString& sTo, StageError e, const wxString& sReason);

// A set of copies written to temporary files and renamed over their targets only once all bytes are on the
// disk. A file that waits is never visible under its target's name; destroying the set discards what waits.
class vdStagedCopies {
public:
    // Copies waiting before a flush: bounds the temporaries a kill can leave and the names held.
    static constexpr std::size_t kBatchFiles = 65536;
    // Bytes waiting before a flush, so a large tree does not hold the page cache hostage.
    static constexpr std::uint64_t kBatchBytes = 256ull << 20;

    // Workers of a merge run: creating and writing many small files is bound by the kernel's per-file work,
    // which several threads share out; more than a few only crowd one disk.
    static constexpr unsigned kWorkers = 4;
    // Copies queued ahead of the workers: bounds what a stop drops and the names held.
    static constexpr std::size_t kAheadFiles = 1024;
    // Consecutive copies a worker takes at once: one lock taken per copy would cost more than a small file's
    // copy, and copies next to each other share a folder, whose lock the workers would otherwise fight over.
    static constexpr std::size_t kTakeFiles = 128;
    // Batches at least this large have their renames shared out among the workers.
    static constexpr std::size_t kShareRenames = 64;

    // nWorkers > 0 writes the temporary files on that many threads: Add then only queues a copy, and a copy
    // that could not be staged is told through OnDone (not arrived) at the next Flush.
    explicit vdStagedCopies(unsigned nWorkers = 0) : m_nWorkers(nWorkers) {}
    ~vdStagedCopies();
    vdStagedCopies(const vdStagedCopies&) = delete;
    vdStagedCopies& operator=(const vdStagedCopies&) = delete;

    // Writes the source's bytes and mode to a temporary file in the target's folder with the given times (a
    // zero modification time keeps the source's). bNoReplace: an existing target makes the later rename fail
    // and the target stay. A full batch is flushed first (what it could not put in place is told through
    // OnDone). False when the copy could not be staged; with workers the copy is only queued, and a failure to
    // stage it is told through OnDone at the next flush.
    // bOverLink: a link of its own in the target's place is replaced (never followed) rather than refused.
    bool Add(const std::string& sourceNative, const std::string& targetNative, std::time_t mtime, bool bNoReplace,
             std::size_t tag = 0, bool bOverLink = false);
    // Told, for every copy that waited, whether it arrived (a flush) or not (a flush that failed, a discard);
    // for one that failed, LastError then tells that copy's reason.
    std::function<void(std::size_t tag, bool arrived)> OnDone;
    // Puts every waiting copy in place: one flush of the file system, then the renames, then the folders.
    // False when any did not arrive; LastError tells the latest reason.
    bool Flush();
    // Drops what waits, removing its temporary files; copies the workers are writing are waited for first.
    void Discard();
    StageError LastError() const { return m_error; }
    // The latest reason in words, with the system's own (permission denied, read-only file system) when known.
    wxString LastErrorText() const { return StageErrorText(m_error, m_sysError); }
    // A target that did not arrive and why, each with its own reason (for the caller's notice).
    struct Failure {
        std::string source; // empty for a copy that failed as it was put in place
        std::string target;
        StageError error = StageError::None;
        int sysError = 0;
        wxString Text() const { return StageErrorText(error, sysError); }
    };
    const std::vector<Failure>& Failed() const { return m_failed; }
    std::uint64_t BytesWaiting() const { return m_bytes; }

    struct Job {
        std::string source;
        std::string target;
        std::time_t mtime = 0;
        bool bNoReplace = false;
        std::size_t tag = 0;
        bool bOverLink = false;
    };
    // What staging one copy gave: its temporary file, or why there is none.
    struct Staged {
        std::string temp;
        unsigned long long dev = 0;
        std::uint64_t size = 0;
        StageError error = StageError::None;
        int sysError = 0; // errno behind a write failure
        bool bDropped = false; // not written: a discard came first
    };
    // Notes a folder in this set's journal before its first temporary file (or link) goes there: a killed run's
    // leftovers there are swept at the next start.
    void Note(const std::string& folder);

private:
    struct Waiting {
        std::string temp;
        std::string target;
        bool bNoReplace = false;
        unsigned long long dev = 0; // the file system it waits on, flushed once per batch
        std::size_t tag = 0;
    };
    struct Slot {
        Job job;
        Staged staged;
    };
    void Fail(StageError e, const std::string& source, const std::string& target, int sysError = 0);
    void Work();
    // Waits for every queued copy, then moves what the workers staged into the waiting list (in the order
    // added) and tells the copies that could not be staged; false when there was one.
    bool Collect();
    // Starts the workers; false when not one thread could be had.
    bool StartWorkers();
    void StopWorkers();

    std::vector<Waiting> m_waiting;
    std::set<std::string> m_noted;
    // The journal's name in its folder, the folder's handle and the journal's.
    std::string m_journal;
    int m_journalDirFd = -1;
    int m_journalFd = -1;
    // A journal that could not be had is tried for once a set of copies, not again for every folder noted.
    bool m_journalTried = false;
    std::vector<Failure> m_failed;
    std::uint64_t m_bytes = 0;
    StageError m_error = StageError::None;
    int m_sysError = 0;

    // The workers' queue: m_slots[m_next..] wait to start; references stay valid as the deque grows at its end.
    unsigned m_nWorkers = 0;
    std::vector<std::thread> m_threads;
    std::mutex m_lock;
    std::condition_variable m_wake, m_idle;
    std::deque<Slot> m_slots;
    std::size_t m_next = 0, m_finished = 0;
    unsigned m_nSleeping = 0;   // workers waiting for copies
    bool m_bCallerWaits = false; // the caller waits for copies to finish
    bool m_quit = false;
    std::atomic<bool> m_bDropping{false}; // a discard waits: workers leave what they took unwritten
};

// Stages one copy: the source's bytes, mode and times in a new temporary file beside the target.
vdStagedCopies::Staged StageOneCopy(const vdStagedCopies::Job& job);

// One file copied safely on its own: staged, flushed and renamed; the target keeps its old bytes on any failure,
// and pReason gets why (as LastErrorText gives it).
bool CopyOneFile(const std::string& sourceNative, const std::string& targetNative, std::time_t mtime,
                 wxString* pReason = nullptr);

} // namespace vd::folderop
