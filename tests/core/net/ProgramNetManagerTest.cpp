// Account look-ups from worker threads while the program's manager comes and goes and its list is reloaded: a
// look-up never reads a freed manager or a list being replaced (the sanitizer stops the run if one does).
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "net/NetAccounts.h"
#include "net/NetManager.h"
#include "net/ProgramNetManager.h"
#include "net/accounts/AccountStore.h"
#include "AccountSettings.h"
#include "support/PrivateKeyring.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace vdtest {
namespace {

using namespace korta;

constexpr int kReaders = 4;
constexpr int kRounds = 60;
const wxString kUrl = "ftp://127.0.0.1:2121/d/a.txt";

class ProgramNetManagerTest : public testing::Test {
protected:
    ProgramNetManagerTest()
    {
        AccountList list;
        for (int i = 0; i < 10; ++i)
            list.Insert(AccountSettings(wxString::Format("ACC%02d", i),
                                        {{keys::kAccountType, "AccountTypeFTP"},
                                         {keys::kServerAddress, wxString::Format("host%02d", i)},
                                         {keys::kAccountName, wxString::Format("n%02d", i)}}));
        list.Insert(AccountSettings("LOOP", {{keys::kAccountType, "AccountTypeFTP"},
                                             {keys::kServerAddress, "127.0.0.1"},
                                             {keys::kPort, "2121"},
                                             {keys::kAccountName, "loop"}}));
        AccountStoreConfig store((tmp / "accounts.ini").string(), false);
        EXPECT_TRUE(store.Save(list));
    }
    ~ProgramNetManagerTest() override { vd::SetProgramNetManager(nullptr); }

    wxString Descriptor() const { return "file://" + (tmp / "accounts.ini").string(); }

    // Runs look on kReaders threads until the body returns; each look tells whether it found the account.
    template <typename Look, typename Body>
    int WhileReading(const Look& look, const Body& body)
    {
        std::atomic<bool> stop{false};
        std::atomic<int> found{0};
        std::vector<std::thread> readers;
        for (int i = 0; i < kReaders; ++i)
            readers.emplace_back([&] {
                while (!stop) {
                    if (look())
                        ++found;
                    // A pause between looks, as real workers leave: the lock is not a queue, and readers
                    // taking it back to back could keep the writer out for seconds on a loaded machine.
                    std::this_thread::sleep_for(std::chrono::microseconds(20));
                }
            });
        body(found);
        stop = true;
        for (std::thread& reader : readers)
            reader.join();
        return found;
    }

    // Waits, at most a second, for the readers to find the account again.
    static void UntilFoundAgain(const std::atomic<int>& found)
    {
        const int before = found;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        while (found == before && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
    }

    TempDir tmp;
    ScopedEnv noBus{"DBUS_SESSION_BUS_ADDRESS", NoSessionBus(tmp.path())};
};

TEST_F(ProgramNetManagerTest, WorkersLookingUpAccountsNeverReadAManagerThatWentAway)
{
    NET_MANAGER_PARAMS params;
    params.accountsStoreDescriptor = Descriptor();
    std::atomic<int> wrong{0};
    const int found = WhileReading(
        [&] {
            ConnectionSettings settings;
            const bool known = vd::ProgramAccountSettings("LOOP", settings);
            if (known && (settings.host != "127.0.0.1" || settings.port != 2121))
                ++wrong;
            const wxString id = vd::ProgramAccountFor(kUrl);
            if (!id.empty() && id != "LOOP")
                ++wrong;
            return known && id == "LOOP";
        },
        [&](const std::atomic<int>& found) {
            for (int round = 0; round < kRounds; ++round) {
                auto manager = std::make_unique<NetManager>(params);
                ASSERT_TRUE(manager->StartUp());
                vd::SetProgramNetManager(manager.get());
                UntilFoundAgain(found);
                vd::SetProgramNetManager(nullptr);
                manager->ShutDown();
                manager.reset();
            }
        });
    EXPECT_EQ(wrong, 0);
    EXPECT_GE(found, kRounds / 2) << "the readers found the account while a manager was there";

    ConnectionSettings settings;
    EXPECT_FALSE(vd::ProgramAccountSettings("LOOP", settings)) << "no manager, no settings";
    EXPECT_EQ(vd::ProgramAccountFor(kUrl), wxString());
}

TEST_F(ProgramNetManagerTest, WorkersReadTheListWhileItIsReloadedAndSaved)
{
    NetAccounts accounts(Descriptor());
    ASSERT_TRUE(accounts.LoadAccounts());
    const int found = WhileReading(
        [&] {
            const std::unique_ptr<AccountFTP> account(accounts.GetFTPAccount("LOOP"));
            NetAccounts::AccountPairs matches;
            accounts.GetAccountsMatchingURL(kUrl, matches);
            return account && account->GetHostName() == "127.0.0.1" && matches.size() == 1;
        },
        [&](const std::atomic<int>& found) {
            for (int round = 0; round < kRounds; ++round) {
                ASSERT_TRUE(accounts.LoadAccounts());
                accounts.ApplySettingChange("ACC00", keys::kAccountName, wxString::Format("r%d", round));
                EXPECT_TRUE(accounts.SaveAccounts());
                UntilFoundAgain(found);
            }
        });
    EXPECT_GE(found, kRounds / 2);
    EXPECT_EQ(accounts.GetAccountName("ACC00"), wxString::Format("r%d", kRounds - 1));
}

} // namespace
} // namespace vdtest
