// Window placement arithmetic over the displays' work areas, and the saved message-box answers.
#include "app/WindowPlacement.h"

#include <algorithm>

namespace {

// A title band this tall must be on screen, with at least the grab area below, to count as visible.
constexpr int kTitleBandHeight = 32;
// Half of the title band: a window at y = -16 on a work area starting at 0 still passes, one at y
// = -17 does not.
constexpr int kMinGrabHeight = 16;
constexpr int kMinGrabWidth = 64;
// More than this share of the window on one display keeps it where it was.
constexpr int kKeepCoveragePercent = 64;

// The common part of two rectangles (width or height not above 0 when they do not meet); the toolkit's
// own intersection lives in its window library.
wxRect Overlap(const wxRect& a, const wxRect& b)
{
    // Spans 0 to 1920 and 1900 to 2700 give left 1900 and right 1920, a common width of 20. Spans
    // that lie apart give a negative width, which callers filter out with Meets.
    const int left = std::max(a.x, b.x);
    const int top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.width, b.x + b.width);
    const int bottom = std::min(a.y + a.height, b.y + b.height);
    return wxRect(left, top, right - left, bottom - top);
}

// Both sides are tested because two negative sizes would multiply to a positive area.
bool Meets(const wxRect& r) { return r.width > 0 && r.height > 0; }

// Turns an index past the end into null, so the callers can answer for a display that does not
// exist.
const DisplayArea* Display(const std::vector<DisplayArea>& displays, unsigned index)
{
    return index < displays.size() ? &displays[index] : nullptr;
}

} // namespace

int GetDesktopCoveragePercentage(const wxRect& winRect, const std::vector<DisplayArea>& displays, unsigned index)
{
    const DisplayArea* d = Display(displays, index);
    // Widened before multiplying, since the later product with 100 can pass the int range: 7680 by
    // 4320 pixels times 100 is over 3 billion.
    const long long area = static_cast<long long>(winRect.width) * winRect.height;
    if (!d || area <= 0)
        return 0;
    const wxRect common = Overlap(d->workArea, winRect);
    if (!Meets(common))
        return 0;
    // Multiplied before dividing to keep the whole percent, rounded down: 400 of 800 columns
    // visible at full height gives 50.
    return static_cast<int>(static_cast<long long>(common.width) * common.height * 100 / area);
}

bool IsTitleBarProperlyVisible(const wxRect& winRect, const std::vector<DisplayArea>& displays, unsigned index)
{
    const DisplayArea* d = Display(displays, index);
    if (!d)
        return false;
    // Only the top band counts, so a window at y = -20 on an area starting at 0 shows 12 rows of
    // it and fails, however much of its body is visible.
    const wxRect band(winRect.x, winRect.y, winRect.width, kTitleBandHeight);
    const wxRect seen = Overlap(d->workArea, band);
    return Meets(seen) && seen.height >= kMinGrabHeight && seen.width >= kMinGrabWidth;
}

wxRect GetValidPlacementForDesktop(const wxRect& winRect, const std::vector<DisplayArea>& displays, unsigned index)
{
    // With no such display the area is empty, the clipping below fails, and the result is the
    // smallest window at 0, 0.
    const wxRect a = index < displays.size() ? displays[index].workArea : wxRect();
    // The window is clipped, not moved. On a 1920 by 1080 area at 0, 0, a window at x = 1800 and
    // 800 wide keeps 120 columns, below the minimum of 160, so it gets the fallback instead.
    const int x = std::max(winRect.x, a.x);
    const int w = std::min(x + winRect.width - 1, a.x + a.width - 1) - x + 1;
    if (w >= kMinWinWidth) {
        const int y = std::max(winRect.y, a.y);
        const int h = std::min(y + winRect.height - 1, a.y + a.height - 1) - y + 1;
        if (h >= kMinWinHeight)
            return wxRect(x, y, w, h);
    }
    // The fallback takes three quarters of the area with a margin of one eighth: 1440 by 810 at
    // 240, 135 for 1920 by 1080.
    const int fw = 6 * a.width / 8;
    const int fh = 6 * a.height / 8;
    if (fw >= kMinWinWidth && fh >= kMinWinHeight)
        return wxRect(a.width / 8, a.height / 8, fw, fh);
    return wxRect(a.width / 8, a.height / 8, kMinWinWidth, kMinWinHeight);
}

wxRect GetProperMainWindowPlacement(const wxRect& winRect, const std::vector<DisplayArea>& displays)
{
    // A stored size below the minimum is not returned as it stands, even when it lies fully on a
    // display.
    if (winRect.width >= kMinWinWidth && winRect.height >= kMinWinHeight) {
        for (unsigned i = 0; i < displays.size(); ++i)
            if (GetDesktopCoveragePercentage(winRect, displays, i) > kKeepCoveragePercent &&
                IsTitleBarProperlyVisible(winRect, displays, i))
                return winRect;
    }
    // Display 0 stands in when none is marked primary; otherwise the first one marked is used.
    unsigned primary = 0;
    for (unsigned i = 0; i < displays.size(); ++i)
        if (displays[i].primary) {
            primary = i;
            break;
        }
    return GetValidPlacementForDesktop(winRect, displays, primary);
}

unsigned DisplayOfPlacement(const wxRect& winRect, const std::vector<DisplayArea>& displays)
{
    unsigned best = 0;
    long long bestArea = 0;
    for (unsigned i = 0; i < displays.size(); ++i) {
        const wxRect common = Overlap(displays[i].workArea, winRect);
        const long long area = Meets(common) ? static_cast<long long>(common.width) * common.height : 0;
        // Strictly greater, so the earlier display wins a tie. The primary one is chosen only
        // while no overlap has been found, and a later display with any overlap replaces it. An
        // empty list gives 0, so the index still needs a range check.
        if (area > bestArea || (bestArea == 0 && area == 0 && displays[i].primary)) {
            best = i;
            bestArea = area;
        }
    }
    return best;
}

wxSize FrameMinimumOnArea(const wxSize& wanted, const wxRect& workArea)
{
    if (workArea.width <= 0 || workArea.height <= 0)
        return wanted;
    // The cut to the area comes first and the fixed minimum last, so an area 100 wide still gives
    // 160. A wanted width of 900 on an area 800 wide gives 800.
    return wxSize(std::max(kMinWinWidth, std::min(wanted.x, workArea.width)),
                  std::max(kMinWinHeight, std::min(wanted.y, workArea.height)));
}

wxRect GrowPlacementOntoArea(const wxRect& winRect, const wxSize& least, const wxRect& workArea)
{
    wxRect r = winRect;
    // Growth comes before the edge checks because it can push the window out: at x = 1500, a width
    // grown from 300 to 600 ends at 2100, and on an area ending at 1920 x becomes 1320.
    r.width = std::max(r.width, least.x);
    r.height = std::max(r.height, least.y);
    if (workArea.width <= 0 || workArea.height <= 0)
        return r;
    // Moved left or up only as far as the area's own edge: a window larger than the area keeps its corner there.
    if (r.x + r.width > workArea.x + workArea.width)
        r.x = std::max(workArea.x, workArea.x + workArea.width - r.width);
    if (r.y + r.height > workArea.y + workArea.height)
        r.y = std::max(workArea.y, workArea.y + workArea.height - r.height);
    return r;
}

unsigned ScaleFactorForCharHeight(int iHeight)
{
    // Each bound belongs to the lower step: 18 gives 100, 19 gives 150, 25 gives 200.
    if (iHeight <= 18)
        return 100;
    if (iHeight <= 24)
        return 150;
    if (iHeight <= 32)
        return 200;
    return 100; // taller than any known setting: measured wrongly, so unscaled
}

void ScaleViewMetrics(vd::stTextViewSettings& view, const CKORTADPI& dpi, int iHScrollArrow, int iVScrollArrow)
{
    constexpr long kRelPaneHeight = 11;
    constexpr int kFallbackArrow = 10; // a toolkit that reports no arrow width
    const bool aware = dpi.awareness_ != PROCESS_DPI_UNAWARE;
    // A system-aware process uses the factor kept for that mode; other aware modes use
    // scaleFactor_.
    const long factor = !aware ? 100 : dpi.awareness_ == PROCESS_SYSTEM_DPI_AWARE ? dpi.scaleFactorSDA_ : dpi.scaleFactor_;
    // The fallback is applied before scaling, so a missing arrow width at 150 percent gives 15.
    // Fractions are dropped: 17 gives 25.
    const auto scaled = [&](int pixels) {
        const int known = pixels < 1 ? kFallbackArrow : pixels;
        return aware ? static_cast<int>(known * factor / 100) : known;
    };
    view.m_lRelPaneHeight = aware ? factor * kRelPaneHeight / 100 : kRelPaneHeight;
    view.m_nHSrollWidth = scaled(iHScrollArrow);
    view.m_nVSrollWidth = scaled(iVScrollArrow);
}

bool ShouldShowMessageBox(unsigned uiSavedValue, unsigned& uiStoredAnswer)
{
    // The answer is set even when the box is to be shown, so it counts only on a false return. A
    // saved 4 means do not show and answer 2; a saved 5 holds the same answer but shows the box.
    uiStoredAnswer = uiSavedValue >> 1;
    return (uiSavedValue & 1u) != 0;
}

unsigned SavedMessageBoxValue(unsigned uiAnswer, bool bDoNotShowAgain)
{
    // The inverse of ShouldShowMessageBox: answer 2 is saved as 4 when ticked and as 5 when not.
    // The shift drops the top bit of the answer.
    return (uiAnswer << 1) | (bDoNotShowAgain ? 0u : 1u);
}
