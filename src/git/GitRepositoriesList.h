// The Git repositories the program knows (found by the scans or added by the user), their file
// "GitRepositories.dat" in the per-user folder, and the operations that keep both in line.
#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "foundation/text/StringList.h"
#include "git/GitListItem.h"

class CGitWrapper;
class CGitScanTarget;

// Keyed by the repository path lower-cased: two paths that differ only in case are one entry.
using mapRepositories = std::map<std::wstring, stGitListItem>;

class CGitRepositoriesList {
public:
    explicit CGitRepositoriesList(CGitWrapper& git) : m_git(git) {}
    virtual ~CGitRepositoriesList() = default;
    CGitRepositoriesList(const CGitRepositoriesList&) = delete;
    CGitRepositoriesList& operator=(const CGitRepositoriesList&) = delete;

    // Bit 0 of an entry's drawing state: the user added the repository by hand.
    static constexpr int kManuallyAdded = 0x1;
    // Only these bits of the drawing state are kept in the file.
    static constexpr int kStoredStateBits = 0x7;

    // Stores a copy under its lower-cased path, replacing an entry of that key; an empty path adds nothing.
    void AddItem(const stGitListItem& item);
    // Looks a key up (with bMakeLower the caller's string is lower-cased first); runs under the caller's lock.
    bool FindItem(std::wstring& sRepositoriesPath, mapRepositories::iterator& foundIter, bool bMakeLower);
    void CopyList(mapRepositories& dst);
    void ResetList();
    // Writes the file. An unloaded list never overwrites a file that exists.
    void SaveList(bool bFromThread);
    // What a search reports to the window thread: the item goes in (one without a path adds nothing), bit 1 of
    // iMode marks the list loaded and bit 2 saves it.
    void TakeReported(int iMode, const stGitListItem& item);
    // With bCheckCreation and entries present: refreshes their icons (bUpdateGitStates) and drops the entries
    // on drives no longer searched. Otherwise reads the file, dropping gone folders, forbidden paths (unless
    // added by hand) and paths in no repository. Nothing without a target whose window exists.
    void LoadList(bool bCheckCreation, CGitScanTarget* pTarget, bool bUpdateGitStates,
                  const CStringListW* pvwsForbiddenPaths, const CStringListW* pvwsNetworkRemovableDrives);
    // Computes each entry's icon from its Git state and hands each entry to the target.
    void AddSavedRepositoriesToList(CGitScanTarget* pTarget);
    // Drops entries whose folder is gone.
    void TestForRemovedFolders();
    // Drops entries (not added by hand) whose key begins with one of the drive paths lower-cased.
    void UpdateRemovedNetworkRemovableDrives(const CStringListW& vwsNetworkRemovableDrives);
    // Clears the hand-added mark of the entries whose key equals one of the paths.
    void ResetManuallyAddedFlag(const CStringListW& vwsRemovedDirs);
    // Drops every entry below a forbidden path and asks the main frame to scan the given paths again.
    void UpdateOnForbiddenPathsChange(const CStringListW* pLstPathsToAdd);

    // The file's path: the per-user folder and "GitRepositories.dat".
    static std::wstring ListFilePath();
    // The file's text for the entries and the entries a text gives, for the format alone.
    static std::wstring FormatLine(const stGitListItem& item);
    struct ParsedLine {
        int iState = 0;
        int iIcon = -1; // -1: the line carried none
        std::wstring path;
    };
    static ParsedLine ParseLine(const std::wstring& line);

    std::atomic<bool> m_bLoaded{false};
    std::atomic<bool> m_bLoading{false};
    std::atomic<bool> m_bPreloadedIconsFound{false};

private:
    // The paths of the entries, taken under the lock; Git then runs for them without it, so the main
    // thread never waits on the list while a worker runs git.
    std::vector<std::pair<std::wstring, std::wstring>> KeysAndPaths();
    // The repository icon of a folder from a fresh Git state, or -1 when Git does not control it.
    int FreshRepositoryIcon(const std::wstring& path, const CGitScanTarget* pTarget);
    void LoadFile(CGitScanTarget* pTarget, const CStringListW* pvwsForbiddenPaths,
                  const CStringListW* pvwsNetworkRemovableDrives);

    CGitWrapper& m_git;
    mapRepositories m_mpRepositories;
    std::mutex m_csRepositoriesList;
    // Held for a whole file load (which runs no git), so operations that change the list wait until it is over.
    std::mutex m_loadRun;
};

// A key of the list: the path lower-cased character by character.
std::wstring RepositoryKey(const std::wstring& path);
