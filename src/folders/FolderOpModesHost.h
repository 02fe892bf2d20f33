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
    void AddUndoRecord(const stDMSUndoRedo& record) override;

private:
    CDirModes& m_modes;
};
