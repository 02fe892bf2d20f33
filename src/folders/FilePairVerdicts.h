// Byte verdicts of the file pairs a compare by content will ask for, worked out ahead on several workers while
// the compare walks the trees: each pair is still compared once, by whoever reaches it first. As with any pair
// compared earlier in a walk, a file changed after its pair was read is not seen changed.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "folders/FilePairBytes.h"

struct directory_file_data;

namespace vd {

class FilePairVerdicts {
public:
    // The pairs are the files of the same name, size (above 0) and no scan trouble in folders of the same name
    // of the two scan trees; `stop` ends the workers between and inside pairs.
    FilePairVerdicts(const directory_file_data* root1, const directory_file_data* root2,
                     const std::atomic<bool>* stop, int workers);
    // Waits for the workers: each ends after the pair it is on.
    ~FilePairVerdicts();
    FilePairVerdicts(const FilePairVerdicts&) = delete;
    FilePairVerdicts& operator=(const FilePairVerdicts&) = delete;

    // The verdict CompareFilePair gives the pair: a worker's when the pair is one of the listed ones (same
    // paths, sizes and times), else worked out here with `buffer`.
    stPairVerdict Verdict(const stPairSide& side1, const stPairSide& side2, std::vector<unsigned char>& buffer);
    std::size_t PairCount() const { return m_count; }

private:
    // A pair as the scan saw it, kept apart from the scan trees (the compare takes their nodes over as it goes).
    // One is kept for most files of a compare by content, so the name lives in a shared text.
    struct Pair {
        std::uint64_t size = 0;
        std::int64_t mtimeMillis[2] = {0, 0};
        std::uint32_t folder = 0; // in m_folders
        std::uint32_t nameAt = 0; // the file's name in the system's bytes: in m_names from here
        std::uint32_t nameLength = 0;
        std::atomic<int> state{0}; // pending, running, done
        stPairVerdict verdict;
    };
    stPairSide Side(const Pair& p, int k) const;
    void Work(Pair& p, std::vector<unsigned char>& buffer);
    void RunWorker();

    std::string m_roots[2];            // each side's root folder path, ending in '/'
    std::vector<std::string> m_folders; // folder paths below the roots, each ending in '/' (the roots' own "")
    std::string m_names;                // the pairs' names one after another
    std::unique_ptr<Pair[]> m_pairs;
    std::size_t m_count = 0;
    // Hash of the first side's path (its low half), index of its pair; sorted by hash. A hash only narrows
    // the search: the paths themselves are compared.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> m_index;
    const std::atomic<bool>* m_pStop = nullptr;
    std::atomic<std::size_t> m_next{0};
    std::atomic<bool> m_bLeave{false};
    std::vector<std::thread> m_workers;
};

} // namespace vd
