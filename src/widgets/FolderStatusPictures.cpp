// The folder-status picture of each status code, compared or only listed.
#include "widgets/FolderStatusPictures.h"

#include <array>

namespace vd {

namespace {

// Positions of the root item's picture when compared, without and with hidden entries.
constexpr int kRootPicture = 29, kRootHiddenPicture = 39;
// Positions when the folders were only listed: absent items, plain files, others (and with hidden entries).
constexpr int kListedAbsent = 42, kListedFile = 11, kListedOther = 40, kListedOtherHidden = 41;

struct Picture {
    int plain, hidden;
};
// By status code 0 to 21; the second position is for an item holding hidden entries.
constexpr std::array<Picture, 22> kPictures{{
    {-1, -1}, {12, 12}, {3, 33}, {9, 9},   {1, 1},   {13, 13}, {14, 14}, {5, 35}, {6, 6},   {16, 16}, {8, 38},
    {10, 10}, {2, 32},  {4, 34}, {11, 11}, {7, 37},  {15, 15}, {16, 16}, {26, 37}, {25, 25}, {30, 30}, {2, 32},
}};

bool IsListedFile(int status)
{
    switch (status) {
    case 1: case 5: case 6: case 9: case 11: case 16: case 17: case 20: return true;
    default: return false;
    }
}

} // namespace

int FolderStatusKey(int status1, int status2, bool rootItem, bool containsHidden, bool noCompareOnLoad)
{
    if (status1 < 0)
        return -1;
    int key = status2 >= 0 ? (status2 & 0xFF) | (status1 << 8) : status1;
    if (rootItem)
        key |= kStatusKeyRoot;
    if (containsHidden)
        key |= kStatusKeyHidden;
    if (noCompareOnLoad)
        key |= kStatusKeyListed;
    return key;
}

int FolderStatusPicture(int status, bool rootItem, bool containsHidden, bool noCompareOnLoad)
{
    if (noCompareOnLoad) {
        if (status == 3 || status == 4)
            return kListedAbsent;
        if (!rootItem && IsListedFile(status))
            return kListedFile;
        return containsHidden ? kListedOtherHidden : kListedOther;
    }
    if (rootItem)
        return containsHidden ? kRootHiddenPicture : kRootPicture;
    if (status < 0 || status >= int(kPictures.size()))
        return -1;
    return containsHidden ? kPictures[status].hidden : kPictures[status].plain;
}

} // namespace vd
