// The menu customisation's tree of menus: built from the menu document, menus added, renamed, deleted and
// moved, and the tree written into the menu file at OK with the changed custom labels into the commands file.
#include <wx/intl.h>
#include <wx/menu.h>

#include "app/ui/MenuBarCfg.h"
#include "foundation/files/UserFolders.h"
#include "foundation/services/Prompt.h"
#include "foundation/text/HexCodec.h"

namespace {

// Keeps each menu as a tree item whose payload holds its name, GUID and entry list, while the
// item's text is what the user sees. Below the top level a submenu lives twice, as a child item
// and as a submenu entry in its parent's list, so adding, renaming and deleting keep the two in
// step. Naming runs in two halves: a command sets a flag and opens the label editor, and the
// end-edit handler reads the flag to finish the job. OK turns the items back into nodes and writes
// them only if m_bIsModified is set.
wxString Shown(const wxString& label) { return wxGetTranslation(korta_util::WithoutMnemonic(label)); }

wxString NewItemLabel() { return _("New Item"); }

} // namespace

// Null for an invalid item, for an item without data and for data of another type, so callers test
// the result instead of the item.
vdxTreeItemData* MenuBarCfg::Payload(const wxTreeItemId& item) const
{
    return item.IsOk() ? dynamic_cast<vdxTreeItemData*>(m_menuTreeCtrl->GetItemData(item)) : nullptr;
}

vdxTreeItemData* MenuBarCfg::SelectedPayload() const { return Payload(m_menuTreeCtrl->GetSelection()); }

// Recursive: each item's children go below it before its next sibling is added. Only the first
// level takes the caller's bold, the deeper ones are plain.
void MenuBarCfg::AddTreeMenus(const wxTreeItemId& parent, const std::vector<MenuTreeNode>& menus, bool bold)
{
    for (const MenuTreeNode& menu : menus) {
        auto* data = new vdxTreeItemData;
        data->SetGUID(menu.uid);
        // The payload keeps the label as read, while the item shows it translated and without its
        // mnemonic. NodeOf saves the payload's name, so the translation does not reach the menu
        // file.
        data->SetNodeName(menu.label);
        data->SetVectorToTreeData(menu.entries);
        // The tree owns the payload from here on and deletes it together with the item.
        const wxTreeItemId item = m_menuTreeCtrl->AppendItem(parent, Shown(menu.label), -1, -1, data);
        m_menuTreeCtrl->SetItemBold(item, bold);
        AddTreeMenus(item, menu.children, false);
    }
}

void MenuBarCfg::CreateMenuTree()
{
    std::vector<MenuTreeNode> menus;
    static const CommandObjectMap kNoCommands;
    // When reading fails the control stays without a root, which MenusOfTree later answers with an
    // empty list.
    if (!korta_util::ReadMenuTree(m_menuConfigdoc.get(), m_menuMap ? *m_menuMap : kNoCommands, menus))
        return;
    auto* rootData = new vdxTreeItemData;
    rootData->SetGUID("0");
    const wxTreeItemId root = m_menuTreeCtrl->AddRoot(_("Menu"), -1, -1, rootData);
    m_menuTreeCtrl->SetItemBold(root);
    AddTreeMenus(root, menus, true);
    m_menuTreeCtrl->Expand(root);
}

// The reverse of AddTreeMenus: copies the payload, then collects the children recursively in their
// order on screen, so moving an item is enough to change the saved order of the menus.
MenuTreeNode MenuBarCfg::NodeOf(const wxTreeItemId& item) const
{
    MenuTreeNode node;
    if (const vdxTreeItemData* data = Payload(item)) {
        node.label = data->GetNodeName();
        node.uid = data->GetGUID();
        node.entries = data->GetCommObjects();
    }
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = m_menuTreeCtrl->GetFirstChild(item, cookie); child.IsOk();
         child = m_menuTreeCtrl->GetNextChild(item, cookie))
        node.children.push_back(NodeOf(child));
    return node;
}

std::vector<MenuTreeNode> MenuBarCfg::MenusOfTree() const
{
    const wxTreeItemId root = m_menuTreeCtrl->GetRootItem();
    // The root only holds the menus together and is no menu itself, so its children are taken and
    // its own node is dropped.
    return root.IsOk() ? NodeOf(root).children : std::vector<MenuTreeNode>();
}

void MenuBarCfg::AddNewMenu()
{
    const wxTreeItemId parent = m_menuTreeCtrl->GetSelection();
    vdxTreeItemData* parentData = Payload(parent);
    if (!parentData)
        return;
    auto* data = new vdxTreeItemData;
    // The same GUID goes into the item and into the parent's entry, which ties the two together.
    data->SetGUID(wxString(korta::GenerateUUID()));
    data->SetNodeName(NewItemLabel());
    const wxTreeItemId item = m_menuTreeCtrl->AppendItem(parent, NewItemLabel(), -1, -1, data);
    // Entered under the provisional name now, so the menu is complete even if the label edit is
    // cancelled. OnTreeLabelEndEdit replaces this entry once a name is typed.
    parentData->SetCommandObject(korta_util::SubmenuEntry(NewItemLabel(), data->GetGUID()));
    m_menuTreeCtrl->EnsureVisible(item);
    // The new item must be selected before EditLabel: OnTreeLabelBeginEdit vetoes while the root
    // is selected, which is the case when a top-level menu is added.
    m_menuTreeCtrl->SelectItem(item);
    m_bCalledFromAddMenu = true;
    m_bIsModified = true;
    m_menuTreeCtrl->EditLabel(item);
}

void MenuBarCfg::RenameMenu()
{
    const wxTreeItemId item = m_menuTreeCtrl->GetSelection();
    if (!item.IsOk() || item == m_menuTreeCtrl->GetRootItem())
        return;
    // Set before the editor opens, because OnTreeLabelEndEdit learns from it that the parent's
    // entry has to be found by its old label.
    m_bCalledFromRenameMenu = true;
    m_menuTreeCtrl->EditLabel(item);
}

void MenuBarCfg::OnTreeLabelBeginEdit(wxTreeEvent& event)
{
    if (m_menuTreeCtrl->GetSelection() == m_menuTreeCtrl->GetRootItem())
        event.Veto();
}

void MenuBarCfg::OnTreeLabelEndEdit(wxTreeEvent& event)
{
    const wxTreeItemId item = event.GetItem();
    // Must be read before SetItemText below, as a rename looks for the parent's entry by this
    // text.
    const wxString oldText = m_menuTreeCtrl->GetItemText(item);
    const wxString label = event.IsEditCancelled() ? wxString() : event.GetLabel();
    vdxTreeItemData* data = Payload(item);
    // A cancelled edit counts as an empty label: the item keeps its old name, and both flags are
    // cleared so that the next edit does not run as an add or a rename.
    if (label.empty() || !data) {
        m_bCalledFromAddMenu = m_bCalledFromRenameMenu = false;
        return;
    }
    m_menuTreeCtrl->SetItemText(item, label);
    data->SetNodeName(label);
    const wxTreeItemId parent = m_menuTreeCtrl->GetItemParent(item);
    vdxTreeItemData* parentData = Payload(parent);
    const bool topLevel = parent == m_menuTreeCtrl->GetRootItem();
    if (m_bCalledFromAddMenu && parentData) {
        // GetCommObjects is edited as a copy and stored back. AddNewMenu has just put the
        // provisional entry at the end, so the last one gives way to the entry with the typed
        // name: [Open, New Item] becomes [Open, Tools].
        std::vector<wxString> entries = parentData->GetCommObjects();
        if (!entries.empty())
            entries.pop_back();
        entries.push_back(korta_util::SubmenuEntry(label, data->GetGUID()));
        parentData->SetVectorToTreeData(entries);
        m_bCalledFromAddMenu = false;
        m_menuTreeCtrl->SetItemBold(item, topLevel);
    } else if (m_bCalledFromRenameMenu) {
        // For a top-level menu the new item name is enough, since MenusOfTree does not use the
        // root's own entries.
        if (!topLevel && parentData) {
            std::vector<wxString> entries = parentData->GetCommObjects();
            // Only submenu entries are compared, so a command with the same label stays untouched.
            // The first match is replaced in place, which keeps its position in the menu.
            for (wxString& entry : entries)
                if (korta_util::KindOfMenuEntry(entry) == korta_util::MenuEntryKind::kSubmenu &&
                    korta_util::StringToCommandObject(entry).strLabel == oldText) {
                    entry = korta_util::SubmenuEntry(label, data->GetGUID());
                    break;
                }
            parentData->SetVectorToTreeData(entries);
        }
        m_bCalledFromRenameMenu = false;
    }
    m_bIsModified = true;
}

void MenuBarCfg::DeleteMenu()
{
    if (vd::GetPrompt().MessageBox(_("Are you sure you want to delete the menu item?").ToStdWstring(),
                                   _("Confirm").ToStdWstring(), wxYES_NO) != wxID_YES)
        return;
    const wxTreeItemId item = m_menuTreeCtrl->GetSelection();
    if (!item.IsOk() || item == m_menuTreeCtrl->GetRootItem())
        return;
    const wxString text = m_menuTreeCtrl->GetItemText(item);
    if (vdxTreeItemData* parentData = Payload(m_menuTreeCtrl->GetItemParent(item))) {
        std::vector<wxString> entries = parentData->GetCommObjects();
        for (auto entry = entries.begin(); entry != entries.end(); ++entry)
            if (korta_util::KindOfMenuEntry(*entry) == korta_util::MenuEntryKind::kSubmenu &&
                korta_util::StringToCommandObject(*entry).strLabel == text) {
                // Erasing invalidates the iterator, so the loop has to end here.
                entries.erase(entry);
                break;
            }
        parentData->SetVectorToTreeData(entries);
    }
    // Noted before Delete, which destroys the payload and its GUID. Only the deleted item's own
    // GUID is recorded, not those of its submenus.
    if (const vdxTreeItemData* data = Payload(item))
        m_RemovedMenus.push_back(data->GetGUID());
    m_menuTreeCtrl->Delete(item);
    m_bIsModified = true;
}

// Copies everything below one item to below another, recursively. Each payload is duplicated
// because the tree deletes the originals with their items. Bold is not carried over, and MoveMenu
// sets it for the moved item itself.
void MenuBarCfg::AddSubMenus(const wxTreeItemId& from, const wxTreeItemId& to)
{
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = m_menuTreeCtrl->GetFirstChild(from, cookie); child.IsOk();
         child = m_menuTreeCtrl->GetNextChild(from, cookie)) {
        const vdxTreeItemData* data = Payload(child);
        const wxTreeItemId copy = m_menuTreeCtrl->AppendItem(to, m_menuTreeCtrl->GetItemText(child), -1, -1,
                                                            data ? new vdxTreeItemData(*data) : nullptr);
        AddSubMenus(child, copy);
    }
}

// The tree control cannot move an item, so a copy is inserted at the new place, the submenus are
// copied below it and the original is deleted last.
void MenuBarCfg::MoveMenu(bool up)
{
    const wxTreeItemId item = m_menuTreeCtrl->GetSelection();
    if (!item.IsOk())
        return;
    m_bIsModified = true;
    const wxTreeItemId sibling =
        up ? m_menuTreeCtrl->GetPrevSibling(item) : m_menuTreeCtrl->GetNextSibling(item);
    // The first item cannot go up nor the last one down, and the root has no siblings, so it stays
    // where it is.
    if (!sibling.IsOk())
        return;
    const wxTreeItemId parent = m_menuTreeCtrl->GetItemParent(item);
    const vdxTreeItemData* data = Payload(item);
    auto* copy = data ? new vdxTreeItemData(*data) : nullptr;
    const wxString text = m_menuTreeCtrl->GetItemText(item);
    wxTreeItemId moved;
    if (up) {
        // Items are inserted after a given one, so going up needs the item before the sibling. In
        // A, B, C, moving C up finds sibling B and inserts after A, giving A, C, B. Moving B up
        // finds nothing before A and is put first.
        const wxTreeItemId before = m_menuTreeCtrl->GetPrevSibling(sibling);
        moved = before.IsOk() ? m_menuTreeCtrl->InsertItem(parent, before, text, -1, -1, copy)
                              : m_menuTreeCtrl->PrependItem(parent, text, -1, -1, copy);
    } else {
        moved = m_menuTreeCtrl->InsertItem(parent, sibling, text, -1, -1, copy);
    }
    AddSubMenus(item, moved);
    m_menuTreeCtrl->SetItemBold(moved, parent == m_menuTreeCtrl->GetRootItem());
    // Selected before the original is deleted, so the selection follows the moved menu and does
    // not fall on a neighbour.
    m_menuTreeCtrl->SelectItem(moved);
    m_menuTreeCtrl->Delete(item);
}

// The caller owns the menu. The root offers only adding, as it can be neither renamed nor deleted.
wxMenu* MenuBarCfg::MakeTreeMenu(const wxTreeItemId& item) const
{
    auto* menu = new wxMenu;
    menu->Append(kContextAddId, _("Add New"));
    if (item != m_menuTreeCtrl->GetRootItem()) {
        menu->Append(kContextRenameId, _("Rename"));
        menu->Append(kContextDeleteId, _("Delete"));
    }
    return menu;
}

void MenuBarCfg::OnTreeCtrlRightClick(wxTreeEvent& event)
{
    std::unique_ptr<wxMenu> menu(MakeTreeMenu(event.GetItem()));
    // The event's point is relative to the tree, while PopupMenu wants one relative to this
    // dialog, hence the way through screen coordinates. The menu must live until PopupMenu
    // returns.
    PopupMenu(menu.get(), ScreenToClient(m_menuTreeCtrl->ClientToScreen(event.GetPoint())));
}

void MenuBarCfg::OnMenuCommand(wxCommandEvent& event)
{
    switch (event.GetId()) {
    case kContextAddId:
        AddNewMenu();
        break;
    case kContextRenameId:
        RenameMenu();
        break;
    case kContextDeleteId:
        DeleteMenu();
        break;
    default:
        // Other commands are passed on to whatever else handles them.
        event.Skip();
    }
}

void MenuBarCfg::OnSelChanged(wxTreeEvent& event) { RefreshListControls(event.GetItem()); }

void MenuBarCfg::OnOkButtonClick(wxCommandEvent&)
{
    if (m_bIsModified && m_menuConfigdoc) {
        const std::vector<MenuTreeNode> menus = MenusOfTree();
        static const CommandObjectMap kNoCommands;
        const CommandObjectMap& map = m_menuMap ? *m_menuMap : kNoCommands;
        // The labels first: a menu file written without them would show the old labels at the next start.
        korta_util::WriteCustomLabels(korta_util::GetCommandsXmlPath(), korta_util::ChangedCustomLabels(menus, map));
        // m_bWrote takes the result of replacing the menu file, and stays as it was when there was
        // nothing to write.
        m_bWrote = korta_util::ReplaceUserFile(korta_util::GetMenuConfigXmlPath(),
                                               korta_util::MenuFileText(m_menuConfigdoc.get(), menus));
    }
    EndModal(wxID_OK);
}

void MenuBarCfg::OnCancelButtonClick(wxCommandEvent&)
{
    // Nothing was written before OK, Defaults included, so the files stay as they were.
    EndModal(wxID_CANCEL);
}
