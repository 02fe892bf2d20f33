// vdxDropTarget: a dropped path, cleaned of blanks and remote-path leftovers, goes to the host.
#include "session/ui/DropTarget.h"

#include "foundation/paths/RemotePath.h"
#include "session/SessionHost.h"

wxDragResult vdxDropTarget::OnEnter(wxCoord x, wxCoord y, wxDragResult suggested)
{
    return OnDragOver(x, y, suggested);
}

wxDragResult vdxDropTarget::OnDragOver(wxCoord, wxCoord, wxDragResult suggested)
{
    const vdSessionHost* host = GetSessionHost();
    return host && host->AcceptsDrops() ? suggested : wxDragNone;
}

bool vdxDropTarget::OnDropFiles(wxCoord, wxCoord, const wxArrayString& filenames)
{
    if (filenames.empty())
        return false;
    wxString path = filenames[0];
    path.Trim(true).Trim(false);
    korta_util::RemoveFTPTrashFromPath(path);
    // A drop nothing took is refused, so the source does not take it as done (a move would lose the file).
    vdSessionHost* host = GetSessionHost();
    return host && m_nFrameNum >= 1 && m_nFrameNum <= 3 &&
           host->LoadDroppedItem(m_nFrameNum, korta_util::GetModeFromTargetType(m_nFrameNum, m_tType, false),
                                 path.ToStdWstring());
}
