// Painting one text row: colour decision, gutter, ruler, intra-line segments, selection and caret.
#include "textview/ui/UniDraw.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <optional>

#include <cairo.h>

#include <wx/dcclient.h>
#include <wx/graphics.h>
#include <wx/settings.h>

#include "foundation/compare/ViewMode.h"
#include "foundation/services/UiScale.h"
#include "foundation/ui/RectDrawing.h"
#include "foundation/ui/ToolkitColours.h"
#include "model/HighlightResult.h"
#include "model/MainTextWrapper.h"
#include "textview/GitArea.h"
#include "textview/IgnoredText.h"
#include "textview/ui/FontKeepingClipper.h"
#include "textview/ui/ListCtrlWnd.h"
#include "textview/ui/RowFill.h"
#include "foundation/ui/TextLayoutCache.h"
#include "themes/CompareColours.h"
#include "themes/ThemeLibrary.h"
#include "themes/ui/ToolkitThemeValues.h"

using kortaThemes::wxCol;

namespace {

// Without a theme the active line is light yellow and aligned gutters light blue.
const wxColour kActiveLineFallback(255, 255, 170);
const wxColour kAlignedBlockFallback(84, 214, 241);
using vd::CurrentPaintTheme;

// Both edges are rounded on their own rather than the width, so spans sharing an edge meet without
// a gap or overlap: 10.4 to 20.6 fills pixels 10 to 20 and the next span starts at 21. The row's
// bottom is inclusive, so a top of 40 and a bottom of 59 give 20 pixels. A span that rounds to no
// width draws nothing.
void FillSpan(wxDC& dc, double x0, double x1, const tagRECTVDX& row, const wxColour& colour)
{
    int left = static_cast<int>(std::lround(x0)), right = static_cast<int>(std::lround(x1));
    if (right <= left)
        return;
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(*wxTheBrushList->FindOrCreateBrush(colour));
    dc.DrawRectangle(left, static_cast<int>(row.top), right - left, static_cast<int>(row.bottom - row.top + 1));
}

// One line of row text, drawn on the drawing context itself where the device context would only add a
// measure of the text after drawing it (for a bounding box nothing reads), which cost as much as the drawing;
// its layout is kept for the next paint. Texts with a line break, an opaque background or another raster mode
// take the device context's way.
// The colour is the painter's, handed to the device context only when the toolkit draws: setting it there
// makes the graphics context build a new font each time.
void DrawRowText(wxDC& dc, const wxString& text, int x, int y, const wxColour& colour)
{
    wxGraphicsContext* gc = dc.GetGraphicsContext();
    const bool direct = gc && dc.GetBackgroundMode() == wxBRUSHSTYLE_TRANSPARENT && dc.GetLogicalFunction() == wxCOPY &&
                        text.find('\n') == wxString::npos;
    // Empty text counts as drawn. When the layout cache declines a text, Draw returns false and
    // the toolkit calls below take over, so the text still appears.
    if (direct && (text.empty() || vd::CTextLayoutCache::Instance().Draw(*gc, dc.GetFont(), colour, text, x, y)))
        return;
    if (dc.GetTextForeground() != colour)
        dc.SetTextForeground(colour);
    if (direct)
        gc->DrawText(text, x, y);
    else
        dc.DrawText(text, x, y);
}

// Clips the drawing to one row's text cell on the paint's own cairo context while it lives. The device context's
// clipping builds a scratch path object (a surface and a context of its own) for every rectangle, which cost
// as much as the row's text. Without a graphics context the device context clips.
class CellClip {
public:
    // The cairo_save here is matched by the cairo_restore in the destructor, so clips must end in
    // the reverse order of their creation. The restore also takes back other cairo state set on
    // this context in between, not just the clip.
    CellClip(wxDC& dc, const wxRect& cell)
    {
        wxGraphicsContext* gc = dc.GetGraphicsContext();
        m_cr = gc ? static_cast<cairo_t*>(gc->GetNativeContext()) : nullptr;
        if (!m_cr) {
            m_clipper.emplace(dc, cell);
            return;
        }
        cairo_save(m_cr);
        // cairo_clip intersects the current clip with the whole current path, so a path left over
        // from earlier drawing would widen the cell if it were not dropped first.
        cairo_new_path(m_cr);
        cairo_rectangle(m_cr, cell.x, cell.y, cell.width, cell.height);
        cairo_clip(m_cr);
    }
    // A copy would run cairo_restore a second time for a single cairo_save.
    CellClip(const CellClip&) = delete;
    CellClip& operator=(const CellClip&) = delete;
    ~CellClip()
    {
        if (m_cr)
            cairo_restore(m_cr);
    }

private:
    // Just one of the two members does the clipping: a null context means m_clipper holds the clip
    // and ends it when it is destroyed.
    cairo_t* m_cr = nullptr;
    std::optional<vdFontKeepingClipper> m_clipper;
};

// Setting a font on the device context rebuilds the graphics context's font even when it is the same one.
void UseFont(wxDC& dc, const wxFont& font)
{
    // The test compares the shared font data by pointer, not by attributes. Two equal fonts built
    // separately still cause a set, while copies of one font do not. An invalid font is passed on
    // in any case.
    if (dc.GetFont().GetRefData() != font.GetRefData() || !font.IsOk())
        dc.SetFont(font);
}

} // namespace

// The dark difference shade is computed from the theme's difference background, so it follows a
// theme change without an entry of its own. An id not listed takes the match background.
wxColour RowBackground(const kortaThemes::Compare& c, vd::RowColourId id)
{
    const auto& t = c.textCompare;
    switch (id) {
    case vd::ROWCLR_DIFF: return wxCol(t.differenceText.bg_);
    case vd::ROWCLR_NAV12: return wxCol(t.mergeBlockHeader12.bg_);
    case vd::ROWCLR_NAV23: return wxCol(t.mergeBlockHeader23.bg_);
    case vd::ROWCLR_MERGED: return wxCol(t.mergedBlockBackground);
    case vd::ROWCLR_DIFF_DARK: return korta_util::GetContrastingShade(wxCol(t.differenceText.bg_));
    case vd::ROWCLR_MATCH:
    default: return wxCol(t.matchText.bg_);
    }
}

// Merged rows have a background of their own but share the match text colour, and both difference
// shades share one text colour. A new row colour id needs a case here and in RowBackground, or it
// falls back to the match colours.
wxColour RowForeground(const kortaThemes::Compare& c, vd::RowColourId id)
{
    const auto& t = c.textCompare;
    switch (id) {
    case vd::ROWCLR_DIFF:
    case vd::ROWCLR_DIFF_DARK: return wxCol(t.differenceText.fg_);
    case vd::ROWCLR_NAV12: return wxCol(t.mergeBlockHeader12.fg_);
    case vd::ROWCLR_NAV23: return wxCol(t.mergeBlockHeader23.fg_);
    case vd::ROWCLR_MERGED:
    case vd::ROWCLR_MATCH:
    default: return wxCol(t.matchText.fg_);
    }
}

// All flags are cleared first, so at most one is set afterwards. Frame 2 counts only with a third
// file or a three-way compare and frame 4 only in a three-way compare; otherwise no flag is set,
// which drawitem_Frame meets as pane 0 and refuses. GetDiffWidth, SourceAtX and drawitem_Frame run
// this before they ask Pane().
void CVDUniDraw::GetAddVariables(CListCtrlWnd* pListCtrl)
{
    m_b_Frame1 = m_b_Frame2 = m_b_Frame3 = m_b_this_L = m_b_this_R = false;
    if (!pListCtrl || !m_state)
        return;
    switch (pListCtrl->GetFrameID()) {
    case 0: m_b_Frame1 = true; break;
    case 1: m_b_Frame2 = true; break;
    case 2: m_b_Frame3 = m_state->threeWay || m_state->file3; break;
    case 3: m_b_this_L = true; break;
    case 4: m_b_this_R = m_state->threeWay; break;
    default: break;
    }
}

// The index counts from the start of the row, not of the line, so callers subtract wrapStartChar
// first. The result holds only for the row last formatted by FormatShownPart and with m_originX
// set for it.
double CVDUniDraw::TextX(int sourceIndex) const { return m_originX + m_buf.positions.PixelOfSource(m_buf.line, sourceIndex); }

bool CVDUniDraw::MergedRow(const vd::stTextRowData& row) const
{
    CMainTextWrapper* mtw = m_state->mtw;
    // Pane 3 of a Git session also marks the lines its merge took.
    if (m_b_Frame3 && m_state->showFilter != 2 && mtw->IsGitMerged(3, row.line + 1, 0))
        return true;
    // The block query is an optional callback; without it only the Git answer above can mark a row
    // as merged.
    if (!m_state->isMergedBlock)
        return false;
    // Rows count lines from 0 and the wrapper from 1, hence the added 1. The table says in which
    // file's numbering the real line is wanted.
    auto real = [&](int table) { return mtw->GetRealLineNum(static_cast<unsigned char>(table), row.line + 1, false, true); };
    const int v = m_state->viewMode;
    // With matches only shown every pane asks as the active pair's middle pane.
    const int pane = m_state->showFilter == 2 ? 2 : Pane();
    if (pane == 1)
        return m_state->isMergedBlock(1, 1, real(0), 0);
    if (pane == 3)
        return m_state->isMergedBlock(2, 3, real(3), 3);
    // Here the view mode serves both as the pair asked about and as the table for the line lookup.
    return m_state->isMergedBlock(v, 2, real(v), v);
}

// Collects the session's and the row's state into one input, lets vd::ChooseTextRowColours decide
// and paints the outcome. When the decision is to fill nothing, clrTextPrev and bIsNavigation keep
// what the caller put in, so both must be set before the call.
void CVDUniDraw::drawitem_SetLineBkColor(const kortaThemes::Compare& c, wxDC& dc, const tagRECTVDX& rect,
                                         const vd::stTextRowData& row, int nItem, wxColour& clrTextPrev,
                                         bool& bIsNavigation)
{
    vd::stRowColourInput in;
    in.pane = Pane();
    in.showFilter = m_state->showFilter;
    in.viewMode = m_state->viewMode;
    in.gradientMode = m_state->threeWay && m_state->file1 && m_state->file2 && m_state->file3;
    in.emptyLines = m_state->emptyLines;
    in.relationLines = m_state->relationLines;
    // A pair counts as not compared as soon as either of its files is absent. The second pair also
    // needs the three-way mode, so a third file alone does not enable it.
    in.compareNothing12 = !(m_state->file1 && m_state->file2);
    in.compareNothing23 = !(m_state->threeWay && m_state->file2 && m_state->file3);
    in.nDiff11 = row.nDiff11;
    in.nDiff12 = row.nDiff21;
    in.nDiff23 = row.nDiff23;
    in.nDiff33 = row.nDiff33;
    in.item = nItem;
    in.diffPos1_12 = m_state->diffPos1_12;
    in.diffPos2_12 = m_state->diffPos2_12;
    in.diffPos1_23 = m_state->diffPos1_23;
    in.diffPos2_23 = m_state->diffPos2_23;
    in.mergedBlock = MergedRow(row);
    // The callback counts rows from 1 while nItem counts from 0. Without a callback the answer is
    // false.
    in.mergeModelHolds = m_state->mergeModelHolds && m_state->mergeModelHolds(nItem + 1, 1);
    vd::stRowFill fill = vd::ChooseTextRowColours(in);
    if (fill.style == vd::ROWFILL_NONE)
        return;
    if (fill.style == vd::ROWFILL_GRADIENT) {
        wxRect r(static_cast<int>(rect.left), static_cast<int>(rect.top), static_cast<int>(rect.right - rect.left + 1),
                 static_cast<int>(rect.bottom - rect.top));
        // The gradient runs from left to right, starting with the row's own background and ending
        // in the second colour.
        dc.GradientFillLinear(r, RowBackground(c, fill.background), RowBackground(c, fill.gradientTo), wxRIGHT);
    } else if (fill.style == vd::ROWFILL_HATCH) {
        vd::FillRowHatched(dc, rect, RowBackground(c, vd::ROWCLR_MATCH), RowBackground(c, fill.background));
    } else {
        vd::FillRow(dc, rect, RowBackground(c, fill.background));
    }
    clrTextPrev = RowForeground(c, fill.text);
    if (fill.navigation)
        bIsNavigation = true;
}

// Draws the number and moves rcLabel past the number column for the next column. When numbers are
// off it returns false and leaves rcLabel alone. Otherwise rcLabel ends 2 pixels beyond the column
// because of the indent, which drawitem_Frame takes back on a true result.
bool CVDUniDraw::drawitem_lineNumbers(wxDC& dc, tagRECTVDX& rcLabel, const vd::stTextRowData& row, int nNumWidth,
                                      unsigned markLine)
{
    if (!m_state->showLineNumbers)
        return false;
    wchar_t number[12];
    vd::LineNumberText(vd::OwnState(row), row.realLine, row.Wrapped(), row.wrapStartByte, row.wrapPadding, number);
    rcLabel.left += 2;
    rcLabel.right += 2;
    // A bookmarked line shows its number in red on a light label; a row that shows no number keeps the label.
    const int pane = row.table == 0 ? 1 : row.table == 3 ? 3 : 2;
    if (markLine > 0 && m_state->isBookmarked && m_state->isBookmarked(pane, markLine)) {
        // Subtracting 2 undoes the indent so that the label covers the same span drawitem_Frame
        // filled for the numbers. For a column starting at 0 and 40 wide, rcLabel.left is 2 here
        // and the label covers 0 to 39.
        vd::FillRow(dc, {rcLabel.left - 2, rcLabel.top, rcLabel.left - 2 + nNumWidth - 1, rcLabel.bottom},
                    wxColour(255, 255, 188));
        if (number[0])
            DrawRowText(dc, m_buf.run.assign(number), static_cast<int>(rcLabel.left), static_cast<int>(rcLabel.top),
                        wxColour(255, 0, 0));
    } else if (number[0]) {
        DrawRowText(dc, m_buf.run.assign(number), static_cast<int>(rcLabel.left), static_cast<int>(rcLabel.top),
                    m_textColour);
    }
    rcLabel.left += nNumWidth;
    rcLabel.right += nNumWidth;
    return true;
}

// Expects rcLabel.left at the end of the number column and moves it past the indicator column,
// whether or not a text was drawn. When indicators are off it returns false and rcLabel stays put.
bool CVDUniDraw::drawitem_diffIndicator(const kortaThemes::Compare& c, wxDC& dc, tagRECTVDX& rcLabel,
                                        const vd::stTextRowData& row, int nDiffWidth)
{
    if (!m_state->diffIndicator)
        return false;
    m_textColour = wxCol(c.textCompare.matchText.fg_);
    // Tables 0 and 1 take their marks from the first pair, tables 2 and 3 from the second.
    const bool firstPair = row.table < 2;
    const wchar_t* text = firstPair ? vd::DiffIndicatorText(row.nDiff11, row.nDiff21)
                                    : vd::DiffIndicatorText(row.nDiff23, row.nDiff33);
    // The middle pane draws no indicator text, yet keeps the column.
    if (m_state->showFilter != 2 && text[0] && !m_b_Frame2) {
        m_buf.run.assign(text);
        DrawRowText(dc, m_buf.run, static_cast<int>(rcLabel.left + 3), static_cast<int>(rcLabel.top), m_textColour);
    }
    rcLabel.left += nDiffWidth;
    rcLabel.right += nDiffWidth;
    return true;
}

// Paints background, base line, notches and numbers, starting at the first column that is not
// scrolled out. Its scratch vectors and measured label sizes live in the list control's ruler
// data, so later paints reuse them. On return the list's font and a transparent pen are set.
void CVDUniDraw::drawitem_Ruler(wxDC& dc, CListCtrlWnd* pListCtrl, int gutterWidth, int scrollColumns)
{
    const int height = pListCtrl ? pListCtrl->GetRulerHeight() : 0;
    if (height <= 0)
        return;
    const kortaThemes::Compare& c = kortaThemes::GetCompare(CurrentPaintTheme());
    const wxColour bg = wxCol(c.textCompare.lineNumberPair.bg_), fg = wxCol(c.textCompare.lineNumberPair.fg_);
    const int width = pListCtrl->GetClientSize().GetWidth();
    tagRECTVDX r{0, 0, width - 1, height - 1};
    stColumnRulerDrawData& ruler = pListCtrl->GetRulerDrawData();
    // DrawRulerCaret takes its top edge from this rectangle.
    ruler.rctRuler = r;
    vd::FillRow(dc, r, bg);
    dc.SetPen(*wxThePenList->FindOrCreatePen(fg, static_cast<int>(vd::VDScale(1))));
    dc.DrawLine(1, height - 1, width, height - 1);
    UseFont(dc, ruler.lfRulerFont);
    // The measured label sizes belong to one font, so they are dropped when the ruler font's data
    // changes.
    if (ruler.labelFont.GetRefData() != ruler.lfRulerFont.GetRefData() || !ruler.labelFont.IsOk()) {
        ruler.labelSizes.clear();
        ruler.labelFont = ruler.lfRulerFont;
    }
    // The notches between two numbers go to the graphics context as one stroke; a number is drawn between them
    // in the order the columns come, as it may touch its neighbours' notches.
    wxGraphicsContext* gc = dc.GetLogicalFunction() == wxCOPY ? dc.GetGraphicsContext() : nullptr;
    ruler.notchTops.clear();
    ruler.notchBottoms.clear();
    // With a graphics context a notch is only queued and appears when strokeNotches runs; without
    // one it is drawn at once. Both ways keep the order of notches and numbers.
    auto notch = [&](int x, int top, int bottom) {
        if (!gc) {
            dc.DrawLine(x, top, x, bottom);
            return;
        }
        ruler.notchTops.emplace_back(x, top);
        ruler.notchBottoms.emplace_back(x, bottom);
    };
    auto strokeNotches = [&] {
        if (gc && !ruler.notchTops.empty())
            gc->StrokeLines(ruler.notchTops.size(), ruler.notchTops.data(), ruler.notchBottoms.data());
        ruler.notchTops.clear();
        ruler.notchBottoms.clear();
    };
    // The size of the number in m_buf.run, the number of `column`.
    auto labelSize = [&](int column) {
        // A negative column has no slot in the size list, so its number is measured anew each
        // time.
        if (column < 0)
            return dc.GetTextExtent(m_buf.run);
        // Only multiples of ten are labelled, so column 120 uses slot 12. A width of -1 marks a
        // slot not measured yet.
        const std::size_t index = static_cast<std::size_t>(column / 10);
        if (index >= ruler.labelSizes.size())
            ruler.labelSizes.resize(index + 1, wxSize(-1, -1));
        if (ruler.labelSizes[index].GetWidth() < 0)
            ruler.labelSizes[index] = dc.GetTextExtent(m_buf.run);
        return ruler.labelSizes[index];
    };
    // The step is a whole number of pixels, 8 for a character width of 8.7. The lower bound of 1
    // makes the loop below advance even when the width is reported as 0.
    const double step = std::max(1.0, std::floor(pListCtrl->GetCtrlCharWidth()));
    const int bottom = height - 1;
    // For a ruler 21 high, bottom is 20, t is 12 and m is 10. Ordinary notches then start at 12,
    // those on every fifth column at 10, and those under a number at 14, which leaves room for the
    // digits above.
    const int t = static_cast<int>(bottom - bottom / 2.5), m = bottom - bottom / 2;
    // With a gutter of 50 the first column stands at 58, without a gutter at 1.
    int x0 = gutterWidth + (gutterWidth > 0 ? 7 : 0) + 1;
    int column = scrollColumns;
    for (double x = x0; x < width; x += step, ++column) {
        int xi = static_cast<int>(x);
        if (column % 10 == 0) {
            wchar_t digits[16];
            std::swprintf(digits, 16, L"%d", column);
            m_buf.run.assign(digits);
            const wxSize size = labelSize(column);
            strokeNotches();
            DrawRowText(dc, m_buf.run, xi - size.GetWidth() / 2, m - static_cast<int>(size.GetHeight() / 1.5), fg);
            notch(xi, bottom - t / 2, bottom);
        } else {
            notch(xi, column % 5 == 0 ? m : t, bottom);
        }
    }
    // The notches after the last number are still queued at this point and would be lost without
    // this stroke.
    strokeNotches();
    UseFont(dc, pListCtrl->GetFont());
    dc.SetPen(*wxTRANSPARENT_PEN);
}

// Gathers the values drawitem_Ruler paints from, so that one look can be compared with another. A
// new input to the ruler's drawing belongs here as well, or two rulers that differ in it would
// have the same look. The font is recorded by its data pointer, so an equal font built separately
// counts as different.
vd::stRulerLook CVDUniDraw::RulerLook(CListCtrlWnd* pListCtrl, int gutterWidth, int scrollColumns,
                                      const wxColour& background) const
{
    const kortaThemes::Compare& c = kortaThemes::GetCompare(CurrentPaintTheme());
    vd::stRulerLook look;
    look.width = pListCtrl->GetClientSize().GetWidth();
    look.height = pListCtrl->GetRulerHeight();
    look.gutterWidth = gutterWidth;
    look.scrollColumns = scrollColumns;
    look.charWidth = pListCtrl->GetCtrlCharWidth();
    look.font = pListCtrl->GetRulerDrawData().lfRulerFont.GetRefData();
    look.background = background;
    look.rulerBackground = wxCol(c.textCompare.lineNumberPair.bg_);
    look.rulerForeground = wxCol(c.textCompare.lineNumberPair.fg_);
    return look;
}

// x is a pixel position in the pane, as DrawText leaves it in m_caretX. For a ruler 21 high
// starting at 0 the tick runs from 0 to 8, and with a character width of 9 the bar reaches 4
// pixels to either side.
void CVDUniDraw::DrawRulerCaret(wxDC& dc, CListCtrlWnd* pListCtrl, int x)
{
    const int height = pListCtrl->GetRulerHeight();
    if (height <= 0)
        return;
    // The caret's column stands out in the ruler: a tick from its top and a bar one character wide.
    const tagRECTVDX& ruler = pListCtrl->GetRulerDrawData().rctRuler;
    const int top = static_cast<int>(ruler.top), bottom = top + static_cast<int>(height / 2.5);
    const int half = static_cast<int>(std::max(1.0, pListCtrl->GetCtrlCharWidth()) / 2);
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_APPWORKSPACE), static_cast<int>(vd::VDScale(1))));
    dc.DrawLine(x, top, x, bottom);
    dc.DrawLine(x - half, bottom, x + half, bottom);
    dc.SetPen(*wxTRANSPARENT_PEN);
}

// from and to are display positions, which differ from source characters where a tab widens. They
// are clamped to the formatted text, which may stop before the line does: with 80 formatted
// characters, 70 to 100 draws 70 to 79. The colour is taken from m_textColour, so callers set that
// first.
void CVDUniDraw::DrawRun(wxDC& dc, int from, int to, double originX, int y)
{
    const std::wstring& text = m_buf.line.Text();
    from = std::clamp(from, 0, static_cast<int>(text.size()));
    to = std::clamp(to, from, static_cast<int>(text.size()));
    if (to <= from)
        return;
    m_buf.run.assign(text.data() + from, static_cast<std::size_t>(to - from));
    DrawRowText(dc, m_buf.run, static_cast<int>(std::lround(originX + m_buf.positions.PixelOfDisplay(from))), y,
                m_textColour);
}

namespace {

// The colour of a marked row's common text.
const kortaThemes::Color& CommonTextColour(const decltype(kortaThemes::Compare::textCompare)& t,
                                          const vd::stTextPaneState& s, const vd::stTextRowData& row)
{
    switch (vd::CommonTextPairs(s, row)) {
    case vd::COMMON_PAIR23: return t.commonText23;
    case vd::COMMON_PAIR123: return t.commonText123;
    case vd::COMMON_PAIR12:
    default: return t.commonText12;
    }
}

} // namespace

// FormatShownPart must have filled m_buf for this same row. The row's characters are cut into
// matching and differing segments, and every later step converts them to display positions and
// then to pixels from m_originX. A selected row skips the segment and ignored backgrounds, so the
// fill from drawitem_Frame stays visible.
void CVDUniDraw::DrawText(const kortaThemes::Compare& c, wxDC& dc, const tagRECTVDX& cell, const vd::stTextRowData& row,
                          bool selectedRow, const wxColour& textColour, const stSelDrawParams* pSel, int scrollColumns)
{
    const vd::CDisplayLine& line = m_buf.line;
    const int y = static_cast<int>(cell.top);
    const int firstShown = std::max(scrollColumns, 0);
    // The origin is where display column 0 would stand, often left of the cell. With the cell at
    // 60 and ten columns of 8 pixels scrolled out it is -20, which puts column 10 exactly at 60.
    m_originX = static_cast<double>(cell.left) - m_buf.positions.PixelOfDisplay(firstShown);
    const int total = line.SourceCount();

    bool marks = vd::RowQualifiesForCharHighlighting(*m_state, row);
    CHighlightResult ranges(m_state->threeWay ? 4 : 3, 0);
    change_info_hl* chain = nullptr;
    // The chain stays null when no ranges were loaded. It comes from ranges, which therefore has
    // to outlive the cutting below.
    if (marks && vd::LoadRowRanges(*m_state, row, ranges) > 0)
        chain = ranges.GetList();
    const bool side0 = row.table == 0 || row.table == 2;
    if (marks) {
        // A wrapped row cuts the whole line and keeps its own part.
        const int offset = row.wrapStartChar;
        // The ranges count from the start of the line, so the cut covers everything up to the
        // row's end: a row of 40 characters starting at 80 is cut as 120. KeepRowSegments then
        // reduces that to the row, whose segments the loops below read as counting from the row's
        // start.
        vd::CutRowSegments(chain, side0, offset + total, vd::OwnState(row) == 1 && !chain, m_buf.segments);
        if (offset > 0)
            vd::KeepRowSegments(m_buf.segments, offset, total);
    } else
        m_buf.segments.assign(1, {0, total, vd::SEGMENT_MATCH});

    const auto& t = c.textCompare;
    const wxColour common = wxCol(CommonTextColour(t, *m_state, row));
    // Backgrounds first, then what the compare ignored over them, then the text.
    if (marks && m_state->diffBackground && !selectedRow)
        for (std::size_t i = 0; i < m_buf.segments.size(); ++i) {
            const vd::stRowSegment& s = m_buf.segments[i];
            const int from = std::max(line.DisplayStart(s.from), firstShown), to = line.DisplayStart(s.to);
            if (to <= from)
                continue;
            double x0 = m_originX + m_buf.positions.PixelOfDisplay(from);
            // The last segment's background runs on to the cell's edge, so the area behind the
            // text has its colour too. FillSpan excludes its right end, hence the added 1.
            double x1 = i + 1 == m_buf.segments.size() ? static_cast<double>(cell.right + 1)
                                                       : m_originX + m_buf.positions.PixelOfDisplay(to);
            FillSpan(dc, x0, x1, cell, wxCol(s.kind == vd::SEGMENT_DIFF ? t.differenceText.bg_ : t.matchText.bg_));
        }
    if (!selectedRow)
        DrawIgnoreChars(c, dc, cell, row, firstShown);
    for (const vd::stRowSegment& s : m_buf.segments) {
        const int from = std::max(line.DisplayStart(s.from), firstShown), to = line.DisplayStart(s.to);
        if (to <= from)
            continue;
        m_textColour = !marks ? textColour : s.kind == vd::SEGMENT_DIFF ? wxCol(t.differenceText.fg_) : common;
        DrawRun(dc, from, to, m_originX, y);
    }

    // The selection is painted over the text in the system highlight colours.
    if (pSel && pSel->nStartPos >= 0 && pSel->nEndPos >= pSel->nStartPos) {
        // Selections count the line's characters; a wrapped row starts wrapStartChar characters in.
        const int selStart = std::clamp(pSel->nStartPos - row.wrapStartChar, 0, total);
        // For a row of 40 characters starting at 80, a selection from 70 to 95 becomes 0 to 15.
        // One that ends before the row becomes 0 to 0 and paints no highlight. The lower bound
        // selStart keeps the end from falling before the start.
        int selEnd = std::clamp(pSel->nEndPos - row.wrapStartChar, selStart, total);
        // A selection that ends on the shown terminator mark stops before it.
        if (m_state->display.showLT && selEnd == total && selEnd > selStart) {
            wchar_t last = line.Text().empty() ? 0 : line.Text().back();
            if (last == vd::kCrLfMark || last == vd::kCrOnlyMark || last == vd::kLfOnlyMark)
                --selEnd;
        }
        const int from = std::max(line.DisplayStart(selStart), firstShown), to = line.DisplayStart(selEnd);
        if (to > from) {
            FillSpan(dc, m_originX + m_buf.positions.PixelOfDisplay(from), m_originX + m_buf.positions.PixelOfDisplay(to),
                     cell, wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT));
            m_textColour = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT);
            DrawRun(dc, from, to, m_originX, y);
        }
        if (pSel->btDrawCursorState && pSel->bDrawCursor) {
            // State 1 puts the caret at the selection's start, 2 at its end and 4 at nCursorPos
            // taken as a character of the line. In any other state nCursorPos is already a pixel
            // position and is used unchanged.
            double x = pSel->btDrawCursorState == 1   ? TextX(selStart)
                       : pSel->btDrawCursorState == 2 ? TextX(selEnd)
                       : pSel->btDrawCursorState == 4
                           ? TextX(std::clamp(pSel->nCursorPos - row.wrapStartChar, 0, total))
                           : static_cast<double>(pSel->nCursorPos);
            int xi = static_cast<int>(std::lround(x));
            FillSpan(dc, xi - 1, xi + 1, cell, pSel->clrCursor);
            // Kept for drawitem_Frame, which marks the same column in the ruler once the cell's
            // clip has ended.
            m_caretX = xi;
        }
    }
    m_textColour = textColour;
}

// Paints the match background over the parts the compare ignored, which hides the difference
// colour there. It has to run after the segment backgrounds and before the text, or it would have
// no effect or cover the letters.
void CVDUniDraw::DrawIgnoreChars(const kortaThemes::Compare& c, wxDC& dc, const tagRECTVDX& cell,
                                 const vd::stTextRowData& row, int firstShown)
{
    // The table is checked first because it indexes ignoreBetween.
    const bool between = row.table >= 0 && row.table < 4 && m_state->ignoreBetween[row.table];
    if (!row.text || (!between && !m_state->columnIgnored))
        return;
    const vd::CDisplayLine& line = m_buf.line;
    vd::stIgnoredRowInput in;
    // For a wrapped row, text points into the middle of its line, and stepping back by
    // wrapStartByte gives the line's start. Regions can begin in an earlier row, so the bytes from
    // there to this row's end are handed over: a start of 100 and a length of 50 make 150.
    in.line = row.text - row.wrapStartByte;
    in.lineBytes = row.wrapStartByte + row.length;
    in.rowStartByte = row.wrapStartByte;
    in.rowStartChar = row.wrapStartChar;
    // The terminator is no character of the row: a region that runs to the line's end fills the rest of the row.
    int contentBytes = row.length;
    while (contentBytes > 0 && (row.text[contentBytes - 1] == '\n' || row.text[contentBytes - 1] == '\r'))
        --contentBytes;
    // The formatted line may be shorter than the row, as only the shown part is formatted, so the
    // smaller count keeps later lookups within it.
    in.rowChars = std::min(line.SourceCount(), vd::Utf8CharCount(row.text, contentBytes));
    in.columnIgnored = m_state->columnIgnored;
    in.between = between ? m_state->ignoreBetween[row.table] : nullptr;
    in.realLine = static_cast<int>(row.realLine);
    if (!vd::MarkIgnoredChars(in, m_buf.ignored))
        return;
    const wxColour match = wxCol(c.textCompare.matchText.bg_);
    const int total = in.rowChars;
    for (int i = 0; i < total;) {
        if (!m_buf.ignored[static_cast<std::size_t>(i)]) {
            ++i;
            continue;
        }
        // i and j bound one run of ignored characters: the flags 0 1 1 0 give i = 1 and j = 3, and
        // the search resumes at 3.
        int j = i;
        while (j < total && m_buf.ignored[static_cast<std::size_t>(j)])
            ++j;
        const int from = std::max(line.DisplayStart(i), firstShown), to = line.DisplayStart(j);
        // A run that reaches the row's end is painted even if all its characters are scrolled out,
        // because the rest of the cell still belongs to it.
        if (to > from || j == total) {
            const double x0 = m_originX + m_buf.positions.PixelOfDisplay(from);
            const double x1 = j == total ? static_cast<double>(cell.right + 1) : m_originX + m_buf.positions.PixelOfDisplay(to);
            FillSpan(dc, x0, x1, cell, match);
        }
        i = j;
    }
}

void CVDUniDraw::FormatShownPart(CListCtrlWnd* pListCtrl, const vd::stTextRowData& row, const tagRECTVDX& cell,
                                 int scrollColumns)
{
    // Only the shown part of the line is formatted: the scrolled-out columns, the cell's width in characters
    // and room for tabs widening what follows.
    const double average = std::max(pListCtrl->GetCtrlCharWidth(), 1.0);
    // A cell of 800 pixels with characters of 8 gives 101. The lower bound of 1 on the average
    // also prevents a division by zero.
    const int cellChars = static_cast<int>((cell.right - cell.left + 1) / average) + 1;
    const int tabRoom = std::max(m_state->display.tabLength, 1);
    vd::stDisplayOptions options = m_state->display;
    options.endLineType = row.endLineType;
    // Twice the cell's characters are formatted, so glyphs half as wide as the average still fill
    // the cell. With 20 columns scrolled out, 101 cell characters and tabs of 4, the limit is 226.
    m_buf.line.Format(row.text, row.length, options, std::max(scrollColumns, 0) + cellChars * 2 + tabRoom);
    const int tabLength = m_state->display.tabLength;
    // The positions belong to the line just formatted, so this has to follow every Format call, or
    // pixels and characters would no longer match.
    m_buf.positions.Measure(m_buf.line, [pListCtrl, tabLength](wchar_t ch) { return pListCtrl->GetGlyphWidth(ch, tabLength); });
}

// Gives two widths: iDiffWidth is what the gutter reserves, the return value is the part for
// indicators or the Git area. A column of 40 with a file to compare against reserves 40 and
// returns 20. With neither indicators nor a Git area iDiffWidth is not written, so callers set it
// to 0 beforehand.
int CVDUniDraw::GetDiffWidth(CListCtrlWnd* pListCtrl, int& iDiffWidth)
{
    GetAddVariables(pListCtrl);
    const int pane = Pane();
    // The middle pane has a partner if either outer file is there; the outer panes can only be
    // compared with the middle file.
    const bool partner = pane == 2 ? (m_state->file1 || m_state->file3) : m_state->file2;
    const int column = pListCtrl->GetColumnWidth(1);
    const bool gitArea = vd::ShowsGitArea(*m_state, pane);
    if (!m_state->diffIndicator) {
        // The Git area then fills the whole column, which the gutter keeps for it.
        if (gitArea)
            iDiffWidth = column;
        return gitArea ? column : 0;
    }
    iDiffWidth = column;
    return partner ? column / 2 : 0;
}

int CVDUniDraw::GutterWidth(CListCtrlWnd* pListCtrl)
{
    int diffWidth = 0;
    GetDiffWidth(pListCtrl, diffWidth);
    return (m_state->showLineNumbers ? pListCtrl->GetColumnWidth(0) : 0) + diffWidth;
}

// Both painting and SourceAtX take the text's left edge from here, which keeps a press on the
// character that was painted there. Numbers of 50 and a difference column of 20 put the text at
// 75; with no gutter at all it starts at 0.
int CVDUniDraw::TextCellLeft(CListCtrlWnd* pListCtrl)
{
    const int gutter = GutterWidth(pListCtrl);
    // A gap follows the gutter when it shows anything.
    return gutter + (gutter > 0 || m_state->showLineNumbers || m_state->diffIndicator ? 5 : 0);
}

// Turns a horizontal position in a row into a character index counted from the start of the whole
// line, or -1 when the row cannot be read. It formats the row into m_buf, replacing the line a
// previous paint left there.
int CVDUniDraw::SourceAtX(CListCtrlWnd* pListCtrl, int nItem, int x, int scrollColumns)
{
    if (!m_state || !m_state->mtw || !pListCtrl)
        return -1;
    GetAddVariables(pListCtrl);
    vd::stTextRowData row;
    if (!vd::ReadTextRow(*m_state, Pane(), nItem, row))
        return -1;
    if (!row.text)
        return row.wrapStartChar;
    // Only the horizontal edges matter for formatting, so top and bottom stay 0.
    tagRECTVDX cell{TextCellLeft(pListCtrl), 0, pListCtrl->GetClientSize().GetWidth() - 1, 0};
    FormatShownPart(pListCtrl, row, cell, scrollColumns);
    // This is the same origin DrawText computes, so scrolling shifts the press and the painted
    // text alike.
    const double origin = static_cast<double>(cell.left) - m_buf.positions.PixelOfDisplay(std::max(scrollColumns, 0));
    int content = row.length;
    while (content > 0 && (row.text[content - 1] == '\n' || row.text[content - 1] == '\r'))
        --content;
    // The terminator is no character to stand on: a press past the text stands after the last one.
    const int chars = vd::Utf8CharCount(row.text, content);
    // In a row that starts at character 80 and has 30 characters, a press far to the right gives
    // 110.
    return row.wrapStartChar + std::min(m_buf.positions.NearestSource(m_buf.line, x - origin), chars);
}

// Paints one row in layers: the fill over its whole width, the gutter columns over that, then
// number, indicator and text, and last the ruler's caret mark and the focus frame. The order
// matters because each layer covers part of the one before. Returns false without drawing when the
// state, the pane or the row is not available.
bool CVDUniDraw::drawitem_Frame(unsigned char btMode, vdxtagDRAWITEMSTRUCT* dis, CListCtrlWnd* pListCtrl,
                                const stSelDrawParams* pSel, int scrollColumns)
{
    if (!m_state || !m_state->mtw || !dis || !dis->hDC || !pListCtrl)
        return false;
    GetAddVariables(pListCtrl);
    const int pane = Pane();
    if (pane == 0)
        return false;
    const kortaThemes::Theme* theme = CurrentPaintTheme();
    const kortaThemes::Compare& c = kortaThemes::GetCompare(theme);
    const wxColour activeLine = theme ? wxCol(c.textCompare.activeLine.bg_) : kActiveLineFallback;
    const wxColour alignedBlock = theme ? wxCol(c.textCompare.alignedBlockBackground) : kAlignedBlockFallback;
    wxDC& dc = *dis->hDC;
    const int nItem = static_cast<int>(dis->itemID);
    const tagRECTVDX rcItem = dis->rcItem;

    vd::stTextRowData row;
    // A row that could not be read but still names a table is painted all the same, with
    // background and gutter. Only a row without a table is refused.
    if (!vd::ReadTextRow(*m_state, pane, nItem, row) && row.table < 0)
        return false;

    // Selection, caret and focus frame are painted in mode 0 only, so other modes give the plain
    // row.
    const bool onScreen = btMode == 0;
    vdxtagLVITEMW item;
    item.iItem = nItem;
    pListCtrl->GetItem(&item);
    bool selectedRow = onScreen && (item.state & (LVIS_SELECTED | LVIS_DROPHILITED));
    // Every row of a wrapped line paints selected when the line's first row is.
    long long firstRow = 0, lastRow = 0;
    if (onScreen && !selectedRow && m_state->wrapped && row.Wrapped() &&
        vd::VirtualLineRows(*m_state, pane, row.line + 1, firstRow, lastRow) && firstRow != nItem) {
        vdxtagLVITEMW head;
        head.iItem = static_cast<int>(firstRow);
        pListCtrl->GetItem(&head);
        selectedRow = (head.state & (LVIS_SELECTED | LVIS_DROPHILITED)) != 0;
    }
    const int numWidth = m_state->showLineNumbers ? pListCtrl->GetColumnWidth(0) : 0;
    int diffWidth = 0;
    GetDiffWidth(pListCtrl, diffWidth);

    // This start value is what remains when the colour decision fills nothing, and also for a
    // selected row, which skips that decision.
    wxColour clrTextPrev = RowForeground(c, vd::ROWCLR_MATCH);
    bool navigation = false;
    tagRECTVDX gutter = rcItem;
    gutter.right = gutter.left + numWidth + diffWidth - 1;
    if (selectedRow) {
        // The selected row is the active line, or the current difference when it is one.
        const bool current = m_state->viewMode == VD_VIEW_PAIR12
                                 ? (nItem == m_state->diffPos1_12 - 1 || nItem + 1 == m_state->diffPos2_12)
                                 : (nItem == m_state->diffPos2_23 - 1 || nItem + 1 == m_state->diffPos1_23);
        navigation = current;
        vd::FillRow(dc, rcItem,
                    current
                        ? RowBackground(c, m_state->viewMode == VD_VIEW_PAIR12 ? vd::ROWCLR_NAV12 : vd::ROWCLR_NAV23)
                        : activeLine);
    } else {
        // The edited background below replaces the fill made here, but the text colour chosen by
        // this call stays in force.
        drawitem_SetLineBkColor(c, dc, rcItem, row, nItem, clrTextPrev, navigation);
        if (row.edited || row.inserted)
            vd::FillRow(dc, rcItem, wxCol(c.textCompare.editedBlockBackground));
    }
    // Lines above the alignment points show it in the gutter.
    const bool aligned = vd::RowIsAligned(*m_state, row);
    if (numWidth > 0) {
        tagRECTVDX numbers = rcItem;
        numbers.right = numbers.left + numWidth - 1;
        vd::FillRow(dc, numbers, aligned ? alignedBlock : wxCol(c.textCompare.lineNumberPair.bg_));
    }
    if (diffWidth > 0) {
        tagRECTVDX marks = rcItem;
        marks.left += numWidth;
        marks.right = marks.left + diffWidth - 1;
        vd::FillRow(dc, marks, aligned       ? alignedBlock
                               : selectedRow ? wxCol(c.textCompare.differenceIndicatorBackground)
                                             : wxCol(c.textCompare.lineNumberPair.bg_));
    }

    tagRECTVDX label = rcItem;
    UseFont(dc, pListCtrl->GetFont());
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    m_textColour = wxCol(c.textCompare.lineNumberPair.fg_);
    label.right = label.left;
    bool drewNumber = drawitem_lineNumbers(dc, label, row, numWidth, row.realLine);
    if (drewNumber)
        label.left -= 2; // the number's own indent is not part of the columns
    drawitem_diffIndicator(c, dc, label, row, diffWidth);

    tagRECTVDX cell = rcItem;
    cell.left = TextCellLeft(pListCtrl);
    // On screen the text column ends where the pane does; a page row is as wide as the page, and a text cell cut
    // to the pane's width there left the rest of a changed row in another colour.
    if (onScreen && pListCtrl->GetColumnWidth(2) > 0)
        cell.right = std::min<std::int64_t>(cell.right, cell.left + pListCtrl->GetColumnWidth(2));

    // clrTextPrev itself is left unchanged for a selected row, as the focus frame below is drawn
    // with it.
    wxColour textColour = clrTextPrev;
    if (selectedRow) {
        // Only the active pair counts: in the first pair's view a row that differs just in the
        // second pair gets the match text colour.
        const bool differs =
            m_state->viewMode == VD_VIEW_PAIR12 ? (row.nDiff11 || row.nDiff21) : (row.nDiff23 || row.nDiff33);
        textColour = RowForeground(c, differs ? vd::ROWCLR_DIFF : vd::ROWCLR_MATCH);
    }

    FormatShownPart(pListCtrl, row, cell, scrollColumns);
    if (row.text) {
        // The clip ends with this block. It has to, since the ruler's caret mark and the focus
        // frame reach outside the text cell.
        CellClip clip(dc, wxRect(static_cast<int>(cell.left), static_cast<int>(cell.top),
                                    static_cast<int>(cell.right - cell.left + 1), static_cast<int>(cell.bottom - cell.top + 1)));
        DrawText(c, dc, cell, row, selectedRow, textColour, onScreen ? pSel : nullptr, scrollColumns);
    } else {
        // A row without text skips DrawText, so the origin is set here; otherwise TextX would
        // still measure from the row painted before.
        m_originX = static_cast<double>(cell.left);
    }
    if (onScreen && pSel && pSel->bDrawRuler && m_caretX >= 0)
        DrawRulerCaret(dc, pListCtrl, m_caretX);

    // The item must be focused and its list must also hold the keyboard focus, so a pane that lost
    // the keyboard shows no frame.
    if (onScreen && (item.state & LVIS_FOCUSED) && wxWindow::FindFocus() == pListCtrl) {
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.SetPen(*wxThePenList->FindOrCreatePen(clrTextPrev));
        dc.DrawRectangle(static_cast<int>(rcItem.left), static_cast<int>(rcItem.top),
                         static_cast<int>(rcItem.right - rcItem.left + 1), static_cast<int>(rcItem.bottom - rcItem.top));
        dc.SetPen(*wxTRANSPARENT_PEN);
    }
    (void)navigation;
    return true;
}
