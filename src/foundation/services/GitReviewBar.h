// The review address bar of a Git review session, as the text, table and binary controllers see it: the reviewed
// file on one label, what it is compared with on the other.
#pragma once

#include <string>

namespace vd {

class GitReviewBar {
public:
    virtual ~GitReviewBar() = default;
    virtual void SetIndexVsWorkingPath(const std::wstring& text) = 0;
    virtual void SetReviewFile(const std::wstring& text) = 0;
    // Repaints the bar (the session's Git state may have changed).
    virtual void RefreshBar() = 0;
};

} // namespace vd
