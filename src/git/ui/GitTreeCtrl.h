// The branch browser's tree: a repository, its branch and the branch's folders and files as owner-drawn rows
// with connector lines, expanders, file icons and Git overlays, scrolled by whole rows.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <wx/font.h>
#include <wx/window.h>

#include "foundation/compare/GitVersionRecords.h"
#include "themes/ControlColourSets.h"
#include "themes/ui/ThemableControl.h"

class CGitBranchesList;
class CGitWrapper;
class wxMenu;

class CVD_GitTreeCtrl : public wxWindow, public kortaThemes::ThemableControl {
public:
    CVD_GitTreeCtrl(wxWindow* parent, int id, const wxPoint& pos = wxDefaultPosition,
                    const wxSize& size = wxDefaultSize, long style = 0);
    ~CVD_GitTreeCtrl() override;

    // Hit zones of ItemHitTest (the width of its answer).
    static constexpr int kZoneNone = -1;
    static constexpr int kZoneExpander = 0;
    static constexpr int kZoneFolderLabel = 1;
    static constexpr int kZoneRow = 2;
    // Main-frame file commands of StartCompare.
    static constexpr int kCompareResolve = 0;
    static constexpr int kCompareDiff = 4;
    static constexpr int kCompareVersions = 16;
    static constexpr int kCompareBlame = 256;

    // The commands of a row's menu (ids of the program's command table).
    static constexpr int ID_RESOLVE_GIT_CONFLICT = 30854;
    static constexpr int ID_GIT_SHOW_CHANGES_CONFLICTS = 30859;
    static constexpr int ID_GIT_REFRESH_REPO_BRANCH = 30870;
    static constexpr int ID_GIT_DIFF_CONFLICTS = 30880;
    static constexpr int ID_GIT_COPY_PATH = 30881;
    static constexpr int ID_GIT_COMPARE_VERSIONS = 30882;
    static constexpr int ID_GIT_BRANCH_TREE_REVIEW_MODE = 30884;
    static constexpr int ID_GIT_BRANCH_TREE_BLAME = 30885;
    static constexpr int ID_GIT_BRANCH_SORT_BY_STATUS = 30888;
    static constexpr int ID_GIT_OPEN_IN_EXPLORER = 30889;
    static constexpr int ID_GIT_OPEN_IN_HV = 30873;
    // The open-in request's flags: in the desktop's file manager (else in the sibling editor); the tree shows a
    // branch that is not checked out.
    static constexpr int kOpenInFileManager = 0x1;
    static constexpr int kOpenFromTempRepository = 0x2;

    // Who carries out a row's commands beyond the tree and its pane; a command without its receiver is disabled.
    struct Receivers {
        wxEvtHandler* conflictsPane = nullptr;    // a conflicted file to merge (vdxWM_GIT_CFILE_SELECTED)
        wxEvtHandler* repositoriesPane = nullptr; // a conflicted file to show as a diff (vdxWM_GIT_CFILE_SELECTED)
        std::function<void(const std::wstring& repository, const std::wstring& path, const std::wstring& branch)>
            compareVersions;
        std::function<void(const std::wstring& path, const std::wstring& branch)> blame;
        // A file clicked in review mode: its versions at the branch and in the working tree are to be compared.
        std::function<void(const std::wstring& repository, const std::wstring& path, const std::wstring& branch)>
            review;
        // A file to open in another program (flags above); bWorkingTree: the tree shows the working tree's states.
        std::function<void(const std::wstring& repository, const std::wstring& path, const std::wstring& branch,
                           int iFlags, bool bWorkingTree)>
            openIn;
        // Whether the sibling editor is installed: only then is a file offered to it.
        std::function<bool()> editorAvailable;
    };
    void SetReceivers(Receivers receivers) { m_receivers = std::move(receivers); }

    // The Git core the model runs with; a new core starts an empty model (none: no rows).
    void SetGitCore(CGitWrapper* pGit);
    // The pane that carries out the tree's expand and refresh requests.
    void SetParentWnd(const wxWindow* pWnd) { m_pParentWnd = pWnd; }

    // Rows shown now, copied under the lock; false for a row that is not there.
    bool GetDrawingItem(int iItem, stGitListItem& item) const;
    void SetDrawingItemState(int iItem, int iState);
    void Clear(bool bRedraw);
    void ResetMainTree(const wchar_t* pwcszPathToKeep);
    void ResetAllItems();
    void AddItem(const stGitListItem& item, bool bJustAdd);
    void RemoveNotUpdatedItems();
    int GetCount() const;
    unsigned GetVisibleCount();
    // The rows again from the model; with the width, the widest row sets the tree's width.
    void UpdateVisibleItems(bool bUpdateHorizontalWidth);
    void AddRemoveExpanedItems(const wchar_t* pwcszParentPath, const std::vector<stGitListItem>& items, bool bAddItems);
    void UpdateRepositoryOnConflictResolve(const wchar_t* pwsFullPath, int iNewRepoIcon, bool bUpdateAll);
    // Full paths of the expanded folders below the caption, in row order.
    void GetExpandedList(std::vector<std::wstring>& list) const;
    // The repository folder and its separator taken off every entry longer than them.
    void SetRelativePathsToExpandedList(std::vector<std::wstring>& list) const;
    int FindItem(const wchar_t* pwcszPath, bool bAsPath) const;
    void SelectItem(int iItem, bool bEnsureVisible);
    void SelectItem(const wchar_t* pwcszPath, bool bEnsureVisible);
    void RemoveSelection(bool bRedraw, bool bResetSelected);
    int GetRepositoryIcon_Tree(int iItem) const;
    bool IsConflictItem(int iItem) const;
    wxString GetActiveBranchName() const;
    // The repository of the rows (the real one for a temporary repository) and the item's path re-based onto it.
    bool GetItemPathAndRepPath(wxString& sItemsPath, wxString& sRealRepository,
                               const stGitListItem* pItemToDrawParent) const;
    void OnGitTreeSetLoadingSession(unsigned long long wParam, long long lParam);
    int GetSelectedItemRow() const { return m_SelectedItem.GetHeight(); }
    wxSize GetSelectedItem() const { return m_SelectedItem; }

    // Fonts and row metrics from the font.
    void SetFontNew(const wxFont& font);
    void ApplyTheme() override;
    kortaThemes::ThemeProperty& GetThemeProperty() override { return theme_; }
    unsigned RowHeight() const { return m_nItemHeight; }
    unsigned CountPerPage() const { return m_nCountPerPage; }
    int TreeWidth() const { return m_iTreeWidth; }
    int IconSize() const { return m_nDirIconHeight; }
    int ExpanderSize() const { return m_nPlusMinusIconHeight; }
    // Left and top margin of the rows.
    static int Offset();

    void UpdatePaneSize(const wxRect& rect);
    void UpdateCountPerPage(int iAddedItemsCount, bool bForbidRedraw);
    void EnsureVisible(long long nItem, bool bCenter);
    // Scroll codes: 0 line up, 1 line down, 2 page up, 3 page down, 5 thumb track, 6 top, 7 bottom; 4 and 8
    // do nothing.
    int OnVScrollAux(int nSBCode, int nPos, bool bSpecialMode);
    // (zone, row) under the point; with bContextMenu a point below the rows gives the last row.
    wxSize ItemHitTest(const wxPoint& point, bool bContextMenu) const;

    // Hit test and selection of a click; answers (zone, row).
    wxSize SelectItemOnMouseClick(const wxPoint& pt, bool bContextMenu);
    // The click's work once it was selected: the expander asks the pane to expand or collapse; a file's row, in
    // review mode, goes to the review receiver unless a review session is being loaded.
    void LButtonDownWrapper(const wxPoint& pt);
    bool IsLoadingSession() const { return m_lpLoadingSession != 0; }
    // Asks the pane to expand (or collapse) the folder of the row.
    void TryToExpnadCollapseItem(int iItem, const wchar_t* pwcszPathToNavigateTo, bool bForceToExpand);
    // The main frame's file commands on a row.
    void StartCompare(int iCompareType, int iSelectedItem);
    // The context menu of the point, its row and path recorded for the commands; the caller owns the menu.
    std::unique_ptr<wxMenu> MakeContextMenu(const wxPoint& pt);
    const std::wstring& GetMenuItemsPath() const { return m_wsMenuItemsPath; }

    // Paints every row of the page into the dc (the client area's size).
    void PaintRows(wxDC& dc);

private:
    struct Colours;
    void CreateControls();
    void Draw(wxDC& dc, wxRect& rect, const Colours& colours, int iItem, const stGitListItem& itemToDraw);
    void DrawIcon(wxDC& dc, const wxIcon& icon, int x, int y) const;
    void SetItemCountEx(int iCount, bool bForbidRedraw);
    void PostInvalidate(unsigned long long flags);
    int RowCount() const;
    // The rows shown while the model has not changed under them (m_csDrawingList held), else none.
    std::size_t ShownRowCount() const;
    // Calls `visit(item, own state bits)` for the shown rows from iFirst on until it answers false: that row,
    // or -1.
    template <class Visit>
    int VisitRows(int iFirst, Visit&& visit) const;
    bool CopyRootAndCaption(stGitListItem& root, stGitListItem& caption) const;
    void StartReview(int iItem);

    void OnPaint(wxPaintEvent& event);
    void OnEraseBackGround(wxEraseEvent&) {}
    void OnScroll(wxScrollWinEvent& event);
    void OnMouseWheel(wxMouseEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    void OnLButtonDown(wxMouseEvent& event);
    void OnLButtonUp(wxMouseEvent& event) { event.Skip(); }
    void OnLButtonDblClk(wxMouseEvent& event);
    void OnRButtonUp(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnFocus(wxFocusEvent& event) { event.Skip(); }
    void OnSize(wxSizeEvent& event);
    void OnInvalidateItem(wxCommandEvent& event);
    void OnWindowDestroy(wxWindowDestroyEvent& event);

    void OnResolveGitConflict(wxCommandEvent&);
    void OnGitDiffConflicts(wxCommandEvent&);
    void OnGitCompareVersions(wxCommandEvent&);
    void OnGitBranchTreeBlame(wxCommandEvent&);
    void OnGitRefreshRepoBranch(wxCommandEvent&);
    void OnGitCopyPath(wxCommandEvent&);
    // Open in Explorer and Open in Harvik: the menu's file, re-based onto the real repository, to openIn.
    void OnGitOpenIn(wxCommandEvent& event);
    void OnGitBranchTreeReviewMode(wxCommandEvent&);
    void OnGitShowChangesConflicts(wxCommandEvent&);
    void OnGitSortByStatus(wxCommandEvent&);
    void OnUpdateCommand(wxUpdateUIEvent& event);
    // Posts a conflicted file's request to a pane.
    static void PostFileSelected(wxEvtHandler* pane, int iCompareMode, const std::wstring& path);

    wxSize m_SelectedItem{-1, -1};
    int m_iTreeWidth = 0;
    unsigned m_nItemHeight = 0;
    unsigned m_nVisibleCount = 0;
    unsigned m_nCountPerPage = 0;
    wxFont m_Font, m_FontBold, m_FontItalic, m_FontItalicBold;
    int m_nDirIconHeight = 16;
    int m_nPlusMinusIconHeight = 9;
    // A shown row: the model's item it is, and the state bits the tree adds to the item's (the selection).
    struct DrawnRow {
        std::uint32_t item;
        int ownState;
    };
    // The rows as last taken from the model, valid while the model is of m_drawnGeneration: a row holds no copy
    // of its item, so the tree costs a few bytes a row beside the model.
    std::vector<DrawnRow> m_drawnRows;
    std::uint64_t m_drawnGeneration = 0;
    std::unique_ptr<CGitBranchesList> m_treeMainMap;
    CGitWrapper* m_pGit = nullptr;
    const wxWindow* m_pParentWnd = nullptr;
    bool m_bVScrollBarVisible = false;
    mutable std::mutex m_csDrawingList;
    mutable std::mutex m_csMainList;
    bool m_bCreated = false;
    std::wstring m_wsMenuItemsPath;
    bool m_bMenuGitConflictFile = false;
    int m_iMenuSelectedItemNum = -1;
    kortaThemes::ThemePropertyTreeCtrl theme_;
    std::atomic<long long> m_lpLoadingSession{0};
    std::atomic<bool> m_bLBDownThreadRunning{false};
    Receivers m_receivers;

    wxDECLARE_EVENT_TABLE();
};
