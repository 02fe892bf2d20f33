// The executor's host inside a session window: progress to the status bar, the delete prompt shown on the window
// thread, the focused pane, and the controller's row updates and undo list.
#pragma once

#include <functional>

#include <wx/string.h>

#include "folders/FolderOpModesHost.h"

class wxWindow;

class vdFolderOpFrameHost : public vdDirModesOpHost {
public:
    // iFocusedPane: the pane the user worked in when the run was asked for.
    vdFolderOpFrameHost(CDirModes& modes, wxWindow* pParent, int iCompareMode, int iFocusedPane)
        : vdDirModesOpHost(modes), m_pParent(pParent), m_iCompareMode(iCompareMode), m_iFocusedPane(iFocusedPane)
    {
    }

    void Progress(const wxString& sCaption, std::uint64_t done, std::uint64_t total) override;
    int FocusedPane() const override { return m_iFocusedPane; }
    int AskToDelete(const wxString paths[3], const int present[3], int& iDelType, bool bSecureDelete) override;
    // A delete asks for the panes to be refreshed at the end of the run; they are compared afresh then.
    void RequestRefresh(bool /*bRecompare*/) override { m_bRefreshWanted = true; }

    // The session record's remote data of a pane (false without a record), and where listed remote deletions
    // are recorded; set by the session frame.
    bool RemotePaneData(int pane, vdRemotePaneData& data) const override
    {
        return m_remotePane && m_remotePane(pane, data);
    }
    void AddFTPFileDeleted(int pane, const wxString& sPath) override
    {
        if (m_onRemoteDeleted)
            m_onRemoteDeleted(pane, sPath);
    }
    // A deletion on an archive pane goes into the session's queue of archive changes; set by the view.
    bool QueueArchiveDelete(int pane, const wxString& sFolder, const wxString& sName) override
    {
        return m_queueArchiveDelete && m_queueArchiveDelete(pane, sFolder, sName);
    }
    std::function<bool(int, const wxString&, const wxString&)> m_queueArchiveDelete;
    // Items of archive panes taken out for a merge, or the paths merges into them write to; set by the view.
    bool PrepareArchiveItem(int pane, const wxString& sFolder, const wxString& sName, bool bForMerge, wxString& sPath,
                            wxString& sError) override
    {
        return m_prepareArchiveItem && m_prepareArchiveItem(pane, sFolder, sName, bForMerge, sPath, sError);
    }
    std::function<bool(int, const wxString&, const wxString&, bool, wxString&, wxString&)> m_prepareArchiveItem;
    wxString ArchiveMergeFolder(int pane) const override
    {
        return m_archiveMergeFolder ? m_archiveMergeFolder(pane) : wxString();
    }
    std::function<wxString(int)> m_archiveMergeFolder;
    // The program's choice to work from remote listings without downloading.
    std::function<bool(int, vdRemotePaneData&)> m_remotePane;
    std::function<void(int, const wxString&)> m_onRemoteDeleted;

    bool m_bRefreshWanted = false;

private:
    wxWindow* m_pParent;
    int m_iCompareMode;
    int m_iFocusedPane;
    // The last step posted: a run calls once per row, the bar moves once per percent.
    wxString m_sPostedCaption;
    int m_iPostedPercent = -1;
};
