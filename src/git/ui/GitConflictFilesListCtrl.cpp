// The conflicted files list: rows added and removed as the scan and the sessions report, its painting, and the
// requests its buttons, double click and take-all menu make of the pane and the main frame.
#include "git/ui/GitConflictFilesListCtrl.h"

#include <algorithm>

#include <wx/dcbuffer.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/wupdlock.h>

#include "config/Config.h"
#include "foundation/paths/PathHelpers.h"
#include "foundation/services/MessageParams.h"
#include "foundation/services/MessageSink.h"
#include "foundation/services/PostedParams.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/services/Prompt.h"
#include "foundation/services/UiScale.h"
#include "foundation/ui/MenuItems.h"
#include "foundation/ui/WindowMessages.h"
#include "git/GitListItem.h"
#include "git/GitLists.h"
#include "git/ui/GitListColours.h"
#include "git/ui/GitPaneRequests.h"

namespace {

// The room the path column keeps right of its widest path.
constexpr int kPathColumnSlack = 14;
// The Git overlay every conflicted file shows.
constexpr int kConflictOverlay = 1;
// Where a press is hit-tested: only its height picks the row.
constexpr int kHitTestX = 15;

} // namespace

wxBEGIN_EVENT_TABLE(CVDGitConflictFilesListCtrl, CVDGitListCtrl)
    EVT_LEFT_DCLICK(CVDGitConflictFilesListCtrl::OnLButtonDblClk)
    EVT_ERASE_BACKGROUND(CVDGitConflictFilesListCtrl::OnEraseBackGround)
    EVT_PAINT(CVDGitConflictFilesListCtrl::OnPaint)
    EVT_LEFT_DOWN(CVDGitConflictFilesListCtrl::OnLButtonDown)
    EVT_MOTION(CVDGitConflictFilesListCtrl::OnMouseMove)
    EVT_LEFT_UP(CVDGitConflictFilesListCtrl::OnLButtonUp)
wxEND_EVENT_TABLE()

CVDGitConflictFilesListCtrl::CVDGitConflictFilesListCtrl(wxWindow* parentWindow, int id, const wxPoint& pos,
                                                         const wxSize& size, long style)
    : CVDGitListCtrl(false, parentWindow, id, pos, size, style)
{
    // wxAutoBufferedPaintDC needs this style. With the erase handler empty as well, nothing clears
    // the window before OnPaint, so the painting has to cover the whole client area.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
}

void CVDGitConflictFilesListCtrl::CreateSelectedButtons()
{
    // The ids given here are the ones CheckCursorPosAnAction returns and OnLButtonUp switches on.
    // The widths are updated last, when all four labels are known.
    m_GitSelectedItem.m_hWndParent = this;
    m_GitSelectedItem.AddBtn(_("Merge").wc_str(), CVDGitListSelectedItem::kIdMerge);
    m_GitSelectedItem.AddBtn(_("Take all from...").wc_str(), CVDGitListSelectedItem::kIdTakeAll);
    m_GitSelectedItem.AddBtn(_("Diff").wc_str(), CVDGitListSelectedItem::kIdDiff);
    m_GitSelectedItem.AddBtn(_("Blame").wc_str(), CVDGitListSelectedItem::kIdBlame);
    UpdateButtonsWidths();
}

// ---- rows ----

void CVDGitConflictFilesListCtrl::AddItem(stGitListItem& itemToAdd)
{
    // The full path is the key by which rows are later found, marked and removed, so a record
    // without one is refused, and the caller's record stays untouched.
    if (itemToAdd.wsFullPath_.empty() || itemToAdd.wsName_.empty())
        return;
    wxWindowUpdateLocker freeze(this);
    // The flag is taken out before the record is copied into the rows, so the stored row does not
    // carry a request that has been served.
    const int selectThis = itemToAdd.iSelectThisPath_;
    itemToAdd.iSelectThisPath_ = 0;
    itemToAdd.wsIconExt_.clear();
    // A file "src/a.cpp" gets the extension "cpp"; a folder keeps the empty one set above.
    if (!(itemToAdd.iDrawingState_ & vd::gitdraw::kFolder)) {
        wxString ext;
        wxFileName::SplitPath(itemToAdd.wsFullPath_, nullptr, nullptr, &ext, wxPATH_NATIVE);
        itemToAdd.wsIconExt_ = ext.ToStdWstring();
    }
    // A rescan builds its rows anew, so the mark of an open merge session is restored here from
    // the separate list of opened paths.
    if (IsFileInOpenedList(itemToAdd.wsFullPath_.c_str()))
        itemToAdd.iItemState_ |= CVDGitListSelectedItem::kStateMergeOpened;
    m_vGitListItems.push_back(itemToAdd);
    // The first row added to a list without a selection becomes the selected one. A record that
    // asked for the selection takes it afterwards, and so wins.
    if (m_nSelectedLine < 0)
        SelectLine(0);
    if (selectThis == 1)
        SelectLine(RowsCount() - 1);
    // The column only grows here. The stored width is the bare text width, the posted one adds the
    // slack: with a column of 150 and a path 200 wide, at scale 1, the list keeps 200 and the pane
    // is sent 214. A path of 180 after that changes nothing.
    const int width = GetStringWidth(itemToAdd.wsRelativePath_.c_str());
    if (width > m_aiColumns[1]) {
        m_aiColumns[1] = width;
        korta_util::PostMessage(m_hWndParent, vdxWM_GIT_CFILE_SET_COLUMN_WIDTH, 1,
                                static_cast<unsigned long long>(width + korta_util::Scale(kPathColumnSlack)));
    }
}

int CVDGitConflictFilesListCtrl::DeleteFromList(const wchar_t* pwsFullPath)
{
    // Without a path nothing is removed or posted, and the count returned is that of the rows as
    // they stand.
    if (!pwsFullPath || !*pwsFullPath)
        return RowsCount();
    {
        // The block ends the freeze before the redraw below, which would otherwise be asked of a
        // frozen window. At most one row goes, the first whose path matches.
        wxWindowUpdateLocker freeze(this);
        const auto row = std::find_if(m_vGitListItems.begin(), m_vGitListItems.end(), [&](const stGitListItem& item) {
            return korta_util::TestPaths(item.wsFullPath_.c_str(), pwsFullPath, false) == 0;
        });
        if (row != m_vGitListItems.end())
            m_vGitListItems.erase(row);
    }
    // Has to follow the erase, because the scroll range is taken from the number of rows held.
    UpdateVerticallHeight();
    RedrawWindow(nullptr, nullptr, 0x501);
    // Searched even when no row matched, so a path removed here does not come back marked as
    // opened when a later scan lists it again.
    const auto opened = std::find_if(m_vsOpenedFiles.begin(), m_vsOpenedFiles.end(), [&](const std::wstring& path) {
        return korta_util::TestPaths(path.c_str(), pwsFullPath, false) == 0;
    });
    if (opened != m_vsOpenedFiles.end())
        m_vsOpenedFiles.erase(opened);
    SetItemCountEx(true, RowsCount());
    korta_util::PostMessage(m_hWndParent, vdxWM_GIT_SET_CONFLICTS_COUNT_TEXT,
                            static_cast<unsigned long long>(RowsCount()), m_bAddItemsState ? 1 : 0);
    // The pane relies on this count: at 0 it leaves the list for the message that all conflicts
    // are resolved.
    return RowsCount();
}

void CVDGitConflictFilesListCtrl::DeleteAllItems()
{
    // The opened paths are kept on purpose of the next fill: AddItem looks them up to mark files
    // whose merge session is still open.
    wxWindowUpdateLocker freeze(this);
    SetItemCountEx(true, 0);
    m_vGitListItems.clear();
    korta_util::PostMessage(m_hWndParent, vdxWM_GIT_SET_CONFLICTS_COUNT_TEXT, 0, 0);
}

bool CVDGitConflictFilesListCtrl::IsFileInOpenedList(const wchar_t* pwcszFullPath) const
{
    // TestPaths answers 0 for equal paths, here as in the other searches of this class. A null
    // path counts as not opened.
    return pwcszFullPath &&
           std::any_of(m_vsOpenedFiles.begin(), m_vsOpenedFiles.end(), [&](const std::wstring& path) {
               return korta_util::TestPaths(path.c_str(), pwcszFullPath, false) == 0;
           });
}

void CVDGitConflictFilesListCtrl::SetGitConflictItemMergeOpened(const wchar_t* pwsFullPath, bool bSet)
{
    if (!pwsFullPath)
        return;
    // The state lives in two places, the bit of the row and the list of opened paths, and both are
    // changed here. The row may be missing, as when a session opens before a scan has listed its
    // file; the path is then still recorded for AddItem.
    for (stGitListItem& item : m_vGitListItems) {
        if (korta_util::TestPaths(item.wsFullPath_.c_str(), pwsFullPath, false) != 0)
            continue;
        const int before = item.iItemState_;
        if (bSet)
            item.iItemState_ |= CVDGitListSelectedItem::kStateMergeOpened;
        else
            item.iItemState_ &= ~CVDGitListSelectedItem::kStateMergeOpened;
        // Setting a state the row already has causes no redraw.
        if (before != item.iItemState_)
            RedrawWindow(nullptr, nullptr, 0x501);
        break;
    }
    // Adding only an unlisted path keeps the list free of duplicates, so erasing one entry is
    // enough to close a file. It also means the search before the erase is sure to find something.
    const bool listed = IsFileInOpenedList(pwsFullPath);
    if (bSet && !listed) {
        m_vsOpenedFiles.emplace_back(pwsFullPath);
    } else if (!bSet && listed) {
        m_vsOpenedFiles.erase(std::find_if(m_vsOpenedFiles.begin(), m_vsOpenedFiles.end(), [&](const std::wstring& p) {
            return korta_util::TestPaths(p.c_str(), pwsFullPath, false) == 0;
        }));
    }
}

// ---- requests ----

void CVDGitConflictFilesListCtrl::StartCompare(int iCompareMode)
{
    // Only the two modes that settle a file by one side ask first; merge and diff go straight on.
    // Any other value, such as 3, ends the call without a request.
    if (iCompareMode == kTakeAllFromRemote || iCompareMode == kKeepAllLocal) {
        const wxString question = iCompareMode == kTakeAllFromRemote
                                      ? _("Do you really want to take all changes from the source branch?")
                                      : _("Do you really want to keep all changes in the target branch?");
        if (vd::GetPrompt().MessageBox(question.ToStdWstring(), _("Veldane").ToStdWstring(),
                                       wxYES_NO | wxICON_INFORMATION) == wxID_NO)
            return;
    } else if (iCompareMode != kMerge && iCompareMode != kDiff) {
        return;
    }
    if (m_nSelectedLine < 0 || !m_hWndParent)
        return;
    // The record carries the row number and no path; the pane looks the path up when the event
    // arrives. Its handler, OnGitCFileSelectedEvent, takes ownership of the record and deletes it.
    auto* record = new stCFileSelectedParams;
    record->iSelectedItem_ = m_nSelectedLine;
    record->iCompareMode_ = iCompareMode;
    vd::PostToHandler(m_hWndParent->GetEventHandler(), vdxWM_GIT_CFILE_SELECTED, -1, vd::PostedRecord::Data(record));
}

void CVDGitConflictFilesListCtrl::StartVersionCompare()
{
    const wxString path = m_GitSelectedItem.GetFullPath();
    if (path.empty())
        return;
    // Only the repository part of the split is used. The main frame is sent the full path of the
    // file, not the path inside the repository.
    wxString repository, inside;
    korta_util::GetGitFileRepositoryPathAndFilePath(path, repository, inside);
    vd::PostParamsToMainFrame(vdxWM_GIT_ON_RP_COMPARE_VERSIONS_BTN, 0,
                              new std::vector<std::wstring>{repository.ToStdWstring(), path.ToStdWstring()});
}

void CVDGitConflictFilesListCtrl::BlameFile()
{
    const std::wstring path = m_GitSelectedItem.GetFullPath();
    if (!path.empty() && m_blame)
        m_blame(path);
}

void CVDGitConflictFilesListCtrl::ShowContextMenuTakeAll()
{
    // The choice is not handled here: the menu's command travels up to the pane, whose OnTakeAll
    // calls StartCompare with the matching mode. The menu can live on the stack because PopupMenu
    // returns only once it is closed.
    wxMenu menu;
    const int scale = static_cast<int>(korta_util::GetScale());
    korta_util::AppendBitmapMenu(menu, ID_TAKE_ALL_FROM_REMOTE, _("Take all from remote").wc_str(), scale,
                                 wxITEM_NORMAL, -1);
    korta_util::AppendBitmapMenu(menu, ID_TAKE_ALL_FROM_LOCAL, _("Take all from local").wc_str(), scale,
                                 wxITEM_NORMAL, -1);
    PopupMenu(&menu);
}

// ---- painting ----

void CVDGitConflictFilesListCtrl::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    PaintRows(dc);
}

void CVDGitConflictFilesListCtrl::SelectedRowPainted(wxDC& dc, stPaintedRow& row, const wxColour& areaText)
{
    // DrawLine takes the path's colour from the row record and not from the device context, so
    // both are set for the selected row.
    row.path = areaText;
    dc.SetTextForeground(areaText);
}

void CVDGitConflictFilesListCtrl::PaintRowLine(wxDC& dc, const stGitListItem& item, stPaintedRow& row,
                                               const std::vector<int>& columns)
{
    // The slash stands before the relative folder, so "src/ui" is shown as "/src/ui", and a file
    // in the repository's root, whose folder is empty, as "/".
    DrawLine(dc, kConflictOverlay, (item.iDrawingState_ & vd::gitdraw::kFolder) != 0, item.wsIconExt_.c_str(), row.rect,
             row.field, m_nItemHeight, columns, item.wsName_, L"/" + item.wsRelativePath_, true, row.path, row.selected);
}

// ---- mouse ----

void CVDGitConflictFilesListCtrl::OnLButtonDblClk(wxMouseEvent& event)
{
    event.Skip();
    StartCompare(kMerge);
}

void CVDGitConflictFilesListCtrl::OnLButtonDown(wxMouseEvent& event)
{
    event.Skip();
    SetFocus();
    vdxtagLVHITTESTINFO hit;
    hit.pt = wxPoint(kHitTestX, event.GetPosition().y);
    // The selection moves before the buttons are tested, and the result is remembered for the
    // check below.
    const bool changed = SelectLine(SubItemHitTest(&hit));
    // Cleared at every press, so a press beside the buttons leaves no button of an earlier press
    // waiting for its release.
    m_iItemSelectedOnLBDown = -1;
    int tree = -1;
    m_GitSelectedItem.CheckCursorPosAnAction(event.GetPosition(), CVDGitListSelectedItem::kActionDown, tree, nullptr,
                                             &m_iItemSelectedOnLBDown);
    // The press that selects a row never presses a button of it.
    if (changed)
        m_iItemSelectedOnLBDown = -1;
    RedrawWindow(nullptr, nullptr, 0x501);
}

void CVDGitConflictFilesListCtrl::OnMouseMove(wxMouseEvent& event)
{
    event.Skip();
    int tree = -1;
    bool reset = false;
    const int id = m_GitSelectedItem.CheckCursorPosAnAction(event.GetPosition(), CVDGitListSelectedItem::kActionMove,
                                                            tree, &reset, nullptr);
    // The null cursor gives the window its default one back once the mouse leaves a button.
    SetCursor(id > 0 ? wxCursor(wxCURSOR_HAND) : wxNullCursor);
    if (reset)
        RedrawWindow(nullptr, nullptr, 0x501);
}

void CVDGitConflictFilesListCtrl::OnLButtonUp(wxMouseEvent& event)
{
    event.Skip();
    int tree = -1;
    bool reset = false;
    int pressed = -1;
    const int id = m_GitSelectedItem.CheckCursorPosAnAction(event.GetPosition(), CVDGitListSelectedItem::kActionUp,
                                                            tree, &reset, &pressed);
    if (reset)
        RedrawWindow(nullptr, nullptr, 0x501);
    // A click needs press and release on the same button. The test for a negative id is needed
    // besides the comparison: a release outside the buttons after a press outside them would
    // otherwise compare -1 with -1 and pass.
    if (id < 0 || id != m_iItemSelectedOnLBDown || !vdConfig::Instance()->Git())
        return;
    // Cleared before the action starts, because a question or the take-all menu runs its own event
    // loop, in which further mouse events can arrive.
    m_iItemSelectedOnLBDown = -1;
    switch (id) {
    case CVDGitListSelectedItem::kIdMerge:
        StartCompare(kMerge);
        break;
    case CVDGitListSelectedItem::kIdTakeAll:
        ShowContextMenuTakeAll();
        break;
    case CVDGitListSelectedItem::kIdDiff:
        StartCompare(kDiff);
        break;
    case CVDGitListSelectedItem::kIdBlame:
        BlameFile();
        break;
    default:
        break;
    }
}
