// vdTableView: what a user does in a table session: merges of the rows, columns or cell chosen in the grids,
// taking a whole side over, undoing, and saving the changed sides, each followed by the grids showing the new
// compare at the place the user was.
#include "sessionframe/ui/table/TableView.h"

#include "sessionframe/ui/MDIChildFrame.h"

#include <algorithm>

#include <wx/intl.h>

#include "config/Config.h"
#include "config/SavedAnswers.h"
#include "foundation/compare/PaneNumbers.h"
#include "foundation/files/ReadOnlyOverwrite.h"
#include "foundation/services/Prompt.h"
#include "foundation/services/SessionContext.h"
#include "foundation/compare/CompareMode.h"
#include "session/SaveNameOffer.h"
#include "session/SessionDetails.h"
#include "session/SessionHost.h"
#include "table/TableMode.h"
#include "table/ui/TableCompareFrm.h"
#include "table/ui/TableCtrl.h"
#include "text/SaveFilesChoice.h"

namespace {

// The undo-frames bits of in-place edits: side 1, side 2.
constexpr unsigned char kEditedSide1 = 1, kEditedSide2 = 2;
// The save question's Cancel, as the controller hands it back.
constexpr int kTableAnswerCancel = 16;
// Kinds of converted documents a side may hold.
constexpr unsigned short kSpreadsheetDocument = 2, kPdfDocument = 4;

} // namespace

CTableMode* vdTableView::WorkingTableMode()
{
    CTableMode* tm = GetTableGridMode();
    // While a cell is being edited the tables take no other change.
    if (!tm || m_frame.m_bSessionClosed || m_frame.IsInProgress() ||
        !korta_util::IsTableMode(m_frame.GetCompareMode()) || !tm->m_TableWrapper.IsInited() ||
        tm->m_mergeState.editing)
        return nullptr;
    // The merges read what the grids have chosen and the session's switches as they stand now.
    if (CTableCtrl* grid = tm->m_nActiveView == 2 ? m_pTable2 : m_pTable1)
        grid->TellChoice();
    tm->m_mergeState.promptOnMerge = static_cast<unsigned>(vdConfig::Instance()->PromptOnMerge());
    tm->m_mergeState.readOnlyMerge = Record() ? Record()->m_btReadOnlyMerge : 0;
    tm->m_mergeState.showFilter = Record() ? Record()->GetTableShowMode(-1) : 0;
    return tm;
}

void vdTableView::ShowChangedTables(CTableMode& tm)
{
    // The merge question's remembered answer goes back to the settings, whatever was answered.
    vd::UpdatePromptOnMerge(static_cast<int>(tm.m_mergeState.promptOnMerge));
    // Each side's cell is put back where it stood; the active side's last, so the choice is the user's again.
    const CELLCOORD cells[2] = {tm.ActiveCell(1), tm.ActiveCell(2)};
    const int view = tm.m_nActiveView == 2 ? 2 : 1;
    const int top = m_pTable1 ? m_pTable1->GetTopIndex() : 0;
    ShowTableResult();
    if (m_pTable1 && m_pTable1->RowCount() > 0)
        m_pTable1->ScrollRowsTo(top);
    for (int side : {3 - view, view}) {
        CTableCtrl* grid = side == 2 ? m_pTable2 : m_pTable1;
        const CELLCOORD& cell = cells[vd::ZeroBasedOf(side)];
        if (!grid || cell.nRow < 0 || grid->RowCount() <= 0)
            continue;
        const int row = std::min(cell.nRow, grid->RowCount() - 1);
        if (side == view)
            grid->SetActiveCell(row, std::max(0, cell.nCol));
        else
            grid->PlaceActiveCell(row, std::max(0, cell.nCol));
    }
    if (vdSessionHost* host = GetSessionHost())
        host->UpdateStatusBarOnResult(m_frame.GetCompareMode());
    m_frame.UpdateTabCaption(false);
}

void vdTableView::OnTableGridChanged()
{
    if (CTableMode* tm = GetTableGridMode())
        ShowChangedTables(*tm);
}

void vdTableView::MergeTable(bool bLeftToRight, int mergeMode)
{
    CTableMode* tm = WorkingTableMode();
    if (!tm)
        return;
    // The kind chosen in the grids (rows, columns or the active cell) decides what is merged.
    if (bLeftToRight)
        tm->MergeLeftToRight_LineModeSelector(mergeMode, true);
    else
        tm->MergeRightToLeft_LineModeSelector(mergeMode, true);
    ShowChangedTables(*tm);
}

bool vdTableView::AcceptAllTables(bool bLeftToRight)
{
    CTableMode* tm = WorkingTableMode();
    if (!tm)
        return false;
    const bool taken = tm->AcceptAll(bLeftToRight);
    ShowChangedTables(*tm);
    return taken;
}

void vdTableView::UndoTableChange(bool bAll)
{
    CTableMode* tm = WorkingTableMode();
    if (!tm)
        return;
    if (bAll ? !tm->ToOriginal() : !tm->EditMergeUndoRedo())
        return;
    ShowChangedTables(*tm);
}

void vdTableView::SaveTables()
{
    CTableMode* tm = WorkingTableMode();
    vdSessionDetails* d = Record();
    if (!tm || !d || (!tm->m_pF1 && !tm->m_pF2))
        return;
    vd::stSaveFilesChoice choice;
    const unsigned char edits = tm->GetUndoFrames();
    for (int side = 1; side <= 2; ++side) {
        const int slot = vd::ZeroBasedOf(side);
        // A server's file is written to its local copy and shown by its address.
        choice.ftp[slot] = !tm->RemoteCopy(side).empty();
        choice.nonTxt[slot] = d->m_wNonTXT[slot];
        choice.names[slot] = tm->GetFileName(side);
        if (choice.ftp[slot])
            choice.ftpNames[slot] = d->SelectFileName(static_cast<unsigned char>(side), 0);
    }
    // A converted document keeps only its text: the user is told first. A sheet is offered under its workbook's
    // name as a CSV file beside it, since its own text file lies in the session's temporary folder.
    const unsigned short documents = d->m_wNonTXT[0] | d->m_wNonTXT[1];
    if (documents != 0) {
        const char* warning =
            (documents & kSpreadsheetDocument)
                ? "Due to the complex nature of Microsoft Excel Documents, only the text information can be saved. "
                  "All previous formatting will be lost. Renaming the file is advised. Continue saving the file?"
            : (documents & kPdfDocument)
                ? "Due to the complex nature of Adobe PDF Documents, only the text information can be saved within "
                  "text file. Continue saving the file?"
                : "Due to the complex nature of Microsoft Word and Rich Text Documents, only the text information "
                  "can be saved. All previous formatting will be lost. Renaming the file is advised. Continue "
                  "saving the file?";
        const int answer = vd::GetPrompt().MessageBox(wxGetTranslation(warning).ToStdWstring(),
                                                      _("Veldane").ToStdWstring(), wxYES_NO | wxICON_QUESTION);
        if (answer == wxID_NO)
            return;
        // Two sides of one document are both proposed beside it: side 2's name avoids side 1's.
        for (int side = 1; side <= 2; ++side) {
            const int slot = vd::ZeroBasedOf(side);
            if (!d->m_wNonTXT[slot])
                continue;
            const std::wstring offered = vd::OfferedSaveName(*d, side, true, side == 2 ? choice.names[0] : L"");
            if (!offered.empty())
                choice.names[slot] = offered;
        }
    }
    // The boxes start ticked for the sides with merges or edits not yet saved.
    choice.save[0] = tm->m_nRL_Undo > 0 || (edits & kEditedSide1);
    choice.save[1] = tm->m_nLR_Undo > 0 || (edits & kEditedSide2);
    if (!m_frame.ChooseFilesToSave(choice))
        return;
    // One file for both sides would hold only the side written last, and a refresh would compare it with itself.
    if (choice.save[0] && choice.save[1] && !choice.names[0].empty() && choice.names[0] == choice.names[1]) {
        vd::GetPrompt().MessageBox(
            wxString::Format(_("Both sides cannot be saved as one file:\n%s\nChoose another name for one of them."),
                             wxString(choice.names[0]))
                .ToStdWstring(),
            _("Veldane").ToStdWstring(), wxOK | wxICON_ERROR);
        return;
    }
    // A side read again by an answer to the first side's question is not written over by the second's write.
    const vd::SaveCommand saving(&m_frame);
    for (int side = 1; side <= 2; ++side) {
        const int slot = vd::ZeroBasedOf(side);
        if (!choice.save[slot] || choice.names[slot].empty())
            continue;
        const bool remote = choice.ftp[slot];
        int declined = 0;
        if (!remote && tm->SkipReadOnly3Mode(choice.names[slot], &declined))
            continue;
        int answer = 0, result = 0;
        // A failed write shows its error and keeps the side's changes; the other side is still offered. A failed
        // upload ends the command: the local copy is written, the changes stay unsaved for another try.
        if (!tm->SaveSideAs(static_cast<unsigned char>(side), choice.names[slot], answer, &result)) {
            if (remote)
                break;
            continue;
        }
        // The record keeps a server's file by its address.
        if (!remote)
            TakeSavedSide(*tm, side, choice.names[slot]);
    }
    ShowTableNames();
    m_frame.UpdateTabCaption(false);
}

bool vdTableView::SaveActiveSideAs()
{
    CTableMode* tm = WorkingTableMode();
    vdSessionDetails* d = Record();
    const int side = tm ? tm->m_nActiveView : 0;
    if (!d || (side != 1 && side != 2) || !d->IsFileNameSet(side))
        return false;
    // A server's side goes to another of a server's places as its local copy holds it, its table not written.
    if (!tm->RemoteCopy(side).empty())
        return m_frame.SaveRemoteFileAs(side);
    std::wstring chosen = tm->GetFileName(side);
    const int other = 3 - side;
    if (!ChooseSideSaveName(m_frame, side, chosen) ||
        !korta_util::MayReplaceChosenFile(chosen, tm->GetFileName(side), {tm->GetFileName(other), d->GetFileName(other)}))
        return false;
    std::wstring name = tm->GetFileName(side);
    int answer = 0, result = 0;
    // A failed write has shown why and keeps the side's changes.
    if (!tm->SaveFileAs(name, chosen, static_cast<unsigned char>(side), answer, &result, true))
        return false;
    TakeSavedSide(*tm, side, chosen);
    return true;
}

bool vdTableView::ChooseSideSaveName(vdMDIChildFrame& frame, int side, std::wstring& name)
{
    vdSessionDetails* d = frame.GetSessionDetails();
    if (!d || (side != 1 && side != 2))
        return false;
    // Offered as the save command offers it: a converted document's text beside the document, never in the
    // session's temporary folder. A side's own file is offered as the caller names it: while another file is
    // loaded into the side the record already names that one.
    std::wstring start = vd::OfferedSaveName(*d, side, true);
    if (start.empty() || (!d->m_wNonTXT[vd::ZeroBasedOf(side)] && start == d->GetFileName(side)))
        start = name;
    if (!frame.ChooseSaveName(side, start))
        return false;
    name = start;
    return true;
}

void vdTableView::TakeSavedSide(CTableMode& tm, int side, const std::wstring& written)
{
    vdSessionDetails* d = Record();
    if (!d || (side != 1 && side != 2))
        return;
    if (!tm.GetSheetNames(side).empty())
        TakeSavedSheetFile(tm, side, written);
    else if (d->m_wNonTXT[vd::ZeroBasedOf(side)])
        d->ResetNonTXTData(vdSessionDetails::kAllNonTXTKinds, static_cast<unsigned char>(side), true);
    // A side now named after the file written takes that file's time; the other side keeps the time it was read
    // with, so another program's change to it is still asked about.
    d->SetFileName(side, tm.GetFileName(side));
    m_frame.RecordInputTime(tm.GetFileName(side));
    ShowTableNames();
    m_frame.UpdateTabCaption(false);
}

void vdTableView::TakeSavedSheetFile(CTableMode& tm, int side, const std::wstring& written)
{
    vdSessionDetails* d = Record();
    if (!d || (side != 1 && side != 2))
        return;
    tm.TakeSavedSheetFile(side, written);
    // The file was written TAB-separated, only cells holding a TAB, a line break or a leading quote quoted: a
    // separator guessed from it splits "Smith, John" or "12:30:00". The record keeps the one it was written
    // with, for a refresh and a reopened session.
    if (d->GetDelimiter(static_cast<unsigned char>(side)) == L'\0')
        d->SetDelimiter(static_cast<unsigned char>(side), L'\t');
    d->ResetNonTXTData(kSpreadsheetDocument, static_cast<unsigned char>(side), true);
    (side == 2 ? d->m_mXlsSheets2 : d->m_mXlsSheets1).clear();
    if (vdxTableCompareFrm* panel = TablePane(side))
        panel->ShowSheets({}, std::wstring());
}

namespace {

// The grid row (shown item) of an aligned row, and the grid column of an aligned column; -1 when not shown.
void ShowChosenCell(CTableCtrl* grid, const CTableMode& tm, int alignedRow, int alignedColumn)
{
    if (!grid || alignedRow < 0)
        return;
    const int item = tm.m_shown.ItemOfRow(alignedRow);
    const int column = alignedColumn < 0 ? std::max(0, grid->GetActiveColumn()) : tm.m_shown.ItemOfColumn(alignedColumn);
    if (item >= 0)
        grid->SetActiveCell(item, std::max(0, column));
}

} // namespace

bool vdTableView::FindInTables(const std::wstring& text, bool matchCase, bool wholeWord, bool down)
{
    CTableMode* tm = WorkingTableMode();
    if (!tm)
        return false;
    // The search goes on from the active row, past the text found there last.
    const int side = tm->m_nActiveView == 2 ? 1 : 0;
    if (tm->m_selection.activeLine >= 0)
        tm->m_selection.rows[side] = {tm->m_selection.activeLine};
    if (!tm->FindNext(wxString(text), matchCase, wholeWord, down))
        return false;
    // The find leaves the occurrence as the selected text of its cell (a real column of the side).
    const stTableSelection::Text found = tm->m_selection.text;
    int column = -1;
    for (int c = 0; c < tm->m_TableWrapper.GetVirtualColumnCount() && column < 0; ++c)
        if (tm->m_TableWrapper.GetRealColumnNum(side, c) == found.cell)
            column = c;
    ShowChosenCell(side == 1 ? m_pTable2 : m_pTable1, *tm, found.line, column);
    tm->m_selection.text = found;
    return true;
}

bool vdTableView::GoToTableRow(unsigned nRow, int nColumn, const std::wstring& sColumn)
{
    CTableMode* tm = WorkingTableMode();
    if (!tm || !tm->SetPosLineCol(nRow, nColumn, sColumn, true, -1))
        return false;
    const int side = tm->m_nActiveView == 2 ? 1 : 0;
    // A column given by name is the one the controller made the side's active cell.
    int column = nColumn > 0 ? nColumn - 1 : -1;
    if (column < 0 && !sColumn.empty() && tm->m_selection.kindOfSide[side] == kTableSelectCell)
        column = tm->m_selection.activeCell[side].nCol;
    ShowChosenCell(side == 1 ? m_pTable2 : m_pTable1, *tm, tm->m_selection.activeLine, column);
    return true;
}

void vdTableView::OnTableSheetChosen(int side, const wxString& sheet)
{
    CTableMode* tm = GetTableGridMode();
    if (!tm || m_frame.IsInProgress() || sheet.ToStdWstring() == tm->GetSelectedSheet(side))
        return;
    // The sheet shown now goes with its changes: they are offered for saving first, and Cancel stays on it.
    int answer = -1;
    tm->SaveMerging(static_cast<unsigned char>(side), true, &answer, false, false);
    if (answer == kTableAnswerCancel) {
        if (vdxTableCompareFrm* panel = TablePane(side))
            panel->ShowSheets(tm->GetSheetNames(side), tm->GetSelectedSheet(side));
        return;
    }
    if (tm->SelectSheet(side, sheet.ToStdWstring()))
        m_frame.Compare(0);
}

bool vdTableView::CanEditTables(TableEdit what)
{
    CTableMode* tm = WorkingTableMode();
    if (!tm || tm->m_selection.kind == kTableSelectNone)
        return false;
    switch (what) {
    case TableEdit::Copy: return true;
    case TableEdit::Paste: return tm->GetPasteEnabled(true);
    case TableEdit::Cut:
    case TableEdit::Delete:
    default: return tm->CanDeleteLine();
    }
}

bool vdTableView::EditTables(TableEdit what)
{
    if (!CanEditTables(what))
        return false;
    CTableMode* tm = WorkingTableMode();
    switch (what) {
    case TableEdit::Copy: return tm->CopySelector() == 0;
    case TableEdit::Cut: tm->CutSelector(); break;
    case TableEdit::Delete: tm->DeleteSelector(); break;
    case TableEdit::Paste: PasteIntoTables(*tm); break;
    }
    ShowChangedTables(*tm);
    return true;
}

void vdTableView::PasteIntoTables(CTableMode& tm)
{
    std::string text;
    CELLCOORD cell;
    unsigned char file = 0;
    // A row of cells copied from a spreadsheet comes tab-separated on one line: it fills the cells from the
    // active one on. Any other text goes into the active cell whole, or becomes rows or columns.
    if (tm.m_selection.kind == kTableSelectCell && tm.ReadClipboard(text) && tm.GetEditCell(cell, file)) {
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.pop_back();
        if (text.find('\t') != std::string::npos && text.find_first_of("\r\n") == std::string::npos) {
            std::vector<std::string> cells;
            std::size_t from = 0;
            for (std::size_t tab; (tab = text.find('\t', from)) != std::string::npos; from = tab + 1)
                cells.push_back(text.substr(from, tab - from));
            cells.push_back(text.substr(from));
            tm.PasteCells(file + 1, cell.nRow, cell.nCol, cells);
            return;
        }
    }
    tm.PasteSelector(0);
}

bool vdTableView::CloseTableSession(wxString* psFileName1, wxString* psFileName2)
{
    CTableMode* tm = GetTableGridMode();
    if (tm && !tm->TryToSaveTables(false))
        return false;
    if (!m_pTableCompareFrm1 || !m_pTableCompareFrm2)
        return true;
    if (psFileName1)
        *psFileName1 = GetTableFile1();
    if (psFileName2)
        *psFileName2 = GetTableFile2();
    m_frame.WriteHistory();
    if (tm) {
        // The questions were asked above: what is left unsaved was declined.
        tm->m_nLR_Undo = tm->m_nRL_Undo = 0;
        tm->InitUndoRedo();
        tm->CloseTables(true, true, true, false, true);
    }
    if (vdSessionDetails* d = Record())
        for (int slot = 0; slot < 2; ++slot) {
            d->m_bFTPFile[slot] = 0;
            d->m_wNonTXT[slot] = 0;
        }
    for (CTableCtrl* grid : {m_pTable1, m_pTable2})
        if (grid) {
            grid->SetItemCountEx(1, 0, false, 1, 0);
            grid->Refresh(false);
        }
    if (m_pTable1)
        m_pTable1->UpdateBottomGrids();
    return true;
}
