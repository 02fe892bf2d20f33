// The manager's accounts: the store in use and its switch (copy, merge, cancel), saving only what changed, the
// accounts-changed event, and finding the account a URL or a name means by exact host, port and user.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "net/NetAccounts.h"
#include "net/accounts/AccountStore.h"
#include "AccountSettings.h"
#include "support/PrivateKeyring.h"
#include "support/ReadOnlyFolder.h"
#include "support/RecordingPrompt.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace vdtest {
namespace {

using namespace korta;

// The tests here drive NetAccounts against real account files in a folder of their own. A test
// usually writes a store file, opens a NetAccounts on its descriptor and loads it, then edits a
// copy of the list and hands that back with SetAccountList. What follows is read from the file on
// disk, the recorded prompts, the event sink or the answers to URL and name lookups. Loading comes
// first, since the edits start from the loaded list and saving depends on what changed after it.
class NetAccountsTest : public testing::Test {
protected:
    TempDir tmp;
    // Declared after tmp because its initializer uses tmp.path(); members are built in this order
    // and destroyed in reverse, so the folder outlasts the variable that refers to it.
    ScopedEnv noBus{"DBUS_SESSION_BUS_ADDRESS", NoSessionBus(tmp.path())};

    wxString Descriptor(const char* name) const { return "file://" + (tmp / name).string(); }

    // Writes through the store class directly, so the NetAccounts under test meets a file it did
    // not write itself. An empty list is saved as well, which gives a store without accounts. A
    // failed ASSERT_TRUE leaves only this helper, and the calling test runs on.
    void WriteStore(const char* name, std::initializer_list<AccountData> accounts) const
    {
        AccountList list;
        for (const AccountData& settings : accounts)
            list.Insert(settings);
        AccountStoreConfig store((tmp / name).string(), false);
        ASSERT_TRUE(store.Save(list));
    }

    // Reads through a newly made store, so the result is what lies on disk and not what a manager
    // holds in memory. EXPECT_TRUE is used because the ASSERT macros cannot return from a function
    // with a result; if no store is made or the load fails, the test is marked failed and the list
    // is returned as it is.
    static AccountList LoadStore(const wxString& descriptor)
    {
        AccountList list;
        const std::unique_ptr<AccountStore> store(AccountStoreFactory(descriptor));
        EXPECT_TRUE(store && store->Load(list));
        return list;
    }
};

// A changed list the store cannot write gives the file and the system's reason, for the exit's message; the
// old file stays whole.
TEST_F(NetAccountsTest, AFailedSaveNamesTheFileAndWhy)
{
    // A folder of its own, so that it can be locked while the rest of tmp stays writable.
    std::filesystem::create_directory(tmp / "shut");
    WriteStore("shut/a", {AccountSettings("A", {{keys::kAccountName, "a"}})});
    const std::string before = readBytes(tmp / "shut/a");
    NetAccounts accounts(Descriptor("shut/a"));
    ASSERT_TRUE(accounts.LoadAccounts());
    AccountList edited = accounts.GetAccountList();
    edited.Insert(AccountSettings("B", {{keys::kAccountName, "b"}}));
    accounts.SetAccountList(edited);
    wxString failure;
    {
        // The lock lasts to the end of this block; the second save below needs the folder writable
        // again.
        ReadOnlyFolders locked({tmp / "shut"});
        ASSERT_TRUE(locked.Made());
        EXPECT_FALSE(accounts.SaveAccounts(&failure));
    }
    // Permission bits do not hold back root, so the expected reason depends on who runs the test:
    // EPERM for user 0, EACCES for others.
    EXPECT_EQ(failure, wxString((tmp / "shut/a").string()) + ": " + std::strerror(::geteuid() == 0 ? EPERM : EACCES));
    EXPECT_EQ(readBytes(tmp / "shut/a"), before);
    // Cleared so that the last check proves the successful save adds no text. That save also shows
    // the failed one lost nothing: the edited list is still there to be written.
    failure.clear();
    EXPECT_TRUE(accounts.SaveAccounts(&failure));
    EXPECT_TRUE(failure.empty());
}

// Without a credential store a saved password cannot outlive the run: the first applied edit that saves one
// tells the user so, once; edits that save no password, and later ones, say nothing.
TEST_F(NetAccountsTest, APasswordNoStoreKeepsIsToldOnce)
{
    RecordingPrompt prompt;
    NetAccounts accounts(Descriptor("a"));
    ASSERT_TRUE(accounts.LoadAccounts());
    // Each call starts from the manager's current list, so the accounts pile up: by the third call
    // the list holds A, B and C.
    const auto apply = [&accounts](const AccountData& settings) {
        AccountList edited = accounts.GetAccountList();
        edited.Insert(settings);
        accounts.SetAccountList(edited);
        accounts.RequestSaveAccounts();
    };
    apply(AccountSettings("A", {{keys::kAccountName, "no password"}}));
    apply(AccountSettings("B", {{keys::kAccountName, "not saved"}, {keys::kPassword, "pw-typed"},
                                {keys::kSavePassword, "false"}}));
    EXPECT_TRUE(prompt.messages.empty());
    // C gives no kSavePassword and still counts as an account that saves its password; B above had
    // to say "false" to stay quiet.
    apply(AccountSettings("C", {{keys::kAccountName, "saved"}, {keys::kPassword, "pw-saved"}}));
    ASSERT_EQ(prompt.messages.size(), 1u);
    // rfind with position 0 can match only at the start, so this is a prefix test; the rest of the
    // message is left open.
    EXPECT_EQ(prompt.messages[0].rfind(L"The password could not be saved in the keyring (Secret Service): ", 0), 0u)
        << prompt.messages[0];
    EXPECT_NE(prompt.messages[0].find(L"asked for again"), std::wstring::npos);
    EXPECT_EQ(prompt.messages[0].find(L"pw-saved"), std::wstring::npos);
    apply(AccountSettings("D", {{keys::kAccountName, "saved too"}, {keys::kPassword, "pw-other"}}));
    EXPECT_EQ(prompt.messages.size(), 1u) << "told once a run";
    // The passwords typed in this test all begin with "pw-", so one search covers B, C and D.
    EXPECT_EQ(readBytes(tmp / "a").find("pw-"), std::string::npos) << "no password in the accounts file";
    EXPECT_EQ(accounts.GetAccountList().GetAccountDataPtr("C")->at(keys::kPassword), "pw-saved") << "the run keeps it";
}

// A proxy password the store could not keep is told as such.
TEST_F(NetAccountsTest, AnUnkeptProxyPasswordIsToldAsOne)
{
    RecordingPrompt prompt;
    NetAccounts accounts(Descriptor("a"));
    ASSERT_TRUE(accounts.LoadAccounts());
    AccountList edited = accounts.GetAccountList();
    // Only the proxy password is set, so the single message expected below can come from nothing
    // else.
    edited.Insert(AccountSettings("P", {{keys::kAccountName, "proxied"}, {keys::kProxyPassword, "pw-proxy"}}));
    accounts.SetAccountList(edited);
    accounts.RequestSaveAccounts();
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].rfind(L"The proxy password could not be saved", 0), 0u) << prompt.messages[0];
    EXPECT_EQ(prompt.messages[0].find(L"pw-proxy"), std::wstring::npos);
}

TEST_F(NetAccountsTest, SavesOnlyAChangedListAndTellsItsReplacement)
{
    WriteStore("a", {AccountSettings("A", {{keys::kAccountName, "a"}})});
    NetAccounts accounts(Descriptor("a"));
    EXPECT_FALSE(accounts.HasAccountList());
    ASSERT_TRUE(accounts.LoadAccounts());
    // With the file gone, its existence after a save tells whether that save wrote anything.
    std::filesystem::remove(tmp / "a");
    EXPECT_FALSE(accounts.SaveAccounts()) << "nothing changed since the load: nothing written";
    EXPECT_FALSE(std::filesystem::exists(tmp / "a"));

    std::vector<AccountList> delivered;
    // The sink is called within SetAccountList: the counts below are checked straight after each
    // call, with no event loop run between.
    accounts.SetEventSink([&](std::unique_ptr<AccountEventData> data) {
        EXPECT_EQ(data->GetEventId(), AccountEventData::kListReplaced);
        delivered.push_back(data->GetAccountList());
    });
    AccountList same = accounts.GetAccountList();
    accounts.SetAccountList(same);
    EXPECT_EQ(delivered.size(), 1u) << "an identical list is still announced";

    AccountList edited = accounts.GetAccountList();
    edited.Insert(AccountSettings("B", {{keys::kAccountName, "b"}}));
    accounts.SetAccountList(edited);
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_TRUE(delivered.back().GetModifiedList().count("B"));
    EXPECT_TRUE(accounts.SaveAccounts());
    std::filesystem::remove(tmp / "a");
    EXPECT_TRUE(accounts.SaveAccounts()) << "saving keeps the marks: every later save writes";
    EXPECT_TRUE(LoadStore(Descriptor("a")).Find("B"));

    // A known id gets the one setting changed and its account marked as modified; an unknown id is
    // ignored and makes no account.
    accounts.ApplySettingChange("A", keys::kRemotePathHistory, "2F");
    accounts.ApplySettingChange("unknown", keys::kRemotePathHistory, "2F");
    const AccountList now = accounts.GetAccountList();
    EXPECT_EQ(now.GetAccountDataPtr("A")->at(keys::kRemotePathHistory), "2F");
    EXPECT_TRUE(now.GetModifiedList().count("A"));
    EXPECT_FALSE(now.Find("unknown"));

    // A descriptor that names no kind of store makes loading and checking return false.
    NetAccounts none("no store here");
    EXPECT_FALSE(none.LoadAccounts());
    EXPECT_FALSE(none.CheckAccountStoreForAccounts("no store here"));
}

TEST_F(NetAccountsTest, SwitchingStoresCopiesMergesOrKeeps)
{
    const AccountData a = AccountSettings("A", {{keys::kAccountName, "old a"}});
    const AccountData shared = AccountSettings("S", {{keys::kAccountName, "old s"}});
    struct Row {
        const char* what;
        bool targetHasAccounts;
        StoreSwitchAnswer answer;
        std::vector<std::pair<wxString, wxString>> after; // id, name in the manager after the switch
        bool moved;
    };
    // In the merge row S exists on both sides and the target's "new s" wins, A is carried over
    // from the old store and N stays. Answering No still moves to the new store, just without the
    // old accounts; only Cancel keeps both the store and the list.
    for (const Row& row : std::vector<Row>{
             {"copy into an empty file", false, StoreSwitchAnswer::Yes, {{"A", "old a"}, {"S", "old s"}}, true},
             {"leave the empty file", false, StoreSwitchAnswer::No, {}, true},
             {"merge into a file", true, StoreSwitchAnswer::Yes, {{"A", "old a"}, {"N", "new n"}, {"S", "new s"}},
              true},
             {"cancel", true, StoreSwitchAnswer::Cancel, {{"A", "old a"}, {"S", "old s"}}, false}}) {
        // Both files are set up afresh for each row; otherwise the accounts copied by the first
        // row could make the second row's target count as filled.
        WriteStore("old", {a, shared});
        std::filesystem::remove(tmp / "new");
        if (row.targetHasAccounts)
            WriteStore("new", {AccountSettings("N", {{keys::kAccountName, "new n"}}),
                               AccountSettings("S", {{keys::kAccountName, "new s"}})});
        NetAccounts accounts(Descriptor("old"));
        ASSERT_TRUE(accounts.LoadAccounts());
        wxString asked;
        accounts.SetQuestion([&](const wxString& caption, const wxString& message) {
            asked = caption + ": " + message;
            return row.answer;
        });
        // The result is false in all four rows, moved or not, so the descriptor checked below is
        // what tells a switch from a cancel.
        EXPECT_FALSE(accounts.ChangeAccountStore(Descriptor("new")));
        EXPECT_EQ(asked.Contains("Do you want to merge accounts?"), row.targetHasAccounts) << row.what << asked;
        EXPECT_TRUE(asked.StartsWith("Changing accounts location: You are changing the accounts file")) << asked;
        EXPECT_EQ(accounts.GetAccountStoreDescriptor(), row.moved ? Descriptor("new") : Descriptor("old"));
        AccountNameMap names;
        accounts.GetAccountList().GetAccountNameMap(names);
        const std::vector<std::pair<wxString, wxString>> after(names.begin(), names.end());
        EXPECT_EQ(after, row.after) << row.what;
    }

    // Nothing to carry over: no question; the same descriptor: nothing at all.
    WriteStore("empty-old", {});
    NetAccounts accounts(Descriptor("empty-old"));
    ASSERT_TRUE(accounts.LoadAccounts());
    bool asked = false;
    accounts.SetQuestion([&](const wxString&, const wxString&) {
        asked = true;
        return StoreSwitchAnswer::Yes;
    });
    accounts.ChangeAccountStore(Descriptor("empty-old"));
    // "new" still holds N and S from the cancelled row, so a filled target alone raises no
    // question when the old store is empty.
    accounts.ChangeAccountStore(Descriptor("new"));
    EXPECT_FALSE(asked);
    EXPECT_EQ(accounts.GetAccountStoreDescriptor(), Descriptor("new"));
}

TEST_F(NetAccountsTest, AUrlMeansTheAccountOfItsKindHostPortAndUser)
{
    WriteStore("a", {AccountSettings("X", {{keys::kAccountType, "AccountTypeFTP"}, {keys::kServerAddress, "alphasrv"},
                                    {keys::kUserName, "bob"}, {keys::kAccountName, "x"}}),
                     AccountSettings("Y", {{keys::kAccountType, "AccountTypeSFTP"}, {keys::kServerAddress, "alphasrv"},
                                    {keys::kUserName, "bob"}, {keys::kAccountName, "y"}}),
                     AccountSettings("Z", {{keys::kServerAddress, "alphasrv"}, {keys::kAccountName, "z"}}),
                     AccountSettings("P", {{keys::kServerAddress, "alphasrv"}, {keys::kPort, "2121"},
                                    {keys::kUserName, "bob"}, {keys::kAccountName, "p"}}),
                     AccountSettings("Q", {{keys::kServerAddress, "alphasrv"}, {keys::kUserName, "a@b:c"},
                                    {keys::kAccountName, "q"}})});
    NetAccounts accounts(Descriptor("a"));
    ASSERT_TRUE(accounts.LoadAccounts());
    struct Row {
        const char* url;
        const char* exact;                // GetAccountIdFromURL
        std::vector<const char*> matches; // GetAccountsMatchingURL
    };
    // A missing port means the kind's own, 21 for FTP, and the host is compared whole but without
    // letter case. Without a user, the exact lookup finds only Z, which has none, while the
    // matching one takes any user: Q, X and Z, but not P on port 2121 or Y, which is SFTP. Q's
    // user "a@b:c" is found only in its percent-encoded form.
    for (const Row& row : std::vector<Row>{
             {"ftp://bob@alphasrv:21//pub", "X", {"X"}},
             {"ftp://bob@alphasrv/pub", "X", {"X"}},
             {"sftp://bob@alphasrv:22/home", "Y", {"Y"}},
             {"ftp://bob@ALPHASRV:21/", "X", {"X"}},
             {"ftp://bob@alpha:21/", "", {}},
             {"ftp://bob@alphasrv.evil:21/", "", {}},
             {"ftp://bob@alphasrv:2121/", "P", {"P"}},
             {"ftp://alphasrv:21/", "Z", {"Q", "X", "Z"}},
             {"ftp://a%40b%3Ac@alphasrv:21/", "Q", {"Q"}},
             {"ftp://a@b:c@alphasrv:21/", "", {}},
             {"ftp:///pub", "", {}}}) {
        EXPECT_EQ(accounts.GetAccountIdFromURL(row.url), row.exact) << row.url;
        // The list starts with one pair to show that matches are appended and earlier entries
        // kept, hence the 1 added to the expected size.
        NetAccounts::AccountPairs found{{"kept", "pair"}};
        accounts.GetAccountsMatchingURL(row.url, found);
        EXPECT_EQ(found.size(), row.matches.size() + 1) << row.url;
        // Indexing found below is valid only when the sizes agree.
        if (found.size() != row.matches.size() + 1)
            continue;
        EXPECT_EQ(found[0].first, "kept");
        for (std::size_t i = 0; i < row.matches.size(); ++i)
            EXPECT_EQ(found[i + 1].first, row.matches[i]) << row.url;
    }

    wxString id = "unchanged";
    // "X" is an account's id while its name is "x", so the lookup goes by name alone; on failure
    // the output argument keeps its value.
    EXPECT_FALSE(accounts.GetMatchingAccountID("X", id)) << "names are compared exactly";
    EXPECT_EQ(id, "unchanged");
    EXPECT_TRUE(accounts.GetMatchingAccountID("y", id));
    EXPECT_EQ(id, "Y");
    wxString url = "unchanged";
    EXPECT_FALSE(accounts.BuildURLForAccountName("nobody", "pub", "a.txt", url));
    EXPECT_EQ(url, "unchanged");
    // Account x sets no port, so 21 is filled in, and its user bob is left out. The path follows a
    // double slash, and one slash joins it to the file name: "pub/dir" and "a.txt" end as
    // "//pub/dir/a.txt". A slash already ending the path is not doubled, and with path and file
    // both empty the URL stops after the port.
    EXPECT_TRUE(accounts.BuildURLForAccountName("x", "pub/dir", "a.txt", url));
    EXPECT_EQ(url, "ftp://alphasrv:21//pub/dir/a.txt");
    EXPECT_TRUE(accounts.BuildURLForAccountName("x", "pub/dir/", "", url));
    EXPECT_EQ(url, "ftp://alphasrv:21//pub/dir/");
    EXPECT_TRUE(accounts.BuildURLForAccountName("y", "", "", url));
    EXPECT_EQ(url, "sftp://alphasrv:22");
}

} // namespace
} // namespace vdtest
