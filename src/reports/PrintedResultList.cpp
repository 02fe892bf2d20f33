// The pairs' counters advance together; in relation-lines mode a changed line facing a matching one holds the
// matching side's counter, so that line faces the next one.
#include "reports/PrintedResultList.h"

#include <algorithm>
#include <array>

#include "model/MainTextWrapper.h"

namespace {

constexpr unsigned char kStateMask = 7;

bool Changed(unsigned char s) { return s == 1; }
bool Placeholder(unsigned char s) { return s >= 2 && s <= 4; }

struct Pair {
    unsigned char left, right; // line tables
    int paneLeft, paneRight, number;
};

} // namespace

std::vector<stDicRow> ResultListRows(CMainTextWrapper& mtw, const stDicInput& in)
{
    std::vector<stDicRow> rows;
    if (!mtw.GetInited())
        return rows;
    std::vector<Pair> pairs;
    if (in.file1 && in.file2)
        pairs.push_back({0, 1, 1, 2, 1});
    if (in.threeWay && in.file2 && in.file3)
        pairs.push_back({2, 3, 2, 3, 2});
    // Per pair its left and right counters and whether the last step held each.
    std::array<std::array<int, 2>, 2> at{};
    std::array<std::array<bool, 2>, 2> held{};
    std::array<bool, 2> done{};
    bool lastPlain = false, anyPrinted = false;
    const auto count = [&mtw](unsigned char table) { return static_cast<int>(mtw.GetVirtCount(table)); };
    for (bool more = !pairs.empty(); more;) {
        more = false;
        for (std::size_t k = 0; k < pairs.size(); ++k) {
            if (done[k])
                continue;
            const Pair& p = pairs[k];
            int& l = at[k][0];
            int& r = at[k][1];
            // A held counter stays, except that it leaves 0.
            l = held[k][0] && l > 0 ? l : l + 1;
            r = held[k][1] && r > 0 ? r : r + 1;
            held[k] = {false, false};
            const int countL = count(p.left), countR = count(p.right);
            if (l > countL && r > countR) {
                done[k] = true;
                continue;
            }
            more = true;
            // A side past its end stands opposite the other's lines as a placeholder.
            const unsigned char a = l <= countL ? mtw.GetDiff(p.left, l, 0, 0) & kStateMask : 2;
            const unsigned char b = r <= countR ? mtw.GetDiff(p.right, r, 0, 0) & kStateMask : 3;
            const bool marked = Changed(a) || Placeholder(a) || Changed(b) || Placeholder(b);
            if (!marked && in.showMode != 1) {
                if (l > countL)
                    continue;
                if (in.showMode == 0 && anyPrinted && !lastPlain)
                    rows.push_back({stDicRow::Caption, kResultListDivider});
                rows.push_back({stDicRow::Line, wxString(), p.paneLeft, p.number, p.left, l});
                lastPlain = anyPrinted = true;
                continue;
            }
            if (in.showMode == 2)
                continue;
            std::vector<stDicRow> step;
            const auto add = [&step, &p](int pane, unsigned char table, int n) {
                step.push_back({stDicRow::Line, wxString(), pane, p.number, table, n});
            };
            if (Changed(a) && Changed(b)) {
                add(p.paneLeft, p.left, l);
                add(p.paneRight, p.right, r);
            } else if (Placeholder(a) && Changed(b)) {
                add(p.paneRight, p.right, r);
            } else if (Changed(a) && Placeholder(b)) {
                add(p.paneLeft, p.left, l);
            } else if (Placeholder(a) && Placeholder(b) && l <= countL && r <= countR) {
                // Both stand for lines of the other pair: the outer pane shows them.
                const int pane = p.number == 1 ? p.paneLeft : p.paneRight;
                const unsigned char table = p.number == 1 ? p.left : p.right;
                add(pane, table, p.number == 1 ? l : r);
                add(pane, table, r);
            } else if (in.relationLines && l <= countL && r <= countR) {
                const char sL = mtw.GetSymb(p.left, l, 0), sR = mtw.GetSymb(p.right, r, 0);
                if (Changed(a) && b == 0 && (sL == 'c' || sL == 'd') && (sR == 'e' || sR == 0)) {
                    add(p.paneLeft, p.left, l);
                    held[k][1] = true;
                } else if (a == 0 && Changed(b) && (sL == 0 || sL == 'b') && (sR == 'a' || sR == 'c')) {
                    add(p.paneRight, p.right, r);
                    held[k][0] = true;
                }
            }
            if (step.empty())
                continue;
            if (in.showMode == 0 && anyPrinted && lastPlain)
                rows.push_back({stDicRow::Caption, kResultListDivider});
            rows.insert(rows.end(), step.begin(), step.end());
            lastPlain = false;
            anyPrinted = true;
        }
    }
    // A document that ends on matching lines closes them with a divider too.
    if (in.showMode == 0 && anyPrinted && lastPlain)
        rows.push_back({stDicRow::Caption, kResultListDivider});
    return rows;
}
