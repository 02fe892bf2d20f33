// MainFrameMenus: the "New Session" tool and the mode tools pop up a menu of the compare modes at the pointer;
// the pick is the item's command, as if chosen from the menu bar.
#include <memory>

#include <wx/menu.h>
#include <wx/utils.h>

#include <wx/checkbox.h>

#include "app/ui/MainFrameMenus.h"
#include "app/ui/VeldaneXFrame.h"
#include "commands/CommandIds.h"
#include "foundation/compare/CompareMode.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "foundation/services/UiScale.h"
#include "foundation/ui/MenuItems.h"
#include "sessionframe/ui/folder/FolderView.h"

namespace {

// One row of a pop-up. The image field holds a command id as well: in the mode tables the row
// sends its _POP id but takes its picture from the plain id, so the two differ there on purpose.
struct PopupItem {
    const char* label;
    int command;
    int image;
};

// wxTRANSLATE only marks a label for the message catalogue and leaves the English text in the
// table; MenuOf does the lookup, since a table filled once could not follow a language change.
const PopupItem kNewSessionItems[] = {
    {wxTRANSLATE("Text"), ID_SESSION_NEW_SESSION_TEXT_MODE, ID_MODE_TEXT_MODE},
    {wxTRANSLATE("3-Way Text"), ID_SESSION_NEW_SESSION_TEXT_MODE_THREE_WAY, ID_MODE_TEXT_MODE_THREE_WAY},
    {wxTRANSLATE("Binary (fast)"), ID_SESSION_NEW_SESSION_BINARY_FAST, ID_MODE_BINARY_FAST},
    {wxTRANSLATE("Binary (smart)"), ID_SESSION_NEW_SESSION_BINARY_SMART, ID_MODE_BINARY_SMART},
    {wxTRANSLATE("Folder"), ID_SESSION_NEW_SESSION_FOLDER, ID_MODE_FOLDER},
    {wxTRANSLATE("3-Way Folder"), ID_SESSION_NEW_SESSION_FOLDER_THREE_WAY, ID_MODE_FOLDER_THREE_WAY},
    {wxTRANSLATE("Table"), ID_SESSION_NEW_SESSION_TABLE, ID_MODE_TABLE},
    {wxTRANSLATE("Git resolve conflicts"), KORTA_NEW_GITMODE_C, KORTA_NEW_GITMODE_C},
    {wxTRANSLATE("Git diff versions"), KORTA_NEW_GITMODE_V, KORTA_NEW_GITMODE_V},
};
// The _POP ids lead to the same modes as the plain ones, but ModeOfCommand flags them popUp, so
// OnUpdateModeCommand returns before Check(), which is meant for checkable items; these are
// wxITEM_NORMAL.
const PopupItem kTextModeItems[] = {
    {wxTRANSLATE("Text"), ID_MODE_TEXT_MODE_POP, ID_MODE_TEXT_MODE},
    {wxTRANSLATE("3-Way Text"), ID_MODE_TEXT_MODE_THREE_WAY_POP, ID_MODE_TEXT_MODE_THREE_WAY},
};
const PopupItem kBinaryModeItems[] = {
    {wxTRANSLATE("Binary (fast)"), ID_MODE_BINARY_FAST_POP, ID_MODE_BINARY_FAST},
    {wxTRANSLATE("Binary (smart)"), ID_MODE_BINARY_SMART_POP, ID_MODE_BINARY_SMART},
};
const PopupItem kFolderModeItems[] = {
    {wxTRANSLATE("Folder"), ID_MODE_FOLDER_POP, ID_MODE_FOLDER},
    {wxTRANSLATE("3-Way Folder"), ID_MODE_FOLDER_THREE_WAY_POP, ID_MODE_FOLDER_THREE_WAY},
};

// Takes the table by reference so that N is deduced and a new row needs no count or end mark. The
// caller owns the returned menu.
template <std::size_t N>
wxMenu* MenuOf(const PopupItem (&items)[N])
{
    auto* menu = new wxMenu;
    const int scale = static_cast<int>(korta_util::GetScale());
    for (const PopupItem& item : items)
        korta_util::AppendBitmapMenu(*menu, static_cast<unsigned>(item.command), wxGetTranslation(item.label).wc_str(),
                                     scale, wxITEM_NORMAL, item.image);
    return menu;
}

} // namespace

wxMenu* MainFrameMenus::MakeSessionPopup(SessionPopup which)
{
    switch (which) {
    case SessionPopup::kNewSession:
        return MenuOf(kNewSessionItems);
    case SessionPopup::kTextModes:
        return MenuOf(kTextModeItems);
    case SessionPopup::kBinaryModes:
        return MenuOf(kBinaryModeItems);
    case SessionPopup::kFolderModes:
        return MenuOf(kFolderModeItems);
    }
    // Reached only by a value outside the enumerators; ShowSessionPopup shows nothing on null.
    return nullptr;
}

void MainFrameMenus::ShowSessionPopup(SessionPopup which)
{
    // Built anew each time, so labels follow the language and pictures the scale; a pick goes through the
    // frame's event table like a menu-bar command.
    std::unique_ptr<wxMenu> menu(MakeSessionPopup(which));
    // PopupMenu wants client coordinates while the mouse position is in screen ones. It returns
    // once the menu is dismissed, so the menu outlives its use here.
    if (menu)
        m_frame.PopupMenu(menu.get(), m_frame.ScreenToClient(wxGetMousePosition()));
}

void MainFrameMenus::OnNewFolderSyncSessionPopUp(wxCommandEvent&)
{
    vdMDIChildFrame* session = m_frame.GetActiveSessionFrame();
    // With no session the mode is VD_MODE_NONE, which passes both tests below and ends in opening
    // a new session.
    const int mode = session ? session->GetCompareMode() : VD_MODE_NONE;
    // A folder session switches to synchronisation and back through its own check box; any session that cannot
    // opens a synchronisation session of its own.
    if (mode == VD_MODE_FOLDER || mode == VD_MODE_FOLDER_SYNC) {
        wxCheckBox* box = session->View<vdFolderView>().SyncFolderCheck();
        if (!box)
            return;
        // SetValue sends no event, so the click is built by hand. Its int is the state wanted: 1
        // from VD_MODE_FOLDER, 0 from VD_MODE_FOLDER_SYNC.
        wxCommandEvent click(wxEVT_CHECKBOX, box->GetId());
        click.SetEventObject(box);
        click.SetInt(mode == VD_MODE_FOLDER ? 1 : 0);
        box->GetEventHandler()->ProcessEvent(click);
        // ProcessEvent has run the handlers by now, so the mode is read afresh: if the session is
        // still VD_MODE_FOLDER after a click with 1, the box ends unchecked.
        box->SetValue(session->GetCompareMode() != VD_MODE_FOLDER);
        return;
    }
    // A Git session is the exception: the command does nothing there.
    if (mode == VD_MODE_GIT)
        return;
    wxCommandEvent open(wxEVT_MENU, ID_SESSION_NEW_SESSION_FOLDER_SYNC);
    open.SetEventObject(&m_frame);
    m_frame.GetEventHandler()->ProcessEvent(open);
}

void MainFrameMenus::OnSessionPopupTool(wxCommandEvent& event)
{
    const int id = event.GetId();
    // Every id but the three mode tools gets the new-session list.
    ShowSessionPopup(id == ID_TOOLBAR_TEXT_MODES_POP_UP     ? SessionPopup::kTextModes
                     : id == ID_TOOLBAR_BINARY_MODES_POP_UP ? SessionPopup::kBinaryModes
                     : id == ID_TOOLBAR_FOLDER_MODES_POP_UP ? SessionPopup::kFolderModes
                                                            : SessionPopup::kNewSession);
}
