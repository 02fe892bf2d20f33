// Binary difference blocks as the engine tests read them: the blocks of a result in order, and the second
// input rebuilt from the first by applying them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/Result.h"

namespace vdtest {

// The blocks of a result up to its closing block; `closed` tells whether that block was there.
inline std::vector<stChangeInfoTemp> ByteBlocks(CResult& result, bool* closed = nullptr)
{
    std::vector<stChangeInfoTemp> blocks;
    if (closed)
        *closed = false;
    for (ChangeInfoInterface* p = result.GetList(); p; p = p->Next()) {
        stChangeInfoTemp b;
        p->SetDataToChi(b);
        if (b.chr == 0) {
            if (closed)
                *closed = true;
            break;
        }
        blocks.push_back(b);
    }
    return blocks;
}

// Applies binary blocks to a: the stretches between blocks are copied from a (and must match b, with equal
// lengths on both sides), each block's bytes come from b.
inline std::string ApplyByteBlocks(const std::string& a, const std::string& b,
                                   const std::vector<stChangeInfoTemp>& blocks)
{
    std::string out;
    std::int64_t i = 1, j = 1; // next unconsumed positions
    bool sound = true;
    auto keepTo = [&](std::int64_t a0, std::int64_t b0) {
        if (a0 - i != b0 - j || a0 < i || a0 > static_cast<std::int64_t>(a.size()) + 1) {
            ADD_FAILURE() << "common stretch " << i << ".." << a0 << " against " << j << ".." << b0;
            sound = false;
            return;
        }
        const std::string common = a.substr(static_cast<std::size_t>(i - 1), static_cast<std::size_t>(a0 - i));
        EXPECT_EQ(common, b.substr(static_cast<std::size_t>(j - 1), common.size())) << "at " << i << "/" << j;
        out += common;
        i = a0;
        j = b0;
    };
    for (const stChangeInfoTemp& blk : blocks) {
        // A side without bytes in the block starts where the common stretch before it ends.
        const std::int64_t a0 = blk.From0 ? blk.From0 : i + ((blk.From1 ? blk.From1 : j) - j);
        const std::int64_t b0 = blk.From1 ? blk.From1 : j + (a0 - i);
        keepTo(a0, b0);
        if (!sound)
            return "<bad block>";
        if (blk.From1)
            out += b.substr(static_cast<std::size_t>(blk.From1 - 1), static_cast<std::size_t>(blk.To1 - blk.From1 + 1));
        i = blk.From0 ? blk.To0 + 1 : i;
        j = blk.From1 ? blk.To1 + 1 : j;
    }
    keepTo(static_cast<std::int64_t>(a.size()) + 1, static_cast<std::int64_t>(b.size()) + 1);
    return sound ? out : "<bad block>";
}

} // namespace vdtest
