// MainFrameRemote: the remote tree's item menu entries of the main frame, which load the chosen server file or
// folder into a pane of the session on top or into a new session.
#include "app/ui/MainFrameRemote.h"

#include <wx/menu.h>

#include "app/ui/MainFrameNetManager.h"
#include "app/ui/MainFrameFileLoads.h"
#include "app/ui/VeldaneXFrame.h"
#include "commands/CommandIds.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/services/UiScale.h"
#include "net/FileItem.h"
#include "net/ui/NetControlsHost.h"
#include "net/ui/NetTreeControl.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "widgets/ui/BmpProvider.h"

namespace {

// The pictures of the entries: the open-first, -second and -third commands, the open-folder picture and the
// three-way mode's.
constexpr int kOpenFolderImage = 30219;

bool IsEntry(korta::FileItemType type)
{
    using korta::FileItemType;
    return type == FileItemType::Directory || type == FileItemType::Link || type == FileItemType::LinkFile ||
           type == FileItemType::LinkDirectory || type == FileItemType::File;
}

wxEventTypeTag<wxCommandEvent> TreeMenuEvent() { return wxEventTypeTag<wxCommandEvent>(kortaEVT_NET_TREE_MENU_EVENT); }

void Append(wxMenu& menu, int id, const wxString& text, int image)
{
    auto* item = new wxMenuItem(&menu, id, text);
    item->SetBitmap(vdBmpProvider::GetScaledBmp(image, korta_util::GetScale(), imagesNormal));
    menu.Append(item);
}

} // namespace

MainFrameRemote::MainFrameRemote(VeldaneXFrame& frame) : MainFrameComponent(frame)
{
    // The tree hands its owner's entries upwards; they reach the frame.
    m_frame.Bind(TreeMenuEvent(), &MainFrameRemote::OnNetMenuEvent, this, kRemoteTreeLoadFirst,
                 kRemoteTreeLoadNew3WaySession);
}

MainFrameRemote::~MainFrameRemote()
{
    m_frame.Unbind(TreeMenuEvent(), &MainFrameRemote::OnNetMenuEvent, this, kRemoteTreeLoadFirst,
                   kRemoteTreeLoadNew3WaySession);
}

void MainFrameRemote::CustomizeNetItemMenu(const korta::FileItem& item, wxMenu& menu, void* userData)
{
    auto* frame = static_cast<VeldaneXFrame*>(userData);
    if (!frame || !IsEntry(item.type))
        return;
    vdMDIChildFrame* session = frame->GetActiveSessionFrame();
    const int mode = session && session->GetSessionDetails() ? session->GetCompareMode() : 0;
    if (mode > 0) {
        Append(menu, kRemoteTreeLoadFirst, _("Load into the First Frame"), ID_FILE_OPEN_FIRST);
        Append(menu, kRemoteTreeLoadSecond, _("Load into the Second Frame"), ID_FILE_OPEN_SECOND);
        if (korta_util::Is3WayMode(mode))
            Append(menu, kRemoteTreeLoadThird, _("Load into the Third Frame"), ID_FILE_OPEN_THIRD);
        menu.AppendSeparator();
    }
    Append(menu, kRemoteTreeLoadNewSession, _("Load in new Session"), kOpenFolderImage);
    Append(menu, kRemoteTreeLoadNew3WaySession, _("Load in new 3-way Session"), ID_MODE_FOLDER_THREE_WAY);
    menu.AppendSeparator();
}

void MainFrameRemote::OnNetMenuEvent(wxCommandEvent& event)
{
    korta::NetControlsHost* controls = m_frame.NetManagerHost().Controls();
    const NetTreeControl* tree = controls ? controls->TreeControl() : nullptr;
    wxString url, account;
    bool folder = false;
    if (!tree || !tree->FirstSelectedAddress(url, account, folder))
        return;
    switch (event.GetId()) {
    case kRemoteTreeLoadFirst:
    case kRemoteTreeLoadSecond:
    case kRemoteTreeLoadThird:
        m_frame.FileLoads().LoadFileToFrame(event.GetId() - kRemoteTreeLoadFirst + 1, url, account, folder ? 1 : 0);
        break;
    case kRemoteTreeLoadNewSession: m_frame.FileLoads().LoadFileToNewSession(url, folder, account); break;
    case kRemoteTreeLoadNew3WaySession: m_frame.FileLoads().LoadFileToNew3WaySession(url, folder, account); break;
    default: event.Skip(); break;
    }
}
