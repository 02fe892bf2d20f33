// Scroll-position arithmetic for panes that scroll together.
#pragma once

namespace korta_util {

// Keeps a page inside the range: a position whose page would run past iMax moves back, and never below 0.
void NormalizeScrollPos(int& iPos, int iMax, int iPage);
// The destination's position that shows the same proportion as the source's page end; 0 when either
// width is not positive.
int GetSynchedScrollPos(double dbWidthSrc, double dbPageSrc, double dbPosSrc, double dbWidthDst, double dbPageDst);

} // namespace korta_util
