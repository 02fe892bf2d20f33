// vdFolderView: the folder row the user worked on, kept across a refresh of the folder panes, and the state
// a click on it tells.
#include "sessionframe/ui/folder/FolderView.h"

#include "sessionframe/ui/MDIChildFrame.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "folders/DirModes.h"
#include "folders/FolderResult.h"
#include "folders/FolderRowSides.h"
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

namespace {

// The name of a row's first named side; empty when none is named.
std::wstring_view FirstSideName(const directory_result_file_data* row)
{
    for (int side = 1; side <= 3; ++side)
        if (const wchar_t* text = vd::folderrow::Name(row, side); text && *text)
            return text;
    return {};
}

// What tells a row from its siblings: the name of its first named side, a folder's marked apart from a file's.
std::wstring RowName(const directory_result_file_data* row)
{
    return (vd::folderrow::IsFolderRow(row) ? L"/" : L"") + std::wstring(FirstSideName(row));
}

// Whether RowName(row) would give `name`, without building it: the search passes every sibling on its way.
bool HasRowName(const directory_result_file_data* row, std::wstring_view name)
{
    if (vd::folderrow::IsFolderRow(row)) {
        if (name.empty() || name.front() != L'/')
            return false;
        name.remove_prefix(1);
    }
    return FirstSideName(row) == name;
}

std::vector<std::wstring> RowNamesFromRoot(const directory_result_file_data* row)
{
    std::vector<std::wstring> names;
    for (; row; row = row->pParent)
        names.push_back(RowName(row));
    std::reverse(names.begin(), names.end());
    return names;
}

// The row under `root` those names lead to, or null when one of them is gone.
directory_result_file_data* RowByNames(directory_result_file_data* root, const std::vector<std::wstring>& names)
{
    if (!root || names.empty() || !HasRowName(root, names.front()))
        return nullptr;
    directory_result_file_data* row = root;
    for (auto name = names.begin() + 1; row && name != names.end(); ++name) {
        directory_result_file_data* child = nullptr;
        for (directory_result_file_data* list : {row->pFirstFolder, row->pFirstFile})
            for (directory_result_file_data* c = list; c && !child; c = c->pNextItem)
                if (HasRowName(c, *name))
                    child = c;
        row = child;
    }
    return row;
}

} // namespace

void vdFolderView::PickFolderRow(directory_result_file_data* row)
{
    m_strLastSelected1 = row;
    m_pickedRowNames = RowNamesFromRoot(row);
}

void vdFolderView::RememberFolderFocus()
{
    // A compare that judges the rows afresh makes them anew, and a new row may take the address of another
    // that was freed: the picked row is found again by the names kept with it.
    m_strLastSelected1 = nullptr;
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

std::size_t vdFolderView::FindPickedFolderEntry()
{
    // Never by the address alone: a nested compare of rows judged afresh, a merge or a delete may have freed
    // the row picked, and a new row may stand at its address.
    CDirModes* dm = Record() ? Record()->GetDirModes() : nullptr;
    CDirResultNew* result = dm ? dm->GetDirResult() : nullptr;
    directory_result_file_data* row = RowByNames(result ? result->GetRootItem() : nullptr, m_pickedRowNames);
    m_strLastSelected1 = row;
    // A row gone from the result is picked no more; one only not shown (filtered, under a closed folder) stays.
    if (!row)
        m_pickedRowNames.clear();
    return row ? m_folderEntryOfRow.Find(m_lTreeListIndex, row) : FolderEntryLookup::npos;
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
        PickFolderRow(m_lTreeListIndex[at].Row());
    }
    m_nCurrentFrame = pane;
    CVDTreeCtrlEx* tree = FolderTree(pane);
    const wxTreeItemId item = tree ? tree->GetSelection() : wxTreeItemId();
    if (item.IsOk())
        tree->EnsureVisible(item);
}
