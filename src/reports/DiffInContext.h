// The differences-in-context layout of a text result: each pair's hunks (a header, up to three matching lines
// before and after the differences, the differing lines prefixed by their file's sign) and, in three-way
// results, the captions between the pairs. One entry per row of the printed document.
#pragma once

#include <functional>
#include <vector>

#include <wx/string.h>

class CMainTextWrapper;
class CResult;
class CTableWrapper;
class vdSessionDetails;

struct stDicRow {
    enum Kind : unsigned char { Caption, Blank, Header, Line };
    Kind kind = Line;
    wxString text;  // a caption or header; a line's prefix ("+ ", "- ", "~ ", empty for a matching line)
    int pane = 0;   // the pane that paints a line (1 to 3)
    int pair = 1;   // the pair of the line: 1 panes 1-2, 2 panes 2-3
    int table = -1; // the line table and 1-based virtual line painted
    int line = 0;
};

struct stDicInput {
    bool file1 = false, file2 = false, file3 = false; // the inputs that have names
    bool threeWay = false;                            // compare mode 4: pair 2-3 and the captions
    bool relationLines = false;
    int showMode = 0; // 0 all, 1 differences only (no matching context), 2 matches only (no differing lines)
    // Each pair's blocks: under relation lines they tell the lines an ignore option left standing alone.
    const CResult* result12 = nullptr;
    const CResult* result23 = nullptr;
    // Asked before each aligned row; false ends the walk, the hunk it is in closed with the rows so far.
    std::function<bool()> goesOn;
};

// What a text session's report or printout asks of the layout, with show filter showMode.
stDicInput TextDicInput(const vdSessionDetails& d, int showMode);

// The rows of the whole document; empty when the compare data is not ready or no pair has both files.
std::vector<stDicRow> DiffInContextRows(CMainTextWrapper& mtw, const stDicInput& in);
// The same rows handed to sink one by one as the walk reaches them, only the open hunk held: a report writes a
// long result without keeping its document.
void ForEachDiffInContextRow(CMainTextWrapper& mtw, const stDicInput& in,
                             const std::function<void(const stDicRow&)>& sink);

// The table form: the files' rows ("+++ file 1", "--- file 2", a rule), then every aligned row of the left table,
// each hunk under its header and the changed rows again after their signs ("+ " the left table's, "- " the right
// table's). Lines' table is 0 or 1 (the side), pane 1 or 2 the grid. Empty without compare data.
std::vector<stDicRow> TableDiffInContextRows(const CTableWrapper& w, const stDicInput& in, const wxString& file1,
                                             const wxString& file2);

// The hunks of a table pair for the report, handed to sink row by row as they are cut: each hunk's header and
// its rows, lines of side (table) 0 or 1 by aligned row, the changed ones after their signs; the compare's
// relation symbols pair a changed row with a matching one. showMode as stDicInput's. Nothing without compare data.
void ForEachTableContextRow(const CTableWrapper& w, int showMode, const std::function<void(const stDicRow&)>& sink,
                            const std::function<bool()>& goesOn = {});

// A hunk header: pair 1 "@@ +L,nL -R,nR @@", pair 2 "@@ -L,nL ~R,nR @@"; a side starting at line 0 shows "--".
wxString DiffInContextHeader(int pair, int leftStart, int rightStart, int leftCount, int rightCount);
