// Which result rows a folder pane shows and which folders it shows open, set over a whole subtree at once:
// the expand-all pass a validated compare runs, and the reset of a folder's rows to one open level.
#pragma once

#include <array>
#include <cstddef>

#include "folders/FolderRecords.h"

namespace vd {

// A pass that is followed at once by a renumbering of the same rows in the same order leaves in each row it
// meets, in the back link the renumbering clears before it reads it, the row it met kAhead rows later. A walk
// that follows the rows' links waits on memory for every row of a large result; the renumbering asks for the
// row a link ahead names while it works on the rows between.
class RowReadAhead {
public:
    static constexpr std::size_t kAhead = 16;
    void Met(directory_result_file_data* row)
    {
        directory_result_file_data*& behind = m_met[m_count++ % kAhead];
        if (behind)
            behind->pPrevVisibleItem = row;
        behind = row;
    }

private:
    std::array<directory_result_file_data*, kAhead> m_met{};
    std::size_t m_count = 0;
};

// The choices of one expand-all pass.
struct stExpandAllFlags {
    bool bExpand = true;           // open the folders (false: close them)
    bool bApplyToAllItems = false; // at the top, rows the pass does not open are hidden (expanding) or closed
    bool bRecursive = false;       // descend into every folder; otherwise only the first level is open
    bool bKeepPreviousExpandState = false; // rows the user or an earlier pass set keep their state
    bool bShortRoot = false;       // the session shows short roots: the first level's folders close as a whole
    // Given only when every row the pass meets is renumbered at once after it: the rows' back links are left
    // naming rows ahead (RowReadAhead) rather than cleared.
    RowReadAhead* pReadAhead = nullptr;
};

// Bits of a result row's btItemState the passes set: shown in the pane, shown open.
inline constexpr unsigned char kRowVisible = 0x01;
inline constexpr unsigned char kRowExpanded = 0x02;

// Sets the shown and open bits of every row under pItem (pParent is pItem's parent in the pass, null at the
// start). The rows' visible links are cleared (but see pReadAhead): the caller renumbers. Returns which bits the
// pass set (kRowVisible, kRowExpanded); 0 without pItem.
unsigned ExpandAllRows(directory_result_file_data* pParent, directory_result_file_data* pItem,
                       const stExpandAllFlags& flags);

} // namespace vd
