// VeldaneXFrame: the folder show filters and the mark, reset-marks, hide-marked and show-hidden commands,
// handed to the active folder session.
#include "app/ui/VeldaneXFrame.h"

#include "commands/CommandIds.h"
#include "foundation/compare/CompareMode.h"
#include "session/SessionDetails.h"
#include "session/ui/MDIChildFrame.h"

namespace {

struct HideFilterCommand {
    int id;
    int bit;
};

constexpr HideFilterCommand kHideFilters[] = {
    {ID_OPTIONS_HIDE_SAME_FILE, 1},      {ID_OPTIONS_HIDE_DIFF_FILES, 2},    {ID_OPTIONS_HIDE_COMM_FILES, 8},
    {ID_OPTIONS_HIDE_UNIQ_FILES, 16},    {ID_OPTIONS_HIDE_SAME_FOLDERS, 32}, {ID_OPTIONS_HIDE_DIFF_FOLDERS, 64},
    {ID_OPTIONS_HIDE_COMM_FOLDERS, 128}, {ID_OPTIONS_HIDE_UNIQ_FOLDERS, 256},
};

} // namespace

void VeldaneXFrame::BindFolderMarkCommands()
{
    for (const HideFilterCommand& c : kHideFilters)
        Bind(wxEVT_MENU, [this, bit = c.bit](wxCommandEvent&) { ChangeFMSFiltering(bit, true, true); }, c.id);
    const auto onSession = [this](void (vdMDIChildFrame::*action)()) {
        return [this, action](wxCommandEvent&) {
            if (vdMDIChildFrame* session = GetActiveSessionFrame())
                (session->*action)();
        };
    };
    Bind(wxEVT_MENU, [this](wxCommandEvent&) {
        if (vdMDIChildFrame* session = GetActiveSessionFrame())
            session->MarkFolderRows(true);
    }, ID_OPTIONS_MARK);
    Bind(wxEVT_MENU, onSession(&vdMDIChildFrame::ResetMarkedFolderRows), ID_OPTIONS_RESET_MARKED);
    Bind(wxEVT_MENU, onSession(&vdMDIChildFrame::HideMarkedFolderRows), ID_OPTIONS_HIDE_MARKED);
    Bind(wxEVT_MENU, onSession(&vdMDIChildFrame::ShowHiddenFolderRows), ID_OPTIONS_SHOW_HIDDEN);
}

bool VeldaneXFrame::GetFMSFilteringState(int iFilterBit, bool& bChecked) const
{
    vdMDIChildFrame* session = GetActiveSessionFrame();
    vdSessionDetails* d = session ? session->GetSessionDetails() : nullptr;
    if (!d || session->m_bSessionClosed)
        return false;
    const int mode = session->GetCompareMode();
    CDirModes* dm = korta_util::IsDSModes(mode) ? d->GetDirModes() : nullptr;
    // Synchronisation sessions keep their own view of what they show.
    if (!dm || mode == VD_MODE_FOLDER_SYNC || session->FolderComparing())
        return false;
    bChecked = (d->GetFilterDirHide(-1) & iFilterBit) == iFilterBit;
    return true;
}
