// A listing that asks the FTP server for each file's exact size and time: the answers are for the files of the
// folder listed, not for same-named files where a fresh connection starts, the folder listed stays the
// protocol's current one, which the remote tree names its rows by, and a refused query does not make the
// listing read as failed.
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

} // namespace
} // namespace vdtest
