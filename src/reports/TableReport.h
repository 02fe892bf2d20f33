// The text report of a table result: rows as lines of "|"-framed cells under a line of centred column captions,
// in the four layouts of text reports (classic, side by side, differences in context, one side).
#pragma once

#include <string>
#include <vector>

class CTableWrapper;
class vdCompareSession;
class vdReportFile;
class vdReportProgress;
class vdSessionDetails;

// One aligned column of the two tables: the positions it takes in a row line (its "|" included) and whether a
// side lacks it (its cells are then written blank).
struct stTableOuputColData {
    int iMaxCharWidth = 1;
    bool bFaked1 = false;
    bool bFaked2 = false;
};

// The records of every aligned column; total gets the sum of their widths. Widths count characters, so that
// cells of any script stay under their captions.
std::vector<stTableOuputColData> GetMaxCellCharLength(const CTableWrapper& w, int& total);

// How row lines show white space: the session's tab length and show-tabs switch.
struct stTableLineLook {
    int tabLength = 2;
    bool showTabs = false;
};
stTableLineLook TableLineLook(const vdSessionDetails& d);

// The row line of aligned row virtRow (from 1) of side 0 or 1: each column's "|" and its cell cut or padded to
// the column's width, a closing "|", tabs expanded afterwards and line breaks dropped. False, with an empty
// line, when the side has no row there (a filler) or there are no columns.
bool FormatStrTableResult(const CTableWrapper& w, const stTableLineLook& look, unsigned char side, int virtRow,
                          const std::vector<stTableOuputColData>& columns, std::wstring& line);

// The caption of every aligned column as the left grid heads it: the left table's (its header cell in
// first-row mode, else the column's letters), or the right table's for a column only the right one has.
std::vector<std::wstring> TableColumnCaptions(const CTableWrapper& w);

// The caption line: numberWidth spaces, diffColumn, then each caption centred in its column (the odd space to
// the right, a longer caption cut) between "|"s. False, with an empty line, without captions or columns.
bool GetAlignedHeadersForResult(std::wstring& line, const std::vector<std::wstring>& headers,
                                const std::vector<stTableOuputColData>& columns, int numberWidth,
                                const wchar_t* diffColumn);

// The layouts. showFilter is the table show filter (bits 1 differing rows, 2 differing columns, 4 matching
// rows, 8 matching columns): all bits of 1 and 2 leave the matching pairs out, all bits of 4 and 8 the
// differing ones. Each writes nothing (the one-side layout returns false) without a compared table session.
// Each layout's rows end early once progress (when given) has seen a stop.
void SaveResToFile_OldTable(const vdCompareSession& session, vdReportFile* h_file, unsigned int showFilter,
                            vdReportProgress* progress = nullptr);
void SaveResToFile_NewTable(const vdCompareSession& session, vdReportFile* h_file, unsigned int showFilter,
                            unsigned int nStringWhithToRes, vdReportProgress* progress = nullptr);
void DifferencesInContextTable(const vdCompareSession& session, vdReportFile* h_file, unsigned int showFilter,
                               vdReportProgress* progress = nullptr);
// Side 2's rows when activeSide is 2, else side 1's, framed by that file's header and every file's footer.
bool OnlyForOneFrameResultTable(const vdCompareSession& session, vdReportFile* h_file, unsigned int showFilter,
                                int activeSide, vdReportProgress* progress = nullptr);

// The compared tables of a table session; null unless it has a result.
const CTableWrapper* ReportTable(const vdCompareSession& session);
