// Remote search folders searched for real on a loopback FTP server: listed folder by folder with the filters of a
// local search, compared by content on downloaded copies beside local files, and the account found from the
// window's remembered paths.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <set>
#include <thread>

#include "duplicates/DuplicateCriteria.h"
#include "duplicates/DuplicateScan.h"
#include "duplicates/FDRemoteSource.h"
#include "net/NetManager.h"
#include "net/RemoteBridge.h"
#include "support/LoopbackAccount.h"
#include "support/LoopbackServer.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
// A file found twice shows twice in its group.
using GroupSet = std::set<std::multiset<std::string>>;

class RemoteSearch : public testing::Test {
protected:
    void SetUp() override
    {
        korta::NetManager::ClassInit(wxString());
        ASSERT_TRUE(korta::NetManager::TransferReady()) << korta::NetManager::TransferProblem();
        server_ = &vdtest::SharedServer(vdtest::LoopbackServer::Kind::Ftp);
        ASSERT_TRUE(server_->problem().empty()) << server_->problem();
        bridge_ = std::make_unique<vd::RemoteBridge>(
            [this](const wxString& id, korta::ConnectionSettings& s) {
                if (id != "ACC")
                    return false;
                s = vdtest::LoopbackFtpAccount(*server_, id);
                return true;
            },
            [](const wxString&) { return wxString(); }); // only a remembered path names the account
        vd::InstallRemoteBridge(bridge_.get());
        folder_ = std::string("dupes-") + testing::UnitTest::GetInstance()->current_test_info()->name();
        Put("a.txt", "same bytes");
        Put("sub/b.txt", "same bytes");
        Put("sub/deeper/c.txt", "same bytes");
        Put("skip/d.txt", "same bytes");
        Put("other.txt", "other bytes"); // the size of "same bytes" plus one
        Put("other2.txt", "other bytez");
        Put("e1", "");
        Put("e2", "");
        local_.write("local/l.txt", "same bytes");
    }
    void TearDown() override
    {
        vd::InstallRemoteBridge(nullptr);
        bridge_.reset();
    }
    void Put(const std::string& name, const std::string& bytes)
    {
        const fs::path p = server_->root / folder_ / name;
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
    }
    wxString Address() const { return wxString::Format("ftp://127.0.0.1:%d/%s", server_->port, folder_); }

    // Runs the search on a worker, as the window does, while this thread hands the answers over.
    GroupSet Search(vdxDuplicateCriteria& criteria, FTPAccountsList& remembered, DuplicateScanStats* stats = nullptr)
    {
        FDRemoteSource source(remembered, {}, (temp_.path().string() + "/").c_str());
        DuplicateScanControl control;
        DuplicateScan scan(criteria, control);
        scan.SetRemoteSource(&source);
        auto done = std::async(std::launch::async, [&] { return scan.Run(); });
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (done.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready &&
               std::chrono::steady_clock::now() < limit)
            bridge_->RunQueued();
        if (done.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            control.Cancel();
            ADD_FAILURE() << "the search did not end";
            while (done.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
                bridge_->RunQueued();
        }
        EXPECT_TRUE(done.get()) << source.LastError();
        if (stats)
            *stats = scan.Stats();
        GroupSet groups;
        const std::string local = local_.path().string() + "/", remote = Address().ToStdString() + "/";
        for (const auto& [key, files] : scan.Matcher().Groups()) {
            std::multiset<std::string> names;
            for (const stDupFileData& f : files) {
                std::string path = f.sFilePath.utf8_string();
                if (path.rfind(remote, 0) == 0)
                    path = "remote:" + path.substr(remote.size());
                else if (path.rfind(local, 0) == 0)
                    path = "local:" + path.substr(local.size());
                names.insert(path);
            }
            groups.insert(names);
        }
        return groups;
    }

    vdtest::LoopbackServer* server_ = nullptr;
    std::unique_ptr<vd::RemoteBridge> bridge_;
    std::string folder_;
    vdtest::TempDir local_, temp_;
};

TEST_F(RemoteSearch, ContentIsComparedOnDownloadedCopiesBesideLocalFiles)
{
    vdxDuplicateCriteria criteria;
    criteria.m_bFileContent = 1;
    criteria.m_bIgnoreZeroByte = 1;
    criteria.m_vecAddExcludeFolder.Add("skip");
    criteria.m_sSearchFolderPaths.Add(Address());
    criteria.m_sSearchFolderPaths.Add((local_.path() / "local").string());
    FTPAccountsList remembered{{Address() + "/", "ACC"}};
    DuplicateScanStats stats;
    EXPECT_EQ(Search(criteria, remembered, &stats),
              GroupSet({{"remote:a.txt", "remote:sub/b.txt", "remote:sub/deeper/c.txt", "local:local/l.txt"}}));
    EXPECT_EQ(stats.unreadableFiles, 0u);
}

TEST_F(RemoteSearch, ListingsKeepTheFiltersAndRecordsOfALocalSearch)
{
    vdxDuplicateCriteria criteria;
    criteria.m_bFileSize = 1;
    criteria.m_vecAddExcludeFolder.Add("skip");
    criteria.m_sSearchFolderPaths.Add(Address());
    FTPAccountsList remembered{{Address() + "/", "ACC"}};
    // By size to the hundredth of a kilobyte: ten bytes round to what empty files have, eleven do not.
    EXPECT_EQ(Search(criteria, remembered),
              GroupSet({{"remote:a.txt", "remote:sub/b.txt", "remote:sub/deeper/c.txt", "remote:e1", "remote:e2"},
                        {"remote:other.txt", "remote:other2.txt"}}));

    criteria.m_bIgnoreSubFolders = 1;
    criteria.m_bIgnoreZeroByte = 1;
    EXPECT_EQ(Search(criteria, remembered), GroupSet({{"remote:other.txt", "remote:other2.txt"}}));
}

// A search folder typed by its escaped ISO-8859-1 bytes beside a UTF-8 folder that reads alike: its listings,
// its folders below and the copies its contents are compared on are all its own. Names below it that no other
// reads as are shown as text.
TEST_F(RemoteSearch, AFolderAddressedByItsBytesIsSearchedItselfNotItsTwin)
{
    Put("caf\xe9/x.txt", "latin bytes");
    Put("caf\xe9/n\xe9.txt", "latin bytes");
    Put("caf\xe9/s\xe9/y.txt", "latin bytes");
    Put("caf\xe9/z.txt", "latin ones!");
    Put("caf\xc3\xa9/x.txt", "utf8 bytes!");
    Put("caf\xc3\xa9/w.txt", "utf8 bytes!");
    const wxString folder = Address() + "/caf%E9";
    FTPAccountsList remembered{{Address() + "/", "ACC"}};
    const GroupSet latinGroup{{"remote:caf%E9/x.txt", "remote:caf%E9/n\xc3\xa9.txt", "remote:caf%E9/s\xc3\xa9/y.txt"}};
    for (const bool byContent : {false, true}) {
        SCOPED_TRACE(byContent ? "by content" : "by size");
        vdxDuplicateCriteria criteria;
        (byContent ? criteria.m_bFileContent : criteria.m_bFileSize) = 1;
        criteria.m_sSearchFolderPaths.Add(folder);
        DuplicateScanStats stats;
        const GroupSet found = Search(criteria, remembered, &stats);
        EXPECT_EQ(found, byContent ? latinGroup
                                   : GroupSet({{"remote:caf%E9/x.txt", "remote:caf%E9/n\xc3\xa9.txt",
                                                "remote:caf%E9/s\xc3\xa9/y.txt", "remote:caf%E9/z.txt"}}));
        EXPECT_EQ(stats.unreadableFolders, 0u);
        EXPECT_EQ(stats.unreadableFiles, 0u);
    }
}

// Two folders below a search folder whose names read alike are each walked once, into their own files, and
// each shown by its own bytes.
TEST_F(RemoteSearch, TwinFoldersThatReadAlikeAreEachSearchedOnce)
{
    Put("tw/d\xe9/a.txt", "12345");
    Put("tw/d\xc3\xa9/b.txt", "12345");
    vdxDuplicateCriteria criteria;
    criteria.m_bFileSize = 1;
    criteria.m_sSearchFolderPaths.Add(Address() + "/tw");
    FTPAccountsList remembered{{Address() + "/", "ACC"}};
    EXPECT_EQ(Search(criteria, remembered), GroupSet({{"remote:tw/d%E9/a.txt", "remote:tw/d%C3%A9/b.txt"}}));
}

// Twin folders holding files of one name and other bytes, compared by content: each twin's file is read from a
// copy of its own, and each twin is shown by its own bytes, so the two never read as one file.
TEST_F(RemoteSearch, TwinFoldersAreComparedByContentEachOnItsOwnCopy)
{
    Put("tw/d\xe9/a.txt", "AAAAA");
    Put("tw/d\xc3\xa9/a.txt", "BBBBB");
    Put("tw/o.txt", "AAAAA");
    Put("tw/p.txt", "BBBBB");
    vdxDuplicateCriteria criteria;
    criteria.m_bFileContent = 1;
    criteria.m_sSearchFolderPaths.Add(Address() + "/tw");
    FTPAccountsList remembered{{Address() + "/", "ACC"}};
    DuplicateScanStats stats;
    EXPECT_EQ(Search(criteria, remembered, &stats),
              GroupSet({{"remote:tw/d%E9/a.txt", "remote:tw/o.txt"}, {"remote:tw/d%C3%A9/a.txt", "remote:tw/p.txt"}}));
    EXPECT_EQ(stats.unreadableFiles, 0u);
}

// A UTF-8 name whose text is an ISO-8859-1 twin's escaped form ("caf%E9.txt"): the rows are shown apart and each
// is compared on its own bytes, with or without a UTF-8 twin that makes the latin one shown escaped.
TEST_F(RemoteSearch, ANameReadingAsAnotherEscapedFormIsComparedOnItsOwnBytes)
{
    Put("pc/caf%E9.txt", "AAAAA");
    Put("pc/caf\xe9.txt", "BBBBB");
    Put("pc/o.txt", "AAAAA");
    Put("pc/p.txt", "BBBBB");
    FTPAccountsList remembered{{Address() + "/", "ACC"}};
    vdxDuplicateCriteria criteria;
    criteria.m_bFileContent = 1;
    criteria.m_sSearchFolderPaths.Add(Address() + "/pc");
    DuplicateScanStats stats;
    EXPECT_EQ(Search(criteria, remembered, &stats),
              GroupSet({{"remote:pc/caf%E9.txt", "remote:pc/o.txt"},
                        {"remote:pc/caf\xc3\xa9.txt", "remote:pc/p.txt"}}));
    EXPECT_EQ(stats.unreadableFiles, 0u);

    Put("pc/caf\xc3\xa9.txt", "CCCCC");
    Put("pc/q.txt", "CCCCC");
    EXPECT_EQ(Search(criteria, remembered, &stats),
              GroupSet({{"remote:pc/caf%25E9.txt", "remote:pc/o.txt"},
                        {"remote:pc/caf%E9.txt", "remote:pc/p.txt"},
                        {"remote:pc/caf%C3%A9.txt", "remote:pc/q.txt"}}));
    EXPECT_EQ(stats.unreadableFiles, 0u);
}

// The account remembered for a search folder by its non-ASCII text serves the requests made below it by escaped
// bytes: the listing of a subfolder and the fetch of each twin's own copy.
TEST_F(RemoteSearch, AFolderRememberedByTextServesRequestsByItsBytes)
{
    Put("tl/caf\xc3\xa9/x\xe9.txt", "AAAAA");
    Put("tl/caf\xc3\xa9/x\xc3\xa9.txt", "BBBBB");
    Put("tl/caf\xc3\xa9/o.txt", "AAAAA");
    Put("tl/caf\xc3\xa9/p.txt", "BBBBB");
    Put("tl/caf\xc3\xa9/s\xe9/s.txt", "AAAAA");
    const wxString folder = Address() + wxString::FromUTF8("/tl/caf\xc3\xa9");
    FTPAccountsList remembered{{folder + "/", "ACC"}};
    vdxDuplicateCriteria criteria;
    criteria.m_bFileContent = 1;
    criteria.m_sSearchFolderPaths.Add(folder);
    DuplicateScanStats stats;
    EXPECT_EQ(Search(criteria, remembered, &stats),
              GroupSet({{"remote:tl/caf\xc3\xa9/x%E9.txt", "remote:tl/caf\xc3\xa9/o.txt",
                         "remote:tl/caf\xc3\xa9/s\xc3\xa9/s.txt"},
                        {"remote:tl/caf\xc3\xa9/x%C3%A9.txt", "remote:tl/caf\xc3\xa9/p.txt"}}));
    EXPECT_EQ(stats.unreadableFiles, 0u);
    EXPECT_EQ(stats.unreadableFolders, 0u);
}

TEST_F(RemoteSearch, AFolderWithNoAccountGivesNothingAndIsCounted)
{
    vdxDuplicateCriteria criteria;
    criteria.m_bFileSize = 1;
    criteria.m_sSearchFolderPaths.Add(Address());
    FTPAccountsList none;
    DuplicateScanStats stats;
    EXPECT_TRUE(Search(criteria, none, &stats).empty());
    EXPECT_EQ(stats.unreadableFolders, 1u);
}

} // namespace
