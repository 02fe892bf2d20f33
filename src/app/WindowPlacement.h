// Keeping the main window on a display, and the scale factor from the size of a character.
#pragma once

#include <vector>

#include <wx/gdicmn.h>

#include "foundation/display/KortaDpi.h"
#include "foundation/services/AppServices.h"

// The smallest main window.
inline constexpr int kMinWinWidth = 160;
inline constexpr int kMinWinHeight = 120;

// One display: its work area and whether it is the primary one.
struct DisplayArea {
    wxRect workArea;
    bool primary = false;
};

// Share (whole percent) of the rectangle's area inside the display's work area; 0 for no such display.
int GetDesktopCoveragePercentage(const wxRect& winRect, const std::vector<DisplayArea>& displays, unsigned index);
// Whether the top band of the window can be grabbed on that display.
bool IsTitleBarProperlyVisible(const wxRect& winRect, const std::vector<DisplayArea>& displays, unsigned index);
// The rectangle fitted into one display's work area.
wxRect GetValidPlacementForDesktop(const wxRect& winRect, const std::vector<DisplayArea>& displays, unsigned index);
// The stored rectangle when it lies well on a display, else one fitted into the primary display.
wxRect GetProperMainWindowPlacement(const wxRect& winRect, const std::vector<DisplayArea>& displays);

// Index of the display whose work area holds most of the rectangle; the primary one when none holds any.
unsigned DisplayOfPlacement(const wxRect& winRect, const std::vector<DisplayArea>& displays);
// The main window's least size on a work area: `wanted`, cut to the work area where that is smaller.
wxSize FrameMinimumOnArea(const wxSize& wanted, const wxRect& workArea);
// The placement grown to at least `least` and, where it then sticks out of the work area, moved back onto it.
wxRect GrowPlacementOntoArea(const wxRect& winRect, const wxSize& least, const wxRect& workArea);

// The scale factor (percent) for the pixel height of a 10-point monospace "A".
unsigned ScaleFactorForCharHeight(int iHeight);
// Sets the text views' sizes that follow the scale record: the relation pane's height (11 unscaled) and the
// scroll-bar widths from the toolkit's arrow widths (10 where it reports less than 1), scaled unless the
// record is unaware.
void ScaleViewMetrics(vd::stTextViewSettings& view, const CKORTADPI& dpi, int iHScrollArrow, int iVScrollArrow);

// The product message box's saved show-or-answer value: bit 0 shows the box, the bits above hold the
// last answer. Whether to show the box; when not, the stored answer.
bool ShouldShowMessageBox(unsigned uiSavedValue, unsigned& uiStoredAnswer);
// The saved value after the box was answered (do-not-show-again ticked or not).
unsigned SavedMessageBoxValue(unsigned uiAnswer, bool bDoNotShowAgain);
