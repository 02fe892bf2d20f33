// The user's date and time pattern applied to report dates, with the local date order where it gives nothing.
#include "reports/ReportDate.h"

#include "config/Config.h"

namespace {

// Turns a point in time into report text. GetSystemDTF supplies a pattern,
// ParseDateTimeFormatString cuts it into typed runs, and GetDateString renders those runs one
// after another or falls back to plain numbers. ReportDateCode and ReportFileDate chain the three,
// reading the configuration and parsing the pattern again on each call, so no state is kept
// between calls.
constexpr const char* kDateSeparator = "/";
constexpr const char* kTimeSeparator = ":";

wxString WithZero(int n) { return wxString::Format(n < 10 ? "0%d" : "%d", n); }

} // namespace

DateTimeFormatList ParseDateTimeFormatString(const wxString& sFormatString)
{
    DateTimeFormatList list;
    wxString run;
    // Ends the current run. The empty check keeps an empty pattern from adding an element when
    // this is called after the loop.
    const auto close = [&list, &run] {
        if (!run.empty())
            list.push_back({korta_util::GetDateTimeFormatData(run), run});
        run.clear();
    };
    // A run ends where the character changes: "yyyy/M/d" gives "yyyy", "/", "M", "/" and "d".
    for (const wxUniChar c : sFormatString) {
        if (!run.empty() && run.Last() != c)
            close();
        run += c;
    }
    // No later character ends the last run; without this call "H:mm:ss" would lose its "ss".
    close();
    return list;
}

wxString GetSystemDTF(int nLocalDateFormat)
{
    const vdConfig* config = vdConfig::Instance();
    const wxString users = config ? config->FolderSetDateTimeFormat() : wxString();
    if (!users.empty())
        return users;
    const wxString time = " H:mm:ss";
    switch (nLocalDateFormat) {
    case 1: return "d/M/yyyy" + time;
    case 2: return "yyyy/M/d" + time;
    default: return "M/d/yyyy" + time;
    }
}

wxString GetDateString(const wxDateTime* pTime, int nLocalDateFormat, bool bUseUsersFormat, bool bDate, bool bTime,
                       bool bResult, const DateTimeFormatList& list)
{
    if (!pTime || !pTime->IsValid())
        return wxString();
    if (bUseUsersFormat) {
        wxString text;
        for (const stDateTimeFormat& e : list)
            text += korta_util::GetUsersDateTimeString(e.btFormatElementType, e.sFormatElement, pTime, bDate, bTime);
        if (!text.empty())
            return text;
    }
    if (nLocalDateFormat < 0 || nLocalDateFormat > 2)
        nLocalDateFormat = kLocalDateFormat;
    // Tm counts months from 0, hence the added 1.
    const wxDateTime::Tm tm = pTime->GetTm(wxDateTime::Local);
    const int day = tm.mday, month = tm.mon + 1, year = tm.year;
    wxString text;
    if (bDate) {
        const auto join = [](int a, int b, int c) {
            return wxString::Format("%d", a) + kDateSeparator + wxString::Format("%d", b) + kDateSeparator +
                   wxString::Format("%d", c);
        };
        // For 5 December 2023, order 1 gives "5/12/2023 ", order 2 "2023/12/5 " and order 0
        // "12/5/2023 ". The trailing space parts the date from the time and stays when no time
        // follows.
        text = (nLocalDateFormat == 1 ? join(day, month, year)
                                      : nLocalDateFormat == 2 ? join(year, month, day) : join(month, day, year)) +
               " ";
    }
    if (bTime) {
        text += wxString::Format("%d", tm.hour) + kTimeSeparator + WithZero(tm.min);
        if (bResult)
            text += kTimeSeparator + WithZero(tm.sec);
    }
    return text;
}

wxString ReportDateCode(const wxDateTime& time, wchar_t code)
{
    const wxString pattern = GetSystemDTF(kLocalDateFormat);
    if (!pattern.empty() && (code == L'x' || code == L'X')) {
        const DateTimeFormatList list = ParseDateTimeFormatString(pattern);
        if (code == L'X')
            return GetDateString(&time, kLocalDateFormat, true, false, true, true, list);
        // The numeric fallback leaves a space after the date, so the right end is trimmed.
        wxString date = GetDateString(&time, kLocalDateFormat, true, true, false, true, list);
        return date.Trim(true);
    }
    return time.Format(wxString(L"%") + code);
}

wxString ReportFileDate(const wxDateTime& time)
{
    return GetDateString(&time, kLocalDateFormat, true, true, true, true,
                         ParseDateTimeFormatString(GetSystemDTF(kLocalDateFormat)));
}
