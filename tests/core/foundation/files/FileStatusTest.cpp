// File status of regular files, folders through links, sockets and missing paths.
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <utime.h>

#include "foundation/files/FileStatus.h"
#include "support/TempDir.h"

namespace {

// Checks what hvFileStatus reports for real files, folders, links and sockets in a temporary
// folder. A path is read when the object is built and again on SetFullName; GetStatus then gives 0
// for success and -1 for failure. Values from an earlier read survive a failed one, so Initialize
// is needed for a clean start.
TEST(FileStatus, RegularFileSizeAndDates)
{
    vdtest::TempDir dir;
    const auto file = dir.write("f.bin", std::string(1234, 'x'));
    const utimbuf times{1000000000, 1200000000}; // access, modification
    ASSERT_EQ(::utime(file.c_str(), &times), 0);

    hvFileStatus st(file.string());
    EXPECT_TRUE(st.IsReg());
    EXPECT_FALSE(st.IsDir());
    EXPECT_EQ(st.GetFileSize(), 1234);
    EXPECT_EQ(st.GetModifiedDate().GetTicks(), 1200000000);
    EXPECT_EQ(st.GetAccessedDate().GetTicks(), 1000000000);
    EXPECT_TRUE(st.GetCreationDate().IsValid());
    EXPECT_FALSE(st.IsAltStream());
    EXPECT_TRUE(st.GetStreamPath().empty());
    EXPECT_TRUE(st.GetStream().empty());
}

TEST(FileStatus, LinkToFolderIsFollowed)
{
    vdtest::TempDir dir;
    std::filesystem::create_directory(dir / "real");
    std::filesystem::create_directory_symlink(dir / "real", dir / "link");
    hvFileStatus st((dir / "link").string());
    EXPECT_TRUE(st.IsDir());
    EXPECT_FALSE(st.IsReg());
}

TEST(FileStatus, SocketIsNeitherFileNorFolder)
{
    vdtest::TempDir dir;
    const std::string path = (dir / "s").string();
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // The strict comparison leaves room for the closing zero, which the zeroed addr already holds.
    ASSERT_LT(path.size(), sizeof addr.sun_path);
    path.copy(addr.sun_path, path.size());
    // Binding creates the socket's entry on disk, which gives the status something to read.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    hvFileStatus st(path);
    ::close(fd);
    EXPECT_FALSE(st.IsReg());
    EXPECT_FALSE(st.IsDir());
}

TEST(FileStatus, FailuresKeepPreviousValues)
{
    vdtest::TempDir dir;
    hvFileStatus missing((dir / "missing").string());
    EXPECT_EQ(missing.GetFileSize(), 0);
    EXPECT_FALSE(missing.IsReg());
    EXPECT_TRUE(missing.GetModifiedDate().IsValid()); // "now", from Initialize

    hvFileStatus st(dir.write("f", "abc").string());
    ASSERT_EQ(st.GetFileSize(), 3);
    st.SetFullName((dir / "missing").string());
    EXPECT_EQ(st.GetStatus(), -1);
    // Size and flag still describe f, so only GetStatus reveals that the new path was not read.
    EXPECT_EQ(st.GetFileSize(), 3);
    EXPECT_TRUE(st.IsReg());
    st.SetFullName(wxString());
    EXPECT_EQ(st.GetStatus(), -1);

    // The flags are only ever set by a read; Initialize clears them.
    st.SetFullName(dir.path().string());
    EXPECT_EQ(st.GetStatus(), 0);
    // IsReg is left from f and IsDir comes from the folder just read, so both are true at once on
    // a reused object.
    EXPECT_TRUE(st.IsReg() && st.IsDir());
    st.Initialize();
    EXPECT_FALSE(st.IsReg() || st.IsDir());
}

} // namespace
