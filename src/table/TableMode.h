// CTableMode: the table controller's data as the compare job sees it: the two sides' files, the row and column
// lists, the tables behind them and the sheets of spreadsheet inputs. The grid windows build on it.
#pragma once

#include <memory>
#include <string>

#include "foundation/text/StringList.h"
#include "table/NonTxtConverter.h"
#include "table/TableShownItems.h"
#include "table/TableWrapper.h"

class CResult;
class CTextFile;
class CTableMerge;
class CUndoRedo;
struct stTableIgnoreOptions;

// What the last compare's lists hold: blocks of kinds a, c and d, and the rows and columns of each side in them.
struct stTableBlockCounts {
    int rowBlocks = 0;
    int columnBlocks = 0;
    long long rows1 = 0, rows2 = 0;
    long long columns1 = 0, columns2 = 0;
};

namespace vd {
class SessionContext;
}

class CTableMode {
public:
    explicit CTableMode(vd::SessionContext* pFrame);
    virtual ~CTableMode();
    CTableMode(const CTableMode&) = delete;
    CTableMode& operator=(const CTableMode&) = delete;

    // Whether the session's table views exist; a controller without windows has none.
    virtual bool AllIsHere(int /*iTest*/) const { return false; }
    // Shows input n's code page in its pane; nothing without windows.
    virtual void SetCodeIcon(int /*n*/) {}

    // Points side 1 or 2 at a file (a fresh file object, so a new compare reads it anew); an empty path leaves
    // the side without a file.
    void SetInputFile(int side, const std::wstring& path);
    // Takes the sheet names of spreadsheet input n from its converted sheets.
    void LoadSheets(int n, const XlsSheetMap& sheets);
    // Points input n at the text of its selected sheet (the active one, else the first); false without sheets.
    bool LoadSheet(int n, bool bReload);
    const CStringListW& GetSheetNames(int n) const { return n == 2 ? m_vwsSheetNames2 : m_vwsSheetNames1; }
    const std::wstring& GetSelectedSheet(int n) const { return n == 2 ? m_sSelectedSheet2 : m_sSelectedSheet1; }

    // Loads side 1 or 2 from a delimited text (separator 0: found from the text; bit 0 of the first-row mode:
    // a header row): 0, or the load's code. A new side starts the merge undo afresh.
    int LoadTable(int side, const std::wstring& path, wchar_t delimiter = 0, int firstRowMode = 0);
    // Compares the loaded sides into new row and column lists, builds the aligned views and the changed cells,
    // and counts the blocks; false when a side is missing or the compare failed (error in *pError).
    bool Compare(const stTableIgnoreOptions* pIgnore = nullptr, int* pError = nullptr);
    // Counts the blocks of both lists and builds the statistics text.
    void CountBlocks3Mode(bool bNoCompareOnLoad);
    // Equal, nothing to compare, a side unreadable: from the row list and the sides.
    void Calculate_m_bSame12_etc();
    const stTableBlockCounts& GetBlockCounts() const { return m_counts; }
    // The merge engine and its undo store, made on first use.
    CTableMerge& GetMerge();
    CUndoRedo& GetUndoRedo();
    // Takes back the newest merge step (every record of its block) and compares again; false without one.
    bool UndoMerge();
    // Writes side 1 or 2 to a file in its own encoding.
    bool SaveTable(int side, const std::wstring& path, std::wstring* pError = nullptr);

    // The files of sides 1 and 2, null when a side has none.
    std::unique_ptr<CTextFile> m_pF1, m_pF2;
    // The row and the column lists of the last compare.
    std::unique_ptr<CResult> m_pResultRow, m_pResultCol;
    CTableWrapper m_TableWrapper;
    bool m_bJustReFill = false;
    bool m_bConvertorEnabled = false;
    bool m_bSaveAndValidate = false;
    bool m_bFirst = false, m_bSecond = false;
    int m_bFirstLoaded = 0, m_bSecondLoaded = 0;
    int m_nActiveView = 1;
    bool m_bSame = true;
    bool m_bCompareNothing = true;
    bool m_bCannotOpen = false;
    int m_LineCnt1 = 0, m_LineCnt2 = 0;
    int m_nLR_Undo = 0, m_nRL_Undo = 0;
    wxString m_sStatusStatistics;

    // ---- the grids' shared place: both sides' rows and columns are aligned, so one cell serves both ----
    int m_iActiveRow = -1; // grid row of the active cell, -1 none
    int m_iActiveCol = -1; // column of the active cell, -1 none
    // The aligned rows and columns the grids show under the session's show filter; grid rows and columns,
    // the active cell's among them, count through it.
    vd::TableShownItems m_shown;

private:
    vd::SessionContext* m_pFrame;
    std::unique_ptr<CUndoRedo> m_pUndoRedo;
    std::unique_ptr<CTableMerge> m_pMerge3Mode12;
    stTableBlockCounts m_counts;
    XlsSheetMap m_mSheets1, m_mSheets2;
    CStringListW m_vwsSheetNames1, m_vwsSheetNames2;
    std::wstring m_sSelectedSheet1, m_sSelectedSheet2;
};
