// vdTextView: the horizontal scroll ranges of the text panes and of the line-detail pane, set from the
// longest line of the compared files after each compare and when the panes change size.
#include "sessionframe/ui/text/TextView.h"
#include "sessionframe/ui/MDIChildFrame.h"

#include <algorithm>

#include "foundation/compare/CompareMode.h"
#include "foundation/services/AppServices.h"
#include "model/MainTextWrapper.h"
#include "text/TextModes.h"
#include "textview/HScrollRange.h"
#include "textview/ui/ListCtrlText3Ex.h"
#include "textview/ui/VDScrollBar.h"

namespace {

// Applies one range to a bar and to the list it scrolls. The position stays where the user left it, within the
// new range, so that a recompare or a resize does not throw the view back to the first column.
bool ApplyRange(VDScrollBar* bar, CListCtrlWnd* list, const vd::stHScrollRange& range, bool wrap)
{
    if (!bar)
        return false;
    tagSCROLLINFO info{28, SIF_ALL, 0, range.max, static_cast<unsigned>(std::max(range.page, 0)), 0, 0};
    if (range.used)
        info.nPos = std::clamp(bar->GetThumbPosition(), 0, std::max(range.max - range.page, 0));
    const bool changed = bar->GetRange() != range.max || bar->GetPageSize() != range.page;
    const bool layoutChanged = bar->SetScrollInfo(&info, wrap) != 0;
    if (list)
        list->SetHScrollInfo(&info);
    if (layoutChanged && bar->GetParent())
        bar->GetParent()->Layout();
    return changed || layoutChanged;
}

} // namespace

bool vdTextView::SetHScrollBarsData(int iMaxLenF1_12, int iMaxLenF2_12, int iMaxLenF2_23, int iMaxLenF3_23)
{
    CTextModes* tm = m_frame.GetTextModes();
    if (!m_pList2 || !tm || !Record())
        return false;
    vd::stHScrollInput in;
    in.longest1_12 = iMaxLenF1_12;
    in.longest2_12 = iMaxLenF2_12;
    in.longest2_23 = iMaxLenF2_23;
    in.longest3_23 = iMaxLenF3_23;
    in.threeWay = m_frame.GetCompareMode() == VD_MODE_TEXT_3WAY;
    in.file1 = tm->GetDocument(1) != nullptr;
    in.file2 = tm->GetDocument(2) != nullptr;
    in.file3 = in.threeWay && tm->GetDocument(3) != nullptr;
    in.charWidth = m_pList2->GetCtrlCharWidth();
    in.gutterWidth = m_pList1 ? m_pList1->GetColumnWidth(0) + m_pList1->GetColumnWidth(1) : 0;
    in.vScrollWidth = vd::TextViewSettings().m_nHSrollWidth;
    CListCtrlText3Ex* lists[3] = {m_pList1, m_pList2, in.threeWay ? m_pList3 : nullptr};
    for (int i = 0; i < 3; ++i)
        in.clientWidth[i] = lists[i] ? lists[i]->GetClientSize().GetWidth() : 0;
    const vd::stHScrollRanges ranges = vd::ComputeHScrollRanges(in);

    const bool wrap = Record()->m_bWrapLongLines;
    VDScrollBar* bars[3] = {m_pScroll1, m_pScroll2, in.threeWay ? m_pScroll3 : nullptr};
    bool changed = false;
    for (int i = 0; i < 3; ++i)
        changed = ApplyRange(bars[i], lists[i], ranges.pane[i], wrap) || changed;
    changed = ApplyRange(m_pScrollB, nullptr, ranges.lineDetail, wrap) || changed;
    if (changed)
        RefreshPaneLists(false);
    return changed;
}

void vdTextView::UpdateTxtScrollBars(bool)
{
    CTextModes* tm = m_frame.GetTextModes();
    if (!tm || !m_frame.IsTSOrGitMode(0) || !tm->GetMTW() || !tm->GetMTW()->GetInited())
        return;
    CMainTextWrapper& mtw = *tm->GetMTW();
    SetHScrollBarsData(mtw.GetMaxLineLength(0, 0), mtw.GetMaxLineLength(1, 0), mtw.GetMaxLineLength(2, 0),
                       mtw.GetMaxLineLength(3, 0));
}
