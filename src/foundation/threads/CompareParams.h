// The parameter block of a compare worker (thread type 1): what the text controller hands the compare job.
#pragma once

class CTextFile;
namespace vd {
class SessionContext;
}

// Allocated by the starter and owned by the worker's body once the worker runs; the starter frees it when the
// worker cannot be started.
struct stCompareParams {
    vd::SessionContext* pSession = nullptr; // the session frame
    CTextFile* pF1 = nullptr;
    CTextFile* pF2 = nullptr;
    CTextFile* pF3 = nullptr;
    void* pTC = nullptr;
    void* pAux1 = nullptr;
    void* pAux2 = nullptr;
    int iFlags = 0;                          // 1: the encoding changed
    int iCompareMode = 1;                    // compare mode flags: 1 full, 2 merged lines, 18, 64, 128 (Git)
    int bNoCompareOnLoad = 0;                // load and set the views up without comparing
    int bForceToJump = 0;
    int bJumpToFrame = 0;
    unsigned char btAuxFlags = 0;
    long long lFrom = -1;                    // lines of a partial update, -1 none
    long long lTo = -1;
    unsigned uiResulNumToUpdateFrom = 0;     // first result of a partial Git update
    bool bAddGitLines = false;
    bool bUpdateGitFileA = false;
    unsigned char ucFileToUpdate = 255;      // side of a partial update, 255 none
};
