// The program's front end to the git executable: where git is, running it, the status cache and the
// repository queries, branches, logs, revisions and blame, and the program's entries in Git's configuration.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include <wx/string.h>

#include "foundation/compare/GitVersionRecords.h"
#include "foundation/text/StringList.h"
#include "git/GitNamedRepository.h"
#include "git/GitProcess.h"
#include "git/GitRepositoriesList.h"
#include "git/GitStatusCode.h"

class CGitScanTarget;

class CGitWrapper {
public:
    CGitWrapper() = default;
    virtual ~CGitWrapper() = default;
    CGitWrapper(const CGitWrapper&) = delete;
    CGitWrapper& operator=(const CGitWrapper&) = delete;

    // --- Where git is and how it runs.

    // The full path of git, or of a tool in git's folder (or in "../bin" beside it). Without git's folder
    // the search path is asked when `bSetIfEmpty`; still without one, "git" alone, and for another tool
    // nothing.
    std::wstring GetGitFullPath(bool bSetIfEmpty, const std::wstring& toolName);
    // Git's folder as the options give it, and the folders the search found (left as they are when null): set
    // under the lock the workers take to look git up, as they may be doing on first use meanwhile.
    void SetGitFolder(const std::wstring& folder, const std::vector<std::wstring>* found);
    std::wstring GitFolder();
    std::vector<std::wstring> FoundGitFolders();
    // The folder git and ssh runs take as their home: the chosen one, else the user's home with a '/'.
    std::wstring GetSSHPath() const;

    // Runs git with `args` (an argument vector: nothing in them is split or read by a shell) in the folder
    // `sPath` (with `bCorrectPath` a file names its folder and a trailing ".git" the folder above). 1 on
    // success, 0 on failure. Output lines are appended to `sOutput` (each with "\n" when `bAddNL`), or,
    // with `pasBuffer`, the output bytes go there untouched. A failed run puts its error lines into
    // `pwsErrorOut` and a reason into `pError`; with `bAllowErrors` a failure that printed nothing counts
    // as success with the error lines as the output. A clone from an SSH host whose key is not known asks
    // the user first (Cancel: nothing runs, 1). `extraEnv` is set in git's environment besides the run's own.
    int InvokeGit(std::wstring& sOutput, const std::vector<std::wstring>& args, const std::wstring& sPath,
                  bool bCorrectPath, std::wstring* pError, bool bAddNL, bool bAllowErrors,
                  std::wstring* pwsErrorOut, std::string* pasBuffer, const vdgit::EnvOverrides& extraEnv = {});
    // The repository the environment names, read from this one in place of the program's own (for a program
    // started from git, GIT_DIR and the like at its start); resolved by git on first use, and again once git's
    // folder is set. bResolve false never starts git: the repository only once it was resolved, none before.
    void SetStartEnvironment(vdgit::StartEnvironment start);
    vdgit::NamedRepository EnvironmentRepository(bool bResolve = true);
    // Runs git or a tool beside it; its output lines, each with "\n", appended to `sOutput`.
    int InvokeGitTool(std::wstring& sOutput, const std::wstring& toolFileName, const std::vector<std::wstring>& args,
                      const std::wstring& sPath, std::wstring* pError);

    // --- Status of many repositories: one git status run per folder, the lines kept in the cache.

    // Runs the status of each folder and files its entries in the cache; the number of runs taken. A set
    // `pAborted` drops the output of the runs that end after it was set.
    int InvokeGitStatus1(const CStringListW& folders, const std::atomic<bool>* pAborted);
    int InvokeGitStatus(const std::wstring& folder, const std::atomic<bool>* pAborted);

    // --- Repository location and file queries.

    // The canonical form of a path: '/' separators, no trailing '/', a final "/." or "/.." resolved.
    static std::wstring gitpath(const std::wstring& sPath);
    // The cached status lines of the repository holding the path (prefix mode, `pleft` given: the longest
    // cached root containing it, `pleft` the rest; exact mode: the root equal to it ignoring case).
    bool gitcachefind(const std::wstring& sPath, CStringListW* pLines, std::wstring* ppath, std::wstring* pleft,
                      bool bCachedOnly);
    // Whether the folder is the root of a repository (a ".git" folder git takes for one); `lpbRemote`: it has a
    // remote.
    bool GitIsRepository(const std::wstring& sPath, bool* lpbRemote);
    // Whether git works in the folder as the top of a work tree: a repository's root, or a linked work tree's or
    // a submodule's folder, whose ".git" file leads to the repository. An excluded folder is neither. Cached
    // only, git is not started to resolve the environment's repository.
    bool GitIsWorkTreeTop(const std::wstring& sPath, bool bCachedOnly = false);
    // The nearest work tree top above `path` and below `root` (a submodule inside the repository), or empty.
    std::wstring NearestWorkTreeTopBelow(const std::wstring& root, const std::wstring& path, bool bCachedOnly);
    // Whether the path is under Git control; its status code, branch line, root and relative name.
    bool GitControlled(const std::atomic<bool>* pAborted, const std::wstring& sPath, tagStatusCode* sc,
                       std::wstring* branch, std::wstring* oPath, std::wstring* oName, bool bScanBack,
                       bool bFixCase, bool bIgnoreCache, bool bFullScan, bool bCachedOnly);
    // The image of a file's Git status from the cache alone, or -1.
    int GetOpenFileGitStatus(const std::wstring& sPath);
    // Whether git places the folder in a work tree; its top-level folder and that folder's name.
    bool GetGitControlledFolder(const std::wstring& sPath, std::wstring* pwsGitFolder, std::wstring* pwsGitRepo);
    // Flips whether Git compares open in review mode and stores the new value at once.
    void ChangeGitReviewMode();
    // Folders passed over as repositories (exact paths).
    CStringListW supGit;
    // Whether the folder is one of them.
    bool IsPassedOver(const std::wstring& sPath) const;

    // --- Branches, trees, logs and revisions.

    int GitGetBranches(CStringListW& branches, const std::wstring& sPath, bool bLocalOnly, bool bRemoteOnly,
                       bool bKeepAsteriks);
    int GitGetBranchesFiles(CStringListW& files, const std::wstring& sRepPath, const std::wstring& sBranch);
    // The branch without a commit a repository is on (a new repository's, or an orphan's), which git lists
    // nowhere; empty when HEAD names a commit or is detached.
    std::wstring UnbornBranch(const std::wstring& sPath);
    int GetGitCommitsForFileAndBranch(const std::wstring& sBranchPath, const std::wstring& sFilePath,
                                      const std::wstring& sBranchName, CStringListW& lwsCommits);
    static void ParseCommitLog(const CStringListW& lwsCommitLog, std::vector<stCommitLogItem>& vCommitLog);
    int FindRecentCommitAndUncommitted(const std::wstring& sRepPath, const std::wstring& sFilePath,
                                       std::wstring& sRecentCommit, bool& bUncommittedFound, bool bDoGitChecks);
    int GetGitDiffForFilesAndCommit(const std::wstring& sRepPath, const std::wstring& sFilePath,
                                    const std::wstring& sCommit1, const std::wstring& sCommit2,
                                    std::wstring& wsOutPath1, std::wstring& wsOutPath2, int iSessionIdToStoreName,
                                    bool bGitReviewMode, bool bFirstFileOnly, bool bInUniqueFolder);
    // The file's version at the commit, written to a unique folder of the run's temporary folder (wsOutPath); also
    // for a file the working tree does not have. 0, or -1 when the commit has no such file.
    int GetGitFileAtCommit(const std::wstring& sRepPath, const std::wstring& sFilePath, const std::wstring& sCommit,
                           std::wstring& wsOutPath);

    // --- Blame.

    // The blame lines of a file under Git control at a revision (empty: as it is in the work tree);
    // true when at least one line came back.
    bool GetGitBlameLog(const std::wstring& sFilePath, CStringListW& vwsBlameLog, const std::wstring& wsHash);

    // --- Commit, resolve and maintenance. Each finds the repository holding the path (the status cache
    // must know it) and reports git's command and output to the output pane.

    // Commits with the message (made single-line): everything tracked with `bCommitAll`, also new files
    // with `bStageAll`, else the path's file (or `wsResolvedPath` when the path names the repository).
    bool OnGitCommitMessage(const std::wstring& sFilePath, const std::wstring& sMessage, bool bCommitAll,
                            bool bStageAll, const std::wstring& wsResolvedPath);
    // Stages the merged file so git counts its conflict resolved.
    bool OnGitMarkResolved(const std::wstring& sFilePath);
    // Commits the merge in progress in the repository with git's own merge message, only once no file is left
    // unmerged. False, nothing committed, with what stood in the way in `sReason` (files still in conflict, no
    // merge, or git's own refusal: a hook that failed, no identity).
    bool CompleteMerge(const std::wstring& sRepository, std::wstring& sReason);
    // The staged files of a repository, and an empty last entry.
    int GetStagedFiles(CStringListW& files, const std::wstring& sRepPath);
    void OnGitGC(const std::wstring& sPath);

    // --- The program's entries as Git's diff and merge tool ("~": the user's global configuration, else a
    // repository folder). Only the program's own keys and sections are changed; the rest of the file keeps
    // its bytes, and a changed file replaces the old one only when it is complete.

    bool IsGitConfigExist(bool bCreateIfAbsent, bool& bExistedBefore);
    int SetDiffMergeToolVD(const std::wstring& sWorkingDir, bool bOnlyIfNotSet, bool bDefMerge);
    int IsGitDiffMergeSet(const std::wstring& sWorkingDir, bool bDefMerge);
    int RemDiffMergeToolVD(const std::wstring& sWorkingDir, bool bDefMerge);
    std::wstring LoadGitGlobOpt(const std::wstring& sSection, const std::wstring& sKey);
    int SaveGitGlobOpt(const std::wstring& sSection, const std::wstring& sKey, const std::wstring& sValue,
                       bool bDoNotAddIfFileIsEmpty);
    void SaveGitConfigOptions(bool bUninstall);
    // The command Git runs for the tool: the program (quoted for the shell Git runs it with), the mode
    // switch and Git's four files, each one argument whatever it holds.
    std::wstring GitToolCommand(bool bDefMerge) const;
    // The program's executable as the tool entries name it; empty: the one found on the search path.
    std::wstring m_sProgramPath;

    // --- Options and the first run. `bWithWindows`: the program runs with its windows (not only writing a
    // compare result to a file), the only case in which options and the user's Git configuration change.

    // Fills the options from the settings store and the "VD" keys of the global Git configuration; looks
    // for git while none is known and the first run is still due.
    void LoadGitOptions(bool bWithWindows);
    // Writes the options back, and the tool entries to match them: where the user asked for a change (the
    // options' OK, a Yes at the first run).
    void SaveGitOptions(bool bWithWindows);
    // Writes the options back to the settings store alone. The exit and a No at the first run save this way:
    // the user's Git configuration is written only when the user asks for a change, so one entered by hand, or
    // changed since the program last wrote it, stays as it is.
    void SaveGitStoreOptions(bool bWithWindows);
    // Whether the first-run question is due now; when it is, the user's name and e-mail come from
    // "config --global" where the options hold none, and it will not be asked again.
    bool PrepareFirstGitRun(bool bWithWindows);
    // The user's answer to the first-run question, the options saved. A Yes turns the integration on, writes the
    // identity with "config --global" where it changed (git's output in `report`) and the tool entries as the two
    // boxes say. A No leaves the user's Git configuration as it was, the tool options following the entries it
    // holds. `bExistingUser`: a detected name was kept.
    void FinishFirstGitRun(bool bYes, const std::wstring& sName, const std::wstring& sEmail, bool bDefDiff,
                           bool bDefMerge, std::wstring& report, bool& bExistingUser);
    // --- Known repositories, excluded folders and the repository search.

    // The repositories the program knows; the scans and the panes share this one list.
    CGitRepositoriesList m_gitRepositories{*this};
    // The user's excluded folders: the application's live list (null until the application sets it), and
    // how the application stores it.
    vdxStringList* m_pExcludedFolders = nullptr;
    std::function<void(const vdxStringList&)> m_storeExcludedFolders;
    // The repositories pane's receiving side, which the automatic search reports to (null without the pane).
    CGitScanTarget* m_pRepositoriesTarget = nullptr;

    // Appends the default excluded folder (the home folder's ".local/share").
    static void AddDefaultGitExcludeFolders(CStringListW& vwsExcludedFolders);
    // Fills an empty live list with the defaults and stores it.
    void LoadInitalExcludeFolders();
    // Makes the folders the live list, stores it, and drops the known repositories below them; the folders
    // no longer excluded are searched again. False (nothing done) without a main window.
    bool ApplyExludedChanges(const vdxStringList& lstSrc);
    // 1 starts a search of the repositories pane with the flags, 0 stops the running one (without waiting
    // for it); other modes do nothing.
    void StartStopGitRepAutoScan(int iStartStopMode, int iScanFlags);
    // Removes the program's tool entries from the global Git configuration where the options are off.
    void UpdateShellRepositories();
    void UpdateRepositories();

    bool m_bGitFirstDetect = false;
    bool m_bRunInitialScanning = false;

    // --- Options (git's folder and the folders the search found: SetGitFolder, GitFolder, FoundGitFolders).
    std::wstring m_sGitEmail;
    std::wstring m_sGitName;
    bool m_bGit = false;
    bool m_bGitDefMerge = false;
    bool m_bGitDefDiff = false;
    bool m_bGitReviewMode = true;
    bool m_bGitBranchSortByStatus = false;
    bool m_bGitShowChangesConflicts = false;
    bool m_bGitReinvokeOnAF = true;
    bool m_bGitAutoScanRepositories = false;
    bool m_bForceToStartFirstScanning = false;
    bool m_bGitScanMapped = false;
    bool m_bGitScanMounted = false;
    bool m_bGitScanRemovable = false;
    bool m_bGitFileOrder = false;
    unsigned m_uiShowGitStageConfirmDlg = 1;
    std::wstring m_sGitSSHPath;
    int m_bGitUseGlobalConfig = 1;
    int m_bNewGitDefDiffMergeDetectionLogic = 0;

private:
    std::wstring m_sGitPath; // git's folder, no trailing separator
    std::vector<std::wstring> m_vwsFoundGitPaths;
    // Held while GetGitFullPath looks git up on first use, and while the options set the two above on the main
    // thread (SetGitFolder).
    std::mutex m_gitPathLookUp;

    // The status cache: each repository folder's status lines. Its lock is held only to read or swap
    // entries, never across a git run, so a cached-only lookup never waits for long. Two status runs of one
    // folder take turns (both would refresh its index); runs of different folders go side by side.
    std::mutex m_csGit;
    std::mutex m_statusRuns;
    std::condition_variable m_statusRunEnded;
    std::set<std::wstring> m_statusRunning;
    std::map<std::wstring, CStringListW> flgGit;
    // Folders whose last status run failed (a repository git refuses to work in), guarded by m_csGit: a lookup
    // under one keeps the answer of the repository around it rather than run git again for every file. A run of
    // the folder, or of one around it, starts their pass afresh.
    std::set<std::wstring> m_statusFailed;

    std::mutex m_namedLookUp;
    vdgit::StartEnvironment m_start = vdgit::StartEnvironment::OfThisProcess();
    bool m_namedResolved = false;
    vdgit::NamedRepository m_named;

    bool CacheFindLocked(const std::wstring& text, CStringListW* pLines, std::wstring* ppath, std::wstring* pleft);
    bool StatusRunFailed(const std::wstring& folder);
    // `git show` of the repository-relative file at the revision, written to `out`.
    bool WriteRevision(const std::wstring& root, const std::wstring& relative, const std::wstring& revision,
                       const std::wstring& out);
};

// The pseudo-revisions of the commit lists: the file on disk and its staged version.
std::wstring GitWorkingTreeRevision();
std::wstring GitIndexRevision();
