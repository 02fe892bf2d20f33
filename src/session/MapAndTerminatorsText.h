// The status bar's words for a text or table session: the kind of map shown and the inputs' line terminators.
#pragma once

#include <string>
#include <vector>

// Text and Git sessions: the map kind when maps are shown, then the inputs' terminator names in input order,
// joined by " | " (nothing for an empty list).
std::wstring TextMapAndTerminatorsText(bool showMaps, bool scaledMap, const std::vector<std::wstring>& terminators);

// Table sessions always name the map kind.
std::wstring TableMapText(bool scaledMap);
