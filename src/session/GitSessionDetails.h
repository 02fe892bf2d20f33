// vdGitSessionDetails: the Git part of a session record: the files of a Git compare by kind, which of them
// were fetched, the conflict markers, the kind of Git session and the version-control origin it shows.
#pragma once

#include <map>
#include <string>

#include "foundation/compare/GitModeBits.h"
#include "session/GitPathKind.h"

class vdGitSessionDetails {
public:
    void SetGitFilePath(vd::GitPathKind kind, const std::wstring& path);
    const std::wstring& GetGitFilePath(vd::GitPathKind kind) const;
    void SetGitFileGotten(vd::GitPathKind kind, bool b);
    bool GetGitFileGotten(vd::GitPathKind kind) const;
    void SetGitMarker(int iKind, const char* pszText);
    void GetGitMarker(int iKind, std::string& text) const;
    // The base parts of the conflicts written in the three-part style, by the block's Git time id.
    void SetGitBaseSections(std::map<unsigned long long, std::string> sections) { m_gitBaseSections = std::move(sections); }
    std::string GetGitBaseSection(unsigned long long ullTimeId) const
    {
        const auto it = m_gitBaseSections.find(ullTimeId);
        return it == m_gitBaseSections.end() ? std::string() : it->second;
    }
    void SetGitSingleFileMode(bool b) { m_bSingleFileGitMode = b; }
    bool GetGitSingleFileMode() const { return m_bSingleFileGitMode; }
    void SetGitVersionMode(bool b) { m_bGitVersionMode = b; }
    bool GetGitVersionMode() const { return m_bGitVersionMode; }
    void SetGitDiffMode(bool b) { m_bGitDiffMode = b; }
    // With bStartedFromPane: a diff session started from a Git pane; otherwise any diff session.
    bool GetGitDiffMode(bool bStartedFromPane) const;
    void SetGitReviewMode(bool b) { m_bGitReviewMode = b; }
    bool GetGitReviewMode() const { return m_bGitReviewMode; }
    bool GetGitStartedFromPane() const { return m_bGitStartedFromPane; }
    void SetGitStartedFromPane(bool b) { m_bGitStartedFromPane = b; }
    void SetGitIgnoreRefill(bool b) { m_bGitIgnoreRefill = b; }
    bool GetGitIgnoreRefill() const { return m_bGitIgnoreRefill; }
    unsigned GetGitCreationFlags() const { return m_uiGitCreationFlags; }
    void SetGitCreationFlags(unsigned ui) { m_uiGitCreationFlags = ui; }
    // A session an outside program (git's merge or diff tool) started this process for: its close ends the
    // program, and the exit status tells the caller whether the merge was saved.
    void SetOutsideToolSession(bool b) { m_bOutsideToolSession = b; }
    bool IsOutsideToolSession() const { return m_bOutsideToolSession; }
    // The Git tool switch (GitToolSwitch) whose four files set this session up, 0 for none. Git's merge tool
    // session stays one whatever form its compare takes: git keeps its own copy of the merged file meanwhile.
    void SetGitToolSwitch(int i) { m_iGitToolSwitch = i; }
    int GetGitToolSwitch() const { return m_iGitToolSwitch; }
    bool IsGitMergeToolSession() const { return m_iGitToolSwitch == VD_GIT_TOOL_MERGE; }
    // The side (1 or 2) git's diff tool named the null device for, which has no version: the file was added (1)
    // or deleted (2). 0: both sides are files.
    void SetGitAbsentSide(int side) { m_iGitAbsentSide = side; }
    int GetGitAbsentSide() const { return m_iGitAbsentSide; }
    void SetGitResultSaved(bool b) { m_bGitResultSaved = b; }
    // 0 once the merged text was saved with no conflict left, and for a diff, which has nothing to save; 1 for a
    // merge left unsaved or saved with conflicts still in it, so that git keeps the file unresolved.
    int OutsideToolExitStatus() const { return m_bGitResultSaved || m_bGitDiffMode ? 0 : 1; }
    void SetVCRepositoryPath(const std::wstring& s) { m_wsVCRepositoryPath = s; }
    const std::wstring& GetVCRepositoryPath() const { return m_wsVCRepositoryPath; }
    void SetVCFileName(const std::wstring& s) { m_wsVCFileName = s; }
    const std::wstring& GetVCFileName() const { return m_wsVCFileName; }
    // Side 1 is the first branch and commit; any other side the second.
    void SetVCBranch(int side, const std::wstring& s) { (side == 1 ? m_wsVCBranch1 : m_wsVCBranch2) = s; }
    const std::wstring& GetVCBranch(int side) const { return side == 1 ? m_wsVCBranch1 : m_wsVCBranch2; }
    void SetVCCommit(int side, const std::wstring& s) { (side == 1 ? m_wsVCCommit1 : m_wsVCCommit2) = s; }
    const std::wstring& GetVCCommit(int side) const { return side == 1 ? m_wsVCCommit1 : m_wsVCCommit2; }

private:
    // The path member of a kind, for the const and the changing accessor alike.
    template <typename Details>
    static auto& GitPathOfKind(Details& d, vd::GitPathKind kind);

    std::wstring m_wsGitFilePathResult, m_wsGitFilePathA, m_wsGitFilePathB, m_wsGitFilePathBase,
        m_wsGitFilePathBaseCmd, m_wsGitFilePathResultCmd, m_wsGitFilePathResultDiff, m_wsGitFilePathADiff,
        m_wsGitFilePathBDiff, m_wsGitFilePathBaseDiff, m_wsGitFileReviewDiff, m_wsGitFileVersion;
    bool m_bGITFileGottenA = false, m_bGITFileGottenB = false, m_bGITFileGottenResult = false;
    bool m_bSingleFileGitMode = false, m_bGitDiffMode = false, m_bGitVersionMode = false,
         m_bGitStartedFromPane = false, m_bGitReviewMode = false;
    bool m_bGitIgnoreRefill = false;
    bool m_bOutsideToolSession = false, m_bGitResultSaved = false;
    std::map<unsigned long long, std::string> m_gitBaseSections;
    std::wstring m_wsVCRepositoryPath, m_wsVCFileName, m_wsVCBranch1, m_wsVCCommit1, m_wsVCBranch2, m_wsVCCommit2;
    std::string m_sGitRemoteMarker, m_sGitLocalMarker, m_sGitDividerMarker;
    unsigned m_uiGitCreationFlags = 0;
    int m_iGitToolSwitch = 0;
    int m_iGitAbsentSide = 0;
};
