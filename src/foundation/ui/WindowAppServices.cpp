// Delivering the activation-level requests of the guard and cursor resets to the main thread.
#include "foundation/ui/WindowAppServices.h"

#include "foundation/threads/MainThreadCalls.h"
#include "foundation/ui/ApplicationCalls.h"
#include <wx/app.h>
#include <wx/cursor.h>
#include <wx/event.h>
#include <wx/thread.h>
#include <wx/timer.h>
#include <wx/window.h>

namespace vd {

WindowAppServices::WindowAppServices() : queue_(std::make_unique<wxEvtHandler>()) {}
WindowAppServices::~WindowAppServices() = default;

void WindowAppServices::PostSetDisableOnActivate(int level, int limit, int delayMs)
{
    if (!wxTheApp) {
        SetDisableOnActivate(level, limit);
        return;
    }
    if (delayMs > 0 && wxThread::IsMain()) {
        DelayRequest(level, limit, delayMs);
        return;
    }
    CallOnMainThread(*queue_, [this, level, limit, delayMs] {
        if (delayMs > 0)
            DelayRequest(level, limit, delayMs);
        else
            SetDisableOnActivate(level, limit);
    });
}

void WindowAppServices::DelayRequest(int level, int limit, int delayMs)
{
    if (!delayTimer_) {
        delayTimer_ = std::make_unique<wxTimer>();
        delayTimer_->Bind(wxEVT_TIMER, [this](wxTimerEvent&) { SetDisableOnActivate(delayedLevel_, delayedLimit_); });
    }
    delayedLevel_ = level;
    delayedLimit_ = limit;
    delayTimer_->StartOnce(delayMs);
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
        CallOnApplication([] { SetDefaultCursor(); });
}

} // namespace vd
