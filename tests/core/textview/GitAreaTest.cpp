// The Git area of panes 1 and 2: the bracket geometry, the walk that finds the blocks on a page of rows, the
// figure each block draws, the boxes laid out from a real compare, and the hit tests clicks go through.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/LineTableItem.h"
#include "support/ComparedTextPair.h"
#include "textview/GitArea.h"

namespace {

// A pane's rows written one character a row: '.' a matching row, 'd' a difference row inside a block, '[' its
// first line, ']' its last line, 'o' a block of one row, 'O' the same on a placeholder row, '~' a
// later row of the wrapped line above it (same state as that row). Digits after a row's letter give its block
// number. The marks are those of side 0 unless `side` is 1.
struct Rows {
    std::vector<vd::stGitAreaRow> rows;

    Rows(const std::string& text, int side = 0, unsigned otherSideBlock = 0)
    {
        const unsigned char first = side == 0 ? kGitTopA : kGitTopB, last = side == 0 ? kGitBottomA : kGitBottomB;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (c >= '0' && c <= '9') {
                rows.back().resultNumber = rows.back().resultNumber * 10 + static_cast<unsigned>(c - '0');
                continue;
            }
            vd::stGitAreaRow r;
            if (c == '~') {
                r = rows.back();
                rows.back().lastRowOfLine = false;
                r.firstRowOfLine = false;
                // The line's marks stay on its record; only its first row may start and its last row end.
                rows.push_back(r);
                continue;
            }
            r.state = c == '.' ? 0 : c == 'O' ? 2 : 1;
            r.gitFlags = c == '[' ? first : c == ']' ? last : (c == 'o' || c == 'O') ? (first | last) : 0;
            r.otherResultNumber = otherSideBlock;
            rows.push_back(r);
        }
    }
    vd::GitAreaRowReader Reader() const
    {
        return [this](int row, vd::stGitAreaRow& out) {
            if (row < 0 || row >= static_cast<int>(rows.size()))
                return false;
            out = rows[static_cast<std::size_t>(row)];
            return true;
        };
    }
};

struct Found {
    int first, last;
    bool firstVisible, lastVisible;
    unsigned number;
};

} // namespace

TEST(GitArea, GeometryOfTheBracketAndTheBox)
{
    struct Case {
        int left, right;
        int half, tick, lineX, tickEnd, boxLeft;
    } cases[] = {
        {40, 64, 12, 1, 52, 63, 44},  // a usual area: the box centred, the line through its middle
        {0, 33, 16, 2, 17, 31, 8},    // odd widths round toward zero
        {10, 20, 5, 0, 15, 20, 7},    // narrower than the box: it overhangs to the left equally
    };
    for (const Case& c : cases) {
        const vd::stGitAreaGeometry g = vd::GitAreaGeometry(c.left, c.right);
        SCOPED_TRACE(c.left);
        EXPECT_EQ(g.half, c.half);
        EXPECT_EQ(g.tick, c.tick);
        EXPECT_EQ(g.lineX, c.lineX);
        EXPECT_EQ(g.tickEndX, c.tickEnd);
        EXPECT_EQ(g.boxLeft, c.boxLeft);
        EXPECT_EQ(g.boxRight, c.boxLeft + vd::kGitBoxSize);
    }
}

TEST(GitArea, BlocksFoundOnAPage)
{
    struct Case {
        const char* name;
        const char* rows;
        int side, top, perPage;
        std::vector<Found> expected;
        unsigned otherSideBlock = 0;
    } cases[] = {
        {"a block wholly on the page", ".[3dd].", 0, 0, 6, {{1, 4, true, true, 3}}},
        {"a one-row block and a longer one", ".o1..[2].", 0, 0, 8, {{1, 1, true, true, 1}, {4, 5, true, true, 2}}},
        {"a block that began above the page ends on it", "[4ddd]5..", 0, 2, 4, {{0, 4, false, true, 5}}},
        {"a block that goes on below the page", "..[6ddddd]", 0, 0, 4, {{2, 8, true, false, 6}}},
        // A page inside one block draws over the whole page: the block is cut just past both its ends.
        {"the page lies inside one block: the last row names it", "[dd7dd8dd]", 0, 2, 2, {{1, 5, false, false, 8}}},
        {"inside one block, a last row without a number takes the nearest above", "[9ddddd]", 0, 2, 2,
         {{1, 5, false, false, 9}}},
        {"a match row on an unmarked page: no block", "[dd.dd]", 0, 1, 3, {}},
        {"pane 2 reads its own marks, not pane 1's", ".[2d].", 1, 0, 5, {{1, 3, true, true, 2}}},
        {"a wrapped first line starts the block on its first row; its last line ends it on its last row",
         ".[1~d]~~.", 0, 0, 8, {{1, 6, true, true, 1}}},
        {"a placeholder row takes the other side's block", ".O..", 0, 0, 3, {{1, 1, true, true, 11}}, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Rows rows(c.rows, c.side, c.otherSideBlock);
        const std::vector<vd::stGitAreaBlock> blocks = vd::FindGitBlocks(c.side, c.top, c.perPage, rows.Reader());
        ASSERT_EQ(blocks.size(), c.expected.size());
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            const Found& e = c.expected[i];
            EXPECT_EQ(blocks[i].firstRow, e.first);
            EXPECT_EQ(blocks[i].lastRow, e.last);
            EXPECT_EQ(blocks[i].firstVisible, e.firstVisible);
            EXPECT_EQ(blocks[i].lastVisible, e.lastVisible);
            EXPECT_EQ(blocks[i].resultNumber, e.number);
        }
    }
    // Pane 2 does not read pane 1's marks: to it the rows are one unmarked page with a match row.
    EXPECT_TRUE(vd::FindGitBlocks(1, 0, 5, Rows(".[2d].", 0).Reader()).empty());
}

TEST(GitArea, FigureOfABlock)
{
    const vd::stGitAreaGeometry g = vd::GitAreaGeometry(40, 64); // line at 52, ticks to 63
    const int h = 17;
    struct Case {
        const char* name;
        vd::stGitAreaBlock block;
        int top, perPage, rowHeight;
        bool box;
        int boxTop;
        std::vector<vd::stGitAreaLine> lines;
    } cases[] = {
        {"one row: the box alone", {2, 2, true, true, 1, 2}, 0, 10, h, true, 34 + 8 - 8, {}},
        {"three rows: line above and below the box, a tick at each end",
         {1, 3, true, true, 1, 1},
         0,
         10,
         h,
         true,
         17 + 25 - 8,
         {{52, 17, 52, 34}, {52, 50, 52, 67}, {52, 17, 63, 17}, {52, 67, 63, 67}}},
        {"cut by the top of the list: the line starts at 0 and has no top tick",
         {0, 4, false, true, 1, 3},
         2,
         10,
         h,
         true,
         25 - 8,
         {{52, 0, 52, 17}, {52, 33, 52, 50}, {52, 50, 63, 50}}},
        {"rows too low for the box: a line and its ticks, no box",
         {0, 0, true, true, 1, 0},
         0,
         10,
         10,
         false,
         0,
         {{52, 0, 52, 10}, {52, 0, 63, 0}, {52, 9, 63, 9}}},
        {"taller than the page: the box in the middle of the rows shown",
         {-1, 12, false, false, 1, 6},
         0,
         5,
         h,
         true,
         51 - 8,
         {{52, 0, 52, 43}, {52, 59, 52, 101}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const vd::stGitBlockFigure f = vd::GitBlockFigure(g, c.block, c.top, c.perPage, c.rowHeight);
        EXPECT_EQ(f.box, c.box);
        if (c.box) {
            EXPECT_EQ(f.boxTop, c.boxTop);
        }
        ASSERT_EQ(f.lines.size(), c.lines.size());
        for (std::size_t i = 0; i < f.lines.size(); ++i) {
            EXPECT_EQ(f.lines[i].x0, c.lines[i].x0) << i;
            EXPECT_EQ(f.lines[i].y0, c.lines[i].y0) << i;
            EXPECT_EQ(f.lines[i].x1, c.lines[i].x1) << i;
            EXPECT_EQ(f.lines[i].y1, c.lines[i].y1) << i;
        }
    }
}

TEST(GitArea, ABlockTallerThanThePageKeepsItsBoxInTheMiddleWhileScrolling)
{
    const Rows rows("..[1dddddddddddddddddd]");
    const vd::stGitAreaGeometry g = vd::GitAreaGeometry(0, 24);
    std::vector<int> boxTops;
    for (int top : {0, 1, 2, 5}) {
        const auto blocks = vd::FindGitBlocks(0, top, 4, rows.Reader());
        ASSERT_EQ(blocks.size(), 1u) << top;
        const vd::stGitBlockFigure f = vd::GitBlockFigure(g, blocks[0], top, 4, 16);
        ASSERT_TRUE(f.box) << top;
        boxTops.push_back(f.boxTop);
    }
    // The box stays in the middle of the block's shown part: it moves up as the block's start scrolls up, and
    // stays in the middle of the page once the block fills it.
    EXPECT_EQ(boxTops, (std::vector<int>{32 + 24 - 8, 16 + 32 - 8, 40 - 8, 40 - 8}));
}

TEST(GitArea, HitTestsIncludeEveryEdgeAndTakeTheFirstBox)
{
    std::vector<stGitCheckBoxData> boxes(3);
    boxes[0].rctBorders_ = {10, 20, 26, 36};
    boxes[0].uiResultNum_ = 4;
    boxes[0].ullTimeId_ = 99;
    boxes[1].rctBorders_ = {10, 30, 26, 46}; // overlaps the first: the first drawn wins
    boxes[1].uiResultNum_ = 5;
    boxes[2].rctBorders_ = {10, 60, 26, 76};
    boxes[2].uiResultNum_ = 0;
    struct Case {
        const char* name;
        long long x, y;
        unsigned expected;
    } cases[] = {
        {"inside", 15, 25, 4}, {"on the left and top edges", 10, 20, 4}, {"on the right and bottom edges", 26, 36, 4},
        {"in the overlap", 20, 33, 4}, {"only in the second", 20, 40, 5}, {"right of the right edge", 27, 25, 0},
        {"below every box", 15, 77, 0}, {"on a box of block 0: told as a miss", 15, 65, 0},
    };
    for (const Case& c : cases) {
        stGitCheckBoxData out;
        EXPECT_EQ(vd::FindGitCheckBoxAt(boxes, c.x, c.y, &out), c.expected) << c.name;
        if (c.expected) {
            EXPECT_EQ(out.uiResultNum_, c.expected) << c.name;
        }
    }
    stGitCheckBoxData out;
    ASSERT_EQ(vd::FindGitCheckBoxAt(boxes, 26, 36, &out), 4u);
    EXPECT_EQ(out.ullTimeId_, 99u);
    EXPECT_EQ(out.rctBorders_.bottom, 36);
    EXPECT_EQ(vd::FindGitCheckBoxAt(boxes, 26, 36, nullptr), 4u);

    EXPECT_EQ(vd::FindGitCheckBoxOf(boxes, 5, &out), 5);
    EXPECT_EQ(out.rctBorders_.top, 30);
    EXPECT_EQ(vd::FindGitCheckBoxOf(boxes, 6, &out), 0);
    EXPECT_EQ(vd::FindGitCheckBoxOf(boxes, -1, &out), 0);

    out.ResetData();
    EXPECT_EQ(out.uiResultNum_, 0u);
    EXPECT_EQ(out.iActiveVirtualLine_, -1);
    EXPECT_EQ(out.rctBorders_.right, 0);
}

// Boxes laid out from a real compare whose changed line carries a one-row Git mark on each side.
TEST(GitArea, BoxesOfARealCompareAndWhenThereAreNone)
{
    ComparedTextPair pair("a\nb\nc\nd\n", "a\nX\nc\nd\n");
    ASSERT_TRUE(pair.compared);
    vd::stTextPaneState s;
    s.mtw = &pair.session.front;
    s.result12 = &pair.result;
    s.file1 = s.file2 = true;
    s.gitConflict = true;
    for (unsigned char side : {0, 1}) {
        LineTableItem* item = pair.session.front.GetLineDataOnly(side, 2, 0, 0);
        ASSERT_NE(item, nullptr);
        item->ucGitFlags = side == 0 ? (kGitTopA | kGitBottomA) : (kGitTopB | kGitBottomB);
    }
    // Side A of the block is in the merged text.
    ChangeInfoInterface* block = pair.result.GetList();
    ASSERT_NE(block, nullptr);
    stChangeInfoTemp chi;
    chi.From0 = block->From0();
    chi.To0 = block->To0();
    chi.From1 = block->From1();
    chi.To1 = block->To1();
    chi.chr = block->Chr();
    chi.gitChange.bInited_ = true;
    chi.gitChange.uiFlags_ = kGitSideAInResult & 0x01;
    chi.gitChange.ullTimeId_ = 42;
    block->GetDataFromChi(chi);
    const unsigned number = static_cast<unsigned>(block->ResultNumber());

    const int rowHeight = 17, ruler = 20;
    for (int pane : {1, 2}) {
        SCOPED_TRACE(pane);
        const vd::stGitAreaLayout layout = vd::LayoutGitArea(s, pane, 30, 54, 0, 10, rowHeight, ruler);
        ASSERT_EQ(layout.boxes.size(), 1u);
        const stGitCheckBoxData& box = layout.boxes[0];
        EXPECT_EQ(box.uiResultNum_, number);
        EXPECT_EQ(box.bMerged_, pane == 1) << "only side A is taken";
        EXPECT_EQ(box.ullTimeId_, 42u);
        EXPECT_EQ(box.iActiveVirtualLine_, 1);
        // Row 1 spans y 17 to 34 below the ruler; the box is centred on it.
        EXPECT_EQ(box.rctBorders_.left, 34);
        EXPECT_EQ(box.rctBorders_.top, ruler + 17 + 8 - 8);
        EXPECT_EQ(box.rctBorders_.bottom, box.rctBorders_.top + vd::kGitBoxSize);
        EXPECT_TRUE(layout.lines.empty()) << "a one-row block draws its box alone";
    }

    struct Case {
        const char* name;
        int pane;
        void (*change)(vd::stTextPaneState&);
    } none[] = {
        {"not a Git conflict session (a diff, review or version session)", 1,
         [](vd::stTextPaneState& t) { t.gitConflict = false; }},
        {"only differences shown", 1, [](vd::stTextPaneState& t) { t.showFilter = 1; }},
        {"only matches shown", 2, [](vd::stTextPaneState& t) { t.showFilter = 2; }},
        {"the merged pane", 3, [](vd::stTextPaneState&) {}},
        {"the pane's file is not there", 2, [](vd::stTextPaneState& t) { t.file2 = false; }},
    };
    for (const Case& c : none) {
        vd::stTextPaneState t = s;
        c.change(t);
        EXPECT_TRUE(vd::LayoutGitArea(t, c.pane, 30, 54, 0, 10, rowHeight, ruler).boxes.empty()) << c.name;
        EXPECT_FALSE(vd::ShowsGitArea(t, c.pane)) << c.name;
    }
}

// A block of tens of thousands of lines: its far end comes from the line tables' marks, and every page sees the
// blocks and boxes that reading the rows one by one gives.
TEST(GitArea, AHugeBlockGivesTheSameBlocksAsReadingEveryRow)
{
    constexpr int kInserted = 60000;
    std::string left = "a\n";
    for (int i = 0; i < kInserted; ++i)
        left += "inserted " + std::to_string(i) + "\n";
    left += "b\nc\nd\n";
    ComparedTextPair pair(left, "a\nb\nc\nd\n");
    ASSERT_TRUE(pair.compared);
    vd::stTextPaneState s;
    s.mtw = &pair.session.front;
    s.result12 = &pair.result;
    s.file1 = s.file2 = true;
    s.gitConflict = true;
    // The inserted lines make one block of pane 1; a one-line block follows on line "c".
    auto mark = [&](int line, unsigned char flags) {
        LineTableItem* item = pair.session.front.GetLineDataOnly(0, line, 0, 0);
        ASSERT_NE(item, nullptr) << line;
        item->ucGitFlags = flags;
    };
    mark(2, kGitTopA);
    mark(kInserted + 1, kGitBottomA);
    mark(kInserted + 3, kGitTopA | kGitBottomA);
    const int rows = static_cast<int>(pair.session.front.GetVirtCount(0));
    ASSERT_GE(rows, kInserted + 4);

    struct Case {
        const char* name;
        int top;
        int firstRow, lastRow; // of the first block found
    } cases[] = {
        {"the block starts on the page and ends far below", 0, 1, kInserted},
        {"the page lies inside the block", kInserted / 2, kInserted / 2 - 1, kInserted / 2 + 21},
        {"the block ends on the page, started far above", kInserted - 5, 1, kInserted},
        {"past the block", kInserted + 1, kInserted + 2, kInserted + 2},
    };
    constexpr int kPerPage = 20;
    auto sameBlocks = [&](int pane, int top) {
        const vd::GitAreaRowReader reader = vd::PaneGitRows(s, pane);
        const std::vector<vd::stGitAreaBlock> walked = vd::FindGitBlocks(pane - 1, top, kPerPage, reader);
        const std::vector<vd::stGitAreaBlock> sought =
            vd::FindGitBlocks(pane - 1, top, kPerPage, reader, vd::PaneGitMarks(s, pane));
        EXPECT_EQ(sought.size(), walked.size());
        for (std::size_t i = 0; i < std::min(walked.size(), sought.size()); ++i) {
            EXPECT_EQ(sought[i].firstRow, walked[i].firstRow) << i;
            EXPECT_EQ(sought[i].lastRow, walked[i].lastRow) << i;
            EXPECT_EQ(sought[i].firstVisible, walked[i].firstVisible) << i;
            EXPECT_EQ(sought[i].lastVisible, walked[i].lastVisible) << i;
            EXPECT_EQ(sought[i].resultNumber, walked[i].resultNumber) << i;
            EXPECT_EQ(sought[i].foundAt, walked[i].foundAt) << i;
        }
        // The painted boxes are those of the walked blocks.
        const vd::stGitAreaLayout layout = vd::LayoutGitArea(s, pane, 30, 54, top, kPerPage, 17, 0);
        const vd::stGitAreaGeometry g = vd::GitAreaGeometry(30, 54);
        std::vector<int> expectedTops;
        for (const vd::stGitAreaBlock& b : walked) {
            const vd::stGitBlockFigure f = vd::GitBlockFigure(g, b, top, kPerPage, 17);
            if (f.box)
                expectedTops.push_back(f.boxTop);
        }
        EXPECT_EQ(layout.boxes.size(), expectedTops.size());
        for (std::size_t i = 0; i < std::min(expectedTops.size(), layout.boxes.size()); ++i)
            EXPECT_EQ(layout.boxes[i].rctBorders_.top, expectedTops[i]) << i;
        return walked;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<vd::stGitAreaBlock> walked = sameBlocks(1, c.top);
        ASSERT_FALSE(walked.empty());
        EXPECT_EQ(walked[0].firstRow, c.firstRow);
        EXPECT_EQ(walked[0].lastRow, c.lastRow);
        // Pane 2's placeholders opposite the inserted lines carry the block's marks of its side.
        SCOPED_TRACE("pane 2");
        sameBlocks(2, c.top);
    }
}
