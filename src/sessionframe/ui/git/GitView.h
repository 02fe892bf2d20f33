// vdGitView: the view of a Git session: the version session's repository bar and pane combos, the next and
// previous conflict commands and their enabling. A Git session's panes, bars and go tools are the text layout's,
// so the layout, inputs and the difference walk are handed to the text view. The frame makes it with the session.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sessionframe/ui/SessionView.h"

class vdMDIChildFrame;
class vdTextView;
class vdGitVersionSession;
class wxCommandEvent;
class wxUpdateUIEvent;
namespace vd {
class GitVersionSelectors;
}

class vdGitView final : public vdSessionView {
public:
    explicit vdGitView(vdMDIChildFrame& frame);
    ~vdGitView() override;
    vdGitView(const vdGitView&) = delete;
    vdGitView& operator=(const vdGitView&) = delete;

    // ---- vdSessionView: the text layout's (GitView.cpp) ----
    bool ServesMode(int iMode) const override;
    void ShowLayout() override;
    wxSizer* Sizer() const override;
    std::vector<wxAuiToolBar*> GoToolBars() const override;
    vdxComboBox* PathBox(int pane) const override;
    int OnEnterPath(int pane, bool bIgnoreExisting, bool bCombo, bool bIgnoreAbsent) override;
    void TabInPathCombo(int pane) override;
    bool SetAddressText(int pane, const std::wstring& text) override;
    void GoNext() override;
    void GoPrev() override;
    bool CanGoNext() const override;
    bool CanGoPrev() const override;

    // ---- the version session (GitView.cpp) ----
    // A Git version session's selectors; null in other sessions.
    vd::GitVersionSelectors* GetGitSelectors();
    vdGitVersionSession* GetGitVersionSession() const { return m_pGitVersions.get(); }
    // Makes the version session's repository bar and pane combos and shows the file's versions; a file in no
    // work tree is refused with a message and the session keeps its empty panes.
    bool InitGitVersionSession(const std::wstring& file);
    // The same for a version session rebuilt from its stored string: the selectors start on the repository, file,
    // branches and commits its record kept, where they are still there (else the current branch and its default).
    bool ResumeGitVersionSession();
    // The repository bar's selected file (its path inside the repository) and the repository's name; false
    // without a version session.
    bool GitVersionSelection(std::wstring& file, std::wstring& repository) const;

    // The overlay of the file a review or version session compares, as its tab shows it; -1 before any. With
    // bUpdateHere the review bars are repainted.
    void SetGitSessionIcon(int iIcon, bool bUpdateHere);
    int GetGitSessionIcon() const { return m_iGitSessionIcon; }

    // The state of the file a review session now compares (7 changed, 8 conflicted, 6 clean): the picture of the
    // review bar of every mode the session has shown, and of the bar a later mode makes.
    void ShowReviewFileStatus(int iStatusIcon);

    // A single-file Git session tells the conflicts pane that its file is open for merging, or no longer.
    void MarkConflictFileOpened(bool bOpened);

    // ---- conflict navigation (GitViewConflicts.cpp) ----
    // The Git conflicts layout's next and previous conflict commands: they step over the conflict blocks only,
    // and are offered while the controller's last move left a conflict that way and every line is shown.
    void OnNextGitConflict(wxCommandEvent& event);
    void OnPrevGitConflict(wxCommandEvent& event);
    void OnUpdateNextGitConflict(wxUpdateUIEvent& event);
    void OnUpdatePrevGitConflict(wxUpdateUIEvent& event);
    bool GetUpdateGoNextEnabledConflict();
    bool GetUpdateGoPrevEnabledConflict();
    // Take all from local (bLeftToRight) or remote: every conflict of a Git conflict session ends holding that
    // side alone in the merged text. The conflicts are taken one after another, each once the merged text has
    // caught up with the one before; false when none needed taking or the session cannot take now.
    bool AcceptAll(bool bLeftToRight) override;
    // The take-all commands are offered: an open Git conflict session with its local, remote and merged texts.
    bool CanTakeAll() const;
    // A compare's end: a take-all in course takes its next conflict.
    void DisplayResult() override;

private:
    vdTextView& Text() const;
    // The version session's selectors, made on first use; null outside a version session or before its panes.
    vdGitVersionSession* MakeGitVersionSession();
    // Tells the user why the selectors could not start; false.
    static bool Refused(const std::wstring& reason);
    // The conflict commands reach the view from the frame's windows (GitViewConflicts.cpp).
    void BindConflictCommands();

    vdMDIChildFrame& m_frame;
    std::unique_ptr<vdGitVersionSession> m_pGitVersions;
    int m_iGitSessionIcon = -1;
    // The side a take-all is taking: 1 local, 2 remote, 0 none in course.
    int m_iTakingAllSide = 0;
};
