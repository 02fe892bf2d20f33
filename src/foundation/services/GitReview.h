// What the text, table and binary controllers share of a Git review: the review address bar as they see it (the
// reviewed file on one label, what it is compared with on the other), its caption, and the review's start.
#pragma once

#include <string>

struct stGitSearchData;

namespace vd {

class GitReviewBar {
public:
    virtual ~GitReviewBar() = default;
    virtual void SetIndexVsWorkingPath(const std::wstring& text) = 0;
    virtual void SetReviewFile(const std::wstring& text) = 0;
    // Repaints the bar (the session's Git state may have changed).
    virtual void RefreshBar() = 0;
    // The picture of the reviewed file's state: 7 uncommitted changes, 8 conflicts, else no changes.
    virtual void SetGitStatus(int iStatusIcon) = 0;
};

// "(branch vs. working version)", translated; the branch is put in once for each placeholder, as it is.
std::wstring ReviewCaption(const std::wstring& branch);
// What the table and binary reviews show on their bar for the reviewed file: with bUpdateStatic the path as what
// is compared (true: the caller keeps it as the session's review path); otherwise, in a review session, the
// caption naming the branch and the path as the reviewed file.
bool ShowReviewOnBar(GitReviewBar& bar, const std::wstring& path, bool bUpdateStatic, bool bReviewMode,
                     const std::wstring& branch);
// Whoever marked a session as loading the review hears that it is over.
void ResetLoadingSession();
// The loading mark is reset and the user told that the review cannot start.
void RefuseReview();
// A review without both versions is refused so; true when it was.
bool RefuseReviewWithoutVersions(const stGitSearchData& request);
// The versions are the session's: they go when it ends.
void KeepVersionsForSession(const stGitSearchData& request, int iSessionId);

} // namespace vd
