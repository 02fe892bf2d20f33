// Scale factor lookup and length scaling over the application's scale record.
#include "foundation/services/UiScale.h"

#include "foundation/services/AppServices.h"

namespace {

// Turns lengths into scaled ones and back with a whole percentage, chosen from the application's
// scale record by its awareness value. The public functions ask Unscaled first, so the record is
// read only once an application exists. Integer division drops fractions, so a round trip can lose
// pixels: at 125 percent 5 becomes 6, and 6 comes back as 4.
constexpr unsigned int kNoScale = 100; // percent: lengths are used as they are

unsigned int FactorOf(const CKORTADPI& dpi)
{
    switch (dpi.awareness_) {
    case PROCESS_SYSTEM_DPI_AWARE: return dpi.scaleFactorSDA_;
    case PROCESS_PER_MONITOR_DPI_AWARE: return dpi.scaleFactor_;
    default: return kNoScale;
    }
}

bool Unscaled()
{
    const vd::AppServices* app = vd::GetAppServices();
    return !app || app->m_KortaDpi.awareness_ == PROCESS_DPI_UNAWARE;
}

} // namespace

namespace vd {

unsigned int VDScale(unsigned int value)
{
    if (Unscaled())
        return value;
    return value * FactorOf(GetAppServices()->m_KortaDpi) / 100u;
}

unsigned int VDReverseScale(unsigned int value)
{
    if (Unscaled())
        return value;
    const unsigned int factor = FactorOf(GetAppServices()->m_KortaDpi);
    // The factor comes from the record unchecked, so a zero one would divide by zero here.
    return factor == 0 ? value : value * 100u / factor;
}

} // namespace vd

namespace korta_util {

unsigned int GetScale()
{
    if (Unscaled())
        return kNoScale;
    return FactorOf(vd::GetAppServices()->m_KortaDpi);
}

int Scale(long value)
{
    if (Unscaled())
        return static_cast<int>(value);
    return static_cast<int>(vd::VDScale(static_cast<unsigned int>(value)));
}

} // namespace korta_util
