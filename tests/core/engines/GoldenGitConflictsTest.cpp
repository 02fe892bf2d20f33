// Each conflict file kept in tests/golden/git-conflicts/<case>/conflicted.txt (as a real git merge left it) split
// into the two versions and the merged file the program writes, and the blocks it shows: each equals the reviewed
// file beside it (head.txt, remote.txt, merged.txt, blocks.txt).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engines/GitConflictCompare.h"
#include "model/Result.h"
#include "support/GoldenFile.h"
#include "support/TempDir.h"
#include "support/TestTextSession.h"

namespace {

// One line a block: its kind, the lines on each side and the real line of the merged file it stands at.
std::string BlockLines(CResult& result)
{
    std::string lines;
    stChangeInfoTemp b;
    result.Reset();
    while (result.GetNextResult(b, nullptr))
        lines += std::string(1, static_cast<char>(b.chr)) + " head " + std::to_string(b.From0) + "-" +
                 std::to_string(b.To0) + " remote " + std::to_string(b.From1) + "-" + std::to_string(b.To1) +
                 " at " + std::to_string(b.gitChange.uiRealLineOffset_) + "\n";
    return lines;
}

TEST(GoldenGitConflicts, EachConflictFileSplitsAsReviewed)
{
    for (const std::filesystem::path& dir : vdtest::GoldenCases("git-conflicts")) {
        SCOPED_TRACE(dir.filename().string());
        vdtest::TempDir work;
        TestTextSession s(9);
        ASSERT_EQ(s.Load(3, vdtest::ReadGoldenBytes(dir / "conflicted.txt")), 0);
        CResult result(&s);
        const std::string head = (work / "head").string(), remote = (work / "remote").string(),
                          merged = (work / "merged").string();
        ASSERT_EQ(CompareGit(&s, vd::TextCompareRequestOf(&s), &result, head, remote, merged), 0);
        vdtest::ExpectGolden(dir / "head.txt", vdtest::ReadGoldenBytes(head));
        vdtest::ExpectGolden(dir / "remote.txt", vdtest::ReadGoldenBytes(remote));
        vdtest::ExpectGolden(dir / "merged.txt", vdtest::ReadGoldenBytes(merged));
        vdtest::ExpectGolden(dir / "blocks.txt", BlockLines(result));
    }
}

} // namespace
