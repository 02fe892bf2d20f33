// Dates and sizes of folder result rows: the in-place date format engine and the byte-count text.
#pragma once

#include <cstdint>

#include <wx/datetime.h>
#include <wx/string.h>

class CDateSizeOutput {
public:
    // The default row format of the settings: M/d/yyyy h:mm:ss tt.
    CDateSizeOutput();

    static wxString GetSystemDateTimeSeparator(bool bDate) { return bDate ? "/" : ":"; }
    static int GetLocalDateFormat() { return 0; }
    // The folder-view format when set; otherwise d/M/yyyy (1), yyyy/M/d (2) or M/d/yyyy, then " H:mm:ss".
    static wxString GetSystemDTF(int iLocalDateOrder, const wxString& sFolderViewFormat);
    static int ConsecutiveCountOfChar(wxChar c, std::size_t nStart, const wxString& sText);
    // Expands the format in place for the time (local zone), run of letters by run of letters.
    // bMilliseconds: the seconds are followed by a point and the milliseconds.
    static void GetDateTimeString(wxString& strWindowText, const wxDateTime& tmModificationTime, int nAlignment,
                                  bool bMilliseconds = false);

    // The row's date text (malloc'ed, replacing the old one); a 1970 time gives "".
    void GetTimeOutPutData(wchar_t*& ptcszBuffer, const wxDateTime& cTime, bool bExist) const;
    // The date text of a valid time in the row format; a 1970 time gives "".
    wxString TimeText(const wxDateTime& cTime, bool bMilliseconds = false) const;
    wxString GetCurrentTimeString() const;
    // Bytes with the locale's thousands separator (bExist) or plain digits; no units.
    static void GetSizeOutPutData(wchar_t*& ptcszBuffer, std::uint64_t nSize, bool bExist);
    static wxString SizeText(std::uint64_t nSize, bool bExist);

    wxString m_sFMS_DateTimeFormatString;
};
