// The find-duplicates window's results: the groups as the search hands them over, the locations of a group,
// checking, sorting and the row menu.
#include <algorithm>

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/gauge.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "duplicates/DuplicateCriteria.h"
#include "duplicates/DuplicateGroupRows.h"
#include "duplicates/FDUtils.h"
#include "duplicates/ui/FDListCtrlEx.h"
#include "duplicates/ui/FDScanThread.h"
#include "duplicates/ui/FindDuplicatesDlg.h"
#include "duplicates/ui/FoundRowColours.h"
#include "foundation/ui/ShownName.h"
#include "model/FolderDateFormat.h"

namespace {

// Room the path column keeps beside its text for the check image.
constexpr int kPathColumnMargin = 30;

// The cell is empty for an invalid date and for any date in the local year 1970, so 5 March 1970
// shows nothing.
wxString DateCell(const wxDateTime& when)
{
    if (!when.IsValid() || when.GetYear(wxDateTime::Local) == 1970)
        return {};
    // The format string is copied because rendering replaces it in place with the finished text;
    // the shared setting stays as it was.
    wxString text = vdxDuplicateCriteria::GetInstance()->m_sDateTimeFormat;
    korta_util::RenderFolderDateFormat(text, when);
    return text;
}

// Version texts compare as dotted numbers from the left; one running out first compares equal.
int CompareVersions(const wxString& a, const wxString& b)
{
    const wxArrayString pa = wxSplit(a, '.'), pb = wxSplit(b, '.');
    for (size_t i = 0; i < pa.size() && i < pb.size(); ++i) {
        // Parts compare as numbers, so 1.10 comes after 1.9, which a text comparison would
        // reverse. A part without digits counts as 0.
        unsigned long x = 0, y = 0;
        pa[i].ToULong(&x);
        pb[i].ToULong(&y);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

// Gives a negative, zero or positive result in ascending order; the caller turns it round for a
// descending sort. Paths and attributes ignore case, so texts differing only in case count as
// equal.
int CompareBy(int column, const stDupFileData& a, const stDupFileData& b)
{
    switch (column) {
    case vdxFDListCtrlEx::kSize: return a.ullFileSize < b.ullFileSize ? -1 : a.ullFileSize > b.ullFileSize ? 1 : 0;
    case vdxFDListCtrlEx::kDateCreated:
        return a.dtDateCreationTime.IsEarlierThan(b.dtDateCreationTime)  ? -1
               : b.dtDateCreationTime.IsEarlierThan(a.dtDateCreationTime) ? 1
                                                                          : 0;
    case vdxFDListCtrlEx::kDateModified:
        return a.dtDateModificationTime.IsEarlierThan(b.dtDateModificationTime)  ? -1
               : b.dtDateModificationTime.IsEarlierThan(a.dtDateModificationTime) ? 1
                                                                                  : 0;
    case vdxFDListCtrlEx::kAttributes: return a.sFileAttributes.CmpNoCase(b.sFileAttributes);
    case vdxFDListCtrlEx::kVersion: return CompareVersions(a.sFileVersion, b.sFileVersion);
    // The path column lands here, as does any column without a case of its own.
    default: return a.sFilePath.CmpNoCase(b.sFilePath);
    }
}

} // namespace

// ---- the groups as the search hands them over

void vdxFindDuplicatesDlg::OnEvtFDBatch(wxThreadEvent&)
{
    if (!m_pScanFolderThread)
        return; // a batch of a search that was stopped
    FDScanBatch batch = m_pScanFolderThread->TakeBatch();
    for (FDScanBatch::Match& match : batch.matches) {
        // Indexing creates an empty group for a key not seen before, and that emptiness marks the
        // first match below.
        std::vector<stDupFileData>& files = m_duplicateItemMap[match.sKey];
        // A group starts with two files, the earlier one and the one that matched it. Later
        // matches for the key add only match.file, so three equal files arrive as two matches.
        if (files.empty()) {
            files.push_back(std::move(match.first));
            files.push_back(std::move(match.file));
            // Rows are appended at the end, so m_groupRows[row] gives the key and
            // m_groupRowOf[key] the row. Sorting or inserting in between would break both lookups.
            const long row = m_lstResult->InsertItem(m_lstResult->GetItemCount(), GroupLabel(match.sKey, 2));
            m_groupRowOf[match.sKey] = row;
            m_groupRows.push_back(match.sKey);
        } else {
            files.push_back(std::move(match.file));
            RefreshGroupLabel(match.sKey);
        }
    }
    if (!batch.matches.empty())
        m_lstResult->SetColumnWidth(0, wxLIST_AUTOSIZE);
    // A range of 0 means there is no progress to show, and the test also keeps uiRange - 1 from
    // falling below zero.
    if (batch.uiRange > 0) {
        m_FDProgressbar->SetRange(static_cast<int>(batch.uiRange));
        // The value stays below the range: with a range of 100, step 40 shows 41 and step 100
        // shows 99, so the bar is not full while the search is still reporting.
        m_FDProgressbar->SetValue(static_cast<int>(std::min(batch.uiSteps + 1, batch.uiRange - 1)));
    }
    if (!batch.bFinished)
        return;
    const DuplicateScanStats& s = batch.stats;
    m_sSummary = wxString::Format(_("%llu files searched"), static_cast<unsigned long long>(s.filesFound));
    const std::pair<std::uint64_t, wxString> skipped[] = {
        {s.sameFileAgain, _("%llu reached twice by links")},
        {s.unreadableFolders, _("%llu unreadable folders")},
        {s.unreadableFiles, _("%llu unreadable files")},
        {s.notRegularFiles, _("%llu not regular files")},
    };
    // Counts of zero are left out: 1200 files with 3 unreadable folders give "1200 files searched;
    // 3 unreadable folders".
    for (const auto& [count, text] : skipped)
        if (count)
            m_sSummary += "; " + wxString::Format(text, static_cast<unsigned long long>(count));
    // A cancelled search replaces the counts entirely, since they would describe only part of the
    // folders. A failure text tells an internal error from a stop by the user.
    if (batch.bCancelled)
        m_sSummary = batch.sFailure.empty() ? _("Search cancelled.")
                                            : _("The search stopped on an internal error: ") + batch.sFailure;
    // The thread object goes before OnSearchFinished runs, so the window already counts as idle
    // there and a late batch event is turned away at the top.
    m_pScanFolderThread.reset();
    OnSearchFinished(batch.bCancelled);
}

// Rewrites the group's row with its present number of files; a key without a row is ignored.
void vdxFindDuplicatesDlg::RefreshGroupLabel(const wxString& sKey)
{
    const auto row = m_groupRowOf.find(sKey);
    if (row != m_groupRowOf.end())
        m_lstResult->SetItemText(row->second, GroupLabel(sKey, m_duplicateItemMap[sKey].size()));
}

// Empties both lists together with the data behind them. Row numbers index m_groupRows and
// m_vecPath directly, so clearing one side alone would leave rows pointing at the wrong entries or
// at none.
void vdxFindDuplicatesDlg::ResetData()
{
    m_lstDuplicatesLocations->DeleteAllItems();
    m_lstResult->DeleteAllItems();
    m_duplicateItemMap.clear();
    m_groupRows.clear();
    m_groupRowOf.clear();
    m_vecPath.clear();
    m_sKey.clear();
    m_sSummary.clear();
    ShowSummary();
}

void vdxFindDuplicatesDlg::ShowSummary()
{
    // A summary of several counts is wider than the groups column: unwrapped, it ran under the locations list.
    // As text, not as a label: an "&" in a path of the failure's reason is no shortcut mark.
    m_txtSummary->SetLabelText(m_sSummary);
    // Before the first layout the list may have no width yet, and then the text is left unwrapped.
    const int width = m_lstResult->GetSize().x;
    if (width > 0)
        m_txtSummary->Wrap(width);
    // Wrapping can change the number of lines, so the parent must place its children anew.
    m_txtSummary->GetParent()->Layout();
}

wxString vdxFindDuplicatesDlg::SearchSummary() const { return m_sSummary; }

// ---- the locations of a group

void vdxFindDuplicatesDlg::SelectGroup(long row)
{
    if (row < 0 || static_cast<size_t>(row) >= m_groupRows.size())
        return;
    m_lstResult->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    m_sKey = m_groupRows[static_cast<size_t>(row)];
    InsertLocationListItems();
}

void vdxFindDuplicatesDlg::OnListSelectionDuplicatesFound(wxListEvent& event)
{
    event.Skip();
    const long row = event.GetIndex();
    if (row < 0 || static_cast<size_t>(row) >= m_groupRows.size())
        return;
    m_sKey = m_groupRows[static_cast<size_t>(row)];
    InsertLocationListItems();
}

// Shows the files of the group m_sKey. m_vecPath becomes a working copy of the group, with element
// i behind row i; changes made to it last beyond the next selection only if StoreCurrentGroup puts
// them back.
void vdxFindDuplicatesDlg::InsertLocationListItems()
{
    wxBusyCursor busy;
    m_lstDuplicatesLocations->DeleteAllItems();
    m_vecPath = m_duplicateItemMap[m_sKey];
    for (size_t i = 0; i < m_vecPath.size(); ++i) {
        // Image 0 is the unchecked one, so checks are not carried over from the group shown
        // before.
        const long row = m_lstDuplicatesLocations->InsertItem(static_cast<long>(i), m_vecPath[i].sFilePath, 0);
        SetLocationRow(row);
    }
    // The columns are widened while the rows still hold full paths; SetShortPath then cuts the
    // texts to the width that came out.
    m_lstDuplicatesLocations->WidenColumnsToContents();
    SetShortPath();
    UpdateResultButtons();
}

// Fills the cells beside the path and colours the row from its state. The row must already exist
// in the list and in m_vecPath. It does not reset colours, so callers use it on newly inserted
// rows.
void vdxFindDuplicatesDlg::SetLocationRow(long row)
{
    const stDupFileData& f = m_vecPath[static_cast<size_t>(row)];
    m_lstDuplicatesLocations->SetItem(row, vdxFDListCtrlEx::kSize, SizeCellText(f.ullFileSize));
    m_lstDuplicatesLocations->SetItem(row, vdxFDListCtrlEx::kDateCreated,
                                      f.bIsArchive ? wxString() : DateCell(f.dtDateCreationTime));
    m_lstDuplicatesLocations->SetItem(row, vdxFDListCtrlEx::kDateModified, DateCell(f.dtDateModificationTime));
    m_lstDuplicatesLocations->SetItem(row, vdxFDListCtrlEx::kAttributes, f.sFileAttributes);
    m_lstDuplicatesLocations->SetItem(row, vdxFDListCtrlEx::kVersion, f.sFileVersion);
    // Deleted comes before renamed, so a file that was renamed and then deleted looks deleted. Its
    // check is set here and the handlers below refuse to clear it.
    if (f.bIsDeleted) {
        SetChecked(m_lstDuplicatesLocations, row, true);
        m_lstDuplicatesLocations->SetItemTextColour(row, kDeletedText);
        m_lstDuplicatesLocations->SetItemBackgroundColour(row, kDeletedBack);
    } else if (f.bIsRenamed) {
        m_lstDuplicatesLocations->SetItemTextColour(row, kRenamedText);
        m_lstDuplicatesLocations->SetItemBackgroundColour(row, kRenamedBack);
    }
}

// The buttons need at least one file not yet deleted and at least one visible column. An empty
// list is covered too, as 0 deleted equals 0 files.
void vdxFindDuplicatesDlg::UpdateResultButtons()
{
    const size_t deleted = static_cast<size_t>(
        std::count_if(m_vecPath.begin(), m_vecPath.end(), [](const stDupFileData& f) { return f.bIsDeleted != 0; }));
    const bool any = deleted != m_vecPath.size() && m_lstDuplicatesLocations->IsAnyColumnVisible();
    for (wxButton* b : {m_btnCheckAll, m_btnUnCheckAll, m_btnDeleteChecked})
        b->Enable(any);
}

// The argument is not needed: UpdateResultButtons asks the list itself whether a column is
// visible.
void vdxFindDuplicatesDlg::OnAnyColumnVisible(bool)
{
    UpdateResultButtons();
    SetShortPath();
}

void vdxFindDuplicatesDlg::FitLocationColumns()
{
    // The list may not exist yet when this is called.
    if (!m_lstDuplicatesLocations)
        return;
    m_lstDuplicatesLocations->ResizeListcolumnsWidth();
    SetShortPath();
}

// Cuts each path to the present width of the path column, starting from the full path in
// m_vecPath. It can therefore run after every change of width: a wider column gets back text that
// a narrower one had lost.
void vdxFindDuplicatesDlg::SetShortPath()
{
    if (!m_lstDuplicatesLocations || m_lstDuplicatesLocations->GetItemCount() == 0)
        return;
    wxClientDC dc(m_lstDuplicatesLocations);
    // The extents must come from the list's own font, or the shortened text would not match the
    // column.
    dc.SetFont(m_lstDuplicatesLocations->GetFont());
    // A column 230 pixels wide leaves 200 for the text.
    const int room = m_lstDuplicatesLocations->GetColumnWidth(vdxFDListCtrlEx::kPath) - kPathColumnMargin;
    const auto measure = [&dc](const wxString& text) { return dc.GetTextExtent(text).x; };
    // The smaller count keeps the index valid in both the list and m_vecPath should their lengths
    // differ.
    const long rows = std::min<long>(m_lstDuplicatesLocations->GetItemCount(), static_cast<long>(m_vecPath.size()));
    for (long row = 0; row < rows; ++row) {
        if (row == m_nRenameIndex && m_lstDuplicatesLocations->GetEditControl())
            continue; // the row being renamed shows the bare name in its editor
        wxString shown = vd::ShownName(m_vecPath[static_cast<size_t>(row)].sFilePath);
        vdxFDUtils::GetShortenPath(shown, room, measure);
        m_lstDuplicatesLocations->SetItemText(row, shown);
    }
}

// Puts the working copy back into the map. It must run after files are marked or renamed and
// before another group is shown, since InsertLocationListItems overwrites m_vecPath from the map.
void vdxFindDuplicatesDlg::StoreCurrentGroup()
{
    if (!m_sKey.empty())
        m_duplicateItemMap[m_sKey] = m_vecPath;
}

// Colours the group's row once at most one of its files is untouched, that is, when no pair of
// duplicates is left as found.
void vdxFindDuplicatesDlg::SetDuplicateGroupColor()
{
    if (m_vecPath.empty())
        return;
    size_t touched = 0;
    bool anyDeleted = false;
    for (const stDupFileData& f : m_vecPath) {
        if (f.bIsDeleted || f.bIsRenamed)
            ++touched;
        anyDeleted = anyDeleted || f.bIsDeleted;
    }
    const auto row = m_groupRowOf.find(m_sKey);
    // With three files, one touched gives 2 < 3 and leaves the colour alone, while two touched
    // give 3 and colour the row.
    if (touched + 1 < m_vecPath.size() || row == m_groupRowOf.end())
        return;
    // One deleted file is enough for the deleted colours; the renamed ones need a group with
    // renames alone.
    m_lstResult->SetItemTextColour(row->second, anyDeleted ? kDeletedText : kRenamedText);
    m_lstResult->SetItemBackgroundColour(row->second, anyDeleted ? kDeletedBack : kRenamedBack);
}

// Sorts the files of the shown group. It reorders m_vecPath but not the map, and the list is
// rebuilt from the sorted pairs.
void vdxFindDuplicatesDlg::OnDupListColLeftClick(wxListEvent& event)
{
    const int column = event.GetColumn();
    if (column < 0 || column >= vdxFDListCtrlEx::kColumnCount)
        return;
    // A second click on the same column turns the direction round; another column starts
    // ascending.
    m_bSortAscending = column == m_nSortColumn ? !m_bSortAscending : true;
    m_nSortColumn = column;
    // Each file moves with its check, so row i shows element i again.
    std::vector<std::pair<stDupFileData, bool>> rows;
    for (size_t i = 0; i < m_vecPath.size(); ++i)
        rows.emplace_back(m_vecPath[i], IsChecked(m_lstDuplicatesLocations, static_cast<long>(i)));
    // Equal files keep their present order in both directions, so sorting by size and then by date
    // leaves files of one date in size order. Descending tests c > 0 rather than negating c < 0,
    // because equal elements must never count as before each other.
    std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
        const int c = CompareBy(column, a.first, b.first);
        return m_bSortAscending ? c < 0 : c > 0;
    });
    m_lstDuplicatesLocations->DeleteAllItems();
    for (size_t i = 0; i < rows.size(); ++i) {
        m_vecPath[i] = rows[i].first;
        const long row = m_lstDuplicatesLocations->InsertItem(static_cast<long>(i), m_vecPath[i].sFilePath,
                                                              rows[i].second ? 1 : 0);
        // Deleting the rows lost their cells and colours, so each row is filled anew after its
        // element is in place.
        SetLocationRow(row);
    }
    SetShortPath();
}

// ---- checking

void vdxFindDuplicatesDlg::OnLMouseDuplicatesLocations(wxMouseEvent& event)
{
    // Skipping lets the list still handle the click, for instance to select the row.
    event.Skip();
    const long row = CheckImageRowAt(m_lstDuplicatesLocations, event.GetPosition());
    // Clicks that hit no check image are ignored, and a deleted file keeps its check.
    if (row < 0 || static_cast<size_t>(row) >= m_vecPath.size() || m_vecPath[static_cast<size_t>(row)].bIsDeleted)
        return;
    SetChecked(m_lstDuplicatesLocations, row, !IsChecked(m_lstDuplicatesLocations, row));
}

// Shows the full path as a tooltip while the pointer is over the path column, where the text may
// be shortened. The tooltip belongs to the window that ListRowsWindow returns, not to the list
// control itself.
void vdxFindDuplicatesDlg::OnDuplicateLocationListMouse(wxMouseEvent& event)
{
    event.Skip();
    wxWindow* rows = ListRowsWindow(m_lstDuplicatesLocations);
    int flags = 0;
    const long row = m_lstDuplicatesLocations->HitTest(event.GetPosition(), flags);
    const bool overPath = m_lstDuplicatesLocations->IsColumnVisible(vdxFDListCtrlEx::kPath) &&
                          m_lstDuplicatesLocations->GetColumnIndex(event.GetPosition().x) == vdxFDListCtrlEx::kPath;
    if (row >= 0 && static_cast<size_t>(row) < m_vecPath.size() && overPath) {
        const wxString& path = m_vecPath[static_cast<size_t>(row)].sFilePath;
        // Mouse moves come in quick succession; the tooltip is set only when the path differs, so
        // it is not restarted while the pointer stays on one row.
        if (rows->GetToolTipText() != path)
            rows->SetToolTip(path);
    } else if (rows->GetToolTip()) {
        rows->UnsetToolTip();
    }
}

void vdxFindDuplicatesDlg::OnBtnCheckAllClick(wxCommandEvent&)
{
    for (size_t i = 0; i < m_vecPath.size(); ++i)
        if (!m_vecPath[i].bIsDeleted)
            SetChecked(m_lstDuplicatesLocations, static_cast<long>(i), true);
}

void vdxFindDuplicatesDlg::OnBtnUncheckAllClick(wxCommandEvent&)
{
    // Deleted files are passed over, because their check marks the deletion and must stay.
    for (size_t i = 0; i < m_vecPath.size(); ++i)
        if (!m_vecPath[i].bIsDeleted)
            SetChecked(m_lstDuplicatesLocations, static_cast<long>(i), false);
}

// The selected rows from top to bottom. The search starts at -1, before the first row, and ends
// when GetNextItem returns -1. Each row returned is a valid index into m_vecPath.
std::vector<long> vdxFindDuplicatesDlg::SelectedRows() const
{
    std::vector<long> rows;
    for (long row = m_lstDuplicatesLocations->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row >= 0;
         row = m_lstDuplicatesLocations->GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        if (static_cast<size_t>(row) < m_vecPath.size())
            rows.push_back(row);
    return rows;
}

void vdxFindDuplicatesDlg::OnCheck(wxCommandEvent&)
{
    // No test for deleted files is needed here, as their rows are already checked; only unchecking
    // has to spare them.
    for (long row : SelectedRows())
        SetChecked(m_lstDuplicatesLocations, row, true);
}

void vdxFindDuplicatesDlg::OnUncheck(wxCommandEvent&)
{
    for (long row : SelectedRows())
        if (!m_vecPath[static_cast<size_t>(row)].bIsDeleted)
            SetChecked(m_lstDuplicatesLocations, row, false);
}

// ---- the row menu

void vdxFindDuplicatesDlg::OnRMouseDuplicatesLocations(wxListEvent& event)
{
    const long row = event.GetIndex();
    if (row < 0 || static_cast<size_t>(row) >= m_vecPath.size() ||
        !(m_lstDuplicatesLocations->GetItemState(row, wxLIST_STATE_SELECTED) & wxLIST_STATE_SELECTED) ||
        m_vecPath[static_cast<size_t>(row)].bIsDeleted)
        return;
    const size_t n = SelectedRows().size();
    wxMenu menu;
    // A comparison takes two or three files, so the entry is missing for one row or for four.
    if (n == 2 || n == 3) {
        menu.Append(ID_MENU_COMPARE_SELECTED, _("Compare Selected"));
        menu.AppendSeparator();
    }
    menu.Append(ID_MENU_OPEN, _("Open"));
    // Renaming and opening the containing folder work on a single file, as do the exclude and
    // search entries further down, whose handlers read just the first selected row.
    if (n == 1) {
        menu.AppendSeparator();
        menu.Append(ID_MENU_RENAME, _("Rename"));
        menu.AppendSeparator();
        menu.Append(ID_MENU_OPEN_CONTAINING_FOLDER, _("Open Containing Folder"));
    }
    menu.AppendSeparator();
    menu.Append(ID_MENU_CHECK, _("Check"));
    menu.Append(ID_MENU_UNCHECK, _("Uncheck"));
    menu.Append(ID_MENU_DELETE, _("Delete"));
    if (n == 1) {
        menu.AppendSeparator();
        menu.Append(ID_MENU_EXCLUDE_NAME, _("Add Selected to Exclude List"));
        menu.Append(ID_MENU_EXCLUDE_EXTENSION, _("Exclude All Files with this Extension"));
        menu.Append(ID_MENU_EXCLUDE_FOLDER, _("Exclude Containing Folder"));
        menu.Append(ID_MENU_ADD_CONTAINING_FOLDER, _("Add Containing Folder to Search"));
    }
    // PopupMenu returns once the menu is closed, so the menu can live on the stack.
    PopupMenu(&menu);
}

void vdxFindDuplicatesDlg::OnAddToExcludeList(wxCommandEvent&)
{
    const std::vector<long> rows = SelectedRows();
    if (rows.empty())
        return;
    const wxString name = vdxFDUtils::GetFileName(m_vecPath[static_cast<size_t>(rows[0])].sFilePath);
    // Names are compared with case, so Readme.txt and readme.txt are two different filters. A name
    // may stand in the exclude or the include list, not in both.
    if (m_sArrExcludeFilters.Index(name, true) != wxNOT_FOUND)
        Message(_("Exclude file list has same file name. Please add another file name."));
    else if (m_sArrIncludeFilters.Index(name, true) != wxNOT_FOUND)
        Message(_("Include file list has same file name. Please add another file name."));
    else
        m_sArrExcludeFilters.Insert(name, 0);
    // The panel is shown after a refusal too, so the user sees the entry that stood in the way.
    ShowFilterOptionsPanel(m_nIgnoreOptionMode);
}

void vdxFindDuplicatesDlg::OnExcludeExtension(wxCommandEvent&)
{
    const std::vector<long> rows = SelectedRows();
    if (rows.empty())
        return;
    const wxString pattern =
        "*" + vdxFDUtils::GetExtensionFromName(vdxFDUtils::GetFileName(m_vecPath[static_cast<size_t>(rows[0])].sFilePath));
    // A name without an extension leaves just the asterisk, which is refused instead of being
    // added as a pattern.
    if (pattern == "*")
        Message(_("Selected entry does not have any extension."));
    else if (m_sArrExcludeFilters.Index(pattern, true) != wxNOT_FOUND)
        Message(_("Exclude file list has same file extension. Please add another file extension."));
    else if (m_sArrIncludeFilters.Index(pattern, true) != wxNOT_FOUND)
        Message(_("Include file list has same file extension. Please add another file extension."));
    else
        m_sArrExcludeFilters.Insert(pattern, 0);
    ShowFilterOptionsPanel(m_nIgnoreOptionMode);
}

// Excludes the folder that holds the selected file. Unlike the name filters, it is checked only
// against the folders already excluded.
void vdxFindDuplicatesDlg::OnExcludeFolder(wxCommandEvent&)
{
    const std::vector<long> rows = SelectedRows();
    if (rows.empty())
        return;
    const wxString folder = vdxFDUtils::GetParentFolderPath(m_vecPath[static_cast<size_t>(rows[0])].sFilePath);
    if (m_sArrExcludeFolders.Index(folder, true) != wxNOT_FOUND)
        Message(_("Duplicate folder name. Please add another folder name."));
    else
        m_sArrExcludeFolders.Insert(folder, 0);
    ShowFilterOptionsPanel(m_nIgnoreOptionMode);
}

void vdxFindDuplicatesDlg::OnAddContainingFolderToSearch(wxCommandEvent&)
{
    const std::vector<long> rows = SelectedRows();
    if (rows.empty())
        return;
    // The folder goes into the paths of the next search; the results on display stay as they are.
    const wxString folder = vdxFDUtils::GetParentFolderPath(m_vecPath[static_cast<size_t>(rows[0])].sFilePath);
    if (m_sArrSelectedFolderPaths.Index(folder, true) != wxNOT_FOUND) {
        Message(_("Duplicate folder path. Please add another path"));
        return;
    }
    m_sArrSelectedFolderPaths.Insert(folder, 0);
    // The list is refilled before the selection is set, so that row 0 is the folder just inserted
    // at the front. Earlier selections are cleared, leaving it the only one selected.
    FillSearchPaths();
    m_lstSearchPaths->DeselectAll();
    m_lstSearchPaths->SetSelection(0);
}
