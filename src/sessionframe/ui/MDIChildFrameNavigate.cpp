// vdMDIChildFrame: the next and previous difference commands of a session and when they are offered, and the
// move to a difference after a compare is shown.
#include "sessionframe/ui/MDIChildFrame.h"

#include <wx/utils.h>

#include "folders/DirModes.h"
#include "foundation/services/AppServices.h"
#include "foundation/compare/CompareMode.h"
#include "model/ChangeInfo.h"
#include "model/Result.h"
#include "session/SessionDetails.h"
#include "table/TableMode.h"
#include "table/TableNavigation.h"
#include "table/TableWrapper.h"
#include "table/ui/TableCtrl.h"
#include "text/TextModes.h"
#include "widgets/ui/AddressBarTools.h"

namespace {

// A missing list counts as empty, and so does a list whose first node carries no block.
bool HoldsBlocks(const CResult* result)
{
    const ChangeInfoInterface* first = result ? result->GetList(true, false) : nullptr;
    return first && first->Chr() != 0;
}

} // namespace

void vdMDIChildFrame::BindNavigationCommands()
{
    Bind(wxEVT_MENU, &vdMDIChildFrame::OnPGGoNext, this, kToolGoNextDiff);
    Bind(wxEVT_MENU, &vdMDIChildFrame::OnPGGoPrev, this, kToolGoPrevDiff);
    Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Enable(GetGoNextEnabled()); }, kToolGoNextDiff);
    Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Enable(GetGoPrevEnabled()); }, kToolGoPrevDiff);
}

bool vdMDIChildFrame::ShiftDown() const { return wxGetKeyState(WXK_SHIFT); }

vdSessionView* vdMDIChildFrame::NavigationView() const
{
    return m_pSessionDetails && !m_bSessionClosed ? ActiveView() : nullptr;
}

void vdMDIChildFrame::OnPGGoNext(wxCommandEvent& event)
{
    if (m_pSessionDetails && (korta_util::IsTextOrGitMode(GetCompareMode()) || NavigationView()))
        OnGoNext(false);
    event.Skip();
}

void vdMDIChildFrame::OnPGGoPrev(wxCommandEvent& event)
{
    if (m_pSessionDetails && (korta_util::IsTextOrGitMode(GetCompareMode()) || NavigationView()))
        OnGoPrev();
    event.Skip();
}

void vdMDIChildFrame::OnGoNext(bool bAfterMerge)
{
    // A text or Git session steps on after a merge its own way; the others as their view finds the next stop.
    if (m_pSessionDetails && korta_util::IsTextOrGitMode(GetCompareMode())) {
        if (CTextModes* tm = GetTextModes())
            tm->OnGoNext(false, false, bAfterMerge);
        return;
    }
    if (vdSessionView* view = NavigationView())
        view->GoNext();
}

void vdMDIChildFrame::OnGoPrev()
{
    // A Git session walks through the text layout's view.
    if (m_pSessionDetails && korta_util::IsTextOrGitMode(GetCompareMode()))
        TextView().GoPrev();
    else if (vdSessionView* view = NavigationView())
        view->GoPrev();
}

// Text and Git sessions offer a direction while it is open, every line is shown and the compare found
// something to compare; binary, table and folder sessions as their view finds a stop that way.
bool vdMDIChildFrame::GetGoNextEnabled()
{
    if (m_pSessionDetails && korta_util::IsTextOrGitMode(GetCompareMode()))
        return TextView().CanGoNext();
    const vdSessionView* view = NavigationView();
    return view && view->CanGoNext();
}

bool vdMDIChildFrame::GetGoPrevEnabled()
{
    if (m_pSessionDetails && korta_util::IsTextOrGitMode(GetCompareMode()))
        return TextView().CanGoPrev();
    const vdSessionView* view = NavigationView();
    return view && view->CanGoPrev();
}

void vdMDIChildFrame::TestOnNavigate(int bOnStart, int bAfterMerge)
{
    if (!m_pSessionDetails)
        return;
    const vdSessionDetails& d = *m_pSessionDetails;
    const int mode = GetCompareMode();
    CTextModes* tm = GetTextModes();
    if (!korta_util::IsTextOrGitMode(mode) || !tm || !d.IsFileNameSet(2) || !(d.IsFileNameSet(1) || d.IsFileNameSet(3)))
        return;
    if (mode == VD_MODE_TEXT) {
        if (!tm->GetResult12() || (!HoldsBlocks(tm->GetResult12()) && d.IsFileNameSet(1)))
            return;
    } else {
        if (!tm->GetResult12() && !tm->GetResult23())
            return;
        if (!HoldsBlocks(tm->GetResult12()) && d.IsFileNameSet(1) && !HoldsBlocks(tm->GetResult23()) &&
            d.IsFileNameSet(3))
            return;
    }
    vd::stTextFrameState& state = TextState();
    state.m_bNavigateAfterStartOnCompare = 0;
    state.m_bNavigateAfterMergeOnCompare = 0;
    const vd::AppServices* app = vd::GetAppServices();
    if (bOnStart && app && app->m_bNavigateAfterStart && GetGoNextEnabled()) {
        OnGoNext(bAfterMerge != 0);
        return;
    }
    if (bAfterMerge && app && app->m_bNavigateAfterMerge && !state.m_stWordSelection.bOnActDeffChar &&
        !state.m_stWordSelection.bForbidNavigation)
        OnGoNext(true);
    state.m_stWordSelection.bForbidNavigation = false;
}
