// Turns one line of an FTP LIST or MLSD answer into one listing entry, in the syntax of the server's system.
#include "net/FtpListingParser.h"

#include <cstring>
#include <ctime>
#include <string_view>

namespace korta {

namespace {

// The limits depend on each other. ParseLine cuts a line to 510 bytes, so a copy with one blank
// appended and the NUL fills 512 exactly, and a buffer of this size can hold the longest piece
// such a line may have. Raising the line limit means raising this one too.
constexpr int kWorkSize = 512;          // room for 510 bytes of a line, one appended separator and the NUL
constexpr int kMaxLineBytes = 510;
constexpr int kMaxNameBytes = FTPDirEntry::kNameSize - 1;
// ParseString refuses a piece that does not fit its buffer instead of cutting it, so these sizes
// are also length checks. A buffer of 12, for instance, admits a mode of ten bytes with one mark
// after it and turns away longer pieces.
constexpr int kNumberBuf = 60;
constexpr int kDateBuf = 32;
constexpr int kPartBuf = 20;
constexpr int kPermissionsBuf = 12;
constexpr int kPermissionsLength = 10;
constexpr int kHpNameBytes = 255;
// Field values are capped well below int's range so the year rules' additions cannot overflow.
constexpr long long kMaxFieldValue = 999999999;

constexpr const char* kBlank = " \t";
constexpr const char* kSpace = " ";
constexpr const char* kLinkArrow = " -> ";

const char* const Month[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// Accented letters are single Latin-1 bytes, which keeps each name at the three bytes MonthPiece
// asks for; the same name in UTF-8 would be longer and not match. The last entry spells its "c" as
// \x63 because a plain "c" after \xe9 would be read as another hex digit.
const char* const MonthFrench[12] = {"Jan", "F\xe9v", "Mar", "Avr", "Mai", "Jun",
                                     "Jul", "Ao\xfb", "Sep", "Oct", "Nov", "D\xe9\x63"};
const char* const MonthGerman[12] = {"Jan", "Feb", "M\xe4r", "Apr", "Mai", "Jun",
                                     "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
const char* const MonthSwedish[12] = {"Jan", "Feb", "Mar", "Apr", "Maj", "Jun",
                                      "Jul", "Aug", "Sep", "Okt", "Nov", "Dec"};

// Letter case is folded for ASCII only, whatever the locale: listings carry bytes of any charset.
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool StartsNoCase(const char* s, const char* prefix)
{
    for (; *prefix; ++s, ++prefix)
        if (*s == '\0' || AsciiLower(*s) != AsciiLower(*prefix))
            return false;
    return true;
}

bool EqualsNoCase(const char* a, const char* b) { return StartsNoCase(a, b) && std::strlen(a) == std::strlen(b); }

// strchr also finds the terminating NUL of sepChars, so without the first test the end of a string
// would count as a separator and the tokenising loops would run past it.
bool IsSep(char c, const char* sepChars) { return c != '\0' && std::strchr(sepChars, c) != nullptr; }

// Reads digits up to the first other byte and knows no sign. Text without leading digits gives 0,
// which callers cannot tell from a written "0"; the day checks therefore refuse values below 1.
long long LeadingNumber(const char* s)
{
    long long value = 0;
    for (; *s >= '0' && *s <= '9'; ++s)
        if (value <= kMaxFieldValue)
            value = value * 10 + (*s - '0');
    return value;
}

int ClampField(long long value) { return static_cast<int>(value > kMaxFieldValue ? kMaxFieldValue : value); }

// Piece `index` as a number, or `fallback` when there is none.
int PieceInt(const char* str, const char* sepChars, int index, int fallback)
{
    // The fallback covers a piece that is missing or too long. A piece that is there but starts
    // with no digit gives 0, not the fallback.
    long long value = 0;
    return ParseString(str, sepChars, index, value) ? ClampField(value) : fallback;
}

// The month (1 to 12) a token names in any of the tables, or 0.
int MonthOf(const char* token)
{
    // No spelling stands for different months in two of the tables, so the order in which they are
    // searched does not change the result. "Mai" gives 5 from the French or the German table.
    for (int m = 0; m < 12; ++m)
        for (const char* const* table : {Month, MonthFrench, MonthGerman, MonthSwedish})
            if (EqualsNoCase(token, table[m]))
                return m + 1;
    return 0;
}

// Piece `index` when it is exactly three bytes and names a month; else 0.
int MonthPiece(const char* line, int index)
{
    char token[kPartBuf];
    if (!ParseString(line, kBlank, index, token, sizeof token) || std::strlen(token) != 3)
        return 0;
    return MonthOf(token);
}

// Two digits split at 80: 24 gives 2024 and 99 gives 1999. A count of years since 1900 is
// understood as well, so 124 gives 2024, while a full year such as 2024 passes unchanged.
int YearRuleA(int v) { return v < 80 ? 2000 + v : (v <= 1900 ? 1900 + v : v); }
// Used for AS/400 and MVS dates, with the split at 70: 70 gives 1970, 69 gives 2069, and a full
// year from 1900 on stays.
int YearRuleB(int v) { return v >= 1900 ? v : (v >= 70 && v <= 99 ? 1900 + v : 2000 + v); }
// Used for Stratus dates, with the split at 80: 80 gives 1980, 79 gives 2079, and values from 100
// on stay as written.
int YearRuleC(int v) { return v >= 100 ? v : (v >= 80 ? 1900 + v : 2000 + v); }

// A listing shows a time instead of a year for recent entries: the year that puts the month in the past.
int YearRuleD(int month)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const int year = local.tm_year + 1900;
    // tm_mon counts from 0, hence the + 1. In March a "Nov" entry gets last year, while "Mar" and
    // "Jan" get this year. The day is not compared, so a later day of the current month still
    // falls in this year.
    return month > local.tm_mon + 1 ? year - 1 : year;
}

// Copies at most `room - 1` bytes of `src`, always terminating.
void CopyCut(char* dst, const char* src, std::size_t room)
{
    // `room` must be at least 1, since the NUL is always written, and the two buffers must not
    // overlap because memcpy does the copying.
    std::size_t n = std::strlen(src);
    if (n >= room)
        n = room - 1;
    std::memcpy(dst, src, n);
    dst[n] = '\0';
}

// The name piece into fileName; then, for no link, the rest of the line from that piece when it fits, so that
// names with blanks survive.
void TakeName(FTPDirEntry* di, const char* line, const char* sepChars, int index, bool withRest)
{
    // isLink must be settled before this call, because a link keeps just the one piece while "my
    // file.txt" needs the rest of the line. A missing piece leaves fileName empty, since the
    // tokeniser clears the buffer first. When the rest is too long for a name, the single piece
    // stands.
    const int at = ParseStringRetIndex(line, sepChars, index, di->fileName, FTPDirEntry::kNameSize);
    if (at < 0 || !withRest || di->isLink)
        return;
    const char* rest = line + at;
    if (std::strlen(rest) <= static_cast<std::size_t>(kMaxNameBytes))
        CopyCut(di->fileName, rest, FTPDirEntry::kNameSize);
}

// A UNIX mode piece: ten letters, or ten and the mark ls adds for an access list ("+"), a security context (".")
// or extended attributes ("@").
bool TakeUnixMode(const char* line, char (&perms)[kPermissionsBuf])
{
    if (!ParseString(line, kBlank, 0, perms, sizeof perms))
        return false;
    const std::size_t length = std::strlen(perms);
    return length == kPermissionsLength ||
           (length == kPermissionsLength + 1 && std::strchr("+.@", perms[kPermissionsLength]));
}

void TakePermissions(FTPDirEntry* di, const char* line, bool linkTest)
{
    char perms[kPermissionsBuf];
    if (!TakeUnixMode(line, perms))
        return;
    static constexpr char kLetters[] = "rwxrwxrwx";
    // These are decimal numbers whose digits read like an octal mode: "rwxr-xr-x" adds up to
    // 400+200+100+40+10+4+1, the decimal number 755. A letter other than the expected one, such as
    // "s" in an execute place, adds nothing.
    static constexpr int kBits[] = {400, 200, 100, 40, 20, 10, 4, 2, 1};
    // The bits are added to what is there, so permissions must be 0 before the call or an earlier
    // value would mix in. Callers reach this after ParseLine, the parser itself or Clear has
    // zeroed it.
    for (int i = 0; i < 9; ++i)
        if (perms[i + 1] == kLetters[i])
            di->permissions += kBits[i];
    if (linkTest && perms[0] == 'l')
        di->isLink = true;
}

// Sets the mark but does not clear it, so isLink has to be false beforehand; ParseLine sees to
// that before it picks a parser.
void TestLink(FTPDirEntry* di, const char* line)
{
    if (std::strstr(line, kLinkArrow))
        di->isLink = true;
}

// A UNIX line is a link when its mode says so; " -> " says so only where no mode does, for a file's own name may
// hold it.
void TestUnixLink(FTPDirEntry* di, const char* line)
{
    char perms[kPermissionsBuf];
    if (TakeUnixMode(line, perms))
        di->isLink = perms[0] == 'l';
    else
        TestLink(di, line);
}

// A UNIX line's name: all that follows the one blank after the date piece, so blanks at its start and runs of
// blanks inside it stay the name's own; a link's name ends before its " -> target". A rest too long for a name
// falls back to the name piece.
void TakeUnixName(FTPDirEntry* di, const char* line, int dateIndex)
{
    // dateIndex is the last piece before the name, a clock time or a year. The name is then cut
    // out by position in the line, not by piece, because the tokeniser would swallow the blanks
    // that belong to it.
    char date[kDateBuf];
    const int at = ParseStringRetIndex(line, kBlank, dateIndex, date, sizeof date);
    const char* rest = at < 0 ? nullptr : line + at + std::strlen(date);
    if (!rest || !IsSep(rest[0], kBlank) || rest[1] == '\0') {
        TakeName(di, line, kBlank, dateIndex + 1, true);
        return;
    }
    // ls right-aligns a year under the clock times, so one blank follows it and any more are the name's; a year
    // written left is padded after it instead, and that padding is not the name's.
    const bool leftYear = !std::strchr(date, ':') && at >= 2 && !IsSep(line[at - 2], kBlank);
    // Stops at the last blank before the name, so that rest + 1 below is the name's first byte in
    // both layouts.
    while (leftYear && IsSep(rest[0], kBlank) && IsSep(rest[1], kBlank))
        ++rest;
    if (rest[1] == '\0') {
        TakeName(di, line, kBlank, dateIndex + 1, true);
        return;
    }
    std::string_view name(rest + 1);
    // "a -> b" gives "a". When the arrow is missing, find returns npos and substr keeps the whole
    // rest.
    if (di->isLink)
        name = name.substr(0, name.find(kLinkArrow));
    if (name.size() > static_cast<std::size_t>(kMaxNameBytes)) {
        TakeName(di, line, kBlank, dateIndex + 1, true);
        return;
    }
    std::memcpy(di->fileName, name.data(), name.size());
    di->fileName[name.size()] = '\0';
}

bool IsDirByte(char c) { return c == 'd' || c == 'D'; }

void SetDate(FTPDirEntry* di, int year, int month, int day)
{
    di->year = year;
    di->month = month;
    di->day = day;
}

void SetTime(FTPDirEntry* di, int hour, int minute, int second)
{
    di->hour = hour;
    di->minute = minute;
    di->second = second;
}

// "HH:MM" or "HH:MM:SS" into the time fields, each left as it is when missing.
void TakeClock(FTPDirEntry* di, const char* piece, const char* sepChars)
{
    // A piece without a separator, such as "10", has no parts by ParseStringRetIndex's rule, so
    // the hour too keeps its old value and is not read as 10.
    di->hour = PieceInt(piece, sepChars, 0, di->hour);
    di->minute = PieceInt(piece, sepChars, 1, di->minute);
    di->second = PieceInt(piece, sepChars, 2, di->second);
}

// Up to `count` bytes at `s` as a number; `fallback` without any.
int FixedInt(const char* s, std::size_t count, int fallback)
{
    // The zero-filled buffer ends the number after at most seven bytes, and reading stops earlier
    // at a NUL, so the caller may point near the end of a string. With count 2, "30PM" gives 30.
    // Bytes that are no digits give 0, not the fallback.
    char part[8] = {};
    std::size_t n = 0;
    while (n < count && n < sizeof part - 1 && s[n] != '\0') {
        part[n] = s[n];
        ++n;
    }
    return n == 0 ? fallback : ClampField(LeadingNumber(part));
}

void TrimEnd(char* s, const char* chars)
{
    std::size_t n = std::strlen(s);
    while (n > 0 && std::strchr(chars, s[n - 1]))
        s[--n] = '\0';
}

// A name ending in "/" is a folder's; the "/" is not part of it.
bool StripFolderSlash(char* name)
{
    const std::size_t n = std::strlen(name);
    if (n == 0 || name[n - 1] != '/')
        return false;
    name[n - 1] = '\0';
    return true;
}

} // namespace

// The MLSD, HP 3000 and ParseAltAutoLine parsers call this before they fill the entry. The others
// do not, so with them a field the line lacks may keep what the caller's entry held. Resetting hp
// releases the columns of an earlier HP 3000 line.
void FTPDirEntry::Clear()
{
    std::memset(fileName, 0, sizeof fileName);
    fileSize = 0;
    day = month = year = hour = minute = second = permissions = 0;
    isDir = isLink = dateOnly = false;
    hp.reset();
}

// Accepts a name that can stand as one path component: "a..b" and "..." pass, while "a/b", ".."
// and the empty name do not. The parameter is a string_view so that a NUL inside the name can be
// seen; a plain C string would just end there.
bool IsSafeMirrorName(std::string_view name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

// Finds piece `index`, counted from 0, copies it to buf and returns its offset in str, which lets
// callers take the rest of the line from there. A run of separators counts as one, and leading
// ones are skipped: in " a  bc d", split at blanks, piece 1 is "bc" at offset 4. On failure the
// result is -1 and buf is empty.
int ParseStringRetIndex(const char* str, const char* sepChars, int index, char* buf, int buflen)
{
    if (buf && buflen > 0)
        buf[0] = '\0';
    // A string with no separator at all has no pieces here, not even piece 0. Several parsers rest
    // on this rule or work round it, by appending a blank or by taking the whole line themselves,
    // so changing it would change what they accept.
    if (!str || !sepChars || index < 0 || !std::strpbrk(str, sepChars))
        return -1;
    int piece = 0;
    const char* p = str;
    while (*p) {
        while (IsSep(*p, sepChars))
            ++p;
        if (!*p)
            break;
        const char* start = p;
        while (*p && !IsSep(*p, sepChars))
            ++p;
        if (piece++ != index)
            continue;
        const long len = p - start;
        // A piece is copied whole or not at all; buflen must exceed its length to leave room for
        // the NUL.
        if (!buf || buflen <= len)
            return -1;
        std::memcpy(buf, start, static_cast<std::size_t>(len));
        buf[len] = '\0';
        return static_cast<int>(start - str);
    }
    return -1;
}

bool ParseString(const char* str, const char* sepChars, int index, char* buf, int buflen)
{
    return ParseStringRetIndex(str, sepChars, index, buf, buflen) >= 0;
}

// The value is written on success only, so callers can set a default first and ignore the result.
bool ParseString(const char* str, const char* sepChars, int index, long long& value)
{
    char buf[kNumberBuf];
    if (!ParseString(str, sepChars, index, buf, sizeof buf))
        return false;
    value = LeadingNumber(buf);
    return true;
}

bool ParseString(const char* str, const char* sepChars, int index, long& value)
{
    long long wide = 0;
    if (!ParseString(str, sepChars, index, wide))
        return false;
    value = static_cast<long>(wide);
    return true;
}

// Unlike ParseStringRetIndex, this counts a non-empty string without separators as one piece.
// ParseMVSLine relies on the difference to recognise a line that is nothing but a member name.
int GetParseStringPieces(const char* str, const char* sepChars)
{
    if (!str || !sepChars)
        return 0;
    int pieces = 0;
    for (const char* p = str; *p;) {
        while (IsSep(*p, sepChars))
            ++p;
        if (!*p)
            break;
        ++pieces;
        while (*p && !IsSep(*p, sepChars))
            ++p;
    }
    return pieces;
}

std::string ParseFact(const char* line, const char* factName)
{
    if (!line || !factName || !*factName)
        return {};
    const std::size_t nameLen = std::strlen(factName);
    // The name is sought at each position without regard to letter case, and the first hit
    // decides. It must include the "=", for the value starts right behind it: "size=" in
    // "type=file;size=12;" gives "12". A value not closed by ";" counts as empty.
    for (const char* p = line; *p; ++p) {
        if (!StartsNoCase(p, factName))
            continue;
        const char* value = p + nameLen;
        const char* end = std::strchr(value, ';');
        return end ? std::string(value, end) : std::string();
    }
    return {};
}

// Reads the name, size, date and time from pieces 0 to 3, with just the name's place adjustable.
// "A.TXT;1 12 5-MAR-2024 10:20:30" gives 12 as size and 5 March 2024, 10:20:30; the version ";1"
// stays in the name.
bool ParseVMSLine(FTPDirEntry* di, const char* line, int iNameIndex)
{
    char work[kWorkSize];
    CopyCut(work, line, kWorkSize - 1);
    // The appended blank gives even a line of a single word a separator, without which the
    // tokeniser would find no name. The copy above leaves one byte free for it.
    std::strcat(work, kSpace);

    ParseString(work, kBlank, iNameIndex < 0 ? 0 : iNameIndex, di->fileName, FTPDirEntry::kNameSize);
    // A folder is known by ".DIR" in capitals anywhere in the name, as in "SUB.DIR;1".
    di->isDir = std::strstr(di->fileName, ".DIR") != nullptr;
    long long size = 0;
    if (ParseString(work, kBlank, 1, size))
        di->fileSize = size;
    // Defaults come first, so a line whose date or month cannot be read still yields a definite
    // date.
    SetDate(di, 1970, 1, 1);
    SetTime(di, 0, 0, 0);

    char date[kDateBuf], token[kPartBuf];
    if (ParseString(work, kBlank, 2, date, sizeof date) && ParseString(date, "-", 1, token, sizeof token)) {
        if (const int month = MonthOf(token)) {
            di->month = month;
            di->day = PieceInt(date, "-", 0, di->day);
            long long year = 0;
            if (ParseString(date, "-", 2, year))
                di->year = YearRuleA(ClampField(year));
        }
    }
    char time[kDateBuf];
    if (ParseString(work, kBlank, 3, time, sizeof time)) {
        long long part = 0;
        if (ParseString(time, ":", 0, part)) {
            di->hour = ClampField(part);
            if (ParseString(time, ":", 1, part)) {
                di->minute = ClampField(part);
                if (ParseString(time, ":", 2, part))
                    di->second = ClampField(part);
            }
        }
    }
    return true;
}

// Day, month token and year of a DD-MMM-YY piece; the date keeps its defaults unless the month is named.
void TakeDayMonthYear(FTPDirEntry* di, const char* date)
{
    char token[kPartBuf];
    if (!ParseString(date, "-", 1, token, sizeof token))
        return;
    const int month = MonthOf(token);
    if (!month)
        return;
    // "05-Mar-24" gives day 5, month 3 and, by YearRuleA, 2024.
    di->month = month;
    di->day = PieceInt(date, "-", 0, di->day);
    long long year = 0;
    if (ParseString(date, "-", 2, year))
        di->year = YearRuleA(ClampField(year));
}

bool ParseTDLine(FTPDirEntry* di, const char* line, int iNameIndex, int iSizeIndex)
{
    char work[kWorkSize];
    CopyCut(work, line, kWorkSize - 1);
    std::strcat(work, kSpace);

    ParseString(work, kBlank, iNameIndex < 0 ? 0 : iNameIndex, di->fileName, FTPDirEntry::kNameSize);
    char second[kPartBuf];
    // Turns away the column heading, known by its first two words starting with "File" and "Code".
    // Both are tested, so an entry whose name merely starts with "File" is kept.
    if (StartsNoCase(di->fileName, "File") && ParseString(work, kBlank, 1, second, sizeof second) &&
        StartsNoCase(second, "Code"))
        return false;
    long long size = 0;
    if (ParseString(work, kBlank, iSizeIndex < 0 ? 2 : iSizeIndex, size))
        di->fileSize = size;
    SetDate(di, 1970, 1, 1);
    SetTime(di, 0, 0, 0);
    char date[kDateBuf];
    // The date and time are always pieces 3 and 4 here; the index arguments move just the name and
    // the size.
    if (ParseString(work, kSpace, 3, date, sizeof date))
        TakeDayMonthYear(di, date);
    char time[kDateBuf];
    if (ParseString(work, kSpace, 4, time, sizeof time))
        TakeClock(di, time, ":");
    di->isDir = false;
    return true;
}

bool ParseBS2000Line(FTPDirEntry* di, const char* line, ServerType serverType, int iNameIndex, int iSizeIndex)
{
    di->month = 1;
    di->day = 1;
    di->isDir = false;
    if (serverType == ServerTypeBS2000) {
        // The entry is the catalogue path from the first ":" on; trailing blanks are layout, not name.
        const char* colon = std::strchr(line, ':');
        // The name keeps its leading ":", so "12 :A:$B.C" gives ":A:$B.C". A line without a colon
        // is no entry.
        if (!colon)
            return false;
        if (std::strlen(colon) <= static_cast<std::size_t>(kMaxNameBytes))
            CopyCut(di->fileName, colon, FTPDirEntry::kNameSize);
        TrimEnd(di->fileName, " \t\r\n");
        return true;
    }
    const int nameIndex = iNameIndex < 0 ? 0 : iNameIndex;
    // With the default name column, a line without a space is taken whole, since the tokeniser
    // finds no piece in it. With an explicit column the name stays empty instead, because the
    // caller asked for a particular place.
    if (!ParseString(line, kSpace, nameIndex, di->fileName, FTPDirEntry::kNameSize) && iNameIndex < 0 &&
        !std::strchr(line, ' ') && std::strlen(line) <= static_cast<std::size_t>(kMaxNameBytes))
        CopyCut(di->fileName, line, FTPDirEntry::kNameSize);
    di->fileSize = 0;
    // There is no default size column here: -1 means the listing carries no size, and the entry
    // gets 0.
    if (iSizeIndex != -1) {
        long long size = 0;
        if (ParseString(line, kSpace, iSizeIndex, size))
            di->fileSize = size;
    }
    return true;
}

// Expects date, time, size or "<DIR>", and name. "03-15-24 02:30PM <DIR> My Files" gives 15 March
// 2024, 14:30, a folder, and the name "My Files" when long names are on, else "My".
bool ParseDOSLine(FTPDirEntry* di, const char* line, int iNameIndex, int iSizeIndex, bool bLongNameSupport)
{
    TakeName(di, line, kBlank, iNameIndex < 0 ? 3 : iNameIndex, bLongNameSupport);
    char sizeOrDir[kNumberBuf];
    if (ParseString(line, kSpace, 2, sizeOrDir, sizeof sizeOrDir))
        di->isDir = sizeOrDir[0] != '\0' && IsDirByte(sizeOrDir[1]);
    long long size = 0;
    if (ParseString(line, kSpace, iSizeIndex < 0 ? 2 : iSizeIndex, size))
        di->fileSize = size;
    SetDate(di, 1900, 1, 1);
    SetTime(di, 12, 0, 0);

    char date[kPartBuf];
    if (ParseString(line, kSpace, 0, date, sizeof date)) {
        di->month = PieceInt(date, "-", 0, di->month);
        di->day = PieceInt(date, "-", 1, di->day);
        if (std::strlen(date) > 6)
            di->year = YearRuleA(FixedInt(date + 6, 2, 0));
    }
    char time[kPartBuf];
    if (ParseString(line, kSpace, 1, time, sizeof time)) {
        di->hour = PieceInt(time, ":", 0, di->hour);
        const std::size_t len = std::strlen(time);
        if (len > 3)
            di->minute = FixedInt(time + 3, 2, di->minute);
        // Looks at the byte right behind "HH:MM". 12 PM stays 12, 12 AM becomes 0 and 2 PM becomes
        // 14; a time without such a letter is taken as a 24-hour one.
        const char half = len > 5 ? time[5] : '\0';
        if ((half == 'P' || half == 'p') && di->hour < 12)
            di->hour += 12;
        else if ((half == 'A' || half == 'a') && di->hour == 12)
            di->hour = 0;
    }
    return true;
}

// Uses the month name as an anchor, because the number of owner and group columns before it
// varies. In "-rw-r--r-- 1 u g 1234 Mar 5 10:20 a b" the month is piece 5, so the size is piece 4,
// the day piece 6, the time piece 7, and what follows is the name "a b".
bool ParseAutoLine(FTPDirEntry* di, const char* line, bool& bNotDOS)
{
    di->permissions = 0;
    TestUnixLink(di, line);
    const int n = GetParseStringPieces(line, kBlank);
    if (n < 3)
        return false;
    int i = 1;
    int month = 0;
    // The search starts behind the mode and stops where a day can still follow. The loop leaves i
    // at the month, and the places of the other columns are counted from there.
    for (; i <= n - 2 && !(month = MonthPiece(line, i)); ++i) {
    }
    if (!month)
        return false;
    di->month = month;
    long long day = 0;
    // Text in the day's place reads as 0 and fails the range test, so a three-letter word that
    // merely looks like a month does not pass for a date unless a plausible day follows it.
    if (!ParseString(line, kBlank, i + 1, day) || day < 1 || day > 31)
        return false;
    di->day = static_cast<int>(day);
    di->year = 1990;
    SetTime(di, 12, 0, 0);

    char third[kDateBuf];
    int nameIndex = i + 3;
    if (ParseString(line, kBlank, i + 2, third, sizeof third) && std::strchr(third, ':')) {
        TakeClock(di, third, ":");
        // Seconds are dropped even when the clock piece shows them. A clock here also means that
        // the year is not written, so YearRuleD supplies it.
        di->second = 0;
        di->year = YearRuleD(di->month);
    } else {
        long long year = 0;
        if (!ParseString(line, kBlank, i + 2, year))
            return false;
        di->year = ClampField(year);
        di->dateOnly = true;
        char fourth[kDateBuf];
        // Some listings show both a year and a clock. The piece is taken as the clock only when
        // another follows it to serve as the name; in "Mar 5 2024 10:20" the last piece is itself
        // the name.
        if (i + 3 < n - 1 && ParseString(line, kBlank, i + 3, fourth, sizeof fourth) &&
            std::strchr(fourth, ':')) {
            di->hour = PieceInt(fourth, ":", 0, di->hour);
            di->minute = PieceInt(fourth, ":", 1, di->minute);
            di->dateOnly = false;
            // The caller's state keeps this mark for the following lines, so that ParseLine no
            // longer hands lines starting with a digit to ParseDOSLine.
            bNotDOS = true;
            nameIndex = i + 4;
        }
    }
    TakeUnixName(di, line, nameIndex - 1);
    // Must run after the name is taken, since it works on fileName and removes the slash from it.
    if (StripFolderSlash(di->fileName))
        di->isDir = true;
    else
        di->isDir = IsDirByte(line[0]);
    long long size = 0;
    if (ParseString(line, kBlank, i - 1, size))
        di->fileSize = size;
    TakePermissions(di, line, true);
    return true;
}

// Reads the three parts of a numeric date "Y-M-D" or "D-M-Y" (by "-" or "."); four bytes mark the year.
void TakeNumericDate(FTPDirEntry* di, const char* date)
{
    constexpr const char* kDateSeps = "-.";
    constexpr int kPart = 5;
    if (GetParseStringPieces(date, kDateSeps) != 3)
        return;
    char parts[3][kPart];
    for (int k = 0; k < 3; ++k)
        ParseString(date, kDateSeps, k, parts[k], kPart);
    // "05-03-2024" and "2024-03-05" both give 5 March 2024. The buffers hold four bytes, so a
    // longer part arrives empty. When neither the first nor the last part has four bytes, the
    // caller's default date stands.
    if (std::strlen(parts[2]) == 4)
        SetDate(di, ClampField(LeadingNumber(parts[2])), ClampField(LeadingNumber(parts[1])),
                ClampField(LeadingNumber(parts[0])));
    else if (std::strlen(parts[0]) == 4)
        SetDate(di, ClampField(LeadingNumber(parts[0])), ClampField(LeadingNumber(parts[1])),
                ClampField(LeadingNumber(parts[2])));
}

// Handles UNIX lines with a numeric date: mode, links, owner, group, size, date, time and name.
// This is why fewer than eight pieces are refused. "-rw-r--r-- 1 u g 12 2024-03-05 10:20 a b"
// gives size 12 and the name "a b".
bool ParseAltAutoLine(FTPDirEntry* di, const char* line)
{
    // ParseLine comes here after ParseAutoLine has failed on the same entry, and that attempt may
    // have left a month, day or name behind.
    di->Clear();
    di->isDir = line[0] == 'd';
    di->isLink = line[0] == 'l' && std::strstr(line, kLinkArrow) != nullptr;
    if (GetParseStringPieces(line, kBlank) <= 7)
        return false;
    TakePermissions(di, line, false);
    long long size = 0;
    if (ParseString(line, kBlank, 4, size))
        di->fileSize = size;
    SetDate(di, 1970, 1, 1);
    char date[kDateBuf];
    if (ParseString(line, kBlank, 5, date, sizeof date))
        TakeNumericDate(di, date);

    char time[kDateBuf];
    if (!ParseString(line, kBlank, 6, time, sizeof time))
        return false;
    // Three bytes hold two digits and the NUL. A longer part is refused, so the seconds of
    // "10:20:30.123456789" stay 0 while the hour and minute are read.
    constexpr int kClockPart = 3;
    const int parts = GetParseStringPieces(time, ":");
    if (parts >= 2) {
        char part[kClockPart];
        if (ParseString(time, ":", 0, part, kClockPart))
            di->hour = ClampField(LeadingNumber(part));
        if (ParseString(time, ":", 1, part, kClockPart))
            di->minute = ClampField(LeadingNumber(part));
        if (parts >= 3 && ParseString(time, ":", 2, part, kClockPart))
            di->second = ClampField(LeadingNumber(part));
    }
    const char* at = std::strstr(line, time);
    if (!at)
        return false;
    // The name is all that follows the time, so blanks inside it survive. For a link it ends at
    // the arrow, and the blanks and line ends around it are trimmed afterwards.
    const char* name = at + std::strlen(time);
    const char* end = name + std::strlen(name);
    if (di->isLink)
        if (const char* arrow = std::strstr(name, kLinkArrow))
            end = arrow;
    while (name < end && (*name == ' ' || *name == '\t'))
        ++name;
    while (end > name && std::strchr(" \t\r\n", end[-1]))
        --end;
    std::size_t len = static_cast<std::size_t>(end - name);
    // A name that is too long is cut here, whereas TakeName would fall back to one piece.
    if (len > static_cast<std::size_t>(kMaxNameBytes))
        len = kMaxNameBytes;
    std::memcpy(di->fileName, name, len);
    di->fileName[len] = '\0';
    return true;
}

namespace {

// One AIX attempt with the month at piece m; false when the day or the year rules it out.
bool AixAttempt(FTPDirEntry* di, const char* line, int m, bool earlierDone)
{
    // In this layout the day stands before the month: "1234 5 Mar 10:20 a" has the size at m - 2,
    // the day at m - 1, the clock or year at m + 1 and the name from m + 2. The caller must have
    // set di->month, which YearRuleD uses when a clock replaces the year.
    long long day = 0;
    if (!ParseString(line, kBlank, m - 1, day) || day < 1 || day > 31)
        return false;
    di->day = static_cast<int>(day);
    di->year = 1990;
    SetTime(di, 12, 0, 0);
    char after[kDateBuf];
    if (ParseString(line, kBlank, m + 1, after, sizeof after) && std::strchr(after, ':')) {
        di->hour = PieceInt(after, ":", 0, di->hour);
        di->minute = PieceInt(after, ":", 1, di->minute);
        di->year = YearRuleD(di->month);
    } else {
        long long year = 0;
        if (ParseString(line, kBlank, m + 1, year))
            di->year = ClampField(year);
        else if (!earlierDone)
            return false;
    }
    TakeName(di, line, kBlank, m + 2, true);
    di->isDir = IsDirByte(line[0]);
    long long size = 0;
    if (ParseString(line, kBlank, m - 2, size))
        di->fileSize = size;
    // An earlier attempt on the same line may have added its bits already, so they are cleared
    // before the mode is read again.
    di->permissions = 0;
    TakePermissions(di, line, true);
    return true;
}

} // namespace

bool ParseAIXLine(FTPDirEntry* di, const char* line)
{
    di->permissions = 0;
    di->month = 0;
    TestLink(di, line);
    const int n = GetParseStringPieces(line, kBlank);
    if (n < 3)
        return false;
    bool done = false;
    // Tries each month name found, not just the first, and a later successful attempt overwrites
    // an earlier one. A word such as an owner called "jan" thus does not settle the matter.
    for (int p = 2; p <= n - 1; ++p) {
        if (p < n - 1) {
            if (const int month = MonthPiece(line, p)) {
                di->month = month;
                // The attempt stands before "|| done" because short-circuiting would otherwise
                // skip it once one had succeeded; the second operand keeps that earlier success.
                done = AixAttempt(di, line, p, done) || done;
            }
            continue;
        }
        // Last piece: a three-byte piece two before it may be a month name none of the tables knows.
        char token[kPartBuf];
        if (ParseString(line, kBlank, n - 3, token, sizeof token) && std::strlen(token) == 3) {
            // January stands in for a month name that cannot be read, but a month found earlier in
            // the line is kept.
            if (di->month == 0)
                di->month = 1;
            done = AixAttempt(di, line, n - 3, done) || done;
        }
        break;
    }
    return done;
}

// Works across lines: a heading such as "Files: 12" stores the section type and the number of
// entries, and the lines after it are read by that section's columns. The caller must therefore
// pass the same state for the whole listing, in order, with bFirstTime set on its first line
// alone.
bool ParseStratusLine(FTPDirEntry* di, const char* line, bool bFirstTime, FTPListingState& state)
{
    if (bFirstTime) {
        state.iStratusCount = 0;
        state.iStratusType = 0;
        state.bNotDOS = false;
    }
    if (state.iStratusType >= 1 && state.iStratusType <= 3) {
        if (state.iStratusCount <= 0) {
            state.iStratusType = 0;
            return false;
        }
        struct Columns {
            int size, date, time, name;
        };
        // Indexed by section type less one: files, folders, links. In a file line such as "w 3 seq
        // 24-03-05 10:20:30 a" the size is piece 1, the date piece 3, the time piece 4 and the
        // name piece 5. The -1 means that link lines carry no size.
        static constexpr Columns kColumns[] = {{1, 3, 4, 5}, {1, 2, 3, 4}, {-1, 0, 1, 2}};
        const Columns& col = kColumns[state.iStratusType - 1];
        di->isLink = state.iStratusType == 3;
        di->isDir = state.iStratusType == 2;
        char date[kDateBuf];
        if (ParseString(line, kSpace, col.date, date, sizeof date)) {
            long long year = 0;
            if (ParseString(date, "-", 0, year))
                di->year = YearRuleC(ClampField(year));
            di->month = PieceInt(date, "-", 1, di->month);
            di->day = PieceInt(date, "-", 2, di->day);
        }
        char time[kDateBuf];
        if (ParseString(line, kSpace, col.time, time, sizeof time))
            TakeClock(di, time, ":");
        di->fileSize = 0;
        long long size = 0;
        if (col.size >= 0 && ParseString(line, kSpace, col.size, size))
            di->fileSize = size;
        TakeName(di, line, kBlank, col.name, true);
        // A line without a name, such as a blank one below the heading, is skipped before the
        // counter goes down, so it does not use up an entry.
        if (di->fileName[0] == '\0')
            return false;
        // After the last announced entry the type returns to 0, and the next line is examined as a
        // heading again.
        if (--state.iStratusCount == 0)
            state.iStratusType = 0;
        return true;
    }
    if (std::strstr(line, "Files:"))
        state.iStratusType = 1;
    else if (std::strstr(line, "Dirs:"))
        state.iStratusType = std::strstr(line, "Links:") ? 3 : 2;
    else if (std::strstr(line, "Links:"))
        state.iStratusType = 3;
    else
        return false;
    // The count is the second piece of the heading. The heading itself is no entry, hence the
    // false.
    state.iStratusCount = PieceInt(line, kSpace, 1, 0);
    return false;
}

// Fills the entry first and decides at the end whether the line was one. " 0.0 99/03/05 1020
// d-ewrewr 2A 128 SUB" gives 5 March 1999, 10:20, size 128 and the folder "SUB".
bool ParseOS9000Line(FTPDirEntry* di, const char* line)
{
    di->permissions = 0;
    TestLink(di, line);
    TakeName(di, line, kBlank, 6, true);
    char attributes[kPartBuf];
    di->isDir = ParseString(line, kBlank, 3, attributes, sizeof attributes) && IsDirByte(attributes[0]);
    long long size = 0;
    if (ParseString(line, kBlank, 5, size))
        di->fileSize = size;
    di->year = 1900;
    char date[kDateBuf];
    if (ParseString(line, kBlank, 1, date, sizeof date)) {
        di->month = PieceInt(date, " /", 1, di->month);
        di->day = PieceInt(date, " /", 2, di->day);
        long long year = 0;
        if (ParseString(date, " /", 0, year))
            di->year = YearRuleA(ClampField(year));
    }
    char time[kDateBuf];
    if (ParseString(line, kBlank, 2, time, sizeof time)) {
        // The time is written without a separator, so it is cut by position: "1020" gives hour 10
        // and minute 20.
        di->hour = FixedInt(time, 2, di->hour);
        if (std::strlen(time) > 2)
            di->minute = FixedInt(time + 2, 2, di->minute);
    }
    di->second = 0;
    // Entry lines are indented and have at least seven pieces; a heading that starts in the first
    // column is refused even though the entry has been filled.
    return GetParseStringPieces(line, kBlank) > 6 && (line[0] == ' ' || line[0] == '\t') &&
           di->fileName[0] != '\0';
}

bool ParseAS400Line(FTPDirEntry* di, const char* line)
{
    struct Columns {
        int size, date, time, type, name;
    };
    const int n = GetParseStringPieces(line, kBlank);
    // The number of pieces tells the layout: three have no size, date or time, five start with the
    // size, and the rest are read as having an owner in front. "QSYS 1024 03/15/24 10:20:30 *STMF
    // a.txt" has its size at piece 1 and its name at piece 5.
    const Columns col = n == 3 ? Columns{-1, -1, -1, 1, 2} : n == 5 ? Columns{0, 1, 2, 3, 4} : Columns{1, 2, 3, 4, 5};
    di->permissions = 0;
    TestLink(di, line);
    TakeName(di, line, kBlank, col.name, true);
    char type[kPartBuf];
    if (ParseString(line, kBlank, col.type, type, sizeof type))
        for (const char* folderType : {"*DIR", "*DDIR", "*LIB", "*FLR"})
            if (EqualsNoCase(type, folderType))
                di->isDir = true;
    long long size = 0;
    di->fileSize = col.size >= 0 && ParseString(line, kBlank, col.size, size) ? size : 0;

    if (col.date < 0) {
        SetDate(di, 1970, 1, 1);
    } else {
        SetDate(di, 1990, 1, 1);
        char date[kDateBuf];
        if (ParseString(line, kBlank, col.date, date, sizeof date)) {
            long long year = 0;
            bool haveYear = false;
            // The separator decides the order of the parts: "03/15/24" is month, day, year, while
            // "24-03-15" is year, month, day. Both give 15 March 2024.
            if (std::strchr(date, '/')) {
                di->month = PieceInt(date, "/", 0, di->month);
                di->day = PieceInt(date, "/", 1, di->day);
                haveYear = ParseString(date, "/", 2, year);
            } else {
                haveYear = ParseString(date, "-", 0, year);
                di->month = PieceInt(date, "-", 1, di->month);
                di->day = PieceInt(date, "-", 2, di->day);
            }
            if (haveYear)
                di->year = YearRuleB(ClampField(year));
        }
    }
    if (col.time < 0) {
        // The -1 in the seconds tells an entry without a time from one at midnight, which has 0.
        SetTime(di, 0, 0, -1);
    } else {
        SetTime(di, 0, 0, 0);
        char time[kDateBuf];
        // Both "10:20:30" and "10.20.30" are read.
        if (ParseString(line, kBlank, col.time, time, sizeof time))
            TakeClock(di, time, ".:");
    }
    // Four pieces fit none of the layouts. They were read with the six-piece columns above, so the
    // entry's contents mean nothing when this returns false.
    return n == 3 || n >= 5;
}

namespace {

// A member of a partitioned data set: 1 to 8 bytes of letters, "@", "#", "$", and digits after the first.
bool IsMemberName(const char* name)
{
    const std::size_t len = std::strlen(name);
    constexpr std::size_t kMaxMember = 8;
    if (len < 1 || len > kMaxMember)
        return false;
    for (std::size_t k = 0; k < len; ++k) {
        const char c = name[k];
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '@' || c == '#' || c == '$';
        // A digit is allowed from the second byte on, so "A1" is a member name and "1A" is not.
        const bool digit = c >= '0' && c <= '9' && k > 0;
        if (!letter && !digit)
            return false;
    }
    return true;
}

} // namespace

bool ParseMVSLine(FTPDirEntry* di, const char* line)
{
    struct Columns {
        int name, date, time, size, type;
    };
    const int n = GetParseStringPieces(line, kBlank);
    // Nine pieces are a member with its statistics, one a bare member name, two a "Migrated" line
    // with the name second, and ten a data set with its name last. Other counts also get the last
    // set of columns but are refused further down.
    const Columns col = n == 9   ? Columns{0, 3, 4, 5, -1}
                        : n == 1 ? Columns{0, -1, -1, -1, -1}
                        : n == 2 ? Columns{1, -1, -1, -1, -1}
                                 : Columns{9, 2, -1, 4, 8};
    di->permissions = 0;
    di->second = 0;
    TestLink(di, line);
    const int at = ParseStringRetIndex(line, kBlank, col.name, di->fileName, FTPDirEntry::kNameSize);
    // The rest of the line is taken only if the name is the last piece. In the nine-piece form it
    // comes first, and the rest would bring in the statistics.
    if (at >= 0 && !di->isLink && col.name == n - 1 && std::strlen(line + at) <= static_cast<std::size_t>(kMaxNameBytes))
        CopyCut(di->fileName, line + at, FTPDirEntry::kNameSize);

    if (n == 1) {
        // A line without any blank has no piece by the tokeniser's rule: the line itself is the name.
        int nameAt = at;
        if (at < 0 && std::strlen(line) <= static_cast<std::size_t>(kMaxNameBytes)) {
            CopyCut(di->fileName, line, FTPDirEntry::kNameSize);
            nameAt = 0;
        }
        TrimEnd(di->fileName, kBlank);
        di->second = -1;
        di->isDir = false;
        // The size -1 stands for unknown, as distinct from an empty file, and the -1 seconds
        // likewise mark a missing time.
        di->fileSize = -1;
        SetDate(di, 1970, 1, 1);
        // The name must start in the first column: an indented single word has a nonzero offset
        // and is refused.
        return nameAt == 0 && IsMemberName(di->fileName);
    }
    if (n == 2) {
        di->second = -1;
        di->fileSize = -1;
        SetDate(di, 1970, 1, 1);
        return std::strncmp(line, "Migrated", 8) == 0;
    }
    if (n != 9 && n != 10)
        return false;

    char type[kPartBuf];
    if (col.type >= 0 && ParseString(line, kBlank, col.type, type, sizeof type))
        di->isDir = EqualsNoCase(type, "PO");
    long long size = 0;
    di->fileSize = ParseString(line, kBlank, col.size, size) ? size : -1;

    SetDate(di, 1990, 1, 1);
    char date[kDateBuf];
    // This also turns away a heading of ten words, whose third word, for instance "Referred",
    // holds no "/" and so counts as a single piece.
    if (!ParseString(line, kBlank, col.date, date, sizeof date) || GetParseStringPieces(date, "/") < 2)
        return false;
    long long year = 0;
    if (ParseString(date, "/", 0, year))
        di->year = YearRuleB(ClampField(year));
    di->month = PieceInt(date, "/", 1, di->month);
    di->day = PieceInt(date, "/", 2, di->day);

    di->hour = 0;
    di->minute = 0;
    if (col.time >= 0) {
        char time[kDateBuf];
        if (!ParseString(line, kBlank, col.time, time, sizeof time) || GetParseStringPieces(time, ":") < 2)
            return false;
        TakeClock(di, time, ":");
    }
    return true;
}

// Reads the usual ls columns at fixed places: size 4, month 5, day 6, clock or year 7, name 8. A
// line of seven pieces with dots in piece 5, such as "drwxr-xr-x 2 u g 0 2024.03.05 sub", is the
// other form, and there the name is piece 6 whatever iNameIndex says.
bool ParseGenericLine(FTPDirEntry* di, const char* line, int iNameIndex, int iSizeIndex)
{
    TestLink(di, line);
    int nameIndex = iNameIndex < 0 ? 8 : iNameIndex;
    const int sizeIndex = iSizeIndex < 0 ? 4 : iSizeIndex;
    char dateOnly[kDateBuf] = {};
    const bool dateOnlyForm = GetParseStringPieces(line, kBlank) == 7 &&
                              ParseString(line, kBlank, 5, dateOnly, sizeof dateOnly) && std::strchr(dateOnly, '.');
    if (dateOnlyForm)
        nameIndex = 6;
    TakeName(di, line, kBlank, nameIndex, true);
    TakePermissions(di, line, true);
    di->isDir = IsDirByte(line[0]);
    long long size = 0;
    if (ParseString(line, kBlank, sizeIndex, size))
        di->fileSize = size;

    if (dateOnlyForm) {
        constexpr const char* kDateSeps = ". ,";
        di->year = PieceInt(dateOnly, kDateSeps, 0, di->year);
        di->month = PieceInt(dateOnly, kDateSeps, 1, di->month);
        di->day = PieceInt(dateOnly, kDateSeps, 2, di->day);
        di->hour = 0;
        di->minute = 0;
    } else {
        char token[kPartBuf];
        // An unreadable month becomes January instead of failing the line; the name alone decides
        // the result at the end.
        const int month = ParseString(line, kBlank, 5, token, sizeof token) ? MonthOf(token) : 0;
        di->month = month ? month : 1;
        di->day = PieceInt(line, kBlank, 6, 1);
        SetTime(di, 0, 0, 0);
        di->year = 1900;
        char seventh[kDateBuf];
        if (ParseString(line, kBlank, 7, seventh, sizeof seventh)) {
            if (std::strchr(seventh, ':')) {
                di->hour = PieceInt(seventh, ":", 0, di->hour);
                di->minute = PieceInt(seventh, ":", 1, di->minute);
                di->year = YearRuleD(di->month);
            } else {
                di->year = ClampField(LeadingNumber(seventh));
            }
        }
    }
    return di->fileName[0] != '\0';
}

namespace {

// Skips whitespace at `pos`, then copies the word there (up to a space, at most `width` bytes) into `out` when
// it is non-empty; returns the position after the copied bytes.
std::size_t ReadWord(const char* line, std::size_t pos, std::size_t width, char* out, std::size_t room)
{
    while (line[pos] == ' ' || line[pos] == '\t')
        ++pos;
    std::size_t n = 0;
    while (n < width && line[pos + n] != '\0' && line[pos + n] != ' ')
        ++n;
    if (n > 0) {
        // The copy is cut to the room in `out`, but the returned position counts the whole word,
        // so the next column still starts behind it. An empty word leaves `out` as it was.
        const std::size_t kept = n < room ? n : room - 1;
        std::memcpy(out, line + pos, kept);
        out[kept] = '\0';
    }
    return pos + n;
}

void TrimBoth(char* s)
{
    TrimEnd(s, " \t\r\n");
    std::size_t lead = 0;
    while (s[lead] == ' ' || s[lead] == '\t')
        ++lead;
    // The ranges overlap, so this has to be memmove; the + 1 carries the NUL along.
    std::memmove(s, s + lead, std::strlen(s + lead) + 1);
}

// An HP 3000 name: trailing layout removed; a "/" marks a folder and loses the last byte.
void TakeHpName(FTPDirEntry* di)
{
    TrimEnd(di->fileName, " \t\r\n");
    if (std::strchr(di->fileName, '/')) {
        di->fileName[std::strlen(di->fileName) - 1] = '\0';
        di->isDir = true;
    }
}

} // namespace

// With filter the name is the line's first word; without it the line must be indented and the name
// follows the last column. The fields between are found from sizestart, which an earlier heading
// line has to supply through the same variable.
bool ParseHP3000MPELine(FTPDirEntry* di, const char* line, bool filter, int& sizestart)
{
    di->Clear();
    if (!filter && line[0] != ' ')
        return false;
    std::size_t count = 0;
    while (line[count] == ' ' || line[count] == '\t')
        ++count;
    const char* rest = line + count;
    // The offset has to be stored before the tests below, because they refuse this very heading
    // line as no entry.
    if (std::strncmp(rest, "SIZE", 4) == 0)
        sizestart = static_cast<int>(count);
    if (*rest == '\0' || *rest == '\r')
        return false;
    for (const char* header : {"CODE", "PATH", "SIZE", "ACCOUNT=", "FILENAME"})
        if (std::strncmp(rest, header, std::strlen(header)) == 0)
            return false;

    // Allocated after the tests, so a refused line leaves hp empty as Clear set it.
    di->hp = std::make_unique<HP3000Entry>();
    HP3000Entry& hp = *di->hp;
    std::size_t pos = count;
    if (filter) {
        pos = ReadWord(line, pos, kHpNameBytes, di->fileName, FTPDirEntry::kNameSize);
        TakeHpName(di);
    }
    constexpr std::size_t kMaxCodeIndent = 4;
    constexpr std::size_t kCodeWidth = 5;
    // Text that starts further in than four blanks means the code column is empty and the first
    // word belongs to a later column.
    if (count <= kMaxCodeIndent) {
        std::size_t n = 0;
        while (n < kCodeWidth && line[pos + n] != '\0' && line[pos + n] != ' ')
            ++n;
        std::memcpy(hp.code, line + pos, n);
        hp.code[n] = '\0';
        TrimBoth(hp.code);
    }
    // The column offset comes from an earlier header and may lie past this line's end.
    const std::size_t length = std::strlen(line);
    std::size_t col = sizestart > 0 ? static_cast<std::size_t>(sizestart) : 0;
    if (col > length)
        col = length;
    struct Word {
        char* field;
        std::size_t width;
    };
    const Word words[] = {{hp.size, 6}, {hp.typ, 3},     {hp.eof, 10}, {hp.limit, 10},
                          {hp.rb, 3},   {hp.sectors, 7}, {hp.x, 2},    {hp.mx, 2}};
    // Each word starts looking where the one before ended, so the order of the list matters. The
    // width splits columns that run together: of "1234567", six bytes go to size and the "7"
    // starts typ.
    for (const Word& word : words)
        col = ReadWord(line, col, word.width, word.field, HP3000Entry::kFieldSize);
    di->fileSize = LeadingNumber(hp.eof);
    if (!filter) {
        ReadWord(line, col, kHpNameBytes, di->fileName, FTPDirEntry::kNameSize);
        TakeHpName(di);
    }
    return true;
}

// Splits the line at the first blank after any leading ones: facts before it, name behind.
// "type=file;size=12;modify=20240305102030;UNIX.mode=0644; a b" gives the name "a b", size 12,
// mode 644 and 5 March 2024, 10:20:30.
bool ParseMLSDLine(FTPDirEntry* di, const char* line)
{
    di->Clear();
    const char* start = line;
    while (*start == ' ')
        ++start;
    const char* space = std::strchr(start, ' ');
    if (!space)
        return false;
    // Taken byte for byte from behind the one separating blank, so blanks at the start of the name
    // or inside it remain.
    CopyCut(di->fileName, space + 1, FTPDirEntry::kNameSize);

    char facts[kWorkSize];
    if (!ParseString(line, kSpace, 0, facts, sizeof facts))
        return true;
    const std::string type = ParseFact(facts, "type=");
    // These types stand for the parent and the listed folder themselves, not for entries within
    // it.
    if (type == "pdir" || type == "cdir")
        return false;
    di->isDir = EqualsNoCase(type.c_str(), "dir");
    const std::string size = ParseFact(facts, "size=");
    if (!size.empty())
        di->fileSize = LeadingNumber(size.c_str());
    const std::string mode = ParseFact(facts, "UNIX.mode=");
    // "0644" is read as the decimal number 644, the same form TakePermissions builds from the
    // letters.
    if (!mode.empty())
        di->permissions = ClampField(LeadingNumber(mode.c_str()));
    const std::string modify = ParseFact(facts, "modify=");
    constexpr std::size_t kStampLength = 14;
    // The stamp is YYYYMMDDHHMMSS, cut by position; a fraction behind it is ignored. A shorter one
    // leaves the date and time at the zeros from Clear. The standard gives this time in UTC, and
    // it is stored without conversion.
    if (modify.size() >= kStampLength) {
        const char* s = modify.c_str();
        SetDate(di, FixedInt(s, 4, 0), FixedInt(s + 4, 2, 0), FixedInt(s + 6, 2, 0));
        SetTime(di, FixedInt(s + 8, 2, 0), FixedInt(s + 10, 2, 0), FixedInt(s + 12, 2, 0));
    }
    return true;
}

// Entry point for a single line: it cuts the line, resets the shared fields and hands it to the
// parser for the server type. False means the line is no entry, and di may then be partly filled,
// so its contents must not be used. The state carries over from line to line, so a listing needs
// its own, with bFirstTime set on the first line.
bool ParseLine(FTPListingState& state, bool filter, bool bFirstTime, ServerType serverType, int iNameIndex,
               int iSizeIndex, int /*iDateIndex*/, bool bLongNameSupport, FTPDirEntry* di, const char* line)
{
    if (!di || !line)
        return false;
    char work[kWorkSize];
    CopyCut(work, line, kMaxLineBytes + 1);
    if (bFirstTime)
        state.bNotDOS = false;

    if (serverType == ServerTypeOpenVMS) {
        // VMS names carry a version after ";", so lines without one are headings or totals. This
        // branch comes before the "total" test below, which would otherwise drop a file named
        // "TOTAL.TXT;1".
        if (!std::strchr(work, ';'))
            return false;
        di->isLink = false;
        di->permissions = 0;
        di->second = 0;
        return ParseVMSLine(di, work, iNameIndex);
    }
    if (StartsNoCase(work, "total"))
        return false;
    // Several parsers just add to permissions or set isLink, so both must start clean for each
    // line.
    di->isLink = false;
    di->permissions = 0;
    di->second = 0;

    switch (serverType) {
    case ServerTypeMLSD:
        return ParseMLSDLine(di, work);
    case ServerTypeHP3000MPE:
        return ParseHP3000MPELine(di, work, filter, state.sizestart);
    case ServerTypeTandemGuardian:
        return ParseTDLine(di, work, iNameIndex, iSizeIndex);
    case ServerTypeBS2000:
    case ServerTypeNameOnly:
        return ParseBS2000Line(di, work, serverType, iNameIndex, iSizeIndex);
    case ServerTypeAuto:
        // A line that starts with a digit is taken as the DOS form, whose first column is the
        // date, until ParseAutoLine has set bNotDOS. Other lines go on to the UNIX parsers below.
        if (!state.bNotDOS && work[0] >= '0' && work[0] <= '9')
            return ParseDOSLine(di, work, iNameIndex, iSizeIndex, bLongNameSupport);
        [[fallthrough]];
    case ServerTypeTandemOSS:
    case ServerTypeVShell:
        // The second parser runs only when the first one refuses the line, and it clears the entry
        // before it starts.
        return ParseAutoLine(di, work, state.bNotDOS) || ParseAltAutoLine(di, work);
    case ServerTypeAIX:
        return ParseAIXLine(di, work);
    case ServerTypeStratusVOS:
        return ParseStratusLine(di, work, bFirstTime, state);
    case ServerTypeOS9000:
        return ParseOS9000Line(di, work);
    case ServerTypeAS400:
        return ParseAS400Line(di, work);
    case ServerTypeMVS:
        return ParseMVSLine(di, work);
    default:
        return ParseGenericLine(di, work, iNameIndex, iSizeIndex);
    }
}

} // namespace korta
