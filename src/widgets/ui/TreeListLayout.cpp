// The tree list's layout and scrolling: row heights, positions, scroll bars, expanding and collapsing,
// visibility, hit testing, column widths wanted and the page-wise moves of the keys.
#include <algorithm>

#include <wx/dcclient.h>

#include "foundation/ui/TextLayoutCache.h"
#include "widgets/ui/TreeListCtrl.h"

using namespace vd::treelist;

namespace {

// The id's opaque pointer is the row itself, so an invalid id comes out as null, which the callers
// test for before touching the row.
kortaTreeListItem* ItemOf(const wxTreeItemId& id)
{
    return static_cast<kortaTreeListItem*>(id.GetID());
}

// Climbs the parents, so the cost is the row's depth. A row counts as its own descendant, which
// lets FindScrollItemInBranch step onto the branch's top row; a null item answers false.
bool IsDescendantOf(const kortaTreeListItem* item, const kortaTreeListItem* ancestor)
{
    for (const kortaTreeListItem* p = item; p; p = p->Parent())
        if (p == ancestor)
            return true;
    return false;
}

} // namespace

bool kortaTreeListMainWindow::HasExpanders() const
{
    return m_imageListButtons || (GetWindowStyleFlag() & (kHasButtons | kTwistButtons));
}

int kortaTreeListMainWindow::RowHeight(const kortaTreeListItem* item) const
{
    // With kVariableRowHeight a row not yet measured answers 0 here, so CalculateLevel measures
    // such rows before it adds their height to y.
    return (GetWindowStyleFlag() & kVariableRowHeight) ? item->OwnHeight(m_face) : m_lineHeight;
}

int kortaTreeListMainWindow::GetLineHeight(kortaTreeListItem* item) const
{
    return item ? RowHeight(item) : m_lineHeight;
}

IndentMetrics kortaTreeListMainWindow::Indent() const
{
    // A copy by value: CalculatePositions keeps one, so that the indents the rows were placed with
    // can be told from the current ones.
    IndentMetrics m;
    m.indent = m_indent;
    m.btnWidth = m_btnWidth;
    m.btnWidth2 = m_btnWidth2;
    m.expanders = HasExpanders();
    return m;
}

void kortaTreeListMainWindow::CalculateLineHeight()
{
    wxClientDC dc(this);
    dc.SetFont(m_normalFont);
    std::vector<int> imageHeights;
    for (wxImageList* list : {m_imageListNormal, m_imageListButtons}) {
        if (!list)
            continue;
        for (int i = 0; i < list->GetImageCount(); ++i) {
            int w = 0, h = 0;
            list->GetSize(i, w, h);
            imageHeights.push_back(h);
        }
    }
    // Assigned outright rather than raised, so this also drops a greater height that CalculateSize
    // had taken from a measured row.
    m_lineHeight = LineHeight(dc.GetCharHeight(), m_linespacing, imageHeights);
}

wxSize kortaTreeListMainWindow::MeasuredSize(const kortaTreeListItem* item, wxDC& dc) const
{
    // Measured from the kept layout the row's paint draws and measures its text with: a layout made here only to
    // be measured cost as much as the row's paint.
    const wxFont font = GetItemFont(item);
    dc.SetFont(font);
    // An empty text is measured as a blank, so that a row without text still gets the height of a
    // line of its font.
    wxString text = ShownItemText(const_cast<kortaTreeListItem*>(item), m_main_column);
    if (text.empty())
        text = " ";
    const wxSize extent = vd::KeptTextExtent(dc, font, text);
    // CalculatePositions lends one device context to the measuring of many rows, so the normal
    // font is put back after a row with a font of its own.
    dc.SetFont(m_normalFont);
    // The width is the text, the picture's column and 2 pixels; the column is counted whether or
    // not the row has a picture. The height follows the taller of text and picture.
    return wxSize(extent.x + m_imgWidth + 2, GrowRowHeight(std::max<int>(extent.y, m_imgHeight)));
}

wxSize kortaTreeListMainWindow::ShownSize(const kortaTreeListItem* item) const
{
    // An unmeasured row answers 0 by 0 instead of being measured here, as measuring may raise the
    // common height and move the rows. Callers that need the real size call EnsureSized first.
    if (!item->Face(m_face).m_sized)
        return wxSize();
    wxClientDC dc(const_cast<kortaTreeListMainWindow*>(this));
    const wxSize size = MeasuredSize(item, dc);
    // Capped as the stored own height is, so that both agree on a very tall row.
    return wxSize(size.x, std::min(size.y, 255));
}

// Measures one row and records what the layout needs of it: its own height where rows have their
// own, and the common height, which this can raise but not lower. Only the height is kept; the
// width is measured again by ShownSize.
void kortaTreeListMainWindow::CalculateSize(kortaTreeListItem* item, wxDC& dc)
{
    const int height = MeasuredSize(item, dc).y;
    // The own height is held in a byte: a row 300 pixels high is stored as 255, while the common
    // height below takes the full 300.
    if (GetWindowStyleFlag() & kVariableRowHeight)
        item->SetOwnHeight(m_face, std::uint8_t(std::min(height, 255)));
    if (height > m_lineHeight) {
        m_lineHeight = height;
        MarkDirty(); // every row moves with the common height
    }
    item->Face(m_face).m_sized = 1;
}

void kortaTreeListMainWindow::EnsureSized(kortaTreeListItem* item)
{
    // A row that no layout has placed is left alone; it is measured once it has been placed and is
    // asked for.
    if (item && item->Face(m_face).m_laidOut && !item->Face(m_face).m_sized) {
        wxClientDC dc(this);
        CalculateSize(item, dc);
    }
}

// Places the item and what is shown under it, in pre-order. y comes in as the first free top and
// goes out as the next one, and the order of the Add calls is the order of the shown rows. The
// recursion goes as deep as the open branches do.
void kortaTreeListMainWindow::CalculateLevel(kortaTreeListItem* item, wxDC& dc, int level, int& y)
{
    const long style = GetWindowStyleFlag();
    // A hidden root gets no top, no entry in m_rows and no height, and its children are placed
    // even while it is marked collapsed, since that test lies inside the block below.
    const bool hiddenRoot = (style & kHideRoot) && level == 0;
    if (!hiddenRoot) {
        // Rows are measured when first shown; only a row that may be taller than the rest (its own font,
        // or rows of their own heights) is measured here, so it can raise the common height.
        if (!item->Face(m_face).m_sized && ((style & kVariableRowHeight) || (item->Font(m_face) && item->Font(m_face)->IsOk())))
            CalculateSize(item, dc);
        item->Face(m_face).m_y = y;
        item->Face(m_face).m_laidOut = 1;
        m_rows.Add(item);
        // Read after the measuring above, which may just have raised the common height. Rows
        // already placed in this pass keep the old spacing until CalculatePositions runs another.
        y += RowHeight(item);
        if (item->Face(m_face).m_isCollapsed)
            return;
    }
    // Most rows of a large tree are files: a child with none of its own is placed here rather than through a
    // call of its own.
    const bool measureAll = (style & kVariableRowHeight) != 0;
    // A childless row goes through the same steps as above: measure, set the top, add, advance y.
    // A change to one of the two places is needed in the other as well.
    item->m_children.ForEach([&](kortaTreeListItem* child) {
        if (!child->m_children.empty()) {
            CalculateLevel(child, dc, level + 1, y);
            return;
        }
        if (!child->Face(m_face).m_sized && (measureAll || (child->Font(m_face) && child->Font(m_face)->IsOk())))
            CalculateSize(child, dc);
        child->Face(m_face).m_y = y;
        child->Face(m_face).m_laidOut = 1;
        m_rows.Add(child);
        y += measureAll ? child->OwnHeight(m_face) : m_lineHeight;
    });
}

// Answers whether the button width or the indent changed, the two sizes here that move a row's
// contents sideways; a change of heights or of the picture size alone answers false.
bool kortaTreeListMainWindow::UpdateButtonAndImageSizes()
{
    const long style = GetWindowStyleFlag();
    const int oldBtnWidth = m_btnWidth, oldIndent = m_indent;
    // The first picture stands for the whole list. A button list without pictures falls to the
    // constants, as the drawn buttons do.
    if (m_imageListButtons && m_imageListButtons->GetImageCount() > 0) {
        m_imageListButtons->GetSize(0, m_btnWidth, m_btnHeight);
    } else if (m_imageListButtons || (style & (kHasButtons | kTwistButtons))) {
        m_btnWidth = BTNWIDTH;
        m_btnHeight = BTNHEIGHT;
    }
    m_btnWidth2 = m_btnWidth / 2;
    m_btnHeight2 = m_btnHeight / 2;
    if (m_imageListNormal && m_imageListNormal->GetImageCount() > 0)
        m_imageListNormal->GetSize(0, m_imgWidth, m_imgHeight);
    m_imgWidth2 = m_imgWidth / 2;
    m_imgHeight2 = m_imgHeight / 2;
    // With drawn buttons 9 wide the sum is 14, so MININDENT's 16 holds; a button picture 20 wide
    // gives 22. With neither a list nor a button style the indent stays as it was.
    if (m_imageListButtons)
        m_indent = std::max(MININDENT, m_btnWidth + 2);
    else if (style & (kHasButtons | kTwistButtons))
        m_indent = std::max(MININDENT, m_btnWidth + 5);
    return m_btnWidth != oldBtnWidth || m_indent != oldIndent;
}

void kortaTreeListMainWindow::CalculatePositions()
{
    // Cleared before the early return, so a tree without a root also counts as laid out, with no
    // rows.
    m_layoutStale = false;
    // The paint pass takes these sizes too; taken here first, rows hit before the first paint are
    // where they will be drawn.
    UpdateButtonAndImageSizes();
    m_rows.Clear();
    if (!m_rootItem)
        return;
    wxClientDC dc(this);
    dc.SetFont(m_normalFont);
    // The main column's left, the style and the indents are kept as they were for this layout,
    // because a row holds only its top and its left is worked out from them later.
    m_layoutColumnLeft = ColumnLeft(ColumnSpans(), m_main_column);
    m_layoutStyle = GetWindowStyleFlag();
    m_layoutIndent = Indent();
    const bool ownHeights = m_layoutStyle & kVariableRowHeight;
    // A row measured on the way may raise the common height: rows of one height are placed again, so that
    // every top is one the shown rows' arithmetic gives (the height only grows, so this ends).
    for (int height = -1; height != m_lineHeight;) {
        // Say the common height is 16 and the third row's font needs 20: the first pass sets the
        // first two tops 16 apart and ends with 20, so a second pass spaces all rows by 20. Rows
        // measured in the first pass are not measured again. Rows of own heights need one pass,
        // each height being known before the next top is set.
        height = m_lineHeight;
        m_rows.Begin(m_rootItem, m_face, m_layoutStyle & kHideRoot, kFirstRowY, ownHeights ? 0 : height);
        int y = kFirstRowY;
        CalculateLevel(m_rootItem, dc, 0, y);
        if (ownHeights)
            break;
    }
}

// Costs a flag test while the layout holds, so code that reads tops or m_rows can call it each
// time before doing so.
void kortaTreeListMainWindow::EnsureLayout()
{
    if (m_layoutStale)
        CalculatePositions();
}

int kortaTreeListMainWindow::VisibleBottom() const
{
    // Without placed rows the bottom is that of a root that is shown, and 0 with a hidden root or
    // none.
    if (m_rows.empty())
        return m_rootItem && !(GetWindowStyleFlag() & kHideRoot) ? m_rootItem->Face(m_face).m_y + RowHeight(m_rootItem) : 0;
    const kortaTreeListItem* last = m_rows.back();
    // Rows counted in m_rowsToCome but not yet in m_rows are given room at the common height, so
    // the scroll range already covers them.
    return last->Face(m_face).m_y + RowHeight(last) + int(m_rowsToCome) * m_lineHeight;
}

// Rounds down: a bottom of 410 with a unit of 20 gives 20 units. yUnit must not be 0.
int kortaTreeListMainWindow::RowUnits(int yUnit) const
{
    // A unit a row, so that the scroll bar reaches exactly as far as the panes' shared scrolling goes
    // (`CorrectVScrollPos`): a unit beyond the rows let a pane dragged to its end stand a row below the others.
    return VisibleBottom() / yUnit;
}

void kortaTreeListMainWindow::AdjustMyScrollbars()
{
    if (!m_rootItem) {
        SetScrollbars(0, 0, 0, 0);
        return;
    }
    // The layout comes before the units are read, as measuring may raise the line height that
    // serves as the vertical unit.
    EnsureLayout();
    int xUnit = 0, yUnit = 0;
    GetScrollPixelsPerUnit(&xUnit, &yUnit);
    // A unit of 0 means that no scroll bars have been set yet; units set earlier are kept.
    if (xUnit == 0)
        xUnit = GetCharWidth();
    if (yUnit == 0)
        yUnit = m_lineHeight;
    const int width = (Header() ? Header()->GetWidth() : 0) + 2;
    if (Header())
        Header()->SetScrollUnit(xUnit);
    // The remembered positions go in with the new range, so resetting the bars does not throw the
    // view back to the start.
    SetScrollbars(xUnit, yUnit, width / xUnit, RowUnits(yUnit), m_nLastHScrollPos, m_nLastVScrollPos, true);
}

void kortaTreeListMainWindow::OnIdle(wxIdleEvent& event)
{
    event.Skip();
    if (!m_expanderPrepared)
        PrepareExpanderPicture();
    if (!m_dirty)
        return;
    // Cleared before the work, so that a mark set while laying out survives to the next idle
    // event.
    m_dirty = false;
    EnsureLayout();
    Refresh();
    AdjustMyScrollbars();
}

void kortaTreeListMainWindow::OnScroll(wxScrollWinEvent& event)
{
    // The window moves first, so the owner's handlers and the GetViewStart calls below see the new
    // position.
    HandleOnScroll(event);
    m_owner->GetEventHandler()->ProcessEvent(event);
    // A move by the scroll bar itself becomes the remembered position, so that the titles follow a lone
    // control and the next layout keeps the view where the user put it.
    if (event.GetOrientation() == wxHORIZONTAL) {
        int x = 0;
        GetViewStart(&x, nullptr);
        m_owner->m_HScrollBarPosition = x;
        m_nLastHScrollPos = x;
    } else {
        // Remembered too, or the next reset of the scroll bars would take the view back.
        int y = 0;
        GetViewStart(nullptr, &y);
        m_nLastVScrollPos = y;
    }
    if (Header()) {
        // Comes after the owner's position was stored above. Update then paints the titles at
        // once, so that they do not trail behind the rows.
        Header()->SetScrollOffset(m_owner->GetHScrollBarPosition());
        Header()->Refresh();
        Header()->Update();
    }
}

// ---- Expanding ---------------------------------------------------------------------------------------------

void kortaTreeListMainWindow::Expand(const wxTreeItemId& itemId)
{
    kortaTreeListItem* item = ItemOf(itemId);
    // HasChildren is also true for a row with only the plus mark, so a handler of the expanding
    // event can add the children on demand.
    if (!item || !item->Face(m_face).m_isCollapsed || !item->HasChildren(m_face))
        return;
    wxTreeEvent event(wxEVT_TREE_ITEM_EXPANDING, 0);
    event.SetInt(m_curColumn);
    // The row is still collapsed while the handlers run, so a veto leaves nothing to undo.
    if (SendEvent(wxEVT_TREE_ITEM_EXPANDING, item, &event) && !event.IsAllowed())
        return;
    item->Face(m_face).m_isCollapsed = 0;
    MarkDirty();
    SendEvent(wxEVT_TREE_ITEM_EXPANDED, item, &event);
}

// Expand without its two events: no handler can veto the opening or add children at this point.
void kortaTreeListMainWindow::ExpandUnannounced(const wxTreeItemId& itemId)
{
    kortaTreeListItem* item = ItemOf(itemId);
    if (!item || !item->Face(m_face).m_isCollapsed || !item->HasChildren(m_face))
        return;
    item->Face(m_face).m_isCollapsed = 0;
    MarkDirty();
}

// Only this row's mark changes. The rows below keep theirs, so opening it again shows the branch
// as it was.
void kortaTreeListMainWindow::Collapse(const wxTreeItemId& itemId)
{
    kortaTreeListItem* item = ItemOf(itemId);
    if (!item || item->Face(m_face).m_isCollapsed || !item->HasChildren(m_face))
        return;
    wxTreeEvent event(wxEVT_TREE_ITEM_COLLAPSING, 0);
    event.SetInt(m_curColumn);
    if (SendEvent(wxEVT_TREE_ITEM_COLLAPSING, item, &event) && !event.IsAllowed())
        return;
    item->Face(m_face).m_isCollapsed = 1;
    MarkDirty();
    SendEvent(wxEVT_TREE_ITEM_COLLAPSED, item, &event);
}

void kortaTreeListMainWindow::Toggle(const wxTreeItemId& itemId)
{
    kortaTreeListItem* item = ItemOf(itemId);
    if (!item)
        return;
    if (item->Face(m_face).m_isCollapsed)
        Expand(item);
    else
        Collapse(item);
}

void kortaTreeListMainWindow::ExpandAll(const wxTreeItemId& itemId)
{
    kortaTreeListItem* item = ItemOf(itemId);
    if (!item)
        return;
    // Expand runs before the row's children are read, so children added by an expanding handler
    // are visited too. A childless row stays collapsed and also answers false, which costs
    // nothing.
    item->ForEachInSubtree([this](kortaTreeListItem* next) {
        Expand(next);
        return next->IsExpanded(m_face); // a vetoed expansion stops the descent
    });
}

// ---- Visibility and scrolling ------------------------------------------------------------------------------

void kortaTreeListMainWindow::EnsureVisible(const wxTreeItemId& itemId)
{
    kortaTreeListItem* item = ItemOf(itemId);
    if (!item)
        return;
    // Each collapsed ancestor is opened with its events, from the nearest upwards, and a handler
    // may veto any of them.
    for (kortaTreeListItem* parent = item->Parent(); parent; parent = parent->Parent())
        Expand(parent);
    ScrollTo(item);
    RefreshLine(item);
}

void kortaTreeListMainWindow::ScrollTo(const wxTreeItemId& itemId)
{
    kortaTreeListItem* item = ItemOf(itemId);
    if (!item)
        return;
    EnsureLayout();
    int xUnit = 0, yUnit = 0;
    GetScrollPixelsPerUnit(&xUnit, &yUnit);
    // The units divide below, so they must be positive.
    if (xUnit <= 0 || yUnit <= 0)
        return; // no scroll bars yet: the first reset places the view
    int startX = 0, startY = 0;
    GetViewStart(&startX, &startY);
    const int top = startY * yUnit;
    const int headerHeight = Header() ? Header()->GetSize().y : 0;
    const int clientHeight = std::max(0, GetClientSize().y - headerHeight);
    const int line = RowHeight(item);
    const int widthUnits = (Header() ? Header()->GetWidth() : 0) / xUnit;
    const int heightUnits = RowUnits(yUnit);
    // A row at or above the view's top, with 2 pixels of tolerance, is brought to the top; a first
    // row already at 0 in an unscrolled view needs no move. A row between the two limits leaves
    // the view alone.
    if (item->Face(m_face).m_y <= top + 2 && !(item->Face(m_face).m_y == 0 && top == 0)) {
        SetScrollbars(xUnit, yUnit, widthUnits, heightUnits, startX, item->Face(m_face).m_y / yUnit, true);
    } else if (item->Face(m_face).m_y + line > top + clientHeight) {
        // Brings the row to the bottom edge. With a unit and row height of 20, a view 200 high and
        // a top of 300, (300 + 20 - 200) / 20 gives position 6: the view spans 120 to 320 and the
        // row ends it.
        SetScrollbars(xUnit, yUnit, widthUnits, heightUnits, startX, (item->Face(m_face).m_y + line - clientHeight) / yUnit,
                      true);
    }
}

bool kortaTreeListMainWindow::GetBoundingRect(const wxTreeItemId& itemId, wxRect& rect)
{
    kortaTreeListItem* item = ItemOf(itemId);
    if (!item)
        return false;
    // As for a hit: rows asked for before the next paint are where it will draw them.
    EnsureLayout();
    // Without this a row placed but not yet painted would answer a width of 0.
    EnsureSized(item);
    int xUnit = 0, yUnit = 0, startX = 0, startY = 0;
    GetScrollPixelsPerUnit(&xUnit, &yUnit);
    GetViewStart(&startX, &startY);
    rect.x = RowLeft(item) - startX * xUnit;
    // From tree to window coordinates: a top of 300 with the view at 6 units of 20 gives 180. The
    // rectangle is not clipped and may lie outside the window.
    rect.y = item->Face(m_face).m_y - startY * yUnit;
    rect.width = ShownSize(item).x;
    rect.height = RowHeight(item);
    return true;
}

bool kortaTreeListMainWindow::IsVisible(const wxTreeItemId& itemId, bool fullRow)
{
    kortaTreeListItem* item = ItemOf(itemId);
    if (!item)
        return false;
    const bool hideRoot = GetWindowStyleFlag() & kHideRoot;
    for (kortaTreeListItem* parent = item->Parent(); parent; parent = parent->Parent()) {
        // A hidden root's collapsed mark is ignored, as the layout places its children regardless.
        if (parent == m_rootItem && hideRoot)
            break;
        if (parent->Face(m_face).m_isCollapsed)
            return false;
    }
    wxRect rect;
    GetBoundingRect(item, rect);
    // A width of 0 means that the row was never measured, a height of 0 that it has no own height
    // yet.
    if ((!fullRow && rect.width == 0) || rect.height == 0)
        return false;
    const wxSize client = GetClientSize();
    if (rect.y + rect.height <= 0 || rect.y > client.y)
        return false;
    // fullRow takes the row as spanning the window, so its text's sideways position does not
    // matter. It does not ask for the row's whole height to be in view: a part is enough either
    // way.
    if (fullRow)
        return true;
    return rect.x + rect.width > 0 && rect.x <= client.x;
}

// Looks the row up in the last layout, so callers bring that up to date first.
std::size_t kortaTreeListMainWindow::ShownIndex(const kortaTreeListItem* item) const
{
    const std::size_t at = m_rows.IndexOf(item);
    return at == kortaTreeListShownRows::npos ? kNotShown : at;
}

vd::treelist::RowGeometry kortaTreeListMainWindow::Geometry(const kortaTreeListItem* item) const
{
    RowGeometry g;
    g.x = RowLeft(item);
    g.y = item->Face(m_face).m_y;
    g.height = RowHeight(item);
    // Both sizes are 0 for an unmeasured row, so HitTest calls EnsureSized before asking for the
    // geometry.
    const wxSize size = ShownSize(item);
    g.itemHeight = size.y;
    g.textX = MainTextLeftForHit(item);
    g.width = size.x;
    g.hasChildren = item->HasChildren(m_face);
    g.expanders = HasExpanders();
    g.btnWidth = m_btnWidth;
    g.btnWidth2 = m_btnWidth2;
    g.btnHeight = m_btnHeight;
    g.btnHeight2 = m_btnHeight2;
    g.imgWidth = m_imgWidth;
    g.imgHeight = m_imgHeight;
    g.imgHeight2 = m_imgHeight2;
    g.mainColumn = m_main_column;
    // The widths up to and including the main column are added up: columns of 100 and 50 with the
    // main one second add 150.
    if (Header())
        for (int c = 0; c <= m_main_column && c < Header()->GetColumnCount(); ++c)
            g.mainColumnEnd += Header()->GetColumnWidth(c);
    return g;
}

wxTreeItemId kortaTreeListMainWindow::HitTest(const wxPoint& point, int& flags, int& column)
{
    flags = 0;
    column = -1;
    const wxSize size = GetSize();
    if (point.x < 0)
        flags |= wxTREE_HITTEST_TOLEFT;
    if (point.x > size.x)
        flags |= wxTREE_HITTEST_TORIGHT;
    if (point.y < 0)
        flags |= wxTREE_HITTEST_ABOVE;
    if (point.y > size.y)
        flags |= wxTREE_HITTEST_BELOW;
    // A point outside the window answers its directions, two of them combined at a corner, and no
    // row.
    if (flags)
        return wxTreeItemId();
    if (!m_rootItem) {
        flags = wxTREE_HITTEST_NOWHERE;
        return wxTreeItemId();
    }
    EnsureLayout();
    // Tops are kept in unscrolled coordinates, so the point is converted before the search.
    const wxPoint p = CalcUnscrolledPosition(point);
    const std::vector<ColumnSpan> columns = ColumnSpans();
    if (p.x <= TotalWidth(columns)) {
        // The first shown row whose span, both ends included, holds y: rows are sorted by their tops.
        const std::size_t at = m_rows.FirstReaching(p.y, [this](const kortaTreeListItem* row) { return RowHeight(row); });
        // The row found may begin below the point, as for a point above the first row, so its top
        // is checked as well.
        kortaTreeListItem* item = at < m_rows.size() ? m_rows[at] : nullptr;
        if (item && item->Face(m_face).m_y <= p.y) {
            EnsureSized(item);
            flags = HitRow(Geometry(item), columns, p.x, p.y, column);
            // Remembered beyond this call: the expanding and collapsing events carry it as their
            // column.
            m_curColumn = column;
            return item;
        }
    }
    flags = wxTREE_HITTEST_NOWHERE;
    column = -1;
    return wxTreeItemId();
}

void kortaTreeListMainWindow::RefreshLine(kortaTreeListItem* item)
{
    // While the tree is dirty the next idle event repaints the whole window, and a row never
    // placed has no top to refresh.
    if (m_dirty || !item || !item->Face(m_face).m_laidOut)
        return;
    int xUnit = 0, yUnit = 0, startX = 0, startY = 0;
    GetScrollPixelsPerUnit(&xUnit, &yUnit);
    GetViewStart(&startX, &startY);
    const int width = std::max(GetVirtualSize().x, GetClientSize().x);
    RefreshRect(wxRect(-startX * xUnit, item->Face(m_face).m_y - startY * yUnit, width, RowHeight(item)), true);
}

void kortaTreeListMainWindow::RefreshSubtree(kortaTreeListItem* item)
{
    if (m_dirty || !item)
        return;
    int xUnit = 0, yUnit = 0, startX = 0, startY = 0;
    GetScrollPixelsPerUnit(&xUnit, &yUnit);
    GetViewStart(&startX, &startY);
    const wxSize virt = GetVirtualSize();
    // Takes in everything from just above the row downwards, since the rows after a branch move
    // when it grows or shrinks.
    RefreshRect(wxRect(-startX * xUnit, item->Face(m_face).m_y - 2 - startY * yUnit, virt.x, virt.y));
    AdjustMyScrollbars();
}

int kortaTreeListMainWindow::GetItemWidth(int column, kortaTreeListItem* item)
{
    if (!item)
        return 0;
    wxClientDC dc(this);
    dc.SetFont(GetItemFont(item));
    wxCoord w = 0, h = 0;
    dc.GetTextExtent(ShownItemText(item, column), &w, &h);
    if (column != m_main_column)
        return w + 8;
    // For a text 60 wide at level 2, with a 9 pixel button, a 16 pixel picture, an indent of 16
    // and no lines at the root: 60 + 10 + 14 + 16 + 32 = 132.
    int width = w + ((GetWindowStyleFlag() & kLinesAtRoot) ? 15 : 10);
    if (HasExpanders())
        width += m_btnWidth + 5;
    if (item->GetCurrentImage(m_face) != NO_IMAGE || item->NormalImage(m_face) != NO_IMAGE)
        width += m_imgWidth;
    width += m_indent * item->Level(GetWindowStyleFlag() & kHideRoot);
    return width;
}

int kortaTreeListMainWindow::GetBestColumnWidth(int column, wxTreeItemId parentId)
{
    const int maxWidth = GetClientSize().x;
    kortaTreeListItem* parent = parentId.IsOk() ? ItemOf(parentId) : m_rootItem;
    if (!parent)
        return 0;
    int width = 0;
    // Under kHideRoot the row passed in is not measured here. In the recursive calls the caller's
    // loop has already measured it.
    if (!(GetWindowStyleFlag() & kHideRoot))
        width = std::max(0, GetItemWidth(column, parent));
    for (kortaTreeListItem* child : parent->m_children) {
        width = std::max(width, GetItemWidth(column, child));
        if (child->IsExpanded(m_face))
            width = std::max(width, GetBestColumnWidth(column, child));
        // Stops at the window's width: a wider answer would be cut to it anyway, and the remaining
        // rows need not be measured.
        if (width > maxWidth)
            return maxWidth;
    }
    return width;
}

int kortaTreeListMainWindow::VDx_GetTreePageCount() const
{
    if (m_lineHeight <= 0)
        return 0;
    const int headerHeight = Header() ? Header()->GetSize().y : 0;
    // Counts whole rows below the titles: a height of 430 with titles of 30 and rows of 20 gives
    // 20.
    return (GetSize().y - headerHeight) / m_lineHeight;
}

int kortaTreeListMainWindow::CorrectScrollPos(int pos, int orientation)
{
    if (orientation != wxVERTICAL)
        return std::max(0, pos);
    int pageX = 0, pageY = 0;
    GetClientSize(&pageX, &pageY);
    int xUnit = 0, yUnit = 0;
    GetScrollPixelsPerUnit(&xUnit, &yUnit);
    // The page is counted in scroll units and is 0 while no scroll bars are set.
    const int page = yUnit > 0 ? pageY / yUnit : 0;
    return CorrectVScrollPos(pos, GetCount(), page);
}

void kortaTreeListMainWindow::SetLastVScrollPos(int nPos)
{
    m_nLastVScrollPos = CorrectScrollPos(std::max(0, nPos), wxVERTICAL);
}

void kortaTreeListMainWindow::SetScrollPosition(int& pos, int orientation, int CurrPos)
{
    // The two numbers swap roles: for a vertical move pos is the new position, corrected for the
    // caller too, and CurrPos the horizontal one to keep; for a horizontal move CurrPos is the new
    // position and pos the vertical one.
    if (orientation == wxVERTICAL) {
        pos = CorrectScrollPos(pos, wxVERTICAL);
        m_nLastVScrollPos = pos;
    } else {
        CurrPos = std::max(0, CurrPos);
        m_nLastHScrollPos = CurrPos;
    }
    Scroll(CurrPos, pos);
}

// ---- Page-wise moves ---------------------------------------------------------------------------------------

bool kortaTreeListMainWindow::FindScrollItemInBranch(bool, kortaTreeListItem* startItem,
                                                     kortaTreeListItem*& foundItem, int& iPageCount, bool bDown)
{
    // The branch is the start row's top-level row with everything shown under it; a top-level start row
    // going down reaches on through the rows after it.
    kortaTreeListItem* top = startItem;
    while (top->Parent() && top->Parent() != m_rootItem)
        top = top->Parent();
    const bool startIsTop = top == startItem;
    const std::size_t shown = ShownIndex(startItem);
    if (shown == kNotShown) {
        foundItem = startItem;
        return false;
    }
    long row = long(shown);
    // With 5 rows asked for and 3 left in the branch, the walk stops at the last of them, leaves 2
    // in iPageCount and answers false. Going up, it can reach the branch's top row but not pass
    // it.
    while (iPageCount > 0) {
        const long next = bDown ? row + 1 : row - 1;
        if (next < 0 || next >= long(m_rows.size()))
            break;
        if (!(bDown && startIsTop) && !IsDescendantOf(m_rows[next], top))
            break;
        row = next;
        --iPageCount;
    }
    foundItem = m_rows[row];
    return iPageCount == 0;
}

bool kortaTreeListMainWindow::ScrollTreeOnPage(bool bFirstCall, kortaTreeListItem* startItem,
                                               kortaTreeListItem*& foundItem, int iPageCount, bool bDown)
{
    if (m_lineHeight <= 0 || !startItem)
        return false;
    if (iPageCount <= 0) {
        foundItem = startItem;
        return true;
    }
    EnsureLayout();
    // Checked here because a row under a collapsed parent has no place to count from; foundItem is
    // left untouched.
    if (ShownIndex(startItem) == kNotShown)
        return false;
    const bool startIsTop = !startItem->Parent() || startItem->Parent() == m_rootItem;
    if (!bDown && startIsTop) {
        foundItem = startItem;
        return true;
    }
    // The answer is dropped on purpose: a branch that ends early still gives a row to move to. The
    // count is this method's own copy, so the caller's does not change.
    FindScrollItemInBranch(bFirstCall, startItem, foundItem, iPageCount, bDown);
    return true;
}
