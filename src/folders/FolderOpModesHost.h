// The executor's host over a folder controller without a window: the controller's session, panes and undo
// list; questions go to the installed prompt, the delete prompt answers as set.
#pragma once

#include "folders/FolderOpHost.h"

class CDirModes;

class vdDirModesOpHost : public vdFolderOpHost {
public:
    explicit vdDirModesOpHost(CDirModes& modes) : m_modes(modes) {}

    vdFolderSession* FolderSession() override;
    CDirModes* DirModes() override { return &m_modes; }
    unsigned long ArchiveType(int pane) const override;
    wxString InputFileName(int pane) const override;
    bool IsRemotePane(int pane) const override;
    // The controller's options of its last compare.
    bool UsesConfirmedChecksums() const override;
    bool NoDownloadMode() const override;
    wxString IgnoreFilter() const override;
    wxString MatchFilter() const override;
    void AddUndoRecord(const stDMSUndoRedo& record) override;
    // The controller's row updates: a copied row becomes identical on its pair; a delete narrows the common
    // folder of what went.
    int RowChanged(int bDelete, directory_result_file_data* pItem, int iFrom, int iTo,
                   const wxString& sDeletedItem) override;
    int FolderMerged(directory_result_file_data* pFolder, int iFrom, int iTo) override;
    void ParentChanged(directory_result_file_data* pParent) override;

    // A copied row made identical on its pair, its sub-folders included or not.
    int Copied(directory_result_file_data* pItem, int iFrom, int iTo, bool bSubFolders);

    // The common folders of the run's deletions on each side, and their row.
    wxString m_sShortest[3];
    directory_result_file_data* m_pShortestItem = nullptr;

private:
    CDirModes& m_modes;
};
