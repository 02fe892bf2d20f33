// Scroll-position arithmetic for panes that scroll together.
#include "model/ScrollPositions.h"

namespace korta_util {

// The lower bound comes last, so content shorter than a page ends at 0: maximum 10 and page 30
// give -20, then 0.
void NormalizeScrollPos(int& iPos, int iMax, int iPage)
{
    if (iPos + iPage > iMax)
        iPos = iMax - iPage;
    if (iPos < 0)
        iPos = 0;
}

// Matches the bottom edges in proportion: source width 200, page 50, position 100 and target width
// 400, page 50 give 300 - 50 = 250. The result can be negative or too large, so it needs limiting.
int GetSynchedScrollPos(double dbWidthSrc, double dbPageSrc, double dbPosSrc, double dbWidthDst, double dbPageDst)
{
    if (!(dbWidthSrc > 0) || !(dbWidthDst > 0))
        return 0;
    return static_cast<int>((dbPosSrc + dbPageSrc) * dbWidthDst / dbWidthSrc - dbPageDst);
}

} // namespace korta_util
