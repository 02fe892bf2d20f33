// The review address bar of a Git review session, in place of the panes' path boxes: the session's Git state as a
// picture, the reviewed file, and at the far end what it is compared with.
#pragma once

#include <string>

#include "foundation/services/GitReview.h"
#include "themes/ui/KortaPanel.h"

class wxStaticBitmap;
namespace kortaThemes {
class kortaStaticText;
}

class vdGitReviewBar : public kortaThemes::kortaPanel, public vd::GitReviewBar {
public:
    // iControlId: 12711 text, 12712 binary, 12720 table review bar.
    vdGitReviewBar(wxWindow* parent, int iControlId);

    void SetIndexVsWorkingPath(const std::wstring& text) override;
    void SetReviewFile(const std::wstring& text) override;
    void RefreshBar() override;
    // The session's Git state: 7 uncommitted changes, 8 conflicts, anything else none.
    void SetGitStatus(int iStatusIcon);

    std::wstring GetReviewFile() const;
    std::wstring GetIndexVsWorkingPath() const;
    // The command whose picture the state shows.
    int GetStatusImage() const { return m_iStatusImage; }

private:
    wxStaticBitmap* m_pStatus = nullptr;
    kortaThemes::kortaStaticText* m_pReviewFile = nullptr;
    kortaThemes::kortaStaticText* m_pIndexVsWorking = nullptr;
    int m_iStatusImage = 0;
};
