// The protocols against real servers on 127.0.0.1: every connection kind lists, sends, fetches, creates, renames
// and deletes names with blanks, quotes and non-ASCII letters, with the server's own files checked; batches of
// trees go both ways; and each fault (wrong login, untrusted or missing security, host keys, a dropped or stalled
// transfer, an abort, hostile names) is told as itself with nothing half-written left under a real name.
#include <gtest/gtest.h>

#include <algorithm>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include "ProtocolFixtures.h"
#include "net/ServerPath.h"
#include "support/TempDir.h"

namespace vdtest {
namespace {

namespace fs = std::filesystem;
using Kind = LoopbackServer::Kind;
using Clock = std::chrono::steady_clock;

const char kContent[] = "CONTENT-MARKER: the file's own bytes\n";

enum class Login { Password, Key, KeyWithPhrase };

struct Connection {
    const char* name;
    Kind kind;
    korta::ProtocolType protocol;
    bool passive;
    Login login;
};

void PrintTo(const Connection& c, std::ostream* out) { *out << c.name; }

// The server's files as the protocol names them: proftpd shows its user's folder as "/", sshd the real path.
wxString RemoteRoot(const LoopbackServer& server, Kind kind)
{
    return kind == Kind::Sshd ? wxString(server.root.string()) + "/" : wxString("/");
}

korta::ConnectionSettings SettingsFor(const LoopbackServer& server, const Connection& c, const fs::path& knownHosts)
{
    korta::ConnectionSettings s = vdtest::SettingsFor(server, c.protocol);
    s.passive = c.passive;
    s.knownHostsFile = knownHosts.string();
    if (c.login != Login::Password) {
        const fs::path key = c.login == Login::Key ? server.keyPlain : server.keyPhrase;
        s.sshAuthentication = korta::AuthenticationTypePublicKey;
        s.sshPrivateKey = key.string();
        s.sshPublicKey = key.string() + ".pub";
        s.sshKeyNeedsPhrase = c.login == Login::KeyWithPhrase;
        s.password.clear();
    }
    s.initialDirectory = RemoteRoot(server, c.kind);
    return s;
}

class RemoteConnection : public testing::TestWithParam<Connection> {
protected:
    void SetUp() override
    {
        NeedTransfer();
        server_ = &SharedServer(GetParam().kind);
        ASSERT_TRUE(server_->problem().empty()) << server_->problem();
        events_.answer = [this](const korta::PasswordEventData& asked) {
            return asked.passphrase ? wxString::FromUTF8(server_->passphrase) : wxString();
        };
    }
    wxEvtHandler handler_; // events reach the log below, never this
    EventLog events_;
    TrustingQuestion question_;
    TempDir local_;
    LoopbackServer* server_ = nullptr;
};

TEST_P(RemoteConnection, ListsSendsFetchesRenamesAndDeletesAwkwardNames)
{
    const Connection& c = GetParam();
    const fs::path sandbox = server_->root / c.name;
    fs::create_directories(sandbox);
    const wxString folder = RemoteRoot(*server_, c.kind) + c.name + "/";
    std::unique_ptr<korta::NetProtocolFileBased> protocol(
        korta::ProtocolFactory(SettingsFor(*server_, c, local_ / "known_hosts"), &handler_));
    ASSERT_TRUE(protocol);
    static_cast<korta::NetProtocolCurl*>(protocol.get())->SetMayAskUser(true);

    ASSERT_TRUE(protocol->ListStart(folder, wxString(), false)) << protocol->GetErrorString();
    EXPECT_TRUE(protocol->GetFileItemList().empty());
    const auto asked = events_.Of(kortaEVT_NET_PASSWORD_EVENT);
    ASSERT_EQ(asked.size(), c.login == Login::KeyWithPhrase ? 1u : 0u) << "only a locked key is asked about";
    if (!asked.empty()) {
        EXPECT_TRUE(asked[0].success) << "the pass phrase, not the password, was asked for";
    }
    const auto connected = events_.Of(kortaEVT_NET_PROTOCOL_EVENT, korta::kortaID_NET_PROTOCOL_CONNECT);
    ASSERT_EQ(connected.size(), 1u);
    EXPECT_TRUE(connected[0].success);

    const std::string name = "a b 'q' \"dq\" d\xc3\xa9j\xc3\xa0.txt";
    const wxString wname = wxString::FromUTF8(name);
    const fs::path source = local_.write("source.txt", kContent);
    ASSERT_TRUE(protocol->FileUploadStart(folder + wname, source.string())) << protocol->GetErrorString();
    EXPECT_EQ(readBytes(sandbox / name), kContent);

    ASSERT_TRUE(protocol->ListStart(folder, wxString(), false)) << protocol->GetErrorString();
    const FileItemList listed = protocol->GetFileItemList();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].name, wname);
    EXPECT_EQ(listed[0].size, long(sizeof kContent - 1));
    EXPECT_EQ(listed[0].type, korta::FileItemType::File);

    const fs::path fetched = local_ / "fetched.txt";
    ASSERT_TRUE(protocol->FileDownloadStart(folder, wname, fetched.string(), nullptr)) << protocol->GetErrorString();
    EXPECT_EQ(readBytes(fetched), kContent);
    std::vector<std::string> expected{"fetched.txt", "source.txt"};
    if (c.protocol == korta::ProtocolTypeSFTP)
        expected.insert(expected.begin() + 1, "known_hosts"); // the host key trusted on first use
    EXPECT_EQ(Tree(local_.path()), expected) << "the partial file took the target's name and nothing else is left";

    const wxString dirName = wxString::FromUTF8("dir \xc3\xa9 'x' \"y\"");
    ASSERT_TRUE(protocol->FolderCreateStart(folder + dirName)) << protocol->GetErrorString();
    EXPECT_TRUE(fs::is_directory(sandbox / std::string(dirName.utf8_str())));

    const wxString renamed = wxString::FromUTF8("r\xc3\xa9named 'x' \"y\".txt");
    ASSERT_TRUE(protocol->RenameStart(folder + wname, folder + renamed)) << protocol->GetErrorString();
    EXPECT_FALSE(fs::exists(sandbox / name));
    EXPECT_EQ(readBytes(sandbox / std::string(renamed.utf8_str())), kContent);

    // A name with a character that has no bytes is refused with the reason, and the file of the name without that
    // character is left alone.
    const fs::path near = local_.write("d.txt", "near");
    ASSERT_TRUE(protocol->FileUploadStart(folder + "d.txt", near.string())) << protocol->GetErrorString();
    for (const wchar_t bad : {wchar_t(0xDC41), wchar_t(0xD800)}) {
        const wxString unsendable = folder + "d" + wxString(wxUniChar(bad)) + ".txt";
        EXPECT_FALSE(protocol->FileDeleteStart(unsendable));
        EXPECT_TRUE(protocol->GetErrorString().Contains("no bytes")) << protocol->GetErrorString();
        EXPECT_FALSE(protocol->FileDownloadStart(folder, "d" + wxString(wxUniChar(bad)) + ".txt",
                                                 (local_ / "got.txt").string(), nullptr));
        EXPECT_FALSE(fs::exists(local_ / "got.txt")) << "another file was fetched";
    }
    EXPECT_EQ(readBytes(sandbox / "d.txt"), "near");
    fs::remove(sandbox / "d.txt");
    fs::remove(near);

    // Bare names are in the folder last listed.
    ASSERT_TRUE(protocol->ListStart(folder, wxString(), false));
    ASSERT_TRUE(protocol->FileDeleteStart(renamed)) << protocol->GetErrorString();
    ASSERT_TRUE(protocol->FolderDeleteStart(dirName)) << protocol->GetErrorString();
    EXPECT_TRUE(Tree(sandbox).empty());

    const wxString log = events_.LogText();
    EXPECT_FALSE(log.Contains(wxString::FromUTF8(server_->password))) << "the password reached the log";
    EXPECT_FALSE(log.Contains(wxString::FromUTF8(server_->passphrase))) << "the pass phrase reached the log";
    EXPECT_FALSE(log.Contains("CONTENT-MARKER")) << "file content reached the log";
    if (c.kind != Kind::Sshd && c.kind != Kind::SftpPassword) {
        EXPECT_TRUE(log.Contains("PASS XXXXXXXX")) << log;
    }
    // Uploads and downloads tell their begin and end.
    EXPECT_EQ(events_.Of(kortaEVT_NET_PROTOCOL_EVENT, korta::kortaID_NET_PROTOCOL_PROGRESS_BEGIN).size(),
              events_.Of(kortaEVT_NET_PROTOCOL_EVENT, korta::kortaID_NET_PROTOCOL_PROGRESS_END).size());
}

// Run over one connection of each protocol and login: the data connection and the pass phrase change nothing here.
class RemoteItems : public RemoteConnection {};

// A folder removed and made again on the server while the connection stays lists what it holds now, the same
// folder listed twice running too: never the removed folder the server session was left in, which lists nothing.
// A folder named from the login folder (no leading "/") cannot be walked to from the top, so it takes a new
// connection.
TEST_P(RemoteItems, AFolderMadeAgainUnderALiveConnectionListsItsNewEntries)
{
    const Connection& c = GetParam();
    const fs::path sandbox = server_->root / (std::string(c.name) + "_again");
    fs::remove_all(sandbox);
    fs::create_directories(sandbox / "sub");
    std::ofstream(sandbox / "sub/old.txt") << "old";
    const wxString folder = RemoteRoot(*server_, c.kind) + c.name + "_again/";
    std::unique_ptr<korta::NetProtocolFileBased> protocol(
        korta::ProtocolFactory(SettingsFor(*server_, c, local_ / "known_hosts"), &handler_));
    std::vector<wxString> folders{folder, folder + "sub/"};
    if (c.protocol != korta::ProtocolTypeSFTP) // the FTP login folder is the server's top
        folders.push_back(folder.Mid(1) + "sub/");
    for (const wxString& listed : folders) {
        SCOPED_TRACE(listed.utf8_string());
        ASSERT_TRUE(protocol->ListStart(listed, wxString(), false)) << protocol->GetErrorString();
        fs::remove_all(sandbox);
        fs::create_directories(sandbox / "sub");
        std::ofstream(sandbox / "new.txt") << "new";
        std::ofstream(sandbox / "sub/new.txt") << "new";
        ASSERT_TRUE(protocol->ListStart(listed, wxString(), false)) << protocol->GetErrorString();
        std::vector<std::string> names;
        for (const korta::FileItem& item : protocol->GetFileItemList())
            names.push_back(item.name.utf8_string());
        std::sort(names.begin(), names.end());
        const std::vector<std::string> now =
            listed == folder ? std::vector<std::string>{"new.txt", "sub"} : std::vector<std::string>{"new.txt"};
        EXPECT_EQ(names, now);
    }
}

TEST_P(RemoteItems, CreatesEmptyFilesFetchesIntoTemporaryFilesAndOpensLinks)
{
    const Connection& c = GetParam();
    const fs::path sandbox = server_->root / (std::string(c.name) + "_more");
    fs::remove_all(sandbox);
    fs::create_directories(sandbox / "sub");
    std::ofstream(sandbox / "doc.pdf") << kContent;
    std::ofstream(sandbox / "sub/inner.txt") << "inner";
    fs::create_directory_symlink("sub", sandbox / "to sub");
    fs::create_symlink("doc.pdf", sandbox / "to doc");
    const wxString folder = RemoteRoot(*server_, c.kind) + c.name + "_more/";
    std::unique_ptr<korta::NetProtocolFileBased> protocol(
        korta::ProtocolFactory(SettingsFor(*server_, c, local_ / "known_hosts"), &handler_));
    ASSERT_TRUE(protocol->ListStart(folder, wxString(), false)) << protocol->GetErrorString();

    events_.Clear();
    const wxString created = wxString::FromUTF8("new 'e' \xc3\xa9.txt");
    ASSERT_TRUE(protocol->FileCreateStart(created)) << protocol->GetErrorString();
    EXPECT_TRUE(fs::exists(sandbox / std::string(created.utf8_str())));
    EXPECT_EQ(fs::file_size(sandbox / std::string(created.utf8_str())), 0u);
    // The file created is no folder: a name alone still goes to the folder listed.
    ASSERT_TRUE(protocol->FolderCreateStart("made")) << protocol->GetErrorString();
    EXPECT_TRUE(fs::is_directory(sandbox / "made"));
    EXPECT_TRUE(events_.Of(kortaEVT_NET_PROTOCOL_EVENT, korta::kortaID_NET_PROTOCOL_PROGRESS_BEGIN).empty())
        << "creating a file tells no progress";
    // An empty file fetches as an empty file, over a stale local one too: no bytes is not a failed transfer.
    const fs::path emptyFetched = local_.write("empty fetched", "stale");
    ASSERT_TRUE(protocol->FileDownloadStart(folder, created, emptyFetched.string(), nullptr))
        << protocol->GetErrorString();
    EXPECT_EQ(fs::file_size(emptyFetched), 0u);

    // Without a local path the file goes to a temporary file that keeps its extension.
    ASSERT_TRUE(protocol->FileDownloadStart(folder, "doc.pdf", wxString(), nullptr)) << protocol->GetErrorString();
    const fs::path temporary = protocol->GetLocalFilePath().ToStdString();
    EXPECT_EQ(temporary.extension(), ".pdf");
    EXPECT_EQ(readBytes(temporary), kContent);
    fs::remove(temporary);

    // Fetched over a local file, the bytes are the server's and the permissions stay the local file's, all but
    // a set-user id: the server's bytes must not run as the file's owner.
    const fs::path script = local_.write("run.sh", "old");
    fs::permissions(script, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::set_uid);
    ASSERT_TRUE(protocol->FileDownloadStart(folder, "doc.pdf", script.string(), nullptr)) << protocol->GetErrorString();
    EXPECT_EQ(readBytes(script), kContent);
    EXPECT_EQ(fs::status(script).permissions() & fs::perms::mask,
              fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);

    auto* curl = static_cast<korta::NetProtocolCurl*>(protocol.get());
    // The path form, which its base's form of the same arguments would hide.
    bool (korta::NetProtocolCurl::*pathForm)(const wxString&, wxString, wxDateTime*) =
        &korta::NetProtocolCurl::FileDownloadStart;
    EXPECT_FALSE((curl->*pathForm)(folder + "sub/", wxString((local_ / "nothing").string()), nullptr));
    EXPECT_EQ(protocol->GetErrorString(), "A filename was not specified.");
    EXPECT_FALSE(fs::exists(local_ / "nothing"));

    // A link to a folder lists it; a link to a file fetches it.
    ASSERT_TRUE(curl->LinkOpenStart(folder, "to sub", wxString(), false)) << protocol->GetErrorString();
    EXPECT_EQ(protocol->GetLinkType(), korta::FileItemType::LinkDirectory);
    ASSERT_EQ(protocol->GetFileItemList().size(), 1u);
    EXPECT_EQ(protocol->GetFileItemList()[0].name, "inner.txt");
    const fs::path linked = local_ / "linked.pdf";
    ASSERT_TRUE(curl->LinkOpenStart(folder, "to doc", linked.string(), false)) << protocol->GetErrorString();
    EXPECT_EQ(protocol->GetLinkType(), korta::FileItemType::LinkFile);
    EXPECT_EQ(readBytes(linked), kContent);
}

// A full path deletes that file whatever folder was listed last, written with one leading "/" or two; a bare name
// is in the folder last listed, also once a refused delete has cost the connection and the server was logged in
// to again (its login folder is not the folder the session is in).
TEST_P(RemoteItems, DeletesAFileByItsFullPathFromAnotherFolder)
{
    const Connection& c = GetParam();
    const fs::path sandbox = server_->root / (std::string(c.name) + "_del");
    fs::remove_all(sandbox);
    fs::create_directories(sandbox / "sub");
    for (const char* name : {"one.txt", "two.txt", "sub/three.txt", "sub/bare.txt", "sub/after.txt"})
        std::ofstream(sandbox / name) << name;
    const wxString folder = RemoteRoot(*server_, c.kind) + c.name + "_del/";
    std::unique_ptr<korta::NetProtocolFileBased> protocol(
        korta::ProtocolFactory(SettingsFor(*server_, c, local_ / "known_hosts"), &handler_));
    ASSERT_TRUE(protocol->ListStart(folder + "sub/", wxString(), false)) << protocol->GetErrorString();
    EXPECT_FALSE(protocol->FileDeleteStart(folder + "missing.txt"));
    EXPECT_TRUE(protocol->FileDeleteStart("bare.txt")) << protocol->GetErrorString();
    EXPECT_TRUE(protocol->FileDeleteStart(folder + "one.txt")) << protocol->GetErrorString();
    EXPECT_TRUE(protocol->FileDeleteStart("/" + folder + "two.txt")) << protocol->GetErrorString();
    EXPECT_TRUE(protocol->FileDeleteStart("after.txt")) << protocol->GetErrorString();
    ASSERT_TRUE(protocol->ListStart(folder, wxString(), false)) << protocol->GetErrorString();
    EXPECT_TRUE(protocol->FileDeleteStart(folder + "sub/three.txt")) << protocol->GetErrorString();
    EXPECT_EQ(Tree(sandbox), std::vector<std::string>{"sub"});
}

// A rename onto a name the server has is refused with the name, whatever the last listing showed: an entry made
// after it, a dotfile a plain LIST leaves out, a folder, by full path and by bare name; nothing on the server
// changes, and no new empty file takes such a name either. A free name, and one that differs in case only, still
// rename.
TEST_P(RemoteItems, ARenameOntoANameTheServerHasIsRefused)
{
    const Connection& c = GetParam();
    const fs::path sandbox = server_->root / (std::string(c.name) + "_clash");
    fs::remove_all(sandbox);
    fs::create_directories(sandbox / "sub");
    for (const char* name : {"a.txt", "b.txt", ".hidden"})
        std::ofstream(sandbox / name) << name;
    const wxString folder = RemoteRoot(*server_, c.kind) + c.name + "_clash/";
    std::unique_ptr<korta::NetProtocolFileBased> protocol(
        korta::ProtocolFactory(SettingsFor(*server_, c, local_ / "known_hosts"), &handler_));
    ASSERT_TRUE(protocol->ListStart(folder, wxString(), false)) << protocol->GetErrorString();
    std::ofstream(sandbox / "late.txt") << "late.txt";

    struct Case {
        const char* target;
        bool bare;
    };
    for (const Case& k : {Case{"b.txt", false}, Case{"b.txt", true}, Case{"late.txt", false},
                          Case{".hidden", false}, Case{"sub", true}}) {
        SCOPED_TRACE(std::string(k.target) + (k.bare ? " (bare)" : ""));
        const wxString prefix = k.bare ? wxString() : folder;
        EXPECT_FALSE(protocol->RenameStart(prefix + "a.txt", prefix + k.target));
        EXPECT_EQ(protocol->GetErrorString(), wxString::Format("%s already exists on server.", k.target));
        EXPECT_EQ(readBytes(sandbox / "a.txt"), "a.txt");
        if (fs::is_regular_file(sandbox / k.target)) {
            EXPECT_EQ(readBytes(sandbox / k.target), k.target);
        }
    }
    EXPECT_TRUE(fs::is_directory(sandbox / "sub"));
    // A new empty file would replace such an entry the same way.
    for (const char* taken : {"late.txt", ".hidden"}) {
        EXPECT_FALSE(protocol->FileCreateStart(taken));
        EXPECT_EQ(protocol->GetErrorString(), wxString::Format("%s already exists on server.", taken));
        EXPECT_EQ(readBytes(sandbox / taken), taken);
    }

    ASSERT_TRUE(protocol->RenameStart(folder + "a.txt", folder + "free.txt")) << protocol->GetErrorString();
    ASSERT_TRUE(protocol->RenameStart(folder + "free.txt", folder + "Free.txt")) << protocol->GetErrorString();
    EXPECT_EQ(readBytes(sandbox / "Free.txt"), "a.txt");
    EXPECT_FALSE(fs::exists(sandbox / "a.txt"));
}

// A listing that fails leaves the session in the folder listed last, also when it began by logging in again (a
// refused delete cost the connection) and the login told its own folder: bare names deleted, created and made as
// folders afterwards are in the folder listed last, and the login folder's namesakes stay as they were.
TEST_P(RemoteItems, AFailedListingKeepsTheFolderBareNamesAreIn)
{
    const Connection& c = GetParam();
    const std::string prefix = std::string(c.name) + "_kept";
    const fs::path sandbox = server_->root / prefix;
    const fs::path namesake = server_->root / (prefix + "_bare.txt"); // in the FTP login folder
    const std::string made = prefix + "_made.txt", madeFolder = prefix + "_dir";
    fs::remove_all(sandbox);
    for (const fs::path& p : {namesake, server_->root / made, server_->root / madeFolder})
        fs::remove_all(p);
    fs::create_directories(sandbox / "sub");
    std::ofstream(namesake) << "login folder's";
    std::ofstream(sandbox / "sub" / namesake.filename()) << "listed folder's";
    const wxString folder = RemoteRoot(*server_, c.kind) + prefix + "/";
    std::unique_ptr<korta::NetProtocolFileBased> protocol(
        korta::ProtocolFactory(SettingsFor(*server_, c, local_ / "known_hosts"), &handler_));
    ASSERT_TRUE(protocol->ListStart(folder + "sub/", wxString(), false)) << protocol->GetErrorString();
    EXPECT_FALSE(protocol->FileDeleteStart(folder + "missing.txt"));
    EXPECT_FALSE(protocol->ListStart(folder + "nowhere/", wxString(), false));
    EXPECT_TRUE(protocol->FileDeleteStart(namesake.filename().string())) << protocol->GetErrorString();
    EXPECT_TRUE(protocol->FileCreateStart(made)) << protocol->GetErrorString();
    EXPECT_TRUE(protocol->FolderCreateStart(madeFolder)) << protocol->GetErrorString();
    EXPECT_EQ(Tree(sandbox), (std::vector<std::string>{"sub", "sub/" + madeFolder, "sub/" + made}));
    EXPECT_EQ(readBytes(namesake), "login folder's");
    EXPECT_FALSE(fs::exists(server_->root / made));
    EXPECT_FALSE(fs::exists(server_->root / madeFolder));
    for (const fs::path& p : {namesake, server_->root / made, server_->root / madeFolder})
        fs::remove_all(p);
}

// A listing names each entry as the server has it: blanks at a name's start, " -> " in a file's name, blanks in a
// link's name. So no two entries share a name and each listed file fetches its own bytes, not a namesake's.
TEST_P(RemoteItems, ListsEachNameAsTheServerHasIt)
{
    const Connection& c = GetParam();
    const fs::path sandbox = server_->root / (std::string(c.name) + "_names");
    fs::remove_all(sandbox);
    fs::create_directories(sandbox / "sub dir");
    const std::map<std::string, std::string> files{{" lead", "blank first"}, {"lead", "namesake"},
                                                   {"a -> b", "arrow in the name"}};
    for (const auto& [name, content] : files)
        std::ofstream(sandbox / name) << content;
    fs::create_directory_symlink("sub dir", sandbox / "link to dir");
    fs::create_symlink(" lead", sandbox / "link to file");
    const wxString folder = RemoteRoot(*server_, c.kind) + c.name + "_names/";
    std::unique_ptr<korta::NetProtocolFileBased> protocol(
        korta::ProtocolFactory(SettingsFor(*server_, c, local_ / "known_hosts"), &handler_));
    ASSERT_TRUE(protocol->ListStart(folder, wxString(), false)) << protocol->GetErrorString();

    std::map<std::string, korta::FileItemType> listed;
    for (const korta::FileItem& item : protocol->GetFileItemList())
        listed[std::string(item.name.utf8_str())] = item.type;
    const std::map<std::string, korta::FileItemType> expected{
        {" lead", korta::FileItemType::File},       {"lead", korta::FileItemType::File},
        {"a -> b", korta::FileItemType::File},      {"sub dir", korta::FileItemType::Directory},
        {"link to dir", korta::FileItemType::Link}, {"link to file", korta::FileItemType::Link}};
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(protocol->GetFileItemList().size(), expected.size()) << "two entries under one name";

    for (const korta::FileItem& item : protocol->GetFileItemList()) {
        const std::string name(item.name.utf8_str());
        if (item.type != korta::FileItemType::File || !files.count(name))
            continue;
        const fs::path fetched = local_ / "fetched";
        EXPECT_TRUE(protocol->FileDownloadStart(folder, item.name, fetched.string(), nullptr))
            << "[" << name << "] " << protocol->GetErrorString();
        EXPECT_EQ(readBytes(fetched), files.at(name)) << "[" << name << "]";
        fs::remove(fetched);
    }
}

// A name listed in bytes that are not UTF-8 is sent so on that server only: once the connection's settings change
// (another account, another host) the same path is asked for in UTF-8 again.
TEST_P(RemoteItems, NewSettingsForgetTheNamesListedInOtherBytes)
{
    const Connection& c = GetParam();
    const fs::path sandbox = server_->root / (std::string(c.name) + "_bytes");
    fs::remove_all(sandbox);
    fs::create_directories(sandbox);
    std::ofstream(sandbox / "\xe9.txt") << "latin";
    const wxString folder = RemoteRoot(*server_, c.kind) + c.name + "_bytes/";
    const wxString name = wxString::FromUTF8("\xc3\xa9.txt");
    korta::ConnectionSettings settings = SettingsFor(*server_, c, local_ / "known_hosts");
    std::unique_ptr<korta::NetProtocolFileBased> protocol(korta::ProtocolFactory(settings, &handler_));
    ASSERT_TRUE(protocol->ListStart(folder, wxString(), false)) << protocol->GetErrorString();
    ASSERT_EQ(protocol->GetFileItemList().size(), 1u);
    EXPECT_EQ(protocol->GetFileItemList()[0].name, name);

    // The new account's server holds the name in UTF-8 at the same path.
    fs::remove(sandbox / "\xe9.txt");
    std::ofstream(sandbox / "\xc3\xa9.txt") << "utf8";
    settings.accountId = "ACCOUNT-2";
    protocol->SetAccountData(settings);
    const fs::path fetched = local_ / "fetched";
    ASSERT_TRUE(protocol->FileDownloadStart(folder, name, fetched.string(), nullptr)) << protocol->GetErrorString();
    EXPECT_EQ(readBytes(fetched), "utf8");
}

const Connection kConnections[] = {
    {"ftp_passive", Kind::Ftp, korta::ProtocolTypeFTP, true, Login::Password},
    {"ftp_active", Kind::Ftp, korta::ProtocolTypeFTP, false, Login::Password},
    {"ftps_control", Kind::Ftp, korta::ProtocolTypeFTPSControl, true, Login::Password},
    {"ftps_control_data", Kind::Ftp, korta::ProtocolTypeFTPSControlData, true, Login::Password},
    {"ftps_implicit", Kind::FtpsImplicit, korta::ProtocolTypeFTPSImplicit, true, Login::Password},
    {"sftp_password", Kind::SftpPassword, korta::ProtocolTypeSFTP, true, Login::Password},
    {"sftp_key", Kind::Sshd, korta::ProtocolTypeSFTP, true, Login::Key},
    {"sftp_key_phrase", Kind::Sshd, korta::ProtocolTypeSFTP, true, Login::KeyWithPhrase},
};

std::string ConnectionName(const testing::TestParamInfo<Connection>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Kinds, RemoteConnection, testing::ValuesIn(kConnections), ConnectionName);
INSTANTIATE_TEST_SUITE_P(Kinds, RemoteItems,
                         testing::Values(kConnections[0], kConnections[2], kConnections[3], kConnections[4],
                                         kConnections[5], kConnections[6]),
                         ConnectionName);

} // namespace
} // namespace vdtest
