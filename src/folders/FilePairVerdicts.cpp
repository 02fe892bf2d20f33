// Byte verdicts of file pairs worked out ahead on several workers, folder by folder.
#include "folders/FilePairVerdicts.h"

#include <algorithm>
#include <chrono>
#include <cwchar>
#include <functional>
#include <system_error>
#include <thread>

#include "folders/FolderRecords.h"
#include "folders/FolderResultList.h"
#include "folders/FolderRowSides.h"
#include "folders/FolderScan.h"
#include "foundation/threads/StartersLocale.h"

namespace vd {

namespace {

constexpr int kPending = 0;
constexpr int kRunning = 1;
constexpr int kDone = 2;
// Waiting on a worker's pair: yields first (most pairs are small files, done within a few), then short sleeps, so
// a pair that reads a large file costs its waiter no processor.
constexpr int kPollsBeforeSleep = 64;
constexpr auto kPollSleep = std::chrono::microseconds(50);

std::uint32_t PathHash(const std::string& path) { return static_cast<std::uint32_t>(std::hash<std::string>()(path)); }

bool Readable(const directory_file_data* folder)
{
    return folder && !folder->FileData.btScanError && folder->ptszPath;
}

const wchar_t* NameOf(const directory_file_data* node)
{
    return node->FileData.ptszFileName ? node->FileData.ptszFileName : L"";
}

// Calls `same` for the nodes of the same name in two name-sorted chains.
template <typename F>
void SameNames(const directory_file_data* a, const directory_file_data* b, F same)
{
    while (a && b) {
        const int cmp = std::wcscmp(NameOf(a), NameOf(b));
        if (cmp == 0) {
            same(a, b);
            a = a->pNextItem;
            b = b->pNextItem;
        } else if (cmp < 0) {
            a = a->pNextItem;
        } else {
            b = b->pNextItem;
        }
    }
}

} // namespace

FilePairVerdicts::FilePairVerdicts(const std::atomic<bool>* stop, int workers) : m_pStop(stop)
{
    for (int w = 0; w < workers; ++w) {
        try {
            m_workers.emplace_back(vd::InStartersLocale([this] { RunWorker(); }));
        } catch (const std::system_error&) {
            break; // the compare reads what no worker takes itself
        }
    }
}

FilePairVerdicts::~FilePairVerdicts()
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_bLeave = true;
    }
    m_wake.notify_all();
    for (std::thread& t : m_workers)
        t.join();
}

std::shared_ptr<FilePairVerdicts::Batch> FilePairVerdicts::MakeBatch(const directory_file_data* folder1,
                                                                     const directory_file_data* folder2)
{
    auto batch = std::make_shared<Batch>();
    batch->tag[0] = folder1;
    batch->tag[1] = folder2;
    if (!Readable(folder1) || !Readable(folder2))
        return batch;
    std::vector<std::pair<const directory_file_data*, const directory_file_data*>> same;
    SameNames(folder1->pFirstFile, folder2->pFirstFile, [&](const directory_file_data* a, const directory_file_data* b) {
        if (!a->FileData.btScanError && !b->FileData.btScanError && a->FileData.nFileSize != 0 &&
            a->FileData.nFileSize == b->FileData.nFileSize)
            same.emplace_back(a, b);
    });
    if (same.empty())
        return batch;
    const directory_file_data* folders[2] = {folder1, folder2};
    for (int k = 0; k < 2; ++k) {
        // The folder's path as the compare joins it: a probe name taken off again.
        const std::string probe = CDirResultNewList::SideNativePath(folders[k]->ptszPath, L"x");
        batch->folder[k] = probe.substr(0, probe.size() - 1);
    }
    batch->pairs = std::make_unique<Pair[]>(same.size());
    batch->index.reserve(same.size());
    std::size_t count = 0;
    for (const auto& [a, b] : same) {
        Pair& p = batch->pairs[count];
        const std::string full = CDirResultNewList::SideNativePath(folder1->ptszPath, a->FileData.ptszFileName);
        // A name the join would write otherwise than as its folder's path and its own bytes is left to the
        // compare.
        if (full.size() <= batch->folder[0].size() || full.compare(0, batch->folder[0].size(), batch->folder[0]) != 0)
            continue;
        p.name = full.substr(batch->folder[0].size());
        if (batch->folder[1] + p.name != CDirResultNewList::SideNativePath(folder2->ptszPath, b->FileData.ptszFileName))
            continue;
        p.size = a->FileData.nFileSize;
        p.mtimeMillis[0] = folderrow::Millis(a->FileData.ftLastWriteTime);
        p.mtimeMillis[1] = folderrow::Millis(b->FileData.ftLastWriteTime);
        p.link[0] = a->FileData.bLink;
        p.link[1] = b->FileData.bLink;
        batch->index.emplace_back(PathHash(full), static_cast<std::uint32_t>(count));
        ++count;
    }
    batch->count = count;
    std::sort(batch->index.begin(), batch->index.end());
    return batch;
}

stPairSide FilePairVerdicts::Side(const Batch& batch, const Pair& p, int k)
{
    stPairSide s;
    s.sNative = batch.folder[k] + p.name;
    s.size = p.size;
    s.mtimeMillis = p.mtimeMillis[k];
    s.bLink = p.link[k];
    return s;
}

bool FilePairVerdicts::IsSide(const Batch& batch, const Pair& p, int k, const stPairSide& side)
{
    const std::string& folder = batch.folder[k];
    return side.size == p.size && side.mtimeMillis == p.mtimeMillis[k] && side.bLink == p.link[k] &&
           side.sNative.size() == folder.size() + p.name.size() &&
           side.sNative.compare(0, folder.size(), folder) == 0 &&
           side.sNative.compare(folder.size(), std::string::npos, p.name) == 0;
}

void FilePairVerdicts::Hold(std::shared_ptr<Batch> batch)
{
    const std::size_t count = batch->count;
    const void* key = batch->tag[0];
    if (m_held.emplace(key, std::move(batch)).second)
        m_heldPairs += count;
}

void FilePairVerdicts::BeginFolder(const directory_file_data* folder1, const directory_file_data* folder2,
                                   bool bAhead)
{
    EndFolder();
    m_frontier.erase(std::remove(m_frontier.begin(), m_frontier.end(), std::make_pair(folder1, folder2)),
                     m_frontier.end());
    if (const auto it = m_held.find(folder1); it != m_held.end() && it->second->tag[1] == folder2)
        m_current = it->second;
    std::vector<std::shared_ptr<Batch>> fresh;
    if (!m_current) {
        m_current = MakeBatch(folder1, folder2);
        fresh.push_back(m_current);
    }
    // A stack in the order the compare goes into the folders: a folder's first sub-folder on top, each folder
    // read ahead before its next sibling.
    auto pushSubFolders = [&](Batch& batch, const directory_file_data* a, const directory_file_data* b) {
        if (!bAhead || batch.bSubFoldersKept || !Readable(a) || !Readable(b))
            return;
        batch.bSubFoldersKept = true;
        const std::size_t from = m_frontier.size();
        SameNames(a->pFirstFolder, b->pFirstFolder,
                  [&](const directory_file_data* x, const directory_file_data* y) { m_frontier.emplace_back(x, y); });
        std::reverse(m_frontier.begin() + static_cast<std::ptrdiff_t>(from), m_frontier.end());
    };
    pushSubFolders(*m_current, folder1, folder2);
    std::size_t held = m_heldPairs + (fresh.empty() ? 0 : m_current->count);
    std::vector<std::pair<const directory_file_data*, const directory_file_data*>> waiting;
    while (!m_frontier.empty() && held < kAheadPairs) {
        const auto [a, b] = m_frontier.back();
        m_frontier.pop_back();
        if (!CScanListed::IsListed(a) || !CScanListed::IsListed(b)) {
            waiting.emplace_back(a, b);
            continue;
        }
        fresh.push_back(MakeBatch(a, b));
        held += fresh.back()->count;
        pushSubFolders(*fresh.back(), a, b);
    }
    m_frontier.insert(m_frontier.end(), waiting.rbegin(), waiting.rend());
    if (fresh.empty())
        return;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        for (const std::shared_ptr<Batch>& b : fresh)
            if (b->count > 0)
                m_work.push_back(b);
    }
    for (std::shared_ptr<Batch>& b : fresh)
        Hold(std::move(b));
    m_wake.notify_all();
}

void FilePairVerdicts::Forget(const directory_file_data* folder)
{
    m_frontier.erase(std::remove_if(m_frontier.begin(), m_frontier.end(),
                                    [&](const auto& p) { return p.first == folder || p.second == folder; }),
                     m_frontier.end());
    if (const auto it = m_held.find(folder); it != m_held.end() && it->second != m_current) {
        it->second->next.store(it->second->count, std::memory_order_relaxed);
        m_heldPairs -= it->second->count;
        m_held.erase(it);
    }
}

void FilePairVerdicts::EndFolder()
{
    if (!m_current)
        return;
    // Pairs no worker took are not taken any more; a worker inside one holds the batch until it is done.
    m_current->next.store(m_current->count, std::memory_order_relaxed);
    m_heldPairs -= m_current->count;
    if (const auto it = m_held.find(m_current->tag[0]); it != m_held.end() && it->second == m_current)
        m_held.erase(it);
    m_current.reset();
}

std::size_t FilePairVerdicts::PairCount() const { return m_current ? m_current->count : 0; }

std::size_t FilePairVerdicts::HeldPairs() const { return m_heldPairs; }

void FilePairVerdicts::Work(const Batch& batch, Pair& p, std::vector<unsigned char>& buffer)
{
    p.verdict = CompareFilePair(Side(batch, p, 0), Side(batch, p, 1), buffer, m_pStop);
    p.state.store(kDone, std::memory_order_release);
}

void FilePairVerdicts::RunWorker()
{
    std::vector<unsigned char> buffer;
    std::unique_lock<std::mutex> guard(m_lock);
    for (;;) {
        m_wake.wait(guard, [&] { return m_bLeave || !m_work.empty(); });
        if (m_bLeave)
            return;
        std::shared_ptr<Batch> batch = m_work.front();
        guard.unlock();
        // The batch's pairs are taken without the lock, which the compare's thread then never waits for.
        for (;;) {
            const std::size_t i = batch->next.fetch_add(1, std::memory_order_relaxed);
            if (i >= batch->count || (m_pStop && m_pStop->load(std::memory_order_relaxed)))
                break;
            Pair& p = batch->pairs[i];
            int expected = kPending;
            if (p.state.compare_exchange_strong(expected, kRunning, std::memory_order_acq_rel))
                Work(*batch, p, buffer);
        }
        guard.lock();
        if (!m_work.empty() && m_work.front() == batch)
            m_work.pop_front();
        batch.reset();
    }
}

stPairVerdict FilePairVerdicts::Verdict(const stPairSide& side1, const stPairSide& side2,
                                        std::vector<unsigned char>& buffer)
{
    if (m_current && m_current->count > 0) {
        const std::uint32_t h = PathHash(side1.sNative);
        auto it = std::lower_bound(m_current->index.begin(), m_current->index.end(),
                                   std::make_pair(h, std::uint32_t{0}));
        for (; it != m_current->index.end() && it->first == h; ++it) {
            Pair& p = m_current->pairs[it->second];
            if (!IsSide(*m_current, p, 0, side1) || !IsSide(*m_current, p, 1, side2))
                continue;
            int expected = kPending;
            if (p.state.compare_exchange_strong(expected, kRunning, std::memory_order_acq_rel)) {
                Work(*m_current, p, buffer);
            } else {
                // A worker has it: its verdict is the pair's. Polled, not waited for with the atomic's wait:
                // that wait lost the worker's wake-up now and then with this compiler's library, and the
                // compare hung for good with every worker idle. A pair takes one file read, so the poll is short.
                for (int polls = 0; p.state.load(std::memory_order_acquire) != kDone; ++polls) {
                    if (polls < kPollsBeforeSleep)
                        std::this_thread::yield();
                    else
                        std::this_thread::sleep_for(kPollSleep);
                }
            }
            return p.verdict;
        }
    }
    return CompareFilePair(side1, side2, buffer, m_pStop);
}

} // namespace vd
