// Right-click menus made from their entries.
#include "commands/ui/ContextMenuBuilder.h"

#include <wx/intl.h>

#include "foundation/services/UiScale.h"
#include "foundation/ui/MenuItems.h"

namespace vd {

std::unique_ptr<wxMenu> MakeContextMenu(const std::vector<stMenuEntry>& entries)
{
    auto menu = std::make_unique<wxMenu>();
    const unsigned scale = korta_util::GetScale();
    // A stack of the menus being filled: the back takes the next entry, the bottom is the returned
    // menu. labels holds one title per open submenu, so it is always one shorter.
    std::vector<wxMenu*> open{menu.get()};
    std::vector<wxString> labels;
    for (const stMenuEntry& e : entries) {
        wxMenu* into = open.back();
        switch (e.kind) {
        case MenuEntryKind::Item: {
            wxString label = wxGetTranslation(e.label);
            // Joined after translation, so the lookup key stays the plain label.
            if (!e.chosen.empty())
                label += _("You have selected: ") + wxString(e.chosen);
            bool checked = e.checked;
            korta_util::KORTA_AppendMenuItem(into, e.id, label, scale, e.enabled, e.image, e.check ? &checked : nullptr);
            break;
        }
        case MenuEntryKind::Separator: into->AppendSeparator(); break;
        case MenuEntryKind::SubmenuBegin:
            open.push_back(new wxMenu);
            labels.push_back(wxGetTranslation(e.label));
            break;
        case MenuEntryKind::SubmenuEnd:
            // An end without a begin is ignored, which keeps the bottom menu on the stack. Begin,
            // item, end takes open from 1 to 2 and back to 1; the pop comes first so that back()
            // is the parent.
            if (open.size() > 1) {
                wxMenu* sub = open.back();
                open.pop_back();
                open.back()->AppendSubMenu(sub, labels.back());
                labels.pop_back();
            }
            break;
        }
    }
    return menu;
}

} // namespace vd
