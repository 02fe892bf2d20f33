// File pairs read ahead on workers: every verdict handed out equals the one the pair's own byte compare gives,
// whoever reached the pair first, for pairs listed ahead and pairs left to the compare alike.
#include "folders/FilePairVerdicts.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "FolderTrees.h"

namespace {

namespace fsys = std::filesystem;

TEST(FilePairVerdicts, EachVerdictIsThePairsOwnByteCompare)
{
    vdtest::TempDir dir;
    const std::string big(3 * 524288 + 17, 'b');
    std::string bigLate = big;
    bigLate.back() = 'c';
    const std::vector<vdtest::TreeEntry> a = {
        {"same.txt", "alike", 1},      {"diff.txt", "one", 1},          {"sizes.txt", "short", 1},
        {"empty.txt", "", 1},          {"only-a.txt", "x", 1},          {"sub/deep/same.bin", big, 2},
        {"sub/deep/late.bin", big, 2}, {"gr\xC3\xBCn.txt", "umlaut", 3}, {"times.txt", "alike", 1},
    };
    const std::vector<vdtest::TreeEntry> b = {
        {"same.txt", "alike", 1},          {"diff.txt", "two", 1},          {"sizes.txt", "longer", 1},
        {"empty.txt", "", 1},              {"sub/deep/same.bin", big, 2},   {"sub/deep/late.bin", bigLate, 2},
        {"gr\xC3\xBCn.txt", "umlaut", 3}, {"times.txt", "alike", 9},
    };
    vdtest::WriteTree(dir / "A", a);
    vdtest::WriteTree(dir / "B", b);
    const auto side = [&](const char* root, const vdtest::TreeEntry& e) {
        vd::stPairSide s;
        s.sNative = (dir / root / e.path).string();
        s.size = e.bytes.size();
        s.mtimeMillis = (vdtest::kTreeTimeBase + e.mtime) * 1000;
        return s;
    };
    for (const bool stopped : {false, true}) {
        SCOPED_TRACE(stopped ? "stopped" : "running");
        vdtest::ScannedTree left, right;
        vdtest::Scan(left, dir / "A");
        vdtest::Scan(right, dir / "B");
        std::atomic<bool> stop{stopped};
        vd::FilePairVerdicts verdicts(left.root, right.root, &stop, 2);
        // The non-empty pairs of one size, the nested and the non-ASCII ones among them, are read ahead.
        EXPECT_EQ(verdicts.PairCount(), 6u);
        std::vector<unsigned char> buffer, own;
        // Asked last pair first: the compare takes some pairs before the workers reach them.
        for (auto it = b.rbegin(); it != b.rend(); ++it) {
            const auto first = std::find_if(a.begin(), a.end(), [&](const auto& e) { return e.path == it->path; });
            ASSERT_NE(first, a.end()) << it->path;
            const vd::stPairSide s1 = side("A", *first), s2 = side("B", *it);
            const vd::stPairVerdict got = verdicts.Verdict(s1, s2, buffer);
            const vd::stPairVerdict want = vd::CompareFilePair(s1, s2, own, &stop);
            EXPECT_EQ(got.answer, want.answer) << it->path;
            EXPECT_EQ(got.btError1, want.btError1) << it->path;
            EXPECT_EQ(got.btError2, want.btError2) << it->path;
        }
    }
}

} // namespace
