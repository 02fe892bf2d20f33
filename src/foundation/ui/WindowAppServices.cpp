// Delivering the activation-level requests of the guard and cursor resets to the main thread.
#include "foundation/ui/WindowAppServices.h"

#include <wx/app.h>
#include <wx/cursor.h>
#include <wx/thread.h>
#include <wx/window.h>

namespace vd {

void WindowAppServices::PostSetDisableOnActivate(int level, int limit)
{
    if (!wxTheApp) {
        SetDisableOnActivate(level, limit);
        return;
    }
    wxTheApp->CallAfter([this, level, limit] { SetDisableOnActivate(level, limit); });
}

namespace {

void SetDefaultCursor()
{
    if (wxTheApp)
        if (wxWindow* top = wxTheApp->GetTopWindow())
            top->SetCursor(wxNullCursor);
}

} // namespace

void WindowAppServices::RestoreMainWindowCursor()
{
    if (!wxTheApp)
        return;
    if (wxIsMainThread())
        SetDefaultCursor();
    else
        wxTheApp->CallAfter([] { SetDefaultCursor(); });
}

} // namespace vd
