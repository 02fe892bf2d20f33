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
    int current = app->m_iDisableOnActivate.load();
    while (current <= 0 && !app->m_iDisableOnActivate.compare_exchange_weak(current, kGuardLevel)) {
    }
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
    int current = app->m_iDisableOnActivate.load();
    while (current <= kGuardLevel && current != 0 &&
           !app->m_iDisableOnActivate.compare_exchange_weak(current, 0)) {
    }
}

} // namespace korta_util
