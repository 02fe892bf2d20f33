// Blame records parsed from git's blame output, and the records of one compared side kept by line.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "foundation/text/StringList.h"

// One line of blame output.
struct stBlameLogItem {
    std::uint32_t uiLineNumber_ = 0; // the line's number in the commit that introduced it
    std::uint32_t uiNumber_ = 0;     // the line's number in the blamed revision
    std::uint64_t ullHashNum_ = 0;   // the hash as a number; set when stored in a wrapper
    std::wstring wsHash_;            // the abbreviated hash ('^' first for a boundary commit)
    std::wstring wsLineNum_;
    std::wstring wsAuthor_;          // name, date, time and zone as printed
    std::wstring wsNumber_;
    std::wstring wsCommit_;          // the line's text
    std::wstring wsCommitMessage_;   // filled by callers from their commit list
    bool bActive_ = false;           // the text equals the text now shown on that line
    bool bProcessed_ = false;
};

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

// The blame records of one compared side by line number, one per distinct hash on a line. Filled on a
// worker while tool tips read it on the main thread: every operation takes the wrapper's lock.
class CGitBlameWrapper {
public:
    // Stores a copy under the line; items without hash, line numbers or author are not stored. Always false.
    bool AddBlameItem(int iLineNum, const stBlameLogItem& item, const wchar_t* pwcszLine);
    // The item of the line with that hash (ignoring case), else its active item; false when none.
    bool GetBlameItem(int iLineNum, stBlameLogItem& item, const std::wstring& wsHashToUse) const;
    void ClearAllItems();
    void ResetActiveItems();
    void ResetLineActiveItems(int iLineNum);
    void SetActiveItem(int iLineNum, const wchar_t* pwcszLine);
    // True when the name equals the stored one ignoring case; otherwise stores it (false).
    bool SetCurrentName(const wchar_t* pwcszNewName);

private:
    mutable std::mutex m_lock;
    std::map<int, std::map<std::uint64_t, stBlameLogItem>> m_mpBlame;
    std::wstring m_wsCurrentName;
};
