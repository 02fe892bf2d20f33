#include "app/ui/ProgramGit.h"

#include <wx/stdpaths.h>

#include "foundation/system/SiblingPrograms.h"
#include "git/GitWrapper.h"

CGitWrapper& ProgramGit()
{
    // Made at first use and gone at the process's end, after every window that refers to it.
    static CGitWrapper git;
    return git;
}

std::future<wxString> BeginProgramLookup()
{
    return std::async(std::launch::async, [] { return korta_util::GetAppPath(false, false); });
}

std::wstring ProgramToolPath(std::future<wxString>& lookup)
{
    const wxString onPath = lookup.valid() ? lookup.get() : korta_util::GetAppPath(false, false);
    // On this thread: the standard paths belong to the application object.
    return (onPath.empty() ? wxStandardPaths::Get().GetExecutablePath() : onPath).ToStdWstring();
}
