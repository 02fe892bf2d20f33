// Keeps the application's check for files changed on disk quiet for a scope; the previous state comes back
// however the scope ends.
#pragma once

#include "foundation/services/AppServices.h"

namespace vd {

class ForbidChangeDetection {
public:
    ForbidChangeDetection() : m_app(GetAppServices())
    {
        if (m_app) {
            m_previous = m_app->m_bForbidDetectFileOnChage;
            m_app->m_bForbidDetectFileOnChage = 1;
        }
    }
    ~ForbidChangeDetection()
    {
        if (m_app)
            m_app->m_bForbidDetectFileOnChage = m_previous;
    }
    ForbidChangeDetection(const ForbidChangeDetection&) = delete;
    ForbidChangeDetection& operator=(const ForbidChangeDetection&) = delete;

private:
    AppServices* m_app;
    int m_previous = 0;
};

} // namespace vd
