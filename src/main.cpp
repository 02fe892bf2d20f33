// The program's entry point: command lines that need no window run here; the rest start the application object.
#include <iostream>
#include <vector>

#include "app/CommandLineRun.h"
#include "app/ui/VeldaneXApp.h"
#include "folders/EarlyFolderCompare.h"
#include "session/EarlyTableCompare.h"
#include "foundation/system/ChildSignals.h"
#include "foundation/system/HeapThresholds.h"

wxIMPLEMENT_APP_NO_MAIN(VeldaneXApp);

int main(int argc, char** argv)
{
    vd::RestoreChildSignalDefault();
    vd::FixHeapThresholds();
    const std::vector<wxString> args = ProgramArguments(argc, argv);
    if (const auto status = RunWithoutWindows(args, std::cout, std::cerr))
        return *status;
    // The toolkit's start takes a good part of the time to a folder or table session's first paint: the folders
    // or tables a command line names are compared beside it.
    VeldaneXApp::BeginBeforeToolkit(args);
    // The toolkit is handed the arguments as read above: left to itself it decodes them by a locale that may
    // name no encoding, and a UTF-8 name would reach the sessions byte by byte.
    std::vector<wxChar*> wide;
    for (const wxString& a : args)
        wide.push_back(const_cast<wxChar*>(a.wc_str()));
    wide.push_back(nullptr);
    int wideCount = static_cast<int>(args.size());
    const int status = wxEntry(wideCount, wide.data());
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
