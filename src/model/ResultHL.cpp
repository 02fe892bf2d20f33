// Word-level single-line results: partial item lists mapped to the full lists, and the word and separator
// results combined into one result of one-item blocks.
#include <algorithm>

#include "model/HLWords.h"
#include "model/Result.h"

// Maps each block bound through iPosInCommonList_, so CombineHLResults can index the full lists
// with it. The mapping must run once per result, since a second pass would map positions that are
// already full-list ones.
void CResult::UpdateHLPositions(const stHLWords& hlWordL, const stHLWords& hlWordR)
{
    auto map = [](const stHLWords& list, wxInt64 v) -> wxInt64 {
        // Bound 0 means the side has no item and must stay 0; a bound past the list also passes
        // through unchanged.
        if (v > 0 && v < static_cast<wxInt64>(list.vWords.size()))
            return list.vWords[static_cast<std::size_t>(v)].iPosInCommonList_;
        return v;
    };
    for (ChangeInfoInterface* p = List; p; p = p->Next()) {
        if (!p->Chr())
            continue;
        // A mapped range can span items of the other kind: if partial items 2 and 3 sit at 3 and 5
        // in the full list, 2..3 becomes 3..5 and takes in item 4. Later steps therefore check
        // iType_.
        p->SetFrom0(map(hlWordL, p->From0()));
        p->SetTo0(map(hlWordL, p->To0()));
        p->SetFrom1(map(hlWordR, p->From1()));
        p->SetTo1(map(hlWordR, p->To1()));
    }
}

namespace {

// Marks the items of one side of a block; in an insertion or deletion of several items a last item of the
// other kind stays unmarked.
void MarkSide(stHLWords& list, wxInt64 from, wxInt64 to, char kind, int number, bool wordResult, bool lone)
{
    // This side holds no items, as the left of an insertion.
    if (from <= 0)
        return;
    const int wantType = wordResult ? 1 : 2;
    const auto size = static_cast<wxInt64>(list.vWords.size());
    for (wxInt64 i = from; i <= to && i < size; ++i) {
        stHLWord& w = list.vWords[static_cast<std::size_t>(i)];
        // With lone set, from 3, to 6 and a separator at 6, a word result marks only 3 to 5.
        if (lone && from < to && i == to && w.iType_ != wantType)
            break;
        // Words and separators have their own mark fields, so the second MarkAll doesn't overwrite
        // what the first one left on a shared item.
        if (wordResult) {
            w.cDiffTypeWord_ = kind;
            w.iResultNumWord_ = number;
        } else {
            w.cDiffTypeNonWord_ = kind;
            w.iResultNumNonWord_ = number;
        }
    }
}

void MarkAll(CResult& result, stHLWords& L, stHLWords& R, bool wordResult)
{
    for (ChangeInfoInterface* p = result.GetList(); p; p = p->Next()) {
        const char k = p->Chr();
        if (!k)
            continue;
        // A deletion stands alone on the left and an insertion on the right, so only there is the
        // last item's kind tested.
        MarkSide(L, p->From0(), p->To0(), k, p->ResultNumber(), wordResult, k == 'd');
        MarkSide(R, p->From1(), p->To1(), k, p->ResultNumber(), wordResult, k == 'a');
    }
}

// Matching blocks have no letter and don't count, so a list that isn't empty can still give false.
bool HasBlocks(CResult& r)
{
    for (ChangeInfoInterface* p = r.GetList(); p; p = p->Next())
        if (p->Chr())
            return true;
    return false;
}

class Combiner {
public:
    Combiner(CResult& out, const stHLWords& L, const stHLWords& R) : m_out(out), m_L(L), m_R(R) {}

    const stHLWord* Left(wxInt64 i) const { return Item(m_L, i); }
    const stHLWord* Right(wxInt64 i) const { return Item(m_R, i); }

    bool ChangedWord(const stHLWord* w) const { return w && w->iType_ == 1 && w->cDiffTypeWord_; }
    bool ChangedSepLeft(const stHLWord* w) const
    {
        return w && w->iType_ == 2 && (w->cDiffTypeNonWord_ == 'c' || w->cDiffTypeNonWord_ == 'd');
    }
    bool ChangedSepRight(const stHLWord* w) const
    {
        return w && w->iType_ == 2 && (w->cDiffTypeNonWord_ == 'a' || w->cDiffTypeNonWord_ == 'c');
    }

    // The separator rules; 0 when nothing is emitted.
    char SeparatorKind(const stHLWord* l, const stHLWord* r) const
    {
        // Separators changed on both sides share one block with the left one's letter.
        const bool cl = ChangedSepLeft(l), cr = ChangedSepRight(r);
        if (cl && cr)
            return l->cDiffTypeNonWord_;
        if (cl)
            return 'd';
        if (cr)
            return 'a';
        return 0;
    }

    // Adds a block of one item per side. The side that 'a' or 'd' lacks is set to 0 whatever the
    // caller passes, so callers may hand over a position that has run past its range.
    bool Emit(char kind, wxInt64 l, wxInt64 r)
    {
        stChangeInfoTemp chi;
        chi.chr = kind;
        chi.From0 = chi.To0 = kind == 'a' ? 0 : l;
        chi.From1 = chi.To1 = kind == 'd' ? 0 : r;
        return m_out.AddNodeToCurrent(chi, nullptr);
    }

private:
    static const stHLWord* Item(const stHLWords& list, wxInt64 i)
    {
        // Items count from 1; position 0 stands for no item, although the vector has an element
        // there.
        return i > 0 && i < static_cast<wxInt64>(list.vWords.size()) ? &list.vWords[static_cast<std::size_t>(i)]
                                                                      : nullptr;
    }
    CResult& m_out;
    const stHLWords& m_L;
    const stHLWords& m_R;
};

// Items of one kind only (phase 2, steps 1 and 2): each block is walked position by position on both sides.
void CombineOneKind(Combiner& c, CResult& blocks, int type, bool wordKind)
{
    // Items pair by their offset in the block. With left 3..5 holding words at 3 and 5, and right
    // 4..4 a word, a 'c' block yields 'c' for 3 and 4, nothing for the separator at 4, then 'd'
    // for 5.
    for (ChangeInfoInterface* p = blocks.GetList(); p; p = p->Next()) {
        if (!p->Chr())
            continue;
        wxInt64 l = p->From0(), r = p->From1();
        const wxInt64 toL = p->To0(), toR = p->To1();
        for (;; ++l, ++r) {
            // The test for 0 keeps an absent side out from the first step, when l or r starts at 0
            // and isn't yet above its end.
            const bool pastL = l > toL || l <= 0, pastR = r > toR || r <= 0;
            if (pastL && pastR)
                break;
            const stHLWord* lw = pastL ? nullptr : c.Left(l);
            const stHLWord* rw = pastR ? nullptr : c.Right(r);
            const bool lok = lw && lw->iType_ == type && (wordKind ? lw->cDiffTypeWord_ : lw->cDiffTypeNonWord_);
            const bool rok = rw && rw->iType_ == type && (wordKind ? rw->cDiffTypeWord_ : rw->cDiffTypeNonWord_);
            if (lok && rok)
                c.Emit(p->Chr(), l, r);
            else if (lok)
                c.Emit('d', l, r);
            else if (rok)
                c.Emit('a', l, r);
        }
    }
}

} // namespace

void CResult::CombineHLResults(CResult& resultWords, CResult& resultNonWords, stHLWords& hlWordsL,
                               stHLWords& hlWordsR, const char*, const char*)
{
    // Both markings must precede the combining, which reads the marks of either kind from the
    // lists.
    MarkAll(resultWords, hlWordsL, hlWordsR, true);
    MarkAll(resultNonWords, hlWordsL, hlWordsR, false);
    Combiner c(*this, hlWordsL, hlWordsR);
    const bool words = HasBlocks(resultWords), separators = HasBlocks(resultNonWords);
    if (words && !separators) {
        CombineOneKind(c, resultWords, 1, true);
    } else if (separators && !words) {
        // With blocks of both kinds, the word blocks lead the walk and separators are found by
        // their marks alone; with none, nothing is emitted.
        CombineOneKind(c, resultNonWords, 2, false);
    } else if (words && separators) {
        const auto lastL = static_cast<wxInt64>(hlWordsL.vWords.size()) - 1;
        const auto lastR = static_cast<wxInt64>(hlWordsR.vWords.size()) - 1;
        // The separators of a stretch between word blocks; positions clamp to the stretch's ends.
        auto gap = [&](wxInt64 l, wxInt64 toL, wxInt64 r, wxInt64 toR) {
            for (; l <= toL || r <= toR; ++l, ++r) {
                const stHLWord* lw = l <= toL ? c.Left(l) : nullptr;
                const stHLWord* rw = r <= toR ? c.Right(r) : nullptr;
                if (const char k = c.SeparatorKind(lw, rw))
                    c.Emit(k, std::min(l, toL), std::min(r, toR));
            }
        };
        // Last item already handled on each side; the next stretch starts one after it.
        wxInt64 prevToL = 0, prevToR = 0;
        ChangeInfoInterface* last = nullptr;
        for (ChangeInfoInterface* p = resultWords.GetList(); p; p = p->Next()) {
            if (!p->Chr())
                continue;
            last = p;
            const wxInt64 f0 = p->From0(), t0 = p->To0(), f1 = p->From1(), t1 = p->To1();
            // For an insertion at right 4 after 2 and 2, the right stretch is 3..3 and the left
            // one is empty. Left item 3 is then left for a later stretch.
            gap(prevToL + 1, f0 > 0 ? f0 - 1 : prevToL, prevToR + 1, f1 > 0 ? f1 - 1 : prevToR);
            // An insertion has no left items (and a deletion no right ones): that side does not advance.
            const wxInt64 bl = f0 > 0 ? f0 : prevToL + 1, el = f0 > 0 ? t0 : prevToL;
            const wxInt64 br = f1 > 0 ? f1 : prevToR + 1, er = f1 > 0 ? t1 : prevToR;
            for (wxInt64 l = bl, r = br; l <= el || r <= er; ++l, ++r) {
                const stHLWord* lw = l <= el ? c.Left(l) : nullptr;
                const stHLWord* rw = r <= er ? c.Right(r) : nullptr;
                const wxInt64 el0 = std::min(l, std::max(el, wxInt64(0))), er0 = std::min(r, std::max(er, wxInt64(0)));
                // Changed words come first; separators count only where neither side has a changed
                // word at this step.
                if (c.ChangedWord(rw))
                    c.Emit(c.ChangedWord(lw) ? p->Chr() : 'a', el0, er0);
                else if (c.ChangedWord(lw))
                    c.Emit('d', el0, er0);
                else if (const char k = c.SeparatorKind(lw, rw))
                    c.Emit(k, el0, er0);
            }
            prevToL = std::max(prevToL, el);
            prevToR = std::max(prevToR, er);
        }
        // Separators behind the last word block belong to no earlier stretch, so they are taken
        // here up to the end of both lists.
        if (last)
            gap(prevToL + 1, lastL, prevToR + 1, lastR);
    }
    // The inputs can go only now, as the walks above read their blocks. The marks stay in the word
    // lists, with the block numbers of these two results.
    resultWords.Clear(false, true);
    resultNonWords.Clear(false, true);
    Reset();
}
