// vdMDIChildFrame: the next and previous changed-characters commands of a session, when they are offered,
// and the line editor that opens over a marked run.
#include "sessionframe/ui/MDIChildFrame.h"

#include <wx/event.h>

#include "foundation/compare/CompareMode.h"
#include "foundation/services/AppServices.h"
#include "session/SessionDetails.h"
#include "foundation/services/Prompt.h"
#include "sessionframe/ui/table/TableView.h"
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
        View<vdTableView>().MarkTableDiffChar(true);
    else if (m_pSessionDetails && IsTextOrGit(GetCompareMode()))
        MarkDiffChar(1);
    event.Skip();
}

void vdMDIChildFrame::OnPGGoPrevChar(wxCommandEvent& event)
{
    if (m_pSessionDetails && korta_util::IsTableMode(GetCompareMode()))
        View<vdTableView>().MarkTableDiffChar(false);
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
    const bool open = TextView().m_pInPlaceEdit && TextView().m_pInPlaceEdit->IsShown() && TextState().m_bEditing;
    if (open && TextView().m_stEditLine.nActiveLine == ws.nControlLine && TextView().m_stEditLine.pParent == TextView().GetPaneList(ws.btFrameNum)) {
        TextView().m_pInPlaceEdit->SetSel(ws.nStartPos, ws.nEndPos);
        TextView().m_pInPlaceEdit->Refresh(false);
        return;
    }
    // An editor left on another line ends there (keeping what was typed) before the marked line opens.
    if (open)
        TextView().m_pInPlaceEdit->EndEdit();
    if (vd::TextViewSettings().m_bShowAdditionalFrame && GetShowMode() == 0 && TextView().OnEditString(1))
        m_bEditorOpenedByMark = true;
}

// Text and Git sessions offer a direction while every line is shown, the compare found something, the
// line has changed characters left in that direction and the highlighting marks characters at all.
bool vdMDIChildFrame::CharCommandEnabled(unsigned char btNext)
{
    if (korta_util::IsTableMode(GetCompareMode())) {
        vd::stTableCharMark mark;
        return View<vdTableView>().TableCharDifference(btNext != 0, mark);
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

