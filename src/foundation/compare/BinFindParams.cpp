// Clearing and refilling the state of a binary find.
#include "foundation/compare/BinFindParams.h"

void ResetFindData(stBinFindParams& params, const stBinFindParams* pSrcFindData, int iActiveView)
{
    if (!pSrcFindData) {
        params = stBinFindParams{};
        return;
    }
    if (iActiveView < 0)
        return;
    params.btFrameNum = static_cast<unsigned char>(iActiveView);
    params.bShowFoundResult = 0;
    params.btFindASCII = pSrcFindData->btFindASCII;
    params.btMatchCase = pSrcFindData->btMatchCase;
    params.btUpDown = pSrcFindData->btUpDown;
    params.nStartPos = pSrcFindData->nStartPos;
    params.nEndPos = pSrcFindData->nEndPos;
    params.sSearchData = pSrcFindData->sSearchData;
    params.nStartLine = pSrcFindData->nStartLine;
}
