// The program's entry point: command lines that need no window run here; the rest start the application object.
#include <iostream>

#include "app/CommandLineRun.h"
#include "app/ui/VeldaneXApp.h"
#include "folders/EarlyFolderCompare.h"
#include "session/EarlyTableCompare.h"
#include "foundation/system/HeapThresholds.h"

wxIMPLEMENT_APP_NO_MAIN(VeldaneXApp);

int main(int argc, char** argv)
{
    vd::FixHeapThresholds();
    const std::vector<wxString> args = ProgramArguments(argc, argv);
    if (const auto status = RunWithoutWindows(args, std::cout, std::cerr))
        return *status;
    // The toolkit's start takes a good part of the time to a folder or table session's first paint: the folders
    // or tables a command line names are compared beside it.
    VeldaneXApp::BeginBeforeToolkit(args);
    const int status = wxEntry(argc, argv);
    // A start that failed, handed its line to a running instance or was closed at once took no compare: it is
    // stopped and joined before anything else of the process goes.
    vd::DiscardEarlyTableCompare();
    vd::DiscardEarlyFolderCompare();
    if (VeldaneXApp::HandedOver())
        return 0;
    if (VeldaneXApp::StartFailed())
        return 1;
    return status != 0 ? status : VeldaneXApp::ExitStatus();
}
