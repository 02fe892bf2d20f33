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
        for (int t = 0; t < 4; ++t) {
            int n = static_cast<int>(m_mtw.GetVirtCount(static_cast<unsigned char>(t)));
            // Three-way tables are padded to the longest pair's rows; with related lines a pair's rows are its
            // own, so the padding after its last line would only add rows of nothing once one side has waited.
            if (m_threeWay && m_relation)
                while (n > 0 && State(t, n) == 0 && m_mtw.GetRealLineNum(static_cast<unsigned char>(t), n, false, false) <= 0)
                    --n;
            m_count[t] = n;
        }
    }

    void Run(const std::function<bool(const stSideBySideRow&)>& visit)
    {
        const bool f1 = m_d.IsFileNameSet(1), f2 = m_d.IsFileNameSet(2), f3 = m_d.IsFileNameSet(3);
        const bool has12 = f1 && f2, has23 = m_threeWay && f2 && f3;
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
                r.line[left] = {true, on && pos[left] <= Count(left) ? pos[left] : 0, false};
                r.line[right] = {true, on && pos[right] <= Count(right) ? pos[right] : 0, false};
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
            int rowHolds = k23.holds;
            KeepTheMiddleTogether(r, rowHolds);
            for (int t = 0; t < 4; ++t)
                r.line[t].held = (rowHolds & (1 << t)) != 0;
            if (!visit(r))
                break;
            holds = m_relation ? rowHolds : 0;
        }
    }

private:
    int Count(int table) const { return m_count[table]; }
    unsigned char State(int table, int index) const
    {
        return index > 0 ? m_mtw.GetDiff(static_cast<unsigned char>(table), index, 0, 0) & kSbsStateMask : 0;
    }
    char Symbol(int table, int index) const
    {
        return index > 0 ? m_mtw.GetSymb(static_cast<unsigned char>(table), index, 0) : 0;
    }

    SbsKind Pair12(const stSideBySideLine* l) const
    {
        if (!l[0].given || !l[1].given)
            return {};
        const unsigned char dL = State(0, l[0].index), dR = State(1, l[1].index);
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

    // Pair 2-3 knows no one-sided rows outside related lines; its holds join those of pair 1-2.
    SbsKind Pair23(const stSideBySideLine* l, int holds) const
    {
        if (!m_threeWay || !l[2].given || !l[3].given)
            return {-1, holds};
        const unsigned char dL = State(2, l[2].index), dR = State(3, l[3].index);
        const char sL = Symbol(2, l[2].index), sR = Symbol(3, l[3].index);
        const auto plain = [](unsigned char d) { return d == 0 || d == 5 || d == 7; };
        if (plain(dL) && plain(dR))
            return {0, holds & kHoldR12 ? kHoldR12 | kHoldL23 | kHoldR23 : holds};
        if (dL == 1 && dR == 1)
            return {1, holds};
        if (SbsFillerL(dL) && SbsFillerL(dR))
            return {4, holds};
        if (m_relation && dL == 1 && dR == 0 && (sL == 'c' || sL == 'd') && (sR == 0 || sR == 'e'))
            return {6, holds | kHoldR23};
        if (m_relation && dL == 0 && dR == 1 && (sL == 0 || sL == 'b') && (sR == 'a' || sR == 'c'))
            return {5, holds | kHoldL23};
        return {-1, holds};
    }

    // Tables 1 and 2 are both the middle file, shown in one pane: when one pair's middle line waits (a line
    // only the outer file of the other pair has), the other pair waits with it, whole, so that the middle file's
    // line meets its partners on both sides in the same row.
    void KeepTheMiddleTogether(stSideBySideRow& r, int& holds) const
    {
        if (!m_threeWay || !r.line[1].given || !r.line[2].given)
            return;
        const bool wait12 = (holds & kHoldR12) != 0, wait23 = (holds & kHoldL23) != 0;
        if (wait23 && !wait12) {
            holds |= kHoldL12 | kHoldR12;
            r.kind12 = -1;
        } else if (wait12 && !wait23) {
            holds |= kHoldL23 | kHoldR23;
            r.kind23 = -1;
        }
    }

    const vdSessionDetails& m_d;
    CMainTextWrapper& m_mtw;
    bool m_threeWay, m_relation;
    int m_count[4] = {0, 0, 0, 0}; // rows of each table the walk goes through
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
        m_file->Write(out);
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
