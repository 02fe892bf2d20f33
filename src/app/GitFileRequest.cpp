// The command line and special mode of a Git pane's file request, and the start of a take-one-side request.
#include "app/GitFileRequest.h"

#include "app/TakeSrcKeepTarget.h"
#include "foundation/text/SubstringHelpers.h"

namespace {

// Diff variants that drop the file name, with the special mode each gives.
constexpr int kDiffVariantA = 0x8;
constexpr int kDiffVariantB = 0x10;
constexpr int kDiffVariantC = 0x40;
constexpr int kFromPane = 0x20;

int SpecialModeOf(int git, bool& dropName)
{
    dropName = false;
    int special = 0;
    if (git & kGitSpecialDiff) {
        dropName = (git & (kDiffVariantA | kDiffVariantB | kDiffVariantC)) != 0;
        if (git & kDiffVariantA)
            special = 0x30;
        else if (git & kDiffVariantB)
            special = 0x50;
        else if (git & kDiffVariantC)
            special = 0x110;
        else
            special = 0x10;
    }
    if (git & kFromPane)
        special |= 0x80;
    return special;
}

} // namespace

stGitFileRequest ComposeGitFileRequest(const wxString& sFileName, int iGitSpecialCompareMode)
{
    stGitFileRequest request;
    bool dropName = false;
    request.iSpecialMode = SpecialModeOf(iGitSpecialCompareMode, dropName);
    const wchar_t* sw = (iGitSpecialCompareMode & kGitSpecialDiff)       ? L"-gitdiff"
                        : (iGitSpecialCompareMode & kGitSpecialKeepSide) ? L"-gitcng"
                                                                         : L"-gitc";
    request.args = {sw, dropName ? wxString() : sFileName, "-isi", "-title1", "LOCAL", "-title2", "REMOTE", "-korta"};
    return request;
}

unsigned GitCreationFlagsOf(int iSpecialMode)
{
    unsigned flags = 0;
    if (iSpecialMode & 0x10)
        flags |= 1;
    if (iSpecialMode & (0x20 | 0x40))
        flags |= 2;
    if (iSpecialMode & 0x80)
        flags |= 4;
    if (iSpecialMode & 0x100)
        flags |= 8;
    return flags;
}

bool StartGitKeepSide(const wxString& sFileName, int iGitSpecialCompareMode, wxEvtHandler* pConflictsPane)
{
    if (sFileName.empty() || !(iGitSpecialCompareMode & kGitSpecialKeepSide))
        return false;
    stGitFileRequest request = ComposeGitFileRequest(sFileName, iGitSpecialCompareMode);
    return StartTakeSrcKeepTarget(new stTakeSrcKeepTargetThreadData(std::move(request.args), iGitSpecialCompareMode,
                                                                    korta::CreateId(), pConflictsPane));
}
