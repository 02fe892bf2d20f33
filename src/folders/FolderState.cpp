// The status bits of a folder row derived from the counter table of its children.
#include "folders/FolderState.h"

#include <initializer_list>

#include "folders/FolderRecords.h"

namespace korta_util {

namespace fs = vd::folderstatus;

namespace {

std::uint64_t BitOf(int bit) { return std::uint64_t(1) << bit; }

bool Any(const int* table, std::initializer_list<int> entries)
{
    for (int k : entries)
        if (table[k] > 0 || table[fs::kFolderCounters + k] > 0)
            return true;
    return false;
}

} // namespace

std::uint64_t CreateFolderStatus(int** ppNumFiles, std::uint64_t dwOwnStatus, bool /*bEmptyFolder*/, bool /*bSyncMode*/)
{
    if (!ppNumFiles)
        return 0;
    if (!*ppNumFiles)
        *ppNumFiles = new int[fs::kNumFilesCount]();
    const int* t = *ppNumFiles;
    const bool present[3] = {(dwOwnStatus & 1) != 0, (dwOwnStatus & 2) != 0, (dwOwnStatus & 4) != 0};
    const bool differs[3] = {Any(t, {0, 3, 6, 12}), Any(t, {1, 4, 7, 13}), Any(t, {2, 5, 8, 14})};
    const bool content[3] = {Any(t, {27}), Any(t, {28}), Any(t, {29})};
    // A side holding a row left without a verdict (a pipe, an unread folder) was not wholly compared: it reads
    // not compared rather than take the identical verdict of the sides beside it.
    const bool unjudged[3] = {Any(t, {18}), Any(t, {19}), Any(t, {20})};
    // Taken over the present sides together.
    bool identical = false, sameTime = false, permissions = false;
    for (int side = 0; side < 3; ++side) {
        if (!present[side])
            continue;
        identical |= Any(t, {9 + side});
        sameTime |= Any(t, {15 + side});
        permissions |= Any(t, {21 + side});
    }
    auto verdict = [&](int side) {
        if (content[side])
            return BitOf(fs::kContentDiff + side);
        if (differs[side] || sameTime)
            return BitOf(fs::kDifferent + side);
        if (identical && !unjudged[side])
            return BitOf(fs::kIdentical + side);
        return BitOf(fs::kNoVerdict + side);
    };
    std::uint64_t result = fs::kFolder;
    int first = 0;
    while (first < 3 && !present[first])
        ++first;
    if (first == 3)
        return result;
    if (permissions) {
        for (int side = first; side < 3; ++side)
            if (side == first || present[side])
                result |= BitOf(fs::kPermissions + side);
        return result;
    }
    for (int side = first; side < 3; ++side)
        if (present[side])
            result |= verdict(side);
    return result;
}

} // namespace korta_util
