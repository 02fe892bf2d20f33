// MainFrameMenus: the drop-down menus behind toolbar buttons: the differences and matches filters of table
// sessions, the four table-merge buttons, and the browser-view toggle of text sessions. Each menu is built when
// its button is pressed; a pick is an ordinary menu command.
#include <memory>

#include <wx/menu.h>

#include "app/ui/MainFrameViewCommands.h"
#include "app/ui/MainFrameMenus.h"
#include "app/ui/VeldaneXFrame.h"
#include "commands/CommandIds.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/services/UiScale.h"
#include "foundation/ui/MenuItems.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/MDIChildFrame.h"

namespace {

// Builds short popup menus on demand from constant tables of command ids and labels. A Make method
// looks at the active session and returns either a menu the caller owns or null when the session
// does not qualify. PopUpToolbarMenu shows that menu and lets a null one pass silently, so the
// button handlers need no checks of their own.
struct PopupItem {
    int id;
    // Holds the untranslated text: wxTRANSLATE only marks a string for the catalogue, and
    // wxGetTranslation looks it up each time a menu is built.
    const char* label;
};

// The active session when it is a table session that takes compare commands now.
vdMDIChildFrame* TableSessionTakingCommands(vdMDIChildFrame* f)
{
    // The null tests come first because the later calls go through f. A non-null result also
    // promises session details, which MakeTBFilterMenu dereferences without asking again.
    return f && f->GetSessionDetails() && korta_util::IsTableMode(f->GetCompareMode()) && f->IsToolbarEnabledOnCompare()
               ? f
               : nullptr;
}

bool NameSet(const vdSessionDetails& d, int side) { return d.IsFileNameSet(side) && !d.GetFileName(side).empty(); }

// The items and enabled arrays must both hold at least count entries; a null enabled leaves every
// item enabled.
std::unique_ptr<wxMenu> MenuOf(const PopupItem* items, int count, const bool* enabled)
{
    auto menu = std::make_unique<wxMenu>();
    for (int i = 0; i < count; ++i)
        korta_util::KORTA_AppendMenuItem(menu.get(), items[i].id, wxGetTranslation(items[i].label),
                                         korta_util::GetScale(), enabled ? enabled[i] : true, items[i].id, nullptr);
    return menu;
}

} // namespace

std::unique_ptr<wxMenu> MainFrameMenus::MakeTBFilterMenu(bool matching)
{
    vdMDIChildFrame* f = TableSessionTakingCommands(m_frame.GetActiveSessionFrame());
    if (!f)
        return nullptr;
    static const PopupItem kDifferences[] = {
        {ID_SHOW_DIFF_COLUMN, wxTRANSLATE("Show only different columns from compared files")},
        {ID_SHOW_DIFF_ROW, wxTRANSLATE("Show only different rows from compared files")}};
    static const PopupItem kMatches[] = {
        {ID_SHOW_MATCH_COLUMN, wxTRANSLATE("Show only matching columns from compared files")},
        {ID_SHOW_MATCH_ROW, wxTRANSLATE("Show only matching rows from compared files")}};
    // Either filter needs a table on each side.
    const vdSessionDetails& d = *f->GetSessionDetails();
    // Side 2 is required, together with side 1 or side 3. Names on 2 and 3 enable the items; names
    // on 1 and 3 alone leave the menu showing with both items disabled.
    const bool on = (NameSet(d, 1) || NameSet(d, 3)) && NameSet(d, 2);
    const bool enabled[] = {on, on};
    return MenuOf(matching ? kMatches : kDifferences, 2, enabled);
}

std::unique_ptr<wxMenu> MainFrameMenus::MakeRCMergeMenu(bool row, bool leftToRight)
{
    if (!TableSessionTakingCommands(m_frame.GetActiveSessionFrame()))
        return nullptr;
    // Indexed by row or column, then direction, then place, so the order of the entries decides
    // which command runs. A row merge from right to left takes kItems[1][0], the three "Row to
    // first" entries.
    static const PopupItem kItems[2][2][3] = {
        {{{ID_COLUMN_MERGE_RIGHT_TO_LEFT, wxTRANSLATE("Column to first")},
          {ID_COLUMN_MERGE_RIGHT_TO_LEFT_BEFORE, wxTRANSLATE("Column to first (before)")},
          {ID_COLUMN_MERGE_RIGHT_TO_LEFT_AFTER, wxTRANSLATE("Column to first (after)")}},
         {{ID_COLUMN_MERGE_LEFT_TO_RIGHT, wxTRANSLATE("Column to second")},
          {ID_COLUMN_MERGE_LEFT_TO_RIGHT_BEFORE, wxTRANSLATE("Column to second (before)")},
          {ID_COLUMN_MERGE_LEFT_TO_RIGHT_AFTER, wxTRANSLATE("Column to second (after)")}}},
        {{{ID_MERGE_SECOND_TO_FIRST, wxTRANSLATE("Row to first")},
          {ID_MERGE_SECOND_FIRST_TO_BEFORE, wxTRANSLATE("Row to first (before)")},
          {ID_MERGE_SECOND_FIRST_TO_AFTER, wxTRANSLATE("Row to first (after)")}},
         {{ID_MERGE_FIRST_TO_SECOND, wxTRANSLATE("Row to second")},
          {ID_MERGE_FIRST_TO_SECOND_BEFORE, wxTRANSLATE("Row to second (before)")},
          {ID_MERGE_FIRST_TO_SECOND_AFTER, wxTRANSLATE("Row to second (after)")}}}};
    return MenuOf(kItems[row ? 1 : 0][leftToRight ? 1 : 0], 3, nullptr);
}

std::unique_ptr<wxMenu> MainFrameMenus::MakeBrowserViewMenu()
{
    vdMDIChildFrame* f = m_frame.GetActiveSessionFrame();
    if (!f || !f->GetSessionDetails() || !korta_util::IsTSModes(f->GetCompareMode(), 0))
        return nullptr;
    const vdSessionDetails& d = *f->GetSessionDetails();
    // A name on side 3 counts in the three-way text mode only, so in another mode that item stays
    // disabled even if the name is set.
    const bool on[] = {NameSet(d, 1), NameSet(d, 2), NameSet(d, 3) && f->GetCompareMode() == VD_MODE_TEXT_3WAY};
    // With no pane to toggle there is no menu at all, unlike the table filters, which show theirs
    // disabled.
    if (!on[0] && !on[1] && !on[2])
        return nullptr;
    static const PopupItem kItems[] = {{ID_VIEW_TOGGLE_BROWSER_VIEW1, wxTRANSLATE("Toggle frame 1")},
                                       {ID_VIEW_TOGGLE_BROWSER_VIEW2, wxTRANSLATE("Toggle frame 2")},
                                       {ID_VIEW_TOGGLE_BROWSER_VIEW3, wxTRANSLATE("Toggle frame 3")}};
    auto menu = std::make_unique<wxMenu>();
    for (int i = 0; i < 3; ++i) {
        // The check marks come from the update handlers when the menu opens.
        bool unchecked = false;
        korta_util::KORTA_AppendMenuItem(menu.get(), kItems[i].id, wxGetTranslation(kItems[i].label),
                                         korta_util::GetScale(), on[i], -1, &unchecked);
    }
    return menu;
}

// Takes ownership of the menu. PopupMenu returns only once the menu is dismissed, so the menu
// outlives its display and is freed on return.
void MainFrameMenus::PopUpToolbarMenu(std::unique_ptr<wxMenu> menu)
{
    if (menu)
        m_frame.PopupMenu(menu.get());
}

void MainFrameMenus::OnShowFilterTB(bool matching)
{
    vdMDIChildFrame* f = m_frame.GetActiveSessionFrame();
    // While the session is in progress or its thread counter is above zero, the press does
    // nothing, for tables and other sessions alike.
    if (!f || f->IsInProgress() || f->m_nFMSThreadsCounter > 0)
        return;
    // Tables filter rows or columns, so they ask which; every other session filters at once.
    if (korta_util::IsTableMode(f->GetCompareMode()))
        PopUpToolbarMenu(MakeTBFilterMenu(matching));
    else if (matching)
        m_frame.m_viewCommands->ShowMatch(1, -1);
    else
        m_frame.m_viewCommands->ShowDiff(1, -1);
}

void MainFrameMenus::OnShowDiffTB(wxCommandEvent&) { OnShowFilterTB(false); }
void MainFrameMenus::OnShowMatchTB(wxCommandEvent&) { OnShowFilterTB(true); }

// A table's row and column merge buttons offer the three places of the merge; a pick merges.
void MainFrameMenus::OnTBRowMergeLeftToRight(wxCommandEvent&) { PopUpToolbarMenu(MakeRCMergeMenu(true, true)); }
// Right to left means towards the first side, so the second argument is false; the first argument
// picks row over column.
void MainFrameMenus::OnTBRowMergeRightToLeft(wxCommandEvent&) { PopUpToolbarMenu(MakeRCMergeMenu(true, false)); }
void MainFrameMenus::OnTBColumnMergeLeftToRight(wxCommandEvent&) { PopUpToolbarMenu(MakeRCMergeMenu(false, true)); }
void MainFrameMenus::OnTBColumnMergeRightToLeft(wxCommandEvent&) { PopUpToolbarMenu(MakeRCMergeMenu(false, false)); }

void MainFrameMenus::OnToggleBrowserViewTBar(wxCommandEvent&) { PopUpToolbarMenu(MakeBrowserViewMenu()); }
