// The flat "Complete merge" button: its face, label and cursor.
#include "git/ui/ConflictsPaneBtn.h"

#include <wx/dc.h>

#include "git/ui/GitListColours.h"

CVDConflictsPaneBtn::CVDConflictsPaneBtn(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                                         const wxSize& size, long style)
    : kortaThemes::kortaButton(parent, id, label, pos, size, style)
{
    // The paint fills the whole face: nothing is erased first, so it never flickers.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_MOTION, &CVDConflictsPaneBtn::OnMouseMove, this);
    Bind(wxEVT_LEAVE_WINDOW, &CVDConflictsPaneBtn::OnMouseLeave, this);
    Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
}

void CVDConflictsPaneBtn::ThemedPaint(wxDC& dc)
{
    const stGitListColours colours = stGitListColours::Current();
    const wxSize client = GetClientSize();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(colours.panel));
    dc.DrawRectangle(wxRect(client));
    dc.SetFont(GetFont());
    // Drawn as the pane's links are, so it reads as one.
    dc.SetTextForeground(colours.link);
    dc.DrawLabel(GetLabel(), wxRect(0, 0, client.x - 1, client.y - 1), wxALIGN_CENTRE, -1);
}

void CVDConflictsPaneBtn::OnMouseMove(wxMouseEvent& event)
{
    event.Skip();
    SetCursor(wxCursor(wxCURSOR_HAND));
}

void CVDConflictsPaneBtn::OnMouseLeave(wxMouseEvent& event)
{
    event.Skip();
    SetCursor(wxNullCursor);
}
