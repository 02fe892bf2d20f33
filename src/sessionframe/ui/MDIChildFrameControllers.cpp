// vdMDIChildFrame: the folder and binary controllers the session record asks its frame for, the table review the
// table controller asks for, and the views of the compare modes.
#include "binary/BinModes.h"
#include "foundation/compare/CompareMode.h"
#include "folders/DirModes.h"
#include "sessionframe/ui/binary/BinaryView.h"
#include "sessionframe/ui/folder/FolderView.h"
#include "sessionframe/ui/table/TableView.h"
#include "sessionframe/ui/MDIChildFrame.h"

vdOwnedController<CDirModes> vdMDIChildFrame::CreateDirModes(int b3Way, int bSync)
{
    return vdOwnController(new CDirModes(this, b3Way, bSync));
}

vdOwnedController<CBinModes> vdMDIChildFrame::CreateBinModes(int iKind)
{
    return vdOwnController(new CBinModes(this, &View<vdBinaryView>(), iKind));
}

vdTableReviewFrame* vdMDIChildFrame::TableReviewFrame() { return View<vdTableView>().TableReviewFrame(); }

bool vdMDIChildFrame::IsFolderSyncRunning() const
{
    const vdFolderView* folders = GetView<vdFolderView>();
    return folders && folders->IsFolderSyncRunning();
}

vdSessionView* vdMDIChildFrame::ViewOfMode(int iMode) const
{
    for (const std::unique_ptr<vdSessionView>& view : m_views)
        if (view->ServesMode(iMode))
            return view.get();
    return nullptr;
}

vdSessionView* vdMDIChildFrame::CommandView() const
{
    return GetCompareMode() == VD_MODE_GIT ? &TextView() : ActiveView();
}

void vdMDIChildFrame::ShowView(vdSessionView& view)
{
    HideOtherLayouts(view.Sizer());
    view.ShowLayout();
    Layout();
}

bool vdMDIChildFrame::IsCompareRunning() const
{
    if (vdCompareSession::IsCompareRunning())
        return true;
    for (const std::unique_ptr<vdSessionView>& view : m_views)
        if (view->IsRunning())
            return true;
    return false;
}

void vdMDIChildFrame::StopCompare()
{
    vdCompareSession::StopCompare();
    for (const std::unique_ptr<vdSessionView>& view : m_views)
        if (view->IsRunning())
            view->StopCompare();
}

void vdMDIChildFrame::ShowTextLines(int iShowMode)
{
    if (vdSessionView* view = CommandView())
        view->ShowTextLines(iShowMode);
}

bool vdMDIChildFrame::IsShowFilterEnabled(int iFilterId, bool& bChecked)
{
    vdSessionView* view = CommandView();
    return view && view->IsShowFilterEnabled(iFilterId, bChecked);
}

bool vdMDIChildFrame::FlipFrames()
{
    vdSessionView* view = CommandView();
    return view && view->FlipFrames();
}

bool vdMDIChildFrame::CanFlipFrames()
{
    vdSessionView* view = CommandView();
    return view && view->CanFlipFrames();
}

void vdMDIChildFrame::CloseAll(bool bAllowGitClosing)
{
    if (vdSessionView* view = CommandView())
        view->CloseAll(bAllowGitClosing);
}

void vdMDIChildFrame::OfferToEvents(wxEvent& event)
{
    if (!m_events->ProcessEventLocally(event) && !m_paneJump->ProcessEventLocally(event))
        event.Skip();
}
