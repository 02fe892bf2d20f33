// The Git lists' base: rows, the selected row, scrolling in rows with the selected area counted, hit tests, keys
// and the painting of an ordinary row.
#include "git/ui/GitListCtrl.h"

#include <algorithm>
#include <memory>

#include <wx/artprov.h>
#include <wx/dirctrl.h>
#include <wx/imaglist.h>

#include "config/Config.h"
#include "foundation/services/AppServices.h"
#include "foundation/services/MessageIds.h"
#include "foundation/services/ProgramEvents.h"
#include "foundation/services/UiScale.h"
#include "foundation/ui/DrawText.h"
#include "foundation/ui/MouseAndScroll.h"
#include "foundation/ui/RectDrawing.h"
#include "foundation/ui/ShownName.h"
#include "foundation/ui/WindowMessages.h"
#include "themes/ThemeLibrary.h"
#include "themes/ui/ToolkitThemeValues.h"
#include "widgets/ui/BmpProvider.h"

namespace {

// Shows rows of which one at most is selected, with an area of m_iRowsCount further rows opened
// below it. Vertical scroll positions count those rows too, so PaintedRows turns a position into
// list rows and SubItemHitTest builds on it. Scroll events and the wheel become scroll codes that
// OnVScrollAux or OnHScroll carry out, while most keys become clicks placed by the selected item's
// rectangles. The pane is asked for the column widths, which set the horizontal range and the
// wrapping of the area's buttons.
constexpr int kGitListThemeIndex = 2;
// The sent requests to the pane, by their numbers.
constexpr unsigned long long kGetColumnsWidthMessage = 60012;
constexpr unsigned long long kUpdateHeaderPosMessage = 60014;
// Repository icons with a meaning for the buttons of a repository's area.
constexpr int kIconModified = 6, kIconUntracked = 7, kIconConflicted = 8;

// True from the click that closes the program; from then on scroll bars are not read and the pane
// is not asked for widths on a resize.
bool ListMainFrameClosing()
{
    vd::AppServices* services = vd::GetAppServices();
    return services && services->m_bWinCloseClicked;
}

void DrawIconAt(wxDC& dc, const wxIcon& icon, std::int64_t x, std::int64_t y)
{
    if (icon.IsOk())
        dc.DrawIcon(icon, static_cast<int>(x), static_cast<int>(y));
}

} // namespace

wxBEGIN_EVENT_TABLE(CVDGitListCtrl, CListCtrlWnd)
    EVT_KEY_DOWN(CVDGitListCtrl::OnKeyDown)
    EVT_MOUSEWHEEL(CVDGitListCtrl::OnMouseWheel)
    EVT_SCROLLWIN(CVDGitListCtrl::OnScroll)
wxEND_EVENT_TABLE()

CVDGitListCtrl::CVDGitListCtrl(bool bRepositoresList, wxWindow* parentWindow, int id, const wxPoint& pos,
                               const wxSize& size, long style)
    : CListCtrlWnd(kGitListThemeIndex, parentWindow, id, pos, size, style), m_hWndParent(parentWindow),
      m_GitSelectedItem(bRepositoresList)
{
    m_gitSelectedItemRepository.bMain_ = true;
    CreateControls();
    // The selected area's buttons wrap again at the new width.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        // Skipped so that the base class still sees the size event.
        event.Skip();
        UpdateHorizontalWidth();
    });
}

CVDGitListCtrl::~CVDGitListCtrl() = default;

void CVDGitListCtrl::CreateControls()
{
    const kortaThemes::Theme* theme =
        kortaThemes::ThemeLibrary::GetPtr() ? kortaThemes::ThemeLibrary::Get().GetCurrent(false) : nullptr;
    wxFont font = theme ? kortaThemes::GetWxFont(theme->windowLayout_.dockableWindowsFont_) : wxFont();
    // Without a theme, or with an unusable theme font, the list keeps the font it has.
    SetFontNew(font.IsOk() ? font : GetFont(), 1);
}

void CVDGitListCtrl::ApplyTheme()
{
    const kortaThemes::Theme* theme =
        kortaThemes::ThemeLibrary::GetPtr() ? kortaThemes::ThemeLibrary::Get().GetCurrent(false) : nullptr;
    if (theme) {
        SetBackgroundColour(kortaThemes::wxCol(theme->windowLayout_.dockablePanelBackground.color_));
        const wxFont font = kortaThemes::GetWxFont(theme->windowLayout_.dockableWindowsFont_);
        if (font.IsOk())
            SetFontNew(font, 1);
    }
    // Done without a theme as well. The font decides how wide the buttons are, and so how many
    // rows the area takes.
    UpdateSelectedAreaOnFontChange();
}

bool CVDGitListCtrl::RedrawWindow(const wxRect*, void*, unsigned)
{
    // Posted, not drawn at once: the repaint comes after the caller has finished its changes. The
    // arguments play no part.
    korta_util::PostMessage(this, vdxWM_INVALIDATE_ITEM, 0, 0);
    return true;
}

// ---- rows and selection ----

bool CVDGitListCtrl::GetItem(int iPos, stGitListItem& item) const
{
    if (iPos < 0 || iPos >= RowsCount())
        return false;
    item = m_vGitListItems[static_cast<std::size_t>(iPos)];
    return true;
}

// Returns whether the line changed, so selecting the same row again gives false although its area
// is rebuilt. A row out of range drops the selected line and leaves pbSelectionTheSame unwritten,
// so the caller has to set it beforehand.
bool CVDGitListCtrl::SelectLine(long long nItem, bool* pbSelectionTheSame)
{
    if (nItem < 0 || nItem >= RowsCount()) {
        m_nSelectedLine = -1;
        return false;
    }
    const int previous = m_nSelectedLine;
    if (pbSelectionTheSame)
        *pbSelectionTheSame = nItem == previous;
    deselect_and_unfocus_all_items();
    SetItemState(static_cast<int>(nItem), 3, 3, 0);
    m_nSelectedLine = static_cast<int>(nItem);
    // Must precede the update below, which measures the buttons of the item held here and counts
    // the area's rows.
    m_GitSelectedItem.SetSelectedItemData(m_vGitListItems[static_cast<std::size_t>(nItem)]);
    UpdateSelectedAreaOnFontChange();
    return previous != m_nSelectedLine;
}

// The count is written only when a line is selected; callers start it at 0, as PaintedRows does.
int CVDGitListCtrl::GetSelectedLineNew(int& iSelectedRowsCount)
{
    if (m_nSelectedLine >= 0)
        iSelectedRowsCount = m_GitSelectedItem.m_iRowsCount;
    return m_nSelectedLine;
}

int CVDGitListCtrl::GetStateFromIcons(int iRepositoryIconNum)
{
    switch (iRepositoryIconNum) {
    case kIconModified:
        return 2;
    case kIconUntracked:
        return 4;
    case kIconConflicted:
        return 8;
    default:
        return 0;
    }
}

// ---- scroll range ----

bool CVDGitListCtrl::ReadScroll(int nBar, tagSCROLLINFO& info)
{
    // On false the structure is left as it came, so a caller must not use its values.
    if (ListMainFrameClosing())
        return false;
    info.nMin = 0;
    info.nMax = GetScrollRange(nBar);
    info.nPage = static_cast<unsigned>(std::max(GetScrollThumb(nBar), 0));
    info.nPos = GetScrollPos(nBar);
    info.nTrackPos = info.nPos;
    return true;
}

// The toolkit takes position, thumb and range in this order. Its range is a number of units, not
// the last position.
void CVDGitListCtrl::WriteScroll(int nBar, const tagSCROLLINFO& info)
{
    SetScrollbar(nBar, info.nPos, static_cast<int>(info.nPage), info.nMax, true);
}

bool CVDGitListCtrl::SetItemCountEx(bool bReset, long long iCount)
{
    m_bItemsRemoved = bReset ? 1 : 0;
    tagSCROLLINFO info;
    ReadScroll(wxVERTICAL, info);
    info.nMax = static_cast<int>(iCount);
    // The open area lengthens the range: 100 rows with an area of 3 give 105. With 20 rows per
    // page nPage becomes 21, and the last page starts at 105 - 21 + 1 = 85.
    if (m_nSelectedLine >= 0)
        info.nMax += m_GitSelectedItem.m_iRowsCount + 2;
    info.nPage = m_nCountPerPage > 0 && info.nMax > 0 ? static_cast<unsigned>(m_nCountPerPage + 1) : 0;
    m_i64TotalCount = iCount;
    WriteScroll(wxVERTICAL, info);
    RedrawWindow(nullptr, nullptr, 0x501);
    return true;
}

void CVDGitListCtrl::UpdateCountPerPage(long long i64ItemsCount, bool bForceToSetItemCount)
{
    const int clientHeight = GetClientSize().GetHeight();
    m_nCountPerPage = 0;
    // A client height of 401 and rows of 20 give (401 - 1) / 20 = 20 rows. With no row height yet
    // the count stays 0.
    if (m_nItemHeight > 0)
        m_nCountPerPage = OneRowList() ? 1 : (clientHeight - 1) / m_nItemHeight;
    m_bVScrollBarVisible = m_nItemHeight * m_i64TotalCount > clientHeight - 1;
    // A new count is taken when there is none yet or when forced, and a count of 0 or less never
    // replaces the old one.
    if ((m_i64TotalCount <= 0 || bForceToSetItemCount) && i64ItemsCount > 0)
        m_i64TotalCount = i64ItemsCount;
    if (m_i64TotalCount <= 0 && !bForceToSetItemCount)
        return;
    SetItemCountEx(false, m_i64TotalCount);
}

std::vector<int> CVDGitListCtrl::ColumnWidths() const
{
    std::vector<int> widths;
    // The pane writes into the local vector through this pointer, so the request has to be sent,
    // not posted: the vector must still exist when it is answered. Without a pane the result is
    // empty.
    if (m_hWndParent)
        korta_util::SendMessage(m_hWndParent, kGetColumnsWidthMessage, 0, reinterpret_cast<std::uintptr_t>(&widths),
                                false);
    return widths;
}

void CVDGitListCtrl::UpdateHorizontalWidth()
{
    if (ListMainFrameClosing())
        return;
    tagSCROLLINFO info;
    ReadScroll(wxHORIZONTAL, info);
    const std::vector<int> widths = ColumnWidths();
    int sum = 0;
    for (int w : widths)
        sum += w;
    // The horizontal range is in pixels, unlike the vertical one, which is in rows. Without
    // columns both range and page are 0.
    info.nMax = widths.empty() ? 0 : sum;
    info.nPage = widths.empty() ? 0 : static_cast<unsigned>(std::max(GetClientSize().GetWidth() - 1, 0));
    WriteScroll(wxHORIZONTAL, info);
    m_GitSelectedItem.DetectRowsCount(ButtonsWidth(sum), m_nDirIconHeight);
}

int CVDGitListCtrl::ButtonsWidth(int iColumnsWidth) const
{
    // The buttons wrap at the columns' end or at the list's right edge, whichever comes first: a pane narrower
    // than its columns would otherwise cut the last buttons off.
    const int client = GetClientSize().GetWidth();
    // Columns of 600 in a client width of 400 give 400. A list not yet laid out has no width, and
    // the columns alone decide.
    return client > 0 ? std::min(iColumnsWidth, client) : iColumnsWidth;
}

// ---- selected area ----

void CVDGitListCtrl::UpdateButtonsWidths()
{
    // GetDC hands over an object this method owns; the pointer frees it on either way out.
    std::unique_ptr<wxClientDC> dc(GetDC());
    if (!dc)
        return;
    dc->SetFont(GetFontNew().IsOk() ? GetFontNew() : GetFont());
    m_GitSelectedItem.UpdateButtonsWidths(dc.get());
}

void CVDGitListCtrl::UpdateSelectedAreaOnFontChange()
{
    // Comes first because the rows counted below depend on how the buttons wrap at their new
    // widths.
    UpdateButtonsWidths();
    int sum = 0;
    for (int w : ColumnWidths())
        sum += w;
    m_GitSelectedItem.DetectRowsCount(ButtonsWidth(sum), m_nDirIconHeight);
    RedrawWindow(nullptr, nullptr, 0x501);
}

// ---- painting a row ----

void CVDGitListCtrl::DrawLine(wxDC& MemDC, int iIconNum, bool bFolder, const wchar_t* pwcszExt, tagRECTVDX& rect,
                              const wxColour& clrFieldCommon, int, const std::vector<int>& vColumns,
                              const std::wstring& wsName, const std::wstring& wsPath, bool bAddOvrl,
                              const wxColour& clrFieldDisabled, bool bSelectedLine)
{
    // rect belongs to the caller, and its left edge moves past the icon below. That shift happens
    // even for a row above the view, where nothing is drawn.
    const std::int64_t rightEdge = rect.right;
    const int col0 = vColumns.empty() ? 0 : vColumns[0];
    const int col1 = vColumns.size() > 1 ? vColumns[1] : 0;
    std::int64_t nameRight = rect.left + col0 - korta_util::Scale(1);
    if (iIconNum >= 0) {
        const int edge = m_nDirIconHeight;
        // Centres the icon in the row: height 20 and edge 16 leave 2 pixels above it.
        const std::int64_t iconTop = rect.top + (m_nItemHeight - edge) / 2;
        const ImageSizeTypeGit size = edge == 64 ? sizeTypeGit64 : edge == 32 ? sizeTypeGit32 : sizeTypeGit16;
        const bool gitSize = edge == 16 || edge == 32 || edge == 64;
        if (rect.bottom > 0) {
            if (bAddOvrl && wxTheFileIconsTable) {
                int id = bFolder ? wxFileIconsTable::folder : wxFileIconsTable::file;
                if (pwcszExt && *pwcszExt) {
                    // An extension without an icon of its own gives a negative number, and the
                    // plain file or folder icon stays.
                    const int byExtension = wxTheFileIconsTable->GetIconID(pwcszExt, wxEmptyString);
                    if (byExtension >= 0)
                        id = byExtension;
                }
                if (wxImageList* icons = wxTheFileIconsTable->GetSmallImageList())
                    DrawIconAt(MemDC, icons->GetIcon(id), rect.left, iconTop);
            }
            // Drawn second, so it lies over the file type's icon. For an edge other than 16, 32 or
            // 64 it is left out, whatever size was chosen above.
            if (gitSize)
                DrawIconAt(MemDC, vdBmpProvider::GetGitOvrlIcon(iIconNum, size), rect.left, iconTop);
        }
        rect.left += m_nItemHeight;
        // The shift is taken back so that the name ends at its column's edge with or without an
        // icon: left 0, column 200, row height 20 and a scaled gap of 1 give 20 + 200 - 20 - 1 =
        // 199 either way.
        nameRight = rect.left + col0 - m_nItemHeight - korta_util::Scale(1);
    }
    tagRECTVDX name{rect.left, rect.top, std::min(nameRight, rightEdge), rect.bottom};
    if (rect.bottom > 0) {
        korta_util::FillRect(MemDC, name, clrFieldCommon);
        // Line feeds and bytes that are not UTF-8 show as escapes: the row stays one line and readable.
        korta_util::DrawText(MemDC, vd::ShownName(wsName).wc_str(), -1, &name,
                             CVDGitListSelectedItem::kTextFormat);
    }
    if (wsPath.empty())
        return;
    // A selected row keeps the text colour the caller set. Otherwise the disabled colour stays set
    // in the device context after the return.
    if (!bSelectedLine)
        MemDC.SetTextForeground(clrFieldDisabled);
    const std::int64_t pathLeft = nameRight + korta_util::Scale(1);
    tagRECTVDX path{pathLeft, rect.top, std::min<std::int64_t>(pathLeft + col1 - korta_util::Scale(1), rightEdge),
                    rect.bottom};
    if (rect.bottom > 0) {
        korta_util::FillRect(MemDC, path, clrFieldCommon);
        korta_util::DrawText(MemDC, vd::ShownName(wsPath).wc_str(), -1, &path,
                             CVDGitListSelectedItem::kTextFormat);
    }
}

// ---- hit test ----

int CVDGitListCtrl::Margin() { return korta_util::Scale(CVDGitListSelectedItem::kGitCtrlMargin); }

bool CVDGitListCtrl::AreaShown() { return vdConfig::Instance()->Git(); }

CVDGitListCtrl::stPaintedRows CVDGitListCtrl::PaintedRows()
{
    stPaintedRows rows;
    const int h = std::max(m_nItemHeight, 1);
    const int pos = VerticalPos();
    int extra = 0;
    const int sel = GetSelectedLineNew(extra);
    rows.firstTop = Margin();
    // Take row 5 selected with an area of 3 and rows of 20. Position 4 starts at row 4. Position 7
    // lies inside the area, so painting starts at row 5, 40 pixels higher. Position 9 is past the
    // area and starts at 9 - 3 = 6, the row just below it.
    if (sel < 0 || sel >= RowsCount() || sel >= pos) {
        rows.first = pos;
    } else if (sel + extra >= pos) {
        rows.first = sel;
        rows.firstTop -= (pos - sel) * h;
    } else {
        rows.first = pos - extra;
    }
    // An area scrolled out above the view, or not shown at all, is not reported. In the example
    // above it would be 20 * (1 + 3) = 80 pixels high, the selected row included.
    if (sel >= 0 && sel < RowsCount() && sel >= rows.first && AreaShown()) {
        rows.sel = sel;
        rows.areaTop = rows.firstTop + (sel - rows.first) * h;
        rows.areaBottom = rows.areaTop + h * (1 + extra);
    }
    return rows;
}

long CVDGitListCtrl::SubItemHitTest(vdxtagLVHITTESTINFO* phInfo)
{
    if (!phInfo || m_nItemHeight <= 0)
        return -1;
    const int h = m_nItemHeight;
    const stPaintedRows rows = PaintedRows();
    const int y = phInfo->pt.y;
    long long row;
    // The whole area counts as the selected row. With row 5 selected, the area from 100 to 180 and
    // rows of 20, y 150 gives row 5 and y 185 gives 5 + 1 + 0 = 6. A point in the margin above the
    // first row counts as that row.
    if (rows.sel >= 0 && y >= rows.areaTop && y < rows.areaBottom)
        row = rows.sel;
    else if (rows.sel >= 0 && y >= rows.areaBottom)
        row = rows.sel + 1 + (y - rows.areaBottom) / h;
    else
        row = rows.first + std::max(y - rows.firstTop, 0) / h;
    if (row >= 0 && row < m_i64TotalCount && row < RowsCount()) {
        phInfo->iItem = static_cast<int>(row);
        phInfo->flags = row == m_nSelectedLine ? 3u : 0u;
        phInfo->iSubItem = 0;
        return static_cast<long>(row);
    }
    phInfo->iItem = -1;
    // A miss also takes the highlight away, so this test is not free of side effects.
    // m_nSelectedLine stays as it is.
    if (GetLastSelectedItem() >= 0) {
        deselect_and_unfocus_all_items();
        RedrawWindow(nullptr, nullptr, 0x501);
    }
    return -1;
}

// ---- scrolling ----

void CVDGitListCtrl::OnScroll(wxScrollWinEvent& event)
{
    const unsigned code = korta_util::GetWinScrollId(event.GetEventType(), event.GetOrientation());
    if (event.GetOrientation() == wxVERTICAL)
        OnVScrollAux(code, static_cast<unsigned>(event.GetPosition()), 0, false);
    else
        OnHScroll(code, static_cast<unsigned>(event.GetPosition()));
}

// N is the new position and d the distance the selected line moves when bUpdateActiveLine is set.
// In special mode 1 nPos is the number of rows for a line step; in mode 2 the code is ignored and
// the view is redrawn where it is.
void CVDGitListCtrl::OnVScrollAux(unsigned nSBCode, unsigned nPos, unsigned char btSpecialMode, bool bUpdateActiveLine)
{
    tagSCROLLINFO info;
    if (!ReadScroll(wxVERTICAL, info))
        return;
    const int P = info.nPos;
    const int page = static_cast<int>(info.nPage);
    int N = P, d = 0;
    if (btSpecialMode != 2 && nSBCode <= kEndScroll) {
        switch (nSBCode) {
        case kLineUp:
            N = P - 1;
            d = -1;
            if (btSpecialMode == 1) {
                N = P - static_cast<int>(nPos);
                // A step of several rows stops at the top: 3 up from position 1 gives 0. Left at
                // -2, the whole step would be refused further down.
                if (N < info.nMin)
                    N = 0;
            }
            break;
        case kLineDown:
            N = P + 1;
            d = 1;
            if (btSpecialMode == 1)
                N = P + static_cast<int>(nPos);
            break;
        case kPageUp:
            d = -m_nCountPerPage;
            N = P - m_nCountPerPage;
            if (N < info.nMin)
                N = 0;
            break;
        case kPageDown:
            d = m_nCountPerPage;
            N = P + m_nCountPerPage;
            if (N > info.nMax - page + 1)
                N = info.nMax - page;
            break;
        case kThumbTrack:
            N = static_cast<int>(nPos);
            break;
        case kTop:
            N = info.nMin;
            d = -info.nMax;
            break;
        case kBottom:
            N = page > 1 ? info.nMax - page + 1 : info.nMax;
            d = info.nMax;
            break;
        default: // thumb position and end of scroll: the track already moved the view
            return;
        }
    }
    if (bUpdateActiveLine && m_nSelectedLine >= 0) {
        const long long target = std::clamp<long long>(static_cast<long long>(m_nSelectedLine) + d, 0,
                                                       std::max(info.nMax - 1, 0));
        SelectLine(target);
        if (N < info.nMin) {
            RedrawWindow(nullptr, nullptr, 0x501);
            ReadScroll(wxVERTICAL, info);
            if (N < info.nMin)
                return;
        }
    } else if (N < info.nMin) {
        return;
    }
    const int lastStart = info.nMax - page + 1;
    // Positions slightly past the last page's start are let through, up to kOvershootRows;
    // anything further is dropped without moving the view.
    if (N > lastStart && N - lastStart > kOvershootRows)
        return;
    SetScrollPos(wxVERTICAL, N, true);
    RedrawWindow(nullptr, nullptr, 0x501);
}

// Works in pixels: a line step is one pixel and a page is the stored page width. nPos matters only
// while the thumb is dragged.
void CVDGitListCtrl::OnHScroll(unsigned nSBCode, unsigned nPos)
{
    const int old = GetScrollPos(wxHORIZONTAL);
    tagSCROLLINFO info;
    if (!ReadScroll(wxHORIZONTAL, info))
        return;
    const int P = info.nPos;
    const int page = static_cast<int>(info.nPage);
    int N = P;
    switch (nSBCode) {
    case kLineUp:
        N = P - 1;
        break;
    case kLineDown:
        N = P + 1;
        break;
    case kPageUp:
        N = P - page;
        if (N < info.nMin)
            N = 0;
        break;
    case kPageDown:
        N = P + page;
        if (N > info.nMax - page + 1)
            N = info.nMax - page;
        break;
    case kThumbTrack:
        N = static_cast<int>(nPos);
        break;
    case kTop:
        N = info.nMin;
        break;
    case kBottom:
        N = info.nMax;
        if (page > 1)
            N = info.nMax - page;
        break;
    default:
        return;
    }
    if (N < info.nMin)
        return;
    const int lastStart = info.nMax - page + 1;
    if (N > lastStart && N - lastStart > kOvershootRows)
        return;
    SetScrollPos(wxHORIZONTAL, N, true);
    RedrawWindow(nullptr, nullptr, 0x501);
    // Read back instead of taken from N, so the header is moved by what the scroll bar really
    // holds, and only if that changed.
    const int now = GetScrollPos(wxHORIZONTAL);
    if (now != old) {
        if (m_hWndParent)
            korta_util::SendMessage(m_hWndParent, kUpdateHeaderPosMessage, static_cast<unsigned long long>(now), 0,
                                    false);
        Refresh(true);
    }
}

void CVDGitListCtrl::OnMouseWheel(wxMouseEvent& event)
{
    const unsigned code = event.GetWheelRotation() < 0 ? kLineDown : kLineUp;
    // Only the direction of the rotation counts, and each event moves at least one row: at 3 lines
    // per action, position 10 becomes 13. The selected line does not follow.
    OnVScrollAux(code, static_cast<unsigned>(std::max(event.GetLinesPerAction(), 1)), 1, false);
}

void CVDGitListCtrl::OnKeyDown(wxKeyEvent& event)
{
    // Consumed: the pane's other controls do not see the list's keys.
    if (GetLastSelectedItem() < 0 && m_nSelectedLine < 0)
        return;
    // R is the innermost selected item: the branch if there is one, else the repository. The keys
    // start from its rectangle.
    stGitPaneSelItem& R = m_gitSelectedItemBranch.Empty() ? m_gitSelectedItemRepository : m_gitSelectedItemBranch;
    const stGitPaneSelItem& repo = m_gitSelectedItemRepository;
    const bool present = !m_gitSelectedItemRepository.Empty() || !m_gitSelectedItemBranch.Empty();
    const int cx = present ? static_cast<int>(R.rctItem_.right - R.rctItem_.left) / 2 : 0;
    const int cy = present ? static_cast<int>(R.rctItem_.bottom - R.rctItem_.top) / 2 : 0;
    tagSCROLLINFO info;
    if (!ReadScroll(wxVERTICAL, info))
        return;
    // Read once, before any click or scrolling of the view. After those P can be out of date,
    // which is why kBottom asks for the position again.
    const int P = info.nPos, Max = info.nMax, Page = static_cast<int>(info.nPage), H = std::max(m_nItemHeight, 1);
    const int left = static_cast<int>(R.rctItem_.left) + cx;
    // Moving by a click sends the keys through the same selection code as the mouse.
    const auto click = [&](int x, int y) { SelectRow(wxPoint(x, y), true, true, true); };
    const auto show = [&](int n) { EnsureVisible(n, 1, 0); };
    const bool ctrl = event.ControlDown();
    int code = -1;
    int t = 0;
    switch (event.GetKeyCode()) {
    case WXK_HOME:
        if (ctrl)
            code = kTop;
        else
            OnHScroll(kTop, 1);
        break;
    case WXK_END:
        if (ctrl)
            code = kBottom;
        else
            OnHScroll(kBottom, 1);
        break;
    case WXK_LEFT:
        OnHScroll(kLineUp, 1);
        break;
    case WXK_RIGHT:
        OnHScroll(kLineDown, 1);
        break;
    case WXK_UP:
        code = kLineUp;
        break;
    case WXK_DOWN:
        code = kLineDown;
        break;
    case WXK_PAGEUP: {
        const int r = repo.iItemNum_;
        // With r 2, item 40 and page 21 the target is 40 + 2 - 21 + 3 = 24; at position 15 it
        // becomes 9, a row counted from the top of the view. Targets r to r + 2 go to r - 2
        // instead, and a negative one becomes kTop.
        t = R.iItemNum_ + r - Page + 3;
        if (t >= r && t < r + 3)
            t = r - 2;
        if (t < 0) {
            code = kTop;
        } else {
            t -= P;
            code = kPageUp;
        }
        break;
    }
    case WXK_PAGEDOWN: {
        const int r = repo.iItemNum_;
        t = R.iItemNum_ + r + Page + 3;
        const int v = R.iVisibleCount_ + r + 3;
        // With r 2 and 30 visible, v is 35. If the repository's iFirstLast_ is 0, a target past 35
        // is held at 35. Otherwise 36 becomes 37 and larger ones stay.
        if (t > v + 1)
            t = repo.iFirstLast_ != 0 ? t : v;
        else if (t == v + 1)
            t = repo.iFirstLast_ == 0 ? v : v + 2;
        if (t >= Max) {
            code = kBottom;
        } else {
            t -= P;
            code = kPageDown;
        }
        break;
    }
    case WXK_RETURN:
        if (R.bExpandable_)
            click(static_cast<int>(R.rctPlusMinus_.left + R.rctPlusMinus_.right) / 2,
                  static_cast<int>(R.rctPlusMinus_.top + R.rctPlusMinus_.bottom) / 2);
        return;
    case WXK_ADD:
    case WXK_NUMPAD_ADD:
    case WXK_SUBTRACT:
    case WXK_NUMPAD_SUBTRACT: {
        const bool add = event.GetKeyCode() == WXK_ADD || event.GetKeyCode() == WXK_NUMPAD_ADD;
        // Plus acts on a collapsed item and minus on an expanded one; in the other state the click
        // would toggle it the wrong way.
        if (R.bExpandable_ && R.bExpandableExpanded_ != add)
            click(static_cast<int>(R.rctPlusMinus_.left + R.rctPlusMinus_.right) / 2,
                  static_cast<int>(R.rctPlusMinus_.top + R.rctPlusMinus_.bottom) / 2);
        return;
    }
    default:
        return;
    }
    // Keys that scrolled sideways end here with code -1. Without a selected item there is no
    // rectangle to place a click by.
    if (code < 0 || !present)
        return;
    const bool inTree = !m_gitSelectedItemBranch.Empty();
    // Up from the first branch leaves the tree for the row above the repository: top 100, half
    // height 10 and rows of 20 give y 90, the middle of that row. If the repository is itself the
    // first, the key does nothing.
    if (inTree && code == static_cast<int>(kLineUp) && R.iFirstLast_ == 1) {
        if (repo.iFirstLast_ != 1)
            click(static_cast<int>(repo.rctItem_.left) + cx, static_cast<int>(repo.rctItem_.top) + cy - H);
        return;
    }
    if (inTree && code == static_cast<int>(kLineDown) && R.iFirstLast_ == 0) {
        // Two rows down from the last branch: a top of 100 gives 100 + 40 + 10 = 150, the middle
        // of the second row below, past the one between.
        if (repo.iFirstLast_ != 0)
            click(left, static_cast<int>(R.rctItem_.top) + 2 * H + cy);
        return;
    }
    switch (code) {
    case kLineUp: {
        int y = static_cast<int>(R.rctItem_.top) - cy;
        // The row above is out of view: with top 0, half height 10 and position 7, y is -10 and
        // row 6 is shown first. The click then goes to the top edge.
        if (y < 0) {
            show(P + (y + cy) / H - 1);
            y = 0;
        }
        click(left, y);
        show(P + (y + cy) / H);
        break;
    }
    case kLineDown: {
        // Half a row below the item is the middle of the next one: bottom 120 and half height 10
        // give 130.
        const int y = static_cast<int>(R.rctItem_.bottom) + cy;
        click(left, y);
        show(P + (y + cy) / H);
        break;
    }
    case kTop:
        // Scrolled first, so that the click half a row down meets the list's first row.
        show(0);
        click(left, cy);
        break;
    case kBottom:
        show(Max);
        // The area is dropped before the click so that its rows no longer count when a point is
        // turned into a row. With 50 visible, position 40 and rows of 20, the click falls at 10 *
        // 20 - 10 = 190, the middle of the tenth row in view.
        m_GitSelectedItem.m_rctSelectedAreaRect = tagRECTVDX();
        m_nSelectedLine = -1;
        click(left, (repo.iVisibleCount_ - GetScrollPos(wxVERTICAL)) * H - cy);
        break;
    default: // pages
        // t counts from the top of the view as it stands, so the click comes before the scrolling;
        // adding P turns it back into a list position.
        click(left, cy + t * H);
        show(t + P);
        break;
    }
}
