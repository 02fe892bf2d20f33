// The browse dialog's folder tree.
#include "widgets/ui/BrowseFolderCtrl.h"

namespace {

// The tree sits a little below the control's top edge.
constexpr int kTreeTop = 3;

} // namespace

vdxBrowseFolderCtrl::vdxBrowseFolderCtrl(wxWindow* parent, wxWindowID id, const wxString& dir,
                                         const wxString& filter, int defaultFilter, const wxPoint& pos,
                                         const wxSize& size, long style, const wxString& name,
                                         std::function<void(const wxString&)> onPick)
    : wxGenericDirCtrl(parent, id, dir, pos, size, style, filter, defaultFilter, name), m_parent(parent),
      m_onPick(std::move(onPick))
{
    m_pTreeCtrl = GetTreeCtrl();
    // Without a tree no handler is bound, which is why the mouse handlers can use the pointer
    // unchecked.
    if (!m_pTreeCtrl)
        return;
    m_pTreeCtrl->Bind(wxEVT_LEFT_DOWN, &vdxBrowseFolderCtrl::OnLMouseDown, this);
    m_pTreeCtrl->Bind(wxEVT_RIGHT_DOWN, &vdxBrowseFolderCtrl::OnRMouseDown, this);
    m_pTreeCtrl->Bind(wxEVT_KEY_UP, &vdxBrowseFolderCtrl::OnKeyUpTree, this);
    // The base class opens the tree down to the given folder and selects it; collapsing hides its
    // subfolders again.
    if (!dir.empty()) {
        const wxTreeItemId selected = m_pTreeCtrl->GetSelection();
        if (selected.IsOk())
            m_pTreeCtrl->Collapse(selected);
    }
}

wxString vdxBrowseFolderCtrl::GetPath() const
{
    if (!m_pTreeCtrl || !m_RClickItemId.IsOk())
        return wxString();
    // A row without data, or with data of another type, yields an empty path.
    const auto* data = dynamic_cast<const wxDirItemData*>(m_pTreeCtrl->GetItemData(m_RClickItemId));
    return data ? data->m_path : wxString();
}

void vdxBrowseFolderCtrl::SelectFileFolder()
{
    // A click beside the rows leaves no valid item, so the tree's current selection is told
    // instead.
    if (!m_RClickItemId.IsOk() && m_pTreeCtrl)
        m_RClickItemId = m_pTreeCtrl->GetSelection();
    if (m_onPick)
        m_onPick(GetPath());
}

// Gives the tree the whole client area below the top gap: a height of 300 leaves 297 for the tree.
void vdxBrowseFolderCtrl::DoResize()
{
    if (!m_pTreeCtrl) {
        wxGenericDirCtrl::DoResize();
        return;
    }
    const wxSize client = GetClientSize();
    m_pTreeCtrl->SetSize(0, kTreeTop, client.x, client.y - kTreeTop, wxSIZE_AUTO);
}

void vdxBrowseFolderCtrl::OnLMouseDown(wxMouseEvent& event)
{
    int flags = 0;
    // Told before the tree moves its selection, so the folder under the pointer is the one told.
    m_RClickItemId = m_pTreeCtrl->HitTest(event.GetPosition(), flags);
    SelectFileFolder();
    // Lets the tree handle the click as well, and so select the row.
    event.Skip();
}

void vdxBrowseFolderCtrl::OnRMouseDown(wxMouseEvent& event)
{
    int flags = 0;
    m_RClickItemId = m_pTreeCtrl->HitTest(event.GetPosition(), flags);
    // Selects the row explicitly, so that the selection agrees with the path told.
    if (m_RClickItemId.IsOk())
        m_pTreeCtrl->SelectItem(m_RClickItemId);
    SelectFileFolder();
    event.Skip();
}

void vdxBrowseFolderCtrl::OnKeyUpTree(wxKeyEvent& event)
{
    // Forgets the last clicked row, so that SelectFileFolder reads the selection the key has just
    // moved.
    m_RClickItemId = wxTreeItemId();
    SelectFileFolder();
    event.Skip();
}
