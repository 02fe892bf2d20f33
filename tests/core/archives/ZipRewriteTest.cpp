// Writing zip and jar archives anew after deletions and merges, checked with the real zip and unzip: members
// kept as stored, deleted (a folder with what lies below it), replaced and added; passwords, odd name bytes; a
// damaged archive, a failed write and kills mid-write leave the old archive whole.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "archives/MergeOperations.h"
#include "archives/UnzipZip.h"
#include "support/ChildWork.h"
#include "support/CommandOutput.h"
#include "support/FileSizeLimit.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

using vdtest::CommandOutput;

int ZipShell(const std::string& command) { return std::system(command.c_str()); }

std::string ZQ(const fs::path& p) { return "'" + p.string() + "'"; }
wxString ZW(const fs::path& p) { return wxString(p.string()); }

stMergeOperations ZipDeletion(const fs::path& archive, const char* member)
{
    stMergeOperations op;
    op.sPathFrom = ZW(archive);
    op.sFileName = member;
    op.btMode = kMergeOpDelete;
    return op;
}

// The archive's names in their order, as unzip lists them.
std::string Names(const fs::path& archive) { return CommandOutput("unzip -Z1 " + ZQ(archive)); }

TEST(ZipRewrite, MembersAreKeptDeletedReplacedAndAddedInZipsAndJars)
{
    for (const char* name : {"a.zip", "a.jar"}) {
        SCOPED_TRACE(name);
        const bool jar = std::string(name) == "a.jar";
        vdtest::TempDir dir;
        dir.write("src/a.txt", "old a\n");
        dir.write("src/b.txt", "bee\n");
        dir.write("src/docs/a.txt", "docs a\n");
        dir.write("src/mydocs/x.txt", "mine\n");
        dir.write("src/old/docs/c.txt", "old c\n");
        dir.write("src/stored.bin", std::string(3000, 'z'));
        const fs::path archive = dir / name;
        // stored.bin stays stored (-0): a copy that inflated and deflated again would change its method.
        ASSERT_EQ(ZipShell("cd " + ZQ(dir / "src") + " && zip -qr " + ZQ(archive) + " a.txt b.txt docs mydocs old" +
                           " && zip -q0 " + ZQ(archive) + " stored.bin"),
                  0);
        const std::string method = "unzip -Zv " + ZQ(archive) + " stored.bin | grep -i 'compression method'";
        const std::string storedBefore = CommandOutput(method);
        dir.write("unpack/a.txt", "new a\n");
        dir.write("unpack/fresh/n.txt", "added\n");
        CUnzipZip zip(0, false);
        ASSERT_EQ(zip.UpdateZip(ZW(dir / "unpack"), ZW(archive), "",
                                {ZipDeletion(archive, "b.txt"), ZipDeletion(archive, "docs")}),
                  1)
            << zip.LastError();
        EXPECT_EQ(ZipShell("unzip -tq " + ZQ(archive) + " > /dev/null"), 0);
        const std::string expected = std::string("mydocs/\nmydocs/x.txt\nold/\nold/docs/\nold/docs/c.txt\nstored.bin\n") +
                                     (jar ? "" : "fresh/\n") + "a.txt\nfresh/n.txt\n";
        EXPECT_EQ(Names(archive), expected) << "docs goes with what it holds; a new folder's entry comes first";
        EXPECT_EQ(CommandOutput("unzip -p " + ZQ(archive) + " a.txt"), "new a\n");
        EXPECT_EQ(CommandOutput("unzip -p " + ZQ(archive) + " fresh/n.txt"), "added\n");
        EXPECT_EQ(CommandOutput("unzip -p " + ZQ(archive) + " old/docs/c.txt"), "old c\n");
        EXPECT_EQ(CommandOutput(method), storedBefore);
        EXPECT_TRUE(fs::is_empty(dir / "unpack")) << "what was packed leaves the folder";
        EXPECT_EQ(CommandOutput("ls -A " + ZQ(dir.path()) + " | grep -c vdx-"), "0\n") << "no file is left beside";
        // Nothing queued and nothing to add: the archive is not touched.
        const auto before = fs::last_write_time(archive);
        ASSERT_EQ(zip.UpdateZip(ZW(dir / "unpack"), ZW(archive), "", {}), 1);
        EXPECT_EQ(fs::last_write_time(archive), before);
        // A queue for another archive does not concern this one.
        ASSERT_EQ(zip.UpdateZip(ZW(dir / "unpack"), ZW(archive), "", {ZipDeletion(dir / "other.zip", "a.txt")}), 1);
        EXPECT_EQ(fs::last_write_time(archive), before);
    }
}

// A self-extracting archive: the program joined ahead of the members is written back ahead of them, and the new
// offsets count from the file's start, whether the old ones did or not.
TEST(ZipRewrite, AProgramAheadOfTheArchiveStaysAhead)
{
    const std::string program = "#!/bin/sh\necho unpack\nexit 0\n" + std::string(3000, '\0');
    const char* const members = "zip -q ../inner.zip kept.txt gone.txt";
    const char* const noMembers = "python3 -c \"import zipfile; zipfile.ZipFile('../inner.zip', 'w').close()\"";
    const char* const cat = "cat ../stub ../inner.zip > ../a.zip";
    const struct {
        const char* how;
        const char* inner; // run in src: makes ../inner.zip
        std::string join;  // joins ../stub and ../inner.zip into ../a.zip
        const char* names; // the members after gone.txt is deleted and new.txt added
    } joins[] = {
        {"joined by cat, offsets from the archive's start", members, cat, "kept.txt\nnew.txt\n"},
        {"offsets moved to count from the file's start", members, cat + std::string(" && zip -qA ../a.zip"),
         "kept.txt\nnew.txt\n"},
        // Without members only the directory tells where the archive starts.
        {"an empty archive joined by cat", noMembers, cat, "new.txt\n"},
    };
    for (const auto& j : joins) {
        SCOPED_TRACE(j.how);
        vdtest::TempDir dir;
        dir.write("stub", program);
        dir.write("src/kept.txt", "kept\n");
        dir.write("src/gone.txt", "gone\n");
        const fs::path archive = dir / "a.zip";
        ASSERT_EQ(ZipShell("cd " + ZQ(dir / "src") + " && " + j.inner + " && " + j.join), 0);
        dir.write("unpack/new.txt", "new\n");
        CUnzipZip zip(0, false);
        ASSERT_EQ(zip.UpdateZip(ZW(dir / "unpack"), ZW(archive), "", {ZipDeletion(archive, "gone.txt")}), 1)
            << zip.LastError();
        EXPECT_EQ(vdtest::readBytes(archive).substr(0, program.size()), program) << "the program was lost";
        EXPECT_EQ(CommandOutput("sh " + ZQ(archive)), "unpack\n");
        // unzip warns (exit 1) of offsets that do not count from the file's start.
        EXPECT_EQ(ZipShell("unzip -tq " + ZQ(archive) + " > /dev/null 2>&1"), 0);
        EXPECT_EQ(Names(archive), j.names);
        EXPECT_EQ(CommandOutput("unzip -p " + ZQ(archive) + " new.txt"), "new\n");
        if (j.inner == members) {
            EXPECT_EQ(CommandOutput("unzip -p " + ZQ(archive) + " kept.txt"), "kept\n");
        }
    }
}

TEST(ZipRewrite, EncryptedMembersStayEncryptedAndAddedFilesTakeThePassword)
{
    vdtest::TempDir dir;
    dir.write("src/secret.txt", "hidden\n");
    dir.write("src/gone.txt", "gone\n");
    // A name in Latin-1 bytes, as other systems write them: its bytes must come through unchanged.
    dir.write("src/caf\xe9.txt", "latin\n");
    const fs::path archive = dir / "s.zip";
    ASSERT_EQ(ZipShell("cd " + ZQ(dir / "src") + " && zip -q -P pw " + ZQ(archive) + " secret.txt gone.txt caf*"), 0);
    const std::string latinBefore = CommandOutput("unzip -Z1 " + ZQ(archive) + " | grep -a caf | od -c");
    dir.write("unpack/new.txt", "new secret\n");
    CUnzipZip zip(0, false);
    ASSERT_EQ(zip.UpdateZip(ZW(dir / "unpack"), ZW(archive), "pw", {ZipDeletion(archive, "gone.txt")}), 1)
        << zip.LastError();
    EXPECT_EQ(ZipShell("unzip -tq -P pw " + ZQ(archive) + " > /dev/null"), 0);
    EXPECT_EQ(CommandOutput("unzip -p -P pw " + ZQ(archive) + " secret.txt"), "hidden\n");
    EXPECT_EQ(CommandOutput("unzip -p -P pw " + ZQ(archive) + " new.txt"), "new secret\n");
    EXPECT_NE(ZipShell("unzip -p -P wrong " + ZQ(archive) + " new.txt > /dev/null 2>&1"), 0)
        << "the added file is encrypted";
    EXPECT_NE(ZipShell("unzip -p -P wrong " + ZQ(archive) + " secret.txt > /dev/null 2>&1"), 0);
    EXPECT_EQ(CommandOutput("unzip -Z1 " + ZQ(archive) + " | grep -a caf | od -c"), latinBefore);
    EXPECT_NE(latinBefore.find("351"), std::string::npos) << latinBefore;
    EXPECT_EQ(Names(archive).find("gone.txt"), std::string::npos);
    // The program's own reader takes what it wrote.
    CUnzipZip reader(0, false);
    wxString into = ZW(dir / "out");
    fs::create_directories(dir / "out");
    ASSERT_EQ(reader.Unzip("pw", ZW(archive).wc_str(), &into, 0, ""), 1) << reader.LastError();
    EXPECT_EQ(vdtest::readBytes(dir / "out/new.txt"), "new secret\n");
}

// Files merged into a zip keep their names' own bytes: stored so, and extracted again under the same names.
TEST(ZipRewrite, AddedMembersKeepTheBytesOfTheirNames)
{
    const std::vector<std::string> names = {"\xff.txt", "caf\xc3\xa9.txt", "sub/caf\xe9.txt"};
    vdtest::TempDir dir;
    dir.write("src/kept.txt", "kept\n");
    const fs::path archive = dir / "a.zip";
    ASSERT_EQ(ZipShell("cd " + ZQ(dir / "src") + " && zip -q " + ZQ(archive) + " kept.txt"), 0);
    for (const std::string& name : names)
        dir.write("unpack/" + name, "bytes of " + name);
    CUnzipZip zip(0, false);
    ASSERT_EQ(zip.UpdateZip(ZW(dir / "unpack"), ZW(archive), "", {}), 1) << zip.LastError();
    // The stored bytes: a name without the UTF-8 flag is read as code page 437, which gives its bytes back.
    dir.write("names.py", "import sys, zipfile\n"
                          "for i in zipfile.ZipFile(sys.argv[1]).infolist():\n"
                          "    code = 'utf-8' if i.flag_bits & 0x800 else 'cp437'\n"
                          "    sys.stdout.buffer.write(i.filename.encode(code))\n"
                          "    sys.stdout.buffer.write(b'\\n')\n");
    std::vector<std::string> sorted = names;
    sorted.push_back("kept.txt");
    std::sort(sorted.begin(), sorted.end());
    std::string expected;
    for (const std::string& name : sorted)
        expected += name + "\n";
    EXPECT_EQ(CommandOutput("python3 " + ZQ(dir / "names.py") + " " + ZQ(archive) + " | grep -av '/$' | LC_ALL=C sort"),
              expected);
    CUnzipZip reader(0, false);
    wxString into = ZW(dir / "out");
    fs::create_directories(dir / "out");
    ASSERT_EQ(reader.Unzip("", ZW(archive).wc_str(), &into, 0, ""), 1) << reader.LastError();
    for (const std::string& name : names)
        EXPECT_EQ(vdtest::readBytes(dir / "out" / name), "bytes of " + name) << name;
}

TEST(ZipRewrite, DeletionsMatchMembersByTheirExtractedPathWhateverTheirStoredName)
{
    vdtest::TempDir dir;
    const fs::path archive = dir / "n.zip";
    // Stored names no packer here writes: a "." or empty part, unsafe ones, non-ASCII, a folder's near-twin.
    const char* script = R"(
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED) as z:
    for name in ["./dot.txt", "d//e.txt", "a/./b.txt", "../up.txt", "/abs.txt", "caf\u00e9/x.txt",
                 "docs/a.txt", "docsmore.txt", "keep/", "keep/k.txt", "d/keep.txt"]:
        z.writestr(name, "bytes of " + name + "\n" * 40)
)";
    dir.write("make.py", script);
    ASSERT_EQ(ZipShell("python3 " + ZQ(dir / "make.py") + " " + ZQ(archive)), 0);
    const std::string keptBytes = CommandOutput("unzip -p " + ZQ(archive) + " keep/k.txt docsmore.txt");
    stMergeOperations accented = ZipDeletion(archive, "");
    accented.sFileName = wxString::FromUTF8("caf\xc3\xa9");
    CUnzipZip zip(0, false);
    ASSERT_EQ(zip.UpdateZip(wxString(), ZW(archive), "",
                            {ZipDeletion(archive, "dot.txt"), ZipDeletion(archive, "d/e.txt"),
                             ZipDeletion(archive, "a/b.txt"), ZipDeletion(archive, "up.txt"),
                             ZipDeletion(archive, "abs.txt"), accented, ZipDeletion(archive, "docs")}),
              1)
        << zip.LastError();
    EXPECT_EQ(ZipShell("unzip -tq " + ZQ(archive) + " > /dev/null"), 0);
    // Names that would leave the unpack folder have no extracted path, so no deletion reaches them.
    EXPECT_EQ(Names(archive), "../up.txt\n/abs.txt\ndocsmore.txt\nkeep/\nkeep/k.txt\nd/keep.txt\n");
    EXPECT_EQ(CommandOutput("unzip -p " + ZQ(archive) + " keep/k.txt docsmore.txt"), keptBytes);
}

// The update of an archive (args: the folder holding "unpack", the archive) that packs "unpack" and deletes
// "a.txt"; tells when it has started.
VD_CHILD_WORK(UpdateZip)
{
    const fs::path dir = args.at(0), archive = args.at(1);
    if (!vdtest::TellStarted())
        return 3;
    CUnzipZip writer(0, false);
    writer.UpdateZip(ZW(dir / "unpack"), ZW(archive), "", {ZipDeletion(archive, "a.txt")});
    return 0;
}

// As UpdateZip, on a disk that fills part way: 0 when the write fails and says why.
VD_CHILD_WORK(UpdateZipOnFillingDisk)
{
    const fs::path dir = args.at(0), archive = args.at(1);
    const vdtest::FileSizeLimit small(1000000);
    CUnzipZip writer(0, false);
    const int result = writer.UpdateZip(ZW(dir / "unpack"), ZW(archive), "", {ZipDeletion(archive, "a.txt")});
    return result == 0 && !writer.LastError().empty() ? 0 : 1;
}

TEST(ZipRewrite, ADamagedArchiveAFailedWriteOrAKillLeavesTheOldArchiveWhole)
{
    vdtest::TempDir dir;
    dir.write("src/a.txt", "a\n");
    // Enough bytes that a kill lands while the new archive is written.
    ASSERT_EQ(ZipShell("head -c 8000000 /dev/urandom > " + ZQ(dir / "src/big.bin")), 0);
    const fs::path archive = dir / "k.zip";
    ASSERT_EQ(ZipShell("cd " + ZQ(dir / "src") + " && zip -q " + ZQ(archive) + " a.txt big.bin"), 0);
    const std::string oldSum = CommandOutput("md5sum < " + ZQ(archive));

    const fs::path cut = dir / "cut.zip";
    ASSERT_EQ(ZipShell("head -c 4000000 " + ZQ(archive) + " > " + ZQ(cut)), 0);
    const std::string cutSum = CommandOutput("md5sum < " + ZQ(cut));
    dir.write("unpack/x.txt", "x\n");
    CUnzipZip zip(0, false);
    EXPECT_EQ(zip.UpdateZip(ZW(dir / "unpack"), ZW(cut), "", {}), 0);
    EXPECT_FALSE(zip.LastError().empty());
    EXPECT_EQ(CommandOutput("md5sum < " + ZQ(cut)), cutSum);
    EXPECT_TRUE(fs::exists(dir / "unpack/x.txt")) << "nothing packed, nothing taken from the folder";

    // A disk that fills part way: the write fails and the old archive stays.
    EXPECT_EQ(vdtest::ExitCodeInChild(UpdateZipOnFillingDisk, {dir.path().string(), archive.string()}), 0)
        << "the failed write is told";
    EXPECT_EQ(CommandOutput("md5sum < " + ZQ(archive)), oldSum);
    EXPECT_TRUE(fs::exists(dir / "unpack/x.txt"));
    EXPECT_EQ(CommandOutput("ls -A " + ZQ(dir.path()) + " | grep -c vdx-"), "0\n");

    const std::string oldList = Names(archive);
    std::mt19937 random(11);
    constexpr int kKills = 30;
    int sawNew = 0;
    for (int i = 0; i < kKills; ++i) {
        dir.write("unpack/x.txt", "x\n");
        vdtest::RunningChild writer(UpdateZip, {dir.path().string(), archive.string()});
        ASSERT_TRUE(writer.WaitForStart());
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 150000)(random)));
        writer.Kill();
        const bool whole = ZipShell("unzip -tq " + ZQ(archive) + " > /dev/null 2>&1") == 0;
        const std::string now = Names(archive);
        EXPECT_TRUE(whole && (now == oldList || now == "big.bin\nx.txt\n")) << now;
        if (now != oldList) {
            ++sawNew;
            fs::remove(archive);
            ASSERT_EQ(ZipShell("cd " + ZQ(dir / "src") + " && zip -q " + ZQ(archive) + " a.txt big.bin"), 0);
        }
        ZipShell("rm -f " + ZQ(dir.path()) + "/.k.zip.vdx-*");
    }
    EXPECT_LT(sawNew, kKills) << "some kills landed mid-write";
}

} // namespace
