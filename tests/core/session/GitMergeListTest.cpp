// Combining a Git merge's local-against-base and remote-against-base lists: which side each block comes
// from, where its lines stand in both files and in the merged file, and which changes make one conflict.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Result.h"
#include "session/GitMergeList.h"

namespace {

struct B {
    char chr;
    wxInt64 from0, to0, from1, to1;
};

void Fill(CResult& r, const std::vector<B>& blocks)
{
    for (const B& b : blocks) {
        stChangeInfoTemp t;
        t.chr = b.chr;
        t.From0 = b.from0;
        t.To0 = b.to0;
        t.From1 = b.from1;
        t.To1 = b.to1;
        r.AddNodeToCurrent(t, nullptr);
    }
}

// "kind from0-to0/from1-to1:flags@merged line" for each block.
std::string Text(CResult& r)
{
    std::string s;
    stChangeInfoTemp b;
    r.Reset();
    while (r.GetNextResult(b, nullptr)) {
        if (!s.empty())
            s += ' ';
        s += b.chr + std::to_string(b.From0) + "-" + std::to_string(b.To0) + "/" + std::to_string(b.From1) + "-" +
             std::to_string(b.To1) + ":" + std::to_string(b.gitChange.uiFlags_) + "@" +
             std::to_string(b.gitChange.uiRealLineOffset_);
    }
    return s;
}

} // namespace

TEST(GitMergeList, BlocksOfEachSideAndTheirConflicts)
{
    struct Case {
        const char* name;
        // Local list: side 0 local lines, side 1 base lines. Remote list: side 0 base lines, side 1 remote.
        std::vector<B> local, remote;
        std::string combined;
    };
    const Case cases[] = {
        {"local changes only: the remote side keeps the base lines",
         {{'c', 3, 4, 3, 3}, {'a', 7, 7, 7, 7}, {'d', 10, 10, 9, 9}},
         {},
         "c3-4/3-3:1@3 a7-7/7-7:16@8 d10-10/9-9:1@10"},
        {"remote changes only", {}, {{'d', 2, 3, 1, 1}, {'a', 6, 6, 5, 6}}, "d2-3/1-1:32@2 a6-6/5-6:2@5"},
        {"both sides change the same base lines", {{'c', 3, 3, 3, 3}}, {{'c', 2, 3, 2, 4}}, "c2-3/2-4:64@2"},
        {"two remote changes inside one long local change make one conflict", {{'c', 3, 7, 3, 7}},
         {{'c', 3, 3, 3, 3}, {'c', 6, 6, 6, 6}}, "c3-7/3-7:64@3"},
        {"a local change ending on the line where a remote change starts", {{'c', 3, 5, 3, 5}}, {{'c', 5, 6, 5, 6}},
         "c3-6/3-6:64@3"},
        {"changes of neighbouring lines stay apart", {{'c', 3, 4, 3, 4}}, {{'c', 5, 6, 5, 6}},
         "c3-4/3-4:1@3 c5-6/5-6:2@5"},
        {"two insertions after the same base line", {{'d', 4, 4, 3, 3}}, {{'a', 3, 3, 4, 5}}, "c4-4/4-5:64@4"},
        {"a line both sides removed is no block; later lines keep their places", {{'a', 2, 2, 3, 3}, {'c', 5, 5, 6, 6}},
         {{'d', 3, 3, 2, 2}}, "c5-5/5-5:1@5"},
        {"a remote change after a local insertion lands on the local line it now has", {{'d', 2, 3, 1, 1}},
         {{'c', 4, 4, 4, 4}}, "d2-3/1-1:1@2 c6-6/4-4:2@6"},
        {"no changes on either side", {}, {}, ""},
    };
    for (const Case& c : cases) {
        CResult local(nullptr), remote(nullptr), out(nullptr);
        Fill(local, c.local);
        Fill(remote, c.remote);
        CombineGitMergeLists(local, remote, out);
        EXPECT_EQ(Text(out), c.combined) << c.name;
    }
}

TEST(GitMergeList, EveryBlockHasItsOwnGrowingIdAndTheOffsetsOfItsSides)
{
    CResult local(nullptr), remote(nullptr), out(nullptr);
    Fill(local, {{'c', 3, 4, 3, 3}, {'c', 9, 9, 8, 8}});
    Fill(remote, {{'c', 5, 5, 5, 7}, {'c', 8, 8, 10, 10}});
    CombineGitMergeLists(local, remote, out);
    std::vector<stChangeInfoTemp> blocks;
    stChangeInfoTemp b;
    out.Reset();
    while (out.GetNextResult(b, nullptr))
        blocks.push_back(b);
    ASSERT_EQ(blocks.size(), 3u) << Text(out);
    for (std::size_t i = 1; i < blocks.size(); ++i)
        EXPECT_GT(blocks[i].gitChange.ullTimeId_, blocks[i - 1].gitChange.ullTimeId_) << i;
    const stGitChange& l = blocks[0].gitChange;
    EXPECT_EQ(l.uiFlags_, VD_GIT_LOCAL_CHANGE);
    EXPECT_EQ(l.uiAddedCountA_, 2u);
    EXPECT_EQ(l.uiRealLineOffsetA_, l.uiRealLineOffset_);
    EXPECT_EQ(l.uiRealLineOffsetB_, l.uiRealLineOffset_ + 2);
    const stGitChange& r = blocks[1].gitChange;
    EXPECT_EQ(r.uiFlags_, VD_GIT_REMOTE_CHANGE);
    EXPECT_EQ(r.uiAddedCountB_, 3u);
    EXPECT_EQ(r.uiRealLineOffsetA_, r.uiRealLineOffset_ + 3);
    EXPECT_EQ(r.uiRealLineOffsetB_, r.uiRealLineOffset_);
    // Local line 9 and remote line 10 both replace base line 8: a conflict, after ten merged lines (two base
    // lines, the two local ones, a base line, the three remote ones, two base lines).
    EXPECT_EQ(Text(out).substr(Text(out).rfind(' ') + 1), "c9-9/10-10:64@11");
}

TEST(GitMergeList, WhatTheTextsSayOfLikeChangesAndOfLinesAddedAtTheEnd)
{
    struct Case {
        const char* name;
        std::vector<B> local, remote;
        bool alike;
        wxInt64 baseLines;
        std::string combined;
    };
    const Case cases[] = {
        {"both sides changed line 2 alike: no block, and the merged file holds the line",
         {{'c', 2, 2, 2, 2}, {'c', 5, 5, 5, 5}}, {{'c', 2, 2, 2, 2}}, true, 6, "c5-5/5-5:1@5"},
        {"both sides changed line 2 differently", {{'c', 2, 2, 2, 2}, {'c', 5, 5, 5, 5}}, {{'c', 2, 2, 2, 2}}, false,
         6, "c2-2/2-2:64@2 c5-5/5-5:1@4"},
        // Three base lines and the empty rest after their last line feed, which the lists count as line 4: the
        // local side adds two lines before it, the remote side puts its two lines, the last without a line feed,
        // in its place.
        {"lines added at the end on both sides meet", {{'d', 4, 5, 3, 3}}, {{'c', 4, 4, 4, 5}}, false, 3,
         "c4-6/4-5:64@4"},
        {"a changed last line meets lines put in place of the empty rest", {{'c', 3, 3, 3, 3}},
         {{'c', 4, 4, 4, 5}}, false, 3, "c3-4/3-5:64@3"},
    };
    for (const Case& c : cases) {
        CResult local(nullptr), remote(nullptr), out(nullptr);
        Fill(local, c.local);
        Fill(remote, c.remote);
        GitMergeTexts texts;
        texts.sameLines = [&c](wxInt64, wxInt64, wxInt64, wxInt64) { return c.alike; };
        texts.baseLines = c.baseLines;
        CombineGitMergeLists(local, remote, out, texts);
        EXPECT_EQ(Text(out), c.combined) << c.name;
    }
}
