// Questions whose answer the user may keep ("do not show again"): the stored value holds the show flag in
// bit 0 and the kept answer above it.
#pragma once

#include <string>

class vdTextSessionFrame;

namespace vd {

// Asks with the frame's product message box unless the stored value says the box is no longer shown;
// answers Yes 2 or No 8. A ticked box keeps the answer given, No included, and the box stays away.
int AskWithSavedAnswer(vdTextSessionFrame& frame, const std::wstring& text, long style, int& stored);

// The merge question of the merge commands, with the "Prompt on merge" setting as its stored value.
bool ConfirmMerge(vdTextSessionFrame& frame);

} // namespace vd
