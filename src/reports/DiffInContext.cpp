// A pair is walked step by step as the aligned tables pair its lines; each step is a difference or a matching
// step, and the hunks are cut from that list: a hunk starts up to three matching steps before a difference
// (never before the previous hunk's end) and ends once three matching steps follow its last difference.
#include "reports/DiffInContext.h"

#include <algorithm>

#include "model/MainTextWrapper.h"

namespace {

constexpr int kContext = 3;
constexpr unsigned char kStateMask = 7;

struct Step {
    int left = 0, right = 0; // the pair's counters (virtual lines) at this step
    bool differs = false;
    bool leftRow = false, rightRow = false; // the differing lines it prints
};

bool LeftPlain(unsigned char a) { return a == 0 || a == 5 || a == 7; }
bool RightPlain(unsigned char b) { return b == 0 || b == 6 || b == 7; }
bool LeftFiller(unsigned char a) { return a == 2 || a == 4; }
bool RightFiller(unsigned char b) { return b == 3 || b == 4; }

std::vector<Step> WalkPair(CMainTextWrapper& mtw, unsigned char L, unsigned char R, bool relation)
{
    const int countL = static_cast<int>(mtw.GetVirtCount(L)), countR = static_cast<int>(mtw.GetVirtCount(R));
    std::vector<Step> steps;
    int l = 0, r = 0;
    bool holdL = false, holdR = false;
    while (true) {
        // A held counter stays, except that it leaves 0.
        l = holdL && l > 0 ? l : l + 1;
        r = holdR && r > 0 ? r : r + 1;
        holdL = holdR = false;
        if (l > countL && r > countR)
            break;
        // A side past its end stands opposite the other's lines as a filler.
        const unsigned char a = l <= countL ? mtw.GetDiff(L, l, 0, 0) & kStateMask : 2;
        const unsigned char b = r <= countR ? mtw.GetDiff(R, r, 0, 0) & kStateMask : 3;
        Step s{l, r};
        s.differs = !LeftPlain(a) || !RightPlain(b);
        if (s.differs) {
            const char sL = l <= countL ? mtw.GetSymb(L, l, 0) : 0, sR = r <= countR ? mtw.GetSymb(R, r, 0) : 0;
            if (a == 1 && b == 1) {
                s.leftRow = s.rightRow = true;
            } else if (LeftFiller(a) && b == 1) {
                s.rightRow = true;
            } else if (a == 1 && RightFiller(b)) {
                s.leftRow = true;
            } else if (relation && a == 1 && b == 0 && (sL == 'c' || sL == 'd') && (sR == 'e' || sR == 0)) {
                s.leftRow = true;
                holdR = sR == 0;
            } else if (relation && a == 0 && b == 1 && (sR == 'a' || sR == 'c') && (sL == 'b' || sL == 0)) {
                s.rightRow = true;
                holdL = sL == 0;
            }
        }
        steps.push_back(s);
    }
    return steps;
}

wxString Side(const char* sign, int start, int count)
{
    return start == 0 ? wxString(sign) + "--" : wxString::Format("%s%d,%d", sign, start, count);
}

void AddPair(CMainTextWrapper& mtw, const stDicInput& in, int pair, std::vector<stDicRow>& rows)
{
    const unsigned char L = pair == 1 ? 0 : 2, R = pair == 1 ? 1 : 3;
    const int paneL = pair == 1 ? 1 : 2, paneR = pair == 1 ? 2 : 3;
    const wxString signL = pair == 1 ? "+ " : "- ", signR = pair == 1 ? "- " : "~ ";
    const std::vector<Step> steps = WalkPair(mtw, L, R, in.relationLines);
    const auto real = [&mtw](unsigned char table, int line) {
        return line <= static_cast<int>(mtw.GetVirtCount(table)) ? mtw.GetRealLineNum(table, line, false, false) : 0;
    };
    std::size_t done = 0; // steps before this one belong to earlier hunks or none
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (!steps[i].differs)
            continue;
        const std::size_t first = std::max(done, i >= kContext ? i - kContext : 0);
        std::size_t end = i;
        for (int plain = 0; end < steps.size() && plain < kContext; ++end)
            plain = steps[end].differs ? 0 : plain + 1;
        std::vector<stDicRow> hunk;
        int startL = 0, startR = 0, countL = 0, countR = 0;
        for (std::size_t k = first; k < end; ++k) {
            const Step& s = steps[k];
            const int realL = real(L, s.left), realR = real(R, s.right);
            if (realL > 0 && (!s.differs || s.leftRow)) {
                startL = startL ? startL : realL;
                ++countL;
            }
            if (realR > 0 && (!s.differs || s.rightRow)) {
                startR = startR ? startR : realR;
                ++countR;
            }
            if (!s.differs) {
                if (in.showMode != 1)
                    hunk.push_back({stDicRow::Line, "", paneL, pair, L, s.left});
                continue;
            }
            if (in.showMode == 2)
                continue;
            if (s.leftRow)
                hunk.push_back({stDicRow::Line, signL, paneL, pair, L, s.left});
            if (s.rightRow)
                hunk.push_back({stDicRow::Line, signR, paneR, pair, R, s.right});
        }
        done = end;
        i = end - 1;
        if (hunk.empty())
            continue;
        rows.push_back({stDicRow::Blank});
        rows.push_back({stDicRow::Header, DiffInContextHeader(pair, startL, startR, countL, countR)});
        rows.insert(rows.end(), hunk.begin(), hunk.end());
    }
}

} // namespace

wxString DiffInContextHeader(int pair, int leftStart, int rightStart, int leftCount, int rightCount)
{
    return pair == 1 ? "@@ " + Side("+", leftStart, leftCount) + " " + Side("-", rightStart, rightCount) + " @@"
                     : "@@ " + Side("-", leftStart, leftCount) + " " + Side("~", rightStart, rightCount) + " @@";
}

std::vector<stDicRow> DiffInContextRows(CMainTextWrapper& mtw, const stDicInput& in)
{
    std::vector<stDicRow> rows;
    if (!mtw.GetInited())
        return rows;
    const bool pair12 = in.file1 && in.file2;
    const bool pair23 = in.threeWay && in.file2 && in.file3;
    const auto caption = [&rows](const char* text) { rows.push_back({stDicRow::Caption, text}); };
    if (pair12) {
        if (in.threeWay)
            caption("++++++ [ 1 ] - [ 2 ] ++++++");
        AddPair(mtw, in, 1, rows);
        if (in.threeWay && !pair23)
            caption("------ [ 1 ] - [ 2 ] ------");
    } else if (pair23) {
        caption("++++++ [ 1 ] - [ 2 ] ++++++");
    }
    if (pair23) {
        caption("------ [ 1 ] - [ 2 ] ------");
        caption("++++++ [ 2 ] - [ 3 ] ++++++");
        AddPair(mtw, in, 2, rows);
        caption("------ [ 2 ] - [ 3 ] ------");
    }
    return rows;
}
