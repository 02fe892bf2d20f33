// Output files of the command line (-o, -op): the compare's plain-text report written without a window, and
// the exit status and error that tell a script whether it was.
#include <sys/stat.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/CommandLineRun.h"
#include "foundation/paths/NativePath.h"
#include "support/ConfigHome.h"
#include "support/FileSizeLimit.h"
#include "support/InChildProcess.h"
#include "support/ReadOnlyFolder.h"

namespace {

namespace fs = std::filesystem;

const std::string kRuler = std::string(120, '-') + "\n";

struct RunOutcome {
    std::optional<int> status;
    std::string err;
};

class ReportRun : public vdtest::ConfigHome {
protected:
    std::string Path(const std::string& name) { return (home_ / name).string(); }
    std::string File(const std::string& name, const std::string& text) { return home_.write(name, text).string(); }

    RunOutcome Vdx(std::vector<std::string> args)
    {
        // The arguments as the program takes them, names read as UTF-8 in any locale.
        args.insert(args.begin(), "vdx");
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        std::ostringstream out, err;
        RunOutcome r{RunWithoutWindows(ProgramArguments(static_cast<int>(argv.size()), argv.data()), out, err),
                     err.str()};
        EXPECT_EQ(out.str(), "") << "a report run prints nothing on standard output";
        return r;
    }
    std::string Report(const std::string& name) { return vdtest::readBytes(home_ / name); }
};

// The lines between the header's ruler and the footer's: the result body.
std::string Body(const std::string& report)
{
    const std::size_t first = report.find(kRuler);
    const std::size_t second = first == std::string::npos ? first : report.find(kRuler, first + kRuler.size());
    if (second == std::string::npos)
        return "(no body in: " + report + ")";
    return report.substr(first + kRuler.size(), second - first - kRuler.size());
}

TEST_F(ReportRun, TwoFilesGiveHeaderResultLinesAndSummary)
{
    const std::string a = File("a.txt", "alpha\nbeta\ngamma");
    const std::string b = File("b.txt", "alpha\nBETA\ngamma\ndelta");
    const RunOutcome r = Vdx({"-o", Path("out.txt"), a, b});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const std::string report = Report("out.txt");
    EXPECT_EQ(Body(report), "1\t  \talpha\n"
                            "=======\n"
                            "2\t* \tbeta\n"
                            " \t* \tBETA\n"
                            "=======\n"
                            "3\t  \tgamma\n"
                            "=======\n"
                            " \t!>\tdelta\n");
    // The default header names each file with its date and time on a line of 120 columns.
    const std::size_t line1 = report.find("[ 1 ] " + a + " ");
    const std::size_t line2 = report.find("[ 2 ] " + b + " ");
    ASSERT_NE(line1, std::string::npos) << report;
    ASSERT_NE(line2, std::string::npos) << report;
    EXPECT_EQ(report.find('\n', line1) - line1, 120u);
    EXPECT_LT(line2, report.find(kRuler));
    // The summary follows the footer, closed by a ruler.
    const std::size_t summary = report.find("Summary:\n");
    ASSERT_NE(summary, std::string::npos) << report;
    EXPECT_GT(summary, report.find(Body(report)));
    EXPECT_NE(report.find("2 Block(s) diff"), std::string::npos) << report;
    EXPECT_EQ(report.substr(report.size() - kRuler.size()), kRuler);
}

TEST_F(ReportRun, ShowFiltersKeepTheSeparatorsWhereBlocksBeginAndEnd)
{
    const std::string a = File("a.txt", "same1\nold1\nsame2\nsame3\nold2");
    const std::string b = File("b.txt", "same1\nnew1\nsame2\nsame3\nnew2");
    struct Case {
        const char* filter;
        std::string body;
    };
    const Case cases[] = {
        {"-a", "1\t  \tsame1\n=======\n2\t* \told1\n \t* \tnew1\n=======\n3\t  \tsame2\n4\t  \tsame3\n"
               "=======\n5\t* \told2\n \t* \tnew2\n"},
        {"-ne", "=======\n2\t* \told1\n \t* \tnew1\n=======\n=======\n5\t* \told2\n \t* \tnew2\n"},
        {"-m", "1\t  \tsame1\n=======\n=======\n3\t  \tsame2\n4\t  \tsame3\n=======\n"},
    };
    for (const Case& c : cases) {
        const RunOutcome r = Vdx({c.filter, "-o", Path("out.txt"), a, b});
        ASSERT_EQ(r.status, 0) << c.filter << ": " << r.err;
        EXPECT_EQ(Body(Report("out.txt")), c.body) << c.filter;
    }
}

TEST_F(ReportRun, ThreeFilesInterleaveTheTwoPairsWithTheirLabels)
{
    const std::string a = File("a.txt", "one\ntwo");
    const std::string b = File("b.txt", "one\nTWO");
    const std::string c = File("c.txt", "ONE\nTWO");
    const RunOutcome r = Vdx({"-o", Path("out.txt"), a, b, c});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string report = Report("out.txt");
    // Pair 2-3 lines follow an empty line, carry a blank number column and end with an empty line; the
    // separator compares the pairs' lines in the order written.
    EXPECT_EQ(Body(report), "1\t[ 1 - 2 ]\t  \tone\n"
                            "=======\n"
                            "\n"
                            " \t[ 2 - 3 ]\t* \tone\n"
                            " \t         \t* \tONE\n"
                            "\n"
                            "2\t[ 1 - 2 ]\t* \ttwo\n"
                            " \t         \t* \tTWO\n"
                            "=======\n"
                            "\n"
                            " \t[ 2 - 3 ]\t  \tTWO\n"
                            "\n");
    EXPECT_NE(report.find("[ 3 ] " + c + " "), std::string::npos) << report;
    EXPECT_NE(report.find("Summary for 2 <--> 3:"), std::string::npos) << report;
}

TEST_F(ReportRun, AppendedReportsFollowEachOtherAndKeepTheirFilter)
{
    const std::string a = File("a.txt", "same\nold");
    const std::string b = File("b.txt", "same\nnew");
    const std::string same = File("same.txt", "same\nold");
    ASSERT_EQ(Vdx({"-op", Path("log.txt"), a, same}).status, 0);
    const std::string first = Report("log.txt");
    EXPECT_EQ(first.substr(0, 1), "\n") << "an appended report starts on a line of its own";
    EXPECT_NE(first.find("The files are identical"), std::string::npos) << first;
    ASSERT_EQ(Vdx({"-ne", "-op", Path("log.txt"), a, b}).status, 0);
    const std::string both = Report("log.txt");
    ASSERT_EQ(both.substr(0, first.size()), first) << "the first report stays as it was";
    const std::string second = both.substr(first.size());
    EXPECT_EQ(second.substr(0, 1), "\n");
    EXPECT_EQ(Body(second), "=======\n2\t* \told\n \t* \tnew\n") << "differences only, as asked";
    // Without append mode the file is replaced.
    ASSERT_EQ(Vdx({"-o", Path("log.txt"), a, b}).status, 0);
    EXPECT_EQ(Report("log.txt").find("The files are identical"), std::string::npos);
}

TEST_F(ReportRun, NonAsciiLinesAndPathsArriveWholeAsUtf8)
{
    const std::string a = File("Größe ü.txt", "Maß\tä\n");
    const std::string b = File("名前.txt", "Maß\tä\n✓ neu\n");
    const RunOutcome r = Vdx({"-o", Path("résumé.txt"), a, b});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string report = Report("résumé.txt");
    EXPECT_NE(report.find("[ 1 ] " + a), std::string::npos) << report;
    EXPECT_NE(report.find("[ 2 ] " + b), std::string::npos) << report;
    // The tab stops every two columns by default.
    EXPECT_NE(report.find("1\t  \tMaß ä\n"), std::string::npos) << report;
    EXPECT_NE(report.find("\t!>\t✓ neu\n"), std::string::npos) << report;
}

// A name whose bytes are no UTF-8 is found by them: the argument decodes as the file calls encode names.
TEST_F(ReportRun, ANameThatIsNoUtf8IsFoundByItsBytes)
{
    const std::string a = File("caf\xE9.txt", "one\ntwo\n");
    const std::string b = File("b.txt", "one\nTWO\n");
    const RunOutcome r = Vdx({"-o", Path("out.txt"), a, b});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(Body(Report("out.txt")).find("\t* \tTWO\n"), std::string::npos) << Report("out.txt");
}

// The program's own run starts with the toolkit's converter for file names, not the one the test program installs:
// a windowless report or quick check still finds a name that is no UTF-8 by its bytes.
TEST_F(ReportRun, ANameThatIsNoUtf8IsFoundByItsBytesFromTheProgramsStart)
{
    wxMBConv* const installed = wxConvFileName;
    wxConvFileName = &wxConvLibc;
    const std::string a = File("bad\xFF\xFE.txt", "one\ntwo\n");
    const std::string b = File("b.txt", "one\nTWO\n");
    const RunOutcome report = Vdx({"-o", Path("out.txt"), a, b});
    std::ostringstream out, err;
    const std::vector<wxString> qc{"vdx", "-qc", korta_util::NativeToPath(a), korta_util::NativeToPath(a)};
    const std::optional<int> same = RunWithoutWindows(qc, out, err);
    wxConvFileName = installed;
    ASSERT_EQ(report.status, 0) << report.err;
    EXPECT_NE(Body(Report("out.txt")).find("\t* \tTWO\n"), std::string::npos) << Report("out.txt");
    EXPECT_EQ(same, kQuickCheckSame) << err.str();
    EXPECT_EQ(out.str(), "Same\n");
}

// Without "Save result in Unicode" a line that needs more than a byte per character is not written: the run says
// why and what to tick, exits 2 and leaves the old report, replaced or appended; a result in plain ASCII is
// written as ever.
TEST_F(ReportRun, WithoutUnicodeANonAsciiLineFailsTheReportAndNamesTheOption)
{
    Config().SetBackupSaveResultInUnicode(false);
    Restart();
    const std::string a = File("a.txt", "same\nold");
    const std::string b = File("b.txt", "same\nnew");
    const std::string accented = File("c.txt", "same\nMaß");
    const std::string old = "the old report\n";
    const std::string report = File("out.txt", old);
    for (const char* option : {"-o", "-op"}) {
        SCOPED_TRACE(option);
        const RunOutcome r = Vdx({option, report, a, accented});
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_NE(r.err.find("cannot be written without Unicode"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("\"Save result in Unicode\""), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(": " + report + "\n"), std::string::npos) << r.err;
        EXPECT_TRUE(Report("out.txt") == old) << Report("out.txt");
    }
    const RunOutcome plain = Vdx({"-o", report, a, b});
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_EQ(Body(Report("out.txt")), "1\t  \tsame\n=======\n2\t* \told\n \t* \tnew\n");
}

// What the report calls a difference is what differs: an empty file is a side whose every line is added or
// deleted, and a blank line the options ignore is listed as matching, opposite nothing, with every other line.
TEST_F(ReportRun, TheVerdictCountsWhatDiffersAndTheListingHoldsEveryLine)
{
    const std::string empty = File("empty.txt", "");
    const std::string three = File("three.txt", "one\ntwo\nthree\n");
    const std::string blank = File("blank.txt", "one\ntwo\n\nthree\n");
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string body;
        std::string summary;
    };
    const Case cases[] = {
        {"empty against three lines", {empty, three}, " \t!>\tone\n \t!>\ttwo\n \t!>\tthree\n \t!>\t\n",
         "Summary:\n0 Line(s) match   1 Block(s) diff   0 : 4 Line(s) diff\n"},
        {"three lines against empty", {three, empty}, "1\t<!\tone\n2\t<!\ttwo\n3\t<!\tthree\n4\t<!\t\n",
         "Summary:\n0 Line(s) match   1 Block(s) diff   4 : 0 Line(s) diff\n"},
        {"both empty", {empty, empty}, "",
         "Summary:\nThe files are identical\n0 Line(s) match   0 Block(s) diff   0 : 0 Line(s) diff\n"},
        {"empty between two", {three, empty, three},
         "1\t[ 1 - 2 ]\t<!\tone\n\n \t[ 2 - 3 ]\t!>\tone\n\n2\t[ 1 - 2 ]\t<!\ttwo\n\n \t[ 2 - 3 ]\t!>\ttwo\n\n"
         "3\t[ 1 - 2 ]\t<!\tthree\n\n \t[ 2 - 3 ]\t!>\tthree\n\n4\t[ 1 - 2 ]\t<!\t\n\n \t[ 2 - 3 ]\t!>\t\n\n",
         "Summary for 1 <--> 2:\n0 Line(s) match   1 Block(s) diff   4 : 0 Line(s) diff\n\n"
         "Summary for 2 <--> 3:\n0 Line(s) match   1 Block(s) diff   0 : 4 Line(s) diff\n"},
        {"blank line ignored on the left", {"-t", "-B", blank, three},
         "1\t  \tone\n2\t  \ttwo\n3\t  \t\n4\t  \tthree\n5\t  \t\n",
         "Summary:\nThe files are identical\n5 Line(s) match   0 Block(s) diff   0 : 0 Line(s) diff\n"},
        {"blank line ignored on the right", {"-t", "-B", three, blank},
         "1\t  \tone\n2\t  \ttwo\n\t  \t\n3\t  \tthree\n4\t  \t\n",
         "Summary:\nThe files are identical\n4 Line(s) match   0 Block(s) diff   0 : 0 Line(s) diff\n"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"-o", Path("out.txt")};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const RunOutcome r = Vdx(args);
        ASSERT_EQ(r.status, 0) << c.name << ": " << r.err;
        const std::string report = Report("out.txt");
        EXPECT_EQ(Body(report), c.body) << c.name;
        EXPECT_NE(report.find(c.summary), std::string::npos) << c.name << "\n" << report;
    }
}

// A table's summary counts rows and columns: a column only one side has is a difference, not "identical", and
// the show filter leaves out the counts it hides.
TEST_F(ReportRun, TableSummariesCountRowsAndColumnsAsTheFilterLeavesThem)
{
    const std::string two = File("two.csv", "x;y\n1;2\n3;4\n");
    const std::string changed = File("changed.csv", "x;y\n1;2\n3;5\n");
    const std::string wider = File("wider.csv", "x;y;z\n1;2;9\n3;4;9\n");
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string summary;
    };
    // The changed cell makes its column differ as well as its row.
    const Case cases[] = {
        {"a column added", {wider},
         "Summary:\n3 Row(s) match   2 Column(s) match   0 Row block(s) diff   1 Column block(s) diff   "
         "0 : 0 Row(s) diff 0 : 1 Columns(s) diff\n\n"},
        {"a row changed", {changed},
         "Summary:\n2 Row(s) match   1 Column(s) match   1 Row block(s) diff   1 Column block(s) diff   "
         "1 : 1 Row(s) diff 1 : 1 Columns(s) diff\n\n"},
        {"identical", {two},
         "Summary:\nThe files are identical\n3 Row(s) match   2 Column(s) match   0 Row block(s) diff   "
         "0 Column block(s) diff   0 : 0 Row(s) diff 0 : 0 Columns(s) diff\n\n"},
        {"differences only", {"-ne", changed},
         "Summary:\n1 Row block(s) diff   1 Column block(s) diff   1 : 1 Row(s) diff 1 : 1 Columns(s) diff\n\n"},
        {"matches only", {"-m", changed}, "Summary:\n2 Row(s) match   1 Column(s) match   \n\n"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"-tb", "-o", Path("out.txt")};
        args.insert(args.end(), c.args.begin(), c.args.end());
        args.insert(args.end() - 1, two);
        const RunOutcome r = Vdx(args);
        ASSERT_EQ(r.status, 0) << c.name << ": " << r.err;
        const std::string report = Report("out.txt");
        EXPECT_NE(report.find(c.summary), std::string::npos) << c.name << "\n" << report;
        EXPECT_EQ(report.find("Line(s)"), std::string::npos) << c.name << ": a table has rows\n" << report;
    }
}

TEST_F(ReportRun, FailuresAreToldOnStandardErrorAndLeaveNoReport)
{
    const std::string a = File("a.txt", "a\n");
    const std::string b = File("b.txt", "b\n");
    const std::string bin1 = File("a.bin", std::string("\0\1\2\3", 4));
    const std::string bin2 = File("b.bin", std::string("\0\1\2\4", 4));
    File("left/a.txt", "a\n");
    const std::string folder = Path("left");
    // Pipes have no content to compare: neither binary compare may call two of them the same.
    const std::string pipe1 = Path("pipe1"), pipe2 = Path("pipe2");
    ASSERT_EQ(::mkfifo(pipe1.c_str(), 0644), 0);
    ASSERT_EQ(::mkfifo(pipe2.c_str(), 0644), 0);
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string errPart;
    };
    const Case cases[] = {
        {"missing input", {"-o", Path("out.txt"), a, Path("missing.txt")},
         "Cannot open file for comparison: " + Path("missing.txt")},
        {"one input", {"-o", Path("out.txt"), a}, "Nothing to compare"},
        // A mistyped folder leaves its side empty: the name is told, not only that a side is missing.
        {"folder input missing", {"-d", "-o", Path("out.txt"), folder, Path("no such folder")},
         "Cannot open file for comparison: " + Path("no such folder") + ": No such file or directory"},
        {"folder input missing, no mode switch", {"-o", Path("out.txt"), Path("gone"), folder},
         "Cannot open file for comparison: " + Path("gone") + ": No such file or directory"},
        {"binary input missing", {"-p", "-o", Path("out.txt"), bin1, Path("missing.bin")},
         "Cannot open file for comparison: " + Path("missing.bin")},
        {"smart binary of two pipes", {"-x", "-o", Path("out.txt"), pipe1, pipe2},
         "Cannot open file for comparison: " + pipe1 + ": not a regular file"},
        {"fast binary of two pipes", {"-p", "-o", Path("out.txt"), pipe1, pipe2},
         "Cannot open file for comparison: " + pipe2 + ": not a regular file"},
        {"binary report folder missing", {"-x", "-op", Path("no/such/folder/out.txt"), bin1, bin2},
         "Cannot open temp file (No such file or directory): " + Path("no/such/folder/out.txt")},
        {"report folder missing", {"-o", Path("no/such/folder/out.txt"), a, b},
         "Cannot open temp file (No such file or directory): " + Path("no/such/folder/out.txt")},
    };
    for (const Case& c : cases) {
        const RunOutcome r = Vdx(c.args);
        EXPECT_EQ(r.status, 2) << c.name;
        EXPECT_NE(r.err.find(c.errPart), std::string::npos) << c.name << ": " << r.err;
        EXPECT_FALSE(fs::exists(home_ / "out.txt")) << c.name;
    }
}

// Saved sessions are read by the window's sessions tree: a run without a window reports on the files named beside
// one, says it can do nothing without files, and never claims that a saved session of that name is missing.
TEST_F(ReportRun, ASavedSessionIsLeftToTheWindowAndNotCalledMissing)
{
    const std::string a = File("a.txt", "a\n");
    const std::string b = File("b.txt", "b\n");
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int status;
    };
    const Case cases[] = {{"saved session alone", {"-prf", "Nightly", "-o", Path("out.txt")}, 2},
                          {"saved session and files", {"-prf", "Nightly", "-o", Path("out.txt"), a, b}, 0}};
    for (const Case& c : cases) {
        fs::remove(home_ / "out.txt");
        testing::internal::CaptureStderr();
        const RunOutcome r = Vdx(c.args);
        const std::string told = testing::internal::GetCapturedStderr() + r.err;
        EXPECT_EQ(r.status, c.status) << c.name << ": " << told;
        EXPECT_EQ(told.find("no saved session"), std::string::npos) << c.name << ": " << told;
        EXPECT_EQ(fs::exists(home_ / "out.txt"), c.status == 0) << c.name;
        if (c.status != 0)
            EXPECT_NE(r.err.find("Unsupported operation"), std::string::npos) << c.name << ": " << r.err;
    }
    EXPECT_NE(Body(Report("out.txt")).find("\t* \ta\n"), std::string::npos) << Report("out.txt");
}

// The stand-in for an empty input leaves its side out: the run has one file to compare, and names no file as
// missing.
TEST_F(ReportRun, TheEmptyFileStandInIsNoMissingName)
{
    const std::string a = File("a.txt", "a\n");
    const RunOutcome r = Vdx({"-o", Path("out.txt"), "%EMPTY_FILE%", a});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("Nothing to compare"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("Cannot open file for comparison"), std::string::npos) << r.err;
}

// An input beyond a session's panes is not compared: it is told as left out, not as a file that cannot be opened,
// and the report of the inputs compared is written as without it. An empty name given for a folder is no folder
// to name.
TEST_F(ReportRun, AnInputBeyondThePanesIsToldAndTheOthersAreReported)
{
    const std::string a = File("a.txt", "a\n"), b = File("b.txt", "b\n"), c = File("c.txt", "c\n");
    const std::string bin1 = File("a.bin", std::string("\0\1", 2)), bin2 = File("b.bin", std::string("\0\2", 2));
    File("left/a.txt", "a\n");
    File("right/a.txt", "a\n");
    const struct {
        const char* name;
        std::vector<std::string> args;
        std::string leftOut; // the input told as left out, if any
    } cases[] = {
        {"a third file in a two-way text compare", {"-t", a, b, c}, c},
        {"a third file in a binary compare", {"-p", bin1, bin2, c}, c},
        {"an empty name beside two folders", {"-d", Path("left"), Path("right"), ""}, ""},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        std::vector<std::string> args = {"-o", Path("out.txt")};
        args.insert(args.end(), k.args.begin(), k.args.end());
        const RunOutcome r = Vdx(args);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err.find("Cannot open"), std::string::npos) << r.err;
        const std::string told = k.leftOut + ": The session compares 2 files: this one is left out\n";
        EXPECT_EQ(r.err, k.leftOut.empty() ? std::string() : told);
        EXPECT_NE(Report("out.txt").find("[ 2 ] "), std::string::npos) << "the report is written";
        fs::remove(home_ / "out.txt");
    }
}

// A folder compare checks no name, so a mistyped folder only leaves its side empty: it is named even where the
// sides left are enough to report on, and a name that is there is never named.
TEST_F(ReportRun, EveryMistypedFolderIsNamed)
{
    File("left/a.txt", "a\n");
    File("mid/a.txt", "a\n");
    File("right/a.txt", "b\n");
    const std::string told = "Cannot open file for comparison: ";
    const struct {
        const char* name;
        std::vector<std::string> inputs;
        std::vector<std::string> named;
    } cases[] = {
        {"three-way, the third mistyped", {Path("left"), Path("mid"), Path("no such folder")}, {"no such folder"}},
        {"three-way, the first mistyped", {Path("gone"), Path("mid"), Path("right")}, {"gone"}},
        {"three-way, two mistyped", {Path("left"), Path("gone"), Path("lost")}, {"gone", "lost"}},
        {"three-way, all there", {Path("left"), Path("mid"), Path("right")}, {}},
        {"two-way, all there", {Path("left"), Path("right")}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = {"-d", "-o", Path("out.txt")};
        args.insert(args.end(), c.inputs.begin(), c.inputs.end());
        const RunOutcome r = Vdx(args);
        std::size_t lines = 0;
        for (std::size_t at = r.err.find(told); at != std::string::npos; at = r.err.find(told, at + 1))
            ++lines;
        EXPECT_EQ(lines, c.named.size()) << r.err;
        for (const std::string& name : c.named)
            EXPECT_NE(r.err.find(told + Path(name) + ": No such file or directory"), std::string::npos) << r.err;
        fs::remove(home_ / "out.txt");
    }
}

// A report that cannot be written whole is told once, exits 2 and leaves the old report byte for byte: replaced
// reports are written beside their target, appended ones cut back.
TEST_F(ReportRun, AReportCutShortKeepsTheOldOneAndIsToldOnce)
{
    std::string left, right;
    for (int i = 0; i < 20000; ++i) {
        left += "line " + std::to_string(i) + " of the left file\n";
        right += (i % 7 ? "line " : "LINE ") + std::to_string(i) + " of the left file\n";
    }
    const std::string a = File("a.txt", left);
    const std::string b = File("b.txt", right);
    const std::string old = "the old report\n";
    const std::string report = File("out.txt", old);
    std::filesystem::create_directories(home_ / "locked");
    const std::string locked = File("locked/out.txt", old);
    for (const char* option : {"-o", "-op"}) {
        SCOPED_TRACE(option);
        EXPECT_IN_CHILD_PROCESS({
            vdtest::FileSizeLimit limit(256 * 1024);
            const RunOutcome r = Vdx({option, report, a, b});
            EXPECT_EQ(r.status, 2);
            EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
            EXPECT_NE(r.err.find("(File too large): " + report), std::string::npos) << r.err;
            EXPECT_TRUE(Report("out.txt") == old) << Report("out.txt").size() << " bytes";
        });
        // A replaced report needs its folder, an appended one its file.
        const fs::path lock = std::string(option) == "-o" ? home_ / "locked" : fs::path(locked);
        ASSERT_TRUE(vdtest::ReadOnly(lock, true));
        const RunOutcome r = Vdx({option, locked, a, b});
        ASSERT_TRUE(vdtest::ReadOnly(lock, false));
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_TRUE(Report("locked/out.txt") == old) << Report("locked/out.txt").size() << " bytes";
        const RunOutcome folder = Vdx({option, (home_ / "locked").string(), a, b});
        EXPECT_EQ(folder.status, 2);
        EXPECT_NE(folder.err.find("Is a directory"), std::string::npos) << folder.err;
    }
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(home_ / "locked"))
        names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"out.txt"}) << "no temporary file is left";
}

// A smart folder compare compares text files as text and keeps their results: each text file that differs on the
// sides it is on has its own text report after the folder table, compared with the session's ignore options;
// identical, one-sided and binary files have none, nor has a compare of sizes and dates or bytes.
TEST_F(ReportRun, ASmartFolderReportIsFollowedByTheTextReportOfEachDifferingTextFile)
{
    for (const char* side : {"l", "m", "r"})
        File(std::string(side) + "/same.txt", "same\n");
    File("l/diff.txt", "one\n");
    File("m/diff.txt", "two\n");
    File("r/diff.txt", "three\n");
    File("l/case.txt", "Hello\n");
    File("m/case.txt", "hello\n");
    File("r/case.txt", "hello\n");
    File("l/bin.dat", std::string("a\0b", 3));
    File("m/bin.dat", std::string("a\0c", 3));
    File("l/only.txt", "only\n");
    // The header of a pair's own report: the files, each after its label.
    const auto pair = [this](const std::string& name, std::vector<std::string> sides) {
        std::string header;
        for (std::size_t i = 0; i < sides.size(); ++i)
            header += "[ " + std::to_string(i + 1) + " ] " + Path(sides[i] + "/" + name) + " ";
        return header;
    };
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::vector<std::string> pairs; // the files of each pair report, in order
        std::string body;               // a line the pair reports hold
    };
    const Case cases[] = {
        {"two-way", {"-d", "-dms", Path("l"), Path("m")},
         {pair("case.txt", {"l", "m"}), pair("diff.txt", {"l", "m"})}, "1\t* \tone\n \t* \ttwo\n"},
        {"a difference the ignore options ignore", {"-d", "-dms", "-i", Path("l"), Path("m")},
         {pair("diff.txt", {"l", "m"})}, "1\t* \tone\n \t* \ttwo\n"},
        {"only the matches shown", {"-d", "-dms", "-m", Path("l"), Path("m")}, {}, ""},
        {"a compare of bytes", {"-d", "-dmf", Path("l"), Path("m")}, {}, ""},
        {"three-way", {"-w", "-dms", "-i", Path("l"), Path("m"), Path("r")},
         {pair("diff.txt", {"l", "m", "r"})}, " \t[ 2 - 3 ]\t* \ttwo\n \t         \t* \tthree\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = {"-o", Path("out.txt")};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const RunOutcome r = Vdx(args);
        ASSERT_EQ(r.status, 0) << r.err;
        const std::string report = Report("out.txt");
        std::string expected;
        for (const std::string& header : c.pairs)
            expected += header + "\n";
        std::string files;
        for (std::size_t at = 0; (at = report.find("\n[ 1 ] ", at)) != std::string::npos; ++at) {
            const std::size_t end = report.find('\n', at + 1);
            const std::string first = report.substr(at + 1, end - at - 1);
            if (first.find(Path("l") + "/") == std::string::npos)
                continue; // the folder table's own header names the folders
            std::string header;
            for (std::size_t line = at + 1, side = 1; side <= 3; ++side) {
                const std::string label = "[ " + std::to_string(side) + " ] ";
                if (report.compare(line, label.size(), label) != 0)
                    break;
                const std::size_t stop = report.find('\n', line);
                const std::string text = report.substr(line, stop - line);
                // The label and the path, without the date after them.
                header += text.substr(0, text.find(' ', label.size()) + 1);
                line = stop + 1;
            }
            files += header + "\n";
        }
        EXPECT_EQ(files, expected) << report;
        if (!c.body.empty()) {
            EXPECT_NE(report.find(c.body), std::string::npos) << report;
        }
        fs::remove(home_ / "out.txt");
    }
}

} // namespace
