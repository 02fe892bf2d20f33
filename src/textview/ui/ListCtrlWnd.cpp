// The owner-drawn virtual list: scroll emulation over the toolkit bar, geometry, row states, fonts, measuring.
#include "textview/ui/ListCtrlWnd.h"

#include <cmath>
#include <map>
#include <string>

#include <wx/utils.h>

#include "config/Config.h"
#include "foundation/services/UiScale.h"
#include "foundation/services/AppServices.h"
#include "foundation/services/MessageParams.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/system/ProcessLaunch.h"
#include "textview/CharPositions.h"
#include "textview/CharsWidths.h"
#include "textview/VScrollStep.h"
#include "textview/ui/InvalidateRequest.h"

namespace {

// While the main window is being closed the lists answer nothing about their scrolling.
bool MainFrameClosing()
{
    // A missing services object counts as "not closing", so the lists go on answering normally.
    vd::AppServices* services = vd::GetAppServices();
    return services && services->m_bWinCloseClicked;
}

// Copies of a character measured together for its width.
constexpr std::size_t kGlyphSampleRun = 8;

// Whether the application draws at 150 % or more.
bool LargeScale() { return korta_util::GetScale() >= 150; }

// What SetFontNew measures of a font, by the font's description: the same in every list that takes the font, and
// each measure costs the toolkit a text layout (a session's lists all take one font).
struct FontMeasures {
    int letterHeight = -1;     // of "A"; -1 until a list has measured it above zero
    double symbolWidth = -1;   // the average advance; the same
};

// The first request for a font creates its entry with both values at -1, which SetFontNew reads as
// "not measured yet". Entries are never removed and a std::map keeps its elements in place when
// others are added, so SetFontNew can hold the reference while it measures.
FontMeasures& MeasuresOf(const std::string& fontKey)
{
    static std::map<std::string, FontMeasures> measures;
    return measures[fontKey];
}

} // namespace

// wxVSCROLL is added whatever style the caller passes, because the live vertical bar is where the
// top row is read from.
CListCtrlWnd::CListCtrlWnd(int theme_index, wxWindow* parent, int id, const wxPoint& pos, const wxSize& size, long style)
    : vdDefaultLookCache<wxControl>(parent, id, pos, size, style | wxVSCROLL | wxWANTS_CHARS | wxBORDER_NONE),
      ThemableControl(theme_index), m_nControlID(id)
{
    m_nDirIconHeight = LargeScale() ? 32 : 16;
    Bind(wxEventTypeTag<wxCommandEvent>(vdxWM_INVALIDATE_ITEM), &CListCtrlWnd::OnInvalidateItemEvent, this);
    // Destroy events of child windows propagate up to their parent, so the object is compared with
    // this list before NotifyDestroy runs. Skip lets other handlers see the event too.
    Bind(wxEVT_DESTROY, [this](wxWindowDestroyEvent& e) {
        if (e.GetEventObject() == this)
            NotifyDestroy();
        e.Skip();
    });
    ZeroVariables();
}

// The list owns m_DC. DrawItems and DrawText create it, and deleting it is harmless if neither
// ever ran.
CListCtrlWnd::~CListCtrlWnd() { delete m_DC; }

bool CListCtrlWnd::Show(bool show)
{
    // The maps and bottom line views sit alone in a panel of their own.
    if (m_nControlID >= kBottomViewTopId && m_nControlID <= kRightMapId && GetParent())
        GetParent()->Show(show);
    return wxControl::Show(show);
}

// ---- placeholders ----

int CListCtrlWnd::DrawItemNew(vdxtagDRAWITEMSTRUCT*)
{
    korta_util::ShowNIMessage(wxT("DrawItemNew"));
    return 0;
}
void CListCtrlWnd::InvalidateItem(int) { korta_util::ShowNIMessage(wxT("InvalidateItem")); }
bool CListCtrlWnd::IsActiveLineWritable()
{
    korta_util::ShowNIMessage(wxT("IsActiveLineWritable"));
    return false;
}
void CListCtrlWnd::RedrawOnVScroll(int, int, unsigned char) { korta_util::ShowNIMessage(wxT("RedrawOnVScroll")); }
void CListCtrlWnd::OnDelBookmark() { korta_util::ShowNIMessage(wxT("OnDelBookmark")); }
void CListCtrlWnd::OnAddBookmark() { korta_util::ShowNIMessage(wxT("OnAddBookmark")); }
void CListCtrlWnd::OnVScrollAux(unsigned, unsigned, wxScrollBar*, unsigned char) { korta_util::ShowNIMessage(wxT("OnVScrollAux")); }
void CListCtrlWnd::LoadDroppedFile(const wxString&) { korta_util::ShowNIMessage(wxT("LoadDroppedFile")); }
void CListCtrlWnd::SelectSingleLine(unsigned, unsigned, bool, bool) { korta_util::ShowNIMessage(wxT("SelectSingleLine")); }
void CListCtrlWnd::DiffMaps_SelectLine_External(unsigned)
{
    korta_util::ShowNIMessage(wxT("DiffMaps_SelectLine_External"));
}
bool CListCtrlWnd::ProcessClickInDiffMap(const wxPoint&)
{
    korta_util::ShowNIMessage(wxT("ProcessClickInDiffMap"));
    return false;
}
void CListCtrlWnd::ScrollableMaps_SelectLine_External(unsigned)
{
    korta_util::ShowNIMessage(wxT("ScrollableMaps_SelectLine_External"));
}
void CListCtrlWnd::LeftScrollableMap_SelectLine_External(unsigned)
{
    korta_util::ShowNIMessage(wxT("LeftScrollableMap_SelectLine_External"));
}
void CListCtrlWnd::RightScrollableMap_SelectLine_External(unsigned)
{
    korta_util::ShowNIMessage(wxT("RightScrollableMap_SelectLine_External"));
}
void CListCtrlWnd::Active_Line_Windows_SelectLine_External(unsigned)
{
    korta_util::ShowNIMessage(wxT("Active_Line_Windows_SelectLine_External"));
}
void CListCtrlWnd::SyncCompareFrameSelectLine_External(unsigned, bool)
{
    korta_util::ShowNIMessage(wxT("SyncCompareFrameSelectLine_External"));
}
void CListCtrlWnd::SetOtherFrames_SelectedLine_External(unsigned, unsigned, unsigned)
{
    korta_util::ShowNIMessage(wxT("SetOtherFrames_SelectedLine_External"));
}
bool CListCtrlWnd::ProcessMouseMove(wxPoint)
{
    korta_util::ShowNIMessage(wxT("ProcessMouseMove"));
    return false;
}
void CListCtrlWnd::CorrectLineNumber3Mode(unsigned char, int&)
{
    korta_util::ShowNIMessage(wxT("CorrectLineNumber3Mode"));
}
int CListCtrlWnd::GetTrackScrollOffset()
{
    korta_util::ShowNIMessage(wxT("GetTrackScrollOffset"));
    return 0;
}
void CListCtrlWnd::UpdateScrollForKeyEvent(ProcessKeyData) { korta_util::ShowNIMessage(wxT("UpdateScrollForKeyEvent")); }
void CListCtrlWnd::ProcessLButtonDown(wxMouseEvent&, bool) { korta_util::ShowNIMessage(wxT("ProcessLButtonDown")); }
bool CListCtrlWnd::ProcessKeyEvent(ProcessKeyData&)
{
    korta_util::ShowNIMessage(wxT("ProcessKeyEvent"));
    return false;
}
bool CListCtrlWnd::ProcessKey(ProcessKeyData&)
{
    korta_util::ShowNIMessage(wxT("ProcessKey"));
    return false;
}

// ---- reset and page ----

void CListCtrlWnd::ZeroVariables()
{
    m_bPressed = m_bCaptured = m_bMoving = m_bRedraw = 0;
    m_bClientWidthSel = 1;
    m_cxClient = m_cxStateImageOffset = 0;
    m_nPrevTop = 0;
    // A row height of 0 means that no font has been set. Until SetFontNew gives one,
    // SetItemCountEx leaves the bar alone, EnsureVisible returns 0 and PaintRows draws nothing.
    m_nItemHeight = m_nCountPerPage = 0;
    m_nSelectedLine = -1;
    m_nColWidth0 = m_nColWidth1 = m_nColWidth2 = 0;
    m_bDoPaint = false;
    m_bItemsRemoved = 1;
    // SetFontNew takes this as the row height of frames 3 and 4, whose rows do not follow the
    // letter height.
    m_iDiffMapRowHeight = static_cast<int>(vd::VDScale(2));
    m_i64TotalCount = 0;
    m_scrollInfo = tagSCROLLINFO{0, 0, 0, 0, 0, 0, 0};
    m_rowStates.Clear();
    m_CurrCursorPos = wxPoint(0, 0);
    HORZ_SCROLLBAR_HEIGHT = HORZ_SCROLLBAR_OFFSET = static_cast<int>(vd::VDScale(15));
    // With this style the toolkit does not erase the background before a paint, so the paint code
    // has to cover the whole client area itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    m_bWasScrollvisible = m_bDisableCaptureMouse = false;
}

// The row arithmetic lives in free vd:: functions that know nothing of the window, so they are
// given this snapshot. Take a new one after any change of row height, page size or ruler.
vd::stListGeometry CListCtrlWnd::Geometry() const
{
    vd::stListGeometry g;
    g.itemHeight = m_nItemHeight;
    g.countPerPage = m_nCountPerPage;
    g.rulerHeight = GetRulerHeight();
    g.oneRowList = OneRowList();
    return g;
}

// Must run after every change of row height or client height. Setting the same row count again
// recomputes the bar's range and thumb for the new page size; an empty list has no range to
// recompute.
void CListCtrlWnd::UpdateCountPerPage()
{
    m_nCountPerPage = vd::CountPerPage(Geometry(), GetClientSize().GetHeight());
    if (m_i64TotalCount > 0)
        SetItemCountEx(0, static_cast<int>(m_i64TotalCount), true, 1, 0);
}

int CListCtrlWnd::SetItemCountEx(int bReset, int iCount, bool bAddRuler, unsigned long, int)
{
    m_bItemsRemoved = bReset ? 1 : 0;
    tagSCROLLINFO info{28, SIF_ALL, 0, 0, 0, 0, 0};
    // The refresh still tests the old row count, so a list that was empty starts from position 0
    // and range 0. While the main window closes, the bar is not read and info keeps its zeros.
    if (!MainFrameClosing())
        RefreshScrollRecord(wxVERTICAL, info);
    vd::stListGeometry g = Geometry();
    // Here the ruler counts whenever it is shown, without the frame check of GetRulerHeight.
    // GetItemCount uses the same height, and the two must agree because it works the count back
    // from the range set here.
    g.rulerHeight = RulerShown() ? m_ColumnRulerDrawData.iRulerHeight : 0;
    vd::ItemCountRange(g, iCount, bAddRuler, info);
    m_i64TotalCount = iCount;
    // Without a row height the bar is left untouched, but the record below still takes the new
    // range.
    if (m_nItemHeight > 0)
        SetVerticalBar(info.nPos, VerticalThumb(), info.nMax);
    m_scrollInfo = info;
    Refresh();
    return 1;
}

// The count is worked back from the scroll record together with the stored total, so it depends on
// what SetItemCountEx or the last refresh left in m_scrollInfo.
int CListCtrlWnd::GetItemCount(bool bAddRuler)
{
    if (MainFrameClosing())
        return 0;
    vd::stListGeometry g = Geometry();
    g.rulerHeight = RulerShown() ? m_ColumnRulerDrawData.iRulerHeight : 0;
    return vd::ItemCountFromRange(g, m_scrollInfo, m_i64TotalCount, bAddRuler);
}

void CListCtrlWnd::SetWasScrollVisible(bool bAddRuler, int iSet)
{
    // A negative iSet means "work it out": 50 rows on a page of 20 give true, 10 rows give false.
    // Zero forces false and a positive value forces true.
    m_bWasScrollvisible = iSet < 0 ? GetItemCount(bAddRuler) >= m_nCountPerPage : iSet > 0;
}

// ---- scroll emulation ----

void CListCtrlWnd::RefreshScrollRecord(int nBar, tagSCROLLINFO& info)
{
    // The vertical bar of an empty list reads as position 0 and range 0, whatever the toolkit bar
    // still holds. The horizontal bar does not depend on the row count.
    if (m_i64TotalCount > 0 || nBar == wxHORIZONTAL) {
        m_scrollInfo.nPos = GetScrollPos(nBar);
        m_scrollInfo.nMax = GetScrollRange(nBar);
    } else {
        m_scrollInfo.nPos = m_scrollInfo.nMax = 0;
    }
    // The thumb is clamped before the cast, since a negative value would turn into a huge unsigned
    // page.
    m_scrollInfo.nPage = static_cast<unsigned>(std::max(GetScrollThumb(nBar), 0));
    // The whole record is copied, so nMin and nTrackPos carry what was stored earlier. One record
    // serves both bars and holds the values of whichever was read last.
    info = m_scrollInfo;
}

// The mask argument is ignored and the full record is always given. On a 0 result the caller's
// structure is left untouched.
int CListCtrlWnd::GetScrollInfo(int nBar, tagSCROLLINFO* lpScrollInfo, unsigned)
{
    if (!lpScrollInfo || MainFrameClosing())
        return 0;
    RefreshScrollRecord(nBar, *lpScrollInfo);
    return 1;
}

int CListCtrlWnd::SetScrollInfo(int nBar, tagSCROLLINFO* lpScrollInfo)
{
    if (!lpScrollInfo)
        return 0;
    m_scrollInfo = *lpScrollInfo;
    // The horizontal bar takes its thumb from the caller's nPage. The vertical one ignores nPage,
    // uses VerticalThumb instead, and waits until there is a row height.
    if (nBar != wxVERTICAL)
        SetScrollbar(nBar, lpScrollInfo->nPos, static_cast<int>(lpScrollInfo->nPage), lpScrollInfo->nMax, true);
    else if (m_nItemHeight >= 1)
        SetVerticalBar(lpScrollInfo->nPos, VerticalThumb(), lpScrollInfo->nMax);
    return 1;
}

void CListCtrlWnd::SetVerticalBar(int pos, int thumb, int range)
{
    // A bar that already shows these three values is not set again, so repeated calls from
    // SetItemCountEx cost no redraw of the bar.
    if (CanScroll(wxVERTICAL) && GetScrollPos(wxVERTICAL) == pos && GetScrollThumb(wxVERTICAL) == thumb &&
        GetScrollRange(wxVERTICAL) == range)
        return;
    SetScrollbar(wxVERTICAL, pos, thumb, range, true);
}

// While the main window closes this returns 0 and leaves nScrollPos as it was, which is why
// callers set it to 0 beforehand.
int CListCtrlWnd::GetScrollPosNew(unsigned nScrollID, long long& nScrollPos)
{
    if (MainFrameClosing())
        return 0;
    tagSCROLLINFO info;
    RefreshScrollRecord(static_cast<int>(nScrollID), info);
    nScrollPos = info.nPos;
    return 1;
}

// This reads the live bar rather than a stored value, and so refreshes m_scrollInfo as a side
// effect.
int CListCtrlWnd::GetTopIndex()
{
    long long pos = 0;
    return GetScrollPosNew(wxVERTICAL, pos) ? static_cast<int>(pos) : 0;
}

// The height of target is the new top row itself, neither pixels nor a distance to move. Its width
// is not used.
int CListCtrlWnd::Scroll(int nBar, wxSize target)
{
    if (MainFrameClosing())
        return 1;
    tagSCROLLINFO info;
    RefreshScrollRecord(nBar, info);
    MoveTopTo(info, target.GetHeight());
    return 1;
}

void CListCtrlWnd::MoveTopTo(tagSCROLLINFO& info, int top)
{
    info.nPos = info.nTrackPos = top;
    // The bar has to move before GetTopIndex reads it back below. If the toolkit limits the
    // position, m_nPrevTop and the record's nPos then hold the row really reached, not the one
    // asked for.
    SetScrollPos(wxVERTICAL, top, true);
    m_scrollInfo = info;
    // The next scroll step measures its move from here: a top left from before would hide that move.
    m_nPrevTop = GetTopIndex();
    Refresh();
}

// Returns 0 when there is nothing to work with: a negative row, no row height, or a closing main
// window. Otherwise it returns 1, whether or not the list had to move.
int CListCtrlWnd::EnsureVisible(int nItem, int bCenter, int iCenterFlag)
{
    if (nItem < 0 || m_nItemHeight == 0 || MainFrameClosing())
        return 0;
    tagSCROLLINFO info{28, SIF_TRACKPOS, 0, 0, 0, 0, 0};
    RefreshScrollRecord(wxVERTICAL, info);
    // The live bar position is the top row; the record's track position can lag behind a thumb drag.
    int top = info.nPos;
    int newTop = vd::EnsureVisibleTop(Geometry(), info, top, nItem, bCenter, iCenterFlag);
    // A negative result means that the page stays where it is, so neither the bar nor the rows are
    // touched.
    if (newTop < 0)
        return 1;
    MoveTopTo(info, newTop);
    return 1;
}

// Turns one scroll event into a new top row. True means that the bar was given a position; the
// rows are not refreshed here, so repainting is left to the caller.
bool CListCtrlWnd::ScrollStep(int code, int nPos, unsigned char special)
{
    tagSCROLLINFO info;
    if (!GetScrollInfo(wxVERTICAL, &info, SIF_ALL))
        return false;
    vd::stVScrollInput in;
    in.code = code;
    in.nPos = nPos;
    in.special = special;
    in.min = info.nMin;
    in.max = info.nMax;
    in.page = static_cast<int>(info.nPage);
    in.pos = info.nPos;
    in.countPerPage = m_nCountPerPage;
    const int p = vd::NewVScrollPosition(in);
    if (p < 0)
        return false;
    SetScrollPos(wxVERTICAL, p, true);
    // The top is read back after the bar has moved. That read renews nPos in the record but not
    // nTrackPos, so the track position is set by hand on the next line.
    m_nPrevTop = GetTopIndex();
    m_scrollInfo.nTrackPos = m_nPrevTop;
    return true;
}

// The toolkit's event types are variables that get their values at run time, not constants, so
// they cannot be the cases of a switch.
int CListCtrlWnd::VScrollCodeOf(wxEventType type)
{
    if (type == wxEVT_SCROLLWIN_TOP)
        return vd::VSCROLL_TOP;
    if (type == wxEVT_SCROLLWIN_BOTTOM)
        return vd::VSCROLL_BOTTOM;
    if (type == wxEVT_SCROLLWIN_LINEUP)
        return vd::VSCROLL_LINE_UP;
    if (type == wxEVT_SCROLLWIN_LINEDOWN)
        return vd::VSCROLL_LINE_DOWN;
    if (type == wxEVT_SCROLLWIN_PAGEUP)
        return vd::VSCROLL_PAGE_UP;
    if (type == wxEVT_SCROLLWIN_PAGEDOWN)
        return vd::VSCROLL_PAGE_DOWN;
    if (type == wxEVT_SCROLLWIN_THUMBTRACK)
        return vd::VSCROLL_THUMB_TRACK;
    if (type == wxEVT_SCROLLWIN_THUMBRELEASE)
        return vd::VSCROLL_THUMB_RELEASE;
    return vd::VSCROLL_OTHER;
}

void CListCtrlWnd::EnsureVisibleCursor(int nLinePos, int)
{
    // IsItemVisible overwrites its argument with the row's place on the page, so it gets a copy
    // and nLinePos keeps the absolute row.
    int row = nLinePos;
    if (!IsItemVisible(row) && nLinePos >= 0 && m_nItemHeight > 0)
        EnsureVisible(nLinePos, 1, 0);
}

// The argument goes in as an absolute row and comes out as a place on the page, but only if the
// row is visible. With top row 100, row 103 becomes 3 and the result is 1; a row off the page
// stays unchanged and the result is 0.
int CListCtrlWnd::IsItemVisible(int& nItem)
{
    long long top = 0;
    GetScrollPosNew(wxVERTICAL, top);
    if (!vd::IsRowVisible(Geometry(), static_cast<int>(top), nItem))
        return 0;
    nItem -= static_cast<int>(top);
    return 1;
}

// ---- geometry ----

void CListCtrlWnd::vdGetClientRect(tagRECTVDX& rect)
{
    wxPoint origin = GetClientAreaOrigin();
    wxSize size = GetClientSize();
    rect.left = origin.x;
    rect.top = origin.y;
    // Right and bottom are the last pixels inside the area: an origin of 0 and a width of 200 give
    // right = 199. The rectangles of GetItemRect end one pixel past the row instead.
    rect.right = rect.left + size.GetWidth() - 1;
    rect.bottom = rect.top + size.GetHeight() - 1;
}

void CListCtrlWnd::GetClientRectLP(tagRECTVDX*& rect)
{
    if (rect)
        vdGetClientRect(*rect);
}

void CListCtrlWnd::GetClientRectLP(wxRect& rect) { rect = wxRect(GetClientAreaOrigin(), GetClientSize()); }

// Only the top left corner of the rectangle is used; the window keeps its size.
void CListCtrlWnd::MoveWindowNew(const tagRECTVDX* rect)
{
    if (!rect)
        return;
    Move(static_cast<int>(rect->left), static_cast<int>(rect->top));
    UpdateCountPerPage();
}

// Frames above 2 have no ruler, so their rows start at 0. Geometry, GetItemRect and PaintRows all
// take the offset from here, which keeps hit testing and drawing in step.
int CListCtrlWnd::GetRulerHeight() const { return m_btFrameID <= 2 && RulerShown() ? m_ColumnRulerDrawData.iRulerHeight : 0; }

int CListCtrlWnd::GetItemRect(int nItem, tagRECTVDX* rect, unsigned)
{
    if (nItem < 0 || m_nItemHeight < 0 || !rect)
        return 0;
    int onScreen = nItem;
    IsItemVisible(onScreen);
    rect->left = 0;
    rect->right = GetClientSize().GetWidth();
    // The product is widened before multiplying, as row height times row number can pass the int
    // range in a long list. With rows 18 high, no ruler and top row 100, row 103 gives top 54 and
    // bottom 72.
    rect->top = static_cast<std::int64_t>(m_nItemHeight) * onScreen + GetRulerHeight();
    rect->bottom = rect->top + m_nItemHeight;
    return 1;
}

int CListCtrlWnd::GetItemRect(int nItem, wxRect* rect, unsigned nCode)
{
    tagRECTVDX r;
    if (!rect || !GetItemRect(nItem, &r, nCode))
        return 0;
    *rect = wxRect(static_cast<int>(r.left), static_cast<int>(r.top), static_cast<int>(r.right - r.left),
                   static_cast<int>(r.bottom - r.top));
    return 1;
}

// Only the y coordinate decides the row. A list without a row height returns 0, which is also a
// valid row, so a caller that must tell them apart checks the height first, as TestSelection does.
int CListCtrlWnd::SubItemHitTest(vdxtagLVHITTESTINFO* info)
{
    if (!info || m_nItemHeight == 0)
        return 0;
    int row = vd::HitTestRow(Geometry(), info->pt.y, GetTopIndex(), m_i64TotalCount);
    info->iItem = row;
    info->flags = row == m_nSelectedLine ? 3 : 0;
    info->iSubItem = 0;
    return row;
}

int CListCtrlWnd::GetColumnWidth(int nCol) const
{
    switch (nCol) {
    case 0: return m_nColWidth0;
    case 1: return m_nColWidth1;
    case 2: return m_nColWidth2;
    // Column -1 stands for all three columns together. SetColumnWidth does not accept it and
    // returns 0.
    case -1: return m_nColWidth0 + m_nColWidth1 + m_nColWidth2;
    default: return 0;
    }
}

int CListCtrlWnd::SetColumnWidth(int nCol, int cx)
{
    // A negative width is stored as 0, so the total for column -1 can never shrink below the other
    // columns.
    cx = std::max(cx, 0);
    switch (nCol) {
    case 0: m_nColWidth0 = cx; return 1;
    case 1: m_nColWidth1 = cx; return 1;
    case 2: m_nColWidth2 = cx; return 1;
    default: return 0;
    }
}

int CListCtrlWnd::GetColumn(int nCol, vdxtagLVCOLUMNW* col) const
{
    if (!col || nCol < 0 || nCol > 2)
        return 0;
    col->cx = GetColumnWidth(nCol);
    return 1;
}

// ---- repainting and capture ----

bool CListCtrlWnd::RedrawWindow(const wxRect* lprcUpdate, void*, unsigned flags)
{
    // Only bit 0x200 of the flags is looked at, and it asks for the background to be erased. A
    // null rectangle means the whole window.
    bool erase = (flags & 0x200) == 0x200;
    if (lprcUpdate)
        RefreshRect(*lprcUpdate, erase);
    else
        Refresh(erase);
    return true;
}

void CListCtrlWnd::RedrawItems(int nFrom, int nTo)
{
    // Both ends are included: 3 to 5 invalidates three rows. A range that starts below 0 is
    // refused as a whole, not cut to fit.
    if (nTo < nFrom || nFrom < 0 || m_nItemHeight <= 0)
        return;
    for (int row = nFrom; row <= nTo; ++row)
        InvalidateItem(row);
}

void CListCtrlWnd::OnInvalidateItem(wxCommandEvent& event)
{
    const auto taken = vd::TakeInvalidateFlags(event);
    if (!taken)
        return;
    const std::uint64_t flags = *taken;
    // The requested flags are applied before bit 32 is tested, so DrawItems works on the state
    // they leave behind.
    vd::ApplyInvalidateAndShowFlags(*this, flags);
    if (flags & 32)
        DrawItems();
}

void CListCtrlWnd::ListSetCapture()
{
    // The toolkit keeps a stack of captures, so taking the mouse twice would need two releases.
    // The check keeps it at one.
    if (!HasCapture())
        CaptureMouse();
    m_bCaptured = 1;
}

void CListCtrlWnd::ListReleaseCapture()
{
    // The toolkit may already have taken the capture away, and releasing a mouse that is not held
    // is an error there. The flag is cleared either way.
    if (HasCapture())
        ReleaseMouse();
    m_bCaptured = 0;
}

int CListCtrlWnd::PaintRows(wxDC& dc)
{
    if (m_nItemHeight < 1 || m_i64TotalCount <= 0)
        return 0;
    const wxSize client = GetClientSize();
    const int top = GetTopIndex();
    // The end is exclusive and allows one row more than a full page, for a row cut off by the
    // lower edge. Top 100 and a page of 20 give 121, or 110 if the list has only 110 rows. The sum
    // is done in 64 bits so that it cannot overflow.
    int last = static_cast<int>(std::min<long long>(m_i64TotalCount, static_cast<long long>(top) + m_nCountPerPage + 1));
    int first = top;
    // Inside a paint only the rows the toolkit asks for are drawn: a moved page frame repaints a few rows of a
    // map, not all of them. Outside one (no update region) every row on the page is drawn.
    const wxRect asked = GetUpdateRegion().GetBox();
    if (!asked.IsEmpty()) {
        // The asked rectangle is in window pixels, so the ruler comes off before dividing, and an
        // area inside the ruler counts as the first row. With rows 18 high, no ruler and top row
        // 100, an area from y 36 to 71 gives from 2 and to 3, so rows 102 and 103 are drawn.
        const int ruler = GetRulerHeight();
        const int from = std::max(asked.GetTop() - ruler, 0) / m_nItemHeight;
        const int to = std::max(asked.GetBottom() - ruler, 0) / m_nItemHeight;
        // Both ends are limited to last, so an area below the final row leaves first equal to last
        // and the loop draws nothing.
        first = static_cast<int>(std::min<long long>(static_cast<long long>(top) + from, last));
        last = static_cast<int>(std::min<long long>(static_cast<long long>(top) + to + 1, last));
    }
    vdxtagDRAWITEMSTRUCT dis;
    dis.CtlType = 2;
    dis.CtlID = static_cast<unsigned>(m_nControlID);
    dis.itemAction = 1;
    dis.hwndItem = this;
    dis.hDC = &dc;
    int drawn = 0;
    // Drawing may start below the top row, so y begins at the place of first on the page, not at
    // the ruler's edge.
    int y = GetRulerHeight() + (first - top) * m_nItemHeight;
    for (int row = first; row < last && y < client.GetHeight(); ++row, y += m_nItemHeight) {
        dis.itemID = static_cast<unsigned>(row);
        // The row rectangle handed to DrawItemNew includes its last pixel on the right and at the
        // bottom, unlike the one from GetItemRect.
        dis.rcItem = tagRECTVDX{0, y, client.GetWidth() - 1, y + m_nItemHeight - 1};
        DrawItemNew(&dis);
        ++drawn;
    }
    return drawn;
}

// ---- row states ----

int CListCtrlWnd::SetItemState(int nItem, unsigned nState, unsigned, int bRedraw)
{
    int row = 0;
    int done = m_rowStates.SetItemState(nItem, nState, m_i64TotalCount, &row);
    // The row to repaint is the one the state store reports back, and it is used only when the
    // store says the change was made.
    if (done && bRedraw)
        InvalidateItem(row);
    return done;
}

int CListCtrlWnd::GetItem(vdxtagLVITEMW* item) const
{
    if (!item)
        return 0;
    item->state = m_rowStates.GetItemState(item->iItem);
    return 1;
}

void CListCtrlWnd::focus_and_deselect()
{
    SetFocus();
    m_rowStates.RemoveSelected();
}

// A negative nItem means that the row is found from the mouse position. Control and Shift are read
// from the keyboard at the moment of the call, not taken from the event.
void CListCtrlWnd::TestSelection(wxPoint pt, int bRedraw, int nItem)
{
    bool control = wxGetKeyState(WXK_CONTROL);
    bool shift = wxGetKeyState(WXK_SHIFT);
    int row = nItem;
    if (row < 0) {
        vdxtagLVHITTESTINFO hit;
        hit.pt = wxPoint(0, pt.y);
        // Without a row height the hit test would answer 0 and select the first row, so -1 is used
        // and ApplyClick ignores it.
        row = m_nItemHeight > 0 ? SubItemHitTest(&hit) : -1;
    }
    ApplyClick(row, control, shift, bRedraw);
}

void CListCtrlWnd::ApplyClick(int row, bool bControl, bool bShift, int bRedraw)
{
    if (row < 0)
        return;
    // Click returns the span of rows to repaint, so only those are invalidated rather than the
    // whole list. An empty span needs no repaint.
    stRowSpan span = m_rowStates.Click(row, bControl, bShift, m_i64TotalCount);
    if (bRedraw && !span.Empty())
        RedrawItems(span.from, span.to);
}

int CListCtrlWnd::CalculateNewSelectedLine(int operation, int& lineNumberOut)
{
    // This has to be asked before the call, which may change the row states. If there were any,
    // the whole list is repainted, since the old rows may lie anywhere.
    bool had = !m_rowStates.Empty();
    int result = m_rowStates.CalculateNewSelectedLine(operation, lineNumberOut, m_i64TotalCount, m_nCountPerPage);
    if (had)
        Refresh();
    return result;
}

// ---- fonts, measuring and drawing ----

void CListCtrlWnd::SetFontNew(const wxFont& lfFont, int)
{
    // Widths measured in another font are another font's: the caches keep each font apart.
    const std::string fontKey = lfFont.GetNativeFontInfoDesc().ToStdString();
    FontMeasures& measures = MeasuresOf(fontKey);
    // These two frames use the fixed map row height and skip measuring a letter.
    if (m_btFrameID == 3 || m_btFrameID == 4) {
        m_nItemHeight = m_iDiffMapRowHeight;
    } else {
        SetFont(lfFont);
        int h = measures.letterHeight;
        if (h <= 0) {
            int w = 0;
            GetTextExtent(wxT("A"), &w, &h);
            // A font the toolkit cannot lay out yet measures nothing: that is measured again, not kept.
            if (h > 0)
                measures.letterHeight = h;
        }
        // The letter height is only a lower bound for the row: a letter 15 high gives rows of 18,
        // or 22 in the git pane list, while one 25 high gives 25 in both.
        m_nItemHeight = std::max(h, m_nControlID == kGitPaneListId ? 22 : 18);
        SetMinSize(wxSize(-1, h + 4));
    }
    m_nItemHeight = std::abs(m_nItemHeight);
    // Frames 3 and 4 have not taken the font yet, and the width measuring below uses the window's
    // current font, so it must be set here for all frames.
    SetFont(lfFont);
    m_fontNew = lfFont;
    m_fontKey = fontKey;
    UpdateCountPerPage();
    double symbolWidth = measures.symbolWidth;
    if (symbolWidth <= 0) {
        // GetStringWidthW falls back on m_dbSymbolWidth when the toolkit measures nothing. Left in
        // place, the previous font's average would come back as a measurement and be kept under
        // this font's key. With 0, a failed measure stays 0 and is not kept.
        m_dbSymbolWidth = 0;
        // The average keeps its fraction: a sample of 50 characters 370 pixels wide would give
        // 7.4.
        symbolWidth = GetStringWidthW(vd::kAverageWidthSample, vd::kAverageWidthSampleLength) /
                      static_cast<double>(vd::kAverageWidthSampleLength);
        if (symbolWidth > 0)
            measures.symbolWidth = symbolWidth;
    }
    m_dbSymbolWidth = symbolWidth;
    if (m_btFrameID <= 2) {
        m_ColumnRulerDrawData.iRulerHeight = static_cast<int>(lfFont.GetPixelSize().GetHeight() * 0.85);
        wxFont ruler = lfFont;
        ruler.SetWeight(wxFONTWEIGHT_BOLD);
        // The ruler font is three quarters of the text size, cut to a whole number: 12 points give
        // 9. A font of 1 point would give 0, so the size never goes below 1.
        ruler.SetPointSize(std::max(1, static_cast<int>(lfFont.GetPointSize() * 0.75)));
        m_ColumnRulerDrawData.lfRulerFont = ruler;
        m_ColumnRulerDrawData.bDisplayColumnRuler = vdConfig::Instance()->DisplayColumnRuler();
    }
}

// Replaces the drawing context so that it carries the current font, then measures the letter
// again. Refresh only asks for a paint; the rows are drawn later.
void CListCtrlWnd::DrawItems()
{
    m_bDoPaint = true;
    delete m_DC;
    m_DC = new wxClientDC(this);
    m_DC->SetPen(*wxTRANSPARENT_PEN);
    m_DC->SetFont(GetFont());
    m_DC->GetTextExtent(wxT("A"), &m_FontWidth, &m_FontHeight);
    Refresh();
}

// Measures through a temporary context in the window's font. Unlike GetStringWidthW, it has no
// fallback when the toolkit returns 0.
int CListCtrlWnd::GetStringWidth(const wchar_t* text)
{
    if (!text)
        return 0;
    wxClientDC dc(this);
    dc.SetFont(GetFont());
    return dc.GetTextExtent(wxString(text)).GetWidth();
}

int CListCtrlWnd::GetStringWidthW(const wchar_t* pwStr, size_t nLength)
{
    if (!pwStr || nLength == 0)
        return 0;
    // nLength is an upper limit, and the text ends earlier at a terminator. The string must be
    // terminated even when nLength is shorter, because wcslen reads up to the end.
    std::size_t length = std::wcslen(pwStr);
    wxString text(pwStr, std::min(length, nLength));
    int width = GetTextExtent(text).GetWidth();
    if (width <= 0)
        width = static_cast<int>(nLength * std::ceil(m_dbSymbolWidth));
    return width;
}

int CListCtrlWnd::GetCharWidthW(const wxString& text)
{
    int width = GetTextExtent(text).GetWidth();
    // Before any font has been measured the average is 0, so the result can still be 0.
    return width > 0 ? width : static_cast<int>(std::ceil(m_dbSymbolWidth));
}

double CListCtrlWnd::GetGlyphWidth(wchar_t ch, int tabLength)
{
    unsigned code = static_cast<unsigned>(ch);
    // Widths are kept by font, tab length and character. A result of 0 or less means that none is
    // stored yet, so the character is measured below and stored for the next call.
    double width = TextCharsWidths().GetCodePointWidth(m_fontKey, tabLength, code);
    if (width > 0)
        return width;
    if (code == CCharsWidths::kTab) {
        // A tab is measured as tab length + 1 blanks.
        width = GetCharWidthW(wxString(' ', static_cast<size_t>(std::max(tabLength, 0) + 1)));
    } else {
        // A run of copies gives the fractional advance that drawing a run of text uses.
        width = GetTextExtent(wxString(ch, kGlyphSampleRun)).GetWidth() / static_cast<double>(kGlyphSampleRun);
        if (width <= 0)
            width = std::ceil(m_dbSymbolWidth);
    }
    TextCharsWidths().SetCharWidth(m_fontKey, tabLength, width, code);
    return width;
}

// Only the top left corner of the rectangle matters; the text is neither clipped nor wrapped to
// its size.
void CListCtrlWnd::DrawText(wxRect rect, const wxString& text)
{
    // Made on first use: most lists never draw through it, and each one made costs a style lookup at start-up.
    if (!m_DC)
        m_DC = new wxClientDC(this);
    m_DC->DrawText(text, rect.GetTopLeft());
}
