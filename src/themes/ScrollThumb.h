// Where the thumb of a themed scroll bar is drawn inside the bar's range, and how round its corners are.
#pragma once

namespace kortaThemes {

struct ScrollThumb {
    int x = 0, y = 0, width = 0, height = 0;
    int radius = 0;
};

// The range rectangle (x, y, w, h) and the slider's start and end along the bar (both inclusive). The
// thumb is inset across the bar by a quarter of its thickness on each side when the bar is thick enough
// for the inset to leave more than two pixels.
ScrollThumb ThemedScrollThumb(int x, int y, int w, int h, int start, int end, bool vertical);

} // namespace kortaThemes
