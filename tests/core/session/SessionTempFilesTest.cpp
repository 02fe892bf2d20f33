// A closing session deletes its temporary files, its own and those queued for it, and tells the path history.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/compare/CompareMode.h"
#include "foundation/services/AppServices.h"
#include "session/CompareSession.h"
#include "session/SessionHost.h"
#include "support/TempDir.h"

namespace {

class PlainSession : public vdCompareSession {
public:
    explicit PlainSession(int mode) { m_pSessionDetails = std::make_unique<vdSessionDetails>(mode, this); }
    using vdCompareSession::DeleteSessionData;
};

class HistoryHost : public vdSessionHost {
public:
    void WriteToOutput(const std::wstring&) override {}
    void DropFromHistory(const std::vector<std::wstring>& paths) override
    {
        dropped.insert(dropped.end(), paths.begin(), paths.end());
    }
    std::vector<std::wstring> dropped;
};

TEST(SessionTempFiles, ClosingDeletesOwnAndQueuedFilesAndDropsThemFromTheHistory)
{
    vd::AppServices app;
    vd::InstallAppServices(&app);
    HistoryHost host;
    InstallSessionHost(&host);
    vdtest::TempDir dir;
    const std::filesystem::path queued = dir.path() / "VDX-queued";
    const std::filesystem::path otherSessions = dir.path() / "VDX-other";
    const std::filesystem::path folder = dir.path() / "VDX-folder";
    std::filesystem::create_directories(folder / "sub");
    for (const auto& p : {queued, otherSessions, folder / "sub" / "in.txt"})
        std::ofstream(p) << "x";
    // A link in a queued folder goes, not what it points to.
    std::filesystem::create_symlink(otherSessions, folder / "link");
    {
        PlainSession s(VD_MODE_TEXT);
        std::wstring own;
        ASSERT_TRUE(s.CreateEmptyTempFile(own, true));
        app.SendFileNameToDelete(queued.wstring().c_str(), s.GetSessionId());
        app.SendFileNameToDelete(otherSessions.wstring().c_str(), s.GetSessionId() + 1);
        app.SendFileNameToDelete(folder.wstring().c_str(), s.GetSessionId());
        s.DeleteSessionData();
        EXPECT_FALSE(std::filesystem::exists(own));
        EXPECT_FALSE(std::filesystem::exists(queued));
        EXPECT_FALSE(std::filesystem::exists(folder)) << "a queued folder goes with what it holds";
        EXPECT_TRUE(std::filesystem::exists(otherSessions)) << "another session's file stays";
        EXPECT_EQ(host.dropped, (std::vector<std::wstring>{own, queued.wstring(), folder.wstring()}));
    }
    EXPECT_EQ(app.GetFilesToDeleteSize(), 1);
    InstallSessionHost(nullptr);
    vd::InstallAppServices(nullptr);
}

} // namespace
