// Remembered remote folders: one pair per folder, newest first, malformed stored items skipped, no passwords.
#include "app/RemoteFolderAccounts.h"

#include "support/ConfigHome.h"

namespace {

class RemoteFolders : public vdtest::ConfigHome {};

TEST_F(RemoteFolders, PairsPerFolder)
{
    CRemoteFolderAccounts accounts(Config());
    accounts.AddFTPAccontToList("ftp://host/pub", "acc1");
    wxString id;
    EXPECT_EQ(accounts.FindAccountByPath("ftp://host/pub/", id), 0);
    EXPECT_EQ(id, "acc1");

    accounts.AddFTPAccontToList("ftp://host/other/", "acc2");
    accounts.AddFTPAccontToList("ftp://host/pub/", "acc1"); // same account: keeps its place
    EXPECT_EQ(accounts.m_lstFTPAccounts[0].sFTPPath, "ftp://host/other/");
    accounts.AddFTPAccontToList("ftp://host/pub/", "acc3"); // another account: moves to the head
    EXPECT_EQ(accounts.m_lstFTPAccounts.size(), 2u);
    EXPECT_EQ(accounts.m_lstFTPAccounts[0].sFTPAccountId, "acc3");

    accounts.AddFTPAccontToList("", "x");
    accounts.AddFTPAccontToList("ftp://h/", "");
    EXPECT_EQ(accounts.m_lstFTPAccounts.size(), 2u);
    id = "untouched";
    EXPECT_EQ(accounts.FindAccountByPath("ftp://nowhere/", id), -1);
    EXPECT_EQ(id, "untouched");

    accounts.AddFTPAccontToList("sftp://bob:secret@host/home/", "acc4");
    EXPECT_EQ(accounts.m_lstFTPAccounts[0].sFTPPath, "sftp://bob@host/home/");
    EXPECT_EQ(accounts.FindAccountByPath("sftp://bob:other@host/home", id), 0);
    EXPECT_EQ(accounts.FindAccountByPath("SFTP://bob@Host/home", id), 0); // scheme and host have no case
    EXPECT_EQ(accounts.FindAccountByPath("sftp://Bob@host/home", id), -1); // user names do
    EXPECT_EQ(accounts.FindAccountByPath("sftp://bob@host/Home", id), -1); // and paths
    accounts.AddFTPAccontToList("SFTP://bob@HOST/home/", "acc5"); // the same folder: replaced, not doubled
    EXPECT_EQ(accounts.m_lstFTPAccounts.size(), 3u);
    EXPECT_EQ(accounts.FindAccountByPath("sftp://bob@host/home", id), 0);
    EXPECT_EQ(id, "acc5");
}

TEST_F(RemoteFolders, StoredFormRoundTripAndLimits)
{
    wxArrayString stored;
    stored.Add("no-tab");
    stored.Add("\tstarts-with-tab");
    stored.Add("ends-with-tab\t");
    for (int i = 0; i < 60; ++i)
        stored.Add(wxString::Format("ftp://h/%02d/\tid%d", i, i));
    Config().SetFTPAccountsList(stored);
    CRemoteFolderAccounts accounts(Config());
    accounts.LoadFTPAccountsList();
    ASSERT_EQ(accounts.m_lstFTPAccounts.size(), 47u); // the first 50 items, three of them malformed
    EXPECT_EQ(accounts.m_lstFTPAccounts.front().sFTPAccountId, "id0"); // newest first, as stored
    EXPECT_EQ(accounts.m_lstFTPAccounts.back().sFTPPath, "ftp://h/46/");

    accounts.AddFTPAccontToList("ftp://new/", "fresh");
    accounts.SaveFTPAccountsList();
    const wxArrayString saved = Restart().FTPAccountsList();
    ASSERT_EQ(saved.size(), 48u);
    EXPECT_EQ(saved[0], "ftp://new/\tfresh");
    CRemoteFolderAccounts empty(Config());
    empty.SaveFTPAccountsList(); // nothing in memory: the stored list stays
    EXPECT_EQ(Config().FTPAccountsList().size(), 48u);
    // Runs later, with three more folders each, the newest pairs are still there and the oldest went.
    for (int run = 0; run < 3; ++run) {
        CRemoteFolderAccounts later(Config());
        later.LoadFTPAccountsList();
        for (int i = 0; i < 3; ++i)
            later.AddFTPAccontToList(wxString::Format("ftp://run%d/%d/", run, i), "later");
        later.SaveFTPAccountsList();
        Restart();
    }
    CRemoteFolderAccounts last(Config());
    last.LoadFTPAccountsList();
    ASSERT_EQ(last.m_lstFTPAccounts.size(), 50u);
    EXPECT_EQ(last.m_lstFTPAccounts.front().sFTPPath, "ftp://run2/2/");
    wxString id;
    EXPECT_GE(last.FindAccountByPath("ftp://new/", id), 0) << "the pair added last in the first run was dropped";
    EXPECT_EQ(last.FindAccountByPath("ftp://h/46/", id), -1);
}

} // namespace
