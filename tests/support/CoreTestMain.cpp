// Entry point of the core test programs: initialises the toolkit's base library, then runs the tests.
#include <gtest/gtest.h>
#include <wx/init.h>

#include <optional>

#include "foundation/paths/NativePath.h"
#include "support/ChildWork.h"
#include "support/GitNoAutoPack.h"
#include "support/HangReport.h"
#include "support/ProcessTmpFolder.h"

#if defined(__SANITIZE_THREAD__)
// The tsan build's runs read their suppressions from the source tree. A test's child work runs in a fresh copy
// of the program, so a child forked from the threaded test process that starts a thread is a fault to report.
extern "C" const char* __tsan_default_options()
{
    return "suppressions=" VD_TEST_SOURCE_DIR "/tests/support/ThreadSanitizer.supp";
}
#endif

int main(int argc, char** argv)
{
    // A copy started for one test's work runs that alone, with no thread started: the work may need the process
    // to itself (a user namespace of its own), and its arguments are no test options.
    const char* childWork = vdtest::ChildWorkAsked();
    vdtest::KeepGitFromPackingOnItsOwn();
    std::optional<vdtest::ProcessTmpFolder> tmp;
    if (!childWork) {
        testing::InitGoogleTest(&argc, argv);
        if (!GTEST_FLAG_GET(list_tests)) {
            tmp.emplace();
            vdtest::StartHangReport();
        }
    }
    wxInitializer init;
    if (!init.IsOk())
        return 2;
    // As the program does: names that are not UTF-8 keep their bytes.
    korta_util::UseBytewiseFileNames();
    if (childWork)
        vdtest::RunChildWork(childWork, argc, argv);
    return RUN_ALL_TESTS();
}
