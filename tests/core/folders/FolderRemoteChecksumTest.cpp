// The checksum kind a folder compare's remote servers compute, the notice when they cannot, and the controller's
// start that asks the servers first and ends without a result when the user aborts; then the remote side is
// fetched as the settled kind wants it (listed with the servers' checksums, else downloaded), and a side that
// cannot be had ends the compare with no rows.
#include "folders/FolderRemoteChecksum.h"

#include <gtest/gtest.h>

#include <vector>

#include "FolderTrees.h"
#include "folders/DirModes.h"
#include "folders/FolderResult.h"
#include "folders/FolderSettings.h"

namespace {

using vd::folders::RemoteChecksumSide;

constexpr int kXCRC = 1, kXMD5 = 2, kXSHA1 = 4, kXSHA256 = 8;

RemoteChecksumSide Local() { return {}; }
RemoteChecksumSide Remote(const char* path, int mask) { return {true, mask, wxString::FromUTF8(path)}; }

TEST(RemoteChecksum, TheServersAgreeOnOneKindOrTheUserIsToldWhy)
{
    const wxString fullFallback = "VD will compare the folders using Full mode.";
    struct Case {
        const char* name;
        RemoteChecksumSide sides[3];
        int type;
        bool agreed;
        int kind;
        wxString notice;
    };
    const Case cases[] = {
        {"local first side, remote second with MD5 and SHA-1",
         {Local(), Remote("ftp://srv/a/", kXMD5 | kXSHA1), Local()}, kFMSFull, true, kXMD5, ""},
        {"two servers sharing CRC and SHA-256: the lowest bit",
         {Remote("ftp://one/a/", kXCRC | kXSHA256 | kXMD5), Remote("sftp://two/b/", kXCRC | kXSHA256), Local()},
         kFMSFull, true, kXCRC, ""},
        {"a shared bit beyond the known ones is the kind itself",
         {Remote("ftp://one/a/", 32 | kXCRC), Remote("ftp://two/b/", 32), Local()}, kFMSFull, true, 32, ""},
        {"both sides on one server without commands: told once",
         {Remote("ftp://user@srv:21/a/", 0), Remote("ftp://srv:21/b/", 0), Local()}, kFMSFull, false, 0,
         "FTP server: srv::21 does not support CRC command.\n" + fullFallback},
        {"two servers without commands: a line each, in side order",
         {Remote("ftp://one/a/", 0), Remote("sftp://two:22/b/", -1), Local()}, kFMSFull, false, 0,
         "FTP server: one:: does not support CRC command.\nFTP server: two::22 does not support CRC command.\n" +
             fullFallback},
        {"one side offers, the other cannot be asked: only the failing one is named",
         {Remote("ftp://good/a/", kXMD5), Remote("ftp://bad/b/", 0), Local()}, kFMSFull, false, 0,
         "FTP server: bad:: does not support CRC command.\n" + fullFallback},
        {"no shared kind: CRC against SHA-256",
         {Remote("ftp://one/a/", kXCRC), Remote("ftp://two/b/", kXSHA256), Local()}, kFMSBasic, false, 0,
         "Selected FTP servers does not have matching CRC algorithms.\nVD will compare the folders using Basic "
         "mode."},
        {"the Smart type is named in the fallback",
         {Local(), Remote("ftp://srv/b/", 0), Local()}, kFMSSmart, false, 0,
         "FTP server: srv:: does not support CRC command.\nVD will compare the folders using Smart mode."},
        {"a path that names no server: the general line",
         {Local(), Remote("ftp:///no-host", 0), Local()}, 7, false, 0,
         "VD cannot detect CRC mode. The server may not exist or may be currently unavailable.\nVD will compare "
         "the folders using Basic mode."},
        {"a third side on the first side's server is not named again, another one is",
         {Remote("ftp://one/a/", 0), Remote("ftp://two/b/", kXSHA1), Remote("ftp://one/c/", 0)}, kFMSFull, false,
         0, "FTP server: one:: does not support CRC command.\n" + fullFallback},
        {"three remote sides on three servers, all offering SHA-1",
         {Remote("ftp://one/a/", kXSHA1 | kXSHA256), Remote("ftp://two/b/", kXSHA1), Remote("ftp://3/c/", 0xF)},
         kFMSFull, true, kXSHA1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const vd::folders::RemoteChecksumChoice choice = vd::folders::ChooseRemoteChecksum(c.sides, c.type);
        EXPECT_EQ(choice.agreed, c.agreed);
        EXPECT_EQ(choice.hashKind, c.kind);
        EXPECT_EQ(choice.notice, c.notice);
    }
}

TEST(RemoteChecksum, TheServerNameIsHostAndPortOfTheAddress)
{
    const struct {
        const char* path;
        const char* name;
    } cases[] = {
        {"ftp://user:secret@files.example:2121/pub/", "files.example::2121"},
        {"sftp://host/home/u/", "host::"},
        {"ftp:///only/a/path", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vd::folders::ChecksumServerName(wxString::FromUTF8(c.path)), wxString::FromUTF8(c.name)) << c.path;
}

// A checksum compare of a local folder against a remote one, with the session's answers recorded.
struct RemoteCompare {
    vdtest::TempDir dir;
    CDirModes modes{nullptr, 0, 0};
    std::vector<int> asked; // sides whose server was asked
    std::vector<wxString> notices;
    std::vector<int> confirmed;
    struct Fetch {
        int side;
        bool listOnly;
        int integrity;
        bool operator==(const Fetch&) const = default;
    };
    std::vector<Fetch> fetches;
    std::vector<wxString> failures;

    RemoteCompare(int serverMask, bool goOn)
    {
        vdtest::WriteTree(dir / "a", {{"f", "1"}});
        modes.Session().View().SetRecursy(1);
        modes.Session().Settings().m_bUseCRC = 1;
        modes.Session().Settings().m_iCRCMethodOnly = kXMD5;
        modes.Session().Settings().m_iFMSCompareMode = kFMSFull;
        modes.m_remoteChecksumHooks.mask = [this, serverMask](int side, const wxString&) {
            asked.push_back(side);
            return serverMask;
        };
        modes.m_remoteChecksumHooks.goOn = [this, goOn](const wxString& text) {
            notices.push_back(text);
            return goOn;
        };
        modes.m_remoteChecksumHooks.confirm = [this](int c) { confirmed.push_back(c); };
        // No server stands behind the side: its fetch is noted and fails, so the compare ends there.
        modes.m_remoteSideFetch = [this](int side, vdRemoteSideFetch& fetch) {
            fetches.push_back({side, fetch.listOnly, fetch.request.integrity});
            fetch.error = "no server here";
            return false;
        };
        modes.m_onRemoteSideFailed = [this](const wxString& why) { failures.push_back(why); };
        EXPECT_EQ(modes.LoadFileDir(wxString::FromUTF8((dir / "a").string()), 1, false, true, false), 1);
        EXPECT_EQ(modes.LoadFileDir("ftp://srv/b/", 2, false, true, false), 1);
        EXPECT_TRUE(modes.IsRemoteSide(2));
    }
};

TEST(RemoteChecksum, TheCompareAsksTheRemoteServerFirstAndEndsWithoutAResultOnAbort)
{
    {
        SCOPED_TRACE("the server cannot be asked and the user aborts");
        RemoteCompare c(0, false);
        ASSERT_TRUE(c.modes.Compare(0, 0, false));
        EXPECT_EQ(c.modes.WaitForCompare(), 0);
        EXPECT_TRUE(c.modes.LastCompareFailed());
        EXPECT_FALSE(c.modes.IsInProgress());
        EXPECT_EQ(c.asked, std::vector<int>{2}) << "only the remote side is asked";
        ASSERT_EQ(c.notices.size(), 1u);
        EXPECT_EQ(c.notices[0], "FTP server: srv:: does not support CRC command.\nVD will compare the folders "
                                "using Full mode.");
        EXPECT_EQ(c.confirmed, std::vector<int>{0});
        EXPECT_EQ(c.modes.GetDirResult()->GetRootItem(), nullptr) << "nothing was built";
        EXPECT_TRUE(c.fetches.empty()) << "the remote side is not fetched for a compare that was ended";
    }
    {
        SCOPED_TRACE("the server cannot be asked and the user goes on: no checksums this run");
        RemoteCompare c(0, true);
        ASSERT_TRUE(c.modes.Compare(0, 0, false));
        c.modes.WaitForCompare();
        EXPECT_EQ(c.notices.size(), 1u);
        EXPECT_EQ(c.modes.m_btLastUsedCRCMode, 0);
        EXPECT_EQ(c.modes.m_btLastUsedIntegrity, 0);
        EXPECT_EQ(c.fetches, (std::vector<RemoteCompare::Fetch>{{2, false, 0}}))
            << "the compare goes on to download the side, whose files are then read here";
        EXPECT_TRUE(c.modes.LastCompareFailed()) << "a side that cannot be had ends the compare";
        ASSERT_EQ(c.failures.size(), 1u);
        EXPECT_EQ(c.failures[0], "The remote folder ftp://srv/b/ could not be listed: no server here");
        EXPECT_EQ(c.modes.GetDirResult()->GetRootItem(), nullptr) << "no rows against an empty side";
    }
    {
        SCOPED_TRACE("the server offers MD5 and SHA-1: the servers' checksums, no notice");
        RemoteCompare c(kXMD5 | kXSHA1, false);
        ASSERT_TRUE(c.modes.Compare(0, 0, false));
        c.modes.WaitForCompare();
        EXPECT_TRUE(c.notices.empty());
        EXPECT_EQ(c.fetches, (std::vector<RemoteCompare::Fetch>{{2, true, kXMD5}}))
            << "the side is only listed, each file with the server's MD5";
        EXPECT_EQ(c.confirmed, std::vector<int>{1});
        EXPECT_EQ(c.modes.m_btLastUsedCRCMode, 1);
        EXPECT_EQ(c.modes.m_btLastUsedIntegrity, kXMD5);
        EXPECT_EQ(c.modes.Session().Settings().m_bCRCConfirmed, 1);
    }
    {
        SCOPED_TRACE("without checksums the servers are not asked");
        RemoteCompare c(0, false);
        c.modes.Session().Settings().m_bUseCRC = 0;
        ASSERT_TRUE(c.modes.Compare(0, 0, false));
        c.modes.WaitForCompare();
        EXPECT_TRUE(c.asked.empty());
        EXPECT_TRUE(c.notices.empty());
        EXPECT_EQ(c.fetches, (std::vector<RemoteCompare::Fetch>{{2, false, 0}}));
    }
}

} // namespace
