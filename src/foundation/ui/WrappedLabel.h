// Cutting a label's text into sections on rows, measured in the label's own font.
#pragma once

#include <climits>
#include <vector>
#include <wx/window.h>

#include "foundation/display/WrappedSections.h"

namespace korta_util {

// Appends the sections of the text for rows as wide as the larger of parentLength and the control's
// width, and returns the height the label needs (0 for a null control or an empty text). With a room width,
// the rows are narrowed until none is wider than it (vd::WrapLabelSectionsWithin).
int GetWrappedSections(wxWindow* ctrl, const wxString& text, std::vector<stWrappedLabelItem>& sections,
                       int parentLength, int roomWidth = INT_MAX);

} // namespace korta_util
