// vdTextCompareSession: the text controller's requests for windows, handed to the windows registered with the
// session; without them a session has no windows, and their operations do nothing.
#include "text/TextCompareSession.h"

namespace {

// The average character width a session without lists measures with.
constexpr double kDefaultCharWidth = 7.0;

} // namespace

// The registered windows stay owned by whoever passed them to SetTextWindows; the session keeps a
// plain pointer and never deletes it. That object must outlive its registration, or be replaced
// with SetTextWindows(nullptr) before it goes, because each call here goes through the pointer as
// it is now. A caller must expect null in a headless session.
vd::TextListView* vdTextCompareSession::GetList(vd::TextList which)
{
    return m_pTextWindows ? m_pTextWindows->GetList(which) : nullptr;
}

// The bar number is handed on without a range check, so its valid values are set by the registered
// windows.
vd::TextScrollBarView* vdTextCompareSession::GetScrollBar(int bar)
{
    return m_pTextWindows ? m_pTextWindows->GetScrollBar(bar) : nullptr;
}

vd::TextScaleMapView* vdTextCompareSession::GetScaleMap(bool bLeft)
{
    return m_pTextWindows ? m_pTextWindows->GetScaleMap(bLeft) : nullptr;
}

vd::TextRelPaneView* vdTextCompareSession::GetRelPane(int which)
{
    return m_pTextWindows ? m_pTextWindows->GetRelPane(which) : nullptr;
}

vd::TextPaneFrameView* vdTextCompareSession::GetPaneFrame(int pane)
{
    return m_pTextWindows ? m_pTextWindows->GetPaneFrame(pane) : nullptr;
}

vd::GitReviewBar* vdTextCompareSession::GetReviewBar()
{
    return m_pTextWindows ? m_pTextWindows->GetReviewBar() : nullptr;
}

// A call made without windows is dropped, not queued: SetTextWindows just stores the pointer, so
// windows registered later don't receive the earlier requests.
void vdTextCompareSession::SwitchFrames(unsigned char pane)
{
    if (m_pTextWindows)
        m_pTextWindows->SwitchFrames(pane);
}

void vdTextCompareSession::LayoutFrame(bool bForce)
{
    if (m_pTextWindows)
        m_pTextWindows->LayoutFrame(bForce);
}

void vdTextCompareSession::PostInvalidateFrame(int flags)
{
    if (m_pTextWindows)
        m_pTextWindows->PostInvalidateFrame(flags);
}

// The fallback is a positive width, so text measures still come out without a font: 80 columns
// give 80 * 7.0 = 560. Returning 0 would collapse such measures and break any division by the
// width.
double vdTextCompareSession::GetControlCharWidth()
{
    return m_pTextWindows ? m_pTextWindows->GetControlCharWidth() : kDefaultCharWidth;
}

void vdTextCompareSession::SetCodePage(int pane, const korta_util::CVD_CPData& cpData, bool bUpdate)
{
    if (m_pTextWindows)
        m_pTextWindows->SetCodePage(pane, cpData, bUpdate);
}

void vdTextCompareSession::UpdateTxtScrollBars(bool bOnSize)
{
    if (m_pTextWindows)
        m_pTextWindows->UpdateTxtScrollBars(bOnSize);
}

void vdTextCompareSession::LoadDropHere(int pane)
{
    if (m_pTextWindows)
        m_pTextWindows->LoadDropHere(pane);
}

void vdTextCompareSession::UnloadDropHere(int pane)
{
    if (m_pTextWindows)
        m_pTextWindows->UnloadDropHere(pane);
}

void vdTextCompareSession::ShowTextInPane(int pane)
{
    if (m_pTextWindows)
        m_pTextWindows->ShowTextInPane(pane);
}

void vdTextCompareSession::EnableSplitButtons(bool bEnable, bool bLeftToRight, bool bCell)
{
    if (m_pTextWindows)
        m_pTextWindows->EnableSplitButtons(bEnable, bLeftToRight, bCell);
}

void vdTextCompareSession::ResetWrapLongLinesData()
{
    if (m_pTextWindows)
        m_pTextWindows->ResetWrapLongLinesData();
}

// This runs on the caller's thread. Unlike SendInitAll, nothing here moves the work to the window
// thread; bCallFromThread is just passed along.
void vdTextCompareSession::SplitOnWrappedBlocks(int bCallFromThread, int bSetColumnWidth, int bLight)
{
    if (m_pTextWindows)
        m_pTextWindows->SplitOnWrappedBlocks(bCallFromThread, bSetColumnWidth, bLight);
}

// Without wrapped rows the counts are 0 and the look-ups find nothing (-1), as the frame interface answers.
int vdTextCompareSession::GetWrappedAllCount(unsigned char pane)
{
    // The qualified name calls the base version directly. Unqualified, the call would be virtual,
    // land in this override again and recurse without end; the same holds for the other wrapped
    // look-ups.
    return m_pTextWindows ? m_pTextWindows->GetWrappedAllCount(pane) : vdTextSessionFrame::GetWrappedAllCount(pane);
}

int vdTextCompareSession::GetWrappedDiffAndFakeCount(unsigned char pane)
{
    return m_pTextWindows ? m_pTextWindows->GetWrappedDiffAndFakeCount(pane)
                          : vdTextSessionFrame::GetWrappedDiffAndFakeCount(pane);
}

int vdTextCompareSession::GetWrappedMatchCount(unsigned char pane)
{
    return m_pTextWindows ? m_pTextWindows->GetWrappedMatchCount(pane) : vdTextSessionFrame::GetWrappedMatchCount(pane);
}

int vdTextCompareSession::GetWrappedItemByLine(int nLine, unsigned char pane)
{
    return m_pTextWindows ? m_pTextWindows->GetWrappedItemByLine(nLine, pane)
                          : vdTextSessionFrame::GetWrappedItemByLine(nLine, pane);
}

int vdTextCompareSession::GetWrappedVirtLineNumByDiffAndFakeNum(unsigned char pane, int n, int bLineInItem,
                                                                 int bBottom)
{
    return m_pTextWindows ? m_pTextWindows->GetWrappedVirtLineNumByDiffAndFakeNum(pane, n, bLineInItem, bBottom)
                          : vdTextSessionFrame::GetWrappedVirtLineNumByDiffAndFakeNum(pane, n, bLineInItem, bBottom);
}

int vdTextCompareSession::GetWrappedVirtLineNumByMatchNum(unsigned char pane, int n, int bLineInItem, int bBottom)
{
    return m_pTextWindows ? m_pTextWindows->GetWrappedVirtLineNumByMatchNum(pane, n, bLineInItem, bBottom)
                          : vdTextSessionFrame::GetWrappedVirtLineNumByMatchNum(pane, n, bLineInItem, bBottom);
}

// A call on a non-const session picks this overload with its signed result, where -1 can be tested
// as negative; a call through a const session picks the unsigned one.
int vdTextCompareSession::GetWrappedDiffAndFakeNumByVirtLineNum(unsigned char pane, int nVirtLine)
{
    return m_pTextWindows ? m_pTextWindows->GetWrappedDiffAndFakeNumByVirtLineNum(pane, nVirtLine)
                          : vdTextSessionFrame::GetWrappedDiffAndFakeNumByVirtLineNum(pane, nVirtLine);
}

int vdTextCompareSession::GetWrappedMatchNumByVirtLineNum(unsigned char pane, int nVirtLine)
{
    return m_pTextWindows ? m_pTextWindows->GetWrappedMatchNumByVirtLineNum(pane, nVirtLine)
                          : vdTextSessionFrame::GetWrappedMatchNumByVirtLineNum(pane, nVirtLine);
}

// The result is unsigned, so a test for a value below 0 never holds on it.
unsigned int vdTextCompareSession::GetWrappedMatchNumByVirtLineNum(unsigned char pane, int nVirtLine) const
{
    // In a const method the member pointer is const but the object behind it is not, so a direct
    // call could pick a non-const overload. The pointer to const admits const members alone.
    const vd::TextSessionWindows* windows = m_pTextWindows;
    return windows ? windows->GetWrappedMatchNumByVirtLineNum(pane, nVirtLine)
                   : vd::TextSessionContext::GetWrappedMatchNumByVirtLineNum(pane, nVirtLine);
}

unsigned int vdTextCompareSession::GetWrappedDiffAndFakeNumByVirtLineNum(unsigned char pane, int nVirtLine) const
{
    const vd::TextSessionWindows* windows = m_pTextWindows;
    return windows ? windows->GetWrappedDiffAndFakeNumByVirtLineNum(pane, nVirtLine)
                   : vd::TextSessionContext::GetWrappedDiffAndFakeNumByVirtLineNum(pane, nVirtLine);
}

// pBlock goes to either callee as it came, neither checked for null nor cleared here.
int vdTextCompareSession::GetWrappedBlockBorder(int nItem, unsigned char pane, int bLineInItem,
                                                vd::stWrappedBlock* pBlock)
{
    return m_pTextWindows ? m_pTextWindows->GetWrappedBlockBorder(nItem, pane, bLineInItem, pBlock)
                          : vdTextSessionFrame::GetWrappedBlockBorder(nItem, pane, bLineInItem, pBlock);
}

void vdTextCompareSession::SetMergedBlock(const stMergedBlockMark& mark)
{
    if (m_pTextWindows)
        m_pTextWindows->SetMergedBlock(mark);
}

void vdTextCompareSession::ResetMergedBlocks()
{
    if (m_pTextWindows)
        m_pTextWindows->ResetMergedBlocks();
}

void vdTextCompareSession::ResetMergedBlocksInto(int pane)
{
    if (m_pTextWindows)
        m_pTextWindows->ResetMergedBlocksInto(pane);
}

// This takes a view mode, while ResetMergedBlocksInto takes a pane; both are int, so a mix-up
// compiles. ViewModeOfFile in the editing code gives 1 for files 0 and 1, and 2 for files 2 and 3.
void vdTextCompareSession::ChopMergedBlock(int viewMode)
{
    if (m_pTextWindows)
        m_pTextWindows->ChopMergedBlock(viewMode);
}

stEditCaret vdTextCompareSession::EditCaret() { return m_pTextWindows ? m_pTextWindows->EditCaret() : stEditCaret{}; }

// Without windows the caret is not kept, so a following EditCaret still returns the default one.
void vdTextCompareSession::PlaceEditCaret(const stEditCaret& caret)
{
    if (m_pTextWindows)
        m_pTextWindows->PlaceEditCaret(caret);
}

void vdTextCompareSession::RestoreTypedCaret()
{
    if (m_pTextWindows)
        m_pTextWindows->RestoreTypedCaret();
}
