// CTextModes: construction, destruction, the first set-up of a text session and the small queries.
#include "text/TextModes.h"

#include "engines/LineCompareEngines.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/compare/PaneNumbers.h"
#include "foundation/compare/ViewMode.h"
#include "foundation/services/CPData.h"
#include "foundation/files/TextFormatDetector.h"
#include "foundation/files/TextFile.h"
#include "foundation/services/AppServices.h"
#include "model/MainTextWrapper.h"
#include "model/Merge3Mode.h"
#include "model/Result.h"
#include "model/UndoRedo.h"
#include "session/SessionDetails.h"
#include "text/TextNavigationHost.h"
#include "textview/Navigation.h"
#include "themes/CompareColours.h"
#include "themes/ThemeLibrary.h"

namespace {

// Window ids of the pane lists' columns: line number, difference indicator, text.
constexpr int kPaneListColumns = 3;
constexpr int kBottomViewColumns = 2;
constexpr int kMapColumns = 1;
// Falls back to a default-constructed font when there is no theme library or no current theme, so
// a controller can be built before any theme is loaded.
kortaThemes::Font CurrentCompareFont()
{
    const kortaThemes::ThemeLibrary* library = kortaThemes::ThemeLibrary::GetPtr();
    const kortaThemes::Theme* theme = library ? library->GetCurrent(false) : nullptr;
    return theme ? kortaThemes::GetCompare(theme).textCompare.font : kortaThemes::Font();
}

} // namespace

// Builds the wrapper and the components first, then reads the Git modes and resets the state.
// Components are handed *this while it is still being built, so their constructors must not rely
// on the flags and fields set further down. No undo store is made here: InitVariables leaves it
// empty, and SetMerge3Mode or InitUndoRedo makes it later.
CTextModes::CTextModes(vdTextSessionFrame* pParentSession, int bIs3ModeOnCreate)
    : lastFont_(CurrentCompareFont()), m_pParentSession(pParentSession)
{
    // A null session is accepted throughout: the context stays null, the Git flags are not read
    // and the relation panes get width 0.
    vd::TextSessionContext* context = pParentSession ? pParentSession->GetTextContext() : nullptr;
    m_pMTW = std::make_unique<CMainTextWrapper>(context, vd::MakeTextCompareEngines());
    m_pGit = std::make_unique<CTextGitModes>(*this);
    m_pSaving = std::make_unique<CTextSaving>(*this);
    m_pMergeUndo = std::make_unique<CTextMergeUndo>(*this);
    m_pNavigationHost = std::make_unique<vdTextNavigationHost>(pParentSession, this);
    // The navigator works through a raw pointer to the host, so the host has to exist first and
    // must outlive it.
    m_pNavigator = std::make_unique<vd::CNavigation>(m_pNavigationHost.get());
    m_bIs3ModeOnCreate = bIs3ModeOnCreate;
    if (pParentSession)
        UpdateGitVarialbles();
    SCROLL_H = static_cast<unsigned>(vd::TextViewSettings().m_nHSrollWidth);
    InitVariables();
    RelationPane12_Width = RelationPane23_Width = pParentSession ? pParentSession->TextState().m_lRelPaneWidth : 0;
    RelationPane12_Height = RelationPane23_Height = vd::TextViewSettings().m_lRelPaneHeight;
    m_pMTW->DeleteWrapper();
    SetActiveLine(0, 1);
    SetActiveLine(0, 2);
}

// Closes the documents that exist before releasing them, then drops the results, the merge engines
// and the undo store, and empties the wrapper last. The components made with *this are still alive
// while this body runs; they go afterwards with the other members.
CTextModes::~CTextModes()
{
    // The loop runs over pointers to the owning members because a unique_ptr cannot be copied into
    // an initializer list.
    for (auto* file : {&m_pF1, &m_pF2, &m_pF3, &m_pGitBaseDocument})
        if (*file)
            (*file)->Close(false);
    m_pF1.reset();
    m_pF2.reset();
    m_pF3.reset();
    m_pGitBaseDocument.reset();
    m_pResult12.reset();
    m_pResult23.reset();
    m_pMerge3Mode12.reset();
    m_pMerge3Mode23.reset();
    m_pUndoRedo.reset();
    if (m_pMTW)
        m_pMTW->DeleteWrapper();
}

// Derives the session kind from the details. The conflict flag comes last because it is computed
// from the version and diff flags set just before it. Without a session the flags keep their
// values.
void CTextModes::UpdateGitVarialbles()
{
    if (!m_pParentSession)
        return;
    const vdSessionDetails* d = Details();
    m_bVersionModeOnCreate = d && d->Git().GetGitVersionMode() ? 1 : 0;
    m_bReviewModeOnCreate = d && d->Git().GetGitReviewMode() ? 1 : 0;
    // A review is a diff of its own kind.
    m_bDiffModeOnCreate = d && (d->Git().GetGitDiffMode(false) || d->Git().GetGitReviewMode()) ? 1 : 0;
    // Only a Git session that is neither a version nor a diff view counts as a conflict session. A
    // review, for example, sets the diff flag to 1 above, so this becomes 0 even when the compare
    // mode is VD_MODE_GIT.
    m_bIsGitModeOnCreate = m_pParentSession->GetCompareMode() == VD_MODE_GIT && !m_bVersionModeOnCreate &&
                                   !m_bDiffModeOnCreate
                               ? 1
                               : 0;
}

// Replaces the base document of a Git session. A null path or a missing session returns false and
// leaves the present document alone. With bOpen false only the object is made, which is how both
// start-up methods call it, and m_bGitBaseRead is cleared because the new document has not been
// read.
bool CTextModes::CreateGitBaseDocument(const wchar_t* pwcszPath, bool bOpen)
{
    if (!pwcszPath || !m_pParentSession)
        return false;
    if (m_pGitBaseDocument)
        m_pGitBaseDocument->Close(true);
    m_pGitBaseDocument = std::make_unique<CTextFile>(m_pParentSession->GetTextContext(), 3, 4, pwcszPath, 1);
    m_bGitBaseRead = false;
    if (!bOpen)
        return true;
    m_pGitBaseDocument->Open(nullptr, false);
    return bOpen;
}

// Puts selection, load flags and undo state back to the start.
void CTextModes::InitVariables()
{
    m_nSelected1 = m_nSelected2 = m_nSelected3 = -1;
    m_bEditUndo1 = m_bEditUndo2 = 0;
    // The store goes together with the counters cleared below, since these count its records. Code
    // that records a merge afterwards needs a new store from InitUndoRedo.
    m_pUndoRedo.reset();
    m_bFirstLoaded = m_bSecondLoaded = m_bThirdLoaded = 0;
    m_bShowList_Left = m_bShowList_Right = 0;
    m_bFirst = m_bSecond = m_bThird = 0;
    m_nLR_Undo23 = m_nRL_Undo23 = m_nLR_Undo12 = m_nRL_Undo12 = 0;
    m_nLR_Undo = m_nRL_Undo = 0;
    m_bClick12 = m_bClick23 = 0;
}

// ---- helpers over the frame and the record ----

vdSessionDetails* CTextModes::Details() const
{
    return m_pParentSession ? m_pParentSession->GetSessionDetails() : nullptr;
}

// The state belongs to the session; the pointer is null without one and must not be kept beyond
// the session's life.
vd::stTextFrameState* CTextModes::State() const
{
    return m_pParentSession ? &m_pParentSession->TextState() : nullptr;
}

vd::TextListView* CTextModes::List(vd::TextList which) const
{
    return m_pParentSession ? m_pParentSession->GetList(which) : nullptr;
}

vd::TextListView* CTextModes::PaneList(int pane) const
{
    switch (pane) {
    case 1: return List(vd::TextList::Pane1);
    case 2: return List(vd::TextList::Pane2);
    // Pane 3 is given out only in three-way and Git sessions. Elsewhere callers get null, which
    // they treat as a pane that is not there.
    case 3: return ThreeWayOrGit() ? List(vd::TextList::Pane3) : nullptr;
    default: return nullptr;
    }
}

// True either from the flag worked out by UpdateGitVarialbles or from the session's own answer, so
// it can hold even when the flag is 0.
bool CTextModes::IsGit() const
{
    return m_bIsGitModeOnCreate != 0 || (m_pParentSession && m_pParentSession->IsGitMode(0));
}

bool CTextModes::ThreeWayOrGit() const { return m_bIs3ModeOnCreate != 0 || IsGit(); }

// A slot counts only when it is marked as set and its name is not empty.
bool CTextModes::FileSet(int slot) const
{
    const vdSessionDetails* d = Details();
    return d && d->IsFileNameSet(slot) && !d->GetFileName(slot).empty();
}

// 1 shows differences, 2 shows matches and any other value shows all lines, so the 0 returned
// without details means no filter.
int CTextModes::ShowFilter() const
{
    const vdSessionDetails* d = Details();
    return d ? d->GetTextShowMode() : 0;
}

bool CTextModes::RelationLines() const
{
    const vdSessionDetails* d = Details();
    return d && d->m_bRelationLinesMode;
}

bool CTextModes::WrapLongLines() const
{
    const vdSessionDetails* d = Details();
    return d && d->m_bWrapLongLines;
}

// Turns a pane number into one of the four file numbers 0 to 3. The middle pane has two: 1 when it
// is paired with pane 1, and 2 when it is paired with pane 3. The answer for pane 2 therefore
// depends on the active view mode at the time of the call.
unsigned char CTextModes::SideOfPane(int pane) const
{
    switch (pane) {
    case 2: return m_nViewMode == VD_VIEW_PAIR23 ? 2 : 1;
    case 3: return 3;
    default: return 0;
    }
}

// Returns the owning pointer itself so that the caller can replace the document. Any number other
// than 1 or 2 gives pane 3's, so the caller checks the range first, as InitialLoading does;
// GetDocument answers null instead.
std::unique_ptr<CTextFile>& CTextModes::FileOfPane(int pane)
{
    return pane == 1 ? m_pF1 : pane == 2 ? m_pF2 : m_pF3;
}

CTextFile* CTextModes::GetDocument(int pane) const
{
    switch (pane) {
    case 1: return m_pF1.get();
    case 2: return m_pF2.get();
    case 3: return m_pF3.get();
    default: return nullptr;
    }
}

// Every mode except VD_VIEW_PAIR23 gives the first pair's engine. The result is null until
// SetMerge3Mode has made that engine, and the second one is made only for three-way and Git
// sessions.
CMerge3Mode* CTextModes::GetMerge3Mode(int viewMode) const
{
    return viewMode == VD_VIEW_PAIR23 ? m_pMerge3Mode23.get() : m_pMerge3Mode12.get();
}

// ---- set-up ----

int CTextModes::CreateControls(bool bNoGUI)
{
    if (!m_pParentSession)
        return 1;
    // Panes 1 and 2 are prepared in every session; pane 3 and the right map follow below only
    // where the session has a third pane. A list that is missing is skipped.
    for (int pane = 1; pane <= 2; ++pane)
        if (vd::TextListView* list = PaneList(pane)) {
            list->SetItemCountEx(1, 0, false, 0, 1);
            list->SetColumnCount(kPaneListColumns);
        }
    vd::stTextFrameState& state = m_pParentSession->TextState();
    if (vd::TextListView* bt = List(vd::TextList::BottomTop)) {
        state.m_List_BT_rect = bt->GetClientRect();
        bt->SetColumnCount(kBottomViewColumns);
    }
    if (vd::TextListView* bb = List(vd::TextList::BottomBottom)) {
        state.m_List_BB_rect = bb->GetClientRect();
        bb->SetColumnCount(kBottomViewColumns);
    }
    if (vd::TextListView* left = List(vd::TextList::MapLeft))
        left->SetColumnCount(kMapColumns);
    if (ThreeWayOrGit()) {
        if (vd::TextListView* list3 = List(vd::TextList::Pane3)) {
            list3->SetItemCountEx(1, 0, false, 0, 1);
            list3->SetColumnCount(kPaneListColumns);
        }
        if (vd::TextListView* right = List(vd::TextList::MapRight))
            right->SetColumnCount(kMapColumns);
    }
    if (Details())
        for (unsigned char bar = 1; bar <= 4; ++bar)
            if (vd::TextScrollBarView* b = m_pParentSession->GetScrollBar(bar))
                b->SetSessionAndFrame(bar);
    // Without a user interface the columns are still set, but nothing is laid out.
    if (!bNoGUI)
        m_pParentSession->LayoutFrame(true);
    return 1;
}

void CTextModes::OnInitialUpdateTM(bool bLoad, bool bSetFocus, bool bReloadButtons, bool bOnStartup)
{
    (void)bLoad;
    (void)bReloadButtons;
    vdSessionDetails* d = Details();
    if (!d)
        return;
    // Stays raised until the show filter has been applied, which marks the calls in between as
    // part of start-up.
    m_bInitialUpdateProcess = 1;
    m_bInited = CreateControls(false);
    // The pair is chosen before the engines are made and the panes switched, so that start-up
    // begins with the first pair.
    m_nViewMode = VD_VIEW_PAIR12;
    SetMerge3Mode();
    SwitchPanes(1);
    m_nBottomLine1 = m_nBottomLine2 = m_nBottomLine3 = 1;
    m_nBottomDiff1 = m_nBottomDiff2 = m_nBottomDiff3 = 0;
    m_iBottomAnyLine1 = m_iBottomAnyLine2 = m_iBottomAnyLine3 = 0;
    m_pParentSession->TestNamesOnInitialUpdate(m_bIs3ModeOnCreate ? 7 : 3);
    if (IsGit())
        CreateGitBaseDocument(d->Git().GetGitFilePath(vd::GitPathKind::Base).c_str(), false);
    for (int pane = 1; pane <= 3; ++pane)
        SetCodeIcon(pane);
    ResetScrollBars();
    // The code buttons stay off until InitialLoading has dealt with the pane's file and turns them
    // on.
    for (int pane = 1; pane <= (m_bIs3ModeOnCreate ? 3 : 2); ++pane)
        if (vd::TextPaneFrameView* frame = m_pParentSession->GetPaneFrame(pane))
            frame->EnableCodeBtn(false);
    switch (d->GetTextShowMode()) {
    case 1: OnShowDiff(); break;
    case 2: OnShowMatch(); break;
    default: OnShowAll(); break;
    }
    m_bInitialUpdateProcess = 0;
    m_pParentSession->EnableSplitButtons(false, false, false);
    m_pParentSession->EnableSplitButtons(false, true, false);
    LoadCBFilePath();
    const int panes = m_bIs3ModeOnCreate ? 3 : 2;
    for (int pane = 1; pane <= panes; ++pane) {
        const std::wstring name = d->GetFileName(pane);
        SetWindowTextC(static_cast<unsigned char>(pane), name);
        if (!name.empty())
            InsertStringC(static_cast<unsigned char>(pane), 0, name);
    }
    // In a two-way session a missing name gives state 1 at any time, but two names give state 2
    // only after start-up. At start-up with both names present the button is left as it is.
    if (d->GetFileName(1).empty() || d->GetFileName(2).empty())
        m_pParentSession->SetGoBtnState(1);
    else if (!bOnStartup)
        m_pParentSession->SetGoBtnState(2);
    // In three-way sessions panes 2 and 3 decide, also on start-up.
    if (m_bIs3ModeOnCreate)
        m_pParentSession->SetGoBtnState(!d->GetFileName(3).empty() && !d->GetFileName(2).empty() ? 2 : 1);
    for (int pane = 1; pane <= panes; ++pane)
        SetEditSelC(static_cast<unsigned char>(pane), 1, 1);
    // SetMerge3Mode above may already have made a store, or kept an older one. This always puts a
    // new one in its place and forgets the Git takes, so the session starts with nothing to undo.
    MergeUndo().InitUndoRedo();
    m_bInited = 1;
    // -1 stands for no active line, both for the pairs and for the single panes.
    m_nActiveLine12 = m_nActiveLine23 = -1;
    m_nActiveLine1_12 = m_nActiveLine2_12 = m_nActiveLine2_23 = m_nActiveLine3_23 = -1;
    if (bSetFocus)
        SetComboFocus(1);
}

// The shorter start-up: it sets up lists, engines and filter but does not fill the path boxes or
// set the go button. Unlike OnInitialUpdateTM it keeps an existing undo store, because
// SetMerge3Mode makes one only when there is none.
void CTextModes::OnInitialUpdateLite(bool bCreateGitDocuments, bool bNoGUI)
{
    if (!Details())
        return;
    m_bInitialUpdateProcess = 1;
    m_bInited = CreateControls(bNoGUI);
    m_nViewMode = VD_VIEW_PAIR12;
    SetMerge3Mode();
    SwitchPanes(1);
    ResetScrollBars();
    m_nBottomLine1 = m_nBottomLine2 = m_nBottomLine3 = 1;
    m_nBottomDiff1 = m_nBottomDiff2 = m_nBottomDiff3 = 0;
    m_iBottomAnyLine1 = m_iBottomAnyLine2 = m_iBottomAnyLine3 = 0;
    m_pParentSession->TestNamesOnInitialUpdate(m_bIs3ModeOnCreate ? 7 : 3);
    switch (ShowFilter()) {
    case 1: OnShowDiff(); break;
    case 2: OnShowMatch(); break;
    default: OnShowAll(); break;
    }
    if (IsGit()) {
        // Each pane's document is made here only on request; the base document is created in
        // either case, but not opened.
        if (bCreateGitDocuments)
            for (unsigned char pane = 1; pane <= 3; ++pane)
                InitialLoading(pane);
        CreateGitBaseDocument(Details()->Git().GetGitFilePath(vd::GitPathKind::Base).c_str(), false);
    }
    m_bInitialUpdateProcess = 0;
    m_bInited = 1;
}

// Gives a pane a new document and detects its text format. The file is open only for the detection
// and is closed again straight after it. An empty name or a file that does not open still leaves a
// document object in the pane and returns 1; 0 means that there are no details or the pane number
// is outside 1 to 3.
int CTextModes::InitialLoading(unsigned char FrameNum)
{
    vdSessionDetails* d = Details();
    if (!d || FrameNum < 1 || FrameNum > 3)
        return 0;
    std::unique_ptr<CTextFile>& file = FileOfPane(FrameNum);
    if (file)
        file->Close(false);
    const std::wstring name = d->GetFileName(FrameNum);
    file = std::make_unique<CTextFile>(m_pParentSession->GetTextContext(), SideOfPane(FrameNum), FrameNum,
                                       name.c_str(), 1);
    // Open reports success with 0.
    if (!name.empty() && file->Open(nullptr, false) == 0) {
        CTextFormatDetector detector;
        detector.Detect(file.get(), true, d->m_cpData[vd::ZeroBasedOf(FrameNum)], true);
        file->Close(false);
    }
    // Shows the pane's m_cpData entry, the one handed to the detector, so it has to come after the
    // detection.
    SetCodeIcon(FrameNum);
    if (vd::TextPaneFrameView* frame = m_pParentSession->GetPaneFrame(FrameNum))
        frame->EnableCodeBtn(true);
    return 1;
}

void CTextModes::SetCodeIcon(int pane)
{
    vdSessionDetails* d = Details();
    if (!d || pane < 1 || pane > 3)
        return;
    if (vd::TextPaneFrameView* frame = m_pParentSession->GetPaneFrame(pane))
        frame->SetCodePage(d->m_cpData[vd::ZeroBasedOf(pane)]);
}

// ---- queries ----

int CTextModes::AllIsHere(int bResWrapper)
{
    // Answers at two levels. With bResWrapper 0 it checks only that the session, its lists and its
    // scale maps exist, which is what the merge undo asks for. Otherwise it also wants an
    // initialised wrapper, the documents and the compare results.
    if (!m_pParentSession)
        return 0;
    using vd::TextList;
    if (!List(TextList::Pane1) || !List(TextList::Pane2) || !List(TextList::BottomTop) ||
        !List(TextList::BottomBottom) || !List(TextList::MapLeft) || !m_pParentSession->GetScaleMap(true))
        return 0;
    // The third pane's parts are required by the three-way flag alone, so a Git session without
    // that flag passes with no test of them.
    if (m_bIs3ModeOnCreate &&
        (!List(TextList::Pane3) || !List(TextList::MapRight) || !m_pParentSession->GetScaleMap(false)))
        return 0;
    if (!bResWrapper)
        return 1;
    if (!m_pMTW->GetInited() || !m_pF1 || !m_pF2 || !m_pResult12)
        return 0;
    if (m_bIs3ModeOnCreate && (!m_pF3 || !m_pResult23))
        return 0;
    return 1;
}

// Looks at the outer pane of the given pair and at the middle pane, which both pairs share. A list
// that does not exist does not count as closed.
int CTextModes::IsOneClosed(unsigned char btViewMode)
{
    vd::TextListView* outer = List(btViewMode == VD_VIEW_PAIR23 ? vd::TextList::Pane3 : vd::TextList::Pane1);
    vd::TextListView* middle = List(vd::TextList::Pane2);
    return (outer && outer->ItemsRemoved()) || (middle && middle->ItemsRemoved()) ? 1 : 0;
}

bool CTextModes::IsValidParents() const { return Details() != nullptr; }

// Counts from 0, unlike GetDocument: 0 asks for pane 1's document and 2 for pane 3's.
bool CTextModes::IsDocExists(unsigned char ucFrameNum) const
{
    switch (ucFrameNum) {
    case 0: return m_pF1 != nullptr;
    case 1: return m_pF2 != nullptr;
    case 2: return m_pF3 != nullptr;
    default: return false;
    }
}

// A view mode that is neither pair gives null here, whereas GetMerge3Mode falls back to the first
// pair.
CResult* CTextModes::GetResult() const
{
    return m_nViewMode == VD_VIEW_PAIR12   ? m_pResult12.get()
           : m_nViewMode == VD_VIEW_PAIR23 ? m_pResult23.get()
                                           : nullptr;
}

// The figure is the wrapper's real count for that file, and 0 while the wrapper is not
// initialised.
unsigned long CTextModes::GetTextFileSize(unsigned char nFileNum)
{
    if (!m_pMTW->GetInited())
        return 0;
    return static_cast<unsigned long>(m_pMTW->GetRealCount(nFileNum, false));
}

// ---- active pane and pair ----

void CTextModes::SetActiveLine(int nLine, int nViewMode)
{
    // Any mode other than the second pair sets the first pair's line.
    if (nViewMode == VD_VIEW_PAIR23)
        m_nActiveLine23 = nLine;
    else
        m_nActiveLine12 = nLine;
}

// Returns -1 when the pane has no list, as for pane 3 in a plain two-way session.
int CTextModes::GetSelectedLine(int pane)
{
    vd::TextListView* list = PaneList(pane);
    return list ? static_cast<int>(list->GetFirstSelectedItem()) : -1;
}

void CTextModes::SetMerge3Mode()
{
    // Each pair's engine is made once and kept: its flags say whether the pair holds merges.
    vd::TextSessionContext* context = m_pParentSession ? m_pParentSession->GetTextContext() : nullptr;
    if (!m_pMerge3Mode12) {
        m_pMerge3Mode12 = std::make_unique<CMerge3Mode>(context);
        m_pMerge3Mode12->SetViewMode(VD_VIEW_PAIR12);
    }
    // The test is repeated on each call, so a session that turns out to be Git only later still
    // gets its second engine then, while the first one keeps its merge state.
    if (ThreeWayOrGit() && !m_pMerge3Mode23) {
        m_pMerge3Mode23 = std::make_unique<CMerge3Mode>(context);
        m_pMerge3Mode23->SetViewMode(VD_VIEW_PAIR23);
    }
    // The engines record each step in this controller's undo store, which a controller chosen by a mode switch
    // (a read-only merge turns a three-way start into a two-way session) has not made yet.
    if (!m_pUndoRedo)
        MergeUndo().InitUndoRedo();
}

std::wstring CTextModes::GetGitConflictsSummary() const { return m_pGit->GetGitConflictsSummary(); }
