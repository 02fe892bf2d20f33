#include "app/ui/ProgramGit.h"

#include "git/GitWrapper.h"

CGitWrapper& ProgramGit()
{
    // Made at first use and gone at the process's end, after every window that refers to it.
    static CGitWrapper git;
    return git;
}
