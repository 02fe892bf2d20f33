// File pairs read ahead on workers: every verdict handed out equals the one the pair's own byte compare gives,
// whoever reached the pair first, for pairs listed ahead and pairs left to the compare alike.
#include "folders/FilePairVerdicts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cwchar>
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
        {"sub/one.txt", "alike", 1},
    };
    const std::vector<vdtest::TreeEntry> b = {
        {"same.txt", "alike", 1},          {"diff.txt", "two", 1},          {"sizes.txt", "longer", 1},
        {"empty.txt", "", 1},              {"sub/deep/same.bin", big, 2},   {"sub/deep/late.bin", bigLate, 2},
        {"gr\xC3\xBCn.txt", "umlaut", 3}, {"times.txt", "alike", 9},      {"sub/one.txt", "alike", 1},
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
    // The compare's order: a folder's pairs, then its sub-folders'; the second time each folder hands the pairs
    // of the listed folders below it to the workers ahead.
    const auto child = [](const directory_file_data* folder, const wchar_t* name) {
        const directory_file_data* f = folder->pFirstFolder;
        while (f && std::wcscmp(f->FileData.ptszFileName, name) != 0)
            f = f->pNextItem;
        return f;
    };
    for (const bool stopped : {false, true})
        for (const bool ahead : {false, true}) {
            SCOPED_TRACE(std::string(stopped ? "stopped" : "running") + (ahead ? ", ahead" : ""));
            vdtest::ScannedTree left, right;
            vdtest::Scan(left, dir / "A");
            vdtest::Scan(right, dir / "B");
            std::atomic<bool> stop{stopped};
            vd::FilePairVerdicts verdicts(&stop, 2);
            const directory_file_data* subs[2] = {child(left.root, L"sub"), child(right.root, L"sub")};
            ASSERT_TRUE(subs[0] && subs[1]);
            const directory_file_data* deep[2] = {child(subs[0], L"deep"), child(subs[1], L"deep")};
            ASSERT_TRUE(deep[0] && deep[1]);
            const struct {
                const directory_file_data* folder[2];
                std::size_t pairs; // the non-empty pairs of one size, the non-ASCII one among them
                std::size_t held[2]; // held in all while the compare is in the folder, without and with ahead
            } walk[] = {
                {{left.root, right.root}, 4, {4, 7}},
                {{subs[0], subs[1]}, 1, {1, 3}},
                {{deep[0], deep[1]}, 2, {2, 2}},
            };
            std::vector<unsigned char> buffer, own;
            for (const auto& level : walk) {
                verdicts.BeginFolder(level.folder[0], level.folder[1], ahead);
                EXPECT_EQ(verdicts.PairCount(), level.pairs);
                EXPECT_EQ(verdicts.HeldPairs(), level.held[ahead ? 1 : 0]);
                // Asked last pair first (the compare takes some pairs before the workers reach them), and a
                // pair of another folder is still the pair's own byte compare.
                for (auto it = b.rbegin(); it != b.rend(); ++it) {
                    const auto first =
                        std::find_if(a.begin(), a.end(), [&](const auto& e) { return e.path == it->path; });
                    ASSERT_NE(first, a.end()) << it->path;
                    const vd::stPairSide s1 = side("A", *first), s2 = side("B", *it);
                    const vd::stPairVerdict got = verdicts.Verdict(s1, s2, buffer);
                    const vd::stPairVerdict want = vd::CompareFilePair(s1, s2, own, &stop);
                    EXPECT_EQ(got.answer, want.answer) << it->path;
                    EXPECT_EQ(got.btError1, want.btError1) << it->path;
                    EXPECT_EQ(got.btError2, want.btError2) << it->path;
                }
                verdicts.EndFolder();
            }
            EXPECT_EQ(verdicts.HeldPairs(), 0u);
            if (ahead) {
                // A sub-folder's node the compare releases takes its pairs read ahead along.
                verdicts.BeginFolder(left.root, right.root, true);
                EXPECT_EQ(verdicts.HeldPairs(), 7u);
                verdicts.Forget(subs[0]);
                EXPECT_EQ(verdicts.HeldPairs(), 6u);
                verdicts.EndFolder();
                EXPECT_EQ(verdicts.HeldPairs(), 2u) << "the pairs below wait for the compare";
                verdicts.Forget(deep[0]);
                EXPECT_EQ(verdicts.HeldPairs(), 0u);
            }
        }
}

} // namespace
