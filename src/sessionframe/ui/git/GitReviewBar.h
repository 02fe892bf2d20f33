// The review address bar of a Git review session, in place of the panes' path boxes: the session's Git state as a
// picture, the reviewed file, and at the far end what it is compared with.
#pragma once

#include <string>

#include "foundation/services/GitReview.h"
#include "widgets/ui/AddressToolBar.h"

// An address toolbar of a review kind: it holds pictures and texts only, no tool a click reaches.
class vdGitReviewBar : public vdxAddressToolBar, public vd::GitReviewBar {
public:
    // iControlId: 12711 text, 12712 binary, 12720 table review bar.
    vdGitReviewBar(wxWindow* parent, int iControlId);

    void SetIndexVsWorkingPath(const std::wstring& text) override;
    void SetReviewFile(const std::wstring& text) override;
    void RefreshBar() override;
    // The session's Git state: 7 uncommitted changes, 8 conflicts, anything else none.
    void SetGitStatus(int iStatusIcon) override;

    std::wstring GetReviewFile() const;
    std::wstring GetIndexVsWorkingPath() const;
    // The command whose picture the state shows.
    int GetStatusImage() const { return m_iStatusImage; }

private:
    int m_iStatusImage = 0;
};
