// Line, selection and difference-indicator helpers shared by the line tables, views and painters.
#pragma once

#include <string>

#include "foundation/text/BoundedCopy.h"
#include "model/LineTableItem.h"

namespace korta_util {

// The selection and edit-position record of a text view.
struct CWordSelection {
    bool bStarted = false;
    bool bForbidNavigation = false;
    int nStartPos = 0, nEndPos = 0, nStartLine = 0, nEndLine = 0;
    // ResetWordSelection leaves these cell fields as they are, and likewise nLastDeffChar and
    // bRestoreCopied.
    int iStartCell = 0, iEndCell = 0, iActiveCell = 0;
    int nFirstClickedPos = 0, nFirstClickedLine = 0;
    // A reset sets nCursorLine to -1 in either mode, but the other three only with
    // bResetScrollOffset.
    int nCursorPos = 0, nCursorPixel = 0, nCursorLine = 0, nControlLine = 0;
    unsigned char btCursorFile = 0, btCursorFrame = 0;
    bool bDragAndDrop = false, bDragAndDropDone = false;
    int nVirtLineNum = 0, nRealLineNum = 0, nLineLength = 0, nTotalLineCount = 0, nPageLineCount = 0;
    std::string sSelected;
    unsigned char btFrameNum = 0, btFileNum = 0;
    int nClickOffsetInChars = 0, nClickOffsetInPixels = 0, nFirstColumnOffset = 0, nWrapLongLineOffset = 0;
    double dbSymbolWidth = 0;
    std::string sCopiedLine;
    bool bPressed = false, bMerging = false;
    std::wstring wsFormattedLine, wsSelectedPart;
    int nSelectedLength = 0;
    unsigned long long dwTabCount = 0;
    bool bOnActDeffChar = false;
    int nLastDeffChar = 0;
    // Non-zero while ResetWordSelection runs; a record that already has it set is not reset.
    // CopySelection copies it too.
    unsigned char btForbidden = 0;
    bool bRestoreCopied = false;
    int iPrevColPos = 0;
};

// Codes from 128 up count as word letters, so the bytes of one UTF-8 character stay in one word.
bool IsANum_2(int c);
bool IsWNum_2(int c);
bool IsWordLetterA(char c);
bool IsWordLetterW(wchar_t c);

int GetTabSpacesCount(int nTabLength, int nIndex);
void AddSymbolForSelectionW(wchar_t* pwsData, int nDataLength, wchar_t wcSymbol, int& nDataPos, int& nPos,
                            int& nAddedTabsCount, int bShowTabs, int nTabLength);
// A null psText leaves iTabCount unchanged; a length of 0 sets it to 0.
void GetTabCount(const char* psText, int iLength, int& iTabCount);

void CopySelection(const CWordSelection& stSrc, CWordSelection& stDst, bool bCopyStrings);
void ResetWordSelection(CWordSelection& WordSelection, int bResetScrollOffset);

// Frees the line's buffer and zeroes the record (the growable wide line lives with the bounded copies).
void ClearZeroLineW(stZeroLineW* pLine);

int GetLineEndingType(const char* psLine, int iLineLength, bool bClearCR);

// The symbols are written only when both pointers are given; an unknown cSymb sets both counts to
// 0 and leaves the symbols alone.
void GetDiffOnSymb(char cSymb, int& nDiffL, int& nDiffR, char* pcSymbA, char* pcSymbB);
// Together with GetNegativeFromDiff this makes a round trip for values from -1 down to -16777215.
void GetDiffFromNegative(int iVal, unsigned char& ucVal1, unsigned char& ucVal2, unsigned char& ucVal3);
int GetNegativeFromDiff(unsigned char ucVal1, unsigned char ucVal2, unsigned char ucVal3);
// pbDifferent may be null; otherwise it tells whether bit 2 or bit 4 of the type is set, whatever
// the return value.
bool IsFakedLine(unsigned short ushLineType, unsigned char ucFile, bool* pbDifferent);
void GetDiffIndicatorA(unsigned short ushDiffTypeLeft, unsigned short ushDiffTypeRight, std::string& sResult);
void GetDiffIndicatorW(unsigned short ushDiffTypeLeft, unsigned short ushDiffTypeRight, std::wstring& wsResult);

} // namespace korta_util
