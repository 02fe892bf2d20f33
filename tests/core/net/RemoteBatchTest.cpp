// Batches against real servers, over FTP and SFTP: a local tree goes up without its hidden entries (into a folder
// that is there already too, its files replaced whole or not at all), comes back whole or one level deep, filtered,
// or only checksummed, and is deleted depth first; an abort stops a batch at its next item.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "ProtocolFixtures.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace vdtest {
namespace {

namespace fs = std::filesystem;
using Kind = LoopbackServer::Kind;

constexpr wxUint64 kRecordSubfolders = 0x010;
constexpr wxUint64 kMakeRecordedFolders = 0x020;
constexpr wxUint64 kRecordOnly = 0x004;
constexpr wxUint64 kIncludeOnFilesAndFolders = 0x340;
constexpr wxUint64 kChecksums = 0x400;
constexpr int kMd5 = 2;

korta::FileItem Folder(const char* name)
{
    korta::FileItem item;
    item.name = name;
    item.type = korta::FileItemType::Directory;
    return item;
}

struct BatchCase {
    const char* name;
    Kind kind;
    korta::ProtocolType protocol;
};

void PrintTo(const BatchCase& c, std::ostream* out) { *out << c.name; }

class RemoteBatch : public testing::TestWithParam<BatchCase> {
protected:
    void SetUp() override
    {
        NeedTransfer();
        server_ = &SharedServer(GetParam().kind);
        ASSERT_TRUE(server_->problem().empty()) << server_->problem();
        korta::SetHostKeyQuestion([](const wxString&, int, const wxString&) { return true; });
        korta::ConnectionSettings s = SettingsFor(*server_, GetParam().protocol);
        if (GetParam().kind == Kind::Sshd) {
            s.sshAuthentication = korta::AuthenticationTypePublicKey;
            s.sshPrivateKey = server_->keyPlain.string();
            s.sshPublicKey = server_->keyPlain.string() + ".pub";
            remote_ = wxString(server_->root.string()) + "/batch/";
        } else
            remote_ = "/batch/";
        s.knownHostsFile = (local_ / "known_hosts").string();
        serverFolder_ = server_->root / "batch";
        fs::remove_all(serverFolder_);
        fs::create_directories(serverFolder_);
        protocol_.reset(static_cast<korta::NetProtocolCurl*>(korta::ProtocolFactory(s, &handler_)));
    }
    void TearDown() override { korta::SetHostKeyQuestion(nullptr); }

    // The local tree to send: hidden entries among it.
    fs::path LocalTree()
    {
        local_.write("up/top/a.txt", "alpha");
        local_.write("up/top/sub/b \xc3\xa9 'q'.txt", "beta");
        local_.write("up/top/.hidden", "h");
        local_.write("up/top/sub/.hdir/x", "x");
        return local_ / "up";
    }
    wxEvtHandler handler_;
    EventLog events_;
    TempDir local_;
    LoopbackServer* server_ = nullptr;
    wxString remote_;
    fs::path serverFolder_;
    std::unique_ptr<korta::NetProtocolCurl> protocol_;
};

const std::vector<std::string> kSentTree{"top", "top/a.txt", "top/sub", "top/sub/b \xc3\xa9 'q'.txt"};

TEST_P(RemoteBatch, SendsATreeAndFetchesItBack)
{
    const fs::path up = LocalTree();
    ASSERT_TRUE(protocol_->BatchUploadStart(remote_, up.string(), {Folder("top")})) << protocol_->GetErrorString();
    EXPECT_EQ(Tree(serverFolder_), kSentTree) << "hidden entries are never sent";
    EXPECT_EQ(readBytes(serverFolder_ / "top/sub/b \xc3\xa9 'q'.txt"), "beta");

    // Into the folder that is there now: its new contents still go.
    local_.write("up/top/c.txt", "gamma");
    ASSERT_TRUE(protocol_->BatchUploadStart(remote_, up.string(), {Folder("top")}));
    EXPECT_EQ(readBytes(serverFolder_ / "top/c.txt"), "gamma");

    const fs::path down = local_ / "down";
    fs::create_directories(down);
    ASSERT_TRUE(protocol_->BatchDownloadStart(remote_, down.string(), {Folder("top")}, 0, true, {}, {}, 0))
        << protocol_->GetErrorString();
    EXPECT_EQ(Tree(down), (std::vector<std::string>{"top", "top/a.txt", "top/c.txt", "top/sub",
                                                     "top/sub/b \xc3\xa9 'q'.txt"}));
    EXPECT_EQ(readBytes(down / "top/sub/b \xc3\xa9 'q'.txt"), "beta");
    const FileItemList records = protocol_->GetFileItemList();
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(records[0].name, "top") << "a folder comes before its contents";
    for (const korta::FileItem& r : records)
        if (r.type == korta::FileItemType::File) {
            EXPECT_TRUE(r.success) << r.name;
        }

    // One level: the subfolder is recorded and made, not entered.
    const fs::path shallow = local_ / "shallow";
    fs::create_directories(shallow);
    ASSERT_TRUE(protocol_->BatchDownloadStart(remote_, shallow.string(), {Folder("top")},
                                              kRecordSubfolders | kMakeRecordedFolders, false, {}, {}, 0));
    EXPECT_EQ(Tree(shallow), (std::vector<std::string>{"top", "top/a.txt", "top/c.txt", "top/sub"}));

    // An include list that the folder's own name does not match keeps everything below it out.
    const fs::path filtered = local_ / "filtered";
    fs::create_directories(filtered);
    wxArrayString include;
    include.Add("*.txt");
    ASSERT_TRUE(protocol_->BatchDownloadStart(remote_, filtered.string(), {Folder("top")}, kIncludeOnFilesAndFolders,
                                              true, include, {}, 0));
    EXPECT_TRUE(Tree(filtered).empty());
    EXPECT_TRUE(protocol_->GetFileItemList().empty());
}

// Empty files are files like any other, however many come one after the other on one connection: each arrives
// empty and is told as fetched.
TEST_P(RemoteBatch, EmptyFilesComeBackEmpty)
{
    const fs::path deep = serverFolder_ / "top/deep/a/b/c";
    fs::create_directories(deep);
    for (int i = 0; i < 8; ++i)
        std::ofstream(deep / ("empty-" + std::to_string(i)));
    std::ofstream(deep / "full", std::ios::binary) << "full";
    std::ofstream(serverFolder_ / "top/empty");
    const fs::path down = local_ / "down";
    fs::create_directories(down);
    ASSERT_TRUE(protocol_->BatchDownloadStart(remote_, down.string(), {Folder("top")}, 0, true, {}, {}, 0))
        << protocol_->GetErrorString();
    ASSERT_EQ(protocol_->GetFileItemList().size(), 15u);
    for (const korta::FileItem& r : protocol_->GetFileItemList())
        EXPECT_TRUE(r.success) << r.fullRemoteFilePath;
    EXPECT_EQ(Tree(down), Tree(serverFolder_));
    EXPECT_EQ(readBytes(down / "top/deep/a/b/c/full"), "full");
    for (const auto& entry : fs::recursive_directory_iterator(down))
        if (entry.is_regular_file() && entry.path().filename() != "full") {
            EXPECT_EQ(entry.file_size(), 0u) << entry.path();
        }
}

TEST_P(RemoteBatch, AnOverwritingUploadTakesTheOldNameOnlyOnceWhole)
{
    const fs::path up = LocalTree();
    ASSERT_TRUE(protocol_->BatchUploadStart(remote_, up.string(), {Folder("top")}));
    local_.write("up/top/a.txt", "alpha, second edition");
    ASSERT_TRUE(protocol_->BatchUploadStart(remote_, up.string(), {Folder("top")}));
    EXPECT_EQ(readBytes(serverFolder_ / "top/a.txt"), "alpha, second edition");
    EXPECT_EQ(Tree(serverFolder_), kSentTree) << "no temporary name is left behind";

    // A local file that cannot be read fails once the transfer has begun: the server's file stays as it was.
    fs::create_directories(local_ / "unreadable" / "a.txt");
    korta::FileItem file;
    file.name = "a.txt";
    file.type = korta::FileItemType::File;
    ASSERT_TRUE(protocol_->BatchUploadStart(remote_ + "top/", (local_ / "unreadable").string(), {file}));
    ASSERT_EQ(protocol_->GetFileItemList().size(), 1u);
    EXPECT_FALSE(protocol_->GetFileItemList()[0].success);
    EXPECT_EQ(readBytes(serverFolder_ / "top/a.txt"), "alpha, second edition");
    EXPECT_EQ(Tree(serverFolder_), kSentTree);
}

// A folder where the file would go is the user's: the upload of that file is refused and the folder stays, with
// what it holds, under its own name; the files beside it still go.
TEST_P(RemoteBatch, AFolderInAFilesPlaceStaysAndRefusesTheFile)
{
    local_.write("up/a.txt", "alpha");
    local_.write("up/b.txt", "beta");
    fs::create_directories(serverFolder_ / "a.txt");
    std::ofstream(serverFolder_ / "a.txt/kept", std::ios::binary) << "kept";
    korta::FileItem a, b;
    a.name = "a.txt";
    b.name = "b.txt";
    a.type = b.type = korta::FileItemType::File;
    ASSERT_TRUE(protocol_->BatchUploadStart(remote_, (local_ / "up").string(), {a, b}));
    const FileItemList records = protocol_->GetFileItemList();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_FALSE(records[0].success);
    EXPECT_TRUE(records[1].success);
    EXPECT_EQ(Tree(serverFolder_), (std::vector<std::string>{"a.txt", "a.txt/kept", "b.txt"}))
        << "nothing moved aside, no temporary name left";
    EXPECT_TRUE(fs::is_directory(serverFolder_ / "a.txt"));
    EXPECT_EQ(readBytes(serverFolder_ / "a.txt/kept"), "kept");
}

// Folders an upload makes take the rights of the folders they copy, after their contents: a folder closed to its
// owner's writes still receives its files. A download's folders take the server's. A folder that was there
// keeps its own rights.
TEST_P(RemoteBatch, FoldersAnUploadMakesTakeTheRightsOfTheirSources)
{
    using fs::perms;
    const fs::path up = LocalTree();
    local_.write("up/top/shut/c.txt", "gamma");
    const perms group = perms::owner_all | perms::group_read | perms::group_exec;
    const perms own = perms::owner_all;
    const perms shut = perms::owner_read | perms::owner_exec | perms::group_read | perms::group_exec;
    fs::permissions(up / "top", group);
    fs::permissions(up / "top/sub", own);
    fs::permissions(up / "top/shut", shut);
    struct Reopen {
        std::vector<fs::path> folders;
        ~Reopen()
        {
            for (const fs::path& f : folders)
                fs::permissions(f, perms::owner_all, fs::perm_options::add);
        }
    } reopen{{up / "top/shut", serverFolder_ / "top/shut"}};
    const auto rights = [](const fs::path& p) { return fs::status(p).permissions() & perms::mask; };

    ASSERT_TRUE(protocol_->BatchUploadStart(remote_, up.string(), {Folder("top")})) << protocol_->GetErrorString();
    for (const korta::FileItem& r : protocol_->GetFileItemList())
        EXPECT_TRUE(r.success) << r.name;
    EXPECT_EQ(rights(serverFolder_ / "top"), group);
    EXPECT_EQ(rights(serverFolder_ / "top/sub"), own);
    EXPECT_EQ(rights(serverFolder_ / "top/shut"), shut);
    EXPECT_EQ(readBytes(serverFolder_ / "top/shut/c.txt"), "gamma");

    // Fetched back, they take the server's rights, their owner keeping every right for the next fetch; the top
    // folder's rights are those its item tells.
    const fs::path down = local_ / "down";
    fs::create_directories(down);
    korta::FileItem topItem = Folder("top");
    topItem.permissions = 750;
    ASSERT_TRUE(protocol_->BatchDownloadStart(remote_, down.string(), {topItem}, 0, true, {}, {}, 0))
        << protocol_->GetErrorString();
    EXPECT_EQ(rights(down / "top"), group);
    EXPECT_EQ(rights(down / "top/sub"), own);
    EXPECT_EQ(rights(down / "top/shut"), shut | perms::owner_write);
    EXPECT_EQ(readBytes(down / "top/shut/c.txt"), "gamma");
    // One level deep, the folders recorded below the top are made with their listed rights as well.
    const fs::path shallow = local_ / "shallow";
    fs::create_directories(shallow);
    ASSERT_TRUE(protocol_->BatchDownloadStart(remote_, shallow.string(), {topItem},
                                              kRecordSubfolders | kMakeRecordedFolders, false, {}, {}, 0))
        << protocol_->GetErrorString();
    EXPECT_EQ(rights(shallow / "top"), group);
    EXPECT_EQ(rights(shallow / "top/sub"), own);
    EXPECT_EQ(rights(shallow / "top/shut"), shut | perms::owner_write);
    EXPECT_FALSE(fs::exists(shallow / "top/shut/c.txt"));

    fs::permissions(serverFolder_ / "top/sub", perms::owner_all | perms::others_read | perms::others_exec);
    ASSERT_TRUE(protocol_->BatchUploadStart(remote_ + "top/", (up / "top").string(), {Folder("sub")}));
    EXPECT_EQ(rights(serverFolder_ / "top/sub"), perms::owner_all | perms::others_read | perms::others_exec);
}

// Folders open to everyone come out no wider than a new folder: on the server, than the folders it makes itself;
// here, than the umask lets a new folder be.
TEST_P(RemoteBatch, FoldersOpenToAllComeNoWiderThanNewFolders)
{
    using fs::perms;
    local_.write("up/wide/inner/w.txt", "wide");
    fs::permissions(local_ / "up/wide", perms::all);
    fs::permissions(local_ / "up/wide/inner", perms::all);
    const auto rights = [](const fs::path& p) { return fs::status(p).permissions() & perms::mask; };
    ASSERT_TRUE(protocol_->FolderCreateStart(remote_ + "probe")) << protocol_->GetErrorString();
    const perms serverDefault = rights(serverFolder_ / "probe");
    ASSERT_NE(serverDefault, perms::all) << "the server's own folders would not show the bound";

    ASSERT_TRUE(protocol_->BatchUploadStart(remote_, (local_ / "up").string(), {Folder("wide")}))
        << protocol_->GetErrorString();
    EXPECT_EQ(rights(serverFolder_ / "wide"), serverDefault);
    EXPECT_EQ(rights(serverFolder_ / "wide/inner"), serverDefault);

    fs::permissions(serverFolder_ / "wide", perms::all);
    fs::permissions(serverFolder_ / "wide/inner", perms::all);
    const fs::path down = local_ / "down";
    fs::create_directories(down);
    korta::FileItem wide = Folder("wide");
    wide.permissions = 777;
    struct PrivateUmask {
        mode_t was = ::umask(077);
        ~PrivateUmask() { ::umask(was); }
    } privateUmask;
    ASSERT_TRUE(protocol_->BatchDownloadStart(remote_, down.string(), {wide}, 0, true, {}, {}, 0))
        << protocol_->GetErrorString();
    EXPECT_EQ(rights(down / "wide"), perms::owner_all);
    EXPECT_EQ(rights(down / "wide/inner"), perms::owner_all);
    EXPECT_EQ(readBytes(down / "wide/inner/w.txt"), "wide");
}

TEST_P(RemoteBatch, DeletesDepthFirstOnlyWhenAskedTo)
{
    ASSERT_TRUE(protocol_->BatchUploadStart(remote_, LocalTree().string(), {Folder("top")}));
    ASSERT_EQ(Tree(serverFolder_), kSentTree);
    ASSERT_TRUE(protocol_->BatchDeleteStart(remote_, {Folder("top")}, false));
    ASSERT_EQ(protocol_->GetFileItemList().size(), 1u);
    EXPECT_FALSE(protocol_->GetFileItemList()[0].success) << "a full folder is not removed without recursion";
    EXPECT_EQ(Tree(serverFolder_), kSentTree);
    ASSERT_TRUE(protocol_->BatchDeleteStart(remote_, {Folder("top")}, true));
    ASSERT_EQ(protocol_->GetFileItemList().size(), 1u);
    EXPECT_TRUE(protocol_->GetFileItemList()[0].success) << protocol_->GetErrorString();
    EXPECT_TRUE(Tree(serverFolder_).empty());
}

TEST_P(RemoteBatch, AnAbortStopsAtTheNextItem)
{
    ASSERT_TRUE(protocol_->BatchUploadStart(remote_, LocalTree().string(), {Folder("top")}));
    const fs::path down = local_ / "down";
    fs::create_directories(down);
    ASSERT_TRUE(protocol_->StatusStart());
    protocol_->Abort();
    ASSERT_TRUE(protocol_->BatchDownloadStart(remote_, down.string(), {Folder("top")}, 0, true, {}, {}, 0));
    EXPECT_TRUE(protocol_->GetCanceled());
    EXPECT_TRUE(protocol_->GetFileItemList().empty());
    EXPECT_TRUE(Tree(down).empty());
}

// The question before an upload is decided by the server: the check walks the folders the server has already,
// names the first file the upload would write over, and sends nothing either way.
TEST_P(RemoteBatch, AnUploadCheckNamesWhatItWouldWriteOverAndSendsNothing)
{
    const fs::path up = LocalTree();
    ASSERT_TRUE(protocol_->BatchUploadReplacesStart(remote_, up.string(), {Folder("top")}))
        << protocol_->GetErrorString();
    EXPECT_TRUE(protocol_->GetFileItemList().empty()) << "nothing there yet";
    EXPECT_TRUE(Tree(serverFolder_).empty()) << "nothing sent";

    // Only a file below a folder that is there already counts, however deep; a folder of the same name does not.
    fs::create_directories(serverFolder_ / "top/sub");
    ASSERT_TRUE(protocol_->BatchUploadReplacesStart(remote_, up.string(), {Folder("top")}));
    EXPECT_TRUE(protocol_->GetFileItemList().empty());
    std::ofstream(serverFolder_ / "top/sub/b \xc3\xa9 'q'.txt", std::ios::binary) << "server";
    ASSERT_TRUE(protocol_->BatchUploadReplacesStart(remote_, up.string(), {Folder("top")}));
    const FileItemList replaced = protocol_->GetFileItemList();
    ASSERT_EQ(replaced.size(), 1u);
    const korta::FileItem& found = replaced.front();
    EXPECT_EQ(found.name, wxString::FromUTF8("b \xc3\xa9 'q'.txt"));
    EXPECT_TRUE(found.fullRemoteFilePath.EndsWith(wxString::FromUTF8("/batch/top/sub/b \xc3\xa9 'q'.txt")))
        << found.fullRemoteFilePath;
    EXPECT_EQ(readBytes(serverFolder_ / "top/sub/b \xc3\xa9 'q'.txt"), "server");
    EXPECT_EQ(Tree(serverFolder_), (std::vector<std::string>{"top", "top/sub", "top/sub/b \xc3\xa9 'q'.txt"}));
}

// A server that ignores case writes "Readme.txt" over "README.TXT": the check names the file there whatever its
// case, also below a folder whose name differs only in case, and still finds nothing where no name matches.
TEST_P(RemoteBatch, AnUploadCheckMatchesNamesIgnoringCase)
{
    std::ofstream(serverFolder_ / "README.TXT", std::ios::binary) << "server readme";
    fs::create_directories(serverFolder_ / "Docs");
    std::ofstream(serverFolder_ / "Docs/Notes.md", std::ios::binary) << "server notes";
    local_.write("case/Readme.txt", "local readme");
    local_.write("case/docs/notes.MD", "local notes");
    local_.write("case/other.txt", "other");
    korta::FileItem file;
    file.type = korta::FileItemType::File;
    const struct {
        const char* what;
        korta::FileItem item;
        const char* found; // the server's name of what would be written over, or nullptr
    } cases[] = {{"file", [&] { auto f = file; f.name = "Readme.txt"; return f; }(), "README.TXT"},
                 {"folder", Folder("docs"), "Notes.md"},
                 {"no match", [&] { auto f = file; f.name = "other.txt"; return f; }(), nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(protocol_->BatchUploadReplacesStart(remote_, (local_ / "case").string(), {c.item}))
            << protocol_->GetErrorString();
        const FileItemList replaced = protocol_->GetFileItemList();
        if (!c.found) {
            EXPECT_TRUE(replaced.empty()) << replaced.front().fullRemoteFilePath;
            continue;
        }
        ASSERT_EQ(replaced.size(), 1u);
        EXPECT_EQ(replaced.front().name, c.found);
        EXPECT_TRUE(replaced.front().fullRemoteFilePath.EndsWith(wxString("/") + c.found))
            << replaced.front().fullRemoteFilePath;
    }
    EXPECT_EQ(readBytes(serverFolder_ / "README.TXT"), "server readme");
    EXPECT_EQ(Tree(serverFolder_), (std::vector<std::string>{"Docs", "Docs/Notes.md", "README.TXT"})) << "nothing sent";
}

INSTANTIATE_TEST_SUITE_P(Kinds, RemoteBatch,
                         testing::Values(BatchCase{"ftp", Kind::Ftp, korta::ProtocolTypeFTP},
                                         BatchCase{"sftp", Kind::Sshd, korta::ProtocolTypeSFTP}),
                         [](const testing::TestParamInfo<BatchCase>& info) { return std::string(info.param.name); });

// A folder the user may write but not list gives a listing that names nothing: the check asks about each file by
// its own path, a local folder's files too, and where the server will not tell, the folder stands in for what it
// may hold. A drop folder that refuses the question about a file there with 550 has not said "no such file". A
// folder that is listed and empty still writes over nothing, unless the selection is more than a few questions
// cover.
TEST(RemoteUploadCheck, AFolderThatIsNotListedIsNotTakenForEmpty)
{
    NeedTransfer();
    const struct {
        const char* name;
        Kind kind;
        korta::ProtocolType protocol;
        bool tellsOfFiles; // answers for a file of the folder (FTP's modification time); SFTP's open is refused
    } servers[] = {{"ftp", Kind::Ftp, korta::ProtocolTypeFTP, true},
                   {"sftp", Kind::SftpPassword, korta::ProtocolTypeSFTP, false}};
    TempDir local;
    local.write("up/there.txt", "new");
    local.write("up/new.txt", "new");
    local.write("up/sub/there.txt", "new");
    local.write("up/fresh/new.txt", "new");
    korta::FileItemList many;
    for (int i = 0; i < 40; ++i) {
        const std::string name = "many" + std::to_string(i) + ".txt";
        local.write("up/" + name, "new");
        many.push_back(korta::FileItem());
        many.back().name = name;
        many.back().type = korta::FileItemType::File;
    }
    korta::SetHostKeyQuestion([](const wxString&, int, const wxString&) { return true; });
    for (const auto& server : servers) {
        SCOPED_TRACE(server.name);
        LoopbackServer& loopback = SharedServer(server.kind);
        ASSERT_TRUE(loopback.problem().empty()) << loopback.problem();
        const fs::path drop = loopback.root / "write-only", untimed = loopback.root / "write-only-untimed",
                       open = loopback.root / "open-empty";
        for (const fs::path& folder : {drop, untimed, open}) {
            fs::remove_all(folder);
            fs::create_directories(folder);
        }
        fs::create_directories(drop / "sub");
        std::ofstream(drop / "there.txt", std::ios::binary) << "server";
        std::ofstream(drop / "sub" / "there.txt", std::ios::binary) << "server";
        std::ofstream(untimed / "there.txt", std::ios::binary) << "server";
        korta::ConnectionSettings s = SettingsFor(loopback, server.protocol);
        s.knownHostsFile = (local / "known_hosts").string();
        wxEvtHandler handler;
        std::unique_ptr<korta::NetProtocolCurl> protocol(
            static_cast<korta::NetProtocolCurl*>(korta::ProtocolFactory(s, &handler)));
        for (const char* folder : {"/write-only/", "/write-only-untimed/"}) {
            ASSERT_TRUE(protocol->ListStart(folder, wxString(), false)) << protocol->GetErrorString();
            ASSERT_TRUE(protocol->GetFileItemList().empty()) << "the server lists " << folder;
        }
        enum class Found { Nothing, TheFile, TheFolder };
        const bool ftp = server.tellsOfFiles;
        const Found toldOr = ftp ? Found::TheFile : Found::TheFolder;
        const Found absentOr = ftp ? Found::Nothing : Found::TheFolder;
        const struct {
            const char* folder;
            const char* name; // nullptr: the many files
            korta::FileItemType type;
            Found found;
            const char* path; // where what is found ends
        } cases[] = {
            {"/write-only/", "there.txt", korta::FileItemType::File, toldOr,
             ftp ? "/write-only/there.txt" : "/write-only/"},
            {"/write-only/", "new.txt", korta::FileItemType::File, absentOr, "/write-only/"},
            {"/write-only/", "sub", korta::FileItemType::Directory, toldOr,
             ftp ? "/write-only/sub/there.txt" : "/write-only/sub/"},
            {"/write-only/", "fresh", korta::FileItemType::Directory, absentOr, "/write-only/fresh/"},
            {"/write-only-untimed/", "there.txt", korta::FileItemType::File, Found::TheFolder, "/write-only-untimed/"},
            {"/write-only-untimed/", "new.txt", korta::FileItemType::File, absentOr, "/write-only-untimed/"},
            {"/open-empty/", "new.txt", korta::FileItemType::File, Found::Nothing, ""},
            {"/open-empty/", "fresh", korta::FileItemType::Directory, Found::Nothing, ""},
            {"/open-empty/", nullptr, korta::FileItemType::File, Found::TheFolder, "/open-empty/"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.folder) + (c.name ? c.name : "many files"));
            korta::FileItemList items = many;
            if (c.name) {
                items.assign(1, korta::FileItem());
                items.front().name = c.name;
                items.front().type = c.type;
            }
            EXPECT_TRUE(protocol->BatchUploadReplacesStart(c.folder, (local / "up").string(), items))
                << protocol->GetErrorString();
            const FileItemList replaced = protocol->GetFileItemList();
            if (c.found == Found::Nothing) {
                EXPECT_TRUE(replaced.empty()) << replaced.front().fullRemoteFilePath;
                continue;
            }
            EXPECT_EQ(replaced.size(), 1u) << "counted as writing over nothing";
            if (replaced.size() != 1u)
                continue;
            EXPECT_EQ(replaced.front().type,
                      c.found == Found::TheFile ? korta::FileItemType::File : korta::FileItemType::Directory);
            const wxString path = replaced.front().fullRemoteFilePath;
            EXPECT_TRUE(path.EndsWith(c.path) || (path + "/").EndsWith(c.path)) << path;
        }
        EXPECT_EQ(readBytes(drop / "there.txt"), "server") << "the check sent something";
        EXPECT_EQ(Tree(drop), (std::vector<std::string>{"sub", "sub/there.txt", "there.txt"}));
        EXPECT_EQ(Tree(untimed), std::vector<std::string>{"there.txt"});
        EXPECT_TRUE(Tree(open).empty());
        for (const fs::path& folder : {drop, untimed, open})
            fs::remove_all(folder);
    }
    korta::SetHostKeyQuestion(nullptr);
}

// The checksum walk fetches nothing and records every file with the server's digest.
TEST(RemoteChecksums, AreAskedOfTheServerForEveryFile)
{
    NeedTransfer();
    LoopbackServer& server = SharedServer(Kind::Ftp);
    ASSERT_TRUE(server.problem().empty()) << server.problem();
    TempDir local;
    const fs::path folder = server.root / "sums";
    fs::remove_all(folder);
    fs::create_directories(folder / "top");
    std::ofstream(folder / "top/one.txt") << "hello\n";
    std::ofstream(folder / "top/empty.txt");
    wxEvtHandler handler;
    EventLog events;
    std::unique_ptr<korta::NetProtocolCurl> protocol(static_cast<korta::NetProtocolCurl*>(
        korta::ProtocolFactory(SettingsFor(server, korta::ProtocolTypeFTP), &handler)));
    ASSERT_TRUE(protocol->BatchDownloadStart("/sums/", local.path().string(), {Folder("top")},
                                             kChecksums | kRecordSubfolders | kRecordOnly, true, {}, {}, kMd5));
    EXPECT_TRUE(Tree(local.path()).empty()) << "a checksum walk writes nothing";
    FileItemList records = protocol->GetFileItemList();
    std::map<wxString, wxString> sums;
    for (const korta::FileItem& r : records)
        if (r.type == korta::FileItemType::File) {
            EXPECT_TRUE(r.success) << r.name;
            sums[r.name] = r.sCRC;
        }
    ASSERT_EQ(sums.size(), 2u);
    EXPECT_EQ(sums["one.txt"].Lower(), "b1946ac92492d2347c6235b4d2611184");
    EXPECT_EQ(sums["empty.txt"], "") << "an empty file is not asked about";

    // Which algorithms the server answers.
    ASSERT_TRUE(protocol->ListStart("/sums/top/", wxString(), false));
    int offered = 0;
    ASSERT_TRUE(protocol->ListCRCStart("/sums/top/", 2, offered));
    EXPECT_EQ(offered, 1 | 2 | 4 | 8);
}

} // namespace
} // namespace vdtest
