// Building the encodings menus.
#include "foundation/ui/EncodingMenus.h"

#include <wx/window.h>

#include "foundation/services/AppServices.h"

#include <wx/intl.h>

// Builds encoding menus with a submenu per group, either from the application's list, whose
// entries carry their own command ids, or from the category table, where ids are counted from a
// start value. The popup uses the first form, ticks the current encoding and returns the command
// picked.
void CreateEncodingsMenu(wxMenu* menu, std::vector<stEncodingData>& encodings)
{
    if (!menu)
        return;
    std::size_t i = 0;
    while (i < encodings.size()) {
        const wxString group = encodings[i].wsCategory_;
        auto* submenu = new wxMenu;
        // The first entry matches its own group, so each round moves i on. Only neighbours are
        // joined: a group that returns later in the list gets a second submenu.
        for (; i < encodings.size() && group.IsSameAs(encodings[i].wsCategory_, false); ++i)
            submenu->AppendCheckItem(static_cast<int>(encodings[i].uiCmdId_), encodings[i].wsEncoding_, wxEmptyString);
        menu->Append(wxID_ANY, wxGetTranslation(group), submenu, wxEmptyString);
    }
}

void CreateEncodingsMenu(wxMenu* menu, int startMenuId)
{
    if (!menu)
        return;
    // The category ids end with a zero entry, and the names are read at the same index.
    for (int group = 0; categoryIds[group]; ++group) {
        std::vector<vdFileEncoding> ids;
        GetEncodings(categoryIds[group], ids);
        if (ids.empty())
            continue;
        auto* submenu = new wxMenu;
        for (vdFileEncoding id : ids)
            submenu->Append(startMenuId + static_cast<int>(id), GetEncodingLabel(id), wxEmptyString);
        menu->Append(0, wxGetTranslation(categoryNames[group]), submenu, wxEmptyString);
    }
}

int PickEncodingCommand(wxWindow* owner, const wxPoint& at, korta_util::CVD_CPData current)
{
    vd::AppServices fallback;
    vd::AppServices* app = vd::GetAppServices() ? vd::GetAppServices() : &fallback;
    std::vector<stEncodingData> encodings = app->GetEncodings();
    if (!owner || encodings.empty())
        return wxID_NONE;
    wxMenu menu;
    CreateEncodingsMenu(&menu, encodings);
    // Without a command id the application is asked to complete the entry; if it is still zero
    // afterwards, nothing is checked.
    if (current.uiCommandId_ == 0)
        app->GetCodePageName(current);
    if (wxMenuItem* item = current.uiCommandId_ ? menu.FindItem(static_cast<int>(current.uiCommandId_)) : nullptr)
        item->Check(true);
    return owner->GetPopupMenuSelectionFromUser(menu, at);
}
