// Tar archives searched like folders: members made by GNU tar and by Python's tarfile in its three formats are
// found and compared inside their archives, hostile names never write anything, cut archives and archives reached
// twice are told and kept apart.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "duplicates/DuplicateCriteria.h"
#include "duplicates/DuplicateScan.h"
#include "duplicates/TarMembers.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

using Group = std::vector<std::string>;

// The groups found by content, as paths relative to the root, sorted.
std::set<Group> SearchByContent(const fs::path& root, DuplicateScanStats* stats = nullptr,
                                std::vector<stDupFileData>* members = nullptr)
{
    // A failed run is only an EXPECT, so the groups are still returned and the caller's own checks
    // follow. `members` is appended to, never cleared, and takes the files that came from an
    // archive; loose ones are left out.
    vdxDuplicateCriteria c;
    c.m_bFileContent = 1;
    c.m_sSearchFolderPaths.Add(root.string());
    DuplicateScanControl control;
    DuplicateScan scan(c, control);
    EXPECT_TRUE(scan.Run());
    // The scan lives only in this function, so its counts are copied out before it goes.
    if (stats)
        *stats = scan.Stats();
    std::set<Group> out;
    for (const auto& [key, files] : scan.Matcher().Groups()) {
        Group names;
        for (const stDupFileData& f : files) {
            // Worked out from the text alone: a member's path such as root/m.tar/c.bin runs
            // through a plain file, so it names nothing on disk. It becomes "m.tar/c.bin".
            names.push_back(fs::path(f.sFilePath.ToStdString()).lexically_relative(root).string());
            if (members && f.bIsArchive)
                members->push_back(f);
        }
        // The order in which the scan met the files must not matter when a group is compared with
        // an expected list, so expected lists have to be written in sorted order too.
        std::sort(names.begin(), names.end());
        out.insert(names);
    }
    return out;
}

// ASSERT_EQ may only stand in a function returning void, and it leaves just this function: after a
// failed command the test is marked failed but runs on.
void Shell(const std::string& command) { ASSERT_EQ(std::system(command.c_str()), 0) << command; }

// An archive Python's tarfile writes in the given format, with members named as given, each holding `bytes`.
void PythonTar(const fs::path& archive, const std::string& format, const std::vector<std::string>& names,
               const std::string& bytes)
{
    // Names and bytes go unescaped into Python strings in single quotes, inside a shell argument
    // in double quotes, so they must hold no quotes, backslashes, dollar signs or backticks. The
    // comma left after the last name is valid in a Python list.
    std::string list;
    for (const std::string& n : names)
        list += "'" + n + "',";
    // addfile copies only as many bytes as the header's size says, and a new TarInfo has size 0:
    // without setting i.size each member would be stored empty.
    Shell("python3 -c \"import tarfile, io, sys\n"
          "t = tarfile.open('" + archive.string() + "', 'w', format=tarfile." + format + ")\n"
          "for n in [" + list + "]:\n"
          "    i = tarfile.TarInfo(n); d = b'" + bytes + "'; i.size = len(d); i.mtime = 1700000000\n"
          "    t.addfile(i, io.BytesIO(d))\n"
          "t.close()\"");
}

TEST(TarMembers, AMemberEqualToALargePairOfLooseFilesJoinsTheirGroup)
{
    // Larger than a first block, so that whole contents are compared: the member's with the pair's.
    const std::string bytes(10000, 'q');
    vdtest::TempDir dir;
    const fs::path root = dir.path() / "tree";
    dir.write("tree/loose/a.bin", bytes);
    dir.write("tree/loose/b.bin", bytes);
    dir.write("src/c.bin", bytes);
    // The source folder lies beside the searched tree, not in it; otherwise src/c.bin would join
    // the group as a fourth, loose file.
    Shell("cd '" + (dir.path() / "src").string() + "' && tar -cf '" + (root / "m.tar").string() + "' c.bin");
    EXPECT_EQ(SearchByContent(root, nullptr, nullptr),
              (std::set<Group>{{"loose/a.bin", "loose/b.bin", "m.tar/c.bin"}}));
}

TEST(TarMembers, MembersOfEveryFormatMatchLooseFilesAndEachOther)
{
    vdtest::TempDir dir;
    const fs::path root = dir.path() / "tree";
    dir.write("tree/loose/same.txt", "same bytes");
    dir.write("src/a.txt", "same bytes");
    // Over the 100 bytes of a tar header's name field, so the full name has to be stored in
    // another way, which differs between the formats.
    const std::string longName(120, 'n');
    dir.write("src/" + longName + "/deep.txt", "same bytes");
    // Ten bytes like the matching files, so size alone cannot keep it out of their group; the
    // content must be compared.
    dir.write("src/other.txt", "other byte");
    fs::create_symlink("a.txt", dir.path() / "src/link.txt");
    Shell("cd '" + (dir.path() / "src").string() + "' && tar --format=gnu -cf '" + (root / "gnu.tar").string() +
          "' a.txt " + longName + " other.txt link.txt");
    PythonTar(root / "ustar.tar", "USTAR_FORMAT", {"dir/u.txt"}, "same bytes");
    PythonTar(root / "pax.tar", "PAX_FORMAT", {std::string(150, 'p') + "/p.txt"}, "same bytes");
    PythonTar(root / "gnupy.tar", "GNU_FORMAT", {std::string(130, 'g') + ".txt"}, "same bytes");
    std::vector<stDupFileData> members;
    const std::set<Group> groups = SearchByContent(root, nullptr, &members);
    // One single group: other.txt differs in content, and link.txt must not appear although it
    // points at a matching file.
    const std::set<Group> expected = {{
        "gnu.tar/a.txt",
        "gnu.tar/" + longName + "/deep.txt",
        "gnupy.tar/" + std::string(130, 'g') + ".txt",
        "loose/same.txt",
        "pax.tar/" + std::string(150, 'p') + "/p.txt",
        "ustar.tar/dir/u.txt",
    }};
    EXPECT_EQ(groups, expected);
    // Without this the loop below would pass on an empty list.
    ASSERT_FALSE(members.empty());
    for (const stDupFileData& m : members) {
        EXPECT_EQ(m.dwFileType, kTarFileType);
        EXPECT_FALSE(m.dtDateCreationTime.IsValid()) << "a header has no creation time";
        EXPECT_TRUE(m.sFilePath.EndsWith("/" + m.sFileName));
    }
}

TEST(TarMembers, MembersKeepTimesBefore1970AndPast2038)
{
    // The member list is what a found member's "changed meanwhile" check compares with: a time outside 1970 to
    // 2038 read as -1 made every two such times equal.
    vdtest::TempDir dir;
    dir.write("src/old.txt", "old");
    dir.write("src/late.txt", "late");
    // -315619201 is one second before 1960. 10000000000 is more than eleven octal digits hold
    // (8589934591), so neither time fits the plain header field as octal digits; the posix format
    // can carry both in extended records.
    Shell("cd '" + (dir.path() / "src").string() + "' && touch -d @-315619201 old.txt && touch -d @10000000000 " +
          "late.txt && tar --format=posix -cf ../t.tar old.txt late.txt");
    std::vector<TarMember> members;
    ASSERT_TRUE(ListTarMembers((dir.path() / "t.tar").string(), members));
    // Exactly two: the extended headers that carry the times are not listed as members of their
    // own.
    ASSERT_EQ(members.size(), 2u);
    for (const TarMember& m : members)
        EXPECT_EQ(m.llModified, m.sName == "old.txt" ? -315619201 : 10000000000LL) << m.sName;
}

TEST(TarMembers, AnArchiveNamedInCapitalsIsSearchedAndItsMembersRead)
{
    vdtest::TempDir dir;
    const fs::path root = dir.path() / "tree";
    dir.write("tree/loose/same.txt", "same bytes");
    PythonTar(root / "OLD.TAR", "PAX_FORMAT", {"dir/a.txt"}, "same bytes");
    PythonTar(root / "Mixed.Tar", "USTAR_FORMAT", {"b.txt"}, "same bytes");
    DuplicateScanStats stats;
    EXPECT_EQ(SearchByContent(root, &stats),
              (std::set<Group>{{"Mixed.Tar/b.txt", "OLD.TAR/dir/a.txt", "loose/same.txt"}}));
    // Members are read again by way of their archive's path, so an ending recognised only in small
    // letters at that step would show up here.
    EXPECT_EQ(stats.unreadableFiles, 0u);
    wxString tar, inside;
    ASSERT_TRUE(SplitTarMemberPath((root / "OLD.TAR/dir/a.txt").string(), tar, inside));
    // The archive's path comes back in its own spelling, capitals kept, as a case-sensitive file
    // system needs to open it.
    EXPECT_EQ(tar.ToStdString(), (root / "OLD.TAR").string());
    EXPECT_EQ(inside, "dir/a.txt");
}

TEST(TarMembers, HostileNamesAreReadInPlaceAndNothingIsWritten)
{
    vdtest::TempDir dir;
    const fs::path root = dir.path() / "tree";
    dir.write("tree/loose.txt", "evil bytes");
    // Three ways out of a folder: a leading "..", an absolute path, and a path that goes down one
    // level and then up two.
    PythonTar(root / "evil.tar", "PAX_FORMAT", {"../escape.txt", "/abs/root.txt", "ok/../../up.txt"}, "evil bytes");
    // Taken after the archive is made and from the folder above the searched one, so a file
    // written one level up by "../escape.txt" would show as well.
    const std::vector<std::string> before = vdtest::Tree(dir.path());
    const std::set<Group> groups = SearchByContent(root);
    ASSERT_EQ(groups.size(), 1u);
    // The loose file and all three members: an odd name does not keep a member from being
    // compared.
    EXPECT_EQ(groups.begin()->size(), 4u);
    EXPECT_EQ(vdtest::Tree(dir.path()), before);
    EXPECT_FALSE(fs::exists("/abs/root.txt"));
}

TEST(TarMembers, ACutArchiveIsToldAndItsBrokenMemberMatchesNothing)
{
    vdtest::TempDir dir;
    const fs::path root = dir.path() / "tree";
    const std::string big(20000, 'b');
    dir.write("tree/big.bin", big);
    dir.write("tree/small.txt", "small one");
    PythonTar(dir.path() / "whole.tar", "PAX_FORMAT", {"small.txt"}, "small one");
    Shell("cd '" + root.string() + "' && tar -cf '" + (dir.path() / "big.tar").string() + "' big.bin");
    // The archive of the big member broken off in the member's bytes.
    fs::copy_file(dir.path() / "big.tar", root / "cut.tar");
    // A 512-byte header and 8000 of the 20000 bytes of data stay. The header still promises the
    // full size, equal to that of the loose big.bin, so the member looks like a match until it is
    // read.
    fs::resize_file(root / "cut.tar", 512 + 8000);
    fs::copy_file(dir.path() / "whole.tar", root / "whole.tar");
    DuplicateScanStats stats;
    const std::set<Group> groups = SearchByContent(root, &stats);
    EXPECT_EQ(groups, (std::set<Group>{{"small.txt", "whole.tar/small.txt"}}));
    // The broken archive counts once as a folder that could not be read to its end, and its member
    // once as an unreadable file.
    EXPECT_EQ(stats.unreadableFolders, 1u);
    EXPECT_EQ(stats.unreadableFiles, 1u);
}

TEST(TarMembers, AnArchiveReachedTwiceIsSearchedOnceAndNamesMatchExactly)
{
    vdtest::TempDir dir;
    const fs::path root = dir.path() / "tree";
    // Nothing is written into the tree through dir.write here, so the folder must be made before
    // tarfile can create an archive in it.
    fs::create_directories(root);
    PythonTar(root / "a.tar", "PAX_FORMAT", {"Name.txt", "name.txt"}, "two names");
    fs::create_hard_link(root / "a.tar", root / "again.tar");
    DuplicateScanStats stats;
    const std::set<Group> groups = SearchByContent(root, &stats);
    ASSERT_EQ(groups.size(), 1u);
    // Both members, from one of the two names of the archive only.
    const Group& g = *groups.begin();
    ASSERT_EQ(g.size(), 2u);
    // Which of the two hard links is met first is left open; the members only have to share one
    // archive.
    EXPECT_EQ(fs::path(g[0]).parent_path(), fs::path(g[1]).parent_path());
    EXPECT_EQ(stats.sameFileAgain, 1u);
    wxString tar, inside;
    EXPECT_TRUE(SplitTarMemberPath((root / "a.tar/Name.txt").string(), tar, inside));
    EXPECT_EQ(inside, "Name.txt");
    std::string read;
    // 9 is the length of "two names". The content may come in several pieces, so the callback
    // appends.
    EXPECT_TRUE(ReadTarMember(tar, "name.txt", 9, [&](const void* p, size_t n) { read.append((const char*)p, n); }));
    EXPECT_EQ(read, "two names");
    // Member names are matched with their case, unlike the archive's ending.
    EXPECT_FALSE(ReadTarMember(tar, "NAME.TXT", 9, [](const void*, size_t) {}));
}

TEST(TarMembers, AMemberIsExtractedOnlyInsideItsFolder)
{
    vdtest::TempDir dir;
    PythonTar(dir.path() / "a.tar", "PAX_FORMAT", {"sub/x.txt", "../escape.txt", "/abs.txt"}, "member bytes");
    const wxString folder = (dir.path() / "out").string();
    wxString extracted, error;
    // The "out" folder does not exist yet: extracting creates it, and the member's own folder
    // "sub" below it.
    ASSERT_TRUE(ExtractTarMember((dir.path() / "a.tar").string(), "sub/x.txt", folder, extracted, error)) << error;
    EXPECT_EQ(extracted.ToStdString(), (dir.path() / "out/sub/x.txt").string());
    EXPECT_EQ(vdtest::readBytes(dir.path() / "out/sub/x.txt"), "member bytes");
    for (const char* hostile : {"../escape.txt", "/abs.txt"}) {
        EXPECT_FALSE(ExtractTarMember((dir.path() / "a.tar").string(), hostile, folder, extracted, error)) << hostile;
        EXPECT_FALSE(error.empty());
    }
    // The whole tree is compared, so a refused member may neither land outside nor be brought
    // inside under a shortened name such as out/abs.txt.
    EXPECT_EQ(vdtest::Tree(dir.path()), (std::vector<std::string>{"a.tar", "out", "out/sub", "out/sub/x.txt"}));
    EXPECT_FALSE(ExtractTarMember((dir.path() / "a.tar").string(), "missing.txt", folder, extracted, error));
}

// Subfolders left out: an archive inside a searched folder is skipped like a subfolder; an archive given as the
// search folder is searched at its top, in its one top folder when it has one.
TEST(TarMembers, LeavingSubfoldersOutKeepsToTheTopOfAnArchive)
{
    vdtest::TempDir dir;
    const fs::path src = dir.path() / "src", root = dir.path() / "root";
    for (const char* name : {"top/a.txt", "top/c.txt", "top/sub/b.txt", "loose/d.txt", "loose/d2.txt", "loose/deep/e.txt"})
        dir.write("src/" + std::string(name), "same bytes");
    dir.write("root/x.txt", "same bytes");
    dir.write("root/y.txt", "same bytes");
    Shell("cd '" + src.string() + "' && tar -cf '" + (root / "m.tar").string() + "' top");
    // Kept outside root, so that the cases searching root do not find its members.
    Shell("cd '" + (src / "loose").string() + "' && tar -cf '" + (dir.path() / "l.tar").string() + "' d.txt d2.txt deep");
    // `name` is only the trace text. `found` holds paths relative to the temporary folder, not to
    // the searched one, in sorted order.
    struct Case {
        const char* name;
        fs::path search;
        bool subfolders;
        Group found;
    };
    const Case cases[] = {
        {"folder, subfolders", root, true,
         {"root/m.tar/top/a.txt", "root/m.tar/top/c.txt", "root/m.tar/top/sub/b.txt", "root/x.txt", "root/y.txt"}},
        {"folder, no subfolders", root, false, {"root/x.txt", "root/y.txt"}},
        {"archive of a folder, subfolders", root / "m.tar", true,
         {"root/m.tar/top/a.txt", "root/m.tar/top/c.txt", "root/m.tar/top/sub/b.txt"}},
        {"archive of a folder, no subfolders", root / "m.tar", false, {"root/m.tar/top/a.txt", "root/m.tar/top/c.txt"}},
        // Loose files at the archive's top: those are its top, the folder beside them is a subfolder.
        {"archive of loose files, no subfolders", dir.path() / "l.tar", false, {"l.tar/d.txt", "l.tar/d2.txt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vdxDuplicateCriteria criteria;
        criteria.m_bFileContent = 1;
        // The criterion says what to ignore, the case what to include, hence the turned value.
        criteria.m_bIgnoreSubFolders = c.subfolders ? 0 : 1;
        criteria.m_sSearchFolderPaths.Add(c.search.string());
        DuplicateScanControl control;
        DuplicateScan scan(criteria, control);
        ASSERT_TRUE(scan.Run());
        // All files hold the same bytes, so everything the scan reaches with a partner is found;
        // the groups are poured into one list that shows how far the search went.
        Group found;
        for (const auto& [key, files] : scan.Matcher().Groups())
            for (const stDupFileData& f : files)
                found.push_back(fs::path(f.sFilePath.ToStdString()).lexically_relative(dir.path()).string());
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, c.found);
    }
}

TEST(TarMembers, APathSplitsAtItsFirstArchiveThatIsAFile)
{
    vdtest::TempDir dir;
    // folder.tar is a real folder despite its name, and inner.tar an empty file: the split needs a
    // file there, not a readable archive.
    dir.write("folder.tar/inner.tar", "");
    wxString tar, inside;
    // The slash at the end is dropped from the inner path, and folder.tar is passed over because
    // it is a folder.
    EXPECT_TRUE(SplitTarMemberPath((dir.path() / "folder.tar/inner.tar/x/y.txt/").string(), tar, inside));
    EXPECT_EQ(tar.ToStdString(), (dir.path() / "folder.tar/inner.tar").string());
    EXPECT_EQ(inside, "x/y.txt");
    EXPECT_FALSE(SplitTarMemberPath((dir.path() / "folder.tar/plain.txt").string(), tar, inside));
    // No such archive is created here, yet the split succeeds: this one goes by the names alone
    // and cuts at the first ".tar", leaving b.tar in the inner path.
    EXPECT_TRUE(GetParentTARPath("/d/a.tar/b.tar/c", tar, inside));
    EXPECT_EQ(tar, "/d/a.tar");
    EXPECT_EQ(inside, "b.tar/c");
}

} // namespace
