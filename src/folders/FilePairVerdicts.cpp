// Byte verdicts of file pairs worked out ahead on several workers.
#include "folders/FilePairVerdicts.h"

#include <algorithm>
#include <cwchar>
#include <functional>

#include "folders/FolderRecords.h"
#include "folders/FolderResultList.h"
#include "folders/FolderRowSides.h"

namespace vd {

namespace {

constexpr int kPending = 0;
constexpr int kRunning = 1;
constexpr int kDone = 2;

using NodePairs = std::vector<std::pair<const directory_file_data*, const directory_file_data*>>;

// The nodes of the same name in two name-sorted chains.
void SameNames(const directory_file_data* a, const directory_file_data* b, NodePairs& out)
{
    while (a && b) {
        const int cmp = std::wcscmp(a->FileData.ptszFileName ? a->FileData.ptszFileName : L"",
                                    b->FileData.ptszFileName ? b->FileData.ptszFileName : L"");
        if (cmp == 0) {
            out.emplace_back(a, b);
            a = a->pNextItem;
            b = b->pNextItem;
        } else if (cmp < 0) {
            a = a->pNextItem;
        } else {
            b = b->pNextItem;
        }
    }
}

std::uint32_t PathHash(const std::string& path) { return static_cast<std::uint32_t>(std::hash<std::string>()(path)); }

} // namespace

FilePairVerdicts::FilePairVerdicts(const directory_file_data* root1, const directory_file_data* root2,
                                   const std::atomic<bool>* stop, int workers)
    : m_pStop(stop)
{
    if (!root1 || !root2 || root1->FileData.btScanError || root2->FileData.btScanError || !root1->ptszPath ||
        !root2->ptszPath)
        return;
    const directory_file_data* roots[2] = {root1, root2};
    for (int k = 0; k < 2; ++k) {
        // The root's own path as the compare joins it: a probe name taken off again.
        const std::string probe = CDirResultNewList::SideNativePath(roots[k]->ptszPath, L"x");
        m_roots[k] = probe.substr(0, probe.size() - 1);
    }
    NodePairs level{{root1, root2}};
    std::vector<std::pair<std::uint32_t, std::pair<const directory_file_data*, const directory_file_data*>>> files;
    while (!level.empty()) {
        NodePairs next;
        for (const auto& [f1, f2] : level) {
            NodePairs same;
            SameNames(f1->pFirstFile, f2->pFirstFile, same);
            bool listed = false;
            for (const auto& [a, b] : same) {
                if (a->FileData.btScanError || b->FileData.btScanError || a->FileData.nFileSize == 0 ||
                    a->FileData.nFileSize != b->FileData.nFileSize)
                    continue;
                if (!listed) {
                    // The folder below the roots, when both sides' paths are the roots' and the same below.
                    const std::string p1 = CDirResultNewList::SideNativePath(f1->ptszPath, L"x");
                    const std::string p2 = CDirResultNewList::SideNativePath(f2->ptszPath, L"x");
                    if (p1.compare(0, m_roots[0].size(), m_roots[0]) != 0 ||
                        p2.compare(0, m_roots[1].size(), m_roots[1]) != 0 ||
                        p1.substr(m_roots[0].size()) != p2.substr(m_roots[1].size()))
                        break;
                    m_folders.push_back(p1.substr(m_roots[0].size(), p1.size() - m_roots[0].size() - 1));
                    listed = true;
                }
                files.push_back({static_cast<std::uint32_t>(m_folders.size() - 1), {a, b}});
            }
            same.clear();
            SameNames(f1->pFirstFolder, f2->pFirstFolder, same);
            for (const auto& [a, b] : same)
                if (!a->FileData.btScanError && !b->FileData.btScanError && a->ptszPath && b->ptszPath)
                    next.emplace_back(a, b);
        }
        level.swap(next);
    }
    m_pairs = std::make_unique<Pair[]>(files.size());
    m_index.reserve(files.size());
    for (const auto& [folder, nodes] : files) {
        Pair& p = m_pairs[m_count];
        p.folder = folder;
        const std::string full = CDirResultNewList::SideNativePath(nodes.first->pParent->ptszPath,
                                                                   nodes.first->FileData.ptszFileName);
        const std::string& dir = m_folders[folder];
        // A name the join would write otherwise than as its folder's path and its own bytes is left to the
        // compare.
        if (full.size() <= m_roots[0].size() + dir.size() ||
            full.compare(0, m_roots[0].size(), m_roots[0]) != 0 ||
            full.compare(m_roots[0].size(), dir.size(), dir) != 0)
            continue;
        const std::size_t nameAt = m_roots[0].size() + dir.size();
        if (m_names.size() + (full.size() - nameAt) > UINT32_MAX)
            continue; // beyond what a pair can point at: left to the compare
        p.nameAt = static_cast<std::uint32_t>(m_names.size());
        p.nameLength = static_cast<std::uint32_t>(full.size() - nameAt);
        m_names.append(full, nameAt, std::string::npos);
        if (Side(p, 1).sNative != CDirResultNewList::SideNativePath(nodes.second->pParent->ptszPath,
                                                                      nodes.second->FileData.ptszFileName)) {
            m_names.resize(p.nameAt);
            continue;
        }
        p.size = nodes.first->FileData.nFileSize;
        p.mtimeMillis[0] = folderrow::Millis(nodes.first->FileData.ftLastWriteTime);
        p.mtimeMillis[1] = folderrow::Millis(nodes.second->FileData.ftLastWriteTime);
        m_index.emplace_back(PathHash(full), static_cast<std::uint32_t>(m_count));
        ++m_count;
    }
    m_names.shrink_to_fit();
    std::sort(m_index.begin(), m_index.end());
    for (int w = 0; w < workers && m_count > 0; ++w)
        m_workers.emplace_back([this] { RunWorker(); });
}

FilePairVerdicts::~FilePairVerdicts()
{
    m_bLeave = true;
    for (std::thread& t : m_workers)
        t.join();
}

stPairSide FilePairVerdicts::Side(const Pair& p, int k) const
{
    stPairSide s;
    s.sNative = m_roots[k] + m_folders[p.folder];
    s.sNative.append(m_names, p.nameAt, p.nameLength);
    s.size = p.size;
    s.mtimeMillis = p.mtimeMillis[k];
    return s;
}

void FilePairVerdicts::Work(Pair& p, std::vector<unsigned char>& buffer)
{
    p.verdict = CompareFilePair(Side(p, 0), Side(p, 1), buffer, m_pStop);
    p.state.store(kDone, std::memory_order_release);
    p.state.notify_all();
}

void FilePairVerdicts::RunWorker()
{
    std::vector<unsigned char> buffer;
    for (;;) {
        if (m_bLeave.load(std::memory_order_relaxed) || (m_pStop && m_pStop->load(std::memory_order_relaxed)))
            return;
        const std::size_t i = m_next.fetch_add(1, std::memory_order_relaxed);
        if (i >= m_count)
            return;
        int expected = kPending;
        if (m_pairs[i].state.compare_exchange_strong(expected, kRunning, std::memory_order_acq_rel))
            Work(m_pairs[i], buffer);
    }
}

stPairVerdict FilePairVerdicts::Verdict(const stPairSide& side1, const stPairSide& side2,
                                        std::vector<unsigned char>& buffer)
{
    const std::uint32_t h = PathHash(side1.sNative);
    auto it = std::lower_bound(m_index.begin(), m_index.end(), std::make_pair(h, std::uint32_t{0}));
    for (; it != m_index.end() && it->first == h; ++it) {
        Pair& p = m_pairs[it->second];
        // Sizes and times first: the paths are put together only for a pair that can be the one.
        if (p.size != side1.size || p.size != side2.size || p.mtimeMillis[0] != side1.mtimeMillis ||
            p.mtimeMillis[1] != side2.mtimeMillis || Side(p, 0).sNative != side1.sNative ||
            Side(p, 1).sNative != side2.sNative)
            continue;
        int expected = kPending;
        if (p.state.compare_exchange_strong(expected, kRunning, std::memory_order_acq_rel)) {
            Work(p, buffer);
        } else {
            // A worker has it: its verdict is the pair's.
            for (int s = p.state.load(std::memory_order_acquire); s != kDone;
                 s = p.state.load(std::memory_order_acquire))
                p.state.wait(s, std::memory_order_acquire);
        }
        return p.verdict;
    }
    return CompareFilePair(side1, side2, buffer, m_pStop);
}

} // namespace vd
