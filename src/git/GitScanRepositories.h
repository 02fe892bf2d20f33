// The bodies of the Git search workers (repository search and branch tree walk, the address bar's file
// list, the temporary repository of a branch, the Git-controlled test) and what they share.
#pragma once

#include <string>
#include <vector>

#include "foundation/text/StringList.h"
#include "git/GitLists.h"
#include "git/GitRepositoriesList.h"
#include "git/GitScanMessages.h"
#include "git/GitStatusCode.h"

class CGitWrapper;
class CGitScanTarget;

// The worker kinds of the generic thread table.
inline constexpr int kSearchRepositoriesThread = 13;
inline constexpr int kUpdateGitFileComboThread = 14;
inline constexpr int kCreateNonActiveBranchThread = 15;
inline constexpr int kGitControlledThread = 17;

class CGitScanRepositories {
public:
    virtual ~CGitScanRepositories() = default;

    // Kind 13: a repository search, a branch search or an expansion of a branch tree node.
    static int StartSearchRepositoriesThread(void* pParams);
    // Kind 14: the Git files of a repository for an address bar's file combo.
    static int StartUpdateGitFileComboThread(void* pParams);
    // Kind 15: the temporary repository of a branch that is not checked out.
    static int StartCreateNonActiveBrancheThread(void* pParams);
    // Kind 17: a Git-controlled test whose answer is posted to the main frame.
    static void GitControlledThread(stGitControlledThread* pRequest);

    // Whether the path is under Git control; with a request the test runs on a worker instead (1: started).
    static int GitControlled(CGitWrapper& git, CGitScanTarget* pTarget, const std::wstring& path, tagStatusCode* sc,
                             int bIgnoreCache, bool bFullScan, const stGitControlledThread* pRequest,
                             bool bCachedOnly);

    // The state a walk carries down: what it reports to, the flags and the forbidden paths, the branch
    // tree built off-screen, and the folders already walked (links can lead back into them).
    struct Walk;
    // The folder walk of kind 13: the last repository icon found, or -1.
    static int AddRepositoriesToList(Walk& walk, const std::wstring& parent, const std::wstring& relative,
                                     int iParentNumber, int iParentsCount);
    // The rows of the queued Git-controlled tests that have answered, in the order they were queued (with
    // `wait`, all of them); a folder git refused is walked instead.
    static void TakeAnswers(Walk& walk, bool wait);
    // The root and branch caption of a branch search; false (the search then ends) when Git does not
    // control the folder.
    static bool SendBranchRoot(Walk& walk, const std::wstring& path, const std::wstring& branchName,
                               const std::wstring& realRepository);
    // Sends each saved repository to the target in key order.
    static void SR_AddSavedRepositoriesToList(CGitScanTarget* pTarget, const mapRepositories& saved);
    // The folders never scanned: the user's excluded folders and the trash.
    static void GetForbiddenPaths(CGitWrapper& git, CStringListW& list);
    static void AddRecycleBinPaths(CStringListW& list);
    // The repository icon 6 (no changes), 7 (changes) or 8 (conflicts) of a repository's status.
    static int GetRepositoryIcon(const tagStatusCode& sc);
    // The same of a folder, or -1 when Git does not control it.
    static int GetRepositoryIcon(CGitWrapper& git, const std::wstring& path, int bIgnoreCache);
    static int GetGitToRepositoryIcon(int iGitItemIcon);
    // Shows the path being scanned in the main frame's status pane.
    static void UpdateStatusWithPath(const std::wstring& path);

    // The walk of kind 14 below one folder; false when the folder is not controlled or the walk aborted.
    static bool AddGitFileToCombo(CGitWrapper& git, CGitScanTarget* pTarget, const std::wstring& parent,
                                  const std::wstring& relative, bool& bAborted, bool bFirstCall,
                                  const std::wstring& fileToCompare, bool bRefreshMode,
                                  std::vector<stGitListItem>* pFiles, bool bCachedOnly, bool bFromThread);
};

// Starts a worker of one of the kinds above with its block (which it then owns). The starter counts the
// worker in on the target, so a stop asked right after the start still waits for it; false (block freed,
// nothing counted) when the worker could not start.
bool StartGitSearchWorker(int iKind, stGitSearchThreadParams* pParams);
// The worker bodies' rows of the thread table; once per process.
void RegisterGitScanThreads();
