// One table grid row painted from the compare: shades by row and column kinds, changed characters, numbers.
#include "table/ui/TableRowPainter.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <optional>

#include <cairo.h>

#include <wx/brush.h>
#include <wx/fontutil.h>
#include <wx/graphics.h>
#include <wx/pen.h>

#include "foundation/ui/SurfacePixels.h"
#include "foundation/ui/TextLayoutCache.h"
#include "foundation/ui/ToolkitColours.h"
#include "table/TableViewMap.h"
#include "table/TableWrapper.h"
#include "themes/Compare.h"
#include "themes/ui/ToolkitThemeValues.h"

namespace {

using kortaThemes::wxCol;

// Painting a cell's text stops here: nobody reads further than a screen's width of one cell.
constexpr std::size_t kMaxShownChars = 1024;
// Space between a cell's left border and its text.
constexpr int kTextIndent = 2;
wxColour BookmarkLabel() { return wxColour(255, 255, 188); }
wxColour BookmarkNumber() { return wxColour(255, 0, 0); }

wxColour Mix(const wxColour& a, const wxColour& b)
{
    return wxColour(static_cast<unsigned char>((a.Red() + b.Red()) / 2), static_cast<unsigned char>((a.Green() + b.Green()) / 2),
                    static_cast<unsigned char>((a.Blue() + b.Blue()) / 2));
}

wxColour GridLineColour(const kortaThemes::Compare& c)
{
    return korta_util::GetContrastingShade(wxCol(c.tableCompare.matchText.bg_));
}

struct stCellColours {
    wxColour back, text;
    bool hatch = false;
};

// A placeholder cell shows the hatch over its ground.
bool Hatched(vd::TableCellShade shade) { return shade == vd::CELL_PLACEHOLDER; }

stCellColours ColoursOf(const kortaThemes::Compare& c, vd::TableCellShade shade)
{
    const auto& t = c.tableCompare;
    switch (shade) {
    case vd::CELL_CHANGED:
    case vd::CELL_ONE_SIDED: return {wxCol(t.differenceText.bg_), wxCol(t.differenceText.fg_), false};
    case vd::CELL_ROW_CHANGED: return {Mix(wxCol(t.matchText.bg_), wxCol(t.differenceText.bg_)), wxCol(t.matchText.fg_), false};
    case vd::CELL_PLACEHOLDER: return {wxCol(t.matchText.bg_), wxCol(t.matchText.fg_), Hatched(shade)};
    case vd::CELL_MATCH:
    default: return {wxCol(t.matchText.bg_), wxCol(t.matchText.fg_), false};
    }
}

wxString CellText(const korta::TableData* data, int realRow, int realColumn)
{
    std::string_view bytes;
    if (!data || realRow < 1 || realColumn < 0 || !data->GetCellView(realRow, realColumn, bytes))
        return wxString();
    return TableCellShownText(bytes);
}

// A cell's texts are drawn from layouts kept between paints, on the paint's own cairo context: laying the same
// texts out afresh for every repaint and scroll cost most of a page. A text whose glyphs stay inside its cell
// needs no clip. Grounds and grid lines are filled there as whole-pixel boxes: the device context makes a brush
// or pen object for every one and strokes its outlines, which cost more than the texts. Without such a context
// (or when asked, as the reference the kept way is held to) the device context lays out, clips and draws each
// text and shape itself.
class CellDrawer {
public:
    CellDrawer(wxDC& dc, bool keptLayouts) : m_dc(dc), m_gc(keptLayouts ? dc.GetGraphicsContext() : nullptr)
    {
        if (m_gc)
            m_texts.emplace(vd::CTextLayoutCache::Instance(), *m_gc, dc.GetFont());
        if (m_texts && m_texts->Ok())
            m_cairo = static_cast<cairo_t*>(m_gc->GetNativeContext());
        else
            m_texts.reset(), m_gc = nullptr;
        // The device context measures its character height by laying out a letter each time it is asked.
        int w = 0;
        if (m_texts)
            m_texts->Extent("g", w, m_charHeight);
        else
            m_charHeight = dc.GetCharHeight();
    }

    int CharHeight() const { return m_charHeight; }

    // The rectangle filled in the colour, no outline.
    void Fill(const wxRect& r, const wxColour& colour)
    {
        if (!m_cairo) {
            m_dc.SetPen(*wxTRANSPARENT_PEN);
            m_dc.SetBrush(*wxTheBrushList->FindOrCreateBrush(colour));
            m_dc.DrawRectangle(r);
            return;
        }
        if (r.width <= 0 || r.height <= 0)
            return;
        Flush();
        SetSource(colour);
        if (vd::FillBoxesInMemory(m_cairo, {r}))
            return;
        cairo_rectangle(m_cairo, r.x, r.y, r.width, r.height);
        cairo_fill(m_cairo);
    }

    // The rectangles filled in the colour as one path, no outline; they must not overlap.
    void FillAll(const std::vector<wxRect>& boxes, const wxColour& colour)
    {
        if (!m_cairo) {
            for (const wxRect& r : boxes)
                Fill(r, colour);
            return;
        }
        Flush();
        SetSource(colour);
        if (vd::FillBoxesInMemory(m_cairo, boxes))
            return;
        cairo_new_path(m_cairo);
        for (const wxRect& r : boxes)
            if (r.width > 0 && r.height > 0)
                cairo_rectangle(m_cairo, r.x, r.y, r.width, r.height);
        cairo_fill(m_cairo);
    }

    // The pieces of a pixel's outline `path` adds at each pixel of `at` (distinct pixels), stroked once in the
    // one-pixel pen with butt ends (kept layouts only).
    void Pieces(const wxPen& pen, vd::PixelPath path, const std::vector<wxPoint>& at)
    {
        Flush();
        SetSource(pen.GetColour());
        cairo_set_line_width(m_cairo, 1.0);
        cairo_set_line_cap(m_cairo, CAIRO_LINE_CAP_BUTT);
        cairo_set_line_join(m_cairo, JoinOf(pen));
        cairo_set_dash(m_cairo, nullptr, 0, 0);
        if (vd::StrokePixelsInMemory(m_cairo, path, at))
            return;
        cairo_new_path(m_cairo);
        for (const wxPoint& p : at)
            path(m_cairo, p.x, p.y);
        cairo_stroke(m_cairo);
    }

    // The one-pixel outline of a rectangle of (w + 1) x (h + 1) pixels from (x, y), stroked as the device
    // context strokes it with the one-pixel pen (its round joins leave a corner pixel not wholly covered, so
    // filled lines would differ there), without making a pen object each time.
    void Outline(int x, int y, int w, int h, const wxPen& pen)
    {
        if (!m_cairo) {
            m_dc.SetPen(pen);
            m_dc.SetBrush(*wxTRANSPARENT_BRUSH);
            m_dc.DrawRectangle(x, y, w + 1, h + 1);
            return;
        }
        Flush();
        SetSource(pen.GetColour());
        cairo_set_line_width(m_cairo, 1.0);
        cairo_set_line_cap(m_cairo, pen.GetCap() == wxCAP_BUTT         ? CAIRO_LINE_CAP_BUTT
                                    : pen.GetCap() == wxCAP_PROJECTING ? CAIRO_LINE_CAP_SQUARE
                                                                       : CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(m_cairo, JoinOf(pen));
        cairo_set_dash(m_cairo, nullptr, 0, 0);
        cairo_new_path(m_cairo);
        cairo_rectangle(m_cairo, x + 0.5, y + 0.5, w, h);
        cairo_stroke(m_cairo);
    }

    int Width(const wxString& text)
    {
        int w = 0, h = 0;
        if (text.empty())
            return 0;
        if (!m_texts)
            return m_dc.GetTextExtent(text).GetWidth();
        m_texts->Extent(text, w, h);
        return w;
    }

    // The text at (x, y) in the colour, clipped to `clip` (when given) unless its glyphs and measured width stay
    // inside it.
    void Draw(const wxString& text, int x, int y, const wxColour& colour, const wxRect* clip)
    {
        if (text.empty())
            return;
        if (!m_cairo) {
            std::optional<wxDCClipper> clipper;
            if (clip)
                clipper.emplace(m_dc, *clip);
            m_dc.SetTextForeground(colour);
            m_dc.DrawText(text, x, y);
            return;
        }
        if (!clip) {
            m_texts->Draw(colour, text, x, y);
            return;
        }
        if (m_texts->DrawInside(colour, text, x, y, *clip))
            return;
        Clip(*clip);
        m_texts->Draw(colour, text, x, y);
        EndClip();
    }

    // A clip of the paint's own until the matching EndClip; the device context's clipping builds a scratch
    // path object for every rectangle.
    void Clip(const wxRect& r) { m_texts->Clip(r); }
    void EndClip() { m_texts->EndClip(); }
    // The rectangle filled with the vertical hatch in the colour, as the device context fills it with a hatch
    // brush; the brush's pattern is made once per colour (the device context makes it for every fill).
    void Hatch(const wxRect& r, const wxColour& colour)
    {
        const wxBrush brush = *wxTheBrushList->FindOrCreateBrush(colour, wxBRUSHSTYLE_VERTICAL_HATCH);
        if (!m_cairo) {
            m_dc.SetPen(*wxTRANSPARENT_PEN);
            m_dc.SetBrush(brush);
            m_dc.DrawRectangle(r);
            return;
        }
        Flush();
        static std::map<std::uint32_t, wxGraphicsBrush> patterns;
        const std::uint32_t key = colour.GetRGBA();
        auto it = patterns.find(key);
        if (it == patterns.end())
            it = patterns.emplace(key, m_gc->CreateBrush(brush)).first;
        m_gc->SetPen(wxNullGraphicsPen);
        m_gc->SetBrush(it->second);
        // The hatch's lines are vertical: its top pixel row is painted and copied down (a patterned fill
        // costs by the pixel).
        const auto paint = [this](const wxRect& box) { m_gc->DrawRectangle(box.x, box.y, box.width, box.height); };
        if (!vd::PaintRowsByCopy(m_cairo, r, paint))
            paint(r);
        // The device context sets its own brush again before it fills anything.
        m_gc->SetBrush(wxNullGraphicsBrush);
    }

    // The texts drawn so far shown: before anything else is drawn, through the device context too.
    void Flush()
    {
        if (m_texts)
            m_texts->Flush();
    }
    bool Kept() const { return m_cairo != nullptr; }
    wxDC& Dc() { return m_dc; }

private:
    static cairo_line_join_t JoinOf(const wxPen& pen)
    {
        return pen.GetJoin() == wxJOIN_MITER   ? CAIRO_LINE_JOIN_MITER
               : pen.GetJoin() == wxJOIN_BEVEL ? CAIRO_LINE_JOIN_BEVEL
                                               : CAIRO_LINE_JOIN_ROUND;
    }
    void SetSource(const wxColour& c)
    {
        cairo_set_source_rgba(m_cairo, c.Red() / 255.0, c.Green() / 255.0, c.Blue() / 255.0, c.Alpha() / 255.0);
    }

    wxDC& m_dc;
    wxGraphicsContext* m_gc;
    cairo_t* m_cairo = nullptr;
    // The kept layouts' texts, all in the paint's font, drawn in one save of the context.
    std::optional<vd::CTextLayoutCache::Batch> m_texts;
    int m_charHeight = 0;
};

// The text of a cell, its changed characters on a darker (or brighter) ground; nothing outside `clip`.
void DrawCellText(CellDrawer& out, const wxRect& clip, const wxRect& cell, const wxString& text,
                  const vd::stCharSpan* span, const wxColour& colour, const wxColour& mark)
{
    if (text.empty())
        return;
    wxDC& dc = out.Dc();
    const int y = cell.y + (cell.height - out.CharHeight()) / 2;
    int x = cell.x + kTextIndent;
    if (!span || span->begin >= span->end) {
        out.Draw(text, x, y, colour, &clip);
        return;
    }
    const wxString head = text.Left(span->begin);
    const wxString mid = text.Mid(span->begin, span->end - span->begin);
    const wxString tail = text.Mid(span->end);
    // Three pieces and a mark: clipped as one.
    std::optional<wxDCClipper> clipper;
    if (out.Kept())
        out.Clip(clip);
    else
        clipper.emplace(dc, clip);
    out.Draw(head, x, y, colour, nullptr);
    x += out.Width(head);
    const int w = out.Width(mid);
    out.Fill(wxRect(x, cell.y + 1, w, cell.height - 1), mark);
    out.Draw(mid, x, y, colour, nullptr);
    out.Draw(tail, x + w, y, colour, nullptr);
    if (out.Kept())
        out.EndClip();
}

bool Hidden(const stTableRowPaint& p, int col) { return p.hiddenColumns && p.hiddenColumns->count(col) != 0; }

// The second border lines of a cell beside hidden columns, and their pixels in the marker map.
void MarkHiddenColumns(wxDC& dc, const stTableRowPaint& p, int col, const vd::stCellBorders& b, int top, int height)
{
    if (!p.hiddenColumns || p.hiddenColumns->empty() || Hidden(p, col))
        return;
    const auto mark = [&](int border, int inner, int hidden) {
        dc.DrawLine(inner, top, inner, top + height + 1);
        if (p.hiddenColumnPixels) {
            p.hiddenColumnPixels->SetHiddenPixelCell(border, hidden);
            p.hiddenColumnPixels->SetHiddenPixelCell(inner, hidden);
        }
    };
    if (col > 0 && Hidden(p, col - 1))
        mark(b.left, b.left + 1, col - 1);
    if (Hidden(p, col + 1))
        mark(b.right, b.right - 1, col + 1);
}

// A row's cells as the painter places and colours them, and what the row needs besides.
struct stPlacedCell {
    int col = 0;
    vd::stCellBorders borders;
    wxRect cell; // from its left border to its right border, which lies one pixel into the next cell
    vd::TableCellShade shade = vd::CELL_MATCH;
    stCellColours colours;
    bool hatched = false;
};

struct stPlacedRow {
    const stTableRowPaint* p = nullptr;
    int virtRow = 0, realRow = 0, top = 0, height = 0;
    std::vector<stPlacedCell> cells; // those to paint, left to right
    // Its cells stand edge to edge, wide, without double lines: their grid lines can be stroked with other
    // rows' as one path.
    bool shareable = false;
};

stPlacedRow PlaceRow(const stTableRowPaint& p, bool kept)
{
    const kortaThemes::Compare& c = *p.colours;
    const CTableWrapper& w = *p.wrapper;
    stPlacedRow row;
    row.p = &p;
    row.virtRow = p.shown->AlignedRow(p.item) + 1;
    row.realRow = w.GetRealRowNum(p.side, row.virtRow);
    row.top = p.rc.top;
    row.height = p.rc.bottom - p.rc.top + 1;
    const int columns = static_cast<int>(p.geometry.widths.size());
    for (int col = 0; col < columns; ++col) {
        vd::stCellBorders b;
        if (!vd::UpdateCellBorders(p.geometry.widths, col, p.geometry.numberWidth, p.geometry.offset, 0, 1.0, b))
            continue;
        if (b.left > p.rc.right)
            break;
        // A cell reaches one pixel into the next.
        if (b.right + 1 < p.paintLeft)
            continue;
        if (b.left > p.paintRight)
            break;
        stPlacedCell cell;
        cell.col = col;
        cell.borders = b;
        cell.cell = wxRect(b.left, row.top, b.right - b.left, row.height);
        const vd::stCellKinds kinds = vd::CellKindsAt(w, *p.changed, p.side, row.virtRow, p.shown->AlignedColumn(col));
        cell.shade = vd::ChooseTableCellShade(kinds);
        cell.colours = ColoursOf(c, cell.shade);
        const bool active = p.item == p.activeRow && col == p.activeColumn;
        const bool picked = p.selected || (p.selectedColumns && std::binary_search(p.selectedColumns->begin(),
                                                                                   p.selectedColumns->end(), col));
        if (active || picked)
            cell.colours.back = wxCol(c.tableCompare.selectedItemBackground);
        cell.hatched = cell.colours.hatch && !active && !picked;
        row.cells.push_back(cell);
    }
    row.shareable = kept && !row.cells.empty() && row.height >= 2 && !p.hiddenAbove && !p.hiddenBelow &&
                    (!p.hiddenColumns || p.hiddenColumns->empty());
    for (std::size_t k = 0; row.shareable && k < row.cells.size(); ++k)
        row.shareable = row.cells[k].cell.width >= 3 &&
                        (k + 1 == row.cells.size() || row.cells[k + 1].cell.x == row.cells[k].cell.GetRight());
    return row;
}

// Rows whose grid lines go into one path: the same cells, one right under the other.
bool SameRun(const stPlacedRow& a, const stPlacedRow& b)
{
    if (!a.shareable || !b.shareable || b.top != a.top + a.height || b.height != a.height ||
        a.cells.size() != b.cells.size())
        return false;
    for (std::size_t k = 0; k < a.cells.size(); ++k)
        if (a.cells[k].col != b.cells[k].col || a.cells[k].cell.x != b.cells[k].cell.x ||
            a.cells[k].cell.width != b.cells[k].cell.width)
            return false;
    return true;
}

void PaintCellText(CellDrawer& texts, const stPlacedRow& row, const stPlacedCell& cell, const wxRect& clip,
                   const wxColour& markBack)
{
    if (cell.shade == vd::CELL_PLACEHOLDER)
        return;
    const stTableRowPaint& p = *row.p;
    const CTableWrapper& w = *p.wrapper;
    const int virtColumn = p.shown->AlignedColumn(cell.col);
    const wxString text = CellText(w.GetTableData(p.side), row.realRow, w.GetRealColumnNum(p.side, virtColumn));
    if (cell.shade == vd::CELL_CHANGED) {
        const int otherRow = w.GetRealRowNum(1 - p.side, row.virtRow);
        const int otherColumn = w.GetRealColumnNum(1 - p.side, virtColumn);
        const wxString other = CellText(w.GetTableData(1 - p.side), otherRow, otherColumn);
        const vd::stCharSpan span = vd::ChangedCharacters(text.ToStdWstring(), other.ToStdWstring());
        // A cell that only lost characters has none of its own to mark: the whole cell shows the change.
        const vd::stCharSpan whole{0, text.length()};
        DrawCellText(texts, clip, cell.cell, text, span.begin < span.end ? &span : &whole, cell.colours.text, markBack);
    } else {
        DrawCellText(texts, clip, cell.cell, text, nullptr, cell.colours.text, markBack);
    }
}

// A row's number as its text, written straight in wide characters: formatting it for every row of every
// paint cost a tenth of the page.
wxString NumberText(int n)
{
    wchar_t digits[12];
    wchar_t* end = digits + std::size(digits);
    wchar_t* at = end;
    unsigned v = static_cast<unsigned>(n);
    do
        *--at = static_cast<wchar_t>(L'0' + v % 10);
    while (v /= 10);
    return wxString(at, static_cast<std::size_t>(end - at));
}

// The row numbers last, over any cell scrolled under them.
void PaintRowNumber(CellDrawer& texts, const stPlacedRow& row)
{
    const stTableRowPaint& p = *row.p;
    if (p.geometry.numberWidth <= 0 || p.paintLeft >= p.rc.left + p.geometry.numberWidth)
        return;
    const kortaThemes::Compare& c = *p.colours;
    const wxRect numbers(p.rc.left, row.top, p.geometry.numberWidth, row.height);
    // A bookmarked row shows its number in red on a light label, as text panes show theirs.
    const wxColour numberBack = p.bookmarked ? BookmarkLabel()
                                : p.selected ? wxCol(c.tableCompare.selectedItemBackground)
                                             : wxCol(c.tableCompare.lineNumberPair.bg_);
    texts.Fill(numbers, numberBack);
    if (row.realRow > 0) {
        const wxString number = NumberText(row.realRow);
        const int tw = texts.Width(number);
        texts.Draw(number, numbers.GetRight() - tw - kTextIndent, row.top + (row.height - texts.CharHeight()) / 2,
                   p.bookmarked ? BookmarkNumber() : wxCol(c.tableCompare.lineNumberPair.fg_), &numbers);
    }
}

// Each cell whole in turn: a cell reaches one pixel into the next (its border and its right line), which the
// next one's ground paints over.
void PaintRowCellByCell(wxDC& dc, CellDrawer& texts, const stPlacedRow& row, const wxPen& gridPen,
                        const wxColour& markBack)
{
    const stTableRowPaint& p = *row.p;
    const int top = row.top, height = row.height;
    for (const stPlacedCell& c : row.cells) {
        const wxRect& cell = c.cell;
        texts.Fill(cell, c.colours.back);
        if (c.hatched)
            texts.Hatch(cell, wxCol(p.colours->tableCompare.differenceText.bg_));
        texts.Outline(cell.x, cell.y, cell.width, cell.height, gridPen);
        // The double lines beside hidden rows and columns.
        texts.Flush();
        if (p.hiddenAbove || p.hiddenBelow || (p.hiddenColumns && !p.hiddenColumns->empty()))
            dc.SetPen(gridPen);
        if (p.hiddenAbove)
            dc.DrawLine(cell.x, top + 1, cell.GetRight() + 1, top + 1);
        if (p.hiddenBelow)
            dc.DrawLine(cell.x, top + height - 1, cell.GetRight() + 1, top + height - 1);
        MarkHiddenColumns(dc, p, c.col, c.borders, top, height);
        PaintCellText(texts, row, c, cell, markBack);
    }
    PaintRowNumber(texts, row);
}

// Cell k of a row without the pixel column the next cell's ground paints over, the last cell whole.
wxRect ShortOfNext(const std::vector<stPlacedCell>& cells, std::size_t k)
{
    wxRect r = cells[k].cell;
    if (k + 1 < cells.size())
        --r.width;
    return r;
}

// The pieces of a one-pixel outline about its corners, each inside the corner's pixel (x, y).
void TopLeftCorner(cairo_t* cr, int x, int y)
{
    cairo_move_to(cr, x + 0.5, y + 1);
    cairo_line_to(cr, x + 0.5, y + 0.5);
    cairo_line_to(cr, x + 1, y + 0.5);
}
void TopRightCorner(cairo_t* cr, int x, int y)
{
    cairo_move_to(cr, x, y + 0.5);
    cairo_line_to(cr, x + 0.5, y + 0.5);
    cairo_line_to(cr, x + 0.5, y + 1);
}
void BottomRightCorner(cairo_t* cr, int x, int y)
{
    cairo_move_to(cr, x + 0.5, y);
    cairo_line_to(cr, x + 0.5, y + 0.5);
    cairo_line_to(cr, x, y + 0.5);
}
void BottomLeftCorner(cairo_t* cr, int x, int y)
{
    cairo_move_to(cr, x + 1, y + 0.5);
    cairo_line_to(cr, x + 0.5, y + 0.5);
    cairo_line_to(cr, x + 0.5, y);
}

// Rows [first, last) of one run painted as painting them cell by cell paints them, with a few paths for all
// instead of three for every cell: the grounds of a colour (each short of the pixel the next cell's ground
// covers, so none overlaps and their order does not matter), the grid lines' whole pixels, their corners,
// then the texts (each short of that pixel too).
void PaintRun(CellDrawer& texts, const std::vector<stPlacedRow>& rows, std::size_t first, std::size_t last,
              const wxPen& gridPen, const wxColour& markBack)
{
    std::vector<std::pair<wxColour, std::vector<wxRect>>> grounds;
    for (std::size_t r = first; r < last; ++r) {
        const std::vector<stPlacedCell>& cells = rows[r].cells;
        for (std::size_t k = 0; k < cells.size(); ++k) {
            const wxRect ground = ShortOfNext(cells, k);
            auto it = std::find_if(grounds.begin(), grounds.end(),
                                   [&](const auto& g) { return g.first == cells[k].colours.back; });
            if (it == grounds.end())
                it = grounds.insert(grounds.end(), {cells[k].colours.back, {}});
            it->second.push_back(ground);
        }
    }
    for (const auto& [colour, boxes] : grounds)
        texts.FillAll(boxes, colour);
    const wxColour hatch = wxCol(rows[first].p->colours->tableCompare.differenceText.bg_);
    for (std::size_t r = first; r < last; ++r) {
        const std::vector<stPlacedCell>& cells = rows[r].cells;
        for (std::size_t k = 0; k < cells.size(); ++k)
            if (cells[k].hatched)
                texts.Hatch(ShortOfNext(cells, k), hatch);
    }
    // The lines' whole pixels as boxes; pixel (x, y) is the square from (x, y) to (x + 1, y + 1).
    const std::vector<stPlacedCell>& place = rows[first].cells;
    const int left = place.front().cell.x, right = place.back().cell.x + place.back().cell.width;
    std::vector<wxRect> lines;
    for (std::size_t r = first; r < last; ++r) {
        const int top = rows[r].top, height = rows[r].height;
        for (std::size_t k = 0; k < place.size(); ++k) {
            const int x = place[k].cell.x, next = k + 1 < place.size() ? place[k + 1].cell.x : right;
            lines.emplace_back(x, top + 1, 1, height - 1);
            lines.emplace_back(x + 1, top, next - x - 1, 1);
        }
        lines.emplace_back(right, top + 1, 1, height - 1);
    }
    // No row below paints over the last one's bottom line.
    const int bottom = rows[last - 1].top + rows[last - 1].height;
    lines.emplace_back(left + 1, bottom, right - left - 1, 1);
    texts.FillAll(lines, gridPen.GetColour());
    // The corners, which the pen's joins cover in part, each a piece of the outline about its join: first the
    // bottom-right corner of every row's last cell, which the next row's top-right one goes over; then the
    // cells' top-left corners over their grounds, the top-right one of each row, and the bottom-left ones
    // under the last row, the first over nothing, the others over the line the cell before left there.
    std::vector<wxPoint> at;
    for (std::size_t r = first; r < last; ++r)
        at.emplace_back(right, rows[r].top + rows[r].height);
    texts.Pieces(gridPen, BottomRightCorner, at);
    at.clear();
    for (std::size_t r = first; r < last; ++r)
        for (const stPlacedCell& c : place)
            at.emplace_back(c.cell.x, rows[r].top);
    texts.Pieces(gridPen, TopLeftCorner, at);
    at.clear();
    for (std::size_t r = first; r < last; ++r)
        at.emplace_back(right, rows[r].top);
    texts.Pieces(gridPen, TopRightCorner, at);
    at.clear();
    for (const stPlacedCell& c : place)
        at.emplace_back(c.cell.x, bottom);
    texts.Pieces(gridPen, BottomLeftCorner, at);
    for (std::size_t r = first; r < last; ++r) {
        const std::vector<stPlacedCell>& cells = rows[r].cells;
        for (std::size_t k = 0; k < cells.size(); ++k) {
            PaintCellText(texts, rows[r], cells[k], ShortOfNext(cells, k), markBack);
        }
        PaintRowNumber(texts, rows[r]);
    }
}

} // namespace

wxString TableCellShownText(std::string_view bytes)
{
    // Most cells are short printable ASCII, which needs neither the decoder nor a look for line breaks: its
    // bytes are its characters.
    if (bytes.size() <= kMaxShownChars &&
        std::all_of(bytes.begin(), bytes.end(), [](char b) { return b >= 0x20 && b < 0x7F; }))
        return wxString(std::wstring(bytes.begin(), bytes.end()));
    if (bytes.size() > kMaxShownChars * 4)
        bytes = bytes.substr(0, kMaxShownChars * 4);
    wxString text = wxString::FromUTF8(bytes.data(), bytes.size());
    if (text.empty() && !bytes.empty())
        text = wxString::From8BitData(bytes.data(), bytes.size());
    if (text.length() > kMaxShownChars)
        text.Truncate(kMaxShownChars);
    // A quoted cell may hold line breaks; a grid row is one line, so each break shows as one mark (character for
    // character, so the changed characters' place stays right).
    for (std::size_t i = 0; i < text.length(); ++i)
        if (text[i] == '\n' || text[i] == '\r')
            text[i] = text[i] == '\r' && i + 1 < text.length() && text[i + 1] == '\n' ? wxUniChar(0x200B)
                                                                                     : wxUniChar(0x21B5);
    return text;
}

wxColour TableGridBackground(const kortaThemes::Compare& c) { return wxCol(c.tableCompare.matchText.bg_); }

void PaintTableRows(wxDC& dc, const std::vector<stTableRowPaint>& rows)
{
    std::vector<stPlacedRow> placed;
    placed.reserve(rows.size());
    dc.SetBackgroundMode(wxTRANSPARENT);
    CellDrawer texts(dc, rows.empty() || rows.front().keptLayouts);
    for (const stTableRowPaint& p : rows)
        if (p.wrapper && p.changed && p.colours && p.shown)
            placed.push_back(PlaceRow(p, texts.Kept()));
    for (std::size_t first = 0, last = 0; first < placed.size(); first = last) {
        const kortaThemes::Compare& c = *placed[first].p->colours;
        const wxPen gridPen = *wxThePenList->FindOrCreatePen(GridLineColour(c), 1, wxPENSTYLE_SOLID);
        const wxColour markBack = korta_util::GetContrastingShade(wxCol(c.tableCompare.differenceText.bg_));
        for (last = first + 1; last < placed.size() && SameRun(placed[last - 1], placed[last]); ++last) {
        }
        if (placed[first].shareable)
            PaintRun(texts, placed, first, last, gridPen, markBack);
        else
            for (std::size_t r = first; r < last; ++r)
                PaintRowCellByCell(dc, texts, placed[r], gridPen, markBack);
    }
}

void PaintTableRow(wxDC& dc, const stTableRowPaint& p) { PaintTableRows(dc, {p}); }

std::vector<std::pair<int, int>> TableRowHatches(const stTableRowPaint& p)
{
    std::vector<std::pair<int, int>> spans;
    if (!p.wrapper || !p.changed || !p.colours || !p.shown)
        return spans;
    const int virtRow = p.shown->AlignedRow(p.item) + 1;
    const int columns = static_cast<int>(p.geometry.widths.size());
    for (int col = 0; col < columns; ++col) {
        vd::stCellBorders b;
        if (!vd::UpdateCellBorders(p.geometry.widths, col, p.geometry.numberWidth, p.geometry.offset, 0, 1.0, b))
            continue;
        if (b.left > p.rc.right)
            break;
        if (b.right <= b.left)
            continue;
        const bool active = p.item == p.activeRow && col == p.activeColumn;
        const bool picked = p.selected || (p.selectedColumns && std::binary_search(p.selectedColumns->begin(),
                                                                                   p.selectedColumns->end(), col));
        const vd::stCellKinds kinds = vd::CellKindsAt(*p.wrapper, *p.changed, p.side, virtRow, p.shown->AlignedColumn(col));
        if (!active && !picked && Hatched(vd::ChooseTableCellShade(kinds)))
            spans.emplace_back(b.left, b.right);
    }
    return spans;
}
