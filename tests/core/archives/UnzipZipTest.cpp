// Extracting and measuring zip archives made by the real zip and by Python's zipfile, hostile ones included.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "archives/UnzipZip.h"
#include "support/CommandOutput.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

int Shell(const std::string& command) { return std::system(command.c_str()); }
wxString Wide(const fs::path& p) { return wxString(p.string()); }

// Answers the password questions from a list, and counts them.
class ListedAnswers : public ArchivePasswordAsker {
public:
    explicit ListedAnswers(std::vector<std::string> answers) : m_answers(std::move(answers)) {}
    bool Ask(wxString& sPassword, bool) override
    {
        if (m_asked >= m_answers.size())
            return false;
        sPassword = m_answers[m_asked++];
        return true;
    }
    size_t Asked() const { return m_asked; }

private:
    std::vector<std::string> m_answers;
    size_t m_asked = 0;
};

// Writes a zip with Python's zipfile; `members` is Python code calling w(name, data).
void PythonZip(const fs::path& archive, const std::string& members)
{
    const fs::path py = archive.string() + ".py";
    const std::string script = "import zipfile, sys\n"
                               "z = zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED)\n"
                               "def w(name, data=b'evil'):\n"
                               "    i = zipfile.ZipInfo(name, (2020, 1, 2, 10, 31, 44))\n"
                               "    i.compress_type = zipfile.ZIP_DEFLATED\n"
                               "    z.writestr(i, data)\n" +
                               members + "\nz.close()\n";
    FILE* f = std::fopen(py.c_str(), "w");
    std::fputs(script.c_str(), f);
    std::fclose(f);
    ASSERT_EQ(Shell("python3 '" + py.string() + "' '" + archive.string() + "'"), 0);
}

int Extract(CUnzipZip& zip, const fs::path& archive, const fs::path& folder, const wxString& filter = "",
            wxString* extended = nullptr)
{
    wxString into = Wide(folder);
    const int result = zip.Unzip(zip.GetPassword(), Wide(archive).wc_str(), &into, 0, filter);
    if (extended)
        *extended = into;
    zip.CloseUnzip();
    return result;
}

TEST(UnzipZip, AFilterTakesAMemberOrAFolderWithEverythingBelowIt)
{
    vdtest::TempDir dir;
    for (const char* f : {"docs/a.txt", "docs/sub/b.txt", "old/docs/c.txt", "mydocs/x.txt", "docsx/y.txt"})
        dir.write(std::string("src/") + f, f);
    const fs::path archive = dir / "a.zip";
    ASSERT_EQ(Shell("cd '" + (dir / "src").string() + "' && zip -qr '" + archive.string() + "' docs old mydocs docsx"), 0);
    CUnzipZip zip(1, false);
    wxString extended;
    ASSERT_EQ(Extract(zip, archive, dir / "out", "docs", &extended), 1) << zip.LastError();
    EXPECT_EQ(extended, Wide(dir / "out/docs")); // the first folder entry that passed
    EXPECT_EQ(vdtest::Tree(dir / "out"),
              std::vector<std::string>({"docs", "docs/a.txt", "docs/sub", "docs/sub/b.txt", "mydocs", "mydocs/x.txt",
                                        "old", "old/docs", "old/docs/c.txt"}));
    ASSERT_EQ(Extract(zip, archive, dir / "one", "DOCS/A.TXT"), 1);
    EXPECT_EQ(vdtest::Tree(dir / "one"), std::vector<std::string>({"docs", "docs/a.txt"}));
    ASSERT_EQ(zip.OpenUnzip(Wide(archive).wc_str()), 1);
    EXPECT_EQ(zip.GetZipDetails("docs", 0, 0), 0); // the folder entry docs/ itself
    EXPECT_EQ(zip.GetZipDetails("docs/sub/b.txt", 0, 0), 14);
    zip.AddToRemove("DOCS/A.TXT");
    EXPECT_EQ(zip.GetZipDetails("", 0, 1), 14 + 14 + 12 + 11);
}

TEST(UnzipZip, MembersComeOutByteForByteWithTheirTimeAndNames)
{
    vdtest::TempDir dir;
    const fs::path archive = dir / "a.zip";
    PythonZip(archive, "w('big.bin', bytes(range(256)) * 4000)\nw('caf\\u00e9/\\u65e5\\u672c.txt', b'utf8')\nw('empty')");
    // A name stored as Latin-1 bytes by another system, without the UTF-8 mark.
    ASSERT_EQ(Shell("cd '" + dir.path().string() + "' && python3 -c \"open(b'caf\\xe9.txt','wb').write(b'l1')\" && "
                    "zip -q '" + archive.string() + "' \"$(printf 'caf\\351.txt')\""),
              0);
    ::umask(022);
    CUnzipZip zip(1, false);
    ASSERT_EQ(Extract(zip, archive, dir / "out"), 1) << zip.LastError();
    std::string big;
    for (int i = 0; i < 4000; ++i)
        for (int b = 0; b < 256; ++b)
            big += static_cast<char>(b);
    EXPECT_EQ(vdtest::readBytes(dir / "out/big.bin"), big);
    EXPECT_EQ(vdtest::readBytes(dir / "out/caf\xc3\xa9/\xe6\x97\xa5\xe6\x9c\xac.txt"), "utf8");
    EXPECT_EQ(vdtest::readBytes(dir / "out/caf\xe9.txt"), "l1");
    EXPECT_EQ(vdtest::ModeOf(dir / "out/empty") & 0777, 0644u);
    struct stat st;
    ASSERT_EQ(::stat((dir / "out/big.bin").c_str(), &st), 0);
    const wxDateTime when(static_cast<time_t>(st.st_mtime));
    EXPECT_EQ(when.Format("%Y-%m-%d %H:%M:%S"), "2020-01-02 10:31:44");
}

TEST(UnzipZip, AWrongPasswordIsAskedAgainAndAPasswordThatWorkedIsKept)
{
    vdtest::TempDir dir;
    dir.write("src/one.txt", std::string(5000, '1'));
    dir.write("src/two.txt", std::string(5000, '2'));
    const fs::path archive = dir / "locked.zip";
    ASSERT_EQ(Shell("cd '" + (dir / "src").string() + "' && zip -q -P s3cret '" + archive.string() + "' one.txt two.txt"), 0);
    {
        ListedAnswers answers({"wrong", "s3cret"});
        CUnzipZip zip(1, false);
        zip.SetPasswordAsker(&answers);
        ASSERT_EQ(Extract(zip, archive, dir / "out"), 1) << zip.LastError();
        EXPECT_EQ(answers.Asked(), 2u); // once wrong, once right; the second member asks nothing
        EXPECT_EQ(vdtest::readBytes(dir / "out/two.txt"), std::string(5000, '2'));
        EXPECT_EQ(zip.GetPassword(), "s3cret");
        EXPECT_FALSE(zip.LastError().Contains("s3cret"));
    }
    {
        // A wrong password that the header's one check byte lets through: what it decrypts does not hold up,
        // and the user is asked again instead of being told the member is damaged.
        const fs::path script = dir / "slips.py";
        FILE* f = std::fopen(script.c_str(), "w");
        std::fputs("import sys, zlib, struct\n"
                   "data = open(sys.argv[1], 'rb').read()\n"
                   "flags, = struct.unpack('<H', data[6:8]); crc, = struct.unpack('<I', data[14:18])\n"
                   "n, e = struct.unpack('<HH', data[26:30]); head = data[30 + n + e:42 + n + e]\n"
                   "check = (struct.unpack('<H', data[10:12])[0] >> 8) if flags & 8 else crc >> 24\n"
                   "def crc32(c, b): return zlib.crc32(bytes([b]), c ^ 0xffffffff) ^ 0xffffffff\n"
                   "for i in range(100000):\n"
                   "    k = [0x12345678, 0x23456789, 0x34567890]\n"
                   "    def up(b):\n"
                   "        k[0] = crc32(k[0], b); k[1] = ((k[1] + (k[0] & 0xff)) * 134775813 + 1) & 0xffffffff\n"
                   "        k[2] = crc32(k[2], k[1] >> 24)\n"
                   "    for ch in ('x%d' % i).encode(): up(ch)\n"
                   "    for c in head:\n"
                   "        t = (k[2] | 2) & 0xffff; p = c ^ (((t * (t ^ 1)) >> 8) & 0xff); up(p)\n"
                   "    if p == check: print('x%d' % i); break\n",
                   f);
        std::fclose(f);
        const std::string slips = vdtest::CommandOutput("python3 '" + script.string() + "' '" + archive.string() + "'");
        ASSERT_FALSE(slips.empty());
        ListedAnswers answers({slips.substr(0, slips.find('\n')), "s3cret"});
        CUnzipZip zip(1, false);
        zip.SetPasswordAsker(&answers);
        ASSERT_EQ(Extract(zip, archive, dir / "slipped"), 1) << zip.LastError();
        EXPECT_EQ(answers.Asked(), 2u);
        EXPECT_EQ(vdtest::readBytes(dir / "slipped/one.txt"), std::string(5000, '1'));
    }
    {
        ListedAnswers none({});
        CUnzipZip zip(1, false);
        zip.SetPasswordAsker(&none);
        EXPECT_EQ(Extract(zip, archive, dir / "cancelled"), 0);
        EXPECT_TRUE(zip.LastError().Contains("needs a password")) << zip.LastError();
        EXPECT_TRUE(!fs::exists(dir / "cancelled") || vdtest::Tree(dir / "cancelled").empty());
    }
}

TEST(UnzipZip, HostileAndDamagedArchivesFailWithNothingOutsideAndNoMemberShownWhole)
{
    struct Row {
        const char* name;
        const char* members; // Python, or "" for a file made below
        const char* error;   // part of the message, empty when the extraction succeeds
        std::vector<std::string> tree;
    };
    const Row rows[] = {
        {"parent", "w('../../canary/x')", "outside", {}},
        {"inner parent", "w('a/../../canary/y')", "outside", {}},
        {"absolute", "w('/abs/z')", "outside", {}},
        {"backslashes are characters", "w('a\\\\..\\\\..\\\\w')", "", {"a\\..\\..\\w"}},
        {"duplicates: the later wins", "w('d.txt', b'one')\nw('d.txt', b'two')", "", {"d.txt"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        vdtest::TempDir dir;
        fs::create_directories(dir / "canary");
        const fs::path archive = dir / "h.zip";
        PythonZip(archive, r.members);
        CUnzipZip zip(1, false);
        const int result = Extract(zip, archive, dir / "out");
        EXPECT_EQ(result, *r.error ? 0 : 1) << zip.LastError();
        if (*r.error) {
            EXPECT_TRUE(zip.LastError().Contains(r.error)) << zip.LastError();
        }
        EXPECT_TRUE(fs::is_empty(dir / "canary"));
        EXPECT_EQ(fs::exists(dir / "out") ? vdtest::Tree(dir / "out") : std::vector<std::string>{}, r.tree);
    }

    vdtest::TempDir dir;
    const fs::path good = dir / "good.zip";
    PythonZip(good, "w('m.bin', b'q' * 300000)");
    // A flipped byte inside the compressed data: the checksum or the inflation fails.
    ASSERT_EQ(Shell("python3 -c \"import sys; b = bytearray(open(sys.argv[1],'rb').read()); b[60] ^= 0x55; "
                    "open(sys.argv[2],'wb').write(b)\" '" + good.string() + "' '" + (dir / "bad.zip").string() + "'"),
              0);
    // The same member marked as AES, which the library cannot read.
    ASSERT_EQ(Shell("python3 -c \"import sys; b = bytearray(open(sys.argv[1],'rb').read()); "
                    "i = b.find(b'PK\\x03\\x04'); b[i+8] = 99; j = b.find(b'PK\\x01\\x02'); b[j+10] = 99; "
                    "open(sys.argv[2],'wb').write(b)\" '" + good.string() + "' '" + (dir / "aes.zip").string() + "'"),
              0);
    // A stored member with one byte changed: only its checksum tells.
    ASSERT_EQ(Shell("python3 -c \"import zipfile,sys; z = zipfile.ZipFile(sys.argv[1],'w'); z.writestr('s.bin', b'q' * 1000); "
                    "z.close(); b = bytearray(open(sys.argv[1],'rb').read()); b[30 + 5 + 500] ^= 1; "
                    "open(sys.argv[1],'wb').write(b)\" '" + (dir / "crc.zip").string() + "'"),
              0);
    ASSERT_EQ(Shell("python3 -c \"import zipfile,sys; zipfile.ZipFile(sys.argv[1],'w').close()\" '" +
                    (dir / "empty.zip").string() + "'"),
              0);
    struct Bad {
        const char* file;
        const char* error;
        ExtractionLimits limits;
    };
    const Bad bad[] = {
        {"bad.zip", "", ExtractionLimits{}},
        {"crc.zip", "damaged", ExtractionLimits{}},
        {"aes.zip", "AES", ExtractionLimits{}},
        {"empty.zip", "", ExtractionLimits{}}, // holds no members: nothing to take
        {"good.zip", "limits", ExtractionLimits{10, 0}}, // 300,000 bytes of one letter pack to a few hundred
        {"not-there.zip", "No such file", ExtractionLimits{}},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.file);
        CUnzipZip zip(1, false);
        zip.SetLimits(b.limits);
        const fs::path out = dir / (std::string("out-") + b.file);
        EXPECT_EQ(Extract(zip, dir / b.file, out), 0);
        EXPECT_FALSE(zip.LastError().empty());
        EXPECT_TRUE(zip.LastError().Contains(b.error)) << zip.LastError();
        EXPECT_TRUE(!fs::exists(out) || vdtest::Tree(out).empty());
    }
    CUnzipZip zip(1, false);
    ASSERT_EQ(Extract(zip, good, dir / "fine"), 1) << zip.LastError();
    EXPECT_EQ(fs::file_size(dir / "fine/m.bin"), 300000u);
}

} // namespace
