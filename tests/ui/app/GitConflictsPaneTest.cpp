// The conflicts pane: a picked file goes to the handler of the pane's requests with its special mode, and a file
// the take-one-side worker reports as resolved leaves the list, while the other files stay.
#include "MainFrameFixture.h"

#include <algorithm>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/TakeSrcKeepTarget.h"
#include "foundation/services/MessageSink.h"
#include "foundation/services/ProgramEvents.h"
#include "git/ResolvedGitFile.h"
#include "git/ui/GitPanes.h"

namespace vdtest {
namespace {

using GitConflictsPane = MainFrameTest;

bool Listed(const CVD_WS_GitConflictsPane& pane, const wxString& path)
{
    const std::vector<wxString>& files = pane.GetConflictFiles();
    return std::find(files.begin(), files.end(), path) != files.end();
}

TEST_F(GitConflictsPane, APickedFileGoesToTheRequestHandlerAndOnlyAResolvedFileLeavesTheList)
{
    StartFrame();
    auto* pane = dynamic_cast<CVD_WS_GitConflictsPane*>(frame_->GetGitConflictsPane());
    ASSERT_NE(pane, nullptr);
    pane->AddConflictFile("/repo/a.txt");
    pane->AddConflictFile("/repo/b.txt");
    pane->AddConflictFile("/repo/a.txt");
    ASSERT_EQ(pane->GetConflictFiles().size(), 2u);

    std::vector<std::pair<wxString, int>> requests;
    pane->SetFileRequestHandler([&](const wxString& path, int mode) { requests.emplace_back(path, mode); });
    pane->OnGitCFileSelected("/repo/b.txt", kGitKeepRemote | 0x20);
    pane->OnGitCFileSelected("", kGitKeepLocal);
    ASSERT_EQ(requests.size(), 1u) << "an empty name asks for nothing";
    EXPECT_EQ(requests[0].first, "/repo/b.txt");
    EXPECT_EQ(requests[0].second, kGitKeepRemote | 0x20);

    // As the worker tells it, from its own thread: a file the pane does not list changes nothing.
    for (const char* path : {"/repo/other.txt", "/repo/b.txt"}) {
        auto* record = new stResolvedGitFile;
        record->sPath = path;
        std::thread([pane, record] {
            vd::PostToHandler(pane, vdxWM_GIT_CFILE_DELETE_FROM_LIST, -1, vd::PostedRecord::Data(record));
        }).join();
    }
    EXPECT_TRUE(PumpUntil([&] { return !Listed(*pane, "/repo/b.txt"); }));
    EXPECT_TRUE(Listed(*pane, "/repo/a.txt"));
    EXPECT_EQ(pane->GetConflictFiles().size(), 1u);
}

} // namespace
} // namespace vdtest
