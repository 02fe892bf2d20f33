// The separators of two word-cut lines compared stretch by stretch between the words the lines share.
#include "model/SeparatorStretches.h"

#include <algorithm>
#include <vector>

#include "model/HLWords.h"
#include "model/Result.h"

namespace {

// The common-list positions of the words of one side that no block of the word result covers, ascending.
std::vector<int> SharedWordPositions(const CResult* words, const stHLWords& list, bool left)
{
    const int count = list.Count();
    // Word numbers start at 1 because entry 0 of a list is its placeholder, so the flags need one
    // slot more than there are words. Slot 0 is never read.
    std::vector<bool> shared(static_cast<std::size_t>(count) + 1, true);
    for (const ChangeInfoInterface* p = words ? words->GetList() : nullptr; p; p = p->Next()) {
        const char kind = p->Chr();
        // A 'c' block covers words on both sides, 'd' only on the left and 'a' only on the right.
        // The range the other side has in a 'd' or 'a' block names just the place of the gap, a
        // word that is still shared, so such a block is skipped there.
        if (kind != 'c' && kind != (left ? 'd' : 'a'))
            continue;
        const auto from = std::max<wxInt64>(left ? p->From0() : p->From1(), 1);
        const auto to = std::min<wxInt64>(left ? p->To0() : p->To1(), count);
        for (wxInt64 i = from; i <= to; ++i)
            shared[static_cast<std::size_t>(i)] = false;
    }
    std::vector<int> positions;
    for (int i = 1; i <= count; ++i)
        if (shared[static_cast<std::size_t>(i)])
            positions.push_back(list.vWords[static_cast<std::size_t>(i)].iPosInCommonList_);
    return positions;
}

// The first separator (separator-list numbering) of each stretch, and one past the last separator at the end.
std::vector<int> StretchStarts(const stHLWords& seps, const std::vector<int>& sharedPositions)
{
    // With shared words at common positions 4 and 9 and separators at 2, 5, 6 and 11, the result
    // is 1, 2, 4, 5: separator 1 stands before the first shared word, 2 and 3 between the two, and
    // 4 after the second.
    std::vector<int> starts(sharedPositions.size() + 2, seps.Count() + 1);
    starts[0] = 1;
    std::size_t stretch = 0;
    for (int i = 1; i <= seps.Count(); ++i) {
        const int pos = seps.vWords[static_cast<std::size_t>(i)].iPosInCommonList_;
        // A loop, not a single test: two shared words with no separator between them both get the
        // same start, which gives an empty stretch and keeps the stretch numbers of both lines in
        // step.
        while (stretch < sharedPositions.size() && sharedPositions[stretch] < pos)
            starts[++stretch] = i;
    }
    while (stretch < sharedPositions.size())
        starts[++stretch] = seps.Count() + 1;
    return starts;
}

std::string ItemText(const std::string& utf8, const stHLWord& item)
{
    // An item whose range does not lie in the text reads as empty, where substr would throw for a
    // start past the end.
    if (item.iStartPosUTF8_ < 0 || item.iLengthUTF8_ < 0 ||
        static_cast<std::size_t>(item.iStartPosUTF8_ + item.iLengthUTF8_) > utf8.size())
        return std::string();
    return utf8.substr(static_cast<std::size_t>(item.iStartPosUTF8_), static_cast<std::size_t>(item.iLengthUTF8_));
}

bool Alike(const stHLWords& sepsL, int fromL, int endL, const stHLWords& sepsR, int fromR, int endR,
           const std::string& utf8L, const std::string& utf8R)
{
    // Two empty stretches count as alike, so the caller never has to make a block with nothing on
    // either side.
    if (endL - fromL != endR - fromR)
        return false;
    for (int l = fromL, r = fromR; l < endL; ++l, ++r)
        if (ItemText(utf8L, sepsL.vWords[static_cast<std::size_t>(l)]) !=
            ItemText(utf8R, sepsR.vWords[static_cast<std::size_t>(r)]))
            return false;
    return true;
}

// The items [from, end) of a list as a list of their own, its placeholder first.
stHLWords Part(const stHLWords& list, int from, int end)
{
    stHLWords part;
    part.bUnicode_ = list.bUnicode_;
    // With the placeholder in front, the part is numbered from 1 like a whole list: item n of the
    // part is item from + n - 1 of the list.
    part.vWords.push_back(list.vWords[0]);
    part.vWords.insert(part.vWords.end(), list.vWords.begin() + from, list.vWords.begin() + end);
    return part;
}

bool Add(CResult& out, char kind, wxInt64 from0, wxInt64 to0, wxInt64 from1, wxInt64 to1)
{
    // A false result from here is what the caller turns into its out-of-memory code.
    stChangeInfoTemp block = stChangeInfoTemp::Block(kind, from0, to0, from1, to1);
    return out.AddNodeToCurrent(block, nullptr);
}

} // namespace

int CompareSeparatorsBetweenSharedWords(const CResult* words, const stHLWords& wordsL, const stHLWords& wordsR,
                                        const stHLWords& sepsL, const stHLWords& sepsR, const std::string& utf8L,
                                        const std::string& utf8R, const SeparatorCompare& compare,
                                        CResult& separators)
{
    constexpr int kOutOfMemory = 88;
    std::vector<int> sharedL = SharedWordPositions(words, wordsL, true);
    std::vector<int> sharedR = SharedWordPositions(words, wordsR, false);
    // Without a word result, or one that does not pair the shared words, the lines are one stretch.
    if (!words || sharedL.size() != sharedR.size())
        sharedL.clear(), sharedR.clear();
    // Both lists of shared positions have the same length by now, so both lists of starts do too,
    // and one index k walks the two lines.
    const std::vector<int> startsL = StretchStarts(sepsL, sharedL);
    const std::vector<int> startsR = StretchStarts(sepsR, sharedR);
    for (std::size_t k = 0; k + 1 < startsL.size(); ++k) {
        const int fromL = startsL[k], endL = startsL[k + 1], fromR = startsR[k], endR = startsR[k + 1];
        if (Alike(sepsL, fromL, endL, sepsR, fromR, endR, utf8L, utf8R))
            continue;
        bool added = true;
        if (fromL == endL) {
            // The empty left side is named by the separator before the gap, 0 when there is none.
            // With fromL = endL = 3 and right separators 3 and 4, the block is 'a' with 2, 2, 3,
            // 4.
            added = Add(separators, 'a', fromL - 1, fromL - 1, fromR, endR - 1);
        } else if (fromR == endR) {
            added = Add(separators, 'd', fromL, endL - 1, fromR - 1, fromR - 1);
        } else {
            stHLWords partL = Part(sepsL, fromL, endL), partR = Part(sepsR, fromR, endR);
            CResult part(nullptr);
            // A failed compare ends the work at once; blocks of earlier stretches stay in the
            // result, so the caller has to go by the code and not by the content.
            if (const int code = compare(partL, partR, part); code != 0)
                return code;
            // The part's item numbers count from its first separator.
            for (const ChangeInfoInterface* p = part.GetList(); p && added; p = p->Next())
                if (p->Chr())
                    added = Add(separators, p->Chr(), p->From0() + fromL - 1, p->To0() + fromL - 1,
                                p->From1() + fromR - 1, p->To1() + fromR - 1);
        }
        if (!added)
            return kOutOfMemory;
    }
    return 0;
}
