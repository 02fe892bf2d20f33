// Value conversions shared across the program.
#include "model/ValueHelpers.h"

namespace korta_util {

std::uint64_t Get64ValueD(unsigned long& dwLow, unsigned long& dwHigh)
{
    constexpr std::uint64_t kLow32 = 0xFFFFFFFFu;
    return ((static_cast<std::uint64_t>(dwHigh) & kLow32) << 32) | (static_cast<std::uint64_t>(dwLow) & kLow32);
}

} // namespace korta_util
