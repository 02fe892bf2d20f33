// Condensing git's short status lines into a status code, the code into a kind, the kind into an image.
#include "git/GitStatusCode.h"

#include <algorithm>

#include "git/GitText.h"

namespace vdgit {

namespace {

// A short status entry: two letters that are neither '#' nor NUL, then a blank.
bool IsStatusLine(const std::wstring& line)
{
    return line.size() >= 3 && line[0] != L'#' && line[0] != 0 && line[1] != L'#' && line[1] != 0 &&
           line[2] == L' ';
}

bool Letters(const std::wstring& line, wchar_t x, wchar_t y)
{
    return line[0] == x && line[1] == y;
}

void SetUntracked(tagStatusCode& sc, char unset)
{
    if (sc.cIndex == unset)
        sc.cIndex = '?';
    if (sc.cWorkTree == unset)
        sc.cWorkTree = '?';
}

void SetChanged(tagStatusCode& sc)
{
    sc.cIndex = ' ';
    sc.cWorkTree = 'M';
}

void RepositoryCode(tagStatusCode& sc, const CStringListW& lines, bool bFullScan)
{
    sc = {' ', ' ', ' '};
    if (lines.empty() || (lines.size() == 1 && lines[0].rfind(L"## ", 0) == 0))
        return;
    bool decided = false;
    for (const std::wstring& line : lines) {
        if (!IsStatusLine(line) || Letters(line, L'!', L'!'))
            continue;
        if (Letters(line, L'?', L'?') && !decided) {
            SetUntracked(sc, ' ');
            continue;
        }
        if (Letters(line, L'U', L'U')) {
            sc.cRepStatus = 'U';
            if (!decided)
                SetChanged(sc);
            return;
        }
        if (decided)
            continue;
        SetChanged(sc);
        if (!bFullScan)
            return;
        decided = true;
    }
}

enum class Match { None, Direct, Inner };

// How a line's path relates to `left`; with `bFold` letters that differ only in case match too, and `fixed`
// receives `left` in the line's case.
Match MatchPath(const std::wstring& line, const std::wstring& left, bool bFold, std::wstring& fixed)
{
    const std::size_t start = 3;
    const std::size_t pathLength = line.size() - start;
    fixed = left;
    std::size_t i = 0;
    while (i < pathLength && i < left.size()) {
        const wchar_t a = left[i];
        const wchar_t b = line[start + i];
        if (a != b) {
            if (!bFold || LowerChar(a) != LowerChar(b))
                break;
            fixed[i] = b;
        }
        ++i;
    }
    if (i == pathLength) {
        if (i >= left.size())
            return Match::Direct;
        return line.back() == L'/' ? Match::Direct : Match::None;
    }
    if (i == left.size() && line[start + i] == L'/') {
        // "build/" names the folder build itself, not something inside it.
        return start + i + 1 == line.size() ? Match::Direct : Match::Inner;
    }
    return Match::None;
}

void PathCode(tagStatusCode& sc, const CStringListW& lines, std::wstring& left, bool bFixCase, bool bFullScan)
{
    sc = {0, 0, 0};
    std::wstring fixed;
    // Lines in the path's own case decide when there are any: beside B.TXT, b.txt is another file. Only a path
    // git knows in no other case is matched without regard to case (and its case taken when asked).
    const bool exact = std::any_of(lines.begin(), lines.end(), [&](const std::wstring& line) {
        return IsStatusLine(line) && MatchPath(line, left, false, fixed) != Match::None;
    });
    bool decided = false;
    bool caseTaken = false;
    for (const std::wstring& line : lines) {
        if (!IsStatusLine(line))
            continue;
        const Match match = MatchPath(line, left, !exact, fixed);
        if (match == Match::None)
            continue;
        if (bFixCase && !caseTaken) {
            left = fixed;
            caseTaken = true;
        }
        if (match == Match::Direct) {
            if (decided)
                continue;
            sc.cIndex = static_cast<char>(line[0]);
            sc.cWorkTree = static_cast<char>(line[1]);
            if (!bFullScan)
                return;
            decided = true;
            continue;
        }
        if (Letters(line, L'!', L'!'))
            continue;
        if (Letters(line, L'?', L'?')) {
            if (!decided)
                SetUntracked(sc, 0);
            continue;
        }
        if (Letters(line, L'U', L'U')) {
            if (!decided)
                SetChanged(sc);
            return;
        }
        if (!decided) {
            SetChanged(sc);
            decided = true;
        }
    }
}

} // namespace

void getsc(tagStatusCode& sc, const CStringListW& lines, std::wstring& left, bool bFixCase, bool bFullScan)
{
    if (left.empty())
        RepositoryCode(sc, lines, bFullScan);
    else
        PathCode(sc, lines, left, bFixCase, bFullScan);
}

int GitStatus(const tagStatusCode& sc, bool bCheckRepStatus)
{
    const char x = sc.cIndex;
    const char y = sc.cWorkTree;
    const bool repConflict = bCheckRepStatus && sc.cRepStatus == 'U';
    if (x == 0 && y == 0)
        return GIT_STATUS_UNCHANGED;
    if (x == '?' && y == '?')
        return GIT_STATUS_OTHER;
    if (x == '!' && y == '!')
        return GIT_STATUS_IGNORED;
    switch (x) {
    case 'D':
        if (y == ' ')
            return GIT_STATUS_DELETED;
        return (y == 'D' || y == 'U') ? GIT_STATUS_CONFLICT : GIT_STATUS_OTHER;
    case 'A':
        if (y == ' ')
            return GIT_STATUS_ADDED;
        return (y == 'A' || y == 'U') ? GIT_STATUS_CONFLICT : GIT_STATUS_OTHER;
    case 'M':
    case 'R':
        return y == ' ' ? GIT_STATUS_MODIFIED : GIT_STATUS_OTHER;
    case 'U':
        return (y == 'A' || y == 'D' || y == 'U') ? GIT_STATUS_CONFLICT : GIT_STATUS_OTHER;
    case ' ':
        if (y == 'D')
            return GIT_STATUS_DELETED;
        if (y == 'M')
            return repConflict ? GIT_STATUS_CONFLICT : GIT_STATUS_MODIFIED;
        if (y == ' ')
            return GIT_STATUS_UNCHANGED;
        return repConflict ? GIT_STATUS_CONFLICT : GIT_STATUS_OTHER;
    default:
        return GIT_STATUS_OTHER;
    }
}

int GetGitItemIcon(int iStatus, bool bIsDirectory, bool bIsDynamic)
{
    struct Images {
        int file, folder, dynamic;
    };
    Images images{2, 0, 10}; // no Git image: a plain file, folder, dynamic folder
    switch (iStatus) {
    case GIT_STATUS_OTHER: images = {67, 61, 53}; break;
    case GIT_STATUS_UNCHANGED: images = {65, 57, 49}; break;
    case GIT_STATUS_MODIFIED: images = {68, 63, 55}; break;
    case GIT_STATUS_CONFLICT: images = {66, 59, 51}; break;
    case GIT_STATUS_ADDED: images = {69, 57, 49}; break;
    case GIT_STATUS_IGNORED: images = {74, 72, 70}; break;
    default: break;
    }
    if (!bIsDirectory)
        return images.file;
    return bIsDynamic ? images.dynamic : images.folder;
}

} // namespace vdgit
