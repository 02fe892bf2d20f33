// The program's entry point: command lines that need no window run here; the rest start the application object.
#include <iostream>

#include "app/CommandLineRun.h"
#include "app/ui/VeldaneXApp.h"
#include "foundation/system/HeapThresholds.h"

wxIMPLEMENT_APP_NO_MAIN(VeldaneXApp);

int main(int argc, char** argv)
{
    vd::FixHeapThresholds();
    if (const auto status = RunWithoutWindows(ProgramArguments(argc, argv), std::cout, std::cerr))
        return *status;
    const int status = wxEntry(argc, argv);
    if (VeldaneXApp::HandedOver())
        return 0;
    if (VeldaneXApp::StartFailed())
        return 1;
    return status != 0 ? status : VeldaneXApp::ExitStatus();
}
