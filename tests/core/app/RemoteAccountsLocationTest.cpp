// The accounts location the options name: shared, a chosen file, or the user's own; a changed location moves the
// manager once, an unchanged one not at all.
#include <gtest/gtest.h>

#include "app/RemoteAccountsLocation.h"
#include "net/NetAccounts.h"
#include "support/ConfigHome.h"
#include "support/PrivateKeyring.h"

namespace vdtest {
namespace {

class RemoteAccountsLocationTest : public ConfigHome {
protected:
    ScopedEnv noBus_{"DBUS_SESSION_BUS_ADDRESS", NoSessionBus(tmp_.path())};
};

TEST_F(RemoteAccountsLocationTest, SharedWinsThenAChosenFileThenTheUsersOwn)
{
    vdConfig& config = Config();
    const wxString shared =
        "shared+file://" + config.CommonConfigPath(true) + "FTP Accounts/netaccounts";
    const wxString own = "file://" + config.ConfigPath(true) + "netaccounts";
    EXPECT_EQ(CreateAccountStoreDescriptor(config), shared) << "the defaults share the accounts";
    config.SetUseExternalFTPAccounts(true);
    config.SetFTPAccountsFile("/data/my accounts");
    EXPECT_EQ(CreateAccountStoreDescriptor(config), shared);
    config.SetShareFTPAccounts(false);
    EXPECT_EQ(CreateAccountStoreDescriptor(config), "file:///data/my accounts");
    config.SetFTPAccountsFile("");
    EXPECT_EQ(CreateAccountStoreDescriptor(config), own) << "no file chosen: the user's own";
}

TEST_F(RemoteAccountsLocationTest, OnlyAChangedLocationMovesTheManager)
{
    vdConfig& config = Config();
    config.SetShareFTPAccounts(false);
    korta::NetAccounts accounts(CreateAccountStoreDescriptor(config));
    ASSERT_TRUE(accounts.LoadAccounts());
    korta::AccountList list;
    list.Insert(korta::AccountData{{korta::keys::kAccountId, "A"}, {korta::keys::kAccountName, "a"}});
    accounts.SetAccountList(list);
    ASSERT_TRUE(accounts.SaveAccounts());
    int asked = 0;
    accounts.SetQuestion([&](const wxString&, const wxString&) {
        ++asked;
        return korta::StoreSwitchAnswer::Yes;
    });
    EXPECT_FALSE(ChangeAccountStore(config, accounts));
    EXPECT_EQ(asked, 0) << "the location did not change";

    config.SetUseExternalFTPAccounts(true);
    config.SetFTPAccountsFile((tmp_.path() / "elsewhere").string());
    ChangeAccountStore(config, accounts);
    ChangeAccountStore(config, accounts);
    EXPECT_EQ(asked, 1) << "applied twice, moved once";
    EXPECT_EQ(accounts.GetAccountStoreDescriptor(), "file://" + (tmp_.path() / "elsewhere").string());
    EXPECT_TRUE(accounts.GetAccountList().Find("A")) << "copied into the new file and read from there";
}

} // namespace
} // namespace vdtest
