// vdTextView: the text controller's windows: a pane list and scroll bar in each pane's slot, what they
// paint from, how they scroll together, and the controller's requests to lay out, repaint and show code pages.
#include "foundation/compare/PaneNumbers.h"
#include "sessionframe/ui/text/TextView.h"
#include "sessionframe/ui/MDIChildFrame.h"

#include <wx/gbsizer.h>
#include <wx/scrolbar.h>

#include "config/Config.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/services/CPData.h"
#include "foundation/services/AppServices.h"
#include "foundation/services/MessageParams.h"
#include "foundation/services/ProgramEvents.h"
#include "model/MainTextWrapper.h"
#include "model/Merge3Mode.h"
#include "session/SessionHost.h"
#include "sessionframe/ui/TextCompareFrm.h"
#include "sessionframe/ui/TextViewWindows.h"
#include "sessionframe/ui/table/TableView.h"
#include "table/ui/TableCompareFrm.h"
#include "text/TextModes.h"
#include "textview/Navigation.h"
#include "foundation/services/UiScale.h"
#include "foundation/ui/MessageEvent.h"
#include "textview/GitCheckBox.h"
#include "textview/ui/ListCtrlDiffMap.h"
#include "textview/ui/ListCtrlText3Ex.h"
#include "textview/ui/ScaleDiffMap.h"
#include "textview/ui/VDScrollBar.h"
#include "themes/ui/ToolkitThemeValues.h"

namespace {

// Window ids of the panes' horizontal scroll bars.
constexpr int kPaneScrollIds[3] = {11030, 11031, 11032};
// Indexed from zero while panes are numbered 1 to 3, so lookups go through ZeroBasedOf: pane 3
// takes entry 2.
constexpr int kPaneListIds[3] = {kPaneList1Id, kPaneList2Id, kPaneList3Id};
// Width of a scaled difference map beside its pane.
constexpr int kScaleMapWidth = 16;
// The pane lists' font when the theme names none the toolkit can make.
constexpr int kFallbackFontPoints = 10;
// Horizontal steps of the pane bars, as the controller numbers them.
int HScrollCode(wxEventType type)
{
    // Tests the types one by one, since wxWidgets event types are values set at run time and
    // cannot be case labels.
    if (type == wxEVT_SCROLL_LINEUP)
        return kHScrollLineUp;
    if (type == wxEVT_SCROLL_LINEDOWN)
        return kHScrollLineDown;
    if (type == wxEVT_SCROLL_PAGEUP)
        return kHScrollPageUp;
    if (type == wxEVT_SCROLL_PAGEDOWN)
        return kHScrollPageDown;
    if (type == wxEVT_SCROLL_TOP)
        return kHScrollTop;
    if (type == wxEVT_SCROLL_BOTTOM)
        return kHScrollBottom;
    if (type == wxEVT_SCROLL_THUMBTRACK)
        return kHScrollThumbTrack;
    if (type == wxEVT_SCROLL_THUMBRELEASE)
        return kHScrollThumbRelease;
    // Of the types BindHScroll binds, wxEVT_SCROLL_CHANGED is the one without a test above, so it
    // arrives here as the end of a scroll.
    return kHScrollEnd;
}

} // namespace

// Sends every listed scroll type to the one handler, which tells the bars apart by window id and
// the steps by event type. A type added here needs its own test in HScrollCode, or it is taken for
// the end of a scroll.
void vdTextView::BindHScroll(VDScrollBar* bar)
{
    for (wxEventType type :
         {wxEVT_SCROLL_LINEUP, wxEVT_SCROLL_LINEDOWN, wxEVT_SCROLL_PAGEUP, wxEVT_SCROLL_PAGEDOWN, wxEVT_SCROLL_TOP,
          wxEVT_SCROLL_BOTTOM, wxEVT_SCROLL_THUMBTRACK, wxEVT_SCROLL_THUMBRELEASE, wxEVT_SCROLL_CHANGED})
        bar->Bind(wxEventTypeTag<wxScrollEvent>(type), &vdTextView::OnPaneHScroll, this);
}

// Folds a burst of size events into one pass: if three lists are resized before the queue runs,
// the first call posts the work and the other two return at the flag.
void vdTextView::ScheduleColumnWidths()
{
    if (m_bColumnWidthsPending)
        return;
    m_bColumnWidthsPending = true;
    m_frame.CallAfter([this] {
        // Cleared before the work, so a size event raised while the widths and bars are being set
        // can post a new pass instead of being swallowed.
        m_bColumnWidthsPending = false;
        CTextModes* tm = m_frame.GetTextModes();
        // GetPaneState serves here as the readiness test: it is null during a compare or before
        // the text is initialised, and then this pass sets nothing.
        if (tm && GetPaneState()) {
            tm->SetColumnWidthForAll();
            UpdateTxtScrollBars(true);
            RewrapOnResize();
        }
    });
    // Before the lists are drawn in their new size: drawn first, they would be drawn again at once, with the
    // columns and bars this sets (on a first compare, the whole frame a second time).
    vd::HandleQueuedEventsBeforeNextRedraw();
}

// Pane 1's list answers for all three, because CreatePaneViews hands them the same font. Before
// that list exists the result is wxNullFont, so callers must be ready for a font that is not Ok.
wxFont vdTextView::GetPaneFont()
{
    const CListCtrlText3Ex* list = GetPaneList(1);
    return list ? list->GetFont() : wxNullFont;
}

wxFont vdTextView::NewPaneListFont() const
{
    const CTextModes* tm = m_frame.GetTextModes();
    // A missing controller and a theme font that cannot be made both leave an invalid font here,
    // so the one test below covers the two cases.
    wxFont font = tm ? kortaThemes::GetWxFont(tm->lastFont_) : wxFont();
    if (!font.IsOk())
        font = wxFont(wxFontInfo(kFallbackFontPoints).Family(wxFONTFAMILY_TELETYPE));
    return font;
}

// Builds one pane's list, scroll bar and the view objects that wrap them. A repeated call is
// harmless: it returns as soon as the pane's list exists, so nothing is made twice.
void vdTextView::CreatePaneList(int n, const wxFont& font)
{
    vdxTextCompareFrm* pane = TextPane(n);
    // A reference to the member pointer, so the assignment below stores the new list in m_pList1,
    // m_pList2 or m_pList3 itself.
    CListCtrlText3Ex*& list = n == 1 ? m_pList1 : n == 2 ? m_pList2 : m_pList3;
    if (!pane || list)
        return;
    wxPanel* slot = pane->GetListSlot();
    // The slot panel is the parent, so wxWidgets destroys the list and the bar together with it;
    // the member pointers do not own them.
    list = new CListCtrlText3Ex(this, slot, kPaneListIds[vd::ZeroBasedOf(n)]);
    list->SetFrameID(static_cast<unsigned char>(vd::ZeroBasedOf(n)));
    list->SetFontNew(font, 0);
    list->SetDisplayColumnRuler(m_frame.m_bDisplayColumnRuler);
    auto* bar = new VDScrollBar(slot, kPaneScrollIds[vd::ZeroBasedOf(n)]);
    BindHScroll(bar);
    // The text column fills what the gutter leaves, so its width follows the pane's.
    list->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        // Without Skip the list's own size handling would not run after this handler.
        event.Skip();
        ScheduleColumnWidths();
    });
    pane->SetList(list, bar);
    (n == 1 ? m_pScroll1 : n == 2 ? m_pScroll2 : m_pScroll3) = bar;
    // Panes 1 to 3 fill entries 0 to 2, and GetList indexes the same array with the TextList
    // value, so that enumeration and this order have to agree.
    m_listViews[vd::ZeroBasedOf(n)] = std::make_unique<vdTextListWindow>(list);
    m_barViews[vd::ZeroBasedOf(n)] = std::make_unique<vdTextScrollBarWindow>(bar);
    m_paneViews[vd::ZeroBasedOf(n)] = std::make_unique<vdTextPaneFrameWindow>(pane);
}

// Can be called again when the session's mode changes: existing lists and maps are kept and just
// the absent ones are added. The controller's initial update runs once, on the call that found no
// list in pane 1.
void vdTextView::CreatePaneViews()
{
    CTextModes* tm = m_frame.GetTextModes();
    if (!tm)
        return;
    // Made once for the panes; a session that turns three-way later gets what only three-way sessions have.
    const bool first = !m_pList1;
    // Taken once before the loop so that lists made in the same call, and the side views after
    // them, share one font.
    const wxFont font = NewPaneListFont();
    for (int n = 1; n <= 3; ++n) {
        vdxTextCompareFrm* pane = TextPane(n);
        // A two-way session's third pane gets its list with its address bar.
        if (!pane || !pane->GetAddressBar())
            continue;
        CreatePaneList(n, font);
        wxPanel* slot = pane->GetListSlot();
        CListCtrlText3Ex* list = n == 1 ? m_pList1 : n == 2 ? m_pList2 : m_pList3;
        // Set on each call, not just when the list is made, so a list that already exists follows
        // the session's current Git conflict state.
        if (n == 3)
            list->SetGitResultCtrl(m_frame.IsGitConflictMode());
        // The left map follows pair 1-2 beside pane 1; the right map pair 2-3 beside pane 3.
        const bool left = n == 1;
        // For pane 2 this refers to the right map as well, but the condition below lets only panes
        // 1 and 3 create one, so pane 2 leaves it untouched.
        CScaleDiffMap*& map = left ? m_pScaleMap_Left : m_pScaleMap_Right;
        if (!map && (n == 1 || (n == 3 && m_frame.GetCompareMode() == VD_MODE_TEXT_3WAY))) {
            map = new CScaleDiffMap(this, slot, left ? kLeftScaleMapId : kRightScaleMapId, wxDefaultPosition,
                                    wxSize(static_cast<int>(vd::VDScale(kScaleMapWidth)), -1));
            map->SetIsLeftMap(left);
            map->SetIsRightMap(!left);
            pane->SetMap(map, left);
            m_scaleMapViews[left ? 0 : 1] = std::make_unique<vdTextScaleMapWindow>(map);
        }
    }
    CreateSideViews(font);
    if (first)
        tm->OnInitialUpdateTM(false, false, false, true);
}

// Lists are handed out by mode, not by existence: m_pList3 may have been made and still be
// withheld when the session is neither three-way nor Git. Code that must reach every existing
// list, such as RefreshPaneLists, uses the members directly.
CListCtrlText3Ex* vdTextView::GetPaneList(int pane)
{
    switch (pane) {
    case 1: return m_pList1;
    case 2: return m_pList2;
    case 3:
        return m_frame.GetCompareMode() == VD_MODE_TEXT_3WAY || m_frame.GetCompareMode() == VD_MODE_GIT ? m_pList3
                                                                                                        : nullptr;
    default: return nullptr;
    }
}

vd::TextListView* vdTextView::GetList(vd::TextList which)
{
    // Zero stands for a list that is not a pane, which skips the pane test below.
    const int pane = which == vd::TextList::Pane1   ? 1
                     : which == vd::TextList::Pane2 ? 2
                     : which == vd::TextList::Pane3 ? 3
                                                    : 0;
    if (pane != 0 && !GetPaneList(pane))
        return nullptr;
    // The right map belongs to the pair 2-3, which only a three-way session has.
    if (which == vd::TextList::MapRight && m_frame.GetCompareMode() != VD_MODE_TEXT_3WAY)
        return nullptr;
    return m_listViews[static_cast<size_t>(which)].get();
}

// Bars 1 to 3 belong to the panes and are withheld when GetPaneList withholds the pane. Bar 4 is
// the line detail's, kept in entry 3, and does not depend on any pane list.
vd::TextScrollBarView* vdTextView::GetScrollBar(int bar)
{
    if (bar == 4)
        return m_barViews[3].get();
    return bar >= 1 && bar <= 3 && GetPaneList(bar) ? m_barViews[vd::ZeroBasedOf(bar)].get() : nullptr;
}

vd::TextScaleMapView* vdTextView::GetScaleMap(bool bLeft) { return m_scaleMapViews[bLeft ? 0 : 1].get(); }

vd::TextRelPaneView* vdTextView::GetRelPane(int which)
{
    return which >= 1 && which <= 3 ? m_relPaneViews[vd::ZeroBasedOf(which)].get() : nullptr;
}

// Unlike GetPaneList this does not look at the compare mode: pane 3's frame is returned whenever
// its view has been made.
vd::TextPaneFrameView* vdTextView::GetPaneFrame(int pane)
{
    return pane >= 1 && pane <= 3 ? m_paneViews[vd::ZeroBasedOf(pane)].get() : nullptr;
}

// Records the active pane and nothing more; SwitchPanes and SetActivePane are the calls that also
// let the controller react to the change.
void vdTextView::SwitchFrames(unsigned char pane)
{
    if (CTextModes* tm = m_frame.GetTextModes())
        tm->m_nActiveView = pane;
}

// With bForce the inner sizer is laid out even if the frame's own size has not changed; the
// frame's layout follows in both cases.
void vdTextView::LayoutFrame(bool bForce)
{
    if (bForce && m_pTMSViewSizerMain)
        m_pTMSViewSizerMain->Layout();
    m_frame.Layout();
}

// The flags switch work off, so 0 asks for both a layout and a repaint. The layout comes first, so
// that the lists are invalidated at their new sizes. Everything is posted, so nothing has changed
// yet when this returns.
void vdTextView::PostInvalidateFrame(int flags)
{
    m_frame.CallAfter([this, flags] {
        if (!(flags & vd::kInvalidateNoLayout))
            m_frame.Layout();
        if (!(flags & vd::kInvalidateNoRepaint))
            RefreshPaneLists(false);
    });
}

void vdTextView::RefreshPaneLists(bool bErase)
{
    for (CListCtrlText3Ex* list : {m_pList1, m_pList2, m_pList3})
        if (list)
            list->Refresh(bErase);
}

// Completes what GetPaneState put off: it acts only if a request was refused while the frame was
// busy and the frame is now idle.
void vdTextView::RepaintPaintedWhileBusy()
{
    // A report's worker ends without a new compare, so nothing else repaints what was uncovered meanwhile.
    if (!m_bPaneStateRefusedWhileBusy || m_frame.IsInProgress() || m_frame.InCriticalSection())
        return;
    // Reset before the refreshes, so that a request refused later, in another busy spell, is
    // recorded afresh.
    m_bPaneStateRefusedWhileBusy = false;
    RefreshPaneLists(false);
    for (wxWindow* map : std::initializer_list<wxWindow*>{m_pList_Left, m_pList_Right, m_pScaleMap_Left,
                                                          m_pScaleMap_Right})
        if (map)
            map->Refresh(false);
}

// A width measured by pane 1's list is preferred. Until there is a positive one, the session
// class's own version is called by its qualified name, which bypasses any override in the frame.
double vdTextView::GetControlCharWidth()
{
    if (m_pList1 && m_pList1->GetCtrlCharWidth() > 0)
        return m_pList1->GetCtrlCharWidth();
    return m_frame.vdTextCompareSession::GetControlCharWidth();
}

void vdTextView::SetCodePage(int pane, const korta_util::CVD_CPData& cpData, bool)
{
    // Inputs are read on the compare worker while the window thread may be making the session's views or
    // panes: the worker reads none of them and hands the code page over whole. A request still queued when the
    // session closes goes with its frame's queue.
    if (!wxIsMainThread()) {
        // The code page is captured by value, because the caller's reference may be gone when the
        // window thread runs this. The closed flag is read at that moment, not when the call is
        // posted.
        m_frame.CallAfter([this, pane, cp = cpData] {
            if (!m_frame.m_bSessionClosed)
                SetCodePage(pane, cp, false);
        });
        return;
    }
    if (!Record())
        return;
    // A text or Git session passes the code page to its text pane, a table session to the matching
    // table pane. With neither pane available the request is dropped.
    if (vdxTextCompareFrm* p = m_frame.IsTSOrGitMode(0) ? TextPane(pane) : nullptr)
        p->SetCodePage(cpData);
    else if (const vdTableView* tables = korta_util::IsTableMode(m_frame.GetCompareMode())
                                             ? m_frame.GetView<vdTableView>()
                                             : nullptr)
        if (vdxTableCompareFrm* t = tables->TablePane(pane))
            t->SetCodePage(cpData);
}

// Collects in one structure what the lists and maps need for painting. The result points to the
// member m_paneState, which the next call refills, so callers should fetch it again rather than
// keep it. Null means that nothing can be painted now.
const vd::stTextPaneState* vdTextView::GetPaneState()
{
    CTextModes* tm = m_frame.GetTextModes();
    if (!tm || !Record())
        return nullptr;
    // Nothing is painted while a compare may change the tables; what was asked for then is painted at the end.
    if (m_frame.IsInProgress() || m_frame.InCriticalSection()) {
        // Remembered so that RepaintPaintedWhileBusy knows there is something to make up for.
        m_bPaneStateRefusedWhileBusy = true;
        return nullptr;
    }
    if (!tm->GetMTW() || !tm->GetMTW()->GetInited())
        return nullptr;
    const vdSessionDetails& d = *Record();
    vd::stTextPaneState& s = m_paneState;
    // Starting from a fresh value matters because several fields below are set only under a
    // condition; otherwise a second pair's rows or an ignore rule from an earlier call would
    // linger.
    s = vd::stTextPaneState();
    s.mtw = tm->GetMTW();
    s.result12 = tm->GetResult12();
    s.result23 = tm->GetResult23();
    s.threeWay = m_frame.GetCompareMode() == VD_MODE_TEXT_3WAY;
    s.file1 = tm->GetDocument(1) != nullptr;
    s.file2 = tm->GetDocument(2) != nullptr;
    // A Git session's third pane shows the merged text.
    s.file3 = (s.threeWay || m_frame.GetCompareMode() == VD_MODE_GIT) && tm->GetDocument(3) != nullptr;
    s.viewMode = tm->m_nViewMode;
    s.showFilter = d.GetTextShowMode();
    s.charHighlighting = d.m_iHighlightingMode != 2;
    s.activeFramesOnly = s.threeWay && vdConfig::Instance()->HighlightActiveframes();
    s.showLineNumbers = d.m_bShowLineNumTXT != 0;
    s.diffIndicator = vd::TextViewSettings().m_bDiffIndicator;
    s.relationLines = d.m_bRelationLinesMode;
    s.gitConflict = m_frame.IsGitConflictMode();
    s.gitBorders = m_frame.GetCompareMode() == VD_MODE_GIT && !m_frame.IsGitDiffMode() && !m_frame.IsGitVersionMode();
    // A tab length of 0 or less keeps the structure's default, while 4, for instance, replaces it.
    s.display.tabLength = d.m_nTabLength > 0 ? d.m_nTabLength : s.display.tabLength;
    s.display.showTabs = d.m_bShowTabs != 0;
    s.display.showLT = d.m_bShowLT != 0;
    // Points to the view's own rows instead of copying them; null tells the painter that long
    // lines are not wrapped.
    s.wrapped = d.m_bWrapLongLines ? &m_wrappedRows : nullptr;
    s.alignedLeft = m_frame.TextState().m_nTextAlignedLeft;
    s.alignedCentral = m_frame.TextState().m_nTextAlignedCentral;
    s.alignedRight = m_frame.TextState().m_nTextAlignedRight;
    // The current difference's rows, which the panes and maps paint in the navigation colour.
    if (const vd::CNavigation* nav = tm->GetNavigator()) {
        s.diffPos1_12 = nav->GetDiffPos1(1);
        s.diffPos2_12 = nav->GetDiffPos2(1);
        // A two-way session has no pair 2-3, so those positions keep their defaults.
        if (s.threeWay) {
            s.diffPos1_23 = nav->GetDiffPos1(2);
            s.diffPos2_23 = nav->GetDiffPos2(2);
        }
    }
    // Set only while columns are being ignored. The callback asks the session at the moment of
    // use, as the other callbacks here that capture this do, so none of them may outlive the view.
    if (m_frame.IsTextCompareIgnore())
        s.columnIgnored = [this](int column) { return m_frame.GetTextCompareIgnoreLite(column); };
    if (const stTMSIgnoreOptions* options = m_frame.GetTMSIgnoreOptions();
        options && !options->m_vsIgnoreBetween.empty())
        for (unsigned char t = 0; t < 4; ++t)
            s.ignoreBetween[t] = s.mtw->GetIgnoreBetweenRegions(t);
    s.isMergedBlock = [this](int pair, int pane, int realLine, int table) {
        return GetMergedBlock(static_cast<unsigned char>(pair), static_cast<unsigned char>(pane), realLine,
                              static_cast<unsigned char>(table));
    };
    // The callback holds the merge model of the current view mode. After a switch to another pair
    // it would still answer for the old one, another reason to fetch the state anew.
    if (const CMerge3Mode* merge = tm->GetMerge3Mode(tm->m_nViewMode))
        s.mergeModelHolds = [merge](int row, int side) { return merge->is_there(row, side); };
    s.isBookmarked = [this](int pane, unsigned realLine) {
        // The count is tested first, so with no bookmarks the file name is not fetched and the
        // list is not searched.
        return m_frame.m_BookmarksList.count() > 0 &&
               m_frame.m_BookmarksList.is_there(Record()->GetFileName(pane), static_cast<long>(realLine), pane, pane);
    };
    return &s;
}

// Tells how many columns a pane is scrolled to the right. A thumb at 12 gives 12; wrapped lines, a
// missing bar or a negative thumb position give 0.
int vdTextView::GetScrollColumns(int pane)
{
    // The caret's pixel position is measured in the panes' character width.
    korta_util::CWordSelection& cursor = m_frame.TextState().m_stWordSelection;
    // Filled in as a side effect, and only while no positive width is stored.
    if (cursor.dbSymbolWidth <= 0)
        cursor.dbSymbolWidth = GetControlCharWidth();
    VDScrollBar* bar = pane == 1 ? m_pScroll1 : pane == 2 ? m_pScroll2 : pane == 3 ? m_pScroll3 : nullptr;
    return bar && !bar->WrapLongLines() ? std::max(bar->GetThumbPosition(), 0) : 0;
}

// Relation lines connect rows at different heights, so in that mode the panes are not kept on the
// same row even when the coupling setting is on. VerticalScrollCoupled reports the bare setting.
bool vdTextView::SyncVerticalScroll()
{
    return VerticalScrollCoupled() && !(Record() && Record()->m_bRelationLinesMode);
}

bool vdTextView::VerticalScrollCoupled() { return vd::TextViewSettings().m_bUseVSyncScroll; }

void vdTextView::PaneScrolled(int pane)
{
    if (CTextModes* tm = m_frame.GetTextModes())
        tm->BottomLines().ViewsFollowScroll(pane);
}

void vdTextView::OthersFollowJump(int pane)
{
    if (CTextModes* tm = m_frame.GetTextModes())
        tm->BottomLines().OthersFollowJump(pane);
}

void vdTextView::SetActivePane(int pane)
{
    if (CTextModes* tm = m_frame.GetTextModes(); tm && pane >= 1 && pane <= 3)
        tm->SwitchPanes(pane);
}

int vdTextView::GetViewMode()
{
    CTextModes* tm = m_frame.GetTextModes();
    return tm ? tm->m_nViewMode : 0;
}

// Raises the controller's update flag only when the pair really changes. PaneClicked reads that
// flag to learn that a pair was chosen, so the comparison must come before the assignment.
void vdTextView::SetViewMode(int viewMode)
{
    CTextModes* tm = m_frame.GetTextModes();
    if (!tm)
        return;
    if (viewMode != tm->m_nViewMode)
        tm->m_bNeedToBeUpdated = 1;
    tm->m_nViewMode = viewMode;
}

// Without a controller there is no mapping, and the item number comes back unchanged.
int vdTextView::GetTextModeLineByControlItem(unsigned char btFile, int nItem, int nWrappedFile)
{
    CTextModes* tm = m_frame.GetTextModes();
    return tm ? tm->GetTextModeLineByControlItem(btFile, nItem, nWrappedFile, 0) : nItem;
}

void vdTextView::PaneClicked(int pane)
{
    CTextModes* tm = m_frame.GetTextModes();
    if (!tm || pane < 1 || pane > 3)
        return;
    // The clicked view chose its pair already; the controller's flag tells whether that changed the pair.
    const bool pairChosen = tm->m_bNeedToBeUpdated != 0;
    // Read before SwitchPanes, which may change the mode; the test further down compares the two
    // values.
    const int pairBefore = tm->m_nViewMode;
    tm->SwitchPanes(pane, 1, 0, 0, 1, false, 0);
    // Must be worked out before the next line overwrites the old pane number.
    const bool paneChanged = m_frame.m_uSelectedTextFrameNum != static_cast<unsigned>(pane);
    m_frame.m_uSelectedTextFrameNum = static_cast<unsigned>(pane);
    // The merge menu is reloaded only if the pane or the pair changed. Another click in the same
    // pane with the same pair leaves it alone.
    if (paneChanged || pairChosen || tm->m_nViewMode != pairBefore)
        if (vdSessionHost* host = GetSessionHost())
            host->LoadMergeMenu();
}

// Pane 1 merges left to right and any other pane number right to left. The box is passed by
// reference, so the controller works on the caller's own data.
void vdTextView::MergeGitCheckBox(int pane, stGitCheckBoxData& box)
{
    CTextModes* tm = m_frame.GetTextModes();
    if (!tm)
        return;
    if (pane == 1)
        tm->Git().MergeLeftToRightGit(box, 0);
    else
        tm->Git().MergeRightToLeftGit(box, 0);
}

// The general switch wins: with maps turned off the result is None whatever the scaled setting
// says.
TextPaneSession::ShownMaps vdTextView::GetShownMaps()
{
    if (!Record() || !Record()->m_bShowMaps)
        return ShownMaps::None;
    return Record()->m_bShowScaledMap ? ShownMaps::Scaled : ShownMaps::Scrollable;
}

CListCtrlWnd* vdTextView::GetMapList(bool bRight) { return bRight ? m_pList_Right : m_pList_Left; }

void vdTextView::RefreshScaledMaps()
{
    if (CTextModes* tm = m_frame.GetTextModes()) {
        tm->BottomLines().UpdateLeftScalableMap(true);
        tm->BottomLines().UpdateRightScalableMap(true);
    }
}

// Returns false for a pane number outside 1 to 3 and for a pane without a frame, as well as when
// the frame itself reports failure.
bool vdTextView::LoadDroppedFile(int pane, const wxString& path)
{
    vdxTextCompareFrm* frame = pane == 1   ? m_pTxtCompareFrm1
                               : pane == 2 ? m_pTxtCompareFrm2
                               : pane == 3 ? m_pTxtCompareFrm3
                                           : nullptr;
    return frame && frame->LoadDroppedFile(path);
}

// Falls back to pane 1 when there is no controller, so the result is still a usable pane number
// then, whereas GetViewMode falls back to 0.
int vdTextView::GetActiveView()
{
    CTextModes* tm = m_frame.GetTextModes();
    return tm ? tm->m_nActiveView : 1;
}

void vdTextView::SwitchPanes(int pane, int pair)
{
    CTextModes* tm = m_frame.GetTextModes();
    if (!tm || pane < 1 || pane > 3)
        return;
    // The pair the user worked in before tells the controller whether the active pair changed.
    const int pairBefore = tm->m_nViewMode;
    // Pair and pane are stored before the controller is called, so it already sees the new state;
    // the old pair can reach it only through the last argument.
    tm->m_nViewMode = pair;
    tm->m_nActiveView = pane;
    tm->SwitchPanes(pane, 0, 0, 0, 0, false, pairBefore);
    // Moving from pair 1 to pair 2 reloads the merge menu, while a change of pane within one pair
    // does not.
    if (tm->m_nViewMode != pairBefore)
        if (vdSessionHost* host = GetSessionHost())
            host->LoadMergeMenu();
}

void vdTextView::SetBottomLine(int pane, int row)
{
    CTextModes* tm = m_frame.GetTextModes();
    if (!tm || pane < 1 || pane > 3)
        return;
    tm->BottomLines().SetBottomLine(static_cast<unsigned char>(pane), row, 1, 0, 1, 0);
}

void vdTextView::UpdateRelPanes()
{
    if (CTextModes* tm = m_frame.GetTextModes())
        tm->UpdateRelPanes(1);
}

void vdTextView::ToggleScaledMap()
{
    CTextModes* tm = m_frame.GetTextModes();
    if (!tm || !Record())
        return;
    Record()->m_bShowScaledMap = !Record()->m_bShowScaledMap;
    // The configuration keeps the opposite sense, whether the scrollable map is used, so turning
    // the scaled map on stores false.
    vdConfig::Instance()->SetScrollMap(!Record()->m_bShowScaledMap);
    tm->UpdateControls(tm->m_bShowList_Left, tm->m_bShowList_Right, 1, 0, false);
    // The maps show and hide through posted requests: the frames of the page follow once they are laid out.
    m_frame.CallAfter([this] {
        // The controller is fetched again because this runs from the queue, after the outer call
        // has returned.
        if (CTextModes* modes = m_frame.GetTextModes()) {
            LayoutFrame(true);
            modes->BottomLines().ViewsFollowScroll(modes->m_nActiveView);
        }
    });
}

// Pane 1's bar stands for all of them. Wrapped lines need no horizontal scrolling, so the height
// counts as 0 then even though the bar exists.
int vdTextView::GetHScrollBarHeight()
{
    if (!m_pScroll1 || (Record() && Record()->m_bWrapLongLines))
        return 0;
    return m_pScroll1->GetSize().GetHeight();
}

void vdTextView::OnPaneHScroll(wxScrollEvent& event)
{
    CTextModes* tm = m_frame.GetTextModes();
    const int id = event.GetId();
    const int pane = id == kPaneScrollIds[0]     ? 1
                     : id == kPaneScrollIds[1]   ? 2
                     : id == kPaneScrollIds[2]   ? 3
                     : id == kLineDetailScrollId ? 4
                                                 : 0;
    // The pane number is tested before it is used as an index, since 0 has no entry. A scroll
    // during a compare is dropped here, and GetPaneState notes the refusal, so the lists are
    // repainted later.
    if (!tm || pane == 0 || !GetPaneState() || !m_barViews[vd::ZeroBasedOf(pane)])
        return;
    tm->OnHScroll(static_cast<unsigned>(HScrollCode(event.GetEventType())), static_cast<unsigned>(event.GetPosition()),
                  m_barViews[vd::ZeroBasedOf(pane)].get(), 1, true);
    // One bar's step can affect what the other panes show, so all the lists are invalidated,
    // without erasing their background.
    RefreshPaneLists(false);
}

void vdTextView::OnWMTMSInitAll(wxCommandEvent& event)
{
    event.Skip();
    // Takes ownership of the heap object behind the client data, so it is deleted on every way
    // out, and RunInitAll may use its reference only during the call. The poster must send exactly
    // this type, as the cast from an untyped pointer checks nothing.
    std::unique_ptr<stSendMessageParams> params(static_cast<stSendMessageParams*>(event.GetClientData()));
    // The event was skipped and may reach further handlers, which must not find a pointer to an
    // object deleted at the end of this one.
    event.SetClientData(nullptr);
    // A closing session releases the waiting worker without touching its controller.
    if (params && Record() && !m_frame.m_bSessionClosed)
        m_frame.RunInitAll(*params);
}
