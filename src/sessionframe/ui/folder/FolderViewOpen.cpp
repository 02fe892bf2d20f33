// vdFolderView: a folder result row opened as a compare of its own in a new session tab, and the files
// offered by a right click on a row for the next such open.
#include "archives/ArchivePanes.h"
#include "config/Config.h"
#include "folders/DirModes.h"
#include "folders/FolderMergeUndo.h"
#include "folders/FolderRecords.h"
#include "folders/FolderRowOpen.h"
#include "folders/FilePairText.h"
#include "folders/FolderRowSides.h"
#include "folders/ui/FolderTreeIndex.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/compare/PaneNumbers.h"
#include "foundation/services/MessageParams.h"
#include "foundation/services/MessageSink.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/services/Prompt.h"
#include "foundation/ui/MessageBox.h"
#include "model/CompareModes.h"
#include "session/SessionDetails.h"
#include "session/SessionHost.h"
#include "sessionframe/ui/folder/FolderView.h"

#include "sessionframe/ui/MDIChildFrame.h"

#include <wx/filename.h>

namespace {

bool IsArchiveSide(const vdSessionDetails& d, int side)
{
    const auto at = static_cast<std::size_t>(vd::ZeroBasedOf(side));
    return korta_util::IsArchive(static_cast<unsigned long long>(d.m_iArcType[at]));
}

} // namespace

bool vdFolderView::OpenFolderRow(int pane, const wxTreeItemId& item, bool bShift)
{
    // Whatever comes of it, a double click opens and never toggles the row.
    TryToLoadFiles(static_cast<unsigned char>(pane), item, bShift);
    return true;
}

void vdFolderView::PreviewFolderRow(int pane, bool bUserAction)
{
    vdSessionHost* host = GetSessionHost();
    if (!host)
        return;
    const vdSessionDetails* d = Record();
    if (!d || !d->GetDirModes()) {
        host->PreviewFile({}, false);
        return;
    }
    directory_result_file_data* row = GetLastSelectedItem();
    if (!row)
        return;
    const std::size_t at = static_cast<std::size_t>(vd::ZeroBasedOf(pane));
    const bool folder = vd::folderrow::IsFolderRow(row);
    // Members of an archive and files on a server are not on disk to read.
    const bool onDisk = pane >= 1 && pane <= 3 && !IsArchiveSide(*d, pane) && d->m_bFTPFile[at] == 0;
    wxString path = onDisk && !folder && vd::folderrow::Exists(row, pane) ? wxString(vd::folderrow::FilePath(row, pane))
                                                                           : wxString();
    // The type is found once, from the first side holding the file; later clicks read nothing.
    if (!path.empty() && row->btAutodetect == 0)
        for (int side = 1; side <= 3; ++side)
            if (vd::folderrow::Exists(row, side) && !IsArchiveSide(*d, side) &&
                d->m_bFTPFile[static_cast<std::size_t>(vd::ZeroBasedOf(side))] == 0) {
                const int type = vd::DetectPlainTextFile(vd::folderrow::FilePath(row, side));
                if (type > 0)
                    row->btAutodetect = static_cast<unsigned char>(type);
                break;
            }
    if (row->btAutodetect != 1 || !wxFileName::FileExists(path))
        path.clear();
    host->PreviewFile(path.ToStdWstring(), bUserAction);
}

void vdFolderView::FolderRowRightClicked(int pane, const wxTreeItemId& item)
{
    SelectItemOnLeftMouseDown(item, pane);
}

void vdFolderView::SelectItemOnLeftMouseDown(const wxTreeItemId& item, int btSelectedFrame)
{
    const stDirTreeListIndex* entry = FolderIndexEntry(btSelectedFrame, item);
    if (!entry || !entry->Row() || !Record())
        return;
    const directory_result_file_data* row = entry->Row();
    const wchar_t* const names[3] = {row->ptsFileName1, row->ptsFileName2, row->ptsFileName3};
    const wchar_t* const paths[3] = {vd::folderrow::Dir(row, 1), vd::folderrow::Dir(row, 2),
                                     vd::folderrow::Dir(row, 3)};
    unsigned char types[3] = {};
    for (int side = 1; side <= 3; ++side)
        types[vd::ZeroBasedOf(side)] =
            static_cast<unsigned char>(((row->btItemState & vd::folderstatus::kOwnsPaths) ? 0x01 : 0) |
                                       (IsArchiveSide(*Record(), side) ? 0x02 : 0));
    m_frame.m_stFilesToLoad.SetCandidates(static_cast<unsigned char>(btSelectedFrame), names, paths, types);
}

bool vdFolderView::TryToLoadFiles(unsigned char btFrameNum, const wxTreeItemId& item, bool /*bArchiveAsBin*/)
{
    const stDirTreeListIndex* entry = FolderIndexEntry(btFrameNum, item);
    if (!entry || !entry->Row())
        return false;
    if (!Record())
        return true;
    vdSessionDetails& d = *Record();
    vd::stRowOpenSession session;
    session.iCompareMode = m_frame.GetCompareMode();
    for (int side = 1; side <= 3; ++side) {
        const std::size_t i = static_cast<std::size_t>(vd::ZeroBasedOf(side));
        session.bFolderSet[i] = d.IsFileNameSet(side);
        session.bRemote[i] = d.m_bFTPFile[i] != 0;
        session.bShowsArchive[i] = IsArchiveSide(d, side);
        session.sSessionFolder[i] = d.GetFileName(side);
        session.sPanePath[i] = d.SelectFileName(static_cast<unsigned char>(side), 0);
    }
    session.bChecksum = d.GetUseCRC(-1) && d.GetCRCConfirmed(-1);
    vd::stRowOpenPick picks[3];
    for (unsigned char n = 1; n <= 3; ++n) {
        const stFileToLoad& slot = *m_frame.m_stFilesToLoad.Selected(n);
        picks[vd::ZeroBasedOf(n)] = {slot.sName, slot.sPath, slot.btType, slot.btInitialFrame};
    }
    const bool redetect = vdConfig::Instance()->ForceLoadUndetectedFilesInSpecifiedMode() == 1;
    vd::stRowOpenServices services = vd::RowOpenTypeServices();
    // A member of an archive pane is opened from the pane's unpack folder; a failure is told here.
    services.extract = [this](int pane, const wxString& name, const wxString& folder, wxString& extracted) {
        if (PrepareForChangingArchive(pane, name, extracted, folder, 0, nullptr))
            return true;
        vd::GetPrompt().MessageBox(ArchivePanes().LastError().ToStdWstring(), _("Veldane").ToStdWstring(),
                                   wxOK | wxICON_ERROR | wxCENTRE);
        return false;
    };
    const vd::stRowOpenPlan plan = vd::PlanRowOpen(*entry->Row(), session, picks, services, redetect);
    // A pick serves one open only.
    if (plan.bPicksTaken) {
        for (unsigned char n = 1; n <= 3; ++n)
            m_frame.ResetFileToLoad(1, 0, n);
        m_frame.ResetFileToLoad(1, 0, 0);
    }
    switch (plan.outcome) {
    case vd::RowOpenOutcome::OnlyOneFile:
        korta_util::VDxMessageBox(_("There is only one file"), _("Veldane"), wxOK | wxCENTRE, &m_frame);
        return false;
    case vd::RowOpenOutcome::NotAnArchive:
        vd::GetPrompt().MessageBox(plan.sTrouble.ToStdWstring(), _("Veldane").ToStdWstring(),
                                   wxOK | wxICON_ERROR | wxCENTRE);
        return false;
    case vd::RowOpenOutcome::Open: break;
    default: return false;
    }
    if (CDirModes* dm = d.GetDirModes())
        for (const auto& [side, path] : plan.remoteOpened) {
            stDMSUndoRedo record;
            record.btDSTFrame = static_cast<unsigned char>(side);
            vdSetUndoPath(record.wcszDSTFileName, path);
            dm->AddItemIntoDMSUndoRedo(record);
        }
    StartDirComparisonOnDifferentPanel(plan.iMode, plan.paths[0], plan.paths[1], plan.paths[2]);
    return true;
}

void vdFolderView::StartDirComparisonOnDifferentPanel(int iMode, const wxString& sPath1, const wxString& sPath2,
                                                      const wxString& sPath3)
{
    // The main frame opens the tab once this event's handling is over.
    auto* request = new stKORTASendMessageParams;
    request->compareMode = iMode;
    request->fileName1 = sPath1;
    request->fileName2 = sPath2;
    request->fileName3 = sPath3;
    vd::PostToMainFrame(vdxEVT_START_NEW_SESSION_FROM_FMS, vd::PostedRecord::Data(request));
}
