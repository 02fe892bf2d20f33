// The HTML report of a text session: its header lines, the result rows marked by kind and the summary, in one
// self-contained page.
#pragma once

#include <string>

#include <wx/string.h>

#include "reports/TextReportLines.h"
#include "reports/VDOutput.h"

class vdCompareSession;
class vdReportFile;

// Changed lines show their changed characters in <span class="chg"> elements, as the panes mark them.
class CHTMLSaver : public CVDOutput {
public:
    explicit CHTMLSaver(vdCompareSession& session) : CVDOutput(&session), m_session(session) {}

    // Writes the page to sResName, replacing it; bHeader false leaves the header and footer lines out. False
    // with why in psError when the session has no text result or the file cannot be written.
    bool SaveResToFile(const wxString& sResName, bool bHeader, int nShowID, std::wstring* psError);
    // The page, written piece by piece; false, writing nothing, without a text result.
    bool WritePage(vdReportFile& out, bool bHeader, int nShowID);
    // The page itself.
    wxString BuildPage(bool bHeader, int nShowID);

private:
    // The text of a changed line with its changed characters marked; plain escaped text without marks.
    wxString MarkedText(const stReportLineOrigin& origin);

    vdCompareSession& m_session;
};

// Text made safe inside HTML elements and attribute values.
wxString HtmlEscape(const wxString& text);
