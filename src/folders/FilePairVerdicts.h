// Byte verdicts of the file pairs a compare by content will ask for, worked out ahead on several workers while
// the compare walks the trees: each pair is still compared once, by whoever reaches it first. As with any pair
// compared earlier in a walk, a file changed after its pair was read is not seen changed.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "folders/FilePairBytes.h"

struct directory_file_data;

namespace vd {

class FilePairVerdicts {
public:
    // `stop` ends the workers between and inside pairs.
    FilePairVerdicts(const std::atomic<bool>* stop, int workers);
    // Waits for the workers: each ends after the pair it is on.
    ~FilePairVerdicts();
    FilePairVerdicts(const FilePairVerdicts&) = delete;
    FilePairVerdicts& operator=(const FilePairVerdicts&) = delete;

    // The compare goes into two listed folders of the same name: their pairs (files of the same name, size
    // above 0 and no scan trouble) are the ones Verdict looks in, read ahead unless they were already. With
    // bAhead the pairs of their listed sub-folders of the same name are handed to the workers too, while
    // fewer than kAheadPairs wait, so that the workers are not idle while the compare goes down. Only the
    // compare's thread calls this; the nodes are read here and nowhere else.
    // Sub-folders not listed yet are kept and handed over once they are, at a later call.
    void BeginFolder(const directory_file_data* folder1, const directory_file_data* folder2, bool bAhead);
    // The compare releases a scan folder node: it is no longer read ahead, and the pairs of a first side's
    // folder go if not asked for.
    void Forget(const directory_file_data* folder);
    // The compare is done with the folder's files: its pairs are dropped.
    void EndFolder();
    // The verdict CompareFilePair gives the pair: a worker's when the pair is one of the current folder's
    // (same paths, sizes and times), else worked out here with `buffer`.
    stPairVerdict Verdict(const stPairSide& side1, const stPairSide& side2, std::vector<unsigned char>& buffer);
    // Pairs of the current folder, and pairs held in all.
    std::size_t PairCount() const;
    std::size_t HeldPairs() const;

    static constexpr std::size_t kAheadPairs = 8192;

private:
    // Many are held at once, so a pair keeps only its name's bytes; its folders' paths are its batch's.
    struct Pair {
        std::string name;
        std::uint64_t size = 0;
        std::int64_t mtimeMillis[2] = {0, 0};
        bool link[2] = {false, false}; // listed as links of their own (stPairSide::bLink)
        std::atomic<int> state{0}; // pending, running, done
        stPairVerdict verdict;
    };
    // One folder pair's pairs; the node addresses only tell it again (a wrong match just finds no pair).
    struct Batch {
        const void* tag[2] = {nullptr, nullptr};
        std::string folder[2]; // each side's folder path in the system's bytes, ending in '/'
        std::unique_ptr<Pair[]> pairs;
        std::size_t count = 0;
        std::atomic<std::size_t> next{0}; // the next pair a worker takes
        bool bSubFoldersKept = false; // its sub-folders went on the compare thread's m_frontier
        // Hash of the first side's path, index of its pair; sorted by hash.
        std::vector<std::pair<std::uint32_t, std::uint32_t>> index;
    };
    static std::shared_ptr<Batch> MakeBatch(const directory_file_data* folder1, const directory_file_data* folder2);
    void Hold(std::shared_ptr<Batch> batch);
    static stPairSide Side(const Batch& batch, const Pair& p, int k);
    static bool IsSide(const Batch& batch, const Pair& p, int k, const stPairSide& side);
    void Work(const Batch& batch, Pair& p, std::vector<unsigned char>& buffer);
    void RunWorker();

    const std::atomic<bool>* m_pStop = nullptr;
    std::shared_ptr<Batch> m_current;
    // Handed out and not yet done with by the compare, by the first side's node; the compare's thread only.
    std::unordered_map<const void*, std::shared_ptr<Batch>> m_held;
    std::size_t m_heldPairs = 0;
    // Batches with pairs no worker may have taken yet, under m_lock.
    std::mutex m_lock;
    std::condition_variable m_wake;
    std::deque<std::shared_ptr<Batch>> m_work;
    // Sub-folder pairs of folders the compare went into, not listed (or over the bound) when it did; the
    // compare's thread only.
    std::vector<std::pair<const directory_file_data*, const directory_file_data*>> m_frontier;
    bool m_bLeave = false;
    std::vector<std::thread> m_workers;
};

} // namespace vd
