// vd::TextSessionWindows: the windows of a text session that the text controller asks its session for; the view
// that owns them registers with the session, which hands the requests on.
#pragma once

#include "model/MergedBlockMark.h"
#include "model/WrappedBlocks.h"
#include "text/EditUndoList.h"
#include "text/TextViews.h"

namespace korta_util {
class CVD_CPData;
}

namespace vd {

class GitReviewBar;
enum class TextList;

class TextSessionWindows {
public:
    virtual ~TextSessionWindows() = default;

    // The lists, bars, panes and maps; null while not made.
    virtual TextListView* GetList(TextList which) = 0;
    virtual TextScrollBarView* GetScrollBar(int bar) = 0;
    virtual TextPaneFrameView* GetPaneFrame(int pane) = 0;
    virtual GitReviewBar* GetReviewBar() = 0;
    virtual TextRelPaneView* GetRelPane(int which) = 0;
    virtual TextScaleMapView* GetScaleMap(bool bLeft) = 0;
    // Layout, focus and what the panes show.
    virtual void SwitchFrames(unsigned char pane) = 0;
    virtual void LayoutFrame(bool bForce) = 0;
    virtual void PostInvalidateFrame(int flags) = 0;
    virtual double GetControlCharWidth() = 0;
    virtual void SetCodePage(int pane, const korta_util::CVD_CPData& cpData, bool bUpdate) = 0;
    virtual void UpdateTxtScrollBars(bool bOnSize) = 0;
    virtual void LoadDropHere(int pane) = 0;
    virtual void UnloadDropHere(int pane) = 0;
    virtual void ShowTextInPane(int pane) = 0;
    virtual void EnableSplitButtons(bool bEnable, bool bLeftToRight, bool bCell) = 0;
    // Long lines wrapped into rows.
    virtual void ResetWrapLongLinesData() = 0;
    virtual void SplitOnWrappedBlocks(int bCallFromThread, int bSetColumnWidth, int bLight) = 0;
    virtual int GetWrappedAllCount(unsigned char pane) = 0;
    virtual int GetWrappedDiffAndFakeCount(unsigned char pane) = 0;
    virtual int GetWrappedMatchCount(unsigned char pane) = 0;
    virtual int GetWrappedItemByLine(int nLine, unsigned char pane) = 0;
    virtual int GetWrappedVirtLineNumByDiffAndFakeNum(unsigned char pane, int n, int bLineInItem, int bBottom) = 0;
    virtual int GetWrappedVirtLineNumByMatchNum(unsigned char pane, int n, int bLineInItem, int bBottom) = 0;
    virtual int GetWrappedDiffAndFakeNumByVirtLineNum(unsigned char pane, int nVirtLine) = 0;
    virtual int GetWrappedMatchNumByVirtLineNum(unsigned char pane, int nVirtLine) = 0;
    virtual unsigned int GetWrappedMatchNumByVirtLineNum(unsigned char pane, int nVirtLine) const = 0;
    virtual unsigned int GetWrappedDiffAndFakeNumByVirtLineNum(unsigned char pane, int nVirtLine) const = 0;
    virtual int GetWrappedBlockBorder(int nItem, unsigned char pane, int bLineInItem, stWrappedBlock* pBlock) = 0;
    // Merged blocks and the edit caret.
    virtual void SetMergedBlock(const stMergedBlockMark& mark) = 0;
    virtual void ResetMergedBlocks() = 0;
    virtual void ResetMergedBlocksInto(int pane) = 0;
    virtual void ChopMergedBlock(int viewMode) = 0;
    virtual stEditCaret EditCaret() = 0;
    virtual void PlaceEditCaret(const stEditCaret& caret) = 0;
    virtual void RestoreTypedCaret() = 0;
};

} // namespace vd
