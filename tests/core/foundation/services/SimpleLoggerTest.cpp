// The line logger's switches, cut-off, stream-style messages and file lines, and the profiler's outputs.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <type_traits>

#include <wx/datetime.h>

#include "foundation/services/SimpleLogger.h"
#include "support/TempDir.h"

namespace {

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

// Leaves the process-wide switches as they were at start.
class SimpleLoggerTest : public ::testing::Test {
protected:
    // Runs after a failed ASSERT as well, so a test may return early with a switch still set. File
    // logging has to go off because it keeps lines from the standard output, which the other tests
    // compare.
    void TearDown() override
    {
        SimpleLogger::Enable(false);
        SimpleLogger::FileLogging(false, wxString());
        SimpleProfiler::Options(SimpleProfiler::LOG_TO_CONSOLE);
    }
};

TEST_F(SimpleLoggerTest, WritesOnlyWhenEnabledLocallyOrGlobally)
{
    CaptureStdout();
    SimpleLogger("a.cpp", 1, false)("hidden %d", 1);
    SimpleLogger("a.cpp", 2, true)("shown %d %s", 2, "x");
    SimpleLogger::Enable(true);
    // The global switch overrides the false given to this logger.
    SimpleLogger("a.cpp", 3, false)("global %d", 3);
    EXPECT_EQ(GetCapturedStdout(), "a.cpp:2 - shown 2 x\na.cpp:3 - global 3\n");
}

TEST_F(SimpleLoggerTest, CutsLongMessagesAndKeepsEmptyOnes)
{
    const std::string long600(600, 'm');
    CaptureStdout();
    SimpleLogger("f.cpp", 7, true)("%s", long600.c_str());
    SimpleLogger("f.cpp", 8, true)("");
    // Of the 600 characters 511 stay and 89 are dropped. The file and line in front don't count
    // towards the limit, and the line end is still written.
    EXPECT_EQ(GetCapturedStdout(), "f.cpp:7 - " + std::string(511, 'm') + "\nf.cpp:8 - \n");
}

TEST_F(SimpleLoggerTest, OutsideTextIsAnArgumentNeverAFormat)
{
    // Only a literal of the program is a format: a pointer, a writable buffer or a wxString is not.
    static_assert(std::is_invocable_v<SimpleLogger&, const char (&)[4]>);
    // A literal binds as an array of const characters, its length including the terminator: "abc"
    // has 4.
    static_assert(std::is_invocable_v<SimpleLogger&, const wchar_t (&)[4]>);
    static_assert(!std::is_invocable_v<SimpleLogger&, const char*>);
    static_assert(!std::is_invocable_v<SimpleLogger&, char (&)[4]>);
    static_assert(!std::is_invocable_v<SimpleLogger&, wchar_t (&)[4]>);
    static_assert(!std::is_invocable_v<SimpleLogger&, const wxString&>);
    static_assert(!std::is_invocable_v<SimpleLogger&, const std::string&>);
    CaptureStdout();
    // The argument holds conversions of its own; they must come out as plain text, since reading
    // them as a format would use arguments that were never passed.
    SimpleLogger("f.cpp", 9, true)("got %s", "100% %n %s");
    SimpleLogger("f.cpp", 10, true)(L"wide %s %d", "50%", 5);
    EXPECT_EQ(GetCapturedStdout(), "f.cpp:9 - got 100% %n %s\nf.cpp:10 - wide 50% 5\n");
}

TEST_F(SimpleLoggerTest, StreamStyleEndsAtEachManipulator)
{
    CaptureStdout();
    SimpleLogger log("s.cpp", 4, true);
    log << "cannot create " << 42 << std::endl;
    // An empty line here shows that the first std::endl cleared the collected text.
    log << std::endl;
    SimpleLogger quiet("s.cpp", 5, false);
    quiet << "collected while off" << std::endl;
    SimpleLogger::Enable(true);
    // The text sent while off was discarded at its std::endl, not kept for later, so this flush
    // writes an empty message.
    quiet << std::flush;
    EXPECT_EQ(GetCapturedStdout(), "s.cpp:4 - cannot create 42\ns.cpp:4 - \ns.cpp:5 - \n");
}

TEST_F(SimpleLoggerTest, FileLinesCarryDateNamePartAndLine)
{
    vdtest::TempDir dir;
    const auto file = dir / "log.txt";
    SimpleLogger::FileLogging(true, file.string());
    CaptureStdout();
    SimpleLogger("/src/deep/Config.cpp", 42, true)("%s", "caf\xc3\xa9");
    SimpleLogger("/src/deep/Config.cpp", 43, true) << "stream \xc3\xa9" << std::endl;
    EXPECT_EQ(GetCapturedStdout(), "");
    SimpleLogger::FileLogging(false, wxString());

    const std::string text = vdtest::readBytes(file);
    const std::size_t firstEnd = text.find('\n');
    ASSERT_NE(firstEnd, std::string::npos) << text;
    const std::string first = text.substr(0, firstEnd);
    // Searched for as a whole because the date and time in front may hold colons too. The leading
    // colon also shows that the folders were cut from "/src/deep/Config.cpp".
    const std::string tail = ":Config.cpp:42: ";
    const std::size_t at = first.find(tail);
    ASSERT_NE(at, std::string::npos) << first;
    EXPECT_GT(at, 0u);
    // The part before the file name is the locale's date and time, which names the year.
    EXPECT_NE(first.substr(0, at).find(std::to_string(wxDateTime::Now().GetYear())), std::string::npos) << first;
    EXPECT_NE(text.find(":Config.cpp:43: stream \xc3\xa9\n"), std::string::npos) << text;
}

TEST_F(SimpleLoggerTest, FileLoggingWithoutFileDropsLines)
{
    // Switched on without a name, file logging does not fall back to the console.
    SimpleLogger::FileLogging(true, wxString());
    CaptureStdout();
    SimpleLogger("x.cpp", 1, true)("dropped");
    EXPECT_EQ(GetCapturedStdout(), "");
}

// Runs in a temporary working folder, where the profiler's "debug.log" goes.
class ProfilerInTempFolder : public SimpleLoggerTest {
protected:
    void SetUp() override
    {
        saved_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_.path());
    }
    void TearDown() override
    {
        // The working folder belongs to the whole process, and dir_ is destroyed only after
        // TearDown, so the folder is left before it goes.
        std::filesystem::current_path(saved_);
        // This override replaces the base version, which has to be called by name to reset the
        // switches.
        SimpleLoggerTest::TearDown();
    }
    vdtest::TempDir dir_;
    std::filesystem::path saved_;
};

TEST_F(ProfilerInTempFolder, ConsoleAndFileOptions)
{
    CaptureStdout();
    { SimpleProfiler p("scan"); }
    const std::string console = GetCapturedStdout();
    // The measured time depends on the run, so either count passes.
    EXPECT_TRUE(console == "Time in scan: 0\n" || console == "Time in scan: 1\n") << console;
    EXPECT_FALSE(std::filesystem::exists(dir_ / "debug.log"));

    SimpleProfiler::Options(SimpleProfiler::LOG_TO_FILE);
    CaptureStdout();
    SimpleProfiler::Log("first");
    { SimpleProfiler p("nowhere"); }
    SimpleProfiler::Log("second");
    EXPECT_EQ(GetCapturedStdout(), "");
    // Log appends, as both lines are there, and the profiler scope between them left nothing in
    // the file or on the console.
    EXPECT_EQ(vdtest::readBytes(dir_ / "debug.log"), "first\nsecond\n");
}

} // namespace
