// The hex view of a binary pane: layout from its font, paint of the visible rows, scrolling, keys and clicks.
#include "binary/ui/BinaryCtrl.h"

#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/settings.h>

#include <algorithm>
#include <string>

#include "binary/BinaryViewHost.h"
#include "engines/BinaryResultWrapper.h"
#include "textview/BinaryModePainter.h"
#include "themes/CompareColours.h"
#include "themes/ui/ToolkitThemeValues.h"
#include "foundation/compare/CompareMode.h"

wxBEGIN_EVENT_TABLE(vdxBinaryCtrl, kortaThemes::kortaControl)
    EVT_PAINT(vdxBinaryCtrl::OnPaint)
    EVT_ERASE_BACKGROUND(vdxBinaryCtrl::OnEraseBackGround)
    EVT_SIZE(vdxBinaryCtrl::OnResize)
    EVT_LEFT_DOWN(vdxBinaryCtrl::OnLeftClick)
    EVT_MOUSEWHEEL(vdxBinaryCtrl::OnMouseWheel)
    EVT_KEY_DOWN(vdxBinaryCtrl::OnKeyDown)
    EVT_SCROLLWIN(vdxBinaryCtrl::OnScroll)
wxEND_EVENT_TABLE()

namespace {

constexpr std::int64_t kRowBytes = 16;

vd::BinaryScroll ScrollType(wxEventType type)
{
    if (type == wxEVT_SCROLLWIN_TOP)
        return vd::BinaryScroll::Top;
    if (type == wxEVT_SCROLLWIN_BOTTOM)
        return vd::BinaryScroll::Bottom;
    if (type == wxEVT_SCROLLWIN_LINEUP)
        return vd::BinaryScroll::LineUp;
    if (type == wxEVT_SCROLLWIN_LINEDOWN)
        return vd::BinaryScroll::LineDown;
    if (type == wxEVT_SCROLLWIN_PAGEUP)
        return vd::BinaryScroll::PageUp;
    if (type == wxEVT_SCROLLWIN_PAGEDOWN)
        return vd::BinaryScroll::PageDown;
    if (type == wxEVT_SCROLLWIN_THUMBTRACK)
        return vd::BinaryScroll::ThumbTrack;
    if (type == wxEVT_SCROLLWIN_THUMBRELEASE)
        return vd::BinaryScroll::ThumbRelease;
    return vd::BinaryScroll::Other;
}

std::wstring Copy(const wchar_t* text) { return text ? std::wstring(text) : std::wstring(); }

// The row's bytes of one side, copied: the wrapper's view of them lasts until that side's next row.
std::string RowBytes(vdxBinaryResultWrapper& rows, std::int64_t row, unsigned char side)
{
    const unsigned char* bytes = nullptr;
    const std::size_t n = rows.GetRowBytes(row, side, bytes);
    return bytes ? std::string(reinterpret_cast<const char*>(bytes), n) : std::string();
}

} // namespace

vdxBinaryCtrl::vdxBinaryCtrl(wxWindow* parent, wxWindowID id, int nFrameID, const wxPoint&, const wxSize& size,
                             long style, vdBinaryViewHost* parentSession)
    : kortaControl(kortaThemes::ThemePropertyControl::VD_BINARY_COMPARE, parent, id, wxDefaultPosition, size, style),
      m_nFrameID(nFrameID),
      m_pParentSession(parentSession)
{
    // The rows paint the whole area; the toolkit never erases it first.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // A row of 16 bytes is wider than a narrow pane: its bar must show that the row goes on.
    kortaThemes::KeepScrollbarsBesideContent(this);
}

void vdxBinaryCtrl::SetFontNew(const wxFont& refFont, bool)
{
    m_Font = refFont;
    SetFont(refFont);
}

int vdxBinaryCtrl::RowWidth() const
{
    std::wstring row;
    if (m_pParentSession && m_pParentSession->ShowLineNumbers()) {
        // The offset of the file's last row is the widest: a file past the fewest digits widens the column.
        const auto last = static_cast<unsigned long long>(std::max<std::int64_t>(m_scroll.Count() - 1, 0) * kRowBytes);
        const std::size_t digits =
            (m_pParentSession->AddressBase() == 10 ? wxString::Format("%llu", last) : wxString::Format("%llx", last))
                .length();
        row.append(std::max(digits, vdxBinaryResultWrapper::kAddressDigits), L'0').append(1, L' ');
    }
    row.append(1, L' ');
    for (std::int64_t byte = 0; byte < kRowBytes; ++byte)
        row.append(L"00 ");
    row.append(vd::CBinaryModePainter::kHexColumnChars - 3 * kRowBytes, L' ').append(vd::CBinaryModePainter::kColumnGapChars, L' ');
    row.append(kRowBytes, L'0');
    return GetTextExtent(row).GetWidth();
}

void vdxBinaryCtrl::ResetVars()
{
    m_scroll.ResetVars();
    m_paintedWidth = 0;
    SetScrollbar(wxVERTICAL, 0, 0, 0);
    SetScrollbar(wxHORIZONTAL, 0, 0, 0);
}

void vdxBinaryCtrl::DrawItem(unsigned char btMode)
{
    ResetVars();
    Enable();
    m_nWndNum = btMode;
    wxClientDC dc(this);
    dc.SetFont(m_Font.IsOk() ? m_Font : GetFont());
    const wxSize a = dc.GetTextExtent("A");
    m_FontWidth = a.GetWidth();
    const std::int64_t count = m_scroll.Count();
    // The bars a layout shows take room of their own from the rows: laid out once more in the room they leave.
    for (int pass = 0; pass < 2; ++pass) {
        const wxSize room = GetClientSize();
        m_scroll.Layout(a.GetWidth(), a.GetHeight(), room.GetHeight());
        if (a.GetHeight() <= 0 || !m_pParentSession)
            return;
        const int rowWidth = HorzRange();
        SetVirtualSize(rowWidth, m_scroll.BarOf(count));
        Refresh();
        SetVertBar(0);
        SetScrollbar(wxHORIZONTAL, 0, room.GetWidth(), rowWidth);
        m_scroll.SetHorzEnd(HorzEnd());
        if (GetClientSize() == room)
            break;
    }
}

void vdxBinaryCtrl::SetVertBar(std::int64_t top)
{
    const bool fits = m_scroll.ItemsPerPage() >= m_scroll.Count();
    const int position = fits ? 0 : m_scroll.BarOf(top), page = fits ? 0 : m_scroll.BarPage(),
              range = fits ? 0 : m_scroll.BarOf(m_scroll.Count());
    // The toolkit lays the view out again for every bar it is given, even an unchanged one, and a resize sets
    // the bar: setting it only when it changes ends that loop. A hidden bar reads as a page over all its range.
    const bool hidden = GetScrollRange(wxVERTICAL) <= GetScrollThumb(wxVERTICAL);
    if (fits ? hidden
             : !hidden && GetScrollPos(wxVERTICAL) == position && GetScrollThumb(wxVERTICAL) == page &&
                   GetScrollRange(wxVERTICAL) == range)
        return;
    SetScrollbar(wxVERTICAL, position, page, range);
}

void vdxBinaryCtrl::QueueVertBar()
{
    if (m_vertBarDue)
        return;
    m_vertBarDue = true;
    CallAfter([this] {
        m_vertBarDue = false;
        UpdateVertBar();
    });
}

void vdxBinaryCtrl::UpdateHorzBar(int position)
{
    const int page = GetClientSize().GetWidth(), range = HorzRange();
    // As for the vertical bar, a bar set again unchanged lays the view out again, and a resize sets it. The
    // toolkit keeps a position within range less page: compared as it will hold it.
    const int held = std::clamp(position, 0, std::max(range - page, 0));
    if (GetScrollPos(wxHORIZONTAL) == held && GetScrollThumb(wxHORIZONTAL) == page &&
        GetScrollRange(wxHORIZONTAL) == range)
        return;
    SetScrollbar(wxHORIZONTAL, position, page, range);
}

int vdxBinaryCtrl::HorzEnd() const
{
    // A pane's own end, whatever its partner's: panes of other widths that scroll together keep their bytes
    // aligned while both can move, and the wider one stops at its end rather than showing a strip past it.
    return std::max(HorzRange() - GetClientSize().GetWidth(), 0);
}

void vdxBinaryCtrl::FitHorz()
{
    if (m_scroll.SetHorzEnd(HorzEnd()))
        Refresh(false);
    UpdateHorzBar(-m_scroll.LastX());
}

void vdxBinaryCtrl::ScrollVert(vd::BinaryScroll type, std::int64_t thumb)
{
    if (!m_scroll.ScrollVert(type, thumb))
        return;
    Refresh(false);
    UpdateVertBar();
}

void vdxBinaryCtrl::ShowRowsFrom(std::int64_t top)
{
    m_scroll.ShowFrom(top);
    Refresh(false);
    UpdateVertBar();
}

bool vdxBinaryCtrl::ScrollHorz(vd::BinaryScroll type, int thumbPos)
{
    // Measured from where the rows stand and the room they have now: the toolkit's bar can still hold the page
    // of a layout in passing (a bar shown or hidden), and stepping by it would run the rows out of the view.
    const bool fitted = m_scroll.SetHorzEnd(HorzEnd());
    if (!m_scroll.ScrollHorz(type, thumbPos, -m_scroll.LastX(), GetClientSize().GetWidth(),
                             GetScrollRange(wxHORIZONTAL))) {
        // The step was refused, but the fit moved the rows: the view and the bar show where they stand now.
        if (fitted) {
            Refresh(false);
            UpdateHorzBar(-m_scroll.LastX());
        }
        return false;
    }
    Refresh(false);
    const bool thumb = type == vd::BinaryScroll::ThumbTrack || type == vd::BinaryScroll::ThumbRelease;
    UpdateHorzBar(thumb ? thumbPos : m_scroll.HorzStep() * m_FontWidth);
    return true;
}

void vdxBinaryCtrl::ScrollHorzWithPartner(vd::BinaryScroll type, int thumbPos)
{
    ScrollHorz(type, thumbPos);
    if (m_pPartner && m_pParentSession && m_pParentSession->SyncHorizontalScroll()) {
        m_pPartner->ScrollHorz(type, thumbPos);
        AlignHorzWithPartner();
    }
}

void vdxBinaryCtrl::AlignHorzWithPartner()
{
    // A pane held at its own end while the other went on would step back from there by as much as the other,
    // and stay that far apart until both reached the start: it waits at its end until the place comes back.
    const int place = std::max(-m_scroll.LastX(), -m_pPartner->m_scroll.LastX());
    ShowHorzFrom(place);
    m_pPartner->ShowHorzFrom(place);
}

void vdxBinaryCtrl::ShowHorzFrom(int x)
{
    m_scroll.SetHorzEnd(HorzEnd());
    if (m_scroll.ShowHorzFrom(x))
        Refresh(false);
    UpdateHorzBar(-m_scroll.LastX());
}

void vdxBinaryCtrl::Follow(vd::BinaryScroll type, std::int64_t thumbRow)
{
    if (!m_pPartner || !m_pParentSession || !m_pParentSession->SyncVerticalScroll())
        return;
    vd::BinaryViewScroll& other = m_pPartner->m_scroll;
    other.ScrollVert(type, thumbRow);
    m_pPartner->Refresh(false);
    // The partner's bar follows this view's top row and page, whatever its own row count.
    m_pPartner->SetVertBar(m_scroll.First());
}

void vdxBinaryCtrl::OnScroll(wxScrollWinEvent& event)
{
    if (!m_pParentSession)
        return;
    const vd::BinaryScroll type = ScrollType(event.GetEventType());
    if (event.GetOrientation() == wxHORIZONTAL) {
        ScrollHorzWithPartner(type, event.GetPosition());
        return;
    }
    const std::int64_t thumbRow = m_scroll.RowOfBar(event.GetPosition());
    m_scroll.ScrollVert(type, thumbRow);
    Refresh(false);
    // A moving thumb stands where the toolkit puts it; setting the bar again would stop the toolkit's own
    // animated move to a clicked place at its first step.
    if (type != vd::BinaryScroll::ThumbTrack)
        UpdateVertBar();
    Follow(type, thumbRow);
}

bool vdxBinaryCtrl::EnsureVisibleCenter(std::int64_t i64Item, bool)
{
    std::int64_t rows = 0;
    // Right after a layout: the compare's move to its first difference needs a page to centre in.
    m_scroll.SettlePage();
    if (!m_scroll.EnsureVisibleCenter(i64Item, rows))
        return false;
    // The row was on the page already: the page and its bar stay as they are.
    if (rows == 0)
        return true;
    Refresh(false);
    // The bar stands at the top row, as after every other move: at the page's middle it would tell another page
    // than the one shown, and the next line step from the bar would jump by half a page.
    UpdateVertBar();
    return true;
}

void vdxBinaryCtrl::SelectLine(std::int64_t nSelLine)
{
    if (m_scroll.Last() == 0)
        return;
    m_scroll.SetSelected(nSelLine);
    Refresh(false);
    SetFocus();
}

bool vdxBinaryCtrl::IsSymbolFound(std::uint64_t nPos) const
{
    return m_pParentSession && m_pParentSession->GetActiveView() == m_nFrameID &&
           m_pParentSession->IsSymbolFound(nPos);
}

void vdxBinaryCtrl::OnResize(wxSizeEvent& event)
{
    m_scroll.SetClientHeight(GetClientSize().GetHeight());
    // The page changed with the room: the bar follows it (or goes, once every row fits).
    QueueVertBar();
    // Rows scrolled to their end in a wider room come back to it; the bar stands where the rows do. Fitted at
    // once: the rows keep their own place for a room that narrows again, so a size held in passing loses
    // nothing, and nothing is queued to lay out again.
    FitHorz();
    Refresh(false);
    event.Skip();
}

void vdxBinaryCtrl::OnLeftClick(wxMouseEvent& event)
{
    const std::int64_t row = m_scroll.RowAt(event.GetPosition().y);
    if (row < 0)
        return;
    m_scroll.SetSelected(row);
    if (!m_pParentSession)
        return;
    m_selNode = row;
    Refresh(false);
    SetFocus();
    m_pParentSession->OnRowClicked(m_nWndNum == 1 ? 2 : 1, row);
}

void vdxBinaryCtrl::OnMouseWheel(wxMouseEvent& event)
{
    if (m_scroll.Last() == 0 || !m_pParentSession)
        return;
    WheelStep(event);
    // The panes scroll together on either axis while they do vertically.
    if (m_pPartner && m_pParentSession->SyncVerticalScroll()) {
        m_pPartner->WheelStep(event);
        if (event.GetWheelAxis() == wxMOUSE_WHEEL_HORIZONTAL)
            AlignHorzWithPartner();
    }
}

void vdxBinaryCtrl::WheelStep(const wxMouseEvent& event)
{
    const int rotation = event.GetWheelRotation();
    if (event.GetWheelAxis() == wxMOUSE_WHEEL_HORIZONTAL) {
        // A character at a time, as the bar's arrows move. The toolkit gives the wheel turned right a positive
        // turn: the rows move on to the right as the view does for the bar's right arrow.
        if (m_scroll.WheelScrolls() && rotation != 0)
            ScrollHorz(rotation > 0 ? vd::BinaryScroll::LineDown : vd::BinaryScroll::LineUp, 0);
        return;
    }
    if (m_scroll.WheelVertical(rotation, event.GetWheelDelta(), event.GetLinesPerAction())) {
        Refresh(false);
        UpdateVertBar();
    }
}

void vdxBinaryCtrl::OnKeyDown(wxKeyEvent& event)
{
    if (!m_pParentSession) {
        event.Skip();
        return;
    }
    // The keys that scroll move the other pane with this one, as the scroll bar and the wheel do; with or
    // without Control.
    const auto scroll = [this](vd::BinaryScroll type) {
        ScrollVert(type, 0);
        Follow(type, 0);
    };
    const std::int64_t top = m_scroll.First();
    switch (event.GetKeyCode()) {
    case WXK_END: scroll(vd::BinaryScroll::Bottom); break;
    case WXK_HOME: scroll(vd::BinaryScroll::Top); break;
    case WXK_PAGEUP: scroll(vd::BinaryScroll::PageUp); break;
    case WXK_PAGEDOWN: scroll(vd::BinaryScroll::PageDown); break;
    // A character at a time across a row wider than the view, as the bar's arrows move both panes.
    case WXK_LEFT: ScrollHorzWithPartner(vd::BinaryScroll::LineUp, 0); break;
    case WXK_RIGHT: ScrollHorzWithPartner(vd::BinaryScroll::LineDown, 0); break;
    case WXK_UP:
        m_scroll.KeyUp();
        UpdateVertBar();
        if (m_scroll.First() < top)
            Follow(vd::BinaryScroll::LineUp, 0);
        break;
    case WXK_DOWN:
        if (!m_scroll.KeyDown())
            return;
        UpdateVertBar();
        if (m_scroll.First() > top)
            Follow(vd::BinaryScroll::LineDown, 0);
        break;
    default:
        event.Skip();
        return;
    }
    Refresh(false);
}

void vdxBinaryCtrl::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    // Past the last row the view keeps the theme's match background, as the text panes do, not the toolkit's.
    const kortaThemes::Theme* theme = m_pParentSession ? m_pParentSession->CurrentTheme() : nullptr;
    dc.SetBackground(wxBrush(theme ? kortaThemes::wxCol(kortaThemes::GetCompare(theme).binaryCompare.matchText.bg_)
                                   : GetBackgroundColour()));
    dc.Clear();
    if (!m_pParentSession || m_scroll.FontHeight() <= 0)
        return;
    dc.SetFont(m_Font.IsOk() ? m_Font : GetFont());
    const int rowWidth = RowWidth();
    // The layout asks for one row past the last; a row the view does not have is never drawn, even where
    // its file still has bytes (a pane left without rows by a run that could not read the other file).
    const std::int64_t top = m_scroll.First();
    const std::int64_t last = std::min(m_scroll.PaintLast(), m_scroll.Count() - 1);
    // A page at the end that the room outgrew came back up: the bar follows.
    if (m_scroll.First() != top)
        QueueVertBar();
    int y = 0, painted = 0;
    for (std::int64_t r = m_scroll.First(); r <= last; ++r, y += m_scroll.FontHeight())
        painted = std::max(painted, DrawRow(dc, r, y, rowWidth, r == m_scroll.Selected() && r >= 0));
    m_paintedWidth = painted;
    // The bar follows the rows as painted, whatever changed their width (the offset form, the font, the rows on
    // show): set after the paint, for a bar shown or hidden lays the view out again.
    if (std::max(rowWidth, painted) != GetScrollRange(wxHORIZONTAL) && !m_horzBarDue) {
        m_horzBarDue = true;
        CallAfter([this] {
            m_horzBarDue = false;
            FitHorz();
        });
    }
}

int vdxBinaryCtrl::DrawRow(wxDC& dc, std::int64_t row, int y, int width, bool selected)
{
    vdxBinaryResultWrapper* rows = m_pParentSession->GetRowSource();
    if (!rows)
        return 0;
    const unsigned char side = m_nWndNum != 0 ? 1 : 0;
    // Each kind of text comes from one buffer of the wrapper: copy before asking for the next.
    const wchar_t* address = rows->GetAddr(row, side, m_pParentSession->AddressBase());
    if (!address)
        return 0;
    const std::wstring addressText = address;
    const wchar_t* hex = rows->GetHexString(row, side);
    if (!hex)
        return 0;
    const std::wstring hexText = hex;
    // Bytes the other file no longer has where they were compared (changed on disk, or its pane closed) say
    // nothing about this row: it is shown as not compared rather than as differing everywhere.
    const auto unread = [rows] {
        return rows->LastError == vdxBinaryResultWrapper::kChangedOnDisk ||
               rows->LastError == vdxBinaryResultWrapper::kNoBuffer;
    };
    const std::wstring mine = Copy(rows->GetAsciiString(row, side));
    const std::string bytes = RowBytes(*rows, row, side);
    const std::string otherBytes = RowBytes(*rows, row, side ? 0 : 1);
    const bool otherUnread = unread();
    long long pos = -1, end = -1;
    m_pParentSession->GetNavigatedBlock(side, pos, end);
    int first = -1, lastInRow = -1;
    vd::CBinaryModePainter::RowDiffBlock(pos, end, row * kRowBytes, static_cast<long long>(mine.size()), first,
                                         lastInRow);
    const int mode = m_pParentSession->GetCompareMode();
    std::wstring marks;
    if (mode == VD_MODE_BINARY_SMART) {
        const wchar_t* field = rows->GetFieldString(row, side);
        if (!field)
            return 0;
        marks = field;
    }
    const kortaThemes::Theme* theme = m_pParentSession->CurrentTheme();
    vd::CBinaryModePainter painter(mode, m_pParentSession->IsFilePreview(),
                                   tagRECTVDX{m_scroll.LastX(), y, m_scroll.LastX() + width, y + m_scroll.FontHeight()});
    vd::TextLineInfo addressLine;
    addressLine.currentFrameText = addressText;
    addressLine.selectedLine = selected;
    addressLine.diffBlockStart = first;
    addressLine.diffBlockEnd = lastInRow;
    if (m_pParentSession->ShowLineNumbers())
        painter.AddText(theme, addressLine);
    vd::TextLineInfo data;
    data.columnType = vd::TEXT_HEXCHARLINE;
    data.currentFrameText = mine;
    data.hexString = hexText;
    data.bytes = bytes;
    data.otherBytes = otherBytes;
    data.smartModeCompareString = marks;
    data.selectedLine = selected;
    data.diffBlockStart = first;
    data.diffBlockEnd = lastInRow;
    data.bNoCompareLoad = rows->GetAlwaysMatching() || otherUnread;
    painter.AddText(theme, data);

    const int height = m_scroll.FontHeight();
    const wxColour selectionBg = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    const wxColour selectionFg = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT);
    const auto rowStart = static_cast<std::uint64_t>(row * kRowBytes);
    dc.SetPen(*wxTRANSPARENT_PEN);
    auto piece = [&](int& x, const wxString& text, const wxColour& fg, const wxColour& bg) {
        const int w = dc.GetTextExtent(text).GetWidth();
        dc.SetBrush(wxBrush(bg));
        dc.DrawRectangle(x, y, w, height);
        dc.SetTextForeground(fg);
        dc.DrawText(text, x, y);
        x += w;
    };
    int x = m_scroll.LastX();
    bool firstHex = true;
    std::size_t hexDrawn = 0, charsDrawn = 0;
    const kortaThemes::Color gapBg = kortaThemes::GetCompare(theme).binaryCompare.matchText.bg_;
    for (const vd::PaintSection& s : painter.Sections()) {
        const wxColour fg = kortaThemes::wxCol(s.m_foregroundColor), bg = kortaThemes::wxCol(s.m_backgroundColor);
        if (s.columnType == vd::LINE_HEXADDRESS || s.columnType == vd::GAP) {
            piece(x, s.m_paintText, fg, bg);
        } else if (s.columnType == vd::TEXT_HEXCHARLINE) {
            // Pieces alternate between a one-character gap and a byte's two digits; only bytes take colours.
            std::wstring text = s.m_paintText;
            bool gapNext = firstHex;
            if (firstHex)
                text.insert(text.begin(), L' ');
            firstHex = false;
            for (std::size_t k = 0; k < text.size();) {
                const std::size_t n = gapNext ? 1 : 2;
                const wxString part = text.substr(k, n);
                if (gapNext) {
                    piece(x, part, fg, kortaThemes::wxCol(gapBg));
                } else {
                    const bool found = IsSymbolFound(rowStart + hexDrawn / 3);
                    piece(x, part, found ? selectionFg : fg, found ? selectionBg : bg);
                }
                hexDrawn += n;
                k += n;
                gapNext = !gapNext;
            }
        } else if (s.columnType == vd::ACTUAL_FILE_TEXT) {
            for (const wchar_t c : s.m_paintText) {
                const bool found = IsSymbolFound(rowStart + charsDrawn);
                piece(x, wxString(vd::ShownByteChar(c)), found ? selectionFg : fg, found ? selectionBg : bg);
                ++charsDrawn;
            }
        }
    }
    return x - m_scroll.LastX();
}
