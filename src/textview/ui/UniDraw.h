// The row painter of the text panes: background and text colours by line state, the gutter with line numbers
// and difference indicators, the column ruler, intra-line marks, the selection and the caret.
#pragma once

#include <vector>

#include <wx/dc.h>
#include <wx/string.h>

#include "textview/CharPositions.h"
#include "textview/DisplayLine.h"
#include "textview/RowColours.h"
#include "textview/RowSegments.h"
#include "textview/TextRow.h"
#include "textview/ui/ListCtrlRecords.h"
#include "textview/ui/RulerImage.h"

class CListCtrlWnd;
class TextSideViewSession;

namespace kortaThemes {
class Compare;
}

// The selection and caret of one row (source characters of the line, end exclusive).
struct stSelDrawParams {
    int nStartPos = -1;
    int nEndPos = -1;
    int iActiveCell = -1;
    unsigned char btDrawCursorState = 0; // 0 none, 1 at the start, 2 at the end, 3 at nCursorPos pixels,
                                         // 4 before character nCursorPos of the line
    wxColour clrCursor = *wxBLACK;
    int nCursorPos = 0;
    unsigned char btDrawn = 0;
    int nAddedTabSpaces = 0;
    bool bDrawCursor = false;
    bool bDrawRuler = false;
};

// Buffers a list keeps for its painters, so that painting a page allocates nothing per row once lines
// stop growing.
struct stRowPaintBuffers {
    vd::CDisplayLine line;
    vd::CCharPositions positions;
    std::vector<vd::stRowSegment> segments;
    std::vector<unsigned char> ignored;
    wxString run;
};

// The theme colours of a row colour id: background and foreground (the merged block has no foreground of its own).
wxColour RowBackground(const kortaThemes::Compare& c, vd::RowColourId id);
wxColour RowForeground(const kortaThemes::Compare& c, vd::RowColourId id);

class CVDUniDraw {
public:
    CVDUniDraw(const vd::stTextPaneState* state, stRowPaintBuffers& buffers) : m_state(state), m_buf(buffers) {}
    virtual ~CVDUniDraw() = default;

    // Role flags from the list's frame number.
    void GetAddVariables(CListCtrlWnd* pListCtrl);

    // Paints one text row into dis->rcItem; scrollColumns shown columns are scrolled out on the left. Returns
    // false when nothing was painted (no data, no such pane).
    bool drawitem_Frame(unsigned char btMode, vdxtagDRAWITEMSTRUCT* dis, CListCtrlWnd* pListCtrl,
                        const stSelDrawParams* pSel, int scrollColumns);
    // One row of the line-detail pane under the panes: the current line of one file of the active pair, its
    // number and its changed characters, scrolled by the pane's own bar.
    void drawitem_Bottom(vdxtagDRAWITEMSTRUCT* dis, CListCtrlWnd* pListCtrl, const vd::stLineDetail& detail);
    // One row of a scrollable difference map: both sides of the map's pair side by side, the list's active
    // and marked rows. The session answers the merged-block test and the active pane.
    void drawitem_Maps(unsigned char btMode, vdxtagDRAWITEMSTRUCT* dis, CListCtrlWnd* pListCtrl,
                       TextSideViewSession* session);
    // In relation-lines mode: the border lines of the block that line `nIndex` (1-based) of highlight side `side`
    // belongs to, where they cross the row. The pair's panes show rows from topLeft and topRight, rowHeight
    // pixels each, below a ruler of rulerHeight pixels. True when the block's extent was found.
    bool DrawBlockBorders(wxDC& dc, const tagRECTVDX& rcItem, int side, int nIndex, int topLeft, int topRight,
                          int rowHeight, int rulerHeight);
    // In a Git session: the dashed borders of the Git block that row `row` of line table `table` starts or ends;
    // topRow is the list's first row shown.
    void DrawGitBorders(wxDC& dc, const tagRECTVDX& rcItem, int table, int row, int topRow);
    // The column ruler in the list's ruler band, its columns counted from the first shown one.
    void drawitem_Ruler(wxDC& dc, CListCtrlWnd* pListCtrl, int gutterWidth, int scrollColumns);
    // What drawitem_Ruler's pixels depend on, over a pane cleared to background.
    vd::stRulerLook RulerLook(CListCtrlWnd* pListCtrl, int gutterWidth, int scrollColumns,
                              const wxColour& background) const;

    // The colour decision: fills the rectangle and gives the text colour.
    void drawitem_SetLineBkColor(const kortaThemes::Compare& c, wxDC& dc, const tagRECTVDX& rect,
                                 const vd::stTextRowData& row, int nItem, wxColour& clrTextPrev, bool& bIsNavigation);
    // The line number at the label's left, marked when real line markLine (0 none) of the row's file carries a
    // bookmark; moves the label past the number column. True when numbers are shown.
    bool drawitem_lineNumbers(wxDC& dc, tagRECTVDX& rcLabel, const vd::stTextRowData& row, int nNumWidth,
                              unsigned markLine);
    // The pair's indicator ("*", "<!", "!>", "!!"); moves the label past the indicator column.
    bool drawitem_diffIndicator(const kortaThemes::Compare& c, wxDC& dc, tagRECTVDX& rcLabel,
                                const vd::stTextRowData& row, int nDiffWidth);

    // The width of the indicator column counted in the gutter goes to iDiffWidth; the result is the width of the
    // Git area at the gutter's right end (0 for a pane without a partner to compare with).
    int GetDiffWidth(CListCtrlWnd* pListCtrl, int& iDiffWidth);
    // The gutter: line numbers, then the indicator column.
    int GutterWidth(CListCtrlWnd* pListCtrl);
    // Left edge of the text cell of a row, past the gutter.
    int TextCellLeft(CListCtrlWnd* pListCtrl);
    // The character of row nItem's line under list x (the text scrolled by scrollColumns shown columns): 0 left of
    // the text, the row's last character's end past it; -1 when the row has no line record.
    int SourceAtX(CListCtrlWnd* pListCtrl, int nItem, int x, int scrollColumns);

    // The x of a source character of the row last painted, relative to the text cell's left edge.
    double TextX(int sourceIndex) const;

    bool m_b_Frame1 = false, m_b_Frame2 = false, m_b_Frame3 = false;
    bool m_b_this_L = false, m_b_this_R = false; // the left map (pair 1-2), the right map (pair 2-3)

private:
    int Pane() const { return m_b_Frame1 ? 1 : m_b_Frame2 ? 2 : m_b_Frame3 ? 3 : 0; }
    // Whether the row's line lies in a block merged in this session, as its pane asks for it.
    bool MergedRow(const vd::stTextRowData& row) const;
    // Formats and measures the part of the row's line that a cell shows: the scrolled-out columns, the cell's
    // width in characters and room for tabs widening what follows.
    void FormatShownPart(CListCtrlWnd* pListCtrl, const vd::stTextRowData& row, const tagRECTVDX& cell,
                         int scrollColumns);
    // Fills the background of the row's characters that the compare leaves out with the matching colour; a run
    // that reaches the row's last character goes on to the cell's right edge.
    void DrawIgnoreChars(const kortaThemes::Compare& c, wxDC& dc, const tagRECTVDX& cell, const vd::stTextRowData& row,
                         int firstShown);
    // Marks the caret's column x in the list's ruler band.
    void DrawRulerCaret(wxDC& dc, CListCtrlWnd* pListCtrl, int x);
    // Draws the shown characters [from, to) at their measured places.
    void DrawRun(wxDC& dc, int from, int to, double originX, int y);
    void DrawText(const kortaThemes::Compare& c, wxDC& dc, const tagRECTVDX& cell, const vd::stTextRowData& row,
                  bool selectedRow, const wxColour& textColour, const stSelDrawParams* pSel, int scrollColumns);

    const vd::stTextPaneState* m_state;
    stRowPaintBuffers& m_buf;
    double m_originX = 0; // left of the text cell minus the scrolled-out width
    int m_caretX = -1;    // where the row's caret was drawn, -1 none
    wxColour m_textColour; // the colour the row's next text is drawn in
};
