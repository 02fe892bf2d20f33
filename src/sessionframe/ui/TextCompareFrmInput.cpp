// How a text pane takes its file: the path box's name, the Open and Close tools, drops, remote answers and the
// encoding the session posts.
#include "sessionframe/ui/TextCompareFrm.h"

#include <memory>

#include <wx/aui/auibar.h>
#include <wx/intl.h>
#include <wx/utils.h>

#include "commands/CommandIds.h"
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
#include "foundation/ui/CommandImages.h"
#include "model/CompareModes.h"
#include "session/OpenStartFolder.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "text/TextModes.h"
#include "themes/ui/KortaToolBarArt.h"
#include "widgets/ui/VdxComboBox.h"

namespace {

// The tools' pictures, by command id: the open-folder button and Close File.
constexpr int kOpenImage = 30219;
constexpr int kCloseImage = 30159;
// Toggle Browser View's picture.
constexpr int kBrowserImage = 30144;
// CTextModes::CloseFile's answer when the user kept the file (cancelled the save question).
constexpr int kCloseCancelled = 16;

} // namespace

wxAuiToolBar* vdxTextCompareFrm::CreateFileTools()
{
    auto* tools = new kortaThemes::kortaAuiToolBar(m_pAddressBarCtrl, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                                   wxAUI_TB_DEFAULT_STYLE | wxAUI_TB_PLAIN_BACKGROUND);
    tools->AddTool(kOpenTool, wxString(), vd::GetCommandImage(kOpenImage, 100, imagesNormal),
                   vd::GetCommandImage(kOpenImage, 100, imagesDisabled), wxITEM_NORMAL, _("Open"), wxString(),
                   nullptr);
    tools->AddTool(kCloseTool, wxString(), vd::GetCommandImage(kCloseImage, 100, imagesNormal),
                   vd::GetCommandImage(kCloseImage, 100, imagesDisabled), wxITEM_NORMAL, _("Close"), wxString(),
                   nullptr);
    // Git's diff files and the conflicts layout are not shown as pages.
    auto* session = dynamic_cast<vdMDIChildFrame*>(GetParent());
    const vdSessionDetails* details = session ? session->GetSessionDetails() : nullptr;
    if (!details || !(details->GetGitCreationFlags() & (VD_GIT_CREATE_DIFF | VD_GIT_CREATE_CONFLICTS))) {
        tools->AddTool(kBrowserTool, wxString(), vd::GetCommandImage(kBrowserImage, 100, imagesNormal),
                       vd::GetCommandImage(kBrowserImage, 100, imagesDisabled), wxITEM_NORMAL,
                       _("Toggle browser view"), wxString(), nullptr);
        tools->Bind(wxEVT_TOOL, [this](wxCommandEvent&) {
            if (auto* frame = dynamic_cast<vdMDIChildFrame*>(GetParent()))
                frame->ToggleTextBrowserView(m_iFrameNum);
        }, kBrowserTool);
        tools->Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) {
            bool shown = false;
            auto* frame = dynamic_cast<vdMDIChildFrame*>(GetParent());
            event.Enable(frame && frame->TextBrowserViewState(m_iFrameNum, shown));
        }, kBrowserTool);
    }
    tools->Realize();
    tools->EnableTool(kCloseTool, false);
    tools->Bind(wxEVT_TOOL, [this](wxCommandEvent&) { OpenFileDialog(); }, kOpenTool);
    tools->Bind(wxEVT_TOOL, [this](wxCommandEvent&) { CloseFolderClicked(); }, kCloseTool);
    // The tools' small ids must not reach the window's command handlers: the bar answers for them itself.
    tools->Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent&) {}, kOpenTool);
    // Close follows the pane's file however it came (typed, restored, from the places panel), and goes off
    // once it is closed.
    tools->Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) {
        auto* session = dynamic_cast<vdMDIChildFrame*>(GetParent());
        const vdSessionDetails* d = session ? session->GetSessionDetails() : nullptr;
        event.Enable(m_bCloseAllowed && (m_bFileLoaded || (d && d->IsFileNameSet(m_iFrameNum))));
    }, kCloseTool);
    return tools;
}

void vdxTextCompareFrm::BindPostedMessages()
{
    Bind(wxEventTypeTag<wxCommandEvent>(vdxEVT_SET_FTP_NAME), &vdxTextCompareFrm::OnSetFTPName, this);
    Bind(wxEventTypeTag<wxCommandEvent>(vdxWM_AB_SET_CODEPAGE), &vdxTextCompareFrm::OnSetCodePage, this);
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
        session->SaveLastUsedFileOrFolder();
    ApplyLoadResult(r);
    return r != 0;
}

void vdxTextCompareFrm::SetOpenStartFolder(vdMDIChildFrame& session)
{
    vdSessionDetails& d = *session.GetSessionDetails();
    const vdConfig* config = vdConfig::Instance();
    // The very first run starts at the toolkit's home folder, later runs at the one HOME names.
    const wxString home = korta_util::AddRemoveSlashes(
        config->IsVDXRunningVeryFirstTime() ? wxGetHomeDir() : korta_util::GetHomeDirectory(-1), 1, 0);
    wxString lastUsed[3];
    vdMDIChildFrame::GetLastUsedPaths(lastUsed[0], lastUsed[1], lastUsed[2], session.GetCompareMode());
    const int pane = m_iFrameNum;
    const std::wstring shown = m_pFileCombo ? m_pFileCombo->GetWindowText().ToStdWstring() : std::wstring();
    const std::wstring start =
        vd::OpenStartFolder(pane, config->BrowseFolderPathToUse() != 0, shown, d.m_sInitDir[0],
                            pane >= 1 && pane <= 3 ? lastUsed[pane - 1].ToStdWstring() : std::wstring(),
                            home.ToStdWstring());
    if (pane >= 1 && pane <= 3)
        d.m_sInitDir[static_cast<std::size_t>(pane - 1)] = start;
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
        session->WarnFolderInFilePane();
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
    const int r = tm->CloseFile(static_cast<unsigned char>(m_iFrameNum), 1, 1, 0, 0, 1);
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

void vdxTextCompareFrm::OnSetCodePage(wxCommandEvent& event)
{
    std::unique_ptr<stPostMessageParams> params(static_cast<stPostMessageParams*>(event.GetClientData()));
    event.SetClientData(nullptr);
    std::unique_ptr<korta_util::CVD_CPData> cp(
        params ? reinterpret_cast<korta_util::CVD_CPData*>(static_cast<std::uintptr_t>(params->lParam)) : nullptr);
    if (cp)
        SetCodePage(*cp);
}
