// The Git selectors of a version session's frame: the repository bar above the panes and the branch and commit
// combos on the bars of panes 1 and 2. It answers the text controller's questions about them and hands the
// changes the user makes to the controller, once the events in hand are through (commit changes of both panes
// that come together are handed over once).
#pragma once

#include <memory>
#include <set>
#include <string>

#include "text/GitVersionSelectors.h"

class vdGitRepositoryBar;
class vdGitVersionCombos;
class vdMDIChildFrame;

// What a stored version session kept: its repository, its file (full path, may be empty) and each pane's branch
// and commit (the full hash, or the entry text of the working tree or the staged version).
struct stGitKeptVersions {
    std::wstring wsRepository;
    std::wstring wsFile;
    std::wstring wsBranches[2];
    std::wstring wsCommits[2];
};

class vdGitVersionSession : public vd::GitVersionSelectors {
public:
    explicit vdGitVersionSession(vdMDIChildFrame* session);
    ~vdGitVersionSession() override;

    vdGitRepositoryBar* RepositoryBar() const { return m_pBar; }
    vdGitVersionCombos* Combos(int pane) const { return pane == 1 ? m_pCombos1.get() : m_pCombos2.get(); }

    // Selects the repository holding the file, lists its files with the file chosen and shows the file's versions
    // on the current branch in both panes. False, with the reason, when the file is in no work tree or git cannot
    // be asked.
    bool Start(const std::wstring& file, std::wstring& reason) override;
    // Start on what a stored session kept: its file, or its repository when it had no file chosen, with each
    // pane's branch and commit where they are still there.
    bool Resume(const stGitKeptVersions& kept, std::wstring& reason);

    // The repository combo takes the program's known repositories.
    void OnUpdateRepositoriesComboboxes();
    // The repository changed on disk: both panes' branches and versions are listed again with the same branch
    // and version chosen where they are still there, and the file combo is refilled; nothing is loaded.
    void UpdateGitCombos();

    std::wstring GetVersionComboText(unsigned uiComboId, int iField) override;
    bool GetSelectedBranchAndCommit(int pane, stCommitLogItem& selected) override;
    bool GetSelectedFile(std::wstring& repository, std::wstring& file) override;
    void UpdateBranchesAndCommits(int pane, bool bKeep, const std::wstring& branch,
                                  const std::wstring& fullHash) override;
    void EnableRepositoryClose(bool bEnable) override;
    void SetVersionPath(const std::wstring& pathInside) override;

private:
    bool Open(const std::wstring& file, const stGitKeptVersions& kept, std::wstring& reason);
    void Report(unsigned comboId);
    void HandOver();

    vdMDIChildFrame* m_pSession;
    vdGitRepositoryBar* m_pBar = nullptr;
    std::unique_ptr<vdGitVersionCombos> m_pCombos1, m_pCombos2;
    std::set<unsigned> m_pending; // changes not yet handed over
    bool m_bHandOverDue = false;
    std::shared_ptr<bool> m_alive; // for the hand-over queued behind the events in hand
};
