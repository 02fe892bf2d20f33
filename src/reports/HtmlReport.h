// The HTML report of a text session: a self-contained page with its style sheet, the header tables (names,
// report type, summary, ignore options) and the text result table, each pane's lines in cells with their
// changed characters marked.
#pragma once

#include <string>

#include <wx/string.h>

#include "reports/SideBySideReport.h"
#include "reports/VDOutput.h"

class vdCompareSession;
class vdReportFile;

class CHTMLSaver : public CVDOutput {
public:
    explicit CHTMLSaver(vdCompareSession& session) : CVDOutput(&session), m_session(session) {}

    // Writes the page to sResName, replacing it; bHeader false leaves the header tables out. False with why in
    // psError when the session has no text result, its style sheet cannot be read or the file cannot be written.
    bool SaveResToFile(const wxString& sResName, bool bHeader, int nShowID, std::wstring* psError);
    // The page, written piece by piece; false when the session has no text result, title or style sheet.
    bool WritePage(vdReportFile& out, bool bHeader, int nShowID);
    // The page itself; empty when it cannot be built.
    wxString BuildPage(bool bHeader, int nShowID);

private:
    bool WriteHeaderTables(vdReportFile& out);
    void WriteTextTable(vdReportFile& out, int nShowID);
    // The cells of one pane of a row: its number, its marker (outer panes) and its text.
    std::string PaneCells(int table, const stSideBySideLine& line, int pairKind);
    // The text cell of a line, its changed characters in spans.
    std::string DataCell(int table, int index, int cellKind, int pairKind, int lineKind);

    vdCompareSession& m_session;
};

// Text made safe inside HTML elements and attribute values.
wxString HtmlEscape(const wxString& text);
