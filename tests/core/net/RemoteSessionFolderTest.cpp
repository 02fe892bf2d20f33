// Where a live connection stands, against real servers on 127.0.0.1: the folder a listing reports (which the
// path bar and later requests use), going up from a folder on a new connection, and bare names after a rename's
// own check of the target folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "ProtocolFixtures.h"
#include "support/TempDir.h"

namespace vdtest {
namespace {

namespace fs = std::filesystem;
using Kind = LoopbackServer::Kind;

struct Server {
    const char* name;
    Kind kind;
    korta::ProtocolType protocol;
};

void PrintTo(const Server& s, std::ostream* out) { *out << s.name; }

class SessionFolder : public testing::TestWithParam<Server> {
protected:
    void SetUp() override
    {
        NeedTransfer();
        server_ = &SharedServer(GetParam().kind);
        ASSERT_TRUE(server_->problem().empty()) << server_->problem();
    }
    // A fresh sandbox under the server's files, named after the case.
    fs::path Sandbox(const char* what) const
    {
        const fs::path sandbox = server_->root / (std::string(GetParam().name) + "_" + what);
        fs::remove_all(sandbox);
        fs::create_directories(sandbox);
        return sandbox;
    }
    // Both test servers show their user's folder as the top: "/name/" is the sandbox "name".
    static wxString Folder(const fs::path& sandbox) { return "/" + wxString(sandbox.filename().string()) + "/"; }
    std::unique_ptr<korta::NetProtocolFileBased> Connect(const wxString& initialDirectory = "/")
    {
        korta::ConnectionSettings s = SettingsFor(*server_, GetParam().protocol);
        s.knownHostsFile = (local_ / "known_hosts").string();
        s.initialDirectory = initialDirectory;
        return std::unique_ptr<korta::NetProtocolFileBased>(korta::ProtocolFactory(s, &handler_));
    }
    // The current folder with one "/" at its end: an FTP server's own reply names it without.
    static wxString CurrentFolder(const korta::NetProtocolFileBased& protocol)
    {
        const wxString folder = protocol.GetRemotePath();
        return folder.EndsWith("/") ? folder : folder + "/";
    }
    static std::vector<std::string> Names(const korta::NetProtocolFileBased& protocol)
    {
        std::vector<std::string> names;
        for (const korta::FileItem& item : protocol.GetFileItemList())
            names.push_back(item.name.utf8_string());
        std::sort(names.begin(), names.end());
        return names;
    }
    wxEvtHandler handler_;
    EventLog events_;
    TrustingQuestion question_;
    TempDir local_;
    LoopbackServer* server_ = nullptr;
};

// After a rename, done or refused for a clash, whatever folder its target is in (the rename lists that folder
// first), bare names still land in the folder listed last.
TEST_P(SessionFolder, BareNamesAfterARenameStayInTheFolderListed)
{
    const fs::path sandbox = Sandbox("renamed");
    fs::create_directories(sandbox / "sub");
    for (const char* name : {"bare.txt", "a.txt", "sub/x.txt", "sub/bare.txt", "sub/a.txt"})
        std::ofstream(sandbox / name) << name;
    const wxString folder = Folder(sandbox);
    auto protocol = Connect();
    ASSERT_TRUE(protocol->ListStart(folder, wxString(), false)) << protocol->GetErrorString();

    ASSERT_TRUE(protocol->RenameStart(folder + "sub/x.txt", folder + "sub/y.txt")) << protocol->GetErrorString();
    EXPECT_EQ(CurrentFolder(*protocol), folder);
    EXPECT_TRUE(protocol->FolderCreateStart("made")) << protocol->GetErrorString();
    EXPECT_FALSE(protocol->RenameStart(folder + "sub/y.txt", folder + "sub/a.txt"));
    EXPECT_EQ(CurrentFolder(*protocol), folder);
    EXPECT_TRUE(protocol->FolderCreateStart("made too")) << protocol->GetErrorString();
    EXPECT_TRUE(protocol->FileDeleteStart("bare.txt")) << protocol->GetErrorString();
    EXPECT_FALSE(protocol->RenameStart(folder + "sub/y.txt", folder + "sub/bare.txt"));
    EXPECT_TRUE(protocol->RenameStart("a.txt", "b.txt")) << protocol->GetErrorString();
    EXPECT_EQ(Tree(sandbox),
              (std::vector<std::string>{"b.txt", "made", "made too", "sub", "sub/a.txt", "sub/bare.txt", "sub/y.txt"}));
}

// "..": the parent of the folder given, on a connection just opened in its login folder and on one whose last
// listing was another folder.
TEST_P(SessionFolder, GoingUpListsTheParentOfTheFolderGiven)
{
    const fs::path sandbox = Sandbox("up");
    fs::create_directories(sandbox / "sub/deep");
    fs::create_directories(sandbox / "other");
    std::ofstream(sandbox / "top.txt") << "top";
    std::ofstream(sandbox / "sub/mid.txt") << "mid";
    const wxString folder = Folder(sandbox);
    struct Case {
        const char* name;
        const char* listedBefore; // under the sandbox; null: nothing listed on the new connection
        const char* from;
        const char* parent;
        std::vector<std::string> entries;
    };
    const Case cases[] = {
        {"new connection", nullptr, "sub/", "", {"other", "sub", "top.txt"}},
        {"after another folder", "other/", "sub/deep/", "sub/", {"deep", "mid.txt"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto protocol = Connect();
        if (k.listedBefore) {
            ASSERT_TRUE(protocol->ListStart(folder + k.listedBefore, wxString(), false))
                << protocol->GetErrorString();
        }
        ASSERT_TRUE(protocol->ListStart(folder + k.from, "..", wxString(), false)) << protocol->GetErrorString();
        EXPECT_EQ(CurrentFolder(*protocol), folder + k.parent);
        EXPECT_EQ(Names(*protocol), k.entries);
    }
}

const Server kServers[] = {
    {"ftp", Kind::Ftp, korta::ProtocolTypeFTP},
    {"ftps", Kind::Ftp, korta::ProtocolTypeFTPSControlData},
    {"sftp", Kind::SftpPassword, korta::ProtocolTypeSFTP},
};

std::string ServerName(const testing::TestParamInfo<Server>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Kinds, SessionFolder, testing::ValuesIn(kServers), ServerName);

// An SFTP address under the login folder ("/~/...") lists that folder, which the connection then names by its
// full path: once, not with the address's folders added again.
TEST(SftpHomeFolder, AHomeRelativeAddressNamesItsFolderOnce)
{
    NeedTransfer();
    LoopbackServer& server = SharedServer(Kind::SftpPassword);
    ASSERT_TRUE(server.problem().empty()) << server.problem();
    const fs::path sandbox = server.root / "home_rel";
    fs::remove_all(sandbox);
    fs::create_directories(sandbox / "inner");
    for (const char* name : {"bare.txt", "inner/deep.txt", "inner/bare.txt"})
        std::ofstream(sandbox / name) << name;
    EventLog events;
    TrustingQuestion question;
    TempDir local;
    wxEvtHandler handler;
    korta::ConnectionSettings s = SettingsFor(server, korta::ProtocolTypeSFTP);
    s.knownHostsFile = (local / "known_hosts").string();
    std::unique_ptr<korta::NetProtocolFileBased> protocol(korta::ProtocolFactory(s, &handler));

    // The test server's login folder is its top, "/".
    const struct {
        const char* address;
        const char* folder;
        const char* entry;
    } cases[] = {{"/~/", "/", "home_rel"}, {"/~/home_rel/inner/", "/home_rel/inner/", "deep.txt"},
                 {"/~/home_rel/", "/home_rel/", "inner"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.address);
        ASSERT_TRUE(protocol->ListStart(k.address, wxString(), false)) << protocol->GetErrorString();
        EXPECT_EQ(protocol->GetRemotePath(), k.folder);
        const auto& items = protocol->GetFileItemList();
        EXPECT_TRUE(std::any_of(items.begin(), items.end(), [&](const korta::FileItem& i) { return i.name == k.entry; }));
    }
    // Later requests by bare name use the folder named.
    EXPECT_TRUE(protocol->FileDeleteStart("bare.txt")) << protocol->GetErrorString();
    EXPECT_TRUE(protocol->FolderCreateStart("made")) << protocol->GetErrorString();
    EXPECT_TRUE(protocol->RenameStart("inner", "renamed")) << protocol->GetErrorString();
    const fs::path fetched = local / "fetched";
    EXPECT_TRUE(protocol->FileDownloadStart(protocol->GetRemotePath() + "renamed/", "deep.txt", fetched.string(),
                                            nullptr))
        << protocol->GetErrorString();
    EXPECT_EQ(readBytes(fetched), "inner/deep.txt");
    EXPECT_EQ(Tree(sandbox), (std::vector<std::string>{"made", "renamed", "renamed/bare.txt", "renamed/deep.txt"}));
}

} // namespace
} // namespace vdtest
