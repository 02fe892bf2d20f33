// The hashing thread ahead of the class lookup: every line is hashed once, by the thread or by the lookup,
// and a line the thread reports hashed carries the thread's value.
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "engines/LineHashFeed.h"

namespace {

// A side of `lines` linked items; the thread's hash of line i is i * 7 + 1, so a value at the wrong line shows.
struct LinkedLines {
    explicit LinkedLines(int lines) : items(static_cast<std::size_t>(lines)), values(items.size(), 0)
    {
        for (std::size_t i = 0; i + 1 < items.size(); ++i)
            items[i].pNext = &items[i + 1];
    }
    LineTableItem* First() { return items.empty() ? nullptr : &items[0]; }
    std::vector<LineTableItem> items;
    std::vector<int> values;
};

constexpr int ThreadHash(int line) { return line * 7 + 1; }

// Asks for every line as the lookup does; the lines the thread did not hash are counted.
int AskForEveryLine(LineHashFeed& feed, LinkedLines& side, int lines)
{
    int own = 0;
    for (int line = 0; line < lines; ++line) {
        if (feed.Hashed(line))
            EXPECT_EQ(side.values[static_cast<std::size_t>(line)], ThreadHash(line)) << "line " << line;
        else
            ++own;
    }
    return own;
}

} // namespace

TEST(LineHashFeed, EveryLineIsHashedByTheThreadOrLeftToTheLookup)
{
    // Chunk edges, a short last chunk, and a side long enough that the lookup may take chunks before the
    // thread starts and the thread then passes over them.
    const int k = LineHashFeed::kChunkLines;
    for (const int lines : {1, k, k + 1, 300 * k + 17}) {
        LinkedLines side(lines);
        std::atomic<int> calls{0};
        LineHashFeed feed;
        ASSERT_TRUE(feed.Start(side.First(), lines, [&](const LineTableItem* item, int line) {
            EXPECT_EQ(item, &side.items[static_cast<std::size_t>(line)]);
            side.values[static_cast<std::size_t>(line)] = ThreadHash(line);
            calls.fetch_add(1);
            return true;
        }));
        const int own = AskForEveryLine(feed, side, lines);
        feed.Stop();
        // No line is hashed twice, none is lost.
        EXPECT_EQ(calls.load() + own, lines) << lines << " lines";
    }
}

TEST(LineHashFeed, AThreadThatHasFinishedHashedEveryLine)
{
    const int lines = 5 * LineHashFeed::kChunkLines + 3;
    LinkedLines side(lines);
    std::atomic<int> calls{0};
    LineHashFeed feed;
    ASSERT_TRUE(feed.Start(side.First(), lines, [&](const LineTableItem*, int line) {
        side.values[static_cast<std::size_t>(line)] = ThreadHash(line);
        calls.fetch_add(1, std::memory_order_release);
        calls.notify_all();
        return true;
    }));
    for (int seen = calls.load(std::memory_order_acquire); seen < lines; seen = calls.load(std::memory_order_acquire))
        calls.wait(seen);
    EXPECT_EQ(AskForEveryLine(feed, side, lines), 0);
}

TEST(LineHashFeed, NoLineFromTheFirstUnreadableOneIsReportedHashed)
{
    struct Case {
        const char* what;
        int lines;
        int unreadable; // the first line the hash cannot read
        int listEnd;    // the items linked, fewer than the lines asked for where the list ends early
    };
    const int k = LineHashFeed::kChunkLines;
    const Case cases[] = {
        {"an unreadable line mid-chunk", 4 * k, 2 * k + 5, 4 * k},
        {"the first line of a chunk", 4 * k, 3 * k, 4 * k},
        {"the list ends early", 4 * k, 3 * k + 9, 3 * k + 9},
    };
    for (const Case& c : cases) {
        LinkedLines side(c.lines);
        side.items[static_cast<std::size_t>(c.listEnd) - 1].pNext = nullptr;
        std::atomic<int> calls{0};
        LineHashFeed feed;
        ASSERT_TRUE(feed.Start(side.First(), c.lines, [&](const LineTableItem*, int line) {
            calls.fetch_add(1);
            if (line >= c.unreadable)
                return false;
            side.values[static_cast<std::size_t>(line)] = ThreadHash(line);
            return true;
        }));
        for (int line = 0; line < c.lines; ++line) {
            const bool hashed = feed.Hashed(line);
            if (line >= c.unreadable) {
                EXPECT_FALSE(hashed) << c.what << ", line " << line;
            } else if (hashed) {
                EXPECT_EQ(side.values[static_cast<std::size_t>(line)], ThreadHash(line)) << c.what << ", line " << line;
            }
        }
        feed.Stop();
        // The thread stops at the unreadable line: it asks no line past it.
        EXPECT_LE(calls.load(), c.unreadable + 1) << c.what;
    }
}

TEST(LineHashFeed, WithoutAStartTheLookupHashesEveryLine)
{
    LinkedLines side(3 * LineHashFeed::kChunkLines);
    LineHashFeed feed;
    EXPECT_EQ(AskForEveryLine(feed, side, 3 * LineHashFeed::kChunkLines), 3 * LineHashFeed::kChunkLines);
}
