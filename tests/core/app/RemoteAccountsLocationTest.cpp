// The accounts location the options name: shared, a chosen file, or the user's own; a changed location moves the
// manager once, an unchanged one not at all.
#include <gtest/gtest.h>

#include "app/RemoteAccountsLocation.h"
#include "app/RemoteDialogSettings.h"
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

// The remote dialogs start from the stored options the first time, each from its own key.
TEST_F(RemoteAccountsLocationTest, TheDialogsStartFromTheStoredRemoteSettings)
{
    const std::string stored = "[Settings]\nConfig Version=5\n[Remote Settings]\nDialogSortType=5\nDialogHideRemoteDirectories=true\n"
                               "DialogCloseAfterTransfer=false\nDialogLastAccount=414343\nDialogSortRemoteListing=false\n"
                               "BrowserCollapseTree=false\nBrowserHideRemoteDirectories=true\n"
                               "BrowserLastAccount=425257\nBrowserLocalSortType=2\nBrowserRemoteSortType=6\n"
                               "BrowserSortRemoteListing=false\n";
    const std::unique_ptr<vdConfig> config = vdConfig::FromTexts(stored, "");
    const korta::RemoteDialogDefaults d = RemoteDialogDefaultsFrom(*config);
    EXPECT_EQ(d.dialogSortType, 5);
    EXPECT_TRUE(d.dialogHideDirectories);
    EXPECT_FALSE(d.dialogCloseAfterTransfer);
    EXPECT_EQ(d.dialogLastAccount, "ACC");
    EXPECT_FALSE(d.dialogSortListing);
    EXPECT_FALSE(d.browserCollapseTree);
    EXPECT_TRUE(d.browserHideDirectories);
    EXPECT_EQ(d.browserLastAccount, "BRW");
    EXPECT_EQ(d.browserLocalSortType, 2);
    EXPECT_EQ(d.browserRemoteSortType, 6);
    EXPECT_FALSE(d.browserSortListing);

    const korta::RemoteDialogDefaults fresh = RemoteDialogDefaultsFrom(Config());
    EXPECT_EQ(fresh.dialogSortType, 0);
    EXPECT_TRUE(fresh.dialogCloseAfterTransfer);
    EXPECT_TRUE(fresh.browserCollapseTree);
    EXPECT_TRUE(fresh.dialogSortListing);
    EXPECT_TRUE(fresh.dialogLastAccount.empty());
}

} // namespace
} // namespace vdtest
