// The main window's remote-file manager: made with the window from the stored accounts, the accounts through
// which sessions reach servers, and gone with the window. A remote pair named on the command line is fetched
// with the stored account of its server and compared.
#include <gtest/gtest.h>

#include <filesystem>

#include "SessionPageFixture.h"
#include "app/RemoteAccountsLocation.h"
#include "app/ui/MainFrameNetManager.h"
#include "app/ui/RemoteService.h"
#include "net/CredentialCache.h"
#include "net/NetAccounts.h"
#include "net/NetManager.h"
#include "net/RemoteBridge.h"
#include "support/LoopbackServer.h"
#include "support/ModalAnswers.h"

namespace vdtest {
namespace {

namespace fs = std::filesystem;

class MainWindowRemoteManager : public SessionPageTest {
protected:
    void SetUp() override
    {
        korta::NetManager::ClassInit(wxString());
        ASSERT_TRUE(korta::NetManager::TransferReady()) << korta::NetManager::TransferProblem();
        server_ = std::make_unique<LoopbackServer>(LoopbackServer::Kind::Ftp);
        ASSERT_TRUE(server_->problem().empty()) << server_->problem();
    }
    void TearDown() override
    {
        DestroyFrame();
        korta::ClearFTPCachedPassword();
        server_.reset();
    }
    // The account of the loopback server, and one of another port on the same host, in the options' store.
    void StoreAccounts()
    {
        korta::NetAccounts store(CreateAccountStoreDescriptor(*vdConfig::Instance()));
        ASSERT_TRUE(store.LoadAccounts());
        korta::AccountList list;
        const auto account = [&](const char* id, const char* name, int port) {
            return korta::AccountData{{korta::keys::kAccountId, id},
                                      {korta::keys::kAccountName, name},
                                      {korta::keys::kAccountType, "FTP"},
                                      {korta::keys::kProtocol, "FTP"},
                                      {korta::keys::kServerAddress, "127.0.0.1"},
                                      {korta::keys::kPort, wxString::Format("%d", port)},
                                      {korta::keys::kUserName, wxString::FromUTF8(server_->user)},
                                      {korta::keys::kNoPassword, "false"},
                                      {korta::keys::kPassiveMode, "true"}};
        };
        list.Insert(account("LOOP", "loopback", server_->port));
        list.Insert(account("OTHER", "other port", server_->port + 1));
        store.SetAccountList(list);
        ASSERT_TRUE(store.SaveAccounts());
    }
    std::string Url(const std::string& name) const
    {
        return "ftp://127.0.0.1:" + std::to_string(server_->port) + "/" + name;
    }

    std::unique_ptr<LoopbackServer> server_;
};

TEST_F(MainWindowRemoteManager, TheWindowsManagerHoldsTheStoredAccountsWhileTheWindowLives)
{
    StoreAccounts();
    EXPECT_EQ(vd::ProgramNetManager(), nullptr) << "no window, no manager";
    StartFrame();
    ASSERT_NE(vd::ProgramNetManager(), nullptr);
    EXPECT_EQ(vd::ProgramNetManager(), frame_->NetManagerHost().Manager());
    EXPECT_TRUE(frame_->NetManagerHost().Started()) << "the accounts were read";
    const korta::AccountList accounts = vd::ProgramNetManager()->Accounts().GetAccountList();
    EXPECT_TRUE(accounts.Find("LOOP"));
    EXPECT_TRUE(accounts.Find("OTHER"));
    EXPECT_FALSE(frame_->NetManagerHost().ChangeAccountStore()) << "the options name the store it has";

    vd::RemoteService service;
    vd::RemoteBridge* bridge = vd::InstalledRemoteBridge();
    ASSERT_NE(bridge, nullptr);
    EXPECT_EQ(bridge->AccountFor(wxString(), wxString::FromUTF8(Url("a.txt"))), "LOOP")
        << "a URL finds the account of its exact server";
    DestroyFrame();
    EXPECT_EQ(vd::ProgramNetManager(), nullptr) << "shut down with the window";
    EXPECT_EQ(bridge->AccountFor(wxString(), wxString::FromUTF8(Url("a.txt"))), wxString())
        << "no manager, no account";
}

TEST_F(MainWindowRemoteManager, ARemotePairOnTheCommandLineIsComparedThroughTheStoredAccount)
{
    StoreAccounts();
    fs::create_directories(server_->root / "pair");
    std::ofstream(server_->root / "pair" / "left.txt") << "one\ntwo\n";
    std::ofstream(server_->root / "pair" / "right.txt") << "one\nTWO\n";
    // The store keeps no password: the one typed at the first login is remembered for the run.
    korta::SetFTPCachedPassword(L"LOOP", wxString::FromUTF8(server_->password).ToStdWstring());
    vd::RemoteService service;
    RecordingPrompt nothingAsked(wxID_CANCEL);
    ModalAnswers noDialog(wxID_CANCEL, [](wxDialog* d) { ADD_FAILURE() << "a dialog: " << d->GetTitle(); });
    vdMDIChildFrame* s = OpenedFromCommandLine({Url("pair/left.txt"), Url("pair/right.txt")});
    EXPECT_EQ(nothingAsked.asked, 0) << nothingAsked.message;
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->m_sCompareError.empty()) << s->m_sCompareError;
    EXPECT_EQ(Held(s, 1, 1), "two");
    EXPECT_EQ(Held(s, 2, 1), "TWO");
    const vdSessionDetails* d = s->GetSessionDetails();
    EXPECT_EQ(d->GetFileName(1), wxString::FromUTF8(Url("pair/left.txt")).ToStdWstring());
    EXPECT_EQ(d->m_stFTPData[0]._sAccountIDFTP, L"LOOP");
    EXPECT_TRUE(fs::exists(d->m_stFTPData[1]._sLocalFTPDir)) << "compared through a local copy";
}

} // namespace
} // namespace vdtest
