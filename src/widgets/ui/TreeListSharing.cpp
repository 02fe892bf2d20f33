// Windows that show one set of rows side by side: the maker makes and frees the rows, each window keeps its own
// look and layout of them in a face of each row, and no window keeps a row another has freed.
#include <algorithm>

#include "widgets/ui/TreeListMainWindow.h"
#include "widgets/ui/TreeListEditText.h"

void kortaTreeListMainWindow::ShareRows(const std::vector<kortaTreeListMainWindow*>& windows)
{
    for (kortaTreeListMainWindow* window : windows)
        window->EndSharing();
    if (windows.size() < 2 || windows.size() > kortaTreeListChildren::kMostFaces)
        return;
    kortaTreeListMainWindow* maker = windows.front();
    maker->m_faces = unsigned(windows.size());
    for (unsigned face = 1; face < windows.size(); ++face)
        windows[face]->ShowRowsOf(maker, face);
}

void kortaTreeListMainWindow::EndSharing()
{
    if (m_maker) {
        StopShowingShared();
        return;
    }
    // Each leaves the list as it goes, the last making this one's rows of one face again.
    while (!m_sharers.empty())
        m_sharers.back()->StopShowingShared();
}

void kortaTreeListMainWindow::ShowRowsOf(kortaTreeListMainWindow* maker, unsigned face)
{
    LetGoOfRows();
    m_ownRoot = m_rootItem;
    m_rootItem = maker->m_rootItem;
    m_maker = maker;
    m_face = face;
    maker->m_sharers.push_back(this);
    // The root has a face for every window that may show it (AddRoot).
    if (m_rootItem) {
        m_rootItem->ResetFace(m_face, -1, NO_IMAGE);
        if (GetWindowStyleFlag() & vd::treelist::kHideRoot) {
            m_rootItem->Face(m_face).m_hasPlus = 1;
            m_rootItem->Face(m_face).m_isCollapsed = 0;
        }
    }
}

void kortaTreeListMainWindow::StopShowingShared()
{
    LetGoOfRows();
    if (m_rootItem)
        m_rootItem->ClearFace(m_face);
    m_rootItem = m_ownRoot;
    m_ownRoot = nullptr;
    m_face = 0;
    auto& sharers = m_maker->m_sharers;
    sharers.erase(std::remove(sharers.begin(), sharers.end(), this), sharers.end());
    // Alone again, the maker makes rows for itself; the faces of those others still show keep their places.
    if (sharers.empty())
        m_maker->m_faces = 1;
    m_maker = nullptr;
}

void kortaTreeListMainWindow::LetGoOfRows()
{
    MarkDirty();
    m_rows.Clear();
    if (m_editControl)
        m_editControl->EndEdit(true);
    m_editItem = nullptr;
    if (m_dragItem) {
        m_isDragStarted = m_isDragging = false;
        m_dragItem = nullptr;
        if (HasCapture())
            ReleaseMouse();
    }
    m_curItem = m_shiftItem = m_selectItem = nullptr;
    m_rowsToCome = 0;
    m_childrenToCome.clear();
    m_itemCount = kCountUnknown;
}

void kortaTreeListMainWindow::BeforeSharedRowsGo(const kortaTreeListItem* item)
{
    if (m_maker || m_sharers.empty())
        return;
    if (item == m_rootItem) {
        EndSharing();
        return;
    }
    for (kortaTreeListMainWindow* sharer : m_sharers)
        sharer->LetGoOfRows();
}

void kortaTreeListMainWindow::ShowAppendedRow(const wxTreeItemId& itemId, int nFileFolder, int image)
{
    auto* item = static_cast<kortaTreeListItem*>(itemId.GetID());
    if (!m_maker || !item || m_face >= item->FaceCount())
        return;
    MarkDirty();
    item->ResetFace(m_face, nFileFolder, image);
    NoteAppended(item->Parent());
}
