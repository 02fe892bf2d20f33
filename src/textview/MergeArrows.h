// The arrow pictures of the merge buttons, as pixels of a square: the buttons paint them at any scale
// without image files.
#pragma once

namespace vd {

// The pictures: 0 right, 1 left, 2 down, 3 up; 4 and 5 right with a bar above (merge before the opposite block)
// and below (after); 6 and 7 left with the bar above and below.
constexpr int kMergeArrowCount = 8;

// Whether pixel (x, y) of a picture `size` pixels square is inked; false outside the square and for a picture
// that does not exist.
bool MergeArrowInk(int picture, int size, int x, int y);

} // namespace vd
