// What a table session's Git review needs of its session frame: the sides closed and handed the two versions, the
// compare of both, the review bar and where the review stands. The session frame implements it; without one a
// table controller starts no review.
#pragma once

#include <string>

namespace vd {
class GitReviewBar;
}

class vdTableReviewFrame {
public:
    virtual ~vdTableReviewFrame() = default;
    // Closes both sides, each after its save question; false when the user kept a side's changes.
    virtual bool CloseSidesForReview() = 0;
    // The versions become the session's files 1 and 2; the record's Git file result is cleared.
    virtual void TakeReviewFiles(const std::wstring& one, const std::wstring& two) = 0;
    // Both sides read anew and compared, the go tool as before a first compare.
    virtual void CompareReview() = 0;
    // The session's review bar; null without one.
    virtual vd::GitReviewBar* GetReviewBar() = 0;
    // The session record keeps the path as the file it reviews.
    virtual void KeepReviewPath(const std::wstring& path) = 0;
    // The session record is in Git review mode.
    virtual bool IsGitReviewMode() const = 0;
    // The branch the program's branch browser shows; empty without one.
    virtual std::wstring ActiveBranchName() const = 0;
};
