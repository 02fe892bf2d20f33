// CTextModes: row counts under the show filter, rows and lines, column widths, which auxiliary views are
// shown, and the repaint requests to the views.
#include "foundation/compare/ViewMode.h"
#include "text/TextModes.h"

#include <algorithm>

#include <wx/intl.h>

#include "foundation/compare/CompareMode.h"
#include "foundation/services/AppServices.h"
#include "model/MainTextWrapper.h"
#include "session/SessionDetails.h"
#include "themes/CompareColours.h"
#include "themes/ThemeLibrary.h"

namespace {

// Pixels after the widest line number in the line-number column.
constexpr int kLineNumberMargin = 6;
// Pixels the bottom line views keep free right of their text column.
constexpr int kBottomViewMargin = 10;
// Characters added to a text column's width in characters (the last partly visible ones and the caret).
constexpr int kExtraColumnChars = 5;
// Width of a scrollable map's column, and of the map without its scroll bar.
constexpr int kMapColumnWidth = 27;
constexpr int kMapWidth = 28;
// Rows every text list holds at least before long lines are cut into wrapped blocks.
constexpr int kProvisionalWrappedRows = 1000;

} // namespace

// Unwrapped counts come from m_pMTW by file side (0 to 3), wrapped ones from the session's blocks
// by pane (1 to 3). A result of 0 means that there is no session or no text wrapper and that the
// outputs were not touched. bJustFromFile counts file lines even with wrapping on, which
// UpdateLinesBlock needs before any block is cut.
int CTextModes::GetLinesCountForShows(int& nLine1, int& nLine2, int& nLine3, int bJustFromFile, int* piCount2_23)
{
    vdSessionDetails* d = Details();
    if (!d || !m_pMTW)
        return 0;
    const int filter = d->GetTextShowMode();
    const bool wrapped = d->m_bWrapLongLines && !bJustFromFile;
    const bool git = IsGit();
    if (!wrapped) {
        auto count = [&](unsigned char side) -> int {
            switch (filter) {
            case 1: return static_cast<int>(m_pMTW->GetDiffAndFakeCount(side));
            case 2: return static_cast<int>(m_pMTW->GetMatchCount(side));
            default: return static_cast<int>(m_pMTW->GetVirtCount(side));
            }
        };
        // Sides 0, 1 and 3 are the files of panes 1, 2 and 3. Side 2 is the middle file again, as
        // a member of the second pair, with its own rows.
        nLine1 = count(0);
        nLine2 = count(1);
        nLine3 = count(3);
        // The middle pane has one count for each pair. A caller that passes piCount2_23 gets both;
        // otherwise the active pair decides which one nLine2 holds. In a Git session under the
        // "All" filter this step is passed over, and *piCount2_23 keeps whatever the caller put
        // there.
        if (!git || filter != 0) {
            const int c2 = count(2);
            if (piCount2_23)
                *piCount2_23 = c2;
            else if (m_nViewMode == VD_VIEW_PAIR23)
                nLine2 = c2;
        }
    } else {
        // These counts are only as fresh as the last SplitOnWrappedBlocks, so the blocks have to
        // be cut before the rows are counted.
        auto count = [&](unsigned char pane) -> int {
            switch (filter) {
            case 1: return m_pParentSession->GetWrappedDiffAndFakeCount(pane);
            case 2: return m_pParentSession->GetWrappedMatchCount(pane);
            default: return m_pParentSession->GetWrappedAllCount(pane);
            }
        };
        nLine1 = count(1);
        nLine2 = count(2);
        // In a two-way session nLine3 and *piCount2_23 keep the caller's values here, so callers
        // set them to zero beforehand.
        if (ThreeWayOrGit()) {
            if (piCount2_23)
                *piCount2_23 = count(2);
            nLine3 = count(3);
        }
    }
    // With relation lines each pane scrolls over its own rows, and a caller asking for the second
    // middle count wants the plain numbers: neither gets the padding to a common length below.
    if (piCount2_23 || d->m_bRelationLinesMode)
        return 1;
    // Aligned mode: row r of every pane is the same aligned position.
    int n = std::max(nLine1, nLine2);
    // Pane 3 takes part in the common length only in a three-way session. In a Git session it
    // stays out of the maximum and also keeps its own count below.
    if (m_bIs3ModeOnCreate)
        n = std::max(n, nLine3);
    // Counts of 100 and 90 become 100 and 100, so that the shorter pane can still scroll to the
    // last shared row. A pane without a file gets 0 rows, not the padded number.
    nLine1 = d->IsFileNameSet(1) ? n : 0;
    nLine2 = d->IsFileNameSet(2) ? n : 0;
    if (!git)
        nLine3 = d->IsFileNameSet(3) ? n : 0;
    return 1;
}

// Hands the counts from GetLinesCountForShows to the views. The maps and the bottom views derive
// theirs from the pane counts, so calling this one method keeps all the lists in step.
void CTextModes::SetControlsItemCount(int nLine1, int nLine2, int nLine3)
{
    vdSessionDetails* d = Details();
    if (!d)
        return;
    using vd::TextList;
    // A view may be absent, depending on the kind of session, so a null list is passed over.
    auto set = [](vd::TextListView* list, int count) {
        if (list)
            list->SetItemCountEx(0, count, false, 1, 0);
    };
    set(List(TextList::Pane1), nLine1);
    set(List(TextList::Pane2), nLine2);
    if (ThreeWayOrGit())
        set(List(TextList::Pane3), nLine3);
    SetBottomItemCounts(nLine1, nLine2, nLine3);
    if (vd::TextListView* left = List(TextList::MapLeft)) {
        // A map shows a pair, so it holds rows only when both files are set. With panes of 120 and
        // 80 rows it gets 120; a map that is switched off gets 0 even when both files are there.
        if (d->IsFileNameSet(1) && d->IsFileNameSet(2)) {
            left->SetItemCountEx(0, m_bShowList_Left ? std::max(nLine1, nLine2) : 0, false, 1, 0);
            BottomLines().Set_list3_page_bounds3Mode(1, nullptr, nullptr);
        } else {
            left->SetItemCountEx(0, 0, false, 1, 0);
        }
    }
    if (vd::TextListView* right = m_bIs3ModeOnCreate ? List(TextList::MapRight) : nullptr) {
        if (d->IsFileNameSet(2) && d->IsFileNameSet(3)) {
            right->SetItemCountEx(0, m_bShowList_Right ? std::max(nLine2, nLine3) : 0, false, 1, 0);
            BottomLines().Set_list3_page_bounds3Mode(2, nullptr, nullptr);
        } else {
            right->SetItemCountEx(0, 0, false, 1, 0);
        }
    }
}

// Each bottom view shows a single line and thus has one row or none. It is emptied when the
// setting is off or when the pane it follows has no rows.
void CTextModes::SetBottomItemCounts(int nLine1, int nLine2, int nLine3)
{
    const bool bottoms = vd::TextViewSettings().m_bShowAdditionalFrame;
    // The top view follows the outer pane of the active pair: pane 3 while the second pair of a
    // three-way session is active, otherwise pane 1. The bottom view follows pane 2 in both cases.
    const int followed = m_bIs3ModeOnCreate && m_nViewMode == VD_VIEW_PAIR23 ? nLine3 : nLine1;
    if (vd::TextListView* top = List(vd::TextList::BottomTop))
        top->SetItemCountEx(0, bottoms && followed ? 1 : 0, false, 1, 0);
    if (vd::TextListView* bottom = List(vd::TextList::BottomBottom))
        bottom->SetItemCountEx(0, bottoms && nLine2 ? 1 : 0, false, 1, 0);
}

// Brings row counts, wrapped blocks, column widths and painting up to date after a change of the
// text. With wrapping the order matters: block borders depend on column widths, and the final row
// counts depend on the blocks. bCompareAfterGitEditMerge skips the provisional pass and returns
// before the repaint.
void CTextModes::UpdateLinesBlock(int bCallFromThread, int bUpdateControls, int bSetColumnWidth,
                                  bool bCompareAfterGitEditMerge)
{
    vdSessionDetails* d = Details();
    if (!d)
        return;
    int n1 = 0, n2 = 0, n3 = 0;
    if (bCallFromThread || bUpdateControls) {
        if (d->m_bWrapLongLines && !bCompareAfterGitEditMerge) {
            // The wrapped blocks are cut for the text-column widths of lists that already need their
            // vertical bar, so the provisional counts are large.
            GetLinesCountForShows(n1, n2, n3, 1, nullptr);
            // A file of 12 lines gets 1000 rows for the moment, one of 5000 keeps its 5000. The
            // real numbers replace these once the blocks are cut.
            SetControlsItemCount(std::max(n1, kProvisionalWrappedRows), std::max(n2, kProvisionalWrappedRows),
                                 std::max(n3, kProvisionalWrappedRows));
            // Views and columns take their sizes now, while the provisional rows are in place,
            // since the cut that follows works with those widths.
            UpdateControls(m_bShowList_Left, m_bShowList_Right, 0, 0, false);
            if (bSetColumnWidth)
                SetColumnWidthForAll();
        }
        if (d->m_bWrapLongLines)
            m_pParentSession->SplitOnWrappedBlocks(bCallFromThread, bSetColumnWidth, 0);
        // Asked again with bJustFromFile at 0: the first call counted file lines, this one counts
        // the rows of the new blocks.
        GetLinesCountForShows(n1, n2, n3, 0, nullptr);
        SetControlsItemCount(n1, n2, n3);
    } else if (d->m_bWrapLongLines) {
        // Here the blocks are cut again, but the lists keep the item counts they have.
        m_pParentSession->SplitOnWrappedBlocks(0, bSetColumnWidth, 0);
    }
    if (bCompareAfterGitEditMerge)
        return;
    // The second pass sizes the views by the final counts; only then are the relation panes, lists
    // and maps repainted.
    UpdateControls(m_bShowList_Left, m_bShowList_Right, 0, 0, false);
    if (bSetColumnWidth)
        SetColumnWidthForAll();
    UpdateRelPanes(1);
    UpdateListControls(1);
    UpdateMaps(0);
}

// Switches between all lines (0), differences with filler rows (1) and matching lines (2). The
// rows are counted and set before ResetLinesOnShow selects one, because the row it computes
// belongs to the new filter's numbering.
void CTextModes::ChangeShowFilter(int filter)
{
    vdSessionDetails* d = Details();
    if (!d)
        return;
    // Read before the new filter is stored: ResetLinesOnShow needs it to understand a selection
    // made under the old one.
    const unsigned previous = static_cast<unsigned>(d->GetTextShowMode());
    d->SetTextShowMode(filter);
    m_bSetBottomOnNavigation = 0;
    // Without a compare result there are no rows to filter, so the panes are refreshed instead,
    // except during the initial update.
    if (!m_pMTW->GetInited()) {
        if (!m_bInitialUpdateProcess)
            Saving().OnRefreshTMS();
        return;
    }
    int n1 = 0, n2 = 0, n3 = 0;
    GetLinesCountForShows(n1, n2, n3, 0, nullptr);
    SetControlsItemCount(n1, n2, n3);
    SetColumnWidthForAll();
    ResetLinesOnShow(previous);
    // UpdateControls shows the maps only under the "All" filter, so returning to it changes the
    // layout. The rows are placed a second time because the lists may have a new size by then.
    if (filter == 0) {
        UpdateControls(m_bShowList_Left, m_bShowList_Right, 0, 0, false);
        m_pParentSession->LayoutFrame(false);
        UpdateRelPanes(1);
        ResetLinesOnShow(previous);
    }
}

// Keeps the reader's place across a filter change. The lines held in m_nBottomLine1 to
// m_nBottomLine3 are turned into rows of the new filter, then selected and scrolled into view in
// the outer pane, its map and the middle pane.
void CTextModes::ResetLinesOnShow(unsigned nPrevShow)
{
    vdSessionDetails* d = Details();
    if (!d)
        return;
    const bool pair12 = m_nViewMode != VD_VIEW_PAIR23 || !m_bIs3ModeOnCreate;
    int first = 0, second = 0;
    if (pair12) {
        // The value -1 marks a pane without a file; like 0, it ends up as the first row below.
        first = d->IsFileNameSet(1) ? GetVirtLineByRealOnShow(0, 1, m_nBottomLine1, nPrevShow) : -1;
        second = d->IsFileNameSet(2) ? GetVirtLineByRealOnShow(1, 2, m_nBottomLine2, nPrevShow) : -1;
    } else {
        first = GetVirtLineByRealOnShow(3, 3, m_nBottomLine3, nPrevShow);
        second = GetVirtLineByRealOnShow(2, 2, m_nBottomLine2, nPrevShow);
    }
    const int view = pair12 ? 1 : 2;
    vd::TextListView* outer = List(pair12 ? vd::TextList::Pane1 : vd::TextList::Pane3);
    vd::TextListView* map = List(pair12 ? vd::TextList::MapLeft : vd::TextList::MapRight);
    // GetVirtLineByRealOnShow counts from 1 and the lists from 0: a result of 15 selects row 14,
    // and 0 or -1 selects row 0.
    const int row = first > 0 ? first - 1 : 0;
    SetActiveLine(first > 0 ? first : (pair12 ? 1 : 0), view);
    if (outer) {
        outer->DeselectAll();
        outer->SetItemState(row, 3, 3, 0);
        outer->EnsureVisible(row, 1, 0);
    }
    if (map)
        map->EnsureVisible(row, 1, 0);
    BottomLines().Redraw_list3_page_bounds3Mode(view, 1);
    if (vd::TextListView* middle = List(vd::TextList::Pane2)) {
        // The middle pane gets a row of its own, since its line can stand elsewhere than the outer
        // pane's line when the panes are not aligned.
        const int r2 = second > 0 ? second - 1 : 0;
        middle->DeselectAll();
        middle->SetItemState(r2, 3, 3, 0);
        middle->EnsureVisible(r2, 1, 0);
    }
}

// Goes from a real line to its virtual line, which counts filler rows too, and from there to the
// 1-based row under the current filter. With nLine at 0 or below, the row selected in the pane's
// list serves as the starting point. A result of 0 means that no row was found.
int CTextModes::GetVirtLineByRealOnShow(unsigned char btFile, unsigned char btFrame, int nLine, unsigned nPrevShow)
{
    vdSessionDetails* d = Details();
    if (!d)
        return 0;
    const int filter = d->GetTextShowMode();
    const bool wrapped = d->m_bWrapLongLines;
    // The 1-based row under the current filter of a 1-based virtual line. The filter maps hold one more than
    // the line's place among the lines they keep (0 for a line they leave out).
    auto rowOfVirtual = [&](int v) -> int {
        if (!wrapped) {
            switch (filter) {
            // For the third line a filter keeps, the map holds 4 and the row is 3. A line left out
            // has 0 in the map, and the lower bound stops it from becoming -1.
            case 1: return std::max(static_cast<int>(m_pMTW->GetDiffAndFakeNumByVirtLineNum(btFile, v)) - 1, 0);
            case 2: return std::max(static_cast<int>(m_pMTW->GetMatchNumByVirtLineNum(btFile, v)) - 1, 0);
            default: return v;
            }
        }
        if (v < 0)
            return 0;
        switch (filter) {
        // The session's wrapped maps are asked by pane and take a 0-based line, hence btFrame in
        // place of btFile and v - 1.
        case 1: return m_pParentSession->GetWrappedDiffAndFakeNumByVirtLineNum(btFrame, v - 1);
        case 2: return m_pParentSession->GetWrappedMatchNumByVirtLineNum(btFrame, v - 1);
        default: return 1 + m_pParentSession->GetWrappedItemByLine(v - 1, btFrame);
        }
    };
    if (nLine > 0)
        return rowOfVirtual(m_pMTW->GetVirtualLineNum(btFile, nLine, nullptr, 0));
    vd::TextListView* list = PaneList(btFrame);
    // A list without a selection reports -1, which makes n 0; otherwise n is the selected row
    // counted from 1.
    const long long s = list ? list->GetFirstSelectedItem() : -1;
    const int n = static_cast<int>(s) + 1;
    // Under a filter the selected row is only a place among the kept lines, so it is led back
    // through the map of the filter it was made under.
    if (nPrevShow == 1 || nPrevShow == 2) {
        if (wrapped)
            return nPrevShow == 1 ? m_pParentSession->GetWrappedVirtLineNumByDiffAndFakeNum(btFrame, n - 1, 0, 0) + 1
                                  : m_pParentSession->GetWrappedVirtLineNumByMatchNum(btFrame, n - 1, 0, 0) + 1;
        return nPrevShow == 1 ? static_cast<int>(m_pMTW->GetVirtLineNumByDiffAndFakeNum(btFile, n))
                              : static_cast<int>(m_pMTW->GetVirtLineNumByMatchNum(btFile, n));
    }
    if (s < 0 || (wrapped && s == 0))
        return 0;
    return rowOfVirtual(n);
}

// The way back from a list row to a line, both counted from 0. With wrapping the result is a row
// of the "All" view and not yet a line; WrappedLineOfRow takes that last step through the block
// borders. Callers check for a negative result, which means that the row has no line.
int CTextModes::GetTextModeLineByControlItem(unsigned char btFile, int nItem, int nWrappedFile, int bTestPrinter)
{
    vdSessionDetails* d = Details();
    if (!d)
        return 0;
    const int filter = d->GetTextShowMode();
    // Under "All" every row is its own position. The same holds for a caller that sets
    // bTestPrinter while the session's printing flag is on, whatever the filter.
    if (filter == 0 || (bTestPrinter && m_pParentSession->TextState().m_bPrintTexResOnPrinter))
        return nItem;
    const bool wrapped = d->m_bWrapLongLines;
    const auto pane = static_cast<unsigned char>(nWrappedFile);
    // The unwrapped maps count from 1 on both sides, hence nItem + 1 going in and - 1 coming out:
    // row 0 asks for the first kept line. A map result of 0 comes out as -1.
    if (filter == 1)
        return wrapped ? m_pParentSession->GetWrappedVirtLineNumByDiffAndFakeNum(pane, nItem, 0, 0)
                       : static_cast<int>(m_pMTW->GetVirtLineNumByDiffAndFakeNum(btFile, nItem + 1)) - 1;
    return wrapped ? m_pParentSession->GetWrappedVirtLineNumByMatchNum(pane, nItem, 0, 0)
                   : static_cast<int>(m_pMTW->GetVirtLineNumByMatchNum(btFile, nItem + 1)) - 1;
}

// Each pane has three columns: line number, difference sign and text. The first two are measured
// from strings and the text takes what is left, so this has to run again after a change of font,
// row counts or view size.
void CTextModes::SetColumnWidthForAll()
{
    vdSessionDetails* d = Details();
    if (!d)
        return;
    const vd::stTextViewSettings& app = vd::TextViewSettings();
    const bool ready = m_pMTW->GetInited();
    const bool git = IsGit();
    int numberWidth1 = 0, numberWidth2 = 0;
    for (int pane = 3; pane >= 1; --pane) {
        vd::TextListView* list = PaneList(pane);
        if (!list)
            continue;
        int count = pane == 1 ? m_LineCnt1 : pane == 2 ? m_LineCnt2 : m_LineCnt3;
        // A wrapped line fills several rows but has one number, so the file's real line count sets
        // the width here. The middle pane of a three-way session takes the larger count of its two
        // sides.
        if (d->m_bWrapLongLines && ready) {
            if (pane == 1)
                count = m_pMTW->GetRealCount(0, false);
            else if (pane == 3)
                count = m_pMTW->GetRealCount(3, false);
            else
                count = m_bIs3ModeOnCreate && d->IsFileNameSet(3)
                            ? std::max(m_pMTW->GetRealCount(1, false), m_pMTW->GetRealCount(2, false))
                            : m_pMTW->GetRealCount(1, false);
        }
        // The last number is taken as the widest: for 1500 lines the column fits "1500" plus the
        // margin.
        const int numberWidth = list->GetStringWidth(std::to_wstring(count)) + kLineNumberMargin;
        if (pane == 1)
            numberWidth1 = numberWidth;
        else if (pane == 2)
            numberWidth2 = numberWidth;
        const int col0 = d->m_bShowLineNumTXT ? numberWidth : 0;
        // A pane with nothing to be compared with needs no sign column. Pane 1 is given one
        // without looking at the other files.
        const bool partner = pane == 1 || (pane == 2 && (d->IsFileNameSet(1) || d->IsFileNameSet(3))) ||
                             (pane == 3 && d->IsFileNameSet(2));
        int col1 = 0;
        // In a Git session the column is there even with the setting off; with the setting on it
        // is twice as wide.
        if ((app.m_bDiffIndicator || git) && partner) {
            col1 = list->GetStringWidth(wxGetTranslation("<> ").ToStdWstring());
            if (git && app.m_bDiffIndicator)
                col1 *= 2;
        }
        const tagRECTVDX rc = list->GetClientRect();
        list->SetColumnWidth(0, col0);
        list->SetColumnWidth(1, col1);
        // In a client area of 800 pixels, with 46 for the numbers and 20 for the sign, the text
        // gets 734.
        list->SetColumnWidth(2, static_cast<int>(rc.right - rc.left) - col0 - col1);
    }
    for (vd::TextList which : {vd::TextList::BottomTop, vd::TextList::BottomBottom})
        if (vd::TextListView* bottom = List(which)) {
            // Both bottom views use the wider number column of panes 1 and 2, so that their two
            // texts start at the same place and can be compared by eye.
            const int col0 = d->m_bShowLineNumTXT ? std::max(numberWidth1, numberWidth2) : 0;
            const tagRECTVDX rc = bottom->GetClientRect();
            bottom->SetColumnWidth(0, col0);
            bottom->SetColumnWidth(1, static_cast<int>(rc.right - rc.left) - col0 - kBottomViewMargin);
        }
    if (m_bShowList_Left)
        if (vd::TextListView* map = List(vd::TextList::MapLeft))
            map->SetColumnWidth(0, kMapColumnWidth);
    if (m_bShowList_Right)
        if (vd::TextListView* map = List(vd::TextList::MapRight))
            map->SetColumnWidth(0, kMapColumnWidth);
    // Has to come last, because it reads the text column widths set above.
    CalcColsWidthInChars(0);
}

// Turns the pixel width of the text columns into characters. A column of 734 pixels with
// characters 8 pixels wide gives 91, cut down from 91.75, and 96 with the extra characters.
// bJustForBottom leaves the pane widths as they were.
void CTextModes::CalcColsWidthInChars(int bJustForBottom)
{
    if (!m_pParentSession)
        return;
    const double w = m_pParentSession->GetControlCharWidth();
    auto chars = [w](vd::TextListView* list) { return static_cast<int>(list->GetColumnWidth(2) / w) + kExtraColumnChars; };
    if (!bJustForBottom) {
        // Cleared first, so that an absent pane, or a character width not yet known, leaves 0 and
        // not a number from an earlier layout.
        m_stColsWidthInChars = stTmsColumnsWidthInChars();
        if (w > 0) {
            if (vd::TextListView* l = List(vd::TextList::Pane1))
                m_stColsWidthInChars.nWidth1 = chars(l);
            if (vd::TextListView* l = List(vd::TextList::Pane2))
                m_stColsWidthInChars.nWidth2 = chars(l);
            if (vd::TextListView* l = List(vd::TextList::Pane3))
                m_stColsWidthInChars.nWidth3 = chars(l);
        }
    }
    if (w <= 0)
        return;
    vd::TextListView* l1 = List(vd::TextList::Pane1);
    vd::TextListView* l2 = List(vd::TextList::Pane2);
    // The bottom widths are measured on panes 1 and 2: the helper reads column 2, while the bottom
    // views have their text in column 1.
    if (List(vd::TextList::BottomTop) && l1)
        m_stColsWidthInChars.nWidthBT = chars(l1);
    if (List(vd::TextList::BottomBottom) && l2)
        m_stColsWidthInChars.nWidthBB = chars(l2);
}

// Applies the setting for the bottom views to a session already open. Views being hidden need
// nothing more; views being shown get column widths, rows and widths in characters, in that order.
void CTextModes::OnViewShowAdditionalFrames()
{
    vdSessionDetails* d = Details();
    if (!d)
        return;
    const bool show = vd::TextViewSettings().m_bShowAdditionalFrame;
    vd::TextListView* l1 = List(vd::TextList::Pane1);
    vd::TextListView* l2 = List(vd::TextList::Pane2);
    for (vd::TextList which : {vd::TextList::BottomTop, vd::TextList::BottomBottom}) {
        vd::TextListView* bottom = List(which);
        if (!bottom)
            continue;
        bottom->Show(show);
        if (!show)
            continue;
        const int w1 = l1 ? l1->GetStringWidth(std::to_wstring(m_LineCnt1)) + kLineNumberMargin : 0;
        const int w2 = l2 ? l2->GetStringWidth(std::to_wstring(m_LineCnt2)) + kLineNumberMargin : 0;
        const int col0 = d->m_bShowLineNumTXT ? std::max(w1, w2) : 0;
        const tagRECTVDX rc = bottom->GetClientRect();
        bottom->SetColumnWidth(0, col0);
        bottom->SetColumnWidth(1, static_cast<int>(rc.right - rc.left) - col0 - kBottomViewMargin);
    }
    if (!show)
        return;
    // Rows the lists did not have while hidden (a compare gives none to hidden lists) come with the lists.
    int n1 = 0, n2 = 0, n3 = 0;
    // GetLinesCountForShows returns 0 without a session or text, and then the rows are left alone.
    if (m_pMTW->GetInited() && GetLinesCountForShows(n1, n2, n3, 0, nullptr))
        SetBottomItemCounts(n1, n2, n3);
    CalcColsWidthInChars(1);
}

// Follows the theme's compare font. With no theme, or with the font already known, nothing
// happens, so it can be called on any theme change without a needless relayout.
void CTextModes::OnFontChanged(bool bApplyToViews)
{
    const kortaThemes::ThemeLibrary* library = kortaThemes::ThemeLibrary::GetPtr();
    const kortaThemes::Theme* theme = library ? library->GetCurrent(false) : nullptr;
    if (!theme)
        return;
    const kortaThemes::Font& font = kortaThemes::GetCompare(theme).textCompare.font;
    if (font == lastFont_)
        return;
    // Stored before bApplyToViews is looked at: a call with false only records the font, and a
    // later call with the same font returns early.
    lastFont_ = font;
    if (!bApplyToViews || !m_pParentSession)
        return;
    if (korta_util::IsTSModes(m_pParentSession->GetCompareMode(), 0) || IsGit()) {
        for (int pane = 1; pane <= 3; ++pane)
            if (vd::TextListView* list = PaneList(pane))
                list->SetFont(font);
        for (vd::TextList which : {vd::TextList::BottomTop, vd::TextList::BottomBottom})
            if (vd::TextListView* bottom = List(which))
                bottom->SetFont(font);
        // Number and sign columns are measured from strings, so they are worked out again after
        // the lists have the new font and before they are redrawn.
        SetColumnWidthForAll();
        for (int pane = 1; pane <= 3; ++pane)
            if (vd::TextListView* list = PaneList(pane))
                list->RedrawItems(0, kProvisionalWrappedRows);
        for (vd::TextList which : {vd::TextList::BottomTop, vd::TextList::BottomBottom})
            if (vd::TextListView* bottom = List(which))
                bottom->RedrawItems(0, 0);
    }
    // Cached glyph widths belong to the old font, so they are dropped in every compare mode, also
    // where no view was given the font.
    m_pParentSession->ClearGlyphWidthCache();
}

// Frame 1 is the left map and frame 3 the right one. The width is 0 under a filter or when a file
// of the pair is not set, as there is no map to show then. Otherwise it is the bare map, widened
// by a scroll bar when the rows do not fit on a page.
int CTextModes::GetDiffMapWidth(int nFrame)
{
    vdSessionDetails* d = Details();
    if (!d || d->GetTextShowMode() != 0)
        return 0;
    const bool pairLoaded = nFrame == 1 ? d->IsFileNameSet(1) && d->IsFileNameSet(2)
                          : nFrame == 3 ? d->IsFileNameSet(3) && d->IsFileNameSet(2)
                                        : true;
    if (!pairLoaded)
        return 0;
    vd::TextListView* map = List(nFrame == 1 ? vd::TextList::MapLeft : vd::TextList::MapRight);
    // The scaled map has no scroll bar, and without a list or a result there are no rows to
    // measure: the bare width applies.
    if (d->m_bShowScaledMap || (nFrame != 1 && nFrame != 3) || (nFrame == 1 && (!map || !m_pMTW->GetInited())))
        return kMapWidth;
    if (!map)
        return kMapWidth;
    const unsigned char a = nFrame == 1 ? 0 : 2, b = nFrame == 1 ? 1 : 3;
    const int rows = static_cast<int>(std::max(m_pMTW->GetVirtCount(a), m_pMTW->GetVirtCount(b)));
    // With 40 rows to a page, 30 lines need no bar and 200 lines do. With wrapping the bar's width
    // is added at once, because the counts here are unwrapped lines and say too little about the
    // rows shown.
    if (!d->m_bWrapLongLines && map->GetCountPerPage() >= rows)
        return kMapWidth;
    return kMapWidth + vd::TextViewSettings().m_nVSrollWidth;
}

// Decides which views are visible and posts that to them. The map of a pair has two forms, a
// scrollable list and a scaled picture, and m_bShowScaledMap chooses between them. bAddOnly leaves
// panes and their scroll bars alone; bResetCount also scrolls the lists to the top and empties
// maps and bottom views, to be filled again by SetControlsItemCount.
void CTextModes::UpdateControls(int bShowList_Left, int bShowList_Right, int bAddOnly, int bHideBottom,
                                bool bResetCount)
{
    vdSessionDetails* d = Details();
    if (!d)
        return;
    using vd::TextList;
    const bool wrap = d->m_bWrapLongLines;
    const bool scaled = d->m_bShowScaledMap;
    const bool filterAll = d->GetTextShowMode() == 0;
    // Emptying alone could leave the view scrolled to a row it no longer has, so it goes back to
    // the top as well.
    auto resetMap = [](vd::TextListView* map) {
        map->SetItemCountEx(0, 0, false, 1, 0);
        map->EnsureVisible(0, 0, 0);
    };
    if (!bAddOnly) {
        for (int pane = 1; pane <= 3; ++pane)
            if (vd::TextListView* list = PaneList(pane)) {
                if (bResetCount)
                    list->EnsureVisible(0, 0, 0);
                list->PostInvalidate(vd::kInvalidateAll);
            }
        for (int bar = 1; bar <= 3; ++bar)
            if (vd::TextScrollBarView* b = m_pParentSession->GetScrollBar(bar))
                b->PostInvalidate(wrap ? vd::kInvalidateHide : vd::kInvalidateShow);
    }
    if (vd::TextListView* left = List(TextList::MapLeft)) {
        bool shown = false;
        if (!bShowList_Left || scaled) {
            if (bResetCount)
                resetMap(left);
        } else if (bResetCount) {
            resetMap(left);
            shown = true;
        } else {
            // The width may include a scroll bar, so it is renewed on each ordinary update; after
            // a reset the map is empty and this waits for the next one.
            left->SetMinWidth(GetDiffMapWidth(1));
            shown = true;
        }
        // A map that is switched on is still hidden under a filter, for which GetDiffMapWidth
        // gives no width either.
        left->PostInvalidate(shown && filterAll ? vd::kInvalidateShow | vd::kInvalidateDrawNow : vd::kInvalidateHide);
    }
    if (vd::TextScaleMapView* scale = m_pParentSession->GetScaleMap(true))
        scale->PostInvalidate(bShowList_Left && scaled && filterAll ? vd::kInvalidateShow : vd::kInvalidateHide);
    if (vd::TextListView* right = List(TextList::MapRight)) {
        bool shown = false;
        // The right map belongs to the second pair and so needs a three-way session on top of the
        // conditions for the left one.
        if (bShowList_Right && !scaled && m_bIs3ModeOnCreate) {
            if (bResetCount)
                resetMap(right);
            else
                right->SetMinWidth(GetDiffMapWidth(3));
            shown = true;
        } else if (bResetCount) {
            resetMap(right);
        }
        right->PostInvalidate(shown && filterAll ? vd::kInvalidateShow | vd::kInvalidateDrawNow : vd::kInvalidateHide);
    }
    if (vd::TextScaleMapView* scale = m_pParentSession->GetScaleMap(false))
        scale->PostInvalidate(bShowList_Right && scaled && m_bIs3ModeOnCreate && filterAll ? vd::kInvalidateShow
                                                                                           : vd::kInvalidateHide);
    // bHideBottom hides the bottom views for this call only; the user's setting is not changed.
    const bool bottoms = !bHideBottom && vd::TextViewSettings().m_bShowAdditionalFrame;
    for (TextList which : {TextList::BottomTop, TextList::BottomBottom})
        if (vd::TextListView* bottom = List(which)) {
            if (bResetCount)
                resetMap(bottom);
            bottom->PostInvalidate(bottoms ? vd::kInvalidateShow : vd::kInvalidateHide);
        }
    // Scroll bar 4 goes with the bottom views. The extra flags hold back its own layout, update
    // and repaint.
    if (vd::TextScrollBarView* bar = m_pParentSession->GetScrollBar(4))
        bar->PostInvalidate(bottoms ? vd::kInvalidateShow | vd::kInvalidateNoLayout | vd::kInvalidateNoUpdate |
                                          vd::kInvalidateNoRepaint
                                    : vd::kInvalidateHide | vd::kInvalidateNoLayout | vd::kInvalidateNoUpdate |
                                          vd::kInvalidateNoRepaint);
}

void CTextModes::UpdateListControls(int bErase)
{
    for (int pane = 1; pane <= 3; ++pane)
        if (vd::TextListView* list = PaneList(pane)) {
            if (bErase)
                list->Invalidate(0);
            else
                list->Refresh(true);
        }
}

// Unlike UpdateListControls, the branch without erasing also calls Update after the refresh.
void CTextModes::UpdateBottomListControls(int bErase)
{
    for (vd::TextList which : {vd::TextList::BottomTop, vd::TextList::BottomBottom})
        if (vd::TextListView* bottom = List(which)) {
            if (bErase) {
                bottom->Invalidate(0);
            } else {
                bottom->Refresh(true);
                bottom->Update();
            }
        }
}

// Repaints only the form of map in use, and only on the sides that are switched on.
void CTextModes::UpdateMaps(int bErase)
{
    vdSessionDetails* d = Details();
    if (!d)
        return;
    if (d->m_bShowScaledMap) {
        if (vd::TextScaleMapView* left = m_bShowList_Left ? m_pParentSession->GetScaleMap(true) : nullptr)
            left->Refresh(bErase != 0);
        if (vd::TextScaleMapView* right = m_bShowList_Right ? m_pParentSession->GetScaleMap(false) : nullptr)
            right->Refresh(true);
        return;
    }
    if (vd::TextListView* left = m_bShowList_Left ? List(vd::TextList::MapLeft) : nullptr)
        left->Refresh(bErase != 0);
    if (vd::TextListView* right = m_bShowList_Right ? List(vd::TextList::MapRight) : nullptr)
        right->Refresh(true);
}

// Asks for a repaint of everything the session shows without changing counts, widths or
// visibility. Both forms of a map are refreshed, whichever one is in use, so m_bShowScaledMap
// plays no part here.
void CTextModes::InvalidateControls()
{
    if (!Details())
        return;
    if (vd::TextRelPaneView* rel = m_pParentSession->GetRelPane(1))
        rel->Refresh(true);
    if (vd::TextListView* l = List(vd::TextList::Pane1))
        l->Refresh(true);
    if (m_bShowList_Left) {
        if (vd::TextListView* map = List(vd::TextList::MapLeft))
            map->Refresh(true);
        if (vd::TextScaleMapView* scale = m_pParentSession->GetScaleMap(true))
            scale->Refresh(true);
    }
    if (vd::TextListView* l = List(vd::TextList::Pane2))
        l->Refresh(true);
    if (vd::TextViewSettings().m_bShowAdditionalFrame)
        for (vd::TextList which : {vd::TextList::BottomTop, vd::TextList::BottomBottom})
            if (vd::TextListView* bottom = List(which))
                bottom->Refresh(true);
    if (ThreeWayOrGit()) {
        // The second relation pane is number 2 in a three-way session and number 3 in a Git
        // session.
        if (vd::TextRelPaneView* rel = m_pParentSession->GetRelPane(m_bIs3ModeOnCreate ? 2 : 3))
            rel->Refresh(true);
        if (vd::TextListView* l = List(vd::TextList::Pane3))
            l->Refresh(true);
    }
    if (m_bIs3ModeOnCreate && m_bShowList_Right) {
        if (vd::TextListView* map = List(vd::TextList::MapRight))
            map->Refresh(true);
        if (vd::TextScaleMapView* scale = m_pParentSession->GetScaleMap(false))
            scale->Refresh(true);
    }
}
