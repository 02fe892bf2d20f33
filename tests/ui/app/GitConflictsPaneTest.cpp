// The conflicts pane's request to keep one side of a conflicted file, through the main frame: the take-one-side
// worker writes that side over the file a real git merge left, and the file leaves the pane's list only when it was
// resolved.
#include "MainFrameFixture.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GitFileRequest.h"
#include "app/TakeSrcKeepTarget.h"
#include "git/ui/GitPanes.h"
#include "support/GitRepo.h"
#include "support/TempDir.h"

namespace vdtest {
namespace {

using GitConflictsPane = MainFrameTest;

bool Listed(const CVD_WS_GitConflictsPane& pane, const wxString& path)
{
    const std::vector<wxString>& files = pane.GetConflictFiles();
    return std::find(files.begin(), files.end(), path) != files.end();
}

TEST_F(GitConflictsPane, KeepingASideResolvesTheFileAndOnlyAResolvedFileLeavesTheList)
{
    StartFrame();
    auto* pane = dynamic_cast<CVD_WS_GitConflictsPane*>(frame_->GetGitConflictsPane());
    ASSERT_NE(pane, nullptr);
    TempDir repo;
    const GitConflict conflict = MakeGitConflict(repo, "1\n2\n3\n", "1\nL2\n3\n", "1\nR2\n3\n");
    const wxString file = wxString::FromUTF8((repo / "f.txt").string());
    // A listed file that is gone by the time it is picked cannot be resolved: it stays listed.
    const wxString gone = wxString::FromUTF8((repo / "gone.txt").string());
    pane->AddConflictFile(file);
    pane->AddConflictFile(gone);
    pane->AddConflictFile(file);
    ASSERT_EQ(pane->GetConflictFiles().size(), 2u);
    const std::size_t pages = frame_->GetNotebook()->GetPageCount();

    // The pane's own flag for its requests rides along with the side.
    constexpr int kFromPane = 0x20;
    pane->OnGitCFileSelected(gone, kGitKeepLocal | kFromPane);
    pane->OnGitCFileSelected(file, kGitKeepRemote | kFromPane);
    EXPECT_TRUE(PumpUntil([&] { return !Listed(*pane, file); })) << "the resolved file left the list";
    EXPECT_EQ(readBytes(repo / "f.txt"), conflict.theirs);
    // The other worker started first and has had as long; it reported nothing and made no file.
    PumpUntil([] { return false; });
    EXPECT_TRUE(Listed(*pane, gone));
    EXPECT_FALSE(std::filesystem::exists(repo / "gone.txt"));
    EXPECT_EQ(frame_->GetNotebook()->GetPageCount(), pages) << "a request to keep a side opens no session";
}

} // namespace
} // namespace vdtest
