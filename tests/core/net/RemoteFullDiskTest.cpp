// A disk that fills during a transfer, on this side or on the server's: the transfer fails saying why, a local
// target that was there keeps its content, and nothing half-written is kept on either side.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "ProtocolFixtures.h"
#include "support/SmallDisk.h"
#include "support/TempDir.h"

namespace vdtest {
namespace {

namespace fs = std::filesystem;
using Kind = LoopbackServer::Kind;

// Each test sends a 4 MiB file towards a 1 MiB file system, once over FTP and once over SFTP, and
// expects the transfer to fail with an error text that tells the cause. The fixture builds the
// settings and the protocol object for each pass, and Entries then shows what was left in the
// folder concerned. Both tests install an answer to the host key question before their loop and
// remove it after, and no fatal assertion stands between the two steps that could leave it
// installed.
constexpr std::size_t kDisk = 1u << 20;
constexpr std::size_t kFile = 4u << 20; // larger than the disk

// Sorted because a directory iterator gives no fixed order. It doesn't descend into subfolders,
// but it does list names starting with a dot, so a hidden temporary file is seen too.
std::vector<std::string> Entries(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class RemoteFullDisk : public testing::Test {
protected:
    void SetUp() override { NeedTransfer(); }
    korta::ConnectionSettings Sftp(const LoopbackServer& server)
    {
        korta::ConnectionSettings s = SettingsFor(server, korta::ProtocolTypeSFTP);
        s.sshAuthentication = korta::AuthenticationTypePublicKey;
        s.sshPrivateKey = server.keyPlain.string();
        s.sshPublicKey = server.keyPlain.string() + ".pub";
        // The fixture is built anew for each test, so this path lies in a fresh folder and no host
        // key is carried over from another test.
        s.knownHostsFile = (local_ / "known_hosts").string();
        // The SFTP cases name files by their full path on the machine, while the FTP cases call
        // the same server folder "/".
        s.initialDirectory = server.root.string() + "/";
        return s;
    }
    // The caller owns the result. The cast is unchecked, so pass only settings for which the
    // factory makes a NetProtocolCurl. The object is given the address of handler_ and must not
    // outlive the fixture; the tests keep it local to one loop pass.
    std::unique_ptr<korta::NetProtocolCurl> Make(const korta::ConnectionSettings& s)
    {
        return std::unique_ptr<korta::NetProtocolCurl>(
            static_cast<korta::NetProtocolCurl*>(korta::ProtocolFactory(s, &handler_)));
    }
    wxEvtHandler handler_;
    EventLog events_;
    TempDir local_;
};

TEST_F(RemoteFullDisk, ADownloadOntoAFullDiskSaysSoAndLeavesTheTargetAsItWas)
{
    SmallDisk disk(kDisk);
    if (!disk.Mounted())
        GTEST_SKIP() << "a small file system of its own needs root";
    LoopbackServer& ftp = SharedServer(Kind::Ftp);
    LoopbackServer& sshd = SharedServer(Kind::Sshd);
    ASSERT_TRUE(ftp.problem().empty()) << ftp.problem();
    ASSERT_TRUE(sshd.problem().empty()) << sshd.problem();
    korta::SetHostKeyQuestion([](const wxString&, int, const wxString&) { return true; });
    const std::string content(kFile, 'x');
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before any transfer reads it.
    std::ofstream(ftp.root / "full.bin") << content;
    std::ofstream(sshd.root / "full.bin") << content;
    const struct {
        const char* what;
        korta::ConnectionSettings settings;
        wxString folder;
    } cases[] = {
        {"ftp", SettingsFor(ftp, korta::ProtocolTypeFTP), "/"},
        {"sftp", Sftp(sshd), wxString(sshd.root.string()) + "/"},
    };
    const fs::path target = disk.path() / "full.bin";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Written again on each pass, so the SFTP case also starts with a target of exactly these
        // three bytes.
        std::ofstream(target) << "old";
        auto protocol = Make(c.settings);
        EXPECT_FALSE(protocol->FileDownloadStart(c.folder, "full.bin", target.string(), nullptr));
        const wxString told = protocol->GetErrorString();
        // The system's own text for a full disk has to appear somewhere in the message; other
        // words around it are allowed.
        EXPECT_NE(told.Find(std::strerror(ENOSPC)), wxNOT_FOUND) << told;
        EXPECT_EQ(readBytes(target), "old");
        EXPECT_EQ(Entries(disk.path()), std::vector<std::string>{"full.bin"}) << "a partial file was kept";
    }
    korta::SetHostKeyQuestion(nullptr);
}

TEST_F(RemoteFullDisk, AnUploadFillingTheServersDiskSaysSoAndKeepsNothingThere)
{
    // These servers belong to this test alone, because the small disks are placed on their root
    // folders. The disks are declared later and so are destroyed before the servers.
    LoopbackServer ftp(Kind::Ftp);
    LoopbackServer sshd(Kind::Sshd);
    ASSERT_TRUE(ftp.problem().empty()) << ftp.problem();
    ASSERT_TRUE(sshd.problem().empty()) << sshd.problem();
    SmallDisk ftpDisk(kDisk, ftp.root);
    SmallDisk sshdDisk(kDisk, sshd.root);
    if (!ftpDisk.Mounted() || !sshdDisk.Mounted())
        GTEST_SKIP() << "a small file system of its own needs root";
    korta::SetHostKeyQuestion([](const wxString&, int, const wxString&) { return true; });
    const fs::path big = local_.write("big.bin", std::string(kFile, 'b'));
    const struct {
        const char* what;
        korta::ConnectionSettings settings;
        fs::path root;
        wxString remote;
    } cases[] = {
        {"ftp", SettingsFor(ftp, korta::ProtocolTypeFTP), ftp.root, "/big.bin"},
        {"sftp", Sftp(sshd), sshd.root, wxString(sshd.root.string()) + "/big.bin"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, a refusal logged in the FTP pass would be looked for in the SFTP pass's
        // error text.
        events_.Clear();
        auto protocol = Make(c.settings);
        EXPECT_FALSE(protocol->FileUploadStart(c.remote, big.string()));
        const wxString told = protocol->GetErrorString();
        EXPECT_FALSE(told.empty());
        // The server's own refusal, when the transfer library read it before the connection went, is told: the
        // library's text alone ("partial file") does not say the server ran out of room.
        for (const SeenEvent& e : events_.Of(kortaEVT_NET_LOGGING_EVENT, korta::kortaID_NET_LOGGING_HEADER_IN))
            if (e.text.StartsWith("45") || e.text.StartsWith("55")) {
                // Trim works on a copy and drops the white space at the end of the logged line,
                // which the error text need not repeat. If no such reply was logged, only the
                // check for a non-empty text applies.
                EXPECT_NE(told.Find(wxString(e.text).Trim()), wxNOT_FOUND) << told;
            }
        // The streamed part runs only when the check fails, so front() is never called on an empty
        // list.
        EXPECT_TRUE(Entries(c.root).empty()) << "half-written on the server: " << Entries(c.root).front();
    }
    korta::SetHostKeyQuestion(nullptr);
}

} // namespace
} // namespace vdtest
