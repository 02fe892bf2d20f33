// vdMDIChildFrame: a session turned into another compare mode in place. Its tab, record and panes stay; the old
// mode's files are closed (after the save questions) and their names handed to the new mode's panes; folders and
// files are not handed between each other.
#include "foundation/compare/PaneNumbers.h"
#include "sessionframe/ui/MDIChildFrame.h"

#include <algorithm>
#include <vector>

#include <wx/aui/tabmdi.h>
#include <wx/bookctrl.h>
#include <wx/sizer.h>

#include "foundation/compare/CompareMode.h"
#include "session/SessionDetails.h"
#include "session/SessionHost.h"
#include "sessionframe/ui/binary/BinaryView.h"
#include "foundation/compare/GitModeBits.h"
#include "sessionframe/ui/TextCompareFrm.h"
#include "sessionframe/ui/table/TableView.h"
#include "sessionframe/ui/folder/FolderView.h"
#include "text/TextModes.h"

namespace {

// Every mode but Git turns into any other in place; Git sessions are built by their own requests, except a review
// session, which turns into the mode of the file it reviews next.
bool IsRebuildableMode(int mode, unsigned int uiGitCreationFlags)
{
    if (mode == VD_MODE_GIT)
        return (uiGitCreationFlags & VD_GIT_CREATE_REVIEW) != 0;
    return mode >= VD_MODE_FOLDER && mode <= VD_MODE_TABLE;
}

// A side without a name shows none: its box may still hold what it showed in an earlier spell of the mode.
void ClearUnnamedBoxes(vdSessionView& view, const vdSessionDetails& d)
{
    for (int side = 1; side <= 2; ++side)
        if (d.GetFileName(side).empty())
            view.SetAddressText(side, std::wstring());
}

} // namespace

wxString vdMDIChildFrame::GetSessionTitle() const
{
    if (auto* page = dynamic_cast<wxAuiMDIChildFrame*>(GetParent()))
        return page->GetTitle();
    if (auto* book = dynamic_cast<wxBookCtrlBase*>(GetParent()))
        if (const int page = book->FindPage(this); page != wxNOT_FOUND)
            return book->GetPageText(static_cast<size_t>(page));
    return m_pSessionDetails ? wxString(m_pSessionDetails->GetSessionName()) : wxString();
}

void vdMDIChildFrame::SetFileNames(const wxString& sName1, const wxString& sName2, const wxString& sName3)
{
    if (!m_pSessionDetails)
        return;
    vdSessionDetails& d = *m_pSessionDetails;
    const wxString* names[3] = {&sName1, &sName2, &sName3};
    for (int slot = 1; slot <= 3; ++slot) {
        const std::wstring name = names[vd::ZeroBasedOf(slot)]->ToStdWstring();
        // An empty third name leaves the slot as it was: a two-way session keeps what a three-way one had there.
        if (slot == 3 && name.empty())
            continue;
        d.CopyStringToFileName(static_cast<unsigned char>(slot), name);
        if (!name.empty())
            d.SetFileNameSet(slot, true);
    }
}

bool vdMDIChildFrame::CloseTextSession(bool b3Mode, wxString* psFileName1, wxString* psFileName2,
                                       wxString* psFileName3)
{
    CTextModes* tm = m_pSessionDetails ? GetTextModes() : nullptr;
    if (tm && !tm->Saving().TryToSaveFiles(false, false, false, 0, false))
        return false;
    if (!TextView().m_pTxtCompareFrm1 || !TextView().m_pTxtCompareFrm2)
        return true;
    const vdSessionDetails* d = m_pSessionDetails.get();
    // The panes' names as the record holds them: a converted document is named by its own file.
    const auto paneName = [d](int pane) {
        if (!d)
            return wxString();
        const bool document = d->m_wNonTXT[static_cast<std::size_t>(vd::ZeroBasedOf(pane))] != 0;
        return wxString(document ? d->GetNonTXTName(pane) : d->GetFileName(pane));
    };
    if (psFileName1)
        *psFileName1 = paneName(1);
    if (psFileName2)
        *psFileName2 = paneName(2);
    if (psFileName3 && b3Mode && TextView().m_pTxtCompareFrm3)
        *psFileName3 = paneName(3);
    WriteHistory();
    if (tm)
        tm->Saving().CloseFiles(1, 1, 1, 0, true);
    return true;
}

int vdMDIChildFrame::TryToReOpenSession(int iNewMode, int iOldMode, unsigned int uiGitCreationFlags)
{
    // Any other switch is refused before anything changes.
    if (!m_pSessionDetails || IsCompareRunning() || !IsRebuildableMode(iNewMode, uiGitCreationFlags) ||
        !IsRebuildableMode(iOldMode, uiGitCreationFlags))
        return 0;
    const bool oldFolders = korta_util::IsDSModes(iOldMode);
    const bool newFolders = korta_util::IsDSModes(iNewMode);
    wxString title = GetSessionTitle();
    const bool old3Way = korta_util::Is3WayMode(iOldMode);
    if (oldFolders && newFolders) {
        // The folder panes stay with their paths; only the layout and the controller change. A layout without
        // the third pane lets go of what it shows: an archive there takes its changes first, or the session
        // stays as it is.
        const bool dropsThird = old3Way && !korta_util::Is3WayMode(iNewMode);
        if (dropsThird && !View<vdFolderView>().WriteArchivesWithout(3))
            return 0;
        // Nor does the record name a third folder the session no longer compares.
        if (dropsThird) {
            m_pSessionDetails->SetFileName(3, std::wstring());
            m_pSessionDetails->SetFileNameSet(3, false);
            m_pSessionDetails->ResetAliasData(3);
            m_strFile3.clear();
        }
        SetCompareMode(iNewMode);
        SetSessionTitle(title, false);
        ReInit(iOldMode, uiGitCreationFlags);
        return 1;
    }
    wxString names[3];
    if (oldFolders) {
        if (!View<vdFolderView>().CloseFolderPanes(3))
            return 0;
    } else if (korta_util::IsBSModes(iOldMode) || korta_util::IsTableMode(iOldMode)) {
        std::wstring closed[3];
        if (vdSessionView* view = ViewOfMode(iOldMode); view && !view->CloseFiles(closed))
            return 0;
        names[0] = closed[0];
        names[1] = closed[1];
    } else if (!CloseTextSession(old3Way, &names[0], &names[1], &names[2])) {
        return 0;
    }
    SetCompareMode(iNewMode);
    if (oldFolders || newFolders) {
        // Folders are no files and files no folders: neither side's inputs carry over, nor the titles naming them
        // (the session's nor a pane's).
        for (int side = 1; side <= 3; ++side) {
            m_pSessionDetails->SetFileName(side, std::wstring());
            m_pSessionDetails->SetFileNameSet(side, false);
            m_pSessionDetails->ResetAliasData(side);
        }
        for (wxString& name : names)
            name.clear();
        title.clear();
        m_strFile3.clear();
    }
    const bool new3Way = korta_util::Is3WayMode(iNewMode);
    if (new3Way != old3Way && TextView().DropHere().m_bDropHereEnabled && !newFolders && !oldFolders) {
        // The third pane appears asking for its file, or goes with its panel.
        if (new3Way)
            LoadDropHere(3);
        else
            UnloadDropHere(3);
    }
    SetSessionTitle(title, false);
    m_strFile1 = names[0].ToStdWstring();
    m_strFile2 = names[1].ToStdWstring();
    // The third name is kept over a two-way spell, so that going back to three-way brings the file back.
    if (old3Way && !oldFolders)
        m_strFile3 = names[2].ToStdWstring();
    // The last mode's counts are no counts of the new one: the status bar shows none until it compares.
    TextState().m_sStatistics.clear();
    ReInit(iOldMode, uiGitCreationFlags);
    if (vdSessionHost* host = GetSessionHost())
        host->UpdateStatusBarOnResult(iNewMode);
    return 1;
}

void vdMDIChildFrame::ReInit(int iPrevMode, unsigned int uiGitCreationFlags)
{
    if (!m_pSessionDetails)
        return;
    vdSessionDetails& d = *m_pSessionDetails;
    d.Git().SetGitCreationFlags(uiGitCreationFlags);
    const int mode = GetCompareMode();
    SetCompareMode(mode);
    if (mode >= 1 && mode <= 9)
        d.SetCompareObjectCount(korta_util::Is3WayMode(mode) ? 3 : 2);
    InitModes();
    // The record's controller of the new mode serves the panes from here on.
    CTextModes* tm = GetTextModes();
    const bool twoWay = mode == VD_MODE_TEXT || mode == VD_MODE_GIT;
    if (korta_util::IsDSModes(mode) && !m_bNoGUI) {
        vdFolderView& folders = View<vdFolderView>();
        HideOtherLayouts(folders.Sizer());
        folders.CreateFolderCompareFrm(1, 1, 1);
        // The names handed over become the folder panes' inputs, as a load would make them.
        SetFileNames(m_strFile1, m_strFile2, korta_util::Is3WayMode(mode) ? wxString(m_strFile3) : wxString());
        folders.ShowFolderNames();
        ReadHistory();
    }
    if (korta_util::IsBSModes(mode) && !m_bNoGUI) {
        SetFileNames(m_strFile1, m_strFile2, wxString());
        ShowView(View<vdBinaryView>());
        ClearUnnamedBoxes(View<vdBinaryView>(), d);
    }
    if (korta_util::IsTableMode(mode) && !m_bNoGUI) {
        SetFileNames(m_strFile1, m_strFile2, wxString());
        ShowView(View<vdTableView>());
        ClearUnnamedBoxes(View<vdTableView>(), d);
    }
    if (IsTSModes(0) || IsGitMode(0)) {
        // Coming back from another layout, the text windows show again; the text layout then hides those the
        // mode does not use.
        if (TextView().m_pTMSSizer && GetSizer() != TextView().m_pTMSSizer) {
            HideOtherLayouts(TextView().m_pTMSSizer);
            TextView().m_pTMSSizer->ShowItems(true);
        }
        for (const std::unique_ptr<vdSessionView>& view : m_views)
            if (view.get() != &TextView() && view->Sizer())
                view->Sizer()->ShowItems(false);
        const bool prevText = korta_util::IsTSModes(iPrevMode, 0);
        TextView().CreateTextCompareFrm(mode, prevText, iPrevMode, m_bNoGUI);
        m_pSessionDetails->ReadStoredColumnRanges();
        Init_VDSession_Instance();
        ReadHistory();
        for (int n = 0; n < 3; ++n)
            d.m_sInitDir[static_cast<std::size_t>(n)] = n == 0 ? m_strFile1 : n == 1 ? m_strFile2 : m_strFile3;
        if (!m_bNoGUI) {
            // A session turned three-way gets the maps of the third pane.
            TextView().CreatePaneViews();
            TextView().SplitButtons().CreateSplitButtons();
            TextView().SplitButtons().SetSplitButtonIcons(true, false);
        }
        SetFileNames(m_strFile1, m_strFile2, twoWay ? wxString() : wxString(m_strFile3));
        if (tm) {
            tm->OnInitialUpdateTM(false, d.m_bVertical != d.m_bVertical3Mode, true, false);
            if (!prevText)
                tm->UpdateControls(tm->m_bShowList_Left, tm->m_bShowList_Right, 0, 0, false);
        }
    }
    m_bComparisonCompleted = false;
    Layout();
}

void vdMDIChildFrame::HideOtherLayouts(const wxSizer* pKept)
{
    for (const std::unique_ptr<vdSessionView>& view : m_views)
        if (wxSizer* layout = view->Sizer(); layout && layout != pKept)
            layout->ShowItems(false);
}

void vdMDIChildFrame::DeleteHiddenLayouts()
{
    // Two views may share a layout (a Git view shows the text one's).
    std::vector<wxSizer*> hidden;
    for (const std::unique_ptr<vdSessionView>& view : m_views)
        if (wxSizer* layout = view->Sizer(); layout && layout != GetSizer() &&
                                              std::find(hidden.begin(), hidden.end(), layout) == hidden.end())
            hidden.push_back(layout);
    // The windows in them stay the frame's children; a deleted layout only lets go of them.
    for (wxSizer* layout : hidden)
        delete layout;
}
