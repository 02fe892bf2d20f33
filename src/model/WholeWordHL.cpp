// Whole-word highlighting: ranges widened so that a marked character marks its whole word.
#include <vector>

#include "model/HighlightResult.h"
#include "model/MainTextWrapper.h"
#include "model/LineHelpers.h"

namespace {

// Widens the change ranges of a line pair so that a changed letter highlights its whole word.
// CreateWordHLArray flags the letters of one line, UpdateWordHLArrays lays the ranges over the
// arrays of both sides, and GetWordHLArrays turns the marked runs back into a range list; they
// build on each other in that order. Array indexes count from 0 while range positions count from
// 1, hence the offsets by one.
constexpr unsigned char kLetter = 1;
constexpr unsigned char kMarked = 2;

bool IsRange(const change_info_hl& c) { return hl::getChr(c) != 0 && !hl::IsEmpty(c); }

// The first character of an insertion or deletion is an unmarked letter that does not open the line, and
// every further range of its kind ends within the word from there: the change is marked where it is.
bool SingleSided(const stWordHLArray& arr, const change_info_hl* first, int from)
{
    // Position 1 opens the line and anything lower is no position, so both rule the case out.
    if (from < 2 || from > arr.iSize_)
        return false;
    const auto& a = arr.pHLArray_;
    if (a[static_cast<std::size_t>(from - 1)].ucResData != kLetter)
        return false;
    // Ends as the position, counted from 1, of the word's last letter: in "abc def" with from 5 it
    // moves from 5 to 7.
    int wordEnd = from;
    while (wordEnd < arr.iSize_ && (a[static_cast<std::size_t>(wordEnd)].ucResData & kLetter))
        ++wordEnd;
    const char kind = hl::getChr(*first);
    for (const change_info_hl* p = first->next; p; p = p->next) {
        // A node without a symbol ends the ranges.
        if (!hl::getChr(*p))
            break;
        if (hl::getChr(*p) != kind)
            continue;
        // A deletion is measured on the left side, an insertion on the right.
        const int to = kind == 'd' ? p->To0 : p->To1;
        if (to > wordEnd)
            return false;
    }
    return true;
}

void Mark(stWordHLArray& arr, int from, int to, std::uint32_t number, bool singleSided)
{
    auto& a = arr.pHLArray_;
    for (int pos = std::max(from, 1); pos <= to && pos <= arr.iSize_; ++pos) {
        stWordHLData& d = a[static_cast<std::size_t>(pos - 1)];
        // Dropping the letter bit keeps the mark on this character: the test below then skips the
        // spread, and a later spread stops here as at a non-letter.
        d.ucResData = singleSided ? kMarked : static_cast<unsigned char>(d.ucResData | kMarked);
        d.chrResNumber = number;
        if (d.ucResData != (kLetter | kMarked))
            continue;
        // A neighbour already carrying this range's mark was reached by an earlier spread of the same word,
        // so the rest of the word has it too: stopping there keeps a long word from being walked per letter.
        auto spreads = [&](int k) {
            const stWordHLData& n = a[static_cast<std::size_t>(k)];
            return (n.ucResData & kLetter) && !((n.ucResData & kMarked) && n.chrResNumber == number);
        };
        // Index pos - 2 is the character before, pos the one after. Marking the "o" of "cat dog",
        // position 6, runs back to index 4 and on to index 6, so positions 5 to 7 end up marked.
        for (int k = pos - 2; k >= 0 && spreads(k); --k) {
            a[static_cast<std::size_t>(k)].ucResData |= kMarked;
            a[static_cast<std::size_t>(k)].chrResNumber = number;
        }
        for (int k = pos; k < arr.iSize_ && spreads(k); ++k) {
            a[static_cast<std::size_t>(k)].ucResData |= kMarked;
            a[static_cast<std::size_t>(k)].chrResNumber = number;
        }
    }
}

struct Run {
    int from = 0, to = 0;
    std::uint32_t number = 0; // the chrResNumber of its last character
};

// Adjacent marked characters form one run even when different ranges marked them, and the run
// takes the number of its last character.
std::vector<Run> Runs(const stWordHLArray& arr)
{
    std::vector<Run> runs;
    for (int i = 0; i < arr.iSize_; ++i) {
        if (!(arr.pHLArray_[static_cast<std::size_t>(i)].ucResData & kMarked))
            continue;
        Run r;
        r.from = i + 1;
        while (i + 1 < arr.iSize_ && (arr.pHLArray_[static_cast<std::size_t>(i + 1)].ucResData & kMarked))
            ++i;
        r.to = i + 1;
        r.number = arr.pHLArray_[static_cast<std::size_t>(i)].chrResNumber;
        runs.push_back(r);
    }
    return runs;
}

} // namespace

bool CMainTextWrapper::CreateWordHLArray(bool bUnicode, const wchar_t* pwcsStringData, const char* pcsStringData,
                                         int iStrDataLength, stWordHLArray& wordHLArray)
{
    if (iStrDataLength <= 0 || (bUnicode ? !pwcsStringData : !pcsStringData))
        return false;
    // The two extra entries lie past iSize_ and stay unflagged.
    wordHLArray.pHLArray_.assign(static_cast<std::size_t>(iStrDataLength) + 2, stWordHLData());
    wordHLArray.iSize_ = iStrDataLength;
    for (int i = 0; i < iStrDataLength; ++i) {
        const bool letter = bUnicode ? korta_util::IsWordLetterW(pwcsStringData[i])
                                     : korta_util::IsWordLetterA(pcsStringData[i]);
        wordHLArray.pHLArray_[static_cast<std::size_t>(i)].ucResData = letter ? kLetter : 0;
    }
    return true;
}

bool CMainTextWrapper::UpdateWordHLArrays(stWordHLArray& wordHLArrayL, stWordHLArray& wordHLArrayR,
                                          CHighlightResult& cRes)
{
    if (wordHLArrayL.iSize_ <= 0 || wordHLArrayR.iSize_ <= 0)
        return false;
    change_info_hl* first = nullptr;
    for (change_info_hl* p = cRes.GetList(); p && !first; p = p->next)
        if (IsRange(*p))
            first = p;
    if (!first)
        return false;
    bool singleL = false, singleR = false;
    const char kind = hl::getChr(*first);
    int following = 0;
    for (const change_info_hl* p = first->next; p; p = p->next)
        ++following;
    // Below 2 means that at most one node, such as a closing one, comes after the first range. A
    // lone deletion or insertion then marks just its own characters, not the word around them.
    if (following < 2) {
        singleL = kind == 'd';
        singleR = kind == 'a';
    } else if (kind == 'd') {
        // Has to run before the marking loop, since SingleSided looks for a letter that carries no
        // mark yet.
        singleL = SingleSided(wordHLArrayL, first, first->From0);
    } else if (kind == 'a') {
        singleR = SingleSided(wordHLArrayR, first, first->From1);
    }
    for (change_info_hl* p = first; p; p = p->next) {
        if (!IsRange(*p))
            continue;
        if (p != first && hl::getChr(*p) != kind)
            singleL = singleR = false; // the rule only holds while the ranges stay in that one word
        if (p->From0 > 0)
            Mark(wordHLArrayL, p->From0, p->To0, p->chrResNumber, singleL);
        if (p->From1 > 0)
            Mark(wordHLArrayR, p->From1, p->To1, p->chrResNumber, singleR);
    }
    cRes.Reset();
    return true;
}

bool CMainTextWrapper::GetWordHLArrays(stWordHLArray& wordHLArrayL, stWordHLArray& wordHLArrayR,
                                       CHighlightResult& cRes)
{
    if (wordHLArrayL.iSize_ <= 0 || wordHLArrayR.iSize_ <= 0)
        return false;
    const std::vector<Run> left = Runs(wordHLArrayL), right = Runs(wordHLArrayR);
    if (left.empty() && right.empty())
        return false;
    CHighlightResult rebuilt(0, 0);
    std::uint32_t number = 1;
    auto write = [&](const Run* l, const Run* r) {
        change_info_hl node;
        // The low byte of a run's number is the change symbol, the bits above it the range number.
        const std::uint32_t source = l ? l->number : r->number;
        hl::setChr(node, static_cast<char>(source & 0xFF));
        if (l) {
            node.From0 = l->from;
            node.To0 = l->to;
        }
        if (r) {
            node.From1 = r->from;
            node.To1 = r->to;
        }
        rebuilt.AddNodeToCurrent(&node, nullptr);
        // Ranges are numbered anew from 1, as runs that grew together leave gaps in the old
        // numbers.
        hl::setResNum(*rebuilt.GetCurrent(), number++);
    };
    std::size_t i = 0, j = 0;
    while (i < left.size() || j < right.size()) {
        const Run* l = i < left.size() ? &left[i] : nullptr;
        const Run* r = j < right.size() ? &right[j] : nullptr;
        // Runs of the same range become one node; otherwise the lower number goes first on its
        // own. Left runs 1 and 3 with right runs 2 and 3 give left 1, right 2, then both sides of
        // 3.
        if (l && r && (l->number >> 8) == (r->number >> 8)) {
            write(l, r);
            ++i;
            ++j;
        } else if (r && (!l || (r->number >> 8) < (l->number >> 8))) {
            write(nullptr, r);
            ++j;
        } else {
            write(l, nullptr);
            ++i;
        }
    }
    // The list ends with an extra node that takes the next number: 4 after three ranges.
    change_info_hl closing;
    rebuilt.AddNodeToCurrent(&closing, nullptr);
    hl::setResNum(*rebuilt.GetCurrent(), number);
    // cRes is cleared after this check, so a failure here leaves the caller's ranges as they were.
    if (rebuilt.IsNotEnoughMemory()) {
        rebuilt.Clear();
        return false;
    }
    cRes.Clear();
    change_info_hl *list = nullptr, *end = nullptr;
    rebuilt.ExportListAndForget(list, end);
    cRes.ImportList(list, end);
    cRes.Reset();
    return true;
}
