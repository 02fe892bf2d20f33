// ResDefMenubars: the menu texts of the restore question, on one line.
#include "app/ui/ResDefMenubars.h"

#include <tuple>

#include <wx/checkbox.h>
#include <wx/intl.h>

#include "app/ui/RestoreQuestion.h"
#include "foundation/ui/FittedDialog.h"

namespace {

constexpr int kRestoreMenusId = 10033;
constexpr int kRemoveUserMenusId = 10034;

} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(ResDefMenubars, vdDialog);

wxBEGIN_EVENT_TABLE(ResDefMenubars, vdDialog)
    EVT_BUTTON(wxID_OK, ResDefMenubars::OnOK)
    EVT_BUTTON(wxID_CANCEL, ResDefMenubars::OnCancel)
wxEND_EVENT_TABLE()

ResDefMenubars::ResDefMenubars(wxWindow* parent, MenuBarCfg* menus, wxWindowID id, const wxString& caption,
                               const wxPoint& pos, const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
    // A borrowed pointer, kept as given: the destructor sets it to null without deleting it.
    menuObj = menus;
}

bool ResDefMenubars::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                            const wxSize& size, long style)
{
    // The box pointers are null until the callback given here has run, so they can be read after
    // Create and not before.
    vd::CreateFittedDialog(*this, parent, id, caption, pos, size, style, [this] {
        // The order matters: the first box returned is the one for the default menus, the second
        // the one that deletes user menus. The 0 is the wrap width and leaves the question
        // unwrapped.
        std::tie(itemRestoreDefaults, itemRemoveUser) = CreateRestoreQuestion(
            *this, {wxID_STATIC, _("Are you sure you want to restore menus?"), 0, kRestoreMenusId,
                    _("Restore default menus"), kRemoveUserMenusId, _("Delete all user menus")});
    }, true);
    return true;
}
