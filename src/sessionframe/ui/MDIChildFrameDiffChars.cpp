// vdMDIChildFrame: the next and previous changed-characters commands of a session, when they are offered,
// and the line editor that opens over a marked run.
#include "sessionframe/ui/MDIChildFrame.h"

#include <wx/event.h>

#include "foundation/compare/CompareMode.h"
#include "foundation/services/AppServices.h"
#include "session/SessionDetails.h"
#include "foundation/services/Prompt.h"
#include "table/TableCharDiffs.h"
#include "table/TableMode.h"
#include "table/ui/TableCtrl.h"
#include "text/TextModes.h"
#include "textview/ui/ListCtrlText3Ex.h"
#include "widgets/ui/AddressBarTools.h"

namespace {

// Highlighting mode without marks inside lines.
constexpr int kLineHighlighting = 2;

bool IsTextOrGit(int mode) { return korta_util::IsTSModes(mode, 0) || mode == VD_MODE_GIT; }

} // namespace

void vdMDIChildFrame::BindDiffCharCommands()
{
    Bind(wxEVT_MENU, &vdMDIChildFrame::OnPGGoNextChar, this, kToolGoNextChars);
    Bind(wxEVT_MENU, &vdMDIChildFrame::OnPGGoPrevChar, this, kToolGoPrevChars);
    Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Enable(GetGoNextCharEnabled()); }, kToolGoNextChars);
    Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Enable(GetGoPrevCharEnabled()); }, kToolGoPrevChars);
}

void vdMDIChildFrame::OnPGGoNextChar(wxCommandEvent& event)
{
    if (m_pSessionDetails && korta_util::IsTableMode(GetCompareMode()))
        MarkTableDiffChar(true);
    else if (m_pSessionDetails && IsTextOrGit(GetCompareMode()))
        MarkDiffChar(1);
    event.Skip();
}

void vdMDIChildFrame::OnPGGoPrevChar(wxCommandEvent& event)
{
    if (m_pSessionDetails && korta_util::IsTableMode(GetCompareMode()))
        MarkTableDiffChar(false);
    else if (m_pSessionDetails && IsTextOrGit(GetCompareMode()))
        MarkDiffChar(0);
    event.Skip();
}

int vdMDIChildFrame::MarkDiffChar(int bNext)
{
    CTextModes* tm = GetTextModes();
    if (!m_pSessionDetails || !tm || !IsTextOrGit(GetCompareMode()) ||
        m_pSessionDetails->m_iHighlightingMode == kLineHighlighting)
        return 0;
    const bool marked = bNext ? tm->SetNextMarkDifferenceChars() : tm->SetPrevMarkDifferenceChars();
    if (!marked)
        return 0;
    ShowMarkInEditor();
    return 1;
}

void vdMDIChildFrame::ShowMarkInEditor()
{
    const korta_util::CWordSelection& ws = TextState().m_stWordSelection;
    const bool open = m_pInPlaceEdit && m_pInPlaceEdit->IsShown() && TextState().m_bEditing;
    if (open && m_stEditLine.nActiveLine == ws.nControlLine && m_stEditLine.pParent == GetPaneList(ws.btFrameNum)) {
        m_pInPlaceEdit->SetSel(ws.nStartPos, ws.nEndPos);
        m_pInPlaceEdit->Refresh(false);
        return;
    }
    // An editor left on another line ends there (keeping what was typed) before the marked line opens.
    if (open)
        m_pInPlaceEdit->EndEdit();
    if (vd::TextViewSettings().m_bShowAdditionalFrame && GetShowMode() == 0 && OnEditString(1))
        m_bEditorOpenedByMark = true;
}

// Text and Git sessions offer a direction while every line is shown, the compare found something, the
// line has changed characters left in that direction and the highlighting marks characters at all.
bool vdMDIChildFrame::CharCommandEnabled(unsigned char btNext)
{
    if (korta_util::IsTableMode(GetCompareMode())) {
        vd::stTableCharMark mark;
        return TableCharDifference(btNext != 0, mark);
    }
    CTextModes* tm = GetTextModes();
    if (!m_pSessionDetails || !tm || !IsTextOrGit(GetCompareMode()) || m_bSessionClosed || GetShowMode() != 0)
        return false;
    if (!tm->GetNextPrevEnabledDIFF(btNext) || m_pSessionDetails->m_bCompareNothing)
        return false;
    const bool highlightingOff = tm->GetMTW() && m_pSessionDetails->m_iHighlightingMode == kLineHighlighting;
    return TextState().m_bEnToolbarOnComp && !highlightingOff;
}

bool vdMDIChildFrame::GetGoNextCharEnabled() { return CharCommandEnabled(1); }

bool vdMDIChildFrame::GetGoPrevCharEnabled() { return CharCommandEnabled(0); }

// ---- table sessions: the changed cells one by one, each with its changed characters ----

bool vdMDIChildFrame::TableCharDifference(bool bNext, vd::stTableCharMark& mark) const
{
    const CTableMode* tm = GetTableGridMode();
    // Under a show filter the grid rows skip rows: the walk is not offered, as for text.
    if (!m_pSessionDetails || !tm || IsInProgress() || m_bSessionClosed || !tm->m_TableWrapper.IsInited() ||
        m_pSessionDetails->GetTableShowMode(-1) != 0 ||
        m_pSessionDetails->m_iHighlightingMode == kLineHighlighting)
        return false;
    const int side = tm->m_nActiveView == 2 ? 1 : 0;
    const int row = tm->m_iActiveRow < 0 ? -1 : tm->m_shown.AlignedRow(tm->m_iActiveRow);
    const int column = tm->m_iActiveCol < 0 ? -1 : tm->m_shown.AlignedColumn(tm->m_iActiveCol);
    // The grid's index of the side's changed cells, built once a compare: the command states ask at every
    // update, and each build walks every changed cell of the compare.
    const CTableCtrl* grid = GetTableGrid(side + 1);
    const vd::CChangedCellIndex* changed =
        grid && grid->Wrapper() == &tm->m_TableWrapper ? &grid->ChangedCells() : nullptr;
    return vd::FindTableCharDifference(tm->m_TableWrapper, tm->m_shown, side, row, row < 0 ? -1 : column, bNext,
                                       mark, changed);
}

bool vdMDIChildFrame::MarkTableDiffChar(bool bNext)
{
    CTableMode* tm = GetTableGridMode();
    CTableCtrl* grid = tm ? GetTableGrid(tm->m_nActiveView == 2 ? 2 : 1) : nullptr;
    if (!grid || !tm->m_TableWrapper.IsInited() || IsInProgress())
        return false;
    vd::stTableCharMark mark;
    if (!TableCharDifference(bNext, mark)) {
        vd::GetPrompt().MessageBox(wxGetTranslation(bNext ? "No next difference" : "No previous difference").ToStdWstring(),
                                   wxGetTranslation("Veldane").ToStdWstring(), wxOK | wxICON_INFORMATION);
        return false;
    }
    grid->EndEdit(true);
    const int item = tm->m_shown.ItemOfRow(mark.row);
    grid->SetActiveCell(item, tm->m_shown.ItemOfColumn(mark.column));
    grid->SetFocus();
    // The run is the cell's selected text: a copy or find goes on from it.
    const int side = tm->m_nActiveView == 2 ? 1 : 0;
    tm->m_selection.text.frame = side + 1;
    tm->m_selection.text.line = item;
    tm->m_selection.text.cell = tm->m_TableWrapper.GetRealColumnNum(side, mark.column);
    tm->m_selection.text.startPos = static_cast<int>(mark.begin);
    tm->m_selection.text.endPos = static_cast<int>(mark.end);
    return true;
}
