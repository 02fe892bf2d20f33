// The repositories pane's tool row: the count label, and its own refresh and add buttons, enabled only with Git
// on (the refresh also not while a search runs). A search the pane asks for stops the running one first, off the
// window thread.
#include "git/ui/GitRepositoriesPane.h"

#include <memory>
#include <mutex>

#include <wx/intl.h>
#include <wx/sizer.h>

#include "config/Config.h"
#include "foundation/services/AppServices.h"
#include "foundation/services/MessageParams.h"
#include "foundation/services/UiScale.h"
#include "foundation/ui/FileDialogs.h"
#include "git/GitRepositoriesList.h"
#include "git/GitScanMessages.h"
#include "git/GitWrapper.h"
#include "themes/ui/KortaButton.h"
#include "widgets/ui/BmpProvider.h"
#include "widgets/ui/VDStatic.h"

namespace {

// The picture of a button in the state it shows (a picture id: an int would name a command's picture).
wxBitmap ButtonImage(VDBMP_ID iImage, bool bEnabled)
{
    return vdBmpProvider::GetScaledBmp(iImage, korta_util::GetScale(), bEnabled ? imagesNormal : imagesDisabled);
}

// The folder the chooser opens at: the one last added, else the program's folder, with a trailing "/".
wxString AddStartFolder()
{
    wxString folder = vdConfig::Instance()->InitPathGitRepo();
    if (folder.empty())
        if (const vd::AppServices* app = vd::GetAppServices())
            folder = app->m_szAppDir;
    if (!folder.EndsWith("/"))
        folder += "/";
    return folder;
}

} // namespace

void CVD_WS_GitRepositoriesPane::CreateToolRow(wxSizer* sizer)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(row, 0, wxEXPAND | wxALL, 0);
    const int flags = wxALIGN_CENTER_VERTICAL | wxALL;
    m_pSttcCount = new CVDStatic(this, kCountLabelId, wxEmptyString);
    row->Add(m_pSttcCount, 1, flags, 3);
    m_wndToolBar.push_back(m_pSttcCount);
    struct Button {
        int id;
        VDBMP_ID image;
        const char* tip;
    };
    for (const Button& button : {Button{kRefreshButtonId, VDBMP_MISC_REFRESH, "Refresh repositories"},
                                 Button{kAddButtonId, VDBMP_MISC_PLUS, "Add repository"}}) {
        auto* control = new kortaThemes::kortaBitmapButton(0, this, button.id, wxPoint(0, 0),
                                                           ButtonImage(button.image, true), wxDefaultPosition,
                                                           wxDefaultSize, wxBU_AUTODRAW);
        control->SetToolTip(wxGetTranslation(button.tip));
        row->Add(control, 0, flags, 3);
        m_wndToolBar.push_back(control);
        const bool refresh = button.id == kRefreshButtonId;
        Bind(
            wxEVT_UPDATE_UI,
            [this, control, refresh, image = button.image](wxUpdateUIEvent& event) {
                const bool on = vdConfig::Instance()->Git() && (!refresh || m_bRefreshRepEnabled);
                event.Enable(on);
                // The disabled picture with the disabled state: the button draws the one it is given.
                if (on != control->IsEnabled())
                    control->SetBitmapLabel(ButtonImage(image, on));
            },
            button.id);
    }
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { GitRepositoryRefreshBtn(); }, kRefreshButtonId);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { GitRepositoryAddBtn(); }, kAddButtonId);
}

void CVD_WS_GitRepositoriesPane::GitRepositoryAddBtn()
{
    if (!vdConfig::Instance()->Git())
        return;
    wxString chosen;
    if (!korta_util::KORTA_GetOpenFilePathW(wxGetTopLevelParent(this), _("Open folder with repositories"),
                                            AddStartFolder(), chosen, false, nullptr, false, 0) ||
        chosen.empty())
        return;
    vdConfig::Instance()->SetInitPathGitRepo(chosen);
    StartGitRepositoriesScan(chosen.ToStdWstring(), vdgit::scan::kAddThisPath);
}

void CVD_WS_GitRepositoriesPane::GitRepositoryRefreshBtn()
{
    if (!vdConfig::Instance()->Git() || !m_pGit || !m_bRefreshRepEnabled)
        return;
    m_pGit->m_gitRepositories.TestForRemovedFolders();
    StartGitRepositoriesScan(L"", vdgit::scan::kIgnoreCached);
}

void CVD_WS_GitRepositoriesPane::StartGitRepositoriesScan(const std::wstring& sPath, int iScanFlags)
{
    if (!m_pGit || !m_pGit->m_bGit)
        return;
    // Paths to restore while a search runs: that search stops here, so this one asks for a full search when it
    // is done.
    if ((iScanFlags & vdgit::scan::kUpdateHiddenPaths) && !sPath.empty() && IsScanningRunning())
        iScanFlags |= vdgit::scan::kPostUpdate;
    auto* request = new stSendMessageParams;
    request->iAux1 = kScanRequest;
    request->iAux2 = iScanFlags;
    request->sAux1 = sPath;
    request->pAux1 = this;
    request->pAux2 = m_pGit; // read here: the core changes on the window thread only
    request->iAux3 = ++m_iLatestRequest;
    m_requests.Hand(request, [this](const stSendMessageParams& here) { RunWorkerRequest(here); });
}

void CVD_WS_GitRepositoriesPane::RunWorkerRequest(const stSendMessageParams& request)
{
    const CGitWorkerRequests::Running running(m_requests);
    // One request at a time, and only the newest starts: an older one run late would stop the newer search.
    const std::lock_guard<std::mutex> lock(m_requestLock);
    if (request.iAux3 != m_iLatestRequest.load())
        return;
    TryToStopGitSearchThread();
    if (auto* git = static_cast<CGitWrapper*>(request.pAux2))
        StartSearchRepositoriesThread(*git, request.sAux1.ToStdWstring(), request.iAux2);
}
