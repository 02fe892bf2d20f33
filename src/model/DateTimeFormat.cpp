// Element-wise date formatting for reports and print headers, and Asian listing date clean-up.
#include "model/DateTimeFormat.h"

#include <cwctype>

namespace korta_util {

namespace {

const wchar_t* const kElements[] = {L"h",   L"hh",   L"H",  L"HH",  L"m",    L"mm",  L"s",   L"ss",  L"t",
                                    L"tt",  L"d",    L"dd", L"ddd", L"dddd", L"M",   L"MM",  L"MMM", L"MMMM",
                                    L"yy",  L"yyyy", L"D",  L"DDD", L"w",    L"ww",  L"~",   L"/",   L":"};
constexpr unsigned char kLastType = 27;

wxString Plain(int n) { return wxString::Format("%d", n); }
wxString WithZero(int n) { return (n <= 9 ? "0" : "") + Plain(n); }

bool IsTimeType(unsigned char t) { return (t >= 1 && t <= 10) || t == 27; }
bool IsDateType(unsigned char t) { return (t >= 11 && t <= 24) || t == 26; }

} // namespace

unsigned char GetDateTimeFormatData(const wxString& sFormatElement)
{
    for (unsigned char t = 1; t <= kLastType; ++t)
        if (sFormatElement == kElements[t - 1])
            return t;
    return 0;
}

wxString GetUsersDateTimeString(unsigned char btType, const wxString& sFormatString, const wxDateTime* pTime,
                                bool bDate, bool bTime)
{
    if (!pTime || !pTime->IsValid())
        return wxString();
    if (btType == 0 || btType > kLastType)
        return sFormatString;
    if ((IsTimeType(btType) && !bTime) || (IsDateType(btType) && !bDate))
        return wxString();
    const wxDateTime::Tm tm = pTime->GetTm(wxDateTime::Local);
    const int hour12 = tm.hour >= 13 ? tm.hour - 12 : tm.hour;
    const int dayOfYear = pTime->GetDayOfYear(wxDateTime::Local);
    const int week = dayOfYear / 7 + 1;
    switch (btType) {
    case 1: return Plain(hour12);
    case 2: return WithZero(hour12);
    case 3: return Plain(tm.hour);
    case 4: return WithZero(tm.hour);
    case 5: return Plain(tm.min);
    case 6: return WithZero(tm.min);
    case 7: return Plain(tm.sec);
    case 8: return WithZero(tm.sec);
    case 9: return tm.hour > 11 ? "P" : "A";
    case 10: return tm.hour > 11 ? "PM" : "AM";
    case 11: return Plain(tm.mday);
    case 12: return WithZero(tm.mday);
    case 13: return wxDateTime::GetWeekDayName(pTime->GetWeekDay(wxDateTime::Local), wxDateTime::Name_Abbr);
    case 14: return wxDateTime::GetWeekDayName(pTime->GetWeekDay(wxDateTime::Local), wxDateTime::Name_Full);
    case 15: return Plain(tm.mon + 1);
    case 16: return WithZero(tm.mon + 1);
    case 17: return wxDateTime::GetMonthName(tm.mon, wxDateTime::Name_Abbr);
    case 18: return wxDateTime::GetMonthName(tm.mon, wxDateTime::Name_Full);
    case 19: {
        const wxString year = Plain(tm.year);
        return year.length() > 2 ? year.Right(2) : year;
    }
    case 20: return Plain(tm.year);
    case 21: return Plain(dayOfYear);
    case 22: return wxString(dayOfYear < 100 ? "0" : "") + (dayOfYear <= 9 ? "0" : "") + Plain(dayOfYear);
    case 23: return Plain(week);
    case 24: return WithZero(week);
    case 25: return " ";
    default: return sFormatString; // the date and time separators
    }
}

void SplitAsianDates(wxString& wsDate, int iLanguage)
{
    wxString spaced;
    int previousKind = -1; // 1 digit, 0 other
    for (wxUniChar c : wsDate) {
        const int kind = (c >= '0' && c <= '9') ? 1 : 0;
        if (previousKind >= 0 && kind != previousKind)
            spaced += ' ';
        spaced += c;
        previousKind = kind;
    }
    const wxString three = wxString(' ') + wxString(wxUniChar(0xFFFD), 3) + ' ';
    const wxString six = wxString(' ') + wxString(wxUniChar(0xFFFD), 6) + ' ';
    if (iLanguage == 1041 || iLanguage == 1042 || iLanguage == 2052 || iLanguage == 1028)
        for (int i = 0; i < 3; ++i)
            spaced.Replace(three, " ");
    if (iLanguage == 2052 || iLanguage == 1028)
        for (int i = 0; i < 2; ++i)
            spaced.Replace(six, " ");
    spaced.Replace(" : ", ":");
    wsDate = spaced;
}

wxString Num2Str(const wchar_t* lpszFormat, unsigned int nNumber)
{
    return lpszFormat ? wxString::Format(wxString(lpszFormat), nNumber) : wxString();
}

} // namespace korta_util
