// Highlight store: ordered adds and replacements, range normalising, refill marks, moving to and from the flat array.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "model/HLData.h"
#include "model/RowKinds.h"

namespace {

using korta_util::CVDHLData;

// Builds one heap node of a chain. The kind sits in the low byte of chrResNumber and the number 7
// above it; the cast to unsigned char keeps a negative char from spilling into those upper bits.
// Chains are built tail first, since the node passed as next gets its prev link here.
change_info_hl* Range(char kind, int from0, int to0, int from1, int to1, change_info_hl* next = nullptr)
{
    auto* r = new change_info_hl;
    r->From0 = from0;
    r->To0 = to0;
    r->From1 = from1;
    r->To1 = to1;
    r->chrResNumber = (7u << 8) | static_cast<unsigned char>(kind);
    r->next = next;
    if (next)
        next->prev = r;
    return r;
}

// Without a chain the entry gets a new node of its own, so no two entries share one that the store
// will free. The block counter is derived from the left line, 12 giving 1200, which lets a later
// lookup prove that it returned the right entry.
stHLdata Entry(std::uint32_t left, std::uint32_t right, change_info_hl* chain = nullptr, std::uint32_t state = 0)
{
    stHLdata e;
    e.nLineL = left;
    e.nLineR = right;
    e.pChI = chain ? chain : Range(VD_KIND_CHANGED, 0, 1, 0, 1);
    e.nBlockCounter = left * 100;
    e.uiHLState = state;
    return e;
}

// Reads the vector only, so it gives an empty list while the entries are in the flat array.
std::vector<std::pair<std::uint32_t, std::uint32_t>> Lines(const CVDHLData& data)
{
    std::vector<std::pair<std::uint32_t, std::uint32_t>> lines;
    for (const stHLdata& e : data.m_vHLData)
        lines.emplace_back(e.nLineL, e.nLineR);
    return lines;
}

TEST(HLData, AddKeepsLineOrderAndReplacesSamePair)
{
    CVDHLData data;
    stHLdata first = Entry(3, 3), last = Entry(9, 9);
    data.AddHLData(first, nullptr, true);
    data.AddHLData(last, nullptr, true);

    stHLdata between = Entry(5, 7);
    // An ordered add goes before the first entry whose two line numbers are both greater: 5/7
    // passes 3/3 and stops at 9/9. A newly inserted entry is marked kUpdated, unlike one that
    // replaces an existing pair.
    data.AddHLData(between, nullptr, false);
    ASSERT_EQ(Lines(data), (decltype(Lines(data)){{3, 3}, {5, 7}, {9, 9}}));
    EXPECT_EQ(data.m_vHLData[1].uiHLState & CVDHLData::kUpdated, CVDHLData::kUpdated);

    // Same pair again: the old chain is freed (the sanitizer would report a leak) and the entry
    // takes the new chain and the state it carries, unmarked.
    change_info_hl* newer = Range(VD_KIND_CHANGED, 2, 2, 2, 2);
    stHLdata again = Entry(5, 7, newer, 0x4);
    data.AddHLData(again, nullptr, false);
    ASSERT_EQ(data.m_vHLData.size(), 3u);
    EXPECT_EQ(data.m_vHLData[1].pChI, newer);
    EXPECT_EQ(data.m_vHLData[1].uiHLState, 0x4u);

    // Only one line number of 9/9 is greater than 6/10: it goes after it.
    stHLdata crossing = Entry(6, 10);
    data.AddHLData(crossing, nullptr, false);
    EXPECT_EQ(Lines(data), (decltype(Lines(data)){{3, 3}, {5, 7}, {9, 9}, {6, 10}}));
    EXPECT_EQ(data.m_vHLData.back().uiHLState & CVDHLData::kUpdated, CVDHLData::kUpdated);

    // Append mode ignores order and keeps the state.
    stHLdata appended = Entry(1, 1, nullptr, 0);
    // 1/1 would belong at the front, yet append mode puts it last. A caller that appends must
    // therefore supply the entries in order itself.
    data.AddHLData(appended, nullptr, true);
    EXPECT_EQ(data.m_vHLData.back().nLineL, 1u);
    EXPECT_EQ(data.m_vHLData.back().uiHLState, 0u);
}

TEST(HLData, IteratorStartsTheWalkAndStaysValid)
{
    CVDHLData data;
    for (std::uint32_t line : {2u, 4u, 8u}) {
        stHLdata e = Entry(line, line);
        data.AddHLData(e, nullptr, true);
    }
    CVDHLData::iterator it = data.m_vHLData.begin() + 1;
    // The walk starts at 4/4: 6/6 goes before 8/8 and the iterator is left on it.
    stHLdata e6 = Entry(6, 6);
    // The iterator is passed by address because it is both input and output: it says where the
    // walk starts and comes back pointing at the new entry.
    data.AddHLData(e6, &it, false);
    EXPECT_EQ(it->nLineL, 6u);
    // Inserting into a vector can reallocate it and invalidate old iterators, so each add must
    // hand back a fresh one. The next round starts from it, and reading it->nLineL would be
    // invalid if it still pointed into the old storage.
    for (std::uint32_t line : {10u, 12u, 14u, 16u, 18u}) { // growth moves the storage
        stHLdata e = Entry(line, line);
        data.AddHLData(e, &it, false);
        EXPECT_EQ(it->nLineL, line);
    }
    EXPECT_EQ(Lines(data).size(), 9u);
    EXPECT_TRUE(std::is_sorted(data.m_vHLData.begin(), data.m_vHLData.end(),
                               [](const stHLdata& a, const stHLdata& b) { return a.nLineL < b.nLineL; }));
}

TEST(HLData, AddedAndDeletedRangesArePinnedToTheOtherSide)
{
    // Both arrays hold From0, To0, From1, To1. An added range has no lines on side 0, so that side
    // becomes empty at From1: 4 to 6 gives From0 = 4 and To0 = 3, one less than the start. At
    // start 0 the end is not set to -1 but keeps its old value. Deleted ranges mirror this on side
    // 1.
    struct Case {
        const char* name;
        char kind;
        int in[4];
        int out[4];
    } cases[] = {
        {"added", VD_KIND_ADDED, {9, 9, 4, 6}, {4, 3, 4, 6}},
        {"added at line start keeps To0", VD_KIND_ADDED, {9, 8, 0, 2}, {0, 8, 0, 2}},
        {"deleted", VD_KIND_DELETED, {5, 7, 9, 9}, {5, 7, 5, 4}},
        {"deleted at line start keeps To1", VD_KIND_DELETED, {0, 3, 9, 8}, {0, 3, 0, 8}},
        {"changed untouched", VD_KIND_CHANGED, {1, 2, 3, 4}, {1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        CVDHLData data;
        // The range under test is second in the chain, so the case passes only if the add
        // normalises the nodes after the head too.
        change_info_hl* tail = Range(c.kind, c.in[0], c.in[1], c.in[2], c.in[3]);
        change_info_hl* head = Range(VD_KIND_CHANGED, 1, 1, 1, 1, tail);
        stHLdata e = Entry(1, 1, head);
        data.AddHLData(e, nullptr, false);
        const change_info_hl* r = data.m_vHLData[0].pChI->next;
        EXPECT_EQ((std::vector<int>{r->From0, r->To0, r->From1, r->To1}), std::vector<int>(c.out, c.out + 4)) << c.name;
    }
}

TEST(HLData, RefillMovesEntriesThroughTheFlatArray)
{
    CVDHLData data;
    for (std::uint32_t line : {3u, 5u, 9u, 12u}) {
        stHLdata e = Entry(line, line + 1);
        data.AddHLData(e, nullptr, true);
    }
    // A refill runs in this order: clear the marks, mark the entries still in use, then remove the
    // rest. Marking reports whether the pair was found, and both numbers must match, so 5/5 fails
    // although 5/6 exists. Of the four entries only 5/6 and 12/13 survive.
    data.ResetUpdated();
    EXPECT_TRUE(data.UpdateHLDataState(5, 6, nullptr));
    EXPECT_TRUE(data.UpdateHLDataState(12, 13, nullptr));
    EXPECT_FALSE(data.UpdateHLDataState(5, 5, nullptr));
    data.RemoveNotUpdated();
    EXPECT_EQ(Lines(data), (decltype(Lines(data)){{5, 6}, {12, 13}}));

    // Kept to show that the chain itself moves to the flat array and back: the same pointer is
    // expected after both steps, not a copy of the nodes.
    const change_info_hl* chain12 = data.m_vHLData[1].pChI;
    data.FillPointersArray();
    EXPECT_TRUE(data.m_vHLData.empty());
    ASSERT_NE(data.m_pHLData, nullptr);
    EXPECT_EQ(data.GetSize(), 2u);

    stHLdata found;
    ASSERT_TRUE(data.GetHLData(12, 1, found));
    EXPECT_EQ(found.pChI, chain12);
    EXPECT_EQ(found.nBlockCounter, 1200u);
    ASSERT_TRUE(data.GetHLData(6, 0, found));
    EXPECT_EQ(found.nLineL, 5u);
    EXPECT_FALSE(data.GetHLData(6, 1, found));
    EXPECT_FALSE(data.GetHLData(9, 1, found));

    // Moving back also clears the flat array's pointer and size. GetSize still gives 2, as it did
    // before, so it counts the entries in whichever place holds them.
    data.FillVector();
    EXPECT_EQ(data.m_pHLData, nullptr);
    EXPECT_EQ(data.m_iHLDataSize, 0u);
    EXPECT_EQ(Lines(data), (decltype(Lines(data)){{5, 6}, {12, 13}}));
    EXPECT_EQ(data.m_vHLData[1].pChI, chain12);
    EXPECT_EQ(data.GetSize(), 2u);
    EXPECT_FALSE(data.GetHLData(12, 1, found)); // lookups read the flat array only
}

TEST(HLData, FillVectorKeepsOrderAndChainsOfEveryEntry)
{
    CVDHLData data;
    std::vector<const change_info_hl*> chains;
    for (std::uint32_t line : {1u, 2u, 3u}) {
        stHLdata e = Entry(line, line);
        // The pointers are noted before the entries are handed over, so that order and chain can
        // be checked together for each index after the round trip.
        chains.push_back(e.pChI);
        data.AddHLData(e, nullptr, true);
    }
    data.FillPointersArray();
    // A map is set by hand with its size, so the checks at the end can show that FillVector resets
    // both along with the flat array. It comes from new[], and the test does not delete it,
    // leaving its release to the store.
    data.m_puiLMap = new std::uint32_t[4]{};
    data.m_uiLSize = 4;
    data.FillVector();
    ASSERT_EQ(data.m_vHLData.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(data.m_vHLData[i].nLineL, i + 1);
        EXPECT_EQ(data.m_vHLData[i].pChI, chains[i]);
    }
    EXPECT_EQ(data.m_puiLMap, nullptr);
    EXPECT_EQ(data.m_uiLSize, 0u);
}

} // namespace
