// The table view's side of a table session's Git review: the table controller closes the sides, hands them
// the versions and compares through it, and shows what is reviewed on the view's review bar.
#pragma once

#include "table/TableReviewFrame.h"

class vdMDIChildFrame;
class vdTableView;
class vdGitReviewBar;

class vdTableReviewSide : public vdTableReviewFrame {
public:
    vdTableReviewSide(vdMDIChildFrame& frame, vdTableView& view) : m_frame(frame), m_view(view) {}

    bool CloseSidesForReview() override;
    void TakeReviewFiles(const std::wstring& one, const std::wstring& two) override;
    void CompareReview() override;
    vd::GitReviewBar* GetReviewBar() override;
    void KeepReviewPath(const std::wstring& path) override;
    bool IsGitReviewMode() const override;
    std::wstring ActiveBranchName() const override;

private:
    vdMDIChildFrame& m_frame;
    vdTableView& m_view;
};
