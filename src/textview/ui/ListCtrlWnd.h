// The owner-drawn virtual list under the text panes, difference maps and bottom line views: a row count,
// row states, Windows-style vertical scroll emulation, hit tests, geometry, fonts and measuring. Subclasses
// paint and handle input.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <wx/caret.h>
#include <wx/control.h>
#include <wx/dcclient.h>

#include "foundation/ui/DefaultLookCache.h"
#include "textview/ListRecords.h"
#include "textview/ListScrollMath.h"
#include "textview/RowStates.h"
#include "textview/ui/ListCtrlRecords.h"
#include "themes/ThemeProperty.h"
#include "themes/ui/ThemableControl.h"

class vdxDropTarget;
class wxScrollBar;

// Window ids with a meaning of their own.
constexpr int kBottomViewTopId = 11026;
constexpr int kBottomViewBottomId = 11027;
constexpr int kLeftMapId = 11028;
constexpr int kRightMapId = 11029;
constexpr int kGitPaneListId = 26114;

class CListCtrlWnd : public vdDefaultLookCache<wxControl>, public kortaThemes::ThemableControl {
public:
    CListCtrlWnd(int theme_index, wxWindow* parent, int id, const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize, long style = 0);
    ~CListCtrlWnd() override;

    void ApplyTheme() override { Refresh(); }
    kortaThemes::ThemeProperty& GetThemeProperty() override { return m_themeProperty; }
    bool Show(bool show = true) override;
    // The toolkit's colours and font for the list, asked of the toolkit once: every paint starts by asking for
    // them, and the toolkit's answer walks its style machinery each time.

    // ---- virtual operations; the base bodies are placeholders unless said otherwise ----
    virtual int DrawItemNew(vdxtagDRAWITEMSTRUCT* lpDrawItemStruct);
    virtual void InvalidateItem(int row);
    virtual void UpdateCountPerPage();
    // The vertical bar's thumb: the rows the window's height holds. A list whose rows start below a band of
    // its own (a column header) holds fewer.
    virtual int VerticalThumb() const { return m_nItemHeight > 0 ? GetSize().GetHeight() / m_nItemHeight : 0; }
    virtual bool IsActiveLineWritable();
    virtual void RedrawOnVScroll(int nUp, int nNewTopItem, unsigned char btSpecialMode);
    virtual void ResetViewMode() {}
    virtual void OnDelBookmark();
    virtual void OnAddBookmark();
    virtual void OnVScrollAux(unsigned nSBCode, unsigned nPos, wxScrollBar* pScrollBar, unsigned char btSpecialMode);
    virtual bool RedrawWindow(const wxRect* lprcUpdate, void* prgnUpdate, unsigned flags);
    virtual void LoadDroppedFile(const wxString& sFile);
    virtual void SelectSingleLine(unsigned line, unsigned column, bool bCalcSelection, bool bKeep);
    // ---- a line chosen in one view shown by the others: the maps, the line-detail rows, the other panes ----
    virtual void DiffMaps_SelectLine_External(unsigned selectedLineIn);
    // A press in a scrollable map; true when the map acted on it.
    virtual bool ProcessClickInDiffMap(const wxPoint& pointIn);
    virtual void ScrollableMaps_SelectLine_External(unsigned selectedLineIn);
    virtual void LeftScrollableMap_SelectLine_External(unsigned selectedLineIn);
    virtual void RightScrollableMap_SelectLine_External(unsigned selectedLineIn);
    virtual void Active_Line_Windows_SelectLine_External(unsigned selectedLineIn);
    virtual void SyncCompareFrameSelectLine_External(unsigned selectedLineIn, bool bKeepColumnPos);
    virtual void SetOtherFrames_SelectedLine_External(unsigned selectedLineIn, unsigned otherFrameNumberIn1,
                                                      unsigned otherFrameNumberIn2);
    virtual void ZeroVariables();
    // Turns a row of side btFile into its 1-based line number.
    virtual void CorrectLineNumber3Mode(unsigned char btFile, int& nItem);
    // A drag with the button held; true when it changed what the list shows.
    virtual bool ProcessMouseMove(wxPoint point);
    // The horizontal scroll position of the list's pane, in shown columns.
    virtual int GetTrackScrollOffset();
    // A moving key moves the caret (Shift: grows the selection with it); Backspace and Delete edit.
    virtual void UpdateScrollForKeyEvent(ProcessKeyData key);
    virtual bool ProcessKeyEvent(ProcessKeyData& key);
    virtual bool ProcessKey(ProcessKeyData& key);
    // A left press; bEnableCaptureChange is false when another button replays the press.
    virtual void ProcessLButtonDown(wxMouseEvent& event, bool bEnableCaptureChange);
    virtual void OnInvalidateItem(wxCommandEvent& event);

    // ---- row count and page ----
    int SetItemCountEx(int bReset, int iCount, bool bAddRuler, unsigned long dwFlags, int bGetPreviousValue);
    void SetItemCount(int nItems, bool bAddRuler) { SetItemCountEx(0, nItems, bAddRuler, 1, 0); }
    int GetItemCount(bool bAddRuler);
    void SetWasScrollVisible(bool bAddRuler, int iSet);

    // ---- scroll emulation ----
    int GetScrollInfo(int nBar, tagSCROLLINFO* lpScrollInfo, unsigned nMask);
    int SetScrollInfo(int nBar, tagSCROLLINFO* lpScrollInfo);
    void SetHScrollInfo(const tagSCROLLINFO* info) { if (info) m_HscrollInfo = *info; }
    int GetScrollPosNew(unsigned nScrollID, long long& nScrollPos);
    int GetTopIndex();
    int Scroll(int nBar, wxSize target);
    int EnsureVisible(int nItem, int bCenter, int iCenterFlag);
    // One vertical scroll step (a `vd::VScrollCode`, nPos lines with special 1) with its clamps: sets the bar and
    // keeps the new top in m_nPrevTop; false when the step changes nothing.
    bool ScrollStep(int code, int nPos, unsigned char special);
    // The scroll code of a window scroll event.
    static int VScrollCodeOf(wxEventType type);
    void EnsureVisibleCursor(int nLinePos, int nCursorPixel);
    int IsItemVisible(int& nItem);

    // ---- geometry ----
    // The client area with inclusive corners; the pointer form fills the rectangle it points to.
    void vdGetClientRect(tagRECTVDX& rect);
    void GetClientRectLP(tagRECTVDX*& rect);
    void GetClientRectLP(wxRect& rect);
    // Moves the list to the rectangle's left-top corner keeping its size, and fits the page to it.
    void MoveWindowNew(const tagRECTVDX* rect);
    int GetRulerHeight() const;
    int GetItemRect(int nItem, tagRECTVDX* rect, unsigned nCode);
    int GetItemRect(int nItem, wxRect* rect, unsigned nCode);
    int SubItemHitTest(vdxtagLVHITTESTINFO* info);
    int GetColumnWidth(int nCol) const;
    int SetColumnWidth(int nCol, int cx);
    int GetColumn(int nCol, vdxtagLVCOLUMNW* col) const;

    // ---- repainting and capture ----
    void Invalidate(int bErase = 1) { Refresh(bErase == 1); }
    void RedrawItems(int nFrom, int nTo);
    void ListSetCapture();
    void ListReleaseCapture();

    // Draws the rows on the page from the top row through DrawItemNew, each in its rectangle below the ruler
    // band; only visible rows are visited. Returns the rows drawn.
    int PaintRows(wxDC& dc);

    // ---- row states ----
    void AddItemToSelectedList(const stEditSelectedItems& item) { m_rowStates.AddItemToSelectedList(item, m_i64TotalCount); }
    int SetItemState(int nItem, unsigned nState, unsigned nMask, int bRedraw);
    unsigned GetItemState(int nItem, unsigned) const { return m_rowStates.GetItemState(nItem); }
    int GetItem(vdxtagLVITEMW* item) const;
    long long GetLastSelectedItem() const { return m_rowStates.GetLastSelectedItem(); }
    long long GetFirstSelectedItem() const { return m_rowStates.GetLastSelectedItem(); }
    void GetSelectedRows(std::vector<unsigned>& rows) const { m_rowStates.GetSelectedRows(rows); }
    bool IsPressedOnSelectedItem(int iRowPos) const { return m_rowStates.IsPressedOnSelectedItem(iRowPos); }
    void RemoveFocused() { m_rowStates.RemoveFocused(); }
    void focus_and_deselect();
    void deselect_and_unfocus_all_items() { m_rowStates.Clear(); }
    // The click rule with the keyboard's Control and Shift state.
    void TestSelection(wxPoint pt, int bRedraw, int nItem);
    // The click rule with given modifiers (the keyboard state is read by TestSelection).
    void ApplyClick(int row, bool bControl, bool bShift, int bRedraw);
    int CalculateNewSelectedLine(int operation, int& lineNumberOut);

    // ---- fonts, measuring and drawing ----
    void SetFontNew(const wxFont& lfFont, int bRedraw);
    void DrawItems();
    int GetStringWidth(const wchar_t* text);
    int GetStringWidthW(const wchar_t* pwStr, size_t nLength);
    int GetCharWidthW(const wxString& text);
    // One shown character's width from the glyph width cache, measured once per font and tab length.
    double GetGlyphWidth(wchar_t ch, int tabLength);
    wxClientDC* GetDC() { return new wxClientDC(this); }
    void DrawText(wxRect rect, const wxString& text);

    // ---- accessors ----
    int GetItemHeight() const { return m_nItemHeight; }
    int GetCountPerPage() const { return m_nCountPerPage; }
    unsigned char GetFrameID() const { return m_btFrameID; }
    void SetFrameID(unsigned char id) { m_btFrameID = id; }
    int GetCtrlId() const { return m_nControlID; }
    int IsCaptured() const { return m_bCaptured; }
    int IsItemsRemoved() const { return m_bItemsRemoved; }
    bool GetWasScrollVisible() const { return m_bWasScrollvisible; }
    void SetDisableCaptureMouse(bool b) { m_bDisableCaptureMouse = b; }
    void SetRedraw(int b) { m_bRedraw = b; }
    double GetCtrlCharWidth() const { return m_dbSymbolWidth; }
    const wxFont& GetFontNew() const { return m_fontNew; }
    stColumnRulerDrawData& GetRulerDrawData() { return m_ColumnRulerDrawData; }
    void SetDisplayColumnRuler(bool b) { m_ColumnRulerDrawData.bDisplayColumnRuler = b; }
    const CRowStates& RowStates() const { return m_rowStates; }
    long long GetTotalCount() const { return m_i64TotalCount; }
    // The rows the list holds, the last one included: the ruler-less item count also drops a row from a list
    // shorter than its page, which the caret and the selection must still reach.
    int RowCount() const { return static_cast<int>(m_i64TotalCount); }

    wxCaret* car = nullptr;

protected:
    bool OneRowList() const { return m_nControlID == kBottomViewTopId || m_nControlID == kBottomViewBottomId; }
    vd::stListGeometry Geometry() const;
    bool RulerShown() const { return m_ColumnRulerDrawData.iRulerHeight > 0 && m_ColumnRulerDrawData.bDisplayColumnRuler; }
    void RefreshScrollRecord(int nBar, tagSCROLLINFO& info);
    // The vertical bar set to a position, page and range; a bar that holds them already is left alone (the
    // toolkit runs its adjustment's updates for the same values, and a compare sets its counts several times).
    void SetVerticalBar(int pos, int thumb, int range);

    int m_bClientWidthSel = 1;
    wxClientDC* m_DC = nullptr;
    wxCoord m_FontWidth = 0;
    wxCoord m_FontHeight = 0;
    tagSCROLLINFO m_scrollInfo;
    tagSCROLLINFO m_HscrollInfo;
    int m_bRedraw = 0;
    vdxDropTarget* m_pDropTarget = nullptr;
    bool flag3 = false;
    unsigned char m_btFrameID = 0;
    int m_bCaptured = 0;
    int m_bPressed = 0;
    int m_cxClient = 0;
    int m_cxStateImageOffset = 0;
    int HORZ_SCROLLBAR_HEIGHT = 15;
    int HORZ_SCROLLBAR_OFFSET = 15;
    int m_nPrevTop = 0;
    wxPoint m_CurrCursorPos;
    double m_dbSymbolWidth = 0;
    int m_bMoving = 0;
    CRowStates m_rowStates;
    int m_nControlID = 0;
    int m_nColWidth0 = 0, m_nColWidth1 = 0, m_nColWidth2 = 0;
    int m_nSelectedLine = -1;
    int m_nItemHeight = 0;
    int m_nCountPerPage = 0;
    long long m_i64TotalCount = 0;
    bool m_bDoPaint = false;
    int m_bItemsRemoved = 1;
    bool m_bWasScrollvisible = false;
    bool m_bDisableCaptureMouse = false;
    int m_iDiffMapRowHeight = 2;
    int m_nDirIconHeight = 16;
    bool m_bVScrollBarVisible = false;
    stColumnRulerDrawData m_ColumnRulerDrawData;
    wxString m_wsPrevTooltipText;
    int m_iPrevTooltipItem = -1;

private:
    void OnInvalidateItemEvent(wxCommandEvent& event) { OnInvalidateItem(event); }
    // Puts the vertical bar and the scroll record at `top`, the last top with them.
    void MoveTopTo(tagSCROLLINFO& info, int top);

    wxFont m_fontNew;
    std::string m_fontKey; // the glyph width cache's key of the window font
    kortaThemes::DummyThemeProperty m_themeProperty;
};
