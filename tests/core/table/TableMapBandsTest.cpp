// The difference map's bands: rows spread over the height with each side's state, several rows on one pixel
// keeping their difference or their rows of one side, a map position found back as its row, and the frame of a
// grid's page.
#include <gtest/gtest.h>

#include <string>

#include "TablePairFixture.h"
#include "table/TableMapBands.h"
#include "table/TableWrapper.h"

namespace {

// With at least a pixel for each row, the height is shared evenly: 40 pixels over 4 rows put row 2
// at 20 to 30.
TEST(TableMapBands, EachRowGetsItsShareOfTheHeightWithTheStateOfBothSides)
{
    CTableWrapper w;
    // Aligned rows: 0 equal, 1 changed, 2 only on the left, 3 equal.
    ASSERT_TRUE(vdtest::CompareTablePair(w, "1,a\n2,b\n3,c\n4,d\n", "1,a\n2,B\n4,d\n"));
    // The wanted bands below depend on this alignment; if the changed row were split into a
    // deleted and an inserted one there would be five rows.
    ASSERT_EQ(w.GetVirtualRowCount(), 4);
    const std::vector<vd::stTableMapBand> bands = vd::TableMapBands(w, 40);
    ASSERT_EQ(bands.size(), 4u);
    // A bottom is the first pixel after its band, so it equals the next band's top. A row on one
    // side alone is a difference there and absent on the other.
    struct Want {
        int top, bottom;
        vd::TableMapState left, right;
    } want[] = {
        {0, 10, vd::MAP_MATCH, vd::MAP_MATCH},
        {10, 20, vd::MAP_DIFFERENT, vd::MAP_DIFFERENT},
        {20, 30, vd::MAP_DIFFERENT, vd::MAP_ABSENT},
        {30, 40, vd::MAP_MATCH, vd::MAP_MATCH},
    };
    for (std::size_t i = 0; i < bands.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(bands[i].top, want[i].top);
        EXPECT_EQ(bands[i].bottom, want[i].bottom);
        EXPECT_EQ(bands[i].left, want[i].left);
        EXPECT_EQ(bands[i].right, want[i].right);
    }
    // A map without height has no bands, so a caller must not index the result before checking it.
    EXPECT_TRUE(vd::TableMapBands(w, 0).empty());
}

TEST(TableMapBands, ADifferenceAmongManyRowsOnOnePixelStillShows)
{
    // Row 777 is the single changed one. With ten rows to a pixel it shares pixel 77 with rows 770
    // to 779, and it must win over its nine equal neighbours.
    std::string left, right;
    for (int i = 0; i < 1000; ++i) {
        left += std::to_string(i) + ",same\n";
        right += std::to_string(i) + (i == 777 ? ",other\n" : ",same\n");
    }
    CTableWrapper w;
    ASSERT_TRUE(vdtest::CompareTablePair(w, left, right));
    const std::vector<vd::stTableMapBand> bands = vd::TableMapBands(w, 100);
    ASSERT_EQ(bands.size(), 100u) << "one band a pixel";
    for (const vd::stTableMapBand& b : bands) {
        SCOPED_TRACE(b.top);
        EXPECT_EQ(b.bottom, b.top + 1);
        // Both sides have the changed row, so both show the difference on that pixel.
        EXPECT_EQ(b.left, b.top == 77 ? vd::MAP_DIFFERENT : vd::MAP_MATCH);
        EXPECT_EQ(b.right, b.left);
    }
}

TEST(TableMapBands, ASideShowsAbsentOnlyWhereABandHasNoneOfItsRows)
{
    // Rows 305 to 594 only on the left, ten rows a pixel: bands 30 and 59 hold some rows of both sides.
    std::string left, right;
    // Band 30 covers rows 300 to 309: the first five are on both sides, the rest on the left
    // alone. Band 59 is the mirror case, with 590 to 594 on the left alone.
    for (int i = 0; i < 1000; ++i) {
        left += std::to_string(i) + ",same\n";
        if (i < 305 || i > 594)
            right += std::to_string(i) + ",same\n";
    }
    CTableWrapper w;
    ASSERT_TRUE(vdtest::CompareTablePair(w, left, right));
    // The row numbers in the wanted ranges hold only if the left-only rows add no extra aligned
    // rows.
    ASSERT_EQ(w.GetVirtualRowCount(), 1000);
    const std::vector<vd::stTableMapBand> bands = vd::TableMapBands(w, 100);
    ASSERT_EQ(bands.size(), 100u);
    // Both ends of a range are included. In bands 30 and 59 the right side still shows a match,
    // because the rows it does have there are equal, while the left counts its lone rows as a
    // difference.
    struct Want {
        int first, last;
        vd::TableMapState left, right;
    } want[] = {
        {0, 29, vd::MAP_MATCH, vd::MAP_MATCH},
        {30, 30, vd::MAP_DIFFERENT, vd::MAP_MATCH},
        {31, 58, vd::MAP_DIFFERENT, vd::MAP_ABSENT},
        {59, 59, vd::MAP_DIFFERENT, vd::MAP_MATCH},
        {60, 99, vd::MAP_MATCH, vd::MAP_MATCH},
    };
    for (const Want& range : want)
        for (int i = range.first; i <= range.last; ++i) {
            SCOPED_TRACE(i);
            const vd::stTableMapBand& b = bands[static_cast<std::size_t>(i)];
            EXPECT_EQ(b.top, i);
            EXPECT_EQ(b.bottom, i + 1);
            EXPECT_EQ(b.left, range.left);
            EXPECT_EQ(b.right, range.right);
        }
}

TEST(TableMapBands, AMapPositionFindsItsRow)
{
    // Position 19 gives 19 * 4 / 40 = 1, and 77 of 100 pixels gives 770, the first of the ten rows
    // there. Positions outside the map are held to the first or last row; without rows or height
    // there is no row, hence -1.
    struct Case {
        int rows, height, y, row;
    } cases[] = {
        {4, 40, 0, 0}, {4, 40, 19, 1}, {4, 40, 39, 3}, {4, 40, 400, 3}, {4, 40, -5, 0},
        {1000, 100, 77, 770}, {0, 40, 5, -1}, {4, 0, 5, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vd::TableMapRowAt(c.rows, c.height, c.y), c.row) << c.rows << " rows, y " << c.y;
}

TEST(TableMapBands, AGridsPageIsFramedOnThePixelsOfItsRows)
{
    // The last row is included in the page, so rows 1 to 2 end where row 3 starts, at 30. Rows 775
    // to 776 begin and end within pixel 77, so the frame is widened to one pixel.
    struct Case {
        const char* what;
        int rows, height, first, last, top, bottom;
    } cases[] = {
        {"rows taller than a pixel", 4, 40, 1, 2, 10, 30},
        {"the whole table on the page", 4, 40, 0, 9, 0, 40},
        {"many rows a pixel", 1000, 100, 770, 799, 77, 80},
        {"a page under a pixel still shows", 1000, 100, 775, 776, 77, 78},
        {"a page past the end keeps to the last row", 10, 100, 20, 30, 90, 100},
        {"no rows", 0, 40, 0, 3, 0, 0},
        {"no height", 4, 0, 0, 3, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const vd::stTableMapPage page = vd::TableMapPage(c.rows, c.height, c.first, c.last);
        EXPECT_EQ(page.top, c.top);
        EXPECT_EQ(page.bottom, c.bottom);
    }
    // The frame lies on the bands of its first and last rows.
    CTableWrapper w;
    ASSERT_TRUE(vdtest::CompareTablePair(w, "1,a\n2,b\n3,c\n4,d\n", "1,a\n2,B\n4,d\n"));
    // A height of 37 does not divide by 4 rows, so the edges are rounded. Frame and bands meet
    // only if both round the same way.
    const std::vector<vd::stTableMapBand> bands = vd::TableMapBands(w, 37);
    const vd::stTableMapPage page = vd::TableMapPage(4, 37, 1, 2);
    EXPECT_EQ(page.top, bands[1].top);
    EXPECT_EQ(page.bottom, bands[2].bottom);
}

// The map grid gives each row its own pixels from its top row down, follows a page that leaves its rows, and finds
// a position's row.
TEST(TableMapBands, TheMapGridShowsRowsFromItsTopAndFollowsThePage)
{
    CTableWrapper w;
    ASSERT_TRUE(vdtest::CompareTablePair(w, "1,a\n2,b\n3,c\n4,d\n", "1,a\n2,B\n4,d\n"));
    // At 3 pixels a row from row 1, the rows stand at 0, 3 and 6. The grid does not stretch them
    // to fill the 100 pixels.
    const std::vector<vd::stTableMapBand> bands = vd::TableMapGridBands(w, 3, 1, 100);
    ASSERT_EQ(bands.size(), 3u) << "rows 1 to 3, the map's height left over";
    EXPECT_EQ(bands[0].top, 0);
    EXPECT_EQ(bands[0].bottom, 3);
    EXPECT_EQ(bands[0].left, vd::MAP_DIFFERENT);
    EXPECT_EQ(bands[1].top, 3);
    EXPECT_EQ(bands[1].right, vd::MAP_ABSENT);
    EXPECT_EQ(bands[2].left, vd::MAP_MATCH);
    // The third row starts at pixel 6 and would end at 9, past the height of 7.
    EXPECT_EQ(vd::TableMapGridBands(w, 3, 0, 7).size(), 3u) << "a row cut by the bottom edge still shows";

    // The top moves no further than the page needs: for rows 170 to 199 with 100 visible it
    // becomes 199 - 100 + 1 = 100. It is then held to the table, so 120 rows allow at most 20, and
    // a table shorter than the map starts at 0.
    struct Top {
        const char* what;
        int rows, visible, top, first, last, want;
    } tops[] = {
        {"a page in view keeps the top", 1000, 100, 50, 60, 80, 50},
        {"a page above moves the top up to it", 1000, 100, 50, 10, 30, 10},
        {"a page below brings its last row to the bottom", 1000, 100, 50, 170, 199, 100},
        {"a page taller than the map starts at its first row", 1000, 10, 50, 300, 330, 300},
        {"never past the last rows", 120, 100, 0, 110, 119, 20},
        {"fewer rows than the map", 30, 100, 5, 0, 29, 0},
    };
    for (const Top& c : tops)
        EXPECT_EQ(vd::TableMapGridTop(c.rows, c.visible, c.top, c.first, c.last), c.want) << c.what;

    // Row 110 is ten rows below the top row 100, so at 4 pixels a row the frame starts at 40 and
    // ends after row 119 at 80.
    const vd::stTableMapPage page = vd::TableMapGridPage(4, 100, 110, 119);
    EXPECT_EQ(page.top, 40);
    EXPECT_EQ(page.bottom, 80);
    // Pixel 41 lies in the eleventh row shown, 100 + 41 / 4 = 110. Unlike TableMapRowAt, a
    // position below the last row is not held to it but gives -1.
    EXPECT_EQ(vd::TableMapGridRowAt(200, 4, 100, 41), 110);
    EXPECT_EQ(vd::TableMapGridRowAt(200, 4, 100, 400), -1) << "below the last row";
    EXPECT_EQ(vd::TableMapGridRowAt(0, 4, 0, 1), -1);
}

} // namespace
