// Sorting a folder result by one column of one pane: each folder's files and sub-folders are ordered apart,
// folders after files, through every folder below the start row, by relinking the rows.
#pragma once

#include "folders/FolderRecords.h"

namespace vd {

// The order of two rows for column id 1..7 of pane 1..3 (direction +1 ascending, -1 descending): positive when
// a sorts after b, negative before, 0 when equal or the column has no key.
int CompareFolderRows(int pane, unsigned columnID, int direction, const directory_result_file_data* a,
                      const directory_result_file_data* b);
// Sorts below pStart (root-path rows are passed through to their first folder). False when there is nothing to
// sort.
bool SortFolderRows(directory_result_file_data* pStart, int pane, unsigned columnID, int direction);

} // namespace vd
