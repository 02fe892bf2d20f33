// The texts and order of the result rows of find duplicates.
#include "duplicates/DuplicateGroupRows.h"

#include <algorithm>
#include <cmath>

#include "foundation/encoding/Utf8Codec.h"

namespace {

// Sizes up to this many bytes are shown in bytes.
constexpr std::uint64_t kBytesShownUpTo = 10;
constexpr double kKilo = 1024.0;

wxString LabelPart(const wxString& sKey)
{
    const size_t slash = sKey.find('/');
    return slash == wxString::npos ? sKey : sKey.substr(0, slash);
}

// Hundredths cut off, not rounded, so a size just below a unit never reads as the unit.
double Truncated(double value) { return std::floor(value * 100.0) / 100.0; }

} // namespace

wxString GroupLabel(const wxString& sKey, std::size_t count)
{
    // A name key is shown as the folder rows show names: bytes that are no UTF-8 and control characters escaped.
    return wxString(vd::EscapeNameForDisplay(LabelPart(sKey).ToStdWstring())) +
           wxString::Format(" (%d)", static_cast<int>(count));
}

double ConvertFromKeyToSize(const wxString& sLabel)
{
    const size_t at = sLabel.find("Size<");
    if (at == wxString::npos)
        return 0;
    const wxString rest = sLabel.substr(at + 5);
    const wxString number = rest.BeforeFirst(' ');
    // The key was written in the locale's number form ("1,50" in German); one with a point reads too.
    double value = 0;
    if (!number.ToDouble(&value) && !number.ToCDouble(&value))
        return 0;
    return rest.Contains(" MB>") ? value * kKilo * kKilo : value * kKilo;
}

void SortGroupKeys(std::vector<wxString>& keys)
{
    if (keys.size() < 2 || LabelPart(keys.front()).Contains("<Content>"))
        return;
    if (LabelPart(keys.front()).Contains("Size<")) {
        std::stable_sort(keys.begin(), keys.end(), [](const wxString& a, const wxString& b) {
            return ConvertFromKeyToSize(LabelPart(a)) < ConvertFromKeyToSize(LabelPart(b));
        });
        return;
    }
    std::stable_sort(keys.begin(), keys.end(),
                     [](const wxString& a, const wxString& b) { return LabelPart(a).CmpNoCase(LabelPart(b)) < 0; });
}

wxString SizeCellText(std::uint64_t ullSize)
{
    if (ullSize <= kBytesShownUpTo)
        return wxString::Format("%ld bytes", static_cast<long>(ullSize));
    const float k = static_cast<float>(ullSize) / static_cast<float>(kKilo);
    if (k < kKilo)
        return wxString::Format("%.2f KB", Truncated(k));
    return wxString::Format("%.2f MB", Truncated(k / kKilo));
}
