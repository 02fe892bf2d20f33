// The remote library's temporary folder: the one it is given when usable, else a private one of its own, which
// alone is the library's to delete.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include <wx/utils.h>

#include "net/NetManager.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace vdtest {
namespace {

namespace fs = std::filesystem;

TEST(NetManager, TakesAUsableFolderOrMakesAPrivateOne)
{
    TempDir tmp;
    const ScopedEnv tmpEnv("TMPDIR", tmp.path().string());
    TempDir given;
    ASSERT_TRUE(korta::NetManager::ClassInit(given.path().string()));
    EXPECT_EQ(korta::NetManager::GetTempPath(false), wxString(given.path().string()));
    EXPECT_EQ(korta::NetManager::GetTempPath(true), wxString(given.path().string() + "/"));
    EXPECT_FALSE(korta::NetManager::OwnsTempPath());

    for (const std::string unusable : {std::string(), (tmp / "missing").string(), tmp.write("file", "x").string()}) {
        ASSERT_TRUE(korta::NetManager::ClassInit(unusable)) << unusable;
        const fs::path made = korta::NetManager::GetTempPath(false).ToStdString();
        EXPECT_EQ(made.parent_path(), tmp.path()) << unusable;
        EXPECT_TRUE(korta::NetManager::OwnsTempPath()) << unusable;
        struct stat st {};
        ASSERT_EQ(::stat(made.c_str(), &st), 0) << unusable;
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        EXPECT_EQ(st.st_mode & 0777, 0700u) << "remote copies are for this user alone";
        // A new UUID, then the process id and the login name.
        const std::string tail = std::to_string(::getpid()) + wxGetUserId().ToStdString();
        const std::string name = made.filename().string();
        EXPECT_EQ(name.size(), 36 + tail.size());
        EXPECT_EQ(name.substr(36), tail);
        fs::remove(made);
    }
    EXPECT_TRUE(korta::NetManager::ClassCleanup());
    // Released once, and safe to release again at a second exit path.
    EXPECT_TRUE(korta::NetManager::ClassCleanup());
}

} // namespace
} // namespace vdtest
