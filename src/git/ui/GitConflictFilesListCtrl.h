// The conflicts pane's list of conflicted files: icon, name and path per row; the selected row shows "Merge",
// "Take all from...", "Diff" and "Blame", and asks the pane or the main frame for what they name. Files whose
// merge session is open keep only "Blame".
#pragma once

#include <functional>
#include <string>

#include "commands/CommandIds.h"
#include "git/ui/GitListCtrl.h"

class CVDGitConflictFilesListCtrl : public CVDGitListCtrl {
public:
    CVDGitConflictFilesListCtrl(wxWindow* parentWindow, int id, const wxPoint& pos = wxDefaultPosition,
                                const wxSize& size = wxDefaultSize, long style = 0);

    // Compare modes of StartCompare.
    static constexpr int kMerge = 0;
    static constexpr int kTakeAllFromRemote = 1;
    static constexpr int kKeepAllLocal = 2;
    static constexpr int kDiff = 4;
    // The take-all menu's commands (ids of the program's command table).
    static constexpr int ID_TAKE_ALL_FROM_REMOTE = ::ID_TAKE_ALL_FROM_REMOTE;
    static constexpr int ID_TAKE_ALL_FROM_LOCAL = ::ID_TAKE_ALL_FROM_LOCAL;

    void CreateSelectedButtons() override;
    // The range follows the rows held, also when they shrank.
    void UpdateVerticallHeight() override { UpdateCountPerPage(RowsCount(), true); }
    bool TryToStartCompare(int) override
    {
        StartCompare(kMerge);
        return true;
    }

    // The caller's record is changed: its select flag cleared, its extension and state set.
    void AddItem(stGitListItem& itemToAdd);
    // The rows left.
    int DeleteFromList(const wchar_t* pwsFullPath);
    void DeleteAllItems();
    bool IsFileInOpenedList(const wchar_t* pwcszFullPath) const;
    void SetGitConflictItemMergeOpened(const wchar_t* pwsFullPath, bool bSet);
    void StartCompare(int iCompareMode);
    // Asks the main frame to compare the versions of the selected row's file (its repository, then the file).
    void StartVersionCompare();
    void BlameFile();
    void ShowContextMenuTakeAll();

    // Who starts the blame of the selected row's file. Without one the button does nothing.
    using BlameStarter = std::function<void(const std::wstring& path)>;
    void SetBlameStarter(BlameStarter starter) { m_blame = std::move(starter); }

private:
    void OnLButtonDblClk(wxMouseEvent& event);
    void OnEraseBackGround(wxEraseEvent&) {}
    void OnPaint(wxPaintEvent& event);
    void SelectedRowPainted(wxDC& dc, stPaintedRow& row, const wxColour& areaText) override;
    void PaintRowLine(wxDC& dc, const stGitListItem& item, stPaintedRow& row, const std::vector<int>& columns) override;
    void OnLButtonDown(wxMouseEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    void OnLButtonUp(wxMouseEvent& event);

    BlameStarter m_blame;
    wxDECLARE_EVENT_TABLE();
};
