// Where Next and Previous go after a merge has rebuilt the list of blocks: the merged block is found again by the
// lines the merge kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "TextSessionFixture.h"
#include "model/Merge3Mode.h"
#include "model/Result.h"
#include "model/RowKinds.h"
#include "support/ConfigHome.h"

class TextMergeNavigate : public vdtest::ConfigHome {};

namespace {

using vdtest::Table;

// A block's lines on both sides and its kind, as the navigator reads them.
struct BlockLines {
    long long from0, to0, from1, to1;
    char chr;
    bool operator==(const BlockLines&) const = default;
    bool IsGap() const { return chr == VD_KIND_GAP_LEFT || chr == VD_KIND_GAP_RIGHT; }
};

std::vector<BlockLines> BlocksOf(const CResult* result)
{
    std::vector<BlockLines> blocks;
    for (const ChangeInfoInterface* b = result ? result->GetList() : nullptr; b && b->Chr(); b = b->Next())
        blocks.push_back({b->From0(), b->To0(), b->From1(), b->To1(), b->Chr()});
    return blocks;
}

std::string Spelled(const BlockLines& b)
{
    return std::string(1, b.chr) + "(" + std::to_string(b.from0) + "-" + std::to_string(b.to0) + ", " +
           std::to_string(b.from1) + "-" + std::to_string(b.to1) + ")";
}

std::string Spelled(const std::vector<BlockLines>& blocks)
{
    std::string text;
    for (const BlockLines& b : blocks)
        text += (text.empty() ? "" : " ") + Spelled(b);
    return text;
}

// The block a step landed on, or "none" when it told the user the list ended instead.
std::string Landed(const vdtest::RecordingPrompt& prompt, int askedBefore, const CResult* result)
{
    if (prompt.asked > askedBefore)
        return "none";
    const ChangeInfoInterface* b = result ? result->GetCurrent() : nullptr;
    return b ? Spelled({b->From0(), b->To0(), b->From1(), b->To1(), b->Chr()}) : "nowhere";
}

void Merge(vdtest::TextSession& s, bool leftToRight, int kind)
{
    if (leftToRight)
        s.tm.MergeLeftToRight(kind, 0, {}, 0, 0, 0);
    else
        s.tm.MergeRightToLeft(kind, 0, {}, 0, 0, 0);
}

} // namespace

// A merge into the active pane rewrites the lines the navigator stood on there: the next block is found again by
// the source pane's lines, which the merge kept. By the active pane's the walk ran past a block (the blank
// line's) or found none.
TEST_F(TextMergeNavigate, NextAfterAMergeIntoTheActivePaneReachesEveryBlock)
{
    struct Case {
        const char* name;
        int mode;
        const char *first, *second, *third;
        int pane;              // the active pane, the merge's target; 22 for pane 2 in pair 2-3
        bool leftToRight;
        std::vector<int> rows; // the active row after each Next
    };
    const Case cases[] = {
        {"three-way, pane 3 takes pane 2's blocks", VD_MODE_TEXT_3WAY, "b\n", "c\n\nx\na\n", "b\nc\nx\n", 3, true,
         {0, 1, 3}},
        {"three-way, pane 2 takes pane 3's blocks", VD_MODE_TEXT_3WAY, "a\n", "a\nb\nx\n", "a\nx\nb\nc\n", 22, false,
         {1, 2}},
        {"two-way, pane 2 takes pane 1's blocks", VD_MODE_TEXT, "c\n\nx\na\n", "b\nc\nx\n", "", 2, true, {0, 1, 3}},
        {"two-way, pane 1 takes pane 2's blocks", VD_MODE_TEXT, "b\nc\nx\n", "c\n\nx\na\n", "", 1, false, {0, 1, 3}},
    };
    for (const bool relationLines : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (relationLines ? ", related" : ", aligned"));
            vdtest::TextSession s(c.mode);
            s.frame.record.m_bRelationLinesMode = relationLines;
            ASSERT_TRUE(s.Open(c.first, c.second, c.third));
            vdtest::RecordingPrompt prompt;
            const bool pair23 = c.pane == 3 || c.pane == 22;
            const unsigned char target = c.mode == VD_MODE_TEXT ? (c.leftToRight ? 1 : 0) : c.pane == 3 ? 3 : 2;
            const unsigned char source = c.mode == VD_MODE_TEXT ? 1 - target : c.pane == 3 ? 2 : 3;
            std::vector<int> rows;
            for (int merge = 0; merge < 6 && !(pair23 ? s.tm.m_bSame23 : s.tm.m_bSame12); ++merge) {
                if (c.pane == 22)
                    s.tm.SwitchPanes(3);
                s.tm.SwitchPanes(c.pane == 22 ? 2 : c.pane);
                s.tm.OnGoNext(false, false, false);
                rows.push_back(pair23 ? s.tm.m_nActiveLine23 : s.tm.m_nActiveLine12);
                Merge(s, c.leftToRight, VD_MERGE_REPLACE);
                ASSERT_TRUE(!s.frame.IsInProgress() || s.frame.RunUntilCompared()) << "merge " << merge;
            }
            if (!relationLines) {
                EXPECT_EQ(rows, c.rows);
            }
            EXPECT_EQ(Table(s.tm, target), Table(s.tm, source)) << "every block was taken";
            EXPECT_EQ(prompt.asked, 0) << "no end of the list on the way";
        }
}

// Aligned blocks without lines on one side are marked on the other side only. The side the merge read from can
// be that side: the merged block and the blocks around it are then told apart by the other side's lines, so Next
// has to keep both sides' lines of every block it takes. Keeping only the marked side's, it found every block at
// or after the merged one: Previous said there was none and Next went back to the first block.
TEST_F(TextMergeNavigate, AfterMergingABlockWithoutSourceLinesNextAndPreviousKeepTheirPlace)
{
    struct Case {
        const char* name;
        const char *left, *right;
        bool leftToRight;
        int nexts;            // to the merged block
        const char* previous; // where Previous goes after the merge
        const char* next;     // where Next goes after the merge
    };
    const Case cases[] = {
        {"added lines replaced by none", "a\n", "c\n\nb\nc\na\nz\n", true, 2, "a(0-0, 1-1)", "a(1-1, 4-4)"},
        {"deleted lines replaced by none", "a\nb\n\na\nz\n", "z\n\nq\n", false, 2, "d(1-2, 0-0)", "a(4-4, 3-3)"},
        {"the last of them merged", "a\n", "c\n\nb\nc\na\n", true, 2, "a(0-0, 1-1)", "none"},
    };
    for (const Case& c : cases)
        for (const bool previous : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (previous ? ", Previous" : ", Next"));
            vdtest::TextSession s;
            s.frame.record.m_stTMSIgnoreOptions.m_bIgnoreBlankLines = true;
            ASSERT_TRUE(s.Open(c.left, c.right));
            vdtest::RecordingPrompt prompt;
            s.tm.SwitchPanes(1);
            for (int k = 0; k < c.nexts; ++k)
                s.tm.OnGoNext(false, false, false);
            ASSERT_EQ(prompt.asked, 0);
            Merge(s, c.leftToRight, VD_MERGE_REPLACE);
            ASSERT_TRUE(s.frame.RunUntilCompared()) << "the merge wrote the file";
            s.tm.SwitchPanes(1);
            if (previous)
                s.tm.OnGoPrev(false);
            else
                s.tm.OnGoNext(false, false, false);
            EXPECT_EQ(Landed(prompt, 0, s.tm.GetResult12()), previous ? c.previous : c.next);
        }
}

// Random small files: Next to a block, merge it by any kind, then Previous takes the last block before the merged
// one, whose lines the merge left as they were, or says there is none; Next takes the first block from the merged
// one's place on, or says there is none. By the source side's lines alone Previous took the block after the merged
// one where both stood at one line of the first side, and wrapped to the last block where the merged one stood
// before the second side's first line. What a deletion left of the merged block counted as before it, by the
// lines the deletion moved: Previous took it and Next passed it. Either direction, from or into the active pane,
// each pane of a three-way session; a deletion takes the active pane's lines, as the editor's key sends it.
TEST_F(TextMergeNavigate, AfterAMergeNextAndPreviousTakeTheBlocksAroundTheMergedOne)
{
    struct Layout {
        int mode;
        int pane; // the active pane; 22 for pane 2 in pair 2-3
        bool leftToRight;
    };
    std::vector<Layout> layouts;
    for (const bool leftToRight : {true, false}) {
        for (const int pane : {1, 2})
            layouts.push_back({VD_MODE_TEXT, pane, leftToRight});
        for (const int pane : {1, 2, 3, 22})
            layouts.push_back({VD_MODE_TEXT_3WAY, pane, leftToRight});
    }
    const struct {
        std::vector<std::string> lines;
        bool ignoreBlankLines;
    } alphabets[] = {{{"a", "b", "c", "x"}, false}, {{"a", "b", "", "c"}, false}, {{"a", "", "b", "", "c"}, true}};
    const int kinds[] = {VD_MERGE_REPLACE, VD_MERGE_INSERT_BEFORE, VD_MERGE_INSERT_AFTER, VD_MERGE_DELETE};
    const char* kindNames[] = {"replace", "insert before", "insert after", "delete"};
    int checked[4][2] = {}, none[2] = {};
    for (const bool relationLines : {false, true}) {
        std::mt19937 random(150);
        for (const auto& alphabet : alphabets)
            for (int n = 0; n < 25; ++n) {
                auto text = [&] { return vdtest::RandomText(random, alphabet.lines, 7); };
                const std::string files[3] = {text(), text(), text()};
                for (const Layout& l : layouts) {
                    const unsigned draw = random();
                    const int kind = static_cast<int>(draw % 4);
                    const bool previous = (draw >> 2) % 2 != 0;
                    const bool pair23 = l.pane == 3 || l.pane == 22;
                    const bool activeIsLeft = l.pane == 1 || l.pane == 22;
                    const bool leftToRight = kinds[kind] == VD_MERGE_DELETE ? !activeIsLeft : l.leftToRight;
                    const std::string what =
                        std::string(kindNames[kind]) + (previous ? ", Previous, " : ", Next, ") +
                        (relationLines ? "related" : "aligned") +
                        (alphabet.ignoreBlankLines ? ", blank lines ignored" : "") +
                        (l.mode == VD_MODE_TEXT ? ", two-way" : ", three-way") + ", pane " + std::to_string(l.pane) +
                        (leftToRight ? " left to right" : " right to left") + ": " +
                        testing::PrintToString(files[0]) + " | " + testing::PrintToString(files[1]) + " | " +
                        testing::PrintToString(files[2]);
                    vdtest::TextSession s(l.mode);
                    s.frame.record.m_bRelationLinesMode = relationLines;
                    s.frame.record.m_stTMSIgnoreOptions.m_bIgnoreBlankLines = alphabet.ignoreBlankLines;
                    ASSERT_TRUE(s.Open(files[0], files[1], files[2])) << what;
                    auto result = [&] { return pair23 ? s.tm.GetResult23() : s.tm.GetResult12(); };
                    auto activate = [&] {
                        if (l.pane == 22)
                            s.tm.SwitchPanes(3);
                        s.tm.SwitchPanes(l.pane == 22 ? 2 : l.pane);
                    };
                    const std::vector<BlockLines> before = BlocksOf(result());
                    if (before.empty())
                        continue;
                    vdtest::RecordingPrompt prompt;
                    activate();
                    const std::size_t merged = (draw >> 3) % before.size();
                    for (std::size_t k = 0; k <= merged; ++k)
                        s.tm.OnGoNext(false, false, false);
                    const ChangeInfoInterface* current = result()->GetCurrent();
                    // Alignment blocks are walked past; the merge needs a block it can take.
                    if (prompt.asked > 0 || !current ||
                        !(before[merged] == BlockLines{current->From0(), current->To0(), current->From1(),
                                                       current->To1(), current->Chr()}))
                        continue;
                    if (kinds[kind] != VD_MERGE_DELETE && !s.tm.GetUpdateMergeEnabled(leftToRight))
                        continue;
                    // A deletion where the block has no lines takes the line it follows, a matching one, and the
                    // compare again pairs the lines around it anew.
                    if (kinds[kind] == VD_MERGE_DELETE &&
                        before[merged].chr == (leftToRight ? VD_KIND_DELETED : VD_KIND_ADDED))
                        continue;
                    Merge(s, leftToRight, kinds[kind]);
                    ASSERT_TRUE(s.frame.IsInProgress()) << what << ": the merge wrote the file";
                    ASSERT_TRUE(s.frame.RunUntilCompared()) << what;
                    const std::vector<BlockLines> after = BlocksOf(result());
                    // The compare again may pair the lines before the merged block otherwise; then no block is
                    // the one before it.
                    if ((pair23 ? s.tm.m_bSame23 : s.tm.m_bSame12) || after.size() < merged ||
                        !std::equal(before.begin(), before.begin() + static_cast<long>(merged), after.begin()))
                        continue;
                    // An insertion after the target's own lines of the block leaves them before the copy: what is
                    // left of the block is behind the place the merge wrote. Without source lines nothing was
                    // inserted, and the block stands where it stood.
                    std::size_t behind = merged;
                    if (kinds[kind] == VD_MERGE_INSERT_AFTER && merged < after.size()) {
                        const BlockLines &m = before[merged], &left = after[merged];
                        const bool targetHadLines = m.chr != (leftToRight ? VD_KIND_DELETED : VD_KIND_ADDED) &&
                                                    m.chr != (leftToRight ? VD_KIND_ADDED : VD_KIND_DELETED);
                        const bool targetOnly = left.chr == (leftToRight ? VD_KIND_ADDED : VD_KIND_DELETED);
                        const bool sameStart = leftToRight ? left.from1 == m.from1 : left.from0 == m.from0;
                        if (targetHadLines && targetOnly && sameStart)
                            ++behind;
                    }
                    std::optional<BlockLines> expected;
                    if (previous) {
                        for (std::size_t i = 0; i < behind; ++i)
                            if (!after[i].IsGap())
                                expected = after[i];
                    } else {
                        const auto it = std::find_if(after.begin() + static_cast<long>(behind), after.end(),
                                                     [](const BlockLines& b) { return !b.IsGap(); });
                        if (it != after.end())
                            expected = *it;
                    }
                    activate();
                    if (previous)
                        s.tm.OnGoPrev(false);
                    else
                        s.tm.OnGoNext(false, false, false);
                    ++checked[kind][previous ? 0 : 1];
                    none[previous ? 0 : 1] += expected ? 0 : 1;
                    EXPECT_EQ(Landed(prompt, 0, result()), expected ? Spelled(*expected) : "none")
                        << what << ", block " << merged << " merged; blocks " << Spelled(before) << " then "
                        << Spelled(after);
                }
            }
    }
    // Each kind of merge, each way, and the ends of the list were tried.
    for (int kind = 0; kind < 4; ++kind) {
        EXPECT_GT(checked[kind][0], 20) << kindNames[kind] << ", Previous";
        EXPECT_GT(checked[kind][1], 20) << kindNames[kind] << ", Next";
    }
    EXPECT_GT(none[0], 20) << "merges of the first block";
    EXPECT_GT(none[1], 20) << "merges of the last block";
}
