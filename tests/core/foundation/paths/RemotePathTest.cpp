// Remote paths: recognising and splitting them, drag-and-drop forms, and their place in the local mirror.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "foundation/services/AppServices.h"
#include "foundation/paths/RemotePath.h"
#include "support/TempDir.h"

using namespace korta_util;
namespace fs = std::filesystem;


TEST(RemotePath, RecognisingAndSplitting)
{
    EXPECT_TRUE(IsFTPFile(L"sftp://h/x", nullptr));
    EXPECT_TRUE(IsFTPFile(L"AccountName::ftp://h/x", nullptr));
    EXPECT_FALSE(IsFTPFile(L"FTP://h/x", nullptr));
    EXPECT_FALSE(IsFTPFile(nullptr, nullptr));
    EXPECT_TRUE(IsFTPServerOnlyPath("ftp://host//"));
    EXPECT_FALSE(IsFTPServerOnlyPath("ftp://host/"));

    wchar_t drive[8], path[32];
    KORTA_FTPSplitPath(L"ftp://host/dir", drive, 8, path, 32);
    EXPECT_STREQ(drive, L"ftp:");
    EXPECT_STREQ(path, L"//host/dir");
    KORTA_FTPSplitPath(L"sftp://a-long-host/dir", drive, 4, path, 8);
    EXPECT_STREQ(drive, L"sft") << "cut to the buffer with its terminator";
    EXPECT_STREQ(path, L"//a-lon");
    wcscpy(drive, L"keep");
    KORTA_FTPSplitPath(L"/starts-with-slash", drive, 8, nullptr, 0);
    EXPECT_STREQ(drive, L"keep");

    int updated = 9, root = 9;
    EXPECT_EQ(GetFTPParent(L"ftp://host/dir/sub", updated, root), "ftp://host/dir|sub");
    EXPECT_EQ(updated + root, 1);
    EXPECT_EQ(GetFTPParent(L"ftp://host/dir/", updated, root), "ftp://host/dir/");
    EXPECT_EQ(updated + root, 0);
    EXPECT_EQ(GetFTPParent(L"FTP::1\\/x", updated, root), "FTP::1\\/x");
    EXPECT_EQ(updated + root, 2) << "the root case";

    wxString p;
    unsigned char mode = 9;
    EXPECT_TRUE(IsFTPStringDaD(L"FTP::acc\\/dir|name?5", p, mode));
    EXPECT_EQ(p, "FTP::acc\\/dir|name");
    EXPECT_EQ(mode, 5);
    EXPECT_TRUE(IsFTPStringDaD(L"FTP::acc\\/dir|name?", p, mode));
    EXPECT_EQ(p, "FTP::acc\\/dir|name");
    EXPECT_EQ(mode, 0);
    EXPECT_FALSE(IsFTPStringDaD(L"ftp://h/x", p, mode));
}

TEST(RemotePath, CleaningDisplayFormsAndLocalNames)
{
    struct Row {
        const char* in;
        const char* out;
    } trash[] = {
        {"Account::ftp://user@host/dir", "ftp://host/dir"},
        {"Account::sftp://user@host:22/dir", "sftp://host:22/dir"},
        {"ftp://user@host/dir", "ftp://user@host/dir"},
        {"ab::ftp://user@host", "ab::ftp://user@host"},
    };
    for (const Row& r : trash) {
        wxString s = r.in;
        RemoveFTPTrashFromPath(s);
        EXPECT_EQ(s, r.out) << r.in;
    }

    wxString root = "/base/", path, name;
    wxString longPath = "/base/a/b/file";
    EXPECT_TRUE(GetPathAndNameFromFTPLocal(longPath, root, path, name, false));
    EXPECT_EQ(root, "/base");
    EXPECT_EQ(path, "/a/b");
    EXPECT_EQ(name, "file");
    longPath = "/base/file";
    EXPECT_TRUE(GetPathAndNameFromFTPLocal(longPath, root, path, name, false));
    EXPECT_EQ(path, "");
    EXPECT_EQ(name, "file");
    longPath = "ftp://host/dir/file/";
    EXPECT_TRUE(GetPathAndNameFromFTPLocal(longPath, root, path, name, true));
    EXPECT_EQ(path, "ftp:");
    EXPECT_EQ(name, "/host/dir/file");
    longPath = "/other/x";
    EXPECT_FALSE(GetPathAndNameFromFTPLocal(longPath, root, path, name, false));
    longPath = "/basement/x";
    EXPECT_FALSE(GetPathAndNameFromFTPLocal(longPath, root, path, name, false)) << "a sibling sharing the prefix";

    wxString last = "untouched";
    GetLatestLocalFTPDir("", last);
    EXPECT_EQ(last, "untouched");
    GetLatestLocalFTPDir("/a/b/c/", last);
    EXPECT_EQ(last, "c");
    GetLatestLocalFTPDir("/c", last);
    EXPECT_EQ(last, "/c");

    EXPECT_FALSE(IsAvoidFTPDownload("acc")) << "no application";
    vd::AppServices app;
    app.m_bAvoidDownload = true;
    vd::InstallAppServices(&app);
    EXPECT_TRUE(IsAvoidFTPDownload("acc"));
    vd::InstallAppServices(nullptr);
}

TEST(RemotePath, MirrorPathsAreBuiltUnderTheBase)
{
    vdtest::TempDir t;
    const wxString base = (t / "m").string();
    wxString local = base;
    EXPECT_EQ(UpdateFTPPath(L"ftp://host/dir/sub/file.txt", &local, "", false, false, ""),
              "ftp://host/dir/sub/file.txt");
    EXPECT_EQ(local, base + "/host/dir/sub/file.txt");
    EXPECT_TRUE(fs::is_directory(t / "m/host/dir/sub"));
    EXPECT_FALSE(fs::exists(t / "m/host/dir/sub/file.txt"));

    local = base;
    EXPECT_EQ(UpdateFTPPath(L"ftp://host\\dir/file", &local, "", true, true, ""), "ftp://host/dir/file");
    EXPECT_EQ(local, base + "/host/dir/") << "a folder: no name appended";

    local = base;
    EXPECT_EQ(UpdateFTPPath(L"ftp://host/x/y", &local, "/rel/part", false, false, ""), "ftp://host/x/y");
    EXPECT_EQ(local, base + "/rel/part");

    local = "untouched";
    EXPECT_EQ(UpdateFTPPath(L"ftp://host", &local, "", false, false, ""), "ftp://host");
    EXPECT_EQ(local, "untouched");
    EXPECT_EQ(UpdateFTPPath(nullptr, &local, "", false, false, ""), "");
}

TEST(RemotePath, HostileRemoteNamesWriteNothingOutsideTheBase)
{
    vdtest::TempDir t;
    fs::create_directories(t / "m");
    const wxString base = (t / "m").string();
    struct Row {
        const wchar_t* remote;
        const char* relative;
        bool folder;
    } rows[] = {
        {L"ftp://host/../../x/file", "", false},
        {L"ftp://host/dir/..", "", false},
        {L"ftp://host/a/./b/file", "", false},
        {L"sftp://host/dir\\..\\..\\x/file", "", false},
        {L"ftp://host/dir/file", "../../x", false},
        {L"ftp://host/dir/file", "//etc/passwd", false},
        {L"ftp://host/dir/file", "a/../../x", false},
        {L"ftp://../../x/y/", "", true},
    };
    for (const Row& r : rows) {
        for (bool fromFTP : {false, true}) {
            wxString local = base;
            UpdateFTPPath(r.remote, &local, r.relative, fromFTP, r.folder, "");
            EXPECT_EQ(local, "") << wxString(r.remote) << " " << r.relative << " refused";
        }
    }
    EXPECT_EQ(vdtest::Tree(t.path()), (std::vector<std::string>{"m"})) << "nothing created anywhere";

    // A relative path is taken below the base, whatever it starts with.
    wxString local = base;
    UpdateFTPPath(L"ftp://host/dir/file", &local, "/etc/passwd", false, false, "");
    EXPECT_EQ(local, base + "/etc/passwd");
}

TEST(RemotePath, PlantedLinkAsTheLastElementIsRefused)
{
    vdtest::TempDir t;
    fs::create_directories(t / "m/host/dir");
    fs::create_directories(t / "outside");
    const wxString base = (t / "m").string();
    fs::create_symlink(t / "outside/new-file", t / "m/host/dir/dangling");
    fs::create_symlink(t / "outside", t / "m/host/dir/linkdir");
    fs::create_symlink(t / "outside/new-file", t / "m/host/rel-dangling");
    struct Row {
        const char* name;
        const wchar_t* remote;
        const char* relative;
        bool folder;
    } rows[] = {
        {"dangling file link", L"ftp://host/dir/dangling", "", false},
        {"link to an outside folder", L"ftp://host/dir/linkdir/x", "", true},
        {"dangling link named by a relative path", L"ftp://host/x/y", "/host/rel-dangling", false},
    };
    for (const Row& r : rows) {
        wxString local = base;
        UpdateFTPPath(r.remote, &local, r.relative, false, r.folder, "");
        EXPECT_EQ(local, "") << r.name;
    }
    EXPECT_FALSE(fs::exists(t / "outside/new-file"));

    wxString local = base;
    UpdateFTPPath(L"ftp://host/dir/plain", &local, "", false, false, "");
    EXPECT_EQ(local, base + "/host/dir/plain") << "an ordinary name beside the links is still mapped";
}

TEST(RemotePath, RememberedPathsLoseTheirPassword)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"ftp://bob:s3cret@host/pub/", "ftp://bob@host/pub/"},
        {"sftp://bob:p@ss:w@rd@host:22/home", "sftp://bob@host:22/home"},
        {"ftp://bob@host/pub", "ftp://bob@host/pub"},
        {"ftp://host:21/a@b", "ftp://host:21/a@b"},
        {"ftp://u:p@host", "ftp://u@host"},
        {"/local/path:with@signs", "/local/path:with@signs"},
        {"/data/https://u:p@h/x.txt", "/data/https://u:p@h/x.txt"},
        {"Work::sftp://u:p@h/x", "Work::sftp://u@h/x"},
        {"https://u:p@h/x", "https://u@h/x"},
        // A password typed with "/" in it: the authority runs to the "/" after its "@".
        {"ftp://bob:pa/ss@host/pub/", "ftp://bob@host/pub/"},
        {"sftp://bob:a/b/c@host:22/home/x@y", "sftp://bob@host:22/home/x@y"},
        {"ftp://bob:pa/ss@host", "ftp://bob@host"},
        // A port, a v6 host or no "@" at all leave a later "@" to the path.
        {"ftp://host:21/a@b/c", "ftp://host:21/a@b/c"},
        {"ftp://[::1]/a@b", "ftp://[::1]/a@b"},
        {"ftp://host/a:b@c", "ftp://host/a:b@c"},
        {"ftp://host:x/no-at", "ftp://host:x/no-at"},
        // Nothing after the ":" is a password beginning with "/": it is never kept.
        {"sftp://u:/a/@h", "sftp://u@h"},
        {"ftp://host:/users/me@example.com/file", "ftp://host@example.com/file"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RemovePasswordFromRemotePath(c.in), c.out) << c.in;
}

// Where the authority ends: the text after a ":" before the first "/" is a port when all digits, and otherwise
// (empty too) the start of a password holding "/" when an "@" follows.
TEST(RemotePath, TheAuthorityEndsWhereItsPortOrItsPasswordDoes)
{
    const std::pair<const char*, const char*> cases[] = {
        {"ftp://host", "host"},
        {"ftp://host:21/a@b", "host:21"},
        {"ftp://host:/a@b/f", "host:/a@b"},
        {"sftp://u:/a/@h", "u:/a/@h"},                  // a password beginning with "/"
        {"ftp://host:/no-at", "host:"},
        {"ftp://bob:2024/secret@host/", "bob:2024"},    // digits read as a port, whatever was meant
        {"sftp://u:pa/ss@h/x", "u:pa/ss@h"},
        {"sftp://bob:a/b/c@host:22/home/x@y", "bob:a/b/c@host:22"},
        {"ftp://bob:pa/ss@host", "bob:pa/ss@host"},
        {"ftp://u:p@h:21/x@y", "u:p@h:21"},             // an "@" before the first "/" ends the user information
        {"ftp://[::1]:21/a@b", "[::1]:21"},
        {"ftp://host:x/no-at", "host:x"},
    };
    for (const auto& [in, authority] : cases) {
        const wxString address(in);
        const std::size_t start = address.find("://") + 3;
        EXPECT_EQ(address.Mid(start, RemoteAuthorityEnd(address, start) - start), wxString(authority)) << in;
    }
}

// A URI parser reads the host and path a raw "/" in a password would otherwise move.
TEST(RemotePath, SlashesInTheUserInformationAreEscapedForParsers)
{
    const std::pair<const char*, const char*> cases[] = {
        {"ftp://bob:pa/ss@host:21/pub/a.txt", "ftp://bob:pa%2Fss@host:21/pub/a.txt"},
        {"sftp://u:pa/ss@h/x", "sftp://u:pa%2Fss@h/x"},
        {"sftp://u:/a/@h", "sftp://u:%2Fa%2F@h"},
        {"ftp://bob:pass@host/a/b@c", "ftp://bob:pass@host/a/b@c"},
        {"ftp://host:21/a@b", "ftp://host:21/a@b"},
        {"/local/a:b/c@d", "/local/a:b/c@d"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(WithUserInfoSlashesEscaped(in), out) << in;
}
