// vdSessionPathBoxes: the keyboard's way through the path boxes. Enter loads the typed path and starts the compare;
// Tab goes from one pane's path box to the next and then to the go tool; typing takes the typed text as the
// pane's path and readies the go tool; leaving a box (or clicking the go tool while in it) marks a changed path
// to be read before the next compare.
#include <array>

#include <wx/aui/auibar.h>
#include <wx/filefn.h>

#include "folders/ui/DirTreeFrame.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/compare/PaneNumbers.h"
#include "session/PaneHistory.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/GoButton.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/SessionPathBoxes.h"
#include "sessionframe/ui/TextCompareFrm.h"
#include "sessionframe/ui/table/TableView.h"
#include "sessionframe/ui/folder/FolderView.h"
#include "table/ui/TableCompareFrm.h"
#include "widgets/DragDropState.h"
#include "foundation/ui/VdxAuiToolBar.h"
#include "widgets/ui/VdxComboBox.h"

vdSessionDetails* vdSessionPathBoxes::Details() const { return m_frame.GetSessionDetails(); }

vdxComboBox* vdSessionPathBoxes::PathBox(int pane) const
{
    const int mode = m_frame.GetCompareMode();
    if (korta_util::IsDSModes(mode) || korta_util::IsTableMode(mode) || korta_util::IsBSModes(mode)) {
        const vdSessionView* view = m_frame.ActiveView();
        return view ? view->PathBox(pane) : nullptr;
    }
    return m_frame.TextView().PathBox(pane);
}

int vdSessionPathBoxes::PathComboPanes() const
{
    const int mode = m_frame.GetCompareMode();
    if (korta_util::IsDSModes(mode))
        return mode == VD_MODE_FOLDER_3WAY ? 3 : 2;
    if (korta_util::IsTableMode(mode) || korta_util::IsBSModes(mode))
        return 2;
    return PathBoxPanes(mode);
}

bool vdSessionPathBoxes::FocusPathBox(int pane, bool bTextEvent)
{
    vdxComboBox* box = PathBox(pane);
    if (!box || !box->IsShownOnScreen())
        return false;
    const wxString full = box->GetWindowText();
    if (!full.empty()) {
        if (bTextEvent)
            box->SetValue(full);
        else
            box->ChangeValue(full);
    }
    box->SetFocus();
    return true;
}

void vdSessionPathBoxes::FocusAfterPairPane(int pane, bool bTextEvent)
{
    if (pane == 1)
        FocusPathBox(2, bTextEvent);
    else if (pane == 2)
        m_frame.GoTool().FocusGoTool();
}

void vdSessionPathBoxes::EnterInPathCombo(int pane, wxKeyEvent& /*event*/)
{
    if (!Details())
        return;
    m_frame.m_btComboFocus = pane;
    // The go tool starts the compare, once the pane has taken the path (a table session once both sides have
    // theirs).
    const bool tables = korta_util::IsTableMode(m_frame.GetCompareMode());
    const bool taken = m_frame.Inputs().OnEnterPress(false, true, false, false, false, true) != 0 &&
                       (!tables || (!m_frame.View<vdTableView>().GetTableFile1().empty() &&
                                    !m_frame.View<vdTableView>().GetTableFile2().empty()));
    if (!taken)
        return;
    m_frame.GoTool().RemoveFocusGoButton();
    m_frame.GoTool().PlayToolBar(true);
}

void vdSessionPathBoxes::TabInPathCombo(int pane)
{
    const int mode = m_frame.GetCompareMode();
    if (korta_util::IsTSModes(mode, 0))
        m_frame.TextView().TabInPathCombo(pane);
    else if (korta_util::IsTableMode(mode))
        m_frame.View<vdTableView>().TabInPathCombo(pane);
    else if (vdSessionView* view = korta_util::IsBSModes(mode) ? m_frame.ActiveView() : nullptr)
        view->TabInPathCombo(pane);
    else if (korta_util::IsDSModes(mode))
        m_frame.View<vdFolderView>().TabInPathCombo(pane);
}

void vdSessionPathBoxes::PathComboTextChanged(int pane, const wxString& text)
{
    if (!Details() || pane < 1 || pane > 3)
        return;
    ChangeTextWrapper();
    if (!Details()->m_bFTPFile[static_cast<std::size_t>(vd::ZeroBasedOf(pane))] && !text.empty())
        m_frame.Inputs().m_bGetFilePaths = 1;
}

bool vdSessionPathBoxes::ShowsAlias() const
{
    if (!Details())
        return false;
    for (int slot = 1; slot <= 3; ++slot)
        if (Details()->IsAliasSet(slot))
            return true;
    return false;
}

bool vdSessionPathBoxes::IsPaneFileSet(int pane) const
{
    return Details() && Details()->IsFileNameSet(pane);
}

void vdSessionPathBoxes::ChangeTextWrapper()
{
    vd::ClearTreeAndExternalDrag();
    if (!Details())
        return;
    bool changed = false;
    for (int pane = 1; pane <= PathComboPanes(); ++pane) {
        vdxComboBox* box = PathBox(pane);
        if (!box || !box->IsTextTyped())
            continue;
        const wxString typed = box->GetValue();
        if (typed.empty())
            continue;
        // A pick from the list puts the entry's label in the box first: the path is the one the entry keeps, as
        // the label may be shortened or show bytes escaped. "<clear history>" is no path; its pick asks first.
        const int picked = box->GetSelection();
        if (picked != wxNOT_FOUND && box->GetString(static_cast<unsigned>(picked)) == typed) {
            wxString path;
            box->VDxGetLBtext(picked, path);
            if (path.empty() || path == vd::ClearHistoryEntry())
                continue;
            box->SetWindowText(path, typed, true);
            changed = true;
            continue;
        }
        // What was typed is the pane's path from now on (a text holding the shortening marker never is).
        box->SetWindowText(typed, typed, false);
        changed = true;
    }
    if (!changed)
        return;
    // A typed folder or binary path waits for the go command: it is not compared as a load would be.
    if (korta_util::IsDSModes(m_frame.GetCompareMode()) || korta_util::IsBSModes(m_frame.GetCompareMode()))
        m_frame.Inputs().m_bCallOnGoClick = false;
    if (!m_frame.m_btDownloadingState && !m_frame.IsInProgress() && m_frame.m_nFMSThreadsCounter < 1)
        m_frame.SetGoBtnState(VD_GO_READY, false);
}

void vdSessionPathBoxes::KillFocusWrapper(int pane, bool bForce)
{
    vdxComboBox* box = PathBox(pane);
    if (!box || !Details())
        return;
    const wxString text = box->GetWindowText();
    // The box holds the slot's path, or its title where the title stands for the path: either is no change.
    const auto slot = static_cast<unsigned char>(pane);
    const bool unchanged = text == Details()->SelectFileName(slot, 0) ||
                           text == Details()->SelectFileName(slot, vdSessionDetails::kSelectNoAlias);
    if (bForce || !unchanged) {
        m_frame.m_btComboFocus = 0;
        if (!text.empty() && !Details()->m_bFTPFile[static_cast<std::size_t>(vd::ZeroBasedOf(pane))]) {
            box->ResetContextMenu();
            m_frame.Inputs().m_bGetFilePaths = 1;
        }
    }
}
