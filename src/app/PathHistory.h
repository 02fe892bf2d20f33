// The program-wide path history behind the panes' path combos: eight lists, their stored form and merges.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include <wx/string.h>

#include "foundation/text/StringList.h"

class vdConfig;

// Entries kept per stored list.
inline constexpr std::size_t kHistoryLimit = 50;

// The application's lists hold the oldest entry first; a session's list holds its most recent first.
class CPathHistory {
public:
    explicit CPathHistory(vdConfig& config);

    void ReadHistory();
    // iHistoryMode: 1 file lists, 2 folder lists, 3 Git excluded paths, 4 Git main paths.
    void ReadHistoryBlock(int iHistoryMode, vdxStringList* ai_pPathes, const wxString& sHistoryPrefix);
    void WriteHistory(bool bReset);
    void WriteHistoryBlock(int iHistoryMode, const vdxStringList* ai_Pathes, const wxString& sHistoryPrefix, bool bReset);

    // Operation 0: the session's list merged into the application's.
    void SetHistoryDataFromSession(unsigned char btFrameNum, int bDir, const vdxStringList* ai_pPathes, int bResetCombo,
                                   const wxString& sArcFiles);
    // Operation 1: the session's list becomes the application's, most recent first.
    void GetHistoryDataToSession(unsigned char btFrameNum, int bDir, vdxStringList* ai_pPathes);
    // Operation 2: one path removed, or the list cleared; the history is written at once.
    void RemoveFromHistory(unsigned char btFrameNum, int bDir, const wxString& sPathToDelete, bool bClearAll);

    void AddFileToRomveFromHistoryList(const wchar_t* pwcszPath);
    // Every temporary file queued for deletion.
    void AddFilesToRomveFromHistoryList(const std::vector<std::wstring>& queuedFiles);
    bool IsFileInRomveFromHistoryList(const wchar_t* pwcszPath) const;

    void SetLastFolderBrowsed(const wxString& sPath) { m_LastFolderBrowsed = sPath; }
    wxString GetLastFolderBrowsed() const { return m_LastFolderBrowsed; }

    // The application's list of a pane (1-3) and kind; null for another pane.
    vdxStringList* List(unsigned char btFrameNum, int bDir);

    vdxStringList m_lstMainHistory1, m_lstMainHistory2, m_lstMainHistory3;
    vdxStringList m_lstMainDirHistory1, m_lstMainDirHistory2, m_lstMainDirHistory3;
    vdxStringList m_lstMainHistoryGit;
    vdxStringList m_lstMainGitExcluded;

    // One stored list: its prefix, kind, members here and settings in the store.
    struct Block;

private:
    const Block* FindBlock(int iHistoryMode, const wxString& sHistoryPrefix) const;
    void StoreBlock(const Block& block, const wxArrayString& paths, int count);

    vdConfig& m_config;
    std::mutex m_pHistoryCriticalSection;
    CStringListW m_vTempFilesToRemoveFromHistory;
    wxString m_LastFolderBrowsed;
};
