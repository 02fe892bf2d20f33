// Rows of the aligned line tables side by side; in related-lines mode a side that holds waits a row.
#include "reports/SideBySideReport.h"

#include <algorithm>

#include "foundation/compare/CompareMode.h"
#include "model/MainTextWrapper.h"
#include "reports/ReportFile.h"
#include "reports/TextReportLines.h"
#include "session/CompareSession.h"
#include "session/SessionDetails.h"

namespace {

constexpr unsigned char kSbsStateMask = 7;
constexpr int kSbsNumberWidth = 4;
constexpr int kSbsGap = 5;
constexpr int kHoldL12 = 1, kHoldR12 = 2, kHoldL23 = 4, kHoldR23 = 8;

enum class SbsNumberFrom { Row, Left12, Right12, Left23, Right23 };

struct SbsLine {
    bool given = false; // the row has this side (its pair was reached)
    int index = 0;      // virtual line, 0 past the table's end
    wxString text;
};

struct SbsMarker {
    const char* text = "";
    int holds = 0;
};

bool SbsPlain(unsigned char d, bool left) { return d == 0 || d == 7 || d == (left ? 5 : 6); }
bool SbsFillerL(unsigned char d) { return d == 2 || d == 4; }
bool SbsFillerR(unsigned char d) { return d == 3 || d == 4; }

class SideBySideWriter {
public:
    SideBySideWriter(const vdSessionDetails& d, CMainTextWrapper& mtw, vdReportFile* file, unsigned show,
                     unsigned width, int viewMode)
        : m_d(d), m_mtw(mtw), m_file(file), m_show(show), m_width(static_cast<int>(width)), m_viewMode(viewMode),
          m_threeWay(d.GetCompareMode() == VD_MODE_TEXT_3WAY), m_relation(d.m_bRelationLinesMode)
    {
    }

    void Run()
    {
        const bool f1 = m_d.IsFileNameSet(1), f2 = m_d.IsFileNameSet(2), f3 = m_d.IsFileNameSet(3);
        const bool has12 = f1 && f2, has23 = m_threeWay && f2 && f3;
        bool on12 = has12, on23 = has23;
        int pos[4] = {0, 0, 0, 0};
        int holds = 0;
        SbsLine line[4];
        for (int row = 1; (on12 || on23) && !m_file->Failed(); ++row) {
            for (int t = 0; t < 4; ++t)
                if (!(holds & (1 << t)) || pos[t] == 0)
                    ++pos[t];
            const auto fetch = [&](bool& on, int left) {
                if (!on)
                    return;
                const int right = left + 1;
                if (Count(left) < pos[left] && Count(right) < pos[right]) {
                    // A pair that has ended keeps its columns, empty.
                    on = false;
                    line[left] = {true, 0, wxString()};
                    line[right] = {true, 0, wxString()};
                    return;
                }
                line[left] = Fetch(left, pos[left]);
                line[right] = Fetch(right, pos[right]);
            };
            fetch(on12, 0);
            fetch(on23, 2);
            if (!on12 && !on23)
                break;
            // A pair without both files has no columns.
            if (!has12)
                line[0].given = line[1].given = false;
            if (!has23)
                line[2].given = line[3].given = false;
            const int bits = Row(row, line);
            holds = m_relation ? bits : 0;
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
    int Real(int table, int index) const
    {
        return index > 0 ? std::max(0, m_mtw.GetRealLineNum(static_cast<unsigned char>(table), index, false, false)) : 0;
    }

    SbsLine Fetch(int table, int index) const
    {
        if (index > Count(table))
            return {true, 0, wxString()};
        wxString text = TextReportLineText(m_mtw, static_cast<unsigned char>(table), index, m_d.m_nTabLength);
        if (static_cast<int>(text.length()) > m_width)
            text.Truncate(static_cast<std::size_t>(m_width));
        return {true, index, text};
    }

    SbsMarker Pair12(const SbsLine* l) const
    {
        if (!l[0].given || !l[1].given)
            return {};
        const unsigned char dL = State(0, l[0].index), dR = State(1, l[1].index);
        const char sL = Symbol(0, l[0].index), sR = Symbol(1, l[1].index);
        if (SbsPlain(dL, true) && SbsPlain(dR, false))
            return {"\t  \t"};
        if (dL == 1 && dR == 1)
            return {"\t* \t"};
        if (SbsFillerL(dL) && dR == 1)
            return {"\t!>\t"};
        if (dL == 1 && SbsFillerR(dR))
            return {"\t<!\t"};
        if (SbsFillerL(dL) && SbsFillerR(dR))
            return {"\t!!\t"};
        if (m_relation && dL == 1 && dR == 0 && (sL == 'c' || sL == 'd') && (sR == 0 || sR == 'e'))
            return {"\t<!\t", kHoldR12};
        if (m_relation && dL == 0 && dR == 1 && (sL == 0 || sL == 'b') && (sR == 'a' || sR == 'c'))
            return {"\t!>\t", kHoldL12};
        return {};
    }

    // Pair 2-3 knows no one-sided rows outside related lines; its holds join those of pair 1-2.
    SbsMarker Pair23(const SbsLine* l, int holds, bool shown12) const
    {
        if (!m_threeWay || !l[2].given || !l[3].given)
            return {"", holds};
        const unsigned char dL = State(2, l[2].index), dR = State(3, l[3].index);
        const char sL = Symbol(2, l[2].index), sR = Symbol(3, l[3].index);
        const auto plain = [](unsigned char d) { return d == 0 || d == 5 || d == 7; };
        if (plain(dL) && plain(dR))
            return {"\t  \t", holds & kHoldR12 ? kHoldR12 | kHoldL23 | kHoldR23 : holds};
        if (dL == 1 && dR == 1)
            return {"\t* \t", holds};
        if (SbsFillerL(dL) && SbsFillerL(dR))
            return {"\t!!\t", holds};
        if (m_relation && dL == 1 && dR == 0 && (sL == 'c' || sL == 'd') && (sR == 0 || sR == 'e'))
            return {"\t<!\t", holds | kHoldR23};
        if (m_relation && dL == 0 && dR == 1 && (sL == 0 || sL == 'b') && (sR == 'a' || sR == 'c'))
            return {"\t!>\t", holds | (shown12 ? kHoldL23 : kHoldL12 | kHoldR12 | kHoldL23)};
        return {"", holds};
    }

    int Row(int row, const SbsLine* l)
    {
        // The number: of the active pair's left line, else its right line, else the row's.
        int number = row;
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
        const SbsMarker m12 = Pair12(l);
        const SbsMarker m23 = Pair23(l, m12.holds, l[0].given || l[1].given);
        const std::string k12 = m12.text, k23 = m23.text;
        const bool matching = (k12.empty() || k12 == "\t  \t") && (k23.empty() || k23 == "\t  \t");
        if ((m_show == 1 && matching) || (m_show == 2 && !matching))
            return m23.holds;
        if (m_show == 1) {
            // A row of one side's line does not carry the other side's number.
            const bool blank = (k12 == "\t!>\t" && from == SbsNumberFrom::Left12) ||
                               (k12 == "\t<!\t" && from == SbsNumberFrom::Right12) ||
                               (k12 == "\t!!\t" && (from == SbsNumberFrom::Left12 || from == SbsNumberFrom::Right23)) ||
                               ((k23 == "\t!!\t" || k23 == "\t<!\t") && from == SbsNumberFrom::Right23) ||
                               (k23 == "\t!>\t" && (from == SbsNumberFrom::Left23 || from == SbsNumberFrom::Row));
            if (blank)
                number = 0;
        }
        const int holds = m23.holds;
        wxString out = number > 0 ? wxString::Format("%d", number) : wxString();
        out += Spaces(kSbsNumberWidth - static_cast<int>(out.length()));
        if (l[0].given) {
            out += k12;
            const bool written = !(holds & kHoldL12);
            if (written)
                out += l[0].text;
            out += Spaces(m_width - (written ? static_cast<int>(l[0].text.length()) : 0));
        } else {
            out += Spaces(m_width + kSbsGap);
        }
        const SbsLine* middle = l[1].given ? &l[1] : l[2].given ? &l[2] : nullptr;
        bool middleWritten = false;
        if (middle) {
            out += Spaces(kSbsGap);
            middleWritten = !(holds & (kHoldR12 | kHoldL23));
            if (middleWritten)
                out += middle->text;
        }
        if (m_threeWay && l[3].given) {
            out += Spaces(m_width - (middleWritten ? static_cast<int>(middle->text.length()) : 0));
            out += k23;
            if (!(holds & kHoldR23))
                out += l[3].text;
        }
        WriteResFile(m_file, out + "\n");
        return holds;
    }

    static wxString Spaces(int n) { return n > 0 ? wxString(' ', static_cast<std::size_t>(n)) : wxString(); }

    const vdSessionDetails& m_d;
    CMainTextWrapper& m_mtw;
    vdReportFile* m_file;
    unsigned m_show;
    int m_width;
    int m_viewMode;
    bool m_threeWay, m_relation;
};

} // namespace

bool SaveResToFile_New(const vdCompareSession& session, vdReportFile* h_file, unsigned int nShowID,
                       unsigned int nStringWhithToRes, int viewMode)
{
    const vdSessionDetails* d = session.Details();
    vdTextCompareTarget* text = session.GetTextMode();
    if (!d || !text || !text->GetMTW() || !text->GetMTW()->GetInited())
        return false;
    SideBySideWriter(*d, *text->GetMTW(), h_file, nShowID, nStringWhithToRes, viewMode).Run();
    return true;
}
