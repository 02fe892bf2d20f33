// Copies of folder merges staged in recognisable temporary files beside their targets, flushed in batches and
// renamed into place, and the sweep that removes temporary files a killed run left behind.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <set>
#include <string>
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
// The next start's sweep: the temporary files of staging sets whose process is gone, in the folders they
// noted; their notes go too. The count removed.
int SweepAfterKilledRuns();

// Why a staged copy failed, for the caller's message.
enum class StageError { None, SourceUnreadable, TargetNotFile, TargetExists, NoSpace, WriteFailed, FlushFailed };

// The reason in words, for the run's errors.
wxString StageErrorText(StageError e);

// A set of copies written to temporary files and renamed over their targets only once all bytes are on the
// disk. A file that waits is never visible under its target's name; destroying the set discards what waits.
class vdStagedCopies {
public:
    // Copies waiting before a flush: bounds the temporaries a kill can leave and the names held.
    static constexpr std::size_t kBatchFiles = 65536;
    // Bytes waiting before a flush, so a large tree does not hold the page cache hostage.
    static constexpr std::uint64_t kBatchBytes = 256ull << 20;

    vdStagedCopies() = default;
    ~vdStagedCopies();
    vdStagedCopies(const vdStagedCopies&) = delete;
    vdStagedCopies& operator=(const vdStagedCopies&) = delete;

    // Writes the source's bytes and mode to a temporary file in the target's folder with the given times (a
    // zero modification time keeps the source's). bNoReplace: an existing target makes the later rename fail
    // and the target stay. A full batch is flushed first. False when the copy could not be staged.
    bool Add(const std::string& sourceNative, const std::string& targetNative, std::time_t mtime, bool bNoReplace,
             std::size_t tag = 0);
    // Told, for every copy that waited, whether it arrived (a flush) or not (a flush that failed, a discard).
    std::function<void(std::size_t tag, bool arrived)> OnDone;
    // Puts every waiting copy in place: one flush of the file system, then the renames, then the folders.
    // False when any did not arrive; LastError tells the latest reason.
    bool Flush();
    // Drops what waits, removing its temporary files.
    void Discard();
    StageError LastError() const { return m_error; }
    // Targets that did not arrive (for the caller's notice).
    const std::vector<std::string>& Failed() const { return m_failed; }
    std::uint64_t BytesWaiting() const { return m_bytes; }

private:
    struct Waiting {
        std::string temp;
        std::string target;
        bool bNoReplace = false;
        unsigned long long dev = 0; // the file system it waits on, flushed once per batch
        std::size_t tag = 0;
    };
    void Fail(StageError e, const std::string& target);

    // Notes a folder in this set's journal before its first temporary file goes there.
    void Note(const std::string& folder);

    std::vector<Waiting> m_waiting;
    std::set<std::string> m_noted;
    std::string m_journal;
    int m_journalFd = -1;
    std::vector<std::string> m_failed;
    std::uint64_t m_bytes = 0;
    StageError m_error = StageError::None;
};

// One file copied safely on its own: staged, flushed and renamed; the target keeps its old bytes on any failure.
bool CopyOneFile(const std::string& sourceNative, const std::string& targetNative, std::time_t mtime,
                 StageError* pError = nullptr);

} // namespace vd::folderop
