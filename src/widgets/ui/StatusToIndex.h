// CStatusToIndex: the folder rows' status pictures, one or two side by side, made from the folder-status
// pictures the first time a status combination is asked for and found by their key afterwards.
#pragma once

#include <map>
#include <memory>
#include <mutex>

#include <wx/imaglist.h>

class CStatusToIndex {
public:
    CStatusToIndex() = default;
    virtual ~CStatusToIndex();
    CStatusToIndex(const CStatusToIndex&) = delete;
    CStatusToIndex& operator=(const CStatusToIndex&) = delete;

    // Readies the own list for iIconsCount pictures per row; nothing for a count of 0 or less.
    void InitSrcList(int iIconsCount);
    // The index in the own list of the picture for the status (iStatus2 -1 for one status), or -1.
    int GetStatusIndex(int iStatus1, int iStatus2, int bRootItem, bool bContainsHidden, bool bNoCompareOnLoad);
    static int GetSrcIndex(int iStatus, int bRootItem, bool bContainsHidden, bool bNoCompareOnLoad);
    // Appends the two source pictures side by side as one picture; its index or -1.
    static int CreateStatusImage(wxImageList* pImgStatusSrc, wxImageList* pImgStatusList, int iStatus1,
                                 int iStatus2);
    wxImageList* GetImageList() const { return m_pImagesList.get(); }
    bool IsInited() const { return m_bInited; }

private:
    // The folder-status pictures at the size the user-interface scale asks for.
    static wxImageList* SourceList();

    std::unique_ptr<wxImageList> m_pImagesList;
    std::recursive_mutex m_pLocker;
    // Status key to index + 1; 0 while no picture could be made.
    std::map<int, int> m_mpStatusToIndex;
    bool m_bInited = false;
    int m_iIconsCount = 1;
};

// The program's two caches of status pictures: one picture a row (two-way compares and synchronisation) and
// two side by side (the middle pane of three-way compares); each readied on first use.
CStatusToIndex& FolderStatusPictures(bool bTwoPictures);
// The picture of a row's status (nStatus2 -1 for none) in both indexes, -1 for none: from the two-picture
// cache in compare mode 2 with a second status, else from the one-picture cache.
void GetDirStatusBitMapID(int nStatus1, int nStatus2, int& nBitmapID, int& nSelBitmapID, int bRootItem, int iMode,
                          bool bContainsHidden, bool bNoCompareOnLoad);
