// Reading ahead of the matching by content: the digests the matching will ask for, read on several threads in the
// order it asks for them, so that reading files overlaps and the matching seldom waits. It reads exactly what the
// matching would read: first blocks of files that share their size (and name, when names count) with another,
// whole files only where first blocks are alike.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <string>
#include <thread>
#include <vector>

#include "duplicates/ContentDigest.h"

class DuplicateScanControl;

class ContentPrefetch {
public:
    // At most this many threads read at once: more mostly queue on the disk.
    static constexpr unsigned kMostReaders = 4;

    ContentPrefetch(DuplicateScanControl& control, unsigned readers);
    ~ContentPrefetch();
    ContentPrefetch(const ContentPrefetch&) = delete;
    ContentPrefetch& operator=(const ContentPrefetch&) = delete;

    // Adds a file the matching may compare, in the order it will be matched; group numbers the files it can be
    // compared with. Returns the digest the matching is to use for it, valid while this lives. Only a group whose
    // every file the matching may compare is added here (pairable) may have two of its files settled as a pair.
    ContentDigest* Add(std::string sNativePath, std::uint64_t ullSize, std::uint32_t group, bool pairable);
    // Room for this many files before they are added: a vector grown by doubling holds up to half again.
    void Reserve(std::size_t files) { m_items.reserve(files); }

    // Reads every first block, the calling thread helping; then starts reading in the background the whole files
    // whose first blocks equal another's of their group. False when the search was cancelled meanwhile.
    bool Start();

private:
    struct Item {
        std::string path;
        std::uint64_t size;
        std::uint32_t group;
        bool pairable;
    };
    // A whole file to read, or two to settle as a pair.
    struct FullJob {
        std::size_t item;
        std::size_t partner;
        std::uint64_t size = 0;
        std::string path{}, partnerPath{}; // the items' own, moved here when the job is made
    };
    static constexpr std::size_t kNoPartner = static_cast<std::size_t>(-1);
    // Each reader takes the next item not yet taken, so items are read about in the order they were added.
    void ReadHeads();
    void ReadFullFiles();
    void StopReaders();
    bool Stopping();

    DuplicateScanControl& m_control;
    const unsigned m_uiReaders;
    std::vector<Item> m_items;
    std::deque<ContentDigest> m_digests; // one an item; a deque, as digests never move
    std::vector<FullJob> m_fullJobs;
    std::atomic<std::size_t> m_nextHead{0};
    std::atomic<std::size_t> m_nextFull{0};
    std::atomic<bool> m_bStop{false};
    std::vector<std::thread> m_readers;
};
