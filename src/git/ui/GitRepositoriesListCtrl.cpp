// The repositories list: rows kept in step with the pane's searches, their painting, the selected repository's
// branches read from git and handed to the branch browser, its buttons and its menu.
#include "git/ui/GitRepositoriesListCtrl.h"

#include <algorithm>

#include <wx/dcbuffer.h>
#include <wx/menu.h>
#include <wx/wupdlock.h>

#include "config/Config.h"
#include "foundation/paths/PathHelpers.h"
#include "foundation/services/AppServices.h"
#include "foundation/services/MessageParams.h"
#include "foundation/services/PostedParams.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/services/UiScale.h"
#include "foundation/text/SubstringHelpers.h"
#include "foundation/ui/MenuItems.h"
#include "foundation/ui/WindowMessages.h"
#include "git/GitListItem.h"
#include "git/GitLists.h"
#include "git/GitWrapper.h"
#include "git/ui/GitListColours.h"
#include "git/ui/GitPaneRequests.h"

namespace {

// Keeps a row per repository path, ordered by name, with the branches of the selected one shown in
// its area. A search updates the rows in three steps: ResetAllItems takes the marks off, AddItem
// marks what it reports, and RemoveNotUpdatedItems drops the rest. A newly selected row goes
// through UpdateBranchesOnSelection to SetNewBranches, which reads git's branches and passes one
// to the branch browser by SelectNewBranch. Rows are addressed by index, so code that inserts or
// erases a row has to move m_nSelectedLine with it.
constexpr int kRepositoryPathSlack = 14;
constexpr int kRepositoryHitX = 15;
// These two codes go to m_hWndParent, whose handler has to know them by the same numbers.
constexpr unsigned long long kHideRepositoryMessage = 60015;
constexpr unsigned long long kClearAllRepositoriesMessage = 60016;

// Without the services object the program counts as not closing, so the list still works.
bool RepositoriesClosing()
{
    vd::AppServices* services = vd::GetAppServices();
    return services && services->m_bWinCloseClicked;
}

bool SamePath(const std::wstring& a, const wchar_t* b)
{
    return korta_util::TestPaths(a.c_str(), b, false) == 0;
}

// Used where a path is compared with the start of another, which SamePath, a test of whole paths,
// can't do.
std::wstring LowerPath(const std::wstring& text) { return wxString(text).Lower().ToStdWstring(); }

// A branch line of git's listing as a name: the current mark and the indent go.
std::wstring BranchName(const std::wstring& line)
{
    std::wstring name = line;
    // Both "* main" and an indented "main" end as "main", so a caller that needs the current mark
    // has to test the raw line.
    korta_util::kortaTrimLeft(name, L"* ", false);
    return name;
}

} // namespace

wxBEGIN_EVENT_TABLE(CVDGitRepositoriesListCtrl, CVDGitListCtrl)
    EVT_ERASE_BACKGROUND(CVDGitRepositoriesListCtrl::OnEraseBackGround)
    EVT_PAINT(CVDGitRepositoriesListCtrl::OnPaint)
    EVT_LEFT_DOWN(CVDGitRepositoriesListCtrl::OnLButtonDown)
    EVT_MOTION(CVDGitRepositoriesListCtrl::OnMouseMove)
    EVT_LEFT_UP(CVDGitRepositoriesListCtrl::OnLButtonUp)
    EVT_RIGHT_UP(CVDGitRepositoriesListCtrl::OnRButtonUp)
wxEND_EVENT_TABLE()

CVDGitRepositoriesListCtrl::CVDGitRepositoriesListCtrl(wxWindow* parentWindow, int id, const wxPoint& pos,
                                                       const wxSize& size, long style)
    : CVDGitListCtrl(true, parentWindow, id, pos, size, style)
{
    // wxAutoBufferedPaintDC in OnPaint needs this style; together with the empty erase handler it
    // keeps the background from being cleared before each paint.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEventTypeTag<wxCommandEvent>(vdxWM_GIT_REFRESH_ACTIVE_REPO),
         &CVDGitRepositoriesListCtrl::OnRefreshActiveRepository, this);
    Bind(wxEVT_MENU, [this](wxCommandEvent& event) {
        event.Skip();
        HideGitRepository();
    }, ID_GIT_HIDE_REPOSITORY);
    // The list doesn't empty itself here: the parent is told and decides what clearing involves.
    Bind(wxEVT_MENU, [this](wxCommandEvent&) {
        if (m_hWndParent)
            korta_util::SendMessage(m_hWndParent, kClearAllRepositoriesMessage, 0, 0, false);
    }, ID_GIT_CLEAR_ALL_REPOSITORIES);
    // Posted instead of called, so the menu command has returned before git is run for the
    // branches.
    Bind(wxEVT_MENU, [this](wxCommandEvent& event) {
        event.Skip();
        korta_util::PostMessage(this, vdxWM_GIT_REFRESH_ACTIVE_REPO, 0, 0);
    }, ID_GIT_REFRESH_ACTIVE_REPOSITORY);
    // The chosen branch is shown in the branch browser, which the main frame shows.
    Bind(wxEVT_MENU, [this](wxCommandEvent&) {
        bool local = false;
        const std::wstring branch = m_GitSelectedItem.GetSelectedBranch(local);
        // With no row selected GetItem fails and nothing is sent.
        stGitListItem row;
        if (GetItem(m_nSelectedLine, row))
            SelectNewBranch(row.wsFullPath_.c_str(), branch.c_str(), local, row.iRepositoryIconNum_ == kConflictIcon,
                            nullptr, false);
    }, ID_EXPLORE_IN_BRANCH_BROWSER);
}

// The ids given here are the ones ProcessMouseClick gets back for a released button. The widths
// are worked out last, since they depend on the labels.
void CVDGitRepositoriesListCtrl::CreateSelectedButtons()
{
    m_GitSelectedItem.m_hWndParent = this;
    m_GitSelectedItem.AddBtn(_("Resolve conflicts").wc_str(), CVDGitListSelectedItem::kIdResolveConflicts);
    m_GitSelectedItem.AddBtn(_("Diff versions").wc_str(), CVDGitListSelectedItem::kIdDiffVersions);
    m_GitSelectedItem.AddBtn(_("Open folder").wc_str(), CVDGitListSelectedItem::kIdOpenFolder);
    UpdateButtonsWidths();
}

// ---- rows ----

void CVDGitRepositoriesListCtrl::AddItem(stGitListItem& item)
{
    // The path is what identifies a row, so an item without one could not be found again.
    if (item.wsFullPath_.empty())
        return;
    wxWindowUpdateLocker freeze(this);
    int row = FindRepository(item.wsFullPath_.c_str());
    bool inserted = false;
    // A known repository is overwritten in its place. The branch chosen for it lives only in the
    // row, so it is carried into the new item first; otherwise each search would lose the choice.
    if (row >= 0) {
        stGitListItem& existing = m_vGitListItems[static_cast<std::size_t>(row)];
        item.bUpdated_ = true;
        item.wsSelectedActiveBranch_ = existing.wsSelectedActiveBranch_;
        item.bSelectedActiveLocal_ = existing.bSelectedActiveLocal_;
        existing = item;
    } else {
        const int width = GetStringWidth(item.wsFullPath_.c_str());
        // The column only grows. With a column of 120 and a path 150 wide it becomes 150, and the
        // parent is asked for 150 plus the scaled slack.
        if (width > m_aiColumns[1]) {
            m_aiColumns[1] = width;
            korta_util::PostMessage(m_hWndParent, vdxWM_GIT_CFILE_SET_COLUMN_WIDTH, 1,
                                    static_cast<unsigned long long>(width + korta_util::Scale(kRepositoryPathSlack)));
        }
        item.bUpdated_ = true;
        // Inserts before the first greater name, so equal names stay in order of arrival: a new
        // "c" among "a", "c", "d" goes to row 2. The comparison minds case, which puts "Zeta"
        // before "alpha".
        const auto at = std::find_if(m_vGitListItems.begin(), m_vGitListItems.end(), [&](const stGitListItem& r) {
            return r.wsName_.compare(item.wsName_) > 0;
        });
        row = static_cast<int>(at - m_vGitListItems.begin());
        m_vGitListItems.insert(at, item);
        inserted = true;
    }
    // An item that asks for it takes the selection, and its branches are read only if SelectLine
    // reports a change. Otherwise a list with nothing selected starts with its first row, and
    // failing that the present selection is just kept on its repository.
    if (item.iSelectThisPath_ == 1) {
        if (SelectLine(row))
            UpdateBranchesOnSelection(row, true, false, nullptr, false, false, nullptr, false);
        EnsureVisible(row, 1, 0);
        if (!item.wsFileToCompareVersions_.empty() && vdConfig::Instance()->Git())
            vd::PostParamsToMainFrame(vdxWM_GIT_ON_RP_COMPARE_VERSIONS_BTN, 0,
                       new std::vector<std::wstring>{item.wsFullPath_, item.wsFileToCompareVersions_});
    } else if (m_nSelectedLine < 0) {
        SelectLine(0);
        SetNewBranches(item.wsFullPath_.c_str(), item.iRepositoryIconNum_ == kConflictIcon, nullptr, false, false,
                       nullptr, false);
        vd::PostParamsToMainFrame(vdxWM_GIT_ON_RP_RESOLVE_CONFLICTS_BTN, 0, new wxString(item.wsFullPath_));
    } else if (inserted && row <= m_nSelectedLine) {
        UpdateSelectedLine(m_nSelectedLine + 1);
    }
}

// Positions outside the rows are ignored, so -1 for no selection does no harm.
void CVDGitRepositoriesListCtrl::SetItem(int iPos, const stGitListItem& item)
{
    if (iPos >= 0 && iPos < RowsCount())
        m_vGitListItems[static_cast<std::size_t>(iPos)] = item;
}

// Starts an update: a row that AddItem doesn't touch after this is taken out by
// RemoveNotUpdatedItems.
void CVDGitRepositoriesListCtrl::ResetAllItems()
{
    for (stGitListItem& row : m_vGitListItems)
        row.bUpdated_ = false;
}

void CVDGitRepositoriesListCtrl::RemoveNotUpdatedItems()
{
    ResetRepositoryRecord();
    {
        wxWindowUpdateLocker freeze(this);
        // The path is copied before the erase because the index may mean another row afterwards.
        // With A, B, C and C selected, dropping B leaves C at 1. If the selected repository itself
        // goes, the lookup gives -1 and nothing stays selected.
        const std::wstring selected = m_nSelectedLine >= 0 && m_nSelectedLine < RowsCount()
                                          ? m_vGitListItems[static_cast<std::size_t>(m_nSelectedLine)].wsFullPath_
                                          : std::wstring();
        m_vGitListItems.erase(std::remove_if(m_vGitListItems.begin(), m_vGitListItems.end(),
                                             [](const stGitListItem& r) { return !r.bUpdated_; }),
                              m_vGitListItems.end());
        // The selected repository keeps its selection where it moved to.
        if (!selected.empty())
            UpdateSelectedLine(FindRepository(selected.c_str()));
    }
    SetItemCountEx(true, RowsCount());
}

void CVDGitRepositoriesListCtrl::DeleteAllItems()
{
    ResetRepositoryRecord();
    // The count goes down before the rows are cleared, so it never exceeds the rows there are.
    SetItemCountEx(true, 0);
    {
        wxWindowUpdateLocker freeze(this);
        m_vGitListItems.clear();
    }
    SelectLine(-1);
}

// Gives the first matching row, or -1 for a null, empty or unknown path. The index holds only
// until rows are inserted or erased.
int CVDGitRepositoriesListCtrl::FindRepository(const wchar_t* pwsFullPath) const
{
    if (!pwsFullPath || !*pwsFullPath)
        return -1;
    for (int i = 0; i < RowsCount(); ++i)
        if (SamePath(m_vGitListItems[static_cast<std::size_t>(i)].wsFullPath_, pwsFullPath))
            return i;
    return -1;
}

// The icon is more than a picture: kConflictIcon marks the repository as a conflicted one when its
// branches are handed on and adds the "*" to its painted name. Returns false when no row has the
// path.
bool CVDGitRepositoriesListCtrl::SetRepositoryIcon(const wchar_t* pwsFullPath, int iRepositoryIcon)
{
    const int row = FindRepository(pwsFullPath);
    if (row < 0)
        return false;
    m_vGitListItems[static_cast<std::size_t>(row)].iRepositoryIconNum_ = iRepositoryIcon;
    RedrawWindow(nullptr, nullptr, 0);
    return true;
}

void CVDGitRepositoriesListCtrl::DeleteFromList(const wchar_t* pwsFullPath, bool bClearSubfolders)
{
    if (!pwsFullPath || !*pwsFullPath)
        return;
    const std::wstring folder = LowerPath(pwsFullPath);
    // For a whole folder a row matches when its lowered path begins with the lowered folder;
    // otherwise the path itself has to match.
    const auto matches = [&](const std::wstring& path) {
        return bClearSubfolders ? LowerPath(path).compare(0, folder.size(), folder) == 0 : SamePath(path, pwsFullPath);
    };
    bool removed = false;
    // The index advances only past rows that stay, since after an erase the next row has moved
    // into the same position.
    for (int i = 0; i < RowsCount();) {
        if (!matches(m_vGitListItems[static_cast<std::size_t>(i)].wsFullPath_)) {
            ++i;
            continue;
        }
        if (i == m_nSelectedLine) {
            ResetRepositoryRecord();
            // The row above takes the selection before the erase, and its index stays right
            // because only rows after it move. When a folder is cleared, that row has already been
            // tested and kept, so it won't be erased later in the loop.
            if (i > 0) {
                SelectLine(i - 1);
                UpdateBranchesOnSelection(i - 1, true, false, nullptr, false, false, nullptr, false);
            } else if (RowsCount() > 1) {
                // The row that follows is the first once this one goes.
                m_vGitListItems.erase(m_vGitListItems.begin());
                removed = true;
                SelectLine(0);
                UpdateBranchesOnSelection(0, true, false, nullptr, false, false, nullptr, false);
                if (!bClearSubfolders)
                    break;
                // The index is still 0, so the new first row is tested next. If it lies in the
                // folder too, the selection moves on once more.
                continue;
            } else {
                SelectLine(-1);
            }
        } else if (i < m_nSelectedLine) {
            // A row above the selected one goes, so the selection follows its repository up: row 4
            // becomes row 3.
            UpdateSelectedLine(m_nSelectedLine - 1);
        }
        {
            wxWindowUpdateLocker freeze(this);
            m_vGitListItems.erase(m_vGitListItems.begin() + i);
        }
        removed = true;
        if (!bClearSubfolders)
            break;
    }
    // Height and painting are brought up to date once, after the loop, however many rows went.
    if (removed) {
        UpdateVerticallHeight();
        RedrawWindow(nullptr, nullptr, 0x501);
    }
    // The opened paths are forgotten even if no row matched, because SetGitConflictItemMergeOpened
    // also records paths that have no row.
    if (bClearSubfolders)
        m_vsOpenedFiles.remove_if([&](const std::wstring& p) { return LowerPath(p).compare(0, folder.size(), folder) == 0; });
    else if (const auto at = std::find_if(m_vsOpenedFiles.begin(), m_vsOpenedFiles.end(),
                                          [&](const std::wstring& p) { return SamePath(p, pwsFullPath); });
             at != m_vsOpenedFiles.end())
        m_vsOpenedFiles.erase(at);
}

bool CVDGitRepositoriesListCtrl::IsFileInOpenedList(const wchar_t* pwcszFullPath) const
{
    return pwcszFullPath && std::any_of(m_vsOpenedFiles.begin(), m_vsOpenedFiles.end(),
                                        [&](const std::wstring& p) { return SamePath(p, pwcszFullPath); });
}

// Records an open merge in two places: as a bit in the row's state, for a path that has a row, and
// in m_vsOpenedFiles, whether or not there is one. IsFileInOpenedList answers from the second.
void CVDGitRepositoriesListCtrl::SetGitConflictItemMergeOpened(const wchar_t* pwsFullPath, bool bSet)
{
    if (!pwsFullPath)
        return;
    const int row = FindRepository(pwsFullPath);
    if (row >= 0) {
        int& state = m_vGitListItems[static_cast<std::size_t>(row)].iItemState_;
        const int before = state;
        state = bSet ? state | CVDGitListSelectedItem::kStateMergeOpened
                     : state & ~CVDGitListSelectedItem::kStateMergeOpened;
        // A state that was already as asked costs no repaint.
        if (state != before)
            RedrawWindow(nullptr, nullptr, 0x501);
    }
    // A path is added only when it isn't there yet, so taking out the first match below is enough.
    if (bSet && !IsFileInOpenedList(pwsFullPath))
        m_vsOpenedFiles.emplace_back(pwsFullPath);
    else if (!bSet)
        if (const auto at = std::find_if(m_vsOpenedFiles.begin(), m_vsOpenedFiles.end(),
                                         [&](const std::wstring& p) { return SamePath(p, pwsFullPath); });
            at != m_vsOpenedFiles.end())
            m_vsOpenedFiles.erase(at);
}

// The row is not removed here; the parent gets its index and does the hiding. Nothing is sent
// without a selection or a parent.
void CVDGitRepositoriesListCtrl::HideGitRepository()
{
    if (m_nSelectedLine < 0 || !m_hWndParent)
        return;
    stCFileSelectedParams record;
    record.iSelectedItem_ = m_nSelectedLine;
    // Handled at once on this thread: the record may live here.
    korta_util::SendMessage(m_hWndParent, kHideRepositoryMessage, 1, reinterpret_cast<std::uintptr_t>(&record), false);
}

// ---- branches ----

void CVDGitRepositoriesListCtrl::UpdateBranchesOnSelection(int iSelectedItem, bool bUpdateBranches,
                                                           bool bResolveConflicts, const wchar_t* pwcszFileNavigateTo,
                                                           bool bIgnoreCached, bool bOnActivate,
                                                           const wchar_t* pwcszSelectedActiveBranch,
                                                           bool bSelectedActiveLocal)
{
    // Works on a copy of the row, so the path for the second step doesn't depend on the list after
    // the branches have been read. An index without a row, such as -1, ends here.
    stGitListItem row;
    if (!GetItem(iSelectedItem, row))
        return;
    if (bUpdateBranches)
        SetNewBranches(row.wsFullPath_.c_str(), row.iRepositoryIconNum_ == kConflictIcon, pwcszFileNavigateTo,
                       bIgnoreCached, bOnActivate, pwcszSelectedActiveBranch, bSelectedActiveLocal);
    if (bResolveConflicts)
        vd::PostParamsToMainFrame(vdxWM_GIT_ON_RP_RESOLVE_CONFLICTS_BTN, 0, new wxString(row.wsFullPath_));
}

// Reads the branches again while keeping the branch selected in the area (bOnActivate), and tells
// the browser to ignore what it has cached.
void CVDGitRepositoriesListCtrl::RefreshActiveBranch()
{
    if (m_nSelectedLine >= 0)
        UpdateBranchesOnSelection(m_nSelectedLine, true, false, nullptr, true, true, nullptr, false);
}

void CVDGitRepositoriesListCtrl::SetNewBranches(const wchar_t* pwcszNewRepoPath, bool bConflictRepo,
                                                const wchar_t* pwcszFileNavigateTo, bool bIgnoreCached,
                                                bool bOnActivate, const wchar_t* pwcszSelectedActiveBranch,
                                                bool bSelectedActiveLocal)
{
    // A call made while another one is reading branches is dropped, not queued; the flag keeps two
    // readings from mixing their lists in the selected area.
    if (RepositoriesClosing() || !pwcszNewRepoPath || !*pwcszNewRepoPath || !m_pGit || m_bSetNewBranchesRunning)
        return;
    m_bSetNewBranchesRunning = true;
    const std::wstring path = pwcszNewRepoPath;
    std::wstring remembered;
    bool local = false;
    // The branch to show comes from one of three places: the area's present selection on a
    // refresh, the name the caller passes, or, when neither gives one, the branch git marks as
    // current. A null and an empty name both count as none given.
    if (bOnActivate) {
        remembered = m_GitSelectedItem.GetSelectedBranch(local);
    } else if (pwcszSelectedActiveBranch && *pwcszSelectedActiveBranch) {
        remembered = pwcszSelectedActiveBranch;
        local = bSelectedActiveLocal;
        // A branch remembered from an earlier visit is shown from a fresh read.
        bIgnoreCached = true;
    }
    const bool known = !remembered.empty();
    std::wstring handOn = remembered;
    // Tells whether the remembered branch is also the one checked out, which decides how the
    // browser shows it.
    bool checkedOutLocal = false;
    const auto same = [](const std::wstring& a, const std::wstring& b) { return wxString(a).IsSameAs(b, false); };

    std::vector<stBranchTreeItem> locals, all;
    CStringListW lines;
    m_pGit->GitGetBranches(lines, path, true, false, true);
    for (const std::wstring& line : lines) {
        if (RepositoriesClosing())
            return;
        if (line.empty())
            continue;
        // Tested on the raw line, as BranchName takes the mark away.
        const bool current = line.compare(0, 2, L"* ") == 0;
        stBranchTreeItem branch;
        branch.wsName_ = BranchName(line);
        if (!known) {
            branch.bActive_ = branch.bCheckedOut_ = branch.bSelected_ = current;
            if (current)
                handOn = branch.wsName_;
        } else {
            // Checked out and selected are separate here. With "dev" remembered as local and git
            // listing "* main" and "dev", main is only checked out, dev is active and selected,
            // and checkedOutLocal stays false. Names are compared without regard to case.
            branch.bCheckedOut_ = current;
            branch.bActive_ = branch.bSelected_ = local && same(branch.wsName_, remembered);
            if (branch.bActive_)
                checkedOutLocal = current;
        }
        korta_util::InsertBranchSorted(locals, branch);
    }
    m_pGit->GitGetBranches(lines, path, false, true, false);
    for (const std::wstring& line : lines) {
        if (RepositoriesClosing())
            return;
        if (line.empty())
            continue;
        stBranchTreeItem branch;
        branch.wsName_ = BranchName(line);
        // Selected only if the remembered branch is not a local one, so one choice can't be marked
        // in both lists. Without a remembered branch nothing is selected here.
        branch.bActive_ = branch.bSelected_ = known && !local && same(branch.wsName_, remembered);
        korta_util::InsertBranchSorted(all, branch);
    }
    m_GitSelectedItem.SetBranchesList(CVDGitListSelectedItem::kLocalBranches, locals);
    m_GitSelectedItem.SetBranchesList(CVDGitListSelectedItem::kOriginBranches, all);
    // No branch checked out: HEAD may be on a branch without a commit (a new repository's, or an orphan's), which
    // git does not list.
    if (std::none_of(locals.begin(), locals.end(), [](const stBranchTreeItem& b) { return b.bCheckedOut_; }))
        m_GitSelectedItem.NoteUnbornBranch(m_pGit->UnbornBranch(path));
    // Both sizes are worked out after the lists are filled, because the selected area grows with
    // its branches.
    UpdateHorizontalWidth();
    UpdateVerticallHeight();
    // Without a remembered branch the name is that of the current one, so it counts as checked
    // out. If git marked none, the name is empty and is still handed on, as SelectNewBranch turns
    // away only a null name.
    SelectNewBranch(path.c_str(), handOn.c_str(), known ? checkedOutLocal : true, bConflictRepo, pwcszFileNavigateTo,
                    bIgnoreCached);
    m_bSetNewBranchesRunning = false;
}

void CVDGitRepositoriesListCtrl::SelectNewBranch(const wchar_t* pwcszRepoPath, const wchar_t* pwcszBranchName,
                                                 bool bActiveAndLocal, bool bConflictRepo,
                                                 const wchar_t* pwcszFileNavigateTo, bool bIgnoreCached)
{
    if (!pwcszRepoPath || !*pwcszRepoPath || !pwcszBranchName || !m_pBranchBrowser)
        return;
    // The order is what OnSetBranchBrowserPath reads: folder, branch, then the path to select,
    // which is left out when there is none. The vector is on the heap because the message is
    // handled after this method has returned.
    auto* paths = new std::vector<std::wstring>{pwcszRepoPath, pwcszBranchName};
    if (pwcszFileNavigateTo && *pwcszFileNavigateTo)
        paths->emplace_back(pwcszFileNavigateTo);
    // Each condition adds its own bit: a checked-out branch of a conflicted repository, with
    // cached states allowed, gives kBranchCheckedOut and kBranchConflictRepository together.
    const std::uint64_t flags = (bActiveAndLocal ? kBranchCheckedOut : 0) | (bConflictRepo ? kBranchConflictRepository : 0) |
                                (bIgnoreCached ? kBranchIgnoreCached : 0);
    vd::PostToHandler(m_pBranchBrowser, vdxWM_GIT_SET_BRANCH_BROWSER_PATH, -1, vd::PostedParams(flags, paths));
}

void CVDGitRepositoriesListCtrl::OnRefreshActiveRepository(wxCommandEvent& event)
{
    // Takes over the posted record, so it is freed on every way out. The event's pointer is
    // cleared at once so that nothing later reads a freed record.
    const std::unique_ptr<stPostMessageParams> record(static_cast<stPostMessageParams*>(event.GetClientData()));
    event.SetClientData(nullptr);
    if (record && !RepositoriesClosing())
        RefreshActiveBranch();
}

// ---- painting ----

void CVDGitRepositoriesListCtrl::OnEraseBackGround(wxEraseEvent&) {}

void CVDGitRepositoriesListCtrl::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    PaintRows(dc);
    // The selected area's keys count the rows of the list.
    m_gitSelectedItemRepository.iVisibleCount_ = RowsCount();
}

// Painting is what tells the area where it is: the rectangle kept here is the one OnRButtonUp
// tests against, so it is as recent as the last paint of the selected row.
void CVDGitRepositoriesListCtrl::SelectedRowPainted(wxDC& /*dc*/, stPaintedRow& row, const wxColour& /*areaText*/)
{
    row.path = stGitListColours::Current().highlightText;
    m_gitSelectedItemRepository.rctItem_ = row.rect;
    m_gitSelectedItemRepository.iItemNum_ = row.index;
    // The first row gives 1, the last 0 and those between -1, so three rows give 1, -1, 0. A
    // single row counts as the first.
    m_gitSelectedItemRepository.iFirstLast_ = row.index == 0 ? 1 : row.index + 1 == RowsCount() ? 0 : -1;
}

void CVDGitRepositoriesListCtrl::PaintRowLine(wxDC& dc, const stGitListItem& item, stPaintedRow& row,
                                              const std::vector<int>& columns)
{
    // The "*" of a conflicted repository exists only in the painted text; wsName_ stays as it is,
    // so the order of the rows isn't affected.
    const std::wstring name = item.iRepositoryIconNum_ == kConflictIcon ? item.wsName_ + L"*" : item.wsName_;
    DrawLine(dc, item.iRepositoryIconNum_, (item.iDrawingState_ & vd::gitdraw::kFolder) != 0, nullptr, row.rect,
             row.field, m_nItemHeight, columns, name, item.wsFullPath_, false, row.path, row.selected);
}

// ---- mouse ----

void CVDGitRepositoriesListCtrl::OnLButtonDown(wxMouseEvent& event)
{
    event.Skip();
    SelectRow(event.GetPosition(), true, true, false);
}

// Buttons act on release, while the branch trees react to the press, which comes through
// SelectRow.
void CVDGitRepositoriesListCtrl::OnLButtonUp(wxMouseEvent& event)
{
    ProcessMouseClick(event.GetPosition(), false, false);
}

void CVDGitRepositoriesListCtrl::OnMouseMove(wxMouseEvent& event)
{
    event.Skip();
    int tree = -1;
    bool reset = false;
    // A positive id means the pointer is over something that can be clicked. The null cursor
    // restores the window's usual one, and a repaint follows only when the area reports that its
    // highlight changed.
    const int id = m_GitSelectedItem.CheckCursorPosAnAction(event.GetPosition(), CVDGitListSelectedItem::kActionMove,
                                                            tree, &reset, nullptr);
    SetCursor(id > 0 ? wxCursor(wxCURSOR_HAND) : wxNullCursor);
    if (reset)
        RedrawWindow(nullptr, nullptr, 0x501);
}

void CVDGitRepositoriesListCtrl::SelectRow(const wxPoint& point, bool bProcessMouseClick, bool, bool bUseThreadStartupDelay)
{
    SetFocus();
    vdxtagLVHITTESTINFO hit;
    // Only the height of the click picks the row: x is fixed, so a click anywhere across the line
    // hits the same one.
    hit.pt = wxPoint(kRepositoryHitX, point.y);
    const int row = static_cast<int>(SubItemHitTest(&hit));
    const bool changed = SelectLine(row);
    ProcessMouseClick(point, true, bUseThreadStartupDelay);
    int tree = -1;
    m_GitSelectedItem.CheckCursorPosAnAction(point, CVDGitListSelectedItem::kActionDown, tree, nullptr, nullptr);
    std::wstring branch;
    bool local = false;
    bool passBranch = false;
    stGitListItem item;
    // A press on a branch stores that branch in the row, so that coming back to this repository
    // later shows it again. The item is a copy, hence the SetItem.
    if (bProcessMouseClick && tree >= 0 && (tree & CVDGitListSelectedItem::kTreeBranch) && GetItem(m_nSelectedLine, item)) {
        item.wsSelectedActiveBranch_ = m_GitSelectedItem.GetSelectedBranch(item.bSelectedActiveLocal_);
        SetItem(m_nSelectedLine, item);
    } else if (bProcessMouseClick && tree < 0 && changed && GetItem(m_nSelectedLine, item)) {
        // Another repository was clicked outside the trees, so the branch stored for it is brought
        // back. If none was stored the text is empty, and SetNewBranches falls back to the current
        // branch.
        branch = item.wsSelectedActiveBranch_;
        local = item.bSelectedActiveLocal_;
        passBranch = true;
    }
    if (changed)
        m_GitSelectedItem.ResetExpanded();
    // Branches are read only when the selection changed, but the request to show the conflicts
    // goes out on every click, even on the row already selected.
    UpdateBranchesOnSelection(m_nSelectedLine, changed, true, nullptr, false, false,
                              passBranch ? branch.c_str() : nullptr, local);
    RedrawWindow(nullptr, nullptr, 0x501);
}

void CVDGitRepositoriesListCtrl::ProcessMouseClick(wxPoint point, bool bMouseDown, bool)
{
    int tree = -1;
    bool reset = false;
    int pressed = -1;
    const int button = m_GitSelectedItem.CheckCursorPosAnAction(point, CVDGitListSelectedItem::kActionUp, tree,
                                                                &reset, &pressed);
    if (reset)
        RedrawWindow(nullptr, nullptr, 0x501);
    const std::wstring path = m_GitSelectedItem.GetFullPath();
    // With Git off the highlight above is still kept right, but no tree or button does anything.
    if (!vdConfig::Instance()->Git())
        return;
    if (bMouseDown) {
        if (tree < 0)
            return;
        // The origin bit of the hit serves as the number of the list it lies in.
        const unsigned list = static_cast<unsigned>(tree & CVDGitListSelectedItem::kTreeOrigin);
        if (tree & CVDGitListSelectedItem::kTreeBox) {
            // Opening or closing a list changes the size of the area, so width and height are
            // worked out again.
            m_GitSelectedItem.ExpandCollapseTree(list);
            UpdateHorizontalWidth();
            UpdateVerticallHeight();
        } else if (tree & CVDGitListSelectedItem::kTreeHeader) {
            m_GitSelectedItem.RemoveTreeState(CVDGitListSelectedItem::kLocalBranches, 0);
            m_GitSelectedItem.RemoveTreeState(CVDGitListSelectedItem::kOriginBranches, 0);
            m_GitSelectedItem.SelectTreeItem(list, CVDGitListSelectedItem::kTreeHeader, button, false, nullptr,
                                             nullptr);
        } else if (tree & CVDGitListSelectedItem::kTreeBranch) {
            // The state is taken off both lists first, since the branch picked before may be in
            // the other one.
            m_GitSelectedItem.RemoveTreeState(CVDGitListSelectedItem::kLocalBranches, -1);
            m_GitSelectedItem.RemoveTreeState(CVDGitListSelectedItem::kOriginBranches, -1);
            m_GitSelectedItem.SelectTreeItem(list, CVDGitListSelectedItem::kTreeBranch, button, false, nullptr,
                                             nullptr);
            bool activeLocal = false;
            std::wstring name;
            // The call before this one makes the selection; this one reads back the name and
            // whether the branch is active and local, for the browser.
            m_GitSelectedItem.SelectTreeItem(list, CVDGitListSelectedItem::kTreeBranch, button, true, &activeLocal,
                                             &name);
            stGitListItem row;
            if (GetItem(m_nSelectedLine, row))
                SelectNewBranch(row.wsFullPath_.c_str(), name.c_str(), activeLocal,
                                row.iRepositoryIconNum_ == kConflictIcon, nullptr, true);
        }
        RedrawWindow(nullptr, nullptr, 0x501);
        return;
    }
    // Only a release comes this far, as a press has returned above. Without a selected repository
    // there is no path for the buttons to work on.
    if (path.empty())
        return;
    switch (button) {
    case CVDGitListSelectedItem::kIdDiffVersions:
        vd::PostParamsToMainFrame(vdxWM_GIT_ON_RP_COMPARE_VERSIONS_BTN, 0, new std::vector<std::wstring>{path});
        break;
    case CVDGitListSelectedItem::kIdOpenFolder:
        vd::PostParamsToMainFrame(vdxWM_GIT_ON_RP_RESOLVE_OPEN_DIR_BTN, 0, new wxString(path));
        break;
    // Sends 1 with the request, where merely selecting a repository sends 0, so the receiver can
    // tell the button from a selection.
    case CVDGitListSelectedItem::kIdResolveConflicts:
        vd::PostParamsToMainFrame(vdxWM_GIT_ON_RP_RESOLVE_CONFLICTS_BTN, 1, new wxString(path));
        break;
    default:
        break;
    }
}

void CVDGitRepositoriesListCtrl::OnRButtonUp(wxMouseEvent& event)
{
    event.Skip();
    if (m_nSelectedLine < 0)
        return;
    const wxPoint at = event.GetPosition();
    const int scale = static_cast<int>(korta_util::GetScale());
    wxMenu menu;
    const int firstLineTop = static_cast<int>(m_gitSelectedItemRepository.rctItem_.top);
    // "Hide" is offered only over the row's own line, not over the branches below it. With the top
    // at 40 and a line height of 20, y from 40 to 59 counts.
    if (at.x >= 0 && at.x < GetClientSize().x && at.y >= firstLineTop && at.y < firstLineTop + m_nItemHeight)
        korta_util::AppendBitmapMenu(menu, ID_GIT_HIDE_REPOSITORY, _("Hide").wc_str(), scale, wxITEM_NORMAL, -1);
    korta_util::AppendBitmapMenu(menu, ID_GIT_CLEAR_ALL_REPOSITORIES, _("Clear list").wc_str(), scale, wxITEM_NORMAL,
                                 -1);
    bool selectedBranch = false;
    if (m_GitSelectedItem.IsBranchNamePressed(at, selectedBranch)) {
        // A refresh reads the selected branch again, so it is offered on that branch alone.
        if (selectedBranch)
            korta_util::AppendBitmapMenu(menu, ID_GIT_REFRESH_ACTIVE_REPOSITORY, _("Refresh").wc_str(), scale,
                                         wxITEM_NORMAL, -1);
        if (!selectedBranch)
            menu.Append(ID_EXPLORE_IN_BRANCH_BROWSER, _("Explore in branch browser"));
    }
    // Returns once the menu has closed, so the menu may live on the stack.
    PopupMenu(&menu);
}
