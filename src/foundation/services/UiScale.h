// Lengths scaled by the user-interface factor of the application's scale record.
#pragma once

namespace vd {
// A length scaled by the application's factor: unchanged without an application or when unaware.
unsigned int VDScale(unsigned int value);
// A scaled length back in unscaled pixels: value * 100 / factor, unchanged where VDScale leaves lengths alone.
unsigned int VDReverseScale(unsigned int value);
} // namespace vd

namespace korta_util {
// The scale factor in percent: 100 without an application or when unaware.
unsigned int GetScale();
// A length in pixels scaled like VDScale, read back as a signed 32-bit number.
int Scale(long value);
} // namespace korta_util
