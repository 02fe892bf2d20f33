// Delivering the activation-level requests of the guard to the main thread.
#include "foundation/ui/WindowAppServices.h"

#include <wx/app.h>

namespace vd {

void WindowAppServices::PostSetDisableOnActivate(int level, int limit)
{
    if (!wxTheApp) {
        SetDisableOnActivate(level, limit);
        return;
    }
    wxTheApp->CallAfter([this, level, limit] { SetDisableOnActivate(level, limit); });
}

} // namespace vd
