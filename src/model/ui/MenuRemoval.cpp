// Removing menu items.
#include "model/ui/MenuRemoval.h"

#include <vector>

#include <wx/menu.h>

namespace korta_util {

void KORTA_RemoveMenu(wxMenu* pMenu, int iId, wxMenuItem** ppUpdateItem)
{
    if (!pMenu)
        return;
    // Searches submenus too and tells which menu holds the item.
    wxMenu* owner = nullptr;
    wxMenuItem* item = pMenu->FindItem(iId, &owner);
    if (!item)
        return;
    KORTA_RemoveMenu(owner ? owner : pMenu, item, ppUpdateItem);
}

void KORTA_RemoveMenu(wxMenu* pMenu, wxMenuItem* pFoundItem, wxMenuItem** ppUpdateItem)
{
    if (!pMenu || !pFoundItem)
        return;
    wxMenu* owner = pFoundItem->GetMenu() ? pFoundItem->GetMenu() : pMenu;
    wxMenuItem* removed = owner->Remove(pFoundItem);
    if (!removed)
        return;
    if (ppUpdateItem)
        *ppUpdateItem = removed;
    else
        delete removed;
}

void KORTA_RemoveMenuItems(wxMenu* pMenu)
{
    if (!pMenu)
        return;
    // Deleting while walking the live list would skip items; walk a copy.
    const wxMenuItemList& live = pMenu->GetMenuItems();
    std::vector<wxMenuItem*> items(live.begin(), live.end());
    for (wxMenuItem* item : items) {
        item->SetKind(wxITEM_NORMAL);
        pMenu->Delete(item);
    }
}

} // namespace korta_util
