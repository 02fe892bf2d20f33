// The status bar's words for a text or table session's maps and line terminators.
#include "session/MapAndTerminatorsText.h"

#include <wx/intl.h>
#include <wx/string.h>

std::wstring TableMapText(bool scaledMap)
{
    return (scaledMap ? _("Scaled Map") : _("Scrollable Map")).ToStdWstring();
}

std::wstring TextMapAndTerminatorsText(bool showMaps, bool scaledMap, const std::vector<std::wstring>& terminators)
{
    std::wstring text = showMaps ? TableMapText(scaledMap) : std::wstring();
    if (terminators.empty())
        return text;
    // The two blanks part the list from the map kind; with no map kind before it the list stands alone.
    if (!text.empty())
        text += L"  ";
    for (std::size_t k = 0; k < terminators.size(); ++k)
        text += (k ? L" | " : L"") + terminators[k];
    return text;
}
