// Name filters of a folder compare: splitting the two lists and testing names and paths against them.
#include "folders/NameFilters.h"

#include <cwchar>

#include "foundation/paths/PathHelpers.h"
#include "foundation/text/CaseFold.h"

namespace korta_util {

namespace {

// Extra words after "; " held by a match filter; more are ignored.
constexpr std::size_t kMaxExtraWords = 30;

// A drive colon counts as a path character too, so an ignore item that holds one turns on the
// full-path tests just as a slash does.
bool IsPathChar(wxChar c) { return c == ':' || c == '\\' || c == '/'; }

// Tells whether text ends in tail with the tail starting no earlier than pos, so characters that a
// pattern has already used cannot serve again.
bool EndsAtOrAfter(const wxString& text, const wxString& tail, std::size_t pos)
{
    // The length test has to come first, as the unsigned subtraction would wrap for a tail longer
    // than the text.
    return text.length() >= tail.length() && text.length() - tail.length() >= pos && text.EndsWith(tail);
}

// The name's characters from `from` on, each lower-cased as LowerForFilters does it, are `lower`.
bool LowerCasedIs(const wchar_t* name, std::size_t from, const std::wstring& lower)
{
    // Reads lower.size() characters from `from` on without looking for the name's end, so the
    // caller has to check the lengths beforehand.
    for (std::size_t i = 0; i < lower.size(); ++i)
        if (vd::LowerChar(name[from + i]) != lower[i])
            return false;
    return true;
}

// One separator serves the whole list: a comma anywhere but at the start makes it the comma, and
// semicolons then belong to the items. "a;b,c" thus splits into "a;b" and "c", while "a;b" splits
// at the semicolon.
wxChar IgnoreListSeparator(const wxString& list)
{
    const int comma = list.Find(',');
    return comma > 0 ? wxChar(',') : wxChar(';');
}

} // namespace

wxString LowerForFilters(const wxString& sText) { return wxString(vd::LowerCase(sText.ToStdWstring())); }

std::vector<wxString> SplitIgnoreList(const wxString& sDirCompIgnore)
{
    std::vector<wxString> items;
    if (sDirCompIgnore.empty())
        return items;
    const wxChar sep = IgnoreListSeparator(sDirCompIgnore);
    std::size_t start = 0;
    while (start <= sDirCompIgnore.length()) {
        std::size_t end = sDirCompIgnore.find(sep, start);
        if (end == wxString::npos)
            end = sDirCompIgnore.length();
        // Only a run with no characters is dropped here. One made of blanks is trimmed to an empty
        // item and kept, so "a, ,b" gives three items.
        if (end > start) {
            wxString item = sDirCompIgnore.substr(start, end - start);
            item.Trim(true).Trim(false);
            items.push_back(item);
        }
        start = end + 1;
    }
    return items;
}

// The list is split anew on each call and the caller's counter is the only state: start it at 0
// and call until it reads -1. Test the counter rather than the text for the end, since a blank
// item also comes back as "".
wxString GetValueIgnoreDirM(const wxString& sDirCompIgnore, int nDirCompIgnoreLength, int& nCurNumVal)
{
    const wxString list = nDirCompIgnoreLength >= 0 ? sDirCompIgnore.Left(nDirCompIgnoreLength) : sDirCompIgnore;
    const std::vector<wxString> items = SplitIgnoreList(list);
    if (nCurNumVal < 0 || static_cast<std::size_t>(nCurNumVal) >= items.size()) {
        nCurNumVal = -1;
        return "";
    }
    return items[nCurNumVal++];
}

void NormalizeDirTypeFilter(wxString& wsFilter) { wsFilter.Replace(";", ","); }

int FirstPathCharPosition(const wxString& sDirCompIgnore)
{
    for (std::size_t i = 0; i < sDirCompIgnore.length(); ++i)
        if (IsPathChar(sDirCompIgnore[i]))
            return static_cast<int>(i);
    return -1;
}

// Lower-cases the filter itself, so callers may pass it as typed, but the names tested against the
// patterns must be lower-cased already. The patterns are alternatives, so a repeated one changes
// no result.
std::vector<wxString> SplitMatchFilter(const wxString& sFilter)
{
    const wxString filter = LowerForFilters(sFilter);
    const std::size_t len = filter.length();
    auto isSkip = [](wxChar c) { return c == ' ' || c == ',' || c == ';'; };
    std::vector<wxString> patterns;
    std::size_t pos = 0;
    while (pos < len) {
        // A semicolon anywhere ahead outranks a nearer comma; a comma ends an item only once no
        // semicolon follows. A space ends the item whenever it comes before the separator found.
        std::size_t end = filter.find(';', pos);
        if (end == wxString::npos)
            end = filter.find(',', pos);
        const std::size_t space = filter.find(' ', pos);
        if (space != wxString::npos && (end == wxString::npos || space < end))
            end = space;
        if (end == wxString::npos)
            end = len;
        patterns.push_back(filter.substr(pos, end - pos));
        pos = end;
        // Skipping the whole run of separators is what moves pos forward, and it makes the next
        // item start on a character of its own.
        while (pos < len && isSkip(filter[pos]))
            ++pos;
    }
    // A second pass adds the word after each "; ", this time ended by any separator. "a; b,c;d"
    // gives "a", "b,c" and "d" above, and "b" here.
    std::size_t words = 0;
    for (std::size_t at = filter.find("; "); at != wxString::npos && words < kMaxExtraWords;
         at = filter.find("; ", at + 1), ++words) {
        std::size_t from = at + 2, to = from;
        while (to < len && !isSkip(filter[to]))
            ++to;
        patterns.push_back(filter.substr(from, to - from));
    }
    return patterns;
}

// Walks the filter from left to right, pos being the first character of the name not yet used. The
// name may go on after the last literal run: "make" accepts "makefile". The comparison is
// case-sensitive, so both texts have to come in the same case.
int TestFilter(const wxString& sName, const wxString& sFilter)
{
    if (sName.empty())
        return 0;
    if (sFilter.empty())
        return 1;
    std::size_t pos = 0;
    bool wildcard = false;
    std::size_t i = 0;
    while (i < sFilter.length()) {
        const wxChar c = sFilter[i];
        if (c == '*') {
            wildcard = true;
            ++i;
            continue;
        }
        // A star was dealt with above, so a trailing one may stand for nothing, while any other
        // filter character needs a name character left.
        if (pos >= sName.length())
            return 0;
        if (c == '?') {
            wildcard = true;
            ++pos;
            ++i;
            continue;
        }
        std::size_t runEnd = sFilter.find_first_of("*?", i);
        if (runEnd == wxString::npos)
            runEnd = sFilter.length();
        const wxString run = sFilter.substr(i, runEnd - i);
        // A run that starts with a dot and has no wildcard after it is taken as an extension and
        // must end the name. "*.c" accepts "main.c" but not "main.cpp", whereas "*c" accepts both.
        if (c == '.') {
            std::size_t segEnd = sFilter.find_first_of(";,", i);
            if (segEnd == wxString::npos)
                segEnd = sFilter.length();
            if (sFilter.substr(i, segEnd - i).find_first_of("*?") == wxString::npos)
                return EndsAtOrAfter(sName, run, pos) ? 1 : 0;
        }
        const std::size_t occ = sName.find(run, pos);
        // Before any wildcard a run must stand at the name's start; after one it may be found
        // anywhere from pos on.
        if (occ == wxString::npos || (occ != 0 && !wildcard))
            return 0;
        pos = occ + run.length();
        i = runEnd;
    }
    return 1;
}

int IsIgnoreNameOnSetFilterT(const wxString& sNameIn, const wxString& sFilter)
{
    if (sFilter.empty())
        return 0;
    // Passing a single pattern keeps the name. An empty name passes none and is left out.
    for (const wxString& pattern : SplitMatchFilter(sFilter))
        if (TestFilter(sNameIn, pattern))
            return 0;
    return 1;
}

// Gathers literal characters in pending and places them in the path when a wildcard or the end of
// the condition is reached. pos is where the next piece may start, and floating says that a star
// since the last '?' lets that piece lie further on.
int IsIgnoreNameStep2(const wxString& sNameIn, const wxString& sCondition)
{
    const wxString& path = sNameIn;
    if (path.empty() || sCondition.empty())
        return 1;
    std::size_t pos = 0;
    wxString pending;
    int stars = 0;
    bool floating = false;
    const std::size_t last = sCondition.length() - 1;
    for (std::size_t idx = 0; idx <= last; ++idx) {
        const wxChar c = sCondition[idx];
        if (c == '*') {
            ++stars;
            if (pending.empty()) {
                if (idx == last)
                    break;
                // Makes a star before a dot take at least one character, unless the path itself
                // begins with a dot. For "*.o" and "a.o" pos becomes 1, just where ".o" starts.
                if (sCondition[idx + 1] == '.' && path[0] != '.')
                    ++pos;
            } else {
                std::size_t occ;
                // The text before the first star must stand exactly at pos; text between later
                // stars is searched for.
                if (stars == 1) {
                    if (path.compare(pos, pending.length(), pending) != 0)
                        return 0;
                    occ = pos;
                } else {
                    occ = path.find(pending, pos);
                    if (occ == wxString::npos)
                        return 0;
                }
                pos = occ + pending.length() + 1;
                pending.clear();
            }
            floating = true;
        } else if (c == '?') {
            if (pos >= path.length())
                return 0;
            if (!pending.empty()) {
                std::size_t occ = floating ? path.find(pending, pos) : pos;
                if (occ == wxString::npos || path.compare(occ, pending.length(), pending) != 0)
                    return 0;
                pos = occ + pending.length();
                pending.clear();
                if (pos >= path.length())
                    return 0;
            }
            ++pos;
            // A final '?' must take the path's last character.
            if (idx == last && pos < path.length())
                return 0;
            floating = false;
        } else {
            pending += c;
        }
        if (idx != last && pos >= path.length())
            return 0;
    }
    if (pending.empty())
        return 1;
    if (stars > 0)
        return EndsAtOrAfter(path, pending, pos) ? 1 : 0;
    // An item without wildcards is compared with the path's end, so "/build" matches a folder of
    // that name at any depth.
    return path.EndsWith(pending) ? 1 : 0;
}

CNameFilters::CNameFilters(const wxString& sIgnoreList, const wxString& sMatchFilter, int iUseFullPath)
    : m_vMatchPatterns(SplitMatchFilter(sMatchFilter)), m_bHasMatchFilter(!sMatchFilter.empty()),
      m_bUseFullPath(iUseFullPath >= 0)
{
    // Sorts each item into the cheapest test that decides it: "bin" is Exact, "*.svn" is Ending
    // with the literal ".svn", and "*", "*.*" or "te?t" stay Pattern. Literals are stored as
    // given, so a capital letter in the list would never match the lower-cased names.
    for (const wxString& item : SplitIgnoreList(sIgnoreList)) {
        const wxString condition = AddRemoveSlashes(item, 0, 0);
        const std::size_t wild = condition.find_first_of("*?");
        Shape shape = Shape::Pattern;
        std::wstring literal;
        if (wild == wxString::npos) {
            shape = Shape::Exact;
            literal = condition.ToStdWstring();
        } else if (wild == 0 && condition[0] == '*' && condition.length() > 1 &&
                   condition.find_first_of("*?", 1) == wxString::npos) {
            shape = Shape::Ending;
            literal = condition.Mid(1).ToStdWstring();
        }
        m_vConditions.push_back({condition, condition.find_first_of(":\\/") != wxString::npos, shape, literal});
    }
}

CNameFilters CNameFilters::ForCompare(const wxString& sIgnoreList, const wxString& sMatchFilter)
{
    const wxString lower = LowerForFilters(sIgnoreList);
    // "*.o,bin" holds no path character and gives -1, so no full path gets lower-cased during the
    // compare; "bin,/src/tmp" gives 4 and turns the path tests on.
    return CNameFilters(lower, sMatchFilter, FirstPathCharPosition(lower));
}

// The match filter is asked first and the ignore list second, so a file has to pass both. A null
// name is treated as an empty one.
int CNameFilters::IsIgnored(const wchar_t* ptsName, bool bFolder, const wchar_t* ptsFullPath) const
{
    const wchar_t* raw = ptsName ? ptsName : L"";
    const std::size_t length = std::wcslen(raw);
    // Made only for the tests that need the whole lower-cased name.
    wxString name;
    bool lowered = false;
    const auto lowerName = [&]() -> const wxString& {
        if (!lowered) {
            name = LowerForFilters(raw);
            lowered = true;
        }
        return name;
    };
    // Folders skip the match filter, so a filter such as "*.c" does not drop them for their names.
    if (m_bHasMatchFilter && !bFolder) {
        bool passes = false;
        for (const wxString& pattern : m_vMatchPatterns)
            if (TestFilter(lowerName(), pattern)) {
                passes = true;
                break;
            }
        if (!passes)
            return 1;
    }
    const bool pathTests = m_bUseFullPath && ptsFullPath && *ptsFullPath;
    const wxString fullPath = pathTests ? LowerForFilters(ptsFullPath) : wxString();
    for (const Condition& condition : m_vConditions) {
        bool matches = false;
        switch (condition.shape) {
        // Lengths are compared first, both as the quick way out and because LowerCasedIs relies on
        // it.
        case Shape::Exact:
            matches = length == condition.literal.size() && LowerCasedIs(raw, 0, condition.literal);
            break;
        case Shape::Ending:
            matches = length >= condition.literal.size() &&
                      LowerCasedIs(raw, length - condition.literal.size(), condition.literal);
            break;
        case Shape::Pattern:
            // Unlike TestFilter, this match has to cover the whole name.
            matches = lowerName().Matches(condition.text);
            break;
        }
        if (matches)
            return 1;
        // An item with a path character has been tried on the bare name above and gets a second
        // chance on the full path.
        if (pathTests && condition.bPath && IsIgnoreNameStep2(fullPath, condition.text))
            return 1;
    }
    return 0;
}

int IsIgnoreNameT(const wxString& sDirCompIgnore, int nDirCompIgnoreLength, const wchar_t* ts_iName, int bFolderName,
                  const wxString& sDirCompMatchFilter, int iUseFullPath, const wchar_t* ptsFullPath)
{
    // A negative length means the whole list, and 0 means an empty one.
    const wxString list = nDirCompIgnoreLength >= 0 ? sDirCompIgnore.Left(nDirCompIgnoreLength) : sDirCompIgnore;
    return CNameFilters(list, sDirCompMatchFilter, iUseFullPath).IsIgnored(ts_iName, bFolderName != 0, ptsFullPath);
}

} // namespace korta_util
