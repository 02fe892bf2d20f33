// Report text goes out as UTF-8 so that non-ASCII lines and paths arrive whole in any locale.
#include "reports/ReportFile.h"

bool WriteResFileT(wxFile* h_file, const wxChar* pwsText)
{
    if (!pwsText || !h_file || !h_file->IsOpened())
        return false;
    const wxString text(pwsText);
    const wxScopedCharBuffer utf8 = text.ToUTF8();
    return utf8.length() > 0 && h_file->Write(utf8.data(), utf8.length()) == utf8.length();
}

bool WriteResFile(wxFile* h_file, const wxString& sText)
{
    return sText.empty() || WriteResFileT(h_file, sText.wc_str());
}

void AddLineToResFile(wxFile* hFile, int nLineLength)
{
    if (!hFile || !hFile->IsOpened() || nLineLength <= 0)
        return;
    WriteResFile(hFile, wxString(wxT('-'), static_cast<std::size_t>(nLineLength)) + wxT("\n"));
}
