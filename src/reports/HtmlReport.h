// The HTML report of a text session: its header lines, the result rows marked by kind and the summary, in one
// self-contained page.
#pragma once

#include <string>

#include <wx/string.h>

class vdCompareSession;

class CHTMLSaver {
public:
    explicit CHTMLSaver(vdCompareSession& session) : m_session(session) {}

    // Writes the page to sResName, replacing it; bHeader false leaves the header and footer lines out. False
    // with why in psError when the session has no text result or the file cannot be written.
    bool SaveResToFile(const wxString& sResName, bool bHeader, int nShowID, std::wstring* psError);
    // The page itself.
    wxString BuildPage(bool bHeader, int nShowID) const;

private:
    vdCompareSession& m_session;
};

// Text made safe inside HTML elements and attribute values.
wxString HtmlEscape(const wxString& text);
