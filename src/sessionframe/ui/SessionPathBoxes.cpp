// vdMDIChildFrame: the keyboard's way through the path boxes. Enter loads the typed path and starts the compare;
// Tab goes from one pane's path box to the next and then to the go tool; typing takes the typed text as the
// pane's path and readies the go tool; leaving a box (or clicking the go tool while in it) marks a changed path
// to be read before the next compare.
#include <array>

#include <wx/aui/auibar.h>
#include <wx/filefn.h>

#include "folders/ui/DirTreeFrame.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/compare/PaneNumbers.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/GoButton.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/TextCompareFrm.h"
#include "sessionframe/ui/table/TableView.h"
#include "sessionframe/ui/folder/FolderView.h"
#include "table/ui/TableCompareFrm.h"
#include "widgets/DragDropState.h"
#include "foundation/ui/VdxAuiToolBar.h"
#include "widgets/ui/VdxComboBox.h"

vdxComboBox* vdMDIChildFrame::PathBox(int pane) const
{
    const int mode = GetCompareMode();
    if (korta_util::IsDSModes(mode) || korta_util::IsTableMode(mode) || korta_util::IsBSModes(mode)) {
        const vdSessionView* view = ActiveView();
        return view ? view->PathBox(pane) : nullptr;
    }
    return TextView().PathBox(pane);
}

int vdMDIChildFrame::PathComboPanes() const
{
    const int mode = GetCompareMode();
    if (korta_util::IsDSModes(mode))
        return mode == VD_MODE_FOLDER_3WAY ? 3 : 2;
    if (korta_util::IsTableMode(mode))
        return 2;
    return PathBoxPanes(mode);
}

bool vdMDIChildFrame::FocusPathBox(int pane, bool bTextEvent)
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

void vdMDIChildFrame::FocusAfterPairPane(int pane, bool bTextEvent)
{
    if (pane == 1)
        FocusPathBox(2, bTextEvent);
    else if (pane == 2)
        FocusGoTool();
}

void vdMDIChildFrame::FocusGoTool()
{
    const int mode = GetCompareMode();
    std::array<wxAuiToolBar*, 2> bars{TextView().m_toolbarGoButtonTMS1, TextView().m_toolbarGoButtonTMS2};
    if (korta_util::IsDSModes(mode))
        bars = {View<vdFolderView>().m_toolbarGoButtonFMS1, View<vdFolderView>().m_toolbarGoButtonFMS2};
    else if (korta_util::IsTableMode(mode))
        bars = {View<vdTableView>().m_toolbarGoButtonTable, nullptr};
    for (wxAuiToolBar* bar : bars)
        if (bar && bar->IsShownOnScreen()) {
            bar->SetFocus();
            // Drawn as under the pointer, the tool shows that Enter presses it.
            if (auto* tools = dynamic_cast<vdxAuiToolBar*>(bar))
                tools->SetHoverItemFocus(kGoToolId);
            return;
        }
}

void vdMDIChildFrame::EnterInPathCombo(int pane, wxKeyEvent& /*event*/)
{
    if (!m_pSessionDetails)
        return;
    m_btComboFocus = pane;
    // The go tool starts the compare, once the pane has taken the path (a table session once both sides have
    // theirs).
    const bool tables = korta_util::IsTableMode(GetCompareMode());
    const bool taken = OnEnterPress(false, true, false, false, false, true) != 0 &&
                       (!tables || (!View<vdTableView>().GetTableFile1().empty() &&
                                    !View<vdTableView>().GetTableFile2().empty()));
    if (!taken)
        return;
    RemoveFocusGoButton();
    PlayToolBar(true);
}

void vdMDIChildFrame::TabInPathCombo(int pane)
{
    const int mode = GetCompareMode();
    if (korta_util::IsTSModes(mode, 0))
        TextView().TabInPathCombo(pane);
    else if (korta_util::IsTableMode(mode))
        View<vdTableView>().TabInPathCombo(pane);
    else if (vdSessionView* view = korta_util::IsBSModes(mode) ? ActiveView() : nullptr)
        view->TabInPathCombo(pane);
    else if (korta_util::IsDSModes(mode))
        View<vdFolderView>().TabInPathCombo(pane);
}

void vdMDIChildFrame::PathComboTextChanged(int pane, const wxString& text)
{
    if (!m_pSessionDetails || pane < 1 || pane > 3)
        return;
    ChangeTextWrapper();
    if (!m_pSessionDetails->m_bFTPFile[static_cast<std::size_t>(vd::ZeroBasedOf(pane))] && !text.empty())
        m_bGetFilePaths = 1;
}

bool vdMDIChildFrame::ShowsAlias() const
{
    if (!m_pSessionDetails)
        return false;
    for (int slot = 1; slot <= 3; ++slot)
        if (m_pSessionDetails->IsAliasSet(slot))
            return true;
    return false;
}

bool vdMDIChildFrame::IsPaneFileSet(int pane) const
{
    return m_pSessionDetails && m_pSessionDetails->IsFileNameSet(pane);
}

void vdMDIChildFrame::ChangeTextWrapper()
{
    vd::ClearTreeAndExternalDrag();
    if (!m_pSessionDetails)
        return;
    bool changed = false;
    for (int pane = 1; pane <= PathComboPanes(); ++pane) {
        vdxComboBox* box = PathBox(pane);
        if (!box || !box->IsTextTyped())
            continue;
        const wxString typed = box->GetValue();
        if (typed.empty())
            continue;
        // What was typed is the pane's path from now on (a text holding the shortening marker never is).
        box->SetWindowText(typed, typed, false);
        changed = true;
    }
    if (!changed)
        return;
    // A typed folder or binary path waits for the go command: it is not compared as a load would be.
    if (korta_util::IsDSModes(GetCompareMode()) || korta_util::IsBSModes(GetCompareMode()))
        m_bCallOnGoClick = false;
    if (!m_btDownloadingState && !IsInProgress() && m_nFMSThreadsCounter < 1)
        SetGoBtnState(VD_GO_READY, false);
}

void vdMDIChildFrame::KillFocusWrapper(int pane, bool bForce)
{
    vdxComboBox* box = PathBox(pane);
    if (!box || !m_pSessionDetails)
        return;
    const wxString text = box->GetWindowText();
    const wxString current = m_pSessionDetails->SelectFileName(static_cast<unsigned char>(pane), 0);
    if (bForce || text != current) {
        m_btComboFocus = 0;
        if (!text.empty() && !m_pSessionDetails->m_bFTPFile[static_cast<std::size_t>(vd::ZeroBasedOf(pane))]) {
            box->ResetContextMenu();
            m_bGetFilePaths = 1;
        }
    }
}
