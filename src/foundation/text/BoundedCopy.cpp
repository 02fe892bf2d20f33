// Bounded copies that may pass zero units, a bounded substring search and clamping conversions.
#include "foundation/text/BoundedCopy.h"

#include <climits>
#include <cstring>

namespace korta_util {

namespace {

template <typename Unit> bool IsLineEnd(Unit u) { return u == Unit('\r') || u == Unit('\n'); }

// The narrow rule with bIgnoreZero: zeros are copied, but once a line end has been copied a zero
// that follows another zero ends the copy (both written). Returns the last position.
template <typename Unit>
int CopyPastZeros(Unit* dest, const Unit* src, int count, int limit, bool justCopyAll)
{
    // A full run returns count, one past the last index, while the early stop returns the index of
    // the second zero. For 'a', '\n', 0, 0, 'b' with count 5 the copy ends at index 3 and returns
    // 3; with justCopyAll it returns 5.
    bool seenLineEnd = false;
    int copied = 0;
    for (int i = 0; i < count; ++i) {
        if (copied >= limit)
            return copied;
        dest[i] = src[i];
        ++copied;
        if (IsLineEnd(src[i]))
            seenLineEnd = true;
        else if (!justCopyAll && seenLineEnd && src[i] == 0 && i > 0 && src[i - 1] == 0)
            return i;
    }
    return count;
}

// Plain mode: element 0, then more until count or a zero has been copied. Returns the last index.
template <typename Unit> int CopyPlain(Unit* dest, const Unit* src, int count)
{
    // Element 0 is written before count is looked at, so callers deal with count 0 themselves. For
    // "abcd" with count 3 it writes a, b, c and returns 2; a zero reaches dest only by being
    // copied from src.
    int i = 0;
    dest[0] = src[0];
    while (dest[i] != 0 && i + 1 < count) {
        ++i;
        dest[i] = src[i];
    }
    return i;
}

// Returns 0 when done and -1 when the arguments are refused, with dest untouched. A count equal to
// numberOfElements is already refused, which keeps index count inside dest.
template <typename Unit>
int NarrowCopy(Unit* dest, int numberOfElements, const Unit* src, int count, int bIgnoreZero, int* pnLastAdded,
               bool bJustCopyAll, bool terminateAtCount)
{
    if (!dest || !src || numberOfElements <= 0 || count >= numberOfElements || (bIgnoreZero && count < 0))
        return -1;
    int last = 0;
    if (count == 0) {
        // A count of 0 clears the whole destination, not just its first element.
        std::memset(dest, 0, static_cast<std::size_t>(numberOfElements) * sizeof(Unit));
    } else if (bIgnoreZero) {
        if (terminateAtCount || numberOfElements >= 2)
            last = CopyPastZeros(dest, src, count, numberOfElements - 1, bJustCopyAll);
        // The zero goes at index count even when the copy ended earlier at a pair of zeros.
        if (terminateAtCount)
            dest[count] = 0;
    } else {
        last = CopyPlain(dest, src, count);
    }
    if (pnLastAdded)
        *pnLastAdded = last;
    return 0;
}

// The wide append's stop: a zero after a line end of the source (the narrow rule needs two zeros).
struct WideAppendStopRule {
} constexpr WideAppendStop{};
// The two empty types only select a CopyPastZeros overload at compile time, so NarrowAppend serves
// both stop rules with one body.
struct NarrowStopRule {
} constexpr NarrowStop{};

template <typename Unit> int CopyPastZeros(Unit* dest, const Unit* src, int count, int limit, WideAppendStopRule)
{
    // Only line ends within this source count, not those already in the destination. For 'a',
    // '\n', 0, 'b' it writes three elements and returns 2, the index of the zero.
    bool seenLineEnd = false;
    for (int i = 0; i < count; ++i) {
        if (i >= limit)
            return i;
        dest[i] = src[i];
        if (IsLineEnd(src[i]))
            seenLineEnd = true;
        else if (src[i] == 0 && seenLineEnd)
            return i;
    }
    return count;
}

template <typename Unit> int CopyPastZeros(Unit* dest, const Unit* src, int count, int limit, NarrowStopRule)
{
    // The plain bool picks the overload with the two-zero rule, as it converts to neither rule
    // type; false keeps that stop active.
    return CopyPastZeros(dest, src, count, limit, false);
}

template <typename Unit, typename Rule = NarrowStopRule>
int NarrowAppend(Unit* dest, int numberOfElements, unsigned start, const Unit* src, int count, bool bIgnoreZero,
                 int* pnLastAdded, Rule rule = NarrowStop)
{
    // The sum is made in long long so that a large start cannot wrap past the check. With 10
    // elements and start 4, a count of 5 passes and 6 is refused.
    if (!dest || numberOfElements <= 0 || !src || count < 0 ||
        static_cast<long long>(start) + count >= numberOfElements)
        return -1;
    Unit* at = dest + start;
    int last = 0;
    // Clears from start to the end of the destination; what lies before start stays.
    if (count == 0)
        std::memset(at, 0, static_cast<std::size_t>(numberOfElements - static_cast<int>(start)) * sizeof(Unit));
    else if (bIgnoreZero)
        last = CopyPastZeros(at, src, count, numberOfElements - 1 - static_cast<int>(start), rule);
    else
        last = CopyPlain(at, src, count);
    // The position is relative to start, not to the beginning of dest.
    if (pnLastAdded)
        *pnLastAdded = last;
    return 0;
}

// The wide rule: the character already in the destination decides. A CR or LF there arms the stop
// (a zero source character then ends the copy unwritten) and notes a line end; elsewhere a zero
// source character ends the copy once a line end was noted. Returns the number written.
int WideCopyPastZeros(wchar_t* dest, const wchar_t* src, int count, int limit, bool seenLineEnd)
{
    // Each dest element is read before it is overwritten, so dest must hold initialized characters
    // for the whole count. With "x\n" in dest and 'a', 'b', 0, 'c' as source, the old line end at
    // index 1 arms the stop, the zero at index 2 ends the copy, and 2 is returned.
    int written = 0;
    for (int i = 0; i < count && written < limit; ++i) {
        if (IsLineEnd(dest[i])) {
            if (src[i] == 0)
                break;
            seenLineEnd = true;
        } else if (src[i] == 0 && seenLineEnd) {
            break;
        }
        dest[i] = src[i];
        ++written;
    }
    return written;
}

} // namespace

void InitZeroLineW(stZeroLineW* pLine, int nNewLength)
{
    if (!pLine)
        return;
    // Frees the old buffer first, so psFirst must be null or come from an earlier call here. A
    // negative length then leaves the line empty.
    FreeZeroLineW(pLine);
    if (nNewLength < 0)
        return;
    // The two elements beyond nInitialSize and the zero fill keep text in a new buffer terminated,
    // and give WideCopyPastZeros defined characters to read.
    pLine->psFirst = new wchar_t[static_cast<std::size_t>(nNewLength) + 2]();
    pLine->psLine = pLine->psFirst;
    pLine->nInitialSize = nNewLength;
    pLine->nLastAddedPos = 0;
}

void FreeZeroLineW(stZeroLineW* pLine)
{
    if (!pLine)
        return;
    // psLine points into the same buffer and is not freed itself. Nulling both pointers makes a
    // second call harmless.
    delete[] pLine->psFirst;
    pLine->psFirst = pLine->psLine = nullptr;
    pLine->nInitialSize = pLine->nLastAddedPos = 0;
}

int VD_strncpy_s(char* dest, int numberOfElements, const char* src, int count, int bIgnoreZero, int* pnLastAdded,
                 bool bJustCopyAll)
{
    return NarrowCopy(dest, numberOfElements, src, count, bIgnoreZero, pnLastAdded, bJustCopyAll, true);
}

int VD_strncpy_us(unsigned char* dest, int numberOfElements, const unsigned char* src, int count, int bIgnoreZero,
                  int* pnLastAdded, bool bJustCopyAll)
{
    return NarrowCopy(dest, numberOfElements, src, count, bIgnoreZero, pnLastAdded, bJustCopyAll, false);
}

int VD_strncat_s(char* dest, int numberOfElements, unsigned iDestStartPos, const char* src, int count,
                 bool bIgnoreZero, int* pnLastAdded)
{
    return NarrowAppend(dest, numberOfElements, iDestStartPos, src, count, bIgnoreZero, pnLastAdded);
}

int VD_strncat_us(unsigned char* dest, int numberOfElements, unsigned iDestStartPos, const unsigned char* src,
                  int count, bool bIgnoreZero, int* pnLastAdded)
{
    return NarrowAppend(dest, numberOfElements, iDestStartPos, src, count, bIgnoreZero, pnLastAdded);
}

int VD_wcsncpy_s(wchar_t* dest, int numberOfElements, const wchar_t* src, int count, int bIgnoreZero,
                 int* pnLastAdded)
{
    // Unlike the narrow copies, a count of 0 is refused here and clears nothing.
    if (count <= 0 || !dest || !src || numberOfElements <= 0 || count >= numberOfElements)
        return -1;
    int last = 0;
    if (bIgnoreZero) {
        if (numberOfElements >= 2)
            last = WideCopyPastZeros(dest, src, count, numberOfElements - 1, false);
    } else {
        last = CopyPlain(dest, src, count);
    }
    // With bIgnoreZero this is the number of characters written, otherwise the last index: 3
    // against 2 for "abc" with count 3.
    if (pnLastAdded)
        *pnLastAdded = last;
    return 0;
}

int VD_wstrncat_us(wchar_t* pwstrDest, int numberOfElements, unsigned iDestStartPos, const wchar_t* pwstrSource,
                   int count, bool bIgnoreZero, int* pnLastAdded)
{
    // Unlike the wide copy, the wide append looks at the source: a zero that follows a source line
    // end is written and ends the copy.
    return NarrowAppend(pwstrDest, numberOfElements, iDestStartPos, pwstrSource, count, bIgnoreZero, pnLastAdded,
                        WideAppendStop);
}

int VD_wcsncpy_s(stZeroLineW* pLine, const wchar_t* src, int count)
{
    if (!src || !pLine || count < 0)
        return -1;
    if (!pLine->psFirst) {
        // Room for count + 2 lets the size check below pass: a count of 5 gives nInitialSize 7. A
        // buffer that exists already is never enlarged, and a count that does not fit is refused.
        InitZeroLineW(pLine, count + 2);
        if (!pLine->psFirst)
            return -1;
    }
    if (pLine->nInitialSize <= 0 || count >= pLine->nInitialSize)
        return -1;
    int written = WideCopyPastZeros(pLine->psFirst, src, count, pLine->nInitialSize - 1, false);
    pLine->nLastAddedPos = written;
    pLine->psLine = pLine->psFirst;
    return 0;
}

int VD_wcsncat_s(stZeroLineW* pLine, const wchar_t* src, int count)
{
    if (!src || !pLine || count < 0 || !pLine->psFirst || pLine->nInitialSize <= 0 || count >= pLine->nInitialSize ||
        pLine->nLastAddedPos < 0 || pLine->nLastAddedPos > pLine->nInitialSize - 1)
        return -1;
    // A line end anywhere in the text so far arms the stop, so a zero in the appended part can end
    // the copy at once.
    bool seenLineEnd = false;
    for (int i = 0; i < pLine->nLastAddedPos; ++i)
        seenLineEnd = seenLineEnd || IsLineEnd(pLine->psFirst[i]);
    // An append larger than the room is cut short and still returns 0: with nInitialSize 10 and
    // nLastAddedPos 6, three characters of five are written and the position becomes 9.
    int room = pLine->nInitialSize - 1 - pLine->nLastAddedPos;
    int written = WideCopyPastZeros(pLine->psFirst + pLine->nLastAddedPos, src, count, room, seenLineEnd);
    pLine->nLastAddedPos += written;
    pLine->psLine = pLine->psFirst;
    return 0;
}

// Compares bytes, so zeros inside the length do not end the search. The result points at the last
// character of the match, while piStartPos receives the index of its first and is left alone when
// nothing matches. Searching "abcabc" for "bc" from 2 gives start 4 and a pointer to index 5.
const char* VD_strnstr_s(const char* psPattern, const char* psSubStr, int iLength, int iSubStrLength,
                         int* piStartPos, int iStartPosForIdenticalItems)
{
    if (!psPattern || !psSubStr || iLength <= 0)
        return nullptr;
    int subLength = iSubStrLength < 0 ? static_cast<int>(std::strlen(psSubStr)) : iSubStrLength;
    int start = iStartPosForIdenticalItems;
    if (subLength <= 0 || subLength > iLength || start == iLength || start < 0)
        return nullptr;
    // A start beyond the length moves back to the last character, where only a substring of length
    // 1 can still match; a start equal to the length was refused above.
    if (start > iLength)
        start = iLength - 1;
    for (int i = start; i + subLength <= iLength; ++i) {
        if (std::memcmp(psPattern + i, psSubStr, static_cast<std::size_t>(subLength)) == 0) {
            if (piStartPos)
                *piStartPos = i;
            return psPattern + i + subLength - 1;
        }
    }
    return nullptr;
}

void VD_DeleteStringPart(wxString& s, int iStart, int iCount)
{
    // A range not wholly inside the string leaves it unchanged; the sum in long long cannot
    // overflow.
    if (iStart < 0 || iCount < 0 || static_cast<long long>(s.length()) < static_cast<long long>(iStart) + iCount)
        return;
    s.erase(static_cast<std::size_t>(iStart), static_cast<std::size_t>(iCount));
}

int VD_Int64ToInt(const long long& value)
{
    if (value > INT_MAX)
        return INT_MAX;
    // Values up to INT_MAX keep their low 32 bits, so -1 stays -1; 5000000000 was already answered
    // with INT_MAX.
    return static_cast<int>(static_cast<unsigned>(value & 0xFFFFFFFFLL));
}

unsigned VD_Int64ToUInt(const long long& value)
{
    if (value > static_cast<long long>(UINT_MAX))
        return UINT_MAX;
    // A negative value wraps through its low 32 bits: -1 gives 4294967295.
    return static_cast<unsigned>(value & 0xFFFFFFFFLL);
}

int AddCharToStr(wchar_t* pwsDstString, int iPosition, int nCur, wchar_t wcChar, int nStartPos, int nEndPos,
                 int iLength, bool& bExit)
{
    if (!pwsDstString)
        return iPosition;
    // The window applies only when both bounds are positive; characters whose nCur lies before
    // nStartPos are then skipped without moving the position.
    bool windowed = nStartPos > 0 && nEndPos > 0;
    if (!windowed) {
        if (iPosition < 0 || iPosition >= iLength)
            return iPosition;
    } else {
        if (nCur < nStartPos || iPosition < 0)
            return iPosition;
        if (iPosition >= iLength) {
            bExit = true;
            return iPosition;
        }
    }
    pwsDstString[iPosition++] = wcChar;
    // Reports a full buffer along with the last write: with iLength 4, writing at 3 returns 4 and
    // sets bExit. It is never set back to false here, so the caller initializes it.
    if (iPosition >= iLength)
        bExit = true;
    return iPosition;
}

} // namespace korta_util
