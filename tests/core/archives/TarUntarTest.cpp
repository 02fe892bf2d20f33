// Extracting and measuring tar-family archives made by the real tar, gzip and bzip2, and hostile ones.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "archives/TarUntar.h"
#include "support/ScopedLocale.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

int Sh(const std::string& command) { return std::system(command.c_str()); }

wxString W(const fs::path& p) { return wxString(p.string()); }

// A source tree: top/a.txt, top/dir/b.txt, top/dir/sub/c.txt, top/x/dir/d.txt, top/empty.txt.
fs::path MakeSource(const vdtest::TempDir& dir)
{
    dir.write("src/top/a.txt", "alpha\n");
    dir.write("src/top/dir/b.txt", std::string(70000, 'b'));
    dir.write("src/top/dir/sub/c.txt", "gamma\n");
    dir.write("src/top/x/dir/d.txt", "delta\n");
    dir.write("src/top/empty.txt", "");
    Sh("touch -d '2021-03-04 05:06:07' '" + (dir / "src/top/a.txt").string() + "'");
    return dir / "src";
}

TEST(TarUntar, KindsComeFromTheName)
{
    struct Row {
        const char* path;
        const char* kind;
    };
    const Row rows[] = {{"/x/A.TAR.GZ", "tar.gz"}, {"a.tgz", "tgz"}, {"x.tb2", "tb2"}, {"data.2023.tar", "tar"},
                        {"/p/a.tar.bz2", "tar.bz2"}, {"one.gz", "gz"}, {"one.bz2", "bz2"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.path);
        EXPECT_TRUE(vdxTarUntar::KindOf(r.path).IsSameAs(r.kind, false));
    }
}

TEST(TarUntar, EveryKindExtractsItsMembersByteForByte)
{
    vdtest::TempDir dir;
    const fs::path src = MakeSource(dir);
    const std::string s = "'" + src.string() + "'";
    struct Row {
        const char* name;
        std::string make;
    };
    const Row rows[] = {
        {"a.tar", "tar -C " + s + " -cf OUT top"},
        {"a.tar.gz", "tar -C " + s + " -czf OUT top"},
        {"a.tgz", "tar -C " + s + " -czf OUT top"},
        {"a.tar.bz2", "tar -C " + s + " -cjf OUT top"},
        {"a.tbz", "tar -C " + s + " -cjf OUT top"},
    };
    ::umask(022);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const fs::path archive = dir / r.name;
        std::string make = r.make;
        make.replace(make.find("OUT"), 3, "'" + archive.string() + "'");
        ASSERT_EQ(Sh(make), 0);
        const fs::path out = dir / (std::string("out-") + r.name);
        fs::create_directories(out);
        vdxTarUntar tar(1, false);
        wxString folder = out.string();
        ASSERT_EQ(tar.UnPack(W(archive).wc_str(), "", &folder, 0, ""), 1) << tar.LastError();
        EXPECT_EQ(folder, (out / "top").string()); // extended by the first folder member
        for (const char* f : {"top/a.txt", "top/dir/b.txt", "top/dir/sub/c.txt", "top/x/dir/d.txt", "top/empty.txt"})
            EXPECT_EQ(vdtest::readBytes(out / f), vdtest::readBytes(src / f)) << f;
        EXPECT_EQ(vdtest::ModeOf(out / "top/empty.txt") & 0777, 0644u);
        const auto written = fs::last_write_time(out / "top/a.txt");
        const auto original = fs::last_write_time(src / "top/a.txt");
        EXPECT_LE(std::chrono::abs(written - original), std::chrono::seconds(2));
        EXPECT_TRUE(vdtest::Tree(out) == std::vector<std::string>({"top", "top/a.txt", "top/dir", "top/dir/b.txt",
                                                                    "top/dir/sub", "top/dir/sub/c.txt",
                                                                    "top/empty.txt", "top/x", "top/x/dir",
                                                                    "top/x/dir/d.txt"}));
    }
}

TEST(TarUntar, AWantedNameSelectsItsFolderAndEveryPathHoldingIt)
{
    vdtest::TempDir dir;
    const fs::path src = MakeSource(dir);
    const fs::path archive = dir / "a.tar";
    ASSERT_EQ(Sh("tar -C '" + src.string() + "' -cf '" + archive.string() + "' top"), 0);
    vdxTarUntar tar(1, false);
    wxString name = "dir";
    ASSERT_EQ(tar.UnPackTo(archive.string(), name, W(dir / "out").wc_str(), 0, ""), 1) << tar.LastError();
    EXPECT_EQ(vdtest::Tree(dir / "out"),
              std::vector<std::string>({"top", "top/dir", "top/dir/b.txt", "top/dir/sub", "top/dir/sub/c.txt",
                                        "top/x", "top/x/dir", "top/x/dir/d.txt"}));
    // Measuring a folder's name gives its first member's size; with the kept members, their total.
    EXPECT_EQ(tar.GetArchiveDetails("top/dir", archive.string(), 0, 0), 0); // the folder member itself
    EXPECT_EQ(tar.GetArchiveDetails("top/dir/b.txt", archive.string(), 0, 0), 70000);
    tar.AddToRemove("top/dir/sub/c.txt");
    EXPECT_EQ(tar.GetArchiveDetails("top", archive.string(), 0, 1), 6 + 70000 + 6 + 0);
}

// A name asked for in the other case still selects its member under a Turkish locale, whose "I" lowers to a
// dotless i.
TEST(TarUntar, AWantedNameInTheOtherCaseSelectsUnderATurkishLocale)
{
    const vdtest::ScopedLocale turkish(LC_CTYPE, "tr_TR.UTF-8");
    ASSERT_TRUE(turkish) << "tr_TR.UTF-8 missing: run scripts/setup";
    EXPECT_TRUE(vdxTarUntar::IsSelected("TOP/SETUP.INI", "top/setup.ini"));
    EXPECT_TRUE(vdxTarUntar::IsSelected("top/bin/", "TOP/BIN"));
    EXPECT_FALSE(vdxTarUntar::IsSelected("top/setup.ini", "top/setup.in"));
}

TEST(TarUntar, SingleCompressedFilesExtractUnderTheWantedName)
{
    vdtest::TempDir dir;
    dir.write("x", std::string(100000, 'x') + "end");
    ASSERT_EQ(Sh("cd '" + dir.path().string() + "' && gzip -k x && bzip2 -k x && mv x plain"), 0);
    for (const char* archive : {"x.gz", "x.bz2"}) {
        SCOPED_TRACE(archive);
        vdxTarUntar tar(1, false);
        const fs::path out = dir / (std::string("out-") + archive);
        wxString wanted = "x";
        ASSERT_EQ(tar.UnPackTo((dir / archive).string(), wanted, W(out).wc_str(), 0, ""), 1) << tar.LastError();
        EXPECT_EQ(vdtest::readBytes(out / "x"), vdtest::readBytes(dir / "plain"));
        EXPECT_EQ(tar.GetArchiveDetails("x", (dir / archive).string(), 0, 0), 100003);
        wxString none;
        EXPECT_EQ(tar.UnPackTo((dir / archive).string(), none, W(out).wc_str(), 0, ""), 0);
    }
}

// Archives written member by member, as a hostile one would be.
void WriteHostile(const fs::path& archive, const std::string& members)
{
    const std::string script = "import tarfile, io, sys\n"
                               "t = tarfile.open(sys.argv[1], 'w:gz')\n"
                               "def f(name, data=b'evil'):\n"
                               "    i = tarfile.TarInfo(name); i.size = len(data); t.addfile(i, io.BytesIO(data))\n"
                               "def l(name, target, kind):\n"
                               "    i = tarfile.TarInfo(name); i.type = kind; i.linkname = target; t.addfile(i)\n" +
                               members + "\nt.close()\n";
    const fs::path py = archive.string() + ".py";
    FILE* out = std::fopen(py.c_str(), "w");
    std::fputs(script.c_str(), out);
    std::fclose(out);
    ASSERT_EQ(Sh("python3 '" + py.string() + "' '" + archive.string() + "'"), 0);
}

TEST(TarUntar, HostileMembersNeverWriteOutsideTheUnpackFolder)
{
    struct Row {
        const char* name;
        const char* members;
        int result;
        std::vector<std::string> tree; // of the unpack folder
    };
    const Row rows[] = {
        {"parent", "f('../../canary/x')", 0, {}},
        // Refused for its name, not for damage: the members before it stay.
        {"parent after a plain member", "f('ok.txt', b'fine')\nf('../../canary/x')", 0, {"ok.txt"}},
        // A leading "/" is dropped: the member lands below the unpack folder.
        {"absolute", "f('/abs/evil')", 1, {"abs", "abs/evil"}},
        {"inner parent", "f('a/../../canary/y')", 0, {}},
        // The link is never made, so the member below it lands in a plain folder of that name.
        {"link out then through it", "l('ln', 'CANARY', tarfile.SYMTYPE)\nf('ln/z')", 1, {"ln", "ln/z"}},
        // A hard link to a name the archive does not hold has no content to take: left out of the whole.
        {"hard link", "f('ok.txt', b'fine')\nl('hard', 'CANARY/t', tarfile.LNKTYPE)", 1, {"ok.txt"}},
        {"duplicate names", "f('d.txt', b'one')\nf('d.txt', b'two')", 1, {"d.txt"}},
        {"dot components", "f('./a/./b.txt', b'b')", 1, {"a", "a/b.txt"}},
        {"backslash kept as a character", "f('a\\\\..\\\\..\\\\w', b'w')", 1, {"a\\..\\..\\w"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        vdtest::TempDir dir;
        const fs::path canary = dir / "canary";
        fs::create_directories(canary);
        std::string members = r.members;
        for (size_t at; (at = members.find("CANARY")) != std::string::npos;)
            members.replace(at, 6, canary.string());
        const fs::path archive = dir / "hostile.tar.gz";
        WriteHostile(archive, members);
        const fs::path out = dir / "out";
        fs::create_directories(out);
        vdxTarUntar tar(1, false);
        wxString all;
        EXPECT_EQ(tar.UnPackTo(archive.string(), all, W(out).wc_str(), 0, ""), r.result) << tar.LastError();
        EXPECT_TRUE(fs::is_empty(canary));
        EXPECT_EQ(vdtest::Tree(out), r.tree);
        if (r.result == 0) {
            EXPECT_FALSE(tar.LastError().empty());
        }
    }
    vdtest::TempDir dir;
    const fs::path archive = dir / "dup.tar.gz";
    WriteHostile(archive, "f('d.txt', b'one')\nf('d.txt', b'two')");
    vdxTarUntar tar(1, false);
    wxString all;
    ASSERT_EQ(tar.UnPackTo(archive.string(), all, W(dir / "o").wc_str(), 0, ""), 1);
    EXPECT_EQ(vdtest::readBytes(dir / "o/d.txt"), "two"); // the later member wins, as tar itself does
}

TEST(TarUntar, CutAndBombArchivesFailWithNoMemberShownWhole)
{
    vdtest::TempDir dir;
    dir.write("src/big.bin", std::string(3 << 20, 'q'));
    const fs::path archive = dir / "a.tar.gz";
    ASSERT_EQ(Sh("tar -C '" + (dir / "src").string() + "' -czf '" + archive.string() + "' big.bin"), 0);
    ASSERT_EQ(Sh("head -c 2000 '" + archive.string() + "' > '" + (dir / "cut.tar.gz").string() + "'"), 0);
    {
        vdxTarUntar tar(1, false);
        wxString all;
        EXPECT_EQ(tar.UnPackTo((dir / "cut.tar.gz").string(), all, W(dir / "cut").wc_str(), 0, ""), 0);
        EXPECT_FALSE(tar.LastError().empty());
        EXPECT_TRUE(!fs::exists(dir / "cut") || vdtest::Tree(dir / "cut").empty());
    }
    {
        // 3 MiB of one byte packs to a few KB: past a limit of 100 times the archive's size.
        vdxTarUntar tar(1, false);
        tar.SetLimits(ExtractionLimits{100, 0});
        wxString all;
        EXPECT_EQ(tar.UnPackTo(archive.string(), all, W(dir / "bomb").wc_str(), 0, ""), 0);
        EXPECT_TRUE(tar.LastError().Contains("limits")) << tar.LastError();
        EXPECT_TRUE(!fs::exists(dir / "bomb") || vdtest::Tree(dir / "bomb").empty());
    }
    {
        vdxTarUntar tar(1, false);
        wxString all;
        ASSERT_EQ(tar.UnPackTo(archive.string(), all, W(dir / "fine").wc_str(), 0, ""), 1) << tar.LastError();
        EXPECT_EQ(fs::file_size(dir / "fine/big.bin"), 3u << 20);
    }
}

// The archive's checksum at its end, its length cut, or a member's data cut: found only after members were written.
TEST(TarUntar, ADamagedArchiveTakesBackWhatItsReadWroteAndNothingElse)
{
    // Flips bits of the byte `from` bytes before the file's end.
    const auto flip = [](int from) {
        return " && python3 -c \"import sys; p = sys.argv[1]; b = bytearray(open(p, 'rb').read()); b[-" +
               std::to_string(from) + "] ^= 0x5a; open(p, 'wb').write(b)\" OUT";
    };
    const std::string members = " -C ../src top/a.txt top/empty.txt top/dir/b.txt top/dir/sub/c.txt";
    struct Row {
        const char* name;
        std::string make; // run in a folder beside src, writing OUT
        const char* told;
    };
    const Row rows[] = {
        {"a.tar.gz", "tar -czf OUT" + members + flip(8), "damaged"},  // the gzip checksum
        {"b.tar.gz", "tar -czf OUT" + members + flip(1), "damaged"},  // the gzip length
        {"c.tar.bz2", "tar -cjf OUT" + members + flip(2), "damaged"}, // the bzip2 stream's checksum
        // a.txt and empty.txt whole, then the data of b.txt cut short
        {"d.tar", "tar -cf OUT.whole" + members + " && head -c 12000 OUT.whole > OUT", "ends inside"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        vdtest::TempDir dir;
        MakeSource(dir);
        fs::create_directories(dir / "work");
        const fs::path archive = dir / r.name;
        std::string make = r.make;
        for (size_t at; (at = make.find("OUT")) != std::string::npos;)
            make.replace(at, 3, "'" + archive.string() + "'");
        ASSERT_EQ(Sh("cd '" + (dir / "work").string() + "' && " + make), 0);
        // The unpack folder already holds files opened before, in a folder the archive writes into too: one
        // beside the members, one at a member's name, and a link the user put at another member's name.
        const fs::path out = dir / "out";
        dir.write("out/kept.txt", "kept");
        dir.write("out/top/old.txt", "old");
        dir.write("out/top/a.txt", "an earlier copy");
        fs::create_symlink("../kept.txt", out / "top/empty.txt");
        vdxTarUntar tar(1, false);
        wxString all;
        EXPECT_EQ(tar.UnPackTo(archive.string(), all, W(out).wc_str(), 0, ""), 0);
        EXPECT_TRUE(tar.LastError().Contains(r.told)) << tar.LastError();
        // The archive's new names and folders go; every name there before stays.
        EXPECT_EQ(vdtest::Tree(out),
                  (std::vector<std::string>{"kept.txt", "top", "top/a.txt", "top/empty.txt", "top/old.txt"}));
        EXPECT_EQ(vdtest::readBytes(out / "top/old.txt"), "old");
        EXPECT_EQ(vdtest::readBytes(out / "kept.txt"), "kept"); // the link was replaced, never written through
    }
}

} // namespace

namespace {

TEST(TarUntar, LongAndNonAsciiNamesOfEachTarFormatSurvive)
{
    const std::string longName = std::string(150, 'n') + ".txt";
    for (const char* format : {"gnu", "pax", "ustar"}) {
        SCOPED_TRACE(format);
        vdtest::TempDir dir;
        const std::string inner = std::string(std::strcmp(format, "ustar") ? "" : "u/") + "d/" + "\xc3\xa9t\xc3\xa9.txt";
        dir.write("src/" + inner, "accented");
        if (std::strcmp(format, "ustar"))
            dir.write("src/d/" + longName, "long");
        const fs::path archive = dir / "a.tar";
        ASSERT_EQ(Sh("tar -C '" + (dir / "src").string() + "' --format=" + format + " -cf '" + archive.string() +
                     "' ."),
                  0);
        vdxTarUntar tar(1, false);
        wxString all;
        ASSERT_EQ(tar.UnPackTo(archive.string(), all, W(dir / "out").wc_str(), 0, ""), 1) << tar.LastError();
        EXPECT_EQ(vdtest::Tree(dir / "out"), vdtest::Tree(dir / "src"));
    }
}

// Two names of one file: tar stores the second as a link with no data of its own.
TEST(TarUntar, AHardLinkExtractsAndMeasuresAsItsTarget)
{
    const std::string longDir = std::string(120, 'd');
    for (const char* format : {"gnu", "pax"}) {
        SCOPED_TRACE(format);
        vdtest::TempDir dir;
        const fs::path src = dir / "src";
        dir.write("src/a.txt", "shared bytes\n");
        dir.write("src/" + longDir + "/long.txt", std::string(5000, 'L'));
        ASSERT_EQ(Sh("cd '" + src.string() + "' && ln a.txt b.txt && ln a.txt c.txt && ln " + longDir +
                     "/long.txt " + longDir + "/again.txt && touch -d '2021-03-04 05:06:08' a.txt"),
                  0);
        for (const char* kind : {"a.tar", "a.tar.gz"}) {
            SCOPED_TRACE(kind);
            const fs::path archive = dir / kind;
            ASSERT_EQ(Sh("tar -C '" + src.string() + "' --format=" + format + " -caf '" + archive.string() +
                         "' a.txt b.txt c.txt " + longDir),
                      0);
            const fs::path all = dir / (std::string("all-") + kind);
            vdxTarUntar tar(1, false);
            wxString everything;
            ASSERT_EQ(tar.UnPackTo(archive.string(), everything, W(all).wc_str(), 0, ""), 1) << tar.LastError();
            EXPECT_EQ(vdtest::Tree(all), vdtest::Tree(src));
            for (const std::string& f : {std::string("b.txt"), std::string("c.txt"), longDir + "/again.txt"})
                EXPECT_EQ(vdtest::readBytes(all / f), vdtest::readBytes(src / f)) << f;
            EXPECT_EQ(fs::last_write_time(all / "c.txt"), fs::last_write_time(src / "a.txt"));
            // Alone, without its target selected, as opening one item of a folder compare does.
            const fs::path one = dir / (std::string("one-") + kind);
            wxString wanted = "c.txt";
            ASSERT_EQ(tar.UnPackTo(archive.string(), wanted, W(one).wc_str(), 0, ""), 1) << tar.LastError();
            EXPECT_EQ(vdtest::Tree(one), std::vector<std::string>{"c.txt"});
            EXPECT_EQ(vdtest::readBytes(one / "c.txt"), "shared bytes\n");
            EXPECT_EQ(tar.GetArchiveDetails("b.txt", archive.string(), 0, 0), 13);
            EXPECT_EQ(tar.GetArchiveDetails(longDir + "/again.txt", archive.string(), 0, 0), 5000);
            EXPECT_EQ(tar.GetArchiveDetails("", archive.string(), 0, 1), 3 * 13 + 2 * 5000);
        }
    }
}

TEST(TarUntar, AHardLinkTakesTheContentItsTargetHadWhenTheLinkWasWritten)
{
    vdtest::TempDir dir;
    const fs::path archive = dir / "l.tar.gz";
    // old.txt is written again after the link, and the link names a member that comes only after it.
    WriteHostile(archive, "f('old.txt', b'first')\nl('keep.txt', 'old.txt', tarfile.LNKTYPE)\n"
                          "f('old.txt', b'second')\nl('early.txt', 'late.txt', tarfile.LNKTYPE)\n"
                          "f('late.txt', b'late')\nl('./via.txt', './keep.txt', tarfile.LNKTYPE)");
    vdxTarUntar tar(1, false);
    for (const char* name : {"keep.txt", "via.txt"}) {
        SCOPED_TRACE(name);
        wxString wanted = name;
        ASSERT_EQ(tar.UnPackTo(archive.string(), wanted, W(dir / name).wc_str(), 0, ""), 1) << tar.LastError();
        EXPECT_EQ(vdtest::readBytes(dir / name / name), "first");
    }
    // Asked for by name, a link with nothing before it to stand for is an error, not an empty file; unpacked
    // with the rest, it is left out and the rest is written.
    wxString early = "early.txt";
    EXPECT_EQ(tar.UnPackTo(archive.string(), early, W(dir / "early").wc_str(), 0, ""), 0);
    EXPECT_TRUE(tar.LastError().Contains("hard link")) << tar.LastError();
    EXPECT_TRUE(tar.LastError().Contains("late.txt")) << tar.LastError();
    EXPECT_FALSE(fs::exists(dir / "early/early.txt"));
    wxString all;
    ASSERT_EQ(tar.UnPackTo(archive.string(), all, W(dir / "all").wc_str(), 0, ""), 1) << tar.LastError();
    EXPECT_EQ(vdtest::Tree(dir / "all"), (std::vector<std::string>{"keep.txt", "late.txt", "old.txt", "via.txt"}));
    EXPECT_EQ(vdtest::readBytes(dir / "all/old.txt"), "second");
}

} // namespace
