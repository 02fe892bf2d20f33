// CTableMerge: merges between the two sides of a table session (whole rows, whole columns, single cells and
// accept all) and their undo, each merge leaving a record of what it removed and where it inserted.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "model/CellCoord.h"
#include "table/Delimiters.h"
#include "model/Merge3Mode.h"

class CTableWrapper;
class CUndoRedo;

// Undo operations of the table merges.
enum : unsigned char {
    kTableUndoAcceptAll = 1,
    kTableUndoRowBlock = 2,
    kTableUndoRowLines = 4,
    kTableUndoColumnBlock = 8,
    kTableUndoColumnLines = 16,
    kTableUndoCell = 32,
};

class CTableMerge {
public:
    CTableMerge(CTableWrapper& wrapper, CUndoRedo& undo);

    // Pending items. Block items hold virtual numbers: `from`..`to` of side 0 and `begin`..`end` of side 1;
    // line-mode items real ones: `from`..`to` the destination's, `begin`..`end` the source's (begin 0: none).
    void AddMergeRows(unsigned char btMergeType, int b, int e, int f, int t, int iActiveLineLeft = 0,
                      int iActiveLineRight = 0);
    void AddMergeColumns(unsigned char btMergeType, int b, int e, int f, int t, int iActiveLineLeft = 0,
                         int iActiveLineRight = 0);
    void AddMergeCells(const CELLCOORD& ccCellSrc, const CELLCOORD& ccCellDst, bool bFromEdit = false,
                       const std::string& sFromEdit = std::string());
    void resetRows() { m_rows.clear(); }
    void resetColumns() { m_columns.clear(); }
    void resetCells() { m_cells.clear(); }
    // After the conversion to real numbers: the items in the order of their places in the destination.
    void sortRows();
    void sortColumns();
    // Turns the virtual numbers of the block items into real numbers and exclusive destination bounds.
    bool ConvertToRealRow(int merge_mode);
    bool ConvertToRealColumn(int merge_mode);

    void SetLeftToRight(bool b) { m_bLeftToRight12 = b; }
    void SetToOrigin(bool b) { m_bToOrigin12 = b; }
    bool GetToOrigin() const { return m_bToOrigin12; }
    void SetUndoDone(bool b) { m_bUndoDone12 = b; }

    // Merges of the pending items; true at once for an empty list.
    bool MergeRows(unsigned char btMergeType);
    bool MergeColumns(unsigned char btMergeType);
    // Line mode: with bFromEdit the texts of lstFromEdit (rows, or column texts) are inserted instead.
    bool MergeRows_LineMode(bool bFromEdit, const std::vector<std::string>& lstFromEdit);
    bool MergeColumns_LineMode(bool bFromEdit, const std::vector<std::string>& lstFromEdit);
    bool MergeCells();
    // The destination becomes a copy of the source's rows.
    bool MergeAcceptAll(unsigned char btSrcFile, unsigned char btDstFile);

    // Takes the newest undo record back: the side it changes, its operation and the active rows it kept.
    bool MakeUndoRedo(int& iActiveLineLeft, int& iActiveLineRight, unsigned char& btFrame, unsigned char& btOperation);
    // True when a pending row item covers the row (its begin..end with be, else from..to).
    bool is_thereRow(int line_num, bool be) const;
    // The undo store dropped records (emptied, or a saved side's): what the merges kept beside them goes too.
    void ForgetUndo();

private:
    struct Bounds {
        int first = 0, last = 0;  // source items, inclusive; first 0 or below: none
        int lower = 0, upper = 0; // destination, exclusive
    };
    bool Convert(std::vector<merge_item>& items, bool bRows, int merge_mode);
    Bounds BoundsOf(const merge_item& item) const;
    void SortByDestination(std::vector<merge_item>& items) const;
    // Removes the destination items between the bounds and inserts the source's after `lower`; the removed
    // texts go to `removed`. The number of items inserted.
    // The source's real column each destination column stands opposite (-1: none); empty when each faces the
    // source's column of its own number, written alike, so that a source row's text fits as it is.
    std::vector<int> SourceColumnsOfDestination() const;
    // The source's real row standing opposite a destination row in the compared view (the header opposite the
    // header); -1 when none.
    int SourceRowOpposite(int destinationRow) const;
    // A source row's cells put under the destination's columns they are paired with, joined the destination's
    // way, with the row's own line end.
    std::string PairedRowText(int sourceRow, const std::vector<int>& pairs) const;
    int WriteRows(const Bounds& b, std::vector<std::string>& removed, const std::vector<std::string>* texts);
    int WriteColumns(const Bounds& b, std::vector<std::string>& removed, const std::vector<std::string>* texts);
    // Puts the source's columns (or the edit's texts) in at the lower bound; the number put in.
    int InsertColumns(const Bounds& b, const std::vector<std::string>* texts);
    // Stores the undo record of a change; when it cannot be stored, the change is taken back. Whether it
    // was stored.
    bool Record(unsigned char operation, const Bounds& b, int inserted, const merge_item& item,
                std::vector<std::string>& removed, unsigned blockId);
    bool MergeBlocks(std::vector<merge_item>& items, bool bRows, unsigned char btMergeType);
    bool MergeLines(std::vector<merge_item>& items, bool bRows, bool bFromEdit, const std::vector<std::string>& texts);
    int Source() const { return m_bLeftToRight12 ? 0 : 1; }
    int Destination() const { return m_bLeftToRight12 ? 1 : 0; }

    // What accept all replaced beside the rows (the separator, the byte-order mark), by its undo block.
    struct SideSettings {
        stDelimComment delimiter;
        std::uint8_t byteOrderMark = 0;
    };
    std::map<unsigned, SideSettings> m_acceptAllSettings;
    // The rows shorter than their table that a column write met, with their cells before it: one list for each
    // column record of an undo block, in the order they were made.
    struct ShortRow {
        int row = 0;
        std::vector<std::string> cells;
    };
    std::vector<ShortRow> m_shortRowsWritten;
    std::map<unsigned, std::vector<std::vector<ShortRow>>> m_shortRows;
    // Puts the side a record names back as it was before the change the record was made for, from the texts
    // the change took out (`block`, as the undo file holds them) and the short rows a column write met.
    bool Restore(const stUndoRedoData& record, std::string block, const std::vector<ShortRow>& shortRows);
    CTableWrapper& m_wrapper;
    CUndoRedo& m_undo;
    std::vector<merge_item> m_rows, m_columns, m_cells;
    bool m_bToOrigin12 = false;
    bool m_bUndoDone12 = true;
    bool m_bLeftToRight12 = false;
};
