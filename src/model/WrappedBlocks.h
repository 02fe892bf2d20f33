// Long lines cut into the rows of a pane that wraps them: the rows of each pane, the padding that keeps one
// line equally tall in every pane, and the lookups between lines and rows.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "foundation/compare/CompareMode.h"
#include "foundation/compare/PaneNumbers.h"

class CMainTextWrapper;

namespace vd {

// One row of a wrapped pane.
struct stWrappedBlock {
    int nItem = 0;           // index of the row in its pane
    unsigned nLineNum = 0;   // 0-based virtual line the row shows
    int nStartPos = 0;       // bytes of the line's text the row shows: [nStartPos, nEndPos)
    int nEndPos = 0;
    bool bFaked = false;     // padding: the row shows no text
    int iDiffNew = 0;        // the line's state (low three bits), -1 when the pane has no line there
    int iGitFlags = 0;
    bool bFirstItem = false, bLastItem = false; // block start and end marks
    bool bSoft = false;      // the row continues the row before it
};

// One line of a line table as the splitter reads it.
struct stWrapLine {
    bool exists = false;     // the table has this virtual line
    bool hasItem = false;    // a line record exists
    int kind = -1;           // state & 7, -1 without a record
    int gitFlags = 0;
    const char* text = nullptr;
    int length = 0;          // bytes, terminator excluded
};

// Line `index` (1-based) of line table `table` as the splitter reads it, terminator left out.
stWrapLine ReadWrapLine(CMainTextWrapper& mtw, int table, int index);

// Bytes of the UTF-8 character at `text` as the panes show it: a broken sequence's lead byte stands alone.
int Utf8SequenceBytes(const char* text, int available);
// Whether the eight bytes at `text` are all ASCII, so eight characters: long lines are walked eight at a time.
inline bool EightAsciiBytes(const char* text)
{
    std::uint64_t eight = 0;
    std::memcpy(&eight, text, sizeof eight);
    return (eight & 0x8080808080808080ULL) == 0;
}
// Characters in the first `bytes` bytes of `text`, counted as Utf8SequenceBytes steps.
int Utf8CharCount(const char* text, int bytes);
// The code point at p and its byte count (`used`); a byte that starts no valid sequence, or a cut one, is one
// character of its own (U+FFFD).
unsigned DecodeUtf8Char(const unsigned char* p, int available, int& used);

// Measures one UTF-8 character of `bytes` bytes.
using WrapCharWidth = std::function<double(const char* utf8, int bytes)>;

// Appends the rows of line `lineIndex` (1-based) of one table; returns how many it appended. Rows break after
// the character that makes the running width exceed `limit`, so a row may be one character wider than the limit.
// A line without text, or in a state other than match or difference, makes one row without text.
int SplitLineOnBlocks(std::vector<stWrappedBlock>& rows, int lineIndex, const stWrapLine& line, double limit,
                      const WrapCharWidth& width, bool bFirstItem, bool bLastItem);

// Appends `count` padding rows for line `lineIndex` (1-based).
void AddAdjustedLines(std::vector<stWrappedBlock>& rows, int kind, int gitFlags, int count, int lineIndex,
                      bool bFirstItem, bool bLastItem);

// What splitting the tables of a session needs.
struct stWrapInput {
    bool tables[4] = {false, false, false, false}; // the line tables to split
    unsigned virtCount[4] = {0, 0, 0, 0};
    double limit[4] = {0, 0, 0, 0};                 // pixel width of each table's pane
    int compareMode = VD_MODE_TEXT;                 // 3 two-way, 4 three-way, 9 Git
    bool relationLines = false;                     // no padding: each pane keeps its own rows
    std::function<stWrapLine(int table, int index)> line; // index 1-based
    WrapCharWidth width;
    // Whether `bytes` more bytes of rows can be had; asked before the rows grow.
    std::function<bool(long long bytes)> enoughMemory;
    // Told of the split's progress, when given: each line aligned (WRAP_ALIGN, lines done of the most lines of a
    // table), then each row stored (WRAP_FORMAT, rows done of all rows).
    std::function<void(int phase, long long done, long long total)> progress;
};

enum WrapPhase { WRAP_ALIGN = 0, WRAP_FORMAT = 1 };

class CWrappedRows {
public:
    enum SplitResult { SPLIT_DONE, SPLIT_NOTHING, SPLIT_NO_MEMORY };

    // Rebuilds the rows of panes 1 to 3 from the tables; on a shortage of memory nothing is kept.
    SplitResult Split(const stWrapInput& in);
    void Reset();

    // Pane 1, 2 or 3; failures as the lookups of the session frame answer them.
    int AllCount(int pane) const;
    int MatchCount(int pane) const;
    int DiffAndFakeCount(int pane) const;
    // The pane's rows, null for a bad pane; size in nSize (-1 for a bad pane).
    const stWrappedBlock* ListAndSize(int pane, int& nSize) const;
    // Row n itself (bLineInItem false) or the first row of line n, -1 when out of range.
    int BlockIndex(int pane, int n, bool bLineInItem) const;
    int BlockIndexMatch(int pane, int n) const;
    int BlockIndexDiffAndFake(int pane, int n) const;
    // The row, null when out of range.
    const stWrappedBlock* Row(int pane, int row) const;
    // The row shown at list row `row` under show filter 0 (all), 1 (differences) or 2 (matches).
    const stWrappedBlock* ShownRow(int pane, int row, int filter) const;
    // First row of 0-based line `line`, -1 when the pane has no row for it.
    int ItemByLine(int line, int pane) const;
    // Rows of 0-based line `line` in the pane.
    int RowsOfLine(int pane, int line) const;
    // Match (other) rows from the first row up to and including the first row of line `line`; all of them when
    // no row has the line.
    int MatchNumByVirtLine(int pane, int line) const;
    int DiffAndFakeNumByVirtLine(int pane, int line) const;
    int VirtLineNumByMatchNum(int pane, int n, bool bLineInItem, bool bBottom) const;
    int VirtLineNumByDiffAndFakeNum(int pane, int n, bool bLineInItem, bool bBottom) const;
    bool Empty() const;

private:
    struct stPane {
        std::vector<stWrappedBlock> rows;
        std::vector<int> match, other; // row indexes by class, in row order
        std::vector<int> lineToRow;    // first row of each 0-based line, -1 none
        int validLines = 0;
    };
    const stPane* PaneOf(int pane) const { return pane >= 1 && pane <= 3 ? &m_panes[vd::ZeroBasedOf(pane)] : nullptr; }
    static void Store(stPane& pane, std::vector<stWrappedBlock>&& rows, int lines);
    static int CountUpTo(const std::vector<int>& cls, const stPane& p, int line);
    int VirtLineByClass(int pane, const std::vector<int>& cls, int n, bool bLineInItem) const;

    stPane m_panes[3];
};

} // namespace vd
