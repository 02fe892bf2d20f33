// The byte compare of a file pair of a folder compare.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include <wx/file.h>

namespace vd {

// 0 identical; 3, 4 the first or second file ended early; 5 not open; 6 sizes differ (or both empty); 8 no
// memory; 10 bytes differ; 11 stopped. pSpecial: the sign of the difference. buffer is grown as needed.
int CompareOpenFiles(wxFile& hFile0, wxFile& hFile1, std::uint64_t ui64FileSize0, std::uint64_t ui64FileSize1,
                     std::vector<unsigned char>& buffer, const std::atomic<bool>* pStop, int* pSpecial);

// One side of a pair as the scan saw it.
struct stPairSide {
    std::string sNative; // the path in the system's bytes
    std::uint64_t size = 0;
    std::int64_t mtimeMillis = 0; // 0 when unknown
    // The scan listed it as a link of its own (one leading out of the tree): compared by its target text. A link
    // the scan followed is compared by what it points at, as the scan took it.
    bool bLink = false;
};

// The verdict of a pair: the answer of CompareOpenFiles, and which side could not be opened or changed since
// the scan (kScanVanished, kScanUnreadable, kScanChanged, or 0).
struct stPairVerdict {
    int answer = 5;
    unsigned char btError1 = 0, btError2 = 0;
};

stPairVerdict CompareFilePair(const stPairSide& side1, const stPairSide& side2, std::vector<unsigned char>& buffer,
                              const std::atomic<bool>* pStop);

} // namespace vd
