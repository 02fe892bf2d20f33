// The text layouts whose rows the panes' painter draws: side by side (and its one-frame form), differences in
// context and the result list. Rows are a tab's height plus 5 tall, as the lists' rows.
#include <algorithm>

#include <wx/dc.h>

#include "foundation/compare/CompareMode.h"
#include "foundation/services/AppServices.h"
#include "reports/PrintedResultList.h"
#include "sessionframe/ui/PrintRows.h"
#include "sessionframe/ui/Printout.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "textview/BlockBorders.h"
#include "textview/ui/ListCtrlText3Ex.h"
#include "textview/ui/RelPane.h"
#include "themes/Compare.h"
#include "themes/ui/ToolkitThemeValues.h"

namespace {

constexpr int kRowPadding = 5;
// The sample the average character width of the page font is measured on.
constexpr const char* kWidthSample =
    "AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUuVvWwXxYyZz0123456789~!@#$%^&*()_+|/<>{}[] ";

} // namespace

// Chooses the text layout and counts its rows. A single pane comes first, then side by side, one
// frame, differences in context and, with none of these chosen, the result list. It returns false
// before touching m_layout when there are no panes to paint with, and GatherRows then prints plain
// report lines.
bool vdxPrintout::PrepareTextLayout(wxDC* dc)
{
    const vd::AppServices* app = vd::GetAppServices();
    // One pane's file prints as the one-frame layout of that pane, whatever the output format.
    const bool pane = m_nPrintLR >= 1 && m_nPrintLR <= 3;
    const bool sbs = !pane && app && app->m_bSBSResult, dic = !pane && app && app->m_bDICResult;
    const bool ofo = pane || (app && app->m_bOFOResult);
    vd::stTextPaneState state;
    if (!PrintPaneState(m_pParentSession, state))
        return false;
    if (pane && !m_pParentSession->TextView().GetPaneList(m_nPrintLR))
        return false;
    // Without a dc, as when HasRows asks, rows are counted but not measured, so m_nRowHeight is
    // valid for drawing only after a call with one.
    if (dc) {
        dc->SetFont(printFont);
        m_nRowHeight = dc->GetTextExtent("\t").GetHeight() + kRowPadding;
    }
    if (sbs || ofo) {
        m_layout = sbs ? Layout::SideBySide : Layout::OneFrame;
        // Must be set before SideBySidePanes is called below, which reads it: 0 means the panes
        // side by side, 1 to 3 that pane alone. An active view outside the range is pulled into
        // it, so 0 becomes 1.
        m_nOneFramePane = sbs ? 0 : pane ? m_nPrintLR : std::clamp(m_pParentSession->TextView().GetActiveView(), 1, 3);
        long long rows = 0;
        // The longest pane sets the number of rows; OnPrintSBS fills the shorter ones to the same
        // height.
        for (int pane : SideBySidePanes())
            rows = std::max<long long>(rows, PaneRows(pane));
        m_nPrintCountAllLine = rows;
        return true;
    }
    const vdSessionDetails* d = m_pParentSession->GetSessionDetails();
    m_layout = dic ? Layout::DiffInContext : Layout::ResultList;
    const stDicInput in = TextDicInput(*d, d->GetTextShowMode());
    // Both formats share m_dicRows and the same input, so DrawDicPage can page either of them.
    m_dicRows = dic ? DiffInContextRows(*state.mtw, in) : ResultListRows(*state.mtw, in);
    m_nPrintCountAllLine = static_cast<long long>(m_dicRows.size());
    return true;
}

// The panes a page prints, from left to right. Counting and drawing both ask here, so the columns
// agree with the rows counted. A three-way session with names for files 1 and 3 gives {1, 3}.
std::vector<int> vdxPrintout::SideBySidePanes() const
{
    if (m_nOneFramePane > 0)
        return {m_nOneFramePane};
    const vdSessionDetails* d = m_pParentSession->GetSessionDetails();
    std::vector<int> panes;
    const int last = d->GetCompareMode() == VD_MODE_TEXT_3WAY ? 3 : 2;
    for (int pane = 1; pane <= last; ++pane)
        if (d->IsFileNameSet(pane))
            panes.push_back(pane);
    return panes;
}

// Rows of a pane's list as it stands; a missing list, or a negative count, gives 0 and so a blank
// column.
int vdxPrintout::PaneRows(int pane) const
{
    CListCtrlText3Ex* list = m_pParentSession->TextView().GetPaneList(pane);
    return list ? std::max(0, list->GetItemCount(false)) : 0;
}

// Draws one page of the panes, row by row across the columns, and then the relation lines over the
// gaps. The pane state is a copy taken afresh for the page.
void vdxPrintout::OnPrintSBS(wxDC& dc, int page)
{
    vd::stTextPaneState state;
    const std::vector<int> panes = SideBySidePanes();
    if (panes.empty() || m_nPrintCountLineOnPage < 1 || !PrintPaneState(m_pParentSession, state))
        return;
    const auto& colours = PrintColours().textCompare;
    const wxColour matchBg = kortaThemes::wxCol(colours.matchText.bg_);
    const wxColour matchFg = kortaThemes::wxCol(colours.matchText.fg_);
    const wxColour gapColour = kortaThemes::wxCol(colours.activeSplitter3Way);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    const int x0 = static_cast<int>(leftMarginLogical);
    const int width = static_cast<int>(rightMarginLogical) - x0 + 1;
    // The gap between panes: two average characters, four where relation lines run through it.
    const double symbol = static_cast<double>(dc.GetTextExtent(kWidthSample).GetWidth()) / 84.0;
    // The divisor above is the sample's length, 84 characters with its closing space, and has to
    // follow any change to it. A sample 588 wide gives 7 a character, so the gap is 14, or 28 with
    // relation lines; a single pane has none.
    const int gap = panes.size() < 2 ? 0 : static_cast<int>((state.relationLines ? 4 : 2) * symbol);
    const int paneCount = static_cast<int>(panes.size());
    const int paneWidth = (width - gap * (paneCount - 1)) / paneCount;
    std::vector<int> counts;
    for (int pane : panes)
        counts.push_back(PaneRows(pane));
    const long long first = static_cast<long long>(page - 1) * m_nPrintCountLineOnPage + 1;
    const long long last = std::min(m_nPrintCountAllLine, static_cast<long long>(page) * m_nPrintCountLineOnPage);
    // Left edge of the gap after each pane but the last, matching where the loop below paints it:
    // from x0 20 with panes of 300 and a gap of 28, the gaps start at 320 and 648.
    std::vector<int> gapX;
    for (int i = 0; i + 1 < paneCount; ++i)
        gapX.push_back(x0 + (i + 1) * paneWidth + i * gap);
    int y = ContentTop();
    for (long long n = first; n <= last; ++n, y += m_nRowHeight) {
        int x = x0;
        for (int i = 0; i < paneCount; ++i) {
            const wxRect rect(x, y, paneWidth, m_nRowHeight);
            // Rows count from 1 and items from 0. The count is tested first, so the painter is not
            // asked for a row past the end of its pane.
            const bool drawn = n <= counts[static_cast<std::size_t>(i)] &&
                               PaintTextRow(dc, m_pParentSession, state, panes[static_cast<std::size_t>(i)],
                                            static_cast<int>(n - 1), rect, *m_paintBuffers);
            if (!drawn)
                FillPrintRect(dc, rect, matchBg);
            dc.SetTextForeground(matchFg);
            x += paneWidth;
            if (i + 1 < paneCount) {
                FillPrintRect(dc, wxRect(x, y, gap, m_nRowHeight), gapColour);
                x += gap;
            }
        }
    }
    // Drawn after the rows, since the gap strips painted with each row would cover the lines. With
    // a show filter on, none are drawn.
    if (state.relationLines && state.showFilter == 0 && gap > 0)
        DrawRelationLines(dc, state, panes, gapX, gap, first);
}

// Draws the lines that link the blocks of neighbouring panes, for the rows of this page. `gapX`
// holds one entry less than `panes`, entry i being the gap to the right of pane i.
void vdxPrintout::DrawRelationLines(wxDC& dc, const vd::stTextPaneState& state, const std::vector<int>& panes,
                                    const std::vector<int>& gapX, int gap, long long firstRow)
{
    // Counts from 0: page 2 of 40 rows starts at row 41, so top is 40.
    const int top = static_cast<int>(firstRow - 1);
    const int rows = m_nPrintCountLineOnPage;
    const wxPen previous = dc.GetPen();
    dc.SetPen(*wxThePenList->FindOrCreatePen(kortaThemes::wxCol(PrintColours().textCompare.relationalLines), 1,
                                             wxPENSTYLE_SOLID));
    // Pair 1-2 links panes 1 and 2, pair 2-3 panes 2 and 3, each only where both are printed next to each other.
    for (int pair = 1; pair <= 2; ++pair) {
        const auto at = std::find(panes.begin(), panes.end(), pair);
        // Panes {1, 3} get no lines, {2, 3} only those of pair 2-3, and {1, 2, 3} both. Testing
        // for the end before looking at the next pane keeps the read inside the list.
        if (at == panes.end() || at + 1 == panes.end() || *(at + 1) != pair + 1)
            continue;
        CResult* result = pair == 1 ? state.result12 : state.result23;
        int firstBlock = -1, lastBlock = -1;
        // Both sides are given the same window because the panes print the same rows next to each
        // other. A negative first block means the page has none.
        if (!result || !vd::GetVisibleResultsRP(state, pair, {top, rows}, {top, rows}, firstBlock, lastBlock) ||
            firstBlock < 0)
            continue;
        const wxRect area(gapX[static_cast<std::size_t>(at - panes.begin())], ContentTop(), gap, rows * m_nRowHeight);
        // A block running on over the page's edge is cut there.
        const vdFontKeepingClipper clip(dc, area);
        for (int n = firstBlock; n <= lastBlock; ++n) {
            // The call gets a copy, so the loop's own counter stays as it is. When no borders come
            // back, a negative number ends the pair, while any other just skips this block.
            int number = n;
            stChangeInfoTemp ci;
            if (vd::GetBlocksBorders(state, result, pair == 1 ? 0 : 2, number, ci, top, top, m_nRowHeight))
                CRelPane::DrawLinkingLine(&dc, area, area.y + static_cast<int>(ci.From0),
                                          area.y + static_cast<int>(ci.To0), area.y + static_cast<int>(ci.From1),
                                          area.y + static_cast<int>(ci.To1));
            else if (number < 0)
                break;
        }
    }
    // The loop leaves a pair with continue or break and never returns, so the caller's pen is put
    // back in every case.
    dc.SetPen(previous);
}

// Paints the differences in context, with signs or captions drawn by DrawDicPage and lines by the
// panes' painter. The changes to `state` below touch this page's copy, not the session's panes.
void vdxPrintout::OnPrintDIC(wxDC& dc, int page)
{
    vd::stTextPaneState state;
    if (!PrintPaneState(m_pParentSession, state))
        return;
    // Every line is painted as itself: no show filter maps the rows and long lines are not wrapped.
    state.showFilter = 0;
    state.wrapped = nullptr;
    DrawDicPage(dc, page, [&](const stDicRow& row, const wxRect& rect) {
        // Set for each row, because neighbouring rows of a three-way session may belong to
        // different pairs; the painter reads it from the state.
        state.viewMode = row.pair;
        PaintTextRow(dc, m_pParentSession, state, row.pane, row.line - 1, rect, *m_paintBuffers);
    });
}

void vdxPrintout::OnPrintTextRes(wxDC& dc, int page)
{
    vd::stTextPaneState state;
    if (!PrintPaneState(m_pParentSession, state))
        return;
    // Each row is the virtual line itself, never wrapped.
    state.showFilter = 0;
    state.wrapped = nullptr;
    // Differs from OnPrintDIC in the closing false: no room is kept for signs, so lines start at
    // the left margin, and dividers are set low.
    DrawDicPage(
        dc, page,
        [&](const stDicRow& row, const wxRect& rect) {
            state.viewMode = row.pair;
            PaintTextRow(dc, m_pParentSession, state, row.pane, row.line - 1, rect, *m_paintBuffers);
        },
        false);
}

// Pages m_dicRows for the text and table layouts alike. It draws each row's own text, then hands
// the rectangle of a line to `paintLine`. Rows without a painted line still take a full row, as
// the page count assumes.
void vdxPrintout::DrawDicPage(wxDC& dc, int page, const std::function<void(const stDicRow&, const wxRect&)>& paintLine,
                              bool signed_)
{
    // Stops a count of zero or less, possible on a small page, before it is cast to an unsigned
    // type below.
    if (m_nPrintCountLineOnPage < 1)
        return;
    const auto& colours = PrintColours().textCompare;
    const wxColour matchFg = kortaThemes::wxCol(colours.matchText.fg_);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    const wxSize tab = dc.GetTextExtent("\t");
    const int x = static_cast<int>(leftMarginLogical);
    // Signs get two tabs at the left: with the margin at 20 and a tab of 56, lines start at 132.
    // The width shrinks by as much, so the right edge stays at the margin.
    const int indent = signed_ ? x + 2 * tab.GetWidth() : x;
    const int width = static_cast<int>(rightMarginLogical) - indent + 1;
    const std::size_t first = static_cast<std::size_t>(page - 1) * static_cast<std::size_t>(m_nPrintCountLineOnPage);
    const std::size_t end = std::min(m_dicRows.size(), first + static_cast<std::size_t>(m_nPrintCountLineOnPage));
    int y = ContentTop();
    for (std::size_t i = first; i < end; ++i, y += m_nRowHeight) {
        const stDicRow& row = m_dicRows[i];
        // Captions, headers and signs stand on the white page, in black whatever the theme; a result list's
        // divider sits low in its row, near the line it leads to.
        dc.SetTextForeground(*wxBLACK);
        // Most rows are lines without a text of their own: nothing to measure or draw before their painter.
        if (!row.text.empty()) {
            // Centres the text on three quarters of the row's height: a row of 20 and characters
            // 15 high give 15 - 7, so the divider starts 8 below the row's top.
            const int low = signed_ ? 0 : static_cast<int>(0.75 * m_nRowHeight + 0.5) - dc.GetCharHeight() / 2;
            dc.DrawText(row.text, x, y + low);
        }
        // Other kinds consist of their text alone. A line may have both, its text at the margin
        // and the painted row beside it.
        if (row.kind != stDicRow::Line)
            continue;
        paintLine(row, wxRect(indent, y, width, m_nRowHeight));
        dc.SetTextForeground(matchFg);
    }
}
