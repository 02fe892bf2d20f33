// Lists one side of a folder compare into a tree of scanned nodes, every child list sorted by name.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <wx/string.h>

#include "folders/FolderRecords.h"

namespace vd {
class CScanNodeCursor;
}

struct stScanOptions {
    bool bRecursive = true;
    // Checksum kind computed for every file (0 none).
    int iIntegrity = 0;
    // Links that lead out of the listed folder are followed; otherwise they are listed with kScanLinkOutside.
    bool bFollowOutsideLinks = false;
    // Polled before every entry; the listing ends when it is set.
    const std::atomic<bool>* pStop = nullptr;
    // Folders of the side listed at once in a recursive scan (the calling thread is one of them).
    int nWorkers = 1;
};

class CFolderScan {
public:
    explicit CFolderScan(const stScanOptions& options) : m_options(options) {}

    // Lists the folder (its path ends with "/") into pParentData: with bFirstCall a root node named after the
    // whole path is made there first. Returns the nodes added, the root counted; 0 when stopped or when the
    // folder cannot be listed (then an unreadable root still gets its node, marked kScanUnreadable).
    std::uint64_t AddSubFolderToList(directory_file_data*& pParentData, const wxString& ptsFolder, bool bFirstCall);
    bool WasStopped() const { return m_bStopped.load(); }

private:
    // One folder to list, with the folders on the way down to it: a link back to one of them loops.
    struct Task {
        directory_file_data* node;
        std::string native;
        std::vector<std::pair<dev_t, ino_t>> ancestors;
    };
    void RunListing(Task first);
    void ListFolder(const Task& task, vd::CScanNodeCursor& nodes, const std::function<void(Task)>& descend);
    bool Stopped();

    stScanOptions m_options;
    std::string m_sRootReal; // the listed folder with links resolved, "/" at its end
    std::atomic<bool> m_bStopped{false};
};

// A heap copy of a wide text (malloc'ed, released with free); null for null.
wchar_t* DupWideText(const wchar_t* p);
// A name's bytes as a wide text: UTF-8 decoded, or, when not valid UTF-8, each byte that is not part of a valid
// sequence as U+DC00 + byte (U+DC80 to U+DCFF), so that two bad names never meet; bBad tells which.
std::wstring NameFromBytes(const char* bytes, bool& bBad);
