// Entry point of the window test programs: starts a real toolkit application (under Xvfb), runs the tests.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/debug.h>
#include <wx/log.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "foundation/paths/NativePath.h"
#include "foundation/system/OwnEnvironment.h"
#include "foundation/system/ProcessLaunch.h"
#include "foundation/threads/MainThreadCalls.h"
#include "foundation/threads/ThreadFailure.h"
#include "support/GitNoAutoPack.h"
#include "support/HangReport.h"
#include "support/InChildProcess.h"
#include "support/OwnDisplay.h"
#include "support/ProcessTmpFolder.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"
#include "support/TempHome.h"

namespace {

// A bare application object: the tests create and drive their own windows.
class UiTestApp : public wxApp {
public:
    bool OnInit() override { return true; }
    // As the program's exit: started programs' ends are told to nobody from here on.
    int OnExit() override
    {
        vd::StopMainThreadCalls();
        return wxApp::OnExit();
    }
    // As the program's: an exception that ends a thread names its type and the thread.
    void OnUnhandledException() override { vd::ReportUnhandledException(); }
};

// A failed toolkit check would open a modal box that nobody closes, hanging the test until the run's time-out;
// it fails the running test at once and says where instead.
void FailTheRunningTest(const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg)
{
    const std::string where = file.ToStdString() + ":" + std::to_string(line) + " in " + func.ToStdString();
    std::fprintf(stderr, "toolkit check failed at %s: %s %s\n", where.c_str(), cond.ToStdString().c_str(),
                 msg.ToStdString().c_str());
    ADD_FAILURE() << "toolkit check failed at " << where << ": " << cond.ToStdString() << " " << msg.ToStdString();
}

// A variable a test asked this process to take as the program's own (see InChildProcess.h).
void TakeTheProgramsOwnVariable()
{
    const char* asked = std::getenv(vdtest::kProgramsOwnVariableRequest);
    if (!asked)
        return;
    const std::string entry(asked);
    ::unsetenv(vdtest::kProgramsOwnVariableRequest);
    const std::size_t equals = entry.find('=');
    if (equals != std::string::npos)
        vd::SetForThisProcessOnly(entry.substr(0, equals).c_str(), entry.substr(equals + 1).c_str());
}

} // namespace

// GTK, fontconfig and D-Bus keep allocations for the life of the process; leak reports from them are noise.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

wxIMPLEMENT_APP_NO_MAIN(UiTestApp);

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    vdtest::KeepGitFromPackingOnItsOwn();
    // Before the hang report's thread, as the program's start.
    TakeTheProgramsOwnVariable();
    // Test discovery only lists names, possibly where there is no display.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    // Under the test runner each test process has an X server of its own, so tests run side by side.
    std::optional<vdtest::OwnDisplay> display;
    if (vdtest::OwnDisplayWanted() && !display.emplace(vdtest::OwnDisplayScreen()).ok())
        return 2;
    vdtest::StartHangReport();
    // What the toolkit and the program write under the home (settings, recent files, caches) stays in a
    // folder of this run; a test that needs a fresh configuration makes its own home on top.
    vdtest::TempHome home(vdtest::ProcessTmpPrefix());
    const vdtest::ProcessTmpFolder processTmp(home.tmp().path());
    // The runtime folder holds the single-instance channel's socket and the running-instance mark: the
    // programs one test starts must not meet another test's.
    vdtest::TempDir runtime;
    vdtest::ScopedEnv runtimeEnv("XDG_RUNTIME_DIR", runtime.path().string());
    if (!wxEntryStart(argc, argv))
        return 2;
    // As the program does: names that are not UTF-8 keep their bytes.
    korta_util::UseBytewiseFileNames();
    // A logged error would otherwise wait in a modal box at exit with nobody to close it, hanging the run;
    // on standard error it shows in the test's output instead.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxSetAssertHandler(FailTheRunningTest);
    wxTheApp->CallOnInit();
    int rc = RUN_ALL_TESTS();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return rc;
}
