// The merge button of a relation pane: its paint and its press.
#include "textview/ui/VDButtonEx.h"

#include <cstdint>

#include <wx/dcbuffer.h>

#include "foundation/services/UiScale.h"
#include "textview/MergeArrows.h"
#include "themes/ControlColourSets.h"
#include "themes/ui/ToolkitThemeValues.h"

namespace {

// Side of the arrow picture before scaling.
constexpr unsigned kArrowSize = 9;
// Side of the button before scaling, its natural size.
constexpr unsigned kButtonSize = 13;
// How far a disabled arrow's colour moves toward the button's face (of 255).
constexpr std::uint8_t kDisabledFade = 170;

// Where a picture `picture` pixels long starts on a side running from `first` to `last` (inclusive): centred,
// an odd pixel left over going after the picture.
int PictureStart(int first, int last, int picture)
{
    if (first + last == picture)
        return 0;
    return static_cast<int>((first + last) / 2 - 0.5 * picture + 1.0);
}

} // namespace

CVDButtonEx::CVDButtonEx(wxWindow* parent, unsigned int id, unsigned char btMode, unsigned char btButtonType,
                         int bToolBarStyle)
    : m_nMode(btMode), m_btButtonType(btButtonType), m_bToolBarStyle(bToolBarStyle)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, static_cast<wxWindowID>(id), wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
    // The relation pane under the button shows a resize cursor; the button is pressed, not dragged.
    SetCursor(wxCursor(wxCURSOR_ARROW));
    Bind(wxEVT_PAINT, &CVDButtonEx::OnPaint, this);
    Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent& e) { e.Skip(); });
    Bind(wxEVT_LEFT_DOWN, &CVDButtonEx::OnLeftDown, this);
    // Over a button the pointer is the plain arrow, whatever the strip around it shows.
    Bind(wxEVT_MOTION, [this](wxMouseEvent&) { SetCursor(wxCursor(wxCURSOR_ARROW)); });
}

wxSize CVDButtonEx::DoGetBestSize() const
{
    const int side = static_cast<int>(vd::VDScale(kButtonSize));
    return wxSize(side, side);
}

void CVDButtonEx::SetIconNew(int nIconID)
{
    m_nIconID = nIconID;
    // Drawn with the next frame: painting at once would draw the whole window in the middle of a relayout.
    Refresh(true);
}

void CVDButtonEx::EnableBtn(bool bEnabledState)
{
    if (IsEnabled() == bEnabledState)
        return;
    Enable(bEnabledState);
    Refresh(true);
}

void CVDButtonEx::PaintButton(wxDC& dc)
{
    if (!m_bToolBarStyle)
        return;
    const wxSize size = GetClientSize();
    const kortaThemes::ThemePropertyControl control(kortaThemes::ThemePropertyControl::DEFAULT);
    dc.GradientFillLinear(wxRect(size), kortaThemes::wxCol(control.gradient.background.from_),
                          kortaThemes::wxCol(control.gradient.background.to_), wxSOUTH);
    if (m_nIconID < 0 || m_nIconID >= vd::kMergeArrowCount)
        return;
    const kortaThemes::ThemePropertyButton button;
    // A disabled arrow sinks most of the way into the button's own face, whatever lies around the strip.
    const kortaThemes::Color ink = IsEnabled() ? button.color.text.normal
                                               : button.color.text.normal.BlendTo(
                                                     control.gradient.background.Average(), kDisabledFade);
    const int side = static_cast<int>(vd::VDScale(kArrowSize));
    const int left = PictureStart(0, size.x - 1, side);
    const int top = PictureStart(0, size.y - 1, side);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(*wxTheBrushList->FindOrCreateBrush(kortaThemes::wxCol(ink)));
    // Runs of inked pixels along each row, one rectangle a run.
    for (int y = 0; y < side; ++y) {
        int x = 0;
        while (x < side) {
            if (!vd::MergeArrowInk(m_nIconID, side, x, y)) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < side && vd::MergeArrowInk(m_nIconID, side, x, y))
                ++x;
            dc.DrawRectangle(left + start, top + y, x - start, 1);
        }
    }
}

void CVDButtonEx::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    PaintButton(dc);
}

void CVDButtonEx::OnLeftDown(wxMouseEvent&)
{
    // The press is the button's: it never starts a drag of the pane beneath. A disabled button merges nothing.
    if (!IsEnabled())
        return;
    wxCommandEvent press(wxEVT_BUTTON, GetId());
    press.SetEventObject(this);
    ProcessWindowEvent(press);
}
