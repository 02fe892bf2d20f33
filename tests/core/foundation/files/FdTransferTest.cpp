// Whole-buffer reads and writes through a descriptor: pieces that arrive apart, the end of the file, offsets
// that leave the position alone, and errors.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <thread>

#include "foundation/files/FdWrite.h"
#include "support/TempDir.h"

using namespace korta_util;

namespace {

TEST(FdTransfer, ReadsGatherPiecesUntilFullOrTheEnd)
{
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    // The writer hands the bytes over in pieces, so single reads come back short.
    std::thread writer([fd = pipeFds[1]] {
        for (const char* piece : {"ab", "cde", "f", "ghij"}) {
            ASSERT_TRUE(WriteAllToFd(fd, piece, std::char_traits<char>::length(piece)));
            std::this_thread::yield();
        }
        ::close(fd);
    });
    char buffer[16] = {};
    EXPECT_EQ(ReadFullFromFd(pipeFds[0], buffer, 6), 6);
    EXPECT_EQ(std::string(buffer, 6), "abcdef");
    EXPECT_EQ(ReadFullFromFd(pipeFds[0], buffer, sizeof buffer), 4) << "the end of the data ends the read";
    EXPECT_EQ(std::string(buffer, 4), "ghij");
    EXPECT_EQ(ReadFullFromFd(pipeFds[0], buffer, sizeof buffer), 0);
    writer.join();
    ::close(pipeFds[0]);
    EXPECT_EQ(ReadFullFromFd(pipeFds[0], buffer, 1), -1) << "a closed descriptor";
}

TEST(FdTransfer, PositionedTransfersLeaveThePositionAlone)
{
    vdtest::TempDir dir;
    const std::string path = dir.write("f.bin", "0123456789").string();
    const int fd = ::open(path.c_str(), O_RDWR);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::lseek(fd, 2, SEEK_SET), 2);
    EXPECT_TRUE(PWriteAllToFd(fd, "XY", 2, 5));
    char buffer[12] = {};
    EXPECT_EQ(PReadFullFromFd(fd, buffer, 4, 4), 4);
    EXPECT_EQ(std::string(buffer, 4), "4XY7");
    EXPECT_EQ(PReadFullFromFd(fd, buffer, sizeof buffer, 8), 2) << "the end of the file";
    EXPECT_EQ(::lseek(fd, 0, SEEK_CUR), 2);
    EXPECT_EQ(ReadFullFromFd(fd, buffer, 3), 3);
    EXPECT_EQ(std::string(buffer, 3), "234");
    ::close(fd);
    const int readOnly = ::open(path.c_str(), O_RDONLY);
    EXPECT_FALSE(PWriteAllToFd(readOnly, "Z", 1, 0));
    EXPECT_FALSE(WriteAllToFd(readOnly, "Z", 1));
    ::close(readOnly);
}

} // namespace
