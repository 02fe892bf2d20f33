// vdFolderView: the inputs of a folder session's panes: a folder taken into a pane or closed from its address
// bar, two panes exchanging their folders, a folder that is not there, a file given to a folder pane, and every
// pane closed by the File menu.
#include "sessionframe/ui/folder/FolderView.h"

#include "sessionframe/ui/MDIChildFrame.h"

#include <wx/intl.h>

#include "archives/ArchivePanes.h"
#include "config/Config.h"
#include "folders/DirModes.h"
#include "folders/FolderRowOpen.h"
#include "foundation/services/Prompt.h"
#include "widgets/ui/FileErrorDialog.h"
#include "folders/ui/DirAddressBar.h"
#include "folders/ui/DirTreeFrame.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/compare/PaneNumbers.h"
#include "session/SessionDetails.h"

bool vdFolderView::LoadFolderIntoPane(int pane, const wxString& sFolder)
{
    if (m_frame.m_bSessionClosed || m_frame.IsInProgress() || !LoadDroppedFolder(pane, sFolder))
        return false;
    m_frame.InsertString(pane, 0, sFolder.ToStdWstring());
    m_frame.SetGoBtnState(VD_GO_READY, false);
    m_frame.PathBoxes().SaveLastUsedFileOrFolder();
    m_frame.UpdateTabCaption(false);
    return true;
}

bool vdFolderView::CloseFolderPane(int pane)
{
    if (!Record() || m_frame.m_bSessionClosed || pane < 1 || pane > 3)
        return false;
    // A running compare reads the sides and their rows: it ends before the pane lets go of its folder.
    if (CDirModes* dm = Record()->GetDirModes())
        dm->Stop();
    // An archive the pane showed gets what was deleted from it or merged into it before the pane lets it go;
    // one that could not take them keeps its pane.
    if (!WriteArchivesWithout(pane))
        return false;
    LetGoOfPane(pane);
    return true;
}

bool vdFolderView::WriteArchivesWithout(int pane)
{
    std::array<wxString, 3> inputs;
    for (int n = 1; n <= 3; ++n)
        if (n != pane && m_pArchivePanes)
            inputs[static_cast<std::size_t>(vd::ZeroBasedOf(n))] = m_pArchivePanes->ArchivePath(n);
    return WriteArchivesBefore(inputs);
}

void vdFolderView::LetGoOfPane(int pane)
{
    vdSessionDetails& d = *Record();
    const std::size_t slot = static_cast<std::size_t>(vd::ZeroBasedOf(pane));
    if (CDirModes* dm = d.GetDirModes())
        dm->SetSidePath(pane, wxString());
    d.SetFileName(pane, std::wstring());
    d.SetFileNameSet(pane, false);
    // A title named the folder let go of, not the next one.
    d.ResetAliasData(pane);
    d.ForgetFileDate(slot);
    if (d.m_bFTPFile[slot]) {
        d.m_stFTPData[slot].ResetFTPData();
        d.m_bFTPFile[slot] = 0;
    }
    std::wstring* names[3] = {&m_frame.m_strFile1, &m_frame.m_strFile2, &m_frame.m_strFile3};
    names[slot]->clear();
    DirTreeFrame* frames[3] = {GetDirFrm1(), GetDirFrm2(), GetDirFrm3()};
    if (frames[slot])
        frames[slot]->ClearFolderName();
    // The rows paired this folder with the others; with one side gone they no longer hold, and the other panes'
    // rows would point at rows of the closed one.
    ClearTree();
    m_folderSelection.DeleteSelectedList();
    m_frame.LoadDropHere(pane);
    m_frame.UpdateTabCaption(false);
    m_frame.SetGoStateOnClose();
}

void vdFolderView::OpenRemoteFolder(int pane) { m_frame.Inputs().OpenRemoteInput(pane, VD_MODE_FOLDER); }

bool vdFolderView::CloseFolderPanes(int panes)
{
    if (!Record() || m_frame.m_bSessionClosed)
        return false;
    if (CDirModes* dm = Record()->GetDirModes())
        dm->Stop();
    // One write for every pane, told once; an archive that cannot take its changes keeps every pane as it was,
    // so that a refused close leaves the session whole.
    std::array<wxString, 3> inputs;
    for (int n = panes + 1; n <= 3; ++n)
        if (m_pArchivePanes)
            inputs[static_cast<std::size_t>(vd::ZeroBasedOf(n))] = m_pArchivePanes->ArchivePath(n);
    if (!WriteArchivesBefore(inputs))
        return false;
    m_frame.WriteHistory();
    for (int pane = 1; pane <= panes; ++pane)
        LetGoOfPane(pane);
    return true;
}

wxString vdFolderView::LastUsedFolder(int pane) const
{
    // The settings may ask the folder dialog to start where the pane's text points instead.
    if (vdConfig::Instance()->BrowseFolderPathToUse() != 0)
        return wxString();
    wxString last[3];
    m_frame.GetLastUsedPaths(last[0], last[1], last[2], m_frame.GetCompareMode());
    return pane >= 1 && pane <= 3 ? last[vd::ZeroBasedOf(pane)] : wxString();
}

bool vdFolderView::FlipFolderPanes()
{
    if (!Record() || m_frame.m_bSessionClosed || m_frame.IsInProgress())
        return false;
    vdSessionDetails& d = *Record();
    CDirModes* dm = d.GetDirModes();
    if (!dm || dm->IsInProgress())
        return false;
    // A three-way compare keeps its base in the middle: the outer sides change places.
    const int left = 1, right = m_frame.GetCompareMode() == VD_MODE_FOLDER_3WAY ? 3 : 2;
    const std::size_t l = static_cast<std::size_t>(vd::ZeroBasedOf(left));
    const std::size_t r = static_cast<std::size_t>(vd::ZeroBasedOf(right));
    // An archive whose changes could not be written keeps its side; the compare tells any other failure.
    std::array<wxString, 3> swapped;
    for (int n = 1; n <= 3; ++n)
        swapped[static_cast<std::size_t>(vd::ZeroBasedOf(n))] = d.GetFileName(n);
    std::swap(swapped[l], swapped[r]);
    if (!WriteArchivesBefore(swapped, false))
        return false;
    // Whole slots change places: a folder takes its title, server and archive data along.
    const vdSessionDetails::stSlotInput leftInput = d.GetSlotInput(left), rightInput = d.GetSlotInput(right);
    const std::wstring leftName = d.GetFileName(left), rightName = d.GetFileName(right);
    d.SetSlotInput(left, rightInput);
    d.SetSlotInput(right, leftInput);
    d.CopyStringToFileName(static_cast<unsigned char>(left), rightName);
    d.CopyStringToFileName(static_cast<unsigned char>(right), leftName);
    std::swap(d.m_tFileDate[l], d.m_tFileDate[r]);
    std::swap(d.m_fileSizeAt[l], d.m_fileSizeAt[r]);
    std::wstring* names[3] = {&m_frame.m_strFile1, &m_frame.m_strFile2, &m_frame.m_strFile3};
    std::swap(*names[l], *names[r]);
    // What the user hid stays with its folder.
    dm->FlipHiddenLists(left, right);
    for (int pane : {left, right}) {
        DirTreeFrame* frm = pane == 1 ? GetDirFrm1() : pane == 2 ? GetDirFrm2() : GetDirFrm3();
        const std::wstring& name = d.GetFileName(pane);
        if (frm && name.empty())
            frm->ClearFolderName();
        else
            ShowFolderName(pane, name);
        if (!name.empty())
            m_frame.InsertString(pane, 0, name);
    }
    m_frame.UpdateTabCaption(false);
    return CompareFolders(0);
}

void vdFolderView::FolderNotExist(const std::vector<wxString>& names)
{
    if (!vdConfig::Instance()->AddressBarFileNotExist())
        return;
    wxString lines;
    for (const wxString& name : names)
        lines += (lines.empty() ? "" : "\n") + name;
    vdxFileErrorDialog notice(&m_frame, wxID_ANY, kFileErrorFolder, _("Veldane Error!"), wxDefaultPosition,
                              wxSize(500, 300), wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    notice.SetFileName(lines);
    notice.ShowModal();
}

bool vdFolderView::LoadFileFromDMW(const wxString& sFilePath, unsigned char /*btFrameNum*/)
{
    const int answer = vd::GetPrompt().MessageBox(
        _("You are attempting to load a file in folder mode.\nWould you like to switch modes?").ToStdWstring(),
        _("Veldane").ToStdWstring(), wxYES_NO | wxCENTRE);
    if (answer != wxID_YES)
        return false;
    int type = 2;
    if (const auto& detect = vd::RowOpenTypeServices().detectType)
        type = detect(sFilePath);
    // A folder session's panes cannot turn into file panes in place: the file opens, as the first file, in a
    // session of its own kind beside this one.
    if (type == 1)
        StartDirComparisonOnDifferentPanel(VD_MODE_TEXT, sFilePath, wxString(), wxString());
    else if (type == 2)
        StartDirComparisonOnDifferentPanel(VD_MODE_BINARY_FAST, sFilePath, wxString(), wxString());
    return true;
}

bool vdFolderView::CanFlipFrames()
{
    const vdSessionDetails* d = Record();
    if (!d || m_frame.m_bSessionClosed || m_frame.IsInProgress())
        return false;
    const bool anyInput = d->IsFileNameSet(1) || d->IsFileNameSet(2) || d->IsFileNameSet(3);
    return anyInput && d->GetDirModes() && !d->GetDirModes()->IsInProgress();
}

bool vdFolderView::FlipFrames() { return CanFlipFrames() && FlipFolderPanes(); }

void vdFolderView::CloseAll(bool /*bAllowGitClosing*/) { CloseModePanes(); }

bool vdFolderView::CloseModePanes()
{
    const int mode = m_frame.GetCompareMode();
    if (!Record() || !Record()->GetDSModes(mode))
        return false;
    return CloseFolderPanes(mode == VD_MODE_FOLDER_3WAY ? 3 : 2);
}

bool vdFolderView::CanCloseFiles() { return m_frame.HasInputsToClose(); }

bool vdFolderView::CloseAllFiles()
{
    return CanCloseFiles() && CloseModePanes();
}
