// The tree list's paint pass: the exposed rows in the current theme, with selection and current-row
// marks, separators, connecting lines, expanders, images, type icons, the action marker and the texts.
#include <algorithm>
#include <vector>

#include <wx/dcbuffer.h>
#include <wx/dirctrl.h>
#include <wx/filename.h>
#include <wx/graphics.h>
#include <wx/renderer.h>
#include <wx/settings.h>

#include "foundation/ui/ExpanderPictures.h"
#include "foundation/ui/TextLayoutCache.h"
#include "themes/CompareColours.h"
#include "themes/ReadableText.h"
#include "themes/Theme.h"
#include "themes/ui/ToolkitThemeValues.h"
#include "widgets/ui/TreeListCtrl.h"

using namespace vd::treelist;

namespace {

// Where the action column's drop-down marker may show, and the image index that asks for it.
constexpr int kActionColumn = 4;
constexpr int kActionImage = 20;
// Texts of rows with a type icon start this far right of their cell's margin.
constexpr int kTypeIconShift = 18;
constexpr int kAlignRight = 0x0200;
constexpr int kAlignCentre = 0x0900;

wxColour CompareColour(const kortaThemes::Theme* theme, std::size_t index)
{
    return kortaThemes::wxCol(*kortaThemes::GetCompare(theme).GetColorFromDataIndex(index));
}

bool AlignedByContent(const kortaTreeListColumnInfo& info)
{
    return info.GetAlignment() == kAlignRight || info.GetAlignment() == kAlignCentre;
}

// x moved right in a right-aligned or centred column by the room a cell's content leaves in it.
int AlignedLeft(int x, const kortaTreeListColumnInfo& info, int content)
{
    if (!AlignedByContent(info))
        return x;
    const int room = info.GetWidth() - content;
    return x + std::max(0, info.GetAlignment() == kAlignRight ? room : room / 2);
}

// The icon of a row's type: the folder icon, or the one registered for its name's extension.
wxBitmap TypeIcon(int nFileFolder, const wxString& name)
{
    if (!wxTheFileIconsTable)
        return wxBitmap();
    wxImageList* icons = wxTheFileIconsTable->GetSmallImageList();
    if (!icons)
        return wxBitmap();
    int index = wxFileIconsTable::folder;
    if (nFileFolder == 1) {
        const wxString ext = wxFileName(name).GetExt();
        index = ext.empty() ? int(wxFileIconsTable::file) : wxTheFileIconsTable->GetIconID(ext);
    }
    return index >= 0 && index < icons->GetImageCount() ? icons->GetBitmap(index) : wxBitmap();
}

// Lines of one pen gathered and stroked as one path: a stroke of its own for each line of a row cost more than
// the row's text. The dash pattern starts afresh with each line as it did; lines that cross or meet must go in
// separate strokes, since one stroke paints a shared pixel once where two painted it twice.
class LineBatch {
public:
    explicit LineBatch(wxDC& dc) : m_dc(dc) {}
    LineBatch(const LineBatch&) = delete;
    LineBatch& operator=(const LineBatch&) = delete;
    ~LineBatch() { Flush(); }
    void Add(int x1, int y1, int x2, int y2)
    {
        m_from.emplace_back(x1, y1);
        m_to.emplace_back(x2, y2);
    }
    void Flush()
    {
        if (m_from.empty())
            return;
        if (wxGraphicsContext* gc = m_dc.GetGraphicsContext()) {
            gc->StrokeLines(m_from.size(), m_from.data(), m_to.data());
        } else {
            for (std::size_t i = 0; i < m_from.size(); ++i)
                m_dc.DrawLine(wxRound(m_from[i].m_x), wxRound(m_from[i].m_y), wxRound(m_to[i].m_x),
                              wxRound(m_to[i].m_y));
        }
        m_from.clear();
        m_to.clear();
    }

private:
    wxDC& m_dc;
    std::vector<wxPoint2DDouble> m_from, m_to;
};

} // namespace

void kortaTreeListMainWindow::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    PaintTo(dc, GetUpdateRegion().GetBox());
}

void kortaTreeListMainWindow::PaintTo(wxDC& dc, const wxRect& exposed)
{
    const kortaThemes::Theme* curTheme = TreeListTheme();
    dc.SetBackground(wxBrush(GetBackgroundColour(), wxBRUSHSTYLE_SOLID));
    dc.Clear();
    DoPrepareDC(dc);
    if (!m_rootItem || !Header() || Header()->GetColumnCount() == 0)
        return;

    const long style = GetWindowStyleFlag();
    if (UpdateButtonAndImageSizes())
        m_layoutStale = true; // the rows' x depend on both
    EnsureLayout();

    dc.SetFont(m_normalFont);
    dc.SetPen(m_dottedPen);
    const std::vector<ColumnSpan> columns = ColumnSpans();
    const int x_maincol = ColumnLeft(columns, m_main_column);

    // Only the rows the update region touches are drawn: found by arithmetic when all rows are one height,
    // else by their tops, which the layout keeps sorted.
    const int top = CalcUnscrolledPosition(exposed.GetTopLeft()).y;
    const int bottom = top + exposed.height;
    std::size_t first = 0, last = m_rows.size();
    if (!(style & kVariableRowHeight)) {
        const RowRange range = VisibleRows(top, exposed.height, m_lineHeight, m_rows.size());
        first = std::size_t(range.first);
        last = std::size_t(range.last);
    } else {
        first = m_rows.FirstReaching(top + 1, [this](const kortaTreeListItem* row) { return RowHeight(row); });
    }
    std::vector<kortaTreeListItem*> page;
    for (std::size_t at = first; at < last; ++at) {
        kortaTreeListItem* row = m_rows[at];
        if (!row || row->Face(m_face).m_y >= bottom)
            break;
        page.push_back(row);
    }
    // Rows shown for the first time are measured here with the paint's own context: a window context made for
    // each of them cost more than its paint.
    for (kortaTreeListItem* row : page)
        if (row->Face(m_face).m_laidOut && !row->Face(m_face).m_sized)
            CalculateSize(row, dc);
    if (page.empty())
        return;
    // Row lines first, every row's cells, then the connectors and expanders of the page: a pen, a stroke and a
    // clip of each row's own cost more than its texts. Nothing a row draws reaches past its band, so the order
    // across rows changes no pixel.
    if (style & kRowLines)
        PaintRowLines(curTheme, dc, page);
    for (kortaTreeListItem* row : page) {
        EnsureSized(row);
        PaintItem(curTheme, row, dc);
    }
    PaintConnectors(dc, page, x_maincol);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.SetPen(m_dottedPen);
    dc.SetTextForeground(*wxBLACK);
}

void kortaTreeListMainWindow::PaintRowLines(const kortaThemes::Theme* curTheme, wxDC& dc,
                                            const std::vector<kortaTreeListItem*>& page)
{
    const int totalWidth = Header()->GetWidth();
    const wxColour divider =
        curTheme ? kortaThemes::wxCol(curTheme->windowLayout_.splitterWindowDivider.color_) : *wxLIGHT_GREY;
    dc.SetPen(wxPen(divider, 1, wxPENSTYLE_SOLID));
    // A row's line above and its line below, each drawn once per row as before: the line between two rows is
    // painted twice, which shows where its ends are smoothed. One stroke would paint it once.
    for (const bool below : {false, true}) {
        LineBatch lines(dc);
        for (const kortaTreeListItem* row : page) {
            const int y = row->Face(m_face).m_y + (below ? RowHeight(row) : 0);
            lines.Add(0, y, totalWidth, y);
        }
    }
}

void kortaTreeListMainWindow::PaintConnectors(wxDC& dc, const std::vector<kortaTreeListItem*>& page, int x_maincol)
{
    const long style = GetWindowStyleFlag();
    const bool hideRoot = style & kHideRoot;
    const bool buttons = HasExpanders();
    const int mainWidth = Header()->GetColumnWidth(m_main_column);
    const int pageTop = page.front()->Face(m_face).m_y;
    const int pageBottom = page.back()->Face(m_face).m_y + RowHeight(page.back());
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.SetPen(m_dottedPen);
    // One clip of the tree column for the page: the lines of a row were clipped to the row's band, and a line
    // that ran to the band's lower edge is drawn to stop there (RowConnectorLines).
    dc.SetClippingRegion(x_maincol, pageTop, mainWidth, pageBottom - pageTop);
    if (!(style & kNoLines)) {
        RowConnectorLines lines;
        for (const kortaTreeListItem* row : page)
            AddConnectorLines(row, x_maincol, hideRoot, buttons, lines);
        // Where a vertical line meets a horizontal one, each paints the corner pixel on its own: separate strokes.
        {
            LineBatch across(dc);
            for (const wxRect& l : lines.across)
                across.Add(l.x, l.y, l.x + l.width, l.y);
        }
        {
            LineBatch down(dc);
            for (const wxRect& l : lines.down)
                down.Add(l.x, l.y, l.x, l.y + l.height);
        }
        if (!lines.ends.empty()) {
            // The last pixel of each line that ran to its band's edge, fully covered as the clipped line left it.
            // One fill for all of them where the context takes paths: a fill of each cost as much as its line.
            // The context's brush and pen are set through the drawing context, which keeps track of them.
            dc.SetBrush(wxBrush(m_dottedPen.GetColour(), wxBRUSHSTYLE_SOLID));
            dc.SetPen(*wxTRANSPARENT_PEN);
            if (wxGraphicsContext* gc = dc.GetGraphicsContext()) {
                wxGraphicsPath path = gc->CreatePath();
                for (const wxPoint& p : lines.ends)
                    path.AddRectangle(p.x, p.y, 1, 1);
                gc->FillPath(path);
            } else {
                for (const wxPoint& p : lines.ends)
                    dc.DrawRectangle(p.x, p.y, 1, 1);
            }
            dc.SetBrush(*wxWHITE_BRUSH);
            dc.SetPen(m_dottedPen);
        }
        for (const auto& [item, line] : lines.clipped) {
            // A line starting a pixel above its band's edge keeps the row's own clip.
            dc.DestroyClippingRegion();
            dc.SetClippingRegion(x_maincol, item->Face(m_face).m_y, mainWidth, RowHeight(item));
            dc.DrawLine(line.x, line.y, line.x, line.y + line.height);
        }
        if (!lines.clipped.empty()) {
            dc.DestroyClippingRegion();
            dc.SetClippingRegion(x_maincol, pageTop, mainWidth, pageBottom - pageTop);
        }
    }
    for (const kortaTreeListItem* row : page)
        if (row->HasChildren(m_face))
            PaintExpander(row, dc, x_maincol, pageTop, pageBottom);
    dc.DestroyClippingRegion();
}

void kortaTreeListMainWindow::AddConnectorLines(const kortaTreeListItem* item, int x_maincol, bool hideRoot,
                                                bool buttons, RowConnectorLines& lines) const
{
    const int h = RowHeight(item);
    const int x = RowLeft(item);
    const int y_top = item->Face(m_face).m_y;
    const int y_mid = y_top + h / 2;
    const int y_bottom = y_top + h;
    int x2 = x - m_indent;
    if (x2 <= x_maincol + 1)
        x2 = x_maincol + 2;
    auto across = [&](int from, int to) { lines.across.emplace_back(from, y_mid, to - from, 0); };
    if (buttons && item->HasChildren(m_face)) {
        across(x2, x - m_btnWidth2);
        const int right = x + (m_btnWidth - m_btnWidth2);
        across(right, right + 5);
    } else if (buttons) {
        across(x2, x + (m_btnWidth - m_btnWidth2) + 5);
    } else {
        across(x2, x - m_indent / 2);
    }
    // A line down to the band's lower edge reached a pixel past it, clipped away: it stops a pixel short and
    // its last pixel is filled, which covers the pixels as the clipped line did. One that starts a pixel above
    // the edge covers its pixel only partly and keeps the clip.
    auto down = [&](int lx, int from, int to) {
        if (to < y_bottom)
            lines.down.emplace_back(lx, from, 0, to - from);
        else if (from <= y_bottom - 2) {
            lines.down.emplace_back(lx, from, 0, y_bottom - 1 - from);
            lines.ends.emplace_back(lx, y_bottom - 1);
        } else if (from == y_bottom - 1)
            lines.clipped.emplace_back(item, wxRect(lx, from, 0, to - from));
    };
    // The vertical connectors that cross this row: from the parent down to this row's middle, on past it when a
    // sibling follows, and the lines of the ancestors whose later siblings lie below.
    for (const kortaTreeListItem *a = item, *parent = item->Parent(); parent; a = parent, parent = parent->Parent()) {
        if (parent == m_rootItem && hideRoot)
            break;
        const bool more = parent->IndexOf(a) + 1 < parent->m_children.size() + ChildrenToCome(parent);
        if (a == item)
            down(RowLeft(parent), y_top, more ? y_bottom : y_mid);
        else if (more)
            down(RowLeft(parent), y_top, y_bottom);
    }
    if (item->IsExpanded(m_face) && !item->m_children.empty()) {
        const int oldY = m_imgWidth > 0 ? y_mid + m_imgHeight2 : y_mid + h / 2;
        down(x, oldY, y_bottom);
    }
}

void kortaTreeListMainWindow::PaintExpander(const kortaTreeListItem* item, wxDC& dc, int x_maincol, int pageTop,
                                            int pageBottom)
{
    const long style = GetWindowStyleFlag();
    const int h = RowHeight(item);
    const int x = RowLeft(item);
    const int y_mid = item->Face(m_face).m_y + h / 2;
    const int mainWidth = Header()->GetColumnWidth(m_main_column);
    if (m_imageListButtons) {
        const int image = (item->IsExpanded(m_face) ? 2 : 0) + (item->Face(m_face).m_hasHilight ? 1 : 0);
        const int bx = x - m_btnWidth2 + 2, by = y_mid - m_btnHeight2;
        // Within the tree column's clip: a clip set is met with the one in place.
        dc.SetClippingRegion(bx, by, m_btnWidth, m_btnHeight);
        if (image < m_imageListButtons->GetImageCount())
            m_imageListButtons->Draw(image, dc, bx, by, wxIMAGELIST_DRAW_TRANSPARENT);
        dc.DestroyClippingRegion();
        dc.SetClippingRegion(x_maincol, pageTop, mainWidth, pageBottom - pageTop);
    } else if (style & kTwistButtons) {
        dc.SetPen(*wxBLACK_PEN);
        dc.SetBrush(*m_hilightBrush);
        wxPoint arrow[3];
        if (item->IsExpanded(m_face)) {
            const int third = m_btnHeight / 3;
            arrow[0] = wxPoint(x - m_btnWidth2 - 1, y_mid - third);
            arrow[1] = wxPoint(x + m_btnWidth2 + 1, y_mid - third);
            arrow[2] = wxPoint(x, y_mid - third + m_btnHeight2 + 1);
        } else {
            const int third = m_btnWidth / 3;
            arrow[0] = wxPoint(x - third, y_mid - m_btnHeight2 - 1);
            arrow[1] = wxPoint(x - third, y_mid + m_btnHeight2 + 1);
            arrow[2] = wxPoint(x - third + m_btnWidth2 + 1, y_mid);
        }
        dc.DrawPolygon(3, arrow, 0, 0, wxODDEVEN_RULE);
    } else if (style & kHasButtons) {
        vd::CExpanderPictures::Instance().Draw(
            this, dc, wxRect(x - m_btnWidth2, y_mid - m_btnHeight2, m_btnWidth, m_btnHeight),
            item->IsExpanded(m_face) ? int(wxCONTROL_EXPANDED) : 0);
    }
}

void kortaTreeListMainWindow::PrepareExpanderPicture()
{
    const long style = GetWindowStyleFlag();
    if (m_imageListButtons || (style & kTwistButtons) || !(style & kHasButtons)) {
        m_expanderPrepared = true;
        return;
    }
    if (!IsShownOnScreen())
        return;
    if (UpdateButtonAndImageSizes())
        m_layoutStale = true; // as the paint would find it
    // The open one alone: a compare's result shows its folders open, and the closed one's icon would cost as much
    // again for a first page that does not show it.
    vd::CExpanderPictures::Instance().Prepare(this, m_btnWidth, m_btnHeight, wxCONTROL_EXPANDED);
    m_expanderPrepared = true;
}

void kortaTreeListMainWindow::PaintItem(const kortaThemes::Theme* curTheme, kortaTreeListItem* item, wxDC& dc)
{
    // How the row looks in this window.
    const kortaTreeListFace& look = item->Face(m_face);
    const long style = GetWindowStyleFlag();
    const bool fullRow = style & kFullRowHighlight;
    const kortaThemes::Compare& compare = kortaThemes::GetCompare(curTheme);
    const bool textIndexSet = look.m_textColour != kortaTreeListItem::kNoColour;
    const bool backIndexSet = look.m_backColour != kortaTreeListItem::kNoColour;

    // A font change costs the drawing context a new font description: rows in the normal font keep it.
    const wxFont font = GetItemFont(item);
    const bool ownFont = !font.IsSameAs(m_normalFont);
    if (ownFont)
        dc.SetFont(font);
    const wxColour rowText =
        textIndexSet ? CompareColour(curTheme, look.m_textColour) : kortaThemes::wxCol(compare.folderCompare.matchText.fg_);
    // A selected row's text keeps its colour where that reads on the selection band, as a theme's own colours
    // need not: white rows on a light grey band could not be read.
    const wxColour selectedText = kortaThemes::wxCol(kortaThemes::ReadableTextOn(
        *compare.GetColorFromDataIndex(textIndexSet ? look.m_textColour : 0), compare.folderCompare.activeLineBackground));
    const wxColour background = backIndexSet ? CompareColour(curTheme, look.m_backColour) : GetBackgroundColour();
    const int h = RowHeight(item);
    const int off_h = (style & kRowLines) && m_bRowHorzLineDraw ? 1 : 0;
    const int off_w = (style & kColumnLines) ? 1 : 0;
    const int totalWidth = Header()->GetWidth();

    const wxString mainText = ShownItemText(item, m_main_column);
    const wxSize mainExtent = vd::KeptTextExtent(dc, font, mainText.empty() ? wxString(" ") : mainText);
    const wxCoord text_w = mainExtent.x, text_h = mainExtent.y;

    dc.SetBrush(wxBrush(background, wxBRUSHSTYLE_SOLID));
    dc.SetPen(*wxTRANSPARENT_PEN);
    const bool focusedLook = m_hasFocus && !m_isDragging;
    if (fullRow) {
        // A band of the window's own opaque colour without an outline, over pixels the paint's clear left in
        // that colour (no row line inside it), changes none: most rows are such, and their fill cost as much
        // as a cell's text.
        bool bare = !(style & kRowLines) || off_h == 1;
        if (look.m_hasHilight) {
            wxBrush* brush = focusedLook ? m_hilightBrush : m_hilightUnfocusedBrush;
            brush->SetColour(kortaThemes::wxCol(compare.folderCompare.activeLineBackground));
            dc.SetBrush(*brush);
            dc.SetPen(*wxBLACK_PEN);
            dc.SetTextForeground(selectedText);
            bare = false;
        } else if (item == m_curItem) {
            dc.SetPen(m_hasFocus ? *wxBLACK_PEN : *wxTRANSPARENT_PEN);
            dc.SetTextForeground(rowText);
            bare = bare && !m_hasFocus;
        } else {
            dc.SetTextForeground(rowText);
        }
        bare = bare && background.Alpha() == wxALPHA_OPAQUE && background == GetBackgroundColour();
        if (!bare)
            dc.DrawRectangle(0, look.m_y + off_h, totalWidth, h - off_h);
    } else {
        dc.SetTextForeground(rowText);
    }
    const int text_extraH = text_h < h ? (h - text_h) / 2 : 0;
    const int img_extraH = m_imgHeight < h ? (h - m_imgHeight) / 2 : 0;

    int W1 = 0;
    if (m_imageListNormal && m_imageListNormal->GetImageCount() > 1) {
        int w = 0, hh = 0;
        m_imageListNormal->GetSize(1, w, hh);
        W1 = w;
    }
    int x_colstart = 0;
    for (int column = 0; column < Header()->GetColumnCount(); ++column) {
        const kortaTreeListColumnInfo& info = Header()->GetColumn(column);
        if (!info.IsShown())
            continue;
        const int colWidth = info.GetWidth();
        const int image = column != m_main_column ? item->GetImage(m_face, column)
                          : m_imageListNormal            ? item->GetCurrentImage(m_face)
                                                         : NO_IMAGE;
        const wxString text = column == m_main_column ? mainText : ShownItemText(item, column);
        // A cell that draws nothing is passed by: a column of no width clips all away, and an empty cell
        // without a picture or a column line has nothing to draw. Setting and dropping the clip of each cell
        // cost more than the row's texts.
        if (column != m_main_column &&
            (colWidth <= 0 || (text.empty() && image == NO_IMAGE && !(style & kColumnLines)))) {
            x_colstart += std::max(0, colWidth);
            continue;
        }
        const int image_w = image != NO_IMAGE ? m_imgWidth + 2 : 0;
        const int textWidth = text.empty() ? 0 : vd::KeptTextExtent(dc, font, text).x;
        int text_x = column == m_main_column
                         ? MainTextLeft(item, textWidth)
                         : AlignedLeft(x_colstart + 2, info, textWidth + image_w + off_w + 2) + image_w;
        const int x = text_x - image_w;
        const int shift = look.m_nFileFolder == -1 ? 0 : kTypeIconShift;
        // The cell is clipped only when what it draws could reach past it: most cells' texts and pictures lie
        // well inside, and a clip set and dropped for each of them cost more than drawing the row. A pixel of
        // room is kept on the right for glyphs that reach past their advance.
        const bool ownIcons = (column == kActionColumn && look.m_bActionCol) || look.m_nFileFolder == 0 ||
                              look.m_nFileFolder == 1;
        const int right = std::max(text_x + shift + textWidth, image != NO_IMAGE ? x + m_imgWidth : x);
        const bool fits = !ownIcons && x >= x_colstart && right + 1 < x_colstart + colWidth && text_h <= h &&
                          (image == NO_IMAGE || m_imgHeight <= h);
        if (!fits)
            dc.SetClippingRegion(x_colstart, look.m_y, colWidth, h);
        if (column == m_main_column) {
            if (!fullRow) {
                if (look.m_hasHilight) {
                    dc.SetBrush(focusedLook ? *m_hilightBrush : *m_hilightUnfocusedBrush);
                    dc.SetPen(focusedLook ? *wxBLACK_PEN : *wxTRANSPARENT_PEN);
                    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT));
                } else if (item == m_curItem) {
                    dc.SetPen(m_hasFocus ? *wxBLACK_PEN : *wxTRANSPARENT_PEN);
                } else {
                    dc.SetTextForeground(rowText);
                }
                dc.DrawRectangle(text_x, look.m_y + off_h, text_w, h - off_h);
            }
        } else if (!fullRow) {
            dc.SetTextForeground(rowText);
        }
        if (style & kColumnLines) {
            const bool white = GetBackgroundColour() == *wxWHITE;
            dc.SetPen(white ? wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_3DLIGHT), 1, wxPENSTYLE_SOLID)
                            : *wxWHITE_PEN);
            dc.DrawLine(x_colstart + colWidth - 1, look.m_y, x_colstart + colWidth - 1, look.m_y + h);
        }
        dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
        if (image != NO_IMAGE) {
            if (column == kActionColumn && look.m_bActionCol && image == kActionImage) {
                if (m_bmp_drop_down_sync.IsOk())
                    dc.DrawBitmap(m_bmp_drop_down_sync, x + colWidth - image_w, look.m_y + img_extraH, false);
                text_x = x;
            } else if (m_imageListNormal && image < m_imageListNormal->GetImageCount()) {
                m_imageListNormal->Draw(image, dc, x, look.m_y + img_extraH, wxIMAGELIST_DRAW_TRANSPARENT);
            }
            if ((look.m_nFileFolder == 0 || look.m_nFileFolder == 1) && !text.empty()) {
                const wxBitmap icon = TypeIcon(look.m_nFileFolder, GetItemText(item, 0));
                if (icon.IsOk())
                    dc.DrawBitmap(icon, x + W1 + 2, look.m_y, true);
            }
        }
        vd::DrawKeptText(dc, font, text, text_x + shift, look.m_y + text_extraH);
        // The next column's clip is set alone, not intersected with this one's.
        if (!fits)
            dc.DestroyClippingRegion();
        x_colstart += colWidth;
    }
    if (ownFont)
        dc.SetFont(m_normalFont);
}

int kortaTreeListMainWindow::RowLeft(const kortaTreeListItem* item) const
{
    return RowX(m_layoutColumnLeft, item->Level(false), m_layoutStyle, m_layoutIndent);
}

int kortaTreeListMainWindow::MainTextLeft(const kortaTreeListItem* item, int textWidth) const
{
    const int x = RowLeft(item) + 2 + (HasExpanders() ? (m_btnWidth - m_btnWidth2) + 5 : -(m_indent / 2));
    const int image = m_imageListNormal ? item->GetCurrentImage(m_face) : NO_IMAGE;
    const int image_w = image != NO_IMAGE ? m_imgWidth + 2 : 0;
    const int off_w = (GetWindowStyleFlag() & kColumnLines) ? 1 : 0;
    return AlignedLeft(x, Header()->GetColumn(m_main_column), textWidth + image_w + off_w + 2) + image_w;
}

int kortaTreeListMainWindow::MainTextLeftForHit(const kortaTreeListItem* item) const
{
    // A row's cells are laid out only while they are painted: a main column that is not shown places no text.
    if (!Header() || m_main_column < 0 || m_main_column >= Header()->GetColumnCount())
        return 0;
    const kortaTreeListColumnInfo& info = Header()->GetColumn(m_main_column);
    if (!info.IsShown())
        return 0;
    int textWidth = 0;
    // Only a right or centred column moves its text by the text's width: the others are not measured.
    if (AlignedByContent(info)) {
        const wxString text = ShownItemText(wxTreeItemId(const_cast<kortaTreeListItem*>(item)), m_main_column);
        if (!text.empty()) {
            wxClientDC dc(const_cast<kortaTreeListMainWindow*>(this));
            const wxFont font = GetItemFont(item);
            dc.SetFont(font);
            textWidth = vd::KeptTextExtent(dc, font, text).x;
        }
    }
    return MainTextLeft(item, textWidth);
}
