// The colours of found files the user acted on, in the locations and group lists.
#pragma once

#include <wx/colour.h>

inline const wxColour kDeletedText(127, 124, 193);
inline const wxColour kDeletedBack(217, 217, 255);
inline const wxColour kRenamedText(1, 153, 9);
inline const wxColour kRenamedBack(198, 230, 145);
