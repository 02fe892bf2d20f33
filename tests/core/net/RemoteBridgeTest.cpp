// The bridge between compare workers and the account workers, against real servers: a worker's fetch waits
// for the main thread to take its answer; a failed fetch leaves the local copy as it was; an upload replaces the
// server's file whole through a temporary name and leaves nothing else there; an unknown account fails at once;
// a session's requests abort together. Account resolution by exact server, with the chooser for several.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <future>
#include <set>
#include <utime.h>
#include <thread>

#include "AccountSettings.h"
#include "ProtocolFixtures.h"
#include "foundation/paths/NativePath.h"
#include "net/NetAccounts.h"
#include "net/RemoteAccountChoice.h"
#include "net/RemoteBridge.h"
#include "net/accounts/AccountList.h"
#include "net/accounts/AccountStore.h"
#include "support/TempDir.h"
#include "support/UsualUmask.h"

namespace vdtest {
namespace {

namespace fs = std::filesystem;
using Kind = LoopbackServer::Kind;
using Clock = std::chrono::steady_clock;

constexpr auto kAnswerLimit = std::chrono::seconds(60);

// Plays the main thread: handles the bridge's queued answers while a worker waits for them.
class MainThreadLoop {
public:
    explicit MainThreadLoop(vd::RemoteBridge& bridge) : bridge_(bridge) {}
    // Handles answers until done() says so or the limit passes; false on the limit.
    bool RunUntil(const std::function<bool()>& done)
    {
        const auto limit = Clock::now() + kAnswerLimit;
        while (!done()) {
            if (Clock::now() > limit)
                return false;
            bridge_.RunQueued();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }
    // Runs work on a thread of its own (a compare worker) while this thread handles the answers.
    template <class Work>
    auto OnWorker(Work work)
    {
        auto result = std::async(std::launch::async, work);
        EXPECT_TRUE(RunUntil([&] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }))
            << "the worker's request was never answered";
        return result.get();
    }

private:
    vd::RemoteBridge& bridge_;
};

struct ServerCase {
    const char* name;
    Kind kind;
    korta::ProtocolType protocol;
};

class RemoteBridgeOn : public testing::TestWithParam<ServerCase> {
protected:
    void SetUp() override
    {
        NeedTransfer();
        korta::SetHostKeyQuestion([](const wxString&, int, const wxString&) { return true; });
        server_ = &SharedServer(GetParam().kind);
        ASSERT_TRUE(server_->problem().empty()) << server_->problem();
        Connect();
        folder_ = std::string("bridge-") + GetParam().name + "-" +
                  testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::create_directories(server_->root / folder_);
    }
    // A bridge of its own, whose account's worker has listed nothing yet: as after a start of the program.
    void Connect()
    {
        loop_.reset();
        bridge_ = std::make_unique<vd::RemoteBridge>(
            [this](const wxString& id, korta::ConnectionSettings& s) {
                if (id != "ACC")
                    return false;
                s = SettingsFor(*server_, GetParam().protocol);
                s.accountId = id;
                s.knownHostsFile = (local_ / "known_hosts").string();
                s.useMdtmAndSize = useMdtmAndSize_;
                return true;
            },
            [](const wxString&) { return wxString(); });
        loop_ = std::make_unique<MainThreadLoop>(*bridge_);
    }
    void TearDown() override
    {
        loop_.reset();
        bridge_.reset();
        korta::SetHostKeyQuestion(nullptr);
    }
    wxString Url(const std::string& name) const
    {
        const char* scheme = GetParam().protocol == korta::ProtocolTypeSFTP ? "sftp" : "ftp";
        return wxString::Format("%s://127.0.0.1:%d/%s/%s", scheme, server_->port, folder_, name);
    }
    std::vector<std::string> ServerFolder() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(server_->root / folder_))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    LoopbackServer* server_ = nullptr;
    bool useMdtmAndSize_ = false;
    TempDir local_;
    std::unique_ptr<vd::RemoteBridge> bridge_;
    std::unique_ptr<MainThreadLoop> loop_;
    std::string folder_;
};

TEST_P(RemoteBridgeOn, AWorkersFetchWaitsForItsAnswerAndAFailedOneKeepsNoCopy)
{
    std::ofstream(server_->root / folder_ / "left.txt") << "one\ntwo\n";
    wxString local, error;
    const bool fetched = loop_->OnWorker([&] { return bridge_->FetchFile(7, "ACC", Url("left.txt"), local, error); });
    ASSERT_TRUE(fetched) << error;
    EXPECT_EQ(readBytes(fs::path(local.ToStdString())), "one\ntwo\n") << "[" << local << "] " << error;
    EXPECT_TRUE(local.EndsWith(".txt")) << local << ": the copy keeps the remote file's extension";
    EXPECT_EQ(bridge_->InFlight(7), 0u);

    // A file the server lacks: false, told, and the copy asked for is not made.
    const fs::path missing = local_ / "missing.txt";
    wxString target = missing.string();
    const bool got = loop_->OnWorker([&] { return bridge_->FetchFile(7, "ACC", Url("gone.txt"), target, error); });
    EXPECT_FALSE(got);
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(fs::exists(missing));

    // On the main thread a request would wait for itself: it is refused at once.
    wxString refused;
    EXPECT_FALSE(bridge_->FetchFile(7, "ACC", Url("left.txt"), local, refused));
    EXPECT_FALSE(refused.empty());
}

TEST_P(RemoteBridgeOn, AnUploadReplacesTheServersFileWholeAndLeavesNothingBeside)
{
    std::ofstream(server_->root / folder_ / "right.txt") << "old text\n";
    constexpr fs::perms kPrivate = fs::perms::owner_read | fs::perms::owner_write;
    fs::permissions(server_->root / folder_ / "right.txt", kPrivate);
    const fs::path source = local_.write("merged.txt", "merged text\nsecond line\n");
    wxString error;
    const bool sent =
        loop_->OnWorker([&] { return bridge_->UploadFile(3, "ACC", Url("right.txt"), source.string(), error); });
    ASSERT_TRUE(sent) << error;
    EXPECT_EQ(readBytes(server_->root / folder_ / "right.txt"), "merged text\nsecond line\n");
    EXPECT_EQ(ServerFolder(), std::vector<std::string>{"right.txt"}) << "no temporary name left on the server";
    EXPECT_EQ(fs::status(server_->root / folder_ / "right.txt").permissions() & fs::perms::mask, kPrivate)
        << "the file lost its rights";

    // Started from a window: not waiting, told on the main thread.
    const fs::path again = local_.write("again.txt", "third version\n");
    bool ended = false, ok = false;
    ASSERT_TRUE(bridge_->StartUpload(3, "ACC", Url("right.txt"), again.string(),
                                     [&](bool good, const wxString& why) {
                                         ended = true;
                                         ok = good;
                                         error = why;
                                     },
                                     error));
    ASSERT_TRUE(loop_->RunUntil([&] { return ended; }));
    EXPECT_TRUE(ok) << error;
    EXPECT_EQ(readBytes(server_->root / folder_ / "right.txt"), "third version\n");
    EXPECT_EQ(ServerFolder(), std::vector<std::string>{"right.txt"});

    // A name near the longest a folder holds: the temporary name beside it must still fit.
    const std::string longName = std::string(236, 'n') + ".txt";
    std::ofstream(server_->root / folder_ / longName) << "old text\n";
    const bool sentLong =
        loop_->OnWorker([&] { return bridge_->UploadFile(3, "ACC", Url(longName), again.string(), error); });
    ASSERT_TRUE(sentLong) << error;
    EXPECT_EQ(readBytes(server_->root / folder_ / longName), "third version\n");
    EXPECT_EQ(ServerFolder(), (std::vector<std::string>{longName, "right.txt"}));
    fs::remove(server_->root / folder_ / longName);

    // A folder that does not exist: the upload fails, and the server is as it was.
    const bool failed = loop_->OnWorker(
        [&] { return bridge_->UploadFile(3, "ACC", Url("no-such-folder/x.txt"), source.string(), error); });
    EXPECT_FALSE(failed);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(ServerFolder(), std::vector<std::string>{"right.txt"});
}

TEST_P(RemoteBridgeOn, WhileAnUploadRunsTheTargetIsTheOldFileOrTheWholeNewOne)
{
    constexpr std::size_t kBigBytes = 24u << 20;
    const std::string old = "the old file\n";
    std::ofstream(server_->root / folder_ / "big.bin") << old;
    const fs::path source = local_.write("big.bin", std::string(kBigBytes, 'n'));
    bool ended = false, ok = false, partialSeen = false, temporarySeen = false;
    wxString error;
    ASSERT_TRUE(bridge_->StartUpload(3, "ACC", Url("big.bin"), source.string(),
                                     [&](bool good, const wxString& why) {
                                         ended = true;
                                         ok = good;
                                         error = why;
                                     },
                                     error));
    const fs::path target = server_->root / folder_ / "big.bin";
    ASSERT_TRUE(loop_->RunUntil([&] {
        std::error_code ec;
        const auto size = fs::file_size(target, ec);
        if (!ec && size != old.size() && size != kBigBytes)
            partialSeen = true;
        temporarySeen = temporarySeen || ServerFolder().size() > 1;
        return ended;
    }));
    ASSERT_TRUE(ok) << error;
    EXPECT_FALSE(partialSeen) << "the target was written in place";
    EXPECT_TRUE(temporarySeen) << "the bytes went to a name of their own first";
    EXPECT_EQ(fs::file_size(target), kBigBytes);
    EXPECT_EQ(ServerFolder(), std::vector<std::string>{"big.bin"});
}

// The entries of a folder fetch as "path below the folder size" (folders "path/"), sorted.
std::vector<std::string> Listed(const FileItemList& entries, const std::string& folder)
{
    std::vector<std::string> out;
    for (const korta::FileItem& item : entries) {
        std::string path = item.fullRemoteFilePath.utf8_string();
        EXPECT_EQ(path.rfind(folder, 0), 0u) << path;
        path = path.substr(std::min(path.size(), folder.size()));
        while (!path.empty() && path.back() == '/')
            path.pop_back();
        const bool dir = item.type == korta::FileItemType::Directory;
        out.push_back(dir ? path + "/" : path + " " + std::to_string(item.size));
    }
    std::sort(out.begin(), out.end());
    return out;
}

TEST_P(RemoteBridgeOn, AFolderIsListedOrDownloadedWholeAndOneThatCannotBeListedFails)
{
    const fs::path top = server_->root / folder_;
    fs::create_directories(top / "sub" / "deep");
    fs::create_directories(top / "empty");
    std::ofstream(top / "a.txt") << "alpha";
    std::ofstream(top / "sub" / "b.txt") << "bb";
    std::ofstream(top / "sub" / "deep" / "c.txt") << "ccc";
    // A private folder: the folder a download makes for it keeps it private.
    fs::permissions(top / "sub", fs::perms::owner_all);
    const vdtest::UsualUmask usual;
    const std::string folder = "/" + folder_ + "/";
    const struct {
        const char* name;
        bool recursive;
        bool download;
        bool handedOn; // each folder's entries handed on as it is listed, none kept in the fetch
        std::vector<std::string> listed;
    } cases[] = {
        {"every depth", true, false, false,
         {"a.txt 5", "empty/", "sub/", "sub/b.txt 2", "sub/deep/", "sub/deep/c.txt 3"}},
        {"every depth a folder at a time", true, false, true,
         {"a.txt 5", "empty/", "sub/", "sub/b.txt 2", "sub/deep/", "sub/deep/c.txt 3"}},
        {"the folder's own entries", false, false, false, {"a.txt 5", "empty/", "sub/"}},
        {"downloaded", true, true, false,
         {"a.txt 5", "empty/", "sub/", "sub/b.txt 2", "sub/deep/", "sub/deep/c.txt 3"}},
        {"downloaded one level deep", false, true, false, {"a.txt 5", "empty/", "sub/"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        vd::RemoteFolderRequest request;
        request.recursive = c.recursive;
        const fs::path into = local_ / c.name;
        if (c.download) {
            fs::create_directories(into);
            request.localFolder = wxString::FromUTF8(into.string());
        }
        FileItemList handed;
        int folders = 0;
        if (c.handedOn)
            request.onFolderListed = [&](FileItemList& items) {
                ++folders;
                handed.insert(handed.end(), items.begin(), items.end());
            };
        FileItemList entries;
        wxString error;
        const bool ok =
            loop_->OnWorker([&] { return bridge_->FetchFolder(4, "ACC", Url(""), request, entries, error); });
        ASSERT_TRUE(ok) << error;
        EXPECT_EQ(Listed(c.handedOn ? handed : entries, folder), c.listed);
        if (c.handedOn) {
            EXPECT_TRUE(entries.empty()) << "the tree is never held whole";
            EXPECT_EQ(folders, 4) << "the top, empty, sub and sub/deep, one listing each";
        }
        EXPECT_EQ(fs::exists(into / "sub" / "deep" / "c.txt"), c.download && c.recursive);
        if (c.download) {
            EXPECT_EQ(readBytes(into / "a.txt"), "alpha");
            EXPECT_TRUE(fs::is_directory(into / "empty"));
            EXPECT_EQ(fs::status(into / "sub").permissions() & fs::perms::mask, fs::perms::owner_all);
        }
    }
    // A folder the server lacks is no empty folder: the fetch fails and says why.
    FileItemList entries{korta::FileItem{}};
    wxString error;
    const bool missing = loop_->OnWorker(
        [&] { return bridge_->FetchFolder(4, "ACC", Url("no-such-folder/"), {}, entries, error); });
    EXPECT_FALSE(missing);
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(entries.empty());
}

// A name the server lists in bytes that are not UTF-8 is read as ISO-8859-1; a download of it, one file or the
// folder, asks the server for the bytes it listed, not for the UTF-8 of the name read.
TEST_P(RemoteBridgeOn, ANameListedInBytesThatAreNotUtf8IsFetchedAsListed)
{
    const fs::path top = server_->root / folder_;
    std::ofstream(top / "latin\xe9.txt", std::ios::binary) << "latin";
    std::ofstream(top / "caf\xc3\xa9.txt", std::ios::binary) << "utf8";
    const wxString latin = wxString::FromUTF8("latin\xc3\xa9.txt"), cafe = wxString::FromUTF8("caf\xc3\xa9.txt");
    const fs::path into = local_ / "mirror";
    fs::create_directories(into);
    vd::RemoteFolderRequest request;
    request.recursive = true;
    request.localFolder = wxString::FromUTF8(into.string());
    FileItemList entries;
    wxString error;
    ASSERT_TRUE(loop_->OnWorker([&] { return bridge_->FetchFolder(4, "ACC", Url(""), request, entries, error); }))
        << error;
    std::vector<wxString> names;
    for (const korta::FileItem& item : entries)
        names.push_back(item.name);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<wxString>{cafe, latin})) << "the listing's reading of the names";
    EXPECT_EQ(readBytes(into / "latin\xc3\xa9.txt"), "latin");
    EXPECT_EQ(readBytes(into / "caf\xc3\xa9.txt"), "utf8");
    for (const auto& [name, bytes] : {std::pair{latin, "latin"}, std::pair{cafe, "utf8"}}) {
        SCOPED_TRACE(name.utf8_string());
        wxString local;
        const wxString url = Url("") + name;
        ASSERT_TRUE(loop_->OnWorker([&] { return bridge_->FetchFile(7, "ACC", url, local, error); })) << error;
        EXPECT_EQ(readBytes(fs::path(local.utf8_string())), bytes);
    }
}

// The same name listed in UTF-8 in one folder and in other bytes in another is two files: each is asked for in the
// bytes its own folder listed, whichever folder was listed last.
TEST_P(RemoteBridgeOn, ANameListedInOtherBytesInAnotherFolderKeepsItsOwnBytes)
{
    const fs::path top = server_->root / folder_;
    fs::create_directories(top / "a");
    fs::create_directories(top / "b");
    std::ofstream(top / "a" / "\xc3\xa9.txt", std::ios::binary) << "utf8 in a";
    std::ofstream(top / "b" / "\xe9.txt", std::ios::binary) << "latin in b";
    const wxString name = wxString::FromUTF8("\xc3\xa9.txt");
    wxString error;
    for (const char* folder : {"a/", "b/"}) {
        FileItemList entries;
        ASSERT_TRUE(loop_->OnWorker([&] { return bridge_->FetchFolder(4, "ACC", Url(folder), {}, entries, error); }))
            << error;
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].name, name) << folder;
    }
    for (const auto& [folder, bytes] : {std::pair{"a/", "utf8 in a"}, std::pair{"b/", "latin in b"}}) {
        SCOPED_TRACE(folder);
        wxString local;
        const wxString url = Url(folder) + name;
        ASSERT_TRUE(loop_->OnWorker([&] { return bridge_->FetchFile(7, "ACC", url, local, error); })) << error;
        EXPECT_EQ(readBytes(fs::path(local.utf8_string())), bytes);
    }
}

// A name the server lists in bytes that are not UTF-8, asked for before anything was listed on the connection (a
// saved session reopened after a start, an address typed): in the listing's reading or with its bytes escaped,
// the file itself or a folder on its way, it is fetched in the server's bytes; a UTF-8 name of the same reading
// beside it stays itself, and a name the server lacks still fails.
TEST_P(RemoteBridgeOn, ANonUtf8NameAskedForBeforeAnyListingIsFetchedInTheServersBytes)
{
    const fs::path top = server_->root / folder_;
    fs::create_directories(top / "d\xe9");
    std::ofstream(top / "latin\xe9.txt", std::ios::binary) << "latin";
    std::ofstream(top / "caf\xc3\xa9.txt", std::ios::binary) << "utf8";
    std::ofstream(top / "d\xe9" / "f\xe9.txt", std::ios::binary) << "in a latin folder";
    const std::pair<const char*, const char*> cases[] = {
        {"latin\xc3\xa9.txt", "latin"},
        {"latin%E9.txt", "latin"},
        {"caf\xc3\xa9.txt", "utf8"},
        {"caf%C3%A9.txt", "utf8"},
        {"d\xc3\xa9/f\xc3\xa9.txt", "in a latin folder"},
        {"d%E9/f%E9.txt", "in a latin folder"},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        Connect();
        wxString local, error;
        const wxString url = Url("") + wxString::FromUTF8(name);
        ASSERT_TRUE(loop_->OnWorker([&] { return bridge_->FetchFile(7, "ACC", url, local, error); })) << error;
        EXPECT_EQ(readBytes(fs::path(local.utf8_string())), bytes);
    }
    Connect();
    wxString local, error;
    const wxString missing = Url("") + wxString::FromUTF8("n\xc3\xa9.txt");
    EXPECT_FALSE(loop_->OnWorker([&] { return bridge_->FetchFile(7, "ACC", missing, local, error); }));
    EXPECT_FALSE(error.empty());
}

// Two names that read alike, "caf\xC3\xA9.txt" in UTF-8 and "caf\xE9.txt" read as ISO-8859-1, in one folder: an
// address names its file by its own escaped bytes, whether the folder was listed on the connection before or not,
// so its fetch and its save reach that file and leave the other alone. A save to a name the server has never
// listed goes out in the address's bytes too, UTF-8 or not.
TEST_P(RemoteBridgeOn, AnAddressNamesItsFileByItsOwnBytesWhereTwoNamesReadAlike)
{
    const fs::path top = server_->root / folder_;
    const std::string utf8Name = "caf\xc3\xa9.txt", latinName = "caf\xe9.txt";
    const struct {
        const char* escaped;
        std::string named, other;
    } cases[] = {{"caf%C3%A9.txt", utf8Name, latinName}, {"caf%E9.txt", latinName, utf8Name}};
    for (const bool listedFirst : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.escaped) + (listedFirst ? " after a listing" : " before any listing"));
            std::ofstream(top / utf8Name, std::ios::binary | std::ios::trunc) << "utf8";
            std::ofstream(top / latinName, std::ios::binary | std::ios::trunc) << "latin";
            const std::string before = readBytes(top / c.named), untouched = readBytes(top / c.other);
            Connect();
            wxString error;
            if (listedFirst) {
                FileItemList entries;
                ASSERT_TRUE(
                    loop_->OnWorker([&] { return bridge_->FetchFolder(4, "ACC", Url(""), {}, entries, error); }))
                    << error;
                ASSERT_EQ(entries.size(), 2u);
                EXPECT_EQ(entries[0].name, entries[1].name) << "the two names read alike";
            }
            wxString local;
            ASSERT_TRUE(loop_->OnWorker([&] { return bridge_->FetchFile(7, "ACC", Url(c.escaped), local, error); }))
                << error;
            EXPECT_EQ(readBytes(fs::path(local.utf8_string())), before) << "fetched the other file";
            const fs::path edited = local_.write("edited.txt", "saved over " + before);
            ASSERT_TRUE(
                loop_->OnWorker([&] { return bridge_->UploadFile(7, "ACC", Url(c.escaped), edited.string(), error); }))
                << error;
            EXPECT_EQ(readBytes(top / c.named), "saved over " + before);
            EXPECT_EQ(readBytes(top / c.other), untouched) << "the save wrote over the other file";
            EXPECT_EQ(ServerFolder(), (std::vector<std::string>{utf8Name, latinName}));
        }
    }
    fs::remove(top / utf8Name);
    fs::remove(top / latinName);
    const std::pair<const char*, const char*> newNames[] = {{"new%E9.txt", "new\xe9.txt"},
                                                            {"new%C3%A9.txt", "new\xc3\xa9.txt"}};
    for (const auto& [escaped, name] : newNames) {
        SCOPED_TRACE(escaped);
        Connect();
        const fs::path source = local_.write("new.txt", "new file");
        wxString error;
        ASSERT_TRUE(
            loop_->OnWorker([&] { return bridge_->UploadFile(7, "ACC", Url(escaped), source.string(), error); }))
            << error;
        EXPECT_EQ(ServerFolder(), std::vector<std::string>{name});
        EXPECT_EQ(readBytes(top / name), "new file");
        fs::remove(top / name);
    }
}

// A folder typed by its escaped bytes ("caf%E9/", ISO-8859-1) beside a UTF-8 folder that reads alike: everything
// a folder session asks of it (the listing, each folder below, the download, a row's file, an upload into it and a
// deletion from it) names the folder the address gave, never its twin.
TEST_P(RemoteBridgeOn, AFolderAddressedByItsBytesIsTheOneListedFetchedAndChanged)
{
    const fs::path top = server_->root / folder_;
    const fs::path latin = top / "caf\xe9", utf8 = top / "caf\xc3\xa9";
    for (const fs::path& folder : {latin, utf8})
        fs::create_directories(folder / "sub");
    std::ofstream(latin / "x.txt", std::ios::binary) << "latin x";
    std::ofstream(latin / "n\xe9.txt", std::ios::binary) << "latin n.";
    std::ofstream(latin / "sub" / "y.txt", std::ios::binary) << "latin deep";
    std::ofstream(utf8 / "x.txt", std::ios::binary) << "u";
    std::ofstream(utf8 / "sub" / "y.txt", std::ios::binary) << "uu";
    const std::string shown = "/" + folder_ + "/caf\xc3\xa9/";
    const std::vector<std::string> latinTree{"n\xc3\xa9.txt 8", "sub/", "sub/y.txt 10", "x.txt 7"};
    const wxString address = Url("caf%E9/");
    for (const bool handedOn : {false, true}) {
        SCOPED_TRACE(handedOn ? "walked a folder at a time" : "listed by the batch");
        Connect();
        vd::RemoteFolderRequest request;
        FileItemList handed, entries;
        if (handedOn)
            request.onFolderListed = [&](FileItemList& items) { handed.insert(handed.end(), items.begin(), items.end()); };
        wxString error;
        ASSERT_TRUE(loop_->OnWorker([&] { return bridge_->FetchFolder(4, "ACC", address, request, entries, error); }))
            << error;
        EXPECT_EQ(Listed(handedOn ? handed : entries, shown), latinTree);
    }
    Connect();
    const fs::path into = local_ / "mirror";
    fs::create_directories(into);
    vd::RemoteFolderRequest download;
    download.localFolder = wxString::FromUTF8(into.string());
    FileItemList entries;
    wxString error;
    ASSERT_TRUE(loop_->OnWorker([&] { return bridge_->FetchFolder(4, "ACC", address, download, entries, error); }))
        << error;
    EXPECT_EQ(readBytes(into / "x.txt"), "latin x");
    EXPECT_EQ(readBytes(into / "n\xc3\xa9.txt"), "latin n.");
    EXPECT_EQ(readBytes(into / "sub" / "y.txt"), "latin deep");

    // A row's file, named by the folder's address and the listing's reading of the rest.
    wxString fetched;
    ASSERT_TRUE(loop_->OnWorker([&] {
        return bridge_->FileOpen("ACC", address + wxString::FromUTF8("n\xc3\xa9.txt"),
                                 vd::RemoteOperations::kFetchFile, wxString(), {}, {}, fetched);
    }));
    EXPECT_EQ(readBytes(fs::path(fetched.utf8_string())), "latin n.");

    const fs::path outgoing = local_ / "outgoing";
    fs::create_directories(outgoing);
    std::ofstream(outgoing / "new.txt") << "sent";
    korta::FileItem sent;
    sent.name = "new.txt";
    sent.remotePath = address;
    FileItemList sending{sent};
    ASSERT_TRUE(loop_->OnWorker([&] {
        return bridge_->FileSave(2, "ACC", address, wxString::FromUTF8(outgoing.string() + "/"),
                                 vd::RemoteOperations::kUpload, sending);
    }));
    EXPECT_TRUE(sending[0].success) << "the item the server took is not told so";
    EXPECT_EQ(readBytes(latin / "new.txt"), "sent");
    EXPECT_FALSE(fs::exists(utf8 / "new.txt")) << "uploaded into the twin";
    korta::FileItem gone;
    gone.name = "x.txt";
    gone.remotePath = address;
    FileItemList deleting{gone};
    ASSERT_TRUE(loop_->OnWorker(
        [&] { return bridge_->FileSave(2, "ACC", address, wxString(), vd::RemoteOperations::kDelete, deleting); }));
    EXPECT_FALSE(fs::exists(latin / "x.txt"));
    EXPECT_EQ(readBytes(utf8 / "x.txt"), "u") << "deleted from the twin";
}

// Twins downloaded into one local folder: files and folders whose names read alike each land on a place of their
// own, so neither download writes over the other; a lone name in other bytes keeps the text it reads as.
TEST_P(RemoteBridgeOn, TwinsDownloadedTogetherKeepEachTheirOwnLocalCopy)
{
    const fs::path top = server_->root / folder_;
    for (const auto& [name, bytes] : {std::pair<std::string, std::string>{"caf\xe9", "latin"}, {"caf\xc3\xa9", "utf-8"}}) {
        fs::create_directories(top / name);
        std::ofstream(top / name / "a.txt", std::ios::binary) << bytes + " in folder";
        std::ofstream(top / (name + ".txt"), std::ios::binary) << bytes + " file";
    }
    std::ofstream(top / "lone\xe9.txt", std::ios::binary) << "lone";
    Connect();
    const fs::path into = local_ / "mirror";
    fs::create_directories(into);
    vd::RemoteFolderRequest download;
    download.localFolder = wxString::FromUTF8(into.string());
    download.recursive = true;
    FileItemList entries;
    wxString error;
    ASSERT_TRUE(loop_->OnWorker([&] { return bridge_->FetchFolder(4, "ACC", Url(""), download, entries, error); }))
        << error;
    EXPECT_EQ(readBytes(into / "caf\xe9" / "a.txt"), "latin in folder");
    EXPECT_EQ(readBytes(into / "caf\xc3\xa9" / "a.txt"), "utf-8 in folder");
    EXPECT_EQ(readBytes(into / "caf\xe9.txt"), "latin file");
    EXPECT_EQ(readBytes(into / "caf\xc3\xa9.txt"), "utf-8 file");
    EXPECT_EQ(readBytes(into / "lone\xc3\xa9.txt"), "lone");
    // Each downloaded entry names the copy that holds its own bytes.
    std::set<std::string> copies;
    for (const korta::FileItem& item : entries)
        if (item.type == korta::FileItemType::File) {
            const std::string local = korta_util::PathToNative(item.fullLocalFilePath);
            EXPECT_TRUE(copies.insert(local).second) << local << " is the copy of two entries";
            const bool latin = item.address.Contains("%E9");
            EXPECT_EQ(readBytes(local).rfind(latin ? "l" : "utf-8", 0), 0u) << local << " of " << item.address;
        }
    EXPECT_EQ(copies.size(), 5u);
}

// The commands a connection sends about a name it listed in bytes that are not UTF-8 (the time and size a listing
// asks for, a rename) name the file in the bytes listed, as its transfers do.
TEST_P(RemoteBridgeOn, ANameListedInBytesThatAreNotUtf8IsAskedAboutAndRenamedAsListed)
{
    useMdtmAndSize_ = true;
    const fs::path file = server_->root / folder_ / "latin\xe9.txt";
    std::ofstream(file, std::ios::binary) << "latin";
    // Over half a year old: a listing gives its day alone, the time query its second.
    const std::time_t when = std::time(nullptr) / 60 * 60 - 400 * 86400 + 13;
    struct utimbuf times {};
    times.actime = times.modtime = when;
    ASSERT_EQ(::utime(file.c_str(), &times), 0);
    const wxString latin = wxString::FromUTF8("latin\xc3\xa9.txt");
    vd::RemoteFolderRequest request;
    FileItemList entries;
    wxString error;
    ASSERT_TRUE(loop_->OnWorker([&] { return bridge_->FetchFolder(4, "ACC", Url(""), request, entries, error); }))
        << error;
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, latin);
    if (GetParam().protocol != korta::ProtocolTypeSFTP) {
        EXPECT_FALSE(entries[0].dateOnly) << "the time query answered";
        EXPECT_EQ(entries[0].dateTime.GetTicks(), when);
    }
    ASSERT_TRUE(loop_->OnWorker([&] { return bridge_->RenameFile(4, "ACC", Url("") + latin, "renamed.txt", error); }))
        << error;
    EXPECT_EQ(ServerFolder(), std::vector<std::string>{"renamed.txt"});
}

// Twins that read alike in one folder are two rows, each carrying the bytes it was listed in: a request made from
// a row (a deletion, as the browser sends one) reaches that row's file alone.
TEST_P(RemoteBridgeOn, ListedTwinsCarryTheirOwnBytesAndARowsRequestReachesItsOwn)
{
    const fs::path top = server_->root / folder_;
    const std::string utf8Name = "caf\xc3\xa9.txt", latinName = "caf\xe9.txt";
    const std::string folderAddress = "/" + folder_ + "/";
    for (const auto& [gone, kept] : {std::pair{latinName, utf8Name}, std::pair{utf8Name, latinName}}) {
        SCOPED_TRACE(gone == latinName ? "the latin row" : "the UTF-8 row");
        std::ofstream(top / utf8Name, std::ios::binary) << "utf8";
        std::ofstream(top / latinName, std::ios::binary) << "latin";
        Connect();
        FileItemList entries;
        wxString error;
        ASSERT_TRUE(loop_->OnWorker([&] { return bridge_->FetchFolder(4, "ACC", Url(""), {}, entries, error); }))
            << error;
        ASSERT_EQ(entries.size(), 2u);
        std::vector<wxString> addresses{entries[0].address, entries[1].address};
        std::sort(addresses.begin(), addresses.end());
        EXPECT_EQ(addresses, (std::vector<wxString>{folderAddress + "caf%C3%A9.txt", folderAddress + "caf%E9.txt"}));
        const auto row = std::find_if(entries.begin(), entries.end(), [&](const korta::FileItem& item) {
            return item.address == folderAddress + (gone == latinName ? "caf%E9.txt" : "caf%C3%A9.txt");
        });
        ASSERT_NE(row, entries.end());
        ASSERT_TRUE(loop_->OnWorker(
            [&] {
                FileItemList deleting{*row};
                return bridge_->FileSave(2, "ACC", Url(""), wxString(), vd::RemoteOperations::kDelete, deleting);
            }));
        EXPECT_EQ(ServerFolder(), std::vector<std::string>{kept});
        fs::remove(top / kept);
    }
}

// Twins that read alike, one a link: the save of either keeps that file's own rights and writes it, never the
// other's rights, and a link is written through only when the file saved is the link.
TEST_P(RemoteBridgeOn, ASavesRightsAndLinkCheckComeFromTheFileSavedNotItsTwin)
{
    const fs::path top = server_->root / folder_;
    const std::string utf8Name = "caf\xc3\xa9.txt", latinName = "caf\xe9.txt";
    const struct {
        const char* name;
        const char* escaped;
        std::string saved, twin;
        fs::perms savedRights, twinRights;
    } cases[] = {
        {"UTF-8 beside a latin twin", "caf%C3%A9.txt", utf8Name, latinName, fs::perms(0640), fs::perms(0604)},
        {"latin beside a UTF-8 twin", "caf%E9.txt", latinName, utf8Name, fs::perms(0640), fs::perms(0604)},
    };
    for (const auto& c : cases) {
        // The twin a plain file with rights of its own, or a link elsewhere, whose target must stay as it was.
        for (const bool twinIsLink : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (twinIsLink ? ", the twin a link" : ""));
            for (const std::string& name : {utf8Name, latinName, std::string("target.txt")})
                fs::remove(top / name);
            std::ofstream(top / c.saved, std::ios::binary) << "saved";
            fs::permissions(top / c.saved, c.savedRights);
            if (twinIsLink) {
                std::ofstream(top / "target.txt", std::ios::binary) << "twin";
                fs::create_symlink("target.txt", top / c.twin);
            } else {
                std::ofstream(top / c.twin, std::ios::binary) << "twin";
                fs::permissions(top / c.twin, c.twinRights);
            }
            Connect();
            const fs::path edited = local_.write("edited.txt", "edited");
            wxString error;
            ASSERT_TRUE(loop_->OnWorker(
                [&] { return bridge_->UploadFile(7, "ACC", Url(c.escaped), edited.string(), error); }))
                << error;
            EXPECT_EQ(readBytes(top / c.saved), "edited");
            EXPECT_EQ(readBytes(top / c.twin), "twin") << "written through the twin";
            EXPECT_FALSE(fs::is_symlink(top / c.saved));
            EXPECT_EQ(fs::status(top / c.saved).permissions() & fs::perms::mask, c.savedRights)
                << "the twin's rights";
            if (!twinIsLink) {
                EXPECT_EQ(fs::status(top / c.twin).permissions() & fs::perms::mask, c.twinRights);
            }
        }
    }
}

// The server has the file only in the bytes its listing tells, not in those of the address asked for: the fetch
// finds it so, and tells the address that names those bytes, by which the save after writes that same file (no
// second file in the address's bytes) and a fetch after reads it back at once.
TEST_P(RemoteBridgeOn, AFileFoundByItsListedBytesIsSavedAndFetchedByThem)
{
    const fs::path top = server_->root / folder_;
    std::ofstream(top / "caf\xe9.txt", std::ios::binary) << "latin";
    wxString local, error, fetchedUrl;
    ASSERT_TRUE(loop_->OnWorker(
        [&] { return bridge_->FetchFile(7, "ACC", Url("caf%C3%A9.txt"), local, error, nullptr, &fetchedUrl); }))
        << error;
    EXPECT_EQ(readBytes(fs::path(local.utf8_string())), "latin");
    EXPECT_EQ(fetchedUrl, Url("caf%E9.txt"));
    // A new connection has listed nothing: the address alone must name the file.
    Connect();
    const fs::path edited = local_.write("edited.txt", "edited");
    ASSERT_TRUE(loop_->OnWorker([&] { return bridge_->UploadFile(7, "ACC", fetchedUrl, edited.string(), error); }))
        << error;
    EXPECT_EQ(ServerFolder(), std::vector<std::string>{"caf\xe9.txt"});
    EXPECT_EQ(readBytes(top / "caf\xe9.txt"), "edited");
    Connect();
    wxString again, refetchedUrl;
    ASSERT_TRUE(loop_->OnWorker(
        [&] { return bridge_->FetchFile(7, "ACC", fetchedUrl, again, error, nullptr, &refetchedUrl); }))
        << error;
    EXPECT_EQ(readBytes(fs::path(again.utf8_string())), "edited");
    EXPECT_EQ(refetchedUrl, fetchedUrl);
}

// A typed new name goes out in UTF-8, in the folder the address names by its own bytes: a name that reads as the
// old one changes its bytes, and one that would leave them as they were renames nothing and says so.
TEST_P(RemoteBridgeOn, ARenamesNewNameGoesAsTypedAndRenamingOntoItselfFails)
{
    const fs::path top = server_->root / folder_;
    const wxString typed = wxString::FromUTF8("caf\xc3\xa9.txt");
    const struct {
        const char* name;
        std::string before, address, after;
        bool renames;
    } cases[] = {
        {"latin to typed", "caf\xe9.txt", "caf%E9.txt", "caf\xc3\xa9.txt", true},
        {"in a latin folder", "d\xe9/caf\xe9.txt", "d%E9/caf%E9.txt", "d\xe9/caf\xc3\xa9.txt", true},
        {"onto itself", "caf\xc3\xa9.txt", "caf%C3%A9.txt", "caf\xc3\xa9.txt", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(top);
        fs::create_directories((top / c.before).parent_path());
        std::ofstream(top / c.before, std::ios::binary) << "kept";
        Connect();
        wxString error;
        EXPECT_EQ(loop_->OnWorker([&] { return bridge_->RenameFile(7, "ACC", Url(c.address), typed, error); }),
                  c.renames)
            << error;
        EXPECT_TRUE(c.renames || !error.empty()) << "a failed rename says why";
        EXPECT_EQ(readBytes(top / c.after), "kept");
        EXPECT_EQ(fs::exists(top / c.before), c.before == c.after);
    }
}

// An address that names no file: an escaped "/" that would reach another file or folder, an escaped NUL, a line
// break a command could not carry. Its fetch, save and rename each fail and change nothing on the server, no
// temporary file of a save left behind.
TEST_P(RemoteBridgeOn, AnAddressThatNamesNoFileIsRefusedAndChangesNothing)
{
    const fs::path top = server_->root / folder_;
    fs::create_directories(top / "a");
    std::ofstream(top / "a" / "b.txt") << "inner";
    std::ofstream(top / "x") << "top";
    std::ofstream(top / "xb.txt") << "xb";
    const auto tree = [&] {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(top))
            names.push_back(entry.path().lexically_relative(top).string() + "=" +
                            (entry.is_regular_file() ? readBytes(entry.path()) : std::string("/")));
        std::sort(names.begin(), names.end());
        return names;
    };
    const std::vector<std::string> before = tree();
    const fs::path source = local_.write("up.txt", "uploaded");
    for (const char* address : {"a%2Fb.txt", "caf%E9%2F..%2Fx", "x%00b.txt", "a%2Fnew.txt",
                                "new%E9%0D%0ADELE%20xb.txt", "n%0D%0ADELE%20xb.txt"}) {
        SCOPED_TRACE(address);
        Connect();
        wxString local, error;
        EXPECT_FALSE(loop_->OnWorker([&] { return bridge_->FetchFile(7, "ACC", Url(address), local, error); }));
        EXPECT_FALSE(error.empty());
        error.clear();
        EXPECT_FALSE(
            loop_->OnWorker([&] { return bridge_->UploadFile(7, "ACC", Url(address), source.string(), error); }));
        EXPECT_FALSE(error.empty());
        error.clear();
        EXPECT_FALSE(loop_->OnWorker([&] { return bridge_->RenameFile(7, "ACC", Url(address), "renamed", error); }));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(tree(), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Servers, RemoteBridgeOn,
                         testing::Values(ServerCase{"ftp", Kind::Ftp, korta::ProtocolTypeFTP},
                                         ServerCase{"sftp", Kind::SftpPassword, korta::ProtocolTypeSFTP}),
                         [](const testing::TestParamInfo<ServerCase>& info) { return info.param.name; });

TEST(RemoteBridge, ARequestWithoutAReachableAccountFailsAtOnce)
{
    vd::RemoteBridge bridge([](const wxString&, korta::ConnectionSettings&) { return false; },
                            [](const wxString&) { return wxString(); });
    MainThreadLoop loop(bridge);
    wxString local, error;
    const auto started = Clock::now();
    EXPECT_FALSE(loop.OnWorker([&] { return bridge.FetchFile(1, "", "ftp://127.0.0.1:1/a.txt", local, error); }));
    EXPECT_FALSE(error.empty());
    EXPECT_LT(std::chrono::duration<double>(Clock::now() - started).count(), 5.0);
    EXPECT_FALSE(bridge.AbortSession(1)) << "nothing was left in flight";
}

TEST(RemoteBridge, ClosingASessionAbortsTheRequestItWaitsFor)
{
    NeedTransfer();
    LoopbackServer& server = SharedServer(Kind::Faults);
    ASSERT_TRUE(server.problem().empty()) << server.problem();
    TempDir local;
    vd::RemoteBridge bridge(
        [&](const wxString& id, korta::ConnectionSettings& s) {
            s = SettingsFor(server, korta::ProtocolTypeFTP);
            s.accountId = id;
            return true;
        },
        [](const wxString&) { return wxString("ACC"); });
    MainThreadLoop loop(bridge);
    // After the bridge, so that it goes first: the held server answers nobody, the workers' farewells included.
    const StallRelease release(server);
    wxString target = (local / "stall.bin").string(), error;
    auto fetch = std::async(std::launch::async, [&] {
        return bridge.FetchFile(5, "", wxString::Format("ftp://127.0.0.1:%d/stall.bin", server.port), target, error);
    });
    ASSERT_TRUE(loop.RunUntil([&] { return bridge.InFlight(5) == 1; }));
    // In flight before the server is asked for the file: the abort below must meet a held download.
    ASSERT_TRUE(loop.RunUntil([&] { return release.Stalled(); })) << "the fetch never reached the server";
    EXPECT_FALSE(bridge.AbortSession(6)) << "another session has nothing in flight";
    const auto abortedAt = Clock::now();
    EXPECT_TRUE(bridge.AbortSession(5));
    ASSERT_TRUE(loop.RunUntil([&] { return fetch.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
    EXPECT_LT(std::chrono::duration<double>(Clock::now() - abortedAt).count(), 5.0) << "the abort took too long";
    EXPECT_FALSE(fetch.get());
    EXPECT_FALSE(fs::exists(local / "stall.bin")) << "an aborted fetch left a copy";
    EXPECT_EQ(bridge.InFlight(5), 0u);
}

// A worker's question still waiting for the main thread when the bridge closes (the program ending while a fetch
// asks for a password): the close drops it and the worker ends, rather than both waiting on each other.
TEST(RemoteBridge, ClosingWithAQuestionUnaskedEndsItsWorker)
{
    NeedTransfer();
    LoopbackServer& server = SharedServer(Kind::Ftp);
    ASSERT_TRUE(server.problem().empty()) << server.problem();
    TempDir local;
    auto bridge = std::make_unique<vd::RemoteBridge>(
        [&](const wxString& id, korta::ConnectionSettings& s) {
            s = SettingsFor(server, korta::ProtocolTypeFTP);
            s.accountId = id;
            s.password.clear(); // the worker asks for it
            s.noPassword = false;
            return true;
        },
        [](const wxString&) { return wxString("ACC"); });
    wxString target = (local / "asked.txt").string(), error;
    auto fetch = std::async(std::launch::async, [&] {
        return bridge->FetchFile(3, "", wxString::Format("ftp://127.0.0.1:%d/asked.txt", server.port), target, error);
    });
    // Nobody plays the main thread: the question stays queued.
    const auto limit = Clock::now() + kAnswerLimit;
    while (!bridge->HasQueued() && Clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(bridge->HasQueued()) << "the worker never asked";
    auto closed = std::async(std::launch::async, [&] { bridge.reset(); });
    ASSERT_EQ(closed.wait_for(std::chrono::seconds(30)), std::future_status::ready) << "the close waits on its worker";
    ASSERT_EQ(fetch.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_FALSE(fetch.get());
    EXPECT_FALSE(fs::exists(local / "asked.txt"));
}

// A password typed with a raw "/" in it is no part of the path the address names.
TEST(RemoteBridge, APasswordTypedWithASlashIsNoPartOfThePath)
{
    const struct {
        const char* url;
        const char* path;
        const char* address;
    } cases[] = {
        {"ftp://bob:pa/ss@host:21/dir/caf%E9.txt", "/dir/caf\xc3\xa9.txt", "/dir/caf%E9.txt"},
        {"sftp://bob:a/b/c@host/x.txt?v#f", "/x.txt", "/x.txt"},
        {"ftp://bob:pa/ss@host", "", ""},
        {"ftp://host:21/a@b/c.txt", "/a@b/c.txt", "/a@b/c.txt"},
        {"sftp://u:/a/@h/x.txt", "/x.txt", "/x.txt"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vd::RemoteBridge::RemotePathOf(c.url), wxString::FromUTF8(c.path)) << c.url;
        EXPECT_EQ(vd::RemoteBridge::AddressPathOf(c.url), wxString(c.address)) << c.url;
    }
}

struct Resolution {
    const char* url;
    const char* expected; // the silent resolution
};

TEST(RemoteAccounts, AURLMeansTheAccountOfItsExactServer)
{
    TempDir dir;
    korta::NetAccounts accounts(wxString(korta::DESC_FILE) + (dir / "accounts").string());
    korta::AccountList list;
    auto add = [&](const wxString& id, const wxString& type, const wxString& host, const wxString& port) {
        list.GetAccountData(id) = AccountSettings(id, {{korta::keys::kAccountName, "name " + id},
                                                       {korta::keys::kAccountType, type},
                                                       {korta::keys::kServerAddress, host},
                                                       {korta::keys::kPort, port}});
    };
    add("{B}", "AccountTypeFTP", "files.example", "21");
    add("{A}", "AccountTypeFTP", "files.example", "21");
    add("{C}", "AccountTypeFTP", "files.example", "2121");
    add("{D}", "AccountTypeSFTP", "files.example", "22");
    list.GetAccountData("{E}") = AccountSettings("{E}", {{korta::keys::kAccountType, "AccountTypeFTP"},
                                                         {korta::keys::kServerAddress, "users.example"},
                                                         {korta::keys::kPort, "21"},
                                                         {korta::keys::kUserName, "bob"}});
    accounts.SetAccountList(list);
    const Resolution cases[] = {
        {"ftp://files.example/dir/a.txt", "{A}"},           // two fit: the smaller id
        {"ftp://files.example:2121/a.txt", "{C}"},          // another port is another server
        {"ftp://FILES.example:21/a.txt", "{A}"},            // host names without regard to case
        {"sftp://files.example/a.txt", "{D}"},              // the scheme picks the kind
        {"sftp://files.example:21/a.txt", ""},              // an FTP account's port under sftp
        {"ftp://files.example.other/a.txt", ""},            // a longer name is another host
        {"ftp:///a.txt", ""},                               // no host, no match
        {"ftp://bob:pa/ss@users.example/a.txt", "{E}"},     // a raw "/" in the password moves no host
        {"ftp://bob:pa/ss@files.example/a.txt", ""},        // nor the user
        {"", ""},
    };
    for (const Resolution& c : cases)
        EXPECT_EQ(vd::TryToGetRemoteAccount(accounts, c.url), wxString(c.expected)) << c.url;

    // Typed paths: several fitting accounts ask once for the server; one fitting does not ask.
    int asked = 0;
    wxString pick = "{B}";
    const vd::RemoteAccountChooser chooser = [&](const wxString& key, const auto& candidates, wxString& picked) {
        ++asked;
        EXPECT_EQ(key, "ftp://files.example");
        EXPECT_EQ(candidates.size(), 2u);
        picked = pick;
        return true;
    };
    const wxString paths[3] = {"ftp://files.example/x/", "ftp://files.example/y/", "ftp://files.example:2121/z/"};
    wxString ids[3];
    EXPECT_TRUE(vd::FindRemoteAccounts(accounts, paths, ids, chooser));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(ids[0], "{B}");
    EXPECT_EQ(ids[1], "{B}");
    EXPECT_EQ(ids[2], "{C}");

    // Confirmed without a pick: no account, not a cancel; cancelled: false, the later paths untouched.
    pick.clear();
    wxString none[3];
    EXPECT_TRUE(vd::FindRemoteAccounts(accounts, paths, none, chooser));
    EXPECT_TRUE(none[0].empty());
    const vd::RemoteAccountChooser cancel = [](const wxString&, const auto&, wxString&) { return false; };
    wxString cancelled[3];
    EXPECT_FALSE(vd::FindRemoteAccounts(accounts, paths, cancelled, cancel));
    EXPECT_TRUE(cancelled[2].empty());
    // Already resolved: kept whatever the path.
    wxString kept[3] = {"{Z}"};
    const wxString odd[3] = {"not a url"};
    EXPECT_TRUE(vd::FindRemoteAccounts(accounts, odd, kept, cancel));
    EXPECT_EQ(kept[0], "{Z}");
    const wxString nothing[3];
    EXPECT_FALSE(vd::FindRemoteAccounts(accounts, nothing, kept, cancel)) << "no path given";
}

} // namespace
} // namespace vdtest
