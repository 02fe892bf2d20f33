// A folder session's pages: the rows its panes show (the children of expanded folders with them), each pane's
// row beside the others', their columns scaled so that all panes fit the page's width, drawn as the panes draw
// them: the tree's lines, the status icons and the values' alignment.
#include <algorithm>

#include <wx/dc.h>
#include <wx/imaglist.h>

#include "config/Config.h"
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

// Room left beside a value that stands flush with an edge of its cell, or on each side of a centred one.
constexpr int kValueMargin = 6;

// The measures of a printed row's cells at the page's scale, shared by the painter and the fitting of the font.
struct RowCells {
    RowCells(CVDTreeCtrlEx& tree, double scale, int rowHeight)
        : margin(std::max(1, static_cast<int>(kValueMargin * scale + 0.5))),
          step(std::max(1, static_cast<int>(tree.GetIndent() * scale))), m_scale(scale), m_rowHeight(rowHeight)
    {
    }
    // The printed side of a status icon `height` high on screen: scaled, and no taller than the row.
    int IconSide(int height) const { return std::min(m_rowHeight, std::max(1, static_cast<int>(height * m_scale))); }
    // How far the name stands from the main column's left edge: past the tree's lines, and past the icon and its
    // gap when the row shows one (iconSide 0 when not).
    int NameIndent(int depth, int iconSide) const
    {
        return (depth + 1) * step + (iconSide > 0 ? iconSide + margin / 2 : 0);
    }
    // What stands beside the text of any other column: its left inset and the margin of a value flush right.
    int ValueBesides() const { return 2 + margin; }

    int margin, step;

private:
    double m_scale;
    int m_rowHeight;
};

// The tree's lines of a row: at each ancestor's level a line down when more rows of that level follow, and the
// row's own elbow, which ends at the row when it is the last of its level.
void DrawConnectors(wxDC& dc, CVDTreeCtrlEx& tree, const wxTreeItemId& item, int x, const wxRect& rect, int step)
{
    const int depth = Depth(tree, item);
    const int cy = rect.y + rect.height / 2;
    const auto centre = [&](int level) { return x + level * step + step / 2; };
    dc.DrawLine(centre(depth), rect.y, centre(depth), tree.GetNextSibling(item).IsOk() ? rect.GetBottom() + 1 : cy);
    dc.DrawLine(centre(depth), cy, x + (depth + 1) * step, cy);
    int level = depth - 1;
    for (wxTreeItemId p = tree.GetItemParent(item); p.IsOk() && p != tree.GetRootItem() && level >= 0;
         p = tree.GetItemParent(p), --level)
        if (tree.GetNextSibling(p).IsOk())
            dc.DrawLine(centre(level), rect.y, centre(level), rect.GetBottom() + 1);
}

// One pane's row: stripes on every other line of the page unless the row is marked, each shown column's text
// clipped to its scaled width and placed as the column aligns it on screen, the name after the tree's lines and
// the row's status icon.
void PaintFolderRow(wxDC& dc, CVDTreeCtrlEx& tree, const wxTreeItemId& item, const wxRect& rect, double scale,
                    long long line)
{
    const kortaThemes::Compare& c = PrintColours();
    const std::size_t bgIndex = tree.GetItemBackgroundColorIndex(item), fgIndex = tree.GetItemTextColorIndex(item);
    const kortaThemes::Color* bg = bgIndex ? c.GetColorFromDataIndex(bgIndex) : nullptr;
    const kortaThemes::Color* fg = fgIndex ? c.GetColorFromDataIndex(fgIndex) : nullptr;
    const bool marked = bgIndex && bgIndex == c.folderCompare.markedColor.dataIndex_;
    const bool stripe = !marked && vdConfig::Instance()->EnableStripes() && line % 2 == 1;
    const kortaThemes::Color& plain = bg ? *bg : c.folderCompare.matchText.bg_;
    FillPrintRect(dc, rect, kortaThemes::wxCol(stripe ? c.folderCompare.stripeColor : plain));
    const wxColour text = fg ? kortaThemes::wxCol(*fg) : kortaThemes::wxCol(c.folderCompare.matchText.fg_);
    const RowCells cells(tree, scale, rect.height);
    const int margin = cells.margin;
    double x = rect.x;
    for (int column = 0; column < tree.GetColumnCount(); ++column) {
        if (!tree.IsColumnShown(column))
            continue;
        const double width = tree.GetColumnWidth(column) * scale;
        const int left = static_cast<int>(x), right = std::min(static_cast<int>(x + width), rect.GetRight() + 1);
        x += width;
        if (right <= left)
            continue;
        const vdFontKeepingClipper clip(dc, wxRect(left, rect.y, right - left, rect.height));
        const wxString value = tree.GetItemText(item, column);
        int at = left + 2;
        // A row the pane lacks stays blank, as on screen.
        if (column == tree.GetMainColumn() && !value.empty()) {
            dc.SetPen(*wxThePenList->FindOrCreatePen(kortaThemes::wxCol(c.textCompare.relationalLines), 1,
                                                     wxPENSTYLE_SOLID));
            DrawConnectors(dc, tree, item, left, rect, cells.step);
            const int depth = Depth(tree, item);
            at = left + cells.NameIndent(depth, 0);
            if (wxImageList* images = tree.GetImageList(); images && tree.GetItemImage(item) >= 0) {
                int w = 0, h = 0;
                images->GetSize(tree.GetItemImage(item), w, h);
                const int side = cells.IconSide(h);
                wxImage icon = images->GetBitmap(tree.GetItemImage(item)).ConvertToImage();
                if (icon.IsOk()) {
                    dc.DrawBitmap(wxBitmap(icon.Scale(side, side, wxIMAGE_QUALITY_HIGH)), at,
                                  rect.y + (rect.height - side) / 2, true);
                    at = left + cells.NameIndent(depth, side);
                }
            }
        } else if (const int align = tree.GetColumnAlignment(column);
                   align & (wxALIGN_RIGHT | wxALIGN_CENTRE_HORIZONTAL)) {
            const int w = dc.GetTextExtent(value).GetWidth();
            at = (align & wxALIGN_RIGHT) == wxALIGN_RIGHT ? right - margin - w : left + (right - left - w) / 2;
            at = std::max(at, left);
        }
        dc.SetTextForeground(text);
        dc.DrawText(value, at, rect.y);
    }
}

// How much the panes' trees shrink (or grow) from their width on screen to their share of the page's width.
double PageScale(int pageWidth, CVDTreeCtrlEx& firstTree, int panes)
{
    const int treeWidth = std::max(1, firstTree.GetClientSize().GetWidth());
    return static_cast<double>(pageWidth) / (static_cast<double>(treeWidth) * std::max(1, panes));
}

// Cells of a column whose text is measured: those with the longest texts, which are the widest but for the odd
// narrow or wide letter. Measuring every cell of a large tree would cost more than printing it.
constexpr std::size_t kMeasuredPerColumn = 16;

// The largest part of the font's size at which every shown column's text of the rows fits its scaled width (1
// when it does already), measured with the font the context holds, in rows as tall as its letters.
double FittingShare(wxDC& dc, CVDTreeCtrlEx& tree, const std::vector<wxTreeItemId>& rows, double scale)
{
    const RowCells cells(tree, scale, dc.GetTextExtent("A").GetHeight());
    int iconSide = 0;
    if (wxImageList* images = tree.GetImageList(); images && images->GetImageCount() > 0) {
        int w = 0, h = 0;
        images->GetSize(0, w, h);
        iconSide = cells.IconSide(h);
    }
    double share = 1;
    for (int column = 0; column < tree.GetColumnCount(); ++column) {
        if (!tree.IsColumnShown(column))
            continue;
        const double room = tree.GetColumnWidth(column) * scale;
        const bool main = column == tree.GetMainColumn();
        // What stands beside the text in its cell: the tree's lines and the icon, or the value's margins.
        struct Cell {
            std::size_t length;
            int besides;
            wxString text;
        };
        std::vector<Cell> longest;
        for (const wxTreeItemId& item : rows) {
            wxString text = tree.GetItemText(item, column);
            if (text.empty())
                continue;
            const int besides = main ? cells.NameIndent(Depth(tree, item), iconSide) : cells.ValueBesides();
            longest.push_back({text.length() + static_cast<std::size_t>(besides / 4), besides, std::move(text)});
            if (longest.size() > 4 * kMeasuredPerColumn) {
                std::nth_element(longest.begin(), longest.begin() + kMeasuredPerColumn, longest.end(),
                                 [](const Cell& a, const Cell& b) { return a.length > b.length; });
                longest.resize(kMeasuredPerColumn);
            }
        }
        for (const Cell& cell : longest) {
            const int width = dc.GetTextExtent(cell.text).GetWidth();
            const double free = room - cell.besides;
            if (width > 0 && free > 0 && width > free)
                share = std::min(share, free / width);
        }
    }
    return share;
}

} // namespace

bool vdxPrintout::PrepareFolderLayout(wxDC* dc)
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
    for (DirTreeFrame* f : frames)
        if (f && f->m_pTreeListCtrl)
            m_folderRows.push_back(ShownRows(*f->m_pTreeListCtrl));
    m_nPrintCountAllLine = static_cast<long long>(m_folderRows.front().size());
    if (!dc)
        return true;
    // The columns are scaled to the page: the text shrinks with them, and further where the printer's letters
    // come out wider than the screen's, so that no column's text is cut at its edge.
    const int pageWidth = static_cast<int>(rightMarginLogical) - static_cast<int>(leftMarginLogical) + 1;
    const double scale = PageScale(pageWidth, *frames[0]->m_pTreeListCtrl, static_cast<int>(m_folderRows.size()));
    m_folderFont = printFont;
    constexpr double kSmallestPoints = 2;
    constexpr int kCorrections = 3;
    double points = std::max(kSmallestPoints, printFont.GetFractionalPointSize() * std::min(1.0, scale));
    for (int round = 0;; ++round) {
        m_folderFont.SetFractionalPointSize(points);
        dc->SetFont(m_folderFont);
        if (round == kCorrections) // the last correction is taken without measuring it again
            break;
        double share = 1;
        for (std::size_t pane = 0; pane < m_folderRows.size(); ++pane)
            share = std::min(share, FittingShare(*dc, *frames[pane]->m_pTreeListCtrl, m_folderRows[pane], scale));
        if (share >= 1 || points <= kSmallestPoints)
            break;
        points = std::max(kSmallestPoints, points * share * 0.98); // letters do not shrink quite in proportion
    }
    m_nRowHeight = dc->GetTextExtent("A").GetHeight();
    // The header, the footer and where the rows begin keep the page's font.
    dc->SetFont(printFont);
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
    // The panes' trees side by side, scaled from their width on screen to the page's, in the font that fits.
    const double scale = PageScale(width, *frames[0]->m_pTreeListCtrl, panes);
    const int paneWidth = width / panes;
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    // The rows begin below the header, which is in the page's font; only the rows take the fitted one.
    int y = ContentTop();
    dc.SetFont(m_folderFont);
    for (long long line = first; line < std::min(m_nPrintCountAllLine, first + m_nPrintCountLineOnPage);
         ++line, y += m_nRowHeight)
        for (int pane = 0; pane < panes; ++pane) {
            const std::vector<wxTreeItemId>& rows = m_folderRows[static_cast<std::size_t>(pane)];
            if (line < static_cast<long long>(rows.size()))
                PaintFolderRow(dc, *frames[pane]->m_pTreeListCtrl, rows[static_cast<std::size_t>(line)],
                               wxRect(x + pane * paneWidth, y, paneWidth, m_nRowHeight), scale, line);
        }
    dc.SetFont(printFont);
}
