// Cutting a line into common and differing stretches by its pair's intra-line ranges.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/HLData.h"
#include "textview/RowSegments.h"

namespace {

// One intra-line range, with positions counted from 1 and both ends included; the 0 suffix is the
// left side, 1 the right. Kind 'c' marks both sides, 'd' only the left and 'a' only the right, and
// the side a range does not mark holds zeros.
struct Range {
    char kind;
    int from0, to0, from1, to1;
};

// A chain as the compare leaves it: a head node without a range, then the ranges.
std::string Cut(const std::vector<Range>& ranges, bool side0, int total, bool wholeDiff)
{
    // The vector gets its full size at once because the nodes are linked by address below, and
    // growing it later could move them. The extra node is the head, so range i goes into node i +
    // 1 and an empty list still yields a chain of one node.
    std::vector<change_info_hl> nodes(ranges.size() + 1);
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        change_info_hl& n = nodes[i + 1];
        n.chrResNumber = static_cast<unsigned char>(ranges[i].kind);
        n.From0 = ranges[i].from0;
        n.To0 = ranges[i].to0;
        n.From1 = ranges[i].from1;
        n.To1 = ranges[i].to1;
    }
    // The last node is not linked, so its default next has to end the chain.
    for (std::size_t i = 0; i + 1 < nodes.size(); ++i)
        nodes[i].next = &nodes[i + 1];
    std::vector<vd::stRowSegment> out;
    vd::CutRowSegments(&nodes[0], side0, total, wholeDiff, out);
    std::string text;
    for (const vd::stRowSegment& s : out)
        text += (text.empty() ? "" : " ") + std::string(s.kind == vd::SEGMENT_DIFF ? "D" : "M") +
                std::to_string(s.from) + "-" + std::to_string(s.to);
    return text;
}

} // namespace

TEST(RowSegments, Cuts)
{
    // The expected text counts from 0 and leaves out the end position, so a range from 3 to 5
    // becomes D2-5: the start drops by one and the end stays. With a total of 10 the matches M0-2
    // and M5-10 fill the rest. Ranges 2-3 and 4-5 touch and give a single D1-5, although one is a
    // change and the other a deletion.
    struct Case {
        const char* name;
        std::vector<Range> ranges;
        bool side0;
        int total;
        bool wholeDiff;
        const char* expected;
    } cases[] = {
        {"one change in the middle", {{'c', 3, 5, 3, 4}}, true, 10, false, "M0-2 D2-5 M5-10"},
        {"the right side reads its own positions", {{'c', 3, 5, 3, 4}}, false, 10, false, "M0-2 D2-4 M4-10"},
        {"a change at the start", {{'c', 1, 2, 1, 1}}, true, 6, false, "D0-2 M2-6"},
        {"a From of 0 counts as 1", {{'c', 0, 2, 0, 1}}, true, 6, false, "D0-2 M2-6"},
        {"a change at the end", {{'c', 5, 6, 5, 9}}, true, 6, false, "M0-4 D4-6"},
        {"adjacent ranges join", {{'c', 2, 3, 2, 3}, {'d', 4, 5, 0, 0}}, true, 8, false, "M0-1 D1-5 M5-8"},
        {"two changes", {{'c', 2, 2, 2, 2}, {'c', 5, 6, 5, 6}}, true, 8, false, "M0-1 D1-2 M2-4 D4-6 M6-8"},
        {"deletions do not mark the right side", {{'d', 2, 4, 0, 0}}, false, 8, false, "M0-8"},
        {"additions do not mark the left side", {{'a', 0, 0, 2, 4}}, true, 8, false, "M0-8"},
        {"ranges past the end are cut", {{'c', 7, 30, 7, 30}}, true, 8, false, "M0-6 D6-8"},
        {"no range: a match", {}, true, 5, false, "M0-5"},
        {"no range on a changed line: one difference", {}, true, 5, true, "D0-5"},
        {"empty line", {{'c', 1, 1, 1, 1}}, true, 0, false, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Cut(c.ranges, c.side0, c.total, c.wholeDiff), c.expected) << c.name;
}

// The kept segments are clipped to the row and counted from its start. A row from 8 with count 8
// covers 8 to 16 of the line: the difference 5-12 is cut to 8-12 and becomes 0-4, and the match
// 12-20 is cut to 12-16 and becomes 4-8.
TEST(RowSegments, AWrappedRowKeepsItsOwnPartOfTheLine)
{
    using vd::SEGMENT_DIFF;
    using vd::SEGMENT_MATCH;
    const std::vector<vd::stRowSegment> line = {{0, 5, SEGMENT_MATCH}, {5, 12, SEGMENT_DIFF}, {12, 20, SEGMENT_MATCH}};
    struct Case {
        const char* name;
        int from, count;
        std::vector<std::pair<int, int>> kept; // from, to
        std::vector<vd::RowSegmentKind> kinds;
    } cases[] = {
        {"first row", 0, 5, {{0, 5}}, {SEGMENT_MATCH}},
        {"row across a difference's end", 8, 8, {{0, 4}, {4, 8}}, {SEGMENT_DIFF, SEGMENT_MATCH}},
        {"last row shorter than the width", 16, 10, {{0, 4}}, {SEGMENT_MATCH}},
        {"empty continuation after the end", 20, 0, {}, {}},
    };
    for (const Case& c : cases) {
        // KeepRowSegments changes the list in place, so each case needs a fresh copy of the whole
        // line.
        std::vector<vd::stRowSegment> s = line;
        vd::KeepRowSegments(s, c.from, c.count);
        // Has to stop the test on a mismatch, since the loop below indexes kept and kinds by the
        // result's size. Only kept is measured, so a new case must list as many kinds as ranges.
        ASSERT_EQ(s.size(), c.kept.size()) << c.name;
        for (std::size_t i = 0; i < s.size(); ++i) {
            EXPECT_EQ(std::make_pair(s[i].from, s[i].to), c.kept[i]) << c.name;
            EXPECT_EQ(s[i].kind, c.kinds[i]) << c.name;
        }
    }
}
