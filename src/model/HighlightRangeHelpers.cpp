// Terminator differences in the last range, and row cutting for painting.
#include "model/HighlightRangeHelpers.h"

#include <algorithm>

#include "foundation/encoding/LineTerminators.h"

namespace korta_util {
namespace {

// Walks back from the end and collects flags until another character appears, so neither the order
// nor the repetition of CR and LF matters. A line without a terminator gives 0.
template <class Ch>
int TerminatorType(const Ch* line, int length)
{
    int type = 0;
    for (int i = length - 1; i >= 0; --i) {
        if (line[i] == Ch('\r'))
            type |= kLineTermCR;
        else if (line[i] == Ch('\n'))
            type |= kLineTermLF;
        else
            break;
    }
    return type;
}

char Kind(const change_info_hl& r) { return static_cast<char>(r.chrResNumber & 0xFF); }
// Only the low byte changes; the range number in the upper bits survives.
void SetKind(change_info_hl& r, char k) { r.chrResNumber = (r.chrResNumber & ~0xFFu) | static_cast<unsigned char>(k); }

} // namespace

void UpdateHL_LT(change_info_hl* pRslt, bool bUnicode, const char* psLineLA, const char* psLineRA,
                 const wchar_t* pwsLineLW, const wchar_t* pwsLineRW, int iLengthL, int iLengthR)
{
    if (!pRslt)
        return;
    // The closing node carries no difference of its own, so the range to adjust is the one before
    // it. A lone closing node has no predecessor and nothing happens.
    change_info_hl* last = pRslt;
    while (last->next)
        last = last->next;
    change_info_hl* range = last->prev;
    if (!range || iLengthL <= 0 || iLengthR <= 0)
        return;
    int typeL = 0, typeR = 0;
    if (bUnicode) {
        if (!pwsLineLW || !pwsLineRW)
            return;
        typeL = TerminatorType(pwsLineLW, iLengthL);
        typeR = TerminatorType(pwsLineRW, iLengthR);
    } else {
        if (!psLineLA || !psLineRA)
            return;
        typeL = TerminatorType(psLineLA, iLengthL);
        typeR = TerminatorType(psLineRA, iLengthR);
    }
    const auto single = [](int t) { return t == kLineTermCR || t == kLineTermLF; };
    // Exactly one side must end in CR LF and the other in a single character. Equal terminators,
    // CR against LF, and a missing terminator leave the chain alone.
    if (!((typeL == kLineTermCRLF && single(typeR)) || (typeR == kLineTermCRLF && single(typeL))))
        return;
    switch (Kind(*range)) {
    case 'c':
        // Widens only a range that stops right before the single terminator: with "ab\n" on the
        // right, length 3, a To1 of 2 becomes 3.
        if (typeL == kLineTermCRLF && iLengthR == range->To1 + 1)
            range->To1 = iLengthR;
        else if (typeR == kLineTermCRLF && iLengthL == range->To0 + 1)
            range->To0 = iLengthL;
        break;
    case 'd':
        // A 'd' range has no characters on the right, so it receives the last one, the terminator,
        // and must become 'c' for the right side to show it. The 'a' case mirrors this.
        range->From1 = range->To1 = iLengthR;
        SetKind(*range, 'c');
        break;
    case 'a':
        range->From0 = range->To0 = iLengthL;
        SetKind(*range, 'c');
        break;
    default:
        break;
    }
}

void GetNextDrawBorders(change_info_hl*& pHLInfo, unsigned char btFile, int iStartOffset, int iReadOffset,
                        int iTotalLength, bool bGet0, unsigned char& btDiffType, int& iMatchFrom, int& iMatchTo,
                        int& iDiffFrom, int& iDiffTo, int iCell)
{
    // Ranges hold positions of the whole line, so the search uses the absolute read position; the
    // results are made relative afterwards.
    const int read = iStartOffset + iReadOffset;
    auto restIsMatch = [&] {
        btDiffType = 0;
        iMatchFrom = read - iStartOffset;
        iMatchTo = iDiffFrom = iDiffTo = iTotalLength;
    };
    auto cap = [&] {
        for (int* v : {&iMatchFrom, &iMatchTo, &iDiffFrom, &iDiffTo})
            *v = std::min(*v, iTotalLength);
    };
    for (; pHLInfo; pHLInfo = pHLInfo->next) {
        const change_info_hl& r = *pHLInfo;
        // The range belongs to a later cell. Stopping without advancing keeps it for the call that
        // draws that cell.
        if (iCell >= 0 && static_cast<int>(btFile == 1 ? r.ushCellR : r.ushCellL) > iCell)
            break;
        const char kind = Kind(r);
        const bool mine = bGet0 ? (kind == 'c' || kind == 'd') : (kind == 'a' || kind == 'c');
        if (!mine)
            continue;
        const int from = bGet0 ? r.From0 : r.From1;
        const int to = bGet0 ? r.To0 : r.To1;
        // Already drawn. The caller's pointer moves past it, so later calls must not read from an
        // earlier position.
        if (to <= read)
            continue;
        // With offset 0 and a range 3 to 5, reading at 0 gives match 0 to 2 and difference 3 to 5.
        // Reading at 3 then finds the same range and takes the other branch; reading at 5 passes
        // it.
        if (read < from) {
            btDiffType = 0;
            iMatchFrom = read;
            iMatchTo = from - 1;
            iDiffFrom = from;
            iDiffTo = to;
        } else {
            btDiffType = bGet0 ? 1 : 2;
            // -1 stands for no match before the difference, which is why the offset below is not
            // subtracted from it.
            iMatchFrom = iMatchTo = -1;
            iDiffFrom = read;
            iDiffTo = to;
        }
        if (iMatchFrom > iMatchTo)
            iMatchFrom = iMatchTo;
        if (iDiffFrom > iDiffTo)
            iDiffFrom = iDiffTo;
        for (int* v : {&iMatchFrom, &iMatchTo, &iDiffFrom, &iDiffTo})
            if (*v != -1)
                *v -= iStartOffset;
        // Capping comes after the subtraction because iTotalLength is relative to the start
        // offset.
        cap();
        return;
    }
    // No range is left for this cell, so the rest matches and the difference stretch is empty at
    // the end.
    restIsMatch();
    cap();
}

} // namespace korta_util

namespace korta_util {

std::vector<std::pair<int, int>> MarkedStretches(const change_info_hl* pChain, bool bLeft)
{
    std::vector<std::pair<int, int>> spans;
    for (const change_info_hl* p = pChain; p; p = p->next) {
        const char kind = static_cast<char>(p->chrResNumber & 0xFF);
        const bool shown = bLeft ? (kind == 'c' || kind == 'd') : (kind == 'a' || kind == 'c');
        const int from = bLeft ? p->From0 : p->From1;
        const int to = bLeft ? p->To0 : p->To1;
        // A start of 0 means the side has no characters in the range. Positions count from 1 with
        // the end included, so 3 to 5 becomes [2, 5).
        if (shown && from > 0 && to >= from)
            spans.emplace_back(from - 1, to);
    }
    // Merging looks only at the last stretch, so the starts must be in order.
    std::sort(spans.begin(), spans.end());
    std::vector<std::pair<int, int>> merged;
    for (const auto& s : spans) {
        // Touching stretches merge too: [2, 5) and [5, 7) give [2, 7). The maximum keeps a longer
        // stretch from being cut by one lying inside it.
        if (!merged.empty() && s.first <= merged.back().second)
            merged.back().second = std::max(merged.back().second, s.second);
        else
            merged.push_back(s);
    }
    return merged;
}

} // namespace korta_util
