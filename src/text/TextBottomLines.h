// CTextBottomLines: the panes' current lines of a text session, which its controller owns: the lines the two
// bottom line views show, the page frames the difference maps draw, the maps following the panes and the
// panes following a pane that moved.
#pragma once

#include "foundation/display/RectVdx.h"

namespace vd {
class TextListView;
}
class CTextModes;

class CTextBottomLines {
public:
    explicit CTextBottomLines(CTextModes& tm) : m_tm(tm) {}
    CTextBottomLines(const CTextBottomLines&) = delete;
    CTextBottomLines& operator=(const CTextBottomLines&) = delete;

    void SetBottomLine(unsigned char btFrame, int nBottomLine, int bConvert, int bSetBottomOnNavigation,
                       int bSetGoNextGoPrev, int bSelectActiveLine, bool bThirdGitFrame = false);
    int GetBottomLine(unsigned char btFrame, int& nBottomLine, bool* pbAnyLineFaked) const;
    void SetBottomAnyLine(unsigned char ucFrame, int iBottomLine);
    int GetBottomAnyLine(unsigned char ucFrame) const;
    void Set_list3_page_bounds3Mode(int nViewMode, tagRECTVDX* old_bounds, tagRECTVDX* old_bounds_L);
    // The page frames a map list (1 left, 2 right) draws now, recomputed from the panes: one in aligned mode,
    // one per pane of the pair in relation-lines mode, none while scaled maps are shown or the pair is not compared.
    int GetMapPageFrames(int nView, tagRECTVDX frames[2]);
    void Redraw_list3_page_bounds3Mode(int nView, int bRedraw);
    // The user moved pane `pane`: each shown map brings the page of its pair into sight and moves its page frame;
    // in relation-lines mode the relation panes link the blocks now in view.
    void ViewsFollowScroll(int pane);
    // The caret of the pane jumped far: with relation lines the other panes follow its current line through the
    // blocks (aligned panes share their rows and followed already).
    void OthersFollowJump(int pane);
    void UpdateLeftScrollableMap(bool showIn, bool resetCountIn, unsigned selectLineIn);
    void UpdateRightScrollableMap(bool showIn, bool resetCountIn, unsigned selectLineIn);
    void UpdateLeftScalableMap(bool showIn);
    void UpdateRightScalableMap(bool showIn);
    void SetDiffMapsActiveLine(unsigned leftMapLineIn, unsigned rightMapLineIn);
    void GetDiffMapsActiveLines(int& leftMapLineOut, int& rightMapLineOut);

private:
    // One map beside its pane (none: nothing to do), or one scale map, brought up to date.
    void UpdateScrollableMap(vd::TextListView* map, int pane, bool showIn, bool resetCountIn, unsigned selectLineIn);
    void ShowScalableMap(bool leftMap, bool showIn);
    // The map list of a pair (1 left, 2 right) when both files of the pair are loaded and compared.
    vd::TextListView* MapWithPageFrame(int nViewMode);
    void PageBoundsOfList(vd::TextListView* list, vd::TextListView* map, int left, int right, tagRECTVDX& rect) const;

    // The controller owns the component, so it outlives it. The current lines themselves stay the
    // controller's fields, which the views and the navigation read.
    CTextModes& m_tm;
};
