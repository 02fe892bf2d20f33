// The merge buttons on a relation pane between two compared panes: which of the six a session shows, the
// picture each carries in either layout, and where they stand on the strip.
#pragma once

#include <array>

namespace vd {

// The six buttons of one strip, in the order of their window ids: left to right before, plain and after the
// opposite block, then right to left before, plain and after.
enum SplitButtonSlot : int {
    kSplitLTRB = 0,
    kSplitLTRD,
    kSplitLTRA,
    kSplitRTLB,
    kSplitRTLD,
    kSplitRTLA,
    kSplitButtonsPerStrip
};

// Window ids: the strip between panes 1 and 2 (or the table strip) holds the first six, the strip between
// panes 2 and 3 the next six.
constexpr int kSplitButtonFirstId = 1148;
constexpr int kSplitButtonLastId = kSplitButtonFirstId + 2 * kSplitButtonsPerStrip - 1;

// The slot of a button id, -1 for an id that names no merge button.
int SplitButtonSlotOfId(int id);
// Whether the id belongs to the strip between panes 2 and 3.
bool IsRightStripButtonId(int id);

// How the buttons of a strip are arranged: none shown, the plain buttons of a text session, all six of a text
// session that merges by lines, or all six of a table session (spaced in their own way).
enum class SplitButtonStyle { None, Text, TextLines, Table };

// The style for a compare mode; `wanted` is the program-wide choice to show merge buttons at all. The strip
// between panes 2 and 3 shows buttons only in a three-way text session.
SplitButtonStyle SplitButtonStyleFor(int compareMode, bool lineMode, bool wanted, bool rightStrip);
bool IsSplitButtonShown(SplitButtonStyle style, int slot);

// The picture of a slot: 0 and 1 the plain arrows with the panes side by side (right, left), 2 and 3 with the
// panes one above the other (down, up), 4 to 7 the before and after arrows of either direction.
int SplitButtonIcon(int slot, bool sideBySide);

struct stSplitStrip {
    int width = 0, height = 0;             // the relation pane
    int buttonWidth = 0, buttonHeight = 0; // every button has the plain button's size
    bool sideBySide = true;                // the panes stand side by side: the strip is upright
    SplitButtonStyle style = SplitButtonStyle::None;
    int uprightGap = 0; // spacing along an upright strip
    int lyingGap = 0;   // spacing along a lying strip
};

struct stSplitPlace {
    bool moved = false; // false: the button is not shown in this style and keeps its place
    int x = 0, y = 0;   // top-left corner in the strip
};

// Centres the shown buttons on the strip: the left-to-right ones before the strip's middle, the right-to-left
// ones after it.
std::array<stSplitPlace, kSplitButtonsPerStrip> PlaceSplitButtons(const stSplitStrip& strip);

} // namespace vd
