// What the user has chosen in the two grids of a table session, as the grids report it to the controller, and
// the session's state that decides whether a merge may run.
#pragma once

#include <vector>

#include "model/CellCoord.h"

// Selection kinds.
enum : int { kTableSelectNone = -1, kTableSelectRow = 1, kTableSelectColumn = 2, kTableSelectCell = 4 };

// Indexed by table side (0 the grid of side 1, 1 the grid of side 2). Grid rows count from 0 (the virtual row
// of grid row n is n + 1), grid columns from 0.
struct stTableSelection {
    std::vector<int> rows[2];    // selected grid rows, in list order
    std::vector<int> columns[2]; // selected columns of each grid's header
    int activeLine = -1;         // the active grid row of the pair
    int activeRow[2] = {-1, -1};
    int activeColumn[2] = {-1, -1};
    CELLCOORD activeCell[2] = {{-1, -1, false}, {-1, -1, false}}; // grid cells, or real ones when marked so
    int kind = kTableSelectNone;                                   // of the active grid
    int kindOfSide[2] = {kTableSelectNone, kTableSelectNone};
    // Text selected inside a cell: characters startPos..endPos (end exclusive) of cell `cell` of grid row
    // `line`, on grid `frame` (1 or 2); cell -1: none.
    struct Text {
        int frame = 0;
        int line = -1;
        int cell = -1;
        int startPos = 0, endPos = 0;
    } text;

    void DeselectAll()
    {
        for (int side = 0; side < 2; ++side) {
            rows[side].clear();
            columns[side].clear();
        }
    }
};

// What the session frame knows of a table session that bears on merging.
struct stTableMergeState {
    bool editing = false;               // a grid's in-place editor is open
    unsigned char readOnlyMerge = 0;    // 1: side 1 takes no merges, 2: side 2 takes none
    bool toolbarOnCompare = true;       // the compare toolbar is enabled
    int showFilter = 0;                 // 0: every row and column is shown
    unsigned promptOnMerge = 1;         // the remembered answer of the merge question (bit 0: ask)
};
