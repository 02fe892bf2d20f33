// File checksums: each kind gives the standard digest of the file's bytes, as a server's checksum command would.
#include "folders/FileHash.h"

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

} // namespace
