// Rows of the aligned line tables side by side; in related-lines mode a side that holds waits a row.
#include "reports/SideBySideReport.h"

#include <algorithm>
#include <string>

#include "foundation/compare/CompareMode.h"
#include "model/MainTextWrapper.h"
#include "reports/ReportFile.h"
#include "reports/ReportProgress.h"
#include "reports/TextReportLines.h"
#include "session/CompareSession.h"
#include "session/SessionDetails.h"

namespace {

constexpr unsigned char kSbsStateMask = 7;
constexpr int kSbsNumberWidth = 4;
constexpr int kSbsGap = 5;
constexpr int kHoldL12 = 1, kHoldR12 = 2, kHoldL23 = 4, kHoldR23 = 8;

bool SbsPlain(unsigned char d, bool left) { return d == 0 || d == 7 || d == (left ? 5 : 6); }
bool SbsFillerL(unsigned char d) { return d == 2 || d == 4; }
bool SbsFillerR(unsigned char d) { return d == 3 || d == 4; }

struct SbsKind {
    int kind = -1;
    int holds = 0;
};

class SideBySideWalk {
public:
    SideBySideWalk(const vdSessionDetails& d, CMainTextWrapper& mtw)
        : m_d(d), m_mtw(mtw), m_threeWay(d.GetCompareMode() == VD_MODE_TEXT_3WAY), m_relation(d.m_bRelationLinesMode)
    {
    }

    void Run(const std::function<bool(const stSideBySideRow&)>& visit)
    {
        const bool f1 = m_d.IsFileNameSet(1), f2 = m_d.IsFileNameSet(2), f3 = m_d.IsFileNameSet(3);
        const bool has12 = f1 && f2, has23 = m_threeWay && f2 && f3;
        if (m_relation && has12 && has23) {
            RunRelatedThreeWay(visit);
            return;
        }
        bool on12 = has12, on23 = has23;
        int pos[4] = {0, 0, 0, 0};
        int holds = 0;
        stSideBySideRow r;
        for (int row = 1; on12 || on23; ++row) {
            for (int t = 0; t < 4; ++t)
                if (!(holds & (1 << t)) || pos[t] == 0)
                    ++pos[t];
            const auto fetch = [&](bool& on, int left) {
                if (!on)
                    return;
                const int right = left + 1;
                // A pair that has ended keeps its columns, empty.
                if (Count(left) < pos[left] && Count(right) < pos[right])
                    on = false;
                r.line[left] = {true, on && pos[left] <= Count(left) ? pos[left] : 0, false, -1};
                r.line[right] = {true, on && pos[right] <= Count(right) ? pos[right] : 0, false, -1};
            };
            fetch(on12, 0);
            fetch(on23, 2);
            if (!on12 && !on23)
                break;
            // A pair without both files has no columns.
            if (!has12)
                r.line[0].given = r.line[1].given = false;
            if (!has23)
                r.line[2].given = r.line[3].given = false;
            const SbsKind k12 = Pair12(r.line);
            const SbsKind k23 = Pair23(r.line, k12.holds);
            r.row = row;
            r.kind12 = k12.kind;
            r.kind23 = k23.kind;
            for (int t = 0; t < 4; ++t)
                r.line[t].held = (k23.holds & (1 << t)) != 0;
            if (!visit(r))
                break;
            holds = m_relation ? k23.holds : 0;
        }
    }

    // Related lines of three files. The line tables of each pair also carry the fillers that line up the three
    // panes, which a pair's own related rows do without, and tables 1 and 2 (both the middle file, in one pane)
    // have them in different places: so each pair walks its own lines as a two-file compare would, and the two
    // walks meet at the middle file's lines. A row of one pair alone (a line only an outer file has) leaves the
    // other pair waiting; one-sided rows of both pairs share a row.
    void RunRelatedThreeWay(const std::function<bool(const stSideBySideRow&)>& visit)
    {
        PairWalk pairs[2] = {PairWalk(*this, 0), PairWalk(*this, 2)};
        stSideBySideRow r;
        for (int row = 1;; ++row) {
            const PairRow* a = pairs[0].Peek();
            const PairRow* b = pairs[1].Peek();
            if (!a && !b)
                return;
            const int middleA = a ? a->middle : -1, middleB = b ? b->middle : -1;
            bool takeA = a != nullptr, takeB = b != nullptr;
            if (a && b && middleA != middleB) {
                // The pair whose row has no middle line, or the earlier middle line, goes first.
                const bool aFirst = middleA == 0 || (middleB != 0 && middleA < middleB);
                takeA = aFirst;
                takeB = !aFirst;
            }
            r.row = row;
            pairs[0].Fill(r, takeA, r.kind12);
            pairs[1].Fill(r, takeB, r.kind23);
            if (!visit(r))
                return;
            if (takeA)
                pairs[0].Take();
            if (takeB)
                pairs[1].Take();
        }
    }

private:
    int Count(int table) const { return static_cast<int>(m_mtw.GetVirtCount(static_cast<unsigned char>(table))); }
    unsigned char State(int table, int index) const
    {
        return index > 0 ? m_mtw.GetDiff(static_cast<unsigned char>(table), index, 0, 0) & kSbsStateMask : 0;
    }
    char Symbol(int table, int index) const
    {
        return index > 0 ? m_mtw.GetSymb(static_cast<unsigned char>(table), index, 0) : 0;
    }

    // Both also note each line's state in it, for the visitor.
    SbsKind Pair12(stSideBySideLine* l) const
    {
        if (!l[0].given || !l[1].given)
            return {};
        const unsigned char dL = State(0, l[0].index), dR = State(1, l[1].index);
        l[0].state = dL;
        l[1].state = dR;
        const char sL = Symbol(0, l[0].index), sR = Symbol(1, l[1].index);
        if (SbsPlain(dL, true) && SbsPlain(dR, false))
            return {0};
        if (dL == 1 && dR == 1)
            return {1};
        if (SbsFillerL(dL) && dR == 1)
            return {2};
        if (dL == 1 && SbsFillerR(dR))
            return {3};
        if (SbsFillerL(dL) && SbsFillerR(dR))
            return {4};
        if (m_relation && dL == 1 && dR == 0 && (sL == 'c' || sL == 'd') && (sR == 0 || sR == 'e'))
            return {6, kHoldR12};
        if (m_relation && dL == 0 && dR == 1 && (sL == 0 || sL == 'b') && (sR == 'a' || sR == 'c'))
            return {5, kHoldL12};
        return {};
    }

    // Pair 2-3's one-sided rows: a line only the third file has faces a filler of kind 2 in the middle file's
    // table, one only the middle file has any filler. Its holds join those of pair 1-2.
    SbsKind Pair23(stSideBySideLine* l, int holds) const
    {
        if (!m_threeWay || !l[2].given || !l[3].given)
            return {-1, holds};
        const unsigned char dL = State(2, l[2].index), dR = State(3, l[3].index);
        l[2].state = dL;
        l[3].state = dR;
        const char sL = Symbol(2, l[2].index), sR = Symbol(3, l[3].index);
        const auto plain = [](unsigned char d) { return d == 0 || d == 5 || d == 7; };
        if (plain(dL) && plain(dR))
            return {0, holds & kHoldR12 ? kHoldR12 | kHoldL23 | kHoldR23 : holds};
        if (dL == 1 && dR == 1)
            return {1, holds};
        if (dL == 2 && dR == 1)
            return {2, holds};
        if (dL == 1 && dR >= 2 && dR <= 4)
            return {3, holds};
        if (SbsFillerL(dL) && SbsFillerL(dR))
            return {4, holds};
        if (m_relation && dL == 1 && dR == 0 && (sL == 'c' || sL == 'd') && (sR == 0 || sR == 'e'))
            return {6, holds | kHoldR23};
        if (m_relation && dL == 0 && dR == 1 && (sL == 0 || sL == 'b') && (sR == 'a' || sR == 'c'))
            return {5, holds | (FirstPairShown(l) ? kHoldL23 : kHoldL12 | kHoldR12 | kHoldL23)};
        return {-1, holds};
    }
    static bool FirstPairShown(const stSideBySideLine* l) { return l[0].given || l[1].given; }

    // Whether a row of a table holds a line of its file (fillers and the padding after the last line hold none).
    bool HasLine(int table, int index) const
    {
        return m_mtw.GetRealLineNum(static_cast<unsigned char>(table), index, false, false) > 0;
    }

    // The next row of one pair's own related walk: its two lines, kind and holds, and the middle file's line
    // it shows (0 for none).
    struct PairRow {
        stSideBySideLine line[2];
        int kind = -1;
        int middle = 0;
    };
    // One pair's related rows over its tables' lines, fillers left out; the row is kept until it is taken.
    class PairWalk {
    public:
        PairWalk(const SideBySideWalk& walk, int left) : m_walk(walk), m_left(left) {}

        const PairRow* Peek()
        {
            if (!m_ready && !m_ended)
                Advance();
            return m_ended ? nullptr : &m_row;
        }
        void Take() { m_ready = false; }
        // Puts the pair's columns into the row: its lines when taken, else its waiting lines, held.
        void Fill(stSideBySideRow& r, bool taken, int& kind) const
        {
            for (int side = 0; side < 2; ++side) {
                stSideBySideLine& l = r.line[m_left + side];
                l = {true, m_ended ? 0 : m_row.line[side].index, m_ended ? false : !taken || m_row.line[side].held,
                     m_ended ? -1 : m_row.line[side].state};
            }
            kind = taken ? m_row.kind : -1;
        }

    private:
        void Advance()
        {
            for (int side = 0; side < 2; ++side) {
                const int table = m_left + side;
                if (m_holds & (1 << side) && m_pos[side] > 0)
                    continue;
                do
                    ++m_pos[side];
                while (m_pos[side] <= m_walk.Count(table) && !m_walk.HasLine(table, m_pos[side]));
            }
            const int countL = m_walk.Count(m_left), countR = m_walk.Count(m_left + 1);
            if (m_pos[0] > countL && m_pos[1] > countR) {
                m_ended = true;
                return;
            }
            stSideBySideLine l[4];
            for (int side = 0; side < 2; ++side)
                l[m_left + side] = {true, m_pos[side] <= (side ? countR : countL) ? m_pos[side] : 0, false, -1};
            // Each pair's own holds only: the walks meet at the middle file's lines instead.
            const SbsKind k = m_left == 0 ? m_walk.Pair12(l) : m_walk.Pair23(l, 0);
            const int own = m_left == 0 ? k.holds : k.holds >> 2;
            m_holds = own & 3;
            m_row.kind = k.kind;
            for (int side = 0; side < 2; ++side) {
                m_row.line[side] = l[m_left + side];
                m_row.line[side].held = (m_holds & (1 << side)) != 0;
            }
            const int middleSide = m_left == 0 ? 1 : 0;
            const stSideBySideLine& middle = m_row.line[middleSide];
            m_row.middle = middle.index > 0 && !middle.held
                               ? m_walk.m_mtw.GetRealLineNum(static_cast<unsigned char>(m_left + middleSide),
                                                             middle.index, false, false)
                               : 0;
            m_row.middle = std::max(0, m_row.middle);
            m_ready = true;
        }

        const SideBySideWalk& m_walk;
        int m_left;
        int m_pos[2] = {0, 0};
        int m_holds = 0;
        bool m_ready = false, m_ended = false;
        PairRow m_row;
    };

    const vdSessionDetails& m_d;
    CMainTextWrapper& m_mtw;
    bool m_threeWay, m_relation;
};

const char* SbsMarker(int kind)
{
    switch (kind) {
    case 0: return "\t  \t";
    case 1: return "\t* \t";
    case 2:
    case 5: return "\t!>\t";
    case 3:
    case 6: return "\t<!\t";
    case 4: return "\t!!\t";
    default: return "";
    }
}

enum class SbsNumberFrom { Row, Left12, Right12, Left23, Right23 };

class SideBySideWriter {
public:
    SideBySideWriter(const vdSessionDetails& d, CMainTextWrapper& mtw, vdReportFile* file, unsigned show,
                     unsigned width, int viewMode, vdReportProgress* progress)
        : m_d(d), m_mtw(mtw), m_file(file), m_progress(progress), m_show(show), m_width(static_cast<int>(width)),
          m_viewMode(viewMode), m_threeWay(d.GetCompareMode() == VD_MODE_TEXT_3WAY)
    {
    }

    void Run()
    {
        WalkSideBySideRows(m_d, m_mtw, [this](const stSideBySideRow& r) {
            if (!vdReportProgress::Next(m_progress))
                return false;
            Row(r);
            return !m_file->Failed();
        });
    }

private:
    int Real(int table, int index) const
    {
        return index > 0 ? std::max(0, m_mtw.GetRealLineNum(static_cast<unsigned char>(table), index, false, false)) : 0;
    }

    // The line's text in UTF-8 cut to the column's width in characters; gives that number of characters.
    int Text(const stSideBySideLine& l, int table, std::string& text) const
    {
        text.clear();
        if (l.index <= 0)
            return 0;
        TextReportLineUtf8(m_mtw, static_cast<unsigned char>(table), l.index, m_d.m_nTabLength, text);
        int characters = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
                continue;
            if (characters == m_width) {
                text.resize(i);
                break;
            }
            ++characters;
        }
        return characters;
    }

    void Row(const stSideBySideRow& r)
    {
        const stSideBySideLine* l = r.line;
        // The number: of the active pair's left line, else its right line, else the row's.
        int number = r.row;
        SbsNumberFrom from = SbsNumberFrom::Row;
        if (m_viewMode == 2 && m_threeWay) {
            if (l[2].given && l[2].index > 0) {
                number = Real(2, l[2].index);
                from = SbsNumberFrom::Left23;
            } else if (l[3].given && l[3].index > 0) {
                number = Real(3, l[3].index);
                from = SbsNumberFrom::Right23;
            }
        } else if (l[0].given && l[0].index > 0) {
            number = Real(0, l[0].index);
            from = SbsNumberFrom::Left12;
        } else if (l[1].given && l[1].index > 0) {
            number = Real(1, l[1].index);
            from = SbsNumberFrom::Right12;
        }
        const int k12 = r.kind12, k23 = r.kind23;
        const bool matching = k12 <= 0 && k23 <= 0;
        if ((m_show == 1 && matching) || (m_show == 2 && !matching))
            return;
        if (m_show == 1) {
            // A row of one side's line does not carry the other side's number.
            const bool rightOnly = k12 == 2 || k12 == 5, leftOnly = k12 == 3 || k12 == 6;
            const bool blank = (rightOnly && from == SbsNumberFrom::Left12) ||
                               (leftOnly && from == SbsNumberFrom::Right12) ||
                               (k12 == 4 && (from == SbsNumberFrom::Left12 || from == SbsNumberFrom::Right23)) ||
                               ((k23 == 4 || k23 == 6) && from == SbsNumberFrom::Right23) ||
                               (k23 == 5 && (from == SbsNumberFrom::Left23 || from == SbsNumberFrom::Row));
            if (blank)
                number = 0;
        }
        std::string& out = m_out;
        out = number > 0 ? std::to_string(number) : std::string();
        Spaces(kSbsNumberWidth - static_cast<int>(out.length()));
        if (l[0].given) {
            out += SbsMarker(k12);
            m_text.clear();
            const int left = l[0].held ? 0 : Text(l[0], 0, m_text);
            out += m_text;
            Spaces(m_width - left);
        } else {
            Spaces(m_width + kSbsGap);
        }
        const int middleTable = l[1].given ? 1 : l[2].given ? 2 : -1;
        int middle = 0;
        if (middleTable > 0) {
            Spaces(kSbsGap);
            m_text.clear();
            if (!l[1].held && !l[2].held)
                middle = Text(l[middleTable], middleTable, m_text);
            out += m_text;
        }
        if (m_threeWay && l[3].given) {
            Spaces(m_width - middle);
            out += SbsMarker(k23);
            if (!l[3].held) {
                Text(l[3], 3, m_text);
                out += m_text;
            }
        }
        out += '\n';
        WriteResFileUtf8(m_file, out);
    }

    void Spaces(int n)
    {
        if (n > 0)
            m_out.append(static_cast<std::size_t>(n), ' ');
    }

    const vdSessionDetails& m_d;
    CMainTextWrapper& m_mtw;
    vdReportFile* m_file;
    vdReportProgress* m_progress;
    unsigned m_show;
    int m_width;
    int m_viewMode;
    bool m_threeWay;
    std::string m_out, m_text; // a row and one of its texts, kept from row to row for their room
};

} // namespace

void WalkSideBySideRows(const vdSessionDetails& d, CMainTextWrapper& mtw,
                        const std::function<bool(const stSideBySideRow&)>& visit)
{
    SideBySideWalk(d, mtw).Run(visit);
}

bool SaveResToFile_New(const vdCompareSession& session, vdReportFile* h_file, unsigned int nShowID,
                       unsigned int nStringWhithToRes, int viewMode, vdReportProgress* progress)
{
    const vdSessionDetails* d = session.Details();
    vdTextCompareTarget* text = session.GetTextMode();
    if (!d || !text || !text->GetMTW() || !text->GetMTW()->GetInited())
        return false;
    SideBySideWriter(*d, *text->GetMTW(), h_file, nShowID, nStringWhithToRes, viewMode, progress).Run();
    return true;
}
