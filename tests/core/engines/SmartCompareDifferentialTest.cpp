// The smart binary compare against GNU diff run on one byte a line (xxd -p -c1): on random pairs with
// scattered edits it must match nearly every byte diff matches, and its blocks must rebuild the second file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engines/BinaryComparator.h"
#include "model/Result.h"
#include "support/ByteBlocks.h"
#include "support/RunProgram.h"
#include "support/StubSession.h"
#include "support/TempDir.h"

namespace {

constexpr int kSmart = 6;
// Of the bytes diff keeps common, the share the smart compare must keep as well.
constexpr double kShareOfDiff = 0.99;
constexpr int kLongestEdit = 16;

// Random words, spaces and line breaks: few symbols, many repeats.
std::string Text(std::mt19937& rng, std::size_t size)
{
    std::vector<std::string> words(300);
    for (std::string& w : words) {
        const std::size_t len = 1 + rng() % 9;
        for (std::size_t k = 0; k < len; ++k)
            w += static_cast<char>('a' + rng() % 26);
    }
    std::string s;
    while (s.size() < size) {
        s += words[rng() % words.size()];
        s += rng() % 10 == 0 ? '\n' : ' ';
    }
    s.resize(size);
    return s;
}

std::string Noise(std::mt19937& rng, std::size_t size, bool text)
{
    static const char kTextBytes[] = "abcdefghijklmnopqrstuvwxyz \n";
    std::string s(size, '\0');
    for (char& c : s)
        c = text ? kTextBytes[rng() % (sizeof kTextBytes - 1)] : static_cast<char>(rng());
    return s;
}

// About one edit every `every` bytes: 1 to 16 bytes replaced, inserted or deleted.
std::string Edited(std::mt19937& rng, const std::string& a, std::size_t every, bool text)
{
    std::string b;
    std::size_t p = 0;
    while (p < a.size()) {
        const std::size_t keep = 1 + rng() % (2 * every);
        b.append(a, p, keep);
        p += keep;
        if (p >= a.size())
            break;
        const std::size_t len = 1 + rng() % kLongestEdit;
        const unsigned kind = rng() % 3;
        if (kind != 2)
            b += Noise(rng, len, text);
        if (kind != 1)
            p += len;
    }
    return b;
}

// The bytes of a that GNU diff keeps common with b, each file written one byte a line by xxd.
std::int64_t CommonByDiff(const vdtest::TempDir& dir, const std::string& a, const std::string& b)
{
    const auto fileA = dir.write("a.bin", a), fileB = dir.write("b.bin", b);
    const auto hexA = dir / "a.hex", hexB = dir / "b.hex";
    EXPECT_EQ(vdtest::RunProgram({}, {"xxd", "-p", "-c1", fileA.string(), hexA.string()}).exitCode, 0);
    EXPECT_EQ(vdtest::RunProgram({}, {"xxd", "-p", "-c1", fileB.string(), hexB.string()}).exitCode, 0);
    const vdtest::ProgramRun diff = vdtest::RunProgram({}, {"diff", hexA.string(), hexB.string()});
    EXPECT_TRUE(diff.exitCode == 0 || diff.exitCode == 1) << diff.exitCode;
    std::int64_t removed = 0;
    std::istringstream lines(diff.out);
    for (std::string line; std::getline(lines, line);)
        removed += line.rfind("< ", 0) == 0 ? 1 : 0;
    return static_cast<std::int64_t>(a.size()) - removed;
}

} // namespace

TEST(SmartCompareDifferential, MatchesWhatDiffMatchesOnRandomPairs)
{
    constexpr std::uint64_t kPlenty = 8ull << 30, kLittle = 64ull << 20;
    struct Case {
        const char* what;
        bool text;
        std::size_t size;
        std::size_t every; // bytes per edit: 1000 is 0.1 %, 100 is 1 %
        std::uint64_t memory; // the machine's memory as the driver sees it, which picks the comparer
        int cls;
    };
    const Case cases[] = {
        {"bytes 0.1%", false, 192 << 10, 1000, kPlenty, 0},
        {"bytes 1%", false, 96 << 10, 100, kPlenty, 0},
        {"text 0.1%", true, 128 << 10, 1000, kPlenty, 0},
        // The comparer that keeps its links in temporary files.
        {"bytes 1% spilled", false, 96 << 10, 100, kLittle, 1},
        {"text 0.1% spilled", true, 96 << 10, 1000, kLittle, 1},
        // Too short for the memory rule: the comparers of fixed sizes.
        {"bytes 1% small", false, 60 << 10, 100, kPlenty, 0},
        {"text 1% middle", true, 80 << 10, 100, kPlenty, 3},
    };
    std::mt19937 rng(20261231);
    vdtest::TempDir dir;
    for (const Case& c : cases) {
        const std::string a = c.text ? Text(rng, c.size) : Noise(rng, c.size, false);
        std::string b = Edited(rng, a, c.every, c.text);
        if (c.cls == 3)
            b.resize(std::min(b.size(), c.size)); // both sides within the middle comparer's sizes
        const std::int64_t byDiff = CommonByDiff(dir, a, b);

        StubSession session(kSmart);
        CResult result(&session);
        CBinaryComparator driver(&session, vd::LineCompareOptionsOf(&session), false);
        driver.SetMemoryFigure(c.memory);
        stBinaryCompareSide sides[2];
        const std::string* bytes[2] = {&a, &b};
        for (int s = 0; s < 2; ++s) {
            sides[s].name = (dir / (s ? "b.bin" : "a.bin")).wstring();
            sides[s].buffer = reinterpret_cast<const unsigned char*>(bytes[s]->data());
            sides[s].size = static_cast<std::int64_t>(bytes[s]->size());
            sides[s].mapped = sides[s].named = true;
        }
        const stBinaryCompareOutcome o = driver.CompareBin(sides[0], sides[1], &result, false);
        ASSERT_TRUE(o.compared) << c.what;
        EXPECT_EQ(driver.GetCompVersion(), c.cls) << c.what;

        const std::vector<stChangeInfoTemp> blocks = vdtest::ByteBlocks(result);
        EXPECT_EQ(vdtest::ApplyByteBlocks(a, b, blocks), b) << c.what;
        std::int64_t changed = 0;
        for (const stChangeInfoTemp& k : blocks)
            changed += k.From0 ? k.To0 - k.From0 + 1 : 0;
        const std::int64_t common = static_cast<std::int64_t>(a.size()) - changed;
        EXPECT_EQ(driver.GetEqualBytesCount(), common) << c.what;
        EXPECT_GE(static_cast<double>(common), kShareOfDiff * static_cast<double>(byDiff))
            << c.what << ": " << common << " bytes common, diff keeps " << byDiff << " in " << blocks.size()
            << " blocks";
    }
}
