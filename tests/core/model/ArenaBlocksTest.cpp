// Whether a line's text lives in a table's arenas, asked once for a whole table: the answer each arena gives.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/LinePool.h"

namespace {

TEST(ArenaBlocks, AnswersAsTheArenasDoAtEveryBlocksEdges)
{
    TextArena arenas[3];
    std::vector<const char*> probes;
    // Texts of growing length move each arena on to new blocks; the last arena stays empty.
    for (int i = 0; i < 400; ++i) {
        TextArena& arena = arenas[i % 2];
        arena.Begin();
        const std::string text(static_cast<std::size_t>(i) * 37 + 1, 'x');
        arena.Append(text.data(), text.size());
        const char* kept = arena.End();
        // The text's first byte, its zero byte, and the bytes either side of it.
        probes.insert(probes.end(), {kept, kept + text.size(), kept - 1, kept + text.size() + 1});
    }
    // Texts made on their own, as edits make them.
    std::vector<std::unique_ptr<char[]>> own;
    for (int i = 0; i < 8; ++i) {
        own.emplace_back(new char[16]());
        probes.push_back(own.back().get());
    }
    const ArenaBlocks blocks(arenas);
    int inArenas = 0;
    for (const char* p : probes) {
        bool owned = false;
        for (const TextArena& a : arenas)
            owned = owned || a.Owns(p);
        inArenas += owned;
        ASSERT_EQ(blocks.Owns(p), owned) << static_cast<const void*>(p);
    }
    EXPECT_GT(inArenas, 800);
    EXPECT_LT(inArenas, static_cast<int>(probes.size()) - 8);
    EXPECT_FALSE(ArenaBlocks(arenas).Owns(nullptr));
    arenas[0].Clear();
    arenas[1].Clear();
    EXPECT_FALSE(ArenaBlocks(arenas).Owns(probes.front())) << "cleared arenas own nothing";
}

} // namespace
