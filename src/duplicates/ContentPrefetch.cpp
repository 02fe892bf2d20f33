// Reading ahead of the matching by content.
#include "duplicates/ContentPrefetch.h"

#include <algorithm>
#include <numeric>

#include "duplicates/DuplicateScan.h"

ContentPrefetch::ContentPrefetch(DuplicateScanControl& control, unsigned readers)
    : m_control(control), m_uiReaders(std::clamp(readers, 1u, kMostReaders))
{
}

ContentPrefetch::~ContentPrefetch() { StopReaders(); }

void ContentPrefetch::StopReaders()
{
    m_bStop = true;
    for (std::thread& reader : m_readers)
        reader.join();
    m_readers.clear();
}

ContentDigest* ContentPrefetch::Add(std::string sNativePath, std::uint64_t ullSize, std::uint32_t group,
                                    bool pairable)
{
    m_items.push_back(Item{std::move(sNativePath), ullSize, group, pairable});
    return &m_digests.emplace_back();
}

bool ContentPrefetch::Stopping()
{
    // Waits while the search is paused, as the matching does.
    return m_bStop.load() || m_control.TestDestroy();
}

void ContentPrefetch::ReadHeads()
{
    for (std::size_t i = m_nextHead++; i < m_items.size() && !Stopping(); i = m_nextHead++)
        m_digests[i].HeadOfNative(m_items[i].path, m_items[i].size);
}

void ContentPrefetch::ReadFullFiles()
{
    for (std::size_t j = m_nextFull++; j < m_fullJobs.size() && !Stopping(); j = m_nextFull++) {
        const FullJob& job = m_fullJobs[j];
        if (job.partner == kNoPartner)
            m_digests[job.item].FullOfNative(job.path, job.size);
        else
            ContentDigest::SettlePair(m_digests[job.item], job.path, m_digests[job.partner], job.partnerPath,
                                      job.size);
    }
}

bool ContentPrefetch::Start()
{
    for (unsigned r = 1; r < m_uiReaders; ++r)
        m_readers.emplace_back([this] { ReadHeads(); });
    ReadHeads();
    for (std::thread& reader : m_readers)
        reader.join();
    m_readers.clear();
    if (m_control.Cancelled())
        return false;
    // Whole files are read where two or more of a group have the same first block: sorted by group and first
    // block, those runs are the ones; the jobs are then put back in the order the matching meets them. A run of
    // just two is compared side by side, much faster than hashing both.
    std::vector<std::size_t> order;
    order.reserve(m_items.size());
    for (std::size_t i = 0; i < m_items.size(); ++i)
        if (m_digests[i].KnownHead() && m_items[i].size > ContentDigest::kHeadBytes)
            order.push_back(i);
    auto head = [this](std::size_t i) { return *m_digests[i].KnownHead(); };
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (m_items[a].group != m_items[b].group)
            return m_items[a].group < m_items[b].group;
        return head(a) < head(b);
    });
    for (std::size_t k = 0; k < order.size();) {
        std::size_t end = k + 1;
        while (end < order.size() && m_items[order[end]].group == m_items[order[k]].group &&
               head(order[end]) == head(order[k]))
            ++end;
        if (end - k == 2 && m_items[order[k]].pairable) {
            m_fullJobs.push_back(FullJob{std::min(order[k], order[k + 1]), std::max(order[k], order[k + 1])});
        } else if (end - k >= 2) {
            for (std::size_t j = k; j < end; ++j)
                m_fullJobs.push_back(FullJob{order[j], kNoPartner});
        }
        k = end;
    }
    std::sort(m_fullJobs.begin(), m_fullJobs.end(),
              [](const FullJob& a, const FullJob& b) { return a.item < b.item; });
    // The jobs take the paths they read; the items, most told apart by their first block, are let go.
    for (FullJob& job : m_fullJobs) {
        job.size = m_items[job.item].size;
        job.path = std::move(m_items[job.item].path);
        if (job.partner != kNoPartner)
            job.partnerPath = std::move(m_items[job.partner].path);
    }
    std::vector<Item>().swap(m_items);
    for (unsigned r = 0; r < m_uiReaders && !m_fullJobs.empty(); ++r)
        m_readers.emplace_back([this] { ReadFullFiles(); });
    return true;
}
