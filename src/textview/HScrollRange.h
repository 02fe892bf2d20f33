// The horizontal scroll ranges of the text panes and of the line-detail pane, from the longest line of the
// compared files and the room each pane has for text.
#pragma once

namespace vd {

// One bar's range in shown columns: positions 0 .. max, a page of `page` columns.
struct stHScrollRange {
    int max = 0;
    int page = 0;
    bool used = false; // the bar's pane shows a file; an unused bar is set back to position 0
};

struct stHScrollInput {
    // Longest lines in columns: file 1 and file 2 of pair 1-2, file 2 and file 3 of pair 2-3.
    int longest1_12 = 0, longest2_12 = 0, longest2_23 = 0, longest3_23 = 0;
    bool threeWay = false;
    bool file1 = false, file2 = false, file3 = false;
    // The average character width of the panes' font; 0 or less when it cannot be measured.
    double charWidth = 0;
    // Client widths of panes 1 to 3 and the width of the gutter (line numbers and difference indicator).
    int clientWidth[3] = {0, 0, 0};
    int gutterWidth = 0;
    // Width of the vertical scroll bar beside a pane's text.
    int vScrollWidth = 0;
};

struct stHScrollRanges {
    stHScrollRange pane[3];
    stHScrollRange lineDetail;
};

// The ranges every bar gets: each pane's maximum is the longest line of the compare (pane 3's one page
// longer), its page the columns its text area holds; the line-detail bar takes the widest page.
stHScrollRanges ComputeHScrollRanges(const stHScrollInput& in);

} // namespace vd
