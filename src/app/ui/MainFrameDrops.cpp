// Files and folders dropped on the program: on a pane they load into that pane of the session on top; dropped
// on the main window elsewhere they open a new session that compares them, of the kind their contents ask for.
// A row opened from a folder result opens a new session too, of the kind the row asked for.
// A dropped name is only ever a path.
#include <memory>

#include <wx/dnd.h>

#include "app/DroppedItems.h"
#include "app/ui/MainFrameFileLoads.h"
#include "app/ui/MainFrameSessionNotebook.h"
#include "app/ui/VeldaneXFrame.h"
#include "binary/ui/BinaryCompareFrm.h"
#include "config/Config.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/compare/PaneNumbers.h"
#include "foundation/paths/InputPaths.h"
#include "foundation/paths/RemotePath.h"
#include "foundation/services/MessageParams.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/services/Prompt.h"
#include "session/OpenSession.h"
#include "session/SessionDetails.h"
#include "session/SessionSetup.h"
#include "sessionframe/ui/binary/BinaryView.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/table/TableView.h"
#include "sessionframe/ui/SessionPage.h"
#include "sessionframe/ui/TextCompareFrm.h"
#include "sessionframe/ui/folder/FolderView.h"

namespace {

// Drops on the main window outside the panes.
class MainFrameDropTarget : public wxFileDropTarget {
public:
    explicit MainFrameDropTarget(MainFrameFileLoads* loads) : m_loads(loads) {}
    bool OnDropFiles(wxCoord, wxCoord, const wxArrayString& filenames) override
    {
        return m_loads->OpenDroppedItems(filenames);
    }

private:
    MainFrameFileLoads* m_loads;
};

} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(MainFrameFileLoads, MainFrameComponent)
    EVT_COMMAND(wxID_ANY, vdxEVT_START_NEW_SESSION_FROM_FMS, MainFrameFileLoads::OnStartNewSessionFromFMS)
wxEND_EVENT_TABLE()
// clang-format on

void MainFrameFileLoads::BindDropTargets()
{
    m_frame.SetDropTarget(new MainFrameDropTarget(this));
}

void MainFrameFileLoads::OnStartNewSessionFromFMS(wxCommandEvent& event)
{
    // A row opened from a folder result compares in a tab of its own, in the mode the row asked for.
    const std::unique_ptr<stKORTASendMessageParams> request(
        static_cast<stKORTASendMessageParams*>(event.GetClientData()));
    if (request)
        OpenFolderRowSession(*request);
}

bool MainFrameFileLoads::AcceptsDrops() const
{
    const vdMDIChildFrame* session = m_frame.GetActiveSessionFrame();
    return !session || !session->IsGitVersionMode();
}

bool MainFrameFileLoads::LoadDroppedItem(int iFrame, int iMode, const wxString& sPath)
{
    vdMDIChildFrame* session = m_frame.GetActiveSessionFrame();
    if (!session || !session->GetSessionDetails())
        return false;
    wxString path = sPath;
    wxString remote;
    unsigned char transferMode = 0;
    if (korta_util::IsFTPStringDaD(sPath.wc_str(), remote, transferMode))
        path = remote;
    // Only a pane the session on top really has takes the drop: a text drop needs a text (or Git) session, pane 3
    // a three-way one; a folder drop a folder session, a table drop one of the two table sides, a binary drop a
    // binary session.
    const int sessionMode = session->GetCompareMode();
    const bool textSession = korta_util::IsTSModes(sessionMode, 0) || korta_util::IsGitMode(sessionMode);
    switch (iMode) {
    case VD_MODE_TEXT:
    case VD_MODE_TEXT_3WAY:
    case VD_MODE_GIT: {
        if (!textSession || session->IsGitVersionMode())
            return false;
        vdxTextCompareFrm* pane = iFrame == 1   ? session->TextView().m_pTxtCompareFrm1
                                  : iFrame == 2 ? session->TextView().m_pTxtCompareFrm2
                                  : iFrame == 3 && iMode == VD_MODE_TEXT_3WAY && korta_util::IsTSModes(sessionMode, 2)
                                      ? session->TextView().m_pTxtCompareFrm3
                                      : nullptr;
        return pane && pane->LoadDroppedFile(path);
    }
    case VD_MODE_FOLDER:
    case VD_MODE_FOLDER_3WAY:
    case VD_MODE_FOLDER_SYNC:
        return korta_util::IsDSModes(sessionMode) && (iFrame != 3 || iMode == VD_MODE_FOLDER_3WAY) &&
               session->View<vdFolderView>().LoadDroppedFolder(iFrame, path);
    case VD_MODE_TABLE:
        return korta_util::IsTableMode(sessionMode) && session->View<vdTableView>().LoadDroppedTable(iFrame, path);
    case VD_MODE_BINARY_FAST:
    case VD_MODE_BINARY_SMART: {
        vdBinaryView* side = korta_util::IsBSModes(sessionMode) ? session->GetView<vdBinaryView>() : nullptr;
        vdxBinaryCompareFrm* pane = side ? side->Pane(iFrame) : nullptr;
        return pane && pane->LoadDroppedFile(path);
    }
    default: return false;
    }
}

bool MainFrameFileLoads::OpenDroppedItems(const wxArrayString& names)
{
    std::vector<wxString> items;
    for (size_t i = 0; i < names.size() && items.size() < 3; ++i) {
        wxString path = names[i];
        path.Trim(true).Trim(false);
        korta_util::RemoveFTPTrashFromPath(path);
        if (!path.empty())
            items.push_back(path);
    }
    if (items.empty())
        return false;
    const stDroppedItemsMode choice =
        CompareModeOfDroppedItems(items, m_frame.m_pExtensions, vdConfig::Instance()->ForceLoadFilesinTextMode());
    if (choice.bNullCharFound)
        vd::GetPrompt().MessageBox(_("Null Character Found").ToStdWstring(), _("Veldane").ToStdWstring(), wxOK);
    vdOpenSession* opened = nullptr;
    if (!m_frame.NewSessionMode(choice.iMode, -1, 0, &opened, -1) || !opened)
        return false;
    MainFrameSessionNotebook& notebook = m_frame.SessionNotebook();
    if (const int page = notebook.PageIndexOf(notebook.GetSessionWindow(opened)); page >= 0)
        m_frame.GetNotebook()->SetSelection(static_cast<size_t>(page));
    if (korta_util::IsBSModes(choice.iMode)) {
        // A binary session takes the first two files by name, as from the command line.
        if (vdSessionSetup* setup = opened->GetSessionSetup())
            GiveBinarySessionFiles(*setup, items, 1);
        return true;
    }
    for (size_t i = 0; i < items.size(); ++i)
        LoadDroppedItem(static_cast<int>(i) + 1, choice.iMode, items[i]);
    return true;
}

bool MainFrameFileLoads::OpenFolderRowSession(const stKORTASendMessageParams& request)
{
    const int mode = request.compareMode;
    vdOpenSession* opened = nullptr;
    if (mode <= VD_MODE_NONE || !m_frame.NewSessionMode(mode, -1, 0, &opened, -1) || !opened)
        return false;
    MainFrameSessionNotebook& notebook = m_frame.SessionNotebook();
    if (const int page = notebook.PageIndexOf(notebook.GetSessionWindow(opened)); page >= 0)
        m_frame.GetNotebook()->SetSelection(static_cast<size_t>(page));
    vdSessionSetup* setup = opened->GetSessionSetup();
    auto* page = dynamic_cast<vdSessionPage*>(opened);
    if (!setup || !page || !setup->GetSessionDetails())
        return false;
    // A side the row is not on stays empty; a binary compare takes the first two sides.
    const int panes = mode == VD_MODE_TEXT_3WAY || mode == VD_MODE_FOLDER_3WAY ? 3 : 2;
    const wxString* paths[3] = {&request.fileName1, &request.fileName2, &request.fileName3};
    for (int pane = 1; pane <= panes; ++pane) {
        const wxString& path = *paths[vd::ZeroBasedOf(pane)];
        // The empty-side placeholder a synchronisation of a side without a folder brings stays empty.
        if (path.empty() || path == korta_util::kEmptyFilePlaceholder)
            continue;
        setup->GetSessionDetails()->SetFileName(pane, path.ToStdWstring());
        setup->SetAddressText(pane, path.ToStdWstring());
    }
    setup->UpdateTabCaption();
    page->GetSessionFrame()->InitSession(true, 0, nullptr, false, false);
    return true;
}
