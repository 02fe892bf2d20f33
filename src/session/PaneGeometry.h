// The arithmetic of the text panes' shares: which pane gets how much of the frame when one is maximised or
// all are restored, and where the split between two panes goes when their relation pane is dragged.
#pragma once

#include <array>

namespace vd {

// A window's fixed size; -1 leaves that axis free.
struct stFixedSize {
    int width = -1;
    int height = -1;
};

// What a maximise or restore gives the text panes (index pane - 1) and their address bars.
struct stPaneShares {
    std::array<bool, 3> resized{};      // the pane (and its bar) gets a fixed size
    std::array<stFixedSize, 3> panes{};
    std::array<bool, 3> barResized{};   // bars are sized only in the side-by-side layout
    std::array<stFixedSize, 3> bars{};
};

// The frame's client size, the layout and the sizes of the strips between and above the panes.
struct stPaneFrame {
    int width = 0;
    int height = 0;
    bool vertical = true;       // panes side by side
    bool threeWay = false;
    int relWidth = 0;           // one relation pane's thickness (already scaled)
    int barHeight = 0;          // the height of the maximised pane's address bar, 0 without one
};

// Pane `frame` (1 to 3) gets the big share and the others the small one, or with bRestore every pane the same
// share. Maximising pane 3 of a two-way session, or any other number, resizes nothing.
stPaneShares TextPaneShares(const stPaneFrame& f, int frame, bool bRestore);

// A relation pane dragged by `delta` along the drag axis (the mouse's distance from the pane's centre): the new
// sizes of panes A and B on either side of it along that axis, each kept between a small share of the frame
// and 90 % of it. With bothGrow (the Git pane, panes side by side) both grow together.
struct stSplitMove {
    int a = 0;
    int b = 0;
};
stSplitMove MoveSplit(int aSize, int bSize, int delta, int frameSize, bool threeWay, bool bothGrow);
// The least share of the frame a pane keeps when a split is dragged.
double MinSplitShare(bool threeWay);

// The size limits of every side pane (the text panes, a table session's sides) in a frame of the given client
// size: the least share of it each way, and at most 90 % of it.
struct stPaneLimits {
    stFixedSize least;
    stFixedSize most;
};
stPaneLimits SidePaneLimits(int width, int height, bool threeWay);

} // namespace vd
