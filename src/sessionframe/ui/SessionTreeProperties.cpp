// The properties of open and saved sessions, and new saved sessions, through the session properties dialog.
#include "foundation/compare/CompareMode.h"
#include "sessionframe/ui/SessionTreeCtrl.h"

#include <memory>

#include <wx/app.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>

#include "foundation/services/UiScale.h"
#include "foundation/services/ActivateDisabler.h"
#include "foundation/text/HexCodec.h"
#include "session/NewSessionDefaults.h"
#include "session/OpenSession.h"
#include "session/SavedSessionsHost.h"
#include "session/SessionDetails.h"
#include "session/SessionSetup.h"
#include "session/FolderSettingsChange.h"
#include "session/TableSettingsChange.h"
#include "session/TextSettingsChange.h"
#include "sessionframe/ui/SessionProperties.h"

namespace {

wxWindow* DialogParent()
{
    return wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
}

vdSessionDetails* RecordOf(vdOpenSession* session)
{
    vdSessionSetup* setup = session ? session->GetSessionSetup() : nullptr;
    return setup ? setup->GetSessionDetails() : nullptr;
}

// The name a session string carries, read as its mode's record reads it; empty outside the modes.
wxString NameOfString(const wxString& strProp)
{
    const int mode = vdSessionDetails::GetSessionType(strProp.ToStdWstring(), nullptr);
    if (mode < 1 || mode > 9)
        return wxString();
    vdSessionDetails record(mode, nullptr);
    record.StringToSession(strProp.ToStdWstring(), -1);
    return record.GetSessionName();
}

// A session refreshed from its properties lays its panes out again: one pixel smaller than the active session,
// then one larger than that, which is where it began when it is the active one.
void NudgeLayout(vdSavedSessionsHost* host, vdOpenSession* refreshed)
{
    auto* active = dynamic_cast<wxWindow*>(host ? host->GetActiveSession() : nullptr);
    auto* window = dynamic_cast<wxWindow*>(refreshed);
    if (!active || !window)
        return;
    wxSize size = active->GetSize();
    window->SetSize(size.x - 1, size.y - 1);
    size = active->GetSize();
    window->SetSize(size.x + 1, size.y + 1);
}

} // namespace

int vdxSessionTreeCtrl::ShowPropertiesDialog(vdxSessionProperties& dlg, bool bBinary, bool bCapMaxSize)
{
    const wxSize best = dlg.m_nbSessionProperties->GetBestSize();
    wxSize size(best.x + static_cast<int>(vd::VDScale(bBinary ? 110 : 30)),
                best.y + static_cast<int>(vd::VDScale(150)) + static_cast<int>(vd::VDReverseScale(20)));
    // Never smaller than the controls need.
    size.IncTo(dlg.GetMinSize());
    dlg.SetSize(size);
    wxSize maximum = size;
    if (bCapMaxSize)
        maximum.IncTo(dlg.GetMinSize());
    dlg.SetMaxSize(maximum);
    korta_util::CVDOnActivateDisabler hold;
    return dlg.ShowModal();
}

vdOpenSession* vdxSessionTreeCtrl::OpenSessionWithUUID(const wxString& sUUID) const
{
    if (!m_host || sUUID.empty())
        return nullptr;
    for (int page = 0; page < m_host->GetSessionsCount(); ++page) {
        vdOpenSession* open = m_host->GetSessionAt(page);
        if (open && SessionStringField(open->GetSettings(false), 1) == sUUID)
            return open;
    }
    return nullptr;
}

void vdxSessionTreeCtrl::UpdateNodeFromDialog(wxTreeItemId id)
{
    if (GetNodeType(id) != kSession || m_nSessionUpdated != 1)
        return;
    // A group's sessions are its children: the group's stored list follows the node.
    SetNodeProp(id, m_stSession.strSessionProp);
    SetItemImage(id, GetImageListIndex(m_stSession.strSessionProp));
    Changed();
}

void vdxSessionTreeCtrl::OpenSessionPropertiesDialog(vdOpenSession* pParentSession, bool bOpened)
{
    vdSessionDetails* record = RecordOf(pParentSession);
    if (!record)
        return;
    const wxString current = pParentSession->GetSettings(false);
    vdxSessionProperties dlg(DialogParent(), this, current, record, bOpened, wxTreeItemId(), false);
    const wxTreeItemId node = GetTreeItemIndex(current);
    const int mode = vdSessionDetails::GetSessionType(current.ToStdWstring(), nullptr);
    if (!node.IsOk() || GetItemParent(node) != GetRootItem()) {
        dlg.m_strGrpName = node.IsOk() ? GetItemText(GetItemParent(node)) : wxString();
        if (wxTextCtrl* group = dlg.GroupNameField(mode))
            group->ChangeValue(dlg.m_strGrpName);
    }
    m_nSessionUpdated = 0;
    const vd::TextSessionSettings before = vd::TextSessionSettings::Of(*record);
    const vd::FolderSessionSettings folderBefore = vd::FolderSessionSettings::Of(*record);
    const vd::TableSessionSettings tableBefore = vd::TableSessionSettings::Shown(*record);
    const int result = ShowPropertiesDialog(dlg, record->IsBSModes(), true);
    // The dialog has read what it stored into the session's own record (after an Apply also when it was
    // cancelled); the views follow the record, so that they never show other settings than it holds.
    pParentSession->ApplyEditedTextSettings(
        vd::TextSettingsChange::Between(before, vd::TextSessionSettings::Of(*record)));
    pParentSession->ApplyEditedFolderSettings(vd::FolderSettingsChange::Between(
        folderBefore, vd::FolderSessionSettings::Of(*record), m_nSessionUpdated == 1));
    pParentSession->ApplyEditedTableSettings(
        vd::TableSettingsChange::Between(tableBefore, vd::TableSessionSettings::Of(*record)));
    if (result != vdxSessionProperties::kOk && result != vdxSessionProperties::kOkAndRun)
        return;
    const wxString stored = m_stSession.strSessionProp;
    vdOpenSession* open = OpenSessionWithUUID(record->GetSessionUUID());
    if (open) {
        // The record holds the new settings already; only OK and Run loads and compares again with them.
        open->SetSessionTitle(record->GetSessionName(), true);
        if (result == vdxSessionProperties::kOkAndRun) {
            open->RunEditedSession();
            NudgeLayout(m_host, open);
        }
    } else if (m_nSessionUpdated == 1) {
        LoadSession(stored);
    }
    if (node.IsOk() && m_nSessionUpdated == 1) {
        UpdateNodeFromDialog(node);
        SetItemText(node, NameOfString(GetNodeProp(node)));
        Changed();
    }
}

void vdxSessionTreeCtrl::InvokePropertiesDlg()
{
    const wxTreeItemId node = m_RClickItemId;
    if (GetNodeType(node) != kSession)
        return;
    wxString strProp = GetNodeProp(node);
    int mode = -1;
    vdOpenSession* open = OpenSessionWithUUID(SessionStringField(strProp, 1));
    if (open) {
        // The user sees the session as it is now, not as it was saved.
        strProp = open->GetSettings(false);
        mode = open->GetCompareMode();
    }
    if (mode < 0)
        mode = vdSessionDetails::GetSessionType(strProp.ToStdWstring(), nullptr);
    if (strProp.empty() || mode < 0 || !m_host || !m_host->GetActiveSession())
        return;
    vdSessionDetails record(mode, nullptr);
    record.StringToSession(strProp.ToStdWstring(), mode);
    vdxSessionProperties dlg(DialogParent(), this, strProp, &record, open != nullptr, node, false);
    if (GetItemParent(node) != GetRootItem()) {
        dlg.m_strGrpName = GetItemText(GetItemParent(node));
        const int storedMode = vdSessionDetails::GetSessionType(GetNodeProp(node).ToStdWstring(), nullptr);
        if (wxTextCtrl* group = dlg.GroupNameField(storedMode))
            group->ChangeValue(dlg.m_strGrpName);
    }
    m_nSessionUpdated = 0;
    ShowPropertiesDialog(dlg, record.IsBSModes(), false);
    if (m_nSessionUpdated != 1)
        return;
    UpdateNodeFromDialog(node);
    SetItemText(node, NameOfString(GetNodeProp(node)));
    Changed();
}

void vdxSessionTreeCtrl::AddNewSession(const wxString& strName)
{
    // The new node goes after the last top-level session.
    wxTreeItemId lastSession;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = GetFirstChild(GetRootItem(), cookie); child.IsOk();
         child = GetNextChild(GetRootItem(), cookie))
        if (GetNodeType(child) == kSession)
            lastSession = child;
    const stNewSessionDefault start = NewSessionDefault(strName, korta::GenerateUUID());
    // A label of no kind has nothing to start from.
    if (start.iMode == VD_MODE_NONE)
        return;
    vdSessionDetails record(start.iMode, nullptr);
    record.StringToSession(start.strProp.ToStdWstring(), start.iMode);
    vdxSessionProperties dlg(DialogParent(), this, start.strProp, &record, false, GetRootItem(), true);
    m_nSessionUpdated = 0;
    const int result = ShowPropertiesDialog(dlg, record.IsBSModes(), true);
    if ((result != vdxSessionProperties::kOk && result != vdxSessionProperties::kOkAndRun) || m_nSessionUpdated != 1)
        return;
    const wxString stored = m_stSession.strSessionProp;
    // A full notebook leaves the session unopened, quietly: it is saved all the same. OK and Run compares the
    // session opened, as it does an open one; OK leaves that to its go tool.
    if (!NotebookFull() && LoadSession(stored) && result == vdxSessionProperties::kOkAndRun)
        if (vdOpenSession* open = OpenSessionWithUUID(record.GetSessionUUID())) {
            open->RunEditedSession();
            NudgeLayout(m_host, open);
        }
    RemovePlaceholder();
    InsertSession(GetRootItem(), lastSession, stored);
    Changed();
}
