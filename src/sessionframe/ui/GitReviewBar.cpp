/*
 * Shows a status picture, the reviewed file and, pushed to the far end by a stretch spacer, the
 * text of what it is compared with. The labels themselves hold the two texts: the getters read
 * back what the setters put there. The picture follows SetGitStatus, with m_iStatusImage recording
 * the one on show.
 */
#include "sessionframe/ui/GitReviewBar.h"

#include <wx/sizer.h>
#include <wx/statbmp.h>

#include "foundation/services/UiScale.h"
#include "foundation/ui/CommandImages.h"
#include "themes/ui/KortaStaticText.h"

namespace {

constexpr int kStatusToolId = 12714;
constexpr int kReviewFileId = 12698;
constexpr int kIndexVsWorkingId = 12713;
// The pictures of the repository states: uncommitted changes, no changes, conflicts.
constexpr int kUncommittedImage = 30867;
constexpr int kNoChangesImage = 30868;
constexpr int kConflictsImage = 30869;
constexpr int kUncommittedStatus = 7;
constexpr int kConflictsStatus = 8;

} // namespace

vdGitReviewBar::vdGitReviewBar(wxWindow* parent, int iControlId) : kortaThemes::kortaPanel(parent, iControlId)
{
    SetName("GitReviewBar");
    // Set before the first bitmap is fetched, so that the record and the picture agree from the
    // start.
    m_iStatusImage = kNoChangesImage;
    m_pStatus = new wxStaticBitmap(this, kStatusToolId,
                                   vd::GetCommandImage(m_iStatusImage, korta_util::GetScale(), imagesNormal));
    m_pReviewFile = new kortaThemes::kortaStaticText(this, kReviewFileId, wxString());
    // Wide from the start, so that the caption put in later has its room. Labels are set as text: a file named
    // with "&" keeps it.
    m_pIndexVsWorking = new kortaThemes::kortaStaticText(this, kIndexVsWorkingId, wxString(84, ' '));
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(m_pStatus, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    sizer->Add(m_pReviewFile, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 4);
    sizer->AddStretchSpacer(1);
    sizer->Add(m_pIndexVsWorking, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 4);
    SetSizer(sizer);
}

void vdGitReviewBar::SetIndexVsWorkingPath(const std::wstring& text)
{
    m_pIndexVsWorking->SetLabelText(text);
    // A new text changes the room the label needs, so the sizer has to run again.
    Layout();
}

void vdGitReviewBar::SetReviewFile(const std::wstring& text)
{
    m_pReviewFile->SetLabelText(text);
    Layout();
}

void vdGitReviewBar::RefreshBar() { Refresh(true); }

void vdGitReviewBar::SetGitStatus(int iStatusIcon)
{
    // 7 gives image 30867 and 8 gives 30869; other values, negative ones included, give 30868.
    const int image = iStatusIcon == kUncommittedStatus ? kUncommittedImage
                      : iStatusIcon == kConflictsStatus ? kConflictsImage
                                                        : kNoChangesImage;
    // The same state reported again fetches no bitmap.
    if (image == m_iStatusImage)
        return;
    m_iStatusImage = image;
    m_pStatus->SetBitmap(vd::GetCommandImage(image, korta_util::GetScale(), imagesNormal));
}

std::wstring vdGitReviewBar::GetReviewFile() const { return m_pReviewFile->GetLabelText().ToStdWstring(); }

std::wstring vdGitReviewBar::GetIndexVsWorkingPath() const
{
    // Until a path is set, this returns the 84 spaces the label was made with, not an empty
    // string.
    return m_pIndexVsWorking->GetLabelText().ToStdWstring();
}
