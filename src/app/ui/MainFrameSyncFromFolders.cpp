// MainFrameFolderCommands: the folder result's menu items that open a new session from a folder session: a
// synchronisation of two of its sides (its folders, or the folders of the selected row), and "Run in Veldane",
// which compares the rows picked for the frames of a new compare.
#include <vector>

#include "app/DroppedItems.h"
#include "app/ui/MainFrameFolderCommands.h"
#include "app/ui/VeldaneXFrame.h"
#include "config/Config.h"
#include "folders/DirModes.h"
#include "folders/FolderRecords.h"
#include "folders/FolderRowSides.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/compare/PaneNumbers.h"
#include "foundation/paths/InputPaths.h"
#include "foundation/paths/PathHelpers.h"
#include "foundation/services/Prompt.h"
#include "session/SessionDetails.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/folder/FolderView.h"

namespace {

// The row type of a folder row.
constexpr unsigned char kFolderRow = 4;

} // namespace

int MainFrameFolderCommands::SF_SelectFileName(unsigned char btFrame, wxString& sName, int bSelectItem)
{
    vdMDIChildFrame* s = m_frame.GetActiveSessionFrame();
    const vdSessionDetails* d = s ? s->GetSessionDetails() : nullptr;
    if (!d || !d->GetDirModes())
        return 0;
    sName.clear();
    if (btFrame < 1 || btFrame > 3) {
        if (!bSelectItem)
            sName = korta_util::kEmptyFilePlaceholder;
        return 0;
    }
    if (!bSelectItem) {
        if (d->IsFileNameSet(btFrame))
            sName = d->SelectFileName(btFrame, vdSessionDetails::kSelectNoAlias);
    } else if (!s->View<vdFolderView>().GetFolderSelection().Items().empty()) {
        const directory_result_file_data* row = s->View<vdFolderView>().GetFolderSelection().Items().front().pItem;
        const wchar_t* const folders[3] = {vd::folderrow::Dir(row, 1), vd::folderrow::Dir(row, 2),
                                           vd::folderrow::Dir(row, 3)};
        const wchar_t* const names[3] = {row->ptsFileName1, row->ptsFileName2, row->ptsFileName3};
        const wchar_t* folder = folders[vd::ZeroBasedOf(btFrame)];
        const wchar_t* name = names[vd::ZeroBasedOf(btFrame)];
        if (vd::folderrow::Exists(row, btFrame) && d->IsFileNameSet(btFrame) && folder && *folder && name && *name) {
            wxString path = korta_util::AddRemoveSlashes(folder, 1, 0);
            if (row->btAutodetect != kFolderRow)
                path += name;
            sName = korta_util::AddRemoveSlashes(path, 0, 0);
        }
        // A selected row that is not on this side names nothing: no session opens.
        return 0;
    }
    if (sName.empty())
        sName = korta_util::kEmptyFilePlaceholder;
    return 0;
}

bool MainFrameFolderCommands::CreateSyncSession(unsigned char btLeft, unsigned char btRight, int bSelectItem)
{
    vdMDIChildFrame* s = m_frame.GetActiveSessionFrame();
    if (!s || !s->GetSessionDetails())
        return false;
    wxString left, right;
    SF_SelectFileName(btLeft, left, bSelectItem);
    if (left.empty())
        return false;
    SF_SelectFileName(btRight, right, bSelectItem);
    if (right.empty())
        return false;
    s->View<vdFolderView>().StartDirComparisonOnDifferentPanel(VD_MODE_FOLDER_SYNC, left, right, wxString());
    return true;
}

void MainFrameFolderCommands::OnSyncFTS(wxCommandEvent&) { CreateSyncSession(1, 2, 0); }
void MainFrameFolderCommands::OnSyncSTF(wxCommandEvent&) { CreateSyncSession(2, 1, 0); }
void MainFrameFolderCommands::OnSyncFTT(wxCommandEvent&) { CreateSyncSession(1, 3, 0); }
void MainFrameFolderCommands::OnSyncTTF(wxCommandEvent&) { CreateSyncSession(3, 1, 0); }
void MainFrameFolderCommands::OnSyncSTT(wxCommandEvent&) { CreateSyncSession(2, 3, 0); }
void MainFrameFolderCommands::OnSyncTTS(wxCommandEvent&) { CreateSyncSession(3, 2, 0); }
void MainFrameFolderCommands::OnSyncFTS_Select(wxCommandEvent&) { CreateSyncSession(1, 2, 1); }
void MainFrameFolderCommands::OnSyncSTF_Select(wxCommandEvent&) { CreateSyncSession(2, 1, 1); }
void MainFrameFolderCommands::OnSyncFTT_Select(wxCommandEvent&) { CreateSyncSession(1, 3, 1); }
void MainFrameFolderCommands::OnSyncTTF_Select(wxCommandEvent&) { CreateSyncSession(3, 1, 1); }
void MainFrameFolderCommands::OnSyncSTT_Select(wxCommandEvent&) { CreateSyncSession(2, 3, 1); }
void MainFrameFolderCommands::OnSyncTTS_Select(wxCommandEvent&) { CreateSyncSession(3, 2, 1); }

void MainFrameFolderCommands::OnRunVeldane(wxCommandEvent&)
{
    vdMDIChildFrame* s = m_frame.GetActiveSessionFrame();
    if (!s || !s->GetSessionDetails())
        return;
    // The rows picked for frames 1 to 3; the picks serve this compare only.
    wxString items[3];
    std::vector<wxString> present;
    present.reserve(3);
    for (unsigned char n = 1; n <= 3; ++n) {
        const stFileToLoad& slot = *s->m_stFilesToLoad.Selected(n);
        if (!slot.sPath.empty() && (!slot.sName.empty() || (slot.btType & 0x01)))
            items[vd::ZeroBasedOf(n)] = slot.FullPath();
        s->ResetFileToLoad(1, 0, n);
        if (!items[vd::ZeroBasedOf(n)].empty())
            present.push_back(items[vd::ZeroBasedOf(n)]);
    }
    if (present.empty())
        return;
    const stDroppedItemsMode choice =
        CompareModeOfDroppedItems(present, m_frame.m_pExtensions, vdConfig::Instance()->ForceLoadFilesinTextMode());
    if (choice.bNullCharFound)
        vd::GetPrompt().MessageBox(_("Null Character Found").ToStdWstring(), _("Veldane").ToStdWstring(), wxOK);
    // The picks fill the new session's sides in order: a frame left out leaves no gap.
    present.resize(3);
    s->View<vdFolderView>().StartDirComparisonOnDifferentPanel(choice.iMode, present[0], present[1], present[2]);
}
