// kortaTreeListMainWindow: the scrolled item area of the tree list; owns the rows and does the item work,
// layout, scrolling, painting, keys, mouse, selection and label editing.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/imaglist.h>
#include <wx/pen.h>
#include <wx/scrolwin.h>
#include <wx/timer.h>
#include <wx/treebase.h>

#include "widgets/TreeListGeometry.h"
#include "widgets/ui/TreeListItem.h"
#include "widgets/ui/TreeListShownRows.h"

namespace kortaThemes {
class Theme;
}
class kortaTreeListCtrl;
class kortaTreeListHeaderWindow;
class kortaEditTextCtrl;
class kortaTreeListRenameTimer;

class kortaTreeListMainWindow : public wxScrolledWindow {
public:
    kortaTreeListMainWindow() { Init(); }
    kortaTreeListMainWindow(kortaTreeListCtrl* parent, wxWindowID id = -1, const wxPoint& pos = wxDefaultPosition,
                            const wxSize& size = wxDefaultSize, long style = 0,
                            const wxValidator& validator = wxDefaultValidator,
                            const wxString& name = "wxtreelistmainwindow");
    ~kortaTreeListMainWindow() override;
    bool Create(kortaTreeListCtrl* parent, wxWindowID id = -1, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0, const wxValidator& validator = wxDefaultValidator,
                const wxString& name = "wxtreelistmainwindow");

    void SetFocus() override { wxScrolledWindow::SetFocus(); }
    // The rows take the keys themselves, also while a control of a cell (an editor, a drop-down) lives among
    // them: a window with a child that can take the focus is otherwise never given it, and a click on a row
    // left the keys with whatever had them before.
    void SetCanFocus(bool) override { wxScrolledWindow::SetCanFocus(true); }
    bool SetFont(const wxFont& font) override;
    virtual int OnCompareItems(const wxTreeItemId& item1, const wxTreeItemId& item2);

    // Style and appearance.
    // SetWindowStyle comes here too.
    void SetWindowStyleFlag(long style) override;
    unsigned GetIndent() const { return m_indent; }
    void SetIndent(unsigned indent);
    unsigned GetLineSpacing() const { return m_linespacing; }
    void SetLineSpacing(unsigned spacing);
    wxImageList* GetImageList() const { return m_imageListNormal; }
    wxImageList* GetStateImageList() const { return m_imageListState; }
    wxImageList* GetButtonsImageList() const { return m_imageListButtons; }
    void SetImageList(wxImageList* list, bool owned = false);
    void SetStateImageList(wxImageList* list, bool owned = false);
    void SetButtonsImageList(wxImageList* list, bool owned = false);
    void SetHorzRowLine(bool draw) { m_bRowHorzLineDraw = draw; }

    // Items.
    wxTreeItemId AddRoot(const wxString& text, int image, int selImage, wxTreeItemData* data);
    wxTreeItemId DoInsertItem(const wxTreeItemId& parent, std::size_t index, const wxString& text, int nFileFolder,
                              int image, int selImage, wxTreeItemData* data);
    // A row whose cells the owner makes from source when they are painted or asked for
    // (kortaTreeListCtrl::OnGetSourceText): it keeps no texts of its own.
    wxTreeItemId AppendSourceItem(const wxTreeItemId& parent, const void* source, int nFileFolder, int image);
    // Room for `count` children of the row in all, for a caller that knows how many it is about to append.
    void ReserveChildren(const wxTreeItemId& item, std::size_t count);
    // A fill that shows its first page before it has appended every row tells what is still to come: the scroll
    // range counts the shown rows to come, and a row's connecting lines its children to come (the hidden root's
    // when item is not ok). Each append takes one of each; ForgetRowsToCome drops what is left.
    void NoteRowsToCome(std::size_t rows) { m_rowsToCome += rows; }
    void NoteChildToCome(const wxTreeItemId& item);
    void ForgetRowsToCome();
    std::size_t RowsToCome() const { return m_rowsToCome; }
    void Delete(const wxTreeItemId& item);
    void DeleteChildren(const wxTreeItemId& item);
    void DeleteRoot();
    wxString GetItemText(const wxTreeItemId& item, int column) const;
    wxString GetItemText(wxTreeItemData* data, int column) const;
    // The cell's text as its row shows, measures and fits it: a name's bytes that are not UTF-8 and its control
    // characters escaped.
    wxString ShownItemText(const wxTreeItemId& item, int column) const;
    void SetItemText(const wxTreeItemId& item, int column, const wxString& text);
    int GetItemImage(const wxTreeItemId& item, int column, wxTreeItemIcon which) const;
    void SetItemImage(const wxTreeItemId& item, int column, int image, wxTreeItemIcon which);
    void SetItemHasChildren(const wxTreeItemId& item, bool has);
    void SetItemBold(const wxTreeItemId& item, bool bold);
    void SetItemFont(const wxTreeItemId& item, const wxFont& font);
    wxFont GetItemFont(const kortaTreeListItem* item) const;
    std::size_t GetItemTextColorIndex(const wxTreeItemId& item);
    void SetItemTextColorIndex(const wxTreeItemId& item, std::size_t index);
    std::size_t GetItemBackgroundColorIndex(const wxTreeItemId& item);
    void SetItemBackgroundColorIndex(const wxTreeItemId& item, std::size_t index);
    std::size_t GetCount() const;
    void SetCurrentItem(kortaTreeListItem* item) { m_curItem = item; }
    void SortChildren(const wxTreeItemId& item);
    // Compares `str` with the main column's text as the row shows it (ShownItemText).
    wxTreeItemId FindItem(const wxTreeItemId& item, const wxString& str, int mode);

    // The face of the rows this window shows them in (kortaTreeListFace): 0 but for a window that shows the
    // rows of another.
    unsigned FaceNumber() const { return m_face; }
    // Windows that show the same rows side by side hold their shape once (TreeListSharing.cpp): the first of
    // `windows` makes every row, with a face for each of them, and the others show its rows, each in its face
    // (its place in `windows`), making none. Each window leaves what it shared before; every one must hold no
    // rows. At most kortaTreeListChildren::kMostFaces windows.
    static void ShareRows(const std::vector<kortaTreeListMainWindow*>& windows);
    // Every window that shows this one's rows, or whose rows this one shows, goes back to rows of its own.
    void EndSharing();
    // Shows in this window's face the row its maker has just appended, as AppendSourceItem would have made it
    // here.
    void ShowAppendedRow(const wxTreeItemId& item, int nFileFolder, int image);
    // The window whose rows this one shows; null while it shows its own.
    kortaTreeListMainWindow* RowMaker() const { return m_maker; }

    // Traversal.
    wxTreeItemId GetRootItem() const { return m_rootItem; }
    wxTreeItemId GetSelection() const { return m_selectItem; }
    wxTreeItemId GetCurrentItem() const { return m_curItem; }
    std::size_t GetSelections(wxArrayTreeItemIds& ids) const;
    wxTreeItemId GetNext(const wxTreeItemId& item) const;
    wxTreeItemId GetPrev(const wxTreeItemId& item) const;
    wxTreeItemId GetFirstExpandedItem() const;
    wxTreeItemId GetNextExpanded(const wxTreeItemId& item) const;
    wxTreeItemId GetPrevExpanded(const wxTreeItemId& item) const;
    wxTreeItemId GetFirstVisibleItem(bool fullRow);
    wxTreeItemId GetNextVisible(const wxTreeItemId& item, bool fullRow);
    wxTreeItemId GetPrevVisible(const wxTreeItemId& item, bool fullRow);

    // Layout and scrolling.
    void CalculateLineHeight();
    // Measures a shown row once: its text's height may raise the common row height.
    void CalculateSize(kortaTreeListItem* item, wxDC& dc);
    // The row's width (its text and picture) and its own height, as measured now.
    wxSize MeasuredSize(const kortaTreeListItem* item, wxDC& dc) const;
    // As measured now for a row measured since it was last changed, none (0 by 0) for any other, as a row that
    // was never shown has none.
    wxSize ShownSize(const kortaTreeListItem* item) const;
    void CalculatePositions();
    void AdjustMyScrollbars();
    void Expand(const wxTreeItemId& item);
    // Opens the row as Expand does without the expanding and expanded events: for code that fills the rows and
    // opens those it means to itself, where asking and telling every handler for each row cost more than the row.
    void ExpandUnannounced(const wxTreeItemId& item);
    void Collapse(const wxTreeItemId& item);
    void Toggle(const wxTreeItemId& item);
    void ExpandAll(const wxTreeItemId& item);
    void EnsureVisible(const wxTreeItemId& item);
    void ScrollTo(const wxTreeItemId& item);
    bool IsVisible(const wxTreeItemId& item, bool fullRow);
    bool GetBoundingRect(const wxTreeItemId& item, wxRect& rect);
    wxTreeItemId HitTest(const wxPoint& point, int& flags, int& column);
    void RefreshLine(kortaTreeListItem* item);
    void RefreshSubtree(kortaTreeListItem* item);
    int GetItemWidth(int column, kortaTreeListItem* item);
    int GetBestColumnWidth(int column, wxTreeItemId parent = wxTreeItemId());
    int GetLineHeight(kortaTreeListItem* item = nullptr) const;
    int VDx_GetTreeLineHeight() const { return m_lineHeight; }
    int VDx_GetTreePageCount() const;
    void SetLastVScrollPos(int nPos);
    void SetScrollPosition(int& pos, int orientation, int CurrPos);
    bool ScrollTreeOnPage(bool bFirstCall, kortaTreeListItem* startItem, kortaTreeListItem*& foundItem,
                          int iPageCount, bool bDown);
    bool FindScrollItemInBranch(bool bFirstCall, kortaTreeListItem* startItem, kortaTreeListItem*& foundItem,
                                int& iPageCount, bool bDown);
    bool IsDirty() const { return m_dirty; }
    // Structural changes lay nothing out: the idle handler does it once for any number of them.
    void MarkDirty() { m_dirty = m_layoutStale = true; }
    // The next idle repaints and sizes the scroll bars; the rows keep their places (a column right of the tree
    // column changed its width, say).
    void MarkRepaintDue() { m_dirty = true; }
    // Lays the rows out now when a change made the positions stale; the idle work stays pending.
    void EnsureLayout();
    // The rows shown in display order, as the last layout placed them.
    const kortaTreeListShownRows& ShownRows() const { return m_rows; }

    // Selection, keys, mouse and editing.
    bool SelectItem(const wxTreeItemId& itemId, const wxTreeItemId& lastId = wxTreeItemId(),
                    bool unselect_others = true);
    void SelectAll();
    void Unselect();
    void UnselectAll();
    void SetDragItem(const wxTreeItemId& item);
    void EditLabel(const wxTreeItemId& item, int column);
    void OnRenameTimer();
    void OnRenameAccept(bool isCancelled);
    kortaEditTextCtrl* GetEditControl() const { return m_editControl; }
    bool HasFocusMark() const { return m_hasFocus; }

    // The header window's columns, as the layout arithmetic reads them.
    std::vector<vd::treelist::ColumnSpan> ColumnSpans() const;
    int GetMainColumn() const { return m_main_column; }
    void SetMainColumn(int column) { m_main_column = column; }
    kortaTreeListHeaderWindow* Header() const;
    kortaTreeListCtrl* Owner() const { return m_owner; }
    int GetCurColumn() const { return m_curColumn; }
    // Measures the item when its width is asked for first.
    void EnsureSized(kortaTreeListItem* item);

    // The paint pass into any drawing context, for the rows inside the exposed rectangle (window
    // coordinates); the paint handler draws through it.
    void PaintTo(wxDC& dc, const wxRect& exposed);

    bool SendEvent(wxEventType type, kortaTreeListItem* item = nullptr, wxTreeEvent* event = nullptr);

private:
    friend class kortaTreeListRenameTimer;
    friend class kortaEditTextCtrl;
    void Init();
    bool HasExpanders() const;
    int RowHeight(const kortaTreeListItem* item) const;
    vd::treelist::IndentMetrics Indent() const;
    // The expander and image sizes and the indentation from the image lists and the style; answers
    // whether the rows' x changed with them.
    bool UpdateButtonAndImageSizes();
    void CalculateLevel(kortaTreeListItem* item, wxDC& dc, int level, int& y);
    wxTreeItemId InsertRow(const wxTreeItemId& parent, std::size_t index, std::vector<wxString> texts,
                           int nFileFolder, int image, int selImage, wxTreeItemData* data);
    void DoDeleteItem(kortaTreeListItem* item);
    void DestroyItem(kortaTreeListItem* item);
    kortaTreeListItem* FirstItem() const;
    int CorrectScrollPos(int pos, int orientation);
    int VisibleBottom() const;
    // The rows' height in scroll units of `yUnit` pixels.
    int RowUnits(int yUnit) const;
    wxTreeItemId HitTestItem(kortaTreeListItem* item, const wxPoint& point, int& flags, int& column, int level);
    void UnselectAllChildren(kortaTreeListItem* item);
    bool TagAllChildrenUntilLast(kortaTreeListItem* crt_item, kortaTreeListItem* last_item);
    bool TagNextChildren(kortaTreeListItem* crt_item, kortaTreeListItem* last_item);
    void RefreshSelected() { RefreshSelectedUnder(m_rootItem); }
    void RefreshSelectedUnder(kortaTreeListItem* item);
    kortaTreeListItem* ParentOrPrevious(kortaTreeListItem* item) const;
    vd::treelist::RowGeometry Geometry(const kortaTreeListItem* item) const;
    // The row's left as the last layout placed it: from its level and the indents and main column the layout
    // was made with.
    int RowLeft(const kortaTreeListItem* item) const;
    // Where the main column's text of the row starts for a text textWidth wide: past the expander, moved in a
    // right or centred column, then past the row's picture. Painting draws it there and hit tests look there.
    int MainTextLeft(const kortaTreeListItem* item, int textWidth) const;
    // The same for a hit test, the row's text measured only where its width moves it; 0 while the main column
    // is not shown.
    int MainTextLeftForHit(const kortaTreeListItem* item) const;
    // The row's place among the shown rows, found by its top; npos when the last layout did not show it.
    static constexpr std::size_t kNotShown = std::size_t(-1);
    std::size_t ShownIndex(const kortaTreeListItem* item) const;

    // Painting.
    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent&) {}
    void PaintRowLines(const kortaThemes::Theme* curTheme, wxDC& dc, const std::vector<kortaTreeListItem*>& page);
    void PaintItem(const kortaThemes::Theme* curTheme, kortaTreeListItem* item, wxDC& dc);
    // The connectors and expanders of a page of shown rows (in display order), in one pass.
    void PaintConnectors(wxDC& dc, const std::vector<kortaTreeListItem*>& page, int x_maincol);
    // A page's connecting lines: across (height 0) and down (width 0), the last pixels of lines that ran to their
    // band's edge, and the rare line that keeps its row's clip.
    struct RowConnectorLines {
        std::vector<wxRect> across, down;
        std::vector<wxPoint> ends;
        std::vector<std::pair<const kortaTreeListItem*, wxRect>> clipped;
    };
    void AddConnectorLines(const kortaTreeListItem* item, int x_maincol, bool hideRoot, bool buttons,
                           RowConnectorLines& lines) const;
    void PaintExpander(const kortaTreeListItem* item, wxDC& dc, int x_maincol, int pageTop, int pageBottom);
    // Draws the open native expander's picture ahead of the first paint, while the program idles (waiting for a
    // compare to end, say).
    void PrepareExpanderPicture();

    // Events.
    void OnChar(wxKeyEvent& event);
    void OnKeyDown(wxKeyEvent& event) { event.Skip(); }
    void OnMouse(wxMouseEvent& event);
    void OnSetFocus(wxFocusEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnIdle(wxIdleEvent& event);
    void OnScroll(wxScrollWinEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent&) {}
    void OnFindTimer(wxTimerEvent&) {}

    kortaTreeListCtrl* m_owner = nullptr;
    int m_main_column = 0;
    wxFont m_normalFont, m_boldFont;
    kortaTreeListItem* m_rootItem = nullptr;
    unsigned m_face = 0;
    // Sharing rows: the window that makes the rows shown here (null for a window's own), the windows that show
    // this one's rows, the faces it makes its rows with, and the root of its own kept while it shows another's.
    kortaTreeListMainWindow* m_maker = nullptr;
    std::vector<kortaTreeListMainWindow*> m_sharers;
    unsigned m_faces = 1;
    kortaTreeListItem* m_ownRoot = nullptr;
    void ShowRowsOf(kortaTreeListMainWindow* maker, unsigned face);
    void StopShowingShared();
    // Drops every reference this window keeps to rows (current, selected, anchor, dragged, edited, shown, to
    // come), without events: the rows are going, or are someone else's.
    void LetGoOfRows();
    // What other windows showing these rows must know before rows below `item` go (all rows when the root).
    void BeforeSharedRowsGo(const kortaTreeListItem* item);
    // The count and what is to come after a row was appended under `parent`.
    void NoteAppended(const kortaTreeListItem* parent);
    kortaTreeListItem* m_curItem = nullptr;
    kortaTreeListItem* m_shiftItem = nullptr;
    kortaTreeListItem* m_selectItem = nullptr;
    int m_curColumn = -1;
    int m_btnWidth = 0, m_btnWidth2 = 0, m_btnHeight = 0, m_btnHeight2 = 0;
    int m_imgWidth = 0, m_imgWidth2 = 0, m_imgHeight = 0, m_imgHeight2 = 0;
    unsigned short m_indent = MININDENT;
    int m_lineHeight = 10;
    unsigned short m_linespacing = 4;
    wxPen m_dottedPen;
    wxBrush* m_hilightBrush = nullptr;
    wxBrush* m_hilightUnfocusedBrush = nullptr;
    bool m_hasFocus = false;
    bool m_dirty = false;
    wxBitmap m_bmp_drop_down_sync;
    bool m_ownsImageListNormal = false, m_ownsImageListState = false, m_ownsImageListButtons = false;
    bool m_lastOnSame = false;
    bool m_left_down_selection = false;
    wxImageList* m_imageListNormal = nullptr;
    wxImageList* m_imageListState = nullptr;
    wxImageList* m_imageListButtons = nullptr;
    bool m_isDragStarted = false, m_isDragging = false;
    wxPoint m_dragStartPos;
    kortaTreeListItem* m_dragItem = nullptr;
    int m_dragCol = -1;
    kortaTreeListItem* m_editItem = nullptr;
    kortaTreeListRenameTimer* m_editTimer = nullptr;
    bool m_editAccept = false;
    wxString m_editRes;
    int m_editCol = -1;
    kortaEditTextCtrl* m_editControl = nullptr;
    bool m_bRowHorzLineDraw = true;
    int m_nLastVScrollPos = 0;
    int m_nLastHScrollPos = 0;
    wxTimer* m_findTimer = nullptr;
    wxString m_findStr;
    // The shown rows in display order from the last layout: painting and the row lookups find the rows of
    // a view by position instead of walking the tree.
    kortaTreeListShownRows m_rows;
    // What the last layout placed the rows' left by (RowLeft).
    int m_layoutColumnLeft = 0;
    long m_layoutStyle = 0;
    vd::treelist::IndentMetrics m_layoutIndent;
    bool m_layoutStale = false;
    // What a fill still has to append (NoteRowsToCome).
    std::size_t m_rowsToCome = 0;
    std::unordered_map<const kortaTreeListItem*, std::size_t> m_childrenToCome;
    std::size_t ChildrenToCome(const kortaTreeListItem* item) const;
    // The rows below the root, counted when asked after an insert or a delete.
    static constexpr std::size_t kCountUnknown = ~std::size_t(0);
    mutable std::size_t m_itemCount = kCountUnknown;
    // Set by the destructor: the control is gone by then, so the rows go without events.
    bool m_destroying = false;
    // The open expander's picture is drawn, or the window draws no native expanders.
    bool m_expanderPrepared = false;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(kortaTreeListMainWindow);
    wxDECLARE_EVENT_TABLE();
};

// The main window whose children are being sorted; set only while a sort runs.
extern kortaTreeListMainWindow* s_treeBeingSorted;
