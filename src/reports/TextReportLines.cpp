// The classic report layout: rows of the aligned line tables, pair 1-2 and pair 2-3 interleaved.
#include "reports/TextReportLines.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "foundation/compare/CompareMode.h"
#include "foundation/encoding/Utf8Codec.h"
#include "model/MainTextWrapper.h"
#include "model/Result.h"
#include "model/RowKinds.h"
#include "reports/LoneLines.h"
#include "reports/ReportFile.h"
#include "reports/ReportProgress.h"
#include "session/CompareSession.h"

namespace {

constexpr unsigned char kStateMask = 7;
constexpr int kNineSpaces = 9; // the width of a pair label
// The state of a side past the end of its table: a filler opposite the other side's lines.
constexpr unsigned char kEndFiller = 2;

std::string_view Marker(int cls)
{
    switch (cls) {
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

bool Differs(unsigned char state) { return state >= 1 && state <= 4; }

wxString Spaces(int n) { return n > 0 ? wxString(wxT(' '), static_cast<std::size_t>(n)) : wxString(); }
void AppendSpaces(std::string& out, int n)
{
    if (n > 0)
        out.append(static_cast<std::size_t>(n), ' ');
}

// "%d" of the number; empty for a row that holds no line (0, or the negative form of a filler or gap row).
std::string NumberText(int n) { return n > 0 ? std::to_string(n) : std::string(); }

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

bool IsGapState(unsigned char state) { return state >= VD_ROW_GAP_LEFT; }

} // namespace

stPairClass ClassifyLinePair(unsigned char dL, unsigned char dR, char sL, char sR, bool relation, bool secondPair)
{
    const auto placeholder = [](unsigned char d) { return d >= 2 && d <= 4; };
    const auto filler = [secondPair, &placeholder](unsigned char d) { return secondPair ? d == 2 : placeholder(d); };
    if (!Differs(dL) && !Differs(dR))
        return {0};
    if (dL == 1 && dR == 1)
        return {1};
    // Facing a line every placeholder is a filler, in pair 2-3 too, where file 3 has its own (state 3): else the
    // line would go unwritten.
    if (placeholder(dL) && dR == 1)
        return {2};
    if (dL == 1 && placeholder(dR))
        return {3};
    if (filler(dL) && filler(dR))
        return {4};
    if (!relation)
        return {};
    const bool leftOnly = dL == 1 && dR == 0 && (sL == 'c' || sL == 'd');
    if (leftOnly && sR == 'e')
        return {6, false, true};
    if (leftOnly && sR == 0)
        return {3, false, true};
    const bool rightOnly = dL == 0 && dR == 1 && (sR == 'a' || sR == 'c');
    if (rightOnly && sL == 'b')
        return {5, true, false};
    if (rightOnly && sL == 0)
        return {2, true, false};
    return {};
}

wxString TextReportRawLine(CMainTextWrapper& mtw, unsigned char table, int line)
{
    unsigned length = 0;
    const char* utf8 = mtw.GetLine(table, line, 0, &length);
    if (!utf8)
        return wxString();
    while (length > 0 && (utf8[length - 1] == '\n' || utf8[length - 1] == '\r'))
        --length;
    // Bytes that are no UTF-8 become U+FFFD instead of taking the whole line with them.
    return wxString(vd::DecodeUtf8Lenient(utf8, length));
}

wxString ExpandReportTabs(const wxString& text, int tabLength, std::vector<std::size_t>* charStarts)
{
    const bool expand = tabLength > 0 && text.find('\t') != wxString::npos;
    if (!expand && !charStarts)
        return text;
    wxString expanded;
    for (const wxUniChar c : text) {
        if (charStarts)
            charStarts->push_back(expanded.length());
        if (c == '\t' && expand)
            expanded += Spaces(tabLength - static_cast<int>(expanded.length() % static_cast<std::size_t>(tabLength)));
        else
            expanded += c;
    }
    if (charStarts)
        charStarts->push_back(expanded.length());
    return expanded;
}

wxString TextReportLineText(CMainTextWrapper& mtw, unsigned char table, int line, int tabLength)
{
    return ExpandReportTabs(TextReportRawLine(mtw, table, line), tabLength);
}

void TextReportLineUtf8(CMainTextWrapper& mtw, unsigned char table, int line, int tabLength, std::string& out)
{
    out.clear();
    unsigned length = 0;
    const char* utf8 = mtw.GetLine(table, line, 0, &length);
    if (!utf8)
        return;
    while (length > 0 && (utf8[length - 1] == '\n' || utf8[length - 1] == '\r'))
        --length;
    if (tabLength <= 0 || std::memchr(utf8, '\t', length) == nullptr) {
        vd::AppendUtf8Lenient(utf8, length, out);
        return;
    }
    // Tab stops count characters, so the well-formed text is walked by its lead bytes.
    std::string text;
    vd::AppendUtf8Lenient(utf8, length, text);
    out.reserve(text.size() + static_cast<std::size_t>(tabLength));
    std::size_t column = 0;
    for (const char c : text) {
        if (c == '\t') {
            const std::size_t stop = static_cast<std::size_t>(tabLength) - column % static_cast<std::size_t>(tabLength);
            out.append(stop, ' ');
            column += stop;
            continue;
        }
        out += c;
        if (!IsContinuationByte(c))
            ++column;
    }
}

bool PutDownBlock_Old(const stTextReportTables& t, unsigned char btType, int bLeftPair, int bFirstPair,
                      unsigned char btFile1, unsigned char btFile2, const std::string* pStr1, const std::string* pStr2,
                      unsigned int nLine, int& nPrevNumLength, int iAlignmentLength)
{
    if (!t.file || !t.file->IsOpened() || (!t.realNumber && (!t.mtw || !t.mtw->GetInited())))
        return false;
    const auto realNumber = [&t](unsigned char table, int line) {
        return t.realNumber ? t.realNumber(table, line) : t.mtw->GetRealLineNum(table, line, false, false);
    };
    const int cls = btType;
    const bool secondPair = t.bThreeWay && !bLeftPair;
    bool showsNumber = cls == 0 || cls == 1 || cls == 3 || cls == 6;
    if (!bLeftPair && (cls == 3 || cls == 6) && !t.bRelationLines)
        showsNumber = false;
    const bool swap = cls == 2 || cls == 5;
    const std::string* first = swap ? pStr2 : pStr1;
    const std::string* second = swap ? pStr1 : pStr2;
    const unsigned char numberTable = !bLeftPair && (cls == 2 || cls == 4 || cls == 5) ? btFile2 : btFile1;
    const int line = static_cast<int>(nLine);

    const auto origin = [&t](const stReportLineOrigin& o) {
        if (t.origins)
            t.origins->push_back(o);
    };
    std::string out;
    out.reserve((first ? first->size() : 0) + (second ? second->size() : 0) + 32);
    if (secondPair && bFirstPair) {
        out += "\n";
        origin({});
    }
    std::string written;
    if (t.bShowNumbers) {
        if (!secondPair) {
            int number = realNumber(numberTable, line);
            if (number == 0 && !showsNumber)
                number = line;
            const std::string text = NumberText(number);
            if (showsNumber) {
                if (!text.empty()) {
                    out += text;
                    written = text;
                    nPrevNumLength = static_cast<int>(text.length());
                }
                if (iAlignmentLength > 0)
                    AppendSpaces(out, 1 + iAlignmentLength - static_cast<int>(text.length()));
            } else {
                AppendSpaces(out, std::max(nPrevNumLength, static_cast<int>(text.length())));
            }
        } else if (bFirstPair) {
            const unsigned char table = cls == 2 || cls == 4 || cls == 5 ? 1 : 0;
            const std::string text = std::to_string(realNumber(table, line));
            AppendSpaces(out, std::max(nPrevNumLength, static_cast<int>(text.length())));
        } else {
            const int number = realNumber(numberTable, line);
            const std::string text = std::to_string(number);
            if (showsNumber) {
                if (number > 0) {
                    out += text;
                    written = text;
                }
            } else {
                AppendSpaces(out, static_cast<int>(text.length()));
            }
        }
    }
    if (t.bThreeWay)
        out += bLeftPair ? "\t[ 1 - 2 ]" : "\t[ 2 - 3 ]";
    out += Marker(cls);
    if (first)
        out += *first;
    origin(t.first);
    if (cls == 1) {
        origin(t.second);
        out += "\n";
        if (t.bShowNumbers)
            AppendSpaces(out, written.length() < 2 ? 1 : static_cast<int>(written.length()));
        if (t.bThreeWay) {
            out += "\t";
            AppendSpaces(out, kNineSpaces);
        }
        out += Marker(cls);
        if (second)
            out += *second;
    }
    out += "\n";
    if (secondPair) {
        out += "\n";
        origin({});
    }
    WriteResFileUtf8(t.file, out);
    return true;
}

std::uint64_t TextReportRowCount(CMainTextWrapper& mtw, bool threeWay)
{
    std::uint64_t rows = 0;
    for (int table = 0; table < (threeWay ? 4 : 2); ++table)
        rows = std::max<std::uint64_t>(rows, mtw.GetVirtCount(static_cast<unsigned char>(table)));
    return rows;
}

void SaveResToFile_Old(const vdCompareSession& session, vdReportFile* h_file, unsigned int nShowID,
                       std::vector<stReportLineOrigin>* origins, vdReportProgress* progress)
{
    const vdSessionDetails* d = session.Details();
    vdTextCompareTarget* text = session.GetTextMode();
    const int mode = d ? d->GetCompareMode() : 0;
    if (!d || !text || !text->GetMTW() || !text->GetResult12() ||
        (mode != VD_MODE_TEXT && mode != VD_MODE_TEXT_3WAY && mode != VD_MODE_GIT))
        return;
    CMainTextWrapper& mtw = *text->GetMTW();
    const bool three = mode == VD_MODE_TEXT_3WAY;
    const bool f1 = d->IsFileNameSet(1), f2 = d->IsFileNameSet(2), f3 = three && d->IsFileNameSet(3);
    bool pair12 = false, pair23 = false;
    if (f1 && f2) {
        pair12 = true;
        pair23 = f3;
    } else if (!f1 && f3) {
        pair23 = f2;
    }
    if (!pair12 && !pair23)
        return;
    const int count[4] = {static_cast<int>(mtw.GetVirtCount(0)), static_cast<int>(mtw.GetVirtCount(1)),
                          static_cast<int>(mtw.GetVirtCount(2)), static_cast<int>(mtw.GetVirtCount(3))};
    int rows = 0;
    if (pair12)
        rows = std::max({rows, count[0], count[1]});
    if (pair23)
        rows = std::max({rows, count[2], count[3]});
    if (rows <= 0)
        return;

    stTextReportTables t;
    t.file = h_file;
    t.mtw = &mtw;
    t.bThreeWay = three;
    t.bShowNumbers = d->m_bShowLineNumTXT != 0;
    t.bRelationLines = d->m_bRelationLinesMode;
    t.nTabLength = d->m_nTabLength;
    t.origins = origins;
    int index[4] = {1, 1, 1, 1};
    int previousStatus = -1;
    int numberWidth = 0;
    // A table may end before its partner (lines added or deleted at the end): its side is a filler from there.
    const auto within = [&](unsigned char table) { return index[table] <= count[table]; };
    LoneLines lone12(text->GetResult12()), lone23(three ? text->GetResult23() : nullptr);
    std::string l, rt; // the texts of the pair being written, kept from row to row for their room
    // The walk ends when every table is written out, not after a count of rows: a side held in relation-lines
    // mode falls behind the other, and its last lines would be cut off. Every row moves some index on.
    while (!h_file->Failed() && vdReportProgress::Next(progress)) {
        const bool on12 = pair12 && (within(0) || within(1));
        const bool on23 = pair23 && (within(2) || within(3));
        if (!on12 && !on23)
            break;
        bool held[4] = {false, false, false, false};
        const auto writePair = [&](bool second) {
            const unsigned char left = second ? 2 : 0, right = second ? 3 : 1;
            const unsigned char dL = within(left) ? mtw.GetDiff(left, index[left], 0, 0) & kStateMask : kEndFiller;
            const unsigned char dR = within(right) ? mtw.GetDiff(right, index[right], 0, 0) & kStateMask : kEndFiller;
            // An ignored line opposite nothing matches: it is written once, the other side waiting for it.
            LoneLines& lone = second ? lone23 : lone12;
            const int realL = within(left) ? mtw.GetRealLineNum(left, index[left], false, false) : 0;
            const int realR = within(right) ? mtw.GetRealLineNum(right, index[right], false, false) : 0;
            const bool lineL = realL > 0, lineR = realR > 0;
            bool leftAlone = false, rightAlone = false;
            if (t.bRelationLines) {
                leftAlone = lineL && lone.Left(realL);
                rightAlone = !leftAlone && lineR && lone.Right(realR);
            } else {
                rightAlone = IsGapState(dL) && dR == 0 && lineR;
            }
            // A row with a line on neither side only keeps the other pair in step: nothing of the files is there.
            // Fillers on both sides of real rows are the exception, written as such.
            if (!lineL && !lineR && (!within(left) || !within(right) || (!Differs(dL) && !Differs(dR))))
                return;
            const bool alone = leftAlone || rightAlone;
            const char sL = within(left) ? mtw.GetSymb(left, index[left], 0) : 0;
            const char sR = within(right) ? mtw.GetSymb(right, index[right], 0) : 0;
            // The other side waits for its line.
            const stPairClass c = alone ? stPairClass{0, rightAlone && t.bRelationLines, leftAlone && t.bRelationLines}
                                        : ClassifyLinePair(dL, dR, sL, sR, t.bRelationLines, second);
            held[left] = c.holdLeft;
            held[right] = c.holdRight;
            // A line facing a filler the pair has no class for (one left behind by a held side, or one that keeps
            // the pairs of three files in step) waits for the filler to pass instead of going unwritten.
            if (t.bRelationLines && c.cls == kNoPairClass && within(left) && within(right)) {
                if (dL == 0 && lineL && !lineR) {
                    held[left] = true;
                    return;
                }
                if (dR == 0 && lineR && !lineL) {
                    held[right] = true;
                    return;
                }
            }
            const int status = !alone && (Differs(dL) || Differs(dR)) ? 1 : 0;
            if (previousStatus >= 0 && previousStatus != status) {
                WriteResFile(h_file, "=======\n");
                if (origins)
                    origins->push_back({});
            }
            previousStatus = status;
            if (c.cls == kNoPairClass || (nShowID == 1 && c.cls == 0) || (nShowID == 2 && c.cls != 0))
                return;
            l.clear();
            rt.clear();
            if (within(left))
                TextReportLineUtf8(mtw, left, index[left], t.nTabLength, l);
            if (within(right))
                TextReportLineUtf8(mtw, right, index[right], t.nTabLength, rt);
            // A right line alone is written with no number: the number column belongs to the left file.
            const int numberRow = rightAlone ? 0 : index[left];
            const stReportLineOrigin leftLine{left, index[left]}, rightLine{right, index[right]};
            t.first = rightAlone || c.cls == 2 || c.cls == 5 ? rightLine : leftLine;
            t.second = rightLine;
            PutDownBlock_Old(t, static_cast<unsigned char>(c.cls), second ? 0 : 1, pair12 ? 1 : 0, left, right,
                             rightAlone ? &rt : &l, &rt, static_cast<unsigned int>(numberRow), numberWidth, -1);
        };
        if (on12)
            writePair(false);
        if (on23)
            writePair(true);
        for (int n = 0; n < 4; ++n)
            if (!held[n])
                ++index[n];
    }
}
