// The session frame's side of a table session's Git review: the table controller closes the sides, hands them
// the versions and compares through it, and shows what is reviewed on the frame's review bar.
#pragma once

#include "table/TableReviewFrame.h"

class vdMDIChildFrame;
class vdGitReviewBar;

class vdTableReviewSide : public vdTableReviewFrame {
public:
    explicit vdTableReviewSide(vdMDIChildFrame& frame) : m_frame(frame) {}

    bool CloseSidesForReview() override;
    void TakeReviewFiles(const std::wstring& one, const std::wstring& two) override;
    void CompareReview() override;
    vd::GitReviewBar* GetReviewBar() override;
    void KeepReviewPath(const std::wstring& path) override;
    bool IsGitReviewMode() const override;
    std::wstring ActiveBranchName() const override;

private:
    vdMDIChildFrame& m_frame;
};
