// Raising and releasing the main frame's activation level around a modal window or child process.
#include "foundation/services/ActivateDisabler.h"

#include "foundation/services/AppServices.h"

namespace korta_util {

namespace {
constexpr int kGuardLevel = 1; // the guard's own level; higher ones belong to the frame's Git commands
}

CVDOnActivateDisabler::CVDOnActivateDisabler(int iUnloadDelay) : m_iUnloadDelay(iUnloadDelay)
{
    vd::AppServices* app = vd::GetAppServices();
    if (!app)
        return;
    app->SetDisableOnActivate(kGuardLevel, 0);
}

CVDOnActivateDisabler::~CVDOnActivateDisabler()
{
    vd::AppServices* app = vd::GetAppServices();
    if (!app)
        return;
    // The guard often ends on the window thread (a dialog closing): the delay runs there as a timer, never a sleep.
    if (m_iUnloadDelay > 0) {
        app->PostSetDisableOnActivate(0, kGuardLevel, m_iUnloadDelay);
        return;
    }
    app->SetDisableOnActivate(0, kGuardLevel);
}

} // namespace korta_util
