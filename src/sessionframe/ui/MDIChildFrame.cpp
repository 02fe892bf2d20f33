// vdMDIChildFrame: construction, the set-up chain, go tool and cursor, the compare run's events and the result.
#include "sessionframe/ui/MDIChildFrame.h"
#include "sessionframe/ui/git/GitView.h"

#include <map>
#include <memory>

#include <wx/aui/auibar.h>
#include <wx/aui/tabmdi.h>
#include <wx/bookctrl.h>
#include <wx/cursor.h>
#include <wx/filefn.h>
#include <wx/gbsizer.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/timer.h>

#include "folders/DirModes.h"
#include "folders/FolderOpExecutor.h"
#include "foundation/compare/CompareIgnoreRanges.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/compare/GitModeBits.h"
#include "foundation/compare/PaneNumbers.h"
#include "foundation/services/AppServices.h"
#include "foundation/services/MessageParams.h"
#include "foundation/services/MessageSink.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/services/StatusInfo.h"
#include "model/MainTextWrapper.h"
#include "session/DiffInfo.h"
#include "session/GitPathKind.h"
#include "session/ModeCommands.h"
#include "session/OpenSession.h"
#include "session/SessionHost.h"
#include "session/TabCaption.h"
#include "sessionframe/ui/binary/BinaryView.h"
#include "sessionframe/ui/folder/FolderView.h"
#include "sessionframe/ui/table/TableView.h"
#include "sessionframe/ui/folder/FolderOpFrameHost.h"
#include "sessionframe/ui/git/GitVersionSession.h"
#include "sessionframe/ui/GoButton.h"
#include "table/ui/TableCompareFrm.h"
#include "sessionframe/ui/TextCompareFrm.h"
#include "sessionframe/ui/TextViewWindows.h"
#include "text/TextModes.h"
#include "textview/ui/ListCtrlText3Ex.h"
#include "widgets/ui/VdxComboBox.h"
#include "widgets/DragDropState.h"

namespace {

// Each made once and kept to the end: making a stock cursor reads it from the cursor theme.
const wxCursor& StockCursor(wxStockCursor id)
{
    // The map is allocated and never deleted, so no cursor is destroyed while the program's
    // statics go down, when the toolkit may already have ended.
    static auto* made = new std::map<wxStockCursor, wxCursor>;
    auto it = made->find(id);
    if (it == made->end())
        it = made->emplace(id, wxCursor(id)).first;
    // Map nodes stay where they are when others are added, so the reference remains valid.
    return it->second;
}

// Show-filter command of the command line's differences-only switch.
constexpr int kShowDifferencesCommand = 30033;

} // namespace

// The first two rows take only the go tool's id, so that other menu commands pass on. The rest
// take wxID_ANY, which also matches the id -1 that this class posts its own events with.
wxBEGIN_EVENT_TABLE(vdMDIChildFrame, kortaThemes::kortaPanel)
    // The go tool's and the workers' events and the jump requests, answered by the frame's components in these
    // rows' place.
    EVT_CUSTOM(wxEVT_MENU, kGoToolId, vdMDIChildFrame::OfferToEvents)
    EVT_CUSTOM(wxEVT_UPDATE_UI, kGoToolId, vdMDIChildFrame::OfferToEvents)
    EVT_CUSTOM(vdxEVT_THREAD_COMPLETED_EVENT, wxID_ANY, vdMDIChildFrame::OfferToEvents)
    EVT_CUSTOM(vdxEVT_ENABLE_BUT, wxID_ANY, vdMDIChildFrame::OfferToEvents)
    EVT_CUSTOM(vdxEVT_WRITE_TO_OUTPUT, wxID_ANY, vdMDIChildFrame::OfferToEvents)
    EVT_CUSTOM(vdxEVT_CURSOR_STATE, wxID_ANY, vdMDIChildFrame::OfferToEvents)
    EVT_CUSTOM(vdxEVT_INIT_ALL, wxID_ANY, vdMDIChildFrame::OfferToEvents)
    EVT_CUSTOM(vdxWM_TMS_INIT_ALL, wxID_ANY, vdMDIChildFrame::OfferToEvents)
    EVT_CUSTOM(vdxEVT_TEXT_REFRESH, wxID_ANY, vdMDIChildFrame::OfferToEvents)
    EVT_CUSTOM(vdxEVT_SET_WINDOW_TEXT_C, wxID_ANY, vdMDIChildFrame::OfferToEvents)
    EVT_CUSTOM(vdxEVT_SET_CODE_ICON, wxID_ANY, vdMDIChildFrame::OfferToEvents)
    EVT_CUSTOM(vdxEVT_SET_FILE_NAME, wxID_ANY, vdMDIChildFrame::OfferToEvents)
    EVT_CUSTOM(vdxEVT_SET_FTP_NAME, wxID_ANY, vdMDIChildFrame::OfferToEvents)
    EVT_CUSTOM(vdxEVT_FTP_SAVE_RESPONSE, wxID_ANY, vdMDIChildFrame::OfferToEvents)
    EVT_CUSTOM(vdxEVT_ENABLE_GO_BUTTON, wxID_ANY, vdMDIChildFrame::OfferToEvents)
    EVT_CUSTOM(vdxEVT_RUNCMDSILENT_CLOSE, wxID_ANY, vdMDIChildFrame::OfferToEvents)
    EVT_CUSTOM(vdxEVT_UPDATE_FRAME, wxID_ANY, vdMDIChildFrame::OfferToEvents)
    EVT_CUSTOM(vdxEVT_UPDATE_FRAME_STARTUP, wxID_ANY, vdMDIChildFrame::OfferToEvents)
    EVT_CUSTOM(vdxWM_TMS_COMPARE_EVT, wxID_ANY, vdMDIChildFrame::OfferToEvents)
    EVT_CUSTOM(vdxWM_SET_PROGRESS_MARQUEE_ON, wxID_ANY, vdMDIChildFrame::OfferToEvents)
    EVT_CUSTOM(vdxWM_SET_PROGRESS_MARQUEE_OFF, wxID_ANY, vdMDIChildFrame::OfferToEvents)
    EVT_CUSTOM(vdxEVT_SET_GO_BTN_STATE, wxID_ANY, vdMDIChildFrame::OfferToEvents)
    EVT_CUSTOM(vdxEVT_JUMP_TO_FRAME, wxID_ANY, vdMDIChildFrame::OfferToEvents)
wxEND_EVENT_TABLE()

vdMDIChildFrame::vdMDIChildFrame(int /*theme_index*/, wxWindow* parent, const wxString& title, int& index,
                                 int eCompareMode, unsigned int uiGitCreationFlags, int iStatusIcon, bool bNoGUI,
                                 bool bOnStartup)
{
    // The three constructors share one chain: the details, CommonInit1, CreateEx for the window,
    // then CommonInit2 to fill it. The details come first because Init returns at once without
    // them, and the window comes before CommonInit2 because Init sets up views and sends the frame
    // an event.
    m_pSessionDetails = std::make_unique<vdSessionDetails>(eCompareMode, this);
    m_pSessionDetails->SetSessionName(title.ToStdWstring());
    m_nIndex = index;
    // A negative icon means none was given and leaves the member at its default.
    if (iStatusIcon >= 0)
        m_iGitStatusIcon = iStatusIcon;
    CommonInit1();
    CreateEx(parent, title, bNoGUI);
    CommonInit2(true, uiGitCreationFlags, bNoGUI, bOnStartup);
}

vdMDIChildFrame::vdMDIChildFrame(int /*theme_index*/, wxWindow* parent, const wxString& title, int& index,
                                 int eCompareMode, unsigned int uiGitCreationFlags, bool bForceToCompare,
                                 wxString strFile1, wxString strFile2, wxString strFile3, bool launchedInternally,
                                 bool bNoGUI, bool bOnStartup)
{
    m_pSessionDetails = std::make_unique<vdSessionDetails>(eCompareMode, this);
    m_pSessionDetails->SetIsLaunchedFromInternalAction(launchedInternally);
    m_nIndex = index;
    // The names must be stored before CommonInit2: Init hands them to SetFileNames or copies them
    // to m_sInitDir, and FillInputs later turns them into the slots' names.
    m_strFile1 = strFile1.ToStdWstring();
    m_strFile2 = strFile2.ToStdWstring();
    m_strFile3 = strFile3.ToStdWstring();
    CommonInit1();
    CreateEx(parent, title, bNoGUI);
    CommonInit2(bForceToCompare, uiGitCreationFlags, bNoGUI, bOnStartup);
    if (launchedInternally) {
        const std::wstring f1 = m_strFile1, f2 = m_strFile2, f3 = m_strFile3;
        m_pSessionDetails->SetFirstObject(f1);
        m_pSessionDetails->SetSecondObject(f2);
        m_pSessionDetails->SetThirdObject(f3);
    }
    // In the binary modes the third string is no file name but a switch: "true" in any letter case
    // turns decimal offsets on, anything else, an empty string included, turns them off.
    if (korta_util::IsBSModes(eCompareMode))
        m_pSessionDetails->m_bDecimalOffset = strFile3.IsSameAs(wxS("true"), false);
}

vdMDIChildFrame::vdMDIChildFrame(int /*theme_index*/, wxWindow* parent, const wxString& title, int& index,
                                 bool bForceToCompare, wxString strProp, bool launchedInternally, bool bNoGUI,
                                 bool bOnStartup)
{
    const std::wstring stored = strProp.ToStdWstring();
    // The mode is read from the string before there is a details object, since the object's
    // constructor needs it.
    const int mode = vdSessionDetails::GetSessionType(stored, nullptr);
    m_pSessionDetails = std::make_unique<vdSessionDetails>(mode, this);
    m_pSessionDetails->SetIsLaunchedFromInternalAction(launchedInternally);
    m_nIndex = index;
    // The configured defaults first: the stored string then puts back what the session kept.
    CommonInit1();
    m_pSessionDetails->StringToSession(stored, -1);
    // A version session's inputs were temporary copies of its versions, gone with it: it fetches the versions
    // again (below) and never looks for the copies.
    const bool versions = mode == VD_MODE_GIT && m_pSessionDetails->Git().GetGitVersionMode();
    if (versions) {
        m_pSessionDetails->SetFirstObject(L"");
        m_pSessionDetails->SetSecondObject(L"");
        // The slots are unmarked as well as emptied: FillInputs puts a name in a pane only for a
        // slot marked as set, and HasInputsToClose goes by the same marks.
        for (int slot = 1; slot <= 2; ++slot)
            m_pSessionDetails->SetFileNameSet(slot, false);
    }
    // Init writes m_strUUID back into the details, so the stored id must be copied here first or
    // the reloaded session would lose it.
    m_strUUID = m_pSessionDetails->GetSessionUUID();
    CreateEx(parent, title, bNoGUI);
    const unsigned flags = m_pSessionDetails->Git().GetGitCreationFlags();
    // The flags' own bit stands for a fresh session; a reloaded one keeps the value its string gave.
    const bool bLoadedFromKorta = m_pSessionDetails->GetLoadedFromKorta();
    CommonInit2(bForceToCompare, flags, bNoGUI, bOnStartup);
    // A Git diff or pane session comes back as the single-file Git session it was, on its result file. A version
    // session has no result file and was no single-file session: a conflicted-file compare of its versions would
    // show nothing.
    if ((flags & (VD_GIT_CREATE_DIFF | VD_GIT_CREATE_VERSIONS | VD_GIT_CREATE_FROM_PANE)) && !versions) {
        // The result path is preferred and the command line's one is the fallback. If both are
        // empty, the empty path is passed on.
        std::wstring result = m_pSessionDetails->Git().GetGitFilePath(vd::GitPathKind::Result);
        if (result.empty())
            result = m_pSessionDetails->Git().GetGitFilePath(vd::GitPathKind::ResultCommandLine);
        AddSingleFileGitModeSession(result, bNoGUI, (flags & VD_GIT_CREATE_DIFF) != 0);
        // StoreGitCreationFlags, run inside CommonInit2, set this from the flags' bit; the value
        // the string gave is now put back.
        m_pSessionDetails->SetLoadedFromKorta(bLoadedFromKorta);
        UpdateTabCaption(false);
    }
    // The versions a version session showed live in temporary files that went with it: it fetches them again
    // from the repository, file, branches and commits its string kept.
    if (!bNoGUI && versions && m_pGitView->ResumeGitVersionSession())
        if (vdSessionHost* host = GetSessionHost(); host && !m_pSessionDetails->Git().GetVCFileName().empty())
            host->SetGitSessionIcon(GetSessionId(), m_pSessionDetails->Git().GetVCFileName());
}

vdMDIChildFrame::~vdMDIChildFrame()
{
    // The worker must be gone before the window it posts to, the controller before the views it drives.
    CloseSession();
    // The lists are windows that can outlive this body, since children go with the base class's
    // destructor. Their pointer to the session is cleared while both ends still exist.
    for (CListCtrlText3Ex* list : {TextView().m_pList1, TextView().m_pList2, TextView().m_pList3})
        if (list)
            list->SetVDSession(nullptr);
    DeleteHiddenLayouts();
}

void vdMDIChildFrame::CloseSession()
{
    // The destructor calls this method too, so it can run a second time after an explicit close.
    // The conflict file is unmarked only on the first pass, while the later steps run on both.
    if (!m_bSessionClosed)
        m_pGitView->MarkConflictFileOpened(false);
    // Set before anything is stopped: enable_but and HasInputsToClose test it, so a request that
    // arrives late finds the session closed and leaves the panes alone.
    m_bSessionClosed = 1;
    // The order matters: the compare is told to stop, then waited for, and only after that are the
    // views' results released and the session data deleted. Deleting earlier would take the data
    // from under a worker still using it.
    StopCompare();
    JoinCompareThread();
    JoinReportWorker();
    for (const std::unique_ptr<vdSessionView>& view : m_views) {
        view->EndWorker();
        view->ReleaseResult();
    }
    DeleteSessionData();
}

void vdMDIChildFrame::CreateEx(wxWindow* parent, const wxString& title, bool bNoGUI)
{
    m_bNoGUI = bNoGUI;
    auto* book = dynamic_cast<wxBookCtrlBase*>(parent);
    // A book control as parent takes the session as a page, any other parent as a plain child. The
    // flag is kept because SetSessionTitle chooses by it between the book's page text and the
    // title of a wxAuiMDIChildFrame.
    m_bNoParentOnCreate = book == nullptr;
    // The constructors leave the base without a window, so it exists only from here on; the event
    // handler and the bindings are set up after it.
    Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxNO_BORDER, "frame");
    SetSessionEventHandler(this);
    BindPaneListCommands();
    BindNavigationCommands();
    DiffChars().BindCommands();
    TextView().PaneSizes().BindPaneGeometry();
    m_pathBoxes->BindPathBoxes();
    // Without a GUI the page is still added but not selected, and a plain child stays hidden.
    if (book)
        book->AddPage(this, title, !bNoGUI);
    else
        Show(!bNoGUI);
}

void vdMDIChildFrame::CommonInit2(bool bForceToCompare, unsigned int uiGitCreationFlags, bool bNoGUI, bool bOnStartup)
{
    Init(bForceToCompare, uiGitCreationFlags, bNoGUI, bOnStartup);
    // Paints at once what Init invalidated instead of leaving it to the event loop.
    if (!bNoGUI)
        Update();
}

void vdMDIChildFrame::StoreGitCreationFlags(unsigned int flags)
{
    // Zero means that no flags were given and keeps the Git modes as they are. A nonzero value
    // sets each mode both ways: flags with only VD_GIT_CREATE_DIFF turn diff mode on and the
    // version, pane and review modes off.
    if (flags == 0)
        return;
    // Git versions and reviews name their files themselves: their panes invite no drops.
    TextView().DropHere().m_bDropHereEnabled = (flags & (VD_GIT_CREATE_VERSIONS | VD_GIT_CREATE_REVIEW)) == 0;
    vdSessionDetails& d = *m_pSessionDetails;
    d.Git().SetGitCreationFlags(flags);
    d.Git().SetGitDiffMode((flags & VD_GIT_CREATE_DIFF) != 0);
    d.Git().SetGitVersionMode((flags & VD_GIT_CREATE_VERSIONS) != 0);
    d.Git().SetGitStartedFromPane((flags & VD_GIT_CREATE_FROM_PANE) != 0);
    d.Git().SetGitReviewMode((flags & VD_GIT_CREATE_REVIEW) != 0);
    d.SetLoadedFromKorta((flags & VD_GIT_CREATE_LOADED_FROM_KORTA) != 0);
}

void vdMDIChildFrame::Init(bool /*bForceToCompare*/, unsigned int uiGitCreationFlags, bool bNoGUI, bool bOnStartup)
{
    if (!m_pSessionDetails)
        return;
    m_bFirstCompareDone = false;
    Inputs().m_bCallOnGoClick = false;
    m_bDisableAbortOperation = false;
    // The go tool counts as unusable until part 7 of InitInstance, or a compare started there,
    // gives it another state.
    m_iGoButtonState = VD_GO_NOT_USABLE;
    // A drag left over from before belongs to no pane of this session.
    vd::ResetDragDropState();
    StoreGitCreationFlags(uiGitCreationFlags);
    const int mode = GetCompareMode();
    // Modes 1 to 9 get an object count of 2, or 3 when three-way; outside that range the count is
    // left alone.
    if (mode >= 1 && mode <= 9)
        m_pSessionDetails->SetCompareObjectCount(korta_util::Is3WayMode(mode) ? 3 : 2);
    m_pSessionDetails->SetSessionUUID(m_strUUID);
    InitModes();
    if (korta_util::IsDSModes(mode)) {
        vdFolderView& folders = View<vdFolderView>();
        if (!bNoGUI)
            folders.CreateFolderCompareFrm(1, 1, 1);
        folders.ShowFolderNames();
        ReadHistory();
    }
    if (korta_util::IsTableMode(mode)) {
        vdTableView& table = View<vdTableView>();
        if (!bNoGUI)
            table.CreateTableCompareFrm(mode, 1, 1, -1);
        SetFileNames(m_strFile1, m_strFile2, wxString());
        table.ShowTableNames();
    }
    if (korta_util::IsBSModes(mode)) {
        // The third name is left empty on purpose: in these modes m_strFile3 may hold the decimal
        // offset switch, which must not be taken for a file.
        SetFileNames(m_strFile1, m_strFile2, wxString());
        if (!bNoGUI)
            ShowView(View<vdBinaryView>());
    }
    if (IsTSModes(0) || IsGitMode(0)) {
        // A Git session's windows are the text layout's.
        TextView().ShowLayout();
        // A version session opened without a file (Session > New Session) needs its repository and file
        // selectors at once: they are how the user names the file.
        if (!bNoGUI && m_pSessionDetails->Git().GetGitVersionMode())
            m_pGitView->InitGitVersionSession(std::wstring());
        // Runs parts 0 to 5 of the set-up only. Filling the inputs and setting the go tool, parts
        // 6 and 7, are left to UpdateFrame.
        Init_VDSession_Instance();
        m_pSessionDetails->ReadStoredColumnRanges();
        for (int n = 0; n < 3; ++n)
            m_pSessionDetails->m_sInitDir[n] = n == 0 ? m_strFile1 : n == 1 ? m_strFile2 : m_strFile3;
    }
    if (!bNoGUI) {
        wxCommandEvent update(bOnStartup ? vdxEVT_UPDATE_FRAME_STARTUP : vdxEVT_UPDATE_FRAME, -1);
        // ProcessEvent returns only after the handlers have run, so m_bComparisonCompleted below
        // is cleared after whatever they did.
        GetEventHandler()->ProcessEvent(update);
    }
    m_bComparisonCompleted = false;
}

// Does one numbered part of the set-up for each call. A part without a case, such as 3, 4 or 5,
// does nothing, and the result is 0 either way, so it tells a caller nothing about success.
int vdMDIChildFrame::InitInstance(unsigned char btPart, int /*bIgnoreFileSearch*/, int bForceCompare,
                                  int /*bReadSessionIni*/, bool bOnStartup, bool /*bNonGitReviewDiffMode*/)
{
    if (!m_pSessionDetails)
        return 0;
    switch (btPart) {
    case 0:
        ResetPaneOrder();
        break;
    case 1:
        SetUpReadOnlyMerge();
        break;
    case 2:
        DateFilesOnRefresh(m_pSessionDetails->IsDSModes(), 1, 1, 0);
        break;
    case 6:
        FillInputs(bOnStartup);
        break;
    case 7: {
        // The first compare of a session brings its first difference into view; only a merge's refresh moves on.
        TextState().m_bNavigateAfterStartOnCompare = 1;
        TextState().m_bNavigateAfterMergeOnCompare = 0;
        // A forced compare leaves the go tool to the compare; the state below is for a session
        // that waits for the user.
        if (bForceCompare) {
            Compare(0);
            break;
        }
        const vdSessionDetails& d = *m_pSessionDetails;
        const bool anyName = !d.GetFileName(1).empty() || !d.GetFileName(2).empty() || !d.GetFileName(3).empty();
        // A name in any one slot is enough: with only slot 2 filled the tool is ready, and with
        // all three empty it shows refresh. UpdateFrame passes false for bOnStartup here, so on
        // that path the names alone decide.
        SetGoBtnState(bOnStartup ? VD_GO_NOT_USABLE : anyName ? VD_GO_READY : VD_GO_REFRESH, false);
        break;
    }
    default:
        break;
    }
    return 0;
}

int vdMDIChildFrame::Init_VDSession_Instance()
{
    // Part 2 dates the files before any compare, and no part in this range starts one.
    for (unsigned char part = 0; part <= 5; ++part)
        InitInstance(part, 0, 1, 1, false, false);
    return 1;
}

void vdMDIChildFrame::FillInputs(bool /*bOnStartup*/)
{
    vdSessionDetails& d = *m_pSessionDetails;
    // The names the frame was created for become the slots' names.
    const std::wstring given[3] = {m_strFile1, m_strFile2, m_strFile3};
    // A two-way session never takes a third name, even when one was given.
    const int inputs = korta_util::Is3WayMode(GetCompareMode()) || GetCompareMode() == VD_MODE_GIT ? 3 : 2;
    // Only slots not yet set are filled, so a name restored from a stored session wins over the
    // one the frame was created with.
    for (int n = 1; n <= inputs; ++n)
        if (!given[vd::ZeroBasedOf(n)].empty() && !d.IsFileNameSet(n))
            d.SetFileName(n, given[vd::ZeroBasedOf(n)]);
    for (int n = 1; n <= 3; ++n) {
        vdxTextCompareFrm* pane = TextPane(n);
        if (pane && pane->GetFileCombo() && d.IsFileNameSet(n)) {
            const wxString name = d.SelectFileName(static_cast<unsigned char>(n), 0);
            pane->GetFileCombo()->SetWindowText(name, name, true);
            // The last pane filled wins: with slots 1 and 2 set this ends as 2.
            m_btComboFocus = n;
        }
    }
    TextView().DropHere().ShowDropHereOfEmptyPanes();
    UpdateTabCaption(false);
    // A session given nothing to compare waits for its first input: once the window has settled, the first pane
    // is clicked and its path box takes the focus. Folder sessions and output runs are not waited on.
    const bool named = d.IsFileNameSet(1) || d.IsFileNameSet(2) || d.IsFileNameSet(3);
    if (!named && !d.m_iOutput && !korta_util::IsDSModes(GetCompareMode()))
        PaneJump().QueueJumpToFrame(vdSessionPaneJump::kFirstInputFocusDelayMs, 1, true);
}

void vdMDIChildFrame::UpdateFrame(bool bOnStartup)
{
    // Part 6 has to run before part 7, which picks the go tool's state from the slot names that
    // part 6 fills in.
    InitInstance(6, 0, 1, 1, bOnStartup, false);
    InitInstance(7, 0, 0, 1, false, false);
    // A new session waits for its first path: typing can start at once.
    m_pathBoxes->SetComboFocus(1);
}

// Reaches the bars of the views made so far and the tools of the existing text panes. A bar need
// not hold the go tool, since ApplyGoImage leaves such a bar alone. A bar made later is not
// reached by an earlier call and shows what it was created with until the next one.
void vdMDIChildFrame::ForEachGoToolBar(const std::function<void(wxAuiToolBar*)>& f) const
{
    for (const std::unique_ptr<vdSessionView>& view : m_views)
        for (wxAuiToolBar* bar : view->GoToolBars())
            f(bar);
    for (int n = 1; n <= 3; ++n)
        if (vdxTextCompareFrm* pane = TextPane(n); pane && pane->GetPaneTools())
            f(pane->GetPaneTools());
}

void vdMDIChildFrame::SetGoBtnState(int iState, bool /*bIgnoreForSync*/)
{
    m_iGoButtonState = iState;
    int image = 0;
    std::wstring tip;
    const bool enabled = GetPlayGoImageAndToolTip(image, &m_iGoButtonState, &tip);
    const int mode = GetCompareMode();
    // The state is stored before this test, so outside modes 1 to 9 it is remembered though no bar
    // changes.
    if (mode < 1 || mode > 9)
        return;
    ForEachGoToolBar([&](wxAuiToolBar* bar) { ApplyGoImage(bar, image, tip, enabled); });
}

// Takes one of three paths by mode: folders and binary files are compared by their own views and
// return early, while the text, Git and table sessions share StartCompare. Only the shared path
// takes over typed names here.
void vdMDIChildFrame::Compare(int bNoCompareOnLoad)
{
    if (!m_pSessionDetails)
        return;
    if (korta_util::IsDSModes(GetCompareMode())) {
        ShowNotice(wxString());
        // The notice was cleared just before, so a failure that leaves no error text shows
        // nothing.
        if (!View<vdFolderView>().CompareFolders(bNoCompareOnLoad) && !m_sCompareError.empty())
            ShowNotice(m_sCompareError);
        return;
    }
    if (korta_util::IsBSModes(GetCompareMode())) {
        if (vdSessionView* view = ActiveView())
            view->CompareOwn(bNoCompareOnLoad != 0);
        return;
    }
    // Names typed into the path boxes are the inputs.
    for (int n = 1; n <= 3; ++n)
        if (vdxTextCompareFrm* pane = TextPane(n); pane && pane->GetFileCombo() && pane->IsShown()) {
            // Panes that are hidden are passed over, so a text left in a box the user can't see
            // does not become an input. An unchanged name is not set again.
            const std::wstring typed = pane->GetFileCombo()->GetWindowText().ToStdWstring();
            if (typed != m_pSessionDetails->SelectFileName(static_cast<unsigned char>(n), 0))
                m_pSessionDetails->SetFileName(n, typed);
        }
    vdTableView* table = GetView<vdTableView>();
    // There is a table view only if one was made; the null pointer is tested again below for the
    // same reason.
    if (table)
        table->TakeTypedTableNames();
    ShowNotice(wxString());
    // The address bars are locked only once the compare has really started. After a failed start
    // they stay as they were, so the user can correct the names.
    if (StartCompare(bNoCompareOnLoad)) {
        for (int n = 1; n <= 3; ++n)
            if (vdxTextCompareFrm* pane = TextPane(n))
                pane->SetAddressBarState(false);
        if (table)
            for (vdxTableCompareFrm* side : {table->GetTableFrm1(), table->GetTableFrm2()})
                if (side)
                    side->SetAddressBarState(side->GetFrameNum(), false);
        UpdateTabCaption(false);
    } else if (!m_sCompareError.empty()) {
        ShowNotice(m_sCompareError);
    }
}

void vdMDIChildFrame::SetCursorState(int iState)
{
    if (!m_pSessionDetails)
        return;
    // Only the lowest bit counts: 1 and 3 give the wait cursor, 0 and 2 the normal ones.
    const bool busy = (iState & 1) != 0;
    // Each cursor is made when a window first takes it: a table session has none of these windows, and making a
    // cursor reads the cursor theme.
    for (int n = 1; n <= 3; ++n)
        if (vdxTextCompareFrm* p = TextPane(n))
            p->GetListSlot()->SetCursor(StockCursor(busy ? wxCURSOR_WAIT : wxCURSOR_ARROW));
    // When idle, these windows show the direction they resize in: west-east in vertical mode,
    // north-south otherwise.
    for (wxWindow* rel : {TextView().m_pRelPane12, TextView().m_pRelPane23, TextView().m_pRelPaneGit})
        if (rel)
            rel->SetCursor(StockCursor(busy ? wxCURSOR_WAIT : GetVerticalMode() ? wxCURSOR_SIZEWE : wxCURSOR_SIZENS));
}

void vdMDIChildFrame::enable_but(int /*arg*/, bool /*bSetNames*/)
{
    if (!m_pSessionDetails || m_bSessionClosed)
        return;
    // A failing compare asks from its worker; windows are touched on the main thread only.
    if (!wxIsMainThread()) {
        // Off the main thread the request is only posted, so the address bars are still locked
        // when the caller goes on.
        vd::PostToHandler(this, vdxEVT_ENABLE_BUT, -1, vd::PostedRecord());
        return;
    }
    for (int n = 1; n <= 3; ++n)
        if (vdxTextCompareFrm* pane = TextPane(n))
            pane->SetAddressBarState(true);
}

void vdMDIChildFrame::SetProgressMarquee(bool bOn)
{
    if (!GetSessionHost())
        return;
    STATUSINFO info;
    info.text_ = (bOn ? _("Extracting data from file") : _("Complete")).ToStdWstring();
    // The end of the marquee is sent as 2, not 0.
    info.iMarquee = bOn ? 1 : 2;
    vdxPostPrgrsMessage(info, false);
}

int vdMDIChildFrame::SendTMSCompareEvent(int bTestSave, int bJustReFill, bool bEncodingChanged,
                                         bool bTMSNoCompareOnLoad)
{
    // The record is handed over with the post and must not be touched or freed here afterwards.
    // The compare runs when the event is handled, so the 0 returned says nothing about its
    // outcome.
    auto* params = new stKORTASendMessageParams;
    params->iAux1 = bTestSave;
    params->bAux1 = bJustReFill != 0;
    params->bAux2 = bEncodingChanged;
    params->bAux3 = bTMSNoCompareOnLoad;
    vd::PostToHandler(this, vdxWM_TMS_COMPARE_EVT, -1, vd::PostedRecord::Data(params));
    return 0;
}

wxString vdMDIChildFrame::UpdateOutputWindow(int /*iErrorType*/) const { return GetDiffInfoString(*this, true); }

void vdMDIChildFrame::RefreshOutputWindow()
{
    vdSessionHost* host = GetSessionHost();
    if (m_pSessionDetails && host)
        host->WriteToOutput(GetDiffInfoString(*this, true));
}

int vdMDIChildFrame::SendRefresh(bool bRefresh, int iMode, int bTestRescan, int bReFill)
{
    vdSessionHost* host = GetSessionHost();
    if (!host)
        return 0;
    // The host takes over the request, but pSession in it is a plain pointer that does not keep
    // the session alive. RunRefreshRequest reads the same fields.
    auto request = std::make_unique<stRCFromThread>();
    request->pSession = this;
    request->bRefresh = bRefresh;
    request->iMode = iMode;
    request->bTestRescan = bTestRescan;
    request->bReFill = bReFill;
    host->RefreshCompareFromThread(std::move(request));
    return 0;
}

void vdMDIChildFrame::RunRefreshRequest(const stRCFromThread& request)
{
    // A full refresh goes through the go tool and ignores the other fields.
    if (request.bRefresh) {
        GoTool().OnRefresh();
        return;
    }
    if (!m_pSessionDetails)
        return;
    // Text requests go straight to the text controller if there is one. Folder and table requests
    // start a compare only while the session is still in the mode they were made for, so one left
    // over from before a mode change is dropped.
    if (korta_util::IsTSModes(request.iMode, 0)) {
        if (CTextModes* tm = GetTextModes())
            tm->Compare(request.bReFill ? 1 : 0, 0, 0, kCompareFull, -1, -1, 255, 0, false, false, true);
    } else if ((korta_util::IsDSModes(request.iMode) || korta_util::IsTableMode(request.iMode)) &&
               request.iMode == GetCompareMode()) {
        Compare(0);
    }
}

void vdMDIChildFrame::ResetResultOutput()
{
    if (!m_pSessionDetails || !korta_util::IsTSModes(GetCompareMode(), 0))
        return;
    if (CTextModes* tm = GetTextModes())
        tm->ResetResultOutput();
}


void vdMDIChildFrame::MarkResultShown(bool bWriteSummary)
{
    // Without bWriteSummary the output window is left alone and the page's flag keeps its value,
    // but the cursor and the completed flag below are still set.
    if (vdSessionHost* host = GetSessionHost(); host && bWriteSummary)
        host->WriteToOutput(GetDiffInfoString(*this, true));
    // The page that holds the session tells the main frame the summary is there to show again.
    if (auto* page = dynamic_cast<vdOpenSession*>(GetParent()); page && bWriteSummary)
        page->m_bIsOutputWndClear = false;
    SetCursorState(0);
    m_bComparisonCompleted = true;
}

// Hands out the error text only after an aborted compare; otherwise the result is empty even if
// m_sCompareError still holds something.
wxString vdMDIChildFrame::GetErrorNotice() const { return m_bCompareAborted ? wxString(m_sCompareError) : wxString(); }

void vdMDIChildFrame::ShowNotice(const wxString& text)
{
    if (!m_pErrorNotice)
        return;
    m_pErrorNotice->SetLabel(text);
    // An empty text hides the notice, which is how Compare clears an earlier one; Layout then
    // gives its room back to the panes.
    m_pErrorNotice->Show(!text.empty());
    Layout();
}

bool vdMDIChildFrame::GitVersionSelection(std::wstring& file, std::wstring& repository) const
{
    return m_pGitView->GitVersionSelection(file, repository);
}

bool vdMDIChildFrame::HasInputsToClose()
{
    const vdSessionDetails* d = GetSessionDetails();
    // One named slot is enough, but nothing counts as closable while a compare runs or once the
    // session is closed.
    return d && !m_bSessionClosed && !IsInProgress() &&
           (d->IsFileNameSet(1) || d->IsFileNameSet(2) || d->IsFileNameSet(3));
}

void vdMDIChildFrame::UpdateTabCaption(bool bUseSessionName)
{
    // With m_bUpdateTabCaption off, neither the caption nor the session name changes here, since
    // SetSessionTitle sets both.
    if (!m_bUpdateTabCaption || !m_pSessionDetails)
        return;
    if (bUseSessionName) {
        SetSessionTitle(m_pSessionDetails->GetSessionName(), false);
        return;
    }
    SetSessionTitle(BuildTabCaption(*this), false);
}

void vdMDIChildFrame::SetSessionTitle(const wxString& strTitle, bool /*bSetAsSessionName*/)
{
    if (!m_bNoParentOnCreate) {
        if (auto* book = dynamic_cast<wxBookCtrlBase*>(GetParent()))
            if (const int page = book->FindPage(this); page != wxNOT_FOUND)
                book->SetPageText(static_cast<size_t>(page), strTitle);
    } else if (auto* page = dynamic_cast<wxAuiMDIChildFrame*>(GetParent())) {
        // A page of the main frame's notebook carries the caption on its tab. Setting it paints the tabs at
        // once, and a compare's end sets the caption the tab already shows.
        if (page->GetTitle() != strTitle)
            page->SetTitle(strTitle);
    }
    // The title also becomes the session's name, so a later UpdateTabCaption(true) shows the last
    // title set, even one built from the file names.
    if (m_pSessionDetails)
        m_pSessionDetails->SetSessionName(strTitle.ToStdWstring());
}

void vdMDIChildFrame::ProcessFrameCommand(int iCommandId, bool bQueued)
{
    // A mode command is carried out here at once only when it is not queued; a queued one goes to
    // the top-level window like the other commands. The differences command below is run at once
    // in both cases.
    if (const int mode = ModeOfCommand(iCommandId); mode && !bQueued) {
        ChangeMode(mode);
        return;
    }
    if (iCommandId == kShowDifferencesCommand) {
        SetShowMode(1);
        return;
    }
    // Other commands are the main frame's to handle for this session.
    wxCommandEvent command(wxEVT_MENU, iCommandId);
    // AddPendingEvent stores a copy, so the local event may go out of scope before it is handled.
    // The cast to void gives both arms of the conditional the same type.
    if (wxWindow* top = wxGetTopLevelParent(this))
        bQueued ? top->GetEventHandler()->AddPendingEvent(command) : (void)top->GetEventHandler()->ProcessEvent(command);
}

void vdMDIChildFrame::ChangeMode(int iMode)
{
    // The old mode is read before it is replaced: CreateTextCompareFrm is told which mode the
    // session comes from and whether that was a text mode.
    const int previous = GetCompareMode();
    SetCompareMode(iMode);
    // Must follow SetCompareMode, so that the set-up sees the new mode. Choosing the current mode
    // again is allowed and repeats the set-up, which AddSingleFileGitModeSession relies on.
    InitModes();
    if (IsTSModes(0) || IsGitMode(0)) {
        TextView().CreateTextCompareFrm(iMode, korta_util::IsTSModes(previous, 0), previous, m_bNoGUI);
        TextView().DropHere().ShowDropHereOfEmptyPanes();
    }
    if (korta_util::IsBSModes(iMode) && !m_bNoGUI)
        ShowView(View<vdBinaryView>());
    UpdateTabCaption(false);
}

void vdMDIChildFrame::ResetTMSIgnoreOptions()
{
    if (m_pSessionDetails)
        m_pSessionDetails->m_stTMSIgnoreOptions = stTMSIgnoreOptions();
}

void vdMDIChildFrame::SetFMSCompareMode(int iMethod)
{
    if (m_pSessionDetails)
        m_pSessionDetails->SetFMSCompareMethod(iMethod);
}

void vdMDIChildFrame::SetRecursy(bool bRecursive)
{
    if (!m_pSessionDetails)
        return;
    // The session's own option is always set; the copy below is changed only while no folder
    // compare is running, so a run keeps the option it began with.
    m_pSessionDetails->SetRecursy(bRecursive ? 1 : 0, -1);
    // A compare of one folder row takes the controller's copy of the options, made when the last compare began.
    if (CDirModes* dm = m_pSessionDetails->GetDirModes(); dm && !dm->IsInProgress())
        dm->Session().View().SetRecursy(bRecursive ? 1 : 0, -1);
}

void vdMDIChildFrame::SetAddressText(int iPane, const std::wstring& wsText)
{
    // The first taker wins. In folder modes nobody else is asked, even without a folder view; a
    // binary view may decline by returning false, and then the text panes and last the table are
    // tried.
    if (korta_util::IsDSModes(GetCompareMode())) {
        if (vdFolderView* folders = GetView<vdFolderView>())
            folders->SetAddressText(iPane, wsText);
        return;
    }
    if (vdSessionView* view = korta_util::IsBSModes(GetCompareMode()) ? ActiveView() : nullptr;
        view && view->SetAddressText(iPane, wsText))
        return;
    if (TextView().SetAddressText(iPane, wsText))
        return;
    if (vdTableView* table = GetView<vdTableView>())
        table->SetAddressText(iPane, wsText);
}

void vdMDIChildFrame::ShowFileError(const std::wstring& wsPath, const std::wstring& wsReason)
{
    Inputs().ShowFileError(wsPath, wsReason);
}

void vdMDIChildFrame::ShowLeftOutInput(const std::wstring& wsPath, const std::wstring& wsWhy)
{
    Inputs().ShowFileError(wsPath, wsWhy, true);
}

bool vdMDIChildFrame::ShowInconsistentLineEndingsDialog(const std::wstring& name, int& mode, std::uint64_t crlf,
                                                         std::uint64_t cr, std::uint64_t lf)
{
    vdSessionHost* host = GetSessionHost();
    // Without a host nobody can be asked: the answer is false and `mode` keeps the caller's value.
    return host && host->ShowInconsistentLineEndingsDialog(name, mode, crlf, cr, lf);
}

void vdMDIChildFrame::AddSingleFileGitModeSession(const std::wstring& wsPath, bool /*bNoGUI*/, bool bGitDiffMode)
{
    if (!m_pSessionDetails)
        return;
    // Both kinds get the path, so a reload finds it under Result and needs the command line's
    // entry only when that is empty.
    m_pSessionDetails->Git().SetGitFilePath(vd::GitPathKind::Result, wsPath);
    m_pSessionDetails->Git().SetGitFilePath(vd::GitPathKind::ResultCommandLine, wsPath);
    m_pSessionDetails->Git().SetGitSingleFileMode(true);
    // Diff mode is only ever turned on here; passing false leaves one set earlier by the creation
    // flags in place.
    if (bGitDiffMode)
        m_pSessionDetails->Git().SetGitDiffMode(true);
    // A session already in Git mode runs ChangeMode again, so that its panes are made anew under
    // the single-file setting just stored. Others are switched over by the details.
    if (GetCompareMode() == VD_MODE_GIT)
        ChangeMode(VD_MODE_GIT);
    else
        m_pSessionDetails->SwitchToGitMode(false, 0);
    // CloseSession takes this mark back.
    m_pGitView->MarkConflictFileOpened(true);
}

void vdMDIChildFrame::InitReadOnlyMerge()
{
    // Part 1 of InitInstance runs the same set-up without filling the inputs, because part 6 does
    // that later. Called on its own, the set-up has to be followed by the filling here, and only
    // if it took effect.
    if (SetUpReadOnlyMerge())
        FillInputs(false);
}

vd::GitVersionSelectors* vdMDIChildFrame::GetGitSelectors() { return m_pGitView->GetGitSelectors(); }

void vdMDIChildFrame::OpenGitMode(unsigned int uiGitCreationFlags)
{
    // The flags go first, because ChangeMode shows the drop hints of empty panes and the flags
    // decide whether panes invite drops. Flags of 0 change the mode alone.
    StoreGitCreationFlags(uiGitCreationFlags);
    ChangeMode(VD_MODE_GIT);
}

bool vdMDIChildFrame::IsOnTop() const
{
    const vd::AppServices* app = vd::GetAppServices();
    const int onTop = app ? app->ActiveSessionId() : 0;
    // 0 stands for no active session and is tested by itself, so a session whose own id is 0 does
    // not pass for the one on top.
    return onTop != 0 && onTop == GetSessionId();
}
