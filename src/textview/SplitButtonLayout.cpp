// The merge buttons of a relation pane: what shows, which picture, and where.
#include "textview/SplitButtonLayout.h"

#include "foundation/compare/CompareMode.h"

namespace vd {

// Decides which merge buttons a strip shows, then gives each its picture and its top-left corner.
// The slot index ties the steps together: ids run in blocks of six, so id 1156 lies 8 past the
// first and means slot 2 of the right strip. SplitButtonStyleFor picks the style, and
// PlaceSplitButtons asks IsSplitButtonShown for each slot, so placing and visibility follow the
// same rule.
int SplitButtonSlotOfId(int id)
{
    if (id < kSplitButtonFirstId || id > kSplitButtonLastId)
        return -1;
    return (id - kSplitButtonFirstId) % kSplitButtonsPerStrip;
}

bool IsRightStripButtonId(int id)
{
    return id >= kSplitButtonFirstId + kSplitButtonsPerStrip && id <= kSplitButtonLastId;
}

SplitButtonStyle SplitButtonStyleFor(int compareMode, bool lineMode, bool wanted, bool rightStrip)
{
    if (!wanted)
        return SplitButtonStyle::None;
    // Settled before the tests below, because a two-way text mode or a table mode would otherwise
    // give the right strip a style too.
    if (rightStrip)
        return compareMode == VD_MODE_TEXT_3WAY ? (lineMode ? SplitButtonStyle::TextLines : SplitButtonStyle::Text)
                                                : SplitButtonStyle::None;
    if (korta_util::IsTSModes(compareMode, 0))
        return lineMode ? SplitButtonStyle::TextLines : SplitButtonStyle::Text;
    return compareMode == VD_MODE_TABLE ? SplitButtonStyle::Table : SplitButtonStyle::None;
}

bool IsSplitButtonShown(SplitButtonStyle style, int slot)
{
    switch (style) {
    case SplitButtonStyle::None: return false;
    case SplitButtonStyle::Text: return slot == kSplitLTRD || slot == kSplitRTLD;
    // Covers both six-button styles; the range test turns away the -1 that SplitButtonSlotOfId
    // returns for a foreign id.
    default: return slot >= 0 && slot < kSplitButtonsPerStrip;
    }
}

// Only the plain arrows turn with the layout; the before and after pictures ignore sideBySide.
int SplitButtonIcon(int slot, bool sideBySide)
{
    switch (slot) {
    case kSplitLTRB: return 4;
    case kSplitLTRD: return sideBySide ? 0 : 2;
    case kSplitLTRA: return 5;
    case kSplitRTLB: return 6;
    case kSplitRTLD: return sideBySide ? 1 : 3;
    case kSplitRTLA: return 7;
    default: return -1;
    }
}

std::array<stSplitPlace, kSplitButtonsPerStrip> PlaceSplitButtons(const stSplitStrip& strip)
{
    std::array<stSplitPlace, kSplitButtonsPerStrip> places{};
    if (strip.style == SplitButtonStyle::None)
        return places;
    // Offsets along the strip from its middle; the strip's length and gap depend on its direction.
    const int length = strip.sideBySide ? strip.height : strip.width;
    const int c = length / 2;
    const int g = strip.sideBySide ? strip.uprightGap : strip.lyingGap;
    const int b = strip.buttonHeight;
    std::array<int, kSplitButtonsPerStrip> along{};
    switch (strip.style) {
    case SplitButtonStyle::Text:
        // The offset is a button's near edge, so a button before the middle starts one button and
        // one gap earlier. With c = 100, b = 20 and g = 4 the two stand at 76 and 104, each 4
        // pixels clear of the middle.
        along[kSplitLTRD] = c - (b + g);
        along[kSplitRTLD] = c + g;
        break;
    case SplitButtonStyle::TextLines:
        along = {c - 3 * (b + g), c - 2 * (b + g), c - (b + g), c + g, c + g + b, c + 2 * (g + b)};
        break;
    case SplitButtonStyle::Table:
        // Table buttons touch one another and the gap lies only around the middle: with c = 100, b
        // = 20 and g = 4 they start at 36, 56, 76 and at 104, 124, 144.
        along = {c - 3 * b - g, c - 2 * b - g, c - b - g, c + g, c + g + b, c + g + 2 * b};
        break;
    case SplitButtonStyle::None: break;
    }
    // Across the strip every button is centred.
    const int across = ((strip.sideBySide ? strip.width : strip.height) - strip.buttonWidth) / 2;
    for (int slot = 0; slot < kSplitButtonsPerStrip; ++slot) {
        // In the Text style four entries of along are still 0; skipping their slots keeps those
        // from being taken as positions.
        if (!IsSplitButtonShown(strip.style, slot))
            continue;
        stSplitPlace& p = places[static_cast<std::size_t>(slot)];
        p.moved = true;
        p.x = strip.sideBySide ? across : along[static_cast<std::size_t>(slot)];
        p.y = strip.sideBySide ? along[static_cast<std::size_t>(slot)] : across;
    }
    return places;
}

} // namespace vd
