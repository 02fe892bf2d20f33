// The user-interface scale factor and scaled lengths, with and without an application.
#include <gtest/gtest.h>

#include "foundation/services/AppServices.h"
#include "foundation/services/UiScale.h"

namespace {

// Checks the scale factor, a percentage, and the lengths scaled by it and back, first with no
// application services installed and then once per awareness mode. The struct installs its own
// services for as long as it lives and uninstalls them when it goes, so other tests again find
// none.
struct InstalledServices {
    vd::AppServices services;
    InstalledServices() { vd::InstallAppServices(&services); }
    ~InstalledServices() { vd::InstallAppServices(nullptr); }
};

} // namespace

TEST(UiScale, WithoutApplicationNothingIsScaled)
{
    EXPECT_EQ(korta_util::GetScale(), 100u);
    EXPECT_EQ(korta_util::Scale(16), 16);
    EXPECT_EQ(vd::VDScale(16), 16u);
    EXPECT_EQ(vd::VDReverseScale(16), 16u);
}

TEST(UiScale, FactorFollowsTheAwarenessMode)
{
    struct Case {
        PROCESS_DPI_AWARENESS awareness;
        unsigned int expectedScale;
        int scaled16;
        int scaled5;     // rounded down
        unsigned back15; // 15 scaled back, rounded down
    } cases[] = {
        {PROCESS_DPI_UNAWARE, 100, 16, 5, 15},
        {PROCESS_SYSTEM_DPI_AWARE, 125, 20, 6, 12},
        {PROCESS_PER_MONITOR_DPI_AWARE, 150, 24, 7, 10},
    };
    InstalledServices app;
    // The two factors differ, so reading the wrong one for a mode would show. With 125, 5 becomes
    // 6.25 and is cut to 6; with 150 it becomes 7.5, cut to 7.
    app.services.m_KortaDpi.scaleFactorSDA_ = 125;
    app.services.m_KortaDpi.scaleFactor_ = 150;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.awareness);
        // Changed on the installed object, so the factor must follow the mode at each call.
        app.services.m_KortaDpi.awareness_ = c.awareness;
        EXPECT_EQ(korta_util::GetScale(), c.expectedScale);
        EXPECT_EQ(korta_util::Scale(16), c.scaled16);
        EXPECT_EQ(korta_util::Scale(5), c.scaled5);
        EXPECT_EQ(vd::VDScale(16), static_cast<unsigned int>(c.scaled16));
        EXPECT_EQ(vd::VDReverseScale(15), c.back15);
    }
}
