// Files become UTF-8 line tables and are saved back in their encoding through a side file.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/TestTextSession.h"
#include "foundation/encoding/EncodingTable.h"
#include "foundation/files/BackupCopy.h"
#include "foundation/encoding/LineTerminators.h"
#include "support/ChildWork.h"
#include "support/FileSizeLimit.h"
#include "support/RecordingPrompt.h"
#include "support/TempDir.h"

namespace {

struct Line {
    std::string text;
    unsigned char bits;
    bool operator==(const Line& o) const { return text == o.text && bits == o.bits; }
};

std::ostream& operator<<(std::ostream& os, const Line& l)
{
    std::string shown;
    for (char c : l.text)
        shown += c == '\r' ? std::string("\\r") : c == '\n' ? std::string("\\n") : std::string(1, c);
    return os << "{" << shown << ", " << int(l.bits) << "}";
}

std::vector<Line> TableLines(CText3ModeResultWrapper& w, unsigned char t)
{
    std::vector<Line> out;
    LineTableItem* head = w.GetLineTableNew(t, 0);
    for (LineTableItem* p = head ? head->pNext : nullptr; p; p = p->pNext)
        out.push_back({std::string(p->psLine, p->dwLineLength),
                       static_cast<unsigned char>(p->btLineDataNew & kLineTermMask)});
    return out;
}

int Load(TestTextSession& s, const std::string& bytes, const stSourceEncoding& enc, std::size_t block,
         stLineEndCounts* counts = nullptr, bool removeFF = false)
{
    MemoryByteSource src(bytes.data(), bytes.size(), block);
    return s.Wrapper().LoadWorkingCopy(0, src, enc, removeFF, counts);
}

} // namespace

TEST(WorkingCopy, SplitsLinesByTerminator)
{
    const unsigned char CRLF = kLineTermCRLF, LF = kLineTermLF, CR = kLineTermCR;
    struct Case {
        const char* name;
        std::string input;
        int ltType;
        std::vector<Line> lines;
    } cases[] = {
        {"mixed terminators", "a\r\nb\nc\rd", 0, {{"a\r\n", CRLF}, {"b\n", LF}, {"c\r", CR}, {"d", 0}}},
        {"CR CR LF keeps the first CR", "a\r\r\nb", 0, {{"a\r\r\n", CRLF}, {"b", 0}}},
        {"CR CR LF in a CR file", "a\r\r\nb", 2, {{"a\r", CR}, {"\r\n", CRLF}, {"b", 0}}},
        {"final terminator adds an empty line", "x\n", 0, {{"x\n", LF}, {"", 0}}},
        {"final CR", "x\r", 0, {{"x\r", CR}, {"", 0}}},
        {"three CRs", "a\r\r\rb", 0, {{"a\r", CR}, {"\r", CR}, {"\r", CR}, {"b", 0}}},
        {"UTF-8 mark dropped", "\xEF\xBB\xBFhi\n", 0, {{"hi\n", LF}, {"", 0}}},
        {"only newlines", "\n\n", 0, {{"\n", LF}, {"\n", LF}, {"", 0}}},
    };
    for (const Case& c : cases) {
        for (std::size_t block : {std::size_t{0}, std::size_t{1}, std::size_t{2}}) {
            TestTextSession s;
            stSourceEncoding enc;
            enc.iLTType = c.ltType;
            ASSERT_EQ(Load(s, c.input, enc, block), 0) << c.name;
            EXPECT_EQ(TableLines(s.Wrapper(), 0), c.lines) << c.name << " in blocks of " << block;
            EXPECT_EQ(s.Wrapper().GetRealCount(0), c.lines.size()) << c.name;
        }
    }
}

TEST(WorkingCopy, CountsTabsTerminatorsAndLongLines)
{
    TestTextSession s;
    stLineEndCounts counts;
    std::string longLine(100000, 'x');
    ASSERT_EQ(Load(s, "a\tb\t\r\nb\nc\r" + longLine, stSourceEncoding(), 4096, &counts), 0);
    EXPECT_EQ(counts.crlf, 1u);
    EXPECT_EQ(counts.lf, 1u);
    EXPECT_EQ(counts.cr, 1u);
    EXPECT_EQ(counts.Kinds(), 3);
    const std::vector<Line> lines = TableLines(s.Wrapper(), 0);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].text, "a\tb\t\r\n") << "both tabs kept in the line";
    EXPECT_EQ(lines[3].text, longLine); // read whole across many blocks
    EXPECT_EQ(s.Wrapper().GetMaxLineLength(0, 0), 100000u);
    unsigned int length = 0;
    ASSERT_NE(s.Wrapper().GetLine(0, 4, 1, length), nullptr);
    EXPECT_EQ(length, 100000u);
}

TEST(WorkingCopy, RefusesBadInput)
{
    TestTextSession s;
    stSourceEncoding utf16;
    utf16.iConversionType = 3;
    EXPECT_EQ(Load(s, std::string("a\0b\0c", 5), utf16, 0), -1); // odd length
    stSourceEncoding unknown;
    unknown.iConversionType = 1;
    unknown.codePage = 9999; // no row of the encoding table
    EXPECT_EQ(Load(s, "abc", unknown, 0), -1);
    // A read that fails leaves the table as it was; an empty file empties it, as it would a new table.
    ASSERT_EQ(Load(s, "x\n", stSourceEncoding(), 0), 0);
    EXPECT_EQ(Load(s, "abc", unknown, 0), -1);
    EXPECT_EQ(s.Wrapper().GetRealCount(0), 2u);
    EXPECT_EQ(Load(s, "", stSourceEncoding(), 0), 0);
    EXPECT_EQ(s.Wrapper().GetRealCount(0), 0u);
    EXPECT_TRUE(TableLines(s.Wrapper(), 0).empty());
    unsigned int length = 0;
    EXPECT_EQ(s.Wrapper().GetLine(0, 1, 1, length), nullptr) << "no line of the old text answers";
    TestTextSession fresh;
    EXPECT_EQ(Load(fresh, "", stSourceEncoding(), 0), 0);
    EXPECT_EQ(fresh.Wrapper().GetRealCount(0), 0u);
    EXPECT_TRUE(TableLines(fresh.Wrapper(), 0).empty());
}

TEST(WorkingCopy, EncodingsRoundTrip)
{
    vdtest::TempDir dir;
    struct Case {
        const char* name;
        int type;
        unsigned codePage;
        std::string bytes;
        std::string utf8FirstLine;
        std::size_t lines;
    } cases[] = {
        {"UTF-16LE", 3, 0, std::string("\xFF\xFE" "a\0\xE4\0\r\0\n\0" "\x3D\xD8\x00\xDE" "z\0", 14), "a\xC3\xA4\r\n", 2},
        {"UTF-16BE", 4, 0, std::string("\xFE\xFF" "\0a\0\xE4\0\n" "\0z", 10), "a\xC3\xA4\n", 2},
        {"CP1252", 1, ENC_CP5348, "caf\xE9 \x80 \x93quoted\x94\r\nline 2\r\n",
         "caf\xC3\xA9 \xE2\x82\xAC \xE2\x80\x9Cquoted\xE2\x80\x9D\r\n", 3},
        {"UTF-8 with mark", 2, 0, "\xEF\xBB\xBFmark\nend", "mark\n", 2},
        // Multi-byte and stateful pages: blocks of three bytes cut characters and shift sequences.
        {"Shift-JIS", 1, ENC_CP932, "\x93\xFA\x96{\x8C\xEA\r\n\xB6\xC0\xB6\xC5\r\n",
         "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\r\n", 3},
        {"GB18030 four-byte characters", 1, ENC_GB18030, "\x81\x30\x86\x38\xA2\xE3\x94\x39\xFC\x36\n",
         "\xC3\x80\xE2\x82\xAC\xF0\x9F\x98\x80\n", 2},
        {"ISO-2022-JP", 1, ENC_ISO_2022_JP, "\x1B$BF|K\\8l\x1B(B\r\n\x1B$B%F%-%9%H\x1B(B abc\r\n",
         "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\r\n", 3},
        {"ISO-2022-KR announces itself once", 1, ENC_ISO_2022_KR,
         "\x1B$)C\x0EGQ19>n\x0F\n\x0E\x35QB0\x0F \x0E\x41Y\x0F\n", "\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4\n", 3},
        {"UTF-32LE", 1, ENC_UTF32LE, std::string("a\0\0\0\xE4\0\0\0\n\0\0\0" "\x00\xF6\x01\x00", 16), "a\xC3\xA4\n", 2},
        // ISCII holds each character back to see whether a nukta follows: the last one must still arrive.
        {"ISCII ending in a terminator", 1, ENC_CP57002, "ABC 123\n\xEF" "BXYZ 789\n\xEF" "BEND\n", "ABC 123\n", 4},
        {"ISCII ending in Devanagari", 1, ENC_CP57002, "ABC 123\n\xEF" "BEND\n\xEF" "B\xEF" "B\xB3\xDB", "ABC 123\n", 3},
        {"EBCDIC 930 shifts", 6, ENC_CP930, "\xC1\xC2\xC3\x40\x0E\x45\x62\x45\x66\x48\xE7\x0F\x25\x0E\x43\x86\x43\x96\x0F\x25",
         "ABC \xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\n", 3},
    };
    for (const Case& c : cases) {
        TestTextSession s;
        stSourceEncoding enc;
        enc.iConversionType = c.type;
        enc.codePage = c.codePage;
        ASSERT_EQ(Load(s, c.bytes, enc, 3), 0) << c.name;
        const std::vector<Line> lines = TableLines(s.Wrapper(), 0);
        ASSERT_EQ(lines.size(), c.lines) << c.name;
        EXPECT_EQ(lines[0].text, c.utf8FirstLine) << c.name;
        const std::string dest = (dir / (std::string(c.name) + ".txt")).string();
        ASSERT_TRUE(s.Wrapper().SaveWorkingCopy(0, dest, enc, -1, true, 0)) << c.name;
        EXPECT_EQ(vdtest::readBytes(dest), c.bytes) << c.name;
        EXPECT_FALSE(std::filesystem::exists(dest + ".SBK")) << c.name;
    }
}

// Hands out the bytes in blocks of the given sizes, the last size repeating.
class SizedBlocks : public ByteSource {
public:
    SizedBlocks(const std::string& bytes, std::vector<std::size_t> sizes) : m_bytes(bytes), m_sizes(std::move(sizes)) {}
    bool Next(const unsigned char*& data, std::size_t& length) override
    {
        if (m_pos >= m_bytes.size())
            return false;
        const std::size_t want = m_sizes[std::min(m_next++, m_sizes.size() - 1)];
        data = reinterpret_cast<const unsigned char*>(m_bytes.data()) + m_pos;
        length = std::min(want, m_bytes.size() - m_pos);
        m_pos += length;
        return true;
    }

private:
    const std::string& m_bytes;
    std::vector<std::size_t> m_sizes;
    std::size_t m_next = 0;
    std::size_t m_pos = 0;
};

TEST(WorkingCopy, CodePageBlocksOfAnySizeGiveTheSameLines)
{
    // Double-byte text far longer than one conversion piece, with a character cut at every odd block edge.
    std::string sjis;
    for (int i = 0; i < 50000; ++i)
        sjis += i % 7 == 6 ? "\r\n" : "\x93\xFA";
    stSourceEncoding enc;
    enc.iConversionType = 1;
    enc.codePage = ENC_CP932;
    TestTextSession whole;
    ASSERT_EQ(Load(whole, sjis, enc, 0), 0);
    const std::vector<Line> expected = TableLines(whole.Wrapper(), 0);
    ASSERT_EQ(expected.size(), 50000u / 7 + 1);
    EXPECT_EQ(expected[0].text, "\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5\r\n");
    const std::vector<std::vector<std::size_t>> plans = {
        {3, 100000},         // a few bytes first, then more than a piece at once
        {70001},             // a piece and a bit, cutting a character
        {1, 2, 65537, 5},    // growing and shrinking blocks
    };
    for (const auto& plan : plans) {
        TestTextSession s;
        SizedBlocks source(sjis, plan);
        ASSERT_EQ(s.Wrapper().LoadWorkingCopy(0, source, enc, false, nullptr), 0);
        EXPECT_EQ(TableLines(s.Wrapper(), 0), expected) << "first block " << plan[0];
    }
}

TEST(WorkingCopy, AsciiRunsBetweenCodePageCharactersKeepTheirPlace)
{
    // Runs of ASCII long enough to skip the converter, after characters of two bytes whose trail byte is
    // ASCII-range (GBK 0x81 0x40, Shift-JIS 0x83 0x5C) and after single-byte ones, over more than one
    // conversion piece; blocks of one, two and three bytes cut the characters before such runs.
    const std::string run(40, 'a');
    struct Case {
        const char* name;
        unsigned codePage;
        std::string line;
        std::string utf8;
    } cases[] = {
        {"GBK", ENC_CP936, "\x81\x40" + run + "\x81\x40" + "bbb\n", "\xE4\xB8\x82" + run + "\xE4\xB8\x82" + "bbb\n"},
        {"Shift-JIS", ENC_CP932, "\x83\x5C" + run + "\x83\x5C" + "bbb\r\n",
         "\xE3\x82\xBD" + run + "\xE3\x82\xBD" + "bbb\r\n"},
        {"CP1252", ENC_CP5348, "caf\xE9 " + run + " \x80\r\n", "caf\xC3\xA9 " + run + " \xE2\x82\xAC\r\n"},
    };
    for (const Case& c : cases) {
        std::string bytes;
        for (int i = 0; i < 2000; ++i)
            bytes += c.line;
        stSourceEncoding enc;
        enc.iConversionType = 1;
        enc.codePage = c.codePage;
        for (const std::vector<std::size_t>& plan : std::vector<std::vector<std::size_t>>{{bytes.size()}, {1}, {2}, {3}, {45}, {65537}}) {
            TestTextSession s;
            SizedBlocks source(bytes, plan);
            ASSERT_EQ(s.Wrapper().LoadWorkingCopy(0, source, enc, false, nullptr), 0) << c.name;
            const std::vector<Line> lines = TableLines(s.Wrapper(), 0);
            // The text ends in a terminator: an empty last line follows.
            ASSERT_EQ(lines.size(), 2001u) << c.name << " block " << plan[0];
            for (std::size_t i = 0; i < 2000; ++i)
                ASSERT_EQ(lines[i].text, c.utf8) << c.name << " block " << plan[0] << " line " << i;
            EXPECT_EQ(lines[2000].text, "") << c.name;
        }
    }
}

TEST(WorkingCopy, CharacterCutAtTheEndIsShownNotDropped)
{
    TestTextSession s;
    stSourceEncoding sjis;
    sjis.iConversionType = 1;
    sjis.codePage = ENC_CP932;
    ASSERT_EQ(Load(s, "ok\nab\x93", sjis, 2), 0); // a lead byte with no trail byte
    const std::vector<Line> lines = TableLines(s.Wrapper(), 0);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].text, "ab\xEF\xBF\xBD");
}

// A unit without its partner shows as the replacement character wherever a block edge cuts it, and the
// reading is remembered: a save in UTF-16 refuses rather than write the replacement over the unit, while
// a save in UTF-8, a conversion the user picks, writes it.
TEST(WorkingCopy, ALoneSurrogateOverABlockEdgeRefusesASaveInItsEncoding)
{
    vdtest::TempDir dir;
    const std::string replacement = "\xEF\xBF\xBD";
    struct Case {
        const char* name;
        int type;
        std::string bytes;
        std::string shown;
    } cases[] = {
        {"LE lead before a character", 3, std::string("a\0\x00\xD8" "b\0\n\0", 8), "a" + replacement + "b\n"},
        {"LE lead before a pair", 3, std::string("a\0\x00\xD8" "\x3D\xD8\x00\xDE", 8), "a" + replacement + "\xF0\x9F\x98\x80"},
        {"BE trail alone", 4, std::string("\0a\xDC\x00\0b", 6), "a" + replacement + "b"},
        {"BE lead the file ends on", 4, std::string("\0a\0\n\xD8\x3D", 6), "a\n" + replacement},
    };
    for (const Case& c : cases) {
        for (const std::size_t block : {std::size_t{1}, std::size_t{3}}) {
            SCOPED_TRACE(std::string(c.name) + ", blocks of " + std::to_string(block));
            TestTextSession s;
            stSourceEncoding enc;
            enc.iConversionType = c.type;
            ASSERT_EQ(Load(s, c.bytes, enc, block), 0);
            std::string text;
            for (const Line& line : TableLines(s.Wrapper(), 0))
                text += line.text;
            EXPECT_EQ(text, c.shown);
            const std::string dest = dir.write("dest.txt", "kept").string();
            EXPECT_FALSE(s.Wrapper().SaveWorkingCopy(0, dest, enc, -1, true, 0));
            EXPECT_EQ(vdtest::readBytes(dest), "kept");
            ASSERT_TRUE(s.Wrapper().SaveWorkingCopy(0, dest, stSourceEncoding(), -1, true, 0));
            EXPECT_EQ(vdtest::readBytes(dest), c.shown);
        }
    }
    // A clean reading in the same wrapper clears what the last one noted.
    TestTextSession s;
    stSourceEncoding le;
    le.iConversionType = 3;
    ASSERT_EQ(Load(s, std::string("\x00\xD8", 2), le, 1), 0);
    ASSERT_EQ(Load(s, std::string("a\0", 2), le, 1), 0);
    const std::string dest = (dir / "clean.txt").string();
    ASSERT_TRUE(s.Wrapper().SaveWorkingCopy(0, dest, le, -1, true, 0));
    EXPECT_EQ(vdtest::readBytes(dest), std::string("\xFF\xFE" "a\0", 4));
}

TEST(WorkingCopy, SaveNormalisesTerminatorsAndRefusesUnwritableSymbols)
{
    vdtest::TempDir dir;
    TestTextSession s;
    ASSERT_EQ(Load(s, "a\r\nb\nc\rd", stSourceEncoding(), 0), 0);
    const std::string dest = (dir / "lf.txt").string();
    ASSERT_TRUE(s.Wrapper().SaveWorkingCopy(0, dest, stSourceEncoding(), 2, true, 0));
    EXPECT_EQ(vdtest::readBytes(dest), "a\nb\nc\nd");

    // The euro sign has no place in Latin-1: nothing is written and the file stays as it was.
    TestTextSession e;
    ASSERT_EQ(Load(e, "price \xE2\x82\xAC\n", stSourceEncoding(), 0), 0);
    const std::string latin = dir.write("latin.txt", "old").string();
    stSourceEncoding latin1;
    latin1.iConversionType = 1;
    latin1.codePage = ENC_ISO_8859_1;
    EXPECT_FALSE(e.Wrapper().SaveWorkingCopy(0, latin, latin1, -1, true, 0));
    EXPECT_EQ(vdtest::readBytes(latin), "old");
    EXPECT_FALSE(std::filesystem::exists(latin + ".SBK"));
}

TEST(WorkingCopy, SideFileIsNeverAPlantedLink)
{
    vdtest::TempDir dir;
    const std::string victim = dir.write("victim.txt", "precious").string();
    const std::string dest = dir.write("doc.txt", "old text\n").string();
    std::filesystem::create_symlink(victim, dest + ".SBK");
    TestTextSession s;
    ASSERT_EQ(Load(s, "new text\n", stSourceEncoding(), 0), 0);
    ASSERT_TRUE(s.Wrapper().SaveWorkingCopy(0, dest, stSourceEncoding(), -1, true, 0));
    EXPECT_EQ(vdtest::readBytes(dest), "new text\n");
    EXPECT_EQ(vdtest::readBytes(victim), "precious");
    EXPECT_TRUE(std::filesystem::is_symlink(dest + ".SBK")); // left alone, not written through
}

// A destination with the longest name a folder takes has no room for ".SBK": the side file takes a name that
// fits, new and over an old file, and is gone after the save.
TEST(WorkingCopy, TheLongestNameIsSavedThroughASideFileThatFits)
{
    vdtest::TempDir dir;
    const std::string dest = (dir / (std::string(NAME_MAX - 4, 'd') + ".txt")).string();
    for (const char* text : {"new file\n", "replaced\n"}) {
        TestTextSession s;
        ASSERT_EQ(Load(s, text, stSourceEncoding(), 0), 0);
        ASSERT_TRUE(s.Wrapper().SaveWorkingCopy(0, dest, stSourceEncoding(), -1, true, 0));
        EXPECT_EQ(vdtest::readBytes(dest), text);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "no side file is left";
    }
}

TEST(WorkingCopy, FailedCopyIsReportedAndLeavesNoSideFile)
{
    vdtest::TempDir dir;
    // A folder where the file should be: the side file is written, the copy over it fails.
    const std::filesystem::path dest = dir / "target";
    std::filesystem::create_directory(dest);
    TestTextSession s;
    ASSERT_EQ(Load(s, "merged text\n", stSourceEncoding(), 0), 0);
    EXPECT_FALSE(s.Wrapper().SaveWorkingCopy(0, dest.string(), stSourceEncoding(), -1, true, 0));
    EXPECT_FALSE(std::filesystem::exists(dest.string() + ".SBK"));
    EXPECT_EQ(TableLines(s.Wrapper(), 0).front().text, "merged text\n");

    // With backups on, a folder has no backup to make; the user must still hear that the save failed.
    const std::filesystem::path folder = dir / "replaced";
    std::filesystem::create_directory(folder);
    struct BackingUp : TestTextSession {
        int CreateBackUp(const wchar_t* path) override { return korta_util::MakeBackupCopy(path, true, ""); }
    };
    BackingUp b;
    ASSERT_EQ(Load(b, "typed text\n", stSourceEncoding(), 0), 0);
    vdtest::RecordingPrompt told;
    stSaveExtras extras;
    extras.session = &b;
    EXPECT_FALSE(b.Wrapper().SaveWorkingCopy(0, folder.string(), stSourceEncoding(), -1, false, 0, extras));
    ASSERT_EQ(told.asked, 1) << "a save that wrote nothing is not passed over in silence";
    EXPECT_NE(told.message.find(L"Cannot write to destination file"), std::wstring::npos) << told.message;
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_FALSE(std::filesystem::exists(folder.string() + ".SBK"));
    EXPECT_EQ(TableLines(b.Wrapper(), 0).front().text, "typed text\n");
}

// The disk fills once the side file is written: from the backup step on, no file may grow past 100 bytes.
struct FillingDisk : TestTextSession {
    int CreateBackUp(const wchar_t*) override
    {
        limit = std::make_unique<vdtest::FileSizeLimit>(100);
        return 1;
    }
    std::unique_ptr<vdtest::FileSizeLimit> limit;
};

// A save of new text over a file (args: the file) on a disk that fills during it: 0 when it fails as it must.
VD_CHILD_WORK(SaveOnFillingDisk)
{
    FillingDisk s;
    const bool loaded = s.Load(0, std::string(400, 'n')) == 0;
    stSaveExtras extras;
    extras.session = &s;
    const bool saved = s.Wrapper().SaveWorkingCopy(0, args.at(0), stSourceEncoding(), -1, true, 0, extras);
    return loaded && !saved ? 0 : 1;
}

TEST(WorkingCopy, ADiskFillingDuringTheSaveLeavesTheOldFileWholeWithItsMode)
{
    vdtest::TempDir dir;
    const std::string old(300, 'o');
    const std::string dest = dir.write("doc.txt", old).string();
    ASSERT_EQ(::chmod(dest.c_str(), 0640), 0);
    // The size limit stays with the process that saves: a child of its own.
    EXPECT_EQ(vdtest::ExitCodeInChild(SaveOnFillingDisk, {dest}), 0) << "the save reports its failure";
    EXPECT_EQ(vdtest::readBytes(dest), old) << "every byte of the old file is still there";
    struct stat st {};
    ASSERT_EQ(::stat(dest.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename(), "doc.txt") << "no side file or half-written file left";

    // With room on the disk the new text replaces the old and the file keeps its mode.
    TestTextSession s;
    ASSERT_EQ(s.Load(0, "new\n"), 0);
    ASSERT_TRUE(s.Wrapper().SaveWorkingCopy(0, dest, stSourceEncoding(), -1, true, 0));
    EXPECT_EQ(vdtest::readBytes(dest), "new\n");
    ASSERT_EQ(::stat(dest.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(WorkingCopy, Utf16TerminatorsEndOneLineEach)
{
    const unsigned char CRLF = 0xC0, LF = 0x40, CR = 0x80;
    // Encodes UTF-8 text (ASCII and two-byte characters here) as UTF-16 with a byte-order mark.
    auto utf16 = [](const std::string& text, bool big) {
        std::string out = big ? std::string("\xFE\xFF", 2) : std::string("\xFF\xFE", 2);
        for (std::size_t i = 0; i < text.size(); ++i) {
            unsigned u = static_cast<unsigned char>(text[i]);
            if (u >= 0xC0) {
                u = ((u & 0x1F) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3F);
                ++i;
            }
            const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
            out += big ? std::string{hi, lo} : std::string{lo, hi};
        }
        return out;
    };
    struct Case {
        const char* terminator;
        unsigned char bits;
    } cases[] = {{"\r\n", CRLF}, {"\r", CR}, {"\n", LF}};
    for (const Case& c : cases) {
        const std::string t = c.terminator;
        const std::string text = "alpha" + t + "b\xC3\xA9ta" + t + "gamma" + t;
        for (const bool big : {false, true}) {
            for (const std::size_t block : {std::size_t{0}, std::size_t{3}}) {
                TestTextSession s;
                stSourceEncoding enc;
                enc.iConversionType = big ? 4 : 3;
                ASSERT_EQ(Load(s, utf16(text, big), enc, block), 0);
                const std::vector<Line> want = {
                    {"alpha" + t, c.bits}, {"b\xC3\xA9ta" + t, c.bits}, {"gamma" + t, c.bits}, {"", 0}};
                EXPECT_EQ(TableLines(s.Wrapper(), 0), want) << (big ? "BE " : "LE ") << int(c.bits) << " " << block;
            }
        }
    }
}
