// Checks run in a child process started afresh (the test program run again for this test alone, not a fork, which
// would inherit what the tests before left): it finds process-wide state, such as a library set up once a run or a
// module mapped for good, as a fresh run does.
#pragma once

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

namespace vdtest {

// Runs the checks and leaves: the failed ones are written to the error output, which the test shows, and the
// exit code says whether any failed. The exit handlers are skipped: their leak check would count what the
// parent's toolkit holds.
[[noreturn]] inline void RunChecksAndLeave(const std::function<void()>& checks)
{
    testing::TestPartResultArray failed;
    {
        const testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &failed);
        checks();
    }
    for (int i = 0; i < failed.size(); ++i) {
        const testing::TestPartResult& r = failed.GetTestPartResult(i);
        std::fprintf(stderr, "%s:%d: %s\n", r.file_name() ? r.file_name() : "?", r.line_number(), r.message());
    }
    std::fflush(nullptr);
    std::_Exit(failed.size() == 0 ? 0 : 1);
}

// True in the child process of EXPECT_IN_CHILD_PROCESS. The child runs the test again up to the checks, so what the
// test set up for the child's start (an environment its toolkit reads as it starts) must not be set up there again.
inline bool InTestsChildProcess() { return !GTEST_FLAG_GET(internal_run_death_test).empty(); }

// The variable by which a test asks the window test program it starts as a child to take "NAME=value" as the
// program's own, set as the program's start sets it: before any thread.
inline constexpr const char* kProgramsOwnVariableRequest = "VD_TEST_PROGRAMS_OWN";

} // namespace vdtest

// The checks (statements) run in a child process; its failures fail the test.
#define EXPECT_IN_CHILD_PROCESS(...)                                                                               \
    do {                                                                                                           \
        const std::string style = GTEST_FLAG_GET(death_test_style);                                                \
        GTEST_FLAG_SET(death_test_style, "threadsafe");                                                            \
        EXPECT_EXIT(vdtest::RunChecksAndLeave([&] { __VA_ARGS__; }), testing::ExitedWithCode(0), "");              \
        GTEST_FLAG_SET(death_test_style, style);                                                                   \
    } while (false)
