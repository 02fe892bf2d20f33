// The date and time format language of folder views: the scan over a format string and one processor per element
// letter, each replacing its run where it stands.
#include "model/FolderDateFormat.h"

int ConsecutiveCountOfChar(wxUniChar ch, int nFrom, const wxString& strText)
{
    if (nFrom < 0)
        return 0;
    int count = 0;
    for (size_t i = static_cast<size_t>(nFrom); i < strText.length() && strText[i] == ch; ++i)
        ++count;
    return count;
}

namespace korta_util {

namespace {

// The moment being rendered, taken once so that every element of one string shows the same second.
struct Moment {
    wxDateTime when;
    wxDateTime::Tm tm;
};

wxString Decimal(int n) { return wxString::Format("%d", n); }
wxString TwoDigits(int n) { return wxString::Format("%02d", n); }

// Replaces the run of `count` characters at nPos and resumes after what went in.
void Put(wxString& text, int& nPos, int count, const wxString& rendering)
{
    text.replace(static_cast<size_t>(nPos), static_cast<size_t>(count), rendering);
    nPos += static_cast<int>(rendering.length());
}

// The one- and two-letter numeric elements: no padding, or two digits.
void ProcessNumber(wxString& text, int& nPos, wxUniChar letter, int value)
{
    const int n = ConsecutiveCountOfChar(letter, nPos, text);
    if (n == 1)
        Put(text, nPos, n, Decimal(value));
    else if (n == 2)
        Put(text, nPos, n, TwoDigits(value));
    else
        nPos += n;
}

void ProcessTwelveHoursFormat(wxString& text, int& nPos, const Moment& m)
{
    // Only the afternoon is folded back: midnight stays 0 and noon 12.
    ProcessNumber(text, nPos, 'h', m.tm.hour >= 13 ? m.tm.hour - 12 : m.tm.hour);
}

void ProcessTwentyFourHoursFormat(wxString& text, int& nPos, const Moment& m) { ProcessNumber(text, nPos, 'H', m.tm.hour); }
void ProcessMinutesFormat(wxString& text, int& nPos, const Moment& m) { ProcessNumber(text, nPos, 'm', m.tm.min); }
void ProcessSecondsFormat(wxString& text, int& nPos, const Moment& m) { ProcessNumber(text, nPos, 's', m.tm.sec); }

void ProcessAntePostMeridianFormat(wxString& text, int& nPos, const Moment& m)
{
    const int n = ConsecutiveCountOfChar('t', nPos, text);
    const bool afternoon = m.tm.hour >= 12;
    if (n == 1)
        Put(text, nPos, n, afternoon ? "p" : "a");
    else if (n == 2)
        Put(text, nPos, n, afternoon ? "pm" : "am");
    else
        nPos += n;
}

void ProcessDayOfMonthFormat(wxString& text, int& nPos, const Moment& m)
{
    const int n = ConsecutiveCountOfChar('d', nPos, text);
    const wxString name = wxDateTime::GetWeekDayName(m.when.GetWeekDay(wxDateTime::Local), wxDateTime::Name_Full);
    switch (n) {
    case 1: Put(text, nPos, n, Decimal(m.tm.mday)); break;
    case 2: Put(text, nPos, n, TwoDigits(m.tm.mday)); break;
    // The short name is the full name cut, not the locale's own abbreviation.
    case 3: Put(text, nPos, n, name.Left(3)); break;
    case 4: Put(text, nPos, n, name); break;
    default: nPos += n;
    }
}

void ProcessMonthFormat(wxString& text, int& nPos, const Moment& m)
{
    const int n = ConsecutiveCountOfChar('M', nPos, text);
    const wxString name = wxDateTime::GetMonthName(m.tm.mon, wxDateTime::Name_Full);
    const int start = nPos;
    switch (n) {
    case 1: Put(text, nPos, n, Decimal(m.tm.mon + 1)); break;
    case 2: Put(text, nPos, n, TwoDigits(m.tm.mon + 1)); break;
    case 3:
        Put(text, nPos, n, name.Left(3));
        nPos = start + 3;
        break;
    case 4: Put(text, nPos, n, name); break;
    default: nPos += n;
    }
}

void ProcessYearFormat(wxString& text, int& nPos, const Moment& m)
{
    const int n = ConsecutiveCountOfChar('y', nPos, text);
    if (n == 2) {
        const wxString year = Decimal(m.tm.year);
        Put(text, nPos, n, year.length() > 2 ? year.Mid(2) : wxString());
    } else if (n == 4) {
        Put(text, nPos, n, wxString::Format("%4d", m.tm.year));
    } else {
        nPos += n;
    }
}

void ProcessDayOfYearFormat(wxString& text, int& nPos, const Moment& m)
{
    const int n = ConsecutiveCountOfChar('D', nPos, text);
    const int day = m.when.GetDayOfYear(wxDateTime::Local);
    if (n == 1)
        Put(text, nPos, n, Decimal(day));
    else if (n == 3)
        Put(text, nPos, n, wxString::Format("%03d", day));
    else
        nPos += n;
}

void ProcessWeekNumberFormat(wxString& text, int& nPos, const Moment& m)
{
    // Weeks that begin on Monday are the ISO weeks: the first holds the year's first Thursday.
    ProcessNumber(text, nPos, 'w', m.when.GetWeekOfYear(wxDateTime::Monday_First, wxDateTime::Local));
}

void ProcessSpaceFormat(wxString& text, int& nPos, const Moment&) { Put(text, nPos, 1, " "); }

using Processor = void (*)(wxString&, int&, const Moment&);

Processor ProcessorFor(wxUniChar c)
{
    switch (static_cast<wchar_t>(c.GetValue())) {
    case L'h': return ProcessTwelveHoursFormat;
    case L'H': return ProcessTwentyFourHoursFormat;
    case L'm': return ProcessMinutesFormat;
    case L's': return ProcessSecondsFormat;
    case L't': return ProcessAntePostMeridianFormat;
    case L'd': return ProcessDayOfMonthFormat;
    case L'M': return ProcessMonthFormat;
    case L'y': return ProcessYearFormat;
    case L'D': return ProcessDayOfYearFormat;
    case L'w': return ProcessWeekNumberFormat;
    case L'~': return ProcessSpaceFormat;
    default: return nullptr;
    }
}

} // namespace

void RenderFolderDateFormat(wxString& strFormat, const wxDateTime& when)
{
    const Moment moment{when, when.GetTm(wxDateTime::Local)};
    int nPos = 0;
    // The length is read again each round: every replacement changes it.
    while (nPos < static_cast<int>(strFormat.length())) {
        if (Processor process = ProcessorFor(strFormat[static_cast<size_t>(nPos)]))
            process(strFormat, nPos, moment);
        else
            ++nPos;
    }
}

} // namespace korta_util
