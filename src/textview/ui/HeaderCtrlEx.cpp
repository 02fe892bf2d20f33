// The themed column header: columns, widths, the highlighted column and its painting.
#include "textview/ui/HeaderCtrlEx.h"

#include <algorithm>
#include <climits>

#include <wx/dcclient.h>
#include <wx/log.h>

#include "foundation/services/ProgramEvents.h"
#include "foundation/ui/TextLayoutCache.h"
#include "textview/ui/InvalidateRequest.h"
#include "themes/ui/ToolkitThemeValues.h"

namespace {

// The window ids of the three panes' headers.
constexpr unsigned kFrameHeaderIds[] = {11030, 11031, 11032};
// A column inserted without a width of its own.
constexpr int kDefaultColumnWidth = 100;

// The text shortened with "..." to fit the width, as tab captions are.
template <class Width>
wxString ChopText(Width width, const wxString& text, int maxWidth)
{
    // The width is asked through a callable, so the painting code can answer from its kept
    // extents. A negative maxWidth, from a column narrower than one letter, fails this test and
    // ends at the bare dots.
    if (width(text) <= maxWidth)
        return text;
    // The first try already drops a character, since the dots need room of their own. The last try
    // is the dots alone; when even they are too wide they are returned all the same, and the
    // caller's clip cuts them.
    for (size_t n = text.length(); n > 0; --n) {
        const wxString shorter = text.Left(n - 1) + "...";
        if (width(shorter) <= maxWidth)
            return shorter;
    }
    return "...";
}

} // namespace

CHeaderCtrlEx::CHeaderCtrlEx(int theme_index, wxWindow* parent, unsigned uiID, const wxPoint& pos, const wxSize& size,
                             long style)
    : wxHeaderCtrlSimple(parent, static_cast<wxWindowID>(uiID), pos, size, style, "wxHeaderCtrl"),
      ThemableControl(theme_index), m_uiID(uiID), theme_(theme_index)
{
    SetMinSize(wxSize(-1, 20));
    Bind(wxEVT_PAINT, &CHeaderCtrlEx::OnPaint, this);
    // Destroy events travel up from child windows as well, so the sender is compared with this
    // header before NotifyDestroy runs.
    Bind(wxEVT_DESTROY, [this](wxWindowDestroyEvent& e) {
        if (e.GetEventObject() == this)
            NotifyDestroy();
        e.Skip();
    });
    Bind(wxEventTypeTag<wxCommandEvent>(vdxWM_INVALIDATE_ITEM), &CHeaderCtrlEx::OnInvalidateItem, this);
    Bind(wxEVT_MOTION, &CHeaderCtrlEx::OnMouse, this);
    Bind(wxEVT_LEAVE_WINDOW, &CHeaderCtrlEx::OnMouse, this);
    // Comes after theme_ is constructed, whose colours and font it reads. A virtual call in a
    // constructor runs this class's version, so a subclass with its own ApplyTheme has to call it
    // itself.
    ApplyTheme();
}

CHeaderCtrlEx::~CHeaderCtrlEx() { RemoveColumns(true); }

// Sets the window's own colours and font. The cells' gradient, border and text colours are read
// from theme_ at each paint, so the refresh is what brings a changed theme to them.
void CHeaderCtrlEx::ApplyTheme()
{
    SetBackgroundColour(kortaThemes::wxCol(theme_.color.background.normal));
    SetForegroundColour(kortaThemes::wxCol(theme_.color.text.normal));
    SetFont(kortaThemes::GetWxFont(theme_.font));
    Refresh(false);
}

bool CHeaderCtrlEx::AddRemColumns(unsigned char, int, bool)
{
    wxLogDebug("Not implemented: AddRemColumns");
    return false;
}

void CHeaderCtrlEx::InitColumns() { wxLogDebug("Not implemented: InitColumns"); }

void CHeaderCtrlEx::OnInvalidateItem(wxCommandEvent& event)
{
    // An event that carries no flags counts as flags 0.
    vd::ApplyInvalidateFlags(*this, vd::TakeInvalidateFlags(event).value_or(0));
}

// The description goes into the list before the column is added, because AddColumnNew looks it up
// there. A state that already holds HEADER_COL_SHOWN makes AddColumnNew return early, so a column
// to be inserted now is passed without that flag. The id is narrowed to a byte on the way and has
// to fit in one.
void CHeaderCtrlEx::AddDataToList(const wxString& sText, unsigned uiWidth, unsigned uiState, int nNum, unsigned uiID,
                                  bool bAddToControl)
{
    vd::stHeaderData d;
    d.wsName = sText.ToStdWstring();
    d.iWidth = static_cast<int>(uiWidth);
    d.uiID = uiID;
    d.iNum = nNum;
    d.uiState = uiState;
    m_columns.Add(d);
    if (bAddToControl)
        AddColumnNew(static_cast<unsigned char>(uiID), false, nNum, static_cast<int>(uiWidth));
}

// Shows a column that is described but not shown. With iUseNumber 0 or more that number is the
// toolkit position and iWidth is used; with a negative one the position comes from renumbering and
// the column starts at the default width. A denied column is refused unless bIgnoreDenied is set,
// which also clears its denied flag for good.
void CHeaderCtrlEx::AddColumnNew(unsigned char btColID, bool bIgnoreDenied, int iUseNumber, int iWidth)
{
    vd::stHeaderData d;
    if (!m_columns.GetColumnData(btColID, d, iUseNumber))
        return;
    if (d.uiState & vd::HEADER_COL_SHOWN)
        return;
    if ((d.uiState & vd::HEADER_COL_DENIED) && !bIgnoreDenied)
        return;
    d.uiState |= vd::HEADER_COL_SHOWN;
    if (bIgnoreDenied)
        d.uiState &= ~static_cast<unsigned>(vd::HEADER_COL_DENIED);
    // The flags were changed in a copy. They have to be back in the list before RenumberColumns
    // works on it.
    m_columns.SetColumnData(btColID, d, iUseNumber);
    const int pos = iUseNumber >= 0 ? iUseNumber : m_columns.RenumberColumns(btColID);
    if (pos < 0)
        return;
    InsertItemToControl(pos, d.wsName, static_cast<unsigned char>(d.uiID), iUseNumber >= 0, iWidth);
}

void CHeaderCtrlEx::InsertItemToControl(int nPos, wxString sCaption, unsigned char btColID, bool bNumberIsValid,
                                        int iWidth)
{
    int width = iWidth;
    if (!bNumberIsValid) {
        for (const auto& [pos, id] : m_mpPosToId)
            if (id == btColID)
                return;
        width = kDefaultColumnWidth;
    }
    if (nPos < 0)
        return;
    wxHeaderColumnSimple column(sCaption, width, wxALIGN_CENTRE, wxCOL_RESIZABLE);
    // A column may be narrowed to nothing. Such a column keeps its toolkit position, but the hit
    // test and the painting pass over it.
    column.SetMinWidth(0);
    // A position equal to the count appends the column.
    if (static_cast<unsigned>(nPos) <= GetColumnCount())
        InsertColumn(column, static_cast<unsigned>(nPos));
    m_mpPosToId[nPos] = btColID;
}

void CHeaderCtrlEx::DeleteAllItems(bool bOnDestructor)
{
    // Runs from the last column to the first, so the positions still to be deleted do not shift.
    // Counting n one above the index keeps the unsigned counter from wrapping below zero.
    for (unsigned n = GetColumnCount(); n > 0; --n) {
        if (!bOnDestructor)
            HideColumn(n - 1);
        DeleteColumn(n - 1);
    }
}

void CHeaderCtrlEx::RemoveColumns(bool bOnDestructor)
{
    Freeze();
    // The descriptions go too, where DeleteAllItems on its own leaves them in the list.
    m_columns.Clear();
    DeleteAllItems(bOnDestructor);
    // The freeze is lifted only for a header that lives on; from the destructor the window stays
    // frozen until it is gone.
    if (!bOnDestructor)
        Thaw();
}

void CHeaderCtrlEx::UpdateColumns()
{
    DeleteAllItems(false);
    int pos = 0;
    for (const vd::stHeaderData& d : m_columns.Columns())
        if (vd::IsHeaderColumnVisible(d))
            InsertItemToControl(pos++, d.wsName, static_cast<unsigned char>(d.uiID), false, d.iWidth);
    m_columns.RenumberColumns(0);
}

void CHeaderCtrlEx::DeleteColumnNew(unsigned char btColID)
{
    vd::stHeaderData* d = m_columns.Find(btColID, -1);
    if (!d || !(d->uiState & vd::HEADER_COL_SHOWN))
        return;
    // The position is read before renumbering, which may give the description another number,
    // while the toolkit's column still stands at the old one.
    const int old = d->iNum;
    // The description stays in the list with its shown flag cleared, so AddColumnNew can bring the
    // column back later.
    d->uiState &= ~static_cast<unsigned>(vd::HEADER_COL_SHOWN);
    m_columns.RenumberColumns(btColID);
    if (old >= 0 && static_cast<unsigned>(old) < GetColumnCount())
        DeleteColumn(static_cast<unsigned>(old));
}

// A position outside the header counts as width 0, which callers treat like a column narrowed to
// nothing.
int CHeaderCtrlEx::GetColumnWidth(int nPos) const
{
    if (nPos < 0 || static_cast<unsigned>(nPos) >= GetColumnCount())
        return 0;
    return GetColumn(static_cast<unsigned>(nPos)).GetWidth();
}

void CHeaderCtrlEx::SetColumnWidth(int nPos, int nWidth, bool bForceToReset, bool bForbidSetSame, bool bResetLocked)
{
    if (nPos < 0 || GetColumnCount() == 0)
        return;
    // Holds for the length of this call, for code that asks ForbidSetSame() while the width
    // changes, and goes back to true at the end. The early return above comes before the flag is
    // touched.
    m_bForbidSetSame = bForbidSetSame;
    if (bResetLocked)
        m_columns.ResetLocked(nPos);
    if (static_cast<unsigned>(nPos) < GetColumnCount()) {
        // With no best-fitting width of its own, the fit sets the column to exactly the width given.
        UpdateColumnWidthToFit(static_cast<unsigned>(nPos), std::max(0, nWidth));
        Refresh(false);
    }
    // Passing no pbLocked makes the list take the width even for a locked column. The list is also
    // written when the toolkit has no column at nPos.
    SetColumnWidthInList(nPos, nWidth, bForceToReset, nullptr);
    m_bForbidSetSame = true;
}

// Stores the width in the shown description at nPos and returns that column's id, or 0 when
// nothing was stored. A lock stops the write only for callers that pass pbLocked, which is then
// set to true; it is not set to false otherwise, so the caller initialises it.
unsigned CHeaderCtrlEx::SetColumnWidthInList(int nPos, int nWidth, bool bForceToReset, bool* pbLocked)
{
    unsigned stored = 0;
    if (vd::stHeaderData* d = m_columns.FindShown(nPos)) {
        if ((d->uiState & vd::HEADER_COL_LOCKED) && pbLocked) {
            *pbLocked = true;
        } else {
            d->iWidth = nWidth;
            stored = d->uiID;
        }
    }
    // The frame width is worked out again even when no width was stored.
    if (bForceToReset)
        ResetFramesWidths();
    return stored;
}

void CHeaderCtrlEx::AlignLastColumnWidth(int nWidth)
{
    const unsigned count = GetColumnCount();
    // A header with a single column is left as it is.
    if (count < 2 || m_columns.Columns().empty())
        return;
    vd::stHeaderData last = m_columns.Columns().back();
    last.iWidth = nWidth;
    m_columns.SetColumnData(0, last, static_cast<int>(m_columns.Columns().size() - 1));
    UpdateColumnWidthToFit(count - 1, std::max(0, nWidth));
}

// Scales the width kept in the description and drops the fraction: 75 times 1.1 gives 82. A column
// without a width or a position is left alone.
void CHeaderCtrlEx::ChangeColumnWidth(unsigned char btColID, double dbCoeff)
{
    int pos = -1;
    const int width = m_columns.GetColumnWidthByID(btColID, nullptr, &pos);
    if (width > 0 && pos >= 0)
        SetColumnWidth(pos, static_cast<int>(width * dbCoeff), false, true, false);
}

int CHeaderCtrlEx::GetColumnWidthByID(unsigned char btColID, int* pnDefLength, int* piPos, bool)
{
    return m_columns.GetColumnWidthByID(btColID, pnDefLength, piPos);
}

// The bits combine: iSizeMode 3 makes the minimum and the maximum the same size. The move happens
// whatever the bits are.
void CHeaderCtrlEx::MoveWindowNew(const wxRect& rctToSet, int iSizeMode)
{
    if (iSizeMode & 1)
        SetMinSize(rctToSet.GetSize());
    if (iSizeMode & 2)
        SetMaxSize(rctToSet.GetSize());
    if (iSizeMode & 4)
        SetSize(rctToSet.GetSize());
    Move(rctToSet.GetPosition());
}

// Both edges count as inside, and the left column wins a shared one. With widths 100 and 50, x 100
// gives column 0, x 101 and 150 give column 1, and x 151 gives -1.
int CHeaderCtrlEx::ColumnAtX(int x, int y) const
{
    const int height = GetClientSize().GetHeight();
    if (y < 0 || y >= height)
        return -1;
    int left = 0;
    for (unsigned n = 0; n < GetColumnCount(); ++n) {
        const int width = GetColumnWidth(static_cast<int>(n));
        if (width <= 0)
            continue;
        const int right = left + width;
        if (left <= x && x <= right)
            return static_cast<int>(n);
        left = right;
    }
    return -1;
}

int CHeaderCtrlEx::ColumnAt(const wxPoint& pt) const { return ColumnAtX(pt.x, pt.y); }

int CHeaderCtrlEx::GetHighlightedColumn() const { return ColumnAt(ScreenToClient(wxGetMousePosition())); }

void CHeaderCtrlEx::SetHighlightedColumn()
{
    const int column = GetHighlightedColumn();
    // Mouse motion calls this very often; a repaint is asked for only when the pointer has come to
    // another column.
    if (column == m_iHighlightedColumn)
        return;
    m_iHighlightedColumn = column;
    Refresh(false);
}

// Serves both motion and leaving the window. The pointer's place is asked of the display, not
// taken from the event, so both cases need no telling apart. Skipping lets the toolkit's own
// handling go on.
void CHeaderCtrlEx::OnMouse(wxMouseEvent& event)
{
    SetHighlightedColumn();
    event.Skip();
}

// Takes in the text left by SetColumnsData once. Clearing it afterwards makes a second call do
// nothing, so widths changed since then are not overwritten.
void CHeaderCtrlEx::ReadColumnsData()
{
    if (m_sColumnsData.empty())
        return;
    m_columns.ReadColumnsData(m_sColumnsData.ToStdWstring());
    m_sColumnsData.clear();
}

// Returns the rank of the entry in position order, not its key: with keys 0, 2 and 5 the id kept
// at 5 has rank 2.
int CHeaderCtrlEx::FindColumnByID(unsigned char btColID) const
{
    int rank = 0;
    for (const auto& [pos, id] : m_mpPosToId) {
        if (id == btColID)
            return rank;
        ++rank;
    }
    return -1;
}

// Works on the toolkit's columns alone; the description keeps its shown flag, unlike in
// DeleteColumnNew.
void CHeaderCtrlEx::DeleteItemByID(unsigned char btColID)
{
    const int rank = FindColumnByID(btColID);
    if (rank >= 0 && static_cast<unsigned>(rank) < GetColumnCount())
        DeleteColumn(static_cast<unsigned>(rank));
}

int CHeaderCtrlEx::GetFrame() const
{
    for (int n = 0; n < 3; ++n)
        if (m_uiID == kFrameHeaderIds[n])
            return n + 1;
    return 0;
}

void CHeaderCtrlEx::Refresh(bool eraseBackground, const wxRect* rect)
{
    // OnPaint reads this flag to tell a paint that was asked for from one that merely uncovers or
    // moves the header. It is set for a partial rect too, so the kept picture is then painted
    // anew.
    m_bWholePending = true;
    wxHeaderCtrlSimple::Refresh(eraseBackground, rect);
}

// Goes past the override above, so the whole-paint flag stays as it is and the kept picture may be
// used again.
void CHeaderCtrlEx::RefreshMoved() { wxHeaderCtrlSimple::Refresh(false); }

wxRect CHeaderCtrlEx::ShownPart() const
{
    const wxSize client = GetClientSize();
    const wxWindow* parent = GetParent();
    const wxPoint at = GetPosition();
    if (!parent || (at.x >= 0 && at.x + client.GetWidth() <= parent->GetClientSize().GetWidth()))
        return wxRect(client);
    // A header wider than its parent (one scrolled sideways with its columns) is seen only where the parent is,
    // and right of a starting place (left of it the parent covers the header); the picture keeps that width
    // wherever the header stands, so a move keeps its size. Pixels beyond the header never reach the screen.
    wxRect shown(-at.x, 0, parent->GetClientSize().GetWidth(), client.GetHeight());
    // Starting places are negative distances into the header, and SetLeft moves the rectangle
    // without changing its width. A header at -300 in a parent 800 wide shows 800 pixels from x
    // 300; with a starting place of -350 the part begins at 350 and is still 800 wide.
    if (m_bStartingPosSet && -m_iStartingPos > shown.x)
        shown.SetLeft(-m_iStartingPos);
    return shown;
}

CHeaderCtrlEx::stPaintedLook CHeaderCtrlEx::PaintedLook() const
{
    stPaintedLook look;
    for (unsigned n = 0; n < GetColumnCount(); ++n)
        look.widths.push_back(GetColumnWidth(static_cast<int>(n)));
    // The pointer is asked for once here; the painting steps below take the column from the look,
    // so one paint cannot show two highlights.
    look.highlighted = GetHighlightedColumn();
    look.scrolledOffset = m_iScrolledOffset;
    look.startingPos = m_iStartingPos;
    look.startingPosSet = m_bStartingPosSet;
    look.height = GetClientSize().GetHeight();
    return look;
}

void CHeaderCtrlEx::OnPaint(wxPaintEvent&)
{
    // A paint handler has to create this even when it draws nothing, or the platform may go on
    // asking for the same paint.
    wxPaintDC dc(this);
    const wxRect shown = ShownPart();
    // Returns before the whole-paint flag is cleared, so a refresh asked for while nothing shows
    // is still due at the next paint.
    if (shown.IsEmpty())
        return;
    const stPaintedLook look = PaintedLook();
    // The old origin and the old look are copied first: MoveTo changes the one and the lines below
    // overwrite the other, and both are needed to work out which pixels still hold.
    const wxPoint before = m_paintBuffer.Origin();
    const stPaintedLook painted = m_paintedLook;
    stPaintedLook beforeLook = painted;
    const bool whole = m_bWholePending;
    m_bWholePending = false;
    m_paintedLook = look;
    // A paint that only shows the kept picture leaves what the last painting paint was.
    if (GetClientSize().GetWidth() <= kMaxWholeWidthPicture) {
        PaintWholeWidth(dc, shown, look, painted, whole);
        return;
    }
    if (!whole && look == beforeLook && m_paintBuffer.ShowAt(*this, dc, shown))
        return;
    // Moved sideways: only a move's starting place changed what the columns paint, so the kept pixels of the
    // columns that stay in view hold; what came into view is painted, and so are the pixel columns at the
    // starting place before and after, where a first column cut by it draws its left border.
    beforeLook.startingPos = look.startingPos;
    wxRegion part;
    // MoveTo stands last in the condition because it acts on the kept picture; it must not run
    // when the look has changed in anything but the starting place.
    if (!whole && look == beforeLook && m_paintBuffer.MoveTo(shown)) {
        part = wxRegion(shown);
        // A picture 800 wide that moves from x 300 to 340 leaves the strip from 1100 to 1139 to be
        // painted.
        part.Subtract(wxRect(before, shown.GetSize()));
        if (look.startingPosSet)
            part.Union(wxRect(-look.startingPos, 0, 1, shown.height));
        if (painted.startingPosSet)
            part.Union(wxRect(-painted.startingPos, 0, 1, shown.height));
    }
    m_bLastPaintPart = !part.IsEmpty();
    m_paintBuffer.PaintAt(*this, dc, shown,
                          [this, &shown, &look](wxDC& picture) {
                              // A paint in part comes with its clip, whose box limits the columns
                              // drawn. An empty box stands for no clip, and the whole shown part
                              // is painted.
                              wxRect box;
                              picture.GetClippingBox(box);
                              PaintGround(picture, box.IsEmpty() ? shown : box.Intersect(shown), look.highlighted, true);
                          },
                          part);
}

// In a header 500 wide a starting place of -120 gives pixel column 120 and one of 0 gives column
// 0. A positive one, or -500 and beyond, cuts no column.
int CHeaderCtrlEx::CutAt(const stPaintedLook& look) const
{
    const int width = GetClientSize().GetWidth();
    return look.startingPosSet && -look.startingPos >= 0 && -look.startingPos < width ? -look.startingPos : -1;
}

void CHeaderCtrlEx::PaintWholeWidth(wxDC& dc, const wxRect& shown, const stPaintedLook& look,
                                    const stPaintedLook& painted, bool whole)
{
    // The picture holds every column as painted from the header's left edge; only the one pixel column at the
    // starting place, where a cut first column draws its left border, is painted from that place. A sideways
    // move then shows the picture at once and paints no more than the starting places it left and took.
    const wxRect all(GetClientSize());
    const int cut = CutAt(look), cutBefore = CutAt(painted);
    // The old look is given the new starting place before it is compared, so a difference in that
    // alone keeps the picture. Another width, highlight, scrolled offset or height makes the two
    // differ and leads to a whole paint.
    stPaintedLook moved = painted;
    moved.startingPos = look.startingPos;
    moved.startingPosSet = look.startingPosSet;
    const bool kept = !whole && look == moved && m_paintBuffer.StandsAt(all);
    wxRegion part;
    // Both pixel columns need painting: the old one still shows a left border that has to go, and
    // the new one has none yet.
    if (kept && cutBefore != cut) {
        if (cutBefore >= 0)
            part.Union(wxRect(cutBefore, 0, 1, all.height));
        if (cut >= 0)
            part.Union(wxRect(cut, 0, 1, all.height));
    }
    if (kept && !m_unpainted.IsEmpty()) {
        // What a move brought into view before the rest of the picture was painted.
        wxRegion due = m_unpainted;
        due.Intersect(shown);
        if (!due.IsEmpty()) {
            part.Union(due);
            // Taken off the debt here, since the paint below covers it; PaintRest would otherwise
            // paint it a second time.
            m_unpainted.Subtract(due);
        }
    }
    // Left of the starting place the header lies under its neighbour: only the shown part reaches the screen.
    wxDCClipper onScreen(dc, shown);
    if (kept && part.IsEmpty() && m_paintBuffer.ShowAt(*this, dc, all))
        return;
    m_bLastPaintPart = kept;
    const wxRect first = shown.Intersect(all);
    if (!kept) {
        // A whole paint paints what shows; the rest of the picture waits till the window is idle, so what shows
        // is on the screen sooner (the first paint of a compare's result most of all).
        part.Clear();
        // For a header 1500 wide that shows 300 to 1099, the stretches 0 to 299 and 1100 to 1499
        // stay owed. An older debt is replaced, because the whole picture is stale now.
        m_unpainted = wxRegion(all);
        m_unpainted.Subtract(first);
        // One request is enough however many whole paints come before it runs, as PaintRest reads
        // the debt at that time.
        if (!m_unpainted.IsEmpty() && !m_bRestAsked) {
            m_bRestAsked = true;
            CallAfter(&CHeaderCtrlEx::PaintRest);
        }
    }
    m_paintBuffer.PaintAt(*this, dc, all,
                          [this, &first, &look, cut, kept](wxDC& picture) {
                              if (kept) {
                                  // Neighbouring starting places come as one rectangle of the part.
                                  wxRect box;
                                  picture.GetClippingBox(box);
                                  PaintPictureBox(picture, box, look, cut);
                                  return;
                              }
                              // Cells are drawn at their full width, so without this clip a column
                              // that is partly in view would also paint into the stretch still
                              // owed.
                              wxDCClipper clip(picture, first);
                              PaintPictureBox(picture, first, look, cut);
                          },
                          part);
}

// Paints in two passes: first the columns as if nothing cut them, then the one pixel column at the
// cut over them, this time with the starting place in force. The second clip keeps that pass from
// touching its neighbours.
void CHeaderCtrlEx::PaintPictureBox(wxDC& picture, const wxRect& box, const stPaintedLook& look, int cut)
{
    PaintGround(picture, box, look.highlighted, false);
    const wxRect column = wxRect(cut, 0, 1, GetClientSize().GetHeight()).Intersect(box);
    if (cut >= 0 && !column.IsEmpty()) {
        wxDCClipper clip(picture, column);
        PaintGround(picture, column, look.highlighted, true);
    }
}

void CHeaderCtrlEx::PaintRest()
{
    // Cleared before the early return, so that a later whole paint can ask again.
    m_bRestAsked = false;
    // A whole paint still to come paints the picture anew.
    if (m_unpainted.IsEmpty() || m_bWholePending)
        return;
    const wxRegion rest = m_unpainted;
    m_unpainted.Clear();
    // The look of the last paint is used, not a fresh one: the rest has to match the pixels
    // already in the picture, even if the pointer has moved since.
    const stPaintedLook look = m_paintedLook;
    const int cut = CutAt(look);
    m_paintBuffer.PaintOffScreen(wxRect(GetClientSize()),
                                 [this, &look, cut](wxDC& picture) {
                                     wxRect box;
                                     picture.GetClippingBox(box);
                                     PaintPictureBox(picture, box, look, cut);
                                 },
                                 rest);
}

void CHeaderCtrlEx::PaintGround(wxDC& dc, const wxRect& box, int highlighted, bool fromStart)
{
    // Without a pen the rectangle gets no outline. The ground stays visible where no cell covers
    // it, such as right of the last column.
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(GetBackgroundColour()));
    dc.DrawRectangle(box);
    PaintCells(dc, box, highlighted, fromStart);
}

void CHeaderCtrlEx::PaintHeader(wxDC& dc, const wxRect& shown) { PaintCells(dc, shown, GetHighlightedColumn()); }

void CHeaderCtrlEx::DrawCaption(wxDC& dc, const wxString& caption, const wxRect& rect, int alignment)
{
    // Empty captions and captions of several lines are left to the toolkit's label drawing; the
    // placing below handles a single line.
    if (caption.empty() || caption.find('\n') != wxString::npos) {
        dc.DrawLabel(caption, rect, alignment);
        return;
    }
    // One line placed as the device context's label places it, from the kept extent.
    const wxSize extent = TextExtent(dc, caption);
    // GetRight() is the last pixel inside, hence the 1 added. A rectangle at x 5, 98 wide, with a
    // text 40 wide gives (5 + 102 + 1 - 40) / 2 = 34. A text wider than the rectangle sticks out
    // on both sides and is cut by the caller's clip.
    const int x = alignment & wxALIGN_CENTRE_HORIZONTAL ? (rect.GetLeft() + rect.GetRight() + 1 - extent.GetWidth()) / 2
                                                        : rect.GetLeft();
    const int y = alignment & wxALIGN_CENTRE_VERTICAL ? (rect.GetTop() + rect.GetBottom() + 1 - extent.GetHeight()) / 2
                                                      : rect.GetTop();
    // From a kept layout: the device context lays the caption out twice a draw, once more to measure it.
    vd::DrawKeptText(dc, dc.GetFont(), caption, x, y);
}

wxSize CHeaderCtrlEx::TextExtent(wxDC& dc, const wxString& text)
{
    // Extents hold for one font, so another font empties the store. The limit does the same,
    // because each shortened try of ChopText is kept as well and dragging a border makes many of
    // them.
    if (!m_extentsFont.IsSameAs(dc.GetFont()) || m_extents.size() > kMaxKeptExtents) {
        m_extents.clear();
        m_extentsFont = dc.GetFont();
    }
    // The text is measured only when it is new to the store.
    const auto [it, added] = m_extents.try_emplace(text.ToStdWstring());
    if (added)
        it->second = dc.GetTextExtent(text);
    return it->second;
}

void CHeaderCtrlEx::PaintCells(wxDC& dc, const wxRect& shown, int highlighted, bool fromStart)
{
    const wxSize client = GetClientSize();
    const wxPoint origin = GetClientAreaOrigin();
    const int x0 = origin.x, y0 = origin.y, h = client.GetHeight();
    const int bottom = y0 + h - 1;
    const kortaThemes::ThemePropertyHeader& header = theme_.header;
    dc.SetPen(wxPen(kortaThemes::wxCol(header.color.border), 1, wxPENSTYLE_SOLID));
    dc.SetBackgroundMode(wxTRANSPARENT);
    dc.SetTextForeground(kortaThemes::wxCol(header.color.text));
    // Has to come before the first TextExtent, which measures in the context's font and keeps its
    // store by it.
    dc.SetFont(GetFont());
    const int textY = (y0 + bottom) / 2 - TextExtent(dc, "Ay").GetHeight() / 2;

    int textOffset = -m_iScrolledOffset;
    int left = x0 - m_iScrolledOffset, right = left;
    // With fromStart false the starting place is ignored, which is how the whole-width picture
    // gets its columns uncut.
    const bool startingPosSet = m_bStartingPosSet && fromStart;
    int start = m_iStartingPos;
    bool leftBorder = startingPosSet;
    const unsigned count = GetColumnCount();
    const int letter = TextExtent(dc, "X").GetWidth();
    const auto measure = [&](const wxString& text) { return TextExtent(dc, text).GetWidth(); };
    int lastBorder = INT_MIN;
    for (unsigned n = 0; n < count; ++n) {
        int width = GetColumnWidth(static_cast<int>(n));
        if (width <= 0)
            continue;
        // The columns are drawn shifted left by the scrolled offset, and the last one is widened
        // by as much to keep its right edge. With offset 30 and two columns of 100, the first runs
        // from -30 to 70 and the last from 70 to 200.
        if (n + 1 == count)
            width += m_iScrolledOffset;
        const int cellStart = right;
        right += width;
        int cellLeft = cellStart;
        bool hidden = false;
        if (startingPosSet && start < 0) {
            // The variable start counts what is still to be skipped: from -150 a first column of
            // 100 is hidden and leaves -50 for the next.
            if (start + width <= 0) {
                start += width;
                hidden = true;
            } else {
                cellLeft = -start;
                start = 0;
            }
        } else {
            // Reached by the columns after the cut one, and by every column when nothing is cut,
            // so a left border is drawn for a cut column alone.
            leftBorder = false;
        }
        // The comparison on the right edge is inclusive because a column's border is drawn at x =
        // right, one pixel past its own width. An empty rectangle means no limit.
        const bool seen = shown.IsEmpty() || (right >= shown.GetLeft() && cellLeft <= shown.GetRight());
        if (!hidden && cellLeft < right && seen) {
            // The fill starts right of the border the column before drew, which would otherwise paint it over.
            const int fillLeft = cellLeft == lastBorder ? cellLeft + 1 : cellLeft;
            const wxRect cell(fillLeft, y0, right - fillLeft + 1, h);
            if (static_cast<int>(n) == highlighted)
                dc.GradientFillLinear(cell, kortaThemes::wxCol(theme_.scrollBar.color.knob.highlighted),
                                      kortaThemes::wxCol(theme_.scrollBar.color.knob.highlighted), wxNORTH);
            else
                dc.GradientFillLinear(cell, kortaThemes::wxCol(header.gradient.background.from_),
                                      kortaThemes::wxCol(header.gradient.background.to_), wxNORTH);
            if (leftBorder)
                dc.DrawLine(cellLeft, y0, cellLeft, bottom);
            // The fill above reaches this pixel column too, so the border is drawn after it.
            dc.DrawLine(right, y0, right, bottom);
            lastBorder = right;
            vd::stHeaderData entry;
            // The description at the same position supplies the caption; where there is none, the
            // toolkit's own title is drawn, aligned left and top. A description with an empty name
            // gets no caption at all.
            const bool own = m_columns.GetColumnData(0, entry, static_cast<int>(n));
            const wxString caption =
                ChopText(measure, own ? wxString(entry.wsName) : GetColumn(n).GetTitle(), width - letter);
            if (!own || !entry.wsName.empty()) {
                // The clipper puts back the clip of a paint in part.
                wxDCClipper clip(dc, wxRect(cellLeft, y0, std::max(right - 2, 0), h));
                DrawCaption(dc, caption, wxRect(textOffset + 5, textY, width - 2, h),
                            own ? wxALIGN_CENTRE : (wxALIGN_LEFT | wxALIGN_TOP));
            }
        }
        // Hidden columns and columns out of view advance this too, as they do the right edge, so
        // the captions after them keep their places.
        textOffset += width;
        left += width;
    }
}
