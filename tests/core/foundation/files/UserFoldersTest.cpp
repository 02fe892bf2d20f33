// The home folder, the per-user folder below it and the sibling products' folders, under a test HOME.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <pwd.h>
#include <unistd.h>

#include "foundation/files/UserFolders.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

using namespace korta_util;
namespace fs = std::filesystem;

TEST(UserFolders, NamesFollowHome)
{
    {
        vdtest::ScopedEnv home("HOME", std::string("/home/u/"));
        struct Row {
            int mode;
            const char* folder;
        } rows[] = {{-1, "/home/u"},           {-7, "/home/u"},          {0, "/home/u/.korta/vdx"},
                    {1, "/home/u/.korta/hvx"}, {2, "/home/u/.korta/pfx"}, {3, "/home/u/.korta/mgx"},
                    {4, "/home/u/.korta/vdx"}, {99, "/home/u/.korta/vdx"}};
        for (const Row& r : rows)
            EXPECT_EQ(GetHomeDirectory(r.mode), r.folder) << r.mode;
        EXPECT_EQ(GetVdxUserDirectoryPath(true), "/home/u/.korta/vdx/");
        EXPECT_EQ(GetVdxUserDirectoryPath(false), "/home/u/.korta/vdx") << "doubled separator collapsed";
        EXPECT_EQ(ReplaceVDSysFile("report/text.css"), "/home/u/.korta/vdx/report/text.css");
        EXPECT_EQ(GetCommonConfigDirectoryPath(), "/home/u/.korta/common");
    }
    // A home at the disk's root is a home: the folders below it stay absolute, never below the working folder.
    {
        vdtest::ScopedEnv home("HOME", std::string("/"));
        EXPECT_TRUE(HasHomeFolder());
        EXPECT_EQ(GetHomeDirectory(-1), "");
        EXPECT_EQ(GetHomeDirectory(0), "/.korta/vdx");
        EXPECT_EQ(GetHomeDirectory(2), "/.korta/pfx");
        EXPECT_EQ(GetVdxUserDirectoryPath(false), "/.korta/vdx");
        EXPECT_EQ(GetCommonConfigDirectoryPath(), "/.korta/common");
        EXPECT_EQ(PathBelowHome(".local/state"), "/.local/state");
    }
    // Without HOME, or with a relative one, the account's own home folder stands in, never the disk's root nor the
    // working folder.
    const passwd* account = ::getpwuid(::getuid());
    if (!account || !account->pw_dir || std::string(account->pw_dir).find_first_not_of('/') == std::string::npos)
        GTEST_SKIP() << "the account has no home folder of its own to stand in";
    const wxString own = wxString(account->pw_dir).EndsWith("/") ? wxString(account->pw_dir).BeforeLast('/')
                                                                 : wxString(account->pw_dir);
    for (const std::optional<std::string>& value :
         {std::optional<std::string>(""), std::optional<std::string>(), std::optional<std::string>("home/u")}) {
        vdtest::ScopedEnv home("HOME", value);
        EXPECT_EQ(GetHomeDirectory(1), own + "/.korta/hvx");
        EXPECT_EQ(GetVdxUserDirectoryPath(false), own + "/.korta/vdx");
        EXPECT_EQ(GetCommonConfigDirectoryPath(), own + "/.korta/common");
        EXPECT_TRUE(HasHomeFolder());
    }
}

TEST(UserFolders, CreatingAndTestingThePerUserFolder)
{
    vdtest::TempDir home;
    vdtest::ScopedEnv env("HOME", home.path().string());
    EXPECT_FALSE(IsExistsVdxUserDirectory());
    EXPECT_FALSE(vdxUserDirectoryIsEmpty()) << "a missing folder is not an empty one";

    EXPECT_TRUE(CreateVdxUserDirectory());
    EXPECT_TRUE(fs::is_directory(home / ".korta/vdx"));
    EXPECT_TRUE(IsExistsVdxUserDirectory());
    EXPECT_TRUE(vdxUserDirectoryIsEmpty());
    home.write(".korta/vdx/.hidden", "h");
    EXPECT_FALSE(vdxUserDirectoryIsEmpty()) << "hidden entries count";

    EXPECT_FALSE(CreateVdxUserDirectory()) << "nothing to create";
    EXPECT_TRUE(fs::exists(home / ".korta/vdx/.hidden"));

    // Only the program's own folder missing below an existing maker's folder.
    fs::remove_all(home / ".korta/vdx");
    EXPECT_TRUE(CreateVdxUserDirectory());
    EXPECT_TRUE(fs::is_directory(home / ".korta/vdx"));

    // A file where the maker's folder belongs: the creation fails and says so.
    fs::remove_all(home / ".korta");
    home.write(".korta", "not a folder");
    EXPECT_FALSE(CreateVdxUserDirectory());
    EXPECT_FALSE(IsExistsVdxUserDirectory());
}
