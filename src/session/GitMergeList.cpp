// Combining a Git merge's two lists against the base into the one list the Git views and merges work on.
#include "session/GitMergeList.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <tuple>
#include <vector>

#include "model/ChangeInfo.h"
#include "model/Result.h"

namespace {

// A change against the base: base lines [b0, b1) became lines [s0, s1) of the side (0-based, half-open).
// lo and hi are the base range as blocks name it (1-based, inclusive; an empty range names the line before
// it), the empty rest after the base's last line feed left out: two changes meet when one's bounds do not lie
// wholly below the other's.
// t0 and t1 are the base range with that rest left out too.
struct Change {
    wxInt64 b0, b1, s0, s1, lo, hi, t0, t1;
    Change(wxInt64 base0, wxInt64 base1, wxInt64 side0, wxInt64 side1, wxInt64 baseLines)
        : b0(base0), b1(base1), s0(side0), s1(side1)
    {
        const wxInt64 end = baseLines < 0 ? b1 : baseLines;
        t0 = std::min(b0, end);
        t1 = std::min(b1, end);
        lo = t1 > t0 ? t0 + 1 : t0;
        hi = t1 > t0 ? t1 : t0;
    }
    wxInt64 Lo() const { return lo; }
    wxInt64 Hi() const { return hi; }
};

// Changes that meet, as one step of the walk: L[i0, i1) and R[j0, j1), over base lines [t0, t1) as Change
// names them. A group of one list holds one change.
struct Group {
    std::size_t i0, i1, j0, j1;
    wxInt64 t0, t1;
    bool BothSides() const { return i1 > i0 && j1 > j0; }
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
        const std::vector<Group> groups = Groups();
        std::vector<Span> spans;
        for (std::size_t g = 0; g < groups.size();) {
            // Groups with no unchanged base line between them touch. Apart they merge apart, but a conflict
            // takes in every group it touches: a side's lines can pair with the base one way in one list and
            // another way in the other, and a change beside a conflict could then hold a line that the
            // conflict's other side holds too, written twice when that side is taken.
            Group cluster = groups[g];
            std::size_t end = g + 1;
            while (end < groups.size() && groups[end].t0 <= cluster.t1) {
                cluster.i1 = groups[end].i1;
                cluster.j1 = groups[end].j1;
                cluster.t1 = std::max(cluster.t1, groups[end].t1);
                ++end;
            }
            const bool conflict = SpansOf(groups, g, end, spans);
            if (end - g > 1 && conflict) {
                BothSides(Joined(spans));
                g = end;
                continue;
            }
            for (std::size_t k = 0; g < end; ++g, ++k) {
                const Group& one = groups[g];
                if (one.BothSides())
                    BothSides(spans[k]);
                else if (one.i1 > one.i0)
                    OneSide(L[one.i0], true);
                else
                    OneSide(R[one.j0], false);
            }
        }
    }

private:
    // The walk in base order: a change of one list whose base lines lie wholly before the other list's next
    // change is a group of its own; changes of both lists that meet, and every change that meets those in
    // turn, are one group.
    std::vector<Group> Groups() const
    {
        std::vector<Group> groups;
        std::size_t i = 0, j = 0;
        while (i < L.size() || j < R.size()) {
            if (j >= R.size() || (i < L.size() && L[i].Hi() < R[j].Lo())) {
                groups.push_back({i, i + 1, j, j, L[i].t0, L[i].t1});
                ++i;
                continue;
            }
            if (i >= L.size() || R[j].Hi() < L[i].Lo()) {
                groups.push_back({i, i, j, j + 1, R[j].t0, R[j].t1});
                ++j;
                continue;
            }
            Group g{i, i, j, j, std::min(L[i].t0, R[j].t0), std::max(L[i].t1, R[j].t1)};
            wxInt64 hi = std::max(L[i].Hi(), R[j].Hi());
            for (bool taken = true; taken;) {
                taken = false;
                for (auto [list, at] : {std::pair{&L, &g.i1}, std::pair{&R, &g.j1}}) {
                    if (*at < list->size() && (*list)[*at].Lo() <= hi) {
                        const Change& c = (*list)[(*at)++];
                        g.t0 = std::min(g.t0, c.t0);
                        g.t1 = std::max(g.t1, c.t1);
                        hi = std::max(hi, c.Hi());
                        taken = true;
                    }
                }
            }
            i = g.i1;
            j = g.j1;
            groups.push_back(g);
        }
        return groups;
    }

    // A group's base lines [b0, b1) and its lines on each side, given the lines each side gained before it;
    // same: both sides made the same change there (removed the same lines, or put the same lines in).
    struct Span {
        wxInt64 b0, b1, local0, local1, remote0, remote1;
        bool same = false;
        bool Same(const std::function<bool(wxInt64, wxInt64, wxInt64, wxInt64)>& sameLines) const
        {
            return local1 - local0 == remote1 - remote0 &&
                   (local1 == local0 || (sameLines && sameLines(local0, local1, remote0, remote1)));
        }
    };

    // The spans of the groups [from, to) into `spans`, as the groups would be written one by one from the walk's
    // line counts; whether one of them is a conflict: changes of both sides that did not make the same lines.
    // The texts are asked of no group after a conflict: the cluster is then written as one block.
    bool SpansOf(const std::vector<Group>& groups, std::size_t from, std::size_t to, std::vector<Span>& spans) const
    {
        spans.clear();
        wxInt64 dl = dL, dr = dR;
        bool conflict = false;
        for (std::size_t g = from; g < to; ++g) {
            Span span = SpanOf(groups[g], dl, dr);
            if (groups[g].BothSides() && !conflict) {
                span.same = span.Same(same);
                conflict = !span.same;
            }
            dl = span.local1 - span.b1;
            dr = span.remote1 - span.b1;
            spans.push_back(span);
        }
        return conflict;
    }

    // The spans of a cluster's groups joined into one, whose texts are asked anew.
    Span Joined(const std::vector<Span>& spans) const
    {
        Span s = spans.front();
        for (const Span& next : spans) {
            s.b0 = std::min(s.b0, next.b0);
            s.b1 = std::max(s.b1, next.b1);
        }
        const Span& last = spans.back();
        s.local0 = s.b0 + (spans.front().local0 - spans.front().b0);
        s.remote0 = s.b0 + (spans.front().remote0 - spans.front().b0);
        s.local1 = s.b1 + (last.local1 - last.b1);
        s.remote1 = s.b1 + (last.remote1 - last.b1);
        s.same = s.Same(same);
        return s;
    }

    Span SpanOf(const Group& g, wxInt64 dl, wxInt64 dr) const
    {
        Span s{0, 0, 0, 0, 0, 0};
        bool first = true;
        for (auto [list, from, to] : {std::tuple{&L, g.i0, g.i1}, std::tuple{&R, g.j0, g.j1}}) {
            for (std::size_t k = from; k < to; ++k) {
                const Change& c = (*list)[k];
                s.b0 = first ? c.b0 : std::min(s.b0, c.b0);
                s.b1 = first ? c.b1 : std::max(s.b1, c.b1);
                first = false;
            }
        }
        s.local0 = s.b0 + dl;
        s.remote0 = s.b0 + dr;
        for (std::size_t k = g.i0; k < g.i1; ++k)
            dl += (L[k].s1 - L[k].s0) - (L[k].b1 - L[k].b0);
        for (std::size_t k = g.j0; k < g.j1; ++k)
            dr += (R[k].s1 - R[k].s0) - (R[k].b1 - R[k].b0);
        s.local1 = s.b1 + dl;
        s.remote1 = s.b1 + dr;
        return s;
    }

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

    // Changes of both sides as one block; where both made the same change the files agree there, and the
    // merged file holds those lines as any it takes from both.
    void BothSides(const Span& span)
    {
        Skip(span.b0);
        dL = span.local1 - span.b1;
        dR = span.remote1 - span.b1;
        base = span.b1;
        if (span.same) {
            merged += span.local1 - span.local0;
            return;
        }
        Add(span.local0, span.local1, span.remote0, span.remote1, VD_GIT_CONFLICT, 0, 0);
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
