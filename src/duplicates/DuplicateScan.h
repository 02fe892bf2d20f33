// A find-duplicates search: the search folders, the walk of each with its filters, and the matching of every
// file found. Runs on whichever thread calls it and never touches a window; what it finds goes to its events.
#pragma once

#include <sys/stat.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

#include <wx/arrstr.h>
#include <wx/string.h>

#include "duplicates/DupFileData.h"
#include "duplicates/DuplicateMatcher.h"
#include "duplicates/PackedPath.h"

class ContentDigest;
class ContentPrefetch;
class RemoteFolderSource;
class vdxDuplicateCriteria;

// Pause, continue and cancel of a running search, asked from another thread.
class DuplicateScanControl {
public:
    void Cancel();
    bool Cancelled() const { return m_bCancelled.load(); }
    void Pause();
    void Resume();
    // The stop check made before each folder entry: waits while paused; true when the search must end.
    bool TestDestroy();

private:
    std::atomic<bool> m_bCancelled{false};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_bPaused = false;
};

// What the search tells its window, on the search's thread.
class DuplicateScanEvents : public DuplicateMatchEvents {
public:
    void OnNewGroup(const wxString&, const stDupFileData&, const stDupFileData&) override {}
    void OnGroupMember(const wxString&, const stDupFileData&) override {}
    // The progress range, once the files are counted.
    virtual void OnRange(unsigned /*range*/) {}
    // One step of progress.
    virtual void OnProgressStep() {}
};

// What the walk met besides the files it kept.
struct DuplicateScanStats {
    std::uint64_t filesFound = 0;         // files that passed the filters
    std::uint64_t sameFileAgain = 0;      // a file reached a second time (hard or symbolic link): left out
    std::uint64_t unreadableFolders = 0;  // folders that could not be listed
    std::uint64_t unreadableFiles = 0;    // files whose content could not be read when compared
    std::uint64_t notRegularFiles = 0;    // pipes, devices, sockets, dangling links: never opened
};

// The search folders as searched: in reverse text order, those inside another of the list left out.
wxArrayString SearchFoldersToScan(const wxArrayString& folders);

class DuplicateScan {
public:
    DuplicateScan(const vdxDuplicateCriteria& criteria, DuplicateScanControl& control,
                  DuplicateScanEvents* pEvents = nullptr);

    // Where remote search folders are listed and downloaded; without one they give no files. Not owned.
    void SetRemoteSource(RemoteFolderSource* pSource) { m_pRemote = pSource; }

    // Runs the whole search; false when it was cancelled.
    bool Run();

    const DuplicateMatcher& Matcher() const { return m_matcher; }
    const DuplicateScanStats& Stats() const { return m_stats; }
    unsigned ProgressRange() const { return m_uiRange; }

private:
    // Collects the files of one search folder that pass the filters; false when the search must end.
    bool Walk(const wxString& sFolder, bool bSubfolders);
    // The files of a remote search folder, folder by folder, breadth first; downloaded first when contents are
    // compared. False when the search must end.
    bool WalkRemote(const wxString& sFolder, bool bSubfolders);
    // The archive's members as found files, the archive itself kept once like any file; bViaLink tells that
    // sArchive is a link to it.
    void WalkTar(const wxString& sArchive, const struct stat& st, bool bViaLink);
    // Keeps a file met for the first time; bViaLink tells that sFullPath is a link to it.
    bool Keep(const wxString& sFullPath, const struct stat& st, bool bViaLink);
    // Whether the file (or archive) is met for the first time, noting it as met; false when met before. What
    // was found of it through a link is moved under sFullPath when it is met again by a path of its own.
    bool FirstMeeting(const wxString& sFullPath, const struct stat& st, bool bViaLink);
    // Puts every found file the matching may compare by content into the reading ahead; digests[i] is then the
    // digest of found file i, null for those it leaves to the matching. alone[i] tells a file that no other
    // found file can equal by content: none shares its size (and name, when names count).
    void PlanReading(ContentPrefetch& prefetch, std::vector<ContentDigest*>& digests,
                     std::vector<bool>& alone) const;

    const vdxDuplicateCriteria& m_criteria;
    DuplicateScanControl& m_control;
    DuplicateScanEvents* m_pEvents;
    DuplicateMatcher m_matcher;
    DuplicateScanStats m_stats;
    // What the walk keeps of each file until it is matched: few bytes, as a tree may hold millions.
    struct Found {
        PackedPath path;
        std::uint64_t size;
        std::int64_t changed, modified;
        std::uint32_t mode;
        bool member = false; // of a tar archive: no creation time, its path holds the archive's
        bool remote = false; // its path is an address; its content, when compared, is read from a local copy
        PackedPath address{}; // a remote file's own, in the bytes its listing gave it
    };
    // A remote search folder's address (ending in "/") and where its copy was downloaded.
    struct RemoteCopy {
        wxString address;
        wxString localFolder;
    };
    // A remote file as found (its path as shown), as its names read, and its own address.
    struct RemoteFile {
        wxString shown, text, address;
    };
    // Fetches on its own each remote file the downloaded copies cannot tell apart: one shown by its bytes, or
    // whose names read as another's.
    void FetchOwnCopies();
    // The local copy a remote file's content is read from, by its own address when it has one (shown paths are
    // text, and two files' texts can match); the path itself for other files.
    wxString ContentPath(const wxString& sPath, const wxString& sAddress) const;
    // A deque: it grows without copying, and the matching frees it from the front as it goes.
    std::deque<Found> m_found;
    // Device and inode of every file kept, so no file is ever its own duplicate.
    std::set<std::pair<std::uint64_t, std::uint64_t>> m_seen;
    // Of the files and archives first met through a link, the link's path and where what was found of them
    // begins in m_found (an archive's members follow one another): met again under a path of their own names,
    // they are kept under that path instead.
    struct MetThroughLink {
        std::size_t first;
        wxString linkPath;
    };
    std::map<std::pair<std::uint64_t, std::uint64_t>, MetThroughLink> m_metThroughLink;
    unsigned m_uiRange = 0;
    RemoteFolderSource* m_pRemote = nullptr;
    std::vector<RemoteCopy> m_remoteCopies;
    std::vector<RemoteFile> m_remoteFiles; // for a search by content, until their own copies are fetched
    std::map<wxString, wxString> m_ownCopies; // by the file's own address, else its path
};
