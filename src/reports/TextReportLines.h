// The body of a text session's report in the classic layout: the aligned lines of each pair with their numbers
// and markers, "=======" where matching and differing lines meet.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <wx/string.h>

class CMainTextWrapper;
class vdReportFile;
class vdReportProgress;
class vdCompareSession;

// Where a written body line comes from: its line table (-1 for a blank line or a separator) and 1-based row.
struct stReportLineOrigin {
    int table = -1;
    int row = 0;
};

// What writing one line pair needs of its session.
struct stTextReportTables {
    vdReportFile* file = nullptr;
    CMainTextWrapper* mtw = nullptr;
    bool bThreeWay = false;     // compare mode 4: pair labels and pair 2-3 lines
    bool bShowNumbers = true;   // the session shows line numbers
    bool bRelationLines = false;
    int nTabLength = 2;
    // When set, one origin is appended per line written; first and second are the origins of the pair's first
    // and (for changed lines) second line, set by the caller before each pair.
    std::vector<stReportLineOrigin>* origins = nullptr;
    stReportLineOrigin first, second;
    // Where the numbers come from when the rows are not a text's lines (a table's): the real number of row
    // `line` of side `table`, 0 for none. Unset: the text data's line numbers.
    std::function<int(unsigned char table, int line)> realNumber;
};

// The class of a line pair (see PutDownBlock_Old) and which side waits for the next row: a changed line
// opposite a matching one (relation symbols 'a' to 'e') is written alone while its partner is held.
// secondPair: pair 2-3, where only state 2 is a filler facing a filler. kNoPairClass when the pair is not written.
inline constexpr int kNoPairClass = -1;
struct stPairClass {
    int cls = kNoPairClass;
    bool holdLeft = false;
    bool holdRight = false;
};
stPairClass ClassifyLinePair(unsigned char dL, unsigned char dR, char sL, char sR, bool relation, bool secondPair);

// The text of row `line` of a line table without its terminator, tabs expanded to the next stop.
wxString TextReportLineText(CMainTextWrapper& mtw, unsigned char table, int line, int tabLength);
// The line's text as the report writes it, its tabs expanded; with charStarts given, where each character of
// the line starts in the result (one entry per character and one for the end).
wxString ExpandReportTabs(const wxString& text, int tabLength, std::vector<std::size_t>* charStarts = nullptr);
// The line's own text without its terminator, tabs kept.
wxString TextReportRawLine(CMainTextWrapper& mtw, unsigned char table, int line);
// TextReportLineText as UTF-8 put into `out` (bytes that are none as U+FFFD): the text stays in the form it is
// written in, which keeps a report of millions of lines from decoding and encoding each one.
void TextReportLineUtf8(CMainTextWrapper& mtw, unsigned char table, int line, int tabLength, std::string& out);

// Classes of a line pair: 0 matching, 1 changed on both sides, 2 only on the right, 3 only on the left,
// 4 fillers on both sides, 5 and 6 as 2 and 3 with the other side held (relation lines).
// Writes the report line or lines of one pair, its texts in UTF-8: bLeftPair 1 for pair 1-2, 0 for pair 2-3;
// bFirstPair tells whether the report also has pair 1-2 lines; btFile1/btFile2 the tables of the pair's sides;
// nLine the row of the left table; nPrevNumLength the width of the last number written (read and updated);
// iAlignmentLength a width for the number column or -1. False, writing nothing, without a file or compare data.
bool PutDownBlock_Old(const stTextReportTables& t, unsigned char btType, int bLeftPair, int bFirstPair,
                      unsigned char btFile1, unsigned char btFile2, const std::string* pStr1, const std::string* pStr2,
                      unsigned int nLine, int& nPrevNumLength, int iAlignmentLength);
// The classic layout of the session's result; nShowID 0 all lines, 1 differences only, 2 matching only.
// With origins given, one origin per line written is appended to it; a stop seen by progress ends the lines.
void SaveResToFile_Old(const vdCompareSession& session, vdReportFile* h_file, unsigned int nShowID,
                       std::vector<stReportLineOrigin>* origins = nullptr, vdReportProgress* progress = nullptr);
// The rows a walk of the aligned line tables goes over: the longest table of the result's pairs.
std::uint64_t TextReportRowCount(CMainTextWrapper& mtw, bool threeWay);
