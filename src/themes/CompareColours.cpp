// Choosing the compare set to paint with, and the black-and-white set for printing.
#include "themes/CompareColours.h"

#include "themes/Theme.h"

namespace kortaThemes {

namespace {

Compare MakeBlackAndWhite()
{
    const Color black(0, 0, 0), white(255, 255, 255), silver(192, 192, 192);
    Compare bw;
    auto& t = bw.textCompare;
    t.activeLine = ColorBgFg(black, white);
    t.activeSplitter3Way = black;
    t.commonText12 = t.commonText123 = t.commonText23 = black;
    t.differenceIndicatorBackground = white;
    t.differenceText = ColorBgFg(silver, black);
    t.lineNumberPair = t.matchText = t.mergeBlockHeader12 = t.mergeBlockHeader23 = ColorBgFg(white, black);
    t.mergedBlockBackground = white;
    t.relationalLines = black;
    t.GCB = white;
    t.GCHFB = t.GSIC = ColorBgFg(white, black);
    t.GCT = t.GCTD = t.GCTL = black;
    auto& b = bw.binaryCompare;
    b.activeLineBackground = white;
    b.differenceText = ColorBgFg(silver, black);
    b.lineNumberPair = b.matchText = b.mergeBlock = ColorBgFg(white, black);
    auto& f = bw.folderCompare;
    f.activeLineBackground = white;
    f.existingText = black;
    f.markedColor = white;
    f.matchText = f.mergeBlock = ColorBgFg(white, black);
    f.newerText = f.olderText = black;
    f.splitterColor = silver;
    f.stripeColor = white;
    auto& tb = bw.tableCompare;
    tb.matchText = tb.mergeBlockHeader = tb.lineNumberPair = ColorBgFg(white, black);
    tb.differenceText = ColorBgFg(silver, black);
    tb.selectedItemHeaderGrad = ColorBgFg(black, black);
    tb.commonText = black;
    tb.mergedBlockBackground = tb.alignedBlockBackground = tb.editedBlockBackground = white;
    tb.selectedItemBackground = white;
    tb.selectedItemHeaderBorder = tb.ghostCellsBorder = black;
    // Left black as constructed: the text aligned and edited blocks, folder difference and STCD text.
    return bw;
}

} // namespace

const Compare& GetBlackAndWhiteCompare()
{
    static const Compare bw = MakeBlackAndWhite();
    return bw;
}

const Compare& GetCompare(const Theme* theme)
{
    const Compare& bw = GetBlackAndWhiteCompare();
    if (!theme || Compare::BW)
        return bw;
    return theme->compare_;
}

} // namespace kortaThemes
