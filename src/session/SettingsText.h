// The settings of a session that one change needs acted on, folded into one text, so that comparing the texts of
// two records tells whether any of them differs.
#pragma once

#include <string>

namespace vd {

// Several values as one text: each followed by a unit separator, which no setting holds.
template <typename... Values>
std::wstring JoinedSettings(const Values&... values)
{
    std::wstring out;
    ((out += values, out += L'\x1f'), ...);
    return out;
}

inline std::wstring SettingNumber(long long value) { return std::to_wstring(value); }

} // namespace vd
