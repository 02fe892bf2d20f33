// File checksums: each kind gives the standard digest of the file's bytes, as a server's checksum command would.
#include "folders/FileHash.h"

#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace {

TEST(FileHash, EachKindGivesItsStandardDigest)
{
    vdtest::TempDir dir;
    const wxString file = (dir / "abc").string();
    dir.write("abc", "abc");
    // The kinds are numbered as the remote checksum commands: 1 CRC-32, 2 MD5, 4 SHA-1, 8 SHA-256.
    const struct {
        int kind;
        const char* digest;
    } cases[] = {
        {1, "352441C2"},
        {2, "900150983CD24FB0D6963F7D28E17F72"},
        {4, "A9993E364706816ABA3E25717850C26C9CD0D89D"},
        {8, "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CVD_CRC(file, c.kind).GetFileHash(), c.digest) << "kind " << c.kind;
}

TEST(FileHash, NoDigestWithoutAFileOrForAnotherKind)
{
    vdtest::TempDir dir;
    dir.write("empty", "");
    const wxString empty = (dir / "empty").string();
    EXPECT_EQ(CVD_CRC(empty, kHashCRC32).GetFileHash(), "00000000");
    EXPECT_TRUE(CVD_CRC("", kHashCRC32).GetFileHash().empty());
    EXPECT_TRUE(CVD_CRC((dir / "missing").string(), kHashMD5).GetFileHash().empty());
    EXPECT_TRUE(CVD_CRC(empty, 3).GetFileHash().empty());
    EXPECT_TRUE(CVD_CRC(dir.path().string(), kHashSHA1).GetFileHash().empty()); // a folder reads as nothing
}

// The read block is kept by each thread across files: a file longer than a block ends on a short read, and a
// smaller file hashed after it on the same thread, or on other threads at once, takes none of its bytes.
TEST(FileHash, AKeptReadBlockGivesEachFileOnlyItsOwnBytes)
{
    vdtest::TempDir dir;
    std::string big((1u << 20) + 5, '\0');
    for (std::size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<char>(i % 251);
    const wxString bigFile = dir.write("big", big).string();
    const wxString small = dir.write("abc", "abc").string();
    const char* const bigSha = "B5C324A19845FD0E5FD3BB9471D9CED2215154672C50ACA851FC0CA780F761DA";
    const char* const smallSha = "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD";
    EXPECT_EQ(CVD_CRC(bigFile, kHashCRC32).GetFileHash(), "AA3538A3");
    EXPECT_EQ(CVD_CRC(small, kHashCRC32).GetFileHash(), "352441C2");
    std::vector<int> wrong(4, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int round = 0; round < 3; ++round) {
                wrong[t] += CVD_CRC(bigFile, kHashSHA256).GetFileHash() != bigSha;
                wrong[t] += CVD_CRC(small, kHashSHA256).GetFileHash() != smallSha;
            }
        });
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(wrong, std::vector<int>(4, 0));
}

} // namespace
