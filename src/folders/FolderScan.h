// Lists one side of a folder compare into a tree of scanned nodes, every child list sorted by name.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include <wx/string.h>

#include "folders/FolderRecords.h"

namespace vd {
class CScanNodeCursor;

// Lets a compare walk scan trees while they are listed: a folder node is marked once its chains are complete
// (a folder that is not listed at all, from its making), and the compare waits for the folders it goes into.
class CScanListed {
public:
    static bool IsListed(const directory_file_data* folder);
    static void SetListed(directory_file_data* folder);
    // Marks the folder listed and wakes whoever waits.
    void Mark(directory_file_data* folder);
    // Waits until the folder is listed; false when `stop` was set first.
    bool Wait(const directory_file_data* folder, const std::atomic<bool>* stop);

private:
    std::mutex m_lock;
    std::condition_variable m_wake;
};
} // namespace vd

struct stScanOptions {
    bool bRecursive = true;
    // Checksum kind computed for every file (0 none).
    int iIntegrity = 0;
    // Links that lead out of the listed folder are followed; otherwise each is listed as a file of its own, its
    // size that of its target text and its time the link's.
    bool bFollowOutsideLinks = false;
    // Polled before every entry; the listing ends when it is set.
    const std::atomic<bool>* pStop = nullptr;
    // Folders of the side listed at once in a recursive scan (the calling thread is one of them).
    int nWorkers = 1;
    // Told of every folder listed, for a compare that walks the tree meanwhile; folders are then listed
    // depth first in name order, the order of that walk.
    vd::CScanListed* pListed = nullptr;
    // The files (by their paths in bytes) whose times stand for their day alone: a download of a remote folder
    // whose listing gave only the day, compared by the day as the listing would be.
    std::shared_ptr<const std::unordered_set<std::string>> pDateOnlyFiles;
};

class CFolderScan {
public:
    explicit CFolderScan(const stScanOptions& options) : m_options(options) {}

    // Lists the folder (its path ends with "/") into pParentData: with bFirstCall a root node named after the
    // whole path is made there first. Returns the nodes added, the root counted; 0 when stopped or when the
    // folder cannot be listed (then an unreadable root still gets its node, marked kScanUnreadable).
    std::uint64_t AddSubFolderToList(directory_file_data*& pParentData, const wxString& ptsFolder, bool bFirstCall);
    // The root node of a listing: named after the whole path, with the folder's time; null without memory.
    static directory_file_data* MakeRoot(const wxString& ptsFolder);
    // Lists the folder into its root node (from MakeRoot) for a compare that walks it meanwhile: no counts are
    // written, since the compare takes nodes over as soon as their folder is marked.
    void ListRoot(directory_file_data* pRoot, const wxString& ptsFolder);
    bool WasStopped() const { return m_bStopped.load(); }

private:
    // One folder to list, with the folders on the way down to it: a link back to one of them loops.
    struct Task {
        directory_file_data* node;
        std::string native;
        std::vector<std::pair<dev_t, ino_t>> ancestors;
    };
    void StartListing(directory_file_data* pFolder, const wxString& ptsFolder);
    void RunListing(Task first);
    void ListFolder(const Task& task, vd::CScanNodeCursor& nodes, const std::function<void(Task)>& descend);
    bool Stopped();

    stScanOptions m_options;
    std::string m_sRootReal; // the listed folder with links resolved, "/" at its end
    std::atomic<bool> m_bStopped{false};
};

// The nodes in and below a folder node, the folder's own node not counted; written into each folder node.
std::uint64_t CountScanNodesBelow(directory_file_data* folder);
// A heap copy of a wide text (malloc'ed, released with free); null for null.
wchar_t* DupWideText(const wchar_t* p);
// A name's bytes as a wide text: UTF-8 decoded, or, when not valid UTF-8, each byte that is not part of a valid
// sequence as U+DC00 + byte (U+DC80 to U+DCFF), so that two bad names never meet; bBad tells which.
std::wstring NameFromBytes(const char* bytes, bool& bBad);
