// A compared file converted for its session: code page found and kept, every byte saved back, mixed
// terminators normalised when the user says so, backups, Git conflicts, and stops of this session only.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/services/CPData.h"
#include "foundation/encoding/EncodingTable.h"
#include "foundation/encoding/LineTerminators.h"
#include "foundation/files/BackupCopy.h"
#include "foundation/files/TextFile.h"
#include "foundation/services/AppServices.h"
#include "support/EncodedTexts.h"
#include "support/TempDir.h"
#include "support/TestTextSession.h"

namespace fs = std::filesystem;

namespace {

// A text session that keeps code-page descriptors, answers the terminator question from a preset, makes
// backups as its settings say and can be stopped once its first block has been read.
class ConvertingSession : public TestTextSession {
public:
    korta_util::CVD_CPData* GetCPData(int file) override { return &cp[file - 1]; }
    void SetCodePage(int pane, const korta_util::CVD_CPData& data, bool) override
    {
        toldPane = pane;
        toldCodePage = data.uiCodePage_;
    }
    bool ShowInconsistentLineEndingsDialog(const std::wstring&, int& mode, std::uint64_t crlf, std::uint64_t cr,
                                           std::uint64_t lf) override
    {
        asked = {crlf, cr, lf};
        if (answer < 0)
            return false;
        mode = answer;
        return true;
    }
    int CreateBackUp(const wchar_t* path) override { return korta_util::MakeBackupCopy(path, backups, ""); }
    std::string GetGitMarker(int kind) const override
    {
        if (!markersRead)
            return {};
        return kind == 1 ? ">>>>>>> remote" : kind == 2 ? "<<<<<<< local" : "=======";
    }
    bool markersRead = true;
    int SessionAbortState() const override { return stopAfterFirstRead && reads++ > 0 ? 1 : 0; }

    korta_util::CVD_CPData cp[3];
    int toldPane = 0;
    unsigned toldCodePage = 0;
    std::vector<std::uint64_t> asked;
    int answer = -1;
    bool backups = false;
    bool stopAfterFirstRead = false;
    mutable int reads = 0;
};


int Convert(ConvertingSession& s, const fs::path& file, unsigned char fileNum = 0)
{
    CTextFile text(&s, fileNum, 1, file.wstring().c_str(), 1);
    return s.Wrapper().UTF8_Convertor(fileNum, &text, false, false, false, false, false, nullptr, false);
}

bool Save(ConvertingSession& s, const fs::path& file, const fs::path& dest, unsigned char fileNum = 0,
          int normalise = -1, const std::vector<stConflictToResultItem>* conflicts = nullptr)
{
    CTextFile text(&s, fileNum, 1, file.wstring().c_str(), 1);
    text.m_btFileNum = fileNum;
    return s.Wrapper().FromUTF8_Convertor(&text, dest.wstring().c_str(), s.cp[fileNum == 0 ? 0 : 1], normalise,
                                          nullptr, true, conflicts, 0);
}

std::string LineText(ConvertingSession& s, unsigned char table, int line)
{
    unsigned int length = 0;
    const char* text = s.Wrapper().GetLine(table, line, 1, length);
    return text ? std::string(text, length) : std::string("<none>");
}

} // namespace

TEST(Conversion, EastAsianFilesAreDetectedAndSavedByteForByte)
{
    vdtest::TempDir dir;
    for (const vdtest::EastAsianSample& row : vdtest::EastAsianSamples()) {
        SCOPED_TRACE(row.iconvName);
        const std::string bytes = vdtest::Iconv(dir, row.text, row.iconvName);
        ASSERT_GT(bytes.size(), 2000u) << "iconv failed";
        const fs::path file = dir.write(std::string("in-") + row.iconvName, bytes);
        ConvertingSession s;
        ASSERT_EQ(Convert(s, file), 0);
        EXPECT_EQ(s.cp[0].uiCodePage_, row.codePage);
        EXPECT_EQ(s.toldCodePage, row.codePage) << "the session is told";
        EXPECT_EQ(s.toldPane, 1);
        EXPECT_EQ(LineText(s, 0, 1), row.text.substr(0, row.text.find('\n') + 1)) << "shown as its text";
        const fs::path out = dir / (std::string("out-") + row.iconvName);
        ASSERT_TRUE(Save(s, file, out));
        EXPECT_EQ(vdtest::readBytes(out), bytes);
    }
}

// Bytes that tell code pages apart may come after the part detection looks at; none of them may be lost.
TEST(Conversion, LateBytesSurviveLoadSaveAndCompareDifferent)
{
    vdtest::TempDir dir;
    std::string head;
    while (head.size() < 70'000)
        head += "2026-12-17 01:00:00 INFO request served in 12 ms\n";
    struct Row {
        const char* name;
        std::string tailA, tailB;  // two files that differ only there
        std::string shownA;        // the last line of the first as UTF-8
    } rows[] = {
        {"CP1252", "user Jos\xE9 Mar\xED" "a\n", "user Jos\xE8 Mar\xED" "a\n", "user Jos\xC3\xA9 Mar\xC3\xAD" "a\n"},
        {"UTF-8", "user Jos\xC3\xA9\n", "user Jos\xC3\xA8\n", "user Jos\xC3\xA9\n"},
        {"windows-1253 beyond ISO-8859-7", "\xE1\xE2 \xAE\n", "\xE1\xE2 \xAF\n", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const fs::path a = dir.write("a.txt", head + row.tailA);
        const fs::path b = dir.write("b.txt", head + row.tailB);
        ConvertingSession s;
        ASSERT_EQ(Convert(s, a, 0), 0);
        ASSERT_EQ(Convert(s, b, 1), 0);
        const int last = static_cast<int>(s.Wrapper().GetRealCount(0)) - 1;
        const std::string lineA = LineText(s, 0, last);
        EXPECT_EQ(lineA.find("\xEF\xBF\xBD"), std::string::npos) << "no replacement character";
        if (!row.shownA.empty()) {
            EXPECT_EQ(lineA, row.shownA);
        }
        EXPECT_NE(lineA, LineText(s, 1, last)) << "different bytes compare different";
        const fs::path out = dir / "saved.txt";
        ASSERT_TRUE(Save(s, a, out, 0));
        EXPECT_EQ(vdtest::readBytes(out), head + row.tailA);
        ASSERT_TRUE(Save(s, a, a, 0)) << "saving over the original";
        EXPECT_EQ(vdtest::readBytes(a), head + row.tailA);
    }
}

TEST(Conversion, MixedTerminatorsAreNormalisedOnlyWhenTheUserSaysSo)
{
    vdtest::TempDir dir;
    const std::string mixed = "a\r\nb\nc\rd\n";
    struct Row {
        const char* name;
        int answer;
        bool backups;
        std::string onDisk;
        std::string thirdLine;
    } rows[] = {
        {"left as it is", -1, false, mixed, "c\r"},
        {"normalised to LF", 2, false, "a\nb\nc\nd\n", "c\n"},
        {"normalised to CR LF, with a backup", 0, true, "a\r\nb\r\nc\r\nd\r\n", "c\r\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const fs::path file = dir.write("mixed.txt", mixed);
        fs::remove(dir / "mixed.txt.bak");
        ConvertingSession s;
        s.answer = row.answer;
        s.backups = row.backups;
        ASSERT_EQ(Convert(s, file), 0);
        EXPECT_EQ(s.asked, (std::vector<std::uint64_t>{1, 1, 2})) << "CR LF, CR and LF counts";
        EXPECT_EQ(vdtest::readBytes(file), row.onDisk);
        EXPECT_EQ(LineText(s, 0, 3), row.thirdLine) << "the table holds the text as now on disk";
        EXPECT_EQ(fs::exists(dir / "mixed.txt.bak"), row.backups);
        if (row.backups) {
            EXPECT_EQ(vdtest::readBytes(dir / "mixed.txt.bak"), mixed) << "the file as it was before";
        }
    }
}

TEST(Conversion, GitConflictsAreWrittenBeforeTheirResultLine)
{
    vdtest::TempDir dir;
    // The first file holds the part Git writes after its opening marker, the second the part after the divider.
    const fs::path first = dir.write("first.txt", "r1\nr2\nr3\n");
    const fs::path second = dir.write("second.txt", "l1\nl2\n");
    ConvertingSession s;
    ASSERT_EQ(Convert(s, first, 0), 0);
    ASSERT_EQ(Convert(s, second, 1), 0);
    const std::vector<stConflictToResultItem> conflicts = {
        {2, 2, 4, 1, 3}, // before line 2: first file's lines 2-3, second file's lines 1-2
        {99, 1, 2, 2, 2}, // past the end: written last; an empty second part
    };
    const fs::path out = dir / "result.txt";
    ASSERT_TRUE(Save(s, first, out, 0, -1, &conflicts));
    EXPECT_EQ(vdtest::readBytes(out), "r1\n"
                                      "<<<<<<< local\nr2\nr3\n=======\nl1\nl2\n>>>>>>> remote\n"
                                      "r2\nr3\n"
                                      "<<<<<<< local\nr1\n=======\n>>>>>>> remote\n");
    // A session that read no markers still writes markers Git knows, not empty lines.
    s.markersRead = false;
    const std::vector<stConflictToResultItem> one = {{2, 2, 3, 1, 2}};
    ASSERT_TRUE(Save(s, first, out, 0, -1, &one));
    EXPECT_EQ(vdtest::readBytes(out), "r1\n<<<<<<< \nr2\n=======\nl1\n>>>>>>> \nr2\nr3\n");
}

// A save that normalises the terminators gives them to every line, the markers and both parts of a conflict
// left open too, whatever terminators the sides and the markers were read with.
TEST(Conversion, ANormalisingSaveEndsTheLinesOfConflictsAlike)
{
    vdtest::TempDir dir;
    const fs::path first = dir.write("first.txt", "r1\r\nr2\nr3\r");
    const fs::path second = dir.write("second.txt", "l1\nl2\r\n");
    ConvertingSession s;
    ASSERT_EQ(Convert(s, first, 0), 0);
    ASSERT_EQ(Convert(s, second, 1), 0);
    const std::vector<stConflictToResultItem> conflicts = {{2, 2, 3, 1, 3}};
    const struct {
        int ending;
        const char* eol;
    } rows[] = {{VD_LINE_ENDING_CRLF, "\r\n"}, {VD_LINE_ENDING_CR, "\r"}, {VD_LINE_ENDING_LF, "\n"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::PrintToString(std::string(row.eol)));
        const fs::path out = dir / "result.txt";
        ASSERT_TRUE(Save(s, first, out, 0, row.ending, &conflicts));
        std::string expected;
        for (const char* line : {"r1", "<<<<<<< local", "r2", "=======", "l1", "l2", ">>>>>>> remote", "r2", "r3"})
            expected += std::string(line) + row.eol;
        EXPECT_EQ(vdtest::readBytes(out), expected);
    }
}

TEST(Conversion, OnlyAStopOfThisSessionStopsIt)
{
    vdtest::TempDir dir;
    std::string big;
    while (big.size() < 3'000'000)
        big += "a line of a file large enough to be read in several blocks\n";
    const fs::path file = dir.write("big.txt", big);
    vd::AppServices app;
    vd::InstallAppServices(&app);
    struct Row {
        const char* name;
        int stoppedSession;
        int expected;
    } rows[] = {
        {"this session stopped", 1, -1},
        {"another session stopped", 2, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        app.SetProgressCounterData(row.stoppedSession, 1);
        app.SetProgressStopData(row.stoppedSession, 1);
        ConvertingSession s;
        s.stopAfterFirstRead = true;
        EXPECT_EQ(Convert(s, file), row.expected);
        app.RemoveProgressBySession(row.stoppedSession);
    }
    vd::InstallAppServices(nullptr);
}
