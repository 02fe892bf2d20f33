// The View menu's all / differences / matches filters as a folder session takes them.
#pragma once

class VeldaneXFrame;
class vdMDIChildFrame;

// For a folder session: shows all rows (0), the different ones (1) or the matching ones (2), makes that the
// default of the sessions opened later and refills the panes; false for any other session, or a busy one.
bool ShowFolderRows(VeldaneXFrame& frame, vdMDIChildFrame& session, int iShowMode);
