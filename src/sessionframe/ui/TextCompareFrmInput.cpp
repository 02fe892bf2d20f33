// How a text pane takes its file: the path box's name, the Open and Close tools, drops, remote answers and the
// encoding the session posts.
#include "sessionframe/ui/TextCompareFrm.h"

#include <cstdint>
#include <memory>

#include <wx/aui/auibar.h>
#include <wx/intl.h>
#include <wx/utils.h>

#include "commands/CommandIds.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/compare/GitModeBits.h"
#include "config/Config.h"
#include "foundation/services/CPData.h"
#include "foundation/files/FileTests.h"
#include "foundation/paths/PathHelpers.h"
#include "foundation/paths/RemotePath.h"
#include "foundation/files/UserFolders.h"
#include "foundation/services/MessageParams.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/services/RemoteAnswer.h"
#include "model/CompareModes.h"
#include "session/OpenStartFolder.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "text/TextModes.h"
#include "widgets/ui/VdxComboBox.h"

namespace {

// CTextSaving::CloseFile's answer when the user kept the file (cancelled the save question).
constexpr int kCloseCancelled = 16;

} // namespace

void vdxTextCompareFrm::OnAddressTool(int iToolId)
{
    switch (iToolId) {
    case kOpenTool: OpenFileDialog(); break;
    case kCloseTool: CloseFolderClicked(); break;
    case kRemoteOpenTool:
        if (auto* frame = dynamic_cast<vdMDIChildFrame*>(GetParent()))
            frame->Inputs().OpenRemoteInput(m_iFrameNum, VD_MODE_TEXT);
        break;
    case kBrowserTool:
        if (auto* frame = dynamic_cast<vdMDIChildFrame*>(GetParent()))
            frame->TextView().WebViews().ToggleTextBrowserView(m_iFrameNum);
        break;
    default: break;
    }
}

bool vdxTextCompareFrm::IsAddressToolEnabled(int iToolId) const
{
    auto* session = dynamic_cast<vdMDIChildFrame*>(GetParent());
    switch (iToolId) {
    // A file from a server takes the pane's place as an opened one does.
    case kOpenTool:
    case kRemoteOpenTool: return m_bOpenAllowed;
    case kCloseTool: {
        // Close follows the pane's file however it came (typed, restored, from the places panel), and goes off
        // once it is closed.
        const vdSessionDetails* d = session ? session->GetSessionDetails() : nullptr;
        return m_bCloseAllowed && (m_bFileLoaded || (d && d->IsFileNameSet(m_iFrameNum)));
    }
    case kBrowserTool: {
        bool shown = false;
        return session && session->TextView().WebViews().TextBrowserViewState(m_iFrameNum, shown);
    }
    default: return false;
    }
}

void vdxTextCompareFrm::BindPostedMessages()
{
    Bind(wxEventTypeTag<wxCommandEvent>(vdxEVT_SET_FTP_NAME), &vdxTextCompareFrm::OnSetFTPName, this);
    Bind(wxEventTypeTag<wxCommandEvent>(vdxWM_GIT_GET_REPOSITORY_ICON), &vdxTextCompareFrm::OnGetRepositoryIcon, this);
    Bind(wxEventTypeTag<wxCommandEvent>(vdxWM_GIT_UPDATE_THREAD_STATE), &vdxTextCompareFrm::OnUpdateThreadState, this);
}

void vdxTextCompareFrm::OnGetRepositoryIcon(wxCommandEvent& event)
{
    event.Skip();
    // The record lives in the asking worker's frame; it reads the answer once it is marked processed.
    if (auto* record = static_cast<stSendMessageParams*>(event.GetClientData())) {
        record->iRet = ~std::uint64_t{0};
        record->bProcessed_ = true;
    }
}

void vdxTextCompareFrm::OnUpdateThreadState(wxCommandEvent& event)
{
    std::unique_ptr<stPostMessageParams> params(static_cast<stPostMessageParams*>(event.GetClientData()));
    event.SetClientData(nullptr);
}

wxString vdxTextCompareFrm::GetFileName() const
{
    return m_pFileCombo && !m_pFileCombo->GetValue().empty() ? m_pFileCombo->GetWindowText() : wxString();
}

void vdxTextCompareFrm::SetFileName(const wxString& sPath, bool bSendUpdateMessage)
{
    if (sPath.empty())
        return;
    if (m_pFileCombo) {
        // Set as typed when asked: the box's listeners (the session's Go button) hear of it.
        if (bSendUpdateMessage)
            m_pFileCombo->SetValue(sPath);
        m_pFileCombo->SetWindowText(sPath, sPath, true);
        // The box's least width follows its file's name.
        FitCodePage(m_pAddressBarCtrl->GetClientSize().x);
        m_pAddressBarCtrl->Layout();
    }
    m_bFileLoaded = true;
    SetButtonsStatus(true);
}

void vdxTextCompareFrm::SetButtonsStatus(bool bEnable)
{
    if (!m_pFileTools)
        return;
    m_pFileTools->EnableTool(kCloseTool, bEnable && m_bCloseAllowed);
    m_pFileTools->Refresh(false);
}

void vdxTextCompareFrm::ApplyLoadResult(unsigned r)
{
    auto* session = dynamic_cast<vdMDIChildFrame*>(GetParent());
    m_bFileLoaded = r != 0;
    SetButtonsStatus(m_bFileLoaded);
    if (!session || !m_bFileLoaded)
        return;
    session->UpdateTabCaption(false);
    session->SetGoBtnState(korta_util::GetGoButtonStateOnLoadResult(static_cast<int>(r), false), false);
}

bool vdxTextCompareFrm::OpenFileDialog()
{
    auto* session = dynamic_cast<vdMDIChildFrame*>(GetParent());
    CTextModes* tm = session && session->GetSessionDetails() ? session->GetTextModes() : nullptr;
    if (!tm)
        return false;
    SetOpenStartFolder(*session);
    const unsigned r = tm->OnButtonOpen(static_cast<unsigned char>(m_iFrameNum));
    if (r != 0)
        session->PathBoxes().SaveLastUsedFileOrFolder();
    ApplyLoadResult(r);
    return r != 0;
}

void vdxTextCompareFrm::SetOpenStartFolder(vdMDIChildFrame& session)
{
    session.PathBoxes().PaneOpenStartFolder(m_iFrameNum, m_pFileCombo ? m_pFileCombo->GetWindowText() : wxString());
}

bool vdxTextCompareFrm::LoadDroppedFile(const wxString& sPath)
{
    auto* session = dynamic_cast<vdMDIChildFrame*>(GetParent());
    if (!session || !session->GetSessionDetails())
        return false;
    const bool remote = korta_util::IsFTPFile(sPath.wc_str(), nullptr);
    wxString path = korta_util::AddRemoveSlashes(sPath, 0, 0);
    path.Trim(true).Trim(false);
    CTextModes* tm = session->GetTextModes();
    if (!tm || (!remote && !korta_util::IsFileExistW(path.wc_str(), true))) {
        session->Inputs().WarnFolderInFilePane();
        return false;
    }
    std::wstring name = path.ToStdWstring();
    if (session->IsGitConflictMode() && m_iFrameNum <= 2) {
        const bool loaded = LoadDroppedGitFile(name);
        ApplyLoadResult(loaded ? 1 : 0);
        return loaded;
    }
    const unsigned r = tm->LoadFileText(static_cast<unsigned char>(m_iFrameNum), &name, true, false, false, false,
                                        true, false, false, false);
    ApplyLoadResult(r);
    return r != 0;
}

bool vdxTextCompareFrm::OnCloseFile()
{
    auto* session = dynamic_cast<vdMDIChildFrame*>(GetParent());
    CTextModes* tm = session && session->GetSessionDetails() ? session->GetTextModes() : nullptr;
    if (!tm)
        return false;
    // Kept when the user cancels the save of merged changes, or while a compare runs: the box still names the
    // file the pane holds.
    const int r = tm->Saving().CloseFile(static_cast<unsigned char>(m_iFrameNum), 1, 1, 0, 0, 1);
    if (r == 0 || r == kCloseCancelled)
        return false;
    if (m_pFileCombo)
        m_pFileCombo->SetWindowText(wxString(), wxString(), true);
    session->UpdateTabCaption(false);
    m_bFileLoaded = false;
    SetButtonsStatus(false);
    return true;
}

bool vdxTextCompareFrm::CloseFile()
{
    // The box is emptied once the file is closed, not before: a cancelled save question keeps both.
    if (!OnCloseFile())
        return false;
    if (m_pFileCombo)
        m_pFileCombo->SetValue(wxString());
    return true;
}

void vdxTextCompareFrm::CloseFolderClicked()
{
    auto* session = dynamic_cast<vdMDIChildFrame*>(GetParent());
    if (!session)
        return;
    // A Git session's files belong together (the sides of one conflict, one file's versions): Close ends the
    // session, through the main frame once this click is handled, as its own Close Session would.
    if (session->IsGitMode(0)) {
        if (wxWindow* top = wxGetTopLevelParent(this))
            top->GetEventHandler()->QueueEvent(new wxCommandEvent(wxEVT_MENU, ID_SESSION_CLOSE_ACTIVE_SESSION));
        return;
    }
    OnCloseFile();
    session->Layout();
}

bool vdxTextCompareFrm::TryToLoadFTPFile(const wxString& sRemotePath, const wxString& /*sAccountId*/)
{
    auto* session = dynamic_cast<vdMDIChildFrame*>(GetParent());
    CTextModes* tm = session && session->GetSessionDetails() ? session->GetTextModes() : nullptr;
    if (sRemotePath.empty() || !tm)
        return false;
    // The controller finds the account from the remote address itself.
    std::wstring name = sRemotePath.ToStdWstring();
    const unsigned r = tm->LoadFileText(static_cast<unsigned char>(m_iFrameNum), &name, true, false, false, false,
                                        true, false, false, false);
    ApplyLoadResult(r);
    return r != 0;
}

void vdxTextCompareFrm::OnSetFTPName(wxCommandEvent& event)
{
    std::unique_ptr<stFTPResponse> answer(static_cast<stFTPResponse*>(event.GetClientData()));
    event.SetClientData(nullptr);
    if (answer)
        TryToLoadFTPFile(answer->sRemotePath, answer->sAccountID);
}
