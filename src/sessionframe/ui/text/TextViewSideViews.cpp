// vdTextView: the views around the text panes that follow them: the scrollable difference maps on the outer
// sides and the line-detail pane under them. The controller shows, hides and fills them; the frame tells the
// line-detail rows which line they show.
#include "foundation/compare/ViewMode.h"
#include "sessionframe/ui/text/TextView.h"
#include "sessionframe/ui/MDIChildFrame.h"

#include <algorithm>

#include <wx/panel.h>
#include <wx/sizer.h>

#include "foundation/compare/CompareMode.h"
#include "foundation/services/AppServices.h"
#include "session/SessionDetails.h"
#include "text/TextModes.h"
#include "sessionframe/ui/TextViewWindows.h"
#include "textview/ui/ListCtrlDiffMap.h"
#include "textview/ui/ListCtrlText3Ex.h"
#include "textview/ui/VDScrollBar.h"

namespace {

// Frame ids of the upper and lower line of the line-detail pane.
constexpr unsigned char kBottomTopFrame = 5;
constexpr unsigned char kBottomBottomFrame = 6;

} // namespace

void vdTextView::CreateSideViews(const wxFont& font)
{
    if (!m_pTMSSizer || !m_pTxtALFrm)
        return;
    auto index = [](vd::TextList which) { return static_cast<size_t>(which); };

    // The maps stand outside the column of address bars and panes; the controller shows the kind in use. A map
    // shows and hides the window it sits in, so each gets a holder of its own: in the session frame itself,
    // hiding a map would hide the whole session.
    auto makeMap = [this](int id) {
        auto* holder = new wxPanel(&m_frame, wxID_ANY);
        holder->SetSizer(new wxBoxSizer(wxVERTICAL));
        auto* map = new CListCtrlDiffMap(this, holder, id);
        holder->GetSizer()->Add(map, 1, wxEXPAND);
        map->Hide();
        return map;
    };
    if (!m_pList_Left) {
        m_pList_Left = makeMap(kLeftMapId);
        // The page frames are measured in the maps' own rows.
        m_frame.TextState().m_iDiffMapRowHeight = m_pList_Left->GetItemHeight();
        m_pTMSSizer->Insert(0, m_pList_Left->GetParent(), 0, wxEXPAND);
        m_listViews[index(vd::TextList::MapLeft)] = std::make_unique<vdTextListWindow>(m_pList_Left);
    }
    // Only three-way sessions have the right map; a session switched to three-way gets it then.
    if (!m_pList_Right && m_frame.GetCompareMode() == VD_MODE_TEXT_3WAY) {
        m_pList_Right = makeMap(kRightMapId);
        m_pTMSSizer->Add(m_pList_Right->GetParent(), 0, wxEXPAND);
        m_listViews[index(vd::TextList::MapRight)] = std::make_unique<vdTextListWindow>(m_pList_Right);
    }

    if (!m_pList_BT) {
        wxSizer* lines = m_pTxtALFrm->GetSizer();
        for (bool top : {true, false}) {
            auto* list = new CListCtrlText3Ex(this, m_pTxtALFrm, top ? kBottomViewTopId : kBottomViewBottomId);
            list->SetFrameID(top ? kBottomTopFrame : kBottomBottomFrame);
            list->SetFontNew(font, 0);
            // One row each, without room for a vertical bar.
            list->SetMinSize(wxSize(-1, list->GetItemHeight()));
            list->Hide();
            lines->Add(list, 0, wxEXPAND);
            (top ? m_pList_BT : m_pList_BB) = list;
            m_listViews[index(top ? vd::TextList::BottomTop : vd::TextList::BottomBottom)] =
                std::make_unique<vdTextListWindow>(list);
        }
        m_pScrollB = new VDScrollBar(m_pTxtALFrm, kLineDetailScrollId);
        m_pScrollB->Hide();
        BindHScroll(m_pScrollB);
        lines->Add(m_pScrollB, 0, wxEXPAND);
        m_barViews[3] = std::make_unique<vdTextScrollBarWindow>(m_pScrollB);
    }
    m_pTMSSizer->Layout();
}

bool vdTextView::GetLineDetail(bool bTop, vd::stLineDetail& detail)
{
    CTextModes* tm = m_frame.GetTextModes();
    const vd::stTextPaneState* s = GetPaneState();
    if (!tm || !s || !vd::TextViewSettings().m_bShowAdditionalFrame)
        return false;
    // Pair 1-2: file 1 above file 2; pair 2-3: file 3 above file 2.
    const int viewMode = tm->m_nViewMode;
    int pane = 0;
    if (viewMode == VD_VIEW_PAIR12 && (bTop ? s->file1 : s->file2)) {
        pane = bTop ? 1 : 2;
        detail.side = bTop ? 0 : 1;
    } else if (viewMode == VD_VIEW_PAIR23 && s->file3 && (bTop || s->file2)) {
        pane = bTop ? 3 : 2;
        detail.side = bTop ? 3 : 2;
    } else {
        return false;
    }
    int line = 0, diff = 0;
    detail.followsNavigation =
        tm->BottomLines().GetBottomLine(static_cast<unsigned char>(pane), line, &detail.faked) != 0;
    tm->GetBottomDiff(static_cast<unsigned char>(pane), diff);
    detail.line = line;
    detail.diff = diff;
    detail.oneClosed = tm->IsOneClosed(static_cast<unsigned char>(viewMode)) != 0;
    detail.scrollColumns = m_pScrollB && !m_pScrollB->WrapLongLines() ? std::max(m_pScrollB->GetThumbPosition(), 0) : 0;
    return true;
}

void vdTextView::ResetLineDetailScroll()
{
    // While lines are wrapped the line-detail rows start at the first column, and start there again once the
    // lines are no longer wrapped.
    if (m_pScrollB && vd::TextViewSettings().m_bShowAdditionalFrame && WrapsLongLines())
        m_pScrollB->SetScrollPosForLine(0, 0, nullptr, 0, 0, false, nullptr);
}

int vdTextView::GetMapPageFrames(bool rightMap, tagRECTVDX frames[2])
{
    CTextModes* tm = m_frame.GetTextModes();
    return tm && GetPaneState() ? tm->BottomLines().GetMapPageFrames(rightMap ? 2 : 1, frames) : 0;
}
