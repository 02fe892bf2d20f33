// The executor's host over a folder controller without a window: the controller's session, panes and undo
// list; questions go to the installed prompt, the delete prompt answers as set.
#include "folders/FolderOpModesHost.h"

#include "folders/DirModes.h"

vdFolderSession* vdDirModesOpHost::FolderSession() { return &m_modes.Session(); }

unsigned long vdDirModesOpHost::ArchiveType(int pane) const { return m_modes.GetArchiveType(pane); }

wxString vdDirModesOpHost::InputFileName(int pane) const { return m_modes.GetSidePath(pane); }

bool vdDirModesOpHost::IsRemotePane(int pane) const { return m_modes.IsRemoteSide(pane); }

void vdDirModesOpHost::AddUndoRecord(const stDMSUndoRedo& record) { m_modes.AddItemIntoDMSUndoRedo(record); }
