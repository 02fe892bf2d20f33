// Blame records of a file's lines and the store of one compared side's records by line: plain data that
// the Git core fills and the text sessions read for their tool tips.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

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

// What a session's blame worker asks of the Git core: the file, and for each of the two panes the revision
// it shows (empty: the working file). The worker owns it.
struct stGitBlameRequest {
    int iSessionId = -1;
    std::wstring wsFile;
    std::wstring wsCommits[2];
};

// The blame records of one compared side by line number, one per distinct hash on a line. Filled on a
// worker while tool tips read it on the main thread: every operation takes the wrapper's lock.
class CGitBlameWrapper {
public:
    // Stores a copy under the line; items without hash, line numbers or author are not stored. Always false.
    bool AddBlameItem(int iLineNum, const stBlameLogItem& item, const wchar_t* pwcszLine);
    // The item of the line whose commit the hash names (full or abbreviated, ignoring case), else its active
    // item; false when none.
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
