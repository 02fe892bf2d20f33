// vdTextNavigationHost: the text session as the difference navigator sees it, over the text controller and
// the frame's text windows.
#pragma once

#include "textview/NavigationHost.h"

class CTextModes;
class vdTextSessionFrame;

namespace vd {
class TextListView;
}

class vdTextNavigationHost final : public NavigationHost {
public:
    vdTextNavigationHost(vdTextSessionFrame* pFrame, CTextModes* pTextModes)
        : m_pFrame(pFrame), m_pTextModes(pTextModes)
    {
    }

    bool HasSessionRecord() override;
    bool IsGitMode(int bNotInDiffMode) override;
    bool RelationLinesMode() override;
    bool WrapLongLines() override;
    bool ShiftDown() override;
    CMainTextWrapper* GetTextData() override;
    bool AfterMergePending() override;
    void ClearAfterMerge() override;
    int AfterMergeSourceSide() override;

    bool HasPane(int pane) override { return Pane(pane) != nullptr; }
    long long GetFirstSelectedItem(int pane) override;
    long long GetLastSelectedItem(int pane) override;
    void SelectSingleLine(int pane, int row) override;
    void EnsureVisible(int pane, int row) override;
    void RedrawRow(int pane, int row) override;
    void RedrawPane(int pane) override;
    void ScrollPaneTo(int pane, int top) override;
    int GetTopIndex(int pane) override;

    void RedrawPageBounds(int pair) override;
    void MapsFollowPane(int pair, int pane) override;
    void RedrawBottomLines() override;
    bool UseVSyncScroll() override;
    int GetBottomLine(int frame) override;
    void SetBottomLine(int frame, int line, bool bSetGoNextGoPrev) override;

    void enableGotoNext(bool bEnable) override;
    void enableGotoPrev(bool bEnable) override;

    int GetWrappedBlockBorder(int row, int pane, int mode) override;

private:
    // The text list of pane 1..3; null for other numbers or when the frame has not made it.
    vd::TextListView* Pane(int pane) const;

    vdTextSessionFrame* m_pFrame;
    CTextModes* m_pTextModes;
};
