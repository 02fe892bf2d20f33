// Where the tree list keeps its rows: a row's children in one block behind one word that holds the row's source
// too, and the rows in a pool of blocks that are given back once empty.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#include "widgets/TreeListChildren.h"
#include "widgets/TreeListRowPool.h"

namespace {

// Children are held by their names in the rows' pool: the rows here are records of that pool, taken as they are
// first asked for and kept for the whole run.
kortaTreeListItem* Row(std::uintptr_t n)
{
    static std::vector<kortaTreeListItem*> rows;
    while (rows.size() <= n)
        rows.push_back(static_cast<kortaTreeListItem*>(kortaTreeListChildren::Rows().Take()));
    return rows[n];
}

std::vector<kortaTreeListItem*> Held(const kortaTreeListChildren& children)
{
    return std::vector<kortaTreeListItem*>(children.begin(), children.end());
}

TEST(TreeListChildren, InsertsAndErasesAnywhereAsAVectorDoesThroughGrowth)
{
    kortaTreeListChildren children;
    std::vector<kortaTreeListItem*> expected;
    EXPECT_TRUE(children.empty());
    EXPECT_EQ(children.begin(), children.end());
    // Front, middle and back insertions and appends into held room and past it, through several growths,
    // then erasures at each end and inside.
    for (std::uintptr_t n = 1; n <= 40; ++n) {
        const std::size_t at = n % 4 == 0 ? 0 : n % 4 == 1 ? expected.size() : expected.size() / 2;
        if (n % 4 == 3)
            children.push_back(Row(n));
        else
            children.insert(children.begin() + at, Row(n));
        expected.insert(n % 4 == 3 ? expected.end() : expected.begin() + std::ptrdiff_t(at), Row(n));
        ASSERT_EQ(Held(children), expected) << "after inserting " << n;
    }
    EXPECT_GE(children.capacity(), 40u);
    for (std::size_t i = 0; i < expected.size(); ++i)
        ASSERT_EQ(children.IndexOf(expected[i]), i);
    EXPECT_EQ(children.IndexOf(Row(41)), children.size()) << "a row held elsewhere";
    EXPECT_EQ(children.IndexOf(nullptr), children.size());
    EXPECT_EQ(children.front(), expected.front());
    EXPECT_EQ(children.back(), expected.back());
    EXPECT_EQ(children[17], expected[17]);
    EXPECT_EQ(std::vector<kortaTreeListItem*>(children.rbegin(), children.rend()),
              std::vector<kortaTreeListItem*>(expected.rbegin(), expected.rend()));
    const auto next = children.erase(children.begin() + 5);
    expected.erase(expected.begin() + 5);
    EXPECT_EQ(*next, expected[5]);
    children.erase(children.begin());
    expected.erase(expected.begin());
    children.pop_back();
    expected.pop_back();
    EXPECT_EQ(Held(children), expected);
    // Sorted in an order unlike the rows' places in the pool.
    auto byHash = [](kortaTreeListItem* a, kortaTreeListItem* b) {
        return (reinterpret_cast<std::uintptr_t>(a) * 0x9E3779B97F4A7C15u) < (reinterpret_cast<std::uintptr_t>(b) * 0x9E3779B97F4A7C15u);
    };
    children.Sort(byHash);
    std::sort(expected.begin(), expected.end(), byHash);
    EXPECT_EQ(Held(children), expected);
}

// A caller may ask for a row it kept after the row went, as the control's insert after a given row does: such a
// row is not found, wherever its address lies, and nothing at it is read (its block may be unmapped).
TEST(TreeListChildren, ARowThatIsNoChildIsNotFoundWhereverItsAddressLies)
{
    kortaRecordPool& rows = kortaTreeListChildren::Rows();
    const std::size_t perBlock = rows.RecordsPerBlock();
    kortaTreeListChildren children;
    for (std::uintptr_t n = 1; n <= 5; ++n)
        children.push_back(Row(n));
    // Four blocks of rows held and then freed: all but one of those blocks are unmapped.
    const std::size_t blocksBefore = rows.Blocks();
    std::vector<kortaTreeListItem*> gone;
    for (std::size_t i = 0; i < 4 * perBlock; ++i) {
        gone.push_back(static_cast<kortaTreeListItem*>(rows.Take()));
        children.insert(children.begin() + std::ptrdiff_t(children.size() / 2), gone.back());
    }
    for (std::size_t i = 0; i < gone.size(); i += perBlock / 3)
        ASSERT_EQ(children[children.IndexOf(gone[i])], gone[i]) << "held row " << i;
    while (children.size() > 5)
        children.erase(children.begin() + 5 / 2);
    for (kortaTreeListItem* row : gone)
        rows.Give(row);
    ASSERT_LE(rows.Blocks(), blocksBefore + 1) << "the freed rows' blocks should have been given back";
    ASSERT_EQ(Held(children), (std::vector<kortaTreeListItem*>{Row(1), Row(2), Row(3), Row(4), Row(5)}));
    for (std::size_t i = 0; i < gone.size(); i += perBlock / 3)
        EXPECT_EQ(children.IndexOf(gone[i]), 5u) << "freed row " << i;

    // Addresses that are no row of the pool, though some lie in a held row's block.
    auto* held = reinterpret_cast<const unsigned char*>(Row(3));
    const std::uintptr_t block = reinterpret_cast<std::uintptr_t>(held) & ~std::uintptr_t(kortaRecordPool::kBlockBytes - 1);
    int local = 0;
    const struct {
        const char* what;
        const void* at;
    } strangers[] = {
        {"inside a held row", held + 8},
        {"a held row's last byte", held + kortaTreeListChildren::kRowBytes - 1},
        {"the block's header", reinterpret_cast<const void*>(block)},
        {"the block's last word", reinterpret_cast<const void*>(block + kortaRecordPool::kBlockBytes - 8)},
        {"the stack", &local},
        {"the heap", gone.data()},
        {"a live row held elsewhere", Row(6)},
    };
    for (const auto& s : strangers)
        EXPECT_EQ(children.IndexOf(static_cast<const kortaTreeListItem*>(s.at)), 5u) << s.what;
    for (std::uintptr_t n = 1; n <= 5; ++n)
        EXPECT_EQ(children.IndexOf(Row(n)), n - 1);
}

TEST(TreeListChildren, ARowLeftWithoutChildrenHoldsNoBlock)
{
    kortaTreeListChildren children;
    for (std::uintptr_t n = 1; n <= 9; ++n)
        children.push_back(Row(n));
    while (!children.empty())
        children.pop_back();
    EXPECT_EQ(children.capacity(), 0u);
    children.push_back(Row(1));
    const auto after = children.erase(children.begin());
    EXPECT_EQ(after, children.end());
    EXPECT_EQ(children.capacity(), 0u);
}

// The source shares the word with the children: it stays what was set through every change of the children,
// for sources of any address (one with its lowest bit set cannot stand in the word and keeps a block).
TEST(TreeListChildren, TheSourceStaysThroughTheChildrensChanges)
{
    int cell = 0;
    const void* sources[] = {nullptr, &cell, reinterpret_cast<const void*>(std::uintptr_t(0x1001)),
                             reinterpret_cast<const void*>(std::uintptr_t(8))};
    struct Step {
        const char* what;
        void (*change)(kortaTreeListChildren&);
        std::size_t count;
    };
    const Step steps[] = {
        {"a child appended", [](kortaTreeListChildren& c) { c.push_back(Row(1)); }, 1},
        {"grown past its room", [](kortaTreeListChildren& c) { for (std::uintptr_t n = 2; n <= 9; ++n) c.push_back(Row(n)); }, 9},
        {"room reserved", [](kortaTreeListChildren& c) { c.reserve(50); }, 9},
        {"one erased inside", [](kortaTreeListChildren& c) { c.erase(c.begin() + 4); }, 8},
        {"every child gone", [](kortaTreeListChildren& c) { while (!c.empty()) c.pop_back(); }, 0},
        {"room reserved with none held", [](kortaTreeListChildren& c) { c.reserve(3); }, 0},
        {"children again", [](kortaTreeListChildren& c) { c.insert(c.begin(), Row(5)); c.insert(c.begin(), Row(6)); }, 2},
        {"the first erased", [](kortaTreeListChildren& c) { c.erase(c.begin()); }, 1},
        {"the last erased", [](kortaTreeListChildren& c) { c.erase(c.begin()); }, 0},
    };
    for (const void* source : sources) {
        kortaTreeListChildren children;
        EXPECT_EQ(children.Source(), nullptr);
        children.SetSource(source);
        EXPECT_EQ(children.Source(), source);
        EXPECT_TRUE(children.empty());
        for (const Step& step : steps) {
            step.change(children);
            EXPECT_EQ(children.Source(), source) << step.what << ", source " << source;
            EXPECT_EQ(children.size(), step.count) << step.what << ", source " << source;
        }
        // Set again while it has children, and after they went.
        children.push_back(Row(3));
        children.SetSource(&cell);
        EXPECT_EQ(children.Source(), &cell);
        EXPECT_EQ(Held(children), std::vector<kortaTreeListItem*>{Row(3)});
        children.pop_back();
        EXPECT_EQ(children.Source(), &cell);
        EXPECT_EQ(children.capacity(), 0u) << "a row left without children holds no block for an aligned source";
    }
}

TEST(TreeListChildren, ReservedRoomIsExactKeepsTheRowsAndGrowsOnlyWhenFull)
{
    kortaTreeListChildren children;
    children.reserve(0);
    EXPECT_EQ(children.capacity(), 0u);
    children.reserve(7);
    EXPECT_EQ(children.capacity(), 7u);
    EXPECT_TRUE(children.empty());
    std::vector<kortaTreeListItem*> expected;
    for (std::uintptr_t n = 1; n <= 7; ++n) {
        children.insert(children.begin() + (n % 2 ? 0 : children.size()), Row(n));
        expected.insert(n % 2 ? expected.begin() : expected.end(), Row(n));
    }
    EXPECT_EQ(children.capacity(), 7u);
    EXPECT_EQ(Held(children), expected);
    // Less room than held is no change; more keeps every row where it was.
    children.reserve(3);
    EXPECT_EQ(children.capacity(), 7u);
    children.reserve(20);
    EXPECT_EQ(children.capacity(), 20u);
    EXPECT_EQ(Held(children), expected);
    // Full again, the next row doubles the room as before.
    for (std::uintptr_t n = 8; n <= 21; ++n) {
        children.push_back(Row(n));
        expected.push_back(Row(n));
    }
    EXPECT_EQ(children.capacity(), 40u);
    EXPECT_EQ(Held(children), expected);
    // A reserved row whose rows all go gives its block back as any other.
    while (!children.empty())
        children.pop_back();
    EXPECT_EQ(children.capacity(), 0u);
}

// Every live record has a handle of its own, never 0, that names it again.
void ExpectNamedByHandles(const kortaRecordPool& pool, const std::vector<unsigned char*>& records)
{
    std::set<std::uint32_t> handles;
    for (unsigned char* r : records) {
        const std::uint32_t handle = pool.HandleOf(r);
        ASSERT_NE(handle, 0u);
        ASSERT_EQ(pool.RecordOf(handle), r);
        handles.insert(handle);
    }
    EXPECT_EQ(handles.size(), records.size());
}

TEST(TreeListRowPool, RecordsAreDistinctAlignedWholeAndBlocksGoBackOnceEmpty)
{
    struct Case {
        std::size_t bytes, alignment;
    };
    for (const Case c : {Case{1, alignof(std::max_align_t)}, Case{64, alignof(std::max_align_t)},
                         Case{88, alignof(std::max_align_t)}, Case{1000, alignof(std::max_align_t)}, Case{1, 1},
                         Case{40, 8}, Case{kortaTreeListChildren::kRowBytes, kortaTreeListChildren::kRowAlignment}, Case{44, 4}, Case{4, 4},
                         Case{12, 2}, Case{24, 32}, Case{24, 64}, Case{100, 128}}) {
        const std::size_t bytes = c.bytes;
        SCOPED_TRACE(testing::Message() << bytes << " bytes aligned to " << c.alignment);
        kortaRecordPool pool(bytes, c.alignment);
        const std::size_t perBlock = pool.RecordsPerBlock();
        ASSERT_GT(perBlock, 10u);
        // Records are packed at their alignment (and a free record's 4-byte chain): a block's small header and
        // its tail aside, the block is all records.
        const std::size_t align = std::max(c.alignment, sizeof(std::uint32_t));
        const std::size_t packed = (std::max(bytes, sizeof(std::uint32_t)) + align - 1) / align * align;
        EXPECT_LE(perBlock * packed, kortaRecordPool::kBlockBytes);
        EXPECT_GE(perBlock * packed + 128 + packed, kortaRecordPool::kBlockBytes);
        // Three blocks and a half; each record filled to its end, so an overlap shows as a changed pattern.
        std::vector<unsigned char*> records;
        for (std::size_t i = 0; i < perBlock * 7 / 2; ++i) {
            auto* r = static_cast<unsigned char*>(pool.Take());
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(r) % align, 0u);
            std::memset(r, int(i & 0xFF), bytes);
            records.push_back(r);
        }
        EXPECT_EQ(pool.Blocks(), 4u);
        EXPECT_EQ(std::set<unsigned char*>(records.begin(), records.end()).size(), records.size());
        for (std::size_t i = 0; i < records.size(); ++i)
            ASSERT_EQ(records[i][bytes - 1], (i & 0xFF)) << "record " << i << " was overwritten";
        ExpectNamedByHandles(pool, records);
        // The second block's records go back: that block goes, the rest are kept.
        for (std::size_t i = perBlock; i < 2 * perBlock; ++i)
            pool.Give(records[i]);
        EXPECT_EQ(pool.Blocks(), 3u);
        records.erase(records.begin() + std::ptrdiff_t(perBlock), records.begin() + std::ptrdiff_t(2 * perBlock));
        // Room freed in kept blocks is taken before a block is made.
        for (std::size_t i = 0; i < perBlock; i += 2)
            pool.Give(records[i]);
        for (std::size_t i = 0; i < perBlock; i += 2)
            records[i] = static_cast<unsigned char*>(pool.Take());
        records.resize(records.size() + perBlock / 2);
        for (std::size_t i = records.size() - perBlock / 2; i < records.size(); ++i)
            records[i] = static_cast<unsigned char*>(pool.Take());
        EXPECT_EQ(pool.Blocks(), 3u);
        EXPECT_EQ(std::set<unsigned char*>(records.begin(), records.end()).size(), records.size());
        // The gone block's number went to the block made after it; the kept blocks' records keep their names.
        for (std::size_t i = 0; i < perBlock; ++i)
            records.push_back(static_cast<unsigned char*>(pool.Take()));
        EXPECT_EQ(pool.Blocks(), 4u);
        ExpectNamedByHandles(pool, records);
        for (unsigned char* r : records)
            pool.Give(r);
        EXPECT_EQ(pool.Blocks(), 1u) << "one empty block is kept for the next record";
        pool.Give(pool.Take());
        EXPECT_EQ(pool.Blocks(), 1u);
    }
}

// Records of several kinds from one pool: each kind packs blocks of its own, and every record of any kind has a
// name of its own that reads back, is found among children by its address, and tells its kind.
TEST(TreeListRowPool, RecordsOfEachKindAreNamedAlikeAndKeepToBlocksOfTheirKind)
{
    constexpr std::size_t kinds[] = {kortaTreeListChildren::RowBytes(1), kortaTreeListChildren::RowBytes(2),
                                     kortaTreeListChildren::RowBytes(3)};
    kortaRecordPool pool({kinds[0], kinds[1], kinds[2]}, kortaTreeListChildren::kRowAlignment);
    for (unsigned kind = 0; kind < 3; ++kind) {
        EXPECT_LE(pool.RecordsPerBlock(kind) * kinds[kind], kortaRecordPool::kBlockBytes);
        EXPECT_GE(pool.RecordsPerBlock(kind) * kinds[kind] + 128 + kinds[kind], kortaRecordPool::kBlockBytes);
    }
    // Taken in turns, two blocks and more of each kind, each record filled to its end with its own pattern.
    std::vector<unsigned char*> records;
    std::vector<unsigned> kindOf;
    const std::size_t each = pool.RecordsPerBlock(0) * 5 / 2;
    for (std::size_t i = 0; i < each * 3; ++i) {
        const unsigned kind = unsigned(i % 3);
        auto* r = static_cast<unsigned char*>(pool.Take(kind));
        std::memset(r, int(i & 0xFF), kinds[kind]);
        records.push_back(r);
        kindOf.push_back(kind);
    }
    std::size_t expectedBlocks = 0;
    for (unsigned kind = 0; kind < 3; ++kind)
        expectedBlocks += (each + pool.RecordsPerBlock(kind) - 1) / pool.RecordsPerBlock(kind);
    EXPECT_EQ(pool.Blocks(), expectedBlocks);
    for (std::size_t i = 0; i < records.size(); ++i) {
        ASSERT_EQ(pool.KindOf(records[i]), kindOf[i]) << "record " << i;
        ASSERT_EQ(records[i][kinds[kindOf[i]] - 1], (i & 0xFF)) << "record " << i << " was overwritten";
    }
    ExpectNamedByHandles(pool, records);
    // Among names of every kind, an address matches its own record's name only.
    std::vector<std::uint32_t> names;
    for (std::size_t i = 0; i < records.size(); i += 97)
        names.push_back(pool.HandleOf(records[i]));
    for (std::size_t i = 0; i < records.size(); i += 97) {
        const kortaRecordPool::Matcher matches = pool.MatcherOf(records[i]);
        ASSERT_EQ(std::count_if(names.begin(), names.end(), matches), 1) << "record " << i;
        ASSERT_TRUE(matches(pool.HandleOf(records[i])));
        EXPECT_FALSE(pool.MatcherOf(records[i] + 4)(pool.HandleOf(records[i]))) << "inside record " << i;
    }
    // Every record of the middle kind goes back: its blocks go, the others' records keep their names.
    for (std::size_t i = 0; i < records.size(); ++i)
        if (kindOf[i] == 1)
            pool.Give(records[i]);
    std::vector<unsigned char*> kept;
    for (std::size_t i = 0; i < records.size(); ++i)
        if (kindOf[i] != 1)
            kept.push_back(records[i]);
    EXPECT_EQ(pool.Blocks(), expectedBlocks - (each + pool.RecordsPerBlock(1) - 1) / pool.RecordsPerBlock(1) + 1)
        << "one empty block of the kind is kept for its next record";
    ExpectNamedByHandles(pool, kept);
    for (unsigned char* r : kept)
        pool.Give(r);
}

} // namespace
