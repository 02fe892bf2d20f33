// Line, selection and difference-indicator helpers shared by the line tables, views and painters.
#include "model/LineHelpers.h"

#include <array>
#include <cctype>
#include <cwctype>

#include "foundation/encoding/LineTerminators.h"
#include "model/RowKinds.h"

namespace korta_util {

namespace {

// Word separators above the ASCII range: general punctuation, currency and symbol blocks, CJK punctuation.
bool IsWideSeparator(int c)
{
    // The gaps between the full-width ranges leave out the full-width digits (0xFF10 to 0xFF19)
    // and letters, so those stay inside words, as do the Latin-1 letters 0xAA, 0xB5 and 0xBA.
    return (c >= 0x2000 && c <= 0x206F) || (c >= 0x20A0 && c <= 0x20CF) || (c >= 0x2190 && c <= 0x23FF) ||
           (c >= 0x2500 && c <= 0x27BF) || (c >= 0x3000 && c <= 0x303F) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF01 && c <= 0xFF0F) || (c >= 0xFF1A && c <= 0xFF20) || (c >= 0xFF3B && c <= 0xFF40) ||
           (c >= 0xFF5B && c <= 0xFF65) || c == 0x00A0 || (c >= 0x00A1 && c <= 0x00BF && c != 0x00AA &&
           c != 0x00B5 && c != 0x00BA) || c == 0x00D7 || c == 0x00F7;
}

// The ASCII characters that are word letters: neither control characters, punctuation nor white space (the
// ASCII classes, which every locale keeps), and '_' and '$'. Looked up once per character of every changed line,
// where the three class calls cost more than the rest of cutting the line into words.
constexpr std::array<bool, 128> kAsciiWordLetters = [] {
    std::array<bool, 128> letters{};
    for (int c = 0; c < 128; ++c)
        letters[static_cast<std::size_t>(c)] =
            (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '$';
    return letters;
}();

} // namespace

bool IsANum_2(int c)
{
    // Outside ASCII: bytes of multi-byte characters belong to words.
    return c < 0 || c >= 128 || kAsciiWordLetters[static_cast<std::size_t>(c)];
}

bool IsWNum_2(int c)
{
    if (c >= 0 && c < 128)
        return kAsciiWordLetters[static_cast<std::size_t>(c)];
    // Above 255 this is the last test: a code that is neither in the separator ranges nor a
    // control character counts as a word letter.
    if (IsWideSeparator(c) || std::iswcntrl(static_cast<wint_t>(c)))
        return false;
    if (c <= 255 && (std::iswpunct(static_cast<wint_t>(c)) || std::iswspace(static_cast<wint_t>(c))))
        return false;
    return true;
}

bool IsWordLetterA(char c) { return IsANum_2(static_cast<unsigned char>(c)); }
bool IsWordLetterW(wchar_t c) { return IsWNum_2(static_cast<int>(c) & 0xFFFF); }

int GetTabSpacesCount(int nTabLength, int nIndex)
{
    if (nIndex <= 0 || nTabLength <= 0)
        return nTabLength;
    // A position on a tab stop gets a whole tab: with a length of 4, index 4 gives 4, index 5
    // gives 3 and index 7 gives 1.
    return nTabLength - (nIndex % nTabLength);
}

void AddSymbolForSelectionW(wchar_t* pwsData, int nDataLength, wchar_t wcSymbol, int& nDataPos, int& nPos,
                            int& nAddedTabsCount, int bShowTabs, int nTabLength)
{
    // A full buffer drops the character but not the bookkeeping: the cases below still advance
    // nPos and nAddedTabsCount, while nDataPos stops at nDataLength. No closing zero is written.
    auto put = [&](wchar_t c) {
        if (nDataPos < nDataLength) {
            pwsData[nDataPos] = c;
            ++nDataPos;
        }
    };
    switch (wcSymbol) {
    case 0:
        put(bShowTabs ? 0x00A4 : L' ');
        ++nPos;
        break;
    case 9: {
        // The width depends on nPos, so it is taken before nPos moves. With a tab length of 4 and
        // nPos 5, n is 3: one sign and two blanks are written, nAddedTabsCount grows by 2 and nPos
        // becomes 8.
        const int n = GetTabSpacesCount(nTabLength, nPos);
        put(bShowTabs ? 0x00BB : L' ');
        for (int i = 1; i < n; ++i)
            put(L' ');
        nAddedTabsCount += n - 1;
        nPos += n;
        break;
    }
    case 32:
        put(bShowTabs ? 0x00B7 : L' ');
        ++nPos;
        break;
    case 10:
    case 13:
        ++nPos;
        break;
    default:
        put(wcSymbol);
        ++nPos;
    }
}

void GetTabCount(const char* psText, int iLength, int& iTabCount)
{
    if (!psText)
        return;
    iTabCount = 0;
    for (int i = 0; i < iLength; ++i)
        if (psText[i] == '\t')
            ++iTabCount;
}

void CopySelection(const CWordSelection& stSrc, CWordSelection& stDst, bool bCopyStrings)
{
    if (bCopyStrings) {
        stDst = stSrc;
        return;
    }
    // The whole-record assignment also overwrites the strings, so the destination's own are moved
    // aside first and put back afterwards. A string member added to the record needs the same
    // treatment, or it is copied even without bCopyStrings.
    std::string selected = std::move(stDst.sSelected);
    std::string copied = std::move(stDst.sCopiedLine);
    std::wstring formatted = std::move(stDst.wsFormattedLine);
    std::wstring part = std::move(stDst.wsSelectedPart);
    stDst = stSrc;
    stDst.sSelected = std::move(selected);
    stDst.sCopiedLine = std::move(copied);
    stDst.wsFormattedLine = std::move(formatted);
    stDst.wsSelectedPart = std::move(part);
}

void ResetWordSelection(CWordSelection& w, int bResetScrollOffset)
{
    if (w.btForbidden)
        return;
    // Raised for the length of the reset and lowered in its last line; an early return added in
    // between would block later resets of this record.
    w.btForbidden = 1;
    w.bStarted = w.bForbidNavigation = w.bDragAndDrop = false;
    w.bDragAndDropDone = true;
    // Positions and line numbers go to -1, while a newly built record holds 0, so the two states
    // differ.
    w.nFirstClickedPos = w.nStartPos = w.nEndPos = w.nVirtLineNum = w.nRealLineNum = w.nCursorLine =
        w.nFirstClickedLine = -1;
    w.nStartLine = w.nEndLine = w.nTotalLineCount = w.nPageLineCount = 0;
    w.btFrameNum = w.btFileNum = 0;
    w.sSelected.clear();
    w.sCopiedLine.clear();
    w.wsFormattedLine.clear();
    w.wsSelectedPart.clear();
    w.dbSymbolWidth = -1.0;
    w.nClickOffsetInChars = w.nClickOffsetInPixels = w.nFirstColumnOffset = w.nWrapLongLineOffset = 0;
    w.dwTabCount = 0;
    w.nLineLength = w.nSelectedLength = w.iPrevColPos = 0;
    w.bPressed = w.bMerging = w.bOnActDeffChar = false;
    if (bResetScrollOffset) {
        w.nCursorPixel = w.nCursorPos = w.nControlLine = -1;
        w.btCursorFile = w.btCursorFrame = 0;
    }
    w.btForbidden = 0;
}

void ClearZeroLineW(stZeroLineW* pLine) { FreeZeroLineW(pLine); }

int GetLineEndingType(const char* psLine, int iLineLength, bool bClearCR)
{
    if (!psLine || iLineLength <= 0)
        return VD_LINE_ENDING_NONE;
    // The counts run over the whole line, not just its end: two line feeds without a carriage
    // return, or two carriage returns, match no case below and give VD_LINE_ENDING_NONE.
    int cr = 0, lf = 0;
    for (int i = 0; i < iLineLength; ++i) {
        if (psLine[i] == '\r')
            ++cr;
        else if (psLine[i] == '\n')
            ++lf;
    }
    if (lf == 1 && cr == 0)
        return VD_LINE_ENDING_LF;
    if (cr == 1 && lf >= 1)
        return bClearCR ? VD_LINE_ENDING_CR : VD_LINE_ENDING_CRLF;
    if (cr == 1 && lf == 0)
        return VD_LINE_ENDING_CR;
    return VD_LINE_ENDING_NONE;
}

void GetDiffOnSymb(char cSymb, int& nDiffL, int& nDiffR, char* pcSymbA, char* pcSymbB)
{
    const bool symbols = pcSymbA && pcSymbB;
    switch (cSymb) {
    case VD_KIND_CHANGED:
        nDiffL = nDiffR = 1;
        if (symbols) *pcSymbA = *pcSymbB = VD_KIND_CHANGED;
        break;
    case VD_KIND_DELETED:
    case VD_KIND_DELETED_OPPOSITE:
        nDiffL = 1;
        nDiffR = 0;
        if (symbols) { *pcSymbA = VD_KIND_DELETED; *pcSymbB = VD_KIND_DELETED_OPPOSITE; }
        break;
    case VD_KIND_ADDED:
    case VD_KIND_ADDED_OPPOSITE:
        nDiffL = 0;
        nDiffR = 1;
        if (symbols) { *pcSymbA = VD_KIND_ADDED_OPPOSITE; *pcSymbB = VD_KIND_ADDED; }
        break;
    default:
        nDiffL = nDiffR = 0;
    }
}

void GetDiffFromNegative(int iVal, unsigned char& ucVal1, unsigned char& ucVal2, unsigned char& ucVal3)
{
    ucVal1 = ucVal2 = 0;
    if (iVal >= 0)
        return;
    // Widened before the negation, because the smallest int has no positive counterpart in int.
    const unsigned magnitude = static_cast<unsigned>(-static_cast<long long>(iVal));
    // Low byte first: -70000 gives 112, 17 and 1. A magnitude above 16777215 loses its higher
    // bits.
    ucVal1 = static_cast<unsigned char>(magnitude & 0xFF);
    ucVal2 = static_cast<unsigned char>((magnitude >> 8) & 0xFF);
    ucVal3 = static_cast<unsigned char>((magnitude >> 16) & 0xFF);
}

int GetNegativeFromDiff(unsigned char ucVal1, unsigned char ucVal2, unsigned char ucVal3)
{
    // For 112, 17 and 1 the sum is 112 + 4352 + 65536 = 70000, returned as -70000. It cannot
    // exceed 16777215, so it fits an int.
    return -(static_cast<int>(ucVal1) + 256 * static_cast<int>(ucVal2) + 65536 * static_cast<int>(ucVal3));
}

bool IsFakedLine(unsigned short ushLineType, unsigned char ucFile, bool* pbDifferent)
{
    if (pbDifferent)
        *pbDifferent = (ushLineType & 0x6) != 0;
    // Bit 1024 is masked off for the comparisons and counts only when no pattern matches: 0x605
    // becomes 0x205, so file 0 gets false although the bit is set.
    const unsigned short t = ushLineType & static_cast<unsigned short>(~1024u);
    if (t == 0x305 || t == 0x306)
        return true;
    if (t == 0x205 || t == 0x206)
        return !(ucFile == 0 || ucFile == 2);
    if (t == 0x105 || t == 0x106)
        return ucFile == 0 || ucFile == 2;
    return (ushLineType & 1024) != 0;
}

template <class S>
static void DiffIndicator(unsigned short l, unsigned short r, S& out, const typename S::value_type* const texts[4])
{
    out.clear();
    // Bit 4 wins where a side carries both bits: left 6 with right 2 gives texts[1], left 2 with
    // right 6 gives texts[3]. A side with neither bit leaves the result empty.
    const bool l2 = (l & 4) != 0, l1 = (l & 2) != 0, r2 = (r & 4) != 0, r1 = (r & 2) != 0;
    if (l2 && r2)
        out = texts[0];
    else if (l2 && r1)
        out = texts[1];
    else if (l1 && r1 && !r2)
        out = texts[2];
    else if (l1 && r2)
        out = texts[3];
}

void GetDiffIndicatorA(unsigned short ushDiffTypeLeft, unsigned short ushDiffTypeRight, std::string& sResult)
{
    // DiffIndicator relies on this order: bit 4 on both sides, bit 4 left with bit 2 right, bit 2
    // on both, bit 2 left with bit 4 right. The wide table must match it.
    static const char* const texts[4] = {"!!", "!>", "*", "<!"};
    DiffIndicator(ushDiffTypeLeft, ushDiffTypeRight, sResult, texts);
}

void GetDiffIndicatorW(unsigned short ushDiffTypeLeft, unsigned short ushDiffTypeRight, std::wstring& wsResult)
{
    static const wchar_t* const texts[4] = {L"!!", L"!>", L"*", L"<!"};
    DiffIndicator(ushDiffTypeLeft, ushDiffTypeRight, wsResult, texts);
}

} // namespace korta_util
