// vdFolderView: the result trees of a folder session: starting the compare, filling the panes row-aligned
// from the result's visible rows, and keeping expansion, selection and scrolling the same in every pane.
#include "sessionframe/ui/folder/FolderView.h"

#include "sessionframe/ui/MDIChildFrame.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include <wx/intl.h>
#include <wx/app.h>
#include <wx/weakref.h>

#include "config/Config.h"
#include "folders/DirModes.h"
#include "folders/FilePairText.h"
#include "folders/FolderCompareCoverage.h"
#include "folders/FolderExpansion.h"
#include "folders/FolderPathCheck.h"
#include "folders/FolderResult.h"
#include "folders/FolderRowResult.h"
#include "folders/FolderRowSides.h"
#include "folders/FolderRowSort.h"
#include "folders/FolderRowTexts.h"
#include "folders/ui/DirTreeFrame.h"
#include "folders/ui/VDTreeCombo.h"
#include "folders/ui/VDTreeCtrlEx.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/compare/PaneNumbers.h"
#include "foundation/paths/ArchiveKind.h"
#include "foundation/services/AppServices.h"
#include "foundation/services/MessageParams.h"
#include "widgets/ui/TreeListMainWindow.h"
#include "foundation/services/MessageSink.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/services/Prompt.h"
#include "foundation/threads/RunOnThreads.h"
#include "foundation/ui/HeldRedraw.h"
#include "session/FolderCompareOptions.h"
#include "session/SessionDetails.h"
#include "session/SessionHost.h"
#include "sessionframe/ui/GoButton.h"
#include "themes/Compare.h"
#include "themes/CompareColours.h"
#include "themes/ThemeLibrary.h"
#include "widgets/ui/VdxComboBox.h"

namespace {

namespace fs = vd::folderstatus;

// Placeholder pictures of a pane whose side lacks the row.
constexpr int kPlaceholderNotCompared = 22;
constexpr int kPlaceholderFolder = 1;
constexpr int kPlaceholderFile = 7;
constexpr int kPlaceholderMiddleThreeWayFile = 36;
constexpr int kPlaceholderMiddleThreeWayFolder = 0;
constexpr int kPlaceholderMiddleNotComparedThreeWay = 124;

bool IsRootPathRow(const directory_result_file_data* row) { return (row->btAuxFlags & fs::kRootRow) != 0; }

const wchar_t* NameFor(const directory_result_file_data* row, int pane)
{
    // The pane's own side's name, else the first of the others in side order.
    const wchar_t* n1 = row->ptsFileName1;
    const wchar_t* n2 = row->ptsFileName2;
    const wchar_t* n3 = row->ptsFileName3;
    if (const wchar_t* own = pane == 1 ? n1 : pane == 2 ? n2 : n3)
        return own;
    const wchar_t* first = pane == 1 ? n2 : n1;
    return first ? first : pane == 3 ? n2 : n3;
}

// The middle pane's colour: the class both neighbours agree on in a three-way compare, else the one of the
// neighbour that takes part.
int MiddleColourClass(const directory_result_file_data* row, int status12, int status23, bool side1, bool side3,
                      bool threeWay)
{
    if (side1 && side3 && threeWay) {
        const int c12 = FolderStatusColourClass(status12, false);
        return status23 != 0 && c12 == FolderStatusColourClass(status23, false) && c12 >= 1 && c12 <= 5 ? c12 : 0;
    }
    if (side1 && !side3)
        return FolderStatusColourClass(status12, false);
    if (side3 && !side1)
        return FolderStatusColourClass(status23, false);
    return FolderStatusColourClass(row->btSt2, false);
}

// An index entry is one word a row (its flags beside its pane rows' names or its row's address).
static_assert(sizeof(stDirTreeListIndex) == 8);

// The children of an expanded result row that its last renumbering counted among the shown rows: those the fill
// appends under its pane rows (a pane leaves out only a side without a name). Zero for a closed row.
std::size_t ShownChildCount(const directory_result_file_data* row)
{
    if (!(row->btItemState & fs::kRowExpanded))
        return 0;
    std::size_t count = 0;
    for (const directory_result_file_data* chain : {row->pFirstFolder, row->pFirstFile})
        for (const directory_result_file_data* child = chain; child; child = child->pNextItem)
            count += child->nItemNum >= 0;
    return count;
}

} // namespace

CVDTreeCtrlEx* vdFolderView::FolderTree(int pane) const
{
    DirTreeFrame* frm = pane == 1 ? GetDirFrm1() : pane == 2 ? GetDirFrm2() : pane == 3 ? GetDirFrm3() : nullptr;
    return frm ? frm->m_pTreeListCtrl : nullptr;
}

bool vdFolderView::CompareFolders(int bNoCompareOnLoad)
{
    vdSessionDetails& d = *Record();
    CDirModes* dm = d.GetDirModes();
    if (!dm || dm->IsInProgress() || FolderOpRunning())
        return false;
    const int mode = m_frame.GetCompareMode();
    const int panes = mode == VD_MODE_FOLDER_3WAY ? 3 : 2;
    // A stop of an earlier compare says nothing of this one.
    d.m_bSessionProgressAborted = false;
    // The folders typed into the address bars are the inputs; a bar left empty keeps the record's name.
    std::array<wxString, 3> inputs;
    for (int n = 1; n <= panes; ++n) {
        inputs[static_cast<std::size_t>(vd::ZeroBasedOf(n))] = d.GetFileName(n);
        if (vdxComboBox* box = PathBox(n); box && !box->GetWindowText().empty())
            inputs[static_cast<std::size_t>(vd::ZeroBasedOf(n))] = box->GetWindowText();
    }
    // What was deleted from or merged into an archive pane is written into it before it is listed again.
    if (!WriteArchivesBefore(inputs)) {
        m_frame.m_sCompareError.clear();
        m_frame.SetGoBtnState(VD_GO_READY, false);
        return false;
    }
    TakeFolderOptions(d, *dm);
    // A named folder that is not there is told, and nothing is loaded: a compare of the others alone would show
    // the missing side's files as deleted.
    const bool listedOnly[3] = {false, false, false}; // remote paths are not checked on this machine
    if (const std::vector<wxString> missing = vd::MissingFolders(inputs.data(), mode, listedOnly); !missing.empty()) {
        m_frame.m_sCompareError.clear();
        FolderNotExist(missing);
        m_frame.SetGoBtnState(VD_GO_READY, false);
        return false;
    }
    for (int n = 1; n <= panes; ++n) {
        const wxString& name = inputs[static_cast<std::size_t>(vd::ZeroBasedOf(n))];
        if (name.empty() || !dm->LoadFileDir(name, n, false, true, false)) {
            dm->SetSidePath(n, wxString());
            continue;
        }
        if (name != wxString(d.GetFileName(n)))
            TakeFolder(n, name);
        std::wstring* slots[3] = {&m_frame.m_strFile1, &m_frame.m_strFile2, &m_frame.m_strFile3};
        *slots[vd::ZeroBasedOf(n)] = name.ToStdWstring();
    }
    for (int n = panes + 1; n <= 3; ++n)
        dm->SetSidePath(n, wxString());
    TakeArchiveSides(*dm);
    TakeStoredHidePaths(*dm);
    TakeStoredColumnLayouts();
    dm->InitAll();
    if (dm->CompareNothing()) {
        m_frame.m_sCompareError = _("Nothing to compare").ToStdWstring();
        ShowNoFolderOutcome();
        return false;
    }
    // The worker's end comes back to the window thread as an event; nested compares say so by the event id.
    dm->m_onCompareEnd = [this](bool bNested, directory_result_file_data*) {
        vd::PostToHandler(&m_frame, vdxEVT_FOLDERTHREAD_COMPLETED_EVENT, bNested ? 1 : 0, vd::PostedRecord());
    };
    SetRemoteChecksumHooks(*dm);
    SetRemoteSideHooks(*dm);
    for (int n = 1; n <= 3; ++n)
        if (CVDTreeCtrlEx* tree = FolderTree(n)) {
            tree->LoadImageList();
            tree->m_bNoCompareOnLoad = bNoCompareOnLoad != 0;
        }
    LetGoOfRowsMadeAnew();
    // No result may be synchronised until this compare is validated.
    if (CDirModes* row = SyncRowModes()) {
        row->ChangeSyncState(1, true);
        UpdateSyncControls();
    }
    if (!dm->Compare(0, 0, bNoCompareOnLoad != 0)) {
        m_nFolderFocusLine = -1;
        m_frame.m_sCompareError = _("Nothing to compare").ToStdWstring();
        ShowNoFolderOutcome();
        return false;
    }
    m_frame.m_bComparisonCompleted = false;
    m_bFolderResultPending = true;
    // Busy until the worker's end is taken: what asks the session (filters, drops, a refresh) waits for it.
    m_frame.in_progress = true;
    m_frame.SetGoBtnState(VD_GO_ABORT, false);
    ShowFolderNames();
    return true;
}

void vdFolderView::LetGoOfRowsMadeAnew()
{
    // The row the user worked on is found again after the compare, or the one at its line.
    m_frame.RememberFocus();
    ClearTree();
    // The compare may free the rows the selection, a waiting step and the action combos point at.
    m_folderSelection.DeleteSelectedList();
    for (int n = 1; n <= 3; ++n)
        if (CVD_TreeCombo* combo = FolderTree(n) ? FolderTree(n)->ActionCombo() : nullptr)
            combo->LetGoOfRows();
    m_pStepInto = nullptr;
    m_mergeAfterCompare.reset();
}

void vdFolderView::OnFolderThreadComplete(wxCommandEvent& /*event*/)
{
    CDirModes* dm = Record() ? Record()->GetDirModes() : nullptr;
    // An end from a worker before the one running now is not this compare's: the running one ends it.
    if (dm && dm->IsInProgress())
        return;
    // Idle again, also in a closing session, whose close waits for it.
    m_frame.in_progress = false;
    if (!dm || m_frame.m_bSessionClosed)
        return;
    m_bFolderResultPending = false;
    // The fill lays the session's bars out and the outcome names the tab, and each of them painted the whole
    // window at once, the panes' first layout of every row with it: the result is painted once, when it is in,
    // and only where it changed (the panes, the status bar): a freeze's thaw painted the whole session again.
    {
        vd::HeldRedraw paintOnce(m_frame);
        TakeFolderCompareEnd(*dm);
    }
    m_frame.Update();
    QueueDeferredHeapTrim();
    FolderFirstPagePainted();
}

void vdFolderView::QueueDeferredHeapTrim()
{
    // A compare begun with the program leaves its workers' heaps to be handed back after the first paint, and
    // before the rest of the rows is made (queued after this), so that they do not add to the session's peak.
    wxTheApp->CallAfter([session = wxWeakRef<vdMDIChildFrame>(&m_frame), this] {
        CDirModes* dm = session && Record() ? Record()->GetDirModes() : nullptr;
        if (CDirResultNew* builder = dm ? dm->GetDirResult() : nullptr)
            builder->TrimDeferredHeaps();
    });
}

void vdFolderView::FolderFirstPagePainted()
{
    if (!FolderFillPending())
        return;
    // The rest comes after the calls the program queued up to the paint, or before the next event that needs it.
    // Queued with the application: calls queued with the session ran before those queued during the paint.
    m_folderFillGuard.Arm();
    wxTheApp->CallAfter([session = wxWeakRef<vdMDIChildFrame>(&m_frame), this] {
        if (session)
            CompleteFolderFill();
    });
}

void vdFolderView::TakeFolderCompareEnd(CDirModes& dm)
{
    // Joins the ended worker; its outcome decides whether a result stands.
    dm.WaitForCompare();
    if (dm.LastCompareFailed()) {
        // Ended before anything was built, or by a failure in its work: no result, and the go tool is ready for
        // another start.
        std::wstring failure;
        if (!dm.LastCompareFailure().empty()) {
            m_frame.CompareWorkerFailed(dm.LastCompareFailure());
            failure = m_frame.m_sCompareError;
        }
        m_frame.CompleteFailedComparison(true, false, nullptr, 0, 1, 0, 0);
        m_frame.SetGoBtnState(VD_GO_READY, false);
        CloseRowsClosedDuringCompare();
        m_mergeAfterCompare.reset();
        // A folder session has no notice bar: why it failed is told in the product's box, as its other compare
        // errors are; once the session is painted again, which its redraw is held from until this returns.
        if (!failure.empty())
            wxTheApp->CallAfter([session = wxWeakRef<vdMDIChildFrame>(&m_frame), failure] {
                if (session)
                    vd::GetPrompt().MessageBox(failure, _("Veldane").ToStdWstring(), wxOK | wxICON_ERROR | wxCENTRE);
            });
        return;
    }
    ApplySyncRules();
    const bool stopped = dm.Session().IsStopped();
    // The outcome takes the verdict of a renumbering made from here on only.
    m_renumberedNotCompared.reset();
    m_nValidateResultCount = ValidateResult(0, 0, 0);
    // What was compared before a stop is shown as it stands, with no outcome: the go tool offers the compare.
    if (stopped)
        ReNumber(0);
    FillTreeFirstPageFirst();
    CloseRowsClosedDuringCompare();
    const directory_result_file_data* stepInto = std::exchange(m_pStepInto, nullptr);
    if (stopped) {
        m_reopenFolders.clear();
        m_mergeAfterCompare.reset();
        ShowNoFolderOutcome();
        return;
    }
    ReopenFolders(dm);
    ShowFolderOutcome();
    SettleSyncState();
    if (vdSessionHost* host = GetSessionHost())
        host->WriteToOutput(m_frame.UpdateOutputWindow(0).ToStdWstring());
    // A step waited for the folder it met: it goes on from there, into the rows the compare brought.
    if (stepInto) {
        CompleteFolderFill();
        const std::size_t at = m_folderEntryOfRow.Find(m_lTreeListIndex, stepInto);
        if (at != FolderEntryLookup::npos) {
            dm.m_bFirstNavigation = false;
            dm.m_iResultListIndex = static_cast<int>(at);
            StepFolderDifference(true);
        }
    }
    // A merge waited for this compare: it asks after the window has shown the rows compared.
    if (m_mergeAfterCompare)
        wxTheApp->CallAfter([session = wxWeakRef<vdMDIChildFrame>(&m_frame), this] {
            if (session)
                ResumeMergeAfterCompare();
        });
}

void vdFolderView::ShowFolderOutcome()
{
    CDirModes* dm = Record() ? Record()->GetDirModes() : nullptr;
    if (!dm)
        return;
    // The status bar tells the outcome from the record, as it does for the other kinds of session.
    vdSessionDetails& d = *Record();
    d.m_bCannotOpen = false;
    d.m_bCompareNothing = dm->CompareNothing();
    // Told by the fill, which knows it of the rows it has still to append too.
    d.m_bSame = !m_bFolderRowsDiffer;
    // The renumbering just before saw every row; without one, the rows are walked.
    const std::optional<bool> renumbered = std::exchange(m_renumberedNotCompared, std::nullopt);
    const std::array<bool, 3> loaded = LoadedSides(dm->Session());
    d.m_bNotAllCompared = renumbered ? *renumbered
                                     : vd::AnyRowNotCompared(dm->GetDirResult()->GetRootItem(), loaded.data());
    // The summary counts the compared root's files and folders by state.
    d.m_pnNumFilesD3M.fill(0);
    const directory_result_file_data* root = dm->GetDirResult()->GetRootItem();
    if (const int* counts = root ? vd::folderrow::NumFiles(root) : nullptr)
        std::copy(counts, counts + d.m_pnNumFilesD3M.size(), d.m_pnNumFilesD3M.begin());
    m_frame.m_bComparisonCompleted = true;
    m_frame.SetGoBtnState(VD_GO_REFRESH, false);
    m_frame.UpdateTabCaption(false);
    if (vdSessionHost* host = GetSessionHost())
        host->UpdateStatusBarOnResult(m_frame.GetCompareMode());
    // A merge, a delete or a new compare changed the rows: the picked row's state is told as it is now.
    ShowPickedRowState();
}

void vdFolderView::ShowNoFolderOutcome()
{
    // A folder session has no notice bar: the status bar tells it, from the record as for an outcome.
    vdSessionDetails* d = Record();
    if (!d)
        return;
    d->m_bCannotOpen = false;
    d->m_bCompareNothing = true;
    if (vdSessionHost* host = GetSessionHost())
        host->UpdateStatusBarOnResult(m_frame.GetCompareMode());
}

std::wstring vdFolderView::PickedRowState() const
{
    const int pane = m_nCurrentFrame >= 1 && m_nCurrentFrame <= 3 ? m_nCurrentFrame : 1;
    CVDTreeCtrlEx* tree = FolderTree(pane);
    const wxTreeItemId item = tree ? tree->GetSelection() : wxTreeItemId();
    return item.IsOk() ? vd::folderrow::StatusLine(GetFolderRow(pane, item)) : std::wstring();
}

void vdFolderView::ShowPickedRowState() { ShowFolderRowState(PickedRowState()); }

int vdFolderView::ReNumber(int iRemoveHiddenAndMarked)
{
    CDirModes* dm = Record() ? Record()->GetDirModes() : nullptr;
    CDirResultNewList* list = dm && dm->GetDirResult() ? dm->GetDirResult()->GetList() : nullptr;
    m_renumberedNotCompared.reset();
    if (!list)
        return 0;
    directory_result_file_data* root = list->GetFirstFolderItem();
    std::uint32_t counter = root ? 1 : 0;
    vd::RenumberTally tally;
    const std::array<bool, 3> loaded = LoadedSides(dm->Session());
    std::copy(loaded.begin(), loaded.end(), tally.loaded);
    if (root) {
        root->pPrevVisibleItem = root->pNextVisibleItem = nullptr;
        root->nItemNum = 0;
        bool hidden = false;
        const bool running = (root->btInsertUpdated & fs::kBeingCompared) != 0;
        list->SetShouldSearchForHidden(dm->AreMarkedHiddenFiles(0));
        // Not while a compare's worker links rows in: the spread walk reads whole subtrees unguarded.
        const unsigned workers =
            FolderRowsSettled() ? vd::RowWalkWorkers(dm->GetDirResult()->m_nResultItemsCount) : 1;
        list->ReNumber(root, counter, hidden, running, root, iRemoveHiddenAndMarked, &tally, workers);
    }
    m_nItemsCount = static_cast<int>(counter);
    m_nRenumberedVisible = root ? 1 + static_cast<unsigned>(tally.visible) : 0;
    // The renumbering counted every row as it left it: the count stands until a row is shown, hidden, linked
    // in or out. Not while a compare's worker may write rows beside it, which the count may have missed.
    m_numberedStamp.reset();
    if (FolderRowsSettled()) {
        m_shownCount = ShownCount{list->GetShownStamp(), m_nRenumberedVisible};
        m_numberedStamp = list->GetShownStamp();
        m_renumberedNotCompared = tally.notCompared;
    }
    // The status bar tells how many items the user hid, and forgets the note once none is.
    const wxString note = dm->HiddenStatusText();
    if (note != dm->m_sHiddenStatus) {
        dm->m_sHiddenStatus = note;
        if (vdSessionHost* host = GetSessionHost())
            host->SetStatusPaneText(1, note.ToStdWstring());
    }
    // And how many rows it shows, whenever a filter, a hide or a compare changed them.
    const wxString before = dm->m_sStatisticalData;
    if (const wxString count = VisibleCountText(m_nRenumberedVisible); count != before)
        if (vdSessionHost* host = GetSessionHost())
            host->SetStatusPaneText(3, count.ToStdWstring());
    return m_nItemsCount;
}

unsigned vdFolderView::GetVisibleCount()
{
    CDirModes* dm = Record() ? Record()->GetDirModes() : nullptr;
    CDirResultNew* result = dm ? dm->GetDirResult() : nullptr;
    m_nVisibleCount = 0;
    CDirResultNewList* list = result ? result->GetList() : nullptr;
    if (!list)
        return 0;
    // Asked at every idle time: the rows are walked only when some were shown, hidden, added or removed since
    // the last count. The stamp is taken before the walk: a write during it leaves the count marked stale.
    const vd::ShownRowsStamp stamp = list->GetShownStamp();
    if (m_shownCount && m_shownCount->stamp == stamp)
        return m_nVisibleCount = m_shownCount->rows;
    if (const directory_result_file_data* root = result->GetRootItem()) {
        std::uint64_t below = 0;
        list->GetVisibleCount(root, below);
        m_nVisibleCount = 1 + static_cast<unsigned>(below);
    }
    ++m_nVisibleCountWalks;
    m_shownCount = ShownCount{stamp, m_nVisibleCount};
    return m_nVisibleCount;
}

wxString vdFolderView::GetVisibleCount(int bSetStatisticalData)
{
    // A compare builds and frees the rows on its worker: the list is walked only once it has ended.
    if (!bSetStatisticalData || !VisibleCountWanted())
        return wxString();
    return VisibleCountText(GetVisibleCount());
}

bool vdFolderView::VisibleCountWanted() const
{
    const CDirModes* dm = Record() ? Record()->GetDirModes() : nullptr;
    return dm && dm->m_bUpdateStatistical && !dm->IsInProgress();
}

wxString vdFolderView::VisibleCountText(unsigned count)
{
    if (!VisibleCountWanted())
        return wxString();
    CDirModes* dm = Record()->GetDirModes();
    m_nVisibleCount = count;
    dm->m_sStatisticalData = _("Number of lines = ") + wxString::Format("%u", count);
    return dm->m_sStatisticalData;
}

int vdFolderView::ClearTree()
{
    // The entries go before the pane rows they read their rows through: nothing asked while the rows are
    // deleted finds an entry of a deleted row.
    m_lTreeListIndex.clear();
    m_thirdPaneRows.Clear();
    m_folderEntryOfRow.Clear();
    for (int n = 1; n <= 3; ++n)
        if (CVDTreeCtrlEx* tree = FolderTree(n)) {
            tree->DeleteChildrenItem();
            tree->Refresh();
        }
    m_bFolderRowsDiffer = false;
    // A fill that had rows to come is over with its rows.
    m_folderFill.reset();
    m_folderFillGuard.Disarm();
    // The rows are gone: stepping through the differences starts again.
    for (wxTreeItemId& row : m_lastStepRows)
        row = wxTreeItemId();
    if (CDirModes* dm = Record() ? Record()->GetDirModes() : nullptr) {
        dm->m_bFirstNavigation = true;
        dm->m_iResultListIndex = 0;
        dm->m_bIsNextNavigationEnable = dm->m_bIsPreNavigationEnable = false;
    }
    return 0;
}

// The panes' rows of a fill and what they are appended with; `next` is the row the fill goes on at (null once
// every row is in).
struct vdFolderView::FolderFill {
    // Whether a status tells a difference against the loaded sides: rows in a run mostly share a status, which
    // is decoded once for the run.
    struct StatusDifferenceMemo {
        bool Of(std::uint64_t status, const std::array<bool, 3>& loaded)
        {
            if (!last || *last != status) {
                last = status;
                differs = korta_util::IsNotIdenticalOrName(1, status, false, loaded.data()) != 0;
            }
            return differs;
        }
        std::optional<std::uint64_t> last;
        bool differs = false;
    };

    const kortaThemes::Theme* theme = nullptr;
    int mode = 0;
    bool threeWay = false;
    CVDTreeCtrlEx* trees[3] = {};
    bool valid[3] = {};
    // The valid panes as bits (pane n at bit n - 1).
    unsigned validPanes = 0;
    bool named[3] = {};
    // The named sides as bits (side n at bit n - 1), as a row's status holds the sides it stands on.
    unsigned namedSides = 0;
    std::array<bool, 3> loaded{};
    bool types = false;
    // Whether a pane shows a column sized by the rows' texts (type, status): only then are the texts of the rows
    // to come made before the first paint.
    bool textWidths = false;
    bool mirroring = false;
    // The rows' texts are made up to here (the rows to come had theirs made for the column widths).
    const directory_result_file_data* textsMadeTo = nullptr;
    // Only rows with rows of their own are asked for as parents while filling; the lookup of every row is built
    // once all are in.
    std::unordered_map<const directory_result_file_data*, std::size_t> entryOf;
    directory_result_file_data* next = nullptr;
    // The rows each pane shows so far (counted only while a first page is filled).
    std::size_t shown[3] = {};
    // The panes (as bits) that show one set of rows, made by the first of them and shown by the others
    // (kortaTreeListMainWindow::ShareRows), and whether a row came that they would not all show: the fill stops
    // there, to be made again with rows of each pane's own.
    unsigned sharedPanes = 0;
    bool shapeDiffers = false;

    bool StatusDiffers(std::uint64_t status) { return statusDiffers.Of(status, loaded); }
    StatusDifferenceMemo statusDiffers;
};

namespace {

enum class PaneRow { None, Named, Placeholder };

// What the panes show of a row as bits, pane n at bit n - 1: the panes that show its name and those that show a
// row with no name; a pane in neither shows nothing.
struct PaneRowBits {
    unsigned named = 0;
    unsigned placeholder = 0;
};

// What a pane shows of a row: its name, a row with no name that keeps the panes aligned, or nothing (a side that
// takes part without a name). Inlined: the walk of a large result's rows to come asks it of every row.
[[gnu::always_inline]] inline PaneRowBits PaneRowsOf(const vdFolderView::FolderFill& fill,
                                                     const directory_result_file_data* row)
{
    // The sides that count, a bit each: those the row stands on and the named ones, of the sides the mode has.
    const unsigned sides = fill.threeWay ? 7u : 3u;
    const unsigned counts = (static_cast<unsigned>(row->dwStatus) | fill.namedSides) & sides;
    PaneRowBits bits;
    if (!counts)
        return bits;
    bits.placeholder = fill.validPanes & ~counts & 7u;
    // A name's text lies apart from its row: read only where it may be empty.
    const bool mayBeEmpty = vd::folderrow::NameMayBeEmpty(row);
    for (int pane = 1; pane <= 3; ++pane)
        if (const unsigned bit = vd::PaneBitOf(pane); fill.validPanes & counts & bit) {
            const wchar_t* name = NameFor(row, pane);
            if (name && (!mayBeEmpty || *name))
                bits.named |= bit;
        }
    return bits;
}

// Whether the panes of `panes` (as bits) either all show a row or none does: only then can they share it.
bool ShownInAllOrNone(const std::array<PaneRow, 3>& shown, unsigned panes)
{
    unsigned showing = 0;
    for (int pane = 1; pane <= 3; ++pane)
        if (shown[vd::ZeroBasedOf(pane)] != PaneRow::None)
            showing |= vd::PaneBitOf(pane);
    showing &= panes;
    return showing == 0 || showing == panes;
}

std::array<PaneRow, 3> PaneRows(const vdFolderView::FolderFill& fill, const directory_result_file_data* row)
{
    const PaneRowBits bits = PaneRowsOf(fill, row);
    std::array<PaneRow, 3> rows{PaneRow::None, PaneRow::None, PaneRow::None};
    for (int pane = 1; pane <= 3; ++pane) {
        const unsigned bit = vd::PaneBitOf(pane);
        rows[vd::ZeroBasedOf(pane)] = bits.named & bit         ? PaneRow::Named
                                      : bits.placeholder & bit ? PaneRow::Placeholder
                                                               : PaneRow::None;
    }
    return rows;
}

// The rows a first page shows: as many as the screen is high, the pane's own height if it is higher, and two
// more, so that the last row shown and the one below it are in.
std::size_t PageRows(CVDTreeCtrlEx* tree)
{
    const int line = std::max(1, tree->GetMainWindow()->VDx_GetTreeLineHeight());
    const int height = std::max(wxGetDisplaySize().y, tree->GetMainWindow()->GetClientSize().y);
    return static_cast<std::size_t>(height / line) + 2;
}

// Whether every row above the item is open.
bool ShownNow(const CVDTreeCtrlEx& tree, const wxTreeItemId& item)
{
    const wxTreeItemId root = tree.GetRootItem();
    for (wxTreeItemId p = tree.GetItemParent(item); p.IsOk() && p != root; p = tree.GetItemParent(p))
        if (!tree.IsExpanded(p))
            return false;
    return true;
}

// A row the fill opens in every pane that holds it.
bool OpensInPanes(const directory_result_file_data* row)
{
    return (row->btItemState & fs::kRowExpanded) && (row->pFirstFile || row->pFirstFolder);
}

// A row the fill opens that some pane holds closed, with no children yet to open it by.
bool OpensOnlyWithChildren(const std::vector<stDirTreeListIndex>& entries, const FolderThirdPaneRows& third,
                           std::size_t at, CVDTreeCtrlEx* const (&trees)[3])
{
    if (!OpensInPanes(entries[at].Row()))
        return false;
    for (int pane = 1; pane <= 3; ++pane)
        if (const wxTreeItemId& item = FolderPaneRow(entries, third, at, pane);
            item.IsOk() && !trees[vd::ZeroBasedOf(pane)]->IsExpanded(item) &&
            !trees[vd::ZeroBasedOf(pane)]->HasChildren(item))
            return true;
    return false;
}

} // namespace

void vdFolderView::FillTree(directory_result_file_data* /*pFirstVisibleItem*/)
{
    FillFolderRows(false);
}

void vdFolderView::FillTreeFirstPageFirst()
{
    FillFolderRows(true);
}

void vdFolderView::FillFolderRows(bool bFirstPageFirst)
{
    if (!Record())
        return;
    CDirModes* dm = Record()->GetDirModes();
    // While a compare runs its worker builds rows and links them into the result (a folder takes its first
    // file before the panes hold any row under it): the panes keep the rows they show, and the compare's end
    // fills them anew.
    if (dm && dm->IsInProgress())
        return;
    auto fill = std::make_shared<FolderFill>();
    fill->theme = kortaThemes::ThemeLibrary::Get().GetCurrent(false);
    fill->mode = m_frame.GetCompareMode();
    fill->threeWay = fill->mode == VD_MODE_FOLDER_3WAY;
    CVDTreeCtrlEx* (&trees)[3] = fill->trees;
    // The date setting may have changed since the last fill.
    const int dateAlignment = vdConfig::Instance()->DateTimeAlignment();
    for (int n = 1; n <= 3; ++n) {
        trees[vd::ZeroBasedOf(n)] = n < 3 || fill->threeWay ? FolderTree(n) : nullptr;
        if (trees[vd::ZeroBasedOf(n)])
            trees[vd::ZeroBasedOf(n)]->ApplyValueAlignments(dateAlignment);
        fill->valid[vd::ZeroBasedOf(n)] = trees[vd::ZeroBasedOf(n)] && dm && !dm->GetSidePath(n).empty();
        fill->validPanes |= fill->valid[vd::ZeroBasedOf(n)] ? vd::PaneBitOf(n) : 0u;
    }
    fill->mirroring = m_bMirroringFolderPanes;
    m_bMirroringFolderPanes = true;
    for (CVDTreeCtrlEx* tree : trees)
        if (tree)
            tree->Freeze();
    ClearTree();
    fill->sharedPanes = m_bFolderPanesShareRows ? ShareFolderPaneRows(*fill) : 0u;
    if (fill->sharedPanes & vd::PaneBitOf(3))
        m_thirdPaneRows.Share();
    directory_result_file_data* start = dm && dm->GetDirResult() ? dm->GetDirResult()->GetRootItem() : nullptr;
    m_pLastFirstVisibleItem = start;
    for (int n = 1; n <= 3; ++n) {
        fill->named[vd::ZeroBasedOf(n)] = (n < 3 || fill->threeWay) && Record()->IsFileNameSet(n);
        fill->namedSides |= fill->named[vd::ZeroBasedOf(n)] ? vd::PaneBitOf(n) : 0u;
    }
    // Room for every row at once: growing the index row by row copied it again and again. The last renumbering
    // counted the rows the walk below meets; walking them once more for the count cost a cache miss a row.
    m_lTreeListIndex.reserve(start ? static_cast<std::size_t>(std::max(m_nItemsCount, 1)) : 0);
    // The sides a status is read against, the same for every row.
    fill->loaded = dm ? LoadedSides(dm->Session()) : std::array<bool, 3>{};
    // A type text costs more than the rest of a row's texts: made only while a pane shows the column.
    for (int pane = 1; pane <= 3; ++pane)
        if (fill->valid[vd::ZeroBasedOf(pane)]) {
            fill->types = fill->types || trees[vd::ZeroBasedOf(pane)]->IsColOn(kColType);
            fill->textWidths = fill->textWidths || fill->types || trees[vd::ZeroBasedOf(pane)]->IsColOn(kColStatus);
        }
    m_bFolderTypesMade = fill->types;
    m_bFolderRowsDiffer = false;
    fill->next = start;
    // Only a fill that restores no selection, focus or expansion leaves rows for later: those move the view to
    // rows anywhere in the tree.
    const bool firstPage = bFirstPageFirst && !m_strLastSelected1 && m_pickedRowNames.empty() &&
                           m_nFolderFocusLine < 0 && !m_bExpandAll && !m_bCollapseAllDue;
    std::size_t pageRows = 0;
    if (firstPage)
        for (int pane = 1; pane <= 3; ++pane)
            if (fill->valid[vd::ZeroBasedOf(pane)])
                pageRows = std::max(pageRows, PageRows(trees[vd::ZeroBasedOf(pane)]));
    AppendFolderRows(*fill, pageRows);
    // A folder row that opens only once its first child is in (a middle row with no picture) would show closed
    // until the rest is in: such a fill is completed at once.
    bool opensLate = false;
    for (std::size_t at = 0; fill->next && !opensLate && at < m_lTreeListIndex.size(); ++at)
        opensLate = OpensOnlyWithChildren(m_lTreeListIndex, m_thirdPaneRows, at, trees);
    if (opensLate && !fill->shapeDiffers)
        AppendFolderRows(*fill, 0);
    if (fill->shapeDiffers) {
        m_bMirroringFolderPanes = fill->mirroring;
        RefillWithPaneRowsOfTheirOwn(*fill, bFirstPageFirst);
        return;
    }
    if (fill->next)
        NoteFolderRowsToCome(*fill);
    else
        fill->entryOf = {};
    m_folderEntryOfRow.Build(m_lTreeListIndex);
    for (CVDTreeCtrlEx* tree : trees)
        if (tree)
            tree->FMSSetColumnWidthForAll(-1);
    // Rows the result holds expanded are expanded in every pane; a folder not compared yet stays closed.
    ExpandFolderEntries(*fill, 0);
    // The row selected last is selected again; when it is gone, the line remembered before a refresh is.
    const std::size_t kept = FindPickedFolderEntry();
    if (kept != FolderEntryLookup::npos)
        SelectFolderEntry(kept);
    RestoreFolderFocus(kept != FolderEntryLookup::npos);
    // The expand-all command's compare has ended: every row opens, then takes its background.
    if (m_bExpandAll)
        SetRecursiveCollapse(true);
    // Rows closed while a compare runs stay open in the result until it ends: filled anew, they close again.
    if (m_bCollapseAllDue)
        SetRecursiveCollapse(false);
    // Every row took the plain background as it was added; marked rows keep their own over it.
    HighlightMarked();
    for (CVDTreeCtrlEx* tree : trees)
        if (tree)
            tree->Thaw();
    EndExpandAll();
    if (fill->next) {
        // The rest is appended after the first paint (OnFolderThreadComplete), or before whatever comes first.
        fill->mirroring = std::exchange(m_bMirroringFolderPanes, fill->mirroring);
        m_folderFill = std::move(fill);
    } else {
        m_bMirroringFolderPanes = fill->mirroring;
    }
    m_frame.Layout();
}

void vdFolderView::CompleteFolderFill()
{
    if (!m_folderFill)
        return;
    m_folderFillGuard.Disarm();
    const std::shared_ptr<FolderFill> fill = std::move(m_folderFill);
    const std::size_t from = m_lTreeListIndex.size();
    const bool mirroring = std::exchange(m_bMirroringFolderPanes, true);
    for (CVDTreeCtrlEx* tree : fill->trees)
        if (tree)
            tree->Freeze();
    AppendFolderRows(*fill, 0);
    if (fill->shapeDiffers) {
        m_bMirroringFolderPanes = mirroring;
        RefillWithPaneRowsOfTheirOwn(*fill, false);
        return;
    }
    fill->entryOf = {};
    for (CVDTreeCtrlEx* tree : fill->trees)
        if (tree)
            tree->GetMainWindow()->ForgetRowsToCome();
    m_folderEntryOfRow.Build(m_lTreeListIndex);
    ExpandFolderEntries(*fill, from);
    HighlightMarked();
    // The rows are laid out as the first paint of a whole fill laid them out: what comes next finds them where it
    // did, and the scroll bars are sized when the program idles next, as they were.
    for (CVDTreeCtrlEx* tree : fill->trees)
        if (tree) {
            tree->Thaw();
            tree->GetMainWindow()->EnsureLayout();
        }
    m_bMirroringFolderPanes = mirroring;
}

unsigned vdFolderView::ShareFolderPaneRows(const FolderFill& fill)
{
    std::vector<kortaTreeListMainWindow*> windows;
    for (int pane = 1; pane <= 3; ++pane)
        if (fill.valid[vd::ZeroBasedOf(pane)])
            windows.push_back(fill.trees[vd::ZeroBasedOf(pane)]->GetMainWindow());
    if (windows.size() < 2)
        return 0;
    kortaTreeListMainWindow::ShareRows(windows);
    return fill.validPanes;
}

void vdFolderView::RefillWithPaneRowsOfTheirOwn(FolderFill& fill, bool bFirstPageFirst)
{
    for (CVDTreeCtrlEx* tree : fill.trees)
        if (tree)
            tree->Thaw();
    const bool sharing = std::exchange(m_bFolderPanesShareRows, false);
    FillFolderRows(bFirstPageFirst);
    m_bFolderPanesShareRows = sharing;
}

void vdFolderView::AppendFolderRows(FolderFill& fill, std::size_t pageRows)
{
    CDirModes* dm = Record()->GetDirModes();
    auto pageFull = [&fill, pageRows] {
        for (int pane = 1; pane <= 3; ++pane)
            if (fill.valid[vd::ZeroBasedOf(pane)] && fill.shown[vd::ZeroBasedOf(pane)] < pageRows)
                return false;
        return true;
    };
    for (directory_result_file_data*& row = fill.next; row && !(pageRows && pageFull()); row = row->pNextVisibleItem) {
        if (!fill.textsMadeTo)
            vd::MakeFolderRowTexts(row, fill.mode, fill.types);
        else if (row == fill.textsMadeTo)
            fill.textsMadeTo = nullptr;
        stDirTreeListIndex entry;
        entry.SetRow(row);
        entry.SetCanOpen(row->btAutodetect == 4 || row->pFirstFile || row->pFirstFolder);
        const auto parentEntry = row->pParent ? fill.entryOf.find(row->pParent) : fill.entryOf.end();
        auto parentRow = [&](int pane) {
            return parentEntry == fill.entryOf.end()
                       ? wxTreeItemId()
                       : FolderPaneRow(m_lTreeListIndex, m_thirdPaneRows, parentEntry->second, pane);
        };
        entry.SetCountsAsDifference(fill.StatusDiffers(row->dwStatus));
        korta_util::GetDirResultStatusData(row, fill.loaded.data(), false);
        const bool root = IsRootPathRow(row);
        const bool hidden = (row->dwStatus & fs::kHoldsHidden) != 0;
        const std::size_t children = ShownChildCount(row);
        const std::array<PaneRow, 3> shown = PaneRows(fill, row);
        if (fill.sharedPanes && !ShownInAllOrNone(shown, fill.sharedPanes)) {
            fill.shapeDiffers = true;
            break;
        }
        wxTreeItemId third;
        // The row made by the first pane that shares its rows, shown by the others.
        wxTreeItemId made;
        auto appendRow = [&](CVDTreeCtrlEx* tree, int pane, const wchar_t* name, int image, int colourClass) {
            if (made.IsOk() && (fill.sharedPanes & vd::PaneBitOf(pane)))
                return tree->ShowSharedTreeListItem(fill.theme, made, row, name, image, colourClass);
            const wxTreeItemId item = tree->AppendTreeListItem(fill.theme, parentRow(pane), row, name, image, colourClass);
            if (fill.sharedPanes & vd::PaneBitOf(pane))
                made = item;
            return item;
        };
        for (int pane = 1; pane <= 3; ++pane) {
            CVDTreeCtrlEx* tree = fill.trees[vd::ZeroBasedOf(pane)];
            wxTreeItemId item;
            if (shown[vd::ZeroBasedOf(pane)] == PaneRow::Named) {
                const wchar_t* name = NameFor(row, pane);
                int image = 0, colourClass = 0;
                if (pane == 2) {
                    // The middle pane shows the row as seen from each neighbour.
                    unsigned char status12 = 0, status23 = 0;
                    korta_util::GetDirStatus2(row, status12, status23);
                    image = tree->StatusImage(status12, fill.threeWay && fill.named[2] ? status23 : -1, root, hidden);
                    colourClass =
                        MiddleColourClass(row, status12, status23, vd::folderrow::Exists(row, 1) || fill.named[0],
                                          fill.threeWay && (vd::folderrow::Exists(row, 3) || fill.named[2]),
                                          fill.threeWay);
                } else {
                    const int code = pane == 1 ? row->btSt1 : row->btSt3;
                    image = tree->StatusImage(code, -1, root, hidden);
                    colourClass = FolderStatusColourClass(code, false);
                }
                item = appendRow(tree, pane, name, image, root ? 0 : colourClass);
            } else if (shown[vd::ZeroBasedOf(pane)] == PaneRow::Placeholder) {
                const bool folder = row->btAutodetect == 4;
                const bool middleOfThree = pane == 2 && fill.threeWay && fill.named[0] && fill.named[2];
                int picture = folder ? kPlaceholderFolder : kPlaceholderFile;
                if (tree->m_bNoCompareOnLoad)
                    picture = middleOfThree ? kPlaceholderMiddleNotComparedThreeWay : kPlaceholderNotCompared;
                else if (middleOfThree)
                    picture = folder ? kPlaceholderMiddleThreeWayFolder : kPlaceholderMiddleThreeWayFile;
                item = appendRow(tree, pane, nullptr, picture, kRowColourPlaceholder);
                entry.SetCountsAsDifference(true);
            } else {
                continue;
            }
            if (pageRows && ShownNow(*tree, item))
                ++fill.shown[vd::ZeroBasedOf(pane)];
            // The row's children come next in the walk: room for them all at once, rather than the doubling's
            // slack and copies on the way, which added a fifth to what a large tree's rows hold. Shared rows
            // hold their children once.
            if (children && !tree->GetMainWindow()->RowMaker())
                tree->ReserveChildren(item, children);
            if (pane == 3)
                third = item;
            else
                entry.SetItem(vd::ZeroBasedOf(pane), item);
        }
        if (entry.CountsAsDifference()) {
            m_bFolderRowsDiffer = true;
            dm->m_bIsNextNavigationEnable = dm->m_bIsPreNavigationEnable = true;
        }
        if (row->pFirstFile || row->pFirstFolder)
            fill.entryOf[row] = m_lTreeListIndex.size();
        m_thirdPaneRows.Added(m_lTreeListIndex.size(), third);
        m_lTreeListIndex.push_back(entry);
    }
}

namespace {

// The panes (as bits, pane n at bit n - 1) whose rows a row's children go under are shown and open: its own pane
// row, or the hidden root where the pane holds no row of it. Looked up once a row: a node's bits stay where they
// are as the map grows.
using ChildrenShown = std::unordered_map<const directory_result_file_data*, unsigned>;
// Where the parent's bits are unknown its children count as shown in every pane.
constexpr unsigned kAllPanes = 7u;

// A row's children show in the panes that hold no row of it, and where it is shown and opens.
void NoteParentBits(ChildrenShown& bits, const directory_result_file_data* row, unsigned noted, unsigned shown)
{
    if (row->pFirstFile || row->pFirstFolder)
        bits[row] = (~noted & kAllPanes) | (OpensInPanes(row) ? shown : 0u);
}

// One stretch of the rows to come, from `from` up to `until` (null: to the end), and what noting it found, told
// to the panes once every stretch is noted. The rows' parents are in the stretch itself or among the rows in.
struct RowsToComeStretch {
    directory_result_file_data* from = nullptr;
    const directory_result_file_data* until = nullptr;
    // The rows the numbering puts in it: a walk that meets more, or the end first, was cut where no stretch
    // begins, and the stretches are noted again as one.
    std::size_t rows = 0;
    bool reachedUntil = false;
    std::size_t paneRows[3] = {};
    bool differs = false;
    // The panes' rows (pane index, parent row) a row to come goes under, kept for the panes when spread (told to
    // them at once otherwise: a flat folder's rows all go under rows in).
    bool keepsChildrenToCome = false;
    std::vector<std::pair<int, wxTreeItemId>> childrenToCome;
    // The last row whose texts were made (only while they are).
    const directory_result_file_data* textsMadeTo = nullptr;
};

// The rows are split where the subtrees of the first wide level's folders begin, as the renumbering spreads them.
// The numbers tell where each begins: the caller asks only while no row was shown, hidden or linked since the
// whole tree was numbered (which numbers each row shown, `numbered` in all, and unnumbers the rest). None, or a
// lone stretch, when the rows are not worth spreading.
std::vector<RowsToComeStretch> SplitRowsToCome(const vdFolderView::FolderFill& fill,
                                               const directory_result_file_data* root, std::size_t numbered,
                                               unsigned workers)
{
    const directory_result_file_data* level = root;
    if (!level || !fill.next || workers < 2)
        return {};
    while (!vd::SpreadsItsFolders(level) && level->pFirstFolder && !level->pFirstFolder->pNextItem)
        level = level->pFirstFolder;
    const int firstToCome = fill.next->nItemNum;
    if (!vd::SpreadsItsFolders(level) || level->nItemNum < 0 || level->nItemNum >= firstToCome ||
        numbered <= static_cast<std::size_t>(firstToCome))
        return {};
    // A few stretches a thread, so that one with a large subtree does not leave the others waiting.
    const std::size_t least =
        std::max<std::size_t>((numbered - static_cast<std::size_t>(firstToCome)) / (4u * workers), 1024u);
    std::vector<RowsToComeStretch> stretches(1);
    stretches.back().from = fill.next;
    int begun = firstToCome;
    for (directory_result_file_data* folder = level->pFirstFolder; folder; folder = folder->pNextItem) {
        if (folder->nItemNum <= begun || static_cast<std::size_t>(folder->nItemNum - begun) < least)
            continue;
        stretches.back().until = folder;
        stretches.back().rows = static_cast<std::size_t>(folder->nItemNum - begun);
        stretches.emplace_back().from = folder;
        begun = folder->nItemNum;
    }
    if (numbered <= static_cast<std::size_t>(begun))
        return {};
    stretches.back().rows = numbered - static_cast<std::size_t>(begun);
    return stretches;
}

// Notes one stretch of the rows to come: their texts (only on the window thread: the panes keep the widths),
// their counts, the rows in that they go under, and whether one differs (unless a row before did). The bits of
// the rows in are read, never written.
void NoteRowsToComeStretch(const vdFolderView::FolderFill& fill, const std::vector<stDirTreeListIndex>& rowsInIndex,
                           const FolderThirdPaneRows& thirdRowsIn, const ChildrenShown& rowsIn,
                           RowsToComeStretch& stretch, bool texts, bool differedBefore)
{
    ChildrenShown childrenShown;
    auto parentBits = [&](const directory_result_file_data* parent, unsigned& shown) {
        const auto own = parent ? childrenShown.find(parent) : childrenShown.end();
        if (own != childrenShown.end()) {
            shown = own->second;
            return true;
        }
        const auto in = parent ? rowsIn.find(parent) : rowsIn.end();
        shown = in == rowsIn.end() ? kAllPanes : in->second;
        return in != rowsIn.end();
    };
    // Siblings come in a run: their parent is looked up once for the run.
    struct ParentSeen {
        const directory_result_file_data* parent = nullptr;
        // Whether the parent's bits are known, and the panes its children show in.
        bool flagged = false;
        unsigned shown = kAllPanes;
        decltype(fill.entryOf)::const_iterator entry;
        bool known = false;
    } seen;
    vdFolderView::FolderFill::StatusDifferenceMemo statusDiffers;
    bool differs = differedBefore;
    const directory_result_file_data* last = nullptr;
    // The texts the row before raised the widths with and the panes it was noted in: a pane that noted texts
    // equal to a row's has nothing to raise with it (the widest only grows).
    const wchar_t* lastType = nullptr;
    std::uint32_t lastStatusTexts = 0;
    unsigned notedLast = 0;
    std::size_t walked = 0;
    directory_result_file_data* row = stretch.from;
    for (; row && row != stretch.until && walked < stretch.rows; row = row->pNextVisibleItem, ++walked) {
        const PaneRowBits kinds = PaneRowsOf(fill, row);
        const unsigned noted = kinds.named | kinds.placeholder;
        bool textsAsLast = false;
        if (texts) {
            vd::MakeFolderRowTexts(row, fill.mode, fill.types);
            const wchar_t* type = vd::folderrow::TypeText(row);
            textsAsLast = last && type == lastType && row->nStatusTexts == lastStatusTexts;
            last = row;
            lastType = type;
            lastStatusTexts = row->nStatusTexts;
        }
        // Only the rows already in have rows of their own to come under them; a row to come whose parent row is
        // to come too goes under a row not made yet.
        if (!seen.known || seen.parent != row->pParent) {
            seen.parent = row->pParent;
            seen.entry = row->pParent ? fill.entryOf.find(row->pParent) : fill.entryOf.end();
            seen.flagged = parentBits(row->pParent, seen.shown);
            seen.known = true;
        }
        const auto parentEntry = seen.entry;
        const unsigned shown = seen.shown;
        const bool parentIn = !row->pParent || parentEntry != fill.entryOf.end() || !seen.flagged;
        // The panes that note the row's texts: all that show it, but those that noted equal ones for the row
        // before.
        const unsigned noteTexts = texts ? noted & ~(textsAsLast ? notedLast : 0u) : 0u;
        notedLast = noted;
        if (noteTexts || (parentIn && noted))
            for (int pane = 1; pane <= 3; ++pane) {
                if (!(noted & vd::PaneBitOf(pane)))
                    continue;
                if (noteTexts & vd::PaneBitOf(pane))
                    fill.trees[vd::ZeroBasedOf(pane)]->NoteRowTexts(row);
                if (!parentIn)
                    continue;
                const wxTreeItemId parent =
                    parentEntry == fill.entryOf.end()
                        ? wxTreeItemId()
                        : FolderPaneRow(rowsInIndex, thirdRowsIn, parentEntry->second, pane);
                if (stretch.keepsChildrenToCome)
                    stretch.childrenToCome.emplace_back(vd::ZeroBasedOf(pane), parent);
                else
                    fill.trees[vd::ZeroBasedOf(pane)]->GetMainWindow()->NoteChildToCome(parent);
            }
        const unsigned counted = noted & shown;
        stretch.paneRows[0] += counted & 1u;
        stretch.paneRows[1] += (counted >> 1) & 1u;
        stretch.paneRows[2] += (counted >> 2) & 1u;
        NoteParentBits(childrenShown, row, noted, shown);
        if (row == seen.parent)
            seen.known = false;
        if (!differs && (kinds.placeholder || statusDiffers.Of(row->dwStatus, fill.loaded)))
            differs = stretch.differs = true;
    }
    // A stretch is noted whole when its walk ends where the next one begins (the last one, at the end).
    stretch.reachedUntil = row == stretch.until;
    stretch.textsMadeTo = last;
}

} // namespace

void vdFolderView::NoteFolderRowsToCome(FolderFill& fill)
{
    CDirModes* dm = Record()->GetDirModes();
    ChildrenShown childrenShown;
    for (const stDirTreeListIndex& entry : m_lTreeListIndex) {
        unsigned noted = 0;
        for (int pane = 1; pane <= 3; ++pane)
            noted |= FolderEntryItem(entry, pane).IsOk() ? vd::PaneBitOf(pane) : 0u;
        // Read once: an entry reads its row through a pane row.
        const directory_result_file_data* row = entry.Row();
        const auto parent = row->pParent ? childrenShown.find(row->pParent) : childrenShown.end();
        NoteParentBits(childrenShown, row, noted, parent == childrenShown.end() ? kAllPanes : parent->second);
    }
    // With no column sized by them shown, the texts wait for the rows' appending, which makes and notes them.
    const bool texts = fill.textWidths;
    const bool differedBefore = m_bFolderRowsDiffer;
    // Noting the texts asks the panes row by row: only a walk without them is spread over threads, and only over
    // rows numbered whole and left so (see SplitRowsToCome).
    const CDirResultNew* result = dm->GetDirResult();
    const CDirResultNewList* list = result ? result->GetList() : nullptr;
    const bool numberedWhole =
        list && FolderRowsSettled() && m_numberedStamp && *m_numberedStamp == list->GetShownStamp();
    const unsigned workers = result ? vd::RowWalkWorkers(result->m_nResultItemsCount) : 1;
    std::vector<RowsToComeStretch> stretches;
    if (!texts && numberedWhole && m_nItemsCount > 0)
        stretches =
            SplitRowsToCome(fill, list->GetFirstFolderItem(), static_cast<std::size_t>(m_nItemsCount), workers);
    auto note = [&](RowsToComeStretch& stretch) {
        NoteRowsToComeStretch(fill, m_lTreeListIndex, m_thirdPaneRows, childrenShown, stretch, texts, differedBefore);
    };
    if (stretches.size() > 1) {
        for (RowsToComeStretch& stretch : stretches)
            stretch.keepsChildrenToCome = true;
        vd::RunPiecesOnThreads(stretches.size(), workers, [&](std::size_t i) { note(stretches[i]); });
        // A stretch cut where no other begins (numbers not those of the rows' order) is noted again with the rest.
        if (!std::all_of(stretches.begin(), stretches.end(),
                         [](const RowsToComeStretch& stretch) { return stretch.reachedUntil; }))
            stretches.clear();
    }
    if (stretches.size() <= 1) {
        stretches.assign(1, RowsToComeStretch{});
        stretches.front().from = fill.next;
        stretches.front().rows = std::numeric_limits<std::size_t>::max();
        note(stretches.front());
    }
    fill.textsMadeTo = stretches.front().textsMadeTo;
    std::size_t rows[3] = {};
    for (const RowsToComeStretch& stretch : stretches) {
        for (const auto& [pane, parent] : stretch.childrenToCome)
            fill.trees[pane]->GetMainWindow()->NoteChildToCome(parent);
        for (std::size_t at = 0; at < 3; ++at)
            rows[at] += stretch.paneRows[at];
        // Once a row differs the outcome is told: the rest need not be asked.
        if (stretch.differs && !m_bFolderRowsDiffer) {
            m_bFolderRowsDiffer = true;
            dm->m_bIsNextNavigationEnable = dm->m_bIsPreNavigationEnable = true;
        }
    }
    for (std::size_t at = 0; at < 3; ++at)
        if (rows[at])
            fill.trees[at]->GetMainWindow()->NoteRowsToCome(rows[at]);
}

void vdFolderView::ExpandFolderEntries(const FolderFill& fill, std::size_t from)
{
    for (std::size_t at = from; at < m_lTreeListIndex.size(); ++at)
        if (const stDirTreeListIndex& entry = m_lTreeListIndex[at]; OpensInPanes(entry.Row()))
            for (int pane = 1; pane <= 3; ++pane)
                if (const wxTreeItemId& item = FolderEntryItem(entry, pane);
                    fill.valid[vd::ZeroBasedOf(pane)] && item.IsOk())
                    fill.trees[vd::ZeroBasedOf(pane)]->Expand(item);
}

void vdFolderView::FolderTextsWanted()
{
    // The rows still to come make and note their texts as they are appended.
    CompleteFolderFill();
}

void vdFolderView::FolderTypesWanted()
{
    CompleteFolderFill();
    if (m_bFolderTypesMade || m_lTreeListIndex.empty())
        return;
    m_bFolderTypesMade = true;
    const int mode = m_frame.GetCompareMode();
    for (const stDirTreeListIndex& entry : m_lTreeListIndex) {
        vd::MakeFolderRowTexts(entry.Row(), mode, true);
        for (int pane = 1; pane <= 3; ++pane)
            if (CVDTreeCtrlEx* tree = FolderEntryItem(entry, pane).IsOk() ? FolderTree(pane) : nullptr)
                tree->NoteTypeText(vd::folderrow::TypeText(entry.Row()));
    }
}

void vdFolderView::HighlightMarked()
{
    // A marked row keeps a background of its own, over the stripes, until it is hidden or the marks are reset.
    const kortaThemes::Theme* theme = kortaThemes::ThemeLibrary::Get().GetCurrent(false);
    if (!theme)
        return;
    const std::size_t marked = kortaThemes::GetCompare(theme).folderCompare.markedColor.dataIndex_;
    for (const stDirTreeListIndex& entry : m_lTreeListIndex)
        if (entry.Row()->dwStatus & fs::kMarked)
            for (int pane = 1; pane <= 3; ++pane)
                if (CVDTreeCtrlEx* tree = FolderTree(pane); tree && FolderEntryItem(entry, pane).IsOk())
                    tree->SetItemBackgroundColorIndex(FolderEntryItem(entry, pane), marked);
}

const stDirTreeListIndex* vdFolderView::FolderIndexEntry(int pane, const wxTreeItemId& item) const
{
    if (pane < 1 || pane > 3 || !item.IsOk())
        return nullptr;
    const CVDTreeCtrlEx* tree = FolderTree(pane);
    const auto* row = tree ? static_cast<const directory_result_file_data*>(tree->GetItemSource(item)) : nullptr;
    const std::size_t found = m_folderEntryOfRow.Find(m_lTreeListIndex, row);
    if (found == FolderEntryLookup::npos)
        return nullptr;
    // A row of another tree (a drop-down's, a stale id) must not pass for this pane's.
    const stDirTreeListIndex& entry = m_lTreeListIndex[found];
    return FolderEntryItem(entry, pane) == item ? &entry : nullptr;
}

wxTreeItemId vdFolderView::FolderEntryItem(const stDirTreeListIndex& entry, int pane) const
{
    return FolderPaneRow(m_lTreeListIndex, m_thirdPaneRows, static_cast<std::size_t>(&entry - m_lTreeListIndex.data()),
                         pane);
}

directory_result_file_data* vdFolderView::GetFolderRow(int pane, const wxTreeItemId& item) const
{
    const stDirTreeListIndex* entry = FolderIndexEntry(pane, item);
    return entry ? entry->Row() : nullptr;
}

void vdFolderView::FolderRowExpanded(int pane, const wxTreeItemId& item, bool bExpanded)
{
    if (m_bMirroringFolderPanes)
        return;
    const stDirTreeListIndex* entry = FolderIndexEntry(pane, item);
    if (!entry)
        return;
    directory_result_file_data* row = entry->Row();
    if (bExpanded)
        row->btItemState |= fs::kRowExpanded;
    else
        row->btItemState &= static_cast<unsigned char>(~fs::kRowExpanded);
    m_bMirroringFolderPanes = true;
    for (int other = 1; other <= 3; ++other) {
        CVDTreeCtrlEx* tree = other == pane ? nullptr : FolderTree(other);
        const wxTreeItemId mirror = FolderEntryItem(*entry, other);
        if (!tree || !mirror.IsOk())
            continue;
        if (bExpanded)
            tree->Expand(mirror);
        else
            tree->Collapse(mirror);
    }
    m_bMirroringFolderPanes = false;
    if (bExpanded)
        ExpandCollapeTreeListRow(item, pane, false);
}

void vdFolderView::ExpandCollapeTreeListRow(const wxTreeItemId& item, int pane, bool /*bIsThroughKey*/)
{
    CDirModes* dm = Record() ? Record()->GetDirModes() : nullptr;
    directory_result_file_data* row = GetFolderRow(pane, item);
    if (!dm || !row || row->btAutodetect != 4 || dm->IsInProgress())
        return;
    // A folder whose contents were not compared yet (the compare was not recursive) is compared now; the rows
    // under it come with the compare's end.
    if (!AwaitsItsCompare(*dm, row))
        return;
    PickFolderRow(row);
    CompareUnderRow(*dm, row);
}

bool vdFolderView::AwaitsItsCompare(CDirModes& dm, const directory_result_file_data* row) const
{
    return row && row->btAutodetect == 4 && row->pParent && !dm.Session().View().GetRecursy(-1) &&
           !(row->btAuxFlags & (fs::kSummaryTopBit | fs::kRootRow)) && !row->pFirstFile && !row->pFirstFolder;
}

bool vdFolderView::CompareUnderRow(CDirModes& dm, directory_result_file_data* row)
{
    // A copy, delete or synchronisation changes the rows and holds the session's busy state until its end.
    if (FolderOpRunning())
        return false;
    wxString names[3];
    const wchar_t* dirs[3] = {vd::folderrow::Dir(row, 1), vd::folderrow::Dir(row, 2), vd::folderrow::Dir(row, 3)};
    for (int side = 1; side <= 3; ++side)
        if (Record()->IsFileNameSet(side) && vd::folderrow::Exists(row, side) && dirs[vd::ZeroBasedOf(side)]) {
            names[vd::ZeroBasedOf(side)] = dirs[vd::ZeroBasedOf(side)];
            if (!names[vd::ZeroBasedOf(side)].EndsWith("/"))
                names[vd::ZeroBasedOf(side)] += "/";
        }
    // A compare of a row that has rows under it may free them: rows left to be judged afresh (a stopped compare
    // leaves them so) are made anew, and rows whose files left the disk are dropped. Nothing shown or picked
    // may point at them while the compare runs.
    if (row->pFirstFile || row->pFirstFolder)
        LetGoOfRowsMadeAnew();
    if (!dm.GetNestedResult(names[0], names[1], names[2], row))
        return false;
    m_frame.in_progress = true;
    m_frame.SetGoBtnState(VD_GO_ABORT, false);
    return true;
}

void vdFolderView::FolderRowSelected(int pane, const wxTreeItemId& item)
{
    if (m_bMirroringFolderPanes)
        return;
    const stDirTreeListIndex* entry = FolderIndexEntry(pane, item);
    if (!entry) {
        SelectItemDirCtrl(pane, item);
        return;
    }
    PickFolderRow(entry->Row());
    // The next step through the differences starts from the row the user chose.
    if (CDirModes* dm = Record() ? Record()->GetDirModes() : nullptr) {
        dm->m_bFirstNavigation = true;
        dm->m_bIsAnyItemSelected = true;
        const std::size_t at = static_cast<std::size_t>(entry - m_lTreeListIndex.data());
        if (at == 0) {
            dm->m_bIsPreNavigationEnable = false;
            dm->m_bIsNextNavigationEnable = true;
        } else if (at + 1 == m_lTreeListIndex.size()) {
            dm->m_bIsPreNavigationEnable = true;
            dm->m_bIsNextNavigationEnable = false;
        }
    }
    m_nCurrentFrame = pane;
    SelectItemDirCtrl(pane, item);
}

void vdFolderView::FolderPaneScrolled(int pane, int iPosition)
{
    // With the vertical scroll coupling turned off each pane keeps its own position.
    if (m_bMirroringFolderPanes || !vd::TextViewSettings().m_bUseVSyncScroll)
        return;
    m_bMirroringFolderPanes = true;
    for (int other = 1; other <= 3; ++other)
        if (CVDTreeCtrlEx* tree = other == pane ? nullptr : FolderTree(other))
            tree->SetVerticalScrollPosition(iPosition);
    m_bMirroringFolderPanes = false;
}

void vdFolderView::SortFolderRows(int pane, unsigned int uiColumnID)
{
    CompleteFolderFill();
    CDirModes* dm = Record() ? Record()->GetDirModes() : nullptr;
    // The compare links rows into the same lists while it runs.
    if (!dm || dm->IsInProgress() || !dm->GetDirResult()->GetRootItem())
        return;
    // The same column again turns the order round.
    int& direction = Record()->m_iSortDirection;
    direction = dm->m_uiSortColumn == uiColumnID && direction != 0 ? -direction : 1;
    dm->m_uiSortColumn = uiColumnID;
    if (!vd::SortFolderRows(dm->GetDirResult()->GetRootItem(), pane, uiColumnID, direction))
        return;
    ReNumber(0);
    FillTree(nullptr);
}

void vdFolderView::FolderColumnResized(int pane, unsigned int uiColumnID, int iWidth)
{
    if (!Record() || !Record()->GetSyncColWidth(-1))
        return;
    const int panes = m_frame.GetCompareMode() == VD_MODE_FOLDER_3WAY ? 3 : 2;
    for (int n = 1; n <= panes; ++n) {
        CVDTreeCtrlEx* tree = n == pane ? nullptr : FolderTree(n);
        // A column the pane does not show keeps its width.
        if (!tree || !tree->Columns().IsColOn(uiColumnID))
            continue;
        // A column locked there keeps its width, and goes on following the layouts.
        if (tree->SetColumnWidthNew(tree->Columns().Find(uiColumnID)->iNum, iWidth, false))
            tree->Columns().MarkUserSized(uiColumnID);
    }
}

namespace {

// A row's name on the first side that has one.
std::wstring RowName(const directory_result_file_data* row)
{
    for (int side = 1; side <= 3; ++side)
        if (const wchar_t* name = vd::folderrow::Name(row, side); name && *name)
            return name;
    return {};
}

// The child folder row of that name, or null.
directory_result_file_data* ChildFolder(directory_result_file_data* parent, const std::wstring& name)
{
    for (directory_result_file_data* child = parent ? parent->pFirstFolder : nullptr; child; child = child->pNextItem)
        if (RowName(child) == name)
            return child;
    return nullptr;
}

} // namespace

std::vector<std::vector<std::wstring>> vdFolderView::OpenFolderNames() const
{
    // In the index's order, which shows a parent before its rows; open as the panes show them, which the
    // rows' own marks need not say of a folder never compared.
    std::vector<std::vector<std::wstring>> open;
    for (const stDirTreeListIndex& entry : m_lTreeListIndex) {
        const directory_result_file_data* row = entry.Row();
        if (!row || row->btAutodetect != 4 || !row->pParent)
            continue;
        bool shownOpen = false;
        for (int pane = 1; pane <= 3 && !shownOpen; ++pane)
            if (CVDTreeCtrlEx* tree = FolderTree(pane); tree && FolderEntryItem(entry, pane).IsOk())
                shownOpen = tree->IsExpanded(FolderEntryItem(entry, pane));
        if (!shownOpen)
            continue;
        std::vector<std::wstring> names;
        for (const directory_result_file_data* r = row; r && r->pParent; r = r->pParent)
            names.insert(names.begin(), RowName(r));
        open.push_back(std::move(names));
    }
    return open;
}

void vdFolderView::ReopenFolders(CDirModes& dm)
{
    if (m_reopenFolders.empty())
        return;
    directory_result_file_data* root = dm.GetDirResult() ? dm.GetDirResult()->GetRootItem() : nullptr;
    bool opened = false;
    while (!m_reopenFolders.empty()) {
        const std::vector<std::wstring> names = m_reopenFolders.front();
        m_reopenFolders.erase(m_reopenFolders.begin());
        directory_result_file_data* row = root;
        for (const std::wstring& name : names)
            row = ChildFolder(row, name);
        // A folder gone with the change, or under a parent that is, stays gone.
        if (!row)
            continue;
        row->btItemState |= fs::kRowExpanded;
        opened = true;
        if (AwaitsItsCompare(dm, row)) {
            // The rest wait for the rows this folder's compare brings, which may change rows the last
            // renumbering saw.
            m_renumberedNotCompared.reset();
            if (!CompareUnderRow(dm, row))
                m_reopenFolders.clear();
            return;
        }
    }
    if (opened) {
        CompleteFolderFill();
        ReNumber(0);
        FillTree(nullptr);
    }
}

bool vdFolderView::StepIntoFolderNotCompared(CDirModes& dm, const std::vector<bool>& mismatch, int selected)
{
    // The step starts after the row chosen or last stepped to, which is itself gone into when it is such a
    // folder; folders met before the next difference are gone into on the way, so none of them is skipped.
    const int from = dm.m_bFirstNavigation ? selected : dm.m_iResultListIndex;
    const int count = static_cast<int>(m_lTreeListIndex.size());
    if (from < 0 || from >= count)
        return false;
    for (int at = from; at < count && (at == from || !mismatch[static_cast<std::size_t>(at)]); ++at) {
        directory_result_file_data* row = m_lTreeListIndex[static_cast<std::size_t>(at)].Row();
        if (!AwaitsItsCompare(dm, row))
            continue;
        // Opened with its rows, as a click on its button opens it; the step goes on at the compare's end.
        row->btItemState |= fs::kRowExpanded;
        if (!CompareUnderRow(dm, row)) {
            row->btItemState &= static_cast<unsigned char>(~fs::kRowExpanded);
            return false;
        }
        m_pStepInto = row;
        return true;
    }
    return false;
}

const CDirModes* vdFolderView::FolderModesShown() const
{
    if (!Record() || !korta_util::IsDSModes(m_frame.GetCompareMode()) || m_frame.m_bSessionClosed)
        return nullptr;
    return Record()->GetDirModes();
}

void vdFolderView::StepFolderDifference(bool bNext)
{
    CompleteFolderFill();
    CDirModes* dm = Record() ? Record()->GetDirModes() : nullptr;
    if (!dm || dm->IsInProgress())
        return;
    std::vector<bool> mismatch;
    mismatch.reserve(m_lTreeListIndex.size());
    for (const stDirTreeListIndex& entry : m_lTreeListIndex)
        mismatch.push_back(entry.CountsAsDifference());
    int selected = -1;
    if (CVDTreeCtrlEx* tree = FolderTree(1))
        if (const stDirTreeListIndex* entry = FolderIndexEntry(1, tree->GetSelection()))
            selected = static_cast<int>(entry - m_lTreeListIndex.data());
    if (selected < 0)
        for (int pane = 2; pane <= 3 && selected < 0; ++pane)
            if (CVDTreeCtrlEx* tree = FolderTree(pane))
                if (const stDirTreeListIndex* entry = FolderIndexEntry(pane, tree->GetSelection()))
                    selected = static_cast<int>(entry - m_lTreeListIndex.data());
    if (bNext && StepIntoFolderNotCompared(*dm, mismatch, selected))
        return;
    int highlight = -1;
    const int result = bNext ? dm->GetNextTreeListItem(mismatch, selected, &highlight)
                             : dm->GetPreTreeListItem(mismatch, selected, &highlight);
    if (result != 0)
        return;
    // The highlight is a background of its own, not the selection: the old one goes back first.
    for (int pane = 1; pane <= 3; ++pane) {
        CVDTreeCtrlEx* tree = FolderTree(pane);
        const int at = vd::ZeroBasedOf(pane);
        if (tree && m_lastStepRows[at].IsOk())
            tree->SetItemBackgroundColorIndex(m_lastStepRows[at], m_lastStepBackgrounds[at]);
        m_lastStepRows[at] = wxTreeItemId();
    }
    if (highlight < 0 || static_cast<std::size_t>(highlight) >= m_lTreeListIndex.size())
        return;
    const kortaThemes::Theme* theme = kortaThemes::ThemeLibrary::Get().GetCurrent(false);
    const std::size_t colour = kortaThemes::GetCompare(theme).folderCompare.mergeBlock.fg_.dataIndex_;
    const stDirTreeListIndex& entry = m_lTreeListIndex[static_cast<std::size_t>(highlight)];
    for (int pane = 1; pane <= 3; ++pane) {
        CVDTreeCtrlEx* tree = FolderTree(pane);
        const int at = vd::ZeroBasedOf(pane);
        const wxTreeItemId& item = FolderEntryItem(entry, pane);
        if (!tree || !item.IsOk())
            continue;
        m_lastStepRows[at] = item;
        m_lastStepBackgrounds[at] = tree->GetItemBackgroundColorIndex(item);
        tree->SetItemBackgroundColorIndex(item, colour);
        tree->EnsureVisible(item);
        tree->Refresh();
    }
}
