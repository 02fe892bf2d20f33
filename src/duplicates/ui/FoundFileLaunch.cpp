// Starting other programs on found files.
#include "duplicates/ui/FoundFileLaunch.h"

#include <wx/filefn.h>

#include "foundation/system/ProcessLaunch.h"

bool FoundFileProgramInstalled(const wxString& name)
{
    return wxFileExists("/usr/bin/" + name) || wxFileExists("/usr/local/bin/" + name);
}

bool LaunchOnFoundFile(const wxString& program, const wxString& path, wxProcess* process)
{
    const wxString p = program, a = path;
    const wchar_t* argv[] = {p.wc_str(), a.wc_str(), nullptr};
    return korta_util::VDxExecute(argv, wxEXEC_ASYNC, process, nullptr) > 0;
}
