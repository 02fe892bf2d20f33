// vdSessionGoTool: the keys a session's go tool takes once the keyboard has reached it.
#include "sessionframe/ui/SessionGoTool.h"

#include <wx/aui/auibar.h>
#include <wx/aui/framemanager.h>

#include "folders/ui/DirAddressBar.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/ui/VdxAuiToolBar.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/TextCompareFrm.h"
#include "sessionframe/ui/table/TableView.h"
#include "sessionframe/ui/folder/FolderView.h"
#include "table/ui/TableCompareFrm.h"
#include "widgets/ui/AddressBarTools.h"
#include "widgets/ui/VdxComboBox.h"

namespace {

bool GoBarHasFocus(const wxAuiToolBar* bar)
{
    const wxWindow* focus = wxWindow::FindFocus();
    return bar && focus && (focus == bar || bar->IsDescendant(const_cast<wxWindow*>(focus)));
}

// The go tool no longer looks as under the pointer. It stays usable: only its hover look goes.
void LeaveGoTool(wxAuiToolBar* bar)
{
    if (wxAuiToolBarItem* tool = bar->FindTool(kGoToolId)) {
        tool->SetState(tool->GetState() & ~wxAUI_BUTTON_STATE_HOVER);
        bar->Refresh(false);
    }
}

void EnterGoTool(wxAuiToolBar* bar)
{
    bar->SetFocus();
    if (auto* tools = dynamic_cast<vdxAuiToolBar*>(bar))
        tools->SetHoverItemFocus(kGoToolId);
}

} // namespace

void vdSessionGoTool::OnGoToolKey(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER || key == WXK_SPACE) {
        PlayToolBar(true);
        return;
    }
    // Tab is taken here: the toolkit's own order would go on past the panes' boxes.
    if (key == WXK_TAB) {
        TabOrderGoButton();
        return;
    }
    event.Skip();
}

void vdSessionGoTool::TabOrderGoButton()
{
    if (!m_frame.GetSessionDetails())
        return;
    const int mode = m_frame.GetCompareMode();
    vdxComboBox* target = nullptr;
    // Of a pair of go tools, the first hands on to the second in a three-way session.
    auto pair = [&](wxAuiToolBar* first, wxAuiToolBar* second, bool threeWay) {
        if (GoBarHasFocus(first)) {
            LeaveGoTool(first);
            if (threeWay && second && second->IsShownOnScreen()) {
                EnterGoTool(second);
                return false;
            }
            return true;
        }
        if (GoBarHasFocus(second)) {
            LeaveGoTool(second);
            return true;
        }
        return false;
    };
    if (mode == VD_MODE_TEXT || mode == VD_MODE_TEXT_3WAY || mode == VD_MODE_GIT) {
        if (pair(m_frame.TextView().m_toolbarGoButtonTMS1, m_frame.TextView().m_toolbarGoButtonTMS2,
                 mode == VD_MODE_TEXT_3WAY) &&
            m_frame.TextPane(1))
            target = m_frame.TextPane(1)->GetFileCombo();
    } else if (mode == VD_MODE_BINARY_FAST || mode == VD_MODE_BINARY_SMART) {
        vdSessionView* view = m_frame.ActiveView();
        const std::vector<wxAuiToolBar*> tools = view ? view->GoToolBars() : std::vector<wxAuiToolBar*>();
        wxAuiToolBar* go = tools.empty() ? nullptr : tools.front();
        if (GoBarHasFocus(go) && view->PathBox(1)) {
            LeaveGoTool(go);
            target = view->PathBox(1);
        }
    } else if (mode == VD_MODE_TABLE) {
        const vdTableView& table = m_frame.View<vdTableView>();
        if (GoBarHasFocus(table.m_toolbarGoButtonTable) && table.TablePane(1)) {
            LeaveGoTool(table.m_toolbarGoButtonTable);
            target = table.TablePane(1)->GetFileCombo();
        }
    } else if (korta_util::IsDSModes(mode)) {
        const vdFolderView& folders = m_frame.View<vdFolderView>();
        if (folders.m_pFMSAddressBar1 &&
            pair(folders.m_toolbarGoButtonFMS1, folders.m_toolbarGoButtonFMS2, mode == VD_MODE_FOLDER_3WAY))
            target = folders.m_pFMSAddressBar1->GetCombo();
    }
    if (!target)
        return;
    // The box shows its full path while it has the focus.
    if (const wxString full = target->GetWindowText(); !full.empty())
        target->ChangeValue(full);
    target->SetFocus();
}
