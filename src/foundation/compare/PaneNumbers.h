// Pane and file-slot numbers and their base. Panes and slots count from 1, left to right (the third only in
// three-way and Git sessions), wherever the session record, the command line and the windows name them; arrays
// keep them from index 0. The conversion each way is written once, here.
#pragma once

namespace vd {

inline constexpr int kFirstPane = 1;
inline constexpr int kLastPane = 3;

// The 0-based index of a 1-based pane or slot number.
constexpr int ZeroBasedOf(int nOneBased) { return nOneBased - 1; }
// The 1-based pane or slot number of a 0-based index.
constexpr int OneBasedOf(int nZeroBased) { return nZeroBased + 1; }
// The bit of a 1-based pane or slot number in a mask of panes (pane 1 is bit 0).
constexpr unsigned PaneBitOf(int nOneBased) { return 1u << ZeroBasedOf(nOneBased); }

} // namespace vd
