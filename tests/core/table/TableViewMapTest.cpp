// The aligned view of a side's rows: virtual to real numbers, the differences-only and matches-only views,
// hiding and the visible numbering, and the neighbour marks of a real-row lookup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "table/TableData.h"

namespace {

// A side of six rows laid out as: match, diff, placeholder, diff, match, gap.
korta::TableData SixRows()
{
    korta::TableData t;
    korta::stLoadTableParams p;
    p.wsOriginalName = L"six.csv";
    p.wcDelimiterSymbol = L',';
    EXPECT_EQ(t.LoadTableDataFromBytes("a\nb\nc\nd\ne\n", p), korta::kLoadOk);
    TableViewMap& map = t.RowMap();
    map.Create(6);
    map.SetVirtualCount(6);
    const std::vector<std::pair<int, unsigned>> items = {{1, kVirtMatch}, {2, kVirtDiff},      {0, kVirtFakedLeft},
                                                         {3, kVirtDiff},  {4, kVirtMatch},     {5, kVirtGapLeft}};
    int v = 0;
    for (const auto& [real, kind] : items) {
        stAddVirtTableItem item;
        item.nRealNum = real;
        item.btVirtualType = static_cast<std::uint8_t>(kind);
        t.AddVirtRowItem(v, item);
        map.CountType(kind);
    }
    t.CreateRowMaps();
    return t;
}

// Rows put in or taken out after a compare move the virtual numbers of the rows after them along; a row put in
// takes the number of the row it goes before, an appended one the next after the view's. (Row 5 faces a gap and
// has no number.)
TEST(TableViewMap, RowEditsMoveTheVirtualNumbersOfLaterRows)
{
    korta::TableData t = SixRows();
    const auto numbers = [&t] {
        std::vector<int> out;
        for (int r = 1; r <= t.GetRowCount(); ++r)
            out.push_back(t.GetVirtualRowNumber(CELLCOORD{0, r, true}));
        return out;
    };
    ASSERT_EQ(numbers(), (std::vector<int>{1, 2, 4, 5, 0}));
    ASSERT_TRUE(t.InsertRow(CELLCOORD{0, 2, true}, korta::RowColDataA{{"x"}, true}));
    EXPECT_EQ(numbers(), (std::vector<int>{1, 2, 3, 5, 6, 1}));
    ASSERT_TRUE(t.RemoveRow(CELLCOORD{0, 3, true}, false));
    EXPECT_EQ(numbers(), (std::vector<int>{1, 2, 4, 5, 0}));
    ASSERT_TRUE(t.AppendRow(korta::RowColDataA{{"y"}, true}));
    EXPECT_EQ(numbers(), (std::vector<int>{1, 2, 4, 5, 0, 6}));
}

TEST(TableViewMap, VirtualRowsMapToRealOnesAndToTheFilteredViews)
{
    korta::TableData t = SixRows();
    const TableViewMap& map = t.RowMap();
    EXPECT_EQ(map.Counter(TableViewMap::kDiff), 2);
    EXPECT_EQ(map.Counter(TableViewMap::kDiffFaked), 1);
    EXPECT_EQ(map.Counter(TableViewMap::kMatch), 2);
    EXPECT_EQ(map.Counter(TableViewMap::kMatchFaked), 1);
    EXPECT_EQ(map.RealOf(3), 0) << "a placeholder has no real row";
    EXPECT_EQ(map.RealOf(4), 3);
    EXPECT_EQ(t.GetVirtualRowNumber(CELLCOORD{0, 3, true}), 4);
    EXPECT_EQ(t.GetRow(3)->ucDiff, 1);
    // Differences view: virtual 2, 3, 4; matches view: virtual 1, 5, 6.
    EXPECT_EQ((std::vector<int>{map.DiffViewItem(1), map.DiffViewItem(2), map.DiffViewItem(3)}),
              (std::vector<int>{2, 3, 4}));
    EXPECT_EQ((std::vector<int>{map.MatchViewItem(1), map.MatchViewItem(2), map.MatchViewItem(3)}),
              (std::vector<int>{1, 5, 6}));
    EXPECT_EQ(map.DiffViewItem(4), -1);
    EXPECT_EQ(map.DiffViewNumber(1), 0) << "a match is outside the differences view";

    // Without maps a visible coordinate has no real row; a real one keeps its own.
    korta::TableData bare;
    korta::stLoadTableParams p;
    p.wsOriginalName = L"bare.csv";
    p.wcDelimiterSymbol = L',';
    ASSERT_EQ(bare.LoadTableDataFromBytes("a\nb\n", p), korta::kLoadOk);
    EXPECT_EQ(bare.GetRealRowNumber(CELLCOORD{0, 1, false}), -1);
    EXPECT_EQ(bare.GetRealRowNumber(CELLCOORD{0, 2, true}), 2);
    EXPECT_EQ(bare.GetRealRowNumber(CELLCOORD{0, 3, true}), -1);
}

TEST(TableViewMap, HiddenRowsLeaveTheVisibleNumberingAndComeBack)
{
    korta::TableData t = SixRows();
    TableViewMap& map = t.RowMap();
    // Hiding takes visible numbers, which are the virtual ones until the numbering is rebuilt.
    map.SetHidden(3, true);
    map.SetHidden(4, true);
    map.UpdateOnHideShow();
    EXPECT_TRUE(map.GetHidden(3));
    EXPECT_TRUE(map.GetHidden(4));
    EXPECT_EQ(map.Counter(TableViewMap::kVisible), 4);
    EXPECT_EQ(map.VirtualFromVisible(3), 5) << "visible rows 3 and 4 are virtual 5 and 6";
    EXPECT_EQ(map.VirtualFromVisible(4), 6);
    EXPECT_EQ(map.HiddenRun(3), (std::vector<std::uint32_t>{2, 3, 4, 5}));
    EXPECT_EQ(map.HiddenCount(), 2);
    int neighbours = 0;
    EXPECT_EQ(t.GetRealRowNumber(CELLCOORD{0, 2, false}, &neighbours), 2);
    EXPECT_EQ(neighbours, 2) << "the row after visible 2 is hidden";
    EXPECT_TRUE(map.ResetHidden());
    EXPECT_FALSE(map.GetHidden(3));
    EXPECT_FALSE(map.GetHidden(4));
    EXPECT_EQ(map.Counter(TableViewMap::kVisible), 6);
}

TEST(TableViewMap, ALightRebuildDropsItemsBeyondTheTable)
{
    korta::TableData t = SixRows();
    TableViewMap& map = t.RowMap();
    map.Create(3);
    map.SetVirtualCount(3);
    int v = 0;
    stAddVirtTableItem beyond;
    beyond.nRealNum = 9;
    beyond.bForLite = true;
    t.AddVirtRowItem(v, beyond);
    EXPECT_EQ(v, 0) << "dropped, the running number stays";
    beyond.bForLite = false;
    t.AddVirtRowItem(v, beyond);
    EXPECT_EQ(v, 1);
    t.CreateRowMaps();
    EXPECT_EQ(map.RealOf(1), 0) << "kept as a placeholder";
}

// Each item of the differences-only and matches-only views finds its way back from its number, and only the
// items of a view have one; the numbering of visible items is the same whether it was just built or written out
// by hiding and showing again.
TEST(TableViewMap, ViewNumbersAndVisibleNumbersLeadBackToTheirItems)
{
    korta::TableData t = SixRows();
    TableViewMap& map = t.RowMap();
    for (int v = 0; v <= 8; ++v) {
        const unsigned kind = map.TypeOf(v);
        const bool inRange = v >= 1 && v <= 6;
        const int d = map.DiffViewNumber(v), m = map.MatchViewNumber(v);
        EXPECT_EQ(d != 0, inRange && kind >= 1 && kind <= 4) << "virtual " << v;
        EXPECT_EQ(m != 0, inRange && !(kind >= 1 && kind <= 4)) << "virtual " << v;
        // Numbers run one ahead of the view's items, as the views were first numbered.
        if (d != 0) {
            EXPECT_EQ(map.DiffViewItem(d - 1), v);
        }
        if (m != 0) {
            EXPECT_EQ(map.MatchViewItem(m - 1), v);
        }
    }
    std::vector<int> built;
    for (int n = 0; n <= 7; ++n)
        built.push_back(map.VirtualFromVisible(n));
    EXPECT_EQ(built, (std::vector<int>{-1, 1, 2, 3, 4, 5, 6, -1}));
    EXPECT_EQ(map.VisibleFromVirtual(6), 6);
    EXPECT_EQ(map.VisibleFromVirtual(7), -1);

    map.SetHidden(2, true);
    map.UpdateOnHideShow();
    EXPECT_EQ(map.VirtualFromVisible(2), 3) << "visible 2 is now the row after the hidden one";
    EXPECT_EQ(map.VisibleFromVirtual(2), -1);
    map.SetHidden(2, false);
    map.UpdateOnHideShow();
    for (int n = 1; n <= 6; ++n) {
        EXPECT_EQ(map.VirtualFromVisible(n), n);
        EXPECT_EQ(map.VisibleFromVirtual(n), n);
    }
    EXPECT_EQ(map.Counter(TableViewMap::kVisible), 6);

    // A side with nothing shown: no item has a visible number.
    TableViewMap empty(TableViewMap::kColumns);
    empty.Create(2);
    empty.SetVirtualCount(2);
    empty.Build(0);
    EXPECT_EQ(empty.VirtualFromVisible(0), -1);
    EXPECT_EQ(empty.VisibleFromVirtual(1), -1);
    EXPECT_EQ(empty.DiffViewNumber(0), 0);
}

// The real numbers read back exactly as written, whether they run on one after another (as a compare lays a side
// out: kept as bits and counted) or not (spelled out from the item that breaks the run on), across the 64-item
// words the counts are kept by; and the runs' presence reads as the written numbers tell.
TEST(TableViewMap, RealNumbersReadBackAsWritten)
{
    // Every seventh item a placeholder; `odd` is the item (if any) written out of the run, with `oddReal`.
    struct Case {
        const char* name;
        TableViewMap::Kind kind;
        int firstReal, items, odd, oddReal;
    };
    const Case cases[] = {
        {"rows in order", TableViewMap::kRows, 1, 150, -1, 0},
        {"rows from a later first", TableViewMap::kRows, 40, 130, -1, 0},
        {"rows breaking the run in the second word", TableViewMap::kRows, 1, 150, 100, 7},
        {"rows starting out of order", TableViewMap::kRows, 1, 70, 0, 3},
        {"columns in order, column 0 first", TableViewMap::kColumns, 0, 140, -1, 0},
        {"columns repeating a number", TableViewMap::kColumns, 0, 140, 64, 2},
    };
    for (const Case& c : cases) {
        TableViewMap map(c.kind);
        map.Create(c.items);
        map.SetVirtualCount(c.items);
        const int none = c.kind == TableViewMap::kRows ? 0 : -1;
        const int first = c.kind == TableViewMap::kRows ? 1 : 0;
        std::vector<int> written;
        int next = c.firstReal;
        for (int v = 0; v < c.items;) {
            int real = v % 7 == 3 ? none : next++;
            if (v == c.odd)
                real = c.oddReal;
            written.push_back(real);
            map.SetEntry(v, real, real == none ? kVirtFakedLeft : kVirtMatch);
        }
        for (int i = 0; i < c.items; ++i)
            ASSERT_EQ(map.RealOf(first + i), written[static_cast<std::size_t>(i)]) << c.name << ", item " << i;
        EXPECT_EQ(map.RealOf(first + c.items), -1) << c.name << ": past the items";
        // A walk reads what each item reads on its own, from before the first item to past the last, and from
        // within a word.
        const auto walkReadsEach = [&](const char* when) {
            for (const int from : {first - 3, first + 70}) {
                std::vector<int> walked, asked;
                map.ForEachRealOf(from, first + c.items + 2, [&](int v, int real) {
                    walked.push_back(real);
                    asked.push_back(map.RealOf(v));
                });
                EXPECT_EQ(walked, asked) << c.name << ", " << when << ", from " << from;
                EXPECT_EQ(walked.size(), static_cast<std::size_t>(first + c.items + 3 - from)) << c.name;
            }
        };
        walkReadsEach("as written");
        // Item 3 of every seven has no real item; a run of it alone is absent, one with its neighbour present.
        EXPECT_FALSE(map.RunState(first + 66, first + 66).present) << c.name;
        EXPECT_EQ(map.RunState(first + 66, first + 67).present, written[67] > 0) << c.name;
        // Overwriting an item with another number, after the run, reads back too.
        int again = 5;
        map.SetEntry(again, 1000, kVirtMatch);
        EXPECT_EQ(map.RealOf(first + 5), 1000) << c.name;
        EXPECT_EQ(map.RealOf(first + 6), written[6]) << c.name;
        walkReadsEach("overwritten");
    }

    // Hiding an item beyond those written adds zeroed items, which for columns name column 0.
    TableViewMap columns(TableViewMap::kColumns);
    columns.Create(10);
    columns.SetVirtualCount(10);
    int v = 0;
    columns.SetEntry(v, 0, kVirtMatch);
    columns.SetEntry(v, 1, kVirtMatch);
    columns.Build(2);
    columns.SetHidden(6, false);
    EXPECT_EQ(columns.RealOf(6), 0) << "showing an unwritten item writes nothing";
    columns.SetHidden(4, true);
    EXPECT_EQ(columns.RealOf(1), 1);
    EXPECT_EQ(columns.RealOf(2), 0);
    EXPECT_EQ(columns.RealOf(3), 0);
}

} // namespace
