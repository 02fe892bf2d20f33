// One row of a text pane read from the session's compare data: its line, the line's states in the tables of
// the loaded pairs, its intra-line ranges, and the gutter texts that follow from them.
#pragma once

#include <functional>

#include "foundation/compare/ViewMode.h"
#include "model/IgnoreRulesBetween.h"
#include "model/WrappedBlocks.h"
#include "textview/DisplayLine.h"

class CMainTextWrapper;
class CHighlightResult;
class CResult;

namespace vd {

// What painting a pane needs of its session, read once per paint.
struct stTextPaneState {
    CMainTextWrapper* mtw = nullptr;
    CResult* result12 = nullptr; // the difference blocks of pair 1-2 and pair 2-3
    CResult* result23 = nullptr;
    bool threeWay = false;  // compare mode 4
    bool file1 = false, file2 = false, file3 = false; // loaded inputs (file3 also a Git session's merged text)
    int viewMode = VD_VIEW_PAIR12; // active pair: 1 pair 1-2, 2 pair 2-3
    int showFilter = 0;     // 0 all lines (rows are lines), 1 differences only, 2 matches only
    bool charHighlighting = true; // the session's highlighting mode is not "line"
    bool activeFramesOnly = false; // three-way: only the panes of the active pair mark changed characters
    bool showLineNumbers = true;
    bool diffIndicator = true;
    bool emptyLines = true; // placeholder rows hatched
    bool relationLines = false;
    bool gitConflict = false; // a Git conflict session (not a diff, review or version one): panes 1 and 2 show
                              // a check box beside each block
    bool gitBorders = false;  // a Git session other than a diff or version one: blocks get dashed borders
    bool diffBackground = true; // segment backgrounds filled
    stDisplayOptions display;
    // 1-based rows of the current difference (-1 none): pair 1-2 in panes 1 and 2, pair 2-3 in panes 2 and 3.
    int diffPos1_12 = -1, diffPos2_12 = -1, diffPos1_23 = -1, diffPos2_23 = -1;
    // Whether a real line (1-based) of a pane's file carries a bookmark; empty when the session keeps none.
    std::function<bool(int pane, unsigned realLine)> isBookmarked;
    // Whether real line `realLine` of `pane` lies in a block merged in `pair` (table: the line table asked);
    // empty when the session keeps no merged blocks.
    std::function<bool(int pair, int pane, int realLine, int table)> isMergedBlock;
    // Whether the active pair's pending merges hold 1-based row `row` (side 1 the pair's right file, 0 its left);
    // empty without a merge model.
    std::function<bool(int row, int side)> mergeModelHolds;
    // The manual alignment's points: real lines of files 1, 2 and 3 set to stand level (-1 unset).
    int alignedLeft = -1, alignedCentral = -1, alignedRight = -1;
    // The panes' wrapped rows while long lines are wrapped; null otherwise.
    const CWrappedRows* wrapped = nullptr;
    // Text the compare leaves out, painted as matching: byte columns of a line outside the compared ranges
    // (empty when no ranges are set) and the ignore-between regions of each line table (null for none).
    std::function<bool(int byteColumn)> columnIgnored;
    const mpIgnoreRulesBetween* ignoreBetween[4] = {nullptr, nullptr, nullptr, nullptr};
};

// The line table a pane shows: 0 file 1 of pair 1-2, 1 file 2 of pair 1-2, 2 file 2 of pair 2-3, 3 file 3;
// -1 when the pane's file is not loaded or the pane does not exist in that view.
int PaneTable(const stTextPaneState& s, int pane);

// The pane (1 to 3) that shows line table `table` (0 to 3): pane 2 shows file 2 of both pairs.
int TablePane(int table);

// While long lines are wrapped a pane's rows are the wrapped rows of its lines; otherwise row r shows virtual
// line r + 1. The 1-based virtual line of 0-based `row` (row + 1 when wrapping gives no such row):
int RowVirtualLine(const stTextPaneState& s, int pane, int row);
// The rows of `pane`: the wrapped rows while wrapping, else the virtual lines of `table`.
int PaneRowCount(const stTextPaneState& s, int pane, int table);
// The first and last 0-based rows of 1-based virtual line `line` (line - 1 for both when not wrapping); false
// when wrapping gives the line no row, the rows then left as unwrapped.
bool VirtualLineRows(const stTextPaneState& s, int pane, long long line, long long& first, long long& last);

struct stTextRowData {
    int table = -1;
    int line = 0;            // 0-based line index of the row
    bool hasRecord = false;  // a line record exists (a filler row has one without text)
    const char* text = nullptr;
    int length = 0;          // bytes, terminator included
    int lineLength = 0;      // bytes of the whole line, terminator included (a wrapped row shows part of them)
    bool edited = false;
    bool inserted = false;   // inserted by editing
    unsigned realLine = 0;   // 1-based line of the file, 0 for a filler
    int endLineType = 0;     // 1: a lone carriage return ends the line
    int nDiff11 = 0, nDiff21 = 0, nDiff23 = 0, nDiff33 = 0; // the row's states in tables 0 to 3
    // A wrapped row shows part of its line: `text` starts wrapStartByte bytes (wrapStartChar characters) into
    // the line. A continuation row follows another row of the same line; a padding row shows no text.
    int wrapStartByte = 0;
    int wrapStartChar = 0;
    bool wrapContinuation = false;
    bool wrapPadding = false;
    bool Wrapped() const { return wrapContinuation || wrapPadding || wrapStartByte > 0; }
};

// Reads row `row` of the pane; false when the pane shows nothing or the row has no line record. While lines are
// wrapped the row is one of the line's wrapped rows and `text` is the part of the line it shows.
bool ReadTextRow(const stTextPaneState& s, int pane, int row, stTextRowData& out);

// Narrows a row read for the whole line to the part its wrapped row shows (nothing for padding).
void CutToWrappedRow(const stWrappedBlock& block, stTextRowData& out);

// What a row of the line-detail pane shows: the current line of one file of the active pair.
struct stLineDetail {
    int side = -1;                  // the file's line table: 0 or 1 of pair 1-2, 2 or 3 of pair 2-3
    int line = 0;                   // the current line, 1-based in the file; 0 none
    bool faked = false;             // the current row stands opposite a line of the other file
    int diff = 0;                   // the state of the current row
    bool followsNavigation = false; // the current line was set by moving to a difference
    bool oneClosed = false;         // a file of the pair was closed
    int scrollColumns = 0;          // shown columns scrolled out on the left by the pane's own bar
};

// Reads the line a row of the line-detail pane shows. For no line, a missing record or a row that stands
// opposite another file's line only the table is set: no number and no text. A line of a changed block gets
// its pair's states set to changed, so that its characters are marked as in the panes. False without a line.
bool ReadLineDetailRow(const stTextPaneState& s, const stLineDetail& detail, stTextRowData& out);

// The row's own state in its table.
int OwnState(const stTextRowData& r);

// Whether the row's gutter shows the aligned colour: its line lies above its file's alignment point once the
// partner file's point is set, or is the point while the partner's is not set yet. Placeholders never do.
bool RowIsAligned(const stTextPaneState& s, const stTextRowData& r);

// Whether the row gets intra-line marks: its pair's line differs on both sides.
bool RowQualifiesForCharHighlighting(const stTextPaneState& s, const stTextRowData& r);

// Which files the common text of a marked row is common to, for its colour: a file-2 row (a middle pane or the
// line-detail pane's lower line) with only the active pair marked names that pair; other rows of a three-way
// compare all three files.
enum CommonPairs : unsigned char { COMMON_PAIR12, COMMON_PAIR23, COMMON_PAIR123 };
CommonPairs CommonTextPairs(const stTextPaneState& s, const stTextRowData& r);

// Loads the row's intra-line ranges into `result` (a view of the compare's chain); the number of ranges, 0
// when the line has none.
unsigned LoadRowRanges(const stTextPaneState& s, const stTextRowData& r, CHighlightResult& result);

// The indicator of a pair's two states: "*", "<!", "!>", "!!" or empty.
const wchar_t* DiffIndicatorText(int left, int right);

// The line number a gutter shows: the real line for states 0 and 1, "." for a continuation of a wrapped line
// or a faked piece, else nothing. Writes into buffer (at least 12 characters) and returns it.
const wchar_t* LineNumberText(int state, unsigned realLine, bool wrapped, int startPos, bool faked, wchar_t* buffer);

} // namespace vd
