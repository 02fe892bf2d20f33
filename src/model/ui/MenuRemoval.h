// Removing menu items: one item by id or by pointer, or every item of a menu.
#pragma once

class wxMenu;
class wxMenuItem;

namespace korta_util {

// Removes the item with this id from whichever submenu holds it. The item goes to *ppUpdateItem when
// given (the caller owns it), otherwise it is deleted.
void KORTA_RemoveMenu(wxMenu* pMenu, int iId, wxMenuItem** ppUpdateItem);
void KORTA_RemoveMenu(wxMenu* pMenu, wxMenuItem* pFoundItem, wxMenuItem** ppUpdateItem);
// Deletes every item; each becomes a normal item first so that no check or radio state survives.
void KORTA_RemoveMenuItems(wxMenu* pMenu);

} // namespace korta_util
