// A session as a notebook page of the main frame.
#include "sessionframe/ui/SessionPage.h"

#include <wx/sizer.h>

#include "folders/DirModes.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/compare/PaneNumbers.h"
#include "foundation/ui/ShownName.h"
#include "session/MapAndTerminatorsText.h"
#include "session/SessionDetails.h"
#include "session/SessionSettings.h"
#include "sessionframe/ui/binary/BinaryView.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/TextCompareFrm.h"
#include "table/TableMode.h"
#include "text/TextModes.h"
#include "textview/TextSelection.h"
#include "textview/ui/ListCtrlText3Ex.h"
#include "widgets/ui/VdxComboBox.h"
#include "sessionframe/ui/folder/FolderView.h"
#include "sessionframe/ui/table/TableView.h"

namespace {
// The binary view of a session in a binary mode; another mode's view of a session that changed mode is not it.
const vdBinaryView* BinaryViewOf(const vdMDIChildFrame& f)
{
    return korta_util::IsBSModes(f.GetCompareMode()) ? f.GetView<vdBinaryView>() : nullptr;
}
} // namespace

vdSessionPage::vdSessionPage(wxAuiMDIParentFrame* parent, int iMode, const wxString& sTitle,
                             unsigned uiGitCreationFlags, int iStatusIcon, const wxString& sSessionString,
                             bool bOnStartup)
{
    // Created here rather than by the base's constructor: a page made while the frame is shown is realized inside
    // Create, and only from this body does the toolkit's realize step reach the page's own override.
    Create(parent, wxID_ANY, sTitle);
    int index = 0;
    if (sSessionString.empty())
        m_pSession =
            new vdMDIChildFrame(0, this, sTitle, index, iMode, uiGitCreationFlags, iStatusIcon, false, bOnStartup);
    else
        m_pSession = new vdMDIChildFrame(0, this, sTitle, index, false, sSessionString, false, false, bOnStartup);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_pSession, 1, wxEXPAND);
    SetSizer(sizer);
    Layout();
}

vdSessionPage::~vdSessionPage()
{
    // The session's worker must stop before the windows it reports to go.
    m_pSession->CloseSession();
}

void vdSessionPage::GTKHandleRealized()
{
    wxWindow::GTKHandleRealized();
}

vdSessionSetup* vdSessionPage::GetSessionSetup()
{
    return m_pSession;
}

int vdSessionPage::GetCompareMode() const
{
    return m_pSession->GetCompareMode();
}

int vdSessionPage::GetSessionId() const
{
    return m_pSession->GetSessionId();
}

bool vdSessionPage::HasSessionDetails() const
{
    return m_pSession->HasSessionDetails();
}

void vdSessionPage::SetSessionTitle(const wxString& sTitle, bool bFromProperties)
{
    m_pSession->SetSessionTitle(sTitle, bFromProperties);
}

wxString vdSessionPage::GetSettings(bool)
{
    vdMDIChildFrame& f = *m_pSession;
    stSessionSettingsSource source;
    source.pFrameUUID = &f.m_strUUID;
    source.bSnippets = IsSnippetsSession();
    // A binary session's names are in its own panes; the text panes it may have kept from another mode
    // would write names it does not compare.
    const vdBinaryView* binary = BinaryViewOf(f);
    for (int pane = 1; pane <= 3 && binary; ++pane)
        source.paneFiles[static_cast<std::size_t>(vd::ZeroBasedOf(pane))] =
            pane <= 2 ? binary->GetPaneFileName(pane) : std::wstring();
    // Table and folder sessions' names are those of their own path boxes: the text panes never show them.
    const int mode = f.GetCompareMode();
    const vdSessionView* own = korta_util::IsTableMode(mode) || korta_util::IsDSModes(mode) ? f.ActiveView() : nullptr;
    const int ownPanes = mode == VD_MODE_FOLDER_3WAY ? 3 : 2;
    for (int pane = 1; pane <= ownPanes && own; ++pane)
        if (vdxComboBox* box = own->PathBox(pane))
            source.paneFiles[static_cast<std::size_t>(vd::ZeroBasedOf(pane))] = box->GetWindowText().ToStdWstring();
    for (int pane = 1; pane <= 3 && !binary && !own; ++pane) {
        vdxTextCompareFrm* frm = pane == 1   ? f.TextView().m_pTxtCompareFrm1
                                 : pane == 2 ? f.TextView().m_pTxtCompareFrm2
                                             : f.TextView().m_pTxtCompareFrm3;
        if (frm && frm->GetFileCombo())
            source.paneFiles[static_cast<std::size_t>(vd::ZeroBasedOf(pane))] =
                frm->GetFileCombo()->GetWindowText().ToStdWstring();
        // A two-way session's third box is made only when the session uses the pane; it would show the
        // record's name.
        else if (frm && !frm->GetAddressBar() && !f.m_bNoGUI && f.GetSessionDetails() &&
                 f.GetSessionDetails()->IsFileNameSet(pane))
            source.paneFiles[static_cast<std::size_t>(vd::ZeroBasedOf(pane))] =
                f.GetSessionDetails()->SelectFileName(static_cast<unsigned char>(pane), 0);
    }
    source.bHidePaths = f.View<vdFolderView>().GetFolderHidePaths(source.hidePaths);
    f.View<vdFolderView>().GetFolderColumnLayouts(source.columnsData);
    source.iShowMode = f.GetShowMode();
    source.bGitConflictOrDiffMode = f.IsGitConflictMode() || f.IsGitDiffMode();
    return GetSessionSettings(f.GetSessionDetails(), source);
}

wxString vdSessionPage::GetSessionUUID() const
{
    const vdSessionDetails* d = m_pSession->GetSessionDetails();
    return d ? wxString(d->GetSessionUUID()) : wxString();
}

wxString vdSessionPage::GetSessionName() const
{
    const vdSessionDetails* d = m_pSession->GetSessionDetails();
    return d ? wxString(d->GetSessionName()) : GetTitle();
}

void vdSessionPage::UpdateSessionGUID(const wxString& sUUID)
{
    if (vdSessionDetails* d = m_pSession->GetSessionDetails())
        d->SetSessionUUID(sUUID.ToStdWstring());
}

bool vdSessionPage::HasInputPaths() const
{
    const vdSessionDetails* d = m_pSession->GetSessionDetails();
    if (!d)
        return false;
    const int mode = m_pSession->GetCompareMode();
    const bool pathBoxes = mode == VD_MODE_TEXT || mode == VD_MODE_TEXT_3WAY;
    // A path box that holds a path counts, a loaded file's or one typed and not yet confirmed.
    for (int pane = 1; pane <= 3; ++pane)
        if (d->IsFileNameSet(pane) || (pathBoxes && pane <= (mode == VD_MODE_TEXT_3WAY ? 3 : 2) &&
                                       !m_pSession->PathBoxes().IsComboEmpty(pane)))
            return true;
    return false;
}

bool vdSessionPage::IsReopenable() const
{
    const vdSessionDetails* d = m_pSession->GetSessionDetails();
    return d && !d->IsArchiveOpened() && !m_pSession->IsGitMode(0);
}

bool vdSessionPage::IsSnippetsSession() const
{
    return m_pSession->IsSnippetsTempFile(1) || m_pSession->IsSnippetsTempFile(2) || m_pSession->IsSnippetsTempFile(3);
}

bool vdSessionPage::TryToSaveFiles(bool bOnAppClosing)
{
    CTextModes* tm = m_pSession->GetTextModes();
    // The servers' files first, then the questions about the local ones.
    if (tm && tm->Saving().NeedToSaveFTPMergedFiles() && !m_pSession->SaveMergedFTPFilesChain(1, nullptr))
        return false;
    return !tm || tm->Saving().TryToSaveFiles(false, false, true, 0, bOnAppClosing) != 0;
}

bool vdSessionPage::TryToSaveTables(bool bOnAppClosing) { return m_pSession->SettleTableChanges(3, bOnAppClosing); }

bool vdSessionPage::IsCompareRunning(bool bStop, bool)
{
    const bool running = m_pSession->IsCompareRunning();
    if (running && bStop)
        m_pSession->StopCompare();
    return running;
}

void vdSessionPage::OnRefresh()
{
    if (!m_pSession->IsCompareRunning())
        m_pSession->GoTool().OnRefresh();
}

void vdSessionPage::ApplyEditedTextSettings(const vd::TextSettingsChange& change)
{
    m_pSession->ApplyEditedTextSettings(change);
}

void vdSessionPage::ApplyEditedFolderSettings(const vd::FolderSettingsChange& change)
{
    if (auto* view = m_pSession->GetView<vdFolderView>())
        view->ApplyEditedSettings(change);
}

void vdSessionPage::ApplyEditedTableSettings(const vd::TableSettingsChange& change)
{
    if (auto* view = m_pSession->GetView<vdTableView>())
        view->ApplyEditedSettings(change);
}

void vdSessionPage::RunEditedSession() { m_pSession->RunEditedSession(); }

void vdSessionPage::WriteHistory(bool) { m_pSession->WriteHistory(); }

bool vdSessionPage::CloseSessionAndFiles()
{
    m_pSession->CloseSession();
    return true;
}

bool vdSessionPage::CheckActiveSessionDates() { return m_pSession->CheckActiveSessionDates(); }

void vdSessionPage::HoldChangeDetection(bool bHold) { m_pSession->m_bSkipDateFilesOnRefresh = bHold; }

void vdSessionPage::DeleteSessionData()
{
    m_pSession->CloseSession();
}

bool vdSessionPage::IsInProgress() const
{
    return m_pSession->IsInProgress();
}

// A binary compare never marks its session busy: its own run tells, whichever tab was on top when it began.
bool vdSessionPage::ShowsProgress() const
{
    if (m_pSession->IsInProgress())
        return true;
    const vdBinaryView* binary = BinaryViewOf(*m_pSession);
    return binary && binary->IsRunning();
}

bool vdSessionPage::IsResultPending() const
{
    return m_pSession->IsInProgress() || m_pSession->IsCompareRunning() ||
           m_pSession->View<vdFolderView>().FolderResultPending();
}

wxString vdSessionPage::UpdateOutputWindow(int iErrorType) const
{
    return m_pSession->GetSessionDetails() ? m_pSession->UpdateOutputWindow(iErrorType) : wxString();
}

wxString vdSessionPage::GetHiddenStatus() const
{
    const vdSessionDetails* d = m_pSession->GetSessionDetails();
    const CDirModes* dm = d && korta_util::IsDSModes(d->GetCompareMode()) ? d->GetDirModes() : nullptr;
    return dm ? dm->HiddenStatusText() : wxString();
}

wxString vdSessionPage::GetPickedNote() const
{
    const int mode = m_pSession->GetCompareMode();
    // A row's state names the row as the rows show it; a selection is the file's own text.
    if (korta_util::IsDSModes(mode))
        return vd::ShownName(m_pSession->View<vdFolderView>().PickedRowState());
    if (korta_util::IsTextOrGitMode(mode))
        return wxString::FromUTF8(m_pSession->TextView().OneLineSelection());
    return wxString();
}

wxString vdSessionPage::GetStatistics() const
{
    // A folder session tells how many result rows it shows.
    if (korta_util::IsDSModes(m_pSession->GetCompareMode()))
        return m_pSession->View<vdFolderView>().GetVisibleCount(1);
    return wxString(m_pSession->TextState().m_sStatistics);
}

wxString vdSessionPage::GetViewStateText() const
{
    // A binary session tells where the difference walked to lies in each file.
    if (const vdBinaryView* binary = BinaryViewOf(*m_pSession))
        return wxString(binary->NavigatedBlockText());
    const vdSessionDetails* d = m_pSession->GetSessionDetails();
    const int mode = d ? d->GetCompareMode() : -1;
    // Text, Git and table sessions name the map kind; text and Git ones also each input's line terminators.
    if (d && korta_util::IsTableMode(mode))
        return wxString(TableMapText(d->m_bShowScaledMap));
    if (d && korta_util::IsTextOrGitMode(mode)) {
        std::vector<std::wstring> terminators;
        for (std::size_t input = 0; input < (mode == VD_MODE_TEXT_3WAY ? 3U : 2U); ++input)
            terminators.push_back(d->m_cpData[input].GetLTType());
        return wxString(TextMapAndTerminatorsText(d->m_bShowMaps != 0, d->m_bShowScaledMap, terminators));
    }
    // A folder session names the filters that keep rows out of its result.
    wxString text;
    if (d && korta_util::IsDSModes(d->GetCompareMode())) {
        stFolderSettings settings = d->GetFolderSettings();
        CFolderSettingsView(&settings, d->GetCompareMode()).GetFMSFiltersStatusID(text);
    }
    return text;
}

bool vdSessionPage::GetCaretPosition(long& nLine, long& nColumn) const
{
    const korta_util::CWordSelection& ws = m_pSession->TextState().m_stWordSelection;
    const vd::stTextPaneState* state = m_pSession->TextView().GetPaneState();
    CListCtrlText3Ex* list = m_pSession->TextView().GetPaneList(ws.btCursorFrame);
    if (!state || !list || !ws.bStarted || ws.nCursorLine < 0 || ws.nCursorPos < 0)
        return false;
    // The line in the file and the character in the line, both from 1; a filler row stands for no line (0).
    const vd::CPaneSelectionRows rows(*state, ws.btCursorFrame, list->RowCount(), list->GetCountPerPage());
    vd::stSelectionRow row;
    if (!rows.Row(ws.nCursorLine, row))
        return false;
    nLine = static_cast<long>(row.realLine);
    nColumn = ws.nCursorPos + 1L;
    return true;
}

bool vdSessionPage::GetStatusBarSet(unsigned& btSet) const
{
    btSet = 0;
    if (korta_util::IsTableMode(m_pSession->GetCompareMode())) {
        // A table session answers from its table controller once both sides are named.
        const vdSessionDetails* d = m_pSession->GetSessionDetails();
        const CTableMode* table = d ? d->GetTableMode() : nullptr;
        if (!table || !d->IsFileNameSet(1) || !d->IsFileNameSet(2))
            return false;
        btSet = table->GetStatusBarSet();
        return true;
    }
    CTextModes* tm = m_pSession->GetTextModes();
    if (!tm || !tm->AllIsHere(1))
        return false;
    btSet = tm->GetStatusBarSet();
    return true;
}

void vdSessionPage::GetCompareOutcome(bool& bCannotOpen, bool& bCompareNothing, bool& bSame) const
{
    const vdSessionDetails* d = m_pSession->GetSessionDetails();
    bCannotOpen = d && d->m_bCannotOpen;
    bCompareNothing = !d || d->m_bCompareNothing;
    bSame = d && d->m_bSame;
}

bool vdSessionPage::IsNotAllCompared() const
{
    const vdSessionDetails* d = m_pSession->GetSessionDetails();
    return d && d->m_bNotAllCompared;
}

bool vdSessionPage::IsProgressAborted() const
{
    const vdSessionDetails* d = m_pSession->GetSessionDetails();
    return d && d->m_bSessionProgressAborted;
}
