// vdFolderView: the folder row the user worked on, kept across a refresh of the folder panes, and the state
// a click on it tells.
#include "sessionframe/ui/folder/FolderView.h"

#include "sessionframe/ui/MDIChildFrame.h"

#include <algorithm>

#include "folders/ui/VDTreeCtrlEx.h"
#include "foundation/compare/PaneNumbers.h"
#include "session/SessionHost.h"

void vdFolderView::ShowFolderRowState(const std::wstring& text)
{
    // A compare ending behind another tab leaves the bar to the session on top.
    if (!m_frame.IsOnTop())
        return;
    if (vdSessionHost* host = GetSessionHost())
        host->SetStatusPaneText(0, text);
}

void vdFolderView::RememberFolderFocus()
{
    // A line already remembered stays until the fill after the refresh has shown it.
    if (m_nFolderFocusLine >= 0)
        return;
    const int first = m_nCurrentFrame >= 1 && m_nCurrentFrame <= 3 ? m_nCurrentFrame : 1;
    for (int pane : {first, 1, 2, 3}) {
        CVDTreeCtrlEx* tree = FolderTree(pane);
        const stDirTreeListIndex* entry = tree ? FolderIndexEntry(pane, tree->GetSelection()) : nullptr;
        if (!entry)
            continue;
        m_nFolderFocusLine = static_cast<int>(entry - m_lTreeListIndex.data());
        m_nFolderFocusPane = pane;
        return;
    }
}

void vdFolderView::SelectFolderEntry(std::size_t entry)
{
    if (entry >= m_lTreeListIndex.size())
        return;
    for (int pane = 1; pane <= 3; ++pane)
        if (const wxTreeItemId& item = FolderEntryItem(m_lTreeListIndex[entry], pane); item.IsOk())
            if (CVDTreeCtrlEx* tree = FolderTree(pane))
                tree->SelectItem(item, wxTreeItemId(), true);
}

void vdFolderView::RestoreFolderFocus(bool bSelectionKept)
{
    if (m_nFolderFocusLine < 0)
        return;
    const std::size_t line = static_cast<std::size_t>(m_nFolderFocusLine);
    const int pane = m_nFolderFocusPane;
    m_nFolderFocusLine = -1;
    if (m_lTreeListIndex.empty())
        return;
    // The row is gone (deleted on disk, or the result compared afresh): the one now at its line takes its place,
    // or the last when the result got shorter.
    const std::size_t at = std::min(line, m_lTreeListIndex.size() - 1);
    if (!bSelectionKept) {
        SelectFolderEntry(at);
        m_strLastSelected1 = m_lTreeListIndex[at].Row();
    }
    m_nCurrentFrame = pane;
    CVDTreeCtrlEx* tree = FolderTree(pane);
    const wxTreeItemId item = tree ? tree->GetSelection() : wxTreeItemId();
    if (item.IsOk())
        tree->EnsureVisible(item);
}
