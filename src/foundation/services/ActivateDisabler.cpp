// Raising and releasing the main frame's activation level around a modal window or child process.
#include "foundation/services/ActivateDisabler.h"

#include <chrono>
#include <thread>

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
    if (m_iUnloadDelay > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(m_iUnloadDelay));
        app->PostSetDisableOnActivate(0, kGuardLevel);
        return;
    }
    int current = app->m_iDisableOnActivate.load();
    while (current <= kGuardLevel && current != 0 &&
           !app->m_iDisableOnActivate.compare_exchange_weak(current, 0)) {
    }
}

} // namespace korta_util
