// Listing zip archives from their directory read whole: 64-bit directories past 65,535 members, an archive
// comment that looks like an end record, names that would leave the unpack folder, and cut or foreign files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "archives/ArchiveMembers.h"
#include "foundation/paths/ArchiveKind.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

stArchiveListing ListZipFile(const fs::path& archive)
{
    stArchiveListing out;
    wxString password;
    ListArchiveMembers(wxString(archive.string()), korta_util::VD_ARCHIVE_ZIP, out, password, nullptr);
    return out;
}

TEST(ZipDirectory, BigDirectoriesCommentsAndHostileNamesAreListedAsExtractionWouldMakeThem)
{
    vdtest::TempDir dir;
    const fs::path many = dir / "many.zip";
    const fs::path odd = dir / "odd.zip";
    const fs::path py = dir.write("make.py",
                                  "import zipfile, sys\n"
                                  "with zipfile.ZipFile(sys.argv[1], 'w') as z:\n"
                                  "    for i in range(70000):\n"
                                  "        z.writestr('d%d/f%05d.txt' % (i % 10, i), b'')\n"
                                  "with zipfile.ZipFile(sys.argv[2], 'w') as z:\n"
                                  "    z.writestr('ok.txt', b'12345')\n"
                                  "    z.writestr('../../x.txt', b'evil')\n"
                                  "    z.writestr('sub/', b'')\n"
                                  "    z.comment = b'PK\\x05\\x06 not the end record'\n");
    ASSERT_EQ(std::system(("python3 '" + py.string() + "' '" + many.string() + "' '" + odd.string() + "'").c_str()), 0);

    const stArchiveListing big = ListZipFile(many);
    EXPECT_TRUE(big.sError.empty()) << big.sError;
    ASSERT_EQ(big.members.size(), 70000u) << "more members than the 16-bit count holds";
    EXPECT_EQ(big.members.back().sPath, "d9/f69999.txt");

    const stArchiveListing hostile = ListZipFile(odd);
    EXPECT_TRUE(hostile.sError.empty()) << hostile.sError;
    ASSERT_EQ(hostile.members.size(), 2u);
    EXPECT_EQ(hostile.members[0].sPath, "ok.txt");
    EXPECT_EQ(hostile.members[0].nSize, 5u);
    EXPECT_TRUE(hostile.members[1].bFolder);
    EXPECT_EQ(hostile.nRefused, 1u);

    // A program joined ahead of the archive, its offsets not moved: the 64-bit end record is found before its
    // locator, and the directory where it ends.
    const fs::path joined = dir / "joined.zip";
    ASSERT_EQ(std::system(("printf '#!/bin/sh\\nexit 0\\n' | cat - '" + many.string() + "' > '" + joined.string() + "'")
                              .c_str()),
              0);
    const stArchiveListing shifted = ListZipFile(joined);
    EXPECT_TRUE(shifted.sError.empty()) << shifted.sError;
    ASSERT_EQ(shifted.members.size(), 70000u);
    EXPECT_EQ(shifted.members.back().sPath, "d9/f69999.txt");

    // Cut before its directory, or no zip at all: told, nothing listed.
    const fs::path cut = dir / "cut.zip";
    fs::copy_file(many, cut);
    fs::resize_file(cut, fs::file_size(cut) / 2);
    const fs::path text = dir.write("text.zip", "just some text\n");
    for (const fs::path& bad : {cut, text}) {
        SCOPED_TRACE(bad.string());
        const stArchiveListing l = ListZipFile(bad);
        EXPECT_FALSE(l.sError.empty());
        EXPECT_TRUE(l.members.empty());
    }
}

} // namespace
