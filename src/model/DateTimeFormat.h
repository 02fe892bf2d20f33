// The element-wise date format engine of reports and print headers, and date clean-up of Asian listings.
#pragma once

#include <wx/datetime.h>
#include <wx/string.h>

// One element of a parsed date-time format.
struct stDateTimeFormat {
    unsigned char btFormatElementType = 0;
    wxString sFormatElement;
};

namespace korta_util {

// The type code 1-27 of one format element ("h" 1 ... ":" 27), 0 for anything else.
unsigned char GetDateTimeFormatData(const wxString& sFormatElement);
// One element rendered for a time (local zone); time elements need bTime, date elements bDate.
wxString GetUsersDateTimeString(unsigned char btType, const wxString& sFormatString, const wxDateTime* pTime,
                                bool bDate, bool bTime);
// Spaces between digit runs and other runs, and the replacement-character noise of some languages dropped.
void SplitAsianDates(wxString& wsDate, int iLanguage);
// The number printed with a printf format (as an unsigned 32-bit value); "" without a format.
wxString Num2Str(const wchar_t* lpszFormat, unsigned int nNumber);

} // namespace korta_util
