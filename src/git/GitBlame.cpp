// Blame lines from git's porcelain output and their parsing into records.
#include "git/GitBlame.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <map>
#include <string_view>
#include <cwchar>
#include <cwctype>

#include "git/GitText.h"

namespace vdgit {

CStringListW BlameArguments(const std::wstring& revision, const std::wstring& name)
{
    CStringListW args{L"blame", L"--porcelain"};
    // The revision stands before "--", where git could read it as an option, so it must pass
    // IsSafeRevision first, as GetGitBlameLog sees to.
    if (!revision.empty())
        args.push_back(revision);
    args.push_back(L"--");
    args.push_back(name); // no literal prefix: blame takes its one path as a file's path, never a pattern
    return args;
}

namespace {

// What the porcelain output tells of one commit, filled in as its detail lines arrive; a detail
// that does not come keeps its default.
struct BlameCommit {
    std::wstring author;
    long long time = 0;
    std::string zone = "+0000";
    bool boundary = false;
    std::wstring label;      // the hash as blame shows it, made once for all of the commit's lines
    std::wstring authorDate; // author, date and zone, likewise
};

// "2021-03-04 10:11:12 +0100": the time as it was on the author's clock, then the zone.
std::wstring AuthorDate(const BlameCommit& c)
{
    int offset = 0;
    // Only a sign and four characters are converted: "+0530" gives 530, then 5 * 60 + 30 = 330
    // minutes or 19800 seconds; "-0330" gives -12600. Any other zone shifts nothing but is still
    // printed as it came.
    if (c.zone.size() == 5 && (c.zone[0] == '+' || c.zone[0] == '-')) {
        const int hhmm = std::atoi(c.zone.c_str() + 1);
        offset = (hhmm / 100 * 60 + hhmm % 100) * 60 * (c.zone[0] == '-' ? -1 : 1);
    }
    // Beyond about the year 33000 no commit was made: such a time is read as the epoch.
    constexpr long long kFarthestTime = 1000000000000LL;
    const long long time = (c.time > kFarthestTime || c.time < -kFarthestTime) ? 0 : c.time;
    // The offset goes into the seconds and gmtime_r splits the sum, so this machine's own time
    // zone plays no part.
    const std::time_t local = static_cast<std::time_t>(time + offset);
    std::tm parts{};
    char text[64] = "1970-01-01 00:00:00";
    if (gmtime_r(&local, &parts))
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return FromBytes(std::string(text) + " " + c.zone);
}

} // namespace

CStringListW BlameLinesFromPorcelain(const std::string& bytes)
{
    CStringListW lines;
    // Git gives a commit's details only with its first group of lines, so they are kept by hash
    // for later groups. Map nodes stay put when others are added, which keeps `current` and the
    // `hash` view into the key valid.
    std::map<std::string, BlameCommit, std::less<>> commits;
    BlameCommit* current = nullptr;
    std::string_view original, final;
    std::string_view hash;
    const std::string_view all(bytes);
    std::size_t start = 0;
    while (start < all.size()) {
        std::size_t end = all.find('\n', start);
        if (end == std::string_view::npos)
            end = all.size();
        const std::string_view line = all.substr(start, end - start);
        start = end + 1;
        // The tab marks source text and is tested first, so that a source line looking like a
        // header or an "author " line is not parsed as one.
        if (!line.empty() && line[0] == '\t') {
            if (!current)
                continue;
            // Made at the commit's first text line, after its detail lines, "boundary" among them:
            // a hash starting 1234567890 gives "12345678", or "^1234567" for a boundary commit.
            if (current->label.empty())
                current->label = FromBytes(current->boundary ? "^" + std::string(hash.substr(0, 7))
                                                             : std::string(hash.substr(0, 8)));
            if (current->authorDate.empty())
                current->authorDate = current->author + L" " + AuthorDate(*current) + L" ";
            std::wstring made;
            made.reserve(current->label.size() + current->authorDate.size() + line.size() + 24);
            made += current->label;
            made += L' ';
            made.append(original.begin(), original.end()); // digits: the same in every encoding
            made += L" (";
            made += current->authorDate;
            made.append(final.begin(), final.end());
            made += L") ";
            const std::string_view text = line.substr(1);
            if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
                made.append(text.begin(), text.end()); // ASCII, most source lines: no decoding to do
            else
                made += vd::DecodeUtf8Lenient(text.data(), text.size());
            lines.push_back(std::move(made));
            continue;
        }
        // A header "<hash> <original line> <final line> [<lines in group>]" opens each blamed line.
        if (line.size() > 41 && line[40] == ' ' && line.substr(0, 40).find_first_not_of("0123456789abcdef") ==
                                                         std::string_view::npos) {
            const std::string_view rest = line.substr(41);
            const std::size_t b1 = rest.find(' ');
            // "12 15 3" gives original "12" and final "15"; without a first blank, final stays
            // empty and the digits test refuses the line.
            original = rest.substr(0, b1);
            final = b1 == std::string_view::npos ? std::string_view() : rest.substr(b1 + 1);
            final = final.substr(0, final.find(' '));
            const auto digits = [](std::string_view t) {
                return !t.empty() && t.find_first_not_of("0123456789") == std::string_view::npos;
            };
            if (!digits(original) || !digits(final)) {
                // With no current commit, the detail and text lines after a bad header are dropped
                // until the next good one.
                current = nullptr;
                continue;
            }
            auto found = commits.find(line.substr(0, 40));
            if (found == commits.end())
                found = commits.emplace(std::string(line.substr(0, 40)), BlameCommit{}).first;
            current = &found->second;
            hash = found->first;
            continue;
        }
        if (!current)
            continue;
        // The blank after "author" keeps "author-mail" and "author-time" out of the name.
        if (line.starts_with("author "))
            current->author = FromBytes(std::string(line.substr(7)));
        else if (line.starts_with("author-time "))
            current->time = std::atoll(std::string(line.substr(12)).c_str());
        else if (line.starts_with("author-tz "))
            current->zone = std::string(line.substr(10));
        else if (line == "boundary")
            current->boundary = true;
    }
    return lines;
}

// Whether two offsets lie in order inside a line of iLength characters: 11 and 45 pass for a
// length of 51, while 11 and 51 fail, 51 being past the last character.
bool BlameBordersAreValid(long iPos1, long iPos2, long iLength)
{
    return iPos1 >= 0 && iPos2 > 0 && iPos1 < iPos2 && iPos1 < iLength && iPos2 < iLength;
}

// A heading of 50, cells up to 40 and a margin of 8 give max(58, 40) + 8 = 66; cells of 70 give
// 78.
int BlameColumnWidth(int headingWidth, int widestCell, int margin)
{
    return std::max(headingWidth + margin, widestCell) + margin;
}

namespace {

bool AllDigits(const std::wstring& s, std::size_t from, std::size_t to)
{
    if (from >= to)
        return false;
    for (std::size_t i = from; i < to; ++i)
        if (!std::iswdigit(s[i]))
            return false;
    return true;
}

std::uint32_t Number(const std::wstring& text)
{
    return static_cast<std::uint32_t>(std::wcstoul(text.c_str(), nullptr, 10));
}

} // namespace

void ParseGitBlameLog(const CStringListW* pvwsBlameLog, std::vector<stBlameLogItem>& vBlameLog)
{
    if (!pvwsBlameLog)
        return;
    vBlameLog.reserve(vBlameLog.size() + pvwsBlameLog->size());
    for (const std::wstring& line : *pvwsBlameLog) {
        if (line.empty())
            continue;
        // In "12345678 12 (Ann 2021-03-04 10:11:12 +0100 15) text" the number starts at offset 9
        // and p1 is 11. A p1 of 9 or less leaves no room for a number.
        const std::size_t p1 = line.find(L" (");
        if (p1 == std::wstring::npos || p1 <= 9)
            continue;
        // The final line number closes the parenthesis: the first ") " right after digits, so an author
        // name holding ") " does not end the author early.
        std::size_t p2 = line.find(L") ", p1 + 2);
        std::size_t p3 = std::wstring::npos;
        while (p2 != std::wstring::npos) {
            // In the line above p2 is 45 and p3 is 42, the blank before "15". An author "Ann (QA)
            // Lee" offers an earlier ") ", but "(QA" is not all digits, so the search goes on.
            p3 = line.rfind(L' ', p2);
            if (p3 != std::wstring::npos && p3 > p1 + 2 && AllDigits(line, p3 + 1, p2))
                break;
            p2 = line.find(L") ", p2 + 1);
        }
        if (p2 == std::wstring::npos || p3 == std::wstring::npos)
            continue;
        // Author, final number and text need at least one character each; a line ending right
        // after ") " gives no record, so records can be fewer than lines.
        if (!(p1 + 2 < p3 && p3 + 1 < p2 && p2 + 2 <= line.size() - 1))
            continue;
        if (!BlameBordersAreValid(static_cast<long>(p1), static_cast<long>(p2), static_cast<long>(line.size())))
            continue;
        stBlameLogItem item;
        item.wsHash_ = line.substr(0, 8);
        // With a renamed file git puts the old name before the number: the number is the last word.
        std::wstring lineNum = line.substr(9, p1 - 9);
        // Trailing blanks go first, or the last blank would end the string and leave an empty word
        // after it.
        while (!lineNum.empty() && lineNum.back() == L' ')
            lineNum.pop_back();
        const std::size_t blank = lineNum.find_last_of(L' ');
        if (blank != std::wstring::npos)
            lineNum = lineNum.substr(blank + 1);
        if (lineNum.empty())
            continue;
        item.wsLineNum_ = lineNum;
        item.wsAuthor_ = line.substr(p1 + 2, p3 - (p1 + 2));
        item.wsNumber_ = line.substr(p3 + 1, p2 - (p3 + 1));
        std::wstring text = line.substr(p2 + 2);
        // Lines are split at '\n' alone, so a file with CRLF line ends leaves a '\r' here.
        while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n'))
            text.pop_back();
        item.wsCommit_ = text;
        item.uiLineNumber_ = Number(item.wsLineNum_);
        item.uiNumber_ = Number(item.wsNumber_);
        vBlameLog.push_back(std::move(item));
    }
}

} // namespace vdgit
