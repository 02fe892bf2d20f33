// The state of a binary find: the pane, how the text is read, the direction and the last match.
#pragma once

#include <wx/string.h>

#include <cstdint>

struct stBinFindParams {
    unsigned char btFrameNum = 0;
    unsigned char btFindASCII = 0;
    unsigned char btMatchCase = 0;
    unsigned char btUpDown = 1;
    wxString sSearchData;
    std::int64_t nStartLine = 0;
    int bShowFoundResult = 0;
    std::uint64_t nStartPos = 0;
    std::uint64_t nEndPos = 0;
};

// Without a source: every field cleared and the direction set to 1. With one: the search copied into
// the parameters for the pane iActiveView (nothing when there is no active session, iActiveView < 0).
void ResetFindData(stBinFindParams& params, const stBinFindParams* pSrcFindData, int iActiveView);
