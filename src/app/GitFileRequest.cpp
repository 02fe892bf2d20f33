// The command line and special mode of a Git pane's file request, and the start of a take-one-side request.
#include "app/GitFileRequest.h"

#include "app/TakeSrcKeepTarget.h"
#include "foundation/compare/GitModeBits.h"
#include "foundation/text/SubstringHelpers.h"
#include "git/GitLists.h"

namespace {

// The diff variants drop the file name; each gives its own special mode.
int SpecialModeOf(int git, bool& dropName)
{
    dropName = false;
    int special = 0;
    // The variant bits count only together with the diff bit; without it they are ignored and the
    // name is kept.
    if (git & VD_GIT_PANE_DIFF) {
        dropName = (git & (VD_GIT_PANE_DIFF_VARIANT_A | VD_GIT_PANE_DIFF_VARIANT_B | VD_GIT_PANE_DIFF_VARIANT_C)) != 0;
        // Tested in order, so with several variant bits set the first one decides: A and C
        // together give A's mode.
        if (git & VD_GIT_PANE_DIFF_VARIANT_A)
            special = VD_GIT_SPECIAL_DIFF | VD_GIT_SPECIAL_VERSIONS;
        else if (git & VD_GIT_PANE_DIFF_VARIANT_B)
            special = VD_GIT_SPECIAL_DIFF | VD_GIT_SPECIAL_VERSIONS_ALT;
        else if (git & VD_GIT_PANE_DIFF_VARIANT_C)
            special = VD_GIT_SPECIAL_DIFF | VD_GIT_SPECIAL_REVIEW;
        else
            special = VD_GIT_SPECIAL_DIFF;
    }
    // Added outside the diff branch, so it combines with any mode; a request with neither bit
    // yields 0.
    if (git & VD_GIT_PANE_FROM_PANE)
        special |= VD_GIT_SPECIAL_FROM_PANE;
    return special;
}

} // namespace

stGitFileRequest ComposeGitFileRequest(const wxString& sFileName, int iGitSpecialCompareMode)
{
    stGitFileRequest request;
    bool dropName = false;
    request.iSpecialMode = SpecialModeOf(iGitSpecialCompareMode, dropName);
    // Diff is tested first and wins when the keep-side bit is set as well.
    const wchar_t* sw = (iGitSpecialCompareMode & VD_GIT_PANE_DIFF)       ? L"-gitdiff"
                        : (iGitSpecialCompareMode & VD_GIT_PANE_KEEP_SIDE) ? L"-gitcng"
                                                                         : L"-gitc";
    // A dropped name still leaves an empty word in second place, so there are eight words either
    // way and the later ones keep their positions.
    request.args = {sw, dropName ? wxString() : sFileName, "-isi", "-title1", "LOCAL", "-title2", "REMOTE", "-korta"};
    // The name travels by one route only: in the words, or here.
    if (dropName)
        request.sVersionsFile = sFileName;
    return request;
}

unsigned GitCreationFlagsOf(int iSpecialMode)
{
    return static_cast<unsigned>(korta_util::CreateGitSessionFlags(iSpecialMode));
}

bool StartGitKeepSide(const wxString& sFileName, int iGitSpecialCompareMode, wxEvtHandler* pConflictsPane)
{
    if (sFileName.empty() || !(iGitSpecialCompareMode & VD_GIT_PANE_KEEP_SIDE))
        return false;
    stGitFileRequest request = ComposeGitFileRequest(sFileName, iGitSpecialCompareMode);
    // The worker gets the pane's own bits, not the special mode, and learns only whether a
    // conflicts pane was given, not its pointer.
    return StartTakeSrcKeepTarget(new stTakeSrcKeepTargetThreadData(std::move(request.args), iGitSpecialCompareMode,
                                                                    korta::CreateId(), pConflictsPane != nullptr));
}
