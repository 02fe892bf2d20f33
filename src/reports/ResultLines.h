// A text session's result as lines, for the printed pages and the HTML report: the body of the plain-text
// report and the numbered lines of one file.
#pragma once

#include <vector>

#include <wx/string.h>

#include "reports/TextReportLines.h"

class vdCompareSession;

// The classic report body of the session (numbers, the tab-framed markers, texts, "=======" where matching and
// differing lines meet), one entry per line without its line break; empty without compare data.
// nShowID 0 all lines, 1 differences only, 2 matching only.
// With origins given it gets one entry per line: the line table and row the line shows.
std::vector<wxString> TextResultLines(const vdCompareSession& session, unsigned int nShowID,
                                      std::vector<stReportLineOrigin>* origins = nullptr);
// The lines of the file of pane 1, 2 or 3 in their order, each "number\ttext" when the session shows line
// numbers and the text alone otherwise; empty without compare data or a file in that pane.
std::vector<wxString> TextPaneLines(const vdCompareSession& session, int pane);

// One body line taken apart: the number column (pair label included), the kind its marker tells and the text.
enum class ResultLineKind { Plain, Same, Changed, LeftOnly, RightOnly, Related, Separator };
struct stResultLineParts {
    ResultLineKind kind = ResultLineKind::Plain;
    wxString number;
    wxString text;
};
// A line without marker is Plain (all of it the text); "=======" is the Separator.
stResultLineParts SplitResultLine(const wxString& line);
