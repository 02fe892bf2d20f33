// The remembered remote search paths, finding a path's account, and remote files as found files.
#include <gtest/gtest.h>

#include "duplicates/DuplicateCriteria.h"
#include "duplicates/FDRemotePaths.h"
#include "duplicates/FDUtils.h"
#include "support/ConfigHome.h"

namespace {

using namespace vdxRemoteSearch;

// Checks how remembered remote paths are paired with account ids: loading and storing the list,
// looking a path up, adding entries, and finding an account by its server address. An entry is
// stored as path, tab, account id, and both loading and adding put it at the head, so many
// expectations are about order. FindAccountByPath and GetFTPAccountName answer through a string
// argument that a miss leaves as it was. The last test covers path cutting, ignore options,
// found-file records and the names of local copies.
wxArrayString Items(std::initializer_list<const char*> items)
{
    wxArrayString out;
    for (const char* item : items)
        out.Add(wxString::FromUTF8(item));
    return out;
}

TEST(FDRemotePaths, StoredItemsLoadNewestFirstAndBadOnesAreSkipped)
{
    FTPAccountsList list;
    // Three of the six items load: those without a tab, a path or an account are dropped. Each
    // goes to the head, so the second a/ takes out the first and lands in front of b.
    vdxFDUtils::LoadFTPAccountsList(list, Items({"ftp://h:21/a/\tA", "no tab", "\tB", "ftp://h:21/c/\t", "ftp://h:21/b\tB",
                                     "ftp://h:21/a/\tC"}));
    // The same path twice keeps the later item's account; b was given its slash.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].sFTPPath, "ftp://h:21/a/");
    EXPECT_EQ(list[0].sFTPAccountId, "C");
    EXPECT_EQ(list[1].sFTPPath, "ftp://h:21/b/");
    EXPECT_EQ(list[1].sFTPAccountId, "B");
    EXPECT_EQ(StoredFTPAccountsList(list), Items({"ftp://h:21/a/\tC", "ftp://h:21/b/\tB"}));

    wxArrayString many;
    // Items 0 to 49 are read, each put in front of the one before, so 49 ends at the head. The two
    // entries of the first load do not add to the count.
    for (int i = 0; i < 60; ++i)
        many.Add(wxString::Format("ftp://h:21/%d/\tA", i));
    vdxFDUtils::LoadFTPAccountsList(list, many);
    ASSERT_EQ(list.size(), kMostStoredPaths);
    EXPECT_EQ(list.front().sFTPPath, "ftp://h:21/49/"); // the 51st and later are not read
}

class FDRemotePathsStored : public vdtest::ConfigHome {};

TEST_F(FDRemotePathsStored, AListIsStoredHeadFirstAndAnEmptyOneLeavesTheStoredListAlone)
{
    FTPAccountsList list;
    vdxFDUtils::AddFTPAccontToList(list, "ftp://h:21/old", "A");
    vdxFDUtils::AddFTPAccontToList(list, "sftp://h:22/new", "B");
    const std::string file = (Config().ConfigPath(true) + "vdx.conf").ToStdString();
    // Adding changes the list in memory only; the key is not in the file until SaveFTPAccountsList
    // runs.
    EXPECT_EQ(vdtest::readBytes(file).find("FDFTPAccountsList"), std::string::npos);
    vdxFDUtils::SaveFTPAccountsList(list);
    // Written to the file at once, and a store made again from the files has it.
    EXPECT_NE(vdtest::readBytes(file).find("FDFTPAccountsList"), std::string::npos);
    EXPECT_EQ(Restart().FDFTPAccountsList(), Items({"sftp://h:22/new/\tB", "ftp://h:21/old/\tA"}));
    // Saving an empty list cannot be used to clear the stored one: both entries must survive it.
    vdxFDUtils::SaveFTPAccountsList(FTPAccountsList());
    EXPECT_EQ(Restart().FDFTPAccountsList().size(), 2u);
    FTPAccountsList loaded;
    // The items were written as new, old, and each is put at the head as it is read, so one save
    // and load turns the order round.
    vdxFDUtils::LoadFTPAccountsList(loaded);
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded.front().sFTPPath, "ftp://h:21/old/"); // the stored order reversed
}

TEST(FDRemotePaths, LookupIsExactOrByPrefixAndTheEntryNearestTheTailWins)
{
    FTPAccountsList list;
    // Both a/b/ and a/ are prefixes of a/b/c.txt. The answer "outer" shows that the place in the
    // list decides, not the longer match.
    list.push_back({"ftp://h:21/a/b/", "inner"});
    list.push_back({"ftp://h:21/a/", "outer"});
    list.push_back({"ftp://h:21/x", "noslash"});
    struct Case {
        const char* path;
        bool prefix;
        const char* id; // "" when nothing is found
    } cases[] = {
        {"ftp://h:21/a", false, "outer"},          {"ftp://h:21/a/", false, "outer"},
        {"ftp://h:21/a/b/c.txt", true, "outer"},   {"ftp://h:21/a/b/c.txt", false, ""},
        {"ftp://h:21/x", false, ""}, // stored without its slash: never equal to a searched path
        {"ftp://other:21/a/", true, ""},
        {"FTP://H:21/a", false, "outer"},          {"ftp://H:21/a/b/c.txt", true, "outer"}, // hosts have no case
        {"ftp://h:21/A/", false, ""},              // paths do
        {"ftp://h:21/x/y", true, "noslash"},       {"ftp://h:21/xy/z", true, ""}, // whole components only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The marker tells an id left alone by a miss from one overwritten with an empty string.
        wxString id = "untouched";
        const stFTPAccountsList* found = vdxFDUtils::FindAccountByPath(list, c.path, id, c.prefix);
        EXPECT_EQ(found != nullptr, *c.id != '\0');
        EXPECT_EQ(id, *c.id ? c.id : "untouched");
    }
    wxString id;
    EXPECT_EQ(vdxFDUtils::FindAccountByPath(FTPAccountsList(), "ftp://h:21/", id, true), nullptr);
    // Paths typed as text and requests made by escaped bytes meet on the bytes they name.
    const FTPAccountsList named{{wxString::FromUTF8("ftp://h:21/caf\xc3\xa9/"), "text"},
                                {"ftp://h:21/d%E9/", "escaped"}};
    // %C3%A9 is the UTF-8 form of the stored text's last letter, so the two meet; %e9 and %E9 are
    // one byte. The lone %E9 in x%E9.txt is not valid UTF-8, but it lies below the matched folder
    // and must not spoil the match.
    for (const auto& [path, expected] : {std::pair<const char*, const char*>{"ftp://h:21/caf%C3%A9/x%E9.txt", "text"},
                                         {"ftp://h:21/d%e9/y", "escaped"},
                                         {"ftp://h:21/d\xc3\xa9/y", ""}}) { // UTF-8, not the ISO-8859-1 "d%E9"
        wxString found;
        vdxFDUtils::FindAccountByPath(named, wxString::FromUTF8(path), found, true);
        EXPECT_EQ(found, wxString(expected)) << path;
    }

    // Adding: the same pair changes nothing, another account for the path replaces it at the head.
    vdxFDUtils::AddFTPAccontToList(list, "ftp://h:21/a", "outer");
    EXPECT_EQ(list.size(), 3u);
    // The old entry for a/ is taken out before the new one goes in front, so the size stays 3 and
    // "inner" moves from first to second.
    vdxFDUtils::AddFTPAccontToList(list, "ftp://h:21/a", "new");
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list.front().sFTPAccountId, "new");
    EXPECT_EQ(list[1].sFTPAccountId, "inner");
    // An empty path or an empty account id is refused, as it is on loading.
    vdxFDUtils::AddFTPAccontToList(list, "", "new");
    vdxFDUtils::AddFTPAccontToList(list, "ftp://h:21/z", "");
    EXPECT_EQ(list.size(), 3u);
}

TEST(FDRemotePaths, AnAccountIsFoundByItsServerAddressWithItsPort)
{
    // b2 and a5 share an address and b2 stands first, so the answer a5 comes from comparing ids,
    // not from the table's order.
    const std::vector<RemoteAccountAddress> accounts = {
        {"b2", "Second", "ftp://h:21"},
        {"a1", "Local", ""}, // not a remote account
        {"a9", "Secure", "sftp://h:22"},
        {"a5", "First", "ftp://h:21"},
    };
    FTPAccountsList list;
    EXPECT_EQ(GetFTPAccountByPath(list, "ftp://h/data/", accounts), ""); // without a port nothing fits
    EXPECT_EQ(GetFTPAccountByPath(list, "", accounts), "");
    // Only a found account is remembered; the two misses leave no entry behind.
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(GetFTPAccountByPath(list, "ftp://h:21/data/x.txt", accounts), "a5"); // lowest id first
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.front().sFTPPath, "ftp://h:21/data/x.txt"); // as given, no slash added
    EXPECT_EQ(GetFTPAccountByPath(list, "sftp://h:22/", accounts), "a9");
    EXPECT_EQ(GetFTPAccountByPath(list, "SFTP://H:22/home/", accounts), "a9");
    EXPECT_EQ(GetFTPAccountByPath(list, "ftp://h:2121/x", accounts), ""); // another port
    EXPECT_EQ(GetFTPAccountByPath(list, "ftp://hh:21/x", accounts), "");  // another host

    wxString shown;
    // The account's name stands in for everything up to the slash after the port, and the rest of
    // the path follows it directly.
    EXPECT_EQ(GetFTPAccountName(list, "sftp://h:22/home/u/f.txt", shown, true, accounts), "Secure");
    EXPECT_EQ(shown, "Securehome/u/f.txt");
    shown = "kept";
    EXPECT_EQ(GetFTPAccountName(list, "ftp://nowhere:21/f", shown, true, accounts), "");
    EXPECT_EQ(GetFTPAccountName(list, "ftp://h:21/f", shown, true, {}), "");
    EXPECT_EQ(shown, "kept");
}

TEST(FDRemotePaths, RemotePathsRecordsAndLocalCopies)
{
    EXPECT_EQ(GetRemotePath("ftp://host:21/data/photos/"), "data/photos/");
    EXPECT_EQ(GetRemotePath("sftp://host:22/"), "");
    EXPECT_EQ(GetRemotePath("ftp://host"), "host");
    EXPECT_EQ(GetRemotePath("no-slash"), "no-slash");

    vdxDuplicateCriteria criteria;
    EXPECT_TRUE(vdxFDUtils::ApplyIgnoreOptionsForFTP(criteria, ".hidden", 0));
    criteria.m_bIgnoreZeroByte = 1;
    criteria.m_bIgnoreHiddenFiles = 1;
    // Each option rejects by itself: this name has no leading dot but its size is 0, the next has
    // a size but starts with a dot.
    EXPECT_FALSE(vdxFDUtils::ApplyIgnoreOptionsForFTP(criteria, "empty", 0));
    EXPECT_FALSE(vdxFDUtils::ApplyIgnoreOptionsForFTP(criteria, ".hidden", 5));
    EXPECT_TRUE(vdxFDUtils::ApplyIgnoreOptionsForFTP(criteria, "a.txt", 5));

    // The cast picks the constructor that takes Unix seconds, not the one that takes a Julian day
    // as a double.
    const wxDateTime when(static_cast<time_t>(1700000000));
    const stDupFileData f = RemoteFoundFile("ftp://host:21/data/", "a.txt", 42, when, 0644);
    EXPECT_EQ(f.sFilePath, "ftp://host:21/data/a.txt");
    EXPECT_EQ(f.sFileName, "a.txt");
    EXPECT_EQ(f.ullFileSize, 42u);
    EXPECT_EQ(f.dtDateCreationTime.GetTicks(), 0);
    EXPECT_EQ(f.dtDateModificationTime, when);
    // The attribute text stays blank even though the mode is 0644; the mode is carried in
    // uiFilePermissions alone.
    EXPECT_EQ(f.sFileAttributes, "---------");
    EXPECT_EQ(f.uiFilePermissions, 0644u);
    EXPECT_TRUE(f.sAccountName.empty());
    EXPECT_FALSE(f.bIsArchive);

    const std::vector<stDupFileData> rows = {f, RemoteFoundFile("ftp://host:21/data/", "B.txt", 1, when, 0)};
    EXPECT_EQ(FindRemoteItemByName(rows, "ftp://host:21/data/B.txt"), 1);
    EXPECT_EQ(FindRemoteItemByName(rows, "ftp://host:21/data/b.txt"), -1); // only exactly

    // A slash in the server's name would add a folder level, so it becomes an underscore.
    EXPECT_EQ(LocalCopyOfFolder("/tmp/FDFTP0/", "My/Server"), "/tmp/FDFTP0/My_Server");
    EXPECT_EQ(LocalCopyOfFile("/tmp/FDFTP0/", "Srv", "/data/photos", "a.jpg"),
              "/tmp/FDFTP0/Srv_data//data/photos/a.jpg");
    EXPECT_EQ(LocalCopyOfFile("/tmp/FDFTP0/", "Srv", "data", "a.jpg"), "/tmp/FDFTP0/Srv_ata/data/a.jpg");
}

} // namespace
