// Report files put in place whole or not at all, report text in the encoding chosen for results, separator lines, and header and footer templates expanded per compared file.
#include <algorithm>
#include <climits>
#include <clocale>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <langinfo.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "foundation/compare/CompareMode.h"
#include "foundation/encoding/UserCodeset.h"
#include "foundation/services/AppServices.h"
#include "reports/ReportFile.h"
#include "reports/ReportHeader.h"
#include "session/SessionDetails.h"
#include "support/ConfigHome.h"
#include "support/FileSizeLimit.h"
#include "support/InChildProcess.h"
#include "support/ReadOnlyFolder.h"
#include "support/ScopedLocale.h"
#include "support/SmallDisk.h"
#include "support/TempDir.h"

namespace {

using vdtest::TempDir;

// The files of a folder, temporary ones included: a failed report leaves nothing behind.
std::vector<std::string> Names(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(ReportFile, TextGoesOutAsUtf8ByLengthAndSeparatorsNeedALength)
{
    std::string bytes;
    vdReportFile memory(bytes);
    EXPECT_TRUE(WriteResFile(&memory, ""));
    EXPECT_TRUE(WriteResFile(&memory, wxString::FromUTF8("Größe ✓ 名前\n")));
    EXPECT_TRUE(WriteResFile(&memory, wxString(L"a\0b\n", 4))) << "a NUL does not end the text";
    EXPECT_FALSE(WriteResFileT(&memory, nullptr));
    AddLineToResFile(&memory, 0);
    AddLineToResFile(&memory, -3);
    AddLineToResFile(nullptr, 4);
    AddLineToResFile(&memory, 5);
    EXPECT_TRUE(memory.Commit());
    EXPECT_EQ(bytes, "Größe ✓ 名前\n" + std::string("a\0b\n", 4) + "-----\n");
    vdReportFile closed;
    EXPECT_FALSE(WriteResFile(&closed, "x"));
}

TEST(ReportFile, NamesAreWrittenAsTheWindowsShowThemOnTheirLine)
{
    EXPECT_EQ(ReportName(L"a\nb\rc\td\x7f"), L"a\\nb\\rc\\td\\x7F");
    EXPECT_EQ(ReportName(L"caf\xDCE9 \x1000FF"), L"caf\\xE9 \\xFF");
    EXPECT_EQ(ReportName(L"Größe"), L"Größe");
}

TEST(ReportFile, AReplacedReportAppearsWholeOnCommitWithTheOldPermissions)
{
    TempDir dir;
    const auto path = dir.write("report.txt", "old report\n");
    std::filesystem::permissions(path, std::filesystem::perms(0640));
    vdReportFile file;
    ASSERT_TRUE(file.Open(path.string(), false)) << file.Error();
    ASSERT_TRUE(file.Write("new report\n"));
    EXPECT_EQ(vdtest::readBytes(path), "old report\n") << "nothing shows before the commit";
    ASSERT_TRUE(file.Commit()) << file.Error();
    EXPECT_EQ(vdtest::readBytes(path), "new report\n");
    EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms(0640));
    EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"report.txt"});
    // Appending keeps the old bytes; a report left without commit is undone.
    vdReportFile more;
    ASSERT_TRUE(more.Open(path.string(), true));
    ASSERT_TRUE(more.Write("second\n"));
    ASSERT_TRUE(more.Commit());
    EXPECT_EQ(vdtest::readBytes(path), "new report\nsecond\n");
    {
        vdReportFile abandoned;
        ASSERT_TRUE(abandoned.Open(path.string(), true));
        abandoned.Write(std::string(600000, 'x'));
    }
    EXPECT_EQ(vdtest::readBytes(path), "new report\nsecond\n");
    {
        vdReportFile abandoned;
        ASSERT_TRUE(abandoned.Open(path.string(), false));
        abandoned.Write("replaced");
    }
    EXPECT_EQ(vdtest::readBytes(path), "new report\nsecond\n");
    EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"report.txt"});
}

// A pipe (or a device) named as the report is written into, never replaced by a plain file put in its place: the
// rename that replaces a report would put a file where /dev/null was. A pipe nobody reads is told at once.
TEST(ReportFile, AReportIntoAPipeGoesThroughItAndLeavesItAPipe)
{
    TempDir dir;
    const auto pipe = dir.path() / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    for (bool append : {false, true}) {
        SCOPED_TRACE(append ? "appended" : "replaced");
        {
            vdReportFile unread;
            EXPECT_FALSE(unread.Open(pipe.string(), append)) << "nobody reads the pipe";
            EXPECT_FALSE(unread.Error().empty());
        }
        EXPECT_TRUE(std::filesystem::is_fifo(pipe));
        const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        ASSERT_GE(reader, 0);
        vdReportFile file;
        ASSERT_TRUE(file.Open(pipe.string(), append)) << file.Error();
        ASSERT_TRUE(file.Write("through the pipe\n"));
        EXPECT_TRUE(file.Commit()) << file.Error();
        char got[64] = {};
        EXPECT_EQ(std::string(got, static_cast<std::size_t>(std::max<ssize_t>(0, ::read(reader, got, sizeof got)))),
                  "through the pipe\n");
        ::close(reader);
        EXPECT_TRUE(std::filesystem::is_fifo(pipe));
        EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"pipe"});
    }
}

// A report named with the longest name a folder takes is made new and replaced: its temporary name beside it
// is cut to fit.
TEST(ReportFile, AReportWithTheLongestNameIsMadeAndReplaced)
{
    TempDir dir;
    const std::string name = std::string(NAME_MAX - 4, 'r') + ".txt";
    for (const char* text : {"first\n", "second\n"}) {
        vdReportFile file;
        ASSERT_TRUE(file.Open((dir / name).string(), false)) << file.Error();
        ASSERT_TRUE(file.Write(text));
        ASSERT_TRUE(file.Commit()) << file.Error();
        EXPECT_EQ(vdtest::readBytes(dir / name), text);
        EXPECT_EQ(Names(dir.path()), std::vector<std::string>{name});
    }
}

// A report is written in chunks while it is made: pieces smaller and larger than a chunk, across many of them,
// arrive whole and in order, replaced or appended.
TEST(ReportFile, ABigReportArrivesWholeAndInOrder)
{
    TempDir dir;
    std::string expected;
    std::vector<std::string> pieces;
    const std::size_t sizes[] = {1, 4095, 700000, 3 * 1024 * 1024 + 7, 17, 1024 * 1024, 250000};
    for (int round = 0; round < 3; ++round)
        for (const std::size_t size : sizes) {
            std::string piece(size, ' ');
            for (std::size_t i = 0; i < size; ++i)
                piece[i] = static_cast<char>('a' + (pieces.size() * 7 + i) % 26);
            expected += piece;
            pieces.push_back(std::move(piece));
        }
    const auto path = dir.write("big.txt", "head\n");
    for (const bool append : {false, true}) {
        SCOPED_TRACE(append ? "append" : "replace");
        vdReportFile file;
        ASSERT_TRUE(file.Open(path.string(), append)) << file.Error();
        for (const std::string& piece : pieces)
            ASSERT_TRUE(file.Write(piece));
        ASSERT_TRUE(file.Commit()) << file.Error();
        EXPECT_TRUE(vdtest::readBytes(path) == (append ? expected + expected : expected)) << "the bytes differ";
    }
    EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"big.txt"});
}

TEST(ReportFile, AReportThatCannotBeMadeIsRefusedWithItsReason)
{
    TempDir dir;
    const auto old = dir.write("old.txt", "old\n");
    std::filesystem::create_directories(dir / "folder");
    std::filesystem::create_directories(dir / "locked");
    const auto lockedOld = dir.write("locked/old.txt", "kept\n");
    ASSERT_TRUE(vdtest::ReadOnly(dir / "locked", true));
    struct Case {
        const char* name;
        std::filesystem::path target;
        bool append;
    };
    const Case cases[] = {
        {"missing folder", dir / "no" / "such" / "r.txt", false},
        {"missing folder, append", dir / "no" / "such" / "r.txt", true},
        {"a folder as target", dir / "folder", false},
        {"a folder as target, append", dir / "folder", true},
        {"read-only folder, new file", dir / "locked" / "new.txt", false},
        {"read-only folder, old file", lockedOld, false},
    };
    for (const Case& c : cases) {
        vdReportFile file;
        EXPECT_FALSE(file.Open(c.target.string(), c.append)) << c.name;
        EXPECT_FALSE(file.Error().empty()) << c.name;
        EXPECT_FALSE(file.Write("x")) << c.name;
        EXPECT_FALSE(file.Commit()) << c.name;
    }
    EXPECT_EQ(vdtest::readBytes(lockedOld), "kept\n");
    ASSERT_TRUE(vdtest::ReadOnly(dir / "locked", false));
    EXPECT_EQ(Names(dir / "locked"), std::vector<std::string>{"old.txt"});
    EXPECT_TRUE(std::filesystem::is_directory(dir / "folder"));
    EXPECT_EQ(vdtest::readBytes(old), "old\n");
}

// What a full disk does to each kind of report: refused at the first write that fails, the old report as it
// was, nothing left beside it.
void ExpectFullDiskKeepsTheOldReport(const std::filesystem::path& folder, std::size_t tooMuch)
{
    const std::string big(tooMuch, 'y');
    const auto old = folder / "old.txt";
    { std::ofstream(old, std::ios::binary) << "old report\n"; }
    for (const bool append : {false, true}) {
        for (const auto& target : {old, folder / "new.txt"}) {
            SCOPED_TRACE(target.filename().string() + (append ? ", append" : ", replace"));
            vdReportFile file;
            ASSERT_TRUE(file.Open(target.string(), append)) << file.Error();
            bool written = true;
            for (std::size_t done = 0; done < big.size() && written; done += 4096)
                written = file.Write(std::string_view(big).substr(done, 4096));
            EXPECT_FALSE(written && file.Commit());
            EXPECT_FALSE(file.Error().empty());
            EXPECT_FALSE(file.Commit()) << "a failed report stays failed";
            EXPECT_EQ(vdtest::readBytes(old), "old report\n");
            EXPECT_EQ(Names(folder), std::vector<std::string>{"old.txt"});
        }
    }
}

TEST(ReportFile, ASizeLimitKeepsTheOldReportByteForByte)
{
    TempDir dir;
    EXPECT_IN_CHILD_PROCESS({
        vdtest::FileSizeLimit limit(64 * 1024);
        ExpectFullDiskKeepsTheOldReport(dir.path(), 1024 * 1024);
    });
}

TEST(ReportFile, AFullDiskKeepsTheOldReportByteForByte)
{
    vdtest::SmallDisk disk(256 * 1024);
    if (!disk.Mounted())
        GTEST_SKIP() << "no small file system can be mounted here";
    ExpectFullDiskKeepsTheOldReport(disk.path(), 1024 * 1024);
}

// The C library's character type locale and the program's choice of saving results in Unicode, for one case.
class ResultEncoding {
public:
    ResultEncoding(const char* locale, bool unicode) : locale_(LC_CTYPE, locale)
    {
        app_.m_bSaveResInUnicode = unicode ? 1 : 0;
        vd::InstallAppServices(&app_);
    }
    ~ResultEncoding() { vd::InstallAppServices(nullptr); }
    ResultEncoding(const ResultEncoding&) = delete;
    ResultEncoding& operator=(const ResultEncoding&) = delete;
    bool Located() const { return static_cast<bool>(locale_); }

private:
    vdtest::ScopedLocale locale_;
    vd::AppServices app_;
};

// With Unicode a piece goes out in the locale's encoding, UTF-8 as before (the plain C locale names none, so it
// keeps UTF-8 too); without it a piece must fit one byte per character. One that does not is not written, and the
// report fails with the cause rather than standing with the piece missing. Wide text and text built as UTF-8
// bytes take the same way.
TEST(ReportFile, AResultIsWrittenInTheChosenEncodingOrNotAtAll)
{
    const std::string wide = "Größe ✓ 名前\n";
    const std::string nul("a\0b\n", 4);
    struct Case {
        const char* locale;
        bool unicode;
        std::string piece;
        bool written;
    };
    const Case cases[] = {
        {"C.UTF-8", true, wide, true},        {"C.UTF-8", true, "", true},
        {"C.UTF-8", true, nul, true},         {"C", true, wide, true},
        {"C.UTF-8", false, "plain\n", true},  {"C.UTF-8", false, nul, true},
        {"C.UTF-8", false, "", true},         {"C.UTF-8", false, wide, false},
        {"C.UTF-8", false, "Größe\n", false}, {"C", false, "plain\n", true},
        {"C", false, "Größe\n", false},
    };
    TempDir dir;
    for (const Case& c : cases)
        for (const bool bytes : {false, true}) {
            SCOPED_TRACE(std::string(c.locale) + (c.unicode ? ", Unicode, " : ", one byte, ") +
                         (bytes ? "UTF-8 bytes: " : "wide text: ") + c.piece);
            ResultEncoding encoding(c.locale, c.unicode);
            ASSERT_TRUE(encoding.Located());
            const auto path = dir.write("r.txt", "old report\n");
            vdReportFile file;
            ASSERT_TRUE(file.Open(path.string(), false)) << file.Error();
            EXPECT_TRUE(WriteResFile(&file, "head\n"));
            const wxString text(c.piece.data(), wxConvUTF8, c.piece.size());
            ASSERT_EQ(text.empty(), c.piece.empty()) << "the case's text reads as UTF-8";
            EXPECT_EQ(bytes ? WriteResFileUtf8(&file, c.piece) : WriteResFile(&file, text), c.written);
            EXPECT_EQ(WriteResFileUtf8(&file, "tail\n"), c.written) << "nothing is written after a refused piece";
            EXPECT_EQ(file.Commit(), c.written) << file.Error();
            EXPECT_EQ(file.TextFailed(), !c.written);
            EXPECT_EQ(vdtest::readBytes(path), c.written ? "head\n" + c.piece + "tail\n" : "old report\n");
            if (!c.written) {
                EXPECT_NE(file.Error().Find("Save result in Unicode"), wxNOT_FOUND) << file.Error();
            }
            EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"r.txt"});
        }
    // A report in memory is read back as UTF-8, so the choice for saved results does not reach it.
    ResultEncoding encoding("C.UTF-8", false);
    std::string bytes;
    vdReportFile memory(bytes);
    EXPECT_TRUE(WriteResFile(&memory, wxString::FromUTF8(wide)));
    EXPECT_TRUE(WriteResFileUtf8(&memory, wide));
    EXPECT_TRUE(memory.Commit());
    EXPECT_EQ(bytes, wide + wide);
}

// The choice is taken when the report opens: switched while it is written, the report still goes out whole the
// way it began.
TEST(ReportFile, SwitchingUnicodeWhileAReportIsWrittenLeavesThatReportAsItBegan)
{
    TempDir dir;
    const std::string wide = "Größe\n";
    for (const bool unicode : {true, false}) {
        SCOPED_TRACE(unicode ? "begun with Unicode" : "begun without");
        ResultEncoding encoding("C.UTF-8", unicode);
        const auto path = dir.write("r.txt", "old report\n");
        vdReportFile file;
        ASSERT_TRUE(file.Open(path.string(), false)) << file.Error();
        vd::GetAppServices()->m_bSaveResInUnicode = unicode ? 0 : 1;
        EXPECT_EQ(WriteResFileUtf8(&file, wide), unicode);
        EXPECT_EQ(file.Commit(), unicode) << file.Error();
        EXPECT_EQ(vdtest::readBytes(path), unicode ? wide : "old report\n");
    }
}

// A one-byte encoding holds "ß" in one byte, so it is written without Unicode too; "€" has no form in it at all,
// and the message says so rather than sending the user to the option. In a multibyte encoding the option
// decides. The encoding is fixed when the report opens; the one-byte one is named by the locale, or recorded for
// the user when `recorded`.
void ExpectResultsInTheUsersEncoding(bool recorded)
{
    const char* latin1 = "ISO-8859-1";
    struct Case {
        const char* codeset;
        bool unicode;
        const char* piece;
        const char* bytes; // null: refused
        const char* message;
    };
    const Case cases[] = {
        {latin1, false, "Maß\n", "Ma\xDF\n", ""},
        {latin1, true, "Maß\n", "Ma\xDF\n", ""},
        {latin1, false, "5 €\n", nullptr, "no form in the system's encoding"},
        {latin1, true, "5 €\n", nullptr, "no form in the system's encoding"},
        {"EUC-JP", true, "名\n", "\xCC\xBE\n", ""},
        {"EUC-JP", false, "名\n", nullptr, "Save result in Unicode"},
    };
    TempDir dir;
    for (const Case& c : cases)
        for (const bool bytes : {false, true}) {
            SCOPED_TRACE(std::string(c.codeset) + (c.unicode ? ", Unicode, " : ", one byte, ") +
                         (bytes ? "UTF-8 bytes: " : "wide text: ") + c.piece);
            const std::string locale = std::setlocale(LC_CTYPE, nullptr);
            ResultEncoding encoding(locale.c_str(), c.unicode);
            if (recorded || std::string(c.codeset) != latin1)
                korta_util::KeepUserCodeset(c.codeset);
            const auto path = dir.write("r.txt", "old report\n");
            vdReportFile file;
            ASSERT_TRUE(file.Open(path.string(), false)) << file.Error();
            korta_util::KeepUserCodeset("");
            const std::string piece = c.piece;
            EXPECT_EQ(bytes ? WriteResFileUtf8(&file, piece) : WriteResFile(&file, wxString::FromUTF8(piece)),
                      c.bytes != nullptr);
            EXPECT_EQ(file.Commit(), c.bytes != nullptr) << file.Error();
            EXPECT_EQ(vdtest::readBytes(path), c.bytes ? c.bytes : "old report\n");
            if (!c.bytes) {
                EXPECT_TRUE(file.TextFailed());
                EXPECT_NE(file.Error().Find(c.message), wxNOT_FOUND) << file.Error();
            }
        }
}

// As the command line has it: its own locale is C.UTF-8, the user's encoding recorded before it switched.
TEST(ReportFile, AResultGoesOutInTheEncodingRecordedForTheUser)
{
    const vdtest::ScopedLocale utf8(LC_CTYPE, "C.UTF-8");
    ASSERT_TRUE(utf8);
    ExpectResultsInTheUsersEncoding(true);
}

// As the windows have it: the locale itself names the one-byte encoding.
TEST(ReportFile, AResultGoesOutInTheEncodingTheLocaleNames)
{
    const vdtest::ScopedLocale restored(LC_CTYPE, nullptr);
    const char* found = nullptr;
    for (const char* name : {"en_US.ISO-8859-1", "de_DE.ISO-8859-1", "en_US", "de_DE"})
        if (std::setlocale(LC_CTYPE, name) && std::string(nl_langinfo(CODESET)) == "ISO-8859-1") {
            found = name;
            break;
        }
    if (!found)
        GTEST_SKIP() << "no ISO-8859-1 locale is installed here (locale -a lists none)";
    ExpectResultsInTheUsersEncoding(false);
}

using ReportHeader = vdtest::ConfigHome;

// Noon of a day in local time (month 1 to 12).
std::time_t LocalNoon(int year, int month, int day)
{
    std::tm noon{};
    noon.tm_year = year - 1900;
    noon.tm_mon = month - 1;
    noon.tm_mday = day;
    noon.tm_hour = 12;
    noon.tm_isdst = -1;
    return std::mktime(&noon);
}

TEST_F(ReportHeader, TemplatesExpandIntoAPublicPartAndOnePerFile)
{
    vdSessionDetails d(VD_MODE_TEXT, nullptr);
    d.SetFileName(1, L"/w/left.txt");
    d.SetFileName(2, L"/w/right.cpp");
    d.m_tFileDate[0] = d.m_tFileDate[1] = LocalNoon(2026, 12, 18);
    struct Case {
        const char* name;
        const wchar_t* header;
        const wchar_t* pub[3]; // left, centre, right of the public record
        const wchar_t* file1[3];
        const wchar_t* file2[3];
    };
    const Case cases[] = {
        {"file codes take the character after them", L"&f %Y, %m", {L" ", L"", L""},
         {L"[ 1 ] /w/left.txt 2026,12", L"", L""}, {L"[ 2 ] /w/right.cpp 2026,12", L"", L""}},
        // A part code leaves the file mode on: "p" goes to the files; an unknown page adds nothing.
        {"parts, names, page codes and plain signs", L"&lReport&c&n&rp&p/&t %% &q",
         {L"Report", L"", L"/ % &q"}, {L"", L"[ 1 ] left.txt", L"p"}, {L"", L"[ 2 ] right.cpp", L"p"}},
        {"nothing but text", L"Title", {L"Title", L"", L""}, {L"", L"", L""}, {L"", L"", L""}},
    };
    for (const Case& c : cases) {
        Config().SetPageHeader(c.header);
        ReportHeaderRecords r;
        GetStrHeaderOrFooter(d, kReportHeader, -1, -1, r, true);
        const wchar_t* const* expected[3] = {c.pub, c.file1, c.file2};
        for (int i = 0; i < 3; ++i) {
            EXPECT_STREQ(r[static_cast<std::size_t>(i)].wcszStringLeft, expected[i][0]) << c.name << " record " << i;
            EXPECT_STREQ(r[static_cast<std::size_t>(i)].wcszStringCenter, expected[i][1]) << c.name << " record " << i;
            EXPECT_STREQ(r[static_cast<std::size_t>(i)].wcszStringRight, expected[i][2]) << c.name << " record " << i;
            EXPECT_EQ(r[static_cast<std::size_t>(i)].bDataSet != 0, *expected[i][0] || *expected[i][1] || *expected[i][2])
                << c.name << " record " << i;
        }
        EXPECT_FALSE(r[3].bDataSet) << c.name << ": no third file";
    }
}

TEST_F(ReportHeader, AFooterWrittenToAFileDropsItsPageNumber)
{
    vdSessionDetails d(VD_MODE_TEXT, nullptr);
    d.SetFileName(1, L"/w/a.txt");
    ReportHeaderRecords r;
    GetStrHeaderOrFooter(d, kReportFooter, 3, 9, r, true);
    EXPECT_STREQ(r[0].wcszStringLeft, L" ") << "of the default footer only the space remains";
    EXPECT_STREQ(r[0].wcszStringRight, L"");
    GetStrHeaderOrFooter(d, kReportFooter, 3, 9, r, false);
    EXPECT_STREQ(r[0].wcszStringRight, L"Page: 3") << "a printed page keeps it";
}

TEST_F(ReportHeader, AComparedFolderGivesItsOwnDate)
{
    // A folder session records no times of its own: the dates come from the folders on disk.
    TempDir dir;
    std::filesystem::create_directories(dir / "left");
    std::filesystem::create_directories(dir / "right");
    const std::time_t when = LocalNoon(2025, 3, 4);
    const struct timespec times[2] = {{when, 0}, {when, 0}};
    for (const char* side : {"left", "right"})
        ASSERT_EQ(::utimensat(AT_FDCWD, (dir / side).c_str(), times, 0), 0);
    vdSessionDetails d(VD_MODE_FOLDER, nullptr);
    d.SetFileName(1, (dir / "left").wstring());
    d.SetFileName(2, (dir / "right").wstring() + L"/");
    Config().SetPageHeader(L"&f %Y-%m-%d");
    ReportHeaderRecords r;
    GetStrHeaderOrFooter(d, kReportHeader, -1, -1, r, true);
    EXPECT_EQ(std::wstring(r[1].wcszStringLeft), L"[ 1 ] " + (dir / "left").wstring() + L" 2025-03-04");
    EXPECT_EQ(std::wstring(r[2].wcszStringLeft), L"[ 2 ] " + (dir / "right").wstring() + L"/ 2025-03-04");
}

} // namespace
