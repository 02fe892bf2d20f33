// The windows of a text session as the text controller drives them: lists, horizontal bars, scaled maps,
// relation panes and pane frames. The session frame hands them out; tests use plain ones.
#pragma once

#include <string>
#include <vector>

#include "foundation/display/RectVdx.h"

namespace korta_util {
class CVD_CPData;
}
namespace kortaThemes {
class Font;
}

namespace vd {

// Flag words of the invalidate event that views handle later on the main loop.
enum TextViewInvalidate : int {
    kInvalidateAll = 0,     // lay out, update and repaint
    kInvalidateNoLayout = 1,
    kInvalidateNoUpdate = 2,
    kInvalidateNoRepaint = 4,
    kInvalidateShow = 8,
    kInvalidateHide = 16,   // hide only; the other bits but 32 no longer count
    kInvalidateDrawNow = 32,
};

// One owner-drawn list (text pane, bottom line view or scrollable map).
class TextListView {
public:
    virtual ~TextListView() = default;

    virtual int SetItemCountEx(int bReset, int iCount, bool bAddRuler, unsigned long dwFlags, int bGetPreviousValue) = 0;
    virtual int GetItemCount(bool bAddRuler) = 0;
    // Columns 0..count-1 with empty titles.
    virtual void SetColumnCount(int count) = 0;
    virtual int GetColumnWidth(int col) = 0;
    virtual void SetColumnWidth(int col, int width) = 0;
    virtual int GetStringWidth(const std::wstring& text) = 0;
    virtual tagRECTVDX GetClientRect() = 0;

    // Vertical position: the top row, rows per page, a scroll that does not redraw on its way.
    virtual int GetTopIndex() = 0;
    virtual int GetCountPerPage() = 0;
    virtual long long GetScrollPos() = 0;
    virtual void ScrollTo(long long top) = 0;
    virtual void EnsureVisible(int row, int bCenter, int iCenterFlag) = 0;
    // Moves the list to a row chosen in a map, the active one computing its selection.
    virtual void UpdateTXTControlOnScaleScroll(int row, bool bCalcSelection) = 0;

    // Row states: bit 1 focused, bit 2 selected.
    virtual void SetItemState(int row, unsigned state, unsigned mask, int bRedraw) = 0;
    virtual void DeselectAll() = 0;
    // The first selected row, -1 when none.
    virtual long long GetFirstSelectedItem() = 0;
    // The selected rows in ascending order.
    virtual std::vector<int> GetSelectedRows()
    {
        const long long first = GetFirstSelectedItem();
        return first < 0 ? std::vector<int>{} : std::vector<int>{static_cast<int>(first)};
    }
    virtual void TestSelection(int row) = 0;
    virtual void SelectSingleLine(unsigned line, unsigned column, bool bCalcSelection, bool bKeep) = 0;
    // Set while the file of the list's pane was closed.
    virtual bool ItemsRemoved() = 0;

    virtual void Show(bool bShow) = 0;
    virtual void SetMinWidth(int width) = 0;
    virtual void SetFont(const kortaThemes::Font& font) = 0;
    // Repaint now (Invalidate), on the next paint with or without erase (Refresh), at once (Update).
    virtual void Invalidate(int bErase) = 0;
    virtual void Refresh(bool bErase) = 0;
    virtual void RefreshRect(const tagRECTVDX& rect, bool bErase) = 0;
    virtual void Update() = 0;
    virtual void RedrawItems(int from, int to) = 0;
    virtual void PostInvalidate(int flags) = 0;
};

// What a horizontal bar reports of itself.
struct stTextScrollInfo {
    int nPos = 0;
    int nMax = 0;
    int nPage = 0;
};

// A horizontal scroll bar under a pane or under the bottom line views.
class TextScrollBarView {
public:
    virtual ~TextScrollBarView() = default;
    // Binds the bar to its pane (1-3) or to the bottom views (4).
    virtual void SetSessionAndFrame(unsigned char frame) = 0;
    virtual bool GetScrollInfo(stTextScrollInfo& info) = 0;
    // Stores a whole record; the bar hides while long lines are wrapped.
    virtual void SetScrollInfo(const stTextScrollInfo& info, bool bWrapLongLines) = 0;
    // Sets the position; with bSetScrollOffset also the pane's horizontal offset (from the pane's line, or
    // from its current line when nVirtualLine < 0).
    virtual void SetScrollPosNew(int nPos, int bSetScrollOffset, int nVirtualLine) = 0;
    virtual int GetRange() = 0;
    virtual void GetOffset(int& nOffsetInChars, int& nOffsetInPixels, int bJustControlScrollPos, int* pAddedTabSpaces,
                           void* pUTF8Offset) = 0;
    virtual void PostInvalidate(int flags) = 0;
};

// A scaled difference map.
class TextScaleMapView {
public:
    virtual ~TextScaleMapView() = default;
    virtual void Show(bool bShow) = 0;
    virtual void Refresh(bool bErase) = 0;
    virtual void Update() = 0;
    virtual void PostInvalidate(int flags) = 0;
    // Recomputes the region of the panes' page from the text lists.
    virtual void RecalcViewRegion() = 0;
};

// A pane of links drawn between two text panes.
class TextRelPaneView {
public:
    virtual ~TextRelPaneView() = default;
    virtual void Refresh(bool bErase) = 0;
    // Marks the pane's pair as the active one (or not).
    virtual void SetSwitchOn(bool) {}
};

// The frame around one text pane: its address bar with the path box and the code-page combo.
class TextPaneFrameView {
public:
    virtual ~TextPaneFrameView() = default;
    virtual void EnableCodeBtn(bool bEnable) = 0;
    // Shows the encoding of the pane's file in the code-page combo.
    virtual void SetCodePage(const korta_util::CVD_CPData& cpData) = 0;
    // The path box: its value, the text it shows (an alias may stand for the value), its history.
    virtual void SetPathText(const std::wstring& value, const std::wstring& shown, bool bShowValue) = 0;
    virtual std::wstring GetPathText() = 0;
    // The path a history entry keeps (not its shortened label); empty for an entry that does not exist.
    virtual std::wstring GetHistoryText(int index) = 0;
    // The selected entry, -1 for none; selecting -1 selects none, an entry out of range changes nothing.
    virtual int GetCurSel() = 0;
    virtual void SetCurSel(int index) = 0;
    virtual void SetEditSel(int from, int to) = 0;
    virtual void SetPathFocus() = 0;
    // Makes the pane frame show its map list (left and right maps).
    virtual void ShowMapList() = 0;
};

} // namespace vd
