// A folder session's pages: the rows its panes show (the children of expanded folders with them), each pane's
// row beside the others', their columns scaled so that all panes fit the page's width.
#include <algorithm>

#include <wx/dc.h>

#include "folders/ui/DirTreeFrame.h"
#include "folders/ui/VDTreeCtrlEx.h"
#include "foundation/compare/CompareMode.h"
#include "sessionframe/ui/PrintRows.h"
#include "sessionframe/ui/Printout.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "themes/Compare.h"
#include "themes/ui/ToolkitThemeValues.h"
#include "sessionframe/ui/folder/FolderView.h"

namespace {

// The tree's rows in the order they show: a folder's children follow it while it is expanded.
std::vector<wxTreeItemId> ShownRows(CVDTreeCtrlEx& tree)
{
    std::vector<wxTreeItemId> rows;
    std::vector<wxTreeItemId> todo; // the next sibling to come back to, innermost last
    wxTreeItemIdValue cookie;
    const wxTreeItemId root = tree.GetRootItem();
    if (!root.IsOk())
        return rows;
    for (wxTreeItemId item = tree.GetFirstChild(root, cookie); item.IsOk() || !todo.empty();) {
        if (!item.IsOk()) {
            item = todo.back();
            todo.pop_back();
            continue;
        }
        rows.push_back(item);
        wxTreeItemIdValue childCookie;
        const wxTreeItemId child = tree.IsExpanded(item) ? tree.GetFirstChild(item, childCookie) : wxTreeItemId();
        if (child.IsOk()) {
            const wxTreeItemId next = tree.GetNextSibling(item);
            if (next.IsOk())
                todo.push_back(next);
            item = child;
        } else {
            item = tree.GetNextSibling(item);
        }
    }
    return rows;
}

int Depth(CVDTreeCtrlEx& tree, wxTreeItemId item)
{
    int depth = 0;
    for (wxTreeItemId p = tree.GetItemParent(item); p.IsOk() && p != tree.GetRootItem(); p = tree.GetItemParent(p))
        ++depth;
    return depth;
}

// One pane's row: its background and text colours, each shown column's text clipped to its scaled width, the
// name indented by its depth.
void PaintFolderRow(wxDC& dc, CVDTreeCtrlEx& tree, const wxTreeItemId& item, const wxRect& rect, double scale)
{
    const kortaThemes::Compare& c = PrintColours();
    const std::size_t bgIndex = tree.GetItemBackgroundColorIndex(item), fgIndex = tree.GetItemTextColorIndex(item);
    const kortaThemes::Color* bg = bgIndex ? c.GetColorFromDataIndex(bgIndex) : nullptr;
    const kortaThemes::Color* fg = fgIndex ? c.GetColorFromDataIndex(fgIndex) : nullptr;
    FillPrintRect(dc, rect, bg ? kortaThemes::wxCol(*bg) : kortaThemes::wxCol(c.folderCompare.matchText.bg_));
    dc.SetTextForeground(fg ? kortaThemes::wxCol(*fg) : kortaThemes::wxCol(c.folderCompare.matchText.fg_));
    double x = rect.x;
    for (int column = 0; column < tree.GetColumnCount(); ++column) {
        if (!tree.IsColumnShown(column))
            continue;
        const double width = tree.GetColumnWidth(column) * scale;
        const int indent = column == tree.GetMainColumn()
                               ? static_cast<int>((Depth(tree, item) + 1) * static_cast<int>(tree.GetIndent()) * scale)
                               : 2;
        const int left = static_cast<int>(x), right = std::min(static_cast<int>(x + width), rect.GetRight() + 1);
        if (right > left) {
            const wxDCClipper clip(dc, wxRect(left, rect.y, right - left, rect.height));
            dc.DrawText(tree.GetItemText(item, column), left + indent, rect.y);
        }
        x += width;
    }
}

} // namespace

bool vdxPrintout::PrepareFolderLayout(wxDC& dc)
{
    const int mode = m_pParentSession ? m_pParentSession->GetCompareMode() : 0;
    if (mode != VD_MODE_FOLDER && mode != VD_MODE_FOLDER_3WAY && mode != VD_MODE_FOLDER_SYNC)
        return false;
    DirTreeFrame* frames[3] = {
        m_pParentSession->View<vdFolderView>().GetDirFrm1(), m_pParentSession->View<vdFolderView>().GetDirFrm2(),
        mode == VD_MODE_FOLDER_3WAY ? m_pParentSession->View<vdFolderView>().GetDirFrm3() : nullptr};
    if (!frames[0] || !frames[0]->m_pTreeListCtrl)
        return false;
    m_layout = Layout::Folder;
    dc.SetFont(printFont);
    m_nRowHeight = dc.GetTextExtent("A").GetHeight();
    for (DirTreeFrame* f : frames)
        if (f && f->m_pTreeListCtrl)
            m_folderRows.push_back(ShownRows(*f->m_pTreeListCtrl));
    m_nPrintCountAllLine = static_cast<long long>(m_folderRows.front().size());
    return true;
}

void vdxPrintout::OnPrintD3M(wxDC& dc, int page)
{
    const int mode = m_pParentSession->GetCompareMode();
    DirTreeFrame* frames[3] = {
        m_pParentSession->View<vdFolderView>().GetDirFrm1(), m_pParentSession->View<vdFolderView>().GetDirFrm2(),
        mode == VD_MODE_FOLDER_3WAY ? m_pParentSession->View<vdFolderView>().GetDirFrm3() : nullptr};
    const long long first = static_cast<long long>(page - 1) * m_nPrintCountLineOnPage;
    if (m_nPrintCountLineOnPage < 1 || first >= m_nPrintCountAllLine)
        return;
    const int panes = static_cast<int>(m_folderRows.size());
    const int x = static_cast<int>(leftMarginLogical);
    const int width = static_cast<int>(rightMarginLogical) - x + 1;
    // The panes' trees side by side, scaled from their width on screen to the page's.
    const int treeWidth = std::max(1, frames[0]->m_pTreeListCtrl->GetClientSize().GetWidth());
    const double scale = static_cast<double>(width) / (static_cast<double>(treeWidth) * panes);
    const int paneWidth = width / panes;
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    int y = ContentTop();
    for (long long line = first; line < std::min(m_nPrintCountAllLine, first + m_nPrintCountLineOnPage);
         ++line, y += m_nRowHeight)
        for (int pane = 0; pane < panes; ++pane) {
            const std::vector<wxTreeItemId>& rows = m_folderRows[static_cast<std::size_t>(pane)];
            if (line < static_cast<long long>(rows.size()))
                PaintFolderRow(dc, *frames[pane]->m_pTreeListCtrl, rows[static_cast<std::size_t>(line)],
                               wxRect(x + pane * paneWidth, y, paneWidth, m_nRowHeight), scale);
        }
}
