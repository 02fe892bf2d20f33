// vdxDropTarget: a dropped path, cleaned of blanks and remote-path leftovers, goes to the drop host.
#include "widgets/ui/DropTarget.h"

#include "foundation/paths/RemotePath.h"
#include "widgets/DragDropState.h"

namespace {

vdxDropHost*& InstalledHost()
{
    static vdxDropHost* host = nullptr;
    return host;
}

} // namespace

vdxDropHost* GetDropHost() { return InstalledHost(); }

void InstallDropHost(vdxDropHost* host) { InstalledHost() = host; }

wxDragResult vdxDropTarget::OnEnter(wxCoord x, wxCoord y, wxDragResult suggested)
{
    return OnDragOver(x, y, suggested);
}

wxDragResult vdxDropTarget::OnDragOver(wxCoord, wxCoord, wxDragResult suggested)
{
    const vdxDropHost* host = GetDropHost();
    return host && host->AcceptsDrops() ? suggested : wxDragNone;
}

bool vdxDropTarget::OnDropFiles(wxCoord, wxCoord, const wxArrayString& filenames)
{
    if (!bPlaceDrag) {
        if (filenames.empty())
            return false;
        strDragDropFilePath = filenames[0];
    }
    strDragDropFilePath.Trim(true).Trim(false);
    korta_util::RemoveFTPTrashFromPath(strDragDropFilePath);
    return LoadFileOrFolder(m_nFrameNum, m_tType);
}

bool vdxDropTarget::LoadFileOrFolder(int iPane, korta_util::TARGET_TYPE type)
{
    vdxDropHost* host = GetDropHost();
    if (!host)
        return false;
    // A drop nothing took is refused, so the source does not take it as done (a move would lose the file).
    if (iPane >= 1 && iPane <= 3)
        return host->LoadDroppedItem(iPane, korta_util::GetModeFromTargetType(iPane, type, false),
                                     strDragDropFilePath.ToStdWstring());
    if (iPane == -1)
        return host->LoadDroppedFolderFD(strDragDropFilePath.ToStdWstring());
    return false;
}
