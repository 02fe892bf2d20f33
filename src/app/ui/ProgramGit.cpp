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

std::wstring ProgramToolPath()
{
    const wxString onPath = korta_util::GetAppPath(false, false);
    return (onPath.empty() ? wxStandardPaths::Get().GetExecutablePath() : onPath).ToStdWstring();
}
