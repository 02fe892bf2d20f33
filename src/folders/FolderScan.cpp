// Listing of one folder-compare side: entries sorted by name, links inside the tree followed, troubles noted.
#include "folders/FolderScan.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <condition_variable>
#include <cwchar>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

#include "folders/FileHash.h"
#include "folders/FolderRowSides.h"
#include "folders/ScanNodeSlabs.h"
#include "foundation/encoding/Utf8Codec.h"
#include "foundation/paths/NativePath.h"
#include "foundation/threads/RunOnThreads.h"

namespace fs = vd::folderstatus;

wchar_t* DupWideText(const wchar_t* p)
{
    if (!p)
        return nullptr;
    const std::size_t n = std::wcslen(p) + 1;
    auto* out = static_cast<wchar_t*>(std::malloc(n * sizeof(wchar_t)));
    if (out)
        std::wmemcpy(out, p, n);
    return out;
}

std::wstring NameFromBytes(const char* bytes, bool& bBad)
{
    std::wstring out;
    bBad = false;
    const std::size_t n = std::strlen(bytes);
    bool ascii = true;
    for (std::size_t i = 0; i < n && ascii; ++i)
        ascii = static_cast<unsigned char>(bytes[i]) < 0x80;
    if (ascii)
        return std::wstring(bytes, bytes + n);
    if (vd::DecodeUtf8Strict(std::string(bytes, n), out))
        return out;
    bBad = true;
    return vd::DecodeUtf8EscapingBadBytes(bytes, n);
}

namespace {

struct DirCloser {
    void operator()(DIR* d) const { ::closedir(d); }
};

struct FreeText {
    void operator()(wchar_t* p) const { std::free(p); }
};

struct Entry {
    // Made once in the form the scan node keeps, and handed over to it.
    std::unique_ptr<wchar_t, FreeText> name;
    bool bFolder = false;
    bool bDescend = false; // a folder to list below
    std::string sNative;   // the full path in bytes, for links, folders and checksummed files
    std::uint64_t size = 0;
    std::int64_t mtimeMillis = 0; // negative before 1970
    bool bTimed = false;          // mtimeMillis was read
    unsigned char btError = 0;
    bool bLink = false;    // listed as the link itself, not followed
    bool bDateOnly = false; // its time stands for its day alone
    bool bRegular = false; // has bytes to checksum: a pipe, socket or device has none
};

// A listed name as the malloc'ed wide text a node keeps; bBad as NameFromBytes tells it.
wchar_t* NodeName(const char* bytes, bool& bBad)
{
    bBad = false;
    std::size_t n = 0;
    bool ascii = true;
    for (; bytes[n]; ++n)
        ascii = ascii && static_cast<unsigned char>(bytes[n]) < 0x80;
    if (!ascii)
        return DupWideText(NameFromBytes(bytes, bBad).c_str());
    auto* out = static_cast<wchar_t*>(std::malloc((n + 1) * sizeof(wchar_t)));
    if (out)
        for (std::size_t i = 0; i <= n; ++i)
            out[i] = static_cast<unsigned char>(bytes[i]);
    return out;
}

bool IsInside(const std::string& real, const std::string& root)
{
    return (real + "/").compare(0, root.size(), root) == 0;
}

directory_file_data* MakeNode(Entry& e, directory_file_data* parent, vd::CScanNodeCursor& nodes)
{
    // Without a slab (no mapping left) the node is an ordinary one.
    directory_file_data* node = nodes.NewNode();
    if (!node)
        node = new (std::nothrow) directory_file_data{};
    if (!node)
        return nullptr;
    node->FileData.ptszFileName = e.name.release();
    node->FileData.nFileSize = e.bFolder ? 0 : e.size;
    if (e.bTimed)
        node->FileData.ftLastWriteTime = wxDateTime(wxLongLong(e.mtimeMillis));
    node->FileData.btScanError = e.btError;
    node->FileData.bLink = e.bLink;
    node->FileData.bDateOnly = e.bDateOnly;
    node->pParent = parent;
    // Published with its parent's mark; a folder listed below is marked when its own listing ends.
    if (!e.bDescend)
        vd::CScanListed::SetListed(node);
    return node;
}

} // namespace

namespace vd {

bool CScanListed::IsListed(const directory_file_data* folder)
{
    return std::atomic_ref<unsigned char>(const_cast<unsigned char&>(folder->btListed))
               .load(std::memory_order_acquire) != 0;
}

void CScanListed::SetListed(directory_file_data* folder)
{
    std::atomic_ref<unsigned char>(folder->btListed).store(1, std::memory_order_release);
}

void CScanListed::Mark(directory_file_data* folder)
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        SetListed(folder);
    }
    m_wake.notify_all();
}

bool CScanListed::Wait(const directory_file_data* folder, const std::atomic<bool>* stop)
{
    if (IsListed(folder))
        return true;
    std::unique_lock<std::mutex> guard(m_lock);
    while (!IsListed(folder)) {
        if (stop && stop->load(std::memory_order_relaxed))
            return false;
        // A stop is a flag, not a wake-up: it is looked at every few milliseconds.
        m_wake.wait_for(guard, std::chrono::milliseconds(2));
    }
    return true;
}

} // namespace vd

bool CFolderScan::Stopped()
{
    if (!m_bStopped && m_options.pStop && m_options.pStop->load(std::memory_order_relaxed))
        m_bStopped = true;
    return m_bStopped;
}

// The nodes in and below a folder node, the folder's own node not counted; written into each folder node.
std::uint64_t CountScanNodesBelow(directory_file_data* folder)
{
    std::uint64_t n = 0;
    for (directory_file_data* f = folder->pFirstFile; f; f = f->pNextItem)
        ++n;
    for (directory_file_data* f = folder->pFirstFolder; f; f = f->pNextItem)
        n += 1 + CountScanNodesBelow(f);
    folder->dwItemsCount = static_cast<std::uint32_t>(n);
    return n;
}

namespace {

std::string NativeFolder(const wxString& ptsFolder)
{
    wxString folder = ptsFolder;
    folder.Trim(true);
    std::string native = korta_util::PathToNative(folder);
    if (!native.empty() && native.back() != '/')
        native += '/';
    return native;
}

} // namespace

directory_file_data* CFolderScan::MakeRoot(const wxString& ptsFolder)
{
    wxString folder = ptsFolder;
    folder.Trim(true);
    // Asked before the node is made: the name's conversion may throw, and would lose the node.
    struct stat st {};
    const bool stated = ::stat(NativeFolder(folder).c_str(), &st) == 0;
    auto* pFolder = new (std::nothrow) directory_file_data{};
    if (!pFolder)
        return nullptr;
    pFolder->FileData.ptszFileName = DupWideText(folder.wc_str());
    pFolder->ptszPath = DupWideText(folder.wc_str());
    if (stated)
        pFolder->FileData.ftLastWriteTime = wxDateTime(wxLongLong(vd::folderrow::Millis(st.st_mtim)));
    return pFolder;
}

void CFolderScan::StartListing(directory_file_data* pFolder, const wxString& ptsFolder)
{
    const std::string native = NativeFolder(ptsFolder);
    char real[PATH_MAX];
    m_sRootReal = ::realpath(native.c_str(), real) ? std::string(real) : native;
    if (m_sRootReal.empty() || m_sRootReal.back() != '/')
        m_sRootReal += '/';
    RunListing({pFolder, native, {}});
}

void CFolderScan::ListRoot(directory_file_data* pRoot, const wxString& ptsFolder)
{
    if (pRoot)
        StartListing(pRoot, ptsFolder);
}

std::uint64_t CFolderScan::AddSubFolderToList(directory_file_data*& pParentData, const wxString& ptsFolder,
                                              bool bFirstCall)
{
    directory_file_data* pFolder = pParentData;
    if (bFirstCall) {
        pFolder = MakeRoot(ptsFolder);
        if (!pFolder)
            return 0;
        pParentData = pFolder;
    }
    if (!pFolder)
        return 0;
    StartListing(pFolder, ptsFolder);
    if (m_bStopped)
        return 0;
    const std::uint64_t below = CountScanNodesBelow(pFolder);
    if (!bFirstCall)
        return below;
    pFolder->dwItemsCount = static_cast<std::uint32_t>(below + 1);
    return pFolder->FileData.btScanError ? 0 : below + 1;
}

void CFolderScan::RunListing(Task first)
{
    if (!m_options.bRecursive || m_options.nWorkers <= 1) {
        std::vector<Task> stack{std::move(first)};
        vd::CScanNodeCursor nodes;
        while (!stack.empty() && !Stopped()) {
            Task t = std::move(stack.back());
            stack.pop_back();
            const std::size_t from = stack.size();
            ListFolder(t, nodes, [&](Task sub) { stack.push_back(std::move(sub)); });
            // The first sub-folder on top: folders are listed in the order a compare goes into them.
            std::reverse(stack.begin() + static_cast<std::ptrdiff_t>(from), stack.end());
        }
        return;
    }
    // Listing is bound by the kernel's look-ups, so several folders of one side are listed at once; each
    // folder's children are written only by the worker that lists it.
    std::mutex lock;
    std::condition_variable wake;
    std::deque<Task> queue{std::move(first)};
    int busy = 0;
    // A listing threw: every worker leaves, and the failure goes on to the caller. The busy one no longer is, or
    // the others would wait for its sub-folders for ever.
    bool failed = false;
    auto work = [&] {
        vd::CScanNodeCursor nodes;
        std::unique_lock<std::mutex> guard(lock);
        for (;;) {
            wake.wait(guard, [&] { return failed || !queue.empty() || busy == 0; });
            if (failed || queue.empty())
                return;
            Task t = std::move(queue.front());
            queue.pop_front();
            ++busy;
            guard.unlock();
            std::vector<Task> found;
            try {
                if (!Stopped())
                    ListFolder(t, nodes, [&](Task sub) { found.push_back(std::move(sub)); });
            } catch (...) {
                guard.lock();
                --busy;
                failed = true;
                wake.notify_all();
                throw;
            }
            guard.lock();
            // Depth first, the first sub-folder next: the order a compare walking the tree goes into them.
            for (auto sub = found.rbegin(); sub != found.rend(); ++sub)
                queue.push_front(std::move(*sub));
            --busy;
            wake.notify_all();
        }
    };
    vd::RunOnThreads(m_options.nWorkers > 1 ? static_cast<unsigned>(m_options.nWorkers - 1) : 0, work);
}

void CFolderScan::ListFolder(const Task& task, vd::CScanNodeCursor& nodes, const std::function<void(Task)>& descend)
{
    directory_file_data* pFolder = task.node;
    // However the listing ends, the folder's chains are as complete as they will get.
    struct Marked {
        directory_file_data* folder;
        vd::CScanListed* listed;
        ~Marked() { listed ? listed->Mark(folder) : vd::CScanListed::SetListed(folder); }
    } marked{pFolder, m_options.pListed};
    const std::string& sNativeFolder = task.native;
    std::unique_ptr<DIR, DirCloser> dir(::opendir(sNativeFolder.c_str()));
    if (!dir) {
        pFolder->FileData.btScanError = errno == ENOENT ? fs::kScanVanished : fs::kScanUnreadable;
        return;
    }
    std::vector<std::pair<dev_t, ino_t>> ancestors = task.ancestors;
    struct stat self {};
    if (::fstat(::dirfd(dir.get()), &self) == 0)
        ancestors.emplace_back(self.st_dev, self.st_ino);
    auto isAncestor = [&](const struct stat& st) {
        for (const auto& a : ancestors)
            if (a.first == st.st_dev && a.second == st.st_ino)
                return true;
        return false;
    };
    // One list per worker, kept between folders: its room is made once, not for every folder.
    thread_local std::vector<Entry> entries;
    struct Emptied {
        std::vector<Entry>& list;
        ~Emptied() { list.clear(); }
    } emptied{entries};
    while (dirent* d = ::readdir(dir.get())) {
        if (Stopped())
            return;
        if (!std::strcmp(d->d_name, ".") || !std::strcmp(d->d_name, ".."))
            continue;
        Entry e;
        bool bad = false;
        e.name.reset(NodeName(d->d_name, bad));
        if (!e.name)
            break; // no memory: the listing ends here, as when a node cannot be made
        struct stat st {};
        if (::fstatat(::dirfd(dir.get()), d->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT)
                continue; // gone between the listing and the look: nothing left to compare
            // A folder that may be read but not entered names its entries and tells nothing else of them:
            // each is shown with its trouble, or its twin on the other side would look alone. The folder is
            // marked too: a link or an entry of unknown type is listed as a file, so the other side's folder of
            // that name would otherwise look alone, and what lies below a marked folder is never acted on.
            e.btError = fs::kScanUnreadable;
            e.bFolder = d->d_type == DT_DIR;
            pFolder->FileData.btScanError = fs::kScanUnreadable;
            entries.push_back(std::move(e));
            continue;
        }
        // The full path serves links, folders to list and checksums only: most files never need it.
        if (S_ISLNK(st.st_mode) || S_ISDIR(st.st_mode) || m_options.iIntegrity > 0)
            e.sNative = sNativeFolder + d->d_name;
        if (S_ISLNK(st.st_mode)) {
            struct stat target {};
            if (::fstatat(::dirfd(dir.get()), d->d_name, &target, 0) != 0) {
                e.btError = fs::kScanDanglingLink;
            } else {
                char real[PATH_MAX];
                const bool inside = ::realpath(e.sNative.c_str(), real) && IsInside(real, m_sRootReal);
                // A link out of the tree is an entry of its own, its target text its content: what it points at
                // is no part of the compare, nor of a merge.
                if (inside || m_options.bFollowOutsideLinks)
                    st = target;
                else
                    e.bLink = true;
                if (!e.bLink && S_ISDIR(st.st_mode) && isAncestor(st))
                    e.btError = fs::kScanLinkLoop;
            }
        }
        if (bad)
            e.btError = fs::kScanBadName;
        e.bFolder = S_ISDIR(st.st_mode);
        e.bRegular = S_ISREG(st.st_mode);
        // Two pipes (or a pipe and an empty file) have no bytes to set apart: judged by their size they were
        // "identical". They are shown with their trouble, as a file that cannot be read is.
        if (!e.bFolder && !e.bRegular && !e.bLink && !e.btError)
            e.btError = fs::kScanNotRegular;
        e.bDescend = e.bFolder && !e.btError && m_options.bRecursive;
        e.size = S_ISREG(st.st_mode) || e.bLink ? static_cast<std::uint64_t>(st.st_size) : 0;
        e.mtimeMillis = vd::folderrow::Millis(st.st_mtim);
        e.bTimed = true;
        const auto* dateOnly = m_options.pDateOnlyFiles.get();
        e.bDateOnly = dateOnly && !e.bFolder && dateOnly->count(sNativeFolder + d->d_name) != 0;
        entries.push_back(std::move(e));
    }
    dir.reset();
    // Pairing walks the sides' lists in step, so each list is kept in code-point order.
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return std::wcscmp(a.name.get(), b.name.get()) < 0; });
    directory_file_data* lastFile = nullptr;
    directory_file_data* lastFolder = nullptr;
    for (Entry& e : entries) {
        if (Stopped())
            break;
        directory_file_data* node = MakeNode(e, pFolder, nodes);
        if (!node)
            break;
        directory_file_data*& last = e.bFolder ? lastFolder : lastFile;
        (last ? last->pNextItem : (e.bFolder ? pFolder->pFirstFolder : pFolder->pFirstFile)) = node;
        last = node;
        if (e.bRegular && !e.btError && !e.bLink && m_options.iIntegrity > 0) {
            const wxString hash = CVD_CRC(korta_util::NativeToPath(e.sNative), m_options.iIntegrity).GetFileHash();
            if (!hash.empty())
                node->FileData.ptszCRC = DupWideText(hash.wc_str());
            else
                node->FileData.btScanError = fs::kScanUnreadable;
        }
        if (e.bDescend) {
            std::string sub = e.sNative + "/";
            node->ptszPath = DupWideText(korta_util::NativeToPath(sub).wc_str());
            descend(Task{node, std::move(sub), ancestors});
        }
    }
}
