// FTP listing lines of every server syntax into entries: real-looking lines and what each yields, the state a
// listing carries from line to line (and that two listings keep apart), over-long and hostile lines, the
// tokeniser the syntaxes stand on, and which parsed names may become a file of a local mirror.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "net/FtpListingParser.h"

namespace vdtest {
namespace {

using namespace korta;

// A year the listing left out (a time stands in its place): the one that puts the month in the past.
constexpr int kRecent = -1;

// Works out the year for a line that shows a time in its place. In March, month 12 gives last year
// while months 1 to 3 give this year. Days are not looked at, so a later day of the current month
// still falls in this year.
int RecentYear(int month)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The library counts years from 1900 and months from 0, while the argument counts months from
    // 1.
    return local.tm_year + 1900 - (month > local.tm_mon + 1 ? 1 : 0);
}

// One listing line and what it must yield. When entry is false the test checks the return value
// alone, so the fields after it are mere fillers.
struct Row {
    const char* what;
    // With ServerTypeAuto the line itself decides between the UNIX, alternative UNIX and DOS
    // forms; the other values select a syntax beforehand. That is why the same DOS line is an
    // entry under ServerTypeAuto and refused under ServerTypeVShell.
    ServerType type;
    std::string line;
    bool entry;
    // The name as the server sent it: "..", "a/b" and an OpenVMS version such as ";1" stay in it.
    // Parsing does not judge names; IsSafeMirrorName does that separately.
    std::string name;
    // The number the listing prints, not converted to bytes: "4/12" in the OpenVMS row gives 4. A
    // lone MVS member or a migrated data set has no number and gives -1, yet the AS/400 folder
    // without one gives 0.
    long long size;
    // A line without a usable date keeps the defaults of its syntax, and these differ: name-only
    // and BS2000 rows expect year 0, January 1 at 0:00:00, while the undated AS/400 and MVS rows
    // expect 1970 and a second of -1.
    int year, month, day, hour, minute, second;
    // Decimal digits that read like an octal mode: rw-r--r-- is the number 644, not 0644. Letters
    // other than r, w and x add nothing, so rws counts 4 + 2 = 6 and drwsr-xr-x gives 655.
    int permissions;
    // A link is not marked as a folder as well, since the line does not tell what its target is.
    bool dir, link;
};

// Runs one line with no column overrides and with long names on. The state belongs to the caller,
// so successive calls can form one listing; for that, every call after the first must pass false
// for first, because the default starts a new listing.
bool Parse(FTPListingState& state, ServerType type, const std::string& line, FTPDirEntry& di, bool first = true,
           bool filter = false)
{
    // Without this, a field the parser does not set would still show the value of the line before
    // and could pass a check by accident.
    di.Clear();
    return ParseLine(state, filter, first, type, -1, -1, -1, true, &di, line.c_str());
}

// The table is built on the first call and lives until the program ends, so the reference stays
// valid. Some rules its rows fix: exactly one blank separates a UNIX date from the name, so three
// blanks before "lead" leave two in the name; " -> " cuts a name only when the mode starts with l;
// a year without a time means noon in the automatic UNIX form but midnight in the generic one;
// two-digit years 80 and 98 fall in the 1900s, 19 and 65 in the 2000s; 12:05AM is hour 0 and
// 02:30PM hour 14.
const std::vector<Row>& Rows()
{
    // clang-format off
    static const std::vector<Row> rows = {
        // what, type, line, entry, name, size, year, month, day, hour, minute, second, permissions, dir, link
        {"unix folder with a blank in its name", ServerTypeAuto,
         "drwxr-xr-x   2 owner group   4096 Dec 10 10:30 My Folder",
         true, "My Folder", 4096, kRecent, 12, 10, 10, 30, 0, 755, true, false},
        {"unix file with a year", ServerTypeAuto, "-rw-r--r--   1 owner group   1234 Mar  5  2019 report.txt",
         true, "report.txt", 1234, 2019, 3, 5, 12, 0, 0, 644, false, false},
        {"unix link keeps no target", ServerTypeAuto,
         "lrwxrwxrwx   1 owner group     11 Jan  2 09:00 latest -> v2/latest",
         true, "latest", 11, kRecent, 1, 2, 9, 0, 0, 777, false, true},
        {"unix link with blanks in its name", ServerTypeAuto,
         "lrwxrwxrwx   1 owner group      7 Jan  2 09:00 link to dir -> sub dir",
         true, "link to dir", 7, kRecent, 1, 2, 9, 0, 0, 777, false, true},
        {"unix file whose name holds an arrow", ServerTypeAuto, "-rw-r--r--   1 owner group 1 Jan  2 09:00 a -> b",
         true, "a -> b", 1, kRecent, 1, 2, 9, 0, 0, 644, false, false},
        {"unix name starting with blanks", ServerTypeAuto, "-rw-r--r--   1 owner group 1 Mar  5  2019   lead",
         true, "  lead", 1, 2019, 3, 5, 12, 0, 0, 644, false, false},
        {"unix year written left, padding after it", ServerTypeAuto,
         "-rw-r--r--   1 owner group 5 Mar  5 2019  leftyear.txt",
         true, "leftyear.txt", 5, 2019, 3, 5, 12, 0, 0, 644, false, false},
        {"unix mode with an access-list mark", ServerTypeAuto, "-rw-r--r--+  1 owner group 1 Jan  2 09:00 a -> b",
         true, "a -> b", 1, kRecent, 1, 2, 9, 0, 0, 644, false, false},
        {"unix mode with a security-context mark", ServerTypeAuto, "-rw-r--r--. 1 owner group 1 Jan  2 09:00 a -> b",
         true, "a -> b", 1, kRecent, 1, 2, 9, 0, 0, 644, false, false},
        {"unix link with an attributes mark", ServerTypeAuto, "lrwxrwxrwx@ 1 owner group 7 Jan  2 09:00 l -> t",
         true, "l", 7, kRecent, 1, 2, 9, 0, 0, 777, false, true},
        {"unix link with year and time", ServerTypeAuto, "lrwxrwxrwx 1 o g 7 Mar  5  2019 10:30 l -> t",
         true, "l", 7, 2019, 3, 5, 10, 30, 0, 777, false, true},
        {"unix year and time before a blank first", ServerTypeAuto, "-rw-r--r-- 1 o g 1 Mar  5  2019 10:30  x",
         true, " x", 1, 2019, 3, 5, 10, 30, 0, 644, false, false},
        {"unix year and time both", ServerTypeAuto,
         "-rw-r--r--   1 owner group     77 Mar  5  2019 10:30 both.txt",
         true, "both.txt", 77, 2019, 3, 5, 10, 30, 0, 644, false, false},
        {"unix setuid letter adds nothing", ServerTypeAuto, "drwsr-xr-x   2 owner group 4096 Jan  1  2020 s",
         true, "s", 4096, 2020, 1, 1, 12, 0, 0, 655, true, false},
        {"unix trailing slash marks a folder", ServerTypeAuto, "-rwxr-xr-x 1 o g 512 Feb 29 2020 tools/",
         true, "tools", 512, 2020, 2, 29, 12, 0, 0, 755, true, false},
        {"unix time with no minutes", ServerTypeAuto, "-rw-r--r-- 1 o g 1 Jan 1 12: x",
         true, "x", 1, kRecent, 1, 1, 12, 0, 0, 644, false, false},
        {"unix Latin-1 month and name", ServerTypeAuto, "-rw-r--r-- 1 o g 10 D\xe9\x63 24  2019 no\xebl.txt",
         true, "no\xebl.txt", 10, 2019, 12, 24, 12, 0, 0, 644, false, false},
        {"unix name dot dot as sent", ServerTypeAuto, "drwxr-xr-x 2 o g 4096 Jan  1  2020 ..",
         true, "..", 4096, 2020, 1, 1, 12, 0, 0, 755, true, false},
        {"unix name with a slash as sent", ServerTypeAuto, "-rw-r--r-- 1 o g 3 Jan  1  2020 a/b",
         true, "a/b", 3, 2020, 1, 1, 12, 0, 0, 644, false, false},
        {"unix name climbing out as sent", ServerTypeAuto, "-rw-r--r-- 1 o g 3 Jan  1  2020 ../x",
         true, "../x", 3, 2020, 1, 1, 12, 0, 0, 644, false, false},
        {"alternative unix numeric date", ServerTypeAuto,
         "-rw-r--r--    1 owner    group        5120 2019-12-10 09:05 data file.csv",
         true, "data file.csv", 5120, 2019, 12, 10, 9, 5, 0, 644, false, false},
        {"alternative unix day first with seconds", ServerTypeAuto,
         "drwxr-xr-x 3 owner group 0 10.12.2019 23:59:58 dir name",
         true, "dir name", 0, 2019, 12, 10, 23, 59, 58, 755, true, false},
        {"alternative unix link cut at arrow", ServerTypeAuto,
         "lrwxrwxrwx 1 owner group 9 2019-12-10 09:05 my link -> target",
         true, "my link", 9, 2019, 12, 10, 9, 5, 0, 777, false, true},
        {"total line", ServerTypeAuto, "total 24", false, "", 0, 0, 0, 0, 0, 0, 0, 0, false, false},
        {"dos folder in the afternoon", ServerTypeAuto, "12-10-19  02:30PM       <DIR>          Reports 2019",
         true, "Reports 2019", 0, 2019, 12, 10, 14, 30, 0, 0, true, false},
        {"dos file just after midnight", ServerTypeAuto, "12-10-19  12:05AM            2048 a.txt",
         true, "a.txt", 2048, 2019, 12, 10, 0, 5, 0, 0, false, false},
        {"dos 24-hour time, old year", ServerTypeAuto, "03-04-98  17:45                512 setup.exe",
         true, "setup.exe", 512, 1998, 3, 4, 17, 45, 0, 0, false, false},
        {"dos year at the pivot", ServerTypeAuto, "01-02-80  09:00AM                1 old.bat",
         true, "old.bat", 1, 1980, 1, 2, 9, 0, 0, 0, false, false},
        {"tandem oss takes unix lines", ServerTypeTandemOSS, "-rw-r--r--   1 owner group   1234 Mar  5  2019 r.txt",
         true, "r.txt", 1234, 2019, 3, 5, 12, 0, 0, 644, false, false},
        {"vshell never takes dos lines", ServerTypeVShell, "12-10-19  12:05AM            2048 a.txt",
         false, "", 0, 0, 0, 0, 0, 0, 0, 0, false, false},

        {"openvms file", ServerTypeOpenVMS, "README.TXT;1   4/12  19-DEC-2019 14:05:33  [SYSTEM]  (RWED,RWED,RE,)",
         true, "README.TXT;1", 4, 2019, 12, 19, 14, 5, 33, 0, false, false},
        {"openvms folder", ServerTypeOpenVMS, "TOOLS.DIR;1   1/3  02-JAN-1998 08:00:00 [SYSTEM] (RWE,RWE,RE,E)",
         true, "TOOLS.DIR;1", 1, 1998, 1, 2, 8, 0, 0, 0, true, false},
        {"openvms unknown month keeps defaults", ServerTypeOpenVMS, "A.B;2  7  19-XYZ-2019 10:11:12 [X] (R)",
         true, "A.B;2", 7, 1970, 1, 1, 10, 11, 12, 0, false, false},
        {"openvms heading", ServerTypeOpenVMS, "Directory DISK$USER:[SMITH]",
         false, "", 0, 0, 0, 0, 0, 0, 0, 0, false, false},

        {"tandem guardian file", ServerTypeTandemGuardian, "ALARMLOG   101   3456  10-Dec-19 12:30:45 255,255 NUNU",
         true, "ALARMLOG", 3456, 2019, 12, 10, 12, 30, 45, 0, false, false},
        {"tandem guardian header", ServerTypeTandemGuardian, "File         Code  EOF  Last Modification  Owner  RWEP",
         false, "", 0, 0, 0, 0, 0, 0, 0, 0, false, false},

        {"bs2000 catalogue path", ServerTypeBS2000, "     42 :2OSH:$USER1.PROJECT.SRC  ",
         true, ":2OSH:$USER1.PROJECT.SRC", 0, 0, 1, 1, 0, 0, 0, 0, false, false},
        {"bs2000 line without colon", ServerTypeBS2000, "SUMMARY 12 FILES", false, "", 0, 0, 0, 0, 0, 0, 0, 0,
         false, false},
        {"name only", ServerTypeNameOnly, "readme", true, "readme", 0, 0, 1, 1, 0, 0, 0, 0, false, false},
        {"name only first word", ServerTypeNameOnly, "notes.txt extra", true, "notes.txt", 0, 0, 1, 1, 0, 0, 0, 0,
         false, false},
        {"name only file named total", ServerTypeNameOnly, "totals.txt", false, "", 0, 0, 0, 0, 0, 0, 0, 0, false,
         false},

        {"aix day before month", ServerTypeAIX, "-rw-r--r--   1 owner  group   1234  05 Mar 2019 report.txt",
         true, "report.txt", 1234, 2019, 3, 5, 12, 0, 0, 644, false, false},
        {"aix recent folder", ServerTypeAIX, "drwxr-xr-x   2 owner  group    512  17 Jan 10:30 bin",
         true, "bin", 512, kRecent, 1, 17, 10, 30, 0, 755, true, false},
        {"aix month nobody knows", ServerTypeAIX, "-rw-r--r-- 1 o g 99 05 xyz 2019 a.txt",
         true, "a.txt", 99, 2019, 1, 5, 12, 0, 0, 644, false, false},
        {"aix no day before the month", ServerTypeAIX, "-rw-r--r-- Mar x", false, "", 0, 0, 0, 0, 0, 0, 0, 0,
         false, false},

        {"os9000 folder", ServerTypeOS9000, "  0.0  19/12/10 1030  d-ewrewr  1A3  256  CMDS",
         true, "CMDS", 256, 2019, 12, 10, 10, 30, 0, 0, true, false},
        {"os9000 file with a blank", ServerTypeOS9000, "  12.3  98/01/15 0905  ----r-wr  2B0  1024  startup file",
         true, "startup file", 1024, 1998, 1, 15, 9, 5, 0, 0, false, false},
        {"os9000 without leading blank", ServerTypeOS9000, "0.0  19/12/10 1030  d-ewrewr  1A3  256  CMDS",
         false, "", 0, 0, 0, 0, 0, 0, 0, 0, false, false},

        {"as400 file", ServerTypeAS400, "QSYS   18944  12/10/19  14:47:29  *FILE  QAOSS.FILE",
         true, "QAOSS.FILE", 18944, 2019, 12, 10, 14, 47, 29, 0, false, false},
        {"as400 folder without date", ServerTypeAS400, "QSYS  *DIR  RPGSRC",
         true, "RPGSRC", 0, 1970, 1, 1, 0, 0, -1, 0, true, false},
        {"as400 five columns, dashed date", ServerTypeAS400, "8192  2019-12-10  09.15.00  *STMF  report.txt",
         true, "report.txt", 8192, 2019, 12, 10, 9, 15, 0, 0, false, false},
        {"as400 two-digit year below the pivot", ServerTypeAS400, "QSYS 4096 01/02/65 08:00:00 *STMF later.txt",
         true, "later.txt", 4096, 2065, 1, 2, 8, 0, 0, 0, false, false},
        {"as400 four columns", ServerTypeAS400, "QSYS 100 *FILE X", false, "", 0, 0, 0, 0, 0, 0, 0, 0, false,
         false},

        {"mvs partitioned data set", ServerTypeMVS, "WYL002 3390   2019/12/10  1   15  FB      80  3120  PO  USER.SOURCE",
         true, "USER.SOURCE", 15, 2019, 12, 10, 0, 0, 0, 0, true, false},
        {"mvs sequential data set", ServerTypeMVS, "WYL003 3390   98/01/02  2   40  VB     255 27998  PS  USER.LOG",
         true, "USER.LOG", 40, 1998, 1, 2, 0, 0, 0, 0, false, false},
        {"mvs header", ServerTypeMVS, "Volume Unit    Referred Ext Used Recfm Lrecl BlkSz Dsorg Dsname",
         false, "", 0, 0, 0, 0, 0, 0, 0, 0, false, false},
        {"mvs member with statistics", ServerTypeMVS,
         "PROG01    01.05 2019/11/02 2019/12/10 16:20   120   100     0 USER1",
         true, "PROG01", 120, 2019, 12, 10, 16, 20, 0, 0, false, false},
        {"mvs member alone", ServerTypeMVS, "MEMBER1", true, "MEMBER1", -1, 1970, 1, 1, 0, 0, -1, 0, false, false},
        {"mvs member with underscore", ServerTypeMVS, "MEMBER_1", false, "", 0, 0, 0, 0, 0, 0, 0, 0, false, false},
        {"mvs member starting with a digit", ServerTypeMVS, "1MEMBER", false, "", 0, 0, 0, 0, 0, 0, 0, 0, false,
         false},
        {"mvs migrated", ServerTypeMVS, "Migrated                                          OLD.DATA",
         true, "OLD.DATA", -1, 1970, 1, 1, 0, 0, -1, 0, false, false},
        {"mvs three columns", ServerTypeMVS, "A B C", false, "", 0, 0, 0, 0, 0, 0, 0, 0, false, false},

        {"generic fixed columns", ServerTypeUNIX, "-rw-r--r--   1 owner  group  1234 Mar  5  2019 report.txt",
         true, "report.txt", 1234, 2019, 3, 5, 0, 0, 0, 644, false, false},
        {"generic date-only form", ServerTypeUNIX, "-rw-r--r-- 1 owner group 1234 2019.12.10 report.txt",
         true, "report.txt", 1234, 2019, 12, 10, 0, 0, 0, 644, false, false},
        {"generic recent folder", ServerTypeHP3000VeSoft, "drwxr-xr-x   2 owner  group  4096 Jan  7 08:15 src",
         true, "src", 4096, kRecent, 1, 7, 8, 15, 0, 755, true, false},
        {"generic line without name column", ServerTypeUNIX, "-rw-r--r-- 1 owner group 1234 Mar 5",
         false, "", 0, 0, 0, 0, 0, 0, 0, 0, false, false},

        {"mlsd file", ServerTypeMLSD, "type=file;size=1024;modify=20191210143000;UNIX.mode=0644; notes.txt",
         true, "notes.txt", 1024, 2019, 12, 10, 14, 30, 0, 644, false, false},
        {"mlsd folder with blanks, fraction ignored", ServerTypeMLSD, "Type=DIR;Modify=20200101000102.123; sub dir ",
         true, "sub dir ", 0, 2020, 1, 1, 0, 1, 2, 0, true, false},
        {"mlsd current folder", ServerTypeMLSD, "type=cdir;modify=20191210143000; /home/owner",
         false, "", 0, 0, 0, 0, 0, 0, 0, 0, false, false},
        {"mlsd parent folder", ServerTypeMLSD, "type=pdir;modify=20191210143000; ..",
         false, "", 0, 0, 0, 0, 0, 0, 0, 0, false, false},
        {"mlsd short stamp", ServerTypeMLSD, "type=file;modify=2019121014; f", true, "f", 0, 0, 0, 0, 0, 0, 0, 0,
         false, false},
        {"mlsd without name", ServerTypeMLSD, "type=file;size=3;", false, "", 0, 0, 0, 0, 0, 0, 0, 0, false, false},
    };
    // clang-format on
    return rows;
}

TEST(FtpListingParser, ParsesRealLinesOfEverySyntax)
{
    for (const Row& row : Rows()) {
        // All rows share the checks below, so a failure needs this label to tell which line caused
        // it.
        SCOPED_TRACE(row.what);
        // A fresh state for each row keeps the rows independent of their order: an earlier line
        // can rule out the DOS form or leave a section open.
        FTPListingState state;
        FTPDirEntry di;
        // A wrong verdict ends the whole test here, and the rows after it do not run; the field
        // checks below let the loop go on.
        ASSERT_EQ(Parse(state, row.type, row.line, di), row.entry);
        if (!row.entry)
            continue;
        // Compared byte for byte, so the trailing blank in the MLSD name "sub dir " and the
        // Latin-1 bytes of the UNIX row both count.
        EXPECT_EQ(std::string(di.fileName), row.name);
        EXPECT_EQ(di.fileSize, row.size);
        // The marker is resolved only now, so the expected year follows the clock instead of being
        // fixed in the table.
        EXPECT_EQ(di.year, row.year == kRecent ? RecentYear(row.month) : row.year);
        EXPECT_EQ(di.month, row.month);
        EXPECT_EQ(di.day, row.day);
        EXPECT_EQ(di.hour, row.hour);
        EXPECT_EQ(di.minute, row.minute);
        EXPECT_EQ(di.second, row.second);
        EXPECT_EQ(di.permissions, row.permissions);
        EXPECT_EQ(di.isDir, row.dir);
        EXPECT_EQ(di.isLink, row.link);
        // The extra HP 3000 columns exist for MPE lines only. The VeSoft row goes through the
        // generic layout and must leave the pointer null, as must every other row here.
        EXPECT_EQ(di.hp, nullptr);
    }
}

// A UNIX line gives an older file's day and year alone: its noon is a stand-in, which a compare must not read
// as the file's time; a line with a time, and a cleared record, say nothing of the kind.
TEST(FtpListingParser, TellsALineThatGaveTheDayAlone)
{
    // The last line parses to 12:00:00, exactly what a file stamped at noon would give, so the
    // flag alone tells the two apart.
    const struct {
        const char* line;
        bool dateOnly;
    } cases[] = {
        {"-rw-r--r--   1 owner group     77 Mar  5  2019 10:30 both.txt", false},
        {"-rw-r--r--   1 owner group     77 Dec 10 10:30 recent.txt", false},
        {"-rw-r--r--    1 owner    group        5120 2019-12-10 09:05 data file.csv", false},
        {"-rw-r--r--   1 owner group   1234 Mar  5  2019 report.txt", true},
    };
    FTPListingState state;
    FTPDirEntry di;
    for (const auto& c : cases) {
        ASSERT_TRUE(Parse(state, ServerTypeAuto, c.line, di)) << c.line;
        EXPECT_EQ(di.dateOnly, c.dateOnly) << c.line;
    }
    // The case run last left the flag true, which is what makes the check after this call
    // meaningful.
    di.Clear();
    EXPECT_FALSE(di.dateOnly);
}

TEST(FtpListingParser, AccountColumnsReplaceTheDefaults)
{
    FTPListingState state;
    FTPDirEntry di;
    // The two numbers after the server type are the pieces holding the name and the size, counted
    // from 0. By default this syntax takes the first word as the name, which would be "1024".
    ASSERT_TRUE(ParseLine(state, false, true, ServerTypeNameOnly, 1, 0, -1, true, &di, "1024 notes.txt"));
    EXPECT_STREQ(di.fileName, "notes.txt");
    EXPECT_EQ(di.fileSize, 1024);
    // Direct calls of ParseLine do not pass through the helper, so the record has to be cleared by
    // hand between them.
    di.Clear();
    ASSERT_TRUE(ParseLine(state, false, true, ServerTypeTandemGuardian, 0, 1, -1, true, &di,
                          "ALARMLOG   101   3456  10-Dec-19 12:30:45 255,255 NUNU"));
    EXPECT_STREQ(di.fileName, "ALARMLOG");
    // Piece 1 is 101; without the override the same line gives 3456, as the table shows.
    EXPECT_EQ(di.fileSize, 101);
    // Without long-name support a DOS name keeps its first piece only.
    di.Clear();
    ASSERT_TRUE(ParseLine(state, false, true, ServerTypeAuto, -1, -1, -1, false, &di,
                          "12-10-19  02:30PM       <DIR>          Reports 2019"));
    EXPECT_STREQ(di.fileName, "Reports");
    // Only the name is shortened; the folder mark is still read.
    EXPECT_TRUE(di.isDir);
}

TEST(FtpListingParser, UnixRefusesAnOwnerNamedLikeAMonth)
{
    // The first month-like piece is taken, and the group after it is no day.
    FTPDirEntry di;
    bool notDos = false;
    EXPECT_FALSE(ParseAutoLine(&di, "-rw-r--r--   1 Mar group   77 Apr  5  2019 x.txt", notDos));
    // The same line with an ordinary owner is accepted, so the refusal above comes from the
    // owner's name alone.
    EXPECT_TRUE(ParseAutoLine(&di, "-rw-r--r--   1 owner group   77 Apr  5  2019 x.txt", notDos));
    // The accepted line has a year but no time, which does not rule out a DOS listing. A line with
    // both does, as the test of two listings shows.
    EXPECT_FALSE(notDos);
}

// The calls build on each other. A heading opens a section with a number of entries still due,
// each accepted entry takes one off, and the kind of section decides which columns a line has and
// whether it is a file, a folder or a link.
TEST(FtpListingParser, StratusSectionsCountTheirEntries)
{
    FTPListingState state;
    FTPDirEntry di;
    // Here first defaults to false, the opposite of the helper, because these lines belong to one
    // listing.
    const auto parse = [&](const std::string& line, bool first = false) {
        return Parse(state, ServerTypeStratusVOS, line, di, first);
    };
    // The heading is no entry itself but leaves two due; without it the next line would be
    // refused.
    EXPECT_FALSE(parse("Files: 2  Blocks: 4", true));
    ASSERT_TRUE(parse("w        2  seq       19-12-10 14:04:59  notes.txt"));
    EXPECT_STREQ(di.fileName, "notes.txt");
    EXPECT_EQ(di.fileSize, 2);
    // The date runs year, month, day here: 19-12-10 is 10 December 2019, whereas a DOS line starts
    // with the month.
    EXPECT_EQ(di.year, 2019);
    EXPECT_EQ(di.month, 12);
    EXPECT_EQ(di.day, 10);
    EXPECT_EQ(di.second, 59);
    EXPECT_FALSE(di.isDir);
    // A line with no name is no entry and leaves the count.
    EXPECT_FALSE(parse("w        8  seq       98-01-02 08:00:00"));
    // One entry is still due: notes.txt used the first and the nameless line none. Had that line
    // been counted, this one would be refused.
    ASSERT_TRUE(parse("w        8  seq       98-01-02 08:00:00  old log.txt"));
    EXPECT_STREQ(di.fileName, "old log.txt");
    EXPECT_EQ(di.year, 1998);
    // The section is used up: an entry-like line outside any section is refused.
    EXPECT_FALSE(parse("w        1  seq       19-12-10 14:04:59  stray.txt"));

    EXPECT_FALSE(parse("Dirs: 1"));
    // Folder lines lack the "seq" column of file lines, so the date follows the size directly.
    ASSERT_TRUE(parse("m        3  19-11-30 10:00:00  src"));
    EXPECT_STREQ(di.fileName, "src");
    EXPECT_TRUE(di.isDir);
    EXPECT_EQ(di.fileSize, 3);

    EXPECT_FALSE(parse("Links: 1"));
    // Link lines start with the date and carry no size; the name ends at the arrow.
    ASSERT_TRUE(parse("19-12-10 14:04:59  current -> notes.txt"));
    EXPECT_STREQ(di.fileName, "current");
    EXPECT_TRUE(di.isLink);

    // A new listing forgets an open section.
    EXPECT_FALSE(parse("Files: 5", true));
    // Five entries are still due and this line would fit the section, but first is true, so the
    // section is dropped before the line is judged.
    EXPECT_FALSE(parse("w 1 seq 19-12-10 14:04:59 x", true));
}

// Column positions are not fixed in this syntax: the offset of SIZE in the heading says where the
// columns of later lines start. The headings must therefore come first, in the same state.
TEST(FtpListingParser, Hp3000ColumnsComeFromTheHeader)
{
    const std::string header = std::string(18, ' ') + "SIZE  TYP        EOF      LIMIT R/B  SECTORS #X MX";
    // The first 6 bytes and 12 blanks put "128W" at offset 18, right under SIZE; what stands left
    // of that offset is the code.
    const std::string line = "  PROG" + std::string(12, ' ') + "128W  FB          10       1023   1       16  1  8  MYFILE";
    FTPListingState state;
    FTPDirEntry di;
    // Neither this line nor the two headings after it are entries, though the last of them leaves
    // its mark in the state.
    EXPECT_FALSE(Parse(state, ServerTypeHP3000MPE, "ACCOUNT=  SYS         GROUP=  PUB", di, true));
    EXPECT_FALSE(Parse(state, ServerTypeHP3000MPE, "FILENAME  CODE  ------LOGICAL RECORD------", di, false));
    EXPECT_FALSE(Parse(state, ServerTypeHP3000MPE, header, di, false));
    EXPECT_EQ(state.sizestart, 18);
    ASSERT_TRUE(Parse(state, ServerTypeHP3000MPE, line, di, false));
    // The checks below read through this pointer, so a null must stop the test here.
    ASSERT_NE(di.hp, nullptr);
    EXPECT_STREQ(di.fileName, "MYFILE");
    // The size is the number under EOF; the "128W" under SIZE is only kept as text in the extra
    // record.
    EXPECT_EQ(di.fileSize, 10);
    EXPECT_STREQ(di.hp->code, "PROG");
    EXPECT_STREQ(di.hp->size, "128W");
    EXPECT_STREQ(di.hp->typ, "FB");
    EXPECT_STREQ(di.hp->limit, "1023");
    EXPECT_STREQ(di.hp->sectors, "16");
    EXPECT_STREQ(di.hp->mx, "8");

    // The column stays for the next listing of the same state; a leading name is the filtered layout.
    const std::string filtered = "PUBDIR/" + std::string(11, ' ') + "1W    FA           0          0   1        0  0  0";
    // Although first is true, the offset 18 survives, unlike a Stratus section. "PUBDIR/" and 11
    // blanks again make 18 bytes, and the trailing slash marks a folder and is left out of the
    // name.
    ASSERT_TRUE(Parse(state, ServerTypeHP3000MPE, filtered, di, true, true));
    EXPECT_STREQ(di.fileName, "PUBDIR");
    EXPECT_TRUE(di.isDir);
    EXPECT_STREQ(di.hp->size, "1W");
    // Without the filter a line must begin with a blank.
    EXPECT_FALSE(Parse(state, ServerTypeHP3000MPE, filtered, di, true, false));

    // A column past the end of a later, shorter line reads nothing beyond it.
    FTPListingState wide;
    // SIZE stands at offset 300 here, while the next line has 3 bytes. That line is still
    // accepted, so an entry can come back with an empty name and callers must be ready for it.
    EXPECT_FALSE(Parse(wide, ServerTypeHP3000MPE, std::string(300, ' ') + "SIZE", di, true));
    ASSERT_TRUE(Parse(wide, ServerTypeHP3000MPE, "  X", di, false));
    EXPECT_STREQ(di.hp->size, "");
    EXPECT_STREQ(di.fileName, "");
}

TEST(FtpListingParser, TwoListingsKeepTheirOwnState)
{
    // The table shows that a fresh state accepts this very line, so a refusal below can only come
    // from what the state remembers.
    const std::string dosLine = "12-10-19  12:05AM            2048 a.txt";
    FTPListingState unixListing, dosListing;
    FTPDirEntry di;
    // A line with both a year and a time shows the first listing is not DOS-style...
    ASSERT_TRUE(Parse(unixListing, ServerTypeAuto, "-rw-r--r-- 1 o g 7 Mar  5  2019 10:30 both.txt", di, true));
    // Passing false matters: with true the mark left by the line before would be dropped and this
    // line accepted, as the last call on this state shows.
    EXPECT_FALSE(Parse(unixListing, ServerTypeAuto, dosLine, di, false));
    // ...which the second, parsed at the same time, does not inherit.
    EXPECT_TRUE(Parse(dosListing, ServerTypeAuto, dosLine, di, false));
    // A new listing starts over.
    EXPECT_TRUE(Parse(unixListing, ServerTypeAuto, dosLine, di, true));

    // Both headings are read before either listing's entry. If the section were shared, "Dirs: 3"
    // would replace "Files: 1" and f.txt would be read with the wrong columns.
    FTPListingState first, second;
    EXPECT_FALSE(Parse(first, ServerTypeStratusVOS, "Files: 1", di, true));
    EXPECT_FALSE(Parse(second, ServerTypeStratusVOS, "Dirs: 3", di, true));
    ASSERT_TRUE(Parse(first, ServerTypeStratusVOS, "w  2  seq  19-12-10 14:04:59  f.txt", di, false));
    EXPECT_FALSE(di.isDir);
    ASSERT_TRUE(Parse(second, ServerTypeStratusVOS, "m  3  19-11-30 10:00:00  d", di, false));
    EXPECT_TRUE(di.isDir);
    // Three folders were due and one was read; the file of the other listing took nothing from
    // this count.
    EXPECT_EQ(second.iStratusCount, 2);
    EXPECT_EQ(first.iStratusType, 0);
}

TEST(FtpListingParser, CutsLongLinesAndNames)
{
    FTPListingState state;
    FTPDirEntry di;
    // The name straddles byte 510: what lies beyond it is never seen.
    std::string line = "-rw-r--r-- 1 o g 1 Mar  5  2019 ";
    // The start of the line is 32 bytes, so 468 blanks place the name at byte 500. Its 10 letters
    // fill bytes 500 to 509, and the part to be cut begins exactly at 510.
    line += std::string(500 - line.size(), ' ') + "report.txt" + "-THE-REST-IS-CUT" + std::string(80, 'z');
    // Guards that arithmetic, 500 + 10 + 16 + 80: a changed literal would move the name off the
    // boundary and the test would no longer try the cut.
    ASSERT_EQ(line.size(), 606u);
    ASSERT_TRUE(Parse(state, ServerTypeAuto, line, di));
    EXPECT_STREQ(di.fileName, "report.txt");

    // Names keep at most 255 bytes; a piece that cannot fit is no name at all rather than a wrong one.
    ASSERT_TRUE(Parse(state, ServerTypeMLSD, "type=file;size=1; " + std::string(300, 'n'), di));
    // An MLSD name is everything after the facts and is simply cut, here from 300 bytes to 255.
    EXPECT_EQ(std::string(di.fileName), std::string(255, 'n'));
    // The UNIX form treats the same long name differently: the line still counts as an entry, but
    // its name is empty.
    ASSERT_TRUE(Parse(state, ServerTypeAuto, "-rw-r--r-- 1 o g 1 Mar  5  2019 " + std::string(300, 'n'), di));
    EXPECT_STREQ(di.fileName, "");
    // The mirror check is what keeps such a nameless entry from becoming a file.
    EXPECT_FALSE(IsSafeMirrorName(di.fileName));
    // A name with blanks that would run past 255 bytes keeps only its first piece.
    ASSERT_TRUE(Parse(state, ServerTypeAuto, "-rw-r--r-- 1 o g 1 Mar  5  2019 first " + std::string(300, 'n'), di));
    EXPECT_STREQ(di.fileName, "first");
}

// A name passes only as a single path component: not empty, not "." or "..", and with no slash or
// zero byte anywhere. The parser hands on ".." and "../x" as sent, so a mirror has to ask this
// before it creates anything.
TEST(FtpListingParser, TellsWhichNamesMayEnterAMirror)
{
    struct Case {
        // A std::string with an explicit length can carry "a", a zero byte and "b"; built from the
        // bare literal it would end after "a" and pass.
        std::string name;
        bool safe;
    };
    const Case cases[] = {
        {"report.txt", true}, {"My Folder", true}, {"no\xebl.txt", true}, {"..hidden", true}, {"a\\b", true},
        {"", false},          {".", false},        {"..", false},         {"a/b", false},    {"../x", false},
        {"/etc", false},      {"dir/", false},     {std::string("a\0b", 3), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsSafeMirrorName(c.name), c.safe) << c.name;
}

// The functions number pieces from 0 and treat a run of separators as one; leading separators do
// not make an empty piece.
TEST(FtpListingParser, TokenisesByRunsOfSeparators)
{
    // Small on purpose: it holds 7 characters and the terminator, so the 8 letters of "abcdefgh"
    // are one too many.
    char buf[8];
    // The result is the offset at which the piece starts in the source: in "a b  c" the pieces
    // start at 0, 2 and 5.
    EXPECT_EQ(ParseStringRetIndex("a b  c", " ", 2, buf, sizeof buf), 5);
    EXPECT_STREQ(buf, "c");
    EXPECT_EQ(ParseStringRetIndex("  a\tb", " \t", 1, buf, sizeof buf), 4);
    EXPECT_STREQ(buf, "b");
    // No separator at all: no piece, which tells forms apart.
    EXPECT_EQ(ParseStringRetIndex("abc", " ", 0, buf, sizeof buf), -1);
    EXPECT_STREQ(buf, "");
    EXPECT_EQ(ParseStringRetIndex("abc d", " ", 2, buf, sizeof buf), -1);
    EXPECT_EQ(ParseStringRetIndex("abcdefgh x", " ", 0, buf, sizeof buf), -1); // does not fit
    EXPECT_STREQ(buf, "");
    EXPECT_EQ(ParseStringRetIndex(nullptr, " ", 0, buf, sizeof buf), -1);
    EXPECT_EQ(ParseStringRetIndex("a b", " ", -1, buf, sizeof buf), -1);

    EXPECT_EQ(GetParseStringPieces("", " "), 0);
    // One piece is counted here although ParseStringRetIndex finds none in the same text, so a
    // count of 1 does not promise that piece 0 can be fetched.
    EXPECT_EQ(GetParseStringPieces("abc", " "), 1);
    EXPECT_EQ(GetParseStringPieces("  a  b ", " "), 2);

    long long value = 99;
    // Reading stops at the first character that is no digit, which is how "4/12" in an OpenVMS
    // line gives 4.
    EXPECT_TRUE(ParseString("x 12/34", " ", 1, value));
    EXPECT_EQ(value, 12);
    // True says that the piece exists, not that it is a number; without digits the value becomes
    // 0.
    EXPECT_TRUE(ParseString("x <DIR>", " ", 1, value));
    EXPECT_EQ(value, 0);
    // The call above left 0, so the marker is set again to show that a missing piece leaves the
    // variable alone and a default survives.
    value = 99;
    EXPECT_FALSE(ParseString("x y", " ", 5, value));
    EXPECT_EQ(value, 99);
    EXPECT_TRUE(ParseString("x 99999999999999999999999", " ", 1, value)); // huge: capped, not overflowed
    // A wrapped value could turn negative, so the sign is checked; the exact cap is left open.
    EXPECT_GT(value, 0);

    // Fact names match in any case, and the value runs up to the semicolon.
    EXPECT_EQ(ParseFact("Type=file;SIZE=12; n", "size="), "12");
    // A fact without its closing semicolon gives the same empty result as an absent one, so a
    // caller cannot tell the two apart.
    EXPECT_EQ(ParseFact("type=file;size=12", "size="), "");
    EXPECT_EQ(ParseFact("type=file;", "size="), "");
}

} // namespace
} // namespace vdtest
