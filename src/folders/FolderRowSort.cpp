// Ordering folder result rows by a column and relinking each folder's lists in that order.
#include "folders/FolderRowSort.h"

#include <algorithm>
#include <cwchar>
#include <vector>

#include "folders/FolderRowSides.h"
#include "foundation/compare/PaneNumbers.h"

namespace vd {
namespace {

namespace fs = folderstatus;

// The pane's own name comes first, then the other sides' in the order of kOrder: pane 2 without a
// name takes side 1's, then side 3's. A row missing on the pane's side thus still sorts by name.
// Null when no side has a name or the pane is not 1 to 3.
const wchar_t* PaneName(const directory_result_file_data* row, int pane)
{
    const wchar_t* n[3] = {row->ptsFileName1, row->ptsFileName2, row->ptsFileName3};
    static constexpr int kOrder[3][3] = {{0, 1, 2}, {1, 0, 2}, {2, 0, 1}};
    if (pane < 1 || pane > 3)
        return nullptr;
    for (int k : kOrder[vd::ZeroBasedOf(pane)])
        if (n[k])
            return n[k];
    return nullptr;
}

// Compares instead of subtracting, since the difference of two unsigned 64-bit sizes would wrap or
// not fit an int. Sizes 5 and 9 give -1 ascending and 1 descending.
template <class T>
int Ordered(const T& a, const T& b, int direction)
{
    return a > b ? direction : a < b ? -direction : 0;
}

// One child list in the new order, relinked from its head.
void SortList(directory_result_file_data*& head, int pane, unsigned columnID, int direction)
{
    std::vector<directory_result_file_data*> rows;
    for (directory_result_file_data* r = head; r; r = r->pNextItem)
        rows.push_back(r);
    if (rows.size() < 2)
        return;
    // Rows the key cannot tell apart either way keep their order.
    std::stable_sort(rows.begin(), rows.end(), [&](const auto* a, const auto* b) {
        // Two files with equal times compare as -1 both ways round. Asking the reverse too makes
        // neither come before the other, as stable_sort needs of its predicate.
        return CompareFolderRows(pane, columnID, direction, a, b) < 0 &&
               CompareFolderRows(pane, columnID, direction, b, a) >= 0;
    });
    head = rows.front();
    for (std::size_t i = 0; i + 1 < rows.size(); ++i)
        rows[i]->pNextItem = rows[i + 1];
    // The row that is last now may have had a successor in the old order, and keeping that link
    // could close the list into a ring.
    rows.back()->pNextItem = nullptr;
}

} // namespace

int CompareFolderRows(int pane, unsigned columnID, int direction, const directory_result_file_data* a,
                      const directory_result_file_data* b)
{
    if (!a || !b)
        return a ? direction : 0;
    if (a->pParent != b->pParent) {
        const wchar_t* pa = a->pParent ? folderrow::RelPath(a->pParent) : nullptr;
        const wchar_t* pb = b->pParent ? folderrow::RelPath(b->pParent) : nullptr;
        return pa && pb ? static_cast<int>(wcscasecmp(pa, pb)) * direction : 0;
    }
    const bool folderA = a->btAutodetect == 4, folderB = b->btAutodetect == 4;
    // The direction is left out on purpose of the result: folders come after files in a descending
    // sort too.
    if (folderA != folderB)
        return folderA ? 1 : -1;
    const int side = pane == 1 ? 1 : pane == 2 ? 2 : 3;
    switch (columnID) {
    case 1: {
        const wchar_t* na = PaneName(a, pane);
        const wchar_t* nb = PaneName(b, pane);
        // Names differing only in case compare as 0, so SortList leaves them in their present
        // order.
        return na && nb ? static_cast<int>(wcscasecmp(na, nb)) * direction : 0;
    }
    case 2: {
        const std::uint64_t sa = side == 1 ? a->file1_filesize : side == 2 ? a->file2_filesize : a->file3_filesize;
        const std::uint64_t sb = side == 1 ? b->file1_filesize : side == 2 ? b->file2_filesize : b->file3_filesize;
        return Ordered(sa, sb, direction);
    }
    case 3: {
        const wxDateTime& ta = side == 1 ? a->file1_modified : side == 2 ? a->file2_modified : a->file3_modified;
        const wxDateTime& tb = side == 1 ? b->file1_modified : side == 2 ? b->file2_modified : b->file3_modified;
        // An unset time counts as 0, the start of 1970: ascending, it comes after earlier times
        // and before later ones.
        const wxLongLong ma = ta.IsValid() ? ta.GetValue() : wxLongLong(0);
        const wxLongLong mb = tb.IsValid() ? tb.GetValue() : wxLongLong(0);
        if (ma == mb)
            return folderA ? 1 : -1;
        return ma > mb ? direction : -direction;
    }
    case 5:
        return (pane == 1 ? a->btActionLeft - b->btActionLeft : a->btActionRight - b->btActionRight) * direction;
    case 6: return (a->btAutodetect - b->btAutodetect) * direction;
    case 7: return pane == 1 ? Ordered(a->btSt1, b->btSt1, direction) : Ordered(a->btSt3, b->btSt3, direction);
    default: return 0;
    }
}

bool SortFolderRows(directory_result_file_data* pStart, int pane, unsigned columnID, int direction)
{
    while (pStart && (pStart->btAuxFlags & fs::kRootRow) && pStart->pFirstFolder && !pStart->pFirstFile &&
           !pStart->pFirstFolder->pNextItem && (pStart->pFirstFolder->btAuxFlags & fs::kRootRow))
        pStart = pStart->pFirstFolder;
    if (!pStart)
        return false;
    SortList(pStart->pFirstFile, pane, columnID, direction);
    SortList(pStart->pFirstFolder, pane, columnID, direction);
    // SortList has already moved pFirstFolder to the new head, so this walk reaches each
    // sub-folder once. The recursion goes as deep as the folders are nested.
    for (directory_result_file_data* folder = pStart->pFirstFolder; folder; folder = folder->pNextItem)
        SortFolderRows(folder, pane, columnID, direction);
    return true;
}

} // namespace vd
