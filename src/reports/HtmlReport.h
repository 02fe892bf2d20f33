// The HTML report of a compare session: a self-contained page with its style sheet, the header tables (names,
// report type, summary, ignore options) and the result table: a text session's lines in cells with their
// changed characters marked, or a table session's rows cell by cell.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <wx/string.h>

#include "reports/HtmlEscape.h"
#include "reports/SideBySideReport.h"
#include "reports/VDOutput.h"

class vdCompareSession;
class vdReportFile;
struct stHtmlTextRows;

class CHTMLSaver : public CVDOutput {
public:
    explicit CHTMLSaver(vdCompareSession& session) : CVDOutput(&session), m_session(session) {}

    // Writes the page to sResName, replacing it; bHeader false leaves the header tables out. False with why in
    // psError when the session has no result, its style sheet cannot be read or the file cannot be written.
    bool SaveResToFile(const wxString& sResName, bool bHeader, int nShowID, std::wstring* psError);
    // The page, written piece by piece; false when the session has no result, title or style sheet.
    bool WritePage(vdReportFile& out, bool bHeader, int nShowID);
    // The page itself; empty when it cannot be built.
    wxString BuildPage(bool bHeader, int nShowID);
    // Whether the user stopped the last page's rows: the page then ends after the rows written before.
    bool Stopped() const { return m_bStopped; }

private:
    bool WriteHeaderTables(vdReportFile& out);
    void WriteTextTable(vdReportFile& out, int nShowID);
    // Adds what one pane of a row shows to `rows`: its kinds, number, text and changed ranges.
    void GatherPane(stHtmlTextRows& rows, int table, const stSideBySideLine& line, int pairKind);
    // The table session's body (HtmlTableBody.cpp): names, captions, then a row per aligned row pair the show
    // filter keeps, each side's number, the pair's symbol (left side) and its shown columns' cells.
    void CreateTableResult(vdReportFile& out, int filter);

    vdCompareSession& m_session;
    bool m_bStopped = false;
};

// The text as UTF-8 bytes.
std::string ReportUtf8(const wxString& text);
// A name as UTF-8 bytes, escaped as the windows show it (ReportName).
std::string ReportNameUtf8(const wxString& name);
// The symbol cell's text of a pair class (see PutDownBlock_Old): "*", "!&gt;", "&lt;!", "!!" or nothing.
const char* HtmlPairMarker(int kind);
// Text made safe inside HTML elements and attribute values.
wxString HtmlEscape(const wxString& text);
// Appends a cell's UTF-8 text as HTML, tabs as em spaces, line terminators only when shown, each run of the
// characters changedAt tells (by character index) wrapped in a "text_diff" span.
void AppendMarkedHtml(std::string& out, std::string_view text, const std::function<bool(int)>& changedAt,
                      const stHtmlShow& show, int tabLength);
