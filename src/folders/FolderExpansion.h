// Which result rows a folder pane shows and which folders it shows open, set over a whole subtree at once:
// the expand-all pass a validated compare runs, and the reset of a folder's rows to one open level.
#pragma once

#include <cstdint>

#include "folders/FolderRecords.h"

namespace vd {

// The choices of one expand-all pass.
struct stExpandAllFlags {
    bool bExpand = true;           // open the folders (false: close them)
    bool bApplyToAllItems = false; // at the top, rows the pass does not open are hidden (expanding) or closed
    bool bRecursive = false;       // descend into every folder; otherwise only the first level is open
    bool bKeepPreviousExpandState = false; // rows the user or an earlier pass set keep their state
    bool bShortRoot = false;       // the session shows short roots: the first level's folders close as a whole
    // Threads a recursive pass may spread the subtrees of one level over (the caller's included): a large
    // result's pass walks every row right after its compare, before the panes can show it.
    unsigned workers = 1;
};

// Sets the shown and open bits of every row under pItem (pParent is pItem's parent in the pass, null at the
// start). The rows' visible links are cleared: the caller renumbers. Returns which bits of btItemState the pass
// set (folderstatus::kRowVisible, kRowExpanded); 0 without pItem. Spread over workers or not, every row ends
// the same.
unsigned ExpandAllRows(directory_result_file_data* pParent, directory_result_file_data* pItem,
                       const stExpandAllFlags& flags);

// The threads a walk over every row of a result of `rows` rows is worth spreading over (the caller's included).
unsigned RowWalkWorkers(std::uint64_t rows);

// Whether a walk spreads the subtrees of pFolder's folders over its workers: a level of a few folders leaves
// them idle, and is looked into for a wider one (the root-path rows lead to the compared level one by one).
bool SpreadsItsFolders(const directory_result_file_data* pFolder);

} // namespace vd
