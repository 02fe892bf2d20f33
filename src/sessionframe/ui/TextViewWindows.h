// The text controller's views over the session frame's windows: a pane list as the controller's list, a pane
// scroll bar as its horizontal bar, a text pane as its pane frame.
#pragma once

#include "text/TextViews.h"
#include "textview/ui/RelPane.h"

// Adapts the session frame's windows to the interfaces the text controller works through, so the
// controller needs no window classes. Calls go straight to the wrapped window, with units, ranges
// and flags converted on the way where the two sides differ. The adapters keep plain pointers that
// they neither check nor delete, so a window must be there before its adapter is made and must
// outlive the last call through it.
class CListCtrlWnd;
class CScaleDiffMap;
class VDScrollBar;
class vdxTextCompareFrm;

class vdTextListWindow : public vd::TextListView {
public:
    explicit vdTextListWindow(CListCtrlWnd* list) : m_pList(list) {}

    int SetItemCountEx(int bReset, int iCount, bool bAddRuler, unsigned long dwFlags, int bGetPreviousValue) override;
    int GetItemCount(bool bAddRuler) override;
    // The pane lists have their three columns from the start.
    void SetColumnCount(int) override {}
    int GetColumnWidth(int col) override;
    void SetColumnWidth(int col, int width) override;
    int GetStringWidth(const std::wstring& text) override;
    tagRECTVDX GetClientRect() override;
    int GetTopIndex() override;
    int GetCountPerPage() override;
    // The list scrolls by rows, so its position is the index of its top row; ScrollTo takes the
    // same unit and raises a negative target to 0.
    long long GetScrollPos() override { return GetTopIndex(); }
    void ScrollTo(long long top) override;
    void EnsureVisible(int row, int bCenter, int iCenterFlag) override;
    // Centres the row in the list; bCalcSelection is ignored here.
    void UpdateTXTControlOnScaleScroll(int row, bool bCalcSelection) override;
    void SetItemState(int row, unsigned state, unsigned mask, int bRedraw) override;
    void DeselectAll() override;
    long long GetFirstSelectedItem() override;
    void TestSelection(int row) override;
    void SelectSingleLine(unsigned line, unsigned column, bool bCalcSelection, bool bKeep) override;
    bool ItemsRemoved() override;
    void Show(bool bShow) override;
    void SetMinWidth(int width) override;
    // A font that gives no valid wxFont is dropped and the list keeps the one it has.
    void SetFont(const kortaThemes::Font& font) override;
    void Invalidate(int bErase) override { Refresh(bErase != 0); }
    void Refresh(bool bErase) override;
    void RefreshRect(const tagRECTVDX& rect, bool bErase) override;
    void Update() override;
    void RedrawItems(int from, int to) override;
    // Returns before anything happens: the flags are applied later on the main loop. A hide bit
    // wins over a show bit and skips the repaint. Lists and scroll bars share one count of waiting
    // requests, and only the last of a run paints at once.
    void PostInvalidate(int flags) override;

private:
    CListCtrlWnd* m_pList;
};

class vdTextScrollBarWindow : public vd::TextScrollBarView {
public:
    explicit vdTextScrollBarWindow(VDScrollBar* bar) : m_pBar(bar) {}

    void SetSessionAndFrame(unsigned char frame) override { m_frame = frame; }
    bool GetScrollInfo(vd::stTextScrollInfo& info) override;
    void SetScrollInfo(const vd::stTextScrollInfo& info, bool bWrapLongLines) override;
    // Painting reads the shown columns from the thumb, so a new position is a thumb move.
    void SetScrollPosNew(int nPos, int bSetScrollOffset, int nVirtualLine) override;
    int GetRange() override;
    // pUTF8Offset must point to a vd::stUTF8OffsetData or be null, since it is cast unchecked.
    void GetOffset(int& nOffsetInChars, int& nOffsetInPixels, int bJustControlScrollPos, int* pAddedTabSpaces,
                   void* pUTF8Offset) override;
    void PostInvalidate(int flags) override;

private:
    VDScrollBar* m_pBar;
    unsigned char m_frame = 0;
};

class vdTextPaneFrameWindow : public vd::TextPaneFrameView {
public:
    explicit vdTextPaneFrameWindow(vdxTextCompareFrm* pane) : m_pPane(pane) {}

    void EnableCodeBtn(bool bEnable) override;
    void SetCodePage(const korta_util::CVD_CPData& cpData) override;
    void SetPathText(const std::wstring& value, const std::wstring& shown, bool bShowValue) override;
    std::wstring GetPathText() override;
    std::wstring GetHistoryText(int index) override;
    // Gives -1 when the pane has no path box.
    int GetCurSel() override;
    void SetCurSel(int index) override;
    void SetEditSel(int from, int to) override;
    void SetPathFocus() override;
    void ShowMapList() override {}

private:
    vdxTextCompareFrm* m_pPane;
};

class vdTextScaleMapWindow : public vd::TextScaleMapView {
public:
    explicit vdTextScaleMapWindow(CScaleDiffMap* map) : m_pMap(map) {}

    void Show(bool bShow) override;
    void Refresh(bool bErase) override;
    void Update() override;
    void PostInvalidate(int flags) override;
    void RecalcViewRegion() override;

private:
    CScaleDiffMap* m_pMap;
};

// A relation pane between two text panes: the controller repaints it and marks its pair active or not.
class vdTextRelPaneWindow : public vd::TextRelPaneView {
public:
    explicit vdTextRelPaneWindow(CRelPane* pane) : m_pPane(pane) {}
    void Refresh(bool bErase) override { m_pPane->Refresh(bErase); }
    void SetSwitchOn(bool bOn) override { m_pPane->SetSwitchOn(bOn ? 1 : 0); }

private:
    CRelPane* m_pPane;
};
