// Members deleted and renamed in tar archives that GNU tar and Python's tarfile write, read back by tarfile:
// every other member the same bytes in the same place, the renamed one its old header under its new name, and an
// archive that cannot be rewritten, or a rewrite killed midway, left as it was.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "duplicates/TarMemberRewrite.h"
#include "support/ChildWork.h"
#include "support/CommandOutput.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

std::string Quoted(const fs::path& p) { return "'" + p.string() + "'"; }

void MemberShell(const std::string& command) { ASSERT_EQ(std::system(command.c_str()), 0) << command; }

// One line a member, in archive order: its header as tarfile reads it, the digest of its content and of the
// archive's bytes from its first header to the end of its data.
std::string Members(const fs::path& archive)
{
    return vdtest::CommandOutput("python3 -c \"\nimport tarfile, hashlib, sys\nraw = open(sys.argv[1], 'rb').read()\n"
                  "with tarfile.open(sys.argv[1]) as t:\n    for m in t.getmembers():\n"
                  "        end = m.offset_data + (m.size + 511) // 512 * 512 if m.isreg() else m.offset_data\n"
                  "        data = t.extractfile(m).read() if m.isreg() else b''\n"
                  "        print(m.name, m.type, m.size, m.mtime, oct(m.mode), m.uid, m.gid, m.uname, m.gname,"
                  " m.linkname, hashlib.sha256(data).hexdigest()[:16], hashlib.sha256(raw[m.offset:end])"
                  ".hexdigest()[:16], sep='|')\n\" " +
                  Quoted(archive));
}

std::vector<std::string> MemberLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t at = 0;
    for (size_t end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
        lines.push_back(text.substr(at, end - at));
    return lines;
}

std::string MemberNameOf(const std::string& line) { return line.substr(0, line.find('|')); }
// The line less its name and its raw digest: what a rename keeps.
std::string HeaderOf(const std::string& line)
{
    return line.substr(line.find('|'), line.rfind('|') - line.find('|'));
}

// Longer than a header's name field, in two folders so that a ustar header can split it.
const std::string kLong = std::string(60, 'n') + "/" + std::string(60, 'm');

// An archive of regular members (two in a folder, one of a long name, one of a non-ASCII name), a folder and a
// link, in the given format.
void MakeArchive(const vdtest::TempDir& dir, const fs::path& archive, const std::string& format)
{
    dir.write("src/a.txt", "alpha\n");
    dir.write("src/dir/b.txt", "beta\n");
    dir.write("src/dir/c.txt", "gamma\n");
    dir.write("src/" + kLong + "/d.txt", "delta\n");
    dir.write("src/\xc3\xa9t\xc3\xa9.txt", "summer\n");
    fs::create_symlink("a.txt", dir.path() / "src/link");
    if (format == "python-pax") {
        MemberShell("cd " + Quoted(dir / "src") + " && python3 -c \"import tarfile, sys\n"
              "t = tarfile.open(sys.argv[1], 'w', format=tarfile.PAX_FORMAT)\n"
              "for n in ['a.txt', 'dir', 'dir/b.txt', 'dir/c.txt', '" + kLong + "/d.txt', '\xc3\xa9t\xc3\xa9.txt', 'link']:\n"
              "    t.add(n, recursive=False)\nt.close()\" " + Quoted(archive));
        return;
    }
    MemberShell("cd " + Quoted(dir / "src") + " && tar --format=" + format + " -cf " + Quoted(archive) +
          " a.txt dir " + kLong + " \xc3\xa9t\xc3\xa9.txt link");
}

TEST(TarMemberRewrite, DeletedMembersGoAndEveryOtherStaysByteForByte)
{
    for (const char* format : {"gnu", "posix", "ustar", "python-pax"}) {
        SCOPED_TRACE(format);
        vdtest::TempDir dir;
        const fs::path archive = dir / "t.tar";
        MakeArchive(dir, archive, format);
        const std::vector<std::string> before = MemberLines(Members(archive));
        ASSERT_GE(before.size(), 7u);
        TarMemberEdits edits;
        edits.remove = {"dir/b.txt", wxString::FromUTF8(kLong + "/d.txt")};
        wxString error;
        ASSERT_TRUE(RewriteTarMembers(wxString::FromUTF8(archive.string()), edits, error)) << error;
        std::vector<std::string> expected;
        for (const std::string& line : before)
            if (MemberNameOf(line) != "dir/b.txt" && MemberNameOf(line) != kLong + "/d.txt")
                expected.push_back(line);
        EXPECT_EQ(MemberLines(Members(archive)), expected);
        EXPECT_EQ(vdtest::CommandOutput("tar -tf " + Quoted(archive) + " >/dev/null 2>&1; echo $?"), "0\n") << "tar reads it";
    }
}

TEST(TarMemberRewrite, AReplacedMemberTakesTheFilesBytesAndTimeInItsPlaceUnderItsName)
{
    // Longer than the old member and not a whole block, so the padding and every later offset move.
    const std::string edited = "gamma, edited\n" + std::string(700, 'g');
    for (const char* format : {"gnu", "posix", "ustar", "python-pax"}) {
        SCOPED_TRACE(format);
        vdtest::TempDir dir;
        const fs::path archive = dir / "t.tar";
        MakeArchive(dir, archive, format);
        const std::vector<std::string> before = MemberLines(Members(archive));
        const fs::path copy = dir.write("edited/c.txt", edited);
        const auto when = fs::file_time_type::clock::now() - std::chrono::hours(50);
        fs::last_write_time(copy, when);
        TarMemberEdits edits;
        edits.replace = {{"dir/c.txt", wxString::FromUTF8(copy.string())}};
        wxString error;
        ASSERT_TRUE(RewriteTarMembers(wxString::FromUTF8(archive.string()), edits, error)) << error;
        const std::vector<std::string> after = MemberLines(Members(archive));
        ASSERT_EQ(after.size(), before.size());
        for (size_t i = 0; i < before.size(); ++i) {
            if (MemberNameOf(before[i]) != "dir/c.txt") {
                // Same header and content; only its place in the archive may have moved.
                EXPECT_EQ(before[i].substr(0, before[i].rfind('|')), after[i].substr(0, after[i].rfind('|')));
                continue;
            }
            EXPECT_EQ(MemberNameOf(after[i]), "dir/c.txt");
            EXPECT_NE(after[i].find("|" + std::to_string(edited.size()) + "|"), std::string::npos) << after[i];
        }
        EXPECT_EQ(vdtest::CommandOutput("tar -xOf " + Quoted(archive) + " dir/c.txt"), edited);
        const std::string mtime = vdtest::CommandOutput("tar --full-time -tvf " + Quoted(archive) + " dir/c.txt");
        EXPECT_EQ(vdtest::CommandOutput("date -r " + Quoted(copy) + " '+%Y-%m-%d %H:%M:%S'").substr(0, 19),
                  mtime.substr(mtime.find(" 20") + 1, 19))
            << mtime;
    }
    // A replacement that cannot be read leaves the archive as it was.
    vdtest::TempDir dir;
    const fs::path archive = dir / "t.tar";
    MakeArchive(dir, archive, "gnu");
    const std::string bytes = vdtest::readBytes(archive);
    TarMemberEdits edits;
    edits.replace = {{"dir/c.txt", wxString::FromUTF8((dir / "missing.txt").string())}};
    wxString error;
    EXPECT_FALSE(RewriteTarMembers(wxString::FromUTF8(archive.string()), edits, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(vdtest::readBytes(archive), bytes);
}

// The header's time field holds eleven octal digits of seconds from 1970: any other time of the replacing file
// goes whole in an extended record, and the field holds what it can, closed as readers expect.
TEST(TarMemberRewrite, AReplacedMembersTimeTheHeaderCannotHoldGoesInAnExtendedRecord)
{
    for (const std::int64_t when : {std::int64_t{-315619200}, std::int64_t{10000000000}}) {
        for (const char* format : {"gnu", "posix", "ustar", "python-pax"}) {
            SCOPED_TRACE(testing::Message() << format << " at " << when);
            vdtest::TempDir dir;
            const fs::path archive = dir / "t.tar";
            MakeArchive(dir, archive, format);
            const fs::path copy = dir.write("edited/c.txt", "gamma, edited\n");
            MemberShell("touch -d @" + std::to_string(when) + " " + Quoted(copy));
            TarMemberEdits edits;
            edits.replace = {{"dir/c.txt", wxString::FromUTF8(copy.string())}};
            wxString error;
            ASSERT_TRUE(RewriteTarMembers(wxString::FromUTF8(archive.string()), edits, error)) << error;
            EXPECT_EQ(vdtest::CommandOutput("python3 -c \"\nimport tarfile, sys\nraw = open(sys.argv[1], 'rb').read()\n"
                                            "with tarfile.open(sys.argv[1]) as t:\n    m = t.getmember('dir/c.txt')\n"
                                            "    print(int(m.mtime), raw[m.offset + 136:m.offset + 148])\n\" " +
                                            Quoted(archive)),
                      std::to_string(when) + (when < 0 ? " b'00000000000" : " b'77777777777") + "\\x00'\n");
            const std::string listed = vdtest::CommandOutput("TZ=UTC tar --full-time -tvf " + Quoted(archive) + " dir/c.txt");
            EXPECT_NE(listed.find(vdtest::CommandOutput("date -u -d @" + std::to_string(when) + " '+%Y-%m-%d %H:%M:%S'")
                                      .substr(0, 19)),
                      std::string::npos)
                << listed;
            EXPECT_EQ(vdtest::CommandOutput("tar -xOf " + Quoted(archive) + " dir/c.txt"), "gamma, edited\n");
        }
    }
}

// A global header's time counts for every member after it, over their header fields (the members here hold 2000
// there, the global header 1000): a replaced member must carry its own time where readers take it first.
TEST(TarMemberRewrite, AReplacedMembersTimeHoldsAfterAGlobalTime)
{
    vdtest::TempDir dir;
    dir.write("src/a.txt", "alpha\n");
    dir.write("src/c.txt", "gamma\n");
    const fs::path archive = dir / "t.tar";
    MemberShell("cd " + Quoted(dir / "src") + " && python3 -c \"import tarfile, sys\n"
          "t = tarfile.open(sys.argv[1], 'w', format=tarfile.PAX_FORMAT, pax_headers={'mtime': '1000'})\n"
          "for n in ['a.txt', 'c.txt']:\n"
          "    i = t.gettarinfo(n); i.mtime = 2000; t.addfile(i, open(n, 'rb'))\n"
          "t.close()\" " + Quoted(archive));
    const fs::path copy = dir.write("edited/c.txt", "gamma, edited\n");
    MemberShell("touch -d @1600000000 " + Quoted(copy));
    TarMemberEdits edits;
    edits.replace = {{"c.txt", wxString::FromUTF8(copy.string())}};
    wxString error;
    ASSERT_TRUE(RewriteTarMembers(wxString::FromUTF8(archive.string()), edits, error)) << error;
    EXPECT_EQ(vdtest::CommandOutput("python3 -c \"\nimport tarfile, sys\nwith tarfile.open(sys.argv[1]) as t:\n"
                                    "    print(t.pax_headers.get('mtime'), int(t.getmember('a.txt').mtime),"
                                    " int(t.getmember('c.txt').mtime))\n\" " + Quoted(archive)),
              "1000 1000 1600000000\n")
        << "the global header stays, the kept member keeps the time it had";
    EXPECT_EQ(vdtest::CommandOutput("tar -xOf " + Quoted(archive) + " c.txt"), "gamma, edited\n");
}

TEST(TarMemberRewrite, ARenamedMemberKeepsItsPlaceItsHeaderAndItsBytes)
{
    struct Case {
        const char* format;
        std::string from, to;
    } cases[] = {
        {"gnu", "dir/c.txt", "dir/renamed.txt"},
        {"gnu", "dir/c.txt", "dir/" + std::string(120, 'r') + ".txt"},
        {"gnu", kLong + "/d.txt", kLong + "/e.txt"},
        {"posix", "dir/c.txt", "dir/" + std::string(120, 'r') + ".txt"},
        {"ustar", "dir/c.txt", "dir/" + std::string(99, 'r')},
        {"python-pax", "\xc3\xa9t\xc3\xa9.txt", "\xc3\xa9t\xc3\xa9 2.txt"},
        {"python-pax", kLong + "/d.txt", kLong + "/short.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + c.to);
        vdtest::TempDir dir;
        const fs::path archive = dir / "t.tar";
        MakeArchive(dir, archive, c.format);
        const std::vector<std::string> before = MemberLines(Members(archive));
        TarMemberEdits edits;
        edits.rename[wxString::FromUTF8(c.from)] = wxString::FromUTF8(c.to);
        wxString error;
        ASSERT_TRUE(RewriteTarMembers(wxString::FromUTF8(archive.string()), edits, error)) << error;
        const std::vector<std::string> after = MemberLines(Members(archive));
        ASSERT_EQ(after.size(), before.size());
        for (size_t i = 0; i < before.size(); ++i) {
            if (MemberNameOf(before[i]) != c.from) {
                EXPECT_EQ(after[i], before[i]);
                continue;
            }
            EXPECT_EQ(MemberNameOf(after[i]), c.to);
            EXPECT_EQ(HeaderOf(after[i]), HeaderOf(before[i])) << "type, size, time, mode, owner, content";
        }
    }
}

// The rename of "a.txt" to "b.txt" in a tar (args: the archive); tells when it has started.
VD_CHILD_WORK(RenameTarMember)
{
    if (!vdtest::TellStarted())
        return 3;
    TarMemberEdits edits;
    edits.rename["a.txt"] = "b.txt";
    wxString ignored;
    RewriteTarMembers(wxString::FromUTF8(args.at(0)), edits, ignored);
    return 0;
}

TEST(TarMemberRewrite, AMissingMemberADamagedArchiveOrAKillLeavesTheArchiveAsItWas)
{
    vdtest::TempDir dir;
    const fs::path archive = dir / "t.tar";
    MakeArchive(dir, archive, "gnu");
    const std::string before = vdtest::CommandOutput("md5sum < " + Quoted(archive));
    TarMemberEdits missing;
    missing.remove = {"a.txt", "no/such.txt"};
    wxString error;
    EXPECT_FALSE(RewriteTarMembers(wxString::FromUTF8(archive.string()), missing, error));
    EXPECT_TRUE(error.Contains("no/such.txt")) << error;
    EXPECT_EQ(vdtest::CommandOutput("md5sum < " + Quoted(archive)), before);

    const fs::path cut = dir / "cut.tar";
    MemberShell("head -c 2000 " + Quoted(archive) + " > " + Quoted(cut));
    const std::string cutBefore = vdtest::CommandOutput("md5sum < " + Quoted(cut));
    TarMemberEdits late;
    late.remove = {"link"};
    error.clear();
    EXPECT_FALSE(RewriteTarMembers(wxString::FromUTF8(cut.string()), late, error));
    EXPECT_TRUE(error.Contains("damaged")) << error;
    EXPECT_EQ(vdtest::CommandOutput("md5sum < " + Quoted(cut)), cutBefore);
    EXPECT_EQ(vdtest::CommandOutput("ls -a " + Quoted(dir.path()) + " | grep -c '^\\.'"), "2\n") << "no copy left beside";

    // An extended size that is no number is damage, not a size of nought or of its leading digits.
    for (const char* size : {"12x", "", "-5"}) {
        SCOPED_TRACE(size);
        const fs::path bad = dir / "badsize.tar";
        MemberShell("cd " + Quoted(dir / "src") + " && python3 -c \"import tarfile, sys, io\n"
              "t = tarfile.open(sys.argv[1], 'w', format=tarfile.PAX_FORMAT)\n"
              "i = tarfile.TarInfo('x.txt'); i.size = 12; i.pax_headers = {'size': sys.argv[2]}\n"
              "t.addfile(i, io.BytesIO(b'twelve bytes')); t.close()\" " + Quoted(bad) + " '" + size + "'");
        const std::string badBefore = vdtest::CommandOutput("md5sum < " + Quoted(bad));
        TarMemberEdits rename;
        rename.rename["x.txt"] = "y.txt";
        error.clear();
        EXPECT_FALSE(RewriteTarMembers(wxString::FromUTF8(bad.string()), rename, error));
        EXPECT_TRUE(error.Contains("damaged")) << error;
        EXPECT_EQ(vdtest::CommandOutput("md5sum < " + Quoted(bad)), badBefore);
    }

    // Enough bytes that a kill lands while the copy is written.
    MemberShell("head -c 30000000 /dev/urandom > " + Quoted(dir / "src/big.bin"));
    const fs::path big = dir / "big.tar";
    MemberShell("cd " + Quoted(dir / "src") + " && tar -cf " + Quoted(big) + " a.txt big.bin dir && cp " + Quoted(big) + " " +
          Quoted(dir / "big.orig"));
    const std::string old = vdtest::CommandOutput("md5sum < " + Quoted(big));
    std::mt19937 random(11);
    constexpr int kKills = 20;
    int sawNew = 0;
    for (int i = 0; i < kKills; ++i) {
        vdtest::RunningChild writer(RenameTarMember, {big.string()});
        ASSERT_TRUE(writer.WaitForStart());
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 60000)(random)));
        writer.Kill();
        const std::string now = vdtest::CommandOutput("md5sum < " + Quoted(big));
        const std::string names = vdtest::CommandOutput("tar -tf " + Quoted(big) + " 2>&1");
        const bool isNew = names.find("b.txt") != std::string::npos && names.find("a.txt") == std::string::npos &&
                           names.find("big.bin") != std::string::npos;
        EXPECT_TRUE(now == old || isNew) << names;
        if (isNew) {
            ++sawNew;
            MemberShell("cp " + Quoted(dir / "big.orig") + " " + Quoted(big));
        }
        MemberShell("rm -f " + Quoted(dir.path()) + "/.big.tar.*");
    }
    EXPECT_LT(sawNew, kKills) << "some kills landed mid-write";
}

} // namespace
