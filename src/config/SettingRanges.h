// The ranges of the numeric settings a user can type or hand-edit, shared by the store's load and the options
// dialog, and the strict reading of a typed whole number.
#pragma once

#include <wx/string.h>

#include <optional>

namespace vdconfig {

struct SettingRange {
    int min;
    int max;
    int Clamp(int value) const { return value < min ? min : value > max ? max : value; }
};

// Tab stops wider than this leave no room for text in a pane.
inline constexpr SettingRange kTabStopRange{1, 100};
// Lines scanned for logical line matching while it is on; 0, stored, means off.
inline constexpr SettingRange kLogicalLineScanRange{1, 100};
inline constexpr SettingRange kStoredLogicalLineScanRange{0, kLogicalLineScanRange.max};
// Lines ignored at the start or end of a file.
inline constexpr SettingRange kIgnoredLinesRange{0, 100'000'000};
// Left, centre, right.
inline constexpr SettingRange kDateAlignmentRange{0, 2};
// The options dialog's top-level pages.
inline constexpr SettingRange kOptionsPageRange{0, 12};
// -1 until the user picks one of the five key schemes.
inline constexpr SettingRange kKeySchemeRange{-1, 4};

// The number a field says when its whole text (blanks around allowed) is a decimal whole number inside range;
// nothing otherwise, so "abc", "1e9", "12x" or a number too big for any field is refused, never read in part.
std::optional<int> ReadWholeNumber(const wxString& text, SettingRange range);
// What the user is told when ReadWholeNumber refuses the text of the field named fieldName.
wxString WholeNumberRefusal(const wxString& fieldName, SettingRange range);

} // namespace vdconfig
