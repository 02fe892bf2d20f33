// vdTextView: the context menu of a text pane. Its entries send the command ids of the main menu; a chosen
// entry travels from the pane up to this frame and on to the main frame like a menu command.
#include "foundation/compare/ViewMode.h"
#include "sessionframe/ui/text/TextView.h"
#include "sessionframe/ui/MDIChildFrame.h"

#include <memory>
#include <vector>

#include <wx/menu.h>

#include "commands/SessionContextMenu.h"
#include "commands/ui/ContextMenuBuilder.h"
#include "foundation/compare/CompareMode.h"
#include "model/MainTextWrapper.h"
#include "session/SessionDetails.h"
#include "text/TextModes.h"
#include "textview/ui/ListCtrlText3Ex.h"

vd::stSessionMenuState vdTextView::ContextMenuState(int pane)
{
    CTextModes* tm = m_frame.GetTextModes();
    const vdSessionDetails& d = *Record();
    vd::stSessionMenuState s;
    s.mode = m_frame.GetCompareMode();
    // A Git session shows three panes, the third its result.
    const bool threeWay = s.mode == VD_MODE_TEXT_3WAY || s.mode == VD_MODE_GIT;
    s.name1 = d.IsFileNameSet(1) && !d.GetFileName(1).empty();
    s.name2 = d.IsFileNameSet(2) && !d.GetFileName(2).empty();
    s.name3 = threeWay && d.IsFileNameSet(3) && !d.GetFileName(3).empty();
    s.viewMode = threeWay ? tm->m_nViewMode : 1;
    s.activeView = pane;
    s.readOnlySide = d.m_btReadOnlyMerge;
    s.showFilter = d.GetTextShowMode();
    s.inProgress = m_frame.IsInProgress();
    s.btFromTo = threeWay && s.viewMode == VD_VIEW_PAIR23 ? vd::kSecondThirdPair : 0;
    // The bookmark item follows the current line of the pane: it has a bookmark, or may get one.
    const int line = tm->GetBookmarkRealLine(-1, pane);
    const bool nameSet = pane == 1 ? s.name1 : pane == 2 ? s.name2 : s.name3;
    if (line > 0 && m_frame.m_BookmarksList.is_there(d.GetFileName(pane), line, -1, -1))
        s.btFromTo |= vd::kRightToLeftWanted;
    else if (line > 0 && nameSet && (s.viewMode == VD_VIEW_PAIR12 || s.showFilter == 0))
        s.btFromTo |= vd::kLeftToRightWanted;
    const vd::stTextFrameState& st = m_frame.TextState();
    s.canAlign = !m_frame.IsInProgress() && !st.m_bEditing && st.m_stWordSelection.nCursorLine >= 0 && nameSet;
    s.alignmentSet = (st.m_nTextAlignedLeft > 0 && st.m_nTextAlignedRight > 0) || st.m_nTextAlignedCentral > 0;
    s.pasteEnabled = st.m_bEnToolbarOnComp && tm->Editing().GetPasteEnabled(1);
    // The merge commands' answers for the pair the user works in.
    tm->UpdateMergeLeftToRight();
    tm->UpdateMergeRightToLeft();
    tm->UpdateMergeLeftToRightBefore();
    tm->UpdateMergeLeftToRightAfter();
    tm->UpdateMergeRightToLeftBefore();
    tm->UpdateMergeRightToLeftAfter();
    s.pair12 = {tm->m_bMergeLeftToRight12_Enabled,       tm->m_bMergeRightToLeft12_Enabled,
                tm->m_bMergeLeftToRightBefore12_Enabled, tm->m_bMergeLeftToRightAfter12_Enabled,
                tm->m_bMergeRightToLeftBefore12_Enabled, tm->m_bMergeRightToLeftAfter12_Enabled};
    s.pair23 = {tm->m_bMergeLeftToRight23_Enabled,       tm->m_bMergeRightToLeft23_Enabled,
                tm->m_bMergeLeftToRightBefore23_Enabled, tm->m_bMergeLeftToRightAfter23_Enabled,
                tm->m_bMergeRightToLeftBefore23_Enabled, tm->m_bMergeRightToLeftAfter23_Enabled};
    return s;
}

std::unique_ptr<wxMenu> vdTextView::MakeContextMenu(int pane)
{
    // A session busy with a compare takes no commands: no menu.
    if (!Record() || !m_frame.GetTextModes() || !m_frame.TextState().m_bEnToolbarOnComp || pane < 1 || pane > 3)
        return nullptr;
    return vd::MakeContextMenu(vd::SessionContextMenuEntries(ContextMenuState(pane)));
}

void vdTextView::ShowContextMenu(int pane, CListCtrlText3Ex* list, const wxPoint& screenPoint)
{
    std::unique_ptr<wxMenu> menu = MakeContextMenu(pane);
    if (menu && list)
        list->PopupMenu(menu.get(), list->ScreenToClient(screenPoint));
}
