// Combining a Git merge's two lists against the base into the one list the Git views and merges work on.
#include "session/GitMergeList.h"

#include <algorithm>
#include <chrono>
#include <tuple>
#include <vector>

#include "model/ChangeInfo.h"
#include "model/Result.h"

namespace {

// A change against the base: base lines [b0, b1) became lines [s0, s1) of the side (0-based, half-open).
// lo and hi are the base range as blocks name it (1-based, inclusive; an empty range names the line before
// it), the empty rest after the base's last line feed left out: two changes meet when one's bounds do not lie
// wholly below the other's.
struct Change {
    wxInt64 b0, b1, s0, s1, lo, hi;
    Change(wxInt64 base0, wxInt64 base1, wxInt64 side0, wxInt64 side1, wxInt64 baseLines)
        : b0(base0), b1(base1), s0(side0), s1(side1)
    {
        const wxInt64 end = baseLines < 0 ? b1 : baseLines;
        const wxInt64 t0 = std::min(b0, end), t1 = std::min(b1, end);
        lo = t1 > t0 ? t0 + 1 : t0;
        hi = t1 > t0 ? t1 : t0;
    }
    wxInt64 Lo() const { return lo; }
    wxInt64 Hi() const { return hi; }
};

// A block's range on one side, 0-based half-open: a side without lines holds the line it stands after.
void SideRange(bool hasLines, wxInt64 from, wxInt64 to, wxInt64& r0, wxInt64& r1)
{
    r0 = hasLines ? from - 1 : from;
    r1 = hasLines ? to : from;
}

// The changes of a list; baseSide is the side that numbers base lines. Alignment markers change nothing.
std::vector<Change> Changes(CResult& list, int baseSide, wxInt64 baseLines)
{
    std::vector<Change> changes;
    stChangeInfoTemp b;
    list.Reset();
    while (list.GetNextResult(b, nullptr)) {
        if (b.chr != 'a' && b.chr != 'c' && b.chr != 'd')
            continue;
        const bool side0 = b.chr != 'a', side1 = b.chr != 'd';
        wxInt64 r00, r01, r10, r11;
        SideRange(side0, b.From0, b.To0, r00, r01);
        SideRange(side1, b.From1, b.To1, r10, r11);
        changes.push_back(baseSide == 1 ? Change(r10, r11, r00, r01, baseLines)
                                        : Change(r00, r01, r10, r11, baseLines));
    }
    list.Reset();
    return changes;
}

// Every block gets an id of its own that grows with the list: the merge steps and their undo tell blocks
// apart by it.
unsigned long long NextTimeId(unsigned long long& last)
{
    const auto now = static_cast<unsigned long long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count());
    last = std::max(now, last + 1);
    return last;
}

class Combiner {
public:
    Combiner(std::vector<Change> l, std::vector<Change> r, CResult& out, const GitMergeTexts& texts)
        : L(std::move(l)), R(std::move(r)), out(out), same(texts.sameLines)
    {
    }

    void Run()
    {
        while (i < L.size() || j < R.size()) {
            if (j >= R.size() || (i < L.size() && L[i].Hi() < R[j].Lo()))
                OneSide(L[i++], true);
            else if (i >= L.size() || R[j].Hi() < L[i].Lo())
                OneSide(R[j++], false);
            else
                Conflict();
        }
    }

private:
    // A change of one side: the other side still holds the base lines it replaced.
    void OneSide(const Change& c, bool local)
    {
        Skip(c.b0);
        const wxInt64 keep0 = c.b0 + (local ? dR : dL), keep1 = c.b1 + (local ? dR : dL);
        const wxInt64 lines = c.s1 - c.s0;
        const unsigned kind = local ? (lines ? VD_GIT_LOCAL_CHANGE : VD_GIT_LOCAL_DELETION)
                                    : (lines ? VD_GIT_REMOTE_CHANGE : VD_GIT_REMOTE_DELETION);
        if (local)
            Add(c.s0, c.s1, keep0, keep1, kind, static_cast<unsigned>(lines), 0);
        else
            Add(keep0, keep1, c.s0, c.s1, kind, 0, static_cast<unsigned>(lines));
        merged += lines;
        (local ? dL : dR) += lines - (c.b1 - c.b0);
        base = c.b1;
    }

    // Changes of both sides that meet, and every change that meets those in turn, as one block.
    void Conflict()
    {
        wxInt64 b0 = std::min(L[i].b0, R[j].b0), b1 = std::max(L[i].b1, R[j].b1);
        wxInt64 hi = std::max(L[i].Hi(), R[j].Hi());
        Skip(b0);
        const wxInt64 local0 = b0 + dL, remote0 = b0 + dR;
        for (bool taken = true; taken;) {
            taken = false;
            for (auto [list, at, delta] : {std::tuple{&L, &i, &dL}, std::tuple{&R, &j, &dR}}) {
                if (*at < list->size() && (*list)[*at].Lo() <= hi) {
                    const Change& c = (*list)[(*at)++];
                    b0 = std::min(b0, c.b0);
                    b1 = std::max(b1, c.b1);
                    hi = std::max(hi, c.Hi());
                    *delta += (c.s1 - c.s0) - (c.b1 - c.b0);
                    taken = true;
                }
            }
        }
        const wxInt64 local1 = b1 + dL, remote1 = b1 + dR;
        base = b1;
        // Both sides made the same change (removed the same lines, or put the same lines in): the files agree
        // there, and the merged file holds those lines as any it takes from both.
        if (local1 - local0 == remote1 - remote0 &&
            (local1 == local0 || (same && same(local0, local1, remote0, remote1)))) {
            merged += local1 - local0;
            return;
        }
        Add(local0, local1, remote0, remote1, VD_GIT_CONFLICT, 0, 0);
    }

    // The unchanged base lines up to base line b stand in the merged file as they are.
    void Skip(wxInt64 b)
    {
        merged += std::max<wxInt64>(b - base, 0);
        base = std::max(base, b);
    }

    void Add(wxInt64 a0, wxInt64 a1, wxInt64 r0, wxInt64 r1, unsigned kind, unsigned addedA, unsigned addedB)
    {
        stChangeInfoTemp b;
        const bool hasA = a1 > a0, hasB = r1 > r0;
        b.chr = hasA && hasB ? 'c' : hasA ? 'd' : 'a';
        b.From0 = hasA ? a0 + 1 : a0;
        b.To0 = hasA ? a1 : a0;
        b.From1 = hasB ? r0 + 1 : r0;
        b.To1 = hasB ? r1 : r0;
        b.nResultNumber = ++number;
        stGitChange& g = b.gitChange;
        g.bInited_ = true;
        g.ullTimeId_ = NextTimeId(lastId);
        g.uiRealLineOffset_ = static_cast<unsigned>(merged + 1);
        g.uiRealLineOffsetA_ = g.uiRealLineOffset_ + (kind == VD_GIT_REMOTE_CHANGE ? addedB : 0);
        g.uiRealLineOffsetB_ = g.uiRealLineOffset_ + (kind == VD_GIT_LOCAL_CHANGE ? addedA : 0);
        g.uiAddedCountA_ = addedA;
        g.uiAddedCountB_ = addedB;
        g.uiFlags_ = kind;
        out.AddNodeToCurrent(b, nullptr);
    }

    std::vector<Change> L, R;
    CResult& out;
    const std::function<bool(wxInt64, wxInt64, wxInt64, wxInt64)>& same;
    std::size_t i = 0, j = 0;
    wxInt64 dL = 0, dR = 0;   // lines each side gained over the base so far
    wxInt64 base = 0;         // base lines passed
    wxInt64 merged = 0;       // lines of the merged file so far
    int number = 0;
    unsigned long long lastId = 0;
};

} // namespace

void CombineGitMergeLists(CResult& local, CResult& remote, CResult& out, const GitMergeTexts& texts)
{
    Combiner(Changes(local, 1, texts.baseLines), Changes(remote, 0, texts.baseLines), out, texts).Run();
    out.Reset();
}
