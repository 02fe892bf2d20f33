// The branch browser tree's input: clicks select and expand, keys move the selection, and a row's context menu
// hands its file, repository and branch to whoever carries the command out.
#include "git/ui/GitTreeCtrl.h"

#include <wx/intl.h>
#include <wx/menu.h>

#include "config/Config.h"
#include "foundation/services/MessageParams.h"
#include "foundation/services/MessageSink.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/services/UiScale.h"
#include "foundation/ui/Clipboard.h"
#include "foundation/ui/MenuItems.h"
#include "git/GitBranchesList.h"
#include "git/GitWrapper.h"
#include "git/ui/GitPaneRequests.h"
#include "git/ui/GitTreeRows.h"

using namespace vdgit::tree;

namespace {

// Menu items without a picture of their own.
constexpr int kNoImage = -1;

} // namespace

// Shared by the conflict menu commands and StartCompare. A missing pane or an empty path posts
// nothing, so callers may pass a receiver that was not set or a path they have cleared.
void CVD_GitTreeCtrl::PostFileSelected(wxEvtHandler* pane, int iCompareMode, const std::wstring& path)
{
    if (!pane || path.empty())
        return;
    // The request lives on the heap because it is handed to the posted message and must outlast
    // this call. The mode is 0 from the resolve callers and 4 from the diff callers.
    auto* record = new stCFileSelectedParams{-1, iCompareMode, path};
    vd::PostToHandler(pane, vdxWM_GIT_CFILE_SELECTED, 0, vd::PostedRecord::Data(record));
}

// The hit is stored in m_SelectedItem before SelectItem runs, and the answer is read back from
// that field afterwards, so callers get the (zone, row) pair as SelectItem leaves it.
wxSize CVD_GitTreeCtrl::SelectItemOnMouseClick(const wxPoint& pt, bool bContextMenu)
{
    m_SelectedItem = ItemHitTest(pt, bContextMenu);
    SelectItem(m_SelectedItem.GetHeight(), false);
    // Focus moves here only once a pane is set, so that the keys handled by OnKeyDown reach the
    // tree after a click.
    if (m_pParentWnd)
        SetFocus();
    return m_SelectedItem;
}

void CVD_GitTreeCtrl::OnLButtonDown(wxMouseEvent& event)
{
    event.Skip();
    LButtonDownWrapper(event.GetPosition());
}

// Selects first, then acts on the zone. A hit of (0, 5) asks to expand or collapse row 5. A hit of
// (2, 5) may start a review. A folder label, zone 1, is selected and nothing more.
void CVD_GitTreeCtrl::LButtonDownWrapper(const wxPoint& pt)
{
    const wxSize hit = SelectItemOnMouseClick(pt, false);
    const int row = hit.GetHeight();
    // The range check comes before the busy flag is taken, so a click off the rows leaves the flag
    // alone.
    if (row < 0 || row >= RowCount())
        return;
    // A click that comes while one is handled is dropped once it has selected its row.
    if (m_bLBDownThreadRunning.exchange(true))
        return;
    if (hit.GetWidth() == kZoneExpander)
        TryToExpnadCollapseItem(row, nullptr, false);
    else if (hit.GetWidth() == kZoneRow && row >= kFirstTreeRow && m_pGit && m_pGit->m_bGitReviewMode)
        StartReview(row);
    // Each path after the exchange has to reach this line. An early return added in between would
    // leave the flag set, and later clicks would select rows without expanding or reviewing them.
    m_bLBDownThreadRunning = false;
}

// Sends one file to the review receiver. The row, the repository row and the caption are copied
// out first, so the receiver works with values and not with rows that may change.
void CVD_GitTreeCtrl::StartReview(int iItem)
{
    stGitListItem row, root, caption;
    // The order matters: GetDrawingItem fills row before IsFileRow examines it. Folders, and
    // clicks made while a session is loading, end here without a request.
    if (!m_receivers.review || !GetDrawingItem(iItem, row) || !CopyRootAndCaption(root, caption) ||
        !IsFileRow(row) || IsLoadingSession())
        return;
    wxString path = row.wsFullPath_, repository;
    // The path is re-based in place, and without a repository to go with it nothing is sent.
    if (!GetItemPathAndRepPath(path, repository, &root) || repository.empty())
        return;
    m_receivers.review(repository.ToStdWstring(), path.ToStdWstring(), caption.wsName_);
}

// A double click arrives after an ordinary button press that has already done the zone's work.
// This handler only selects, so a double click on an expander toggles the folder once and not
// twice.
void CVD_GitTreeCtrl::OnLButtonDblClk(wxMouseEvent& event)
{
    event.Skip();
    SelectItemOnMouseClick(event.GetPosition(), false);
}

void CVD_GitTreeCtrl::OnMouseMove(wxMouseEvent& event)
{
    event.Skip();
    SetCursor(wxCursor(wxCURSOR_ARROW));
}

// Changes no rows itself: it describes the wish in a request and leaves the work to the pane. The
// row must carry both the expandable and the folder bit, and without a pane nothing is allocated.
void CVD_GitTreeCtrl::TryToExpnadCollapseItem(int iItem, const wchar_t* pwcszPathToNavigateTo, bool bForceToExpand)
{
    stGitListItem row;
    if (!GetDrawingItem(iItem, row) || !(row.iDrawingState_ & CGitBranchesList::kExpandable) ||
        !(row.iDrawingState_ & kFolder) || !m_pParentWnd)
        return;
    auto* request = new stGitExpandRequest;
    // A request without kExpand means collapse. An expanded row therefore collapses on a plain
    // toggle, while bForceToExpand still asks for expansion.
    if (bForceToExpand || !(row.iDrawingState_ & CGitBranchesList::kExpanded))
        request->iFlags |= stGitExpandRequest::kExpand;
    stGitListItem root;
    // Row 0 is the repository row, and its state tells the pane whether the whole tree belongs to
    // a temporary repository.
    if (GetDrawingItem(0, root) && (root.iDrawingState_ & CGitBranchesList::kTempRepository))
        request->iFlags |= stGitExpandRequest::kTempRepository;
    // The order of the paths is part of the request: the folder comes first, and a path to
    // navigate to, if given, comes second and is announced by kNavigate.
    request->paths.push_back(row.wsFullPath_);
    if (pwcszPathToNavigateTo && *pwcszPathToNavigateTo) {
        request->paths.push_back(pwcszPathToNavigateTo);
        request->iFlags |= stGitExpandRequest::kNavigate;
    }
    vd::PostToHandler(const_cast<wxWindow*>(m_pParentWnd), vdxWM_GIT_EXPAND_BRANCH_TREE, 0,
                      vd::PostedRecord::Data(request));
}

void CVD_GitTreeCtrl::OnKeyDown(wxKeyEvent& event)
{
    // Every key stops here: the pane's neighbours never see the tree's keys.
    const int selected = m_SelectedItem.GetHeight();
    const int count = RowCount();
    switch (event.GetKeyCode()) {
    case WXK_RETURN:
    case WXK_ADD:
    case WXK_SUBTRACT:
    case WXK_NUMPAD_ADD:
    case WXK_NUMPAD_SUBTRACT:
    case '+':
    case '-':
        // Enter, plus and minus all toggle, so plus on an expanded folder collapses it. With
        // nothing selected the row is -1 and the call finds no row to act on.
        TryToExpnadCollapseItem(selected, nullptr, false);
        break;
    case WXK_END:
        SelectItem(count - 1, false);
        break;
    case WXK_HOME:
        SelectItem(0, false);
        break;
    case WXK_UP:
        if (selected > 0)
            SelectItem(selected - 1, false);
        break;
    case WXK_DOWN:
        // With no selection, -1 is below count - 1 in a tree that has rows, so Down starts at row
        // 0, whereas Up does nothing.
        if (selected < count - 1)
            SelectItem(selected + 1, false);
        break;
    case WXK_PAGEUP:
        // A page is the scroll bar's thumb size. From row 3 with a thumb of 10 the sum is -7,
        // which becomes row 0.
        SelectItem(std::max(selected - GetScrollThumb(wxVERTICAL), 0), false);
        break;
    case WXK_PAGEDOWN: {
        // From row 15 of 20 with a thumb of 10 the target is 25, cut to 19. In an empty tree the
        // cut gives -1, which the final max raises to 0.
        int next = selected + GetScrollThumb(wxVERTICAL);
        if (next >= count)
            next = count - 1;
        SelectItem(std::max(next, 0), false);
        break;
    }
    default:
        break;
    }
}

std::unique_ptr<wxMenu> CVD_GitTreeCtrl::MakeContextMenu(const wxPoint& pt)
{
    // The point is tested twice. The first test lets a point below the rows stand for the last
    // row, which the menu then describes. The second is strict: it tells where the point really
    // lies, and as the later call it decides the selection that stays.
    const wxSize forMenu = SelectItemOnMouseClick(pt, true);
    const wxSize hit = SelectItemOnMouseClick(pt, false);
    stGitListItem row;
    // Without a row to describe there is no menu, and the fields recorded for the commands keep
    // their earlier values.
    if (!GetDrawingItem(forMenu.GetHeight(), row))
        return nullptr;
    const bool conflict = IsConflictRow(row);
    const bool file = IsFileRow(row);
    const bool folder = IsFolderRow(row);
    const int scale = static_cast<int>(korta_util::GetScale());
    auto menu = std::make_unique<wxMenu>();
    auto add = [&](int id, const wxString& text, wxItemKind kind = wxITEM_NORMAL) {
        korta_util::AppendBitmapMenu(*menu, static_cast<unsigned>(id), text.wc_str(), scale, kind, kNoImage);
    };
    if (conflict) {
        add(ID_RESOLVE_GIT_CONFLICT, _("Resolve conflicts..."));
        add(ID_GIT_DIFF_CONFLICTS, _("Diff conflicts..."));
    }
    add(ID_GIT_COMPARE_VERSIONS, _("Diff versions..."));
    add(ID_GIT_BRANCH_TREE_BLAME, _("Blame..."));
    add(ID_GIT_REFRESH_REPO_BRANCH, _("Refresh"));
    menu->AppendSeparator();
    if ((file || folder) && hit.GetHeight() < RowCount()) {
        add(ID_GIT_COPY_PATH, _("Copy file path/name"));
        if (file) {
            menu->AppendSeparator();
            add(ID_GIT_OPEN_IN_EXPLORER, _("Open in Explorer"));
            // The function is tested before it is called because calling an empty std::function
            // throws.
            if (m_receivers.editorAvailable && m_receivers.editorAvailable())
                add(ID_GIT_OPEN_IN_HV, _("Open in Harvik"));
        }
        menu->AppendSeparator();
    }
    add(ID_GIT_BRANCH_TREE_REVIEW_MODE, _("Review mode"), wxITEM_CHECK);
    menu->AppendSeparator();
    add(ID_GIT_SHOW_CHANGES_CONFLICTS, _("Show changes and conflicts only"), wxITEM_CHECK);
    const int menuRow = forMenu.GetHeight();
    // Sorting concerns the whole tree, so it is offered on the two top rows or where the point
    // hits no zone. A file hit at (2, 7) gets no sort item.
    if (menuRow == 0 || menuRow == 1 || hit.GetWidth() < 0 || hit.GetHeight() >= RowCount()) {
        menu->AppendSeparator();
        menu->AppendCheckItem(ID_GIT_BRANCH_SORT_BY_STATUS, _("Sort files by Git status"));
    }
    // The command handlers run after the menu has closed and read these three fields instead of
    // the selection, which can differ from the menu's row.
    m_wsMenuItemsPath = row.wsFullPath_;
    m_iMenuSelectedItemNum = menuRow;
    m_bMenuGitConflictFile = conflict;
    // Checks and enabled states as the commands' update handlers give them.
    for (wxMenuItem* item : menu->GetMenuItems()) {
        if (item->IsSeparator())
            continue;
        // The handler is called directly, so the menu's states are right before it is shown and
        // come from the same rules as any other update of these commands.
        wxUpdateUIEvent update(item->GetId());
        update.SetEventObject(this);
        OnUpdateCommand(update);
        // Only what the handler actually set is applied; an item it gave no check state keeps its
        // own.
        if (update.GetSetEnabled())
            item->Enable(update.GetEnabled());
        if (update.GetSetChecked() && item->IsCheckable())
            item->Check(update.GetChecked());
    }
    return menu;
}

void CVD_GitTreeCtrl::OnRButtonUp(wxMouseEvent& event)
{
    event.Skip();
    std::unique_ptr<wxMenu> menu = MakeContextMenu(event.GetPosition());
    if (!menu)
        return;
    const int chosen = GetPopupMenuSelectionFromUser(*menu, event.GetPosition());
    // The popup call returns the chosen id and sends no command itself. A dismissed menu gives
    // wxID_NONE, and nothing runs.
    if (chosen == wxID_NONE)
        return;
    wxCommandEvent command(wxEVT_MENU, chosen);
    command.SetEventObject(this);
    // The command is processed before this returns, so its handler still finds the path and row
    // recorded for this menu.
    ProcessWindowEvent(command);
}

void CVD_GitTreeCtrl::OnUpdateCommand(wxUpdateUIEvent& event)
{
    switch (event.GetId()) {
    case ID_RESOLVE_GIT_CONFLICT:
        event.Enable(m_receivers.conflictsPane != nullptr);
        break;
    case ID_GIT_DIFF_CONFLICTS:
        event.Enable(m_receivers.repositoriesPane != nullptr);
        break;
    case ID_GIT_COMPARE_VERSIONS:
        event.Enable(static_cast<bool>(m_receivers.compareVersions));
        break;
    case ID_GIT_BRANCH_TREE_BLAME:
        event.Enable(static_cast<bool>(m_receivers.blame));
        break;
    case ID_GIT_OPEN_IN_EXPLORER:
    case ID_GIT_OPEN_IN_HV:
        event.Enable(static_cast<bool>(m_receivers.openIn));
        break;
    case ID_GIT_BRANCH_TREE_REVIEW_MODE:
        event.Enable(m_pGit != nullptr);
        // Without a Git core the item is both disabled and unchecked; the pointer test comes first
        // so that the flag is not read through null.
        event.Check(m_pGit && m_pGit->m_bGitReviewMode);
        break;
    case ID_GIT_SHOW_CHANGES_CONFLICTS:
        event.Enable(m_pGit != nullptr);
        event.Check(m_pGit && m_pGit->m_bGitShowChangesConflicts);
        break;
    case ID_GIT_BRANCH_SORT_BY_STATUS:
        event.Enable(m_pGit != nullptr);
        event.Check(m_pGit && m_pGit->m_bGitBranchSortByStatus);
        break;
    default:
        event.Enable(true);
        break;
    }
}

void CVD_GitTreeCtrl::OnResolveGitConflict(wxCommandEvent&)
{
    // The flag and the path come from the last menu made, so a command that arrives for a row
    // without a conflict is ignored.
    if (m_bMenuGitConflictFile)
        PostFileSelected(m_receivers.conflictsPane, 0, m_wsMenuItemsPath);
}

void CVD_GitTreeCtrl::OnGitDiffConflicts(wxCommandEvent&)
{
    if (m_bMenuGitConflictFile)
        PostFileSelected(m_receivers.repositoriesPane, 4, m_wsMenuItemsPath);
}

void CVD_GitTreeCtrl::OnGitCompareVersions(wxCommandEvent&)
{
    stGitListItem root, caption;
    if (!CopyRootAndCaption(root, caption) || !m_receivers.compareVersions)
        return;
    // Only the repository is wanted here, so an empty path is passed for re-basing and the
    // recorded menu path goes to the receiver as it stands.
    wxString none, repository;
    GetItemPathAndRepPath(none, repository, &root);
    m_receivers.compareVersions(repository.ToStdWstring(), m_wsMenuItemsPath, caption.wsName_);
}

void CVD_GitTreeCtrl::OnGitBranchTreeBlame(wxCommandEvent&)
{
    stGitListItem root, caption;
    if (CopyRootAndCaption(root, caption) && m_receivers.blame)
        m_receivers.blame(m_wsMenuItemsPath, caption.wsName_);
}

void CVD_GitTreeCtrl::OnGitRefreshRepoBranch(wxCommandEvent&)
{
    if (m_pParentWnd)
        vd::PostToHandler(const_cast<wxWindow*>(m_pParentWnd), vdxWM_GIT_REFRESH_BRANCH, 0,
                          vd::PostedRecord::Data(new stPostMessageParams{}));
}

void CVD_GitTreeCtrl::OnGitCopyPath(wxCommandEvent&)
{
    stGitListItem root, caption;
    if (!CopyRootAndCaption(root, caption))
        return;
    // The path as the row shows it; the menu path itself is re-based onto a temporary repository's real one.
    wxString text = m_wsMenuItemsPath;
    wxString path = m_wsMenuItemsPath, repository;
    GetItemPathAndRepPath(path, repository, &root);
    // The re-based path replaces the recorded one, so later readers of GetMenuItemsPath see it,
    // while text keeps the path as it was before.
    m_wsMenuItemsPath = path.ToStdWstring();
    // On the repository row the repository itself is copied, which for a temporary repository is
    // the real one.
    if (m_iMenuSelectedItemNum == 0)
        text = repository;
    korta_util::CopyFunctionS(text);
}

void CVD_GitTreeCtrl::OnGitOpenIn(wxCommandEvent& event)
{
    stGitListItem root, caption;
    if (!CopyRootAndCaption(root, caption) || !m_receivers.openIn || m_wsMenuItemsPath.empty())
        return;
    wxString path = m_wsMenuItemsPath, repository;
    GetItemPathAndRepPath(path, repository, &root);
    // One handler serves both open commands and tells them apart by id. Open in Explorer on a
    // temporary repository gives 0x1 | 0x2 = 3; the editor on a checked-out branch gives 0.
    int flags = event.GetId() == ID_GIT_OPEN_IN_EXPLORER ? kOpenInFileManager : 0;
    if (root.iDrawingState_ & CGitBranchesList::kTempRepository)
        flags |= kOpenFromTempRepository;
    m_receivers.openIn(repository.ToStdWstring(), path.ToStdWstring(), caption.wsName_, flags,
                       root.iRepositoryIconNum_ >= 0);
}

void CVD_GitTreeCtrl::OnGitBranchTreeReviewMode(wxCommandEvent&)
{
    if (m_pGit)
        m_pGit->ChangeGitReviewMode();
}

void CVD_GitTreeCtrl::OnGitShowChangesConflicts(wxCommandEvent&)
{
    // Both are checked before the setting is touched, so the option cannot change without a
    // refresh to show it.
    if (!m_pGit || !m_pParentWnd)
        return;
    // The new value is derived from the configuration and then written to the core as well. The
    // menu's check mark reads the core's flag, so the two must be set together.
    const bool on = !vdConfig::Instance()->GitShowChangesConflicts();
    vdConfig::Instance()->SetGitShowChangesConflicts(on);
    m_pGit->m_bGitShowChangesConflicts = on;
    vd::PostToHandler(const_cast<wxWindow*>(m_pParentWnd), vdxWM_GIT_REFRESH_BRANCH, 0,
                      vd::PostedRecord::Data(new stPostMessageParams{}));
}

void CVD_GitTreeCtrl::OnGitSortByStatus(wxCommandEvent&)
{
    if (!m_pGit)
        return;
    const bool on = !vdConfig::Instance()->GitBranchSortByStatus();
    vdConfig::Instance()->SetGitBranchSortByStatus(on);
    m_pGit->m_bGitBranchSortByStatus = on;
    {
        // The lock covers the sort alone and is released before the rows are rebuilt, because a
        // std::mutex must not be locked again by the thread that holds it.
        std::lock_guard<std::mutex> lock(m_csMainList);
        if (m_treeMainMap)
            m_treeMainMap->SortFiles(on, m_pGit->m_bGitShowChangesConflicts ? 1 : 0);
    }
    // Unlike the changes-only option, sorting needs no refresh by the pane: the model is reordered
    // in place and the rows are taken from it again, with the tree's width left alone.
    UpdateVisibleItems(false);
    PostInvalidate(0);
}

// Works from the given row and not from the fields recorded for a menu, so it can be called
// without one.
void CVD_GitTreeCtrl::StartCompare(int iCompareType, int iSelectedItem)
{
    stGitListItem row, root, caption;
    if (!GetDrawingItem(iSelectedItem, row) || !CopyRootAndCaption(root, caption))
        return;
    wxString path = row.wsFullPath_, repository;
    GetItemPathAndRepPath(path, repository, &root);
    // Cleared after the re-basing, so the repository is still known. For the repository and branch
    // rows, versions are then compared with an empty path, while blame and the conflict requests
    // send nothing.
    if (row.iDrawingState_ & (kRoot | CGitBranchesList::kCaption))
        path.clear();
    const bool conflict = IsConflictRow(row);
    // The types are matched whole and not as bits: a combined value such as 16 | 4 = 20 does
    // nothing.
    switch (iCompareType) {
    case kCompareDiff:
        if (conflict)
            PostFileSelected(m_receivers.repositoriesPane, 4, path.ToStdWstring());
        break;
    case kCompareVersions:
        if (m_receivers.compareVersions)
            m_receivers.compareVersions(repository.ToStdWstring(), path.ToStdWstring(), caption.wsName_);
        break;
    case kCompareResolve:
        if (conflict)
            PostFileSelected(m_receivers.conflictsPane, 0, path.ToStdWstring());
        break;
    case kCompareBlame:
        if (!path.empty() && m_receivers.blame)
            m_receivers.blame(path.ToStdWstring(), caption.wsName_);
        break;
    default:
        break;
    }
}
