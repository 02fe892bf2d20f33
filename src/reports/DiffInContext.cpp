// A pair is walked step by step as the aligned tables pair its lines; each step is a difference or a matching
// step, and the hunks are cut from that list: a hunk starts up to three matching steps before a difference
// (never before the previous hunk's end) and ends once three matching steps follow its last difference.
#include "reports/DiffInContext.h"

#include <algorithm>
#include <functional>

#include "foundation/compare/CompareMode.h"
#include "model/MainTextWrapper.h"
#include "reports/LoneLines.h"
#include "session/SessionDetails.h"
#include "session/TextCompareTarget.h"
#include "table/TableWrapper.h"

namespace {

constexpr int kContext = 3;
constexpr unsigned char kStateMask = 7;

struct Step {
    int left = 0, right = 0; // the pair's counters (virtual lines) at this step
    std::size_t index = 0;   // its place in the walk
    bool differs = false;
    bool leftRow = false, rightRow = false; // the differing lines it prints
    // The sides whose line a matching step holds: under relation lines a line an ignore option set opposite
    // nothing is a step of its own side alone, the other side waiting for it.
    bool leftLine = true, rightLine = true;
};

bool LeftPlain(unsigned char a) { return a == 0 || a == 5 || a == 7; }
bool RightPlain(unsigned char b) { return b == 0 || b == 6 || b == 7; }
bool LeftFiller(unsigned char a) { return a == 2 || a == 4; }
bool RightFiller(unsigned char b) { return b == 3 || b == 4; }

// What a walk reads of a pair's two sides: their row counts, row states and relation symbols.
struct PairSource {
    std::function<int(int side)> count;
    std::function<unsigned char(int side, int row)> state;
    std::function<char(int side, int row)> symbol;
    std::function<int(int side, int row)> real; // the row's line of the file, 0 or less for none
    // Whether a real line of the side stands alone under relation lines; none do when not given.
    std::function<bool(int side, int line)> lone;
};

// Hands each step of the pair's walk to `step` in order, while goesOn (when given) lets it.
void WalkPair(const PairSource& src, bool relation, const std::function<void(const Step&)>& step,
              const std::function<bool()>& goesOn = {})
{
    const int countL = src.count(0), countR = src.count(1);
    int l = 0, r = 0;
    bool holdL = false, holdR = false;
    std::size_t index = 0; // of the steps handed on
    for (;;) {
        // A held counter stays, except that it leaves 0.
        l = holdL && l > 0 ? l : l + 1;
        r = holdR && r > 0 ? r : r + 1;
        holdL = holdR = false;
        if ((l > countL && r > countR) || (goesOn && !goesOn()))
            break;
        // A side past its end stands opposite the other's lines as a filler.
        const unsigned char a = l <= countL ? src.state(0, l) & kStateMask : 2;
        const unsigned char b = r <= countR ? src.state(1, r) & kStateMask : 3;
        const int realL = l <= countL ? src.real(0, l) : 0, realR = r <= countR ? src.real(1, r) : 0;
        // A row with a line of neither file only keeps the pairs of three files in step: the pair has nothing
        // there to differ in or to show as context.
        if (realL <= 0 && realR <= 0)
            continue;
        Step s{l, r, index++};
        if (relation && src.lone && realL > 0 && src.lone(0, realL)) {
            s.rightLine = false;
            holdR = true;
        } else if (relation && src.lone && realR > 0 && src.lone(1, realR)) {
            s.leftLine = false;
            holdL = true;
        } else {
            s.differs = !LeftPlain(a) || !RightPlain(b);
        }
        if (s.differs) {
            const char sL = l <= countL ? src.symbol(0, l) : 0, sR = r <= countR ? src.symbol(1, r) : 0;
            if (a == 1 && b == 1) {
                s.leftRow = s.rightRow = true;
            } else if (LeftFiller(a) && b == 1) {
                s.rightRow = true;
            } else if (a == 1 && RightFiller(b)) {
                s.leftRow = true;
            } else if (relation && a == 1 && b == 0 && (sL == 'c' || sL == 'd') && (sR == 'e' || sR == 0)) {
                // The matching line opposite a lone one still waits for its partner, whatever its mark: left
                // to move on, it would pair with the wrong line and every row after it would be out of step.
                s.leftRow = true;
                holdR = true;
            } else if (relation && a == 0 && b == 1 && (sR == 'a' || sR == 'c') && (sL == 'b' || sL == 0)) {
                s.rightRow = true;
                holdL = true;
            }
        }
        step(s);
    }
}

// Each hunk starts up to three matching steps before a difference (never before the previous hunk's end) and
// ends once three matching steps follow its last difference. Only the open hunk and the steps that may open the
// next are held, so a long result streams through in the room of its longest hunk.
class HunkCutter {
public:
    explicit HunkCutter(std::function<void(const std::vector<Step>&)> hunk) : m_hunk(std::move(hunk)) {}
    void Add(const Step& s)
    {
        m_steps.push_back(s);
        if (m_open) {
            m_plain = s.differs ? 0 : m_plain + 1;
            if (m_plain == kContext)
                Close();
        } else if (s.differs) {
            m_open = true;
            m_plain = 0;
        } else if (m_steps.size() > static_cast<std::size_t>(kContext)) {
            m_steps.erase(m_steps.begin()); // too far before any difference to be its context
        }
    }
    void End()
    {
        if (m_open)
            Close();
    }

private:
    void Close()
    {
        m_hunk(m_steps);
        m_steps.clear();
        m_open = false;
    }

    std::function<void(const std::vector<Step>&)> m_hunk;
    std::vector<Step> m_steps;
    bool m_open = false;
    int m_plain = 0;
};

// `lone` asks the pair's blocks; it lives as long as the walk.
PairSource TextPair(CMainTextWrapper& mtw, unsigned char L, unsigned char R, LoneLines& lone)
{
    const auto table = [L, R](int side) { return side == 0 ? L : R; };
    return {[&mtw, table](int side) { return static_cast<int>(mtw.GetVirtCount(table(side))); },
            [&mtw, table](int side, int row) { return mtw.GetDiff(table(side), row, 0, 0); },
            [&mtw, table](int side, int row) { return mtw.GetSymb(table(side), row, 0); },
            [&mtw, table](int side, int row) { return mtw.GetRealLineNum(table(side), row, false, false); },
            [&lone](int side, int line) { return side == 0 ? lone.Left(line) : lone.Right(line); }};
}

wxString Side(const char* sign, int start, int count)
{
    return start == 0 ? wxString(sign) + "--" : wxString::Format("%s%d,%d", sign, start, count);
}

using RowSink = std::function<void(const stDicRow&)>;

// Where a hunk starts in each file and how many of its lines each holds.
struct HunkExtent {
    int startL = 0, startR = 0, countL = 0, countR = 0;
};

HunkExtent ExtentOf(const std::vector<Step>& steps, const PairSource& src)
{
    const auto real = [&src](int side, int row) { return row <= src.count(side) ? src.real(side, row) : 0; };
    HunkExtent e;
    for (const Step& s : steps) {
        const int realL = real(0, s.left), realR = real(1, s.right);
        if (realL > 0 && (s.differs ? s.leftRow : s.leftLine)) {
            e.startL = e.startL ? e.startL : realL;
            ++e.countL;
        }
        if (realR > 0 && (s.differs ? s.rightRow : s.rightLine)) {
            e.startR = e.startR ? e.startR : realR;
            ++e.countR;
        }
    }
    return e;
}

void AddPair(const PairSource& src, const stDicInput& in, int pair, const RowSink& sink)
{
    const unsigned char L = pair == 1 ? 0 : 2, R = pair == 1 ? 1 : 3;
    const int paneL = pair == 1 ? 1 : 2, paneR = pair == 1 ? 2 : 3;
    const wxString signL = pair == 1 ? "+ " : "- ", signR = pair == 1 ? "- " : "~ ";
    std::vector<stDicRow> rows;
    HunkCutter cutter([&](const std::vector<Step>& steps) {
        // A hunk whose differing rows hold no line of either file (fillers a held side left over) has no
        // difference to show.
        if (std::none_of(steps.begin(), steps.end(), [](const Step& s) { return s.leftRow || s.rightRow; }))
            return;
        rows.clear();
        for (const Step& s : steps) {
            if (!s.differs) {
                // A line standing alone on the right is the one written.
                if (in.showMode != 1)
                    rows.push_back(s.leftLine ? stDicRow{stDicRow::Line, "", paneL, pair, L, s.left}
                                              : stDicRow{stDicRow::Line, "", paneR, pair, R, s.right});
                continue;
            }
            if (in.showMode == 2)
                continue;
            if (s.leftRow)
                rows.push_back({stDicRow::Line, signL, paneL, pair, L, s.left});
            if (s.rightRow)
                rows.push_back({stDicRow::Line, signR, paneR, pair, R, s.right});
        }
        if (rows.empty())
            return;
        sink({stDicRow::Blank, wxString()});
        const HunkExtent e = ExtentOf(steps, src);
        sink({stDicRow::Header, DiffInContextHeader(pair, e.startL, e.startR, e.countL, e.countR)});
        for (const stDicRow& row : rows)
            sink(row);
    });
    WalkPair(src, in.relationLines, [&cutter](const Step& s) { cutter.Add(s); }, in.goesOn);
    cutter.End();
}

} // namespace

wxString DiffInContextHeader(int pair, int leftStart, int rightStart, int leftCount, int rightCount)
{
    return pair == 1 ? "@@ " + Side("+", leftStart, leftCount) + " " + Side("-", rightStart, rightCount) + " @@"
                     : "@@ " + Side("-", leftStart, leftCount) + " " + Side("~", rightStart, rightCount) + " @@";
}

stDicInput TextDicInput(const vdSessionDetails& d, int showMode)
{
    stDicInput in;
    in.file1 = d.IsFileNameSet(1);
    in.file2 = d.IsFileNameSet(2);
    in.file3 = d.IsFileNameSet(3);
    in.threeWay = d.GetCompareMode() == VD_MODE_TEXT_3WAY;
    in.relationLines = d.m_bRelationLinesMode;
    in.showMode = showMode;
    // The session's current controller: a three-way session's blocks are not the two-way controller's.
    if (const vdTextCompareTarget* text = d.GetTMSGitMode()) {
        in.result12 = text->GetResult12();
        in.result23 = text->GetResult23();
    }
    return in;
}

std::vector<stDicRow> DiffInContextRows(CMainTextWrapper& mtw, const stDicInput& in)
{
    std::vector<stDicRow> rows;
    ForEachDiffInContextRow(mtw, in, [&rows](const stDicRow& row) { rows.push_back(row); });
    return rows;
}

void ForEachDiffInContextRow(CMainTextWrapper& mtw, const stDicInput& in,
                             const std::function<void(const stDicRow&)>& sink)
{
    if (!mtw.GetInited())
        return;
    const bool pair12 = in.file1 && in.file2;
    const bool pair23 = in.threeWay && in.file2 && in.file3;
    const auto caption = [&sink](const char* text) { sink({stDicRow::Caption, text}); };
    if (pair12) {
        if (in.threeWay)
            caption("++++++ [ 1 ] - [ 2 ] ++++++");
        LoneLines lone(in.result12);
        AddPair(TextPair(mtw, 0, 1, lone), in, 1, sink);
        if (in.threeWay && !pair23)
            caption("------ [ 1 ] - [ 2 ] ------");
    } else if (pair23) {
        caption("++++++ [ 1 ] - [ 2 ] ++++++");
    }
    if (pair23) {
        caption("------ [ 1 ] - [ 2 ] ------");
        caption("++++++ [ 2 ] - [ 3 ] ++++++");
        LoneLines lone(in.result23);
        AddPair(TextPair(mtw, 2, 3, lone), in, 2, sink);
        caption("------ [ 2 ] - [ 3 ] ------");
    }
}

void ForEachTableContextRow(const CTableWrapper& w, int showMode, const std::function<void(const stDicRow&)>& sink,
                            const std::function<bool()>& goesOn)
{
    if (!w.IsInited())
        return;
    // A row's relation symbol is kept with its own record; a filler has none.
    const auto symbol = [&w](int side, int row) {
        const int real = w.GetRealRowNum(side, row);
        const korta::TableData* data = w.GetTableData(side);
        const korta::TableRow* record = data && real > 0 ? data->GetRow(real) : nullptr;
        return record ? record->cSymb : char(0);
    };
    const PairSource src{[&w](int) { return w.GetVirtualRowCount(); },
                         [&w](int side, int row) { return static_cast<unsigned char>(w.GetDiff(side, row)); }, symbol,
                         [&w](int side, int row) { return w.GetRealRowNum(side, row); }, {}};
    stDicInput in;
    in.relationLines = true;
    in.showMode = showMode;
    in.goesOn = goesOn;
    AddPair(src, in, 1, sink);
}

std::vector<stDicRow> TableDiffInContextRows(const CTableWrapper& w, const stDicInput& in, const wxString& file1,
                                             const wxString& file2)
{
    std::vector<stDicRow> rows;
    if (!w.IsInited())
        return rows;
    if (!file1.empty())
        rows.push_back({stDicRow::Caption, "+++ " + file1});
    if (!file2.empty())
        rows.push_back({stDicRow::Caption, "--- " + file2});
    rows.push_back({stDicRow::Caption, "-----------"});
    // Tables keep no relation symbols.
    const PairSource src{[&w](int) { return w.GetVirtualRowCount(); },
                         [&w](int side, int row) { return static_cast<unsigned char>(w.GetDiff(side, row)); },
                         [](int, int) { return char(0); },
                         [&w](int side, int row) { return w.GetRealRowNum(side, row); }, {}};
    // The printout lays every step out, the hunks' headers among them.
    struct Hunk {
        std::size_t first = 0, end = 0; // its steps [first, end)
        HunkExtent extent;
    };
    std::vector<Step> steps;
    std::vector<Hunk> hunks;
    HunkCutter cutter([&](const std::vector<Step>& hunk) {
        hunks.push_back({hunk.front().index, hunk.back().index + 1, ExtentOf(hunk, src)});
    });
    WalkPair(src, false, [&](const Step& s) {
        steps.push_back(s);
        cutter.Add(s);
    });
    cutter.End();
    std::size_t next = 0;     // the hunk the walk is in or comes to next
    bool headed = false;      // that hunk's header is out
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const Step& s = steps[k];
        while (next < hunks.size() && hunks[next].end <= k) {
            ++next;
            headed = false;
        }
        // Every step shows its row of the left table, the changed ones then again with their signs.
        const bool shown = s.differs ? in.showMode != 2 : in.showMode != 1;
        if (!shown)
            continue;
        // A hunk's header stands above its first row shown.
        if (next < hunks.size() && hunks[next].first <= k && !headed) {
            const HunkExtent& e = hunks[next].extent;
            rows.push_back({stDicRow::Blank, wxString()});
            rows.push_back({stDicRow::Header, DiffInContextHeader(1, e.startL, e.startR, e.countL, e.countR)});
            headed = true;
        }
        if (s.left <= w.GetVirtualRowCount())
            rows.push_back({stDicRow::Line, "", 1, 1, 0, s.left});
        if (s.leftRow)
            rows.push_back({stDicRow::Line, "+ ", 1, 1, 0, s.left});
        if (s.rightRow)
            rows.push_back({stDicRow::Line, "- ", 2, 1, 1, s.right});
    }
    return rows;
}
