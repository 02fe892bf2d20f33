// Header and footer templates: "&l", "&c", "&r" choose the part, "&f"/"&n" name the files, "&p"/"&t" number
// the pages and "%" codes give each file's date; other text goes to the public record, or after a file code
// to every file's record.
#include "reports/ReportHeader.h"

#include <algorithm>
#include <memory>
#include <cwchar>
#include <string>

#include <sys/stat.h>

#include <wx/datetime.h>
#include <wx/filename.h>

#include "config/Config.h"
#include "reports/ReportDate.h"
#include "reports/ReportFile.h"
#include "reports/TextReport.h"
#include "session/SessionDetails.h"

namespace {

// Expands the configured header or footer template in one pass and writes the result as aligned
// report lines. GetStrHeaderOrFooter reads the template character by character, keeping the
// current part and whether the next plain character belongs to the files, and Append adds each
// piece to the public record or to those of the files that are set. WriteHeaderOrFooter runs that
// expansion without page numbers and sends the filled records to the report file.
enum class Part { Left, Centre, Right };

// The letters accepted after "%". With another letter, as in "%D", both characters go out as plain
// text.
constexpr wchar_t kDateCodes[] = L"aAbBcdHIjmMpSUwWxXyYZz";
constexpr int kFiles = 3;

// Adds text at the end of one part, so the record must have been cleared before its first use.
// What does not fit is cut without notice: one place is kept for the NUL, so a size of 8 with 5
// characters used would leave room for 2.
void Append(stHeaderFooter& record, Part part, const std::wstring& text)
{
    wchar_t* buffer = part == Part::Left     ? record.wcszStringLeft
                      : part == Part::Centre ? record.wcszStringCenter
                                             : record.wcszStringRight;
    const std::size_t used = wcsnlen(buffer, stHeaderFooter::kTextSize);
    const std::size_t room = stHeaderFooter::kTextSize - 1 - std::min<std::size_t>(used, stHeaderFooter::kTextSize - 1);
    const std::size_t n = std::min(room, text.size());
    wmemcpy(buffer + used, text.data(), n);
    buffer[used + n] = L'\0';
}

std::wstring FileLabel(int file) { return L"[ " + std::to_wstring(file) + L" ] "; }

std::wstring NameAndExtension(const std::wstring& path)
{
    const wxFileName name(path);
    return (name.HasExt() ? name.GetName() + "." + name.GetExt() : name.GetName()).ToStdWstring();
}

// The input's time as the session recorded it at loading, else as it is on disk (a compared folder too).
std::time_t FileTime(const vdSessionDetails& d, int file)
{
    // Files are numbered from 1 but this array from 0; a held time of 0 counts as not recorded.
    const std::time_t held = d.m_tFileDate[static_cast<std::size_t>(file - 1)];
    if (held != 0)
        return held;
    struct stat st {};
    return ::stat(wxString(ReportInputPath(d, file)).fn_str(), &st) == 0 ? st.st_mtime : 0;
}

std::wstring FormatDate(std::time_t when, wchar_t code)
{
    return ReportDateCode(wxDateTime(when), code).ToStdWstring();
}

} // namespace

std::wstring ReportInputPath(const vdSessionDetails& d, int file)
{
    const std::wstring& document = d.GetNonTXTName(file);
    // The document's name is used only when the input is marked as converted and that name is not
    // empty; otherwise the plain file name stands.
    return d.m_wNonTXT[static_cast<std::size_t>(file - 1)] && !document.empty() ? document : d.GetFileName(file);
}

void GetStrHeaderOrFooter(const vdSessionDetails& d, int nSelector, int nPage, int nPageCount,
                          ReportHeaderRecords& records, bool bForFile)
{
    for (stHeaderFooter& r : records)
        r = stHeaderFooter{};
    const vdConfig& config = *vdConfig::Instance();
    std::wstring format = (nSelector == kReportHeader ? config.PageHeader() : config.PageFooter()).ToStdWstring();
    if (nSelector == kReportFooter && bForFile) {
        // A file has no pages: the default footer's page number goes.
        const std::size_t page = format.find(L"&rPage:");
        // "&l&f&rPage:&p" becomes "&l&f". The "&p" is searched for from the place of the cut, so
        // one earlier in the template stays.
        if (page != std::wstring::npos) {
            format.erase(page, 7);
            const std::size_t number = format.find(L"&p", page);
            if (number != std::wstring::npos)
                format.erase(number, 2);
        }
    }
    // Indexed by file number, 1 to 3, like the records; index 0 is not used.
    bool set[kFiles + 1] = {false};
    for (int n = 1; n <= kFiles; ++n)
        set[n] = d.IsFileNameSet(n);
    const bool currentTime = config.PageSelectTime() != 0;
    Part part = Part::Left;
    bool perFile = false;
    // Adds a text made for each set file to that file's record, then marks the next plain
    // character as belonging to the files.
    const auto toFiles = [&](const auto& textOf) {
        for (int n = 1; n <= kFiles; ++n)
            if (set[n])
                Append(records[static_cast<std::size_t>(n)], part, textOf(n));
        perFile = true;
    };
    for (std::size_t i = 0; i < format.size(); ++i) {
        const wchar_t c = format[i];
        // At the end of the template this is NUL, so a last "&" or "%" matches no code and is kept
        // as text. The date branch tests for NUL itself because wcschr would also find the list's
        // terminator.
        const wchar_t next = i + 1 < format.size() ? format[i + 1] : L'\0';
        if (c == L'&' && (next == L'l' || next == L'c' || next == L'r')) {
            // The part applies to all records from here on. perFile is left as it is, so in
            // "&f&c-" the "-" goes to the centre of each set file's record.
            part = next == L'l' ? Part::Left : next == L'c' ? Part::Centre : Part::Right;
            ++i;
        } else if (c == L'&' && next == L'f') {
            toFiles([&](int n) { return FileLabel(n) + ReportName(ReportInputPath(d, n)); });
            ++i;
        } else if (c == L'&' && next == L'n') {
            toFiles([&](int n) { return FileLabel(n) + ReportName(NameAndExtension(ReportInputPath(d, n))); });
            ++i;
        } else if (c == L'&' && (next == L'p' || next == L't')) {
            const int value = next == L'p' ? nPage : nPageCount;
            if (value >= 0)
                Append(records[0], part, std::to_wstring(value));
            // A page code ends the files' turn even when its value is below 0 and adds nothing.
            perFile = false;
            ++i;
        } else if (c == L'%' && next != L'\0' && wcschr(kDateCodes, next)) {
            toFiles([&](int n) {
                const std::time_t when = currentTime ? std::time(nullptr) : FileTime(d, n);
                return FormatDate(when, next);
            });
            ++i;
        } else if (c == L'%' && next == L'%') {
            Append(records[0], part, L"%");
            ++i;
        } else if (perFile) {
            // One character after a file code belongs to every file's line.
            for (int n = 1; n <= kFiles; ++n)
                if (set[n])
                    Append(records[static_cast<std::size_t>(n)], part, std::wstring(1, c));
            // Only one character is shared: in "%x, %X" the comma goes to each set file's record
            // and the space after it to the public one.
            perFile = false;
        } else {
            Append(records[0], part, std::wstring(1, c));
        }
    }
    for (stHeaderFooter& r : records)
        r.bDataSet = r.wcszStringLeft[0] || r.wcszStringCenter[0] || r.wcszStringRight[0];
}

void WriteHeaderOrFooter(const vdSessionDetails& details, vdReportFile& file, int nSelector, int onlyFile)
{
    auto records = std::make_unique<ReportHeaderRecords>();
    // The page number and count of -1 make "&p" and "&t" add nothing.
    GetStrHeaderOrFooter(details, nSelector, -1, -1, *records, true);
    for (std::size_t r = 0; r < records->size(); ++r) {
        const stHeaderFooter& record = (*records)[r];
        // The public record is written whatever onlyFile says. Write results are not checked here,
        // since the report file keeps its first failure and Commit then returns false.
        if (record.bDataSet && (r == 0 || onlyFile == 0 || static_cast<int>(r) == onlyFile))
            WriteResFile(&file, korta_util::GetAlignedString(kReportLineWidth, &record) + "\n");
    }
}
