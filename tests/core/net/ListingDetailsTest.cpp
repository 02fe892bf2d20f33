// A listing that asks the FTP server for each file's exact size and time: the answers are for the files of the
// folder listed, not for same-named files where a fresh connection starts, the folder listed stays the
// protocol's current one, which the remote tree names its rows by, and a refused query neither makes the
// listing read as failed nor costs the connection.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ProtocolFixtures.h"
#include "support/TempDir.h"

namespace vdtest {
namespace {

namespace fs = std::filesystem;

TEST(ListingDetails, SizesAndTimesAreTheListedFoldersOwnAndItStaysCurrent)
{
    NeedTransfer();
    LoopbackServer& server = SharedServer(LoopbackServer::Kind::Ftp);
    ASSERT_TRUE(server.problem().empty()) << server.problem();
    // A same-named file where a fresh connection starts, older and longer.
    fs::create_directories(server.root / "details/sub");
    std::ofstream(server.root / "details-same.txt") << "a much longer file at the top of the tree";
    std::ofstream(server.root / "details/sub/details-same.txt") << "short";
    fs::last_write_time(server.root / "details-same.txt",
                        fs::file_time_type::clock::now() - std::chrono::hours(24 * 400));

    korta::ConnectionSettings settings = SettingsFor(server, korta::ProtocolTypeFTP);
    settings.useMdtmAndSize = true;
    wxEvtHandler handler;
    std::unique_ptr<korta::NetProtocolFileBased> protocol(korta::ProtocolFactory(settings, &handler));
    ASSERT_TRUE(protocol);
    // The top folder first, so a fresh connection's folder is not the one listed next.
    ASSERT_TRUE(protocol->ListStart("/", wxString(), false)) << protocol->GetErrorString();
    ASSERT_TRUE(protocol->ListStart("/details/sub/", wxString(), false)) << protocol->GetErrorString();
    EXPECT_EQ(protocol->GetRemotePath(), wxString("/details/sub"));
    EXPECT_EQ(protocol->GetErrorString(), _("Directory listing completed successfully."))
        << "told as the listing it was, not as the last refused query";
    const FileItemList listed = protocol->GetFileItemList();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].size, 5);
    ASSERT_TRUE(listed[0].dateTime.IsValid());
    EXPECT_LT(std::abs((wxDateTime::Now() - listed[0].dateTime).GetHours()), 48) << "the sub folder's file's time";
}

TEST(ListingDetails, AQueryTheServerRefusesKeepsTheConnection)
{
    NeedTransfer();
    LoopbackServer& server = SharedServer(LoopbackServer::Kind::Ftp);
    ASSERT_TRUE(server.problem().empty()) << server.problem();
    // The server refuses SIZE for every file while the connection is in ASCII mode, as it is after a listing.
    fs::create_directories(server.root / "refused");
    constexpr int kFiles = 12;
    for (int i = 0; i < kFiles; ++i)
        std::ofstream(server.root / "refused" / ("f" + std::to_string(i) + ".txt")) << "line\n";

    korta::ConnectionSettings settings = SettingsFor(server, korta::ProtocolTypeFTP);
    settings.useMdtmAndSize = true;
    EventLog log;
    wxEvtHandler handler;
    std::unique_ptr<korta::NetProtocolFileBased> protocol(korta::ProtocolFactory(settings, &handler));
    ASSERT_TRUE(protocol);
    ASSERT_TRUE(protocol->ListStart("/refused/", wxString(), false)) << protocol->GetErrorString();
    const FileItemList listed = protocol->GetFileItemList();
    ASSERT_EQ(listed.size(), static_cast<size_t>(kFiles));
    for (const korta::FileItem& item : listed)
        EXPECT_TRUE(item.dateTime.IsValid()) << item.name << ": MDTM still answered on the same connection";
    const wxString text = log.LogText();
    size_t logins = 0, sizes = 0;
    for (size_t at = text.find("USER " + settings.user); at != wxString::npos;
         at = text.find("USER " + settings.user, at + 1))
        ++logins;
    for (size_t at = text.find("SIZE /"); at != wxString::npos; at = text.find("SIZE /", at + 1))
        ++sizes;
    EXPECT_EQ(sizes, static_cast<size_t>(kFiles)) << "asked for each file: the refusal is per file";
    EXPECT_EQ(logins, 1u) << "one login for the listing and all its queries\n" << text;
}

} // namespace
} // namespace vdtest
