// Writing tar-family archives anew after merges and deletions, checked with the real tar, gzip and bzip2: members
// kept, deleted (a folder with what lies below it), replaced and added; a damaged archive and kills mid-write
// leave the old archive whole.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "archives/MemberFiles.h"
#include "archives/MergeOperations.h"
#include "archives/TarUntar.h"
#include "support/ChildWork.h"
#include "support/CommandOutput.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

using vdtest::CommandOutput;

// Gives back the raw status of std::system, so callers compare it with 0 and nothing finer. For a
// pipeline the shell reports its last command alone: in "tar ... | head ..." a tar that fails goes
// unnoticed.
int RewriteShell(const std::string& command) { return std::system(command.c_str()); }

// Single quotes hand spaces and non-ASCII bytes to the shell unchanged, which the row names and
// the "\xff" names below rely on. The path must not hold a single quote itself, as that would end
// the quoting early.
std::string Q(const fs::path& p) { return "'" + p.string() + "'"; }

// Builds one queue entry for UpdateTarArchive. The member is named without "./", even where the
// archive stores one. The plain char* goes through wxString's default conversion, so a name that
// is not UTF-8 has to be set on sFileName afterwards through MemberNameBytes, as the last test
// does.
stMergeOperations Deletion(const fs::path& archive, const char* member)
{
    stMergeOperations op;
    op.sPathFrom = wxString(archive.string());
    op.sFileName = member;
    op.btMode = kMergeOpDelete;
    return op;
}

TEST(TarRewrite, EveryTarKindKeepsDeletesReplacesAndAddsMembers)
{
    // Each row pairs a file name with the tar switches that make its content: "z" for gzip, "j"
    // for bzip2, neither for a plain tar. Name and switch have to agree, so a new suffix needs its
    // matching switch here.
    const char* kinds[][2] = {{"a.tar", "-cf"}, {"a.tar.gz", "-czf"}, {"a.tgz", "-czf"}, {"a.tar.bz2", "-cjf"},
                              {"a.tbz", "-cjf"}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k[0]);
        vdtest::TempDir dir;
        dir.write("src/a.txt", "old a\n");
        dir.write("src/b.txt", "bee\n");
        dir.write("src/dir/sub/c.txt", "see\n");
        dir.write("src/dir/keep.txt", "kept\n");
        // At 124 bytes with no folder to split at but ".", this name is too wide for the 100-byte
        // name field, so tar has to store it in extra records. A rewrite must carry those along
        // with the member.
        dir.write(std::string("src/") + std::string(120, 'l') + ".txt", "long name\n");
        const fs::path archive = dir / k[0];
        // Packing "." makes tar store names as "./a.txt", while the deletions and the unpack
        // folder say "a.txt". The update has to treat the two as one member, or a.txt would be
        // listed twice below and b.txt would stay.
        ASSERT_EQ(RewriteShell("tar -C " + Q(dir / "src") + " " + k[1] + " " + Q(archive) + " ."), 0);
        // What merges put into the pane's unpack folder: one member anew, one new file.
        dir.write("unpack/a.txt", "new a\n");
        dir.write("unpack/dir/new.txt", "added\n");
        vdxTarUntar tar(0, false);
        // The result is 1 for success and 0 for failure, with the reason in LastError. Deleting
        // "dir/sub" must take dir/sub/c.txt with it and leave its neighbour dir/keep.txt alone.
        ASSERT_EQ(tar.UpdateTarArchive(wxString((dir / "unpack").string()), wxString(archive.string()),
                                       {Deletion(archive, "b.txt"), Deletion(archive, "dir/sub")}),
                  1)
            << tar.LastError();
        // Kept members keep their "./"; the new ones are written without it.
        const std::string listed = CommandOutput("tar -tf " + Q(archive) + " | grep -v '/$' | sed 's|^\\./||' | sort");
        // Folder entries end in "/" and are filtered out, and "./" is stripped, so kept and new
        // members compare alike. A replaced a.txt that was appended without dropping the old one
        // would show here as a second line.
        EXPECT_EQ(listed, "a.txt\ndir/keep.txt\ndir/new.txt\n" + std::string(120, 'l') + ".txt\n");
        // tar looks members up by their stored names, so the spelling matters: the replaced file
        // answers to "a.txt", the kept one in the next check to "./dir/keep.txt".
        EXPECT_EQ(CommandOutput("tar -xOf " + Q(archive) + " a.txt"), "new a\n");
        EXPECT_EQ(CommandOutput("tar -xOf " + Q(archive) + " ./dir/keep.txt"), "kept\n");
        EXPECT_FALSE(fs::exists(dir / "unpack/a.txt")) << "what was packed leaves the unpack folder";
        // ls needs -A because the file written beside the archive has a name starting with a dot.
        // With no match grep still prints "0" while exiting with 1, so it is the text that is
        // compared.
        EXPECT_EQ(CommandOutput("ls -A " + Q(dir.path()) + " | grep -c vdx-"), "0\n") << "no file is left beside";
        // Nothing queued and nothing to add: the archive is not touched.
        const auto before = fs::last_write_time(archive);
        // This depends on the update above having emptied the unpack folder of its files; with one
        // left there, the archive would be written again and its time would change.
        ASSERT_EQ(tar.UpdateTarArchive(wxString((dir / "unpack").string()), wxString(archive.string()), {}), 1);
        EXPECT_EQ(fs::last_write_time(archive), before);
    }
}

// An archive named with the longest name a folder takes is written anew beside itself under a name that fits.
TEST(TarRewrite, AnArchiveWithTheLongestNameIsRewritten)
{
    vdtest::TempDir dir;
    dir.write("src/a.txt", "a\n");
    dir.write("src/b.txt", "bee\n");
    // With NAME_MAX at 255, the name is 251 letters and ".tar", exactly the limit. A working file
    // named by adding anything to the full archive name could not be created.
    const fs::path archive = dir / (std::string(NAME_MAX - 4, 'k') + ".tar");
    ASSERT_EQ(RewriteShell("tar -C " + Q(dir / "src") + " -cf " + Q(archive) + " a.txt b.txt"), 0);
    fs::create_directories(dir / "unpack");
    vdxTarUntar tar(0, false);
    ASSERT_EQ(tar.UpdateTarArchive(wxString((dir / "unpack").string()), wxString(archive.string()),
                                   {Deletion(archive, "b.txt")}),
              1)
        << tar.LastError();
    EXPECT_EQ(CommandOutput("tar -tf " + Q(archive)), "a.txt\n");
    EXPECT_EQ(CommandOutput("ls -A " + Q(dir.path()) + " | grep -c vdx-"), "0\n") << "no file is left beside";
}

// A hard link names its target: when a rewrite drops the target, the links kept take its bytes as files.
TEST(TarRewrite, HardLinksKeepTheirContentWhenTheirTargetIsDeletedOrReplaced)
{
    // Both formats run the same rows, as the records around a member differ between them.
    for (const char* format : {"gnu", "pax"}) {
        SCOPED_TRACE(format);
        vdtest::TempDir dir;
        // 1500 bytes fill two 512-byte blocks and 476 bytes of a third. A link turned into a file
        // must therefore get the true size as well as the blocks, or padding would show up in its
        // content.
        dir.write("src/a.txt", std::string(1500, 'a'));
        dir.write("src/keep.txt", "kept\n");
        // All three names share one inode. As tar is given a.txt first, it stores the bytes there
        // and writes b.txt and c.txt as links naming a.txt, with no data of their own.
        ASSERT_EQ(RewriteShell("cd " + Q(dir / "src") + " && ln a.txt b.txt && ln a.txt c.txt"), 0);
        // A row's listing serves twice: it is the expected sorted output of tar, and it tells
        // which links survive and so must have their content checked.
        struct Row {
            const char* name;
            std::vector<const char*> deleted;
            const char* replaced; // written anew through the unpack folder
            const char* listed;
        };
        // In the replaced row a.txt still exists afterwards but holds "new\n", so a link left
        // pointing at it would extract cleanly with the wrong bytes. In the deleted rows a link
        // left as it was would name a member that is gone.
        const Row rows[] = {
            {"target deleted", {"a.txt"}, nullptr, "b.txt\nc.txt\nkeep.txt\n"},
            {"target replaced", {}, "a.txt", "a.txt\nb.txt\nc.txt\nkeep.txt\n"},
            {"target and one link deleted", {"a.txt", "b.txt"}, nullptr, "c.txt\nkeep.txt\n"},
        };
        for (const Row& row : rows) {
            SCOPED_TRACE(row.name);
            // The update rewrites the archive in place, so every row packs its own from the
            // untouched src folder.
            const fs::path archive = dir / (std::string(row.name) + ".tar");
            ASSERT_EQ(RewriteShell("tar -C " + Q(dir / "src") + " --format=" + format + " -cf " + Q(archive) +
                                   " a.txt b.txt c.txt keep.txt"),
                      0);
            std::vector<stMergeOperations> queue;
            for (const char* d : row.deleted)
                queue.push_back(Deletion(archive, d));
            // Whatever lies in this folder gets packed, so a file left from an earlier row would
            // turn up in this row's archive.
            fs::remove_all(dir / "unpack");
            fs::create_directories(dir / "unpack");
            if (row.replaced)
                dir.write(std::string("unpack/") + row.replaced, "new\n");
            vdxTarUntar tar(0, false);
            ASSERT_EQ(tar.UpdateTarArchive(wxString((dir / "unpack").string()), wxString(archive.string()), queue), 1)
                << tar.LastError();
            EXPECT_EQ(CommandOutput("tar -tf " + Q(archive) + " | sort"), row.listed);
            const fs::path out = dir / (std::string("out-") + row.name);
            fs::create_directories(out);
            ASSERT_EQ(RewriteShell("tar -C " + Q(out) + " -xf " + Q(archive)), 0) << "the real tar reads it whole";
            for (const char* link : {"b.txt", "c.txt"}) {
                // The links are read after a real extraction, so it does not matter whether c.txt
                // became a file itself or a link to the new b.txt; both give the 1500 bytes.
                if (std::string(row.listed).find(link) != std::string::npos) {
                    EXPECT_EQ(vdtest::readBytes(out / link), std::string(1500, 'a')) << link;
                }
            }
            if (row.replaced) {
                EXPECT_EQ(vdtest::readBytes(out / row.replaced), "new\n");
            }
            EXPECT_EQ(vdtest::readBytes(out / "keep.txt"), "kept\n");
        }
    }
}

// A link may name another link: deleting the middle one leaves the last naming a member the archive lost.
TEST(TarRewrite, ALinkToADeletedLinkKeepsItsContent)
{
    vdtest::TempDir dir;
    // tar names the first file of an inode as the target of all its links, so it would not produce
    // a link to a link. The script writes the headers directly: b.txt names a.txt, and c.txt names
    // b.txt.
    const fs::path script = dir.write("chain.py", "import io, sys, tarfile\n"
                                                  "t = tarfile.open(sys.argv[1], 'w')\n"
                                                  "i = tarfile.TarInfo('a.txt'); i.size = 4\n"
                                                  "t.addfile(i, io.BytesIO(b'data'))\n"
                                                  "for name, to in (('b.txt', 'a.txt'), ('c.txt', 'b.txt')):\n"
                                                  "    i = tarfile.TarInfo(name); i.type = tarfile.LNKTYPE\n"
                                                  "    i.linkname = to; t.addfile(i)\n"
                                                  "t.close()\n");
    const fs::path archive = dir / "chain.tar";
    ASSERT_EQ(RewriteShell("python3 " + Q(script) + " " + Q(archive)), 0);
    fs::create_directories(dir / "unpack");
    vdxTarUntar tar(0, false);
    ASSERT_EQ(tar.UpdateTarArchive(wxString((dir / "unpack").string()), wxString(archive.string()),
                                   {Deletion(archive, "b.txt")}),
              1)
        << tar.LastError();
    EXPECT_EQ(CommandOutput("tar -tf " + Q(archive)), "a.txt\nc.txt\n");
    fs::create_directories(dir / "out");
    // If c.txt still named b.txt, tar would find no such file to link to and exit with an error
    // here.
    ASSERT_EQ(RewriteShell("tar -C " + Q(dir / "out") + " -xf " + Q(archive)), 0) << "the real tar reads it whole";
    EXPECT_EQ(vdtest::readBytes(dir / "out/c.txt"), "data");
}

// A deletion changes nothing of the members kept: their "./" names, owners, modes, times, long and pax names.
TEST(TarRewrite, KeptMembersComeBackAsTheArchiveHadThem)
{
    const char* formats[] = {"gnu", "pax", "ustar"};
    for (const char* format : formats) {
        SCOPED_TRACE(format);
        vdtest::TempDir dir;
        dir.write("src/a.txt", "a\n");
        dir.write("src/gone.txt", "gone\n");
        // The last part is exactly 100 bytes: 6 for the accented word and its space, 90 letters
        // and ".txt". Behind "./sub/" the whole is 106, so ustar just fits it by splitting at the
        // "/", while gnu needs a long-name record.
        dir.write("src/sub/caf\xc3\xa9 " + std::string(90, 'n') + ".txt", "long\n");
        // Here 127 bytes split into a prefix of 62 and a name of 64. A rewrite that copied the
        // name field without the prefix would lose the folder.
        dir.write("src/" + std::string(60, 'd') + "/" + std::string(60, 'e') + ".txt", "prefixed\n");
        const fs::path archive = dir / "a.tar";
        // The owner and group are made up, and the mode is set by hand, so that values taken from
        // the running user or from defaults instead of the old header would show in the listing.
        ASSERT_EQ(RewriteShell("chmod 0640 " + Q(dir / "src/a.txt") + " && tar --format=" + format +
                               " --owner=someone:1234 --group=staff:99 -C " + Q(dir / "src") + " -cf " +
                               Q(archive) + " . 2>/dev/null"),
                  0);
        // Neither listing is sorted, so the comparison also holds the kept members to their old
        // order.
        const std::string before = CommandOutput("tar -tvf " + Q(archive) + " | grep -v gone.txt");
        vdxTarUntar tar(0, false);
        // No unpack folder was made in this test; a queue of deletions has to work without one.
        ASSERT_EQ(tar.UpdateTarArchive(wxString((dir / "unpack").string()), wxString(archive.string()),
                                       {Deletion(archive, "gone.txt")}),
                  1)
            << tar.LastError();
        EXPECT_EQ(CommandOutput("tar -tvf " + Q(archive)), before);
    }
}

TEST(TarRewrite, ASingleCompressedFileTakesItsNewContent)
{
    for (const char* tool : {"gzip", "bzip2"}) {
        SCOPED_TRACE(tool);
        vdtest::TempDir dir;
        const std::string ext = std::string(tool) == "gzip" ? ".gz" : ".bz2";
        dir.write("notes.txt", "old\n");
        // The file in the unpack folder has the archive's name less its last suffix, "notes.txt"
        // for "notes.txt.gz". There is no member list in such an archive to match against.
        const fs::path archive = dir / ("notes.txt" + ext);
        ASSERT_EQ(RewriteShell(std::string(tool) + " -c " + Q(dir / "notes.txt") + " > " + Q(archive)), 0);
        dir.write("unpack/notes.txt", "new notes\n");
        vdxTarUntar tar(0, false);
        ASSERT_EQ(tar.UpdateTarArchive(wxString((dir / "unpack").string()), wxString(archive.string()), {}), 1)
            << tar.LastError();
        EXPECT_EQ(CommandOutput(std::string(tool) + " -dc " + Q(archive)), "new notes\n");
        // Its only file cannot be deleted: the archive stays.
        EXPECT_EQ(tar.UpdateTarArchive(wxString((dir / "unpack").string()), wxString(archive.string()),
                                       {Deletion(archive, ("notes.txt"))}),
                  0);
        EXPECT_EQ(CommandOutput(std::string(tool) + " -dc " + Q(archive)), "new notes\n");
    }
}

// The update of an archive (args: the folder holding "unpack", the archive) that packs "unpack" and deletes
// "a.txt"; tells when it has started.
VD_CHILD_WORK(UpdateTar)
{
    const fs::path dir = args.at(0), archive = args.at(1);
    // Runs before the archive is touched, so the parent's delay counts from the update and not
    // from the launch of the process. If the parent cannot be told, the child leaves with 3 and
    // changes nothing.
    if (!vdtest::TellStarted())
        return 3;
    vdxTarUntar writer(0, false);
    // The result is dropped because the parent judges by the archive found on disk, whether or not
    // this call got to return.
    writer.UpdateTarArchive(wxString((dir / "unpack").string()), wxString(archive.string()),
                            {Deletion(archive, "a.txt")});
    return 0;
}

TEST(TarRewrite, ADamagedArchiveOrAKillLeavesTheOldArchiveWhole)
{
    vdtest::TempDir dir;
    dir.write("src/a.txt", "a\n");
    // Enough bytes that a kill lands while the new archive is written.
    ASSERT_EQ(RewriteShell("head -c 8000000 /dev/urandom > " + Q(dir / "src/big.bin")), 0);
    const fs::path cut = dir / "cut.tar.gz";
    // Random bytes hardly compress, so the packed stream is about 8 MB and the first 4000000 bytes
    // end inside big.bin. The damage therefore shows only after much has been read, when a writer
    // working on the archive itself would already have spoilt it.
    ASSERT_EQ(RewriteShell("tar -C " + Q(dir / "src") + " -czf - . | head -c 4000000 > " + Q(cut)), 0);
    const std::string cutBefore = CommandOutput("md5sum < " + Q(cut));
    dir.write("unpack/x.txt", "x\n");
    vdxTarUntar tar(0, false);
    EXPECT_EQ(tar.UpdateTarArchive(wxString((dir / "unpack").string()), wxString(cut.string()), {}), 0);
    EXPECT_FALSE(tar.LastError().empty());
    EXPECT_EQ(CommandOutput("md5sum < " + Q(cut)), cutBefore);
    EXPECT_TRUE(fs::exists(dir / "unpack/x.txt")) << "nothing packed, nothing taken from the folder";

    const fs::path archive = dir / "k.tar.gz";
    ASSERT_EQ(RewriteShell("tar -C " + Q(dir / "src") + " -czf " + Q(archive) + " ."), 0);
    const std::string oldList = CommandOutput("tar -tzf " + Q(archive) + " | sort");
    // A fixed seed keeps the series of delays the same from run to run, so a failing round can be
    // tried again.
    std::mt19937 random(7);
    constexpr int kKills = 30;
    int sawNew = 0;
    for (int i = 0; i < kKills; ++i) {
        // An update that finishes takes x.txt out of the folder, so it is put back for each round.
        dir.write("unpack/x.txt", "x\n");
        vdtest::RunningChild writer(UpdateTar, {dir.path().string(), archive.string()});
        ASSERT_TRUE(writer.WaitForStart());
        // Delays from 0 to 400 ms spread the kills over the start, the packing and, on a quick
        // machine, the time after the new archive is in place.
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 400000)(random)));
        writer.Kill();
        // Errors from tar are merged into the text, so a cut or broken archive cannot pass for
        // oldList.
        const std::string now = CommandOutput("tar -tzf " + Q(archive) + " 2>&1 | sort");
        const bool isOld = now == oldList;
        const bool isNew = now.find("x.txt") != std::string::npos && now.find("a.txt") == std::string::npos &&
                           now.find("big.bin") != std::string::npos;
        EXPECT_TRUE(isOld || isNew) << now;
        // After a finished update the archive has lost a.txt and gained x.txt, so it is packed
        // again to give the next round the old state. Only names are compared, so a fresh packing
        // matches oldList as well.
        if (isNew) {
            ++sawNew;
            ASSERT_EQ(RewriteShell("tar -C " + Q(dir / "src") + " -czf " + Q(archive) + " ."), 0);
        }
        // A killed writer cannot remove its unfinished file. The pattern stands outside the quotes
        // so that the shell expands it.
        RewriteShell("rm -f " + Q(dir.path()) + "/.k.tar.gz.vdx-*");
    }
    // If all 30 rounds saw the new archive, each kill came too late and the loop proved nothing
    // about interrupted writes.
    EXPECT_LT(sawNew, kKills) << "some kills landed mid-write";
}

} // namespace

// Files merged into a tar are stored under their names' own bytes, whatever the names are: tar lists them so,
// extraction makes them again under the same names, and a later rewrite finds them by the names a compare shows.
// Readers give every member after a global header its time over the member's header field: members written
// anew need a time record of their own.
TEST(TarRewrite, NewMembersKeepTheirTimesAfterAGlobalTime)
{
    vdtest::TempDir dir;
    dir.write("src/a.txt", "old a\n");
    dir.write("src/kept.txt", "kept\n");
    const fs::path archive = dir / "a.tar";
    // The global header says 1000 while each member's own field says 2000, so a reader that
    // honours the global record reports 1000. The cd lets the script open the files by their bare
    // member names.
    ASSERT_EQ(RewriteShell("cd " + Q(dir / "src") + " && python3 -c \"import tarfile, sys\n"
                           "t = tarfile.open(sys.argv[1], 'w', format=tarfile.PAX_FORMAT, pax_headers={'mtime': '1000'})\n"
                           "for n in ['a.txt', 'kept.txt']:\n"
                           "    i = t.gettarinfo(n); i.mtime = 2000; t.addfile(i, open(n, 'rb'))\n"
                           "t.close()\" " + Q(archive)),
              0);
    dir.write("unpack/a.txt", "new a\n");
    dir.write("unpack/new.txt", "added\n");
    // Fixed times, far from both 1000 and the present, show whether the files' own times were
    // stored.
    ASSERT_EQ(RewriteShell("touch -d @1600000000 " + Q(dir / "unpack/a.txt") + " " + Q(dir / "unpack/new.txt")), 0);
    vdxTarUntar tar(0, false);
    ASSERT_EQ(tar.UpdateTarArchive(wxString((dir / "unpack").string()), wxString(archive.string()), {}), 1)
        << tar.LastError();
    // kept.txt must still read as 1000, which shows the global header survived the rewrite.
    // Without records of their own the two new members would read as 1000 too.
    EXPECT_EQ(CommandOutput("python3 -c \"\nimport tarfile, sys\nwith tarfile.open(sys.argv[1]) as t:\n"
                            "    print(sorted((m.name, int(m.mtime)) for m in t.getmembers()))\n\" " + Q(archive)),
              "[('a.txt', 1600000000), ('kept.txt', 1000), ('new.txt', 1600000000)]\n");
    EXPECT_EQ(CommandOutput("tar -xOf " + Q(archive) + " a.txt"), "new a\n");
}

TEST(TarRewrite, AddedMembersKeepTheBytesOfTheirNames)
{
    // With these the fourth name is 131 bytes and splits into 121 and 9, within the 155 and 100
    // the fields hold. The fifth ends in a part of 125 bytes, too wide for the name field wherever
    // it is split.
    const std::string deep(120, 'd'), wide(120, 'w');
    const std::vector<std::string> names = {
        "\xff.txt",                 // not UTF-8
        "caf\xc3\xa9.txt",          // UTF-8
        "sub/caf\xe9.txt",          // a Latin-1 name in a folder
        deep + "\xfe/short.txt",    // fits only split at a "/"
        "sub/" + wide + "\xff.txt", // fits no header field
    };
    vdtest::TempDir dir;
    dir.write("src/kept.txt", "kept\n");
    const fs::path archive = dir / "a.tar";
    ASSERT_EQ(RewriteShell("tar -C " + Q(dir / "src") + " -cf " + Q(archive) + " kept.txt"), 0);
    // Each file's content repeats its name, so bytes stored under the wrong member are caught.
    for (const std::string& name : names)
        dir.write("unpack/" + name, "bytes of " + name);
    ASSERT_EQ(RewriteShell("chmod 0640 " + Q(dir / "unpack" / names[0]) + " " + Q(dir / "unpack" / names[1])), 0);
    vdxTarUntar tar(0, false);
    ASSERT_EQ(tar.UpdateTarArchive(wxString((dir / "unpack").string()), wxString(archive.string()), {}), 1)
        << tar.LastError();

    std::vector<std::string> expected = names;
    expected.push_back("kept.txt");
    // std::string compares its bytes as unsigned, the same order as sort under LC_ALL=C. In
    // another locale names with bytes such as "\xff" could come out elsewhere in the list.
    std::sort(expected.begin(), expected.end());
    std::string listing;
    for (const std::string& name : expected)
        listing += name + "\n";
    // The literal style stops tar from printing such bytes as octal escapes, which would not match
    // the names.
    EXPECT_EQ(CommandOutput("tar --quoting-style=literal -tf " + Q(archive) + " | LC_ALL=C sort"), listing);
    for (const std::string& name : names)
        EXPECT_EQ(CommandOutput("tar -xOf " + Q(archive) + " " + Q(name)), "bytes of " + name) << name;
    const auto modeOf = [&](const std::string& name) {
        // The first ten characters of a verbose line are the member's type and permission bits.
        return CommandOutput("tar --quoting-style=literal -tvf " + Q(archive) + " " + Q(name) + " | cut -c1-10");
    };
    EXPECT_EQ(modeOf(names[0]), "-rw-r-----\n");
    EXPECT_EQ(modeOf(names[1]), "-rw-r-----\n");

    const fs::path out = dir / "out";
    fs::create_directories(out);
    wxString folder = wxString(out.string());
    // The same names now go through our own extraction instead of tar's, and must give files with
    // the same bytes in their names.
    ASSERT_EQ(tar.UnPack(wxString(archive.string()).wc_str(), "", &folder, 0, ""), 1) << tar.LastError();
    for (const std::string& name : names)
        EXPECT_EQ(vdtest::readBytes(out / name), "bytes of " + name) << name;

    std::vector<stMergeOperations> deletions;
    for (const std::string& name : names) {
        deletions.push_back(Deletion(archive, ""));
        // The names are decoded with the conversion used for member names, so that a name such as
        // "\xff.txt" matches its member; the default conversion need not carry such bytes.
        deletions.back().sFileName = wxString(name.c_str(), vd_archive::MemberNameBytes());
    }
    ASSERT_EQ(tar.UpdateTarArchive(wxString(), wxString(archive.string()), deletions), 1) << tar.LastError();
    EXPECT_EQ(CommandOutput("tar -tf " + Q(archive)), "kept.txt\n");
}
