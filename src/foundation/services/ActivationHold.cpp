// The levelled activation hold: its rules for taking and letting go of the main frame's level.
#include "foundation/services/ActivationHold.h"

#include "foundation/services/AppServices.h"

namespace korta_util {

namespace {
constexpr int kLongerHold = 2; // levels from here up belong to longer holds a plain launch must not cut short
}

ActivationHold::ActivationHold(int iLevel, bool bRelease)
    : level_(iLevel), release_(bRelease ? Release::UpToLevel : Release::None)
{
    if (auto* app = vd::GetAppServices())
        app->SetDisableOnActivate(level_, level_);
}

ActivationHold::ActivationHold() : level_(1), release_(Release::BelowLonger)
{
    if (auto* app = vd::GetAppServices())
        app->SetDisableOnActivate(1, 0);
}

ActivationHold::ActivationHold(WhenFree free) : level_(free.level), release_(Release::None)
{
    auto* app = vd::GetAppServices();
    if (!app)
        return;
    // A stray negative level counts as no hold.
    int cur = app->m_iDisableOnActivate.load();
    while (cur <= 0) {
        if (app->m_iDisableOnActivate.compare_exchange_weak(cur, level_)) {
            release_ = Release::OwnOnly;
            return;
        }
    }
}

ActivationHold::~ActivationHold()
{
    auto* app = vd::GetAppServices();
    if (!app || release_ == Release::None)
        return;
    switch (release_) {
    case Release::UpToLevel:
        app->SetDisableOnActivate(0, level_);
        break;
    case Release::BelowLonger:
        app->SetDisableOnActivate(0, kLongerHold - 1);
        break;
    case Release::OwnOnly: {
        int own = level_; // a level another user set since then is theirs
        app->m_iDisableOnActivate.compare_exchange_strong(own, 0);
        break;
    }
    case Release::None:
        break;
    }
}

} // namespace korta_util
