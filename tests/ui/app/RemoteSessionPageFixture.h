// Session page tests over a folder of their own on a loopback FTP or SFTP server, one run of each test per server.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "LoopbackBridge.h"
#include "SessionPageFixture.h"
#include "net/NetManager.h"

namespace vdtest {

class RemoteSessionPageTest : public SessionPageTest, public testing::WithParamInterface<ServerCase> {
protected:
    // `kind` starts the server folder's name, which the test's own name ends.
    explicit RemoteSessionPageTest(std::string kind) : kind_(std::move(kind)) {}
    void SetUp() override
    {
        korta::NetManager::ClassInit(wxString());
        ASSERT_TRUE(korta::NetManager::TransferReady()) << korta::NetManager::TransferProblem();
        const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
        remote_ = std::make_unique<LoopbackRemoteFolder>(GetParam(), dir_.path() / "known_hosts",
                                                         kind_ + "-" + GetParam().name + "-" + test);
        ASSERT_TRUE(remote_->problem().empty()) << remote_->problem();
    }
    void TearDown() override
    {
        DestroyFrame();
        remote_.reset();
    }
    std::string Url(const std::string& name) const { return remote_->Url(name); }

    std::unique_ptr<LoopbackRemoteFolder> remote_;

private:
    std::string kind_;
};

// The servers such a suite runs on, and the name each run takes from its server.
inline auto LoopbackServerCases()
{
    return testing::Values(ServerCase{"ftp", LoopbackServer::Kind::Ftp, korta::ProtocolTypeFTP},
                           ServerCase{"sftp", LoopbackServer::Kind::SftpPassword, korta::ProtocolTypeSFTP});
}
inline std::string ServerCaseName(const testing::TestParamInfo<ServerCase>& info) { return info.param.name; }

} // namespace vdtest
