// stDirTreeListIndex: one entry of a folder session's row index: the tree row of each pane that shows one
// result row, so that the panes stay aligned.
#pragma once

#include <wx/treebase.h>

struct directory_result_file_data;

struct stDirTreeListIndex {
    wxTreeItemId lTreeListIndex[3]; // the rows of panes 1, 2, 3; null where a pane shows none
    directory_result_file_data* pItem = nullptr;
    // The row counts as a difference for difference navigation.
    bool iCompareMisMatchStat = false;
    // The result row was expanded when the entry was made.
    bool bIsFilled = false;
};
