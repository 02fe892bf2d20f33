// The repositories pane's list: a repository a row, sorted by name, with its state icon, name and folder; the
// selected row shows "Resolve conflicts", "Diff versions" and "Open folder" and the repository's local and origin
// branches, a branch chosen there is handed to the branch browser.
#pragma once

#include <string>

#include "git/ui/GitListCtrl.h"

class CGitWrapper;

class CVDGitRepositoriesListCtrl : public CVDGitListCtrl {
public:
    CVDGitRepositoriesListCtrl(wxWindow* parentWindow, int id, const wxPoint& pos = wxDefaultPosition,
                               const wxSize& size = wxDefaultSize, long style = 0);

    // The context menu's commands (ids of the program's command table).
    static constexpr int ID_GIT_HIDE_REPOSITORY = 30874;
    static constexpr int ID_GIT_CLEAR_ALL_REPOSITORIES = 30883;
    static constexpr int ID_GIT_REFRESH_ACTIVE_REPOSITORY = 30871;
    static constexpr int ID_EXPLORE_IN_BRANCH_BROWSER = 30887;
    // The repository icon of a repository with conflicts.
    static constexpr int kConflictIcon = 8;
    // Flags of the branch browser request.
    static constexpr int kBranchCheckedOut = 0x1;
    static constexpr int kBranchConflictRepository = 0x2;
    static constexpr int kBranchIgnoreCached = 0x4;

    void CreateSelectedButtons() override;
    // The range follows the rows held, also when they shrank.
    void UpdateVerticallHeight() override { UpdateCountPerPage(RowsCount(), true); }
    void SelectRow(const wxPoint& point, bool bProcessMouseClick, bool bMouseDown, bool bUseThreadStartupDelay) override;
    void ProcessMouseClick(wxPoint point, bool bMouseDown, bool bUseThreadStartupDelay) override;

    // Who reads the branches, and the pane the chosen branch goes to.
    void SetGitCore(CGitWrapper* pGit) { m_pGit = pGit; }
    void SetBranchBrowser(wxEvtHandler* pBranchBrowser) { m_pBranchBrowser = pBranchBrowser; }

    // ---- rows ----
    // Adds the repository, or updates its row keeping the branch chosen there; `item` is changed on the way.
    void AddItem(stGitListItem& item);
    void SetItem(int iPos, const stGitListItem& item);
    void ResetAllItems();
    void RemoveNotUpdatedItems();
    void DeleteAllItems();
    // The repository, or with bClearSubfolders every repository at or below the folder.
    void DeleteFromList(const wchar_t* pwsFullPath, bool bClearSubfolders);
    int FindRepository(const wchar_t* pwsFullPath) const;
    // The listed repository's row shows the state git gave (a repository icon); false when it is not listed.
    bool SetRepositoryIcon(const wchar_t* pwsFullPath, int iRepositoryIcon);
    bool IsFileInOpenedList(const wchar_t* pwcszFullPath) const;
    void SetGitConflictItemMergeOpened(const wchar_t* pwsFullPath, bool bSet);
    void HideGitRepository();

    // ---- branches ----
    void UpdateBranchesOnSelection(int iSelectedItem, bool bUpdateBranches, bool bResolveConflicts,
                                   const wchar_t* pwcszFileNavigateTo, bool bIgnoreCached, bool bOnActivate,
                                   const wchar_t* pwcszSelectedActiveBranch, bool bSelectedActiveLocal);
    void RefreshActiveBranch();
    void SetNewBranches(const wchar_t* pwcszNewRepoPath, bool bConflictRepo, const wchar_t* pwcszFileNavigateTo,
                        bool bIgnoreCached, bool bOnActivate, const wchar_t* pwcszSelectedActiveBranch,
                        bool bSelectedActiveLocal);
    void SelectNewBranch(const wchar_t* pwcszRepoPath, const wchar_t* pwcszBranchName, bool bActiveAndLocal,
                         bool bConflictRepo, const wchar_t* pwcszFileNavigateTo, bool bIgnoreCached);

private:
    void OnEraseBackGround(wxEraseEvent& event);
    void OnPaint(wxPaintEvent& event);
    void SelectedRowPainted(wxDC& dc, stPaintedRow& row, const wxColour& areaText) override;
    void PaintRowLine(wxDC& dc, const stGitListItem& item, stPaintedRow& row, const std::vector<int>& columns) override;
    void OnLButtonDown(wxMouseEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    void OnLButtonUp(wxMouseEvent& event);
    void OnRButtonUp(wxMouseEvent& event);
    void OnRefreshActiveRepository(wxCommandEvent& event);
    // The row that was selected moved or went: the navigation record no longer names it.
    void ResetRepositoryRecord() { m_gitSelectedItemRepository.Reset(); }

    CGitWrapper* m_pGit = nullptr;
    wxEvtHandler* m_pBranchBrowser = nullptr;
    bool m_bSetNewBranchesRunning = false;
    wxDECLARE_EVENT_TABLE();
};
