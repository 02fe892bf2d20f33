// vdTextView: the blocks merged in this session, which the panes and maps paint in the merged colour.
#include "sessionframe/ui/text/TextView.h"
#include "sessionframe/ui/MDIChildFrame.h"

#include "foundation/services/AppServices.h"

namespace {

// Marking follows the application's option; without an application object the option's default (on) holds.
bool MarkingOn()
{
    const vd::AppServices* app = vd::GetAppServices();
    return app ? app->m_bMarkMergedBlocks : true;
}

} // namespace

void vdTextView::SetMergedBlock(const stMergedBlockMark& mark) { m_MergedList.SetMergedBlock(mark); }

void vdTextView::ResetMergedBlocks() { m_MergedList.ResetMergedBlocks(); }

void vdTextView::ResetMergedBlocksInto(int pane) { m_MergedList.ResetMergedBlocksInto(pane); }

void vdTextView::ChopMergedBlock(int viewMode) { m_MergedList.ChopMergedBlock(static_cast<unsigned char>(viewMode)); }

bool vdTextView::GetMergedBlock(unsigned char btPair, unsigned char btFrame, int nLineNum, unsigned char ucFileNum)
{
    return m_MergedList.GetMergedBlock(MarkingOn(), btPair, btFrame, nLineNum, ucFileNum);
}

bool vdTextView::IsMergedLine(int pair, int pane, int realLine)
{
    // The file number is the line table the pane reads in that pair.
    const int table = pane == 1 ? 0 : pane == 3 ? 3 : pair;
    return GetMergedBlock(static_cast<unsigned char>(pair), static_cast<unsigned char>(pane), realLine,
                          static_cast<unsigned char>(table));
}
