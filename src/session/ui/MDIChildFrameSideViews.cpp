// vdMDIChildFrame: the views around the text panes that follow them: the scrollable difference maps on the outer
// sides and the line-detail pane under them. The controller shows, hides and fills them.
#include "session/ui/MDIChildFrame.h"

#include <wx/sizer.h>

#include "foundation/compare/CompareMode.h"
#include "session/ui/TextViewWindows.h"
#include "textview/ui/ListCtrlDiffMap.h"
#include "textview/ui/ListCtrlText3Ex.h"
#include "textview/ui/VDScrollBar.h"

namespace {

// Frame ids of the upper and lower line of the line-detail pane.
constexpr unsigned char kBottomTopFrame = 5;
constexpr unsigned char kBottomBottomFrame = 6;

} // namespace

void vdMDIChildFrame::CreateSideViews(const wxFont& font)
{
    if (!m_pTMSSizer || !m_pTxtALFrm || m_pList_Left)
        return;
    auto index = [](vd::TextList which) { return static_cast<size_t>(which); };

    // The maps stand outside the column of address bars and panes; the controller shows the kind in use.
    m_pList_Left = new CListCtrlDiffMap(this, this, kLeftMapId);
    m_pList_Left->Hide();
    m_pTMSSizer->Insert(0, m_pList_Left, 0, wxEXPAND);
    m_listViews[index(vd::TextList::MapLeft)] = std::make_unique<vdTextListWindow>(m_pList_Left);
    if (GetCompareMode() == VD_MODE_TEXT_3WAY) {
        m_pList_Right = new CListCtrlDiffMap(this, this, kRightMapId);
        m_pList_Right->Hide();
        m_pTMSSizer->Add(m_pList_Right, 0, wxEXPAND);
        m_listViews[index(vd::TextList::MapRight)] = std::make_unique<vdTextListWindow>(m_pList_Right);
    }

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
    m_pTMSSizer->Layout();
}
