// The branch browser's tree: its rows, their painting, scrolling by whole rows and the hit test of a point.
#include "git/ui/GitTreeCtrl.h"

#include <algorithm>

#include <wx/dcbuffer.h>
#include <wx/dirctrl.h>
#include <wx/imaglist.h>
#include <wx/menu.h>

#include "foundation/paths/PathHelpers.h"
#include "foundation/services/MessageParams.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/services/UiScale.h"
#include "foundation/ui/MouseAndScroll.h"
#include "foundation/ui/ShownName.h"
#include "foundation/ui/WindowMessages.h"
#include "git/GitBranchesList.h"
#include "git/GitListItem.h"
#include "git/GitWrapper.h"
#include "git/ui/GitTreeRows.h"
#include "themes/CompareColours.h"
#include "themes/ThemeLibrary.h"
#include "themes/ui/ToolkitThemeValues.h"
#include "widgets/ui/BmpProvider.h"

using namespace vdgit::tree;

namespace {

// Taken as plain pixels in SetFontNew, while kRowMargin goes through the UI scale in Offset.
constexpr int kMinRowHeight = 20;
constexpr int kRowMargin = 4;
constexpr int kMinTreeWidth = 200;
// From this value of GetScale upwards the folder icons take 32 pixels instead of 16 and the
// expanders 18 instead of 9.
constexpr unsigned kLargeIconScale = 150;
// Invalidate flags: 2 recount the page, 4 recompute the width.
constexpr unsigned long long kRecountPage = 0x2;
// The width itself is computed in UpdateVisibleItems before the message is posted; the handler
// answers this bit with one more repaint.
constexpr unsigned long long kRecomputeWidth = 0x4;

} // namespace

// The colours of one paint: PaintRows fills them from the current theme and hands them to Draw for
// each row, so a theme switch takes effect at the next paint without any cached colour to renew.
struct CVD_GitTreeCtrl::Colours {
    wxColour background, selectedBackground, selectedText, text, lines;
};

// The update range at the end covers the ids by number, both ends included. A new menu command
// must get an id between those two, or OnUpdateCommand is not asked about it.
wxBEGIN_EVENT_TABLE(CVD_GitTreeCtrl, wxWindow)
    EVT_SCROLLWIN(CVD_GitTreeCtrl::OnScroll)
    EVT_MOUSEWHEEL(CVD_GitTreeCtrl::OnMouseWheel)
    EVT_MOTION(CVD_GitTreeCtrl::OnMouseMove)
    EVT_ERASE_BACKGROUND(CVD_GitTreeCtrl::OnEraseBackGround)
    EVT_PAINT(CVD_GitTreeCtrl::OnPaint)
    EVT_LEFT_DOWN(CVD_GitTreeCtrl::OnLButtonDown)
    EVT_LEFT_UP(CVD_GitTreeCtrl::OnLButtonUp)
    EVT_LEFT_DCLICK(CVD_GitTreeCtrl::OnLButtonDblClk)
    EVT_RIGHT_UP(CVD_GitTreeCtrl::OnRButtonUp)
    EVT_KEY_DOWN(CVD_GitTreeCtrl::OnKeyDown)
    EVT_SET_FOCUS(CVD_GitTreeCtrl::OnFocus)
    EVT_KILL_FOCUS(CVD_GitTreeCtrl::OnFocus)
    EVT_SIZE(CVD_GitTreeCtrl::OnSize)
    EVT_WINDOW_DESTROY(CVD_GitTreeCtrl::OnWindowDestroy)
    EVT_MENU(CVD_GitTreeCtrl::ID_RESOLVE_GIT_CONFLICT, CVD_GitTreeCtrl::OnResolveGitConflict)
    EVT_MENU(CVD_GitTreeCtrl::ID_GIT_DIFF_CONFLICTS, CVD_GitTreeCtrl::OnGitDiffConflicts)
    EVT_MENU(CVD_GitTreeCtrl::ID_GIT_COMPARE_VERSIONS, CVD_GitTreeCtrl::OnGitCompareVersions)
    EVT_MENU(CVD_GitTreeCtrl::ID_GIT_BRANCH_TREE_BLAME, CVD_GitTreeCtrl::OnGitBranchTreeBlame)
    EVT_MENU(CVD_GitTreeCtrl::ID_GIT_REFRESH_REPO_BRANCH, CVD_GitTreeCtrl::OnGitRefreshRepoBranch)
    EVT_MENU(CVD_GitTreeCtrl::ID_GIT_COPY_PATH, CVD_GitTreeCtrl::OnGitCopyPath)
    EVT_MENU(CVD_GitTreeCtrl::ID_GIT_OPEN_IN_EXPLORER, CVD_GitTreeCtrl::OnGitOpenIn)
    EVT_MENU(CVD_GitTreeCtrl::ID_GIT_OPEN_IN_HV, CVD_GitTreeCtrl::OnGitOpenIn)
    EVT_MENU(CVD_GitTreeCtrl::ID_GIT_BRANCH_TREE_REVIEW_MODE, CVD_GitTreeCtrl::OnGitBranchTreeReviewMode)
    EVT_MENU(CVD_GitTreeCtrl::ID_GIT_SHOW_CHANGES_CONFLICTS, CVD_GitTreeCtrl::OnGitShowChangesConflicts)
    EVT_MENU(CVD_GitTreeCtrl::ID_GIT_BRANCH_SORT_BY_STATUS, CVD_GitTreeCtrl::OnGitSortByStatus)
    EVT_UPDATE_UI_RANGE(CVD_GitTreeCtrl::ID_RESOLVE_GIT_CONFLICT, CVD_GitTreeCtrl::ID_GIT_BRANCH_SORT_BY_STATUS,
                        CVD_GitTreeCtrl::OnUpdateCommand)
wxEND_EVENT_TABLE()

CVD_GitTreeCtrl::CVD_GitTreeCtrl(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size, long style)
    : wxWindow(parent, id, pos, size, style | wxVSCROLL | wxWANTS_CHARS, "panel"), ThemableControl(0), theme_(0)
{
    // The sizes are set before CreateControls, and SetFontNew works them out again with the row
    // height, so the two places must keep the same pairs.
    const bool large = korta_util::GetScale() >= kLargeIconScale;
    m_nDirIconHeight = large ? 32 : 16;
    m_nPlusMinusIconHeight = large ? 18 : 9;
    // wxAutoBufferedPaintDC in OnPaint requires this style. It also means that nothing clears the
    // window first, so PaintRows has to fill the whole client area itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // Bound before any rows can be set, because the methods that change rows ask for their repaint
    // through this message.
    Bind(wxEventTypeTag<wxCommandEvent>(vdxWM_INVALIDATE_ITEM), &CVD_GitTreeCtrl::OnInvalidateItem, this);
    CreateControls();
    ApplyTheme();
    SetItemCountEx(0, true);
}

CVD_GitTreeCtrl::~CVD_GitTreeCtrl()
{
    m_lpLoadingSession = 0;
}

void CVD_GitTreeCtrl::OnWindowDestroy(wxWindowDestroyEvent& event)
{
    NotifyDestroyOf(this, event);
}

void CVD_GitTreeCtrl::SetGitCore(CGitWrapper* pGit)
{
    // Lock order for the whole control: m_csDrawingList first, then m_csMainList. A method that
    // took them the other way round could deadlock with VisitRows or UpdateVisibleItems.
    std::lock_guard<std::mutex> lockDrawing(m_csDrawingList);
    std::lock_guard<std::mutex> lockMain(m_csMainList);
    // The same core with its model already built keeps the model and its rows. The same core
    // without a model goes on and builds one, and a null core with none set has nothing to drop.
    if (pGit == m_pGit && (m_treeMainMap || !pGit))
        return;
    // The drawn rows are indices into the model, so they go before it does.
    m_drawnRows.clear();
    m_treeMainMap.reset(); // a temporary repository the model shows goes with it
    m_pGit = pGit;
    // A null core leaves the control without a model; the other methods test m_treeMainMap and
    // then show or change nothing.
    if (m_pGit)
        m_treeMainMap = std::make_unique<CGitBranchesList>(*m_pGit);
    // A wxSize used as a pair, as in ItemHitTest: the width is the zone, the height is the row,
    // and -1 stands for none.
    m_SelectedItem = wxSize(-1, -1);
}

int CVD_GitTreeCtrl::Offset()
{
    return korta_util::Scale(kRowMargin);
}

// ---- rows ----

std::size_t CVD_GitTreeCtrl::ShownRowCount() const
{
    // A model changed since the rows were taken shows nothing until they are taken again, as a copy taken then
    // would: its indices may name other items now.
    std::lock_guard<std::mutex> lock(m_csMainList);
    // The caller holds m_csDrawingList, which guards the rows and their generation, and must not
    // hold m_csMainList: it is taken here, and a std::mutex cannot be locked twice by one thread.
    if (!m_treeMainMap || m_treeMainMap->Generation() != m_drawnGeneration)
        return 0;
    return m_drawnRows.size();
}

// Walks the drawn rows from iFirst (a negative one counts as 0) and hands each item with its row's
// own state bits to visit, until visit returns false. The result is the row it stopped at, or -1
// when the walk reached the end, there is no model or the model has changed. Both locks are held
// throughout, so visit must not call a method of this control that takes either of them.
template <class Visit>
int CVD_GitTreeCtrl::VisitRows(int iFirst, Visit&& visit) const
{
    std::lock_guard<std::mutex> lockDrawing(m_csDrawingList);
    std::lock_guard<std::mutex> lockMain(m_csMainList);
    if (!m_treeMainMap)
        return -1;
    for (std::size_t row = static_cast<std::size_t>(std::max(iFirst, 0)); row < m_drawnRows.size(); ++row) {
        // A row holds an index and state bits, not the item's texts; those are read from the model
        // under its lock, and by reference, so a visitor must copy what it wants to keep.
        const DrawnRow drawn = m_drawnRows[row];
        bool goOn = true;
        if (!m_treeMainMap->ReadItem(drawn.item, m_drawnGeneration,
                                     [&](const stGitListItem& item) { goOn = visit(item, drawn.ownState); }))
            return -1; // the model changed since: no row is shown
        if (!goOn)
            return static_cast<int>(row);
    }
    return -1;
}

int CVD_GitTreeCtrl::RowCount() const
{
    // The result may be out of date once the lock is released. Callers that go on to read a row
    // therefore still check what GetDrawingItem returns.
    std::lock_guard<std::mutex> lock(m_csDrawingList);
    return static_cast<int>(ShownRowCount());
}

bool CVD_GitTreeCtrl::GetDrawingItem(int iItem, stGitListItem& item) const
{
    // The visitor stops at the first row, so VisitRows returns iItem itself on success and -1
    // otherwise. The test for a negative index comes first because VisitRows would start at row 0
    // and overwrite item. When the result is false, item is left as it was.
    return iItem >= 0 && VisitRows(iItem, [&](const stGitListItem& shown, int ownState) {
        item = shown;
        // The copy carries the model's bits and the row's own ones, such as kSelected, in one
        // value.
        item.iDrawingState_ |= ownState;
        return false;
    }) == iItem;
}

void CVD_GitTreeCtrl::SetDrawingItemState(int iItem, int iState)
{
    // Adds bits and cannot clear any; RemoveSelection takes kSelected away again. Bits set here
    // last until UpdateVisibleItems builds new rows.
    std::lock_guard<std::mutex> lock(m_csDrawingList);
    if (iItem >= 0 && static_cast<std::size_t>(iItem) < ShownRowCount())
        m_drawnRows[static_cast<std::size_t>(iItem)].ownState |= iState;
}

void CVD_GitTreeCtrl::Clear(bool /*bRedraw*/)
{
    // Frozen so that the emptied list and the reset scroll bar appear together. The two locks are
    // taken one after the other, not nested, and both are free again before the window calls.
    Freeze();
    {
        std::lock_guard<std::mutex> lock(m_csDrawingList);
        m_drawnRows.clear();
    }
    {
        std::lock_guard<std::mutex> lock(m_csMainList);
        if (m_treeMainMap)
            m_treeMainMap->ResetList(nullptr);
    }
    m_nVisibleCount = 0;
    m_SelectedItem = wxSize(-1, -1);
    SetScrollbar(wxVERTICAL, 0, 0, 0, true);
    Thaw();
    PostInvalidate(0);
}

void CVD_GitTreeCtrl::ResetMainTree(const wchar_t* pwcszPathToKeep)
{
    // Changes the model and leaves the drawn rows as they are; UpdateVisibleItems has to follow
    // before the new content can be shown.
    std::lock_guard<std::mutex> lock(m_csMainList);
    if (m_treeMainMap)
        m_treeMainMap->ResetList(pwcszPathToKeep);
}

void CVD_GitTreeCtrl::ResetAllItems()
{
    ResetMainTree(nullptr);
}

void CVD_GitTreeCtrl::AddItem(const stGitListItem& item, bool bJustAdd)
{
    // m_pGit is read under this lock because SetGitCore replaces it under the same one.
    std::lock_guard<std::mutex> lock(m_csMainList);
    if (m_treeMainMap)
        m_treeMainMap->AddItem(item, m_pGit && m_pGit->m_bGitBranchSortByStatus, bJustAdd);
}

void CVD_GitTreeCtrl::RemoveNotUpdatedItems()
{
    // The items a search pass did not report again go, as in the pane's other lists.
    std::lock_guard<std::mutex> lock(m_csMainList);
    // The rows on screen are not taken again here; that is left to a later UpdateVisibleItems.
    if (m_treeMainMap)
        m_treeMainMap->RemoveNotUpdatedItems();
}

int CVD_GitTreeCtrl::GetCount() const
{
    // Counts the items of the model, where RowCount gives the rows last taken from it for drawing.
    std::lock_guard<std::mutex> lock(m_csMainList);
    return m_treeMainMap ? static_cast<int>(m_treeMainMap->Size()) : 0;
}

unsigned CVD_GitTreeCtrl::GetVisibleCount()
{
    // Goes through RowCount, so the stored count becomes 0 while the drawn rows are older than the
    // model.
    m_nVisibleCount = static_cast<unsigned>(RowCount());
    return m_nVisibleCount;
}

void CVD_GitTreeCtrl::UpdateVisibleItems(bool bUpdateHorizontalWidth)
{
    // Takes the rows to draw from the model anew, with the generation they belong to. Later reads
    // compare that generation and show nothing once the model has moved on, so this must be called
    // after changes to the model that are to be seen.
    int widestRow = -1;
    bool modelHeldItems = false;
    {
        std::vector<std::uint32_t> visible;
        // Held from before the model is read until the new rows are in place. Otherwise a reader
        // could pair the new generation with the old indices and show wrong items.
        std::lock_guard<std::mutex> lockDrawing(m_csDrawingList);
        {
            std::lock_guard<std::mutex> lockMain(m_csMainList);
            if (m_treeMainMap)
                widestRow = m_treeMainMap->GetVisibleRows(visible, m_drawnGeneration, bUpdateHorizontalWidth);
        }
        // The selection bits a row had go with the old rows, as they went with the old copies.
        std::vector<DrawnRow> rows;
        rows.reserve(visible.size());
        for (const std::uint32_t item : visible)
            rows.push_back(DrawnRow{item, 0});
        m_drawnRows.swap(rows);
        modelHeldItems = !m_drawnRows.empty();
    }
    // Without the width update no repaint is asked for either; the caller posts its own, as
    // UpdateRepositoryOnConflictResolve does.
    if (!bUpdateHorizontalWidth)
        return;
    // The width that stays when no widest row can be measured. A measured row replaces it even
    // when it is narrower.
    m_iTreeWidth = kMinTreeWidth;
    if (modelHeldItems && widestRow < 0) {
        PostInvalidate(kRecountPage | kRecomputeWidth);
        return;
    }
    // The locks are released by now, as GetDrawingItem takes them itself. If the model changed in
    // between, the read fails and the default width stays.
    stGitListItem widest;
    if (widestRow >= 0 && GetDrawingItem(widestRow, widest)) {
        const int textWidth = GetTextExtent(vd::ShownName(widest.wsName_)).x;
        // Indentation plus text: a row with 3 parents, 16 pixel icons and a text of 90 pixels
        // gives 3 * 16 + 90 = 138. A negative parent count adds no indentation.
        if (textWidth > 0)
            m_iTreeWidth = std::max(widest.iParentsCount_, 0) * m_nDirIconHeight + textWidth;
    }
    PostInvalidate(kRecountPage | kRecomputeWidth);
}

void CVD_GitTreeCtrl::AddRemoveExpanedItems(const wchar_t* pwcszParentPath, const std::vector<stGitListItem>& items,
                                            bool bAddItems)
{
    // Without a parent path there is no folder to add to or remove from, so the call does nothing.
    if (!pwcszParentPath || !*pwcszParentPath)
        return;
    std::lock_guard<std::mutex> lock(m_csMainList);
    if (m_treeMainMap)
        m_treeMainMap->AddRemoveExpanedItems(pwcszParentPath, items, bAddItems);
}

void CVD_GitTreeCtrl::UpdateRepositoryOnConflictResolve(const wchar_t* pwsFullPath, int iNewRepoIcon, bool bUpdateAll)
{
    if (!pwsFullPath || !*pwsFullPath)
        return;
    {
        // Released before UpdateVisibleItems below, which takes this lock itself and would
        // otherwise wait for ever.
        std::lock_guard<std::mutex> lock(m_csMainList);
        if (m_treeMainMap)
            m_treeMainMap->UpdateRepositoryOnConflictResolve(pwsFullPath, iNewRepoIcon, bUpdateAll);
    }
    // An update of everything may change which rows there are, so they are taken again. In the
    // other case the rows stay and a repaint is enough.
    if (bUpdateAll) {
        UpdateVisibleItems(false);
        PostInvalidate(0);
        return;
    }
    // The rows read the caption's and the file's new icons from the model.
    if (RowCount() < 3)
        return;
    PostInvalidate(0);
}

void CVD_GitTreeCtrl::GetExpandedList(std::vector<std::wstring>& list) const
{
    // Appends to the list, in row order, and does not empty it first. The visitor returns true
    // throughout, so the walk goes to the last row; nothing is added when the rows are out of
    // date.
    VisitRows(kFirstTreeRow, [&](const stGitListItem& item, int ownState) {
        const int state = item.iDrawingState_ | ownState;
        if ((state & kFolder) && (state & CGitBranchesList::kExpanded))
            list.push_back(item.wsFullPath_);
        return true;
    });
}

void CVD_GitTreeCtrl::SetRelativePathsToExpandedList(std::vector<std::wstring>& list) const
{
    stGitListItem root;
    if (list.empty() || !GetDrawingItem(0, root))
        return;
    // The root's length plus one for the separator. With the root "C:/repo", n is 8 and
    // "C:/repo/src/git" becomes "src/git", while "C:/repo" itself has 7 characters and stays as it
    // is. The entries are not compared with the root, so they must be paths below it, as
    // GetExpandedList gives them.
    const std::size_t n = root.wsFullPath_.size() + 1;
    for (std::wstring& entry : list)
        if (entry.size() > n)
            entry.erase(0, n);
}

int CVD_GitTreeCtrl::FindItem(const wchar_t* pwcszPath, bool bAsPath) const
{
    if (!pwcszPath || !*pwcszPath)
        return -1;
    // TestPaths gives 0 for a match, which ends the walk and makes that row the result. The first
    // matching row wins, and -1 means that none matched.
    return VisitRows(0, [&](const stGitListItem& item, int) {
        const std::wstring& text = bAsPath ? item.wsFullPath_ : item.wsName_;
        return korta_util::TestPaths(pwcszPath, text.c_str(), false) != 0;
    });
}

void CVD_GitTreeCtrl::RemoveSelection(bool bRedraw, bool bResetSelected)
{
    // SelectItem passes false here, so the pair survives while the old selection bits are cleared.
    if (bResetSelected)
        m_SelectedItem = wxSize(-1, -1);
    {
        std::lock_guard<std::mutex> lock(m_csDrawingList);
        for (DrawnRow& row : m_drawnRows)
            row.ownState &= ~kSelected;
    }
    if (bRedraw)
        PostInvalidate(0);
}

void CVD_GitTreeCtrl::SelectItem(int iItem, bool bEnsureVisible)
{
    // Called before the lock is taken, because RemoveSelection locks the drawn rows itself.
    RemoveSelection(false, false);
    bool exists = false;
    {
        std::lock_guard<std::mutex> lock(m_csDrawingList);
        // Checked and marked under one lock, so the rows cannot be exchanged between the test and
        // the write.
        if (iItem >= 0 && static_cast<std::size_t>(iItem) < ShownRowCount()) {
            m_drawnRows[static_cast<std::size_t>(iItem)].ownState |= kSelected;
            exists = true;
        }
    }
    if (exists)
        m_SelectedItem.SetHeight(iItem);
    else
        m_SelectedItem.SetWidth(-1);
    // A row height of 0 means that no font has been set yet, so there is no page to scroll by.
    if (bEnsureVisible && iItem >= 0 && m_nItemHeight != 0)
        EnsureVisible(iItem, true);
    PostInvalidate(0);
}

void CVD_GitTreeCtrl::SelectItem(const wchar_t* pwcszPath, bool bEnsureVisible)
{
    // Compares with the rows' wsName_ and not with their full paths. If no row matches, the
    // present selection stays.
    const int row = FindItem(pwcszPath, false);
    if (row >= 0)
        SelectItem(row, bEnsureVisible);
}

int CVD_GitTreeCtrl::GetRepositoryIcon_Tree(int iItem) const
{
    stGitListItem row;
    // A missing row gives -1, the same negative range that Draw takes as no overlay.
    return GetDrawingItem(iItem, row) ? row.iRepositoryIconNum_ : -1;
}

bool CVD_GitTreeCtrl::IsConflictItem(int iItem) const
{
    stGitListItem row;
    return GetDrawingItem(iItem, row) && IsConflictRow(row);
}

wxString CVD_GitTreeCtrl::GetActiveBranchName() const
{
    // Row 1 is the caption; its name is the branch. The text is empty while there is no such row.
    stGitListItem caption;
    return GetDrawingItem(1, caption) ? wxString(caption.wsName_) : wxString();
}

bool CVD_GitTreeCtrl::GetItemPathAndRepPath(wxString& sItemsPath, wxString& sRealRepository,
                                            const stGitListItem* pItemToDrawParent) const
{
    stGitListItem copy;
    // Without a given root, row 0 serves as one. If it cannot be read the result is false and both
    // strings keep their values.
    if (!pItemToDrawParent) {
        if (!GetDrawingItem(0, copy))
            return false;
        pItemToDrawParent = &copy;
    }
    const stGitListItem& root = *pItemToDrawParent;
    sRealRepository = root.wsFullPath_;
    if (root.iDrawingState_ & CGitBranchesList::kTempRepository) {
        const wxString base = root.wsFullPath_;
        sRealRepository = root.wsFileToCompareVersions_;
        // Moves the path from the temporary root to the real repository. With the base "/tmp/wk"
        // and the real "/src/app", "/tmp/wk/a.txt" keeps its last 13 - 7 = 6 characters and
        // becomes "/src/app/a.txt". A path no longer than the base is left alone, and the caller
        // must pass one that lies below it.
        if (sItemsPath.length() > base.length())
            sItemsPath = sRealRepository + sItemsPath.Right(sItemsPath.length() - base.length());
    }
    return true;
}

bool CVD_GitTreeCtrl::CopyRootAndCaption(stGitListItem& root, stGitListItem& caption) const
{
    return GetDrawingItem(0, root) && GetDrawingItem(1, caption);
}

void CVD_GitTreeCtrl::OnGitTreeSetLoadingSession(unsigned long long wParam, long long lParam)
{
    // A zero wParam ends the session whatever lParam holds.
    m_lpLoadingSession = wParam != 0 ? lParam : 0;
}

// ---- fonts, theme ----

void CVD_GitTreeCtrl::CreateControls()
{
    const kortaThemes::Theme* theme = kortaThemes::ThemeLibrary::GetPtr()
                                          ? kortaThemes::ThemeLibrary::Get().GetCurrent(false)
                                          : nullptr;
    // Without a theme, or with a theme font that is not usable, the window's own font is kept, so
    // SetFontNew gets a font to measure in either case.
    wxFont font = theme ? kortaThemes::GetWxFont(theme->windowLayout_.dockableWindowsFont_) : GetFont();
    if (!font.IsOk())
        font = GetFont();
    SetFontNew(font);
    m_bCreated = true;
}

void CVD_GitTreeCtrl::SetFontNew(const wxFont& font)
{
    m_Font = font;
    // Measured in the font the window had: the row height follows the font of the last call.
    const int h = GetTextExtent("A").y;
    m_FontItalic = m_Font.Italic();
    m_FontBold = m_Font.Bold();
    m_FontItalicBold = m_FontItalic.Bold();
    // At least 20 pixels plus a scaled pixel, rounded up to an even number. A text 15 pixels high
    // with a scaled pixel of 1 gives 20 + 1 = 21, so 22.
    int height = std::max(h, kMinRowHeight) + korta_util::Scale(1);
    if (height % 2)
        ++height;
    SetFont(m_Font);
    const bool large = korta_util::GetScale() >= kLargeIconScale;
    m_nDirIconHeight = large ? 32 : 16;
    m_nPlusMinusIconHeight = large ? 18 : 9;
    // Not lower than the folder icon, so that a 32 pixel icon does not run into the next row.
    // Painting, paging and the hit test all use this one height.
    m_nItemHeight = static_cast<unsigned>(std::max(height, m_nDirIconHeight));
}

void CVD_GitTreeCtrl::ApplyTheme()
{
    SetBackgroundColour(kortaThemes::wxCol(theme_.color.background.normal));
    SetForegroundColour(kortaThemes::wxCol(theme_.color.text.normal));
    const kortaThemes::Theme* theme = kortaThemes::ThemeLibrary::GetPtr()
                                          ? kortaThemes::ThemeLibrary::Get().GetCurrent(false)
                                          : nullptr;
    if (theme) {
        const wxFont font = kortaThemes::GetWxFont(theme->windowLayout_.dockableWindowsFont_);
        // SetFontNew may change the row height as well as the font, so this is more than a change
        // of looks.
        if (font.IsOk())
            SetFontNew(font);
    }
    Refresh(false);
}

// ---- painting ----

void CVD_GitTreeCtrl::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    PaintRows(dc);
}

void CVD_GitTreeCtrl::PaintRows(wxDC& dc)
{
    const wxSize client = GetClientSize();
    Colours colours;
    const kortaThemes::Theme* theme = kortaThemes::ThemeLibrary::GetPtr()
                                          ? kortaThemes::ThemeLibrary::Get().GetCurrent(false)
                                          : nullptr;
    if (theme) {
        const kortaThemes::Compare& compare = kortaThemes::GetCompare(theme);
        colours.background = kortaThemes::wxCol(theme->windowLayout_.dockablePanelBackground.color_);
        colours.selectedBackground = kortaThemes::wxCol(compare.textCompare.GCHFB.bg_);
        colours.selectedText = kortaThemes::wxCol(compare.textCompare.GCHFB.fg_);
        colours.text = kortaThemes::wxCol(compare.textCompare.GCT);
        colours.lines = kortaThemes::wxCol(compare.textCompare.relationalLines);
    } else {
        colours.background = GetBackgroundColour();
        colours.selectedBackground = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
        colours.selectedText = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT);
        colours.text = colours.lines = GetForegroundColour();
    }
    dc.SetPen(wxPen(colours.background));
    dc.SetBrush(wxBrush(colours.background));
    // The full client area is filled before the test of the row height, so a control without rows
    // still shows a clean background.
    dc.DrawRectangle(wxRect(wxPoint(0, 0), client));
    if (m_nItemHeight == 0)
        return;

    const int top = GetScrollPos(wxVERTICAL);
    const int count = RowCount();
    const wxFont saved = dc.GetFont();
    dc.SetFont(m_Font);
    const int offset = Offset();
    wxRect rect(offset, offset, std::max(client.x - 1 - 2 * offset, 0), static_cast<int>(m_nItemHeight));
    // One row more than the page is allowed, since the page counts whole rows and the last one may
    // be partly in view. Draw moves rect down after each row.
    for (int row = top; row <= top + static_cast<int>(m_nCountPerPage) && row < count && rect.y <= client.y + 1;
         ++row) {
        // A copy, so that no lock is held while drawing; Draw calls VisitRows and needs the locks
        // free. A row that can no longer be read leaves rect where it is.
        stGitListItem item;
        if (!GetDrawingItem(row, item))
            continue;
        rect.height = static_cast<int>(m_nItemHeight);
        Draw(dc, rect, colours, row, item);
    }
    dc.SetFont(saved);
}

void CVD_GitTreeCtrl::DrawIcon(wxDC& dc, const wxIcon& icon, int x, int y) const
{
    if (icon.IsOk())
        dc.DrawIcon(icon, x, y);
}

void CVD_GitTreeCtrl::Draw(wxDC& dc, wxRect& rect, const Colours& colours, int iItem, const stGitListItem& itemToDraw)
{
    const int indent = m_nDirIconHeight;
    const int rowHeight = rect.height;
    // Either mark selects the row: the remembered row number or the bit in its state.
    const bool selected = iItem == m_SelectedItem.GetHeight() || (itemToDraw.iDrawingState_ & kSelected);
    dc.SetPen(wxPen(colours.background));
    dc.SetBrush(wxBrush(colours.background));
    dc.DrawRectangle(rect);
    int x = rect.x;
    const int state = itemToDraw.iDrawingState_;
    const int depth = itemToDraw.iParentsCount_;

    // Connector lines: the row's own elbow in its parent's column, a through line in every ancestor column
    // whose ancestor has a following sibling.
    if (depth >= 0) {
        const wxPen savedPen = dc.GetPen();
        dc.SetPen(wxPen(colours.lines, 1, wxPENSTYLE_SOLID));
        int ancestor = -1;
        // Column L holds the elbows of the rows at depth L + 1. For depth 2 with x = 4 and an
        // indent of 16, level 1 draws the row's own elbow at 4 + 16 + 8 = 28, and level 0 the
        // parent's column at 12.
        for (int level = depth - 1; level >= -1; --level) {
            const int cx = x + level * indent + indent / 2;
            if (level == depth - 1) {
                // With a following sibling the line runs to the bottom of the row and meets the
                // next elbow; for a last child it ends at mid height.
                const int bottom = (state & CGitBranchesList::kHasNext) ? rect.y + rowHeight : rect.y + rowHeight / 2;
                dc.DrawLine(cx, rect.y, cx, bottom);
                dc.DrawLine(cx, rect.y + rowHeight / 2, cx + indent, rect.y + rowHeight / 2);
                ancestor = itemToDraw.iParentNumber_;
                continue;
            }
            if (ancestor < 0)
                continue;
            int parentState = 0, parentOfParent = -1;
            // Only the ancestor's links are read: no copy of its texts for every row painted.
            if (VisitRows(ancestor, [&](const stGitListItem& parent, int ownState) {
                    parentState = parent.iDrawingState_ | ownState;
                    parentOfParent = parent.iParentNumber_;
                    return false;
                }) == ancestor) {
                // An ancestor with a later sibling has its own line running on past this row. Row
                // 0 gets the line without that flag.
                if ((parentState & CGitBranchesList::kHasNext) || ancestor == 0)
                    dc.DrawLine(cx, rect.y, cx, rect.y + rowHeight);
                ancestor = parentOfParent;
            }
        }
        dc.SetPen(savedPen);
    }

    // Expander and indentation.
    if (!(state & kRoot)) {
        if (!(state & CGitBranchesList::kExpandable)) {
            // Ends at the same x as the branch for expandable rows: at depth 2 and an indent of 16
            // this adds 32, there it is 16 before the glyph and 16 after it. Icons of siblings
            // therefore line up.
            x += indent * std::max(depth, 0);
        } else {
            if (depth > 0)
                x += indent * (depth - 1);
            const int glyph = m_nPlusMinusIconHeight;
            const ImageSizeTypeGitMinusPlus size = glyph == 9 ? sizeTypeGitMinusPlus09 : sizeTypeGitMinusPlus18;
            if (glyph == 9 || glyph == 18) {
                const int image = (state & CGitBranchesList::kExpanded) ? 4 : 5;
                // Centred in its cell. ItemHitTest repeats this calculation, so a change here must
                // be made there too.
                DrawIcon(dc, vdBmpProvider::GetGitMinusPlusIcon(image, size), x + (indent - glyph) / 2,
                         rect.y + (rowHeight - glyph) / 2);
                x += indent;
            }
        }
    }

    // Icon, with the Git overlay over a file's or folder's picture.
    const ImageSizeTypeGit gitSize = indent >= 64 ? sizeTypeGit64 : indent >= 32 ? sizeTypeGit32 : sizeTypeGit16;
    const int iconY = rect.y + (rowHeight - indent) / 2;
    bool bold = false;
    if (state & CGitBranchesList::kCaption) {
        // The caption has no file picture, so without an overlay its text starts where the icon
        // would have been.
        if (itemToDraw.iRepositoryIconNum_ >= 0) {
            DrawIcon(dc, vdBmpProvider::GetGitOvrlIcon(itemToDraw.iRepositoryIconNum_, gitSize), x, iconY);
            x += indent;
        }
    } else {
        if (wxTheFileIconsTable) {
            int id = (state & (kRoot | kFolder)) ? wxFileIconsTable::folder : wxFileIconsTable::file;
            if (!itemToDraw.wsIconExt_.empty()) {
                const int byExtension = wxTheFileIconsTable->GetIconID(itemToDraw.wsIconExt_, wxEmptyString);
                // A negative id means that the table has no picture for the extension, and the
                // general file or folder picture stays.
                if (byExtension >= 0)
                    id = byExtension;
            }
            if (wxImageList* icons = wxTheFileIconsTable->GetSmallImageList())
                DrawIcon(dc, icons->GetIcon(id), x, iconY);
        }
        if (itemToDraw.iRepositoryIconNum_ >= 0)
            DrawIcon(dc, vdBmpProvider::GetGitOvrlIcon(itemToDraw.iRepositoryIconNum_, gitSize), x, iconY);
        // A file or folder in conflict is written in bold as well as marked by its overlay.
        bold = itemToDraw.iRepositoryIconNum_ == kOverlayConflict;
        x += indent;
    }

    // Text: the selection shows as the text's own background.
    dc.SetTextForeground(selected ? colours.selectedText : colours.text);
    dc.SetTextBackground(colours.selectedBackground);
    dc.SetBackgroundMode(selected ? wxBRUSHSTYLE_SOLID : wxBRUSHSTYLE_TRANSPARENT);
    const wxFont saved = dc.GetFont();
    // A name's line feeds and bytes that are not UTF-8 show as escapes: the row stays one line and readable.
    auto drawText = [&](const std::wstring& name) {
        const wxString text = vd::ShownName(name);
        const int textY = rect.y + (rowHeight - dc.GetTextExtent(text).y) / 2;
        dc.DrawText(text, x, textY);
        return dc.GetTextExtent(text).x;
    };
    // The caption row shows two texts: its path in italics, then its name in bold italics,
    // starting where the path ended.
    if (iItem == 1) {
        dc.SetFont(m_FontItalic);
        x += drawText(itemToDraw.wsFullPath_);
        dc.SetFont(m_FontItalicBold);
        drawText(itemToDraw.wsName_);
    } else {
        dc.SetFont(bold ? m_FontBold : m_Font);
        drawText(itemToDraw.wsName_);
    }
    dc.SetFont(saved);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    // PaintRows relies on this step to place the next row.
    rect.y += rowHeight;
}

void CVD_GitTreeCtrl::PostInvalidate(unsigned long long flags)
{
    // Posted instead of painted at once, so the repaint runs later in the message loop, when the
    // caller has released its locks; painting takes both.
    korta_util::PostMessage(this, vdxWM_INVALIDATE_ITEM, flags, 0);
}

void CVD_GitTreeCtrl::OnInvalidateItem(wxCommandEvent& event)
{
    // The handler owns the record and frees it on every way out. The event's pointer is cleared so
    // that it does not outlive the record.
    const std::unique_ptr<stPostMessageParams> record(static_cast<stPostMessageParams*>(event.GetClientData()));
    event.SetClientData(nullptr);
    if (!record)
        return;
    Layout();
    Refresh(true);
    Update();
    // The page is recounted with redraw forbidden, since UpdateCountPerPage would otherwise post
    // this message again.
    if (record->wParam & kRecountPage)
        UpdateCountPerPage(RowCount(), true);
    if (record->wParam & kRecomputeWidth)
        Refresh(false);
}

// ---- scrolling ----

void CVD_GitTreeCtrl::OnSize(wxSizeEvent& event)
{
    event.Skip();
    // The new size changes how many whole rows fit, and with that the scroll bar's thumb.
    UpdateCountPerPage(RowCount(), true);
    Refresh(false);
}

void CVD_GitTreeCtrl::UpdatePaneSize(const wxRect& rect)
{
    // UpdateCountPerPage freezes and thaws too; wxWidgets counts nested calls, so the window stays
    // frozen until the Thaw here.
    Freeze();
    // The rectangle gives the position only; the page is counted from the client size the window
    // has.
    Move(rect.GetPosition());
    UpdateCountPerPage(RowCount(), false);
    Thaw();
    PostInvalidate(0);
}

void CVD_GitTreeCtrl::UpdateCountPerPage(int iAddedItemsCount, bool bForbidRedraw)
{
    if (!bForbidRedraw)
        Freeze();
    m_nCountPerPage = 0;
    const int height = GetClientSize().y;
    if (m_nItemHeight != 0) {
        // Whole rows only: a client height of 221 and rows of 22 give 220 / 22 = 10. Ten rows then
        // need no scroll bar, as 220 < 220 is false, but eleven do.
        m_nCountPerPage = static_cast<unsigned>(std::max(height - 1, 0)) / m_nItemHeight;
        m_bVScrollBarVisible = height - 1 < iAddedItemsCount * static_cast<int>(m_nItemHeight);
    }
    SetItemCountEx(iAddedItemsCount, bForbidRedraw);
    if (!bForbidRedraw) {
        Thaw();
        PostInvalidate(0);
    }
}

void CVD_GitTreeCtrl::SetItemCountEx(int iCount, bool bForbidRedraw)
{
    // The range is one more than the rows. For 100 rows and a page of 10 it is 101, and the last
    // position, 101 - 10 = 91, leaves one empty line below row 99.
    SetScrollbar(wxVERTICAL, GetScrollPos(wxVERTICAL), static_cast<int>(m_nCountPerPage), iCount + 1, true);
    if (!bForbidRedraw)
        PostInvalidate(0);
}

void CVD_GitTreeCtrl::OnScroll(wxScrollWinEvent& event)
{
    event.Skip();
    const int code = static_cast<int>(korta_util::GetWinScrollId(event.GetEventType(), event.GetOrientation()));
    // Horizontal scrolling gets the default handling from the Skip above and moves no rows.
    if (event.GetOrientation() == wxVERTICAL)
        OnVScrollAux(code, event.GetPosition(), false);
}

void CVD_GitTreeCtrl::OnMouseWheel(wxMouseEvent& event)
{
    // The direction comes from the sign of the rotation and the distance from the lines per
    // action: at 3 lines, turning down from row 10 leads to row 13. The last argument makes the
    // position count as that distance.
    OnVScrollAux(event.GetWheelRotation() < 0 ? 1 : 0, event.GetLinesPerAction(), true);
}

int CVD_GitTreeCtrl::OnVScrollAux(int nSBCode, int nPos, bool bSpecialMode)
{
    const int position = GetScrollPos(wxVERTICAL);
    const int range = GetScrollRange(wxVERTICAL);
    const int page = GetScrollThumb(wxVERTICAL);
    const int lo = 0;
    // With 100 rows and a page of 10 this is 101 - 10 + 1 = 92. A page down from 85 would reach
    // 95, which is past it, and so lands on 101 - 10 = 91.
    const int hi = range - page + 1;
    int p = position;
    switch (nSBCode) {
    case 0:
        p = position - (bSpecialMode ? nPos : 1);
        break;
    case 1:
        p = position + (bSpecialMode ? nPos : 1);
        break;
    case 2:
        p = position - static_cast<int>(m_nCountPerPage);
        if (p < lo)
            p = 0;
        break;
    case 3:
        p = position + static_cast<int>(m_nCountPerPage);
        if (p > hi)
            p = range - page;
        break;
    case 5:
        p = nPos; // the position the scroll bar already shows
        break;
    case 6:
        p = lo;
        break;
    case 7:
        p = page <= 1 ? range : range - page;
        break;
    case 4:
    case 8:
        // These codes leave the position alone and cause no repaint.
        return 0;
    default:
        break;
    }
    // When the rows do not fill the page, hi is negative: 2 rows and a page of 10 give 3 - 10 + 1
    // = -6. std::clamp needs a low bound not above the high one, so hi is raised to 0.
    p = std::clamp(p, lo, std::max(hi, lo));
    SetScrollPos(wxVERTICAL, p, true);
    Refresh(true);
    return 0;
}

void CVD_GitTreeCtrl::EnsureVisible(long long nItem, bool bCenter)
{
    if (nItem < 0 || m_nItemHeight == 0)
        return;
    const long long page = m_nCountPerPage;
    long long offset = bCenter ? page / 2 : 0;
    const long long top = GetScrollPos(wxVERTICAL);
    // A row out of view is brought to the middle even without bCenter. With the top at 0 and a
    // page of 10, row 25 gets the offset 5 and the new top 20. Row top + page still counts as in
    // view.
    if (nItem < top || nItem > top + page)
        offset = page / 2;
    else if (!bCenter || nItem == top + offset)
        return;
    // A row near the start would give a negative top: row 3 with an offset of 5 gives -2, which
    // becomes 0.
    const long long wanted = std::clamp<long long>(nItem - offset, 0, GetScrollRange(wxVERTICAL));
    if (top == nItem - offset)
        return;
    SetScrollPos(wxVERTICAL, static_cast<int>(wanted), true);
    PostInvalidate(0);
}

// ---- hit test ----

wxSize CVD_GitTreeCtrl::ItemHitTest(const wxPoint& point, bool bContextMenu) const
{
    if (m_nItemHeight == 0)
        return wxSize(-1, -1);
    const int top = GetScrollPos(wxVERTICAL);
    // A point above the window counts as its first row. The point and the scroll position together
    // give the row in the list, not the one on screen.
    int row = static_cast<int>(static_cast<unsigned>(std::max(point.y, 0)) / m_nItemHeight) + top;
    const int count = RowCount();
    if (row >= count) {
        if (!bContextMenu)
            return wxSize(kZoneNone, row);
        // A context menu below the last row applies to that row. In an empty list this gives -1,
        // which GetDrawingItem refuses.
        row = count - 1;
    }
    stGitListItem item;
    if (!GetDrawingItem(row, item))
        return wxSize(kZoneNone, row);
    const int state = item.iDrawingState_;
    // Rows without an expander are hit over their whole width. Those before kFirstTreeRow give no
    // zone, though the row number is still returned.
    if (!(state & CGitBranchesList::kExpandable) || (state & kRoot) || item.iParentNumber_ < 0)
        return wxSize(row >= kFirstTreeRow ? kZoneRow : kZoneNone, row);
    const int indent = m_nDirIconHeight;
    const int glyph = m_nPlusMinusIconHeight;
    const int offset = Offset();
    // The box follows the drawing: with an indent of 16, a glyph of 9, a margin of 4 and depth 2,
    // left is 3 + 4 + 16 = 23 and right is 32.
    int left = (indent - glyph) / 2 + offset;
    if (item.iParentsCount_ > 0)
        left += (item.iParentsCount_ - 1) * indent;
    const int right = left + glyph;
    // Uses the row's place on screen, row - top: three rows down, with rows of 22, the box starts
    // at 4 + 6 + 66 = 76.
    const int boxTop = offset + (static_cast<int>(m_nItemHeight) - glyph) / 2 + (row - top) * static_cast<int>(m_nItemHeight);
    const int bottom = boxTop + glyph;
    if (point.x >= left && point.x <= right && point.y >= boxTop && point.y <= bottom)
        return wxSize(kZoneExpander, row);
    // Right of the expander lies the folder's label. What remains, the indentation to its left and
    // the strips above and below it, belongs to no zone.
    if (point.x > right)
        return wxSize(kZoneFolderLabel, row);
    return wxSize(kZoneNone, row);
}
