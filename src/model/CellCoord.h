// A cell of a table view: column, row and whether the row number is a real (file) row.
#pragma once

struct CELLCOORD {
    int nCol = 0;
    int nRow = 0;
    bool bReal = true;
};
