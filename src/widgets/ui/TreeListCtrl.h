// kortaTreeListCtrl: the themed multi-column tree list of the folder views: a header window of column
// titles over a scrolled item area; its operations forward to those two windows.
#pragma once

#include "foundation/ui/DefaultLookCache.h"
#include "themes/ui/KortaControl.h"
#include "widgets/ui/TreeListHeaderWindow.h"
#include "widgets/ui/TreeListMainWindow.h"

// The control lies under its two windows: each of their paints erased it with a device context that asked the
// toolkit for the control's look, as did each text measure on it; the look is kept.
class kortaTreeListCtrl : public vdDefaultLookCache<kortaThemes::kortaControl> {
public:
    kortaTreeListCtrl() = default;
    kortaTreeListCtrl(int theme_index, wxWindow* parent, wxWindowID id = -1, const wxPoint& pos = wxDefaultPosition,
                      const wxSize& size = wxDefaultSize, long style = wxTR_DEFAULT_STYLE);
    bool Create(int theme_index, wxWindow* parent, wxWindowID id = -1, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTR_DEFAULT_STYLE);

    kortaTreeListHeaderWindow* GetHeaderWindow() const { return m_header_win; }
    kortaTreeListMainWindow* GetMainWindow() const { return m_main_win; }

    // Window and appearance.
    wxSize DoGetBestSize() const override { return wxSize(200, 200); }
    bool ShowToolTips() { return true; }
    void Refresh(bool erase = true, const wxRect* rect = nullptr) override;
    void SetFocus() override;
    bool SetFont(const wxFont& font) override;
    void ApplyTheme() override;
    long GetWindowStyleFlag() const override;
    long GetWindowStyle() const { return GetWindowStyleFlag(); }
    // SetWindowStyle comes here too.
    void SetWindowStyleFlag(long style) override;
    unsigned GetIndent() const { return m_main_win->GetIndent(); }
    void SetIndent(unsigned indent) { m_main_win->SetIndent(indent); }
    unsigned GetLineSpacing() const { return m_main_win->GetLineSpacing(); }
    void SetLineSpacing(unsigned spacing) { m_main_win->SetLineSpacing(spacing); }
    wxImageList* GetImageList() const { return m_main_win->GetImageList(); }
    wxImageList* GetStateImageList() const { return m_main_win->GetStateImageList(); }
    wxImageList* GetButtonsImageList() const { return m_main_win->GetButtonsImageList(); }
    void SetImageList(wxImageList* list) { m_main_win->SetImageList(list); }
    void AssignImageList(wxImageList* list) { m_main_win->SetImageList(list, true); }
    void SetStateImageList(wxImageList* list) { m_main_win->SetStateImageList(list); }
    void AssignStateImageList(wxImageList* list) { m_main_win->SetStateImageList(list, true); }
    void SetButtonsImageList(wxImageList* list) { m_main_win->SetButtonsImageList(list); }
    void AssignButtonsImageList(wxImageList* list) { m_main_win->SetButtonsImageList(list, true); }
    void SetHorzRowLine(bool draw) { m_main_win->SetHorzRowLine(draw); }

    // Columns.
    void AddColumn(const wxString& text, int width = DEFAULT_COL_WIDTH, int flag = 0, int image = -1,
                   bool shown = true, bool edit = false);
    void AddColumn(const kortaTreeListColumnInfo& info);
    void InsertColumn(int before, const wxString& text, int width = DEFAULT_COL_WIDTH, int flag = 0,
                      int image = -1, bool shown = true, bool edit = false);
    void InsertColumn(int before, const kortaTreeListColumnInfo& info);
    void RemoveColumn(int column);
    void SetColumn(int column, const kortaTreeListColumnInfo& info);
    kortaTreeListColumnInfo& GetColumn(int column);
    int GetColumnCount() const { return m_header_win->GetColumnCount(); }
    void SetMainColumn(int column);
    int GetMainColumn() const { return m_main_win->GetMainColumn(); }
    void SetColumnText(int column, const wxString& text);
    wxString GetColumnText(int column) const;
    void SetColumnWidth(int column, int width);
    int GetColumnWidth(int column) const { return m_header_win->GetColumnWidth(column); }
    void SetColumnAlignmentAsHeader(bool same) { m_header_win->SetColumnAlignmentAsHeader(same); }
    bool GetColumnAlignmentAsHeader() const { return m_header_win->GetColumnAlignmentAsHeader(); }
    void SetColumnAlignment(int column, int flag);
    int GetColumnAlignment(int column);
    void SetColumnImage(int column, int image);
    int GetColumnImage(int column);
    void SetColumnShown(int column, bool shown = true);
    bool IsColumnShown(int column);
    void SetColumnEditable(int column, bool edit = true);
    bool IsColumnEditable(int column);

    // Items.
    wxTreeItemId AddRoot(const wxString& text, int image = -1, int selImage = -1, wxTreeItemData* data = nullptr)
    {
        return m_main_win->AddRoot(text, image, selImage, data);
    }
    wxTreeItemId AppendItem(const wxTreeItemId& parent, const wxString& text, int n_FileFolder = -1, int image = -1,
                            int selImage = -1, wxTreeItemData* data = nullptr);
    wxTreeItemId PrependItem(const wxTreeItemId& parent, const wxString& text, int image = -1, int selImage = -1,
                             wxTreeItemData* data = nullptr);
    wxTreeItemId InsertItem(const wxTreeItemId& parent, const wxTreeItemId& previous, const wxString& text,
                            int n_FileFolder = -1, int image = -1, int selImage = -1, wxTreeItemData* data = nullptr);
    wxTreeItemId InsertItem(const wxTreeItemId& parent, std::size_t index, const wxString& text, int image = -1,
                            int selImage = -1, wxTreeItemData* data = nullptr);
    void Delete(const wxTreeItemId& item) { m_main_win->Delete(item); }
    void DeleteChildren(const wxTreeItemId& item) { m_main_win->DeleteChildren(item); }
    void DeleteRoot() { m_main_win->DeleteRoot(); }
    void CollapseAndReset(const wxTreeItemId& item);
    wxString GetItemText(const wxTreeItemId& item) const { return GetItemText(item, GetMainColumn()); }
    wxString GetItemText(const wxTreeItemId& item, int column) const { return m_main_win->GetItemText(item, column); }
    void SetItemText(const wxTreeItemId& item, const wxString& text) { SetItemText(item, GetMainColumn(), text); }
    void SetItemText(const wxTreeItemId& item, int column, const wxString& text)
    {
        m_main_win->SetItemText(item, column, text);
    }
    int GetItemImage(const wxTreeItemId& item, wxTreeItemIcon which = wxTreeItemIcon_Normal) const
    {
        return GetItemImage(item, GetMainColumn(), which);
    }
    int GetItemImage(const wxTreeItemId& item, int column, wxTreeItemIcon which = wxTreeItemIcon_Normal) const
    {
        return m_main_win->GetItemImage(item, column, which);
    }
    void SetItemImage(const wxTreeItemId& item, int image, wxTreeItemIcon which = wxTreeItemIcon_Normal)
    {
        SetItemImage(item, GetMainColumn(), image, which);
    }
    void SetItemImage(const wxTreeItemId& item, int column, int image, wxTreeItemIcon which = wxTreeItemIcon_Normal)
    {
        m_main_win->SetItemImage(item, column, image, which);
    }
    wxTreeItemData* GetItemData(const wxTreeItemId& item) const;
    void SetItemData(const wxTreeItemId& item, wxTreeItemData* data);
    void SetItemHasChildren(const wxTreeItemId& item, bool has = true) { m_main_win->SetItemHasChildren(item, has); }
    void SetItemBold(const wxTreeItemId& item, bool bold = true) { m_main_win->SetItemBold(item, bold); }
    bool IsBold(const wxTreeItemId& item) const;
    void SetItemFont(const wxTreeItemId& item, const wxFont& font) { m_main_win->SetItemFont(item, font); }
    std::size_t GetItemTextColorIndex(const wxTreeItemId& item) { return m_main_win->GetItemTextColorIndex(item); }
    void SetItemTextColorIndex(const wxTreeItemId& item, std::size_t index)
    {
        m_main_win->SetItemTextColorIndex(item, index);
    }
    std::size_t GetItemBackgroundColorIndex(const wxTreeItemId& item)
    {
        return m_main_win->GetItemBackgroundColorIndex(item);
    }
    void SetItemBackgroundColorIndex(const wxTreeItemId& item, std::size_t index)
    {
        m_main_win->SetItemBackgroundColorIndex(item, index);
    }
    void SetActionColVDX(const wxTreeItemId& item, bool bActionCol);
    bool IsExpanded(const wxTreeItemId& item) const;
    bool IsSelected(const wxTreeItemId& item) const;
    bool HasChildren(const wxTreeItemId& item) const;
    std::size_t GetChildrenCount(const wxTreeItemId& item, bool recursively = true) const;
    std::size_t GetCount() const { return m_main_win->GetCount(); }
    void SetCurrentItem(const wxTreeItemId& item)
    {
        m_main_win->SetCurrentItem(static_cast<kortaTreeListItem*>(item.GetID()));
    }

    // Traversal.
    wxTreeItemId GetRootItem() const { return m_main_win->GetRootItem(); }
    wxTreeItemId GetSelection() const { return m_main_win->GetSelection(); }
    wxTreeItemId GetCurrentItem() const { return m_main_win->GetCurrentItem(); }
    std::size_t GetSelections(wxArrayTreeItemIds& ids) const { return m_main_win->GetSelections(ids); }
    wxTreeItemId GetItemParent(const wxTreeItemId& item) const;
    wxTreeItemId GetFirstChild(const wxTreeItemId& item, wxTreeItemIdValue& cookie) const;
    wxTreeItemId GetNextChild(const wxTreeItemId& item, wxTreeItemIdValue& cookie) const;
    wxTreeItemId GetPrevChild(const wxTreeItemId& item, wxTreeItemIdValue& cookie) const;
    wxTreeItemId GetLastChild(const wxTreeItemId& item, wxTreeItemIdValue& cookie) const;
    wxTreeItemId GetNextSibling(const wxTreeItemId& item) const;
    wxTreeItemId GetPrevSibling(const wxTreeItemId& item) const;
    wxTreeItemId GetNext(const wxTreeItemId& item) const { return m_main_win->GetNext(item); }
    wxTreeItemId GetPrev(const wxTreeItemId& item) const { return m_main_win->GetPrev(item); }
    wxTreeItemId GetFirstExpandedItem() const { return m_main_win->GetFirstExpandedItem(); }
    wxTreeItemId GetNextExpanded(const wxTreeItemId& item) const { return m_main_win->GetNextExpanded(item); }
    wxTreeItemId GetPrevExpanded(const wxTreeItemId& item) const { return m_main_win->GetPrevExpanded(item); }
    wxTreeItemId GetFirstVisibleItem(bool fullRow = false) const { return m_main_win->GetFirstVisibleItem(fullRow); }
    wxTreeItemId GetNextVisible(const wxTreeItemId& item, bool fullRow = false) const
    {
        return m_main_win->GetNextVisible(item, fullRow);
    }
    wxTreeItemId GetPrevVisible(const wxTreeItemId& item, bool fullRow = false) const
    {
        return m_main_win->GetPrevVisible(item, fullRow);
    }

    // Expanding, scrolling and hit testing.
    void Expand(const wxTreeItemId& item) { m_main_win->Expand(item); }
    void ExpandUnannounced(const wxTreeItemId& item) { m_main_win->ExpandUnannounced(item); }
    void ExpandAll(const wxTreeItemId& item) { m_main_win->ExpandAll(item); }
    void Collapse(const wxTreeItemId& item) { m_main_win->Collapse(item); }
    void Toggle(const wxTreeItemId& item) { m_main_win->Toggle(item); }
    bool IsVisible(const wxTreeItemId& item, bool fullRow = false) const { return m_main_win->IsVisible(item, fullRow); }
    void EnsureVisible(const wxTreeItemId& item) { m_main_win->EnsureVisible(item); }
    void ScrollTo(const wxTreeItemId& item) { m_main_win->ScrollTo(item); }
    wxTreeItemId HitTest(const wxPoint& point);
    wxTreeItemId HitTest(const wxPoint& point, int& flags);
    wxTreeItemId HitTest(const wxPoint& point, int& flags, int& column) { return m_main_win->HitTest(point, flags, column); }
    bool GetBoundingRect(const wxTreeItemId& item, wxRect& rect, bool textOnly = false) const;
    void SetScrollPosition(int& pos, int orientation, int CurrPos);
    void SetVerticalScrollPosition(int pos);
    void SetHorizontalScrollPosition(int pos);
    int GetScrollPos(int orientation) const override;
    void KeyScroll(int keyCode);
    void SetLastVScrollPos(int nPos) { m_main_win->SetLastVScrollPos(nPos); }
    void SetHeadderScrollOffset(int iOffset) { m_header_win->SetScrollOffset(iOffset); }
    int GetLineHeightNew(const wxTreeItemId& item = wxTreeItemId()) const;
    int VDx_GetTreeLineHeight() const { return m_main_win ? m_main_win->VDx_GetTreeLineHeight() : 0; }
    int VDx_GetTreePageCount() const { return m_main_win ? m_main_win->VDx_GetTreePageCount() : 0; }
    int VDx_GetVScroolPos() const;
    int GetHScrollBarPosition() const { return m_HScrollBarPosition; }
    int GetHeaderHeight() const { return m_headerHeight; }

    // Selection and editing.
    bool SelectItem(const wxTreeItemId& item, const wxTreeItemId& last = wxTreeItemId(), bool unselect_others = true)
    {
        return m_main_win->SelectItem(item, last, unselect_others);
    }
    void SelectAll() { m_main_win->SelectAll(); }
    void Unselect() { m_main_win->Unselect(); }
    void UnselectAll() { m_main_win->UnselectAll(); }
    void SetDragItem(const wxTreeItemId& item = wxTreeItemId()) { m_main_win->SetDragItem(item); }
    void EditLabel(const wxTreeItemId& item, int column) { m_main_win->EditLabel(item, column); }
    void EditLabel(const wxTreeItemId& item) { EditLabel(item, GetMainColumn()); }

    // Hooks for derived controls.
    virtual wxString OnGetItemText(wxTreeItemData* data, long column) const;
    // The text of a cell of a row made from a source (AppendSourceItem); by default the text set on it.
    virtual wxString OnGetSourceText(const kortaTreeListItem& item, int column) const;
    const void* GetItemSource(const wxTreeItemId& item) const;
    wxTreeItemId AppendSourceItem(const wxTreeItemId& parent, const void* source, int n_FileFolder = -1,
                                  int image = -1)
    {
        return m_main_win->AppendSourceItem(parent, source, n_FileFolder, image);
    }
    void ReserveChildren(const wxTreeItemId& item, std::size_t count) { m_main_win->ReserveChildren(item, count); }
    virtual int OnCompareItems(const wxTreeItemId& item1, const wxTreeItemId& item2);
    void SortChildren(const wxTreeItemId& item) { m_main_win->SortChildren(item); }
    wxTreeItemId FindItem(const wxTreeItemId& item, const wxString& str, int mode = 0)
    {
        return m_main_win->FindItem(item, str, mode);
    }

    void CalculateAndSetHeaderHeight();
    void DoHeaderLayout();

    bool m_bShowTypeIconPath = false;
    int m_nFileFolder = 0;
    int m_nMode = 0;

private:
    friend class kortaTreeListMainWindow;
    void OnSize(wxSizeEvent& event);

    kortaTreeListHeaderWindow* m_header_win = nullptr;
    kortaTreeListMainWindow* m_main_win = nullptr;
    int m_VScrollBarPosition = 0;
    int m_HScrollBarPosition = 0;
    int m_headerHeight = 0;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(kortaTreeListCtrl);
    wxDECLARE_EVENT_TABLE();
};
