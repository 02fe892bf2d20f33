// Blame of a file by git: its arguments, its output as blame lines, and their parsing into records.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/compare/BlameRecords.h"
#include "foundation/text/StringList.h"

namespace vdgit {

// The arguments of the blame run of a file at a revision (empty: the work tree's file). The porcelain form
// tells each commit once instead of formatting its author and date on every line, which takes git
// several times longer.
CStringListW BlameArguments(const std::wstring& revision, const std::wstring& name);

// The porcelain output as the lines "blame -n" prints: an 8-character hash ('^' and 7 for a boundary
// commit), the line number in that commit, the author with date, time and zone in parentheses before
// the final line number, then the text.
CStringListW BlameLinesFromPorcelain(const std::string& bytes);

// Appends a record for every line of "blame -n" output that has its shape (hash, original line number,
// "(" author and date, final line number ")", the text); other lines are passed over.
void ParseGitBlameLog(const CStringListW* pvwsBlameLog, std::vector<stBlameLogItem>& vBlameLog);

bool BlameBordersAreValid(long iPos1, long iPos2, long iLength);

// The width of a column of the blame table: the wider of the heading with one margin and the widest cell,
// and one margin more.
int BlameColumnWidth(int headingWidth, int widestCell, int margin);

} // namespace vdgit
