// MainFrameFileLoads: a path picked in a browsing pane (the places panel's "Load ..." menu) loaded into a pane of the
// session on top or into a new session, and the pictures on session tabs.
#include <wx/filefn.h>
#include <wx/filename.h>

#include "app/FileExtensions.h"
#include "app/ui/MainFrameFileLoads.h"
#include "app/ui/MainFrameSessionNotebook.h"
#include "app/ui/VeldaneXFrame.h"
#include "config/Config.h"
#include "folders/ui/PlacesLoadMenu.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/compare/PaneNumbers.h"
#include "foundation/services/UiScale.h"
#include "foundation/files/FileTests.h"
#include "foundation/paths/ArchiveKind.h"
#include "foundation/paths/PathHelpers.h"
#include "foundation/paths/RemotePath.h"
#include "foundation/services/Prompt.h"
#include "model/CompareModes.h"
#include "session/OpenSession.h"
#include "session/SessionDetails.h"
#include "session/SessionSetup.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "text/TextModes.h"
#include "widgets/ui/BmpProvider.h"

namespace {

void Warn(const wxString& text)
{
    vd::GetPrompt().MessageBox(text.ToStdWstring(), _("Veldane").ToStdWstring(), wxOK | wxICON_EXCLAMATION);
}

// Where a text pane's file dialog starts: the file it shows, else the working folder.
void RememberStartFolder(vdSessionDetails& details, int pane)
{
    const std::wstring& shown = details.GetFileName(pane);
    details.m_sInitDir[static_cast<std::size_t>(vd::ZeroBasedOf(pane))] =
        !shown.empty() ? shown : korta_util::AddRemoveSlashes(wxGetCwd(), 1, 0).ToStdWstring();
}

// What "Load in new Session" opens for a path: mode and title.
struct NewSessionChoice {
    int iMode;
    wxString sTitle;
};

NewSessionChoice ChooseNewSession(const wxString& sPath, bool bIsDir, bool b3Way, CFileExtensions* extensions)
{
    if (bIsDir) {
        wxString folder = sPath;
        while (folder.length() > 1 && folder.EndsWith(wxFILE_SEP_PATH))
            folder.RemoveLast();
        return {b3Way ? VD_MODE_FOLDER_3WAY : VD_MODE_FOLDER, wxFileName(folder).GetName()};
    }
    const wxFileName name(sPath);
    stFilesExtensions found;
    if (extensions && !name.GetExt().empty())
        extensions->GetExtensionData("*." + name.GetExt(), found);
    if (found.wAutodetect == 1)
        return {b3Way ? VD_MODE_TEXT_3WAY : VD_MODE_TEXT, name.GetFullName()};
    return {VD_MODE_BINARY_FAST, name.GetFullName()};
}

} // namespace

void MainFrameFileLoads::BindLoadFileHandlers()
{
    m_frame.Bind(vdEVT_PLACES_LOAD, &MainFrameFileLoads::OnPlacesLoad, this);
}

void MainFrameFileLoads::OnPlacesLoad(wxCommandEvent& event)
{
    const wxString path = event.GetString();
    switch (static_cast<PlacesLoadTarget>(event.GetInt())) {
    case PlacesLoadTarget::Pane1:
    case PlacesLoadTarget::Pane2:
    case PlacesLoadTarget::Pane3: LoadFileToFrame(event.GetInt(), path, wxString(), -1); break;
    case PlacesLoadTarget::NewSession: LoadFileToNewSession(path, wxDirExists(path), wxString()); break;
    case PlacesLoadTarget::New3WaySession: LoadFileToNew3WaySession(path, wxDirExists(path), wxString()); break;
    default: event.Skip(); break;
    }
}

void MainFrameFileLoads::LoadFileToFrame(int frameNum, const wxString& path, const wxString& /*accountId*/, int iIsDir)
{
    vdMDIChildFrame* session = m_frame.GetActiveSessionFrame();
    if (!session || !session->GetSessionDetails())
        return;
    vdSessionDetails& details = *session->GetSessionDetails();
    int rule = iIsDir; // 0 file rule, 1 folder rule, anything else none
    if (iIsDir < 0) {
        const unsigned long kind = korta_util::IsArchiveOrFolderOrFile(path, 0);
        rule = kind == 2 ? 1 : kind == 0 ? 0 : -1;
    }
    if (rule == 0 && details.IsDSModes()) {
        Warn(_("Warning: You are trying to load file into Folder mode session.\nPlease change session's mode first."));
        return;
    }
    if (rule == 1 && !details.IsDSModes()) {
        Warn(_("Warning: You are trying to load folder into non Folder mode session.\nPlease change session's "
               "mode first."));
        return;
    }
    const int mode = session->GetCompareMode();
    // A server's file or folder for a table or folder pane is named there and read by the compare.
    if ((korta_util::IsTableMode(mode) || korta_util::IsDSModes(mode)) &&
        korta_util::IsFTPFile(path.wc_str(), nullptr)) {
        if (vdSessionView* view = session->ActiveView(); view && view->LoadRemoteInput(frameNum, path.ToStdWstring()))
            session->SetGoBtnState(VD_GO_READY, false);
        return;
    }
    if (korta_util::IsTSModes(mode, 0)) {
        CTextModes* tm = session->GetTextModes();
        if (!tm)
            return;
        // A path that is not there is refused before anything is touched: the loader would empty the pane of the
        // file it shows.
        const bool remote = korta_util::IsFTPFile(path.wc_str(), nullptr) || korta_util::IsHTMLFileW(path.wc_str());
        if (!remote && rule != -1 && !korta_util::IsFileExistW(path.wc_str(), true)) {
            session->Inputs().FileNotExist(path);
            session->SetGoBtnState(VD_GO_READY, false);
            return;
        }
        const bool hasPane = (frameNum == 1 && session->TextView().m_pTxtCompareFrm1) ||
                             (frameNum == 2 && session->TextView().m_pTxtCompareFrm2) ||
                             (frameNum == 3 && mode == VD_MODE_TEXT_3WAY && session->TextView().m_pTxtCompareFrm3);
        if (hasPane)
            RememberStartFolder(details, frameNum);
        std::wstring name = path.ToStdWstring();
        tm->LoadFileText(static_cast<unsigned char>(frameNum), &name, true, false, false, false, true, false, false,
                         false);
        session->UpdateTabCaption(false);
        // Whatever the load gave, the go tool offers a compare.
        session->SetGoBtnState(VD_GO_READY, false);
        return;
    }
    if (korta_util::IsDSModes(mode)) {
        // The folder panes that would take the path are not built: nothing is loaded.
        session->SetGoBtnState(korta_util::GetGoButtonStateOnLoadResult(0, false), false);
        return;
    }
    if (korta_util::IsBSModes(mode) && (frameNum == 1 || frameNum == 2)) {
        if (vdSessionSetup* setup = m_frame.GetActiveSession()->GetSessionSetup()) {
            GiveBinarySessionFiles(*setup, {path}, frameNum);
            // Loaded before the compare, the file waits for the go command.
            if (vdConfig::Instance()->LoadFileBeforeCompare())
                session->Inputs().m_bCallOnGoClick = false;
            session->SetGoBtnState(korta_util::GetGoButtonStateOnLoadResult(1, false), false);
        }
    }
}

void MainFrameFileLoads::GiveBinarySessionFiles(vdSessionSetup& setup, const std::vector<wxString>& paths,
                                                int firstPane)
{
    // Binary sessions keep their inputs by name until their panes read them.
    for (size_t i = 0; i < paths.size() && firstPane + static_cast<int>(i) <= 2; ++i) {
        const int pane = firstPane + static_cast<int>(i);
        setup.GetSessionDetails()->SetFileName(pane, paths[i].ToStdWstring());
        setup.SetAddressText(pane, paths[i].ToStdWstring());
    }
    setup.UpdateTabCaption();
}

vdMDIChildFrame* MainFrameFileLoads::LoadFileToNewSession(const wxString& path, bool isDir,
                                                          const wxString& /*accountId*/)
{
    return OpenSessionForPath(path, isDir, false);
}

vdMDIChildFrame* MainFrameFileLoads::LoadFileToNew3WaySession(const wxString& path, bool isDir,
                                                         const wxString& /*accountId*/)
{
    return OpenSessionForPath(path, isDir, true);
}

vdMDIChildFrame* MainFrameFileLoads::OpenSessionForPath(const wxString& path, bool isDir, bool b3Way)
{
    if (m_frame.GetSessionsCount() >= kMaxLoadedSessions) {
        vd::GetPrompt().MessageBox(_("You have reached the maximum session count.").ToStdWstring(),
                                   _("Veldane").ToStdWstring(), wxOK);
        return nullptr;
    }
    const NewSessionChoice choice = ChooseNewSession(path, isDir, b3Way, m_frame.m_pExtensions);
    stNewSessionRequest request;
    request.iMode = choice.iMode;
    request.sTitle = choice.sTitle;
    vdOpenSession* opened = nullptr;
    if (!m_frame.SessionNotebook().OpenSessionTab(request, &opened) || !opened)
        return nullptr;
    MainFrameSessionNotebook& notebook = m_frame.SessionNotebook();
    if (const int page = notebook.PageIndexOf(notebook.GetSessionWindow(opened)); page >= 0)
        m_frame.GetNotebook()->SetSelection(static_cast<size_t>(page));
    vdMDIChildFrame* session = m_frame.GetActiveSessionFrame();
    if (!session || !session->GetSessionDetails())
        return session;
    int result = 0;
    if (korta_util::IsTSModes(choice.iMode, 0)) {
        if (CTextModes* tm = session->GetTextModes()) {
            RememberStartFolder(*session->GetSessionDetails(), 1);
            std::wstring name = path.ToStdWstring();
            result = static_cast<int>(tm->LoadFileText(1, &name, true, false, false, false, true, false, false,
                                                       false));
            session->UpdateTabCaption(false);
        }
    } else if (korta_util::IsBSModes(choice.iMode) && !b3Way) {
        if (vdSessionSetup* setup = opened->GetSessionSetup()) {
            GiveBinarySessionFiles(*setup, {path}, 1);
            result = 1;
        }
    }
    // A folder session, and the three-way form of a file that is not text, open empty (their panes are not
    // built, or the mode takes no third file): the tab names what was picked.
    if (result == 0)
        if (wxAuiMDIChildFrame* page = m_frame.SessionNotebook().GetSessionWindow(opened))
            page->SetTitle(choice.sTitle);
    session->SetGoBtnState(korta_util::GetGoButtonStateOnLoadResult(result, false), false);
    return session;
}
