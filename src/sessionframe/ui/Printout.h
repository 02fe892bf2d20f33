// The printout of one compare session (the whole result or one pane's file) and the print object of one
// preview command.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <wx/cmndata.h>
#include <wx/font.h>
#include <wx/print.h>
#include <wx/treebase.h>

#include "reports/DiffInContext.h"

struct stRowPaintBuffers;
class vdMDIChildFrame;
namespace vd {
struct stTextPaneState;
}
class vdxPrint;

class vdxPrintout : public wxPrintout {
public:
    // nPrintLR: 0 the whole result, 1 to 3 the file of that pane.
    vdxPrintout(vdMDIChildFrame* session, int nPrintLR, const wxString& title);
    ~vdxPrintout() override;

    // What the pages show, chosen from the session and the output format when the pages are counted.
    enum class Layout {
        None,
        ResultList, // the pairs' lines walked together, painted by their panes, dividers between runs
        PlainLines, // the report's text lines, where no pane can paint them
        SideBySide,
        OneFrame,
        DiffInContext,
        Binary,
        TableList,       // the table's rows, changed and one-sided ones after plain ones, dividers between
        TableSideBySide, // both grids' rows next to each other, or one grid's (one frame, one pane)
        TableDiffInContext, // every row of the left grid, the hunks' headers and the changed rows after their signs
        Folder,          // the panes' visible rows, the columns scaled to the page
    };
    // A row of a table result list: a divider, or an aligned row (from 1) painted by grid `pane`.
    struct TableListRow {
        bool divider = false;
        int pane = 1;
        int row = 0;
    };

    void OnPreparePrinting() override;
    bool HasPage(int page) override;
    bool OnPrintPage(int page) override;
    void GetPageInfo(int* minPage, int* maxPage, int* selPageFrom, int* selPageTo) override;
    void OnBeginPrinting() override;
    void OnEndPrinting() override;

    wxPageSetupDialogData* GetPageSetUpDataPtr() { return &pageSetupData; }
    wxPrintData* GetPrintDataPtr() { return &printData; }
    // Null rebuilds the page setup from the printout's own print data.
    void SetPageSetUpData(const wxPageSetupDialogData* data);
    void SetPrintData(const wxPrintData& data) { printData = data; }
    void SetPrintObj(vdxPrint* obj) { printObj = obj; }

    // The page frame and bookkeeping, read by tests and the content painters.
    int PageCount() const { return m_nPageCount; }
    // Whether the document has any row, and so a page at any page size: its rows gathered, nothing measured
    // (no context is needed).
    bool HasRows();
    int RowsPerPage() const { return m_nPrintCountLineOnPage; }
    long long DocumentRows() const { return m_nPrintCountAllLine; }
    float LeftMargin() const { return leftMarginLogical; }
    float TopMargin() const { return topMarginLogical; }
    float RightMargin() const { return rightMarginLogical; }
    float BottomMargin() const { return bottomMarginLogical; }
    // The text lines the pages of a text session are cut from (empty for other sessions).
    const std::vector<wxString>& TextLines() const { return m_textLines; }
    // The page font's row height on the printout's context, and where the first row of content starts.
    int CharHeight();
    int ContentTop();
    Layout GetLayout() const { return m_layout; }
    // The height of a row of the side-by-side, one-frame and differences-in-context layouts.
    int RowHeight() const { return m_nRowHeight; }
    // The rows of a differences-in-context or result-list document.
    const std::vector<stDicRow>& DicRows() const { return m_dicRows; }
    // The pane a one-frame page prints (the session's active pane).
    int OneFramePane() const { return m_nOneFramePane; }
    const std::vector<TableListRow>& TableRows() const { return m_tableRows; }
    // The rows of each folder pane's tree that the pages print, in order.
    const std::vector<std::vector<wxTreeItemId>>& FolderRows() const { return m_folderRows; }
    // The font a folder session's rows are printed in: the panes' font scaled with their columns.
    const wxFont& FolderFont() const { return m_folderFont; }

private:
    void SetLogicalMargin();
    bool IsText() const;
    bool IsBinary() const;
    long long BinaryItems() const;
    int BinaryRowsPerItem() const { return m_nPrintLR == 0 ? 3 : 2; }
    void DrawTextPage(wxDC& dc, int page);
    // The layout's rows, and with a context their height: the text layouts that the row painter draws; false when
    // the layout is not one of them.
    bool PrepareTextLayout(wxDC* dc);
    // Side by side (or the one frame): the panes' rows next to each other as the panes show them.
    void OnPrintSBS(wxDC& dc, int page);
    // In relation-lines mode each difference block on the page is linked across the gap of its pair, as the
    // relation panes link it on screen. `gapX` holds the x of the gap after each printed pane.
    void DrawRelationLines(wxDC& dc, const vd::stTextPaneState& state, const std::vector<int>& panes,
                           const std::vector<int>& gapX, int gap, long long firstRow);
    // Differences in context: the hunks' rows, each line painted after its file's sign.
    void OnPrintDIC(wxDC& dc, int page);
    void OnPrintDICTable(wxDC& dc, int page);
    // The result list: each row painted by its pane, dividers between matching and differing runs.
    void OnPrintTextRes(wxDC& dc, int page);
    // The rows of a differences-in-context page: captions and headers as text, lines by paintLine into the row
    // right of their sign (signed_), or over the whole row (a result list).
    void DrawDicPage(wxDC& dc, int page, const std::function<void(const stDicRow&, const wxRect&)>& paintLine,
                     bool signed_ = true);
    // The panes printed side by side: their number and their row counts.
    std::vector<int> SideBySidePanes() const;
    int PaneRows(int pane) const;
    // Counts the rows of a table session's layouts (measured with a context); false for other sessions.
    bool PrepareTableLayout(wxDC* dc);
    void OnPrintTableList(wxDC& dc, int page);
    void OnPrintTableSBS(wxDC& dc, int page);
    // Counts a folder session's visible rows, and with a context fits their font to the page; false for other
    // sessions.
    bool PrepareFolderLayout(wxDC* dc);
    // Chooses the layout and gathers its rows, measured only with a context. True for the layouts of the whole
    // result that give up rows of each page.
    bool GatherRows(wxDC* dc);
    void OnPrintD3M(wxDC& dc, int page);
    void DrawBinaryPage(wxDC& dc, int page);
    void DrawHeader(wxDC& dc);
    void DrawFooter(wxDC& dc, int page);

    vdMDIChildFrame* m_pParentSession;
    int m_nPrintLR;
    wxPrintData printData;
    wxPageSetupDialogData pageSetupData;
    wxFont printFont;
    vdxPrint* printObj = nullptr;
    float logUnitsFactor = 1;
    float leftMarginLogical = 0, topMarginLogical = 0, rightMarginLogical = 0, bottomMarginLogical = 0;
    int m_nPrintCountLineOnPage = 0;
    long long m_nPrintCountAllLine = 0;
    int m_nPageCount = 0;
    bool m_bPagesCounted = false; // OnPreparePrinting has run: m_nPageCount is the document's
    bool m_bPrinting = false;
    // The interval of the windows' update-UI events before the pages began, while they are held back.
    long m_nHeldUpdateInterval = 0;
    bool m_bUpdatesHeld = false;
    std::vector<wxString> m_textLines;
    Layout m_layout = Layout::None;
    int m_nRowHeight = 0;
    int m_nOneFramePane = 0;
    std::vector<stDicRow> m_dicRows;
    std::vector<TableListRow> m_tableRows;
    std::vector<int> m_tablePanes;
    std::vector<std::vector<wxTreeItemId>> m_folderRows;
    wxFont m_folderFont;
    std::unique_ptr<stRowPaintBuffers> m_paintBuffers;
};

// Whether part (as a printout's nPrintLR) of the session gives any page; when it gives none, "There is nothing to
// print." is told under caption, so that no empty preview or print job is begun.
bool AnyPageToPrint(vdMDIChildFrame* session, int part, const wxString& caption);

class vdxPrint {
public:
    explicit vdxPrint(vdMDIChildFrame* session) : m_pParentSession(session) {}
    // Which part later previews print: 0 the whole result, 1 to 3 one pane's file.
    void Init(int nPrintMode);
    // Opens the preview window over the main frame; a preview the toolkit cannot build is told.
    // Returns the window, null when nothing was shown.
    wxWindow* PrintPreview();

private:
    vdMDIChildFrame* m_pParentSession;
    int m_nPrintMode = 0;
    std::unique_ptr<vdxPrintout> printoutObj;
};
