// The in-place date format engine of result rows and the size texts.
#include "app/DateSizeOutput.h"

#include <cstdlib>
#include <cwchar>

#include <wx/uilocale.h>

namespace {

// Years below this are a missing file's zero time.
constexpr int kNoTimeYear = 1970;

// The decimal digits of a non-negative number, at least `width` of them (zeros in front). Made by hand: the
// formatted print converted its format text on every call and cost most of a result row's texts.
wxString Digits(unsigned long long value, int width = 1)
{
    // Twenty-four characters hold the longest 64-bit value, which has 20 digits. No terminator is
    // stored, because the string is built from pointer and length.
    wchar_t buffer[24];
    wchar_t* end = buffer + 24;
    wchar_t* p = end;
    // The body runs once before the test, so 0 gives "0" and not an empty text.
    do {
        *--p = static_cast<wchar_t>(L'0' + value % 10);
        value /= 10;
    } while (value && p > buffer);
    // Digits(45, 3) first makes "45" and gets one zero in front here: "045". The buffer's start
    // limits the padding.
    while (end - p < width && p > buffer)
        *--p = L'0';
    return wxString(p, static_cast<std::size_t>(end - p));
}

// Printed in two places, the leading space made a '0'.
wxString TwoDigits(int n)
{
    // A negative number must not reach Digits: the cast to unsigned would turn -1 into 4294967295.
    return n < 0 ? wxString::Format("%2d", n) : Digits(static_cast<unsigned>(n), 2);
}

// The caller's pointer must be null or come from malloc or calloc, since it is freed here. If the
// allocation fails, the old text stays in place.
void ReplaceBuffer(wchar_t*& buffer, const wxString& text)
{
    const std::size_t length = text.length();
    // calloc zeroes the extra characters, and these end the text: the copy below writes no
    // terminator.
    auto* fresh = static_cast<wchar_t*>(std::calloc(length + 4, sizeof(wchar_t)));
    if (!fresh)
        return;
    std::wmemcpy(fresh, text.wc_str(), length);
    std::free(buffer);
    buffer = fresh;
}

// The text of a run of `count` copies of `letter`, or false when the engine leaves such a run alone.
// `advance` is how far the position moves on. `tm` is `time` broken down in local time, once for the whole
// format: a break-down for each run of letters cost more than the rest of a row's texts.
bool Expand(wxChar letter, int count, const wxDateTime& time, const wxDateTime::Tm& tm, wxString& text,
            std::size_t& advance)
{
    // Right for numbers even when the text is longer than the run: "M" in December becomes "12",
    // and the position lands on the "2", which is no format letter.
    advance = static_cast<std::size_t>(count);
    auto number = [&](int value) {
        if (count != 1 && count != 2)
            return false;
        if (count == 2)
            text = TwoDigits(value);
        else
            text = value < 0 ? wxString::Format("%d", value) : Digits(static_cast<unsigned>(value));
        return true;
    };
    auto name = [&](const wxString& full) {
        if (count == 3)
            text = full.Left(3);
        else if (count == 4)
            text = full;
        else
            return false;
        // The position must pass the whole name, or its own letters would be expanded next: four
        // characters into "Wednesday", the "s" would turn into the seconds.
        advance = text.length();
        return true;
    };
    switch (letter) {
    // 13 gives 1, while 12 is kept as it is, since its remainder would be 0.
    case 'h': return number(tm.hour > 12 ? tm.hour % 12 : tm.hour);
    case 'H': return number(tm.hour);
    case 'm': return number(tm.min);
    case 's': return number(tm.sec);
    case 't':
        if (count == 1)
            text = tm.hour > 11 ? "p" : "a";
        else if (count == 2)
            text = tm.hour > 11 ? "pm" : "am";
        else
            return false;
        return true;
    case 'd':
        // One or two letters give the day of the month, three or four the weekday's name, short or
        // full.
        return count <= 2 ? number(tm.mday)
                          : name(wxDateTime::GetWeekDayName(time.GetWeekDay(wxDateTime::Local), wxDateTime::Name_Full));
    // wxDateTime counts months from 0, so January needs the 1 added.
    case 'M': return count <= 2 ? number(tm.mon + 1) : name(wxDateTime::GetMonthName(tm.mon, wxDateTime::Name_Full));
    case 'D':
        if (count == 1)
            text = wxString::Format("%d", time.GetDayOfYear(wxDateTime::Local));
        else if (count == 3)
            text = wxString::Format("%03d", time.GetDayOfYear(wxDateTime::Local));
        else
            return false;
        return true;
    case 'y':
        // The first two digits are cut off: 2024 gives "24".
        if (count == 2)
            text = wxString::Format("%d", tm.year).Mid(2);
        else if (count == 4)
            text = tm.year >= 1000 ? Digits(static_cast<unsigned>(tm.year)) : wxString::Format("%4d", tm.year);
        else
            return false;
        return true;
    case 'w': return number(time.GetWeekOfYear(wxDateTime::Monday_First, wxDateTime::Local));
    default: return false;
    }
}

} // namespace

CDateSizeOutput::CDateSizeOutput() : m_sFMS_DateTimeFormatString("M/d/yyyy h:mm:ss tt") {}

wxString CDateSizeOutput::GetSystemDTF(int iLocalDateOrder, const wxString& sFolderViewFormat)
{
    if (!sFolderViewFormat.empty())
        return sFolderViewFormat;
    const wxString d = GetSystemDateTimeSeparator(true), t = GetSystemDateTimeSeparator(false);
    wxString date;
    if (iLocalDateOrder == 1)
        date = "d" + d + "M" + d + "yyyy";
    else if (iLocalDateOrder == 2)
        date = "yyyy" + d + "M" + d + "d";
    else
        date = "M" + d + "d" + d + "yyyy";
    // The hour is "H", from 0 to 23, so no am/pm mark follows. Order 2 gives "yyyy/M/d H:mm:ss".
    return date + " H" + t + "mm" + t + "ss";
}

int CDateSizeOutput::ConsecutiveCountOfChar(wxChar c, std::size_t nStart, const wxString& sText)
{
    int count = 0;
    for (std::size_t i = nStart; i < sText.length() && sText[i] == c; ++i)
        ++count;
    return count;
}

void CDateSizeOutput::GetDateTimeString(wxString& strWindowText, const wxDateTime& tmModificationTime, int /*nAlignment*/,
                                        bool bMilliseconds)
{
    // The text then keeps its format letters; TimeText tests the time before it calls.
    if (!tmModificationTime.IsValid())
        return;
    const wxDateTime::Tm tm = tmModificationTime.GetTm(wxDateTime::Local);
    std::size_t pos = 0;
    while (pos < strWindowText.length()) {
        const wxChar c = strWindowText[pos];
        // A tilde in the format stands for a space.
        if (c == '~') {
            strWindowText[pos] = ' ';
            ++pos;
            continue;
        }
        if (!wxStrchr(wxT("hHmstdMDyw"), c)) {
            ++pos;
            continue;
        }
        const int count = ConsecutiveCountOfChar(c, pos, strWindowText);
        wxString text;
        std::size_t advance = static_cast<std::size_t>(count);
        if (Expand(c, count, tmModificationTime, tm, text, advance)) {
            if (c == 's' && bMilliseconds) {
                // The point and milliseconds lengthen the text, so the position is set anew: 7
                // seconds and 45 milliseconds turn "ss" into "07.045", and it moves on by 6.
                text += "." + Digits(tm.msec, 3);
                advance = text.length();
            }
            strWindowText.replace(pos, static_cast<std::size_t>(count), text);
        }
        // A run that Expand refuses, such as "yyy", is stepped over whole and stays in the text.
        pos += advance;
    }
}

void CDateSizeOutput::GetTimeOutPutData(wchar_t*& ptcszBuffer, const wxDateTime& cTime, bool bExist) const
{
    if (!cTime.IsValid()) {
        // Without a valid time, a missing item's text is emptied, while an existing item keeps the
        // text it had.
        if (!bExist)
            ReplaceBuffer(ptcszBuffer, wxString());
        return;
    }
    ReplaceBuffer(ptcszBuffer, TimeText(cTime));
}

wxString CDateSizeOutput::TimeText(const wxDateTime& cTime, bool bMilliseconds) const
{
    // Validity comes first, because an invalid wxDateTime must not be asked for its year.
    if (!cTime.IsValid() || cTime.GetYear(wxDateTime::Local) == kNoTimeYear)
        return {};
    // A copy is expanded, as the engine overwrites its format and the member serves each later
    // call.
    wxString text = m_sFMS_DateTimeFormatString;
    GetDateTimeString(text, cTime, 0, bMilliseconds);
    return text;
}

wxString CDateSizeOutput::GetCurrentTimeString() const
{
    wchar_t* buffer = nullptr;
    GetTimeOutPutData(buffer, wxDateTime::Now(), true);
    // The buffer is still null when the allocation failed, which gives an empty text.
    const wxString text = buffer ? wxString(buffer) : wxString();
    std::free(buffer);
    return text;
}

void CDateSizeOutput::GetSizeOutPutData(wchar_t*& ptcszBuffer, std::uint64_t nSize, bool bExist)
{
    ReplaceBuffer(ptcszBuffer, SizeText(nSize, bExist));
}

wxString CDateSizeOutput::SizeText(std::uint64_t nSize, bool bExist)
{
    const wxString digits = Digits(nSize);
    const wxString separator = wxUILocale::GetCurrent().GetInfo(wxLOCALE_THOUSANDS_SEP, wxLOCALE_CAT_NUMBER);
    if (!bExist || separator.empty())
        return digits;
    wxString grouped;
    for (std::size_t i = 0; i < digits.length(); ++i) {
        // Counts the digits left: in 1234567 a separator goes in before the 2 (six left) and the 5
        // (three left). The test for i keeps 123456 from starting with one.
        if (i > 0 && (digits.length() - i) % 3 == 0)
            grouped += separator;
        grouped += digits[i];
    }
    return grouped;
}
