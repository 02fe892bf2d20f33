// Strict reading of typed whole numbers against a setting's range.
#include "config/SettingRanges.h"

#include <wx/intl.h>

namespace vdconfig {

namespace {
// Past every int: reading stops here, so no text of any length overflows.
constexpr long long kBeyondAnyInt = 1LL << 33;
} // namespace

std::optional<int> ReadWholeNumber(const wxString& text, SettingRange range)
{
    wxString digits = text;
    digits.Trim(true).Trim(false);
    if (digits.empty())
        return std::nullopt;
    bool negative = false;
    size_t at = 0;
    if (digits[0] == '-' || digits[0] == '+') {
        negative = digits[0] == '-';
        at = 1;
    }
    if (at == digits.length())
        return std::nullopt;
    long long value = 0;
    for (; at < digits.length(); ++at) {
        const wxUniChar c = digits[at];
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c.GetValue() - '0');
        if (value > kBeyondAnyInt)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value < range.min || value > range.max)
        return std::nullopt;
    return static_cast<int>(value);
}

wxString WholeNumberRefusal(const wxString& fieldName, SettingRange range)
{
    return wxString::Format(_("\"%s\" must be a whole number from %d to %d."), fieldName, range.min, range.max);
}

} // namespace vdconfig
